// Creation of family databases from the schema scripts, and the schema
// operations of the family-file layer, which KLDatabaseSchema carries out.
#include "Database/Moteur SQL/KLDatabaseFiler.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseSchema.h"
#include "Database/Moteur SQL/KLTransaction.h"

#include <QDebug>

bool KLDatabaseFiler::ExecuteSqlFile(
    const Database &db, const QString &name, const QString &openingMarker, const QString &closingMarker)
{
    return KLDatabaseSchema::ExecuteSqlFile(db, name, openingMarker, closingMarker);
}

bool KLDatabaseFiler::CreateTables(const Database &db)
{
    return KLDatabaseSchema::CreateTables(db);
}

bool KLDatabaseFiler::CreateIndexes(const Database &db)
{
    return KLDatabaseSchema::CreateIndexes(db);
}

bool KLDatabaseFiler::CreateTriggers(const Database &db)
{
    return KLDatabaseSchema::CreateTriggers(db);
}

bool KLDatabaseFiler::InitializeNewFile(const Database &db)
{
    return KLDatabaseSchema::InitializeNewFile(db);
}

QString KLDatabaseFiler::UUIDString()
{
    return KLDatabaseSchema::UUIDString();
}

// An empty result sends _upgradeUnderOverlay straight to the upgrade steps in a transaction of its
// own; a difference sends it through ReportDataBaseSchema instead.
std::optional<KLDatabaseSchema::Difference> KLDatabaseFiler::CompareDataBaseSchema(const Database &db)
{
    return KLDatabaseSchema::CompareDataBaseSchema(db);
}

bool KLDatabaseFiler::ReportDataBaseSchema(const Database &db, const KLDatabaseSchema::Difference &difference,
    MyDocument *document, KLProgressMonitor *overlay)
{
    // A null connection has to stop here, because GetDatabaseVersion(nullptr) answers with the
    // reference version and not with a file's.
    if (!db)
        return false;
    // The steps start from the version the file had before its tables were
    // rebuilt.
    const int oldVersion
        = static_cast<int>(qBound(qint64(0), GetDatabaseVersion(db), qint64(maximumDatabaseVersion)));
    // The steps go in as a callback that captures this call's locals by reference, so it must not
    // be kept after the return.
    return KLDatabaseSchema::ReportDataBaseSchema(
        db, difference, [&] { return _runUpgradeSteps(db, oldVersion, document, overlay); });
}

// Returns an open connection on a committed schema, or null. A failure closes the connection but
// leaves the file on disk, and CreateNewFamilyFile removes it.
KLDatabaseFiler::Database KLDatabaseFiler::CreateDBWithPath(const QString &path)
{
    Database db = KLDatabase::databaseWithPath(path);
    if (!db->open())
        return nullptr;
    PrefsDatabase(db);
    bool ok = false;
    {
        KLTransaction tx(db);
        // The chain stops at the first failure. Tables come first because SQLite refuses an index
        // or a trigger on a table that does not exist.
        ok = tx && CreateTables(db) && CreateIndexes(db) && CreateTriggers(db) && InitializeNewFile(db);
        if (ok) {
            const qint64 referenceVersion = GetDatabaseVersion(nullptr);
            // A file that would not open again is not made at all.
            ok = referenceVersion > 0 && _enregistreEtatMoulinette(db, referenceVersion)
                && CheckVersion(db) == 0;
            if (!ok)
                qWarning().noquote() << "The schema scripts did not make a family database at" << path;
        }
        ok = ok && tx.commit();
    }
    // The transaction object is already gone here, so the connection is closed with no
    // KLTransaction still using it.
    if (!ok) {
        db->close();
        return nullptr;
    }
    return db;
}

KLDatabaseFiler::Database KLDatabaseFiler::CreateMemoryDB()
{
    // Each connection opened on this name has a private database, which disappears when that
    // connection closes.
    Database db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    if (!db->open())
        return nullptr;
    PrefsDatabase(db);
    CreateTables(db);
    CreateIndexes(db);
    CreateTriggers(db);
    InitializeNewFile(db);
    return db;
}
