#pragma once

#include <Qt>

class QDragLeaveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

// The drop protocol of the delegates of the program's views: a view asks a
// delegate that implements it which drop action a drag may have (none
// refuses), hands it the drop, and tells it when the drag leaves.
//
// Drags started by the program's views carry a private marker of their
// source view, so that a view can refuse a drag of its own even when the
// drag carries no source object (a drag between windows, or a drop made up
// by a test).
class KLViewDragAndDrop
{
public:
    virtual ~KLViewDragAndDrop() = default;

    virtual Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) = 0;
    virtual void didDropOnView(QWidget *view, const QDropEvent *sender) = 0;
    virtual void draggingExitedFromView(QWidget *view, const QDragLeaveEvent *sender)
    {
        (void)view;
        (void)sender;
    }

    // Marks the data of a drag as coming from the view.
    static void markDragSource(QMimeData *data, const QWidget *view);
    // The drag comes from the view: its source object or its marker.
    static bool dragComesFrom(const QDropEvent *event, const QWidget *view);
};
