#include "Outils/Categories/KLTextBlock.h"

#include "Outils/Categories/KLFontMetricsMeasurer.h"
#include "Outils/Categories/KLTextFitting.h"

#include <QList>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace
{

// Widths and heights computed by the callers (sums, products of a line
// spacing) may miss a line's own measure by a rounding error; the layout
// grants them this much (a bit more than Qt's 1/64 unit).
constexpr qreal kSlack = 0.02;

// The remaining text measured for the shortened last line is cut here: more
// than any line can show, and it bounds the work on a very long text.
constexpr qsizetype kMaxShortenedLength = 4096;

// Explicit line breaks of the text, which Qt's layout knows as line
// separators.
QString layoutString(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return result;
}

// The text with its line breaks turned into spaces of the same attributes,
// to show it on one line.
KLAttributedString breaksAsSpaces(const KLAttributedString &text)
{
    const QString &chars = text.string();
    KLAttributedString result;
    qsizetype from = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QChar c = chars.at(i);
        if (c != QLatin1Char('\n') && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            continue;
        result.append(text.mid(from, i - from));
        result.append(QStringLiteral(" "), text.formatAt(i));
        from = i + 1;
    }
    if (from == 0)
        return text;
    result.append(text.mid(from));
    return result;
}

QTextOption optionFor(Qt::Alignment alignment, QTextOption::WrapMode wrap)
{
    QTextOption option(alignment);
    option.setWrapMode(wrap);
    return option;
}

bool hasInkAfter(const QString &text, qsizetype position)
{
    return std::any_of(
        text.begin() + std::min(position, text.size()), text.end(), [](QChar c) { return !c.isSpace(); });
}

} // namespace

KLTextBlock::KLTextBlock(QPaintDevice *device)
    : m_device(device)
{
}

KLTextBlock::~KLTextBlock() = default;
KLTextBlock::KLTextBlock(KLTextBlock &&) noexcept = default;
KLTextBlock &KLTextBlock::operator=(KLTextBlock &&) noexcept = default;

void KLTextBlock::setText(
    const QString &text, const QFont &font, const QColor &color, Qt::Alignment alignment)
{
    QTextCharFormat format;
    format.setFont(font);
    if (color.isValid())
        format.setForeground(color);
    setText(KLAttributedString(text, format), alignment);
}

void KLTextBlock::setText(const KLAttributedString &text, Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (text == m_text && horizontal == m_alignment)
        return;
    m_text = text;
    m_alignment = horizontal;
    invalidate();
}

void KLTextBlock::setSize(const QSizeF &size)
{
    if (size == m_size)
        return;
    m_size = size;
    invalidate();
}

void KLTextBlock::setTruncatesLastLine(bool truncates)
{
    if (truncates == m_truncates)
        return;
    m_truncates = truncates;
    invalidate();
}

void KLTextBlock::setPaintDevice(QPaintDevice *device)
{
    if (device == m_device)
        return;
    m_device = device;
    invalidate();
}

void KLTextBlock::invalidate()
{
    m_valid = false;
    m_layout.reset();
    m_elided.reset();
    m_layoutLines = 0;
    m_laidOutSize = QSizeF(0, 0);
}

void KLTextBlock::ensureLaidOut() const
{
    if (!m_valid)
        layOut();
}

int KLTextBlock::lineCount() const
{
    ensureLaidOut();
    return m_layoutLines;
}

QSizeF KLTextBlock::size() const
{
    ensureLaidOut();
    return m_laidOutSize;
}

bool KLTextBlock::isElided() const
{
    ensureLaidOut();
    return m_elided != nullptr;
}

QRectF KLTextBlock::lineRect(int index) const
{
    ensureLaidOut();
    if (index < 0 || index >= m_layoutLines)
        return QRectF();
    if (m_elided && index == m_layoutLines - 1) {
        const QTextLine line = elidedLine();
        return line.isValid() ? line.naturalTextRect() : QRectF(0, 0, 0, 0);
    }
    return m_layout->lineAt(index).naturalTextRect();
}

QString KLTextBlock::lineText(int index) const
{
    ensureLaidOut();
    if (index < 0 || index >= m_layoutLines)
        return QString();
    if (m_elided && index == m_layoutLines - 1)
        return m_elided->text();
    const QTextLine line = m_layout->lineAt(index);
    return m_text.string().mid(line.textStart(), line.textLength());
}

void KLTextBlock::draw(QPainter &painter, const QPointF &topLeft) const
{
    ensureLaidOut();
    if (m_layoutLines == 0)
        return;
    painter.save();
    // Characters without a colour of their own are black.
    painter.setPen(QColor(Qt::black));
    const int fromLayout = m_elided ? m_layoutLines - 1 : m_layoutLines;
    for (int i = 0; i < fromLayout; ++i)
        m_layout->lineAt(i).draw(&painter, topLeft);
    if (const QTextLine line = elidedLine(); line.isValid())
        line.draw(&painter, topLeft);
    painter.restore();
}

void KLTextBlock::layOut() const
{
    m_valid = true;
    ++m_layoutCount;
    m_layout.reset();
    m_elided.reset();
    m_layoutLines = 0;
    m_laidOutSize = QSizeF(0, 0);

    const qreal width = m_size.width();
    const qreal height = m_size.height();
    if (m_text.isEmpty() || !(width > 0) || !(height > 0) || !std::isfinite(width))
        return;

    m_layout = std::make_unique<QTextLayout>(layoutString(m_text.string()), QFont(), m_device);
    m_layout->setFormats(m_text.formats());
    m_layout->setTextOption(optionFor(m_alignment, QTextOption::WrapAtWordBoundaryOrAnywhere));
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    qreal y = 0;
    qreal widest = 0;
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width + kSlack);
        // Only whole lines are kept; the first one that does not fit ends
        // the layout. Lines stack at their exact heights (QTextLine::height
        // rounds up to whole units).
        const qreal lineHeight = line.ascent() + line.descent();
        if (y + lineHeight > height + kSlack)
            break;
        line.setPosition(QPointF(0, y));
        y += lineHeight;
        widest = std::max(widest, line.naturalTextWidth());
        ++m_layoutLines;
    }
    m_layout->endLayout();
    if (m_layoutLines == 0) {
        m_layout.reset();
        return;
    }

    const QTextLine last = m_layout->lineAt(m_layoutLines - 1);
    const bool textRemains = hasInkAfter(m_text.string(), last.textStart() + last.textLength());
    const bool tooWide = last.naturalTextWidth() > width + kSlack;
    if (m_truncates && (textRemains || tooWide)) {
        elideLastLine(last.textStart(), last.y());
        widest = 0;
        for (int i = 0; i < m_layoutLines - 1; ++i)
            widest = std::max(widest, m_layout->lineAt(i).naturalTextWidth());
        if (const QTextLine line = elidedLine(); line.isValid())
            widest = std::max(widest, line.naturalTextWidth());
    }
    m_laidOutSize = QSizeF(widest, y);
}

void KLTextBlock::elideLastLine(qsizetype start, qreal lineTop) const
{
    const qreal width = m_size.width();
    qsizetype length = std::min(m_text.length() - start, kMaxShortenedLength);
    if (start + length < m_text.length() && m_text.string().at(start + length - 1).isHighSurrogate())
        --length;
    const KLAttributedString rest = breaksAsSpaces(m_text.mid(start, length));
    const QString &chars = rest.string();

    // The characters kept before the ellipsis, which takes the attributes of
    // the last one; spaces before it are dropped.
    const auto shortened = [&](qsizetype kept) {
        while (kept > 0 && chars.at(kept - 1).isSpace())
            --kept;
        KLAttributedString result = rest.left(kept);
        result.append(QString(KLTextFitting::kEllipsis), rest.formatAt(kept > 0 ? kept - 1 : 0));
        return result;
    };

    // The longest run of whole characters (grapheme clusters) that fits with
    // the ellipsis, found by halving; none at all when not even the ellipsis
    // fits.
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, chars);
    for (qsizetype position = 0; position >= 0; position = finder.toNextBoundary())
        boundaries.append(position);
    const KLFontMetricsMeasurer measurer(m_device);
    const auto fits
        = [&](qsizetype kept) { return measurer.widthOfAttributedString(shortened(kept)) <= width + kSlack; };
    KLAttributedString shown;
    if (fits(0)) {
        qsizetype low = 0; // fits
        qsizetype high = boundaries.size(); // first that does not fit (or past the end)
        while (high - low > 1) {
            const qsizetype middle = (low + high) / 2;
            if (fits(boundaries.at(middle)))
                low = middle;
            else
                high = middle;
        }
        shown = shortened(boundaries.at(low));
    }

    m_elided = std::make_unique<QTextLayout>(shown.string(), QFont(), m_device);
    m_elided->setFormats(shown.formats());
    m_elided->setTextOption(optionFor(m_alignment, QTextOption::NoWrap));
    m_elided->setCacheEnabled(true);
    m_elided->beginLayout();
    if (QTextLine line = m_elided->createLine(); line.isValid()) {
        line.setLineWidth(width + kSlack);
        line.setPosition(QPointF(0, lineTop));
    }
    m_elided->endLayout();
}

QTextLine KLTextBlock::elidedLine() const
{
    return m_elided && m_elided->lineCount() > 0 ? m_elided->lineAt(0) : QTextLine();
}
