#include "Outils/Commun/GraphiquesStats/KLPrepareStats.h"

#include "Dates/KLDate.h"

#include <algorithm>

namespace
{

// Division rounded toward minus infinity (the periods of years before the
// era start below their year, as those after it do).
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace

KLPrepareStats::KLPrepareStats(const QList<double> &arrayDateTri)
    : m_arrayDateTri(arrayDateTri)
    , m_arrayDataCount(arrayDateTri.size())
{
    if (m_arrayDataCount == 0)
        return;
    m_annees.reserve(m_arrayDateTri.size());
    for (const double valeur : m_arrayDateTri)
        m_annees.append(KLDate::anneeFromSdn(valeur));
    calculDebutFin();
}

void KLPrepareStats::calculDebutFin()
{
    if (m_annees.isEmpty())
        return;
    // The year grows with the value, so the least and greatest years are
    // those of the least and greatest values, whatever the input's order.
    const auto [least, greatest] = std::minmax_element(m_annees.cbegin(), m_annees.cend());
    m_anDebut = *least;
    m_anFin = *greatest;
    calculTranches();
}

void KLPrepareStats::calculTranches()
{
    m_pas = 25;
    while ((m_anFin - m_anDebut) / m_pas > 8)
        m_pas *= 2;
    m_anneeFirstTranche = floorDiv(m_anDebut, m_pas) * m_pas;
    m_nbTranches = (m_anFin - m_anneeFirstTranche) / m_pas + 1;
    populateTranches();
}

void KLPrepareStats::populateTranches()
{
    if (m_pas <= 0 || m_nbTranches <= 0)
        return;
    QList<int> nombres(m_nbTranches, 0);
    for (const qint64 annee : std::as_const(m_annees)) {
        const qint64 index = floorDiv(annee - m_anneeFirstTranche, m_pas);
        if (index >= 0 && index < m_nbTranches)
            ++nombres[index];
    }
    m_arrayData.clear();
    m_maxElement = 0;
    for (const int nombre : std::as_const(nombres)) {
        m_arrayData.append(KLStatsTranche { nombre, QString() });
        m_maxElement = std::max<qint64>(m_maxElement, nombre);
    }
    m_arrayEchelleTemps.clear();
    for (qint64 i = 0; i <= m_nbTranches; ++i)
        m_arrayEchelleTemps.append(QString::number(m_anneeFirstTranche + i * m_pas));
}
