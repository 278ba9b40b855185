#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class KLDatabase;

// Runs one query and gives its whole result at once: the identifiers of the
// first column, one dictionary per row, or a table of C texts. Made for one
// query and dropped after use.
//
// The query is one statement; values go in through "?" placeholders. A
// failed query gives the rows read before the failure (often none) after a
// line on the standard error stream.
class KLRecordSet
{
public:
    KLRecordSet(std::shared_ptr<KLDatabase> connection, const QString &sql, const QVariantList &values = {});

    // The first column of every row, read as a decimal integer ("12abc" gives
    // 12, a text without digits or NULL gives 0).
    QList<qint64> arrayOfCodeID() const;
    // One dictionary per row: column name → text (empty for NULL or a value
    // that is not valid UTF-8).
    QList<QVariantMap> arrayOfDictonary() const;
    // The table form: (rows + 1) × columns zero-terminated texts, the column
    // names first, NULL as a null pointer. Release it with freeArrayC().
    // Without an open connection both counts are 0 and the result is null;
    // a failing query throws KLDatabaseException (name: the SQL text).
    char **arrayCWithNbRows(int &nbRows, int &nbColumns) const;
    static void freeArrayC(char **table);

    const std::shared_ptr<KLDatabase> &connection() const { return m_connection; }
    void setConnection(std::shared_ptr<KLDatabase> connection) { m_connection = std::move(connection); }
    const QString &sql() const { return m_sql; }
    void setSql(const QString &sql) { m_sql = sql; }
    const QVariantList &values() const { return m_values; }
    void setValues(const QVariantList &values) { m_values = values; }

private:
    bool connectionIsOpen() const;

    std::shared_ptr<KLDatabase> m_connection;
    QString m_sql;
    QVariantList m_values;
};
