/*
 * Builds the small map that carries one setting change: a parameter code and a new value. A single
 * table, description(), ties each setting to its code, its kind of value and its preview flag, and
 * the three requete() overloads look the kind up there before converting what they were given. The
 * type stored in the map thus follows the setting and not the caller's argument: a count given as
 * a double still leaves as an int. Nothing is kept between calls.
 */
#include "Arbres/KLArbreReglagesRequete.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// The variant keeps the exact type it was built from, so the casts made in the requete() overloads
// decide whether the receiver finds a float, an int or a bool.
QVariantMap avecValeur(int code, const QVariant &valeur)
{
    return { { KLArbre::kTypeParam, code }, { KLArbre::kNewValue, valeur } };
}

} // namespace

// Each entry follows the member order of Description: code, kind of value, preview flag. A new
// setting needs its own case here, since the overloads below take both code and kind from this
// table.
KLArbreReglagesRequete::Description KLArbreReglagesRequete::description(Reglage reglage)
{
    using V = Valeur;
    switch (reglage) {
    case Reglage::EspaceCases:
        return { KLArbreInfo::kCodeEspaceEntreCases, V::Nombre, false };
    case Reglage::EspaceGenerations:
        return { KLArbreInfo::kCodeEspaceEntreGenerations, V::Nombre, false };
    case Reglage::ImprimerLignesVides:
        return { KLArbreInfo::kCodeImprimerLignesVides, V::Booleen, true };
    case Reglage::HasCasesLargeurFixe:
        return { KLArbreInfo::kCodeHasLargeurCasesFixe, V::Booleen, true };
    case Reglage::LargeurFixe:
        return { KLArbreInfo::kCodeLargeurCaseFixe, V::Nombre, true };
    case Reglage::ArbreHasCadre:
        return { KLArbreInfo::kCodeArbreHasCadre, V::Booleen, false };
    case Reglage::ArbreHasFond:
        return { KLArbreInfo::kCodeArbreHasFond, V::Booleen, false };
    case Reglage::LargeurCadreArbre:
        return { KLArbreInfo::kCodeLargeurCadre, V::Nombre, false };
    case Reglage::HasShadow:
        return { KLArbreInfo::kCodeHasShadow, V::Booleen, true };
    case Reglage::ShadowAngle:
        return { KLArbreInfo::kCodeShadowAngle, V::Nombre, true };
    case Reglage::ShadowAspect:
        return { KLArbreInfo::kCodeShadowWidth, V::Nombre, true };
    case Reglage::ShadowOpacity:
        return { KLArbreInfo::kCodeShadowOpacity, V::Nombre, true };
    case Reglage::HasSilhouette:
        return { KLArbreInfo::kCodeShowSilhouettePhoto, V::Booleen, true };
    case Reglage::CentrerArbre:
        return { KLArbreInfo::kCodeCentrer, V::Booleen, false };
    case Reglage::AfficherPages:
        return { KLArbreInfo::kCodeAfficherPages, V::Booleen, false };
    case Reglage::ImpressionAvecRecouvrement:
        return { KLArbreInfo::kCodeImpressionAvecRecouvrement, V::Booleen, false };
    case Reglage::NombrePagesLargeur:
        return { KLArbreInfo::kCodeNombrePagesLargeur, V::Entier, false };
    case Reglage::NombrePagesHauteur:
        return { KLArbreInfo::kCodeNombrePagesHauteur, V::Entier, false };
    case Reglage::FacteurImpression:
        return { KLArbreInfo::kCodeFacteurImpression, V::Nombre, false };
    }
    // Reached just for a value outside the enumerators; it gives code 0 and the number kind.
    return {};
}

QVariantMap KLArbreReglagesRequete::requete(Reglage reglage, double valeur)
{
    const Description d = description(reglage);
    switch (d.valeur) {
    case Valeur::Booleen:
        // Anything but zero switches on, so 0.2 is true and is not cut to 0 first.
        return avecValeur(d.code, valeur != 0);
    case Valeur::Entier:
        // Cut toward zero, and held to what a whole number can carry.
        if (!std::isfinite(valeur))
            return avecValeur(d.code, 0);
        // The value is clamped before the cast because converting a double beyond the int range is
        // undefined. 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647. NaN has to be caught
        // above, as clamping would let it through.
        return avecValeur(d.code,
            static_cast<int>(std::clamp(std::trunc(valeur), double(std::numeric_limits<int>::min()),
                double(std::numeric_limits<int>::max()))));
    case Valeur::Nombre:
        break;
    }
    return avecValeur(d.code, static_cast<float>(valeur));
}

QVariantMap KLArbreReglagesRequete::requete(Reglage reglage, int valeur)
{
    const Description d = description(reglage);
    switch (d.valeur) {
    case Valeur::Booleen:
        return avecValeur(d.code, valeur != 0);
    case Valeur::Nombre:
        // Whole numbers above 16777216 may be rounded here: 16777217 becomes 16777216 in single
        // precision.
        return avecValeur(d.code, static_cast<float>(valeur));
    case Valeur::Entier:
        break;
    }
    return avecValeur(d.code, valeur);
}

QVariantMap KLArbreReglagesRequete::requete(Reglage reglage, bool valeur)
{
    const Description d = description(reglage);
    switch (d.valeur) {
    case Valeur::Nombre:
        return avecValeur(d.code, static_cast<float>(valeur ? 1 : 0));
    case Valeur::Entier:
        // A count keeps its int type even when it comes from a switch, so the map holds 1 or 0 and
        // not true or false.
        return avecValeur(d.code, valeur ? 1 : 0);
    case Valeur::Booleen:
        break;
    }
    return avecValeur(d.code, valeur);
}
