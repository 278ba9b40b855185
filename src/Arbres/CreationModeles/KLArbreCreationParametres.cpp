/*
 * Carries a whole-tree setting between the designer's controls, the sample tree and the edited
 * theme. One code and value serve both record, which packs them for the tree, and
 * appliquerAuTheme, which stores them in the theme. themeDepuisOptions goes the other way round,
 * copying the same settings from the tree's options in one pass. The remaining functions convert
 * between stored numbers and what the controls show.
 */
#include "Arbres/CreationModeles/KLArbreCreationParametres.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <algorithm>
#include <cmath>

namespace KLArbreCreationParametres
{

QVariantMap record(int code, const QVariant &valeur)
{
    return { { KLArbre::kTypeParam, code }, { KLArbre::kNewValue, valeur } };
}

bool appliquerAuTheme(KLArbreTheme &theme, int code, const QVariant &valeur)
{
    // The code alone decides how the QVariant is converted, so the caller must pair each code with
    // a value of a fitting type. A setting added here also belongs in themeDepuisOptions, or an
    // undo would leave the theme with the undone value.
    switch (code) {
    case KLArbreInfo::kCodeImprimerLignesVides:
        theme.setImprimerLignesVides(valeur.toBool());
        return true;
    case KLArbreInfo::kCodeHasLargeurCasesFixe:
        theme.setHasLargeurCasesFixe(valeur.toBool());
        return true;
    case KLArbreInfo::kCodeLargeurCaseFixe:
        theme.setLargeurCaseFixe(valeur.toDouble());
        return true;
    case KLArbreInfo::kCodeModeleCadreArbre:
        theme.setModeleCadreArbre(valeur.toString());
        return true;
    case KLArbreInfo::kCodeArbreHasCadre:
        theme.setArbreHasCadre(valeur.toBool());
        return true;
    case KLArbreInfo::kCodeArbreHasFond:
        theme.setArbreHasFond(valeur.toBool());
        return true;
    case KLArbreInfo::kCodeHasShadow:
        theme.setHasShadow(valeur.toBool());
        return true;
    case KLArbreInfo::kCodeShadowAngle:
        theme.setShadowAngle(valeur.toDouble());
        return true;
    case KLArbreInfo::kCodeShadowWidth:
        theme.setShadowWidth(valeur.toDouble());
        return true;
    case KLArbreInfo::kCodeShadowOpacity:
        theme.setShadowOpacity(valeur.toDouble());
        return true;
    // An unknown code leaves the theme untouched, and false lets the caller tell this from a
    // stored value.
    default:
        return false;
    }
}

void themeDepuisOptions(KLArbreTheme &theme, const KLArbreInfo &options)
{
    theme.setImprimerLignesVides(options.imprimerLignesVides());
    theme.setHasLargeurCasesFixe(options.hasLargeurCasesFixe());
    theme.setLargeurCaseFixe(options.largeurCaseFixe());
    theme.setModeleCadreArbre(options.modeleCadreArbre());
    theme.setArbreHasCadre(options.arbreHasCadre());
    theme.setArbreHasFond(options.arbreHasFond());
    theme.setHasShadow(options.hasShadow());
    theme.setShadowAngle(options.shadowAngle());
    theme.setShadowWidth(options.shadowWidth());
    theme.setShadowOpacity(options.shadowOpacity());
}

double pourcentBorne(double pourcent)
{
    return std::clamp(pourcent, 0.0, 100.0);
}

double opacitePourPourcent(double pourcent)
{
    // Clamped before the division, so the opacity stays within 0 and 1: 250 gives 1.0 and -5 gives
    // 0.
    return pourcentBorne(pourcent) / 100.0;
}

int pourcentAffiche(double opacite)
{
    // A hair above the product, so that 0.29 shows 29 and not 28.
    return static_cast<int>(std::trunc(std::min(100.0, opacite * 100.0) + 1e-9));
}

double largeurFixeAvantBascule(double largeurActuelle)
{
    // Zero and negative widths both count as no width and give 150, while 80 stays 80.
    return largeurActuelle <= 0 ? kLargeurFixeParDefaut : largeurActuelle;
}

QString libelleLargeur(double largeur)
{
    // No decimals, rounded and not truncated: 149.6 reads "150".
    return QString::number(largeur, 'f', 0);
}

} // namespace KLArbreCreationParametres
