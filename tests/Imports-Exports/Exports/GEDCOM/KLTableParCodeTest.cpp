#include "Imports-Exports/Exports/GEDCOM/KLTableParCode.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

// What the table holds, by identifier, read through its iteration.
std::vector<std::pair<qint64, QString>> contents(const KLTableParCode<QString> &table)
{
    std::vector<std::pair<qint64, QString>> out;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        out.emplace_back(it.key(), *it);
    return out;
}

} // namespace

// Identifiers near each other, far beyond them, negative, and one far
// identifier that the table by identifier reaches later: each finds its own
// value, as a map would, and iteration goes in the order they were put in.
TEST(KLTableParCode, FindsEachIdentifierWhereverItLies)
{
    const std::vector<qint64> ids = { 5, 1, 3000000000LL, -7, 0, 400000, 2, 900000, 350000, 5000000 };
    KLTableParCode<QString> table;
    std::map<qint64, QString> expected;
    for (const qint64 id : ids) {
        table.insert(id, QString::number(id));
        expected[id] = QString::number(id);
    }
    // Enough near identifiers that the table by identifier grows over the
    // far ones put in first.
    for (qint64 id = 10; id < 40000; ++id) {
        table[id] = QString::number(id);
        expected[id] = QString::number(id);
    }
    ASSERT_EQ(table.size(), qsizetype(expected.size()));
    for (const auto &[id, value] : expected) {
        ASSERT_TRUE(table.contains(id)) << id;
        EXPECT_EQ(table.value(id), value) << id;
        EXPECT_EQ(*table.constFind(id), value) << id;
        EXPECT_EQ(table.constFind(id).key(), id);
    }
    for (const qint64 missing :
        { qint64(3), qint64(-1), qint64(40000), qint64(3000000001LL), qint64(899999) }) {
        EXPECT_FALSE(table.contains(missing)) << missing;
        EXPECT_TRUE(table.constFind(missing) == table.cend()) << missing;
        EXPECT_TRUE(table.value(missing).isNull()) << missing;
    }
    const auto listed = contents(table);
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(listed[i].first, ids[i]);
}

// Putting a value in again replaces it; a value taken out is no longer
// found nor listed, and can be put in again.
TEST(KLTableParCode, ReplacesAndTakesValues)
{
    KLTableParCode<QString> table;
    for (const qint64 id : { qint64(4), qint64(8), qint64(1) << 40 })
        table.insert(id, QStringLiteral("first"));
    table.insert(8, QStringLiteral("second"));
    table[4] += QStringLiteral(" more");
    EXPECT_EQ(table.value(8), QStringLiteral("second"));
    EXPECT_EQ(table.value(4), QStringLiteral("first more"));
    EXPECT_EQ(table.size(), 3);

    EXPECT_EQ(table.take(8), QStringLiteral("second"));
    EXPECT_EQ(table.take(qint64(1) << 40), QStringLiteral("first"));
    EXPECT_TRUE(table.take(99).isNull());
    EXPECT_FALSE(table.contains(8));
    EXPECT_FALSE(table.contains(qint64(1) << 40));
    EXPECT_EQ(table.size(), 1);
    const auto listed = contents(table);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].first, 4);
    EXPECT_EQ(listed[0].second, QStringLiteral("first more"));

    table.insert(8, QStringLiteral("again"));
    EXPECT_EQ(table.value(8), QStringLiteral("again"));
    EXPECT_EQ(table.size(), 2);
    table.clear();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_FALSE(table.contains(4));
}
