// Opening a family file of the oldest version, which upgrades it
// (MyDocument::readFromURL: backup, table rebuild, indexes and triggers,
// every upgrade step, signature, the copy into the package), against the
// same rebuild done by plain SQL on a copy of the file: each table copied
// into its new form with one INSERT ... SELECT, then the indexes and
// triggers. A last line compares the upgrades of the two sizes: the time
// grows with the size of the file, not faster.
#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"
#include "support/KLBenchFiles.h"
#include "support/KLBenchOldFiles.h"
#include "support/KLBenchRunner.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"

#include <QDir>
#include <QUrl>

#include <sqlite3.h>

namespace
{

// One row of sqlite_master: the sql is the statement that makes the object again.
struct SchemaObject {
    QString type;
    QString name;
    QString sql;
};

// The objects of the program's schema, tables first, in the order the
// scripts make them.
const std::vector<SchemaObject> &reference()
{
    static const std::vector<SchemaObject> objects = [] {
        std::vector<SchemaObject> list;
        // The program makes this database itself, so the floor follows its present schema without
        // a list to keep up to date here.
        const auto db = KLDatabaseFiler::CreateMemoryDB();
        if (!db)
            klBenchFail(QStringLiteral("cannot build the reference database"));
        // Objects without SQL are the indexes SQLite makes on its own, which come back with their
        // table. Names that go on after IndividusFullText are left out, while an object of exactly
        // that name stays. Within a type, rowid keeps the order of creation.
        if (auto rs = db->executeQuery(QStringLiteral(
                "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE "
                "'sqlite_%' "
                "AND name NOT LIKE 'IndividusFullText_%' "
                "ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid"))) {
            while (rs->next())
                list.push_back({ rs->stringForColumnIndex(0), rs->stringForColumnIndex(1),
                    rs->stringForColumnIndex(2) });
        }
        db->close();
        return list;
    }();
    return objects;
}

void exec(sqlite3 *db, const QString &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(message ? message : "");
        // Freed only after the text has been copied into reason.
        sqlite3_free(message);
        klBenchFail(QStringLiteral("%1: %2").arg(sql, reason));
    }
}

QStringList columnsOf(sqlite3 *db, const QString &table)
{
    QStringList names;
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql
        = QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot read the columns of ") + table);
    // The text is copied at each step, as SQLite's pointer does not hold beyond the next one.
    while (sqlite3_step(statement) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    // A statement left open would make sqlite3_close() in rebuildByPlainSql() return busy, and the
    // run would fail there.
    sqlite3_finalize(statement);
    return names;
}

// The rebuild by plain SQL, on the connection set up as the program sets up
// a working copy.
void rebuildByPlainSql(const QString &path)
{
    sqlite3 *db = nullptr;
    // Without the CREATE flag a wrong path is an error and not a new, empty database.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot open ") + path);
    // Set before BEGIN, since synchronous cannot be changed inside a transaction. A negative cache
    // size counts in KiB: 65,536 of them are 64 MiB.
    exec(db,
        QStringLiteral("PRAGMA synchronous = OFF; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -65536"));
    exec(db, QStringLiteral("BEGIN"));
    for (const SchemaObject &object : reference()) {
        // Tables come first in the list, so all rows are in place by the time this is reached.
        // Each index is then built in one go, and the new triggers do not fire for the copied
        // rows.
        if (object.type != QLatin1String("table")) {
            exec(db, object.sql);
            continue;
        }
        const QStringList old = columnsOf(db, object.name);
        // A table the old file does not have is made empty, with nothing to copy.
        if (old.isEmpty()) {
            exec(db, object.sql);
            continue;
        }
        const QString aside = object.name + QStringLiteral("_old");
        // Moving the old table aside frees its name, so the schema's statement can run unchanged.
        exec(db, QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(object.name, aside));
        exec(db, object.sql);
        QStringList shared;
        // Only columns present on both sides are copied, whatever their case, as SQLite ignores it
        // in names. With old (CodeID, nom, X) and new (CodeID, Nom, Y), the list is
        // "CodeID","Nom": X is lost and Y takes its default.
        for (const QString &column : columnsOf(db, object.name)) {
            if (old.contains(column, Qt::CaseInsensitive))
                shared << QLatin1Char('"') + column + QLatin1Char('"');
        }
        const QString names = shared.join(QLatin1Char(','));
        // The same list stands on both sides, so values are matched by name and a changed order of
        // columns does no harm.
        exec(db,
            QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %2 FROM \"%3\"").arg(object.name, names, aside));
        // Takes the old table's indexes and triggers with it, which frees their names for those
        // made at the end.
        exec(db, QStringLiteral("DROP TABLE \"%1\"").arg(aside));
    }
    exec(db, QStringLiteral("COMMIT"));
    if (sqlite3_close(db) != SQLITE_OK)
        klBenchFail(QStringLiteral("cannot close ") + path);
}

void measureUpgrade(benchmark::State &state, const QString &oldest)
{
    for (auto _ : state) {
        // The upgrade changes the file, so each iteration needs a fresh copy of the old package;
        // the copying stays outside the clock.
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("upgrade"));
        const QString package = KLBenchFiles::copyPackage(oldest, folder);
        MyDocument document;
        const auto start = KLBenchClock::now();
        if (!document.readFromURL(QUrl::fromLocalFile(package)))
            klBenchFail(QStringLiteral("cannot upgrade ") + package);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        // Shows that the upgrade really took place: a file merely opened would give a fine but
        // meaningless time.
        if (KLDatabaseFiler::GetDatabaseVersion(document.connection())
            != KLDatabaseFiler::referenceDatabaseVersion)
            klBenchFail(QStringLiteral("not upgraded: ") + package);
        // Closed before its folder is removed, so that no connection is open on the files being
        // deleted.
        document.close();
        QDir(folder).removeRecursively();
    }
}

void plainRebuild(benchmark::State &state, const QString &oldest)
{
    // Never reads the file; it only tells where the database lies inside the package.
    MyDocument probe;
    probe.setFileURL(QUrl::fromLocalFile(oldest));
    const QString database = probe.databasePath();
    for (auto _ : state) {
        const QString folder = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("rebuild"));
        const QString copy = folder + QStringLiteral("/copy.kinloom");
        KLBenchFiles::copyFile(database, copy);
        const auto start = KLBenchClock::now();
        rebuildByPlainSql(copy);
        state.SetIterationTime(klBenchSeconds(KLBenchClock::now() - start));
        QDir(folder).removeRecursively();
    }
}

// The package is captured by value in both lambdas, since the pair outlives this function.
KLBenchPair againstPlainSql(const char *title, int persons, int repetitions)
{
    const QString oldest = KLBenchOldFiles::cachedPackage(persons);
    KLBenchPair pair;
    pair.title = title;
    pair.floorTitle = "plain SQL rebuild of the same file";
    pair.goal = 3;
    pair.measure = [oldest](benchmark::State &state) { measureUpgrade(state, oldest); };
    pair.floor = [oldest](benchmark::State &state) { plainRebuild(state, oldest); };
    pair.repetitions = repetitions;
    pair.iterations = 1;
    return pair;
}

} // namespace

int main(int argc, char **argv)
{
    KLBenchEnvironment environment(argc, argv);
    // The schema and both old packages are made before the first run, so that no timing pays for
    // them.
    reference();
    const QString small = KLBenchOldFiles::cachedPackage(KLBenchFamily::kSmall);
    const QString large = KLBenchOldFiles::cachedPackage(KLBenchFamily::kLarge);

    KLBenchPair scaling;
    scaling.title = "upgrade from version 0, 100k persons";
    scaling.floorTitle = "the same upgrade of 10k persons";
    // The floor is the same upgrade with a tenth of the persons, so growth in step with the size
    // gives a ratio near 10. Twelve leaves a margin of a fifth: if 10k persons take 2 s, 100k may
    // take 24 s.
    scaling.goal = 12;
    scaling.measure = [large](benchmark::State &state) { measureUpgrade(state, large); };
    scaling.floor = [small](benchmark::State &state) { measureUpgrade(state, small); };
    scaling.repetitions = 3;
    scaling.warmUp = false;
    scaling.iterations = 1;
    return klBenchRun(argc, argv,
        { againstPlainSql("upgrade from version 0, 10k persons", KLBenchFamily::kSmall, 5),
            againstPlainSql("upgrade from version 0, 100k persons", KLBenchFamily::kLarge, 3), scaling });
}
