// A tree file opened in the program as the executable wires it: the
// application controller's opening ends in a tree window, a second opening
// brings that window forward, and a quit stops at its unsaved changes.

#include "Arbres/Fenetres/KLArbreWindowFixture.h"

#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLProgramServices.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <memory>

namespace
{

class KLArbreWindowProgramTest : public KLArbreWindowFixture
{
protected:
    void TearDown() override
    {
        closeTreeWindows();
        program.reset();
        KLArbreWindowFixture::TearDown();
    }

    void start()
    {
        KLProgramServices::Options options;
        options.platformServices = false;
        options.windowsWithoutDelays = true;
        program = std::make_unique<KLProgramServices>(options);
        bool launched = false;
        program->launch({}, [&launched] { launched = true; });
        ASSERT_TRUE(klWaitFor([&] { return launched; }, kWaitMs));
    }

    void expectNoUnderDevelopmentNotice() const
    {
        const QString underDevelopment = text("KL_LOC_DEV_EN_COURS");
        for (const KLAlertRequest &request : alerts.requests)
            EXPECT_NE(request.informativeText, underDevelopment) << qPrintable(request.messageText);
    }

    std::unique_ptr<KLProgramServices> program;
};

TEST_F(KLArbreWindowProgramTest, ATreeFileOpensInATreeWindowThroughTheProgram)
{
    const QString path = savedTreeFile(QStringLiteral("Programme.kax"));
    closeTreeWindows();
    familyDocument().setCentrePersonNavigation(nullptr);
    familyDocument().close();
    start();
    alerts.requests.clear();

    program->controller().openArbreWithUrl(QUrl::fromLocalFile(path));
    ASSERT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
    KLArbreWindowController *window = KLArbreWindowController::openTreeWindows().first();
    EXPECT_TRUE(window->arbre()->isLoaded());
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_EQ(window->titre(), QStringLiteral("Programme"));
    EXPECT_EQ(program->controller().isArbreOpenedWithPath(path), window);
    EXPECT_EQ(program->windows().treeWindows().size(), 1);
    expectNoUnderDevelopmentNotice();
    EXPECT_TRUE(alerts.requests.isEmpty());

    // Opened again: the same window comes forward.
    program->controller().openArbreWithUrl(QUrl::fromLocalFile(path));
    EXPECT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);

    // A quit asks about the unsaved change; Cancel keeps the window and the program.
    change(*window);
    alerts.answer(KLAlertButton::Other);
    program->requestQuit();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().messageText, text("KLLOC_ARBRE_ALERT_ENREGISTREMENT_MESS"));
    EXPECT_FALSE(program->windows().isQuitting());
    EXPECT_EQ(KLArbreWindowController::openTreeWindows().size(), 1);
    expectNoUnderDevelopmentNotice();
}

} // namespace
