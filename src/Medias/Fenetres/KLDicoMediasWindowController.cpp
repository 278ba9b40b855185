/*
 * Drives the window that browses a document's media as a table and as a grid, with a search, a
 * detail pane and a table of uses. recherche() turns the fields and filters into criteria and
 * refills m_arrayMedias, the list of ids; a row number in it means the same media in the table and
 * in the grid. The table holds the real selection, the grid mirrors it, and majMedias() loads that
 * row into m_leMedia, from which the detail pane, the uses and the file facts are filled. Edits
 * are written through m_leMedia, and a database change notice runs the search again. While
 * m_updating is set, the selection handlers and the edit handlers that test it stay quiet.
 */
#include "Medias/Fenetres/KLDicoMediasWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Requetes/KLRequete.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "Medias/KLDicoMediasActions.h"
#include "Medias/KLImageBrowserModel.h"
#include "Medias/KLMediaFileFacts.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include "ui_DicoMedias.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QToolButton>

#include <utility>

namespace
{

// The stored zoom is a factor, while the slider works in hundredths of it: a stored 0.5 puts the
// slider at 50.
const QString kZoomKey = QStringLiteral("KLPrefsMediaDicoZoom");
// True means the text must start the match, false that it may stand inside it. criteria() and the
// search menu both read it from here, so there is no second copy to keep in step.
const QString kBeginKey = QStringLiteral("KLPrefsRechercheBeginDicoMedias");

QString loc(const QString &key)
{
    return KLStringCat::localizedStringForKey(key);
}

// The note marks of the list: a page, tinted red for a private note.
QIcon noteIcon(bool privee)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the page is drawn on part of
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(privee ? QColor(235, 120, 110) : QColor(250, 236, 150));
    painter.drawRect(QRectF(3.5, 1.5, 9, 13));
    painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 5.5));
    painter.drawLine(QPointF(5.5, 8.5), QPointF(10.5, 8.5));
    painter.drawLine(QPointF(5.5, 11.5), QPointF(9.5, 11.5));
    // The painter must let go of the image before it is converted to a pixmap.
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

// The sort key of each list column.
QString sortKeyOfColumn(int column)
{
    // These keys go into the search criteria as m_sortKey. The empty answer for another column
    // tells sortByColumn() to keep the present order.
    switch (column) {
    case KLDicoMediasWindowController::ColNote:
        return QStringLiteral("Note");
    case KLDicoMediasWindowController::ColPrive:
        return QStringLiteral("Prive");
    case KLDicoMediasWindowController::ColFileName:
        return QStringLiteral("FileName");
    case KLDicoMediasWindowController::ColDate:
        return QStringLiteral("DateGed");
    default:
        return {};
    }
}

// Goes through sortKeyOfColumn() for each column instead of holding a second table, so a new
// sortable column is added in one place. "DateGed" gives ColDate; an unknown key gives -1.
int columnOfSortKey(const QString &key)
{
    for (int c = 0; c < KLDicoMediasWindowController::ColumnCount; ++c)
        if (sortKeyOfColumn(c) == key)
            return c;
    return -1;
}

// The extensions whose pixel size the detail pane shows.
bool showsPixelSize(const QString &extension)
{
    static const QStringList kinds
        = { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff"),
              QStringLiteral("png"), QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("raf"),
              QStringLiteral("mrw"), QStringLiteral("nef"), QStringLiteral("srf"), QStringLiteral("exr") };
    return kinds.contains(extension);
}

} // namespace

// The list: one row per listed media, each cell read from its record when
// the view asks for it (only visible rows are asked).
class KLDicoMediasListModel : public QAbstractTableModel
{
public:
    // The owner is both the QObject parent and the source of the rows: the model keeps no media of
    // its own. The two note icons are drawn once here, as data() is asked for them at each
    // repaint.
    KLDicoMediasListModel(KLDicoMediasWindowController *owner)
        : QAbstractTableModel(owner)
        , m_owner(owner)
        , m_note(noteIcon(false))
        , m_notePrivee(noteIcon(true))
    {
    }

    void reload()
    {
        // The rows live in the owner, so there is nothing to copy. The reset makes the view drop
        // its indexes and ask rowCount() again. The selection goes with it, which is why
        // recherche() selects a row afterwards.
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent is a cell, and cells of a flat table have no children.
        return parent.isValid() ? 0 : int(m_owner->arrayMedias().size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : KLDicoMediasWindowController::ColumnCount;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Without a document no record can be read, so a repaint that comes after the window was
        // invalidated gets empty cells.
        if (!index.isValid() || index.row() >= rowCount() || !m_owner->mainDocument())
            return {};
        // The record object is made anew from the row's id at each call, for each role the view
        // asks. Nothing is remembered between calls, so a dataChanged signal is enough to have a
        // cell read again.
        const KLMedia media(m_owner->arrayMedias().at(index.row()), m_owner->mainDocument());
        switch (index.column()) {
        case KLDicoMediasWindowController::ColNote:
            if (role == Qt::DecorationRole) {
                // The private mark is tested first, so it wins when both tests would be true.
                if (media.hasNotePrivee())
                    return m_notePrivee;
                if (media.hasNote())
                    return m_note;
            }
            return {};
        case KLDicoMediasWindowController::ColPrive:
            // The box only displays the flag: this model has no setData(). A click on the column
            // reaches togglePrive() through the connection made in wire().
            if (role == Qt::CheckStateRole)
                return media.bPrive() ? Qt::Checked : Qt::Unchecked;
            return {};
        case KLDicoMediasWindowController::ColFileName:
            if (role == Qt::DisplayRole)
                return media.fileNameWithoutExtension();
            return {};
        case KLDicoMediasWindowController::ColDate:
            if (role == Qt::DisplayRole)
                return KLDate::dateTextFromSaisie(media.dateGed(), 7);
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case KLDicoMediasWindowController::ColFileName:
            return loc(QStringLiteral("KLLOC_DICO_MEDIAS_COLONNE_NOM"));
        case KLDicoMediasWindowController::ColDate:
            return loc(QStringLiteral("KLLOC_DICO_MEDIAS_DATE"));
        default:
            return QString();
        }
    }

    // A click on a header: the window searches again in that order.
    void sort(int column, Qt::SortOrder order) override { m_owner->sortByColumn(column, order); }

private:
    KLDicoMediasWindowController *m_owner;
    QIcon m_note;
    QIcon m_notePrivee;
};

// The window is handed over built and already searched; it comes on screen with show().
std::unique_ptr<KLDicoMediasWindow> KLDicoMediasWindowController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLDicoMediasWindowController>(&document);
}

// The order counts: the form must be set up before wire() uses its widgets, and wire() must have
// made the two models before recherche() fills them. With a null document the title is left alone
// and recherche() returns at once, so the lists stay empty.
KLDicoMediasWindowController::KLDicoMediasWindowController(MyDocument *document)
    : m_document(document)
    , m_form(std::make_unique<Ui::DicoMedias>())
{
    auto *window = new KLWindow;
    window->setObjectName(QStringLiteral("DicoMedias"));
    setWindow(window);
    auto *content = new QWidget(window);
    m_form->setupUi(content);
    KLFormLocalizer::localizeForm(content);
    window->setCentralWidget(content);
    window->setNeedsDisablingWhenModal(true);
    window->resize(1100, 720);
    if (m_document)
        window->setWindowTitle(QStringLiteral("%1 - %2").arg(
            m_document->displayName(), loc(QStringLiteral("KLLOC_DICO_MEDIAS"))));
    // A record with id 0 is a placeholder until the first search picks a row. The methods that
    // write the date, the comment and the note flag go on only for an id above 0.
    m_leMedia = std::make_unique<KLMedia>(qint64(0), m_document);
    wire();
    // Lets eventFilter() see the Close event and hide the window instead.
    window->installEventFilter(this);
    m_form->searchField->setFocus();
    recherche();
}

KLDicoMediasWindowController::~KLDicoMediasWindowController()
{
    // This may be the second call. The steps test their pointers, and the edit window and the
    // document are null after the first, so little is left to do.
    invalidate();
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

// The position of an item is the filter value that criteria() sends, and separators take up
// positions too. In the type filter the eight first items are 0 to 7, the separator is 8 and the
// unused media are 9. In the file filter the missing files are 6 and the private media 8. Adding
// or moving an item shifts the values after it.
void KLDicoMediasWindowController::fillPopUps()
{
    Ui::DicoMedias &f = *m_form;
    const QSignalBlocker blockType(f.filtreType);
    const QSignalBlocker blockExtension(f.filtreExtension);
    // Items keep their positions: the separators hold items 8, 5 and 7.
    for (const char *key : { "KLLOC_DICO_MEDIAS_TOUS", "KLLOC_DICO_MEDIAS_UTILISE_INDIVIDU",
             "KLLOC_DICO_MEDIAS_UTILISE_UNION", "KLLOC_DICO_MEDIAS_UTILISE_SOURCE",
             "KLLOC_DICO_MEDIAS_UTILISE_EVENEMENT", "KLLOC_DICO_MEDIAS_UTILISE_NOM",
             "KLLOC_DICO_MEDIAS_UTILISE_PRENOM", "KLLOC_DICO_MEDIAS_UTILISE_LIEU" })
        f.filtreType->addItem(loc(QLatin1String(key)));
    f.filtreType->insertSeparator(8);
    f.filtreType->addItem(loc(QStringLiteral("KLLOC_DICO_MEDIAS_NON_UTILISE")));
    for (const char *key : { "KLLOC_DICO_MEDIAS_TOUS_FICHIERS", "KLLOC_DICO_MEDIAS_IMAGES",
             "KLLOC_DICO_MEDIAS_SONS", "KLLOC_DICO_MEDIAS_VIDEOS", "KLLOC_DICO_MEDIAS_AUTRES" })
        f.filtreExtension->addItem(loc(QLatin1String(key)));
    f.filtreExtension->insertSeparator(5);
    f.filtreExtension->addItem(loc(QStringLiteral("KLLOC_DICO_MEDIAS_FICHIERS_MANQUANTS")));
    f.filtreExtension->insertSeparator(7);
    f.filtreExtension->addItem(loc(QStringLiteral("KLLOC_DICO_MEDIAS_PRIVES")));
}

// Runs once, from the constructor. Each view gets its model before its selection is connected,
// because setModel() gives the view a new selection model and a connection to the former one would
// hear nothing.
void KLDicoMediasWindowController::wire()
{
    Ui::DicoMedias &f = *m_form;
    fillPopUps();

    // The three splits and their smallest panes.
    f.panelListe->setMinimumWidth(400);
    f.spDicoMediastabviewUtilisations->setMinimumWidth(300);
    f.spDicoMediasPalette01->setMinimumHeight(150);
    f.panelUtilisations->setMinimumHeight(150);
    f.imageView->setMinimumHeight(100);
    f.panelDetail->setMinimumHeight(120);
    f.spDicoMediasMain->setSizes({ 700, 380 });

    // The mode switch.
    m_ctrl = new QButtonGroup(this);
    m_ctrl->setExclusive(true);
    // The ids 0 and 1 are also the page numbers of the stacked widget, as switchButtonGrille()
    // uses them for both.
    m_ctrl->addButton(f.ctrlGrille, 0);
    m_ctrl->addButton(f.ctrlListe, 1);
    connect(m_ctrl, &QButtonGroup::idClicked, this, [this](int id) { switchButtonGrille(id); });

    // The grid.
    m_browserModel = new KLImageBrowserModel(this);
    f.mediasBrowser->setModel(m_browserModel);
    // The grid keeps a pointer to this object, as the table does after setDelegate() below;
    // invalidate() takes both back.
    f.mediasBrowser->setBrowserDelegate(this);
    f.mediasBrowser->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const double zoom = KLUserDefaults::standardUserDefaults().doubleForKey(kZoomKey);
    f.mediasBrowser->setZoomValue(zoom);
    {
        const QSignalBlocker block(f.sliderBrowser);
        // The slider holds whole numbers: a zoom of 0.75 is shown as 75, and moving it to 120 sets
        // 1.2.
        f.sliderBrowser->setValue(int(zoom * 100));
    }
    connect(f.sliderBrowser, &QSlider::valueChanged, this,
        [this](int value) { m_form->mediasBrowser->setZoomValue(value / 100.0); });
    connect(f.mediasBrowser->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { browserSelectionChanged(); });
    connect(f.mediasBrowser, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) { didDoubleClickBrowser(index.row()); });

    // The list.
    auto *list = new KLDicoMediasListModel(this);
    m_listModel = list;
    KLTableView *table = f.tableViewMedias;
    table->setModel(list);
    table->setDelegate(this);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, unlike the grid: selectedRow() relies on it when it takes the first
    // selected row as the only one.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(ColFileName, QHeaderView::Stretch);
    table->setColumnWidth(ColNote, 24);
    table->setColumnWidth(ColPrive, 24);
    table->setColumnWidth(ColDate, 140);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSectionsClickable(true);
    {
        // The arrow is only drawn here; the first search is started by the constructor.
        const QSignalBlocker block(table->horizontalHeader());
        table->horizontalHeader()->setSortIndicator(ColFileName, Qt::AscendingOrder);
    }
    // Qt reverses the arrow by itself when the same header is clicked again, so sortByColumn()
    // takes the order as it comes.
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        [this](int column, Qt::SortOrder order) { sortByColumn(column, order); });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { listSelectionChanged(); });
    connect(table, &QTableView::doubleClicked, this,
        [this](const QModelIndex &index) { didDoubleClickListeMedia(index.row()); });
    connect(table, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // A click anywhere in the cell counts, not just on the box.
        if (index.column() == ColPrive)
            togglePrive(index.row());
    });

    // The search, its modes and the filters.
    m_searchMenu = new QMenu(f.searchField);
    QAction *begins = m_searchMenu->addAction(loc(QStringLiteral("KLLOC_DICO_COMMENCE_PAR")));
    QAction *contains = m_searchMenu->addAction(loc(QStringLiteral("KLLOC_DICO_CONTIENT")));
    begins->setObjectName(QStringLiteral("searchBegins"));
    contains->setObjectName(QStringLiteral("searchContains"));
    for (QAction *mode : { begins, contains }) {
        mode->setCheckable(true);
        const bool isBegins = mode == begins;
        connect(mode, &QAction::triggered, this, [this, isBegins] { searchFieldMenu(isBegins); });
    }
    // The ticks are set from the preference each time the menu opens. This also undoes the tick
    // that Qt flips by itself when a checkable action is chosen.
    connect(m_searchMenu, &QMenu::aboutToShow, this, [begins, contains] {
        const bool on = KLUserDefaults::standardUserDefaults().boolForKey(kBeginKey);
        begins->setChecked(on);
        contains->setChecked(!on);
    });
    QAction *menuButton = f.searchField->addAction(
        f.searchField->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::LeadingPosition);
    menuButton->setObjectName(QStringLiteral("searchMenuButton"));
    connect(menuButton, &QAction::triggered, this, [this] {
        m_searchMenu->popup(m_form->searchField->mapToGlobal(QPoint(0, m_form->searchField->height())));
    });
    // Each change of the text searches again, including one made by code; reset() therefore blocks
    // the field's signals.
    connect(f.searchField, &QLineEdit::textChanged, this, [this] { recherche(); });
    // activated comes only from the user, not from setCurrentIndex(). That lets recherche() set
    // the sort pop-up without starting itself again, and it obliges filtreUnfinded() to call the
    // search itself.
    connect(f.filtreType, &QComboBox::activated, this, [this] { recherche(); });
    connect(f.filtreExtension, &QComboBox::activated, this, [this] { recherche(); });
    connect(f.triByDateName, &QComboBox::activated, this, [this](int item) { triByDateName(item); });

    // The detail pane.
    f.imageView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(f.imageView, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QMenu *menu = menuForSelectedMedia())
            menu->popup(m_form->imageView->mapToGlobal(at));
    });
    connect(f.textFieldDate, &QLineEdit::editingFinished, this, [this] { dateEditingFinished(); });
    KLNoteTextView::setUp(f.textViewComment);
    f.textViewComment->setPlaceholderText(loc(QStringLiteral("KLLOC_DICO_MEDIAS_COMMENTAIRE")));
    // QTextEdit has no signal for the end of an edit, so eventFilter() watches for the loss of
    // focus.
    f.textViewComment->installEventFilter(this);
    connect(f.textViewComment, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!m_updating)
            textViewDidChangeSelection();
    });
    // clicked, and not toggled: showComment() and majMedias() set this box by code, and that must
    // not write the flag back to the file.
    connect(f.cbNotePrivee, &QCheckBox::clicked, this, [this](bool on) { notePriveeToggled(on); });

    // The uses.
    auto *uses = new QStandardItemModel(0, 2, this);
    uses->setHorizontalHeaderLabels({ loc(QStringLiteral("KLLOC_DICO_MEDIAS_COLONNE_TYPE")),
        loc(QStringLiteral("KLLOC_DICO_MEDIAS_COLONNE_UTILISATEUR")) });
    m_usesModel = uses;
    QTableView *usesTable = f.tableViewListeUtilisations;
    usesTable->setModel(uses);
    usesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    usesTable->setSelectionMode(QAbstractItemView::SingleSelection);
    usesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    usesTable->verticalHeader()->hide();
    usesTable->horizontalHeader()->setStretchLastSection(true);
    usesTable->setColumnWidth(0, 140);
    connect(usesTable, &QTableView::doubleClicked, this,
        [this](const QModelIndex &index) { doubleClicListeUtilisations(index.row()); });

    // The buttons and the options menu (rebuilt each time it opens).
    connect(f.btnNew, &QPushButton::clicked, this, [this] { newMedia(); });
    connect(f.btnRemove, &QPushButton::clicked, this, [this] { removeMedia(); });
    connect(f.btnEdit, &QPushButton::clicked, this, [this] { didDoubleClick(); });
    connect(f.btnReplace, &QPushButton::clicked, this, [this] { showSheetPickReplace(); });
    m_optionsMenu = new QMenu(f.popUpOptions);
    f.popUpOptions->setMenu(m_optionsMenu);
    f.popUpOptions->setPopupMode(QToolButton::InstantPopup);
    f.popUpOptions->setText(QStringLiteral("\u2699"));
    connect(m_optionsMenu, &QMenu::aboutToShow, this, [this] { popUpNotification(); });
    popUpNotification();

    // Notices of other documents arrive here too and are sorted out in databaseChanged(). The
    // lambda holds this object, so the observer must be removed before the object goes;
    // invalidate() does it.
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) { databaseChanged(n); });
}

// --- Widgets ---------------------------------------------------------------------------

KLImageBrowserView *KLDicoMediasWindowController::mediasBrowser() const
{
    return m_form->mediasBrowser;
}
KLTableView *KLDicoMediasWindowController::tableViewMedias() const
{
    return m_form->tableViewMedias;
}
QStackedWidget *KLDicoMediasWindowController::listeBrowserTabView() const
{
    return m_form->listeBrowserTabView;
}
QLineEdit *KLDicoMediasWindowController::searchField() const
{
    return m_form->searchField;
}
QComboBox *KLDicoMediasWindowController::filtreType() const
{
    return m_form->filtreType;
}
QComboBox *KLDicoMediasWindowController::filtreExtension() const
{
    return m_form->filtreExtension;
}
QComboBox *KLDicoMediasWindowController::triByDateNamePopUp() const
{
    return m_form->triByDateName;
}
KLTextField *KLDicoMediasWindowController::textFieldDate() const
{
    return m_form->textFieldDate;
}
QTextEdit *KLDicoMediasWindowController::textViewComment() const
{
    return m_form->textViewComment;
}
QCheckBox *KLDicoMediasWindowController::cbNotePrivee() const
{
    return m_form->cbNotePrivee;
}
QLabel *KLDicoMediasWindowController::imageView() const
{
    return m_form->imageView;
}
QTableView *KLDicoMediasWindowController::tableViewListeUtilisations() const
{
    return m_form->tableViewListeUtilisations;
}
QLabel *KLDicoMediasWindowController::txtFieldNombreUtilisations() const
{
    return m_form->txtFieldNombreUtilisations;
}
QToolButton *KLDicoMediasWindowController::popUpOptions() const
{
    return m_form->popUpOptions;
}

// The reference is to the grid model's own list, which the next search replaces.
const QList<KLImageObjectItem> &KLDicoMediasWindowController::mediaPaths() const
{
    return m_browserModel->items();
}

// This is the selection the rest of the window goes by, whichever of the two views is on screen.
// -1 stands for no row.
int KLDicoMediasWindowController::selectedRow() const
{
    if (!m_form || !m_form->tableViewMedias->selectionModel())
        return -1;
    const QModelIndexList rows = m_form->tableViewMedias->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A row out of range, -1 included, clears the selection. Otherwise the change of selection runs
// listSelectionChanged(), which brings along the grid and the detail pane, unless the caller has
// blocked the selection model's signals as recherche() does.
void KLDicoMediasWindowController::selectRow(int row)
{
    KLTableView *table = m_form->tableViewMedias;
    if (row < 0 || row >= m_arrayMedias.size()) {
        table->clearSelection();
        return;
    }
    const QModelIndex index = m_listModel->index(row, ColFileName);
    table->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(index);
}

// --- The window's life ------------------------------------------------------------------

void KLDicoMediasWindowController::show()
{
    if (KLWindow *w = window()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

// m_closingSelf tells eventFilter() that this close is meant. Without it the Close event would be
// turned into a mere hide, as it is when the user closes the window.
void KLDicoMediasWindowController::close()
{
    if (isClosed())
        return;
    m_closingSelf = true;
    KLWindowController::close();
    m_closingSelf = false;
}

// Cuts the ties in an order that matters: the observer goes first, so no notice can start a search
// halfway, and the document last, since it must still be there to forget this window as its Quick
// Look client.
void KLDicoMediasWindowController::invalidate()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
    if (m_mediaModalController) {
        // Moved to a local first, so that m_mediaModalController is already null if the edit
        // window calls back into this object while it shuts down.
        std::unique_ptr<KLSaisieMediaWindow> modal = std::move(m_mediaModalController);
        modal->invalidate();
    }
    if (m_browserModel) {
        QList<KLImageObjectItem> items = m_browserModel->items();
        for (KLImageObjectItem &item : items)
            item.invalidate();
        m_browserModel->setItems({});
    }
    if (m_form && m_form->mediasBrowser)
        m_form->mediasBrowser->setBrowserDelegate(nullptr);
    if (m_form && m_form->tableViewMedias)
        m_form->tableViewMedias->setDelegate(nullptr);
    if (m_document)
        m_document->forgetQuickLookClient(this);
    m_document = nullptr;
}

bool KLDicoMediasWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the comment view ends the edit and saves it.
    if (m_form && watched == m_form->textViewComment && event->type() == QEvent::FocusOut)
        commentEditingFinished();
    // Closed by the user, the window only hides: it stays with its document
    // and the next command shows it as it was.
    if (watched == window() && event->type() == QEvent::Close && !m_closingSelf) {
        // Text still being typed is written before the window hides, since the focus may not have
        // left its field yet. An open edit window is then dropped rather than left without its
        // owner on screen.
        changeFocus();
        if (m_mediaModalController) {
            std::unique_ptr<KLSaisieMediaWindow> modal = std::move(m_mediaModalController);
            modal->invalidate();
        }
        event->ignore();
        window()->hide();
        return true;
    }
    return KLWindowController::eventFilter(watched, event);
}

// --- The search -------------------------------------------------------------------------

KLDicoMediasBrowser::Criteria KLDicoMediasWindowController::criteria() const
{
    KLDicoMediasBrowser::Criteria c;
    c.text = m_form->searchField->text();
    c.beginsWith = KLUserDefaults::standardUserDefaults().boolForKey(kBeginKey);
    // currentIndex() is -1 for a pop-up without a current item; that is taken as item 0, which
    // filters nothing.
    c.filtreType = std::max(0, m_form->filtreType->currentIndex());
    c.filtreExtension = std::max(0, m_form->filtreExtension->currentIndex());
    c.sortKey = m_sortKey;
    c.ascending = m_sortAscending;
    return c;
}

// Runs the search and rebuilds everything that depends on it: the ids, the table, the grid, the
// count, the selection and the detail pane. It is the single way the list changes, whether the
// cause is typing, a filter, a sort or a change notice.
void KLDicoMediasWindowController::recherche()
{
    if (!m_document || !m_form)
        return;
    // Passed on to gridItems() below. The date is the moment the search starts, in seconds with a
    // fraction: 1500 milliseconds become 1.5.
    QVariantMap progress { { QStringLiteral("title"), loc(QStringLiteral("KLLOC_DICO_MEDIAS")) },
        { QStringLiteral("message"), loc(QStringLiteral("KLLOC_LOCALISATION_RECHERCHE_MEDIA")) },
        { QStringLiteral("waitTime"), 2 },
        { QStringLiteral("date"), double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 } };
    const int selected = selectedRow();
    // The id is kept, not the row, because the new list may put the same media elsewhere. With the
    // ids 12, 40, 7 and row 1 selected, 40 is remembered; if the search then gives 9, 12, 40, row
    // 2 is selected. If 40 is no longer listed, row 0 is.
    const qint64 remembered = selected >= 0 ? m_arrayMedias.value(selected) : 0;

    const KLDicoMediasBrowser::Criteria c = criteria();
    const int popUpItem = KLDicoMediasBrowser::sortFor(c.sortKey, c.ascending).popUpItem;
    // A negative item means the pop-up has no entry for this order; it then stays as it is.
    if (popUpItem >= 0) {
        const QSignalBlocker block(m_form->triByDateName);
        m_form->triByDateName->setCurrentIndex(popUpItem);
    }
    KLResult<QList<KLDicoMediasBrowser::Row>> found = KLDicoMediasBrowser::search(m_document, c);
    // The list stays empty. The user is told once, not again at each
    // change notice while the family file cannot be read.
    if (!found && !m_searchFailed)
        KLAlertService::open(KLDicoMediasActions::searchFailedAlert());
    // A search that works clears the mark, so a later failure is told again.
    m_searchFailed = !found;
    const QList<KLDicoMediasBrowser::Row> rows
        = found ? found.takeValue() : QList<KLDicoMediasBrowser::Row> {};

    // Until both models are refilled, a row number could mean one media in the table and another
    // in the grid, so the selection handlers must not act.
    m_updating = true;
    m_arrayMedias.clear();
    m_arrayMedias.reserve(rows.size());
    for (const KLDicoMediasBrowser::Row &row : rows)
        m_arrayMedias.append(row.codeID);
    static_cast<KLDicoMediasListModel *>(m_listModel)->reload();
    // Built from the same rows, in step with m_arrayMedias, so that one row number serves both
    // views.
    m_browserModel->setItems(KLDicoMediasBrowser::gridItems(m_document, rows, this, progress));
    m_updating = false;

    int row = -1;
    if (!m_arrayMedias.isEmpty()) {
        row = int(m_arrayMedias.indexOf(remembered));
        if (row < 0)
            row = 0;
    }
    // Blocked until the method ends. Otherwise selectRow() would load the detail pane through
    // listSelectionChanged(), and majMedias() would load it a second time at the end.
    const QSignalBlocker blockList(m_form->tableViewMedias->selectionModel());
    selectRow(row);
    // The first number is what the criteria let through, the second is the whole table of media.
    setCountText(KLDicoMediasBrowser::countText(
        m_arrayMedias.size(), KLRequete(m_document).nbEltsInTable(QStringLiteral("Medias"))));
    {
        const QSignalBlocker blockGrid(m_form->mediasBrowser->selectionModel());
        m_form->mediasBrowser->clearSelection();
        if (row >= 0) {
            const QModelIndex item = m_browserModel->index(row);
            m_form->mediasBrowser->selectionModel()->setCurrentIndex(
                item, QItemSelectionModel::ClearAndSelect);
            m_form->mediasBrowser->scrollTo(item);
        }
    }
    // Runs for an empty list too: with no row selected it clears the detail pane and the uses.
    majMedias();
}

void KLDicoMediasWindowController::setCountText(const QString &text)
{
    m_strXxxOnXxx = text;
    m_form->toolBarItemStrXXXonXXX->setText(text);
}

void KLDicoMediasWindowController::sortByColumn(int column, Qt::SortOrder order)
{
    const QString key = sortKeyOfColumn(column);
    if (key.isEmpty())
        return;
    m_sortKey = key;
    m_sortAscending = order == Qt::AscendingOrder;
    recherche();
}

// Item 0 sorts by file name, any other by date. Each choice also reverses the direction, whether
// the key changes or not: from names ascending, choosing the date gives dates descending, and
// choosing the name after that gives names ascending again.
void KLDicoMediasWindowController::triByDateName(int item)
{
    const QString key = item == 0 ? QStringLiteral("FileName") : QStringLiteral("DateGed");
    const bool ascending = !m_sortAscending;
    {
        // Moving the arrow would otherwise call sortByColumn() and search once more before the
        // search at the end.
        const QSignalBlocker block(m_form->tableViewMedias->horizontalHeader());
        m_form->tableViewMedias->horizontalHeader()->setSortIndicator(
            columnOfSortKey(key), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    m_sortKey = key;
    m_sortAscending = ascending;
    recherche();
}

// Segment 0 is the grid, any other the list. Ticking the button by code does not send idClicked,
// so this does not call itself.
void KLDicoMediasWindowController::switchButtonGrille(int segment)
{
    m_form->listeBrowserTabView->setCurrentIndex(segment == 0 ? 0 : 1);
    if (QAbstractButton *button = m_ctrl->button(segment == 0 ? 0 : 1))
        button->setChecked(true);
    // The selection may have moved while the other page was hidden, so both views are scrolled to
    // it.
    const int row = selectedRow();
    if (row >= 0) {
        m_form->mediasBrowser->scrollTo(m_browserModel->index(row));
        m_form->tableViewMedias->scrollTo(m_listModel->index(row, ColFileName));
    }
}

void KLDicoMediasWindowController::searchFieldMenu(bool beginsWith)
{
    // Stored before the search, since criteria() reads the mode back from the preferences.
    KLUserDefaults::standardUserDefaults().setBool(beginsWith, kBeginKey);
    recherche();
}

// Clears the text and both filters without searching: the signals are blocked and the caller runs
// recherche() once afterwards. The sort order and the search mode are kept.
void KLDicoMediasWindowController::reset()
{
    const QSignalBlocker blockText(m_form->searchField);
    const QSignalBlocker blockType(m_form->filtreType);
    const QSignalBlocker blockExtension(m_form->filtreExtension);
    m_form->searchField->clear();
    m_form->filtreType->setCurrentIndex(0);
    m_form->filtreExtension->setCurrentIndex(0);
}

void KLDicoMediasWindowController::filtreUnfinded()
{
    // The constant serves as a position in the pop-up, separators counted, so it must agree with
    // fillPopUps(). The text and the type filter are kept and still narrow the result.
    m_form->filtreExtension->setCurrentIndex(KLDicoMediasBrowser::kFiltreFichiersManquants);
    recherche();
}

// Looks in the present list first, so that the user's filters survive when the media is already
// there. Only when it is not are they cleared and the search run again. An id that is still not
// found leaves the unfiltered list, with the selection the search made.
void KLDicoMediasWindowController::selectMediaWithId(qint64 codeID)
{
    if (!m_form)
        return;
    qsizetype index = m_arrayMedias.indexOf(codeID);
    if (index < 0) {
        reset();
        recherche();
        index = m_arrayMedias.indexOf(codeID);
        if (index < 0)
            return;
    }
    selectRow(int(index));
    m_form->mediasBrowser->scrollTo(m_browserModel->index(int(index)));
    if (m_form->listeBrowserTabView->currentIndex() == 1)
        m_form->tableViewMedias->setFocus();
    else
        m_form->mediasBrowser->setFocus();
}

void KLDicoMediasWindowController::databaseChanged(const KLNotification &notification)
{
    // While the document holds back updates the notice is dropped here, not kept for later.
    if (!m_document || m_document->lockMaj())
        return;
    // A notice that names another file is ignored; one that names none is taken to concern this
    // document as well.
    if (notification.userInfo.contains(KLDOCUMENT_URL) && notification.documentURL() != m_document->fileURL())
        return;
    recherche();
}

// --- Keeping list, grid and detail pane together ----------------------------------------

void KLDicoMediasWindowController::listSelectionChanged()
{
    if (m_updating)
        return;
    // The detail pane comes before the test of the row, so it is also emptied when the selection
    // is.
    majMedias();
    const int row = selectedRow();
    if (row < 0)
        return;
    // Blocked so that the grid does not answer with browserSelectionChanged() and send the
    // selection back to the table.
    const QSignalBlocker block(m_form->mediasBrowser->selectionModel());
    const QModelIndex item = m_browserModel->index(row);
    m_form->mediasBrowser->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    m_form->mediasBrowser->scrollTo(item);
}

void KLDicoMediasWindowController::browserSelectionChanged()
{
    if (m_updating)
        return;
    // The grid allows several items, the table one. The indexes do not come sorted, so the lowest
    // row is looked for: items 7, 3 and 5 give row 3. If the table is already on it, nothing
    // moves, so adding item 7 to a selected item 3 leaves both selected. An empty grid selection
    // leaves the table's row alone.
    const QModelIndexList items = m_form->mediasBrowser->selectionModel()->selectedIndexes();
    if (items.isEmpty())
        return;
    int first = items.first().row();
    for (const QModelIndex &item : items)
        first = std::min(first, item.row());
    if (first != selectedRow())
        selectRow(first);
}

// Loads the selected row into the detail pane. m_leMedia is replaced first because
// loadUtilisations(), showComment() and updateBinding() all read it. The former record object is
// destroyed here, with whatever was not saved in it, and no pointer to it may be kept.
void KLDicoMediasWindowController::majMedias()
{
    if (!m_form)
        return;
    const int row = selectedRow();
    if (row >= 0 && m_document)
        m_leMedia = std::make_unique<KLMedia>(m_arrayMedias.at(row), m_document);
    else
        m_leMedia.reset();
    loadUtilisations();

    // Filling the comment view moves its cursor, and each move would call
    // textViewDidChangeSelection(); it is called once instead, when all is in place.
    m_updating = true;
    Ui::DicoMedias &f = *m_form;
    if (m_leMedia) {
        const QImage image = m_leMedia->fullImage();
        // The picture's box follows the label within limits: a label of 800 x 600 gives 480 x 480,
        // one of 60 x 50 gives 120 x 90. The picture keeps its proportions inside it, so 1600 x
        // 1200 in the larger box becomes 480 x 360.
        const QSize box = f.imageView->size().boundedTo(QSize(480, 480)).expandedTo(QSize(120, 90));
        f.imageView->setPixmap(image.isNull()
                ? QPixmap()
                : QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        f.textFieldDate->setText(m_leMedia->bDateSave());
        showComment();
    } else {
        f.imageView->clear();
        f.textFieldDate->clear();
        f.textViewComment->clear();
        f.cbNotePrivee->setChecked(false);
        f.cbNotePrivee->setEnabled(false);
    }
    f.textFieldDate->setEnabled(bool(m_leMedia));
    f.textViewComment->setEnabled(bool(m_leMedia));
    m_updating = false;
    textViewDidChangeSelection();
    updateBinding();
}

// Puts the stored comment and its private flag back in the pane; m_leMedia must not be null. It
// serves majMedias() and also the edits that could not be saved.
void KLDicoMediasWindowController::showComment()
{
    Ui::DicoMedias &f = *m_form;
    // The former value is put back at the end, not simply false: majMedias() calls this with the
    // guard already set and still needs it afterwards.
    const bool updating = std::exchange(m_updating, true);
    KLNoteTextView::showText(f.textViewComment, m_leMedia->note().bindAtStrNoteSave());
    // commentEditingFinished() writes only a modified document, and text just loaded is no edit.
    f.textViewComment->document()->setModified(false);
    // The private flag belongs to a comment with text: for one that is empty or only spaces the
    // box is unticked and disabled.
    const bool hasText = !f.textViewComment->toPlainText().trimmed().isEmpty();
    f.cbNotePrivee->setChecked(hasText && m_leMedia->note().bindNotePriveeSave());
    f.cbNotePrivee->setEnabled(hasText);
    m_updating = updating;
}

// Works out the three file facts. The type comes from the original file name, the sizes from the
// file in the package, so the type is known even when that file is missing and the sizes stay at
// "-".
void KLDicoMediasWindowController::updateBinding()
{
    m_bFileType.clear();
    m_bFileSize = QStringLiteral("-");
    m_bImageSize = QStringLiteral("-");
    if (m_leMedia) {
        const QString original = m_leMedia->originalFilePath();
        // With no slash lastIndexOf() gives -1, and the name starts at 0, which is the whole text.
        // "photos/mariage.old.jpg" gives "mariage.old.jpg", and the last dot gives "jpg"; a name
        // without a dot gives an empty type.
        const QString name = original.mid(original.lastIndexOf(QLatin1Char('/')) + 1);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        m_bFileType = dot >= 0 ? name.mid(dot + 1) : QString();
        const QFileInfo file(m_leMedia->filePathInPackage());
        if (!m_leMedia->filePathInPackage().isEmpty() && file.isFile()) {
            m_bFileSize = QStringLiteral("%1 %2")
                              .arg(file.size() / 1024)
                              .arg(loc(QStringLiteral("KLLOC_ABREVIATION_KILO_OCTET")));
            if (showsPixelSize(m_bFileType)) {
                // The reader is asked for the size alone, without loading the picture. A format it
                // cannot measure gives an invalid size, and the "-" stays.
                const QSize size = QImageReader(file.filePath()).size();
                if (size.isValid())
                    m_bImageSize = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
            }
        }
    }
    m_form->labelFileType->setText(m_bFileType);
    // Without a media the labels are blank; "-" is kept for a media whose size is not known.
    m_form->labelFileSize->setText(m_leMedia ? m_bFileSize : QString());
    m_form->labelImageSize->setText(m_leMedia ? m_bImageSize : QString());
}

// --- Editing in place -------------------------------------------------------------------

bool KLDicoMediasWindowController::isSaisieValide(const QString &text)
{
    // The test is made on the trimmed text, while the alert for a refused date gets it as it was
    // typed. The check for a future date comes after the date is accepted and cannot refuse it.
    const QString trimmed = KLStringCat::stringByTrimmingWhiteSpace(text);
    QString affichage;
    if (KLDate::isDateStringValide(trimmed, affichage)) {
        KLDate::alerteDateFuture(trimmed);
        return true;
    }
    KLDate::alerteValiditeDate(text);
    return false;
}

void KLDicoMediasWindowController::dateEditingFinished()
{
    if (m_updating || m_refusing || !m_leMedia || m_leMedia->codeID() <= 0)
        return;
    KLTextField *field = m_form->textFieldDate;
    // editingFinished comes on Return and again when the focus leaves, so an unchanged text must
    // not be checked or written a second time.
    if (field->text() == m_leMedia->bDateSave())
        return;
    if (!isSaisieValide(field->text())) {
        // Taking the focus back can end the edit once more; the mark keeps that from showing the
        // alert twice for the same text.
        m_refusing = true;
        field->setFocus();
        m_refusing = false;
        return;
    }
    if (KLResult<void> done = m_leMedia->setBDateSave(field->text()); !done) {
        // Nothing was written: the field shows the stored date again.
        field->setText(m_leMedia->bDateSave());
        KLFamilyFileAlerts::show(done.error());
    }
}

void KLDicoMediasWindowController::commentEditingFinished()
{
    QTextEdit *view = m_form->textViewComment;
    if (m_updating || !m_leMedia || m_leMedia->codeID() <= 0 || !view->document()->isModified())
        return;
    // Cleared before the write, so that a call that comes back here while it runs finds nothing
    // left to save.
    view->document()->setModified(false);
    // A comment the file refuses is told by the note; the view shows the
    // stored comment again.
    if (KLResult<void> done = m_leMedia->note().setBindAtStrNoteSave(KLNoteTextView::text(view)); !done)
        showComment();
}

void KLDicoMediasWindowController::notePriveeToggled(bool on)
{
    if (!m_leMedia || m_leMedia->codeID() <= 0)
        return;
    // Text still being typed is stored first, so the flag is set on the note as the user sees it.
    commentEditingFinished();
    // A flag the file refuses is told by the note; the box shows the
    // stored flag again.
    if (KLResult<void> done = m_leMedia->note().setBindNotePriveeSave(on); !done)
        showComment();
}

// True means the window must not be left yet: the date on screen is not valid, so the window is
// brought forward with the cursor in that field. Nothing is saved here.
bool KLDicoMediasWindowController::cancelLeave()
{
    if (!m_form || isSaisieValide(m_form->textFieldDate->text()))
        return false;
    show();
    m_form->textFieldDate->setFocus();
    return true;
}

// Writes the edits in progress before something else needs the record, such as the edit window or
// a use being opened. The date is saved only if its field has the focus, the comment whenever it
// was modified. The focus then returns to where it was, as an alert may have taken it.
void KLDicoMediasWindowController::changeFocus()
{
    if (!m_form)
        return;
    QWidget *focus = window() ? window()->focusWidget() : nullptr;
    if (focus == m_form->textFieldDate)
        dateEditingFinished();
    commentEditingFinished();
    if (focus)
        focus->setFocus();
}

bool KLDicoMediasWindowController::togglePrive(int row)
{
    if (!m_document || row < 0 || row >= m_arrayMedias.size())
        return false;
    selectRow(row);
    // The flag is changed on a record of its own, so a save that fails leaves m_leMedia as it was.
    auto media = std::make_unique<KLMedia>(m_arrayMedias.at(row), m_document);
    media->setBPrive(!media->bPrive());
    if (KLResult<void> done = media->saveMedia(); !done) {
        // Nothing was written: the box still shows the stored flag.
        KLFamilyFileAlerts::show(done.error());
        return false;
    }
    // m_leMedia was read before the change, so it is loaded again.
    majMedias();
    m_document->updateChangeCount(MyDocument::ChangeKind::Done);
    const QModelIndex cell = m_listModel->index(row, ColPrive);
    // Only this cell is drawn again; the list is not searched, so the row keeps its place.
    emit m_listModel->dataChanged(cell, cell);
    return true;
}

void KLDicoMediasWindowController::localisation()
{
    if (m_leMedia && m_document)
        m_document->locateMedia(m_leMedia.get());
}

// --- The media edit window --------------------------------------------------------------

void KLDicoMediasWindowController::didDoubleClickListeMedia(int row)
{
    // The double click counts only on the row that is really selected, as editMedia() takes its
    // media from the selection.
    if (row >= 0 && row == selectedRow())
        editMedia();
}

void KLDicoMediasWindowController::didDoubleClickBrowser(int index)
{
    // While an edit window is open the double click is ignored, so the selection does not move
    // away from the media being edited.
    if (m_mediaModalController || index < 0 || index >= m_arrayMedias.size())
        return;
    selectRow(index);
    editMedia();
}

// Opens the edit window on the selected media, or brings back the one already open, since there is
// one at a time. The edits in progress are saved first, so that the new window reads them; the row
// is asked for afterwards, as saving may have led to a new search.
void KLDicoMediasWindowController::editMedia()
{
    changeFocus();
    const int row = selectedRow();
    if (row < 0 || !m_document)
        return;
    if (!m_mediaModalController) {
        KLSaisieMediaWindowMaker *maker = KLSaisieMediaWindowMaker::current();
        if (!maker)
            return;
        const KLMedia media(m_arrayMedias.at(row), m_document);
        m_mediaModalController = maker->make(*m_document, media, this);
        if (!m_mediaModalController)
            return;
        m_mediaModalController->openModalFirstLevelWithOwner(window());
    }
    m_mediaModalController->show();
}

// --- The uses ---------------------------------------------------------------------------

void KLDicoMediasWindowController::loadUtilisations()
{
    if (!m_form)
        return;
    // The count is blank unless a media with a file name is loaded; an id of 0 or less has no
    // uses.
    m_form->txtFieldNombreUtilisations->clear();
    m_arrayUtilisations = m_leMedia && m_leMedia->codeID() > 0
        ? KLInfoElementMedia::utilisationsOfMedia(m_document, m_leMedia->codeID())
        : QList<KLInfoElementMedia> {};
    if (m_leMedia && !m_leMedia->fileName().isEmpty()) {
        const qsizetype count = m_arrayUtilisations.size();
        m_form->txtFieldNombreUtilisations->setText(
            loc(count < 2 ? QStringLiteral("KLLOC_MEDIAS_NOMBRE_UTILISATIONS")
                          : QStringLiteral("KLLOC_MEDIAS_NOMBRE_UTILISATIONS_PLURIEL"))
                .arg(count)
                .arg(m_leMedia->nomAffichageAvecExtension(true)));
    }
    auto *model = static_cast<QStandardItemModel *>(m_usesModel);
    // Removes the rows but keeps the column titles, which clear() would take away too.
    model->setRowCount(0);
    // The rows follow m_arrayUtilisations one for one; doubleClicListeUtilisations() uses the row
    // number as an index into it.
    for (const KLInfoElementMedia &use : std::as_const(m_arrayUtilisations))
        model->appendRow({ new QStandardItem(use.type()), new QStandardItem(use.proprioName()) });
}

// Opens the record that uses the media. Events, persons and unions are shown by the main window's
// navigation; places, names, first names, professions and sources get an edit dialog of their own,
// held in one member for each kind.
void KLDicoMediasWindowController::doubleClicListeUtilisations(int row)
{
    QTableView *uses = m_form->tableViewListeUtilisations;
    if (row < 0 || row >= m_arrayUtilisations.size() || !m_document)
        return;
    const QModelIndexList selected = uses->selectionModel()->selectedRows();
    if (selected.isEmpty() || selected.first().row() != row)
        return;
    changeFocus();
    // A copy, because the list of uses may be filled again while the record is being opened.
    const KLInfoElementMedia use = m_arrayUtilisations.at(row);
    const qint64 codeID = use.elementCodeID();
    using Kind = KLInfoElementMedia::Kind;
    auto navigate = [this, codeID](int type) {
        // Navigation and main window are tested apart: either can be absent without stopping the
        // other.
        if (KLIndiNavigation *navigation = m_document->navigation())
            navigation->navigate(KLNavigationItem(codeID, type));
        if (KLDocumentWindow *main = m_document->documentWindow())
            main->bringToFront();
    };
    // Makes, opens and stores a dialog for the kinds that need nothing more. The slot is assigned
    // last, so when no dialog can be made the former one stays in it.
    auto open = [this](auto &slot, auto *maker, qint64 id) {
        if (!maker)
            return;
        auto dialog = maker->make(*m_document, id);
        if (!dialog)
            return;
        dialog->setOriginOwner(this);
        dialog->openModalFirstLevel();
        dialog->show();
        slot = std::move(dialog);
    };
    switch (use.kind()) {
    case Kind::Evenement:
        navigate(KLNavigationItem::kTypeEvenement);
        break;
    case Kind::Individu:
        navigate(KLNavigationItem::kTypeIndividu);
        break;
    case Kind::Union:
        navigate(KLNavigationItem::kTypeUnion);
        break;
    case Kind::Lieu:
        open(m_lieuController, KLSaisieLieuWindowMaker::current(), codeID);
        break;
    case Kind::Nom:
        open(m_nomController, KLSaisieNomWindowMaker::current(), codeID);
        break;
    case Kind::Prenom:
        open(m_prenomController, KLSaisiePrenomWindowMaker::current(), codeID);
        break;
    case Kind::Profession:
        open(m_professionController, KLSaisieProfessionWindowMaker::current(), codeID);
        break;
    case Kind::Source:
        // Written out because setCitation() must come before the dialog opens, and open() has no
        // place for it.
        if (KLSaisieSourceWindowMaker *maker = KLSaisieSourceWindowMaker::current()) {
            if (auto dialog = maker->make(*m_document, codeID)) {
                dialog->setOriginOwner(this);
                dialog->setCitation(QString());
                dialog->openModalFirstLevel();
                dialog->show();
                m_sourceController = std::move(dialog);
            }
        }
        break;
    case Kind::None:
        break;
    }
}

// --- Keys of the list -------------------------------------------------------------------

bool KLDicoMediasWindowController::tableViewKeyDown(KLTableView *table, QKeyEvent *event)
{
    if (table != m_form->tableViewMedias)
        return true;
    // Delete works with modifiers as well, the preview only for the space bar alone.
    if (event->key() == Qt::Key_Delete)
        removeMedia();
    else if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        togglePreviewPanel();
    return true;
}

// No value is returned for another table or a click below the rows, which is not the same as a
// value holding a null menu.
std::optional<QMenu *> KLDicoMediasWindowController::tableViewMenuForRow(KLTableView *table, int row)
{
    if (table != m_form->tableViewMedias || row < 0)
        return std::nullopt;
    // The menu acts on the selected media, so the row under the pointer is selected before it is
    // built.
    if (row != selectedRow())
        selectRow(row);
    return menuForSelectedMedia();
}
