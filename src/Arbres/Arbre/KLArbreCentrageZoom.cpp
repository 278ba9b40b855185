/*
 * Every zoom command ends in the two-argument scale_ZoomByFactor, which limits the zoom, stores
 * it, then scales, sizes and scrolls the host. The point that must stay put travels as an
 * argument, but its place on screen travels in m_xInVisibleRect and m_yInVisibleRect, so whoever
 * supplies the point must set these two first, while m_scale still holds the old zoom. The glide
 * is a separate path that moves the view and leaves the zoom alone.
 */
#include "Arbres/Arbre/KLArbreCentrageZoom.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreProtocol.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// a / b, unbounded when b is 0 (a flat side leaves the other to decide).
double ratioOuInfini(double a, double b)
{
    // Infinity survives as a zoom factor: when both sides are flat, the limit in
    // scale_ZoomByFactor turns it into m_zoomMax.
    if (b == 0 || !std::isfinite(b))
        return std::numeric_limits<double>::infinity();
    return a / b;
}

// How far a rectangle's far edge lies from the visible centre, in half
// visible lengths, on one axis.
double portee(double debut, double longueur, double visibleDebut, double visibleLongueur)
{
    // With no visible length there is nothing to measure by; 1 counts as already in view in
    // glissementVersRect.
    if (!(visibleLongueur > 0))
        return 1;
    const double centre = visibleDebut + visibleLongueur * 0.5;
    // The edge on the far side of the centre counts. For 0 to 100 visible and a rectangle from 200
    // to 220, that is 220 - 50 = 170, so 3.4 half lengths; 1 is the visible border.
    const double ecart = centre > debut + longueur * 0.5 ? centre - debut : debut + longueur - centre;
    return ecart / visibleLongueur * 2;
}

} // namespace

KLArbreCentrageZoom::KLArbreCentrageZoom(KLArbre *arbre)
    : m_arbre(arbre)
{
}

KLArbreCentrageZoom::~KLArbreCentrageZoom() = default;

double KLArbreCentrageZoom::facteurImpression() const
{
    return m_arbre ? m_arbre->infos().facteurImpression() : 1;
}

QSizeF KLArbreCentrageZoom::taillePlanDeTravail() const
{
    // With an empty document the working area still gets its margins, and at least the visible
    // size.
    if (!m_arbre || !m_arbre->impression())
        return QSizeF(0, 0);
    const QSizeF taille = m_arbre->impression()->printedDocumentScreenSizeUsingFacteurImpression(false);
    return QSizeF(std::max(0.0, taille.width()), std::max(0.0, taille.height()));
}

// --- Commands ---------------------------------------------------------------------------

void KLArbreCentrageZoom::scale_Reset()
{
    scale_ZoomToActualSize();
}

void KLArbreCentrageZoom::scale_ZoomToActualSize()
{
    scale_ChangeZoom(1);
}

void KLArbreCentrageZoom::scale_ChangeZoom(double zoom)
{
    // The steps work with relative factors: asking for 1 at a zoom of 0.5 gives a factor of 2.
    scale_ZoomByFactor(ratioOuInfini(zoom, m_scale));
}

void KLArbreCentrageZoom::scale_ZoomPlus()
{
    scale_ZoomByFactor(kFacteurPas);
}

void KLArbreCentrageZoom::scale_ZoomMoins()
{
    scale_ZoomByFactor(1 / kFacteurPas);
}

void KLArbreCentrageZoom::scale_ZoomPlusWithMouseEvent(const QPointF &location)
{
    // Must come before the zoom, as it also records where the mouse is on screen, using the old
    // scale.
    const QPointF point = scale_PointInDocViewWithMouseLocation(location);
    scale_ZoomByFactor(kFacteurPas, point);
}

void KLArbreCentrageZoom::scale_ZoomMoinsWithMouseEvent(const QPointF &location)
{
    const QPointF point = scale_PointInDocViewWithMouseLocation(location);
    scale_ZoomByFactor(1 / kFacteurPas, point);
}

void KLArbreCentrageZoom::scale_ZoomToFit()
{
    if (!m_vueArbre)
        return;
    scale_ZoomToFitRect(QRectF(QPointF(0, 0), m_vueArbre->visibleSize()));
}

void KLArbreCentrageZoom::scale_ZoomToFitRect(const QRectF &rect)
{
    const QSizeF document = taillePlanDeTravail();
    // The margins come off before dividing: a 1030 x 630 area and a 1600 x 1200 document give
    // min(0.625, 0.5) = 0.5. An area narrower than both margins gives a negative target, which
    // ends at the minimum zoom.
    const double cible = std::min(ratioOuInfini(rect.width() - 2 * kMarge, document.width()),
        ratioOuInfini(rect.height() - 2 * kMarge, document.height()));
    scale_ZoomByFactor(ratioOuInfini(cible, m_scale));
}

void KLArbreCentrageZoom::scale_ZoomToRect(const QRectF &rect)
{
    if (!m_vueArbre)
        return;
    const QRectF visible = m_vueArbre->visibleRect();
    // Already relative to the current zoom, because visibleRect is in working-area units: 800 x
    // 600 visible and a 200 x 300 rectangle give min(4, 2) = 2.
    const double facteur = std::min(
        ratioOuInfini(visible.width(), rect.width()), ratioOuInfini(visible.height(), rect.height()));
    // The rectangle's centre is to appear in the middle of the view, not where it is shown now.
    m_xInVisibleRect = visible.width() / 2 * m_scale;
    m_yInVisibleRect = visible.height() / 2 * m_scale;
    scale_ZoomByFactor(facteur, rect.center());
}

void KLArbreCentrageZoom::scale_ScrollWheel(
    const QPointF &location, double deltaY, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::AltModifier) || deltaY == 0)
        return;
    const QPointF point = scale_PointInDocViewWithMouseLocation(location);
    scale_ZoomWithWheelDelta(deltaY, point);
}

void KLArbreCentrageZoom::scale_ZoomWithWheelDelta(double delta, const QPointF &centrePoint)
{
    if (delta == 0)
        return;
    // A delta of 10 gives 1.06. A delta below about -167 makes the factor negative, and the lower
    // limit then applies.
    scale_ZoomByFactor(1 + kFacteurMolette * delta, centrePoint);
}

void KLArbreCentrageZoom::scale_reload()
{
    // A factor of 1 still runs the whole update, so new limits, document size and print factor
    // take effect.
    scale_ZoomByFactor(1);
}

void KLArbreCentrageZoom::scrollViewFrameChanged()
{
    scale_reload();
}

// --- Zoom around a point ------------------------------------------------------------------

void KLArbreCentrageZoom::scale_ZoomByFactor(double factor)
{
    const QPointF point = scale_CenteredPointInArbre();
    scale_ZoomByFactor(factor, point);
}

void KLArbreCentrageZoom::scale_ZoomByFactor(double factor, const QPointF &centrePoint)
{
    // An infinite factor is let through on purpose, since the limits below make it finite.
    if (std::isnan(factor) || !(m_scale > 0))
        return;
    double scale = factor * m_scale;
    if (scale < m_zoomMin) {
        scale = m_zoomMin;
        factor = m_zoomMin / m_scale;
    }
    // The factor is recomputed to match the zoom really applied: 3.5 x 1.2 = 4.2 becomes 4, a
    // factor of about 1.14. At the limit already, it becomes 1 and the redisplay below is that of
    // a reload.
    if (scale > m_zoomMax) {
        scale = m_zoomMax;
        factor = m_zoomMax / m_scale;
    }
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    m_scale = scale;
    m_dernierFacteurZoom = factor;

    // A print factor that is not above 0 leaves the canvas as it is.
    const double facteur = facteurImpression();
    // The change since the last call: going from 1 to 0.8 gives 0.8, and the next call gives 1.
    const double relatif = facteur > 0 && std::isfinite(facteur) && m_lastFacteurImpression > 0
        ? facteur / m_lastFacteurImpression
        : 1;
    m_lastFacteurImpression *= relatif;
    m_dernierFacteurCanvas = relatif;

    if (m_vueArbre) {
        m_vueArbre->setWorkingAreaScale(scale);
        m_vueArbre->setCanvasScale(m_lastFacteurImpression);
        const QSizeF document = taillePlanDeTravail();
        const QSizeF zoome((document.width() + 2 * kMarge) * scale, (document.height() + 2 * kMarge) * scale);
        // At least the visible size that the scroll bars of this chart leave,
        // not the size of the moment: that follows the bars of the last zoom,
        // and a working area as large as it would show or hide them again at
        // each reload that their resize of the view brings.
        const QSizeF visible = m_vueArbre->visibleSizeForWorkingArea(zoome);
        m_vueArbre->setWorkingAreaSize(
            QSizeF(std::max(zoome.width(), visible.width()), std::max(zoome.height(), visible.height())));
        m_vueArbre->setCanvasSize(document);
        // Comes last, so that the scroll is asked of a working area already at its new scale and
        // size.
        scale_ScrollAroundPoint(centrePoint);
        // A reload (a factor of 1) follows a change of the boxes or of the
        // print factor: their bounds are measured again. A zoom step alone
        // leaves them where they were.
        if (factor != 1 && relatif == 1)
            m_vueArbre->setNeedsDisplayForZoom();
        else
            m_vueArbre->setNeedsDisplay();
    }
    // Sent with or without a host, and after a reload too.
    if (m_arbre && m_arbre->mainController())
        m_arbre->mainController()->zoomChanged(float(scale));
}

QPointF KLArbreCentrageZoom::scale_CenteredPointInArbre()
{
    const QRectF visible = m_vueArbre ? m_vueArbre->visibleRect() : QRectF();
    // Working-area units times the zoom give screen points: 400 units visible at zoom 2 put the
    // centre 400 points from the edge.
    m_xInVisibleRect = visible.width() / 2 * m_scale;
    m_yInVisibleRect = visible.height() / 2 * m_scale;
    return visible.center();
}

QPointF KLArbreCentrageZoom::scale_PointInDocViewWithMouseLocation(const QPointF &location)
{
    const QRectF visible = m_vueArbre ? m_vueArbre->visibleRect() : QRectF();
    if (!(m_scale > 0))
        return visible.topLeft();
    // The location in the clip view's coordinates (scroll position included),
    // then in the working area's.
    const QPointF clip = location + visible.topLeft() * m_scale;
    const QPointF point = clip / m_scale;
    // This comes back to the mouse location: with the view at 100, zoom 2 and location 50, the
    // point is 125 and the offset (125 - 100) x 2 = 50.
    m_xInVisibleRect = (point.x() - visible.x()) * m_scale;
    m_yInVisibleRect = (point.y() - visible.y()) * m_scale;
    return point;
}

void KLArbreCentrageZoom::scale_ScrollAroundPoint(const QPointF &point)
{
    if (!m_vueArbre || !(m_scale > 0))
        return;
    // Needs the new zoom in m_scale: point 125 with offset 50 at zoom 4 scrolls to 112.5, which
    // shows the point 50 points in again.
    m_vueArbre->scrollToPoint(
        QPointF(point.x() - m_xInVisibleRect / m_scale, point.y() - m_yInVisibleRect / m_scale));
}

// --- Glide ----------------------------------------------------------------------------------

KLArbreCentrageZoom::Glissement KLArbreCentrageZoom::glissementVersRect(
    const QRectF &rect, const QRectF &visible, double scale, double facteurImpression)
{
    const double rx = portee(rect.x(), rect.width(), visible.x(), visible.width());
    const double ry = portee(rect.y(), rect.height(), visible.y(), visible.height());
    // The larger reach of the two axes wins, with 1 as the floor.
    double ratio = 1;
    if (rx > 1 && ry > 1)
        ratio = std::max(rx, ry);
    else if (rx > 1)
        ratio = rx;
    else if (ry > 1)
        ratio = ry;

    Glissement glissement;
    glissement.ratio = ratio;
    // Farther targets get more time and a sharper start and stop: a ratio of 3.4 takes 1.2
    // seconds, one of 30 or more takes 2.2.
    if (ratio < 2.5) {
        glissement.duree = 0.4;
        glissement.controle1 = QPointF(0.25, 0.1);
        glissement.controle2 = QPointF(0.25, 1);
    } else if (ratio < 6) {
        glissement.duree = 1.2;
        glissement.controle1 = QPointF(0.8, 0);
        glissement.controle2 = QPointF(0.25, 1);
    } else {
        glissement.duree = ratio < 30 ? 1.5 : 2.2;
        glissement.controle1 = QPointF(0.96, 0);
        glissement.controle2 = QPointF(0.02, 1);
    }

    // The centre of the rectangle in the clip view's coordinates, then the
    // clip origin that shows it at the visible centre, in working-area units.
    const double facteur = facteurImpression > 0 && std::isfinite(facteurImpression) ? facteurImpression : 1;
    const double zoom = scale > 0 ? scale : 1;
    // Centre (400, 300), print factor 0.5 and zoom 2 give (430, 330); with 400 x 200 visible the
    // origin is (30, 130) and the target (15, 65). Near the top-left corner the target can be
    // negative.
    const QPointF centre = (QPointF(kMarge, kMarge) + rect.center() * facteur) * zoom;
    const QPointF origine = centre - QPointF(visible.width(), visible.height()) / 2 * zoom;
    glissement.cible = origine / zoom;
    return glissement;
}

void KLArbreCentrageZoom::scale_CenterRectInVueArbreCoords(const QRectF &rect, bool withZoomOutZoomIn)
{
    Q_UNUSED(withZoomOutZoomIn);
    if (!m_vueArbre)
        return;
    m_dernierGlissement = glissementVersRect(rect, m_vueArbre->visibleRect(), m_scale, facteurImpression());
    m_vueArbre->glideToPoint(m_dernierGlissement.cible, m_dernierGlissement.duree,
        m_dernierGlissement.controle1, m_dernierGlissement.controle2);
}

void KLArbreCentrageZoom::invalidate()
{
    // Both pointers are tested before use, so a later call changes only the numbers kept here.
    m_arbre = nullptr;
    m_vueArbre = nullptr;
}
