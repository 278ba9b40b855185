#pragma once

#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

class KLResultSet;
class KLStatement;

// A connection on one SQLite database file.
//
// Every statement runs on its own as a prepared statement; values reach it as
// bound parameters ("?" placeholders), never as text pasted into the SQL.
// A text holding more than one statement is refused, except by
// executeScript(), which runs a trusted text of several statements.
//
// Several threads may share one connection: preparing and binding (and, for
// an update, running) hold the connection's lock, so statements go one at a
// time.
//
// Transactions nest: the outermost beginTransaction() opens an exclusive
// transaction, inner ones open savepoints. An inner commit or rollback only
// releases or undoes its own savepoint, never the work of its caller. The
// statements that begin and end each level are prepared once per connection
// and kept until it closes, whatever the statement cache does.
//
// A bulk writer that holds one transaction for all its work (an import)
// may make the levels begun inside it flat (KLFlatSavepoints): they then
// run no savepoint statement, and the library keeps no undo record per
// level. Their commits keep the work as before; a rollback of a flat level
// that wrote nothing is exact, but one that wrote cannot be undone alone:
// the transaction that holds the flat levels then commits nothing and is
// rolled back whole.
class KLDatabase : public std::enable_shared_from_this<KLDatabase>
{
public:
    using ScalarFunction = void (*)(sqlite3_context *, int, sqlite3_value **);

    // A connection for a file path, not open yet. ":memory:" gives a private
    // database in memory, an empty path a private temporary database.
    static std::shared_ptr<KLDatabase> databaseWithPath(const QString &path);
    static std::shared_ptr<KLDatabase> database();
    // The statements of the process that are waiting, at this moment, for a
    // lock another connection holds: a long reader that reads in pieces
    // leaves the file free between two of them while one waits.
    static int statementsWaitingForLock();

    ~KLDatabase();
    KLDatabase(const KLDatabase &) = delete;
    KLDatabase &operator=(const KLDatabase &) = delete;

    const QString &databasePath() const { return m_path; }
    sqlite3 *sqliteHandle() const { return m_db; }
    bool isOpen() const { return m_db != nullptr; }

    // Sets the library up for the program before its first connection opens;
    // every connection of the program, its own handles included, opens after
    // it. Without effect once the library has started.
    static void prepareLibrary();

    // Opens read-write, creating the file when missing. Every connection runs
    // with untrusted-schema rules (trusted_schema off) and cannot load
    // extensions, so a file from elsewhere cannot make it run foreign code.
    bool open();
    bool openReadOnly();
    // Read-only, for a connection that only the thread opening it uses (a
    // worker's own reading): the library takes no lock around each of its
    // calls, which this object's own lock already orders.
    bool openReadOnlyForOneThread();
    // Opens a file that nothing writes while it is open (the reference
    // databases shipped with the program) read-only and immutable: no lock
    // and no change detection, as "mode=ro&immutable=1" of an SQLite URI.
    bool openReadOnlyImmutable();
    // Closes the open cursors, finalises the cached statements and closes the
    // connection; waits while the database is busy, up to the retry limit. A
    // statement prepared elsewhere on the handle is left to its maker: the
    // library ends the connection once it is finalised. A connection that is
    // not open counts as closed.
    bool close();

    // One statement; its "?" placeholders take the values in order (null,
    // integers, reals, texts and byte arrays). The cursor stands before its
    // first row; null on error.
    std::unique_ptr<KLResultSet> executeQuery(const QString &sql, const QVariantList &values = {});
    // One statement, run to completion.
    bool executeUpdate(const QString &sql, const QVariantList &values = {});
    // The first column of the first row of one query, as a 64-bit integer (a
    // null reads as 0), through the statement cache and without a cursor: for
    // a value read often, such as a counter. No value without a row or on
    // error.
    std::optional<qint64> int64ForQuery(const QString &sql, const QVariantList &values = {});
    // One statement, not cached; each result row is handed to the callback,
    // which returns false to stop early. For row sets that read whole results.
    bool executeForEachRow(
        const QString &sql, const QVariantList &values, const std::function<bool(sqlite3_stmt *)> &row);
    // A script of the program's own: every complete statement of the text in
    // turn, a failing one logged and skipped. Gives the number of failures.
    int executeScript(const QString &script);

    // True when the main database has a table (not a view) of that name
    // with that column, as read from the schema already loaded: no
    // statement runs.
    bool tableHasColumn(const QString &table, const QString &column) const;

    qint64 lastInsertRowId() const;
    int changes() const;
    // The rows changed by this connection since it opened.
    qint64 totalChanges() const;
    // A number that changes when another connection commits to the file
    // ("PRAGMA data_version"); -1 when it cannot be read.
    qint64 dataVersion();

    // A reading transaction (one that only reads, for one snapshot of its
    // statements) begins deferred at the outermost level instead of
    // exclusive; inside another transaction it is a savepoint as well.
    enum class TransactionKind { Writing, Reading };
    bool beginTransaction(TransactionKind kind = TransactionKind::Writing);
    bool commit();
    bool rollback();
    bool inTransaction() const { return m_transactionDepth > 0; }
    // Holds the connection's lock while the guard lives: other threads' statements
    // wait, so a transaction run under it never interleaves with them.
    [[nodiscard]] std::unique_lock<QRecursiveMutex> lockConnection() const
    {
        return std::unique_lock<QRecursiveMutex>(m_lock);
    }
    int transactionDepth() const { return m_transactionDepth; }
    // True while the open transaction holds writes not yet committed.
    bool hasPendingWrites() const;

    // Makes the levels begun inside the open transaction flat, until that
    // transaction ends or endFlatSavepoints(); false (nothing changed)
    // outside a transaction or when levels are flat already.
    bool beginFlatSavepoints();
    void endFlatSavepoints();
    // True once a flat level that wrote was rolled back: the transaction
    // that holds the flat levels can only be rolled back.
    bool flatSavepointsBroken() const;

    // Registers a scalar SQL function (flags as for sqlite3_create_function,
    // the text encoding included).
    bool createScalarFunction(
        const QString &name, int argumentCount, int flags, ScalarFunction function, void *userData = nullptr);

    void setShouldCacheStatements(bool shouldCache);
    bool shouldCacheStatements() const { return m_shouldCacheStatements; }
    void clearCachedStatements();
    void setTraceExecution(bool trace) { m_traceExecution = trace; }
    bool traceExecution() const { return m_traceExecution; }
    // Retries, 20 microseconds apart, while the database is busy; 0: no limit.
    void setBusyRetryTimeout(int retries) { m_busyRetryTimeout = retries; }
    int busyRetryTimeout() const { return m_busyRetryTimeout; }

    // A statement that a time limit interrupts on purpose, for a caller that
    // then does the work another way, is not logged as an error.
    void setInterruptsExpected(bool expected) { m_interruptsExpected = expected; }
    bool interruptsExpected() const { return m_interruptsExpected; }

    int lastErrorCode() const;
    QString lastErrorMessage() const;
    bool hadError() const;

    // Steps a statement, waiting while the database is busy. For the cursor.
    int stepStatement(sqlite3_stmt *statement);

private:
    explicit KLDatabase(const QString &path);

    bool openWithFlags(int flags, const QByteArray &name = {});
    std::shared_ptr<KLStatement> prepare(const QString &sql, const QVariantList &values, bool useCache);
    bool bindValues(KLStatement &statement, const QVariantList &values, const QString &sql);
    bool waitWhileBusy(int &retries);
    // Prepares the first statement of the text, waiting while the database
    // is busy; the library's result code.
    int prepareWhileBusy(const QByteArray &text, sqlite3_stmt **statement, const char **tail);
    void releaseStatement(const std::shared_ptr<KLStatement> &statement);
    void resultSetClosed(KLResultSet *resultSet, const std::shared_ptr<KLStatement> &statement);
    // The statements of one transaction level: level 0 is the outer
    // transaction, level n the savepoint that depth n + 1 opens.
    enum TransactionStep { Begin, Release, RollbackTo, BeginReading, TransactionStepCount };
    bool runTransactionStatement(int level, TransactionStep step);
    // Ends the flat levels once the transaction that held them has ended.
    void endFlatLevel();
    void finalizeTransactionStatements();

    friend class KLResultSet;

    QString m_path;
    sqlite3 *m_db = nullptr;
    mutable QRecursiveMutex m_lock;
    QHash<QString, QList<std::shared_ptr<KLStatement>>> m_cachedStatements;
    std::set<KLResultSet *> m_openResultSets;
    std::vector<std::array<sqlite3_stmt *, TransactionStepCount>> m_transactionStatements;
    int m_transactionDepth = 0;
    // The depth of the transaction whose inner levels are flat; 0 for none.
    int m_flatBaseDepth = 0;
    // The library's count of changed rows when each flat level began.
    std::vector<qint64> m_flatLevelChanges;
    bool m_flatBroken = false;
    int m_busyRetryTimeout = 0;
    bool m_shouldCacheStatements = false;
    bool m_traceExecution = false;
    bool m_interruptsExpected = false;
};
