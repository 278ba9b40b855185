#pragma once

#include "Outils/Plateforme/KLProcessWide.h"

#include <QString>

#include <functional>

// Shows a short warning that needs no answer (a transient notification) and
// returns at once. The application installs the notification windows at
// start; tests install a recording one. Used on the GUI thread.
class KLWarningPresenter : public KLProcessWide<KLWarningPresenter>
{
public:
    virtual ~KLWarningPresenter();
    virtual void presentWarning(const QString &message, const QString &title) = 0;

    // What a click on a warning runs (on the GUI thread), or nothing.
    using ClickContext = std::function<void()>;
    // A warning whose click runs the context. A presenter whose warnings
    // cannot be clicked shows the warning alone.
    virtual void presentWarningWithClickContext(
        const QString &message, const QString &title, ClickContext clickContext);

    // The warning through the current presenter.
    static void present(const QString &message, const QString &title);
    static void present(const QString &message, const QString &title, ClickContext clickContext);

    // Used while none is installed: logs the warning.
    static KLWarningPresenter &fallback();
};
