// The date forms of GEDCOM 5.5 that a file may hold: what the engine reads
// from each (its sort value, told by a phrase of the same meaning) and the
// GEDCOM phrase it writes back.
#include "CV5DateTestSupport.h"
#include "Dates/KLDate.h"
#include "Dates/KLGedcomDateCalendar.h"

#include <gtest/gtest.h>

namespace
{

double sortValue(const char *phrase)
{
    return KLDate::sdnFromGedcom(QString::fromUtf8(phrase), QString());
}

QString gedcomForm(const char *phrase)
{
    return KLDate::dateTextFromGedcom(QString::fromUtf8(phrase), 11, false, false);
}

TEST(KLDateGedcomForms, EveryFormIsReadAndWrittenBack)
{
    struct Case {
        const char *phrase;
        const char *sortsAs; // a phrase of the same sort value
        const char *written; // format 11, in its own calendar
    };
    // clang-format off
    const Case cases[] = {
        // Periods: FROM x TO y sorts as its start, FROM x as AFT x, TO x as BEF x.
        { "FROM 1850 TO 1860", "BET 1850 AND 1860", "FROM 1850 TO 1860" },
        { "from 12 mar 1850 to 1860", "12 MAR 1850", "FROM 12 MAR 1850 TO 1860" },
        { "FROM 12 MAR 1850", "AFT 12 MAR 1850", "FROM 12 MAR 1850" },
        { "TO DEC 1860", "BEF DEC 1860", "TO DEC 1860" },
        { "FROM 10 TO 20", "BET 10 AND 20", "@#DJULIAN@ FROM 10 TO 20" },
        { "@#DJULIAN@ FROM 1 JAN 1700 TO 1710", "@#DJULIAN@ 1 JAN 1700", "@#DJULIAN@ FROM 1 JAN 1700 TO 1710" },
        // INT keeps its text as the comment, which follows the phrase.
        { "INT 1850 (about then)", "1850", "INT 1850 (about then)" },
        { "INT @#DJULIAN@ 1 JAN 1700 (in the Julian calendar)", "@#DJULIAN@ 1 JAN 1700",
          "INT @#DJULIAN@ 1 JAN 1700 (in the Julian calendar)" },
        // Dual years stand for the later year, in the Julian calendar.
        { "11 FEB 1731/32", "@#DJULIAN@ 11 FEB 1732", "@#DJULIAN@ 11 FEB 1732" },
        { "1699/00", "@#DJULIAN@ 1700", "@#DJULIAN@ 1700" },
        { "BET 1 JAN 1731/32 AND 1740", "@#DJULIAN@ 1 JAN 1732", "@#DJULIAN@ BET 1 JAN 1732 AND 1740" },
        // B.C. years.
        { "44 B.C.", "-44", "@#DJULIAN@ 44 B.C." },
        { "15 MAR 44 B.C.", "15 MAR -44", "@#DJULIAN@ 15 MAR 44 B.C." },
        { "10 bc", "-10", "@#DJULIAN@ 10 B.C." },
        { "BET 100 B.C. AND 50 B.C.", "-100", "@#DJULIAN@ BET 100 B.C. AND 50 B.C." },
        // A range between two months of one year takes the year for both.
        { "BET JUN AND DEC 1900", "BET JUN 1900 AND DEC 1900", "BET JUN 1900 AND DEC 1900" },
        { "bet jan and jul 1900", "JAN 1900", "BET JAN 1900 AND JUL 1900" },
        { "BET 1 JUN AND 30 SEP 1900", "1 JUN 1900", "BET 1 JUN 1900 AND 30 SEP 1900" },
        { "FROM MAR TO OCT 1901", "MAR 1901", "FROM MAR 1901 TO OCT 1901" },
        { "BET JUN AND DEC 1500", "@#DJULIAN@ JUN 1500", "@#DJULIAN@ BET JUN 1500 AND DEC 1500" },
        { "@#DGREGORIAN@ BET JUN AND DEC 1500", "@#DGREGORIAN@ JUN 1500",
          "@#DGREGORIAN@ BET JUN 1500 AND DEC 1500" },
        // Forms read already stay as they were.
        { "@#DHEBREW@ 15 NSN 5784", "@#DHEBREW@ 15 NSN 5784", "@#DHEBREW@ 15 NSN 5784" },
        { "ABT 1850", "ABT 1850", "ABT 1850" },
    };
    // clang-format on
    CV5DateContexte context(1);
    for (const Case &c : cases) {
        EXPECT_NE(sortValue(c.phrase), 0.0) << c.phrase;
        EXPECT_DOUBLE_EQ(sortValue(c.phrase), sortValue(c.sortsAs)) << c.phrase;
        EXPECT_EQ(gedcomForm(c.phrase), QString::fromUtf8(c.written)) << c.phrase;
        // What is written back reads as the same date.
        const QString again = gedcomForm(c.written);
        EXPECT_EQ(again, QString::fromUtf8(c.written)) << c.phrase;
        EXPECT_DOUBLE_EQ(sortValue(c.written), sortValue(c.phrase)) << c.phrase;
    }
}

// Texts that are no date of the grammar give no sort value: the import
// keeps them as typed.
TEST(KLDateGedcomForms, OtherTextsAreNotRead)
{
    CV5DateContexte context(1);
    for (const char *phrase : { "(Unknown)", "Abt. 1885", "Unknown", "abt 1885-1890", "FROM 1860 TO 1850",
             "FROM 1850 AND 1860", "BET 1850 TO 1860", "FROM TO 1850", "TO", "INT", "1850 INT",
             "INT INT 1850", "1850/05", "1731/32/33", "B.C.", "44 B.C. B.C.",
             // A keyword that no date goes with, or a range whose end comes first.
             "BEF 14 <>", "10 AND", "12 MAR 10 AND", "ABT ?", "BEF 1900s", "AFT (c)", "BET 1900 AND",
             "FROM abc", "BET DEC AND JUN 1900", "BET JUN AND 1900" }) {
        EXPECT_EQ(sortValue(phrase), 0.0) << phrase;
        EXPECT_EQ(gedcomForm(phrase), QString()) << phrase;
    }
}

// What a file's DATE holds is a date only when its GEDCOM form reads back
// as the same date; any other text is a phrase, which the exchange keeps and
// writes as it is.
TEST(KLDateGedcomForms, OnlyDatesThatReadBackAreDates)
{
    struct Case {
        const char *text;
        bool date;
    };
    // clang-format off
    const Case cases[] = {
        { "BEF  14(c)", false }, // the mark of a calculated date, no date with it
        { "ABT 1850 (e)", false },
        { "1850 (C)", false },
        { "BEF 14 <>", false },
        { "AFT (c)", false },
        { "Abt. 1885", false },
        { "(during the war)", false },
        { "BET JUN AND DEC 1900", true },
        { "12 MAR 1850 (acte)", true }, // a comment, not a keyword
        { "1850 (census)", true },
        { "INT 1850 (c)", true }, // the text of INT is a phrase of its own
        { "@#DGREGORIAN@ BEF 14", true },
    };
    // clang-format on
    CV5DateContexte context(1);
    for (const Case &c : cases)
        EXPECT_EQ(KLGedcomDateCalendar::readsAsDate(QString::fromUtf8(c.text)), c.date) << c.text;
    // A phrase says nothing of its calendar.
    EXPECT_FALSE(KLGedcomDateCalendar::isJulianBeforeReformOnly(QStringLiteral("BEF  14(c)")));
    EXPECT_TRUE(KLGedcomDateCalendar::isJulianBeforeReformOnly(QStringLiteral("BEF 14 (acte)")));
}

} // namespace
