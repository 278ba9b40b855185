#include "Database/Moteur SQL/KLStatement.h"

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
