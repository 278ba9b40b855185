/*
 * Checks the arithmetic behind the columns without any widget: widths to stored fractions and
 * back, the minimum of 198 points, how many columns fit, and which column receives a palette. Most
 * tests run a table of cases through a function and name the failing case in the message. Stored
 * widths are text, fractions joined by "%", and a fraction is a column's share of the block once
 * the dividers are taken off. The text must read the same in any locale, so one test runs under
 * French number formats.
 */
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/KLMultiPalettesLayout.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <clocale>
#include <cmath>
#include <numeric>

namespace
{

namespace Layout = KLMultiPalettesLayout;

// The user's locale writes numbers with a comma for the length of a test,
// through Qt and, where the system has it, through the C library too.
class FrenchNumbers
{
public:
    // setlocale() with a null name only asks for the current locale. Its result may be overwritten
    // by the next call, so it is copied into a std::string before the locale changes.
    FrenchNumbers()
        : m_qt(QLocale())
        , m_c(std::setlocale(LC_NUMERIC, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Stops at the first name the system knows. If it knows none, the C library keeps its
        // locale and only Qt writes numbers the French way.
        for (const char *name : { "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR" }) {
            if (std::setlocale(LC_NUMERIC, name))
                break;
        }
    }
    // Puts both locales back even when an assertion ends the test early, so later tests do not run
    // with decimal commas.
    ~FrenchNumbers()
    {
        QLocale::setDefault(m_qt);
        std::setlocale(LC_NUMERIC, m_c.c_str());
    }

private:
    QLocale m_qt;
    std::string m_c;
};

// A fraction is the column's width over the block's width less its dividers: 200 / (401 - 1) =
// 0.5, and with three columns 133 / (401 - 2) = 0.3333333. A single column is "1.0" even at width
// 0, where a division would have no result.
TEST(KLMultiPalettesLayoutTest, WidthsTextOfTheColumns)
{
    struct Case {
        const char *name;
        QList<double> columns;
        double blockWidth;
        QString text;
    };
    const Case cases[] = {
        { "two halves of a 401-point block with a 1-point divider", { 200, 200 }, 401, "0.5%0.5" },
        { "three thirds", { 133, 133, 133 }, 401, "0.3333333%0.3333333%0.3333333" },
        { "a quarter and three quarters", { 100, 300 }, 401, "0.25%0.75" },
        { "one column", { 250 }, 250, "1.0" },
        { "one column of a block not laid out yet", { 0 }, 0, "1.0" },
    };
    for (const Case &c : cases) {
        const auto widths = Layout::widthsForColumns(c.columns, c.blockWidth, 1);
        // The result is an optional, so the test must stop here before reading an empty one.
        ASSERT_TRUE(widths) << c.name;
        EXPECT_EQ(widths->text, c.text) << c.name;
        EXPECT_EQ(widths->fractions.size(), c.columns.size()) << c.name;
    }
}

TEST(KLMultiPalettesLayoutTest, NoWidthsWithoutColumnsOrUsableWidth)
{
    // No columns means no result, however wide the block is.
    EXPECT_FALSE(Layout::widthsForColumns({}, 400, 1));
    // A block of no width, or one narrower than its dividers, stores nothing.
    EXPECT_FALSE(Layout::widthsForColumns({ 0, 0 }, 0, 1));
    // Two dividers of 1 point use up the 2 points, leaving 0 to share out.
    EXPECT_FALSE(Layout::widthsForColumns({ 0, 0, 0 }, 2, 1));
}

// Reading never fails: there is one fraction for each part between separators, and a part that
// cannot be used becomes 0. This keeps the number of fractions equal to the number of stored
// columns.
TEST(KLMultiPalettesLayoutTest, ReadsTheStoredWidths)
{
    struct Case {
        QString text;
        QList<float> fractions;
    };
    // The accepted range ends at 1: "1e0" is kept, while 7, infinity, a negative number and a NaN
    // all read 0.
    const Case cases[] = {
        { "0.25%0.75", { 0.25f, 0.75f } },
        { "1.0", { 1.0f } },
        { "0.3333333%0.3333333%0.3333333", { 0.3333333f, 0.3333333f, 0.3333333f } },
        { "", { 0 } }, // the empty text is one column
        { "0.5%", { 0.5f, 0 } }, // a trailing separator makes one column more
        { "abc%0.5", { 0, 0.5f } }, // a part without a number reads 0
        { "0.4px%+0.6", { 0.4f, 0.6f } }, // only the leading number counts
        { " 0.5 % 0.5 ", { 0.5f, 0.5f } },
        { "0,5", { 0 } }, // a comma ends the number
        { "nan%inf%-0.5%7", { 0, 0, 0, 0 } }, // no fraction of a width
        { "5e-1%1e0", { 0.5f, 1.0f } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Layout::readWidths(c.text), c.fractions) << c.text.toStdString();
}

TEST(KLMultiPalettesLayoutTest, WidthsTextIsTheSameUnderAFrenchLocale)
{
    // Needs a name: an unnamed object would be destroyed at the end of this statement and the
    // locale restored before the checks.
    const FrenchNumbers french;
    const auto widths = Layout::widthsForColumns({ 100, 300 }, 401, 1);
    ASSERT_TRUE(widths);
    EXPECT_EQ(widths->text, "0.25%0.75");
    // A reader that followed the French locale would stop at the point and get 0 from "0.25".
    EXPECT_EQ(Layout::readWidths(widths->text), (QList<float> { 0.25f, 0.75f }));
    EXPECT_EQ(Layout::readWidths("0.3333333%0.6666667"), (QList<float> { 0.3333333f, 0.6666667f }));
}

// The stored count is held between 1 and 3, so neither an empty nor an overlong stored text can
// make an unusable block.
TEST(KLMultiPalettesLayoutTest, ColumnsMadeFromTheStoredCount)
{
    const std::pair<qsizetype, int> cases[] = { { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 40, 3 } };
    for (const auto &[stored, made] : cases)
        EXPECT_EQ(Layout::columnsToMake(stored), made) << stored;
}

TEST(KLMultiPalettesLayoutTest, StoredFractionsGiveTheColumnWidthsBack)
{
    struct Case {
        const char *name;
        QList<double> columns;
        double blockWidth;
        double divider;
    };
    // In each case the columns and their dividers add up to the block, as in 250 + 198 + 400 + 2 *
    // 5 = 858; otherwise the widths could not come back the same.
    const Case cases[] = {
        { "two halves", { 200, 200 }, 401, 1 },
        { "uneven", { 300, 201 }, 502, 1 },
        { "three columns", { 250, 198, 400 }, 858, 5 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto widths = Layout::widthsForColumns(c.columns, c.blockWidth, c.divider);
        ASSERT_TRUE(widths);
        const auto back
            = Layout::widthsFromFractions(Layout::readWidths(widths->text), c.blockWidth, c.divider);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), c.columns.size());
        // The text keeps about seven digits and is read as float, so the width comes back a tiny
        // fraction of a point off; rounding removes that.
        for (qsizetype i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ(std::lround(back->at(i)), c.columns.at(i)) << i;
    }
}

TEST(KLMultiPalettesLayoutTest, AppliedFractionsKeepTheMinimumWidth)
{
    // The columns after the first are placed from the right at their
    // fraction, never under 198 points; the first takes what is left.
    const auto narrowRight = Layout::widthsFromFractions({ 0.9f, 0.1f }, 401, 1);
    ASSERT_TRUE(narrowRight);
    // 0.1 of 400 is 40, raised to 198; the first column gets 400 - 198 = 202 instead of its stored
    // 360.
    EXPECT_EQ(*narrowRight, (QList<double> { 202, 198 }));

    const auto threeColumns = Layout::widthsFromFractions({ 0.2f, 0.4f, 0.4f }, 1002, 1);
    ASSERT_TRUE(threeColumns);
    // The two dividers leave 1000 points. Compared with a tolerance because 0.4f is not exactly
    // 0.4.
    EXPECT_NEAR(threeColumns->at(0), 200, 0.001);
    EXPECT_NEAR(threeColumns->at(1), 400, 0.001);
    EXPECT_NEAR(threeColumns->at(2), 400, 0.001);

    // One column, or no usable width: nothing to apply.
    EXPECT_FALSE(Layout::widthsFromFractions({ 1.0f }, 400, 1));
    EXPECT_FALSE(Layout::widthsFromFractions({ 0.5f, 0.5f }, 0, 1));
}

// A column under 198 points takes what it lacks from its neighbours, which give only what they
// have above 198. For { 100, 400 } that is 98 points, leaving 302. For { 150, 200 } the second can
// spare just 2, so the first ends at 152.
TEST(KLMultiPalettesLayoutTest, FixUpKeepsColumnsAtTheirMinimumWhileTheBlockAllows)
{
    struct Case {
        const char *name;
        QList<double> before;
        QList<double> after;
    };
    // With three columns the 98 missing points are shared, 49 from each: 300 - 49 = 251. A
    // neighbour already at 198 gives nothing, so the other pays all 98: 400 - 98 = 302.
    const Case cases[] = {
        { "a narrow first column takes from the second", { 100, 400 }, { 198, 302 } },
        { "a narrow second column takes from the first", { 400, 100 }, { 302, 198 } },
        { "too narrow for both: the second keeps its minimum", { 150, 200 }, { 152, 198 } },
        { "wide enough already", { 250, 250 }, { 250, 250 } },
        // Three columns: the points alternate between the neighbours by the
        // parity of the narrow column's width.
        { "a narrow first of three", { 100, 300, 300 }, { 198, 251, 251 } },
        { "a narrow middle of three", { 300, 100, 300 }, { 251, 198, 251 } },
        { "a narrow last of three", { 300, 300, 100 }, { 251, 251, 198 } },
        { "the only wide neighbour pays", { 100, 198, 400 }, { 198, 198, 302 } },
        { "one column is left alone", { 50 }, { 50 } },
        { "four columns are left alone", { 50, 50, 50, 50 }, { 50, 50, 50, 50 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<double> after = Layout::fixUpWidths(c.before);
        EXPECT_EQ(after, c.after);
        // Points only move between columns; a changed total would no longer match the block.
        EXPECT_EQ(std::accumulate(after.begin(), after.end(), 0.0),
            std::accumulate(c.before.begin(), c.before.end(), 0.0));
    }
}

TEST(KLMultiPalettesLayoutTest, WholeWidthsFillTheBlock)
{
    EXPECT_EQ(Layout::wholeWidths({ 202.4, 198.6 }, 401), (QList<int> { 202, 199 }));
    // Rounding each width by itself would give 133 three times, one point short. The last column
    // takes the rest: 400 - 133 - 133 = 134.
    EXPECT_EQ(Layout::wholeWidths({ 133.3, 133.3, 133.4 }, 400), (QList<int> { 133, 133, 134 }));
    EXPECT_EQ(Layout::wholeWidths({ 250 }, 250), (QList<int> { 250 }));
    EXPECT_TRUE(Layout::wholeWidths({}, 250).isEmpty());
}

// The lower bound is 10 + 198 = 208, and the upper one 260 + 300 - 198 = 362, so neither column
// beside the divider can be dragged under the minimum.
TEST(KLMultiPalettesLayoutTest, DividerStaysAMinimumWidthFromBothNeighboursFarEdges)
{
    const Layout::DividerRange range = Layout::dividerRange(10, 260, 300);
    EXPECT_EQ(range.min, 208);
    EXPECT_EQ(range.max, 362);
}

// The columns that fit are the whole number of 198s in the grant, at most three, less those
// already there and never below 0. For 600 points and one column: three fit, so two can be added.
TEST(KLMultiPalettesLayoutTest, ColumnsThatFitTheGrantedWidth)
{
    struct Case {
        double granted;
        qsizetype columns;
        int addable;
    };
    // The grant is a double, so odd values must be handled before it becomes a whole number: a NaN
    // counts as no room, and 1e300, far beyond the range of int, stops at the three-column limit.
    const Case cases[] = {
        { 0, 1, 0 }, // the base manager grants nothing
        { 395, 1, 0 },
        { 396, 1, 1 },
        { 600, 1, 2 },
        { 600, 3, 0 },
        { 5000, 1, 2 }, // never beyond three columns
        { 300, 1, 0 }, // the tree window
        { -50, 1, 0 },
        { std::nan(""), 1, 0 },
        { 1e300, 1, 2 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Layout::addableColumns(c.granted, c.columns), c.addable) << c.granted << ' ' << c.columns;
    // Two times 198: the dividers are not counted in the minimum.
    EXPECT_EQ(Layout::minimumWidth(2), 396);

    // Columns asked for (a stored arrangement, the menu) come only as far as
    // they fit; a block with enough columns adds none.
    EXPECT_EQ(Layout::columnsToAdd(3, 1, 1), 1);
    EXPECT_EQ(Layout::columnsToAdd(3, 1, 2), 2);
    EXPECT_EQ(Layout::columnsToAdd(2, 1, 0), 0);
    EXPECT_EQ(Layout::columnsToAdd(1, 2, 2), 0);
}

TEST(KLMultiPalettesLayoutTest, PalettesGoToTheEmptiestColumn)
{
    // Columns 1 and 2 both hold one palette, and the leftmost of equals wins.
    EXPECT_EQ(Layout::emptiestColumn({ 2, 1, 1 }), 1);
    // With no column at all the answer is -1, which must not be used as an index.
    EXPECT_EQ(Layout::emptiestColumn({}), -1);

    QList<QStringList> columns = { { "a", "b" }, { "c" }, {} };
    // The counts are looked at again after each palette. They start at 2, 1, 0, so x goes to
    // column 2; at 2, 1, 1 the tie sends y to column 1; at 2, 2, 1 z goes to column 2. The columns
    // are changed in place and the result lists the destinations.
    const QList<int> destinations = Layout::distribute(columns, QStringList { "x", "y", "z" });
    EXPECT_EQ(destinations, (QList<int> { 2, 1, 2 }));
    EXPECT_EQ(columns, (QList<QStringList> { { "a", "b" }, { "c", "y" }, { "x", "z" } }));
}

TEST(KLMultiPalettesLayoutTest, RemovedColumnsSendTheirPalettesToTheEmptiest)
{
    struct Case {
        const char *name;
        QList<QStringList> before;
        qsizetype wanted;
        QList<QStringList> after;
    };
    // In the first case "d" leaves first and joins "a", then "b" and "c" follow in their order. In
    // the second, "d" joins "c", which makes both columns hold two, so "e" goes to the left one. A
    // wanted count of 0 is treated as 1.
    const Case cases[] = {
        { "three to one: the rightmost column's palettes first", { { "a" }, { "b", "c" }, { "d" } }, 1,
            { { "a", "d", "b", "c" } } },
        { "one at a time to whichever holds fewest", { { "a", "b" }, { "c" }, { "d", "e" } }, 2,
            { { "a", "b", "e" }, { "c", "d" } } },
        { "never below one column", { { "a" }, { "b" } }, 0, { { "a", "b" } } },
        { "no change", { { "a" }, { "b" } }, 2, { { "a" }, { "b" } } },
    };
    for (const Case &c : cases) {
        // A copy, because removeColumns() changes its argument in place and the case is const.
        QList<QStringList> columns = c.before;
        Layout::removeColumns(columns, c.wanted);
        EXPECT_EQ(columns, c.after) << c.name;
    }
}

} // namespace
