/*
 * Routes alerts to the current service and keeps one process-wide count of those still unanswered.
 * The static entry points wrap the caller's completion, raise the count, then hand the request on;
 * the wrapper lowers the count when the answer comes. Calling the virtual methods directly
 * bypasses the count.
 */
#include "Outils/Plateforme/KLAlertService.h"

#include "Outils/Categories/KLStringCat.h"

#include <QtGlobal>

#include <atomic>

namespace
{

class KLLoggedAlerts : public KLAlertService
{
public:
    void openAlert(const KLAlertRequest &request, KLAlertCompletion completion) override
    {
        qWarning(
            "Alert: %s %s", qUtf8Printable(request.messageText), qUtf8Printable(request.informativeText));
        if (completion)
            completion(KLAlertButton::Default);
    }
};

std::atomic<int> s_openAlerts { 0 };

} // namespace

KLAlertService::~KLAlertService() = default;

void KLAlertService::open(const KLAlertRequest &request, KLAlertCompletion completion)
{
    // Raised before the request leaves, since a service may answer inside the call: with the
    // logging fallback the count goes 0, 1, 0 before open() returns.
    ++s_openAlerts;
    current().openAlert(request, [completion = std::move(completion)](KLAlertButton answer) {
        // Lowered first, so a completion that asks openAlertCount() no longer finds its own alert.
        // A service has to run this exactly once per alert, or the count drifts.
        --s_openAlerts;
        if (completion)
            completion(answer);
    });
}

int KLAlertService::openAlertCount()
{
    return s_openAlerts.load();
}

void KLAlertService::open(KLAlertRequest::Style style, const QString &messageText,
    const QString &informativeText, KLAlertCompletion completion)
{
    KLAlertRequest request;
    request.style = style;
    request.messageText = messageText;
    request.informativeText = informativeText;
    open(request, std::move(completion));
}

void KLAlertService::confirm(KLAlertRequest::Style style, const QString &messageText,
    const QString &informativeText, const QString &defaultButton, const QString &alternateButton,
    std::function<void(bool)> confirmed)
{
    // Alternate and Other both give false.
    open(KLAlertRequest { style, messageText, informativeText, defaultButton, alternateButton, {}, {} },
        [confirmed = std::move(confirmed)](KLAlertButton answer) {
            if (confirmed)
                confirmed(answer == KLAlertButton::Default);
        });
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

void KLAlertService::openAlertWithSuppression(
    const KLAlertRequest &request, KLAlertSuppressionCompletion completion)
{
    // No counting here: openWithSuppression() has already counted this alert.
    openAlert(request, [completion = std::move(completion)](KLAlertButton answer) {
        if (completion)
            completion(answer, false);
    });
}

void KLAlertService::openWithSuppression(
    const KLAlertRequest &request, KLAlertSuppressionCompletion completion)
{
    ++s_openAlerts;
    current().openAlertWithSuppression(
        request, [completion = std::move(completion)](KLAlertButton answer, bool suppressed) {
            --s_openAlerts;
            if (completion)
                completion(answer, suppressed);
        });
}
