#include "Arbres/Cases/KLArbreCaseView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace
{

// The size of a w × h rectangle turned by the angle, in degrees.
QSizeF rotatedSize(const QSizeF &size, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    return { size.width() * c + size.height() * s, size.width() * s + size.height() * c };
}

bool isTurned(double degrees)
{
    return std::isfinite(degrees) && std::fmod(degrees, 360.0) != 0.0;
}

} // namespace

const QString KLArbreCaseView::kClassName = QStringLiteral("KLArbreCaseView");

KLArbreCaseView::KLArbreCaseView(const QRectF &frame)
    : m_frame(frame)
    , m_tempFrame(frame)
    , m_frame100perCent(frame)
{
}

KLArbreCaseView::~KLArbreCaseView()
{
    // The box's own content and its field lists refer to each other until cut.
    if (m_contenu)
        m_contenu->invalidate();
}

void KLArbreCaseView::changeArbre(KLArbre *arbre)
{
    m_arbre = arbre;
    if (m_caseTrait)
        m_caseTrait->setArbre(arbre);
}

QSizeF KLArbreCaseView::tailleNecessaire() const
{
    return m_tempFrame.size();
}

double KLArbreCaseView::tailleRelative() const
{
    return 0;
}

void KLArbreCaseView::adjustTempFrameWithNewFrame(const QRectF &frame)
{
    m_tempFrame = frame;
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

double KLArbreCaseView::minYIfRotated() const
{
    return m_tempFrame.y() - m_offsetHauteurAvecRotation / 2;
}

double KLArbreCaseView::maxYIfRotated() const
{
    return m_tempFrame.bottom() + m_offsetHauteurAvecRotation / 2;
}

QPointF KLArbreCaseView::pointAttache(int, bool) const
{
    return m_frame.center();
}

QRectF KLArbreCaseView::realRectWithRotation() const
{
    if (!isTurned(m_frameCenterRotation))
        return m_frame;
    const QSizeF size = rotatedSize(m_frame.size(), m_frameCenterRotation);
    QRectF rect(QPointF(), size);
    rect.moveCenter(m_frame.center());
    return rect;
}

double KLArbreCaseView::sommeMargesHauteBasseImgFond() const
{
    return 0;
}

void KLArbreCaseView::calculeCoordsAvecRotation()
{
    const double angle = m_apparence ? m_apparence->rotationAngle() : 0;
    const QSizeF size = m_tempFrame.size();
    if (!isTurned(angle)) {
        m_offsetLargeurAvecRotation = 0;
        m_offsetHauteurAvecRotation = 0;
        m_hauteurCaseAvecRotation = isArbreVertical() ? size.height() : size.width();
        return;
    }
    const QSizeF turned = rotatedSize(size, angle);
    m_offsetLargeurAvecRotation = turned.width() - size.width();
    m_offsetHauteurAvecRotation = turned.height() - size.height();
    m_hauteurCaseAvecRotation = turned.height();
}

double KLArbreCaseView::calculeHauteurApproximativePourCasesFixes() const
{
    return 0;
}

void KLArbreCaseView::autosize()
{
    m_tempFrame = m_frame;
}

void KLArbreCaseView::autosizeAvecImageFond() { }

bool KLArbreCaseView::doesContainPointForSelection(const QPointF &point) const
{
    return m_frame.contains(point);
}

void KLArbreCaseView::moveCaseWithDeltaX(double deltaX, double deltaY)
{
    m_frame.translate(deltaX, deltaY);
    m_deplacementRelatif += QSizeF(deltaX, deltaY);
    m_userModifiedFrame.translate(deltaX, deltaY);
}

QVariantMap KLArbreCaseView::changeParametre(const QVariantMap &)
{
    return {};
}

void KLArbreCaseView::paramsArbreDidChange(int code)
{
    if (m_apparence && (code == 2 || code == 5 || code == 6 || code == 109))
        m_apparence->removeCache();
}

void KLArbreCaseView::changeOrdreNomPrenoms(int ordre)
{
    if (m_contenu)
        m_contenu->setOrdreNomPrenoms(ordre);
}

void KLArbreCaseView::removeCache()
{
    if (m_apparence)
        m_apparence->removeCache();
}

void KLArbreCaseView::invalidate()
{
    if (m_caseTrait)
        m_caseTrait->invalidate();
    m_caseTrait.reset();
    m_arbre = nullptr;
    m_apparence.reset();
    if (m_contenu)
        m_contenu->invalidate();
    m_contenu.reset();
}

void KLArbreCaseView::drawRect(QPainter &, const QRectF &) { }

void KLArbreCaseView::encodeWithCoder(KLKeyedArchive &) const { }

void KLArbreCaseView::initWithCoder(const KLKeyedArchive &) { }

bool KLArbreCaseView::isArbreVertical() const
{
    return !m_arbre || m_arbre->infos().isArbreVertical();
}
