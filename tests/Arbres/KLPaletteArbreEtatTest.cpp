// What the tree settings palette shows for a tree's options: the sliders
// and their step buttons held by their bounds, the fixed width and the
// shadow controls that follow their check boxes, the opacity in percent,
// the typed opacity held to its range and the theme's name.

#include "Arbres/KLPaletteArbreEtat.h"

#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

namespace
{

namespace E = KLPaletteArbreEtat;

KLArbreInfo options()
{
    KLArbreInfo infos;
    infos.setTypeArbre(0);
    infos.setEspaceEntreCases(8);
    infos.setEspaceEntreGenerations(20);
    infos.setLargeurCaseFixe(300);
    infos.setLargeurCadre(57.6);
    return infos;
}

TEST(KLPaletteArbreEtatTest, StepButtonsStopAtTheBoundsAndFollowThem)
{
    // With the generation spacing at 4, minus gives 3, where minus is off.
    EXPECT_EQ(E::pas(4, -E::kPasEspace, E::kMinEspaceGenerations, E::kMaxEspaceGenerations), 3);
    EXPECT_EQ(E::pas(3, -E::kPasEspace, E::kMinEspaceGenerations, E::kMaxEspaceGenerations), 3);
    const E::Curseur a4 = E::curseur(4, E::kMinEspaceGenerations, E::kMaxEspaceGenerations);
    EXPECT_TRUE(a4.moinsEnabled);
    EXPECT_TRUE(a4.plusEnabled);
    const E::Curseur a3 = E::curseur(3, E::kMinEspaceGenerations, E::kMaxEspaceGenerations);
    EXPECT_FALSE(a3.moinsEnabled);
    EXPECT_TRUE(a3.plusEnabled);

    // The frame width at 338: plus stops at 340.2 (the step shrinks), and
    // the width as the tree keeps it, in single precision, is at the bound.
    EXPECT_EQ(E::pas(338, E::kPasLargeurCadre, E::kMinLargeurCadre, E::kMaxLargeurCadre), 340.2);
    const E::Curseur cadre = E::curseur(static_cast<float>(340.2), E::kMinLargeurCadre, E::kMaxLargeurCadre);
    EXPECT_FALSE(cadre.plusEnabled);
    EXPECT_TRUE(cadre.moinsEnabled);
    EXPECT_EQ(E::pas(42.6, -E::kPasLargeurCadre, E::kMinLargeurCadre, E::kMaxLargeurCadre), 42.5);

    // A disabled slider disables both its buttons.
    const E::Curseur off = E::curseur(50, 0, 100, false);
    EXPECT_FALSE(off.enabled);
    EXPECT_FALSE(off.moinsEnabled);
    EXPECT_FALSE(off.plusEnabled);
}

TEST(KLPaletteArbreEtatTest, ControlsFollowTheTreesOptions)
{
    KLArbreInfo infos = options();
    E::Etat e = E::etat(infos);
    EXPECT_EQ(e.espaceCases, E::curseur(8, 0, 130));
    EXPECT_EQ(e.espaceGenerations.valeur, 20);
    // The fixed width stays disabled while it is off, whatever the width.
    EXPECT_FALSE(e.casesLargeurFixe);
    EXPECT_EQ(e.largeurTailleFixe.valeur, 300);
    EXPECT_EQ(e.largeurTailleFixe.minimum, 120);
    EXPECT_EQ(e.largeurTailleFixe.maximum, 500);
    EXPECT_FALSE(e.largeurTailleFixe.enabled);
    EXPECT_FALSE(e.largeurTailleFixe.moinsEnabled);
    EXPECT_FALSE(e.largeurTailleFixe.plusEnabled);
    // Without a frame its width is disabled.
    EXPECT_FALSE(e.afficherCadre);
    EXPECT_FALSE(e.cadreLargeur.enabled);
    EXPECT_FALSE(e.cadreLargeur.plusEnabled);

    infos.setHasLargeurCasesFixe(true);
    infos.setLargeurCaseFixe(500);
    infos.setArbreHasCadre(true);
    infos.setImprimerLignesVides(true);
    infos.setShowSilhouettePhoto(true);
    e = E::etat(infos);
    EXPECT_TRUE(e.largeurTailleFixe.enabled);
    EXPECT_TRUE(e.largeurTailleFixe.moinsEnabled);
    EXPECT_FALSE(e.largeurTailleFixe.plusEnabled);
    EXPECT_TRUE(e.cadreLargeur.enabled);
    EXPECT_TRUE(e.cadreLargeur.plusEnabled);
    EXPECT_TRUE(e.imprimerLignesVides);
    EXPECT_TRUE(e.silhouette);
}

TEST(KLPaletteArbreEtatTest, TheShadowGroupFollowsItsCheckBox)
{
    KLArbreInfo infos = options();
    infos.setHasShadow(true);
    infos.setShadowAngle(135);
    infos.changeShadowAspect(0.25);
    infos.setShadowOpacity(0.255);
    E::Etat e = E::etat(infos);
    EXPECT_TRUE(e.ombre);
    EXPECT_TRUE(e.ombreAngle.enabled);
    EXPECT_EQ(e.ombreAngle.valeur, 135);
    EXPECT_TRUE(e.ombreLargeur.enabled);
    EXPECT_TRUE(e.ombreLargeur.plusEnabled);
    EXPECT_TRUE(e.ombreLargeur.moinsEnabled);
    EXPECT_TRUE(e.opaciteEnabled);
    EXPECT_EQ(e.opacite, 25);

    infos.setHasShadow(false);
    e = E::etat(infos);
    EXPECT_FALSE(e.ombreAngle.enabled);
    EXPECT_FALSE(e.ombreLargeur.enabled);
    EXPECT_FALSE(e.ombreLargeur.plusEnabled);
    EXPECT_FALSE(e.ombreLargeur.moinsEnabled);
    EXPECT_FALSE(e.opaciteEnabled);
}

TEST(KLPaletteArbreEtatTest, OpacityInPercentAndAsTyped)
{
    EXPECT_EQ(E::pourcentOpacite(0.255), 25);
    EXPECT_EQ(E::pourcentOpacite(0.4f), 40);
    // Kept in single precision, 0.29 is a little less: it still shows 29.
    EXPECT_EQ(E::pourcentOpacite(static_cast<float>(0.29)), 29);
    EXPECT_EQ(E::pourcentOpacite(0.999), 99);
    EXPECT_EQ(E::pourcentOpacite(1), 100);
    EXPECT_EQ(E::pourcentOpacite(0), 0);

    struct Saisie {
        const char *texte;
        std::optional<double> valeur;
    };
    const Saisie saisies[] = {
        { "40", 40.0 },
        { " 400 ", 100.0 },
        { "-5", 0.0 },
        { "40,5", 40.5 },
        { "12 %", 12.0 },
        { "", std::nullopt },
        { "abc", std::nullopt },
        { "nan", std::nullopt },
    };
    for (const Saisie &s : saisies)
        EXPECT_EQ(E::opaciteSaisie(QString::fromUtf8(s.texte)), s.valeur) << s.texte;
}

TEST(KLPaletteArbreEtatTest, TheThemeNameIsTranslatedForBuiltInThemesOnly)
{
    KLArbreInfo infos = options();
    EXPECT_TRUE(E::etat(infos).theme.isEmpty());
    auto theme = std::make_shared<KLArbreTheme>(0);
    theme->setNom(QStringLiteral("KLLOC_ARBRE_THEME_CLASSIQUE"));
    theme->setNomArbreGraphique(QStringLiteral("Mes éventails"));
    infos.setDefaultTheme(theme);
    EXPECT_EQ(E::etat(infos).theme,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ARBRE_THEME_CLASSIQUE")));
    EXPECT_FALSE(E::etat(infos).theme.startsWith(QLatin1String("xxx")));
    // A fan or an illustrated tree names the theme's group; the user's own
    // name stands as it is.
    for (int type : { 8, 2, 15 }) {
        infos.setTypeArbre(type);
        EXPECT_EQ(E::etat(infos).theme, QStringLiteral("Mes éventails")) << type;
    }
    infos.setTypeArbre(0);
    theme->setNom(QStringLiteral("Mon thème"));
    EXPECT_EQ(E::etat(infos).theme, QStringLiteral("Mon thème"));
}

} // namespace
