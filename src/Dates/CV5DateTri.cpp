// Sort values, day counts and intervals between dates.
#include "Dates/CV5Date.h"

namespace
{

constexpr int kEchoue = -1;
constexpr int kEntreEt = 37; // start keyword 3 (between), end keyword 7 (and)

// The keyword of an interval by the start keywords of its two dates (rows:
// from, columns: to).
constexpr int kMotsClesEcart[8][8] = {
    { 0, 1, 2, 1, 4, kEchoue, kEchoue, kEchoue }, // none
    { 2, kEchoue, 2, 2, 2, kEchoue, kEchoue, kEchoue }, // after
    { 1, 1, kEchoue, 1, 1, kEchoue, kEchoue, kEchoue }, // before
    { 1, 1, 2, kEntreEt, kEntreEt, kEchoue, kEchoue, kEchoue }, // between
    { 4, 1, 2, kEntreEt, 4, kEchoue, kEchoue, kEchoue }, // about
    { 0, 1, 2, 1, 4, kEchoue, kEchoue, kEchoue }, // calculated
    { kEchoue, kEchoue, kEchoue, kEchoue, kEchoue, kEchoue, 4, kEchoue }, // estimated
    { kEchoue, kEchoue, kEchoue, kEchoue, kEchoue, kEchoue, kEchoue, kEchoue }, // and
};

// The older table, for keywords 0 to 4 only.
constexpr int kMotsClesEcartSimple[5][5] = {
    { 0, 1, 2, kEntreEt, 4 },
    { 2, kEchoue, kEchoue, 2, kEchoue },
    { 1, 1, kEchoue, 1, kEchoue },
    { kEntreEt, 1, 2, kEntreEt, kEchoue },
    { 4, kEchoue, kEchoue, kEchoue, 4 },
};

// Applies a cell of a keyword table to the result; false when it fails.
bool appliqueMotCle(CV5Date &resultat, int cellule)
{
    if (cellule == kEchoue)
        return false;
    if (cellule == kEntreEt) {
        resultat.SetMotCle(CV5Date::kEntre, 0);
        resultat.SetMotCle(CV5Date::kEt, 1);
    } else {
        resultat.SetMotCle(cellule, 0);
    }
    return true;
}

bool motCleConnu(int motCle)
{
    return motCle >= CV5Date::kAucun && motCle <= CV5Date::kEt;
}

// Years as counted in arithmetic (0 for the year before 1) and back.
int anneeAstronomique(int annee)
{
    return annee < 0 ? annee + 1 : annee;
}

int anneeDuCalendrier(int annee)
{
    return annee <= 0 ? annee - 1 : annee;
}

// The day number of a day of a month counted from a given month, in a
// calendar; a day past the end of that month is its last day.
qint64 sdnAuMois(char calendrier, int annee, int mois, qint64 moisAjoutes, int jour)
{
    const qint64 compte = qint64(anneeAstronomique(annee)) * 12 + (mois - 1) + moisAjoutes;
    const qint64 a = compte >= 0 ? compte / 12 : (compte - 11) / 12;
    const int m = int(compte - a * 12) + 1;
    const qint64 premier = CV5Date::VersSdn(calendrier, anneeDuCalendrier(int(a)), m, 1);
    const qint64 suivant = m == 12 ? CV5Date::VersSdn(calendrier, anneeDuCalendrier(int(a + 1)), 1, 1)
                                   : CV5Date::VersSdn(calendrier, anneeDuCalendrier(int(a)), m + 1, 1);
    return premier + qMin<qint64>(jour, suivant - premier) - 1;
}

// A length of time as a calendar counts it: whole years, then months, then days.
struct Duree {
    int annees = 0;
    int mois = 0;
    int jours = 0;
};

// The time from one minute value to a later one in a calendar ('J' Julian,
// any other Gregorian): the months that fit from the first date's day and
// time of day, then the whole days that remain. 1850 to 1910 is 60 years, 31
// January to 28 February one month, 15 February to 15 March one month.
Duree dureeEntre(qint64 de, qint64 a, char calendrier)
{
    int y1, m1, d1, y2, m2, d2;
    CV5Date::SdnVers(calendrier, de / 1440, y1, m1, d1);
    CV5Date::SdnVers(calendrier, a / 1440, y2, m2, d2);
    const qint64 heureDeDepart = de % 1440;
    qint64 mois = (qint64(anneeAstronomique(y2)) - anneeAstronomique(y1)) * 12 + (m2 - m1);
    const auto repere = [&](qint64 n) { return sdnAuMois(calendrier, y1, m1, n, d1) * 1440 + heureDeDepart; };
    if (mois > 0 && repere(mois) > a)
        --mois;
    Duree duree;
    duree.annees = int(mois / 12);
    duree.mois = int(mois % 12);
    duree.jours = int((a - repere(mois)) / 1440);
    return duree;
}

// Writes into a half of an interval the time from one minute value to
// another: year = whole years, month and day counted from 1. A time that runs
// backwards is written with every part negated (year -Y, month 1 - M, day
// 1 - D); a bound without a day number gives 0/0/0.
void ecritDuree(CV5Date &resultat, int moitie, qint64 de, qint64 a, char calendrier)
{
    Duree duree;
    int signe = 1;
    if (de <= 0 || a <= 0) {
        duree.mois = duree.jours = -1;
    } else if (a >= de) {
        duree = dureeEntre(de, a, calendrier);
    } else {
        duree = dureeEntre(a, de, calendrier);
        signe = -1;
    }
    resultat.SetAnnee(signe * duree.annees, moitie);
    resultat.SetMois(signe * duree.mois + 1, moitie);
    resultat.SetJour(signe * duree.jours + 1, moitie);
    resultat.Record().moitie[moitie ? 1 : 0].heure = 0;
    resultat.Record().moitie[moitie ? 1 : 0].minute = 0;
}

// The calendar intervals are counted in: Julian between two Julian dates,
// Gregorian otherwise.
char calendrierDeLEcart(const CV5Date &de, const CV5Date &a)
{
    return de.GetCalendrier(0) == 'J' && a.GetCalendrier(0) == 'J' ? 'J' : 'G';
}

} // namespace

double CV5Date::ValeurTri(int moitie) const
{
    if (EstVide())
        return 0;
    const CV5DateMoitie &m = half(moitie);
    const int k = m_record.moitie[0].motCle;
    int annee = m.annee, mois = m.mois, jour = m.jour;
    char calendrier = m.calendrier;
    qint64 temps = 0;
    if (k == kApres) {
        if (jour == 0 && mois != 0) {
            const int moisDeLAnnee = calendrier == 'H' ? MoisAnneeHebraique(annee) : 12;
            if (++mois > moisDeLAnnee) {
                mois -= moisDeLAnnee;
                ++annee;
            }
        } else if (jour == 0 && annee != 0) {
            ++annee;
        }
        if (annee == 0 && m.annee != 0)
            annee = 1; // the year after -1 is 1
        if (calendrier == 'R' && annee > 14) {
            annee = 1806;
            mois += 10;
            if (mois > 12) {
                mois -= 12;
                annee = 1807;
            }
            calendrier = 'G';
        }
    } else if (k != kAvant) {
        temps = minutesDuJour(m);
    }
    const qint64 sdn = VersSdn(calendrier, annee, mois ? mois : 1, jour ? jour : 1);
    const double valeur = double(sdn * 1440 + temps);
    if (k == kApres)
        return valeur - 0.9 + (jour ? 1440 : 0);
    if (k == kAvant)
        return valeur - 0.1;
    return valeur;
}

bool CV5Date::CalculeEcart(const CV5Date &autre, CV5Date &resultat) const
{
    resultat.Efface();
    resultat.AnalyseChaine(QStringLiteral("1/1/1"));

    const qint64 a = minutes(0);
    const qint64 c = EstPeriode() ? minutes(1) : a;
    const qint64 b = autre.minutes(0);
    const qint64 d = autre.EstPeriode() ? autre.minutes(1) : b;
    const char calendrier = calendrierDeLEcart(*this, autre);
    ecritDuree(resultat, 0, c, b, calendrier); // the shortest interval
    ecritDuree(resultat, 1, a, d, calendrier); // the longest
    resultat.SetMotCle(kAucun, 1);

    const int k1 = GetMotCle(0), k2 = autre.GetMotCle(0);
    if (!motCleConnu(k1) || !motCleConnu(k2))
        return false;
    return appliqueMotCle(resultat, kMotsClesEcart[k1][k2]);
}

bool CV5Date::CalculeEcartSimple(const CV5Date &autre, CV5Date &resultat) const
{
    resultat.Efface();
    const char calendrier = calendrierDeLEcart(*this, autre);
    ecritDuree(resultat, 0, minutes(1), autre.minutes(0), calendrier);
    ecritDuree(resultat, 1, minutes(0), autre.minutes(1), calendrier);

    const int k1 = GetMotCle(0), k2 = autre.GetMotCle(0);
    bool reussi = true;
    if (k1 >= 0 && k1 <= 4 && k2 >= 0 && k2 <= 4)
        reussi = appliqueMotCle(resultat, kMotsClesEcartSimple[k1][k2]);
    if (resultat.GetMotCle(0) != kEntre || resultat.GetMotCle(1) != kEt) {
        const int source = resultat.GetMotCle(0) == kApres ? 0 : 1;
        const int cible = 1 - source;
        resultat.SetAnnee(resultat.GetAnnee(source), cible);
        resultat.SetMois(resultat.GetMois(source), cible);
        resultat.SetJour(resultat.GetJour(source), cible);
    }
    const bool negatif = resultat.GetAnnee(0) < 0 || resultat.GetMois(0) < 1 || resultat.GetJour(0) < 1;
    return reussi && !negatif;
}

qint64 CV5Date::NumeroJour() const
{
    return minutes(0) / 1440;
}

qint64 CV5Date::EcartJours(const CV5Date &autre) const
{
    const qint64 d1 = NumeroJour();
    const qint64 d2 = autre.NumeroJour();
    return (d1 && d2) ? d2 - d1 : 0;
}

bool CV5Date::AnneeEntre(int basse, int haute) const
{
    const int annee = GetAnnee(0);
    return annee >= basse && annee <= haute;
}
