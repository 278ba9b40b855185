#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace KLSchemaTest
{

// A private in-memory SQLite database driven through the C library directly,
// to check the schema scripts independently of the program's own wrapper.
class SqliteDb
{
public:
    SqliteDb();
    // A database file (created when missing).
    explicit SqliteDb(const QString &path);
    ~SqliteDb();
    SqliteDb(const SqliteDb &) = delete;
    SqliteDb &operator=(const SqliteDb &) = delete;

    sqlite3 *handle() const { return m_db; }

    // Runs a whole resource script (":/data/Schema/<name>.txt"); fails the
    // current test when it does not run cleanly.
    void runScript(const QString &resourcePath);
    // Tables, indexes, triggers and the initial rows of the given language.
    void runNewFileScripts(const QString &language);

    void exec(const QString &sql);
    qint64 integer(const QString &sql);
    double real(const QString &sql);
    QString text(const QString &sql);
    QString plan(const QString &sql);

    // Ordinary and virtual tables, without SQLite's own and shadow tables.
    QStringList userTables();
    QStringList columns(const QString &table);

private:
    sqlite3 *m_db = nullptr;
};

QString readResource(const QString &resourcePath);

// Every table of a family file and its columns, in declared order.
const QMap<QString, QStringList> &expectedTables();

} // namespace KLSchemaTest
