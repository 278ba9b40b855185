// The layout of tree charts loaded from the file of 100,000 persons: a
// grouped descendancy of about 10,000 boxes and an ascendancy of 14
// generations, each laid out by the tree builder (rows sorted, boxes sized,
// the first pass, the centring) against the plainest layout of the same
// boxes: each row's boxes side by side, the rows one under the other. The
// file's ascendancies are a few hundred boxes at most, so a copy of the file
// has 10,000 of its persons linked into one deep line, whose ascendancy is
// loaded too. The builder's growth is measured on charts made through the
// tree's own classes: 10,000 boxes against 5,000 of the same shape.
#include "support/KLBenchArbres.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreAscendance.h"
#include "Arbres/Arbre/KLArbreBuilder.h"
#include "Arbres/Arbre/KLArbreDescendance.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreIndisLoader.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameView.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{

using namespace KLBenchArbres;

constexpr double kMarge = 20;
constexpr double kEspaceCases = 10;
constexpr double kEspaceGenerations = 30;

qint64 s_seen = 0;

// A tree loaded once through the loader, kept for every run.
struct Chart {
    std::unique_ptr<KLArbre> arbre;
    bool ascendance = false;
    qint64 boxes() const { return arbre->arrCasesIndi().size(); }
};

// An empty chart of the kind with the spacings of the measures.
Chart makeChart(bool ascendance, KLArbreInfo infos)
{
    infos.setMargeFenetre(kMarge);
    infos.setEspaceEntreCases(kEspaceCases);
    infos.setEspaceEntreGenerations(kEspaceGenerations);
    Chart chart;
    chart.ascendance = ascendance;
    if (ascendance)
        chart.arbre = std::make_unique<KLArbreAscendanceComplet>(nullptr, nullptr, infos);
    else
        chart.arbre = std::make_unique<KLArbreDescendanceGroupe>(nullptr, nullptr, infos);
    return chart;
}

Chart load(bool ascendance)
{
    const Subjects &s = subjects();
    document().setCentrePersonNavigation(&centre());
    centre().id = ascendance ? s.deepest : s.ancestor;
    Chart chart = makeChart(ascendance, treeOptions(ascendance ? 0 : 17));
    const auto loaded = ascendance ? chart.arbre->indisLoader()->loadCasesIndividusAscendance()
                                   : chart.arbre->indisLoader()->loadCasesIndividusDescendance();
    if (!loaded.ok())
        klBenchFail(QStringLiteral("the load failed: ") + loaded.error().detail);
    document().setCentrePersonNavigation(nullptr);
    std::fprintf(stderr, "%s loaded: %lld boxes in %lld rows\n", ascendance ? "ascendancy" : "descendancy",
        static_cast<long long>(chart.boxes()),
        static_cast<long long>(chart.arbre->arrayGenerations().size()));
    return chart;
}

// The parents' choice of the made charts: each parent known three times in
// four.
struct Hasard {
    quint32 state = 12345;
    quint32 operator()(quint32 bound)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % bound;
    }
};

// A copy of the file in which the first persons make one line of ancestors
// of about 10,000 persons: person k's parents are persons 2k and 2k + 1 of
// the line where the line has them (each known three times in four), none
// past the line. Its ascendancy is loaded as the tree window would.
Chart loadDeepAscendance()
{
    MyDocument &copie = KLBenchFamily::openedScratchCopy(KLBenchFamily::kLarge);
    std::vector<qint64> persons;
    auto rs
        = copie.connection()->executeQuery(QStringLiteral("SELECT CodeID FROM Individus ORDER BY CodeID"));
    while (rs && rs->next())
        persons.push_back(rs->longLongIntForColumnIndex(0));
    rs.reset();
    Hasard random;
    // Sosa numbers of the line, row by row, each given the next person.
    QHash<qint64, qint64> personOf { { 1, persons.at(0) } };
    QList<qint64> row { 1 };
    size_t next = 1;
    while (!row.isEmpty() && next < persons.size() && personOf.size() < kDescendanceBoxes) {
        QList<qint64> parents;
        for (const qint64 sosa : std::as_const(row)) {
            for (const qint64 parent : { 2 * sosa, 2 * sosa + 1 }) {
                if (random(4) < 3 && next < persons.size() && personOf.size() < kDescendanceBoxes) {
                    personOf.insert(parent, persons.at(next++));
                    parents << parent;
                }
            }
        }
        row = parents;
    }
    auto connection = copie.connection();
    connection->beginTransaction();
    for (auto it = personOf.cbegin(); it != personOf.cend(); ++it) {
        if (!connection->executeUpdate(
                QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ? WHERE CodeID = ?"),
                { personOf.value(2 * it.key()), personOf.value(2 * it.key() + 1), it.value() }))
            klBenchFail(QStringLiteral("the line of ancestors could not be written"));
    }
    connection->commit();

    copie.setCentrePersonNavigation(&centre());
    centre().id = persons.at(0);
    KLArbreInfo infos = treeOptions(0, 0);
    infos.setMainDocument(&copie);
    Chart chart = makeChart(true, infos);
    const auto loaded = chart.arbre->indisLoader()->loadCasesIndividusAscendance();
    if (!loaded.ok())
        klBenchFail(QStringLiteral("the load failed: ") + loaded.error().detail);
    copie.setCentrePersonNavigation(nullptr);
    std::fprintf(stderr, "deep ascendancy loaded: %lld boxes in %lld rows\n",
        static_cast<long long>(chart.boxes()),
        static_cast<long long>(chart.arbre->arrayGenerations().size()));
    return chart;
}

// A chart of the given number of boxes made through the tree's classes:
// an ascendancy whose parents are each known three times in four, or a
// descendancy of 0 to 3 children a box (the first box of a row always has
// one), the plain boxes sizing themselves.
Chart generate(bool ascendance, qint64 nombre)
{
    KLArbreInfo infos;
    infos.setTypeArbre(ascendance ? 0 : 17);
    Chart chart = makeChart(ascendance, infos);
    KLArbre *arbre = chart.arbre.get();
    Hasard random;
    QList<std::shared_ptr<KLArbreGeneration>> rows;
    const auto newBox = [&](qint64 id, qint64 g) {
        auto box = std::make_shared<KLArbreCaseIndividuView>(QRectF(), arbre);
        box->setCaseID(id);
        box->setGeneration(g);
        rows.last()->addCase(box);
        arbre->addCaseIndi(box);
        return box.get();
    };
    const auto newRow = [&](qint64 g) {
        rows.append(std::make_shared<KLArbreGeneration>());
        rows.last()->setNumGeneration(g);
    };
    newRow(0);
    QList<KLArbreCaseIndividuView *> row { newBox(1, 0) };
    qint64 count = 1;
    qint64 nextId = -1;
    for (qint64 g = 1; count < nombre && !row.isEmpty(); ++g) {
        newRow(ascendance ? g : -g);
        QList<KLArbreCaseIndividuView *> next;
        for (KLArbreCaseIndividuView *box : std::as_const(row)) {
            if (ascendance) {
                for (const qint64 id : { 2 * box->caseID(), 2 * box->caseID() + 1 }) {
                    if (count < nombre && random(4) < 3) {
                        next << newBox(id, g);
                        ++count;
                    }
                }
            } else {
                const quint32 enfants = box == row.first() ? 1 + random(3) : random(4);
                for (quint32 i = 0; i < enfants && count < nombre; ++i) {
                    KLArbreCaseIndividuView *child = newBox(nextId--, -g);
                    box->addCaseEnfant(child);
                    next << child;
                    ++count;
                }
            }
        }
        row = next;
    }
    arbre->setArrayGenerations(rows);
    std::fprintf(stderr, "%s generated: %lld boxes in %lld rows\n", ascendance ? "ascendancy" : "descendancy",
        static_cast<long long>(chart.boxes()), static_cast<long long>(rows.size()));
    return chart;
}

// The charts: [0] loaded, [1] made of 10,000 boxes, [2] of 5,000, [3] the
// deep ascendancy loaded (the descendancy has none).
Chart &chart(bool ascendance, int which)
{
    static Chart charts[2][4] = { { load(false), generate(false, 10000), generate(false, 5000), Chart() },
        { load(true), generate(true, 10000), generate(true, 5000), loadDeepAscendance() } };
    return charts[ascendance][which];
}

void layOut(Chart &c)
{
    if (c.ascendance)
        c.arbre->builder()->construireArbreAscendance();
    else
        c.arbre->builder()->construireArbreDescendance();
}

void measureLayout(benchmark::State &state, bool ascendance, int which)
{
    Chart &c = chart(ascendance, which);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        layOut(c);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += static_cast<qint64>(c.arbre->arrCasesIndi().last()->tempFrame().x());
    }
}

// The floor: every row's boxes side by side from the margin, the rows one
// under the other, each as high as its highest box.
void floorLayout(benchmark::State &state, bool ascendance, int which)
{
    Chart &c = chart(ascendance, which);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        double y = kMarge;
        for (const auto &row : c.arbre->arrayGenerations()) {
            double x = kMarge;
            double hauteur = 0;
            for (const auto &box : row->arrayCases()) {
                QRectF frame = box->tempFrame();
                frame.moveTo(x, y);
                box->setTempFrame(frame);
                x += frame.width() + kEspaceCases;
                hauteur = std::max(hauteur, frame.height());
            }
            y += hauteur + kEspaceGenerations;
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_seen += static_cast<qint64>(y);
    }
}

// Where a layout leaves every box of a chart, its frames and their fields.
QList<double> geometry(const Chart &c)
{
    QList<double> out;
    const auto add = [&out](const QRectF &r) { out << r.x() << r.y() << r.width() << r.height(); };
    for (const auto &box : c.arbre->arrCasesIndi()) {
        add(box->tempFrame());
        add(QRectF(QPointF(), box->tailleNecessaire()));
        out << box->largeurCadreImageFond() << box->sommeMargesHauteBasseImgFond();
        for (const auto &frame : box->arrayFrames()) {
            add(frame->frame());
            out << frame->leftMargin() << frame->topMargin() << frame->bottomMargin() << frame->rightMargin()
                << frame->largeurNecessaire();
            if (!frame->contenu())
                continue;
            for (const auto &champ : frame->contenu()->champsVisibles())
                if (champ)
                    add(QRectF(QPointF(champ->surDeuxLignes(), 0), champ->sizeChamp()));
        }
    }
    return out;
}

// Boxes that keep their measures lay a chart out again as a layout that
// measures every box (the measuring revision moved on first) does.
void checkKeptMeasures(Chart &c, const char *name)
{
    if (!c.arbre)
        return;
    KLArbreRevisionMesures::avance();
    layOut(c);
    const QList<double> first = geometry(c);
    layOut(c);
    if (geometry(c) != first)
        klBenchFail(
            QStringLiteral("the %1 is laid out otherwise by its kept measures").arg(QLatin1String(name)));
}

} // namespace

int main(int argc, char **argv)
{
    // Boxes measure their texts: fonts need a GUI application.
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    document();
    chart(false, 0);
    checkKeptMeasures(chart(false, 0), "descendancy");
    checkKeptMeasures(chart(true, 0), "ascendancy");
    checkKeptMeasures(chart(true, 3), "deep ascendancy");

    KLBenchPair descendance;
    descendance.title = "grouped descendancy of about 10,000 boxes laid out, 100k persons";
    descendance.floorTitle = "each row packed side by side, rows one under the other";
    descendance.goal = 20;
    descendance.measure = [](benchmark::State &state) { measureLayout(state, false, 0); };
    descendance.floor = [](benchmark::State &state) { floorLayout(state, false, 0); };
    descendance.unit = "/tree";

    KLBenchPair ascendanceDeep = descendance;
    ascendanceDeep.title = "ascendancy of about 10,000 boxes laid out, 100k persons";
    ascendanceDeep.measure = [](benchmark::State &state) { measureLayout(state, true, 3); };
    ascendanceDeep.floor = [](benchmark::State &state) { floorLayout(state, true, 3); };

    // The file's own ascendancies are too small for the ratio to be more
    // than the fixed costs of a layout; and the made charts' boxes lie
    // packed in memory as no loaded chart's do.
    KLBenchPair ascendance = descendance;
    ascendance.title = "ascendancy of 14 generations (a few hundred boxes) laid out, 100k persons";
    ascendance.goal = 0;
    ascendance.measure = [](benchmark::State &state) { measureLayout(state, true, 0); };
    ascendance.floor = [](benchmark::State &state) { floorLayout(state, true, 0); };

    KLBenchPair ascendanceGenerated = ascendance;
    ascendanceGenerated.title = "made ascendancy of 10,000 boxes laid out";
    ascendanceGenerated.measure = [](benchmark::State &state) { measureLayout(state, true, 1); };
    ascendanceGenerated.floor = [](benchmark::State &state) { floorLayout(state, true, 1); };

    KLBenchPair descendanceGrowth = descendance;
    descendanceGrowth.title = "made grouped descendancy of 10,000 boxes laid out";
    descendanceGrowth.floorTitle = "the same layout of 5,000 boxes";
    descendanceGrowth.goal = 2.5;
    descendanceGrowth.measure = [](benchmark::State &state) { measureLayout(state, false, 1); };
    descendanceGrowth.floor = [](benchmark::State &state) { measureLayout(state, false, 2); };

    KLBenchPair ascendanceGrowth = descendanceGrowth;
    ascendanceGrowth.title = "made ascendancy of 10,000 boxes laid out";
    ascendanceGrowth.measure = [](benchmark::State &state) { measureLayout(state, true, 1); };
    ascendanceGrowth.floor = [](benchmark::State &state) { measureLayout(state, true, 2); };

    const int status = klBenchRun(argc, argv,
        { descendance, ascendanceDeep, ascendance, ascendanceGenerated, descendanceGrowth,
            ascendanceGrowth });
    for (const bool a : { false, true })
        for (const int which : { 0, 1, 2, 3 })
            if (chart(a, which).arbre)
                chart(a, which).arbre->invalidate();
    std::fprintf(stderr, "%lld\n", static_cast<long long>(s_seen % 10));
    return status;
}
