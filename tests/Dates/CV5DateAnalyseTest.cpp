/*
 * Feeds GEDCOM and typed dates to CV5Date::Analyse and compares the resulting record, written out
 * by decritDate, with a table of expected texts. Each phrase is read under both day orders, with a
 * CV5DateContexte built beforehand for the order and the language. The tests after the table cover
 * what those texts do not show: the separator, a second parse on the same object, times of day, a
 * date and a time given together, and the keyword words of each language. A new kind of phrase
 * needs only a new row in the table.
 */
#include "CV5DateTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// An expected text holds the start half, the end half and trailing letters. A half is a calendar
// letter, or an underscore when none is set, then the keyword number, a colon and day/month/year
// with 0 for a missing part. BET 1 JAN 1850 AND MAR 1860 gives _3:1/1/1850 _7:0/3/1860, where 3 is
// the opening keyword and 7 is AND. A single date such as AFT 1900 is repeated in the end half
// without its keyword: _1:0/0/1900 _0:0/0/1900.
struct Phrase {
    // A refused phrase still has an exact expected record: 1900 is not a leap year, so 29 FEB 1900
    // keeps 29/2/1900 in the start half and leaves the end half at zero. Rows that name no
    // calendar also pin down the letter chosen: 4 OCT 1582 gives J, while 5 OCT 1582 gives an
    // underscore. The bytes are UTF-8 because of words such as après and must be decoded as such.
    const char *texte;
    // Selects the reading rules, so the same text may stand in two rows. BEF 14 <> gives the same
    // two halves both ways, but it is refused as GEDCOM and accepted when typed.
    bool gedcom;
    // Decides which keyword words are known: vers 1850 gives keyword 4 in fr but no date at all in
    // en. Month names are less strict, as 12 vendémiaire an II is read with en loaded.
    const char *langue;
    const char *jourDAbord; // order 1
    // Filled in only where typed numbers can be read two ways. 12/03/1900 is 12 March under order
    // 1 and 3 December under order 2. In the range from March 12 1850 to 3/4/1860 only the end
    // half changes, because the start names its month. A nullptr therefore states that both orders
    // must give the same record.
    const char *moisDAbord; // order 2 (nullptr: as with order 1)
};

// clang-format off
const Phrase kPhrases[] = {
    // Exact, partial and invalid dates.
    { "", false, "en", "_0:0/0/0 _0:0/0/0 V", nullptr },
    { "12 MAR 1850", true, "en", "_0:12/3/1850 _0:12/3/1850 CV", nullptr },
    { "MAR 1850", true, "en", "_0:0/3/1850 _0:0/3/1850 CV", nullptr },
    { "1850", true, "en", "_0:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "1900 ", true, "en", "_0:0/0/1900 _0:0/0/1900", nullptr },
    { "29 FEB 1900", true, "en", "_0:29/2/1900 _0:0/0/0", nullptr },
    { "29 FEB 1904", true, "en", "_0:29/2/1904 _0:29/2/1904 CV", nullptr },
    { "31 APR 1850", true, "en", "_0:31/4/1850 _0:0/0/0", nullptr },
    { "32 JAN 1850", true, "en", "J0:0/0/32 J0:0/0/32", nullptr },
    { "abc", false, "en", "J0:0/0/0 _0:0/0/0", nullptr },
    { "-500", false, "en", "J0:0/0/-500 J0:0/0/-500 CV", nullptr },
    { "67386", false, "en", "J0:0/0/0 _0:0/0/0", nullptr },
    { "12 Not a Month 1850", true, "en", "H0:12/0/1850 _0:0/0/0 X", nullptr }, // a day without a month
    { "12 MAR 67386", true, "en", "J0:12/3/0 _0:0/0/0", nullptr },
    // Typed numbers follow the order; GEDCOM phrases are always read day first.
    // A month word is the month whatever the order and wherever it stands.
    { "12/03/1900", false, "en", "_0:12/3/1900 _0:12/3/1900 CV", "_0:3/12/1900 _0:3/12/1900 CV" },
    { "12/03/1900", true, "en", "_0:12/3/1900 _0:12/3/1900 CV", nullptr },
    { "12 JAN 1900", false, "en", "_0:12/1/1900 _0:12/1/1900 CV", nullptr },
    { "12 MAR 1825", false, "en", "_0:12/3/1825 _0:12/3/1825 CV", nullptr },
    { "12 march 1825", false, "en", "_0:12/3/1825 _0:12/3/1825 CV", nullptr },
    { "25 DEC 1900", false, "en", "_0:25/12/1900 _0:25/12/1900 CV", nullptr },
    { "DEC 25 1900", false, "en", "_0:25/12/1900 _0:25/12/1900 CV", nullptr },
    { "March 12, 1825", false, "en", "_0:12/3/1825 _0:12/3/1825 CV", nullptr },
    { "DEC 25 1900", true, "en", "_0:25/12/1900 _0:25/12/1900 CV", nullptr },
    { "12-03-1900", false, "en", "J0:0/12/-3 J0:0/12/-3", nullptr },
    { "12.3.1900", false, "en", "_0:12/3/1900 _0:12/3/1900 CV", "_0:3/12/1900 _0:3/12/1900 CV" },
    // Keywords, their words and their symbols.
    { "AFT 1900", true, "en", "_1:0/0/1900 _0:0/0/1900 CV", nullptr },
    { "BEF 12 MAR 1850", true, "en", "_2:12/3/1850 _0:12/3/1850 CV", nullptr },
    { "ABT 1850", true, "en", "_4:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "CAL 1850", true, "en", "_5:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "EST 1850", true, "en", "_6:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "abt 12 mar 1850", true, "en", "_4:12/3/1850 _0:12/3/1850 CV", nullptr },
    { "ABT BEF 1900", true, "en", "J4:0/0/0 _2:0/0/0", nullptr },
    { "~ 1850", false, "en", "_4:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "(c) 1850", false, "en", "_5:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "> 1850", false, "en", "_1:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "< 1850", false, "en", "_2:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "after 12 March 1850", false, "en", "_1:12/3/1850 _0:12/3/1850 CV", nullptr },
    { "between March 12 1850 and 3/4/1860", false, "en", "_3:12/3/1850 _7:3/4/1860 CV",
        "_3:12/3/1850 _7:4/3/1860 CV" },
    { "about 1850", false, "en", "_4:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "après 12 mars 1850", true, "fr", "_1:12/3/1850 _0:12/3/1850 CV", nullptr },
    { "avant mars 1850", false, "fr", "_2:0/3/1850 _0:0/3/1850 CV", nullptr },
    { "vers 1850", false, "fr", "_4:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "calculée 1850", false, "fr", "_5:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "estimée 1850", false, "fr", "_6:0/0/1850 _0:0/0/1850 CV", nullptr },
    { "vers 1850", false, "en", "J0:0/0/0 _0:0/0/0", nullptr },
    // Ranges.
    { "BET 1900 AND 1910", true, "en", "_3:0/0/1900 _7:0/0/1910 CV", nullptr },
    { "BET 1910 AND 1900", true, "en", "_3:0/0/1910 _7:0/0/1900 V", nullptr },
    { "BET 1900 AND 1900", true, "en", "_3:0/0/1900 _7:0/0/1900 V", nullptr },
    { "BET 1900", true, "en", "_3:0/0/1900 J0:0/0/0", nullptr },
    { "BET 1 JAN 1850 AND MAR 1860", true, "en", "_3:1/1/1850 _7:0/3/1860 CV", nullptr },
    { "BET 1550 AND 1650", true, "en", "J3:0/0/1550 J7:0/0/1650 CV", nullptr },
    { "BET 10 AND 20", true, "en", "J3:0/0/10 J7:0/0/20 CV", nullptr },
    { "BET MAR 20 AND 1850", true, "en", "J3:0/3/20 _7:0/0/1850 CV", nullptr },
    { "BET 20 AND 10", true, "en", "J3:0/0/20 J7:0/0/10 V", nullptr },
    { "BET 10 ABT 20", true, "en", "J3:0/0/10 J4:0/0/20", nullptr },
    { "between 1850 and 1860", false, "en", "_3:0/0/1850 _7:0/0/1860 CV", nullptr },
    { "entre 1850 et 1860", false, "fr", "_3:0/0/1850 _7:0/0/1860 CV", nullptr },
    { "<> 1850 & 1860", false, "en", "_3:0/0/1850 _7:0/0/1860 CV", nullptr },
    { "1850 AND 1860", true, "en", "_0:0/0/1850 _0:0/0/1850", nullptr },
    // A range from a month to a month writes their year once, after the end.
    { "BET JUN AND DEC 1900", true, "en", "_3:0/6/1900 _7:0/12/1900 CV", nullptr },
    { "BET 1 JUN AND 30 SEP 1900", true, "en", "_3:1/6/1900 _7:30/9/1900 CV", nullptr },
    { "FROM MAR TO OCT 1901", true, "en", "_3:0/3/1901 _7:0/10/1901 CV", nullptr },
    { "BET JUN AND DEC 1500", true, "en", "J3:0/6/1500 J7:0/12/1500 CV", nullptr },
    { "@#DJULIAN@ BET JUN AND DEC 1700", true, "en", "J3:0/6/1700 J7:0/12/1700 CVX", nullptr },
    { "BET JUN AND @#DJULIAN@ DEC 1700", true, "en", "J3:0/6/1700 J7:0/12/1700 CVX", nullptr },
    { "BET VEND AND BRUM an III", true, "en", "R3:0/1/3 R7:0/2/3 CV", nullptr },
    { "entre juin et déc 1900", false, "fr", "_3:0/6/1900 _7:0/12/1900 CV", nullptr },
    { "BET DEC AND JUN 1900", true, "en", "_3:0/12/1900 _7:0/6/1900 V", nullptr },
    { "BET JUN AND 1900", true, "en", "_3:0/6/1900 _7:0/0/1900 V", nullptr },
    // In GEDCOM phrases a keyword that no date goes with makes no date.
    { "BEF 14 <>", true, "en", "J2:0/0/14 _3:0/0/0", nullptr },
    { "10 AND", true, "en", "J7:0/0/10 J0:0/0/10", nullptr },
    { "BEF 14 <>", false, "en", "J2:0/0/14 _3:0/0/0 CV", nullptr },
    // Calendars: escapes, codes, names, the reform and the other calendars' months.
    { "1500", false, "en", "J0:0/0/1500 J0:0/0/1500 CV", nullptr },
    { "4 OCT 1582", true, "en", "J0:4/10/1582 J0:4/10/1582 CV", nullptr },
    { "5 OCT 1582", true, "en", "_0:5/10/1582 _0:5/10/1582 CV", nullptr },
    { "OCT 1582", true, "en", "J0:0/10/1582 J0:0/10/1582 CV", nullptr },
    { "@#DJULIAN@ 1 JAN 1700", true, "en", "J0:1/1/1700 J0:1/1/1700 CVX", nullptr },
    { "@#DGREGORIAN@ 1500", true, "en", "G0:0/0/1500 G0:0/0/1500 CVX", nullptr },
    { "@#DROMAN@ 1850", true, "en", "?0:0/0/1850 ?0:0/0/1850 CVX", nullptr },
    { "J 1700", false, "en", "J0:0/0/1700 J0:0/0/1700 CVX", nullptr },
    { "Julien 1700", false, "en", "J0:0/0/1700 J0:0/0/1700 CVX", nullptr },
    { "@#DFRENCH R@ 1 VEND an XII", true, "en", "R0:1/1/12 R0:1/1/12 CVX", nullptr },
    { "@#DFRENCH R@ 3 COMP an III", true, "en", "R0:3/13/3 R0:3/13/3 CVX", nullptr },
    { "vendémiaire an II", false, "en", "R0:0/1/2 R0:0/1/2 CV", nullptr },
    { "12 vendémiaire an II", false, "en", "R0:12/1/2 R0:12/1/2 CV", nullptr },
    { "12 vendémiaire an II", true, "en", "R0:12/1/2 R0:12/1/2 CV", nullptr },
    { "jour comp. an 2", false, "en", "R0:0/13/2 R0:0/13/2 CV", nullptr },
    { "an XV", false, "en", "R0:0/0/15 _0:0/0/0", nullptr },
    { "@#DHEBREW@ 1 TSH 5600", true, "en", "H0:1/1/5600 H0:1/1/5600 CVX", nullptr },
    { "15 NSN 5600", true, "en", "H0:15/8/5600 H0:15/8/5600 CV", nullptr },
    { "1 ADS 5701", true, "en", "H0:1/7/5701 _0:0/0/0", nullptr },
    { "1 AdarII 5784", true, "en", "H0:1/7/5784 H0:1/7/5784 CV", nullptr },
    // Month names in English and French, commas and unaccented spellings.
    { "12 September 1850", true, "en", "_0:12/9/1850 _0:12/9/1850 CV", nullptr },
    { "12 sept 1850", true, "en", "_0:12/9/1850 _0:12/9/1850 CV", nullptr },
    { "12 mars, 1900", false, "fr", "_0:12/3/1900 _0:12/3/1900 CV", nullptr },
    { "12 fevrier 1900", true, "fr", "_0:12/2/1900 _0:12/2/1900 CV", nullptr },
    { "15 aout 1900", true, "fr", "_0:15/8/1900 _0:15/8/1900 CV", nullptr },
    { "1 déc 1900", true, "fr", "_0:1/12/1900 _0:1/12/1900 CV", nullptr },
    { "12 mars", false, "fr", "J0:0/0/12 J0:0/0/12", nullptr },
};
// clang-format on

TEST(CV5DateAnalyse, PhrasesGiveTheirRecordInBothOrders)
{
    for (const Phrase &p : kPhrases) {
        // Order 2 also runs for rows that have no text of their own for it, which catches an order
        // that wrongly affects GEDCOM phrases or month words.
        for (int ordre : { 1, 2 }) {
            // Has to be built before Analyse is called, since the result depends on both the order
            // and the language it is given.
            CV5DateContexte contexte(ordre, QString::fromLatin1(p.langue));
            const char *attendu = (ordre == 2 && p.moisDAbord) ? p.moisDAbord : p.jourDAbord;
            CV5Date d;
            const bool lu = d.Analyse(QString::fromUtf8(p.texte), p.gedcom);
            // Comparing the whole text checks both halves at once. This matters for a range that
            // writes its year once: BET JUN AND DEC 1900 must carry 1900 back into the start half,
            // and the same range with 1500 must give J on both sides.
            EXPECT_EQ(decritDate(d), QString::fromUtf8(attendu))
                << p.texte << (p.gedcom ? " (GEDCOM)" : " (typed)") << " order " << ordre;
            // The return value has to agree with EstComplete. Empty text is the exception: it must
            // return true whatever EstComplete says.
            EXPECT_EQ(lu, d.EstComplete() || *p.texte == 0) << p.texte;
        }
    }
}

// With two different separators in one text the earlier one is kept, so 12/03-1900 reports the
// slash and not the hyphen.
TEST(CV5DateAnalyse, SeparatorIsTheFirstOneMet)
{
    CV5DateContexte contexte(1);
    CV5Date d;
    d.Analyse(QStringLiteral("12/03-1900"), false);
    EXPECT_EQ(d.GetSeparateur(), '/');
    // Reusing the same object shows that the slash of the previous parse is cleared: a lone year
    // has no separator and gives 0.
    d.Analyse(QStringLiteral("1900"), false);
    EXPECT_EQ(d.GetSeparateur(), 0);
    d.Analyse(QStringLiteral("12 MAR 1850"), true);
    EXPECT_EQ(d.GetSeparateur(), ' ');
}

// Analyse must reset the whole record, because callers may parse several texts with one object.
TEST(CV5DateAnalyse, ParsingStartsAfresh)
{
    CV5DateContexte contexte(1);
    CV5Date d;
    // This range leaves a Julian letter, keywords 3 and 7 and an end date behind. An ASSERT is
    // used because the final comparison would prove nothing if this parse had failed.
    ASSERT_TRUE(d.Analyse(QStringLiteral("@#DJULIAN@ BET 1700 AND 1710"), true));
    ASSERT_TRUE(d.Analyse(QStringLiteral("1850"), true));
    // Nothing of the range may remain: no J, no keyword number other than 0, and an end half that
    // repeats 1850 instead of 1710.
    EXPECT_EQ(decritDate(d), QStringLiteral("_0:0/0/1850 _0:0/0/1850 CV"));
}

// There are three outcomes. A time that is read stores its values, text that is not recognised as
// a time leaves the record untouched, and an hour or minute out of range stores -1 in both fields.
TEST(CV5DateAnalyse, TimesOfDay)
{
    struct Cas {
        const char *texte;
        // Being read does not require digits: abc returns true and gives 0:00, while a bare 14
        // returns false.
        bool lu;
        // The limits are part of the table: 24:00 is accepted and 25:00 is not. In 10:60 only the
        // minute is wrong, yet the hour becomes -1 as well.
        int heure, minute;
    };
    const Cas cas[] = {
        { "14:30", true, 14, 30 },
        { "14h30", true, 14, 30 },
        { "14h 30", true, 14, 30 },
        { "24:00", true, 24, 0 },
        { "14h", true, 14, 0 },
        { "14H05", true, 14, 5 },
        { "9/5", true, 9, 5 },
        { "9-5", true, 9, 5 },
        { " 00:30", true, 0, 30 },
        { "abc", true, 0, 0 },
        { "14", false, 7, 7 },
        { "14 h 30", false, 7, 7 },
        { "", false, 7, 7 },
        { "25:00", false, -1, -1 },
        { "10:60", false, -1, -1 },
    };
    for (const Cas &c : cas) {
        CV5Date d;
        // Seeding both fields with 7 tells an untouched record apart from one set to 0 or -1. A
        // new row that is read should not expect 7 for either value, or it could pass without
        // anything being stored.
        d.Record().moitie[0].heure = 7;
        d.Record().moitie[0].minute = 7;
        EXPECT_EQ(d.AnalyseHeure(QString::fromLatin1(c.texte)), c.lu) << c.texte;
        EXPECT_EQ(d.GetHeure(0), c.heure) << c.texte;
        EXPECT_EQ(d.GetMinute(0), c.minute) << c.texte;
    }
}

TEST(CV5DateAnalyse, DateAndTimeTogether)
{
    // Order 1 makes 12/03/1850 the 12th of March, which the check on month 3 below relies on.
    CV5DateContexte contexte(1);
    CV5Date d;
    EXPECT_TRUE(d.AnalyseAvecHeure(QStringLiteral("12/03/1850"), QStringLiteral("14:30")));
    EXPECT_EQ(d.GetHeure(0), 14);
    EXPECT_EQ(d.GetMois(0), 3);
    // A good date does not make up for a bad time: the call fails as a whole.
    EXPECT_FALSE(d.AnalyseAvecHeure(QStringLiteral("12/03/1850"), QStringLiteral("25:00")));
    // The time is valid here, but the date is not, so the call fails and the hour ends at 0
    // instead of 14.
    EXPECT_FALSE(d.AnalyseAvecHeure(QStringLiteral("12 zzz"), QStringLiteral("14:30")));
    EXPECT_EQ(d.GetHeure(0), 0) << "no time without a date";
    // Either part may be empty. An empty time is accepted here although AnalyseHeure by itself
    // returns false for empty text, so the combined call cannot simply pass that result on.
    EXPECT_TRUE(d.AnalyseAvecHeure(QString(), QStringLiteral("14:30")));
    EXPECT_TRUE(d.AnalyseAvecHeure(QStringLiteral("1850"), QString()));
}

// The words come with a trailing space, so a date can be appended directly. They are looked up
// when asked for, not fixed at the first use, which is why two languages are tried in one run.
TEST(CV5DateAnalyse, KeywordWordsFollowTheLanguageLoaded)
{
    {
        // The inner braces end the French context before the English one is built, so the two
        // never exist together.
        CV5DateContexte contexte(1, QStringLiteral("fr"));
        EXPECT_EQ(CV5Date::TexteMotCle(CV5Date::kApres), QStringLiteral("après "));
        EXPECT_EQ(CV5Date::TexteMotCle(CV5Date::kEt), QStringLiteral("et "));
        EXPECT_EQ(CV5Date::TexteMotCle(CV5Date::kAucun), QString());
    }
    CV5DateContexte contexte(1, QStringLiteral("en"));
    EXPECT_EQ(CV5Date::TexteMotCle(CV5Date::kVers), QStringLiteral("about "));
    // A number that belongs to no keyword gives empty text, just as kAucun does.
    EXPECT_EQ(CV5Date::TexteMotCle(9), QString());
}

} // namespace
