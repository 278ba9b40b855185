/*
 * Writes formatted text as RTF made of ASCII bytes. Both entry points first cut their input into
 * paragraphs of runs, each run with one format, and hand them to a Writer. It builds the body
 * first, because fonts and colours get their numbers as the runs are met, and then puts the header
 * and the finished tables in front of it.
 */
#include "Outils/Plateforme/KLRtfWriter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace
{

struct Run {
    QString text;
    QTextCharFormat format;
};
using Paragraph = QList<Run>;

// Serves for one document: the tables grow while the body is written and are never emptied.
class Writer
{
public:
    QByteArray write(const QList<Paragraph> &paragraphs);

private:
    int fontIndex(const QTextCharFormat &format);
    int colorIndex(const QTextCharFormat &format);
    QByteArray attributes(const QTextCharFormat &format);
    static void appendText(QByteArray &out, const QString &text);

    QStringList m_fonts;
    QList<QColor> m_colors;
};

QString familyOf(const QTextCharFormat &format)
{
    // Only the first family is written; alternatives after it are left out.
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

// The place in m_fonts is the number written after \f, so entries must never be removed or
// reordered. Gives -1 for a run that names no family.
int Writer::fontIndex(const QTextCharFormat &format)
{
    const QString family = familyOf(format);
    if (family.isEmpty())
        return -1;
    qsizetype index = m_fonts.indexOf(family);
    if (index < 0) {
        index = m_fonts.size();
        m_fonts << family;
    }
    return int(index);
}

int Writer::colorIndex(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() == Qt::NoBrush)
        return 0;
    const QColor color = format.foreground().color();
    if (!color.isValid())
        return 0;
    // Brought to RGB because QColor compares the colour model too, and equal colours given in
    // different models would get separate entries.
    const QColor rgb = color.toRgb();
    // Red, blue and red again give 1, 2 and 1.
    qsizetype index = m_colors.indexOf(rgb);
    if (index < 0) {
        index = m_colors.size();
        m_colors << rgb;
    }
    // Index 0 of the table is the automatic colour.
    return int(index) + 1;
}

// Gives the control words without a closing blank, which the caller adds. It also enters the run's
// font and colour in the tables, so it must run for each written run before the tables are
// printed.
QByteArray Writer::attributes(const QTextCharFormat &format)
{
    QByteArray out;
    if (const int font = fontIndex(format); font >= 0)
        out += "\\f" + QByteArray::number(font);
    // RTF counts sizes in half points: 12.5 becomes \fs25, and 11.3 is rounded to \fs23.
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        out += "\\fs" + QByteArray::number(std::lround(format.fontPointSize() * 2));
    // RTF has bold or nothing, so weights from DemiBold up become \b and lighter ones are lost.
    if (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (const int color = colorIndex(format); color > 0)
        out += "\\cf" + QByteArray::number(color);
    return out;
}

void Writer::appendText(QByteArray &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            // The blank ends the control word and is no text; without it, a following "le" would
            // make the word \table.
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == u'\u00A0') {
            out += "\\~";
        } else if (u < 0x20) {
            // Other control characters are no text.
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // RTF writes the UTF-16 unit as a signed 16-bit number, followed
            // by one stand-in character for readers without Unicode.
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
}

QByteArray Writer::write(const QList<Paragraph> &paragraphs)
{
    QByteArray body;
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        // Written between paragraphs and not after the last, which would add an empty one on
        // reading. The line end also keeps the next letter out of the word.
        if (p > 0)
            body += "\\par\n";
        for (const Run &run : paragraphs.at(p)) {
            // A run whose characters are all dropped leaves nothing: no
            // empty group, and no font or colour in the tables for it.
            QByteArray text;
            appendText(text, run.text);
            if (text.isEmpty())
                continue;
            // The braces end the attributes with the run, so no words are needed to switch them
            // off.
            const QByteArray attrs = attributes(run.format);
            if (attrs.isEmpty())
                body += text;
            else
                body += '{' + attrs + ' ' + text + '}';
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0";
    out += "{\\fonttbl";
    // \deff0 names font 0, so the table needs at least one entry.
    if (m_fonts.isEmpty())
        m_fonts << QStringLiteral("Helvetica");
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + ' ';
        // A name is one line of printable text, as the reader keeps it.
        QString name = m_fonts.at(i);
        // A semicolon would end the entry early. The entry is written even if nothing of the name
        // is left, so the numbers used in the body still fit.
        name.removeIf([](QChar c) {
            return c == u';' || c.unicode() < 0x20 || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator;
        });
        appendText(out, name);
        out += ";}";
    }
    out += '}';
    if (!m_colors.isEmpty()) {
        // The first semicolon makes the automatic entry 0, which is why colorIndex counts from 1.
        out += "{\\colortbl;";
        for (const QColor &color : m_colors)
            out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
                + "\\blue" + QByteArray::number(color.blue()) + ';';
        out += '}';
    }
    out += '\n';
    out += body;
    out += "}\n";
    return out;
}

} // namespace

namespace KLRtfWriter
{

QByteArray write(const QTextDocument &document)
{
    if (document.isEmpty())
        return {};
    QList<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                paragraph << Run { fragment.text(), fragment.charFormat() };
        }
        paragraphs << paragraph;
    }
    return Writer().write(paragraphs);
}

QByteArray write(const KLAttributedString &text)
{
    if (text.isEmpty())
        return {};
    // Starts with one paragraph so that last() is valid from the first stretch on.
    QList<Paragraph> paragraphs(1);
    const QString &chars = text.string();
    qsizetype position = 0;
    // The formatted ranges and the plain stretches between them, each cut
    // at paragraph ends.
    auto addStretch = [&](qsizetype from, qsizetype to, const QTextCharFormat &format) {
        // Start of the text not yet added. For "ab\ncd" the break at 2 adds "ab", opens a
        // paragraph and moves start to 3; "cd" is added after the loop. An empty stretch adds
        // nothing.
        qsizetype start = from;
        for (qsizetype i = from; i < to; ++i) {
            const QChar c = chars.at(i);
            if (c == u'\n' || c == QChar::ParagraphSeparator) {
                if (i > start)
                    paragraphs.last() << Run { chars.mid(start, i - start), format };
                paragraphs << Paragraph();
                start = i + 1;
            }
        }
        if (to > start)
            paragraphs.last() << Run { chars.mid(start, to - start), format };
    };
    // Relies on ranges sorted by start and not overlapping, or text would be written twice. In
    // "Hello world" with a range at 6 of length 5, "Hello " is added plain, "world" with its
    // format, and the last stretch is empty.
    for (const QTextLayout::FormatRange &range : text.formats()) {
        addStretch(position, range.start, QTextCharFormat());
        addStretch(range.start, range.start + range.length, range.format);
        position = range.start + range.length;
    }
    addStretch(position, chars.size(), QTextCharFormat());
    return Writer().write(paragraphs);
}

} // namespace KLRtfWriter
