// The input overlay of a tree window: clicks, drags with one undo step,
// rubber bands, zoom clicks, the wheel, the arrow keys, hand scrolling, the
// contextual menu, the designers' keys and the page grid.

#include "Arbres/Arbre/Fenetres/KLArbreOverlayItem.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLArbrePrintablePage.h"
#include "support/KLScriptedServices.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{

// A scroll view of 400 by 300 pixels over an unlimited vertical tree of
// three boxes on a canvas of 1200 by 900 points: a at (50, 50), b at
// (250, 50) and c at (50, 250), 100 by 60 points each.
class KLArbreOverlayItemTest : public testing::Test
{
protected:
    // Builds from the bottom up: the view, a tree drawing into it, the boxes, then the overlay
    // bound to that tree. Zoom and scroll are put at actual size and 0 near the end, because the
    // tests use fixed canvas coordinates. Moving a box here shifts the points they click on.
    void SetUp() override
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setGlideDurationScale(0);
        view.resize(400, 300);
        view.show();

        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(1);
        infos.setImpressionAvecRecouvrement(false);
        tree = std::make_unique<KLArbre>(nullptr, &view, infos);
        setPrintablePage(*tree, QSizeF(1200, 900));
        tree->impression()->setNbPagesImpression(QSize(1, 1));
        // The tests send several events without going back to the event loop. Grouping by event is
        // off, so that two key presses in one test body can be undone one at a time.
        tree->undoer()->setGroupsByEvent(false);
        // The selection and the overlay both read the held keys from the keyboard member. The
        // modifiers carried by a sent event do not change it, so a test may have to set both.
        tree->selection()->setModifiersReader([this] { return keyboard; });
        a = addBox(1, QRectF(50, 50, 100, 60));
        b = addBox(2, QRectF(250, 50, 100, 60));
        c = addBox(3, QRectF(50, 250, 100, 60));
        view.setCasesShown({ a.get(), b.get(), c.get() });
        tree->setIsLoaded(true);
        tree->centrageZoom()->scale_Reset();
        tree->centrageZoom()->scale_ZoomToActualSize();
        overlay = view.overlay();
        ASSERT_EQ(view.installOverlay(tree.get()), overlay);
        overlay->setModifiersReader([this] { return keyboard; });
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
    }
    // The tree is invalidated while the view is still whole, then the view lets go of it. The
    // members are destroyed afterwards in reverse order of declaration, the tree before the view
    // it was built on.
    void TearDown() override
    {
        tree->invalidate();
        view.setArbre(nullptr);
    }

    std::shared_ptr<KLArbreCaseIndividuView> addBox(qint64 id, const QRectF &frame)
    {
        auto box = std::make_shared<KLArbreCaseIndividuView>(frame, tree.get());
        box->setCaseID(id);
        box->setFrame(frame);
        box->setApparence(std::make_shared<KLArbreCaseApparence>());
        tree->addCaseIndi(box);
        return box;
    }

    // A point of the canvas on the viewport.
    QPoint onViewport(const QPointF &canvasPoint) const
    {
        // Goes through the current zoom and scroll and rounds to whole pixels. The same canvas
        // point gives another pixel after a scroll or a zoom, so it is mapped anew for each event.
        return view.mapFromScene(view.canvas()->mapToScene(canvasPoint));
    }
    void mouse(QEvent::Type type, const QPointF &canvasPoint, Qt::MouseButton button,
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // sendEvent returns once the event is handled, so a test can check the result on its next
        // line. Points outside the visible 400 by 300 pixels are sent as well, without clipping.
        const QPoint p = onViewport(canvasPoint);
        QMouseEvent event(type, p, view.viewport()->mapToGlobal(p), button, buttons, modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    // As in Qt's own events, button is what changed and buttons is what is held afterwards: a
    // press names its button in both, a move changes none, a release leaves none held.
    void press(
        const QPointF &p, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, p, button, button, m);
    }
    void drag(const QPointF &p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, m);
    }
    void release(
        const QPointF &p, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, p, button, Qt::NoButton, m);
    }
    // Presses far enough from the previous press not to count as a double click.
    void click(const QPointF &p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(p, m);
        release(p, m);
    }
    // Tells whether the key was taken: the event starts as not accepted, so true means that a
    // handler accepted it. The scene passes keys to its focus item, hence the focus given to the
    // view and to the overlay.
    bool key(int k, Qt::KeyboardModifiers m = Qt::NoModifier, QEvent::Type type = QEvent::KeyPress)
    {
        view.setFocus();
        overlay->setFocus();
        QKeyEvent event(type, k, m);
        event.setAccepted(false);
        QApplication::sendEvent(&view, &event);
        return event.isAccepted();
    }
    QList<KLArbreCaseView *> selected() const { return tree->selection()->selectedCases(); }
    double zoom() const { return tree->centrageZoom()->scale(); }

    KLScriptedAlertService alerts;
    KLArbreScrollView view;
    std::unique_ptr<KLArbre> tree;
    KLArbreOverlayItem *overlay = nullptr;
    std::shared_ptr<KLArbreCaseIndividuView> a, b, c;
    Qt::KeyboardModifiers keyboard = Qt::NoModifier;
};

TEST_F(KLArbreOverlayItemTest, AClickSelectsAndAnAltClickZoomsInstead)
{
    click(QPointF(60, 60));
    EXPECT_EQ(selected(), QList<KLArbreCaseView *> { a.get() });
    click(QPointF(270, 70), Qt::ShiftModifier);
    EXPECT_EQ(selected(), (QList<KLArbreCaseView *> { a.get(), b.get() }));

    const double before = zoom();
    // The point is inside c, yet c does not join the selection: with Alt the click multiplies the
    // zoom by 1.2 and leaves the selection as it was.
    click(QPointF(80, 280), Qt::AltModifier);
    EXPECT_NEAR(zoom(), before * 1.2, 1e-6);
    EXPECT_EQ(selected(), (QList<KLArbreCaseView *> { a.get(), b.get() }));

    click(QPointF(500, 500));
    EXPECT_TRUE(selected().isEmpty());
}

TEST_F(KLArbreOverlayItemTest, DraggingAnUnselectedBoxSelectsItAndOneUndoPutsEverythingBack)
{
    click(QPointF(60, 60));
    // Ctrl keeps a in the selection as b is taken.
    press(QPointF(260, 60), Qt::ControlModifier);
    // The two moves add up to the distance from the press: 290 - 260 = 30 across and 80 - 60 = 20
    // down. So a goes from (50, 50) to (80, 70) and b from (250, 50) to (280, 70), while c, not
    // selected, stays.
    drag(QPointF(270, 65), Qt::ControlModifier);
    drag(QPointF(290, 80), Qt::ControlModifier);
    release(QPointF(290, 80), Qt::ControlModifier);
    EXPECT_EQ(selected(), (QList<KLArbreCaseView *> { a.get(), b.get() }));
    EXPECT_EQ(a->frame().topLeft(), QPointF(80, 70));
    EXPECT_EQ(b->frame().topLeft(), QPointF(280, 70));
    EXPECT_EQ(c->frame().topLeft(), QPointF(50, 250));

    tree->undoer()->undo();
    EXPECT_EQ(a->frame().topLeft(), QPointF(50, 50));
    EXPECT_EQ(b->frame().topLeft(), QPointF(250, 50));
    // Both moves of both boxes made a single step, and selecting recorded none, so nothing is left
    // to undo.
    EXPECT_FALSE(tree->undoer()->canUndo());
}

TEST_F(KLArbreOverlayItemTest, ShiftDragsAlongTheGenerationRow)
{
    press(QPointF(60, 60));
    // The mouse goes 30 right and 40 down, but the rows of a vertical tree are horizontal, so the
    // 40 is dropped. Shift comes with the move, not with the press, where it would add to the
    // selection.
    drag(QPointF(90, 100), Qt::ShiftModifier);
    release(QPointF(90, 100), Qt::ShiftModifier);
    EXPECT_EQ(a->frame().topLeft(), QPointF(80, 50));

    // With orientation 1 the rows run down the canvas: of the move of (30, 30), c keeps the
    // vertical part and goes from y 250 to 280.
    tree->infos().setOrientation(1);
    press(QPointF(90, 260));
    drag(QPointF(120, 290), Qt::ShiftModifier);
    release(QPointF(120, 290), Qt::ShiftModifier);
    EXPECT_EQ(c->frame().topLeft(), QPointF(50, 280));
}

TEST_F(KLArbreOverlayItemTest, AltAtTheReleaseDecidesWhatTheBandDoes)
{
    // Drawn without Alt, released with it: a zoom to the band.
    const double before = zoom();
    press(QPointF(30, 30));
    drag(QPointF(200, 150));
    EXPECT_TRUE(overlay->rubberBandShown());
    release(QPointF(200, 150), Qt::AltModifier);
    EXPECT_FALSE(overlay->rubberBandShown());
    EXPECT_NE(zoom(), before);
    EXPECT_TRUE(selected().isEmpty());

    // Drawn with Alt, released without: it selects what it touches.
    tree->centrageZoom()->scale_ZoomToActualSize();
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    const double actual = zoom();
    // The band from (20, 20) to (120, 270) cuts through a and c without holding either whole, and
    // touching is enough. b starts at x 250, out of its reach.
    press(QPointF(20, 20));
    drag(QPointF(120, 270), Qt::AltModifier);
    release(QPointF(120, 270));
    EXPECT_EQ(zoom(), actual);
    EXPECT_EQ(selected(), (QList<KLArbreCaseView *> { a.get(), c.get() }));
}

TEST_F(KLArbreOverlayItemTest, EscapeCancelsTheBandAndTheReleaseIsAClickOnTheBackground)
{
    click(QPointF(60, 60));
    const double before = zoom();
    press(QPointF(500, 500));
    // Had the band lived until the release, it would have held a, which lies between (40, 40) and
    // (500, 500). Once it is cancelled, the release falls beside a and clears the selection.
    drag(QPointF(40, 40));
    key(Qt::Key_Escape);
    key(Qt::Key_Escape, Qt::NoModifier, QEvent::KeyRelease);
    EXPECT_FALSE(overlay->rubberBandShown());
    release(QPointF(40, 40));
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(zoom(), before);
}

TEST_F(KLArbreOverlayItemTest, ArrowsMoveByFiveOrTwentyWithShiftEachAnUndoStep)
{
    click(QPointF(60, 60));
    EXPECT_TRUE(key(Qt::Key_Right));
    EXPECT_EQ(a->frame().topLeft(), QPointF(55, 50));
    keyboard = Qt::ShiftModifier;
    EXPECT_TRUE(key(Qt::Key_Up, Qt::ShiftModifier));
    EXPECT_EQ(a->frame().topLeft(), QPointF(55, 30));
    tree->undoer()->undo();
    EXPECT_EQ(a->frame().topLeft(), QPointF(55, 50));
    tree->undoer()->undo();
    EXPECT_EQ(a->frame().topLeft(), QPointF(50, 50));
}

TEST_F(KLArbreOverlayItemTest, TheWheelScrollsAndZoomsWithAlt)
{
    const QPoint p = onViewport(QPointF(100, 100));
    const double before = zoom();
    // An angle of 120 is one notch of an ordinary wheel, and a negative one turns it toward the
    // user, which scrolls down.
    QWheelEvent down(p, view.viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &down);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(zoom(), before);

    QWheelEvent zoomIn(p, view.viewport()->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::AltModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &zoomIn);
    EXPECT_GT(zoom(), before);
}

TEST_F(KLArbreOverlayItemTest, MetaClickOpensTheMenuOfItsBoxAndMarksItUntilItCloses)
{
    QList<KLArbreCaseView *> asked;
    // The provider receives the box under the click. It keeps a reference to the local list, so no
    // menu may open once the test body has ended.
    overlay->setMenuProvider([&asked](KLArbreCaseView *caseView) {
        asked << caseView;
        KLMenuItemDescription item;
        item.title = QStringLiteral("Select all");
        item.action = QStringLiteral("selectAllCases");
        return KLMenuDescription { item };
    });
    // The menu is still open when click returns, so its state can be read and its item triggered
    // here. Opening it selects nothing, not even b.
    click(QPointF(270, 70), Qt::MetaModifier);
    ASSERT_EQ(asked, QList<KLArbreCaseView *> { b.get() });
    EXPECT_TRUE(b->isContextualMenuVisible());
    EXPECT_TRUE(overlay->isContextualMenuVisible());
    ASSERT_TRUE(overlay->menuContextuel());
    EXPECT_TRUE(overlay->menuContextuel()->isVisible());
    EXPECT_TRUE(selected().isEmpty());

    // Its item calls the selection.
    overlay->menuContextuel()->actions().first()->trigger();
    EXPECT_EQ(selected().size(), 3);
    overlay->menuContextuel()->hide();
    EXPECT_FALSE(b->isContextualMenuVisible());
    EXPECT_FALSE(overlay->isContextualMenuVisible());

    // With Alt, a right click zooms out.
    const double before = zoom();
    click(QPointF(300, 300), Qt::MetaModifier | Qt::AltModifier);
    EXPECT_NEAR(zoom(), before / 1.2, 1e-6);
    EXPECT_EQ(asked.size(), 1);
}

// Without a provider the menu is the tree's own, and its box items act on
// the box the menu opened on.
TEST_F(KLArbreOverlayItemTest, TheTreesOwnMenuSelectsTheGenerationOfItsBox)
{
    auto row = std::make_shared<KLArbreGeneration>();
    // c is placed lower than a and b but belongs to the same generation here, so getting three
    // boxes shows that membership of the generation decides, not the position.
    for (const auto &box : { a, b, c })
        row->addCase(box);
    tree->setArrayGenerations({ row });
    click(QPointF(70, 70), Qt::MetaModifier);
    QMenu *menu = overlay->menuContextuel();
    ASSERT_TRUE(menu);
    QAction *generation = nullptr;
    for (QAction *action : menu->actions()) {
        // Items under a header are indented.
        if (action->text().trimmed()
            == KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_MENU_SELECT_GENERATION")))
            generation = action;
    }
    ASSERT_TRUE(generation);
    generation->trigger();
    menu->hide();
    EXPECT_EQ(selected().size(), 3);
    EXPECT_FALSE(a->isContextualMenuVisible());
}

TEST_F(KLArbreOverlayItemTest, TheDesignerKeysOpenNothingOutsideTheDesignerMode)
{
    QList<KLArbreOverlayItem::Designer> opened;
    bool gate = false;
    overlay->setDesignerGate([&gate] { return gate; });
    overlay->setDesignerOpener([&opened](KLArbreOverlayItem::Designer kind) { opened << kind; });
    const auto commandShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The key goes no further even so.
    EXPECT_TRUE(key(Qt::Key_T, commandShift));
    EXPECT_TRUE(opened.isEmpty());

    gate = true;
    // Four keys but three openings: Ctrl+Shift with T or G, and Ctrl+Shift+Alt with E. Ctrl+T
    // without Shift opens nothing.
    key(Qt::Key_T, commandShift);
    key(Qt::Key_G, commandShift);
    key(Qt::Key_E, commandShift | Qt::AltModifier);
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(opened,
        (QList<KLArbreOverlayItem::Designer> { KLArbreOverlayItem::Designer::Classique,
            KLArbreOverlayItem::Designer::Graphique, KLArbreOverlayItem::Designer::Eventail }));

    // Without an opener the under-development alert shows.
    overlay->setDesignerOpener({});
    key(Qt::Key_G, commandShift);
    EXPECT_EQ(alerts.requests.size(), 1);
}

TEST_F(KLArbreOverlayItemTest, TheSpaceBarScrollsByHandAndTheMouseTakesTheFocus)
{
    view.clearFocus();
    mouse(QEvent::MouseMove, QPointF(100, 100), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(overlay->mouseOverView());

    view.horizontalScrollBar()->setValue(100);
    view.verticalScrollBar()->setValue(100);
    EXPECT_TRUE(key(Qt::Key_Space));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::OpenHandCursor);
    // (200, 200) is on no box. The move to (170, 180) goes 30 left and 20 up, so the bars go from
    // 100 to 130 and to 120.
    press(QPointF(200, 200));
    // The tree follows the mouse: dragging left and up scrolls right and down.
    mouse(QEvent::MouseMove, QPointF(170, 180), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 130);
    EXPECT_EQ(view.verticalScrollBar()->value(), 120);
    release(QPointF(170, 180));
    key(Qt::Key_Space, Qt::NoModifier, QEvent::KeyRelease);
    EXPECT_FALSE(overlay->spaceBarPressed());
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(a->frame().topLeft(), QPointF(50, 50));
}

TEST_F(KLArbreOverlayItemTest, ThePageGridHasItsInnerLinesAndItsNumbersRowByRow)
{
    view.setCanvasSize(QSizeF(300, 200));
    tree->impression()->setNbPagesImpression(QSize(3, 2));
    tree->infos().setAfficherPages(true);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read. paint is called directly,
        // without the view's transform, so a pixel of the image is a point of the overlay.
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        overlay->paint(&painter, &option, nullptr);
    }
    auto orange = [&image](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixelColor(x + dx, y + dy) == QColor(250, 144, 22))
                    return true;
        return false;
    };
    // The frame is the canvas at (15, 15), 300 by 200: columns 100 wide,
    // rows 100 high.
    EXPECT_TRUE(orange(115, 180));
    EXPECT_TRUE(orange(215, 180));
    EXPECT_TRUE(orange(260, 115));
    // No line crosses the inside of a page: x 165 is halfway between the lines at 115 and 215, and
    // y 165 is halfway down the second row.
    EXPECT_FALSE(orange(165, 180));
    EXPECT_FALSE(orange(260, 165));
    EXPECT_TRUE(orange(15, 60));
    EXPECT_TRUE(orange(315, 60));
    EXPECT_FALSE(orange(365, 60));

    // A number in the top-left corner of each page.
    auto greenIn = [&image](const QRect &area) {
        // Green must exceed red and blue by more than 40, which still admits the paler edges of
        // smoothed text. White has equal channels and the orange of the lines has more red than
        // green, so neither counts.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.green() > p.red() + 40 && p.green() > p.blue() + 40)
                    return true;
            }
        return false;
    };
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            // For i = 1 and j = 1, the number is looked for in the 40 by 45 pixels from (125,
            // 118), and the 30 by 30 pixels from (175, 170) must hold none.
            EXPECT_TRUE(greenIn(QRect(15 + 100 * i + 10, 15 + 100 * j + 3, 40, 45))) << i << j;
            EXPECT_FALSE(greenIn(QRect(15 + 100 * i + 60, 15 + 100 * j + 55, 30, 30))) << i << j;
        }

    // Nothing is drawn before the tree is loaded.
    tree->setIsLoaded(false);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        overlay->paint(&painter, &option, nullptr);
    }
    EXPECT_FALSE(orange(115, 180));
}

TEST_F(KLArbreOverlayItemTest, ABandLeavingTheViewScrollsItAndStaysInsideTheOverlay)
{
    press(QPointF(100, 200));
    // Below the viewport's bottom edge (300 pixels at zoom 1).
    drag(QPointF(100, 320));
    ASSERT_TRUE(overlay->isAutoscrolling());
    // The step is called by hand, with no wait for a timer. The mouse is below the viewport but
    // between its sides, so the horizontal bar stays at 0.
    overlay->autoscrollStep();
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    // The band is kept inside the overlay, however far the mouse goes.
    drag(QPointF(-400, 320));
    EXPECT_GE(overlay->rectDragZoom().left(), 0);
    release(QPointF(-400, 320));
    EXPECT_FALSE(overlay->isAutoscrolling());
}

TEST_F(KLArbreOverlayItemTest, TheZoomCursorHasItsHotSpotAtFiveFive)
{
    EXPECT_EQ(overlay->zoomCursor().hotSpot(), QPoint(5, 5));
    // Qt gives a key event the modifiers as they stand after it: Alt on its press, none on its
    // release. The keyboard member stays at no modifier, so the cursor follows the events
    // themselves.
    key(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(view.viewport()->cursor().hotSpot(), QPoint(5, 5));
    key(Qt::Key_Alt, Qt::NoModifier, QEvent::KeyRelease);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
