/*
 * Owns a prepared SQLite statement together with the bytes bound to it and an index of its result
 * columns. Bytes handed to keepBound stay alive until reset or finalize, which let go of them only
 * after SQLite has dropped its pointers. Column names are indexed at the first lookup and again
 * when their number changes.
 */
#include "Database/Moteur SQL/KLStatement.h"

#include <QStringList>

#include <sqlite3.h>

KLStatement::KLStatement(sqlite3_stmt *statement, const QString &sql)
    : m_statement(statement)
    , m_sql(sql)
{
}

KLStatement::~KLStatement()
{
    finalize();
}

const char *KLStatement::keepBound(QByteArray bytes)
{
    // The list may move its elements, never the bytes they share.
    m_bound.append(std::move(bytes));
    return m_bound.constLast().constData();
}

int KLStatement::columnIndex(const QString &name)
{
    if (!m_statement)
        return -1;
    const int count = sqlite3_column_count(m_statement);
    if (count != m_columnCount) {
        m_columns.clear();
        m_loweredColumns.clear();
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QString::fromUtf8(sqlite3_column_name(m_statement, i));
        // The first of the names equal without case wins; a name as given
        // is a shortcut to the same answer.
        for (int i = count - 1; i >= 0; --i)
            m_loweredColumns[names.at(i).toLower()] = i;
        // With columns "Id" and "ID", only "Id" enters the exact table; a search for "ID" goes
        // through the lowered names and also gives 0.
        for (int i = 0; i < count; ++i) {
            if (m_loweredColumns.value(names.at(i).toLower()) == i)
                m_columns.insert(names.at(i), i);
        }
        m_columnCount = count;
    }
    const auto exact = m_columns.constFind(name);
    if (exact != m_columns.constEnd())
        return exact.value();
    return m_loweredColumns.value(name.toLower(), -1);
}

void KLStatement::reset()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    m_bound.clear();
}

void KLStatement::finalize()
{
    if (m_statement) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    m_bound.clear();
}
