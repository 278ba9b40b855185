#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class KLCommandTarget;

// Sends the shared commands where they belong: along the chain of the front
// window (its own target, then the window it passes on to: a list or tree
// window passes on to its document's main window, whose target is the
// document), else to the application's own target. Targets are not owned;
// a window's target goes with its window.
class KLCommandRouter
{
public:
    KLCommandRouter();

    void setApplicationTarget(KLCommandTarget *target) { m_application = target; }
    KLCommandTarget *applicationTarget() const { return m_application; }
    // The target of a top-level window, and the window that takes what the
    // target does not handle (all of it when there is no target); both null
    // remove the window.
    void setTarget(QWidget *window, KLCommandTarget *target, QWidget *passesOnTo = nullptr);
    // Where the active window comes from: QApplication::activeWindow() unless
    // another source is given (tests).
    void setActiveWindowSource(std::function<QWidget *()> source) { m_activeWindow = std::move(source); }

    // The front window of the application: the active one, or, while none is
    // (the active window has just closed and no other was activated yet), the
    // last active window that is still shown. Null when there is none.
    QWidget *activeWindow() const;
    // The target of the front window itself, null when it has none.
    KLCommandTarget *activeTarget() const;
    // The target registered for a window, null when it has none.
    KLCommandTarget *targetOf(const QWidget *window) const;
    // The target that would carry out the command now; null when none handles it.
    KLCommandTarget *targetFor(const QString &command) const;
    // Whether the command may run now: false when nobody handles it.
    bool validate(const QString &command) const;
    // Carries the command out when it may run now; false when nobody
    // handles it or its target refuses it now.
    bool perform(const QString &command, const QVariant &argument = {});

private:
    struct Entry {
        QPointer<QWidget> window;
        KLCommandTarget *target = nullptr;
        QPointer<QWidget> passesOnTo;
    };
    const Entry *entryFor(const QWidget *window) const;

    std::function<QWidget *()> m_activeWindow;
    std::vector<Entry> m_targets;
    // The windows that were active, the last one first.
    mutable QList<QPointer<QWidget>> m_lastActive;
    KLCommandTarget *m_application = nullptr;
};
