#include "Database/Moteur SQL/KLTransaction.h"

#include "Database/Moteur SQL/KLDatabase.h"

#include <QDebug>

KLTransaction::KLTransaction(const std::shared_ptr<KLDatabase> &database, Kind kind)
    : m_database(database)
{
    begin(kind);
}

KLTransaction::KLTransaction(KLDatabase &database, Kind kind)
    : m_database(database.shared_from_this())
{
    begin(kind);
}

KLTransaction::~KLTransaction()
{
    rollback();
}

void KLTransaction::begin(Kind kind)
{
    if (!m_database)
        return;
    m_lock = m_database->lockConnection();
    if (m_database->beginTransaction(
            kind == Reading ? KLDatabase::TransactionKind::Reading : KLDatabase::TransactionKind::Writing))
        m_depth = m_database->transactionDepth();
    else
        m_lock.unlock();
}

bool KLTransaction::commit()
{
    if (!isActive())
        return false;
    const int depth = m_database->transactionDepth();
    bool ok = false;
    if (depth == m_depth) {
        // On failure the connection still counts this level when the library
        // kept the transaction open, and no longer when it ended it.
        ok = m_database->commit();
    } else if (depth > m_depth) {
        qWarning("A transaction begun inside this one is still open; nothing is committed");
    } else {
        qWarning("This transaction was ended from outside its guard; nothing is committed");
    }
    if (!ok)
        rollbackOwnLevel();
    finish();
    return ok;
}

void KLTransaction::rollback()
{
    if (!isActive())
        return;
    if (m_database->transactionDepth() > m_depth)
        qWarning("A transaction begun inside this one was left open; it is rolled back with it");
    rollbackOwnLevel();
    finish();
}

void KLTransaction::rollbackOwnLevel()
{
    // Levels below this one belong to the callers and are never touched; a
    // level above it was begun inside this transaction and goes with it.
    while (m_database->transactionDepth() >= m_depth) {
        if (!m_database->rollback()) {
            qWarning("The transaction could not be rolled back");
            return;
        }
    }
}

void KLTransaction::finish()
{
    m_depth = 0;
    if (m_lock.owns_lock())
        m_lock.unlock();
}

KLFlatSavepoints::KLFlatSavepoints(const std::shared_ptr<KLDatabase> &database)
    : m_database(database)
    , m_active(database && database->beginFlatSavepoints())
{
}

KLFlatSavepoints::~KLFlatSavepoints()
{
    if (m_active)
        m_database->endFlatSavepoints();
}
