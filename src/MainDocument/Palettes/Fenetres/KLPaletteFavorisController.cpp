/*
 * Shows a family file's favourites, persons and labelled separators, and lets the user add,
 * rename, remove and open them. m_liste holds the rows and talks to the stored list, while m_model
 * presents them to the table; changes made here run inside m_model->change so that the two stay in
 * step. The button actions then pass through afterChange, which selects the affected row or shows
 * the error. An identifier above 0 is a person and -1 a separator, a distinction that editing,
 * double-clicking and the row menu depend on. Database notices lead to loadContenu.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisController.h"

#include "Application/KLAppController.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisModel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include "ui_PaletteFavoris.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace
{

constexpr int kMinHeight = 84;
// Also gives the width of the first column, which is 18 + 2 = 20 pixels.
constexpr int kRowHeight = 18;
// The delay after an edit before the buttons, or a removal, follow it.
constexpr int kAfterEditMs = 200;

} // namespace

KLPaletteFavorisController *KLPaletteFavorisController::make(KLGestionPalettes *manager)
{
    // A manager of another kind, or one whose owner has no document, yields null instead of a
    // palette.
    auto *main = dynamic_cast<KLGestionPalMainDoc *>(manager);
    MyDocument *document = main && main->owner() ? main->owner()->document() : nullptr;
    if (!document)
        return nullptr;
    return new KLPaletteFavorisController(document, manager);
}

KLPaletteFavorisController::KLPaletteFavorisController(MyDocument *document, KLGestionPalettes *manager)
    : KLExpandablePaletteController(QStringLiteral("KLLOC_PALETTE_FAVORIS"), manager)
    , m_document(document)
    , m_liste(document)
{
    titre()->setText(KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PALETTE_FAVORIS")));

    auto *content = new QWidget;
    // The form object may go out of scope: it merely points to the widgets, which belong to
    // content.
    Ui::PaletteFavoris form;
    form.setupUi(content);
    KLFormLocalizer::localizeForm(content);
    m_content = content;
    m_table = form.tableViewFavoris;
    m_btnAdd = form.btnAddFavori;
    m_btnRemove = form.btnRemoveFavori;
    m_btnSeparateur = form.btnAddSeparateur;
    m_btnAdd->setIcon(QIcon(QStringLiteral(":/data/Images/Ajouter.png")));
    m_btnRemove->setIcon(QIcon(QStringLiteral(":/data/Images/supprimer.png")));

    m_model = new KLPaletteFavorisModel(m_liste, this);
    m_table->setModel(m_model);
    // This delegate is the controller itself, receiving the table's click, menu and edit
    // callbacks; it is not Qt's item delegate.
    m_table->setDelegate(this);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(KLPaletteFavorisModel::kColumnSexe, QHeaderView::Fixed);
    m_table->horizontalHeader()->resizeSection(KLPaletteFavorisModel::kColumnSexe, kRowHeight + 2);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setShowGrid(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own triggers are off because a double click means either editing or navigating;
    // doubleClicInTableView decides and opens the editor through edit().
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setDragEnabled(true);
    m_table->setAcceptDrops(true);
    m_table->setDragDropMode(QAbstractItemView::DragDrop);
    // Drops insert between rows instead of replacing the row under the pointer.
    m_table->setDragDropOverwriteMode(false);
    m_table->setDropIndicatorShown(true);
    m_table->setDefaultDropAction(Qt::MoveAction);
    m_table->setIconSize({ 14, 14 });
    if (KLAppController *app = KLAppController::shared()) {
        QPalette colours = m_table->palette();
        colours.setColor(QPalette::Base, app->listePaletteBackgroundColor());
        m_table->setPalette(colours);
    }

    connect(m_btnAdd, &QToolButton::clicked, this, &KLPaletteFavorisController::addFavori);
    connect(m_btnRemove, &QToolButton::clicked, this, &KLPaletteFavorisController::removeFavori);
    connect(m_btnSeparateur, &QToolButton::clicked, this, &KLPaletteFavorisController::addSeparateur);
    connect(
        m_table, &QAbstractItemView::doubleClicked, this, &KLPaletteFavorisController::doubleClicInTableView);
    // Has to follow setModel, which gives the table a new selection model.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &KLPaletteFavorisController::selectionDidChange);
    connect(m_model, &KLPaletteFavorisModel::rowChanged, this, [this](int row) {
        selectRow(row);
        m_table->setFocus();
    });
    connect(m_model, &KLPaletteFavorisModel::separatorRenamed, this,
        [this] { QTimer::singleShot(kAfterEditMs, this, &KLPaletteFavorisController::enableControls); });
    connect(m_model, &KLPaletteFavorisModel::writeFailed, this,
        [this] { KLFamilyFileAlerts::show(m_liste.lastError()); });

    setContenuBox(content);
    loadBoxContent(content);
    if (KLExpandablePalette *view = palette()) {
        view->setResizable(true);
        view->setMinHeight(kMinHeight);
    }

    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, KLDatabaseHasChanged, nullptr, &KLPaletteFavorisController::databaseChanged);
    center.addObserver(
        this, KLSelectionIndiHasChanged, nullptr, [this](const KLNotification &) { enableControls(); });
    enableControls();
}

KLPaletteFavorisController::~KLPaletteFavorisController()
{
    releaseTable();
}

// Runs from invalidate and again from the destructor, so its steps must tolerate a table that was
// already released.
void KLPaletteFavorisController::releaseTable()
{
    if (!m_table)
        return;
    // Cleared first, so that the steps below cannot call back into a controller that is going
    // away.
    m_table->setDelegate(nullptr);
    m_table->disconnect(this);
    // The selection model is a separate sender, not covered by the table's disconnect. It must be
    // cut before setModel, which replaces it.
    if (m_table->selectionModel())
        m_table->selectionModel()->disconnect(this);
    m_table->setModel(nullptr);
}

int KLPaletteFavorisController::selectedRow() const
{
    if (!m_table || !m_table->selectionModel())
        return -1;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void KLPaletteFavorisController::selectRow(int row)
{
    if (!m_table)
        return;
    // Row -1, meaning no selection, ends here and clears the table's selection.
    if (!m_liste.isValidRow(row)) {
        m_table->clearSelection();
        return;
    }
    m_table->selectRow(row);
}

void KLPaletteFavorisController::enableControls()
{
    if (!m_btnAdd)
        return;
    KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr;
    // Adding needs a centre person, whereas the removal button depends on a selected row.
    m_btnAdd->setEnabled(navigation && navigation->indiCentralID() > 0);
    m_btnRemove->setEnabled(m_liste.count() > 0 && selectedRow() >= 0);
}

void KLPaletteFavorisController::afterChange(const std::optional<int> &row)
{
    // A row means success. An empty result shows an alert only if the list reports an error;
    // either way the buttons are brought up to date.
    if (row) {
        selectRow(*row);
        m_table->setFocus();
    } else if (m_liste.lastError().isError()) {
        // Nothing was written: the palette shows the stored list.
        KLFamilyFileAlerts::show(m_liste.lastError());
    }
    enableControls();
}

void KLPaletteFavorisController::addFavori()
{
    KLIndiNavigation *navigation = m_document ? m_document->navigation() : nullptr;
    const qint64 centre = navigation ? navigation->indiCentralID() : 0;
    if (centre <= 0)
        return;
    // Read before the change and handed to the list along with the person; -1 when no row is
    // selected.
    const int selected = selectedRow();
    afterChange(m_model->change([&] { return m_liste.addFavori(centre, selected); }));
}

void KLPaletteFavorisController::addSeparateur()
{
    const int selected = selectedRow();
    // The identifier -1 makes the new entry a separator.
    const std::optional<int> row = m_model->change([&] { return m_liste.addFavori(-1, selected); });
    afterChange(row);
    // Comes after afterChange, which has selected the new row: editSelectedLabel opens the editor
    // on the selection.
    if (row)
        editSelectedLabel();
}

void KLPaletteFavorisController::editSelectedLabel()
{
    // Without a selection the row is -1, the index is invalid and nothing is edited.
    const QModelIndex index = m_model->index(selectedRow(), KLPaletteFavorisModel::kColumnDescription);
    if (!index.isValid())
        return;
    m_table->edit(index);
    // The whole label is selected, so that typing replaces it.
    if (auto *editor = qobject_cast<QLineEdit *>(labelEditor()))
        editor->selectAll();
}

QWidget *KLPaletteFavorisController::labelEditor() const
{
    if (!m_table || !m_model)
        return nullptr;
    // Qt returns a cell's open editor here, so null means that the selected label is not being
    // edited.
    return m_table->indexWidget(m_model->index(selectedRow(), KLPaletteFavorisModel::kColumnDescription));
}

void KLPaletteFavorisController::removeFavori()
{
    // Removal takes two passes when a label is open: the text is committed and the editor closed,
    // then the timer calls this method again. The row is read anew in the second pass.
    if (QWidget *editor = labelEditor()) {
        // The label being typed is kept first; the removal follows.
        emit m_table->itemDelegate()->commitData(editor);
        emit m_table->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
        QTimer::singleShot(kAfterEditMs, this, &KLPaletteFavorisController::removeFavori);
        return;
    }
    const int row = selectedRow();
    if (!m_liste.isValidRow(row))
        return;
    afterChange(m_model->change([&] { return m_liste.removeFavori(row); }));
}

void KLPaletteFavorisController::doubleClicInTableView()
{
    const int row = selectedRow();
    if (!m_liste.isValidRow(row) || !m_document)
        return;
    const qint64 codeID = m_liste.codeIDAt(row);
    // A separator has no person to go to, so a double click edits its label.
    if (codeID == -1) {
        editSelectedLabel();
        return;
    }
    if (codeID < 1)
        return;
    // An entry in progress blocks navigation with a message; a pseudo-modal window, tested next,
    // blocks it silently.
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    if (KLAppController::fauxModalEnCours())
        return;
    m_document->navigation()->navigate(KLNavigationItem(codeID, KLNavigationItem::kTypeIndividu));
}

void KLPaletteFavorisController::loadContenu()
{
    // A hidden palette skips the load, so database notices cost it nothing.
    if (!isPaletteVisible() || !m_model)
        return;
    const int selected = selectedRow();
    // The load goes through change as the edits do; the 0 it returns is not used.
    m_model->change([&] {
        m_liste.load();
        return 0;
    });
    // The selection is restored by row number, not by person, and is cleared if the list has
    // become too short.
    selectRow(selected);
    enableControls();
}

void KLPaletteFavorisController::loadContenuKeepingCriteres()
{
    // The favourites have no criteria to preserve, so this is a plain reload.
    loadContenu();
}

void KLPaletteFavorisController::databaseChanged(const KLNotification &notification)
{
    const QUrl url = notification.documentURL();
    // A notice without a URL concerns this palette too; one that names another file is ignored.
    if (!url.isEmpty() && (!m_document || url != m_document->fileURL()))
        return;
    loadContenu();
}

void KLPaletteFavorisController::invalidate()
{
    // The table is detached before the base class invalidates the palette.
    releaseTable();
    delete m_menu.data();
    KLExpandablePaletteController::invalidate();
}

void KLPaletteFavorisController::selectionDidChange()
{
    showResumeOfSelection();
    // A separator selected alone is removable too.
    enableControls();
}

void KLPaletteFavorisController::showResumeOfSelection()
{
    const qint64 codeID = m_liste.codeIDAt(selectedRow());
    // Separators and an empty selection leave the summary as it is.
    if (codeID > 0 && m_document)
        m_document->navigation()->showResumeForIndiId(codeID);
}

void KLPaletteFavorisController::didClickInTableView(KLTableView *, KLCellPosition)
{
    // Clicking the row that is already selected changes no selection, so the summary is requested
    // here as well.
    showResumeOfSelection();
}

std::optional<QMenu *> KLPaletteFavorisController::tableViewMenuForRow(KLTableView *table, int row)
{
    // The previous menu is deleted before another is built, so the controller holds at most one.
    delete m_menu.data();
    const qint64 codeID = m_liste.codeIDAt(row);
    // The cast yields an optional that contains a null menu, which differs from an empty optional;
    // separators and rows without a person get this answer.
    if (codeID <= 0 || !m_document)
        return static_cast<QMenu *>(nullptr);
    m_menu = MyDocumentNavigationMenuBuilder::menuNavigation(*m_document, codeID, false, false, table);
    return m_menu.data();
}

bool KLPaletteFavorisController::tableViewShouldEditColumn(KLTableView *, int column, int row)
{
    // Only a separator's label can be edited; a person's description cannot.
    return column == KLPaletteFavorisModel::kColumnDescription && m_liste.codeIDAt(row) == -1;
}
