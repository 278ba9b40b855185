// Dates converted to another calendar, and the calendar tests of date texts.
#include "Dates/CV5Date.h"
#include "Dates/KLDate.h"

namespace
{

// The text parsed (as a GEDCOM phrase or as typed), both its dates expressed
// in a calendar, in display format 7; empty when it does not parse.
QString convertie(const QString &texte, bool gedcom, char calendrier)
{
    CV5Date d;
    if (!d.Analyse(texte, gedcom))
        return {};
    const qint64 debut = d.ValeurMinutes(0);
    const qint64 fin = d.ValeurMinutes(1);
    d.SetCalendrier(calendrier, 0);
    d.SetValeurMinutes(debut, 0); // the start, calendar included, also into the end
    d.SetValeurMinutes(fin, 1);
    return d.TexteFormat(7, false, false);
}

// The calendar letter of the start of a text's date part; 0 when it does not parse.
char calendrierDe(const QString &texte, bool gedcom)
{
    if (texte.isNull())
        return 0;
    CV5Date d;
    if (!d.Analyse(KLDate::dateTextWithoutComment(texte), gedcom))
        return 0;
    return d.GetCalendrier(0);
}

} // namespace

QString KLDate::strDateGregorienConvertionWithYear(const QString &texte)
{
    return convertie(texte, false, 'G');
}

QString KLDate::strDateRepublicainConvertionWithYear(const QString &texte)
{
    return convertie(texte, true, 'R');
}

QString KLDate::strDateJulienConvertionWithYear(const QString &texte)
{
    return convertie(texte, false, 'J');
}

QString KLDate::strDateHebraiqueConvertionWithYear(const QString &texte)
{
    return convertie(texte, false, 'H');
}

bool KLDate::isDateRepublicaine(const QString &texte)
{
    return calendrierDe(texte, true) == 'R';
}

bool KLDate::isDateJulienne(const QString &texte)
{
    return calendrierDe(texte, false) == 'J';
}
