/*
 * Builds GEDCOM text in memory, appending each line with its level, tag, optional value and CR LF
 * to one growing string. Values come in raw and are escaped on the way, while pointers are written
 * as they are. Short values go through line, which moves to CONT lines when it meets a line break.
 * Long ones go through longLine, which also cuts them into CONC lines; textLines and continued do
 * that work for both. Escaping must happen once on each path, or an "@" would be doubled twice.
 */
#include "Imports-Exports/Exports/GEDCOM/KLGedcomLineWriter.h"

#include <algorithm>
#include <charconv>

namespace
{

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The second half of a surrogate pair, or a combining mark: a reader that
// takes each line on its own (or composes it) would part it from its letter.
bool isInsideLetter(QChar c)
{
    return c.isLowSurrogate() || (c.unicode() >= 0x0300 && c.isMark());
}

bool isLineBreak(QChar c)
{
    // The range 0x0A to 0x0D takes in line feed, vertical tab, form feed and carriage return; the
    // others are the Unicode next line, line separator and paragraph separator.
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

} // namespace

QString KLGedcomLineWriter::escaped(const QString &value)
{
    if (!value.contains(QLatin1Char('@')))
        return value;
    QString out = value;
    out.replace(QLatin1String("@"), QLatin1String("@@"));
    return out;
}

// Doubles each "@" except the two around a calendar escape: "@#DJULIAN@ 1700" is kept as it is,
// while "a@b" becomes "a@@b". An "@#D" with no closing "@" is treated as plain text and doubled.
QString KLGedcomLineWriter::escapedDate(const QString &value)
{
    if (!value.contains(QLatin1Char('@')))
        return value;
    QString out;
    out.reserve(value.size() + 4);
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != QLatin1Char('@')) {
            out += value.at(i);
            continue;
        }
        if (QStringView(value).mid(i).startsWith(u"@#D")) {
            if (const qsizetype end = value.indexOf(QLatin1Char('@'), i + 1); end > 0) {
                out += QStringView(value).mid(i, end - i + 1);
                // The loop's own increment then steps past the closing "@", which would otherwise
                // be doubled.
                i = end;
                continue;
            }
        }
        out += QLatin1String("@@");
    }
    return out;
}

// Millions of lines: the level and the pointers are appended in place,
// without a string of their own.
void KLGedcomLineWriter::appendLevel(int level)
{
    if (level >= 0 && level <= 9)
        m_text += QChar(char16_t(u'0' + level));
    else
        m_text += QString::number(level);
}

void KLGedcomLineWriter::appendXref(char kind, qint64 codeID)
{
    // The longest qint64 takes 20 characters with its sign, so the conversion can't run out of
    // room. It writes no final zero, hence the view built from a length. Kind 'I' with 42 gives
    // "@I42@".
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, codeID).ptr;
    m_text += QLatin1Char('@');
    m_text += QLatin1Char(kind);
    m_text += QLatin1StringView(digits, end - digits);
    m_text += QLatin1Char('@');
}

// The value must already be escaped and free of line breaks. A null pointer ends the line right
// after the tag, while an empty string still leaves a space behind it.
void KLGedcomLineWriter::append(int level, QStringView tag, const QString *escapedValue)
{
    appendLevel(level);
    m_text += QLatin1Char(' ');
    m_text += tag;
    if (escapedValue) {
        m_text += QLatin1Char(' ');
        m_text += *escapedValue;
    }
    m_text += QLatin1String("\r\n");
}

bool KLGedcomLineWriter::hasLineBreak(const QString &value)
{
    return std::any_of(value.cbegin(), value.cend(), isLineBreak);
}

void KLGedcomLineWriter::line(int level, QStringView tag, const QString &value)
{
    // One look at the value tells both whether it goes on in CONT lines and
    // whether it has an "@" to double.
    bool at = false;
    for (const QChar c : value) {
        if (isLineBreak(c)) {
            // Passes on the raw value, since continued escapes each line itself.
            textLines(level, tag, value);
            return;
        }
        at = at || c == QLatin1Char('@');
    }
    if (!at) {
        append(level, tag, &value);
        return;
    }
    const QString v = escaped(value);
    append(level, tag, &v);
}

void KLGedcomLineWriter::dateLine(int level, QStringView tag, const QString &value)
{
    const QString v = escapedDate(value);
    append(level, tag, &v);
}

void KLGedcomLineWriter::line(int level, QStringView tag)
{
    append(level, tag, nullptr);
}

void KLGedcomLineWriter::pointer(int level, QStringView tag, QStringView xref)
{
    appendLevel(level);
    m_text += QLatin1Char(' ');
    m_text += tag;
    m_text += QLatin1Char(' ');
    m_text += xref;
    m_text += QLatin1String("\r\n");
}

void KLGedcomLineWriter::pointer(int level, QStringView tag, char kind, qint64 codeID)
{
    appendLevel(level);
    m_text += QLatin1Char(' ');
    m_text += tag;
    m_text += QLatin1Char(' ');
    appendXref(kind, codeID);
    m_text += QLatin1String("\r\n");
}

void KLGedcomLineWriter::record(char kind, qint64 codeID, QStringView tag)
{
    m_text += QLatin1String("0 ");
    appendXref(kind, codeID);
    m_text += QLatin1Char(' ');
    m_text += tag;
    m_text += QLatin1String("\r\n");
}

void KLGedcomLineWriter::record(QStringView xref, QStringView tag)
{
    m_text += QLatin1String("0 ");
    m_text += xref;
    m_text += QLatin1Char(' ');
    m_text += tag;
    m_text += QLatin1String("\r\n");
}

QStringList KLGedcomLineWriter::splitForConc(const QString &value, qsizetype piece)
{
    QStringList pieces;
    qsizetype start = 0;
    const qsizetype n = value.size();
    while (n - start > piece) {
        qsizetype cut = start + piece;
        qsizetype at = cut;
        // Steps back from a cut beside a blank, which a reader could drop at the edge of a line,
        // or inside a letter. With a piece of 6, "abcde fgh" is cut at 4 into "abcd" and "e fgh",
        // which join back exactly.
        while (at > start + 1
            && (isBlank(value.at(at - 1)) || isBlank(value.at(at)) || isInsideLetter(value.at(at))))
            --at;
        if (at <= start + 1) {
            // No two characters to split between: cut at the length, off a pair.
            at = cut;
            // The step back still moves forward from start as long as the piece is at least 2
            // characters.
            if (value.at(at).isLowSurrogate())
                --at;
        }
        pieces << value.mid(start, at - start);
        start = at;
    }
    pieces << value.mid(start);
    return pieces;
}

void KLGedcomLineWriter::longLine(int level, QStringView tag, const QString &value)
{
    if (hasLineBreak(value))
        textLines(level, tag, value);
    else
        continued(level, tag, value, level + 1);
}

void KLGedcomLineWriter::continued(int level, QStringView tag, const QString &value, int concLevel)
{
    const QString v = escaped(value);
    // Measured after escaping, since doubled signs lengthen the line.
    if (v.size() <= kPiece) {
        append(level, tag, &v);
        return;
    }
    // Split the escaped text, never between the two characters of "@@".
    const QStringList pieces = splitForConc(value);
    bool first = true;
    for (const QString &p : pieces) {
        // The pieces were cut from the raw value and are escaped one by one, so both halves of an
        // "@@" stay on the same line.
        const QString e = escaped(p);
        append(first ? level : concLevel, first ? tag : QStringView(u"CONC"), &e);
        first = false;
    }
}

void KLGedcomLineWriter::textLines(int level, QStringView tag, const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i)))
            continue;
        lines << text.mid(start, i - start);
        // CR LF counts as one break. "a\r\nb\n" gives "a", "b" and a last empty line, kept so that
        // the final break survives.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    bool first = true;
    for (const QString &l : std::as_const(lines)) {
        // CONC lines are always one level below the tag, so those that extend a CONT line stand at
        // its own level, not under it.
        continued(first ? level : level + 1, first ? tag : QStringView(u"CONT"), l, level + 1);
        first = false;
    }
}
