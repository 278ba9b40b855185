/*
 * Holds the witness rows, the selected index and the event they belong to, and drives a view and
 * an owner, either of which may be null. Adding and editing open a single witness window, which
 * gets this list to answer to; didChooseNewTemoin and didEditTemoin close it, update the rows and
 * then tell the owner. The owner may replace the rows through setArrTemoins during such a call, so
 * the selection is set again afterwards. Buttons follow the selection and the disclosure, and are
 * refreshed by enableControls.
 */
#include "Saisie/Temoins/KLTemoinsListe.h"

#include "Application/KLAppControllerServices.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Temoins/KLTemoinsListeView.h"
#include "Saisie/Temoins/KLTemoinsOwner.h"

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

const QString kDisclosureKey = QStringLiteral("KLTemoinsDisclosure");

} // namespace

// m_alive carries no data. The removal prompt holds it weakly, and finds it expired once the list
// is gone.
KLTemoinsListe::KLTemoinsListe(KLTemoinsOwner *owner, KLTemoinsListeView *view)
    : m_owner(owner)
    , m_view(view)
    , m_alive(std::make_shared<int>(0))
    , m_allowAdd(true)
    , m_disclosure(KLUserDefaults::standardUserDefaults().boolForKey(kDisclosureKey))
{
}

// The window was given a reference to this list, so it must not outlive it.
KLTemoinsListe::~KLTemoinsListe()
{
    closeTemoinWindow();
}

MyDocument *KLTemoinsListe::mainDocument() const
{
    return m_owner ? m_owner->mainDocument() : nullptr;
}

// Without an owner there is no document either, so no witness window can open after this. The rows
// themselves stay.
void KLTemoinsListe::invalidate()
{
    closeTemoinWindow();
    m_event.reset();
    m_eventOwner.reset();
    m_owner = nullptr;
}

// --- Rows and selection -------------------------------------------------------------

void KLTemoinsListe::setArrTemoins(const QList<KLLienIndividu> &rows)
{
    // The index is kept, not the person: with row 2 selected, three new rows keep 2 selected,
    // while two new rows leave none.
    m_rows = rows;
    // The table keeps its selected index while it still names a row.
    if (m_selectedRow >= m_rows.size())
        m_selectedRow = -1;
    // The view reloads first, because it can only select a row its table already has.
    if (m_view) {
        m_view->reloadRows();
        m_view->selectRow(m_selectedRow);
        m_view->setBandeau(bStrBandeau());
    }
    checkShowListe();
    enableControls();
}

bool KLTemoinsListe::isRow(int row) const
{
    return row >= 0 && row < m_rows.size();
}

std::optional<KLLienIndividu> KLTemoinsListe::currentTemoin() const
{
    if (!isRow(m_selectedRow))
        return std::nullopt;
    return m_rows.at(m_selectedRow);
}

// Comes from the table, so the index is not sent back to the view.
void KLTemoinsListe::tableViewSelectionDidChange(int row)
{
    m_selectedRow = isRow(row) ? row : -1;
    enableControls();
}

// Moves the table's selection as well, but leaves the buttons alone: callers follow it with
// enableControls.
void KLTemoinsListe::selectRow(int row)
{
    m_selectedRow = isRow(row) ? row : -1;
    if (m_view)
        m_view->selectRow(m_selectedRow);
}

// Selects the first row with this link identifier; without a match the selection stays as it was.
void KLTemoinsListe::temoinByID(qint64 codeID)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).codeID() == codeID) {
            selectRow(row);
            enableControls();
            return;
        }
    }
}

// --- What the list is about -----------------------------------------------------------

void KLTemoinsListe::setCurrentEvent(const KLEvenement *event)
{
    if (event)
        m_event = *event;
    else
        m_event.reset();
}

void KLTemoinsListe::setEventOwner(const KLIndividu *owner)
{
    if (owner)
        m_eventOwner = *owner;
    else
        m_eventOwner.reset();
}

void KLTemoinsListe::setAllowAddTemoin(bool allow)
{
    m_allowAdd = allow;
    enableControls();
}

// --- Title, disclosure and buttons ------------------------------------------------------

QString KLTemoinsListe::bStrBandeau() const
{
    return QStringLiteral("%1 (%2)").arg(loc("KLLOC_TITRE_SAISIE_TEMOIN")).arg(m_rows.size());
}

void KLTemoinsListe::expandCollapse(bool on)
{
    m_disclosure = on;
    // Visibility changes before the owner lays out its views, so that the height it asks for is
    // already the new one.
    checkShowListe();
    if (m_owner)
        m_owner->positionneVues();
    enableControls();
    KLUserDefaults::standardUserDefaults().setBool(on, kDisclosureKey);
}

void KLTemoinsListe::setTitleBandHidden(bool hidden)
{
    m_titleBandHidden = hidden;
    checkShowListe();
    enableControls();
}

void KLTemoinsListe::checkShowListe()
{
    if (m_view)
        m_view->showListe(showsListe());
}

bool KLTemoinsListe::canActOnSelection() const
{
    // A list whose band is hidden always shows its rows, whatever the
    // remembered disclosure says.
    return isRow(m_selectedRow) && showsListe();
}

void KLTemoinsListe::enableControls()
{
    if (m_view) {
        const bool onSelection = canActOnSelection();
        m_view->setButtonsEnabled(canAdd(), onSelection, onSelection, onSelection);
    }
}

// --- Commands -------------------------------------------------------------------------------

void KLTemoinsListe::addTemoin()
{
    if (m_owner)
        m_owner->willPerformActionOnTemoins();
    addTemoinAndSaveDatabase();
}

void KLTemoinsListe::addTemoinAndSaveDatabase()
{
    // No link to edit and no person chosen beforehand (0).
    openTemoinWindow(nullptr, false, 0);
}

bool KLTemoinsListe::hasTemoin(qint64 indiID) const
{
    for (const KLLienIndividu &row : m_rows) {
        // Compares the linked person, not the link's own identifier, so a row not yet saved counts
        // too.
        if (row.xrefDestination() == indiID)
            return true;
    }
    return false;
}

QString KLTemoinsListe::usedTemoinInfo(qint64 indiID) const
{
    const QString name = KLIndividu(indiID, mainDocument()).strNomPrenomsWithPrefsOrder(true);
    const QString event = m_event ? m_event->strType() : QString();
    return KLFamilyFileAlerts::withArguments(loc("KLLOC_USED_TEMOIN_INFO"), { name, event });
}

void KLTemoinsListe::addTemoinByCode(qint64 indiID)
{
    if (indiID < 1)
        return;
    if (hasTemoin(indiID)) {
        KLAlertService::open(
            KLAlertRequest::Style::Informational, loc("KLLOC_USED_TEMOIN_MESS"), usedTemoinInfo(indiID));
        return;
    }
    // The person is already known here, so the window is asked to hide its list of persons.
    openTemoinWindow(nullptr, true, indiID);
}

// clickedRow only rejects a double click outside the rows; the row edited is the selected one. The
// selection is tested after the owner's call, which may have changed the rows.
void KLTemoinsListe::editTemoin(bool fromTable, int clickedRow)
{
    if (fromTable && clickedRow < 0)
        return;
    if (m_owner)
        m_owner->willPerformActionOnTemoins();
    if (!isRow(m_selectedRow))
        return;
    // The window maker gets a pointer to this local copy, valid until this method returns.
    const KLLienIndividu editing = m_rows.at(m_selectedRow);
    openTemoinWindow(&editing, true, 0);
}

QString KLTemoinsListe::strInfosOwner() const
{
    if (m_eventOwner)
        return m_eventOwner->strNomPrenomsWithPrefsOrder(true);
    return m_owner ? m_owner->strInfosOwner() : QString();
}

QString KLTemoinsListe::removeTemoinInfo() const
{
    const QString event = m_event ? m_event->strType() : QString();
    return KLFamilyFileAlerts::withArguments(loc("KLLOC_REMOVE_LIENTEMOIN_INFO"), { event, strInfosOwner() });
}

void KLTemoinsListe::removeTemoin()
{
    if (m_owner)
        m_owner->willPerformActionOnTemoins();
    if (!isRow(m_selectedRow))
        return;
    // The prompt may be answered after the list is destroyed. The weak pointer is tested before
    // this is used.
    const std::weak_ptr<int> alive = m_alive;
    KLAlertService::confirm(KLAlertRequest::Style::Informational, loc("KLLOC_REMOVE_LIENTEMOIN_MESS"),
        removeTemoinInfo(), QString(), loc("KLLOC_ANNULER"), [this, alive](bool confirmed) {
            if (confirmed && !alive.expired())
                removeSelectedTemoin();
        });
}

// Takes the selected row out, tells the owner and selects a neighbour. From A, B, C with B (1)
// selected, A and C remain and row 0, A, is selected. Removing A selects row 0 again, now B.
void KLTemoinsListe::removeSelectedTemoin()
{
    if (!isRow(m_selectedRow))
        return;
    const int removed = m_selectedRow;
    QList<KLLienIndividu> rows = m_rows;
    const KLLienIndividu lien = rows.takeAt(removed);
    // Cleared first, because setArrTemoins would otherwise keep the index, which now names the
    // following row.
    m_selectedRow = -1;
    setArrTemoins(rows);
    if (m_owner)
        m_owner->removeTemoin(lien);
    // Tested on m_rows and not on the local copy, since the owner may have loaded other rows in
    // the meantime.
    if (!m_rows.isEmpty()) {
        selectRow(removed > 0 ? removed - 1 : 0);
        if (m_view)
            m_view->focusTable();
    } else {
        selectRow(-1);
    }
    enableControls();
}

void KLTemoinsListe::navigate()
{
    if (!isRow(m_selectedRow) || !m_owner)
        return;
    m_owner->navigateToTemoin(
        KLNavigationItem(m_rows.at(m_selectedRow).xrefDestination(), KLNavigationItem::kTypeIndividu));
}

void KLTemoinsListe::didClickInRow(int row)
{
    if (isRow(row) && m_owner)
        m_owner->didClickInListeTemoins(*this, m_rows.at(row).xrefDestination());
}

qint64 KLTemoinsListe::menuPersonForRow(int row) const
{
    // Only the event panel's owner gets a row menu; 0 means none.
    if (!m_owner || !m_owner->isSaisieEventOwner() || !isRow(row))
        return 0;
    return m_rows.at(row).xrefDestination();
}

// --- The witness window -------------------------------------------------------------------

void KLTemoinsListe::openTemoinWindow(const KLLienIndividu *editing, bool hidesListeIndis, qint64 indiID)
{
    MyDocument *document = mainDocument();
    // One window at a time, and only for a known event of an open document.
    if (m_temoinWindow || !document || !m_event)
        return;
    KLNewTemoinWindowMaker *maker = KLNewTemoinWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    const KLIndividu *owner = m_eventOwner ? &*m_eventOwner : nullptr;
    std::unique_ptr<KLNewTemoinWindow> window
        = maker->make(*document, &*m_event, owner, *this, m_saveDatabase, editing, hidesListeIndis, indiID);
    if (!window)
        return;
    m_temoinWindow = std::move(window);
    // The level is remembered because closeTemoinWindow has to close the window at the level it
    // was opened on.
    m_temoinWindowSecondLevel = m_view && m_view->isInModalWindow();
    if (m_temoinWindowSecondLevel)
        m_temoinWindow->openModalSecondLevel();
    else
        m_temoinWindow->openModalFirstLevel();
    m_temoinWindow->centre();
}

void KLTemoinsListe::closeTemoinWindow()
{
    // Taken out first: closing may answer the list again.
    std::unique_ptr<KLNewTemoinWindow> window = std::move(m_temoinWindow);
    // An answer that comes while the window is closing ends here, as m_temoinWindow is already
    // empty.
    if (!window)
        return;
    if (m_temoinWindowSecondLevel)
        window->closeModalSecondLevel();
    else
        window->closeModalFirstLevel();
    window->close();
}

// Adds the window's link as the last row; none means it was cancelled. The link is taken by value,
// so it does not depend on the window destroyed by the first call.
void KLTemoinsListe::didChooseNewTemoin(std::optional<KLLienIndividu> lien)
{
    closeTemoinWindow();
    if (!lien) {
        if (m_owner)
            m_owner->enableControls();
        return;
    }
    QList<KLLienIndividu> rows = m_rows;
    rows.append(*lien);
    setArrTemoins(rows);
    selectRow(int(m_rows.size()) - 1);
    // Opens the list so that the new row shows. Unlike expandCollapse, this leaves the stored user
    // default as it is.
    m_disclosure = true;
    if (m_view)
        m_view->setDisclosure(true);
    checkShowListe();
    if (m_owner)
        m_owner->didChooseNewTemoin(*lien);
    // The owner may have put the stored rows in place of the list's.
    selectRow(int(m_rows.size()) - 1);
    if (m_view)
        m_view->focusTable();
    enableControls();
}

void KLTemoinsListe::didEditTemoin(std::optional<KLLienIndividu> lien)
{
    closeTemoinWindow();
    // A selection lost while the window was open is treated as a cancel, as there is no row left
    // to put the link in.
    if (!lien || !isRow(m_selectedRow)) {
        if (m_owner)
            m_owner->enableControls();
        return;
    }
    // Remembered here because the owner's call below may replace the rows and change
    // m_selectedRow. The later selectRow also restores the table's selection, which reloadRows
    // empties, and falls back to none if the row is gone.
    const int row = m_selectedRow;
    m_rows[row] = *lien;
    if (m_view)
        m_view->reloadRows();
    if (m_owner)
        m_owner->didEditTemoin(m_rows.at(row));
    selectRow(row);
    if (m_view)
        m_view->focusTable();
    enableControls();
}
