#include "Outils/Plateforme/Fenetres/KLQtDesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>

bool KLQtDesktopServices::openUrl(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

bool KLQtDesktopServices::revealInFileBrowser(const QString &path)
{
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(item.absolutePath()));
}
