#pragma once

#include "Outils/Plateforme/KLDesktopServices.h"

// Opens files and addresses with the desktop's default applications.
class KLQtDesktopServices : public KLDesktopServices
{
public:
    bool openUrl(const QUrl &url) override;
    // Shows the item selected in a window of the file manager (its
    // freedesktop FileManager1 service), or opens the folder that holds it
    // when no such service runs.
    bool revealInFileBrowser(const QString &path) override;
};
