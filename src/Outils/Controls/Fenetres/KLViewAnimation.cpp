/*
 * Fades a widget by animating an opacity effect placed on it, and keeps the state of the fade on
 * the widget itself: the animation is a direct child found by name, the wanted end visibility a
 * dynamic property. fade() stops what runs, then either finishes at once or starts an animation
 * whose end leads to the same finishFade().
 */
#include "Outils/Controls/Fenetres/KLViewAnimation.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <QAbstractScrollArea>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace
{

const char *const kFadeName = "klFadeAnimation";
const char *const kShownAtEnd = "klShownAtEnd";

QPropertyAnimation *runningAnimation(const QWidget *widget, const char *name)
{
    return widget
        ? widget->findChild<QPropertyAnimation *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
        : nullptr;
}

// Stopping before the end emits no finished signal, so the replaced fade does not run
// finishFade(). Deleting at once keeps a later lookup by name from finding it.
void stop(QWidget *widget, const char *name)
{
    if (QPropertyAnimation *running = runningAnimation(widget, name)) {
        running->stop();
        delete running;
    }
}

// The widget ends as asked, without an effect left on it (an effect draws
// the widget through a picture, which costs and blurs nothing useful).
void finishFade(QWidget *widget, bool shown)
{
    // An invalid QVariant removes the dynamic property, so isShownAtEnd() goes back to reading the
    // real visibility.
    widget->setProperty(kShownAtEnd, QVariant());
    if (qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect()))
        widget->setGraphicsEffect(nullptr);
    widget->setVisible(shown);
}

} // namespace

namespace KLViewAnimation
{

int duration()
{
    const QVariant value
        = KLUserDefaults::standardUserDefaults().objectForKey(QString::fromLatin1(kDurationKey));
    bool ok = false;
    const int milliseconds = value.toInt(&ok);
    // A value that does not convert to an integer gives 250; a negative one gives 0, which means
    // no animation.
    return ok ? qMax(0, milliseconds) : 250;
}

void fade(QWidget *widget, bool shown, bool animate)
{
    if (!widget)
        return;
    const bool fading = isFading(widget);
    // isVisibleTo() ignores hidden ancestors, so a section of a closed window still counts as
    // shown.
    if (!fading && widget->isVisibleTo(widget->parentWidget()) == shown && !widget->graphicsEffect())
        return;
    if (fading && isShownAtEnd(widget) == shown)
        return;
    // An opacity effect over a scrolled view paints its viewport black: such
    // a view comes and goes at once.
    const bool scrolled
        = qobject_cast<QAbstractScrollArea *>(widget) || widget->findChild<QAbstractScrollArea *>();
    const int milliseconds = animate && !scrolled ? duration() : 0;
    stop(widget, kFadeName);
    if (milliseconds <= 0) {
        finishFade(widget, shown);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        // Set before setVisible(true) below, so a hidden widget does not flash at full opacity.
        effect->setOpacity(widget->isVisibleTo(widget->parentWidget()) ? 1.0 : 0.0);
        widget->setGraphicsEffect(effect);
    }
    widget->setProperty(kShownAtEnd, shown);
    widget->setVisible(true);
    // The animation is the widget's: it goes with it.
    auto *animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setObjectName(QString::fromLatin1(kFadeName));
    animation->setDuration(milliseconds);
    // A fade reversed halfway keeps its effect: fading out and turned back at 0.4, it runs from
    // 0.4 to 1.
    animation->setStartValue(effect->opacity());
    animation->setEndValue(shown ? 1.0 : 0.0);
    QPointer<QWidget> target(widget);
    QObject::connect(animation, &QPropertyAnimation::finished, widget, [target, shown, animation] {
        animation->deleteLater();
        if (target)
            finishFade(target, shown);
    });
    animation->start();
}

bool isShownAtEnd(const QWidget *widget)
{
    if (!widget)
        return false;
    const QVariant atEnd = widget->property(kShownAtEnd);
    return atEnd.isValid() ? atEnd.toBool() : widget->isVisibleTo(widget->parentWidget());
}

bool isFading(const QWidget *widget)
{
    const QPropertyAnimation *running = runningAnimation(widget, kFadeName);
    // A finished animation stays a child until deleteLater() takes effect, hence the test of its
    // state.
    return running && running->state() == QAbstractAnimation::Running;
}

} // namespace KLViewAnimation
