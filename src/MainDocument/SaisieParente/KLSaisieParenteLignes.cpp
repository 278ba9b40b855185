// What the new rows of the family entry panel share: ending the edit in
// progress, the undo of rows, the hand-over to the quick-entry window and
// its return, and the checks made while a new person is typed.
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// The names are indexed by the integer value of Kind, so they must stay in the order of its
// values: father, mother, spouse, child. There is no range check; a new kind needs a new entry
// here.
const char *undoNameOf(int kind)
{
    static const char *const names[] = { "KLLOC_UNDO_NEW_PERE", "KLLOC_UNDO_NEW_MERE",
        "KLLOC_UNDO_NEW_CONJOINT", "KLLOC_UNDO_NEW_ENFANT" };
    return names[kind];
}

} // namespace

KLSaisieParenteLignesHost::~KLSaisieParenteLignesHost() = default;

KLSaisieParenteLignes::KLSaisieParenteLignes(MyDocument &document, KLSaisieParenteEtat &etat,
    KLSaisieParenteLignesHost &host, KLSaisieParenteInterface &panel)
    : m_document(document)
    , m_etat(etat)
    , m_host(host)
    , m_panel(panel)
{
}

KLSaisieParenteLignes::~KLSaisieParenteLignes()
{
    *m_alive = false;
    // The registered undo actions capture this, so they must be removed before the object goes.
    // Those of the placeholder are filed under another target and need their own removal.
    if (KLUndoManager *undo = m_document.undoManager())
        undo->removeAllActionsWithTarget(this);
    dropPlaceholder();
}

// Dereferenced without a test, so the document must have its navigation before any method here
// runs.
KLIndiNavigation &KLSaisieParenteLignes::nav() const
{
    return *m_document.navigation();
}

// A central person whose identifier is below 1 counts as none, so callers only have to test the
// optional.
std::optional<KLIndividu> KLSaisieParenteLignes::centre() const
{
    std::optional<KLIndividu> centre = nav().indiCentral();
    if (centre && centre->codeID() < 1)
        return std::nullopt;
    return centre;
}

KLSaisieParenteTable KLSaisieParenteLignes::tableOf(Kind kind)
{
    switch (kind) {
    case Kind::pere:
    case Kind::mere:
        return KLSaisieParenteTable::parents;
    case Kind::conjoint:
        return KLSaisieParenteTable::conjoints;
    case Kind::enfant:
        break;
    }
    return KLSaisieParenteTable::enfants;
}

// Runs the call at once when no cell was being edited, otherwise hands it to the document to run
// later. The flag to pass is the one endEditionAndCreationIfNeeded reports through its editing
// argument.
void KLSaisieParenteLignes::afterEdit(bool editing, std::function<void()> call)
{
    if (!editing) {
        call();
        return;
    }
    // The weak pointer can be locked only while this object still owns m_alive, so a call that
    // comes due after its destruction is dropped.
    std::weak_ptr<bool> alive = m_alive;
    m_document.deferCall(500, [alive, call = std::move(call)] {
        if (alive.lock())
            call();
    });
}

// --- Ending the edit in progress ------------------------------------------------------------

bool KLSaisieParenteLignes::endEditionAndCreationIfNeeded(bool *editing)
{
    // Returns true when the edit could not be ended, and callers must then give up their own
    // action. The failure flag is cleared first because it is read again after the editor closes;
    // a value left by an earlier attempt would block this one.
    m_etat.endEditingFailed = false;
    // Read before the editor is closed, since afterwards the answer would be lost. It is reported
    // to the caller even when ending the edit fails.
    const bool cell = m_host.isEditingCell();
    if (editing)
        *editing = cell;
    if (cell) {
        // Cleared before the cell editor closes; the row is completed further down, once the edit
        // is known to have ended well.
        m_etat.shouldEndCreation = false;
        m_host.endCellEditing();
    } else {
        m_host.resignFirstResponder();
    }
    if (m_etat.endEditingFailed) {
        if (!cell && !m_etat.currentEditedField.isEmpty())
            m_host.refocusEditedField();
        return true;
    }
    // A row handed over to the quick-entry window is the window's until it
    // returns: completing it here would make the person twice.
    if (m_etat.creationFlashEnCours)
        return false;
    // One row at most is completed per call. The false argument marks a normal completion, as
    // opposed to one run from within an undo.
    if (m_etat.creationUnionEnCours)
        finAjoutLigneUnionByUndo(false);
    else if (m_etat.creationEnfantEnCours)
        finAjoutLigneEnfantByUndo(false);
    else if (m_etat.creationParentEnCours)
        finAjoutParentByUndo(false);
    else if (m_etat.creationConjointEnfantEnCours)
        finAjoutLigneConjointEnfantByUndo(false);
    return false;
}

// Cancelling reuses the ordinary completion with the name blanked first, which ends the row
// without a person. The name must be emptied before the call, or the typed person would be taken
// as entered.
void KLSaisieParenteLignes::cancelRow(Kind kind)
{
    m_etat.tempParams.insert(KLSaisieParenteColonnes::nom, QString());
    switch (kind) {
    case Kind::pere:
    case Kind::mere:
        finAjoutParentByUndo(false);
        break;
    case Kind::conjoint:
        finAjoutLigneUnionByUndo(false);
        break;
    case Kind::enfant:
        finAjoutLigneEnfantByUndo(false);
        break;
    }
}

// --- Undo of rows ---------------------------------------------------------------------------

void KLSaisieParenteLignes::registerHandler(Kind kind, quint64 creation, const void *target)
{
    KLUndoManager *undo = m_document.undoManager();
    if (!undo)
        return;
    undo->registerUndoWithTarget(target, [this, kind, creation] { undoAjoutEnCours(kind, creation); });
}

// Gives a row still being typed an undo step of its own, before any person is written. At most one
// placeholder exists, so the previous one is dropped first.
void KLSaisieParenteLignes::registerPlaceholder(Kind kind)
{
    KLUndoManager *undo = m_document.undoManager();
    if (!undo)
        return;
    dropPlaceholder();
    // The character's value is unused; only its address matters. A target distinct from this lets
    // the placeholder be removed without touching the steps of completed rows.
    m_placeholder = std::make_unique<char>();
    undo->beginUndoGrouping();
    registerHandler(kind, m_etat.cptDicBool, m_placeholder.get());
    undo->setActionName(KLStringCat::localizedStringForKey(QLatin1String(undoNameOf(int(kind)))));
    undo->endUndoGrouping();
}

void KLSaisieParenteLignes::dropPlaceholder()
{
    if (!m_placeholder)
        return;
    // The actions go before the memory is released: a later allocation could reuse the address and
    // be taken for the same target.
    if (KLUndoManager *undo = m_document.undoManager())
        undo->removeAllActionsWithTarget(m_placeholder.get());
    m_placeholder.reset();
}

// Runs a write inside one named undo step. Without an undo manager the write still runs, but
// firstInGroup doesn't.
std::optional<KLSaisieParenteCreation::Made> KLSaisieParenteLignes::writeInGroup(const char *undoName,
    const std::function<void()> &firstInGroup,
    const std::function<KLResult<KLSaisieParenteCreation::Made>()> &write)
{
    KLUndoManager *undo = m_document.undoManager();
    if (undo) {
        undo->beginUndoGrouping();
        // Counts the groups opened here and not yet closed, because willUndo() may close them
        // while the write is running.
        ++m_openGroups;
        if (firstInGroup)
            firstInGroup();
        undo->setActionName(KLStringCat::localizedStringForKey(QLatin1String(undoName)));
    }
    const KLResult<KLSaisieParenteCreation::Made> made = write();
    // If willUndo() has already closed the group the counter is 0, and ending it a second time
    // would unbalance the grouping. A failed write discards its group, so that no step is left for
    // something that wasn't done.
    if (undo && m_openGroups > 0) {
        --m_openGroups;
        if (made)
            undo->endUndoGrouping();
        else
            undo->discardUndoGrouping();
    }
    if (!made) {
        m_host.alertError(made.error());
        return std::nullopt;
    }
    return made.value();
}

// The row's own handler goes into the same step as the person, so undoing the person also reaches
// the row. Once that step exists the placeholder would be a second one for the same row and is
// dropped; after a failure it stays, and the row can still be undone.
std::optional<KLSaisieParenteCreation::Made> KLSaisieParenteLignes::writeRow(
    Kind kind, const std::function<KLResult<KLSaisieParenteCreation::Made>()> &write)
{
    const std::optional<KLSaisieParenteCreation::Made> made = writeInGroup(
        undoNameOf(int(kind)), [this, kind] { registerHandler(kind, m_etat.cptDicBool, this); }, write);
    if (made)
        dropPlaceholder();
    return made;
}

// The edit is ended first because completing a row can change both the selected row and the
// navigation's index, which are compared afterwards.
bool KLSaisieParenteLignes::showPersonTabForSelectedRow(KLSaisieParenteTable table)
{
    if (endEditionAndCreationIfNeeded(nullptr))
        return false;
    const int row = m_host.selectedRow(table);
    const int selected = table == KLSaisieParenteTable::conjoints ? nav().indexOfSelectedUnion()
                                                                  : nav().indexOfSelectedChild();
    // The extra row of a row being created is never the selected one.
    if (row < 0 || row != selected)
        return false;
    m_document.navigateToMainTabItem(1);
    return true;
}

// Closes the groups still open while a row is being created, so that what follows isn't recorded
// inside them. It does nothing when no row is in progress.
void KLSaisieParenteLignes::willUndo()
{
    KLUndoManager *undo = m_document.undoManager();
    if (!undo || !m_etat.creationEnCours())
        return;
    while (m_openGroups > 0) {
        --m_openGroups;
        undo->endUndoGrouping();
    }
}

void KLSaisieParenteLignes::undoAjoutPereEnCours(quint64 creation)
{
    undoAjoutEnCours(Kind::pere, creation);
}

void KLSaisieParenteLignes::undoAjoutMereEnCours(quint64 creation)
{
    undoAjoutEnCours(Kind::mere, creation);
}

void KLSaisieParenteLignes::undoAjoutUnionEnCours(quint64 creation)
{
    undoAjoutEnCours(Kind::conjoint, creation);
}

void KLSaisieParenteLignes::undoAjoutEnfantEnCours(quint64 creation)
{
    undoAjoutEnCours(Kind::enfant, creation);
}

// Serves undo and redo alike. Undoing creation 7 while 7 is still current ends the typed row; the
// handler registered again then serves the redo, which starts a new row of the same kind. Called
// outside both, it changes nothing.
void KLSaisieParenteLignes::undoAjoutEnCours(Kind kind, quint64 creation)
{
    KLUndoManager *undo = m_document.undoManager();
    if (!undo)
        return;
    const KLSaisieParenteTable table = tableOf(kind);
    if (undo->isUndoing()) {
        // The row still being typed ends without a person; a completed row
        // has no flag left and its completion returns at once.
        if (creation == m_etat.cptDicBool) {
            // The stored name and the text in the open editor are separate, so both are emptied
            // before the row ends.
            m_etat.tempParams.insert(KLSaisieParenteColonnes::nom, QString());
            m_host.clearCellEditor(table);
            // The placeholder is being undone: nothing is left to drop.
            m_placeholder.reset();
            switch (kind) {
            case Kind::pere:
            case Kind::mere:
                finAjoutParentByUndo(true);
                break;
            case Kind::conjoint:
                finAjoutLigneUnionByUndo(true);
                break;
            case Kind::enfant:
                finAjoutLigneEnfantByUndo(true);
                break;
            }
        }
        // Registered under this, not under a placeholder, so that dropping a later row's
        // placeholder leaves it in place. It is done for completed rows too, which skip the block
        // above.
        registerHandler(kind, creation, this);
        m_host.focusTable(table);
        return;
    }
    // When the quick-entry window made the person, retourSaisieFlash() has marked this creation,
    // and the window's own step covers it; starting an empty row as well would be one too many.
    if (undo->isRedoing() && !m_etat.dicBoolNewIndiAfterNewLine.value(creation, false))
        restart(kind);
}

// Goes through the same entry points as a new row, so nothing typed before the undo is passed on.
void KLSaisieParenteLignes::restart(Kind kind)
{
    switch (kind) {
    case Kind::pere:
        ajoutPere();
        break;
    case Kind::mere:
        ajoutMere();
        break;
    case Kind::conjoint:
        ajoutLigneUnion();
        break;
    case Kind::enfant:
        ajoutLigneEnfant();
        break;
    }
}

// --- The quick-entry window -----------------------------------------------------------------

bool KLSaisieParenteLignes::newPersonnageOfType(const std::function<void()> &command)
{
    // The window is recognised by comparing the controller before and after the command. One that
    // was open already gives the same pointer twice, and so counts as not opened.
    const KLNewIndiWindow *before = m_document.newIndiWinController();
    command();
    // The document opens the window at once, or refuses (a window open
    // already, a sex unknown, a question declined): the row is then the
    // panel's again.
    const KLNewIndiWindow *after = m_document.newIndiWinController();
    const bool opened = after && after != before;
    // Callers set the flag before the command; taking it back on refusal lets
    // endEditionAndCreationIfNeeded complete the row again.
    if (!opened)
        m_etat.creationFlashEnCours = false;
    return opened;
}

// Hands the row being typed over to the window, or does nothing when there is none. The flag is
// raised before each command so that an end of editing set off by the opening leaves the row
// alone.
void KLSaisieParenteLignes::openSaisieFlash()
{
    willUndo();
    KLSaisieParenteInterface *panel = &m_panel;
    MyDocument *document = &m_document;
    if (m_etat.creationParentEnCours) {
        m_etat.creationFlashEnCours = true;
        const bool father = m_etat.creationPereEnCours;
        newPersonnageOfType([document, panel, father] {
            if (father)
                document->creerPere(panel);
            else
                document->creerMere(panel);
        });
    } else if (m_etat.creationUnionEnCours) {
        m_etat.creationFlashEnCours = true;
        m_etat.tempParams.insert(QStringLiteral("creationUnion"), QString());
        newPersonnageOfType([document, panel] { document->creerUnion(panel); });
    } else if (m_etat.creationEnfantEnCours) {
        m_etat.creationFlashEnCours = true;
        // The column holds the union number counted from 1, while the navigation counts from 0:
        // union 2 selects index 1. A missing or unreadable value becomes -1.
        nav().selectUnionByIndex(m_etat.tempParams.value(KLSaisieParenteColonnes::lit).toInt() - 1);
        newPersonnageOfType([document, panel] { document->creerEnfant(panel); });
    }
}

void KLSaisieParenteLignes::addConjointEnfant()
{
    const int row = m_host.selectedRow(KLSaisieParenteTable::enfants);
    if (row < 0)
        return;
    // The child is remembered by identifier, since completing the edit in progress may change the
    // rows. A row without a stored child gives -1, and the selection is then left as it is.
    const std::optional<KLIndividu> child = nav().childAtIndex(row);
    const qint64 childID = child ? child->codeID() : -1;
    // When the entry of this spouse has already begun it is handed over as it stands; ending it
    // here would complete it before the window opens.
    const bool entering = m_etat.creationConjointEnfantEnCours;
    if (!entering && endEditionAndCreationIfNeeded(nullptr))
        return;
    if (childID > 0)
        nav().selectChildById(childID);
    if (!entering)
        ajoutConjointEnfant();
    // The entry did not start when the edit in progress could not end.
    if (!m_etat.creationConjointEnfantEnCours)
        return;
    m_etat.creationFlashEnCours = true;
    KLSaisieParenteInterface *panel = &m_panel;
    MyDocument *document = &m_document;
    newPersonnageOfType([document, panel] { document->creerConjointEnfant(panel); });
}

// Completes a spouse entry already begun before starting another, and gives up if its edit can't
// end. The new start is deferred, and addConjointEnfant() reads selection and flags when it runs,
// not now.
void KLSaisieParenteLignes::addConjointEnfantValidatingPrevious()
{
    if (m_etat.creationConjointEnfantEnCours && endEditionAndCreationIfNeeded(nullptr))
        return;
    std::weak_ptr<bool> alive = m_alive;
    m_document.deferCall(0, [this, alive] {
        if (alive.lock())
            addConjointEnfant();
    });
}

// Called when the window returns. An identifier of 1 or more means a person was made; below that,
// the row goes back to the panel with its typed values and can be continued.
void KLSaisieParenteLignes::retourSaisieFlash(qint64 codeID)
{
    m_etat.creationFlashEnCours = false;
    // The spouse of a child is left out: that entry has no Kind, hence neither an undo handler nor
    // a placeholder here.
    if (codeID >= 1 && !m_etat.creationConjointEnfantEnCours) {
        m_etat.dicBoolNewIndiAfterNewLine.insert(m_etat.cptDicBool, true);
        // The window's own step holds the person: the row's placeholder goes.
        dropPlaceholder();
    }
    KLSaisieParenteTable table = KLSaisieParenteTable::aucune;
    bool *flag = nullptr;
    if (m_etat.creationParentEnCours) {
        table = KLSaisieParenteTable::parents;
        flag = &m_etat.creationParentEnCours;
    } else if (m_etat.creationUnionEnCours) {
        table = KLSaisieParenteTable::conjoints;
        flag = &m_etat.creationUnionEnCours;
    } else if (m_etat.creationEnfantEnCours) {
        table = KLSaisieParenteTable::enfants;
        flag = &m_etat.creationEnfantEnCours;
    } else if (m_etat.creationConjointEnfantEnCours) {
        table = KLSaisieParenteTable::enfants;
        flag = &m_etat.creationConjointEnfantEnCours;
    }
    if (flag) {
        // Only a created person ends the row. The flag falls before the reload, so that the table
        // is no longer rebuilt with a row in creation.
        if (codeID >= 1) {
            *flag = false;
            m_etat.tempParams.clear();
            m_host.reloadTable(table);
        }
        m_etat.currentTable = table;
    }
    if (m_etat.currentTable != KLSaisieParenteTable::aucune)
        m_host.focusTable(m_etat.currentTable);
    // A cell edit put off until the window's return is started now, after the table has the focus.
    // Resetting the index to -1 makes it happen once.
    if (m_etat.columnIndexForNextCellToEdit >= 0) {
        m_host.editCell(KLSaisieParenteTable::enfants, m_host.selectedRow(KLSaisieParenteTable::enfants),
            m_etat.columnIndexForNextCellToEdit);
        m_etat.columnIndexForNextCellToEdit = -1;
    }
}

// --- Checks while a new person is typed -----------------------------------------------------

void KLSaisieParenteLignes::checkDoublonsWithString(const QString &text, const QString &key)
{
    KLSaisieParenteTable table;
    int row;
    if (m_etat.creationParentEnCours) {
        table = KLSaisieParenteTable::parents;
        row = m_etat.creationPereEnCours ? 0 : 1;
    } else if (m_etat.creationUnionEnCours) {
        table = KLSaisieParenteTable::conjoints;
        // The new row follows the existing ones: with two unions, rows 0 and 1 are taken and the
        // new one is row 2. Children work the same way, while parents have fixed rows.
        row = int(nav().unions().size());
    } else if (m_etat.creationEnfantEnCours) {
        table = KLSaisieParenteTable::enfants;
        row = int(nav().enfants().size());
    } else {
        return;
    }
    // The text being typed may not be in tempParams yet, so for the edited column it replaces the
    // stored value; the other columns come from the store.
    auto valueOf = [&](QLatin1String column) {
        return key == column ? text : m_etat.tempParams.value(column).toString();
    };
    const QString nom = valueOf(KLSaisieParenteColonnes::nom);
    const QString prenoms = valueOf(KLSaisieParenteColonnes::prenoms);
    const QString sexe = valueOf(KLSaisieParenteColonnes::sexe);
    // The query runs only once both names are filled. Clearing one of them resets the mark, which
    // is why the cell is redrawn in either case.
    m_etat.newIndiHasDoublons = !nom.isEmpty() && !prenoms.isEmpty()
        && !KLRequeteIndividus(&m_document)
                .arrayDoublonsIDForName(nom, prenoms, KLIndividu::sexeByString(sexe), true)
                .isEmpty();
    m_host.redrawCell(table, row, KLSaisieParenteColonnes::saisieFlash);
}

void KLSaisieParenteLignes::checkDoublonsConjointEnfantWithString(const QString &text, const QString &key)
{
    auto valueOf = [&](QLatin1String column) {
        return key == column ? text : m_etat.tempParams.value(column).toString();
    };
    const QString nom = valueOf(KLSaisieParenteColonnes::nomConjoint);
    const QString prenoms = valueOf(KLSaisieParenteColonnes::prenomsConjoint);
    const std::optional<KLIndividu> child = nav().selectedChild();
    // The new spouse is searched with the sex opposite to the child's: a male child gives female,
    // any other value gives male. Without a selected child it stays 0.
    qint64 sexe = 0;
    if (child)
        sexe = child->sexe() == KLIndividu::kSexeMasculin ? KLIndividu::kSexeFeminin
                                                          : KLIndividu::kSexeMasculin;
    m_etat.newConjointHasDoublons = !nom.isEmpty() && !prenoms.isEmpty()
        && !KLRequeteIndividus(&m_document).arrayDoublonsIDForName(nom, prenoms, sexe, true).isEmpty();
    m_host.redrawCell(
        KLSaisieParenteTable::enfants, nav().indexOfSelectedChild(), KLSaisieParenteColonnes::saisieConjoint);
}

// Returns false, after the alert, only for a child whose sex is undetermined, since the spouse's
// sex is derived from it. No row or no stored child passes the check.
bool KLSaisieParenteLignes::checkSexeEnfantAndAlertInRow(int row)
{
    if (row < 0)
        return true;
    const std::optional<KLIndividu> child = nav().childAtIndex(row);
    if (child && child->sexe() == KLIndividu::kSexeIndetermine) {
        m_document.alertIndividuSexeIndeterminePourCreationConjoint(*child);
        return false;
    }
    return true;
}

// --- Double action of the tables ------------------------------------------------------------

void KLSaisieParenteLignes::doubleClic(KLSaisieParenteTable table, int row, int column)
{
    if (row < 0)
        return;
    if (column == 0) {
        switch (table) {
        case KLSaisieParenteTable::parents:
            navigateParentToSaisieIndi();
            break;
        case KLSaisieParenteTable::conjoints:
            navigateConjointToSaisieIndi();
            break;
        case KLSaisieParenteTable::enfants:
            navigateEnfantToSaisieIndi();
            break;
        case KLSaisieParenteTable::aucune:
            break;
        }
        return;
    }
    if (m_host.shouldEditCell(table, row, column))
        m_host.editCell(table, row, column);
}
