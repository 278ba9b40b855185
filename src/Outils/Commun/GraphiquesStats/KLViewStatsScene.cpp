/*
 * Turns the y-upward layout of the histogram into the y-downward copy that is painted, and looks
 * up bars and texts in it. The yUp flag travels with the scene and tells which way its coordinates
 * run, so a text's box has to be asked for with the flag of the scene that holds it.
 */
#include "Outils/Commun/GraphiquesStats/KLViewStatsScene.h"

#include <QTransform>

QRectF KLViewStatsScene::Text::boundingRect(bool sceneYUp) const
{
    // An upright text runs right from its origin and rises above it; a text
    // that reads upward runs up from its origin and stands to its left.
    const bool upright = qFuzzyIsNull(angle);
    const qreal horizontal = upright ? width : height;
    const qreal vertical = upright ? height : width;
    // A text of width 40 and height 10 at (100, 20), turned by 90, covers x 90 to 100 and, with y
    // upward, y 20 to 60.
    const qreal left = upright ? origin.x() : origin.x() - height;
    if (sceneYUp)
        return QRectF(left, origin.y(), horizontal, vertical);
    return QRectF(left, origin.y() - vertical, horizontal, vertical);
}

KLViewStatsScene KLViewStatsScene::flippedForQt() const
{
    if (!yUp)
        return *this;
    // Maps y to height - y: in a view 200 high, y 30 becomes 170. A second flip would undo the
    // first, hence the early return on yUp.
    const QTransform flip(1, 0, 0, -1, 0, size.height());
    KLViewStatsScene result = *this;
    result.yUp = false;
    result.chart = flip.mapRect(chart);
    result.plot = flip.mapRect(plot);
    for (Line &line : result.lines)
        line.line = flip.map(line.line);
    for (QLineF &tick : result.labelTicks)
        tick = flip.map(tick);
    for (Bar &bar : result.bars) {
        bar.front = flip.map(bar.front);
        bar.top = flip.map(bar.top);
        bar.side = flip.map(bar.side);
        bar.outline = flip.map(bar.outline);
        bar.tooltip = flip.mapRect(bar.tooltip);
    }
    // Only the origin moves; boundingRect(false) then puts the box above it by subtracting the
    // vertical extent.
    for (Text &text : result.texts)
        text.origin = flip.map(text.origin);
    return result;
}

qsizetype KLViewStatsScene::barAt(const QPointF &point) const
{
    for (qsizetype i = 0; i < bars.size(); ++i) {
        // Where tooltip rectangles overlap, the bar that comes first in the list wins.
        if (bars.at(i).tooltip.normalized().contains(point))
            return i;
    }
    return -1;
}

QList<KLViewStatsScene::Text> KLViewStatsScene::textsWithRole(TextRole role) const
{
    QList<Text> result;
    for (const Text &text : texts) {
        if (text.role == role)
            result.append(text);
    }
    return result;
}
