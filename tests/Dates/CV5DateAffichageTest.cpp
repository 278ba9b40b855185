/*
 * Checks how dates are written: by numbered format, by pattern, by the default pattern drawn from
 * the typed text, and as GEDCOM phrases. Each test first sets up a context that fixes the
 * day/month order and, where given, the language, then parses a text into a date and compares what
 * the date writes. Most checks are driven by tables of cases. The last test closes the loop by
 * parsing the written phrase again and comparing both halves of the date.
 */
#include "CV5DateTestSupport.h"

#include <gtest/gtest.h>

namespace
{

struct Affichage {
    const char *langue;
    // 1 puts the day before the month and 2 the month before the day: 1 FEB 2000 in format 2 gives
    // 01/02/2000 or 02/01/2000. The Republican rows stay day first even with 2, as 12 VEND gives
    // 12/1.
    int ordre;
    const char *texte; // a GEDCOM phrase
    const char *heure; // nullptr: none
    // Format 11 writes the GEDCOM phrase, 10 the weekday alone, 12 and 13 the time on a 12 or 24
    // hour clock. The row with 99 expects the same dotted form as format 3.
    int format;
    // Puts the calendar letter before the date, as in "J 1 January 1700". With format 11 the
    // letter replaces the phrase, and a Gregorian date gives empty text.
    bool avecCalendrier;
    // Converts to the Gregorian calendar before writing: Julian 1 January 1700 becomes 11 January,
    // ten days later. Without a day there is nothing to shift, so Julian March 1700 stays March
    // 1700.
    bool enGregorien;
    const char *attendu;
};

// clang-format off
const Affichage kAffichages[] = {
    // The examples of the numbered formats.
    { "fr", 1, "12 MAR 1850", nullptr, 7, false, false, "12 mars 1850" },
    { "fr", 1, "MAR 1850", nullptr, 7, false, false, "mars 1850" },
    { "fr", 1, "ABT 1850", nullptr, 9, false, false, "~ 1850" },
    { "fr", 1, "BET 1850 AND 1860", nullptr, 7, false, false, "entre 1850 et 1860" },
    { "fr", 1, "@#DJULIAN@ 1 JAN 1700", nullptr, 11, false, false, "@#DJULIAN@ 1 JAN 1700" },
    { "en", 1, "1 JAN 2000", nullptr, 1, false, false, "1/1/2000" },
    { "en", 2, "1 FEB 2000", nullptr, 1, false, false, "2/1/2000" },
    { "en", 1, "1 FEB 2000", nullptr, 2, false, false, "01/02/2000" },
    { "en", 2, "1 FEB 2000", nullptr, 2, false, false, "02/01/2000" },
    { "en", 1, "1 FEB 2000", nullptr, 3, false, false, "1.2.2000" },
    { "en", 1, "1 FEB 2000", nullptr, 4, false, false, "01.02.2000" },
    { "en", 1, "1 JAN 2000", nullptr, 5, false, false, "Saturday 1 January 2000" },
    { "en", 2, "1 JAN 2000", nullptr, 5, false, false, "Saturday, January 1, 2000" },
    { "fr", 1, "1 JAN 2000", nullptr, 5, false, false, "samedi 1 janvier 2000" },
    { "en", 1, "1 JAN 2000", nullptr, 6, false, false, "Sat 1 Jan 2000" },
    { "en", 2, "AFT 1 JAN 2000", nullptr, 6, false, false, "after Sat, Jan 1, 2000" },
    { "en", 2, "12 MAR 1850", nullptr, 7, false, false, "March 12, 1850" },
    { "fr", 1, "BEF 12 FEB 1850", nullptr, 8, false, false, "< 12 fév 1850" },
    { "en", 2, "12 MAR 1850", nullptr, 8, false, false, "Mar 12, 1850" },
    { "en", 1, "BEF 12 MAR 1850", nullptr, 9, false, false, "< 1850" },
    { "en", 1, "BET 1850 AND 1860", nullptr, 9, false, false, "<> 1850 & 1860" },
    { "en", 1, "1 JAN 2000", nullptr, 10, false, false, "Saturday" },
    { "en", 1, "JAN 2000", nullptr, 10, false, false, "" },
    { "en", 1, "ABT 12 MAR 1850", nullptr, 11, false, false, "ABT 12 MAR 1850" },
    { "en", 1, "BET 1850 AND MAR 1860", nullptr, 11, false, false, "BET 1850 AND MAR 1860" },
    { "en", 1, "12 MAR 1850", "13:05", 12, false, false, "1:05" },
    { "en", 1, "12 MAR 1850", "0:05", 12, false, false, "0:05" },
    { "en", 1, "12 MAR 1850", "0:05", 13, false, false, "0:05" },
    { "en", 1, "12 MAR 1850", nullptr, 13, false, false, "0:00" },
    { "en", 1, "12 MAR 1850", "25:00", 13, false, false, ":" },
    { "en", 1, "BET 1850 AND 1860", "14:30", 13, false, false, "14:30" },
    { "en", 1, "12 MAR 1850", nullptr, 99, false, false, "12.3.1850" },
    // Empty and invalid dates.
    { "en", 1, "", nullptr, 7, false, false, "" },
    { "en", 1, "", nullptr, 13, false, false, "0:00" },
    { "en", 1, "29 FEB 1900", nullptr, 7, false, false, "" },
    { "en", 1, "29 FEB 1900", nullptr, 12, false, false, "0:00" },
    // Calendars.
    { "en", 1, "@#DJULIAN@ 1 JAN 1700", nullptr, 11, true, false, "J" },
    { "en", 1, "1 JAN 1700", nullptr, 11, true, false, "" },
    { "en", 1, "@#DJULIAN@ 1 JAN 1700", nullptr, 7, true, false, "J 1 January 1700" },
    { "en", 1, "@#DJULIAN@ 1 JAN 1700", nullptr, 7, false, true, "11 January 1700" },
    { "en", 1, "@#DJULIAN@ MAR 1700", nullptr, 7, false, true, "March 1700" },
    { "en", 1, "@#DJULIAN@ BET 1700 AND 1710", nullptr, 9, true, false, "J <> 1700 J & 1710" },
    { "en", 1, "@#DROMAN@ 1850", nullptr, 11, false, false, "@#DGREGORIAN@ 1850" },
    { "en", 1, "1500", nullptr, 11, false, false, "@#DJULIAN@ 1500" },
    { "en", 2, "@#DFRENCH R@ 12 VEND an XII", nullptr, 1, false, false, "12/1/an XII" },
    { "fr", 2, "@#DFRENCH R@ 12 VEND an XII", nullptr, 7, false, false, "12 vendémiaire an XII" },
    { "fr", 1, "@#DFRENCH R@ 1 VEND an XII", nullptr, 7, false, true, "24 septembre 1803" },
    { "fr", 1, "@#DFRENCH R@ 3 COMP an III", nullptr, 11, false, false, "@#DFRENCH R@ 3 COMP an III" },
    { "en", 1, "@#DFRENCH R@ 1 VEND an XII", nullptr, 5, false, false, "1 vendémiaire an XII" },
    { "en", 1, "@#DHEBREW@ 1 CSH 5600", nullptr, 7, false, false, "1 Heshvan 5600" },
    { "en", 1, "@#DHEBREW@ 1 CSH 5600", nullptr, 8, false, false, "1 Heshv 5600" },
    { "en", 1, "@#DHEBREW@ 1 CSH 5600", nullptr, 10, false, false, "" },
    { "en", 1, "@#DHEBREW@ AFT 1 CSH 5600", nullptr, 11, false, false, "@#DHEBREW@ AFT 1 CSH 5600" },
    // Negative years.
    { "en", 1, "-500", nullptr, 7, false, false, "-500" },
    { "en", 1, "@#DJULIAN@ 12 MAR -500", nullptr, 11, false, false, "@#DJULIAN@ 12 MAR 500 B.C." },
};
// clang-format on

TEST(CV5DateAffichage, NumberedFormats)
{
    for (const Affichage &a : kAffichages) {
        CV5DateContexte contexte(a.ordre, QString::fromLatin1(a.langue));
        CV5Date d;
        // The result isn't asserted because the table holds empty and impossible dates, such as 29
        // FEB 1900 in a year without a leap day, whose written form is checked too.
        d.Analyse(QString::fromUtf8(a.texte), true);
        // Without this call the time stays unset, which formats 12 and 13 write as 0:00. An hour
        // out of range, 25:00, is expected to leave only the colon.
        if (a.heure)
            d.AnalyseHeure(QString::fromLatin1(a.heure));
        EXPECT_EQ(d.TexteFormat(a.format, a.avecCalendrier, a.enGregorien), QString::fromUtf8(a.attendu))
            << a.texte << " format " << a.format << " order " << a.ordre << ' ' << a.langue;
    }
}

TEST(CV5DateAffichage, DefaultPatternFollowsTheSeparator)
{
    struct Cas {
        int ordre;
        const char *texte;
        const char *attendu;
    };
    // The separator typed is kept but the text is not copied: 12/03/1850 loses its leading zero,
    // and the symbol < comes back as the word "before".
    const Cas cas[] = {
        { 1, "12/03/1850", "12/3/1850" },
        { 2, "03/12/1850", "3/12/1850" },
        { 1, "12 mars 1850", "12 March 1850" },
        { 2, "MAR 12 1850", "March 12 1850" },
        { 1, "12.3.1850", "12.3.1850" },
        { 1, "1850", "1850" },
        { 1, "J 12/3/1700", "J 12/3/1700" },
        { 1, "< 12/3/1850", "before 12/3/1850" },
        { 1, "3/1850", "3/1850" },
    };
    for (const Cas &c : cas) {
        CV5DateContexte contexte(c.ordre);
        CV5Date d;
        // The false argument reads the text as typed rather than as a GEDCOM phrase, so the
        // context's order applies: with 2, 03/12/1850 is 12 March.
        ASSERT_TRUE(d.Analyse(QString::fromUtf8(c.texte), false)) << c.texte;
        EXPECT_EQ(d.Texte(false), QString::fromUtf8(c.attendu)) << c.texte;
        // Writing the date must not replace its pattern, so this check comes after the call to
        // Texte.
        EXPECT_EQ(d.GetFormat(), d.FormatParDefaut(true)) << "the default pattern stays";
    }
}

TEST(CV5DateAffichage, PatternTokens)
{
    CV5DateContexte contexte(1);
    CV5Date d;
    // One date serves all the patterns below: a single-digit day and month show the padding, and a
    // negative year shows the sign and the era.
    ASSERT_TRUE(d.Analyse(QStringLiteral("@#DJULIAN@ 5 MAR -44"), true));
    d.AnalyseHeure(QStringLiteral("9:07"));
    // %ABC writes the year without its sign and adds the era, whereas %a keeps the sign and writes
    // -44. Parentheses inside a token, as in %(A), appear around its value.
    EXPECT_EQ(d.Formate(QStringLiteral("%ABC")), QStringLiteral("44 (av J.C.)"));
    EXPECT_EQ(d.Formate(QStringLiteral("%(A)")), QStringLiteral("(44)"));
    EXPECT_EQ(d.Formate(QStringLiteral("%a")), QStringLiteral("-44"));
    EXPECT_EQ(d.Formate(QStringLiteral("%CC %CL %C")), QStringLiteral("[J] Julien J"));
    // Doubled letters pad to two digits, so day 5 and month 3 give 05-03. Text between tokens,
    // such as the h, is copied.
    EXPECT_EQ(d.Formate(QStringLiteral("%JJ-%MM %HH24h%XAM %HH12")), QStringLiteral("05-03 09h07 09"));
    // %S writes a blank, which separates day and month here.
    EXPECT_EQ(d.Formate(QStringLiteral("le %J%S%M")), QStringLiteral("le 5 3"));
    // These tokens write nothing for this date, and none of their letters may leak into the
    // result.
    EXPECT_EQ(d.Formate(QStringLiteral("%T%(T)%GC%GM%GK%?")), QString());

    CV5Date r;
    // Both halves of the date get the same calendar and year, and are changed together again
    // below.
    for (int moitie = 0; moitie < 2; ++moitie) {
        r.SetCalendrier('R', moitie);
        r.SetAnnee(25, moitie);
    }
    EXPECT_EQ(r.Formate(QStringLiteral("[%A]")), QStringLiteral("[]")) << "years above 20 are not written";
    // 20 is the highest Republican year that is written, so the limit is tested on both sides with
    // 25 and 20.
    r.SetAnnee(20, 0);
    r.SetAnnee(20, 1);
    EXPECT_EQ(r.Formate(QStringLiteral("%A")), QStringLiteral("an XX"));
}

TEST(CV5DateAffichage, NamesOfDaysAndMonths)
{
    CV5DateContexte contexte(1, QStringLiteral("fr"));
    CV5Date d;
    ASSERT_TRUE(d.Analyse(QStringLiteral("15 AUG 1900"), true));
    // The half is passed as 0 for the start of the date; NomJourDebut must agree with it.
    EXPECT_EQ(d.NomJour(0), QStringLiteral("mercredi"));
    EXPECT_EQ(d.NomJourDebut(), QStringLiteral("mercredi"));
    EXPECT_EQ(d.NomJourCourt(0), QStringLiteral("mer"));
    EXPECT_EQ(d.NomMois(0), QStringLiteral("août"));
    // The short name equals the full one for this month, unlike the weekday above, where mercredi
    // becomes mer.
    EXPECT_EQ(d.NomMoisCourt(0), QStringLiteral("août"));
    EXPECT_EQ(d.GetTexteMotCle(0), QString());
    ASSERT_TRUE(d.Analyse(QStringLiteral("BET 1850 AND 1860"), true));
    // Keywords carry their own trailing blank, so that a date can follow directly. The comparison
    // is exact and fails if the blank is lost.
    EXPECT_EQ(d.GetTexteMotCle(0), QStringLiteral("entre "));
    EXPECT_EQ(d.GetTexteMotCle(1), QStringLiteral("et "));
    // A date made of a year alone has no weekday, hence an empty name.
    EXPECT_EQ(d.NomJour(0), QString());
    ASSERT_TRUE(d.Analyse(QStringLiteral("@#DHEBREW@ 1 ELL 5600"), true));
    // The trailing blank is part of the expected name.
    EXPECT_EQ(d.NomMois(0), QStringLiteral("Elul "));
    // The Hebrew calendar has at most 13 months. Setting 14 directly, without parsing, checks that
    // a month out of range gives an empty name.
    d.SetMois(14, 0);
    EXPECT_EQ(d.NomMois(0), QString());
}

TEST(CV5DateAffichage, GregorianYear)
{
    CV5DateContexte contexte(1);
    struct Cas {
        const char *texte;
        int annee;
    };
    // Julian 25 December 1700 is 5 January 1701, eleven days later, so the year changes.
    // Republican year XII counts from its first day, 24 September 1803, and a range counts from
    // its start. Empty and invalid dates give 0.
    const Cas cas[] = { { "@#DJULIAN@ 25 DEC 1700", 1701 }, { "@#DFRENCH R@ an XII", 1803 },
        { "BET 1850 AND 1860", 1850 },
        { "-500", -501 }, // Julian 1 January -500 is in December -501, Gregorian
        { "", 0 }, { "29 FEB 1900", 0 } };
    for (const Cas &c : cas) {
        CV5Date d;
        d.Analyse(QString::fromUtf8(c.texte), true);
        // A pattern that writes only the day can't yield a year, so the right answer shows that
        // the year doesn't depend on the date's own pattern. The check below then makes sure the
        // pattern was left alone.
        d.SetFormat(QStringLiteral("%J"));
        EXPECT_EQ(d.AnneeGregorienne(), c.annee) << c.texte;
        EXPECT_EQ(d.GetFormat(), QStringLiteral("%J")) << "the format text is kept";
    }
}

// The GEDCOM phrase of a valid date reads back as the same date.
TEST(CV5DateAffichage, GedcomPhrasesReadBackAsTheSameDate)
{
    struct Source {
        const char *texte;
        // Tells the parser whether the text is a GEDCOM phrase or typed text. Typed texts such as
        // 12/03/-44 depend on the day/month order; whichever date they give must survive the trip.
        bool gedcom;
    };
    // clang-format off
    const Source sources[] = {
        { "12 MAR 1850", true }, { "MAR 1850", true }, { "1850", true }, { "ABT 12 MAR 1850", true },
        { "CAL 1850", true }, { "EST MAR 1850", true }, { "AFT 31 DEC 1900", true }, { "BEF 1 JAN 1900", true },
        { "BET 1850 AND 1860", true }, { "BET 12 MAR 1850 AND DEC 1851", true }, { "1500", false },
        { "4 OCT 1582", true }, { "5 OCT 1582", true }, { "@#DGREGORIAN@ 12 MAR 1500", true },
        { "@#DGREGORIAN@ 1582", true }, { "@#DROMAN@ 1850", true }, { "BET 1550 AND 1650", true },
        { "BET @#DJULIAN@ 1550 AND @#DGREGORIAN@ 1650", true }, { "BET 1600 AND @#DJULIAN@ 1700", true },
        { "@#DJULIAN@ 29 FEB 1700", true }, { "-500", false }, { "12/03/-44", false }, { "3/5", false },
        { "1 JAN 5", true }, { "@#DFRENCH R@ 1 VEND an I", true }, { "@#DFRENCH R@ 6 COMP an XI", true },
        { "vendémiaire an XIV", false }, { "ABT @#DFRENCH R@ 12 BRUM an II", true },
        { "@#DHEBREW@ 1 TSH 5600", true }, { "@#DHEBREW@ 30 CSH 5600", true },
        { "@#DHEBREW@ BET ADR 5784 AND ADS 5784", true }, { "1 Tishri 3762", false },
        { "@#DHEBREW@ 29 ELL 7213", true }, { "9 JAN 3454", true }, { "@#DGREGORIAN@ 25 NOV -4714", true },
        { "@#DJULIAN@ 2 JAN -4713", true }, { "12/03/1850", false }, { "après 12 mars 1850", true },
    };
    // clang-format on
    const auto gregorien = [](char c) { return (c == 'J' || c == 'R' || c == 'H') ? c : 'G'; };
    for (const Source &s : sources) {
        // With order 1, 12/03/1850 is 12 March, with order 2 it is 3 December. The phrase names
        // its month, so it must read back the same in both.
        for (int ordre : { 1, 2 }) {
            CV5DateContexte contexte(ordre, QStringLiteral("fr"));
            CV5Date d;
            ASSERT_TRUE(d.Analyse(QString::fromUtf8(s.texte), s.gedcom)) << s.texte;
            // The phrase may state a calendar that the source left out: 1500 is written as
            // @#DJULIAN@ 1500.
            const QString gedcom = d.TexteFormat(11, false, false);
            CV5Date relu;
            // EXPECT rather than ASSERT, so that a failed reading still reports which fields
            // differ.
            EXPECT_TRUE(relu.Analyse(gedcom, true)) << s.texte << " -> " << gedcom.toStdString();
            for (int moitie = 0; moitie < 2; ++moitie) {
                // Letters other than J, R and H count as Gregorian here, because a calendar that
                // was written out and one that was implied may be held under different letters.
                EXPECT_EQ(gregorien(relu.GetCalendrier(moitie)), gregorien(d.GetCalendrier(moitie)))
                    << s.texte << " -> " << gedcom.toStdString();
                // Both halves are compared, so that a range must keep its second keyword as well
                // as its first.
                EXPECT_EQ(relu.GetMotCle(moitie), d.GetMotCle(moitie)) << s.texte;
                EXPECT_EQ(relu.GetJour(moitie), d.GetJour(moitie))
                    << s.texte << " -> " << gedcom.toStdString();
                EXPECT_EQ(relu.GetMois(moitie), d.GetMois(moitie))
                    << s.texte << " -> " << gedcom.toStdString();
                // The phrase writes year -500 as 500 B.C., so reading it must restore the sign.
                EXPECT_EQ(relu.GetAnnee(moitie), d.GetAnnee(moitie))
                    << s.texte << " -> " << gedcom.toStdString();
            }
        }
    }
}

} // namespace
