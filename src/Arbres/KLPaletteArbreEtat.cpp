/*
 * Derives the whole state of the tree settings palette from a KLArbreInfo. etat() passes each
 * slider through curseur(), which works out the step buttons from value, bounds and enabling; the
 * check boxes that govern a slider are therefore read before it. pas() and opaciteSaisie() work
 * the other way, turning a button press or typed text into a new value.
 */
#include "Arbres/KLPaletteArbreEtat.h"

#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>
#include <cmath>

namespace KLPaletteArbreEtat
{

namespace
{

bool inferieur(double a, double b)
{
    // A 340.2 kept in a float no longer equals the double constant; cutting both sides makes them
    // equal again, so the plus button goes off at the maximum.
    return static_cast<float>(a) < static_cast<float>(b);
}

} // namespace

Curseur curseur(double valeur, double minimum, double maximum, bool enabled)
{
    Curseur c;
    c.valeur = valeur;
    c.minimum = minimum;
    c.maximum = maximum;
    c.enabled = enabled;
    c.moinsEnabled = enabled && inferieur(minimum, valeur);
    c.plusEnabled = enabled && inferieur(valeur, maximum);
    return c;
}

double pas(double valeur, double pas, double minimum, double maximum)
{
    const double suivante = valeur + pas;
    // Only the bound ahead is tested. With a maximum of 130, a value of 150 moved by -1 gives 149
    // and is not pulled back to 130.
    if (pas >= 0)
        return std::min(suivante, maximum);
    return std::max(suivante, minimum);
}

// A float 0.29 times 100 is about 28.9999992, which would be cut to 28; with 0.0001 added it gives
// 29. The sign of the addition follows the fraction.
int pourcentOpacite(double fraction)
{
    // A tenth of a thousandth takes up what single precision loses.
    return static_cast<int>(std::trunc(fraction * 100 + (fraction >= 0 ? 1e-4 : -1e-4)));
}

std::optional<double> opaciteSaisie(const QString &texte)
{
    QString nombre = texte.trimmed();
    nombre.replace(QLatin1Char(','), QLatin1Char('.'));
    if (nombre.endsWith(QLatin1Char('%')))
        nombre = nombre.chopped(1).trimmed();
    bool ok = false;
    const double valeur = nombre.toDouble(&ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return std::clamp(valeur, double(kMinOpacite), double(kMaxOpacite));
}

QString nomTheme(const KLArbreInfo &infos)
{
    const std::shared_ptr<KLArbreTheme> &theme = infos.defaultTheme();
    if (!theme)
        return {};
    const QString nom
        = infos.isArbreEventail() || infos.isArbreGraphique() ? theme->nomArbreGraphique() : theme->nom();
    if (nom.isEmpty())
        return {};
    const QString texte = KLStringCat::localizedStringForKey(nom);
    // A lookup that answers with "xxx" before the name counts as finding no text, and the name
    // itself is shown.
    return texte == QStringLiteral("xxx") + nom ? nom : texte;
}

Etat etat(const KLArbreInfo &infos)
{
    Etat e;
    e.espaceCases = curseur(infos.espaceEntreCases(), kMinEspaceCases, kMaxEspaceCases);
    e.espaceGenerations
        = curseur(infos.espaceEntreGenerations(), kMinEspaceGenerations, kMaxEspaceGenerations);
    e.imprimerLignesVides = infos.imprimerLignesVides();
    e.casesLargeurFixe = infos.hasLargeurCasesFixe();
    // The bounds come from the tree here, not from constants, and the slider is enabled only for
    // fixed-width boxes.
    e.largeurTailleFixe = curseur(
        infos.largeurCaseFixe(), infos.minLargeurFixe(), infos.maxLargeurFixe(), e.casesLargeurFixe);
    e.theme = nomTheme(infos);
    e.afficherCadre = infos.arbreHasCadre();
    e.afficherFond = infos.arbreHasFond();
    e.cadreLargeur = curseur(infos.largeurCadre(), kMinLargeurCadre, kMaxLargeurCadre, e.afficherCadre);
    e.ombre = infos.hasShadow();
    e.ombreAngle = curseur(infos.shadowAngle(), kMinOmbreAngle, kMaxOmbreAngle, e.ombre);
    e.ombreLargeur = curseur(infos.shadowWidth(), kMinOmbreLargeur, kMaxOmbreLargeur, e.ombre);
    e.opacite = pourcentOpacite(infos.shadowOpacity());
    e.opaciteEnabled = e.ombre;
    e.silhouette = infos.showSilhouettePhoto();
    return e;
}

} // namespace KLPaletteArbreEtat
