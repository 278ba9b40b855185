// Damaged and hostile family files: each is refused promptly, or opened and
// then protected from being saved over, and the package is left as it was.
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLStatementTimeLimit.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QFileInfo>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Ends the test program with a message when the guarded work has not ended
// within far more time than it normally takes: a hang fails at once
// instead of waiting for the test runner.
class HangGuard
{
public:
    // The thread starts in the initialiser list and uses the members below at once. The message
    // text is kept as a pointer, so pass a literal or a string that outlives the guard.
    explicit HangGuard(const char *what, int seconds = 60)
        : m_thread([this, what, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Waiting with a condition covers work that ends before the wait begins, as well as
            // wake-ups without a cause. False means that the time ran out with the flag still
            // unset.
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
                std::fprintf(stderr, "%s did not end within %d s\n", what, seconds);
                // Leaves without running destructors or exit handlers, which could themselves wait
                // for the work that hangs.
                std::_Exit(3);
            }
        })
    {
    }
    ~HangGuard()
    {
        {
            // The flag is set under the lock, and the lock is released before the join: the thread
            // needs the mutex to wake up, so joining while holding it would never end.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        // A std::thread destroyed while joinable ends the program, so the join is required.
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Has to stay the last member: members are built in the order of declaration, and the thread
    // uses the other three from its start.
    std::thread m_thread;
};

class MyDocumentDamagedFileTest : public KLFamilyFileFixture
{
protected:
    // An empty package whose database path is left for the test to fill.
    QString emptyPackage(const QString &name)
    {
        const QString package = packagePath(name);
        QDir().mkpath(package + QStringLiteral("/Media"));
        return package;
    }

    // A package whose last page, a page of persons, is garbled: the open
    // reads nothing of it, the check finds it.
    QString garbledPackage(const QString &name)
    {
        // Enough persons to fill pages beyond the first ones the open reads.
        const QString sql = createTablesScript()
            + QStringLiteral(
                "INSERT INTO Preferences (DatabaseVersion, UserField, NextID, Num1Sosa) VALUES (22, "
                "'23', 3001, 0);"
                "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3000)"
                " INSERT INTO Individus SELECT n, 'Nom' || n || hex(randomblob(40)), 'Paul' FROM r;");
        // Each name holds 80 hexadecimal digits, so 3000 persons take over 240000 bytes, well
        // beyond the 81920 of the 20 pages checked below.
        const QString package = makePackage(name, sql);
        QFile file(KLVTL_URL::pathDatabaseFromPathFile(package));
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 pageSize = 4096;
        EXPECT_GT(file.size(), 20 * pageSize);
        // ReadWrite does not truncate the file, so only its last 4096 bytes are replaced and its
        // size stays the same.
        file.seek(file.size() - pageSize);
        file.write(QByteArray(int(pageSize), '\x5a'));
        return package;
    }

    void expectOpenFailureAlert(const QString &messageKey)
    {
        // A failed ASSERT leaves this helper only, not the test that called it; it protects the
        // indexing below.
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].messageText, text("KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER"));
        EXPECT_EQ(alerts.requests[0].informativeText, KLStringCat::localizedStringForKey(messageKey));
    }
};

TEST_F(MyDocumentDamagedFileTest, APipeOrAFolderInPlaceOfTheDatabaseIsRefusedAtOnce)
{
    for (const char *kind : { "pipe", "folder", "missing" }) {
        SCOPED_TRACE(kind);
        alerts.requests.clear();
        const QString package = emptyPackage(QStringLiteral("Famille_%1").arg(QLatin1String(kind)));
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
        if (qstrcmp(kind, "pipe") == 0) {
            // Opening a pipe for reading blocks until someone writes to it, and nobody does here.
            // The document must look at the kind of file before opening it.
            ASSERT_EQ(::mkfifo(QFile::encodeName(database).constData(), 0600), 0);
        } else if (qstrcmp(kind, "folder") == 0) {
            ASSERT_TRUE(QDir().mkpath(database));
        }
        MyDocument document;
        {
            // The inner block limits the guard to the open itself; its destructor ends the watch
            // before the alert is examined.
            HangGuard guard("Opening a package whose database is not a file");
            EXPECT_FALSE(document.readFromURL(url(package)));
        }
        expectOpenFailureAlert(QStringLiteral("KLOC_KINLOOM_FICHIER_OPEN_FAIL"));
        EXPECT_FALSE(document.connection());
        // What stood in the database's place must still be there after the refusal. In the
        // "missing" case there was nothing to keep.
        EXPECT_TRUE(qstrcmp(kind, "missing") == 0 || QFileInfo::exists(database));
    }
}

TEST_F(MyDocumentDamagedFileTest, AProgramTableThatIsAViewIsRefusedWithoutRunningIt)
{
    // Reading this "settings table" would never end.
    const QString package = makePackage(QStringLiteral("Famille"),
        QStringLiteral(
            "CREATE TABLE Individus (CodeID integer PRIMARY KEY, Nom text DEFAULT '', Prenoms text);"
            "CREATE VIEW Preferences AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r)"
            " SELECT 22 AS DatabaseVersion, '23' AS UserField, n AS NextID FROM r;"));
    const QByteArray before = readFile(KLVTL_URL::pathDatabaseFromPathFile(package));
    MyDocument document;
    {
        // The recursive part of the view has no end condition, so a single full read of the
        // settings would go on for ever.
        HangGuard guard("Opening a file whose settings table is an endless view");
        EXPECT_FALSE(document.readFromURL(url(package)));
    }
    expectOpenFailureAlert(QStringLiteral("KLLOC_DATABASE_FICHIER_ILLISIBLE"));
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(package)), before);
}

TEST_F(MyDocumentDamagedFileTest, AStatementOfAnUncheckedFileEndsWhenItsTimeIsUp)
{
    auto db = KLDatabase::databaseWithPath(QStringLiteral(":memory:"));
    ASSERT_TRUE(db->open());
    HangGuard guard("An endless query under a time limit");
    {
        // The limit of 200 ms lasts as long as this object. The result set is declared after it
        // and is therefore released before it.
        KLStatementTimeLimit limit(db, 200);
        auto rs = db->executeQuery(QStringLiteral(
            "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT COUNT(*) FROM r"));
        ASSERT_TRUE(rs);
        // The query is accepted, and the time is spent in next(), which must count an endless
        // series before it can give its one row. Being stopped shows as no row plus an expired
        // limit.
        EXPECT_FALSE(rs->next());
        EXPECT_TRUE(limit.expired());
    }
    // Once the limit is gone statements run as long as they need.
    auto rs = db->executeQuery(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM "
                                              "r WHERE n < 100000) SELECT COUNT(*) FROM r"));
    ASSERT_TRUE(rs && rs->next());
    // The full count shows that the query was not cut short by the limit that was set on the same
    // connection before.
    EXPECT_EQ(rs->longLongIntForColumnIndex(0), 100000);
}

TEST_F(MyDocumentDamagedFileTest, VersionsAreReadWholeAndThoseOutOfRangeRefused)
{
    struct Case {
        const char *stored;
        const char *titleKey;
        const char *messageKey;
    };
    // Cut to 32 bits, 4294967319 and -4294967273 would both read as 23, since they are 2^32 + 23
    // and -2^32 + 23. The second row does not fit in 64 bits either. Values that are too large get
    // the title with the file's name, negative ones the alert for an unreadable file.
    const Case cases[] = {
        { "'4294967319', ''", "KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE", nullptr }, // 2^32 + 23
        { "'99999999999999999999999', ''", "KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE", nullptr },
        { "'-1', ''", "KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER", "KLLOC_DATABASE_FICHIER_ILLISIBLE" },
        { "'-4294967273', '23'", "KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER",
            "KLLOC_DATABASE_FICHIER_ILLISIBLE" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        alerts.requests.clear();
        // The position in the table (0 to 3) gives each case a package of its own; this works
        // because c is a reference into the array.
        const QString name = QStringLiteral("Famille%1").arg(&c - cases);
        const QString package = makeFamilyPackage(name, QString::fromLatin1(c.stored));
        const QByteArray before = readFile(KLVTL_URL::pathDatabaseFromPathFile(package));
        MyDocument document;
        EXPECT_FALSE(document.readFromURL(url(package)));
        ASSERT_EQ(alerts.requests.size(), 1);
        if (c.messageKey) {
            expectOpenFailureAlert(QString::fromLatin1(c.messageKey));
        } else {
            EXPECT_EQ(alerts.requests[0].messageText, text(c.titleKey).arg(name));
        }
        EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(package)), before);
    }
}

TEST_F(MyDocumentDamagedFileTest, AFileWithAGarbledPageOpensButIsNeverSavedOver)
{
    const QString package = garbledPackage(QStringLiteral("Famille"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QByteArray before = readFile(database);

    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    // The open returns before the check is done. Wait for both its end and its alert, as the two
    // need not come at the same moment.
    ASSERT_TRUE(
        klWaitFor([&] { return !document.integrityCheckRunning() && !alerts.requests.isEmpty(); }, 60000));
    EXPECT_TRUE(document.isDamaged());
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText,
        text("KLLOC_KINLOOM_FICHIER_ENDOMMAGE").arg(QStringLiteral("Famille")));
    EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_KINLOOM_FICHIER_ENDOMMAGE_MESS"));

    // The change goes through, so the working copy remains usable; what is refused is writing it
    // over the package.
    ASSERT_TRUE(document.connection()->executeUpdate(QStringLiteral("UPDATE Preferences SET Num1Sosa = 7")));
    EXPECT_FALSE(document.saveFiler());
    EXPECT_EQ(alerts.requests.size(), 2) << "the refusal says why";
    EXPECT_EQ(readFile(database), before);

    // What can be read can still be saved under another name.
    const QString rescue = root.filePath(QStringLiteral("Rescued.kinloom"));
    // Same working copy, other destination: the damage blocks only the save over the original
    // file.
    EXPECT_TRUE(klShown(KLDatabaseFiler::SaveFilerToPath(
        document.databasePath(), rescue, document.workingCopyPath(), MyDocument::openDatabasePaths())));
    EXPECT_TRUE(QFileInfo(rescue).size() > 0);
    document.close();
    // Read again after closing, because the close must not write the working copy back either.
    EXPECT_EQ(readFile(database), before);
}

TEST_F(MyDocumentDamagedFileTest, ASaveRightAfterTheOpenWaitsForTheCheck)
{
    const QString package = garbledPackage(QStringLiteral("Famille"));
    const QByteArray before = readFile(KLVTL_URL::pathDatabaseFromPathFile(package));
    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    // No event loop has run since the open, so the report cannot have been delivered yet. The save
    // has to get the result of the check itself before it decides.
    EXPECT_FALSE(document.saveFiler()) << "saved before the check had said anything";
    EXPECT_TRUE(document.isDamaged());
    EXPECT_EQ(document.lastError().code, KLErrorCode::FileDamaged);
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(package)), before);
    // The condition is never true, so this simply runs the event loop for 200 ms and gives a late
    // report the time to raise a second alert.
    klWaitFor([] { return false; }, 200);
    ASSERT_EQ(alerts.requests.size(), 1) << "one alert, not one more when the check's report arrives";
    EXPECT_EQ(alerts.requests[0].messageText,
        text("KLLOC_KINLOOM_FICHIER_ENDOMMAGE").arg(QStringLiteral("Famille")));
}

TEST_F(MyDocumentDamagedFileTest, ASoundFileIsCheckedAndStaysSaveable)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    MyDocument document;
    bool checked = false;
    bool sound = false;
    // Connected before the open, so that the signal cannot be missed however soon the check ends.
    QObject::connect(&document, &MyDocument::integrityChecked, [&](bool ok) {
        checked = true;
        sound = ok;
    });
    ASSERT_TRUE(document.readFromURL(url(package)));
    ASSERT_TRUE(klWaitFor([&] { return checked; }, 60000));
    EXPECT_TRUE(sound);
    EXPECT_FALSE(document.isDamaged());
    // The counterpart of the damaged files: a passed check leaves saving allowed and raises no
    // alert.
    EXPECT_TRUE(document.saveFiler());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace
