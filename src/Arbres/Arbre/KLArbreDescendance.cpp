/*
 * Passes loading to the loader and layout to the builder, each skipped when absent, then lets the
 * base class finish.
 */
#include "Arbres/Arbre/KLArbreDescendance.h"

#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"

KLResult<bool> KLArbreDescendance::loadCasesIndividus()
{
    if (!indisLoader())
        return false;
    return indisLoader()->loadCasesIndividusDescendance();
}

void KLArbreDescendanceGroupe::construireArbre()
{
    if (builder())
        builder()->construireArbreDescendance();
    KLArbre::construireArbre();
}

void KLArbreDescendanceGroupe::construireArbreApresChangement(const QVariantList &changes)
{
    const QList<KLArbreCaseIndividuView *> cases = KLArbreBuilder::casesFromChangements(changes);
    if (builder())
        builder()->construireArbreDescendanceApresChangement(&cases);
    // The builder has already taken the changed boxes, so the base class gets an empty list.
    KLArbre::construireArbreApresChangement({});
    // Last, so that the working area follows the new layout.
    if (centrageZoom())
        centrageZoom()->scaleReload();
}
