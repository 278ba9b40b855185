#include "Application/Fenetres/KLCommandRouter.h"

#include "Application/KLCommandTarget.h"

#include <QApplication>

#include <algorithm>

namespace
{

// Longer chains than a window, its document's window and the application
// do not exist; the bound keeps a wrong registration from looping.
constexpr int kMaxChain = 8;

} // namespace

KLCommandRouter::KLCommandRouter()
    : m_activeWindow([] { return QApplication::activeWindow(); })
{
}

void KLCommandRouter::setTarget(QWidget *window, KLCommandTarget *target, QWidget *passesOnTo)
{
    std::erase_if(
        m_targets, [window](const Entry &entry) { return !entry.window || entry.window == window; });
    if (window && (target || passesOnTo))
        m_targets.push_back({ window, target, passesOnTo });
}

const KLCommandRouter::Entry *KLCommandRouter::entryFor(const QWidget *window) const
{
    if (!window)
        return nullptr;
    for (const Entry &entry : m_targets) {
        if (entry.window && entry.window == window)
            return &entry;
    }
    return nullptr;
}

QWidget *KLCommandRouter::activeWindow() const
{
    QWidget *active = m_activeWindow ? m_activeWindow() : nullptr;
    if (active)
        active = active->window();
    m_lastActive.removeAll(nullptr);
    // A window hidden after it was shown has closed.
    const bool closed
        = active && !active->isVisible() && active->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (active && !closed) {
        m_lastActive.removeAll(active);
        m_lastActive.prepend(active);
        return active;
    }
    // A closed window is no longer in front: the one active before it is,
    // until the platform activates another.
    for (const QPointer<QWidget> &window : std::as_const(m_lastActive)) {
        if (window->isVisible() && !window->isMinimized())
            return window;
    }
    return nullptr;
}

KLCommandTarget *KLCommandRouter::activeTarget() const
{
    const Entry *entry = entryFor(activeWindow());
    return entry ? entry->target : nullptr;
}

KLCommandTarget *KLCommandRouter::targetOf(const QWidget *window) const
{
    const Entry *entry = entryFor(window);
    return entry ? entry->target : nullptr;
}

KLCommandTarget *KLCommandRouter::targetFor(const QString &command) const
{
    const Entry *entry = entryFor(activeWindow());
    for (int depth = 0; entry && depth < kMaxChain; ++depth) {
        if (entry->target && entry->target->handlesCommand(command))
            return entry->target;
        entry = entryFor(entry->passesOnTo);
    }
    if (m_application && m_application->handlesCommand(command))
        return m_application;
    return nullptr;
}

bool KLCommandRouter::validate(const QString &command) const
{
    KLCommandTarget *target = targetFor(command);
    return target && target->validateCommand(command);
}

bool KLCommandRouter::perform(const QString &command, const QVariant &argument)
{
    // A shortcut may fire before the menus were validated again.
    KLCommandTarget *target = targetFor(command);
    if (!target || !target->validateCommand(command))
        return false;
    target->performCommand(command, argument);
    return true;
}
