/*
 * Formats date-times as local stamps with a numeric UTC offset, and takes the stamp of the present
 * moment from the calling thread's clock.
 */
#include "Outils/Categories/KLDateCat.h"

#include "Outils/Categories/KLStampClock.h"

#include <cstdlib>

namespace KLDateCat
{

QString currentSqlDateTime()
{
    return KLStampClock::threadClock().stamp();
}

QString sqlDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QDateTime local = dateTime.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    const int offset = local.offsetFromUtc();
    // The sign is printed apart, so the minutes come from the absolute value: -12600 seconds gives
    // 210, written "-0330".
    const int offsetMinutes = std::abs(offset) / 60;
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d %c%02d%02d", d.year(), d.month(), d.day(),
        t.hour(), t.minute(), t.second(), offset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
}

} // namespace KLDateCat
