// The Hebrew calendar: new moons (molad) counted in parts of an hour from the
// start of the count, the postponement rules of the first of Tishri, and the
// month lengths that follow from the year's length.
#include "Dates/CV5Date.h"

namespace
{

constexpr qint64 kPartiesParJour = 25920;
constexpr qint64 kPartiesParMois = 765433;
constexpr qint64 kPartiesParCycle = 179876755;
constexpr qint64 kPremiereNouvelleLune = 31524;
constexpr qint64 kDecalageSdn = 347997;

constexpr int kMoisParAnnee[19]
    = { 12, 12, 13, 12, 12, 13, 12, 13, 12, 12, 13, 12, 12, 13, 12, 12, 13, 12, 13 };
constexpr int kMoisAvantAnnee[19]
    = { 0, 12, 24, 37, 49, 61, 74, 86, 99, 111, 123, 136, 148, 160, 173, 185, 197, 210, 222 };

// A new moon: its day in the Hebrew count and the parts past the start of that day.
struct Molad {
    qint64 jour = 0;
    qint64 parties = 0;

    void ajouteParties(qint64 n)
    {
        parties += n;
        jour += parties / kPartiesParJour;
        parties %= kPartiesParJour;
    }
    void ajouteMois(qint64 n) { ajouteParties(kPartiesParMois * n); }
};

Molad MoladDuCycle(qint64 cycle)
{
    const qint64 total = kPremiereNouvelleLune + cycle * kPartiesParCycle;
    return { total / kPartiesParJour, total % kPartiesParJour };
}

bool estAnneeEmbolismique(int anneeDuCycle)
{
    return kMoisParAnnee[anneeDuCycle] == 13;
}

// The first of Tishri of the year whose new moon of Tishri is given.
qint64 PremierTichri(int anneeDuCycle, const Molad &molad)
{
    qint64 t = molad.jour;
    int w = static_cast<int>(t % 7);
    const bool apresEmbolismique = anneeDuCycle == 0 || anneeDuCycle == 3 || anneeDuCycle == 6
        || anneeDuCycle == 8 || anneeDuCycle == 11 || anneeDuCycle == 14 || anneeDuCycle == 17;
    if (molad.parties >= 19440 || (!estAnneeEmbolismique(anneeDuCycle) && w == 2 && molad.parties >= 9924)
        || (apresEmbolismique && w == 1 && molad.parties >= 16789)) {
        t += 1;
        w = (w + 1) % 7;
    }
    if (w == 0 || w == 3 || w == 5)
        t += 1;
    return t;
}

struct TichriProche {
    qint64 cycle = 0;
    int anneeDuCycle = 0;
    Molad molad;
};

// The new moon of Tishri that starts the year holding day n of the count, or
// the next one.
TichriProche MoladTichriProche(qint64 n)
{
    TichriProche r;
    r.cycle = (n + 310) / 6940;
    r.molad = MoladDuCycle(r.cycle);
    while (r.molad.jour < n - 6630) {
        r.cycle += 1;
        r.molad.ajouteParties(kPartiesParCycle);
    }
    for (r.anneeDuCycle = 0; r.anneeDuCycle < 18 && r.molad.jour <= n - 74; ++r.anneeDuCycle)
        r.molad.ajouteMois(kMoisParAnnee[r.anneeDuCycle]);
    return r;
}

struct DebutAnnee {
    int anneeDuCycle = 0;
    Molad molad;
    qint64 tichri = 0;
};

DebutAnnee DebutAnneeHebraique(int annee)
{
    DebutAnnee r;
    const qint64 cycle = (annee - 1) / 19;
    r.anneeDuCycle = (annee - 1) % 19;
    r.molad = MoladDuCycle(cycle);
    r.molad.ajouteMois(kMoisAvantAnnee[r.anneeDuCycle]);
    r.tichri = PremierTichri(r.anneeDuCycle, r.molad);
    return r;
}

// The first of Tishri of the year after the one that starts at debut.
qint64 tichriSuivant(const DebutAnnee &debut)
{
    Molad m = debut.molad;
    m.ajouteMois(kMoisParAnnee[debut.anneeDuCycle]);
    return PremierTichri((debut.anneeDuCycle + 1) % 19, m);
}

} // namespace

int CV5Date::MoisAnneeHebraique(int annee)
{
    const int i = ((annee - 1) % 19 + 19) % 19;
    return kMoisParAnnee[i];
}

qint64 CV5Date::HebreuVersSdn(int annee, int mois, int jour)
{
    if (annee <= 0 || jour < 1 || jour > 30 || mois < 1 || mois > 13)
        return 0;
    qint64 sdn = 0;
    if (mois <= 3) {
        const DebutAnnee debut = DebutAnneeHebraique(annee);
        if (mois == 1) {
            sdn = debut.tichri + jour - 1;
        } else if (mois == 2) {
            sdn = debut.tichri + jour + 29;
        } else {
            const qint64 longueur = tichriSuivant(debut) - debut.tichri;
            sdn = debut.tichri + jour + ((longueur == 355 || longueur == 385) ? 59 : 58);
        }
    } else {
        const qint64 suivant = DebutAnneeHebraique(annee + 1).tichri;
        if (mois <= 6) {
            const int adars = MoisAnneeHebraique(annee) == 12 ? 29 : 59;
            static constexpr int kDecalage[3] = { 237, 208, 178 };
            sdn = suivant + jour - adars - kDecalage[mois - 4];
        } else {
            static constexpr int kDecalage[7] = { 207, 178, 148, 119, 89, 60, 30 };
            sdn = suivant + jour - kDecalage[mois - 7];
        }
    }
    return sdn + kDecalageSdn;
}

void CV5Date::SdnVersHebreu(qint64 sdn, int &annee, int &mois, int &jour)
{
    annee = mois = jour = 0;
    if (sdn <= kDecalageSdn)
        return;
    const qint64 n = sdn - kDecalageSdn;
    TichriProche proche = MoladTichriProche(n);
    qint64 tichri = PremierTichri(proche.anneeDuCycle, proche.molad);
    qint64 tichriApres = 0;

    if (n >= tichri) {
        annee = static_cast<int>(19 * proche.cycle + proche.anneeDuCycle + 1);
        if (n < tichri + 30) {
            mois = 1;
            jour = static_cast<int>(n - tichri + 1);
            return;
        }
        if (n < tichri + 59) {
            mois = 2;
            jour = static_cast<int>(n - tichri - 29);
            return;
        }
        Molad m = proche.molad;
        m.ajouteMois(kMoisParAnnee[proche.anneeDuCycle]);
        tichriApres = PremierTichri((proche.anneeDuCycle + 1) % 19, m);
    } else {
        annee = static_cast<int>(19 * proche.cycle + proche.anneeDuCycle);
        if (n >= tichri - 177) {
            static constexpr struct {
                int mois;
                int decalage;
            } kFinDAnnee[] = { { 13, 30 }, { 12, 60 }, { 11, 89 }, { 10, 119 }, { 9, 148 } };
            for (const auto &f : kFinDAnnee) {
                if (n > tichri - f.decalage) {
                    mois = f.mois;
                    jour = static_cast<int>(n - tichri + f.decalage);
                    return;
                }
            }
            mois = 8;
            jour = static_cast<int>(n - tichri + 178);
            return;
        }
        // Adar II (in a year of 13 months), Adar I or Adar, Shevat, Tevet: each
        // month back adds the length of the month before it.
        qint64 j = n - tichri + 207;
        const bool embolismique = MoisAnneeHebraique(annee) == 13;
        for (int m = embolismique ? 7 : 6; m >= 4; --m) {
            if (m < (embolismique ? 7 : 6))
                j += m == 4 ? 29 : 30;
            if (j > 0) {
                mois = m;
                jour = static_cast<int>(j);
                return;
            }
        }
        tichriApres = tichri;
        proche = MoladTichriProche(proche.molad.jour - 365);
        tichri = PremierTichri(proche.anneeDuCycle, proche.molad);
    }

    const qint64 d = n - tichri - 29;
    const qint64 longueur = tichriApres - tichri;
    const qint64 joursHeshvan = (longueur == 355 || longueur == 385) ? 30 : 29;
    if (d <= joursHeshvan) {
        mois = 2;
        jour = static_cast<int>(d);
    } else {
        mois = 3;
        jour = static_cast<int>(d - joursHeshvan);
    }
}
