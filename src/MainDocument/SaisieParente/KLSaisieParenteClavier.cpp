/*
 * Keyboard, focus, click and selection events of the family entry panel are turned here into row
 * creations, ends of creation and moves of the document's navigation. A key press goes through
 * transfertKeydown, which gathers the context and lets toucheAction choose the action, then
 * carries it out on the host. Focus, click and selection handlers read the creation flags in
 * m_etat to decide whether a row being created must end first. The navigation is then told of the
 * person, union or child concerned. Selection changes made by the code itself are marked in m_etat
 * beforehand, so that they do not navigate again.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteClavier.h"

#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;
using Touche = KLSaisieParenteTouche;

namespace
{

constexpr QLatin1String surnameField("textFieldNom");
constexpr QLatin1String conjointsTable("tableViewConjoints");
constexpr QLatin1String enfantsTable("tableViewEnfants");

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// With Ctrl held, the period key counts as Escape.
bool isCancel(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Period;
}

} // namespace

KLSaisieParenteClavier::KLSaisieParenteClavier(
    MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteClavierHost &host)
    : m_document(document)
    , m_etat(etat)
    , m_host(host)
{
}

// Decides without acting: the result depends on the arguments alone, and fenetre means the key is
// left to the window.
KLSaisieParenteTouche KLSaisieParenteClavier::toucheAction(int key, Qt::KeyboardModifiers modifiers,
    const KLSaisieParenteToucheContexte &contexte, const KLSaisieParenteEtat &etat)
{
    // Other modifiers held with Ctrl do not matter.
    if (contexte.table == Table::aucune || !modifiers.testFlag(Qt::ControlModifier) || !contexte.isKeyWindow)
        return Touche::fenetre;
    if (isReturn(key)) {
        switch (contexte.table) {
        case Table::conjoints:
            return Touche::ajoutUnion;
        case Table::enfants:
            return Touche::ajoutEnfant;
        case Table::parents:
            // A parent whose creation is in progress counts as present. With neither parent known
            // and the father being created, Ctrl+Return skips the father and answers ajoutMere;
            // with the mother being created, it answers ajoutPere.
            if (!contexte.hasPere && !(etat.creationParentEnCours && etat.creationPereEnCours))
                return Touche::ajoutPere;
            if (!contexte.hasMere && !(etat.creationParentEnCours && !etat.creationPereEnCours))
                return Touche::ajoutMere;
            return Touche::fenetre;
        case Table::aucune:
            break;
        }
        return Touche::fenetre;
    }
    if (isCancel(key)) {
        // The entry of a child's spouse is not abandoned this way.
        if (etat.creationUnionEnCours || etat.creationEnfantEnCours)
            return Touche::abandonLigne;
        // Reached only when no union or child creation is in progress, so a row is abandoned
        // before a parent.
        if (etat.creationParentEnCours)
            return Touche::abandonParent;
    }
    return Touche::fenetre;
}

// Gives, for each table, where Tab leads next. Tables without rows are skipped and the last stop
// leads to the surname field: with children but no spouses, parents leads to the children's table,
// which leads to the surname, and conjoints keeps its default value.
KLSaisieParenteTabChain KLSaisieParenteClavier::tabChain(bool enfantsHaveRows, bool conjointsHaveRows)
{
    KLSaisieParenteTabChain chain;
    if (enfantsHaveRows && conjointsHaveRows) {
        chain.parents = conjointsTable;
        chain.conjoints = enfantsTable;
        chain.enfants = surnameField;
    } else if (enfantsHaveRows) {
        chain.parents = enfantsTable;
        chain.enfants = surnameField;
    } else if (conjointsHaveRows) {
        chain.parents = conjointsTable;
        chain.conjoints = surnameField;
    } else {
        chain.parents = surnameField;
    }
    return chain;
}

// While the window itself holds the focus no table can be found from it, so the table recorded in
// the state stands in.
KLSaisieParenteTable KLSaisieParenteClavier::focusedTable() const
{
    if (m_host.windowHoldsFocus())
        return m_etat.currentTable;
    return m_host.focusedTable();
}

// Returns true when the key is left to the window, false when it was used up here.
bool KLSaisieParenteClavier::transfertKeydown(int key, Qt::KeyboardModifiers modifiers)
{
    KLSaisieParenteToucheContexte contexte;
    contexte.table = focusedTable();
    contexte.isKeyWindow = m_host.isKeyWindow();
    const KLIndiNavigation *nav = m_document.navigation();
    // A parent counts as present only with a positive codeID; an empty optional or a zero
    // identifier still allows the addition.
    contexte.hasPere = nav && nav->lePere() && nav->lePere()->codeID() > 0;
    contexte.hasMere = nav && nav->laMere() && nav->laMere()->codeID() > 0;
    switch (toucheAction(key, modifiers, contexte, m_etat)) {
    case Touche::fenetre:
        return true;
    case Touche::ajoutUnion:
        m_host.ajoutLigneUnion();
        return false;
    case Touche::ajoutEnfant:
        m_host.ajoutLigneEnfant();
        return false;
    case Touche::ajoutPere:
        m_host.ajoutPere();
        return false;
    case Touche::ajoutMere:
        m_host.ajoutMere();
        return false;
    case Touche::abandonLigne:
        abandonLigne(false);
        return false;
    case Touche::abandonParent:
        abandonLigne(true);
        return false;
    }
    return true;
}

void KLSaisieParenteClavier::abandonLigne(bool parent)
{
    // Without a surname the row is discarded when its creation ends.
    m_etat.tempParams.insert(QString(Col::nom), QString());
    if (parent) {
        m_host.finAjoutParentByUndo(false);
    } else {
        // The open cell is blanked as well as the stored surname, so that neither still holds a
        // typed name when the creation ends.
        if (m_etat.currentTable != Table::aucune)
            m_host.setEditedCellText(m_etat.currentTable, QString());
        // The cell's edit ends writing nothing: the row keeps its empty surname.
        m_etat.abandonLigneEnCours = true;
        (void)m_host.endEditionAndCreationIfNeeded();
        // The flag covers only the call above; left set, it would make later ends of edit look
        // like abandoned ones.
        m_etat.abandonLigneEnCours = false;
    }
    // currentTable is read again here, since ending the creation may have changed it.
    if (m_etat.currentTable != Table::aucune)
        m_host.focusTable(m_etat.currentTable);
}

// Ends the creation belonging to the table that lost the focus, and no other. Nothing ends while
// the window holds the focus, during creationFlashEnCours, or when shouldEndCreation is false.
void KLSaisieParenteClavier::tableViewLostFocus(KLSaisieParenteTable table)
{
    if (m_host.windowHoldsFocus() || m_etat.creationFlashEnCours || !m_etat.shouldEndCreation)
        return;
    if (((m_etat.creationEnfantEnCours || m_etat.creationConjointEnfantEnCours) && table == Table::enfants)
        || (m_etat.creationUnionEnCours && table == Table::conjoints)) {
        (void)m_host.endEditionAndCreationIfNeeded();
        // The enfants table serves two creations, the child's and that of the child's spouse, so
        // either one ends here.
        m_host.redrawLater(table);
    } else if (m_etat.creationParentEnCours && table == Table::parents) {
        m_host.finAjoutParentByUndo(false);
    }
}

void KLSaisieParenteClavier::cellDidTakeFocus(KLSaisieParenteTable table, int row, int column)
{
    if (table == Table::enfants)
        focusChangedInTableEnfants(row, column);
}

// Keeps the creation in step with the column entered in the children's table. Positions outside
// the table are ignored, including the -1 of a click on no cell.
void KLSaisieParenteClavier::focusChangedInTableEnfants(int row, int column)
{
    const int rows = m_host.numberOfRows(Table::enfants);
    if (row < 0 || column < 0 || row >= rows || column >= m_host.numberOfColumns(Table::enfants))
        return;
    const QString identifier = m_host.columnIdentifier(Table::enfants, column);
    const bool spouseName = identifier == Col::nomConjoint || identifier == Col::prenomsConjoint;
    // The child being created is the last row: with 3 rows, only row 2 qualifies. Moving among its
    // other columns changes nothing.
    if (m_etat.creationEnfantEnCours && row == rows - 1) {
        if (!spouseName)
            return;
        // Into the new child's spouse columns: the child is made first.
        (void)m_host.endEditionAndCreationIfNeeded();
        m_host.ajoutConjointEnfant();
        // The cell is opened again at the same row and column, because ending the child's creation
        // ended the edit that was there.
        m_host.editCell(Table::enfants, row, column);
        return;
    }
    // Leaving the spouse's name columns ends the spouse's entry, except towards saisieConjoint and
    // nombreUnions, which leave it open.
    if (m_etat.creationConjointEnfantEnCours && !spouseName && identifier != Col::saisieConjoint
        && identifier != Col::nombreUnions)
        (void)m_host.endEditionAndCreationIfNeeded();
}

void KLSaisieParenteClavier::didClickInTableView(KLSaisieParenteTable table, int row, int column)
{
    // This comes before the navigation is read, as it may end a creation and so change the lists
    // used below.
    if (table == Table::enfants)
        focusChangedInTableEnfants(row, column);
    if (row < 0)
        return;
    KLIndiNavigation *nav = m_document.navigation();
    if (!nav)
        return;
    qint64 codeID = 0;
    switch (table) {
    case Table::parents: {
        // Row 0 is the father; every other row is taken as the mother.
        const std::optional<KLIndividu> &parent = row == 0 ? nav->lePere() : nav->laMere();
        codeID = parent ? parent->codeID() : 0;
        break;
    }
    case Table::conjoints:
        // The table can show more rows than there are stored unions; such a row leaves codeID at 0
        // and no summary is shown.
        if (row < nav->unions().size())
            codeID = nav->unions().at(row).conjoint().codeID();
        break;
    case Table::enfants:
        if (row < nav->enfants().size())
            codeID = nav->enfants().at(row).codeID();
        break;
    case Table::aucune:
        break;
    }
    if (codeID > 0)
        nav->showResumeForIndiId(codeID);
}

void KLSaisieParenteClavier::tableViewSelectionDidChange(KLSaisieParenteTable table)
{
    // Selections moved by a load only refresh the interface: they neither end a creation nor
    // navigate.
    if (m_etat.isLoadingData) {
        m_host.updateInterface();
        return;
    }
    KLIndiNavigation *nav = m_document.navigation();
    const bool noFlash = !m_etat.creationFlashEnCours;
    switch (table) {
    case Table::parents:
        // The selection also moves when the row is being added; isAddingLineParent keeps that move
        // from ending the creation it belongs to.
        if (!m_etat.isAddingLineParent && m_etat.creationParentEnCours && noFlash)
            m_host.finAjoutParentByUndo(false);
        m_host.updateInterface();
        break;
    case Table::conjoints: {
        if (!m_etat.isAddingLineUnion && m_etat.creationUnionEnCours && noFlash)
            (void)m_host.endEditionAndCreationIfNeeded();
        // The row is read after the creation has ended, since that may have moved the selection.
        const int row = m_host.selectedRow(Table::conjoints);
        if (m_etat.isChangingUnionSelectionByKVC)
            m_host.updateInterface();
        else if (nav && row >= 0 && row < nav->unions().size())
            nav->selectUnionByIndex(row);
        // The mark serves for one selection change; the next one made by the user navigates again.
        m_etat.isChangingUnionSelectionByKVC = false;
        break;
    }
    case Table::enfants: {
        if (!m_etat.isAddingLineEnfant && m_etat.creationEnfantEnCours && noFlash)
            (void)m_host.endEditionAndCreationIfNeeded();
        if (m_etat.creationConjointEnfantEnCours && noFlash)
            (void)m_host.endEditionAndCreationIfNeeded();
        const int row = m_host.selectedRow(Table::enfants);
        if (m_etat.isChangingEnfantSelectionByKVC) {
            m_host.updateInterface();
        } else if (nav && row >= 0 && row < nav->enfants().size()) {
            // A copy, not a reference: selectChildByIndex may change the navigation's list before
            // the child is used again.
            const KLIndividu child = nav->enfants().at(row);
            nav->selectChildByIndex(row);
            const qint64 conjointID = nav->parentConjointIDForEnfant(child);
            if (conjointID > 0) {
                nav->selectUnionByConjointId(conjointID);
                const int unionRow = nav->indexOfUnionWithConjointID(conjointID);
                if (unionRow >= 0) {
                    // Set before selectRow, so that the conjoints case above only refreshes the
                    // interface instead of selecting the union a second time.
                    m_etat.isChangingUnionSelectionByKVC = true;
                    m_host.selectRow(Table::conjoints, unionRow);
                }
            }
        }
        m_etat.isChangingEnfantSelectionByKVC = false;
        break;
    }
    case Table::aucune:
        break;
    }
}
