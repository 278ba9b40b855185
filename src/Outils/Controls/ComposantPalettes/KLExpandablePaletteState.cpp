/*
 * Works out a palette's heights, box frame, drag start and drag image from plain numbers, with no
 * widget involved.
 */
#include "Outils/Controls/ComposantPalettes/KLExpandablePaletteState.h"

#include <algorithm>
#include <cmath>

// A layout 124 high with its box at 24 gives a folded height of 24 and a minimum of 64. Whether
// the palette may be dragged is left as it was.
void KLExpandablePaletteState::layoutLoaded(int layoutHeight, int boxTop)
{
    m_expanded = true;
    m_expandedHeight = layoutHeight;
    m_collapsedHeight = boxTop;
    m_resizable = true;
    m_didExpandCollapse = false;
    m_minHeight = m_collapsedHeight + kMinHeightOverBand;
}

void KLExpandablePaletteState::toggleByUser()
{
    m_expanded = !m_expanded;
    m_didExpandCollapse = true;
}

// Height 124, box top 24 and 8 reserved leave a box of 92; a palette too short gives 0, not a
// negative height.
QRect KLExpandablePaletteState::unfoldedBoxFrame(int width, int reservedBelow) const
{
    return QRect(
        0, m_collapsedHeight, width, std::max(0, m_expandedHeight - m_collapsedHeight - reservedBelow));
}

bool KLExpandablePaletteState::startsDrag(
    bool fauxModal, bool pressInDragZone, const QPointF &press, const QPointF &current) const
{
    if (fauxModal || !pressInDragZone || !m_draggable)
        return false;
    const float dx = static_cast<float>(current.x() - press.x());
    const float dy = static_cast<float>(current.y() - press.y());
    return std::sqrt(dx * dx + dy * dy) >= kDragThreshold;
}

QSize KLExpandablePaletteState::dragImageSize(const QSize &picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize(kDragImageWidth, 0);
    // Multiplying first keeps the integer division useful: 198 by 124 gives 14880 / 198 = 75.
    return QSize(kDragImageWidth, picture.height() * kDragImageWidth / picture.width());
}

QPoint KLExpandablePaletteState::dragHotSpot(const QSize &image)
{
    return QPoint(image.width() / 2, kDragImageAbovePress);
}
