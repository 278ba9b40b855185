#include "Arbres/Cases/KLArbreTraitView.h"

#include <QPainter>
#include <QPen>

#include <cmath>

const QString KLArbreTraitView::kClassName = QStringLiteral("KLArbreTraitView");

KLArbreTraitView::KLArbreTraitView() = default;

void KLArbreTraitView::encodeWithCoder(KLKeyedArchive &archive) const
{
    KLArbreCaseView::encodeWithCoder(archive);
}

void KLArbreTraitView::initWithCoder(const KLKeyedArchive &archive)
{
    KLArbreCaseView::initWithCoder(archive);
}

std::shared_ptr<KLArbreTraitView> KLArbreTraitView::copy() const
{
    auto trait = std::make_shared<KLArbreTraitView>();
    trait->m_traitPere = m_traitPere;
    trait->m_epaisseur = m_epaisseur;
    trait->m_couleur = m_couleur;
    trait->m_typeTrait = m_typeTrait;
    trait->m_styleTrait = m_styleTrait;
    return trait;
}

std::pair<QPointF, QPointF> KLArbreTraitView::extremites() const
{
    if (!m_caseProprietaire || !m_caseDestination)
        return {};
    const QRectF from = m_caseProprietaire->frame();
    const QRectF to = m_caseDestination->frame();
    const QPointF delta = to.center() - from.center();
    // The line leaves the owner by the side that faces the destination: top
    // or bottom when the boxes are further apart vertically, else a side.
    if (std::abs(delta.y()) >= std::abs(delta.x())) {
        if (delta.y() < 0)
            return { QPointF(from.center().x(), from.top()), QPointF(to.center().x(), to.bottom()) };
        return { QPointF(from.center().x(), from.bottom()), QPointF(to.center().x(), to.top()) };
    }
    if (delta.x() < 0)
        return { QPointF(from.left(), from.center().y()), QPointF(to.right(), to.center().y()) };
    return { QPointF(from.right(), from.center().y()), QPointF(to.left(), to.center().y()) };
}

void KLArbreTraitView::needsUpdateRect()
{
    if (!m_caseProprietaire || !m_caseDestination)
        return;
    const auto [a, b] = extremites();
    const double margin = m_epaisseur / 2;
    setFrame(QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin));
}

void KLArbreTraitView::invalidate()
{
    m_caseProprietaire = nullptr;
    m_caseDestination = nullptr;
    KLArbreCaseView::invalidate();
}

void KLArbreTraitView::drawRect(QPainter &painter, const QRectF &)
{
    if (!m_caseProprietaire || !m_caseDestination)
        return;
    const auto [a, b] = extremites();
    painter.save();
    QPen pen(m_couleur, m_epaisseur > 0 ? m_epaisseur : 1);
    painter.setPen(pen);
    painter.drawLine(a, b);
    painter.restore();
}
