#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QString>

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
};

// The button the user chose.
enum class KLAlertButton {
    Default,
    Alternate,
    Other,
};

// Shows alerts and waits for the user's answer (application-modal).
class KLAlertService : public KLProcessWide<KLAlertService>
{
public:
    virtual ~KLAlertService();
    virtual KLAlertButton runAlert(const KLAlertRequest &request) = 0;

    // The alert through the current service.
    static KLAlertButton run(KLAlertRequest::Style style, const QString &messageText,
        const QString &informativeText = {}, const QString &defaultButton = {},
        const QString &alternateButton = {}, const QString &otherButton = {});

    // The text of the default button when a request leaves it empty.
    static QString defaultButtonTitle();

    // Used while no service is installed: logs the alert and answers Default.
    static KLAlertService &fallback();
};
