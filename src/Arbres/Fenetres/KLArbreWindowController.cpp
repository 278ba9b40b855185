/*
 * Builds and runs the window of one tree, made from a family file or read from a tree file. The
 * constructor makes the widgets, the window is shown, then windowDidLoad creates the palettes and
 * loads the tree: at once for a tree file, later from a timer or the waiting overlay for a family
 * file. Both paths end in miscellaneousAfterInitialLoading. Afterwards the tree reports its
 * changes here and updateInterface refreshes the palettes. Saving and closing rest on the undo
 * manager's counter, where 0 means nothing to save, and m_building holds both back until the tree
 * is ready.
 */
#include "Arbres/Fenetres/KLArbreWindowController.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendanceGraphique.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLDessin.h"
#include "Arbres/Fenetres/KLArbreSidePanelsController.h"
#include "Arbres/Fenetres/KLArbreWindowMenus.h"
#include "Arbres/Fenetres/KLGestionPalArbres.h"
#include "Arbres/Fenetres/KLPaletteArbreCasesController.h"
#include "Arbres/Fenetres/KLPaletteArbreController.h"
#include "Arbres/Fenetres/KLPaletteArbreImpressionController.h"
#include "Arbres/Fenetres/KLPaletteArbreIndividusController.h"
#include "Arbres/Fenetres/KLPaletteArbreResumeController.h"
#include "Arbres/Fenetres/KLPaletteArbreVignetteController.h"
#include "Arbres/KLArbreWindowCommandRules.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// One shared set of timings, created on first use. Each window copies it in its constructor, so a
// later setDefaultTimings changes the windows made after it and not those already open.
KLArbreWindowController::Timings &timingsInUse()
{
    static KLArbreWindowController::Timings timings;
    return timings;
}

// The pane widths of the split view: left column, canvas, right column.
constexpr int kMinGauche = 200;
constexpr int kMinCentre = 350;
// Used as both minimum and maximum of the right pane, which therefore cannot be resized by its
// divider.
constexpr int kLargeurDroite = 220;
constexpr int kMaxGauche = 400;
constexpr int kLargeurCentreInitiale = 700;
constexpr int kHauteurInitiale = 760;

// The items of the zoom pop-up.
// The items of the zoom pop-up: percentages.
const QStringList kZoomsPopUp { QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"),
    QStringLiteral("100"), QStringLiteral("125"), QStringLiteral("150"), QStringLiteral("200"),
    QStringLiteral("300"), QStringLiteral("400") };

} // namespace

KLArbreWindowController::Timings KLArbreWindowController::defaultTimings()
{
    return timingsInUse();
}

void KLArbreWindowController::setDefaultTimings(const Timings &timings)
{
    timingsInUse() = timings;
}

// --- Opening --------------------------------------------------------------------------------

KLArbreWindowController::KLArbreWindowController(MyDocument *document, const KLArbreInfo &infos)
    : m_mainDocument(document)
    , m_infosArbre(infos)
    , m_timings(timingsInUse())
{
    // The info must know its document before the tree is made from it in
    // initialLoadingFromMainDocument.
    m_infosArbre.setMainDocument(document);
    constructionArbre();
    watchDocument();
    // The controller goes with its window, once the closing event is over.
    connect(this, &KLWindowController::closed, this, &QObject::deleteLater);
}

// The tree must not be null, since the body uses it at once; openWithData checks this before it
// calls. The window takes ownership of the tree.
KLArbreWindowController::KLArbreWindowController(std::unique_ptr<KLArbre> arbre, const QString &path)
    : m_arbre(std::move(arbre))
    , m_isArchivedFile(true)
    , m_archiveName(KLArbreWindowRules::archiveName(path))
    , m_timings(timingsInUse())
{
    m_arbre->setMainController(this);
    // A tree read from a file has no family file behind it, so mainDocument stays null for this
    // window.
    m_arbre->infos().setMainDocument(nullptr);
    m_arbre->infos().setFilePath(path);
    // The copy is taken after the document and path are set, so that both infos agree.
    m_infosArbre = m_arbre->infos();
    constructionArbre();
    connect(this, &KLWindowController::closed, this, &QObject::deleteLater);
}

// Returns a controller that deletes itself after its window closes, so the caller must not delete
// it. The window is shown before windowDidLoad, which lets the build take place behind a visible
// window.
KLArbreWindowController *KLArbreWindowController::openForDocument(
    MyDocument &document, const KLArbreInfo &infos)
{
    auto *controller = new KLArbreWindowController(&document, infos);
    controller->showAndMakeKey();
    controller->windowDidLoad();
    return controller;
}

KLArbreWindowController::DocumentOpener KLArbreWindowController::documentOpener()
{
    // The returned controller is dropped, as the window looks after its own life.
    return [](MyDocument &document, const KLArbreInfo &infos) { openForDocument(document, infos); };
}

KLArbreWindowController *KLArbreWindowController::openWithData(const QByteArray &data, const QString &path)
{
    KLResult<std::unique_ptr<KLArbre>> read = KLArbre::arbreWithData(data);
    // A reading that succeeds but yields no tree counts as a failure too; it has no error of its
    // own, so the alert gets an empty one.
    if (!read || !read.value()) {
        KLAlertService::open(KLArbreWindowRules::openFailedAlert(path, read ? KLError {} : read.error()));
        return nullptr;
    }
    auto *controller = new KLArbreWindowController(read.takeValue(), path);
    controller->showAndMakeKey();
    controller->windowDidLoad();
    return controller;
}

// Lists the open tree windows, front one first. The first loop gathers them, the second orders
// them by the window list, and the last adds those that the list did not name, so that none is
// lost.
QList<KLArbreWindowController *> KLArbreWindowController::openTreeWindows()
{
    QList<KLArbreWindowController *> open;
    // A closed controller may still exist until its deferred deletion runs, so isClosed is tested
    // as well as the type.
    for (KLWindowController *controller : KLWindowController::openControllers())
        if (auto *tree = qobject_cast<KLArbreWindowController *>(controller); tree && !tree->isClosed())
            open << tree;
    // Front to back as the windows were last shown or activated; the others after.
    QList<KLArbreWindowController *> ordered;
    for (KLWindow *window : KLWindow::orderedWindows())
        for (KLArbreWindowController *tree : std::as_const(open))
            if (tree->window() == window)
                ordered << tree;
    for (KLArbreWindowController *tree : std::as_const(open))
        if (!ordered.contains(tree))
            ordered << tree;
    return ordered;
}

KLArbreWindowController::~KLArbreWindowController()
{
    // When closing has already run invalidate, this second call returns at once.
    invalidate();
    // The menus answer the program's menus for this window: they go while
    // the controller is whole, before the window, whose widgets may still
    // move the focus (and the program's menus ask again) as they go.
    delete m_menus;
    m_menus = nullptr;
}

void KLArbreWindowController::showAndMakeKey()
{
    KLWindow *w = window();
    placeInScreen(w->minimumSizeHint());
    w->show();
    w->orderFront();
    QPointer<KLArbreWindowController> self(this);
    // Activation waits for the event loop. The window may be closed before the timer fires, so its
    // state is tested again then.
    QTimer::singleShot(m_timings.makeKeyDelayMs, this, [self] {
        if (self && self->window() && !self->isClosed())
            self->window()->activateWindow();
    });
}

void KLArbreWindowController::watchDocument()
{
    if (!m_mainDocument)
        return;
    // The tree keeps what it loaded when its family file goes.
    connect(m_mainDocument, &QObject::destroyed, this, [this] {
        // The pointer is held twice, in the window's own info and in the tree's, and both must be
        // cleared.
        m_infosArbre.setMainDocument(nullptr);
        if (m_arbre)
            m_arbre->infos().setMainDocument(nullptr);
    });
}

// Called once the tree has its undo manager: after setUndoer for a tree file, after arbreForType
// for a family file. From then on each change of the manager refreshes the edited mark.
void KLArbreWindowController::watchUndoer()
{
    if (!m_arbre || !m_arbre->undoer())
        return;
    connect(
        m_arbre->undoer(), &KLUndoManager::undoerDidChange, this, &KLArbreWindowController::undoerDidChange);
}

MyDocument *KLArbreWindowController::mainDocument() const
{
    return m_mainDocument;
}

KLHudAttenteWinController *KLArbreWindowController::waitingOverlay() const
{
    return m_panelSpinningHUD;
}

// Once the tree exists its own info is the current one; the window's copy serves until then.
const KLArbreInfo &KLArbreWindowController::infosArbre() const
{
    return m_arbre ? m_arbre->infos() : m_infosArbre;
}

// --- Layout ---------------------------------------------------------------------------------

void KLArbreWindowController::constructionArbre()
{
    auto *w = new KLWindow;
    w->setObjectName(QStringLiteral("ConstructionArbre"));
    // Closing hides the window without destroying it, so the controller can finish its work and
    // delete itself afterwards.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setMouseTracking(true);
    // Its controls wait while an entry window is fake-modal.
    w->setNeedsDisablingWhenModal(true);

    // Toolbar: the output mode, then the zoom controls.
    auto *toolbar = new QToolBar(w);
    toolbar->setObjectName(QStringLiteral("vueMenuToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    m_popModeSortie = new QComboBox(toolbar);
    m_popModeSortie->setObjectName(QStringLiteral("popModeSortie"));
    m_popModeSortie->setToolTip(text("KLLOC_ARBRE_TOOLTIP_MODE_SORTIE"));
    m_popModeSortie->addItem(text("KLLOC_ARBRE_MODE_SORTIE_ECRAN"));
    toolbar->addWidget(m_popModeSortie);
    toolbar->addSeparator();

    auto *vueZoom = new QWidget(toolbar);
    vueZoom->setObjectName(QStringLiteral("vueZoom"));
    auto *zoomLayout = new QHBoxLayout(vueZoom);
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    m_popZoom = new QComboBox(vueZoom);
    m_popZoom->setObjectName(QStringLiteral("popZoom"));
    m_popZoom->setToolTip(text("KLLOC_ARBRE_TOOLTIP_ZOOM"));
    // It shows the magnifier's title, never the item chosen.
    m_popZoom->setPlaceholderText(text("KLLOC_ARBRE_TOOLTIP_ZOOM"));
    for (const QString &percent : kZoomsPopUp)
        m_popZoom->addItem(percent + QStringLiteral(" %"), percent);
    m_popZoom->setCurrentIndex(-1);
    m_btnZoomMoins = new QToolButton(vueZoom);
    m_btnZoomMoins->setObjectName(QStringLiteral("btnZoomMoins"));
    m_btnZoomMoins->setText(QStringLiteral("\u2212"));
    m_btnZoomMoins->setAutoRaise(true); // a border only under the mouse
    m_btnZoomMoins->setToolTip(text("KLLOC_ARBRE_TOOLTIP_ZOOM_MOINS"));
    m_sliderZoom = new QSlider(Qt::Horizontal, vueZoom);
    m_sliderZoom->setObjectName(QStringLiteral("sliderZoom"));
    m_sliderZoom->setFixedWidth(160);
    // A provisional range in percent; miscellaneousAfterInitialLoading replaces it with the limits
    // of the loaded tree.
    m_sliderZoom->setRange(10, 400);
    m_sliderZoom->setValue(100);
    m_btnZoomPlus = new QToolButton(vueZoom);
    m_btnZoomPlus->setObjectName(QStringLiteral("btnZoomPlus"));
    m_btnZoomPlus->setText(QStringLiteral("+"));
    m_btnZoomPlus->setAutoRaise(true);
    m_btnZoomPlus->setToolTip(text("KLLOC_ARBRE_TOOLTIP_ZOOM_PLUS"));
    m_labelZoom = new QLabel(vueZoom);
    m_labelZoom->setObjectName(QStringLiteral("labelZoom"));
    // Room for four digits is reserved, so the controls do not shift when the label goes from 95 %
    // to 100 %.
    m_labelZoom->setMinimumWidth(m_labelZoom->fontMetrics().horizontalAdvance(QStringLiteral("0000 %")));
    zoomLayout->addWidget(m_popZoom);
    zoomLayout->addWidget(m_btnZoomMoins);
    zoomLayout->addWidget(m_sliderZoom);
    zoomLayout->addWidget(m_btnZoomPlus);
    zoomLayout->addWidget(m_labelZoom);
    // The zoom controls stand at the right end of the toolbar.
    auto *ressort = new QWidget(toolbar);
    ressort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(ressort);
    toolbar->addWidget(vueZoom);
    w->addToolBar(Qt::TopToolBarArea, toolbar);

    // Three panes: palette column 0, the canvas, palette column 1.
    m_mainSplitView = new KLSplitView(Qt::Horizontal, w);
    m_mainSplitView->setObjectName(QStringLiteral("mainSplitView"));
    m_vueListes = new QWidget(m_mainSplitView);
    m_vueListes->setObjectName(QStringLiteral("vueListes"));
    m_vueListes->setLayout(new QVBoxLayout);
    m_vueListes->layout()->setContentsMargins(0, 0, 0, 0);
    m_scrollArbre = new KLArbreScrollView(m_mainSplitView);
    m_scrollArbre->setObjectName(QStringLiteral("scrollArbre"));
    m_scrollArbre->setBackgroundBrush(QColor(0xd3, 0xd3, 0xd3));
    m_vuePalettes = new QWidget(m_mainSplitView);
    m_vuePalettes->setObjectName(QStringLiteral("vuePalettes"));
    m_vuePalettes->setLayout(new QVBoxLayout);
    m_vuePalettes->layout()->setContentsMargins(0, 0, 0, 0);
    // The columns open at their narrowest, the canvas takes the rest.
    m_vueListes->setGeometry(0, 0, kMinGauche, kHauteurInitiale);
    m_scrollArbre->setGeometry(0, 0, kLargeurCentreInitiale, kHauteurInitiale);
    m_vuePalettes->setGeometry(0, 0, kLargeurDroite, kHauteurInitiale);
    m_mainSplitView->addSubview(m_vueListes);
    m_mainSplitView->addSubview(m_scrollArbre);
    m_mainSplitView->addSubview(m_vuePalettes);
    // The keys are pane indexes: 0 for the left column, 1 for the canvas, 2 for the right column.
    // They must follow the order of the addSubview calls above.
    m_mainSplitView->setMinimumSizes({ { 0, kMinGauche }, { 1, kMinCentre }, { 2, kLargeurDroite } });
    // The canvas has no maximum, so it takes what the columns leave. The left column can go from
    // 200 to 400.
    m_mainSplitView->setMaximumSizes({ { 0, kMaxGauche }, { 2, kLargeurDroite } });
    // Under the panes, a bar 24 points high with the buttons that hide and
    // show the two palette columns.
    auto *central = new QWidget(w);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    // The stretch of 1 gives the panes all the height that the fixed bar below does not use.
    centralLayout->addWidget(m_mainSplitView, 1);
    auto *barre = new QWidget(central);
    barre->setObjectName(QStringLiteral("barreBas"));
    barre->setFixedHeight(24);
    auto *barreLayout = new QHBoxLayout(barre);
    barreLayout->setContentsMargins(4, 0, 4, 0);
    const auto bouton = [barre](const char *name, const char *tooltip, Qt::ArrowType fleche) {
        auto *b = new QToolButton(barre);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        b->setCheckable(true);
        b->setChecked(true);
        b->setArrowType(fleche);
        b->setToolTip(text(tooltip));
        return b;
    };
    m_btnLeftCollapse = bouton("btnLeftCollapse", "KLLOC_TOOLTIP_PANNEAU_GAUCHE", Qt::LeftArrow);
    m_btnRightCollapse = bouton("btnRightCollapse", "KLLOC_TOOLTIP_PANNEAU_DROIT", Qt::RightArrow);
    barreLayout->addWidget(m_btnLeftCollapse);
    barreLayout->addStretch();
    barreLayout->addWidget(m_btnRightCollapse);
    centralLayout->addWidget(barre);
    w->setCentralWidget(central);
    // The starting width is the sum of the three panes: 200 + 700 + 220 = 1120.
    w->resize(kMinGauche + kLargeurCentreInitiale + kLargeurDroite, kHauteurInitiale);

    // Connected after the range and value are set, so the setup above does not ask for a zoom.
    connect(m_sliderZoom, &QSlider::valueChanged, this, &KLArbreWindowController::sliderZoomChanged);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // resetting the pop-up does not call the slot again.
    connect(m_popZoom, &QComboBox::activated, this, &KLArbreWindowController::popZoomChosen);
    connect(m_btnZoomPlus, &QToolButton::clicked, this, [this] {
        // The tree may exist before it has finished loading, so both are tested; a click before
        // that does nothing.
        if (m_arbre && m_arbre->isLoaded())
            m_arbre->centrageZoom()->scale_ZoomPlus();
    });
    connect(m_btnZoomMoins, &QToolButton::clicked, this, [this] {
        if (m_arbre && m_arbre->isLoaded())
            m_arbre->centrageZoom()->scale_ZoomMoins();
    });

    setWindow(w);
    m_menus = new KLArbreWindowMenus(*this);
    m_menus->install(w);
    awakeFromNib();
    // Comes last because it touches all the zoom controls; while no tree is loaded it leaves them
    // disabled.
    updateZoomControls();
}

// Prepares the window, then takes one of two paths. A tree already present came from a file and is
// loaded before this returns; otherwise the tree is built later, and m_building is set until that
// ends.
void KLArbreWindowController::windowDidLoad()
{
    // A tree read from a file gets an undo manager of its own.
    if (m_arbre)
        m_arbre->setUndoer(std::make_unique<KLUndoManager>());
    m_premierEnregistrementEnCours = false;

    // The palettes must exist before loadModelLists, which fills the pop-ups of the box palette.
    createPaletteSet();
    const int type = infosArbre().typeArbre();
    m_hasNombreAscendance = KLArbreWindowRules::hasNombreAscendance(type);
    m_hasNombreDescendance = KLArbreWindowRules::hasNombreDescendance(type);
    loadModelLists();
    installFormatSheetReader();

    QPointer<KLArbreWindowController> self(this);
    if (m_arbre) {
        setTitre(m_archiveName);
        // The undo manager was replaced at the top of this method, so it can be watched only from
        // here on.
        watchUndoer();
        // The tree needs its view before loadArbreAfterLoadingFile, which runs a few lines below.
        m_arbre->setVueArbre(m_scrollArbre);
        if (auto *graphique = dynamic_cast<KLArbreAscendanceGraphique *>(m_arbre.get());
            graphique && m_arbre->infos().isArbreGraphique())
            graphique->setIsArchivedFile(true);
        m_arbre->loadArbreAfterLoadingFile();
        miscellaneousAfterInitialLoading();
        return;
    }

    // The stored options go into the info before the tree is made from it; they are stored again
    // once the loading has succeeded.
    if (const KLAppController *app = KLAppController::shared())
        m_infosArbre.loadOptionsArbre(*app);
    m_themes = KLArbreWindowRules::listeThemes();
    // Where the kind and extent of the tree call for an overlay, the build is started by the end
    // of its fade-in, through hudAnimationDidStop, and not by the timer below.
    if (KLArbreWindowRules::needsWaitingOverlay(m_infosArbre.typeArbre(), m_infosArbre.etendue())) {
        m_panelSpinningHUD = new KLHudAttenteWinController(this);
        m_panelSpinningHUD->setDurations({ m_timings.hudFadeInMs, m_timings.hudFadeOutMs });
        m_panelSpinningHUD->changeLabel(text("KLLOC_ARBRE_HUD_RECHERCHE"));
        m_panelSpinningHUD->centreOver(window());
        connect(m_panelSpinningHUD, &KLHudAttenteWinController::animationDidStop, this,
            &KLArbreWindowController::hudAnimationDidStop);
        // Set before the overlay shows: from now on shouldClose, enregistrer and cancelLeave hold
        // back until the build has ended or been abandoned.
        m_building = true;
        m_panelSpinningHUD->showHud();
        return;
    }
    m_building = true;
    // The timer lets the event loop run first, so the window can be drawn before the build
    // occupies the thread.
    QTimer::singleShot(m_timings.buildDelayMs, this, [self] {
        if (self && !self->isClosed())
            self->initialLoadingFromMainDocument();
    });
}

void KLArbreWindowController::loadModelLists()
{
    const int type = infosArbre().typeArbre();
    // Once per window.
    if (m_contenus.names.isEmpty())
        m_contenus = KLArbreWindowRules::listeContenus(type);
    m_imagesCases = KLArbreWindowRules::listeImagesCase(type);
    m_cadreCases = KLArbreWindowRules::listeCadresCase();
    m_cadrePhoto = KLArbreWindowRules::listeCadresPhoto();
    m_traits = KLArbreWindowRules::listeTraits();
    // The box palette's model pop-ups list them.
    if (auto *cases = qobject_cast<KLPaletteArbreCasesController *>(m_paletteCases))
        cases->loadModelMenus();
}

void KLArbreWindowController::setTitre(const QString &titre)
{
    // The bare title is kept for the question asked on closing; the window title gets "[*]" added,
    // the place where Qt shows the edited mark.
    m_titre = titre;
    if (KLWindow *w = window())
        w->setWindowTitle(titre + QStringLiteral("[*]"));
}

// --- Building -------------------------------------------------------------------------------

void KLArbreWindowController::hudAnimationDidStop(const QString &name)
{
    // The overlay reports the end of both its fades here. Shown starts the build; hidden removes
    // the overlay.
    if (name == QLatin1String("KLHudAttenteDidShow")) {
        initialLoadingFromMainDocument();
    } else if (name == QLatin1String("KLHudAttenteDidHide")) {
        closeWaitingOverlay();
    }
}

void KLArbreWindowController::closeWaitingOverlay()
{
    if (!m_panelSpinningHUD)
        return;
    KLHudAttenteWinController *hud = m_panelSpinningHUD;
    // Cleared before closing, so that a call arriving meanwhile finds no overlay and returns.
    m_panelSpinningHUD = nullptr;
    hud->close();
    // The deletion is deferred because this can run from a signal that the overlay itself is
    // sending.
    hud->deleteLater();
}

void KLArbreWindowController::initialLoadingFromMainDocument()
{
    // A tree is built once per window; a second call, or one for a window already closed, does
    // nothing.
    if (m_arbre || isClosed())
        return;
    m_infosArbre.setUsesScaleUnitSquareToSize(true);
    const int type = m_infosArbre.typeArbre();
    // The tree is null when makesTree refuses the kind or when arbreForType gives nothing, and
    // both cases go through the same exit below.
    m_arbre = KLArbreWindowRules::makesTree(type) ? KLArbre::arbreForType(this, m_scrollArbre, m_infosArbre)
                                                  : nullptr;
    if (!m_arbre) {
        // No tree for that kind: the window goes, with its overlay.
        QApplication::beep();
        abandonBuilding(KLArbreWindowRules::noTreeKindAlert());
        return;
    }
    watchUndoer();

    QString nomCentral;
    QString nomFichier;
    if (m_mainDocument) {
        nomFichier = QFileInfo(m_mainDocument->packagePath()).fileName();
        // The name stays empty when there is no navigation or no centre person, that is a code of
        // 0 or less; the title is then made without it.
        if (KLCentrePersonNavigation *navigation = m_mainDocument->centrePersonNavigation())
            if (const qint64 codeID = navigation->indiCentralCodeID(); codeID > 0)
                nomCentral = KLIndividu::initLightWithCodeID(codeID, m_mainDocument)
                                 .strNomPrenomsWithPrefsOrder(true);
    }
    const QString titre = KLArbreWindowRules::titreArbre(type, nomCentral);
    // Kept in the tree's info because enregistrerSous proposes it as the file name when the tree
    // is first saved.
    m_arbre->infos().setNomArbrePourPremierEnregistrement(titre);
    setTitre(KLArbreWindowRules::windowTitle(nomFichier, titre));

    // Loading may report progress through didCreateCases, which processes events, so the window's
    // state is tested again right after it.
    const KLResult<bool> loaded = m_arbre->loadArbreFromDocument();
    if (isClosed())
        return;
    if (!loaded) {
        // The family file could not be read: no tree to show.
        abandonBuilding(KLArbreWindowRules::loadFailedAlert(loaded.error()));
        return;
    }
    // Clears m_building, so the tree can be saved and the window closed from here on.
    miscellaneousAfterInitialLoading();
    if (KLAppController *app = KLAppController::shared())
        m_arbre->infos().saveOptionsArbre(*app);
    // This only starts the fade-out; the overlay is removed when hudAnimationDidStop hears of its
    // end.
    if (m_panelSpinningHUD)
        m_panelSpinningHUD->hideHud();
}

void KLArbreWindowController::abandonBuilding(const KLAlertRequest &alert)
{
    // Must be cleared before the close below, since shouldClose refuses while the tree is being
    // built.
    m_building = false;
    closeWaitingOverlay();
    KLAlertService::open(alert);
    QPointer<KLArbreWindowController> self(this);
    // The close is left to the next turn of the event loop, because the caller is still in the
    // middle of the loading code.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->close();
    });
}

void KLArbreWindowController::miscellaneousAfterInitialLoading()
{
    // A reference, so the settings below go into the tree's own info. The tree must exist when
    // this method is called.
    KLArbreInfo &infos = m_arbre->infos();
    if (!infos.modeleCadreArbre().isEmpty())
        KLDessin::cadreVectorielByName(infos.modeleCadreArbre());

    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // The preferences can turn these two settings on but not off: a tree that already has
    // silhouettes keeps them when the preference is false.
    if (defaults.boolForKey(QStringLiteral("KLPrefsArbreShowSilhouette")))
        infos.setShowSilhouettePhoto(true);
    if (defaults.boolForKey(QStringLiteral("KLPrefsArbreAfficherPages")))
        infos.setAfficherPages(true);
    infos.setImpressionAvecRecouvrement(true);

    KLArbreCentrageZoom *zoom = m_arbre->centrageZoom();
    zoom->scale_Reset();
    // The fit comes before setIsLoaded and before the slider gets its range, so the controls are
    // refreshed once, below, with the final state.
    zoom->scale_ZoomToFit();
    m_arbre->setIsLoaded(true);
    {
        // A new range can move the slider's value. Its signal would reach changeZoomValue, which
        // acts now that the tree is loaded, and would undo the fit.
        const QSignalBlocker blocker(m_sliderZoom);
        // Zoom factors become whole percents: limits of 0.5 and 4 give a slider from 50 to 400.
        m_sliderZoom->setRange(int(zoom->zoomMin() * 100), int(zoom->zoomMax() * 100));
    }
    updateZoomControls();

    // The first box of generation 0 is selected at the start. It stays null when that generation
    // is missing or empty, and the palettes are then loaded with no box.
    KLArbreCaseView *premiere = nullptr;
    if (KLArbreGeneration *generation = m_arbre->generationByNumber(0);
        generation && !generation->arrayCases().isEmpty())
        premiere = generation->arrayCases().first().get();
    if (premiere)
        m_arbre->selection()->selectCases({ premiere });
    // The palettes get their content before updateInterface, which writes the tree's values into
    // their controls.
    palettesDidLoadArbre(premiere);
    updateInterface();
    m_building = false;

    QPointer<KLArbreWindowController> self(this);
    // The focus goes to the canvas a little later, if the window is still open, so that keys reach
    // the tree.
    QTimer::singleShot(m_timings.firstResponderDelayMs, this, [self] {
        if (self && !self->isClosed() && self->m_scrollArbre)
            self->m_scrollArbre->setFocus(Qt::OtherFocusReason);
    });
    emit arbreLoaded();
}

// --- Palette set seams ------------------------------------------------------------------------

void KLArbreWindowController::createPaletteSet()
{
    // The split view's questions come here from now on; the palette set
    // puts its two columns into the side panes, the side panels take the
    // stored visibility of the columns at once, and the palettes are made
    // without their content.
    m_mainSplitView->setDelegate(this);
    m_gestionPalettes = new KLGestionPalArbres(this, QStringLiteral("KLArbrePalettes"), m_mainDocument.data(),
        infosArbre().typeArbre(), KLGestionPalArbres::paletteMakers(), this);
    // The columns must be in their panes before the side panels read which of them are stored as
    // hidden.
    m_gestionPalettes->addMultiPaletteInPane(0, m_vueListes);
    m_gestionPalettes->addMultiPaletteInPane(1, m_vuePalettes);
    m_sidePanels = new KLArbreSidePanelsController(m_mainSplitView, m_vueListes, m_vuePalettes,
        m_btnLeftCollapse, m_btnRightCollapse, m_gestionPalettes, this);
    // Given before loadInitialState, so that the controller has its duration from the first move
    // on.
    m_sidePanels->setAnimationDuration(m_timings.panelsAnimationMs);
    m_sidePanels->loadInitialState();
    m_gestionPalettes->affichePalettesAndLoadContent(false, false, false);
    // An illustrated tree's box palette hides what its theme decides; a
    // fan chart's palettes hide the settings that fans do not have.
    auto *cases = qobject_cast<KLPaletteArbreCasesController *>(m_paletteCases);
    // The masking needs the palettes themselves, which the set has handed over through the
    // setPalette methods by this point.
    if (KLArbre::isArbreGraphique(infosArbre().typeArbre())) {
        if (cases)
            cases->masquagePourArbresGraphiques();
    } else if (KLArbre::isArbreEventail(infosArbre().typeArbre())) {
        if (auto *reglages = qobject_cast<KLPaletteArbreController *>(m_paletteArbre))
            reglages->masquagePourArbresCirculaires();
        if (cases)
            cases->masquagePourArbresCirculaires();
    }
}

void KLArbreWindowController::palettesDidLoadArbre(KLArbreCaseView *premiereCase)
{
    // The persons and printing palettes take the tree; the palettes take
    // their content; the summary shows the centre person in the box of id
    // 1, and the box preview (not for fans) the box selected first.
    paletteIndividusSetArbre();
    paletteImpressionSetArbre();
    if (m_gestionPalettes)
        m_gestionPalettes->affichePalettesAndLoadContent(true, false, false);
    // 0 stands for no centre person, as for a tree whose family file is absent.
    qint64 centre = 0;
    if (m_mainDocument)
        if (KLCentrePersonNavigation *navigation = m_mainDocument->centrePersonNavigation())
            centre = navigation->indiCentralCodeID();
    paletteResumeLoad(centre, m_arbre ? m_arbre->caseIndividuById(1) : nullptr);
    if (!infosArbre().isArbreEventail())
        paletteVignetteChangePreview(premiereCase);
}

void KLArbreWindowController::palettesSelectionDidChange(KLArbreCaseView *caseView)
{
    // The persons palette, the box preview (not for fans) and the summary
    // follow the selection.
    paletteIndividusLoadSelection(caseView);
    if (!infosArbre().isArbreEventail())
        paletteVignetteChangePreview(caseView);
    // A null box, or one that is not a person's, gives code 0 and no box, so the summary is not
    // left on the person selected before.
    auto *box = dynamic_cast<KLArbreCaseIndividuView *>(caseView);
    const qint64 codeID = box && box->mainIndi() ? box->mainIndi()->codeID() : 0;
    paletteResumeLoad(codeID, box ? caseView : nullptr);
}

void KLArbreWindowController::selectCases(const QList<KLArbreCaseView *> &cases)
{
    if (!m_arbre || !m_arbre->selection())
        return;
    // Selects from the program's side. The preview takes the first box of the list, or null when
    // the list is empty and the selection is cleared.
    m_arbre->selection()->selectCases(cases);
    if (!infosArbre().isArbreEventail())
        paletteVignetteChangePreview(cases.isEmpty() ? nullptr : cases.first());
}

void KLArbreWindowController::selectAllCasesInPalettes()
{
    paletteIndividusSelectAll();
}

void KLArbreWindowController::pageLayoutDidChange()
{
    paletteImpressionUpdateControls();
}

void KLArbreWindowController::updateInterface()
{
    // Every palette and sheet reads the tree again, from the values the
    // selected boxes share.
    QHash<int, QVariant> valeursCommunes;
    // Without a tree or a selection the table stays empty, and the controls are refreshed all the
    // same.
    if (m_arbre && m_arbre->selection())
        valeursCommunes = m_arbre->selection()->dicValeursCommunes();
    recordInterfaceStep(InterfaceStep::ValeursCommunes);
    // The common values are gathered once above and handed to both the box palette and the format
    // sheet, so the two show the same state.
    paletteCasesUpdateControls(valeursCommunes);
    paletteArbreUpdateControls();
    paletteImpressionUpdateControls();
    updateControlsWithSelectionParams(valeursCommunes);
    paletteVignetteRefresh();
}

void KLArbreWindowController::recordInterfaceStep(InterfaceStep step) const
{
    // The recorder is optional; with none set, the step leaves no trace.
    if (m_interfaceRecorder)
        m_interfaceRecorder(step);
}

// Each step below records itself first; the palettes they reach are
// connected here when their contents come.

void KLArbreWindowController::paletteCasesUpdateControls(const QHash<int, QVariant> &valeursCommunes)
{
    recordInterfaceStep(InterfaceStep::PaletteCases);
    if (auto *cases = qobject_cast<KLPaletteArbreCasesController *>(m_paletteCases))
        cases->updateControlsWithSelectionParams(valeursCommunes);
}

void KLArbreWindowController::paletteArbreUpdateControls()
{
    recordInterfaceStep(InterfaceStep::PaletteArbre);
    if (auto *reglages = qobject_cast<KLPaletteArbreController *>(m_paletteArbre))
        reglages->updateControls();
}

void KLArbreWindowController::paletteImpressionUpdateControls()
{
    recordInterfaceStep(InterfaceStep::PaletteImpression);
    if (auto *impression = qobject_cast<KLPaletteArbreImpressionController *>(m_paletteImpression))
        impression->updateControls();
}

void KLArbreWindowController::paletteVignetteRefresh()
{
    recordInterfaceStep(InterfaceStep::Vignette);
    if (auto *vignette = qobject_cast<KLPaletteArbreVignetteController *>(m_paletteVignette))
        vignette->refresh();
}

void KLArbreWindowController::paletteIndividusSetArbre()
{
    // The palette receives a bare pointer while the window keeps ownership of the tree.
    if (auto *individus = qobject_cast<KLPaletteArbreIndividusController *>(m_paletteIndividus))
        individus->setArbre(m_arbre.get());
}

void KLArbreWindowController::paletteIndividusLoadSelection(KLArbreCaseView *caseView)
{
    if (auto *individus = qobject_cast<KLPaletteArbreIndividusController *>(m_paletteIndividus))
        individus->loadSelectionFromArbre(caseView);
}

void KLArbreWindowController::paletteIndividusSelectAll()
{
    if (auto *individus = qobject_cast<KLPaletteArbreIndividusController *>(m_paletteIndividus))
        individus->selectAllCases();
}

void KLArbreWindowController::paletteImpressionSetArbre()
{
    if (auto *impression = qobject_cast<KLPaletteArbreImpressionController *>(m_paletteImpression))
        impression->setArbre(m_arbre.get());
}

void KLArbreWindowController::paletteResumeLoad(qint64 codeID, KLArbreCaseView *caseView)
{
    if (auto *resume = qobject_cast<KLPaletteArbreResumeController *>(m_paletteResume))
        resume->loadResume(codeID, caseView);
}

void KLArbreWindowController::paletteVignetteChangePreview(KLArbreCaseView *caseView)
{
    if (auto *vignette = qobject_cast<KLPaletteArbreVignetteController *>(m_paletteVignette))
        vignette->changePreview(caseView);
}

// --- The tree's reports -------------------------------------------------------------------------

void KLArbreWindowController::didCreateCases(qint64 nombreCases, qint64 nombreIndis)
{
    // Trees built without an overlay report their counts too; there is nothing to show them on.
    if (!m_panelSpinningHUD)
        return;
    // The label is repainted directly and then events are processed. User actions can therefore
    // arrive in the middle of the build, which is why m_building has to refuse saving and closing.
    m_panelSpinningHUD->changeLabel(KLArbreWindowRules::hudLabel(nombreCases, nombreIndis));
    m_panelSpinningHUD->labelAttente()->repaint();
    // The build holds the GUI thread: the overlay turns and shows its label meanwhile.
    KLAppController::processMessage();
}

void KLArbreWindowController::zoomChanged(float zoom)
{
    // The tree has already changed its zoom, so the value is stored and shown without being sent
    // back to it; no loop arises.
    m_currentZoom = zoom;
    updateZoomControls();
}

void KLArbreWindowController::nombrePagesChanged()
{
    paletteImpressionUpdateControls();
}

void KLArbreWindowController::undoerArbreDidUndoOrRedo()
{
    updateInterface();
}

void KLArbreWindowController::didDecaleBranche()
{
    updateInterface();
}

void KLArbreWindowController::selectionInArbreChangedWithLastSelectedCase(KLArbreCaseView *caseView)
{
    // The palettes follow the box first; updateInterface then reads the values that the whole
    // selection shares.
    palettesSelectionDidChange(caseView);
    updateInterface();
}

void KLArbreWindowController::afficheResumeForIndi(qint64 codeID, KLArbreCaseView *caseView)
{
    // The recorder hears of the request before the palette does, and even when there is no summary
    // palette.
    if (m_resumeRecorder)
        m_resumeRecorder(codeID, caseView);
    paletteResumeLoad(codeID, caseView);
}

void KLArbreWindowController::undoerDidChange()
{
    if (KLWindow *w = window())
        w->setWindowModified(m_arbre && m_arbre->undoer() && m_arbre->undoer()->compteur() != 0);
}

KLUndoManager *KLArbreWindowController::undoManager() const
{
    // The tree's own manager answers when there is one, so undo acts on the tree; before that the
    // base class answers.
    return m_arbre && m_arbre->undoer() ? m_arbre->undoer() : KLWindowController::undoManager();
}

void KLArbreWindowController::setAscendance(qint64 generations)
{
    // The extent is copied, changed in one field and put back, so the descendance is kept. It goes
    // into the window's own info, which is handed to the tree when it is built.
    KLArbreEtendue etendue = m_infosArbre.etendue();
    etendue.ascendance = generations;
    m_infosArbre.setEtendue(etendue);
}

void KLArbreWindowController::setDescendance(qint64 generations)
{
    KLArbreEtendue etendue = m_infosArbre.etendue();
    etendue.descendance = generations;
    m_infosArbre.setEtendue(etendue);
}

// --- Toolbar ------------------------------------------------------------------------------------

void KLArbreWindowController::updateZoomControls()
{
    const KLArbreWindowCommandRules::ZoomControls controls = KLArbreWindowCommandRules::zoomControls(
        m_currentZoom, m_sliderZoom->minimum(), m_sliderZoom->maximum());
    {
        // Without the blocker, setValue would come back through sliderZoomChanged and replace the
        // exact zoom by a whole percent: 1.234 would become 1.23.
        const QSignalBlocker blocker(m_sliderZoom);
        m_sliderZoom->setValue(controls.slider);
    }
    m_labelZoom->setText(controls.label);
    // The plus and minus buttons need a loaded tree as well as room left to zoom, which the rules
    // work out from the slider's bounds.
    const bool loaded = m_arbre && m_arbre->isLoaded();
    m_sliderZoom->setEnabled(loaded);
    m_btnZoomPlus->setEnabled(loaded && controls.plusEnabled);
    m_btnZoomMoins->setEnabled(loaded && controls.moinsEnabled);
    m_popZoom->setEnabled(loaded);
}

void KLArbreWindowController::sliderZoomChanged(int value)
{
    // The slider counts in percent and the tree in factors: 150 becomes 1.5.
    changeZoomValue(value / 100.0);
}

void KLArbreWindowController::popZoomChosen(int index)
{
    // The item's data is the bare number, such as "150", while the text shown has a percent sign.
    // It is read before the pop-up is reset.
    const std::optional<double> zoom
        = KLArbreWindowCommandRules::zoomForPopUpTitle(m_popZoom->itemData(index).toString());
    {
        const QSignalBlocker blocker(m_popZoom);
        m_popZoom->setCurrentIndex(-1);
    }
    // A value that the rules cannot turn into a zoom is ignored.
    if (zoom)
        changeZoomValue(*zoom);
}

void KLArbreWindowController::changeZoomValue(double zoom)
{
    if (!m_arbre || !m_arbre->isLoaded())
        return;
    // Stored before the tree is asked. Should the tree report another zoom through zoomChanged
    // during the call, that value replaces this one and is what the controls show.
    m_currentZoom = zoom;
    m_arbre->centrageZoom()->scale_ChangeZoom(zoom);
    updateZoomControls();
}

// --- Tree files ---------------------------------------------------------------------------------

QString KLArbreWindowController::filePath() const
{
    return infosArbre().filePath();
}

void KLArbreWindowController::orderFront()
{
    if (KLWindow *w = window())
        w->orderFront();
}

// True means that nothing is left to save, whether the file was written or had no changes.
// askToSave takes the result as leave to close, so a cancelled panel or a failed write must give
// false.
bool KLArbreWindowController::enregistrer()
{
    if (!m_arbre || m_building)
        return false;
    // A tree without an undo manager counts as unchanged.
    const qint64 compteur = m_arbre->undoer() ? m_arbre->undoer()->compteur() : 0;
    switch (KLArbreWindowRules::saveStep(
        m_isArchivedFile, m_arbre->infos().filePath(), m_premierEnregistrementEnCours, compteur)) {
    case KLArbreWindowRules::SaveStep::SaveAs:
        // Marks a first save under way. writeFile clears it on success, and enregistrerSous clears
        // it when the panel is cancelled.
        m_premierEnregistrementEnCours = true;
        return enregistrerSous();
    case KLArbreWindowRules::SaveStep::Nothing:
        return true;
    case KLArbreWindowRules::SaveStep::Write:
        break;
    }
    return writeFile();
}

// Writes the tree to the path in its info. The caller must have checked that the tree exists and
// have set the path.
bool KLArbreWindowController::writeFile()
{
    const QString path = m_arbre->infos().filePath();
    // The flag is put aside and cleared for the writing, then restored if the write fails.
    const bool premier = m_premierEnregistrementEnCours;
    m_premierEnregistrementEnCours = false;
    const KLResult<void> written = m_arbre->writeArbreFile(path);
    if (!written) {
        // Nothing is lost: the changes and the edited mark stay, and the
        // next save tries again.
        m_premierEnregistrementEnCours = premier;
        KLAlertService::open(KLArbreWindowRules::saveFailedAlert(path, written.error()));
        return false;
    }
    // The title takes the file's name after a successful write, so a failure leaves the old title
    // in place.
    setTitre(KLArbreWindowRules::archiveName(path));
    // The counter goes back to 0 first, because undoerDidChange reads it to remove the edited
    // mark.
    if (m_arbre->undoer())
        m_arbre->undoer()->resetCompteur();
    undoerDidChange();
    return true;
}

bool KLArbreWindowController::enregistrerSous()
{
    if (!m_arbre || m_building)
        return false;
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::SaveFile;
    request.title = text("KLLOC_ARBRE_SAVE_AS_TITLE");
    // The proposed name is worked out from the title kept at the build and the name of the
    // archive, then given the tree extension.
    request.fileName = KLArbreWindowRules::withTreeExtension(KLArbreWindowRules::proposedSaveName(
        m_arbre->infos().nomArbrePourPremierEnregistrement(), m_archiveName));
    // The panel starts in the folder of the present file, if the tree has one.
    if (!m_arbre->infos().filePath().isEmpty())
        request.directory = QFileInfo(m_arbre->infos().filePath()).absolutePath();
    request.nameFilters = { KLArbreWindowRules::nameFilter() };
    QString chosen = KLFileChooser::chooseOne(request);
    // An empty answer means the panel was cancelled; the tree keeps its file and its changes.
    if (chosen.isEmpty()) {
        m_premierEnregistrementEnCours = false;
        return false;
    }
    // The extension is added again because the user may have typed a name without it. The path is
    // made absolute and tidied before it is compared with those of the open windows.
    chosen = QDir::cleanPath(QFileInfo(KLArbreWindowRules::withTreeExtension(chosen)).absoluteFilePath());
    // A file already shown in a tree window is refused, otherwise two windows could write to the
    // same file.
    if (isPathShown(chosen)) {
        m_premierEnregistrementEnCours = false;
        KLAlertService::open(KLArbreWindowRules::alreadyOpenAlert());
        return false;
    }
    // Save As always writes; a write that fails leaves the tree on the file it had.
    const QString previous = m_arbre->infos().filePath();
    // writeFile takes its path from the info, so the new one has to be in place before the call.
    m_arbre->infos().setFilePath(chosen);
    m_premierEnregistrementEnCours = true;
    if (writeFile())
        return true;
    m_arbre->infos().setFilePath(previous);
    // Back to the state before the attempt: a first save is still pending if the tree had no file
    // and was not read from one.
    m_premierEnregistrementEnCours = previous.isEmpty() && !m_isArchivedFile;
    return false;
}

bool KLArbreWindowController::isPathShown(const QString &path) const
{
    // The application controller answers when there is one; otherwise the open tree windows are
    // searched.
    if (const KLAppController *app = KLAppController::shared())
        return app->isArbreOpenedWithPath(path) != nullptr;
    const QString wanted = KLDatabaseFiler::canonicalPath(path);
    for (KLArbreWindowController *tree : openTreeWindows()) {
        const QString shown = tree->filePath();
        // A tree that has not been saved yet has an empty path and matches no file.
        if (!shown.isEmpty() && KLDatabaseFiler::canonicalPath(shown) == wanted)
            return true;
    }
    return false;
}

void KLArbreWindowController::ouvrir()
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFile;
    request.title = text("KLLOC_ARBRE_OPEN_TITLE");
    request.nameFilters = { KLArbreWindowRules::nameFilter() };
    const QString chosen = KLFileChooser::chooseOne(request);
    if (chosen.isEmpty())
        return;
    // The application opens the file, which lets it deal with the opening in one place; this
    // window is not changed.
    if (KLAppController *app = KLAppController::shared())
        app->openArbreWithUrl(QUrl::fromLocalFile(chosen));
}

bool KLArbreWindowController::hasOpenDocument() const
{
    // A document without a connection counts as closed, even if the object still exists.
    return m_mainDocument && m_mainDocument->connection();
}

void KLArbreWindowController::nouveau()
{
    // A new tree is not started while an entry window is fake-modal.
    if (hasOpenDocument() && !KLFauxModal::modalWindow())
        m_mainDocument->creerArbre();
}

// --- Closing and quitting -----------------------------------------------------------------------

void KLArbreWindowController::askToSave(std::function<void(bool)> done)
{
    // The window comes to the front so that the user sees which tree the question is about.
    orderFront();
    // Until the answer comes, shouldClose, cancelLeave and askToLeave refuse to ask a second time.
    m_questionUp = true;
    QPointer<KLArbreWindowController> self(this);
    // The answer may come at once or later. If the window has gone by then, done is not called.
    KLAlertService::open(KLArbreWindowRules::saveQuestion(m_titre), [self, done](KLAlertButton button) {
        if (!self)
            return;
        self->m_questionUp = false;
        switch (KLArbreWindowRules::closeChoice(button)) {
        case KLArbreWindowRules::CloseChoice::Save:
            // A save that did not write (cancelled panel, failure) keeps the window.
            done(self->enregistrer());
            break;
        case KLArbreWindowRules::CloseChoice::Discard:
            // With the counter at 0 the window counts as unchanged, so the close that follows does
            // not put the question again.
            if (self->m_arbre && self->m_arbre->undoer())
                self->m_arbre->undoer()->resetCompteur();
            self->undoerDidChange();
            done(true);
            break;
        case KLArbreWindowRules::CloseChoice::StayOpen:
            done(false);
            break;
        }
    });
}

bool KLArbreWindowController::windowShouldClose() const
{
    // The base asks this of a const controller; answering may ask the user.
    return const_cast<KLArbreWindowController *>(this)->shouldClose();
}

bool KLArbreWindowController::shouldClose()
{
    // The user has already agreed, so the close goes through without another question.
    if (m_closeAgreed)
        return true;
    if (!KLWindowController::windowShouldClose() || m_building || m_questionUp)
        return false;
    // No tree, no undo manager or a counter of 0: nothing would be lost.
    if (!m_arbre || !m_arbre->undoer() || m_arbre->undoer()->compteur() == 0)
        return true;
    // An answer given at once decides here; one given later closes the window on a yes.
    QPointer<KLArbreWindowController> self(this);
    // Shared pointers, because the answer may arrive after this method has returned. asking tells
    // the callback which case it is in; decided carries back an answer given at once.
    auto asking = std::make_shared<bool>(true);
    auto decided = std::make_shared<bool>(false);
    // Two courses: a Discard given at once sets decided to true, and this call returns true. A
    // Discard given later finds asking false; this call has then returned false, and the callback
    // closes the window itself.
    askToSave([self, asking, decided](bool mayClose) {
        if (*asking) {
            *decided = mayClose;
            return;
        }
        if (self && mayClose) {
            // Must be set before close, which asks shouldClose again.
            self->m_closeAgreed = true;
            self->close();
        }
    });
    *asking = false;
    m_closeAgreed = *decided;
    return *decided;
}

// Returns true to hold the quit back and false to let it go on, the opposite sense of shouldClose.
bool KLArbreWindowController::cancelLeave()
{
    if (m_closeAgreed)
        return false;
    // While the tree is being built or a question is open, the quit is held without asking
    // anything.
    if (m_building || m_questionUp)
        return true;
    if (!m_arbre || !m_arbre->undoer() || m_arbre->undoer()->compteur() == 0)
        return false;
    QPointer<KLArbreWindowController> self(this);
    auto asking = std::make_shared<bool>(true);
    auto decided = std::make_shared<bool>(false);
    askToSave([self, asking, decided](bool mayClose) {
        if (*asking) {
            *decided = mayClose;
            return;
        }
        if (!self || !mayClose)
            return;
        // Agreed later: this window goes and the quit is asked again.
        self->m_closeAgreed = true;
        // Copied before the close, as the controller may go with its window and take the member
        // with it.
        std::function<void()> quitAgain = self->m_quitAgain;
        self->close();
        // The quit is asked again on the next turn of the event loop. The timer has no context
        // object, so it fires even if this controller has been deleted.
        if (quitAgain)
            QTimer::singleShot(0, quitAgain);
    });
    *asking = false;
    m_closeAgreed = *decided;
    // Inverted for the caller: a yes given at once means the quit is not cancelled. With no answer
    // yet, the quit is held.
    return !*decided;
}

// Gives its answer through done and does not close the window itself. The callback can run before
// this method returns.
void KLArbreWindowController::askToLeave(std::function<void(bool)> done)
{
    if (m_closeAgreed) {
        done(true);
        return;
    }
    if (m_building || m_questionUp || !m_arbre || !m_arbre->undoer() || m_arbre->undoer()->compteur() == 0) {
        // While building or with a question already open the answer is no; in the other cases here
        // there is nothing to save and it is yes.
        done(!m_building && !m_questionUp);
        return;
    }
    QPointer<KLArbreWindowController> self(this);
    askToSave([self, done = std::move(done)](bool mayClose) {
        // Remembered so that the close which follows does not ask the user again.
        if (self && mayClose)
            self->m_closeAgreed = true;
        done(self && mayClose);
    });
}

// Cuts the window's ties to its document, palettes and tree. It runs once, since both closing and
// the destructor can lead here.
void KLArbreWindowController::invalidate()
{
    if (m_invalidated)
        return;
    m_invalidated = true;
    // The split view may still lay itself out while the window goes, so it must stop asking this
    // controller first.
    if (m_mainSplitView)
        m_mainSplitView->setDelegate(nullptr);
    // Forgotten before the set is ended, so that an update arriving meanwhile finds no palette and
    // is skipped.
    m_paletteIndividus = nullptr;
    m_paletteResume = nullptr;
    m_paletteArbre = nullptr;
    m_paletteCases = nullptr;
    m_paletteImpression = nullptr;
    m_paletteVignette = nullptr;
    if (m_gestionPalettes)
        m_gestionPalettes->invalidate();
    closeWaitingOverlay();
    m_mainDocument = nullptr;
    m_infosArbre.setMainDocument(nullptr);
    // The tree is told to end but is not deleted here; it stays owned by the controller until that
    // is destroyed.
    if (m_arbre)
        m_arbre->invalidate();
    KLDessin::invalidateClass();
}

// --- Palettes -----------------------------------------------------------------------------------

int KLArbreWindowController::typeArbre() const
{
    return infosArbre().typeArbre();
}

// This setter and the five below keep the palette under its base type. The set calls them while it
// makes the palettes, so the pointers are filled by the time createPaletteSet does its masking.
void KLArbreWindowController::setPaletteIndividus(KLExpandablePaletteController *palette)
{
    m_paletteIndividus = palette;
}

void KLArbreWindowController::setPaletteResume(KLExpandablePaletteController *palette)
{
    m_paletteResume = palette;
}

void KLArbreWindowController::setPaletteArbre(KLExpandablePaletteController *palette)
{
    m_paletteArbre = palette;
}

void KLArbreWindowController::setPaletteCases(KLExpandablePaletteController *palette)
{
    m_paletteCases = palette;
}

void KLArbreWindowController::setPaletteImpression(KLExpandablePaletteController *palette)
{
    m_paletteImpression = palette;
}

void KLArbreWindowController::setPaletteVignette(KLExpandablePaletteController *palette)
{
    m_paletteVignette = palette;
}

bool KLArbreWindowController::splitViewResizeSubviewsWithOldSize(KLSplitView *splitView, const QSize &oldSize)
{
    // The delegate is set before the side panels exist; until then the answer is false.
    return m_sidePanels && m_sidePanels->splitViewResizeSubviewsWithOldSize(splitView, oldSize);
}

QRect KLArbreWindowController::splitViewEffectiveRect(
    KLSplitView *splitView, const QRect &proposedEffectiveRect, const QRect &drawnRect, int dividerIndex)
{
    // Without side panels no pane can be hidden, so the proposed grip stands.
    return m_sidePanels
        ? m_sidePanels->splitViewEffectiveRect(splitView, proposedEffectiveRect, drawnRect, dividerIndex)
        : proposedEffectiveRect;
}
