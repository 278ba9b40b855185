#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <Qt>

class KLArbre;
class KLArbreCanvasHost;

// The zoom of one tree chart and the moves of the view over it: steps in and
// out, actual size, fit to the window, zoom to a rectangle, the wheel around
// the mouse, and a glide that brings a rectangle to the centre. After each
// change it sizes and places the working area, the canvas and the overlay
// through the tree's canvas host.
//
// The zoom scales the working area's coordinates (document units); the
// canvas lies at (kMarge, kMarge) in them, as large as the printed document,
// its own coordinates scaled by the print factor. The object refers back to
// its tree without owning it; invalidate ends that use.
class KLArbreCentrageZoom
{
public:
    // The margin around the canvas in the working area, on every side.
    static constexpr double kMarge = 15;
    // The zoom step of the commands and the wheel's factor per unit of delta.
    static constexpr double kFacteurPas = 1.2;
    static constexpr double kFacteurMolette = 0.006;

    // A glide of the view: the working-area point that becomes the visible
    // area's top-left corner, its duration in seconds and the two inner
    // control points of its timing curve.
    struct Glissement {
        QPointF cible;
        double duree = 0;
        QPointF controle1;
        QPointF controle2;
        double ratio = 1;
    };

    explicit KLArbreCentrageZoom(KLArbre *arbre);
    virtual ~KLArbreCentrageZoom();

    KLArbre *arbre() const { return m_arbre; }
    void setVueArbre(KLArbreCanvasHost *vueArbre) { m_vueArbre = vueArbre; }
    KLArbreCanvasHost *vueArbre() const { return m_vueArbre; }

    // The zoom (1 = 100 %).
    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }
    // The zoom factor when the canvas zooms by resizing its boxes (1 = 100 %).
    double zoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(double factor) { m_zoomFactor = factor; }
    double zoomMin() const { return m_zoomMin; }
    void setZoomMin(double zoom) { m_zoomMin = zoom; }
    double zoomMax() const { return m_zoomMax; }
    void setZoomMax(double zoom) { m_zoomMax = zoom; }
    // The print factor last applied to the canvas's coordinates.
    double lastFacteurImpression() const { return m_lastFacteurImpression; }
    // The relative scalings of the last zoom: of the working area and of the
    // canvas.
    double dernierFacteurZoom() const { return m_dernierFacteurZoom; }
    double dernierFacteurCanvas() const { return m_dernierFacteurCanvas; }
    // Where the fixed point of the next zoom is shown, in points from the
    // visible area's left and top edges.
    double xInVisibleRect() const { return m_xInVisibleRect; }
    double yInVisibleRect() const { return m_yInVisibleRect; }
    // The last glide asked for.
    const Glissement &dernierGlissement() const { return m_dernierGlissement; }

    // --- Commands ------------------------------------------------------------------
    void scale_Reset();
    void scale_ZoomToActualSize();
    void scale_ChangeZoom(double zoom);
    void scale_ZoomPlus();
    void scale_ZoomMoins();
    // A location in the scroll view's visible area, in points from its
    // top-left corner.
    void scale_ZoomPlusWithMouseEvent(const QPointF &location);
    void scale_ZoomMoinsWithMouseEvent(const QPointF &location);
    void scale_ZoomToFit();
    // A rectangle in working-area coordinates.
    void scale_ZoomToRect(const QRectF &rect);
    // The wheel: zooms only with the Option (Alt) key and a vertical delta.
    void scale_ScrollWheel(const QPointF &location, double deltaY, Qt::KeyboardModifiers modifiers);
    // Applies the document size and the print factor again, the visible
    // centre kept.
    void scale_reload();
    void scaleReload() { scale_reload(); }
    // Glides so that the centre of a rectangle (canvas coordinates) shows at
    // the centre of the visible area; the zoom is kept.
    void scale_CenterRectInVueArbreCoords(const QRectF &rect, bool withZoomOutZoomIn = false);

    // --- Steps -------------------------------------------------------------------------
    void scale_ZoomByFactor(double factor);
    // Zooms by a factor (clamped to the limits) around a working-area point,
    // shown where xInVisibleRect and yInVisibleRect say.
    void scale_ZoomByFactor(double factor, const QPointF &centrePoint);
    void scale_ZoomWithWheelDelta(double delta, const QPointF &centrePoint);
    void scale_ZoomToFitRect(const QRectF &rect);
    QPointF scale_CenteredPointInArbre();
    QPointF scale_PointInDocViewWithMouseLocation(const QPointF &location);
    void scale_ScrollAroundPoint(const QPointF &point);
    // The scroll view changed size.
    void scrollViewFrameChanged();

    // The glide that brings a rectangle of the canvas to the centre of the
    // visible rectangle, at a zoom and a print factor.
    static Glissement glissementVersRect(
        const QRectF &rect, const QRectF &visible, double scale, double facteurImpression);
    // The printed document's size (all pages, print factor not applied).
    QSizeF taillePlanDeTravail() const;

    virtual void invalidate();

private:
    double facteurImpression() const;

    KLArbre *m_arbre = nullptr;
    KLArbreCanvasHost *m_vueArbre = nullptr;
    double m_zoomMin = 0.1;
    double m_zoomMax = 4;
    double m_xInVisibleRect = 0;
    double m_yInVisibleRect = 0;
    double m_lastFacteurImpression = 1;
    double m_scale = 1;
    double m_zoomFactor = 1;
    double m_dernierFacteurZoom = 1;
    double m_dernierFacteurCanvas = 1;
    Glissement m_dernierGlissement;
};
