/*
 * Builds, cuts and compares a text whose formats are kept as a sorted list of ranges. All changes
 * go through the first append, which adds at the end only, so the ranges stay in order and never
 * overlap. Appending another attributed text and taking a part of one both replay their pieces
 * through it.
 */
#include "Outils/Categories/KLAttributedString.h"

#include <algorithm>

KLAttributedString::KLAttributedString(const QString &text, const QTextCharFormat &format)
{
    append(text, format);
}

QTextCharFormat KLAttributedString::formatAt(qsizetype position) const
{
    for (const QTextLayout::FormatRange &range : m_formats) {
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    }
    return QTextCharFormat();
}

QString KLAttributedString::styleIdAt(qsizetype position) const
{
    return formatAt(position).property(kTxtStyleIdProperty).toString();
}

void KLAttributedString::append(const QString &text, const QTextCharFormat &format)
{
    // Returning here keeps ranges of zero length out of the list.
    if (text.isEmpty())
        return;
    const qsizetype start = m_text.size();
    m_text += text;
    if (!format.isValid() || format.properties().isEmpty())
        return;
    // Text that continues the last range with the same format extends it. "ab" then "cd" in bold
    // gives one range of length 4, so equality does not depend on how many pieces built the text.
    if (!m_formats.isEmpty()) {
        QTextLayout::FormatRange &last = m_formats.last();
        if (last.start + last.length == start && last.format == format) {
            last.length += text.size();
            return;
        }
    }
    QTextLayout::FormatRange range;
    range.start = int(start);
    range.length = int(text.size());
    range.format = format;
    m_formats.append(range);
}

void KLAttributedString::append(const KLAttributedString &other)
{
    qsizetype position = 0;
    for (const QTextLayout::FormatRange &range : other.m_formats) {
        // The unformatted gap before the range; it is empty when two ranges touch.
        append(other.m_text.mid(position, range.start - position));
        append(other.m_text.mid(range.start, range.length), range.format);
        position = range.start + range.length;
    }
    append(other.m_text.mid(position));
}

KLAttributedString KLAttributedString::mid(qsizetype position, qsizetype length) const
{
    // With 5 characters, position 3 and length 10 give start 3 and end 5, while position -2 and
    // length 3 give 0 and 3.
    const qsizetype start = std::clamp<qsizetype>(position, 0, m_text.size());
    const qsizetype end
        = length < 0 ? m_text.size() : std::clamp<qsizetype>(start + length, start, m_text.size());
    KLAttributedString result;
    qsizetype cursor = start;
    for (const QTextLayout::FormatRange &range : m_formats) {
        const qsizetype from = std::max<qsizetype>(range.start, start);
        const qsizetype to = std::min<qsizetype>(range.start + range.length, end);
        if (from >= to)
            continue;
        // Positions are renumbered by append: a range over 2 to 6, cut from 4, starts at 0 in the
        // result.
        result.append(m_text.mid(cursor, from - cursor));
        result.append(m_text.mid(from, to - from), range.format);
        cursor = to;
    }
    result.append(m_text.mid(cursor, end - cursor));
    return result;
}

bool KLAttributedString::operator==(const KLAttributedString &other) const
{
    if (m_text != other.m_text || m_formats.size() != other.m_formats.size())
        return false;
    for (qsizetype i = 0; i < m_formats.size(); ++i) {
        const QTextLayout::FormatRange &a = m_formats.at(i);
        const QTextLayout::FormatRange &b = other.m_formats.at(i);
        if (a.start != b.start || a.length != b.length || a.format != b.format)
            return false;
    }
    return true;
}
