#pragma once

// Person boxes of a fixed frame showing their person's texts, and the same
// box drawn with plain painter calls, for the benchmarks that draw charts.
#include <QColor>
#include <QRectF>

class KLArbreCaseIndividuView;
class QPainter;

namespace KLBenchBoxes
{

// Loads the box from its person with the default content, gives it the
// plain look of the colour, sizes its texts and fits them into the frame.
void loadFixedBox(KLArbreCaseIndividuView &box, const QRectF &frame, const QColor &fond);

// What the box shows drawn with plain calls: the fill and the line of its
// drawing rectangle, and each text of its person frame in the rectangle the
// box drew it in.
void drawPlainBox(QPainter &painter, const KLArbreCaseIndividuView &box, const QColor &fond);

} // namespace KLBenchBoxes
