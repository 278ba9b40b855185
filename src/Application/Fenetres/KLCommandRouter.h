#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class KLCommandTarget;

// Sends the shared commands where they belong: to the target of the active
// window when it handles the command (a window's controller or its
// document), else to the application's own target. Targets are not owned;
// a window's target goes with its window.
class KLCommandRouter
{
public:
    KLCommandRouter();

    void setApplicationTarget(KLCommandTarget *target) { m_application = target; }
    KLCommandTarget *applicationTarget() const { return m_application; }
    // The target of a top-level window; null removes it.
    void setTarget(QWidget *window, KLCommandTarget *target);
    // Where the active window comes from: QApplication::activeWindow() unless
    // another source is given (tests).
    void setActiveWindowSource(std::function<QWidget *()> source) { m_activeWindow = std::move(source); }

    // The active window (the front window of the application), or null.
    QWidget *activeWindow() const { return m_activeWindow ? m_activeWindow() : nullptr; }
    // The target of the active window, null when it has none.
    KLCommandTarget *activeTarget() const;
    // The target that would carry out the command now; null when none handles it.
    KLCommandTarget *targetFor(const QString &command) const;
    // Whether the command may run now: false when nobody handles it.
    bool validate(const QString &command) const;
    // Carries the command out when it may run now; false when nobody
    // handles it or its target refuses it now.
    bool perform(const QString &command, const QVariant &argument = {});

private:
    std::function<QWidget *()> m_activeWindow;
    std::vector<std::pair<QPointer<QWidget>, KLCommandTarget *>> m_targets;
    KLCommandTarget *m_application = nullptr;
};
