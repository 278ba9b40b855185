#include "Outils/Controls/Fenetres/KLProfessionTextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

KLProfessionTextField::KLProfessionTextField(QWidget *parent)
    : KLTextField(parent)
{
    // What the user types is no longer what the ranges were found in.
    connect(this, &QLineEdit::textEdited, this, [this] { setUnderlinedRanges({}); });
}

KLProfessionTextField::~KLProfessionTextField() = default;

void KLProfessionTextField::setUnderlinedRanges(const QList<KLRange> &ranges)
{
    m_ranges = ranges;
    update();
}

qreal KLProfessionTextField::xForPosition(qsizetype position) const
{
    // The cursor's rectangle is the one place where the line edit tells how
    // far its text is scrolled: positions are measured from the cursor.
    const QString shown = text();
    const QFontMetricsF metrics(font());
    const qsizetype cursor = cursorPosition();
    const qreal cursorX = QRectF(cursorRect()).center().x();
    return cursorX + metrics.horizontalAdvance(shown.left(position))
        - metrics.horizontalAdvance(shown.left(cursor));
}

QList<QLineF> KLProfessionTextField::underlineLines() const
{
    QList<QLineF> lines;
    const QString shown = text();
    if (m_ranges.isEmpty() || shown.isEmpty())
        return lines;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRectF frame = QRectF(style()->subElementRect(QStyle::SE_LineEditContents, &option, this))
                             .marginsRemoved(QMarginsF(textMargins()));
    const QFontMetricsF metrics(font());
    const QRectF cursor = QRectF(cursorRect());
    // The baseline of the text, centred in the cursor's height as the line
    // edit draws it, and the underline below it.
    const qreal baseline = cursor.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    const qreal y = baseline + qMax<qreal>(1, metrics.underlinePos());
    for (const KLRange &range : m_ranges) {
        const KLRange clamped = range.clampedTo(shown.size());
        if (clamped.length == 0)
            continue;
        const qreal left = qMax(frame.left(), xForPosition(clamped.location));
        const qreal right = qMin(frame.right(), xForPosition(clamped.end()));
        if (right > left)
            lines << QLineF(left, y, right, y);
    }
    return lines;
}

void KLProfessionTextField::paintEvent(QPaintEvent *event)
{
    KLTextField::paintEvent(event);
    const QList<QLineF> lines = underlineLines();
    if (lines.isEmpty())
        return;
    QPainter painter(this);
    QPen pen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    pen.setWidthF(qMax<qreal>(1, QFontMetricsF(font()).lineWidth()));
    painter.setPen(pen);
    painter.drawLines(lines);
}
