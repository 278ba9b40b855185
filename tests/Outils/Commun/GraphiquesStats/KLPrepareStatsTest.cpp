/*
 * Checks how KLPrepareStats groups dated values into periods of equal length, with the years at
 * which the periods begin. Years pass through valuesOfYears to become sort values, the object is
 * built from them in one step, and its getters are then compared with starts, steps, counts and
 * labels worked by hand. Labels name the boundaries of periods, so a list with periods has one
 * more label than periods. The tests share no state, and the random ones use fixed seeds, so a
 * failure can be repeated.
 */
#include "Outils/Commun/GraphiquesStats/KLPrepareStats.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{

// The sort value of a day in the middle of a Gregorian year (minutes from the
// day-number origin, as the family file stores it).
double sortValueOfYear(int year, int month = 7)
{
    // The day number becomes a double before the multiplication, so the product is formed in
    // floating point and not in the integer type of the day number.
    return double(CV5Date::GregorienVersSdn(year, month, 1)) * KLDate::minutesPerDay();
}

QList<double> valuesOfYears(const QList<int> &years)
{
    QList<double> values;
    for (int year : years)
        values.append(sortValueOfYear(year));
    return values;
}

// `count` is the number of labels, not of periods: first 1600, step 50 and count 9 give 1600 to
// 2000, the boundaries of eight periods.
QStringList labelsFrom(qint64 first, qint64 step, qint64 count)
{
    QStringList labels;
    for (qint64 i = 0; i < count; ++i)
        labels.append(QString::number(first + i * step));
    return labels;
}

QList<int> countsOf(const KLPrepareStats &stats)
{
    QList<int> counts;
    for (const KLStatsTranche &tranche : stats.arrayData()) {
        // The periods carry no label of their own, as the texts are in arrayEchelleTemps(). The
        // check is not fatal, so the counts are still collected when it fails.
        EXPECT_TRUE(tranche.label.isEmpty());
        counts.append(tranche.nombre);
    }
    return counts;
}

TEST(KLPrepareStatsTest, TheSortValuesOfTheFixtureFallInTheirYears)
{
    for (int year : { -30, -1, 1, 10, 1620, 1937, 1995 })
        EXPECT_EQ(KLDate::anneeFromSdn(sortValueOfYear(year)), year) << year;
}

TEST(KLPrepareStatsTest, NoValueGivesNoPeriodAndNoLabel)
{
    // The braces matter: with QList<double>() the line would declare a function instead of an
    // object.
    const KLPrepareStats stats(QList<double> {});
    EXPECT_EQ(stats.arrayDataCount(), 0);
    EXPECT_EQ(stats.maxElement(), 0);
    EXPECT_EQ(stats.anDebut(), 0);
    EXPECT_EQ(stats.anFin(), 0);
    EXPECT_TRUE(stats.arrayData().isEmpty());
    EXPECT_TRUE(stats.arrayEchelleTemps().isEmpty());
}

// One expected result: `first` is the year the first period begins, `step` the years in a period,
// and `counts` the values in each period, empty periods included.
struct SliceCase {
    const char *name;
    QList<int> years;
    qint64 first;
    qint64 step;
    QList<int> counts;
};

// Each case runs on the years as listed and shuffled: the periods only
// depend on the set of values.
TEST(KLPrepareStatsTest, PeriodsCountsAndLabels)
{
    // A start is rounded down to a multiple of the step, also below zero: -30 gives -50, so -30
    // and -26 share the first period, -25 opens the second, and 0 and 10 fall in the third. For
    // 1620 to 1995 the start is 1600, and 1995 lands in period (1995 - 1600) / 50 = 7, the eighth.
    const SliceCase cases[] = {
        { "one value", { 1937 }, 1925, 25, { 1 } },
        { "1850 to 1990, periods of 25", { 1850, 1900, 1901, 1990 }, 1850, 25, { 1, 0, 2, 0, 0, 1 } },
        { "1620 to 1995, periods of 50", { 1620, 1700, 1995 }, 1600, 50, { 1, 0, 1, 0, 0, 0, 0, 1 } },
        // 225 = 9 x 25 doubles the period; 224 keeps it, with ten periods.
        { "span 225", { 1700, 1925 }, 1700, 50, { 1, 0, 0, 0, 1 } },
        { "span 224", { 1700, 1924 }, 1700, 25, { 1, 0, 0, 0, 0, 0, 0, 0, 1 } },
        { "span 224 across ten periods", { 1724, 1948 }, 1700, 25, { 1, 0, 0, 0, 0, 0, 0, 0, 0, 1 } },
        { "before the era", { -30, -26, -25, 0, 10 }, -50, 25, { 2, 1, 2 } },
        { "one year many times", { 1900, 1900, 1900, 1901 }, 1900, 25, { 4 } },
    };
    std::mt19937 random(73);
    for (const SliceCase &c : cases) {
        QList<double> shuffled = valuesOfYears(c.years);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        for (const QList<double> &values : { valuesOfYears(c.years), shuffled }) {
            SCOPED_TRACE(c.name);
            const KLPrepareStats stats(values);
            // Counts values, not periods: 1900 three times and 1901 give 4 here but a single
            // period.
            EXPECT_EQ(stats.arrayDataCount(), c.years.size());
            EXPECT_EQ(stats.anDebut(), *std::min_element(c.years.cbegin(), c.years.cend()));
            EXPECT_EQ(stats.anFin(), *std::max_element(c.years.cbegin(), c.years.cend()));
            EXPECT_EQ(stats.pas(), c.step);
            EXPECT_EQ(stats.anneeFirstTranche(), c.first);
            EXPECT_EQ(stats.nbTranches(), c.counts.size());
            EXPECT_EQ(countsOf(stats), c.counts);
            EXPECT_EQ(stats.maxElement(), *std::max_element(c.counts.cbegin(), c.counts.cend()));
            EXPECT_EQ(stats.arrayEchelleTemps(), labelsFrom(c.first, c.step, c.counts.size() + 1));
        }
    }
}

TEST(KLPrepareStatsTest, LabelsOfTheWorkedSpans)
{
    // Written with a plain hyphen-minus before the era.
    EXPECT_EQ(KLPrepareStats(valuesOfYears({ -30, 10 })).arrayEchelleTemps(),
        (QStringList { "-50", "-25", "0", "25" }));
    EXPECT_EQ(KLPrepareStats(valuesOfYears({ 1850, 1990 })).arrayEchelleTemps(),
        (QStringList { "1850", "1875", "1900", "1925", "1950", "1975", "2000" }));
    EXPECT_EQ(KLPrepareStats(valuesOfYears({ 1620, 1995 })).arrayEchelleTemps().constFirst(), "1600");
    EXPECT_EQ(KLPrepareStats(valuesOfYears({ 1620, 1995 })).arrayEchelleTemps().constLast(), "2000");
}

TEST(KLPrepareStatsTest, EveryValueIsCountedOnceAndPeriodsStayAtMostTen)
{
    std::mt19937 random(1850);
    std::uniform_int_distribution<int> year(1000, 2020);
    std::uniform_int_distribution<int> size(1, 40);
    for (int round = 0; round < 200; ++round) {
        QList<int> years;
        for (int i = size(random); i > 0; --i)
            years.append(year(random));
        const KLPrepareStats stats(valuesOfYears(years));
        const QList<int> counts = countsOf(stats);
        // A span shorter than nine steps touches at most ten periods once its start is moved down
        // to a boundary.
        EXPECT_LE(counts.size(), 10);
        EXPECT_EQ(std::accumulate(counts.cbegin(), counts.cend(), 0), years.size());
    }
}

TEST(KLPrepareStatsTest, ValuesWithoutADateCountInYearZero)
{
    // Unparsed dates sort as 0; their year is 0 and they still fall in a period.
    const KLPrepareStats stats(QList<double> { 0, sortValueOfYear(30) });
    EXPECT_EQ(stats.anDebut(), 0);
    EXPECT_EQ(stats.anFin(), 30);
    // The start is 0 and the step 25, so 0 falls in the first period and 30 in the second.
    EXPECT_EQ(countsOf(stats), (QList<int> { 1, 1 }));
}

} // namespace
