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

void KLStatement::reset()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
}

void KLStatement::finalize()
{
    if (m_statement) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}
