// The lines of a GEDCOM text and their grammar.
#include "Imports-Exports/Imports/GEDCOM/KLGedcomLines.h"

#include <algorithm>

namespace
{

bool isLineEnd(QChar c)
{
    // isDroppedControl() calls this for codes below 0x20, so a line end taken out of this list
    // there would be removed from the text instead of splitting it.
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Each key is logged with a line number and one detail: a length, a limit, a count or the start of
// the line.
const QString kLogLineTooLong = QStringLiteral("KLLOC_GEDCOM_LOG_LINE_TOO_LONG");
const QString kLogBadLevel = QStringLiteral("KLLOC_GEDCOM_LOG_BAD_LEVEL");
const QString kLogNoTag = QStringLiteral("KLLOC_GEDCOM_LOG_NO_TAG");
const QString kLogTooManyLines = QStringLiteral("KLLOC_GEDCOM_LOG_TOO_MANY_LINES");
const QString kLogControlCharacters = QStringLiteral("KLLOC_GEDCOM_LOG_CONTROL_CHARACTERS");

// A control character that no text keeps: every C0 and C1 control but the
// tab and the line ends, and DEL.
bool isDroppedControl(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F)
        return false;
    if (u < 0x20)
        return u != 0x09 && !isLineEnd(c);
    // 0x85 lies among the C1 controls but ends a line; dropping it would merge two lines.
    return u == 0x7F || (u >= 0x80 && u <= 0x9F && u != 0x85);
}

// Removes the dropped control characters from the text; their number, and
// the offset of the first, or 0 and -1 when there is none.
qsizetype dropControlCharacters(QString &text, qsizetype &first)
{
    first = -1;
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    // Searching through const pointers first lets a text without controls return unmodified, with
    // no detach of the shared string.
    const QChar *found = std::find_if(begin, end, isDroppedControl);
    if (found == end)
        return 0;
    // Still a good offset after the removal, since nothing before it is taken out.
    first = found - begin;
    const qsizetype before = text.size();
    text.removeIf(isDroppedControl);
    return before - text.size();
}

} // namespace

bool KLGedcomLine::valueIsPointer() const
{
    // The size test rejects "@@", and the inner test rejects "@A@B@".
    return value.size() > 2 && value.startsWith(QLatin1Char('@')) && value.endsWith(QLatin1Char('@'))
        && !value.mid(1, value.size() - 2).contains(QLatin1Char('@'));
}

KLGedcomLines::KLGedcomLines(QString text, KLGedcomLog &log)
    : m_text(std::move(text))
{
    // NUL, ESC and the other controls enter no stored text: they go, and
    // the log counts them once, at the line of the first.
    qsizetype firstControl = -1;
    // Must come before size and data are taken: the removal shortens the text, and the spans hold
    // offsets into the result.
    const qsizetype controls = dropControlCharacters(m_text, firstControl);
    qint64 controlLine = 0;
    const qsizetype size = m_text.size();
    const QChar *data = m_text.constData();
    qint64 fileLine = 1;
    qsizetype start = 0;
    while (start <= size) {
        qsizetype end = start;
        while (end < size && !isLineEnd(data[end]))
            ++end;
        qsizetype first = start;
        while (first < end - 1 && data[first] == QLatin1Char(' '))
            ++first;
        const qsizetype length = end - first;
        // Equality counts: a control just before the line end has the offset of that line end once
        // removed, and belongs to this line.
        if (controls > 0 && controlLine == 0 && firstControl <= end)
            controlLine = fileLine;
        if (length > kMaxLineLength) {
            log << KLGedcomLogEntry { fileLine, kLogLineTooLong, QString::number(length) };
        } else if (length > 0) {
            // Only kept lines count towards the limit; the entry names the first line that did not
            // fit.
            if (m_spans.size() >= kMaxLines) {
                log << KLGedcomLogEntry { fileLine, kLogTooManyLines, QString::number(kMaxLines) };
                break;
            }
            // The file line is stored because empty and overlong lines take no index, so index and
            // line number drift apart.
            m_spans.append(Span { qint32(first), qint32(length), fileLine });
        }
        if (end >= size)
            break;
        // CR LF is one line end.
        start = end
            + (data[end] == QLatin1Char('\r') && end + 1 < size && data[end + 1] == QLatin1Char('\n') ? 2
                                                                                                      : 1);
        ++fileLine;
    }
    if (controls > 0)
        log << KLGedcomLogEntry { controlLine, kLogControlCharacters, QString::number(controls) };
}

QStringView KLGedcomLines::line(qint32 index) const
{
    // The view points into m_text, so it must not outlive this object.
    const Span &span = m_spans.at(index);
    return QStringView(m_text).mid(span.offset, span.length);
}

KLGedcomLine KLGedcomLines::decode(qint32 index, KLGedcomLog *log) const
{
    KLGedcomLine decoded;
    decoded.index = index;
    const QStringView text = line(index);
    const qsizetype size = text.size();
    qsizetype i = 0;
    // isDigit() also accepts digits of other scripts, hence the ASCII bound.
    while (i < size && text[i].isDigit() && text[i].unicode() < 0x80)
        ++i;
    // "0" and "12" pass, "01" and "100" do not. A level alone on its line passes here and fails
    // later for want of a tag.
    const bool levelOk = i > 0 && i <= 2 && (i == 1 || text[0] != QLatin1Char('0'))
        && (i == size || text[i] == QLatin1Char(' '));
    if (!levelOk) {
        if (log) {
            // "100 NAME" logs just "100"; other bad lines log their first 20 characters.
            const bool tooDeep
                = i > 2 && (i == size || text[i] == QLatin1Char(' ')) && text[0] != QLatin1Char('0');
            *log << KLGedcomLogEntry { fileLine(index), kLogBadLevel,
                tooDeep ? text.left(i).toString() : text.left(20).toString() };
        }
        // The level is still -1, so isValid() is false.
        return decoded;
    }
    decoded.level = text.left(i).toInt();
    if (i < size)
        ++i; // the delimiter
    // An optional cross-reference.
    if (i < size && text[i] == QLatin1Char('@')) {
        const qsizetype close = text.indexOf(QLatin1Char('@'), i + 1);
        // At least one character is needed between the signs. In "0 @I1@ INDI" the reference is
        // "@I1@", signs included, and the tag INDI; without a proper closing sign the text is read
        // as the tag.
        if (close > i + 1) {
            decoded.reference = text.mid(i, close - i + 1).toString();
            i = close + 1;
            if (i < size && text[i] == QLatin1Char(' '))
                ++i;
        }
    }
    qsizetype tagEnd = i;
    while (tagEnd < size && text[tagEnd] != QLatin1Char(' '))
        ++tagEnd;
    decoded.tag = text.mid(i, tagEnd - i).toString();
    // A second space after the level ends up here, since only one delimiter was skipped. The level
    // is set by now, and the empty tag is what makes the line invalid.
    if (decoded.tag.isEmpty()) {
        if (log)
            *log << KLGedcomLogEntry { fileLine(index), kLogNoTag, text.left(20).toString() };
        return decoded;
    }
    QStringView value = tagEnd < size ? text.mid(tagEnd + 1) : QStringView();
    const bool continuation = decoded.tag == QLatin1String("CONC") || decoded.tag == QLatin1String("CONT");
    // Spaces that open a continuation may separate words of the joined value: "2 CONC  world"
    // keeps " world".
    if (!continuation) {
        qsizetype lead = 0;
        while (lead < value.size() && (value[lead] == QLatin1Char(' ') || value[lead] == QLatin1Char('\t')))
            ++lead;
        value = value.mid(lead);
    }
    decoded.value = value.toString();
    // Pairs are replaced from left to right without rereading the result, so "@@@@" gives "@@".
    if (!decoded.valueIsPointer() && decoded.value.contains(QLatin1String("@@")))
        decoded.value.replace(QLatin1String("@@"), QLatin1String("@"));
    return decoded;
}
