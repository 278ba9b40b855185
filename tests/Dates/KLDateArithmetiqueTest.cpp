/*
 * Checks the calculations of KLDate on stored phrases: sort values, durations taken off, ages,
 * differences in days, possible order and single fields. A phrase given as GEDCOM is read day
 * first whatever the program's order, while a text marked as typed (third argument false) follows
 * that order. Several tests therefore run with the month-first order, where a phrase read the
 * wrong way would give another date. Unreadable input does not throw: depending on the method it
 * gives 0, an empty phrase or no value, and the tables fix which.
 */
#include "CV5DateTestSupport.h"
#include "Dates/KLDate.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

// The third argument is left to its default, and typed texts below pass false themselves. An empty
// heure means that no time is given.
KLDate gedcom(const char *phrase, const char *heure = "")
{
    return KLDate().initWithGedcom(QString::fromUtf8(phrase), QString::fromLatin1(heure));
}

TEST(KLDateArithmetique, SortValues)
{
    // A note in brackets after a date is ignored, but a note alone names no date and gives 0. One
    // unreadable end of a range makes the whole phrase worth 0, whereas an unreadable time only
    // loses the time.
    struct Cas {
        const char *phrase;
        const char *heure;
        double attendu;
    };
    // The expected values start from these two days. For a range the first date counts, and the
    // time is added to it: 10:00 gives mars1850 + 600.
    const double mars1850 = minutesDe(CV5Date::GregorienVersSdn(1850, 3, 12));
    const double an1850 = minutesDe(CV5Date::GregorienVersSdn(1850, 1, 1));
    // clang-format off
    const Cas cas[] = {
        { "", "", 0 },
        { "garbage", "", 0 },
        { "(acte)", "", 0 },
        { "12 MAR 1850", "", mars1850 },
        { "12 mar 1850", "", mars1850 },
        { "12 MAR 1850 (acte)", "", mars1850 },
        { "12 MAR 1850", "14:30", mars1850 + 870 },
        { "12 MAR 1850", "14h30", mars1850 + 870 },
        { "12 MAR 1850", "25:00", mars1850 },
        { "12 MAR 1850", "midi", mars1850 },
        { "BET 1850 AND 1860", "", an1850 },
        { "bet 1850 and 1860 (vu)", "", an1850 },
        { "BET 12 MAR 1850 AND 1860", "10:00", mars1850 + 600 },
        { "BET 1850 AND garbage", "", 0 },
        { "BEF 1850", "", an1850 - 0.1 },
        { "AFT 1849", "", an1850 - 0.9 },
        { "ABT 1850", "", an1850 },
        { "@#DJULIAN@ 28 FEB 1850", "", mars1850 },
        // Always read as GEDCOM: day first.
        { "12/3/1850", "", mars1850 },
    };
    // clang-format on
    CV5DateContexte contexte(2);
    for (const Cas &c : cas) {
        EXPECT_DOUBLE_EQ(
            KLDate::sdnFromGedcom(QString::fromUtf8(c.phrase), QString::fromLatin1(c.heure)), c.attendu)
            << c.phrase << " " << c.heure;
    }

    // A sort value includes the time, so the last minute of a year must still fall in that year.
    EXPECT_EQ(
        KLDate::anneeFromSdn(KLDate::sdnFromGedcom(QStringLiteral("31 DEC 1850"), QStringLiteral("23:59"))),
        1850);
    EXPECT_EQ(KLDate::anneeFromSdn(KLDate::sdnFromGedcom(QStringLiteral("1 JAN 1851"), QString())), 1851);
    // The year is the Gregorian one: 25 December 1700 Julian is 5 January 1701.
    EXPECT_EQ(
        KLDate::anneeFromSdn(KLDate::sdnFromGedcom(QStringLiteral("@#DJULIAN@ 25 DEC 1700"), QString())),
        1701);
    // Zero is what an unreadable date gives, so it has to come back as year 0 and not as a real
    // year. Negative values are treated the same way.
    EXPECT_EQ(KLDate::anneeFromSdn(0), 0);
    EXPECT_EQ(KLDate::anneeFromSdn(-10), 0);
    // Larger values are brought down to 4294967295, the largest 32-bit unsigned number, before the
    // year is worked out.
    EXPECT_EQ(KLDate::anneeFromSdn(1e12), KLDate::anneeFromSdn(4294967295.0));

    const double fin1850 = KLDate::sdnEndOfPeriod(QStringLiteral("1850"));
    // The 0.7 puts the end of 1850 after AFT 1850 (0.9 before the new year) and ahead of BEF 1851
    // (0.1 before it). It also stays behind 23:59 on 31 December, which is a whole minute before.
    EXPECT_DOUBLE_EQ(fin1850, KLDate::sdnFromGedcom(QStringLiteral("1851"), QString()) - 0.7);
    EXPECT_GT(fin1850, KLDate::sdnFromGedcom(QStringLiteral("31 DEC 1850"), QStringLiteral("23:59")));
    // Blanks in front and words after the year do not count.
    EXPECT_DOUBLE_EQ(KLDate::sdnEndOfPeriod(QStringLiteral(" 1850 et plus")), fin1850);

    EXPECT_DOUBLE_EQ(KLDate::minutesPerDay(), 1440);
    // Four years of 365 days and one leap day: 4 * 365 + 1.
    EXPECT_DOUBLE_EQ(KLDate::dayPerFourYears(), 1461);
}

// Doubled blanks anywhere in a stored phrase do not change its sort value, in
// both orders: the first date of a range is cut clean.
TEST(KLDateArithmetique, DoubledBlanksKeepTheSortValue)
{
    struct Cas {
        const char *phrase;
        const char *simple; // the same phrase with single blanks
    };
    // clang-format off
    const Cas cas[] = {
        { "BET 1850  AND  1860", "BET 1850 AND 1860" },
        { "BET  1850 AND 1860", "BET 1850 AND 1860" },
        { "BET 1850  AND 1860", "BET 1850 AND 1860" },
        { "BET 1850 AND  1860", "BET 1850 AND 1860" },
        { "bet 12 mar 1850  and  1860 (vu)", "BET 12 MAR 1850 AND 1860" },
        { "Bet 1850  aNd 1860", "BET 1850 AND 1860" },
        { "@#DJULIAN@  BET  1 JAN 1700  AND  1710", "@#DJULIAN@ BET 1 JAN 1700 AND 1710" },
        { "BET @#DJULIAN@ 1  AND  @#DJULIAN@ 1850", "@#DJULIAN@ 1" },
        { "ABT  12  MAR  1850", "ABT 12 MAR 1850" },
    };
    // clang-format on
    for (int ordre : { 1, 2 }) {
        CV5DateContexte contexte(ordre);
        for (const Cas &c : cas) {
            const double attendu = KLDate::sdnFromGedcom(QString::fromUtf8(c.simple), QString());
            // The expected value comes from the same function, so two unreadable phrases would
            // agree at 0. This check makes sure that the simple phrase was really read.
            EXPECT_NE(attendu, 0) << c.simple;
            EXPECT_DOUBLE_EQ(KLDate::sdnFromGedcom(QString::fromUtf8(c.phrase), QString()), attendu)
                << c.phrase << " order " << ordre;
        }
    }
}

TEST(KLDateArithmetique, DaysOfAMonth)
{
    // The year matters for February alone: 1900 is divisible by 100 but not by 400 and has 28
    // days, 2000 has 29. A month outside 1 to 12, such as 0 for an unknown one, counts as 30 days.
    const int cas[][3] = { { 1, 1850, 31 }, { 2, 1850, 28 }, { 2, 1852, 29 }, { 2, 1900, 28 },
        { 2, 2000, 29 }, { 4, 1850, 30 }, { 12, 1850, 31 }, { 0, 1850, 30 }, { 13, 1850, 30 } };
    for (const auto &c : cas)
        EXPECT_EQ(KLDate::_nombreJoursParMois(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST(KLDateArithmetique, SubtractingDurations)
{
    // Years and months come off first, then days: 5 JAN 1850 less 1 month is 5 DEC 1849, and 10
    // days before that is 25 NOV. A day the new month lacks is lowered to its last one, so 31 MAR
    // less 1 month is 28 FEB, or 29 in 1852. The precision of the date is kept (1850 less 2 years
    // is 1848), a keyword such as ABT is dropped, and other calendars come back as Gregorian.
    struct Cas {
        const char *phrase;
        const char *heure;
        qint64 annees, mois, jours;
        const char *attendu;
    };
    // clang-format off
    const Cas cas[] = {
        { "31 MAR 1850", "", 0, 1, 0, "28 FEB 1850" },
        { "31 MAR 1852", "", 0, 1, 0, "29 FEB 1852" },
        { "15 JAN 1850", "", 0, 1, 0, "15 DEC 1849" },
        { "15 JAN 1850", "", 0, 12, 0, "15 JAN 1849" },
        { "15 MAR 1850", "", 0, 15, 0, "15 DEC 1848" },
        { "15 MAR 1850", "", 0, 27, 0, "15 DEC 1847" },
        { "5 MAR 1850", "", 0, 0, 10, "23 FEB 1850" },
        { "5 MAR 1850", "", 0, 0, 65, "30 DEC 1849" },
        { "5 MAR 1850", "", 1, 0, 10, "23 FEB 1849" },
        { "5 JAN 1850", "", 0, 1, 10, "25 NOV 1849" },
        { "29 FEB 1852", "", 1, 0, 0, "28 FEB 1851" },
        { "12 MAR 1850", "14:30", 1, 0, 0, "12 MAR 1849" },
        { "1850", "", 2, 0, 0, "1848" },
        { "MAR 1850", "", 1, 0, 0, "MAR 1849" },
        { "MAR 1850", "", 0, 3, 0, "DEC 1849" },
        { "ABT 12 MAR 1850", "", 10, 0, 0, "12 MAR 1840" },
        { "@#DJULIAN@ 25 DEC 1700", "", 1, 0, 0, "5 JAN 1700" },
        { "@#DFRENCH R@ 1 VEND an XII", "", 1, 0, 0, "24 SEP 1802" },
        { "10 MAR 1600", "", 100, 0, 0, "@#DGREGORIAN@ 10 MAR 1500" },
        // Negative amounts move the date forward.
        { "31 JAN 1850", "", 0, -1, 0, "28 FEB 1850" },
        { "15 NOV 1850", "", 0, -3, 0, "15 FEB 1851" },
        { "28 FEB 1850", "", 0, 0, -3, "3 MAR 1850" },
        { "20 DEC 1850", "", -1, 0, -15, "4 JAN 1852" },
        { "", "", 1, 0, 0, "" },
        { "garbage", "", 0, 0, 3, "" },
    };
    // clang-format on
    CV5DateContexte contexte(2);
    for (const Cas &c : cas) {
        const KLDate d = gedcom(c.phrase, c.heure).dateBySubstractingYear(c.annees, c.mois, c.jours);
        EXPECT_EQ(d.dateGed(), QString::fromUtf8(c.attendu))
            << c.phrase << " - " << c.annees << "y " << c.mois << "m " << c.jours << "d";
        // The time expected is empty when only days are taken off, and the given time otherwise,
        // as for 12 MAR 1850 at 14:30 less one year.
        const bool jours = c.jours != 0 && c.annees == 0 && c.mois == 0;
        EXPECT_EQ(d.timeGed(), jours ? QString() : QString::fromLatin1(c.heure)) << c.phrase;
    }

    // The result is read as the GEDCOM phrase it holds, whatever the order; a
    // typed receiver is read in its own mode.
    const KLDate jours = gedcom("5 MAR 1850").dateBySubstractingYear(0, 0, 10);
    EXPECT_EQ(jours.day(), 23);
    EXPECT_EQ(jours.month(), 2);
    // With the month first, this typed text is 12 March, and the results below come back as GEDCOM
    // phrases with the month in letters.
    const KLDate saisie = KLDate().initWithGedcom(QStringLiteral("3/12/1850"), QString(), false);
    EXPECT_EQ(saisie.dateBySubstractingYear(0, 1, 0).dateGed(), QStringLiteral("12 FEB 1850"));
    EXPECT_EQ(saisie.dateBySubstractingYear(0, 0, 1).dateGed(), QStringLiteral("11 MAR 1850"));
}

TEST(KLDateArithmetique, Ages)
{
    // Age counts whole years, so the day before the birthday gives 49 and not 50. A less precise
    // date that can contain the birth gives 0, not a negative age: born 12 MAR 1850, seen in MAR
    // 1850. A range of births gives the lowest age, 40 for 1850-1860 in 1900.
    struct Cas {
        const char *naissance;
        const char *date;
        // No value means that the age cannot be told, which is kept apart from 0 (the first year)
        // and from a negative age (a date before the birth).
        std::optional<int> age;
    };
    // clang-format off
    const Cas cas[] = {
        { "12 MAR 1850", "MAR 1850", 0 },
        { "12 MAR 1850", "1850", 0 },
        { "MAR 1850", "12 MAR 1850", 0 },
        { "12 MAR 1850", "12 MAR 1850", 0 },
        { "1 JAN 1900", "31 DEC 1900", 0 },
        { "12 MAR 1850", "12 MAR 1900", 50 },
        { "12 MAR 1850", "11 MAR 1900", 49 },
        { "1850", "1910", 60 },
        { "29 FEB 1852", "28 FEB 1853", 1 },
        { "ABT 1850", "1900", 50 },
        { "AFT 1850", "1900", 50 },
        { "BET 1850 AND 1860", "1900", 40 },
        { "12 MAR 1850 (acte)", "12 MAR 1900", 50 },
        { "1900", "1850", -50 },
        { "EST 1850", "1900", std::nullopt },
        { "1850", "garbage", std::nullopt },
        { "garbage", "1900", std::nullopt },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    for (const Cas &c : cas)
        EXPECT_EQ(gedcom(c.naissance).ageALaDate(gedcom(c.date)), c.age) << c.naissance << " -> " << c.date;

    // Each date is read in its own mode.
    const KLDate saisie = KLDate().initWithGedcom(QStringLiteral("3/12/1850"), QString(), false);
    // This context lies inside the one above. Locals are destroyed in reverse order, so the inner
    // one puts back order 1 before the outer one puts back the order it found.
    CV5DateContexte moisDAbord(2);
    EXPECT_EQ(saisie.ageALaDate(gedcom("11 MAR 1900")), 49);
}

TEST(KLDateArithmetique, DifferencesInDays)
{
    // A positive result means that b is the later date. Partial dates start at their first day, so
    // 12 MAR to APR 1850 is 20 days, but a date that lies inside the other period gives 0 in both
    // directions. Times round down to whole days: 10:00 to 14:00 is 0, while 14:00 back to 10:00
    // is -1. Zero also answers for an unreadable or empty date.
    struct Cas {
        const char *a, *heureA, *b, *heureB;
        qint64 attendu;
    };
    // clang-format off
    const Cas cas[] = {
        { "1 JAN 1900", "", "2 JAN 1900", "", 1 },
        { "2 JAN 1900", "", "1 JAN 1900", "", -1 },
        { "1850", "", "1851", "", 365 },
        { "12 MAR 1850", "", "APR 1850", "", 20 },
        { "1850", "", "12 MAR 1850", "", 0 },
        { "12 MAR 1850", "", "1850", "", 0 },
        { "MAR 1850", "", "12 MAR 1850", "", 0 },
        { "12 MAR 1850", "", "12 MAR 1850", "14:00", 0 },
        { "12 MAR 1850", "14:00", "12 MAR 1850", "10:00", -1 },
        { "12 MAR 1850", "10:00", "12 MAR 1850", "14:00", 0 },
        { "12 MAR 1850", "10:00", "12 MAR 1850", "10:00", 0 },
        { "12 MAR 1850 (acte)", "", "13 MAR 1850", "", 1 },
        { "garbage", "", "12 MAR 1850", "", 0 },
        { "12 MAR 1850", "", "", "", 0 },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    for (const Cas &c : cas) {
        EXPECT_EQ(gedcom(c.a, c.heureA).EcartJourAvecLaDate(gedcom(c.b, c.heureB)), c.attendu)
            << c.a << " " << c.heureA << " -> " << c.b << " " << c.heureB;
    }
}

TEST(KLDateArithmetique, OrderOfApproximateDates)
{
    // Dates are compared only as far as both are known, so 1850 and MAR 1850 can each come before
    // or after the other. Equal dates also answer true twice, as does a pair with an empty or
    // unreadable date. A false therefore means that the order is ruled out, while a true only
    // means that it is possible.
    struct Cas {
        const char *a, *b;
        bool avant, apres;
    };
    // clang-format off
    const Cas cas[] = {
        { "1850", "MAR 1850", true, true },
        { "APR 1850", "MAR 1850", false, true },
        { "12 MAR 1850", "11 MAR 1850", false, true },
        { "11 MAR 1850", "12 MAR 1850", true, false },
        { "12 MAR 1850", "MAR 1850", true, true },
        { "MAR 1850", "12 MAR 1850", true, true },
        { "12 MAR 1850", "12 MAR 1850", true, true },
        { "1849", "1850", true, false },
        { "1851", "MAR 1850", false, true },
        { "MAR 1850", "APR 1850", true, false },
        // The end of a range counts.
        { "BET 1850 AND 1860", "1855", false, true },
        { "1850 (acte)", "1851", true, false },
        { "", "1850", true, true },
        { "1850", "", true, true },
        { "garbage", "1850", true, true },
        { "1850", "garbage", true, true },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    for (const Cas &c : cas) {
        const KLDate a = gedcom(c.a);
        const QString b = QString::fromLatin1(c.b);
        // The receiver is a KLDate but the other date is passed as its phrase. Both questions are
        // asked of the same object, as one answer does not follow from the other.
        EXPECT_EQ(a.canBeBefore(b), c.avant) << c.a << " before " << c.b;
        EXPECT_EQ(a.canBeAfter(b), c.apres) << c.a << " after " << c.b;
    }
}

TEST(KLDateArithmetique, FieldsOfADate)
{
    // anneeGregorienne and annee differ when the date is in another calendar: 25 DEC 1700 Julian
    // falls in 1701, and year XII of the Republican calendar starts in 1803.
    struct Cas {
        const char *phrase;
        bool gedcom;
        int anneeGregorienne, annee, mois, jour;
        bool valide, vide;
    };
    // clang-format off
    const Cas cas[] = {
        { "12 MAR 1850", true, 1850, 1850, 3, 12, true, false },
        { "12 MAR 1850 (acte)", true, 1850, 1850, 3, 12, true, false },
        { "BET 12 MAR 1850 AND 5 APR 1860", true, 1850, 1850, 4, 5, true, false },
        { "ABT 1850", true, 1850, 1850, 0, 0, true, false },
        { "@#DJULIAN@ 25 DEC 1700", true, 1701, 1700, 12, 25, true, false },
        { "@#DFRENCH R@ 1 VEND an XII", true, 1803, 12, 1, 1, true, false },
        { "3/12/1850", false, 1850, 1850, 3, 12, true, false },
        { "3/12/1850", true, 1850, 1850, 12, 3, true, false },
        { "", true, 0, 0, 0, 0, true, true },
        { "garbage", true, 0, 0, 0, 0, false, true },
        { "31 FEB 1850", true, 0, 0, 0, 0, false, true },
    };
    // clang-format on
    CV5DateContexte contexte(2);
    // The same text appears in both modes: 3/12/1850 is 12 March when typed, because the order
    // here is month first, and 3 December as GEDCOM.
    for (const Cas &c : cas) {
        const KLDate d = KLDate().initWithGedcom(QString::fromUtf8(c.phrase), QString(), c.gedcom);
        EXPECT_EQ(d.gregorianYear(), c.anneeGregorienne) << c.phrase;
        EXPECT_EQ(d.year(), c.annee) << c.phrase;
        EXPECT_EQ(d.month(), c.mois) << c.phrase;
        EXPECT_EQ(d.day(), c.jour) << c.phrase;
        // isValide and estVide have to be read together. An empty phrase is valid and empty, while
        // an unreadable one or an impossible day such as 31 FEB is invalid and counts as empty
        // too, with its fields at 0.
        EXPECT_EQ(d.isValide(), c.valide) << c.phrase;
        EXPECT_EQ(d.estVide(), c.vide) << c.phrase;
    }
    // An object that was never given a phrase is empty as well.
    EXPECT_TRUE(KLDate().estVide());
}

} // namespace
