/*
 * Turns mouse-downs, pop-up choices and buttons into calls on the host, the navigation and the
 * database. The host ends edits, the navigation supplies the centre person and loads another one,
 * and a failed save is reported to the user here. popUpWillOpen has to run before changeTypeEvent,
 * which compares the chosen item with the one remembered at opening. navigateToPC looks at m_etat
 * only after the edit has ended, because finishing a row can supply the person to go to.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteCommandes.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEcriture.h"

using Table = KLSaisieParenteTable;

namespace
{

// Reports a failure to the user and passes the outcome on, so a caller can chain saves and stop at
// the first one that fails.
bool shown(const KLResult<void> &result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
    return result.ok();
}

} // namespace

KLSaisieParenteCommandes::KLSaisieParenteCommandes(
    MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteCommandesHost &host)
    : m_document(document)
    , m_etat(etat)
    , m_host(host)
{
}

void KLSaisieParenteCommandes::selectPC()
{
    if (KLIndiNavigation *nav = m_document.navigation())
        nav->showResumeForPC();
}

void KLSaisieParenteCommandes::mouseDownInMediaViewer()
{
    m_host.endEditingAndFocus();
}

void KLSaisieParenteCommandes::didMouseDownInView(Vue vue)
{
    switch (vue) {
    case Vue::identite:
        m_host.endEditingAndFocus();
        selectPC();
        break;
    case Vue::parente:
        (void)m_host.endEditionAndCreationIfNeeded();
        break;
    case Vue::autre:
        break;
    }
}

void KLSaisieParenteCommandes::changeControl()
{
    selectPC();
}

void KLSaisieParenteCommandes::popUpWillOpen(int selectedIndex)
{
    // Kept before the edit ends, so that changeTypeEvent can tell a new choice from the item
    // already selected.
    m_previousMenuSelectedItem = selectedIndex;
    (void)m_host.endEditionAndCreationIfNeeded();
}

void KLSaisieParenteCommandes::changeTypeEvent(bool deces, int selectedIndex)
{
    selectPC();
    if (selectedIndex == m_previousMenuSelectedItem)
        return; // the item that was already selected
    const KLIndiNavigation *nav = m_document.navigation();
    if (!nav || !nav->indiCentral() || nav->indiCentral()->codeID() < 1)
        return;
    KLIndividu person = *nav->indiCentral();
    // An index other than 1 counts as the first item, so -1 (no selection) gives the type of index
    // 0.
    const qint64 type = deces
        ? KLEvenement::typeEvenementMajeurDecesByMenuIndex(selectedIndex == 1 ? 1 : 0)
        : KLEvenement::typeEvenementMajeurNaissanceByMenuIndex(selectedIndex == 1 ? 1 : 0);
    std::optional<KLEvenement> main = deces ? person.mainEventDeces() : person.mainEventNaissance();
    // An event without a positive identifier is not stored yet: a new one is built, and it needs
    // its owner set before the save.
    const bool isNew = !main || main->codeID() <= 0;
    KLEvenement event = isNew ? KLEvenement(&m_document) : *main;
    if (isNew)
        event.setCodeProprietaire(person.codeID());
    event.setEventType(type);

    // The event and the person's link to it are one undo step.
    KLUndoManager *undo = m_document.undoManager();
    if (undo)
        undo->beginUndoGrouping();
    // The event is saved before the link, which needs the event's identifier. An existing event is
    // already the main one and is not linked again. After a failed save the link is skipped, but
    // the undo group is still closed below.
    bool saved = shown(event.saveEvenementWithUndo());
    if (saved && isNew)
        saved = shown(KLSaisieParenteEcriture::setMainEventAndSave(person, deces, event.codeID()));
    if (undo)
        undo->endUndoGrouping();
    if (saved)
        m_document.postDatabaseHasChanged(nullptr);
}

void KLSaisieParenteCommandes::editNote()
{
    m_host.endEditingAndFocus();
    m_host.focusWindow();
    m_document.afficheNotesAndSelectUnion(-1);
}

void KLSaisieParenteCommandes::navigateToPC(KLSaisieParenteTable section)
{
    KLIndiNavigation *nav = m_document.navigation();
    if (!nav)
        return;
    // The target is read before the edit ends: a row being typed has no
    // person yet, and its completion makes the one to use.
    qint64 target = 0;
    const int row = m_host.selectedRow(section);
    switch (section) {
    case Table::parents:
        if (row == 0 && nav->lePere())
            target = nav->lePere()->codeID();
        else if (row == 1 && nav->laMere())
            target = nav->laMere()->codeID();
        break;
    case Table::conjoints:
        // The row of a union being created lies past the end of unions(), so it leaves the target
        // at 0.
        if (row >= 0 && row < nav->unions().size())
            target = nav->unions().at(row).conjoint().codeID();
        break;
    case Table::enfants:
        if (row >= 0 && row < nav->enfants().size())
            target = nav->enfants().at(row).codeID();
        break;
    case Table::aucune:
        break;
    }
    if (!m_host.endEditionAndCreationIfNeeded())
        return;
    // Only a row that had no person falls back on the person just created: with a target of 12 and
    // a lastCreatedIndiID of 40, 12 is loaded; with a target of 0, 40 is.
    if (target <= 0 && m_etat.lastCreatedIndiID > 0)
        target = m_etat.lastCreatedIndiID;
    if (target > 0)
        nav->loadPCWithCodeID(target, false);
}
