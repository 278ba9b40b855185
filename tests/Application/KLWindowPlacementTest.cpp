#include "Application/KLWindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

// The visible area of a screen 1440 wide with a 25-point panel at the top.
const QRect kVisible(0, 25, 1440, 875); // bottom 900, right 1440

struct Case {
    const char *what;
    QRect current;
    QRect requested;
    std::optional<QRect> expected;
};

TEST(KLWindowPlacement, WindowsAreKeptInsideTheVisibleArea)
{
    const Case cases[] = {
        { "fits: nothing changes", { 100, 100, 400, 300 }, { 100, 100, 400, 300 }, std::nullopt },
        { "the top edge is not tested", { 100, -200, 400, 300 }, { 100, -200, 400, 300 }, std::nullopt },
        // Height: shrunk to the visible height less the margin, then its
        // bottom is 10 above the area's bottom.
        { "taller than the area", { 100, 50, 400, 900 }, { 100, 50, 400, 900 }, QRect(100, 25, 400, 865) },
        // Growing down by 200: once grown it is exactly the visible height less 10.
        { "grows down past the area", { 100, 100, 400, 700 }, { 100, 100, 400, 900 },
            QRect(100, 25, 400, 665) },
        // The bottom is moved up to 10 above the area's bottom ...
        { "bottom below the area", { 100, 700, 400, 300 }, { 100, 700, 400, 300 },
            QRect(100, 590, 400, 300) },
        // ... plus the growth: the grown frame ends 10 above the bottom.
        { "bottom below once grown", { 100, 600, 400, 300 }, { 100, 600, 400, 400 },
            QRect(100, 490, 400, 300) },
        { "right edge past the area", { 1200, 100, 400, 300 }, { 1200, 100, 400, 300 },
            QRect(1030, 100, 400, 300) },
        // The right edge is tested with the margin it is moved by.
        { "right edge inside the margin", { 1035, 100, 400, 300 }, { 1035, 100, 400, 300 },
            QRect(1030, 100, 400, 300) },
        { "right edge exactly at the margin", { 1030, 100, 400, 300 }, { 1030, 100, 400, 300 },
            std::nullopt },
        { "grows right past the area", { 1000, 100, 300, 300 }, { 1000, 100, 500, 300 },
            QRect(930, 100, 300, 300) },
        // Wider than the area: the left edge wins, 10 inside.
        { "wider than the area", { 100, 100, 1600, 300 }, { 100, 100, 1600, 300 },
            QRect(10, 100, 1430, 300) },
        { "wider than the area, from its left", { 0, 100, 1600, 300 }, { 0, 100, 1600, 300 },
            QRect(10, 100, 1430, 300) },
        { "left edge outside the area", { -50, 100, 400, 300 }, { -50, 100, 400, 300 },
            QRect(10, 100, 400, 300) },
        { "left edge inside the margin", { 5, 100, 400, 300 }, { 5, 100, 400, 300 },
            QRect(10, 100, 400, 300) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KLWindowPlacement::rectInScreen(c.requested, c.current, kVisible), c.expected);
    }
}

TEST(KLWindowPlacement, AreasAwayFromTheOriginUseTheirOwnEdges)
{
    // A second screen to the right of the first.
    const QRect visible(1440, 0, 1920, 1080);
    EXPECT_EQ(KLWindowPlacement::rectInScreen({ 1400, 100, 400, 300 }, { 1400, 100, 400, 300 }, visible),
        QRect(1450, 100, 400, 300));
    EXPECT_EQ(KLWindowPlacement::rectInScreen({ 3000, 900, 400, 300 }, { 3000, 900, 400, 300 }, visible),
        QRect(2950, 770, 400, 300));
    EXPECT_EQ(KLWindowPlacement::rectInScreen({ 2000, 100, 400, 300 }, { 2000, 100, 400, 300 }, visible),
        std::nullopt);
}

struct OpeningCase {
    const char *what;
    QRect frame;
    QSize minimum;
    QRect expected;
};

// kVisible: from (0, 25) to (1440, 900).
TEST(KLWindowPlacement, WindowsOpenInsideTheAreaAtLeastAtTheirMinimum)
{
    const OpeningCase cases[] = {
        { "inside and large enough: kept", { 100, 100, 1000, 700 }, { 800, 500 }, { 100, 100, 1000, 700 } },
        { "title bar above the area: moved down", { 100, -30, 1000, 700 }, {}, { 100, 25, 1000, 700 } },
        { "above and left of the area", { -400, -300, 800, 600 }, {}, { 0, 25, 800, 600 } },
        { "below and right of the area", { 1200, 800, 800, 600 }, {}, { 640, 300, 800, 600 } },
        { "too small: grown to the minimum, in place", { 100, 100, 969, 480 }, { 1191, 511 },
            { 100, 100, 1191, 511 } },
        { "grown past the right edge: moved left", { 400, 100, 969, 480 }, { 1191, 511 },
            { 249, 100, 1191, 511 } },
        { "taller than the area: as tall as the area, from its top", { 100, 0, 600, 1200 }, {},
            { 100, 25, 600, 875 } },
        { "a minimum larger than the area gives the whole area", { 100, 100, 400, 300 }, { 2000, 1000 },
            { 0, 25, 1440, 875 } },
    };
    for (const OpeningCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect frame = KLWindowPlacement::frameInArea(c.frame, c.minimum, kVisible);
        EXPECT_EQ(frame, c.expected);
        EXPECT_TRUE(kVisible.contains(frame));
    }
    // On a second screen, its own edges.
    EXPECT_EQ(KLWindowPlacement::frameInArea({ 1400, -50, 400, 300 }, {}, { 1440, 0, 1920, 1080 }),
        QRect(1440, 0, 400, 300));
}

} // namespace
