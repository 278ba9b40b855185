/*
 * Exercises a palette's controller, mostly through a stub that counts its loads and reloads and a
 * column that logs what it is asked. The tests cover the box growing with its content, folding by
 * the title band, the conditions for being visible, the limits on the stored height, and the end
 * of a palette after its close button.
 */
#include "KLPaletteDoubles.h"

#include "Outils/Controls/Fenetres/KLImageView.h"

#include <QFrame>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace
{

using KLExpandablePaletteControllerTest = KLPaletteWindowTest;

TEST_F(KLExpandablePaletteControllerTest, ContentTallerThanTheBoxMakesThePaletteAsMuchTaller)
{
    // This controller is given no stub and no column, so the heights come from the content alone.
    KLExpandablePaletteController bare(QStringLiteral("KLLOC_PALETTE_DATES"), nullptr);
    KLExpandablePalette *view = bare.palette();
    const int before = view->height();
    const int box = view->theBox()->height();
    QWidget *content = new QWidget;
    // Exactly 100 higher than the box, so the palette, its box and its stored height must each
    // grow by 100.
    content->resize(198, box + 100);
    bare.loadBoxContent(content);
    EXPECT_EQ(view->height(), before + 100);
    EXPECT_EQ(view->expandedHeight(), view->height());
    EXPECT_EQ(view->theBox()->height(), box + 100);
    EXPECT_EQ(content->parentWidget(), view->theBox());
}

TEST_F(KLExpandablePaletteControllerTest, UnfoldingByTheTitleBandReloadsOnceAndFoldingReloadsNothing)
{
    // The stub starts unfolded: the first click folds it without a reload, the second unfolds it
    // with one. Both ask the column to redraw, hence two log lines.
    KLStubPalette palette(QStringLiteral("KLLOC_PALETTE_SOURCES"));
    column->add(&palette);
    QWidget *band = palette.imageBandeau();
    QTest::mouseClick(band, Qt::LeftButton, Qt::NoModifier, QPoint(100, 12));
    EXPECT_FALSE(palette.isBoxExpanded());
    EXPECT_EQ(palette.reloads, 0);
    QTest::mouseClick(band, Qt::LeftButton, Qt::NoModifier, QPoint(100, 12));
    EXPECT_TRUE(palette.isBoxExpanded());
    EXPECT_EQ(palette.reloads, 1);
    EXPECT_EQ(palette.loads, 0);
    EXPECT_EQ(column->log,
        QStringList({ QStringLiteral("redraw KLLOC_PALETTE_SOURCES"),
            QStringLiteral("redraw KLLOC_PALETTE_SOURCES") }));
}

TEST_F(KLExpandablePaletteControllerTest, APaletteIsVisibleOnlyUnfoldedInItsColumnAndWithinItsWindow)
{
    KLStubPalette palette(QStringLiteral("KLLOC_PALETTE_SOURCES"));
    column->add(&palette);
    EXPECT_TRUE(palette.isPaletteVisible());

    palette.changeBoxExpanded(false);
    EXPECT_FALSE(palette.isPaletteVisible());
    palette.changeBoxExpanded(true);

    // Closed: its column no longer lists it.
    column->palettes.clear();
    EXPECT_FALSE(palette.isPaletteVisible());
    column->palettes << &palette;

    // A side panel pushed out of the window on the left, whatever its height.
    columnView->move(-250, 40);
    EXPECT_FALSE(palette.isPaletteVisible());
    // Only the horizontal position counts: a view moved 400 up is still visible.
    columnView->move(0, -400);
    EXPECT_TRUE(palette.isPaletteVisible());

    // A side panel pushed out on the right, past the window's width.
    columnView->move(window->width() - 1, 0);
    EXPECT_TRUE(palette.isPaletteVisible());
    columnView->move(window->width(), 0);
    EXPECT_FALSE(palette.isPaletteVisible());
    columnView->move(window->width() + 1, 0);
    EXPECT_FALSE(palette.isPaletteVisible());
}

TEST_F(KLExpandablePaletteControllerTest, AnUnfoldedHeightIsTakenOnlyByAResizablePaletteAboveItsMinimum)
{
    KLStubPalette palette(QStringLiteral("KLLOC_PALETTE_SOURCES"));
    palette.changePaletteExpandedHeight(300);
    EXPECT_EQ(palette.paletteExpandedHeight(), 300);
    // One point under the minimum is refused and the stored 300 stays, as it does when the palette
    // is no longer resizable.
    palette.changePaletteExpandedHeight(palette.palette()->minHeight() - 1);
    EXPECT_EQ(palette.paletteExpandedHeight(), 300);
    palette.palette()->setResizable(false);
    palette.changePaletteExpandedHeight(400);
    EXPECT_EQ(palette.paletteExpandedHeight(), 300);
}

TEST_F(KLExpandablePaletteControllerTest, TheCloseButtonAsksTheColumnToRemoveThePaletteAndInvalidateEndsIt)
{
    auto palette = std::make_unique<KLStubPalette>(QStringLiteral("KLLOC_PALETTE_FAVORIS"));
    column->add(palette.get());
    QTest::mouseClick(palette->btnClose(), Qt::LeftButton);
    // The column here only logs the request, so the palette is still whole when invalidate() is
    // called on it below.
    EXPECT_EQ(column->log, QStringList { QStringLiteral("remove KLLOC_PALETTE_FAVORIS") });

    // The QPointer turns null when the view is destroyed, which is how the test sees the deletion.
    QPointer<KLExpandablePalette> view = palette->palette();
    palette->invalidate();
    EXPECT_EQ(palette->palette(), nullptr);
    EXPECT_EQ(palette->listeCtrl(), nullptr);
    EXPECT_TRUE(palette->controllerName().isEmpty());
    EXPECT_FALSE(palette->isPaletteVisible());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parentWidget(), nullptr);
    EXPECT_EQ(view->owner(), nullptr);
    // The view is already detached but outlives invalidate(); it goes when the deferred deletions
    // are run, and the controller is then destroyed after its view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view);
    palette.reset();
}

} // namespace
