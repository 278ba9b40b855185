#pragma once

#include "Imports-Exports/Imports/GEDCOM/KLGedcomLog.h"

#include <QList>
#include <QString>
#include <QStringView>

// One decoded line of a GEDCOM file: "<level> [@xref@ ]<tag>[ <value>]".
struct KLGedcomLine {
    qint32 index = -1; // position among the file's lines
    qint32 level = -1;
    QString reference; // the cross-reference of a record line ("@I1@"), else empty
    QString tag; // the record type after a cross-reference, else the tag
    QString value;

    bool isValid() const { return level >= 0 && !tag.isEmpty(); }
    // The value is a pointer to a record ("@I1@").
    bool valueIsPointer() const;
};

// The lines of a decoded file: the text is kept once, with the offset and
// length of each line, and a line is decoded when it is asked for.
//
// Lines end at CR, LF, CR LF and the other line-end characters; the leading
// spaces of a line are dropped and empty lines are left out. A line longer
// than kMaxLineLength is left out and logged. Control characters other than
// the tab and the line ends (NUL, ESC, DEL …) are taken out of the text
// first, and logged once with their count.
class KLGedcomLines
{
public:
    static constexpr qsizetype kMaxLineLength = 1024 * 1024;
    static constexpr int kMaxLevel = 99;
    static constexpr qsizetype kMaxLines = 50'000'000;

    KLGedcomLines() = default;
    // Splits the text; what is left out goes to the log (line numbers from 1,
    // counted over every line end of the file).
    KLGedcomLines(QString text, KLGedcomLog &log);

    qint32 count() const { return qint32(m_spans.size()); }
    QStringView line(qint32 index) const;
    // The line number in the file (from 1) of a kept line, for the log.
    qint64 fileLine(qint32 index) const { return m_spans.at(index).fileLine; }

    // Decodes by position. The level is a number of one or two digits
    // without a sign or leading zero (a level above kMaxLevel, or no valid
    // level, gives an invalid line and a log entry); one space, then a
    // cross-reference and its type or the tag; one space, then the value:
    // a CONC or CONT value keeps every space after that one delimiter, any
    // other value loses its leading white space. "@@" reads "@" in values
    // that are not pointers.
    KLGedcomLine decode(qint32 index, KLGedcomLog *log = nullptr) const;

private:
    struct Span {
        qint32 offset;
        qint32 length;
        qint64 fileLine;
    };
    QString m_text;
    QList<Span> m_spans;
};
