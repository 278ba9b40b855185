// The preview panel and the slideshow of the owner's media window, in the
// program as the executable wires it.
#include "Medias/Fenetres/KLSaisieMediasViewingFixture.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace
{

using KLSaisieMediasPreviewTest = KLSaisieMediasViewingFixture;

TEST_F(KLSaisieMediasPreviewTest, ThePreviewShowsTheSelectedMediaWhateverIndexIsAsked)
{
    ASSERT_TRUE(openOnJean(0));
    const int pdf = rowOf(QStringLiteral(".pdf"));
    window->selectMediaAtIndex(pdf);
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    ASSERT_TRUE(window->respondsToMediaAction(KLMediaActions::togglePreviewPanel));
    window->performMediaAction(KLMediaActions::togglePreviewPanel, QString());
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->dataSource(), window.get());
    EXPECT_GE(panel->minimumSize().width(), 320);
    EXPECT_GE(panel->minimumSize().height(), 250);
    EXPECT_FALSE(panel->isFullScreen());
    EXPECT_EQ(window->numberOfPreviewItems(), 1);
    EXPECT_EQ(window->previewItemPath(2), window->model().items().at(pdf).path());
    EXPECT_EQ(panel->windowTitle(), QFileInfo(window->model().items().at(pdf).path()).fileName());

    // The slideshow button closes a shown preview instead of starting.
    window->ui().btnDiaporama->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(window->diaporama());
    EXPECT_FALSE(window->slideshowTimer().isActive());

    // A missing package file opens no preview.
    QFile::remove(window->model().items().at(pdf).path());
    window->togglePreviewPanel();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(KLSaisieMediasPreviewTest, ASlideshowFromTheThirdMediaStartsThereStepsItselfAndStopsWithThePanel)
{
    ASSERT_TRUE(openOnJean(2));
    ASSERT_EQ(window->model().currentMediaIndex(), 2);
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    window->ui().btnDiaporama->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(window->diaporama());
    EXPECT_TRUE(panel->isFullScreen());
    EXPECT_EQ(window->numberOfPreviewItems(), 3);
    EXPECT_EQ(window->currentSlideshowItem(), 2);
    EXPECT_EQ(panel->shownPath(), window->model().items().at(2).path()) << "it starts on the third";
    EXPECT_TRUE(window->slideshowTimer().isActive());

    // Its own timer steps it, wrapping round to the first.
    ASSERT_TRUE(klWaitFor([&] { return window->currentSlideshowItem() == 0; },
        KLSaisieMediasWinController::kSlideshowInterval * 3));
    EXPECT_EQ(panel->shownPath(), window->model().items().at(0).path());

    // The panel closed: no slideshow, no timer, no full screen.
    panel->close();
    EXPECT_FALSE(window->diaporama());
    EXPECT_FALSE(window->slideshowTimer().isActive());
    EXPECT_FALSE(panel->isFullScreen());

    // Closing the window during a slideshow stops the timer too.
    window->ui().btnDiaporama->click();
    ASSERT_TRUE(window->slideshowTimer().isActive());
    window->close();
    EXPECT_FALSE(window->slideshowTimer().isActive());
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
