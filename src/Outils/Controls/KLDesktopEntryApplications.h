#pragma once

#include "Outils/Controls/OpenWithApplications.h"

#include <QHash>
#include <QProcessEnvironment>
#include <QStringList>

// The applications of the desktop entries ("*.desktop") under the
// "applications" folder of $XDG_DATA_HOME and of every folder of
// $XDG_DATA_DIRS (an entry of an earlier folder hides one of the same name in
// a later folder). An application can open a file when its entry lists the
// file's MIME type or one of the types it derives from, or when the desktop's
// association lists ("mimeapps.list") add it for one of them; the lists'
// default applications come first, and an application they remove for the
// type is left out. Desktop entries carry no version of the application:
// every one is "1.0". An application whose entry asks for a terminal
// ("Terminal=true") runs in the desktop's terminal, and is not offered when
// no terminal is found.
class KLDesktopEntryApplications : public OpenWithApplications
{
public:
    struct Entry {
        QString path;
        QString name;
        QString icon;
        QString exec;
        QStringList mimeTypes;
        QString id; // the path below its "applications" folder, "/" read as "-"
        bool terminal = false; // runs in a terminal ("Terminal=true")
    };

    QStringList applicationsForFile(const QString &filePath) override;
    OpenWithApplicationInfo infosForPath(const QString &path) override;

    // The desktop entries found, in the order of the folders.
    static QList<Entry> entries();
    // Reads one entry; false when the file is no application entry.
    static bool readEntry(const QString &path, Entry &entry);

    // The program and its arguments for the command line of an entry
    // ("Exec") and a file: quoted arguments are unquoted, the field codes
    // %f %F %u %U become the file, %c the name, %k the entry's path, %i the
    // icon, %% a per cent sign; other codes are dropped. No shell ever reads
    // the result, so a file name is always one argument, whatever it holds.
    static QStringList execArguments(const QString &exec, const QString &filePath, const Entry &entry);
    static QStringList execArguments(const QString &exec, const QString &filePath);
    // The program of that name on the PATH of the environment, as a path
    // (a name holding a "/" is taken as it stands); none when not found.
    static QString programOnPath(const QString &name,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // The program and the words that run a command in a terminal window,
    // as the desktop's opener runs one: the user's $TERMINAL (one word gets
    // "-e"; several are the whole prefix), else x-terminal-emulator, else
    // the first common terminal found on the PATH of the environment. None
    // when no terminal is found.
    static QStringList terminalCommand(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // The whole command that starts an entry on a file: execArguments,
    // inside terminalCommand when the entry needs a terminal. None when it
    // needs one and none is found, or when the entry has no program.
    static QStringList commandLine(const Entry &entry, const QString &filePath,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // Starts the application of an entry on a file, without a shell (in a
    // terminal when it needs one); false when it cannot start.
    static bool launch(const QString &entryPath, const QString &filePath);
};
