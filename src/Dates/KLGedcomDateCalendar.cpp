/*
 * Tells whether a GEDCOM text reads as a date and whether it is Julian by its age alone, and
 * inserts calendar escapes. Both tests split off the comment, then parse the date part. The Julian
 * test relies on the other, so a text refused as a date is never reported as Julian.
 */
#include "Dates/KLGedcomDateCalendar.h"

#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

namespace KLGedcomDateCalendar
{

bool readsAsDate(const CV5Date &analysed, const QString &comment)
{
    // The text of INT is a phrase of its own.
    if (analysed.GetFormeGedcom() & CV5Date::kFormeInterpretee)
        return true;
    // "BEF 14 (census)" passes, since only a comment that opens with the symbol itself is refused.
    const QString after = comment.trimmed();
    return !after.startsWith(QLatin1String("(c)"), Qt::CaseInsensitive)
        && !after.startsWith(QLatin1String("(e)"), Qt::CaseInsensitive);
}

bool readsAsDate(const QString &date)
{
    QString text, comment;
    KLDate::splitDateString(date, text, comment);
    CV5Date d;
    return !text.isEmpty() && d.Analyse(text, true) && readsAsDate(d, comment);
}

bool isJulianBeforeReformOnly(const QString &date)
{
    QString text, comment;
    KLDate::splitDateString(date, text, comment);
    if (text.isEmpty() || text.contains(QLatin1String("@#D"), Qt::CaseInsensitive)
        || text.contains(QLatin1Char('/')))
        return false;
    CV5Date d;
    if (!d.Analyse(text, true) || !readsAsDate(d, comment) || d.Record().calendrierExplicite != 0)
        return false;
    // One Julian end of a range is enough.
    return CV5Date::EffectiveCalendar(d.GetCalendrier(0)) == 'J'
        || CV5Date::EffectiveCalendar(d.GetCalendrier(1)) == 'J';
}

QString withCalendarEscape(const QString &date, QStringView escape)
{
    const QString trimmed = date.trimmed();
    static const QLatin1String interpreted("INT ");
    // "INT 1500 (x)" becomes "INT @#DJULIAN@ 1500 (x)", with INT kept in its typed case.
    if (trimmed.startsWith(interpreted, Qt::CaseInsensitive))
        return trimmed.left(interpreted.size()) + escape.toString() + QLatin1Char(' ')
            + trimmed.mid(interpreted.size());
    return escape.toString() + QLatin1Char(' ') + trimmed;
}

} // namespace KLGedcomDateCalendar
