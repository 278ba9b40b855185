/*
 * Measures plain text by font metrics and attributed text by laying it out as a single line.
 */
#include "Outils/Categories/KLFontMetricsMeasurer.h"

#include "Outils/Categories/KLAttributedString.h"

#include <QFontMetricsF>
#include <QTextLayout>

KLFontMetricsMeasurer::KLFontMetricsMeasurer(QPaintDevice *device)
    : m_device(device)
{
}

qreal KLFontMetricsMeasurer::widthOfString(const QString &text, const QFont &font) const
{
    const QFontMetricsF metrics = m_device ? QFontMetricsF(font, m_device) : QFontMetricsF(font);
    return metrics.horizontalAdvance(text);
}

qreal KLFontMetricsMeasurer::widthOfAttributedString(const KLAttributedString &text) const
{
    if (text.isEmpty())
        return 0;
    // The default font serves only where the formats set none.
    QTextLayout layout(text.string(), QFont(), m_device);
    layout.setFormats(text.formats());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal width = 0;
    if (line.isValid()) {
        // Sizing the line by its number of characters needs no width in advance; the natural width
        // is then what the text really takes.
        line.setNumColumns(int(text.length()));
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    return width;
}
