#include "MainDocument/MyDocumentSidePanelsRules.h"

#include <gtest/gtest.h>

namespace
{

using Rules = MyDocumentSidePanelsRules;
using Side = KLSidePanel;

constexpr qreal Divider = 5;

// The main split view as its layout leaves it: the sides at their widths
// (hidden ones outside the split view), the middle filling the rest.
MyDocumentSplitViewGeometry mainSplit(
    qreal width, qreal left, qreal right, const MyDocumentSplitViewState &state, qreal divider = Divider)
{
    MyDocumentSplitViewGeometry g;
    g.size = QSizeF(width, 700);
    g.dividerThickness = divider;
    g.subviews = { QRectF(0, 0, left, 700), QRectF(left + divider, 0, 100, 700),
        QRectF(left + 100 + 2 * divider, 0, right, 700) };
    g.subviews = Rules::framesWithSideWidths(state, g, left, right);
    return g;
}

MyDocumentSplitViewState collapsed(bool left, bool right)
{
    MyDocumentSplitViewState s;
    s.leftPanelCollapsed = left;
    s.rightPanelCollapsed = right;
    return s;
}

TEST(MyDocumentSidePanelsRulesTest, HidingASideKeepsItsWidthOutsideAndWidensTheMiddle)
{
    struct Case {
        Side side;
        bool otherHidden;
    };
    const Case cases[]
        = { { Side::Left, false }, { Side::Right, false }, { Side::Left, true }, { Side::Right, true } };
    for (const Case &c : cases) {
        const bool left = c.side == Side::Left;
        const auto before = collapsed(!left && c.otherHidden, left && c.otherHidden);
        const auto g = mainSplit(1400, 396, 198, before);
        const auto toggle = Rules::showHidePanel(c.side, before, g);
        ASSERT_EQ(toggle.frames.size(), 3);
        const QList<QRectF> &f = toggle.frames;
        const int i = left ? 0 : 2;
        const QString label
            = QStringLiteral("%1 other hidden %2").arg(left ? "left" : "right").arg(c.otherHidden);
        EXPECT_FALSE(toggle.narrowed);
        EXPECT_EQ(f[i].width(), g.subviews[i].width()) << qPrintable(label);
        EXPECT_EQ(f[1].width(), g.subviews[1].width() + g.subviews[i].width() + Divider) << qPrintable(label);
        // Wholly outside the split view, one divider beyond the middle.
        if (left) {
            EXPECT_LE(f[0].right(), 0) << qPrintable(label);
            EXPECT_EQ(f[0].right() + Divider, f[1].left());
            EXPECT_EQ(f[2], g.subviews[2]) << "the other side stays where it was";
        } else {
            EXPECT_GE(f[2].left(), 1400) << qPrintable(label);
            EXPECT_EQ(f[2].left(), f[1].right() + Divider);
            EXPECT_EQ(f[0], g.subviews[0]) << "the other side stays where it was";
        }
    }
}

TEST(MyDocumentSidePanelsRulesTest, ShowingASideWithRoomTakesItFromTheMiddleOnly)
{
    // The left side (300) comes back beside a middle that keeps 566 points
    // and one divider: the side returns at its width, the middle gives up
    // the side and one divider, the right side does not move.
    const auto before = collapsed(true, false);
    for (const qreal width : { 300.0 + 566 + 198 + 3 * Divider, 1400.0 }) {
        const auto g = mainSplit(width, 300, 198, before);
        const auto toggle = Rules::showHidePanel(Side::Left, before, g);
        ASSERT_EQ(toggle.frames.size(), 3);
        EXPECT_FALSE(toggle.narrowed) << width;
        EXPECT_EQ(toggle.frames[0], QRectF(0, 0, 300, 700)) << width;
        EXPECT_EQ(toggle.frames[1].width(), g.subviews[1].width() - 300 - Divider);
        EXPECT_EQ(toggle.frames[2], g.subviews[2]);
    }
    // One point short of that: the columns are narrowed first.
    const auto g = mainSplit(300 + 566 + 198 + 3 * Divider - 1, 300, 198, before);
    EXPECT_TRUE(Rules::showHidePanel(Side::Left, before, g).narrowed);
}

TEST(MyDocumentSidePanelsRulesTest, ShowingASideInANarrowWindowNarrowsTheShownColumnsToFit)
{
    // Right side (300) hidden, left 250: showing the right one in a window
    // of 1000 narrows the columns until the three fit.
    const auto before = collapsed(false, true);
    const auto g = mainSplit(1000, 250, 300, before);
    const auto toggle = Rules::showHidePanel(Side::Right, before, g);
    ASSERT_TRUE(toggle.narrowed);
    const QList<QRectF> &f = toggle.frames;
    EXPECT_EQ(f[0].left(), 0);
    EXPECT_EQ(f[2].right(), 1000) << "the three columns span the window";
    EXPECT_LT(f[0].width(), 250);
    EXPECT_LT(f[2].width(), 300);
    EXPECT_GE(f[1].width(), 566);
    EXPECT_GE(f[0].width(), 198);
    EXPECT_GE(f[2].width(), 198);

    // With the other side hidden, it is neither narrowed nor brought back
    // into the window.
    const auto bothHidden = collapsed(true, true);
    const auto narrow = mainSplit(800, 250, 300, bothHidden);
    const auto alone = Rules::showHidePanel(Side::Right, bothHidden, narrow);
    ASSERT_TRUE(alone.narrowed);
    EXPECT_EQ(alone.frames[0].width(), 250);
    EXPECT_LE(alone.frames[0].right(), 0) << "the left side stays outside";
    EXPECT_EQ(alone.frames[1].left(), 0);
    EXPECT_EQ(alone.frames[2].right(), 800);
    // The right side reaches its floor, the middle gives the rest.
    EXPECT_EQ(alone.frames[2].width(), 198);
    EXPECT_EQ(alone.frames[1].width(), 800 - 198 - Divider);
}

TEST(MyDocumentSidePanelsRulesTest, NarrowingTakesOnePointInTurnAndStopsAtTheFloorsOrTheLastStep)
{
    struct Case {
        qreal width, left, middle, right;
        bool leftCounts, rightCounts;
        Rules::Squeeze expected;
    };
    const Case cases[] = {
        // Three points too wide: one from each column, left first.
        { 1050, 250, 600, 203, true, true, { 249, 599, 202, 3 } },
        // Two points: left, then middle.
        { 1050, 250, 600, 202, true, true, { 249, 599, 202, 2 } },
        // A column at its floor gives nothing; the others go on in turn.
        { 1000, 198, 600, 206, true, true, { 198, 598, 204, 6 } },
        // Too narrow for the floors: every column reaches its floor and the
        // narrowing ends after step 1000.
        { 800, 400, 700, 400, true, true, { 198, 566, 198, 1001 } },
        // A side that does not count is not narrowed and takes no room.
        { 800, 400, 600, 250, false, true, { 400, 575, 225, 75 } },
        { 800, 400, 600, 250, true, false, { 234, 566, 250, 496 } },
    };
    for (const Case &c : cases) {
        const auto s
            = Rules::squeezeToShow(c.width, 0, c.left, c.middle, c.right, c.leftCounts, c.rightCounts);
        EXPECT_EQ(s.left, c.expected.left) << c.width << " " << c.left;
        EXPECT_EQ(s.middle, c.expected.middle) << c.width << " " << c.left;
        EXPECT_EQ(s.right, c.expected.right) << c.width << " " << c.left;
        EXPECT_EQ(s.steps, c.expected.steps) << c.width << " " << c.left;
    }
    // Step 0 is always taken, even when the columns already fit.
    EXPECT_EQ(Rules::squeezeToShow(2000, 2, 300, 600, 300).steps, 1);
    EXPECT_EQ(Rules::squeezeToShow(2000, 2, 300, 600, 300).left, 299);
}

TEST(MyDocumentSidePanelsRulesTest, TheWindowIsWidenedForItsPaletteColumnsAndNeverNarrowed)
{
    // Divider thickness 1: the second divider ends one point before the
    // right side's minimum from the end.
    struct Case {
        const char *name;
        std::optional<int> columnsLeft, columnsRight;
        qreal width, left, right;
        std::optional<qreal> newWidth, divider0, divider1;
    };
    const Case cases[] = {
        { "narrow window", 2, 1, 1000, 396, 198, 396 + 566 + 198 + 2, 396, 396 + 566 + 198 + 2 - 198 - 1 },
        { "missing counts are 0", std::nullopt, std::nullopt, 300, 100, 100, 566 + 2, 0, 566 + 2 - 1 },
        { "wide enough, all at their minimums", 1, 1, 1400, 198, 198, std::nullopt, std::nullopt,
            std::nullopt },
        { "a side below its new minimum", 2, 1, 1600, 198, 198, std::nullopt, 396, 1600 - 198 - 1 },
        // The sides give up points in turn until the middle has 566.
        { "middle below 566", 1, 1, 1200, 400, 400, std::nullopt, 316, 1200 - 316 - 1 },
    };
    for (const Case &c : cases) {
        Rules::FitInput in;
        in.columnsLeft = c.columnsLeft;
        in.columnsRight = c.columnsRight;
        in.width = c.width;
        in.dividerThickness = 1;
        in.left = c.left;
        in.right = c.right;
        const auto fit = Rules::checkWindowSizeToFitPalettes(in);
        EXPECT_EQ(fit.width, c.newWidth) << c.name;
        EXPECT_EQ(fit.divider0, c.divider0) << c.name;
        EXPECT_EQ(fit.divider1, c.divider1) << c.name;
        EXPECT_EQ(fit.total, c.newWidth.value_or(c.width)) << c.name;
    }
}

TEST(MyDocumentSidePanelsRulesTest, ABlockGrowsAsFarAsTheMiddleKeeps566Points)
{
    using Place = Rules::BlockPlace;
    const auto shown = collapsed(false, false);
    const auto g = mainSplit(1400, 396, 198, shown);
    const qreal middle = g.subviews[1].width();
    EXPECT_EQ(Rules::maxWidthForMultiPalette(Place::Left, shown, g), float(396 + middle - 566 + 1));
    EXPECT_EQ(Rules::maxWidthForMultiPalette(Place::Right, shown, g), float(198 + middle - 566 + 1));
    EXPECT_EQ(Rules::maxWidthForMultiPalette(Place::None, shown, g), 0.0F);
}

TEST(MyDocumentSidePanelsRulesTest, AddedColumnsWidenTheirSideWhenItIsTooNarrow)
{
    using Place = Rules::BlockPlace;
    const auto shown = collapsed(false, false);
    const auto g = mainSplit(1400, 300, 300, shown);
    // Two columns need 396 and two dividers.
    const auto left = Rules::didAddColonnesInMultiPalette(Place::Left, 396, shown, g);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->divider, 0);
    EXPECT_EQ(left->position, 396 + 2 * Divider);
    const auto right = Rules::didAddColonnesInMultiPalette(Place::Right, 396.5, shown, g);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->divider, 1);
    EXPECT_EQ(right->position, 988) << "1400 - 406.5 - 5, truncated";
    const auto widths = Rules::sideWidthsForDividers(g, std::nullopt, right->position, 1400);
    EXPECT_EQ(widths.first, 300);
    EXPECT_GE(widths.second, 396.5 + 2 * Divider);
    // Wide enough, or in neither side: nothing moves.
    EXPECT_FALSE(Rules::didAddColonnesInMultiPalette(Place::Left, 198, shown, g));
    EXPECT_FALSE(Rules::didAddColonnesInMultiPalette(Place::None, 396, shown, g));
}

TEST(MyDocumentSidePanelsRulesTest, RestoredStatesPaletteSidesAndMenuTitles)
{
    using Restore = Rules::Restore;
    EXPECT_EQ(Rules::restoreSides(true, true), Restore::Nothing);
    EXPECT_EQ(Rules::restoreSides(false, true), Restore::CollapseLeft);
    EXPECT_EQ(Rules::restoreSides(true, false), Restore::CollapseRight);
    EXPECT_EQ(Rules::restoreSides(false, false), Restore::CollapseBoth);

    EXPECT_EQ(Rules::sideToOpenForPalette(0, true, false), Side::Left);
    EXPECT_EQ(Rules::sideToOpenForPalette(1, false, true), Side::Right);
    EXPECT_EQ(Rules::sideToOpenForPalette(0, false, true), std::nullopt) << "its side is shown";
    EXPECT_EQ(Rules::sideToOpenForPalette(1, true, false), std::nullopt) << "its side is shown";
    EXPECT_EQ(Rules::sideToOpenForPalette(2, true, true), std::nullopt);

    EXPECT_EQ(Rules::menuTitleKey(Side::Left, true), QStringLiteral("KLLOC_LEFT_PALETTE_SHOW"));
    EXPECT_EQ(Rules::menuTitleKey(Side::Left, false), QStringLiteral("KLLOC_LEFT_PALETTE_HIDE"));
    EXPECT_EQ(Rules::menuTitleKey(Side::Right, true), QStringLiteral("KLLOC_RIGHT_PALETTE_SHOW"));
    EXPECT_EQ(Rules::menuTitleKey(Side::Right, false), QStringLiteral("KLLOC_RIGHT_PALETTE_HIDE"));
}

class MyDocumentSideToggleGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyDocumentSideToggleGuard::reset();
        MyDocumentSideToggleGuard::setClock([this] { return now; });
    }
    void TearDown() override
    {
        MyDocumentSideToggleGuard::setClock({});
        MyDocumentSideToggleGuard::reset();
    }
    bool toggleAt(double seconds)
    {
        now = seconds;
        return MyDocumentSideToggleGuard::allowToggle();
    }
    double now = 0;
};

TEST_F(MyDocumentSideToggleGuardTest, ASecondToggleWithinHalfASecondOfTheLastCallIsRefused)
{
    EXPECT_TRUE(toggleAt(0.1)) << "the first toggle of the process";
    EXPECT_FALSE(toggleAt(0.4));
    // Refused calls count: a series of quick calls stays refused.
    EXPECT_FALSE(toggleAt(0.8));
    EXPECT_FALSE(toggleAt(1.2));
    EXPECT_TRUE(toggleAt(1.7)) << "exactly 0.5 s after the last call";
    EXPECT_TRUE(toggleAt(5));
}

} // namespace
