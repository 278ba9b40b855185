/*
 * Runs a list window from its opening to its closing: a factory builds the list model and its
 * preset, the first showing loads columns and filters, and searches then fill the table. Sort
 * changes and database notifications ask the shared state object whether a search may start; the
 * list runs it and its end signal brings the results back to the view. The state can ask for
 * another search at that moment, and the waiting overlay then stays up. Changes to sorting or
 * column order mark the preset as modified, which makes closing wait for the user's answer.
 * Closing stops the timers and the search before the list is freed.
 */
#include "Listes/Fenetres/KLListesController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Database/Moteur SQL/KLAppSupport.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/Fenetres/KLIndividusAExporterController.h"
#include "Listes/Fenetres/KLListeTableViewColonnes.h"
#include "Listes/Fenetres/KLListesModel.h"
#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Listes/KLListePresets.h"
#include "Listes/ListeAscendance/KLListeAscendance.h"
#include "Listes/ListeAscendance/KLListeDescendance.h"
#include "Listes/ListeEclair/KLListeEclair.h"
#include "Listes/ListeEvenements/KLListeAnniversaire.h"
#include "Listes/ListeEvenements/KLListeEvenements.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "Listes/ListeUnions/KLListeUnions.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/Fenetres/KLTableViewCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

void sousDeveloppement()
{
    KLAppControllerServices::showUnderDevelopment();
}

// A built-in preset named by a menu as a local path of the resources
// (":/data/…") is the same preset as a "qrc:" URL.
QUrl urlPreset(const QUrl &url)
{
    // For ":/data/a" the first character is dropped, leaving the path "/data/a" and so the URL
    // "qrc:/data/a". Other URLs pass through unchanged.
    if (url.isLocalFile() && url.toLocalFile().startsWith(QLatin1String(":/"))) {
        QUrl qrc;
        qrc.setScheme(QStringLiteral("qrc"));
        qrc.setPath(url.toLocalFile().mid(1));
        return qrc;
    }
    return url;
}

// What the document holds for a list window. It watches the controller through a QPointer, so a
// call that arrives after the controller is destroyed does nothing, and showing or asking to leave
// is also ignored once it is closed.
class Handle : public KLControllerWindowHandle<KLListesWindow>
{
public:
    explicit Handle(KLListesController *controller)
        : KLControllerWindowHandle<KLListesWindow>(controller)
        , m_listes(controller)
    {
        // The controller needs its handle later, to tell the document which window to forget.
        controller->setHandle(this);
    }
    void show() override
    {
        if (m_listes && !m_listes->isClosed())
            m_listes->showWindow();
    }
    bool cancelLeaveListe() override
    {
        return m_listes && !m_listes->isClosed() && m_listes->cancelLeaveListe();
    }
    void makeListeWithIndiInArray(const QList<qint64> &codeIDs) override
    {
        if (m_listes)
            m_listes->makeListeWithIndiInArray(codeIDs);
    }

private:
    QPointer<KLListesController> m_listes;
};

} // namespace

// --- Opening ------------------------------------------------------------------------------

std::unique_ptr<KLListesWindow> KLListesController::Maker::make(
    MyDocument &document, KLListeKind kind, qint64 racineID, const QUrl &presetFile)
{
    std::unique_ptr<KLListe> liste;
    // There is no default case: a kind without a branch leaves the pointer null and ends in the
    // message below.
    switch (kind) {
    case KLListeKind::Individus:
        liste = KLListe::create<KLListeIndividus>(&document, racineID);
        break;
    case KLListeKind::Ascendance:
        liste = KLListe::create<KLListeAscendance>(&document, racineID);
        break;
    case KLListeKind::Descendance:
        liste = KLListe::create<KLListeDescendance>(&document, racineID);
        break;
    case KLListeKind::Evenements:
        liste = KLListe::create<KLListeEvenements>(&document, racineID);
        break;
    case KLListeKind::Anniversaire:
        liste = KLListe::create<KLListeAnniversaire>(&document, racineID);
        break;
    case KLListeKind::Unions:
        liste = KLListe::create<KLListeUnions>(&document, racineID);
        break;
    case KLListeKind::Eclair:
        liste = KLListe::create<KLListeEclair>(&document, racineID);
        break;
    }
    if (!liste) {
        sousDeveloppement();
        return nullptr;
    }
    const QUrl preset = KLListePresets::urlPresetPourOuverture(liste->typeListe(), urlPreset(presetFile));
    KLListesController *controller = create(&document, std::move(liste), preset);
    if (!controller)
        return nullptr;
    return std::make_unique<Handle>(controller);
}

KLListesController *KLListesController::create(
    MyDocument *document, std::unique_ptr<KLListe> liste, const QUrl &preset)
{
    // A preset without a path is refused here, before a window is built. The list is then
    // destroyed with the argument and the caller gets null.
    if (!liste || preset.path().isEmpty())
        return nullptr;
    return new KLListesController(document, std::move(liste), preset);
}

KLListesController::KLListesController(
    MyDocument *document, std::unique_ptr<KLListe> liste, const QUrl &preset)
    : m_document(document)
    , m_liste(std::move(liste))
{
    auto *win = new KLWindow;
    setWindow(win);
    m_l = KLListesLayout::Listes(win);

    KLAppSupport *support = KLAppController::appSupport();
    const std::shared_ptr<KLDatabase> appBase = support ? support->connexionAppBase() : nullptr;
    const int typeListe = m_liste->typeListe();
    const int typeOptions = KLListePreferences::typeOptionsForTypeListe(typeListe);
    // Two independent sets are read from the same preset, each paired with its own filter
    // controller. Searches and saving use the first one, so changes in the second do not reach
    // them by themselves.
    m_prefs = KLListePreferences::create(appBase, preset, typeListe, typeOptions);
    m_prefsTemp = KLListePreferences::create(appBase, preset, typeListe, typeOptions);
    m_filtreIndividus = std::make_unique<KLIndividusAExporterController>();
    m_filtreIndividusTemp = std::make_unique<KLIndividusAExporterController>();
    // The preferences receive their own copy of the filter, not a link to the controller's, which
    // is why later changes have to be copied across by the connection below.
    m_prefs->setIndividusAExporter(
        std::make_shared<KLIndividusAExporter>(m_filtreIndividus->individusAExporter()));
    m_prefsTemp->setIndividusAExporter(
        std::make_shared<KLIndividusAExporter>(m_filtreIndividusTemp->individusAExporter()));
    connect(
        m_filtreIndividus.get(), &KLIndividusAExporterController::individusAExporterChanged, this, [this] {
            // The filter sheet searches when it is confirmed.
            *m_prefs->individusAExporter() = m_filtreIndividus->individusAExporter();
        });

    m_model = new KLListesModel(m_liste.get(), m_prefs.get(), this);
    m_model->setFont(m_l.tableViewResultats->font());
    m_l.tableViewResultats->setModel(m_model);
    // After the view's own reset, which forgets the spans.
    connect(m_model, &QAbstractItemModel::modelReset, this, &KLListesController::etendreGroupes);

    connect(m_liste.get(), &KLListe::rechercheDidEnd, this, &KLListesController::rechercheDidEnd);
    connect(m_model, &KLTableColumnsModel::sortDescriptorsChanged, this, [this] {
        // Until the state allows searching, a change of sort order, such as one made by loading a
        // preset, neither marks the preset as modified nor opens the overlay.
        if (!m_etat.doRecherche())
            return;
        m_modif = true;
        launchAttenteWindow(false);
    });
    QHeaderView *header = m_l.tableViewResultats->header();
    connect(header, &QHeaderView::sectionClicked, this, &KLListesController::didClickTableColumn);
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        // The order of the columns belongs to the preset but not to the search, so a moved column
        // needs saving and a repaint, without a new search.
        m_modif = true;
        m_l.tableViewResultats->viewport()->update();
    });
    if (m_liste->acceptDoubleClic()) {
        connect(m_l.tableViewResultats, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { doubleClicInTableView(index.row()); });
    }

    for (QAction *action : { m_l.tbOptions, m_l.menuOptions })
        connect(action, &QAction::triggered, this, &KLListesController::showSheetPickOptionsFiltre);
    for (QAction *action : { m_l.tbMiseEnForme, m_l.menuOptionPresentation })
        connect(action, &QAction::triggered, this, &KLListesController::showSheetPickOptionsPresentation);
    installerColonnesEtPresets();

    // Each start begins the delay again, so a burst of changes leads to one search: starts at 0,
    // 100 and 200 ms give a single timeout at about 500 ms.
    m_timerBase.setSingleShot(true);
    m_timerBase.setInterval(300);
    connect(&m_timerBase, &QTimer::timeout, this, [this] {
        // The state is asked again when the delay ends, since a search may have begun in the
        // meantime.
        if (m_etat.demandeRecherche())
            lancerRecherche();
    });
    // Dragging or resizing sends a stream of events; the frame is stored once they have paused for
    // 300 ms.
    m_timerPosition.setSingleShot(true);
    m_timerPosition.setInterval(300);
    connect(&m_timerPosition, &QTimer::timeout, this, &KLListesController::savePosition);

    KLNotificationCenter::defaultCenter().addObserver(this, KLDatabaseHasChanged, nullptr,
        [this](const KLNotification &notification) { databaseChanged(notification.userInfo); });

    awakeFromNib();
    if (KLMenuFactory *menus = KLMenuFactory::current()) {
        // The shared menus' commands go on to the document.
        menus->setDocumentWindowTarget(win, nullptr, m_document);
        QMenuBar *bar = menus->installMenuBar(win);
        const QList<QAction *> items = bar->actions();
        // Both menus go in front of the bar's second entry, so they follow the first one in this
        // order. With fewer than two entries the action is null, and insertMenu then appends.
        QAction *avant = items.size() > 1 ? items.at(1) : nullptr;
        bar->insertMenu(avant, m_l.menuItemListe);
        bar->insertMenu(avant, m_l.menuItemModele);
    } else {
        win->menuBar()->addMenu(m_l.menuItemListe);
        win->menuBar()->addMenu(m_l.menuItemModele);
    }
    // Needed for eventFilter to see the window's visibility and frame changes.
    win->installEventFilter(this);
    win->resize(900, 600);
}

KLListesController::~KLListesController()
{
    // Closing normally frees the list already; this covers a controller destroyed without it, and
    // the test prevents a second free.
    if (m_liste && !m_liste->isFreeDone())
        m_liste->free();
}

void KLListesController::makeListeWithIndiInArray(const QList<qint64> &codeIDs)
{
    m_liste->makeListeWithIndiInArray(codeIDs);
}

void KLListesController::showWindow()
{
    KLWindow *win = window();
    if (!win)
        return;
    // The preset is applied on the first showing only; later calls just bring the window forward,
    // keeping the user's columns and results.
    if (!m_initialise) {
        m_initialise = true;
        prepareState();
        // Invisible until its first search has ended; the columns share the
        // width of the table once it is laid out.
        win->setWindowOpacity(0);
        win->show();
        // Called after the window is shown, because the stored percentages become widths using the
        // table's actual size.
        initialState();
    }
    win->show();
    win->raise();
    win->activateWindow();
}

QString KLListesController::nomListe() const
{
    return KLListePresets::nomPreset(m_liste->typeListe(), m_prefs->mUrlFichierParametre());
}

QList<qint64> KLListesController::filtres() const
{
    // The left filters come before the right ones. Reading and saving the preset both use this
    // list, so they agree on the order.
    return m_liste->mArrayFiltresGauche() + m_liste->mArrayFiltresDroite();
}

void KLListesController::prepareState()
{
    KLWindow *win = window();
    const QString nomDocument = m_document ? m_document->displayName() : QString();
    win->setWindowTitle(KLListesEtat::titre(nomDocument, nomListe(true)));
    initialiseAffichageFiltres();
    // The frame is stored as base64 text, as savePosition writes it. Without a stored frame an
    // empty array is passed on.
    const std::optional<QString> position = m_prefs->positionWindow();
    restoreFrame(position ? QByteArray::fromBase64(position->toLatin1()) : QByteArray());
}

void KLListesController::initialState()
{
    const KLListeColonnesCatalogue colonnes = KLListeTableViewColonnes::catalogueForListe(*m_liste);
    const KLResult<KLListeTableState> lu = m_prefs->unArchivePreferences(filtres());
    if (lu.ok())
        KLListeTableViewColonnes::loadTableState(m_l.tableViewResultats, lu.value(), colonnes);
    // Tests the resulting columns rather than the reading, so it also covers a preset that reads
    // well but whose entries were all rejected.
    if (m_model->columnCount() == 0) {
        // A preset that does not read still shows the names.
        KLListeTableViewColonnes::loadColonnesWithArray(
            m_l.tableViewResultats, { QStringLiteral("%1-100").arg(KLListeIndividu::kNomPrenom) }, colonnes);
    }
    m_chargementFiltre = true;
    m_filtreIndividus->setIndividusAExporter(*m_prefs->individusAExporter());
    m_chargementFiltre = false;
    // Applying the preset is not a change by the user, so the flag is cleared after it: closing
    // the window straight away asks nothing.
    m_modif = false;
    launchAttenteWindow(true);
}

// --- Searching ----------------------------------------------------------------------------

void KLListesController::launchAttenteWindow(bool filtresHaveChanged)
{
    // Once raised, the flag stays until a search has taken the filters in. A filter change
    // followed by a mere sort change, before any search starts, gives true || false and the
    // filters are still reloaded.
    m_filtresChanges = m_filtresChanges || filtresHaveChanged;
    // An overlay still open from an earlier request is closed first, so at most one exists.
    fermerAttente();
    m_hud = std::make_unique<KLHudAttenteWinController>(
        QVariantMap { { QStringLiteral("filtresHaveChanged"), filtresHaveChanged } });
    m_hud->changeLabel(loc("KLLOC_ATTENTE_LISTE"));
    m_hud->centreOver(window());
    m_hud->showHud();
    // The search runs on the document's worker: it starts with the overlay's
    // fade-in rather than after it, and the overlay goes when it ends.
    if (m_etat.demandeRecherche())
        lancerRecherche();
}

void KLListesController::lancerRecherche()
{
    // A timer or a visibility change can lead here after the list was freed, and it must not be
    // used then.
    if (!m_liste || m_liste->isFreeDone())
        return;
    // Rebuilding the filters is skipped when only the sort order or the data changed; the list
    // keeps those of the previous search.
    if (m_filtresChanges) {
        m_liste->initialiseFiltresWithPreferences(*m_prefs);
        m_filtresChanges = false;
    }
    // The descriptors keep their order, so the first one remains the main sort key.
    QList<KLListeTri> tris;
    for (const KLSortDescriptor &descriptor : m_model->sortDescriptors())
        tris.append({ descriptor.key, descriptor.ascending });
    m_liste->lanceRecherche(tris, *m_prefs);
}

void KLListesController::rechercheDidEnd(bool ok)
{
    // The state is told first that the search is over; its answer says whether a request came in
    // during it and needs another run.
    const bool encore = m_etat.rechercheTerminee();
    if (!ok && m_liste->lastError().isError())
        KLAlertService::open(KLAlertRequest::Style::Warning, loc("KLLOC_LISTES_ERREUR_RECHERCHE"));
    // Results are refreshed after a failure too, so the table and the title always reflect what
    // the list holds now.
    afficherResultats();
    if (encore) {
        lancerRecherche();
        // Between two chained searches the overlay stays up, a window still transparent stays so,
        // and resultatsAffiches is not emitted: these wait for the last search.
        return;
    }
    fermerAttente();
    if (KLWindow *win = window())
        win->setWindowOpacity(1);
    emit resultatsAffiches();
}

// Identifies the selected row by its content rather than its number, which a new search can
// change. Without a selection it returns a default entry.
KLListesEtat::Entree KLListesController::entreeSelectionnee() const
{
    const QModelIndexList selection = m_l.tableViewResultats->selectionModel()->selectedRows();
    return selection.isEmpty() ? KLListesEtat::Entree {}
                               : KLListesEtat::entreeAt(m_model->lignes(), selection.first().row());
}

void KLListesController::etendreGroupes()
{
    // A reset of the model drops the view's spans.
    QTreeView *view = m_l.tableViewResultats;
    const KLListeLignes &lignes = m_model->lignes();
    bool disposees = false;
    for (qsizetype row = 0; row < lignes.size(); ++row) {
        // Only group rows are spanned; a list without groups leaves the loop without forcing a
        // layout.
        if (!lignes.isGroupRow(row))
            continue;
        // The rows laid out once before the first span: a layout made with
        // spans set asks the set of spans about every row.
        if (!disposees) {
            view->doItemsLayout();
            disposees = true;
        }
        view->setFirstColumnSpanned(int(row), QModelIndex(), true);
    }
}

// Reloads the model, then restores the title, the column headings and the selection. The order
// matters: the headings depend on the search just finished, and the row to select can be looked up
// only in the new lines.
void KLListesController::afficherResultats(const std::optional<KLListesEtat::Entree> &selectionnee)
{
    QTreeView *view = m_l.tableViewResultats;
    // Read before the reload, because the model's reset clears the view's selection.
    const KLListesEtat::Entree entree = selectionnee ? *selectionnee : entreeSelectionnee();

    m_model->recharger();
    const KLListeLignes &lignes = m_model->lignes();
    m_l.resultats->setCurrentWidget(lignes.isEmpty() ? static_cast<QWidget *>(m_l.txtNoResultat) : view);

    const QString nomDocument = m_document ? m_document->displayName() : QString();
    if (KLWindow *win = window())
        win->setWindowTitle(
            KLListesEtat::titreAvecCompte(nomDocument, nomListe(true), m_liste->mNbElement()));

    // The list may give some columns a different heading for this search. Columns absent from the
    // map get their usual short title again, so a heading from an earlier search does not linger.
    const QHash<int, QString> intitules
        = m_liste->modifIntituleColonneApresRecherche(m_model->colonnes(), *m_prefs);
    const QList<int> types = m_model->colonnes();
    for (int column = 0; column < types.size(); ++column) {
        const auto titre = intitules.constFind(types.at(column));
        m_model->setTableColumnTitle(column,
            titre != intitules.constEnd() ? *titre : m_liste->intituleCourtForTypeColonne(types.at(column)));
    }

    const qsizetype row = KLListesEtat::ligneDeEntree(lignes, entree);
    // A negative row means that the entry is not among the new results; the selection is then
    // cleared instead of falling on an unrelated row.
    if (row >= 0) {
        const QModelIndex index = m_model->index(int(row), 0);
        view->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the keyboard position to the row without touching the selection made just
        // above.
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        view->scrollTo(index);
    } else {
        view->selectionModel()->clearSelection();
    }
}

void KLListesController::fermerAttente()
{
    if (!m_hud)
        return;
    // Disconnected before closing, so that no signal sent by the overlay as it closes reaches this
    // controller.
    m_hud->disconnect(this);
    m_hud->close();
    m_hud.reset();
}

void KLListesController::databaseChanged(const QVariantMap &userInfo)
{
    // Before the first showing there are no results to refresh, and that showing starts its own
    // search.
    if (!m_document || !m_initialise)
        return;
    if (!KLListesEtat::concerneDocument(userInfo, m_document->fileURL(), m_document->lockMaj()))
        return;
    // The state decides whether this change calls for a search soon; if not, the timer is left
    // alone.
    if (m_etat.changementBase())
        m_timerBase.start();
}

// --- Table --------------------------------------------------------------------------------

void KLListesController::doubleClicInTableView(int row)
{
    QTreeView *view = m_l.tableViewResultats;
    const QModelIndexList selection = view->selectionModel()->selectedRows();
    // The clicked row must also be the selected one, and group rows lead nowhere.
    if (row < 0 || selection.isEmpty() || selection.first().row() != row || m_model->isGroupRow(row))
        return;
    const qint64 codeID = m_model->codeIdAt(row);
    if (codeID <= 0 || !m_document)
        return;
    // Navigation is refused while the document reports an entry in progress, and the user is told
    // so instead of the main window changing under that entry.
    if (m_document->saisieFlashEnCours()) {
        KLAppController::saisieEnCours();
        return;
    }
    KLRequete requete(m_document.data());
    // The code is resolved through the database, and finding no target ends the action without a
    // message.
    const std::optional<KLNavigationItem> cible = KLListesEtat::cibleDoubleClic(requete, codeID);
    if (!cible)
        return;
    if (KLIndiNavigation *navigation = m_document->navigation())
        navigation->navigate(*cible);
    if (KLDocumentWindow *main = m_document->documentWindow())
        main->bringToFront();
}

// Only explains why nothing happens on a column that cannot sort. An actual change of order
// arrives separately, through the model's sortDescriptorsChanged signal.
void KLListesController::didClickTableColumn(int section)
{
    const QList<int> types = m_model->colonnes();
    if (section < 0 || section >= types.size())
        return;
    if (!m_liste->canDoTriOnTableColumn(types.at(section)))
        KLAppController::klGrowlAlertWithMessage(QString(), loc("KLLOC_LISTES_MSG_COLONNE_NON_TRIABLE"));
}

// --- Window -------------------------------------------------------------------------------

bool KLListesController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange: {
            // A minimized window counts as hidden. The state is told only of real transitions,
            // since several of these events can report the same visibility, and it may answer that
            // a search is now due.
            const bool visible = window()->isVisible() && !window()->isMinimized();
            if (visible != m_etat.isVisible() && m_etat.visibiliteChangee(visible))
                lancerRecherche();
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
            // The frame of the preset applied at opening is not stored again.
            if (m_etat.doRecherche() && window()->isVisible())
                m_timerPosition.start();
            break;
        default:
            break;
        }
    }
    // Events are observed, not consumed: the base class still handles each one.
    return KLWindowController::eventFilter(watched, event);
}

void KLListesController::savePosition()
{
    if (KLWindow *win = window())
        m_prefs->savePositionWindowWithStrNewPosition(QString::fromLatin1(win->saveGeometry().toBase64()));
}

// --- Closing ------------------------------------------------------------------------------

bool KLListesController::windowShouldClose() const
{
    // An accepted closing passes without a second question, even if the settings are still
    // modified because the user chose not to save.
    if (m_fermetureAcceptee || !m_modif)
        return true;
    // The question is answered later, so this close is refused at once and a new one is made after
    // the answer. The method is const, hence the cast to open the alert.
    auto *self = const_cast<KLListesController *>(this);
    self->proposeUserToSave([self] { self->fermerApresProposition(); });
    return false;
}

bool KLListesController::cancelLeaveListe()
{
    // False means that this window does not hold up the departure. True means that it does: the
    // window is brought forward with its question, and closes by itself if the user agrees.
    if (m_fermetureAcceptee || !m_modif)
        return false;
    showWindow();
    proposeUserToSave([this] { fermerApresProposition(); });
    return true;
}

void KLListesController::fermerApresProposition()
{
    // Set before the new close, which would otherwise find the settings modified and ask again.
    m_fermetureAcceptee = true;
    // Out of the close event that asked, which cannot close the window again.
    QTimer::singleShot(0, this, [this] {
        if (KLWindow *win = window(); win && !isClosed())
            win->close();
    });
}

void KLListesController::proposeUserToSave(std::function<void()> quitter)
{
    // One question at a time: a request made while the alert is open is dropped along with its
    // continuation, and the first one's continuation applies.
    if (m_propositionOuverte)
        return;
    m_propositionOuverte = true;
    // The alert can outlive the controller; its answer is then ignored.
    QPointer<KLListesController> guard(this);
    KLAlertService::open(KLListesEtat::propositionSauvegarde(nomListe()),
        [guard, quitter = std::move(quitter)](KLAlertButton bouton) {
            if (!guard)
                return;
            guard->m_propositionOuverte = false;
            const KLListesEtat::Reponse reponse = KLListesEtat::reponse(bouton);
            // A save that failed has alerted: the window stays, its settings still modified.
            if (reponse == KLListesEtat::Reponse::Enregistrer && !guard->enregistrer())
                return;
            if (KLListesEtat::peutQuitter(reponse))
                quitter();
        });
}

bool KLListesController::enregistrer()
{
    // A built-in preset is saved as the user's preset of the same name.
    const KLResult<void> saved = m_prefs->archivePreferences(
        KLListeTableViewColonnes::tableStateForTableView(m_l.tableViewResultats), filtres());
    if (!saved.ok()) {
        // The error's own message is preferred; the general one serves when the error carries no
        // key.
        const QString key = saved.error().messageKey;
        KLAlertService::open(KLAlertRequest::Style::Warning,
            key.isEmpty() ? loc("KLLOC_LISTES_ERREUR_ENREGISTREMENT")
                          : KLStringCat::localizedStringForKey(key));
        return false;
    }
    // Cleared only after a successful save, so a failed one leaves the window asking again at the
    // next close.
    m_modif = false;
    return true;
}

// Shuts the window's work down in a fixed order: first the timers that could start a search or
// write the frame, then the overlay, the running search, the model and last the list.
void KLListesController::invalidate()
{
    m_timerBase.stop();
    m_timerPosition.stop();
    fermerAttente();
    if (m_liste) {
        m_liste->annuleRecherche();
        // The model was built on a plain pointer to the list, so it lets go of it before the list
        // is freed.
        m_model->detacher();
        if (!m_liste->isFreeDone())
            m_liste->free();
    }
    // The document forgets the window a little later, outside its closing.
    if (m_document && m_handle) {
        // The delayed call checks the document again through its own QPointer, since it may be
        // gone after 200 ms. The controller is the timer's context, so the call is dropped if the
        // controller is destroyed first.
        QPointer<MyDocument> document = m_document;
        KLListesWindow *handle = m_handle;
        QTimer::singleShot(200, this, [document, handle] {
            if (document)
                document->closeWindowListes(handle);
        });
    }
}
