// The rules of the family core around the centre person: attaching a dragged
// individual, turning the family core, the creation links and the
// indicators, on the small family of KLFamilyCommandsFixture.h.
#include "MainDocument/Noyau/KLNoyauDropRules.h"

#include "MainDocument/KLDocumentFakes.h"
#include "MainDocument/KLFamilyCommandsFixture.h"
#include "MainDocument/Noyau/KLBoxNoyauRules.h"
#include "support/KLCoherenceRulesDouble.h"

#include <gtest/gtest.h>

using namespace KLNoyauDropRules;
using namespace KLBoxNoyauRules;

namespace
{

// Sexes travel as qint64 character codes, so the letters are widened once here and can be passed
// straight to Membre and to the rules. U, the question mark, is the undetermined sex.
constexpr qint64 M = 'm', F = 'f', U = '?';

// Fills in the centre person and the parents only. The four grandparents stay empty, and a test
// that needs one sets it on the returned value. An argument left out, or std::nullopt, means that
// relative is not there.
Famille famille(std::optional<Membre> pc, std::optional<Membre> pere = {}, std::optional<Membre> mere = {})
{
    Famille f;
    f.pc = pc;
    f.pere = pere;
    f.mere = mere;
    return f;
}

// The rule is a plain function of the family passed in, so no document is opened. Identifiers are
// fixed across the table: 1 is the centre person, 2 the father, 3 the mother, 4 the paternal
// grandfather and 9 someone outside the family.
TEST(KLNoyauAttachTest, TheAttachmentRuleLooksAtTheLoadedRelativesAndTheSexesOnly)
{
    // The three possible centre persons share identifier 1, because each family holds only one of
    // them.
    const Membre homme { 1, M }, femme { 1, F }, indetermine { 1, U };
    const Membre pere { 2, M }, mere { 3, F };
    Famille complete = famille(homme, pere, mere);
    // With only this grandparent set, the same family serves both for a grandparent box already
    // taken and for maternal boxes still free.
    complete.gpPaternel = Membre { 4, M };
    Famille sansGMPaternelle = famille(femme, pere, mere);
    struct Case {
        const char *what;
        Famille f;
        qint64 codeID;
        qint64 sexe;
        qint32 box;
        bool accepted;
    };
    // Each refusal should have a single cause. For instance, "the father as his own mother" passes
    // identifier 2 with sex F on an empty box, so only the identity can refuse it. When adding a
    // row, keep the other conditions satisfied, or the row passes for the wrong reason. Ancestry
    // is not looked at: the centre person's mother, 3, is accepted as a child.
    const Case cases[] = {
        { "a man as father of a centre person without one", famille(femme), 9, M, kPere, true },
        { "the centre person as his own father", famille(homme), 1, M, kPere, false },
        { "a man on a father box already filled", famille(femme, pere), 9, M, kPere, false },
        { "a woman as father", famille(femme), 9, F, kPere, false },
        { "no centre person", famille(std::nullopt), 9, M, kPere, false },
        { "a woman as mother", famille(homme), 9, F, kMere, true },
        { "an undetermined person as mother", famille(homme), 9, U, kMere, false },
        { "a woman as paternal grandmother", sansGMPaternelle, 9, F, kGMPaternelle, true },
        { "the father as his own mother", sansGMPaternelle, 2, F, kGMPaternelle, false },
        { "a paternal grandmother without a father", famille(femme), 9, F, kGMPaternelle, false },
        { "a paternal grandfather already there", complete, 9, M, kGPPaternel, false },
        { "a man as maternal grandfather", complete, 9, M, kGPMaternel, true },
        { "the mother as her own mother", complete, 3, F, kGMMaternelle, false },
        { "a woman as maternal grandmother", complete, 9, F, kGMMaternelle, true },
        { "a woman as spouse of a man", famille(homme), 9, F, kLigneConjoint, true },
        { "a woman on the spouses frame", famille(homme), 9, F, kConjoints, true },
        { "two men as spouses", famille(homme), 9, M, kLigneConjoint, false },
        { "an undetermined spouse", famille(homme), 9, U, kLigneConjoint, false },
        { "two undetermined spouses", famille(indetermine), 9, U, kLigneConjoint, false },
        { "a spouse of an undetermined person", famille(indetermine), 9, F, kConjoints, false },
        { "any child of a man", famille(homme), 9, U, kLigneEnfant, true },
        { "the centre person's own mother as child", famille(homme, pere, mere), 3, F, kEnfants, true },
        { "the centre person as own child", famille(homme), 1, M, kLigneEnfant, false },
        { "a child of an undetermined person", famille(indetermine), 9, M, kEnfants, false },
        { "the centre person's box", famille(homme), 9, M, kPC, false },
        { "the union entry", famille(homme), 9, F, kSaisieUnion, false },
        { "an unknown box", famille(homme), 9, F, 42, false },
    };
    // All rows fail on the same source line, so the description is streamed to tell which one it
    // was.
    for (const Case &c : cases)
        EXPECT_EQ(canAddLien(c.f, c.codeID, c.sexe, c.box), c.accepted) << c.what;
}

TEST(KLNoyauLiensCreationTest, CreationLinksStandInForTheMissingRelatives)
{
    // Without a centre person there is nobody to attach a relative to, so even the spouse and
    // child links are off.
    EXPECT_EQ(liensCreation(Famille()), LiensCreation());

    Famille complete = famille(Membre { 1, M }, Membre { 2, M }, Membre { 3, F });
    complete.gpPaternel = Membre { 4, M };
    complete.gmPaternelle = Membre { 5, F };
    complete.gpMaternel = Membre { 6, M };
    complete.gmMaternelle = Membre { 7, F };
    // A person can have further unions and children, so these two links stay on when the parents
    // and grandparents are all there.
    LiensCreation onlyUnions;
    onlyUnions.conjoint = onlyUnions.enfant = true;
    EXPECT_EQ(liensCreation(complete), onlyUnions);

    // With the father missing, his own link is on but those of his parents are off, since they
    // would have nobody to attach to. The mother is there without parents, so both maternal links
    // are on. Her own link stays off.
    LiensCreation motherSide = onlyUnions;
    motherSide.pere = true;
    motherSide.gpMaternel = motherSide.gmMaternelle = true;
    EXPECT_EQ(liensCreation(famille(Membre { 1, M }, std::nullopt, Membre { 3, F })), motherSide);

    EXPECT_EQ(boxTypeForLienCreationGP(QStringLiteral("textFieldLinkGPPat")), kGPPaternel);
    EXPECT_EQ(boxTypeForLienCreationGP(QStringLiteral("textFieldLinkGMPat")), kGMPaternelle);
    EXPECT_EQ(boxTypeForLienCreationGP(QStringLiteral("textFieldLinkGPMat")), kGPMaternel);
    EXPECT_EQ(boxTypeForLienCreationGP(QStringLiteral("textFieldLinkGMMat")), kGMMaternelle);
    // The father's link is not a grandparent link, so it maps to no box rather than to kPere.
    EXPECT_EQ(boxTypeForLienCreationGP(QStringLiteral("textFieldLinkPere")), kNonAssigne);
}

// The images are chosen from the loaded family, the tooltip keys from the parent's identifier.
// Both must agree on when a parent counts as present.
TEST(KLNoyauIndicateursTest, ParentButtonsAndToolbarImages)
{
    EXPECT_EQ(imageBoutonPere(famille(Membre { 1, M }, Membre { 2, M })), QStringLiteral("supprPere.png"));
    EXPECT_EQ(imageBoutonPere(famille(Membre { 1, M })), QStringLiteral("ajoutPere.png"));
    EXPECT_EQ(imageBoutonMere(famille(Membre { 1, M }, std::nullopt, Membre { 3, F })),
        QStringLiteral("supprMere.png"));
    // A family without a centre person shows the adding image, like one whose mother is missing.
    EXPECT_EQ(imageBoutonMere(Famille()), QStringLiteral("ajoutMere.png"));
    EXPECT_EQ(tooltipKeyBoutonPere(2), QStringLiteral("KLLOC_TOOLTIP_SUPPR_PERE"));
    EXPECT_EQ(tooltipKeyBoutonPere(0), QStringLiteral("KLLOC_TOOLTIP_AJOUT_PERE"));
    EXPECT_EQ(tooltipKeyBoutonMere(3), QStringLiteral("KLLOC_TOOLTIP_SUPPR_MERE"));
    // Only a positive identifier stands for a parent: 3 gives the removal key, while 0 and -1 both
    // give the adding one.
    EXPECT_EQ(tooltipKeyBoutonMere(-1), QStringLiteral("KLLOC_TOOLTIP_AJOUT_MERE"));
    EXPECT_EQ(imageCoherence(true), QStringLiteral("coherentOui"));
    EXPECT_EQ(imageCoherence(false), QStringLiteral("coherentNon"));
    EXPECT_EQ(imageNote(true), QStringLiteral("notesRemplies"));
    EXPECT_EQ(imageNote(false), QStringLiteral("noteAucune"));
}

// Runs each test with a scripted maker installed for the new-individual window, so that a test can
// read in maker.made what was asked for.
class KLNoyauDropRulesTest : public KLFamilyCommandsFixture
{
protected:
    void SetUp() override
    {
        KLFamilyCommandsFixture::SetUp();
        m_installed = std::make_unique<KLInstalledWindowMaker<KLNewIndiWindowMaker>>(&maker);
    }
    void TearDown() override
    {
        // The document drops its window controller while the maker is still installed and the
        // document still exists. The rest is then undone in the reverse order of SetUp.
        doc().forgetNewIndiWinController();
        m_installed.reset();
        KLFamilyCommandsFixture::TearDown();
    }
    // Declared before m_installed, which holds its address, so that it is destroyed after it.
    KLScriptedNewIndiMaker maker;

private:
    // Held by pointer because the installation has to start and end inside SetUp and TearDown, not
    // with the fixture object.
    std::unique_ptr<KLInstalledWindowMaker<KLNewIndiWindowMaker>> m_installed;
};

TEST_F(KLNoyauDropRulesTest, TheFamilyOfTheCentrePersonIsReadAsLoaded)
{
    centreOn(anne);
    const Famille f = Famille::of(nav());
    // Asserted rather than expected, because the lines below dereference these optionals and
    // reading an empty one is undefined.
    ASSERT_TRUE(f.pc && f.pere && f.mere && f.gpPaternel);
    EXPECT_EQ(f.pc->codeID, anne);
    EXPECT_EQ(f.pc->sexe, F);
    EXPECT_EQ(f.pere->codeID, pierre);
    EXPECT_EQ(f.gpPaternel->codeID, louis);
    EXPECT_FALSE(f.gmPaternelle || f.gpMaternel || f.gmMaternelle);

    // From the file: Louis and Hugo are men, Zoé of undetermined sex.
    EXPECT_FALSE(canAddLienWithID(doc(), hugo, kPere)) << "Anne has a father";
    // Accepted because Anne's father Pierre is loaded and has no mother yet.
    EXPECT_TRUE(canAddLienWithID(doc(), claire, kGMPaternelle));
    EXPECT_TRUE(canAddLienWithID(doc(), hugo, kLigneConjoint));
    EXPECT_FALSE(canAddLienWithID(doc(), zoe, kLigneConjoint));
    EXPECT_TRUE(canAddLienWithID(doc(), luc, kEnfants)) << "her own son again: no other check";
    EXPECT_FALSE(canAddLienWithID(doc(), 999, kEnfants)) << "nobody of this file";
    // The number 20 exists in the file, but as a union. An identifier has to be found among the
    // individuals.
    EXPECT_FALSE(canAddLienWithID(doc(), 20, kEnfants)) << "a union's identifier";

    centreOn(hugo); // no parents
    EXPECT_TRUE(canAddLienWithID(doc(), noe, kPere)) << "his own son as father: no other check";
}

// No centre person is chosen here: the answer depends on the individual's own relatives, and for a
// grandparent box on those two generations down.
TEST_F(KLNoyauDropRulesTest, TheTurningRuleAsksWhereTheIndividualCanStand)
{
    struct Case {
        qint64 codeID;
        qint32 box;
        bool accepted;
    };
    // A parent box needs a child and the matching sex, so Marie is refused as father and accepted
    // as mother. A grandparent box also needs that child to be of the right sex and to have a
    // child: Louis, Pierre, Anne works for the paternal side, while Hugo stops at Noé.
    const Case cases[] = {
        { zoe, kPC, true }, { louis, kPere, true }, { marie, kPere, false }, { marie, kMere, true },
        { louis, kGPPaternel, true }, // his son Pierre has Anne
        { louis, kGPMaternel, false }, // he has no daughter
        { marie, kGMMaternelle, true }, // her daughter Anne has children
        { marie, kGMPaternelle, false }, { hugo, kGPPaternel, false }, // his son Noé has no child
        { paul, kLigneConjoint, true }, { zoe, kConjoints, false }, { claire, kLigneEnfant, true },
        { lea, kEnfants, true }, { louis, kEnfants, false }, { louis, kSaisieUnion, false },
        { 999, kPC, false }, // nobody of this file
    };
    for (const Case &c : cases)
        EXPECT_EQ(canMoveIndividuWithID(doc(), c.codeID, c.box), c.accepted) << c.codeID << " on " << c.box;
}

TEST_F(KLNoyauDropRulesTest, TurningLoadsTheCentrePersonThatPutsTheIndividualInTheBox)
{
    struct Case {
        const char *what;
        qint64 from;
        qint64 codeID;
        qint32 box;
        qint64 centre;
    };
    // The expected centre is the person seen from whom the individual falls in the box. Louis as
    // father gives his son Pierre, and as paternal grandfather gives Anne, one generation further
    // down. Paul has Luc and Claire, and Luc is taken because he comes first in the stored order.
    // On the child boxes the father becomes the centre, as with Anne and Pierre.
    const Case cases[] = {
        { "the paternal grandfather shown as father", zoe, louis, kPere, pierre },
        { "the paternal grandfather in his own box", zoe, louis, kGPPaternel, anne },
        { "the maternal grandmother in her box", zoe, marie, kGMMaternelle, luc },
        { "a father of two by the stored order", zoe, paul, kPere, luc },
        { "a child shown below his father", zoe, claire, kLigneEnfant, paul },
        { "a child on the children frame", zoe, anne, kEnfants, pierre },
        { "a spouse by his first union", zoe, paul, kLigneConjoint, anne },
        { "anyone made the centre person", anne, zoe, kPC, zoe },
    };
    for (const Case &c : cases) {
        // Each start differs from the expected centre, so a turn that did nothing would be
        // noticed.
        centreOn(c.from);
        EXPECT_TRUE(moveIndividuWithID(doc(), c.codeID, c.box)) << c.what;
        EXPECT_EQ(centre(), c.centre) << c.what;
    }
}

TEST_F(KLNoyauDropRulesTest, ATurnWithoutTargetLeavesTheFamilyCoreAsItIs)
{
    centreOn(anne);
    // Each row lacks the one relative the turn would have to go through, except the last two,
    // where the individual or the box itself is refused.
    const struct {
        const char *what;
        qint64 codeID;
        qint32 box;
    } cases[] = {
        { "a union without wife", hugo, kLigneConjoint },
        { "no union", zoe, kConjoints },
        { "no parent", louis, kLigneEnfant },
        { "no child", zoe, kPere },
        { "no son with children", hugo, kGPPaternel },
        { "nobody of this file", 999, kPC },
        { "a box no turn goes to", louis, kSaisieUnion },
    };
    // Anne is centred once, before the loop. A refused turn has to leave her there, so each row
    // starts from the same place.
    for (const auto &c : cases) {
        EXPECT_FALSE(moveIndividuWithID(doc(), c.codeID, c.box)) << c.what;
        EXPECT_EQ(centre(), anne) << c.what;
    }
}

TEST_F(KLNoyauDropRulesTest, AGrandparentLinkAsksForThatGrandparent)
{
    centreOn(anne); // father Pierre (whose father is Louis), mother Marie
    EXPECT_TRUE(clickOnLinkCreationGP(doc(), QStringLiteral("textFieldLinkGMPat")));
    // Asserted because first() must not be called on an empty list.
    ASSERT_EQ(maker.made.size(), 1);
    EXPECT_EQ(maker.made.first().type, 7) << "mother of the father";
    // The controller of the first request is dropped before the next link is clicked, so the two
    // requests stay separate.
    doc().forgetNewIndiWinController();

    EXPECT_TRUE(clickOnLinkCreationGP(doc(), QStringLiteral("textFieldLinkGMMat")));
    ASSERT_EQ(maker.made.size(), 2);
    EXPECT_EQ(maker.made.last().type, 9) << "mother of the mother";
    doc().forgetNewIndiWinController();

    // The spouse link and an empty name are no grandparent links: the click answers no, and the
    // count of requests stays at two.
    EXPECT_FALSE(clickOnLinkCreationGP(doc(), QStringLiteral("textFieldLinkConjoint")));
    EXPECT_FALSE(clickOnLinkCreationGP(doc(), QString()));
    EXPECT_EQ(maker.made.size(), 2);
}

TEST_F(KLNoyauDropRulesTest, TooltipsAndConsistencyOfTheCentrePerson)
{
    centreOn(pierre); // a father, no mother
    EXPECT_EQ(tooltipBoutonPere(nav()), text("KLLOC_TOOLTIP_SUPPR_PERE"));
    EXPECT_EQ(tooltipBoutonMere(nav()), text("KLLOC_TOOLTIP_AJOUT_MERE"));
    EXPECT_FALSE(tooltipBoutonPere(nav()).startsWith(QLatin1String("xxx")));
    EXPECT_NE(tooltipBoutonPere(nav()), tooltipBoutonMere(nav()));

    KLCoherenceRulesDouble rules;
    // Nothing has been set to fail yet, so Pierre counts as consistent.
    EXPECT_TRUE(isPCCoherent(doc()));
    // One failing group is enough to make the centre person inconsistent.
    rules.setFailing(pierre, KLControleurCoherence::Group::Individu);
    EXPECT_FALSE(isPCCoherent(doc()));
    // Marked consistent by the user: the checker is not asked.
    ASSERT_TRUE(doc().connection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET FicheCoherente = 1 WHERE CodeID = ?"),
        { QVariant::fromValue(pierre) }));
    // The flag was written by SQL, past the navigation, so Pierre is loaded again before the
    // question is repeated. The double still fails him, which shows that the flag wins over the
    // checker.
    centreOn(pierre);
    EXPECT_TRUE(isPCCoherent(doc()));

    // With nobody at the centre the answer is no, although no rule failed, and the father's button
    // offers to add.
    centreOn(0);
    EXPECT_FALSE(isPCCoherent(doc()));
    EXPECT_EQ(tooltipBoutonPere(nav()), text("KLLOC_TOOLTIP_AJOUT_PERE"));
}

} // namespace
