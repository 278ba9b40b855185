/*
 * Drives the application-wide record of the two window levels that act as modal, and checks which
 * window may close, which one is activated instead of another, and when the remaining windows are
 * disabled and enabled again. The fixture installs a recorder as the windows enabler, so a test
 * reads the sequence of calls from a list. Plain QObjects play the windows, which keeps any real
 * window out of the tests.
 */
#include "Application/KLFauxModal.h"
#include "Application/KLAppController.h"
#include "support/KLScriptedServices.h"

#include <gtest/gtest.h>

#include <QList>
#include <QObject>

#include <memory>

namespace
{

// The state is the application's: each test leaves it empty.
class KLFauxModalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        KLFauxModal::setWindowsEnabler([this](bool enable) { enablings.append(enable); });
    }
    void TearDown() override
    {
        KLFauxModal::setTopWindow(nullptr);
        KLFauxModal::setModalWindow(nullptr);
        KLFauxModal::setPreviousMainWindow(nullptr);
        // The recorder captures this fixture, so it goes once the windows are cleared; left
        // installed, a later call would reach a destroyed fixture.
        KLFauxModal::setWindowsEnabler({});
    }

    // One entry per call of the enabler, oldest first: false disables the windows, true enables
    // them.
    QList<bool> enablings;
    QObject main, dialog, second, other;
};

TEST_F(KLFauxModalTest, LevelsDecideWhatWindowsMayDo)
{
    EXPECT_FALSE(KLAppController::fauxModalEnCours());
    EXPECT_FALSE(KLFauxModal::isModalWindow(&dialog));
    EXPECT_TRUE(KLFauxModal::mayClose(&other, &main)) << "any window closes while no entry is up";
    EXPECT_EQ(KLFauxModal::windowToActivate(&dialog), &dialog);

    // First level: marked windows are disabled once.
    KLFauxModal::setModalWindow(&dialog);
    EXPECT_EQ(enablings, QList<bool> { false });
    EXPECT_TRUE(KLAppController::fauxModalEnCours());
    EXPECT_TRUE(KLFauxModal::isModalWindow(&dialog));
    EXPECT_FALSE(KLFauxModal::isModalWindow(&main));
    EXPECT_TRUE(KLFauxModal::mayClose(&dialog, &dialog));
    EXPECT_FALSE(KLFauxModal::mayClose(&other, &dialog)) << "a window behind the dialog may not close";
    EXPECT_EQ(KLFauxModal::windowToActivate(&dialog), &dialog);

    // Second level: activating the first level activates the top window.
    KLFauxModal::setTopWindow(&second);
    EXPECT_EQ(enablings.size(), 1) << "the top window changes nothing by itself";
    EXPECT_TRUE(KLFauxModal::isModalWindow(&second));
    EXPECT_EQ(KLFauxModal::windowToActivate(&dialog), &second);
    EXPECT_EQ(KLFauxModal::windowToActivate(&second), &second);
    // Activation is redirected for the first level alone; a window outside the two levels gets
    // itself back.
    EXPECT_EQ(KLFauxModal::windowToActivate(&main), &main);

    KLFauxModal::setTopWindow(nullptr);
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_EQ(enablings, (QList<bool> { false, true }));
    EXPECT_FALSE(KLAppController::fauxModalEnCours());
}

// A first level destroyed without being closed must not leave the other
// windows disabled.
TEST_F(KLFauxModalTest, AFirstLevelThatGoesAwayReenablesTheWindows)
{
    {
        QObject shortLived;
        KLFauxModal::setModalWindow(&shortLived);
        EXPECT_TRUE(KLFauxModal::fauxModalEnCours());
    }
    // The inner block has destroyed the window, with no call that clears the level.
    EXPECT_FALSE(KLFauxModal::fauxModalEnCours());
    EXPECT_EQ(KLFauxModal::modalWindow(), nullptr);
    EXPECT_EQ(enablings, (QList<bool> { false, true }));

    // Replaced before it went away: only the replacement counts.
    auto replaced = std::make_unique<QObject>();
    KLFauxModal::setModalWindow(replaced.get());
    KLFauxModal::setModalWindow(&dialog);
    replaced.reset();
    EXPECT_EQ(KLFauxModal::modalWindow(), &dialog);
    // The first two entries belong to the short-lived window. Each of the two settings after it
    // adds a false; destroying the replaced window adds no true, which would enable the windows
    // while the dialog is still up.
    EXPECT_EQ(enablings, (QList<bool> { false, true, false, false }));
}

TEST_F(KLFauxModalTest, TheEntryInProgressAlertIsARefusal)
{
    KLScriptedAlertService alerts;
    KLAppController::saisieEnCours();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests[0].messageText,
        QStringLiteral("An entry is in progress. Finish it with OK or Cancel first."));
    EXPECT_TRUE(alerts.requests[0].alternateButton.isEmpty());
}

} // namespace
