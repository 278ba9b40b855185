/*
 * Reads date texts into CV5Date and checks the numbers used to sort and compare them: sort values,
 * intervals and day counts. Each test first creates a CV5DateContexte, because the day/month order
 * and the date words are shared by the whole program and affect how lue reads a text. Sort values
 * are minutes with a small fraction taken off for BEF and AFT, so that open dates fall between the
 * exact ones. Intervals come back in another CV5Date, whose fields then hold a length of time and
 * not a day.
 */
#include "CV5DateTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <iterator>

namespace
{

// The results of Analyse and AnalyseHeure are not looked at, so a refused text still gives a
// CV5Date, which the tests use to check impossible dates such as 29 FEB 1900. With a null heure
// AnalyseHeure is not called at all.
CV5Date lue(const char *texte, const char *heure = nullptr)
{
    CV5Date d;
    d.Analyse(QString::fromUtf8(texte), true);
    if (heure)
        d.AnalyseHeure(QString::fromLatin1(heure));
    return d;
}

// Dates in the order their sort values give; dates of one group sort together.
TEST(CV5DateTri, SortValuesOrderExactPartialApproximateAndRangedDates)
{
    // Rows of one group must be equal and must stand next to each other, since each row is
    // compared only with the one before it. The group number itself carries no order; the position
    // in the table does.
    struct Rang {
        const char *texte;
        const char *heure;
        int groupe;
    };
    // clang-format off
    const Rang rangs[] = {
        { "AFT 1849", nullptr, 1 }, { "AFT DEC 1849", nullptr, 1 }, { "AFT 31 DEC 1849", nullptr, 1 },
        { "BEF 1850", nullptr, 2 }, { "BEF JAN 1850", nullptr, 2 }, { "BEF 1 JAN 1850", "12:00", 2 },
        { "1850", nullptr, 3 }, { "ABT 1850", nullptr, 3 }, { "CAL 1850", nullptr, 3 }, { "EST JAN 1850", nullptr, 3 },
        { "BET 1850 AND 1860", nullptr, 3 }, { "1 JAN 1850", nullptr, 3 }, { "@#DJULIAN@ 20 DEC 1849", nullptr, 3 },
        { "1 JAN 1850", "0:01", 4 },
        { "BEF 12 MAR 1850", nullptr, 5 },
        { "12 MAR 1850", nullptr, 6 }, { "ABT 12 MAR 1850", nullptr, 6 },
        { "12 MAR 1850", "14:30", 7 },
        { "AFT 12 MAR 1850", "18:00", 8 },
        { "13 MAR 1850", nullptr, 9 },
        { "AFT MAR 1850", nullptr, 10 },
        { "APR 1850", nullptr, 11 },
        { "BET 1 JUN 1850 AND 1855", nullptr, 12 },
        { "AFT 1850", nullptr, 13 },
        { "1851", nullptr, 14 },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    // Comparing neighbours is enough, because equality and "less than" carry along the list. It
    // starts at 1 so that i - 1 exists.
    for (size_t i = 1; i < std::size(rangs); ++i) {
        const double avant = lue(rangs[i - 1].texte, rangs[i - 1].heure).ValeurTri(0);
        const double apres = lue(rangs[i].texte, rangs[i].heure).ValeurTri(0);
        if (rangs[i].groupe == rangs[i - 1].groupe)
            EXPECT_DOUBLE_EQ(avant, apres) << rangs[i - 1].texte << " = " << rangs[i].texte;
        else
            EXPECT_LT(avant, apres) << rangs[i - 1].texte << " < " << rangs[i].texte;
    }
}

// With J the first minute of 1900, AFT 1899 gives J - 0.9, BEF 1900 gives J - 0.1 and 1900 gives
// J. Both fractions are under a minute, so an open date still sorts after 23:59 of the day before,
// and "after" the old period comes ahead of "before" the new one.
TEST(CV5DateTri, SortValuesSitJustBeforeTheDayTheyName)
{
    CV5DateContexte contexte(1);
    struct Cas {
        const char *texte;
        int moitie;
        double attendu;
    };
    const qint64 jan1900 = CV5Date::GregorienVersSdn(1900, 1, 1);
    // AFT takes the start of the period that follows, at the precision given: a day leads to the
    // next day, a month to the next month, a year to the next year. Julian year -1 is followed by
    // year 1, as there is no year 0. The second half of a range has its own value, with no
    // fraction taken off.
    const Cas cas[] = {
        { "", 0, 0 },
        { "1900", 0, minutesDe(jan1900) },
        { "BEF 1900", 0, minutesDe(jan1900) - 0.1 },
        { "AFT 1899", 0, minutesDe(jan1900) - 0.9 },
        { "AFT 12 MAR 1900", 0, minutesDe(CV5Date::GregorienVersSdn(1900, 3, 13)) - 0.9 },
        { "AFT DEC 1900", 0, minutesDe(CV5Date::GregorienVersSdn(1901, 1, 1)) - 0.9 },
        { "BET 1850 AND 1860", 0, minutesDe(CV5Date::GregorienVersSdn(1850, 1, 1)) },
        { "BET 1850 AND 1860", 1, minutesDe(CV5Date::GregorienVersSdn(1860, 1, 1)) },
        { "AFT @#DFRENCH R@ an XIV", 0, minutesDe(CV5Date::GregorienVersSdn(1806, 10, 1)) - 0.9 },
        { "AFT @#DFRENCH R@ FRUC an XIV", 0, minutesDe(CV5Date::GregorienVersSdn(1806, 11, 1)) - 0.9 },
        { "AFT @#DFRENCH R@ VEND an XIII", 0, minutesDe(CV5Date::RepublicainVersSdn(13, 2, 1)) - 0.9 },
        // The month count of the Hebrew year is applied to the month numbers as they are.
        { "AFT @#DHEBREW@ AAV 5701", 0, minutesDe(CV5Date::HebreuVersSdn(5702, 1, 1)) - 0.9 },
        { "AFT @#DHEBREW@ ELL 5701", 0, minutesDe(CV5Date::HebreuVersSdn(5702, 2, 1)) - 0.9 },
        { "AFT @#DHEBREW@ ELL 5784", 0, minutesDe(CV5Date::HebreuVersSdn(5785, 1, 1)) - 0.9 },
        { "AFT @#DJULIAN@ -1", 0, minutesDe(CV5Date::JulienVersSdn(1, 1, 1)) - 0.9 },
        { "9 JAN 3454", 0, minutesDe(CV5Date::kSdnMaximum) },
    };
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(lue(c.texte).ValeurTri(c.moitie), c.attendu) << c.texte << " half " << c.moitie;

    // 14:30 is 14 * 60 + 30 = 870 minutes. A time that cannot be read, such as 25:00, leaves the
    // value of the day alone.
    EXPECT_DOUBLE_EQ(lue("12 MAR 1850", "14:30").ValeurTri(0) - lue("12 MAR 1850").ValeurTri(0), 870);
    EXPECT_DOUBLE_EQ(lue("12 MAR 1850", "25:00").ValeurTri(0), lue("12 MAR 1850").ValeurTri(0));
    // BEF and AFT are tied to the edge of the period, so a time of day does not move them.
    EXPECT_DOUBLE_EQ(lue("AFT 12 MAR 1850", "14:30").ValeurTri(0), lue("AFT 12 MAR 1850").ValeurTri(0));
    EXPECT_DOUBLE_EQ(lue("BEF 12 MAR 1850", "14:30").ValeurTri(0), lue("BEF 12 MAR 1850").ValeurTri(0));
    // 24:59 is accepted although 25:00 is not, and adds 24 * 60 + 59 = 1499 minutes.
    CV5Date tard = lue("9 JAN 3454", "24:59");
    EXPECT_DOUBLE_EQ(tard.ValeurTri(0), minutesDe(CV5Date::kSdnMaximum) + 1499)
        << "no overflow on the last day";
}

// One interval to compute. The expected text is compared even where reussi is false, so the fields
// written on a refusal are fixed by these cases too. "J0:4/2/50" reads as day 4, month 2, year 50,
// and since days and months count from 1 it means 50 years, 1 month and 3 days.
struct Ecart {
    const char *de;
    const char *a;
    bool reussi;
    const char *attendu; // the result as decritDate writes it, flags left out
};

// A month that would end on a missing day stops at the last one: 31 JAN to 28 FEB is a full month,
// 31 JAN to 27 FEB is 27 days. With ranges, half 0 holds the shortest span and half 1 the longest:
// 1850-1860 to 1900-1910 gives 40 (1860 to 1900) and 60 (1850 to 1910). For a backward interval
// the parts are negated before the 1 is added: 1 month and 14 days becomes month -1 + 1 = 0 and
// day -14 + 1 = -13.
TEST(CV5DateTri, Intervals)
{
    // clang-format off
    // Whole years, then months, then days, counted as a calendar counts them;
    // months and days count from 1.
    const Ecart ecarts[] = {
        { "1 JAN 1900", "1 JAN 1950", true, "J0:1/1/50 J0:1/1/50" },
        { "12 MAR 1850", "15 APR 1900", true, "J0:4/2/50 J0:4/2/50" },
        { "AFT 1900", "AFT 1950", false, "J0:1/1/50 J0:1/1/50" },
        { "BET 1850 AND 1860", "1900", true, "J1:1/1/40 J0:1/1/50" },
        { "ABT 1850", "1900", true, "J4:1/1/50 J0:1/1/50" },
        { "CAL 1850", "1900", true, "J0:1/1/50 J0:1/1/50" },
        { "1850", "CAL 1900", false, "J0:1/1/50 J0:1/1/50" },
        { "EST 1850", "EST 1900", true, "J4:1/1/50 J0:1/1/50" },
        { "EST 1850", "1900", false, "J0:1/1/50 J0:1/1/50" },
        { "AFT 1850", "ABT 1900", true, "J2:1/1/50 J0:1/1/50" },
        { "BEF 1850", "AFT 1900", true, "J1:1/1/50 J0:1/1/50" },
        { "BET 1850 AND 1860", "BET 1900 AND 1910", true, "J3:1/1/40 J7:1/1/60" },
        { "ABT 1850", "BET 1900 AND 1910", true, "J3:1/1/50 J7:1/1/60" },
        { "1850", "BET 1900 AND 1910", true, "J1:1/1/50 J0:1/1/60" },
        { "1850", "1910", true, "J0:1/1/60 J0:1/1/60" },
        { "1 JAN 1900", "1 JAN 1901", true, "J0:1/1/1 J0:1/1/1" },
        { "ABT 1900", "1 JUN 1900", true, "J4:1/6/0 J0:1/6/0" },
        { "15 FEB 1850", "15 MAR 1850", true, "J0:1/2/0 J0:1/2/0" },
        { "31 JAN 1850", "28 FEB 1850", true, "J0:1/2/0 J0:1/2/0" },
        { "31 JAN 1850", "27 FEB 1850", true, "J0:28/1/0 J0:28/1/0" },
        { "31 JAN 1850", "1 MAR 1850", true, "J0:2/2/0 J0:2/2/0" },
        { "29 FEB 1852", "28 FEB 1853", true, "J0:1/1/1 J0:1/1/1" },
        { "29 FEB 1852", "27 FEB 1853", true, "J0:30/12/0 J0:30/12/0" },
        { "12 MAR 1850", "12 MAR 1850", true, "J0:1/1/0 J0:1/1/0" },
        // Between two Julian dates the Julian months count (29 February 1700).
        { "@#DJULIAN@ 1 FEB 1700", "@#DJULIAN@ 1 MAR 1700", true, "J0:1/2/0 J0:1/2/0" },
        { "@#DJULIAN@ 1 FEB 1700", "1 MAR 1700", true, "J0:19/1/0 J0:19/1/0" }, // 11 FEB 1700 Gregorian
        // A time that runs backwards has every part negated.
        { "1900", "1850", true, "J0:1/1/-50 J0:1/1/-50" },
        { "4 JAN 1900", "1 JAN 1900", true, "J0:-2/1/0 J0:-2/1/0" },
        { "15 MAR 1900", "1 FEB 1900", true, "J0:-13/0/0 J0:-13/0/0" },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    for (const Ecart &e : ecarts) {
        CV5Date resultat;
        EXPECT_EQ(lue(e.de).CalculeEcart(lue(e.a), resultat), e.reussi) << e.de << " -> " << e.a;
        QString texte = decritDate(resultat);
        // decritDate puts its flags after a last blank, so the pattern cuts that blank and the
        // letters. A result with no flag has been trimmed and stays as it is.
        texte.remove(QRegularExpression(QStringLiteral(" [CVX]+$")));
        EXPECT_EQ(texte, QString::fromLatin1(e.attendu)) << e.de << " -> " << e.a;
        EXPECT_EQ(resultat.GetHeure(0) + resultat.GetMinute(0), 0);
    }

    // The time of day counts: less than 24 hours is no whole day.
    CV5Date r1;
    // From 14:00 to 10:00 the next day is 20 hours, so no whole day has passed and the day field
    // stays at 1. At 24 hours exactly it becomes 2.
    EXPECT_TRUE(lue("12 MAR 1850", "14:00").CalculeEcart(lue("13 MAR 1850", "10:00"), r1));
    // The two halves take 17 characters; 19 keeps the blank and the flag C and drops any flag
    // after it.
    EXPECT_EQ(decritDate(r1).left(19), QStringLiteral("J0:1/1/0 J0:1/1/0 C"));
    EXPECT_TRUE(lue("12 MAR 1850", "14:00").CalculeEcart(lue("13 MAR 1850", "14:00"), r1));
    EXPECT_EQ(r1.GetJour(0), 2);

    CV5Date r2;
    EXPECT_TRUE(lue("BET 1850 AND 1860").CalculeEcart(lue("1900"), r2));
    EXPECT_EQ(r2.GetAnnee(0), 40);
    EXPECT_EQ(r2.GetAnnee(1), 50);
}

TEST(CV5DateTri, OlderIntervalKeepsOneBound)
{
    CV5DateContexte contexte(1);
    CV5Date r;
    EXPECT_TRUE(lue("1 JAN 1900").CalculeEcartSimple(lue("1 JAN 1950"), r));
    EXPECT_EQ(r.GetAnnee(0), 50);
    EXPECT_EQ(r.GetCalendrier(0), 0);
    // The start may be later than 1900, so 50 years is an upper bound and the result says
    // "before". CalculeEcart returns both spans for such dates, while this method puts a single
    // bound in the keyword.
    EXPECT_TRUE(lue("AFT 1900").CalculeEcartSimple(lue("1950"), r));
    EXPECT_EQ(r.GetMotCle(0), CV5Date::kAvant);
    EXPECT_EQ(r.GetAnnee(0), 50);
    EXPECT_TRUE(lue("BET 1850 AND 1860").CalculeEcartSimple(lue("1900"), r));
    EXPECT_EQ(r.GetMotCle(0), CV5Date::kEntre);
    EXPECT_EQ(r.GetMotCle(1), CV5Date::kEt);
    EXPECT_EQ(r.GetAnnee(0), 40);
    EXPECT_EQ(r.GetAnnee(1), 50);
    EXPECT_FALSE(lue("AFT 1900").CalculeEcartSimple(lue("AFT 1950"), r));
    // r has held a range just before, so the keyword 0 in both halves shows that nothing of it
    // remains. The whole text is compared, which also requires that no flag is set.
    EXPECT_TRUE(lue("1850").CalculeEcartSimple(lue("1910"), r));
    EXPECT_EQ(decritDate(r), QStringLiteral("_0:1/1/60 _0:1/1/60"));
    // CalculeEcart accepts an interval that runs backwards and negates it; the older method
    // refuses it.
    EXPECT_FALSE(lue("1900").CalculeEcartSimple(lue("1850"), r)) << "a negative interval";
    EXPECT_FALSE(lue("4 JAN 1900").CalculeEcartSimple(lue("1 JAN 1900"), r)) << "negative by days";
}

TEST(CV5DateTri, DayNumbersAndDayCounts)
{
    CV5DateContexte contexte(1);
    EXPECT_EQ(lue("1 JAN 1900").NumeroJour(), CV5Date::GregorienVersSdn(1900, 1, 1));
    EXPECT_EQ(lue("").NumeroJour(), 0);
    EXPECT_EQ(lue("29 FEB 1900").NumeroJour(), 0);
    EXPECT_EQ(lue("1 JAN 1900").EcartJours(lue("2 JAN 1900")), 1);
    EXPECT_EQ(lue("2 JAN 1900").EcartJours(lue("1 JAN 1900")), -1);
    // Zero is the answer when either date is empty as well as for the same day, so a caller who
    // must tell them apart has to check the dates first.
    EXPECT_EQ(lue("1 JAN 1900").EcartJours(lue("")), 0);
    EXPECT_EQ(lue("").EcartJours(lue("1 JAN 1900")), 0);
    // These two are consecutive days: the Julian 4 October 1582 is the Gregorian 14 October.
    EXPECT_EQ(lue("@#DJULIAN@ 4 OCT 1582").EcartJours(lue("15 OCT 1582")), 1);

    CV5Date d = lue("1 JAN 1900", "10:00");
    EXPECT_EQ(d.ValeurMinutesDebut(), CV5Date::GregorienVersSdn(1900, 1, 1) * 1440 + 600);
    // Both bounds are included, so a range of one year accepts that year.
    EXPECT_TRUE(d.AnneeEntre(1900, 1900));
    EXPECT_TRUE(d.AnneeEntre(1800, 1950));
    EXPECT_FALSE(d.AnneeEntre(1901, 1950));
}

} // namespace
