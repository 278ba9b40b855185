// The CSV export of the individuals list of the generated 100,000-person
// file (six columns, grouped by surname), written by the list printing's
// table through the output interface into a back end that writes CSV,
// against a floor made in the same run: the same cells of the same rows
// read from the list (their texts as the list gives them, group headings
// included), quoted and joined as the export writes them, and written to
// a file in one write.
//
// The list is searched once, outside the time; the runs of the export and
// of the floor alternate. Both read the cells afresh each time.
//
// Usage: bench_docliste [--reps=N] [--verbose]
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "Imports-Exports/Exports/KLIndividusAExporter.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocImpression.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocListeIndividu.h"
#include "Listes/KLListePreferences.h"
#include "Listes/ListeIndividus/KLListeIndividus.h"
#include "MainDocument/MyDocument.h"

#include <QFile>
#include <QFont>
#include <QUrl>

#include <memory>

namespace
{

constexpr double kGoal = 1.25;
// The columns of the individuals list's default preset, and the occupation.
const QList<int> kColonnes = { 3, 4, 5, 6, 7, 16 };
const QString kSeparateur = QStringLiteral(";");
const QString kEncadrement = QStringLiteral("\"");

// A cell's text as the CSV export writes it: with a blank, quoted, its
// quotes doubled.
void appendField(QString &out, const QString &text)
{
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

// A CSV back end: rows on lines ending in CR LF (none after the last),
// cells separated, each run a quoted field; the text goes to the file in
// UTF-8 as it comes.
class KLBenchCsv final : public KLDocImpression
{
public:
    KLResult<void> createDocument(const QUrl &fileURL) override
    {
        setMFileURL(fileURL);
        m_file.setFileName(fileURL.toLocalFile());
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            klBenchFail(QStringLiteral("cannot write ") + fileURL.toLocalFile());
        return {};
    }
    KLResult<void> finalizeDocument() override
    {
        flush();
        m_file.close();
        return {};
    }
    void cancelPrint() override { m_file.close(); }

    using KLDocImpression::addTblLineTo;
    KLDocTarget addTblLineTo(KLDocTarget, bool) override
    {
        if (m_written || !m_pending.isEmpty())
            m_pending += QLatin1String("\r\n");
        m_debutLigne = true;
        return nullptr;
    }
    using KLDocImpression::addTblCellTo;
    KLDocTarget addTblCellTo(KLDocTarget, double, qint64, bool, bool, bool, bool, bool) override
    {
        if (m_debutLigne)
            m_debutLigne = false;
        else
            m_pending += kSeparateur;
        return nullptr;
    }
    using KLDocImpression::addText;
    KLDocTarget addText(
        const QString &text, KLDocTarget, int, const QString &, qint64, bool, bool, bool) override
    {
        appendField(m_pending, text);
        if (m_pending.size() >= 8192)
            flush();
        return nullptr;
    }

private:
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        m_file.write(m_pending.toUtf8());
        m_written = true;
        m_pending.clear();
    }

    QFile m_file;
    QString m_pending;
    bool m_written = false;
    bool m_debutLigne = false;
};

struct State {
    std::unique_ptr<KLListeIndividus> liste;
    std::unique_ptr<KLListePreferences> prefs;
    QString folder;
    qsizetype rows = 0;
};

State &state()
{
    static State s = [] {
        State out;
        MyDocument &document = KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
        out.prefs = KLListePreferences::create(
            nullptr, QUrl::fromLocalFile(QStringLiteral("/presets/Standard.kdx")), 1, 1);
        out.prefs->setIndividusAExporter(std::make_shared<KLIndividusAExporter>());
        out.prefs->setFiltreIndividuGroupement(0);
        out.liste = KLListe::create<KLListeIndividus>(&document, 0);
        out.liste->initialiseFiltresWithPreferences(*out.prefs);
        klBenchSearchList(*out.liste, *out.prefs);
        out.rows = out.liste->arrayOfResultats(kColonnes).size();
        out.folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("docliste"));
        KLBenchEnvironment::instance().atExit([] { state().liste->free(); });
        return out;
    }();
    return s;
}

QStringList descriptions()
{
    QStringList out;
    for (int type : kColonnes)
        out << QStringLiteral("%1-10").arg(type);
    return out;
}

qint64 s_bytes = 0;

void measureExport(benchmark::State &bench)
{
    State &s = state();
    const QString path = s.folder + QStringLiteral("/Liste.csv");
    for (auto _ : bench) {
        const auto start = KLBenchClock::now();
        KLDocListeIndividu doc(KLDocument::kFormatCsv);
        doc.setPrintDoc(std::make_unique<KLBenchCsv>());
        doc.setMListe(s.liste.get());
        doc.setMListePref(s.prefs.get());
        doc.setColumns(descriptions());
        if (!doc.printDoc()->createDocument(QUrl::fromLocalFile(path)))
            klBenchFail(QStringLiteral("cannot open ") + path);
        doc.contentDoc();
        if (!doc.printDoc()->finalizeDocument())
            klBenchFail(QStringLiteral("cannot write ") + path);
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_bytes += QFile(path).size();
    }
}

void measureFloor(benchmark::State &bench)
{
    State &s = state();
    const QString path = s.folder + QStringLiteral("/Floor.csv");
    const QFont font;
    for (auto _ : bench) {
        const auto start = KLBenchClock::now();
        KLListeIndividus &liste = *s.liste;
        const KLListeLignes &lignes = liste.arrayOfResultats(kColonnes);
        QString text;
        for (qsizetype c = 0; c < kColonnes.size(); ++c) {
            if (c > 0)
                text += kSeparateur;
            appendField(text, liste.intituleCourtForTypeColonne(kColonnes.at(c)));
        }
        for (qsizetype row = 0; row < lignes.size(); ++row) {
            text += QLatin1String("\r\n");
            const qint64 id = lignes.codeIdAt(row);
            if (id < 1 || lignes.isGroupRow(row)) {
                appendField(text, liste.stringForCol(0, id, 0, row, kColonnes, *s.prefs, font).string());
                continue;
            }
            for (qsizetype c = 0; c < kColonnes.size(); ++c) {
                if (c > 0)
                    text += kSeparateur;
                appendField(text,
                    liste.stringForCol(kColonnes.at(c), id, 0, row, kColonnes, *s.prefs, font).string());
            }
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0)
            klBenchFail(QStringLiteral("cannot write ") + path);
        out.close();
        bench.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        s_bytes += QFile(path).size();
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    state();

    KLBenchPair pair;
    pair.title = "individuals list by surname, 100k, 6 columns, CSV export";
    pair.floorTitle = "the same cells from the list, written in one write";
    pair.goal = kGoal;
    pair.measure = measureExport;
    pair.floor = measureFloor;
    pair.iterations = 1;
    pair.repetitions = 5;
    pair.unitsPerIteration = double(state().rows);
    pair.unit = "/row";
    std::vector<KLBenchPair> pairs;
    pairs.push_back(std::move(pair));
    const int status = klBenchRun(argc, argv, std::move(pairs));
    benchmark::DoNotOptimize(s_bytes);
    return status;
}
