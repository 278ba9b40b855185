/*
 * Follows the text edits of the identity fields and table cells: checks a value before its edit
 * may end, feeds the completion engine, and saves identity fields itself while cell values go to
 * KLSaisieParenteEcriture. For an identity field, the text noted when typing begins decides at the
 * end whether anything is saved. For a cell, each text change records table, row and column in the
 * shared state, and completionDidChangeField uses them to find where a chosen place belongs. The
 * state's idLieu carries that place to the writer and is -1 when none is chosen.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteEdition.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEcriture.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"
#include "Outils/Categories/KLStringCat.h"

#include <QtGlobal>

namespace Col = KLSaisieParenteColonnes;
namespace Champ = KLSaisieParenteChamps;

namespace
{

// Place texts of the cells: the town with its details, no heading.
constexpr int kFormatLieuCellule = 4;

// Callers stop on false without a message of their own, since the failure has been told here.
bool shown(const KLResult<void> &result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
    return result.ok();
}

// One undo group around the steps of one save, closed on every way out.
class UndoGroup
{
public:
    explicit UndoGroup(MyDocument &document)
        : m_undo(document.undoManager())
    {
        // Without an undo manager the class does nothing and the saves go on ungrouped.
        if (m_undo)
            m_undo->beginUndoGrouping();
    }
    // Closing in the destructor covers the early returns of the save methods, which would
    // otherwise leave the group open and draw later edits into the same undo step.
    ~UndoGroup()
    {
        if (m_undo)
            m_undo->endUndoGrouping();
    }
    // A copy would end the same group a second time.
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    // Belongs to the document; this class only borrows it.
    KLUndoManager *m_undo;
};

QString trimmed(const QString &text)
{
    return KLStringCat::stringByTrimmingWhiteSpace(text);
}

bool isLieuField(const QString &field)
{
    return field == Champ::naisLieu || field == Champ::decesLieu;
}

} // namespace

KLSaisieParenteEdition::KLSaisieParenteEdition(MyDocument &document, KLSaisieParenteEtat &etat,
    KLSaisieParenteEditionHost &host, KLSaisieParenteEcriture &ecriture)
    : m_document(document)
    , m_etat(etat)
    , m_host(host)
    , m_ecriture(ecriture)
    , m_alive(std::make_shared<bool>(true))
{
    // No place is chosen yet: a place cell left untouched must not write
    // "no place" over the place its event has.
    m_etat.idLieu = -1;
}

KLSaisieParenteEdition::~KLSaisieParenteEdition() = default;

// Fields not listed here, the two dates among them, give 0.
int KLSaisieParenteEdition::typeCompletionForField(const QString &field)
{
    if (field == Champ::prefixe)
        return 1;
    if (field == Champ::nom)
        return 2;
    if (field == Champ::suffixe)
        return 3;
    if (field == Champ::prenoms)
        return 4;
    if (field == Champ::surnom)
        return 5;
    if (field == Champ::profession)
        return 6;
    if (field == Champ::titre)
        return 7;
    if (isLieuField(field))
        return 10;
    return 0;
}

// --- Identity fields ------------------------------------------------------------------

void KLSaisieParenteEdition::didBecomeFirstResponder(const QString &field)
{
    (void)field;
    m_host.selectPC();
}

void KLSaisieParenteEdition::controlTextDidBeginEditing(const QString &field, const QString &textBefore)
{
    (void)field;
    // Kept until the edit ends, to be compared with the final text. The flag beside it is needed
    // because an empty text is a valid starting point.
    m_etat.strBeginEditing = textBefore;
    m_etat.hasStrBeginEditing = true;
}

void KLSaisieParenteEdition::controlTextDidChange(const QString &field)
{
    if (!m_host.hasCompletionEngine()) {
        qCritical("Problème de création de contrôleur de complétions");
        return;
    }
    if (isLieuField(field)) {
        // The completion gets the event the place is for: the stored main event with its present
        // place, or an unsaved one that just carries the kind shown in the pop-up.
        const KLEvenement event = fieldLieuEvent(field == Champ::decesLieu);
        m_host.setCompletionInitialLieuId(event.codeLieu());
        m_host.setCompletionLieuEvent(event);
    }
    m_host.loadCompletionsForField(field, typeCompletionForField(field));
}

bool KLSaisieParenteEdition::controlTextShouldEndEditing(const QString &field)
{
    // Dates are checked here without the completion engine; the whole text serves for the check,
    // the alert and the future-date test.
    if (field == Champ::naisDate || field == Champ::decesDate) {
        const QString text = m_host.textOfField(field);
        return dateFieldShouldEnd(text, text, text);
    }
    const bool accepted = m_host.completionShouldEndEditingField(field);
    // Set on both outcomes, so an accepted edit also clears the failure left by an earlier one.
    m_etat.endEditingFailed = !accepted;
    // Drops the chosen place, so that nothing is written from it after the refusal.
    if (!accepted && isLieuField(field))
        m_etat.idLieu = -1;
    return accepted;
}

void KLSaisieParenteEdition::controlTextDidEndEditing(const QString &field)
{
    // An end with no recorded beginning counts as unchanged, and so does a difference in outer
    // spaces only.
    const bool unchanged
        = !m_etat.hasStrBeginEditing || trimmed(m_etat.strBeginEditing) == trimmed(m_host.textOfField(field));
    // Reset before the saves, so that another end without new typing finds nothing to save.
    m_etat.strBeginEditing.clear();
    m_etat.hasStrBeginEditing = false;
    if (unchanged) {
        // An untouched profession gets its stored styled text back in place of what the editor
        // left.
        if (field == Champ::profession) {
            if (const std::optional<KLIndividu> &pc = m_document.navigation()->indiCentral())
                m_host.setAttributedTextOfField(field, pc->bAttProfessionSave());
        }
        return;
    }
    // Only first names and the two dates are saved from here; places are saved when the completion
    // reports its choice.
    if (field == Champ::prenoms)
        saveFieldPrenoms();
    else if (field == Champ::naisDate)
        saveFieldDate(false);
    else if (field == Champ::decesDate)
        saveFieldDate(true);
    m_host.completionFieldDidEndEditing();
}

void KLSaisieParenteEdition::controlDidNotEndEditing(const QString &field)
{
    // Noted in the shared state, so that whoever asked for the edit to end can tell that it failed
    // and in which field.
    m_etat.endEditingFailed = true;
    m_etat.currentEditedField = field;
}

void KLSaisieParenteEdition::saveFieldPrenoms()
{
    const std::optional<KLIndividu> &pc = m_document.navigation()->indiCentral();
    if (!pc || pc->codeID() < 1)
        return;
    // The work is done on a copy, so the navigation's central person is not altered by a save that
    // fails midway.
    KLIndividu person = *pc;
    {
        // Decoding the first names and saving the person become one undo step. The inner block
        // ends the group before the change is announced.
        UndoGroup group(m_document);
        person.setPrenoms(trimmed(m_host.textOfField(Champ::prenoms)));
        // Runs on the text just set and before the person is saved; if it fails, the person is not
        // saved.
        const KLResult<QList<KLPrenom>> decoded = person.decodePrenomsAndSave(true, true);
        if (!decoded) {
            KLFamilyFileAlerts::show(decoded.error());
            return;
        }
        if (!shown(person.saveIndividuWithUndo()))
            return;
    }
    m_ecriture.postDatabaseChanged();
}

void KLSaisieParenteEdition::saveFieldDate(bool deces)
{
    const std::optional<KLIndividu> &pc = m_document.navigation()->indiCentral();
    if (!pc || pc->codeID() < 1)
        return;
    KLIndividu person = *pc;
    const QString text = m_host.textOfField(deces ? Champ::decesDate : Champ::naisDate);
    std::optional<KLEvenement> main = deces ? person.mainEventDeces() : person.mainEventNaissance();
    // The person already points to this event, so changing its date is enough and no group is
    // needed.
    if (main && main->codeID() > 0) {
        (void)main->setBDateSave(text);
        return;
    }
    if (trimmed(text).isEmpty())
        return; // no event for an emptied date
    // A new main event has the kind its pop-up shows.
    KLEvenement event(&m_document);
    event.setCodeProprietaire(person.codeID());
    // The pop-up indexes go in as they are, without taking off 1 as for the table cells.
    event.setEventType(deces
            ? KLSaisieParenteEcriture::typeDecesForIndex(m_host.indexPopTypeDeces())
            : KLSaisieParenteEcriture::typeNaissanceForIndex(m_host.indexPopTypeNaissance()));
    // Event and link form one undo step; undoing only one of them would leave an event without its
    // person's link or a link without its event.
    UndoGroup group(m_document);
    // The save gives the event its code, so the person can be linked only after it succeeds.
    if (event.setBDateSave(text))
        (void)shown(KLSaisieParenteEcriture::setMainEventAndSave(person, deces, event.codeID()));
}

// Gives the stored main event when there is one, otherwise an unsaved event with a kind but no
// owner; saveFieldLieu adds the owner before it saves.
KLEvenement KLSaisieParenteEdition::fieldLieuEvent(bool deces)
{
    const std::optional<KLIndividu> &pc = m_document.navigation()->indiCentral();
    if (pc) {
        KLIndividu person = *pc;
        const std::optional<KLEvenement> main = deces ? person.mainEventDeces() : person.mainEventNaissance();
        if (main && main->codeID() > 0)
            return *main;
    }
    KLEvenement event(&m_document);
    event.setEventType(deces
            ? KLSaisieParenteEcriture::typeDecesForIndex(m_host.indexPopTypeDeces())
            : KLSaisieParenteEcriture::typeNaissanceForIndex(m_host.indexPopTypeNaissance()));
    return event;
}

void KLSaisieParenteEdition::saveFieldLieu(bool deces, qint64 lieuID)
{
    const std::optional<KLIndividu> &pc = m_document.navigation()->indiCentral();
    // A town of the gazetteer (negative) is made a place of the file by the
    // completion before it reaches here; anything else negative is no place.
    if (!pc || pc->codeID() < 1 || lieuID < 0)
        return;
    KLIndividu person = *pc;
    {
        UndoGroup group(m_document);
        std::optional<KLEvenement> main = deces ? person.mainEventDeces() : person.mainEventNaissance();
        const bool existed = main && main->codeID() > 0;
        KLEvenement event = existed ? *main : fieldLieuEvent(deces);
        // The same place again makes no undo step and no announcement.
        if (existed && event.codeLieu() == lieuID)
            return;
        event.setCodeProprietaire(person.codeID());
        // 0 gets through the test above and is stored as well: an event at place 12 then has place
        // 0.
        event.setCodeLieu(lieuID);
        if (!shown(event.saveEvenementWithUndo()))
            return;
        // An existing event is announced at once. A new one must first be linked to the person,
        // and is announced by the delayed post alone.
        if (existed)
            m_ecriture.postDatabaseChanged();
        else if (!shown(KLSaisieParenteEcriture::setMainEventAndSave(person, deces, event.codeID())))
            return;
    }
    // Outside the block, so the undo group is closed when the delay starts. Requests made within
    // the 100 ms share one post.
    m_ecriture.postDatabaseChangedLater(100);
}

void KLSaisieParenteEdition::moveFocusAfterCompletion(const QString &field)
{
    if (field == Champ::prenoms) {
        // Ready for the next first name.
        m_host.setTextOfField(field, m_host.textOfField(field));
        m_host.focusField(field, true);
        return;
    }
    // The focus stays where it is after a profession is chosen.
    if (field == Champ::profession)
        return;
    const QStringList order = m_host.tabulationFields();
    const qsizetype at = order.indexOf(field);
    // A field that is not in the tab order has no next field, so the focus does not move.
    if (at < 0 || order.isEmpty())
        return;
    // The remainder wraps the order round: with 5 fields, the one after index 4 is index 0.
    m_host.focusField(order.at((at + 1) % order.size()), false);
}

void KLSaisieParenteEdition::completionDidChangeField(const QString &field, qint64 idSelectedElt)
{
    moveFocusAfterCompletion(field);
    // Other fields only have their focus handled here.
    if (isLieuField(field))
        saveFieldLieu(field == Champ::decesLieu, idSelectedElt);
}

// --- Table cells ----------------------------------------------------------------------

void KLSaisieParenteEdition::controlTextDidBeginEditing(KLSaisieParenteTable table)
{
    const QString identifier = m_host.columnIdentifier(table, m_host.editedColumn(table));
    // Typing in a place cell sets aside the place chosen before. (The row
    // of a missing parent starts as its cell opens, before any typing.)
    if (identifier.startsWith(QLatin1String("lieu")))
        m_etat.idLieu = -1;
}

// Gives the stored person of a row, and nothing for a row past the records, such as one being
// created. In the spouses table it is the spouse, not the union.
std::optional<KLIndividu> KLSaisieParenteEdition::rowPerson(KLSaisieParenteTable table, int row) const
{
    KLIndiNavigation &nav = *m_document.navigation();
    switch (table) {
    case KLSaisieParenteTable::parents:
        return row == 0 ? nav.lePere() : nav.laMere();
    case KLSaisieParenteTable::conjoints:
        if (row >= 0 && row < nav.unions().size())
            return nav.unions().at(row).conjoint();
        break;
    case KLSaisieParenteTable::enfants:
        if (row >= 0 && row < nav.enfants().size())
            return nav.enfants().at(row);
        break;
    case KLSaisieParenteTable::aucune:
        break;
    }
    return std::nullopt;
}

KLEvenement KLSaisieParenteEdition::cellLieuEvent(
    KLSaisieParenteTable table, int row, const QString &identifier) const
{
    // The kind pop-ups show their menu index plus 1.
    auto shownIndex
        = [&](const QString &kind) { return m_host.cellValue(table, row, kind).toLongLong() - 1; };
    // This event is never saved; it only tells the completion which kind of event the place is
    // for. A pop-up showing 2 gives index 1, and an empty one gives -1, which the type lookup
    // clamps to 0.
    KLEvenement event(&m_document);
    if (table == KLSaisieParenteTable::conjoints && identifier == Col::lieu)
        event.setEventType(KLSaisieParenteEcriture::typeUnionEventForIndex(shownIndex(Col::typeEventUnion)));
    else if (identifier == Col::lieuNaissance)
        event.setEventType(
            KLSaisieParenteEcriture::typeNaissanceForIndex(shownIndex(Col::typeEventNaissance)));
    else if (identifier == Col::lieuDeces)
        event.setEventType(KLSaisieParenteEcriture::typeDecesForIndex(shownIndex(Col::typeEventDeces)));
    return event;
}

void KLSaisieParenteEdition::controlTextDidChange(KLSaisieParenteTable table)
{
    if (!m_host.hasCompletionEngine()) {
        qCritical("Problème de création de contrôleur de complétions");
        return;
    }
    const int row = m_host.editedRow(table);
    const QString identifier = m_host.columnIdentifier(table, m_host.editedColumn(table));
    // Kept in the state because the completion may answer after the cell has closed, when the host
    // can no longer name an edited row or column.
    m_etat.currentTable = table;
    m_etat.currentEditedRow = row;
    m_etat.currentEditedColumn = identifier;

    if (identifier.startsWith(QLatin1String("prenoms"))) {
        const std::optional<KLIndividu> person = rowPerson(table, row);
        const QString text = m_host.editedCellText(table);
        const QString formatted = m_host.formattedPrenoms(text, person ? &*person : nullptr);
        // Written back only when the formatting changed something, so that the editor is not
        // disturbed at each keystroke.
        if (formatted != text)
            m_host.setEditedCellText(table, formatted);
    }
    const int kind = KLSaisieParenteContenu::typeCompletion(identifier);
    const KLEvenement event = cellLieuEvent(table, row, identifier);
    // The last cells of a spouse row and of a parent row keep the focus
    // after a place is chosen.
    m_host.setCompletionPreventTabulation(
        (table == KLSaisieParenteTable::conjoints && identifier == Col::lieu)
        || (table == KLSaisieParenteTable::parents && identifier == Col::lieuDeces));

    // Read again, since the formatting above may have replaced the text.
    const QString text = m_host.editedCellText(table);
    if (identifier == Col::nom || identifier == Col::sexe || identifier == Col::prenoms) {
        m_host.checkDoublons(text, identifier);
    } else if (identifier == Col::nomConjoint || identifier == Col::prenomsConjoint) {
        // An empty text skips the check, so clearing the cell raises no alert. When the check
        // fails, the typed name is removed and no completion is loaded.
        if (!text.isEmpty() && !m_host.checkSexeEnfantAndAlertInRow(row)) {
            m_host.setEditedCellText(table, QString());
            return;
        }
        m_host.checkDoublonsConjointEnfant(text, identifier);
    }
    // Set before the completions are loaded, so that they are loaded for this cell's event and not
    // for the previous one.
    m_host.setCompletionLieuEvent(event);
    m_host.loadCompletionsForCell(table, kind);
}

bool KLSaisieParenteEdition::isCellOfRowInCreation(KLSaisieParenteTable table) const
{
    // The father is row 0 and the mother row 1, so the selected row is compared with the parent
    // being created.
    if (m_etat.creationParentEnCours)
        return table == KLSaisieParenteTable::parents
            && m_host.selectedRow(table) == (m_etat.creationPereEnCours ? 0 : 1);
    if (m_etat.creationUnionEnCours || m_etat.creationEnfantEnCours) {
        const KLSaisieParenteTable current = m_etat.currentTable;
        // A spouse or child being created is the last row: with 4 rows it is row 3. The table is
        // the one edited last, not the argument.
        return m_host.selectedRow(current) == m_host.numberOfRows(current) - 1;
    }
    return false;
}

bool KLSaisieParenteEdition::textCellShouldEndEditing(KLSaisieParenteTable table)
{
    const int column = m_host.editedColumn(table);
    // With no cell being edited there is nothing to check, and the end is accepted.
    if (column < 0)
        return true;
    const QString identifier = m_host.columnIdentifier(table, column);
    if (identifier.startsWith(QLatin1String("date"))) {
        const QString text = m_host.editedCellText(table);
        QString datePart;
        QString commentaire;
        // Only the date part is checked, so a comment typed with the date cannot make it invalid.
        KLDate::splitDateString(trimmed(text), datePart, commentaire);
        const QString date = trimmed(datePart);
        if (date.isEmpty())
            return true; // nothing, or a comment alone
        // The alert quotes the whole typed text, while the check and the future-date test use the
        // date alone.
        return dateFieldShouldEnd(date, text, date);
    }
    if (identifier.startsWith(QLatin1String("lieu"))) {
        if (!m_host.completionShouldEndEditingCell(table)) {
            // The flag and the reset go together: the caller learns of the failure, and no place
            // chosen earlier can be written for the refused text.
            m_etat.idLieu = -1;
            m_etat.endEditingFailed = true;
            return false;
        }
        // For a row being created, the id in tempParams is the value that counts, so the cell
        // shows the text of that place instead of what was typed.
        if (isCellOfRowInCreation(table) && m_etat.tempParams.contains(identifier))
            m_host.setEditedCellText(table, lieuText(m_etat.tempParams.value(identifier).toLongLong()));
    }
    return true;
}

// Takes three texts: the one to check, the one the alert quotes, and the one compared with today's
// date.
bool KLSaisieParenteEdition::dateFieldShouldEnd(
    const QString &text, const QString &alertText, const QString &futureText)
{
    // While the alert of a refused date is up, the edit stays without a
    // second alert (the alert itself takes the focus from the editor).
    if (m_alertOpen) {
        m_etat.endEditingFailed = true;
        return false;
    }
    // The call requires it for its output; only the validity is used here.
    QString affichage;
    if (KLDate::isDateStringValide(text, affichage)) {
        // A future date brings a warning but does not hold back the end of the edit.
        if (!trimmed(futureText).isEmpty())
            KLDate::alerteDateFuture(futureText);
        return true;
    }
    alertInvalidDate(alertText);
    m_etat.endEditingFailed = true;
    return false;
}

void KLSaisieParenteEdition::alertInvalidDate(const QString &text)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Warning;
    request.messageText
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_MESS"));
    request.informativeText
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_INFO"))
              .replace(QLatin1String("%1"), text);
    // Raised before the alert shows, because the alert takes the focus and this makes the editor
    // ask again whether it may end.
    m_alertOpen = true;
    // The answer may come after this object is gone; the weak reference then keeps the callback
    // from touching m_alertOpen.
    std::weak_ptr<bool> alive = m_alive;
    m_host.showAlert(request, [this, alive](KLAlertButton) {
        if (!alive.expired())
            m_alertOpen = false;
    });
}

void KLSaisieParenteEdition::controlTextDidEndEditing(KLSaisieParenteTable table)
{
    (void)table;
    m_host.renewTabChain();
    m_etat.shouldEndCreation = true;
    // The place chosen for the cell has been written; it is not written
    // into the next cell left without a choice.
    m_etat.idLieu = -1;
    m_host.completionFieldDidEndEditing();
}

QString KLSaisieParenteEdition::lieuText(qint64 lieuID) const
{
    // Covers both 0 and the -1 of no choice: the cell is shown empty and no place is read.
    if (lieuID < 1)
        return QString();
    return KLLieu(lieuID, &m_document).strLieuWithFormat(kFormatLieuCellule, 0);
}

void KLSaisieParenteEdition::completionDidChangeField(KLSaisieParenteTable table, qint64 idSelectedElt)
{
    // Taken from the recorded column, since the cell may already be closed when the completion
    // answers.
    const QString identifier = m_etat.currentEditedColumn;
    // The recorded column may belong to another table; the choice is then ignored.
    if (identifier.isEmpty() || m_host.columnOfIdentifier(table, identifier) < 0)
        return;
    if (identifier.startsWith(QLatin1String("lieu"))) {
        const bool creation
            = m_etat.creationParentEnCours || m_etat.creationUnionEnCours || m_etat.creationEnfantEnCours;
        m_host.setEditedCellText(table, lieuText(idSelectedElt));
        if (creation) {
            // The id is stored here directly, because the writer keeps no place value for a row
            // being created.
            m_etat.tempParams.insert(identifier, idSelectedElt);
            const bool lastCell = (table == KLSaisieParenteTable::conjoints && identifier == Col::lieu)
                || (table == KLSaisieParenteTable::parents && identifier == Col::lieuDeces);
            if (lastCell) {
                // A parent row is known by its place, father 0 and mother 1; a spouse or child
                // being created is the last row.
                const int row = m_etat.creationParentEnCours ? (m_etat.creationPereEnCours ? 0 : 1)
                                                             : m_host.numberOfRows(table) - 1;
                // Editing returns to this last cell after the choice, once the current call has
                // finished.
                m_ecriture.editCellLater(100, table, row, identifier);
            }
        } else {
            // Has to be set before setObjectValue below: the writer reads the place from idLieu
            // and not from the value passed to it.
            m_etat.idLieu = idSelectedElt;
        }
        const KLSaisieParenteTable written
            = m_etat.currentTable == KLSaisieParenteTable::aucune ? table : m_etat.currentTable;
        // A place resolved as the cell closes comes when no cell is edited
        // any more: it goes to the row edited last.
        const int editedRow = m_host.editedRow(table);
        // For a stored row this writes the place into its event. For a row being created the
        // writer keeps nothing from it and just reloads the cell.
        m_ecriture.setObjectValue(
            written, idSelectedElt, identifier, editedRow >= 0 ? editedRow : m_etat.currentEditedRow);
        return;
    }
    // A name, sex or first name picked from the completion is checked for duplicates here, as
    // typed text is in controlTextDidChange.
    if (identifier.startsWith(QLatin1String("nom")) || identifier == Col::sexe
        || identifier.startsWith(QLatin1String("prenoms")))
        m_host.checkDoublons(m_host.editedCellText(table), identifier);
}
