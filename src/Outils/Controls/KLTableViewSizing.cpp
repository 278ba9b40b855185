/*
 * Limits the row count to the settings, turns it into a height, then derives both frames and the
 * visibility from that.
 */
#include "Outils/Controls/KLTableViewSizing.h"

KLTableViewSizing::Result KLTableViewSizing::size(
    qint64 rows, const Settings &settings, const QRect &listFrame, const QRect &containerFrame)
{
    Result result;
    if (rows > settings.maxRows) {
        result.visibleRows = settings.maxRows;
        result.scrolls = true;
    } else {
        result.visibleRows = qMax(rows, settings.minRows);
    }
    const qint64 v = qMax<qint64>(result.visibleRows, 0);

    // Three rows of 20 with spacing 2 and a header of 17 give 60 + 3 + 4 + 17 = 84; without a
    // header the last term is 1.
    qint64 height = qint64(settings.rowHeight) * v + 3;
    if (v > 0)
        height += qint64(settings.spacingHeight) * (v - 1);
    height += settings.hasHeader ? settings.headerHeight : 1;
    result.listHeight = int(height);

    // Taken from the old frames: a container 120 high with a list 80 high at y 10 leaves 30 below,
    // so a new list height of 84 makes the container 124.
    const int spaceBelow = containerFrame.height() - (listFrame.y() + listFrame.height());
    result.listFrame = QRect(listFrame.x(), listFrame.y(), listFrame.width(), result.listHeight);
    result.containerFrame = containerFrame;
    if (settings.resizesContainer)
        result.containerFrame.setHeight(listFrame.y() + result.listHeight + spaceBelow);

    // Looks at the limited count, not at rows: with minRows 1, a table without rows still counts
    // as one row and is shown.
    if (settings.hidesWhenEmpty)
        result.visibility = result.visibleRows == 0 ? Result::Visibility::Hidden : Result::Visibility::Shown;
    // Comes last so that it overrides the result above.
    if (settings.hidesList)
        result.visibility = Result::Visibility::Hidden;
    return result;
}
