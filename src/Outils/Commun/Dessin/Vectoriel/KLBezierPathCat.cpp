#include "Outils/Commun/Dessin/Vectoriel/KLBezierPathCat.h"

namespace KLBezierPathCat
{

void addLineFromPoint(QPainterPath &path, const QPointF &from, const QPointF &to)
{
    path.moveTo(from);
    path.lineTo(to);
}

} // namespace KLBezierPathCat
