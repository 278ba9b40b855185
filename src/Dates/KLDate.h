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
};
