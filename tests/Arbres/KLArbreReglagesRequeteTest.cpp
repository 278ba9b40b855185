// The change requests of the tree window's tree-wide settings: one code per
// setting, single-precision numbers or Booleans, and which settings show in
// the box preview.

#include "Arbres/KLArbreReglagesRequete.h"
#include "Arbres/Arbre/KLArbre.h"

#include <gtest/gtest.h>

#include <QMetaType>

namespace
{

using R = KLArbreReglagesRequete::Reglage;

struct RequeteCase {
    R reglage;
    int code;
    bool nombre;
    bool vignette;
};

TEST(KLArbreReglagesRequeteTest, EachSettingHasItsCodeValueKindAndPreview)
{
    const RequeteCase cases[] = {
        { R::EspaceCases, 0, true, false },
        { R::EspaceGenerations, 1, true, false },
        { R::ImprimerLignesVides, 2, false, true },
        { R::HasCasesLargeurFixe, 5, false, true },
        { R::LargeurFixe, 6, true, true },
        { R::ArbreHasCadre, 102, false, false },
        { R::ArbreHasFond, 103, false, false },
        { R::LargeurCadreArbre, 104, true, false },
        { R::HasShadow, 105, false, true },
        { R::ShadowAngle, 106, true, true },
        { R::ShadowAspect, 107, true, true },
        { R::ShadowOpacity, 108, true, true },
        { R::HasSilhouette, 109, false, true },
        { R::CentrerArbre, 202, false, false },
    };
    for (const RequeteCase &c : cases) {
        SCOPED_TRACE(c.code);
        const KLArbreReglagesRequete::Description d = KLArbreReglagesRequete::description(c.reglage);
        EXPECT_EQ(d.code, c.code);
        EXPECT_EQ(d.valeur == KLArbreReglagesRequete::Valeur::Nombre, c.nombre);
        EXPECT_EQ(d.rafraichitVignette, c.vignette);

        const QVariantMap requete = c.nombre ? KLArbreReglagesRequete::requete(c.reglage, 12.3)
                                             : KLArbreReglagesRequete::requete(c.reglage, true);
        EXPECT_EQ(requete.size(), 2);
        EXPECT_EQ(requete.value(KLArbre::kTypeParam).toInt(), c.code);
        const QVariant valeur = requete.value(KLArbre::kNewValue);
        if (c.nombre) {
            EXPECT_EQ(valeur.typeId(), QMetaType::Float);
            EXPECT_EQ(valeur.toFloat(), 12.3f);
        } else {
            EXPECT_EQ(valeur.typeId(), QMetaType::Bool);
            EXPECT_TRUE(valeur.toBool());
        }
    }
}

TEST(KLArbreReglagesRequeteTest, NumbersAreNarrowedToSinglePrecision)
{
    // An opacity of 25 % arrives as 0.25; a frame width keeps the float
    // nearest to what the palette held.
    EXPECT_EQ(
        KLArbreReglagesRequete::requete(R::ShadowOpacity, 0.25).value(KLArbre::kNewValue), QVariant(0.25f));
    const QVariant largeur
        = KLArbreReglagesRequete::requete(R::LargeurCadreArbre, 340.2).value(KLArbre::kNewValue);
    EXPECT_EQ(largeur.typeId(), QMetaType::Float);
    EXPECT_EQ(largeur.toFloat(), static_cast<float>(340.2));
    EXPECT_NE(largeur.toDouble(), 340.2);
    // A switch given a number, or a number given a switch, keeps its kind.
    EXPECT_EQ(KLArbreReglagesRequete::requete(R::HasShadow, 0.0).value(KLArbre::kNewValue), QVariant(false));
    EXPECT_EQ(
        KLArbreReglagesRequete::requete(R::EspaceCases, true).value(KLArbre::kNewValue), QVariant(1.0f));
    // The centring carries its Boolean either way.
    EXPECT_EQ(
        KLArbreReglagesRequete::requete(R::CentrerArbre, false).value(KLArbre::kNewValue), QVariant(false));
}

} // namespace
