// The tree canvas: a chart of 2,000 person boxes (50 rows of 40) with a
// link from every box below the top row to a box of the row above, fitted
// into an image 2,000 pixels wide and painted through the scroll view's
// scene (canvas, box items, links) as it prints, against the same
// rectangles, lines and names drawn straight with QPainter into the same
// image.
#include "support/KLBenchBoxes.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/Fenetres/KLArbreMainView.h"
#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"

#include <QPainter>

#include <QPageLayout>
#include <cstdio>
#include <memory>

namespace
{

// Gives the tree's own print settings a printable page of that size in
// points, without margins, on one page.
void setPrintablePage(KLArbre &tree, const QSizeF &size)
{
    // ExactMatch keeps the page at the size given; a looser match could swap it for a standard
    // size close to it.
    tree.infos().setPrintInfos(
        QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
    tree.impression()->loadPrintInfo();
    // One page, until the test asks for more.
    tree.impression()->setNbPagesImpression(QSize(1, 1));
}

// Each box of 120 by 60 stands in a cell of 150 by 110, which leaves 30 between neighbours and 50
// between rows for the links. The whole chart is then 6,000 by 5,500.
constexpr int kColonnes = 40;
constexpr int kRangees = 50;
constexpr double kLargeur = 120;
constexpr double kHauteur = 60;
constexpr double kPasX = 150;
constexpr double kPasY = 110;
constexpr int kLargeurImage = 2000;
const QColor kFond(250, 240, 200);

struct Chart {
    KLArbreScrollView view;
    std::unique_ptr<KLArbre> tree;
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
    QSizeF size;
};

Chart &chart()
{
    // Built at the first call and kept for every later one. The chart is never deleted, so no
    // destructor of its view or tree runs at exit, after the application object made in main has
    // gone.
    static Chart *made = [] {
        auto *c = new Chart;
        c->size = QSizeF(kColonnes * kPasX, kRangees * kPasY);
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(1);
        infos.setImpressionAvecRecouvrement(false);
        c->tree = std::make_unique<KLArbre>(nullptr, nullptr, infos);
        setPrintablePage(*c->tree, c->size);
        c->tree->setVueArbre(&c->view);
        QList<KLArbreCaseView *> shown;
        for (int row = 0; row < kRangees; ++row) {
            for (int col = 0; col < kColonnes; ++col) {
                // The offsets centre the box in its cell: (150 - 120) / 2 = 15 and (110 - 60) / 2
                // = 25. The last box ends at 5,985 by 5,475, inside the chart.
                const QRectF frame(15 + col * kPasX, 25 + row * kPasY, kLargeur, kHauteur);
                auto box = std::make_shared<KLArbreCaseIndividuView>(frame, c->tree.get());
                auto person = std::make_shared<KLIndividuArbre>();
                KLNom nom;
                nom.setNom(QStringLiteral("Lefebvre-%1").arg(col));
                person->setNomArbre(nom);
                person->setPrenoms(QStringLiteral("Jean %1").arg(row));
                box->setMainIndi(person);
                KLBenchBoxes::loadFixedBox(*box, frame, kFond);
                c->tree->addCaseIndi(box);
                c->boxes.append(box);
                shown.append(box.get());
                if (row > 0) {
                    auto trait = std::make_shared<KLArbreTraitView>();
                    trait->setCaseProprietaire(box.get());
                    // Boxes are stored row by row, so a box has the index row * 40 + column, and
                    // the row above is complete by now. Halving the column gives two neighbours
                    // one parent: row 2, column 7 links to index 1 * 40 + 3 = 43, the box of row
                    // 1, column 3.
                    trait->setCaseDestination(c->boxes[(row - 1) * kColonnes + col / 2].get());
                    trait->needsUpdateRect();
                    c->tree->addCaseTrait(trait);
                }
            }
        }
        c->view.setCasesShown(shown);
        c->tree->setIsLoaded(true);
        c->tree->centrageZoom()->scale_Reset();
        return c;
    }();
    return *made;
}

QImage blankImage()
{
    const QSizeF size = chart().size;
    // The height keeps the chart's proportions: 2,000 * 5,500 / 6,000 = 1,833.3, cut to 1,833.
    QImage image(kLargeurImage, int(kLargeurImage * size.height() / size.width()),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

qint64 g_pixels = 0;

void measureCanvas(benchmark::State &state)
{
    Chart &c = chart();
    for (auto _ : state) {
        QImage image = blankImage();
        const auto start = KLBenchClock::now();
        {
            // The inner block ends the painter before the clock is read, so finishing the picture
            // is counted in the time.
            QPainter painter(&image);
            c.view.renderCanvas(
                painter, QRectF(image.rect()), QRectF(QPointF(0, 0), c.view.canvasFrame().size()));
        }
        const auto end = KLBenchClock::now();
        // The 49 rows below the top one give 49 * 40 = 1,960 links. A canvas that left some out
        // would be timed for less work than the floor does, so the run fails instead.
        if (c.view.canvas()->nombreTraitsDessines() != (kRangees - 1) * kColonnes)
            klBenchFail(QStringLiteral("the canvas did not draw every link"));
        g_pixels += image.pixel(image.width() / 2, image.height() / 2);
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

void floorPainter(benchmark::State &state)
{
    Chart &c = chart();
    for (auto _ : state) {
        QImage image = blankImage();
        const auto start = KLBenchClock::now();
        {
            QPainter painter(&image);
            // 2,000 / 6,000 is one third: a box comes out 40 pixels wide, and the links' pen of
            // width 1 shrinks with it.
            const double scale = image.width() / c.size.width();
            painter.scale(scale, scale);
            // The same elbows the links draw: down from the parent, across
            // at the centre's height, down to the child.
            for (const auto &trait : c.tree->arrCasesTrait()) {
                const auto points = trait->linkPoints();
                if (!points)
                    continue;
                const QPointF elbow[4] = { points->debut, QPointF(points->debut.x(), points->centre.y()),
                    QPointF(points->fin.x(), points->centre.y()), points->fin };
                painter.setPen(QPen(Qt::black, 1));
                painter.drawPolyline(elbow, 4);
            }
            // Drawn after the links, so that a box covers any part of a link running beneath it.
            for (const auto &box : c.boxes)
                KLBenchBoxes::drawPlainBox(painter, *box, kFond);
        }
        const auto end = KLBenchClock::now();
        g_pixels += image.pixel(image.width() / 2, image.height() / 2);
        state.SetIterationTime(klBenchSeconds(end - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    // The chart is built once the environment stands and before the run, which keeps its building
    // out of the first timing.
    chart();

    KLBenchPair pair;
    pair.title = "tree canvas, 2,000 boxes fitted into 2,000 pixels";
    pair.floorTitle = "the same boxes, lines and names with QPainter";
    pair.goal = 2.0;
    pair.measure = measureCanvas;
    pair.floor = floorPainter;
    pair.iterations = 3;
    const int status = klBenchRun(argc, argv, { pair });
    std::fflush(stdout);
    return status;
}
