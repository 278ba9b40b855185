/*
 * Shows the rows of a KLGestionEvenementsModel in a two-column table and passes the user's choices
 * back to it. The controller holds the rows by value and the table model only points at them, so
 * both work on one state: a click on a check box goes through setData into the rows, and
 * rebuildSelecting refills the rows and then resets the table. Changed flags are saved by
 * saveModified, which finish calls on OK. Editing a label is left to the callback given at
 * construction; rebuildSelecting then brings the new labels in.
 */
#include "Saisie/TypesEvenements/Fenetres/KLGestionEvenementsController.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Saisie/TypesEvenements/Fenetres/KLWindowModalOpening.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// --- The table ---------------------------------------------------------------------------

KLGestionEvenementsTableModel::KLGestionEvenementsTableModel(KLGestionEvenementsModel *rows, QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
{
}

int KLGestionEvenementsTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table, so only the invalid
    // root index gets the real count.
    return parent.isValid() ? 0 : m_rows->rowCount();
}

int KLGestionEvenementsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KLGestionEvenementsTableModel::data(const QModelIndex &index, int role) const
{
    // checkIndex also refuses an index of another model or one past the current rows, so at(row)
    // below needs no range test of its own.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const bool heading = m_rows->isGroupRow(row);
    if (index.column() == Intitule) {
        if (role == Qt::DisplayRole) {
            QString text = m_rows->intitule(row);
            // The tab of a variant row is shown as an indent.
            if (text.startsWith(QLatin1Char('\t')))
                text = QStringLiteral("      ") + text.mid(1);
            return text;
        }
        // Headings are tested first, so the entry of a heading row is not read here.
        if (role == Qt::FontRole && (heading || m_rows->rows().at(row).entry.rootElement())) {
            QFont font;
            font.setBold(true);
            return font;
        }
        // A heading stays an enabled item (see flags), so its grey has to be given here.
        if (role == Qt::ForegroundRole && heading)
            return QPalette().color(QPalette::Disabled, QPalette::Text);
        return {};
    }
    // A heading returns no check state at all, which keeps the view from drawing a box on it.
    if (index.column() == ShowInList && !heading && role == Qt::CheckStateRole)
        return m_rows->showInList(row) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool KLGestionEvenementsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != ShowInList
        || role != Qt::CheckStateRole || !m_rows->isCheckBoxEnabled(index.row()))
        return false;
    // The rows offer only a toggle, so a value that changes nothing must be turned away. With the
    // flag already on, setting Qt::Checked again gives wanted == true, equal to showInList, and
    // returns false; toggling would have switched it off.
    const bool wanted = value.toInt() == Qt::Checked;
    if (wanted == m_rows->showInList(index.row()))
        return false;
    m_rows->toggleShowInList(index.row());
    // The rules may change other rows of the type.
    emit dataChanged(
        this->index(0, ShowInList), this->index(rowCount() - 1, ShowInList), { Qt::CheckStateRole });
    return true;
}

Qt::ItemFlags KLGestionEvenementsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const int row = index.row();
    // Enabled but not selectable: the heading keeps its normal drawing and stays out of the
    // selection.
    if (m_rows->isGroupRow(row))
        return Qt::ItemIsEnabled;
    // A locked box loses ItemIsEnabled on its own cell only; the label cell of the same row stays
    // enabled and selectable.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ShowInList) {
        flags |= Qt::ItemIsUserCheckable;
        if (!m_rows->isCheckBoxEnabled(row))
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

QVariant KLGestionEvenementsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == Intitule)
        return loc("KLLOC_GESTION_EVENEMENTS_INTITULE");
    if (section == ShowInList)
        return loc("KLLOC_GESTION_EVENEMENTS_AFFICHER");
    return {};
}

void KLGestionEvenementsTableModel::reload()
{
    // The rows have already been replaced when rebuildSelecting calls this, so nothing stands
    // between the two calls. The reset drops the view's selection and emits modelReset, which runs
    // spanHeadings(); a caller that wants a selected row must select it afterwards.
    beginResetModel();
    endResetModel();
}

// --- The window --------------------------------------------------------------------------

KLGestionEvenementsController::KLGestionEvenementsController(MyDocument *document, bool indiKind,
    std::function<void(const KLEventCoupleTypeSurcharge &)> edit, Completion done)
    : m_document(document)
    , m_editEntry(std::move(edit))
    , m_done(std::move(done))
{
    // The rows come before build(), which reads their kind for the title and their headings for
    // the spans.
    if (document)
        m_rows.build(KLEventTypesVocabulary::forDocument(document), indiKind);
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    window->setObjectName(QStringLiteral("winGestionEvenements"));
    window->setNeedsDisablingWhenModal(false);
    // build() fetches the window through window(), so it has to be set first.
    setWindow(window);
    build();
    awakeFromNib();
}

KLGestionEvenementsController::~KLGestionEvenementsController()
{
    // Destroying the widgets can still emit signals, and the members used by the slots are gone
    // before the base class is destroyed. The selection model is a child of the table, so the
    // recursive findChildren reaches it too.
    if (KLWindow *win = window())
        for (QObject *child : win->findChildren<QObject *>())
            child->disconnect(this);
}

void KLGestionEvenementsController::build()
{
    KLWindow *win = window();
    win->setWindowTitle(loc(m_rows.indiKind() ? "KL_LOC_EVENEMENTS_PERSONNALISER_INDI_TITLE"
                                              : "KL_LOC_EVENEMENTS_PERSONNALISER_UNION_TITLE"));
    auto *content = new QWidget(win);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);

    m_tableModel = new KLGestionEvenementsTableModel(&m_rows, this);
    m_table = new QTableView(content);
    m_table->setObjectName(QStringLiteral("tableViewGestionEvents"));
    // The model must be set before the header modes, as the two sections do not exist without it,
    // and before the connection to selectionModel(), as setModel() installs a new selection model.
    m_table->setModel(m_tableModel);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell editor ever opens, which leaves the double-click free for the override panel. Check
    // boxes still work, because the delegate toggles them without an editor.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(22);
    m_table->horizontalHeader()->setSectionResizeMode(
        KLGestionEvenementsTableModel::Intitule, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(
        KLGestionEvenementsTableModel::ShowInList, QHeaderView::ResizeToContents);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    column->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    m_edit = new QPushButton(loc("KLLOC_GESTION_EVENEMENTS_MODIFIER"), content);
    m_edit->setObjectName(QStringLiteral("btnEditTypeFromWindow"));
    m_edit->setEnabled(false);
    m_cancel = new QPushButton(loc("KLLOC_GESTION_EVENEMENTS_ANNULER"), content);
    m_ok = new QPushButton(loc("KLLOC_GESTION_EVENEMENTS_OK"), content);
    m_ok->setDefault(true);
    buttons->addWidget(m_edit);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
    win->setCentralWidget(content);
    win->resize(460, 520);

    connect(m_ok, &QPushButton::clicked, this, &KLGestionEvenementsController::valideGestionEvenements);
    connect(m_cancel, &QPushButton::clicked, this, &KLGestionEvenementsController::annuleGestionEvenements);
    connect(m_edit, &QPushButton::clicked, this, &KLGestionEvenementsController::editEventTypeFromWindow);
    // The edit acts on the selected row, which need not be the heading that was clicked, so
    // headings are filtered out here.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && !m_rows.isGroupRow(index.row()))
            editEventTypeFromWindow();
    });
    connect(m_tableModel, &QAbstractItemModel::modelReset, this, [this] { spanHeadings(); });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLGestionEvenementsController::selectionDidChange);
    // The rows were filled before modelReset was connected, so the first spans are set by hand.
    spanHeadings();
}

void KLGestionEvenementsController::spanHeadings()
{
    // Spans are tied to row numbers. If a heading moves from row 4 to row 5, an old span left on
    // row 4 would cover the check box of the entry now there.
    m_table->clearSpans();
    for (int row = 0; row < m_rows.rowCount(); ++row)
        if (m_rows.isGroupRow(row))
            m_table->setSpan(row, 0, 1, 2);
}

void KLGestionEvenementsController::openOver(QWidget *owner)
{
    // When row 1 cannot be selected, selectRow clears the selection instead.
    selectRow(1);
    klOpenWindowModalOver(window(), owner, 20);
}

void KLGestionEvenementsController::rebuildSelecting(qint64 type, const QString &label)
{
    // The order matters: the reset drops the selection, and rowForEntry has to count in the new
    // rows. The kind is handed back to build() so that the window stays on persons or unions.
    if (m_document)
        m_rows.build(KLEventTypesVocabulary::forDocument(m_document), m_rows.indiKind());
    m_tableModel->reload();
    selectRow(m_rows.rowForEntry(type, label));
}

int KLGestionEvenementsController::selectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // The -1 goes straight into canEditLabel, which therefore has to accept it.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void KLGestionEvenementsController::selectRow(int row)
{
    if (row < 0 || !m_rows.isSelectable(row)) {
        m_table->clearSelection();
    } else {
        m_table->selectRow(row);
        m_table->scrollTo(m_tableModel->index(row, 0));
    }
    // Called directly because a selection that stays the same, or one dropped by a model reset,
    // sends no selectionChanged, and the edit button would keep its old state.
    selectionDidChange();
}

void KLGestionEvenementsController::selectionDidChange()
{
    m_edit->setEnabled(m_rows.canEditLabel(selectedRow()));
}

void KLGestionEvenementsController::editEventTypeFromWindow()
{
    const int row = selectedRow();
    // A double-click or a direct call does not pass through the button, so its state is tested
    // here; canEditLabel guards the at(row) below.
    if (!m_edit->isEnabled() || !m_rows.canEditLabel(row))
        return;
    if (m_editEntry)
        m_editEntry(m_rows.rows().at(row).entry);
}

void KLGestionEvenementsController::valideGestionEvenements()
{
    finish(true);
}

void KLGestionEvenementsController::annuleGestionEvenements()
{
    finish(false);
}

void KLGestionEvenementsController::finish(bool validated)
{
    // Saving comes before the completion, which may close the window. A failed save is shown as a
    // warning and the completion still gets true: validated means that OK was chosen, not that the
    // save succeeded.
    if (validated && m_document) {
        if (KLResult<void> saved = m_rows.saveModified(m_document); !saved)
            KLAlertService::open(KLAlertRequest::Style::Warning,
                loc("KLLOC_TYPES_EVENEMENTS_ERREUR_ENREGISTREMENT"), saved.error().detail);
    }
    // Emptying m_done first makes the completion run at most once, even if OK is pressed twice.
    // The callback is held in a local and no member is used after it.
    if (Completion done = std::exchange(m_done, {}))
        done(validated);
}
