#include "Arbres/Arbre/KLArbreIndisLoader.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Requetes/Requester/KLPedigreeFixture.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include "support/KLArbreTestPersons.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

using CentrePerson = KLFixedCentrePerson;

// A controller that keeps the progress it hears, and may cancel the load
// when a count is reached.
class RecordingController : public KLArbreProtocol
{
public:
    QList<std::pair<qint64, qint64>> calls;
    KLProgressMonitor *cancelAt100 = nullptr;
    void didCreateCases(qint64 nombreCases, qint64 nombreIndis) override
    {
        calls.append({ nombreCases, nombreIndis });
        if (cancelAt100 && nombreCases == 100)
            cancelAt100->cancel();
    }
};

class Progress : public KLProgressMonitor
{
};

// The family, person identifiers in the hundreds:
// 100 has two wives, 101 and 102; 110 is the son of 101, 111 the daughter
// of 102 and 112 a daughter of no recorded mother. 110 and 120 have 130;
// 121 and 111 have 131; the cousins 130 and 131 married and have 140. 125
// is the mother of 120, of no recorded father.
class KLArbreIndisLoaderTest : public KLPedigreeFixture
{
protected:
    void SetUp() override
    {
        KLPedigreeFixture::SetUp();
        familyDocument().setCentrePersonNavigation(&centre);
        addPersons({ { 100, 'm' }, { 101, 'f' }, { 102, 'f' }, { 110, 'm', 100, 101 }, { 111, 'f', 100, 102 },
            { 112, 'f', 100 }, { 120, 'f', 0, 125 }, { 121, 'm' }, { 125, 'f' }, { 130, 'm', 110, 120 },
            { 131, 'f', 121, 111 }, { 140, 'm', 130, 131 } });
        addUnion(150, 100, 101);
        addUnion(151, 100, 102);
        addUnion(152, 110, 120);
        addUnion(153, 121, 111);
        addUnion(154, 130, 131);
        // Official unions, which the boxes of a couple show.
        run(QStringLiteral("UPDATE Unions SET TypeUnion = 4"));
    }
    void TearDown() override
    {
        if (arbre)
            arbre->invalidate();
        arbre.reset();
        familyDocument().setCentrePersonNavigation(nullptr);
        KLPedigreeFixture::TearDown();
    }

    // A tree of the kind around the person, with its loader.
    KLArbreIndisLoader &makeTree(int type, qint64 person, qint64 generations = 0)
    {
        centre.id = person;
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setMainDocument(&familyDocument());
        infos.setEtendue({ generations, generations });
        infos.setShowMarque(true);
        infos.setShowSecondaire(true);
        infos.setShowConfidentiel(true);
        arbre = std::make_unique<KLArbre>(&controller, nullptr, infos);
        return *arbre->indisLoader();
    }

    // The boxes of each row: "row: id(person) id(person) …".
    QStringList rows() const
    {
        QStringList out;
        for (const auto &generation : arbre->arrayGenerations()) {
            QStringList boxes;
            for (const auto &box : generation->arrayCases())
                boxes << QStringLiteral("%1(%2)").arg(box->caseID()).arg(box->mainIndi()->codeID());
            out << QStringLiteral("%1: %2")
                       .arg(generation->numGeneration())
                       .arg(boxes.join(QLatin1Char(' ')));
        }
        return out;
    }
    KLArbreCaseIndividuView *boxOf(qint64 caseID) const { return arbre->caseIndividuById(caseID); }
    // The boxes of a person, in creation order.
    QList<KLArbreCaseIndividuView *> boxesOfPerson(qint64 person) const
    {
        return klBoxesOfPerson(*arbre, person);
    }

    CentrePerson centre;
    RecordingController controller;
    std::unique_ptr<KLArbre> arbre;
};

TEST_F(KLArbreIndisLoaderTest, CentrePersonAlone)
{
    auto loaded = makeTree(0, 125).loadCasesIndividusAscendance();
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error().detail);
    EXPECT_TRUE(loaded.value());
    EXPECT_EQ(rows(), QStringList { "0: 1(125)" });
    // Without a numbering the box shows no number.
    EXPECT_EQ(boxOf(1)->mainIndi()->strSosaArbre(), QString());
    EXPECT_EQ(controller.calls, (QList<std::pair<qint64, qint64>> { { 1, 1 } }));
}

// Generation by generation in Sosa order; 100 is an ancestor twice (8 and
// 14); 125, a mother without father, stands alone at 11.
TEST_F(KLArbreIndisLoaderTest, AscendancyRowsCouplesAndImplex)
{
    ASSERT_TRUE(makeTree(0, 140).loadCasesIndividusAscendance().ok());
    EXPECT_EQ(rows(),
        (QStringList { "0: 1(140)", "1: 2(130) 3(131)", "2: 4(110) 5(120) 6(121) 7(111)",
            "3: 8(100) 9(101) 11(125) 14(100) 15(102)" }));
    // Couples are joined by their union; the mother alone is not.
    for (const qint64 id : { 2, 3, 4, 5, 6, 7, 8, 9, 14, 15 })
        EXPECT_EQ(boxOf(id)->typeUnionAffichee(), 4) << id;
    EXPECT_EQ(boxOf(11)->typeUnionAffichee(), 0);
    // The repeated ancestor: one code, the first box pointing to the second
    // and back.
    EXPECT_EQ(boxOf(8)->strImplexe(), QStringLiteral("a"));
    EXPECT_EQ(boxOf(14)->strImplexe(), QStringLiteral("a"));
    EXPECT_EQ(boxOf(8)->nextCaseImplexeId(), 14);
    EXPECT_EQ(boxOf(14)->nextCaseImplexeId(), 8);
    EXPECT_LT(boxOf(11)->nextCaseImplexeId(), 1);
    EXPECT_EQ(arbre->nextCodeImplexe(), 1);
}

// Descendant boxes have negative ids below the centre's positive one; the
// union rank of a child follows its other parent among the parent's
// spouses; the cousins' son has two boxes.
TEST_F(KLArbreIndisLoaderTest, DescendancyIdsRanksAndCousinMarriage)
{
    auto loaded = makeTree(17, 100).loadCasesIndividusDescendance();
    ASSERT_TRUE(loaded.ok()) << qPrintable(loaded.error().detail);
    const auto generations = arbre->arrayGenerations();
    ASSERT_EQ(generations.size(), 4);
    EXPECT_EQ(generations[0]->numGeneration(), 0);
    ASSERT_EQ(generations[0]->arrayCases().size(), 1);
    EXPECT_GT(generations[0]->arrayCases()[0]->caseID(), 0);
    for (qsizetype g = 1; g < generations.size(); ++g) {
        EXPECT_EQ(generations[g]->numGeneration(), -g);
        for (const auto &box : generations[g]->arrayCases())
            EXPECT_LT(box->caseID(), 0);
    }
    const struct {
        qint64 person;
        int rank;
    } ranks[] = { { 110, 1 }, { 111, 2 }, { 112, 0 }, { 130, -1 }, { 131, -1 } };
    for (const auto &r : ranks) {
        ASSERT_EQ(boxesOfPerson(r.person).size(), 1) << r.person;
        EXPECT_EQ(boxesOfPerson(r.person)[0]->numeroLit(), r.rank) << r.person;
    }
    // Every child is linked to its parent's box.
    const auto centreBox = generations[0]->arrayCases()[0].get();
    EXPECT_EQ(centreBox->casesEnfants().size(), 3);
    const auto son = boxesOfPerson(110)[0];
    ASSERT_TRUE(son->caseTrait());
    EXPECT_EQ(son->caseTrait()->caseProprietaire(), son);
    EXPECT_EQ(son->caseTrait()->caseDestination(), centreBox);
    EXPECT_EQ(arbre->arrCasesTrait().size(), qsizetype(arbre->arrCasesIndi().size() - 1));

    const auto twice = boxesOfPerson(140);
    ASSERT_EQ(twice.size(), 2);
    EXPECT_TRUE(twice[0]->mainIndi()->sosaMultiple());
    EXPECT_TRUE(twice[0]->mainIndi()->firstImplexe());
    EXPECT_TRUE(twice[0]->mainIndi()->strFirstNum().isEmpty());
    EXPECT_FALSE(twice[1]->mainIndi()->firstImplexe());
    EXPECT_EQ(twice[1]->mainIndi()->strFirstNum(), twice[0]->mainIndi()->strNumDescArbre());
    EXPECT_EQ(twice[0]->strImplexe(), twice[1]->strImplexe());
    EXPECT_FALSE(twice[0]->strImplexe().isEmpty());
}

// The mixed tree: ascendancy above, descendancy below, the centre person
// once, in the descendancy's row 0, linked to its father's and mother's
// boxes.
TEST_F(KLArbreIndisLoaderTest, MixedTreeJoinsItsHalves)
{
    KLArbreIndisLoader &loader = makeTree(6, 130);
    ASSERT_TRUE(loader.loadCasesIndividusAscendance().ok());
    ASSERT_TRUE(loader.loadCasesIndividusDescendance().ok());
    EXPECT_EQ(boxesOfPerson(130).size(), 1);
    KLArbreGeneration *racine = arbre->generationByNumber(0);
    ASSERT_TRUE(racine);
    ASSERT_EQ(racine->arrayCases().size(), 1);
    KLArbreCaseIndividuView *centreBox = racine->arrayCases()[0].get();
    EXPECT_EQ(centreBox->mainIndi()->codeID(), 130);
    for (const qint64 id : { 2, 3 }) {
        KLArbreCaseIndividuView *parent = boxOf(id);
        ASSERT_TRUE(parent && parent->caseTrait()) << id;
        EXPECT_EQ(parent->caseTrait()->caseProprietaire(), centreBox);
        EXPECT_EQ(parent->caseTrait()->caseDestination(), parent);
    }
    ASSERT_EQ(boxesOfPerson(140).size(), 1);
    EXPECT_EQ(boxesOfPerson(140)[0]->generation(), -1);
}

// The numbers of a descendancy's parents.
TEST_F(KLArbreIndisLoaderTest, ParentNumber)
{
    const std::pair<const char *, const char *> cases[]
        = { { "1.2.3", "1.2" }, { "1.2b", "1" }, { "1.1a.3", "1.1a" }, { "3", "" }, { "", "" } };
    for (const auto &[child, parent] : cases)
        EXPECT_EQ(KLArbreIndisLoader::numPelissierParentForNumEnfant(QString::fromLatin1(child)),
            QString::fromLatin1(parent))
            << child;
}

// A person with 250 children: the controller hears at 100 and 200 boxes and
// at the end; a cancel heard at 100 leaves the tree without boxes.
TEST_F(KLArbreIndisLoaderTest, ProgressAndCancel)
{
    addPersons({ { 500, 'm' } });
    for (qint64 i = 1; i <= 250; ++i)
        addPersons({ { 1000 + i, 'f', 500 } });
    auto loaded = makeTree(17, 500).loadCasesIndividusDescendance();
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(
        controller.calls, (QList<std::pair<qint64, qint64>> { { 100, 251 }, { 200, 251 }, { 251, 251 } }));
    EXPECT_EQ(arbre->arrCasesIndi().size(), 251);

    controller.calls.clear();
    Progress progress;
    controller.cancelAt100 = &progress;
    KLArbreIndisLoader &loader = makeTree(17, 500);
    loader.setProgress(&progress);
    loaded = loader.loadCasesIndividusDescendance();
    ASSERT_TRUE(loaded.ok());
    EXPECT_FALSE(loaded.value());
    EXPECT_EQ(controller.calls, (QList<std::pair<qint64, qint64>> { { 100, 251 } }));
    EXPECT_TRUE(arbre->arrCasesIndi().isEmpty());
    EXPECT_TRUE(arbre->arrCasesTrait().isEmpty());
    EXPECT_TRUE(arbre->arrayGenerations().isEmpty());
}

// A line of fathers too long to number: the rows past the last Sosa number
// a 64-bit integer holds get no box.
TEST_F(KLArbreIndisLoaderTest, RowsTooDeepToNumberAreSkipped)
{
    for (qint64 i = 0; i < 70; ++i)
        addPersons({ { 2000 + i, 'm', i < 69 ? 2001 + i : 0 } });
    ASSERT_TRUE(makeTree(0, 2000).loadCasesIndividusAscendance().ok());
    ASSERT_FALSE(arbre->arrCasesIndi().isEmpty());
    EXPECT_LT(arbre->arrCasesIndi().size(), 70);
    for (const auto &box : arbre->arrCasesIndi())
        EXPECT_GE(box->caseID(), 1);
    EXPECT_EQ(arbre->arrCasesIndi().last()->caseID(), qint64(1) << (arbre->arrCasesIndi().size() - 1));
}

// A search that fails ends the load with its error.
TEST_F(KLArbreIndisLoaderTest, FailedSearchIsReported)
{
    run(QStringLiteral("ALTER TABLE Individus RENAME TO IndividusAilleurs"));
    auto loaded = makeTree(17, 100).loadCasesIndividusDescendance();
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().code, KLErrorCode::SearchFailed);
    EXPECT_TRUE(arbre->arrCasesIndi().isEmpty());
}

// A person's query that fails (the file's first-name links gone) ends the
// load with its error and no box, in an ascendancy and in a descendancy,
// rather than boxes of persons not found.
TEST_F(KLArbreIndisLoaderTest, FailedPersonQueryIsReported)
{
    run(QStringLiteral("ALTER TABLE LiensPrenoms RENAME TO LiensPrenomsAilleurs"));
    auto loaded = makeTree(0, 140).loadCasesIndividusAscendance();
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().code, KLErrorCode::SearchFailed);
    EXPECT_TRUE(loaded.error().detail.contains(QStringLiteral("LiensPrenoms")))
        << qPrintable(loaded.error().detail);
    EXPECT_TRUE(arbre->arrCasesIndi().isEmpty());
    EXPECT_TRUE(arbre->arrayGenerations().isEmpty());

    loaded = makeTree(17, 100).loadCasesIndividusDescendance();
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().code, KLErrorCode::SearchFailed);
    EXPECT_TRUE(arbre->arrCasesIndi().isEmpty());
    EXPECT_TRUE(arbre->arrCasesTrait().isEmpty());
    // The box of one person says so too.
    EXPECT_EQ(arbre->createCaseForIndiId(100, 1, QString(), 0).code(), KLErrorCode::SearchFailed);
}

// A kind the loader does not know is refused with a message and no search.
TEST_F(KLArbreIndisLoaderTest, UnknownKindLoadsNothing)
{
    auto loaded = makeTree(19, 140).loadCasesIndividusAscendance();
    ASSERT_TRUE(loaded.ok());
    EXPECT_FALSE(loaded.value());
    EXPECT_TRUE(arbre->arrCasesIndi().isEmpty());
    EXPECT_TRUE(controller.calls.isEmpty());
}

} // namespace
