// The pure rules of the family-core lists: the gap nearest to the pointer
// while a row is dragged (plain and half-scrolled lists, the end of the
// list, lists too short to reorder) and the identifiers stored for a move,
// and the lines from the selected spouse to that spouse's children.
#include "MainDocument/Noyau/KLNoyauListeRules.h"
#include "MainDocument/Noyau/KLLiensConjointEnfantsPath.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace
{

constexpr double H = 40;

struct GapCase {
    const char *what;
    qint64 n;
    double pointerY;
    double scrolledY;
    qint64 index;
    double markY;
};

TEST(KLNoyauListeRulesTest, TheGapIsTheRowBoundaryNearestToThePointer)
{
    const GapCase cases[] = {
        { "top half of the first row", 5, 10, 0, 0, 0 },
        { "lower half of the first row", 5, 30, 0, 1, H },
        { "just above the middle of the third row", 5, 2 * H + 19, 0, 2, 2 * H },
        { "just below the middle of the third row", 5, 2 * H + 21, 0, 3, 3 * H },
        { "below the last row", 5, 7 * H, 0, 5, 5 * H },
        // Scrolled by half a row: the first visible row is row 1, half hidden.
        { "half-scrolled, top of the view", 5, 5, H / 2, 1, H / 2 },
        { "half-scrolled, near the second boundary", 5, H / 2 + H - 5, H / 2, 2, H / 2 + H },
        { "half-scrolled, lower half of row 2", 5, H / 2 + H + 25, H / 2, 3, H / 2 + H * 2 },
        // Scrolled by two whole rows: the gaps count the rows out of sight.
        { "two rows scrolled, lower half of the first visible", 5, 30, 2 * H, 3, H },
        { "two rows scrolled, past the end", 5, 9 * H, 2 * H, 5, 3 * H },
        { "two rows", 2, 25, 0, 1, H },
        { "above the list", 3, -3 * H, 0, 0, 0 },
    };
    for (const GapCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto gap = KLNoyauListeRules::dropGap(c.n, H, c.pointerY, c.scrolledY);
        ASSERT_TRUE(gap.has_value());
        EXPECT_EQ(gap->index, c.index);
        EXPECT_DOUBLE_EQ(gap->markY, c.markY);
    }
}

TEST(KLNoyauListeRulesTest, HalfScrolledMarkFallsOnARowBoundaryOfTheList)
{
    // With the list scrolled by s, a row boundary of the list lies at
    // i * H - s from the top of the visible part: the mark is on one and its
    // row number is the gap.
    const double scrolled = H / 2;
    for (double pointer = 0; pointer < 4 * H; pointer += 3) {
        const auto gap = KLNoyauListeRules::dropGap(8, H, pointer, scrolled);
        ASSERT_TRUE(gap.has_value());
        EXPECT_DOUBLE_EQ(gap->markY, double(gap->index) * H - scrolled) << pointer;
        EXPECT_LE(std::abs(gap->markY - pointer), H / 2 + 1e-9) << pointer;
    }
}

TEST(KLNoyauListeRulesTest, NoGapInListsTooShortToReorder)
{
    EXPECT_FALSE(KLNoyauListeRules::dropGap(0, H, 10, 0).has_value());
    EXPECT_FALSE(KLNoyauListeRules::dropGap(1, H, 10, 0).has_value());
    EXPECT_FALSE(KLNoyauListeRules::dropGap(3, 0, 10, 0).has_value());
}

QString letters(const QList<qint64> &ids)
{
    QString text;
    for (const qint64 id : ids)
        text += QChar('A' + int(id));
    return text;
}

TEST(KLNoyauListeRulesTest, StoredArrayOfAMove)
{
    const QList<qint64> rows { 0, 1, 2, 3, 4 }; // A B C D E
    const struct {
        qint64 moved;
        qint64 gap;
        const char *stored;
    } cases[] = {
        { 0, 3, "BCAD" }, // A before D
        { 4, 1, "AEBCD" }, // E before B
        { 2, 0, "CAB" }, // C at the top
        { 1, 5, "CDEB" }, // B at the end
        { 0, 5, "BCDEA" },
        { 4, 0, "EABCD" },
        { 2, 2, "" }, // its own gaps
        { 2, 3, "" },
        { 5, 1, "" }, // not a row of the list
        { -1, 1, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved << " to " << c.gap);
        EXPECT_EQ(letters(KLNoyauListeRules::ordreApresDeplacement(rows, c.moved, c.gap)), QString(c.stored));
    }
}

struct PathCase {
    const char *what;
    double spouse;
    QList<double> children;
    // The upright's ends.
    double top;
    double bottom;
};

TEST(KLLiensConjointEnfantsPathTest, LinesFromTheSpouseToItsChildren)
{
    const double width = 20;
    const PathCase cases[] = {
        { "one child level with the spouse", 30, { 30 }, 30, 30 },
        { "one child below", 30, { 90 }, 30, 90 },
        { "children above and below", 90, { 30, 150 }, 30, 150 },
        { "spouse below every child", 200, { 30, 90 }, 30, 200 },
        { "spouse above every child", 10, { 90, 150 }, 10, 150 },
        { "spouse scrolled out of sight", -60, { 30 }, -60, 30 },
    };
    for (const PathCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QLineF> lines = KLLiensConjointEnfantsPath::lines(width, c.spouse, c.children);
        ASSERT_EQ(lines.size(), c.children.size() + 2);
        // From the left edge to the middle at the spouse's height.
        EXPECT_EQ(lines.first(), QLineF(0, c.spouse, 10, c.spouse));
        // From the middle to the right edge at each child's height.
        for (qsizetype i = 0; i < c.children.size(); ++i)
            EXPECT_EQ(lines.at(i + 1), QLineF(10, c.children.at(i), 20, c.children.at(i)));
        EXPECT_EQ(lines.last(), QLineF(10, c.top, 10, c.bottom));
    }
    EXPECT_TRUE(KLLiensConjointEnfantsPath::lines(width, 30, {}).isEmpty());
}

TEST(KLLiensConjointEnfantsPathTest, RowMiddleIsMeasuredFromTheVisibleTop)
{
    EXPECT_DOUBLE_EQ(KLLiensConjointEnfantsPath::rowMiddle(80, 40, 0), 100);
    // Scrolling the list by 30 moves the middle up by 30.
    EXPECT_DOUBLE_EQ(KLLiensConjointEnfantsPath::rowMiddle(80, 40, 30), 70);
}

} // namespace
