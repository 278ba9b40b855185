// The date object: construction, today's date and the older file format's record.
#include "Dates/KLDate.h"

#include "Dates/CV5Date.h"

#include <QtEndian>

#include <atomic>

namespace
{

// Today's date set by tests, as a Julian day; 0 for the system's.
std::atomic<qint64> g_aujourdhui { 0 };

// Offsets of the two big-endian years in the older format's record.
constexpr int kAnneesDuRecord[2] = { 10, 12 };

} // namespace

KLDate &KLDate::initWithGedcom(const QString &dateGed, const QString &timeGed)
{
    return initWithGedcom(dateGed, timeGed, true);
}

KLDate &KLDate::initWithGedcom(const QString &dateGed, const QString &timeGed, bool isGedcom)
{
    m_dateGed = dateGed;
    m_timeGed = timeGed;
    m_isGedcom = isGedcom;
    return *this;
}

KLDate &KLDate::initWithData(const QByteArray &data)
{
    // The phrase written is a GEDCOM phrase, and is read as one.
    *this = KLDate();
    m_isGedcom = true;
    if (data.size() < CV5DateRecord::kTaille)
        return *this;
    CV5Date d;
    d.Record() = CV5DateRecord::depuisOctets(data);
    for (int moitie = 0; moitie < 2; ++moitie) {
        d.SetAnnee(qFromBigEndian<qint16>(data.constData() + kAnneesDuRecord[moitie]), moitie);
        // A day without a month names no day: the date keeps its year (and
        // keyword) rather than being dropped as invalid.
        if (d.GetMois(moitie) == 0)
            d.SetJour(0, moitie);
    }
    const bool heureRejetee = d.GetHeure(0) < 0 || d.GetMinute(0) < 0;
    m_dateGed = d.TexteFormat(11, false, false);
    const QString heure = d.TexteFormat(13, false, false);
    m_timeGed = (heureRejetee || heure == QLatin1String("0:00")) ? QString() : heure;
    return *this;
}

KLDate KLDate::dateDuJour()
{
    const QDate jour = aujourdhui();
    const QString texte = QStringLiteral("%1 %2 %3").arg(jour.day()).arg(jour.month()).arg(jour.year());
    KLDate date;
    date.m_dateGed = dateTextFromGedcom(texte, 11, false, false);
    date.m_isGedcom = true;
    return date;
}

void KLDate::initDateWithOrder(int ordre)
{
    CV5Date::SetOrdreJourMois(ordre);
}

QDate KLDate::aujourdhui()
{
    const qint64 jour = g_aujourdhui.load();
    return jour ? QDate::fromJulianDay(jour) : QDate::currentDate();
}

void KLDate::setAujourdhui(const QDate &jour)
{
    g_aujourdhui.store(jour.isValid() ? jour.toJulianDay() : 0);
}
