/*
 * Hides and shows the two side columns of a tree window by moving panes beyond the split view's
 * edges. A click passes the guard, then toggle moves the panes, flips the collapsed flag and
 * stores the visibility; settle finally lays the panes out from the flags, at once or when the
 * animation ends. The two flags are the shared truth: button marks, divider grips and layouts are
 * derived from them. The split view must hold exactly three panes, otherwise nothing is moved.
 */
#include "Arbres/Fenetres/KLArbreSidePanelsController.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLGestionPalettes.h"

#include <QAbstractButton>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalBlocker>

namespace
{

using Rules = KLArbreSidePanelsRules;

// The palette set numbers its columns 0 for the left and 1 for the right.
int columnIndex(KLArbreSidePane side)
{
    return side == KLArbreSidePane::Left ? 0 : 1;
}

} // namespace

KLArbreSidePanelsController::KLArbreSidePanelsController(KLSplitView *splitView, QWidget *leftPane,
    QWidget *rightPane, QAbstractButton *leftButton, QAbstractButton *rightButton,
    KLGestionPalettes *palettes, QObject *parent)
    : QObject(parent)
    , m_split(splitView)
    , m_left(leftPane)
    , m_right(rightPane)
    , m_leftButton(leftButton)
    , m_rightButton(rightButton)
    , m_palettes(palettes)
{
    for (QAbstractButton *button : { leftButton, rightButton }) {
        if (!button)
            continue;
        button->setCheckable(true);
        // On means shown, which agrees with the collapsed flags, both false at the start.
        button->setChecked(true);
    }
    if (leftButton)
        connect(leftButton, &QAbstractButton::clicked, this, [this] { showHideLeftPanel(); });
    if (rightButton)
        connect(rightButton, &QAbstractButton::clicked, this, [this] { showHideRightPanel(); });
}

KLArbreSidePanelsController::~KLArbreSidePanelsController()
{
    if (m_animation)
        m_animation->stop();
}

void KLArbreSidePanelsController::showHideLeftPanel()
{
    click(KLArbreSidePane::Left);
}

void KLArbreSidePanelsController::showHideRightPanel()
{
    click(KLArbreSidePane::Right);
}

void KLArbreSidePanelsController::click(KLArbreSidePane side)
{
    // A checkable button has already flipped its own mark when clicked arrives, so a refused click
    // must put the mark back from the flag.
    if (m_guard.allowClick(side))
        toggle(side);
    else
        syncButton(side);
}

void KLArbreSidePanelsController::toggle(KLArbreSidePane side)
{
    // The move comes before the flip, because showHidePanel reads the old flag to know the
    // direction: collapsed still true means the pane is to be shown.
    showHidePanel(side);
    bool &collapsed = side == KLArbreSidePane::Left ? m_leftCollapsed : m_rightCollapsed;
    collapsed = !collapsed;
    if (m_palettes) {
        m_palettes->makeMultiPaletteVisible(!collapsed, columnIndex(side));
        m_palettes->saveStateListes(true, false);
    }
    syncButton(side);
    // With an animation running, settle waits for its finished signal; laying out now would make
    // the panes jump to their end.
    if (!isAnimating())
        settle();
}

void KLArbreSidePanelsController::showHidePanel(KLArbreSidePane side)
{
    if (!m_split || m_split->count() != 3)
        return;
    const bool showing = side == KLArbreSidePane::Left ? m_leftCollapsed : m_rightCollapsed;
    const Rules::Toggle toggle = Rules::showHidePanel(side, geometry());
    if (toggle.frames.isEmpty())
        return;
    QWidget *pane = side == KLArbreSidePane::Left ? m_left : m_right;
    // settle hid the widget when the column was collapsed, so it must be visible again before it
    // slides in.
    if (showing && pane)
        pane->show();
    // Showing always moves; hiding once the window has loaded.
    applyFrames(toggle.frames, showing || m_collapseWithAnimation);
}

void KLArbreSidePanelsController::loadInitialState()
{
    // Hiding is done without animation during loading; the flag goes back on at the end of this
    // method.
    m_collapseWithAnimation = false;
    const bool leftVisible = !m_palettes || m_palettes->isMultiPaletteVisibleAtIndex(0);
    const bool rightVisible = !m_palettes || m_palettes->isMultiPaletteVisibleAtIndex(1);
    switch (Rules::initialState(leftVisible, rightVisible)) {
    case Rules::Initial::HideLeft:
        // Both flags are still false here, so toggle hides the column and stores it as hidden.
        toggle(KLArbreSidePane::Left);
        break;
    case Rules::Initial::HideRight:
        toggle(KLArbreSidePane::Right);
        break;
    case Rules::Initial::HideBoth:
        // Both columns are stored hidden already: the panes only move out.
        m_leftCollapsed = true;
        m_rightCollapsed = true;
        settle();
        break;
    case Rules::Initial::Nothing:
        break;
    }
    syncButton(KLArbreSidePane::Left);
    syncButton(KLArbreSidePane::Right);
    m_collapseWithAnimation = true;
}

bool KLArbreSidePanelsController::isAnimating() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

bool KLArbreSidePanelsController::splitViewResizeSubviewsWithOldSize(
    KLSplitView *splitView, const QSize &oldSize)
{
    Q_UNUSED(oldSize);
    if (!m_split || splitView != m_split)
        return false;
    if (m_split->count() != 3)
        return false;
    // During a move the answer is still true but the frames are left alone, so a layout does not
    // disturb the animation.
    if (!isAnimating())
        m_split->setSubviewFrames(Rules::layout(geometry()));
    return true;
}

QRect KLArbreSidePanelsController::splitViewEffectiveRect(
    KLSplitView *splitView, const QRect &proposedEffectiveRect, const QRect &drawnRect, int dividerIndex)
{
    Q_UNUSED(drawnRect);
    if (splitView != m_split)
        return proposedEffectiveRect;
    // An empty rectangle leaves the divider nothing to be grabbed by.
    return Rules::isDividerFixed(dividerIndex, m_leftCollapsed, m_rightCollapsed) ? QRect()
                                                                                  : proposedEffectiveRect;
}

void KLArbreSidePanelsController::syncButton(KLArbreSidePane side)
{
    QAbstractButton *button = side == KLArbreSidePane::Left ? m_leftButton : m_rightButton;
    if (!button)
        return;
    const QSignalBlocker blocker(button);
    button->setChecked(!(side == KLArbreSidePane::Left ? m_leftCollapsed : m_rightCollapsed));
}

Rules::Geometry KLArbreSidePanelsController::geometry() const
{
    Rules::Geometry g;
    g.leftCollapsed = m_leftCollapsed;
    g.rightCollapsed = m_rightCollapsed;
    // Without a split view the result carries the flags alone, with the default sizes.
    if (!m_split)
        return g;
    g.width = m_split->width();
    g.height = m_split->height();
    g.divider = m_split->dividerThickness();
    g.panes = m_split->subviewFrames();
    return g;
}

void KLArbreSidePanelsController::applyFrames(const QList<QRect> &frames, bool animated)
{
    // A stopped animation does not emit finished, so the interrupted move does not settle. The new
    // one starts from wherever the panes stand now.
    if (m_animation)
        m_animation->stop();
    if (!animated || m_animationDuration <= 0) {
        m_split->setSubviewFrames(frames);
        return;
    }
    auto *group = new QParallelAnimationGroup(this);
    // The smaller of the two counts bounds the loop, so neither a missing frame nor a missing pane
    // is read.
    for (int i = 0; i < std::min<int>(int(frames.size()), m_split->count()); ++i) {
        auto *move = new QPropertyAnimation(m_split->subview(i), "geometry", group);
        move->setDuration(m_animationDuration);
        move->setStartValue(m_split->subview(i)->geometry());
        move->setEndValue(frames[i]);
        group->addAnimation(move);
    }
    connect(group, &QAbstractAnimation::finished, this, [this] { settle(); });
    // The group deletes itself when it stops and the guarded pointer then becomes null, which
    // isAnimating reads as not moving.
    m_animation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void KLArbreSidePanelsController::settle()
{
    if (!m_split || m_split->count() != 3)
        return;
    // The flags have been flipped by now, so this layout is the final one, and it replaces the
    // animated frames.
    m_split->setSubviewFrames(Rules::layout(geometry()));
    if (m_left)
        m_left->setVisible(!m_leftCollapsed);
    if (m_right)
        m_right->setVisible(!m_rightCollapsed);
}
