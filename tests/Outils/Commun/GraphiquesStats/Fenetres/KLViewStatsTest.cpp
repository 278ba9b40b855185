/*
 * Runs a bar chart widget on fixed values and compares three views of it: the scene geometry it
 * reports, the pixels it paints and the tooltips it returns. The fixture connects the data source,
 * sets the title and then loads the bars, and the tests use the scene to find which pixels or
 * points to probe. The last test starts from a bare view to check what appears before a load and
 * without a data source.
 */
#include "Outils/Commun/GraphiquesStats/Fenetres/KLViewStats.h"

#include "Outils/Commun/GraphiquesStats/Fenetres/KLViewStatsDataSource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

namespace
{

class FixedDataSource : public KLViewStatsDataSource
{
public:
    explicit FixedDataSource(QList<qint64> values)
        : m_values(std::move(values))
    {
    }
    // QList::value returns 0 for an index outside the list, so a view asking past the end gets an
    // empty bar instead of an assertion.
    qint64 viewValueAtIndex(KLViewStats *, qint64 index) override { return m_values.value(index); }
    QString viewLabelAtIndex(KLViewStats *, qint64 index) override
    {
        return QStringLiteral("L%1").arg(index);
    }
    QString viewTooltipAtIndex(KLViewStats *, qint64 index) override
    {
        return QStringLiteral("%1 events in period %2").arg(m_values.value(index)).arg(index);
    }

private:
    QList<qint64> m_values;
};

QStringList labelsFor(qsizetype bars)
{
    QStringList labels;
    // The bound is inclusive, which gives one label more than there are bars: 5 bars get 1850 to
    // 1975, six labels.
    for (qsizetype i = 0; i <= bars; ++i)
        labels.append(QString::number(1850 + 25 * i));
    return labels;
}

// Compares each colour channel with a small tolerance and ignores alpha.
bool isFront(const QColor &pixel, const QColor &front)
{
    return qAbs(pixel.red() - front.red()) < 8 && qAbs(pixel.green() - front.green()) < 8
        && qAbs(pixel.blue() - front.blue()) < 8;
}

// The rows of one column drawn in the front colour: first and last.
std::pair<int, int> frontRows(const QImage &image, int x, const QColor &front)
{
    // -1 means that no row matched. Only the outer rows are kept, so a gap inside a bar would go
    // unnoticed.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (isFront(image.pixelColor(x, y), front)) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return { first, last };
}

// The view is given the address of source, so source is declared first: members are destroyed in
// reverse order and it outlives the view.
struct ViewStatsTest : ::testing::Test {
    FixedDataSource source { { 3, 12, 0, 7, 10 } };
    KLViewStats view;

    void SetUp() override
    {
        view.resize(500, 300);
        view.setDataSource(&source);
        view.setTitre(QStringLiteral("Naissances"));
        // The last argument is the largest of the five values.
        view.loadStats(5, labelsFor(5), 12);
    }
};

TEST_F(ViewStatsTest, BarsRiseFromTheBaseAndTheTitleIsAboveThePlot)
{
    const QImage image = view.grab().toImage();
    // Scene coordinates are used below as pixel columns, which holds only while the grabbed image
    // has one pixel per unit. A device pixel ratio of 2 would give 1000 by 600 and stop the test
    // here.
    ASSERT_EQ(image.size(), QSize(500, 300));
    const KLViewStatsScene scene = view.currentScene();
    const QColor front = view.layout().histoFrontColor();
    QList<std::pair<int, int>> rows;
    for (const KLViewStatsScene::Bar &bar : scene.bars)
        rows.append(frontRows(image, int(bar.front.boundingRect().center().x()), front));
    // Every drawn front ends at the same base, in the lower part of the view,
    // and the larger the value the higher it reaches.
    for (int i : { 0, 1, 3, 4 }) {
        ASSERT_GE(rows.at(i).first, 0) << i;
        EXPECT_EQ(rows.at(i).second, rows.at(0).second) << i;
        EXPECT_GT(rows.at(i).second, image.height() / 2) << i;
    }
    // Rows count downwards, so a smaller first row is a taller bar: 12, then 10, 7 and 3.
    EXPECT_LT(rows.at(1).first, rows.at(4).first);
    EXPECT_LT(rows.at(4).first, rows.at(3).first);
    EXPECT_LT(rows.at(3).first, rows.at(0).first);
    // The zero bar shows no front.
    EXPECT_EQ(rows.at(2).first, -1);

    // The title is the only difference an empty title makes, and it lies
    // above the plot, across its middle.
    view.setTitre(QString());
    const QImage untitled = view.grab().toImage();
    QRect changed;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != untitled.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    // This also shows that removing the title does not move the plot, since a shifted plot would
    // leave differences below its top edge.
    EXPECT_LT(changed.bottom(), scene.plot.top());
    EXPECT_LT(changed.left(), scene.plot.center().x());
    EXPECT_GT(changed.right(), scene.plot.center().x());
}

TEST_F(ViewStatsTest, EachBarHasItsOwnTooltip)
{
    const KLViewStatsScene scene = view.currentScene();
    const QPointF onBar3 = scene.bars.at(3).front.boundingRect().center();
    EXPECT_EQ(view.tooltipAt(onBar3), "7 events in period 3");
    EXPECT_EQ(view.tooltipAt(QPointF(2, 2)), QString());

    // Through the widget's own tooltip event.
    view.show();
    // The event carries the position twice, in the widget's coordinates and in the screen's.
    QHelpEvent help(QEvent::ToolTip, onBar3.toPoint(), view.mapToGlobal(onBar3.toPoint()));
    QApplication::sendEvent(&view, &help);
    EXPECT_EQ(QToolTip::text(), "7 events in period 3");
    QHelpEvent outside(QEvent::ToolTip, QPoint(2, 2), view.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&view, &outside);
    // Qt events start out accepted, so the view has to ignore this one explicitly when no bar lies
    // under the point.
    EXPECT_FALSE(outside.isAccepted());
    // The tooltip is shared by the whole application, so it is dismissed here instead of being
    // left to later tests.
    QToolTip::hideText();
}

TEST_F(ViewStatsTest, AWrongLabelCountLeavesTheViewAsItWas)
{
    const KLViewStatsScene before = view.currentScene();
    view.loadStats(5, labelsFor(2), 5000);
    // Three labels for five bars make the view refuse the whole load. The bar count would be 5
    // either way, so this check is the one that shows the maximum of 5000 was not taken.
    EXPECT_EQ(view.layout().topLineValue(), 14);
    EXPECT_EQ(view.currentScene().bars.size(), before.bars.size());
    EXPECT_FALSE(view.grab().toImage().isNull());
}

TEST(KLViewStatsTest, NothingIsDrawnBeforeALoadNorValuesWithoutADataSource)
{
    KLViewStats view;
    view.resize(300, 200);
    EXPECT_FALSE(view.currentScene().drawn);

    // An empty label list is accepted, unlike a list of the wrong length.
    view.loadStats(4, {}, 0);
    const KLViewStatsScene scene = view.currentScene();
    ASSERT_TRUE(scene.drawn);
    for (const KLViewStatsScene::Bar &bar : scene.bars) {
        EXPECT_EQ(bar.value, 0);
        // With a maximum of 0 a height computed as value over maximum would be NaN, which fails
        // this comparison.
        EXPECT_DOUBLE_EQ(bar.front.boundingRect().height(), 0);
    }
    // The fronts are flat here, so the point is taken from the bar's tooltip area instead.
    EXPECT_EQ(view.tooltipAt(scene.bars.at(1).tooltip.center()), QString());
    const QImage image = view.grab().toImage();
    // The view's and the chart's backgrounds.
    EXPECT_EQ(image.pixel(2, 2), view.layout().mainBackGroundColor().rgb());
    EXPECT_EQ(image.pixel(scene.chart.topLeft().toPoint() + QPoint(2, 2)),
        view.layout().histoBackGroudColor().rgb());
}

} // namespace
