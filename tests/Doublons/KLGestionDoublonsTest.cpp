// The duplicate searches (a surname or the whole file on a worker, one
// person on the caller's thread), their views, marks and report.
#include "Doublons/KLGestionDoublons.h"
#include "KLDoublonsFixture.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

namespace
{

// Each callback appends its arguments as one list, so a test can compare a whole call at once, as
// in { 10, 1, 10 }: 10 comparisons, 1 pair found, bar at 10. The fins count is kept apart from the
// engine's own signal, so that a test can tell that the controller was told exactly once.
struct Recorder : KLGestionDoublonsControleur {
    QList<QList<qint64>> ranges;
    QList<QList<qint64>> progress;
    int fins = 0;
    void setProgressBar(int minimum, int maximum, int valeur) override
    {
        ranges << QList<qint64> { minimum, maximum, valeur };
    }
    void processProgressBar(qint64 comparaisons, qint64 trouves, int barre) override
    {
        progress << QList<qint64> { comparaisons, trouves, barre };
    }
    void finRechercheDoublons() override { ++fins; }
};

// A pair as the views see it: identifiers, likelihood and mark.
QString describe(const QList<KLDoublonItemPtr> &pairs)
{
    // The identifiers come out in the order the item holds them, so "11-10:32" and "10-11:32" are
    // different results. An "x" directly after the likelihood stands for a pair marked as no
    // duplicate: "11-10:32x".
    QStringList out;
    for (const KLDoublonItemPtr &p : pairs)
        out << QStringLiteral("%1-%2:%3%4")
                   .arg(p->idIndi1())
                   .arg(p->idIndi2())
                   .arg(p->probabilite())
                   .arg(p->noteNonDoublon() ? QStringLiteral("x") : QString());
    return out.join(QLatin1Char(' '));
}

class KLGestionDoublonsTest : public KLDoublonsFixture
{
protected:
    // Dates are year counts times kAn, so shifting a person by seven years is written as + 7 *
    // kAn.
    static constexpr double kNe = 1800 * kAn;
    static constexpr double kMort = 1860 * kAn;

    // Jean Martin twice (a duplicate without relatives), Paul Dupont and
    // Jehan Dupond of one surname group, and Marie Martin.
    void famille()
    {
        // These five persons are what the expected totals rest on: 5 × 4 / 2 = 10 pairs in a
        // whole-file search. Another person here changes the counts of the tests that call this.
        person(10, 1, { 21 }, 'm', kNe, kMort);
        person(11, 1, { 21 }, 'm', kNe, kMort);
        person(12, 2, { 23 }, 'm', kNe, kMort);
        person(13, 3, { 22, 23 }, 'm', kNe + 7 * kAn, kMort);
        person(14, 1, { 24 }, 'f', kNe, kMort);
    }
    // Many persons, a third of them entered twice (some with a first name
    // dropped, some a few years apart), for runs that must agree.
    void beaucoup(int n)
    {
        for (int i = 0; i < n; ++i) {
            const qint64 id = 1000 + i;
            // A copy takes its values from the person just before it: i = 5 gives base 4, so
            // surname, sex and year come from person 1004. The year is 1700 + 28 = 1728, and since
            // 5 is odd the copy gets 1730. An even copy such as i = 2 keeps the same year.
            const int base = i % 3 == 2 ? i - 1 : i;
            const double ne = (1700 + (base * 7) % 150) * kAn + (i % 3 == 2 ? (i % 2) * 2 * kAn : 0);
            // Among the copies, those whose index is also a multiple of 4 lose the second first
            // name: i = 8 and i = 20, for instance.
            const QList<qint64> prenoms
                = i % 3 == 2 && i % 4 == 0 ? QList<qint64> { 21 } : QList<qint64> { 21, 23 };
            // The last argument names a person entered earlier, as base / 2 is below i: base 20
            // gives 1010. Up to base 10 it is 0.
            person(id, 1 + base % 2, prenoms, base % 5 ? 'm' : 'f', ne, ne + 60 * kAn,
                base > 10 ? 1000 + base / 2 : 0);
        }
    }
    // Runs a surname search to its end.
    bool run(KLGestionDoublons &engine, const QString &patronyme = QString(), Recorder *recorder = nullptr)
    {
        // The flag lives on this frame: the connection goes with it, so that
        // a later search on the same engine reaches no dead flag.
        bool ended = false;
        // Connected before the start, so that even a very short search cannot end unnoticed.
        const QMetaObject::Connection connection
            = QObject::connect(&engine, &KLGestionDoublons::finRecherche, [&] { ended = true; });
        const bool started = engine.rechercheDoublonsForPatronyme(patronyme, true, recorder);
        const bool done = started && klWaitFor([&] { return ended; }, 60000);
        QObject::disconnect(connection);
        return done;
    }
    // The widest view: star code 1 and mark code 1 keep all the pairs, the empty text filters
    // nothing, and column 3 descending puts the pairs with the most stars first.
    static QList<KLDoublonItemPtr> all(KLGestionDoublons &engine)
    {
        return engine.resultatsWithNbEtoile(1, 1, QString(), true, KLTriTableauDoublon(3, false));
    }
};

TEST_F(KLGestionDoublonsTest, ASurnameSearchComparesEachPairOnceAndReportsItsProgress)
{
    famille();
    KLGestionDoublons engine(&doc());
    Recorder recorder;
    ASSERT_TRUE(run(engine, QString(), &recorder));
    // One range call for the whole search, with the number of pairs as its maximum. At this size
    // the bar counts comparisons one to one, so the last progress call has 10 both as comparisons
    // and as bar value.
    EXPECT_EQ(recorder.ranges, (QList<QList<qint64>> { { 0, 10, 0 } }));
    ASSERT_FALSE(recorder.progress.isEmpty());
    EXPECT_EQ(recorder.progress.last(), (QList<qint64> { 10, 1, 10 }));
    EXPECT_EQ(recorder.fins, 1);
    EXPECT_FALSE(engine.rechercheEnCours());
    const KLGestionDoublonsCompteurs c = engine.compteurs();
    EXPECT_EQ(c.nbComparaisonTotale, 10);
    EXPECT_EQ(c.nbComparaisonMemeIndi, 0);
    // A comparison ends in one of two ways: a criterion drops the pair and adds one to its
    // counter, or the pair is kept. Here 9 dropped and 1 found must add up to the 10 made, so a
    // criterion that drops a pair without counting it fails here.
    qint64 dropped = 0;
    for (qint64 n : c.nbCompare)
        dropped += n;
    EXPECT_EQ(dropped + c.nbDoublonsTrouve, 10);
    // The copy without relatives loses 17 for each parent, the spouses and
    // the children: 32, three stars.
    EXPECT_EQ(describe(all(engine)), QStringLiteral("11-10:32"));
    EXPECT_EQ(all(engine).first()->strTriIndi1(), QStringLiteral("MARTIN JEAN"));
    // The first count is of pairs, the second of distinct persons in them: the pair 11-10 gives 1
    // and 2.
    EXPECT_EQ(engine.nombreDoublonTotal(), 1);
    EXPECT_EQ(engine.nombreIndividusEnDoublon(), 2);

    // A surname: its variant group, and no pair across it.
    Recorder dupont;
    // The lower-case "dupond" selects the group that holds both Dupont and Dupond, thus persons 12
    // and 13 and a single comparison. The second search also starts its counters afresh: 1, not
    // 11.
    ASSERT_TRUE(run(engine, QStringLiteral("dupond"), &dupont));
    EXPECT_EQ(engine.compteurs().nbComparaisonTotale, 1);
    EXPECT_EQ(dupont.ranges.first()[1], 1);
}

TEST_F(KLGestionDoublonsTest, TheSearchForOnePersonComparesItWithEveryoneItselfIncluded)
{
    famille();
    person(15, 0, { 21 }, 'm', kNe, kMort); // no surname entry
    KLGestionDoublons engine(&doc());
    engine.rechercheDoublonsForIndividuId(10);
    // Six persons are stored, and the total is 6 with person 10 himself counted. That one
    // comparison goes to nbComparaisonMemeIndi, which stays 0 in a surname search.
    EXPECT_EQ(engine.compteurs().nbComparaisonTotale, 6);
    EXPECT_EQ(engine.compteurs().nbComparaisonMemeIndi, 1);
    // The person searched for comes first in the pair, whereas the whole-file search gives the
    // same two as 11-10.
    EXPECT_EQ(describe(all(engine)), QStringLiteral("10-11:32"));
    {
        // The search is repeated inside this scope so that French is in force when the report's
        // text is made. The report of the search above may be in another language.
        KLScopedLanguage fr(QStringLiteral("fr"));
        engine.rechercheDoublonsForIndividuId(10);
        EXPECT_TRUE(engine.strRapport().contains(QStringLiteral("\nSortie car même individu : 1.\n")));
    }
    // A person without a descriptor has no duplicates.
    engine.rechercheDoublonsForIndividuId(15);
    // The zeros also show that the pair of the search before does not linger when a search has
    // nothing to compare.
    EXPECT_EQ(engine.compteurs().nbComparaisonTotale, 0);
    EXPECT_EQ(engine.nombreDoublonTotal(), 0);
}

TEST_F(KLGestionDoublonsTest, ParallelAndSingleRunsGiveTheSamePairsInOrder)
{
    beaucoup(90);
    // The same file is searched by two engines, so that the results of one remain at hand while
    // the other runs.
    KLGestionDoublons single(&doc());
    single.setNombreDeThreads(1);
    ASSERT_TRUE(run(single));
    KLGestionDoublons parallel(&doc());
    parallel.setNombreDeThreads(4);
    ASSERT_TRUE(run(parallel));
    // 90 × 89 / 2 = 4005 pairs, however the work is shared out.
    EXPECT_EQ(single.compteurs().nbComparaisonTotale, 90 * 89 / 2);
    EXPECT_EQ(single.compteurs(), parallel.compteurs());
    // Guards the comparison below: two empty lists would agree as well.
    EXPECT_GT(single.nombreDoublonTotal(), 10);
    // The unfiltered results are compared as text, order included. Threads may finish in any
    // order, so the engine has to put their pairs into one fixed order before it publishes them.
    EXPECT_EQ(describe(single.arrayResultats()), describe(parallel.arrayResultats()));
    // Every pair the one-person search finds is a pair of the whole file's.
    single.rechercheDoublonsForIndividuId(1002);
    // The order within a pair depends on the kind of search, so both orders are accepted. All
    // identifiers have four digits, so the text search cannot match part of a longer one.
    for (const KLDoublonItemPtr &p : single.arrayResultats())
        EXPECT_TRUE(
            describe(parallel.arrayResultats()).contains(QStringLiteral("%1-%2:").arg(p->idIndi2()).arg(1002))
            || describe(parallel.arrayResultats())
                   .contains(QStringLiteral("%1-%2:").arg(1002).arg(p->idIndi2())));
}

TEST_F(KLGestionDoublonsTest, AStopEndsThePassUnderWayAndTheSearchEndsAsUsual)
{
    beaucoup(90);
    KLGestionDoublons engine(&doc());
    engine.setNombreDeThreads(1);
    Recorder recorder;
    bool ended = false;
    QObject::connect(&engine, &KLGestionDoublons::finRecherche, [&] { ended = true; });
    ASSERT_TRUE(engine.rechercheDoublonsForPatronyme(QString(), true, &recorder));
    // The refused call leaves the running search as it is: the end is still reported once to the
    // recorder, not twice.
    EXPECT_FALSE(engine.rechercheDoublonsForPatronyme(QString(), true, &recorder)); // one at a time
    engine.stoppeRecherche();
    ASSERT_TRUE(klWaitFor([&] { return ended; }, 60000));
    EXPECT_EQ(recorder.fins, 1);
    // Whole passes: the last k persons each against all before them.
    const qint64 done = engine.compteurs().nbComparaisonTotale;
    // Finds how many passes give the comparisons made. The first pass has 89, the next 88, so two
    // passes make 177, and the formula gives 2 × 89 - 1 = 177. Had the engine stopped inside a
    // pass, at 100 say, the loop would still reach 2 passes and the equality would fail. With
    // nothing done, passes stays 0.
    qint64 passes = 0;
    for (qint64 sum = 0; sum < done; ++passes)
        sum += 89 - passes;
    EXPECT_EQ(passes * 89 - passes * (passes - 1) / 2, done);
    EXPECT_LT(done, 90 * 89 / 2);
    // Passes run from the last person backwards and the later person stands first in a pair. After
    // two passes the first identifiers are therefore 1088 or 1089.
    for (const KLDoublonItemPtr &p : engine.arrayResultats())
        EXPECT_GE(p->idIndi1(), 1000 + 90 - passes);
}

TEST_F(KLGestionDoublonsTest, ClosingTheDocumentEndsTheSearchBeforeTheConnectionCloses)
{
    beaucoup(90);
    KLGestionDoublons engine(&doc());
    ASSERT_TRUE(engine.rechercheDoublonsForPatronyme(QString(), true));
    // Closing has to wait for the worker: the two checks that follow read the report and the
    // connection without running the event loop in between. The running flag is different, as it
    // clears once the end has been delivered, hence the wait for it.
    doc().close();
    // The worker has ended: its report is written, its end on its way.
    EXPECT_FALSE(engine.strRapport().isEmpty());
    EXPECT_FALSE(doc().connection());
    EXPECT_TRUE(klWaitFor([&] { return !engine.rechercheEnCours(); }));
}

TEST_F(KLGestionDoublonsTest, AMarkFlipsOnlyWhenItsRowIsWrittenAndPairsOfDeletedPersonsGo)
{
    famille();
    // The exclusion is stored as (10, 11) while the search yields 11-10, so the mark has to be
    // matched whatever the order of the two.
    seed(QStringLiteral("INSERT INTO DoublonsExclus (XrefIndividu1, XrefIndividu2) VALUES (10, 11);"));
    KLGestionDoublons engine(&doc());
    ASSERT_TRUE(run(engine));
    // The list holds shared pointers to the engine's items. A flip is therefore seen through it at
    // once, without asking for the view again.
    QList<KLDoublonItemPtr> pairs = all(engine);
    ASSERT_EQ(describe(pairs), QStringLiteral("11-10:32x"));
    EXPECT_TRUE(engine.basculeNonDoublon(pairs.first()));
    EXPECT_EQ(describe(pairs), QStringLiteral("11-10:32"));
    EXPECT_EQ(dumpTable(QStringLiteral("DoublonsExclus")), QStringList());
    EXPECT_TRUE(engine.basculeNonDoublon(pairs.first()));
    EXPECT_EQ(describe(pairs), QStringLiteral("11-10:32x"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT COUNT(*) FROM DoublonsExclus")),
        QStringLiteral("1"));
    // Without its table the row cannot be written. The call has to return false and leave the mark
    // as it was, or the window would show something the file does not hold.
    seed(QStringLiteral("DROP TABLE DoublonsExclus;"));
    EXPECT_FALSE(engine.basculeNonDoublon(pairs.first()));
    EXPECT_EQ(describe(pairs), QStringLiteral("11-10:32x"));

    // A deleted person's pairs leave the results at the next refresh.
    seed(QStringLiteral("DELETE FROM Individus WHERE CodeID = 10;"));
    // The deletion alone changes nothing in the results: the pair is still counted until a view is
    // asked for through the call for a changed database.
    EXPECT_EQ(engine.nombreDoublonTotal(), 1);
    EXPECT_TRUE(
        engine.resultatsAfterDatabaseChangedWithNbEtoile(1, 1, QString(), true, KLTriTableauDoublon(3, false))
            .isEmpty());
    EXPECT_EQ(engine.nombreDoublonTotal(), 0);
}

TEST_F(KLGestionDoublonsTest, TheKeptViewFollowsTheKindOfTextFilter)
{
    famille();
    KLGestionDoublons engine(&doc());
    ASSERT_TRUE(run(engine));
    const KLTriTableauDoublon tri(3, false);
    // Two calls differ here in nothing but commencePar: "art" lies inside MARTIN but begins no
    // word. A view kept from the first call and reused for the second would wrongly give 1.
    EXPECT_EQ(engine.resultatsWithNbEtoile(1, 1, QStringLiteral("art"), false, tri).size(), 1);
    EXPECT_EQ(engine.resultatsWithNbEtoile(1, 1, QStringLiteral("art"), true, tri).size(), 0);
    // This count follows the filtered view, which is empty now, and not the pairs found by the
    // search.
    EXPECT_EQ(engine.nombreIndividusEnDoublon(), 0);
    // The accent and the case of the filter are folded before the match, so "jé" begins the word
    // JEAN.
    EXPECT_EQ(engine.resultatsWithNbEtoile(1, 1, QStringLiteral("jé"), true, tri).size(), 1);
}

// Builds a pair without engine or file. The second identifier is just the next number and may
// equal the first identifier of another item, so the tests tell items apart by the first one.
KLDoublonItemPtr item(
    qint64 id1, const char *texte1, const char *texte2, qint64 probabilite, bool marque = false)
{
    auto p = std::make_shared<KLDoublonItem>();
    p->setIdIndi1(id1);
    p->setIdIndi2(id1 + 1);
    p->setStrTriIndi1(QString::fromUtf8(texte1));
    p->setStrTriIndi2(QString::fromUtf8(texte2));
    p->setProbabilite(probabilite);
    p->setNoteNonDoublon(marque);
    return p;
}

QString ids(const QList<KLDoublonItemPtr> &pairs)
{
    QStringList out;
    for (const KLDoublonItemPtr &p : pairs)
        out << QString::number(p->idIndi1());
    return out.join(QLatin1Char(' '));
}

TEST(KLGestionDoublonsViews, FiltersKeepByStarsMarksAndWords)
{
    const QList<KLDoublonItemPtr> pairs = {
        item(1, "MARTIN JEAN PAUL", "MARTIN JEAN", 5), // one star
        item(2, "DUPONT PAUL", "DUPOND PAUL", 20, true), // two stars, marked
        item(3, "LE BRETON ANNE", "BRETON ANNE", 50), // five stars
    };
    struct Case {
        // Code 1 keeps all and 2 keeps two stars or more, but 5 keeps the one-star pair and 9 the
        // five-star pair: the larger codes used here are no minimum.
        int etoiles;
        // 1 keeps both kinds, 2 the unmarked pairs, 3 the marked ones.
        int marque;
        const char *texte;
        // True asks that a word of either text begin with the filter, false that the filter occur
        // anywhere in it.
        bool commencePar;
        const char *kept;
    } cases[] = {
        { 1, 1, "", true, "1 2 3" },
        { 2, 1, "", true, "2 3" },
        { 5, 1, "", true, "1" },
        { 9, 1, "", true, "3" },
        { 1, 3, "", true, "2" },
        { 1, 2, "", true, "1 3" },
        { 1, 1, "paul", true, "1 2" }, // a later word
        { 1, 1, "breton", true, "3" }, // the second word of a surname
        { 1, 1, "ART", true, "" }, // inside a word only
        { 1, 1, "ART", false, "1" },
        { 1, 1, "dupont", true, "2" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.etoiles << ' ' << c.marque << ' ' << c.texte << ' ' << c.commencePar);
        EXPECT_EQ(ids(KLGestionDoublons::filtre(
                      pairs, c.etoiles, c.marque, QString::fromUtf8(c.texte), c.commencePar)),
            QString::fromUtf8(c.kept));
    }
}

TEST(KLGestionDoublonsViews, TheSortBreaksTiesByStarsTextsAndMarks)
{
    // No two items agree on stars, both texts and mark together; 2 and 3 differ by the mark alone.
    // Each case thus has exactly one right order.
    QList<KLDoublonItemPtr> pairs = {
        item(1, "MARTIN", "B", 20),
        item(2, "MARTIN", "A", 20),
        item(3, "MARTIN", "A", 20, true),
        item(4, "MARTIN", "Z", 50),
        item(5, "ALBERT", "A", 5),
        item(6, "ZOE", "A", 20),
    };
    struct Case {
        int column;
        // The direction applies to the chosen column alone. The ties keep theirs: in column 3
        // descending, the two-star pairs still run MARTIN before ZOE, as 3 2 1 6.
        bool ascending;
        const char *order;
    } cases[] = {
        { 1, false, "6 4 3 2 1 5" }, // equal first texts: more stars, second text, marked first
        { 3, true, "5 3 2 1 6 4" }, // fewer stars first; then the first text, the second, marked first
        { 3, false, "4 3 2 1 6 5" }, { 4, true, "3 4 2 1 6 5" }, { 0, true, "4 3 2 1 6 5" }, // the ties alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // The list is sorted in place and carried over to the next case, so each sort starts from
        // the order the last one left. The result must not depend on it.
        KLGestionDoublons::trie(pairs, KLTriTableauDoublon(c.column, c.ascending));
        EXPECT_EQ(ids(pairs), QString::fromUtf8(c.order));
    }
}

TEST(KLGestionDoublonsReport, DigitsAreGroupedWithASpaceAndTheTimeHasFourDecimals)
{
    KLScopedLanguage fr(QStringLiteral("fr"));
    // German groups digits with a point and writes decimals with a comma. The report must ignore
    // the default locale, which is shared by the whole process and is put back further down.
    QLocale::setDefault(QLocale(QLocale::German));
    KLGestionDoublonsCompteurs c;
    c.nbComparaisonTotale = 1234567;
    c.nbComparaisonMemeIndi = 1;
    // Each counter gets its index times 1000, so a report line that reads the wrong counter shows
    // a wrong number. The figures need not add up to the total, as the report just prints them.
    for (size_t i = 0; i < c.nbCompare.size(); ++i)
        c.nbCompare[i] = qint64(i) * 1000;
    c.nbDoublonsTrouve = 12;
    EXPECT_EQ(KLGestionDoublons::rapport(c, 0.5),
        QStringLiteral("Nombre de comparaisons traitées : 1 234 567 en 0.5000 s.\n"
                       "Sortie car même individu : 1.\n"
                       "Sortie après filiation directe : 0.\n"
                       "Sortie après comparaison dates de début de vie : 1 000.\n"
                       "Sortie après comparaison dates de fin de vie : 2 000.\n"
                       "Sortie après comparaison dates croisées (début et fin de vie) : 3 000.\n"
                       "Sortie après comparaison sexe : 4 000.\n"
                       "Sortie après comparaison nom : 5 000.\n"
                       "Sortie après comparaison prénoms : 6 000.\n"
                       "Sortie après comparaison date croisées (date debut vie et date union) : 7 000.\n"
                       "Sortie après comparaison date croisées (date fin de vie et date union) : 8 000.\n"
                       "Sortie après comparaison date union : 9 000.\n"
                       "Sortie après comparaison parent : 10 000.\n"
                       "Sortie après comparaison conjoints : 11 000.\n"
                       "Sortie après comparaison enfants : 12 000.\n"
                       "Sortie après comparaison date 'globale' : 13 000.\n"
                       "Sortie après comparaison lien récursif : 14 000.\n"
                       "Sortie après comparaison dates exactes : 15 000.\n"
                       "--> Nombre de doublons potentiels : 12."));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(KLGestionDoublons::nombreGroupe(999), QStringLiteral("999"));
    EXPECT_EQ(KLGestionDoublons::nombreGroupe(1000), QStringLiteral("1 000"));
    EXPECT_EQ(KLGestionDoublons::nombreGroupe(5000000000), QStringLiteral("5 000 000 000"));
    // The bar of a whole file's 5 × 10⁹ comparisons on an int scale.
    EXPECT_EQ(KLGestionDoublons::maximumBarre(10), 10);
    // 5 × 10⁹ exceeds what a 32-bit int holds (2 147 483 647), so a long search gets a scale of a
    // million steps. Half the comparisons, 2.5 × 10⁹, then give 500 000, and the last one reaches
    // the maximum exactly.
    EXPECT_EQ(KLGestionDoublons::maximumBarre(5000000000), 1000000);
    EXPECT_EQ(KLGestionDoublons::valeurBarre(2500000000, 5000000000), 500000);
    EXPECT_EQ(KLGestionDoublons::valeurBarre(5000000000, 5000000000), 1000000);
    EXPECT_EQ(KLGestionDoublons::texteProgression(7), QStringLiteral("7 doublons trouvés"));
}

} // namespace

namespace
{

class KLGestionDoublonsThreadsTest : public KLDoublonsFixture
{
};

// Look-alikes whose every pair goes through all the criteria: the threads of
// one search read the same descriptors' parts at the same time.
TEST_F(KLGestionDoublonsThreadsTest, LookAlikesAreReadBySeveralThreadsAtOnce)
{
    constexpr double ne = 1800 * kAn;
    // The 160 men are alike, and so are the 160 women, with one union for each couple at the same
    // date. Pairs of the same sex therefore agree on names and dates and are not dropped by the
    // early criteria.
    for (int i = 0; i < 160; ++i) {
        person(2000 + i, 1, { 21 }, 'm', ne, ne + 60 * kAn);
        person(3000 + i, 4, { 24 }, 'f', ne, ne + 60 * kAn);
        unionOf(4000 + i, 2000 + i, 3000 + i, ne + 25 * kAn);
    }
    KLGestionDoublons single(&doc());
    single.setNombreDeThreads(1);
    KLGestionDoublons parallel(&doc());
    parallel.setNombreDeThreads(4);
    // The searches run one after the other, each waited for, so the threads that meet on the same
    // descriptors belong to the second engine alone.
    for (KLGestionDoublons *engine : { &single, &parallel }) {
        bool ended = false;
        QObject::connect(engine, &KLGestionDoublons::finRecherche, [&] { ended = true; });
        ASSERT_TRUE(engine->rechercheDoublonsForPatronyme(QString(), true));
        ASSERT_TRUE(klWaitFor([&] { return ended; }, 120000));
    }
    EXPECT_EQ(single.compteurs(), parallel.compteurs());
    EXPECT_EQ(single.nombreDoublonTotal(), parallel.nombreDoublonTotal());
    // There are 2 × (160 × 159 / 2) = 25 440 pairs of the same sex, so a count above 20 000 shows
    // that most of them went through all the criteria.
    EXPECT_GT(single.nombreDoublonTotal(), 20000);
}

} // namespace
