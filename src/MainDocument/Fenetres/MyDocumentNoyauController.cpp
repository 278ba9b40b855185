/*
 * Joins the family-core widgets, found by object name, to the document and its centre-person
 * navigation. install() makes the controller the navigation's view; after each noyauLoaded,
 * reload() gives the boxes their codes and shows or hides the creation links, while the
 * navigation's calls on the view interface fill texts, icons and the status bar. Clicks go the
 * other way, to MyDocument or KLIndiNavigation. The lookups share one cache by name. The texts of
 * the links in boxes and of the file counts are kept whole, so that they can be shortened anew
 * when the room changes.
 */
#include "MainDocument/Fenetres/MyDocumentNoyauController.h"

#include "MainDocument/Fenetres/KLTabLayoutGuard.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"
#include "MainDocument/Noyau/KLNoyauDropRules.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "Outils/Controls/Fenetres/KLTextField.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <QtMath>

namespace
{

// The boxes by KLNoyauView::Box, with their name lines.
struct BoxNames {
    const char *box;
    const char *line1;
    const char *line2;
};

// The order follows the Box enumeration, as in kRelatives: the same number indexes both tables, so
// moving an entry in one of them alone would show a person in another's box.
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

} // namespace

// Returns null, with nothing created, when the area or the navigation is missing. Otherwise the
// area owns the controller. The navigation learns of its view after the constructor has run, so
// the first reload() comes before any call it makes through the view interface.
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
    // A move changes texts inside the tab widgets around the area, not their
    // sizes: the changed widgets paint, not the whole pages.
    for (QWidget *w = area; w; w = w->parentWidget()) {
        // The walk starts at the area itself and goes up through its parents, so nested tab
        // widgets each get a guard. tabMilieu lies inside the area, out of reach of this walk, and
        // gets its own below.
        if (auto *around = qobject_cast<QTabWidget *>(w))
            KLTabLayoutGuard::install(around);
    }
    KLTabLayoutGuard::install(field<QTabWidget>("tabMilieu"));
    KLIndiNavigation *navigation = m_navigation;
    connect(navigation, &KLIndiNavigation::noyauLoaded, this, &MyDocumentNoyauController::reload);
    connect(navigation, &KLIndiNavigation::stringsChanged, this,
        &MyDocumentNoyauController::showCentrePersonLines);
    auto *tabs = field<QTabWidget>("tabMilieu");
    connect(navigation, &KLIndiNavigation::tabMilieuChanged, tabs, [tabs](int index) {
        // An index outside the tabs is ignored, so the current tab stays as it is.
        if (index >= 0 && index < tabs->count())
            tabs->setCurrentIndex(index);
    });
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // A tab change that the navigation already holds is not sent back to it; without the
        // comparison, its own move of the tabs could return to it as if the user had clicked.
        if (m_navigation && m_navigation->tabMilieu() != index)
            m_navigation->navigateOngletInTabMilieu(index);
    });
    // Shows what the navigation already holds: a load finished before the connections above sent
    // no signal here.
    reload();
}

MyDocumentNoyauController::~MyDocumentNoyauController()
{
    // The pointer reads null if the navigation has gone first. A view set later in this one's
    // place is left alone; otherwise the navigation must not keep a pointer to a destroyed
    // controller.
    if (m_navigation && m_navigation->noyauView() == this)
        m_navigation->setNoyauView(nullptr);
}

template <typename T> T *MyDocumentNoyauController::found(QWidget *root, const char *name) const
{
    // The widgets live as long as the window: each is looked up once, again
    // only when it has gone or left that root.
    if (!root)
        return nullptr;
    // One slot per name, whatever the root: a widget cached under another root or of another type
    // is searched for again and the result replaces it. A name that is not found leaves a null
    // slot, so the next call searches again and finds a widget created in the meantime.
    QPointer<QWidget> &slot = m_found[QByteArray(name)];
    if (!slot || !root->isAncestorOf(slot) || !qobject_cast<T *>(slot.data()))
        slot = root->findChild<T *>(QLatin1String(name));
    // static_cast is enough here: the slot has either just passed the qobject_cast or been filled
    // by findChild() for the same type.
    return static_cast<T *>(slot.data());
}

template <typename T> T *MyDocumentNoyauController::field(const char *name) const
{
    // For widgets the layout must have. Callers use the result without a null test, so each name
    // passed here has to exist in the area with that type; where assertions are on, a wrong name
    // stops here and is printed.
    T *widget = found<T>(m_area, name);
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
    for (int i = 0; i < kCreationLinkCount; ++i) {
        auto *link = field<KLHyperlinkTextField>(kLinks[i]);
        // The links of the parents and grandparents lie inside their boxes. Those for a spouse and
        // a child stand in a row of the form and keep their whole text.
        if (!qobject_cast<KLBoxNoyauCase *>(link->parentWidget()))
            continue;
        // Stored before fitBoxLink() first shortens it: read back from the label later, the text
        // might already be cut.
        m_boxLinkTexts.insert(link, link->text());
        // The box's width decides the link's, not the link's whole text.
        QSizePolicy policy = link->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        link->setSizePolicy(policy);
        link->installEventFilter(this);
        fitBoxLink(link);
    }
}

void MyDocumentNoyauController::fitBoxLink(QLabel *link)
{
    const QString whole = m_boxLinkTexts.value(link);
    // A label's default indent is -1, which qMax() turns into 0 so that it does not add room. With
    // a contents width of 120, a margin of 3 and that indent, 120 - 6 - 0 = 114 pixels remain. A
    // box narrower than its margins counts as 0 below.
    const int room = link->contentsRect().width() - 2 * link->margin() - 2 * qMax(0, link->indent());
    const QString shown = link->fontMetrics().elidedText(whole, Qt::ElideRight, qMax(0, room));
    // A new text can bring on a new layout and with it another Resize, which comes back here
    // through eventFilter(); leaving an equal text alone ends that round.
    if (link->text() != shown)
        link->setText(shown);
    // The tool tip carries the whole text while the label is cut, and is emptied again once the
    // text fits.
    link->setToolTip(shown != whole ? whole : QString());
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
    for (const char *link :
        { "textFieldLinkGPPat", "textFieldLinkGMPat", "textFieldLinkGPMat", "textFieldLinkGMMat" })
        onLink(
            link, [this, link] { KLNoyauDropRules::clickOnLinkCreationGP(m_document, QLatin1String(link)); });
}

void MyDocumentNoyauController::connectButtons()
{
    KLIndiNavigation *navigation = m_navigation;
    // Same order as kBranches and as the index eventFilter() passes to brancheToolTip(): i = 2
    // joins btnBrancheGPM to moveGpMaternelToPC. Change the three together.
    void (KLIndiNavigation::*moves[])()
        = { &KLIndiNavigation::moveGpPaternelToPC, &KLIndiNavigation::moveGmPaternelleToPC,
              &KLIndiNavigation::moveGpMaternelToPC, &KLIndiNavigation::moveGmMaternelleToPC };
    for (int i = 0; i < 4; ++i) {
        auto *branche = field<QAbstractButton>(kBranches[i]);
        connect(branche, &QAbstractButton::clicked, navigation, moves[i]);
        // Its tool tip names the grandparent's parents, read when it shows.
        branche->installEventFilter(this);
    }

    auto *back = field<KLButtonWithDelayedMenu>("btnHistoPrecedent");
    auto *forward = field<KLButtonWithDelayedMenu>("btnHistoSuivant");
    back->setADelegate(this);
    forward->setADelegate(this);
    // Their tool tips name the persons they lead to, read when one shows.
    back->installEventFilter(this);
    forward->installEventFilter(this);
    connect(back, &QAbstractButton::clicked, navigation, &KLIndiNavigation::previousIndiHistorique);
    connect(forward, &QAbstractButton::clicked, navigation, &KLIndiNavigation::nextIndiHistorique);
    // A parent button adds the missing parent or removes the link to the
    // present one.
    connect(field<QAbstractButton>("btnPere"), &QAbstractButton::clicked, this,
        [this] { m_document.creerPere(); });
    connect(field<QAbstractButton>("btnMere"), &QAbstractButton::clicked, this,
        [this] { m_document.creerMere(); });
}

// Builds the menu anew at each call from the history as it stands, and returns null when there is
// no navigation or no entry. The button's name picks the direction: a button other than
// btnHistoPrecedent gets the forward list.
QMenu *MyDocumentNoyauController::menuForDelayedButton(KLButtonWithDelayedMenu *button)
{
    if (!m_navigation)
        return nullptr;
    const bool back = button->objectName() == QLatin1String("btnHistoPrecedent");
    const QList<KLHistoriqueMenuItem> items = m_navigation->menuHistorique(back);
    if (items.isEmpty())
        return nullptr;
    // The last menu is dropped here, not when it closes. Its button owns it too; if that has
    // already deleted it, the QPointer is null and the delete does nothing.
    delete m_menu.data();
    m_menu = new QMenu(button);
    for (const KLHistoriqueMenuItem &item : items) {
        QAction *action = m_menu->addAction(item.title);
        if (!item.icon.isNull())
            action->setIcon(QIcon(QPixmap::fromImage(item.icon)));
        action->setData(item.tag);
        // Copied into the lambda, because items is a local list that has gone by the time an entry
        // is chosen.
        const qint64 tag = item.tag;
        connect(action, &QAction::triggered, this, [this, tag] {
            if (m_navigation)
                m_navigation->didChooseIndiInHistorique(tag);
        });
    }
    return m_menu;
}

// --- The controller's state ------------------------------------------------------------

void MyDocumentNoyauController::showCentrePersonLines()
{
    if (!m_navigation || !m_area)
        return;
    // stringsChanged is connected straight to this method, so it refreshes the two lines without
    // giving the boxes their codes again. Without a centre person both lines are emptied.
    const std::optional<KLIndividu> &centre = m_navigation->indiCentral();
    if (centre)
        setBoxLines(Box::CentrePerson, centre->attStrNP1Med(), centre->attStrNP2Med());
    else
        setBoxLines(Box::CentrePerson, {}, {});
}

void MyDocumentNoyauController::reload()
{
    if (!m_navigation || !m_area)
        return;
    for (int i = 0; i < kBoxCount; ++i) {
        // Calls the getter that the table holds for this box: i = 1 reads lePere() for boxPere. An
        // absent relative gives the code 0, so no box keeps the person of the previous load.
        const std::optional<KLIndividu> &person = (m_navigation->*kRelatives[i])();
        box(Box(i))->setCodeID(person ? person->codeID() : 0);
    }
    showCentrePersonLines();
    const KLNoyauDropRules::LiensCreation liens
        = KLNoyauDropRules::liensCreation(KLNoyauDropRules::Famille::of(*m_navigation));
    // In the order of CreationLink, as in kLinks: shown[6] is liens.conjoint and kLinks[6] is
    // textFieldLinkConjoint.
    const bool shown[kCreationLinkCount] = { liens.pere, liens.mere, liens.gpPaternel, liens.gmPaternelle,
        liens.gpMaternel, liens.gmMaternelle, liens.conjoint, liens.enfant };
    for (int i = 0; i < kCreationLinkCount; ++i)
        setCreationLinkVisible(CreationLink(i), shown[i]);
}

// --- KLNoyauView ------------------------------------------------------------------------

void MyDocumentNoyauController::setBoxLines(
    Box which, const KLAttributedString &line1, const KLAttributedString &line2)
{
    const BoxNames &names = kBoxes[int(which)];
    // The pairs hold pointers to the two values, so the attributed strings are not copied into the
    // list.
    for (const auto &[name, value] :
        { std::pair { names.line1, &line1 }, std::pair { names.line2, &line2 } }) {
        auto *line = field<KLTextField>(name);
        // The line takes the font its text is drawn in, so that its height
        // holds that text's ascent and descent and its shortening measures
        // what is drawn.
        if (!value->isEmpty()) {
            // The first character's font stands for the whole line. resolve() keeps what that font
            // sets itself and fills the rest from the line's present font. Bold, italic and
            // underline are then cleared, so that the emphasis of one letter does not become the
            // widget's own font. An empty value skips this and leaves the font of the last text.
            QFont font = value->formatAt(0).font().resolve(line->font());
            font.setBold(false);
            font.setItalic(false);
            font.setUnderline(false);
            // Setting a font can make the widget measure and lay itself out anew, so an equal one
            // is left alone.
            if (font != line->font())
                line->setFont(font);
        }
        line->setAttributedStringValue(*value);
    }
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
    if (tab < 0 || tab >= tabs->count())
        return;
    // A tab given its icon again would lay the whole family core out anew
    // and paint it all: each move gives the same image to every tab.
    const qint64 key = image.isNull() ? 0 : image.cacheKey();
    const auto shown = m_tabImageKeys.constFind(tab);
    // The last test asks the tab itself: if a picture is remembered but the tab has no icon now,
    // or the reverse, the icon is set again despite the equal key.
    if (shown != m_tabImageKeys.constEnd() && *shown == key && tabs->tabIcon(tab).isNull() == (key == 0))
        return;
    m_tabImageKeys.insert(tab, key);
    tabs->setTabIcon(tab, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void MyDocumentNoyauController::setLienButtonsEnabled(bool enabled)
{
    // btnAddIndiLie is not in the list: its state does not depend on this flag.
    for (const char *name : { "btnRemoveIndiLie", "btnEditIndiLie", "btnNavigateIndiLie" })
        field<QAbstractButton>(name)->setEnabled(enabled);
}

void MyDocumentNoyauController::setHistoryButtons(bool backEnabled, bool forwardEnabled)
{
    field<QAbstractButton>("btnHistoPrecedent")->setEnabled(backEnabled);
    field<QAbstractButton>("btnHistoSuivant")->setEnabled(forwardEnabled);
}

void MyDocumentNoyauController::setCoherenceIndicator(bool coherent)
{
    setToolbarImage("btnCoherence", KLNoyauDropRules::imageCoherence(coherent));
}

void MyDocumentNoyauController::setNoteIndicator(bool hasNote)
{
    setToolbarImage("btnNote", KLNoyauDropRules::imageNote(hasNote));
}

void MyDocumentNoyauController::setToolbarImage(const char *button, const QString &image)
{
    QWidget *window = m_area ? m_area->window() : nullptr;
    // A window without toolbar (tests of the family core alone) has none.
    auto *item = found<QToolButton>(window, button);
    // The name last set is kept on the button as a property, so repeating it does not load the
    // picture again. A button without the property reads as an empty name and takes the first
    // picture it is given.
    if (item && item->property("klImage").toString() != image) {
        item->setIcon(QIcon(QStringLiteral(":/data/Images/%1.png").arg(image)));
        item->setProperty("klImage", image);
    }
}

void MyDocumentNoyauController::setParentButtons(
    const QImage &pereImage, const QString &pereToolTip, const QImage &mereImage, const QString &mereToolTip)
{
    const auto set = [this](const char *name, const QImage &image, const QString &toolTip) {
        auto *button = field<QAbstractButton>(name);
        button->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
        button->setToolTip(toolTip);
        // Without a centre person both buttons are disabled, whatever images and tool tips came
        // with the call.
        button->setEnabled(m_navigation && m_navigation->indiCentral());
    };
    set("btnPere", pereImage, pereToolTip);
    set("btnMere", mereImage, mereToolTip);
}

KLStatusBarMetrics MyDocumentNoyauController::statusBarMetrics() const
{
    // Comes back with its defaults when one of the two main parts is absent; a smaller part that
    // is not found leaves just its own fields at their defaults.
    KLStatusBarMetrics metrics;
    QWidget *window = m_area ? m_area->window() : nullptr;
    auto *fichier = found<QLabel>(window, "labelStatusBarFichier");
    auto *pc = found<QWidget>(window, "vueStatusBarPC");
    if (!fichier || !pc)
        return metrics;
    metrics.fichierFont = fichier->font();
    metrics.fichierX = fichier->x();
    // The right edge in the parent's coordinates, which in the bar the form builds are also those
    // of fichierX: an area at x = 300 and 200 wide gives 500.
    metrics.pcAreaRight = pc->mapTo(pc->parentWidget(), QPoint(pc->width(), 0)).x();
    if (auto *enfants = found<QLabel>(pc, "labelStatusBarEnfants")) {
        metrics.enfantsFont = enfants->font();
        metrics.enfantsX = enfants->x();
    }
    const char *badges[] = { "vueStatusBarGarcons", "vueStatusBarFilles", "vueStatusBarIndetermines" };
    for (int i = 0; i < 3; ++i) {
        if (auto *view = found<QWidget>(pc, badges[i])) {
            metrics.badgeX[i] = view->x();
            // setStatusBar() sizes the badges it shows, so a hidden one may have an outdated
            // width; sizeHint() gives what its present text asks for.
            metrics.badgeWidth[i] = view->sizeHint().width();
        }
    }
    if (auto *booleens = found<QWidget>(pc, "vueStatusBarBooleens"))
        metrics.booleensWidth = booleens->width();
    return metrics;
}

void MyDocumentNoyauController::setStatusBar(const KLStatusBarLayout &bar)
{
    QWidget *window = m_area->window();
    auto *fichier = found<QLabel>(window, "labelStatusBarFichier");
    auto *pc = found<QWidget>(window, "vueStatusBarPC");
    if (!fichier || !pc)
        return;
    // Kept for later resizes: fitStatusBarFichier() works from these two values and not from the
    // label, whose text may be cut.
    m_fichierText = bar.fichierText;
    m_fichierWidth = bar.fichierWidth;
    // The filter goes in at the first call that finds the label, and once more if that label has
    // been destroyed and another found. The pointer also tells eventFilter() whose Resize events
    // concern the file counts.
    if (!m_filteredFichier) {
        m_filteredFichier = fichier;
        fichier->installEventFilter(this);
    }
    fitStatusBarFichier();
    // The file counts are fitted before this point because a bar without a person part does not
    // reach the second fitting at the end.
    if (!bar.hasPersonPart)
        return;
    // The centre-person area is laid out by the controller: each label at
    // its offset, as wide as its text.
    const auto place = [this, pc](const char *name, qreal x, qreal width, const QString &text) {
        if (auto *label = found<QLabel>(pc, name)) {
            label->setText(text);
            label->move(qRound(x), 0);
            // The text is set first, since sizeHint() depends on it. A width of 0 or less means
            // "as wide as the text asks"; a given one is rounded up, so that 41.2 becomes 42
            // pixels and the last letter is not cut.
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
        auto *view = found<QWidget>(pc, badges[i].first);
        auto *label = found<QLabel>(pc, badges[i].second);
        if (!view || !label)
            continue;
        view->setVisible(bar.badges[i].visible);
        if (!bar.badges[i].visible)
            continue;
        label->setText(bar.badges[i].count);
        // Has to follow setText(): the badge takes its size from the label's new text.
        view->adjustSize();
        view->move(qRound(bar.badges[i].x), 0);
    }
    if (auto *booleens = found<QWidget>(pc, "vueStatusBarBooleens"))
        booleens->move(qRound(bar.booleensX), 0);
    place("labelStatusBarNumero", bar.numeroX, bar.numeroWidth, bar.numeroText);
    // The numbering shows whole, the file counts giving up their room for it.
    if (auto *numero = found<QLabel>(pc, "labelStatusBarNumero"))
        numero->resize(qMax(numero->width(), numero->sizeHint().width()), numero->height());
    // The area needs what it shows, the numbering as long as its text: the
    // room it was given beyond that goes back to the file counts when
    // they need it.
    int right = 0;
    for (QWidget *part : pc->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isHidden() reads the part's own flag. isVisible() would be false for all of them while
        // the window is not yet shown, and the area would get a width of 0.
        if (part->isHidden())
            continue;
        // A numbering label at x = 210, resized to 150 but with a text that needs 80, counts up to
        // 210 + 80 = 290 and not 360. The other parts count with the width they have.
        const int width = part->objectName() == QLatin1String("labelStatusBarNumero")
            ? part->sizeHint().width()
            : part->width();
        right = qMax(right, part->x() + width);
    }
    pc->setMinimumWidth(right);
    // The new minimum can change the room left to the file counts, so they are fitted a second
    // time.
    fitStatusBarFichier();
}

void MyDocumentNoyauController::fitStatusBarFichier()
{
    QWidget *window = m_area ? m_area->window() : nullptr;
    auto *fichier = found<QLabel>(window, "labelStatusBarFichier");
    if (!fichier)
        return;
    const QFontMetrics metrics(fichier->font());
    // The larger of the computed and the measured width, the latter with 2 pixels to spare: 180.3
    // computed gives 181, 182 measured gives 184, and 184 is kept.
    const int wanted = qMax(qCeil(m_fichierWidth), metrics.horizontalAdvance(m_fichierText) + 2);
    // The counts take the room the bar has up to their whole width; they
    // never widen the window: a narrower bar shortens them, the whole text
    // going to the tool tip.
    fichier->setMinimumWidth(qMin(wanted, metrics.horizontalAdvance(QStringLiteral("\u2026")) + 2));
    // Stops the label at the width of its text, although its size policy would let it expand
    // further.
    fichier->setMaximumWidth(wanted);
    // Read after both limits are set, because a widget outside its new limits is resized at once.
    // That resize can come back here through eventFilter(); the inner run uses the same stored
    // text and so reaches the same result.
    const int width = fichier->width();
    const bool shortened = width < wanted;
    fichier->setText(shortened ? metrics.elidedText(m_fichierText, Qt::ElideRight, width) : m_fichierText);
    fichier->setToolTip(shortened ? m_fichierText : QString());
}

bool MyDocumentNoyauController::eventFilter(QObject *watched, QEvent *event)
{
    // The text is set just before it shows: the event goes on to the widget, whose own handler
    // then displays the new tool tip. The history can therefore change without these texts being
    // kept up to date.
    if (event->type() == QEvent::ToolTip && m_navigation) {
        const QString name = watched->objectName();
        if (name == QLatin1String("btnHistoPrecedent"))
            static_cast<QWidget *>(watched)->setToolTip(m_navigation->backButtonToolTip());
        else if (name == QLatin1String("btnHistoSuivant"))
            static_cast<QWidget *>(watched)->setToolTip(m_navigation->forwardButtonToolTip());
        for (int i = 0; i < 4; ++i) {
            if (name == QLatin1String(kBranches[i]))
                static_cast<QWidget *>(watched)->setToolTip(m_navigation->brancheToolTip(i));
        }
    }
    // The file counts react to a Resize, the links in boxes to a change of font as well. The map
    // lookup leaves out the buttons that share this filter.
    if (watched == m_filteredFichier && event->type() == QEvent::Resize)
        fitStatusBarFichier();
    else if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) {
        if (m_boxLinkTexts.contains(watched))
            fitBoxLink(static_cast<QLabel *>(watched));
    }
    // The base class returns false, so the watched widget still handles the event; this filter
    // adds to that and consumes nothing.
    return QObject::eventFilter(watched, event);
}
