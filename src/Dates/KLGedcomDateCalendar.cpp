#include "Dates/KLGedcomDateCalendar.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

namespace KLGedcomDateCalendar
{

bool isJulianBeforeReformOnly(const QString &date)
{
    const QString text = KLDate::dateTextWithoutComment(date);
    if (text.isEmpty() || text.contains(QLatin1String("@#D"), Qt::CaseInsensitive)
        || text.contains(QLatin1Char('/')))
        return false;
    CV5Date d;
    if (!d.Analyse(text, true) || d.Record().calendrierExplicite != 0)
        return false;
    return CV5Date::EffectiveCalendar(d.GetCalendrier(0)) == 'J'
        || CV5Date::EffectiveCalendar(d.GetCalendrier(1)) == 'J';
}

QString withCalendarEscape(const QString &date, QStringView escape)
{
    const QString trimmed = date.trimmed();
    static const QLatin1String interpreted("INT ");
    if (trimmed.startsWith(interpreted, Qt::CaseInsensitive))
        return trimmed.left(interpreted.size()) + escape.toString() + QLatin1Char(' ')
            + trimmed.mid(interpreted.size());
    return escape.toString() + QLatin1Char(' ') + trimmed;
}

} // namespace KLGedcomDateCalendar
