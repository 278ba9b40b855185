/*
 * Lists the places of a document by search text and scope, and lets the user add, edit, delete or
 * look up one. Typing, the scope, change notices and the manager's requests all end in
 * loadListe(), which gets the matching identifiers from KLPaletteLieuxRules, hands them to the
 * model and restores the selection. updateInterface() sets the count and the buttons after a load
 * and whenever the selection changes. The dialog for a place is held in m_saisieLieu, one at a
 * time, and its result comes back through retourSaisieLieu(). invalidate() ends the observers, the
 * timer and the dialog before the base class is invalidated.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteLieuxController.h"

#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLFauxModal.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLPaletteLieuxModel.h"
#include "MainDocument/Palettes/KLPaletteLieuxRules.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Pause in typing, in milliseconds, before the search runs.
constexpr int kDelaiRechercheMs = 200;
constexpr int kRowHeight = 18;

} // namespace

KLPaletteLieuxController::KLPaletteLieuxController(KLGestionPalettes *owner, MyDocument *document)
    : KLExpandablePaletteController(QStringLiteral("KLLOC_PALETTE_LIEUX"), owner)
    , m_mainDocument(document)
{
    titre()->setText(loc("KLLOC_PALETTE_LIEUX"));
    // The model and the timer must exist before buildPaletteLieux(), which gives the model to the
    // view and connects handlers that use the timer.
    m_model = new KLPaletteLieuxModel(document, this);
    m_timerRecherche = new QTimer(this);
    m_timerRecherche->setSingleShot(true);
    m_timerRecherche->setInterval(kDelaiRechercheMs);
    connect(m_timerRecherche, &QTimer::timeout, this, [this] { loadListe(); });

    QWidget *content = buildPaletteLieux();
    setContenuBox(content);
    loadBoxContent(content);

    // Any sender: the document's own changes, places added by completion in
    // any file, and the centre person.
    auto &center = KLNotificationCenter::defaultCenter();
    for (const QLatin1String &name : { KLDatabaseHasChanged, KLAddedLieuInFile, KLNoyauPCChanged })
        center.addObserver(this, name, nullptr, [this](const KLNotification &n) { loadListe(&n); });
    // Tells the destructor whether invalidate() has already removed the observers.
    m_observing = true;

    palette()->setResizable(true);
    palette()->setMinHeight(kMinHeight);
    // No list is loaded here; this only puts the count and the buttons in their state for an empty
    // selection.
    updateInterface();
}

// Repeats the two releases of invalidate() under their own tests, so it works whether or not
// invalidate() ran first.
KLPaletteLieuxController::~KLPaletteLieuxController()
{
    if (m_observing)
        KLNotificationCenter::defaultCenter().removeObserver(this);
    if (m_tableViewLieux)
        m_tableViewLieux->setModel(nullptr);
}

KLPaletteLieuxController *KLPaletteLieuxController::make(KLGestionPalettes *owner)
{
    // A manager of another kind, without an owner or without a document gives null, and then no
    // palette is made.
    auto *manager = qobject_cast<KLGestionPalMainDoc *>(owner);
    MyDocument *document = manager && manager->owner() ? manager->owner()->document() : nullptr;
    if (!document)
        return nullptr;
    return new KLPaletteLieuxController(owner, document);
}

QWidget *KLPaletteLieuxController::buildPaletteLieux()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("PaletteLieux"));
    content->resize(198, 230);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto *searchRow = new QHBoxLayout;
    m_textFieldRecherche = new QLineEdit(content);
    m_textFieldRecherche->setPlaceholderText(loc("KLLOC_PALETTE_LIEUX_RECHERCHE"));
    // textEdited comes from the user's typing and not from clear(), so resetCriteres() does not
    // start the timer.
    connect(m_textFieldRecherche, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    // Return does not wait for the pause: the pending search is cancelled and the list loaded at
    // once.
    connect(m_textFieldRecherche, &QLineEdit::returnPressed, this, [this] {
        m_timerRecherche->stop();
        loadListe();
    });
    searchRow->addWidget(m_textFieldRecherche, 1);
    m_btnEffacer = new QToolButton(content);
    m_btnEffacer->setText(QStringLiteral("×"));
    m_btnEffacer->setToolTip(loc("KLLOC_PALETTE_LIEUX_EFFACER"));
    m_btnEffacer->setAutoRaise(true);
    connect(m_btnEffacer, &QToolButton::clicked, this, [this] { effacerCriteres(); });
    searchRow->addWidget(m_btnEffacer);
    layout->addLayout(searchRow);

    m_popOptions = new QComboBox(content);
    // The items must stand in the order of the scope values, since loadListe() passes the current
    // index to codesLieux() as the scope and resetCriteres() sets the index from ScopeTous.
    m_popOptions->addItems({ loc("KLLOC_PALETTE_LIEUX_TOUS"), loc("KLLOC_PALETTE_LIEUX_INDI_CENTRAL"),
        loc("KLLOC_PALETTE_LIEUX_NON_UTILISES") });
    // activated comes only from a choice of the user; the setCurrentIndex() in resetCriteres()
    // does not send it, so a reset followed by loadListe() loads once and not twice.
    connect(m_popOptions, &QComboBox::activated, this, [this] { loadListe(); });
    layout->addWidget(m_popOptions);

    m_tableViewLieux = new QTableView(content);
    m_tableViewLieux->setModel(m_model);
    m_tableViewLieux->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewLieux->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableViewLieux->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewLieux->setDragEnabled(true);
    m_tableViewLieux->setDragDropMode(QAbstractItemView::DragOnly);
    m_tableViewLieux->setShowGrid(false);
    m_tableViewLieux->setWordWrap(false);
    m_tableViewLieux->horizontalHeader()->hide();
    m_tableViewLieux->verticalHeader()->hide();
    // Rows keep the fixed height set below and are not measured from their content; 18 leaves 2
    // pixels beyond the 16 of the icon.
    m_tableViewLieux->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableViewLieux->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_tableViewLieux->horizontalHeader()->setSectionResizeMode(
        KLPaletteLieuxModel::ColumnIcone, QHeaderView::Fixed);
    m_tableViewLieux->horizontalHeader()->resizeSection(KLPaletteLieuxModel::ColumnIcone, 20);
    m_tableViewLieux->horizontalHeader()->setStretchLastSection(true);
    m_tableViewLieux->setIconSize(QSize(16, 16));
    if (KLAppController *app = KLAppController::shared();
        app && app->listePaletteBackgroundColor().isValid()) {
        QPalette colours = m_tableViewLieux->palette();
        colours.setColor(QPalette::Base, app->listePaletteBackgroundColor());
        m_tableViewLieux->setPalette(colours);
    }
    // Has to follow setModel() above, which gives the view its selection model. The buttons depend
    // on the selected place, so they are set again with each change.
    connect(m_tableViewLieux->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { updateInterface(); });
    connect(m_tableViewLieux, &QTableView::doubleClicked, this, [this] { editLieu(); });
    layout->addWidget(m_tableViewLieux, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(1);
    // Makes one button of the bottom row and stores it through b, so that updateInterface() can
    // reach it later. With an image textKey is not read and may be null; without one it must name
    // a text.
    auto button = [&](QToolButton *&b, const char *image, const char *textKey, const char *tipKey,
                      void (KLPaletteLieuxController::*action)()) {
        b = new QToolButton(content);
        if (image) {
            b->setIcon(QIcon(QStringLiteral(":/data/Images/%1.png").arg(QLatin1String(image))));
            b->setIconSize(QSize(16, 16));
        } else {
            b->setText(loc(textKey));
        }
        b->setToolTip(loc(tipKey));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, action);
        bottom->addWidget(b);
    };
    button(m_btnAdd, "Ajouter", nullptr, "KLLOC_PALETTE_LIEUX_AJOUTER", &KLPaletteLieuxController::addLieu);
    button(m_btnDelete, "supprimer", nullptr, "KLLOC_PALETTE_LIEUX_SUPPRIMER",
        &KLPaletteLieuxController::deleteLieu);
    button(m_btnEdit, nullptr, "KLLOC_PALETTE_LIEUX_MODIFIER", "KLLOC_PALETTE_LIEUX_MODIFIER_AIDE",
        &KLPaletteLieuxController::editLieu);
    button(m_btnGoogleMap, nullptr, "KLLOC_PALETTE_LIEUX_CARTE", "KLLOC_PALETTE_LIEUX_CARTE_AIDE",
        &KLPaletteLieuxController::launchGoogleMap);
    button(m_btnDicoLieux, "Dictionnaires", nullptr, "KLLOC_PALETTE_LIEUX_DICO",
        &KLPaletteLieuxController::dicoLieu);
    bottom->addStretch(1);
    m_textFieldNbLieux = new QLabel(content);
    m_textFieldNbLieux->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Added before the row of buttons, so the count stands above them.
    layout->addWidget(m_textFieldNbLieux);
    layout->addLayout(bottom);
    return content;
}

// Starts from an empty search and the scope of all places; loadContenuKeepingCriteres() differs
// only in leaving both as they are.
void KLPaletteLieuxController::loadContenu()
{
    resetCriteres();
    loadListe();
}

void KLPaletteLieuxController::loadContenuKeepingCriteres()
{
    loadListe();
}

void KLPaletteLieuxController::invalidate()
{
    if (m_observing) {
        KLNotificationCenter::defaultCenter().removeObserver(this);
        m_observing = false;
    }
    // A search still waiting would otherwise reload a list whose view has lost its model.
    m_timerRecherche->stop();
    // A dialog that is still open is closed with the palette, without a reload or a selection.
    if (std::unique_ptr<KLSaisieLieuWindow> window = std::move(m_saisieLieu)) {
        window->closeModalFirstLevel();
        window->close();
    }
    // The view goes later than the rows, which the palette owns.
    if (m_tableViewLieux)
        m_tableViewLieux->setModel(nullptr);
    KLExpandablePaletteController::invalidate();
}

void KLPaletteLieuxController::activationPourFauxModal(bool active)
{
    KLExpandablePaletteController::activationPourFauxModal(active);
    // The buttons depend on KLFauxModal::fauxModalEnCours(), so they are set again when that state
    // turns.
    updateInterface();
}

void KLPaletteLieuxController::loadListe(const KLNotification *notification)
{
    MyDocument *document = m_mainDocument;
    // A load asked for without a document, out of sight or while updates are locked is dropped,
    // not put off. A search that waits on the timer is left waiting.
    if (!document || !isPaletteVisible() || document->lockMaj())
        return;
    // Only a notice that names another file is ignored; direct calls, which pass null, and notices
    // without an address go on.
    if (notification && notification->userInfo.contains(KLDOCUMENT_URL)
        && notification->documentURL() != document->fileURL())
        return;
    // A reload now makes a pending one useless.
    m_timerRecherche->stop();
    const qint64 centre = document->navigation() ? document->navigation()->indiCentralID() : 0;
    auto found = KLPaletteLieuxRules::codesLieux(
        document, m_textFieldRecherche->text(), m_popOptions->currentIndex(), centre);
    // A failed search is logged and shows as an empty list, while the total below is still read.
    if (!found)
        qWarning("The places palette's search failed: %s", qPrintable(found.error().detail));
    // The selected place stays selected when the new list holds it: a
    // place just saved from its dialog is selected before the change notice
    // reloads the list again.
    const qint64 selected = selectedCodeID();
    m_model->setArrayCodesLieux(found ? found.value() : QList<qint64> {});
    // Counts the whole table whatever the criteria are, so that the label can set the rows found
    // against all places.
    m_nombreLieuxTotal = KLRequete(document).nbEltsInTable(QStringLiteral("Lieux"));
    // Needed even when no row is selected below; a selectRow() that changes the selection runs it
    // once more through selectionChanged.
    updateInterface();
    // The place is found again by its identifier, because its row may have moved, say from 3 to 5.
    // A row of -1 means that nothing was selected or that the new list lacks the place, and the
    // view goes to the top.
    if (const int row = selected > 0 ? m_model->rowOfCodeID(selected) : -1; row >= 0) {
        m_tableViewLieux->selectRow(row);
        m_tableViewLieux->scrollTo(m_model->index(row, KLPaletteLieuxModel::ColumnDescription));
    } else {
        m_tableViewLieux->scrollToTop();
    }
}

void KLPaletteLieuxController::controlTextDidChange()
{
    // start() on a running timer begins the pause again: letters typed at 0, 150 and 300 ms give
    // one search, at 500 ms.
    m_timerRecherche->start();
}

void KLPaletteLieuxController::resetCriteres()
{
    m_textFieldRecherche->clear();
    m_popOptions->setCurrentIndex(KLPaletteLieuxRules::ScopeTous);
}

void KLPaletteLieuxController::effacerCriteres()
{
    resetCriteres();
    loadListe();
}

MyDocument *KLPaletteLieuxController::mainDocument() const
{
    return m_mainDocument;
}

const QList<qint64> &KLPaletteLieuxController::arrayCodesLieux() const
{
    return m_model->arrayCodesLieux();
}

// 0 stands for nothing selected, so callers go on only with a value above 0.
qint64 KLPaletteLieuxController::selectedCodeID() const
{
    if (!m_tableViewLieux || !m_tableViewLieux->selectionModel())
        return 0;
    const QModelIndexList rows = m_tableViewLieux->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : m_model->codeIDAtRow(rows.first().row());
}

void KLPaletteLieuxController::updateInterface()
{
    m_textFieldNbLieux->setText(
        KLPaletteLieuxRules::labelNombreLieux(m_model->rowCount(), m_nombreLieuxTotal));
    const qint64 selected = selectedCodeID();
    // The selection is tested first, so that no KLLieu is made for the identifier 0.
    const bool used = selected > 0 && m_mainDocument && KLLieu(selected, m_mainDocument).isUsed();
    const auto states = KLPaletteLieuxRules::buttons(KLFauxModal::fauxModalEnCours(), selected > 0, used);
    m_btnAdd->setEnabled(states.add);
    m_btnEdit->setEnabled(states.edit);
    m_btnDelete->setEnabled(states.del);
    m_btnGoogleMap->setEnabled(states.map);
    m_btnDicoLieux->setEnabled(states.dico);
}

void KLPaletteLieuxController::selectRow(int row)
{
    m_tableViewLieux->selectRow(row);
    m_tableViewLieux->scrollTo(m_model->index(row, KLPaletteLieuxModel::ColumnDescription));
    // The keyboard then acts on the place just saved. The restoring in loadListe() leaves the
    // focus alone, or a change notice would take it from the search field while the user types.
    m_tableViewLieux->setFocus();
}

void KLPaletteLieuxController::addLieu()
{
    openSaisieLieu(KLSaisieLieuWindowMaker::kNouveauLieu);
}

void KLPaletteLieuxController::editLieu()
{
    if (m_mainDocument && m_mainDocument->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    // A double click comes here too, even when the edit button is off, so the button's conditions
    // are tested again.
    if (KLFauxModal::fauxModalEnCours() || selectedCodeID() <= 0)
        return;
    openSaisieLieu(selectedCodeID());
}

void KLPaletteLieuxController::openSaisieLieu(qint64 codeID)
{
    MyDocument *document = m_mainDocument;
    // A dialog already held in m_saisieLieu refuses a second one, so an open dialog is not
    // replaced and destroyed by the assignment below.
    if (!document || m_saisieLieu || KLFauxModal::fauxModalEnCours())
        return;
    KLSaisieLieuWindowMaker *maker = KLSaisieLieuWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    m_saisieLieu = maker->make(*document, codeID);
    if (!m_saisieLieu)
        return;
    // Owner, position and modal state are set before show(), so that the dialog appears in its
    // place and already modal.
    m_saisieLieu->setOriginOwner(this);
    m_saisieLieu->centre();
    m_saisieLieu->openModalFirstLevel();
    m_saisieLieu->show();
}

void KLPaletteLieuxController::retourSaisieLieu(qint64 codeID)
{
    // Taken from its holder first, so that a call back from the close finds it gone.
    if (std::unique_ptr<KLSaisieLieuWindow> window = std::move(m_saisieLieu)) {
        window->closeModalFirstLevel();
        window->close();
    }
    // A value below 1 brings no place to select; the dialog is closed and the list stays as it is.
    if (codeID < 1 || !m_mainDocument)
        return;
    // Loaded before the row is looked up, because a new place is not among the old rows. The
    // search text or the scope may still leave it out; rowOfCodeID() then gives a negative row and
    // the selection stays as loadListe() left it.
    loadListe();
    if (const int row = m_model->rowOfCodeID(codeID); row >= 0)
        selectRow(row);
}

void KLPaletteLieuxController::deleteLieu()
{
    MyDocument *document = m_mainDocument;
    if (!document)
        return;
    if (document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    const qint64 codeID = selectedCodeID();
    if (codeID <= 0)
        return;
    const KLLieu lieu(codeID, document);
    // The button is off for a place in use; a change since then is caught here.
    if (lieu.isUsed())
        return;
    // The answer may come after this method has ended, even after the palette or the document has
    // gone, so the callback holds guarded pointers and the identifier and nothing of the local
    // lieu.
    QPointer<KLPaletteLieuxController> self(this);
    lieu.confirmationSuppression([self, document = QPointer<MyDocument>(document), codeID](bool confirmed) {
        // An event may have taken the place while the question was up.
        if (!confirmed || !document || KLRequeteLieux(document).isLieuUsed(codeID))
            return;
        const KLResult<void> deleted = KLPaletteLieuxRules::deleteLieuWithUndo(document, codeID);
        // On failure the user sees the error and no change is announced, so the list keeps its
        // rows.
        if (!deleted) {
            KLFamilyFileAlerts::show(deleted.error());
            return;
        }
        // The list is not reloaded by hand, since the palette observes KLDatabaseHasChanged. If
        // the palette has gone meanwhile, the sender is null and the document still gets the call.
        document->postDatabaseHasChanged(self.data());
    });
}

void KLPaletteLieuxController::launchGoogleMap()
{
    // Tested before the selection, so an entry in progress is reported even when no place is
    // selected.
    if (m_mainDocument && m_mainDocument->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    const qint64 codeID = selectedCodeID();
    KLAppController *app = KLAppController::shared();
    if (codeID <= 0 || !app)
        return;
    app->launchQZ_Lieu(KLLieu(codeID, m_mainDocument), QString());
}

void KLPaletteLieuxController::dicoLieu()
{
    if (!m_mainDocument)
        return;
    if (m_mainDocument->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    // Works on the selected place only; without one nothing opens.
    if (const qint64 codeID = selectedCodeID(); codeID > 0)
        m_mainDocument->dicoLieuxWithSelectedLieu(codeID);
}
