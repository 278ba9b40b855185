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
    };

    KLScriptedWarningPresenter();
    ~KLScriptedWarningPresenter() override;
    KLScriptedWarningPresenter(const KLScriptedWarningPresenter &) = delete;
    KLScriptedWarningPresenter &operator=(const KLScriptedWarningPresenter &) = delete;

    void presentWarning(const QString &message, const QString &title) override;

    QList<Warning> warnings;

private:
    KLWarningPresenter *m_previous;
};
