#pragma once

#include <QVariant>
#include <QVariantMap>

// The change requests by which the tree window hands a tree-wide or page
// setting to its tree: one per setting, each with its tree parameter code
// and the kind of value it carries. Lengths, angles, fractions and the
// print factor travel as single-precision numbers, page counts as whole
// numbers, switches as Booleans; the values are passed on as they come
// (the palettes' controls bound them).
class KLArbreReglagesRequete
{
public:
    // The tree-wide settings the window sends.
    enum class Reglage {
        EspaceCases,
        EspaceGenerations,
        ImprimerLignesVides,
        HasCasesLargeurFixe,
        LargeurFixe,
        ArbreHasCadre,
        ArbreHasFond,
        LargeurCadreArbre,
        HasShadow,
        ShadowAngle,
        ShadowAspect,
        ShadowOpacity,
        HasSilhouette,
        CentrerArbre,
        // The page settings.
        AfficherPages,
        ImpressionAvecRecouvrement,
        NombrePagesLargeur,
        NombrePagesHauteur,
        FacteurImpression,
    };

    enum class Valeur { Nombre, Booleen, Entier };

    struct Description {
        // The tree parameter code.
        int code = 0;
        Valeur valeur = Valeur::Nombre;
        // The box preview draws again once the tree has the value.
        bool rafraichitVignette = false;
    };

    static Description description(Reglage reglage);

    // The request {"typeParam": code, "newValue": value}: a number setting
    // takes the value narrowed to single precision, a count the value cut to
    // a whole number, a switch the value read as a Boolean.
    static QVariantMap requete(Reglage reglage, double valeur);
    static QVariantMap requete(Reglage reglage, int valeur);
    static QVariantMap requete(Reglage reglage, bool valeur);
};
