#include "Arbres/Cases/KLArbreCaseView.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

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

double KLArbreCaseView::sommeMargesHauteBasseImgFond() const
{
    return 0;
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
