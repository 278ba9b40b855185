/*
 * Runs guarded transactions on a real SQLite file and checks two views after each scenario: the
 * state the first connection reports and the rows a second connection reads. The fixture seeds a
 * table with the single row 'kept', so a leaked or lost row shows up as a different list. Guards
 * are scoped objects, and most scenarios put them in nested blocks because the order in which they
 * are destroyed is part of what is checked. Later tests cover a second thread, a competing reader,
 * and levels nested under KLFlatSavepoints, which do without savepoints. Most tests end in
 * expectNothingOpen(), which needs the other cursors and guards on the file to be gone by then.
 */
#include "Database/Moteur SQL/KLTransaction.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <future>
#include <stdexcept>
#include <thread>

namespace
{

// A statement that fails inside a transaction, and whether the library then
// rolls the whole transaction back on its own.
struct FailingStep {
    const char *name;
    const char *sql;
    bool libraryRollsBack;
};

// SQLite's default conflict handling and RAISE(ABORT) undo just the failing statement and leave
// the transaction open. OR ROLLBACK and RAISE(ROLLBACK) end the transaction with all its
// savepoints. The flag must match the SQL, since the tests derive their expected results from it.
const FailingStep failingSteps[] = {
    { "unique conflict", "INSERT INTO t VALUES ('kept')", false },
    { "missing table", "INSERT INTO nowhere VALUES (1)", false },
    { "trigger abort", "INSERT INTO guarded VALUES ('abort')", false },
    { "conflict that rolls back", "INSERT OR ROLLBACK INTO t VALUES ('kept')", true },
    { "trigger that rolls back", "INSERT INTO guarded VALUES ('rollback')", true },
};

class KLTransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("family.sqlite"));
        db = KLDatabase::databaseWithPath(path);
        ASSERT_TRUE(db->open());
        ASSERT_EQ(db->executeScript(QStringLiteral(
                      "CREATE TABLE t (a TEXT UNIQUE);"
                      "INSERT INTO t VALUES ('kept');"
                      "CREATE TABLE guarded (a);"
                      "CREATE TRIGGER refuse BEFORE INSERT ON guarded BEGIN"
                      "  SELECT RAISE(ABORT, 'refused') WHERE NEW.a = 'abort';"
                      "  SELECT RAISE(ROLLBACK, 'refused') WHERE NEW.a = 'rollback';"
                      "END;"
                      "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
                      "CREATE TABLE child (parent INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY "
                      "DEFERRED);"
                      "PRAGMA foreign_keys = ON;")),
            0);
    }

    // The column is UNIQUE, so a value still in the table makes this return false. Tests that
    // reuse a value such as 'inner' therefore also rely on the earlier row having been undone.
    bool insert(const QString &value)
    {
        return db->executeUpdate(QStringLiteral("INSERT INTO t VALUES (?)"), { value });
    }

    // Takes the connection as an argument because the answer depends on it: the one that owns a
    // transaction sees its own uncommitted rows, another does not. Ordering by rowid gives the
    // rows in the order they were inserted here.
    static QStringList values(const std::shared_ptr<KLDatabase> &connection)
    {
        auto rs = connection->executeQuery(QStringLiteral("SELECT a FROM t ORDER BY rowid"));
        // A failed query yields a marker, not an empty list, so it can't pass for an empty table.
        if (!rs)
            return { QStringLiteral("unreadable") };
        QStringList result;
        while (rs->next())
            result.append(rs->stringForColumnIndex(0));
        return result;
    }

    std::shared_ptr<KLDatabase> secondConnection() const
    {
        auto second = KLDatabase::databaseWithPath(path);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and compiles
        // only in functions returning void.
        EXPECT_TRUE(second->open());
        // A lock left behind by the first connection fails the test instead
        // of hanging it.
        second->setBusyRetryTimeout(1000);
        return second;
    }

    // What another connection reads in the file.
    QStringList onDisk() const { return values(secondConnection()); }

    // No transaction of the first connection holds the file.
    bool fileIsFree() const
    {
        auto second = secondConnection();
        // Beginning is the probe; the rollback ends it at once so that the probe itself holds
        // nothing.
        return second->beginTransaction() && second->rollback();
    }

    // Call it once the guards of the scenario have ended and no cursor is still reading, or the
    // probe for a free file fails.
    void expectNothingOpen(const QStringList &expected) const
    {
        EXPECT_FALSE(db->inTransaction());
        EXPECT_EQ(db->transactionDepth(), 0);
        EXPECT_TRUE(fileIsFree());
        EXPECT_EQ(onDisk(), expected);
    }

    // Members are destroyed in reverse order, so the connection goes before the directory that
    // holds its file is removed. Keep dir declared ahead of db.
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<KLDatabase> db;
};

TEST_F(KLTransactionTest, AFailingStepLeavesTheFileAsItWas)
{
    for (const FailingStep &step : failingSteps) {
        SCOPED_TRACE(step.name);
        {
            KLTransaction tx(db);
            ASSERT_TRUE(tx.isActive());
            ASSERT_TRUE(insert(QStringLiteral("work")));
            // For the last two steps the transaction is already gone here, so the guard's end must
            // also cope with having nothing left to roll back.
            EXPECT_FALSE(db->executeUpdate(QString::fromUtf8(step.sql)));
            // The operation gives up here: the guard goes without a commit.
        }
        expectNothingOpen({ QStringLiteral("kept") });
    }
}

TEST_F(KLTransactionTest, AFailingInnerGuardLeavesItsCallersWorkAndTheCallerCommits)
{
    for (const FailingStep &step : failingSteps) {
        SCOPED_TRACE(step.name);
        // The first three steps commit 'outer' and 'again'. Without this, the next round's insert
        // of 'outer' would break the UNIQUE rule.
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("DELETE FROM t WHERE a <> 'kept'")));
        {
            KLTransaction outer(db);
            ASSERT_TRUE(outer);
            ASSERT_TRUE(insert(QStringLiteral("outer")));
            {
                KLTransaction inner(db);
                ASSERT_TRUE(inner);
                EXPECT_EQ(db->transactionDepth(), 2);
                ASSERT_TRUE(insert(QStringLiteral("inner")));
                EXPECT_FALSE(db->executeUpdate(QString::fromUtf8(step.sql)));
            }
            // The depth counts levels still held by guards, not what the library has open: it is 1
            // even after the library rolled everything back, because outer has not ended yet.
            EXPECT_EQ(db->transactionDepth(), 1);

            // The caller carries on with another inner operation, unless the
            // library has ended everything: then nothing more begins.
            {
                KLTransaction again(db);
                // Had this guard begun a fresh transaction after a library rollback, 'again' could
                // be committed on its own while the caller's 'outer' was already lost.
                EXPECT_EQ(again.isActive(), !step.libraryRollsBack);
                if (again) {
                    EXPECT_TRUE(insert(QStringLiteral("again")));
                    EXPECT_TRUE(again.commit());
                }
            }
            EXPECT_EQ(outer.commit(), !step.libraryRollsBack);
            // The guard is spent after commit(), whether that returned true or false.
            EXPECT_FALSE(outer);
        }
        expectNothingOpen(step.libraryRollsBack
                ? QStringList { QStringLiteral("kept") }
                : QStringList { QStringLiteral("kept"), QStringLiteral("outer"), QStringLiteral("again") });
    }
}

TEST_F(KLTransactionTest, CommitAfterTheLibraryRolledBackReportsFalseAtEveryLevel)
{
    for (const FailingStep &step : failingSteps) {
        if (!step.libraryRollsBack)
            continue;
        SCOPED_TRACE(step.name);
        {
            KLTransaction tx(db);
            ASSERT_TRUE(insert(QStringLiteral("work")));
            EXPECT_FALSE(db->executeUpdate(QString::fromUtf8(step.sql)));
            // By now the connection is back in autocommit mode. Reporting true would tell the
            // caller that 'work' was saved when it is gone.
            EXPECT_FALSE(tx.commit());
            EXPECT_FALSE(tx);
            EXPECT_FALSE(db->inTransaction());
        }
        expectNothingOpen({ QStringLiteral("kept") });

        {
            KLTransaction outer(db);
            ASSERT_TRUE(insert(QStringLiteral("outer")));
            KLTransaction inner(db);
            ASSERT_TRUE(insert(QStringLiteral("inner")));
            EXPECT_FALSE(db->executeUpdate(QString::fromUtf8(step.sql)));
            // Both levels have to hear of the loss: inner's false alone would let the owner of
            // outer believe its own row was stored.
            EXPECT_FALSE(inner.commit());
            EXPECT_FALSE(outer.commit());
        }
        expectNothingOpen({ QStringLiteral("kept") });

        // The connection works as before.
        KLTransaction tx(db);
        ASSERT_TRUE(insert(QStringLiteral("later")));
        EXPECT_TRUE(tx.commit());
        EXPECT_EQ(onDisk(), QStringList({ QStringLiteral("kept"), QStringLiteral("later") }));
        // Runs after the commit, so it takes effect by itself. It restores the single row 'kept'
        // that the next round expects.
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("DELETE FROM t WHERE a = 'later'")));
    }
}

TEST_F(KLTransactionTest, WhatIsNotCommittedIsRolledBack)
{
    {
        KLTransaction tx(db);
        ASSERT_TRUE(insert(QStringLiteral("dropped")));
    }
    expectNothingOpen({ QStringLiteral("kept") });

    try {
        KLTransaction tx(*db);
        ASSERT_TRUE(insert(QStringLiteral("dropped")));
        // Unwinding the stack destroys the guard before the handler is entered, and that is what
        // rolls the insert back.
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error &) {
    }
    expectNothingOpen({ QStringLiteral("kept") });

    {
        KLTransaction tx(db);
        ASSERT_TRUE(insert(QStringLiteral("dropped")));
        tx.rollback();
        EXPECT_FALSE(tx);
        EXPECT_FALSE(db->inTransaction());
        // The guard still exists after rollback(), so both a late commit() and its own destruction
        // have to be harmless.
        EXPECT_FALSE(tx.commit()) << "a rolled-back transaction commits nothing";
    }
    expectNothingOpen({ QStringLiteral("kept") });

    {
        KLTransaction tx(db);
        ASSERT_TRUE(insert(QStringLiteral("saved")));
        EXPECT_TRUE(tx.commit());
        EXPECT_FALSE(tx.commit()) << "a transaction commits once";
        // Rolling back after a successful commit changes nothing: 'saved' is still on disk below.
        tx.rollback();
    }
    expectNothingOpen({ QStringLiteral("kept"), QStringLiteral("saved") });
}

TEST_F(KLTransactionTest, AFailedCommitRollsBackInsteadOfStayingOpen)
{
    // SQLite keeps a transaction open when its COMMIT fails on a deferred
    // constraint; the guard must not.
    {
        KLTransaction tx(db);
        ASSERT_TRUE(insert(QStringLiteral("work")));
        // Succeeds although no parent 42 exists, since the deferred reference is checked at the
        // outermost commit.
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO child VALUES (42)")));
        EXPECT_FALSE(tx.commit());
        EXPECT_FALSE(tx);
        EXPECT_FALSE(db->inTransaction());
        // Checked while the guard is still alive, which shows that the failed commit() itself
        // released the file and not the guard's destruction.
        EXPECT_TRUE(fileIsFree());
    }
    expectNothingOpen({ QStringLiteral("kept") });

    // The same constraint met by an inner operation surfaces at the outer
    // commit, which undoes everything.
    {
        KLTransaction outer(db);
        ASSERT_TRUE(insert(QStringLiteral("outer")));
        {
            KLTransaction inner(db);
            ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO child VALUES (42)")));
            // Returns true because ending an inner level does not check deferred constraints. An
            // inner success is therefore no promise that the work reaches the file.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_FALSE(outer.commit());
        EXPECT_FALSE(db->inTransaction());
    }
    expectNothingOpen({ QStringLiteral("kept") });
    // The other checks read just table t, so the orphan row has to be looked for separately.
    auto rs = secondConnection()->executeQuery(QStringLiteral("SELECT COUNT(*) FROM child"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->longLongIntForColumnIndex(0), 0);
}

TEST_F(KLTransactionTest, NestedGuardsEndInOrder)
{
    {
        KLTransaction outer(db);
        ASSERT_TRUE(insert(QStringLiteral("outer")));
        {
            KLTransaction middle(db);
            ASSERT_TRUE(insert(QStringLiteral("middle")));
            {
                KLTransaction inner(db);
                ASSERT_TRUE(insert(QStringLiteral("inner")));
                EXPECT_EQ(db->transactionDepth(), 3);
                // Committing an inner level only merges its rows into the level around it, so the
                // depth drops from 3 to 2 and nothing is final yet.
                EXPECT_TRUE(inner.commit());
                EXPECT_EQ(db->transactionDepth(), 2);
            }
            EXPECT_EQ(db->transactionDepth(), 2);
            EXPECT_EQ(values(db),
                QStringList({ QStringLiteral("kept"), QStringLiteral("outer"), QStringLiteral("middle"),
                    QStringLiteral("inner") }));
        }
        // The middle level goes with the inner work it had taken in.
        EXPECT_EQ(db->transactionDepth(), 1);
        // middle went without a commit, so 'inner' is lost too, although its own guard had
        // committed.
        EXPECT_EQ(values(db), QStringList({ QStringLiteral("kept"), QStringLiteral("outer") }));
        EXPECT_TRUE(outer.commit());
    }
    expectNothingOpen({ QStringLiteral("kept"), QStringLiteral("outer") });
}

TEST_F(KLTransactionTest, AGuardEndsItsOwnLevelOnly)
{
    {
        KLTransaction outer(db);
        ASSERT_TRUE(insert(QStringLiteral("outer")));

        // Its level ended by hand, a guard leaves its caller's level alone,
        // at its end and at its commit.
        {
            KLTransaction inner(db);
            ASSERT_TRUE(insert(QStringLiteral("inner")));
            // Ends the innermost level, the one inner began. If the guard then rolled back once
            // more when destroyed, it would take outer's level, and the depth checked next would
            // be 0 instead of 1.
            ASSERT_TRUE(db->rollback());
        }
        EXPECT_EQ(db->transactionDepth(), 1);
        {
            KLTransaction inner(db);
            ASSERT_TRUE(insert(QStringLiteral("inner")));
            ASSERT_TRUE(db->rollback());
            EXPECT_FALSE(inner.commit());
        }
        EXPECT_EQ(db->transactionDepth(), 1);

        // A transaction left open inside a guard goes with the guard's level,
        // which then commits nothing.
        {
            KLTransaction inner(db);
            ASSERT_TRUE(insert(QStringLiteral("inner")));
            // Opens a third level that no guard owns. commit() finds the depth at 3 where its own
            // level is 2, returns false and drops both, leaving 1.
            ASSERT_TRUE(db->beginTransaction());
            ASSERT_TRUE(insert(QStringLiteral("left open")));
            EXPECT_FALSE(inner.commit());
            EXPECT_EQ(db->transactionDepth(), 1);
        }
        {
            KLTransaction inner(db);
            ASSERT_TRUE(db->beginTransaction());
            // Same situation, ended by the guard's destruction instead of by commit().
            ASSERT_TRUE(insert(QStringLiteral("left open")));
        }
        EXPECT_EQ(db->transactionDepth(), 1);
        EXPECT_TRUE(outer.commit());
    }
    expectNothingOpen({ QStringLiteral("kept"), QStringLiteral("outer") });
}

TEST_F(KLTransactionTest, AGuardThatDidNotBeginDoesNothing)
{
    // A null pointer and a connection that was never opened are both accepted: the guard is merely
    // inactive, and its calls do nothing.
    const std::shared_ptr<KLDatabase> missing;
    KLTransaction none(missing);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.commit());
    none.rollback();

    auto closed = KLDatabase::databaseWithPath(path);
    KLTransaction onClosed(closed);
    EXPECT_FALSE(onClosed);
    EXPECT_FALSE(onClosed.commit());

    // A connection closed under a guard: the file keeps nothing of the
    // transaction, and the guard touches nothing of what comes after.
    {
        KLTransaction tx(db);
        ASSERT_TRUE(insert(QStringLiteral("dropped")));
        // Closing discards the open transaction. The guard outlives it and must report false
        // rather than act on the connection as it now stands.
        ASSERT_TRUE(db->close());
        EXPECT_FALSE(tx.commit());
    }
    ASSERT_TRUE(db->open());
    expectNothingOpen({ QStringLiteral("kept") });
}

TEST_F(KLTransactionTest, OtherThreadsWaitUntilTheGuardEnds)
{
    // The promise holds the other thread back until the transaction has begun; otherwise its
    // insert could run first and the test would prove nothing.
    std::promise<void> begun;
    std::future<void> started = begun.get_future();
    std::thread other;
    {
        KLTransaction tx(db);
        other = std::thread([this, &started] {
            started.wait();
            EXPECT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO t VALUES ('other thread')")));
        });
        begun.set_value();
        // The 200 inserts give the other thread many chances to slip in between. EXPECT matters
        // here: a fatal assertion would return with the thread still joinable, and destroying it
        // then ends the program.
        for (int i = 0; i < 200; ++i)
            EXPECT_TRUE(insert(QString::number(i)));
        // Rolled back: a statement of the other thread run inside the
        // transaction would be rolled back with it.
    }
    // Has to stay outside the guard's block. The other thread waits for the guard to end, so
    // joining it inside would block both for ever.
    other.join();
    expectNothingOpen({ QStringLiteral("kept"), QStringLiteral("other thread") });
}

TEST_F(KLTransactionTest, AReadingGuardDoesNotWaitForAnotherConnectionsReader)
{
    // A second row keeps the cursor unfinished after its first next(), so it goes on holding its
    // shared lock.
    ASSERT_TRUE(insert(QStringLiteral("second")));
    // Another connection in the middle of its reading holds the file shared.
    auto reader = secondConnection();
    auto cursor = reader->executeQuery(QStringLiteral("SELECT a FROM t ORDER BY rowid"));
    ASSERT_TRUE(cursor && cursor->next());

    auto mine = secondConnection();
    // Replaces the one second set by secondConnection(), because the writing guard below is
    // expected to wait in vain.
    mine->setBusyRetryTimeout(50);
    {
        KLTransaction writing(mine);
        EXPECT_FALSE(writing) << "a writing guard wants the file for itself and waits for the reader";
    }
    {
        KLTransaction reading(mine, KLTransaction::Reading);
        ASSERT_TRUE(reading) << "a reading guard begins beside the reader";
        EXPECT_EQ(values(mine), QStringList({ QStringLiteral("kept"), QStringLiteral("second") }));
        {
            KLTransaction inner(mine, KLTransaction::Reading);
            EXPECT_TRUE(inner) << "inside a transaction it is a level of its own";
            EXPECT_EQ(mine->transactionDepth(), 2);
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(reading.commit());
    }
    EXPECT_FALSE(mine->inTransaction());
    // The reader's cursor still has its second row to give, undisturbed by the other connection's
    // transaction.
    ASSERT_TRUE(cursor->next());
    // The cursor must go before the last check, which needs the file free of readers.
    cursor.reset();
    reader.reset();
    expectNothingOpen({ QStringLiteral("kept"), QStringLiteral("second") });
}

// --- Flat levels inside a bulk writer's transaction ---------------------------------------

TEST_F(KLTransactionTest, FlatLevelsKeepTheirWorkWithoutSavepoints)
{
    {
        KLTransaction outer(db);
        ASSERT_TRUE(insert(QStringLiteral("outer")));
        KLFlatSavepoints flat(db);
        EXPECT_TRUE(flat.isActive());
        {
            KLTransaction inner(db);
            ASSERT_TRUE(inner);
            // A flat level is still counted, though the library knows nothing of it.
            EXPECT_EQ(db->transactionDepth(), 2);
            ASSERT_TRUE(insert(QStringLiteral("inner")));
            // The library holds no savepoint for the level.
            EXPECT_FALSE(db->executeUpdate(QStringLiteral("RELEASE SAVEPOINT kl_savepoint_1")));
            KLFlatSavepoints nested(db);
            // A switch made while another is in force stays inactive.
            EXPECT_FALSE(nested.isActive());
            EXPECT_TRUE(inner.commit());
        }
        // A level that wrote nothing is rolled back exactly.
        {
            KLTransaction empty(db);
            ASSERT_TRUE(empty);
            // An UPDATE that matches no row has nothing to undo, so ending this level without a
            // commit does not mark the transaction as broken.
            EXPECT_TRUE(db->executeUpdate(QStringLiteral("UPDATE t SET a = 'x' WHERE a = 'nobody'")));
        }
        EXPECT_FALSE(db->flatSavepointsBroken());
        EXPECT_TRUE(outer.commit());
    }
    expectNothingOpen({ QStringLiteral("kept"), QStringLiteral("outer"), QStringLiteral("inner") });
}

TEST_F(KLTransactionTest, AFlatLevelThatWroteAndFailedFailsTheWholeTransaction)
{
    for (const FailingStep &step : failingSteps) {
        SCOPED_TRACE(step.name);
        {
            KLTransaction outer(db);
            ASSERT_TRUE(insert(QStringLiteral("outer")));
            KLFlatSavepoints flat(db);
            {
                KLTransaction inner(db);
                ASSERT_TRUE(insert(QStringLiteral("inner")));
                EXPECT_FALSE(db->executeUpdate(QString::fromUtf8(step.sql)));
            }
            // With no savepoint, 'inner' can't be undone alone, so the transaction is marked
            // broken. Where the library has already rolled back, no such row is left and no mark
            // is set.
            EXPECT_EQ(db->flatSavepointsBroken(), !step.libraryRollsBack);
            // Nothing after it commits.
            {
                KLTransaction again(db);
                // Whether a new level begins here is left open; what counts is that it can't
                // commit.
                if (again) {
                    EXPECT_TRUE(insert(QStringLiteral("again")));
                    EXPECT_FALSE(again.commit());
                }
            }
            EXPECT_FALSE(outer.commit());
        }
        expectNothingOpen({ QStringLiteral("kept") });
    }
}

TEST_F(KLTransactionTest, LevelsAreSavepointsAgainOnceTheFlatSwitchEnds)
{
    KLFlatSavepoints outside(db);
    // Without a transaction around it there is nothing to switch, so the object stays inactive.
    EXPECT_FALSE(outside.isActive());
    {
        KLTransaction outer(db);
        {
            KLFlatSavepoints flat(db);
            ASSERT_TRUE(flat.isActive());
        }
        {
            KLTransaction inner(db);
            // Undone exactly by a real savepoint. Had the level still been flat, this row would
            // have made outer's commit fail.
            ASSERT_TRUE(insert(QStringLiteral("inner")));
        }
        ASSERT_TRUE(insert(QStringLiteral("outer")));
        EXPECT_TRUE(outer.commit());
    }
    // The switch ends with the transaction it was made in.
    {
        KLTransaction first(db);
        KLFlatSavepoints flat(db);
        EXPECT_TRUE(first.commit());
        // Begins while the flat object is still in scope. The level inside must use a savepoint
        // all the same, so 'undone' disappears and this commit succeeds.
        KLTransaction next(db);
        {
            KLTransaction inner(db);
            ASSERT_TRUE(insert(QStringLiteral("undone")));
        }
        EXPECT_FALSE(db->flatSavepointsBroken());
        EXPECT_TRUE(next.commit());
    }
    expectNothingOpen({ QStringLiteral("kept"), QStringLiteral("outer") });
}

} // namespace
