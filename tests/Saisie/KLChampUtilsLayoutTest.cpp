// Which rows of a person's user-defined fields show, where, and where Tab
// leads from each.
#include "Saisie/KLChampUtilsLayout.h"

#include <gtest/gtest.h>

namespace
{

// Numbers count from 0 and labels from 1, so number 5 is "Field 6". Repeats and numbers out of
// range are passed on as given, for the layout to sort out.
QList<KLPrefsChampUtilisateur> inUse(const QList<int> &numbers)
{
    QList<KLPrefsChampUtilisateur> champs;
    for (int n : numbers)
        champs << KLPrefsChampUtilisateur(n, QStringLiteral("Field %1").arg(n + 1), {}, true);
    return champs;
}

TEST(KLChampUtilsLayout, RowsStackWithoutGapsAndTabLoops)
{
    // One height for each field number from 0 to 12, looked up by number and not by place in the
    // list.
    const QList<qreal> heights(13, 26);
    const struct {
        const char *name;
        QList<int> numbers;
        QList<int> shown;
        QMap<int, qreal> offsets;
        QMap<int, int> next;
        qreal height;
    } cases[] = {
        { "none in use", {}, {}, {}, {}, 0 },
        { "one alone leads nowhere", { 5 }, { 5 }, { { 5, 0 } }, {}, 26 },
        { "2 and 7", { 2, 7 }, { 2, 7 }, { { 2, 0 }, { 7, 26 } }, { { 2, 7 }, { 7, 2 } }, 52 },
        { "first, middle and last", { 0, 6, 12 }, { 0, 6, 12 }, { { 0, 0 }, { 6, 26 }, { 12, 52 } },
            { { 0, 6 }, { 6, 12 }, { 12, 0 } }, 78 },
        { "numbers outside 0 to 12 and repeats are left out", { -1, 3, 3, 13, 9 }, { 3, 9 },
            { { 3, 0 }, { 9, 26 } }, { { 3, 9 }, { 9, 3 } }, 52 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A row's offset is the sum of the heights of the rows shown above it: for 0, 6 and 12
        // that is 0, 26 and 52, and the total is 78.
        const KLChampUtilsLayout layout = KLChampUtilsLayout::of(inUse(c.numbers), heights);
        EXPECT_EQ(layout.shown, c.shown);
        EXPECT_EQ(layout.offsets, c.offsets);
        EXPECT_EQ(layout.nextKeyView, c.next);
        EXPECT_EQ(layout.height, c.height);
    }
}

TEST(KLChampUtilsLayout, RowsOfDifferentHeightsStackInOrderOfFieldNumber)
{
    QList<qreal> heights(13, 20);
    // Field 1 comes first although it is second in the list: 4 starts at 40, 10 at 40 + 20 = 60,
    // and the total is 60 + 20 = 80.
    heights[1] = 40;
    // The Tab chain follows the list; the stacking follows the numbers.
    const KLChampUtilsLayout layout = KLChampUtilsLayout::of(inUse({ 4, 1, 10 }), heights);
    const QMap<int, qreal> offsets { { 1, 0 }, { 4, 40 }, { 10, 60 } };
    EXPECT_EQ(layout.offsets, offsets);
    EXPECT_EQ(layout.height, 80);
    const QMap<int, int> next { { 4, 1 }, { 1, 10 }, { 10, 4 } };
    EXPECT_EQ(layout.nextKeyView, next);
}

} // namespace
