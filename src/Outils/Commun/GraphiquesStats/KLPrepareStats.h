#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One period of the statistics histogram: the number of values whose year
// falls in it. The label is always empty: the axis labels are the period
// boundaries of KLPrepareStats::arrayEchelleTemps.
struct KLStatsTranche {
    int nombre = 0;
    QString label;

    bool operator==(const KLStatsTranche &) const = default;
};

// Spreads date sort values over periods of years for the dictionaries'
// histograms: from the first to the last year, periods of 25, 50, 100 …
// years (at most ten of them), each with its count, and the period
// boundaries as axis labels (one more label than there are periods).
//
// The values may come in any order: the first and last years are those of
// the least and greatest values.
class KLPrepareStats
{
public:
    KLPrepareStats() = default;
    // Computes everything from the values at once.
    explicit KLPrepareStats(const QList<double> &arrayDateTri);
    static KLPrepareStats initWithArrayDateTri(const QList<double> &arrayDateTri)
    {
        return KLPrepareStats(arrayDateTri);
    }

    const QList<KLStatsTranche> &arrayData() const { return m_arrayData; }
    void setArrayData(const QList<KLStatsTranche> &arrayData) { m_arrayData = arrayData; }
    const QStringList &arrayEchelleTemps() const { return m_arrayEchelleTemps; }
    void setArrayEchelleTemps(const QStringList &labels) { m_arrayEchelleTemps = labels; }
    qint64 maxElement() const { return m_maxElement; }
    void setMaxElement(qint64 maxElement) { m_maxElement = maxElement; }
    qint64 anDebut() const { return m_anDebut; }
    void setAnDebut(qint64 anDebut) { m_anDebut = anDebut; }
    qint64 anFin() const { return m_anFin; }
    void setAnFin(qint64 anFin) { m_anFin = anFin; }
    qint64 arrayDataCount() const { return m_arrayDataCount; }
    void setArrayDataCount(qint64 count) { m_arrayDataCount = count; }

    // The three steps, each calling the next: first and last years, the
    // period length and first period, then the counts and labels.
    void calculDebutFin();
    void calculTranches();
    void populateTranches();

    // Period length in years, first year of the first period, number of periods.
    qint64 pas() const { return m_pas; }
    qint64 anneeFirstTranche() const { return m_anneeFirstTranche; }
    qint64 nbTranches() const { return m_nbTranches; }

private:
    QList<double> m_arrayDateTri;
    QList<qint64> m_annees; // the year of each value, in input order
    QList<KLStatsTranche> m_arrayData;
    QStringList m_arrayEchelleTemps;
    qint64 m_maxElement = 0;
    qint64 m_arrayDataCount = 0;
    qint64 m_anDebut = 0;
    qint64 m_anFin = 0;
    qint64 m_nbTranches = 0;
    qint64 m_pas = 0;
    qint64 m_anneeFirstTranche = 0;
};
