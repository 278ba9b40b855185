#pragma once

#include <QRectF>

// Where a tab draws the small image beside its label, in the tab bar's
// top-down coordinates.
class KLTabViewItemGeometry
{
public:
    static constexpr qreal ImageWidth = 6.0;
    static constexpr qreal ImageHeight = 12.0;

    // A 6 × 12 frame whose right edge touches the label's left edge and whose
    // lower edge lies 1 point below the label's lower edge.
    static QRectF imageFrame(const QRectF &label);
};
