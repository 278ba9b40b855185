// The selection of a tree chart of 10,000 person boxes: select all, men, a
// rectangle, a click on the background, and a fill-colour change of every
// box with its undo record, against loops setting the same flags and fields
// on the same boxes directly. The colour change is also measured against
// the boxes' own change operations (each answers the record that undoes it),
// which is the part of it the selection cannot avoid.
#include "support/KLBenchCanvas.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchRunner.h"

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"

#include <QColor>

#include <memory>

namespace
{

constexpr int kBoxes = 10000;

// A template-free tree of 10,000 boxes on a 100 by 100 grid, every other
// one a man.
struct Chart {
    KLBenchCanvas host { QRectF(0, 0, 20000, 20000), QRectF(0, 0, 20000, 20000) };
    std::unique_ptr<KLArbre> tree;
    QList<KLArbreCaseIndividuView *> boxes;
};

Chart &chart()
{
    static Chart made = [] {
        Chart c;
        KLArbreInfo infos;
        infos.setTypeArbre(KLArbre::kTypeMixte);
        infos.setFacteurImpression(1);
        c.tree = std::make_unique<KLArbre>(nullptr, &c.host, infos);
        c.tree->undoer()->setGroupsByEvent(false);
        c.tree->selection()->setModifiersReader([] { return Qt::NoModifier; });
        for (int i = 0; i < kBoxes; ++i) {
            auto box = std::make_shared<KLArbreCaseIndividuView>(
                QRectF(120.0 * (i % 100), 70.0 * (i / 100), 100, 50), c.tree.get());
            box->setCaseID(i + 1);
            box->setSexe(i % 2 ? 'f' : 'm');
            box->setApparence(std::make_shared<KLArbreCaseApparence>());
            c.tree->addCaseIndi(box);
            c.host.cases << box.get();
            c.boxes << box.get();
        }
        return c;
    }();
    return made;
}

// The rectangle of the rectangle selection: a quarter of the grid.
const QRectF kRect(0, 0, 6000, 3500);

void measureCommands(benchmark::State &state)
{
    KLArbreSelection &selection = *chart().tree->selection();
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        selection.selectAllCases();
        selection.mouseUpInArbreView();
        selection.selectHommes();
        selection.selectCasesInRect(kRect);
        benchmark::DoNotOptimize(selection.selectedCasesCount());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void floorCommands(benchmark::State &state)
{
    const auto &boxes = chart().boxes;
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        for (KLArbreCaseIndividuView *box : boxes)
            box->setSelected(true);
        for (KLArbreCaseIndividuView *box : boxes)
            box->setSelected(false);
        for (KLArbreCaseIndividuView *box : boxes)
            box->setSelected(box->sexe() == 'm');
        for (KLArbreCaseIndividuView *box : boxes) {
            const QRectF r = box->realRectWithRotation();
            box->setSelected(r.intersects(kRect));
        }
        qsizetype count = 0;
        for (KLArbreCaseIndividuView *box : boxes)
            count += box->selected();
        benchmark::DoNotOptimize(count);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureParametre(benchmark::State &state)
{
    Chart &c = chart();
    c.tree->selection()->selectAllCases();
    int i = 0;
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        c.tree->changeParametreCase(2, QColor(i % 256, 40, 80));
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        ++i;
        c.tree->undoer()->removeAllActions();
    }
}

void floorParametre(benchmark::State &state)
{
    const auto &boxes = chart().boxes;
    for (KLArbreCaseIndividuView *box : boxes)
        box->setSelected(true);
    int i = 0;
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const QColor couleur(i % 256, 40, 80);
        for (KLArbreCaseIndividuView *box : boxes) {
            if (box->selected())
                box->apparence()->setCouleurFond(couleur);
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        ++i;
    }
}

// Each box's own change operation called in a loop, its inverse records
// kept: the work of the boxes without the selection around it.
void floorParametreParCase(benchmark::State &state)
{
    const auto &boxes = chart().boxes;
    for (KLArbreCaseIndividuView *box : boxes)
        box->setSelected(true);
    int i = 0;
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        const QVariantMap change { { KLArbreCaseView::kCleTypeParam, 2 },
            { KLArbreCaseView::kCleNewValue, QColor(i % 256, 40, 80) } };
        QList<QVariantMap> records;
        records.reserve(boxes.size());
        for (KLArbreCaseIndividuView *box : boxes) {
            if (box->selected())
                records.append(box->changeParametre(change));
        }
        benchmark::DoNotOptimize(records.size());
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        ++i;
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    chart();

    std::vector<KLBenchPair> pairs;
    {
        KLBenchPair pair;
        pair.title = "10,000 boxes: select all, background click, men, a rectangle";
        pair.floorTitle = "loops setting the same selected flags";
        pair.goal = 3;
        pair.measure = measureCommands;
        pair.floor = floorCommands;
        pair.unit = "/4 commands";
        pairs.push_back(pair);
    }
    {
        KLBenchPair pair;
        pair.title = "10,000 selected boxes: fill colour changed with undo";
        pair.floorTitle = "a loop setting the fill colour of the selected boxes";
        pair.goal = 3;
        pair.measure = measureParametre;
        pair.floor = floorParametre;
        pair.unit = "/change";
        pairs.push_back(pair);
        pair.title = "10,000 selected boxes: fill colour changed with undo, against the boxes' own changes";
        pair.floorTitle = "each box's change operation called in a loop, its records kept";
        pair.floor = floorParametreParCase;
        pairs.push_back(pair);
    }
    const int status = klBenchRun(argc, argv, pairs);
    for (KLArbreCaseIndividuView *box : chart().boxes)
        box->invalidate();
    return status;
}
