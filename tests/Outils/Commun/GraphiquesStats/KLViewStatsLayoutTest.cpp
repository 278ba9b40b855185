#include "Outils/Commun/GraphiquesStats/KLViewStatsLayout.h"

#include "Outils/Categories/KLTextMeasurer.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using Scene = KLViewStatsScene;
using Role = KLViewStatsScene::TextRole;

// Seven points a character, whatever the font.
class FixedWidthMeasurer : public KLTextMeasurer
{
public:
    qreal widthOfString(const QString &text, const QFont &) const override { return 7.0 * text.size(); }
};

QStringList yearLabels(int count)
{
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels.append(QString::number(1800 + 25 * i));
    return labels;
}

// A view whose plot is 400 points wide once a largest value of two digits
// is loaded (side room 19).
const QSizeF kSize(493, 300);

KLViewStatsLayout loadedLayout(qint64 bars, qint64 maxValue)
{
    KLViewStatsLayout layout;
    EXPECT_TRUE(layout.loadStats(bars, yearLabels(int(bars) + 1), maxValue));
    return layout;
}

TEST(KLViewStatsLayoutTest, GridForTheLargestValue)
{
    struct Case {
        qint64 max;
        qint64 step;
        qint64 top;
        qint64 lines;
        qreal sideRoom;
    };
    const Case cases[] = {
        { 37, 5, 40, 9, 19 },
        { 10, 2, 12, 7, 19 }, // a multiple of the step still gets one step of room
        { 0, 1, 1, 2, 19 },
        { 150, 20, 160, 9, 27 },
        { 600'000, 100'000, 700'000, 8, 54 },
        { 999'999, 100'000, 1'000'000, 11, 63 },
        { 2'500'000, 500'000, 3'000'000, 7, 63 },
        // Past 32 bits: the grid values are 64-bit.
        { 5'000'000'000, 1'000'000'000, 6'000'000'000, 7, 90 },
        { -5, 1, 1, 2, 19 },
    };
    for (const Case &c : cases) {
        KLViewStatsLayout layout;
        ASSERT_TRUE(layout.loadStats(3, {}, c.max));
        EXPECT_EQ(layout.stepValue(), c.step) << c.max;
        EXPECT_EQ(layout.topLineValue(), c.top) << c.max;
        EXPECT_EQ(layout.nbLignes(), c.lines) << c.max;
        EXPECT_DOUBLE_EQ(layout.margeInterieureLaterale(), c.sideRoom) << c.max;
    }
}

TEST(KLViewStatsLayoutTest, GridNeverHasMoreThanElevenLines)
{
    QList<qint64> maxima { std::numeric_limits<qint64>::max(), KLViewStatsLayout::kMaxGridValue };
    for (qint64 base = 1; base <= 100'000'000'000'000'000; base *= 10) {
        for (qint64 factor : { 1, 2, 3, 5, 7, 9 }) {
            for (qint64 delta : { -1, 0, 1 })
                maxima.append(base * factor + delta);
        }
    }
    for (const qint64 max : maxima) {
        KLViewStatsLayout layout;
        layout.calculeNombreLignesWithMaxHeight(max);
        EXPECT_LE(layout.nbLignes(), 11) << max;
        EXPECT_GT(layout.topLineValue(), std::min(max, KLViewStatsLayout::kMaxGridValue)) << max;
        EXPECT_EQ(layout.topLineValue() % layout.stepValue(), 0) << max;
    }
}

TEST(KLViewStatsLayoutTest, AWrongLabelCountKeepsTheGridAndIsNotFatal)
{
    KLViewStatsLayout layout = loadedLayout(4, 37);
    EXPECT_FALSE(layout.loadStats(10, yearLabels(5), 600'000));
    // The labels and the bar count are stored, the grid is not recomputed.
    EXPECT_EQ(layout.nbColonnes(), 10);
    EXPECT_EQ(layout.labelsAbscisse().size(), 5);
    EXPECT_EQ(layout.topLineValue(), 40);
    // Drawing still works: the labels beyond the list are left out.
    const Scene scene = layout.scene(kSize, {}, {}, FixedWidthMeasurer());
    EXPECT_EQ(scene.bars.size(), 10);
    EXPECT_EQ(scene.textsWithRole(Role::AxisLabel).size(), 5);
}

TEST(KLViewStatsLayoutTest, NothingIsDrawnBeforeALoad)
{
    const KLViewStatsLayout layout;
    const Scene scene = layout.scene(kSize, { 3, 4 }, {}, FixedWidthMeasurer());
    EXPECT_FALSE(scene.drawn);
    EXPECT_TRUE(scene.bars.isEmpty());
    EXPECT_TRUE(scene.texts.isEmpty());
    EXPECT_TRUE(scene.lines.isEmpty());
}

TEST(KLViewStatsLayoutTest, TenBarsInAPlotFourHundredWide)
{
    const KLViewStatsLayout layout = loadedLayout(10, 37);
    const Scene scene = layout.scene(kSize, QList<qint64>(10, 20), {}, FixedWidthMeasurer());
    ASSERT_DOUBLE_EQ(scene.plot.width(), 400);
    EXPECT_DOUBLE_EQ(layout.slotWidth(scene.plot), 31.5);
    EXPECT_DOUBLE_EQ(layout.frontWidth(scene.plot), 26.5);
    ASSERT_EQ(scene.bars.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const QRectF front = scene.bars.at(i).front.boundingRect();
        EXPECT_DOUBLE_EQ(front.left(), scene.plot.x() + 9 + 39.5 * i) << i;
        EXPECT_DOUBLE_EQ(front.width(), 26.5) << i;
    }
}

TEST(KLViewStatsLayoutTest, ScaleModeLabelsTheBoundariesWithTicksBetweenBars)
{
    const KLViewStatsLayout layout = loadedLayout(10, 37);
    const Scene scene = layout.scene(kSize, QList<qint64>(10, 5), {}, FixedWidthMeasurer());
    const QList<Scene::Text> labels = scene.textsWithRole(Role::AxisLabel);
    ASSERT_EQ(labels.size(), 11);
    ASSERT_EQ(scene.labelTicks.size(), 9);
    const auto centre = [](const Scene::Text &text) { return text.origin.x() + text.width / 2; };
    EXPECT_DOUBLE_EQ(centre(labels.constFirst()), scene.plot.left());
    EXPECT_DOUBLE_EQ(centre(labels.constLast()), scene.plot.right());
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(labels.at(i).text, QString::number(1800 + 25 * i));
        // Under the base and its ticks (y upward: the box's top below them).
        EXPECT_LE(
            labels.at(i).boundingRect(true).bottom(), scene.plot.y() - layout.longueurTraitsBoutsDeLigne());
    }
    for (int i = 1; i < 10; ++i) {
        const QLineF tick = scene.labelTicks.at(i - 1);
        // Each boundary stands at the left edge of the bar it begins.
        EXPECT_DOUBLE_EQ(tick.x1(), scene.bars.at(i).front.boundingRect().left()) << i;
        EXPECT_DOUBLE_EQ(centre(labels.at(i)), tick.x1()) << i;
        EXPECT_DOUBLE_EQ(std::max(tick.y1(), tick.y2()), scene.plot.y());
        EXPECT_LT(std::min(tick.y1(), tick.y2()), scene.plot.y());
    }
}

TEST(KLViewStatsLayoutTest, BarHeightsFollowTheGrid)
{
    const KLViewStatsLayout layout = loadedLayout(3, 37); // top line 40
    const Scene scene = layout.scene(kSize, { 0, 40, 20 }, {}, FixedWidthMeasurer());
    const qreal base = scene.plot.y() + 1;
    const auto topOf = [](const QPolygonF &face) { return face.boundingRect().bottom(); }; // y upward

    // A zero bar: a flat front at the base and only the top face drawn.
    const Scene::Bar &zero = scene.bars.at(0);
    EXPECT_DOUBLE_EQ(zero.front.boundingRect().height(), 0);
    EXPECT_DOUBLE_EQ(zero.front.boundingRect().top(), base);
    EXPECT_GT(zero.top.boundingRect().height(), 0);

    // A bar as high as the top line rises one point above its front position.
    const qreal topLine = layout.gridLineY(scene.plot, layout.nbLignes() - 1);
    EXPECT_DOUBLE_EQ(topOf(scene.bars.at(1).front), topLine + 1);
    // Half the top line: half the height, to the nearest point.
    EXPECT_NEAR(topOf(scene.bars.at(2).front) - base, (topLine - scene.plot.y()) / 2, 1);

    // The tooltip covers the front and the depth above it (to within the
    // point the front rises above its height).
    EXPECT_DOUBLE_EQ(scene.bars.at(1).tooltip.top(), base);
    EXPECT_NEAR(scene.bars.at(1).tooltip.bottom(), topOf(scene.bars.at(1).top), 1);
    EXPECT_DOUBLE_EQ(scene.bars.at(1).tooltip.width(), layout.slotWidth(scene.plot));
}

TEST(KLViewStatsLayoutTest, TurnedRoundForQtBarsRiseAndTextsStayInPlace)
{
    KLViewStatsLayout layout = loadedLayout(4, 37);
    layout.setTitre(QStringLiteral("Naissances"));
    const Scene scene = layout.scene(kSize, { 10, 37, 0, 25 }, {}).flippedForQt();
    ASSERT_FALSE(scene.yUp);
    const QRectF plot = scene.plot;
    EXPECT_TRUE(scene.chart.contains(plot));

    // Bars stand on the base and rise toward the top of the widget.
    for (const Scene::Bar &bar : scene.bars) {
        const QRectF front = bar.front.boundingRect();
        EXPECT_DOUBLE_EQ(front.bottom(), plot.bottom() - 1);
        EXPECT_LE(bar.top.boundingRect().top(), front.top());
    }
    EXPECT_LT(scene.bars.at(1).front.boundingRect().top(), scene.bars.at(0).front.boundingRect().top());

    // Texts keep their reading direction: the title above the plot, the axis
    // labels and the x title below it, the y title to its left, reading upward.
    const QRectF title = scene.textsWithRole(Role::Title).constFirst().boundingRect(false);
    EXPECT_LT(title.bottom(), plot.top());
    EXPECT_NEAR(title.center().x(), plot.center().x(), 0.5);
    const QRectF xTitle = scene.textsWithRole(Role::XAxisTitle).constFirst().boundingRect(false);
    EXPECT_GT(xTitle.top(), plot.bottom());
    for (const Scene::Text &label : scene.textsWithRole(Role::AxisLabel)) {
        EXPECT_GT(label.boundingRect(false).top(), plot.bottom());
        EXPECT_LT(label.boundingRect(false).bottom(), xTitle.bottom());
    }
    const Scene::Text yTitle = scene.textsWithRole(Role::YAxisTitle).constFirst();
    EXPECT_DOUBLE_EQ(yTitle.angle, 90);
    const QRectF yBox = yTitle.boundingRect(false);
    EXPECT_LT(yBox.right(), plot.left());
    EXPECT_GT(yBox.height(), yBox.width());
    EXPECT_NEAR(yBox.center().y(), plot.center().y(), 0.5);

    // Grid values: 0 at the base, growing upward, left of the axis and right of the wall.
    const QList<Scene::Text> values = scene.textsWithRole(Role::GridValue);
    ASSERT_EQ(values.size(), 2 * layout.nbLignes());
    EXPECT_EQ(values.at(0).text, "0");
    EXPECT_EQ(values.constLast().text, "40");
    for (qsizetype i = 0; i + 2 < values.size(); i += 2)
        EXPECT_GT(values.at(i).origin.y(), values.at(i + 2).origin.y());
    EXPECT_LT(values.at(0).boundingRect(false).right(), plot.left());
    EXPECT_GT(values.at(1).boundingRect(false).left(), plot.right());
}

TEST(KLViewStatsLayoutTest, TooltipOfTheBarUnderThePoint)
{
    const KLViewStatsLayout layout = loadedLayout(5, 37);
    const Scene scene = layout.scene(kSize, { 4, 8, 15, 16, 23 }, {}).flippedForQt();
    for (qsizetype i = 0; i < scene.bars.size(); ++i)
        EXPECT_EQ(scene.barAt(scene.bars.at(i).front.boundingRect().center()), i);
    // Above bar 3's top face, in a gap and outside the plot: no bar.
    const QRectF bar3 = scene.bars.at(3).tooltip;
    EXPECT_EQ(scene.barAt(QPointF(bar3.center().x(), bar3.top() - 2)), -1);
    EXPECT_EQ(scene.barAt(QPointF(bar3.right() + 2, bar3.center().y())), -1);
    EXPECT_EQ(scene.barAt(QPointF(1, 1)), -1);
}

TEST(KLViewStatsLayoutTest, BarLabelsAreSplitOrLeftOutRatherThanOverlap)
{
    // Ten bars: fronts 26.5 wide, 39.5 apart.
    KLViewStatsLayout layout = loadedLayout(10, 37);
    layout.setModeEchelle(false);
    const QStringList labels { "Paris", "Le Mans", "Tours", "", "Aix-en-Provence", "Nice" };
    const Scene scene = layout.scene(kSize, QList<qint64>(10, 1), labels, FixedWidthMeasurer());
    const qreal b = layout.frontWidth(scene.plot);
    const auto centreOfBar = [&](int i) { return scene.bars.at(i).front.boundingRect().center().x(); };
    QStringList shown;
    for (const Scene::Text &text : scene.textsWithRole(Role::AxisLabel)) {
        shown.append(text.text);
        EXPECT_LE(text.boundingRect(true).bottom(), scene.plot.y() - layout.longueurTraitsBoutsDeLigne());
    }
    // "Paris" and "Tours" have no place to split and the room before them:
    // one line each. "Le Mans" would run into "Paris", split or not: left out.
    // "Aix-en-Provence" is wider than its bar: two lines centred on it.
    // "Nice" would run into its second line: left out.
    EXPECT_EQ(shown, (QStringList { "Paris", "Tours", "Aix-en", "-Provence" }));
    const QList<Scene::Text> texts = scene.textsWithRole(Role::AxisLabel);
    EXPECT_DOUBLE_EQ(texts.at(0).origin.x() + texts.at(0).width / 2, centreOfBar(0));
    EXPECT_GT(7.0 * labels.at(4).size(), b);
    for (int i : { 2, 3 })
        EXPECT_DOUBLE_EQ(texts.at(i).origin.x() + texts.at(i).width / 2, centreOfBar(4));
    EXPECT_DOUBLE_EQ(texts.at(3).origin.y(), texts.at(2).origin.y() - texts.at(3).height);
}

} // namespace
