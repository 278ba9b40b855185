/*
 * Runs the dialog in which a new person is typed or an existing one chosen, with a union to fill
 * in for some roles. Typing in the person panel sets the model's filters and starts a timer; the
 * search then fills the candidate list, at once or from a worker. Create and Choose ask the model
 * for the next step: open the union zone or validate. Validating makes the records inside an undo
 * group, and finish hands the identifiers to the document. Call initialState after construction:
 * it fills the fields, lays out the window for the role and starts the first search.
 */
#include "Saisie/NewIndi/Fenetres/KLNewIndiWindowController.h"

#include "Application/Fenetres/KLControllerWindowHandle.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"
#include "Application/KLOptionsAffichage.h"
#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/CreationRapide/KLNewIndiCreation.h"
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiController.h"
#include "Saisie/NewIndi/KLNewIndiLayout.h"
#include "Saisie/SaisieRapide/Fenetres/KLCandidatsTableView.h"
#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Milliseconds of quiet after the last change of a name before the list is searched again; each
// new change starts the wait afresh.
constexpr int kDelaiRecherche = 200;
// The pause before the summary shows the candidate a search selected: the
// list is painted first, and a burst of searches rebuilds the summary once.
constexpr int kDelaiResume = 100;
// Shared by the windows of this class; 0 makes expandWindow set the final geometry at once instead
// of animating it.
int s_animationDuration = 200;

QColor couleurFondVueBoutons()
{
    return QColor(237, 237, 237);
}

QColor couleurFondCreerChoisir()
{
    return QColor(90, 90, 90);
}

// A plain child widget does not fill its own background, so the palette colour would stay
// invisible without the auto-fill flag.
void setBackground(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

// A pane of the upper split view: never narrower than its least width, nor
// than what its shown rows need in the language in use, so that the split
// view gives it that room rather than cut its rows on the right.
class SplitPane : public QWidget
{
public:
    SplitPane(QWidget *parent, int leastWidth)
        : QWidget(parent)
        , m_leastWidth(leastWidth)
    {
    }
    QSize minimumSizeHint() const override
    {
        const QSize rows = QWidget::minimumSizeHint();
        // The larger of the two widths wins: with a least width of 300, rows that need 340 give
        // 340, and rows that need 250 give 300.
        return { std::max(m_leastWidth, rows.width()), rows.height() };
    }

private:
    int m_leastWidth;
};

// A title band: the light band image behind a bold caption.
QLabel *bandeau(QWidget *parent, const QString &objectName, QWidget **band)
{
    // The style rule selects the band by its object name, so that the image goes to the band and
    // not to the label inside it; objectName must therefore differ from one band to the next. The
    // label is returned, and the band itself through the last argument when the caller wants to
    // add to it or hide it.
    auto *view = new QWidget(parent);
    view->setObjectName(objectName + QStringLiteral("Bandeau"));
    view->setAttribute(Qt::WA_StyledBackground, true);
    view->setStyleSheet(
        QStringLiteral("#%1 { border-image: url(:/data/Images/BandeauClair.png) 0 0 0 0 stretch "
                       "stretch; }")
            .arg(view->objectName()));
    auto *layout = new QHBoxLayout(view);
    layout->setContentsMargins(8, 3, 8, 3);
    auto *label = new QLabel(view);
    label->setObjectName(objectName);
    // The caption can hold a typed name, which must show character for character and not be read
    // as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    layout->addWidget(label, 1);
    if (band)
        *band = view;
    return label;
}

// The face of the display-options pop-up: a small round badge with three
// dots, drawn here rather than taken from the platform.
QIcon optionsBadge()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 96, 96));
    painter.drawEllipse(QRectF(0, 0, 20, 20));
    painter.setBrush(Qt::white);
    // The dots are 3 wide and start at 4, 8.5 and 13, so the row runs from 4 to 16 and sits in the
    // middle of the 20-pixel badge.
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QRectF(4 + i * 4.5, 8.5, 3, 3));
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}

// The handle through which the document drives the window.
class Handle : public KLControllerWindowHandle<KLNewIndiWindow>
{
public:
    using KLControllerWindowHandle<KLNewIndiWindow>::KLControllerWindowHandle;
    void initialState(const QVariantMap &fields) override
    {
        if (auto *window = qobject_cast<KLNewIndiWindowController *>(controller()))
            window->initialState(fields);
    }
    bool canProceedEvent(int key, int modifiers) override
    {
        Q_UNUSED(modifiers)
        auto *window = qobject_cast<KLNewIndiWindowController *>(controller());
        // With no controller of this class behind the handle, the key goes on to its usual
        // receiver.
        return !window || window->canProceedKey(key);
    }
};

} // namespace

void KLNewIndiWindowController::setAnimationDuration(int milliseconds)
{
    s_animationDuration = std::max(0, milliseconds);
}

int KLNewIndiWindowController::animationDuration()
{
    return s_animationDuration;
}

std::unique_ptr<KLNewIndiWindow> KLNewIndiWindowController::Maker::make(
    MyDocument &document, int type, const KLIndividu *reference)
{
    auto *controller = new KLNewIndiWindowController(&document, type, reference);
    return std::make_unique<Handle>(controller);
}

KLNewIndiWindowController::KLNewIndiWindowController(
    MyDocument *document, int type, const KLIndividu *reference)
    : m_document(document)
{
    qint64 epoux = 0;
    qint64 epouse = 0;
    // Type 11 alone works on a couple: it takes both spouses of the union selected in the
    // navigation. For the other types, or with no union selected, the two identifiers stay 0.
    if (type == 11 && document && document->navigation()) {
        if (const std::optional<KLUnion> &couple = document->navigation()->selectedUnion()) {
            epoux = couple->epouxID();
            epouse = couple->epouseID();
        }
    }
    // The model comes before the window and the panels, because the steps below ask it which parts
    // the role needs.
    m_model = std::make_unique<KLNewIndiModel>(document, type, reference, epoux, epouse);

    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    window->setObjectName(QStringLiteral("SaisieFlashWindow"));
    setWindow(window);
    m_candidats = new KLNewTemoinCandidatsModel(document, this);
    m_timerRecherche = new QTimer(this);
    m_timerRecherche->setSingleShot(true);
    m_timerRecherche->setInterval(kDelaiRecherche);
    connect(m_timerRecherche, &QTimer::timeout, this, [this] { loadListeIndis(); });
    m_timerResume = new QTimer(this);
    m_timerResume->setSingleShot(true);
    m_timerResume->setInterval(kDelaiResume);
    connect(m_timerResume, &QTimer::timeout, this, [this] { showResumeOfSelection(); });
    if (KLAppController *app = KLAppController::shared())
        m_dicOptionsAffichage = app->loadDisplayedItemsForOwner(KLAppController::ownerSaisieFlash);
    // The window is built before the panels, whose views go into m_vueIndividu and
    // m_vueInfosUnion. With no document neither panel is made, which is why the methods below test
    // both pointers before use.
    buildSaisieFlashWindow();
    // The person panel, and the union panel for the spouse roles only.
    if (document) {
        m_panelIndi = std::make_unique<KLFlashIndiController>(this, document);
        if (QWidget *view = m_panelIndi->view())
            m_vueIndividu->layout()->addWidget(view);
        connect(m_panelIndi.get(), &KLFlashIndiController::changeFiltreNom, this,
            [this](const QString &text, bool end) { changeFiltreNom(text, end); });
        connect(m_panelIndi.get(), &KLFlashIndiController::changeFiltrePrenom, this,
            [this](const QString &text, bool end) { changeFiltrePrenom(text, end); });
        connect(m_panelIndi.get(), &KLFlashIndiController::changeFiltreSexe, this,
            [this](qint64 sexe) { changeFiltreSexe(sexe); });
    }
    if (m_model->hasUnionPanel() && document) {
        m_panelUnion = std::make_unique<KLFlashUnionController>(*this, *document, m_vueInfosUnion);
        if (QWidget *view = m_panelUnion->view())
            m_vueInfosUnion->layout()->addWidget(view);
    }
    // Called once the widgets and the panels exist, and before the notifications and the focus are
    // listened to.
    awakeFromNib();
    KLNotificationCenter::defaultCenter().addObserver(this,
        KLOptionsAffichage::notificationNameForOwner(KLAppController::ownerSaisieFlash), nullptr,
        [this](const KLNotification &) {
            // A tick of the sheet means the personal mode.
            if (KLAppController *app = KLAppController::shared())
                app->saveOptionsModeForOwner(
                    KLAppController::ownerSaisieFlash, KLAppController::modePersonnel);
            reloadOptionsAffichage();
        });
    // The media a crash left under the temporary owner belong to nobody.
    m_model->dropTemporaryMedia();
    // The default button follows the focus while this window is the active one.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this] {
        // The signal comes from the whole application; a focus change while another window is
        // active must not move the default button here.
        if (this->window() && this->window()->isActiveWindow())
            changeDefaultButton();
    });
}

KLNewIndiWindowController::~KLNewIndiWindowController()
{
    // Everything that could still call back is stopped before the members go. The table is then
    // detached from the candidate model, which is a child of this controller and not of the
    // window.
    invalidate();
    if (m_table)
        m_table->setModel(nullptr);
}

// Cuts the ties that could call into this object later: the panels, the focus signal, the
// notification observer, the two timers and the animation. It may run more than once, since the
// destructor calls it again and stopping a stopped timer does nothing.
void KLNewIndiWindowController::invalidate()
{
    if (m_panelIndi)
        m_panelIndi->invalidate();
    if (m_panelUnion)
        m_panelUnion->invalidate();
    disconnect(m_focusConnection);
    KLNotificationCenter::defaultCenter().removeObserver(this);
    if (m_timerRecherche)
        m_timerRecherche->stop();
    if (m_timerResume)
        m_timerResume->stop();
    if (m_animation)
        m_animation->stop();
}

bool KLNewIndiWindowController::isSearchPending() const
{
    // Tells whether a search is waiting for its delay, not whether a worker is still reading.
    return m_timerRecherche && m_timerRecherche->isActive();
}

// The layout "SaisieFlashWindow". The upper zone: the title band with the
// options pop-up, the person panel and Create on the left, the candidates
// and Choose on the right, Cancel under them. For the union-zone roles the
// main split view puts the union zone (its title band and the union panel)
// under the upper zone, with OK and Cancel in its own bar.
void KLNewIndiWindowController::buildSaisieFlashWindow()
{
    m_mainView = new QWidget(window());
    m_mainView->setObjectName(QStringLiteral("mainView"));
    window()->setCentralWidget(m_mainView);
    auto *rootLayout = new QVBoxLayout(m_mainView);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);

    // The upper zone.
    m_vueZoneSansConjoint = new QWidget(m_mainView);
    m_vueZoneSansConjoint->setObjectName(QStringLiteral("vueZoneSansConjoint"));
    m_vueZoneSansConjoint->setMinimumHeight(KLNewIndiLayout::kMinHautPrincipal);
    auto *upperLayout = new QVBoxLayout(m_vueZoneSansConjoint);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->setSpacing(0);
    QWidget *titleBand = nullptr;
    m_labelTitreIndividu = bandeau(m_vueZoneSansConjoint, QStringLiteral("labelTitreIndividu"), &titleBand);
    m_popBtnOptions = new QToolButton(titleBand);
    m_popBtnOptions->setObjectName(QStringLiteral("popBtnOptions"));
    m_popBtnOptions->setIcon(optionsBadge());
    m_popBtnOptions->setIconSize(QSize(10, 10));
    m_popBtnOptions->setAutoRaise(true);
    // A click on the options button leaves the focus where it is, and so does not itself change
    // the default button, which depends on whether the table has the focus.
    m_popBtnOptions->setFocusPolicy(Qt::NoFocus);
    m_popBtnOptions->setToolTip(loc("KLLOC_MENU_TOOLTIP_OPTIONS_AFFICHAGE"));
    titleBand->layout()->addWidget(m_popBtnOptions);
    upperLayout->addWidget(titleBand);

    m_upperSplitView = new QSplitter(Qt::Horizontal, m_vueZoneSansConjoint);
    m_upperSplitView->setObjectName(QStringLiteral("upperSplitView"));
    // Neither pane can be dragged shut, so the person panel and the candidate list both stay in
    // view.
    m_upperSplitView->setChildrenCollapsible(false);
    m_vueFondCreer = new SplitPane(m_upperSplitView, KLNewIndiLayout::kMinGaucheHaut);
    m_vueFondCreer->setObjectName(QStringLiteral("vueFondCreer"));
    auto *creerLayout = new QVBoxLayout(m_vueFondCreer);
    creerLayout->setContentsMargins(0, 0, 0, 0);
    creerLayout->setSpacing(0);
    m_vueIndividu = new QWidget(m_vueFondCreer);
    m_vueIndividu->setObjectName(QStringLiteral("vueIndividu"));
    auto *individuLayout = new QVBoxLayout(m_vueIndividu);
    individuLayout->setContentsMargins(0, 0, 0, 0);
    creerLayout->addWidget(m_vueIndividu, 1);
    auto *creerBar = new QWidget(m_vueFondCreer);
    setBackground(creerBar, couleurFondCreerChoisir());
    auto *creerBarLayout = new QHBoxLayout(creerBar);
    creerBarLayout->setContentsMargins(4, 4, 4, 4);
    m_creer = new QPushButton(loc("KLLOC_NEWINDI_CREER"), creerBar);
    m_creer->setObjectName(QStringLiteral("btnCreer"));
    creerBarLayout->addWidget(m_creer, 0, Qt::AlignHCenter);
    creerLayout->addWidget(creerBar);

    m_vueFondChoisir = new SplitPane(m_upperSplitView, KLNewIndiLayout::kMinDroiteHaut);
    m_vueFondChoisir->setObjectName(QStringLiteral("vueFondChoisir"));
    auto *choisirLayout = new QVBoxLayout(m_vueFondChoisir);
    choisirLayout->setContentsMargins(0, 0, 0, 0);
    choisirLayout->setSpacing(0);
    auto *existants = new QLabel(loc("KLLOC_NEWINDI_EXISTANTS"), m_vueFondChoisir);
    existants->setContentsMargins(6, 4, 6, 4);
    choisirLayout->addWidget(existants);
    m_table = klNewCandidatsTableView(m_candidats, m_vueFondChoisir);
    choisirLayout->addWidget(m_table, 1);
    auto *choisirBar = new QWidget(m_vueFondChoisir);
    setBackground(choisirBar, couleurFondCreerChoisir());
    auto *choisirBarLayout = new QHBoxLayout(choisirBar);
    choisirBarLayout->setContentsMargins(4, 4, 4, 4);
    m_choisir = new QPushButton(loc("KLLOC_NEWINDI_CHOISIR"), choisirBar);
    m_choisir->setObjectName(QStringLiteral("btnChoisir"));
    choisirBarLayout->addWidget(m_choisir, 0, Qt::AlignHCenter);
    choisirLayout->addWidget(choisirBar);
    m_upperSplitView->addWidget(m_vueFondCreer);
    m_upperSplitView->addWidget(m_vueFondChoisir);
    // Extra width goes to the candidates; the person panel keeps its own.
    m_upperSplitView->setStretchFactor(0, 0);
    m_upperSplitView->setStretchFactor(1, 1);
    upperLayout->addWidget(m_upperSplitView, 1);

    m_vueBoutonsIndi = new QWidget(m_vueZoneSansConjoint);
    m_vueBoutonsIndi->setObjectName(QStringLiteral("vueBoutonsIndi"));
    setBackground(m_vueBoutonsIndi, couleurFondVueBoutons());
    auto *indiBar = new QHBoxLayout(m_vueBoutonsIndi);
    indiBar->setContentsMargins(8, 6, 8, 6);
    indiBar->addStretch(1);
    m_annuler = new QPushButton(loc("KLLOC_NEWINDI_ANNULER"), m_vueBoutonsIndi);
    m_annuler->setObjectName(QStringLiteral("btnAnnuler"));
    indiBar->addWidget(m_annuler);
    upperLayout->addWidget(m_vueBoutonsIndi);

    // The upper band of the union zone, seen under the upper zone while the
    // union zone is closed.
    m_tfTitreUnionHaut = bandeau(m_mainView, QStringLiteral("tfTitreUnionHaut"), &m_bandeauUnionHaut);

    // The union zone.
    m_vueZoneUnion = new QWidget(m_mainView);
    m_vueZoneUnion->setObjectName(QStringLiteral("vueZoneUnion"));
    m_vueZoneUnion->setMinimumHeight(KLNewIndiLayout::kMinBasPrincipal);
    auto *unionLayout = new QVBoxLayout(m_vueZoneUnion);
    unionLayout->setContentsMargins(0, 0, 0, 0);
    unionLayout->setSpacing(0);
    QWidget *lowerBand = nullptr;
    m_tfTitreUnionBas = bandeau(m_vueZoneUnion, QStringLiteral("tfTitreUnionBas"), &lowerBand);
    unionLayout->addWidget(lowerBand);
    m_vueInfosUnion = new QWidget(m_vueZoneUnion);
    m_vueInfosUnion->setObjectName(QStringLiteral("vueInfosUnion"));
    auto *infosLayout = new QVBoxLayout(m_vueInfosUnion);
    infosLayout->setContentsMargins(0, 0, 0, 0);
    unionLayout->addWidget(m_vueInfosUnion, 1);

    m_mainSplitView = new QSplitter(Qt::Vertical, m_mainView);
    m_mainSplitView->setObjectName(QStringLiteral("mainSplitView"));
    m_mainSplitView->setChildrenCollapsible(false);
    m_mainSplitView->addWidget(m_vueZoneSansConjoint);
    m_mainSplitView->addWidget(m_vueZoneUnion);
    // Extra height goes to the upper zone, while the union zone keeps the height given to it.
    m_mainSplitView->setStretchFactor(0, 1);
    m_mainSplitView->setStretchFactor(1, 0);
    rootLayout->addWidget(m_mainSplitView, 1);
    rootLayout->addWidget(m_bandeauUnionHaut);

    m_vueBoutonsUnion = new QWidget(m_mainView);
    m_vueBoutonsUnion->setObjectName(QStringLiteral("vueBoutonsUnion"));
    setBackground(m_vueBoutonsUnion, couleurFondVueBoutons());
    auto *unionBar = new QHBoxLayout(m_vueBoutonsUnion);
    unionBar->setContentsMargins(8, 6, 8, 6);
    unionBar->addStretch(1);
    m_ok = new QPushButton(loc("KLLOC_NEWINDI_OK"), m_vueBoutonsUnion);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    unionBar->addWidget(m_ok);
    rootLayout->addWidget(m_vueBoutonsUnion);

    // Wiring.
    connect(m_creer, &QPushButton::clicked, this, [this] { clickCreateIndiButton(); });
    connect(m_choisir, &QPushButton::clicked, this, [this] { clickChooseIndiButton(); });
    connect(m_table, &QTableView::doubleClicked, this, [this] { clickChooseIndiButton(); });
    // The connection is tied to the selection model the table has now; setting another model in
    // the table would replace that selection model and silence this signal. A row of -1 stands for
    // no current row.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) { selectionDidChange(current.isValid() ? current.row() : -1); });
    // A click in the list while a reload waits keeps the row clicked.
    connect(m_table, &QTableView::pressed, this, [this] { m_timerRecherche->stop(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { validateModalWindow(); });
    connect(m_annuler, &QPushButton::clicked, this, [this] { abortModalWindow(); });
    connect(m_popBtnOptions, &QToolButton::clicked, this, [this] { openMenuOptions(); });
    // Sent when the user drags the divider, not by setSizes, so the correction below does not call
    // itself. A divider dragged above the least height is put back, with the rest of the height
    // given to the union zone, and the state is saved after that correction.
    connect(m_mainSplitView, &QSplitter::splitterMoved, this, [this](int position) {
        if (position < KLNewIndiLayout::kMinDivider) {
            const int total = m_mainSplitView->height() - m_mainSplitView->handleWidth();
            const int top = KLNewIndiLayout::constrainSplitPosition(position);
            m_mainSplitView->setSizes({ top, std::max(0, total - top) });
        }
        saveSplitState();
    });
}

// --- Setting up for the role -----------------------------------------------------------

void KLNewIndiWindowController::lockAndSetSexe(qint64 sexe)
{
    // Whatever is not the feminine value locks the masculine one, so an undetermined sex cannot be
    // locked. The model's filter is set even when there is no panel to show it.
    const qint64 locked
        = sexe == KLIndividu::kSexeFeminin ? KLIndividu::kSexeFeminin : KLIndividu::kSexeMasculin;
    m_model->setFiltreSexe(locked);
    if (m_panelIndi) {
        m_panelIndi->textFieldSexe()->setText(KLIndividu::stringBySexe(locked));
        m_panelIndi->setSexeLocked(true);
        m_panelIndi->btnLockSexe()->show();
    }
}

void KLNewIndiWindowController::preFillForRole()
{
    if (!m_panelIndi)
        return;
    m_panelIndi->textFieldNom()->setText(m_model->prefilledNom());
    // Without a lock the sex is at most a suggestion: it is written in the field, which stays open
    // to change. The locked case is left to lockAndSetSexe, which initialState calls next.
    if (!m_model->lockedSexe()) {
        m_panelIndi->btnLockSexe()->hide();
        if (m_model->filtreSexe())
            m_panelIndi->textFieldSexe()->setText(KLIndividu::stringBySexe(m_model->filtreSexe()));
    }
    if (m_model->disablesSansPosterite())
        m_panelIndi->btnSansPosterite()->setEnabled(false);
    if (m_model->disablesSansAlliance())
        m_panelIndi->btnSansAlliance()->setEnabled(false);
}

void KLNewIndiWindowController::initialState(const QVariantMap &fields)
{
    const QString title = m_model->title();
    // A null title means that the role gives none, and the window keeps the one it has.
    if (!title.isNull())
        window()->setWindowTitle(title);
    // The order matters: the role's own values come first, then the sex lock, then the layout, and
    // the caller's fields come later so that they are applied over the prefilled ones.
    preFillForRole();
    if (m_model->lockedSexe())
        lockAndSetSexe(m_model->lockedSexe());

    layoutForRole();
    enableControls();
    // With a surname already filled in, the user goes straight to the first names.
    if (m_panelIndi) {
        (m_model->filtreNom().isEmpty() ? m_panelIndi->textFieldNom() : m_panelIndi->textFieldPrenoms())
            ->setFocus();
        if (!fields.isEmpty())
            m_panelIndi->changeFieldsFromSaisieZOZ(fields);
        const qint64 signature
            = KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsDefaultSignature"));
        // A stored signature that the list does not offer gives -1, and the current choice then
        // stays.
        const int at = m_panelIndi->popSignature()->findData(QVariant::fromValue(signature));
        if (at >= 0)
            m_panelIndi->popSignature()->setCurrentIndex(at);
        m_panelIndi->positionneVues();
    }
    // Comes after positionneVues, since the width needed depends on which rows are shown.
    fitWidthToContents();

    // The presence of the key decides, whatever its value. The model is told that the bottom is
    // open before expandWindow runs, because changeLabelInfosUnion does nothing until then and the
    // title would stay empty.
    if (fields.contains(QStringLiteral("creationUnion")) && m_model->isUnionZoneRole()) {
        if (m_panelUnion)
            m_panelUnion->changeFieldsFromSaisieZOZ(fields);
        m_model->setBottomExpanded();
        expandWindow();
    }
    // The first list is loaded without waiting for the search delay.
    loadListeIndis();
    changeDefaultButton();
}

void KLNewIndiWindowController::layoutForRole()
{
    if (m_model->isUnionZoneRole()) {
        m_labelTitreIndividu->setText(loc("KLLOC_CONJOINT_CAP"));
        // Cancel stays under the upper zone until the union zone opens; it
        // then goes into the union bar, at the left of OK.
        for (QPushButton *button : { m_creer, m_choisir }) {
            QFont font = button->font();
            font.setPointSize(11);
            button->setFont(font);
        }
        // The divider and the expanded height: the saved ones, or those of
        // the first use.
        int top = KLNewIndiLayout::kDividerDefault;
        int expanded = KLNewIndiLayout::initialHeight(m_model->typeIndi());
        const QByteArray saved = KLUserDefaults::standardUserDefaults()
                                     .objectForKey(KLNewIndiLayout::kSplitSettingsKey)
                                     .toByteArray();
        // The saved state is used only if it restores two panes that both have some height;
        // otherwise the defaults set above remain.
        if (!saved.isEmpty() && m_mainSplitView->restoreState(saved)) {
            const QList<int> sizes = m_mainSplitView->sizes();
            if (sizes.size() == 2 && sizes.at(0) > 0 && sizes.at(1) > 0) {
                top = std::max(sizes.at(0), KLNewIndiLayout::kMinDivider);
                // The window height that shows both panes, the handle and the button bar. With a
                // divider at 300, a lower pane of 200, a handle of 5 and a bar of 40, it comes to
                // 545.
                expanded = top + sizes.at(1) + m_mainSplitView->handleWidth()
                    + m_vueBoutonsUnion->sizeHint().height();
            }
        }
        m_dividerTop = top;
        // The union panel's shown rows fit in the union zone: its banners
        // and the rows of its scroll view, which its own hint leaves out.
        if (m_panelUnion && m_panelUnion->view()) {
            // The panel's rows are placed first, since the height asked for next depends on the
            // rows in view.
            m_panelUnion->positionneVues();
            QWidget *panel = m_panelUnion->view();
            int panelHeight = panel->sizeHint().height();
            // Adds what the rows need beyond the scroll view's own hint. A panel of 180 whose
            // scroll view hints 60 but needs 150 grows by 90, to 270; a scroll view that already
            // hints enough adds nothing.
            if (const auto *scroll = panel->findChild<QScrollArea *>(QStringLiteral("scrollView")))
                panelHeight += std::max(
                    0, int(std::ceil(m_panelUnion->hauteurNecessaire())) - scroll->sizeHint().height());
            const QWidget *band = m_tfTitreUnionBas->parentWidget();
            const int needed = top + m_mainSplitView->handleWidth() + band->sizeHint().height() + panelHeight
                + m_vueBoutonsUnion->sizeHint().height();
            // The needed height can raise the saved or default one but does not lower it.
            expanded = std::max(expanded, needed);
        }
        // Despite its name this is the height of the lower pane, which expandWindow passes as the
        // second size: what remains of the expanded height once the divider, the handle and the
        // bar are taken off, with a floor.
        m_positionSplitter = std::max(KLNewIndiLayout::kMinBasPrincipal,
            expanded - top - m_mainSplitView->handleWidth() - m_vueBoutonsUnion->sizeHint().height());
        // Closed: the union zone and its bar are out of sight, the upper
        // band of the union zone shows under the upper zone.
        m_vueZoneUnion->hide();
        m_vueBoutonsUnion->hide();
        m_bandeauUnionHaut->show();
        const int collapsed = top + m_bandeauUnionHaut->sizeHint().height();
        // The height that expandWindow adds and collapseWindowBeforeClose takes away. With an
        // expanded height of 545, a divider at 300 and a band of 28, it is 217.
        m_decalageFenetre = expanded - collapsed;
        window()->resize(std::max(window()->width(), 760), collapsed);
    } else {
        m_labelTitreIndividu->clear();
        m_bandeauUnionHaut->hide();
        m_vueZoneUnion->hide();
        m_vueBoutonsUnion->hide();
        // Nothing opens for these roles, so there is no height to add or take away.
        m_decalageFenetre = 0;
        window()->resize(
            std::max(window()->width(), 760), KLNewIndiLayout::initialHeight(m_model->typeIndi()));
    }
}

// --- Candidates --------------------------------------------------------------------------

void KLNewIndiWindowController::changeFiltreNom(const QString &text, bool endOfEditing)
{
    Q_UNUSED(endOfEditing)
    m_model->setFiltreNom(text);
    // While the spouse is still a typed name and not a record, the union title follows the typing.
    if (m_model->isSpouseRole() && !m_model->newIndiExists())
        changeLabelInfosUnion();
    // The surname can change which buttons the model allows, and they must follow before the
    // delayed search runs.
    enableControls();
    activeTimerRecherche();
}

void KLNewIndiWindowController::changeFiltrePrenom(const QString &text, bool endOfEditing)
{
    Q_UNUSED(endOfEditing)
    m_model->setFiltrePrenoms(text);
    if (m_model->isSpouseRole() && !m_model->newIndiExists())
        changeLabelInfosUnion();
    activeTimerRecherche();
}

void KLNewIndiWindowController::changeFiltreSexe(qint64 sexe)
{
    m_model->setFiltreSexe(sexe);
    // A sex is picked in one step, unlike a name typed letter by letter, so the search starts
    // without delay.
    loadListeIndis();
}

void KLNewIndiWindowController::activeTimerRecherche()
{
    // Starting a running timer restarts its delay, so a burst of keystrokes ends in a single
    // search.
    m_timerRecherche->start();
}

void KLNewIndiWindowController::loadListeIndis()
{
    // Direct calls, such as those for the sex and at opening, take over any search still waiting,
    // which would otherwise run a second time.
    m_timerRecherche->stop();
    m_premierePageSeule = false;
    // The number is taken before the way of searching is chosen. Earlier worker searches thus
    // become stale even when this one is answered in place, and a late result cannot replace the
    // newer list.
    const quint64 number = m_derniereRecherche.begin();
    const QString path = m_document ? m_document->workingCopyPath() : QString();
    if (path.isEmpty() || !m_document->connection() || m_document->connection()->inTransaction()) {
        // No file for a worker to read, or changes not committed yet that a
        // worker's connection would not see: the list is read here at once.
        m_chargementEnCours = false;
        m_model->loadListeIndis();
        showCandidats(m_model->arrayCodesIndi(), true);
        return;
    }
    const KLNewIndiModel::Filtres filtres = m_model->filtres();
    // The attempt on the spot needs a positive time allowance and filters for which the model says
    // it is worth trying.
    if (m_essaiSurPlaceMs > 0 && KLNewIndiModel::essaiSurPlace(filtres)) {
        // A typed name is usually found within a frame or two: shown at once. One
        // that takes longer is stopped and goes to the worker.
        if (const std::optional<QList<qint64>> found = m_model->candidatsDansLeTemps(m_essaiSurPlaceMs)) {
            m_chargementEnCours = false;
            showCandidats(*found, true);
            return;
        }
    }
    // The filters are copied here; the worker reads through its own
    // connection and hands each part back by a queued call, dropped when
    // the window is gone or a later load began.
    m_chargementEnCours = true;
    // Read here so that the worker needs nothing from the document or its connection, both of
    // which belong to this thread.
    const int retries = m_document->connection()->busyRetryTimeout();
    const std::function<bool()> stale = m_derniereRecherche.staleTest(number);
    QPointer<KLNewIndiWindowController> guard(this);
    // The shared pointer keeps the search connection alive for a worker still reading after the
    // window has been destroyed.
    const std::shared_ptr<KLConnexionRecherche> connexion = m_connexion;
    m_document->queue()->start([guard, connexion, path, retries, filtres, stale] {
        KLNewIndiModel::candidatsSurWorker(*connexion, path, retries, filtres, kPremierePage, stale,
            [&](const QList<qint64> &codeIDs, bool complete) {
                // The call is posted to the application object, which outlives the window, and so
                // runs in its thread. The window pointer is tested there, not in the worker, where
                // the window could vanish between the test and the call.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [guard, stale, codeIDs, complete] {
                        // Tested again on arrival: another search may have begun while this call
                        // waited in the event queue.
                        if (guard && !stale())
                            guard->showCandidats(codeIDs, complete);
                    },
                    Qt::QueuedConnection);
            });
    });
}

void KLNewIndiWindowController::showCandidats(const QList<qint64> &codeIDs, bool complete)
{
    // The rest after the first page keeps a candidate picked meanwhile.
    m_model->setCandidats(codeIDs, m_premierePageSeule);
    // Remembers that a first page is on screen. The next part then keeps the user's choice,
    // whereas a new load resets the flag first and chooses afresh.
    m_premierePageSeule = !complete;
    m_candidats->setCodesIndi(m_model->arrayCodesIndi());
    showSelection();
    // The signal comes once the whole list is in place, not after a first page.
    if (complete) {
        m_chargementEnCours = false;
        emit candidatsLoaded();
    }
}

void KLNewIndiWindowController::showSelection()
{
    const int row = m_model->selectedRow();
    // Marks the selection changes below as made by the search, both those that arrive by signal
    // and the direct calls; the flag returns to its old value on each way out.
    const QScopedValueRollback<bool> bySearch(m_selectionParRecherche, true);
    if (row < 0) {
        // clearSelection leaves the current index alone and so sends no currentRowChanged; the
        // model has to be told directly.
        m_table->selectionModel()->clearSelection();
        selectionDidChange(-1);
        return;
    }
    const QModelIndex index = m_candidats->index(row, KLNewTemoinCandidatsModel::ColumnDescription);
    m_table->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
    // Called directly as well, because no signal comes when the current row stays the same,
    // although another person may now stand on it.
    selectionDidChange(row);
}

void KLNewIndiWindowController::selectionDidChange(int row)
{
    // Drops a search still waiting, which would rebuild the list under the row just picked.
    m_timerRecherche->stop();
    m_model->setSelectedRow(row);
    enableControls();
    // A row the user picks shows its summary at once; the one a search
    // picked waits for the list to be painted.
    if (m_selectionParRecherche) {
        // The delay restarts at each search, so in a quick series only the last selection reaches
        // the summary.
        m_timerResume->start();
        return;
    }
    m_timerResume->stop();
    showResumeOfSelection();
}

void KLNewIndiWindowController::showResumeOfSelection()
{
    // Tested when the summary is shown, since the selection may have gone while the timer ran; an
    // identifier of 0 means nobody is selected.
    if (m_document && m_document->navigation() && m_model->idSelectedIndi() > 0)
        m_document->navigation()->showResumeForIndiId(m_model->idSelectedIndi());
}

// --- Enabling, captions and the default button --------------------------------------------

void KLNewIndiWindowController::enableControls()
{
    // For a spouse with a fixed sex the lock is set again at each update, before the panel enables
    // its own controls.
    if (m_model->lockedSexe() && m_model->isSpouseRole())
        lockAndSetSexe(m_model->lockedSexe());
    if (m_panelIndi)
        m_panelIndi->enableControls();
    if (m_panelUnion)
        m_panelUnion->enableControls();
    // After validation Create and Choose stay off, so the same answer cannot be given twice; OK
    // rests on canValidate alone.
    m_creer->setEnabled(m_model->canCreate() && !m_model->didValidate());
    m_choisir->setEnabled(m_model->canChoose() && !m_model->didValidate());
    m_ok->setEnabled(m_model->canValidate());
}

void KLNewIndiWindowController::updateFocusAfterChange()
{
    // Taking the focus off the table also moves the default button away from Choose, which depends
    // on it.
    if (m_table->hasFocus())
        m_table->clearFocus();
}

void KLNewIndiWindowController::didChangeDate()
{
    if (m_model->isSpouseRole() && !m_model->newIndiExists())
        changeLabelInfosUnion();
}

QString KLNewIndiWindowController::typedPartnerLabel() const
{
    if (m_panelIndi)
        return m_panelIndi->strInfosOwner();
    // Without a panel the label comes from the filters. "DUPONT" and " Jean " give "DUPONT Jean";
    // empty first names leave "DUPONT", as the joining space is trimmed; no surname gives no
    // label.
    return m_model->filtreNom().isEmpty()
        ? QString()
        : QStringList({ m_model->filtreNom(), m_model->filtrePrenoms().trimmed() })
              .join(QLatin1Char(' '))
              .trimmed();
}

QString KLNewIndiWindowController::strConjointsNomPrenomsDatesCourtes() const
{
    return m_model->strConjointsNomPrenomsDatesCourtes(typedPartnerLabel());
}

void KLNewIndiWindowController::changeLabelInfosUnion()
{
    // Before the union zone opens, the titles are left alone.
    if (!m_model->bottomExpanded())
        return;
    const QString text = m_model->labelInfosUnion(typedPartnerLabel(), m_model->filtreNom());
    // A null text, unlike an empty one, means there is no partner to name. The lower band then
    // takes the general caption and the upper band keeps what it had.
    if (text.isNull()) {
        m_tfTitreUnionBas->setText(m_model->labelInfosUnionNoConjoint());
        return;
    }
    m_tfTitreUnionBas->setText(text);
    m_tfTitreUnionHaut->setText(text);
}

void KLNewIndiWindowController::changeDefaultButton()
{
    if (!m_ok)
        return;
    using KLNewIndiLayout::DefaultButton;
    // The choice rests on two facts, whether the union zone is open and whether the table has the
    // focus; the rule itself is in KLNewIndiLayout.
    const DefaultButton which
        = KLNewIndiLayout::defaultButton(m_model->bottomExpanded(), m_table->hasFocus());
    QPushButton *wanted = which == DefaultButton::OK ? m_ok
        : which == DefaultButton::Choose             ? m_choisir
                                                     : m_creer;
    for (QPushButton *button : { m_ok, m_creer, m_choisir })
        if (button->isDefault() != (button == wanted))
            button->setDefault(button == wanted);
}

// --- The union zone ----------------------------------------------------------------------

void KLNewIndiWindowController::expandWindow()
{
    // Does nothing for a role without a union zone or once the zone is in view, so a second call
    // cannot add the height again.
    if (!m_model->isUnionZoneRole() || m_vueZoneUnion->isVisible())
        return;
    const int top = m_dividerTop;
    QRect frame = window()->geometry();
    frame.setHeight(frame.height() + m_decalageFenetre);
    checkWindowInScreen(frame);
    // The window's position is read after the screen check, so the window grows downwards from
    // where it then stands.
    frame.moveTopLeft(window()->geometry().topLeft());
    m_bandeauUnionHaut->hide();
    m_vueBoutonsIndi->hide();
    // Index 0 of the bar is the stretch, so index 1 puts Cancel between it and OK. The button
    // changes parent here, which hides it, hence the call to show.
    static_cast<QHBoxLayout *>(m_vueBoutonsUnion->layout())->insertWidget(1, m_annuler);
    m_annuler->show();
    m_vueZoneUnion->show();
    m_vueBoutonsUnion->show();
    m_mainSplitView->setSizes({ top, m_positionSplitter });

    // The end of the opening, run at once without animation or when the animation reaches its end.
    // An animation stopped halfway does not send finished, so closing the window during the
    // opening skips these steps.
    auto done = [this] {
        if (m_panelUnion) {
            if (KLTextField *date = m_panelUnion->textFieldDate())
                date->setFocus();
        }
        changeLabelInfosUnion();
        enableControls();
        updateInterface();
        changeDefaultButton();
        // The bars and panels just shown take their place before the
        // divider is set.
        if (QLayout *layout = window()->layout())
            layout->activate();
        m_mainView->layout()->activate();
        const QList<int> sizes = m_mainSplitView->sizes();
        const int available = sizes.size() == 2 ? sizes.at(0) + sizes.at(1) : m_mainSplitView->height();
        // The sizes set before the growth were shared out over the old height. They are set again
        // on the real one: panes of 310 and 210 with a divider at 300 become 300 and 220.
        m_mainSplitView->setSizes({ m_dividerTop, std::max(0, available - m_dividerTop) });
        emit windowExpanded();
    };
    if (s_animationDuration <= 0) {
        window()->setGeometry(frame);
        done();
        return;
    }
    m_animation = new QPropertyAnimation(window(), "geometry", this);
    m_animation->setDuration(s_animationDuration);
    m_animation->setStartValue(window()->geometry());
    m_animation->setEndValue(frame);
    // With this controller as the context, the step is dropped if the controller is destroyed
    // first.
    connect(m_animation, &QPropertyAnimation::finished, this, done);
    m_animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLNewIndiWindowController::collapseWindowBeforeClose()
{
    if (!m_model->isUnionZoneRole() || !m_vueZoneUnion->isVisible())
        return;
    // Stopped first, or the animation would go on stretching the window while it is being reduced.
    if (m_animation)
        m_animation->stop();
    // Saved before the union zone is hidden, because saveSplitState saves nothing once it is out
    // of view.
    saveSplitState();
    m_vueZoneUnion->hide();
    m_vueBoutonsUnion->hide();
    QRect frame = window()->geometry();
    frame.setHeight(std::max(0, frame.height() - m_decalageFenetre));
    window()->setGeometry(frame);
}

void KLNewIndiWindowController::saveSplitState()
{
    // A state taken with the union zone hidden would record no usable height for it, and the next
    // window would have to fall back on the defaults.
    if (!m_model->isUnionZoneRole() || !m_vueZoneUnion->isVisible())
        return;
    KLUserDefaults::standardUserDefaults().setObject(
        m_mainSplitView->saveState(), KLNewIndiLayout::kSplitSettingsKey);
}

// --- Create, Choose, OK and Cancel ---------------------------------------------------------

bool KLNewIndiWindowController::hasModalWindow() const
{
    // True when another fake-modal window lies over this one. That window is brought to the front,
    // and the callers give up their action so that the user answers it first.
    QObject *top = KLFauxModal::topWindow();
    if (!top || top == window())
        return false;
    if (auto *other = qobject_cast<KLWindow *>(top))
        other->orderFront();
    return true;
}

void KLNewIndiWindowController::endEditing()
{
    if (window())
        window()->endEditingAndFocus();
}

QStringList KLNewIndiWindowController::datesToCheck() const
{
    // Birth, death, then the union's date; empty fields are included as empty texts.
    QStringList dates;
    if (m_panelIndi)
        dates << m_panelIndi->textFieldNaisDate()->text() << m_panelIndi->textFieldDecesDate()->text();
    if (m_panelUnion && m_panelUnion->textFieldDate())
        dates << m_panelUnion->textFieldDate()->text();
    return dates;
}

QList<QWidget *> KLNewIndiWindowController::arrayTabulationsIndi() const
{
    QList<QWidget *> fields;
    if (m_panelIndi) {
        for (KLTextField *field : m_panelIndi->arrayTabulations())
            fields << field;
    }
    return fields;
}

QWidget *KLNewIndiWindowController::unionTextFieldDate() const
{
    return m_panelUnion ? m_panelUnion->textFieldDate() : nullptr;
}

KLListeCompletionController *KLNewIndiWindowController::completionsController() const
{
    return dynamic_cast<KLListeCompletionController *>(KLWindowController::completionsController());
}

KLFlashIndiValues KLNewIndiWindowController::indiValues() const
{
    if (m_panelIndi) {
        KLFlashIndiValues values = m_panelIndi->values();
        // The person has no identifier yet, so the media are filed under a temporary owner, the
        // one that dropTemporaryMedia clears on Cancel and at opening.
        values.mediaOwner = KLNewIndiModel::kProprietaireTemporaire;
        return values;
    }
    KLFlashIndiValues values;
    values.personne.nom = m_model->filtreNom();
    values.personne.prenoms = m_model->filtrePrenoms();
    // A filter of 0 means that no sex was chosen, which a record stores as undetermined.
    values.personne.sexe = m_model->filtreSexe() ? m_model->filtreSexe() : KLIndividu::kSexeIndetermine;
    values.mediaOwner = KLNewIndiModel::kProprietaireTemporaire;
    return values;
}

void KLNewIndiWindowController::clickCreateIndiButton()
{
    // Leaving the field makes it finish its editing, so the dates checked next are those the user
    // sees.
    if (QWidget *focus = window()->focusWidget())
        focus->clearFocus();
    if (!KLNewIndiModel::datesValides(datesToCheck()))
        return;
    if (hasModalWindow())
        return;
    endEditing();
    goOn(m_model->clickCreate(datesToCheck()));
}

void KLNewIndiWindowController::clickChooseIndiButton()
{
    // No date check at this point: validateModalWindow makes it for both ways, and the union's
    // date may not be typed yet.
    endEditing();
    goOn(m_model->clickChoose());
}

void KLNewIndiWindowController::goOn(KLNewIndiModel::Next next)
{
    // A Next value that matches neither branch leaves the window as it is.
    if (next == KLNewIndiModel::Next::ExpandUnion) {
        expandWindow();
        // Refreshed here too, because expandWindow returns at once when the zone is already open,
        // and otherwise updates them only when its animation ends.
        changeLabelInfosUnion();
        enableControls();
    } else if (next == KLNewIndiModel::Next::Validate) {
        validateModalWindow();
    }
}

// Makes what the model's state calls for. A typed person is created, with a union if the role has
// one; a chosen person gets a new union in the spouse roles; for the other roles nothing is
// created and the chosen identifier is returned. The last field of the result says whether a
// person was created. validateModalWindow passes this method to the model, which calls it during
// validation.
KLResult<KLNewIndiModel::Result> KLNewIndiWindowController::createRecords(const KLNewIndiModel &model)
{
    if (!m_document)
        return klError(KLErrorCode::RecordNoDocument);
    KLNewIndiCreation creation(m_document);
    const int type = model.typeIndi();
    // The reference is copied; without one, a blank person of the document takes its place.
    const KLIndividu reference = model.mainIndi() ? *model.mainIndi() : KLIndividu(m_document);
    const KLFlashUnionValues unionValues = m_panelUnion ? m_panelUnion->values() : KLFlashUnionValues();
    if (!model.newIndiExists()) {
        const KLResult<KLNewIndiCreation::Created> made
            = creation.create(type, reference, indiValues(), unionValues);
        if (!made) {
            // Keeps the fact that the refusal was already shown, so that validateModalWindow does
            // not show a second alert for it.
            m_creationAlerted = creation.refusalShown();
            return made.error();
        }
        return KLNewIndiModel::Result { made.value().indiID, made.value().unionID, true };
    }
    if (!KLNewIndiCreation::roleCreatesUnion(type))
        return KLNewIndiModel::Result { model.newIndiId(), 0, false };
    // The union of a chosen spouse: all of it or nothing, its undo actions
    // included.
    const KLResult<KLNewIndiCreation::Created> made
        = creation.create(type, reference, indiValues(), unionValues, model.newIndiId());
    if (!made) {
        // A union the document refused has had its alert already.
        m_creationAlerted = creation.refusalShown();
        return made.error();
    }
    return KLNewIndiModel::Result { model.newIndiId(), made.value().unionID, false };
}

void KLNewIndiWindowController::validateModalWindow()
{
    // A double click on a row or a repeated key can ask twice; the second request stops here.
    if (m_model->didValidate() || m_handedOver)
        return;
    // Commits the field being edited before anything is checked or read from the panels.
    endEditing();
    if (hasModalWindow())
        return;
    if (m_model->isUnionZoneRole() && !m_model->canValidate())
        return;
    // The dates may have been typed again since Create.
    if (!KLNewIndiModel::datesValides(datesToCheck()))
        return;
    QPointer<KLUndoManager> undo = m_document ? m_document->undoManager() : nullptr;
    // Opened before the first record is made, so that the creation and the links the document adds
    // afterwards can be undone as one step.
    if (undo)
        undo->beginUndoGrouping();
    std::optional<KLResult<KLNewIndiModel::Result>> made
        = m_model->validate([this](const KLNewIndiModel &model) { return createRecords(model); });
    if (!made)
        return;
    // The model now counts as validated, so Create and Choose go off before the document takes
    // over.
    enableControls();
    collapseWindowBeforeClose();
    if (!*made) {
        // Nothing of the failed creation stays; the document gets no person.
        if (undo)
            undo->endUndoGrouping();
        // Reads the flag and clears it in one go, so a later failure that has shown nothing still
        // gets its alert.
        if (!std::exchange(m_creationAlerted, false))
            KLFamilyFileAlerts::show(made->error());
        finish(0, 0, false);
        return;
    }
    const KLNewIndiModel::Result result = made->value();
    // The document ends the undo group once the links are made.
    finish(result.indiID, result.unionID, result.creation);
}

void KLNewIndiWindowController::abortModalWindow()
{
    // Cancel is ignored once an answer has been given, and while another fake-modal window waits
    // on top.
    if (m_handedOver || hasModalWindow())
        return;
    endEditing();
    m_model->dropTemporaryMedia();
    // Closing moves the focus about; without this, changeDefaultButton would give back the default
    // state that the loop below removes.
    disconnect(m_focusConnection);
    for (QPushButton *button : { m_ok, m_creer, m_choisir })
        button->setDefault(false);
    collapseWindowBeforeClose();
    // Two zeros tell the document that nobody was chosen.
    finish(0, 0, false);
}

void KLNewIndiWindowController::finish(qint64 indiID, qint64 unionID, bool creation)
{
    // Set before the signal and the document's answer, since either may lead back here;
    // validateModalWindow and abortModalWindow then return at once.
    m_handedOver = true;
    m_timerRecherche->stop();
    emit answered(indiID, unionID, creation);
    // The document closes, and may destroy, this window.
    if (MyDocument *document = m_document)
        document->didChooseNewIndi(indiID, unionID, creation);
}

void KLNewIndiWindowController::miseAJourSources(qint64 sourceID)
{
    if (!m_document || sourceID <= 0)
        return;
    // The citation lists hold their rows in memory until the person exists:
    // each row that cites the source gets it as it now is, and a list that
    // had one is set again.
    KLSourceEventController *const controllers[] = {
        m_panelIndi ? m_panelIndi->naissanceSourcesController() : nullptr,
        m_panelIndi ? m_panelIndi->decesSourcesController() : nullptr,
        m_panelUnion ? m_panelUnion->sourcesController() : nullptr,
    };
    // Copies are edited, not the lists on screen. The three positions match the controllers above,
    // and a position without a controller keeps an empty list.
    QList<KLCoupleSourceLien> rows[3];
    for (int i = 0; i < 3; ++i) {
        if (controllers[i])
            rows[i] = controllers[i]->arrSources();
    }
    const QList<bool> matched
        = KLNewIndiCreation(m_document).miseAJourSources(sourceID, { &rows[0], &rows[1], &rows[2] });
    // One flag comes back for each list, in the order given; a list that cites the source nowhere
    // is not set again, which leaves its display undisturbed.
    for (int i = 0; i < 3 && i < matched.size(); ++i) {
        if (matched.at(i) && controllers[i])
            controllers[i]->setArrSources(rows[i]);
    }
}

// --- Keys ------------------------------------------------------------------------------------

KLListeCompletionController *KLNewIndiWindowController::completion() const
{
    return completionsController();
}

bool KLNewIndiWindowController::canProceedKey(int key)
{
    KLListeCompletionController *list = completion();
    // An open completion list sees the key first and decides whether the window may go on with it.
    if (list && list->isListVisible())
        return list->transfertKeyDown(key);
    return true;
}

bool KLNewIndiWindowController::canProceedEvent(QEvent *event)
{
    if (event && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (!canProceedKey(key))
            return false;
        // Escape, once no completion list took it, is the Cancel button.
        if (key == Qt::Key_Escape) {
            abortModalWindow();
            // False marks the key as dealt with, so nothing else acts on the same Escape.
            return false;
        }
        return true;
    }
    return KLWindowController::canProceedEvent(event);
}

// --- Display options -----------------------------------------------------------------------

void KLNewIndiWindowController::openMenuOptions()
{
    KLAppController *app = KLAppController::shared();
    if (!app)
        return;
    // The window's own pop-up ends the editing in the window.
    endEditing();
    QMenu *menu = KLDescribedMenu::menuForDescription(
        app->menuOptionsAffichageForOwner(KLAppController::ownerSaisieFlash), m_popBtnOptions);
    // The menu is made anew at each click and deletes itself when it closes, so that menus do not
    // pile up under the button.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, this,
        [this](QAction *action) { changeModeAffichage(action->data().toLongLong(), action->isSeparator()); });
    // popup returns at once, so the choice arrives later through the signal connected above; the
    // menu opens along the lower edge of the button.
    menu->popup(m_popBtnOptions->mapToGlobal(QPoint(0, m_popBtnOptions->height())));
}

void KLNewIndiWindowController::changeModeAffichage(qint64 tag, bool separator)
{
    KLAppController *app = KLAppController::shared();
    // The separator flag goes along with the tag because a separator also carries a value, which
    // must not be taken for a mode.
    switch (KLNewIndiLayout::choiceForMenuItem(separator, tag)) {
    case KLNewIndiLayout::MenuChoice::Nothing:
        return;
    case KLNewIndiLayout::MenuChoice::Customise:
        changeOptionsAffichage();
        return;
    case KLNewIndiLayout::MenuChoice::Mode:
        if (app)
            app->saveOptionsModeForOwner(KLAppController::ownerSaisieFlash, int(tag));
        // The options are read back after the mode has been saved, so the panels show the new
        // mode.
        reloadOptionsAffichage();
        return;
    }
}

void KLNewIndiWindowController::changeOptionsAffichage()
{
    KLAppController *app = KLAppController::shared();
    if (!app)
        return;
    // The personal mode is stored before the sheet opens.
    app->customiseOptionsAffichageForOwner(KLAppController::ownerSaisieFlash, window());
    // Read again after the sheet call, then applied to the panels.
    m_dicOptionsAffichage = app->loadDisplayedItemsForOwner(KLAppController::ownerSaisieFlash);
    updateInterface();
}

void KLNewIndiWindowController::reloadOptionsAffichage()
{
    if (KLAppController *app = KLAppController::shared())
        m_dicOptionsAffichage = app->loadDisplayedItemsForOwner(KLAppController::ownerSaisieFlash);
    updateInterface();
}

void KLNewIndiWindowController::updateInterface()
{
    // The panels place their rows first; the width is measured on the result.
    if (m_panelIndi)
        m_panelIndi->positionneVues();
    if (m_panelUnion)
        m_panelUnion->positionneVues();
    fitWidthToContents();
}

void KLNewIndiWindowController::fitWidthToContents()
{
    // The panels ask for the room their shown texts need in the language
    // in use; the window widens to it rather than cut them.
    if (QLayout *layout = window()->layout())
        layout->activate();
    const int needed = window()->minimumSizeHint().width();
    // The window widens but is not narrowed: at 760 with 820 needed it goes to 820, and at 900 it
    // stays, which keeps a width chosen by the user.
    if (window()->width() < needed)
        window()->resize(needed, window()->height());
}
