/*
 * Lays out a cell's text and button and picks the tooltip from the same frames, so a change to
 * buttonFrame also moves the text's end and the areas that answer the mouse.
 */
#include "Outils/Controls/KLTextCellWithButtonGeometry.h"

QRectF KLTextCellWithButtonGeometry::buttonFrame(const QRectF &interior, qreal imageHeight)
{
    return QRectF(
        interior.x() + interior.width() - 1 - imageHeight, interior.y() + 1, imageHeight, imageHeight);
}

QRectF KLTextCellWithButtonGeometry::textFrame(const QRectF &interior, bool hasImage, qreal imageHeight)
{
    QRectF frame(interior.x(), interior.y(), interior.width(), TextHeight);
    // In a cell 100 wide at x 0 with an image 15 high, the button starts at 84 and the text is 83
    // wide.
    if (hasImage)
        frame.setWidth(buttonFrame(interior, imageHeight).x() - interior.x() - 1);
    return frame;
}

QString KLTextCellWithButtonGeometry::toolTip(
    const QPointF &point, const QRectF &frame, const TooltipInput &input)
{
    // A hidden button still occupies its square: the answer there is empty and does not fall
    // through to the text.
    if (input.hasImage && buttonFrame(frame, input.imageHeight).contains(point))
        return input.buttonHidden ? QString() : input.buttonTooltip;
    const QRectF text = textFrame(frame, input.hasImage, input.imageHeight);
    // For a frame 83 wide, a text of 87 gives no tooltip and one of 88 does.
    if (text.contains(point) && input.textWidth > text.width() + TooltipSlack)
        return input.text;
    return QString();
}
