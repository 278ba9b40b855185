// The publishing export of the generated 100,000-person file (whole file,
// everything on), against a floor made in the same run: the same rows read
// by plain prepared statements on a read-only connection, kept in memory,
// and as many bytes as the export wrote written to a file in one write.
//
// Each run is a child process of its own that opens the family file first
// (outside the time), so that its peak memory is its own; the runs of the
// export and of the floor alternate. Two lines: time and peak memory, each
// beside its floor, with the goals.
//
// Usage: bench_qzexport [--reps=N] [--verbose]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRawReads.h"
#include "support/KLBenchRunner.h"

#include "Imports-Exports/Exports/QZ/KLExportQZ.h"
#include "MainDocument/MyDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{

constexpr double kTimeGoal = 3.0;
constexpr double kMemoryGoal = 3.0;

KLExportKinloomPrefs everything()
{
    KLExportKinloomPrefs p;
    p.nbGenAsc = p.nbGenDesc = 99;
    p.exporteTemoins = p.exporteIndisLies = true;
    p.exporteIndisSecondaires = p.exporteIndisMarques = p.exporteIndisConfidentiels = true;
    p.exporteIndisMoinsXxxAns = true;
    p.exporteNotes = p.exporteSources = p.exporteMinorEvents = p.exporteMedias = p.exporteAdresses = true;
    return p;
}

// The statements of the export's reading, run to their last row.
const std::vector<const char *> kReads = {
    "SELECT CodeID, Nom, NomTri, Rattachement FROM Noms",
    "SELECT CodeID, CodeUnionParents, CodeNom, CodeMainEventNaissance, CodeMainEventDeces, "
    "MainEventNaissanceTri, Prenoms, Profession, Numero, Suffixe, Surnom, Titre, DateCreation, "
    "DateModification, Sexe, Filiation, Signature, SansPosterite, Confidentiel, Marque FROM Individus",
    "SELECT lp.XrefIndividu, p.Prenom FROM LiensPrenoms lp JOIN Prenoms p ON p.CodeID = lp.XrefPrenom "
    "WHERE lp.Usuel != 0",
    "SELECT CodeID, Epoux, Epouse, CodeMainEventMariage, MainEventMariageTri, TypeUnion FROM Unions",
    "SELECT CodeID, CodeProprietaire, EventType, CodeLieu, RechercheActe, Prive, DateTri, Titre, TitreUCD, "
    "DateGed, Subdivision, AgeSurActe, Cause FROM Evenements",
    "SELECT CodeID, Pays, Region, Departement, Ville, CodeLieu, PaysUCD, RegionUCD, DepartementUCD, "
    "VilleUCD, CodeLieuUCD, Rattachement FROM Lieux",
    "SELECT CodeProprietaire, Note, NotePrivee FROM Notes",
    "SELECT CodeID, XrefOrigine, XrefDestination, TypeLienIndividu, Titre, Commentaire FROM LiensIndividus",
    "SELECT CodeID, XrefSource, XrefProprietaire, Citation FROM LiensSources",
    "SELECT CodeID, Titre, Cote, Auteur, Archivage, Email, Url, Document, Repository, NatureActe, "
    "Certitude, SourcePrivee FROM Sources",
    "SELECT CodeID, XrefMedia, XrefProprietaire, MediaPrincipal FROM LiensMedias",
    "SELECT CodeID, FileName, DateGed, Private FROM Medias",
};

int exportChild(const QString &package, const QString &folder, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    KLExportQZ engine(document.get());
    engine.setOptions(everything());
    engine.setScope(0);
    engine.setScriptFolder(folder);
    const auto start = KLBenchClock::now();
    const auto exported = engine.exportQZ();
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    if (!exported)
        klBenchFail(QStringLiteral("the export failed: ") + exported.error().detail);
    klBenchWriteChildResult(result, seconds);
    document->close();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const QString child = klBenchArgument(argc, argv, "--child=");
    const QString package = klBenchArgument(argc, argv, "--package=");
    const QString out = klBenchArgument(argc, argv, "--out=");
    const QString result = klBenchArgument(argc, argv, "--result=");
    if (child == QLatin1String("export"))
        return exportChild(package, out, result);
    if (child == QLatin1String("floor"))
        return klBenchRawReadsFloorChild(
            package, out, result, klBenchArgument(argc, argv, "--bytes=").toLongLong(), kReads);

    const int reps = std::max(1,
        klBenchArgument(argc, argv, "--reps=").toInt() > 0 ? klBenchArgument(argc, argv, "--reps=").toInt()
                                                           : 3);
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;

    const QString folder = environment.newScratchFolder(QStringLiteral("qzexport"));
    const QString results = folder + QStringLiteral("/result.txt");
    const QString copy = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    const QString script = folder + QLatin1Char('/') + KLExportQZScript::nomScript(copy);
    qint64 bytes = 0;
    const auto run = [&](const char *kind) {
        const bool floor = std::strcmp(kind, "floor") == 0;
        const KLBenchChildRun one = klBenchRunChild(
            { QStringLiteral("--child=") + QLatin1String(kind), QStringLiteral("--package=") + copy,
                QStringLiteral("--out=") + (floor ? folder + QStringLiteral("/floor.sql") : folder),
                QStringLiteral("--result=") + results, QStringLiteral("--bytes=") + QString::number(bytes) },
            results);
        if (verbose)
            std::fprintf(stderr, "  %-6s %8.2f s %8.1f MB\n", kind, one.seconds, one.peakMB);
        return one;
    };
    // The first export, not counted, tells how many bytes the floor writes.
    run("export");
    bytes = QFileInfo(script).size();
    const KLBenchAlternatedRuns runs = klBenchAlternateChildren(
        [&](const char *kind) { return run(std::strcmp(kind, "floor") == 0 ? "floor" : "export"); }, reps);
    const char *title = "Publishing export, 100k persons";
    const char *floorTitle = "raw reads of the same rows kept, as many bytes written";
    klBenchPrintLine((std::string(title) + ", time").c_str(), floorTitle, klBenchMedian(runs.seconds),
        klBenchMedian(runs.floorSeconds), "s", kTimeGoal);
    klBenchPrintLine((std::string(title) + ", peak memory").c_str(), floorTitle, klBenchMedian(runs.peakMB),
        klBenchMedian(runs.floorPeakMB), "MB", kMemoryGoal);
    std::printf("%s: %lld bytes written\n", title, static_cast<long long>(bytes));
    return 0;
}
