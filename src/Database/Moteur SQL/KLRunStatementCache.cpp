#include "Database/Moteur SQL/KLRunStatementCache.h"

#include "Database/Moteur SQL/KLDatabase.h"

KLRunStatementCache::KLRunStatementCache(std::shared_ptr<KLDatabase> connection)
    : m_connection(std::move(connection))
{
    if (!m_connection)
        return;
    // Turning the cache off drops what it held; on again, it holds the
    // run's statements alone.
    m_connection->setShouldCacheStatements(false);
    m_connection->setShouldCacheStatements(true);
}

KLRunStatementCache::~KLRunStatementCache()
{
    if (!m_connection)
        return;
    m_connection->clearCachedStatements();
    m_connection->setShouldCacheStatements(true);
}
