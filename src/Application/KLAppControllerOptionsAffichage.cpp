// The opening of the display-options sheets of the entry owners.
#include "Application/KLAppController.h"

#include "Application/KLAppControllerServices.h"

void KLAppController::customiseOptionsAffichageForOwner(int owner, QObject *ownerWindow)
{
    if (preferencesFieldNameForOwner(owner).isNull())
        return;
    saveOptionsModeForOwner(owner, modePersonnel);
    m_services.showOptionsAffichage(*this, owner, ownerWindow);
}
