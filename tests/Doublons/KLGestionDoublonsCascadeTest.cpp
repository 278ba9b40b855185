// The sixteen criteria of a pair with the default penalties: the edge
// cases of each, a pair dropped at its criterion, and the star bands.
#include "Doublons/KLGestionDoublonsCascade.h"
#include "Doublons/KLDoublonItem.h"
#include "Doublons/KLGestionDoublonsLecture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Desc = KLGestionDoublonsDescIndi;
using Cascade = KLGestionDoublonsCascade;
// Minutes in a mean year: 365.25 * 1440 = 525,960. Sort dates are counted in minutes, so the
// limits below read as years: 3,155,760 is 6 years and 52,596,000 is 100.
constexpr double kAn = 365.25 * 1440;
// 1800 * 525,960 = 946,728,000. The criteria tested here look at the gap between two dates, so
// tests move dates relative to this one.
constexpr double kNaissance = 1800 * kAn;

// A relative reduced to what similarity needs, a surname and one first name, with no dates. Two of
// them with the same surname and first name count as similar even though their ids differ.
std::shared_ptr<const Desc> leger(qint64 id, qint64 nom, qint64 prenom)
{
    auto d = std::make_shared<Desc>();
    d->idIndi = id;
    d->idNom = nom;
    d->arrayIdPrenom = QList<qint64> { prenom };
    d->dateNaissanceTri = Desc::kSansDate;
    d->dateDecesTri = Desc::kSansDate;
    return d;
}

// A person with everything loaded: dated birth and death, a surname, a first
// name, similar parents, spouse and child, no dated union.
Desc complet(qint64 id)
{
    Desc d;
    d.idIndi = id;
    // Relatives' ids derive from the person's own: person 1 has father 101, mother 201, spouse 301
    // and child 401, person 2 has 102, 202, 302 and 402. Two complete persons therefore share no
    // relative, which would cost points in the filiation criterion, while their relatives carry
    // the same names and are similar.
    d.idPereIndi = 100 + id;
    d.idMereIndi = 200 + id;
    d.pere = leger(d.idPereIndi, 5, 30);
    d.mere = leger(d.idMereIndi, 6, 31);
    d.sexeIndi = 'm';
    d.dateNaissanceTri = kNaissance;
    d.dateDecesTri = kNaissance + 60 * kAn;
    d.idNom = 1;
    d.nomUCD = QStringLiteral("MARTIN");
    d.prenomsUCD = QStringLiteral("JEAN");
    d.arrayIdPrenom = QList<qint64> { 21 };
    // Present but empty means loaded with nothing found. Left unset, it would count as not loaded
    // yet and send the criterion to the reader, which has no connection here.
    d.arrayDateUnionTri = QList<double>();
    d.arrayOfDescIndiConjoints = QList<Desc> { *leger(300 + id, 7, 32) };
    d.arrayOfDescIndiEnfants = QList<Desc> { *leger(400 + id, 1, 33) };
    // Set for the same reason, and also because cases write into these dates through the
    // pointer-like access.
    d.dateNaissance = KLDate();
    d.dateDeces = KLDate();
    return d;
}

// GoogleTest builds a new fixture for each test, so changes to a, b or the settings do not reach
// the next test. Within one test they do carry over from block to block.
class KLGestionDoublonsCascadeTest : public ::testing::Test
{
protected:
    KLGestionDoublonsReglages reglages;
    // No connection: every part of the test's descriptors is loaded already.
    KLGestionDoublonsLecture lecture { std::shared_ptr<KLDatabase>(), nullptr };
    Desc a = complet(1);
    Desc b = complet(2);
};

TEST_F(KLGestionDoublonsCascadeTest, EachCriterionCostsItsPenaltyAtItsLimits)
{
    using Criterion = std::function<qint64(Cascade &, Desc &, Desc &)>;
    // Two adapters give both kinds of criterion one signature. This one wraps the criteria that
    // look only at the columns, which are taken from the descriptors at the time of the call,
    // after the case has changed them. Each criterion starts from 100 and returns what is left.
    auto colonnes = [](qint64 (Cascade::*c)(const KLGestionDoublonsColonnes &,
                        const KLGestionDoublonsColonnes &, qint64) const) -> Criterion {
        // The member pointer is captured by value because the lambda outlives the adapter's
        // parameter.
        return [c](Cascade &k, Desc &x, Desc &y) {
            return (k.*c)(KLGestionDoublonsColonnes::of(x), KLGestionDoublonsColonnes::of(y), 100);
        };
    };
    // For the criteria that take whole descriptors by non-const reference, since they may have to
    // load a part first.
    auto suite = [](qint64 (Cascade::*c)(Desc &, Desc &, qint64)) -> Criterion {
        return [c](Cascade &k, Desc &x, Desc &y) { return (k.*c)(x, y, 100); };
    };
    const Criterion filiation = colonnes(&Cascade::CompareFiliationDirecteIndi2);
    const Criterion naissance = colonnes(&Cascade::CompareDateDebutVieIndi2);
    const Criterion deces = colonnes(&Cascade::CompareDateFinVieIndi2);
    const Criterion croisees = colonnes(&Cascade::CompareDateCroiseesDebutFinVieIndi2);
    const Criterion sexe = colonnes(&Cascade::CompareSexeIndi2);
    // The change is applied to two complete persons who would otherwise keep 100, so 100 minus
    // left is the cost of that one change: 83 means a loss of 17.
    struct Case {
        const char *what;
        Criterion criterion;
        std::function<void(Desc &, Desc &)> change;
        qint64 left;
    } cases[] = {
        { "A is B's father", filiation, [](Desc &x, Desc &y) { y.idPereIndi = x.idIndi; }, 0 },
        { "one parent shared", filiation, [](Desc &x, Desc &y) { y.idPereIndi = x.idPereIndi; }, 30 },
        { "both parents shared", filiation,
            [](Desc &x, Desc &y) {
                // Sharing both parents costs 30, less than the 70 for sharing one.
                y.idPereIndi = x.idPereIndi;
                y.idMereIndi = x.idMereIndi;
            },
            70 },
        { "births 3,155,760 minutes apart", naissance, [](Desc &, Desc &y) { y.dateNaissanceTri += 3155760; },
            100 },
        { "one minute more", naissance, [](Desc &, Desc &y) { y.dateNaissanceTri += 3155761; }, 20 },
        { "a birth missing", naissance, [](Desc &, Desc &y) { y.dateNaissanceTri = Desc::kSansDate; }, 83 },
        { "deaths too far apart", deces, [](Desc &, Desc &y) { y.dateDecesTri += 7 * kAn; }, 20 },
        { "A born in the minute B died", croisees,
            [](Desc &x, Desc &y) {
                // A gap of exactly zero is still allowed; the next case moves B's death one minute
                // earlier and loses everything.
                y.dateDecesTri = x.dateNaissanceTri;
                y.dateNaissanceTri = x.dateNaissanceTri - 50 * kAn;
                // A's death is brought forward from 60 to 40 years after birth. B is born 50 years
                // before A, so the span from B's birth to A's death is 90 years; with 60 it would
                // be 110, over the 100-year limit, and would cost points of its own.
                x.dateDecesTri = x.dateNaissanceTri + 40 * kAn;
            },
            100 },
        { "A born after B died", croisees,
            [](Desc &x, Desc &y) {
                y.dateDecesTri = x.dateNaissanceTri - 1;
                y.dateNaissanceTri = x.dateNaissanceTri - 50 * kAn;
            },
            0 },
        { "B dies exactly 100 years after A's birth", croisees,
            [](Desc &x, Desc &y) { y.dateDecesTri = x.dateNaissanceTri + 52596000; }, 100 },
        { "one minute later", croisees,
            [](Desc &x, Desc &y) { y.dateDecesTri = x.dateNaissanceTri + 52596001; }, 20 },
        { "a sex unknown", sexe, [](Desc &, Desc &y) { y.sexeIndi = '?'; }, 83 },
        { "sexes differ", sexe, [](Desc &, Desc &y) { y.sexeIndi = 'f'; }, 0 },
        { "no surname record on either side", suite(&Cascade::CompareNomIndi2),
            [](Desc &x, Desc &y) { x.idNom = y.idNom = -1; }, 100 },
        { "a surname record on one side only", suite(&Cascade::CompareNomIndi2),
            [](Desc &, Desc &y) { y.idNom = -1; }, 20 },
        { "surnames of one variant group", suite(&Cascade::CompareNomIndi2),
            [](Desc &x, Desc &y) {
                x.idNomMaitre = y.idNomMaitre = 9;
                // Without this both would still have surname 1 and match directly, and the group
                // would not be tested.
                y.idNom = 3;
            },
            100 },
        { "two first names against one of them", suite(&Cascade::ComparePrenomsIndi2),
            [](Desc &x, Desc &) {
                // One of the two first names matches, which costs 20; with none in common the pair
                // loses all 100.
                x.arrayIdPrenom = QList<qint64> { 21, 23 };
            },
            80 },
        { "no first name in common", suite(&Cascade::ComparePrenomsIndi2),
            [](Desc &, Desc &y) { y.arrayIdPrenom = QList<qint64> { 22 }; }, 0 },
        { "no first names on either side", suite(&Cascade::ComparePrenomsIndi2),
            [](Desc &x, Desc &y) { x.arrayIdPrenom = y.arrayIdPrenom = QList<qint64>(); }, 0 },
        { "a union 81 years after the other's birth", suite(&Cascade::CompareDateUnionDateDebutVieIndi2),
            [](Desc &x, Desc &y) { y.arrayDateUnionTri = QList<double> { x.dateNaissanceTri + 81 * kAn }; },
            30 },
        { "undated unions are no union dates", suite(&Cascade::CompareDateUnionDateUnionIndi2),
            [](Desc &, Desc &) {}, 100 },
        { "unions 81 years apart", suite(&Cascade::CompareDateUnionDateUnionIndi2),
            [](Desc &x, Desc &y) {
                // Birth dates play no part in this criterion, so the birth constant simply serves
                // as a convenient starting point for the 81-year gap.
                x.arrayDateUnionTri = QList<double> { kNaissance };
                y.arrayDateUnionTri = QList<double> { kNaissance + 81 * kAn };
            },
            30 },
        { "a father on one side only", suite(&Cascade::CompareParentsIndi2),
            [](Desc &, Desc &y) {
                y.idPereIndi = 0;
                // The id and the loaded descriptor have to agree: an id of 0 means no father, so
                // the pointer goes too.
                y.pere.reset();
            },
            83 },
        { "both pairs of parents not similar", suite(&Cascade::CompareParentsIndi2),
            [](Desc &, Desc &y) {
                // Surname 8 instead of 5 breaks the similarity although first name 30 still
                // matches; the mother below changes from 6 to 8 in the same way.
                y.pere = leger(y.idPereIndi, 8, 30);
                y.mere = leger(y.idMereIndi, 8, 31);
            },
            30 },
        { "B's father is A's son, and not similar", suite(&Cascade::CompareParentsIndi2),
            [](Desc &x, Desc &y) {
                // Copied because leger returns a pointer to a const descriptor, and the father's
                // own father has to be set before it is attached.
                auto pere = std::make_shared<Desc>(*leger(y.idPereIndi, 8, 30));
                // Makes A the grandfather of B. Together with the dissimilar name this costs 120,
                // and the criterion returns the negative value as it is; it is not raised to 0.
                pere->idPereIndi = x.idIndi;
                y.pere = pere;
            },
            -20 },
        { "no spouse on one side", suite(&Cascade::CompareConjointsIndi2),
            [](Desc &, Desc &y) { y.arrayOfDescIndiConjoints = QList<Desc>(); }, 83 },
        { "no spouse similar", suite(&Cascade::CompareConjointsIndi2),
            [](Desc &, Desc &y) { y.arrayOfDescIndiConjoints = QList<Desc> { *leger(9, 8, 32) }; }, 80 },
        { "no child similar", suite(&Cascade::CompareEnfantsIndi2),
            [](Desc &, Desc &y) { y.arrayOfDescIndiEnfants = QList<Desc> { *leger(9, 8, 33) }; }, 80 },
        { "A's general date long before B's birth", suite(&Cascade::CompareDateGeneraleIndiIndi2),
            [](Desc &x, Desc &) { x.dateGeneraleIndi = kNaissance - 7 * kAn; }, 0 },
        { "general dates 6 years before B's birth", suite(&Cascade::CompareDateGeneraleIndiIndi2),
            [](Desc &x, Desc &) { x.dateGeneraleIndi = kNaissance - 3155760; }, 100 },
        { "exact births 31 days apart", suite(&Cascade::CompareDateExacteIndi2),
            [](Desc &x, Desc &y) {
                x.dateNaissance->setDateGed(QStringLiteral("1 JAN 1800"));
                y.dateNaissance->setDateGed(QStringLiteral("1 FEB 1800"));
                // Keeps the sort date in step with the written one: 31 days are 44,640 minutes.
                y.dateNaissanceTri += 31 * 1440;
            },
            60 },
        { "one birth about", suite(&Cascade::CompareDateExacteIndi2),
            [](Desc &x, Desc &y) {
                x.dateNaissance->setDateGed(QStringLiteral("1 JAN 1800"));
                y.dateNaissance->setDateGed(QStringLiteral("ABT 1800"));
                // The same gap as in the case before, so "ABT" is the only difference, and it
                // makes the criterion cost nothing.
                y.dateNaissanceTri += 31 * 1440;
            },
            100 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both persons are rebuilt for each case, so one change cannot leak into the next.
        Desc x = complet(1);
        Desc y = complet(2);
        c.change(x, y);
        Cascade cascade(reglages, &lecture);
        EXPECT_EQ(c.criterion(cascade, x, y), c.left);
    }
}

TEST_F(KLGestionDoublonsCascadeTest, APairIsDroppedAtTheCriterionThatTakesItToZero)
{
    {
        Cascade cascade(reglages, &lecture);
        // Two complete persons lose nothing in the whole cascade, which gives the later blocks a
        // known starting point.
        EXPECT_EQ(cascade.compare(a, b), 100);
        EXPECT_EQ(cascade.compteurs().nbDoublonsTrouve, 1);
    }
    {
        // The same person: counted, compared by no criterion.
        Cascade cascade(reglages, &lecture);
        EXPECT_EQ(cascade.compare(a, a), 0);
        EXPECT_EQ(cascade.compteurs().nbComparaisonTotale, 1);
        EXPECT_EQ(cascade.compteurs().nbComparaisonMemeIndi, 1);
        // The value-initialised array holds zeros only, so the comparison covers each slot at
        // once.
        EXPECT_EQ(cascade.compteurs().nbCompare, decltype(cascade.compteurs().nbCompare) {});
    }
    {
        // No dates, parents, spouses or children: six losses of 17, the last
        // at the children.
        for (Desc *d : { &a, &b }) {
            // a and b themselves are emptied here, which is why the next block builds its own
            // persons.
            d->dateNaissanceTri = d->dateDecesTri = Desc::kSansDate;
            d->idPereIndi = d->idMereIndi = 0;
            d->pere.reset();
            d->mere.reset();
            d->arrayOfDescIndiConjoints = QList<Desc>();
            d->arrayOfDescIndiEnfants = QList<Desc>();
        }
        Cascade cascade(reglages, &lecture);
        // Five losses of 17 leave 15, so the pair is still alive when it reaches the children; the
        // sixth brings it to -2, and compare returns 0.
        EXPECT_EQ(cascade.compare(a, b), 0);
        KLGestionDoublonsCompteurs expected;
        expected.nbComparaisonTotale = 1;
        // nbCompare counts dropped pairs by the criterion that dropped them. Slot 12 belongs to
        // the children, and comparing the whole structure also checks that the other counters
        // stayed at 0.
        expected.nbCompare[12] = 1;
        EXPECT_EQ(cascade.compteurs(), expected);
    }
    {
        // Exactly 0 is dropped, 1 is kept.
        Desc x = complet(1);
        Desc y = complet(2);
        // One minute past the 6-year limit, so the birth criterion applies its full penalty.
        y.dateNaissanceTri += 3155761;
        y.dateNaissance->setDateGed(QStringLiteral("ABT 1806")); // not compared as exact
        // Both general dates are set to the later birth so that their criterion costs nothing, and
        // the birth penalty alone decides the result.
        y.dateGeneraleIndi = y.dateNaissanceTri;
        x.dateGeneraleIndi = y.dateNaissanceTri;
        // A penalty of 100 leaves 0 and the pair is dropped in slot 1; 99 leaves 1 and the pair is
        // kept.
        for (int penalty : { 100, 99 }) {
            // Changed before the cascade is built, which is why each pass makes a new one.
            reglages.dateDebutVie = penalty;
            Cascade cascade(reglages, &lecture);
            EXPECT_EQ(cascade.compare(x, y), 100 - penalty);
            EXPECT_EQ(cascade.compteurs().nbCompare[1], penalty == 100 ? 1 : 0);
            EXPECT_EQ(cascade.compteurs().nbDoublonsTrouve, penalty == 100 ? 0 : 1);
        }
    }
}

TEST(KLDoublonItemTest, StarCodesByBand)
{
    // Both edges of each band are listed, so moving a limit by one fails a case: 11 still gives 5,
    // 12 gives 6.
    const std::pair<qint64, int> bands[] = { { 1, 5 }, { 11, 5 }, { 12, 6 }, { 24, 6 }, { 25, 7 }, { 34, 7 },
        { 35, 8 }, { 44, 8 }, { 45, 9 }, { 100, 9 } };
    for (const auto &[likelihood, code] : bands) {
        SCOPED_TRACE(likelihood);
        KLDoublonItem item;
        item.setProbabilite(likelihood);
        EXPECT_EQ(item.nombreEtoileForDoublonItem(), code);
        // The image number is the code less 4, so codes 5 to 9 map to images 1 to 5.
        EXPECT_EQ(item.imageProbabiliteForDoublonItemWithSurvol(true),
            QStringLiteral("pertinence%1Survol.png").arg(code - 4));
    }
}

} // namespace

namespace
{

// The loop over a whole table (several pairs at once) and the pair-by-pair
// criteria agree on every outcome: counters, pairs kept, likelihoods.
TEST(KLGestionDoublonsTableTest, TheLoopOverATableCountsAsPairByPair)
{
    KLGestionDoublonsReglages reglages;
    // A fixed seed, so that a failure can be reproduced by running the test again.
    quint64 g = 7;
    auto next = [&g](quint64 modulo) {
        // A linear congruential step; unsigned arithmetic wraps modulo 2^64, as this needs. The
        // low bits of such a generator repeat quickly, so the shift by 20 below discards them.
        g = g * 6364136223846793005ULL + 1442695040888963407ULL;
        return qint64((g >> 20) % modulo);
    };
    QList<Desc> descs;
    KLGestionDoublonsTable table;
    // 600 persons give 360,000 ordered pairs in each run, enough to reach the rare combinations.
    for (int i = 0; i < 600; ++i) {
        Desc d;
        d.idIndi = 1 + i;
        // Parents among the others, some shared, some the other person.
        d.idPereIndi = next(4) ? 0 : 1 + next(600);
        // next(4) is 0 one time in four, so about three quarters have no mother; the others get an
        // id from 1 to 600.
        d.idMereIndi = next(4) ? 0 : 1 + next(600);
        d.sexeIndi = QList<qint64> { 'm', 'f', '?' }[next(3)];
        // About a third have no birth date. Steps of exactly 6 years put many gaps right on the
        // birth limit.
        d.dateNaissanceTri = next(3) ? (1800 + next(12)) * kAn + next(3) * 3155760 : Desc::kSansDate;
        // Up to 109 years are added, which places deaths on both sides of the 100-year limit;
        // 43,200 minutes are 30 days.
        d.dateDecesTri
            = next(3) ? (1800 + next(12)) * kAn + next(110) * kAn + next(5) * 43200 : Desc::kSansDate;
        if (next(10) == 0) // born after death
            d.dateDecesTri = (1790 + next(5)) * kAn;
        // Sort values of "AFT" and "BEF" dates, a tenth of a minute off.
        if (d.dateNaissanceTri != Desc::kSansDate && next(5) == 0)
            d.dateNaissanceTri += next(2) ? 0.1 : -0.1;
        d.idNom = 1 + next(4);
        // Half the persons belong to group 9, so surnames with different ids match through the
        // group as well as by equality.
        d.idNomMaitre = next(2) ? 9 : 0;
        descs << d;
        table.append(d);
        // The surname columns are filled separately and have to stay in step with the rows: index
        // i is the same person in each column and in descs.
        table.idNom.push_back(d.idNom);
        table.idNomMaitre.push_back(d.idNomMaitre);
    }
    // Runs 0 and 1 use the wide columns, 2 and 3 the 32-bit ones; odd runs include the surname
    // criterion.
    for (int run = 0; run < 4; ++run) {
        const bool noms = run % 2;
        SCOPED_TRACE(testing::Message() << "names " << noms << ", 32-bit columns " << (run >= 2));
        if (run == 2) {
            // Done once and kept for run 3. The narrower columns must give the same outcome,
            // including for dates shifted by a tenth of a minute.
            table.compacter();
            table.compacterNoms();
            // Stops the test if the columns were not made compact, since the last two runs would
            // then not test them.
            ASSERT_TRUE(table.compacte.pret && table.compacte.nomsPrets);
        }
        // No reader is needed, as the column criteria load nothing.
        KLGestionDoublonsCascade parTable(reglages, nullptr);
        KLGestionDoublonsCascade parPaire(reglages, nullptr);
        std::vector<KLGestionDoublonsCascade::Survivant> a;
        std::vector<KLGestionDoublonsCascade::Survivant> b;
        qint64 droppedAtNames = 0;
        for (qsizetype i = 0; i < descs.size(); ++i) {
            // Against everyone, itself included.
            parTable.passeTable(table, i, descs.size(), noms, a);
            for (qsizetype j = 0; j < descs.size(); ++j) {
                qint64 p = parPaire.compareColonnes(
                    KLGestionDoublonsColonnes::of(descs[i]), KLGestionDoublonsColonnes::of(descs[j]));
                // Surnames are compared only for pairs still above 0, so that each dropped pair is
                // counted at one criterion.
                if (p > 0 && noms) {
                    // The 80 matches the default surname penalty: a surname on one side only left
                    // 20 of 100 above.
                    p -= KLGestionDoublonsCascade::penaliteNom(
                        descs[i].idNom, descs[i].idNomMaitre, descs[j].idNom, descs[j].idNomMaitre, 80);
                    if (p <= 0) {
                        ++droppedAtNames;
                        continue;
                    }
                }
                if (p > 0)
                    b.push_back({ j, p });
            }
        }
        KLGestionDoublonsCompteurs attendus = parPaire.compteurs();
        // compareColonnes knows nothing of surnames, so the drops counted by hand go into their
        // slot, number 5. In runs without names the count is 0.
        attendus.nbCompare[5] = droppedAtNames;
        EXPECT_EQ(parTable.compteurs(), attendus);
        // Fatal on purpose, because the loop below indexes both vectors with the same k.
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            // The pair-by-pair list runs by person, then by rising j, and the table loop has to
            // deliver its survivors in that same order.
            EXPECT_EQ(a[k].b, b[k].b);
            EXPECT_EQ(a[k].probabilite, b[k].probabilite);
        }
        // Guards against a test that passes only because hardly a pair survived.
        EXPECT_GT(a.size(), 100u);
    }
}

} // namespace
