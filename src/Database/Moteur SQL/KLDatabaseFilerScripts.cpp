// Creation of family databases from the schema scripts.
#include "Database/Moteur SQL/KLDatabaseFiler.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLLocaleCat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QUuid>

QString KLDatabaseFiler::_scriptPath(const QString &name, const QString &subFolder)
{
    QStringList roots = QDir::searchPaths(QStringLiteral("kinloomscripts"));
    if (roots.isEmpty())
        roots.append(QStringLiteral(":/data"));
    const QString relative
        = (subFolder.isEmpty() ? QString() : subFolder + QLatin1Char('/')) + name + QStringLiteral(".txt");
    for (const QString &root : std::as_const(roots)) {
        const QString path = root + QLatin1Char('/') + relative;
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

bool KLDatabaseFiler::_ExecuteSqlFile(const Database &db, const QString &name, const QString &subFolder)
{
    const QString path = _scriptPath(name, subFolder);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Schema script missing:" << name;
        return false;
    }
    db->executeScript(QString::fromUtf8(file.readAll()));
    return true;
}

bool KLDatabaseFiler::_CreateTables(const Database &db)
{
    return _ExecuteSqlFile(db, QStringLiteral("createTables"));
}

bool KLDatabaseFiler::_CreateIndexes(const Database &db)
{
    return _ExecuteSqlFile(db, QStringLiteral("createIndexes"));
}

bool KLDatabaseFiler::CreateTriggers(const Database &db)
{
    return _ExecuteSqlFile(db, QStringLiteral("createTriggers"));
}

bool KLDatabaseFiler::_InitializeNewFile(const Database &db)
{
    if (!_ExecuteSqlFile(db, QStringLiteral("initializeNewFile"), KLLocaleCat::currentAppLanguage()))
        return false;
    return db->executeUpdate(QStringLiteral("UPDATE Preferences set GUID=?, VersionText=?, DateCreation=?;"),
        { _UUIDString(), QStringLiteral("KINLOOM_OSX ") + _runningVersion(),
            KLDateCat::currentSqlDateTime() });
}

QString KLDatabaseFiler::_UUIDString()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

KLDatabaseFiler::Database KLDatabaseFiler::CreateDBWithPath(const QString &path)
{
    Database db = KLDatabase::databaseWithPath(path);
    if (!db->open())
        return nullptr;
    _PrefsDatabase(db);
    if (!db->beginTransaction()) {
        db->close();
        return nullptr;
    }
    const int referenceVersion = GetDatabaseVersion(nullptr);
    bool ok = _CreateTables(db) && _CreateIndexes(db) && CreateTriggers(db) && _InitializeNewFile(db);
    if (ok) {
        _enregistreEtatMoulinette(db, referenceVersion);
        // A file that would not open again is not made at all.
        ok = GetDatabaseVersion(db) == referenceVersion;
    }
    if (!ok) {
        qWarning().noquote() << "The schema scripts did not make a family database at" << path;
        db->rollback();
        db->close();
        return nullptr;
    }
    if (!db->commit()) {
        db->close();
        return nullptr;
    }
    return db;
}

KLDatabaseFiler::Database KLDatabaseFiler::CreateMemoryDB()
{
    Database db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    if (!db->open())
        return nullptr;
    _PrefsDatabase(db);
    _CreateTables(db);
    _CreateIndexes(db);
    CreateTriggers(db);
    _InitializeNewFile(db);
    return db;
}
