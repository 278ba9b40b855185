#pragma once

#include <memory>

class KLDatabase;

// The statements of one run that reads a file through many statements of
// few texts (a printed document): while the guard lives, the connection
// keeps the statements it prepares and gives them again instead of
// preparing them afresh. The run keeps nothing of before it (the statements
// the connection kept are dropped when the guard begins) and leaves nothing
// after it: when the guard goes, on every way out, every statement kept is
// finalised (one still read by a cursor when the cursor closes) and the
// connection caches as it always does, with an empty cache.
class KLRunStatementCache
{
public:
    explicit KLRunStatementCache(std::shared_ptr<KLDatabase> connection);
    ~KLRunStatementCache();
    KLRunStatementCache(const KLRunStatementCache &) = delete;
    KLRunStatementCache &operator=(const KLRunStatementCache &) = delete;

private:
    std::shared_ptr<KLDatabase> m_connection;
};
