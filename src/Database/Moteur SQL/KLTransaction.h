#pragma once

#include <QRecursiveMutex>

#include <memory>
#include <mutex>

class KLDatabase;

// The one way to run several statements as one unit:
//
//     KLTransaction tx(db);
//     if (!tx)
//         return false;
//     … statements, returning false at the first failure …
//     return tx.commit();
//
// The constructor begins a transaction (a savepoint when the connection is
// already in one); whatever is not committed when the guard goes is rolled
// back, an exception included. A guard only ever ends its own level: an
// inner guard's commit releases its savepoint and its rollback undoes the
// inner work alone, never its caller's.
//
// A commit that fails is rolled back at once, so no failure (a deferred
// constraint at COMMIT, a busy or full disk) leaves the transaction open.
// After the library has rolled the whole transaction back on its own, every
// level's commit reports false.
//
// The guard holds the connection's lock from its beginning to its end, so
// other threads' statements wait instead of running inside the transaction.
// An operation that needs the document's lock as well takes it before the
// transaction.
class KLTransaction
{
public:
    // Reading: the guarded statements only read, as one snapshot; the
    // transaction waits for no other connection's reader (see KLDatabase).
    enum Kind { Writing, Reading };
    explicit KLTransaction(const std::shared_ptr<KLDatabase> &database, Kind kind = Writing);
    explicit KLTransaction(KLDatabase &database, Kind kind = Writing);
    ~KLTransaction();
    KLTransaction(const KLTransaction &) = delete;
    KLTransaction &operator=(const KLTransaction &) = delete;

    // True from a successful beginning until commit() or rollback().
    bool isActive() const { return m_depth > 0; }
    explicit operator bool() const { return isActive(); }

    // False when the transaction did not begin or was already ended, when
    // the library rolled it back, or when the commit failed (it is then
    // rolled back).
    [[nodiscard]] bool commit();
    // Undoes the work of this level; nothing when it is already ended.
    void rollback();

private:
    void begin(Kind kind);
    void rollbackOwnLevel();
    void finish();

    std::shared_ptr<KLDatabase> m_database;
    std::unique_lock<QRecursiveMutex> m_lock;
    // The connection's transaction depth that belongs to this guard; 0 once
    // it has ended, or when it never began.
    int m_depth = 0;
};

// While the guard lives, the levels begun inside the connection's open
// transaction are flat (see KLDatabase): for a bulk writer whose one
// transaction holds all its work, and whose every inner failure fails the
// whole work. Outside a transaction, or inside flat levels already, the
// guard does nothing.
class KLFlatSavepoints
{
public:
    explicit KLFlatSavepoints(const std::shared_ptr<KLDatabase> &database);
    ~KLFlatSavepoints();
    KLFlatSavepoints(const KLFlatSavepoints &) = delete;
    KLFlatSavepoints &operator=(const KLFlatSavepoints &) = delete;

    bool isActive() const { return m_active; }

private:
    std::shared_ptr<KLDatabase> m_database;
    bool m_active = false;
};
