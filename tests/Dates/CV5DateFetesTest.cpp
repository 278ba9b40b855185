/*
 * Checks Easter in its Western, Orthodox and Julian forms against a table from ncal, then the
 * feasts counted from it and Passover. A feast method does two things, and both are tested: it
 * returns a day number and it writes the date into the start half of the object. The later tests
 * pin down what that writing leaves alone, and the last one covers the modulo helper.
 */
#include "CV5DateTestSupport.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

namespace
{

// Zeros stand for a cell that could not be split into three parts; no real date matches them, so
// the comparison then fails.
struct Jour {
    int mois = 0, jour = 0;
};

// The three dates follow the column order of the table, which the braces in tableDePaques rely on.
struct Annee {
    int annee;
    Jour paques, orthodoxes, julien;
};

// "MM/DD/YY" as ncal writes it.
Jour jourDeNcal(const QString &texte)
{
    const QStringList c = texte.split(QLatin1Char('/'));
    // The month comes first: 03/31/24 gives month 3 and day 31. The two-digit year is ignored
    // because the full year has its own column.
    return c.size() == 3 ? Jour { c[0].toInt(), c[1].toInt() } : Jour {};
}

// The dates of Easter from ncal (see feasts/make_easter_table.sh).
QList<Annee> tableDePaques()
{
    QList<Annee> annees;
    for (const QStringList &c : lignesDeFixture(QStringLiteral("Dates/feasts/easter_table.tsv"), 4))
        annees.append({ c[0].toInt(), jourDeNcal(c[1]), jourDeNcal(c[2]), jourDeNcal(c[3]) });
    return annees;
}

// The start half as <calendar>:<day>/<month>/<year>.
QString debut(const CV5Date &d)
{
    // Keeps the text before the first space and drops the keyword digit at index 1, so
    // G0:31/3/2024 becomes G:31/3/2024.
    return decritDate(d).section(QLatin1Char(' '), 0, 0).remove(1, 1);
}

// Builds the same form as debut. A calendar of 0 stands for no letter and is written as an
// underscore.
QString attendu(char calendrier, int annee, const Jour &j)
{
    return QStringLiteral("%1:%2/%3/%4")
        .arg(calendrier ? QChar::fromLatin1(calendrier) : QLatin1Char('_'))
        .arg(j.jour)
        .arg(j.mois)
        .arg(annee);
}

TEST(CV5DateFetes, EasterAgreesWithNcal)
{
    const QList<Annee> annees = tableDePaques();
    ASSERT_GT(annees.size(), 2000);
    for (const Annee &a : annees) {
        // 1582 itself still counts as Julian, because its Easter on 15 April came before the
        // reform in October.
        const char calendrier = a.annee > 1582 ? 'G' : 'J';
        CV5Date d;
        const qint64 paques = d.Paques(a.annee);
        EXPECT_EQ(debut(d), attendu(calendrier, a.annee, a.paques)) << a.annee;
        EXPECT_EQ(paques, CV5Date::VersSdn(calendrier, a.annee, a.paques.mois, a.paques.jour)) << a.annee;
        EXPECT_EQ(CV5Date::JourSemaineSdn(paques), 0) << a.annee << " is a Sunday";

        if (a.annee > 1582) {
            CV5Date g;
            EXPECT_EQ(g.PaquesGregorien(a.annee), paques) << a.annee;
            EXPECT_EQ(debut(g), attendu('G', a.annee, a.paques)) << a.annee;
        }

        CV5Date j;
        const qint64 julien = j.PaquesJulien(a.annee);
        EXPECT_EQ(debut(j), attendu('J', a.annee, a.julien)) << a.annee;

        CV5Date o;
        // Both methods must return the same day, but they write it differently. For 2024 the
        // Orthodox record reads 5 May with no letter, which is 22 April in the Julian calendar.
        EXPECT_EQ(o.PaquesOrthodoxes(a.annee), julien) << a.annee;
        EXPECT_EQ(debut(o), attendu(0, a.annee, a.orthodoxes)) << a.annee;
    }
}

TEST(CV5DateFetes, FeastsTiedToEaster)
{
    struct Cas {
        // A pointer to member lets each row name its method; the feasts share one signature,
        // taking the year and returning the day number.
        qint64 (CV5Date::*fete)(int);
        int annee;
        // The rows fix the distance from Easter: with Easter on 31 March 2024, MardiGras is 47
        // days before, on 13 February, and FeteDieu 60 days after, on 30 May. Years of 0 or less
        // give a date of zeros.
        const char *attendu;
    };
    // clang-format off
    const Cas cas[] = {
        { &CV5Date::Paques, 2024, "G:31/3/2024" },
        { &CV5Date::MardiGras, 2024, "G:13/2/2024" },
        { &CV5Date::Cendres, 2024, "G:14/2/2024" },
        { &CV5Date::Rameaux, 2024, "G:24/3/2024" },
        { &CV5Date::Ascension, 2024, "G:9/5/2024" },
        { &CV5Date::Pentecote, 2024, "G:19/5/2024" },
        { &CV5Date::Trinite, 2024, "G:26/5/2024" },
        { &CV5Date::FeteDieu, 2024, "G:30/5/2024" },
        { &CV5Date::Paques, 2000, "G:23/4/2000" },
        { &CV5Date::Paques, 1583, "G:10/4/1583" },
        { &CV5Date::Paques, 1582, "J:15/4/1582" },
        // Up to 1582 the feasts lie around the Julian Easter, in the Julian calendar.
        { &CV5Date::MardiGras, 1582, "J:27/2/1582" },
        { &CV5Date::FeteDieu, 1582, "J:14/6/1582" },
        { &CV5Date::MardiGras, 1500, "J:3/3/1500" },
        // Across the end of February of a leap year.
        { &CV5Date::Cendres, 2008, "G:6/2/2008" },
        { &CV5Date::Ascension, 2038, "G:3/6/2038" },
        { &CV5Date::FeteDieu, 2038, "G:24/6/2038" },
        { &CV5Date::PaquesOrthodoxes, 2024, "_:5/5/2024" },
        { &CV5Date::PaquesOrthodoxes, 2023, "_:16/4/2023" },
        { &CV5Date::PaquesOrthodoxes, 1500, "_:19/4/1500" },
        { &CV5Date::PaqueJuive, 2024, "_:23/4/2024" },
        { &CV5Date::PaqueJuive, 2025, "_:13/4/2025" },
        { &CV5Date::PaqueJuive, 1582, "_:7/4/1582" }, // 17 April 1582 Gregorian (hebcal)
        { &CV5Date::Paques, 0, "J:0/0/0" },
        { &CV5Date::PaquesGregorien, 0, "G:0/0/0" },
        { &CV5Date::FeteDieu, -5, "J:0/0/0" },
        { &CV5Date::PaqueJuive, 0, "_:0/0/0" },
    };
    // clang-format on
    for (const Cas &c : cas) {
        // A new object for each row is needed because PaquesOrthodoxes leaves the letter as it
        // finds it; a reused one would still show the G or J of an earlier row.
        CV5Date d;
        (d.*c.fete)(c.annee);
        EXPECT_EQ(debut(d), QString::fromLatin1(c.attendu)) << c.annee << " " << c.attendu;
    }

    CV5Date d;
    const qint64 paque = d.PaqueJuive(2024);
    int annee, mois, jour;
    CV5Date::SdnVersHebreu(paque, annee, mois, jour);
    // Passover falls on 15 Nisan, which is month 8 in the numbering used here, where Adar II takes
    // number 7.
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(jour).arg(mois).arg(annee), QStringLiteral("15/8/5784"));
    EXPECT_EQ(d.Pentecote(2024) - d.Paques(2024), 49);
}

// PaquesGregorien applies the Gregorian rule to any positive year tried here, whereas Paques
// switches to the Julian one up to 1582.
TEST(CV5DateFetes, GregorianComputusBeforeTheReform)
{
    CV5Date d;
    const qint64 paques = d.PaquesGregorien(1500);
    EXPECT_EQ(d.GetCalendrier(0), 'G');
    EXPECT_EQ(CV5Date::JourSemaineSdn(paques), 0);
    // Gregorian Easter can only fall from 22 March to 25 April. The Julian Easter of 1500, on 19
    // April, is 29 April Gregorian and so lies outside these bounds.
    EXPECT_GE(paques, CV5Date::GregorienVersSdn(1500, 3, 22));
    EXPECT_LE(paques, CV5Date::GregorienVersSdn(1500, 4, 25));
    CV5Date j;
    EXPECT_NE(j.PaquesJulien(1500), paques);
}

TEST(CV5DateFetes, OnlyTheStartDateIsWritten)
{
    CV5DateContexte contexte(1);
    CV5Date d;
    // Gives the object a calendar letter, an end date and, with the next line, a time, so that
    // anything a feast method overwrites beyond the start date is noticed.
    d.Analyse(QStringLiteral("@#DFRENCH R@ 1 VEND an XII"), true);
    d.AnalyseHeure(QStringLiteral("14:30"));
    d.PaquesOrthodoxes(2024);
    // Only 1/1/12 in the start half is replaced; the end half and the trailing letters stay as
    // parsed.
    EXPECT_EQ(decritDate(d), QStringLiteral("R0:5/5/2024 R0:1/1/12 CVX")) << "the letter is not changed";
    EXPECT_EQ(d.GetHeure(0), 14);
    EXPECT_EQ(d.GetMinute(0), 30);

    d.Ascension(2024);
    // Unlike PaquesOrthodoxes, Ascension sets the letter of the start half, here from R to G, and
    // again leaves the end half alone.
    EXPECT_EQ(decritDate(d), QStringLiteral("G0:9/5/2024 R0:1/1/12 CVX"));
    EXPECT_EQ(d.GetHeure(0), 14);
}

// The C++ remainder takes the sign of the dividend, so -3 % 7 is -3. The helper returns 4 instead,
// and an exact multiple such as -7 must give 0, not 7.
TEST(CV5DateFetes, PositiveModulo)
{
    EXPECT_EQ(ModuloPositif(3, 7), 3);
    EXPECT_EQ(ModuloPositif(10, 7), 3);
    EXPECT_EQ(ModuloPositif(-3, 7), 4);
    EXPECT_EQ(ModuloPositif(-7, 7), 0);
    EXPECT_EQ(ModuloPositif(0, 30), 0);
}

} // namespace
