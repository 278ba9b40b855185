// Family books. The four-generation descendants book of the person with the
// most descendants over four generations, and the ancestry book of the
// person with the deepest ancestry, in the generated 100,000-person file,
// each written by a whole run to docx with every block of its shipped model
// (cover, walk, album) as the book dialog writes it. Against a floor in the
// same run: the persons the book writes, each loaded through the model with
// its main events, its citations and its unions, and the book's own text
// (the texts of its paragraphs and notes, read back once outside the time
// from the package of a run of the book) written as plain runs, without
// styles, tables, bookmarks or pictures, to a docx by a whole run as well.
//
// Also printed, once: what each book and its floor write (paragraphs, runs
// and characters of the text read back from the packages; the benchmark
// stops when they differ), the statements each
// book and its floor run (with --verbose, the texts run most often), the
// peak resident memory of a book's run, and the time from a cancel in the
// middle of the descendants walk to the end of the run. Each root is the
// lowest identifier among the persons that tie, so every process writes
// the same two books; KLBENCH_LIVRES_COPY=FOLDER keeps a copy of each book
// written there.
//
// Usage: bench_livres [--reps=N] [--verbose] [--only=TEXT]
#include "support/KLBenchChild.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchListes.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLWarningPresenter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <zip.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr double kGoal = 2.0;
const QString kModele = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");

MyDocument &large()
{
    return KLBenchFamily::openedPackage(KLBenchFamily::kLarge);
}

class CountedNotices : public KLWarningPresenter
{
public:
    void presentWarning(const QString &, const QString &) override { ++count; }
    qint64 count = 0;
};

// The person with the most descendants over four generations (through fathers
// and mothers), and the one with the deepest line of ancestors.
struct Racines {
    qint64 descendance = 0;
    qint64 ascendance = 0;
};
const Racines &racines()
{
    static const Racines r = [] {
        MyDocument &document = large();
        QHash<qint64, QList<qint64>> enfants;
        QHash<qint64, QPair<qint64, qint64>> parents;
        auto rs = document.connection()->executeQuery(
            QStringLiteral("SELECT CodeID, CodePere, CodeMere FROM Individus"));
        while (rs && rs->next()) {
            const qint64 id = rs->longLongIntForColumnIndex(0);
            const qint64 pere = rs->longLongIntForColumnIndex(1);
            const qint64 mere = rs->longLongIntForColumnIndex(2);
            parents.insert(id, { pere, mere });
            if (pere > 0)
                enfants[pere].append(id);
            if (mere > 0)
                enfants[mere].append(id);
        }
        Racines out;
        qint64 best = -1;
        for (auto it = enfants.cbegin(); it != enfants.cend(); ++it) {
            QList<qint64> generation { it.key() };
            qint64 total = 0;
            for (int g = 1; g < 4; ++g) {
                QList<qint64> suivante;
                for (const qint64 p : generation)
                    suivante += enfants.value(p);
                total += suivante.size();
                generation = suivante;
            }
            if (total > best || (total == best && it.key() < out.descendance)) {
                best = total;
                out.descendance = it.key();
            }
        }
        QHash<qint64, qint64> profondeur;
        std::function<qint64(qint64)> depth = [&](qint64 id) -> qint64 {
            if (id <= 0)
                return 0;
            if (const auto known = profondeur.constFind(id); known != profondeur.cend())
                return *known;
            const QPair<qint64, qint64> p = parents.value(id);
            const qint64 d = 1 + std::max(depth(p.first), depth(p.second));
            profondeur.insert(id, d);
            return d;
        };
        qint64 deepest = -1;
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            // The lowest identifier among the deepest: the same person in
            // every process, whatever the hash's order.
            const qint64 d = depth(it.key());
            if (d > deepest || (d == deepest && it.key() < out.ascendance)) {
                deepest = d;
                out.ascendance = it.key();
            }
        }
        return out;
    }();
    return r;
}

std::shared_ptr<KLModeleLivre> modele(qint32 type)
{
    auto m = std::make_shared<KLModeleLivre>();
    m->loadModele(kModele, type);
    if (m->arrayListeBlocs().size() < 3)
        klBenchFail(QStringLiteral("the shipped book model has too few blocks"));
    if (type == 5) {
        m->setLimitNbGen(true);
        m->setMaxGenerations(4);
    }
    return m;
}

void newPrintFolder()
{
    klBenchRememberPrintFolder(KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("livres")));
}

// The book of the kind for the root, written by a whole run; the persons it wrote.
QList<qint64> writeBook(qint32 type, qint64 racine, KLProgressMonitor *monitor = nullptr, bool *ok = nullptr,
    QString *path = nullptr)
{
    const std::shared_ptr<KLModeleLivre> m = modele(type);
    KLDocLivreRedige livre(KLDocument::kFormatDocx);
    auto *docx = dynamic_cast<KLDocDocx *>(livre.printDoc());
    KLDocFicheIndiCouple::miseEnPageDocx(*docx, *m);
    docx->setAlternateHeaders(true);
    livre.setModeAsc(type == 4);
    livre.setModelProperties(m);
    livre.setMMainDocument(&large());
    livre.setIdIndi(racine);
    livre.setMDocName(QStringLiteral("Livre %1").arg(type));
    livre.setProgress(monitor);
    const KLResult<void> done = livre.makeDoc();
    if (const QString copies = qEnvironmentVariable("KLBENCH_LIVRES_COPY"); !copies.isEmpty() && done.ok())
        QFile::copy(livre.mFileURL().toLocalFile(),
            QDir(copies).filePath(QStringLiteral("livre-%1-%2.docx").arg(type).arg(racine)));
    if (path)
        *path = livre.mFileURL().toLocalFile();
    if (ok)
        *ok = done.ok();
    else if (!done.ok())
        klBenchFail(QStringLiteral("a book was not written: ") + done.error().detail);
    return livre.ordreIndisTraites();
}

// The text of a written package: the paragraphs of its body, then those of
// its notes (not the notes' separators), each the texts of its runs (a tab
// as "\t", a line break as "\n"); runs and paragraphs without text left out.
using BookText = QList<QStringList>;

BookText packageText(const QString &path)
{
    BookText out;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        klBenchFail(QStringLiteral("a written package does not open: ") + path);
    for (const char *name : { "word/document.xml", "word/footnotes.xml" }) {
        zip_stat_t stat;
        if (zip_stat(archive, name, 0, &stat) != 0)
            continue;
        QByteArray xml(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen(archive, name, 0);
        if (!file || zip_fread(file, xml.data(), stat.size) != zip_int64_t(stat.size))
            klBenchFail(QStringLiteral("a part of a written package does not read: ") + path);
        zip_fclose(file);
        QXmlStreamReader reader(xml);
        bool separator = false;
        bool inText = false;
        QStringList runs;
        QString run;
        bool inRun = false;
        bool runHasText = false;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QStringView tag = reader.name();
                if (tag == u"footnote") {
                    separator = reader.attributes().hasAttribute(QStringLiteral("w:type"));
                } else if (separator) {
                    continue;
                } else if (tag == u"p") {
                    runs.clear();
                } else if (tag == u"r") {
                    run.clear();
                    inRun = true;
                    runHasText = false;
                } else if (tag == u"t") {
                    inText = true;
                    runHasText = true;
                } else if (tag == u"tab" && inRun) {
                    run += u'\t';
                    runHasText = true;
                } else if (tag == u"br" && inRun
                    && !reader.attributes().hasAttribute(QStringLiteral("w:type"))) {
                    run += u'\n';
                    runHasText = true;
                }
            } else if (token == QXmlStreamReader::EndElement && !separator) {
                const QStringView tag = reader.name();
                if (tag == u"t") {
                    inText = false;
                } else if (tag == u"r") {
                    inRun = false;
                    if (runHasText)
                        runs.append(run);
                } else if (tag == u"p" && !runs.isEmpty()) {
                    out.append(runs);
                    runs.clear();
                }
            } else if (token == QXmlStreamReader::Characters && inText && !separator) {
                run += reader.text();
            }
        }
        if (reader.hasError())
            klBenchFail(QStringLiteral("a part of a written package is not well formed: ") + path);
    }
    zip_close(archive);
    return out;
}

// What each book writes, from one run made outside the time: its persons
// and its text, read back from its package.
struct Livre {
    QList<qint64> persons;
    BookText text;
};
const Livre &livre(qint32 type)
{
    static QHash<qint32, Livre> done;
    if (!done.contains(type)) {
        newPrintFolder();
        Livre &l = done[type];
        QString path;
        l.persons = writeBook(
            type, type == 4 ? racines().ascendance : racines().descendance, nullptr, nullptr, &path);
        l.text = packageText(path);
    }
    return done[type];
}
const QList<qint64> &ecrits(qint32 type)
{
    return livre(type).persons;
}

// The floor's document: each person loaded with its main events, their
// citations and its unions, and the book's text written as plain runs, its
// notes' paragraphs after the body's.
class FloorDoc : public KLDocument
{
public:
    FloorDoc(const QList<qint64> &persons, const BookText &text)
        : KLDocument(kFormatDocx)
        , m_persons(persons)
        , m_text(text)
    {
    }
    void contentDoc() override
    {
        KLDocImpression *doc = printDoc();
        KLDocTarget body = doc->getDocPart(QStringLiteral("main"));
        doc->addNewSectionTo(body, QStringLiteral("hdrVide"), QStringLiteral("ftrVide"));
        KLRequeteSources sources(mMainDocument());
        for (const qint64 id : m_persons) {
            KLIndividu person(id, mMainDocument());
            m_records += person.strNomPrenoms().size();
            for (const qint64 type : { 4, 8, 12, 6 }) {
                if (std::optional<KLEvenement> event = person.eventOfType(type);
                    event && event->codeID() > 0) {
                    m_records += event->strDateWithoutComment().size();
                    m_records += sources.arrayCodeIDLiensSources(event->codeID()).size();
                }
            }
            for (const KLUnion &u : person.unions())
                m_records += u.codeID() > 0;
        }
        for (const QStringList &runs : m_text) {
            KLDocTarget p = doc->addParagrapheTo(body, KLDocImpression::kAlignLeft, false);
            for (const QString &run : runs)
                doc->addText(run, p, QString());
        }
        doc->addFinSectionTo(body, 1, 0, true, QStringLiteral("top"), false);
    }
    qint64 m_records = 0;

private:
    QList<qint64> m_persons;
    const BookText &m_text;
};

KLResult<void> writeFloor(qint32 type)
{
    FloorDoc floor(ecrits(type), livre(type).text);
    floor.setMMainDocument(&large());
    floor.setMDocName(QStringLiteral("Plancher %1").arg(type));
    const KLResult<void> done = floor.makeDoc();
    benchmark::DoNotOptimize(floor.m_records);
    if (const QString copies = qEnvironmentVariable("KLBENCH_LIVRES_COPY"); !copies.isEmpty() && done.ok())
        QFile::copy(floor.mFileURL().toLocalFile(),
            QDir(copies).filePath(QStringLiteral("plancher-%1.docx").arg(type)));
    return done;
}

// What each book and its floor write, from one run of the floor outside the
// time; the floor writes the book's text, or the benchmark stops.
void printTexts()
{
    const auto counts = [](const BookText &text) {
        qint64 runs = 0;
        qint64 characters = 0;
        for (const QStringList &paragraph : text) {
            runs += paragraph.size();
            for (const QString &run : paragraph)
                characters += run.size();
        }
        return QStringLiteral("%1 paragraphs, %2 runs, %3 characters")
            .arg(text.size())
            .arg(runs)
            .arg(characters);
    };
    for (const qint32 type : { 5, 4 }) {
        const BookText &book = livre(type).text;
        newPrintFolder();
        FloorDoc floor(ecrits(type), book);
        floor.setMMainDocument(&large());
        floor.setMDocName(QStringLiteral("Plancher %1").arg(type));
        if (!floor.makeDoc().ok())
            klBenchFail(QStringLiteral("the floor's document was not written"));
        const BookText plain = packageText(floor.mFileURL().toLocalFile());
        std::printf("%s book's text: %s; its floor's: %s\n", type == 5 ? "descendants" : "ancestry",
            qPrintable(counts(book)), qPrintable(counts(plain)));
        if (plain != book)
            klBenchFail(QStringLiteral("the floor does not write the book's text"));
    }
}

void measureBook(benchmark::State &state, qint32 type)
{
    const qint64 racine = type == 4 ? racines().ascendance : racines().descendance;
    for (auto _ : state) {
        newPrintFolder();
        const auto start = KLBenchClock::now();
        writeBook(type, racine);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

void measureFloor(benchmark::State &state, qint32 type)
{
    livre(type);
    for (auto _ : state) {
        newPrintFolder();
        const auto start = KLBenchClock::now();
        if (!writeFloor(type).ok())
            klBenchFail(QStringLiteral("the floor's document was not written"));
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// Cancels once half the walk is done, and remembers when.
class CancelHalfway : public KLProgressMonitor
{
public:
    QElapsedTimer since;

protected:
    void didStep() override
    {
        if (!since.isValid() && totalSteps() > 0 && stepsDone() * 4 >= totalSteps()) {
            since.start();
            cancel();
        }
    }
};

// The statements the connection runs while one lives, by text.
class StatementTally
{
public:
    explicit StatementTally(MyDocument &document)
        : m_connection(document.connection())
    {
        s_texts.clear();
        m_connection->setTraceExecution(true);
        m_previous = qInstallMessageHandler(&StatementTally::note);
    }
    ~StatementTally()
    {
        qInstallMessageHandler(m_previous);
        m_connection->setTraceExecution(false);
    }
    static qint64 total()
    {
        qint64 n = 0;
        for (const qint64 count : std::as_const(s_texts))
            n += count;
        return n;
    }
    static inline QMap<QString, qint64> s_texts;

private:
    static void note(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        const qsizetype colon = message.indexOf(QStringLiteral(": "));
        s_texts[colon < 0 ? message : message.mid(colon + 2)] += 1;
    }
    std::shared_ptr<KLDatabase> m_connection;
    QtMessageHandler m_previous = nullptr;
};

// The statements each book and its floor run, once, outside the time; with
// --verbose, the texts run most often.
void printStatements(bool verbose)
{
    for (const qint32 type : { 5, 4 }) {
        qint64 counts[2] = { 0, 0 };
        // The floor's persons and text, from a run of the book outside the count.
        livre(type);
        for (const bool floorRun : { false, true }) {
            newPrintFolder();
            StatementTally tally(large());
            if (floorRun) {
                if (!writeFloor(type).ok())
                    klBenchFail(QStringLiteral("the floor's document was not written"));
            } else {
                writeBook(type, type == 4 ? racines().ascendance : racines().descendance);
            }
            counts[floorRun] = StatementTally::total();
            if (verbose && !floorRun) {
                QList<std::pair<qint64, QString>> most;
                for (auto it = StatementTally::s_texts.cbegin(); it != StatementTally::s_texts.cend(); ++it)
                    most.append({ it.value(), it.key() });
                std::sort(most.begin(), most.end(), std::greater<>());
                for (qsizetype i = 0; i < std::min<qsizetype>(25, most.size()); ++i)
                    std::printf("  %7lld  %s\n", static_cast<long long>(most.at(i).first),
                        qPrintable(most.at(i).second.left(160)));
            }
        }
        std::printf("%s book: %lld statements, its floor %lld\n", type == 5 ? "descendants" : "ancestry",
            static_cast<long long>(counts[0]), static_cast<long long>(counts[1]));
    }
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv, KLBenchEnvironment::guiApplication());
    CountedNotices notices;
    KLWarningPresenter::setCurrent(&notices);
    bool verbose = false;
    for (int i = 1; i < argc; ++i)
        verbose = verbose || QByteArray(argv[i]) == "--verbose";
    printTexts();
    printStatements(verbose);

    std::vector<KLBenchPair> pairs;
    for (const qint32 type : { 5, 4 }) {
        KLBenchPair pair;
        pair.title = type == 5 ? "descendants book, 4 generations, most descendants of 100k, docx"
                               : "ancestry book, deepest ancestry of 100k, docx";
        pair.floorTitle = "the same persons, events, citations, unions loaded, its text as plain runs";
        pair.goal = kGoal;
        pair.measure = [type](benchmark::State &state) { measureBook(state, type); };
        pair.floor = [type](benchmark::State &state) { measureFloor(state, type); };
        pair.iterations = 1;
        pair.repetitions = 5;
        pair.unitsPerIteration = double(std::max<qsizetype>(1, ecrits(type).size()));
        pair.unit = "/person";
        pairs.push_back(std::move(pair));
    }
    const int status = klBenchRun(argc, argv, std::move(pairs));

    // Peak memory of each book's run, and the end of a cancelled run.
    for (const qint32 type : { 5, 4 }) {
        newPrintFolder();
        klBenchResetPeak();
        writeBook(type, type == 5 ? racines().descendance : racines().ascendance);
        std::printf("%s book: %lld persons, peak resident memory %.0f MB (goal under 1024 MB)\n",
            type == 5 ? "descendants" : "ancestry", static_cast<long long>(ecrits(type).size()),
            klBenchStatusMB("VmHWM:"));
    }
    newPrintFolder();
    CancelHalfway cancel;
    bool ok = true;
    writeBook(5, racines().descendance, &cancel, &ok);
    std::printf("cancel in the descendants walk: run ended %.3f s after it (goal under 0.5 s), %s\n",
        cancel.since.isValid() ? cancel.since.elapsed() / 1000.0 : -1.0,
        ok ? "a file was written" : "no file");
    KLWarningPresenter::setCurrent(nullptr);
    return status;
}
