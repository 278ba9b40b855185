#include "MainDocument/Fenetres/MyDocumentWindowController.h"

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/Fenetres/MyDocumentChampsUtilsView.h"
#include "MainDocument/Fenetres/MyDocumentEntryFields.h"
#include "MainDocument/Fenetres/MyDocumentInfosIndiDrop.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentNoyauController.h"
#include "MainDocument/Fenetres/MyDocumentNoyauForm.h"
#include "MainDocument/Fenetres/MyDocumentOptionsSaisieController.h"
#include "MainDocument/Fenetres/MyDocumentSaisieIndiCompletion.h"
#include "MainDocument/Fenetres/MyDocumentSaisieIndiLayoutController.h"
#include "MainDocument/Fenetres/MyDocumentSidePanelsController.h"
#include "MainDocument/Fenetres/MyDocumentTabsController.h"
#include "MainDocument/Fenetres/MyDocumentToolbarController.h"
#include "MainDocument/Fenetres/MyDocumentWindowParts.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/Fenetres/KLNoyauTables.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"
#include "Outils/Controls/Fenetres/KLBackgroundView.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/Fenetres/KLFormLocalizer.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/KLSaisieFormatter.h"

#include "ui_MyDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

MyDocumentPaletteColumns::~MyDocumentPaletteColumns() = default;

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// What media strips accept: media of the file and files of the desktop.
const QStringList &mediaDragTypes()
{
    static const QStringList types { QStringLiteral("KLDragMedias"), QStringLiteral("text/uri-list") };
    return types;
}

// The host of a controller's view: the view goes in its layout, inside
// these margins.
QWidget *prepareHost(QWidget *host, const QMargins &margins)
{
    if (!host->layout()) {
        auto *layout = new QVBoxLayout(host);
        layout->setSpacing(0);
        layout->setContentsMargins(margins);
    }
    return host;
}

// A banner: a light band behind its title, drawn across its whole width.
void styleBanner(QLabel *banner)
{
    banner->setFrameShape(QFrame::NoFrame);
    banner->setStyleSheet(
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f6f8, "
                       "stop:1 #dde2e7); color: #3a4048; font-weight: bold; }"));
}

// Counts the layout requests the application delivers while it is installed.
class LayoutRequestCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++delivered;
        return false;
    }
    int delivered = 0;
};

// Delivers the layout requests waiting in the event loop, then those their
// layouts post in turn for their parents, up to the window: a change deep
// in the window (a text wider than before, rows of a list made again)
// climbs one parent per turn of the loop, and a paint before the last turn
// would be painted again at the next.
void layOutPendingRequests()
{
    LayoutRequestCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    // A window is seldom deeper than this; what remains lays out as before.
    for (int depth = 0; depth < 32; ++depth) {
        const int before = counter.delivered;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (counter.delivered == before)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

} // namespace

MyDocumentWindowController::MyDocumentWindowController(
    MyDocument &document, Timings timings, MyDocumentPaletteColumns::Maker paletteColumns)
    : m_document(document)
    , m_timings(timings)
    , m_paletteColumnsMaker(std::move(paletteColumns))
{
    auto *window = new KLWindow;
    window->setNeedsDisablingWhenModal(true);
    setWindow(window);
    m_content = new QWidget;
    Ui::MyDocument form;
    form.setupUi(m_content);
    window->setCentralWidget(m_content);
    KLFormLocalizer::localizeForm(m_content);
    // The family-core area and the status bar, whose texts are given in the
    // interface language.
    MyDocumentNoyauForm::build(field<KLView>("vueNoyauFamilial"));
    if (auto *bar = qobject_cast<QHBoxLayout *>(field<QWidget>("barreBas")->layout()))
        MyDocumentNoyauForm::buildStatusBar(bar, bar->indexOf(field<QWidget>("btnTest")));
    fillSplitViews();
    m_storeGeometryTimer = new QTimer(this);
    m_storeGeometryTimer->setSingleShot(true);
    connect(m_storeGeometryTimer, &QTimer::timeout, this, &MyDocumentWindowController::storeGeometry);
    awakeFromNib();
}

MyDocumentWindowController::~MyDocumentWindowController()
{
    // The document no longer reaches the parts of this window.
    m_document.setMainTabsParts({});
    if (m_overlay)
        m_overlay->close();
    delete m_overlay.data();
}

template <typename T> T *MyDocumentWindowController::field(const char *name) const
{
    T *widget = m_content->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(widget, "MyDocumentWindowController", name);
    return widget;
}

void MyDocumentWindowController::fillSplitViews()
{
    for (KLSplitView *split : m_content->findChildren<KLSplitView *>()) {
        for (QObject *child : split->children()) {
            if (auto *area = qobject_cast<QWidget *>(child); area && !area->isWindow())
                split->addSubview(area);
        }
    }
}

// --- Building -------------------------------------------------------------------------

void MyDocumentWindowController::buildContent()
{
    if (m_built)
        return;
    m_built = true;
    KLDocumentSubsystems &subsystems = m_document.subsystems();
    KLDocumentSubsystemFactory &factory = KLDocumentSubsystemFactory::current();

    // The development buttons stay hidden.
    auto *btnTest = field<QAbstractButton>("btnTest");
    auto *btnRevealTmpDB = field<QAbstractButton>("btnRevealTmpDB");
    btnTest->hide();
    btnRevealTmpDB->hide();
    connect(btnTest, &QAbstractButton::clicked, this, [this] { m_document.test(); });
    connect(btnRevealTmpDB, &QAbstractButton::clicked, this, [this] { m_document.revealTmpDB(); });

    subsystems.gestionArbreDyn = factory.createGestionArbreDyn(m_document, field<KLView>("vueArbreDyn"));

    // Behind the tabs: the family core's own colour while it is shown.
    if (const KLAppController *controller = KLAppController::shared()) {
        const bool noyau = field<QTabWidget>("mainTabView")->currentIndex() == 0;
        field<KLBackgroundView>("vueFond")->setCouleurDeFond(
            noyau ? controller->windowBackgroundColorNoyau() : controller->windowBackgroundColor());
    }
    // The toolbar of the window is built here (its pull-downs and their
    // validation).
    if (!m_toolbar)
        m_toolbar = MyDocumentToolbarController::install(window(), m_document);
    window()->setNeedsDisablingWhenModal(true);
    if (KLAppController *controller = KLAppController::shared())
        controller->autoHideHomePage();
    // The person-entry layout starts following the frames of the tab view
    // and the changes of user-defined fields here.

    initNoyauFamilial();
    initSaisieIndi();
    initSaisieUnion();
    subsystems.saisieParenteCtrl
        = factory.createSaisieParente(m_document, prepareHost(field<KLView>("vueSaisieGroupe"), {}));

    restoreGeometry();

    // The palette columns: the window fits them, the palette manager fills
    // the side containers and the sides hidden in the stored layout collapse.
    m_paletteColumns = m_paletteColumnsMaker ? m_paletteColumnsMaker(m_document)
                                             : std::make_unique<MyDocumentPaletteColumns>();
    if (!m_paletteColumns)
        m_paletteColumns = std::make_unique<MyDocumentPaletteColumns>();
    m_content->setMouseTracking(true);
    m_paletteColumns->install(m_content, m_document);
    joinParts();
    openInScreen();
}

void MyDocumentWindowController::openInScreen(const QRect &area)
{
    // Large enough for the middle area's contents (the family core's boxes
    // side by side, none over another) beside the palette columns, and
    // inside the screen.
    // A hidden window has not laid its areas out: only its frame is kept inside.
    if (!window()->isVisible()) {
        area.isEmpty() ? placeInScreen() : placeInArea(area);
        return;
    }
    auto *split = field<KLSplitView>("mainSplitView");
    auto *middle = field<QWidget>("containerMilieu");
    const QList<QRect> before = split->subviewFrames();
    const QSize missing = (middle->minimumSizeHint() - middle->size()).expandedTo(QSize(0, 0));
    if (area.isEmpty())
        placeInScreen(window()->size() + missing);
    else
        placeInArea(area, window()->size() + missing);
    if (before.size() != 3 || middle->width() >= middle->minimumSizeHint().width())
        return;
    // The growth goes to the middle: the palette columns keep their widths,
    // as far as the window has room.
    const int thickness = split->dividerThickness();
    const int left = before.first().width();
    const int right = before.last().width();
    const int room = std::max(0, split->width() - left - right - 2 * thickness);
    split->setSubviewFrames(
        { QRect(0, 0, left, split->height()), QRect(left + thickness, 0, room, split->height()),
            QRect(left + room + 2 * thickness, 0, right, split->height()) });
}

void MyDocumentWindowController::joinParts()
{
    // The toolbar's palette menus and its fake-modal switching reach the
    // palette manager.
    auto *palettes = dynamic_cast<MyDocumentMainPalettes *>(m_paletteColumns.get());
    if (m_toolbar) {
        if (palettes)
            m_toolbar->setPalettes(palettes);
        MyDocumentCommands &commands = m_toolbar->commands();
        MyDocument *document = &m_document;
        const std::pair<const char *, std::function<void()>> handlers[] = {
            { "showHideLeftPanel", [document] { document->showHideLeftPanel(); } },
            { "showHideRightPanel", [document] { document->showHideRightPanel(); } },
            { "afficheNoyauFamilial", [document] { document->afficheNoyauFamilial(); } },
            { "afficheSaisieIndividu", [document] { document->afficheSaisieIndividu(); } },
            { "afficheSaisieGroupe", [document] { document->afficheSaisieGroupe(); } },
            { "afficheAscendanceDynamique", [document] { document->afficheAscendanceDynamique(); } },
            { "afficheOngletPrecedent", [document] { document->afficheOngletPrecedent(); } },
            { "afficheOngletSuivant", [document] { document->afficheOngletSuivant(); } },
        };
        for (const auto &handler : handlers) {
            const auto run = handler.second;
            commands.setHandler(QLatin1String(handler.first), [run](const QVariant &) { run(); });
        }
    }
    const auto positionneCases = [this] {
        if (auto *tree = m_document.subsystems().gestionArbreDyn.get())
            tree->positionneCases();
    };
    if (palettes && palettes->sidePanels())
        palettes->sidePanels()->setDynamicTreeLayout(positionneCases);

    // The main tabs and the identity fields.
    m_tabs = MyDocumentTabsController::install(m_content, m_document);
    m_parts = std::make_unique<MyDocumentWindowParts>(m_document, window());
    m_parts->setCompletion(new MyDocumentSaisieIndiCompletion(*this));
    m_document.setMainTabsParts(m_parts->mainTabsParts());

    // The person-entry tab: its display options and its layout.
    if (auto *options = MyDocumentOptionsSaisieController::install(m_content, m_document))
        options->setLayoutHost(m_parts.get());
    if (auto *layout = MyDocumentSaisieIndiLayoutController::install(m_content, m_document))
        layout->setDynamicTreeRelayout(positionneCases);
    connect(this, &MyDocumentWindowController::positionneSaisieIndiRequested, this,
        [this] { m_document.positionneSaisieIndiWithDelay(); });

    // Ending the edits of the window: the field being edited commits its
    // text; a place typed and not yet settled in its completion list keeps
    // the window from being left.
    QPointer<KLWindow> win(window());
    m_document.setEndEditingInWindow([win] {
        if (win)
            win->endEditingAndFocus();
    });
    m_document.setCompletionCanEndEditing([this] {
        auto *list = dynamic_cast<KLListeCompletionController *>(completionsController());
        return !list || list->canEndEditing();
    });
}

KLMainTabsView *MyDocumentWindowController::mainTabsView()
{
    return m_tabs;
}

MyDocumentSidePanelsController *MyDocumentWindowController::sidePanels() const
{
    auto *palettes = dynamic_cast<MyDocumentMainPalettes *>(m_paletteColumns.get());
    return palettes ? palettes->sidePanels() : nullptr;
}

void MyDocumentWindowController::showHideLeftPanel()
{
    if (MyDocumentSidePanelsController *sides = sidePanels())
        sides->showHideLeftPanel();
}

void MyDocumentWindowController::showHideRightPanel()
{
    if (MyDocumentSidePanelsController *sides = sidePanels())
        sides->showHideRightPanel();
}

bool MyDocumentWindowController::leftPanelCollapsed() const
{
    MyDocumentSidePanelsController *sides = sidePanels();
    return sides && sides->leftPanelCollapsed();
}

bool MyDocumentWindowController::rightPanelCollapsed() const
{
    MyDocumentSidePanelsController *sides = sidePanels();
    return sides && sides->rightPanelCollapsed();
}

void MyDocumentWindowController::reloadPalettes()
{
    if (MyDocumentSidePanelsController *sides = sidePanels())
        sides->reloadPalettes();
}

bool MyDocumentWindowController::showPaletteWithName(const QString &name, qint64 bloc)
{
    MyDocumentSidePanelsController *sides = sidePanels();
    return sides && sides->showPaletteWithName(name, bloc);
}

float MyDocumentWindowController::maxWidthForMultiPalette(KLMultiPalettesController *block) const
{
    MyDocumentSidePanelsController *sides = sidePanels();
    return sides ? sides->maxWidthForMultiPalette(block) : 0.0F;
}

void MyDocumentWindowController::didAddColonnesInMultiPalette(KLMultiPalettesController *block)
{
    if (MyDocumentSidePanelsController *sides = sidePanels())
        sides->didAddColonnesInMultiPalette(block);
}

KLDocumentPalette *MyDocumentWindowController::paletteWithName(const QString &name)
{
    auto *palettes = dynamic_cast<MyDocumentMainPalettes *>(m_paletteColumns.get());
    KLGestionPalMainDoc *gestion = palettes ? palettes->gestionPalettes() : nullptr;
    // A palette answers the document's commands when it offers them.
    return gestion ? dynamic_cast<KLDocumentPalette *>(gestion->paletteWithName(name)) : nullptr;
}

void MyDocumentWindowController::addPaletteInBlock(int bloc, const QString &name)
{
    auto *palettes = dynamic_cast<MyDocumentMainPalettes *>(m_paletteColumns.get());
    if (KLGestionPalMainDoc *gestion = palettes ? palettes->gestionPalettes() : nullptr)
        gestion->addPaletteInMultiPalettesAtIndex(bloc, name);
}

void MyDocumentWindowController::initNoyauFamilial()
{
    KLDocumentSubsystems &subsystems = m_document.subsystems();
    KLDocumentSubsystemFactory &factory = KLDocumentSubsystemFactory::current();

    auto *split = field<KLSplitView>("splitPCConjointEnfant");
    split->setMinimumSizes({ { 0, 120 }, { 1, 80 } });
    split->setMaximumSizes({ { 0, 380 } });

    subsystems.pcMediaCtrl = factory.createMediaViewer(
        m_document, 0, prepareHost(field<QWidget>("pcMediaViewer"), { 2, 2, 5, 2 }));
    subsystems.pcMediaCtrl->changeDragTypes(mediaDragTypes());

    // The lists sit one point inside their hosts, two from the left and top.
    subsystems.conjointsCtrl = factory.createNoyauConjoints(
        m_document, prepareHost(field<QWidget>("conjointsView"), { 2, 2, 1, 1 }));
    subsystems.conjointsCtrl->setOwner(m_document.navigation());
    subsystems.enfantsCtrl
        = factory.createNoyauEnfants(m_document, prepareHost(field<QWidget>("enfantsView"), { 2, 2, 1, 1 }));
    subsystems.enfantsCtrl->setOwner(m_document.navigation());
    // The family-core area (laid out with the form) and what shows it.
    auto *vueNoyau = field<KLView>("vueNoyauFamilial");
    // The centre person's user-defined fields, in the middle tab of the
    // family core, and the button of their definitions.
    styleBanner(field<QLabel>("bandeauChampsUtils"));
    new MyDocumentChampsUtilsView(*m_document.navigation(), field<QScrollArea>("scrollChampsUtils"),
        field<QLabel>("bandeauChampsUtils"), field<QAbstractButton>("btnOptionsChampsUtils"));
    MyDocumentNoyauController::install(vueNoyau, m_document);
    // The unions and person-links tables of the middle tabs, with the union
    // note and the buttons of the links.
    KLNoyauTables::install(
        { field<QTableView>("tableViewSaisieUnion"), field<QTableView>("tableViewLiensIndis"),
            field<QTextEdit>("textViewNoteUnionNoyau"), field<QAbstractButton>("btnAddIndiLie"),
            field<QAbstractButton>("btnRemoveIndiLie"), field<QAbstractButton>("btnEditIndiLie"),
            field<QAbstractButton>("btnNavigateIndiLie") },
        m_document);
}

void MyDocumentWindowController::initSaisieIndi()
{
    KLDocumentSubsystems &subsystems = m_document.subsystems();
    KLDocumentSubsystemFactory &factory = KLDocumentSubsystemFactory::current();

    // The person-entry options and layout start following their changes
    // and the frames of the identity fields and media strips here.
    auto *identite = field<KLSplitView>("splitSaisieIndiIdentite");
    identite->setMinimumSizes({ { 0, 175 }, { 1, 363 } });

    subsystems.saisieIndiMediaCtrl
        = factory.createMediaViewer(m_document, 0, prepareHost(field<QWidget>("saisieIndiMediaViewer"), {}));
    subsystems.saisieIndiMediaCtrl->changeDragTypes(mediaDragTypes());

    styleBanner(field<QLabel>("bandeauIdentite"));

    // The display-options button shows only its badge; its menu is the
    // display-mode menu of the person entry.
    auto *options = field<QToolButton>("popBtnOptionsIndi");
    options->setText({});
    options->setToolButtonStyle(Qt::ToolButtonIconOnly);
    options->setIcon(options->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    options->setIconSize({ 10, 10 });

    // The identity fields accept persons dropped from the palettes: the
    // document decides and highlights them.
    auto *infosIndi = field<KLView>("vueSaisieIndiInfosIndi");
    new MyDocumentInfosIndiDrop(infosIndi, m_document);
    infosIndi->setProperty("klDragTypes",
        QStringList { QStringLiteral("KLDragFavori"), QStringLiteral("KLDragPaletteIndis"),
            QStringLiteral("KLDragPaletteLiens") });

    // The inner buttons of the first-names and profession fields come with
    // the display options of the person entry (MyDocumentEntryFields).

    // The person's note spans the identity fields and takes tables dropped
    // from the grouped entry.
    field<QTextEdit>("textViewNote")->setPlaceholderText(text("KLLOC_SAISIE_INDI_NOTE"));
    auto *note = field<KLView>("vueNote");
    note->resize(infosIndi->width(), note->height());
    note->setADelegate(&m_document);
    note->setAcceptsDrop(true);
    note->setProperty("klDragTypes", QStringList { QStringLiteral("KLDragTablesSaisieGroupee") });

    subsystems.saisieIndiEventCtrl
        = factory.createSaisieEvent(0, m_document, prepareHost(field<KLView>("vueSaisieIndiEvenements"), {}));
    subsystems.saisieIndiEventCtrl->setCompletionsController(this);

    // The entry formatters of the identity fields and of places.
    const struct {
        const char *name;
        int kind;
        bool owned;
    } formatters[] = {
        { "textFieldSaisieNom", KLSaisieFormatterInterface::typeNom, false },
        { "textFieldSaisiePrenom", KLSaisieFormatterInterface::typePrenom, true },
        { "textFieldSaisieSexe", KLSaisieFormatterInterface::typeSexe, false },
        { "textFieldSaisieProfession", KLSaisieFormatterInterface::typeProfession, true },
        { "formatterLieu", KLSaisieFormatterInterface::typeLieu, false },
    };
    subsystems.formatters.clear();
    for (const auto &entry : formatters) {
        // A formatter that checks keystrokes checks those of its field; that
        // of places serves many fields.
        std::unique_ptr<KLSaisieFormatterInterface> formatter
            = MyDocumentEntryFields::entryFormatter(m_document, entry.kind,
                entry.kind == KLSaisieFormatterInterface::typeLieu ? nullptr : field<KLTextField>(entry.name),
                entry.owned);
        // The surname is cased as the centre person's entry of the surname
        // dictionary asks (a spelling the user fixed stays as typed).
        if (auto *saisie = dynamic_cast<KLSaisieFormatter *>(formatter.get());
            saisie && entry.kind == KLSaisieFormatterInterface::typeNom) {
            auto nom = std::make_shared<KLNom>();
            saisie->setNomContent([this, nom]() -> const KLNom * {
                const std::optional<KLIndividu> &centre = m_document.navigation()->indiCentral();
                if (!centre || centre->codeNom() <= 0)
                    return nullptr;
                // Read afresh: the surname's own window may have changed it.
                *nom = KLNom(centre->codeNom(), &m_document);
                return nom.get();
            });
        }
        subsystems.formatters[QLatin1String(entry.name)] = std::move(formatter);
    }
}

void MyDocumentWindowController::initSaisieUnion()
{
    KLDocumentSubsystems &subsystems = m_document.subsystems();
    KLDocumentSubsystemFactory &factory = KLDocumentSubsystemFactory::current();

    field<KLSplitView>("splitSaisieUnions")->setMinimumSizes({ { 0, 175 }, { 1, 325 } });
    field<KLSplitView>("splitUnionsNote")->setMinimumSizes({ { 0, 70 }, { 1, 60 } });
    styleBanner(field<QLabel>("bandeauUnions"));

    subsystems.saisieUnionMediaCtrl
        = factory.createMediaViewer(m_document, 1, prepareHost(field<QWidget>("saisieUnionMediaViewer"), {}));
    subsystems.saisieUnionMediaCtrl->changeDragTypes(mediaDragTypes());

    // The unions of the centre person; a double click opens the union (the
    // family-core clicks are wired by the tabs).
    auto *unions = field<QTableView>("tableviewSaisieUnions");
    if (const KLAppController *controller = KLAppController::shared()) {
        QPalette palette = unions->palette();
        palette.setColor(QPalette::Base, controller->listeBackgroundColor());
        unions->setPalette(palette);
    }
    // Its rows, its selection and the selected union's note are those of the
    // family core's unions table: both follow the navigation's unions. The
    // note is shown here, not edited.
    unions->verticalHeader()->hide();
    auto *note = field<QTextEdit>("textViewNoteUnion");
    note->setReadOnly(true);
    KLNoyauTables::install({ .unions = unions, .noteUnion = note }, m_document);
    // Here a double click opens the spouse; a click on the selected row's
    // type edits it.
    unions->setEditTriggers(QAbstractItemView::SelectedClicked);
    // The union types in the order of their menu.
    auto *types = field<QComboBox>("popTypeUnion");
    types->clear();
    for (qint64 index = 0; index <= 6; ++index) {
        const qint64 type = KLUnion::typeUnionByMenuIndex(index);
        types->addItem(KLUnion::strForTypeUnion(int(type)), type);
    }
}

// --- Stored geometry ---------------------------------------------------------------

void MyDocumentWindowController::storeGeometry()
{
    if (!m_built || m_document.packagePath().isEmpty())
        return;
    const MyDocument::MainWindowGeometryNames names = m_document.mainWindowGeometryNames();
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    defaults.setObject(window()->saveGeometry(), names.window);
    auto *split = field<KLSplitView>("mainSplitView");
    QVariantList lengths;
    for (const QRect &frame : split->subviewFrames())
        lengths.append(split->orientation() == Qt::Horizontal ? frame.width() : frame.height());
    defaults.setObject(lengths, names.splitView);
}

void MyDocumentWindowController::restoreGeometry()
{
    if (m_document.packagePath().isEmpty())
        return;
    const MyDocument::MainWindowGeometryNames names = m_document.mainWindowGeometryNames();
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const QByteArray saved = defaults.objectForKey(names.window).toByteArray();
    // A file opened for the first time gets room for the person entry and
    // its event panel; the screen's area bounds it when it opens.
    if (saved.isEmpty())
        window()->resize(window()->size().expandedTo(QSize(1180, 760)));
    restoreFrame(saved);
    auto *split = field<KLSplitView>("mainSplitView");
    const QVariantList lengths = defaults.objectForKey(names.splitView).toList();
    if (lengths.size() != split->count())
        return;
    QList<QRect> frames;
    int start = 0;
    for (const QVariant &length : lengths) {
        const int along = std::max(0, length.toInt());
        frames.append(split->orientation() == Qt::Horizontal ? QRect(start, 0, along, split->height())
                                                             : QRect(0, start, split->width(), along));
        start += along + split->dividerThickness();
    }
    split->setSubviewFrames(frames);
}

bool MyDocumentWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        m_storeGeometryTimer->start(m_timings.storeGeometry);
    // The window paints once its layouts are done: one paint for a change.
    if (watched == window() && event->type() == QEvent::UpdateRequest)
        layOutPendingRequests();
    return KLWindowController::eventFilter(watched, event);
}

bool MyDocumentWindowController::canProceedEvent(QEvent *event)
{
    if (!KLWindowController::canProceedEvent(event))
        return false;
    if (event->type() != QEvent::KeyPress)
        return true;
    const auto *key = static_cast<QKeyEvent *>(event);
    return m_document.canProceedEvent(key->key(), int(key->modifiers()));
}

bool MyDocumentWindowController::canProceedKey(int key, int modifiers)
{
    auto *panel = dynamic_cast<KLSaisieParenteController *>(m_document.subsystems().saisieParenteCtrl.get());
    if (!panel || !m_document.isOngletSaisieGRPSelected())
        return true;
    return panel->windowKeyDown(key, Qt::KeyboardModifiers(modifiers));
}

// --- KLDocumentWindow --------------------------------------------------------------

void MyDocumentWindowController::setTransparent(bool transparent)
{
    window()->setWindowOpacity(transparent ? 0.0 : 1.0);
}

void MyDocumentWindowController::show()
{
    window()->show();
}

void MyDocumentWindowController::bringToFront()
{
    window()->orderFront();
}

void MyDocumentWindowController::close()
{
    window()->close();
}

void MyDocumentWindowController::setTitle(const QString &title)
{
    window()->setWindowTitle(title);
}

void MyDocumentWindowController::fadeIn(bool shown)
{
    if (!shown || m_timings.fadeIn <= 0) {
        setTransparent(false);
        if (shown)
            window()->orderFront();
        return;
    }
    window()->orderFront();
    auto *fade = new QPropertyAnimation(window(), "windowOpacity", this);
    fade->setDuration(m_timings.fadeIn);
    fade->setStartValue(window()->windowOpacity());
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void MyDocumentWindowController::contentDidBuild()
{
    if (m_paletteColumns)
        m_paletteColumns->titleSideMenuItems();
    window()->installEventFilter(this);
    QTimer::singleShot(m_timings.delayedSteps, this, [this] {
        emit positionneSaisieIndiRequested();
        window()->update();
        if (m_paletteColumns)
            m_paletteColumns->didPalettesChanged();
    });
}

void MyDocumentWindowController::showWaitingOverlay(
    const QString &label, bool animated, std::function<void()> shown)
{
    if (!m_overlay)
        m_overlay = new KLHudAttenteWinController(this);
    m_overlay->disconnect(this);
    m_overlay->changeLabel(label);
    connect(m_overlay, &KLHudAttenteWinController::animationDidStop, this,
        [this, shown = std::move(shown)](const QString &name) {
            if (name == QLatin1String("KLHudAttenteDidShow")) {
                if (shown)
                    shown();
            } else if (name == QLatin1String("KLHudAttenteDidHide") && m_overlay) {
                m_overlay->close();
                m_overlay->deleteLater();
            }
        });
    if (animated && m_timings.fadeIn > 0) {
        m_overlay->showHud();
    } else if (animated) {
        // A window without fades shows the overlay at once; what waited for
        // its fade starts on the next turn, once the overlay is painted.
        m_overlay->showHudWithoutAnimation();
        QPointer<KLHudAttenteWinController> overlay = m_overlay;
        QTimer::singleShot(0, this, [overlay] {
            if (overlay)
                emit overlay->animationDidStop(QStringLiteral("KLHudAttenteDidShow"));
        });
    } else {
        m_overlay->showHudWithoutAnimation();
        emit m_overlay->animationDidStop(QStringLiteral("KLHudAttenteDidShow"));
    }
}

void MyDocumentWindowController::hideWaitingOverlay(bool animated)
{
    if (!m_overlay)
        return;
    if (animated) {
        m_overlay->hideHud();
        return;
    }
    m_overlay->hideHudWithoutAnimation();
    m_overlay->close();
    m_overlay->deleteLater();
}

MyDocumentToolbarController *MyDocumentWindowController::toolbarController() const
{
    return m_toolbar;
}

void MyDocumentWindowController::activationPourFauxModal(KLWindow *target, bool activate)
{
    if (target == window() && m_toolbar)
        m_toolbar->activationPourFauxModal(activate);
    else
        KLWindowController::activationPourFauxModal(target, activate);
}

bool MyDocumentWindowController::windowShouldClose() const
{
    return KLWindowController::windowShouldClose() && m_document.windowShouldClose();
}

void MyDocumentWindowController::invalidate()
{
    m_document.setEndEditingInWindow({});
    m_document.setCompletionCanEndEditing({});
    m_storeGeometryTimer->stop();
    storeGeometry();
    m_document.subsystems().invalidate();
    m_document.windowWillClose();
}

std::unique_ptr<KLDocumentWindow> MyDocumentWindowFactory::createMainWindow(MyDocument &document)
{
    return std::make_unique<MyDocumentWindowController>(document, m_timings, m_paletteColumns);
}

void MyDocumentWindowController::reloadPalettesContent()
{
    if (auto *palettes = dynamic_cast<MyDocumentMainPalettes *>(m_paletteColumns.get()))
        palettes->affichePalettesAndLoadContent(true, false, false);
}
