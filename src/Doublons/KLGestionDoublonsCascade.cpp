/*
 * Scores pairs of persons as possible duplicates: a pair starts with a likelihood of 100, each
 * criterion subtracts a penalty, and the pair leaves as soon as nothing above 0 remains.
 * passeTable() applies the cheap criteria to one person against the first rows of a table, on
 * 32-bit columns when compacter() could build them and on the 64-bit ones otherwise, and returns
 * the survivors with the likelihood they have left. compareCles() or compareSuite() then goes on
 * with surnames and given names, and compareFin() ends with the criteria that need relatives,
 * unions and finer dates. Details are read through m_lecture only when a criterion asks for them,
 * which is why the cheap criteria come first. Counters in m_compteurs follow the same numbering of
 * criteria from one stage to the next.
 */
#include "Doublons/KLGestionDoublonsCascade.h"

#include "Dates/KLDate.h"
#include "Doublons/KLGestionDoublonsLecture.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <algorithm>
#include <type_traits>

namespace
{

// Converts years to minutes, the unit of the sort values of dates. As nombre is a double, the
// division by 4 keeps its fraction and the leap day is spread over the four years.
double annees(double nombre)
{
    return nombre * KLDate::dayPerFourYears() / 4 * KLDate::minutesPerDay();
}

// Sets the distances that are not user settings, all in minutes. compacter() reserves room for a
// tolerance of 100 years at most, so raising limiteDureeVie or a threshold beyond that means
// raising its margin too, or the 32-bit sums may overflow.
void calculeTolerances(KLGestionDoublonsReglages &r)
{
    r.toleranceNaissance = annees(6);
    r.toleranceDeces = annees(6);
    r.limiteDureeVie = annees(100);
    r.distanceUnion = annees(80);
    r.ecartDateGenerale = annees(100);
    // Thirty days, far tighter than the six years above, because CompareDateExacteIndi2() applies
    // it only to dates that are not approximate.
    r.distanceDateExacte = 30 * KLDate::minutesPerDay();
}

} // namespace

KLGestionDoublonsReglages::KLGestionDoublonsReglages()
{
    calculeTolerances(*this);
}

// Builds the settings from the user defaults: the penalties come from the stored keys, the
// distances from calculeTolerances().
KLGestionDoublonsReglages KLGestionDoublonsReglages::lus()
{
    const KLUserDefaults &d = KLUserDefaults::standardUserDefaults();
    // The conversion to int keeps the penalties in the 32-bit width that the lanes of Passe32 work
    // with.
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

// Adds up counters gathered separately, entry by entry, so that the index of a criterion must mean
// the same thing on both sides.
KLGestionDoublonsCompteurs &KLGestionDoublonsCompteurs::operator+=(const KLGestionDoublonsCompteurs &other)
{
    nbComparaisonTotale += other.nbComparaisonTotale;
    nbComparaisonMemeIndi += other.nbComparaisonMemeIndi;
    nbDoublonsTrouve += other.nbDoublonsTrouve;
    for (size_t i = 0; i < nbCompare.size(); ++i)
        nbCompare[i] += other.nbCompare[i];
    return *this;
}

// The settings are copied, and the two thresholds are derived once here for the table pass, which
// tests them with "at least" and not "more than". m_parentsCommuns lists the penalties by number
// of shared parents: none, one, two.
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
// What the loop over a table needs, copied to locals so that nothing is
// read again at each pair: I the type of identifiers, D that of dates.
template <typename I, typename D> struct Passe {
    // The person compared with every row; nom and maitre are set to 0 when the surnames are not
    // part of the pass.
    I id, pere, mere, sexe, nom, maitre;
    // sans is the value that stands for "no date" in the columns of this pass: sansDate32 on 32
    // bits, kSansDate on 64. Both are compared by plain equality.
    D naissance, deces, sans;
    // Penalties, held in the type of the identifiers so that they share the width of the lanes
    // they are subtracted in.
    I filiation, parents1, parents2, debutVie, finVie, croisees, croiseesEcart, sexeDifferents, aucune,
        patronyme;
    // A gap equal to a threshold already counts as too far, whereas limite has to be exceeded.
    D seuilNaissance, seuilDeces, limite;
};

// The columns of a table as plain pointers.
template <typename I, typename D> struct Colonnes {
    // nom and maitre are null in a pass without surnames; issue() reads them only when avecNoms is
    // true.
    const I *id, *pere, *mere, *sexe, *nom, *maitre;
    const D *naissance, *deces;
};

// The outcome of one pair over criteria 1 to 6: whether it is the person
// itself, whether it is still in after each criterion (0 or 1), and the
// likelihood left after the last. Tests as 0 or 1, choices as masks: no
// branch and no conditional expression, so that a loop of them runs on
// vector lanes.
template <typename I> struct Issue {
    I meme, v1, v2, v3, v4, v5, v6, c6;
};

// Works out every criterion for row i whatever the earlier ones gave, then masks what does not
// apply. A missing date still goes through the sums below, and its result is discarded afterwards.
template <typename I, typename D, bool avecNoms>
[[gnu::always_inline]] inline Issue<I> issue(const Passe<I, D> &p, const Colonnes<I, D> &t, qsizetype i)
{
    // Picks oui when test is 1 and non when it is 0: -1 has all its bits set, so the XOR turns non
    // into oui, while -0 leaves non as it is. Any other value of test would mix the bits of both.
    auto choix = [](I test, I oui, I non) -> I { return non ^ ((oui ^ non) & -test); };
    const I aNaissance = p.naissance != p.sans;
    const I aDeces = p.deces != p.sans;
    const I memeIndi = t.id[i] == p.id;
    // 1: direct filiation, shared parents.
    const I directe
        = I(t.pere[i] == p.id) | I(t.mere[i] == p.id) | I(p.pere == t.id[i]) | I(p.mere == t.id[i]);
    // The test above 0 keeps two persons without a known father from counting as sharing one.
    const I perePartage = I(p.pere > 0) & I(t.pere[i] == p.pere);
    const I merePartagee = I(p.mere > 0) & I(t.mere[i] == p.mere);
    // Two shared parents cost parents2, one costs parents1, none costs 0; the two penalties are
    // not added together.
    const I partages
        = choix(perePartage & merePartagee, p.parents2, choix(perePartage | merePartagee, p.parents1, 0));
    // Direct filiation replaces the penalty for shared parents instead of adding to it. With
    // filiation at 100, a father and his son fall to 0 here and leave at the first criterion.
    const I c1 = I(100) - choix(directe, p.filiation, partages);
    // 2 and 3: births, deaths.
    const D naissance = t.naissance[i];
    const D deces = t.deces[i];
    const I bNaissance = naissance != p.sans;
    const I bDeces = deces != p.sans;
    // On 32-bit columns every sum stays within an int (see compacter()).
    I loinN, loinD, e1, e2;
    // The larger date is compared with the smaller plus the threshold, never subtracted from it:
    // dates may lie about 1.6 × 10⁹ on either side of 0, and a difference of 3.2 × 10⁹ would not
    // fit an int.
    if constexpr (std::is_integral_v<D>) {
        loinN = std::max(naissance, p.naissance) >= std::min(naissance, p.naissance) + p.seuilNaissance;
        loinD = std::max(deces, p.deces) >= std::min(deces, p.deces) + p.seuilDeces;
        e1 = deces > p.naissance + p.limite;
        e2 = p.deces > naissance + p.limite;
    } else {
        loinN = std::fabs(naissance - p.naissance) >= p.seuilNaissance;
        loinD = std::fabs(deces - p.deces) >= p.seuilDeces;
        e1 = deces - p.naissance > p.limite;
        e2 = p.deces - naissance > p.limite;
    }
    // With both births known, only a gap that reaches the threshold costs debutVie; with either
    // missing, the pair pays the penalty for no information. Deaths follow the same rule on the
    // next line.
    const I c2 = c1 - choix(aNaissance & bNaissance, loinN * p.debutVie, p.aucune);
    const I c3 = c2 - choix(aDeces & bDeces, loinD * p.finVie, p.aucune);
    // 4: crossed dates.
    const I x1 = aNaissance & bDeces;
    // k1 and k2 flag a birth later than the other person's death, e1 and e2 a death more than
    // limite after the other's birth.
    const I k1 = p.naissance > deces;
    const I x2 = bNaissance & aDeces;
    const I k2 = naissance > p.deces;
    // The penalty for B's birth against A's death, 0 when either date is missing or the two are
    // compatible.
    const I pen2 = (x2 & (k2 | e2)) * choix(k2, p.croisees, p.croiseesEcart);
    // A's birth against B's death comes first, and pen2 counts only if that direction found
    // nothing, so crossed dates are charged once. In each direction a birth after the death takes
    // precedence over too long a life.
    const I c4 = c3 - choix(x1 & (k1 | e1), choix(k1, p.croisees, p.croiseesEcart), pen2);
    // 5: sexes.
    const I inconnu = I(p.sexe == '?') | I(t.sexe[i] == '?');
    // An unknown sex on either side costs the penalty for no information, even when both are
    // unknown.
    const I c5 = c4 - choix(inconnu, p.aucune, I(t.sexe[i] != p.sexe) * p.sexeDifferents);
    // 6: surnames, once they are read.
    I c6 = c5;
    if constexpr (avecNoms) {
        // Surnames match when they are the same entry or belong to the same group; a group of 0
        // means none and matches nothing.
        const I memes = I(t.nom[i] == p.nom) | (I(p.maitre > 0) & I(t.maitre[i] == p.maitre));
        c6 = c5 - (1 - memes) * p.patronyme;
    }
    Issue<I> r;
    r.meme = memeIndi;
    // Each flag includes the one before, so a pair is charged to the first criterion that brings
    // it to 0 or below. With 60 left after criterion 2 and 0 after criterion 3, v1 and v2 are 1
    // and v3 to v6 are 0, whatever follows. The person itself is out from v1 on and is counted in
    // meme only.
    r.v1 = (1 - memeIndi) & I(c1 > 0);
    r.v2 = r.v1 & I(c2 > 0);
    r.v3 = r.v2 & I(c3 > 0);
    r.v4 = r.v3 & I(c4 > 0);
    r.v5 = r.v4 & I(c5 > 0);
    r.v6 = r.v5 & I(c6 > 0);
    r.c6 = c6;
    return r;
}

// Criteria 1 to 5 (and 6 with the surname keys) of one person against the n
// first of the table: counted on vector lanes by blocks that the first
// cache holds, the pairs kept marked in `gardes`, then collected. `drops`
// receives the pairs dropped by criteria 1 to 6 and, last, the pairs of the
// person with itself.
template <typename I, typename D, bool avecNoms>
[[gnu::always_inline]] inline void passeLanes(const Passe<I, D> &passe, const Colonnes<I, D> &colonnes,
    qsizetype n, I *__restrict gardes, std::vector<KLGestionDoublonsCascade::Survivant> &survivants,
    qint64 *drops)
{
    const Passe<I, D> p = passe;
    const Colonnes<I, D> t = colonnes;
    constexpr qsizetype kBloc = 512;
    qint64 s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, meme = 0;
    for (qsizetype debut = 0; debut < n; debut += kBloc) {
        const qsizetype m = std::min(kBloc, n - debut);
        // The pairs still in after each criterion, summed; the drops follow.
        I b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, bm = 0;
        for (qsizetype j = 0; j < m; ++j) {
            const Issue<I> r = issue<I, D, avecNoms>(p, t, debut + j);
            bm += r.meme;
            b1 += r.v1;
            b2 += r.v2;
            b3 += r.v3;
            b4 += r.v4;
            b5 += r.v5;
            b6 += r.v6;
            // Only the flag is stored, and without a test: appending to the vector here would
            // bring back a branch and keep the loop off the lanes.
            gardes[j] = r.v6;
        }
        meme += bm;
        s1 += b1;
        s2 += b2;
        s3 += b3;
        s4 += b4;
        s5 += b5;
        s6 += b6;
        // The pairs kept, their likelihood computed again.
        if (b6 != 0) [[unlikely]]
            for (qsizetype j = 0; j < m; ++j)
                if (gardes[j])
                    survivants.push_back({ debut + j, qint64(issue<I, D, avecNoms>(p, t, debut + j).c6) });
    }
    // What entered a criterion minus what came out of it. With n = 1000, the person itself among
    // the rows and s1 = 990, criterion 1 dropped 1000 - 1 - 990 = 9 pairs. Values are added, so
    // the caller starts from zeros.
    drops[0] += n - meme - s1;
    drops[1] += s1 - s2;
    drops[2] += s2 - s3;
    drops[3] += s3 - s4;
    drops[4] += s4 - s5;
    drops[5] += s5 - s6;
    drops[6] += meme;
}

using Passe64 = Passe<qint64, double>;
using Passe32 = Passe<qint32, qint32>;
using Colonnes64 = Colonnes<qint64, double>;
using Colonnes32 = Colonnes<qint32, qint32>;
using Survivants = std::vector<KLGestionDoublonsCascade::Survivant>;

// Defines one plain function per combination of types and surnames, compiled twice, for AVX2 and
// for the base instruction set, the choice being made at run time from the processor. passeLanes()
// and issue() must be inlined into it to be compiled for the same instruction set.
#define KL_DOUBLONS_LANES(NAME, I, D, NOMS)                                                                  \
    __attribute__((target_clones("avx2", "default"))) void NAME(const Passe<I, D> &p,                        \
        const Colonnes<I, D> &t, qsizetype n, I *gardes, Survivants &survivants, qint64 *drops)              \
    {                                                                                                        \
        passeLanes<I, D, NOMS>(p, t, n, gardes, survivants, drops);                                          \
    }
KL_DOUBLONS_LANES(passeLanes64, qint64, double, false)
KL_DOUBLONS_LANES(passeLanes64Noms, qint64, double, true)
KL_DOUBLONS_LANES(passeLanes32, qint32, qint32, false)
KL_DOUBLONS_LANES(passeLanes32Noms, qint32, qint32, true)
#undef KL_DOUBLONS_LANES

} // namespace

// Builds 32-bit copies of the columns, which put twice as many pairs in a vector. It either fills
// `compacte` completely or leaves it empty, and passeTable() then uses the 64-bit columns. Each
// identifier is expected once in idIndi, since rows are renumbered by position.
void KLGestionDoublonsTable::compacter()
{
    // Also drops the surname columns, so compacterNoms() has to run again after this.
    compacte = {};
    const size_t n = idIndi.size();
    // Dates: tenths of minutes (sort values are whole minutes, shifted by a
    // tenth for "AFT" and "BEF") from the middle of their span, which must
    // leave room, below the largest int, for no date and for a date plus
    // the largest tolerance (100 years) without overflow.
    double plusTot = 0, plusTard = 0;
    bool premiere = true;
    for (const std::vector<double> *colonne : { &dateNaissanceTri, &dateDecesTri }) {
        for (double v : *colonne) {
            if (v == KLGestionDoublonsDescIndi::kSansDate)
                continue;
            // A date that is not a whole number of tenths would change when rounded, so the whole
            // table stays on 64 bits.
            if (std::fabs(v * 10 - std::round(v * 10)) > 1e-3)
                return;
            plusTot = premiere ? v : std::min(plusTot, v);
            plusTard = premiere ? v : std::max(plusTard, v);
            premiere = false;
        }
    }
    // Rounded down to a whole minute so that the distance of a date from it is still a whole
    // number of tenths.
    baseDates = std::floor((plusTot + plusTard) / 2);
    const double demiEtendue = std::ceil((plusTard - plusTot) * 10 / 2) + 2;
    // A hundred years make 525,960,000 tenths of minutes, which leaves about 1.62 × 10⁹ for half
    // the span. Dates spread over more than some 616 years therefore keep the table on 64 bits.
    if (demiEtendue + 1 + 10 * 100 * 365.25 * 1440 + 10 >= double(0x7fffffff))
        return;
    sansDate32 = qint32(demiEtendue + 1);
    // Identifier to row number plus one: 0 remains free to mean "no parent".
    QHash<qint64, qint32> places;
    places.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i)
        places.insert(idIndi[i], qint32(i + 1));
    // Parents that have no row of their own are numbered after the last row, each keeping its
    // number once given, so that two children of such a parent still share it. With 1000 rows the
    // first one gets 1001 and the second 1002.
    QHash<qint64, qint32> dehors;
    auto parent = [&](qint64 codeID) -> qint32 {
        // 0 equals no identifier of the compact table and fails the "above 0" tests of shared
        // parents.
        if (codeID <= 0)
            return 0;
        if (const auto it = places.constFind(codeID); it != places.cend())
            return *it;
        return *dehors.insert(codeID, dehors.value(codeID, qint32(n + 1 + size_t(dehors.size()))));
    };
    auto date = [&](double v) {
        return v == KLGestionDoublonsDescIndi::kSansDate ? sansDate32
                                                         : qint32(std::round((v - baseDates) * 10));
    };
    // Filled aside and moved in at the end, so that a return before then leaves `compacte` empty.
    Compacte c;
    for (size_t i = 0; i < n; ++i) {
        c.id.push_back(qint32(i + 1));
        c.pere.push_back(parent(idPereIndi[i]));
        c.mere.push_back(parent(idMereIndi[i]));
        // The range keeps character codes, '?' included, as they are.
        c.sexe.push_back(qint32(std::clamp<qint64>(sexeIndi[i], -1, 255)));
        c.naissance.push_back(date(dateNaissanceTri[i]));
        c.deces.push_back(date(dateDecesTri[i]));
    }
    // Far more than 2 × 10⁹ persons would not fit: never in one file.
    if (dehors.size() + qsizetype(n) >= 0x7ffffff0)
        return;
    c.pret = true;
    compacte = std::move(c);
}

// Adds the surname columns to a compact table; it does nothing if compacter() did not succeed, and
// needs idNom and idNomMaitre to be filled.
void KLGestionDoublonsTable::compacterNoms()
{
    if (!compacte.pret)
        return;
    // Equal surname entries stay equal; groups of 0 or less (none) become 0.
    QHash<qint64, qint32> noms;
    QHash<qint64, qint32> groupes;
    compacte.nom.clear();
    compacte.maitre.clear();
    for (size_t i = 0; i < idNom.size(); ++i) {
        // The current size serves as the next number for an entry not met yet, and an entry
        // already met gets its own number back.
        compacte.nom.push_back(*noms.insert(idNom[i], noms.value(idNom[i], qint32(noms.size()))));
        const qint64 g = idNomMaitre[i];
        // Groups are numbered from 1, since 0 means none: 40, 0, 12, 40 become 1, 0, 2, 1.
        compacte.maitre.push_back(
            g > 0 ? *groupes.insert(g, groupes.value(g, qint32(groupes.size() + 1))) : 0);
    }
    compacte.nomsPrets = true;
}

// Compares the person of row aIndex with the first n rows. Survivors are appended to those already
// in the vector, with their row and remaining likelihood. n must not exceed the number of rows,
// and with avecNoms the surname columns must have been read.
void KLGestionDoublonsCascade::passeTable(const KLGestionDoublonsTable &table, qsizetype aIndex, qsizetype n,
    bool avecNoms, std::vector<Survivant> &survivants)
{
    const size_t a = size_t(aIndex);
    qint64 drops[7] = { 0, 0, 0, 0, 0, 0, 0 };
    const KLGestionDoublonsTable::Compacte &c = table.compacte;
    // A compact table whose surnames are not ready can still serve a pass without surnames; with
    // them, the 64-bit columns take over.
    if (c.pret && (!avecNoms || c.nomsPrets)) {
        // Tolerances in tenths of minutes: a whole difference in tenths d
        // passes the threshold s (whole minutes) exactly when d >= 10 s, and
        // exceeds the limit l exactly when d > floor(10 l).
        auto dixiemes
            = [](double v) { return qint32(std::clamp<double>(std::floor(v * 10), 0, 0x7ffffff0)); };
        const Passe32 p { c.id[a], c.pere[a], c.mere[a], c.sexe[a], avecNoms ? c.nom[a] : 0,
            avecNoms ? c.maitre[a] : 0, c.naissance[a], c.deces[a], table.sansDate32, m_r.filiationDirecte,
            m_r.parents1Identique, m_r.parents2Identique, m_r.dateDebutVie, m_r.dateFinVie,
            m_r.debutVieCroiseFinVie, m_r.debutVieCroiseFinVieEcart, m_r.sexeDifferents,
            m_r.aucuneInformations, m_r.patronymeDifferents, dixiemes(m_seuilNaissance),
            dixiemes(m_seuilDeces), dixiemes(m_r.limiteDureeVie) };
        const Colonnes32 t { c.id.data(), c.pere.data(), c.mere.data(), c.sexe.data(),
            avecNoms ? c.nom.data() : nullptr, avecNoms ? c.maitre.data() : nullptr, c.naissance.data(),
            c.deces.data() };
        // At least one block of passeLanes(). The buffer is kept from call to call to avoid an
        // allocation per person, so one object cannot run two passes at the same time.
        if (m_gardes32.size() < 512)
            m_gardes32.resize(512);
        if (avecNoms)
            passeLanes32Noms(p, t, n, m_gardes32.data(), survivants, drops);
        else
            passeLanes32(p, t, n, m_gardes32.data(), survivants, drops);
    } else {
        const Passe64 p { table.idIndi[a], table.idPereIndi[a], table.idMereIndi[a], table.sexeIndi[a],
            avecNoms ? table.idNom[a] : 0, avecNoms ? table.idNomMaitre[a] : 0, table.dateNaissanceTri[a],
            table.dateDecesTri[a], KLGestionDoublonsDescIndi::kSansDate, m_r.filiationDirecte,
            m_r.parents1Identique, m_r.parents2Identique, m_r.dateDebutVie, m_r.dateFinVie,
            m_r.debutVieCroiseFinVie, m_r.debutVieCroiseFinVieEcart, m_r.sexeDifferents,
            m_r.aucuneInformations, m_r.patronymeDifferents, m_seuilNaissance, m_seuilDeces,
            m_r.limiteDureeVie };
        const Colonnes64 t { table.idIndi.data(), table.idPereIndi.data(), table.idMereIndi.data(),
            table.sexeIndi.data(), avecNoms ? table.idNom.data() : nullptr,
            avecNoms ? table.idNomMaitre.data() : nullptr, table.dateNaissanceTri.data(),
            table.dateDecesTri.data() };
        if (m_gardes.size() < 512)
            m_gardes.resize(512);
        if (avecNoms)
            passeLanes64Noms(p, t, n, m_gardes.data(), survivants, drops);
        else
            passeLanes64(p, t, n, m_gardes.data(), survivants, drops);
    }
    // Includes the row of the person itself when it is among the n, counted apart on the next
    // line.
    m_compteurs.nbComparaisonTotale += n;
    m_compteurs.nbComparaisonMemeIndi += drops[6];
    // Without surnames criterion 6 has not been applied: its counter is left to compareCles() or
    // compareSuite(), which report it as index 5.
    for (size_t k = 0; k < (avecNoms ? 6u : 5u); ++k)
        m_compteurs.nbCompare[k] += drops[k];
}

// Continues from the likelihood p left by criteria 1 to 5, using the full descriptions, through to
// the last criterion.
qint64 KLGestionDoublonsCascade::compareSuite(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if ((p = CompareNomIndi2(a, b, p)) <= 0)
        return sortie(5);
    if ((p = ComparePrenomsIndi2(a, b, p)) <= 0)
        return sortie(6);
    return compareFin(a, b, p);
}

// Applies the surname and given name criteria from compact keys, without filling the descriptions.
// nomFait says that passeTable() has already charged the surname, which would otherwise be counted
// twice. A positive result is the likelihood left for compareFin().
qint64 KLGestionDoublonsCascade::compareCles(const KLGestionDoublonsCles &a, const KLGestionDoublonsCles &b,
    const KLGestionDoublonsDescIndi &da, const KLGestionDoublonsDescIndi &db, qint64 p, bool nomFait)
{
    if (!nomFait) {
        m_lecture->assure(KLGestionDoublonsLecture::Noms);
        if ((p -= penaliteNom(a.idNom, a.idNomMaitre, b.idNom, b.idNomMaitre, m_r.patronymeDifferents)) <= 0)
            return sortie(5);
    }
    auto keys = [](const KLGestionDoublonsCles &c, const KLGestionDoublonsDescIndi &d) -> const qint64 * {
        // Up to three given names are held in the key itself; beyond that the list of the
        // description is read, and it must already be filled.
        return c.nbPrenoms <= 3 ? c.prenoms : d.arrayIdPrenom->constData();
    };
    m_lecture->assure(KLGestionDoublonsLecture::Prenoms);
    if ((p -= penalitePrenoms(keys(a, da), a.nbPrenoms, keys(b, db), b.nbPrenoms, m_r.prenomsDifferents))
        <= 0)
        return sortie(6);
    return p;
}

// Runs the last nine criteria in order and stops at the first that leaves nothing. A pair that
// passes them all is counted as a duplicate and its likelihood returned.
qint64 KLGestionDoublonsCascade::compareFin(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using Critere = qint64 (KLGestionDoublonsCascade::*)(
        KLGestionDoublonsDescIndi &, KLGestionDoublonsDescIndi &, qint64);
    // The position in this table sets the counter: the first entry is index 7, the last index 15.
    // Inserting or moving an entry shifts the counters of those after it.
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
        // If 25 remain when the parents are compared and they cost 30, p becomes -5 and the pair
        // leaves with index 10.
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

// Full penalty when no given name is common, a fifth when some are, nothing when all are; their
// order does not matter. Two empty lists have nothing in common and cost the full penalty.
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
    // The count can reach the length of the longer list only if both are equally long. {5, 8}
    // against {5, 8, 9} finds 2 out of 3, so a penalty of 20 becomes 4; the division is on
    // integers, and a penalty below 5 gives 0.
    return trouves == nAutre ? 0 : penalite / 5;
}

qint64 KLGestionDoublonsCascade::ComparePrenomsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    a.majInformationsPrenomWithDoc(*m_lecture);
    b.majInformationsPrenomWithDoc(*m_lecture);
    // Stands in for a list that was not filled; being a const object that lasts, it can be bound
    // by reference without copying the other list.
    static const QList<qint64> aucun;
    const QList<qint64> &la = a.arrayIdPrenom ? *a.arrayIdPrenom : aucun;
    const QList<qint64> &lb = b.arrayIdPrenom ? *b.arrayIdPrenom : aucun;
    return p - penalitePrenoms(la.constData(), la.size(), lb.constData(), lb.size(), m_r.prenomsDifferents);
}

// Returns the penalty as soon as one union of `autre` is too far from the date, and 0 if there is
// none or no dated union.
qint64 KLGestionDoublonsCascade::comparePresUnions(
    double date, KLGestionDoublonsDescIndi &autre, int penalite)
{
    autre.majInformationsDatesUnionsWithDoc(*m_lecture);
    // as_const keeps the loop from detaching, and so copying, a shared QList.
    if (autre.arrayDateUnionTri)
        for (double tri : std::as_const(*autre.arrayDateUnionTri))
            if (ecartSuperieur(date, tri, m_r.distanceUnion))
                return penalite;
    return 0;
}

// Tests A's birth against B's unions, then B's birth against A's. The penalty is charged once even
// if both directions fail, and unions are read only when the birth facing them is dated.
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

// Same scheme as for births, with the dates of death and their own penalty.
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

// One pair of unions too far apart is enough, and further pairs add nothing. If either side has no
// list of dates, the likelihood is unchanged, without a penalty for missing information.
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

// Adds up the penalties for fathers and mothers, then one that depends on how many of the two
// differ.
qint64 KLGestionDoublonsCascade::CompareParentsIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    // Starts from two and goes down only for a pair of known parents that differ. With different
    // fathers and an unknown mother on one side, it ends at 1: the cost is aucuneInformations plus
    // parents1NonSimilaire.
    int similaires = 2;
    qint64 penalites = 0;
    auto ligne = [&](qint64 idA, qint64 idB, const std::shared_ptr<const KLGestionDoublonsDescIndi> &parentA,
                     const std::shared_ptr<const KLGestionDoublonsDescIndi> &parentB) {
        if (idA <= 0 || idB <= 0) {
            penalites += m_r.aucuneInformations;
            return;
        }
        // A parent known by its identifier but without a description counts as different.
        if (!parentA || !parentB || !parentA->isSimilaireToDescIndi(*parentB))
            --similaires;
        // Catches a grandparent compared with a grandchild: one person is a parent of the other's
        // parent. The penalty can apply once through the father and once through the mother.
        if ((parentB && (parentB->idPereIndi == a.idIndi || parentB->idMereIndi == a.idIndi))
            || (parentA && (parentA->idPereIndi == b.idIndi || parentA->idMereIndi == b.idIndi)))
            penalites += m_r.filiationDirecte;
    };
    // The descriptions are read only if both identifiers are known; otherwise `ligne` returns
    // before looking at them.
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

// Stops at the first similar pair, so a single common relative outweighs all the different ones.
// When none is similar, every pair is compared.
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

// Shared by spouses and children: missing information costs aucuneInformations, no similar
// relative costs `penalite`, and one similar relative costs nothing.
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

// Compares a general date of each person with the other's life, then the two general dates with
// each other. Whatever the number of conflicts, the penalty is charged once.
qint64 KLGestionDoublonsCascade::CompareDateGeneraleIndiIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using D = KLGestionDoublonsDescIndi;
    a.majInformationsDateGenerale(*m_lecture);
    b.majInformationsDateGenerale(*m_lecture);
    const double ga = a.dateGeneraleIndi;
    const double gb = b.dateGeneraleIndi;
    // True when g lies outside the other's life widened by the tolerances; 0 or less means no
    // general date and conflicts with nothing. With a tolerance of six years and a birth in 1850,
    // 1843 conflicts but 1845 does not.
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

// Extends the filiation test to the descent known to m_lecture, at the same penalty. Both
// directions are asked because A and B come in no particular order.
qint64 KLGestionDoublonsCascade::CompareLienRecursifIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    if (m_lecture->estDescendantDe(a.idIndi, b.idIndi) || m_lecture->estDescendantDe(b.idIndi, a.idIndi))
        return p - m_r.filiationDirecte;
    return p;
}

// Charges a gap of more than distanceDateExacte between two births or two deaths, provided both
// dates of the pair are exact. Births that fail end the test, so the penalty is never doubled.
qint64 KLGestionDoublonsCascade::CompareDateExacteIndi2(
    KLGestionDoublonsDescIndi &a, KLGestionDoublonsDescIndi &b, qint64 p)
{
    using D = KLGestionDoublonsDescIndi;
    auto exacte = [](const std::optional<KLDate> &date) {
        return date && date->isValide() && !KLDate::isDateGedcomApproximative(date->dateGed());
    };
    // The sort values, already at hand, tell whether there is a pair of dates to compare, which
    // spares reading the full dates otherwise.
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
