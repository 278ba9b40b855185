#pragma once

#include "Outils/Categories/KLViewFrame.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>

// Helpers on views.
namespace KLViewCat
{

// The centre of a view's frame in its parent.
QPointF centreFrame(const QWidget *view);

// Switches a window's controls off and back on around a window that acts as
// modal. Off: every enabled control below the view (buttons, fields, lists,
// sliders, spin and combo boxes) is disabled and every editable text view made
// read-only (still selectable), and each of them is added to the list. On:
// what the list holds is enabled, and its selectable text views made editable
// again; the list itself is left to the caller. Controls that were already
// off, and text views already read-only, stay so. Separate windows owned by
// the view are left alone.
void enableControlsRecursivly(QWidget *view, bool enable, QList<QPointer<QWidget>> &arrayControls);

} // namespace KLViewCat
