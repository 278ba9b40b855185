// The maker's publishing application, which the exchange commands of a
// family file reach.
#include "Application/KLAppController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

namespace
{

// The publishing application exists only for another desktop: by default it
// is looked for nowhere, so it is never found.
std::function<bool()> &qzProbe()
{
    static std::function<bool()> probe;
    return probe;
}

} // namespace

std::function<bool()> KLAppController::setQZInstalledProbe(std::function<bool()> probe)
{
    std::function<bool()> previous = std::move(qzProbe());
    qzProbe() = std::move(probe);
    return previous;
}

bool KLAppController::isQZInstalled(bool showAlert)
{
    const bool installed = qzProbe() && qzProbe()();
    if (!installed && showAlert)
        KLAlertService::open(KLAlertRequest::Style::Warning,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_QZ_NOT_INSTALLED_MESS")),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_QZ_NOT_INSTALLED_INFO")));
    return installed;
}
