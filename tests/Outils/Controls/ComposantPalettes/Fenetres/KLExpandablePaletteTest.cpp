/*
 * Drives a palette's view with mouse and drag events and checks its geometry, focus, timers and
 * drags. The fixture puts a stub palette in a logging column and replaces the start of a real drag
 * with a recorder, so no test enters a system drag. Folding and unfolding go through
 * expandPalette(), which toggles the state; the tests depend on which state the previous call
 * left. The fold tests then compare heights with the sum of band, box and splitter.
 */
#include "KLPaletteDoubles.h"

#include "Application/KLFauxModal.h"
#include "Outils/Controls/ComposantPalettes/KLPaletteDrag.h"
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "support/KLWaitFor.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFrame>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace
{

class KLExpandablePaletteTest : public KLPaletteWindowTest
{
protected:
    void SetUp() override
    {
        KLPaletteWindowTest::SetUp();
        palette = std::make_unique<KLStubPalette>(QStringLiteral("KLLOC_PALETTE_LIEUX"));
        view = palette->palette();
        // Takes the place of the real drag: it notes the palette name, the image size and the hot
        // spot. The mime data is handed over to the starter, which therefore deletes it.
        view->setDragStarter(
            [this](KLExpandablePalette *, QMimeData *data, const QPixmap &image, const QPoint &hot) {
                drags << KLPaletteDrag::paletteName(data).value_or(QStringLiteral("?"));
                dragImage = image.size();
                hotSpot = hot;
                delete data;
            });
        column->add(palette.get());
    }
    void TearDown() override
    {
        // The modal window is global state, cleared here in case a test stopped before doing so.
        // The palette then goes before the base class takes down its own objects.
        KLFauxModal::setModalWindow(nullptr);
        palette.reset();
        KLPaletteWindowTest::TearDown();
    }

    // Points are given in the palette's coordinates and converted to the band's, because the event
    // is sent to the band itself.
    void mouse(QEvent::Type type, const QPoint &inPalette, Qt::MouseButtons buttons)
    {
        QWidget *band = palette->imageBandeau();
        const QPointF local = band->mapFrom(view, inPalette);
        QMouseEvent event(type, local, band->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(band, &event);
    }

    // A press in the title band, then moves by each offset, then a release
    // away from the band (which is no click on it).
    void dragFrom(const QPoint &press, const QList<QPoint> &offsets)
    {
        mouse(QEvent::MouseButtonPress, press, Qt::LeftButton);
        // Each offset counts from the press and not from the previous move.
        for (const QPoint &offset : offsets)
            mouse(QEvent::MouseMove, press + offset, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, QPoint(-100, -100), Qt::NoButton);
    }

    // Gives the new mime data an owner, so that it outlives the events that point to it and is
    // freed with the test.
    std::unique_ptr<QMimeData> paletteData(const QString &name)
    {
        return std::unique_ptr<QMimeData>(KLPaletteDrag::mimeDataForPalette(name));
    }

    std::unique_ptr<KLStubPalette> palette;
    KLExpandablePalette *view = nullptr;
    QStringList drags;
    QSize dragImage;
    QPoint hotSpot;
};

TEST_F(KLExpandablePaletteTest, FoldingShowsTheTitleBandAloneAndUnfoldingGivesBackTheStoredHeight)
{
    // The content of 150 points under a band of 24 and a splitter of 8.
    EXPECT_EQ(view->collapsedHeight(), 24);
    EXPECT_EQ(view->minHeight(), 64);
    // 24 for the band, 150 for the content and 8 for the splitter make 182.
    EXPECT_EQ(view->expandedHeight(), 182);
    EXPECT_EQ(view->height(), 182);

    view->expandPalette();
    EXPECT_FALSE(view->expanded());
    EXPECT_TRUE(view->didExpandCollapse());
    EXPECT_EQ(view->height(), 24);
    EXPECT_TRUE(view->theBox()->isHidden());
    EXPECT_FALSE(view->imageViewTemp()->isHidden());
    EXPECT_TRUE(view->splitter()->isHidden());
    EXPECT_EQ(column->log, QStringList { QStringLiteral("redraw KLLOC_PALETTE_LIEUX") });

    // The height is changed while folded: the view stays at 24 and the 240 is used by the next
    // unfold.
    palette->changePaletteExpandedHeight(240);
    view->expandPalette();
    EXPECT_EQ(view->height(), 240);
    EXPECT_FALSE(view->theBox()->isHidden());
    EXPECT_TRUE(view->imageViewTemp()->isHidden());
    EXPECT_FALSE(view->splitter()->isHidden());
    // The box gets 240 - 24 - 8 = 208 and starts under the band, so the splitter begins at 24 +
    // 208 = 232.
    EXPECT_EQ(view->theBox()->geometry(), QRect(0, 24, 198, 240 - 24 - 8));
    EXPECT_EQ(view->splitter()->geometry(), QRect(0, 232, 198, 8));
}

TEST_F(KLExpandablePaletteTest, TheFieldBeingEditedGetsTheFocusBackAfterAFoldAndAnUnfold)
{
    // A field outside the palette, owned by the window, to take the focus away between the fold
    // and the unfold.
    auto *other = new QLineEdit(window.get());
    other->setGeometry(220, 10, 100, 20);
    window->show();
    window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test stops here if the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    palette->field->setFocus();
    ASSERT_TRUE(klWaitFor([this] { return palette->field->hasFocus(); }));

    view->expandPalette();
    // The fold remembers the field that had the focus, and the unfold gives it back even though
    // another field has taken it since.
    EXPECT_EQ(view->lastViewWithFocus(), palette->field);
    other->setFocus();
    ASSERT_TRUE(klWaitFor([other] { return other->hasFocus(); }));
    view->expandPalette();
    EXPECT_TRUE(klWaitFor([this] { return palette->field->hasFocus(); }));

    // A fold while the focus is outside the palette gives nothing back.
    other->setFocus();
    ASSERT_TRUE(klWaitFor([other] { return other->hasFocus(); }));
    view->expandPalette();
    EXPECT_EQ(view->lastViewWithFocus(), nullptr);
    view->expandPalette();
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(KLExpandablePaletteTest, AnAnimatedFoldAndUnfoldRunTheirTimersToTheEnd)
{
    // Very short timings keep the animation real, with its timers, while the waits below stay
    // brief.
    view->setTimings({ 1, 1 });
    view->expandPalette();
    EXPECT_TRUE(view->isAnimating());
    EXPECT_TRUE(klWaitFor([this] { return !view->isAnimating(); }));
    EXPECT_EQ(view->height(), 24);
    EXPECT_TRUE(view->theBox()->isHidden());

    view->expandPalette();
    EXPECT_TRUE(view->isAnimating());
    // The box shows again only at the end of the unfold.
    EXPECT_TRUE(view->theBox()->isHidden());
    EXPECT_TRUE(klWaitFor([this] { return !view->isAnimating(); }));
    EXPECT_EQ(view->height(), 182);
    EXPECT_TRUE(view->theBox()->isVisibleTo(view));
    EXPECT_EQ(view->theBox()->height(), 182 - 24 - 8);
}

TEST_F(KLExpandablePaletteTest, AFoldOrUnfoldStopsTheOneUnderWayAtItsEnd)
{
    // With timings of a minute no step can come due during the test, so each change of height seen
    // here is made by the calls themselves.
    view->setTimings({ 60000, 60000 });
    view->expandPalette();
    ASSERT_TRUE(view->isAnimating());
    EXPECT_EQ(view->height(), 182);

    // The unfold comes before the fold moved: the fold ends at once, then
    // the unfold waits its turn.
    view->expandPalette();
    EXPECT_TRUE(view->isAnimating());
    EXPECT_EQ(view->height(), 24);
    EXPECT_TRUE(view->theBox()->isHidden());

    // Setting a frame also ends the unfold under way: the palette is at once at its full 182 with
    // its box shown.
    palette->changeFrame(QRect(0, 0, 198, 182), false);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->height(), 182);
    EXPECT_FALSE(view->theBox()->isHidden());

    // A palette that goes while it folds leaves nothing running.
    view->expandPalette();
    ASSERT_TRUE(view->isAnimating());
    palette.reset();
    // Runs the events still pending, so that anything left over from the destroyed palette would
    // act here and not in a later test.
    QCoreApplication::processEvents();
}

TEST_F(KLExpandablePaletteTest, APaletteDragStartsFromTheTopOfItsTitleBandOnceThePointerMovedTwoPoints)
{
    // A move of (1, 1) is not enough, though its two parts add up to two points; (2, 0) in the
    // next drag is.
    dragFrom(QPoint(60, 5), { QPoint(1, 0), QPoint(1, 1) });
    EXPECT_TRUE(drags.isEmpty());
    // Still unfolded: the release away from the band was not taken as a click that folds it.
    ASSERT_TRUE(view->expanded());
    dragFrom(QPoint(60, 5), { QPoint(1, 0), QPoint(2, 0), QPoint(10, 10) });
    // Two of the moves are far enough, but a single press starts a single drag.
    EXPECT_EQ(drags, QStringList { QStringLiteral("KLLOC_PALETTE_LIEUX") });
    // The image is 120 wide and keeps the palette's proportions: 182 * 120 / 198 gives 110 in
    // whole numbers.
    EXPECT_EQ(dragImage, QSize(120, 182 * 120 / 198));
    EXPECT_EQ(hotSpot, QPoint(60, 10));

    // Under the drag zone, still in the band (24 points high).
    drags.clear();
    dragFrom(QPoint(60, 21), { QPoint(0, 30) });
    EXPECT_TRUE(drags.isEmpty());

    // Any object set as modal window blocks the drag. It lives on the stack, so it is unset below
    // before the test goes on.
    QObject dialog;
    KLFauxModal::setModalWindow(&dialog);
    dragFrom(QPoint(60, 5), { QPoint(0, 30) });
    EXPECT_TRUE(drags.isEmpty());
    KLFauxModal::setModalWindow(nullptr);

    view->setDraggable(false);
    dragFrom(QPoint(60, 5), { QPoint(0, 30) });
    EXPECT_TRUE(drags.isEmpty());
}

TEST_F(KLExpandablePaletteTest, APaletteDropIsHandedToTheColumnAndForeignTextIsRefused)
{
    const QPoint inside(50, 50);
    const std::unique_ptr<QMimeData> data = paletteData(QStringLiteral("KLLOC_PALETTE_DATES"));
    QDragEnterEvent enter(inside, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
    // The destination is the palette's controller, not its view.
    EXPECT_EQ(column->dropDestination, palette.get());
    EXPECT_TRUE(palette->imageBandeau()->showDropPosition());

    QDropEvent drop(inside, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(palette->imageBandeau()->showDropPosition());
    EXPECT_EQ(column->log.last(), QStringLiteral("add KLLOC_PALETTE_DATES"));

    // The column refuses the name (the palette itself, a name no window serves).
    column->accepts = false;
    QDropEvent refused(inside, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &refused);
    EXPECT_FALSE(refused.isAccepted());

    // Text from elsewhere, even one naming a palette, is no palette drag.
    column->log.clear();
    QMimeData text;
    text.setText(QStringLiteral("KLLOC_PALETTE_DATES"));
    // A copy is offered as well as a move, so the refusal does not come from the action alone.
    QDragEnterEvent foreign(inside, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &foreign);
    EXPECT_FALSE(foreign.isAccepted());
    QDropEvent foreignDrop(inside, Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &foreignDrop);
    EXPECT_FALSE(foreignDrop.isAccepted());
    EXPECT_TRUE(column->log.isEmpty());

    // Leaving takes the destination back.
    QApplication::sendEvent(view, &enter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(column->dropDestination, nullptr);
    EXPECT_FALSE(palette->imageBandeau()->showDropPosition());
}

TEST_F(KLExpandablePaletteTest, APaletteMadeNotResizableLosesItsSplitterAndItsBoxReachesTheBottom)
{
    view->setResizable(false);
    EXPECT_EQ(view->splitter(), nullptr);
    EXPECT_EQ(view->theBox()->geometry(), QRect(0, 24, 198, 182 - 24));
    EXPECT_EQ(view->imageViewTemp()->geometry(), view->theBox()->geometry());
    // The splitter used to cover heights 174 to 181, so 178 was on it; with no splitter the
    // question must still have an answer, false.
    EXPECT_FALSE(view->isMouseOnSplitterWithPoint(QPoint(10, 178)));
}

} // namespace
