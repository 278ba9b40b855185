#include "Outils/Controls/Fenetres/KLButtonWithDelayedMenu.h"

#include <QMenu>
#include <QMouseEvent>

#include <cmath>

namespace
{
constexpr int kDelayMs = 400;
// Moving less than this far from the press point is not a drag.
constexpr qreal kDragDistance = 3;
} // namespace

KLButtonWithDelayedMenuDelegate::~KLButtonWithDelayedMenuDelegate() = default;
QMenu *KLButtonWithDelayedMenuDelegate::menuForDelayedButton(KLButtonWithDelayedMenu *)
{
    return nullptr;
}

KLButtonWithDelayedMenu::KLButtonWithDelayedMenu(QWidget *parent)
    : QPushButton(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &KLButtonWithDelayedMenu::pressHeld);
}

void KLButtonWithDelayedMenu::setNormalState(const QIcon &icon)
{
    m_normalState = icon;
    setIcon(icon);
}

void KLButtonWithDelayedMenu::showNormalState()
{
    // Only a press that showed the alternate icon puts the icon at rest
    // back: a button given its icon alone keeps it.
    if (!m_altState.isNull())
        setIcon(m_normalState);
}

void KLButtonWithDelayedMenu::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    if (!m_altState.isNull())
        setIcon(m_altState);
    setDown(true);
    m_pressPoint = event->position();
    m_pressed = true;
    m_delay.start();
}

void KLButtonWithDelayedMenu::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF moved = event->position() - m_pressPoint;
    if (std::abs(moved.x()) >= kDragDistance || std::abs(moved.y()) >= kDragDistance)
        endPress(true);
}

void KLButtonWithDelayedMenu::mouseReleaseEvent(QMouseEvent *)
{
    if (m_pressed)
        endPress(true);
}

void KLButtonWithDelayedMenu::endPress(bool click)
{
    m_delay.stop();
    m_pressed = false;
    setDown(false);
    if (click && isEnabled())
        emit clicked(false);
    showNormalState();
}

void KLButtonWithDelayedMenu::pressHeld()
{
    m_pressed = false;
    setDown(false);
    if (m_delegate)
        m_menu = m_delegate->menuForDelayedButton(this);
    if (!m_menu || m_menu->actions().isEmpty()) {
        showNormalState();
        return;
    }
    // The alternate icon stays until the menu closes.
    connect(
        m_menu, &QMenu::aboutToHide, this, [this] { showNormalState(); }, Qt::SingleShotConnection);
    m_menu->popup(mapToGlobal(QPoint(0, height()))); // just below the button, at its left edge
}
