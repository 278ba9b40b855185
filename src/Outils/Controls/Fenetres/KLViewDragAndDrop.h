#pragma once

#include <Qt>

class QDropEvent;
class QWidget;

// The drop protocol of a delegate of the program's views: a view asks a
// delegate that implements it which drag operations it allows (none refuses)
// and lets it perform the drop.
class KLViewDragAndDrop
{
public:
    virtual ~KLViewDragAndDrop() = default;
    virtual Qt::DropActions validateDropOnView(QWidget *view, const QDropEvent *sender) = 0;
    virtual void didDropOnView(QWidget *view, const QDropEvent *sender) = 0;
    // Told when the drag leaves the view.
    virtual void draggingExitedFromView(QWidget *view, const QDropEvent *sender)
    {
        (void)view;
        (void)sender;
    }
};
