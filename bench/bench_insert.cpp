// Writing records: 100,000 person rows inserted into Individus of a new
// family file through KLRequete::insertIntoTable (a column-to-value
// dictionary per row) in one transaction, against a plain prepared INSERT
// loop of the same rows in one transaction, into a database with the same
// tables and indexes but no triggers. Building the dictionaries and the
// bound values is left out of both times.
#include "support/KLBenchBound.h"
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/MyDocument.h"

#include <QDir>
#include <QUrl>
#include <QVariantMap>

#include <sqlite3.h>

#include <variant>

namespace
{

// Both sides write this many rows, and the results are given per row from it.
constexpr int kRows = 100000;
// The clock stops while a chunk is prepared and runs while it is written, so at most 1,000
// prepared rows are in memory at a time.
constexpr int kChunk = 1000;

void measureRequete(benchmark::State &state)
{
    for (auto _ : state) {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("insert"));
        KLBenchClock::duration spent {};
        {
            // This block ends the request and the document before the folder holding their file is
            // removed.
            MyDocument document;
            if (!document.createFamilyFile(QUrl::fromLocalFile(folder + QStringLiteral("/Insert.kmw"))))
                klBenchFail(QStringLiteral("cannot create a family file in ") + folder);
            KLRequete requete(&document);
            auto start = KLBenchClock::now();
            if (!requete.beginTransaction())
                klBenchFail(QStringLiteral("cannot begin a transaction"));
            spent += KLBenchClock::now() - start;
            std::vector<QVariantMap> dictionaries;
            for (int first = 0; first < kRows; first += kChunk) {
                dictionaries.clear();
                for (int i = first; i < std::min(kRows, first + kChunk); ++i) {
                    // The floor asks for its rows with the same two arguments, which is what makes
                    // the two sides comparable.
                    const KLBenchFamily::Row row = KLBenchFamily::personRow(i, i + 1);
                    QVariantMap dictionary;
                    // The map orders its entries by column name, so the order of the row's columns
                    // is lost here; the floor keeps it.
                    for (int c = 0; c < row.columns.size(); ++c)
                        dictionary.insert(row.columns[c], row.values[c]);
                    dictionaries.push_back(std::move(dictionary));
                }
                start = KLBenchClock::now();
                for (const QVariantMap &dictionary : dictionaries) {
                    if (!requete.insertIntoTable(QStringLiteral("Individus"), dictionary))
                        klBenchFail(QStringLiteral("insertIntoTable failed"));
                }
                spent += KLBenchClock::now() - start;
            }
            start = KLBenchClock::now();
            // The commit is timed on both sides, but the closing of the file is not.
            if (!requete.commitTransaction())
                klBenchFail(QStringLiteral("cannot commit"));
            spent += KLBenchClock::now() - start;
            document.close();
        }
        state.SetIterationTime(klBenchSeconds(spent));
        QDir(folder).removeRecursively();
    }
}

// Turns a value into the form klBenchBind takes: texts become UTF-8 bytes, whole numbers and
// booleans a 64-bit integer (true gives 1). An invalid QVariant, or one of a type not listed,
// becomes monostate and carries no value, so a new type among the row values needs its own case
// here.
KLBenchBound bound(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().toUtf8();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return value.toLongLong();
    default:
        return std::monostate {};
    }
}

void check(sqlite3 *db, int rc, int expected, const char *what)
{
    // A result other than the expected one ends the benchmark, so a failed row cannot shorten the
    // time unnoticed.
    if (rc != expected)
        klBenchFail(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))));
}

void rawLoop(benchmark::State &state)
{
    // The columns of the first row serve for the single INSERT statement. Values are bound by
    // position, so each later row must give the same columns in the same order.
    const QStringList columns = KLBenchFamily::personRow(0, 1).columns;
    for (auto _ : state) {
        const QString folder
            = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("insert-floor"));
        const QString path = folder + QStringLiteral("/floor.sqlite");
        {
            // The family file's tables and indexes, without its triggers.
            const auto schema = KLDatabase::databaseWithPath(path);
            // The order matters, as indexes need their tables; the first step that fails skips the
            // others. This schema connection is closed before the raw one opens the file.
            if (!schema->open() || !KLDatabaseFiler::CreateTables(schema)
                || !KLDatabaseFiler::CreateIndexes(schema))
                klBenchFail(QStringLiteral("cannot make the tables in ") + path);
            schema->close();
        }
        sqlite3 *db = nullptr;
        check(db, sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK, "cannot open");
        QStringList marks;
        // One mark for each column: three columns a, b and c would give (a,b,c) VALUES (?,?,?).
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO Individus (%1) VALUES (%2)")
                                   .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                                   .toUtf8();
        // Making the tables and composing the SQL text come before the clock; preparing the
        // statement is timed.
        KLBenchClock::duration spent {};
        auto start = KLBenchClock::now();
        sqlite3_stmt *insert = nullptr;
        check(db, sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr), SQLITE_OK, "cannot prepare");
        // Without an explicit transaction SQLite would commit after each row, and the floor would
        // mostly measure commits.
        check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, "cannot begin");
        spent += KLBenchClock::now() - start;
        std::vector<std::vector<KLBenchBound>> rows;
        for (int first = 0; first < kRows; first += kChunk) {
            rows.clear();
            for (int i = first; i < std::min(kRows, first + kChunk); ++i) {
                const KLBenchFamily::Row row = KLBenchFamily::personRow(i, i + 1);
                // The values stay in rows until the next chunk clears it, so they outlive the
                // steps that use them.
                std::vector<KLBenchBound> values;
                for (const QVariant &v : row.values)
                    values.push_back(bound(v));
                rows.push_back(std::move(values));
            }
            start = KLBenchClock::now();
            for (const std::vector<KLBenchBound> &values : rows) {
                klBenchBind(insert, values);
                // An INSERT gives no rows, so success is SQLITE_DONE; a broken constraint gives
                // another code and stops the program.
                check(db, sqlite3_step(insert), SQLITE_DONE, "cannot insert");
                // The reset makes the statement ready for the next row's values, sparing a new
                // preparation.
                sqlite3_reset(insert);
            }
            spent += KLBenchClock::now() - start;
        }
        start = KLBenchClock::now();
        check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "cannot commit");
        // The statement has to be finalized before the connection closes, or sqlite3_close would
        // refuse.
        sqlite3_finalize(insert);
        spent += KLBenchClock::now() - start;
        sqlite3_close(db);
        state.SetIterationTime(klBenchSeconds(spent));
        QDir(folder).removeRecursively();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // It is made first because both measures take their scratch folders from the environment's
    // instance.
    KLBenchEnvironment environment(argc, argv);

    KLBenchPair insert;
    insert.title = "insert through KLRequete, 100k rows";
    insert.floorTitle = "raw prepared INSERTs, no triggers";
    insert.goal = 1.2;
    insert.measure = measureRequete;
    insert.floor = rawLoop;
    insert.repetitions = 3;
    insert.warmUp = false;
    // One iteration already writes all the rows into a new file, and unitsPerIteration brings its
    // time back to one row.
    insert.iterations = 1;
    insert.unitsPerIteration = kRows;
    insert.unit = "/row";
    return klBenchRun(argc, argv, { insert });
}
