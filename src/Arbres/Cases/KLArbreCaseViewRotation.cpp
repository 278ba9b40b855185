// The geometry of a box as drawn, turned or not: the figures the layout keeps
// for a turned box, its enclosing rectangle, its top and bottom, and the
// points where link lines meet it.
//
// A box is drawn turned about its frame's centre by its frame rotation
// (degrees, clockwise on the y-down canvas). Once the tree has placed a turned
// box its frame is the rectangle that encloses it; the upright rectangle it is
// drawn from (`frameDroit`) is the one these figures turn. The link attach
// points turn with the appearance's rotation angle, which the box's rotation
// follows.
#include "Arbres/Cases/KLArbreCaseView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"

#include <QtMath>

#include <cmath>

namespace
{

// An angle in degrees brought into [0, 360); a value that is not a number
// counts as no rotation.
double normalisedDegrees(double degrees)
{
    if (degrees == 0 || !std::isfinite(degrees))
        return 0;
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0)
        angle += 360.0;
    return angle == 360.0 ? 0.0 : angle;
}

// The offset (a, b), measured along the box's width and height, turned by
// the angle (radians).
QPointF turned(double a, double b, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return { a * c - b * s, a * s + b * c };
}

// Whether the angle (degrees, in [0, 360)) stands nearer a quarter or three
// quarters of a turn than upright, the bounds excluded.
bool isQuarterTurned(double degrees)
{
    return (degrees > 45 && degrees < 135) || (degrees > 225 && degrees < 315);
}

// The angle that keeps a side's attach point on the side that faces the same
// way after the turn: the nearest quarter turn taken off.
double reducedDegrees(double degrees)
{
    if (degrees > 45 && degrees < 135)
        return degrees - 90;
    if (degrees > 135 && degrees < 225)
        return degrees - 180;
    if (degrees > 225 && degrees < 315)
        return degrees - 270;
    return degrees;
}

} // namespace

void KLArbreCaseView::calculeCoordsAvecRotation()
{
    const double w = m_tempFrame.width();
    const double h = m_tempFrame.height();
    const double angle = normalisedDegrees(m_frameCenterRotation);
    if (angle == 0) {
        m_hauteurCaseAvecRotation = isArbreVertical() ? h : w;
        m_offsetLargeurAvecRotation = 0;
        m_offsetHauteurAvecRotation = 0;
        return;
    }
    // The rectangle that encloses the turned box.
    const double radians = qDegreesToRadians(angle);
    const double sine = std::abs(std::sin(radians));
    const double cosine = std::abs(std::cos(radians));
    const double height = w * sine + h * cosine;
    const double width = w * cosine + h * sine;
    m_hauteurCaseAvecRotation = height;
    m_offsetLargeurAvecRotation = width - w;
    m_offsetHauteurAvecRotation = height - h;
}

QRectF KLArbreCaseView::realRectWithRotation() const
{
    QRectF rect = m_frame;
    const double angle = normalisedDegrees(m_frameCenterRotation);
    if (angle != 0) {
        const QRectF droit = frameDroit();
        const double radians = qDegreesToRadians(angle);
        const double sine = std::abs(std::sin(radians));
        const double cosine = std::abs(std::cos(radians));
        const QSizeF size(
            droit.width() * cosine + droit.height() * sine, droit.width() * sine + droit.height() * cosine);
        rect = QRectF(QPointF(), size);
        rect.moveCenter(droit.center());
    }
    // Template trees leave room around their boxes for their frames.
    if (m_arbre && m_arbre->infos().isArbreGraphique())
        rect.adjust(12, 12, -12, -12);
    return rect;
}

double KLArbreCaseView::minYIfRotated() const
{
    const double angle = normalisedDegrees(m_frameCenterRotation);
    if (angle == 0)
        return m_frame.y();
    const QRectF droit = frameDroit();
    const double radians = qDegreesToRadians(angle);
    return droit.center().y()
        - (droit.height() / 2 * std::abs(std::cos(radians))
            + droit.width() / 2 * std::abs(std::sin(radians)));
}

double KLArbreCaseView::maxYIfRotated() const
{
    const double angle = normalisedDegrees(m_frameCenterRotation);
    if (angle == 0)
        return m_frame.y() + m_frame.height();
    const QRectF droit = frameDroit();
    const double radians = qDegreesToRadians(angle);
    return droit.center().y()
        + (droit.height() / 2 * std::abs(std::cos(radians))
            + droit.width() / 2 * std::abs(std::sin(radians)));
}

double KLArbreCaseView::tempMinXIfRotated() const
{
    return m_tempFrame.x() - m_offsetLargeurAvecRotation / 2;
}

double KLArbreCaseView::tempMaxXIfRotated() const
{
    return m_tempFrame.x() + m_tempFrame.width() + m_offsetLargeurAvecRotation / 2;
}

double KLArbreCaseView::tempMaxXAvecRotationEtTailleRelative() const
{
    return tempMaxXIfRotated() + tailleRelative();
}

QPointF KLArbreCaseView::pointAttache(int cote, bool autoRotate) const
{
    // Links stop inside the border, 14 points in, less the border's width.
    double m = 14;
    if (m_apparence) {
        if (m_apparence->typeBordure() == KLArbreCaseApparence::kTypeBordureCadre)
            m = 14 - m_apparence->largeurCadre();
        else if (m_apparence->typeBordure() == KLArbreCaseApparence::kTypeBordureLigne)
            m = 14 - m_apparence->largeurBordure();
    }
    const double angle = normalisedDegrees(m_apparence ? m_apparence->rotationAngle() : 0);
    const QRectF droit = angle == 0 ? m_frame : frameDroit();
    const double x = droit.x();
    const double y = droit.y();
    const double w = droit.width();
    const double h = droit.height();

    if (angle == 0) {
        switch (cote) {
        case 1:
            return { x + w / 2, y + m };
        case 2:
            return { x + w - m, y + h / 2 };
        case 3:
            return { x + w / 2, y + h - m };
        case 4:
            return { x + m, y + h - m - 20 };
        case 5:
            return { x + w - m, y + h - m - 20 };
        case 6:
            return { x + m, y + m };
        case 7:
            return { x + m, y + h - m };
        default:
            return { x + m, y + h / 2 };
        }
    }

    const QPointF centre = droit.center();
    const bool sideOfTheLength = cote == 1 || cote == 3 || cote == 4 || cote == 5;
    const double phi = autoRotate && sideOfTheLength ? reducedDegrees(angle) : angle;
    const bool swap
        = isQuarterTurned(angle) && (cote == 3 || cote == 4 || cote == 5 || (cote == 1 && autoRotate));
    const double hw = swap ? h / 2 : w / 2;
    const double hh = swap ? w / 2 : h / 2;
    const double theta = qDegreesToRadians(angle);
    const double radiansPhi = qDegreesToRadians(phi);
    switch (cote) {
    case 1:
        return centre + turned(0, -(hh - m), radiansPhi);
    case 2:
        return centre + turned(w / 2 - m, 0, theta);
    case 3:
        return centre + turned(0, hh - m, radiansPhi);
    case 4:
        return centre + turned(-(hw - m), hh - m - 20, radiansPhi);
    case 5:
        return centre + turned(hw - m, hh - m - 20, radiansPhi);
    case 6:
    case 7:
        // Both answer the turned top-right corner, as links expect.
        return centre + turned(w / 2 - m, -(h / 2 - m), theta);
    default:
        // The left middle, turned with the box.
        return centre + turned(-(w / 2 - m), 0, theta);
    }
}
