/*
 * Decides which persons are left out, by their flags and by a birth limit computed once in the
 * constructor. excludes tests a loaded record and keptCondition states the opposite test in SQL,
 * so a change to one must be made in the other.
 */
#include "Database/Requetes/Requester/KLPersonExclusion.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Dates/KLDate.h"

KLPersonExclusion::KLPersonExclusion(bool withIndiMarques, bool withIndiConfidentiels,
    bool withIndiSecondaires, qint64 ageMinimum, bool limitInclusive)
    : m_withIndiMarques(withIndiMarques)
    , m_withIndiConfidentiels(withIndiConfidentiels)
    , m_withIndiSecondaires(withIndiSecondaires)
    , m_limitInclusive(limitInclusive)
{
    // Below 1 no limit is set, and the birth date is then not looked at.
    if (ageMinimum >= 1)
        m_dateLimiteTri = sortValueYearsBeforeToday(ageMinimum);
}

double KLPersonExclusion::sortValueYearsBeforeToday(qint64 years)
{
    const KLDate day = KLDate::dateDuJour().dateBySubstractingYear(years, 0, 0);
    return KLDate::sdnFromGedcom(day.dateGed(), QString());
}

bool KLPersonExclusion::excludesFlags(bool marque, bool confidentiel, bool secondaire) const
{
    return (marque && !m_withIndiMarques) || (confidentiel && !m_withIndiConfidentiels)
        || (secondaire && !m_withIndiSecondaires);
}

bool KLPersonExclusion::excludes(KLIndividu &person) const
{
    if (excludesFlags(person.marque(), person.confidentiel(), person.secondaire()))
        return true;
    if (!m_dateLimiteTri)
        return false;
    const double naissance = person.mainEventNaissanceTri();
    if (naissance == kNoDateSortValue)
        return false;
    // For a birth on the limit day both values are equal: >= leaves the person out, > keeps it.
    return m_limitInclusive ? naissance >= *m_dateLimiteTri : naissance > *m_dateLimiteTri;
}

KLSqlClause KLPersonExclusion::keptCondition(const QString &alias) const
{
    // The constant 1 keeps the condition valid when nothing is left out: "(1)".
    QStringList conditions { QStringLiteral("1") };
    if (!m_withIndiMarques)
        conditions << alias + QStringLiteral(".Marque = 0");
    if (!m_withIndiConfidentiels)
        conditions << alias + QStringLiteral(".Confidentiel = 0");
    if (!m_withIndiSecondaires)
        conditions << alias + QStringLiteral(".Secondaire = 0");
    KLSqlClause clause;
    if (m_dateLimiteTri) {
        const QString naissance = QStringLiteral("ifnull(%1.MainEventNaissanceTri, ?)").arg(alias);
        conditions << QStringLiteral("(%1 = ? OR %1 %2 ?)")
                          .arg(naissance, m_limitInclusive ? QStringLiteral("<") : QStringLiteral("<="));
        // naissance holds one placeholder and appears twice, so the order to bind is: default,
        // value compared with =, default again, limit. A NULL birth becomes the no-date value and
        // is kept.
        clause.values = { kNoDateSortValue, kNoDateSortValue, kNoDateSortValue, *m_dateLimiteTri };
    }
    clause.sql = QLatin1Char('(') + conditions.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    return clause;
}
