/*
 * Runs the media palette: a searchable list of a document's media shown as a grid or as a table,
 * with commands to add, edit, delete, locate, preview and drag them. loadListe() turns the search
 * controls into one result that fills both views in the same order, so a row number means the same
 * media in m_codes, in the table and in the grid. The table's selection is the one the commands
 * read, and the two selection handlers keep the grid in step with it. Changes come back as
 * notifications, which reload the list while the palette is visible.
 */
#include "Medias/Fenetres/KLPaletteMediasController.h"

#include "Application/Fenetres/KLMediaMenuBuilder.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Fenetres/KLPreviewPanelController.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLDicoMediasActions.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLLastMediasFolder.h"
#include "Medias/KLMediaDrag.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include "ui_PaletteMedias.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace
{

const QString paletteName = QStringLiteral("KLLOC_PALETTE_MEDIAS");
const QString zoomKey = QStringLiteral("KLPrefsPaletteMediasZoom");
constexpr int minHeight = 245;
constexpr int rowHeight = 18;

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// The names of the listed media, read when first drawn; rows drag out their
// package files with the family file they come from.
class KLPaletteMediasModel : public QAbstractTableModel
{
public:
    explicit KLPaletteMediasModel(QObject *parent)
        : QAbstractTableModel(parent)
    {
    }
    void setDocument(MyDocument *document) { m_document = document; }
    void setCodes(const QList<qint64> &codes, const QStringList &paths)
    {
        // The codes and paths must be in the same order, as rows index both. Dropping the cached
        // names makes the next drawing read them again, so a renamed media shows its new name
        // after a reload.
        beginResetModel();
        m_codes = codes;
        m_paths = paths;
        m_names.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        // The table is flat: a valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : int(m_codes.size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_codes.size()
            || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        const qint64 codeID = m_codes.at(index.row());
        // The media is read when its name is first asked for, then served from the cache, so a
        // long list costs only the rows that are drawn.
        auto it = m_names.find(codeID);
        if (it == m_names.end())
            it = m_names.insert(codeID, KLMedia(codeID, m_document).strMediaResume());
        return *it;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractTableModel::flags(index)
            | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
    }
    QStringList mimeTypes() const override
    {
        return { QStringLiteral("text/uri-list"), QLatin1String(KLMediaDrag::kTypeDragMedias) };
    }
    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        // Row numbers are made unique and sorted, so indexes for rows 4, 1 and 4 drag out the
        // paths of rows 1 and 4 in list order.
        QList<int> rows;
        for (const QModelIndex &index : indexes)
            if (index.isValid() && index.row() < m_paths.size() && !rows.contains(index.row()))
                rows << index.row();
        std::sort(rows.begin(), rows.end());
        QStringList paths;
        for (const int row : rows)
            paths << m_paths.at(row);
        // Without mime data the view starts no drag.
        if (paths.isEmpty() || !m_document)
            return nullptr;
        auto *data = new QMimeData;
        KLMediaDrag::write(data, paths, m_document->fileURL().toLocalFile());
        return data;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    // Guarded, because the document may be destroyed while the table still exists; mimeData()
    // tests it before use.
    QPointer<MyDocument> m_document;
    QList<qint64> m_codes;
    QStringList m_paths;
    // Mutable because data() is const yet fills the cache.
    mutable QHash<qint64, QString> m_names;
};

KLPaletteMediasController *KLPaletteMediasController::make(KLGestionPalettes *manager)
{
    // The main window's manager knows its document; any other gives none.
    const auto *main = qobject_cast<KLGestionPalMainDoc *>(manager);
    const KLMainDocPalettesOwner *owner = main ? main->owner() : nullptr;
    // A palette without a document can still be built; loadListe() and the commands return early
    // when m_document is null.
    return new KLPaletteMediasController(owner ? owner->document() : nullptr, manager);
}

KLPaletteMediasController::KLPaletteMediasController(MyDocument *document, KLGestionPalettes *manager)
    : KLExpandablePaletteController(paletteName, manager)
    , m_document(document)
    , m_timer(new QTimer(this))
{
    titre()->setText(KLStringCat::localizedStringForKey(paletteName));
    // Typing reloads once the keys have paused for 0.2 s.
    m_timer->callOnTimeout(this, [this] { loadListe(); });
    m_timer->setInterval(200);
    m_timer->setSingleShot(true);

    QWidget *form = buildContent();
    setContenuBox(form);
    loadBoxContent(form);
    auto &center = KLNotificationCenter::defaultCenter();
    // The notification is handed on so that loadListe() can ignore a change in another family
    // file.
    center.addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { loadListe(&n); });
    // The current person matters only to the list restricted to that person; the other lists do
    // not reload when it changes.
    center.addObserver(this, KLNoyauPCChanged, nullptr, [this](const KLNotification &n) {
        if (m_options && m_options->currentIndex() == KLPaletteMediasListe::DeLaPersonne)
            loadListe(&n);
    });
    if (palette()) {
        palette()->setResizable(true);
        palette()->setMinHeight(minHeight);
    }
    // Comes after the form has been built, since it sets the tab, the buttons and the slider, and
    // may apply the stored zoom.
    changeAffichage(0);
    updateInterface();
}

KLPaletteMediasController::~KLPaletteMediasController()
{
    if (m_document)
        m_document->forgetQuickLookClient(this);
    // Both views hold this controller as their delegate, so they are told to forget it before it
    // goes.
    if (m_browser)
        m_browser->setBrowserDelegate(nullptr);
    if (m_table)
        m_table->setDelegate(nullptr);
}

QWidget *KLPaletteMediasController::buildContent()
{
    auto *content = new QWidget;
    // The form object only holds pointers and ends with this method; the widgets belong to
    // content, and the members below point to them.
    Ui::PaletteMedias form;
    form.setupUi(content);
    KLFormLocalizer::localizeForm(content);
    m_recherche = form.textFieldRecherche;
    m_btnEffacer = form.btnEffacer;
    m_options = form.popOptions;
    m_tri = form.popTri;
    m_commencePar = form.cbCommencePar;
    m_tab = form.tabMedias;
    m_slider = form.sliderBrowser;
    m_btnGrille = form.btnGrille;
    m_btnListe = form.btnListe;
    m_browser = form.mediasBrowser;
    m_table = form.tableViewMedias;
    m_nombre = form.textFieldNbMedias;
    m_btnAdd = form.btnAdd;
    m_btnDelete = form.btnDelete;
    m_btnEdit = form.btnEdit;
    m_btnDico = form.btnDico;
    m_btnAdd->setIcon(QIcon(QStringLiteral(":/data/Images/Ajouter.png")));
    m_btnDelete->setIcon(QIcon(QStringLiteral(":/data/Images/supprimer.png")));
    // The button IDs, 0 for the grid and 1 for the table, are the segment numbers
    // changeAffichage() expects.
    auto *segments = new QButtonGroup(content);
    segments->addButton(m_btnGrille, 0);
    segments->addButton(m_btnListe, 1);
    segments->setExclusive(true);

    KLAppController *application = KLAppController::shared();
    m_browserModel = new KLImageBrowserModel(m_browser);
    m_browser->setModel(m_browserModel);
    m_browser->setSelectionMode(QAbstractItemView::SingleSelection);
    m_browser->setBrowserDelegate(this);
    m_browser->setDragEnabled(true);
    m_browser->setAcceptDrops(true);
    // An item view receives its drops through the viewport, so that widget has to accept them too.
    m_browser->viewport()->setAcceptDrops(true);
    m_browser->setDragDropMode(QAbstractItemView::DragDrop);
    m_browser->setContextMenuPolicy(Qt::CustomContextMenu);
    m_browser->setSelectionColor(normalSelectionColor());
    // An invalid colour, or no application controller, leaves the view's own background.
    if (application && application->vignettesBackgroundColor().isValid()) {
        QPalette colours = m_browser->palette();
        colours.setColor(QPalette::Base, application->vignettesBackgroundColor());
        m_browser->setPalette(colours);
    }

    m_model = new KLPaletteMediasModel(m_table);
    m_model->setDocument(m_document);
    m_table->setModel(m_model);
    m_table->setDelegate(this);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setDragEnabled(true);
    // The table only gives files out; the grid is the view that also takes dropped ones.
    m_table->setDragDropMode(QAbstractItemView::DragOnly);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    if (application && application->listePaletteBackgroundColor().isValid()) {
        QPalette colours = m_table->palette();
        colours.setColor(QPalette::Base, application->listePaletteBackgroundColor());
        m_table->setPalette(colours);
    }

    // textEdited comes from the user's typing alone, so clearing the field in resetCriteres() does
    // not start the timer.
    connect(m_recherche, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    connect(m_recherche, &QLineEdit::returnPressed, this, [this] {
        // Stopping the timer keeps the pause after the last key from running the same search a
        // second time.
        m_timer->stop();
        loadListe();
    });
    connect(m_btnEffacer, &QToolButton::clicked, this, [this] { effacerCriteres(); });
    for (QComboBox *pop : { m_options, m_tri })
        connect(pop, qOverload<int>(&QComboBox::activated), this, [this] {
            m_timer->stop();
            loadListe();
        });
    connect(m_commencePar, &QCheckBox::toggled, this, [this](bool on) { setSearchBeginsWith(on); });
    connect(segments, &QButtonGroup::idClicked, this, [this](int id) { changeAffichage(id); });
    // The slider counts in hundredths: 50 gives a zoom of 0.5. While m_premierAffichage is set the
    // value is not saved, so the stored zoom survives until it has been applied.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_browser->setZoomValue(value / 100.0);
        if (!m_premierAffichage)
            KLUserDefaults::standardUserDefaults().setFloat(float(value / 100.0), zoomKey);
    });
    // The selection models are connected after setModel(), which gives each view a new one; a
    // connection made earlier would listen to the wrong object.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { tableViewSelectionDidChange(); });
    connect(m_browser->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { imageBrowserSelectionDidChange(); });
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this] { editMedia(); });
    connect(m_browser, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // editMedia() works on the table's selected row, so the item double-clicked in the grid is
        // selected there first.
        selectIndex(index.row());
        editMedia();
    });
    connect(m_browser, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A click beside the items asks for the menu of index -1, which has no media. That menu is
        // withheld while fauxModalEnCours() is true.
        const QModelIndex index = m_browser->indexAt(at);
        if (!index.isValid() && KLAppController::fauxModalEnCours())
            return;
        if (QMenu *menu = menuForIndex(index.isValid() ? index.row() : -1))
            menu->popup(m_browser->viewport()->mapToGlobal(at));
    });
    connect(m_btnAdd, &QToolButton::clicked, this, [this] { newMedia(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { editMedia(); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { removeMedia(); });
    connect(m_btnDico, &QToolButton::clicked, this, [this] { dicoMedias(); });
    return content;
}

QColor KLPaletteMediasController::normalSelectionColor()
{
    // In 0 to 255 terms this is red 56, green 117, blue 215. browserDragExited() returns the grid
    // to it after a drag.
    return QColor::fromRgbF(0.219608f, 0.458824f, 0.843137f, 1.0f);
}

const QList<KLImageObjectItem> &KLPaletteMediasController::mediaPaths() const
{
    // A reference is returned, so the case without a palette or model needs an empty list that
    // outlives the call.
    static const QList<KLImageObjectItem> none;
    return palette() && m_browserModel ? m_browserModel->items() : none;
}

int KLPaletteMediasController::selectedRow() const
{
    if (!palette())
        return -1;
    // The table alone decides which media is selected. The row is checked against m_codes, so
    // callers can index that list with any result other than -1.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty() || rows.first().row() >= m_codes.size())
        return -1;
    return rows.first().row();
}

qint64 KLPaletteMediasController::selectedCodeID() const
{
    const int row = selectedRow();
    // 0 stands for no selection, and the commands test for it before they build a KLMedia.
    return row < 0 ? 0 : m_codes.at(row);
}

QList<int> KLPaletteMediasController::selectedRows() const
{
    QList<int> rows;
    if (!palette())
        return rows;
    // Unlike selectedRow(), this reads the grid. Rows past the item list are left out, so the
    // preview methods can index mediaPaths() with the result.
    for (const QModelIndex &index : m_browser->selectionModel()->selectedIndexes())
        if (index.row() < mediaPaths().size())
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// --- The palette framework -------------------------------------------------------------------

void KLPaletteMediasController::loadContenu()
{
    resetCriteres();
    loadListe();
    applyStoredZoom();
}

void KLPaletteMediasController::loadContenuKeepingCriteres()
{
    loadListe();
}

void KLPaletteMediasController::focusPalette()
{
    if (!palette())
        return;
    if (QWidget *top = palette()->window()) {
        top->raise();
        top->activateWindow();
    }
    m_recherche->setFocus(Qt::OtherFocusReason);
    // loadListe() skips its work while the palette is hidden, so the list is read again here to
    // catch up.
    loadListe();
}

void KLPaletteMediasController::invalidate()
{
    // The timer and the notifications stop first, so that nothing reloads the list while the
    // palette is being taken apart.
    m_timer->stop();
    KLNotificationCenter::defaultCenter().removeObserver(this);
    if (m_document)
        m_document->forgetQuickLookClient(this);
    // The window is moved out of m_edit before it is closed; if closing calls
    // didEditMediaWithChange(), that method finds no window and does not close it twice.
    if (std::unique_ptr<KLSaisieMediaWindow> window = std::move(m_edit)) {
        window->closeModalFirstLevel();
        window->invalidate();
        window->close();
    }
    if (m_browser) {
        m_browser->setBrowserDelegate(nullptr);
        m_browserModel->setItems({});
    }
    if (m_table)
        m_table->setDelegate(nullptr);
    // With no codes left selectedRow() answers -1, so a late command finds no media.
    m_codes.clear();
    KLExpandablePaletteController::invalidate();
}

void KLPaletteMediasController::activationPourFauxModal(bool active)
{
    KLExpandablePaletteController::activationPourFauxModal(active);
    // The buttons depend on fauxModalEnCours(), so they are set again whenever that state is
    // announced.
    updateInterface();
}

// --- The list -------------------------------------------------------------------------------

void KLPaletteMediasController::loadListe(const KLNotification *notification)
{
    // A reload refused here is dropped, not postponed: a hidden palette or a locked document needs
    // another call later to show the changes.
    if (!palette() || !isPaletteVisible() || !m_document || m_document->lockMaj())
        return;
    // A notification that names another family file is ignored; one without a file name reloads,
    // as does a direct call without a notification.
    if (notification && notification->userInfo.contains(KLDOCUMENT_URL)
        && notification->documentURL() != m_document->fileURL())
        return;
    KLPaletteMediasListe::Criteres criteres;
    criteres.texte = m_recherche->text();
    criteres.beginsWith = m_searchBeginsWith;
    criteres.critere = m_options->currentIndex();
    criteres.tri = m_tri->currentIndex();
    // 0 stands for no central person when the document has no navigation.
    criteres.indiCentral = m_document->navigation() ? m_document->navigation()->indiCentralID() : 0;
    KLResult<KLPaletteMediasListe::Liste> liste = KLPaletteMediasListe::load(m_document, criteres);
    const bool failed = !liste;
    if (failed) {
        // The list stays empty. The user is told once, not again at each
        // reload while the family file cannot be read.
        qWarning() << "KLPaletteMediasController: media search failed:" << liste.error().detail;
        liste = KLPaletteMediasListe::Liste();
        if (!m_searchFailed)
            KLAlertService::open(KLDicoMediasActions::searchFailedAlert());
    }
    // Remembering the outcome allows one alert for each run of failures: fail, fail, success, fail
    // alerts at the first and at the last.
    m_searchFailed = failed;
    // The selected row keeps its index across the reload.
    const int row = selectedRow();
    m_codes = liste.value().codes;
    // The paths are collected before the items are moved into the grid's model below.
    QStringList paths;
    for (const KLImageObjectItem &item : liste.value().items)
        paths << item.path();
    // Without the blockers the selection calls below would run the two handlers while the views
    // are being refilled, each passing the row on to the other view. The handlers' button update
    // is therefore made by hand at the end.
    const QSignalBlocker tableSignals(m_table->selectionModel());
    const QSignalBlocker browserSignals(m_browser->selectionModel());
    m_model->setCodes(m_codes, paths);
    m_browserModel->setItems(std::move(liste.value().items));
    // With row 3 selected, a reload that leaves five media selects index 3 again, even if another
    // media now stands there; one that leaves three restores nothing, as the last index is 2.
    if (row >= 0 && row < m_codes.size()) {
        m_table->selectRow(row);
        m_browser->selectionModel()->select(m_browserModel->index(row), QItemSelectionModel::ClearAndSelect);
    }
    // The label shows the number found next to the size of the whole table, whatever the search
    // criteria are.
    const qint64 total = KLRequete(m_document).nbEltsInTable(QStringLiteral("Medias"));
    m_nombre->setText(KLPaletteMediasListe::labelNombre(m_codes.size(), total));
    updateInterface();
}

void KLPaletteMediasController::controlTextDidChange()
{
    // Starting a running timer restarts it: keys at 0 and 150 ms give one search at 350 ms.
    m_timer->start();
}

void KLPaletteMediasController::setSearchBeginsWith(bool beginsWith)
{
    // This test ends the loop between the setter and the check box, whose toggled signal calls
    // back here. It works because the member is set before setChecked().
    if (m_searchBeginsWith == beginsWith)
        return;
    m_searchBeginsWith = beginsWith;
    if (m_commencePar && m_commencePar->isChecked() != beginsWith)
        m_commencePar->setChecked(beginsWith);
    loadListe();
}

void KLPaletteMediasController::resetCriteres()
{
    // A search still waiting for the typing pause would use criteria that are about to be cleared.
    m_timer->stop();
    if (!palette())
        return;
    m_recherche->clear();
    // Only the text and the pop-up are reset; the sort order and the "begins with" choice stay.
    m_options->setCurrentIndex(KLPaletteMediasListe::Tous);
    loadListe();
}

void KLPaletteMediasController::effacerCriteres()
{
    resetCriteres();
    loadListe();
}

void KLPaletteMediasController::changeAffichage(int segment)
{
    if (!palette())
        return;
    // Any segment other than 1 shows the grid. The zoom slider goes with the grid, as the table
    // has no zoom.
    const int shown = segment == 1 ? 1 : 0;
    m_tab->setCurrentIndex(shown);
    (shown == 0 ? m_btnGrille : m_btnListe)->setChecked(true);
    m_slider->setVisible(shown == 0);
    applyStoredZoom();
}

void KLPaletteMediasController::applyStoredZoom()
{
    // The stored zoom is applied once, when the grid is the current tab. Later calls return here
    // and leave the user's zoom alone.
    if (!m_premierAffichage || !palette() || m_tab->currentIndex() != 0)
        return;
    const double zoom = KLUserDefaults::standardUserDefaults().doubleForKey(zoomKey);
    m_browser->setZoomValue(zoom);
    const QSignalBlocker blocker(m_slider);
    // The value is read back from the grid, so the slider shows the zoom it really took. Adding
    // 0.5 rounds to the nearest step: a product of 28.9999 becomes 29, not 28.
    m_slider->setValue(int(m_browser->zoomValue() * 100 + 0.5));
    m_premierAffichage = false;
}

void KLPaletteMediasController::tableViewSelectionDidChange()
{
    const int row = selectedRow();
    if (row >= 0 && row < mediaPaths().size()) {
        // The grid's signal is blocked so that this change does not come back through
        // imageBrowserSelectionDidChange().
        const QSignalBlocker blocker(m_browser->selectionModel());
        m_browser->selectionModel()->select(m_browserModel->index(row), QItemSelectionModel::ClearAndSelect);
        m_browser->scrollTo(m_browserModel->index(row));
    }
    updateInterface();
}

void KLPaletteMediasController::imageBrowserSelectionDidChange()
{
    // A row selected in the grid is passed to the table, whose own handler then refreshes the
    // buttons. Without a usable row the buttons are refreshed directly.
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty() && rows.first() < m_codes.size())
        m_table->selectRow(rows.first());
    else
        updateInterface();
}

void KLPaletteMediasController::selectIndex(int index)
{
    // An index outside the list does nothing, so the -1 of indexOfPath() can be passed in as it
    // is.
    if (!palette() || index < 0 || index >= m_codes.size())
        return;
    // Selecting in the table is enough: its handler selects the same row in the grid.
    m_table->selectRow(index);
    m_table->scrollTo(m_model->index(index, 0));
    m_browser->scrollTo(m_browserModel->index(index));
}

int KLPaletteMediasController::indexOfPath(const QString &path) const
{
    // The path must match exactly, including case; the first match wins and -1 means that the list
    // does not show it.
    const QList<KLImageObjectItem> &items = mediaPaths();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).path() == path)
            return i;
    return -1;
}

void KLPaletteMediasController::updateInterface()
{
    if (!palette())
        return;
    const qint64 codeID = selectedCodeID();
    // Code 0 is tested first, so no media is looked up without a selection. A media in use keeps
    // Edit enabled but turns Delete off.
    m_selectedUsed = codeID != 0 && KLMedia(codeID, m_document).isUsed();
    const bool fauxModal = KLAppController::fauxModalEnCours();
    m_btnAdd->setEnabled(!fauxModal);
    m_btnDico->setEnabled(!fauxModal);
    m_btnEdit->setEnabled(codeID != 0 && !fauxModal);
    m_btnDelete->setEnabled(codeID != 0 && !fauxModal && !m_selectedUsed);
}

void KLPaletteMediasController::postChange()
{
    if (m_document)
        KLNotificationCenter::defaultCenter().post(
            KLDatabaseHasChanged, this, { { KLDOCUMENT_URL, m_document->fileURL() } });
}

bool KLPaletteMediasController::refusedDuringEntry() const
{
    // True without a document as well, so a caller that gets false may use m_document without
    // testing it again.
    if (!m_document)
        return true;
    if (!m_document->saisieFlashEnCours())
        return false;
    KLAppController::saisieEnCours();
    return true;
}

// --- Commands ------------------------------------------------------------------------------

KLResult<std::optional<KLMedia>> KLPaletteMediasController::createMedia(const QString &path)
{
    // The result has three outcomes that callers tell apart: an error, success without a media,
    // and success with one.
    return KLPaletteMediasListe::createMedia(m_document, path);
}

void KLPaletteMediasController::newMedia()
{
    // refusedDuringEntry() is tested last because it does more than answer: during an entry it
    // also calls saisieEnCours().
    if (!m_document || KLAppController::fauxModalEnCours() || refusedDuringEntry())
        return;
    const QStringList paths
        = KLLastMediasFolder::chooseMediaFiles(KLFileChooserRequest::Mode::OpenFile, true);
    if (paths.isEmpty())
        return;
    KLUndoManager *undo = m_document->undoManager();
    if (undo)
        undo->beginUndoGrouping();
    const KLResult<std::optional<KLMedia>> made = createMedia(paths.first());
    // The group is closed before the result is examined, so that a failed creation does not leave
    // it open.
    if (undo)
        undo->endUndoGrouping();
    // The list is reloaded first because indexOfPath() searches the displayed items, where the new
    // media is not yet present.
    loadListe();
    if (!made) {
        KLAlertService::open(KLAlertRequest::Style::Critical, loc("KLLOC_PALMEDIAS_AJOUT_ECHEC"),
            made.error().messageKey.isEmpty() ? made.error().detail
                                              : KLStringCat::localizedStringForKey(made.error().messageKey));
        return;
    }
    if (!made.value())
        return;
    const int index = indexOfPath(made.value()->filePathInPackage());
    if (index < 0)
        return;
    selectIndex(index);
    postChange();
}

void KLPaletteMediasController::editMedia()
{
    if (!palette() || !m_document || refusedDuringEntry())
        return;
    // Taking the focus away lets a field that is being edited finish its input before the window
    // opens.
    if (QWidget *focused = palette()->window()->focusWidget())
        focused->clearFocus();
    const qint64 codeID = selectedCodeID();
    if (codeID == 0)
        return;
    // While a window is open it is only shown again, with the media it was made for, even if
    // another row is now selected.
    if (!m_edit) {
        if (KLAppController::fauxModalEnCours())
            return;
        KLSaisieMediaWindowMaker *maker = KLSaisieMediaWindowMaker::current();
        if (!maker) {
            KLAppControllerServices::showUnderDevelopment();
            return;
        }
        const KLMedia media(codeID, m_document);
        // The palette passes itself along so that the window can report its end through
        // didEditMediaWithChange().
        m_edit = maker->make(*m_document, media, this);
        if (!m_edit)
            return;
        m_edit->openModalFirstLevelWithOwner(palette()->window());
    }
    m_edit->show();
}

void KLPaletteMediasController::didEditMediaWithChange(bool changed)
{
    // Taken from its holder first: the window may call back while closing.
    if (std::unique_ptr<KLSaisieMediaWindow> window = std::move(m_edit)) {
        window->closeModalFirstLevel();
        window->invalidate();
        window->close();
    }
    // The window is closed in any case; the reload and the document's change count follow only a
    // real change.
    if (!changed || !m_document)
        return;
    loadListe();
    m_document->updateChangeCount(MyDocument::ChangeKind::Done);
}

void KLPaletteMediasController::removeMedia()
{
    if (refusedDuringEntry() || KLAppController::fauxModalEnCours())
        return;
    const qint64 codeID = selectedCodeID();
    if (codeID == 0)
        return;
    // The answer comes through a callback that the palette or the document may not live to see.
    // The code is captured too, so the media the user was asked about is the one deleted, even if
    // the selection has moved.
    QPointer<KLPaletteMediasController> self(this);
    QPointer<MyDocument> document(m_document);
    KLMedia(codeID, m_document).confirmationSuppression([self, document, codeID](bool confirmed) {
        if (!confirmed || !document)
            return;
        KLUndoManager *undo = document->undoManager();
        if (undo)
            undo->beginUndoGrouping();
        const KLResult<void> deleted = KLRequeteMedias(document).deleteMedia(codeID, true);
        // Closed before the error test, so the undo group is balanced on both outcomes.
        if (undo)
            undo->endUndoGrouping();
        if (!deleted) {
            KLAlertService::open(KLAlertRequest::Style::Critical, loc("KLLOC_PALMEDIAS_SUPPRESSION_ECHEC"),
                deleted.error().messageKey.isEmpty()
                    ? deleted.error().detail
                    : KLStringCat::localizedStringForKey(deleted.error().messageKey));
            return;
        }
        // The deletion needs only the document, so it goes through even if the palette has gone;
        // the list is then not reloaded and the sender below is null.
        if (self)
            self->loadListe();
        document->postDatabaseHasChanged(self.data());
    });
}

void KLPaletteMediasController::replaceMedia()
{
    // The replacement announces itself, which reloads the palette.
    if (const qint64 codeID = selectedCodeID(); codeID != 0 && !refusedDuringEntry()) {
        KLMedia media(codeID, m_document);
        KLMedia::replaceMediaWithOpenPanel(media, true);
    }
}

void KLPaletteMediasController::localisation()
{
    if (const qint64 codeID = selectedCodeID(); codeID != 0 && m_document) {
        const KLMedia media(codeID, m_document);
        m_document->locateMedia(&media);
    }
}

void KLPaletteMediasController::dicoMedias()
{
    if (refusedDuringEntry() || KLAppController::fauxModalEnCours())
        return;
    // m_document is used without a test here because refusedDuringEntry() has already turned away
    // a null one.
    if (const qint64 codeID = selectedCodeID(); codeID != 0)
        m_document->dicoMediasWithSelectedMedia(codeID);
}

void KLPaletteMediasController::extract1media(const QString &mediaPath)
{
    if (KLAppController *application = KLAppController::shared(); application && !mediaPath.isEmpty())
        application->extract1mediaWithPath(mediaPath);
}

// --- Preview ------------------------------------------------------------------------------

void KLPaletteMediasController::togglePreviewPanel()
{
    KLPreviewPanelController *panel = KLPreviewPanelController::sharedPreviewPanel();
    // A visible panel closes whatever is selected. Opening one needs a selected row whose file
    // exists on disk, since there would be nothing to preview otherwise.
    if (panel && panel->isVisible()) {
        panel->closePanel();
        return;
    }
    const int row = selectedRow();
    if (!panel || !m_document || row < 0 || row >= mediaPaths().size()
        || !QFileInfo(mediaPaths().at(row).path()).isFile())
        return;
    panel->togglePreviewPanel(*m_document, this);
}

int KLPaletteMediasController::numberOfPreviewItems() const
{
    return int(selectedRows().size());
}

QString KLPaletteMediasController::previewItemPath(int index) const
{
    // The index counts within the selection, not within the list: with row 4 selected, index 0
    // gives the path of row 4 and index 1 gives an empty string.
    const QList<int> rows = selectedRows();
    if (index < 0 || index >= rows.size())
        return {};
    return mediaPaths().at(rows.at(index)).path();
}

// --- Menus and keys -------------------------------------------------------------------------

QMenu *KLPaletteMediasController::menuForIndex(int index)
{
    // deleteLater() leaves the previous menu alive until control returns to the event loop, in
    // case this call comes from one of its own actions.
    if (m_menu)
        m_menu->deleteLater();
    KLAppController *application = KLAppController::shared();
    if (!application || !palette())
        return nullptr;
    QString path, original, nom;
    // For an index outside the list the three texts stay empty and the menu is still built, which
    // serves a click beside the items.
    if (index >= 0 && index < m_codes.size()) {
        KLMedia media(m_codes.at(index), m_document);
        path = mediaPaths().value(index).path();
        original = media.originalFilePath();
        nom = media.nomAffichageAvecExtension(true);
        // The actions of the menu work on the selected media, so the row under the pointer is
        // selected before the menu appears.
        selectIndex(index);
    }
    m_menu = KLMediaMenuBuilder::menuForMedia(*application, *this, path, nom, original, palette());
    return m_menu;
}

std::optional<QMenu *> KLPaletteMediasController::tableViewMenuForRow(KLTableView *table, int row)
{
    // A row outside the list gives std::nullopt, while a null pointer inside the optional means
    // that menuForIndex() could not build a menu.
    Q_UNUSED(table)
    if (row < 0 || row >= m_codes.size())
        return std::nullopt;
    return menuForIndex(row);
}

namespace
{

// The palette's answer to each media action of its menus.
using MediaAction = void (*)(KLPaletteMediasController &palette, const QString &mediaPath);
const QHash<QString, MediaAction> &mediaActions()
{
    // Built on first use and shared by both methods below, so an entry added here is at once
    // announced and carried out. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    static const QHash<QString, MediaAction> actions {
        { KLMediaActions::togglePreviewPanel,
            [](KLPaletteMediasController &p, const QString &) { p.togglePreviewPanel(); } },
        { KLMediaActions::extract1media,
            [](KLPaletteMediasController &p, const QString &path) { p.extract1media(path); } },
        { KLMediaActions::localisation,
            [](KLPaletteMediasController &p, const QString &) { p.localisation(); } },
        { KLMediaActions::newMedia, [](KLPaletteMediasController &p, const QString &) { p.newMedia(); } },
        { KLMediaActions::removeMedia,
            [](KLPaletteMediasController &p, const QString &) { p.removeMedia(); } },
        { KLMediaActions::replaceMedia,
            [](KLPaletteMediasController &p, const QString &) { p.replaceMedia(); } },
    };
    return actions;
}

} // namespace

bool KLPaletteMediasController::respondsToMediaAction(const QString &action) const
{
    return mediaActions().contains(action);
}

void KLPaletteMediasController::performMediaAction(const QString &action, const QString &mediaPath)
{
    // value() gives a null pointer for an unknown action, which is then ignored.
    if (const MediaAction perform = mediaActions().value(action))
        perform(*this, mediaPath);
}

// Space without modifiers is the one key that returns false; Delete runs its command and still
// returns true, like the keys not handled here.
bool KLPaletteMediasController::tableViewKeyDown(KLTableView *table, QKeyEvent *event)
{
    Q_UNUSED(table)
    if (event->key() == Qt::Key_Delete)
        removeMedia();
    else if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        togglePreviewPanel();
        return false;
    }
    return true;
}

void KLPaletteMediasController::removeMedia(KLImageBrowserView *view)
{
    Q_UNUSED(view)
    removeMedia();
}

void KLPaletteMediasController::togglePreviewPanel(KLImageBrowserView *view)
{
    Q_UNUSED(view)
    togglePreviewPanel();
}

// --- Drag and drop --------------------------------------------------------------------------

QMimeData *KLPaletteMediasController::writeItems(KLImageBrowserView *view, const QList<int> &rows)
{
    Q_UNUSED(view)
    QStringList paths;
    // Rows outside the list are skipped; if none is left there is no mime data. The data has the
    // same form as the table's: the paths plus the family file they come from.
    for (const int row : rows)
        if (row >= 0 && row < mediaPaths().size())
            paths << mediaPaths().at(row).path();
    if (paths.isEmpty() || !m_document)
        return nullptr;
    auto *data = new QMimeData;
    KLMediaDrag::write(data, paths, m_document->fileURL().toLocalFile());
    return data;
}

Qt::DropAction KLPaletteMediasController::validateBrowserDrop(
    KLImageBrowserView *view, const QDropEvent *event)
{
    // A drag that began in the grid itself is refused, as its files are already in the list; the
    // next test refuses media dragged from another family file.
    if (!m_document || !event || KLViewDragAndDrop::dragComesFrom(event, m_browser))
        return Qt::IgnoreAction;
    if (KLMediaDrag::comesFromAnotherDocument(event->mimeData(), m_document->fileURL().toLocalFile()))
        return Qt::IgnoreAction;
    // The highlight is tied to the view, so performBrowserDrop() can pass null to repeat the
    // checks without colouring the grid again.
    if (view)
        view->setSelectionColor(hoverSelectionColor());
    return Qt::CopyAction;
}

void KLPaletteMediasController::browserDragExited(KLImageBrowserView *view)
{
    if (view)
        view->setSelectionColor(normalSelectionColor());
}

void KLPaletteMediasController::performBrowserDrop(
    KLImageBrowserView *view, const QDropEvent *event, int dropIndex)
{
    Q_UNUSED(dropIndex)
    browserDragExited(view);
    if (!m_document || !event || validateBrowserDrop(nullptr, event) == Qt::IgnoreAction)
        return;
    // One failure does not stop the rest: of three files with the second refused, the first and
    // third are taken, the first is selected and the alert names the second. A file that yields
    // neither an error nor a media counts in neither group.
    std::optional<KLMedia> first;
    QStringList refused;
    for (const QString &path : KLMediaDrag::filePaths(event->mimeData())) {
        const KLResult<std::optional<KLMedia>> made = createMedia(path);
        if (!made) {
            qWarning() << "KLPaletteMediasController: dropped file not taken:" << path << made.error().detail;
            refused << path;
        } else if (made.value() && !first) {
            first = made.value();
        }
    }
    // The palette reloads on its own notification.
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, m_document->fileURL() } });
    // Comes after the notification because the new media can be found only once the list has been
    // reloaded. If the current criteria hide it, the index is -1 and the selection stays as it is.
    if (first)
        selectIndex(indexOfPath(first->filePathInPackage()));
    // The files taken stay; those the family file refused left nothing.
    if (!refused.isEmpty())
        KLAlertService::open(KLDicoMediasActions::refusedFilesAlert(refused));
}
