#pragma once

#include <QPainterPath>
#include <QPointF>

// Helpers on outlines.
namespace KLBezierPathCat
{

// Appends the straight segment from the first point to the second as a
// subpath of its own: repeated calls give separate segments, not a polyline.
void addLineFromPoint(QPainterPath &path, const QPointF &from, const QPointF &to);

// Appends the arc of the circle of centre and radius from one angle to the
// other (degrees, 0 to the right and growing clockwise on screen, y
// downwards): clockwise from start to end when the flag is set, else
// counter-clockwise. The path joins the arc's start with a line from its
// current point (a path with no segment yet starts at the arc). A negative radius counts as 0.
void appendArc(QPainterPath &path, const QPointF &centre, double rayon, double angleDebut, double angleFin,
    bool sensHoraire);

// The point of the circle of centre and radius at an angle in degrees
// (same convention).
QPointF pointOnCircle(const QPointF &centre, double rayon, double angle);

} // namespace KLBezierPathCat
