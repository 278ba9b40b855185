// Movable feasts: Easter by the Gregorian and the Julian computus, the feasts
// that lie a fixed number of days from it, Orthodox Easter and Passover.
// Divisions truncate toward zero.
#include "Dates/CV5Date.h"

namespace
{

// The first year of the Gregorian computus.
constexpr int kPremiereAnneeGregorienne = 1583;

// Offsets of the feasts tied to Easter, in days.
constexpr int kMardiGras = -47;
constexpr int kCendres = -46;
constexpr int kRameaux = -7;
constexpr int kAscension = 39;
constexpr int kPentecote = 49;
constexpr int kTrinite = 56;
constexpr int kFeteDieu = 60;

} // namespace

// Adds b only once, so a must not be below -b: -3 modulo 30 gives 27.
int ModuloPositif(int a, int b)
{
    return (a < 0 ? a + b : a) % b;
}

// Overwrites day, month and year of the start half; a day number of 0 clears them. The calendar
// letter is left as it is, and the two Easter methods set it themselves.
void CV5Date::fixeDebut(qint64 sdn, char calendrier)
{
    int annee = 0, mois = 0, jour = 0;
    SdnVers(calendrier, sdn, annee, mois, jour);
    CV5DateMoitie &debut = m_record.moitie[0];
    debut.annee = static_cast<qint16>(annee);
    debut.mois = static_cast<qint8>(mois);
    debut.jour = static_cast<qint8>(jour);
}

// Must switch at the same year as Paques, or a feast would be written in a calendar other than the
// letter Paques stored.
char CV5Date::calendrierDesFetes(int annee)
{
    return annee >= kPremiereAnneeGregorienne ? 'G' : 'J';
}

qint64 CV5Date::Paques(int annee)
{
    return annee >= kPremiereAnneeGregorienne ? PaquesGregorien(annee) : PaquesJulien(annee);
}

qint64 CV5Date::PaquesGregorien(int annee)
{
    m_record.moitie[0].calendrier = 'G';
    if (annee < 1) {
        fixeDebut(0, 'G');
        return 0;
    }
    const int y = annee;
    const int nombreDOr = y % 19 + 1;
    const int siecle = y / 100;
    // The epact stays positive: from the 32nd century on, the sum can fall below 0.
    int e = ModuloPositif(11 * (y % 19) + 8 - siecle + siecle / 4 + (8 * siecle + 13) / 25, 30);
    const int g = 7 - (y + y / 4 + y / 400 - y / 100 + 6) % 7;
    // The two exceptions keep Easter from falling too late. With e = 25 and g = 3 the plain
    // reduction to -5 would give 25 April, while -4 gives 18 April; with e = 24 and g = 4 it would
    // give 26 April instead of 19 April.
    if (e == 25 && nombreDOr > 11 && g == 3)
        e = -4;
    if (e == 24 && g == 4)
        e = -5;
    if (e > 23)
        e -= 30;
    // For 2000, e is 24 and becomes -6, and g is 1: 1 March + 44 + 6 + 3 is 23 April.
    const qint64 sdn = GregorienVersSdn(y, 3, 1) + 44 - e + ModuloPositif(e + g + 1, 7);
    fixeDebut(sdn, 'G');
    return sdn;
}

qint64 CV5Date::PaquesJulien(int annee)
{
    m_record.moitie[0].calendrier = 'J';
    if (annee < 1) {
        fixeDebut(0, 'J');
        return 0;
    }
    const int y = annee;
    const int f = (19 * (y % 19) + 15) % 30;
    // Adding 34 keeps the dividend positive, since f is at most 29. For 2000, f is 20 and the
    // result is 1 March + 47, or 17 April Julian.
    const qint64 sdn = JulienVersSdn(y, 3, 1) + f + (4 * (y % 7) + 2 * (y % 4) - f + 34) % 7 + 21;
    fixeDebut(sdn, 'J');
    return sdn;
}

qint64 CV5Date::FeteMobile(int annee, int decalage)
{
    const qint64 paques = Paques(annee);
    // A failed Easter stays 0 instead of becoming a bare offset. The start half, which Paques
    // filled with Easter itself, is then overwritten with the feast.
    const qint64 sdn = paques ? paques + decalage : 0;
    fixeDebut(sdn, calendrierDesFetes(annee));
    return sdn;
}

qint64 CV5Date::MardiGras(int annee)
{
    return FeteMobile(annee, kMardiGras);
}

qint64 CV5Date::Cendres(int annee)
{
    return FeteMobile(annee, kCendres);
}

qint64 CV5Date::Rameaux(int annee)
{
    return FeteMobile(annee, kRameaux);
}

qint64 CV5Date::Ascension(int annee)
{
    return FeteMobile(annee, kAscension);
}

qint64 CV5Date::Pentecote(int annee)
{
    return FeteMobile(annee, kPentecote);
}

qint64 CV5Date::Trinite(int annee)
{
    return FeteMobile(annee, kTrinite);
}

qint64 CV5Date::FeteDieu(int annee)
{
    return FeteMobile(annee, kFeteDieu);
}

qint64 CV5Date::PaquesOrthodoxes(int annee)
{
    qint64 sdn = 0;
    if (annee >= 1) {
        const int y = annee;
        const int r = (19 * (y % 19 + 1) + 26) % 30;
        const int t = ((5 * y) / 4 % 7 + r) % 7;
        // Reckoned in the Julian calendar but written in the calendar of the year: 2000 gives r =
        // 20 and t = 0, so 17 April Julian, stored as 30 April.
        sdn = JulienVersSdn(y, 3, 1) + 27 + r - t;
    }
    fixeDebut(sdn, calendrierDesFetes(annee));
    return sdn;
}

qint64 CV5Date::PaqueJuive(int annee)
{
    // The Hebrew year has already changed in the preceding autumn, so spring 2000 belongs to 5760;
    // month 8, day 15 is 15 Nisan.
    const qint64 sdn = annee >= 1 ? HebreuVersSdn(annee + 3760, 8, 15) : 0;
    fixeDebut(sdn, calendrierDesFetes(annee));
    return sdn;
}
