/*
 * Checks which rows of a theme list count as built-in entries, and how a classic theme's missing
 * values are completed. The row predicates get a position and the rows of the separators. The
 * completion changes a theme in place, and its men's and women's sides start with different gaps,
 * so one run shows both what is filled in and what is kept.
 */
#include "Arbres/CreationModeles/KLArbreCreationSauvegarde.h"

#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <gtest/gtest.h>

namespace Sauvegarde = KLArbreCreationSauvegarde;

TEST(KLArbreCreationSauvegardeTest, TheBuiltInThemesAreTheEntriesOfTheirSection)
{
    struct Case {
        const char *name;
        bool integre;
        bool expected;
    };
    // With separators at 6 and 9, row 4 lies before both and is built in, while row 7 lies between
    // them and is the user's. A first separator of -1 stands for no user themes, so row 8, still
    // under 9, is built in.
    for (const Case &c : {
             Case { "classic, an ascendance theme", Sauvegarde::integreClassique(2, 4), true },
             Case { "classic, after the first separator", Sauvegarde::integreClassique(6, 4), false },
             Case { "illustrated, Nouveau", Sauvegarde::integreGraphique(0, 6, 9), false },
             Case { "illustrated, a built-in theme", Sauvegarde::integreGraphique(4, 6, 9), true },
             Case { "illustrated, a user's theme", Sauvegarde::integreGraphique(7, 6, 9), false },
             Case { "illustrated, no user themes", Sauvegarde::integreGraphique(8, -1, 9), true },
             Case { "fan, Nouveau", Sauvegarde::integreEventail(0, 5), false },
             Case { "fan, a built-in theme", Sauvegarde::integreEventail(4, 5), true },
             Case { "fan, a user's theme", Sauvegarde::integreEventail(6, 5), false },
         })
        EXPECT_EQ(c.integre, c.expected) << c.name;
}

TEST(KLArbreCreationSauvegardeTest, TheClassicThemeGetsItsMissingValuesButKeepsItsOwn)
{
    KLArbreTheme theme;
    auto homme = std::make_shared<KLArbreCaseContenu>();
    auto femme = std::make_shared<KLArbreCaseContenu>();
    // The two sizes sit on either side of a limit: 30 is treated as missing and becomes 50, while
    // 31 is kept.
    homme->setTaillePhoto(30);
    femme->setTaillePhoto(31);
    femme->setNomPolice(QStringLiteral("Times"));
    theme.setContenuHomme(homme);
    theme.setContenuFemme(femme);
    auto apparence = std::make_shared<KLArbreCaseApparence>();
    // A width of 0 counts as missing and is replaced by 10.
    apparence->setLargeurCadre(0);
    theme.setCaseApparenceHomme(apparence);
    theme.setEspaceEntreGenerations(40);
    Sauvegarde::completerThemeClassique(theme);
    // The theme holds its own models.
    homme = theme.contenuHomme();
    femme = theme.contenuFemme();
    apparence = theme.caseApparenceHomme();
    EXPECT_DOUBLE_EQ(theme.espaceEntreGenerations(), 50);
    EXPECT_DOUBLE_EQ(homme->taillePhoto(), 50);
    EXPECT_DOUBLE_EQ(femme->taillePhoto(), 31);
    EXPECT_EQ(homme->nomPolice(), QStringLiteral("Helvetica"));
    EXPECT_EQ(femme->nomPolice(), QStringLiteral("Times"));
    EXPECT_EQ(homme->couleurPolice(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(apparence->largeurCadre(), 10);
    EXPECT_EQ(apparence->modeleImageFond(), QStringLiteral("KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ"));
}
