// The link lines of a large tree: 10,000 links between boxes set on a grid,
// each child joined to a parent of the row above (straight above, to the
// left or to the right), have their frames recomputed and are drawn into a
// picture, against the painter stroking the same polylines with the same
// pen straight away. A second line does the same with rounded corners,
// against stroking the polylines of their flattened paths.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr int kColonnes = 100;
constexpr int kLiens = 10000;
// One row more than the links fill: 10,000 / 100 + 1 = 101. Row 0 holds only parents.
constexpr int kRangees = kLiens / kColonnes + 1;
// Boxes of 40 × 30 points, 50 points apart across and 60 down.
constexpr double kLargeur = 40;
constexpr double kHauteur = 30;
// The steps leave gaps of 10 points between neighbours and 30 between rows, the room in which the
// elbows run.
constexpr double kPasX = 50;
constexpr double kPasY = 60;

// The links hold plain pointers to the boxes, and both are made with a pointer to the chart.
// Destruction runs in reverse order, links, boxes, chart, so none outlives what it points to.
struct Grid {
    std::unique_ptr<KLArbre> chart;
    std::vector<std::unique_ptr<KLArbreCaseIndividuView>> boxes;
    std::vector<std::unique_ptr<KLArbreTraitView>> links;
    // The polylines the links stroke, for the floor.
    std::vector<QPolygonF> polylines;
    QPen pen;
};

std::unique_ptr<Grid> makeGrid(int typeTrait)
{
    auto grid = std::make_unique<Grid>();
    KLArbreInfo infos;
    infos.setOrientation(0);
    grid->chart = std::make_unique<KLArbre>(nullptr, nullptr, infos);
    for (int rangee = 0; rangee < kRangees; ++rangee) {
        for (int colonne = 0; colonne < kColonnes; ++colonne) {
            const QRectF frame(colonne * kPasX, rangee * kPasY, kLargeur, kHauteur);
            auto box = std::make_unique<KLArbreCaseIndividuView>(frame, grid->chart.get());
            box->setApparence(std::make_shared<KLArbreCaseApparence>());
            box->setTempFrame(frame);
            // Pushed row by row, which puts a box at index row × 100 + column. The links below
            // rely on this.
            grid->boxes.push_back(std::move(box));
        }
    }
    for (int i = 0; i < kLiens; ++i) {
        const int rangee = i / kColonnes + 1;
        const int colonne = i % kColonnes;
        // The remainder gives a shift of -1, 0 or 1: column 1 goes to 1, column 2 to 3, column 99
        // to 98. Column 0 would give -1 and is held at 0.
        const int colonneParent = std::clamp(colonne + colonne % 3 - 1, 0, kColonnes - 1);
        auto link = std::make_unique<KLArbreTraitView>(QRectF(), grid->chart.get());
        link->setTypeTrait(typeTrait);
        link->setCaseProprietaire(grid->boxes[size_t(rangee * kColonnes + colonne)].get());
        link->setCaseDestination(grid->boxes[size_t((rangee - 1) * kColonnes + colonneParent)].get());
        // Called once both ends are set, since the frame and the points depend on them.
        link->needsUpdateRect();
        const auto points = link->linkPoints();
        if (!points)
            klBenchFail(QStringLiteral("a link has no points"));
        const QPainterPath path = link->linkPath(points->debut.x(), points->debut.y(), points->fin.x(),
            points->fin.y(), points->centre.x(), points->centre.y(), points->horizontal);
        // toSubpathPolygons turns curves into short segments, so a rounded corner reaches the
        // floor as a polyline of several points. One path may give more than one polygon.
        for (const QPolygonF &polygon : path.toSubpathPolygons())
            grid->polylines.push_back(polygon);
        // Overwritten at each link; the last one's pen serves the whole floor, as all links of a
        // grid are set up alike.
        grid->pen = link->linkPen();
        grid->links.push_back(std::move(link));
    }
    return grid;
}

// Times the drawing into a white picture, antialiased as the canvas draws.
void timeDrawing(benchmark::State &state, const std::function<void(QPainter &)> &draw)
{
    // 5,000 × 6,060 pixels of four bytes, about 121 MB, allocated once and shared by all the
    // timings. Each iteration wipes it, and starts and ends its painter, outside the clock.
    static QImage image(int(kColonnes * kPasX), int(kRangees * kPasY), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto start = KLBenchClock::now();
        draw(painter);
        const auto end = KLBenchClock::now();
        painter.end();
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

void measureLinks(benchmark::State &state, const Grid &grid)
{
    timeDrawing(state, [&grid](QPainter &painter) {
        // All frames are recomputed before the first link is drawn, as after a change that moves
        // the whole tree.
        for (const auto &link : grid.links)
            link->needsUpdateRect();
        for (const auto &link : grid.links)
            link->drawRect(painter, link->frame());
    });
}

void floorPolylines(benchmark::State &state, const Grid &grid)
{
    timeDrawing(state, [&grid](QPainter &painter) {
        painter.setPen(grid.pen);
        for (const QPolygonF &polyline : grid.polylines)
            painter.drawPolyline(polyline);
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application is made, which reads the variable then. A platform chosen
    // by the caller is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KLBenchEnvironment environment(
        argc, argv, [](int &count, char **values) -> std::unique_ptr<QCoreApplication> {
            return std::make_unique<QGuiApplication>(count, values);
        });
    const std::unique_ptr<Grid> straight = makeGrid(KLArbreTraitView::kTypeCoude);
    const std::unique_ptr<Grid> rounded = makeGrid(KLArbreTraitView::kTypeCoudeArrondi);

    std::vector<KLBenchPair> pairs;
    for (const Grid *grid : { straight.get(), rounded.get() }) {
        KLBenchPair pair;
        pair.title = grid == straight.get() ? "links, 10k straight elbows updated and drawn"
                                            : "links, 10k rounded elbows updated and drawn";
        pair.floorTitle = "painter stroking the same polylines";
        pair.goal = 2.0;
        // Captures the pointer, not the loop's variable; the grids belong to main and live until
        // after the runs.
        pair.measure = [grid](benchmark::State &state) { measureLinks(state, *grid); };
        pair.floor = [grid](benchmark::State &state) { floorPolylines(state, *grid); };
        pair.unitsPerIteration = kLiens;
        pair.unit = "/link";
        pairs.push_back(pair);
    }
    const int status = klBenchRun(argc, argv, pairs);
    // Done while the boxes and the chart still exist, before the grids are destroyed at the
    // return.
    for (const Grid *grid : { straight.get(), rounded.get() })
        for (const auto &link : grid->links)
            link->invalidate();
    return status;
}
