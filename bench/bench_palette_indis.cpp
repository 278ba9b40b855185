// The individuals palette's load on the file of 100,000 persons: the
// unfiltered list by name and one quick-search keystroke (a surname
// prefix), each through the palette's own path (criteria to identifiers,
// the identifiers into the list's model, the texts of the first rows shown
// read) against the same search run directly.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLIndividusFiltres.h"
#include "MainDocument/Palettes/KLListeIndisModel.h"
#include "MainDocument/Palettes/KLPaletteListeIndis.h"

namespace
{

// The rows a palette shows at once.
constexpr int kFirstRows = 30;

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

const QString &prefix()
{
    static const QString text = [] {
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT NomUCD FROM Noms WHERE CodeID % 97 = 0 ORDER BY CodeID LIMIT 1"));
        if (!rs || !rs->next())
            klBenchFail(QStringLiteral("no surname"));
        return rs->stringForColumnIndex(0).left(3);
    }();
    return text;
}

KLIndividusCriteresValues criteres(bool keystroke)
{
    KLIndividusCriteresValues values;
    if (keystroke)
        values.nom = prefix();
    return values;
}

qint64 s_found = 0;

void measurePalette(benchmark::State &state, bool keystroke)
{
    const KLIndividusCriteresValues values = criteres(keystroke);
    const KLIndividusFiltresContexte contexte
        = KLIndividusFiltresContexte::forDocument(document(), {}, 100000);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLListeIndisModel model;
        model.setDocument(&document());
        const auto ids = KLPaletteListeIndis::identifiants(&document(), values, contexte);
        if (!ids)
            klBenchFail(QStringLiteral("the palette's search failed"));
        model.setCodeIDs(ids.value());
        for (int row = 0; row < kFirstRows && row < model.rowCount(); ++row)
            s_found += model.data(model.index(row, KLListeIndisModel::ColumnDescription)).toString().size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureSearch(benchmark::State &state, bool keystroke)
{
    const KLIndividusCriteresValues values = criteres(keystroke);
    const KLIndividusFiltresContexte contexte
        = KLIndividusFiltresContexte::forDocument(document(), {}, 100000);
    KLRequeteIndividus requete(&document());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        if (keystroke) {
            const auto ids = KLIndividusFiltres::rechercher(&document(), values, contexte);
            s_found += ids ? ids.value().size() : 0;
        } else {
            s_found += requete.arrayCodeIDIndividusWithParams(KLPaletteListeIndis::paramsForTri(0)).size();
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();

    KLBenchPair fill;
    fill.title = "individuals palette filled by name, first rows shown, 100k persons";
    fill.floorTitle = "the same list query run directly";
    fill.goal = 1.5;
    fill.measure = [](benchmark::State &s) { measurePalette(s, false); };
    fill.floor = [](benchmark::State &s) { measureSearch(s, false); };
    fill.repetitions = 7;
    fill.unitsPerIteration = 1;
    fill.unit = "/load";

    KLBenchPair keystroke = fill;
    keystroke.title = "individuals palette, one quick-search keystroke, 100k persons";
    keystroke.floorTitle = "the same search run directly";
    keystroke.measure = [](benchmark::State &s) { measurePalette(s, true); };
    keystroke.floor = [](benchmark::State &s) { measureSearch(s, true); };
    return klBenchRun(argc, argv, { fill, keystroke });
}
