#include "Outils/Categories/KLDateCat.h"

#include <cstdlib>
#include <limits>

namespace KLDateCat
{

QString currentSqlDateTime()
{
    // The rows written within one second share their stamp: it is formatted
    // once, again when the second or the offset from UTC changes.
    thread_local qint64 second = std::numeric_limits<qint64>::min();
    thread_local int offset = 0;
    thread_local QString stamp;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 nowSecond = now.toSecsSinceEpoch();
    const int nowOffset = now.offsetFromUtc();
    if (nowSecond != second || nowOffset != offset || stamp.isEmpty()) {
        stamp = sqlDateTime(now);
        second = nowSecond;
        offset = nowOffset;
    }
    return stamp;
}

QString sqlDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QDateTime local = dateTime.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    const int offset = local.offsetFromUtc();
    const int offsetMinutes = std::abs(offset) / 60;
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d %c%02d%02d", d.year(), d.month(), d.day(),
        t.hour(), t.minute(), t.second(), offset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
}

} // namespace KLDateCat
