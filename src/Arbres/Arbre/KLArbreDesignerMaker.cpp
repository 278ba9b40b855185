/*
 * Opens a designer through the installed maker, provided the application controller authorizes
 * debug operations.
 */
#include "Arbres/Arbre/KLArbreDesignerMaker.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"

bool KLArbreDesignerMaker::ouvrirDesigner(Designer designer)
{
    const KLAppController *controller = KLAppController::shared();
    if (!controller || !controller->authorizedForDebugOperationsInRelease())
        return false;
    if (KLArbreDesignerMaker *maker = current())
        maker->openDesigner(designer);
    else
        KLAppControllerServices::showUnderDevelopment();
    // Means that access was granted, even if only the alert was shown.
    return true;
}
