#pragma once

#include "Outils/Plateforme/KLDesktopServices.h"

// Opens files and addresses with the desktop's default applications.
class KLQtDesktopServices : public KLDesktopServices
{
public:
    bool openUrl(const QUrl &url) override;
    // Opens the folder that holds the item in the file browser.
    bool revealInFileBrowser(const QString &path) override;
};
