/*
 * Turns a menu button's name and the current selection into item states; without a centre person,
 * each item of both menus is off.
 */
#include "MainDocument/MyDocumentPopUpRules.h"

namespace MyDocumentPopUpRules
{

QList<bool> itemStates(const QString &buttonName, const MyDocumentValidationState &state)
{
    const bool centre = state.centreID > 0;
    if (buttonName == QLatin1String("popAjouterIndi"))
        return { centre && state.codePere == 0, centre && state.codeMere == 0, centre, centre };
    // Selections count from 0, so a negative one means none.
    if (buttonName == QLatin1String("popSuprimerIndi"))
        return { centre, centre && state.codePere > 0, centre && state.codeMere > 0,
            centre && state.selectedUnion >= 0, centre && state.selectedChild >= 0 };
    return {};
}

} // namespace MyDocumentPopUpRules
