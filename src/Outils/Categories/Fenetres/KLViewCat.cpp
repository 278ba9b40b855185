/*
 * Finds the centre of a view and switches the controls below a view off and back on. Switching off
 * walks the widget tree and records in the caller's list each widget it changes. Switching on
 * reads only that list and never walks the tree, so the list filled by the first call has to be
 * passed to the second.
 */
#include "Outils/Categories/Fenetres/KLViewCat.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

#include <cmath>
#include <numbers>
#include <optional>

namespace
{

// Text views are not counted here, since they are made read-only instead of disabled.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

// A text view's editable state: true when editable, false when read-only,
// nothing when the widget is not a text view.
std::optional<bool> textViewEditable(const QWidget *widget)
{
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return std::nullopt;
}

bool textViewSelectable(const QWidget *widget)
{
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return text->textInteractionFlags() & Qt::TextSelectableByMouse;
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->textInteractionFlags() & Qt::TextSelectableByMouse;
    return false;
}

void setTextViewReadOnly(QWidget *widget, bool readOnly)
{
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        text->setReadOnly(readOnly);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        plain->setReadOnly(readOnly);
}

void switchOff(QWidget *view, QList<QPointer<QWidget>> &switchedOff)
{
    const QList<QWidget *> children = view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // Other windows, and the tab bars (the tabs stay selectable), are left alone.
        if (child->isWindow() || qobject_cast<const QTabBar *>(child))
            continue;
        // A widget inside a disabled parent reports itself disabled too. The line edit inside a
        // combo box that was just disabled is therefore not recorded, and it comes back when the
        // combo box is enabled.
        if (isControl(child) && child->isEnabled()) {
            child->setEnabled(false);
            switchedOff.append(child);
        }
        if (const std::optional<bool> editable = textViewEditable(child)) {
            if (*editable) {
                setTextViewReadOnly(child, true);
                switchedOff.append(child);
            }
            // The walk stops at a text view, editable or not: going deeper would reach its scroll
            // bars, which are sliders, and disable them.
            continue;
        }
        switchOff(child, switchedOff);
    }
}

} // namespace

namespace KLViewCat
{

QPointF centreFrame(const QWidget *view)
{
    return centreFrame(QRectF(view->geometry()), 0);
}

void enableControlsRecursivly(QWidget *view, bool enable, QList<QPointer<QWidget>> &arrayControls)
{
    if (!view)
        return;
    if (!enable) {
        switchOff(view, arrayControls);
        return;
    }
    for (const QPointer<QWidget> &widget : arrayControls) {
        // The pointer is null when the widget was destroyed after it was switched off.
        if (!widget)
            continue;
        if (textViewEditable(widget).has_value()) {
            // A read-only text view normally keeps the mouse selection flag; one that has lost it
            // since stays read-only.
            if (textViewSelectable(widget))
                setTextViewReadOnly(widget, false);
        } else {
            widget->setEnabled(true);
        }
    }
}

} // namespace KLViewCat
