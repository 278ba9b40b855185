// The CSV and text exports of the individuals list of the generated
// 100,000-person file (six columns, grouped by surname), each a whole run of
// the list printing (the file settled in the print folder, the table
// written through the text back end, the file put in place and announced),
// against a floor made in the same run: the same cells of the same rows
// read from the list (their texts as the list gives them, group headings
// included), quoted and joined as the export writes them, and written to
// a file in one write.
//
// The run keeps the statements it prepares for that run alone; the floor
// reads its cells in the same state. The list is searched once,
// outside the time; the runs of the export and of the floor alternate.
// Both read the cells afresh each time.
//
// Usage: bench_docliste [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLRunStatementCache.h"
#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocument.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeIndividu.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QUrl>

#include <memory>
#include <optional>

namespace
{

constexpr double kGoal = 1.25;
// The columns of the individuals list's default preset, and the occupation.
const QList<int> kColonnes = { 3, 4, 5, 6, 7, 16 };
const QString kSeparateur = QStringLiteral(";");
const QString kEncadrement = QStringLiteral("\"");

// A cell's text as the export writes it: with a blank; in CSV quoted, its
// quotes doubled; in text, a tab or line end inside it made a blank.
void appendField(QString &out, const QString &text, bool csv)
{
    if (!csv) {
        QString plain = text;
        for (QChar &c : plain) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        }
        out += plain;
        out += QLatin1Char(' ');
        return;
    }
    out += kEncadrement;
    if (text.contains(kEncadrement)) {
        QString doubled = text;
        doubled.replace(kEncadrement, kEncadrement + kEncadrement);
        out += doubled;
    } else {
        out += text;
    }
    out += QLatin1Char(' ');
    out += kEncadrement;
}

KLBenchPrintedList &state()
{
    return klBenchPrintedList(kColonnes, QStringLiteral("docliste"));
}

qint64 s_bytes = 0;

void measureExport(benchmark::State &bench, int format)
{
    KLBenchPrintedList &s = state();
    const QString path = s.folder + QStringLiteral("/Liste.") + KLDocument::extensionForFormat(format);
    for (auto _ : bench) {
        const auto start = KLBenchClock::now();
        KLDocListeIndividu doc(format);
        doc.setMDocName(QStringLiteral("Liste"));
        doc.setMMainDocument(s.document);
        doc.setMListe(s.liste.get());
        doc.setMListePref(s.prefs.get());
        doc.setColumns(klBenchColumnDescriptions(kColonnes));
        const KLResult<void> done = doc.makeDoc();
        if (!done.ok() || doc.mFileURL().toLocalFile() != path)
            klBenchFail(QStringLiteral("the export was not written: ") + path);
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_bytes += QFile(path).size();
    }
}

void measureFloor(benchmark::State &bench, int format)
{
    KLBenchPrintedList &s = state();
    const bool csv = format == KLDocument::kFormatCsv;
    const QString separateur = csv ? kSeparateur : QStringLiteral("\t");
    const QString path = s.folder + QStringLiteral("/Floor.") + KLDocument::extensionForFormat(format);
    const QFont font;
    const std::shared_ptr<KLDatabase> &connection = s.document->connection();
    for (auto _ : bench) {
        const auto start = KLBenchClock::now();
        std::optional<KLRunStatementCache> statements(std::in_place, connection);
        KLListeIndividus &liste = *s.liste;
        const KLListeLignes &lignes = liste.arrayOfResultats(kColonnes);
        QString text;
        for (qsizetype c = 0; c < kColonnes.size(); ++c) {
            if (c > 0)
                text += separateur;
            appendField(text, liste.intituleCourtForTypeColonne(kColonnes.at(c)), csv);
        }
        for (qsizetype row = 0; row < lignes.size(); ++row) {
            text += QLatin1String("\r\n");
            const qint64 id = lignes.codeIdAt(row);
            if (id < 1 || lignes.isGroupRow(row)) {
                appendField(text, liste.stringForCol(0, id, 0, row, kColonnes, *s.prefs, font).string(), csv);
                continue;
            }
            for (qsizetype c = 0; c < kColonnes.size(); ++c) {
                if (c > 0)
                    text += separateur;
                appendField(text,
                    liste.stringForCol(kColonnes.at(c), id, 0, row, kColonnes, *s.prefs, font).string(), csv);
            }
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
            klBenchFail(QStringLiteral("cannot write ") + path);
        out.close();
        statements.reset();
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_bytes += QFile(path).size();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    state();

    std::vector<KLBenchPair> pairs;
    for (const int format : { KLDocument::kFormatCsv, KLDocument::kFormatTexte }) {
        KLBenchPair pair;
        pair.title = format == KLDocument::kFormatCsv
            ? "individuals list by surname, 100k, 6 columns, CSV export"
            : "individuals list by surname, 100k, 6 columns, text export";
        pair.floorTitle = "the same cells from the list, written in one write";
        pair.goal = kGoal;
        pair.measure = [format](benchmark::State &bench) { measureExport(bench, format); };
        pair.floor = [format](benchmark::State &bench) { measureFloor(bench, format); };
        pair.iterations = 1;
        pair.repetitions = 3;
        pair.unitsPerIteration = double(state().rows);
        pair.unit = "/row";
        pairs.push_back(std::move(pair));
    }
    const int status = klBenchRun(argc, argv, std::move(pairs));
    benchmark::DoNotOptimize(s_bytes);
    return status;
}
