#include "Arbres/Arbre/KLArbreDescendance.h"

#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"

void KLArbreDescendance::loadCasesIndividus()
{
    if (indisLoader())
        indisLoader()->loadCasesIndividusDescendance();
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
    KLArbre::construireArbreApresChangement({});
    if (centrageZoom())
        centrageZoom()->scaleReload();
}
