/*
 * Shows a filtered list of a document's sources and lets the user add, edit, delete and drag them.
 * Search text, criteria, notifications and finished edits lead to loadListe, which puts fresh
 * identifiers in the table's model and restores the selection; updateInterface then sets the count
 * and the buttons. The model reads a source when a cell first needs it. One entry window at a time
 * is held in m_saisieSource and reports back through retourSaisieSource. The controls live and die
 * with the palette's view, so palette() is tested before they are used outside their construction.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteSourcesController.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLPaletteSourcesListe.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Serves both as the name given to the base class and as the key of the localized title.
const QString paletteName = QStringLiteral("KLLOC_PALETTE_SOURCES");
constexpr char dragType[] = "KLDragPaletteSources";
constexpr int minHeight = 157;
constexpr int rowHeight = 18;

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// The shown sources as identifiers, their texts read when first drawn and
// kept until the next load.
class KLPaletteSourcesModel : public QAbstractTableModel
{
public:
    enum Column { Icone = 0, Description = 1 };

    explicit KLPaletteSourcesModel(QObject *parent)
        : QAbstractTableModel(parent)
    {
    }
    void setDocument(MyDocument *document) { m_document = document; }
    // Emptying the cache with the list makes a changed source be read again even when its
    // identifier stays. The reset also clears the table's selection, which loadListe therefore
    // saves beforehand.
    void setCodes(const QList<qint64> &codes)
    {
        beginResetModel();
        m_codes = codes;
        m_cache.clear();
        endResetModel();
    }
    const QList<qint64> &codes() const { return m_codes; }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_codes.size());
    }
    // The 2 is the number of values in Column and has to grow with it.
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_codes.size())
            return {};
        const qint64 codeID = m_codes.at(index.row());
        if (index.column() == Description && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
            return entry(codeID).resume;
        // Identifiers below 1 get no picture, though their text is still asked for.
        if (index.column() == Icone && role == Qt::DecorationRole && codeID >= 1) {
            const QImage &icone = entry(codeID).icone;
            return icone.isNull() ? QVariant() : QVariant(QPixmap::fromImage(icone));
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractTableModel::flags(index)
            | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
    }
    QStringList mimeTypes() const override { return { QLatin1String(dragType) }; }
    // The first dragged source with the family file it comes from.
    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        if (indexes.isEmpty() || !m_document)
            return nullptr;
        // A selected row arrives as one index per column and in no promised order, so the smallest
        // row is taken: indexes in rows 4 and 2 give row 2.
        int row = indexes.first().row();
        for (const QModelIndex &index : indexes)
            row = std::min(row, index.row());
        if (row < 0 || row >= m_codes.size())
            return nullptr;
        auto *data = new QMimeData;
        data->setData(QLatin1String(dragType),
            KLIndividuDrag::encode(QString::number(m_codes.at(row)), m_document->fileURL().toLocalFile()));
        return data;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    struct Entry {
        QString resume;
        QImage icone;
    };
    // Text and picture are read together, so drawing one cell of a row also pays for the other.
    // The reference points into the cache and holds only until the next insertion or setCodes;
    // callers use it at once.
    const Entry &entry(qint64 codeID) const
    {
        auto it = m_cache.find(codeID);
        if (it == m_cache.end()) {
            const KLSource source(codeID, m_document);
            it = m_cache.insert(codeID, { source.strSourceResume(), source.iconeSource() });
        }
        return *it;
    }

    QPointer<MyDocument> m_document;
    QList<qint64> m_codes;
    mutable QHash<qint64, Entry> m_cache;
};

// A missing document is accepted here: the palette is still made, loadListe returns early and the
// list stays empty.
KLPaletteSourcesController *KLPaletteSourcesController::make(KLGestionPalettes *manager)
{
    auto *main = qobject_cast<KLGestionPalMainDoc *>(manager);
    MyDocument *document = main && main->owner() ? main->owner()->document() : nullptr;
    return new KLPaletteSourcesController(document, manager);
}

KLPaletteSourcesController::KLPaletteSourcesController(MyDocument *document, KLGestionPalettes *manager)
    : KLExpandablePaletteController(paletteName, manager)
    , m_document(document)
{
    titre()->setText(KLStringCat::localizedStringForKey(paletteName));
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, [this] { loadListe(); });

    // Built before the observers are added, because loadListe works on the table, the model and
    // the search controls.
    QWidget *content = buildContent();
    setContenuBox(content);
    loadBoxContent(content);
    auto &center = KLNotificationCenter::defaultCenter();
    for (const QString &name : { QString(KLDatabaseHasChanged), QString(KLNoyauPCChanged) })
        center.addObserver(this, name, nullptr, [this](const KLNotification &n) { loadListe(&n); });
    if (palette()) {
        palette()->setResizable(true);
        palette()->setMinHeight(minHeight);
    }
    // Sets the count and buttons for an empty list; the sources themselves are read by a later
    // load.
    updateInterface();
}

KLPaletteSourcesController::~KLPaletteSourcesController() = default;

QWidget *KLPaletteSourcesController::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("PaletteSources"));
    content->resize(198, 220);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto *searchRow = new QHBoxLayout;
    m_recherche = new QLineEdit(content);
    m_recherche->setPlaceholderText(loc("KLLOC_PALSOURCES_RECHERCHE"));
    m_btnEffacer = new QToolButton(content);
    m_btnEffacer->setText(QStringLiteral("×"));
    m_btnEffacer->setToolTip(loc("KLLOC_PALSOURCES_EFFACER"));
    searchRow->addWidget(m_recherche, 1);
    searchRow->addWidget(m_btnEffacer);
    layout->addLayout(searchRow);

    m_options = new QComboBox(content);
    // The position of an entry is its meaning: loadListe passes currentIndex to codeIDs, so
    // choosing the third entry passes 2. A new entry must keep this order in step with
    // KLPaletteSourcesListe.
    for (const char *key : { "KLLOC_PALSOURCES_TOUTES", "KLLOC_PALSOURCES_DERNIERES",
             "KLLOC_PALSOURCES_NON_UTILISEES", "KLLOC_PALSOURCES_PRIVEES", "KLLOC_PALSOURCES_PERSONNE" })
        m_options->addItem(loc(key));
    layout->addWidget(m_options);

    m_table = new KLTableView(content);
    // The model goes with the table, which the palette's view owns.
    m_model = new KLPaletteSourcesModel(m_table);
    m_model->setDocument(m_document);
    // Needed before the header calls below, as the icon section exists only once the model
    // supplies its columns, and before selectionModel is connected, as setModel installs a new
    // selection model.
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setDragEnabled(true);
    m_table->setDragDropMode(QAbstractItemView::DragOnly);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(KLPaletteSourcesModel::Icone, QHeaderView::Fixed);
    // As wide as a row is high, which makes the icon cell an 18 pixel square; the description
    // takes the rest.
    m_table->horizontalHeader()->resizeSection(KLPaletteSourcesModel::Icone, rowHeight);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    auto *bottom = new QHBoxLayout;
    auto button = [&](const char *text, const char *tip) {
        auto *b = new QToolButton(content);
        // Read as UTF-8 because several of the button signs lie outside Latin-1.
        b->setText(QString::fromUtf8(text));
        b->setToolTip(loc(tip));
        bottom->addWidget(b);
        return b;
    };
    m_btnAdd = button("+", "KLLOC_PALSOURCES_AJOUTER");
    m_btnDelete = button("−", "KLLOC_PALSOURCES_SUPPRIMER");
    m_btnEdit = button("✎", "KLLOC_PALSOURCES_MODIFIER");
    m_btnDico = button("☰", "KLLOC_PALSOURCES_DICO");
    m_nombre = new QLabel(content);
    m_nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(m_nombre, 1);
    layout->addLayout(bottom);

    // textEdited reports typing only, so the clear in resetCriteres does not start the timer.
    connect(m_recherche, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    connect(m_recherche, &QLineEdit::returnPressed, this, [this] {
        // Drops the load still waiting from the last keystroke, which would repeat this one.
        m_timer->stop();
        loadListe();
    });
    connect(m_btnEffacer, &QToolButton::clicked, this, [this] { effacerCriteres(); });
    // activated answers a choice by the user, even of the entry already shown, but not the
    // setCurrentIndex of resetCriteres.
    connect(m_options, qOverload<int>(&QComboBox::activated), this, [this] {
        m_timer->stop();
        loadListe();
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { updateInterface(); });
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this] { editSource(); });
    connect(m_btnAdd, &QToolButton::clicked, this, [this] { addSource(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { editSource(); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { deleteSource(); });
    connect(m_btnDico, &QToolButton::clicked, this, [this] { dicoSource(); });
    return content;
}

const QList<qint64> &KLPaletteSourcesController::arrayCodesSources() const
{
    // The result is a reference, so the case without a view needs a list that outlives the call.
    static const QList<qint64> none;
    return palette() ? m_model->codes() : none;
}

qint64 KLPaletteSourcesController::selectedCodeID() const
{
    // The controls go with the palette's view.
    if (!palette())
        return 0;
    // The result is the source's identifier, with 0 standing for no selection; callers test for 0
    // before they act.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty() || rows.first().row() >= m_model->codes().size())
        return 0;
    return m_model->codes().at(rows.first().row());
}

void KLPaletteSourcesController::loadContenu()
{
    resetCriteres();
    loadListe();
}

void KLPaletteSourcesController::loadContenuKeepingCriteres()
{
    loadListe();
}

void KLPaletteSourcesController::invalidate()
{
    // Timer and observers stop first, so that no reload starts while the palette is being taken
    // down.
    m_timer->stop();
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // The window leaves m_saisieSource before it closes and is destroyed at the end of this block.
    if (std::unique_ptr<KLSaisieSourceWindow> window = std::move(m_saisieSource)) {
        window->closeModalFirstLevel();
        window->close();
    }
    KLExpandablePaletteController::invalidate();
}

void KLPaletteSourcesController::activationPourFauxModal(bool active)
{
    KLExpandablePaletteController::activationPourFauxModal(active);
    // The buttons depend on whether a fake-modal window is up, so they are set again at each
    // change.
    updateInterface();
}

void KLPaletteSourcesController::loadListe(const KLNotification *notification)
{
    // A palette out of sight keeps its old list and does no query; it has to be loaded when it is
    // shown.
    if (!isPaletteVisible() || !m_document)
        return;
    // A notification that names another document is ignored. One without a URL, or a call without
    // a notification, does reload.
    if (notification && notification->userInfo.contains(KLDOCUMENT_URL)
        && notification->documentURL() != m_document->fileURL())
        return;
    // Read before setCodes, whose reset empties the selection.
    const qint64 selected = selectedCodeID();
    const qint64 centre = m_document->navigation() ? m_document->navigation()->indiCentralID() : 0;
    m_model->setCodes(
        KLPaletteSourcesListe::codeIDs(m_document, m_recherche->text(), m_options->currentIndex(), centre));
    // The source is found again by identifier, as its row may have moved: one selected in row 5
    // may now stand in row 2. If the criteria no longer admit it, nothing is selected.
    if (const qsizetype row = m_model->codes().indexOf(selected); selected != 0 && row >= 0)
        m_table->selectRow(int(row));
    // Counts the whole table regardless of the criteria, so that the label can set the shown
    // number against the total.
    m_total = KLRequete(m_document).nbEltsInTable(QStringLiteral("Sources"));
    // Called explicitly because a model reset clears the selection without selectionChanged;
    // otherwise the buttons would stay enabled for a source that has left the list.
    updateInterface();
}

void KLPaletteSourcesController::controlTextDidChange()
{
    // Starting a running timer restarts it, so a load waits for 200 ms without typing. Keystrokes
    // at 0, 100 and 250 ms give one load at about 450 ms.
    m_timer->start();
}

void KLPaletteSourcesController::updateInterface()
{
    if (!palette())
        return;
    m_nombre->setText(KLPaletteSourcesListe::labelNombre(m_model->codes().size(), m_total));
    const KLPaletteSourcesListe::Boutons b
        = KLPaletteSourcesListe::boutons(KLAppController::fauxModalEnCours(), selectedCodeID() != 0);
    m_btnAdd->setEnabled(b.add);
    m_btnEdit->setEnabled(b.edit);
    m_btnDelete->setEnabled(b.remove);
    m_btnDico->setEnabled(b.dico);
}

void KLPaletteSourcesController::addSource()
{
    if (KLAppController::fauxModalEnCours())
        return;
    openSaisieSource(KLSaisieSourceWindowMaker::kNouvelleSource);
}

// True means the caller must stop. It also covers a missing document, so callers may use
// m_document after a false. During a flash entry it is not a silent test, since it calls
// saisieEnCours first.
bool KLPaletteSourcesController::refusedDuringEntry() const
{
    if (!m_document)
        return true;
    if (!m_document->saisieFlashEnCours())
        return false;
    KLAppController::saisieEnCours();
    return true;
}

void KLPaletteSourcesController::editSource()
{
    if (refusedDuringEntry() || KLAppController::fauxModalEnCours() || selectedCodeID() == 0)
        return;
    openSaisieSource(selectedCodeID());
}

void KLPaletteSourcesController::openSaisieSource(qint64 codeID)
{
    MyDocument *document = m_document;
    // A second window is refused while one is held, as assigning to m_saisieSource would destroy
    // the first.
    if (!document || m_saisieSource || KLAppController::fauxModalEnCours())
        return;
    KLSaisieSourceWindowMaker *maker = KLSaisieSourceWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    m_saisieSource = maker->make(*document, codeID);
    // The maker may return no window; m_saisieSource then stays null and the next request can try
    // again.
    if (!m_saisieSource)
        return;
    m_saisieSource->setOriginOwner(this);
    m_saisieSource->openModalFirstLevel();
    m_saisieSource->show();
}

void KLPaletteSourcesController::retourSaisieSource(const std::optional<QVariantMap> &retour)
{
    // Taken from its holder first, so that a call back from the close finds it gone.
    if (std::unique_ptr<KLSaisieSourceWindow> window = std::move(m_saisieSource)) {
        window->closeModalFirstLevel();
        window->close();
    }
    // An empty result, a missing CodeID or one that is not a number all become 0. The window is
    // closed in these cases too, but the list is left alone.
    const qint64 codeID = retour ? retour->value(QStringLiteral("CodeID")).toLongLong() : 0;
    if (codeID < 1 || !palette())
        return;
    // Reloaded first so that a new source has a row to select. The criteria stay as they are and
    // may leave it out, in which case the selection is not changed.
    loadListe();
    const qsizetype row = m_model->codes().indexOf(codeID);
    if (row < 0)
        return;
    m_table->selectRow(int(row));
    m_table->scrollTo(m_model->index(int(row), 0));
    m_table->setFocus();
}

void KLPaletteSourcesController::deleteSource()
{
    if (refusedDuringEntry())
        return;
    const qint64 codeID = selectedCodeID();
    if (codeID == 0 || KLAppController::fauxModalEnCours())
        return;
    // The answer may come after the palette or the document is gone, so both are held weakly and
    // tested again. The identifier is copied, so the source deleted is the one asked about, even
    // if the selection has moved since.
    QPointer<KLPaletteSourcesController> self(this);
    QPointer<MyDocument> document(m_document);
    KLSource(codeID, m_document).confirmationSuppression([self, document, codeID](bool confirmed) {
        if (!confirmed || !document)
            return;
        // The deletion posts the change itself and registers its undo.
        const KLResult<void> deleted = KLRequeteSources(document).deleteSource(codeID, true);
        // A failed deletion opens an alert, whose detail text stays empty when the error carries
        // no message key.
        if (!deleted)
            KLAlertService::open(KLAlertRequest::Style::Critical, loc("KLLOC_REMOVE_SOURCE"),
                deleted.error().messageKey.isEmpty()
                    ? QString()
                    : KLStringCat::localizedStringForKey(deleted.error().messageKey));
        if (self)
            self->updateInterface();
    });
}

void KLPaletteSourcesController::dicoSource()
{
    if (refusedDuringEntry())
        return;
    // m_document can be used without a test here because refusedDuringEntry returns true when it
    // is null.
    if (const qint64 codeID = selectedCodeID(); codeID != 0 && !KLAppController::fauxModalEnCours())
        m_document->dicoSourcesWithSelectedSource(codeID);
}

void KLPaletteSourcesController::effacerCriteres()
{
    resetCriteres();
    // Loaded explicitly, since resetting the controls from code triggers none of their connected
    // signals.
    loadListe();
}

void KLPaletteSourcesController::resetCriteres()
{
    // Stopped even when the view is gone, so that no load prompted by the old search text follows.
    // Loading is left to the caller.
    m_timer->stop();
    if (!palette())
        return;
    m_recherche->clear();
    m_options->setCurrentIndex(KLPaletteSourcesListe::Toutes);
}
