#include "Outils/Plateforme/KLAlertService.h"

#include "Outils/Categories/KLStringCat.h"

#include <QtGlobal>

namespace
{

class KLLoggedAlerts : public KLAlertService
{
public:
    KLAlertButton runAlert(const KLAlertRequest &request) override
    {
        qWarning(
            "Alert: %s %s", qUtf8Printable(request.messageText), qUtf8Printable(request.informativeText));
        return KLAlertButton::Default;
    }
};

} // namespace

KLAlertService::~KLAlertService() = default;

KLAlertButton KLAlertService::run(KLAlertRequest::Style style, const QString &messageText,
    const QString &informativeText, const QString &defaultButton, const QString &alternateButton,
    const QString &otherButton)
{
    return current().runAlert(
        KLAlertRequest { style, messageText, informativeText, defaultButton, alternateButton, otherButton });
}

QString KLAlertService::defaultButtonTitle()
{
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_BOUTON_OK"));
}

KLAlertService &KLAlertService::fallback()
{
    static KLLoggedAlerts logged;
    return logged;
}
