/*
 * Adds, removes, sizes and sorts the columns of a tree or table view whose model is a
 * KLTableColumnsModel. The model holds the columns and sort descriptors, the view one delegate per
 * column and the header the pixel widths, so a change is carried to all of them under the same
 * logical index. Adding a column also wires header clicks, which put new descriptors in the model
 * and then set the arrow from them. Another part finds the open cell editor and has its delegate
 * commit and close it.
 */
#include "Outils/Categories/Fenetres/KLTableViewCat.h"

#include "Outils/Controls/Fenetres/KLTextFieldCellWithHintDescription.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

#include <cmath>

namespace
{

constexpr double kMinimumWidth = 40;
constexpr const char *kSortWired = "klTableViewCatSortWired";

// Whether a view is editing a cell (its state is for its own subclasses).
struct EditingReader : QAbstractItemView {
    static bool isEditing(const QAbstractItemView *view)
    {
        // state() is protected; naming it through the derived struct gives a member pointer of the
        // base class, which can be called on any view without casting it.
        const auto state = &EditingReader::state;
        return (view->*state)() == EditingReader::EditingState;
    }
};

int points(double width)
{
    if (!std::isfinite(width) || width <= 0)
        return 0;
    // The cap keeps the rounded value within int: 79.6 gives 80, 1e12 gives 100000.
    return int(std::lround(std::min(width, 100000.0)));
}

// A click on a header sorts on its column's prototype: the same column again
// turns the direction round. A column without prototype keeps the order in force.
void headerClicked(QAbstractItemView *view, int section)
{
    KLTableColumnsModel *model = KLTableViewCat::columnsModel(view);
    if (!model || section < 0 || section >= model->tableColumns().size())
        return;
    const std::optional<KLSortDescriptor> &prototype
        = model->tableColumns().at(section).sortDescriptorPrototype;
    if (prototype) {
        // With orders (name, date) both ascending, a click on date gives (date, name), date taking
        // its prototype's direction. A second click finds date first and makes it descending.
        // Skipping the same key below keeps it from being listed twice.
        KLSortDescriptor next = *prototype;
        const QList<KLSortDescriptor> &current = model->sortDescriptors();
        if (!current.isEmpty() && current.first().key == prototype->key)
            next.ascending = !current.first().ascending;
        QList<KLSortDescriptor> descriptors { next };
        for (const KLSortDescriptor &other : current) {
            if (other.key != next.key)
                descriptors.append(other);
        }
        model->setSortDescriptors(descriptors);
    }
    // Needed even without a prototype: the header moves its arrow to the clicked section by
    // itself, and this puts it back on the order in force.
    KLTableViewCat::updateSortIndicator(view);
}

void wireSorting(QAbstractItemView *view)
{
    QHeaderView *header = KLTableViewCat::header(view);
    // Runs for every added column, but the property lets it connect once per view; a second
    // connection would turn the direction round twice per click.
    if (!header || view->property(kSortWired).toBool())
        return;
    view->setProperty(kSortWired, true);
    // The view never sorts the model by itself: the sort orders go to the model.
    if (auto *tree = qobject_cast<QTreeView *>(view))
        tree->setSortingEnabled(false);
    else if (auto *table = qobject_cast<QTableView *>(view))
        table->setSortingEnabled(false);
    header->setSectionsClickable(true);
    // Must follow setSortingEnabled(false), which hides the indicator.
    header->setSortIndicatorShown(true);
    QObject::connect(
        header, &QHeaderView::sectionClicked, view, [view = QPointer<QAbstractItemView>(view)](int section) {
            if (view)
                headerClicked(view, section);
        });
}

void addColumn(QAbstractItemView *view, const QString &identifier, const QString &texte, const QString &hint,
    double width, const std::optional<KLSortDescriptor> &sortDescriptor, bool checkBox)
{
    KLTableColumnsModel *model = KLTableViewCat::columnsModel(view);
    QHeaderView *header = KLTableViewCat::header(view);
    if (!model || !header)
        return;
    wireSorting(view);
    KLTableColumn column;
    column.identifier = identifier;
    column.title = texte;
    column.hint = hint;
    column.width = std::isfinite(width) && width > 0 ? width : 0;
    column.checkBox = checkBox;
    column.sortDescriptorPrototype = sortDescriptor;
    model->appendTableColumn(column);
    // The model must have the column first: its index is the last position, and the header ignores
    // a resize of a section it doesn't have.
    const int logical = int(model->tableColumns().size()) - 1;
    QAbstractItemDelegate *cell = checkBox
        ? new QStyledItemDelegate(view)
        : static_cast<QAbstractItemDelegate *>(new KLTextFieldCellWithHintDescription(view));
    // The view doesn't take ownership of a column delegate. The parent given above does, and it's
    // also how the removal functions recognize the delegates made here.
    view->setItemDelegateForColumn(logical, cell);
    header->resizeSection(logical, points(column.width));
    KLTableViewCat::updateSortIndicator(view);
}

} // namespace

namespace KLTableViewCat
{

QHeaderView *header(const QAbstractItemView *view)
{
    if (auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->header();
    if (auto *table = qobject_cast<const QTableView *>(view))
        return table->horizontalHeader();
    return nullptr;
}

KLTableColumnsModel *columnsModel(const QAbstractItemView *view)
{
    return view ? qobject_cast<KLTableColumnsModel *>(view->model()) : nullptr;
}

double tableWidth(const QAbstractItemView *view)
{
    if (!view)
        return 0.0;
    // Columns wider than the view make the table as wide as they are.
    const QHeaderView *head = header(view);
    // A 500 pixel viewport with 620 pixels of sections gives 620.
    return double(std::max(view->viewport()->width(), head ? head->length() : 0));
}

void deleteAllColumn(QAbstractItemView *view)
{
    KLTableColumnsModel *model = columnsModel(view);
    if (!model)
        return;
    // Going from the end keeps the remaining indexes valid. The delegate is taken off before its
    // column goes, because the view stores delegates by number and wouldn't move them.
    for (int i = int(model->tableColumns().size()) - 1; i >= 0; --i) {
        QAbstractItemDelegate *cell = view->itemDelegateForColumn(i);
        view->setItemDelegateForColumn(i, nullptr);
        // A delegate with another parent belongs to someone else and is only detached.
        if (cell && cell->parent() == view)
            cell->deleteLater();
        model->removeTableColumn(i);
    }
    updateSortIndicator(view);
}

void optimizeWidthColonnes(QAbstractItemView *view)
{
    KLTableColumnsModel *model = columnsModel(view);
    QHeaderView *head = header(view);
    if (!model || !head)
        return;
    const int count = int(model->tableColumns().size());
    if (count == 0)
        return;
    // Since the total is at least the present header length, wide columns are evened out, not
    // squeezed into the viewport: 620 over 4 columns gives 155 each.
    const double width = tableWidth(view) / count;
    // Stays in force on the header, so later dragging can't go below it either.
    head->setMinimumSectionSize(int(kMinimumWidth));
    for (int i = 0; i < count; ++i) {
        model->setTableColumnWidth(i, width, kMinimumWidth);
        // With 20 columns in 500 pixels the share is 25, and each section gets 40.
        head->resizeSection(i, std::max(points(width), int(kMinimumWidth)));
    }
}

void addTableColumnWithIdentifier(QAbstractItemView *view, const QString &identifier, const QString &texte,
    const QString &hint, double width, const std::optional<KLSortDescriptor> &sortDescriptor)
{
    addColumn(view, identifier, texte, hint, width, sortDescriptor, false);
}

void addCheckBoxTableColumnWithIdentifier(QAbstractItemView *view, const QString &identifier,
    const QString &texte, const QString &hint, double width,
    const std::optional<KLSortDescriptor> &sortDescriptor)
{
    addColumn(view, identifier, texte, hint, width, sortDescriptor, true);
}

bool removeTableColumnWithIdentifier(QAbstractItemView *view, const QString &identifier)
{
    KLTableColumnsModel *model = columnsModel(view);
    if (!model)
        return false;
    const int removed = model->columnWithIdentifier(identifier);
    if (removed < 0)
        return false;
    // Cells follow their columns: those after the removed one move down by one.
    const int count = int(model->tableColumns().size());
    QList<QAbstractItemDelegate *> cells;
    for (int i = 0; i < count; ++i)
        cells.append(view->itemDelegateForColumn(i));
    // Removing column 1 of four with delegates a, b, c, d leaves a, c, d and nothing on the last,
    // which matches the columns once the model has dropped its own.
    for (int i = removed; i < count; ++i)
        view->setItemDelegateForColumn(i, i + 1 < count ? cells.at(i + 1) : nullptr);
    if (QAbstractItemDelegate *cell = cells.at(removed); cell && cell->parent() == view)
        cell->deleteLater();
    model->removeTableColumn(removed);
    updateSortIndicator(view);
    return true;
}

QList<int> columnsInDisplayOrder(const QAbstractItemView *view)
{
    QList<int> columns;
    KLTableColumnsModel *model = columnsModel(view);
    QHeaderView *head = header(view);
    if (!model || !head)
        return columns;
    // Visual positions follow the user's dragging: if column 2 of three was moved to the front and
    // column 1 is hidden, the result is 2, 0.
    for (int visual = 0; visual < head->count(); ++visual) {
        const int logical = head->logicalIndex(visual);
        if (logical >= 0 && logical < model->tableColumns().size() && !head->isSectionHidden(logical))
            columns.append(logical);
    }
    return columns;
}

double widthOfColumn(const QAbstractItemView *view, int column)
{
    QHeaderView *head = header(view);
    return head && column >= 0 && column < head->count() ? double(head->sectionSize(column)) : 0.0;
}

void updateSortIndicator(QAbstractItemView *view)
{
    KLTableColumnsModel *model = columnsModel(view);
    QHeaderView *head = header(view);
    if (!model || !head)
        return;
    // Setting the indicator emits sortIndicatorChanged; blocked, it can't be taken for a new sort
    // request.
    const QSignalBlocker blocker(head);
    if (!model->sortDescriptors().isEmpty()) {
        const KLSortDescriptor &first = model->sortDescriptors().first();
        const QList<KLTableColumn> &columns = model->tableColumns();
        for (int i = 0; i < columns.size(); ++i) {
            // Only the leading descriptor is shown, on the first column whose prototype has its
            // key; the direction is the descriptor's, not the prototype's.
            if (columns.at(i).sortDescriptorPrototype
                && columns.at(i).sortDescriptorPrototype->key == first.key) {
                head->setSortIndicator(i, first.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
                return;
            }
        }
    }
    // No indicator: a section out of range.
    head->setSortIndicator(-1, Qt::AscendingOrder);
}

KLEditedCell editedCell(const QAbstractItemView *view)
{
    if (!view || !EditingReader::isEditing(view))
        return {};
    const QModelIndex index = view->currentIndex();
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return {};
    QWidget *focus = view->focusWidget();
    // The viewport isn't its own ancestor, so focus on the viewport itself doesn't count as an
    // editor.
    QWidget *editor = focus && view->viewport()->isAncestorOf(focus) ? focus : nullptr;
    if (!editor)
        editor = view->indexWidget(index);
    // The editor can still be null here with a valid index, so callers must test both.
    return { index, editor };
}

bool endEditing(QAbstractItemView *view)
{
    const KLEditedCell cell = editedCell(view);
    if (!cell.index.isValid() || !cell.editor)
        return false;
    QAbstractItemDelegate *delegate = view->itemDelegateForIndex(cell.index);
    if (!delegate)
        return false;
    // The editor may be a child of the widget the delegate made: find the delegate's own.
    QWidget *editor = cell.editor;
    // Focus may sit in the line edit inside a spin box; climbing until the parent is the viewport
    // reaches the spin box. Running out of parents ends with null.
    while (editor && editor->parentWidget() != view->viewport())
        editor = editor->parentWidget();
    if (!editor)
        return false;
    // Commit comes first, while the editor still exists to be read. True means both signals were
    // sent, not that the model accepted the value.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

} // namespace KLTableViewCat
