/*
 * Gathers the document's current state into a plain snapshot and hands it to rule functions that
 * decide which commands and pop-up items are enabled. The snapshot is rebuilt at each call, so a
 * changed selection or centre person counts at the next validation. The undo label is found from
 * the quick entry's role instead.
 */
#include "Application/KLFauxModal.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentPopUpRules.h"
#include "MainDocument/MyDocumentValidationRules.h"
#include "Outils/Categories/KLStringCat.h"

MyDocumentValidationState MyDocument::validationState(bool fromMenuItem, int tag)
{
    MyDocumentValidationState state;
    state.fauxModal = KLFauxModal::fauxModalEnCours();
    state.documentEdited = isDocumentEdited();
    state.fromMenuItem = fromMenuItem;
    state.tag = tag;
    state.rootID = connection() ? deCujusID() : 0;
    const KLIndiNavigation *nav = navigation();
    // Without a centre person the defaults stay: 0 for the identifiers and -1 for the selections,
    // which the rules read as none.
    if (const std::optional<KLIndividu> &centre = nav->indiCentral()) {
        state.centreID = centre->codeID();
        state.codePere = centre->codePere();
        state.codeMere = centre->codeMere();
        state.centreIsRootPerson = nav->bindDeCujusIsPC();
        state.selectedUnion = nav->indexOfSelectedUnion();
        state.selectedChild = nav->indexOfSelectedChild();
    }
    state.hasPreviousInHistory = nav->IsPreviousIndiHistorique();
    state.hasNextInHistory = nav->IsNextIndiHistorique();
    state.selectedTab = nav->selectedMainTab();
    return state;
}

bool MyDocument::validateUserInterfaceItem(const QString &action, bool fromMenuItem, int tag)
{
    return MyDocumentValidationRules::isEnabled(action, validationState(fromMenuItem, tag));
}

QString MyDocument::strLabelMenuUndo() const
{
    // A role without a key gives an empty label, not a lookup of an empty key.
    const QString key = MyDocumentValidationRules::undoKeyForRole(newIndiType());
    return key.isEmpty() ? QString() : KLStringCat::localizedStringForKey(key);
}

QList<bool> MyDocument::popUpNotification(const QString &buttonName)
{
    return MyDocumentPopUpRules::itemStates(buttonName, validationState(true));
}
