/*
 * Moves the keyboard focus along explicit links by filtering the key presses of the linked fields.
 * One map from field to next field serves both directions: Tab looks the field up as a key,
 * Shift-Tab searches for it among the values.
 */
#include "Saisie/Fenetres/KLNextKeyViews.h"

#include <QKeyEvent>
#include <QWidget>

KLNextKeyViews::KLNextKeyViews(QObject *parent)
    : QObject(parent)
{
}

void KLNextKeyViews::setNextKeyView(QWidget *field, QWidget *next)
{
    if (!field)
        return;
    if (!next) {
        // The event filter stays installed; without a link it finds no target and lets the key
        // through.
        m_next.remove(field);
        return;
    }
    if (!m_next.contains(field))
        field->installEventFilter(this);
    m_next.insert(field, next);
    // The next field needs the filter even without a link of its own, since Shift-Tab is pressed
    // there.
    next->installEventFilter(this);
}

QWidget *KLNextKeyViews::nextKeyView(QWidget *field) const
{
    return m_next.value(field);
}

void KLNextKeyViews::clear()
{
    m_next.clear();
}

QWidget *KLNextKeyViews::previousKeyView(QWidget *field) const
{
    for (auto it = m_next.constBegin(); it != m_next.constEnd(); ++it) {
        if (it.value() == field)
            return it.key();
    }
    return nullptr;
}

bool KLNextKeyViews::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    auto *field = qobject_cast<QWidget *>(watched);
    QWidget *target = nullptr;
    Qt::FocusReason reason = Qt::TabFocusReason;
    if (key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier)) {
        target = nextKeyView(field);
    } else if (key->key() == Qt::Key_Backtab) {
        target = previousKeyView(field);
        reason = Qt::BacktabFocusReason;
    }
    // A hidden or disabled target is not skipped for the one after it: the key keeps its usual
    // effect.
    if (!target || !target->isVisible() || !target->isEnabled())
        return QObject::eventFilter(watched, event);
    target->setFocus(reason);
    return true;
}
