// A decorative frame of repeated pieces ("PhotoDentelle") drawn around the
// canvas of a 10,000-person chart into an image 2,000 pixels wide, against
// a floor of the same outlines, placed once beforehand, filled and stroked
// straight with the painter.
//
// The canvas: a mixed chart of 10,000 persons spreads over about 24
// generation rows, the widest holding some 480 boxes of 110 points with
// 15-point gaps, about 60,000 points; 24 rows of 60-point boxes 120 points
// apart, with the page margins, about 4,800 points high. A 60-point frame
// around it has some 330 pieces on each long edge.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Cases/KLDessin.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace
{

const QRectF kCanvas(0, 0, 60000, 4800);
constexpr double kFrameWidth = 60;
constexpr int kImageWidth = 2000;

const KLVectorCadre &cadre()
{
    static const KLVectorCadre laidOut = [] {
        std::optional<KLVectorCadre> c = KLVectorCadre::cadreVectoriel(
            QStringLiteral("PhotoDentelle"), kCanvas, kFrameWidth, true, false);
        if (!c || c->imgHaut().arrayBeziersPaths().isEmpty())
            klBenchFail(QStringLiteral("the frame model PhotoDentelle did not load"));
        return *c;
    }();
    return laidOut;
}

// One outline at its final place, with what paints it.
struct PlacedOutline {
    QPainterPath path;
    QBrush brush;
    QPen pen;
    bool fill = false;
    bool stroke = false;
};

void placeSteps(
    std::vector<PlacedOutline> &out, const KLVectorImage &image, const KLVectorImageCadreParamsList &steps)
{
    KLVectorImage working(image);
    for (const KLVectorImageCadreParams &step : steps) {
        working.changeScale(step.scale(), step.translation(), step.rotation());
        for (const auto &p : working.arrayBeziersPaths()) {
            PlacedOutline placed;
            placed.path = p->path();
            placed.fill = p->drawingMode() != KLBezierPath::StrokeOnly && p->fillColorNew().isValid();
            placed.stroke = p->drawingMode() != KLBezierPath::FillOnly && p->strokeColorNew().isValid();
            placed.brush = QBrush(p->fillColorNew());
            placed.pen = QPen(p->strokeColorNew(), p->lineWidth(), Qt::SolidLine, p->lineCapStyle());
            if (p->lineWidth() == 0)
                placed.pen.setCosmetic(true);
            out.push_back(placed);
        }
    }
}

// The outlines of the frame, in its drawing order, at their final places.
const std::vector<PlacedOutline> &placedOutlines()
{
    static const std::vector<PlacedOutline> outlines = [] {
        const KLVectorCadre &c = cadre();
        std::vector<PlacedOutline> out;
        placeSteps(out, c.imgHaut(), c.arrayImagesPatternHaut());
        placeSteps(out, c.imgDroite(), c.arrayImagesPatternDroit());
        placeSteps(out, c.imgBas(), c.arrayImagesPatternBas());
        placeSteps(out, c.imgGauche(), c.arrayImagesPatternGauche());
        placeSteps(out, c.imgHautGauche(), { *c.paramHautGauche() });
        placeSteps(out, c.imgHautDroit(), { *c.paramHautDroit() });
        placeSteps(out, c.imgBasDroit(), { *c.paramBasDroit() });
        placeSteps(out, c.imgBasGauche(), { *c.paramBasGauche() });
        return out;
    }();
    return outlines;
}

template <typename Draw> void timeDrawing(benchmark::State &state, Draw draw)
{
    const double scale = kImageWidth / kCanvas.width();
    QImage image(kImageWidth, int(std::ceil(kCanvas.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        draw(painter);
        painter.end();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void measureFrame(benchmark::State &state)
{
    timeDrawing(state, [](QPainter &painter) { cadre().drawCadre(painter); });
}

void measureFloor(benchmark::State &state)
{
    timeDrawing(state, [](QPainter &painter) {
        for (const PlacedOutline &o : placedOutlines()) {
            if (o.fill)
                painter.fillPath(o.path, o.brush);
            if (o.stroke)
                painter.strokePath(o.path, o.pen);
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    cadre();
    std::fprintf(stderr, "%zu outlines in %lld + %lld + %lld + %lld pieces and 4 corners\n",
        placedOutlines().size(), qlonglong(cadre().arrayImagesPatternHaut().size()),
        qlonglong(cadre().arrayImagesPatternDroit().size()),
        qlonglong(cadre().arrayImagesPatternBas().size()),
        qlonglong(cadre().arrayImagesPatternGauche().size()));

    KLBenchPair frame;
    frame.title = "repeated-piece frame round a 10k-person chart (60,000 x 4,800 pt) into 2,000 px";
    frame.floorTitle = "the same outlines placed beforehand, filled and stroked directly";
    frame.goal = 1.5;
    frame.measure = measureFrame;
    frame.floor = measureFloor;
    frame.unit = "/draw";
    return klBenchRun(argc, argv, { frame });
}
