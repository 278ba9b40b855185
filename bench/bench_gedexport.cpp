// The GEDCOM export of the generated 100,000-person file (whole file, UTF-8,
// everything on), against a floor made in the same run: the same rows read
// by plain prepared statements on a read-only connection, kept in memory as
// the export keeps them (as bytes), and as many bytes as the export wrote
// built in memory and written to a file in one write, as the export writes.
//
// Each run is a child process of its own that opens the family file first
// (outside the time), so that its peak memory (the resident set that wait4
// reports) is its own and both start from the same open document; the runs
// of the export and of the floor alternate. Two lines are printed: time and
// peak memory, each beside its floor, with the goals.
//
// Two family files are exported, each with a fixed time zone and without
// TZ (as on most desktops): the generated family file, and the rich GEDCOM
// file of the import benchmark (ANSEL, media, witnesses, citations of
// persons and families) as the import reads it, imported first in a child
// run outside the time.
//
// When Gramps is installed, one more line: the export of a GEDCOM file of
// 11,718 persons by Gramps 5.1's command line ("gramps -y -O tree -e
// out.ged", the file imported into a tree of its own first, outside the
// time, in a home folder of its own) against Kinloom's export of the same
// file imported into a family file. Both are timed as whole runs of a
// program (start, opening, export, end), the runs alternating; the line
// gives how many times faster Kinloom is, against its goal.
//
// Usage: bench_gedexport [--reps=N] [--verbose] [--only=TEXT] [--keep=PATH] (PATH: where
// to copy the last export, for example to check it against a grammar)
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchGedcom.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRawReads.h"
#include "support/KLBenchRunner.h"

#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "MainDocument/MyDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{

constexpr double kTimeGoal = 1.5;
constexpr double kMemoryGoal = 3.0;
// How many times faster than Gramps the export of the same data should be.
constexpr double kGrampsGoal = 10.0;
constexpr int kGrampsPersons = 11718;
const char *const kGrampsTitle = "GEDCOM export, 11,718 persons, whole run";

KLExportKinloomPrefs everything()
{
    KLExportKinloomPrefs p;
    p.nbGenAsc = p.nbGenDesc = 99;
    p.exporteTemoins = p.exporteIndisLies = true;
    p.exporteIndisSecondaires = p.exporteIndisMarques = p.exporteIndisConfidentiels = true;
    p.exporteIndisMoinsXxxAns = true;
    p.exporteNotes = p.exporteSources = p.exporteMinorEvents = p.exporteMedias = p.exporteAdresses = true;
    p.miseEnFormeNotes = 1;
    return p;
}

// The statements of the export's reading, run to their last row.
const std::vector<const char *> kReads = {
    "SELECT i.CodeID, ifnull(n.Nom, ''), i.Prenoms, i.Prefixe, i.Suffixe, i.Surnom, i.Titre, i.Profession, "
    "i.Numero, i.CodeUnionParents, i.CodePere, i.CodeMere, i.MainEventNaissanceTri, i.Signature, "
    "i.Filiation, "
    "i.Sexe, i.Confidentiel, i.SansPosterite, i.SansAlliance, i.Secondaire, i.Champ0, i.Champ1, i.Champ2, "
    "i.Champ3, i.Champ4, i.Champ5, i.Champ6, i.Champ7, i.Champ8, i.Champ9, i.Champ10, i.Champ11, i.Champ12 "
    "FROM Individus i LEFT JOIN Noms n ON n.CodeID = i.CodeNom",
    "SELECT lp.XrefIndividu, p.Prenom FROM LiensPrenoms lp JOIN Prenoms p ON p.CodeID = lp.XrefPrenom WHERE "
    "lp.Usuel != 0",
    "SELECT CodeID, Epoux, Epouse, TypeUnion FROM Unions",
    "SELECT CodeID, CodeProprietaire, EventType, Titre, DateGed, TimeGed, CodeLieu, Subdivision, Cause, "
    "RechercheActe, Prive, AgeSurActe FROM Evenements",
    "SELECT CodeProprietaire, Note, NoteRTF, NotePrivee FROM Notes",
    "SELECT XrefProprietaire, XrefSource, Citation FROM LiensSources",
    "SELECT XrefOrigine, XrefDestination, TypeLienIndividu, Titre, Commentaire FROM LiensIndividus",
    "SELECT XrefProprietaire, XrefMedia, MediaPrincipal FROM LiensMedias",
    "SELECT CodeID, Certitude, TypeSource, NatureActe, SourcePrivee, Document, Titre, Auteur, Repository, "
    "Cote, "
    "Archivage FROM Sources",
    "SELECT CodeID, Ville, CodeLieu, Departement, Region, Pays FROM Lieux",
};

int exportChild(const QString &package, const QString &target, const QString &result)
{
    auto document = klBenchOpenDocument(package);
    KLExportGedcom writer(document.get());
    writer.setGedcomFilePath(target);
    writer.setOptions(everything());
    writer.setScope(0, 0);
    writer.setCaracteres(2);
    const auto start = KLBenchClock::now();
    const auto exported = writer.exportGedcom();
    const double seconds = klBenchSeconds(KLBenchClock::now() - start);
    if (!exported)
        klBenchFail(QStringLiteral("the export failed: ") + exported.error().detail);
    klBenchWriteChildResult(result, seconds);
    document->close();
    return 0;
}

// The rich GEDCOM file imported into a new family file, saved at the package.
int prepareChild(const QString &ged, const QString &package, const QString &result)
{
    MyDocument document;
    if (!document.createFamilyFile(QUrl::fromLocalFile(package)))
        klBenchFail(QStringLiteral("cannot create ") + package);
    {
        KLImportGedcom importer(ged, &document);
        if (const auto prepared = importer.prepareImport(); !prepared)
            klBenchFail(QStringLiteral("preparation failed: ") + prepared.error().detail);
        if (const auto report = importer.import(); !report)
            klBenchFail(QStringLiteral("import failed: ") + report.error().detail);
    }
    if (!document.saveFiler())
        klBenchFail(QStringLiteral("cannot save ") + package);
    document.close();
    klBenchWriteChildResult(result, 0);
    return 0;
}

// Kinloom's export of the GEDCOM file of kGrampsPersons persons against
// Gramps' export of the same file, each a whole run of its program.
void grampsLine(const QString &folder, const QString &results, int reps, bool verbose)
{
    const QString ged = KLBenchGedcom::cachedFile(kGrampsPersons);
    const QString package = folder + QStringLiteral("/Gramps.kmw");
    klBenchRunChild({ QStringLiteral("--child=prepare"), QStringLiteral("--ged=") + ged,
                        QStringLiteral("--package=") + package, QStringLiteral("--result=") + results },
        results);
    const QString home = folder + QStringLiteral("/gramps-home");
    KLBenchGedcom::runGramps(home,
        { QStringLiteral("-y"), QStringLiteral("-C"), QStringLiteral("tree"), QStringLiteral("-i"), ged });
    const QString ours = folder + QStringLiteral("/kinloom-11k.ged");
    const QString theirs = folder + QStringLiteral("/gramps-11k.ged");
    const auto kinloomRun = [&] {
        const auto start = KLBenchClock::now();
        klBenchRunChild({ QStringLiteral("--child=export"), QStringLiteral("--package=") + package,
                            QStringLiteral("--out=") + ours, QStringLiteral("--result=") + results },
            results);
        const double seconds = klBenchSeconds(KLBenchClock::now() - start);
        if (verbose)
            std::fprintf(stderr, "  kinloom %8.2f s\n", seconds);
        return seconds;
    };
    const auto grampsRun = [&] {
        QFile::remove(theirs);
        const double seconds = KLBenchGedcom::runGramps(home,
            { QStringLiteral("-y"), QStringLiteral("-O"), QStringLiteral("tree"), QStringLiteral("-e"),
                theirs });
        if (verbose)
            std::fprintf(stderr, "  gramps  %8.2f s\n", seconds);
        return seconds;
    };
    // One of each first, not counted.
    kinloomRun();
    grampsRun();
    std::vector<double> kinloom, gramps, ratios;
    for (int r = 0; r < reps; ++r) {
        double a = 0, b = 0;
        if (r % 2 == 0) {
            a = kinloomRun();
            b = grampsRun();
        } else {
            b = grampsRun();
            a = kinloomRun();
        }
        kinloom.push_back(a);
        gramps.push_back(b);
        ratios.push_back(a > 0 ? b / a : 0);
    }
    const double kinloomMedian = klBenchMedian(kinloom), grampsMedian = klBenchMedian(gramps);
    const double ratio = kinloomMedian > 0 ? grampsMedian / kinloomMedian : 0;
    std::printf("%s %9.2f s  | Gramps 5.1 command line, same file %9.2f s  "
                "| %6.1fx faster (runs %.1f-%.1fx) | goal >= %.0fx %s\n",
        kGrampsTitle, kinloomMedian, grampsMedian, ratio, *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), kGrampsGoal,
        ratio >= kGrampsGoal ? "met" : "MISSED");
    std::fflush(stdout);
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
    if (child == QLatin1String("prepare"))
        return prepareChild(klBenchArgument(argc, argv, "--ged="), package, result);

    const int reps = std::max(1,
        klBenchArgument(argc, argv, "--reps=").toInt() > 0 ? klBenchArgument(argc, argv, "--reps=").toInt()
                                                           : 3);
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || std::strcmp(argv[i], "--verbose") == 0;
    const QString keep = klBenchArgument(argc, argv, "--keep=");
    // --only=TEXT: the lines whose title holds the text.
    const QString only = klBenchArgument(argc, argv, "--only=");
    const auto wanted
        = [&only](const char *title) { return only.isEmpty() || QString::fromUtf8(title).contains(only); };

    const QString folder = environment.newScratchFolder(QStringLiteral("gedexport"));
    const QString target = folder + QStringLiteral("/family.ged");
    const QString results = folder + QStringLiteral("/result.txt");
    const QString plain = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    const QString rich = folder + QStringLiteral("/Rich.kmw");

    // The rich file is imported once, before the first of its lines.
    bool richReady = false;
    const auto prepareRich = [&] {
        if (richReady)
            return;
        richReady = true;
        klBenchRunChild(
            { QStringLiteral("--child=prepare"),
                QStringLiteral("--ged=")
                    + KLBenchGedcom::cachedFile(KLBenchFamily::kLarge, KLBenchGedcom::Kind::AnselRich),
                QStringLiteral("--package=") + rich, QStringLiteral("--result=") + results },
            results);
    };
    struct Case {
        const QString *package;
        const char *title;
        bool timeZoneSet;
    };
    const Case cases[] = { { &plain, "GEDCOM export, 100k persons, TZ set", true },
        { &plain, "GEDCOM export, 100k persons, TZ unset", false },
        { &rich, "GEDCOM export, 100k from ANSEL+media, TZ set", true },
        { &rich, "GEDCOM export, 100k from ANSEL+media, TZ unset", false } };
    for (const Case &c : cases) {
        if (!wanted(c.title))
            continue;
        if (c.package == &rich)
            prepareRich();
        KLBenchEnvironment::setTimeZoneForChildren(c.timeZoneSet);
        const QString &copy = *c.package;
        const auto exportRun = [&] {
            const KLBenchChildRun run = klBenchRunChild(
                { QStringLiteral("--child=export"), QStringLiteral("--package=") + copy,
                    QStringLiteral("--out=") + target, QStringLiteral("--result=") + results },
                results);
            if (verbose)
                std::fprintf(stderr, "  export %8.2f s %8.1f MB\n", run.seconds, run.peakMB);
            return run;
        };
        // The first export, not counted, tells how many bytes the floor writes.
        exportRun();
        const qint64 bytes = QFileInfo(target).size();
        const auto floorRun = [&] {
            const KLBenchChildRun run
                = klBenchRunChild({ QStringLiteral("--child=floor"), QStringLiteral("--package=") + copy,
                                      QStringLiteral("--out=") + target + QStringLiteral(".floor"),
                                      QStringLiteral("--result=") + results,
                                      QStringLiteral("--bytes=") + QString::number(bytes) },
                    results);
            if (verbose)
                std::fprintf(stderr, "  floor  %8.2f s %8.1f MB\n", run.seconds, run.peakMB);
            return run;
        };
        std::vector<double> exportSeconds, exportMB, floorSeconds, floorMB;
        for (int r = 0; r < reps; ++r) {
            KLBenchChildRun a, b;
            if (r % 2 == 0) {
                a = exportRun();
                b = floorRun();
            } else {
                b = floorRun();
                a = exportRun();
            }
            exportSeconds.push_back(a.seconds);
            exportMB.push_back(a.peakMB);
            floorSeconds.push_back(b.seconds);
            floorMB.push_back(b.peakMB);
        }
        const char *floorTitle = "raw reads of the same rows kept, as many bytes written";
        klBenchPrintLine((std::string(c.title) + ", time").c_str(), floorTitle, klBenchMedian(exportSeconds),
            klBenchMedian(floorSeconds), "s", kTimeGoal);
        klBenchPrintLine((std::string(c.title) + ", peak memory").c_str(), floorTitle,
            klBenchMedian(exportMB), klBenchMedian(floorMB), "MB", kMemoryGoal);
        std::printf("%s: %lld bytes written\n", c.title, static_cast<long long>(bytes));
    }
    KLBenchEnvironment::setTimeZoneForChildren(false);
    if (wanted(kGrampsTitle) && !QStandardPaths::findExecutable(QStringLiteral("gramps")).isEmpty())
        grampsLine(folder, results, reps, verbose);
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        if (!QFile::copy(target, keep))
            klBenchFail(QStringLiteral("cannot copy the export to ") + keep);
    }
    return 0;
}
