#pragma once

#include "Database/Requetes/KLRequete.h"

#include <QString>

#include <optional>

class KLIndividu;

// Which persons the numbering walks and the computed sets of the individual
// search leave out: marked, confidential or secondary persons when those are
// not included, and, with a minimum age, persons born after the day that many
// years before today. A person without a birth date is never left out by age.
//
// The walks leave out a person born on the limit day itself (limitInclusive),
// the computed sets keep it.
class KLPersonExclusion
{
public:
    KLPersonExclusion() = default;
    KLPersonExclusion(bool withIndiMarques, bool withIndiConfidentiels, bool withIndiSecondaires,
        qint64 ageMinimum, bool limitInclusive);

    bool excludes(KLIndividu &person) const;
    // The test of the flags alone: the whole test without a minimum age.
    bool excludesFlags(bool marque, bool confidentiel, bool secondaire) const;
    // The same test on the row of "Individus" under the alias: a condition
    // true for the persons kept, with its values to bind, in order.
    KLSqlClause keptCondition(const QString &alias) const;

    // The birth sort value of the age limit; none without a minimum age.
    const std::optional<double> &dateLimiteTri() const { return m_dateLimiteTri; }
    // The sort value of the day so many years before today, without a time.
    static double sortValueYearsBeforeToday(qint64 years);

private:
    bool m_withIndiMarques = true;
    bool m_withIndiConfidentiels = true;
    bool m_withIndiSecondaires = true;
    bool m_limitInclusive = true;
    std::optional<double> m_dateLimiteTri;
};
