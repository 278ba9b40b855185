/*
 * Adds segments and circular arcs to an outline, with angles in degrees growing clockwise on
 * screen. Arc ends come from the same point computation that callers can use.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLBezierPathCat.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace KLBezierPathCat
{

void addLineFromPoint(QPainterPath &path, const QPointF &from, const QPointF &to)
{
    path.moveTo(from);
    path.lineTo(to);
}

QPointF pointOnCircle(const QPointF &centre, double rayon, double angle)
{
    const double a = angle * M_PI / 180;
    return { centre.x() + rayon * std::cos(a), centre.y() + rayon * std::sin(a) };
}

void appendArc(QPainterPath &path, const QPointF &centre, double rayon, double angleDebut, double angleFin,
    bool sensHoraire)
{
    const double r = std::max(0.0, rayon);
    const QPointF depart = pointOnCircle(centre, r, angleDebut);
    // A path holding nothing but a start point starts at the arc.
    if (path.isEmpty())
        path.moveTo(depart);
    // The painter path's angles grow counter-clockwise on screen.
    double balayage = angleFin - angleDebut;
    // Brings the sweep to the sign of the wanted direction with a single turn: clockwise from 350
    // to 10 gives -340, then 20.
    if (sensHoraire && balayage < 0)
        balayage += 360;
    else if (!sensHoraire && balayage > 0)
        balayage -= 360;
    // An empty rectangle gives arcTo nothing to draw, so a line to the centre stands in for the
    // arc.
    if (r == 0) {
        path.lineTo(centre);
        return;
    }
    // Both angles are negated because Qt counts them the other way round.
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -angleDebut, -balayage);
}

} // namespace KLBezierPathCat
