/*
 * Sizes and colours the words of a cloud by their counts and joins them into one styled text,
 * which can also be had as HTML. Setting the words is the step that drives the rest: it recomputes
 * the total and the extremes, then rebuilds the text from them. The HTML is made on request from
 * the text's format ranges, so it follows the last words set.
 */
#include "Outils/Commun/GraphiquesStats/KLWordCloudText.h"

#include <QTextCharFormat>

#include <algorithm>

namespace
{

const QString kSeparator = QStringLiteral(" \u2022 ");

// A CSS declaration list for the attributes a word-cloud run may carry.
QString cssOfFormat(const QTextCharFormat &format)
{
    QStringList declarations;
    // The separator's format sets a colour and no font, so its span gets a colour declaration
    // alone.
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        const QFont font = format.font();
        declarations << QStringLiteral("font-family:'%1'").arg(font.family())
                     << QStringLiteral("font-size:%1pt").arg(font.pointSizeF())
                     << QStringLiteral("font-weight:%1").arg(font.bold() ? 700 : 400);
    }
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        declarations << QStringLiteral("color:%1").arg(format.foreground().color().name());
    return declarations.join(QLatin1Char(';'));
}

} // namespace

void KLWordCloudText::setArrayDicoMots(const QList<KLWordCloudMot> &mots)
{
    m_arrayDicoMots = mots;
    m_nbTotal = 0;
    m_minOccurences = 9999999;
    m_maxOccurences = 0;
    for (const KLWordCloudMot &mot : mots) {
        m_nbTotal += mot.occurences;
        m_minOccurences = std::min(m_minOccurences, mot.occurences);
        m_maxOccurences = std::max(m_maxOccurences, mot.occurences);
    }
    // Runs after the loop because the size of each word depends on the final smallest and largest
    // counts.
    calculePolices();
}

int KLWordCloudText::sizeForOccurences(qint64 occurences) const
{
    // With counts from 1 to 21, q is 4: above 17 is class 5, above 13 class 4, above 9 class 3,
    // above 5 class 2, the rest class 1. A spread below 5 makes q 0, and then no count exceeds the
    // largest, so all the words fall in class 1.
    const qint64 q = (m_maxOccurences - m_minOccurences) / 5;
    for (int sizeClass = 5; sizeClass > 1; --sizeClass) {
        if (occurences > m_maxOccurences - (6 - sizeClass) * q)
            return sizeClass;
    }
    return 1;
}

QFont KLWordCloudText::fontForClass(int sizeClass)
{
    static const qreal sizes[] = { 11, 13.5, 18, 21.5, 24 };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Clamping keeps the index inside the table: class 0 takes 11 pt and class 9 takes 24 pt.
    font.setPointSizeF(sizes[std::clamp(sizeClass, 1, 5) - 1]);
    return font;
}

QColor KLWordCloudText::colorForClass(int sizeClass)
{
    switch (sizeClass) {
    case 2:
        return QColor::fromHsvF(0.8f, 0.8f, 0.8f);
    case 3:
        return QColor::fromHsvF(0.1f, 0.9f, 0.8f);
    case 4:
        return QColor::fromHsvF(0.25f, 0.5f, 0.6f);
    case 5:
        return QColor::fromHsvF(0.0f, 0.5f, 0.6f); // a full turn of hue: red
    default:
        return QColor::fromRgbF(0.4f, 0.4f, 0.4f);
    }
}

QColor KLWordCloudText::separatorColor()
{
    return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
}

void KLWordCloudText::calculePolices()
{
    KLAttributedString text;
    QTextCharFormat separator;
    separator.setForeground(separatorColor());
    for (const KLWordCloudMot &mot : std::as_const(m_arrayDicoMots)) {
        const int sizeClass = sizeForOccurences(mot.occurences);
        QTextCharFormat format;
        format.setFont(fontForClass(sizeClass));
        format.setForeground(colorForClass(sizeClass));
        text.append(mot.mot, format);
        text.append(kSeparator, separator);
    }
    // The last separator loses its bullet and the space after it.
    m_attributedText = text.isEmpty() ? text : text.left(text.length() - 2);
}

QString KLWordCloudText::html() const
{
    const QString &chars = m_attributedText.string();
    QString body;
    qsizetype position = 0;
    // Copies the unformatted text up to end. Position marks what is already written and does not
    // move back here.
    const auto appendPlain = [&](qsizetype end) {
        if (end > position)
            body += chars.mid(position, end - position).toHtmlEscaped();
        position = std::max(position, end);
    };
    // For 10 characters and one range at 3 of length 4, this writes 0 to 2 plain, 3 to 6 in a
    // span, and the call after the loop writes 7 to 9.
    for (const QTextLayout::FormatRange &range : m_attributedText.formats()) {
        appendPlain(range.start);
        // Both values go in through one arg call, so a word that contains "%1" is not taken for a
        // placeholder.
        body += QStringLiteral("<span style=\"%1\">%2</span>")
                    .arg(cssOfFormat(range.format), chars.mid(range.start, range.length).toHtmlEscaped());
        position = range.start + range.length;
    }
    appendPlain(chars.size());
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(body);
}
