#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

// How the desktop is asked to open a file, a folder or an address, decided
// from the environment alone so that the answer can be told truthfully.
struct KLDesktopOpenCommand {
    // The program (a path) and its arguments; empty when nothing on this
    // computer can open the item.
    QStringList command;
    // The desktop's opener, which ends with a failure when nothing took the
    // item (its end is the verdict); otherwise the item's own application,
    // of which only its start can be known.
    bool judgedByItsEnd = false;
};

class KLDesktopOpener
{
public:
    // xdg-open when it is on the PATH, else gio's "open"; with neither, a
    // file or a folder goes to the first application of its type among
    // the desktop entries whose program is on the PATH (in a terminal when
    // it needs one). A file or folder is given by its path, an address as
    // it is written.
    static KLDesktopOpenCommand commandFor(
        const QUrl &url, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // Whether the end of an opener says that nothing opened the item: it
    // did not end by itself, or ended with a status other than 0.
    static bool nothingOpened(bool endedNormally, int exitCode) { return !endedNormally || exitCode != 0; }
};
