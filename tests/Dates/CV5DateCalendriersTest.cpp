/*
 * Checks the conversions between calendar dates and serial day numbers for the calendars G, J, R
 * and H. A fixture table is run in both directions, then hand-picked values probe the edges, where
 * a refused date gives 0 and a refused number gives a date of zeros. The last tests cover the
 * weekday derived from a day number and the length of Hebrew years.
 */
#include "CV5DateTestSupport.h"
#include "Dates/CV5Date.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace
{

struct Ligne {
    char calendrier;
    int annee, mois, jour;
    qint64 sdn;
};

// Dates of the four calendars with their day numbers, generated once from
// hebcal and convertdate (see calendars/make_calendar_table.py).
QList<Ligne> tableDesCalendriers()
{
    QList<Ligne> lignes;
    // The columns are letter, year, month, day and day number. toInt and toLongLong turn an
    // unreadable cell into 0, so a damaged row shows up as a failed comparison later, not here.
    for (const QStringList &c : lignesDeFixture(QStringLiteral("Dates/calendars/calendar_table.tsv"), 5))
        lignes.append({ c[0].at(0).toLatin1(), c[1].toInt(), c[2].toInt(), c[3].toInt(), c[4].toLongLong() });
    return lignes;
}

TEST(CV5DateCalendriers, AgreeWithIndependentToolsBothWays)
{
    const QList<Ligne> lignes = tableDesCalendriers();
    // Without this floor a missing or truncated table would let the loop run over nothing and the
    // test pass.
    ASSERT_GT(lignes.size(), 3000);
    QHash<char, int> parCalendrier;
    for (const Ligne &l : lignes) {
        parCalendrier[l.calendrier]++;
        const QString quoi
            = QStringLiteral("%1 %2-%3-%4").arg(l.calendrier).arg(l.annee).arg(l.mois).arg(l.jour);
        EXPECT_EQ(CV5Date::VersSdn(l.calendrier, l.annee, l.mois, l.jour), l.sdn) << quoi.toStdString();
        int a, m, j;
        // The three variables are uninitialised, so SdnVers has to write each of them.
        CV5Date::SdnVers(l.calendrier, l.sdn, a, m, j);
        EXPECT_EQ(QStringLiteral("%1-%2-%3").arg(a).arg(m).arg(j),
            QStringLiteral("%1-%2-%3").arg(l.annee).arg(l.mois).arg(l.jour))
            << quoi.toStdString();
    }
    // The total alone could hide a calendar that is absent from the table; value() gives 0 for
    // such a letter.
    for (char c : { 'G', 'J', 'R', 'H' })
        EXPECT_GT(parCalendrier.value(c), 300) << c;
}

TEST(CV5DateCalendriers, ConversionsRefuseWhatLiesOutsideTheirCalendar)
{
    struct Cas {
        char calendrier;
        int annee, mois, jour;
    };
    // Since 0 means refused, no accepted date may have that number. This is why J -4713-1-1 is
    // listed: it is day 0 of the Julian day count, and G -4714-11-24 is the same day.
    const Cas refuses[] = {
        { 'G', 0, 1, 1 },
        { 'G', -4715, 12, 31 },
        { 'G', -4714, 11, 24 },
        { 'G', 1900, 13, 1 },
        { 'G', 1900, 0, 1 },
        { 'G', 1900, 1, 0 },
        { 'G', 1900, 1, 32 },
        { 'J', 0, 6, 1 },
        { 'J', -4714, 1, 1 },
        { 'J', -4713, 1, 1 },
        { 'R', 0, 1, 1 },
        { 'R', 15, 1, 1 },
        { 'R', 1, 14, 1 },
        { 'R', 1, 1, 31 },
        { 'H', 0, 1, 1 },
        { 'H', 5600, 14, 1 },
        { 'H', 5600, 1, 31 },
        { 'H', -1, 1, 1 },
    };
    for (const Cas &c : refuses)
        EXPECT_EQ(CV5Date::VersSdn(c.calendrier, c.annee, c.mois, c.jour), 0)
            << c.calendrier << ' ' << c.annee << '-' << c.mois << '-' << c.jour;

    struct Sdn {
        char calendrier;
        qint64 sdn;
    };
    // The R and H values lie one day outside the accepted span: 2380952 and 347998, tested below,
    // still convert.
    const Sdn sdnRefuses[] = { { 'G', 0 }, { 'G', -5 }, { 'J', 0 }, { 'R', 2375839 }, { 'R', 2380953 },
        { 'H', 347997 }, { 'H', 0 } };
    for (const Sdn &s : sdnRefuses) {
        // Starting from 9 each, the sum is 27 unless SdnVers really overwrites the values with
        // zeros.
        int a = 9, m = 9, j = 9;
        CV5Date::SdnVers(s.calendrier, s.sdn, a, m, j);
        EXPECT_EQ(a + m + j, 0) << s.calendrier << ' ' << s.sdn;
    }
    int a, m, j;
    CV5Date::SdnVersHebreu(347998, a, m, j);
    EXPECT_EQ(QStringLiteral("%1-%2-%3").arg(a).arg(m).arg(j), QStringLiteral("1-1-1"));
    CV5Date::SdnVersRepublicain(2380952, a, m, j); // 22 September 1806, the last accepted day
    EXPECT_EQ(QStringLiteral("%1-%2-%3").arg(a).arg(m).arg(j), QStringLiteral("14-13-5"));
    EXPECT_EQ(CV5Date::GregorienVersSdn(1806, 9, 22), 2380952);
}

TEST(CV5DateCalendriers, DayOfTheWeek)
{
    EXPECT_EQ(CV5Date::JourSemaineSdn(CV5Date::GregorienVersSdn(2000, 1, 1)), 6); // Saturday
    EXPECT_EQ(CV5Date::JourSemaineSdn(CV5Date::GregorienVersSdn(1582, 10, 15)), 5); // Friday
    // Thursday 4 October 1582 Julian was followed directly by Friday 15 October Gregorian, so
    // these two lines also check that the calendars join up.
    EXPECT_EQ(CV5Date::JourSemaineSdn(CV5Date::JulienVersSdn(1582, 10, 4)), 4); // Thursday
    EXPECT_EQ(CV5Date::JourSemaineSdn(6), 0);

    CV5Date d;
    d.SetAnnee(2000, 0);
    d.SetMois(1, 0);
    // The 0 returned for an incomplete date is also the number of Sunday, so a caller has to check
    // for a day first.
    EXPECT_EQ(d.JourSemaine(0), 0) << "no day";
    d.SetJour(3, 0);
    // 3 January 2000 was a Monday in the Gregorian calendar, which shows how a date with no letter
    // set is read for that year.
    EXPECT_EQ(d.JourSemaine(0), 1);
}

// Leap years are years 3, 6, 8, 11, 14, 17 and 19 of a 19-year cycle. 5784 leaves 8 when divided
// by 19 and has 13 months; 5783 leaves 7 and 5701 leaves 1, so they have 12.
TEST(CV5DateCalendriers, HebrewMonthsPerYear)
{
    EXPECT_EQ(CV5Date::MoisAnneeHebraique(5784), 13);
    EXPECT_EQ(CV5Date::MoisAnneeHebraique(5783), 12);
    EXPECT_EQ(CV5Date::MoisAnneeHebraique(5701), 12);
}

} // namespace
