#pragma once

#include "Outils/Controls/Fenetres/KLGrowlController.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QWidget> // the controller's inline code needs the whole class

// Warnings as the program's notification windows. Installs itself as the
// current presenter for its lifetime and puts back the one it replaced.
class KLGrowlWarningPresenter : public KLWarningPresenter
{
public:
    KLGrowlWarningPresenter();
    ~KLGrowlWarningPresenter() override;
    KLGrowlWarningPresenter(const KLGrowlWarningPresenter &) = delete;
    KLGrowlWarningPresenter &operator=(const KLGrowlWarningPresenter &) = delete;

    void presentWarning(const QString &message, const QString &title) override;
    void presentWarningWithClickContext(
        const QString &message, const QString &title, ClickContext clickContext) override;

    KLGrowlController &controller() { return m_controller; }

private:
    KLGrowlController m_controller;
    KLWarningPresenter *m_previous;
};
