// The search page of the merge without its window: the potential
// duplicates of the centre person, the all-individuals list and its
// filters, the refusal of a relative.
#include "Doublons/KLFusionRecherche.h"

#include "Doublons/KLDoublonsFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

namespace
{

class KLFusionRechercheTest : public KLDoublonsFixture
{
protected:
    // Jean Martin (1) has a look-alike (2) and a father, Paul Martin (5);
    // Marie Dupont (6) is a woman, Paul Morel (7) of unknown sex, Louis
    // Morel (8) has no look-alike, Jean Dupont (9) was born much later.
    void SetUp() override
    {
        KLDoublonsFixture::SetUp();
        namedPerson(5, 1, { 23 }, 'm', 1770);
        namedPerson(1, 1, { 21 }, 'm', 1800, 5);
        namedPerson(2, 1, { 21 }, 'm', 1800);
        namedPerson(6, 2, { 24 }, 'f', 1805);
        namedPerson(7, 4, { 23 }, '?', 1790);
        namedPerson(8, 4, { 25 }, 'm', 1900);
        namedPerson(9, 2, { 21 }, 'm', 1950);
    }
    void centre(qint64 id) { doc().navigation()->loadPCWithCodeID(id, false); }
};

TEST_F(KLFusionRechercheTest, ThePotentialDuplicatesComeFirstAndNoneLeadsToAllIndividuals)
{
    centre(1);
    KLFusionRecherche recherche(&doc());
    EXPECT_EQ(recherche.codeIndiA(), 1);
    EXPECT_TRUE(recherche.labelRechercherDoublon().contains(QStringLiteral("Jean")));
    recherche.showDoublonsPotentiels();
    EXPECT_EQ(recherche.arrayCodesIndi(), QList<qint64> { 2 });
    EXPECT_EQ(recherche.liste(), KLFusionRecherche::kDoublonsPotentiels);
    EXPECT_TRUE(recherche.popupEnabled());
    EXPECT_FALSE(recherche.labelDoublonsNonTrouvesVisible());
    EXPECT_FALSE(recherche.searchFieldsEnabled());

    // Louis Morel has none: every man or person of unknown sex but him, the
    // pop-up held on that list.
    centre(8);
    KLFusionRecherche seul(&doc());
    seul.showDoublonsPotentiels();
    EXPECT_EQ(seul.liste(), KLFusionRecherche::kTousLesIndividus);
    EXPECT_FALSE(seul.popupEnabled());
    EXPECT_TRUE(seul.labelDoublonsNonTrouvesVisible());
    EXPECT_TRUE(seul.searchFieldsEnabled());
    EXPECT_EQ(seul.arrayCodesIndi(), (QList<qint64> { 9, 1, 2, 5, 7 })) << "by surname, first names, dates";
    seul.showDoublons(0, QString(), QString());
    EXPECT_FALSE(seul.popupEnabled()) << "no way back to an empty list";
}

TEST_F(KLFusionRechercheTest, TheAllIndividualsListFollowsSexAndFieldsAndNeverHoldsTheCentrePerson)
{
    const struct {
        qint64 centre;
        const char *nom;
        const char *prenoms;
        QList<qint64> expected;
    } cases[] = {
        { 1, "", "", { 9, 2, 5, 8, 7 } },
        { 7, "", "", { 9, 6, 1, 2, 5, 8 } }, // unknown sex: everyone
        { 1, "Mor", "", { 8, 7 } },
        { 1, "Dupond", "", { 9 } }, // a variant of Dupont
        { 1, "", "Pa", { 5, 7 } },
        { 1, "", "   ", { 9, 2, 5, 8, 7 } }, // spaces as first names: no filter
        { 1, "   ", "", {} }, // spaces as a surname: a filter all the same
        { 1, "Martin", "Jean", { 2 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre << " '" << c.nom << "' '" << c.prenoms << "'");
        centre(c.centre);
        KLFusionRecherche recherche(&doc());
        recherche.showDoublons(1, QLatin1String(c.nom), QLatin1String(c.prenoms));
        EXPECT_EQ(recherche.arrayCodesIndi(), c.expected);
    }
}

TEST_F(KLFusionRechercheTest, ARelativeIsRefusedAndNoRowIsNothing)
{
    centre(1);
    KLFusionRecherche recherche(&doc());
    recherche.showAllIndi(QStringLiteral("Martin"), QString());
    ASSERT_EQ(recherche.arrayCodesIndi(), (QList<qint64> { 2, 5 }));
    const KLResult<qint64> pere = recherche.prepareFusion(1);
    ASSERT_FALSE(pere.ok());
    EXPECT_EQ(pere.error().messageKey, QStringLiteral("KLLOC_FUSION_IMPOSSIBLE"));
    EXPECT_EQ(pere.error().arguments, QStringList { QStringLiteral("KLLOC_FUSION_IMPOSSIBLE_RECURSIF") });
    const KLResult<qint64> sosie = recherche.prepareFusion(0);
    ASSERT_TRUE(sosie.ok());
    EXPECT_EQ(sosie.value(), 2);
    for (int row : { -1, 2 }) {
        const KLResult<qint64> rien = recherche.prepareFusion(row);
        EXPECT_TRUE(rien.ok() && rien.value() == 0) << row;
    }
}

} // namespace
