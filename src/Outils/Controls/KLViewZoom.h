#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The zoom arithmetic of the zoomable view, without the view.
//
// All positions are in the view's own coordinates (y downwards). The view
// lies in a scroll area whose visible part starts at the scroll origin; the
// anchor is a document point (in unscaled document units) together with the
// place, in the visible area, where it must show after the scale changes.
class KLViewZoom
{
public:
    static constexpr double kDefaultMinimumScale = 0.05;
    static constexpr double kDefaultMaximumScale = 10.0;
    // One step in multiplies the scale by 1.2, one step out by 0.8 (so a step
    // in and a step out leave 0.96 of the scale).
    static constexpr double kStepIn = 1.2;
    static constexpr double kStepOut = 0.8;
    // The zoom ratio per unit of wheel delta.
    static constexpr double kWheelRatio = 0.006;

    double scale() const { return m_scale; }
    void setScale(double scale) { m_scale = scale; }
    double minimumScale() const { return m_minimumScale; }
    void setMinimumScale(double scale) { m_minimumScale = scale; }
    double maximumScale() const { return m_maximumScale; }
    void setMaximumScale(double scale) { m_maximumScale = scale; }
    QSizeF documentSize() const { return m_documentSize; }
    void setDocumentSize(QSizeF size) { m_documentSize = size; }

    // The requested scale within the limits: the maximum first, then the
    // minimum, so that the minimum wins when the limits cross.
    double limited(double requested) const;

    // Records the anchor at the centre of the visible area.
    void anchorAtCentre(const QRectF &visible);
    // Records the anchor for a visible area that changes size: the point at
    // the centre of the old area comes to the centre of the new one.
    void anchorAtCentreOfResized(const QRectF &oldVisible, QSizeF newSize);
    // Records the anchor at a point of the view, so that the document point
    // under it stays under it.
    void anchorAt(QPointF point, QPointF scrollOrigin);

    // The view's size at the current scale: the scaled document, at least
    // the size of the scroll area's content.
    QSizeF frameSize(QSizeF contentSize) const;
    // The scroll origin that brings the anchor back to its recorded place
    // (not limited to the document).
    QPointF scrollOrigin() const;
    // The scale that fits the document into a visible size, within the limits.
    double fitScale(QSizeF visibleSize) const;
    // Where the document is drawn in a view of the given size: centred.
    QRectF documentRect(QSizeF viewSize) const;
    // The scale a wheel delta asks for; none (the current scale) for a zero delta.
    double wheelScale(double delta) const { return m_scale * (1.0 + delta * kWheelRatio); }

private:
    double m_scale = 1.0;
    double m_minimumScale = kDefaultMinimumScale;
    double m_maximumScale = kDefaultMaximumScale;
    QSizeF m_documentSize;
    QPointF m_anchorInDocument;
    QPointF m_anchorInVisible;
};
