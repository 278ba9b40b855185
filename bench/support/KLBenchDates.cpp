/*
 * Makes random date phrases in the notation of GEDCOM files, in varied proportions of exact,
 * partial, approximate, ranged and other-calendar dates. storedPhrases draws a year for each
 * phrase and phraseForYear picks its form, with small helpers for the date texts. All draws come
 * from the one generator handed down, and the forms use different numbers of draws, so a change to
 * one form also shifts the phrases that follow it.
 */
#include "support/KLBenchDates.h"

#include <algorithm>

namespace
{

const char *const kMonths[]
    = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
const char *const kRepublicanMonths[]
    = { "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI", "MESS", "THER", "FRUC" };
const char *const kHebrewMonths[]
    = { "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL" };
// February stops at 28, so a day drawn from this table exists in every year.
const int kDaysInMonth[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

QString month(int m)
{
    return QLatin1String(kMonths[m - 1]);
}

struct Exact {
    int day;
    int month;
    int year;
};

Exact exactDate(KLBenchRandom &random, int year)
{
    const int m = random.between(1, 12);
    return { random.between(1, kDaysInMonth[m - 1]), m, year };
}

QString text(const Exact &d)
{
    return QStringLiteral("%1 %2 %3").arg(d.day).arg(month(d.month)).arg(d.year);
}

// A year, a month and year, or an exact date, most often the last.
QString someDate(KLBenchRandom &random, int year)
{
    const int kind = random.below(10);
    // Of the ten values, 0 to 4 give an exact date, 5 and 6 a month and year, 7 to 9 the year
    // alone.
    if (kind < 5)
        return text(exactDate(random, year));
    if (kind < 7)
        return month(random.between(1, 12)) + QLatin1Char(' ') + QString::number(year);
    return QString::number(year);
}

} // namespace

int KLBenchDates::dayOfYear(int day, int month)
{
    if (day < 1 || month < 1 || month > 12)
        return 0;
    // Days before each month in a leap year, so a given day and month has the same number whatever
    // the year: 29 February is 60, 1 March 61 and 31 December 366.
    static const int before[] = { 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335 };
    return before[month - 1] + day;
}

KLBenchDates::Phrase KLBenchDates::phraseForYear(KLBenchRandom &random, int year)
{
    Phrase p;
    const int kind = random.below(1000);
    // The bounds are cumulative, in thousandths: each form's share is its bound less the one
    // before. A kind of 700 is past 560 and 650 but under 760, so it gives a year alone, a form
    // with a share of 110 in 1000.
    if (kind < 560) {
        const Exact d = exactDate(random, year);
        p.dateGed = text(d);
        // Day and month are filled in only for a single exact date, here and in the Julian case;
        // the other forms leave them as Phrase starts them.
        p.day = d.day;
        p.month = d.month;
        // Minutes are padded to two digits but hours are not, as in 7:05.
        if (random.chance(0.04))
            p.timeGed = QStringLiteral("%1:%2")
                            .arg(random.between(0, 23))
                            .arg(random.between(0, 59), 2, 10, QLatin1Char('0'));
    } else if (kind < 650) {
        p.dateGed = month(random.between(1, 12)) + QLatin1Char(' ') + QString::number(year);
    } else if (kind < 760) {
        p.dateGed = QString::number(year);
    } else if (kind < 820) {
        p.dateGed
            = QStringLiteral("ABT ") + (random.chance(0.8) ? QString::number(year) : someDate(random, year));
    } else if (kind < 835) {
        p.dateGed = QStringLiteral("EST ") + QString::number(year);
    } else if (kind < 850) {
        p.dateGed = QStringLiteral("CAL ") + someDate(random, year);
    } else if (kind < 885) {
        p.dateGed = QStringLiteral("BEF ") + someDate(random, year);
    } else if (kind < 920) {
        p.dateGed = QStringLiteral("AFT ") + someDate(random, year);
    } else if (kind < 960) {
        if (random.chance(0.6)) {
            p.dateGed = QStringLiteral("BET %1 AND %2").arg(year).arg(year + random.between(1, 10));
        } else {
            const Exact first = exactDate(random, year);
            // The second date falls in a later year, so the range runs forwards whatever days and
            // months are drawn, as from 31 DEC 1800 to 1 JAN 1801.
            const Exact second = exactDate(random, year + random.between(1, 3));
            p.dateGed = QStringLiteral("BET ") + text(first) + QStringLiteral(" AND ") + text(second);
        }
    } else if (kind < 980) {
        // Years after 1750 are brought back to it for the Julian calendar: 1900 becomes 1750, 1600
        // stays.
        const Exact d = exactDate(random, std::min(year, 1750));
        if (random.chance(0.8)) {
            p.dateGed = QStringLiteral("@#DJULIAN@ ") + text(d);
            p.day = d.day;
            p.month = d.month;
        } else {
            p.dateGed = QStringLiteral("@#DJULIAN@ ") + QString::number(d.year);
        }
    } else if (kind < 995) {
        // Years II to XIV of the French Republic.
        const int m = random.between(1, 12);
        // The year asked for plays no part here. Each of the twelve Republican months has 30 days,
        // so any day drawn fits.
        p.dateGed = QStringLiteral("@#DFRENCH R@ %1 %2 %3")
                        .arg(random.between(1, 30))
                        .arg(QLatin1String(kRepublicanMonths[m - 1]))
                        .arg(random.between(2, 14));
    } else {
        const int m = random.between(1, 12);
        // Hebrew months have 29 or 30 days, so 29 fits them all. The year is moved to the Hebrew
        // count: 1900 gives 5660.
        p.dateGed = QStringLiteral("@#DHEBREW@ %1 %2 %3")
                        .arg(random.between(1, 29))
                        .arg(QLatin1String(kHebrewMonths[m - 1]))
                        .arg(year + 3760);
    }
    return p;
}

std::vector<KLBenchDates::Phrase> KLBenchDates::storedPhrases(int count, std::uint64_t seed)
{
    KLBenchRandom random(seed);
    std::vector<Phrase> phrases;
    // The count must not be negative, as the cast would turn it into a huge size.
    phrases.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        phrases.push_back(phraseForYear(random, random.between(1550, 2020)));
    return phrases;
}
