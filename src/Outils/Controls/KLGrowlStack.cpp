#include "Outils/Controls/KLGrowlStack.h"

#include <QFontMetrics>

#include <algorithm>

KLGrowlStack &KLGrowlStack::shared()
{
    static KLGrowlStack stack;
    return stack;
}

void KLGrowlStack::append(const void *window, const QRect &frame, const void *surface)
{
    if (!window || contains(window))
        return;
    m_entries.append(Entry { window, surface, frame });
}

bool KLGrowlStack::remove(const void *window)
{
    return m_entries.removeIf([window](const Entry &e) { return e.window == window; }) > 0;
}

bool KLGrowlStack::contains(const void *window) const
{
    return std::any_of(
        m_entries.cbegin(), m_entries.cend(), [window](const Entry &e) { return e.window == window; });
}

QList<QRect> KLGrowlStack::framesOn(const void *surface) const
{
    QList<QRect> frames;
    for (const Entry &e : m_entries) {
        if (e.surface == surface)
            frames.append(e.frame);
    }
    return frames;
}

QRect KLGrowlStack::placement(const QRect &area, const QSize &size, const QList<QRect> &shown)
{
    QRect candidate(area.x() + area.width() - size.width() - kRightMargin, area.y() + kTopMargin,
        size.width(), size.height());
    // Each shown window that the candidate (with a margin above and below)
    // overlaps pushes it down by that window's height and the gap. The list is
    // walked again after a move, so that a window passed over earlier in the
    // list is never covered by the candidate's new place. Every move goes down,
    // so the walk ends below the lowest window at the latest.
    bool moved = true;
    while (moved) {
        moved = false;
        for (const QRect &frame : shown) {
            if (frame.intersects(candidate.adjusted(0, -kGap, 0, kGap))) {
                candidate.translate(0, frame.height() + kGap);
                moved = true;
            }
        }
    }
    return candidate;
}

int KLGrowlStack::windowHeightForMessage(int textHeight)
{
    if (textHeight <= kMessageHeight)
        return kWindowHeight;
    return kWindowHeight + textHeight - kMessageHeight + 10;
}

int KLGrowlStack::messageTextHeight(const QString &message, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    return metrics
        .boundingRect(QRect(0, 0, width, 3000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message)
        .height();
}
