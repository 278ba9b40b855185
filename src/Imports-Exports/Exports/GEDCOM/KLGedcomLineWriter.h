#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The lines of a GEDCOM 5.5 file, built in memory: "level tag value" lines
// separated by CR LF, the whole text ending with CR LF.
//
// Values are written as given but for "@", doubled so that a reader never
// takes it for a pointer. Nothing is cut: a long value of a tag that takes
// continuation lines goes on in CONC lines one level deeper, split between
// two characters that are not spaces, never inside a surrogate pair nor
// between a letter and its combining marks, so that readers that trim
// their lines keep every space and readers that compose each line keep
// every letter whole; other values are
// written whole. A value that holds a line break, whatever its tag, goes on
// in CONT lines after each break, as the text of a note does.
class KLGedcomLineWriter
{
public:
    // The longest piece of a value on one line.
    static constexpr qsizetype kPiece = 200;

    // "level tag" and, when the value is given, a space and the value
    // (written even when empty: "2 GIVN ").
    void line(int level, QStringView tag, const QString &value);
    void line(int level, QStringView tag);
    // A date: its calendar escapes ("@#DGREGORIAN@", "@#DFRENCH R@" ...) as
    // they are, any other "@" doubled.
    void dateLine(int level, QStringView tag, const QString &value);
    // A value that continues in CONC lines when it is long.
    void longLine(int level, QStringView tag, const QString &value);
    // "level tag @xref@": pointers are written as they are.
    void pointer(int level, QStringView tag, QStringView xref);
    // "0 @xref@ tag".
    void record(QStringView xref, QStringView tag);
    // The same for the record of a kind ('I', 'F', 'S') and an identifier:
    // "level tag @I12@" and "0 @I12@ tag".
    void pointer(int level, QStringView tag, char kind, qint64 codeID);
    void record(char kind, qint64 codeID, QStringView tag);
    // The text lines of a note: its first line on the tag, each further
    // line on a CONT line, each long one continued in CONC lines. A
    // carriage return followed by a line feed is one line end.
    void textLines(int level, QStringView tag, const QString &text);

    // The pieces of a value of at most `piece` characters, split as said
    // above (a value without a place to split is split anyway, never
    // inside a surrogate pair).
    static QStringList splitForConc(const QString &value, qsizetype piece = kPiece);
    static QString escaped(const QString &value);
    static bool hasLineBreak(const QString &value);
    static QString escapedDate(const QString &value);

    const QString &text() const { return m_text; }
    QString &text() { return m_text; }
    void clear() { m_text.clear(); }

private:
    void append(int level, QStringView tag, const QString *escapedValue);
    void appendLevel(int level);
    void appendXref(char kind, qint64 codeID);
    void continued(int level, QStringView tag, const QString &value, int concLevel);

    QString m_text;
};
