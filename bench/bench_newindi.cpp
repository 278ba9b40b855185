// The candidates of the quick entry of a person on the file of 100,000
// persons: the list loaded with an empty filter, one letter of a surname,
// and a full surname with a first name, each through the window's own path
// to its first rows shown (the filters to the first page of identifiers,
// the identifiers into the list's model, the texts of the first rows read;
// the rest comes after them, on the document's worker) against the whole
// candidates query run directly.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Saisie/NewIndi/Fenetres/KLNewIndiWindowController.h"
#include "Saisie/NewIndi/KLNewIndiModel.h"
#include "Saisie/SaisieRapide/KLNewTemoinCandidatsModel.h"

namespace
{

// The rows the list shows at once.
constexpr int kFirstRows = 20;

MyDocument &document()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

struct Filtre {
    QString nom;
    QString prenoms;
};

// A person of the file, for the full filter.
const Filtre &personne()
{
    static const Filtre found = [] {
        auto rs = document().connection()->executeQuery(
            QStringLiteral("SELECT n.Nom, i.Prenoms FROM Individus i JOIN Noms n ON n.CodeID = i.CodeNom "
                           "WHERE i.CodeID % 97 = 0 AND i.Prenoms <> '' ORDER BY i.CodeID LIMIT 1"));
        if (!rs || !rs->next())
            klBenchFail(QStringLiteral("no person"));
        return Filtre { rs->stringForColumnIndex(0),
            rs->stringForColumnIndex(1).section(QLatin1Char(' '), 0, 0) };
    }();
    return found;
}

Filtre filtre(int kind)
{
    if (kind == 0)
        return {};
    if (kind == 1)
        return { personne().nom.left(1), {} };
    return personne();
}

qint64 s_found = 0;

void measureWindow(benchmark::State &state, int kind)
{
    const Filtre f = filtre(kind);
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        KLNewIndiModel model(&document(), 0, nullptr);
        model.setFiltreNom(f.nom);
        model.setFiltrePrenoms(f.prenoms);
        // The window shows the first page of the candidates first, the rest
        // read after it on the document's worker.
        KLRequeteIndividus requete(&document());
        model.setCandidats(
            KLNewIndiModel::candidats(requete, model.filtres(), KLNewIndiWindowController::kPremierePage));
        KLNewTemoinCandidatsModel list(&document());
        list.setCodesIndi(model.arrayCodesIndi());
        for (int row = 0; row < kFirstRows && row < list.rowCount(); ++row)
            s_found
                += list.data(list.index(row, KLNewTemoinCandidatsModel::ColumnDescription)).toString().size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureQuery(benchmark::State &state, int kind)
{
    const Filtre f = filtre(kind);
    KLRequeteIndividus requete(&document());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        s_found
            += requete.arrayDoublonsIDForName(f.nom, f.prenoms, KLIndividu::kSexeIndetermine, false).size();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();

    std::vector<KLBenchPair> pairs;
    const char *titles[] = { "quick-entry candidates, empty filter, first rows shown, 100k persons",
        "quick-entry candidates, one letter of a surname, first rows shown, 100k persons",
        "quick-entry candidates, surname and first name, first rows shown, 100k persons" };
    for (int kind = 0; kind < 3; ++kind) {
        KLBenchPair pair;
        pair.title = titles[kind];
        pair.floorTitle = "the whole candidates query run directly";
        pair.goal = 1.5;
        pair.measure = [kind](benchmark::State &s) { measureWindow(s, kind); };
        pair.floor = [kind](benchmark::State &s) { measureQuery(s, kind); };
        pair.repetitions = 5;
        pair.unit = "/load";
        pairs.push_back(pair);
    }
    return klBenchRun(argc, argv, pairs);
}
