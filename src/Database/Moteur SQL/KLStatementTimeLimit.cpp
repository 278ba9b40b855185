/*
 * Bounds the running time of the statements of a connection for as long as the object lives.
 * SQLite calls progress at intervals while a statement runs, and a nonzero answer interrupts it.
 * The clock starts at construction, so successive statements share one allowance.
 */
#include "Database/Moteur SQL/KLStatementTimeLimit.h"

#include "Database/Moteur SQL/KLDatabase.h"

#include <sqlite3.h>

namespace
{

// Virtual-machine steps between two looks at the clock.
constexpr int stepsBetweenChecks = 10000;

} // namespace

KLStatementTimeLimit::KLStatementTimeLimit(const std::shared_ptr<KLDatabase> &db, qint64 milliseconds,
    Interruption interruption, std::function<bool()> stop)
    : m_db(db)
    , m_milliseconds(milliseconds)
    , m_stop(std::move(stop))
{
    m_clock.start();
    if (m_db && m_db->sqliteHandle()) {
        sqlite3_progress_handler(
            m_db->sqliteHandle(), stepsBetweenChecks, &KLStatementTimeLimit::progress, this);
        if (interruption == Interruption::Expected && !m_db->interruptsExpected()) {
            // Remembers that this object raised the flag, so that the destructor does not lower
            // one already set by someone else.
            m_expected = true;
            m_db->setInterruptsExpected(true);
        }
    }
}

KLStatementTimeLimit::~KLStatementTimeLimit()
{
    if (m_db && m_db->sqliteHandle()) {
        sqlite3_progress_handler(m_db->sqliteHandle(), 0, nullptr, nullptr);
        if (m_expected)
            m_db->setInterruptsExpected(false);
    }
}

int KLStatementTimeLimit::progress(void *context)
{
    auto *limit = static_cast<KLStatementTimeLimit *>(context);
    // The caller's stop is asked before the clock, so a stop is not recorded as an expiry.
    if (limit->m_stop && limit->m_stop()) {
        limit->m_stopped = true;
        return 1;
    }
    if (limit->m_clock.elapsed() < limit->m_milliseconds)
        return 0;
    limit->m_expired = true;
    return 1;
}
