// The offline map's frame of France with its towns: a 1,000 × 700 picture
// painted by the map widget from the generated map database (land, borders,
// graticule, towns and their names), against a floor of the same R*Tree
// queries and the same outlines and town dots drawn directly by QPainter
// into a picture of the same size (goals: 30 ms, and within 3 times).
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Dictionnaires/Fenetres/KLMercator.h"
#include "Dictionnaires/Fenetres/KLOfflineMap.h"
#include "Dictionnaires/KLCarteDatabase.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// Checked against the median of all recorded frames in the last printed line of main; the runner
// is given kGoal, the ratio to the floor, instead.
constexpr double kGoalMs = 30;
constexpr double kGoal = 3;
const QSize kFrame(1000, 700);
// Limits the towns query of the floor alone. The widget is not given this value, so changing it
// alters the work of one side only.
constexpr int kTowns = 400;

std::shared_ptr<KLCarteDatabase> s_database;
std::unique_ptr<KLOfflineMap> s_map;
// Seconds of each frame painted by measureFrame, in whichever run of the runner it falls; main
// takes its median from them.
std::vector<double> s_frames;
qint64 s_seen = 0;

// Needs the environment of main to exist already: the widget requires an application object and
// the clean-up is registered with the environment's instance.
void setUp()
{
    s_database
        = std::make_shared<KLCarteDatabase>(QStringLiteral(KINLOOM_REFDB_DIR "/dataCarteKinloom.sqlite"));
    if (!s_database->availability().ok())
        klBenchFail(QStringLiteral("the generated map database is missing"));
    s_map = std::make_unique<KLOfflineMap>(s_database, nullptr);
    s_map->resize(kFrame);
    if (!s_map->zoomToCountry(QStringLiteral("FR")))
        klBenchFail(QStringLiteral("the map does not know France"));
    // Without this the statics would be destroyed after main has returned, when its environment is
    // gone. The widget goes first because it was given the database.
    KLBenchEnvironment::instance().atExit([] {
        s_map.reset();
        s_database.reset();
    });
}

void measureFrame(benchmark::State &state)
{
    QImage image(kFrame, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        {
            // The inner block closes the painter before the clock is read, so the end of painting
            // is part of the frame's time.
            QPainter painter(&image);
            s_map->render(painter);
        }
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        state.SetIterationTime(seconds);
        s_frames.push_back(seconds);
        s_seen += image.pixel(500, 350);
    }
}

// The box and level the map reads, its rings and towns, drawn as plain
// polygons, polylines and dots.
void measureFloor(benchmark::State &state)
{
    QImage image(kFrame, QImage::Format_ARGB32_Premultiplied);
    const QPointF centre = s_map->centre();
    const KLMercator::View view { KLMercator::toWorld(centre.x(), centre.y()), s_map->zoom(),
        QSizeF(kFrame) };
    // The two opposite corners of the frame give the box, in the order top latitude, right
    // longitude, bottom latitude, left longitude. Box and level are worked out once, outside the
    // time.
    const QPointF nw = KLMercator::toGeo(view.worldOfPixel(QPointF(0, 0)));
    const QPointF se = KLMercator::toGeo(view.worldOfPixel(QPointF(kFrame.width(), kFrame.height())));
    const KLGeoBox box { nw.y(), se.x(), se.y(), nw.x() };
    const KLCarteLevel level = KLCarteDatabase::levelForScale(360.0 / view.scale());
    // Runs inside the timed loop for every ring and line, so the floor pays for projecting its
    // points in each frame too.
    const auto project = [&](const QPolygonF &ring) {
        QPolygonF out;
        out.reserve(ring.size());
        for (const QPointF &p : ring)
            out << view.pixel(p.x(), p.y());
        return out;
    };
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        {
            QPainter painter(&image);
            // The image is reused and starts uninitialised, so each pass has to cover the previous
            // picture first.
            painter.fillRect(image.rect(), Qt::white);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setBrush(Qt::lightGray);
            for (const KLCarteRing &ring : s_database->landRings(level, box))
                painter.drawPolygon(project(ring.points));
            painter.setBrush(Qt::NoBrush);
            for (const KLCarteRing &line : s_database->borderLines(level, box))
                painter.drawPolyline(project(line.points));
            // Only the dots go without a pen: the land and border outlines above need the default
            // one. A dot is then just its filled ellipse, 4.4 pixels across.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            for (const KLCarteTown &town : s_database->towns(box, kTowns))
                painter.drawEllipse(view.pixel(town.longitude, town.latitude), 2.2, 2.2);
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += image.pixel(500, 350);
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    setUp();

    KLBenchPair frame;
    frame.title = "offline map, France with its towns, a 1,000 x 700 frame (goal 30 ms, 3x)";
    frame.floorTitle = "the same R*Tree queries, outlines and dots drawn directly by QPainter";
    frame.goal = kGoal;
    frame.measure = measureFrame;
    frame.floor = measureFloor;
    frame.repetitions = 5;
    frame.iterations = 20;
    frame.unit = "/frame";
    const int status = klBenchRun(argc, argv, { frame });
    if (!s_frames.empty()) {
        std::vector<double> sorted = s_frames;
        std::sort(sorted.begin(), sorted.end());
        // Takes the upper middle value and turns seconds into milliseconds: with 100 frames it is
        // index 50, the 51st shortest. The "met" or "MISSED" printed from it does not change the
        // returned status.
        const double median = sorted[sorted.size() / 2] * 1000;
        std::printf("offline map, France frame: median %.1f ms of %zu frames | goal <= %.0f ms %s\n", median,
            sorted.size(), kGoalMs, median <= kGoalMs ? "met" : "MISSED");
    }
    return status;
}
