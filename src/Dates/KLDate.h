#pragma once

#include <QString>

// The date value of the data model. A date is held as texts (a GEDCOM or typed
// date phrase, possibly followed by a free comment that begins with "(", and a
// time) and read afresh through the date engine (CV5Date) by each operation.
class KLDate
{
public:
    // Cuts a date text into its date part, normalised by formateDate, and the
    // comment that follows it (from the blanks before the first "(" on), and
    // rewrites the shorthands "/1850" (before), "1850/" (after) and
    // "1850//1860" (between) into keyword words.
    static void splitDateString(const QString &texte, QString &dateStr, QString &commentaire);
    // Normalises the words of a date text: lower case, accents, abbreviated
    // Republican months, synonyms of "about", Hebrew month names; calendar
    // escapes and Republican years in Roman numerals are kept as they are.
    static QString formateDate(const QString &texte);
    // The date part that splitDateString gives for the text.
    static QString dateTextWithoutComment(const QString &texte);

    // Movable feasts of a year as display texts (format 7: day, month name,
    // year). Easter by the Gregorian computus, shown in the Gregorian calendar,
    // for every year; the other feasts around the Easter of the calendar of
    // their year (Gregorian from 1583, Julian up to 1582) and shown in it.
    static QString strDatePaquesWithYear(int annee);
    static QString strDateMardiGrasWithYear(int annee); // Easter - 47
    static QString strDateCendresWithYear(int annee); // Easter - 46
    static QString strDateRameauxWithYear(int annee); // Easter - 7
    static QString strDateAscensionWithYear(int annee); // Easter + 39
    static QString strDatePentecoteWithYear(int annee); // Easter + 49
    static QString strDateTriniteWithYear(int annee); // Easter + 56
    static QString strDateFeteDieuWithYear(int annee); // Easter + 60
    static QString strDatePaquesOrthodoxesWithYear(int annee);
    static QString strDatePaqueJuiveWithYear(int annee); // 15 Nisan of the year + 3760

    // A date (both dates of a range) in another calendar, in display format 7;
    // empty when the text does not parse or the calendar cannot express the
    // date. The Gregorian, Julian and Hebrew conversions read the text as typed
    // (in the day/month order of the program), the Republican one as a GEDCOM
    // phrase; none splits or normalises it first.
    static QString strDateGregorienConvertionWithYear(const QString &texte);
    static QString strDateRepublicainConvertionWithYear(const QString &texte);
    static QString strDateJulienConvertionWithYear(const QString &texte);
    static QString strDateHebraiqueConvertionWithYear(const QString &texte);

    // Whether the date part of a text is a French Republican date (read as a
    // GEDCOM phrase) or a Julian one (read as typed); false when it does not parse.
    static bool isDateRepublicaine(const QString &texte);
    static bool isDateJulienne(const QString &texte);
};
