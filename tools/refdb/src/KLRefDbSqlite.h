#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

// A new SQLite file that the generator fills: created empty (an existing
// file at the path is replaced), written without journal, and checked at the
// end. Every failure is kept as the first error; later calls then do nothing.
class KLRefDbSqlite
{
public:
    explicit KLRefDbSqlite(const QString &path);
    ~KLRefDbSqlite();
    KLRefDbSqlite(const KLRefDbSqlite &) = delete;
    KLRefDbSqlite &operator=(const KLRefDbSqlite &) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Runs statements separated by ";".
    bool exec(const QString &sql);

    // One INSERT statement prepared once and run for each row.
    class Insert
    {
    public:
        Insert(KLRefDbSqlite &db, const QString &sql);
        ~Insert();
        Insert(const Insert &) = delete;
        Insert &operator=(const Insert &) = delete;
        // Binds the values in order (texts, 64-bit integers or reals) and
        // runs the statement.
        bool run(std::initializer_list<QVariant> values);

    private:
        KLRefDbSqlite &m_db;
        sqlite3_stmt *m_statement = nullptr;
    };

    // The result of "PRAGMA integrity_check" ("ok" for a sound file).
    QString integrityCheck();
    // Closes the file; false when anything failed.
    bool close();

private:
    void fail(const QString &what);

    sqlite3 *m_db = nullptr;
    QString m_error;
};
