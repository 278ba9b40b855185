/*
 * Runs whole documents against real packages on disk: creating, opening, saving and closing them,
 * then comparing database dumps, raw bytes and recorded alerts with what was there before. A
 * document works on a temporary copy, so the tests look at both sides: the working copy changes
 * through connection(), and the package's database changes only once saveFiler() has gone through.
 * The open documents form a list shared by the whole process, which decides whether a package may
 * be opened or a database overwritten. Two tests use a second thread, to check how a save waits
 * for a transaction and how the document lock excludes others.
 */
#include "MainDocument/MyDocument.h"
#include "Database/Moteur SQL/KLBackgroundRemoval.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

class MyDocumentTest : public KLFamilyFileFixture
{
};

TEST_F(MyDocumentTest, CreatedFileReopensWithIdenticalContentAndSavesChanges)
{
    const QString package = packagePath(QStringLiteral("Famille"));
    QStringList created;
    {
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(url(package)));
        ASSERT_TRUE(document.connection());
        EXPECT_EQ(document.description(), QStringLiteral("Famille.kmw"));
        EXPECT_EQ(document.databasePath(), package + QStringLiteral("/Famille.kinloom"));
        EXPECT_TRUE(document.workingCopyPath().startsWith(KLVTL_URL::folderTemporary()));
        EXPECT_TRUE(QFile::exists(document.workingCopyPath()));
        // Taken before the insertion below, so that it describes the file as created and can be
        // compared with the reopened one.
        created = dump(document.connection());
        // Closing without saving drops this change with the working copy.
        ASSERT_TRUE(
            document.connection()->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('X')")));
        // The path is kept before close(), for the checks that follow on the file system.
        const QString working = document.workingCopyPath();
        document.close();
        EXPECT_FALSE(document.connection());
        EXPECT_FALSE(QFile::exists(working));
        // The files are removed in the background, so the folder is looked at only after the wait.
        // The pattern accepts text before and after the working copy's name, and hidden files too,
        // so a renamed or companion file left there would show up.
        KLBackgroundRemoval::waitForPendingRemovals();
        EXPECT_TRUE(QDir(QFileInfo(working).path())
                        .entryList({ QLatin1Char('*') + QFileInfo(working).fileName() + QLatin1Char('*') },
                            QDir::Files | QDir::Hidden)
                        .isEmpty())
            << "nothing of it is left once its removal is done";
    }
    {
        MyDocument document;
        ASSERT_TRUE(document.readFromURL(url(package))) << "reopened before any save";
        EXPECT_EQ(dump(document.connection()), created);
        ASSERT_TRUE(document.connection()->executeUpdate(
            QStringLiteral("INSERT INTO Individus (Nom) VALUES (?)"), { QStringLiteral("Le\u00efla") }));
        ASSERT_TRUE(document.saveFiler());
    }
    // A third document reads the saved package. Leïla has identifier 1, which shows that the
    // unsaved person 'X' never reached the file.
    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    EXPECT_TRUE(dump(document.connection()).contains(QStringLiteral("Individus:1|Le\u00efla|NULL")));
}

TEST_F(MyDocumentTest, OnePackageIsOpenInOneDocumentWhateverThePath)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    ASSERT_TRUE(QFile::link(package, root.filePath(QStringLiteral("Lien.kmw"))));
    MyDocument first;
    ASSERT_TRUE(first.readFromURL(url(package)));
    // The lookup goes by the package itself, not by the text of its path: the symbolic link leads
    // to the document opened under the real name.
    EXPECT_EQ(MyDocument::documentForPackage(root.filePath(QStringLiteral("Lien.kmw"))), &first);
    EXPECT_EQ(MyDocument::openDocuments(), QList<MyDocument *> { &first });

    MyDocument second;
    // The package is offered under two other spellings, through the link and with a trailing
    // slash. Both must be recognised as the one already open.
    EXPECT_FALSE(second.readFromURL(url(root.filePath(QStringLiteral("Lien.kmw")))));
    EXPECT_FALSE(second.readFromURL(url(package + QStringLiteral("/"))));
    EXPECT_FALSE(first.readFromURL(url(package))) << "already open";
    EXPECT_TRUE(QFile::exists(first.workingCopyPath()))
        << "the refusals left the first document's copy alone";
    // Neither a .zip path nor a web address opens. After all these refusals the same object must
    // still be able to open a valid package, as it does further down.
    EXPECT_FALSE(second.readFromURL(url(root.filePath(QStringLiteral("Famille.zip")))));
    EXPECT_FALSE(second.readFromURL(QUrl(QStringLiteral("https://example.org/Famille.kmw"))));

    // Saving a copy over the database of another open document is refused.
    const QString other = makeFamilyPackage(QStringLiteral("Autre"));
    ASSERT_TRUE(second.readFromURL(url(other)));
    const QByteArray otherBytes = readFile(second.databasePath());
    // The list follows the order of opening, first and then second.
    EXPECT_EQ(MyDocument::openDatabasePaths(), (QStringList { first.databasePath(), second.databasePath() }));
    EXPECT_FALSE(klShown(KLDatabaseFiler::SaveFilerToPath(
        first.databasePath(), second.databasePath(), QString(), MyDocument::openDatabasePaths())));
    EXPECT_EQ(readFile(second.databasePath()), otherBytes);
    // The destination is in the list of open databases here as well, but it is the source itself,
    // so the save goes through.
    EXPECT_TRUE(klShown(KLDatabaseFiler::SaveFilerToPath(
        first.databasePath(), first.databasePath(), QString(), MyDocument::openDatabasePaths())));
    const QString copy = root.filePath(QStringLiteral("Copie.kinloom"));
    EXPECT_TRUE(klShown(KLDatabaseFiler::SaveFilerToPath(
        first.databasePath(), copy, QString(), MyDocument::openDatabasePaths())));
    EXPECT_EQ(dumpFile(copy), dump(first.connection()));
}

TEST_F(MyDocumentTest, SavesThroughItsConnectionOnceNoWriteIsUnderWay)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    const QString database = document.databasePath();
    const QByteArray before = readFile(database);
    const auto db = document.connection();
    {
        // Its own transaction, open around the save: refused, nothing copied.
        KLTransaction tx(db);
        // The transaction converts to false when it could not begin; without this check the
        // refusal below could come from something else.
        ASSERT_TRUE(tx);
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Leroy')")));
        // The transaction belongs to this very thread, so waiting for its end would never finish.
        // The save must give up instead, with one alert and the package's bytes unchanged.
        EXPECT_FALSE(document.saveFiler());
        EXPECT_EQ(document.lastError().code, KLErrorCode::FileCopyFailed);
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].informativeText,
            KLStringCat::localizedStringForKey(QStringLiteral("KLOC_KINLOOM_FICHIER_ERREUR")));
        EXPECT_EQ(readFile(database), before);
        ASSERT_TRUE(tx.commit());
    }
    // Emptied so that the check after the second save sees only the alerts of that save.
    alerts.requests.clear();

    // Another thread's transaction: the save waits for its end and saves its work.
    std::atomic<bool> begun = false;
    // The insertion comes before the flag, so the save starts while a write is really pending, and
    // the pause keeps the transaction open meanwhile. The flag is set even if the insertion
    // failed, otherwise the loop below would spin for ever.
    std::thread writer([&] {
        KLTransaction tx(db);
        const bool inserted
            = db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Petit')"));
        begun = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(inserted && tx.commit());
    });
    while (!begun)
        std::this_thread::yield();
    EXPECT_TRUE(document.saveFiler());
    // A std::thread destroyed while still joinable ends the program, so the join comes before the
    // checks.
    writer.join();
    const QStringList saved = dumpFile(database);
    // Leroy, committed by the first block, and Petit, committed by the other thread during the
    // wait, are both in the package, under identifiers 3 and 4 in the order of their insertion.
    EXPECT_TRUE(saved.contains(QStringLiteral("Individus:3|Leroy|NULL")));
    EXPECT_TRUE(saved.contains(QStringLiteral("Individus:4|Petit|NULL")));
    EXPECT_TRUE(alerts.requests.isEmpty());
    auto reread = KLDatabase::databaseWithPath(database);
    ASSERT_TRUE(reread->openReadOnly());
    EXPECT_TRUE(KLDatabaseFiler::CheckSignature(reread));
}

TEST_F(MyDocumentTest, FailedOpenLeavesNothingBehind)
{
    const QString package = makeFamilyPackage(QStringLiteral("Recent"), QStringLiteral("101, NULL"));
    const QByteArray before = readFile(KLVTL_URL::pathDatabaseFromPathFile(package));
    MyDocument document;
    // Worked out from the package's database before the attempt, because a document that failed to
    // open has no working copy to ask about.
    const QString working = KLDatabaseFiler::FileToPrevDatabase(KLVTL_URL::pathDatabaseFromPathFile(package));
    EXPECT_FALSE(document.readFromURL(url(package)));
    EXPECT_FALSE(document.connection());
    EXPECT_FALSE(QFile::exists(working));
    EXPECT_TRUE(document.fileURL().isEmpty());
    EXPECT_EQ(readFile(KLVTL_URL::pathDatabaseFromPathFile(package)), before);
    EXPECT_TRUE(MyDocument::openDocuments().isEmpty());
    // Exactly one alert: the refusal is told once, with the package's name in its title.
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE"))
            .arg(QStringLiteral("Recent")));
}

TEST_F(MyDocumentTest, StateReadByDataAccess)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    MyDocument document;
    EXPECT_EQ(document.deCujusID(), 0) << "no connection yet";
    ASSERT_TRUE(document.readFromURL(url(package)));
    EXPECT_EQ(document.deCujusID(), 2);
    // 5000000001 does not fit in 32 bits (a cut would give 705032705), so this also checks that
    // the identifier stays 64 bits wide all the way. The NULL below reads as 0, like a missing
    // connection.
    ASSERT_TRUE(document.connection()->executeUpdate(
        QStringLiteral("UPDATE Preferences SET Num1Sosa = ?"), { Q_INT64_C(5000000001) }));
    EXPECT_EQ(document.deCujusID(), Q_INT64_C(5000000001)) << "read afresh each time";
    ASSERT_TRUE(
        document.connection()->executeUpdate(QStringLiteral("UPDATE Preferences SET Num1Sosa = NULL")));
    EXPECT_EQ(document.deCujusID(), 0);

    EXPECT_EQ(document.nextIdForImport(), 0);
    document.setNextIdForImport(Q_INT64_C(9000000000));
    EXPECT_EQ(document.nextIdForImport(), Q_INT64_C(9000000000));
    EXPECT_EQ(document.newIndiType(), 16);
    ASSERT_TRUE(document.undoManager());
    EXPECT_EQ(document.undoManager()->mainDocument(), &document);
    EXPECT_EQ(document.undoManager()->compteur(), 0);
    EXPECT_FALSE(document.lockMaj());

    // Any document's numbering marks every document.
    MyDocument other;
    // The address of a local integer serves as a sender that is no document, so both documents can
    // react only if they listen to the notice whatever its sender.
    int sender = 0;
    KLNotificationCenter::defaultCenter().post(KLCalculSosaWillBegin, &sender);
    EXPECT_TRUE(document.calculSosaEnCours());
    EXPECT_TRUE(other.calculSosaEnCours());
    KLNotificationCenter::defaultCenter().post(KLCalculSosaDidEnd, &sender);
    EXPECT_FALSE(document.calculSosaEnCours());
}

TEST_F(MyDocumentTest, TheDocumentLockIsRecursiveAndExclusive)
{
    MyDocument document;
    // Taken twice by the same thread, here and just below; a plain mutex would block for ever on
    // the second.
    QMutexLocker outer(&document.documentLock());
    {
        QMutexLocker inner(&document.documentLock());
        bool otherThreadGotIt = true;
        // The attempt needs another thread, since a recursive lock would let this one through. The
        // join before the result is read makes an ordinary bool enough.
        std::thread other([&] {
            otherThreadGotIt = document.documentLock().tryLock();
            if (otherThreadGotIt)
                document.documentLock().unlock();
        });
        other.join();
        EXPECT_FALSE(otherThreadGotIt);
    }
    // The inner locker has already given back its level at the end of its block, so this releases
    // the last one and another thread can get the lock.
    outer.unlock();
    bool afterRelease = false;
    std::thread later([&] {
        afterRelease = document.documentLock().tryLock();
        if (afterRelease)
            document.documentLock().unlock();
    });
    later.join();
    EXPECT_TRUE(afterRelease);
}

} // namespace
