/*
 * Lays out the real palette column in a shown window and compares its geometry with heights worked
 * out by hand. The fixture holds stub palettes and owners and passes them to the column through
 * show(); the column writes heights, marks and frames back into the stubs, where the tests read
 * them. The end of a live resize and the animated moves come later than the call that starts them,
 * so those checks wait with klWaitFor. The sums rest on a column of 220 x 300, splitters of 9 and
 * folded title bands of 19.
 */
#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettes.h"

#include "Outils/Controls/ComposantPalettes/ListePalettes/Fenetres/KLListePalettesPalette.h"
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace
{

// A palette as the column sees it: a frame with its heights and flags.
class StubPalette : public KLListePalettesPalette
{
public:
    StubPalette(double expandedHeight, double minHeight, bool resizable = true, bool expanded = true)
        : m_view(std::make_unique<QFrame>())
        , m_expandedHeight(expandedHeight)
        , m_minHeight(minHeight)
        , m_resizable(resizable)
        , m_expanded(expanded)
    {
        m_view->setFrameShape(QFrame::Box);
    }

    QWidget *paletteView() const override { return m_view.get(); }
    bool expanded() const override { return m_expanded; }
    bool resizable() const override { return m_resizable; }
    double expandedHeight() const override { return m_expandedHeight; }
    // The column writes the height it settled on back through here, so a stub built with 100 can
    // report 136 afterwards. A stub used in a second show() starts from that new height.
    void setExpandedHeight(double height) override { m_expandedHeight = height; }
    double collapsedHeight() const override { return 19; }
    double minHeight() const override { return m_minHeight; }
    bool didExpandCollapse() const override { return m_mark; }
    void setDidExpandCollapse(bool mark) override { m_mark = mark; }
    // Takes the final geometry at once, even when animate is true, and only records the flag. A
    // palette's frame can therefore be checked without waiting, unlike a splitter's.
    void changeFrame(const QRect &frame, bool animate) override
    {
        m_view->setGeometry(frame);
        lastAnimate = animate;
    }

    QRect frame() const { return m_view->geometry(); }

    bool lastAnimate = false;

private:
    // Declared first, destroyed last: the column gives the view back first.
    std::unique_ptr<QFrame> m_view;
    double m_expandedHeight;
    double m_minHeight;
    bool m_resizable;
    bool m_expanded;
    // While this is set, the next layout keeps the palette's height if another one can take the
    // rest; the column clears it in that same layout.
    bool m_mark = false;
};

class StubOwner : public KLListePalettesOwner
{
public:
    bool modeSolo() const override { return solo; }
    // A count, unlike a flag, shows whether a single resize was announced more than once.
    void didBeginLiveResize() override { ++liveResizes; }

    bool solo = false;
    int liveResizes = 0;
};

class StubSplitterOwner : public KLHorizontalSplitterOwner
{
};

// A column 220 x 300 in a small window, laid out at once.
class KLListePalettesTest : public ::testing::Test
{
protected:
    // The owner is set before the first geometry, yet the live resize test later expects a count
    // of exactly 1, so this initial sizing must not be reported as a live resize.
    void SetUp() override
    {
        column = new KLListePalettes(&window);
        column->setAnimationDuration(0);
        // Even at zero the resize does not end inside resize() itself: the tests rely on
        // isWindowResizing() still being true right after that call.
        column->setResizeDebounce(0);
        column->setOwner(&owner);
        column->setGeometry(0, 0, 220, 300);
        window.resize(240, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Can be called again within a test, and the new list then replaces the old one. The layout is
    // not animated, so frames can be compared as soon as this returns.
    void show(const QList<StubPalette *> &palettes)
    {
        QList<KLListePalettesPalette *> list(palettes.begin(), palettes.end());
        column->setPalettes(list, &splitterOwner);
        column->positionnePalettes(false);
    }

    // Lists the geometry from top to bottom; an entry without a splitter must hold a palette.
    QList<QRect> frames() const
    {
        QList<QRect> result;
        for (const KLListePalettes::Entry &entry : column->entries())
            result.append(
                entry.splitter ? entry.splitter->geometry() : entry.palette->paletteView()->geometry());
        return result;
    }

    int visibleHeight() const { return column->viewport()->height(); }

    // Declared before the column so that the palettes outlive it.
    StubPalette a { 100, 50 };
    StubPalette folded { 200, 50, true, false };
    StubPalette c { 100, 50 };
    // The owners stand before the window, whose destruction deletes its child column, so they too
    // outlive it.
    StubOwner owner;
    StubSplitterOwner splitterOwner;
    QWidget window;
    KLListePalettes *column = nullptr;
};

TEST_F(KLListePalettesTest, EmptyColumnIsAllDropZone)
{
    show({});
    EXPECT_EQ(visibleHeight(), 300);
    EXPECT_EQ(column->stackWidget()->height(), 300);
    EXPECT_EQ(column->downBox()->geometry(), QRect(0, 0, 220, 300));
}

TEST_F(KLListePalettesTest, StacksPalettesSplittersAndDropZoneAsTheHeightPassSays)
{
    show({ &a, &folded, &c });
    const QList<KLListePalettes::Entry> entries = column->entries();
    ASSERT_EQ(entries.size(), 4);
    // One splitter, right below the first palette, reporting to the owner
    // it was given; the folded palette between the two resizable ones has none.
    ASSERT_NE(entries.at(1).splitter, nullptr);
    EXPECT_EQ(entries.at(1).splitter->owner(), &splitterOwner);
    EXPECT_EQ(entries.at(2).palette, &folded);

    // 300 less the splitter and the folded title band, shared half and half.
    EXPECT_EQ(frames(),
        (QList<QRect> {
            QRect(0, 0, 220, 136), QRect(0, 136, 220, 9), QRect(0, 145, 220, 19), QRect(0, 164, 220, 136) }));
    EXPECT_EQ(a.expandedHeight(), 136);
    EXPECT_EQ(c.expandedHeight(), 136);
    // 136 + 9 + 19 + 136 = 300: nothing is left over, so the drop zone sits at the bottom with no
    // height.
    EXPECT_EQ(column->downBox()->geometry(), QRect(0, 300, 220, 0));
    EXPECT_FALSE(a.lastAnimate);
}

TEST_F(KLListePalettesTest, PalettesThatNeedMoreThanTheVisibleHeightScroll)
{
    StubPalette tall { 200, 180 };
    StubPalette other { 200, 150 };
    show({ &tall, &other });
    // The minimums alone need 180 + 9 + 150 = 339, more than the visible 300, so both palettes
    // fall to their minimum.
    EXPECT_EQ(column->stackWidget()->height(), 339);
    EXPECT_EQ(tall.expandedHeight(), 180);
    EXPECT_EQ(other.expandedHeight(), 150);
    // QRect::bottom() is y + height - 1, hence the added 1.
    EXPECT_EQ(other.frame().bottom() + 1, 339);
    EXPECT_GT(column->verticalScrollBar()->maximum(), 0);
    // The palettes follow the viewport, narrower by the scroller once it shows.
    EXPECT_TRUE(klWaitFor([&] { return column->verticalScrollBar()->isVisible(); }));
    EXPECT_LT(column->viewport()->width(), 220);
    EXPECT_EQ(tall.frame().width(), column->viewport()->width());
    EXPECT_EQ(column->downBox()->width(), column->viewport()->width());
}

TEST_F(KLListePalettesTest, KeptPaletteAndSoloMode)
{
    a.setDidExpandCollapse(true);
    show({ &a, &c });
    EXPECT_EQ(a.frame().height(), 100);
    EXPECT_FALSE(a.didExpandCollapse());
    EXPECT_EQ(c.frame().height(), 300 - 9 - 100);

    owner.solo = true;
    // The first layout raised this height to 191; it is put back so that the 281 below comes from
    // the solo layout.
    c.setExpandedHeight(100);
    show({ &folded, &c });
    EXPECT_EQ(column->entries().size(), 2);
    EXPECT_EQ(c.frame(), QRect(0, 19, 220, 281));
}

TEST_F(KLListePalettesTest, PalettesThatLeaveGoBackAndSplittersAreMadeAnew)
{
    show({ &a, &c });
    // A QPointer becomes null when its object is destroyed, so it can still be tested after the
    // column has dropped the splitter.
    QPointer<KLHorizontalSplitter> splitter = column->entries().at(1).splitter;
    ASSERT_TRUE(splitter);
    show({ &a, &folded });
    EXPECT_TRUE(splitter.isNull());
    // The view must have no parent left, or Qt would delete it with its parent although the stub
    // owns it.
    EXPECT_EQ(c.paletteView()->parentWidget(), nullptr);
    EXPECT_EQ(column->entries().size(), 2);
    EXPECT_EQ(a.frame().height(), 300 - 19);
}

TEST_F(KLListePalettesTest, LiveResizeKeepsHeightsThenFitsThePalettesAgain)
{
    show({ &a, &folded, &c });
    column->resize(220, 400);
    // While the resizing goes on the palettes keep their heights and only
    // the drop zone follows.
    ASSERT_TRUE(column->isWindowResizing());
    EXPECT_EQ(owner.liveResizes, 1);
    EXPECT_EQ(column->heightWhenResizeBegins(), 300);
    EXPECT_EQ(c.frame(), QRect(0, 164, 220, 136));
    EXPECT_EQ(column->downBox()->geometry(), QRect(0, 300, 220, 100));
    // Even a layout asked for explicitly must leave the heights alone during the resize, or c
    // would jump to its final place early.
    column->positionnePalettes(true);
    EXPECT_EQ(c.frame(), QRect(0, 164, 220, 136));

    ASSERT_TRUE(klWaitFor([this] { return !column->isWindowResizing(); }));
    EXPECT_EQ(owner.liveResizes, 1);
    EXPECT_EQ(column->heightWhenResizeBegins(), 0);
    // 400 - 9 - 19 = 372, so each gets 186, and c starts at 186 + 9 + 19 = 214.
    EXPECT_EQ(a.frame().height(), 186);
    EXPECT_EQ(c.frame(), QRect(0, 214, 220, 186));
    EXPECT_EQ(column->downBox()->geometry(), QRect(0, 400, 220, 0));
}

TEST_F(KLListePalettesTest, LiveResizeKeepsTheScrollPositionUnlessAtTheTop)
{
    StubPalette tall { 300, 300 };
    StubPalette other { 300, 300 };
    show({ &tall, &other });
    QScrollBar *bar = column->verticalScrollBar();
    // The content is 300 + 9 + 300 = 609 high, so 120 is within the bar's range at both visible
    // heights, 300 and 320.
    bar->setValue(120);
    column->resize(220, 320);
    ASSERT_TRUE(column->isWindowResizing());
    EXPECT_EQ(bar->value(), 120);
    bar->setValue(60); // the view tries to move: the position holds
    EXPECT_EQ(bar->value(), 120);
    bar->setValue(0); // taken back to the top: it is let go
    EXPECT_EQ(bar->value(), 0);
    ASSERT_TRUE(klWaitFor([this] { return !column->isWindowResizing(); }));
    bar->setValue(90);
    EXPECT_EQ(bar->value(), 90);
}

TEST_F(KLListePalettesTest, AnimatedLayoutsMoveSplittersAndDropZoneToTheirPlace)
{
    show({ &a, &c });
    column->setAnimationDuration(40);
    a.setExpandedHeight(60);
    c.setExpandedHeight(180);
    column->positionnePalettes(true);
    EXPECT_TRUE(a.lastAnimate);
    KLHorizontalSplitter *splitter = column->entries().at(1).splitter;
    // The 291 points beside the splitter are shared 60 to 180: 72.75 and 218.25, rounded to 73 and
    // 218. The splitter thus ends at y 73, but only once the animation has run.
    ASSERT_TRUE(klWaitFor([&] { return splitter->geometry() == QRect(0, 73, 220, 9); }));
    EXPECT_EQ(column->downBox()->geometry(), QRect(0, 300, 220, 0));

    // A layout asked not to animate places everything at once.
    column->positionnePalettes(false);
    EXPECT_FALSE(a.lastAnimate);
}

} // namespace
