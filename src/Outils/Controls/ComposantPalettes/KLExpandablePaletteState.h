#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

// What the view of one palette decides without drawing: its folded and
// unfolded heights, its minimum height, where its box stands, and when a
// press on its title band starts a palette drag. Coordinates are the
// widget's: y grows downwards from the palette's top edge.
class KLExpandablePaletteState
{
public:
    // The drag zone: the top 19 points of the palette, full width.
    static constexpr int kDragZoneHeight = 19;
    // The pointer must move 2 points from the press before a drag starts.
    static constexpr float kDragThreshold = 2.0f;
    // A resizable palette is at least 40 points taller than its title band.
    static constexpr int kMinHeightOverBand = 40;
    // The drag image: 120 points wide, drawn at 70 % opacity, its top edge
    // 10 points above the press point and its middle under it.
    static constexpr int kDragImageWidth = 120;
    static constexpr int kDragImageAbovePress = 10;
    static constexpr double kDragImageOpacity = 0.7;

    // Once the layout is made: the palette is unfolded at the layout's
    // height; the folded height is everything above the box (its top edge);
    // resizable, not marked as folded or unfolded by the user.
    void layoutLoaded(int layoutHeight, int boxTop);

    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }
    int expandedHeight() const { return m_expandedHeight; }
    void setExpandedHeight(int height) { m_expandedHeight = height; }
    int collapsedHeight() const { return m_collapsedHeight; }
    void setCollapsedHeight(int height) { m_collapsedHeight = height; }
    int minHeight() const { return m_minHeight; }
    void setMinHeight(int height) { m_minHeight = height; }
    bool resizable() const { return m_resizable; }
    void setResizable(bool resizable) { m_resizable = resizable; }
    bool draggable() const { return m_draggable; }
    void setDraggable(bool draggable) { m_draggable = draggable; }
    // Set when the user folds or unfolds the palette; the column reads and
    // clears it when it shares out the heights.
    bool didExpandCollapse() const { return m_didExpandCollapse; }
    void setDidExpandCollapse(bool done) { m_didExpandCollapse = done; }

    // The user folds an unfolded palette or unfolds a folded one.
    void toggleByUser();

    // The height the palette shows in its state.
    int heightForState() const { return m_expanded ? m_expandedHeight : m_collapsedHeight; }

    // The box of the unfolded palette: under the title band, down to the
    // bottom less what stands below it (the bottom splitter).
    QRect unfoldedBoxFrame(int width, int reservedBelow) const;

    static QRect dragZone(int width) { return QRect(0, 0, width, kDragZoneHeight); }
    // Whether a drag event starts the palette drag: never while a fake-modal
    // window is up, when the press was outside the drag zone or when the
    // palette may not be dragged; then once the pointer is 2 points or more
    // from the press.
    bool startsDrag(bool fauxModal, bool pressInDragZone, const QPointF &press, const QPointF &current) const;
    // The drag image's size for a picture of the palette; its hot spot.
    static QSize dragImageSize(const QSize &picture);
    static QPoint dragHotSpot(const QSize &image);

private:
    bool m_expanded = true;
    int m_expandedHeight = 0;
    int m_collapsedHeight = 0;
    int m_minHeight = 0;
    bool m_resizable = true;
    bool m_draggable = true;
    bool m_didExpandCollapse = false;
};
