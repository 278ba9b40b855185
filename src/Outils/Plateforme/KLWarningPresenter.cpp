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

KLWarningPresenter &KLWarningPresenter::fallback()
{
    static KLLoggedWarnings logged;
    return logged;
}
