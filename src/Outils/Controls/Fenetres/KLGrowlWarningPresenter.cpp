/*
 * Passes warnings to a notification controller it owns; the constructor saves the presenter it
 * replaces and the destructor restores it, so presenters that overlap in time must be destroyed in
 * reverse order of creation.
 */
#include "Outils/Controls/Fenetres/KLGrowlWarningPresenter.h"

KLGrowlWarningPresenter::KLGrowlWarningPresenter()
    : m_previous(KLWarningPresenter::setCurrent(this))
{
}

KLGrowlWarningPresenter::~KLGrowlWarningPresenter()
{
    KLWarningPresenter::setCurrent(m_previous);
}

void KLGrowlWarningPresenter::presentWarning(const QString &message, const QString &title)
{
    m_controller.klGrowlAlertWithMessage(message, title);
}

void KLGrowlWarningPresenter::presentWarningWithClickContext(
    const QString &message, const QString &title, ClickContext clickContext)
{
    m_controller.klGrowlAlertWithMessage(message, title, std::move(clickContext));
}
