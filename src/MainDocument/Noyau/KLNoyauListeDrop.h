#pragma once

#include <QPoint>

// What a family-core list (spouses or children) does while a person box is
// dragged over it: the boxes of the family core find it by a cast of the
// document's list controllers (KLDocumentSubsystems::conjointsCtrl and
// enfantsCtrl), so a controller that does not take drags is simply not told.
// Locations are in the coordinates of the window.
class KLNoyauListeDrop
{
public:
    virtual ~KLNoyauListeDrop() = default;
    // Shades (or stops shading) the whole list during a drag from outside it.
    virtual void highlightAll(bool highlight, QPoint location) = 0;
    // A row of this list is dragged within it: the drop-position mark follows.
    virtual void isDraggingInternallyAtLocation(QPoint location) = 0;
    virtual void internalDraggingExitedAtLocation(QPoint location) = 0;
    // The row dropped within the list takes its new place; true when the
    // order changed.
    virtual bool didPerformInternalDrag(QPoint location) = 0;
    // The drag ended: the drop-position mark goes.
    virtual void draggingDidEnd() = 0;
};
