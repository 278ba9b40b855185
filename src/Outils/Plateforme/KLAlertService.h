#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QString>

#include <functional>

// One alert: a message, an informative text and up to three buttons. The
// default button answers Return; the alternate one, when there is one,
// answers Escape.
struct KLAlertRequest {
    enum class Style {
        Informational, // questions and end-of-pass reports
        Warning,
        Critical, // refusals
    };

    Style style = Style::Informational;
    QString messageText;
    QString informativeText;
    QString defaultButton; // empty: "OK" in the user's language
    QString alternateButton;
    QString otherButton;
    // The title of a check box under the texts ("Do not show again"), shown
    // unticked; empty: no check box. Its state reaches the completion of
    // openWithSuppression().
    QString suppressionButton;
};

// The button the user chose.
enum class KLAlertButton {
    Default,
    Alternate,
    Other,
};

// What runs once the user has answered an alert (on the GUI thread).
using KLAlertCompletion = std::function<void(KLAlertButton)>;
// What runs once the user has answered an alert with a check box: the button
// and whether the box was ticked.
using KLAlertSuppressionCompletion = std::function<void(KLAlertButton, bool suppressed)>;

// Shows alerts, application-modal, without waiting: the alert is opened and
// the call returns; the completion (when there is one) gets the user's answer
// later, from the event loop. No nested event loop runs, so timers and the
// rest of the program keep going while the alert is up.
class KLAlertService : public KLProcessWide<KLAlertService>
{
public:
    virtual ~KLAlertService();
    virtual void openAlert(const KLAlertRequest &request, KLAlertCompletion completion) = 0;

    // The alert through the current service.
    static void open(const KLAlertRequest &request, KLAlertCompletion completion = {});
    static void open(KLAlertRequest::Style style, const QString &messageText,
        const QString &informativeText = {}, KLAlertCompletion completion = {});

    // A question whose default button confirms: `confirmed` gets true for the
    // default button, false for the other one.
    static void confirm(KLAlertRequest::Style style, const QString &messageText,
        const QString &informativeText, const QString &defaultButton, const QString &alternateButton,
        std::function<void(bool)> confirmed);

    // The number of alerts opened through open() whose answer has not come
    // yet. Timers keep firing while an alert is up; delayed work that must
    // not run under one asks this first.
    static int openAlertCount();

    // The text of the default button when a request leaves it empty.
    static QString defaultButtonTitle();

    // Used while no service is installed: logs the alert and answers Default at once.
    static KLAlertService &fallback();

    // --- Alerts with a check box ------------------------------------------------------
    // Opens an alert whose request names a check box, without waiting, as
    // openAlert does. A service that shows no check box answers through
    // openAlert, the box unticked.
    virtual void openAlertWithSuppression(
        const KLAlertRequest &request, KLAlertSuppressionCompletion completion);
    // The alert with its check box through the current service; counted by
    // openAlertCount() as open() is.
    static void openWithSuppression(const KLAlertRequest &request, KLAlertSuppressionCompletion completion);
};
