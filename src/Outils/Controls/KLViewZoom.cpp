/*
 * Does the zoom arithmetic around an anchor kept in both document and visible coordinates. The
 * anchor is recorded while the old scale is still set, then the scale changes, then scrollOrigin
 * gives the new position. setScale applies no limits; limited does.
 */
#include "Outils/Controls/KLViewZoom.h"

#include <algorithm>

double KLViewZoom::limited(double requested) const
{
    double value = requested;
    if (value > m_maximumScale)
        value = m_maximumScale;
    if (value < m_minimumScale)
        value = m_minimumScale;
    return value;
}

void KLViewZoom::anchorAtCentre(const QRectF &visible)
{
    // At scale 2, a visible area of 200 by 100 at (100, 50) anchors document point (100, 50) at
    // its centre (100, 50); at scale 4, scrollOrigin then gives (300, 150).
    const QPointF half(visible.width() / 2, visible.height() / 2);
    m_anchorInVisible = half;
    m_anchorInDocument = (half + visible.topLeft()) / m_scale;
}

void KLViewZoom::anchorAtCentreOfResized(const QRectF &oldVisible, QSizeF newSize)
{
    anchorAtCentre(oldVisible);
    // Replaces the place that anchorAtCentre has just set, so it must come second.
    m_anchorInVisible = QPointF(newSize.width() / 2, newSize.height() / 2);
}

void KLViewZoom::anchorAt(QPointF point, QPointF scrollOrigin)
{
    m_anchorInDocument = point / m_scale;
    m_anchorInVisible = point - scrollOrigin;
}

QSizeF KLViewZoom::frameSize(QSizeF contentSize) const
{
    return QSizeF(std::max(m_documentSize.width() * m_scale, contentSize.width()),
        std::max(m_documentSize.height() * m_scale, contentSize.height()));
}

QPointF KLViewZoom::scrollOrigin() const
{
    return m_anchorInDocument * m_scale - m_anchorInVisible;
}

double KLViewZoom::fitScale(QSizeF visibleSize) const
{
    // An empty document has no size to divide by: the current scale stays, without limiting.
    if (m_documentSize.isEmpty())
        return m_scale;
    return limited(std::min(
        visibleSize.width() / m_documentSize.width(), visibleSize.height() / m_documentSize.height()));
}

QRectF KLViewZoom::documentRect(QSizeF viewSize) const
{
    const QSizeF scaled = m_documentSize * m_scale;
    return QRectF(
        QPointF((viewSize.width() - scaled.width()) / 2, (viewSize.height() - scaled.height()) / 2), scaled);
}
