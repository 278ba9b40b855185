/*
 * Opens and closes a document's real main window and checks each stage. The fixture makes a
 * MyDocumentWindowFactory current before it creates the document, and the window exists once
 * windowControllerDidLoadNib has run. One test follows the visible opening turn by turn; the other
 * builds the window hidden and closes it under two different alert answers.
 */
#include "MainDocument/Fenetres/MyDocumentWindowController.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLWaitFor.h"

#include <QFile>

namespace
{

class MyDocumentWindowControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // Zero timings make the opening advance with the turns of the event loop instead of the
        // clock.
        factory.setTimings({ 0, 0, 0 });
        previous = KLDocumentWindowFactory::setCurrent(&factory);
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        KLShippedFamilyFileFixture::TearDown();
        // Restored only after the base has torn down the document whose window came from this
        // factory.
        KLDocumentWindowFactory::setCurrent(previous);
    }
    MyDocumentWindowController *controller()
    {
        return static_cast<MyDocumentWindowController *>(familyDocument().documentWindow());
    }

    MyDocumentWindowFactory factory;
    KLDocumentWindowFactory *previous = nullptr;
};

TEST_F(MyDocumentWindowControllerTest, OpensTransparentBehindTheOverlayThenShowsItsContent)
{
    familyDocument().windowControllerDidLoadNib();
    ASSERT_TRUE(controller());
    KLWindow *window = controller()->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->needsDisablingWhenModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Famille"));
    // Visible yet fully transparent: the window is already on screen, but its unbuilt content
    // cannot be seen.
    EXPECT_EQ(window->windowOpacity(), 0.0);
    ASSERT_TRUE(controller()->waitingOverlay());
    // Without fades the overlay shows at once and the content is built on
    // the next turn, once the overlay is painted.
    EXPECT_FALSE(familyDocument().mainWindowBuilt());
    klEndTurn();
    EXPECT_TRUE(familyDocument().mainWindowBuilt()) << "no wait for a fade";
    EXPECT_TRUE(klWaitFor([&] { return familyDocument().mainWindowBuilt(); }));
    EXPECT_EQ(window->windowOpacity(), 1.0);
    // Polled, because the overlay may leave some turns after the content appears.
    EXPECT_TRUE(klWaitFor([&] { return !controller()->waitingOverlay(); })) << "the overlay goes";
}

TEST_F(MyDocumentWindowControllerTest, TheCloseButtonAsksAndNoTearsTheDocumentDown)
{
    familyDocument().setHiddenMainWindow(true);
    familyDocument().windowControllerDidLoadNib();
    // With a hidden window the content is built without ending a turn, unlike in the test above.
    ASSERT_TRUE(familyDocument().mainWindowBuilt());
    seed(QStringLiteral("INSERT INTO Individus (CodeNom) VALUES (5);"));
    // Marks the document as changed, so that closing has a reason to ask.
    familyDocument().updateChangeCount(MyDocument::ChangeKind::Done);
    // Read now, because the file is expected to be gone after the close.
    const QString working = familyDocument().workingCopyPath();

    alerts.answer(KLAlertButton::Other);
    EXPECT_FALSE(controller()->window()->close()) << "Cancel keeps the window";
    EXPECT_FALSE(familyDocument().closeDoc());

    // This answer lets the window close without keeping the change, and the working copy is
    // deleted.
    alerts.answer(KLAlertButton::Alternate);
    EXPECT_TRUE(controller()->window()->close());
    EXPECT_TRUE(familyDocument().closeDoc());
    EXPECT_FALSE(QFile::exists(working));
    // Each attempt to close asked exactly once.
    EXPECT_EQ(alerts.requests.size(), 2);
}

} // namespace
