#include "Outils/Categories/KLStampClock.h"

#include "Outils/Categories/KLDateCat.h"

#include <QDateTime>

#include <cstdlib>
#include <cstring>

KLStampClock::KLStampClock(TimeSource source)
    : m_source(std::move(source))
{
}

QString KLStampClock::stamp()
{
    const qint64 msecs = m_source ? m_source() : QDateTime::currentMSecsSinceEpoch();
    // Whole seconds, rounded down before the epoch too.
    const qint64 second = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    // The zone the conversion would use: a change of TZ (a test, a user who
    // sets it) takes effect at once, not at the next second.
    const char *zone = std::getenv("TZ");
    const bool zoneSet = zone != nullptr;
    const bool sameZone = zoneSet == m_zoneSet && (!zoneSet || std::strcmp(zone, m_zone.c_str()) == 0);
    if (second != m_second || !sameZone || m_stamp.isEmpty()) {
        m_stamp = KLDateCat::sqlDateTime(QDateTime::fromSecsSinceEpoch(second, Qt::UTC));
        m_second = second;
        m_zoneSet = zoneSet;
        m_zone = zoneSet ? std::string(zone) : std::string();
    }
    return m_stamp;
}

KLStampClock &KLStampClock::threadClock()
{
    thread_local KLStampClock clock;
    return clock;
}
