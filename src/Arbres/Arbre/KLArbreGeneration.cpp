/*
 * Keeps the boxes of one row in order, with a hash from identifier to position beside them.
 * Lookups go through the hash and then check the position against the row, because invalidate
 * empties the row but not the hash. The measuring methods walk all boxes, and some hand the row's
 * common value back to each of them.
 */
#include "Arbres/Arbre/KLArbreGeneration.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include <algorithm>

namespace
{

// Rows of no tree are measured as in a vertical tree.
bool arbreIsVertical(const KLArbre *arbre)
{
    return !arbre || arbre->infos().isArbreVertical();
}

} // namespace

void KLArbreGeneration::setArrayCases(const QList<CasePtr> &boxes)
{
    // Both containers are emptied together, since addCase takes each position from the current
    // length of the list.
    m_arrayCases.clear();
    m_dicIndexesCasesById.clear();
    for (const auto &box : boxes)
        addCase(box);
}

void KLArbreGeneration::addCase(const CasePtr &box)
{
    if (!box)
        return;
    m_arrayCases.append(box);
    m_dicIndexesCasesById.insert(box->caseID(), m_arrayCases.size() - 1);
}

KLArbreCaseIndividuView *KLArbreGeneration::caseByID(qint64 caseID) const
{
    const auto found = m_dicIndexesCasesById.constFind(caseID);
    if (found == m_dicIndexesCasesById.constEnd())
        return nullptr;
    // caseAtIndex checks the range, so a position left over after invalidate gives no box.
    return caseAtIndex(found.value());
}

qsizetype KLArbreGeneration::indexOfCaseID(qint64 caseID) const
{
    const auto found = m_dicIndexesCasesById.constFind(caseID);
    if (found == m_dicIndexesCasesById.constEnd() || found.value() < 0
        || found.value() >= m_arrayCases.size())
        return -1;
    return found.value();
}

KLArbreCaseIndividuView *KLArbreGeneration::casePereWithEnfantId(qint64 enfantID) const
{
    qint64 pere = 0;
    // Signed overflow is undefined in C++, so the product is tested by the builtin, which answers
    // true when it does not fit. Child 5 gives father 10.
    if (__builtin_mul_overflow(enfantID, qint64(2), &pere))
        return nullptr;
    return caseByID(pere);
}

KLArbreCaseIndividuView *KLArbreGeneration::caseMereWithEnfantId(qint64 enfantID) const
{
    qint64 pere = 0;
    qint64 mere = 0;
    if (__builtin_mul_overflow(enfantID, qint64(2), &pere) || __builtin_add_overflow(pere, qint64(1), &mere))
        return nullptr;
    return caseByID(mere);
}

qsizetype KLArbreGeneration::indexOfCase(const KLArbreCaseIndividuView *box) const
{
    // The index recorded under the box's identifier answers at once when it
    // still points at the box; otherwise the row is walked.
    if (box) {
        // When two boxes share an identifier, the record points to the later one. With such boxes
        // at 0 and 3, the one at 3 is found at once and the one at 0 by the walk below.
        const auto found = m_dicIndexesCasesById.constFind(box->caseID());
        if (found != m_dicIndexesCasesById.constEnd() && caseAtIndex(found.value()) == box)
            return found.value();
    }
    for (qsizetype i = 0; i < m_arrayCases.size(); ++i)
        if (m_arrayCases.at(i).get() == box)
            return i;
    return -1;
}

KLArbreCaseIndividuView *KLArbreGeneration::caseAtIndex(qsizetype index) const
{
    if (index < 0 || index >= m_arrayCases.size())
        return nullptr;
    return m_arrayCases.at(index).get();
}

int KLArbreGeneration::compare(const KLArbreGeneration &other) const
{
    if (m_numGeneration > other.m_numGeneration)
        return -1;
    if (m_numGeneration < other.m_numGeneration)
        return 1;
    return 0;
}

void KLArbreGeneration::sortGenerations(QList<std::shared_ptr<KLArbreGeneration>> &rows)
{
    // Null rows go last, and two null rows count as equal, which keeps the ordering valid for the
    // sort. Rows numbered -1, 2, 0 come out as 2, 0, -1; equal numbers keep their order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        if (!a || !b)
            return bool(a) && !b;
        return a->compare(*b) < 0;
    });
}

double KLArbreGeneration::hauteurCaseMaxi(const KLArbre *arbre) const
{
    const bool vertical = arbreIsVertical(arbre);
    double maxi = 0;
    for (const auto &box : m_arrayCases) {
        const QSizeF needed = box->tailleNecessaire();
        double extent = vertical ? needed.height() : needed.width();
        // The background margins count only along the vertical axis, and only for boxes whose
        // background is cut in nine parts.
        if (vertical && box->fondNeufParties())
            extent += box->sommeMargesHauteBasseImgFond();
        maxi = std::max(maxi, extent);
    }
    return maxi;
}

double KLArbreGeneration::hauteurCaseMaxiAvecRotation(const KLArbre *) const
{
    double maxi = 0;
    for (const auto &box : m_arrayCases)
        maxi = std::max(maxi, box->hauteurCaseAvecRotation());
    return maxi;
}

QPointF KLArbreGeneration::maxPointGenerationPourArbre(const KLArbre *) const
{
    // Starting from (0, 0) means that a row lying wholly at negative positions still answers 0.
    QPointF point(0, 0);
    for (const auto &box : m_arrayCases) {
        const QRectF frame = box->tempFrame();
        point.setX(std::max(point.x(), frame.x() + frame.width()));
        point.setY(std::max(point.y(), frame.y() + frame.height()));
    }
    return point;
}

void KLArbreGeneration::calculeHauteurMoyenne()
{
    // An empty row has no average; going on would divide by zero.
    if (m_arrayCases.isEmpty())
        return;
    double total = 0;
    for (const auto &box : m_arrayCases)
        total += box->tempFrame().height();
    const double moyenne = total / double(m_arrayCases.size());
    for (const auto &box : m_arrayCases)
        box->setMoyenneHauteurCases(moyenne);
}

void KLArbreGeneration::calculeHauteurApproximativePourCasesFixes()
{
    // Two passes are needed: the largest height is known only after each box has computed its own.
    double maxi = 0;
    for (const auto &box : m_arrayCases)
        maxi = std::max(maxi, box->calculeHauteurApproximativePourCasesFixes());
    for (const auto &box : m_arrayCases)
        box->setHauteurGenerationApproximative(maxi);
}

void KLArbreGeneration::removeCache()
{
    for (const auto &box : m_arrayCases)
        box->removeCache();
}

void KLArbreGeneration::invalidate()
{
    // The boxes are invalidated before the row lets go of them, since clearing the list may
    // destroy those that nobody else holds.
    for (const auto &box : m_arrayCases)
        box->invalidate();
    m_arrayCases.clear();
}
