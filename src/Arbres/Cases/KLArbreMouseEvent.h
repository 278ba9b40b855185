#pragma once

#include <QPointF>

#include <Qt>

// A mouse event as the canvas hands it to a tree element: where it happened,
// in canvas coordinates (y downwards), and the keyboard modifiers held.
struct KLArbreMouseEvent {
    QPointF locationInCanvas;
    Qt::KeyboardModifiers modifiers;
};
