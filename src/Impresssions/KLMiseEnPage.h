#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>

// The page setup that the print dialogs of lists, cards and books share for
// the whole process: one paper size and orientation, which each dialog sets
// from its own remembered values when it opens and reads back when it
// prints. The paper is named after the standard size that it matches
// (A4, Letter and the rest); a size that matches none is a custom size.
class KLMiseEnPage
{
public:
    // The shared layout (A4 portrait until someone sets it), without margins:
    // the dialogs keep their margins themselves.
    static QPageLayout &shared();

    // A layout of that paper, given in points in portrait terms (width the
    // shorter side as stored), and of that orientation (0 portrait, 1
    // landscape).
    static QPageLayout layoutForPoints(double width, double height, int orientation);
    // The paper of a layout in points, in portrait terms; and its orientation.
    static QSizeF portraitPoints(const QPageLayout &layout);
    static int orientationOf(const QPageLayout &layout);

    // The paper sizes that the page-setup dialog offers, in its order.
    static QList<QPageSize::PageSizeId> offeredSizes();
    // The paper's name as the user reads it.
    static QString paperName(const QPageLayout &layout);
};
