#include "MainDocument/Noyau/Fenetres/KLNoyauTables.h"

#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauLiensModel.h"
#include "MainDocument/Noyau/KLNoyauTablesController.h"
#include "MainDocument/Noyau/KLNoyauUnionsModel.h"
#include "Outils/Categories/Fenetres/KLTextViewCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace
{

// The pop-up cell of the union type: the names of the type menu, the
// union's menu index selected.
class TypeUnionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *combo = new QComboBox(parent);
        combo->addItems(index.data(KLNoyauUnionsModel::TypeNamesRole).toStringList());
        // A choice ends the edit at once, as a pop-up menu does. The editor
        // is closed before the union is saved: the save reloads the table.
        const QPersistentModelIndex cell(index);
        connect(combo, &QComboBox::activated, this, [this, combo, cell](int chosen) {
            emit const_cast<TypeUnionDelegate *>(this)->closeEditor(combo);
            if (cell.isValid())
                const_cast<QAbstractItemModel *>(cell.model())->setData(cell, chosen, Qt::EditRole);
        });
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(Qt::EditRole).toInt());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentIndex(), Qt::EditRole);
    }
};

// The note's text with its character formats, in place of what the view
// held.
void setAttributedText(QTextEdit *view, const KLAttributedString &text)
{
    view->clear();
    QTextCursor cursor(view->document());
    qsizetype at = 0;
    for (const QTextLayout::FormatRange &range : text.formats()) {
        if (range.start > at)
            cursor.insertText(text.string().mid(at, range.start - at), QTextCharFormat());
        cursor.insertText(text.string().mid(range.start, range.length), range.format);
        at = range.start + range.length;
    }
    if (at < text.length())
        cursor.insertText(text.string().mid(at), QTextCharFormat());
}

// The columns of the unions share the table's width: the icon, the number,
// the year and the type keep the room their texts need (the type that of
// its longest name, as its pop-up shows it), and the spouse takes the rest,
// so that every column shows whole at the width the family core gives.
void fitUnionsColumns(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(KLNoyauUnionsModel::Conjoint, QHeaderView::Stretch);
    QStyleOptionComboBox option;
    option.initFrom(table);
    int widest = 0;
    for (const QString &name : KLNoyauUnionsModel::typeNames())
        widest = std::max(widest, table->fontMetrics().horizontalAdvance(name));
    const int typeWidth = table->style()
                              ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                  QSize(widest, table->fontMetrics().height()), table)
                              .width();
    header->setSectionResizeMode(KLNoyauUnionsModel::Type, QHeaderView::Fixed);
    const QString title = table->model()->headerData(KLNoyauUnionsModel::Type, Qt::Horizontal).toString();
    const int titleWidth = header->fontMetrics().horizontalAdvance(title)
        + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->resizeSection(KLNoyauUnionsModel::Type, std::max(typeWidth, titleWidth));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int selectedRowOf(const QTableView *table)
{
    if (!table || !table->selectionModel())
        return -1;
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void selectOnly(QTableView *table, int row)
{
    if (!table || !table->selectionModel() || selectedRowOf(table) == row)
        return;
    if (row < 0 || row >= table->model()->rowCount())
        table->clearSelection();
    else
        table->selectRow(row);
}

} // namespace

struct KLNoyauTables::Private {
    // The widgets, let go when they are destroyed.
    // The program's tables among them, which hold this object as delegate;
    // watched as plain objects, which they still are while they are
    // destroyed.
    struct Watched {
        QPointer<QObject> alive;
        KLTableView *table = nullptr;
    };
    QList<Watched> ownTables;
    QPointer<QTableView> unions;
    QPointer<QTableView> liens;
    QPointer<QTextEdit> noteUnion;
    // The note view as the last emptying left it: its document's revision
    // and its typing format. Still so, an empty note leaves it as it is.
    int emptiedRevision = -1;
    QTextCharFormat emptiedFormat;
    QPointer<QAbstractButton> addLien;
    QPointer<QAbstractButton> removeLien;
    QPointer<QAbstractButton> editLien;
    QPointer<QAbstractButton> navigateLien;
    QPointer<MyDocument> document;
    KLNoyauUnionsModel *unionsModel = nullptr;
    KLNoyauLiensModel *liensModel = nullptr;
    KLNoyauTablesController *controller = nullptr;
    QPointer<QMenu> menu;
    // The tables are being set from the navigation: their selection changes
    // are not handed back to it.
    bool syncing = false;
};

KLNoyauTables::KLNoyauTables(const Widgets &widgets, MyDocument &document)
    : QObject(widgets.unions ? static_cast<QObject *>(widgets.unions) : widgets.liens)
    , d(std::make_unique<Private>())
{
    d->unions = widgets.unions;
    d->liens = widgets.liens;
    d->noteUnion = widgets.noteUnion;
    d->addLien = widgets.addLien;
    d->removeLien = widgets.removeLien;
    d->editLien = widgets.editLien;
    d->navigateLien = widgets.navigateLien;
    d->document = &document;
    d->controller = new KLNoyauTablesController(document, this);
    d->unionsModel = new KLNoyauUnionsModel(document, this);
    d->liensModel = new KLNoyauLiensModel(document, this);
    setUpUnions();
    setUpLiens();
    // After the models: their reset comes first.
    if (KLIndiNavigation *nav = document.navigation()) {
        connect(nav, &KLIndiNavigation::noyauLoaded, this, &KLNoyauTables::syncFromNavigation);
        connect(nav, &KLIndiNavigation::unionSelectionChanged, this, &KLNoyauTables::syncFromNavigation);
        connect(nav, &KLIndiNavigation::selectedLienIndiRowChanged, this, &KLNoyauTables::syncFromNavigation);
    }
    syncFromNavigation();
}

KLNoyauTables::~KLNoyauTables()
{
    // The table that owns this object is being destroyed: only a table that
    // lives on forgets this delegate.
    for (const Private::Watched &watched : d->ownTables) {
        if (watched.alive && watched.alive.data() != parent() && watched.table->delegate() == this)
            watched.table->setDelegate(nullptr);
    }
}

KLNoyauTables *KLNoyauTables::install(const Widgets &widgets, MyDocument &document)
{
    if (!widgets.unions && !widgets.liens)
        return nullptr;
    return new KLNoyauTables(widgets, document);
}

KLNoyauUnionsModel *KLNoyauTables::unionsModel() const
{
    return d->unionsModel;
}
KLNoyauLiensModel *KLNoyauTables::liensModel() const
{
    return d->liensModel;
}
KLNoyauTablesController *KLNoyauTables::controller() const
{
    return d->controller;
}

void KLNoyauTables::prepareTable(
    QTableView *table, QAbstractItemModel *model, void (KLNoyauTables::*selectionChanged)())
{
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The program's table asks this object about clicks, menus and palette
    // drags.
    if (auto *own = qobject_cast<KLTableView *>(table)) {
        own->setDelegate(this);
        own->setCustomHighlightOnExternalMouseDrag(true);
        d->ownTables << Private::Watched { own, own };
    }
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, selectionChanged);
}

void KLNoyauTables::setUpUnions()
{
    QTableView *table = d->unions;
    if (!table)
        return;
    prepareTable(table, d->unionsModel, &KLNoyauTables::unionsSelectionChanged);
    table->setItemDelegateForColumn(KLNoyauUnionsModel::Type, new TypeUnionDelegate(table));
    fitUnionsColumns(table);
    table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
    // Rows are dragged to another place; palette persons are dropped on the
    // table (through this object).
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->setDropIndicatorShown(true);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    table->setDefaultDropAction(Qt::MoveAction);
    table->setDragDropOverwriteMode(false);
    connect(
        d->unionsModel, &KLNoyauUnionsModel::movedToRow, table, [table](int row) { selectOnly(table, row); });
}

void KLNoyauTables::setUpLiens()
{
    QTableView *table = d->liens;
    if (!table)
        return;
    prepareTable(table, d->liensModel, &KLNoyauTables::liensSelectionChanged);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAcceptDrops(true);
    connect(table, &QAbstractItemView::doubleClicked, d->controller,
        &KLNoyauTablesController::editSelectedLienIndi);

    const auto wire = [this](QAbstractButton *button, void (KLNoyauTablesController::*action)()) {
        if (button)
            connect(button, &QAbstractButton::clicked, d->controller, action);
    };
    wire(d->addLien, &KLNoyauTablesController::addLienIndi);
    wire(d->removeLien, &KLNoyauTablesController::removeSelectedLienIndi);
    wire(d->editLien, &KLNoyauTablesController::editSelectedLienIndi);
    wire(d->navigateLien, &KLNoyauTablesController::navigateToSelectedLienIndi);
}

void KLNoyauTables::syncFromNavigation()
{
    const KLIndiNavigation *nav = d->document ? d->document->navigation() : nullptr;
    if (!nav)
        return;
    {
        const QScopedValueRollback guard(d->syncing, true);
        selectOnly(d->unions, nav->indexOfSelectedUnion());
        selectOnly(d->liens, nav->selectedLienIndiRow());
    }
    showNote(nav->indexOfSelectedUnion());
    const bool enabled = d->controller->liensButtonsEnabled();
    for (QAbstractButton *button : { d->removeLien.data(), d->editLien.data(), d->navigateLien.data() }) {
        if (button)
            button->setEnabled(enabled);
    }
}

void KLNoyauTables::showNote(int row)
{
    QTextEdit *view = d->noteUnion;
    if (!view)
        return;
    const KLAttributedString note = d->controller->noteForUnionRow(row);
    QTextDocument *document = view->document();
    if (note.isEmpty() && document->isEmpty() && document->revision() == d->emptiedRevision
        && view->currentCharFormat() == d->emptiedFormat)
        return;
    if (note.isEmpty())
        view->clear();
    else
        setAttributedText(view, note);
    KLTextViewCat::supprimerStyleSiVide(view);
    d->emptiedRevision = note.isEmpty() ? view->document()->revision() : -1;
    d->emptiedFormat = view->currentCharFormat();
}

void KLNoyauTables::unionsSelectionChanged()
{
    if (d->syncing)
        return;
    const int row = selectedRowOf(d->unions);
    d->controller->unionsSelectionDidChange(row);
    showNote(row);
}

void KLNoyauTables::liensSelectionChanged()
{
    if (d->syncing)
        return;
    d->controller->liensSelectionDidChange(selectedRowOf(d->liens));
}

std::optional<KLNoyauTablesController::Table> KLNoyauTables::tableOf(const QWidget *view) const
{
    if (view && view == d->unions)
        return KLNoyauTablesController::Table::Unions;
    if (view && view == d->liens)
        return KLNoyauTablesController::Table::Liens;
    return std::nullopt;
}

void KLNoyauTables::didClickInTableView(KLTableView *table, KLCellPosition cell)
{
    if (const auto which = tableOf(table))
        d->controller->didClickInTable(*which, cell.row, selectedRowOf(table));
}

std::optional<QMenu *> KLNoyauTables::tableViewMenuForRow(KLTableView *table, int row)
{
    const auto which = tableOf(table);
    const qint64 codeID = which ? d->controller->menuIndividuForRow(*which, row) : 0;
    if (codeID < 1 || !d->document)
        return static_cast<QMenu *>(nullptr);
    // One menu at a time: the one of the previous click goes.
    if (d->menu)
        d->menu->deleteLater();
    d->menu = MyDocumentNavigationMenuBuilder::menuNavigation(*d->document, codeID, false, false, table);
    return d->menu.data();
}

bool KLNoyauTables::tableViewShouldEditColumn(KLTableView *table, int column, int row)
{
    (void)row;
    return table == d->unions && column == KLNoyauUnionsModel::Type;
}

Qt::DropAction KLNoyauTables::validateDropOnView(QWidget *view, const QDropEvent *sender)
{
    const auto which = tableOf(view);
    return which && sender ? d->controller->validateExternalDrop(*which, sender->mimeData())
                           : Qt::IgnoreAction;
}

void KLNoyauTables::didDropOnView(QWidget *view, const QDropEvent *sender)
{
    if (const auto which = tableOf(view); which && sender)
        d->controller->externalDrop(*which, sender->mimeData());
}
