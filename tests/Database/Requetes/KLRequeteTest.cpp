// The core of the data-access object: identifier allocation, rows written
// from column-to-value dictionaries, and the clause builders of searches.
#include "Database/Requetes/KLRequete.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLCharacterSet.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace
{

// Checks how the base request object hands out identifiers, writes rows from dictionaries and
// builds search clauses, with each effect confirmed by reading the tables directly. The identifier
// tests turn on one stored number, NextID in Preferences, which holds the next value to give out
// and is replaced by the document's import counter while that is above zero. The write tests put
// awkward names and values through insertIntoTable and updateTable. The clause tests compare the
// SQL text and then run the bound form on sample rows. SetUp must have made the document before
// m_db can be taken from it.
class KLRequeteTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        m_db = familyConnection();
        // Without waiting for the disk the many small commits run faster; losing the file in a
        // power cut does not matter for a test.
        m_db->executeUpdate(QStringLiteral("PRAGMA synchronous = OFF"));
    }

    QString text(const QString &sql) { return scalar(m_db, sql); }
    // toLongLong gives 0 for blank or non-numeric text, so a 0 from here can also mean that
    // nothing was found.
    qint64 number(const QString &sql) { return text(sql).toLongLong(); }
    qint64 storedNextID() { return number(QStringLiteral("SELECT NextID FROM Preferences")); }

    std::shared_ptr<KLDatabase> m_db;
    // The reference is bound while the fixture is constructed, before SetUp creates the file; m_db
    // cannot be set that early and is filled in SetUp.
    MyDocument &m_document = familyDocument();
};

TEST_F(KLRequeteTest, NextIDComesFromTheFileCounterOrTheImportCounter)
{
    KLRequete requete(&m_document);
    EXPECT_EQ(requete.nextID(), 1) << "a new file hands out its first identifier";

    requete.setNextID(120);
    EXPECT_EQ(requete.nextID(), 120);
    // The counter holds the next identifier, not the last one: handing out 120 leaves 121 behind,
    // and lastID is the counter less one, 120.
    EXPECT_EQ(storedNextID(), 121);
    EXPECT_EQ(requete.lastID(), 120);

    // Any value above zero makes the import counter take over. This one does not fit in 32 bits,
    // so a narrowing anywhere on the way would show.
    m_document.setNextIdForImport(Q_INT64_C(5000000000));
    EXPECT_EQ(requete.nextID(), Q_INT64_C(5000000000));
    EXPECT_EQ(m_document.nextIdForImport(), Q_INT64_C(5000000001));
    EXPECT_EQ(storedNextID(), 121) << "an import leaves the file's counter alone";

    m_document.setNextIdForImport(0);
    EXPECT_EQ(requete.nextID(), 121);
}

TEST_F(KLRequeteTest, NextIDIsPartOfTheCallersTransactionAndRefusesADamagedCounter)
{
    KLRequete requete(&m_document);
    requete.setNextID(40);

    // The write that used the identifier fails and is rolled back: the
    // counter goes back with it, so no stored record ever holds 40 twice.
    ASSERT_TRUE(requete.beginTransaction());
    const qint64 id = requete.nextID();
    EXPECT_EQ(id, 40);
    QVariantMap row;
    KLMutableDictionaryCat::setSQLValue(row, id, QStringLiteral("CodeID"));
    // The unknown column makes the insert fail after the identifier has been taken. The counter
    // stands at 41 by then, and the rollback has to bring it back to 40.
    KLMutableDictionaryCat::setSQLValue(row, QStringLiteral("x"), QStringLiteral("NoSuchColumn"));
    EXPECT_FALSE(requete.insertIntoTable(QStringLiteral("Noms"), row));
    ASSERT_TRUE(requete.rollbackTransaction());
    EXPECT_EQ(storedNextID(), 40);

    // A committed write keeps its identifier used.
    ASSERT_TRUE(requete.beginTransaction());
    const qint64 kept = requete.nextID();
    EXPECT_TRUE(requete.addTupleInTable(QStringLiteral("Noms"), kept));
    ASSERT_TRUE(requete.commitTransaction());
    EXPECT_EQ(storedNextID(), 41);
    EXPECT_EQ(requete.nextID(), 41);

    // A second settings row (a damaged file): the last one gives the counter,
    // and every row takes the next value.
    ASSERT_TRUE(m_db->executeUpdate(QStringLiteral("INSERT INTO Preferences (NextID) VALUES (500)")));
    EXPECT_EQ(requete.lastID(), 499);
    EXPECT_EQ(requete.nextID(), 500);
    // The rows held 42 and 500. The last row decides, so 500 is handed out and both rows move to
    // 501; from then on they agree.
    EXPECT_EQ(
        text(QStringLiteral("SELECT group_concat(NextID) FROM Preferences")), QStringLiteral("501,501"));
    // Back to a single settings row, so that the damaged values below are each tried on their own.
    ASSERT_TRUE(m_db->executeUpdate(QStringLiteral("DELETE FROM Preferences WHERE rowid > 1")));

    // A counter of 0 or at either end of the range (a damaged file), or no
    // settings row, hands out nothing and is left as it is.
    for (const qint64 damaged :
        { Q_INT64_C(0), std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() }) {
        ASSERT_TRUE(m_db->executeUpdate(QStringLiteral("UPDATE Preferences SET NextID = ?"), { damaged }));
        // 0 is not a usable identifier, the highest value cannot be raised by one without
        // overflow, and the lowest is negative. In all three cases the answer is 0 and the stored
        // value stays.
        EXPECT_EQ(requete.nextID(), 0) << damaged;
        EXPECT_EQ(storedNextID(), damaged);
    }
    // The loop ended on the lowest 64-bit value. Taking one from it would overflow, so lastID
    // answers -1, as it does below when there is no settings row.
    EXPECT_EQ(requete.lastID(), -1) << "the lowest counter has no identifier below it";
    ASSERT_TRUE(m_db->executeUpdate(QStringLiteral("DELETE FROM Preferences")));
    EXPECT_EQ(requete.nextID(), 0);
    EXPECT_EQ(requete.lastID(), -1);
    // A refused nextID must also end the transaction it may have opened for itself; one left open
    // would swallow the caller's later writes.
    EXPECT_FALSE(m_db->inTransaction());
}

TEST_F(KLRequeteTest, NextIDInNestedTransactionsGivesBackOnlyWhatItsLevelRollsBack)
{
    KLRequete requete(&m_document);
    requete.setNextID(100);
    ASSERT_TRUE(requete.beginTransaction());
    EXPECT_EQ(requete.nextID(), 100);
    // First pass: 101 is given at depth 3 and rolled back, given again at depth 2, then 102 at
    // depth 3, and the commits leave 103. The second pass does the same from 103 and leaves 105.
    // The outermost transaction stays open throughout.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(requete.beginTransaction());
        ASSERT_TRUE(requete.beginTransaction());
        const qint64 given = requete.nextID();
        // The test itself opened three levels. A fourth would mean that nextID left its savepoint
        // behind, and the rollback on the next line would then end the wrong level.
        EXPECT_EQ(m_db->transactionDepth(), 3) << "the identifier's own savepoint is ended";
        ASSERT_TRUE(requete.rollbackTransaction());
        EXPECT_EQ(requete.nextID(), given) << "the level rolled back gave its identifier back";
        ASSERT_TRUE(requete.beginTransaction());
        EXPECT_EQ(requete.nextID(), given + 1);
        ASSERT_TRUE(requete.commitTransaction());
        ASSERT_TRUE(requete.commitTransaction());
        EXPECT_EQ(storedNextID(), given + 2);
    }
    EXPECT_EQ(storedNextID(), 105);
    // Commits at the inner levels are provisional: they last only if the outermost transaction
    // commits, so the counter drops from 105 back to 100.
    ASSERT_TRUE(requete.rollbackTransaction());
    EXPECT_EQ(storedNextID(), 100) << "the outer rollback takes every level with it";
    EXPECT_EQ(requete.nextID(), 100);
    EXPECT_EQ(storedNextID(), 101);
}

TEST_F(KLRequeteTest, TheObjectWorksForTheDocumentItIsGiven)
{
    MyDocument other;
    ASSERT_TRUE(other.createFamilyFile(url(packagePath(QStringLiteral("Autre")))));
    KLRequete requete(&m_document);
    requete.setNextID(300);
    requete.setMainDocument(&other);
    EXPECT_EQ(requete.mainDocument(), &other);
    EXPECT_EQ(requete.connection(), other.connection());
    // The request object keeps no counter of its own; it asks the document it is set to, and a new
    // file starts at 1.
    EXPECT_EQ(requete.nextID(), 1) << "the other file's counter";
    EXPECT_EQ(storedNextID(), 300) << "the first file's is left";
    requete.setMainDocument(nullptr);
    EXPECT_EQ(requete.connection(), nullptr);
    // Without a document there is no connection, and nextID answers 0, the same value as for a
    // damaged counter. Callers must treat 0 as no identifier.
    EXPECT_EQ(requete.nextID(), 0);
    requete.setMainDocument(&m_document);
    EXPECT_EQ(requete.nextID(), 300);
    other.close();
}

TEST_F(KLRequeteTest, SettingsWritesReportWhetherTheRowTookThem)
{
    KLRequete requete(&m_document);
    // On success setNextID returns the value it stored, on failure 0. That is unambiguous because
    // 0 itself is refused as a counter.
    EXPECT_EQ(requete.setNextID(77), 77);
    EXPECT_TRUE(requete.setNum1Sosa(12));
    for (const qint64 damaging : { Q_INT64_C(0), Q_INT64_C(-5) }) {
        EXPECT_EQ(requete.setNextID(damaging), 0) << damaging;
        EXPECT_FALSE(requete.setNum1Sosa(damaging)) << damaging;
    }
    EXPECT_EQ(storedNextID(), 77);
    EXPECT_EQ(number(QStringLiteral("SELECT Num1Sosa FROM Preferences")), 12);

    const QString path = m_document.workingCopyPath();
    // Declared outside the table because two lambdas of the same case share it: one opens the
    // connection and the other lets it go, so it has to live across the checks between them.
    std::shared_ptr<KLDatabase> readOnly;
    struct Case {
        const char *name;
        std::function<void()> breakWrites;
        std::function<void()> repair;
    };
    const Case cases[] = {
        { "a trigger refuses the update",
            [&] {
                ASSERT_TRUE(m_db->executeUpdate(
                    QStringLiteral("CREATE TRIGGER RefuseSettings BEFORE UPDATE ON Preferences "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
            },
            [&] { ASSERT_TRUE(m_db->executeUpdate(QStringLiteral("DROP TRIGGER RefuseSettings"))); } },
        { "the connection is read-only",
            [&] {
                readOnly = KLDatabase::databaseWithPath(path);
                ASSERT_TRUE(readOnly->openReadOnly());
                // Swapping the document's connection is enough, since the request object follows
                // its document. The checks after the repair read through m_db, which stays
                // writable all along.
                m_document.setConnection(readOnly);
            },
            [&] {
                // The document gets its working connection back before the read-only one is
                // released, so it is not left with a closed one in between.
                m_document.setConnection(m_db);
                readOnly.reset();
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.breakWrites();
        EXPECT_EQ(requete.setNextID(500), 0);
        EXPECT_FALSE(requete.setNum1Sosa(34));
        c.repair();
        EXPECT_EQ(storedNextID(), 77);
        EXPECT_EQ(number(QStringLiteral("SELECT Num1Sosa FROM Preferences")), 12);
        // This call succeeds and moves the counter to 78, which is why the next line sets it to 77
        // again for the following case.
        EXPECT_EQ(requete.nextID(), 77) << "the counter still hands out from where it was";
        ASSERT_EQ(requete.setNextID(77), 77);
    }

    // Inside the caller's transaction a refused write leaves it open for the
    // caller to end, and its earlier work stays.
    ASSERT_TRUE(requete.beginTransaction());
    EXPECT_TRUE(requete.addTupleInTable(QStringLiteral("Noms"), 9));
    // The trigger is created and dropped inside the open transaction, so the commit leaves no
    // trace of it. RAISE(ABORT) undoes the failing statement alone, and the row added before it
    // survives.
    cases[0].breakWrites();
    EXPECT_EQ(requete.setNextID(600), 0);
    EXPECT_TRUE(m_db->inTransaction());
    cases[0].repair();
    ASSERT_TRUE(requete.commitTransaction());
    EXPECT_TRUE(requete.isCodeIDInTable(QStringLiteral("Noms"), 9));
    EXPECT_EQ(storedNextID(), 77);

    ASSERT_TRUE(m_db->executeUpdate(QStringLiteral("DELETE FROM Preferences")));
    // An UPDATE that matches no row is not an error in SQLite, so a successful statement is not
    // proof enough: the call must notice that no row took the value.
    EXPECT_EQ(requete.setNextID(500), 0) << "no settings row takes the counter";
    EXPECT_FALSE(requete.setNum1Sosa(34));
}

TEST_F(KLRequeteTest, ConcurrentCallersGetDistinctIncreasingIdentifiers)
{
    constexpr int threads = 6;
    constexpr int perThread = 80;
    // One round draws from the file's counter and the other from the import counter, as these are
    // kept in different places and each needs its own protection.
    for (const qint64 importStart : { Q_INT64_C(0), Q_INT64_C(7000000000) }) {
        SCOPED_TRACE(importStart);
        KLRequete(&m_document).setNextID(1000);
        m_document.setNextIdForImport(importStart);
        // The outer vector gets its full size before the threads start, and each thread appends to
        // its own entry alone, so the results need no lock.
        std::vector<std::vector<qint64>> got(threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([this, t, &got] {
                for (int i = 0; i < perThread; ++i)
                    got[t].push_back(KLRequete(&m_document).nextID());
            });
        }
        // Joining comes before any reading of the results; it is also what makes the workers'
        // writes visible to this thread.
        for (std::thread &worker : workers)
            worker.join();

        const qint64 first = importStart > 0 ? importStart : 1000;
        QSet<qint64> all;
        for (const auto &ids : got) {
            EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
            for (qint64 id : ids) {
                EXPECT_GE(id, first);
                // With 480 identifiers that are all different and all inside a range of 480, there
                // can be no gap either: the file round gives 1000 to 1479 and leaves the counter
                // at 1480.
                EXPECT_LT(id, first + threads * perThread);
                all.insert(id);
            }
        }
        EXPECT_EQ(all.size(), threads * perThread) << "no identifier handed out twice";
        if (importStart > 0) {
            EXPECT_EQ(m_document.nextIdForImport(), first + threads * perThread);
            EXPECT_EQ(storedNextID(), 1000);
        } else {
            EXPECT_EQ(storedNextID(), first + threads * perThread);
        }
    }
    m_document.setNextIdForImport(0);
}

TEST_F(KLRequeteTest, InsertAndUpdateWriteExactlyTheDictionarysValues)
{
    KLRequete requete(&m_document);
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold. Passing
    // through a double would turn it into 9007199254740992.
    const qint64 id = Q_INT64_C(9007199254740993);
    // The apostrophe and semicolon would end a quoted literal and start a new statement if the
    // text were pasted into the SQL, so it must travel as a value.
    const QString hostile = QStringLiteral("d'Artagnan \"le\"'); DROP TABLE Individus; --");

    QVariantMap row;
    KLMutableDictionaryCat::setSQLValue(row, id, QStringLiteral("CodeID"));
    KLMutableDictionaryCat::setSQLValue(row, Q_INT64_C(9223372036854775807), QStringLiteral("CodeNom"));
    KLMutableDictionaryCat::setSQLValue(row, hostile, QStringLiteral("Prenoms"));
    KLMutableDictionaryCat::setSQLValue(row, QStringLiteral("O'BRIEN"), QStringLiteral("NomTri"));
    KLMutableDictionaryCat::setSQLValue(row, 102, QStringLiteral("Sexe"));
    KLMutableDictionaryCat::setSQLValue(row, true, QStringLiteral("Marque"));
    KLMutableDictionaryCat::setSQLValue(row, 2451545.25, QStringLiteral("MainEventDecesTri"));
    KLMutableDictionaryCat::setSQLValue(row, QVariant(), QStringLiteral("CodePere"));
    KLMutableDictionaryCat::setSQLValue(row, QVariant(), QStringLiteral("MainEventNaissanceTri"));
    ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Individus"), row));

    // A second record, left out of the later update, shows whether that update reaches further
    // than the identifier it is given.
    QVariantMap other;
    KLMutableDictionaryCat::setSQLValue(other, 5, QStringLiteral("CodeID"));
    KLMutableDictionaryCat::setSQLValue(other, QStringLiteral("Autre"), QStringLiteral("Prenoms"));
    ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Individus"), other));

    // The identifier is bound, not formatted into the text. The check is an EXPECT because ASSERT
    // returns without a value and cannot be used in a lambda that returns one.
    auto read = [this](qint64 codeID) {
        auto rs = m_db->executeQuery(QStringLiteral("SELECT * FROM Individus WHERE CodeID = ?"), { codeID });
        EXPECT_TRUE(rs && rs->next());
        return rs;
    };
    {
        auto rs = read(id);
        EXPECT_EQ(rs->longLongIntForColumn(QStringLiteral("CodeID")), id);
        EXPECT_EQ(rs->longLongIntForColumn(QStringLiteral("CodeNom")), Q_INT64_C(9223372036854775807));
        EXPECT_EQ(rs->stringForColumn(QStringLiteral("Prenoms")), hostile);
        EXPECT_EQ(rs->stringForColumn(QStringLiteral("NomTri")), QStringLiteral("O'BRIEN"));
        EXPECT_EQ(rs->intForColumn(QStringLiteral("Sexe")), 102);
        EXPECT_EQ(rs->intForColumn(QStringLiteral("Marque")), 1);
        // The fraction .25 has an exact binary form, so comparing doubles with plain equality is
        // sound here.
        EXPECT_EQ(rs->doubleForColumn(QStringLiteral("MainEventDecesTri")), 2451545.25);
        // Absent values take the column defaults.
        EXPECT_EQ(rs->longLongIntForColumn(QStringLiteral("CodePere")), 0);
        EXPECT_EQ(rs->doubleForColumn(QStringLiteral("MainEventNaissanceTri")), 100000000000.0);
    }

    QVariantMap change;
    KLMutableDictionaryCat::setSQLValue(
        change, QStringLiteral("L''apostrophe doublée"), QStringLiteral("Prenoms"));
    // A null QString is a value, unlike the null QVariant given for Sexe: it is stored as empty
    // text. The columnIsNull check below is needed because QString comparison does not separate
    // null from empty.
    KLMutableDictionaryCat::setSQLValue(change, QString(), QStringLiteral("Titre"));
    KLMutableDictionaryCat::setSQLValue(change, Q_INT64_C(-9223372036854775807), QStringLiteral("CodeMere"));
    KLMutableDictionaryCat::setSQLValue(change, QVariant(), QStringLiteral("Sexe"));
    ASSERT_TRUE(requete.updateTable(QStringLiteral("Individus"), change, id));
    {
        auto rs = read(id);
        EXPECT_EQ(rs->stringForColumn(QStringLiteral("Prenoms")), QStringLiteral("L''apostrophe doublée"));
        EXPECT_EQ(rs->stringForColumn(QStringLiteral("Titre")), QString());
        EXPECT_FALSE(rs->columnIsNull(QStringLiteral("Titre")));
        EXPECT_EQ(rs->longLongIntForColumn(QStringLiteral("CodeMere")), Q_INT64_C(-9223372036854775807));
        EXPECT_EQ(rs->intForColumn(QStringLiteral("Sexe")), 102) << "an absent value keeps the stored one";
        EXPECT_EQ(rs->stringForColumn(QStringLiteral("NomTri")), QStringLiteral("O'BRIEN"));
    }
    EXPECT_EQ(read(5)->stringForColumn(QStringLiteral("Prenoms")), QStringLiteral("Autre"))
        << "only the record named by its identifier changes";
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Individus")), 2);
}

TEST_F(KLRequeteTest, NamesWithQuotesAndNullValuesReachTheirColumns)
{
    KLRequete requete(&m_document);
    // In SQL a quote inside a quoted name is written twice, so the table is called Odd "name" and
    // its first text column a"b. The request object is given the bare names and has to do this
    // doubling itself.
    ASSERT_TRUE(m_db->executeUpdate(QStringLiteral(
        "CREATE TABLE \"Odd \"\"name\"\"\" (CodeID INTEGER PRIMARY KEY, \"a\"\"b\" TEXT NOT NULL ON CONFLICT "
        "REPLACE DEFAULT 'none', \"c d\" INTEGER)")));
    const QString table = QStringLiteral("Odd \"name\"");
    QVariantMap row;
    row.insert(QStringLiteral("CodeID"), 7);
    row.insert(QStringLiteral("a\"b"), QStringLiteral("x"));
    row.insert(QStringLiteral("c d"), 3);
    ASSERT_TRUE(requete.insertIntoTable(table, row));
    EXPECT_EQ(text(QStringLiteral("SELECT \"a\"\"b\" || '/' || \"c d\" FROM \"Odd \"\"name\"\"\"")),
        QStringLiteral("x/3"));

    // A null (a hand-made dictionary) takes the default of a NOT NULL ON
    // CONFLICT REPLACE column, and leaves a null in any other.
    QVariantMap nulls;
    // Put in by hand, the null reaches the statement. A null given through setSQLValue does not,
    // which is why Sexe kept 102 in the test before.
    nulls.insert(QStringLiteral("a\"b"), QVariant());
    // SQLite stores a NaN bound as a double as NULL, so this entry must end up like a null
    // QVariant.
    nulls.insert(QStringLiteral("c d"), std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(requete.updateTable(table, nulls, 7));
    EXPECT_EQ(
        text(QStringLiteral("SELECT \"a\"\"b\" || '/' || ifnull(\"c d\", 'null') FROM \"Odd \"\"name\"\"\"")),
        QStringLiteral("none/null"));
    nulls.insert(QStringLiteral("CodeID"), 8);
    ASSERT_TRUE(requete.insertIntoTable(table, nulls));
    EXPECT_EQ(
        text(QStringLiteral("SELECT \"a\"\"b\" || '/' || ifnull(\"c d\", 'null') FROM \"Odd \"\"name\"\"\" "
                            "WHERE CodeID = 8")),
        QStringLiteral("none/null"));
}

// Rows one after the other: each reaches its own table and columns, and a
// null takes its column's default, whatever the row before it wrote.
TEST_F(KLRequeteTest, EachRowInSuccessionWritesItsOwnTableAndColumns)
{
    KLRequete requete(&m_document);
    struct Row {
        const char *table;
        qint64 codeID;
        const char *column;
        QVariant value;
    };
    // Neighbouring rows differ in one respect at a time: the value, the column, a null, the table.
    // A column list or value carried over from the row before would end up in the wrong place.
    const Row rows[] = {
        { "Individus", 1, "Prenoms", QStringLiteral("Anne") },
        { "Individus", 2, "Prenoms", QStringLiteral("Paul") },
        { "Individus", 3, "Surnom", QStringLiteral("Le Grand") }, // as many columns, another one
        { "Individus", 4, "Surnom", QVariant() }, // the same columns with a null
        { "Individus", 5, "Surnom", QStringLiteral("Le Petit") }, // and without again
        { "Noms", 6, "Nom", QStringLiteral("Martin") }, // another table
        { "Individus", 7, "Prenoms", QStringLiteral("Jean") },
    };
    for (const Row &r : rows) {
        QVariantMap dictionary;
        dictionary.insert(QStringLiteral("CodeID"), r.codeID);
        dictionary.insert(QString::fromLatin1(r.column), r.value);
        ASSERT_TRUE(requete.insertIntoTable(QString::fromLatin1(r.table), dictionary)) << r.codeID;
    }
    // The inner ORDER BY fixes the order in which the rows are joined. Row 6 is absent because it
    // went to Noms, and row 4 shows a blank Surnom, the column's default, not the name from row 3.
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(CodeID || ':' || Prenoms || '/' || Surnom, ' ') "
                                  "FROM (SELECT * FROM Individus ORDER BY CodeID)")),
        QStringLiteral("1:Anne/ 2:Paul/ 3:/Le Grand 4:/ 5:/Le Petit 7:Jean/"));
    EXPECT_EQ(text(QStringLiteral("SELECT CodeID || ':' || Nom FROM Noms WHERE CodeID = 6")),
        QStringLiteral("6:Martin"));
}

TEST_F(KLRequeteTest, UpdateWithoutIdentifierIsRefusedExceptForTheSettingsRow)
{
    KLRequete requete(&m_document);
    ASSERT_TRUE(requete.addTupleInTable(QStringLiteral("Noms"), 3));
    ASSERT_TRUE(requete.addTupleInTable(QStringLiteral("Noms"), 4));
    QVariantMap change;
    KLMutableDictionaryCat::setSQLValue(change, QStringLiteral("Écrasé"), QStringLiteral("Nom"));
    // An identifier of 0 or less names no record, so the update is refused outright and both rows
    // of Noms keep their name.
    for (const qint64 codeID : { Q_INT64_C(0), Q_INT64_C(-1) })
        EXPECT_FALSE(requete.updateTable(QStringLiteral("Noms"), change, codeID));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Noms WHERE Nom = 'Écrasé'")), 0);
    EXPECT_FALSE(requete.updateTable(QStringLiteral("Noms"), QVariantMap(), 3));
    EXPECT_FALSE(requete.insertIntoTable(QStringLiteral("Noms"), QVariantMap()));

    QVariantMap settings;
    KLMutableDictionaryCat::setSQLValue(settings, 42, QStringLiteral("Num1Sosa"));
    // Preferences is the exception: its one row is addressed without an identifier, so 0 is
    // accepted for this table.
    EXPECT_TRUE(requete.updateTable(QStringLiteral("Preferences"), settings, 0));
    EXPECT_EQ(number(QStringLiteral("SELECT Num1Sosa FROM Preferences")), 42);
    EXPECT_TRUE(requete.setNum1Sosa(Q_INT64_C(8000000000)));
    EXPECT_EQ(number(QStringLiteral("SELECT Num1Sosa FROM Preferences")), Q_INT64_C(8000000000));

    EXPECT_TRUE(requete.isCodeIDInTable(QStringLiteral("Noms"), 4));
    EXPECT_FALSE(requete.isCodeIDInTable(QStringLiteral("Noms"), 5));
    EXPECT_EQ(requete.nbEltsInTable(QStringLiteral("Noms")), 2);
    EXPECT_EQ(requete.nbEltsInTable(QStringLiteral("NoSuchTable")), 0);
    // SQLite refuses VACUUM inside a transaction, so this also shows that none of the calls above
    // left one open.
    EXPECT_TRUE(requete.vacuum());
}

TEST_F(KLRequeteTest, StampsKeepTheCreationDate)
{
    KLRequete requete(&m_document);
    QVariantMap first;
    // An empty creation date marks a new record, and both stamps then get the same moment; a date
    // that is passed in, as below, is kept, and only the modification is renewed.
    KLRequete::_datesCreationModificationForDictionary(first, QString());
    EXPECT_FALSE(first.value(QStringLiteral("DateCreation")).toString().isEmpty());
    EXPECT_EQ(first.value(QStringLiteral("DateCreation")), first.value(QStringLiteral("DateModification")));

    QVariantMap again;
    KLRequete::_datesCreationModificationForDictionary(again, QStringLiteral("2001-02-03 04:05:06 +0100"));
    EXPECT_EQ(
        again.value(QStringLiteral("DateCreation")).toString(), QStringLiteral("2001-02-03 04:05:06 +0100"));
    EXPECT_NE(again.value(QStringLiteral("DateModification")).toString(),
        QStringLiteral("2001-02-03 04:05:06 +0100"));

    ASSERT_TRUE(requete.addTupleInTable(QStringLiteral("Lieux"), 8));
    // The row must exist first, hence the addTupleInTable above. Creation comes before
    // modification in the arguments; both are text, so a swap would compile unnoticed.
    ASSERT_TRUE(requete.updateDateCreationTable(QStringLiteral("2001-02-03 04:05:06 +0100"),
        QStringLiteral("2002-02-03 04:05:06 +0100"), 8, QStringLiteral("Lieux")));
    EXPECT_EQ(
        text(QStringLiteral("SELECT DateCreation || '|' || DateModification FROM Lieux WHERE CodeID = 8")),
        QStringLiteral("2001-02-03 04:05:06 +0100|2002-02-03 04:05:06 +0100"));
}

TEST_F(KLRequeteTest, BeginsWithRangeIsHalfOpen)
{
    struct Case {
        const char *query;
        const char *literal;
    };
    // The upper bound is the prefix with its last character raised by one: DUP gives DUQ. For A&
    // the next character is the apostrophe, which then has to be doubled inside the literal. A
    // doubled apostrophe in the query counts as one, and an empty prefix gives an empty clause.
    const Case cases[] = {
        { "DUP", "(F >= 'DUP' AND F < 'DUQ')" },
        { "O''B", "(F >= 'O''B' AND F < 'O''C')" },
        { "A&", "(F >= 'A&' AND F < 'A''')" },
        { "", "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLRequete::optimizedLikeBeginsWithQuery(QString::fromUtf8(c.query), QStringLiteral("F")),
            QString::fromUtf8(c.literal))
            << c.query;

    KLRequete requete(&m_document);
    int id = 10;
    for (const char *name : { "DUPONT", "DUQ", "DUQA", "DUO", "O'BRIEN" }) {
        ASSERT_TRUE(requete.executeSQL(QStringLiteral("INSERT INTO Noms (CodeID, NomUCD) VALUES (?, ?)"),
            { id++, QString::fromUtf8(name) }));
    }
    // Runs the bound form of the clause. It returns its text and values together, and they must be
    // passed on together or the placeholders would not match.
    auto matches = [this](const QString &query) {
        const KLSqlClause clause = KLRequete::optimizedLikeBeginsWithClause(query, QStringLiteral("NomUCD"));
        QStringList names;
        auto rs = m_db->executeQuery(
            QStringLiteral("SELECT NomUCD FROM Noms WHERE %1 ORDER BY NomUCD").arg(clause.sql),
            clause.values);
        while (rs && rs->next())
            names << rs->stringForColumnIndex(0);
        return names.join(QLatin1Char(','));
    };
    // The exact word just after the prefix is not one that begins with it.
    EXPECT_EQ(matches(QStringLiteral("DUP")), QStringLiteral("DUPONT"));
    // The lower bound is included, so the word equal to the prefix is found too: the range goes
    // from DUQ up to, but not including, DUR.
    EXPECT_EQ(matches(QStringLiteral("DUQ")), QStringLiteral("DUQ,DUQA"));
    EXPECT_EQ(matches(QStringLiteral("O'B")), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(matches(QStringLiteral("O''B")), QStringLiteral("O'BRIEN"));
}

TEST_F(KLRequeteTest, WordClauseTakesFinishedWordsExactlyAndTheLastAsABeginning)
{
    const KLCharacterSet blanks = KLCharacterSet::whitespace();
    const QString field = QStringLiteral("Prenoms.PrenomUCD");
    struct Case {
        QStringList words;
        const char *complete;
        const char *literal;
    };
    // A blank at the end of the typed text tells that the last word is finished: Pier without it
    // may go on, or begin after a hyphen, while Pierre followed by a blank must match whole. Words
    // are folded to capitals without accents, and _ and % are escaped so that LIKE takes them
    // literally. The trailing blank of the text reappears at the end of the clause.
    const Case cases[] = {
        { { QStringLiteral("Louis"), QStringLiteral("Pier") }, "Louis Pier",
            "Prenoms.PrenomUCD LIKE 'LOUIS' ESCAPE '\\' OR (Prenoms.PrenomUCD LIKE 'PIER%' ESCAPE '\\' OR "
            "Prenoms.PrenomUCD LIKE '%-PIER%' ESCAPE '\\')" },
        { { QStringLiteral("Louis"), QStringLiteral("Pierre") }, "Louis Pierre ",
            "Prenoms.PrenomUCD LIKE 'LOUIS' ESCAPE '\\' OR Prenoms.PrenomUCD LIKE 'PIERRE' ESCAPE '\\' " },
        { { QStringLiteral("élo") }, "élo",
            "(Prenoms.PrenomUCD LIKE 'ELO%' ESCAPE '\\' OR Prenoms.PrenomUCD LIKE '%-ELO%' ESCAPE '\\')" },
        { { QStringLiteral("5_%") }, "5_% ", "Prenoms.PrenomUCD LIKE '5\\_\\%' ESCAPE '\\' " },
        { {}, "", "" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KLRequete::clauseMotsExactsDernierMotCommenceParLiterals(
                      c.words, QString::fromUtf8(c.complete), field, blanks),
            QString::fromUtf8(c.literal))
            << c.complete;
    }

    KLRequete requete(&m_document);
    int id = 20;
    for (const char *name : { "LOUIS", "PIERRICK", "JEAN-PIERRE", "PIERRE", "LOUISE", "5_X" }) {
        ASSERT_TRUE(
            requete.executeSQL(QStringLiteral("INSERT INTO Prenoms (CodeID, PrenomUCD) VALUES (?, ?)"),
                { id++, QString::fromUtf8(name) }));
    }
    auto matches = [&](const QStringList &words, const QString &complete) {
        const KLSqlClause clause = KLRequete::clauseMotsExactsDernierMotCommencePar(
            words, complete, QStringLiteral("PrenomUCD"), blanks);
        QStringList names;
        auto rs = m_db->executeQuery(
            QStringLiteral("SELECT PrenomUCD FROM Prenoms WHERE %1 ORDER BY PrenomUCD").arg(clause.sql),
            clause.values);
        while (rs && rs->next())
            names << rs->stringForColumnIndex(0);
        return names.join(QLatin1Char(','));
    };
    // LOUISE is missing because Louis is followed by another word and so is complete. JEAN-PIERRE
    // comes in through the pattern with the hyphen, and PIERRICK as a beginning.
    EXPECT_EQ(matches({ QStringLiteral("Louis"), QStringLiteral("Pier") }, QStringLiteral("Louis Pier")),
        QStringLiteral("JEAN-PIERRE,LOUIS,PIERRE,PIERRICK"));
    // With the closing blank both words must match whole, so JEAN-PIERRE and PIERRICK drop out.
    EXPECT_EQ(matches({ QStringLiteral("Louis"), QStringLiteral("Pierre") }, QStringLiteral("Louis Pierre ")),
        QStringLiteral("LOUIS,PIERRE"));
    EXPECT_EQ(matches({ QStringLiteral("5_") }, QStringLiteral("5_")), QStringLiteral("5_X"));
    // 5_X is in the table, so an unescaped % would have found it; the empty result shows that the
    // sign is taken literally.
    EXPECT_EQ(matches({ QStringLiteral("5%") }, QStringLiteral("5%")), QString());
}

} // namespace
