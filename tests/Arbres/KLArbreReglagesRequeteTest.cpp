// The change requests of the tree window's tree-wide settings: one code per
// setting, single-precision numbers or Booleans, and which settings show in
// the box preview.

#include "Arbres/KLArbreReglagesRequete.h"
#include "Arbres/Arbre/KLArbre.h"

#include <gtest/gtest.h>

#include <QMetaType>

#include <cmath>
#include <limits>

namespace
{

using R = KLArbreReglagesRequete::Reglage;

using V = KLArbreReglagesRequete::Valeur;

struct RequeteCase {
    R reglage;
    int code;
    V valeur;
    bool vignette;
};

TEST(KLArbreReglagesRequeteTest, EachSettingHasItsCodeValueKindAndPreview)
{
    const RequeteCase cases[] = {
        { R::EspaceCases, 0, V::Nombre, false },
        { R::EspaceGenerations, 1, V::Nombre, false },
        { R::ImprimerLignesVides, 2, V::Booleen, true },
        { R::HasCasesLargeurFixe, 5, V::Booleen, true },
        { R::LargeurFixe, 6, V::Nombre, true },
        { R::ArbreHasCadre, 102, V::Booleen, false },
        { R::ArbreHasFond, 103, V::Booleen, false },
        { R::LargeurCadreArbre, 104, V::Nombre, false },
        { R::HasShadow, 105, V::Booleen, true },
        { R::ShadowAngle, 106, V::Nombre, true },
        { R::ShadowAspect, 107, V::Nombre, true },
        { R::ShadowOpacity, 108, V::Nombre, true },
        { R::HasSilhouette, 109, V::Booleen, true },
        { R::CentrerArbre, 202, V::Booleen, false },
        { R::AfficherPages, 200, V::Booleen, false },
        { R::ImpressionAvecRecouvrement, 301, V::Booleen, false },
        { R::NombrePagesLargeur, 302, V::Entier, false },
        { R::NombrePagesHauteur, 303, V::Entier, false },
        { R::FacteurImpression, 304, V::Nombre, false },
    };
    for (const RequeteCase &c : cases) {
        SCOPED_TRACE(c.code);
        const KLArbreReglagesRequete::Description d = KLArbreReglagesRequete::description(c.reglage);
        EXPECT_EQ(d.code, c.code);
        EXPECT_EQ(d.valeur, c.valeur);
        EXPECT_EQ(d.rafraichitVignette, c.vignette);

        QVariantMap requete;
        switch (c.valeur) {
        case V::Nombre:
            requete = KLArbreReglagesRequete::requete(c.reglage, 12.3);
            break;
        case V::Entier:
            requete = KLArbreReglagesRequete::requete(c.reglage, 12);
            break;
        case V::Booleen:
            requete = KLArbreReglagesRequete::requete(c.reglage, true);
            break;
        }
        EXPECT_EQ(requete.size(), 2);
        EXPECT_EQ(requete.value(KLArbre::kTypeParam).toInt(), c.code);
        const QVariant valeur = requete.value(KLArbre::kNewValue);
        switch (c.valeur) {
        case V::Nombre:
            EXPECT_EQ(valeur.typeId(), QMetaType::Float);
            EXPECT_EQ(valeur.toFloat(), 12.3f);
            break;
        case V::Entier:
            EXPECT_EQ(valeur.typeId(), QMetaType::Int);
            EXPECT_EQ(valeur.toInt(), 12);
            break;
        case V::Booleen:
            EXPECT_EQ(valeur.typeId(), QMetaType::Bool);
            EXPECT_TRUE(valeur.toBool());
            break;
        }
    }
}

TEST(KLArbreReglagesRequeteTest, PageCountsTravelAsWholeNumbersWhateverTheyAreGiven)
{
    // A count given as a real is cut toward zero and held to what an int carries.
    EXPECT_EQ(
        KLArbreReglagesRequete::requete(R::NombrePagesLargeur, 2.9).value(KLArbre::kNewValue), QVariant(2));
    EXPECT_EQ(KLArbreReglagesRequete::requete(R::NombrePagesHauteur, 1e12).value(KLArbre::kNewValue),
        QVariant(std::numeric_limits<int>::max()));
    EXPECT_EQ(KLArbreReglagesRequete::requete(R::NombrePagesHauteur, std::nan("")).value(KLArbre::kNewValue),
        QVariant(0));
    // A factor given as a whole number is a single-precision number, a
    // switch given one a Boolean.
    EXPECT_EQ(
        KLArbreReglagesRequete::requete(R::FacteurImpression, 2).value(KLArbre::kNewValue), QVariant(2.0f));
    EXPECT_EQ(
        KLArbreReglagesRequete::requete(R::AfficherPages, 0).value(KLArbre::kNewValue), QVariant(false));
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
