#include "MainDocument/Fenetres/MyDocumentNoyauController.h"

#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QtMath>

namespace
{

// The boxes by KLNoyauView::Box, with their name lines.
struct BoxNames {
    const char *box;
    const char *line1;
    const char *line2;
};

constexpr BoxNames kBoxes[KLNoyauView::kBoxCount] = {
    { "boxPC", "textFieldPCLine1", "textFieldPCLine2" },
    { "boxPere", "textFieldPereLine1", "textFieldPereLine2" },
    { "boxMere", "textFieldMereLine1", "textFieldMereLine2" },
    { "boxGPPaternel", "textFieldGPPLine1", "textFieldGPPLine2" },
    { "boxGMPaternelle", "textFieldGMPLine1", "textFieldGMPLine2" },
    { "boxGPMaternel", "textFieldGPMLine1", "textFieldGPMLine2" },
    { "boxGMMaternelle", "textFieldGMMLine1", "textFieldGMMLine2" },
};

// By KLNoyauView::CreationLink.
constexpr const char *kLinks[KLNoyauView::kCreationLinkCount]
    = { "textFieldLinkPere", "textFieldLinkMere", "textFieldLinkGPPat", "textFieldLinkGMPat",
          "textFieldLinkGPMat", "textFieldLinkGMMat", "textFieldLinkConjoint", "textFieldLinkEnfant" };

// By KLNoyauView::Branche.
constexpr const char *kBranches[] = { "btnBrancheGPP", "btnBrancheGMP", "btnBrancheGPM", "btnBrancheGMM" };

using Relative = const std::optional<KLIndividu> &(KLIndiNavigation::*)() const;
// The persons of the boxes, by KLNoyauView::Box.
constexpr Relative kRelatives[KLNoyauView::kBoxCount] = { &KLIndiNavigation::indiCentral,
    &KLIndiNavigation::lePere, &KLIndiNavigation::laMere, &KLIndiNavigation::gpPaternel,
    &KLIndiNavigation::gmPaternelle, &KLIndiNavigation::gpMaternel, &KLIndiNavigation::gmMaternelle };

QImage tabImage()
{
    return QImage(QStringLiteral(":/data/Images/icnTabViewP.png"));
}

} // namespace

MyDocumentNoyauController *MyDocumentNoyauController::install(QWidget *area, MyDocument &document)
{
    if (!area || !document.navigation())
        return nullptr;
    auto *controller = new MyDocumentNoyauController(area, document);
    controller->setParent(area);
    document.navigation()->setNoyauView(controller);
    return controller;
}

MyDocumentNoyauController::MyDocumentNoyauController(QWidget *area, MyDocument &document)
    : m_area(area)
    , m_document(document)
    , m_navigation(document.navigation())
{
    setUpBoxes();
    connectLinks();
    connectButtons();
    KLIndiNavigation *navigation = m_navigation;
    connect(navigation, &KLIndiNavigation::noyauLoaded, this, &MyDocumentNoyauController::reload);
    connect(navigation, &KLIndiNavigation::stringsChanged, this, &MyDocumentNoyauController::showNameLines);
    connect(navigation, &KLIndiNavigation::titlesChanged, this, &MyDocumentNoyauController::reloadTitles);
    connect(
        navigation, &KLIndiNavigation::historiqueChanged, this, &MyDocumentNoyauController::reloadHistory);
    auto *tabs = field<QTabWidget>("tabMilieu");
    connect(navigation, &KLIndiNavigation::tabMilieuChanged, tabs, [tabs](int index) {
        if (index >= 0 && index < tabs->count())
            tabs->setCurrentIndex(index);
    });
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_navigation && m_navigation->tabMilieu() != index)
            m_navigation->navigateOngletInTabMilieu(index);
    });
    reload();
}

MyDocumentNoyauController::~MyDocumentNoyauController()
{
    if (m_navigation && m_navigation->noyauView() == this)
        m_navigation->setNoyauView(nullptr);
}

template <typename T> T *MyDocumentNoyauController::field(const char *name) const
{
    T *widget = m_area->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(widget, "MyDocumentNoyauController", name);
    return widget;
}

KLBoxNoyauCase *MyDocumentNoyauController::box(Box which) const
{
    return field<KLBoxNoyauCase>(kBoxes[int(which)].box);
}

// --- What the user does -------------------------------------------------------------

void MyDocumentNoyauController::setUpBoxes()
{
    for (KLBoxNoyauCase *b : m_area->findChildren<KLBoxNoyauCase *>())
        b->setMainDocument(&m_document);
}

void MyDocumentNoyauController::connectLinks()
{
    const auto onLink = [this](const char *name, auto run) {
        connect(field<KLHyperlinkTextField>(name), &KLHyperlinkTextField::action, this, run);
    };
    onLink("textFieldLinkPere", [this] { m_document.creerPere(); });
    onLink("textFieldLinkMere", [this] { m_document.creerMere(); });
    onLink("textFieldLinkConjoint", [this] { m_document.creerUnion(); });
    onLink("textFieldLinkEnfant", [this] { m_document.creerEnfant(); });
    // A grandparent's link is a double click on that grandparent's empty box.
    const std::pair<const char *, Box> grandparents[] = {
        { "textFieldLinkGPPat", Box::GpPaternel },
        { "textFieldLinkGMPat", Box::GmPaternelle },
        { "textFieldLinkGPMat", Box::GpMaternel },
        { "textFieldLinkGMMat", Box::GmMaternelle },
    };
    for (const auto &[link, which] : grandparents) {
        KLBoxNoyauCase *b = box(which);
        onLink(link, [this, b] {
            KLBoxNoyauInfo info;
            info.boxType = b->boxType();
            info.titleValue = b->codeID();
            m_document.didDoubleClickInBoxNoyau(info);
        });
    }
}

void MyDocumentNoyauController::connectButtons()
{
    KLIndiNavigation *navigation = m_navigation;
    void (KLIndiNavigation::*moves[])()
        = { &KLIndiNavigation::moveGpPaternelToPC, &KLIndiNavigation::moveGmPaternelleToPC,
              &KLIndiNavigation::moveGpMaternelToPC, &KLIndiNavigation::moveGmMaternelleToPC };
    for (int i = 0; i < 4; ++i)
        connect(field<QAbstractButton>(kBranches[i]), &QAbstractButton::clicked, navigation, moves[i]);

    auto *back = field<KLButtonWithDelayedMenu>("btnHistoPrecedent");
    auto *forward = field<KLButtonWithDelayedMenu>("btnHistoSuivant");
    back->setADelegate(this);
    forward->setADelegate(this);
    connect(back, &QAbstractButton::clicked, navigation, &KLIndiNavigation::previousIndiHistorique);
    connect(forward, &QAbstractButton::clicked, navigation, &KLIndiNavigation::nextIndiHistorique);
}

QMenu *MyDocumentNoyauController::menuForDelayedButton(KLButtonWithDelayedMenu *button)
{
    if (!m_navigation)
        return nullptr;
    const bool back = button->objectName() == QLatin1String("btnHistoPrecedent");
    const QList<KLHistoriqueMenuItem> items = m_navigation->menuHistorique(back);
    if (items.isEmpty())
        return nullptr;
    delete m_menu.data();
    m_menu = new QMenu(button);
    for (const KLHistoriqueMenuItem &item : items) {
        QAction *action = m_menu->addAction(item.title);
        if (!item.icon.isNull())
            action->setIcon(QIcon(QPixmap::fromImage(item.icon)));
        action->setData(item.tag);
        const qint64 tag = item.tag;
        connect(action, &QAction::triggered, this, [this, tag] {
            if (m_navigation)
                m_navigation->didChooseIndiInHistorique(tag);
        });
    }
    return m_menu;
}

// --- The controller's state ------------------------------------------------------------

void MyDocumentNoyauController::reload()
{
    if (!m_navigation || !m_area)
        return;
    KLIndiNavigation &navigation = *m_navigation;
    for (int i = 0; i < kBoxCount; ++i) {
        const std::optional<KLIndividu> &person = (navigation.*kRelatives[i])();
        box(Box(i))->setCodeID(person ? person->codeID() : 0);
        // The centre person's own picture is the media strip's.
        if (i != int(Box::CentrePerson))
            setBoxShowsMedia(Box(i), person && person->bHasMedias());
    }
    for (int i = 0; i < 4; ++i)
        setBrancheToolTip(Branche(i), navigation.brancheToolTip(i));
    setLienButtonsEnabled(!navigation.liensIndi().isEmpty());
    showNameLines();
    showCreationLinks();
    showTabImages();
    reloadTitles();
    reloadHistory();
}

void MyDocumentNoyauController::showNameLines()
{
    if (!m_navigation || !m_area)
        return;
    for (int i = 0; i < kBoxCount; ++i) {
        const std::optional<KLIndividu> &person = (m_navigation->*kRelatives[i])();
        // The grandparents' lines are the small ones.
        const bool small = i >= int(Box::GpPaternel);
        if (!person)
            setBoxLines(Box(i), {}, {});
        else if (small)
            setBoxLines(Box(i), person->attStrNP1Small(), person->attStrNP2Small());
        else
            setBoxLines(Box(i), person->attStrNP1Med(), person->attStrNP2Med());
    }
}

void MyDocumentNoyauController::showCreationLinks()
{
    const KLIndiNavigation &navigation = *m_navigation;
    const bool centre = navigation.indiCentral().has_value();
    const bool pere = navigation.lePere().has_value();
    const bool mere = navigation.laMere().has_value();
    const bool shown[kCreationLinkCount] = { centre && !pere, centre && !mere,
        pere && !navigation.gpPaternel(), pere && !navigation.gmPaternelle(),
        mere && !navigation.gpMaternel(), mere && !navigation.gmMaternelle(), centre, centre };
    for (int i = 0; i < kCreationLinkCount; ++i)
        setCreationLinkVisible(CreationLink(i), shown[i]);
}

void MyDocumentNoyauController::showTabImages()
{
    const KLIndiNavigation &navigation = *m_navigation;
    const std::optional<KLIndividu> &centre = navigation.indiCentral();
    const bool filled[kTabMilieuCount] = { !navigation.unions().isEmpty(),
        centre && centre->hasChampUtilisateur(), !navigation.liensIndi().isEmpty() };
    for (int i = 0; i < kTabMilieuCount; ++i)
        setTabMilieuImage(i, filled[i] ? tabImage() : QImage());
}

void MyDocumentNoyauController::reloadTitles()
{
    if (m_navigation && m_area)
        setTitles(
            m_navigation->bTitleParentsPC(), m_navigation->bTitleUnionsPC(), m_navigation->bTitleEnfantsPC());
}

void MyDocumentNoyauController::reloadHistory()
{
    if (m_navigation && m_area) {
        setHistoryButtons(m_navigation->backButtonEnabled(), m_navigation->backButtonToolTip(),
            m_navigation->forwardButtonEnabled(), m_navigation->forwardButtonToolTip());
    }
}

// --- KLNoyauView ------------------------------------------------------------------------

void MyDocumentNoyauController::setBoxLines(
    Box which, const KLAttributedString &line1, const KLAttributedString &line2)
{
    const BoxNames &names = kBoxes[int(which)];
    field<KLTextField>(names.line1)->setAttributedStringValue(line1);
    field<KLTextField>(names.line2)->setAttributedStringValue(line2);
    box(which)->update();
}

void MyDocumentNoyauController::setBoxShowsMedia(Box which, bool shown)
{
    box(which)->showMedia(shown);
}

void MyDocumentNoyauController::setCreationLinkVisible(CreationLink link, bool visible)
{
    field<KLHyperlinkTextField>(kLinks[int(link)])->setVisible(visible);
}

void MyDocumentNoyauController::setBrancheToolTip(Branche branche, const QString &toolTip)
{
    field<QAbstractButton>(kBranches[int(branche)])->setToolTip(toolTip);
}

void MyDocumentNoyauController::setTitles(
    const QString &parents, const QString &unions, const QString &enfants)
{
    field<QLabel>("labelTitreParentsPC")->setText(parents);
    field<QLabel>("labelTitreUnionsPC")->setText(unions);
    field<QLabel>("labelTitreEnfantsPC")->setText(enfants);
}

void MyDocumentNoyauController::setTabMilieuImage(int tab, const QImage &image)
{
    auto *tabs = field<QTabWidget>("tabMilieu");
    if (tab >= 0 && tab < tabs->count())
        tabs->setTabIcon(tab, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void MyDocumentNoyauController::setLienButtonsEnabled(bool enabled)
{
    for (const char *name : { "btnRemoveIndiLie", "btnEditIndiLie", "btnNavigateIndiLie" })
        field<QAbstractButton>(name)->setEnabled(enabled);
}

void MyDocumentNoyauController::setHistoryButtons(
    bool backEnabled, const QString &backToolTip, bool forwardEnabled, const QString &forwardToolTip)
{
    auto *back = field<QAbstractButton>("btnHistoPrecedent");
    auto *forward = field<QAbstractButton>("btnHistoSuivant");
    back->setEnabled(backEnabled);
    back->setToolTip(backToolTip);
    forward->setEnabled(forwardEnabled);
    forward->setToolTip(forwardToolTip);
}

void MyDocumentNoyauController::setStatusBar(const StatusBar &bar)
{
    QWidget *window = m_area->window();
    auto *fichier = window->findChild<QLabel *>(QStringLiteral("labelStatusBarFichier"));
    auto *pc = window->findChild<QWidget *>(QStringLiteral("vueStatusBarPC"));
    if (!fichier || !pc)
        return;
    fichier->setText(bar.fichierText);
    if (bar.fichierWidth > 0)
        fichier->setFixedWidth(qCeil(bar.fichierWidth));
    if (bar.pcAreaWidth > 0)
        pc->setFixedWidth(qCeil(bar.pcAreaWidth));
    if (!bar.hasPersonPart)
        return;
    // The centre-person area is laid out by the controller: each label at
    // its offset, as wide as its text.
    const auto place = [pc](const char *name, qreal x, qreal width, const QString &text) {
        if (auto *label = pc->findChild<QLabel *>(QLatin1String(name))) {
            label->setText(text);
            label->move(qRound(x), 0);
            label->resize(qCeil(width > 0 ? width : label->sizeHint().width()), pc->height());
        }
    };
    place("labelStatusBarEnfants", 0, bar.enfantsWidth, bar.enfantsText);
    const std::pair<const char *, const char *> badges[] = {
        { "vueStatusBarGarcons", "labelStatusBarGarcons" },
        { "vueStatusBarFilles", "labelStatusBarFilles" },
        { "vueStatusBarIndetermines", "labelStatusBarIndetermines" },
    };
    for (int i = 0; i < 3; ++i) {
        auto *view = pc->findChild<QWidget *>(QLatin1String(badges[i].first));
        auto *label = pc->findChild<QLabel *>(QLatin1String(badges[i].second));
        if (!view || !label)
            continue;
        view->setVisible(bar.badges[i].visible);
        if (!bar.badges[i].visible)
            continue;
        label->setText(bar.badges[i].count);
        view->adjustSize();
        view->move(qRound(bar.badges[i].x), 0);
    }
    if (auto *booleens = pc->findChild<QWidget *>(QStringLiteral("vueStatusBarBooleens")))
        booleens->move(qRound(bar.booleensX), 0);
    place("labelStatusBarNumero", bar.numeroX, bar.numeroWidth, bar.numeroText);
}
