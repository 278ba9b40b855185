#include "Database/Moteur SQL/KLConnexionRecherche.h"

#include "Database/Moteur SQL/KLDatabase.h"

KLConnexionRecherche::~KLConnexionRecherche()
{
    if (m_db)
        m_db->close();
}

void KLConnexionRecherche::run(const QString &path, int busyRetryTimeout,
    const std::function<void(const std::shared_ptr<KLDatabase> &db)> &work)
{
    if (!m_mutex.tryLock()) {
        // In use by a search that a later one may have replaced: this one
        // does not wait for it.
        KLConnexionRecherche().run(path, busyRetryTimeout, work);
        return;
    }
    if (m_db && m_path != path) {
        m_db->close();
        m_db.reset();
    }
    if (!m_db) {
        auto db = KLDatabase::databaseWithPath(path);
        db->setBusyRetryTimeout(busyRetryTimeout);
        if (db->openReadOnlyForOneThread()) {
            // As the document's own connection reads: statements kept
            // prepared, the temporary tables of a search in memory, and a
            // page cache of up to 64 MiB (taken as pages are read) that
            // holds what a search of the whole file reads.
            db->setShouldCacheStatements(true);
            db->executeUpdate(QStringLiteral("PRAGMA temp_store = MEMORY"));
            db->executeUpdate(QStringLiteral("PRAGMA cache_size = -65536"));
            m_db = std::move(db);
            m_path = path;
        }
    }
    work(m_db);
    m_mutex.unlock();
}
