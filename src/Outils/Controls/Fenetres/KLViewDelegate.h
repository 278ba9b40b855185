#pragma once

class KLView;
class QContextMenuEvent;
class QMenu;
class QPainter;

// What a zoomable view tells its delegate. Every operation is optional: the
// defaults do nothing, and the view then behaves on its own.
class KLViewDelegate
{
public:
    virtual ~KLViewDelegate() = default;

    // Draws the whole view instead of it; answers whether it did (the view
    // then draws neither its background, nor its drag gradient, nor its image).
    virtual bool drawInView(KLView *view, QPainter &painter)
    {
        (void)view;
        (void)painter;
        return false;
    }
    // After the view's own handling of a mouse press.
    virtual void didMouseDownInView(KLView *view) { (void)view; }
    // On the release of a double click.
    virtual void didDoubleClickInView(KLView *view) { (void)view; }
    // After every change of the view's size for its scale.
    virtual void viewDidZoom(KLView *view, float scale)
    {
        (void)view;
        (void)scale;
    }
    // The context menu to show, or none for the view's own.
    virtual QMenu *contextualMenuForEvent(QContextMenuEvent *event, KLView *view)
    {
        (void)event;
        (void)view;
        return nullptr;
    }
};
