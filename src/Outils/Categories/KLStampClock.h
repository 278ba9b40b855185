#pragma once

#include <QString>

#include <functional>
#include <limits>
#include <string>

// The clock of creation and modification stamps. A bulk writer stamps tens
// of thousands of rows a second: the clock is read as UTC for each stamp (no
// time-zone lookup, which without TZ in the environment makes the C library
// check the system's zone file every time), and the local text is formatted
// only when the second or the TZ variable changes. The offset from UTC only
// changes on a whole second, so a stamp is always the one of its moment.
class KLStampClock
{
public:
    // Milliseconds since the epoch, UTC.
    using TimeSource = std::function<qint64()>;

    // The system clock unless another source is given.
    explicit KLStampClock(TimeSource source = {});

    // "yyyy-MM-dd HH:mm:ss +hhmm" of the source's current time, in the
    // local time zone (see KLDateCat::sqlDateTime).
    QString stamp();

    // The clock of the calling thread, which every row stamp goes through.
    static KLStampClock &threadClock();

private:
    TimeSource m_source;
    qint64 m_second = std::numeric_limits<qint64>::min();
    bool m_zoneSet = false;
    std::string m_zone;
    QString m_stamp;
};
