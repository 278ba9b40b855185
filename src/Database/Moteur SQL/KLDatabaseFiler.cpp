#include "Database/Moteur SQL/KLDatabaseFiler.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/SqlFunctions/JsonQuoteFunc.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLVersion.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace
{

// A text read as an integer the way the settings row has always been read:
// leading blanks and a sign allowed, digits up to the first other character.
// Read in 64 bits, so that a huge number is not cut down to a small one;
// a number beyond 64 bits gives the nearest 64-bit value.
qint64 leadingInt(const QString &text)
{
    return static_cast<qint64>(std::strtoll(text.toUtf8().constData(), nullptr, 10));
}

} // namespace

void KLDatabaseFiler::PrefsDatabase(const Database &db)
{
    if (!db)
        return;
    db->createScalarFunction(
        QStringLiteral("jsonquote"), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, JsonQuoteFunc);
    db->setShouldCacheStatements(true);
    db->setTraceExecution(false);
    db->setBusyRetryTimeout(500);
    // A family database is copied as one file: none of its data may wait in
    // a write-ahead log beside it (a file from elsewhere may be in that mode).
    if (auto rs = db->executeQuery(QStringLiteral("PRAGMA journal_mode = DELETE")))
        rs->next();
    // Writes in bulk: the statement journals that triggers need inside a
    // transaction stay in memory instead of spilling to temporary files, and
    // a page cache of up to 64 MiB (taken as pages are read) keeps the pages
    // of the tables and indexes being written.
    db->executeUpdate(QStringLiteral("PRAGMA temp_store = MEMORY"));
    db->executeUpdate(QStringLiteral("PRAGMA cache_size = %1").arg(-pageCacheKibibytes));
}

void KLDatabaseFiler::PrefsWorkingCopy(const Database &db)
{
    if (!db)
        return;
    PrefsDatabase(db);
    db->executeUpdate(QStringLiteral("PRAGMA synchronous = OFF"));
}

void KLDatabaseFiler::clearSqlCache(const Database &db)
{
    if (!db)
        return;
    db->executeUpdate(QStringLiteral("PRAGMA cache_size = 0"));
    db->executeUpdate(QStringLiteral("PRAGMA cache_size = 2000"));
}

bool KLDatabaseFiler::IsKinloomPCFile(const QString &path)
{
    // The path may come from elsewhere (a disk's copy): it is opened without
    // waiting, as a pipe or a device would have the open wait for a writer,
    // and read only when it is a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    char head[8];
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool whole = regular && ::pread(fd, head, sizeof head, 0) == ssize_t(sizeof head);
    ::close(fd);
    return whole && QByteArrayView(head, sizeof head) == QByteArrayView("KINLOOM\0", 8);
}

namespace
{

// What tells the schema scripts that the reference database is built from:
// the application language (the initial rows come in it), the path of each
// script and, for a script read from a file, its text. The program's own
// scripts are resources, which never change while it runs: their paths
// tell them.
QByteArray schemaScriptsIdentity()
{
    QByteArray text = KLLocaleCat::currentAppLanguage().toUtf8() + '\0';
    // With no scripts on the search path, those of the program are used:
    // the language alone tells them, and nothing is looked up.
    if (QDir::searchPaths(QStringLiteral("kinloomscripts")).isEmpty())
        return text;
    const QStringList paths { KLDatabaseSchema::scriptPath(QStringLiteral("createTables")),
        KLDatabaseSchema::scriptPath(QStringLiteral("createIndexes")),
        KLDatabaseSchema::scriptPath(QStringLiteral("createTriggers")),
        KLDatabaseSchema::scriptPath(QStringLiteral("initializeNewFile"), QStringLiteral("en")),
        KLDatabaseSchema::scriptPath(QStringLiteral("initializeNewFile"), QStringLiteral("fr")) };
    for (const QString &path : paths) {
        text += path.toUtf8() + '\0';
        if (!path.startsWith(QLatin1Char(':'))) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        text += '\0';
    }
    return text;
}

// What the open and the signature need of the reference database, which the
// schema scripts build: its version, its table names and the statements that
// made them.
struct ReferenceFacts {
    qint64 version = 0;
    QStringList tables;
    QHash<QString, QString> tableStatements;
};

// Building the reference database runs every script: what it tells is kept
// for as long as the scripts stay the same.
ReferenceFacts referenceFacts()
{
    static QMutex cacheLock;
    static QByteArray cachedScripts;
    static ReferenceFacts cached;
    const QByteArray scripts = schemaScriptsIdentity();
    QMutexLocker locker(&cacheLock);
    if (cached.version > 0 && scripts == cachedScripts)
        return cached;
    const KLDatabaseFiler::Database reference = KLDatabaseFiler::CreateMemoryDB();
    if (!reference)
        return {};
    ReferenceFacts facts;
    if (auto rs = reference->executeQuery(QStringLiteral("SELECT DatabaseVersion FROM Preferences"));
        rs && rs->next())
        facts.version = leadingInt(rs->stringForColumnIndex(0));
    if (auto rs = reference->executeQuery(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"))) {
        while (rs->next()) {
            const QString name = rs->stringForColumnIndex(0);
            facts.tables.append(name);
            facts.tableStatements.insert(name, rs->stringForColumnIndex(1));
        }
    }
    reference->close();
    // DatabaseVersion never holds more than 22, which stands for 23.
    if (facts.version == 22)
        facts.version = 23;
    cached = facts;
    cachedScripts = scripts;
    return cached;
}

} // namespace

QStringList KLDatabaseFiler::referenceTableNames()
{
    return referenceFacts().tables;
}

QHash<QString, QString> KLDatabaseFiler::referenceTableStatements()
{
    return referenceFacts().tableStatements;
}

std::optional<qint64> KLDatabaseFiler::readDatabaseVersion(const Database &db)
{
    if (!db)
        return std::nullopt;
    // The cast reads a stored integer whole, a real beyond 64 bits as the
    // largest integer and a text by its leading digits.
    auto rs = db->executeQuery(QStringLiteral(
        "SELECT typeof(DatabaseVersion), CAST(DatabaseVersion AS INTEGER), DatabaseVersion, UserField "
        "FROM Preferences"));
    if (!rs || !rs->next())
        return std::nullopt;
    const QString type = rs->stringForColumnIndex(0);
    if (type == QLatin1String("text")) {
        // A text that does not begin with a number holds no version.
        static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9]"));
        if (!number.match(rs->stringForColumnIndex(2)).hasMatch())
            return std::nullopt;
    } else if (type != QLatin1String("integer") && type != QLatin1String("real")) {
        return std::nullopt;
    }
    qint64 version = rs->longLongIntForColumnIndex(1);
    // Version 23 is kept as 22 with "23" in UserField.
    if (version == 22 && leadingInt(rs->stringForColumnIndex(3)) > 22)
        version = 23;
    return version;
}

qint64 KLDatabaseFiler::GetDatabaseVersion(const Database &db)
{
    if (!db)
        return referenceFacts().version;
    return readDatabaseVersion(db).value_or(0);
}

int KLDatabaseFiler::CheckVersion(const Database &db)
{
    const qint64 version = GetDatabaseVersion(db);
    const qint64 reference = GetDatabaseVersion(nullptr);
    return version > reference ? -1 : version < reference ? 1 : 0;
}

QString KLDatabaseFiler::GetVersion(const Database &db)
{
    // The reference database holds one settings row; its last row is the
    // one its scripts wrote last.
    const Database source = db ? db : CreateMemoryDB();
    if (!source)
        return QString();
    QString version;
    if (auto rs = source->executeQuery(db
                ? QStringLiteral("SELECT LastModifier FROM Preferences ORDER BY rowid LIMIT 1")
                : QStringLiteral("SELECT LastModifier FROM Preferences ORDER BY rowid DESC LIMIT 1"));
        rs && rs->next())
        version = rs->stringForColumnIndex(0);
    if (!db)
        source->close();
    return version;
}

bool KLDatabaseFiler::_enregistreEtatMoulinette(const Database &db, qint64 version)
{
    if (!db)
        return false;
    if (version != 23)
        return true;
    return db->executeUpdate(QStringLiteral("UPDATE Preferences SET UserField = '23'"));
}

namespace
{

KLDatabaseFiler::UpgradeSteps &upgradeStepsHook()
{
    static KLDatabaseFiler::UpgradeSteps hook;
    return hook;
}

KLDatabaseFiler::UpgradeSteps &programUpgradeSteps()
{
    static KLDatabaseFiler::UpgradeSteps steps;
    return steps;
}

} // namespace

void KLDatabaseFiler::setUpgradeStepsHook(UpgradeSteps hook)
{
    upgradeStepsHook() = std::move(hook);
}

void KLDatabaseFiler::setProgramUpgradeSteps(UpgradeSteps steps)
{
    programUpgradeSteps() = std::move(steps);
}

bool KLDatabaseFiler::_runUpgradeSteps(
    const Database &db, int oldVersion, MyDocument *document, KLProgressMonitor *overlay)
{
    KLSilentProgress silent;
    if (!overlay)
        overlay = &silent;
    if (upgradeStepsHook())
        return upgradeStepsHook()(db, oldVersion, document, overlay);
    if (programUpgradeSteps())
        return programUpgradeSteps()(db, oldVersion, document, overlay);
    qWarning("No upgrade steps from version %d", oldVersion);
    return false;
}

// --- Services of the application ----------------------------------------------

QString KLDatabaseFiler::_temporaryFolder()
{
    return KLVTL_URL::folderTemporary();
}

QString KLDatabaseFiler::_runningVersion()
{
    return KLVersion::currentVersionApplication();
}
