#pragma once

#include "Doublons/KLGestionDoublonsDescIndi.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <vector>

class KLGestionDoublonsLecture;

// The penalties of the duplicate criteria, read from the settings at the
// start of each search, and the fixed tolerances in minutes.
struct KLGestionDoublonsReglages {
    int filiationDirecte = 100;
    int parents1Identique = 70;
    int parents2Identique = 30;
    int dateDebutVie = 80;
    int dateFinVie = 80;
    int debutVieCroiseFinVie = 100;
    int debutVieCroiseFinVieEcart = 80;
    int sexeDifferents = 100;
    int patronymeDifferents = 80;
    int prenomsDifferents = 100;
    int debutVieCroiseUnion = 70;
    int finVieCroiseUnion = 70;
    int dateUnion = 70;
    int parents1NonSimilaire = 20;
    int parents2NonSimilaire = 70;
    int conjointAucunSimilaire = 20;
    int enfantAucunSimilaire = 20;
    int dateGenerale = 100;
    int datesExactes = 40;
    int aucuneInformations = 17;

    double toleranceNaissance = 0;
    double toleranceDeces = 0;
    double limiteDureeVie = 0;
    double distanceUnion = 0;
    double ecartDateGenerale = 0;
    double distanceDateExacte = 0;

    // The defaults' values (tolerances computed).
    KLGestionDoublonsReglages();
    // The "KLPrefsDoublons…" settings as they stand.
    static KLGestionDoublonsReglages lus();
};

// The six fields of the list query, packed for the pairs' first criteria.
struct KLGestionDoublonsColonnes {
    qint64 idIndi = 0;
    qint64 idPereIndi = 0;
    qint64 idMereIndi = 0;
    qint64 sexeIndi = 0;
    double dateNaissanceTri = 0;
    double dateDecesTri = 0;

    static KLGestionDoublonsColonnes of(const KLGestionDoublonsDescIndi &d)
    {
        return { d.idIndi, d.idPereIndi, d.idMereIndi, d.sexeIndi, d.dateNaissanceTri, d.dateDecesTri };
    }
};

// The counters of a search: pairs compared, pairs of one person with itself,
// pairs kept, and the pairs each criterion dropped.
struct KLGestionDoublonsCompteurs {
    qint64 nbComparaisonTotale = 0;
    qint64 nbComparaisonMemeIndi = 0;
    qint64 nbDoublonsTrouve = 0;
    // By criterion, 1 to 16 at indexes 0 to 15.
    std::array<qint64, 16> nbCompare {};

    KLGestionDoublonsCompteurs &operator+=(const KLGestionDoublonsCompteurs &other);
    bool operator==(const KLGestionDoublonsCompteurs &other) const = default;
};

// The six columns of every descriptor of a search, a column per array, so
// that the loop over all pairs runs on several pairs at once; the surname
// keys join them once the surname part is read.
struct KLGestionDoublonsTable {
    std::vector<qint64> idIndi;
    std::vector<qint64> idPereIndi;
    std::vector<qint64> idMereIndi;
    std::vector<qint64> sexeIndi;
    std::vector<double> dateNaissanceTri;
    std::vector<double> dateDecesTri;
    std::vector<qint64> idNom;
    std::vector<qint64> idNomMaitre;

    void append(const KLGestionDoublonsDescIndi &d)
    {
        idIndi.push_back(d.idIndi);
        idPereIndi.push_back(d.idPereIndi);
        idMereIndi.push_back(d.idMereIndi);
        sexeIndi.push_back(d.sexeIndi);
        dateNaissanceTri.push_back(d.dateNaissanceTri);
        dateDecesTri.push_back(d.dateDecesTri);
    }
    KLGestionDoublonsColonnes at(size_t i) const
    {
        return { idIndi[i], idPereIndi[i], idMereIndi[i], sexeIndi[i], dateNaissanceTri[i], dateDecesTri[i] };
    }

    // The same columns in 32 bits, twice as many pairs at once, when the
    // values allow it: persons numbered by their place, parents by theirs
    // (or after the list when outside it), surnames by a number of their
    // own, dates in tenths of minutes from the middle of a span of at most
    // 600 years.
    // Equal values stay equal, and every test of the first criteria gives
    // what it gives on the 64-bit columns. Built once the columns (and then
    // the surnames) are in, before the threads of a search read them.
    struct Compacte {
        bool pret = false;
        bool nomsPrets = false;
        std::vector<qint32> id, pere, mere, sexe, naissance, deces, nom, maitre;
    };
    Compacte compacte;
    void compacter();
    void compacterNoms();
    // Dates on 32 bits: tenths of minutes from baseDates; sansDate32 is no date.
    double baseDates = 0;
    qint32 sansDate32 = 0x7fffffff;
};

// The surname and first-name keys of a descriptor, packed for the criteria
// on names (filled by the reader when it loads those parts): up to three
// first-name keys inline, more read from the descriptor.
struct KLGestionDoublonsCles {
    qint64 idNom = 0;
    qint64 idNomMaitre = 0;
    qint64 prenoms[3] = { 0, 0, 0 };
    qint32 nbPrenoms = 0;
};

// The sixteen criteria applied to one pair, side A under test and side B.
// Each subtracts its penalties from the running likelihood; the pair is
// dropped as soon as it is 0 or less. Criteria 1 to 5 read only the columns
// of the list query; the others load what they need through the search's
// reader. One cascade per thread: it holds the thread's counters.
class KLGestionDoublonsCascade
{
public:
    KLGestionDoublonsCascade(const KLGestionDoublonsReglages &reglages, KLGestionDoublonsLecture *lecture);

    // Compares the pair and counts the outcome; the likelihood left when the
    // pair is kept, else 0.
    qint64 compare(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b)
    {
        const qint64 p = compareColonnes(KLGestionDoublonsColonnes::of(a), KLGestionDoublonsColonnes::of(b));
        return p > 0 ? compareSuite(a, b, p) : 0;
    }
    // Criteria 1 to 5 (after the count and the same-person test): the
    // likelihood left, or 0 when the pair was dropped (and counted).
    qint64 compareColonnes(const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b)
    {
        std::vector<Survivant> out;
        passeColonnes(a, &b, 1, out);
        return out.empty() ? 0 : out.front().probabilite;
    }
    // One pair left after the first criteria: side B's place and the likelihood.
    struct Survivant {
        qsizetype b;
        qint64 probabilite;
    };
    // Criteria 1 to 5 of A against each of the n columns of `b`, counted;
    // the pairs left are appended to `survivants`.
    void passeColonnes(const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes *b, qsizetype n,
        std::vector<Survivant> &survivants)
    {
        passe(a, b, n, survivants);
    }
    // The same (criteria 1 to 5, and 6 when the table holds the surname
    // keys) for the person at `aIndex` against the n first of the table.
    void passeTable(const KLGestionDoublonsTable &table, qsizetype aIndex, qsizetype n, bool avecNoms,
        std::vector<Survivant> &survivants);

    // Criteria 6 to 16 from the likelihood left by the first five: the
    // likelihood left when the pair is kept (and counted), else 0.
    qint64 compareSuite(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    // Criteria 6 (unless `nomFait`) and 7 on the packed keys (the
    // descriptors give first names beyond three), counted when they drop
    // the pair.
    qint64 compareCles(const KLGestionDoublonsCles &a, const KLGestionDoublonsCles &b,
        const KLGestionDoublonsDescIndi &da, const KLGestionDoublonsDescIndi &db, qint64 p,
        bool nomFait = false);
    qint64 compareFin(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);

    const KLGestionDoublonsCompteurs &compteurs() const { return m_compteurs; }

    // The criteria; each returns the likelihood less its penalties.
    qint64 CompareFiliationDirecteIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        return p - penaliteFiliation(a, b);
    }
    qint64 CompareDateDebutVieIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        return p - penaliteDates(a.dateNaissanceTri, b.dateNaissanceTri, m_seuilNaissance, m_r.dateDebutVie);
    }
    qint64 CompareDateFinVieIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        return p - penaliteDates(a.dateDecesTri, b.dateDecesTri, m_seuilDeces, m_r.dateFinVie);
    }
    qint64 CompareDateCroiseesDebutFinVieIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        return p - penaliteCroisees(a, b);
    }
    qint64 CompareSexeIndi2(
        const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b, qint64 p) const
    {
        return p - penaliteSexe(a, b);
    }
    qint64 CompareNomIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 ComparePrenomsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateUnionDateDebutVieIndi2(
        KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateUnionDateFinVieIndi2(
        KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateUnionDateUnionIndi2(
        KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareParentsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareConjointsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareEnfantsIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateGeneraleIndiIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareLienRecursifIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);
    qint64 CompareDateExacteIndi2(KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p);

    // Whether two values differ by more than the tolerance, in whole minutes.
    static bool ecartSuperieur(double x, double y, double tolerance)
    {
        return std::trunc(std::fabs(x - y)) > tolerance;
    }
    // The same with the tolerance as a threshold (seuil): the whole part of
    // the difference exceeds an integer-valued tolerance exactly when the
    // difference reaches the next whole number.
    static double seuilDe(double tolerance) { return std::floor(tolerance) + 1; }

    // The criteria on names, over lists of keys.
    static qint64 penaliteNom(qint64 idNomA, qint64 maitreA, qint64 idNomB, qint64 maitreB, int penalite)
    {
        const bool memes = (idNomA == idNomB) | ((maitreA > 0) & (maitreA == maitreB));
        return qint64(!memes) * penalite;
    }
    static qint64 penalitePrenoms(const qint64 *a, qsizetype na, const qint64 *b, qsizetype nb, int penalite);

private:
    void passe(const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes *b, qsizetype n,
        std::vector<Survivant> &survivants)
    {
        m_compteurs.nbComparaisonTotale += n;
        qint64 drop[5] = { 0, 0, 0, 0, 0 };
        for (qsizetype i = 0; i < n; ++i) {
            const KLGestionDoublonsColonnes &y = b[i];
            if (a.idIndi == y.idIndi) [[unlikely]] {
                ++m_compteurs.nbComparaisonMemeIndi;
                continue;
            }
            // Every criterion's penalty without a branch; then the first
            // that takes the likelihood to 0 or less is counted.
            const qint64 c1 = 100 - penaliteFiliation(a, y);
            const qint64 c2 = c1
                - penaliteDates(a.dateNaissanceTri, y.dateNaissanceTri, m_seuilNaissance, m_r.dateDebutVie);
            const qint64 c3
                = c2 - penaliteDates(a.dateDecesTri, y.dateDecesTri, m_seuilDeces, m_r.dateFinVie);
            const qint64 c4 = c3 - penaliteCroisees(a, y);
            const qint64 c5 = c4 - penaliteSexe(a, y);
            const bool v1 = c1 > 0;
            const bool v2 = v1 & (c2 > 0);
            const bool v3 = v2 & (c3 > 0);
            const bool v4 = v3 & (c4 > 0);
            const bool v5 = v4 & (c5 > 0);
            drop[0] += !v1;
            drop[1] += v1 & !v2;
            drop[2] += v2 & !v3;
            drop[3] += v3 & !v4;
            drop[4] += v4 & !v5;
            if (v5) [[unlikely]]
                survivants.push_back({ i, c5 });
        }
        for (size_t k = 0; k < 5; ++k)
            m_compteurs.nbCompare[k] += drop[k];
    }
    qint64 sortie(int critere)
    {
        ++m_compteurs.nbCompare[size_t(critere)];
        return 0;
    }
    // The penalties of the first criteria are computed with arithmetic on
    // the tests' outcomes (0 or 1) rather than with branches: over billions
    // of pairs whose outcomes the processor cannot foresee, a branch costs
    // more than the whole computation.
    static qint64 si(bool test, qint64 oui, qint64 non) { return non + qint64(test) * (oui - non); }
    qint64 penaliteFiliation(const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b) const
    {
        const bool directe = (b.idPereIndi == a.idIndi) | (b.idMereIndi == a.idIndi)
            | (a.idPereIndi == b.idIndi) | (a.idMereIndi == b.idIndi);
        const int communs = int((a.idPereIndi > 0) & (b.idPereIndi == a.idPereIndi))
            + int((a.idMereIndi > 0) & (b.idMereIndi == a.idMereIndi));
        return si(directe, m_r.filiationDirecte, m_parentsCommuns[communs]);
    }
    // A missing date costs the no-information penalty, two dates too far
    // apart the criterion's.
    qint64 penaliteDates(double x, double y, double seuil, int penalite) const
    {
        const bool connues = bool(int(KLGestionDoublonsDescIndi::estDatee(x)) & int(KLGestionDoublonsDescIndi::estDatee(y)));
        const bool loin = std::fabs(x - y) >= seuil;
        return si(connues, qint64(loin) * penalite, m_r.aucuneInformations);
    }
    qint64 penaliteCroisees(const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b) const
    {
        using D = KLGestionDoublonsDescIndi;
        const bool x1 = bool(int(D::estDatee(a.dateNaissanceTri)) & int(D::estDatee(b.dateDecesTri)));
        const bool c1 = a.dateNaissanceTri > b.dateDecesTri;
        const bool e1 = b.dateDecesTri - a.dateNaissanceTri > m_r.limiteDureeVie;
        const bool x2 = bool(int(D::estDatee(b.dateNaissanceTri)) & int(D::estDatee(a.dateDecesTri)));
        const bool c2 = b.dateNaissanceTri > a.dateDecesTri;
        const bool e2 = a.dateDecesTri - b.dateNaissanceTri > m_r.limiteDureeVie;
        const qint64 p1 = si(c1, m_r.debutVieCroiseFinVie, m_r.debutVieCroiseFinVieEcart);
        const qint64 p2 = si(c2, m_r.debutVieCroiseFinVie, m_r.debutVieCroiseFinVieEcart);
        return si(x1 & (c1 | e1), p1, qint64(x2 & (c2 | e2)) * p2);
    }
    qint64 penaliteSexe(const KLGestionDoublonsColonnes &a, const KLGestionDoublonsColonnes &b) const
    {
        const bool inconnu = (a.sexeIndi == '?') | (b.sexeIndi == '?');
        return si(inconnu, m_r.aucuneInformations, qint64(a.sexeIndi != b.sexeIndi) * m_r.sexeDifferents);
    }
    qint64 comparePresUnions(double date, KLGestionDoublonsDescIndi &autre, int penalite);
    // Spouses or children: no information, or none similar.
    qint64 compareProchesIndi2(const std::optional<QList<KLGestionDoublonsDescIndi>> &a,
        const std::optional<QList<KLGestionDoublonsDescIndi>> &b, int penalite, qint64 p) const;

    const KLGestionDoublonsReglages &m_r;
    KLGestionDoublonsLecture *m_lecture;
    double m_seuilNaissance;
    double m_seuilDeces;
    qint64 m_parentsCommuns[3];
    KLGestionDoublonsCompteurs m_compteurs;
    // Whether each pair of a pass of passeTable is kept.
    std::vector<qint64> m_gardes;
    std::vector<qint32> m_gardes32;
};
