#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

// Where a text cell with a small image button at its right end puts the button
// and the text, and which tooltip it gives for a point. Frames are in the
// top-down coordinates of a table's cells.
class KLTextCellWithButtonGeometry
{
public:
    // Height of the band in which the text is drawn, edited and hit.
    static constexpr qreal TextHeight = 17.0;
    // How much wider than its frame a text must be before its tooltip shows it.
    static constexpr qreal TooltipSlack = 4.0;

    // A square of the image's height, 1 point inside the cell's right edge and
    // 1 point below its top.
    static QRectF buttonFrame(const QRectF &interior, qreal imageHeight);
    // The full width, 17 high; with a button image it ends 1 point before the
    // button.
    static QRectF textFrame(const QRectF &interior, bool hasImage, qreal imageHeight);

    struct TooltipInput {
        bool hasImage = false;
        // A hidden button gives no tooltip of its own.
        bool buttonHidden = false;
        qreal imageHeight = 0;
        QString buttonTooltip;
        QString text;
        // Width of the text in the cell's font.
        qreal textWidth = 0;
    };
    // The button's tooltip over the button; over the text, the whole text when
    // it does not fit; "" elsewhere.
    static QString toolTip(const QPointF &point, const QRectF &frame, const TooltipInput &input);
};
