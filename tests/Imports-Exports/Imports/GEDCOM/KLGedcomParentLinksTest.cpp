// The parents the unions of a GEDCOM file give their children, loops refused.

#include "Imports-Exports/Imports/GEDCOM/KLGedcomParentLinks.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace
{

using KLGedcomParentLinks::Link;
using KLGedcomParentLinks::resolve;

// "child=father,mother/union" for every child, by child; then the refused lines.
QString described(const KLGedcomParentLinks::Result &result)
{
    // Sorted so that the expected texts do not depend on the order in which the container gives
    // its keys. The refused lines are left in the order of the result, which the cases therefore
    // check too.
    QList<qint64> children = result.parents.keys();
    std::sort(children.begin(), children.end());
    QStringList out;
    for (const qint64 child : std::as_const(children)) {
        const auto parents = result.parents.value(child);
        out << QStringLiteral("%1=%2,%3/%4")
                   .arg(child)
                   .arg(parents.first)
                   .arg(parents.second)
                   .arg(result.unions.value(child));
    }
    QStringList loops;
    for (const qint64 line : result.loops)
        loops << QString::number(line);
    return out.join(QLatin1Char(' ')) + QStringLiteral(" | ") + loops.join(QLatin1Char(' '));
}

TEST(KLGedcomParentLinksTest, TheFirstUnionGivesTheParentsAndLoopsAreRefused)
{
    const struct {
        const char *name;
        QList<Link> links;
        const char *expected;
    } cases[] = {
        { "no loop", { { 3, 1, 2, 10, 5 }, { 4, 1, 2, 10, 6 } }, "3=1,2/10 4=1,2/10 | " },
        { "the first union with a parent wins, one without gives only its union",
            { { 3, 0, 0, 11, 1 }, { 3, 1, 2, 10, 2 }, { 3, 5, 6, 12, 3 }, { 4, 0, 0, 11, 4 },
                { 4, 0, 0, 13, 5 } },
            "3=1,2/10 4=0,0/13 | " },
        { "its own parent", { { 2, 0, 0, 19, 21 }, { 2, 2, 0, 20, 24 } }, "2=0,0/19 | 24" },
        { "two persons each the other's parent, and a union without parents",
            { { 2, 0, 0, 1, 21 }, { 2, 2, 0, 2, 24 }, { 1, 2, 0, 3, 27 }, { 2, 1, 0, 4, 30 } },
            "1=2,0/3 2=0,0/1 | 24 30" },
        { "a child whose union closes a loop takes its next one",
            { { 1, 2, 0, 100, 10 }, { 2, 1, 0, 101, 20 }, { 2, 3, 0, 102, 30 } },
            "1=2,0/100 2=3,0/102 | 20" },
        { "a loop entered from outside loses its own latest link",
            { { 2, 1, 0, 100, 10 }, { 1, 0, 2, 101, 20 }, { 5, 1, 0, 102, 30 } },
            "2=1,0/100 5=1,0/102 | 20" },
        { "the union the child's FAMC lines name first wins, before or after others in the file",
            { { 3, 1, 2, 10, 1 }, { 3, 5, 6, 12, 2, 0 }, { 4, 1, 2, 10, 3, 1 }, { 4, 5, 6, 12, 4, 0 },
                { 4, 7, 8, 13, 5 } },
            "3=5,6/12 4=5,6/12 | " },
        { "a union without parents that the FAMC lines name first gives its union",
            { { 3, 1, 2, 10, 1 }, { 3, 0, 0, 11, 2, 0 } }, "3=0,0/11 | " },
        { "a FAMC union that closes a loop gives way to the next FAMC union",
            { { 1, 2, 0, 100, 10 }, { 2, 1, 0, 101, 20, 0 }, { 2, 0, 0, 102, 30, 1 }, { 2, 3, 0, 103, 40 } },
            "1=2,0/100 2=0,0/102 | 20" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(described(resolve(c.links)), QString::fromLatin1(c.expected)) << c.name;
}

// A line of n generations whose first person is made the child of the last.
QList<Link> chainWithLoop(int n)
{
    // For n = 4 this gives 2 the father 1, 3 the father 2 and 4 the father 3, then 1 the father 4.
    // The closing link comes last and has n as its line, the number expected among the loops.
    QList<Link> links;
    for (int i = 1; i < n; ++i)
        links.append(Link { i + 1, i, 0, 10'000'000 + i, i });
    links.append(Link { 1, n, 0, 20'000'000, n });
    return links;
}

TEST(KLGedcomParentLinksTest, ALongLineWithALoopIsResolvedInLinearWork)
{
    // Work is measured by how often resolve calls back, not by time, so the outcome does not
    // depend on the machine's speed.
    qint64 calls[2] = { 0, 0 };
    const int sizes[2] = { 5000, 10000 };
    for (int k = 0; k < 2; ++k) {
        const auto result = resolve(chainWithLoop(sizes[k]), [&] {
            ++calls[k];
            return true;
        });
        // Only the link that closes the line is refused.
        EXPECT_EQ(result.loops, QList<qint64> { sizes[k] });
        // Each person had one link as a child, so refusing the closing one leaves person 1 without
        // an entry.
        EXPECT_EQ(result.parents.size(), sizes[k] - 1);
        EXPECT_EQ(result.parents.value(sizes[k]), (std::pair<qint64, qint64> { sizes[k] - 1, 0 }));
        EXPECT_FALSE(result.parents.contains(1));
    }
    // Twice the links, twice the work.
    EXPECT_GT(calls[0], 0);
    // Quadratic work would make about four times the calls for twice the links; the 10 leaves room
    // for a fixed cost. The next limit also bounds the calls per link, at ten.
    EXPECT_LE(calls[1], 2 * calls[0] + 10);
    EXPECT_LE(calls[1], 10 * sizes[1]);
}

TEST(KLGedcomParentLinksTest, StopsWhenAskedTo)
{
    int calls = 0;
    // The callback returns false for the first time at its 50th call.
    const auto result = resolve(chainWithLoop(1000), [&] { return ++calls < 50; });
    EXPECT_TRUE(result.stopped);
    // Exactly 50 shows that resolve does not call back again once told to stop.
    EXPECT_EQ(calls, 50);
    // A stopped run hands back no partial result, neither parents nor loops.
    EXPECT_TRUE(result.parents.isEmpty());
    EXPECT_TRUE(result.loops.isEmpty());
}

} // namespace
