/*
 * Builds a family file with the oldest tables and fills it with the rows of a generated one, then
 * keeps it in the data folder for later runs. cachedPackage names the file after all that shapes
 * it, has makeOldest fill it in a scratch folder and moves it into place when finished. The copy
 * goes by the column names that both databases have, so that it needs no list of tables or columns
 * here.
 */
#include "support/KLBenchOldFiles.h"

#include "support/KLBenchEnvironment.h"
#include "support/KLBenchFamily.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace
{

// The same bytes are run as a script and hashed for the file's name, so that even a changed
// comment in a script makes a new file.
QByteArray oldestTables()
{
    QByteArray script;
    for (const char *name : { "tables-v0.sql", "favoris-v0.sql" }) {
        QFile file(QStringLiteral(KINLOOM_UPGRADE_SCRIPTS_DIR "/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            klBenchFail(QStringLiteral("cannot read ") + file.fileName());
        script += file.readAll();
    }
    return script;
}

// In the declared order. A table that the schema does not have gives no rows and so an empty list,
// which makeOldest relies on to skip it.
QStringList columns(KLDatabase &db, const QString &schema, const QString &table)
{
    QStringList names;
    if (auto rs = db.executeQuery(
            QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"), { table, schema })) {
        while (rs->next())
            names << rs->stringForColumnIndex(0);
    }
    return names;
}

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return quoted.join(QLatin1Char(','));
}

void run(KLDatabase &db, const QString &sql)
{
    if (!db.executeUpdate(sql))
        klBenchFail(QStringLiteral("%1: %2").arg(sql, db.lastErrorMessage()));
}

// The oldest file at the path, holding the rows of the generated database.
void makeOldest(const QString &databasePath, const QString &generatedDatabase, const QByteArray &tables)
{
    auto db = KLDatabase::databaseWithPath(databasePath);
    if (!db->open())
        klBenchFail(QStringLiteral("cannot create ") + databasePath);
    if (db->executeScript(QString::fromUtf8(tables)) != 0)
        klBenchFail(QStringLiteral("the tables of the oldest files: ") + db->lastErrorMessage());
    // The path is bound as a value, so that an apostrophe in it needs no quoting.
    if (!db->executeUpdate(QStringLiteral("ATTACH DATABASE ? AS generated"), { generatedDatabase }))
        klBenchFail(QStringLiteral("cannot read ") + generatedDatabase);
    QStringList tableNames;
    if (auto rs = db->executeQuery(
            QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name"))) {
        while (rs->next())
            tableNames << rs->stringForColumnIndex(0);
    }
    // One transaction for the whole copy; otherwise SQLite would commit after each statement,
    // which is much slower.
    run(*db, QStringLiteral("BEGIN"));
    for (const QString &table : std::as_const(tableNames)) {
        const QStringList generated = columns(*db, QStringLiteral("generated"), table);
        QStringList shared;
        for (const QString &column : columns(*db, QStringLiteral("main"), table)) {
            // SQLite ignores case in column names, and so does this test. A column only in the
            // generated file is dropped; one only in the old table gets its default.
            if (generated.contains(column, Qt::CaseInsensitive))
                shared << column;
        }
        // Also the case of a table that the generated file lacks; an empty column list would be a
        // syntax error.
        if (shared.isEmpty())
            continue;
        const QString names = quotedList(shared);
        run(*db,
            QStringLiteral("INSERT INTO main.\"%1\" (%2) SELECT %2 FROM generated.\"%1\"").arg(table, names));
    }
    // After the copy, which can bring in the generated file's own version.
    run(*db, QStringLiteral("UPDATE Preferences SET DatabaseVersion = 0, UserField = ''"));
    run(*db, QStringLiteral("COMMIT"));
    // Only after the commit: SQLite does not detach a database that an open transaction is using.
    run(*db, QStringLiteral("DETACH DATABASE generated"));
    db->close();
}

} // namespace

QString KLBenchOldFiles::cachedPackage(int persons)
{
    const QByteArray tables = oldestTables();
    const QString generated = KLBenchFamily::cachedPackage(persons);
    // A change of the oldest tables makes a new file.
    const QString name = QStringLiteral("oldest-%1-g%2-%3.kmw")
                             .arg(persons)
                             .arg(KLBenchFamily::kGeneratorVersion)
                             .arg(QString::fromLatin1(
                                 QCryptographicHash::hash(tables, QCryptographicHash::Md5).toHex().left(8)));
    const QString data = KLBenchEnvironment::dataFolder();
    const QString package = data + QLatin1Char('/') + name;
    if (QFileInfo(package).isDir())
        return package;

    // Never opened: it only tells where the database lies inside a package. The generated path has
    // to be read before the URL is changed to the new package.
    MyDocument probe;
    probe.setFileURL(QUrl::fromLocalFile(generated));
    const QString generatedDatabase = probe.databasePath();
    const QString building
        = KLBenchEnvironment::instance().newScratchFolder(QStringLiteral("oldest")) + QLatin1Char('/') + name;
    if (!QDir().mkpath(building + QStringLiteral("/Media")))
        klBenchFail(QStringLiteral("cannot make ") + building);
    probe.setFileURL(QUrl::fromLocalFile(building));
    makeOldest(probe.databasePath(), generatedDatabase, tables);
    // An interrupted run thus leaves no half-made package under the cached name. A folder is not
    // renamed across file systems, so the scratch folder has to be on the data folder's one.
    if (!QDir().rename(building, package))
        klBenchFail(QStringLiteral("cannot move the oldest file into ") + data);
    // Files of the same size made from other tables or generated files.
    for (const QString &older :
        QDir(data).entryList({ QStringLiteral("oldest-%1-*.kmw").arg(persons) }, QDir::Dirs)) {
        // The hyphen after the number in the pattern keeps other sizes: "oldest-1000-*" does not
        // match a file of 10000 persons.
        if (older != name)
            QDir(data + QLatin1Char('/') + older).removeRecursively();
    }
    return package;
}
