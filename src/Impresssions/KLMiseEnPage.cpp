/*
 * Keeps one page layout for the whole process and converts layouts to and from plain numbers: a
 * paper size in points and an orientation code.
 */
#include "Impresssions/KLMiseEnPage.h"

#include <QMarginsF>
#include <QSizeF>

#include <algorithm>

QPageLayout &KLMiseEnPage::shared()
{
    // Built on the first call and returned by reference, so what one caller sets is what the next
    // one reads.
    static QPageLayout layout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());
    return layout;
}

QPageLayout KLMiseEnPage::layoutForPoints(double width, double height, int orientation)
{
    // The sides are sorted, so 842 x 595 gives the same paper as 595 x 842 and only the
    // orientation argument can make the layout landscape.
    const QSizeF points(std::min(width, height), std::max(width, height));
    // A standard size is found within a point; anything else stays custom.
    const QPageSize size(points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
        QPageLayout::Point, QMarginsF());
}

QSizeF KLMiseEnPage::portraitPoints(const QPageLayout &layout)
{
    return layout.pageSize().size(QPageSize::Point);
}

int KLMiseEnPage::orientationOf(const QPageLayout &layout)
{
    return layout.orientation() == QPageLayout::Landscape ? 1 : 0;
}

QList<QPageSize::PageSizeId> KLMiseEnPage::offeredSizes()
{
    return { QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal,
        QPageSize::Tabloid, QPageSize::Executive };
}

QString KLMiseEnPage::paperName(const QPageLayout &layout)
{
    return layout.pageSize().name();
}
