#pragma once

#include <QPointF>

#include <Qt>

// A mouse event as the canvas hands it to a tree element: where it happened,
// in canvas coordinates (y downwards), the keyboard modifiers held and the
// number of clicks in a row (2 for a double click).
struct KLArbreMouseEvent {
    QPointF locationInCanvas;
    Qt::KeyboardModifiers modifiers;
    int clickCount = 1;
};
