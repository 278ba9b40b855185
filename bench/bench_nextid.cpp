// Handing out a record identifier: KLRequete::nextID, inside a transaction
// of the caller as every writer calls it, against a plain read and write of
// the counter (SELECT NextID, UPDATE Preferences SET NextID) with statements
// prepared once, on the same connection and in the same kind of transaction.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/MyDocument.h"

#include <QUrl>

#include <sqlite3.h>

namespace
{

// Calls per iteration: the clock is read once for all of them.
constexpr int kCalls = 100;

MyDocument &document()
{
    return KLBenchFamily::openedScratchCopy(KLBenchFamily::kSmall);
}

void measureNextID(benchmark::State &state)
{
    KLRequete requete(&document());
    if (!requete.beginTransaction())
        klBenchFail(QStringLiteral("cannot begin a transaction"));
    for (auto _ : state) {
        qint64 last = 0;
        const auto start = KLBenchClock::now();
        for (int i = 0; i < kCalls; ++i)
            last = requete.nextID();
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (last < 1)
            klBenchFail(QStringLiteral("nextID gave no identifier"));
    }
    requete.rollbackTransaction();
}

sqlite3_stmt *prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot prepare: ") + QString::fromUtf8(sqlite3_errmsg(db)));
    return statement;
}

void rawCounter(benchmark::State &state)
{
    const auto db = document().connection();
    sqlite3 *handle = db->sqliteHandle();
    sqlite3_stmt *read = prepare(handle, "SELECT NextID FROM Preferences");
    sqlite3_stmt *write = prepare(handle, "UPDATE Preferences SET NextID = ?");
    if (!db->beginTransaction())
        klBenchFail(QStringLiteral("cannot begin a transaction"));
    for (auto _ : state) {
        qint64 last = 0;
        const auto start = KLBenchClock::now();
        for (int i = 0; i < kCalls; ++i) {
            if (sqlite3_step(read) != SQLITE_ROW)
                klBenchFail(QStringLiteral("no counter"));
            last = sqlite3_column_int64(read, 0);
            sqlite3_reset(read);
            sqlite3_bind_int64(write, 1, last + 1);
            if (sqlite3_step(write) != SQLITE_DONE)
                klBenchFail(QStringLiteral("cannot write the counter"));
            sqlite3_reset(write);
        }
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        if (last < 1)
            klBenchFail(QStringLiteral("no identifier"));
    }
    db->rollback();
    sqlite3_finalize(read);
    sqlite3_finalize(write);
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    document();

    KLBenchPair nextID;
    nextID.title = "nextID, in a transaction";
    nextID.floorTitle = "raw read + write of the counter";
    nextID.goal = 1.1;
    nextID.measure = measureNextID;
    nextID.floor = rawCounter;
    nextID.repetitions = 7;
    nextID.minTime = 0.3;
    nextID.unitsPerIteration = kCalls;
    return klBenchRun(argc, argv, { nextID });
}
