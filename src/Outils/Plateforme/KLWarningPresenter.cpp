/*
 * Routes the static present() calls to the current presenter and supplies a fallback that writes
 * warnings to the Qt log.
 */
#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QtGlobal>

namespace
{

class KLLoggedWarnings : public KLWarningPresenter
{
public:
    void presentWarning(const QString &message, const QString &title) override
    {
        qWarning("Warning: %s %s", qUtf8Printable(title), qUtf8Printable(message));
    }
};

} // namespace

KLWarningPresenter::~KLWarningPresenter() = default;

void KLWarningPresenter::present(const QString &message, const QString &title)
{
    current().presentWarning(message, title);
}

// Default for presenters without clicks: the context is dropped and never run, so callers can't
// rely on it.
void KLWarningPresenter::presentWarningWithClickContext(
    const QString &message, const QString &title, ClickContext)
{
    presentWarning(message, title);
}

void KLWarningPresenter::present(const QString &message, const QString &title, ClickContext clickContext)
{
    current().presentWarningWithClickContext(message, title, std::move(clickContext));
}

KLWarningPresenter &KLWarningPresenter::fallback()
{
    // Built on first use and kept until the process ends, so the returned reference stays valid.
    static KLLoggedWarnings logged;
    return logged;
}
