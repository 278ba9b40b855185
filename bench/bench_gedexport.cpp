// The GEDCOM export of the generated 100,000-person file (whole file, UTF-8,
// everything on), against a floor made in the same run: the same rows read
// by plain prepared statements on a read-only connection and as many bytes
// written to a file. The process's peak memory is printed at the end.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcom.h"
#include "MainDocument/MyDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace
{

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
const char *const kReads[] = {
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
    "RechercheActe, Prive FROM Evenements",
    "SELECT CodeProprietaire, Note, NoteRTF, NotePrivee FROM Notes",
    "SELECT XrefProprietaire, XrefSource, Citation FROM LiensSources",
    "SELECT XrefOrigine, XrefDestination, TypeLienIndividu, Titre, Commentaire FROM LiensIndividus",
    "SELECT XrefProprietaire, XrefMedia, MediaPrincipal FROM LiensMedias",
    "SELECT CodeID, Certitude, TypeSource, NatureActe, SourcePrivee, Document, Titre, Auteur, Repository, "
    "Cote, "
    "Archivage FROM Sources",
    "SELECT CodeID, Ville, CodeLieu, Departement, Region, Pays FROM Lieux",
};

qint64 g_exportedBytes = 0;

void measureExport(benchmark::State &state, MyDocument *document, const QString &target)
{
    for (auto _ : state) {
        KLExportGedcom writer(document);
        writer.setGedcomFilePath(target);
        writer.setOptions(everything());
        writer.setScope(0, 0);
        writer.setCaracteres(2);
        const auto start = KLBenchClock::now();
        const auto result = writer.exportGedcom();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (!result)
            klBenchFail(QStringLiteral("the export failed: ") + result.error().detail);
        g_exportedBytes = QFileInfo(target).size();
    }
}

void rawFloor(benchmark::State &state, const QString &database, const QString &target)
{
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot open ") + database);
        qint64 cells = 0;
        for (const char *sql : kReads) {
            sqlite3_stmt *statement = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
                klBenchFail(QString::fromUtf8(sqlite3_errmsg(db)));
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const int columns = sqlite3_column_count(statement);
                for (int c = 0; c < columns; ++c)
                    cells += sqlite3_column_bytes16(statement, c) > 0 ? 1 : 0;
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            klBenchFail(QStringLiteral("cannot write ") + target);
        const QByteArray block(1 << 20, 'x');
        for (qint64 left = std::max<qint64>(g_exportedBytes, 1); left > 0; left -= block.size())
            out.write(block.constData(), std::min<qint64>(left, block.size()));
        out.close();
        benchmark::DoNotOptimize(cells);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

QString peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("unknown");
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
    auto document = std::make_unique<MyDocument>();
    if (!document->readFromURL(QUrl::fromLocalFile(package)))
        klBenchFail(QStringLiteral("cannot open ") + package);
    const QString folder = environment.newScratchFolder(QStringLiteral("gedexport"));
    const QString target = folder + QStringLiteral("/family.ged");
    const QString database = document->workingCopyPath();

    KLBenchPair pair;
    pair.title = "GEDCOM export, 100k persons";
    pair.floorTitle = "raw reads of the same rows + as many bytes written";
    pair.goal = 3;
    pair.repetitions = 3;
    pair.iterations = 1;
    pair.measure = [&](benchmark::State &state) { measureExport(state, document.get(), target); };
    pair.floor
        = [&](benchmark::State &state) { rawFloor(state, database, target + QStringLiteral(".floor")); };
    const int status = klBenchRun(argc, argv, { pair });
    std::fprintf(stderr, "GEDCOM export: %lld bytes written, peak memory of the process %s\n",
        static_cast<long long>(g_exportedBytes), qPrintable(peakMemory()));
    document->close();
    return status;
}
