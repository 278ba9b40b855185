/*
 * Builds CV5Date records field by field, without reading any text, and checks what is derived from
 * them: minute values, validity, the Gregorian copy and the byte image. A minute value is the day
 * number times 1440 plus the time of day. ValeurMinutes(0) also writes to the record, because it
 * copies the start of a single date into the end half, so what half 1 holds depends on whether it
 * has been called.
 */
#include "Dates/CV5Date.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Fills one half, the start by default. A calendar of 0 names none and a month or day of 0 is
// unknown, so 0, 1900, 3, 0 stands for March 1900.
CV5Date dateDe(char calendrier, int annee, int mois, int jour, int moitie = 0)
{
    CV5Date d;
    d.SetCalendrier(calendrier, moitie);
    d.SetAnnee(annee, moitie);
    d.SetMois(mois, moitie);
    d.SetJour(jour, moitie);
    return d;
}

TEST(CV5Date, ValidationByRoundTrip)
{
    struct Cas {
        char calendrier;
        int annee, mois, jour;
        qint64 sdn; // 0: invalid
    };
    const Cas cas[] = {
        { 'G', 1900, 2, 29, 0 }, // comes back as 1 March
        { 'J', 1900, 2, 29, 2415092 }, // a Julian leap year
        { 0, 1900, 3, 0, 2415080 }, // no day: the first of the month
        { 0, 1900, 0, 0, 2415021 }, // year alone
        { '?', 1900, 0, 0, 2415021 }, // other calendars follow the Gregorian rules
        { 0, 0, 3, 1, 0 }, // no year
        { 0, 0, 0, 5, 0 },
        { 0, 1850, 0, 12, 0 }, // a day without a month names no day
        { 'G', 3454, 1, 9, 2982616 }, // the last day accepted
        { 'G', 3454, 1, 10, 0 },
        { 'J', -4713, 1, 2, 1 },
        { 'J', -4713, 1, 1, 0 },
        { 'R', 15, 1, 1, 0 },
        { 'R', 1, 13, 6, 0 }, // year I has five complementary days
        { 'R', 3, 13, 6, 2376935 },
        { 'H', 5701, 7, 1, 0 }, // Adar II in a year of 12 months comes back as Adar
        { 'H', 5701, 6, 1, CV5Date::HebreuVersSdn(5701, 6, 1) },
        { 'H', 5784, 7, 1, CV5Date::HebreuVersSdn(5784, 7, 1) },
        { 'G', 1900, 4, 31, 0 },
    };
    for (const Cas &c : cas) {
        CV5Date d = dateDe(c.calendrier, c.annee, c.mois, c.jour);
        // ValeurMinutes runs before EstValide, so the verdict checked is the one that holds after
        // a conversion. Zero marks an invalid date, which is why 1 January -4713 Julian, day
        // number 0, is refused while the next day, number 1, passes.
        const qint64 minutes = d.ValeurMinutes(0);
        EXPECT_EQ(minutes, c.sdn * 1440) << c.calendrier << ' ' << c.annee << '-' << c.mois << '-' << c.jour;
        EXPECT_EQ(d.EstValide(), c.sdn != 0) << c.annee << '-' << c.mois << '-' << c.jour;
        EXPECT_EQ(d.GetJour(0), c.jour) << "the record keeps what it was given";
    }
}

TEST(CV5Date, EmptyHalfIsValidAndWorthNothing)
{
    CV5Date d;
    EXPECT_TRUE(d.EstVide());
    // Zero minutes alone does not prove a date invalid: an empty half gives it too and is still
    // valid.
    EXPECT_EQ(d.ValeurMinutes(0), 0);
    EXPECT_TRUE(d.EstValide());
    // A calendar in the end half, with no day, month or year, is enough to make the record not
    // empty.
    d.SetCalendrier('J', 1);
    EXPECT_FALSE(d.EstVide());
}

TEST(CV5Date, ValidatingTheStartOfASingleDateFillsTheEnd)
{
    CV5Date d = dateDe('J', 1700, 3, 12);
    d.SetMotCle(CV5Date::kVers, 0);
    // The copy into half 1 takes the calendar and the day but not the keyword, so the date does
    // not turn into a range.
    EXPECT_GT(d.ValeurMinutes(0), 0);
    EXPECT_EQ(d.GetAnnee(1), 1700);
    EXPECT_EQ(d.GetMois(1), 3);
    EXPECT_EQ(d.GetJour(1), 12);
    EXPECT_EQ(d.GetCalendrier(1), 'J');
    EXPECT_EQ(d.GetMotCle(1), 0);
    EXPECT_FALSE(d.EstPeriode());

    CV5Date periode = dateDe(0, 1850, 0, 0);
    periode.SetAnnee(1860, 1);
    periode.SetMotCle(CV5Date::kEt, 1);
    periode.ValeurMinutes(0);
    EXPECT_EQ(periode.GetAnnee(1), 1860) << "a range keeps its end";
    EXPECT_TRUE(periode.EstPeriode());
}

TEST(CV5Date, MinuteValuesIncludeTheTimeAndFitOnTheLastDay)
{
    CV5Date d = dateDe('G', 3454, 1, 9);
    d.Record().moitie[0].heure = 24;
    d.Record().moitie[0].minute = 59;
    // With 24:59 the sum is 4294968539, past 32 unsigned bits, so the arithmetic has to stay in
    // qint64.
    EXPECT_EQ(d.ValeurMinutes(0), qint64(2982616) * 1440 + 24 * 60 + 59);

    d.Record().moitie[0].heure = -1; // a rejected time counts as no time
    d.Record().moitie[0].minute = -1;
    EXPECT_EQ(d.ValeurMinutes(0), qint64(2982616) * 1440);
}

TEST(CV5Date, SettingFromMinuteValues)
{
    const qint64 sdn = CV5Date::GregorienVersSdn(1850, 3, 12);
    CV5Date d;
    d.SetCalendrier('J', 0);
    // The calendar already set in the half decides how the day is written: 12 March 1850 Gregorian
    // is 28 February Julian.
    d.SetValeurMinutes(sdn * 1440 + 14 * 60 + 30, 0);
    EXPECT_EQ(d.GetAnnee(0), 1850);
    EXPECT_EQ(d.GetMois(0), 2);
    EXPECT_EQ(d.GetJour(0), 28);
    EXPECT_EQ(d.GetHeure(0), 14);
    EXPECT_EQ(d.GetMinute(0), 30);
    EXPECT_EQ(d.GetJour(1), 28);
    EXPECT_EQ(d.GetHeure(1), 14);
    EXPECT_TRUE(d.EstValide());

    CV5Date g;
    g.SetMotCle(3, 0);
    g.SetMinutesGregorien(sdn * 1440 + 5);
    EXPECT_EQ(g.GetCalendrier(0), 'G');
    EXPECT_EQ(g.GetAnnee(0), 1850);
    EXPECT_EQ(g.GetMotCle(0), 0) << "the record is cleared first";
    EXPECT_EQ(g.GetAnnee(1), 0) << "the end half stays empty";
    EXPECT_EQ(g.GetHeure(0), 0);

    g.SetMinutesRepublicain(CV5Date::RepublicainVersSdn(12, 2, 1) * 1440);
    EXPECT_EQ(g.GetCalendrier(0), 'R');
    EXPECT_EQ(g.GetAnnee(0), 12);
    g.SetMinutesHebreu(CV5Date::HebreuVersSdn(5600, 1, 1) * 1440);
    EXPECT_EQ(g.GetMois(0), 1);
    EXPECT_EQ(g.GetAnnee(0), 5600);
    // Zero minutes names no day, so the fields stay at 0, but the calendar is still written.
    g.SetMinutesJulien(0);
    EXPECT_EQ(g.GetAnnee(0), 0);
    EXPECT_EQ(g.GetCalendrier(0), 'J');
}

TEST(CV5Date, CopyInGregorianKeepsThePrecisionOfEachHalf)
{
    CV5Date julien = dateDe('J', 1700, 3, 0); // MAR 1700: 1 March Julian is 12 March Gregorian
    CV5Date g;
    julien.CopieEnGregorien(g);
    EXPECT_EQ(g.GetCalendrier(0), 'G');
    EXPECT_EQ(g.GetAnnee(0), 1700);
    EXPECT_EQ(g.GetMois(0), 3);
    EXPECT_EQ(g.GetJour(0), 0);

    // Here the day is known, so it is converted exactly: 28 February Julian 1700 is 10 March
    // Gregorian, and half 1 receives it too.
    CV5Date jour = dateDe('J', 1700, 2, 28);
    jour.SetMotCle(CV5Date::kApres, 0);
    CV5Date g2;
    jour.CopieEnGregorien(g2);
    EXPECT_EQ(g2.GetMois(0), 3);
    EXPECT_EQ(g2.GetJour(0), 10);
    EXPECT_EQ(g2.GetMotCle(0), CV5Date::kApres);
    EXPECT_EQ(g2.GetJour(1), 10);
}

TEST(CV5Date, RecordBytesFollowTheOlderFileLayout)
{
    CV5Date d = dateDe('J', 1850, 3, 12);
    d.Record().separateur = '/';
    d.SetMotCle(CV5Date::kVers, 0);
    // A time part takes one byte, so -1 is stored as 255.
    d.Record().moitie[1].heure = -1;
    d.Record().reserve9 = 0xAB;
    const QByteArray octets = d.Record().octets();
    ASSERT_EQ(octets.size(), CV5DateRecord::kTaille);
    EXPECT_EQ(octets[0], '/');
    EXPECT_EQ(octets[1], 'J');
    EXPECT_EQ(octets[3], 4);
    EXPECT_EQ(octets[5], 12);
    EXPECT_EQ(octets[7], 3);
    EXPECT_EQ(quint8(octets[9]), 0xAB);
    EXPECT_EQ(quint8(octets[15]), 255);
    quint16 annee;
    // The year is copied out in the byte order of the machine; memcpy avoids reading a quint16
    // through a pointer that may not be aligned.
    std::memcpy(&annee, octets.constData() + 10, 2);
    EXPECT_EQ(annee, 1850);
    EXPECT_EQ(PermuteOctets(0x073A), 0x3A07);
    EXPECT_EQ(CV5DateRecord::depuisOctets(octets), d.Record());
    // Three bytes reach as far as the first calendar, and a short array still gives back what it
    // holds.
    EXPECT_EQ(CV5DateRecord::depuisOctets(octets.left(3)).moitie[0].calendrier, 'J');

    d.Efface();
    // EstVide has to ignore the reserved bytes, since reserve9 is still set here.
    EXPECT_TRUE(d.EstVide());
    EXPECT_EQ(d.Record().reserve9, 0xAB) << "reserved bytes are left alone";
}

} // namespace
