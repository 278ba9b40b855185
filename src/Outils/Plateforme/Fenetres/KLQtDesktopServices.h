#pragma once

#include "Outils/Plateforme/KLDesktopServices.h"

#include <QObject>

// Opens files and addresses with the desktop's default applications.
class KLQtDesktopServices : public KLDesktopServices
{
public:
    KLQtDesktopServices();
    ~KLQtDesktopServices() override;

    // False when nothing can open the item or its opener does not start.
    // The desktop's opener answers later whether anything took the item:
    // when nothing did, the user is told then, with where the item is.
    bool openUrl(const QUrl &url) override;
    // Shows the item selected in a window of the file manager (its
    // freedesktop FileManager1 service), or opens the folder that holds it
    // when no such service runs.
    bool revealInFileBrowser(const QString &path) override;

    // The openers started that have not ended yet.
    int openersRunning() const;

private:
    // Opens the item; when nothing can, or nothing took it, the user is
    // told of `told` (the item, or the file inside the folder opened).
    bool openTelling(const QUrl &url, const QString &told);

    // Holds the openers while they run.
    QObject m_openers;
};
