/*
 * Runs the list helpers on small tables whose rows fix rules about order, repeats and bounds. The
 * stored-order sort is checked twice: on hand-worked rows, then on 500 pairs of shuffled lists
 * against followOrderStepByStep, a plain walk kept here as the reference. The KLArrayCat helpers
 * are judged by the value they return, while addAndSortObject1 changes its list in place and so
 * gets a copy of the row's.
 */
#include "Outils/Categories/KLArrayCat.h"
#include "Outils/Categories/KLMutableArrayCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <algorithm>
#include <random>

namespace
{

using StringList = QStringList;

TEST(KLArrayCat, JoiningNameLists)
{
    struct Case {
        StringList first, second;
        bool caseSensitive;
        StringList expected;
    };
    // The first list stays as it is, even with its own repeats. Ignoring case, the second list is
    // compared with the first alone, so both "Lyon" come in; respecting case, also with what was
    // already added, so "Lyon" comes in once. Accents count either way: "Evreux" is not "évreux".
    const Case cases[] = {
        { { "Paris" }, { "PARIS", "paris" }, false, { "Paris" } },
        { { "Paris" }, { "PARIS", "paris" }, true, { "Paris", "PARIS", "paris" } },
        { { "Paris" }, { "Lyon", "Lyon" }, false, { "Paris", "Lyon", "Lyon" } },
        { { "Paris" }, { "Lyon", "Lyon" }, true, { "Paris", "Lyon" } },
        { { "Paris", "Paris" }, { "Paris" }, true, { "Paris", "Paris" } },
        { { "\u00e9vreux" }, { "\u00c9VREUX", "Evreux" }, false, { "\u00e9vreux", "Evreux" } },
        { {}, { "a", "b" }, true, { "a", "b" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLArrayCat::joinStringArraysWithNoDoublon(c.first, c.second, c.caseSensitive), c.expected)
            << c.second.join(',').toStdString() << " " << c.caseSensitive;
}

TEST(KLArrayCat, NoRepeats)
{
    EXPECT_EQ(KLArrayCat::arrayWithArrayNoDoublon(StringList { "b", "a", "b", "c", "a" }),
        StringList({ "b", "a", "c" }));
    EXPECT_EQ(KLArrayCat::arrayWithArrayNoDoublon(QList<qint64> { 3, 3, 1 }), QList<qint64>({ 3, 1 }));
    EXPECT_TRUE(KLArrayCat::arrayWithArrayNoDoublon(StringList {}).isEmpty());
}

TEST(KLArrayCat, InClauses)
{
    EXPECT_EQ(KLArrayCat::sqlClauseInFromArray(QList<qint64> { 12, 7, 30 }), "(12,7,30)");
    EXPECT_EQ(KLArrayCat::sqlClauseInFromArray(QList<qint64> {}), "()");
    EXPECT_EQ(KLArrayCat::sqlClauseInFromArray(QList<qint64> { 5 }), "(5)");
    // Both values lie outside 32 bits, so any narrowing on the way to text would change the
    // digits.
    EXPECT_EQ(KLArrayCat::sqlClauseInFromArray(QList<qint64> { 9223372036854775807LL, -4294967296LL }),
        "(9223372036854775807,-4294967296)");
    EXPECT_EQ(KLArrayCat::sqlClauseInFromArray(QList<int> { 1, 2 }), "(1,2)");
}

TEST(KLArrayCat, SubArrays)
{
    const StringList abc { "a", "b", "c" };
    EXPECT_EQ(KLArrayCat::subarrayToIndex(abc, 0), StringList());
    // The index is an exclusive end here and an inclusive start in subarrayFromIndex, so the two
    // results at one index join up to the whole list.
    EXPECT_EQ(KLArrayCat::subarrayToIndex(abc, 2), StringList({ "a", "b" }));
    EXPECT_EQ(KLArrayCat::subarrayToIndex(abc, 9), abc);
    EXPECT_EQ(KLArrayCat::subarrayFromIndex(abc, 3), StringList());
    EXPECT_EQ(KLArrayCat::subarrayFromIndex(abc, 1), StringList({ "b", "c" }));
    EXPECT_EQ(KLArrayCat::subarrayFromIndex(abc, 0), abc);
    // This index does not fit a signed 32-bit integer and could turn negative there; it has to
    // count as past the end.
    EXPECT_EQ(KLArrayCat::subarrayFromIndex(abc, 4000000000u), StringList());
    EXPECT_EQ(KLArrayCat::subarrayWithIndexsArray(abc, { 2, 0, 2 }), StringList({ "c", "a", "c" }));
    EXPECT_EQ(KLArrayCat::subarrayWithIndexsArray(abc, { 3, 1, 4000000000u }), StringList({ "b" }));
}

TEST(KLArrayCat, FollowingAStoredOrder)
{
    struct Case {
        StringList list, order, expected;
    };
    // An entry missing from the order keeps its position, and the others fill the remaining places
    // in stored order. In the first row "X" stays at 1 while places 0, 2 and 3 receive "c", "a"
    // and "b". A repeat in the order counts once.
    const Case cases[] = {
        { { "a", "X", "b", "c" }, { "c", "a", "b" }, { "c", "X", "a", "b" } },
        { { "a", "b" }, { "x", "y" }, { "a", "b" } },
        { {}, { "a" }, {} },
        { { "a", "b", "c" }, { "z", "c", "y", "b" }, { "a", "c", "b" } },
        { { "X", "b", "Y", "a", "Z" }, { "a", "b" }, { "X", "a", "Y", "b", "Z" } },
        { { "a", "b" }, { "b", "b", "a" }, { "b", "a" } },
        { { "a", "b", "c" }, {}, { "a", "b", "c" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLArrayCat::arrayWithArrayOrder(c.list, c.order), c.expected)
            << c.list.join(',').toStdString();

    const QList<qint64> children { 30, 10, 20 };
    EXPECT_EQ(KLArrayCat::arrayWithArrayOrder(children, QList<qint64> { 20, 30, 10 }),
        QList<qint64>({ 20, 30, 10 }));
}

// The stored-order walk step by step, as a reference for lists without repeats.
QList<int> followOrderStepByStep(const QList<int> &s, const QList<int> &o)
{
    // j moves through o without going back, so a stored entry is placed once. Repeats upset the
    // walk: s = {1, 1} with o = {1} ends as {1}, one entry short.
    QList<int> r;
    qsizetype j = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (r.size() > i)
            continue;
        if (!o.contains(s.at(i))) {
            r.append(s.at(i));
            continue;
        }
        // Fills the run of neighbouring places whose own entries are in o. For s = {1, 9, 2} and o
        // = {2, 1}, place 0 gets 2, the run stops at 9, which stays, and place 2 gets 1.
        do {
            while (j < o.size() && !s.contains(o.at(j)))
                ++j;
            if (j >= o.size())
                break;
            r.append(o.at(j++));
        } while (r.size() < s.size() && o.contains(s.at(r.size())));
    }
    return r;
}

TEST(KLArrayCat, StoredOrderMatchesTheStepByStepWalk)
{
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        QList<int> pool;
        for (int v = 0; v < 12; ++v)
            pool.append(v);
        std::shuffle(pool.begin(), pool.end(), random);
        // Up to 8 entries here and 11 below come from 12 distinct values, so neither list has
        // repeats, as the reference needs, and either can be empty.
        const QList<int> s = pool.first(random() % 9);
        std::shuffle(pool.begin(), pool.end(), random);
        const QList<int> o = pool.first(random() % 12);
        EXPECT_EQ(KLArrayCat::arrayWithArrayOrder(s, o), followOrderStepByStep(s, o));
    }
}

TEST(KLArrayCat, NextEntry)
{
    const StringList abc { "a", "b", "c" };
    EXPECT_EQ(KLArrayCat::nextObject(abc, QString("b"), false), QString("c"));
    EXPECT_EQ(KLArrayCat::nextObject(abc, QString("c"), true), QString("a"));
    EXPECT_EQ(KLArrayCat::nextObject(abc, QString("c"), false), std::nullopt);
    // With wrapping, an entry that is not found leads to the first one, just as the last entry
    // does.
    EXPECT_EQ(KLArrayCat::nextObject(abc, QString("z"), true), QString("a"));
    EXPECT_EQ(KLArrayCat::nextObject(abc, QString("z"), false), std::nullopt);
    EXPECT_EQ(KLArrayCat::nextObject(StringList {}, QString("a"), true), std::nullopt);
}

TEST(KLMutableArrayCat, PlacingTwoEntriesByOrder)
{
    struct Case {
        StringList list;
        QString a, b;
        StringList order, expected;
    };
    // When one of the two is present, the other goes directly beside it, on the side the order
    // asks for. When both stand the wrong way round, they are brought together: { b, x, a }
    // becomes { a, b, x }. A pair already in order keeps what lies between. If the order lacks one
    // of them, the list is unchanged.
    const Case cases[] = {
        { {}, "a", "b", { "b", "a" }, { "b", "a" } },
        { { "x", "a" }, "a", "b", { "a", "b" }, { "x", "a", "b" } },
        { { "x", "a" }, "b", "a", { "a", "b" }, { "x", "a", "b" } },
        { { "a", "x" }, "a", "b", { "b", "a" }, { "b", "a", "x" } },
        { { "b", "x", "a" }, "a", "b", { "a", "b" }, { "a", "b", "x" } },
        { { "a", "x", "b" }, "a", "b", { "a", "b" }, { "a", "x", "b" } },
        { { "x" }, "a", "b", { "a" }, { "x" } },
        { { "x" }, "a", "a", { "a" }, { "x", "a" } },
    };
    for (const Case &c : cases) {
        StringList list = c.list;
        KLMutableArrayCat::addAndSortObject1(list, c.a, c.b, c.order);
        EXPECT_EQ(list, c.expected) << c.list.join(',').toStdString() << " + " << c.a.toStdString() << ","
                                    << c.b.toStdString();
    }
}

TEST(KLMutableArrayCat, SortingOneEntryMaps)
{
    const QList<QMap<int, QString>> byNumber { { { 3, "c" } }, { { 1, "a" } }, { { 2, "b" } } };
    const auto sorted = KLMutableArrayCat::sortedDictionariesArrayUsingKey(byNumber);
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted.at(0).value(1), "a");
    EXPECT_EQ(sorted.at(1).value(2), "b");
    EXPECT_EQ(sorted.at(2).value(3), "c");

    // The empty map sorts first, and maps with equal keys keep their relative order, so value 1
    // stays before 3.
    const QList<QVariantMap> byName { { { "Naissance", 1 } }, { { "Bapt\u00eame", 2 } },
        { { "Naissance", 3 } }, {} };
    const auto names = KLMutableArrayCat::sortedDictionariesArrayUsingKey(byName);
    ASSERT_EQ(names.size(), 4);
    EXPECT_TRUE(names.at(0).isEmpty());
    EXPECT_EQ(names.at(1).value("Bapt\u00eame").toInt(), 2);
    EXPECT_EQ(names.at(2).value("Naissance").toInt(), 1);
    EXPECT_EQ(names.at(3).value("Naissance").toInt(), 3);
}

} // namespace
