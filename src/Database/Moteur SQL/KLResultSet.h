#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

class KLDatabase;
class KLStatement;

// The cursor of one query. It stands before the first row until next() is
// called; next() gives false after the last row or on an error, and the
// cursor then closes itself. Columns are found by name without regard to
// case; a name that matches no column reads as 0, false or null.
class KLResultSet
{
public:
    KLResultSet(std::shared_ptr<KLDatabase> parent, std::shared_ptr<KLStatement> statement);
    ~KLResultSet();
    KLResultSet(const KLResultSet &) = delete;
    KLResultSet &operator=(const KLResultSet &) = delete;

    bool next();
    // Releases the statement; closing twice is harmless.
    void close();
    bool isClosed() const { return !m_statement; }

    int columnCount() const;
    int columnIndexForName(const QString &name) const;
    QString columnNameForIndex(int index) const;

    int intForColumn(const QString &name) const { return intForColumnIndex(columnIndexForName(name)); }
    int intForColumnIndex(int index) const;
    qint64 longLongIntForColumn(const QString &name) const
    {
        return longLongIntForColumnIndex(columnIndexForName(name));
    }
    qint64 longLongIntForColumnIndex(int index) const;
    bool boolForColumn(const QString &name) const { return boolForColumnIndex(columnIndexForName(name)); }
    bool boolForColumnIndex(int index) const { return longLongIntForColumnIndex(index) != 0; }
    double doubleForColumn(const QString &name) const
    {
        return doubleForColumnIndex(columnIndexForName(name));
    }
    double doubleForColumnIndex(int index) const;
    // Null for NULL.
    QString stringForColumn(const QString &name) const
    {
        return stringForColumnIndex(columnIndexForName(name));
    }
    QString stringForColumnIndex(int index) const;
    // Null for NULL.
    QByteArray dataForColumn(const QString &name) const
    {
        return dataForColumnIndex(columnIndexForName(name));
    }
    QByteArray dataForColumnIndex(int index) const;
    // The storage class of the value (SQLITE_INTEGER, SQLITE_FLOAT,
    // SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL); SQLITE_NULL for no column.
    int typeForColumnIndex(int index) const;
    bool columnIsNull(const QString &name) const { return columnIndexIsNull(columnIndexForName(name)); }
    bool columnIndexIsNull(int index) const;

    // Detaches from the connection that is closing.
    void connectionClosing();

private:
    bool validIndex(int index) const;

    std::shared_ptr<KLDatabase> m_parent;
    std::shared_ptr<KLStatement> m_statement;
};
