#pragma once

#include <QDateTime>
#include <QString>

// Creation and modification stamps: "yyyy-MM-dd HH:mm:ss +hhmm" in the local
// time zone with its real offset from UTC at that moment, for example
// "2026-03-05 14:07:09 +0100", written the same whatever the user's locale.
namespace KLDateCat
{

// The stamp of the current moment, from the calling thread's stamp clock
// (KLStampClock): the rows written within one second share their text.
QString currentSqlDateTime();
// The stamp of a date-time (converted to local time); empty for an invalid one.
QString sqlDateTime(const QDateTime &dateTime);

} // namespace KLDateCat
