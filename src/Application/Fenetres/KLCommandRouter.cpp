#include "Application/Fenetres/KLCommandRouter.h"

#include "Application/KLCommandTarget.h"

#include <QApplication>

#include <algorithm>

KLCommandRouter::KLCommandRouter()
    : m_activeWindow([] { return QApplication::activeWindow(); })
{
}

void KLCommandRouter::setTarget(QWidget *window, KLCommandTarget *target)
{
    std::erase_if(m_targets, [window](const auto &entry) { return !entry.first || entry.first == window; });
    if (window && target)
        m_targets.emplace_back(window, target);
}

KLCommandTarget *KLCommandRouter::activeTarget() const
{
    QWidget *active = m_activeWindow ? m_activeWindow() : nullptr;
    if (!active)
        return nullptr;
    active = active->window();
    for (const auto &[window, target] : m_targets) {
        if (window && window == active)
            return target;
    }
    return nullptr;
}

KLCommandTarget *KLCommandRouter::targetFor(const QString &command) const
{
    if (KLCommandTarget *target = activeTarget(); target && target->handlesCommand(command))
        return target;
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
