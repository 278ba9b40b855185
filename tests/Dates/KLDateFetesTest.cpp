/*
 * Checks the KLDate functions that turn a year or a date text into a text to show, and those that
 * tell its calendar. The tables hold pointers to static functions, so one loop covers several of
 * them. The wording depends on the order and language that CV5DateContexte sets for the whole
 * program, so an expected text holds only under the context in force. A request with no answer
 * gives an empty text.
 */
#include "CV5DateTestSupport.h"
#include "Dates/KLDate.h"

#include <gtest/gtest.h>

namespace
{

// The movable feasts are counted from Easter. For 31 March 2024, Mardi Gras is 47 days before,
// Ascension 39 days after and Pentecost 49 days after. The same count from the Julian Easter of
// 1500 gives 19 April less 47 days, 3 March. Year 0 and negative years give an empty text.
TEST(KLDateFetes, FeastDaysOfAYear)
{
    struct Cas {
        QString (*fete)(int);
        int annee;
        const char *attendu;
    };
    // clang-format off
    const Cas cas[] = {
        { &KLDate::strDatePaquesWithYear, 2024, "31 March 2024" },
        { &KLDate::strDateMardiGrasWithYear, 2024, "13 February 2024" },
        { &KLDate::strDateCendresWithYear, 2024, "14 February 2024" },
        { &KLDate::strDateRameauxWithYear, 2024, "24 March 2024" },
        { &KLDate::strDateAscensionWithYear, 2024, "9 May 2024" },
        { &KLDate::strDatePentecoteWithYear, 2024, "19 May 2024" },
        { &KLDate::strDateTriniteWithYear, 2024, "26 May 2024" },
        { &KLDate::strDateFeteDieuWithYear, 2024, "30 May 2024" },
        { &KLDate::strDatePaquesOrthodoxesWithYear, 2024, "5 May 2024" },
        { &KLDate::strDatePaqueJuiveWithYear, 2024, "23 April 2024" },
        { &KLDate::strDatePaqueJuiveWithYear, 2025, "13 April 2025" },
        // Easter by the Gregorian computus in every year; the other feasts of
        // 1500 around the Julian Easter (19 April 1500), in the Julian calendar.
        { &KLDate::strDatePaquesWithYear, 1500, "1 April 1500" },
        { &KLDate::strDatePaquesWithYear, 1582, "18 April 1582" },
        { &KLDate::strDateMardiGrasWithYear, 1500, "3 March 1500" },
        { &KLDate::strDateRameauxWithYear, 1582, "8 April 1582" },
        { &KLDate::strDatePaquesOrthodoxesWithYear, 1500, "19 April 1500" },
        { &KLDate::strDatePaqueJuiveWithYear, 1582, "7 April 1582" },
        { &KLDate::strDatePaquesWithYear, 0, "" },
        { &KLDate::strDatePentecoteWithYear, -3, "" },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    for (const Cas &c : cas)
        EXPECT_EQ(c.fete(c.annee), QString::fromUtf8(c.attendu)) << c.annee << " " << c.attendu;

    // The order also decides how a date is written, not just how it is read.
    CV5DateContexte moisDAbord(2);
    EXPECT_EQ(KLDate::strDatePaquesWithYear(2024), QStringLiteral("March 31, 2024"));
    // A third context on top of the others goes back to the day first and brings in the French
    // month names.
    CV5DateContexte francais(1, QStringLiteral("fr"));
    EXPECT_EQ(KLDate::strDateAscensionWithYear(2024), QStringLiteral("9 mai 2024"));
}

TEST(KLDateFetes, ConversionsToTheFourCalendars)
{
    // A text without a calendar is taken as Julian when it is early enough, so 4/10/1582 becomes
    // 14 October, and a leading J asks for Julian at a later date. The two ends of a range are
    // converted separately: the gap is 12 days at the start of 1900 and 13 a year later, hence 20
    // and then 19 December. An impossible day, or one outside the Republican calendar, gives an
    // empty text.
    struct Cas {
        QString (*conversion)(const QString &);
        const char *texte;
        const char *attendu;
    };
    // clang-format off
    const Cas cas[] = {
        { &KLDate::strDateJulienConvertionWithYear, "1/1/1900", "20 December 1899" },
        { &KLDate::strDateGregorienConvertionWithYear, "J 20/12/1899", "1 January 1900" },
        { &KLDate::strDateGregorienConvertionWithYear, "4/10/1582", "14 October 1582" },
        { &KLDate::strDateHebraiqueConvertionWithYear, "23/4/2024", "15 Nisan 5784" },
        { &KLDate::strDateRepublicainConvertionWithYear, "24 SEP 1803", "1 vendémiaire an XII" },
        { &KLDate::strDateRepublicainConvertionWithYear, "1 JAN 1900", "" },
        { &KLDate::strDateRepublicainConvertionWithYear, "@#DJULIAN@ 12 SEP 1803", "1 vendémiaire an XII" },
        // Both dates of a range.
        { &KLDate::strDateJulienConvertionWithYear, "between 1/1/1900 and 1/1/1901",
            "between 20 December 1899 and 19 December 1900" },
        { &KLDate::strDateJulienConvertionWithYear, "31/2/1900", "" },
        { &KLDate::strDateJulienConvertionWithYear, "", "" },
        { &KLDate::strDateGregorienConvertionWithYear, "n'importe quoi", "" },
    };
    // clang-format on
    CV5DateContexte contexte(1);
    for (const Cas &c : cas)
        EXPECT_EQ(c.conversion(QString::fromUtf8(c.texte)), QString::fromUtf8(c.attendu)) << c.texte;

    // Typed texts are read in the order of the program, GEDCOM phrases day first.
    CV5DateContexte moisDAbord(2);
    // Read month first, this is 13 January, and 12 days less gives 1 January; day first there
    // would be no month 13.
    EXPECT_EQ(KLDate::strDateJulienConvertionWithYear(QStringLiteral("1/13/1900")),
        QStringLiteral("January 1, 1900"));
    EXPECT_EQ(KLDate::strDateRepublicainConvertionWithYear(QStringLiteral("24 SEP 1803")),
        QStringLiteral("1 vendémiaire an XII"));
}

TEST(KLDateFetes, CalendarOfADateText)
{
    // French is needed here, as the full month names are read with the words of the current
    // language.
    CV5DateContexte contexte(1, QStringLiteral("fr"));
    EXPECT_TRUE(KLDate::isDateRepublicaine(QStringLiteral("1 vendémiaire an XII")));
    EXPECT_TRUE(KLDate::isDateRepublicaine(QStringLiteral("@#DFRENCH R@ 1 VEND an XII (acte)")));
    EXPECT_TRUE(KLDate::isDateRepublicaine(QStringLiteral("1 Vend an XII")));
    EXPECT_FALSE(KLDate::isDateRepublicaine(QStringLiteral("12 MAR 1850")));
    // Republican months have 30 days, so the right words are not enough: the date must exist as
    // well.
    EXPECT_FALSE(KLDate::isDateRepublicaine(QStringLiteral("31 vendémiaire an XII")));
    // A null QString and an empty one are checked apart, and both must give false.
    EXPECT_FALSE(KLDate::isDateRepublicaine(QString()));
    EXPECT_FALSE(KLDate::isDateRepublicaine(QStringLiteral("")));

    // With no calendar in the text the year decides: 1500 is Julian and 1700 is not, unless the
    // phrase says so itself.
    EXPECT_TRUE(KLDate::isDateJulienne(QStringLiteral("12/3/1500")));
    EXPECT_TRUE(KLDate::isDateJulienne(QStringLiteral("@#DJULIAN@ 12 MAR 1700")));
    EXPECT_FALSE(KLDate::isDateJulienne(QStringLiteral("12/3/1700")));
    EXPECT_FALSE(KLDate::isDateJulienne(QStringLiteral("1 vendémiaire an XII")));
    EXPECT_FALSE(KLDate::isDateJulienne(QString()));
}

} // namespace
