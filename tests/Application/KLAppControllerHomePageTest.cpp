/*
 * Checks which home page requests reach the services as documents are opened, removed or about to
 * be closed. The tests clear the log after opening a package, so that only the call under test is
 * compared.
 */
#include "KLAppControllerFixture.h"

#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

namespace
{

using KLAppControllerHomePage = KLAppControllerFixture;

TEST_F(KLAppControllerHomePage, ShownExactlyWhileNoDocumentIs)
{
    controller->autoHideHomePage();
    ASSERT_TRUE(controller->openKinloomURL(url(makeFamilyPackage(QStringLiteral("Famille")))));
    services.log.clear();
    controller->autoHideHomePage();
    EXPECT_EQ(
        services.entries(QStringLiteral("home page")), QStringList { QStringLiteral("home page hidden") });

    // The documents are taken out directly, without closing a window, so the changed answer comes
    // from the document list alone.
    controller->documents().removeAllDocuments();
    services.log.clear();
    controller->autoHideHomePage();
    EXPECT_EQ(
        services.entries(QStringLiteral("home page")), QStringList { QStringLiteral("home page shown") });
}

TEST_F(KLAppControllerHomePage, ClosingTheLastWindowShowsAtOnceAndReloadsLater)
{
    ASSERT_TRUE(controller->openKinloomURL(url(makeFamilyPackage(QStringLiteral("Famille")))));
    services.log.clear();
    const int reloadsBefore = services.recentReloads;

    // The document is still open here, yet the page is already shown: the call counts one document
    // as leaving, so one open gives none.
    controller->autoHideHomePageBeforeClosingWindow();
    EXPECT_EQ(
        services.entries(QStringLiteral("home page")), QStringList { QStringLiteral("home page shown") });
    // Not yet: the closing document is not among the recent files yet.
    EXPECT_EQ(services.recentReloads, reloadsBefore);
    EXPECT_TRUE(klWaitFor([&] { return services.recentReloads == reloadsBefore + 1; }));
}

TEST_F(KLAppControllerHomePage, ClosingOneOfTwoWindowsKeepsItHidden)
{
    ASSERT_TRUE(controller->openKinloomURL(url(makeFamilyPackage(QStringLiteral("Famille")))));
    ASSERT_TRUE(controller->openKinloomURL(url(makeFamilyPackage(QStringLiteral("Autre")))));
    services.log.clear();
    // Two documents are open and one is leaving, so one remains and the page stays hidden.
    controller->autoHideHomePageBeforeClosingWindow();
    EXPECT_EQ(
        services.entries(QStringLiteral("home page")), QStringList { QStringLiteral("home page hidden") });
}

TEST_F(KLAppControllerHomePage, CommandsReachTheWindow)
{
    controller->createHomePage();
    controller->showHomePage();
    // With no document open, preparing to open a window sends the page back and does not hide it.
    controller->autoHideHomePageBeforeOpeningWindow();
    EXPECT_EQ(services.entries(QStringLiteral("home page")),
        (QStringList { QStringLiteral("home page made"), QStringLiteral("home page brought forward"),
            QStringLiteral("home page sent back") }));
}

} // namespace
