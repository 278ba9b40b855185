#include "Database/Moteur SQL/KLDatabase.h"

#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLStatement.h"

#include <QDebug>
#include <QMetaType>
#include <QUrl>

#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace
{

constexpr auto busyWait = std::chrono::microseconds(20);
// A lock held longer than the first retries (a worker reading the whole
// file, a save) is waited for by longer steps: the retries given to a
// family file's connection then span about a second instead of a few
// milliseconds, and a write of the user waits for a reader instead of
// failing.
constexpr int quickRetries = 50;
constexpr auto patientBusyWait = std::chrono::milliseconds(2);

std::chrono::microseconds waitAfterRetries(int retries)
{
    return retries <= quickRetries ? busyWait : patientBusyWait;
}
constexpr qsizetype maximumCachedTexts = 1000;
std::atomic<int> s_statementsWaiting { 0 };

// True when nothing but blanks, comments and semicolons follows a statement.
bool onlyTrailingNoise(sqlite3 *db, const char *tail)
{
    if (!tail || !*tail)
        return true;
    sqlite3_stmt *next = nullptr;
    const int rc = sqlite3_prepare_v2(db, tail, -1, &next, nullptr);
    if (next)
        sqlite3_finalize(next);
    return rc == SQLITE_OK && !next;
}

// The library itself rolled back the transaction that callers still hold
// open (a failure such as a full disk or an OR ROLLBACK conflict): until they
// end it, nothing more may run, since it would commit at once on its own.
bool transactionEndedByLibrary(sqlite3 *db, int depth)
{
    if (!db || depth == 0 || !sqlite3_get_autocommit(db))
        return false;
    qWarning("The transaction was rolled back by the database; it must be ended first");
    return true;
}

QByteArray transactionText(int level, int step)
{
    if (level == 0) {
        // A reading transaction takes its shared lock at its first read and
        // so waits for no other reader of the file.
        static const char *const outer[] = { "BEGIN EXCLUSIVE TRANSACTION;", "COMMIT TRANSACTION;",
            "ROLLBACK TRANSACTION;", "BEGIN DEFERRED TRANSACTION;" };
        return outer[step];
    }
    static const char *const inner[] = { "SAVEPOINT kl_savepoint_%1;", "RELEASE SAVEPOINT kl_savepoint_%1;",
        "ROLLBACK TRANSACTION TO SAVEPOINT kl_savepoint_%1;", "SAVEPOINT kl_savepoint_%1;" };
    // The savepoint that makes the depth n + 1 is named after n.
    return QByteArray(inner[step]).replace("%1", QByteArray::number(level));
}

} // namespace

std::shared_ptr<KLDatabase> KLDatabase::databaseWithPath(const QString &path)
{
    return std::shared_ptr<KLDatabase>(new KLDatabase(path));
}

std::shared_ptr<KLDatabase> KLDatabase::database()
{
    return databaseWithPath(QString());
}

KLDatabase::KLDatabase(const QString &path)
    : m_path(path)
{
}

KLDatabase::~KLDatabase()
{
    close();
}

void KLDatabase::prepareLibrary()
{
    static const bool prepared = [] {
        // The program reads no memory statistics of the library. Without
        // them no allocation of the library takes a lock shared by every
        // connection: reading a schema and closing a connection take a fifth
        // less time.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)prepared;
}

bool KLDatabase::open()
{
    return openWithFlags(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool KLDatabase::openReadOnly()
{
    return openWithFlags(SQLITE_OPEN_READONLY);
}

bool KLDatabase::openReadOnlyForOneThread()
{
    return openWithFlags(SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

bool KLDatabase::openReadOnlyImmutable()
{
    if (m_path.isEmpty() || m_path == QLatin1String(":memory:"))
        return false;
    // Every character of the path but the unreserved ones and "/" is
    // percent-encoded, so that "?", "#" and "%" of a folder name stay part
    // of the path.
    const QByteArray uri = "file:" + QUrl::toPercentEncoding(m_path, "/") + "?mode=ro&immutable=1";
    return openWithFlags(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, uri);
}

bool KLDatabase::openWithFlags(int flags, const QByteArray &name)
{
    QMutexLocker locker(&m_lock);
    if (m_db)
        return true;
    prepareLibrary();
    const QByteArray path = name.isEmpty() ? m_path.toUtf8() : name;
    sqlite3 *db = nullptr;
    if (!(flags & SQLITE_OPEN_NOMUTEX))
        flags |= SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(path.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        qWarning("error opening!: %d", rc);
        if (db) {
            qWarning("error description %s", sqlite3_errmsg(db));
            sqlite3_close(db);
        }
        return false;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // A statement's plan depends on its text alone, not on the values bound:
    // otherwise every new value given to a LIKE pattern makes SQLite compile
    // the cached statement again. No column of ours has the NOCASE collation
    // that would let such a pattern use an index.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
    m_db = db;
    m_transactionDepth = 0;
    m_flatBaseDepth = 0;
    m_flatLevelChanges.clear();
    m_flatBroken = false;
    return true;
}

bool KLDatabase::close()
{
    QMutexLocker locker(&m_lock);
    if (!m_db)
        return true;
    const std::set<KLResultSet *> openResultSets = m_openResultSets;
    for (KLResultSet *resultSet : openResultSets)
        resultSet->connectionClosing();
    m_openResultSets.clear();
    clearCachedStatements();
    finalizeTransactionStatements();

    // Only the statements this object made are finalised here. Others belong
    // to their makers (the full-text module keeps statements of its own and
    // finalises them itself when the library disconnects it): the library
    // closes the connection once they are finalised.
    int retries = 0;
    for (;;) {
        const int rc = sqlite3_close_v2(m_db);
        if (rc == SQLITE_OK)
            break;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            ++retries;
            if (m_busyRetryTimeout > 0 && retries > m_busyRetryTimeout) {
                qWarning("Database busy, unable to close");
                return false;
            }
            std::this_thread::sleep_for(waitAfterRetries(retries));
            continue;
        }
        qWarning("error closing!: %d", rc);
        return false;
    }
    m_db = nullptr;
    m_transactionDepth = 0;
    m_flatBaseDepth = 0;
    m_flatLevelChanges.clear();
    m_flatBroken = false;
    return true;
}

bool KLDatabase::waitWhileBusy(int &retries)
{
    ++retries;
    if (m_busyRetryTimeout > 0 && retries > m_busyRetryTimeout) {
        qWarning("Database busy");
        return false;
    }
    std::this_thread::sleep_for(waitAfterRetries(retries));
    return true;
}

int KLDatabase::prepareWhileBusy(const QByteArray &text, sqlite3_stmt **statement, const char **tail)
{
    int retries = 0;
    for (;;) {
        const int rc
            = sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), statement, tail);
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || !waitWhileBusy(retries))
            return rc;
    }
}

int KLDatabase::statementsWaitingForLock()
{
    return s_statementsWaiting.load();
}

int KLDatabase::stepStatement(sqlite3_stmt *statement)
{
    int retries = 0;
    // Counted while it waits, from its first refusal to its return.
    struct Waiting {
        bool counted = false;
        ~Waiting()
        {
            if (counted)
                --s_statementsWaiting;
        }
    } waiting;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            return rc;
        if (!waiting.counted) {
            waiting.counted = true;
            ++s_statementsWaiting;
        }
        if (!waitWhileBusy(retries))
            return rc;
    }
}

bool KLDatabase::bindValues(KLStatement &prepared, const QVariantList &values, const QString &sql)
{
    sqlite3_stmt *statement = prepared.statement();
    const int expected = sqlite3_bind_parameter_count(statement);
    if (expected != values.size()) {
        qWarning().noquote() << "Error: the bind count is not correct for the # of variables" << values.size()
                             << "!=" << expected << "(" << sql << ")";
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        const int position = i + 1;
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, position);
        } else {
            switch (value.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
                rc = sqlite3_bind_int64(statement, position, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(statement, position, value.toDouble());
                break;
            // Texts and blobs stay with the statement until it is reset: the
            // library reads them where they are.
            case QMetaType::QByteArray: {
                QByteArray bytes = value.toByteArray();
                const auto size = static_cast<sqlite3_uint64>(bytes.size());
                if (bytes.isEmpty())
                    rc = sqlite3_bind_zeroblob(statement, position, 0);
                else
                    rc = sqlite3_bind_blob64(
                        statement, position, prepared.keepBound(std::move(bytes)), size, SQLITE_STATIC);
                break;
            }
            default: {
                if (!value.canConvert<QString>()) {
                    qWarning("Error: cannot bind a value of type %s", value.typeName());
                    return false;
                }
                QByteArray text = value.toString().toUtf8();
                const auto size = static_cast<sqlite3_uint64>(text.size());
                const char *bytes = text.isNull() ? "" : prepared.keepBound(std::move(text));
                rc = sqlite3_bind_text64(statement, position, bytes, size, SQLITE_STATIC, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            qWarning("Error binding value %d: %s", position, sqlite3_errmsg(m_db));
            return false;
        }
    }
    return true;
}

std::shared_ptr<KLStatement> KLDatabase::prepare(
    const QString &sql, const QVariantList &values, bool useCache)
{
    if (!m_db) {
        qWarning("The database is not open");
        return nullptr;
    }
    std::shared_ptr<KLStatement> statement;
    const bool cache = useCache && m_shouldCacheStatements;
    if (cache) {
        // An idle cached statement was reset when it was last released.
        const auto found = m_cachedStatements.constFind(sql);
        if (found != m_cachedStatements.constEnd()) {
            for (const std::shared_ptr<KLStatement> &cached : found.value()) {
                if (!cached->inUse() && cached->statement()) {
                    statement = cached;
                    break;
                }
            }
        }
    }
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt *handle = nullptr;
        const char *tail = nullptr;
        const int rc = prepareWhileBusy(text, &handle, &tail);
        if (rc != SQLITE_OK || !handle) {
            if (rc != SQLITE_OK)
                qWarning().noquote() << "DB Error:" << rc << sqlite3_errmsg(m_db) << "\n  DB Query:" << sql;
            else
                qWarning().noquote() << "DB Error: no statement in" << sql;
            if (handle)
                sqlite3_finalize(handle);
            return nullptr;
        }
        if (!onlyTrailingNoise(m_db, tail)) {
            qWarning().noquote() << "DB Error: more than one statement refused\n  DB Query:" << sql;
            sqlite3_finalize(handle);
            return nullptr;
        }
        statement = std::make_shared<KLStatement>(handle, sql);
        if (cache) {
            // Texts that never come back (values written into them) must not
            // pile up: past a bound the idle statements are dropped.
            if (m_cachedStatements.size() >= maximumCachedTexts)
                clearCachedStatements();
            m_cachedStatements[sql].append(statement);
            statement->setCached(true);
        }
    }
    if (!bindValues(*statement, values, sql)) {
        releaseStatement(statement);
        return nullptr;
    }
    return statement;
}

void KLDatabase::releaseStatement(const std::shared_ptr<KLStatement> &statement)
{
    if (!statement)
        return;
    statement->setInUse(false);
    if (statement->isCached())
        statement->reset();
    else
        statement->finalize();
}

std::unique_ptr<KLResultSet> KLDatabase::executeQuery(const QString &sql, const QVariantList &values)
{
    QMutexLocker locker(&m_lock);
    if (m_traceExecution)
        qDebug().noquote() << this << "executeQuery:" << sql;
    std::shared_ptr<KLStatement> statement = prepare(sql, values, true);
    if (!statement)
        return nullptr;
    statement->setInUse(true);
    auto resultSet = std::make_unique<KLResultSet>(shared_from_this(), statement);
    m_openResultSets.insert(resultSet.get());
    return resultSet;
}

void KLDatabase::resultSetClosed(KLResultSet *resultSet, const std::shared_ptr<KLStatement> &statement)
{
    QMutexLocker locker(&m_lock);
    m_openResultSets.erase(resultSet);
    releaseStatement(statement);
}

bool KLDatabase::executeUpdate(const QString &sql, const QVariantList &values)
{
    QMutexLocker locker(&m_lock);
    if (m_traceExecution)
        qDebug().noquote() << this << "executeUpdate:" << sql;
    if (transactionEndedByLibrary(m_db, m_transactionDepth))
        return false;
    std::shared_ptr<KLStatement> statement = prepare(sql, values, true);
    if (!statement)
        return false;
    statement->setInUse(true);
    int rc;
    do {
        rc = stepStatement(statement->statement());
    } while (rc == SQLITE_ROW);
    const bool ok = rc == SQLITE_DONE;
    if (!ok)
        qWarning().noquote() << "Error calling sqlite3_step (" << rc << ":" << sqlite3_errmsg(m_db)
                             << ") eu\n  " << sql;
    releaseStatement(statement);
    return ok;
}

std::optional<qint64> KLDatabase::int64ForQuery(const QString &sql, const QVariantList &values)
{
    QMutexLocker locker(&m_lock);
    if (m_traceExecution)
        qDebug().noquote() << this << "int64ForQuery:" << sql;
    std::shared_ptr<KLStatement> statement = prepare(sql, values, true);
    if (!statement)
        return std::nullopt;
    std::optional<qint64> value;
    const int rc = stepStatement(statement->statement());
    if (rc == SQLITE_ROW)
        value = sqlite3_column_int64(statement->statement(), 0);
    else if (rc != SQLITE_DONE)
        qWarning().noquote() << "Error calling sqlite3_step (" << rc << ":" << sqlite3_errmsg(m_db)
                             << ") iq\n  " << sql;
    releaseStatement(statement);
    return value;
}

bool KLDatabase::executeForEachRow(
    const QString &sql, const QVariantList &values, const std::function<bool(sqlite3_stmt *)> &row)
{
    QMutexLocker locker(&m_lock);
    if (m_traceExecution)
        qDebug().noquote() << this << "executeQuery:" << sql;
    std::shared_ptr<KLStatement> statement = prepare(sql, values, false);
    if (!statement)
        return false;
    int rc;
    while ((rc = stepStatement(statement->statement())) == SQLITE_ROW) {
        if (!row(statement->statement())) {
            rc = SQLITE_DONE;
            break;
        }
    }
    statement->finalize();
    return rc == SQLITE_DONE;
}

int KLDatabase::executeScript(const QString &script)
{
    QMutexLocker locker(&m_lock);
    const QByteArray text = script.toUtf8();
    int failures = 0;
    QByteArray pending;
    qsizetype start = 0;
    // The library tells where a statement ends (quotes, comments and
    // trigger bodies included); each complete statement runs on its own.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != ';')
            continue;
        pending = text.mid(start, i - start + 1);
        if (!sqlite3_complete(pending.constData()))
            continue;
        start = i + 1;
        if (onlyTrailingNoise(m_db, pending.constData()))
            continue;
        if (!executeUpdate(QString::fromUtf8(pending)))
            ++failures;
    }
    // A last statement without its semicolon runs too; an unfinished one
    // (an open quote, a trigger without its END) fails and is counted.
    const QByteArray rest = text.mid(start);
    if (!onlyTrailingNoise(m_db, rest.constData()) && !executeUpdate(QString::fromUtf8(rest)))
        ++failures;
    return failures;
}

bool KLDatabase::tableHasColumn(const QString &table, const QString &column) const
{
    QMutexLocker locker(&m_lock);
    if (!m_db)
        return false;
    const QByteArray tableName = table.toUtf8();
    const QByteArray columnName = column.toUtf8();
    return sqlite3_table_column_metadata(m_db, "main", tableName.constData(), columnName.constData(), nullptr,
               nullptr, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

qint64 KLDatabase::lastInsertRowId() const
{
    QMutexLocker locker(&m_lock);
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int KLDatabase::changes() const
{
    QMutexLocker locker(&m_lock);
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool KLDatabase::hasPendingWrites() const
{
    QMutexLocker locker(&m_lock);
    return m_db && sqlite3_txn_state(m_db, nullptr) == SQLITE_TXN_WRITE;
}

qint64 KLDatabase::totalChanges() const
{
    QMutexLocker locker(&m_lock);
    return m_db ? sqlite3_total_changes64(m_db) : 0;
}

qint64 KLDatabase::dataVersion()
{
    auto rs = executeQuery(QStringLiteral("PRAGMA data_version"));
    return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : -1;
}

bool KLDatabase::runTransactionStatement(int level, TransactionStep step)
{
    if (m_transactionStatements.size() <= static_cast<size_t>(level))
        m_transactionStatements.resize(level + 1, {});
    sqlite3_stmt *&statement = m_transactionStatements[level][step];
    if (!statement) {
        const QByteArray text = transactionText(level, step);
        const int rc = prepareWhileBusy(text, &statement, nullptr);
        if (rc != SQLITE_OK || !statement) {
            qWarning().noquote() << "Transaction error (" << rc << ":" << sqlite3_errmsg(m_db) << ")"
                                 << QString::fromUtf8(text);
            sqlite3_finalize(statement);
            statement = nullptr;
            return false;
        }
    }
    const int rc = stepStatement(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        qWarning().noquote() << "Transaction error (" << rc << ":" << sqlite3_errmsg(m_db) << ")"
                             << QString::fromUtf8(sqlite3_sql(statement));
        return false;
    }
    return true;
}

void KLDatabase::finalizeTransactionStatements()
{
    for (auto &level : m_transactionStatements) {
        for (sqlite3_stmt *&statement : level) {
            sqlite3_finalize(statement);
            statement = nullptr;
        }
    }
    m_transactionStatements.clear();
}

bool KLDatabase::beginTransaction(TransactionKind kind)
{
    QMutexLocker locker(&m_lock);
    if (!m_db || transactionEndedByLibrary(m_db, m_transactionDepth))
        return false;
    if (m_flatBaseDepth > 0 && m_transactionDepth >= m_flatBaseDepth) {
        m_flatLevelChanges.push_back(sqlite3_total_changes64(m_db));
        ++m_transactionDepth;
        return true;
    }
    if (runTransactionStatement(
            m_transactionDepth, kind == TransactionKind::Reading ? BeginReading : Begin)) {
        ++m_transactionDepth;
        return true;
    }
    return false;
}

bool KLDatabase::commit()
{
    QMutexLocker locker(&m_lock);
    if (!m_db || m_transactionDepth == 0)
        return false;
    if (sqlite3_get_autocommit(m_db)) {
        // The library already ended the whole transaction (a failure that
        // rolls back by itself): nothing is committed at any level.
        --m_transactionDepth;
        endFlatLevel();
        return false;
    }
    if (m_flatBaseDepth > 0 && m_transactionDepth > m_flatBaseDepth) {
        m_flatLevelChanges.pop_back();
        --m_transactionDepth;
        return !m_flatBroken;
    }
    // The transaction that holds flat levels one of which could not be
    // undone stays open, for its guard to roll it back.
    if (m_flatBaseDepth > 0 && m_transactionDepth == m_flatBaseDepth && m_flatBroken)
        return false;
    if (!runTransactionStatement(m_transactionDepth - 1, Release))
        return false;
    --m_transactionDepth;
    endFlatLevel();
    return true;
}

bool KLDatabase::rollback()
{
    QMutexLocker locker(&m_lock);
    if (!m_db || m_transactionDepth == 0)
        return false;
    if (m_flatBaseDepth > 0 && m_transactionDepth > m_flatBaseDepth) {
        // Nothing undoes a flat level's writes but the whole transaction.
        if (!sqlite3_get_autocommit(m_db) && sqlite3_total_changes64(m_db) != m_flatLevelChanges.back())
            m_flatBroken = true;
        m_flatLevelChanges.pop_back();
        --m_transactionDepth;
        return true;
    }
    bool ok = true;
    if (!sqlite3_get_autocommit(m_db)) {
        const int level = m_transactionDepth - 1;
        if (level == 0)
            ok = runTransactionStatement(level, RollbackTo);
        else
            ok = runTransactionStatement(level, RollbackTo) && runTransactionStatement(level, Release);
    }
    if (ok) {
        --m_transactionDepth;
        endFlatLevel();
    }
    return ok;
}

bool KLDatabase::beginFlatSavepoints()
{
    QMutexLocker locker(&m_lock);
    if (!m_db || m_transactionDepth == 0 || m_flatBaseDepth > 0)
        return false;
    m_flatBaseDepth = m_transactionDepth;
    m_flatLevelChanges.clear();
    m_flatBroken = false;
    return true;
}

void KLDatabase::endFlatSavepoints()
{
    QMutexLocker locker(&m_lock);
    // Levels still open inside stay flat until they end.
    if (m_transactionDepth <= m_flatBaseDepth) {
        m_flatBaseDepth = 0;
        m_flatLevelChanges.clear();
        m_flatBroken = false;
    }
}

bool KLDatabase::flatSavepointsBroken() const
{
    QMutexLocker locker(&m_lock);
    return m_flatBaseDepth > 0 && m_flatBroken;
}

void KLDatabase::endFlatLevel()
{
    // The transaction that held the flat levels has ended.
    if (m_flatBaseDepth > 0 && m_transactionDepth < m_flatBaseDepth) {
        m_flatBaseDepth = 0;
        m_flatLevelChanges.clear();
        m_flatBroken = false;
    }
}

bool KLDatabase::createScalarFunction(
    const QString &name, int argumentCount, int flags, ScalarFunction function, void *userData)
{
    QMutexLocker locker(&m_lock);
    if (!m_db)
        return false;
    const QByteArray utf8 = name.toUtf8();
    return sqlite3_create_function_v2(
               m_db, utf8.constData(), argumentCount, flags, userData, function, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

void KLDatabase::setShouldCacheStatements(bool shouldCache)
{
    QMutexLocker locker(&m_lock);
    m_shouldCacheStatements = shouldCache;
    if (!shouldCache)
        clearCachedStatements();
}

void KLDatabase::clearCachedStatements()
{
    QMutexLocker locker(&m_lock);
    for (const QList<std::shared_ptr<KLStatement>> &list : std::as_const(m_cachedStatements)) {
        for (const std::shared_ptr<KLStatement> &statement : list) {
            // A statement still read by a cursor is finalised when the cursor
            // closes.
            statement->setCached(false);
            if (!statement->inUse())
                statement->finalize();
        }
    }
    m_cachedStatements.clear();
}

int KLDatabase::lastErrorCode() const
{
    QMutexLocker locker(&m_lock);
    return m_db ? sqlite3_errcode(m_db) : SQLITE_OK;
}

QString KLDatabase::lastErrorMessage() const
{
    QMutexLocker locker(&m_lock);
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

bool KLDatabase::hadError() const
{
    const int code = lastErrorCode();
    return code > SQLITE_OK && code < SQLITE_ROW;
}
