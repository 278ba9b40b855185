/*
 * Carries out, on the Qt widgets of one panel, what its row, editing, keyboard and command logic
 * ask for through host interfaces. A field is found by name, a table by its KLSaisieParenteTable
 * value, and a column by its position or its identifier in the table's model. Starting a cell edit
 * turns the column number into an identifier and passes it to the controller; the text being typed
 * is then reached through the view's open line editor, which the completion list also attaches to.
 * No widget or answer is cached, so a result holds only for the moment of the call.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteHosts.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

namespace Champ = KLSaisieParenteChamps;
using Table = KLSaisieParenteTable;

namespace
{

// Gives null when the table has no view, when no cell is open, or when the open editor is not a
// QLineEdit, since qobject_cast turns all of these into null. Callers test the result, which makes
// their work a no-op outside an edit.
QLineEdit *lineEditorOf(const KLSaisieParenteController &panel, Table table)
{
    KLSaisieParenteTableView *view = panel.tableView(table);
    return view ? qobject_cast<QLineEdit *>(view->editor()) : nullptr;
}

} // namespace

// --- The rows' window ---------------------------------------------------------------------

bool KLSaisieParenteLignesAdapter::isEditingCell() const
{
    // At most the first open editor found matters, so the order of the tables has no effect on the
    // answer. The views are used without a test, so the three tables must exist by the time this
    // is called.
    for (Table table : { Table::enfants, Table::conjoints, Table::parents }) {
        if (m_panel.tableView(table)->isEditing())
            return true;
    }
    return false;
}

// The interface returns nothing here, so a refusal is reported through the panel's shared state.
// The flag is only ever raised in this method; a success does not lower it, so a caller that
// relies on it must know its value beforehand.
void KLSaisieParenteLignesAdapter::endCellEditing()
{
    // A refused end keeps the editor open on its cell with what was typed.
    if (!m_panel.endEditing())
        m_panel.etat().endEditingFailed = true;
}

// Only a widget below the panel's root loses the focus. Focus held elsewhere, in another part of
// the window or in a dialog, stays where it is.
void KLSaisieParenteLignesAdapter::resignFirstResponder()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && m_panel.outlets().root->isAncestorOf(focus))
        focus->clearFocus();
}

// The field is looked up again from the name kept in the shared state, so nothing happens when
// that name matches no field of the panel.
void KLSaisieParenteLignesAdapter::refocusEditedField()
{
    if (KLTextField *field = m_panel.field(m_panel.etat().currentEditedField))
        field->setFocus();
}

void KLSaisieParenteLignesAdapter::reloadTable(Table table)
{
    (void)table;
    // The contents of the three tables are read together.
    m_panel.reloadData();
}

void KLSaisieParenteLignesAdapter::reloadData()
{
    m_panel.reloadData();
}

int KLSaisieParenteLignesAdapter::selectedRow(Table table) const
{
    return m_panel.selectedRow(table);
}

void KLSaisieParenteLignesAdapter::selectRow(Table table, int row)
{
    m_panel.selectRow(table, row);
}

// The -1 given for a missing model can be handed straight to editCell(), which ignores negative
// columns.
int KLSaisieParenteLignesAdapter::columnIndex(Table table, const QString &identifier) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model ? model->columnOf(identifier) : -1;
}

// Opens the editor on a cell that may belong to a row the model has not read yet. With 2 rows in
// the model and row 2 asked for, the test 2 >= 2 holds and the contents are reloaded first, so
// that a third row just added can be found. The column is checked beforehand because at() requires
// a valid position.
void KLSaisieParenteLignesAdapter::editCell(Table table, int row, int column)
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    if (!model || column < 0 || column >= model->columnCount())
        return;
    // The rows are those of the current contents.
    if (row >= model->rowCount())
        m_panel.reloadData();
    // The table takes the focus before the editor opens. In the reverse order, setFocus() would
    // pull the focus out of the new editor.
    m_panel.tableView(table)->setFocus();
    m_panel.editCell(table, row, model->colonnes().at(column));
}

// The model's item flags decide, so a change to which cells can be edited belongs in the model and
// not here.
bool KLSaisieParenteLignesAdapter::shouldEditCell(Table table, int row, int column) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model && (model->flags(model->index(row, column)) & Qt::ItemIsEditable);
}

// Empties the text but leaves the editor open on its cell; without an open editor there is nothing
// to clear.
void KLSaisieParenteLignesAdapter::clearCellEditor(Table table)
{
    if (QLineEdit *line = lineEditorOf(m_panel, table))
        line->clear();
}

void KLSaisieParenteLignesAdapter::redrawCell(Table table, int row, const QString &column)
{
    if (KLSaisieParenteTableModel *model = m_panel.model(table))
        model->rafraichirCellule(row, column);
}

void KLSaisieParenteLignesAdapter::focusTable(Table table)
{
    if (KLSaisieParenteTableView *view = m_panel.tableView(table))
        view->setFocus();
}

// The arguments come as column then row, the reverse of editCell(), so they are swapped in the
// call below.
void KLSaisieParenteLignesAdapter::delayedActionsAfterLastCellWasEdited(int column, int row)
{
    // The table is read now and captured by value, since the current table may have changed by the
    // time the deferred call runs.
    const Table table = m_panel.etat().currentTable;
    // The QPointer turns null if the controller is destroyed before the call runs. The captured
    // adapter is used only after that test, so it has to live as long as its panel.
    QPointer<KLSaisieParenteController> panel(&m_panel);
    m_panel.mainDocument().deferCall(0, [this, panel, table, row, column] {
        if (panel && !panel->isInvalidated())
            editCell(table, row, column);
    });
}

void KLSaisieParenteLignesAdapter::updateInterface()
{
    m_panel.updateInterface();
}

void KLSaisieParenteLignesAdapter::positionneVuesWithAnimation(bool animate)
{
    m_panel.positionneVuesWithAnimationDebut(animate);
}

// Works through the button's checked state, as a click would, so a button that is already checked
// emits no second toggle.
void KLSaisieParenteLignesAdapter::expandParents()
{
    m_panel.outlets().disclosureParents->setChecked(true);
}

void KLSaisieParenteLignesAdapter::scrollToTable(Table table)
{
    // The table's number is used directly as an index into the outlet arrays, which are ordered
    // parents, spouses, children. The enumeration has to keep to that order, and a number such as
    // 3 is turned away before it can read past the three entries.
    const int t = int(table);
    if (t < 0 || t > 2)
        return;
    QWidget *box = m_panel.outlets().vues[t];
    // Climbs from the table's box to the nearest enclosing scroll area, so the code does not
    // depend on how deep the layout nests the box. When no parent is a scroll area, the loop runs
    // out and nothing scrolls.
    for (QWidget *up = box ? box->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->ensureWidgetVisible(box);
            return;
        }
    }
}

// Returns as soon as the menu is shown, so the choice arrives later through the callback, or not
// at all if the menu is dismissed. The table must be one of the three, because its number indexes
// the button arrays directly.
void KLSaisieParenteLignesAdapter::popUpMenu(
    Table table, bool adding, const QList<KLMenuItemDescription> &items, std::function<void(int tag)> chosen)
{
    const int t = int(table);
    QToolButton *button = adding ? m_panel.outlets().btnAdd[t] : m_panel.outlets().btnSuppr[t];
    QMenu *menu = KLDescribedMenu::menuForDescription(items, button);
    // popup() does not wait, so the menu has to outlive this method and frees itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The callback is moved into the connection and so lives as long as the menu does. The tag
    // travels in the action's data; an action without data would give 0.
    QObject::connect(menu, &QMenu::triggered, menu, [chosen = std::move(chosen)](QAction *action) {
        if (chosen)
            chosen(action->data().toInt());
    });
    // Opens the menu just under the button: for a button 24 pixels high, the local point (0, 24)
    // is its lower left corner, converted to screen coordinates.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void KLSaisieParenteLignesAdapter::alertError(const KLError &error)
{
    KLFamilyFileAlerts::show(error);
}

// --- The editing's window -----------------------------------------------------------------

QString KLSaisieParenteEditionAdapter::textOfField(const QString &field) const
{
    // An unknown field name and an empty field both give an empty string, so the caller cannot
    // tell them apart.
    KLTextField *widget = m_panel.field(field);
    return widget ? widget->text() : QString();
}

void KLSaisieParenteEditionAdapter::setTextOfField(const QString &field, const QString &text)
{
    if (KLTextField *widget = m_panel.field(field))
        widget->setText(text);
}

void KLSaisieParenteEditionAdapter::setAttributedTextOfField(
    const QString &field, const KLAttributedString &text)
{
    if (KLTextField *widget = m_panel.field(field))
        widget->setAttributedStringValue(text);
}

void KLSaisieParenteEditionAdapter::focusField(const QString &field, bool caretAtEnd)
{
    KLTextField *widget = m_panel.field(field);
    if (!widget)
        return;
    widget->setFocus();
    // With the caret at the end and nothing selected, the next key adds to the text; with
    // everything selected, it replaces the text.
    if (caretAtEnd) {
        widget->deselect();
        widget->end(false);
    } else {
        widget->selectAll();
    }
}

QStringList KLSaisieParenteEditionAdapter::tabulationFields() const
{
    QStringList names;
    for (const auto &[name, widget] : m_panel.m_fields) {
        // isVisible() is also false when a parent is hidden, so fields in a folded area are
        // skipped and the list is empty while the panel is not on screen. The names keep the order
        // in which m_fields yields them.
        if (widget->isVisible())
            names << name;
    }
    return names;
}

int KLSaisieParenteEditionAdapter::indexPopTypeNaissance() const
{
    // Qt gives -1 while no item is selected, so callers must not use the result as an index
    // unchecked.
    return m_panel.outlets().popTypeNaissance->currentIndex();
}

int KLSaisieParenteEditionAdapter::indexPopTypeDeces() const
{
    return m_panel.outlets().popTypeDeces->currentIndex();
}

int KLSaisieParenteEditionAdapter::editedRow(Table table) const
{
    KLSaisieParenteTableView *view = m_panel.tableView(table);
    return view ? view->editedRow() : -1;
}

int KLSaisieParenteEditionAdapter::editedColumn(Table table) const
{
    KLSaisieParenteTableView *view = m_panel.tableView(table);
    return view ? view->editedColumn() : -1;
}

// value() gives an empty string for a position out of range, so the -1 from editedColumn() can be
// passed in without a test.
QString KLSaisieParenteEditionAdapter::columnIdentifier(Table table, int column) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model ? model->colonnes().value(column) : QString();
}

int KLSaisieParenteEditionAdapter::columnOfIdentifier(Table table, const QString &identifier) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model ? model->columnOf(identifier) : -1;
}

int KLSaisieParenteEditionAdapter::selectedRow(Table table) const
{
    return m_panel.selectedRow(table);
}

int KLSaisieParenteEditionAdapter::numberOfRows(Table table) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model ? model->rowCount() : 0;
}

// Reads what is being typed, before it reaches the model. An empty result means either an empty
// editor or no open editor.
QString KLSaisieParenteEditionAdapter::editedCellText(Table table) const
{
    QLineEdit *line = lineEditorOf(m_panel, table);
    return line ? line->text() : QString();
}

void KLSaisieParenteEditionAdapter::setEditedCellText(Table table, const QString &text)
{
    if (QLineEdit *line = lineEditorOf(m_panel, table))
        line->setText(text);
}

// Reads the value held by the model, which can differ from the text of an editor still open on the
// same cell; editedCellText() gives that one.
QVariant KLSaisieParenteEditionAdapter::cellValue(Table table, int row, const QString &identifier) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    if (!model)
        return {};
    return model->index(row, model->columnOf(identifier)).data(Qt::EditRole);
}

// Unlike the version for the rows, this one does not reload the contents when the row lies beyond
// the model, and it stops if the controller reports that the cell did not open.
void KLSaisieParenteEditionAdapter::editCell(Table table, int row, int column)
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    if (!model || column < 0 || column >= model->columnCount())
        return;
    m_panel.tableView(table)->setFocus();
    if (!m_panel.editCell(table, row, model->colonnes().at(column)))
        return;
    // The caret goes to the end with nothing selected, so that typing continues the cell's text
    // instead of overwriting it.
    if (QLineEdit *line = lineEditorOf(m_panel, table)) {
        line->deselect();
        line->end(false);
    }
}

void KLSaisieParenteEditionAdapter::reloadCell(Table table, int row, const QString &identifier)
{
    if (KLSaisieParenteTableModel *model = m_panel.model(table))
        model->rafraichirCellule(row, identifier);
}

void KLSaisieParenteEditionAdapter::renewTabChain()
{
    // Tab moves between the cells of a table; leaving the last table goes
    // back to the surname field through the panel's focus chain.
}

// A type of 0 loads nothing, and neither does an unknown field or a panel without a completion
// list.
void KLSaisieParenteEditionAdapter::loadCompletionsForField(const QString &field, int typeCompletion)
{
    KLListeCompletionController *completion = m_panel.completionList();
    KLTextField *widget = m_panel.field(field);
    if (!completion || !widget || typeCompletion == 0)
        return;
    completion->loadCompletionsForField(
        widget, typeCompletion, &m_panel.mainDocument(), &m_panel, completion->parentWindow());
}

// The list attaches to the editor of the open cell, so the cell must be opened first; called
// earlier, this does nothing.
void KLSaisieParenteEditionAdapter::loadCompletionsForCell(Table table, int typeCompletion)
{
    KLListeCompletionController *completion = m_panel.completionList();
    QLineEdit *line = lineEditorOf(m_panel, table);
    if (!completion || !line || typeCompletion == 0)
        return;
    completion->loadCompletionsForTableView(m_panel.tableView(table), line, typeCompletion,
        &m_panel.mainDocument(), &m_panel, completion->parentWindow());
}

// This setting and the two that follow are dropped silently when the panel has no completion list.
// They are not kept for a list that might appear later.
void KLSaisieParenteEditionAdapter::setCompletionInitialLieuId(qint64 lieuID)
{
    if (KLListeCompletionController *completion = m_panel.completionList())
        completion->setInitialLieuId(lieuID);
}

void KLSaisieParenteEditionAdapter::setCompletionLieuEvent(const KLEvenement &event)
{
    if (KLListeCompletionController *completion = m_panel.completionList())
        completion->setCurrentLieuEvent(event);
}

void KLSaisieParenteEditionAdapter::setCompletionPreventTabulation(bool prevent)
{
    if (KLListeCompletionController *completion = m_panel.completionList())
        completion->setPreventTabulation(prevent);
}

// True lets the edit end. The tests run from left to right, each guarding the next, so the list is
// consulted only about the field it is attached to: if it is completing a place, leaving a name
// field gives true at once.
bool KLSaisieParenteEditionAdapter::completionShouldEndEditingField(const QString &field)
{
    KLListeCompletionController *completion = m_panel.completionList();
    KLTextField *widget = m_panel.field(field);
    // Only the field being completed may have something to settle.
    return !completion || !widget || completion->currentTextField() != widget
        || completion->textFieldShouldEndEditing(widget);
}

bool KLSaisieParenteEditionAdapter::completionShouldEndEditingCell(Table table)
{
    KLListeCompletionController *completion = m_panel.completionList();
    QLineEdit *line = lineEditorOf(m_panel, table);
    // The comparison uses the line editor, because that is what loadCompletionsForCell() handed
    // over as the text field, while the question itself is put to the table view.
    return !completion || !line || completion->currentTextField() != line
        || completion->textFieldShouldEndEditing(m_panel.tableView(table));
}

void KLSaisieParenteEditionAdapter::completionFieldDidEndEditing()
{
    if (KLListeCompletionController *completion = m_panel.completionList())
        completion->fieldDidEndEditing();
}

void KLSaisieParenteEditionAdapter::selectPC()
{
    KLIndiNavigation *navigation = m_panel.navigation();
    // Navigation may be absent or have no central person yet; in both cases the display stays as
    // it is.
    if (navigation && navigation->indiCentral())
        navigation->showResumeForIndiId(navigation->indiCentral()->codeID());
}

void KLSaisieParenteEditionAdapter::checkDoublons(const QString &text, const QString &key)
{
    // The duplicate checks belong to the rows, so the editing reaches them through the controller
    // instead of holding its own link to them.
    m_panel.lignes().checkDoublonsWithString(text, key);
}

void KLSaisieParenteEditionAdapter::checkDoublonsConjointEnfant(const QString &text, const QString &key)
{
    m_panel.lignes().checkDoublonsConjointEnfantWithString(text, key);
}

bool KLSaisieParenteEditionAdapter::checkSexeEnfantAndAlertInRow(int row)
{
    return m_panel.lignes().checkSexeEnfantAndAlertInRow(row);
}

QString KLSaisieParenteEditionAdapter::formattedPrenoms(const QString &text, const KLIndividu *person) const
{
    // The cell being edited shows the plain text of the formatted first names.
    KLIndividu copy = person ? *person : KLIndividu(&m_panel.mainDocument());
    // The id is read from the copy, so nothing is called on the person passed in. Without a
    // person, 0 is passed as the id.
    return m_panel.contenu().formattedPrenoms(text, person ? copy.loadedPrenomUsuelID() : 0).string();
}

void KLSaisieParenteEditionAdapter::showAlert(const KLAlertRequest &request, KLAlertCompletion completion)
{
    KLAlertService::open(request, std::move(completion));
}

// --- Keyboard, focus and selection --------------------------------------------------------

Table KLSaisieParenteClavierAdapter::focusedTable() const
{
    return m_panel.tableHolding(QApplication::focusWidget());
}

// True when no widget has the focus or when the window itself has it. As soon as a field, a table
// or a cell editor holds it, the answer is false. A null focus can also mean that the application
// is inactive, which isKeyWindow() helps to tell apart.
bool KLSaisieParenteClavierAdapter::windowHoldsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return !focus || focus == m_panel.outlets().root->window();
}

bool KLSaisieParenteClavierAdapter::isKeyWindow() const
{
    return m_panel.outlets().root->window()->isActiveWindow();
}

int KLSaisieParenteClavierAdapter::numberOfRows(Table table) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model ? model->rowCount() : 0;
}

int KLSaisieParenteClavierAdapter::numberOfColumns(Table table) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model ? model->columnCount() : 0;
}

QString KLSaisieParenteClavierAdapter::columnIdentifier(Table table, int column) const
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    return model ? model->colonnes().value(column) : QString();
}

int KLSaisieParenteClavierAdapter::selectedRow(Table table) const
{
    return m_panel.selectedRow(table);
}

void KLSaisieParenteClavierAdapter::selectRow(Table table, int row)
{
    m_panel.selectRow(table, row);
}

void KLSaisieParenteClavierAdapter::setEditedCellText(Table table, const QString &text)
{
    if (QLineEdit *line = lineEditorOf(m_panel, table))
        line->setText(text);
}

// Passes the row on as given, with no reload for a row beyond the model, and leaves the caret
// where the opened editor puts it.
void KLSaisieParenteClavierAdapter::editCell(Table table, int row, int column)
{
    KLSaisieParenteTableModel *model = m_panel.model(table);
    if (!model || column < 0 || column >= model->columnCount())
        return;
    m_panel.tableView(table)->setFocus();
    m_panel.editCell(table, row, model->colonnes().at(column));
}

void KLSaisieParenteClavierAdapter::focusTable(Table table)
{
    if (KLSaisieParenteTableView *view = m_panel.tableView(table))
        view->setFocus();
}

void KLSaisieParenteClavierAdapter::redrawLater(Table table)
{
    if (KLSaisieParenteTableView *view = m_panel.tableView(table)) {
        // Items are painted on the viewport, so that is the widget to update. It is also the
        // timer's context object: if it is destroyed first, Qt drops the call, and the lambda
        // needs no null test.
        QPointer<QWidget> viewport = view->viewport();
        QTimer::singleShot(0, viewport, [viewport] { viewport->update(); });
    }
}

void KLSaisieParenteClavierAdapter::ajoutLigneUnion()
{
    m_panel.ajoutLigneUnion();
}

void KLSaisieParenteClavierAdapter::ajoutLigneEnfant()
{
    m_panel.ajoutLigneEnfant();
}

void KLSaisieParenteClavierAdapter::ajoutPere()
{
    m_panel.ajoutPere();
}

void KLSaisieParenteClavierAdapter::ajoutMere()
{
    m_panel.ajoutMere();
}

// Goes straight to the rows, whereas the four additions above pass through the controller's own
// methods.
void KLSaisieParenteClavierAdapter::ajoutConjointEnfant()
{
    m_panel.lignes().ajoutConjointEnfant();
}

// The answer is reversed for the keyboard code: true means that it may go on, false that an edit
// is still open and must be left alone.
bool KLSaisieParenteClavierAdapter::endEditionAndCreationIfNeeded()
{
    // The rows answer true when the edit could not end.
    return !m_panel.lignes().endEditionAndCreationIfNeeded(nullptr);
}

void KLSaisieParenteClavierAdapter::finAjoutParentByUndo(bool undo)
{
    m_panel.lignes().finAjoutParentByUndo(undo);
}

void KLSaisieParenteClavierAdapter::updateInterface()
{
    m_panel.updateInterface();
}

// --- The commands of the identity area ------------------------------------------------------

void KLSaisieParenteCommandesAdapter::endEditingAndFocus()
{
    // Does nothing if the panel sits in a window of another type. The result is discarded, so a
    // caller that must know whether the edit ended has to use endEditionAndCreationIfNeeded().
    if (auto *window = qobject_cast<KLWindow *>(m_panel.outlets().root->window()))
        (void)window->endEditingAndFocus();
}

// Takes the focus off the panel's widgets and gives it to the window itself, a state that the
// keyboard adapter's windowHoldsFocus() reports as true.
void KLSaisieParenteCommandesAdapter::focusWindow()
{
    m_panel.outlets().root->window()->setFocus();
}

// Reversed as in the keyboard adapter, so that a command proceeds only on true.
bool KLSaisieParenteCommandesAdapter::endEditionAndCreationIfNeeded()
{
    // The rows answer true when the edit could not end.
    return !m_panel.lignes().endEditionAndCreationIfNeeded(nullptr);
}

int KLSaisieParenteCommandesAdapter::selectedRow(Table table) const
{
    return m_panel.selectedRow(table);
}
