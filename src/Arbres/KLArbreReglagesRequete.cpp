#include "Arbres/KLArbreReglagesRequete.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"

namespace
{

QVariantMap avecValeur(int code, const QVariant &valeur)
{
    return { { KLArbre::kTypeParam, code }, { KLArbre::kNewValue, valeur } };
}

} // namespace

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
    }
    return {};
}

QVariantMap KLArbreReglagesRequete::requete(Reglage reglage, double valeur)
{
    const Description d = description(reglage);
    if (d.valeur == Valeur::Booleen)
        return avecValeur(d.code, valeur != 0);
    return avecValeur(d.code, static_cast<float>(valeur));
}

QVariantMap KLArbreReglagesRequete::requete(Reglage reglage, bool valeur)
{
    const Description d = description(reglage);
    if (d.valeur == Valeur::Nombre)
        return avecValeur(d.code, static_cast<float>(valeur ? 1 : 0));
    return avecValeur(d.code, valeur);
}
