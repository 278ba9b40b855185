// The person boxes and unions a tree makes from a family file.

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

namespace
{

// Jean (1) married Anne (2) in Paris, privately; Jean then married Lise
// (3); Paul (4) is their son.
class KLArbreCases : public KLShippedFamilyFileFixture
{
protected:
    // The family document must exist before the rows go in. The assertion leaves SetUp when
    // creation fails, and GoogleTest then skips the test body instead of running it on an empty
    // file.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Events point to their union through CodeProprietaire: 700 belongs to union 50 (Jean and
        // Anne), is private and has place 951; 701 belongs to union 51 (Jean and Lise), is public
        // and has place 0, meaning none. The tests below rely on these ids, so a changed row needs
        // its expectations changed too.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe, CodePere, CodeMere, CodeUnionParents) "
            "VALUES "
            "(1, 1, 'Jean', 109, 0, 0, 0), (2, 1, 'Anne', 102, 0, 0, 0), (3, 1, 'Lise', 102, 0, 0, 0),"
            "(4, 1, 'Paul', 109, 1, 3, 51);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (50, 1, 2, 2), (51, 1, 3, 1);"
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD) VALUES (951, 'Paris', 'PARIS');"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, CodeLieu, Prive) VALUES "
            "(700, 50, 61, 951, 1), (701, 51, 61, 0, 0);"));
    }

    // Private events stay hidden unless the caller asks for them. The tree gets no controller,
    // only the fixture's host and family document.
    std::unique_ptr<KLArbre> treeOfType(int type, bool showPrivate = false)
    {
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setShowPrivate(showPrivate);
        infos.setMainDocument(&familyDocument());
        return std::make_unique<KLArbre>(nullptr, &host, infos);
    }

    // Trees keep running against this host, so it is a fixture member and outlives the trees that
    // are local to a test.
    KLRecordingArbreHost host;
};

TEST_F(KLArbreCases, ABoxShowsItsPersonWithItsNumberAndGeneration)
{
    auto tree = treeOfType(0);
    // Person 4 goes into box 1 with number "1" at generation 0; each of these values is read back
    // below, from the box or from its person.
    const auto box = tree->createCaseForIndiId(4, 1, QStringLiteral("1"), 0).value();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caseID(), 1);
    EXPECT_EQ(box->generation(), 0);
    EXPECT_EQ(box->arbre(), tree.get());
    ASSERT_TRUE(box->mainIndi());
    EXPECT_EQ(box->mainIndi()->codeID(), 4);
    EXPECT_EQ(box->mainIndi()->caseID(), 1);
    EXPECT_EQ(box->mainIndi()->strSosaArbre(), QStringLiteral("1"));
    EXPECT_FALSE(box->mainIndi()->sosaMultiple());
    // Same pointer, not an equal copy: the box and the tree's dictionary share one person object.
    EXPECT_EQ(tree->individuById(4), box->mainIndi().get());
    // Spouses are not loaded for an ascendancy.
    EXPECT_EQ(tree->dicIndividus().size(), 1);
}

TEST_F(KLArbreCases, SpousesJoinThePersonsOfDescendanciesAndOfTheMixedTreesLowerHalf)
{
    struct Case {
        int type;
        qint64 generation;
        qint64 persons;
    };
    // Jean has two wives, so loading spouses gives 1 + 2 = 3 persons and not loading them leaves
    // 1. For type 6 the limit lies between generation 0, which still loads them, and generation 1,
    // which does not.
    for (const Case &c :
        { Case { 17, -1, 3 }, Case { 6, 0, 3 }, Case { 6, -2, 3 }, Case { 6, 1, 1 }, Case { 0, 0, 1 } }) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.generation);
        auto tree = treeOfType(c.type);
        ASSERT_TRUE(tree->createCaseForIndiId(1, -1, QString(), c.generation).ok());
        EXPECT_EQ(tree->dicIndividus().size(), c.persons);
        // The count alone would also accept two wrong persons, so both wives are looked up by id.
        if (c.persons == 3) {
            EXPECT_TRUE(tree->individuById(2));
            EXPECT_TRUE(tree->individuById(3));
        }
    }
}

TEST_F(KLArbreCases, AUnionGivesBothBoxesItsTypeEventAndPlace)
{
    for (const bool showPrivate : { true, false }) {
        SCOPED_TRACE(showPrivate);
        auto tree = treeOfType(0, showPrivate);
        const auto jean = tree->createCaseForIndiId(1, 2, QString(), 1).value();
        const auto anne = tree->createCaseForIndiId(2, 3, QString(), 1).value();
        // The union is found from the persons of the two boxes, and its data is written to both of
        // them.
        tree->loadUnionforCase1(jean.get(), anne.get());
        for (const auto &box : { jean, anne }) {
            // Privacy hides the event and its place but not the kind of union: type 2 of union 50
            // appears in both passes.
            EXPECT_EQ(box->typeUnionAffichee(), 2);
            // The marriage is private: shown with its place only when asked.
            EXPECT_EQ(box->mainIndi()->unionEvent().has_value(), showPrivate);
            EXPECT_EQ(box->mainIndi()->unionLieu().has_value(), showPrivate);
            if (showPrivate) {
                EXPECT_EQ(box->mainIndi()->unionEvent()->codeID(), 700);
                EXPECT_EQ(box->mainIndi()->unionLieu()->codeID(), 951);
            }
        }
    }
    // A public marriage without place; no union at all leaves the boxes.
    auto tree = treeOfType(0);
    const auto jean = tree->createCaseForIndiId(1, 2, QString(), 1).value();
    const auto lise = tree->createCaseForIndiId(3, 3, QString(), 1).value();
    const auto paul = tree->createCaseForIndiId(4, 1, QString(), 0).value();
    // Event 701 is public, so it appears although this tree hides private events.
    tree->loadUnionforCase1(jean.get(), lise.get());
    EXPECT_EQ(jean->typeUnionAffichee(), 1);
    ASSERT_TRUE(jean->mainIndi()->unionEvent());
    EXPECT_EQ(jean->mainIndi()->unionEvent()->codeID(), 701);
    EXPECT_FALSE(jean->mainIndi()->unionLieu());
    // Paul and Lise are son and mother without a union row. Paul's box is the one examined,
    // because Lise's already carries union 51 from the call above.
    tree->loadUnionforCase1(paul.get(), lise.get());
    EXPECT_EQ(paul->typeUnionAffichee(), 0);
    EXPECT_FALSE(paul->mainIndi()->unionEvent());
    // A missing box is accepted; the test passes if the call simply returns.
    tree->loadUnionforCase1(nullptr, lise.get());
}

TEST_F(KLArbreCases, ATemplateBoxIsFilledAndASecondOccurrenceFlagsBoth)
{
    auto tree = treeOfType(15);
    // Template boxes start without tree or person. Their number is set beforehand because loadCase
    // is not given one, and it must reach the person as well.
    auto first = std::make_shared<KLArbreCaseIndividuView>(QRectF(), nullptr);
    first->setCaseID(4);
    auto second = std::make_shared<KLArbreCaseIndividuView>(QRectF(), nullptr);
    second->setCaseID(6);
    EXPECT_TRUE(tree->loadCase(first, 2, 2).ok());
    EXPECT_EQ(first->arbre(), tree.get());
    EXPECT_EQ(first->generation(), 2);
    EXPECT_EQ(first->mainIndi()->caseID(), 4);
    EXPECT_FALSE(first->mainIndi()->sosaMultiple());
    // Loading the same person again also changes the earlier box: its multiple flag was false just
    // above and is now true.
    EXPECT_TRUE(tree->loadCase(second, 2, 2).ok());
    EXPECT_TRUE(first->mainIndi()->sosaMultiple());
    EXPECT_TRUE(first->mainIndi()->firstImplexe());
    EXPECT_TRUE(second->mainIndi()->sosaMultiple());
    EXPECT_FALSE(second->mainIndi()->firstImplexe());
    // The first person stays the one of the dictionary; no implex code.
    EXPECT_EQ(tree->individuById(2), first->mainIndi().get());
    EXPECT_TRUE(second->strImplexe().isEmpty());
    // A null box counts as success, not as an error.
    EXPECT_TRUE(tree->loadCase(nullptr, 2, 2).ok());
}

} // namespace
