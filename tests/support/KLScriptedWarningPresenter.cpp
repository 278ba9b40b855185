/*
 * Both kinds of warning go into one list in the order of the calls; a click action is moved in and
 * never run here, so that a test can run it itself.
 */
#include "support/KLScriptedWarningPresenter.h"

KLScriptedWarningPresenter::KLScriptedWarningPresenter()
    : m_previous(KLWarningPresenter::setCurrent(this))
{
}

KLScriptedWarningPresenter::~KLScriptedWarningPresenter()
{
    KLWarningPresenter::setCurrent(m_previous);
}

void KLScriptedWarningPresenter::presentWarning(const QString &message, const QString &title)
{
    warnings.append({ message, title, {} });
}

void KLScriptedWarningPresenter::presentWarningWithClickContext(
    const QString &message, const QString &title, ClickContext clickContext)
{
    warnings.append({ message, title, std::move(clickContext) });
}
