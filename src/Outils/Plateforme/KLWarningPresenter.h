#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QString>

// Shows a short warning that needs no answer (a transient notification) and
// returns at once. The application installs the notification windows at
// start; tests install a recording one. Used on the GUI thread.
class KLWarningPresenter : public KLProcessWide<KLWarningPresenter>
{
public:
    virtual ~KLWarningPresenter();
    virtual void presentWarning(const QString &message, const QString &title) = 0;

    // The warning through the current presenter.
    static void present(const QString &message, const QString &title);

    // Used while none is installed: logs the warning.
    static KLWarningPresenter &fallback();
};
