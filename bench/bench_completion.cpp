// One pause of the auto-completion of each field kind on the file of
// 100,000 persons (its events raised to 400,000, each with a subdivision):
// the engine's load for the typed text and the texts of the ten rows the
// list shows, against the same statements run directly. The floor's
// statements are those the engine ran, taken from the connections' trace
// with their values, prepared once and stepped to their last row.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Completion/KLCompletionEngine.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>

#include <sqlite3.h>

#include <vector>

namespace
{

// The rows the list shows at once.
constexpr int kShownRows = 10;
// The total to reach, not the number to add: a file with 250,000 events gets 150,000 more. Each
// event is copied at most once, so the file must start with at least half of the total.
constexpr qint64 kEvents = 400000;

// The scratch copy of the large file with its events raised to 400,000,
// every one with a subdivision among a few thousand.
MyDocument &document()
{
    // Built by the first call, which main makes through pauses() before any measure; later calls
    // return the same open document. The environment must exist by then, as it takes charge of
    // deleting it.
    static MyDocument *open = [] {
        const QString package = KLBenchFamily::scratchCopy(KLBenchFamily::kLarge);
        auto *doc = new MyDocument;
        if (!doc->readFromURL(QUrl::fromLocalFile(package)))
            klBenchFail(QStringLiteral("cannot open ") + package);
        // The check that follows an open reads the whole file on a thread of
        // its own: it ends before anything is measured.
        while (doc->integrityCheckRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        auto db = doc->connection();
        auto counted = db->executeQuery(QStringLiteral("SELECT count(*) FROM Evenements"));
        const qint64 present = counted && counted->next() ? counted->longLongIntForColumnIndex(0) : 0;
        // Releases the read statement before the transaction starts.
        counted.reset();
        // The chain stops at the first statement that fails. The updates come before the insert so
        // that the copied events carry both subdivision columns. CodeID 12 gets "Grande Rue 12"
        // (12 % 5 is 2), and the two remainders together allow 4,985 different texts. Adding
        // 100,000,000 keeps the new identifiers apart from the existing ones.
        const bool ok = db->executeUpdate(QStringLiteral("BEGIN"))
            && db->executeUpdate(QStringLiteral(
                "UPDATE Evenements SET Subdivision = CASE CodeID % 5 WHEN 0 THEN 'Rue Haute ' WHEN 1 THEN "
                "'Rue de la Paix ' WHEN 2 THEN 'Grande Rue ' WHEN 3 THEN 'Chemin des Vignes ' ELSE 'Place du "
                "Marché ' END || (CodeID % 997)"))
            && db->executeUpdate(QStringLiteral("UPDATE Evenements SET SubdivisionUCD = upper(Subdivision)"))
            && db->executeUpdate(
                QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, Subdivision, "
                               "SubdivisionUCD) SELECT CodeID + 100000000, CodeProprietaire, EventType, "
                               "Subdivision, SubdivisionUCD FROM Evenements ORDER BY CodeID LIMIT ?"),
                { QVariant::fromValue(kEvents - present) })
            && db->executeUpdate(QStringLiteral("COMMIT"));
        if (!ok)
            klBenchFail(QStringLiteral("cannot add the events: ") + db->lastErrorMessage());
        KLBenchEnvironment::instance().atExit([doc] { delete doc; });
        return doc;
    }();
    return *open;
}

// First column of the first row. The row is read straight after the check, so klBenchFail must not
// return.
QString firstText(const QString &sql)
{
    auto rs = document().connection()->executeQuery(sql);
    if (!rs || !rs->next())
        klBenchFail(QStringLiteral("nothing for ") + sql);
    return rs->stringForColumnIndex(0);
}

// The kind is the number handed to the engine's load, and the text is what the user would have
// typed so far.
struct Pause {
    const char *title;
    int kind;
    QString text;
};

// Filled once and not changed afterwards: the pairs made in main keep references to its elements.
const std::vector<Pause> &pauses()
{
    static const std::vector<Pause> all = [] {
        std::vector<Pause> p;
        p.push_back({ "surname", 2,
            firstText(QStringLiteral("SELECT Nom FROM Noms WHERE CodeID % 97 = 0 ORDER BY CodeID LIMIT 1"))
                .left(3) });
        // One whole first name, a space and the first three letters of another, as when a second
        // name is being typed: "Jean" and "Marie" would give "Jean Mar".
        p.push_back({ "first names", 4,
            firstText(QStringLiteral("SELECT Prenom FROM Prenoms ORDER BY CodeID LIMIT 1")) + QLatin1Char(' ')
                + firstText(
                    QStringLiteral("SELECT Prenom FROM Prenoms WHERE CodeID % 7 = 0 ORDER BY CodeID LIMIT 1"))
                      .left(3) });
        p.push_back({ "profession tails", 6,
            firstText(QStringLiteral("SELECT NomProfession FROM Professions ORDER BY CodeID LIMIT 1"))
                + QLatin1Char(' ')
                + firstText(
                    QStringLiteral(
                        "SELECT NomProfession FROM Professions WHERE CodeID % 5 = 0 ORDER BY CodeID LIMIT 1"))
                      .left(4) });
        // A fixed text, since document() writes the subdivisions itself: it begins those of the
        // events whose CodeID leaves 1 when divided by 5.
        p.push_back({ "subdivision, 400,000 events", 14, QStringLiteral("Rue de la P") });
        // Empty towns are skipped, as they would leave nothing typed.
        p.push_back({ "place with gazetteer", 10,
            firstText(QStringLiteral("SELECT Ville FROM Lieux WHERE Ville != '' ORDER BY CodeID LIMIT 1"))
                .left(4) });
        return p;
    }();
    return all;
}

qint64 s_found = 0;

// The unit of work shared by the timed measure and the traced run of the floor, so both cover the
// same load and rows. With 3 rows found it reads 3 texts, with 5,000 it reads 10.
void pause(KLCompletionEngine &engine, const Pause &p)
{
    engine.load(p.kind, p.text);
    for (qint64 row = 0; row < kShownRows && row < engine.nbRangsTotal(); ++row)
        s_found += engine.rowText(row).size();
    s_found += engine.nbRangsTotal();
}

// One engine serves all the passes, and creating it and giving it the document stay outside the
// time.
void measure(benchmark::State &state, const Pause &p)
{
    KLCompletionEngine engine;
    engine.setDocument(&document());
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        pause(engine, p);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
}

// The statements one pause runs, with their values, on each connection.
struct Traced {
    sqlite3 *db;
    QByteArray sql;
};

// For this event SQLite passes the running statement and its unexpanded text. The context is the
// vector given when the trace was set, so it must outlive the tracing.
int traceStatement(unsigned type, void *context, void *statement, void *text)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    // Statements of triggers come as comments.
    if (static_cast<const char *>(text)[0] == '-' && static_cast<const char *>(text)[1] == '-')
        return 0;
    auto *out = static_cast<std::vector<Traced> *>(context);
    auto *stmt = static_cast<sqlite3_stmt *>(statement);
    // The text with the bound values written in: "CodeID = ?" bound to 12 becomes "CodeID = 12".
    // SQLite allocates it, so it is released with sqlite3_free, and it can be null when memory or
    // the length limit runs out.
    char *expanded = sqlite3_expanded_sql(stmt);
    // The connection is kept with the text because the statement must be prepared again where its
    // tables are.
    out->push_back({ sqlite3_db_handle(stmt), QByteArray(expanded ? expanded : "") });
    sqlite3_free(expanded);
    return 0;
}

// The document's connection and the two shared ones, leaving out those that are null. The handles
// still belong to their database objects.
std::vector<sqlite3 *> handles()
{
    std::vector<sqlite3 *> all { document().connection()->sqliteHandle() };
    const auto shared = KLSharedData::sharedData();
    for (const auto &db : { shared->connexionDbApplication(), shared->connexionDbLieux() })
        if (db)
            all.push_back(db->sqliteHandle());
    return all;
}

// Runs the pause once under trace, prepares what was recorded, then times only the stepping of
// those statements in their recorded order.
void direct(benchmark::State &state, const Pause &p)
{
    std::vector<Traced> traced;
    {
        KLCompletionEngine engine;
        engine.setDocument(&document());
        // Set after the engine has its document, so that only the statements of the pause itself
        // are recorded.
        for (sqlite3 *db : handles())
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, &traced);
        pause(engine, p);
        // Must come before the timed loop: otherwise the floor's own statements would be recorded
        // as well, adding to its time and to the vector.
        for (sqlite3 *db : handles())
            sqlite3_trace_v2(db, 0, nullptr, nullptr);
    }
    // Setting this variable prints the recorded statements to the error output, to see what a
    // pause really asks.
    if (qEnvironmentVariableIsSet("KL_BENCH_TRACE"))
        for (const Traced &t : traced)
            fprintf(stderr, "%s\n", t.sql.constData());
    std::vector<sqlite3_stmt *> prepared;
    for (const Traced &t : traced) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(t.db, t.sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            klBenchFail(QStringLiteral("cannot prepare ") + QString::fromUtf8(t.sql));
        prepared.push_back(stmt);
    }
    for (auto _ : state) {
        const auto start = KLBenchClock::now();
        for (sqlite3_stmt *stmt : prepared) {
            const int columns = sqlite3_column_count(stmt);
            // Every column of every row is touched, down to the last row, even where the engine
            // stopped reading earlier.
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c)
                    s_found += sqlite3_column_bytes(stmt, c);
            // Rewinds the statement for the next pass. The values are part of its text, so nothing
            // has to be bound again.
            sqlite3_reset(stmt);
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
    }
    // The connections outlive this function, so the statements have to be finalized here.
    for (sqlite3_stmt *stmt : prepared)
        sqlite3_finalize(stmt);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    // Set before any engine is created, so the traced and the timed pauses run under the same
    // preference.
    KLUserDefaults::standardUserDefaults().setObject(
        QStringList { QStringLiteral("FR") }, QStringLiteral("KLPrefsCompletionLieux"));
    std::vector<KLBenchPair> pairs;
    for (const Pause &p : pauses()) {
        KLBenchPair pair;
        pair.title = std::string("completion pause, ") + p.title + " \"" + p.text.toStdString() + "\"";
        pair.floorTitle = "the same statements, prepared";
        pair.goal = 1.5;
        // The reference captured is to an element of the static vector, not to a loop copy, so it
        // stays valid when the runner calls this after the loop.
        pair.measure = [&p](benchmark::State &state) { measure(state, p); };
        pair.floor = [&p](benchmark::State &state) { direct(state, p); };
        pair.repetitions = 7;
        pair.minTime = 0.3;
        pairs.push_back(pair);
    }
    return klBenchRun(argc, argv, pairs);
}
