#include "Outils/Plateforme/KLUserInputHold.h"

#include "Outils/Plateforme/KLGuiThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QVariant>

namespace
{

constexpr const char *kTakesInput = "klTakesInputDuringLongWork";

bool isUserInput(const QEvent *event)
{
    if (event->isInputEvent())
        return true;
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    case QEvent::Close:
        // A window's close button; a close the program asks for goes through.
        return event->spontaneous();
    default:
        return false;
    }
}

bool takesInput(const QObject *object)
{
    for (; object; object = object->parent())
        if (object->property(kTakesInput).toBool())
            return true;
    return false;
}

class Filter final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A platform window hands its input on to its widgets, which are
        // filtered in their turn.
        if (!isUserInput(event) || watched->isWindowType() || takesInput(watched))
            return false;
        // A key that the focus overrides is tried as no shortcut; the key
        // itself is then held like the rest.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::Close)
            event->setAccepted(event->type() == QEvent::ShortcutOverride);
        return true;
    }
};

int gDepth = 0;

} // namespace

void KLUserInputHold::pumpEvents(int milliseconds)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || !KLGuiThread::isCurrent())
        return;
    static Filter filter;
    if (gDepth++ == 0)
        application->installEventFilter(&filter);
    if (milliseconds > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
    else
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (--gDepth == 0)
        application->removeEventFilter(&filter);
}

void KLUserInputHold::takesInputDuringLongWork(QObject *window)
{
    if (window)
        window->setProperty(kTakesInput, true);
}
