/*
 * Opens and closes the left and right sides of the main split view, keeping collapsed flags,
 * frames, buttons, menu titles and palette blocks in step. User requests pass the toggle guard and
 * then toggle(); the frame arithmetic comes from the rules classes, fed with snapshots taken by
 * state() and geometry(). As the split view's delegate, the controller answers resize and divider
 * questions from the same snapshots. The collapsed flags are the shared state: toggle() computes
 * the movement before it flips one, and hiding a container or reloading its block waits until the
 * movement is over.
 */
#include "MainDocument/Fenetres/MyDocumentSidePanelsController.h"

#include "Application/KLAppController.h"
#include "MainDocument/Fenetres/KLSidePanelsPalettes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"

#include <QAbstractButton>
#include <QAction>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalBlocker>
#include <QTimer>

namespace
{

using Rules = MyDocumentSidePanelsRules;

// Rounds each frame to whole pixels, since the rules reckon in fractions and widgets take
// integers: an x of 200.4 becomes 200. Order and count are kept, so index i still means subview i.
QList<QRect> toRects(const QList<QRectF> &frames)
{
    QList<QRect> rects;
    rects.reserve(frames.size());
    for (const QRectF &frame : frames)
        rects << frame.toRect();
    return rects;
}

// The default source of column counts for the window fit; without an application controller it
// gives default-constructed counts.
KLPaletteColumnCounts applicationColumnCounts()
{
    const KLAppController *controller = KLAppController::shared();
    return controller ? controller->listNumbersForDocument() : KLPaletteColumnCounts {};
}

} // namespace

// Finds the widgets by object name under root. A null root leaves them unset, and a widget that is
// not found only drops its own part, because the methods test for it before use.
MyDocumentSidePanelsController::MyDocumentSidePanelsController(
    QWidget *root, KLSidePanelsPalettes *palettes, QObject *parent)
    : QObject(parent)
    , m_palettes(palettes)
    , m_columnCounts(applicationColumnCounts)
{
    if (!root)
        return;
    m_split = root->findChild<KLSplitView *>(QStringLiteral("mainSplitView"));
    m_left = root->findChild<QWidget *>(QStringLiteral("containerGauche"));
    m_middle = root->findChild<QWidget *>(QStringLiteral("containerMilieu"));
    m_right = root->findChild<QWidget *>(QStringLiteral("containerDroit"));
    m_leftButton = root->findChild<QAbstractButton *>(QStringLiteral("btnLeftCollapse"));
    m_rightButton = root->findChild<QAbstractButton *>(QStringLiteral("btnRightCollapse"));
    m_leftPopUp = root->findChild<QWidget *>(QStringLiteral("popUpPalettesGauche"));
    m_rightPopUp = root->findChild<QWidget *>(QStringLiteral("popUpPalettesDroite"));
    if (m_split)
        m_split->setDelegate(this);
    if (m_leftButton) {
        m_leftButton->setCheckable(true);
        m_leftButton->setChecked(true);
        // Connected to clicked, which setChecked() does not emit, so syncControls() can correct
        // the button without starting another toggle.
        connect(m_leftButton, &QAbstractButton::clicked, this, [this] { showHideLeftPanel(m_leftButton); });
    }
    if (m_rightButton) {
        m_rightButton->setCheckable(true);
        m_rightButton->setChecked(true);
        connect(
            m_rightButton, &QAbstractButton::clicked, this, [this] { showHideRightPanel(m_rightButton); });
    }
}

// Steps down only if it is still the delegate; one set by someone else in the meantime stays in
// place.
MyDocumentSidePanelsController::~MyDocumentSidePanelsController()
{
    if (m_split && m_split->delegate() == this)
        m_split->setDelegate(nullptr);
}

// The controller becomes a child of root, which therefore deletes it; the caller must not.
MyDocumentSidePanelsController *MyDocumentSidePanelsController::install(
    QWidget *root, MyDocument &document, KLSidePanelsPalettes *palettes)
{
    auto *controller = new MyDocumentSidePanelsController(root, palettes, root);
    // Held weakly because the query can outlive the document; a document already gone counts as
    // closing. The query runs at each state() call, so also during resizes and divider questions.
    QPointer<MyDocument> owner(&document);
    controller->setClosingQuery([owner] { return !owner || owner->closeDoc(); });
    return controller;
}

void MyDocumentSidePanelsController::setMenuItems(QAction *left, QAction *right)
{
    m_leftMenuItem = left;
    m_rightMenuItem = right;
    updateMenuTitle(KLSidePanel::Left);
    updateMenuTitle(KLSidePanel::Right);
}

void MyDocumentSidePanelsController::showHideLeftPanel(QObject *sender)
{
    toggleFrom(KLSidePanel::Left, sender);
}

void MyDocumentSidePanelsController::showHideRightPanel(QObject *sender)
{
    toggleFrom(KLSidePanel::Right, sender);
}

// The user's way in, through the guard. A click has already flipped the checkable button, so a
// refusal has to set it back from the collapsed flag.
void MyDocumentSidePanelsController::toggleFrom(KLSidePanel side, QObject *sender)
{
    // Refused, the side stays and its button shows its state again.
    if (MyDocumentSideToggleGuard::allowToggle())
        toggle(side);
    else
        syncControls(side);
    const bool shown = !(side == KLSidePanel::Left ? m_leftCollapsed : m_rightCollapsed);
    // A checkable menu item has flipped itself too; it is set to what the side really shows,
    // whether the toggle was allowed or refused.
    if (auto *item = qobject_cast<QAction *>(sender); item && item->isCheckable())
        item->setChecked(shown);
}

// Flips one side without asking the guard. If no frames come back, nothing moves, but the flag,
// the palettes' stored visibility and the controls still change.
void MyDocumentSidePanelsController::toggle(KLSidePanel side)
{
    // Must come before the flag flips, since it reads the old flag to tell showing from hiding.
    // With the left side open, m_leftCollapsed is false here, so this is a hide; the next lines
    // make it true.
    showHidePanel(side);
    bool &collapsed = side == KLSidePanel::Left ? m_leftCollapsed : m_rightCollapsed;
    collapsed = !collapsed;
    (side == KLSidePanel::Left ? m_leftToReload : m_rightToReload) = !collapsed;
    if (m_palettes)
        m_palettes->makeMultiPaletteVisible(!collapsed, int(side));
    syncControls(side);
    if (m_palettes)
        m_palettes->saveStateListes(true, false);
    if (m_positionneCases) {
        // The timer is bound to this object, so it lapses if the controller is deleted first. The
        // function is tested again when it fires because it may have been replaced by an empty one
        // during the delay.
        QTimer::singleShot(m_dynamicTreeDelay, this, [this] {
            if (m_positionneCases)
                m_positionneCases();
        });
    }
    updateMenuTitle(side);
    // Without a running animation no finished signal will come, so the closing steps are done
    // here; otherwise the handler in applyFrames() does them.
    if (!isAnimating()) {
        settleVisibility();
        reloadSidesShown();
    }
}

void MyDocumentSidePanelsController::showHidePanel(KLSidePanel side)
{
    if (!m_split)
        return;
    const bool showing = side == KLSidePanel::Left ? m_leftCollapsed : m_rightCollapsed;
    const Rules::Toggle toggle = Rules::showHidePanel(side, state(), geometry());
    if (toggle.frames.isEmpty())
        return;
    // The container was hidden when its side collapsed; it has to be visible before it moves, or
    // the opening would not be seen.
    if (showing && container(side))
        container(side)->show();
    // Showing is always animated; hiding only once the window is built.
    applyFrames(toggle.frames, showing || m_collapseWithAnimation, m_animationDuration);
}

bool MyDocumentSidePanelsController::isAnimating() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

// Applies the stored visibility to sides that are still open. toggle() flips rather than sets, so
// calling this with a side already collapsed could open it again.
void MyDocumentSidePanelsController::restoreSideStates()
{
    // Lowered for the length of this method so that a collapsing side jumps to its place; it is
    // raised again before the menu titles are updated.
    m_collapseWithAnimation = false;
    const bool leftVisible = !m_palettes || m_palettes->isMultiPaletteVisibleAtIndex(0);
    const bool rightVisible = !m_palettes || m_palettes->isMultiPaletteVisibleAtIndex(1);
    switch (Rules::restoreSides(leftVisible, rightVisible)) {
    case Rules::Restore::CollapseLeft:
        toggle(KLSidePanel::Left);
        break;
    case Rules::Restore::CollapseRight:
        toggle(KLSidePanel::Right);
        break;
    case Rules::Restore::CollapseBoth:
        // Both blocks are already stored hidden: the sides only move out.
        m_leftCollapsed = true;
        m_rightCollapsed = true;
        if (m_split)
            m_split->resizeSubviewsWithOldSize(m_split->size());
        settleVisibility();
        break;
    case Rules::Restore::Nothing:
        break;
    }
    syncControls(KLSidePanel::Left);
    syncControls(KLSidePanel::Right);
    m_collapseWithAnimation = true;
    updateMenuTitle(KLSidePanel::Left);
    updateMenuTitle(KLSidePanel::Right);
}

// Widens the window and the sides where the palette columns need it. It needs exactly three
// subviews, as the side widths are read at indexes 0 and 2.
void MyDocumentSidePanelsController::checkWindowSizeToFitPalettes()
{
    if (!m_split || m_split->count() != 3)
        return;
    // Brings the frames up to date first, because the widths measured below come from them.
    m_split->resizeSubviewsWithOldSize(m_split->size());
    const MyDocumentSplitViewGeometry g = geometry();
    const KLPaletteColumnCounts counts = m_columnCounts ? m_columnCounts() : KLPaletteColumnCounts {};
    Rules::FitInput input;
    input.columnsLeft = counts.gauche;
    input.columnsRight = counts.droite;
    input.width = g.size.width();
    input.dividerThickness = g.dividerThickness;
    input.left = g.subviews[0].width();
    input.right = g.subviews[2].width();
    const Rules::Fit fit = Rules::checkWindowSizeToFitPalettes(input);
    if (!fit.width && !fit.divider0 && !fit.divider1)
        return;
    const auto [left, right] = Rules::sideWidthsForDividers(g, fit.divider0, fit.divider1, fit.total);
    // The sides take their widths first: the middle takes what the window's
    // new width brings when it reaches the split view.
    m_split->setSubviewFrames(toRects(Rules::framesWithSideWidths(state(), g, left, right)));
    if (fit.width) {
        QWidget *window = m_split->window();
        // Only the difference is added, so whatever the window has around the split view keeps its
        // width. If the split view is 1200 wide, the fit asks for 1300 and the window is 1210, the
        // window becomes 1310.
        const int wider = qRound(*fit.width - g.size.width());
        window->resize(window->width() + wider, window->height());
    }
    m_split->resizeSubviewsWithOldSize(m_split->size());
}

float MyDocumentSidePanelsController::maxWidthForMultiPalette(KLMultiPalettesController *block) const
{
    return block ? maxWidthForBlockView(block->view()) : 0.0F;
}

float MyDocumentSidePanelsController::maxWidthForBlockView(const QWidget *blockView) const
{
    if (!m_split)
        return 0;
    return Rules::maxWidthForMultiPalette(placeOf(blockView), state(), geometry());
}

void MyDocumentSidePanelsController::didAddColonnesInMultiPalette(KLMultiPalettesController *block)
{
    if (block)
        didAddColonnesForBlockView(block->view(), block->largeurMini());
}

// Makes room after a block gained columns. The rules name at most one divider to move, and no move
// leaves the layout untouched.
void MyDocumentSidePanelsController::didAddColonnesForBlockView(const QWidget *blockView, double largeurMini)
{
    if (!m_split)
        return;
    const MyDocumentSplitViewState s = state();
    const MyDocumentSplitViewGeometry g = geometry();
    const auto move = Rules::didAddColonnesInMultiPalette(placeOf(blockView), largeurMini, s, g);
    if (!move)
        return;
    // Only the moved divider carries a position: a move of divider 0 to 260 passes 260 and an
    // empty value, a move of divider 1 the reverse.
    const auto [left, right] = Rules::sideWidthsForDividers(g,
        move->divider == 0 ? std::optional<qreal>(move->position) : std::nullopt,
        move->divider == 1 ? std::optional<qreal>(move->position) : std::nullopt, Rules::contentWidth(s, g));
    m_split->setSubviewFrames(toRects(Rules::framesWithSideWidths(s, g, left, right)));
    m_split->resizeSubviewsWithOldSize(m_split->size());
}

// The window is fitted before the blocks are loaded, and the fit is done even when there are no
// palettes.
void MyDocumentSidePanelsController::reloadPalettes()
{
    checkWindowSizeToFitPalettes();
    if (!m_palettes)
        return;
    m_palettes->loadMultiPalettes();
    m_palettes->initialStateLoading();
    m_palettes->affichePalettesAndLoadContent(true, false, true);
}

// Returns true only when a side had to be opened. False therefore does not mean that the palette
// was not shown: its side may have been open already.
bool MyDocumentSidePanelsController::showPaletteWithName(const QString &name, qint64 bloc)
{
    if (!m_palettes)
        return false;
    const qint64 shownIn = m_palettes->showPaletteWithName(name, bloc);
    const std::optional<KLSidePanel> side
        = Rules::sideToOpenForPalette(shownIn, m_leftCollapsed, m_rightCollapsed);
    if (!side)
        return false;
    // Asked for by a command, not a click: a recent toggle does not refuse it.
    toggle(*side);
    return true;
}

// Returns true without setting frames in two cases: while a side is moving and while the document
// closes. In the first, setting frames would fight the running animation.
bool MyDocumentSidePanelsController::splitViewResizeSubviewsWithOldSize(
    KLSplitView *splitView, const QSize &oldSize)
{
    if (splitView != m_split)
        return false;
    // A side on its way keeps moving; the layout follows when it arrives.
    if (isAnimating())
        return true;
    const MyDocumentSplitViewState s = state();
    const auto frames = MyDocumentSplitViewRules::resizeSubviewsWithOldSize(
        KLDocumentSplitView::Main, s, geometry(), QSizeF(oldSize));
    if (frames)
        m_split->setSubviewFrames(toRects(*frames));
    // Nothing moves while the document closes.
    return frames.has_value() || s.closing;
}

qreal MyDocumentSidePanelsController::splitViewConstrainMinCoordinate(
    KLSplitView *splitView, qreal proposedMin, int dividerIndex)
{
    if (splitView != m_split)
        return proposedMin;
    return MyDocumentSplitViewRules::constrainMinCoordinate(
        KLDocumentSplitView::Main, state(), geometry(), proposedMin, dividerIndex);
}

qreal MyDocumentSidePanelsController::splitViewConstrainMaxCoordinate(
    KLSplitView *splitView, qreal proposedMax, int dividerIndex)
{
    if (splitView != m_split)
        return proposedMax;
    return MyDocumentSplitViewRules::constrainMaxCoordinate(
        KLDocumentSplitView::Main, state(), geometry(), proposedMax, dividerIndex);
}

QRect MyDocumentSidePanelsController::splitViewEffectiveRect(
    KLSplitView *splitView, const QRect &proposedEffectiveRect, const QRect &drawnRect, int dividerIndex)
{
    if (splitView != m_split)
        return proposedEffectiveRect;
    const QRectF rect = MyDocumentSplitViewRules::effectiveRect(
        KLDocumentSplitView::Main, state(), QRectF(proposedEffectiveRect), QRectF(drawnRect), dividerIndex);
    // An empty result is returned as a null rectangle, without position: zero width at x 300 gives
    // QRect(), not a rounded rectangle at 300.
    return rect.isEmpty() ? QRect() : rect.toRect();
}

void MyDocumentSidePanelsController::syncControls(KLSidePanel side)
{
    const bool shown = !(side == KLSidePanel::Left ? m_leftCollapsed : m_rightCollapsed);
    QAbstractButton *button = side == KLSidePanel::Left ? m_leftButton : m_rightButton;
    QWidget *popUp = side == KLSidePanel::Left ? m_leftPopUp : m_rightPopUp;
    if (button) {
        // setChecked() emits toggled when the state changes; blocking it keeps this correction
        // from looking like a user's action to other listeners.
        const QSignalBlocker blocker(button);
        button->setChecked(shown);
    }
    if (popUp)
        popUp->setEnabled(shown);
}

void MyDocumentSidePanelsController::updateMenuTitle(KLSidePanel side)
{
    QAction *item = side == KLSidePanel::Left ? m_leftMenuItem : m_rightMenuItem;
    if (!item)
        return;
    const bool collapsed = side == KLSidePanel::Left ? m_leftCollapsed : m_rightCollapsed;
    item->setText(KLStringCat::localizedStringForKey(Rules::menuTitleKey(side, collapsed)));
}

// Built afresh at each call, so the rules see the current flags and blocks. During toggle() the
// flag still holds its old value when the movement is computed.
MyDocumentSplitViewState MyDocumentSidePanelsController::state() const
{
    MyDocumentSplitViewState s;
    s.closing = m_closing && m_closing();
    s.leftPanelCollapsed = m_leftCollapsed;
    s.rightPanelCollapsed = m_rightCollapsed;
    if (m_palettes) {
        const QList<KLMultiPalettesController *> blocks = m_palettes->multiPalettesArr();
        for (int i = 0; i < blocks.size(); ++i) {
            // Added for each entry, a null block included, so that position i in the widths
            // remains block i.
            s.blockMinimumWidths << m_palettes->largeurMiniforMultiAtIndex(i);
            const Rules::BlockPlace place = blocks[i] ? placeOf(blocks[i]->view()) : Rules::BlockPlace::None;
            s.leftPanelHasBlock = s.leftPanelHasBlock || place == Rules::BlockPlace::Left;
            s.rightPanelHasBlock = s.rightPanelHasBlock || place == Rules::BlockPlace::Right;
        }
    }
    return s;
}

MyDocumentSplitViewGeometry MyDocumentSidePanelsController::geometry() const
{
    MyDocumentSplitViewGeometry g;
    if (!m_split)
        return g;
    g.size = QSizeF(m_split->size());
    g.dividerThickness = m_split->dividerThickness();
    for (const QRect &frame : m_split->subviewFrames())
        g.subviews << QRectF(frame);
    return g;
}

// Looks at the direct parent only; a block nested deeper counts as None. The tests on m_right and
// m_left matter because a block without a parent would otherwise match a container that was not
// found.
MyDocumentSidePanelsRules::BlockPlace MyDocumentSidePanelsController::placeOf(const QWidget *blockView) const
{
    if (blockView && m_right && blockView->parentWidget() == m_right)
        return Rules::BlockPlace::Right;
    if (blockView && m_left && blockView->parentWidget() == m_left)
        return Rules::BlockPlace::Left;
    return Rules::BlockPlace::None;
}

QWidget *MyDocumentSidePanelsController::container(KLSidePanel side) const
{
    return side == KLSidePanel::Left ? m_left : m_right;
}

// Needs a split view, which showHidePanel() has checked. A duration of zero or less sets the
// frames at once.
void MyDocumentSidePanelsController::applyFrames(const QList<QRectF> &frames, bool animated, int duration)
{
    // Stopping a movement midway does not emit finished, so its closing steps are skipped. The new
    // movement starts from the geometry reached and takes them over, including a reload still due
    // for the other side.
    if (m_animation)
        m_animation->stop();
    const QList<QRect> targets = toRects(frames);
    if (!animated || duration <= 0) {
        m_split->setSubviewFrames(targets);
        return;
    }
    auto *group = new QParallelAnimationGroup(this);
    // Bounded by both counts, so surplus frames or subviews are left alone.
    for (int i = 0; i < std::min<int>(targets.size(), m_split->count()); ++i) {
        auto *move = new QPropertyAnimation(m_split->subview(i), "geometry", group);
        move->setDuration(duration);
        move->setStartValue(m_split->subview(i)->geometry());
        move->setEndValue(targets[i]);
        group->addAnimation(move);
    }
    // The group is already stopped when this runs, so isAnimating() is false and the resize really
    // lays the split view out. Visibility comes first, and blocks are reloaded once the frames are
    // final.
    connect(group, &QAbstractAnimation::finished, this, [this] {
        settleVisibility();
        if (m_split)
            m_split->resizeSubviewsWithOldSize(m_split->size());
        reloadSidesShown();
    });
    m_animation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Called at the end of a movement, so a closing side stays visible until it has arrived.
void MyDocumentSidePanelsController::settleVisibility()
{
    if (m_left)
        m_left->setVisible(!m_leftCollapsed);
    if (m_right)
        m_right->setVisible(!m_rightCollapsed);
}

// The flags last until a movement completes, so opening left and then right before left arrives
// reloads both together. They are taken and cleared before the palettes are called, and cleared
// even when there are none.
void MyDocumentSidePanelsController::reloadSidesShown()
{
    const bool left = m_leftToReload && !m_leftCollapsed;
    const bool right = m_rightToReload && !m_rightCollapsed;
    m_leftToReload = false;
    m_rightToReload = false;
    if (!m_palettes)
        return;
    if (left)
        m_palettes->reloadMultiPaletteAtIndex(int(KLSidePanel::Left));
    if (right)
        m_palettes->reloadMultiPaletteAtIndex(int(KLSidePanel::Right));
}
