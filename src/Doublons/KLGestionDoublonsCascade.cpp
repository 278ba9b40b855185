#include "Doublons/KLGestionDoublonsCascade.h"

#include "Dates/KLDate.h"
#include "Doublons/KLGestionDoublonsLecture.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <algorithm>

namespace
{

double annees(double nombre)
{
    return nombre * KLDate::dayPerFourYears() / 4 * KLDate::minutesPerDay();
}

void calculeTolerances(KLGestionDoublonsReglages &r)
{
    r.toleranceNaissance = annees(6);
    r.toleranceDeces = annees(6);
    r.limiteDureeVie = annees(100);
    r.distanceUnion = annees(80);
    r.ecartDateGenerale = annees(100);
    r.distanceDateExacte = 30 * KLDate::minutesPerDay();
}

} // namespace

KLGestionDoublonsReglages::KLGestionDoublonsReglages()
{
    calculeTolerances(*this);
}

KLGestionDoublonsReglages KLGestionDoublonsReglages::lus()
{
    const KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    auto v = [&](const char *key) { return int(d.integerForKey(QString::fromLatin1(key))); };
    KLGestionDoublonsReglages r;
    r.filiationDirecte = v("KLPrefsDoublonsFiliationDirecte");
    r.parents1Identique = v("KLPrefsDoublonsParents1Identique");
    r.parents2Identique = v("KLPrefsDoublonsParents2Identique");
    r.dateDebutVie = v("KLPrefsDoublonsDateDebutVie");
    r.dateFinVie = v("KLPrefsDoublonsDateFinVie");
    r.debutVieCroiseFinVie = v("KLPrefsDoublonsDateDebutVieCroiseDateFinVie");
    r.debutVieCroiseFinVieEcart = v("KLPrefsDoublonsDateDebutVieCroiseDateFinVieEcart");
    r.sexeDifferents = v("KLPrefsDoublonsSexeDifferents");
    r.patronymeDifferents = v("KLPrefsDoublonsPatronymeDifferents");
    r.prenomsDifferents = v("KLPrefsDoublonsPrenomsDifferents");
    r.debutVieCroiseUnion = v("KLPrefsDoublonsDateDebutVieCroiseDateUnion");
    r.finVieCroiseUnion = v("KLPrefsDoublonsDateFinVieCroiseDateUnion");
    r.dateUnion = v("KLPrefsDoublonsDateUnion");
    r.parents1NonSimilaire = v("KLPrefsDoublonsParents1NonSimilaire");
    r.parents2NonSimilaire = v("KLPrefsDoublonsParents2NonSimilaire");
    r.conjointAucunSimilaire = v("KLPrefsDoublonsConjointAucunSimilaire");
    r.enfantAucunSimilaire = v("KLPrefsDoublonsEnfantAucunSimilaire");
    r.dateGenerale = v("KLPrefsDoublonsDateGenerale");
    r.datesExactes = v("KLPrefsDoublonsDateExactes");
    r.aucuneInformations = v("KLPrefsDoublonsAucuneInformations");
    calculeTolerances(r);
    return r;
}

KLGestionDoublonsCompteurs &KLGestionDoublonsCompteurs::operator+=(const KLGestionDoublonsCompteurs &other)
{
    nbComparaisonTotale += other.nbComparaisonTotale;
    nbComparaisonMemeIndi += other.nbComparaisonMemeIndi;
    nbDoublonsTrouve += other.nbDoublonsTrouve;
    for (size_t i = 0; i < nbCompare.size(); ++i)
        nbCompare[i] += other.nbCompare[i];
    return *this;
}

KLGestionDoublonsCascade::KLGestionDoublonsCascade(
    const KLGestionDoublonsReglages &reglages, KLGestionDoublonsLecture *lecture)
    : m_r(reglages)
    , m_lecture(lecture)
    , m_seuilNaissance(seuilDe(reglages.toleranceNaissance))
    , m_seuilDeces(seuilDe(reglages.toleranceDeces))
    , m_parentsCommuns { 0, reglages.parents1Identique, reglages.parents2Identique }
{
}

namespace
{

// What the loop over a table needs, copied to locals so that nothing is
// read again at each pair.
struct Passe {
    qint64 id, pere, mere, sexe, nom, maitre;
    double naissance, deces;
    qint64 filiation, parents1, parents2, debutVie, finVie, croisees, croiseesEcart, sexeDifferents, aucune,
        patronyme;
    double seuilNaissance, seuilDeces, limite;
};

// The columns of a table as plain pointers.
struct Colonnes {
    const qint64 *id, *pere, *mere, *sexe, *nom, *maitre;
    const double *naissance, *deces;
};

// The outcome of one pair over criteria 1 to 6: whether it is the person
// itself, whether it is still in after each criterion (0 or 1), and the
// likelihood left after the last. Tests as 0 or 1, choices as masks: no
// branch and no conditional expression, so that a loop of them runs on
// vector lanes.
struct Issue {
    qint64 meme, v1, v2, v3, v4, v5, v6, c6;
};

template <bool avecNoms>
[[gnu::always_inline]] inline Issue issue(const Passe &p, const Colonnes &t, qsizetype i)
{
    constexpr double sans = KLGestionDoublonsDescIndi::kSansDate;
    auto choix = [](qint64 test, qint64 oui, qint64 non) { return non ^ ((oui ^ non) & -test); };
    const qint64 aNaissance = p.naissance != sans;
    const qint64 aDeces = p.deces != sans;
    const qint64 memeIndi = t.id[i] == p.id;
    // 1: direct filiation, shared parents.
    const qint64 directe = qint64(t.pere[i] == p.id) | qint64(t.mere[i] == p.id) | qint64(p.pere == t.id[i])
        | qint64(p.mere == t.id[i]);
    const qint64 perePartage = qint64(p.pere > 0) & qint64(t.pere[i] == p.pere);
    const qint64 merePartagee = qint64(p.mere > 0) & qint64(t.mere[i] == p.mere);
    const qint64 partages
        = choix(perePartage & merePartagee, p.parents2, choix(perePartage | merePartagee, p.parents1, 0));
    const qint64 c1 = 100 - choix(directe, p.filiation, partages);
    // 2 and 3: births, deaths.
    const double naissance = t.naissance[i];
    const double deces = t.deces[i];
    const qint64 bNaissance = naissance != sans;
    const qint64 bDeces = deces != sans;
    const qint64 loinN = std::fabs(naissance - p.naissance) >= p.seuilNaissance;
    const qint64 loinD = std::fabs(deces - p.deces) >= p.seuilDeces;
    const qint64 c2 = c1 - choix(aNaissance & bNaissance, loinN * p.debutVie, p.aucune);
    const qint64 c3 = c2 - choix(aDeces & bDeces, loinD * p.finVie, p.aucune);
    // 4: crossed dates.
    const qint64 x1 = aNaissance & bDeces;
    const qint64 k1 = p.naissance > deces;
    const qint64 e1 = deces - p.naissance > p.limite;
    const qint64 x2 = bNaissance & aDeces;
    const qint64 k2 = naissance > p.deces;
    const qint64 e2 = p.deces - naissance > p.limite;
    const qint64 pen2 = (x2 & (k2 | e2)) * choix(k2, p.croisees, p.croiseesEcart);
    const qint64 c4 = c3 - choix(x1 & (k1 | e1), choix(k1, p.croisees, p.croiseesEcart), pen2);
    // 5: sexes.
    const qint64 inconnu = qint64(p.sexe == '?') | qint64(t.sexe[i] == '?');
    const qint64 c5 = c4 - choix(inconnu, p.aucune, qint64(t.sexe[i] != p.sexe) * p.sexeDifferents);
    // 6: surnames, once they are read.
    qint64 c6 = c5;
    if constexpr (avecNoms) {
        const qint64 memes
            = qint64(t.nom[i] == p.nom) | (qint64(p.maitre > 0) & qint64(t.maitre[i] == p.maitre));
        c6 = c5 - (1 - memes) * p.patronyme;
    }
    Issue r;
    r.meme = memeIndi;
    r.v1 = (1 - memeIndi) & qint64(c1 > 0);
    r.v2 = r.v1 & qint64(c2 > 0);
    r.v3 = r.v2 & qint64(c3 > 0);
    r.v4 = r.v3 & qint64(c4 > 0);
    r.v5 = r.v4 & qint64(c5 > 0);
    r.v6 = r.v5 & qint64(c6 > 0);
    r.c6 = c6;
    return r;
}

// Criteria 1 to 5 (and 6 with the surname keys) of one person against the n
// first of the table: counted on vector lanes, the pairs kept marked in
// `gardes`, then collected.
// `drops` receives the pairs dropped by criteria 1 to 6 and, last, the pairs
// of the person with itself.
template <bool avecNoms>
[[gnu::always_inline]] inline void passeLanes(const Passe &passe, const KLGestionDoublonsTable &table,
    qsizetype n, qint64 *__restrict gardes, std::vector<KLGestionDoublonsCascade::Survivant> &survivants,
    qint64 *drops)
{
    const Passe p = passe;
    const Colonnes t { table.idIndi.data(), table.idPereIndi.data(), table.idMereIndi.data(),
        table.sexeIndi.data(), avecNoms ? table.idNom.data() : nullptr,
        avecNoms ? table.idNomMaitre.data() : nullptr, table.dateNaissanceTri.data(),
        table.dateDecesTri.data() };
    qint64 d0 = 0, d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0, meme = 0;
    // By blocks that the first cache holds.
    constexpr qsizetype kBloc = 512;
    for (qsizetype debut = 0; debut < n; debut += kBloc) {
        const qsizetype m = std::min(kBloc, n - debut);
        for (qsizetype j = 0; j < m; ++j) {
            const Issue r = issue<avecNoms>(p, t, debut + j);
            meme += r.meme;
            d0 += (1 - r.meme) - r.v1;
            d1 += r.v1 - r.v2;
            d2 += r.v2 - r.v3;
            d3 += r.v3 - r.v4;
            d4 += r.v4 - r.v5;
            d5 += r.v5 - r.v6;
            gardes[j] = r.v6;
        }
        // The pairs kept, their likelihood computed again.
        for (qsizetype j = 0; j < m; ++j)
            if (gardes[j]) [[unlikely]]
                survivants.push_back({ debut + j, issue<avecNoms>(p, t, debut + j).c6 });
    }
    drops[0] += d0;
    drops[1] += d1;
    drops[2] += d2;
    drops[3] += d3;
    drops[4] += d4;
    drops[5] += d5;
    drops[6] += meme;
}

__attribute__((target_clones("avx2", "default"))) void passeLanesSansNoms(const Passe &p,
    const KLGestionDoublonsTable &t, qsizetype n, qint64 *gardes,
    std::vector<KLGestionDoublonsCascade::Survivant> &survivants, qint64 *drops)
{
    passeLanes<false>(p, t, n, gardes, survivants, drops);
}

__attribute__((target_clones("avx2", "default"))) void passeLanesNoms(const Passe &p,
    const KLGestionDoublonsTable &t, qsizetype n, qint64 *gardes,
    std::vector<KLGestionDoublonsCascade::Survivant> &survivants, qint64 *drops)
{
    passeLanes<true>(p, t, n, gardes, survivants, drops);
}

} // namespace

void KLGestionDoublonsCascade::passeTable(const KLGestionDoublonsTable &table, qsizetype aIndex, qsizetype n,
    bool avecNoms, std::vector<Survivant> &survivants)
{
    const size_t a = size_t(aIndex);
    const Passe p { table.idIndi[a], table.idPereIndi[a], table.idMereIndi[a], table.sexeIndi[a],
        avecNoms ? table.idNom[a] : 0, avecNoms ? table.idNomMaitre[a] : 0, table.dateNaissanceTri[a],
        table.dateDecesTri[a], m_r.filiationDirecte, m_r.parents1Identique, m_r.parents2Identique,
        m_r.dateDebutVie, m_r.dateFinVie, m_r.debutVieCroiseFinVie, m_r.debutVieCroiseFinVieEcart,
        m_r.sexeDifferents, m_r.aucuneInformations, m_r.patronymeDifferents, m_seuilNaissance, m_seuilDeces,
        m_r.limiteDureeVie };
    if (m_gardes.size() < 512)
        m_gardes.resize(512);
    qint64 drops[7] = { 0, 0, 0, 0, 0, 0, 0 };
    if (avecNoms)
        passeLanesNoms(p, table, n, m_gardes.data(), survivants, drops);
    else
        passeLanesSansNoms(p, table, n, m_gardes.data(), survivants, drops);
    m_compteurs.nbComparaisonTotale += n;
    m_compteurs.nbComparaisonMemeIndi += drops[6];
    for (size_t k = 0; k < (avecNoms ? 6u : 5u); ++k)
        m_compteurs.nbCompare[k] += drops[k];
}

qint64 KLGestionDoublonsCascade::compareSuite(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if ((p = CompareNomIndi2(a, b, p)) <= 0)
        return sortie(5);
    if ((p = ComparePrenomsIndi2(a, b, p)) <= 0)
        return sortie(6);
    return compareFin(a, b, p);
}

qint64 KLGestionDoublonsCascade::compareCles(const KLGestionDoublonsCles &a, const KLGestionDoublonsCles &b,
    const KLGestionDoublonsDescIndi &da, const KLGestionDoublonsDescIndi &db, qint64 p, bool nomFait)
{
    if (!nomFait) {
        m_lecture->assure(KLGestionDoublonsLecture::Noms);
        if ((p -= penaliteNom(a.idNom, a.idNomMaitre, b.idNom, b.idNomMaitre, m_r.patronymeDifferents)) <= 0)
            return sortie(5);
    }
    auto keys = [](const KLGestionDoublonsCles &c, const KLGestionDoublonsDescIndi &d) -> const qint64 * {
        return c.nbPrenoms <= 3 ? c.prenoms : d.arrayIdPrenom->constData();
    };
    m_lecture->assure(KLGestionDoublonsLecture::Prenoms);
    if ((p -= penalitePrenoms(keys(a, da), a.nbPrenoms, keys(b, db), b.nbPrenoms, m_r.prenomsDifferents))
        <= 0)
        return sortie(6);
    return p;
}

qint64 KLGestionDoublonsCascade::compareFin(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using Critere = qint64 (KLGestionDoublonsCascade::*)(
        KLGestionDoublonsDescIndi &, KLGestionDoublonsDescIndi &, qint64);
    static constexpr Critere criteres[] = {
        &KLGestionDoublonsCascade::CompareDateUnionDateDebutVieIndi2,
        &KLGestionDoublonsCascade::CompareDateUnionDateFinVieIndi2,
        &KLGestionDoublonsCascade::CompareDateUnionDateUnionIndi2,
        &KLGestionDoublonsCascade::CompareParentsIndi2,
        &KLGestionDoublonsCascade::CompareConjointsIndi2,
        &KLGestionDoublonsCascade::CompareEnfantsIndi2,
        &KLGestionDoublonsCascade::CompareDateGeneraleIndiIndi2,
        &KLGestionDoublonsCascade::CompareLienRecursifIndi2,
        &KLGestionDoublonsCascade::CompareDateExacteIndi2,
    };
    int critere = 7;
    for (Critere c : criteres) {
        if ((p = (this->*c)(a, b, p)) <= 0)
            return sortie(critere);
        ++critere;
    }
    ++m_compteurs.nbDoublonsTrouve;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareNomIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsNomWithDoc(*m_lecture);
    b.majInformationsNomWithDoc(*m_lecture);
    return p - penaliteNom(a.idNom, a.idNomMaitre, b.idNom, b.idNomMaitre, m_r.patronymeDifferents);
}

qint64 KLGestionDoublonsCascade::penalitePrenoms(
    const qint64 *a, qsizetype na, const qint64 *b, qsizetype nb, int penalite)
{
    // The shorter list (B's when both are as long) looked up in the other.
    const bool bCourte = nb <= na;
    const qint64 *courte = bCourte ? b : a;
    const qint64 *autre = bCourte ? a : b;
    const qsizetype nCourte = bCourte ? nb : na;
    const qsizetype nAutre = bCourte ? na : nb;
    qsizetype trouves = 0;
    for (qsizetype i = 0; i < nCourte; ++i)
        if (std::find(autre, autre + nAutre, courte[i]) != autre + nAutre)
            ++trouves;
    if (trouves == 0)
        return penalite;
    return trouves == nAutre ? 0 : penalite / 5;
}

qint64 KLGestionDoublonsCascade::ComparePrenomsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsPrenomWithDoc(*m_lecture);
    b.majInformationsPrenomWithDoc(*m_lecture);
    static const QList<qint64> aucun;
    const QList<qint64> &la = a.arrayIdPrenom ? *a.arrayIdPrenom : aucun;
    const QList<qint64> &lb = b.arrayIdPrenom ? *b.arrayIdPrenom : aucun;
    return p - penalitePrenoms(la.constData(), la.size(), lb.constData(), lb.size(), m_r.prenomsDifferents);
}

qint64 KLGestionDoublonsCascade::comparePresUnions(
    double date, KLGestionDoublonsDescIndi &autre, int penalite)
{
    autre.majInformationsDatesUnionsWithDoc(*m_lecture);
    if (autre.arrayDateUnionTri)
        for (double tri : std::as_const(*autre.arrayDateUnionTri))
            if (ecartSuperieur(date, tri, m_r.distanceUnion))
                return penalite;
    return 0;
}

qint64 KLGestionDoublonsCascade::CompareDateUnionDateDebutVieIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if (KLGestionDoublonsDescIndi::estDatee(a.dateNaissanceTri))
        if (const qint64 pen = comparePresUnions(a.dateNaissanceTri, b, m_r.debutVieCroiseUnion))
            return p - pen;
    if (KLGestionDoublonsDescIndi::estDatee(b.dateNaissanceTri))
        return p - comparePresUnions(b.dateNaissanceTri, a, m_r.debutVieCroiseUnion);
    return p;
}

qint64 KLGestionDoublonsCascade::CompareDateUnionDateFinVieIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if (KLGestionDoublonsDescIndi::estDatee(a.dateDecesTri))
        if (const qint64 pen = comparePresUnions(a.dateDecesTri, b, m_r.finVieCroiseUnion))
            return p - pen;
    if (KLGestionDoublonsDescIndi::estDatee(b.dateDecesTri))
        return p - comparePresUnions(b.dateDecesTri, a, m_r.finVieCroiseUnion);
    return p;
}

qint64 KLGestionDoublonsCascade::CompareDateUnionDateUnionIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsDatesUnionsWithDoc(*m_lecture);
    b.majInformationsDatesUnionsWithDoc(*m_lecture);
    if (!a.arrayDateUnionTri || !b.arrayDateUnionTri)
        return p;
    for (double x : std::as_const(*a.arrayDateUnionTri))
        for (double y : std::as_const(*b.arrayDateUnionTri))
            if (ecartSuperieur(x, y, m_r.distanceUnion))
                return p - m_r.dateUnion;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareParentsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    int similaires = 2;
    qint64 penalites = 0;
    auto ligne = [&](qint64 idA, qint64 idB, const std::shared_ptr<const KLGestionDoublonsDescIndi> &parentA,
                     const std::shared_ptr<const KLGestionDoublonsDescIndi> &parentB) {
        if (idA <= 0 || idB <= 0) {
            penalites += m_r.aucuneInformations;
            return;
        }
        if (!parentA || !parentB || !parentA->isSimilaireToDescIndi(*parentB))
            --similaires;
        if ((parentB && (parentB->idPereIndi == a.idIndi || parentB->idMereIndi == a.idIndi))
            || (parentA && (parentA->idPereIndi == b.idIndi || parentA->idMereIndi == b.idIndi)))
            penalites += m_r.filiationDirecte;
    };
    if (a.idPereIndi > 0 && b.idPereIndi > 0) {
        a.majInformationsPereWithDoc(*m_lecture);
        b.majInformationsPereWithDoc(*m_lecture);
    }
    ligne(a.idPereIndi, b.idPereIndi, a.pere, b.pere);
    if (a.idMereIndi > 0 && b.idMereIndi > 0) {
        a.majInformationsMereWithDoc(*m_lecture);
        b.majInformationsMereWithDoc(*m_lecture);
    }
    ligne(a.idMereIndi, b.idMereIndi, a.mere, b.mere);
    if (similaires == 1)
        penalites += m_r.parents1NonSimilaire;
    else if (similaires == 0)
        penalites += m_r.parents2NonSimilaire;
    return p - penalites;
}

namespace
{

// Whether some relative of A is similar to some relative of B; none on a
// side: no information.
enum class Proches { AucuneInformation, Similaires, Differents };

Proches compareProches(const std::optional<QList<KLGestionDoublonsDescIndi>> &a,
    const std::optional<QList<KLGestionDoublonsDescIndi>> &b)
{
    if (!a || !b || a->isEmpty() || b->isEmpty())
        return Proches::AucuneInformation;
    for (const KLGestionDoublonsDescIndi &x : *a)
        for (const KLGestionDoublonsDescIndi &y : *b)
            if (x.isSimilaireToDescIndi(y))
                return Proches::Similaires;
    return Proches::Differents;
}

} // namespace

qint64 KLGestionDoublonsCascade::compareProchesIndi2(const std::optional<QList<KLGestionDoublonsDescIndi>> &a,
    const std::optional<QList<KLGestionDoublonsDescIndi>> &b, int penalite, qint64 p) const
{
    switch (compareProches(a, b)) {
    case Proches::AucuneInformation:
        return p - m_r.aucuneInformations;
    case Proches::Differents:
        return p - penalite;
    case Proches::Similaires:
        break;
    }
    return p;
}

qint64 KLGestionDoublonsCascade::CompareConjointsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsConjointsWithDoc(*m_lecture);
    b.majInformationsConjointsWithDoc(*m_lecture);
    return compareProchesIndi2(
        a.arrayOfDescIndiConjoints, b.arrayOfDescIndiConjoints, m_r.conjointAucunSimilaire, p);
}

qint64 KLGestionDoublonsCascade::CompareEnfantsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsEnfantsWithDoc(*m_lecture);
    b.majInformationsEnfantsWithDoc(*m_lecture);
    return compareProchesIndi2(
        a.arrayOfDescIndiEnfants, b.arrayOfDescIndiEnfants, m_r.enfantAucunSimilaire, p);
}

qint64 KLGestionDoublonsCascade::CompareDateGeneraleIndiIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using D = KLGestionDoublonsDescIndi;
    a.majInformationsDateGenerale(*m_lecture);
    b.majInformationsDateGenerale(*m_lecture);
    const double ga = a.dateGeneraleIndi;
    const double gb = b.dateGeneraleIndi;
    auto incompatible = [&](double g, const D &autre) {
        if (g <= 0)
            return false;
        if (D::estDatee(autre.dateNaissanceTri) && g < autre.dateNaissanceTri - m_r.toleranceNaissance)
            return true;
        return D::estDatee(autre.dateDecesTri) && g > autre.dateDecesTri + m_r.toleranceDeces;
    };
    if (incompatible(ga, b) || incompatible(gb, a)
        || (ga > 0 && gb > 0 && ecartSuperieur(ga, gb, m_r.ecartDateGenerale)))
        return p - m_r.dateGenerale;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareLienRecursifIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if (m_lecture->estDescendantDe(a.idIndi, b.idIndi) || m_lecture->estDescendantDe(b.idIndi, a.idIndi))
        return p - m_r.filiationDirecte;
    return p;
}

qint64 KLGestionDoublonsCascade::CompareDateExacteIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using D = KLGestionDoublonsDescIndi;
    auto exacte = [](const std::optional<KLDate> &date) {
        return date && date->isValide() && !KLDate::isDateGedcomApproximative(date->dateGed());
    };
    const bool naissances = D::estDatee(a.dateNaissanceTri) && D::estDatee(b.dateNaissanceTri);
    const bool deces = D::estDatee(a.dateDecesTri) && D::estDatee(b.dateDecesTri);
    if (!naissances && !deces)
        return p;
    a.majInformationsDateExacte(*m_lecture);
    b.majInformationsDateExacte(*m_lecture);
    if (naissances && exacte(a.dateNaissance) && exacte(b.dateNaissance)
        && ecartSuperieur(a.dateNaissanceTri, b.dateNaissanceTri, m_r.distanceDateExacte))
        return p - m_r.datesExactes;
    if (deces && exacte(a.dateDeces) && exacte(b.dateDeces)
        && ecartSuperieur(a.dateDecesTri, b.dateDecesTri, m_r.distanceDateExacte))
        return p - m_r.datesExactes;
    return p;
}
