/*
 * Lays out a tree that grows both ways from one root by running each step for the ascendancy, then
 * for the descendancy, over the same boxes. The base class step follows the two halves.
 */
#include "Arbres/Arbre/KLArbreMixte.h"

#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"

KLResult<bool> KLArbreMixte::loadCasesIndividus()
{
    KLArbreIndisLoader *loader = indisLoader();
    if (!loader)
        return false;
    // The ascendancy first, its links made from the theme, then the
    // descendancy; a load that fails or is cancelled stops there.
    const KLResult<bool> ascendance = loader->loadCasesIndividusAscendance();
    if (!ascendance || !ascendance.value())
        return ascendance;
    if (builder())
        builder()->creationCasesTraitsAscendance(true);
    return loader->loadCasesIndividusDescendance();
}

void KLArbreMixte::construireArbre()
{
    if (builder()) {
        builder()->construireArbreAscendance();
        builder()->construireArbreDescendance();
    }
    KLArbre::construireArbre();
    // Comes last because centring measures the boxes where the layout has put them.
    centrerArbre();
}

void KLArbreMixte::construireArbreApresChangement(const QVariantList &changes)
{
    const QList<KLArbreCaseIndividuView *> cases = KLArbreBuilder::casesFromChangements(changes);
    if (builder()) {
        builder()->construireArbreAscendanceApresChangement(&cases);
        builder()->construireArbreDescendanceApresChangement(&cases);
    }
    // Both halves have already received the changed boxes, so the base gets an empty list.
    KLArbre::construireArbreApresChangement({});
    if (centrageZoom())
        centrageZoom()->scaleReload();
}
