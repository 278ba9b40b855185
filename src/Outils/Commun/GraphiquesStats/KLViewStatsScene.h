#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QTransform;

// Everything the histogram draws, as shapes: backgrounds, lines, bars, texts
// and the bars' tooltip rectangles. Built with y upward (origin at the
// bottom-left corner of the view, as the chart's rules are written); the
// widget paints the flippedForQt() copy.
struct KLViewStatsScene {
    enum class LineRole { Dark, Bright };

    struct Line {
        QLineF line;
        LineRole role = LineRole::Dark;
    };

    struct Bar {
        qint64 value = 0;
        QPolygonF front;
        QPolygonF top;
        QPolygonF side;
        QPainterPath outline; // the front rectangle and the outer edges of the top and side
        QRectF tooltip;
    };

    enum class TextRole { Title, GridValue, AxisLabel, XAxisTitle, YAxisTitle };

    struct Text {
        TextRole role = TextRole::AxisLabel;
        QString text;
        QFont font;
        // The bottom-left corner of the text's box, and the text's turn in
        // degrees, counter-clockwise as seen on screen (90 reads upward).
        QPointF origin;
        qreal angle = 0;
        qreal width = 0;
        qreal height = 0;

        // The box the text covers in the scene's coordinates.
        QRectF boundingRect(bool yUp) const;
    };

    // False before a load: nothing at all is drawn.
    bool drawn = false;
    bool yUp = true;
    QSizeF size;
    QRectF chart; // the chart area (lighter background)
    QRectF plot; // the plot rectangle inside it
    QList<Line> lines; // axes, back wall, grid lines and their ticks
    QList<QLineF> labelTicks; // dark ticks under the base between bars
    QList<Bar> bars;
    QList<Text> texts;

    // The scene turned round for Qt's y-downward widgets: every point at the
    // same distance from the top as it was from the bottom. Texts keep their
    // reading direction (they are moved, not mirrored).
    KLViewStatsScene flippedForQt() const;

    // The index of the bar whose tooltip rectangle holds the point, or -1.
    qsizetype barAt(const QPointF &point) const;
    // The texts of one role, in drawing order.
    QList<Text> textsWithRole(TextRole role) const;
};
