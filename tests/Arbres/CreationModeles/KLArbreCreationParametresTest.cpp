/*
 * Follows tree settings, identified by their KLArbreInfo codes, along two routes into a theme:
 * directly through appliquerAuTheme, and through a KLArbreInfo whose options themeDepuisOptions
 * copies back. Both routes must end in the same theme property, so each row is run through both
 * with the same getter. The remaining tests cover the conversions between stored values and what
 * the controls show, for the opacity and the fixed width.
 */
#include "Arbres/CreationModeles/KLArbreCreationParametres.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <gtest/gtest.h>

#include <functional>

namespace Parametres = KLArbreCreationParametres;

TEST(KLArbreCreationParametresTest, EachClassicCodeWritesItsOwnThemeSetting)
{
    struct Case {
        int code;
        QVariant valeur;
        std::function<QVariant(const KLArbreTheme &)> lu;
    };
    const QList<Case> cases {
        { KLArbreInfo::kCodeImprimerLignesVides, true,
            [](const KLArbreTheme &t) { return t.imprimerLignesVides(); } },
        { KLArbreInfo::kCodeHasLargeurCasesFixe, true,
            [](const KLArbreTheme &t) { return t.hasLargeurCasesFixe(); } },
        { KLArbreInfo::kCodeLargeurCaseFixe, 175.5,
            [](const KLArbreTheme &t) { return t.largeurCaseFixe(); } },
        { KLArbreInfo::kCodeModeleCadreArbre, QStringLiteral("Baroque"),
            [](const KLArbreTheme &t) { return t.modeleCadreArbre(); } },
        { KLArbreInfo::kCodeArbreHasCadre, false, [](const KLArbreTheme &t) { return t.arbreHasCadre(); } },
        { KLArbreInfo::kCodeArbreHasFond, false, [](const KLArbreTheme &t) { return t.arbreHasFond(); } },
        { KLArbreInfo::kCodeHasShadow, true, [](const KLArbreTheme &t) { return t.hasShadow(); } },
        { KLArbreInfo::kCodeShadowAngle, 45.0, [](const KLArbreTheme &t) { return t.shadowAngle(); } },
        { KLArbreInfo::kCodeShadowWidth, 0.375, [](const KLArbreTheme &t) { return t.shadowWidth(); } },
        { KLArbreInfo::kCodeShadowOpacity, 0.625, [](const KLArbreTheme &t) { return t.shadowOpacity(); } },
    };
    for (const Case &c : cases) {
        KLArbreTheme theme;
        // A default equal to the test value would hide a write that never happens, which is why
        // the frame and background rows use false while the other switches use true.
        EXPECT_NE(c.lu(theme), c.valeur) << c.code;
        EXPECT_TRUE(Parametres::appliquerAuTheme(theme, c.code, c.valeur)) << c.code;
        EXPECT_EQ(c.lu(theme), c.valeur) << c.code;

        // The options of a sample tree give the value back to a theme.
        KLArbreInfo options;
        options.changeParametreArbre(c.code, c.valeur);
        // A second new theme is needed, since the first already holds the value and would prove
        // nothing about the options.
        KLArbreTheme repris;
        Parametres::themeDepuisOptions(repris, options);
        EXPECT_EQ(c.lu(repris), c.valeur) << c.code;
    }
    KLArbreTheme theme;
    // A code that appliquerAuTheme does not handle is reported by false, so the result tells a
    // caller whether the setting was taken.
    EXPECT_FALSE(Parametres::appliquerAuTheme(theme, KLArbreInfo::kCodeEspaceEntreCases, 3.0));

    // The record pairs the code with its new value under the two KLArbre keys; the angle's code is
    // expected as the number 106.
    const QVariantMap record = Parametres::record(KLArbreInfo::kCodeShadowAngle, 30.0);
    EXPECT_EQ(record.value(KLArbre::kTypeParam).toInt(), 106);
    EXPECT_DOUBLE_EQ(record.value(KLArbre::kNewValue).toDouble(), 30.0);
}

TEST(KLArbreCreationParametresTest, TheOpacityPercentIsKeptWithinItsBoundsEachWay)
{
    struct Case {
        double pourcent;
        double opacite;
    };
    // The percent is divided by 100 and held between 0 and 1: 55 gives 0.55, 150 gives 1 and -5
    // gives 0.
    for (const Case &c : { Case { 55, 0.55 }, Case { 150, 1.0 }, Case { -5, 0 }, Case { 100, 1.0 } })
        EXPECT_DOUBLE_EQ(Parametres::opacitePourPourcent(c.pourcent), c.opacite) << c.pourcent;
    struct Shown {
        double opacite;
        int pourcent;
    };
    // Neither plain truncation nor rounding passes every row. In floating point 0.29 * 100 falls
    // just under 29 and must still show 29, while 0.999 must show 99 and not 100.
    for (const Shown &c : { Shown { 0.25, 25 }, Shown { 1.2, 100 }, Shown { 0.55, 55 }, Shown { 0.29, 29 },
             Shown { 0.999, 99 } })
        EXPECT_EQ(Parametres::pourcentAffiche(c.opacite), c.pourcent) << c.opacite;
}

TEST(KLArbreCreationParametresTest, SwitchingFixedWidthGivesAWidthToOptionsWithout)
{
    // Zero and negative widths count as unset and become 150; a positive width such as 210 is
    // kept.
    EXPECT_DOUBLE_EQ(Parametres::largeurFixeAvantBascule(0), 150);
    EXPECT_DOUBLE_EQ(Parametres::largeurFixeAvantBascule(-3), 150);
    EXPECT_DOUBLE_EQ(Parametres::largeurFixeAvantBascule(210), 210);
    EXPECT_EQ(Parametres::libelleLargeur(150), QStringLiteral("150"));
    // The label rounds to the nearest whole number, as cutting the fraction would show 499.
    EXPECT_EQ(Parametres::libelleLargeur(499.6), QStringLiteral("500"));
}
