#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Sizes, points and rectangles.

// True when the width or the height is 0 or below.
bool tailleVide(double width, double height);

// The size scaled by one factor to fit in the bounding size (a zero side
// scales by the other side's factor).
QSizeF tailleProportionnelleDansTaille(const QSizeF &size, const QSizeF &bound);

QPointF creePoint(double x, double y);
QPointF pointMilieu(const QPointF &a, const QPointF &b);

// The rectangle with its origin and its size multiplied by the factor.
QRectF rectMultiplie(const QRectF &rect, double factor);

// The largest rectangle of proportion width : height centred in the rectangle.
QRectF rectProportionnelCentre(double width, double height, const QRectF &rect);
