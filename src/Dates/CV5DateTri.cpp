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

// Gives the end half the date of a minute value in its calendar.
void fixeFin(CV5Date &resultat, qint64 valeur)
{
    int annee = 0, mois = 0, jour = 0;
    if (valeur > 0)
        CV5Date::SdnVers(resultat.GetCalendrier(1), valeur / 1440, annee, mois, jour);
    resultat.SetAnnee(annee, 1);
    resultat.SetMois(mois, 1);
    resultat.SetJour(jour, 1);
}

// Years elapsed: a positive year less one; no hour nor minute.
void enDuree(CV5Date &resultat)
{
    for (int moitie = 0; moitie < 2; ++moitie) {
        if (resultat.GetAnnee(moitie) > 0)
            resultat.SetAnnee(resultat.GetAnnee(moitie) - 1, moitie);
        resultat.Record().moitie[moitie].heure = 0;
        resultat.Record().moitie[moitie].minute = 0;
    }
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
    const qint64 base = resultat.ValeurMinutes(0);

    const qint64 a = minutes(0);
    const qint64 c = EstPeriode() ? minutes(1) : a;
    const qint64 b = autre.minutes(0);
    const qint64 d = autre.EstPeriode() ? autre.minutes(1) : b;
    const qint64 plusCourt = b - c + base;
    const qint64 plusLong = d - a + base;

    resultat.SetValeurMinutes(plusCourt, 0);
    if (plusLong != plusCourt)
        fixeFin(resultat, plusLong);
    enDuree(resultat);
    resultat.SetMotCle(kAucun, 1);

    const int k1 = GetMotCle(0), k2 = autre.GetMotCle(0);
    if (!motCleConnu(k1) || !motCleConnu(k2))
        return false;
    return appliqueMotCle(resultat, kMotsClesEcart[k1][k2]);
}

bool CV5Date::CalculeEcartSimple(const CV5Date &autre, CV5Date &resultat) const
{
    resultat.Efface();
    resultat.SetAnnee(1, 0);
    resultat.SetMois(1, 0);
    resultat.SetJour(1, 0);
    const qint64 base = resultat.ValeurMinutes(0);
    resultat.SetValeurMinutes(autre.minutes(0) - minutes(1) + base, 0);
    fixeFin(resultat, autre.minutes(1) - minutes(0) + base);
    enDuree(resultat);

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
    return reussi && resultat.GetAnnee(0) >= 0;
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
