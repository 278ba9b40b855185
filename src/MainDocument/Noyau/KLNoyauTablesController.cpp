/*
 * Turns clicks, selection changes, menus and drops on the unions and links tables into calls on
 * the document or its navigation. It keeps no selection of its own: each call fetches the
 * navigation again and does nothing, or returns an empty result, when there is none. For links,
 * the person is found through the navigation's selected link and not through a row, so
 * liensSelectionDidChange() has to pass on the row before the other calls can act on that link.
 * Drops go through validateExternalDrop() both while dragging and when they land.
 */
#include "MainDocument/Noyau/KLNoyauTablesController.h"

#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauTablesRules.h"
#include "Outils/Controls/KLIndividuDrag.h"

// The default query is a function called at each check, so the answer is the state at that moment
// and not the one at construction.
KLNoyauTablesController::KLNoyauTablesController(MyDocument &document, QObject *parent)
    : QObject(parent)
    , m_document(&document)
    , m_fauxModal([] { return KLFauxModal::fauxModalEnCours(); })
{
}

KLIndiNavigation *KLNoyauTablesController::navigation() const
{
    // The QPointer becomes null when the document is destroyed, so callers test the result each
    // time.
    return m_document ? m_document->navigation() : nullptr;
}

qint64 KLNoyauTablesController::autreIndividuOfSelectedLien() const
{
    const KLIndiNavigation *nav = navigation();
    if (!nav)
        return 0;
    const std::optional<KLLienIndividu> lien = nav->selectedLienIndi();
    // For a link from person 5 to person 9, a centre of 5 gives 9 and a centre of 9 gives 5.
    return lien ? KLNoyauTablesRules::autreIndividuID(*lien, nav->indiCentralID()) : 0;
}

void KLNoyauTablesController::didClickInTable(Table table, int row, int selectedRow)
{
    KLIndiNavigation *nav = navigation();
    // The test for a negative row is needed as well: with nothing selected, -1 would equal -1 and
    // pass as a click on the selected row.
    if (!nav || row < 0 || row != selectedRow)
        return;
    if (table == Table::Unions) {
        const std::optional<KLIndividu> &conjoint = nav->selectedConjoint();
        if (conjoint && conjoint->codeID() > 0)
            nav->showResumeForIndiId(conjoint->codeID());
        return;
    }
    if (const qint64 autre = autreIndividuOfSelectedLien(); autre > 0)
        nav->showResumeForIndiId(autre);
}

qint64 KLNoyauTablesController::menuIndividuForRow(Table table, int row) const
{
    const KLIndiNavigation *nav = navigation();
    if (!nav || nav->indiCentralID() < 1)
        return 0;
    qint64 codeID = 0;
    if (table == Table::Unions) {
        if (row >= 0 && row < nav->unions().size())
            codeID = nav->unions().at(row).conjoint().codeID();
    } else {
        // The row plays no part for links, so the menu is about the selected link even if another
        // row is given.
        codeID = autreIndividuOfSelectedLien();
    }
    return codeID >= 1 ? codeID : 0;
}

KLAttributedString KLNoyauTablesController::noteForUnionRow(int row) const
{
    const KLIndiNavigation *nav = navigation();
    if (!nav || row < 0 || row >= nav->unions().size())
        return {};
    KLUnion couple(nav->unions().at(row).couple().codeID(), m_document.data());
    if (couple.codeID() < 1)
        return {};
    return couple.note().bindAtStrNoteSave();
}

KLAttributedString KLNoyauTablesController::unionsSelectionDidChange(int row)
{
    KLIndiNavigation *nav = navigation();
    if (!nav)
        return {};
    if (row < 0 || row >= nav->unions().size()) {
        nav->selectUnionByIndex(-1);
        return {};
    }
    // A union already selected is not selected again, but its note is still returned.
    if (nav->indexOfSelectedUnion() != row)
        nav->selectUnionByIndex(row);
    return noteForUnionRow(row);
}

void KLNoyauTablesController::liensSelectionDidChange(int row)
{
    KLIndiNavigation *nav = navigation();
    if (!nav)
        return;
    // The navigation has to take the row first, since the next line reads the selected link back
    // from it; in the other order the previous link's person would be shown.
    nav->setSelectedLienIndiRow(row);
    if (const qint64 autre = autreIndividuOfSelectedLien(); autre > 0)
        nav->showResumeForIndiId(autre);
}

qint64 KLNoyauTablesController::draggedIndividuID(const QMimeData *data) const
{
    if (!m_document || !data)
        return 0;
    const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::read(data);
    // An identifier has meaning only within its own file, so a person dragged from another file
    // counts as none.
    if (!payload || !KLNoyauTablesRules::memeFichier(payload->path, m_document->packagePath()))
        return 0;
    // Only a person stored in this file: a forged identifier names nobody.
    const qint64 codeID = payload->codeID();
    return codeID >= 1 && KLIndividu(codeID, m_document.data()).isStored() ? codeID : 0;
}

Qt::DropAction KLNoyauTablesController::validateExternalDrop(Table table, const QMimeData *data) const
{
    // The query can be replaced by an empty function, and calling one would throw, hence the first
    // half of the test.
    if (m_fauxModal && m_fauxModal())
        return Qt::IgnoreAction;
    const KLIndiNavigation *nav = navigation();
    const qint64 codeID = draggedIndividuID(data);
    // The centre person is dereferenced below for the unions, so it must be loaded.
    if (!nav || codeID < 1 || !nav->indiCentral())
        return Qt::IgnoreAction;
    if (table == Table::Unions) {
        const KLIndividu individu(codeID, m_document.data());
        return KLNoyauTablesRules::peutEtreConjoint(*nav->indiCentral(), individu) ? Qt::CopyAction
                                                                                   : Qt::IgnoreAction;
    }
    // A link may go to anyone but the centre person; sex matters only for unions.
    return codeID != nav->indiCentralID() ? Qt::CopyAction : Qt::IgnoreAction;
}

bool KLNoyauTablesController::externalDrop(Table table, const QMimeData *data)
{
    // The same questions as while dragging: the drop may come without them.
    if (validateExternalDrop(table, data) != Qt::CopyAction)
        return false;
    // The document exists here: without it draggedIndividuID() gives 0 and the drop has already
    // been refused.
    const qint64 codeID = draggedIndividuID(data);
    if (table == Table::Unions)
        m_document->addUnionDragAndDrop(codeID);
    else
        m_document->creerLienIndiWithIndiLienId(codeID);
    return true;
}

bool KLNoyauTablesController::liensButtonsEnabled() const
{
    const KLIndiNavigation *nav = navigation();
    // The test is on the list of links and not on the selection; with links but none selected,
    // removing and editing do nothing.
    return nav && nav->indiCentralID() > 0 && !nav->liensIndi().isEmpty();
}

void KLNoyauTablesController::addLienIndi()
{
    if (m_document)
        m_document->creerLienIndi();
}

void KLNoyauTablesController::removeSelectedLienIndi()
{
    // The action runs only when navigation() has returned something, which requires the document,
    // so it needs no test inside.
    withSelectedLien([this](const KLLienIndividu &lien) { m_document->removeLienIndi(lien); });
}

void KLNoyauTablesController::editSelectedLienIndi()
{
    withSelectedLien([this](const KLLienIndividu &lien) { m_document->editLienIndi(lien); });
}

void KLNoyauTablesController::withSelectedLien(const std::function<void(const KLLienIndividu &)> &action)
{
    const KLIndiNavigation *nav = navigation();
    if (!nav)
        return;
    // The link is held in a local object while the action runs, so it does not depend on the
    // navigation keeping its selection meanwhile.
    if (const std::optional<KLLienIndividu> lien = nav->selectedLienIndi())
        action(*lien);
}

void KLNoyauTablesController::navigateToSelectedLienIndi()
{
    if (KLIndiNavigation *nav = navigation())
        nav->navigateToSelectedLienIndi();
}
