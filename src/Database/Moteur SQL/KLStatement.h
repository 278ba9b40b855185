#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

struct sqlite3_stmt;

// One prepared statement of a connection, with the SQL text it was made
// from. A cached statement is marked in use while a cursor reads from it, so
// that a second query with the same text prepares a statement of its own;
// it stays prepared once used, until the cache lets it go.
class KLStatement
{
public:
    KLStatement(sqlite3_stmt *statement, const QString &sql);
    ~KLStatement();
    KLStatement(const KLStatement &) = delete;
    KLStatement &operator=(const KLStatement &) = delete;

    sqlite3_stmt *statement() const { return m_statement; }
    const QString &sql() const { return m_sql; }
    bool inUse() const { return m_inUse; }
    void setInUse(bool inUse) { m_inUse = inUse; }
    // True while the connection's cache holds the statement.
    bool isCached() const { return m_cached; }
    void setCached(bool cached) { m_cached = cached; }

    // Keeps the bytes of a bound text or blob until the next reset, so that
    // the library reads them in place instead of copying them; the
    // pointer to bind.
    const char *keepBound(QByteArray bytes);

    // The index of the result column of that name, compared without case
    // (the first of equal names); -1 for none. The names are read once per
    // statement, and again when its column count changes (the library may
    // prepare it again after a change of the schema).
    int columnIndex(const QString &name);

    // Back to its first row, without bound values.
    void reset();
    // Releases the statement; later calls do nothing.
    void finalize();

private:
    sqlite3_stmt *m_statement;
    QString m_sql;
    QList<QByteArray> m_bound;
    // The result columns by their names as the library gives them, and
    // lowered.
    QHash<QString, int> m_columns;
    QHash<QString, int> m_loweredColumns;
    int m_columnCount = -1;
    bool m_inUse = false;
    bool m_cached = false;
};
