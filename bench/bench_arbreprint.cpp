// The printing of a tree: a chart of 2,000 person boxes (40 across, 50 down,
// each with a name and a link to a box of the row above) printed onto 20 A4
// pages of a PDF file through the tree's printing object, which has the
// tree's own canvas (its scroll view's scene: canvas, box items, links)
// render each page's part of the chart, against drawing the same rectangles,
// elbow lines and names straight into the same PDF pages, page by page, with
// the same transforms and the same culling.
#include "support/KLBenchBoxes.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchProgram.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/Fenetres/KLArbreScrollView.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbrePrintInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNom.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

// 40 columns by 50 rows make the 2,000 boxes.
constexpr int kColonnes = 40;
constexpr int kLignes = 50;
constexpr double kLargeur = 110;
constexpr double kHauteur = 50;
// Steps from one box to the next, leaving 20 between neighbours (130 - 110) and 70 between rows
// (120 - 50) for the links.
constexpr double kPasX = 130;
constexpr double kPasY = 120;
// Chart units to points. The chart is 5,200 by 6,000, so it prints about 2,792 by 3,222 points;
// changing this, the steps or the counts may change the number of pages, which Fixture checks.
constexpr double kFacteur = 0.537;
constexpr int kPages = 20;
const QColor kFond(250, 240, 200);

struct Fixture {
    Fixture()
    {
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(kFacteur);
        // Boxes and links only: no frame or background round the chart.
        infos.setArbreHasCadre(false);
        infos.setArbreHasFond(false);
        infos.setImpressionAvecRecouvrement(false);
        infos.setPrintInfos(KLArbrePrintInfo::defaultPrintInfo().layout);
        tree = std::make_unique<KLArbre>(nullptr, nullptr, infos);
        tree->setVueArbre(&view);
        QList<KLArbreCaseView *> shown;
        for (int row = 0; row < kLignes; ++row) {
            for (int col = 0; col < kColonnes; ++col) {
                // The offset of 10 keeps the boxes off the chart's edges: the last column ends at
                // 39 * 130 + 10 + 110 = 5,190, inside the width of 5,200.
                const QRectF frame(col * kPasX + 10, row * kPasY + 10, kLargeur, kHauteur);
                auto box = std::make_shared<KLArbreCaseIndividuView>(frame, tree.get());
                auto person = std::make_shared<KLIndividuArbre>();
                KLNom nom;
                nom.setNom(QStringLiteral("DUPONT"));
                person->setNomArbre(nom);
                person->setPrenoms(QStringLiteral("Jean %1").arg(row * kColonnes + col + 1));
                box->setMainIndi(person);
                KLBenchBoxes::loadFixedBox(*box, frame, kFond);
                tree->addCaseIndi(box);
                boxes.append(box);
                shown.append(box.get());
                if (row > 0) {
                    auto trait = std::make_shared<KLArbreTraitView>();
                    trait->setCaseProprietaire(box.get());
                    // Halving the column makes neighbours share a box above: columns 6 and 7 both
                    // link to column 3, and column 39 to column 19. Boxes are appended row by row,
                    // so the one above is already in the list.
                    trait->setCaseDestination(boxes[(row - 1) * kColonnes + col / 2].get());
                    // Called once both ends are set, since the link's rectangle depends on them;
                    // drawChart skips links by that rectangle.
                    trait->needsUpdateRect();
                    tree->addCaseTrait(trait);
                }
            }
        }
        view.setCasesShown(shown);
        // The chart's full size must be known before the pages it needs are counted on the next
        // line.
        tree->setFrame100PerCent(QRectF(0, 0, kColonnes * kPasX, kLignes * kPasY));
        tree->impression()->calculeNombreDePagesNecessaire();
        const QSize grid = tree->impression()->nbPagesImpression();
        if (grid.width() * grid.height() != kPages)
            klBenchFail(QStringLiteral("the chart is not on 20 pages"));
        tree->setIsLoaded(true);
        tree->centrageZoom()->scale_Reset();
    }
    ~Fixture() { tree->invalidate(); }

    KLArbreScrollView view;
    std::unique_ptr<KLArbre> tree;
    QList<std::shared_ptr<KLArbreCaseIndividuView>> boxes;
    QTemporaryDir dir;
};

// Built on the first call, which needs the application object to exist, and never deleted, so that
// no view is destroyed at exit after the application has gone.
Fixture &fixture()
{
    static Fixture *f = new Fixture;
    return *f;
}

// Maps a part of the chart onto a target rectangle, clipped to it.
void mapSource(QPainter &painter, const QRectF &target, const QRectF &source)
{
    // Set before the transforms because the target is in page coordinates; intersecting keeps the
    // clip to the printable area that the caller has set.
    painter.setClipRect(target, Qt::IntersectClip);
    // The painter applies these to a point in reverse order: the source's corner goes to the
    // origin, then comes the scale, then the move to the target. With a source starting at x =
    // 1,000 and a scale of 0.537, x = 1,100 lands 53.7 from the target's left.
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-source.topLeft());
}

// Draws the boxes and links that meet a part of the chart.
void drawChart(QPainter &painter, const QRectF &source)
{
    Fixture &f = fixture();
    painter.setPen(QPen(Qt::black, 1));
    for (const auto &trait : f.tree->arrCasesTrait()) {
        // Widened by 1 on each side because QRectF::intersects is false for a rectangle without
        // width, which a link straight up, as in column 0, may have.
        if (!trait->frame().adjusted(-1, -1, 1, 1).intersects(source))
            continue;
        const auto points = trait->linkPoints();
        if (!points)
            continue;
        // Up or down to the middle height, across, then on to the end: from (195, 130) to (65, 60)
        // with the middle at 95, the corners are (195, 95) and (65, 95).
        const QPointF elbow[4] = { points->debut, QPointF(points->debut.x(), points->centre.y()),
            QPointF(points->fin.x(), points->centre.y()), points->fin };
        painter.drawPolyline(elbow, 4);
    }
    // Drawn after the links, so a box covers any line passing under it. A box on the border of two
    // pages is drawn on both, each page's clip keeping its own part.
    for (const auto &box : f.boxes) {
        if (box->frame().intersects(source))
            KLBenchBoxes::drawPlainBox(painter, *box, kFond);
    }
}

void measurePrinting(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("tree.pdf"));
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        {
            // The inner block destroys the writer before the clock is read, so that finishing the
            // file is part of the time, as it is in the floor.
            QPdfWriter writer(path);
            if (f.tree->impression()->printPages(writer) != kPages)
                klBenchFail(QStringLiteral("the tree did not print its pages"));
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void floorDirectDrawing(benchmark::State &state)
{
    Fixture &f = fixture();
    KLArbreImpression &impression = *f.tree->impression();
    // The parts of the chart come from the tree's own page division, worked out before the clock
    // starts: both sides draw the same pages, and only the drawing is timed here.
    std::vector<QRectF> sources;
    // Pages are numbered from 1, so page 1 is sources[0].
    for (int page = 1; page <= kPages; ++page)
        sources.push_back(impression.pageRectForPrinterAtIndex(page));
    const QPageLayout layout = impression.printInfoEnVigueur().layout;
    const QSizeF imprimable = layout.paintRect(QPageLayout::Point).size();
    const QString path = f.dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        {
            QPdfWriter writer(path);
            // In points, as the tree prints.
            writer.setResolution(72);
            // Set before the painter begins, since a layout set later would only take effect from
            // the following page.
            writer.setPageLayout(layout);
            // Declared after the writer and so destroyed before it: the painting ends while its
            // device still exists.
            QPainter painter(&writer);
            const double sx = writer.logicalDpiX() / 72.0;
            const double sy = writer.logicalDpiY() / 72.0;
            for (size_t i = 0; i < sources.size(); ++i) {
                // Beginning to paint opens the first page, so 20 pages need only 19 calls.
                if (i > 0)
                    writer.newPage();
                // Without this pair, each page's clip and transforms would add to those of the
                // page before.
                painter.save();
                painter.scale(sx, sy);
                painter.setClipRect(QRectF(QPointF(), imprimable));
                mapSource(painter, QRectF(QPointF(), sources[i].size() * kFacteur), sources[i]);
                drawChart(painter, sources[i]);
                painter.restore();
            }
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchProgram::application());
    // Built ahead of the runs, so that making the chart is not charged to the first one.
    fixture();

    KLBenchPair pair;
    pair.title = "tree printing, 2,000 boxes on 20 A4 pages to PDF";
    pair.floorTitle = "the same drawing straight into the PDF pages";
    pair.goal = 2.0;
    pair.measure = measurePrinting;
    pair.floor = floorDirectDrawing;
    pair.repetitions = 5;
    pair.iterations = 1;
    // One iteration prints the whole chart, so its time is shared among 20 pages: 400 ms would be
    // 20 ms a page.
    pair.unitsPerIteration = kPages;
    pair.unit = "/page";
    const int status = klBenchRun(argc, argv, { pair });
    std::fflush(stdout);
    return status;
}
