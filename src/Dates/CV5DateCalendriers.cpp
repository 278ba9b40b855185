// Gregorian, Julian and French Republican calendars: the serial day number
// arithmetic (divisions truncate toward zero).
#include "Dates/CV5Date.h"

namespace
{

void zero(int &annee, int &mois, int &jour)
{
    annee = mois = jour = 0;
}

// Year and month counted from March of year -4800 (Gregorian and Julian).
void anneeMoisDepuisMars(int annee, int mois, qint64 &y, qint64 &m)
{
    // Closes the gap left by the missing year 0: year -1 gives 4800 and year 1 gives 4801, so the
    // two are consecutive. January and February then move to the end of the previous counted year,
    // which puts the leap day last.
    y = annee < 0 ? annee + 4801 : annee + 4800;
    if (mois > 2) {
        m = mois - 3;
    } else {
        m = mois + 9;
        y -= 1;
    }
}

// Steps shared by the Gregorian and Julian conversions from a day number, from
// the year counted from -4800 and the day of that year counted from March.
void finDeConversion(qint64 y, qint64 jourDeLAnnee, int &annee, int &mois, int &jour)
{
    // Five months from March hold 153 days, so this maps days to months without a table. Day 32
    // gives t = 157, hence m = 1 and day 1: 1 April.
    const qint64 t = jourDeLAnnee * 5 - 3;
    qint64 m = t / 153;
    jour = static_cast<int>((t % 153) / 5 + 1);
    if (m < 10) {
        m += 3;
    } else {
        y += 1;
        m -= 9;
    }
    y -= 4800;
    // Puts the gap at year 0 back: a counted 0 is year -1.
    if (y <= 0)
        y -= 1;
    annee = static_cast<int>(y);
    mois = static_cast<int>(m);
}

bool jourMoisHorsLimites(int mois, int jour)
{
    // Month lengths are not checked, so 31 April passes and gets the same number as 1 May.
    return mois < 1 || mois > 12 || jour < 1 || jour > 31;
}

} // namespace

qint64 CV5Date::GregorienVersSdn(int annee, int mois, int jour)
{
    if (annee == 0 || annee < -4714 || jourMoisHorsLimites(mois, jour))
        return 0;
    // 25 November -4714 is day 1; earlier dates would collide with 0, the failure value.
    if (annee == -4714 && (mois < 11 || (mois == 11 && jour < 25)))
        return 0;
    qint64 y, m;
    anneeMoisDepuisMars(annee, mois, y, m);
    return (y / 100) * 146097 / 4 + (y % 100) * 1461 / 4 + (m * 153 + 2) / 5 + jour - 32045;
}

void CV5Date::SdnVersGregorien(qint64 sdn, int &annee, int &mois, int &jour)
{
    if (sdn <= 0) {
        zero(annee, mois, jour);
        return;
    }
    qint64 t = sdn * 4 + 128179;
    const qint64 c = t / 146097;
    // Drops the quarter-day remainder so that t stands for a whole day within its century before
    // years are split off.
    t = (t % 146097) / 4 * 4 + 3;
    const qint64 y = c * 100 + t / 1461;
    finDeConversion(y, (t % 1461) / 4 + 1, annee, mois, jour);
}

qint64 CV5Date::JulienVersSdn(int annee, int mois, int jour)
{
    if (annee == 0 || annee < -4713 || jourMoisHorsLimites(mois, jour))
        return 0;
    if (annee == -4713 && mois == 1 && jour == 1)
        return 0;
    qint64 y, m;
    anneeMoisDepuisMars(annee, mois, y, m);
    return y * 1461 / 4 + (m * 153 + 2) / 5 + jour - 32083;
}

void CV5Date::SdnVersJulien(qint64 sdn, int &annee, int &mois, int &jour)
{
    if (sdn <= 0) {
        zero(annee, mois, jour);
        return;
    }
    const qint64 t = sdn * 4 + 128331;
    finDeConversion(t / 1461, (t % 1461) / 4 + 1, annee, mois, jour);
}

qint64 CV5Date::RepublicainVersSdn(int annee, int mois, int jour)
{
    if (annee < 1 || annee > 14 || mois < 1 || mois > 13 || jour < 1 || jour > 30)
        return 0;
    // Dividing after the multiplication makes years 3, 7 and 11 one day longer. The first day of
    // year 1 gives 365 + 30 + 1 + 2375444 = 2375840, the lower bound tested in SdnVersRepublicain;
    // the upper bound there is day 5 of month 13 in year 14.
    return qint64(annee) * 1461 / 4 + mois * 30 + jour + 2375444;
}

void CV5Date::SdnVersRepublicain(qint64 sdn, int &annee, int &mois, int &jour)
{
    if (sdn < 2375840 || sdn > 2380952) {
        zero(annee, mois, jour);
        return;
    }
    const qint64 t = sdn * 4 - 9501897;
    const qint64 r = t % 1461;
    annee = static_cast<int>(t / 1461);
    // The remainder counts quarter days, so 120 of them make one 30-day month.
    mois = static_cast<int>(r / 120 + 1);
    jour = static_cast<int>(r / 4 - (r / 120) * 30 + 1);
}
