/*
 * Checks a date of two halves and converts it between fields, day numbers and minute values.
 * Conversions go through VersSdn() and SdnVers(), which choose the calendar by its letter, and
 * sdnValide() chains the two to refuse dates that do not exist. ValeurMinutes() is more than a
 * getter: it sets the record's valid flag and may rewrite the end half, so the order in which
 * halves and keywords are set matters.
 */
#include "Dates/CV5Date.h"

#include <atomic>

namespace
{

std::atomic<int> g_ordreJourMois { 0 };

} // namespace

CV5Date::CV5Date() = default;

qint64 CV5Date::minutesDuJour(const CV5DateMoitie &m)
{
    if (m.heure < 0 || m.minute < 0)
        return 0;
    return qint64(m.heure) * 60 + m.minute;
}

void CV5Date::Copie(CV5Date &autre) const
{
    // The display pattern is not copied: the target keeps its own.
    autre.m_record = m_record;
    autre.m_formeGedcom = m_formeGedcom;
}

const CV5Date &CV5Date::Affecte(CV5Date &cible, const CV5Date &source)
{
    source.Copie(cible);
    return source;
}

void CV5Date::Efface()
{
    const quint8 reserve9 = m_record.reserve9;
    const quint8 reserve21 = m_record.reserve21;
    m_record = CV5DateRecord();
    m_formeGedcom = kFormeSimple;
    m_record.reserve9 = reserve9;
    m_record.reserve21 = reserve21;
}

bool CV5Date::EstVide() const
{
    // Hours and minutes are not looked at, so a record holding only a time counts as empty.
    for (const CV5DateMoitie &m : m_record.moitie) {
        if (m.jour || m.mois || m.annee || m.calendrier || m.motCle)
            return false;
    }
    return m_record.separateur == 0;
}

bool CV5Date::EstPeriode() const
{
    const CV5DateMoitie &a = m_record.moitie[0];
    const CV5DateMoitie &b = m_record.moitie[1];
    // Letters are compared by the rules they follow: halves that differ only by 0 against 'G' make
    // no range.
    return a.annee != b.annee || a.mois != b.mois || a.jour != b.jour
        || EffectiveCalendar(a.calendrier) != EffectiveCalendar(b.calendrier);
}

bool CV5Date::HasKeywordWithoutDate() const
{
    const int debut = m_record.moitie[0].motCle;
    const int fin = m_record.moitie[1].motCle;
    // After BET the end must carry AND, so BET with no end keyword is true here. Without BET any
    // end keyword is one too many.
    if (debut == kEntre)
        return fin != kEt;
    return debut == kEt || fin != kAucun;
}

void CV5Date::SetOrdreJourMois(int ordre)
{
    g_ordreJourMois.store(static_cast<qint16>(ordre));
}

int CV5Date::OrdreJourMois()
{
    return g_ordreJourMois.load();
}

int CV5Date::IndiceCalendrier(char calendrier)
{
    switch (calendrier) {
    case 'H':
        return 3;
    case 'J':
        return 2;
    case 'R':
        return 1;
    default:
        return 0;
    }
}

char CV5Date::EffectiveCalendar(char calendrier)
{
    return (calendrier == 'J' || calendrier == 'R' || calendrier == 'H') ? calendrier : 'G';
}

qint64 CV5Date::VersSdn(char calendrier, int annee, int mois, int jour)
{
    switch (calendrier) {
    case 'H':
        return HebreuVersSdn(annee, mois, jour);
    case 'J':
        return JulienVersSdn(annee, mois, jour);
    case 'R':
        return RepublicainVersSdn(annee, mois, jour);
    default:
        return GregorienVersSdn(annee, mois, jour);
    }
}

void CV5Date::SdnVers(char calendrier, qint64 sdn, int &annee, int &mois, int &jour)
{
    switch (calendrier) {
    case 'H':
        SdnVersHebreu(sdn, annee, mois, jour);
        break;
    case 'J':
        SdnVersJulien(sdn, annee, mois, jour);
        break;
    case 'R':
        SdnVersRepublicain(sdn, annee, mois, jour);
        break;
    default:
        SdnVersGregorien(sdn, annee, mois, jour);
        break;
    }
}

int CV5Date::JourSemaineSdn(qint64 sdn)
{
    // Day number 0 is a Monday, hence the + 1: 2451545 (1 January 2000) gives 2451546 % 7 = 6, a
    // Saturday. The second modulo brings a negative remainder back into 0 to 6.
    return static_cast<int>(((sdn + 1) % 7 + 7) % 7);
}

int CV5Date::JourSemaine(int moitie) const
{
    if (half(moitie).jour == 0)
        return 0;
    return JourSemaineSdn(sdnValide(moitie));
}

qint64 CV5Date::sdnValide(int moitie) const
{
    const CV5DateMoitie &m = half(moitie);
    // A day without a month names no day ("12 1850" would read as December).
    if (m.jour != 0 && m.mois == 0)
        return 0;
    const int jour = m.jour ? m.jour : 1;
    const int mois = m.mois ? m.mois : 1;
    // The date goes to a day number and back, and must return with the same digits: if 30 February
    // comes back as a day of March, the half is refused.
    const qint64 sdn = VersSdn(m.calendrier, m.annee, mois, jour);
    int a, mo, j;
    SdnVers(m.calendrier, sdn, a, mo, j);
    if (a != m.annee || mo != mois || j != jour || sdn <= 0 || sdn > kSdnMaximum)
        return 0;
    return sdn;
}

qint64 CV5Date::minutes(int moitie) const
{
    const qint64 sdn = sdnValide(moitie);
    // A valid day number is at least 1, so a real date is worth at least 1440 and cannot be
    // mistaken for the 0 of a refused one.
    return sdn ? sdn * 1440 + minutesDuJour(half(moitie)) : 0;
}

qint64 CV5Date::ValeurMinutes(int moitie)
{
    CV5DateMoitie &m = half(moitie);
    if (m.annee == 0 && m.mois == 0 && m.jour == 0) {
        m_record.valide = 1;
        return 0;
    }
    const qint64 valeur = minutes(moitie);
    // Both halves share this one flag, which tells only of the latest call. An empty half also
    // returns 0 but is valid, so the flag, not the value, separates the two cases.
    m_record.valide = valeur != 0;
    // Keeps a single date from looking like a range to EstPeriode(). The time is not copied,
    // unlike in SetValeurMinutes().
    if (valeur && !moitie && m_record.moitie[1].motCle == kAucun) {
        CV5DateMoitie &fin = m_record.moitie[1];
        fin.annee = m.annee;
        fin.mois = m.mois;
        fin.jour = m.jour;
        fin.calendrier = m.calendrier;
    }
    return valeur;
}

void CV5Date::SetValeurMinutes(qint64 valeur, int moitie)
{
    CV5DateMoitie &m = half(moitie);
    int annee = 0, mois = 0, jour = 0;
    qint64 reste = 0;
    if (valeur > 0) {
        // The half's calendar letter must already be set, since it decides the digits. For 2451545
        // * 1440 + 870 in 'G', the quotient gives 1 January 2000 and the remainder 870 gives
        // 14:30.
        SdnVers(m.calendrier, valeur / 1440, annee, mois, jour);
        reste = valeur % 1440;
    }
    m.annee = static_cast<qint16>(annee);
    m.mois = static_cast<qint8>(mois);
    m.jour = static_cast<qint8>(jour);
    m.heure = static_cast<qint8>(reste / 60);
    m.minute = static_cast<qint8>(reste % 60);
    // Setting the start overwrites the end, so a range is set start first.
    if (!moitie) {
        CV5DateMoitie &fin = m_record.moitie[1];
        fin.annee = m.annee;
        fin.mois = m.mois;
        fin.jour = m.jour;
        fin.heure = m.heure;
        fin.minute = m.minute;
        fin.calendrier = m.calendrier;
    }
    // It is the start that is validated, even after setting the end. If the end has no keyword, a
    // valid start is then copied over the end's date, so a range needs its end keyword beforehand.
    ValeurMinutes(0);
}

void CV5Date::setMinutesDansCalendrier(qint64 valeur, char calendrier)
{
    int annee = 0, mois = 0, jour = 0;
    if (valeur > 0)
        SdnVers(calendrier, valeur / 1440, annee, mois, jour);
    // Both halves start afresh, keywords included, and the time of day in the value is dropped.
    m_record = CV5DateRecord();
    m_formeGedcom = kFormeSimple;
    CV5DateMoitie &m = m_record.moitie[0];
    m.annee = static_cast<qint16>(annee);
    m.mois = static_cast<qint8>(mois);
    m.jour = static_cast<qint8>(jour);
    m.calendrier = calendrier;
}

void CV5Date::SetMinutesGregorien(qint64 valeur)
{
    setMinutesDansCalendrier(valeur, 'G');
}

void CV5Date::SetMinutesJulien(qint64 valeur)
{
    setMinutesDansCalendrier(valeur, 'J');
}

void CV5Date::SetMinutesRepublicain(qint64 valeur)
{
    setMinutesDansCalendrier(valeur, 'R');
}

void CV5Date::SetMinutesHebreu(qint64 valeur)
{
    setMinutesDansCalendrier(valeur, 'H');
}

void CV5Date::CopieEnGregorien(CV5Date &cible)
{
    // The start is read first because that call may fill the end half, which the next one reads.
    const qint64 debut = ValeurMinutes(0);
    const qint64 fin = ValeurMinutes(1);
    // Calendars and keywords come before the values: SetValeurMinutes() converts by the first and
    // looks at the end's keyword to decide whether to keep the end.
    for (int moitie = 0; moitie < 2; ++moitie) {
        cible.SetCalendrier('G', moitie);
        cible.SetMotCle(GetMotCle(moitie), moitie);
    }
    cible.SetValeurMinutes(debut, 0);
    cible.SetValeurMinutes(fin, 1);
    cible.m_formeGedcom = m_formeGedcom;
    // A missing day or month was counted as 1 in the conversion and came back as real digits. Year
    // 2 alone in 'R' becomes 22 September 1793; clearing the day and month leaves 1793.
    for (int moitie = 0; moitie < 2; ++moitie) {
        if (GetJour(moitie) == 0)
            cible.SetJour(0, moitie);
        if (GetMois(moitie) == 0)
            cible.SetMois(0, moitie);
    }
}
