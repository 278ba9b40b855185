#pragma once

#include <QString>
#include <QStringView>

class CV5Date;

// GEDCOM reads a date without calendar escape in the Gregorian calendar,
// where the date engine takes a date before the reform of 5 October 1582 in
// the Julian calendar. These two helpers let the exchange say which calendar
// a date is in, so that a file and the family file mean the same days.
namespace KLGedcomDateCalendar
{

// Whether the date engine reads the GEDCOM date text (its comment aside)
// as a valid date in the Julian calendar only because it comes before the
// reform: no calendar escape is written and no dual year ("11 FEB 1731/32",
// which stands for the Julian calendar by itself).
bool isJulianBeforeReformOnly(const QString &date);

// Whether the date engine reads the GEDCOM date text as a date whose GEDCOM
// form reads back the same: its date part is read whole, and no keyword
// symbol follows it ("BEF 14(c)", whose "(c)" is a calculated date that no
// date goes with). Any other text is a phrase, kept and written as it is.
bool readsAsDate(const QString &date);
// The same for a date part the engine has read already, with the comment
// that followed it.
bool readsAsDate(const CV5Date &analysed, const QString &comment);

// The GEDCOM date text with a calendar escape ("@#DGREGORIAN@") put where
// the date engine reads it: after INT, else in front.
QString withCalendarEscape(const QString &date, QStringView escape);

} // namespace KLGedcomDateCalendar
