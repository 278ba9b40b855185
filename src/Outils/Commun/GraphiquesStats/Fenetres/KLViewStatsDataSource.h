#pragma once

#include <QString>

class KLViewStats;

// What a statistics histogram asks of its owner about each bar (bar index
// from 0).
class KLViewStatsDataSource
{
public:
    virtual ~KLViewStatsDataSource() = default;

    // The bar's value.
    virtual qint64 viewValueAtIndex(KLViewStats *view, qint64 index) = 0;
    // The bar's label, shown under it when the view is not in scale mode.
    virtual QString viewLabelAtIndex(KLViewStats *view, qint64 index) = 0;
    // The bar's tooltip.
    virtual QString viewTooltipAtIndex(KLViewStats *view, qint64 index) = 0;
};
