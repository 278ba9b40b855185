/*
 * A presenter is installed for the length of a scope, and a warning sent through the static entry
 * point must come out as one visible notice window.
 */
#include "Outils/Controls/Fenetres/KLGrowlWarningPresenter.h"
#include "Outils/Controls/Fenetres/KLGrowlWindow.h"
#include "Outils/Controls/KLGrowlStack.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace
{

TEST(KLGrowlWarningPresenter, WarningsBecomeNotificationWindowsWhileItIsInstalled)
{
    // Kept for comparison: once the scope ends, this presenter must be back in place, null or not.
    KLWarningPresenter *avant = KLWarningPresenter::installed();
    {
        KLGrowlWarningPresenter presenter;
        // An empty beeper keeps the test silent whatever the sound setting is.
        presenter.controller().setBeeper([] {});
        EXPECT_EQ(KLWarningPresenter::installed(), &presenter);

        KLWarningPresenter::present(
            QStringLiteral("This date lies in the future."), QStringLiteral("Warning"));
        const QList<KLGrowlWindow *> windows = KLGrowlController::shownWindows();
        ASSERT_EQ(windows.size(), 1);
        EXPECT_TRUE(windows[0]->isVisible());
        EXPECT_EQ(windows[0]->tfTitre()->text(), QStringLiteral("Warning"));
        EXPECT_EQ(windows[0]->tfMessage()->text(), QStringLiteral("This date lies in the future."));
    }
    EXPECT_EQ(KLWarningPresenter::installed(), avant);
    // The presenter's controller takes its window along when it is destroyed.
    EXPECT_EQ(KLGrowlStack::shared().count(), 0);
}

} // namespace
