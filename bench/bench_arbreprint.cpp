// The printing of a tree: a chart of 2,000 boxes (40 across, 50 down, each
// a framed rectangle with a name and a link to a box of the row above)
// printed onto 20 A4 pages of a PDF file through the tree's printing object,
// which asks the canvas to render each page's part of the chart, against
// drawing the same rectangles, lines and names straight into the same PDF
// pages, page by page, with the same transforms and the same culling.
//
// No tree canvas is built in this benchmark: the chart is drawn by a small
// canvas host of its own that paints the boxes' frames, links and names.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreImpression.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int kColonnes = 40;
constexpr int kLignes = 50;
constexpr double kPasX = 130;
constexpr double kPasY = 120;
constexpr double kFacteur = 0.537;
constexpr int kPages = 20;

struct Boite {
    QRectF rect;
    QString nom;
    QLineF lien;
};

const std::vector<Boite> &chart()
{
    static const std::vector<Boite> boites = [] {
        std::vector<Boite> list;
        list.reserve(kColonnes * kLignes);
        for (int r = 0; r < kLignes; ++r) {
            for (int c = 0; c < kColonnes; ++c) {
                const QRectF rect(c * kPasX + 10, r * kPasY + 10, 110, 50);
                QLineF lien;
                if (r > 0) {
                    const QRectF parent((c / 2) * kPasX + 10, (r - 1) * kPasY + 10, 110, 50);
                    lien = QLineF(QPointF(rect.center().x(), rect.top()),
                        QPointF(parent.center().x(), parent.bottom()));
                }
                list.push_back({ rect, QStringLiteral("DUPONT Jean %1").arg(r * kColonnes + c + 1), lien });
            }
        }
        return list;
    }();
    return boites;
}

// Draws the boxes and links that meet a part of the chart.
void drawChart(QPainter &painter, const QRectF &source)
{
    painter.setPen(QPen(Qt::black, 1));
    QFont font = painter.font();
    font.setPointSizeF(9);
    painter.setFont(font);
    for (const Boite &b : chart()) {
        if (!b.lien.isNull()
            && QRectF(b.lien.p1(), b.lien.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(source))
            painter.drawLine(b.lien);
        if (!b.rect.intersects(source))
            continue;
        painter.drawRect(b.rect);
        painter.drawText(b.rect, Qt::AlignCenter, b.nom);
    }
}

// Maps a part of the chart onto a target rectangle, clipped to it.
void mapSource(QPainter &painter, const QRectF &target, const QRectF &source)
{
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-source.topLeft());
}

class BenchCanvas : public KLArbreCanvasHost
{
public:
    void setArbre(KLArbre *) override { }
    bool isInScrollView() const override { return true; }
    QRectF canvasFrame() const override { return frame; }
    void setCanvasSize(const QSizeF &size) override { frame.setSize(size); }
    QRectF workingAreaBounds() const override { return frame; }
    QList<KLArbreCaseView *> casesShown() const override { return {}; }
    void setCasesShown(const QList<KLArbreCaseView *> &) override { }
    KLArbreCaseOverlay *installOverlay(KLArbre *) override { return nullptr; }
    void setNeedsDisplay() override { }
    void scrollToPoint(const QPointF &) override { }
    void setCanvasScale(double) override { }
    void setWorkingAreaScale(double) override { }
    void renderCanvas(QPainter &painter, const QRectF &target, const QRectF &source) override
    {
        painter.save();
        mapSource(painter, target, source);
        drawChart(painter, source);
        painter.restore();
    }
    void invalidateOverlay() override { }
    void invalidateCanvas() override { }

    QRectF frame;
};

struct Fixture {
    Fixture()
    {
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeAscendanceComplet);
        infos.setFacteurImpression(kFacteur);
        infos.setArbreHasCadre(false);
        infos.setImpressionAvecRecouvrement(false);
        infos.setPrintInfos(KLArbrePrintInfo::defaultPrintInfo().layout);
        tree = std::make_unique<KLArbre>(nullptr, &canvas, infos);
        tree->setFrame100PerCent(QRectF(0, 0, kColonnes * kPasX, kLignes * kPasY));
        tree->impression()->calculeNombreDePagesNecessaire();
        const QSize grid = tree->impression()->nbPagesImpression();
        if (grid.width() * grid.height() != kPages)
            klBenchFail(QStringLiteral("the chart is not on 20 pages"));
        canvas.frame = QRectF(
            QPointF(15, 15), tree->impression()->printedDocumentScreenSizeUsingFacteurImpression(false));
    }
    ~Fixture() { tree->invalidate(); }

    BenchCanvas canvas;
    std::unique_ptr<KLArbre> tree;
    QTemporaryDir dir;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void measurePrinting(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("tree.pdf"));
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        {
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
    std::vector<QRectF> sources;
    for (int page = 1; page <= kPages; ++page)
        sources.push_back(impression.pageRectForPrinterAtIndex(page));
    const QPageLayout layout = impression.printInfoEnVigueur().layout;
    const QSizeF imprimable = layout.paintRect(QPageLayout::Point).size();
    const QString path = f.dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        {
            QPdfWriter writer(path);
            writer.setPageLayout(layout);
            QPainter painter(&writer);
            const double sx = writer.logicalDpiX() / 72.0;
            const double sy = writer.logicalDpiY() / 72.0;
            for (size_t i = 0; i < sources.size(); ++i) {
                if (i > 0)
                    writer.newPage();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KLBenchEnvironment environment(
        argc, argv, [](int &count, char **values) -> std::unique_ptr<QCoreApplication> {
            return std::make_unique<QGuiApplication>(count, values);
        });
    chart();
    fixture();

    KLBenchPair pair;
    pair.title = "tree printing, 2,000 boxes on 20 A4 pages to PDF";
    pair.floorTitle = "the same drawing straight into the PDF pages";
    pair.goal = 2.0;
    pair.measure = measurePrinting;
    pair.floor = floorDirectDrawing;
    pair.repetitions = 5;
    pair.iterations = 1;
    pair.unitsPerIteration = kPages;
    pair.unit = "/page";
    return klBenchRun(argc, argv, { pair });
}
