/*
 * Turns the text of a fan designer field into a theme change. valeurLue picks the reading rule for
 * the geometry value, appliquer sends the resulting number to the matching theme setter, and suite
 * tells the caller what must follow. Nothing is kept between calls, so the caller passes the same
 * Geometrie to all three for one edit.
 */
#include "Arbres/CreationModeles/KLArbreCreationEventail.h"

#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationThemesRules.h"

#include <QRegularExpression>

namespace KLArbreCreationEventail
{

std::optional<int> typeArbrePourIndex(int index)
{
    // Checked before the rules are asked, so typeArbreEventail is called only with 0, 1 or 2.
    if (index < 0 || index > 2)
        return std::nullopt;
    return KLArbreCreationThemesRules::typeArbreEventail(index);
}

double valeurFlottante(const QString &texte)
{
    // Anchored at the start but not at the end, so what follows the number is ignored: "-3.5e1cm"
    // captures "-3.5e1" and gives -35. Only a point counts as the decimal mark, so "12,5" gives
    // 12. The capture may include leading blanks, hence the trimming.
    static const QRegularExpression nombre(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch trouve = nombre.match(texte);
    return trouve.hasMatch() ? trouve.captured(0).trimmed().toDouble() : 0;
}

double valeurLue(Geometrie geometrie, const QString &texte)
{
    switch (geometrie) {
    case Geometrie::Angle:
    case Geometrie::EspaceCases:
    case Geometrie::EspaceGenerations:
    case Geometrie::TaillePapier:
        return KLArbreCreationThemesRules::valeurEntiere(texte);
    case Geometrie::Marge:
    case Geometrie::DecalageBranche:
    case Geometrie::AjustementVertical:
        break;
    }
    return valeurFlottante(texte);
}

void appliquer(KLArbreTheme &theme, Geometrie geometrie, double valeur)
{
    switch (geometrie) {
    case Geometrie::Angle:
        theme.setAngleEventailAscendance(valeur);
        break;
    case Geometrie::EspaceCases:
        theme.setEspaceEntreCases(valeur);
        break;
    case Geometrie::EspaceGenerations:
        theme.setEspaceEntreGenerations(valeur);
        break;
    case Geometrie::TaillePapier:
        theme.setTaillePapierArbresGraphiques(static_cast<int>(valeur));
        break;
    case Geometrie::Marge:
        theme.setMargeFenetrePourcentage(valeur);
        break;
    case Geometrie::DecalageBranche:
        theme.setDecalageBranchePourcentage(valeur);
        break;
    case Geometrie::AjustementVertical:
        theme.setAjustementVertical(valeur);
        break;
    }
}

Suite suite(Geometrie geometrie)
{
    return geometrie == Geometrie::TaillePapier ? Suite::PapierPuisReconstruire : Suite::Reconstruire;
}

} // namespace KLArbreCreationEventail
