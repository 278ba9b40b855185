#pragma once

#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;

// A small read-only view of an SQLite file for the tests of the reference
// databases: run a query, get its rows.
class KLRefDbTestDb
{
public:
    // Opens an existing file read-only.
    static KLRefDbTestDb open(const QString &path);
    // A database in memory made by running an SQL script.
    static KLRefDbTestDb fromScript(const QString &scriptPath);

    KLRefDbTestDb(KLRefDbTestDb &&other) noexcept;
    ~KLRefDbTestDb();
    KLRefDbTestDb(const KLRefDbTestDb &) = delete;
    KLRefDbTestDb &operator=(const KLRefDbTestDb &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    QString error() const { return m_error; }

    // Every row of the query (integers, reals and texts as QVariant); an
    // empty list and error() set when the query fails.
    QList<QVariantList> rows(const QString &sql) const;
    // The first column of the first row, or an invalid value.
    QVariant value(const QString &sql) const;

private:
    KLRefDbTestDb() = default;
    sqlite3 *m_db = nullptr;
    mutable QString m_error;
};
