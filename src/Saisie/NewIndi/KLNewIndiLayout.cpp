/*
 * Works out sizes, the default button and menu outcomes from the arguments alone; no state is
 * kept, so the order of calls does not matter.
 */
#include "Saisie/NewIndi/KLNewIndiLayout.h"

#include "Saisie/NewIndi/KLNewIndiModel.h"

#include <algorithm>

namespace KLNewIndiLayout
{

int initialHeight(int type)
{
    return KLNewIndiModel::isUnionZoneRole(type) ? 540 : 450;
}

int constrainSplitPosition(int proposed)
{
    return std::max(proposed, kMinDivider);
}

DefaultButton defaultButton(bool bottomExpanded, bool listHasFocus)
{
    if (bottomExpanded)
        return DefaultButton::OK;
    return listHasFocus ? DefaultButton::Choose : DefaultButton::Create;
}

MenuChoice choiceForMenuItem(bool separator, qint64 tag)
{
    // Tested before the tag, so a separator does nothing even with a negative tag.
    if (separator)
        return MenuChoice::Nothing;
    return tag < 0 ? MenuChoice::Customise : MenuChoice::Mode;
}

} // namespace KLNewIndiLayout
