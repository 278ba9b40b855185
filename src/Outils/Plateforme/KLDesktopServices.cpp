#include "Outils/Plateforme/KLDesktopServices.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QFileInfo>

namespace
{

class KLNoDesktop : public KLDesktopServices
{
public:
    bool openUrl(const QUrl &) override { return false; }
    bool revealInFileBrowser(const QString &) override { return false; }
};

} // namespace

KLDesktopServices::~KLDesktopServices() = default;

KLDesktopServices &KLDesktopServices::fallback()
{
    static KLNoDesktop none;
    return none;
}

bool KLDesktopServices::openUrlOrTell(const QUrl &url)
{
    if (current().openUrl(url))
        return true;
    tellNothingOpened(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
    return false;
}

bool KLDesktopServices::revealInFileBrowserOrTell(const QString &path)
{
    // The desktop's opener answers once it has started, before it finds
    // that there is nothing to show: an item or a folder that is not there
    // is told here, before anything is asked of the desktop.
    const QFileInfo item(path);
    if (path.isEmpty() || !item.exists() || !QFileInfo(item.absolutePath()).isDir()) {
        tellNotThere(path);
        return false;
    }
    if (current().revealInFileBrowser(path))
        return true;
    tellNothingOpened(path);
    return false;
}

void KLDesktopServices::tellNotThere(const QString &path)
{
    const QFileInfo file(path);
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Warning;
    request.messageText = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MONTRER_INTROUVABLE"))
                              .arg(file.fileName().isEmpty() ? path : file.fileName());
    request.informativeText
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MONTRER_INTROUVABLE_INFO"))
              .arg(file.absolutePath());
    KLAlertService::open(request);
}

void KLDesktopServices::tellNothingOpened(const QString &item)
{
    // A file is named by its name, and the informative text says its folder.
    const QFileInfo file(item);
    const bool isPath = !item.contains(QLatin1String("://")) && !item.startsWith(QLatin1String("mailto:"));
    const QString name = isPath && !file.fileName().isEmpty() ? file.fileName() : item;
    const QString place = isPath ? file.absolutePath() : item;
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Warning;
    request.messageText
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OUVERTURE_IMPOSSIBLE")).arg(name);
    request.informativeText
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OUVERTURE_IMPOSSIBLE_INFO")).arg(place);
    KLAlertService::open(request);
}
