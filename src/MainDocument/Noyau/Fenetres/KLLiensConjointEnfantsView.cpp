/*
 * Turns the selected spouse row and child rows into lines measured afresh at each paint, so no
 * geometry is kept between two drawings. The navigation supplies the row indexes, the lists' draw
 * notifications ask for a repaint, and paintEvent draws what currentLines works out from the rows'
 * present places. The spouses list must be set before the children list, because setting the
 * latter registers both.
 */
#include "MainDocument/Noyau/Fenetres/KLLiensConjointEnfantsView.h"

#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/Noyau/KLLiensConjointEnfantsPath.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

// The middle of a row from the top of the visible part of its list: the
// list lies in its scroll area's viewport, moved up by what is scrolled.
std::optional<double> rowMiddle(const KLCollectionView *list, qint64 index)
{
    if (!list || index < 0)
        return std::nullopt;
    const KLCollectionViewItem *item = list->itemAtIndex(int(index));
    const QWidget *row = item ? item->view() : nullptr;
    if (!row)
        return std::nullopt;
    // The list's y is negative once scrolled: at y -120, the offset passed is 120.
    return KLLiensConjointEnfantsPath::rowMiddle(row->y(), row->height(), -list->y());
}

} // namespace

KLLiensConjointEnfantsView::KLLiensConjointEnfantsView(QWidget *parent)
    : KLView(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

KLLiensConjointEnfantsView::~KLLiensConjointEnfantsView()
{
    // Both callbacks capture this view, so they are cut while its members still exist.
    stopObserving();
    disconnect(m_navigationConnection);
}

void KLLiensConjointEnfantsView::stopObserving()
{
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

void KLLiensConjointEnfantsView::setCollViewEnfants(KLCollectionView *list)
{
    m_enfants = list;
    // Starts from no registration, so that a second call does not leave a replaced list observed.
    stopObserving();
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    for (KLCollectionView *observed : { m_conjoints.data(), m_enfants.data() }) {
        if (observed)
            center.addObserver(this, KLCollectionView::WillDrawNotification, observed,
                [this](const KLNotification &) { update(); });
    }
}

void KLLiensConjointEnfantsView::followNavigation(KLIndiNavigation *navigation)
{
    disconnect(m_navigationConnection);
    m_navigation = navigation;
    // Null only ends the following; the indexes last taken stay set.
    if (!navigation)
        return;
    const auto take = [this] {
        if (!m_navigation)
            return;
        // The two setters only store, hence the update() after them.
        setSelectedConjointIndex(m_navigation->markedConjointIndex());
        setSelectedEnfantsIndexes(m_navigation->indexesEnfantsConjoint());
        update();
    };
    m_navigationConnection
        = connect(navigation, &KLIndiNavigation::relationConjointEnfantsChanged, this, take);
    // The signal tells of later changes only, so the present state is taken at once.
    take();
}

QList<QLineF> KLLiensConjointEnfantsView::currentLines() const
{
    if (m_selectedConjointIndex < 0 || m_selectedEnfantsIndexes.isEmpty())
        return {};
    const auto spouse = rowMiddle(m_conjoints, m_selectedConjointIndex);
    if (!spouse)
        return {};
    QList<double> children;
    for (const int index : m_selectedEnfantsIndexes) {
        // A child row without a view is left out, and the others keep their lines.
        if (const auto child = rowMiddle(m_enfants, index))
            children.append(*child);
    }
    return KLLiensConjointEnfantsPath::lines(width(), *spouse, children);
}

void KLLiensConjointEnfantsView::paintEvent(QPaintEvent *)
{
    // Only the lines: no background, no drag shading.
    const QList<QLineF> lines = currentLines();
    if (lines.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen { QColor(Qt::darkGray) };
    pen.setWidthF(1.5);
    painter.setPen(pen);
    painter.drawLines(lines);
}
