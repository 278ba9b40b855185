/*
 * Swallows the layout requests of a tab widget whose sizes and placement match the snapshot kept
 * from its last placing. Otherwise the filter sends the widget a request of its own, lets that one
 * through, and takes a new snapshot for the next comparison.
 */
#include "MainDocument/Fenetres/KLTabLayoutGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace
{

constexpr const char *kGuarded = "klTabLayoutGuarded";

} // namespace

void KLTabLayoutGuard::install(QTabWidget *tabs)
{
    // The dynamic property marks the widget, so a second install returns here and adds no second
    // filter.
    if (!tabs || tabs->property(kGuarded).toBool())
        return;
    tabs->setProperty(kGuarded, true);
    // The tab widget owns the guard as its child, so the pointer need not be kept.
    new KLTabLayoutGuard(tabs);
}

KLTabLayoutGuard::KLTabLayoutGuard(QTabWidget *tabs)
    : QObject(tabs)
{
    tabs->installEventFilter(this);
}

KLTabLayoutGuard::Placing KLTabLayoutGuard::placingOf(QTabWidget *tabs)
{
    Placing placing;
    placing.size = tabs->size();
    placing.count = tabs->count();
    placing.tabPosition = int(tabs->tabPosition());
    if (QTabBar *bar = tabs->tabBar()) {
        placing.barHint = bar->sizeHint();
        placing.barMinimum = bar->minimumSizeHint();
        placing.bar = bar->geometry();
        placing.barShown = bar->isVisibleTo(tabs);
    }
    // This is the object name Qt gives its inner page stack. If it is not found, the stack fields
    // keep their defaults and compare equal.
    if (auto *stack = tabs->findChild<QStackedWidget *>(
            QStringLiteral("qt_tabwidget_stackedwidget"), Qt::FindDirectChildrenOnly)) {
        placing.stackHint = stack->sizeHint();
        placing.stackMinimum = stack->minimumSizeHint();
        placing.stack = stack->geometry();
    }
    return placing;
}

bool KLTabLayoutGuard::eventFilter(QObject *watched, QEvent *event)
{
    // While m_passing is set, the request sent below goes on to the tab widget instead of entering
    // this filter's logic again.
    if (event->type() != QEvent::LayoutRequest || m_passing)
        return QObject::eventFilter(watched, event);
    auto *tabs = static_cast<QTabWidget *>(watched);
    if (!tabs->isVisible() || tabs->cornerWidget(Qt::TopLeftCorner)
        || tabs->cornerWidget(Qt::TopRightCorner)) {
        // Corner widgets are not part of the snapshot. Dropping it makes the next request that
        // gets past this test go through.
        m_last.reset();
        return QObject::eventFilter(watched, event);
    }
    // Placed by the same sizes, the parts would land where they are. The
    // pages' hints are not among those sizes, only among the tab widget's
    // own: a change of theirs goes on to the layout around.
    const Placing now = placingOf(tabs);
    if (m_last && m_last->placedBy() == now.placedBy()) {
        if (m_last->stackHint != now.stackHint || m_last->stackMinimum != now.stackMinimum)
            tabs->updateGeometry();
        m_last = now;
        return true;
    }
    m_passing = true;
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(tabs, &request);
    m_passing = false;
    // sendEvent returns after the placing is done, so this records where the parts landed; the
    // earlier snapshot may hold their old positions.
    m_last = placingOf(tabs);
    return true;
}
