/*
 * Searches a document's persons by the criteria set in the palette and shows the matches in a
 * table. The widgets are read into a value snapshot, startSearch runs it on the document's worker
 * queue or, when no worker can read the file, on the GUI thread, and applyIdentifiants puts the
 * codes found in the model and restores the selection. Loads caused by a database change or by the
 * building of the main window go through startBackgroundLoad and backgroundLoadDidFinish, with
 * m_load deciding when one may start. Both routes number their searches with m_derniereRecherche,
 * so an older result cannot replace a newer one. After invalidate the document pointer is null,
 * which the late callbacks test before they touch anything.
 */
#include "MainDocument/Palettes/Fenetres/KLPaletteListeIndisController.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Listes/KLListePresets.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Fenetres/MyDocumentNavigationMenuBuilder.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNavigationItem.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLListeIndisModel.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLStringCatFileNames.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/KLIndividuDrag.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

} // namespace

KLPaletteListeIndisController *KLPaletteListeIndisController::make(KLGestionPalettes *manager)
{
    // The cast gives null for a null manager as well as for one of another class, so both end in a
    // null palette, as does an owner without a document.
    auto *gestion = dynamic_cast<KLGestionPalMainDoc *>(manager);
    MyDocument *document = gestion && gestion->owner() ? gestion->owner()->document() : nullptr;
    if (!document)
        return nullptr;
    return new KLPaletteListeIndisController(manager, document);
}

KLPaletteListeIndisController::KLPaletteListeIndisController(KLGestionPalettes *manager, MyDocument *document)
    : KLExpandablePaletteController(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"), manager)
    , m_document(document)
{
    titre()->setText(loc("KLLOC_PALETTE_INDIVIDUS"));
    // The criteria are initialised before the layout because PaletteListeVeltor receives them.
    m_criteres.initialise(document);
    m_w = PaletteListeVeltor(m_criteres, document);
    m_model = new KLListeIndisModel(this);
    m_model->setDocument(document);
    m_w.listeIndis->setModel(m_model);
    m_w.listeIndis->setColumnWidth(KLListeIndisModel::ColumnSexe, 20);
    m_w.listeIndis->horizontalHeader()->setStretchLastSection(true);

    m_timerRecherche = new QTimer(this);
    // One shot, so a burst of edits ends in a single search; start() on a running timer begins its
    // delay again.
    m_timerRecherche->setSingleShot(true);
    m_timerRecherche->setInterval(200);
    connect(m_timerRecherche, &QTimer::timeout, this, [this] { loadListe(); });

    awakeFromNib();

    m_w.content->resize(198, 420);
    setContenuBox(m_w.content);
    loadBoxContent(m_w.content);
    if (palette()) {
        palette()->setResizable(true);
        palette()->setMinHeight(380);
    }

    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    center.addObserver(this, KLDatabaseHasChanged, nullptr,
        [this](const KLNotification &notification) { databaseDidChange(notification); });
    center.addObserver(this, KLPresetListeHasChanged, nullptr,
        [this](const KLNotification &) { loadMenuImpressionTraitementParLot(); });
    center.addObserver(this, KLPrefsChampsUtilChanged, nullptr,
        [this](const KLNotification &) { m_criteres.chargePopUpChampsUser(m_document); });
    center.addObserver(this, KLImportDidEnd, nullptr,
        [this](const KLNotification &) { m_criteres.chargePopUpChampsUser(m_document); });
    // No search is run here: the codes listed stay the same and just the model's cache is dropped.
    KLUserDefaults::standardUserDefaults().observeKey(
        QStringLiteral("KLPrefsOrderNomPrenom"), this, [this](const QVariant &) { m_model->clearCache(); });

    // Starts on the general criteria with the panels hidden. This also sets m_liveSearch, which
    // the text and pop-up handlers connected below depend on.
    showCritereRecherche(0);

    // --- Controls to actions.
    connect(m_w.txtFieldNom, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    // textEdited is emitted for what the user types and not for setText, so criteria reset from
    // code do not restart the timer by this way.
    connect(m_w.txtFieldPrenoms, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    connect(m_w.popUpSexe, &QComboBox::activated, this, [this] { paramDidChange(false); });
    connect(m_w.popUpChoixTri, &QComboBox::activated, this, [this] { paramDidChange(true); });
    // The criteria tag is the item's data, not its position, so items can be reordered without
    // changing the panel they open. An item without data would give 0, the general criteria.
    connect(m_w.popUpChoixCritere, &QComboBox::activated, this,
        [this](int index) { changeCriteresRecherche(m_w.popUpChoixCritere->itemData(index).toInt()); });
    connect(m_w.boutonRechercher, &QPushButton::clicked, this, [this] { didClickBoutonRechercher(); });
    connect(m_w.boutonRazFiltresAvances, &QPushButton::clicked, this, [this] { effacerCriteresAvances(); });
    connect(m_w.boutonRazCriteres, &QToolButton::clicked, this, [this] { effacerCriteres(); });
    connect(m_w.boutonAjouter, &QToolButton::clicked, this, [this] { addIndividu(); });
    connect(m_w.boutonSupprimer, &QToolButton::clicked, this, [this] { deleteIndividu(); });
    connect(m_w.boutonEditer, &QToolButton::clicked, this, [this] { editIndividu(); });
    // The search for fields is recursive and done once, so it must come after the layout is
    // complete; a field added to the content later would have neither the Return nor the year
    // handling.
    const QList<QLineEdit *> fields = m_w.content->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        // QLineEdit emits returnPressed before editingFinished, and editingFinished also comes
        // when the focus leaves. The flag tells the two apart: leaving a field checks its year,
        // while Return checks it and then searches, without waiting for the timer.
        connect(field, &QLineEdit::returnPressed, this, [this] { m_returnPending = true; });
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            checkAnnee(field);
            if (m_returnPending) {
                m_returnPending = false;
                loadListe();
            }
        });
    }
    connect(
        m_w.listeIndis, &QAbstractItemView::doubleClicked, this, [this] { didDoubleClickInListeIndis(); });
    // setModel gives the view a new selection model, so this connection has to follow the setModel
    // call above and would have to be made again after another one.
    connect(m_w.listeIndis->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { selectionDidChange(); });
    connect(m_w.listeIndis, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        const QModelIndex index = m_w.listeIndis->indexAt(point);
        // A right click below the last row clears the selection and opens no menu.
        if (!index.isValid()) {
            m_w.listeIndis->clearSelection();
            return;
        }
        // The row is selected before its menu opens, so that the buttons and the menu concern the
        // same person.
        m_w.listeIndis->selectRow(index.row());
        if (QMenu *menu = menuForRow(index.row()))
            menu->popup(m_w.listeIndis->viewport()->mapToGlobal(point));
    });
    updateInterface();
}

KLPaletteListeIndisController::~KLPaletteListeIndisController()
{
    // The observers' callbacks capture this without a guard, so they are removed before the
    // members go.
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // The content goes with the palette's view once it has been placed in
    // it; a content never placed is the palette's own.
    if (contenuBox() == m_w.content && !m_w.content->parentWidget())
        delete m_w.content;
}

void KLPaletteListeIndisController::awakeFromNib()
{
    // The total is read once here and again at each accepted database change; the count label and
    // the search context use the stored number.
    if (m_document)
        m_nombreIndisTotal = KLRequeteIndividus(m_document).nbEltsInTable(QStringLiteral("Individus"));
    QPalette colours = m_w.listeIndis->palette();
    if (KLAppController *app = KLAppController::shared(); app && app->listePaletteBackgroundColor().isValid())
        colours.setColor(QPalette::Base, app->listePaletteBackgroundColor());
    m_w.listeIndis->setPalette(colours);

    m_menuTraitementParLot = new QMenu(m_w.boutonTraitementParLot);
    // A disabled first entry serves as the menu's heading; updateInterface gives it its text.
    m_menuLabelTraitementParLot = m_menuTraitementParLot->addAction(QString());
    m_menuLabelTraitementParLot->setEnabled(false);
    m_menuTraitementParLot->addSeparator();
    QMenu *ajouter = m_menuTraitementParLot->addMenu(loc("KLLOC_PALETTESINDIVIDU_AJOUTER_FLAG"));
    QMenu *enlever = m_menuTraitementParLot->addMenu(loc("KLLOC_PALETTESINDIVIDU_ENLEVER_FLAG"));
    for (int flag = 1; flag <= 3; ++flag) {
        // The flag is captured by value: the entry built at the second turn keeps 2 after the loop
        // has gone on.
        ajouter->addAction(KLPaletteListeIndis::nomFlag(flag), this, [this, flag] { ajouterFlag(flag); });
        enlever->addAction(KLPaletteListeIndis::nomFlag(flag), this, [this, flag] { enleverFlag(flag); });
    }
    m_menuTraitementParLot->addSeparator();
    // Kept in a member because its entries are rebuilt when the presets change; it must exist
    // before loadMenuImpressionTraitementParLot is called below.
    m_menuImpressionTraitementParLot
        = m_menuTraitementParLot->addMenu(loc("KLLOC_PALETTESINDIVIDU_IMPRIMER"));
    m_w.boutonTraitementParLot->setMenu(m_menuTraitementParLot);
    loadMenuImpressionTraitementParLot();
}

// This is a reference to the model's own list, whose content changes with the next result. Code
// that needs the list after a wait must copy it, as askThenSetFlag does.
const QList<qint64> &KLPaletteListeIndisController::arrayCodesIndi() const
{
    return m_model->codeIDs();
}

qint64 KLPaletteListeIndisController::selectedCodeID() const
{
    const QModelIndexList rows = m_w.listeIndis->selectionModel()->selectedRows();
    // 0 stands for no selection, and the callers test for it before they act on a person.
    return rows.isEmpty() ? 0 : m_model->codeIDAtRow(rows.first().row());
}

// --- Loading ------------------------------------------------------------------------------

void KLPaletteListeIndisController::loadContenu()
{
    // This is the difference from loadContenuKeepingCriteres, which searches with the general
    // criteria as they stand.
    m_criteres.resetCriteresGeneraux();
    // Filled while its main window is being built, the palette reads the
    // persons on the document's worker: the window shows its centre person
    // without waiting for the whole file to be sorted.
    if (m_document && m_document->documentWindow() && !m_document->mainWindowBuilt() && isPaletteVisible()
        && !m_document->workingCopyPath().isEmpty()) {
        if (m_load.requestBackgroundLoad())
            startBackgroundLoad();
        updateInterface();
        return;
    }
    loadContenuKeepingCriteres();
}

void KLPaletteListeIndisController::loadContenuKeepingCriteres()
{
    loadListe();
    updateInterface();
}

// Dereferences the document, so callers must have checked it. The context includes the codes
// listed at this moment and is therefore taken when a search starts, not when it ends.
KLIndividusFiltresContexte KLPaletteListeIndisController::contexte() const
{
    return KLIndividusFiltresContexte::forDocument(*m_document, arrayCodesIndi(), m_nombreIndisTotal);
}

void KLPaletteListeIndisController::loadListe()
{
    if (!m_document || !isPaletteVisible())
        return;
    // Read before the search, since a new list in the model can drop the selection;
    // applyIdentifiants uses it to find the person again.
    const qint64 previous = selectedCodeID();
    const KLIndividusCriteresValues criteres = m_criteres.values();
    if (criteres.critere == 4 && criteres.critGen == 5) {
        // The consistency search reads every person: asked first.
        QPointer<KLPaletteListeIndisController> guard(this);
        KLAlertRequest request;
        request.messageText = loc("KLLOC_PALETTESINDIVIDU_RECHERCHE_LENTE_COHERENCE_TITLE");
        request.informativeText = loc("KLLOC_PALETTESINDIVIDU_RECHERCHE_LENTE_COHERENCE_MESSAGE");
        request.defaultButton = loc("KLLOC_OUI_CAP");
        request.alternateButton = loc("KLLOC_NON_CAP");
        // The answer may come after the fields have changed or the palette has gone. The criteria
        // and the selection are captured by value, so a yes searches for what was asked about;
        // another answer leaves the list as it is.
        KLAlertService::open(request, [guard, previous, criteres](KLAlertButton button) {
            if (!guard || !guard->m_document || button != KLAlertButton::Default)
                return;
            guard->startSearch(criteres, previous);
        });
        return;
    }
    startSearch(criteres, previous);
}

std::optional<KLPaletteListeIndis::RechercheSurWorker> KLPaletteListeIndisController::rechercheSurWorker(
    const KLIndividusCriteresValues &criteres) const
{
    // A worker's connection sees what the file holds, not what the
    // document's connection has not committed yet.
    const QString path = m_document->workingCopyPath();
    // With a person added in a transaction still open, a worker would list the file without that
    // person, hence no worker search then. The callers treat the empty result differently:
    // startSearch searches on the GUI thread, startBackgroundLoad ends its load and leaves the
    // list alone.
    if (path.isEmpty() || !m_document->connection() || m_document->connection()->inTransaction())
        return std::nullopt;
    KLPaletteListeIndis::RechercheSurWorker recherche;
    recherche.path = path;
    recherche.busyRetryTimeout = m_document->connection()->busyRetryTimeout();
    recherche.document = m_document;
    recherche.criteres = criteres;
    recherche.contexte = contexte();
    recherche.connexion = m_connexion;
    return recherche;
}

void KLPaletteListeIndisController::runOnWorker(
    const KLPaletteListeIndis::RechercheSurWorker &recherche, std::function<void(Delivery)> received)
{
    // The criteria and context are copied here, on the GUI thread; the
    // worker reads through its own connection and hands each result back
    // by a queued call, which a palette gone meanwhile never receives. A
    // later search makes this one stale: what it still delivers is dropped.
    const quint64 number = m_derniereRecherche.begin();
    // The test is bound to this search's number. If search 7 is running when search 8 begins, the
    // test made for 7 turns true, and the worker receives it too.
    const std::function<bool()> stale = m_derniereRecherche.staleTest(number);
    QPointer<KLPaletteListeIndisController> guard(this);
    // The worker carries the guard along but does not look through it; it is tested in the queued
    // call, on the GUI thread where the palette lives.
    m_document->queue()->start([guard, recherche, stale, received] {
        KLPaletteListeIndis::rechercherSurWorker(
            recherche, stale, [&](const KLResult<QList<qint64>> &result, bool complete) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [guard, received, result, complete, stale] {
                        // stale() is asked again at delivery, so a search begun after the worker
                        // posted its result still counts. Stale results are handed on with their
                        // flag rather than swallowed, because a background load must be closed in
                        // m_load even when its result is dropped.
                        if (guard)
                            received({ result, complete, stale() });
                    },
                    Qt::QueuedConnection);
            });
    });
}

void KLPaletteListeIndisController::startSearch(const KLIndividusCriteresValues &criteres, qint64 previous)
{
    const auto recherche = rechercheSurWorker(criteres);
    if (!recherche) {
        // No file to read from a worker (a closed document): the search
        // fails at once and says why.
        m_derniereRecherche.begin();
        // Starting a new number just above made the worker searches stale, and a stale delivery
        // returns before it clears this flag, so it is cleared here.
        m_rechercheEnCours = false;
        const auto result = KLPaletteListeIndis::identifiants(m_document, criteres, contexte());
        if (!result)
            showError(result.error());
        else
            applyIdentifiants(result.value(), previous, true);
        return;
    }
    KLPaletteListeIndis::RechercheSurWorker parPage = *recherche;
    // Asks for a first page ahead of the full list. Background loads leave this field alone, and
    // backgroundLoadDidFinish applies what it receives as a complete list.
    parPage.premierePage = kPremierePage;
    m_rechercheEnCours = true;
    // Capturing this is enough here because runOnWorker tests its guard before it calls received;
    // the document still needs its own test, as invalidate may have cleared it.
    runOnWorker(parPage, [this, previous](const Delivery &delivery) {
        if (delivery.stale || !m_document)
            return;
        if (delivery.complete)
            m_rechercheEnCours = false;
        if (!delivery.result) {
            // A failure ends the wait for the rest: the count is again that of the rows held, not
            // the file's total.
            m_premierePageSeule = false;
            updateInterface();
            showError(delivery.result.error());
            return;
        }
        applyIdentifiants(delivery.result.value(), previous, delivery.complete);
    });
}

void KLPaletteListeIndisController::applyIdentifiants(
    const QList<qint64> &codeIDs, qint64 previous, bool complete)
{
    if (complete && m_premierePageSeule)
        m_model->completeCodeIDs(codeIDs);
    else
        m_model->setCodeIDs(codeIDs);
    // Set after the choice above, which needs to know what the previous delivery was, and before
    // updateInterface, which reads the new value.
    m_premierePageSeule = !complete;
    updateInterface();
    const int row = KLPaletteListeIndis::rowToSelect(codeIDs, previous);
    // A first page without the person selected before selects nobody until
    // the rest has come.
    const bool waitsForRest = !complete && previous > 0 && !codeIDs.contains(previous);
    // Say person 42 was selected and the first page lacks 42: no row is selected now. When the
    // complete list arrives, waitsForRest is false and the row found by rowToSelect is selected,
    // whether or not 42 is still in the list.
    if (row >= 0 && !waitsForRest) {
        // A selection changed here runs selectionDidChange as a click would, so a reload can also
        // show that person's summary in the document.
        m_w.listeIndis->selectRow(row);
        m_w.listeIndis->scrollTo(m_model->index(row, 0));
    } else if (row < 0) {
        m_w.listeIndis->scrollToTop();
    }
    // Listeners hear of full lists, not of a first page, and hear nothing when a search fails.
    if (complete)
        emit listeDidLoad();
}

void KLPaletteListeIndisController::databaseDidChange(const KLNotification &notification)
{
    if (!m_document || m_document->lockMaj())
        return;
    const auto url = notification.userInfo.constFind(KLDOCUMENT_URL);
    // A notification without a URL is taken as concerning this document; one with a different URL
    // is ignored.
    if (url != notification.userInfo.constEnd() && url->toUrl() != m_document->fileURL())
        return;
    m_model->clearCache();
    m_nombreIndisTotal = KLRequeteIndividus(m_document).nbEltsInTable(QStringLiteral("Individus"));
    m_criteres.rechargeMenusAvecTitres(m_document);
    // With an advanced panel open, the total and the menus are refreshed but the list keeps its
    // rows until the user searches again.
    if (!m_liveSearch) {
        updateInterface();
        return;
    }
    if (m_load.requestBackgroundLoad()) {
        startBackgroundLoad();
        updateInterface();
    }
}

// Each load granted by m_load must end in backgroundLoadDidFinish, even when there is nothing to
// read, because that is where m_load is told of the end and where waiting listeners are released.
void KLPaletteListeIndisController::startBackgroundLoad()
{
    const auto recherche = isPaletteVisible() ? rechercheSurWorker(m_criteres.values()) : std::nullopt;
    if (!recherche) {
        // Nothing to read now; the load still ends on a later turn.
        QTimer::singleShot(0, this, [this] {
            // The last value marks the delivery as stale, so the made-up failure is neither
            // applied nor shown and just the end of the load is recorded.
            backgroundLoadDidFinish({ klError(KLErrorCode::SearchFailed), true, true });
        });
        return;
    }
    m_rechercheEnCours = true;
    runOnWorker(*recherche, [this](const Delivery &delivery) { backgroundLoadDidFinish(delivery); });
}

void KLPaletteListeIndisController::backgroundLoadDidFinish(const Delivery &delivery)
{
    if (!delivery.stale) {
        m_rechercheEnCours = false;
        // A failed background load leaves the list in place without an alert. The selection is
        // read now, not when the load began, so a row clicked meanwhile stays the one to restore.
        if (m_document && delivery.result)
            applyIdentifiants(delivery.result.value(), selectedCodeID(), true);
    }
    // The document is tested first, so an invalidated palette starts no further load. When another
    // load is due, the signal below waits until that one has ended too.
    if (m_document && m_load.backgroundLoadDidEnd()) {
        startBackgroundLoad();
        return;
    }
    updateInterface();
    emit backgroundLoadsDidEnd();
}

void KLPaletteListeIndisController::updateInterface()
{
    // While only the first page of the whole file is there, the count is
    // the file's, and the batch actions wait for every row.
    const qsizetype listed = m_premierePageSeule ? qsizetype(m_nombreIndisTotal) : arrayCodesIndi().size();
    // If a first page holds 100 of 12000 persons, listed is 12000 here; once the full list is in,
    // it is the number of rows.
    m_w.nombreIndis->setText(KLPaletteListeIndis::libelleNombre(listed, m_nombreIndisTotal));
    const auto b = KLPaletteListeIndis::buttons(KLAppController::fauxModalEnCours(), selectedCodeID() != 0);
    m_w.boutonAjouter->setEnabled(b.ajouter);
    m_w.boutonSupprimer->setEnabled(b.supprimer);
    m_w.boutonEditer->setEnabled(b.editer);
    m_w.boutonTraitementParLot->setEnabled(b.traitementParLot && !m_premierePageSeule);
    m_menuLabelTraitementParLot->setText(
        KLPaletteListeIndis::libelleTraitementParLot(m_document, arrayCodesIndi()));
}

void KLPaletteListeIndisController::invalidate()
{
    // A timer left running would call loadListe on a palette that has been taken down.
    m_timerRecherche->stop();
    KLNotificationCenter::defaultCenter().removeObserver(this);
    // The preference observer is not held by the notification centre, so the line above does not
    // remove it; this drops the connections from the defaults object to this palette.
    disconnect(&KLUserDefaults::standardUserDefaults(), nullptr, this, nullptr);
    KLExpandablePaletteController::invalidate();
    // The searches still running keep the connection until they end.
    m_connexion = std::make_shared<KLPaletteListeIndis::KLConnexionRecherche>();
    // From here on, search results and alert answers still to come find no document and return.
    m_document = nullptr;
    m_model->setDocument(nullptr);
    // The list may outlive this controller and its model (the palette goes
    // on a later turn of the event loop): it leaves the model now, so that
    // it never resets itself over a model that is gone.
    m_w.listeIndis->setModel(nullptr);
}

void KLPaletteListeIndisController::activationPourFauxModal(bool active)
{
    KLExpandablePaletteController::activationPourFauxModal(active);
    // The buttons depend on the modal state, so they are worked out again when it changes.
    updateInterface();
}

void KLPaletteListeIndisController::selectionDidChange()
{
    updateInterface();
    // An emptied selection updates the buttons but leaves the summary shown as it is.
    if (const qint64 codeID = selectedCodeID(); codeID > 0 && m_document)
        m_document->navigation()->showResumeForIndiId(codeID);
}

void KLPaletteListeIndisController::showError(const KLError &error)
{
    KLAlertRequest request;
    // An error without a message key gets a fallback title; its detail is shown as it comes,
    // without a lookup.
    request.messageText = KLStringCat::localizedStringForKey(
        error.messageKey.isEmpty() ? QStringLiteral("KLLOC_ALERT_DATE_INVALIDE_MESS") : error.messageKey);
    request.informativeText = error.detail;
    KLAlertService::open(request);
}

// --- Criteria -----------------------------------------------------------------------------

void KLPaletteListeIndisController::focusAndSelectPanelAtIndex(int index)
{
    m_w.txtFieldNom->setFocus(Qt::OtherFocusReason);
    // A negative index just moves the focus, and the criteria already in force are not applied
    // again, so no new search is started by it.
    if (index >= 0 && index != m_criteres.values().critere)
        changeCriteresRecherche(index);
}

void KLPaletteListeIndisController::changeCriteresRecherche(int tag)
{
    // Other tags stop here, before showCritereRecherche, whose assertion does nothing in a release
    // build.
    if (tag < 0 || tag > 5)
        return;
    m_criteres.changeCriteresRecherche(tag);
    showCritereRecherche(tag);
    // Going back to the general criteria searches after the timer's delay; the advanced ones, tags
    // 1 to 5, wait for an explicit search.
    if (tag == 0)
        restartTimer();
}

// Type 3 shows panels[3] and the search strip and hides the other four panels; type 0 hides them
// all and turns live search on. Entry 0 of panels is not used.
void KLPaletteListeIndisController::showCritereRecherche(int type)
{
    Q_ASSERT_X(type >= 0 && type <= 5, "_showCritereRecherche",
        "_showCritereRecherche (KLPaletteListeIndisController) : type de critères non traité !");
    // The area keeps its top and takes the height of its panel; the strip
    // follows right under it, and the list begins under the strip.
    for (int tag = 1; tag <= 5; ++tag)
        m_w.panels[tag]->setVisible(tag == type);
    m_w.vueCriteresSelected->setVisible(type != 0);
    m_w.vueLancerLaRecherche->setVisible(type != 0);
    m_liveSearch = type == 0;
}

void KLPaletteListeIndisController::restartTimer()
{
    // With keys typed at 0, 100 and 180 ms, the one search starts at 380 ms.
    m_timerRecherche->start();
}

void KLPaletteListeIndisController::controlTextDidChange()
{
    if (m_liveSearch)
        restartTimer();
}

void KLPaletteListeIndisController::paramDidChange(bool isSortPopUp)
{
    // A new sort order reloads the list even with an advanced panel open, while the other pop-up
    // waits for the search button there.
    if (m_liveSearch || isSortPopUp)
        loadListe();
}

void KLPaletteListeIndisController::effacerCriteres()
{
    m_criteres.resetCriteresGeneraux();
    loadListe();
}

void KLPaletteListeIndisController::effacerCriteresAvances()
{
    m_criteres.resetCriteresAvances();
    loadListe();
}

void KLPaletteListeIndisController::checkAnnee(QLineEdit *field)
{
    // This runs for each line edit of the content, so the two year fields are picked out by object
    // name. The names must match the layout's letter for letter.
    if (field->objectName() != QLatin1String("txtFieldEvenementAnneeDebut")
        && field->objectName() != QLatin1String("txtFieldEvenementAnneFin"))
        return;
    const auto error = KLIndividusFiltres::verifieAnnee(field->text());
    if (!error)
        return;
    KLAlertRequest request;
    request.messageText = KLStringCat::localizedStringForKey(error->messageKey);
    request.informativeText = error->detail;
    request.defaultButton = QStringLiteral("OK");
    QPointer<QLineEdit> guard(field);
    // The focus goes back to the field once the alert is answered, by which time the field may
    // have been destroyed.
    KLAlertService::open(request, [guard](KLAlertButton) {
        if (guard)
            guard->setFocus(Qt::OtherFocusReason);
    });
}

// --- Actions on individuals ---------------------------------------------------------------

void KLPaletteListeIndisController::didDoubleClickInListeIndis()
{
    if (!m_document)
        return;
    // An entry in progress is reported to the user, whereas a modal state is passed over in
    // silence.
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    if (KLAppController::fauxModalEnCours())
        return;
    const qint64 codeID = selectedCodeID();
    if (codeID == 0)
        return;
    KLNavigationItem item(codeID, 0);
    m_document->navigation()->navigate(item);
}

void KLPaletteListeIndisController::addIndividu()
{
    // Adding, like deleting and editing below, is refused while m_load reports a load under way.
    if (!m_document || m_load.threadEnCours())
        return;
    m_document->nouveauPersonnage();
    updateInterface();
}

void KLPaletteListeIndisController::deleteIndividu()
{
    if (!m_document || m_load.threadEnCours())
        return;
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    if (const qint64 codeID = selectedCodeID(); codeID != 0)
        m_document->supprimerIndi(codeID, true);
    updateInterface();
}

void KLPaletteListeIndisController::editIndividu()
{
    if (!m_document || m_load.threadEnCours())
        return;
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    if (const qint64 codeID = selectedCodeID(); codeID != 0)
        m_document->navigateToSaisieIndi(codeID);
    updateInterface();
}

void KLPaletteListeIndisController::enleverFlag(int flag)
{
    if (!m_document)
        return;
    if (const auto done
        = KLPaletteListeIndis::changeFlag(*m_document, flag, false, arrayCodesIndi(), false, this);
        !done)
        showError(done.error());
}

void KLPaletteListeIndisController::ajouterFlag(int flag)
{
    if (!m_document)
        return;
    // When nobody in the file has the flag there is nothing to keep or replace, so it is set
    // without a question.
    if (!KLRequeteIndividus(m_document).isIndiInFileWithFlag(flag)) {
        if (const auto done
            = KLPaletteListeIndis::changeFlag(*m_document, flag, true, arrayCodesIndi(), false, this);
            !done)
            showError(done.error());
        return;
    }
    askThenSetFlag(flag);
}

void KLPaletteListeIndisController::askThenSetFlag(int flag)
{
    const QString name = KLPaletteListeIndis::nomFlag(flag);
    KLAlertRequest request;
    request.messageText = loc("KLLOC_PALETTESINDIVIDU_FLAG_EXISTEDEJA").arg(name);
    request.informativeText = loc("KLLOC_PALETTESINDIVIDU_FLAG_EXISTEDEJA_MSG").arg(name);
    request.defaultButton = loc("KLLOC_AJOUTER");
    request.alternateButton = loc("KLLOC_ANNULER");
    request.otherButton = loc("KLLOC_REMPLACER");
    QPointer<KLPaletteListeIndisController> guard(this);
    // A copy, because the list may reload while the alert is open: the flag goes to the persons
    // listed when the question was asked.
    const QList<qint64> listed = arrayCodesIndi();
    KLAlertService::open(request, [guard, flag, listed](KLAlertButton button) {
        if (!guard || !guard->m_document || button == KLAlertButton::Alternate)
            return;
        // The other button carries the replace label and the default one the add label; the cancel
        // button has already returned above.
        const bool replace = button == KLAlertButton::Other;
        if (const auto done
            = KLPaletteListeIndis::changeFlag(*guard->m_document, flag, true, listed, replace, guard);
            !done)
            guard->showError(done.error());
    });
}

void KLPaletteListeIndisController::loadMenuImpressionTraitementParLot()
{
    // The presets of the individuals list: each opens the list of exactly
    // the individuals the palette lists.
    m_menuImpressionTraitementParLot->clear();
    // The listed codes are read when an entry is chosen, not when the menu is built, so an old
    // menu still opens the current list. Each entry holds its own copy of this local function.
    const auto ouvrir = [this](const QUrl &preset) {
        if (m_document)
            m_document->showListeIndividus(preset, arrayCodesIndi());
    };
    for (const QUrl &preset : KLListePresets::urlsPresetsIntegres(1)) {
        const QString titre
            = KLStringCat::localizedStringForKey(KLListePresets::cleNomPresetIntegre(1, preset));
        m_menuImpressionTraitementParLot->addAction(titre, this, [ouvrir, preset] { ouvrir(preset); });
    }
    m_menuImpressionTraitementParLot->addSeparator();
    for (const QUrl &preset : KLListePresets::urlsPresetsUtilisateur(1)) {
        // User presets have no translation key and are named after their file without its last
        // extension: a file "a.b.ext" gives "a.b".
        const QString titre
            = KLStringCat::escapeNomFichierToPrint(QFileInfo(preset.toLocalFile()).completeBaseName());
        m_menuImpressionTraitementParLot->addAction(titre, this, [ouvrir, preset] { ouvrir(preset); });
    }
}

QMimeData *KLPaletteListeIndisController::mimeDataForRows(const QList<int> &rows) const
{
    QModelIndexList indexes;
    for (const int row : rows)
        indexes << m_model->index(row, KLListeIndisModel::ColumnDescription);
    return m_model->mimeData(indexes);
}

QMenu *KLPaletteListeIndisController::menuForRow(int row)
{
    // A null return means no menu, and the context menu handler tests for it.
    if (!m_document || row < 0 || row >= arrayCodesIndi().size())
        return nullptr;
    return MyDocumentNavigationMenuBuilder::menuNavigation(
        *m_document, m_model->codeIDAtRow(row), false, false, m_w.listeIndis);
}
