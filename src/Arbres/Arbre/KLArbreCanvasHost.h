#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

class KLArbre;
class KLArbreCaseOverlay;
class KLArbreCaseView;
class QPainter;

// What a tree needs of the views that show it: the canvas, the working area
// that holds it (inside a scroll view) and the input overlay above them. The
// tree window implements it; tests use a recording host. Coordinates are
// points with y downwards.
class KLArbreCanvasHost
{
public:
    virtual ~KLArbreCanvasHost() = default;

    // The tree the canvas shows (nullptr detaches it).
    virtual void setArbre(KLArbre *arbre) = 0;
    // True when the working area lies in a scroll view.
    virtual bool isInScrollView() const = 0;

    // --- Sizes -----------------------------------------------------------------
    // The canvas's frame in working-area coordinates.
    virtual QRectF canvasFrame() const = 0;
    virtual void setCanvasSize(const QSizeF &size) = 0;
    // The bounds of the working area.
    virtual QRectF workingAreaBounds() const = 0;
    // The frame of the working area in the scroll view's points (zoom
    // applied); it starts at the scroll view's origin.
    virtual void setWorkingAreaSize(const QSizeF &size) { Q_UNUSED(size); }
    // The part of the working area the scroll view shows, in working-area
    // coordinates.
    virtual QRectF visibleRect() const { return workingAreaBounds(); }
    // The size of the scroll view's content area, in points on screen.
    virtual QSizeF visibleSize() const { return visibleRect().size(); }
    // The size the content area takes once it shows a working area of that
    // size (points on screen), with the scroll bars that size needs. The
    // working area made at least this large needs no bars but its own: the
    // size of the moment follows the bars the last working area needed.
    virtual QSizeF visibleSizeForWorkingArea(const QSizeF &size) const
    {
        Q_UNUSED(size);
        return visibleSize();
    }

    // --- Boxes shown -------------------------------------------------------------
    // The boxes the canvas shows as its own children, in order.
    virtual QList<KLArbreCaseView *> casesShown() const = 0;
    virtual void setCasesShown(const QList<KLArbreCaseView *> &cases) = 0;

    // --- Overlay -----------------------------------------------------------------
    // Puts a new input overlay over the whole working area, above the canvas,
    // and answers it (nullptr where there is no window, as in tests).
    virtual KLArbreCaseOverlay *installOverlay(KLArbre *arbre) = 0;

    // --- Redisplay, scroll and scales ----------------------------------------------
    virtual void setNeedsDisplay() = 0;
    // Paints again after a change of zoom alone: the boxes keep their place
    // and bounds on the canvas.
    virtual void setNeedsDisplayForZoom() { setNeedsDisplay(); }
    virtual void scrollToPoint(const QPointF &point) = 0;
    // Glides so that the working-area point becomes the visible area's
    // top-left corner, in a time (seconds) and along a timing curve (the two
    // inner control points of a cubic Bézier from (0, 0) to (1, 1)).
    virtual void glideToPoint(const QPointF &point, double duration, const QPointF &c1, const QPointF &c2)
    {
        Q_UNUSED(duration);
        Q_UNUSED(c1);
        Q_UNUSED(c2);
        scrollToPoint(point);
    }
    // The scale of the canvas's unit square (the print factor) and of the
    // working area's (the zoom).
    virtual void setCanvasScale(double scale) = 0;
    virtual void setWorkingAreaScale(double scale) = 0;

    // --- Printing ------------------------------------------------------------------
    // Draws the part of the canvas given in canvas coordinates into the
    // target rectangle of the painter, as it prints (nothing that only the
    // screen shows), leaving the live view as it was.
    virtual void renderCanvas(QPainter &painter, const QRectF &target, const QRectF &source) = 0;

    // --- End of use ----------------------------------------------------------------
    virtual void invalidateOverlay() = 0;
    virtual void invalidateCanvas() = 0;
};
