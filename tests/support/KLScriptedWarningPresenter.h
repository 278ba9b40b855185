#pragma once

#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QList>
#include <QString>

// Records the warnings presented, while it is the current presenter (from its
// construction to its destruction, when the previous one is put back).
class KLScriptedWarningPresenter : public KLWarningPresenter
{
public:
    struct Warning {
        QString message;
        QString title;
        // What a click on the warning runs; empty when it has no action.
        ClickContext clickContext;
    };

    KLScriptedWarningPresenter();
    ~KLScriptedWarningPresenter() override;
    KLScriptedWarningPresenter(const KLScriptedWarningPresenter &) = delete;
    KLScriptedWarningPresenter &operator=(const KLScriptedWarningPresenter &) = delete;

    void presentWarning(const QString &message, const QString &title) override;
    void presentWarningWithClickContext(
        const QString &message, const QString &title, ClickContext clickContext) override;

    QList<Warning> warnings;

private:
    KLWarningPresenter *m_previous;
};
