/*
 * Filters the events of the three tables' viewports before the tables see them. A left press on a
 * pop-up cell of a saved child selects the cell, opens a menu under it and is consumed together
 * with its release; other presses go on to the table. The menus do not block: the choice arrives
 * later through their triggered signal, possibly after close(), so the handlers test m_panel
 * again. Tooltip events are answered here only for cells that have no tooltip of their own.
 */
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParentePopUpCells.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteTableView.h"
#include "MainDocument/SaisieParente/KLSaisieParenteMenus.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>

namespace Col = KLSaisieParenteColonnes;
using Table = KLSaisieParenteTable;

KLSaisieParentePopUpCells::KLSaisieParentePopUpCells(KLSaisieParenteController &panel,
    KLSaisieParenteMenus &menus, std::function<void(int row)> newSpouse, QObject *parent)
    : QObject(parent)
    , m_panel(&panel)
    , m_menus(menus)
    , m_newSpouse(std::move(newSpouse))
{
    // The order must match the values of the enumeration, since other methods read
    // m_views[int(table)]. The same list stands in tableOfViewport().
    const Table tables[3] = { Table::parents, Table::conjoints, Table::enfants };
    for (int t = 0; t < 3; ++t) {
        m_views[t] = panel.tableView(tables[t]);
        // Item views receive their mouse and tooltip events on the viewport, so a filter on the
        // view itself would miss them.
        if (m_views[t])
            m_views[t]->viewport()->installEventFilter(this);
    }
}

KLSaisieParentePopUpCells::~KLSaisieParentePopUpCells()
{
    close();
}

void KLSaisieParentePopUpCells::close()
{
    // A null panel is the mark of the closed state, tested by the filter and by menus still open.
    // Calling this again is harmless, which the destructor needs after an explicit close.
    m_panel = nullptr;
    m_newSpouse = {};
    for (const QPointer<KLSaisieParenteTableView> &view : m_views) {
        // The views are guarded pointers, so a table already destroyed is skipped.
        if (view)
            view->viewport()->removeEventFilter(this);
    }
}

Table KLSaisieParentePopUpCells::tableOfViewport(const QObject *viewport) const
{
    const Table tables[3] = { Table::parents, Table::conjoints, Table::enfants };
    for (int t = 0; t < 3; ++t) {
        if (m_views[t] && m_views[t]->viewport() == viewport)
            return tables[t];
    }
    return Table::aucune;
}

bool KLSaisieParentePopUpCells::eventFilter(QObject *watched, QEvent *event)
{
    // Once closed, or for an object that is not one of the viewports, the event goes on untouched.
    const Table table = m_panel ? tableOfViewport(watched) : Table::aucune;
    if (table == Table::aucune)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Treated like a simple press, so a double click on a pop-up cell does not reach the table and
    // start its editor.
    case QEvent::MouseButtonDblClick:
        // Each press starts afresh: if the release of an earlier one never arrived, for instance
        // because the menu received it, a later release is not swallowed by mistake.
        m_swallowRelease = false;
        if (table == Table::enfants && mousePressed(static_cast<QMouseEvent *>(event))) {
            m_swallowRelease = true;
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    case QEvent::ToolTip:
        return toolTip(table, static_cast<QHelpEvent *>(event));
    default:
        return false;
    }
}

bool KLSaisieParentePopUpCells::mousePressed(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    KLSaisieParenteTableView *view = m_views[int(Table::enfants)];
    const QModelIndex index = view->indexAt(event->position().toPoint());
    if (!index.isValid())
        return false;
    // The column is known by its name, not its number, so the test holds whatever place the column
    // has.
    const QString colonne = index.data(KLSaisieParenteTableModel::ColonneRole).toString();
    if (colonne != Col::lit && colonne != Col::nombreUnions)
        return false;
    const int row = index.row();
    // A saved child only: the row being typed keeps the cell's own editor.
    const KLSaisieParenteContenu &contenu = m_panel->contenu();
    // With 3 saved children, rows 0 to 2 can pass and row 3 is refused. A row in creation is
    // refused even within that range.
    if (row >= contenu.nombreEnfants() || contenu.isRowInCreation(Table::enfants, row))
        return false;
    const Qt::ItemFlags flags = index.flags();
    // The two columns differ: the model never marks nombreUnions as editable, so being enabled is
    // enough there, while lit must also be editable because its menu writes a value.
    if (!flags.testFlag(Qt::ItemIsEnabled) || (colonne == Col::lit && !flags.testFlag(Qt::ItemIsEditable)))
        return false;
    // The press selects the cell as the table would; an edit that cannot
    // end keeps the table where it is, and no menu opens.
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(index);
    // The selection can be refused in three ways: the current cell did not change, an editor is
    // still open, or the panel kept another row. The press is consumed all the same, so the table
    // does not act on it.
    if (view->currentIndex() != index || view->isEditing() || m_panel->selectedRow(Table::enfants) != row)
        return true;
    if (colonne == Col::lit)
        openMenuLits(row);
    else
        openMenuConjoints(row);
    return true;
}

void KLSaisieParentePopUpCells::openMenuLits(int row)
{
    const std::optional<KLMenuDescription> description = m_menus.menuLits();
    if (!description)
        return;
    KLSaisieParenteTableView *view = m_views[int(Table::enfants)];
    KLSaisieParenteTableModel *model = m_panel->model(Table::enfants);
    const QModelIndex index = model->index(row, model->columnOf(Col::lit));
    // The items stand for the cell's values by their place: the empty one,
    // the unknown parent (1), then each spouse; the current one is checked.
    KLMenuDescription items = *description;
    const int current = index.data(Qt::EditRole).toInt();
    for (int i = 0; i < items.size(); ++i) {
        // The place becomes the value written. With the items empty, unknown, spouse A and spouse
        // B, a current value of 2 checks spouse A, and choosing spouse B writes 3.
        items[i].tag = i;
        items[i].checkable = i > 0;
        items[i].checked = i > 0 && i == current;
    }
    QMenu *menu = KLDescribedMenu::menuForDescription(items, view);
    menu->setObjectName(QStringLiteral("menuLits"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The rows may change while the menu is open. A persistent index follows its cell, and becomes
    // invalid if the model is reset, where a plain row number could point at another child.
    const QPersistentModelIndex cell(index);
    connect(menu, &QMenu::triggered, this, [this, cell, current](QAction *action) {
        const int chosen = action->data().toInt();
        // The empty item (0) and the value already in place write nothing.
        if (!m_panel || !cell.isValid() || chosen < 1 || chosen == current)
            return;
        // An index gives only a const model, hence the cast. Going through setData() keeps the
        // model's own write path and its change signal.
        const_cast<QAbstractItemModel *>(cell.model())->setData(cell, chosen, Qt::EditRole);
    });
    // popup() returns at once, unlike exec(), so the menu must live on the heap; it deletes itself
    // on closing.
    menu->popup(view->viewport()->mapToGlobal(view->visualRect(index).bottomLeft()));
}

void KLSaisieParentePopUpCells::openMenuConjoints(int row)
{
    KLIndiNavigation *nav = m_panel->navigation();
    // The row comes from the table, so it is checked against the navigation's own list before
    // being used in it.
    if (!nav || row < 0 || row >= nav->enfants().size())
        return;
    const KLIndividu child = nav->enfants().at(row);
    const std::optional<KLMenuDescription> description = m_menus.menuConjoints(&child);
    if (!description)
        return;
    KLSaisieParenteTableView *view = m_views[int(Table::enfants)];
    KLSaisieParenteTableModel *model = m_panel->model(Table::enfants);
    const QModelIndex index = model->index(row, model->columnOf(Col::nombreUnions));
    QMenu *menu = KLDescribedMenu::menuForDescription(*description, view);
    menu->setObjectName(QStringLiteral("menuConjoints"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, this, [this, row](QAction *action) {
        // Only the new spouse entry is acted on here; the other items are ignored by this handler.
        if (m_panel && m_newSpouse
            && action->property(KLDescribedMenu::kActionProperty).toString()
                == KLSaisieParenteMenus::actionNouveauConjoint())
            m_newSpouse(row);
    });
    menu->popup(view->viewport()->mapToGlobal(view->visualRect(index).bottomLeft()));
}

bool KLSaisieParentePopUpCells::toolTip(Table table, QHelpEvent *event)
{
    KLSaisieParenteTableView *view = m_views[int(table)];
    const QModelIndex index = view->indexAt(event->pos());
    // Outside the cells, and cells with a tooltip of their own: the table's.
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return false;
    const QString colonne = index.data(KLSaisieParenteTableModel::ColonneRole).toString();
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect rect = view->visualRect(index);
    // The usual item drawing of Qt styles leaves this margin on both sides of the text. In a cell
    // 80 wide with a margin of 3, 74 remain: a text of 74 fits, one of 75 is cut.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const bool cut = view->fontMetrics().horizontalAdvance(text) > rect.width() - 2 * margin;
    // Giving the cell's rectangle makes the tooltip disappear when the mouse leaves the cell.
    if (cut && !text.isEmpty() && KLSaisieParenteMenus::shouldShowCellExpansion(colonne))
        QToolTip::showText(event->globalPos(), text, view->viewport(), rect);
    else
        QToolTip::hideText();
    // Handled even when nothing is shown, so a tooltip left by another cell does not stay.
    return true;
}
