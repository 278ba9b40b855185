/*
 * Checks how KLDate turns stored GEDCOM phrases, typed text, time stamps and 22-byte records into
 * phrases and display texts. Most tests walk a table of cases and compare the result with an
 * expected string, naming the failing row in the message. The conversions take no order or
 * language argument: both are shared state, set by a CV5DateContexte that has to be alive before
 * the call it governs. Loaded keyword words, the local time zone and a pinned current day are
 * shared in the same way, so tests that change them do so in a scope or set them back before going
 * on.
 */
#include "Dates/KLDate.h"
#include "CV5DateTestSupport.h"
#include "Dates/CV5DateVocabulaire.h"
#include "Dates/KLDateTextMemo.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLDate, DisplayTextsOfStoredPhrases)
{
    struct Cas {
        const char *phrase;
        // Selects the style of the text: 1 gives digits and symbols ("~ 1850"), 5 adds the
        // weekday, 7 spells the date in words, 9 keeps the year with a symbol for the keyword, and
        // 11 gives the GEDCOM phrase itself in its regular form.
        int format;
        // The first flag puts a calendar letter before the date, the second converts it to the
        // Gregorian calendar. 12 March 1700 Julian thus reads "J 12 March 1700" with the first and
        // "23 March 1700" with the second, eleven days later.
        bool calendrier, gregorien;
        // Empty when the phrase holds no readable date: a comment alone, unknown words, or an
        // impossible day such as 31 February. Format 11 can add to its input: 12 MAR 1500 comes
        // back with the Julian escape in front.
        const char *attendu;
    };
    // clang-format off
    const Cas cas[] = {
        { "12 MAR 1850", 1, false, false, "12/3/1850" },
        { "12 MAR 1850", 5, false, false, "Tuesday 12 March 1850" },
        { "12 MAR 1850", 7, false, false, "12 March 1850" },
        { "12 MAR 1850", 9, false, false, "1850" },
        { "12 MAR 1850", 11, false, false, "12 MAR 1850" },
        { "12 mar 1850", 11, false, false, "12 MAR 1850" },
        { "ABT 1850", 1, false, false, "~ 1850" },
        { "ABT 1850", 7, false, false, "about 1850" },
        { "BEF MAR 1850", 7, false, false, "before March 1850" },
        { "AFT 12 MAR 1850", 9, false, false, "> 1850" },
        { "CAL 1850", 9, false, false, "(c) 1850" },
        { "EST 1850", 7, false, false, "estimated 1850" },
        { "BET 1850 AND 1860", 1, false, false, "<> 1850 & 1860" },
        { "BET 12 MAR 1850 AND 1 APR 1851", 7, false, false, "between 12 March 1850 and 1 April 1851" },
        { "BET 12 MAR 1850 AND 1 APR 1851", 11, false, false, "BET 12 MAR 1850 AND 1 APR 1851" },
        { "@#DJULIAN@ 12 MAR 1700", 7, false, false, "12 March 1700" },
        { "@#DJULIAN@ 12 MAR 1700", 7, true, false, "J 12 March 1700" },
        { "@#DJULIAN@ 12 MAR 1700", 7, false, true, "23 March 1700" },
        { "@#DJULIAN@ 12 MAR 1700", 11, false, false, "@#DJULIAN@ 12 MAR 1700" },
        { "12 MAR 1500", 11, false, false, "@#DJULIAN@ 12 MAR 1500" },
        { "@#DHEBREW@ 15 NSN 5784", 7, true, false, "H 15 Nisan 5784" },
        { "@#DHEBREW@ 15 NSN 5784", 7, false, true, "23 April 2024" },
        // A Republican date never shows its calendar code.
        { "@#DFRENCH R@ 1 VEND an XII", 7, true, false, "1 vendémiaire an XII" },
        { "@#DFRENCH R@ 1 VEND an XII", 9, true, false, "an XII" },
        { "@#DFRENCH R@ 1 VEND an XII", 7, false, true, "24 September 1803" },
        // The comment follows the text unchanged, blanks included.
        { "12 MAR 1850  (acte n° 3)", 7, false, false, "12 March 1850  (acte n° 3)" },
        { "12 MAR 1850 (acte)", 11, false, false, "12 MAR 1850 (acte)" },
        { "(acte)", 7, false, false, "" },
        { "", 7, false, false, "" },
        { "garbage", 7, false, false, "" },
        { "FROM 1850", 7, false, false, "after 1850" },
        { "FROM 1850 TO 1860", 11, false, false, "FROM 1850 TO 1860" },
        { "31 FEB 1850", 7, false, false, "" },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    // The texts go through UTF-8 because some rows hold accented letters and a degree sign.
    for (const Cas &c : cas) {
        EXPECT_EQ(
            KLDate::dateTextFromGedcom(QString::fromUtf8(c.phrase), c.format, c.calendrier, c.gregorien),
            QString::fromUtf8(c.attendu))
            << c.phrase << " format " << c.format;
    }
    // QString compares a null and an empty string as equal, so this accepts either. Tests that
    // need a null string call isNull() instead.
    EXPECT_EQ(KLDate::dateTextFromGedcom(QString(), 7, false, false), QString());
    // Kept while a memo lives: the same texts, each by its own phrase, format
    // and options, the second time from memory.
    {
        // The memo has to outlive both passes, as the first fills it and the second reads from it.
        // The table repeats phrases on purpose: the Julian one appears in format 7 under three
        // pairs of flags, so a memo that ignored a flag would give back the text of another row.
        const KLDateTextMemo memo;
        for (int pass = 0; pass < 2; ++pass) {
            for (const Cas &c : cas) {
                EXPECT_EQ(KLDate::dateTextFromGedcom(
                              QString::fromUtf8(c.phrase), c.format, c.calendrier, c.gregorien),
                    QString::fromUtf8(c.attendu))
                    << c.phrase << " format " << c.format << " pass " << pass;
            }
        }
        EXPECT_EQ(KLDate::dateTextFromGedcom(QString(), 7, false, false), QString());
    }

    // A GEDCOM phrase is read day first whatever the order; the display follows it.
    CV5DateContexte moisDAbord(2);
    // The earlier context is still alive here; the newest one decides. Being locals, they are
    // destroyed in reverse order of construction.
    EXPECT_EQ(KLDate::dateTextFromGedcom(QStringLiteral("12 MAR 1850"), 7, false, false),
        QStringLiteral("March 12, 1850"));
    CV5DateContexte francais(1, QStringLiteral("fr"));
    EXPECT_EQ(KLDate::dateTextFromGedcom(QStringLiteral("ABT 12 MAR 1850"), 7, false, false),
        QStringLiteral("vers 12 mars 1850"));
}

// Three results are checked for a row: typed text to phrase, typed text to display, and the phrase
// read back to itself.
TEST(KLDate, TypedDatesInBothOrders)
{
    struct Cas {
        // 1 reads digits day first, 2 month first. "12/03/1850" becomes 12 MAR 1850 under 1 and 3
        // DEC 1850 under 2, and "12/31/1850" is a date under 2 but refused under 1, where 31 would
        // be the month.
        int ordre;
        // Decides the words of the display and also which typed words are understood, as with
        // "vers" and "Après" in the French rows.
        const char *langue;
        // Slashes can stand for a keyword: one before the year means before, one after it means
        // after, and a double slash separates the two ends of a range. A final comment in
        // parentheses is carried along, but without a date it yields nothing.
        const char *saisie;
        const char *gedcom;
        const char *affichage; // format 7
    };
    // clang-format off
    const Cas cas[] = {
        { 1, "en", "12/03/1850 (acte)", "12 MAR 1850 (acte)", "12 March 1850 (acte)" },
        { 2, "en", "12/03/1850 (acte)", "3 DEC 1850 (acte)", "December 3, 1850 (acte)" },
        { 1, "en", "12.3.1850", "12 MAR 1850", "12 March 1850" },
        { 2, "en", "3.12.1850", "12 MAR 1850", "March 12, 1850" },
        { 1, "en", "3/1850", "MAR 1850", "March 1850" },
        { 2, "en", "3/1850", "MAR 1850", "March 1850" },
        { 1, "en", "/1850", "BEF 1850", "before 1850" },
        { 1, "en", "1850/", "AFT 1850", "after 1850" },
        { 2, "en", "1/2/1850//1860", "BET 2 JAN 1850 AND 1860", "between January 2, 1850 and 1860" },
        { 1, "en", "about 12/3/1850", "ABT 12 MAR 1850", "about 12 March 1850" },
        { 1, "en", "c. 1850", "ABT 1850", "about 1850" },
        { 1, "fr", "vers 1850", "ABT 1850", "vers 1850" },
        { 1, "fr", "Après 12 mars 1850", "AFT 12 MAR 1850", "après 12 mars 1850" },
        { 1, "fr", "(c) 1850", "CAL 1850", "calculée 1850" },
        { 1, "en", "12 March 1850", "12 MAR 1850", "12 March 1850" },
        { 1, "en", "12/3/1500", "@#DJULIAN@ 12 MAR 1500", "12 March 1500" },
        { 1, "en", "J 12/3/1700", "@#DJULIAN@ 12 MAR 1700", "J 12 March 1700" },
        // A Republican date is read day first whatever the order.
        { 1, "fr", "2 vendémiaire an XII", "@#DFRENCH R@ 2 VEND an XII", "2 vendémiaire an XII" },
        { 2, "fr", "2 vendémiaire an XII", "@#DFRENCH R@ 2 VEND an XII", "2 vendémiaire an XII" },
        { 2, "fr", "1 Vend an XII (acte)", "@#DFRENCH R@ 1 VEND an XII (acte)", "1 vendémiaire an XII (acte)" },
        { 1, "en", "31/2/1850", "", "" },
        { 2, "en", "12/31/1850", "31 DEC 1850", "December 31, 1850" },
        { 1, "en", "12/31/1850", "", "" },
        { 1, "en", "(témoin)", "", "" },
        { 1, "en", "", "", "" },
        { 1, "en", "n'importe quoi", "", "" },
    };
    // clang-format on
    for (const Cas &c : cas) {
        // Built anew for each row, since order and language both vary from one row to the next.
        CV5DateContexte contexte(c.ordre, QString::fromLatin1(c.langue));
        const QString saisie = QString::fromUtf8(c.saisie);
        EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(saisie), QString::fromUtf8(c.gedcom))
            << c.ordre << " " << c.saisie;
        // The Julian letter appears for 1700, where that calendar had to be asked for, and not for
        // 1500, although both phrases carry the Julian escape.
        EXPECT_EQ(KLDate::dateTextFromSaisie(saisie, 7), QString::fromUtf8(c.affichage))
            << c.ordre << " " << c.saisie;
        // What an entry window stores reads back as the same phrase.
        const QString gedcom = QString::fromUtf8(c.gedcom);
        EXPECT_EQ(KLDate::dateTextFromGedcom(gedcom, 11, false, false), gedcom) << c.ordre << " " << c.saisie;
    }
}

TEST(KLDate, DatesOfTimeStamps)
{
    // The expected dates are local ones, so the zone is fixed here instead of being taken from the
    // machine running the test.
    KLScopedTimeZone paris("Europe/Paris");
    CV5DateContexte contexte(1);
    EXPECT_EQ(KLDate::dateTextFromTimeStamp(QStringLiteral("1998-03-12 14:30:00 +0100"), 7),
        QStringLiteral("12 March 1998"));
    // 23:30 at -0500 is 04:30 UTC on the 13th, hence 05:30 in Paris: the day moves on from the one
    // written in the stamp.
    EXPECT_EQ(KLDate::dateTextFromTimeStamp(QStringLiteral("1998-03-12 23:30:00 -0500"), 1),
        QStringLiteral("13/3/1998"))
        << "the date in the local time zone";
    EXPECT_EQ(KLDate::dateTextFromTimeStamp(QStringLiteral("1998-03-12 14:30:00 +0100"), 9),
        QStringLiteral("1998"));
    {
        KLScopedTimeZone newYork("America/New_York");
        // The same instant as the 23:30 stamp above. In New York it is still the evening of the
        // 12th, so the day now moves back.
        EXPECT_EQ(KLDate::dateTextFromTimeStamp(QStringLiteral("1998-03-13 05:30:00 +0100"), 1),
            QStringLiteral("12/3/1998"));
    }
    EXPECT_EQ(KLDate::dateTextFromTimeStamp(QString(), 7), QString());
    // A date in another layout, or a stamp with month 13 as on the next line, gives an empty text
    // and not a partly read date.
    EXPECT_EQ(KLDate::dateTextFromTimeStamp(QStringLiteral("12/03/1998"), 7), QString());
    EXPECT_EQ(KLDate::dateTextFromTimeStamp(QStringLiteral("1998-13-12 14:30:00 +0100"), 7), QString());
}

TEST(KLDate, TimesNextToADate)
{
    struct Cas {
        // Hour and minutes may be split by "h", ":" or "-", and minutes left out after "h" count
        // as zero. A bare "14" is refused for want of a separator. Minutes are padded to two
        // digits but hours are not: "14h5" gives 14:05 and "9h" gives 9:00. 24:00 is accepted,
        // while 25:00 and 14:60 are not.
        const char *heure;
        // A time is kept only beside a date that can be read: a valid "14h" is dropped when the
        // date is empty, impossible or mere words. A year alone is enough.
        const char *date;
        const char *attendu;
    };
    const Cas cas[] = {
        { "14h5", "12/3/1850", "14:05" },
        { "14:30", "12/3/1850", "14:30" },
        { "9h", "12/3/1850", "9:00" },
        { "0:00", "12/3/1850", "0:00" },
        { "24-00", "1850", "24:00" },
        { "25:00", "12/3/1850", "" },
        { "14:60", "12/3/1850", "" },
        { "14", "12/3/1850", "" },
        { "14h", "", "" },
        { "14h", "31/2/1850", "" },
        { "14h", "n'importe quoi", "" },
    };
    CV5DateContexte contexte(1);
    for (const Cas &c : cas) {
        EXPECT_EQ(KLDate::timeTextFromString(QString::fromLatin1(c.heure), QString::fromLatin1(c.date)),
            QString::fromLatin1(c.attendu))
            << c.heure << " with " << c.date;
    }
}

TEST(KLDate, YearWithoutKeyword)
{
    struct Cas {
        const char *phrase;
        // True reads the phrase as GEDCOM, false as typed text in the current order.
        bool gedcom;
        const char *attendu;
    };
    const Cas cas[] = {
        { "ABT 12 MAR 1850", true, "1850" },
        { "BET 1850 AND 1860", true, "1850" },
        { "AFT MAR 1850 (acte)", true, "1850" },
        { "@#DFRENCH R@ 1 VEND an XII", true, "an XII" },
        { "@#DJULIAN@ 12 MAR 1700", true, "J 1700" },
        { "12 MAR 1500", true, "1500" },
        { "3/12/1850", false, "1850" },
        { "n'importe quoi", true, "" },
        { "", true, "" },
    };
    CV5DateContexte contexte(2);
    for (const Cas &c : cas) {
        KLDate d;
        d.initWithGedcom(QString::fromUtf8(c.phrase), QString(), c.gedcom);
        // The keyword goes but the calendar mark stays: 12 MAR 1700 Julian gives "J 1700" and a
        // Republican date keeps its "an". A range gives its first year, so BET 1850 AND 1860
        // yields 1850.
        EXPECT_EQ(d.strYearNoKeyword(), QString::fromUtf8(c.attendu)) << c.phrase;
    }
    EXPECT_EQ(KLDate().strYearNoKeyword(), QString());
}

TEST(KLDate, ApproximatePhrases)
{
    CV5DateContexte contexte(1);
    // Calculated and estimated dates count as approximate too, as do ranges.
    for (const char *p :
        { "ABT 1850", "BEF 1850", "AFT 12 MAR 1850", "BET 1850 AND 1860", "CAL 1850", "EST 1850" })
        EXPECT_TRUE(KLDate::isDateGedcomApproximative(QString::fromLatin1(p))) << p;
    // The keyword alone does not decide: the same ABT phrase is refused once a comment follows it,
    // or when its date does not exist.
    for (const char *p : { "12 MAR 1850", "1850", "", "garbage", "ABT 1850 (acte)", "ABT 31 FEB 1850" })
        EXPECT_FALSE(KLDate::isDateGedcomApproximative(QString::fromLatin1(p))) << p;
}

TEST(KLDate, ConstructionAndFields)
{
    KLDate vide = KLDate::date();
    // isNull() is stricter than a comparison with an empty text: an object without a date holds
    // null strings, not merely empty ones.
    EXPECT_TRUE(vide.dateGed().isNull());
    EXPECT_TRUE(vide.timeGed().isNull());
    EXPECT_FALSE(vide.isGedcom());
    EXPECT_EQ(vide.description(), QString());

    KLDate d;
    d.initWithGedcom(QStringLiteral("12 MAR 1850 (acte)"), QStringLiteral("14:30"));
    // The third argument was left out above, so this also fixes its default: phrases are taken as
    // GEDCOM unless the caller says otherwise.
    EXPECT_TRUE(d.isGedcom());
    EXPECT_EQ(d.description(), QStringLiteral("12 MAR 1850 (acte)"));
    EXPECT_EQ(d.dateTextGedcom(), QStringLiteral("12 MAR 1850 (acte)"));
    EXPECT_EQ(d.timeGed(), QStringLiteral("14:30"));
    // The call is chained on its own result, so initWithGedcom has to hand back the object it
    // filled.
    EXPECT_FALSE(KLDate().initWithGedcom(QStringLiteral("12/3/1850"), QString(), false).isGedcom());
}

TEST(KLDate, TodayIsReadDayFirst)
{
    for (int ordre : { 1, 2 }) {
        CV5DateContexte contexte(ordre);
        // Pins the current day. With 5 March both numbers are valid months, so reading it month
        // first would give 3 MAY 2024, a plausible date that the comparison below catches.
        KLDate::setAujourdhui(QDate(2024, 3, 5));
        const KLDate d = KLDate::dateDuJour();
        EXPECT_EQ(d.dateGed(), QStringLiteral("5 MAR 2024")) << ordre;
        EXPECT_TRUE(d.isGedcom());
        EXPECT_TRUE(d.timeGed().isNull());
        // An invalid QDate lifts the pin, which the check after the loop relies on to find the
        // real current day again.
        KLDate::setAujourdhui(QDate());
    }
    EXPECT_EQ(KLDate::aujourdhui(), QDate::currentDate());
    const QDate jour = QDate::currentDate();
    // Builds the expected phrase from digits, day first, and lets format 11 put it in GEDCOM form,
    // so the check holds on whatever day the test runs.
    EXPECT_EQ(KLDate::dateDuJour().dateGed(),
        KLDate::dateTextFromGedcom(jour.toString(QStringLiteral("d M yyyy")), 11, false, false));
}

TEST(KLDate, DayMonthOrderOfTheProgram)
{
    CV5DateContexte contexte(1);
    // Changes the order while a context is alive, and the order read from CV5Date follows. The
    // typed date below has both numbers under 13, so either order gives a valid but different
    // date.
    KLDate::initDateWithOrder(2);
    EXPECT_EQ(CV5Date::OrdreJourMois(), 2);
    EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(QStringLiteral("3/12/1850")), QStringLiteral("12 MAR 1850"));
    KLDate::initDateWithOrder(1);
    EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(QStringLiteral("3/12/1850")), QStringLiteral("3 DEC 1850"));
}

// A phrase shown again, and a text read again, follow at once every change
// of the language, the day/month order and the keyword words loaded.
TEST(KLDate, PhrasesShownAgainFollowEveryChange)
{
    // Day and month are both under 13, so a text remembered under the other order would look right
    // and still differ from the expected one.
    const QString phrase = QStringLiteral("ABT 3 DEC 1850");
    const auto longue = [&] { return KLDate::dateTextFromGedcom(phrase, 7, false, false); };
    const auto chiffres = [&] { return KLDate::dateTextFromGedcom(phrase, 1, false, false); };
    // Packs the date at index 0 into one number, year, month, day: 3 December 1850 gives 18501203,
    // and a year alone 18500000. -1 means the text was refused.
    const auto lue = [](const char *texte) {
        CV5Date d;
        // Set before the analysis so that the check after it can tell whether reading a text,
        // known already or not, overwrote this field.
        d.Record().reserve9 = 7;
        const bool ok = d.Analyse(QString::fromUtf8(texte), false);
        // The reserved bytes stay the record's own, read afresh or not.
        EXPECT_EQ(d.Record().reserve9, 7) << texte;
        return ok ? d.GetAnnee(0) * 10000 + d.GetMois(0) * 100 + d.GetJour(0) : -1;
    };
    CV5DateContexte contexte(1);
    // The second round expects the very same results after all the settings have been changed and
    // put back, so texts kept from the first round must not leak into it.
    for (int tour = 0; tour < 2; ++tour) {
        EXPECT_EQ(longue(), QStringLiteral("about 3 December 1850"));
        EXPECT_EQ(chiffres(), QStringLiteral("~ 3/12/1850"));
        EXPECT_EQ(lue("3/12/1850"), 18501203);
        // Refused for now because "ante" is not among the loaded words; the same text is read
        // further down once it is.
        EXPECT_EQ(lue("ante 1850"), -1);
        {
            // The month names follow the language, the keyword words the loading.
            KLScopedLanguage francais(QStringLiteral("fr"));
            EXPECT_EQ(longue(), QStringLiteral("about 3 décembre 1850"));
        }
        KLDate::initDateWithOrder(2);
        EXPECT_EQ(chiffres(), QStringLiteral("~ 12/3/1850"));
        EXPECT_EQ(lue("3/12/1850"), 18500312);
        KLDate::initDateWithOrder(1);

        QList<QByteArray> mots = CV5DateVocabulaire::motsCles();
        // An assertion that stops the test, because the list is indexed just below and a shorter
        // one would be accessed out of range.
        ASSERT_EQ(mots.size(), 8);
        // The words serve both ways: this one changes what is displayed, the next one what can be
        // read. Both end with a space, and the displayed text has a single one before the day.
        mots[CV5Date::kVers] = "circa ";
        mots[CV5Date::kAvant] = "ante ";
        CV5DateVocabulaire::setMotsCles(mots);
        EXPECT_EQ(longue(), QStringLiteral("circa 3 December 1850"));
        EXPECT_EQ(lue("ante 1850"), 18500000);
        // Loads the regular words again. Without it the next round would show "circa" where it
        // expects "about", and would accept "ante 1850".
        CV5Date::ChargeTextesLocalises();
    }
}

// Records of the older file format, as stored: 22 bytes, years big-endian.
TEST(KLDate, OlderFormatRecords)
{
    struct Cas {
        // Spaces only group the digits under the column names below and are removed before
        // conversion.
        const char *octets; // hex
        const char *phrase;
        // Empty where the record gives no usable time, which does not stop its date from being
        // read. The reverse does not hold: the 31 February row has the same time bytes as the
        // first row, yet yields neither date nor time.
        const char *heure;
    };
    // clang-format off
    //  sep cal  kw   day  mon  -- year1 year2 hour min  C V X --
    const Cas cas[] = {
        { "2f 4747 0000 0c0c 0303 00 073a 073a 0e0e 1e1e 01 01 00 00", "12 MAR 1850", "14:30" },
        { "2f 0000 0000 0c0c 0303 00 073a 073a 0000 0000 01 01 00 00", "12 MAR 1850", "" },
        { "2f 0000 0000 0c0c 0303 00 073a 073a 0009 0000 01 01 00 00", "12 MAR 1850", "" },
        { "2f 0000 0000 0c0c 0303 00 073a 073a ffff ffff 01 01 00 00", "12 MAR 1850", "" },
        { "20 0000 0407 0000 0000 00 073a 073a 0000 0000 01 01 00 00", "ABT 1850", "" },
        { "20 0000 0307 0000 0000 00 073a 0744 0000 0000 01 01 00 00", "BET 1850 AND 1860", "" },
        { "20 4a4a 0000 0c0c 0303 00 06a4 06a4 0000 0000 01 01 01 00", "@#DJULIAN@ 12 MAR 1700", "" },
        { "20 5252 0000 0101 0101 00 000c 000c 0000 0000 01 01 00 00", "@#DFRENCH R@ 1 VEND an XII", "" },
        { "20 4848 0000 0f0f 0808 00 1698 1698 0a0a 0505 01 01 01 00", "@#DHEBREW@ 15 NSN 5784", "10:05" },
        { "00 0000 0000 0000 0000 00 0000 0000 0000 0000 00 00 00 00", "", "" },
        { "2f 0000 0000 1f1f 0202 00 073a 073a 0e0e 1e1e 01 01 00 00", "", "" },
        // A day without a month names no day: it is dropped, the year and keyword kept.
        { "20 0000 0400 0c0c 0000 00 073a 073a 0000 0000 01 01 00 00", "ABT 1850", "" },
        { "20 0000 0000 0c0c 0000 00 073a 073a 0000 0000 01 01 00 00", "1850", "" },
        { "20 0000 0307 0c0c 0003 00 073a 0744 0000 0000 01 01 00 00", "BET 1850 AND 12 MAR 1860", "" },
        { "20 0000 0307 0c0c 0300 00 073a 0744 0000 0000 01 01 00 00", "BET 12 MAR 1850 AND 1860", "" },
    };
    // clang-format on
    for (int ordre : { 1, 2 }) {
        // Day and month have their own places in the record, so the same phrases are expected
        // under both orders.
        CV5DateContexte contexte(ordre);
        for (const Cas &c : cas) {
            const QByteArray octets = QByteArray::fromHex(QByteArray(c.octets).replace(' ', ""));
            // Guards the table itself: a row with a missing or extra digit pair stops the test
            // here instead of failing later as a wrong date.
            ASSERT_EQ(octets.size(), 22) << c.octets;
            KLDate d;
            // Fills both texts beforehand, so that the rows expecting empty ones prove that
            // initWithData clears old values and does not just leave them.
            d.initWithGedcom(QStringLiteral("x"), QStringLiteral("x"), true);
            d.initWithData(octets);
            EXPECT_EQ(d.dateGed(), QString::fromUtf8(c.phrase)) << c.octets;
            EXPECT_EQ(d.timeGed(), QString::fromUtf8(c.heure)) << c.octets;
            EXPECT_TRUE(d.isGedcom()) << "the phrase is read as the GEDCOM phrase it is";
            // The day taken from the record must equal the one obtained by reading the resulting
            // phrase, so both ways of filling an object agree.
            EXPECT_EQ(d.day(), KLDate().initWithGedcom(d.dateGed(), QString()).day()) << c.octets;
            EXPECT_EQ(KLDate::dateTextFromGedcom(d.dateGed(), 11, false, false), d.dateGed())
                << c.octets << " reads back as written";
        }
    }

    // Data cut short is not read.
    KLDate court;
    // Begins like the first row of the table but holds 21 bytes, one short of a full record. The
    // spaces are harmless, as QByteArray::fromHex skips characters that are not hex digits.
    court.initWithData(QByteArray::fromHex("2f47470000 0c0c0303 00073a073a0e0e1e1e010100"));
    EXPECT_EQ(court.dateGed(), QString());
}

} // namespace
