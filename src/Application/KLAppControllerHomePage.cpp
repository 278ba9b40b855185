// The home page's share of the application controller: it shows the home
// page exactly while no document is.
#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"

#include <QTimer>

namespace
{
// After the last document window has closed, the recent list holds that
// document once its close has gone through: the reload waits this long.
constexpr int kReloadAfterClosingMs = 500;
} // namespace

void KLAppController::createHomePage()
{
    m_services.createHomePage();
}

void KLAppController::showHomePage()
{
    m_services.showHomePage();
}

void KLAppController::autoHideHomePage()
{
    m_services.autoHideHomePage(!m_registry.documents().isEmpty());
}

void KLAppController::autoHideHomePageBeforeOpeningWindow()
{
    m_services.orderHomePageBack();
}

void KLAppController::autoHideHomePageBeforeClosingWindow()
{
    // The closing document is still registered: fewer than two means it is
    // the last.
    if (m_registry.documents().size() < 2) {
        m_services.autoHideHomePage(false);
        QTimer::singleShot(kReloadAfterClosingMs, this, [this] { m_services.reloadRecentFiles(); });
    } else {
        m_services.autoHideHomePage(true);
    }
}
