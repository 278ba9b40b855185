/*
 * Tests how a family file, a package folder holding an SQLite database, is created, opened,
 * upgraded and saved. CreatePrevFiler copies the package's database to a private working copy,
 * OpenDBWithPath checks that copy and upgrades it if needed, edits go through the returned
 * connection, and SaveFiler signs the copy and puts it in place of the package's database.
 * Flushes, renames and upgrade steps are observed or made to fail through static hooks. Failures
 * passed through klShown are recorded in alerts.requests, while the bare calls only return an
 * error code.
 */
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLDigest.h"
#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLProgressFactory.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

using Filer = KLDatabaseFiler;

class KLDatabaseFilerFilesTest : public KLFamilyFileFixture
{
protected:
    // The hooks are static and outlive a test, and several of them capture its local variables by
    // reference. Left installed, they would write to dead objects during a later test, so they are
    // emptied even when an assertion ended the test early.
    void TearDown() override
    {
        KLFileCopy::setBeforeRenameHook({});
        KLFileCopy::setFlushHook({});
        Filer::setUpgradeStepsHook({});
        KLFamilyFileFixture::TearDown();
    }

    static QString text(const char *key)
    {
        // Expected texts are looked up by the same keys as the program uses, so the tests do not
        // depend on the wording.
        return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
    }

    // Opens the package's database as a document does; the package's
    // database must be byte for byte as it was.
    bool opensLeavingPackageAsItWas(const QString &package)
    {
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
        // Read before the open, because an upgrade that succeeds writes into the package, which
        // this helper would report as a failure. It therefore suits files that open without an
        // upgrade or are refused.
        const QByteArray before = readFile(database);
        const QString working = klShown(Filer::CreatePrevFiler(database));
        EXPECT_FALSE(working.isEmpty());
        auto db = klShown(Filer::OpenDBWithPath(working, database, nullptr));
        EXPECT_EQ(readFile(database), before) << package.toStdString();
        // Closing comes before the removal, so that no connection is left on a deleted working
        // copy.
        if (db)
            db->close();
        QFile::remove(working);
        // Tells whether a connection was returned; the pointer stays set after the close.
        return bool(db);
    }

    // A file of version 15 with two persons. As an older program left it:
    // Individus without the column Prenoms, no table Journal, no index and no
    // trigger; or with the schema of this program.
    QString olderPackage(const QString &name, bool schemaDiffers)
    {
        // The columns are named so that the same insert fits both schemas below, whatever their
        // column order.
        const QString settings = QStringLiteral("INSERT INTO Preferences (DatabaseVersion, UserField, "
                                                "NextID, Num1Sosa) VALUES (15, NULL, 3, 0);");
        if (!schemaDiffers) {
            return makePackage(name,
                createTablesScript()
                    + QString::fromUtf8(readFile(scripts + QStringLiteral("/createIndexes.txt")))
                    + QString::fromUtf8(readFile(scripts + QStringLiteral("/createTriggers.txt"))) + settings
                    + QStringLiteral("INSERT INTO Individus VALUES (1, 'Martin', 'Paul');"
                                     "INSERT INTO Individus VALUES (2, 'Durand', 'Anne');"));
        }
        // The settings go last because the table they fill is created at the head of this script.
        // The two persons have no Prenoms value, which is how a rebuilt table can be told apart
        // later.
        return makePackage(name,
            QStringLiteral("CREATE TABLE Preferences (DatabaseVersion integer, UserField text, GUID text, "
                           "VersionText text, DateCreation text, Signature text, LastModifier text, "
                           "DateModification text, NextID integer, Num1Sosa integer);"
                           "CREATE TABLE Individus (CodeID integer PRIMARY KEY, Nom text);"
                           "INSERT INTO Individus VALUES (1, 'Martin');"
                           "INSERT INTO Individus VALUES (2, 'Durand');")
                + settings);
    }

    // The names in a folder other than the given ones (leftover temporary files).
    static QStringList othersIn(const QString &folder, const QStringList &expected)
    {
        // Hidden files are listed because a temporary copy may have a name starting with a dot.
        // Folders are left out, so the package's Media folder is not counted as a leftover.
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : expected)
            names.removeAll(name);
        return names;
    }
};

TEST_F(KLDatabaseFilerFilesTest, WorkingCopiesArePrivateAndOnePerFile)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QString working = Filer::FileToPrevDatabase(database);
    const QString folder = KLVTL_URL::folderTemporary();
    ASSERT_FALSE(folder.isEmpty());
    // The working copy's name is the MD5 of the database path in hexadecimal, hence the 32
    // characters checked next. The same file therefore finds the same working copy again without a
    // stored table.
    EXPECT_EQ(working, folder + md5HexDeChaine(database));
    EXPECT_EQ(QFileInfo(working).fileName().size(), 32);
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file-type bits; 0700 leaves the folder to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Two paths to one file share one working copy; two files never do.
    QDir(root.path()).mkdir(QStringLiteral("sub"));
    // The folder "sub" has to exist, since the system resolves ".." only through a real folder.
    // The path is reduced to the plain one before it is hashed, and the link below is followed
    // too; hashing the text as given would yield three working copies for one file.
    const QString detour = root.filePath(QStringLiteral("sub/../Famille.kmw/./Famille.kinloom"));
    EXPECT_EQ(Filer::FileToPrevDatabase(detour), working);
    ASSERT_TRUE(QFile::link(package, root.filePath(QStringLiteral("Lien.kmw"))));
    EXPECT_EQ(Filer::FileToPrevDatabase(root.filePath(QStringLiteral("Lien.kmw/Famille.kinloom"))), working);
    const QString other = makeFamilyPackage(QStringLiteral("Autre"));
    EXPECT_NE(Filer::FileToPrevDatabase(KLVTL_URL::pathDatabaseFromPathFile(other)), working);

    // Made afresh from the package on every open, stale journals dropped.
    writeFile(working + QStringLiteral("-journal"), "stale");
    // SQLite may take a journal lying beside a database for an interrupted transaction and roll it
    // back into the file, so one left by an earlier copy could damage the fresh one.
    EXPECT_EQ(klShown(Filer::CreatePrevFiler(database)), working);
    EXPECT_EQ(readFile(working), readFile(database));
    EXPECT_FALSE(QFile::exists(working + QStringLiteral("-journal")));
    struct stat copyInfo;
    ASSERT_EQ(::stat(QFile::encodeName(working).constData(), &copyInfo), 0);
    EXPECT_EQ(copyInfo.st_mode & 0777, 0600u);
    QFile::remove(working);
}

TEST_F(KLDatabaseFilerFilesTest, NewFamilyFileIsInItsPackageAtOnce)
{
    const QString package = packagePath(QStringLiteral("Nouveau"));
    auto db = klShown(Filer::CreateNewFamilyFile(package));
    ASSERT_TRUE(db);
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    EXPECT_TRUE(QFileInfo(package + QStringLiteral("/Media")).isDir());
    ASSERT_GT(QFileInfo(database).size(), 0) << "written into the package before any save";
    EXPECT_EQ(Filer::GetDatabaseVersion(db), 23);
    EXPECT_TRUE(Filer::CheckSignature(db));
    // The package folder carries the same modification time as the database inside it.
    EXPECT_EQ(QFileInfo(package).lastModified(), QFileInfo(database).lastModified());

    auto rs = db->executeQuery(
        QStringLiteral("SELECT GUID, VersionText, DateCreation, UserField FROM Preferences"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(rs->stringForColumnIndex(0))
                    .hasMatch());
    EXPECT_TRUE(rs->stringForColumnIndex(1).startsWith(QStringLiteral("KINLOOM_OSX ")));
    EXPECT_FALSE(rs->stringForColumnIndex(2).isEmpty());
    // The current version is also kept as text in UserField, beside the number in DatabaseVersion.
    EXPECT_EQ(rs->stringForColumnIndex(3), QStringLiteral("23"));
    // The finished query is released before the insert, so no statement is still reading when the
    // write commits.
    rs.reset();
    // The scripts' trigger runs; its semicolon stayed in its body.
    ASSERT_TRUE(db->executeUpdate(
        QStringLiteral("INSERT INTO Individus (Nom) VALUES (?)"), { QStringLiteral("Petit") }));
    EXPECT_EQ(
        dump(db).filter(QStringLiteral("Journal:")), QStringList { QStringLiteral("Journal:1|new; person") });
    db->close();

    // Without scripts nothing is made.
    QDir::setSearchPaths(QStringLiteral("kinloomscripts"), { root.filePath(QStringLiteral("none")) });
    // The script search path has just been pointed at a folder that does not exist. It is
    // process-wide, so this part has to come after the steps that need the scripts.
    EXPECT_FALSE(Filer::CreateDBWithPath(root.filePath(QStringLiteral("bare.sqlite"))));
    EXPECT_FALSE(klShown(Filer::CreateNewFamilyFile(packagePath(QStringLiteral("SansScripts")))));
}

TEST_F(KLDatabaseFilerFilesTest, SavingReplacesThePackageDatabaseWithTheSignedCopy)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QString working = klShown(Filer::CreatePrevFiler(database));
    auto db = klShown(Filer::OpenDBWithPath(working, database, nullptr));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Leroy')")));
    // Given only the package, the save finds the working copy from the database path and signs it
    // through a connection of its own, while db stays open.
    ASSERT_TRUE(klShown(Filer::SaveFiler(package)));
    const QStringList saved = dumpFile(database);
    // The package starts with two persons, so the new one gets number 3; its last column was not
    // given and stays NULL.
    EXPECT_TRUE(saved.contains(QStringLiteral("Individus:3|Leroy|NULL")));
    // The signature was written by another connection, and db must see it as well for the two
    // dumps to match.
    EXPECT_EQ(saved, dump(db)) << "the package holds what the document's connection sees";
    EXPECT_EQ(QFileInfo(package).lastModified(), QFileInfo(database).lastModified());
    EXPECT_TRUE(othersIn(package, { QStringLiteral("Famille.kinloom") }).isEmpty());

    // Opened read-only so that looking at the signature cannot change the saved file.
    auto reread = KLDatabase::databaseWithPath(database);
    ASSERT_TRUE(reread->openReadOnly());
    EXPECT_TRUE(Filer::CheckSignature(reread)) << "signed just before the copy";
    auto rs = reread->executeQuery(QStringLiteral("SELECT LastModifier FROM Preferences"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_TRUE(rs->stringForColumnIndex(0).startsWith(QStringLiteral("KINLOOM_OSX ")));
    db->close();
}

TEST_F(KLDatabaseFilerFilesTest, TheWorkingCopyIsDisposableAndTheSavedFileIsFlushed)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    QStringList flushed;
    // Records paths in the order of the flushes; the list must stay alive for as long as the hook
    // is installed.
    KLFileCopy::setFlushHook([&flushed](const QString &path) { flushed.append(path); });

    // The working copy is neither flushed when it is made nor at its commits.
    const QString working = klShown(Filer::CreatePrevFiler(database));
    auto db = klShown(Filer::OpenDBWithPath(working, database, nullptr));
    ASSERT_TRUE(db);
    EXPECT_EQ(readFile(working), readFile(database)) << "a complete copy all the same";
    // 0 is OFF: SQLite does not wait for the disk at commits. That is acceptable because the
    // working copy is made again from the package at the next open.
    EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA synchronous")), QStringLiteral("0"));
    // 2 is MEMORY: temporary tables and indexes stay out of files.
    EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA temp_store")), QStringLiteral("2"));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Leroy')")));
    EXPECT_TRUE(flushed.isEmpty()) << flushed.join(QLatin1Char(' ')).toStdString();

    // The package's database is: the copy before it replaces the file, then the package folder.
    ASSERT_TRUE(klShown(Filer::SaveFiler(package, working, db)));
    // The order matters. The new content must be on disk before the rename makes it the saved
    // file, and the folder is flushed afterwards so that the rename itself lasts. The hook names
    // the destination, not the temporary file.
    EXPECT_EQ(flushed,
        (QStringList { QFileInfo(database).absoluteFilePath(), QFileInfo(package).absoluteFilePath() }));
    EXPECT_TRUE(dumpFile(database).contains(QStringLiteral("Individus:3|Leroy|NULL")));
    auto saved = KLDatabase::databaseWithPath(database);
    ASSERT_TRUE(saved->openReadOnly());
    EXPECT_TRUE(Filer::CheckSignature(saved)) << "signed through the connection before the copy";
    saved->close();

    // A copy under another name is flushed the same way.
    flushed.clear();
    const QString other = root.filePath(QStringLiteral("copie.kinloom"));
    ASSERT_TRUE(klShown(Filer::SaveFilerToPath(database, other, working, {}, db)));
    // For a lone file the folder flushed is the one that contains it, here the test's root.
    EXPECT_EQ(flushed,
        (QStringList { QFileInfo(other).absoluteFilePath(), QFileInfo(root.path()).absoluteFilePath() }));
    // Each save stamps its own time in the settings row; the rows are the same.
    const auto rows = [](const QString &path) {
        // Drops the settings line, which holds the time of the save, so that only the other tables
        // are compared.
        QStringList lines = dumpFile(path);
        lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Preferences:")); });
        return lines;
    };
    EXPECT_EQ(rows(other), rows(database));
    db->close();
    QFile::remove(working);
}

// Without the connection of the writer, the copy's own connection cannot sign
// while another writes; with it, nothing is copied while a transaction or a
// statement is under way on it.
TEST_F(KLDatabaseFilerFilesTest, NothingIsSavedWhileAWriteIsUnderWay)
{
    const QString package = makeFamilyPackage(QStringLiteral("EnCours"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QByteArray before = readFile(database);
    const QString working = klShown(Filer::CreatePrevFiler(database));
    auto db = klShown(Filer::OpenDBWithPath(working, database, nullptr));
    ASSERT_TRUE(db);
    const QString copy = root.filePath(QStringLiteral("copie.kinloom"));
    // Tries both ways of saving against the same connection: one over the package's database, one
    // to a new path. Each must refuse, report it, and leave its destination untouched, hence the
    // two alerts. The list is emptied at the end so that the next call counts from zero.
    auto refused = [&](const char *what, const Filer::Database &connection) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(klShown(Filer::SaveFiler(package, working, connection)));
        EXPECT_FALSE(klShown(Filer::SaveFilerToPath(database, copy, working, {}, connection)));
        EXPECT_EQ(readFile(database), before);
        EXPECT_FALSE(QFile::exists(copy));
        ASSERT_EQ(alerts.requests.size(), 2) << "each refusal is reported";
        EXPECT_EQ(alerts.requests[0].informativeText, text("KLOC_KINLOOM_FICHIER_ERREUR"));
        alerts.requests.clear();
    };

    {
        KLTransaction tx(db);
        ASSERT_TRUE(tx);
        ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Leroy')")));
        // With no connection passed, the save opens its own to sign the copy, and the open
        // transaction's write lock keeps it out.
        refused("a transaction open, saved without its connection", nullptr);
        // Here the lock would not stop the save, since it would sign inside the same transaction;
        // copying then could put uncommitted rows into the saved file.
        refused("a transaction open on the connection", db);
        EXPECT_TRUE(db->inTransaction()) << "the refusal leaves the transaction to its owner";
        ASSERT_TRUE(tx.commit());
    }
    {
        // A statement still reading keeps a transaction of its own open.
        auto reading = db->executeQuery(QStringLiteral("SELECT CodeID FROM Individus"));
        // Fetching one of the two rows leaves the statement unfinished until reading goes out of
        // scope at the end of this block.
        ASSERT_TRUE(reading && reading->next());
        refused("a statement reading", db);
    }
    // A connection on another file never signs this one.
    auto elsewhere = KLDatabase::databaseWithPath(database);
    // This connection is on the package's database, not on the working copy, so a signature
    // written through it would land in the wrong file.
    ASSERT_TRUE(elsewhere->open());
    refused("a connection on another file", elsewhere);
    elsewhere->close();

    ASSERT_TRUE(klShown(Filer::SaveFiler(package, working, db))) << "once the write is done the file saves";
    EXPECT_TRUE(dumpFile(database).contains(QStringLiteral("Individus:3|Leroy|NULL")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Petit')")));
    EXPECT_TRUE(klShown(Filer::SaveFiler(package))) << "and so it does without its connection";
    // Number 4 follows the committed number 3: the refusals lost neither the earlier row nor the
    // connection's ability to write.
    EXPECT_TRUE(dumpFile(database).contains(QStringLiteral("Individus:4|Petit|NULL")));
    db->close();
    QFile::remove(working);
}

TEST_F(KLDatabaseFilerFilesTest, AFileFromElsewhereInWriteAheadModeIsSavedWhole)
{
    const QString package = makeFamilyPackage(QStringLiteral("Wal"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    {
        auto foreign = KLDatabase::databaseWithPath(database);
        ASSERT_TRUE(foreign->open());
        auto rs = foreign->executeQuery(QStringLiteral("PRAGMA journal_mode = WAL"));
        ASSERT_TRUE(rs && rs->next());
        ASSERT_EQ(rs->stringForColumnIndex(0), QStringLiteral("wal"));
    }
    auto db = klShown(Filer::OpenDBWithPath(klShown(Filer::CreatePrevFiler(database)), database, nullptr));
    ASSERT_TRUE(db);
    // In write-ahead mode a commit goes first to a separate file beside the database. Copying the
    // main file alone could then miss this row, and db stays open during the save, so no closing
    // checkpoint moves it across beforehand.
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Leroy')")));
    ASSERT_TRUE(klShown(Filer::SaveFiler(package)));
    EXPECT_TRUE(dumpFile(database).contains(QStringLiteral("Individus:3|Leroy|NULL")));
    db->close();
}

TEST_F(KLDatabaseFilerFilesTest, AFailedOrShortCopyNeverReplacesTheSavedFile)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QByteArray before = readFile(database);
    const QString working = klShown(Filer::CreatePrevFiler(database));
    auto db = klShown(Filer::OpenDBWithPath(working, database, nullptr));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Leroy')")));

    // Failure after the copy is written and flushed, before it replaces the file.
    KLFileCopy::setBeforeRenameHook([] { return false; });
    // The hook has just been set to return false, which stands for a failure at the last moment
    // before the rename.
    EXPECT_FALSE(klShown(Filer::SaveFiler(package)));
    KLFileCopy::setBeforeRenameHook({});
    EXPECT_EQ(readFile(database), before);
    // Three lines are the settings row and the two original persons; the new person would add to
    // them.
    EXPECT_EQ(dumpFile(database).size(), 3) << "the previous database still opens with its rows";
    ASSERT_EQ(alerts.requests.size(), 1) << "the failure is reported";
    EXPECT_EQ(alerts.requests[0].informativeText, text("KLOC_KINLOOM_FICHIER_ERREUR"));
    alerts.requests.clear();
    EXPECT_TRUE(othersIn(package, { QStringLiteral("Famille.kinloom") }).isEmpty())
        << "no temporary file left";

    // A write that stops short (the file-size limit of the process).
    struct rlimit previous;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default the signal sent when the limit is passed ends the process. Ignored, it lets the
    // write fail with an error that the copy can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = previous;
    // Only the soft limit is lowered, to half of the original database's size, so the copy stops
    // midway and the previous limit can be restored.
    tight.rlim_cur = static_cast<rlim_t>(before.size() / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    // The result is kept and checked after the limit is lifted, since the limit covers whatever
    // the process writes, including a test log.
    const bool shortCopy = klShown(Filer::CPItemAtPath(working, database, false));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(shortCopy);
    EXPECT_EQ(readFile(database), before);
    EXPECT_TRUE(othersIn(package, { QStringLiteral("Famille.kinloom") }).isEmpty());

    // An empty working copy is refused and the program goes on.
    db->close();
    // The connection was closed just before, because the file is emptied under the working copy's
    // path.
    writeFile(working, QByteArray());
    alerts.requests.clear();
    EXPECT_FALSE(klShown(Filer::SaveFiler(package)));
    EXPECT_EQ(readFile(database), before);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].style, KLAlertRequest::Style::Critical);
    EXPECT_EQ(alerts.requests[0].messageText, text("KLLOC_KINLOOM_ERREUR_QUITTE"));
    EXPECT_EQ(dumpFile(database).size(), 3) << "the saved file still opens with its rows";

    // A forced copy takes an empty file; a missing source is an error either way.
    EXPECT_TRUE(klShown(Filer::CPItemAtPath(working, root.filePath(QStringLiteral("empty-copy")), true)));
    // The forced copy must produce a real empty file, not merely report success.
    EXPECT_EQ(QFileInfo(root.filePath(QStringLiteral("empty-copy"))).size(), 0);
    EXPECT_FALSE(klShown(Filer::CPItemAtPath(root.filePath(QStringLiteral("absent")), database, true)));
    EXPECT_EQ(readFile(database), before);
    QFile::remove(working);
}

TEST_F(KLDatabaseFilerFilesTest, OpenRefusesWhatIsNoFamilyFileAndChangesNothing)
{
    struct BadFile {
        const char *name;
        QByteArray bytes;
        const char *messageKey;
    };
    // The three cases fail at different depths: no bytes, bytes without an SQLite header, and a
    // correct 16-byte header followed by 4080 bytes that are no database. The last one would pass
    // a check of the header alone. The explicit length 16 keeps the zero byte that ends the
    // header.
    const BadFile cases[] = {
        { "empty", QByteArray(), "KLLOC_DATABASE_FICHIER_VIDE" },
        { "text", QByteArray("This is not a database at all, only some text of a few bytes.\n"),
            "KLLOC_DATABASE_FICHIER_ILLISIBLE" },
        { "damaged", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xA5'),
            "KLLOC_DATABASE_FICHIER_ILLISIBLE" },
    };
    for (const BadFile &c : cases) {
        const QString package = packagePath(QString::fromLatin1(c.name));
        QDir().mkpath(package);
        writeFile(KLVTL_URL::pathDatabaseFromPathFile(package), c.bytes);
        EXPECT_FALSE(opensLeavingPackageAsItWas(package)) << c.name;
        ASSERT_EQ(alerts.requests.size(), 1) << c.name;
        EXPECT_EQ(alerts.requests[0].messageText, text("KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER"));
        EXPECT_EQ(alerts.requests[0].informativeText, text(c.messageKey)) << c.name;
        EXPECT_FALSE(alerts.requests[0].informativeText.startsWith(QStringLiteral("xxx")));
        alerts.requests.clear();
    }

    // An SQLite database without the settings of a family file.
    const QString foreign = makePackage(QStringLiteral("foreign"), QStringLiteral("CREATE TABLE x (a);"));
    // SQLite reads this file without trouble, so the refusal can only come from the missing
    // settings, and it has a message of its own.
    EXPECT_FALSE(opensLeavingPackageAsItWas(foreign));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_DATABASE_FICHIER_PAS_FAMILLE"));
    alerts.requests.clear();

    // An empty working path is what a failed copy leaves behind; the open answers with the general
    // message instead of creating a database.
    EXPECT_FALSE(
        klShown(Filer::OpenDBWithPath(QString(), KLVTL_URL::pathDatabaseFromPathFile(foreign), nullptr)));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].informativeText, text("KLOC_KINLOOM_FICHIER_OPEN_FAIL"));
}

TEST_F(KLDatabaseFilerFilesTest, OpenChecksTheVersionBeforeWritingAnything)
{
    // Upgrade steps that fail, whatever steps the program has installed.
    Filer::setUpgradeStepsHook(
        [](const Filer::Database &, int, MyDocument *, KLProgressMonitor *) { return false; });
    // Each settings text gives DatabaseVersion and then UserField, as they stand in the SQL row.
    struct VersionCase {
        const char *settings;
        bool opens;
        const char *titleKey;
    };
    // Because the steps always fail here, a case that opens also proves that no step ran.
    // UserField refines the number: "22, '23'" counts as 23 and opens, while "22, ''" counts as 22
    // and is upgraded. 100 is the highest version accepted, and 101 is refused before any step.
    const VersionCase cases[] = {
        { "22, '23'", true, nullptr }, // this program's version
        { "24, NULL", true, nullptr }, // newer, within the versions this program can read
        { "100, NULL", true, nullptr },
        { "101, NULL", false, "KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE" }, // above every version
        // Older: the upgrade steps run, and fail.
        { "22, ''", false, "KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER" },
        { "5, NULL", false, "KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER" },
    };
    int n = 0;
    for (const VersionCase &c : cases) {
        const QString name = QStringLiteral("V%1").arg(++n);
        const QString package = makeFamilyPackage(name, QString::fromLatin1(c.settings));
        EXPECT_EQ(opensLeavingPackageAsItWas(package), c.opens) << c.settings;
        // Only an upgrade keeps a backup, made before its first step.
        EXPECT_EQ(QFile::exists(KLVTL_URL::pathDatabaseFromPathFile(package) + QStringLiteral(".v22.backup")),
            QLatin1String(c.settings) == QLatin1String("22, ''"));
        if (!c.titleKey) {
            EXPECT_TRUE(alerts.requests.isEmpty()) << c.settings;
            continue;
        }
        ASSERT_EQ(alerts.requests.size(), 1) << c.settings;
        // This title has a place for the file's name, so the expected text is filled in the same
        // way; the other title is used as it is.
        const QString expected = c.titleKey == QLatin1String("KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE")
            ? text(c.titleKey).arg(name)
            : text(c.titleKey);
        EXPECT_EQ(alerts.requests[0].messageText, expected) << c.settings;
        alerts.requests.clear();
    }
    // V4 is the package of the 101 case. If the title had no place for a name, both sides of the
    // comparison above would lack it and still agree, so this checks that the name really appears.
    EXPECT_TRUE(
        text("KLLOC_KINLOOM_FICHIER_ANCIEN_TITRE").arg(QStringLiteral("V4")).contains(QStringLiteral("V4")));
}

// What the recording steps found during an open. The numbers start at -1 because 0 is a real old
// version and a real count of indexes, and would hide that the steps did not run.
struct StepsSeen {
    int calls = 0;
    int oldVersion = -1;
    MyDocument *document = nullptr;
    bool inTransaction = false;
    QStringList columns;
    int indexes = -1;
};

// Upgrade steps that note what they find and write the version as the
// first real step does.
Filer::UpgradeSteps recordingSteps(StepsSeen &seen, bool succeed)
{
    // The result writes to seen by reference, so the caller's object must outlive the installed
    // hook; succeed is copied because the parameter is gone when the steps run.
    return [&seen, succeed](
               const Filer::Database &db, int oldVersion, MyDocument *document, KLProgressMonitor *) {
        ++seen.calls;
        seen.oldVersion = oldVersion;
        seen.document = document;
        seen.inTransaction = db->inTransaction();
        // Emptied first, so that a second run replaces the list instead of adding to it.
        seen.columns.clear();
        if (auto rs = db->executeQuery(QStringLiteral("SELECT name FROM pragma_table_info('Individus')"))) {
            while (rs->next())
                seen.columns << rs->stringForColumnIndex(0);
        }
        // Counts the index by name: 1 when it exists and 0 when it does not, without failing on a
        // file that lacks it.
        if (auto rs
            = db->executeQuery(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IndexNom'"));
            rs && rs->next())
            seen.indexes = rs->intForColumnIndex(0);
        // When succeed is false the update is skipped and the steps report failure. Otherwise they
        // leave DatabaseVersion at 22, and the open brings the file on to 23.
        return succeed && db->executeUpdate(QStringLiteral("UPDATE Preferences SET DatabaseVersion = 22"));
    };
}

// Every file and folder of a package with its bytes, by path inside it.
QMap<QString, QByteArray> packageContents(const QString &package)
{
    // A map orders its entries by path, so two listings compare equal whatever order the folder
    // was read in.
    QMap<QString, QByteArray> contents;
    QDirIterator it(package, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(package).relativeFilePath(path);
        // Folders get a fixed marker in place of bytes, so that an added or missing empty folder
        // also shows up as a difference.
        contents.insert(
            name, it.fileInfo().isDir() ? QByteArray("<folder>") : KLFamilyFileFixture::readFile(path));
    }
    return contents;
}

// Another program's database with a settings table of the same name: its
// row holds no version the program can read, which makes it no family file
// rather than the oldest one, so nothing is upgraded or backed up.
TEST_F(KLDatabaseFilerFilesTest, ASettingsRowWithoutAReadableVersionIsNoFamilyFile)
{
    struct ForeignCase {
        const char *name;
        const char *sql;
    };
    // Read as a plain integer, SQLite gives 0 for NULL and for 'beta', and 0 is also the version
    // of the oldest family files. Such a row would then be upgraded, so the kind of value has to
    // be checked and not just its number. The first case lacks the column altogether, and the last
    // holds a blob.
    const ForeignCase cases[] = {
        { "NoVersionColumn",
            "CREATE TABLE Preferences (Theme text, NextID integer);"
            "INSERT INTO Preferences VALUES ('dark', 7);" },
        { "NullVersion",
            "CREATE TABLE Preferences (DatabaseVersion, UserField text, NextID integer);"
            "INSERT INTO Preferences VALUES (NULL, '', 7);" },
        { "WordVersion",
            "CREATE TABLE Preferences (DatabaseVersion text, UserField text, NextID integer);"
            "INSERT INTO Preferences VALUES ('beta', '', 7);" },
        { "BlobVersion",
            "CREATE TABLE Preferences (DatabaseVersion, UserField text, NextID integer);"
            "INSERT INTO Preferences VALUES (X'16', '', 7);" },
    };
    for (const ForeignCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString package = makePackage(QString::fromLatin1(c.name),
            QString::fromLatin1(c.sql)
                + QStringLiteral("CREATE TABLE Individus (CodeID integer PRIMARY KEY, Nom text);"
                                 "INSERT INTO Individus VALUES (1, 'Martin');"));
        // Gives the comparison below something outside the database to watch.
        writeFile(package + QStringLiteral("/Media/portrait.jpg"), "not really a picture");
        const QMap<QString, QByteArray> before = packageContents(package);

        MyDocument document;
        // Goes through the document, which makes the copy and the open itself, shows the single
        // alert and keeps the error for its caller.
        EXPECT_FALSE(document.readFromURL(url(package)));
        EXPECT_FALSE(document.connection());
        EXPECT_EQ(document.lastError().code, KLErrorCode::FileOpenFailed);
        EXPECT_EQ(document.lastError().messageKey, QStringLiteral("KLLOC_DATABASE_FICHIER_PAS_FAMILLE"));
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_DATABASE_FICHIER_PAS_FAMILLE"));
        alerts.requests.clear();
        EXPECT_EQ(packageContents(package), before) << "no backup, no upgraded copy, nothing touched";
    }

    // The oldest family files have a version of 0, which they upgrade from.
    const QString oldest = makeFamilyPackage(QStringLiteral("Oldest"), QStringLiteral("0, NULL"));
    StepsSeen seen;
    Filer::setUpgradeStepsHook(recordingSteps(seen, true));
    MyDocument document;
    EXPECT_TRUE(document.readFromURL(url(oldest)));
    // A value of -1 here would mean that the steps did not run; the integer 0 must reach them as a
    // version like the others.
    EXPECT_EQ(seen.oldVersion, 0);
    document.close();
}

TEST_F(KLDatabaseFilerFilesTest, OpeningAnOlderFileRepairsItsSchemaAroundTheUpgradeSteps)
{
    const QString package = olderPackage(QStringLiteral("Ancien"), true);
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QByteArray original = readFile(database);
    StepsSeen seen;
    Filer::setUpgradeStepsHook(recordingSteps(seen, true));
    QStringList flushed;
    KLFileCopy::setFlushHook([&flushed](const QString &path) { flushed.append(path); });

    MyDocument document;
    // The document is passed on to the steps, which the check on seen.document confirms.
    auto db = klShown(Filer::OpenDBWithPath(klShown(Filer::CreatePrevFiler(database)), database, &document));
    ASSERT_TRUE(db);
    EXPECT_TRUE(flushed.contains(QFileInfo(database + QStringLiteral(".v15.backup")).absoluteFilePath()));
    EXPECT_TRUE(flushed.contains(QFileInfo(database).absoluteFilePath()))
        << "the upgraded file written into the package is flushed as a save is";
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.oldVersion, 15);
    EXPECT_EQ(seen.document, &document);
    EXPECT_TRUE(seen.inTransaction);
    // The file came without Prenoms, so finding it here shows that the rebuild happened first;
    // steps may then rely on the current columns.
    EXPECT_EQ(seen.columns,
        QStringList({ QStringLiteral("CodeID"), QStringLiteral("Nom"), QStringLiteral("Prenoms") }))
        << "the tables are rebuilt before the steps run";
    EXPECT_EQ(seen.indexes, 1) << "the steps find the indexes the file lacked";

    EXPECT_FALSE(db->inTransaction());
    // The comparison returns true when the schemas differ, so false is the good answer.
    EXPECT_FALSE(Filer::CompareDataBaseSchema(db)) << "the file now has the reference schema";
    // The recording steps wrote only 22, so the open itself completed the move to 23.
    EXPECT_EQ(Filer::GetDatabaseVersion(db), 23);
    EXPECT_TRUE(Filer::CheckSignature(db));
    // The old row is carried into the rebuilt table, with NULL in the column it did not have.
    EXPECT_TRUE(dump(db).contains(QStringLiteral("Individus:2|Durand|NULL")));
    ASSERT_TRUE(db->executeUpdate(QStringLiteral("INSERT INTO Individus (Nom) VALUES ('Petit')")));
    EXPECT_TRUE(dump(db).filter(QStringLiteral("Journal:")).contains(QStringLiteral("Journal:3|new; person")))
        << "the missing trigger works";
    db->close();

    // The package holds the upgraded file at once; the original is kept.
    EXPECT_EQ(readFile(database + QStringLiteral(".v15.backup")), original);
    // A second connection reads the package's own file, because db was on the working copy and
    // would not show whether the upgrade reached the package.
    auto saved = KLDatabase::databaseWithPath(database);
    ASSERT_TRUE(saved->openReadOnly());
    EXPECT_EQ(Filer::GetDatabaseVersion(saved), 23);
    EXPECT_FALSE(Filer::CompareDataBaseSchema(saved));
}

// The waiting overlays the open makes, with what happens to the files while
// they are shown: one line per event, in order.
class OverlayRecorder : public KLProgressFactory
{
public:
    // Installs itself as the current factory and remembers the one it replaces, which the
    // destructor puts back. Recorders must therefore be destroyed in the reverse order of their
    // creation.
    OverlayRecorder()
        : m_previous(setCurrent(this))
    {
    }
    ~OverlayRecorder() override { setCurrent(m_previous); }

    std::unique_ptr<KLProgressMonitor> waitingProgress(int width, int height) override
    {
        events << QStringLiteral("made %1x%2").arg(width).arg(height);
        // The overlay writes into this recorder's list by reference, so it must not outlive the
        // recorder.
        return std::make_unique<Overlay>(events);
    }

    QStringList events;

private:
    class Overlay : public KLProgressMonitor
    {
    public:
        explicit Overlay(QStringList &events)
            : m_events(events)
        {
        }

    protected:
        // The begin, label and end callbacks put their lines into the same list as the flush hook
        // and the steps; that shared list is what makes their relative order testable.
        void didBegin() override { m_events << QStringLiteral("shown ") + label(); }
        void didChangeLabel() override { m_events << QStringLiteral("label ") + label(); }
        void didEnd() override { m_events << QStringLiteral("hidden"); }

    private:
        QStringList &m_events;
    };

    // Borrowed, not owned: it is only handed back on destruction.
    KLProgressFactory *m_previous;
};

// The overlay is up from before the backup until the upgraded file is in
// the package, and goes whichever step fails.
TEST_F(KLDatabaseFilerFilesTest, TheWaitingOverlayCoversTheWholeUpgrade)
{
    // The first flag shapes the file, the next two choose where the upgrade breaks, and the last
    // says whether the document should open.
    struct OverlayCase {
        const char *name;
        bool schemaDiffers;
        bool stepsSucceed;
        bool copyIntoPackageFails;
        bool opens;
    };
    // "Rebuilt" and "Same" must give the same events, so rebuilding the tables adds nothing
    // visible. "StepsFail" breaks before the package is touched, "CopyFails" after the steps have
    // succeeded.
    const OverlayCase cases[] = {
        { "Rebuilt", true, true, false, true },
        { "Same", false, true, false, true },
        { "StepsFail", true, false, false, false },
        { "CopyFails", false, true, true, false },
    };
    for (const OverlayCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString package = olderPackage(name, c.schemaDiffers);
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
        const QByteArray original = readFile(database);
        OverlayRecorder overlays;
        // Paths are noted relative to the package, so the package folder itself appears as ".".
        KLFileCopy::setFlushHook([&overlays, &package](const QString &path) {
            overlays.events << QStringLiteral("flushed ") + QDir(package).relativeFilePath(path);
        });
        // The failing rename is armed from inside the steps because the backup is copied before
        // them; armed earlier, it would stop the backup instead of the upgraded file. The steps
        // also set a label, which proves that the overlay they receive is the one on screen.
        Filer::setUpgradeStepsHook(
            [&overlays, &c](const Filer::Database &db, int, MyDocument *, KLProgressMonitor *overlay) {
                overlays.events << QStringLiteral("steps, overlay %1").arg(overlay && overlay->isRunning());
                if (overlay)
                    overlay->setLabel(QStringLiteral("step"));
                // The next copy is the upgraded file's, into the package.
                if (c.copyIntoPackageFails)
                    KLFileCopy::setBeforeRenameHook([] { return false; });
                return c.stepsSucceed
                    && db->executeUpdate(QStringLiteral("UPDATE Preferences SET DatabaseVersion = 22"));
            });

        MyDocument document;
        EXPECT_EQ(document.readFromURL(url(package)), c.opens);
        // Both hooks are cleared within the loop turn, since the flush hook refers to this turn's
        // recorder and package.
        KLFileCopy::setFlushHook({});
        KLFileCopy::setBeforeRenameHook({});
        document.close();
        alerts.requests.clear();

        // The overlay is made and shown first, then come the backup's two flushes, file before
        // folder.
        QStringList expected { QStringLiteral("made 300x150"),
            QStringLiteral("shown ") + text("KLLOC_KINLOOM_FICHIER_MAJ"),
            QStringLiteral("flushed ") + name + QStringLiteral(".kinloom.v15.backup"),
            QStringLiteral("flushed .") };
        expected << QStringLiteral("steps, overlay 1") << QStringLiteral("label step");
        // The upgraded copy is flushed before it replaces the package's
        // database, and the package folder once it has.
        if (c.stepsSucceed)
            expected << QStringLiteral("flushed ") + name + QStringLiteral(".kinloom");
        // The folder is flushed only after a successful rename. "CopyFails" therefore has the
        // flush of the file without this one, and "StepsFail" has neither.
        if (c.stepsSucceed && !c.copyIntoPackageFails)
            expected << QStringLiteral("flushed .");
        // The overlay must be hidden last and on failures too, or it would stay over a document
        // that did not open.
        expected << QStringLiteral("hidden");
        EXPECT_EQ(overlays.events, expected);
        if (!c.opens) {
            EXPECT_EQ(readFile(database), original);
        }
    }
}

TEST_F(KLDatabaseFilerFilesTest, AFailedUpgradeLeavesTheOlderFileAsItWas)
{
    struct UpgradeCase {
        const char *name;
        bool schemaDiffers;
    };
    for (const UpgradeCase c : { UpgradeCase { "Rebuilt", true }, UpgradeCase { "Same", false } }) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString package = olderPackage(name, c.schemaDiffers);
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
        StepsSeen seen;
        Filer::setUpgradeStepsHook(recordingSteps(seen, false));
        const QString working = klShown(Filer::CreatePrevFiler(database));
        // Taken before the first attempt, as the reference for what a rollback must restore.
        const QStringList before = dumpFile(working);

        // This helper makes the working copy again at the same path and removes it afterwards, so
        // the rollback has to be checked on another copy below.
        EXPECT_FALSE(opensLeavingPackageAsItWas(package));
        EXPECT_EQ(seen.calls, 1);
        EXPECT_TRUE(seen.inTransaction);
        // The helper has just shown the package's database to be unchanged, so equality with it
        // means equality with the original.
        EXPECT_EQ(readFile(database + QStringLiteral(".v15.backup")), readFile(database))
            << "the backup made before the steps stays, equal to the original";
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].messageText, text("KLOC_KINLOOM_FICHIER_OPEN_FAIL_HEADER"));
        alerts.requests.clear();

        // The working copy, too, is rolled back to what was copied.
        const QString again = klShown(Filer::CreatePrevFiler(database));
        // This second attempt runs with the backup already present and must fail in the same way.
        EXPECT_FALSE(klShown(Filer::OpenDBWithPath(again, database, nullptr)));
        alerts.requests.clear();
        // The tables are rebuilt before the steps, so for "Rebuilt" equality shows that the schema
        // work is undone together with the steps.
        EXPECT_EQ(dumpFile(again), before);
        QFile::remove(again);
    }
}

TEST_F(KLDatabaseFilerFilesTest, BackupBeforeUpgradeKeepsTheFirstOriginal)
{
    const QString package = makeFamilyPackage(QStringLiteral("Ancien"), QStringLiteral("15, NULL"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QByteArray original = readFile(database);
    // The number passed in only forms the name: 15 gives ".v15.backup" beside the database.
    const QString backup = Filer::backupBeforeUpgrade(database, 15);
    ASSERT_EQ(backup, database + QStringLiteral(".v15.backup"));
    EXPECT_EQ(readFile(backup), original);
    writeFile(database, "changed");
    // The same path comes back without a new copy. Otherwise a repeated upgrade attempt could
    // replace the original with a file that had already been changed.
    EXPECT_EQ(Filer::backupBeforeUpgrade(database, 15), backup);
    EXPECT_EQ(readFile(backup), original) << "an existing backup is never overwritten";
    // With no source to copy, the answer is an empty path, which a caller can test.
    EXPECT_TRUE(Filer::backupBeforeUpgrade(root.filePath(QStringLiteral("absent.kinloom")), 3).isEmpty());
}

TEST_F(KLDatabaseFilerFilesTest, SmallFileOperations)
{
    struct PCCase {
        QByteArray bytes;
        bool isPC;
    };
    // The mark is eight bytes: the word and a zero byte. Seven bytes are too short, and an X in
    // the place of the zero is refused. The explicit lengths keep the zero bytes in the test data.
    const PCCase cases[] = {
        { QByteArray("KINLOOM\0rest", 12), true },
        { QByteArray("KINLOOM\0", 8), true },
        { QByteArray("KINLOOM", 7), false },
        { QByteArray("KINLOOMX", 8), false },
        { QByteArray("SQLite format 3\0", 16), false },
    };
    for (const PCCase &c : cases) {
        const QString path = root.filePath(QStringLiteral("pc"));
        writeFile(path, c.bytes);
        EXPECT_EQ(Filer::IsKinloomPCFile(path), c.isPC) << c.bytes.toStdString();
    }
    EXPECT_FALSE(Filer::IsKinloomPCFile(root.filePath(QStringLiteral("absent"))));

    const QString path = root.filePath(QStringLiteral("file"));
    writeFile(path, "content");
    // An existing file is replaced by an empty one, so the content written just above is lost by
    // design.
    EXPECT_TRUE(Filer::CreateFiler(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_TRUE(Filer::CreateFiler(root.filePath(QStringLiteral("new"))));
    EXPECT_FALSE(Filer::CreateFiler(root.path())) << "a folder is never removed";

    const QString package = makeFamilyPackage(QStringLiteral("Taille"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    const QString working = klShown(Filer::CreatePrevFiler(database));
    // Answers whether the working copy is larger than the package's database. Straight after the
    // copy the sizes are equal, so it is false; with 4096 bytes added it becomes true.
    EXPECT_FALSE(Filer::DBfileSize(database));
    writeFile(working, readFile(database) + QByteArray(4096, '\0'));
    EXPECT_TRUE(Filer::DBfileSize(database));
    QFile::remove(working);

    auto db = KLDatabase::databaseWithPath(database);
    ASSERT_TRUE(db->open());
    Filer::clearSqlCache(db);
    auto rs = db->executeQuery(QStringLiteral("PRAGMA cache_size"));
    ASSERT_TRUE(rs && rs->next());
    // The call leaves the connection with SQLite's page cache set to 2000 pages.
    EXPECT_EQ(rs->intForColumnIndex(0), 2000);
    // Released before the close, because SQLite does not fully close a connection that still has a
    // live statement.
    rs.reset();
    EXPECT_TRUE(Filer::CloseFiler(db));
    EXPECT_FALSE(db->isOpen());
    // Opens the file again on a new connection, so the signature is read from the saved file and
    // not from the closed connection.
    EXPECT_TRUE(Filer::CheckSignature([&] {
        auto again = KLDatabase::databaseWithPath(database);
        again->open();
        return again;
    }()))
        << "signed on close";
}

} // namespace

namespace
{

TEST_F(KLDatabaseFilerFilesTest, FailuresComeBackAsCodesWithoutAnAlert)
{
    Filer::setUpgradeStepsHook(
        [](const Filer::Database &, int, MyDocument *, KLProgressMonitor *) { return false; });
    // Pairs a bad file with the code and message key that the bare calls must return. An empty
    // settings text selects the raw bytes.
    struct Case {
        const char *name;
        QString settings; // empty: the database holds the bytes below
        QByteArray bytes;
        KLErrorCode code;
        const char *messageKey;
    };
    // A newer file is told by its code alone, with no message key, while the other three share one
    // code and differ by their key.
    const Case cases[] = {
        { "Empty", {}, QByteArray(), KLErrorCode::FileOpenFailed, "KLLOC_DATABASE_FICHIER_VIDE" },
        { "Text", {}, QByteArray("not a database, only text\n"), KLErrorCode::FileOpenFailed,
            "KLLOC_DATABASE_FICHIER_ILLISIBLE" },
        { "Newer", QStringLiteral("101, NULL"), {}, KLErrorCode::FileNewerVersion, "" },
        { "Older", QStringLiteral("5, NULL"), {}, KLErrorCode::FileOpenFailed,
            "KLLOC_KINLOOM_FICHIER_MAJ_ECHEC" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        QString package;
        if (c.settings.isEmpty()) {
            package = packagePath(name);
            QDir().mkpath(package);
            writeFile(KLVTL_URL::pathDatabaseFromPathFile(package), c.bytes);
        } else {
            package = makeFamilyPackage(name, c.settings);
        }
        const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
        // Called without klShown, so a failure would stay in the returned value; copying succeeds
        // even for the empty file, and the refusal comes from the open.
        const auto working = Filer::CreatePrevFiler(database);
        ASSERT_TRUE(working);
        const auto opened = Filer::OpenDBWithPath(working.value(), database, nullptr);
        EXPECT_FALSE(opened);
        EXPECT_EQ(opened.code(), c.code);
        EXPECT_EQ(opened.error().messageKey, QString::fromLatin1(c.messageKey));
        if (c.code == KLErrorCode::FileNewerVersion) {
            // The file's name without its extension is handed over for the message to use.
            EXPECT_EQ(opened.error().arguments, QStringList { name });
            EXPECT_EQ(opened.error().detail, QStringLiteral("version 101, signed by \"\""))
                << "the detail names the program that signed the file last";
        }
        // Picks the "Older" case, as the other settings text begins with 1.
        if (c.settings.startsWith(QLatin1Char('5'))) {
            EXPECT_EQ(opened.error().arguments, QStringList({ name, QStringLiteral("5") }))
                << "the failed upgrade names the file and its version";
        }
        QFile::remove(working.value());
    }
    // A folder in the place of the database cannot be copied, and is reported as a failed open.
    const auto folder = Filer::CreatePrevFiler(root.path());
    EXPECT_EQ(folder.code(), KLErrorCode::FileOpenFailed);
    // An unforced copy reports an absent source with the code for an empty copy.
    const auto empty = Filer::CPItemAtPath(
        root.filePath(QStringLiteral("absent")), root.filePath(QStringLiteral("x")), false);
    EXPECT_EQ(empty.code(), KLErrorCode::FileEmptyCopy);
    // Covers the whole loop as well as the last two calls, since the list was not emptied in
    // between.
    EXPECT_TRUE(alerts.requests.isEmpty()) << "the document shows the alerts, not the file layer";
}

} // namespace
