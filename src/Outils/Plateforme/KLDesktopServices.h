#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QString>
#include <QUrl>

// What the desktop does for the program: opening a file or a web address with
// its default application, and showing a file in the file browser.
class KLDesktopServices : public KLProcessWide<KLDesktopServices>
{
public:
    virtual ~KLDesktopServices();
    // False when nothing can open it. A service that learns only later
    // that nothing took the item tells the user then itself
    // (tellNothingOpened), on the GUI thread. Used on the GUI thread.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool revealInFileBrowser(const QString &path) = 0;

    // Used while no service is installed: opens nothing.
    static KLDesktopServices &fallback();

    // Through the current service; when nothing could open it, the user is
    // told so in an alert that says where the item is. False then. An item
    // to reveal that is not there, or whose folder is not a folder, is told
    // without asking the service.
    static bool openUrlOrTell(const QUrl &url);
    static bool revealInFileBrowserOrTell(const QString &path);
    // The alert that nothing could open the item: a file path or an address.
    static void tellNothingOpened(const QString &item);
    // The alert that the item, or the folder that holds it, is not there
    // (or that folder is not a folder), so that it cannot be shown.
    static void tellNotThere(const QString &path);
};
