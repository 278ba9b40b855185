// Ages, differences in days, the order of approximate dates and the fields of a date.
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

namespace
{

// Day and month of the end half, Gregorian year of the date.
struct Champs {
    int jour, mois, annee;
};

Champs champsGregoriens(CV5Date &d)
{
    return { d.GetJour(1), d.GetMois(1), d.AnneeGregorienne() };
}

// The two dates fall in one period at the coarser precision of the two: the
// same year, and a missing day or month on one side covers the other's.
bool memePeriode(const Champs &a, const Champs &b)
{
    if (a.annee != b.annee)
        return false;
    return (a.jour == 0 && a.mois == b.mois) || (b.jour == 0 && a.mois == b.mois)
        || (a.jour == 0 && a.mois == 0) || (b.jour == 0 && b.mois == 0);
}

// Day, month and year of the end half, in the date's own calendar.
Champs champsPropres(const CV5Date &d)
{
    return { d.GetJour(1), d.GetMois(1), d.GetAnnee(1) };
}

// Reads both dates of an order test: this one in its own mode, the other as
// GEDCOM; false when either is empty or does not parse.
bool lisPourOrdre(const KLDate &date, CV5Date &a, const QString &autre, CV5Date &b)
{
    if (autre.isEmpty() || date.dateGed().isEmpty())
        return false;
    return a.Analyse(KLDate::dateTextWithoutComment(date.dateGed()), date.isGedcom())
        && b.Analyse(KLDate::dateTextWithoutComment(autre), true);
}

} // namespace

bool KLDate::analyse(CV5Date &d) const
{
    return d.Analyse(dateTextWithoutComment(m_dateGed), m_isGedcom);
}

std::optional<int> KLDate::ageALaDate(const KLDate &autre) const
{
    CV5Date a, b;
    if (!analyse(a) || !autre.analyse(b))
        return std::nullopt;
    const Champs ca = champsGregoriens(a);
    const Champs cb = champsGregoriens(b);
    if (memePeriode(ca, cb) || (ca.annee == cb.annee && ca.jour == cb.jour && ca.mois == cb.mois))
        return 0;
    CV5Date ecart;
    if (!a.CalculeEcart(b, ecart))
        return std::nullopt;
    return ecart.GetAnnee(0);
}

qint64 KLDate::EcartJourAvecLaDate(const KLDate &autre) const
{
    CV5Date a, b;
    if (!analyse(a) || !autre.analyse(b))
        return 0;
    const Champs ca = champsGregoriens(a);
    const Champs cb = champsGregoriens(b);
    if (memePeriode(ca, cb))
        return 0;
    if (ca.jour == cb.jour && ca.mois == cb.mois && ca.annee == cb.annee) {
        if (m_timeGed.isEmpty() || autre.m_timeGed.isEmpty())
            return 0;
        a.AnalyseHeure(m_timeGed);
        b.AnalyseHeure(autre.m_timeGed);
        const int minutesA = a.GetHeure(0) * 60 + a.GetMinute(0);
        const int minutesB = b.GetHeure(0) * 60 + b.GetMinute(0);
        return minutesA > minutesB ? -1 : 0;
    }
    return a.EcartJours(b);
}

bool KLDate::canBeBefore(const QString &autre) const
{
    CV5Date a, b;
    if (!lisPourOrdre(*this, a, autre, b))
        return true;
    const Champs ca = champsPropres(a), cb = champsPropres(b);
    if (ca.annee != cb.annee)
        return ca.annee < cb.annee;
    if (cb.mois == 0)
        return true;
    if (ca.mois != cb.mois)
        return ca.mois < cb.mois;
    return !(cb.jour != 0 && cb.jour < ca.jour);
}

bool KLDate::canBeAfter(const QString &autre) const
{
    CV5Date a, b;
    if (!lisPourOrdre(*this, a, autre, b))
        return true;
    const Champs ca = champsPropres(a), cb = champsPropres(b);
    if (ca.annee != cb.annee)
        return ca.annee > cb.annee;
    if (ca.mois == 0)
        return true;
    if (ca.mois != cb.mois)
        return ca.mois > cb.mois;
    return !(ca.jour != 0 && ca.jour < cb.jour);
}

int KLDate::gregorianYear() const
{
    CV5Date d;
    return analyse(d) ? d.AnneeGregorienne() : 0;
}

int KLDate::year() const
{
    CV5Date d;
    return analyse(d) ? d.GetAnnee(0) : 0;
}

int KLDate::month() const
{
    CV5Date d;
    return analyse(d) ? d.GetMois(1) : 0;
}

int KLDate::day() const
{
    CV5Date d;
    return analyse(d) ? d.GetJour(1) : 0;
}

std::pair<int, int> KLDate::monthAndDay() const
{
    CV5Date d;
    if (!analyse(d))
        return { 0, 0 };
    return { d.GetMois(1), d.GetJour(1) };
}

bool KLDate::isValide() const
{
    CV5Date d;
    return analyse(d) && d.EstValide();
}

bool KLDate::estVide() const
{
    CV5Date d;
    return !analyse(d) || d.EstVide();
}
