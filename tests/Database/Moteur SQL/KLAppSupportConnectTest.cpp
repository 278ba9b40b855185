/*
 * Checks how KLAppSupport opens or creates its application database: the template copy on first
 * use, the version record, places where nothing can be made, and the replacement of a damaged
 * file. A test gives an owner a path, calls connectDbPreferencesApplication and judges the result
 * from the file on disk, from SQL and from the alerts gathered by KLScriptedAlertService. The file
 * is the state that successive owners in one test share, so the second sees what the first left.
 * The damage cases run one body over a table of functions that spoil this file between two
 * connections.
 */
#include "KLAppSupportFixture.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace
{

using KLAppSupportConnectTest = KLAppSupportFixture;

TEST_F(KLAppSupportConnectTest, firstStartCopiesTheTemplate)
{
    ASSERT_FALSE(KLAppSupport::templatePath().isEmpty());
    KLScriptedAlertService alerts;
    KLTestAppSupport support(databasePath());
    EXPECT_FALSE(support.connexionAppBase());
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    // The null test comes first because connexionAppBase gives null until a connection has been
    // made.
    ASSERT_TRUE(support.connexionAppBase() && support.connexionAppBase()->isOpen());
    EXPECT_TRUE(QFileInfo(databasePath()).isFile());
    EXPECT_TRUE(QFileInfo(databasePath()).isWritable());
    EXPECT_TRUE(alerts.requests.isEmpty());

    // The shipped rows the program only ever updates.
    EXPECT_EQ(scalar(support, QStringLiteral("SELECT COUNT(*) FROM Preferences")), 1);
    EXPECT_EQ(scalar(support, QStringLiteral("SELECT COUNT(*) FROM MenusSaisieOptions")), 37);
    for (int owner : { 0, 1, 2 }) {
        // The three counts add up to the total above: 13 + 8 + 16 = 37. So every row belongs to
        // owner type 0, 1 or 2, and no TagMenu occurs twice within a type. A row added to the
        // template changes both the total and one of these.
        const qint64 expected = owner == 0 ? 13 : owner == 1 ? 8 : 16;
        EXPECT_EQ(
            scalar(support,
                QStringLiteral(
                    "SELECT COUNT(DISTINCT TagMenu) FROM MenusSaisieOptions WHERE TypeProprietaire = %1")
                    .arg(owner)),
            expected);
    }
    EXPECT_EQ(
        scalar(support,
            QStringLiteral(
                "SELECT COUNT(*) FROM Palettes WHERE Proprietaire = 'KLMainDocPalettes' AND CodeID < 12")),
        9);
    EXPECT_EQ(
        scalar(support,
            QStringLiteral(
                "SELECT COUNT(*) FROM Palettes WHERE Proprietaire = 'KLArbrePalettes' AND CodeID < 114")),
        6);
    EXPECT_EQ(scalar(support, QStringLiteral("SELECT COUNT(*) FROM Palettes WHERE CodeID = 1")), 1);
    EXPECT_EQ(scalar(support, QStringLiteral("SELECT COUNT(*) FROM MultiPalettes")), 4);
    EXPECT_EQ(
        scalar(support,
            QStringLiteral("SELECT COUNT(*) FROM ArbreOptions WHERE TypeArbre IN (0, 2, 6, 8, 15, 17)")),
        6);
    EXPECT_EQ(scalar(support, QStringLiteral("SELECT COUNT(*) FROM ListesPositions")), 0);

    // With false the shipped version stays: that of this build.
    EXPECT_EQ(support.lastSavedVersion(), QStringLiteral(KINLOOM_VERSION));
}

TEST_F(KLAppSupportConnectTest, copiedTemplateRecordsTheRunningVersionWhenAsked)
{
    KLTestAppSupport support(databasePath());
    support.runningVersion = QStringLiteral("4.2");
    ASSERT_TRUE(support.connectDbPreferencesApplication(true));
    EXPECT_EQ(support.lastSavedVersion(), QStringLiteral("4.2"));

    // An existing database keeps its record.
    KLTestAppSupport again(databasePath());
    // A later running version, again with true, must not replace the 4.2 already stored: the flag
    // acts on a freshly copied template only.
    again.runningVersion = QStringLiteral("5.0");
    ASSERT_TRUE(again.connectDbPreferencesApplication(true));
    EXPECT_EQ(again.lastSavedVersion(), QStringLiteral("4.2"));
}

TEST_F(KLAppSupportConnectTest, defaultPlaceIsTheApplicationFolder)
{
    KLAppSupport support;
    EXPECT_EQ(support.databasePath(), KLVTL_URL::urlDatabaseApplication().toLocalFile());
    EXPECT_TRUE(support.databasePath().endsWith(QStringLiteral("/Vantrel/Kinloom/internalDb.sqlite")));
    // Clears what an earlier run may have left, so that the file found below was made by this
    // connection. The result is ignored because the file may well be absent.
    QFile::remove(support.databasePath());
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    EXPECT_TRUE(QFileInfo(support.databasePath()).isFile());
}

TEST_F(KLAppSupportConnectTest, noDatabaseCanBeMadeWhereTheFolderIsAFile)
{
    // A plain file takes the name of the parent folder, so neither the folder nor a database
    // inside it can be created.
    writeFile(root.filePath(QStringLiteral("Kinloom")), "not a folder");
    KLScriptedAlertService alerts;
    KLTestAppSupport support(root.filePath(QStringLiteral("Kinloom/internalDb.sqlite")));
    EXPECT_FALSE(support.connectDbPreferencesApplication(true));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(readFile(root.filePath(QStringLiteral("Kinloom"))), QByteArray("not a folder"));
    // The reads of a database that did not open give their empty results.
    EXPECT_TRUE(support.lastSavedVersion().isEmpty());
    EXPECT_FALSE(support.saveVersion(QStringLiteral("1.0")));
    EXPECT_TRUE(support.strExceptionNomForExceptionUC(QStringLiteral("DE")).isNull());
    // The fallback is the raw built-in list, still holding entries such as "di " with its trailing
    // space. A list that went through the table comes back trimmed.
    EXPECT_EQ(support.loadExceptionsNoms(), KLAppSupport::exceptionsNomsIntegrees());
}

TEST_F(KLAppSupportConnectTest, aFolderInPlaceOfTheDatabaseIsLeftAlone)
{
    // mkpath makes a folder at the full path of the database itself, not just its parents. Unlike
    // a damaged file, it is neither moved aside nor reported: the connection simply fails.
    ASSERT_TRUE(QDir().mkpath(databasePath()));
    KLScriptedAlertService alerts;
    KLTestAppSupport support(databasePath());
    EXPECT_FALSE(support.connectDbPreferencesApplication(false));
    EXPECT_TRUE(QFileInfo(databasePath()).isDir());
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// A database in the application's place that cannot serve, and how it was spoiled.
struct Damage {
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    std::function<void(const QString &path)> spoil;
};

// GoogleTest finds this overload through the type of its argument and prints the name in messages;
// without it a Damage would be shown as raw bytes.
void PrintTo(const Damage &damage, std::ostream *os)
{
    *os << damage.name;
}

class KLAppSupportDamageTest : public KLAppSupportFixture, public ::testing::WithParamInterface<Damage>
{
};

// Replaces the whole content of the file. The return type is void because ASSERT_TRUE leaves the
// function with a plain return.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Opens the file through KLDatabase directly, so none of the checks of KLAppSupport run and the
// spoiled state stays in place. The connection is closed again before the test reads the file's
// bytes.
void runSql(const QString &path, const QString &sql)
{
    std::shared_ptr<KLDatabase> db = KLDatabase::databaseWithPath(path);
    ASSERT_TRUE(db->open());
    ASSERT_EQ(db->executeScript(sql), 0) << sql.toStdString();
    db->close();
}

TEST_P(KLAppSupportDamageTest, damagedDatabaseIsReplacedFromTheTemplate)
{
    {
        // The inner scope destroys this owner before the file is spoiled. The word "zz" marks the
        // old database: if its list were still in use, the load further down would give one word,
        // not 38.
        auto first = connected();
        ASSERT_TRUE(first->saveExceptionsNoms({ QStringLiteral("zz") }));
    }
    GetParam().spoil(databasePath());
    // Taken after the spoiling and before the connection, to prove that the copy kept aside is
    // byte for byte the damaged file.
    const QByteArray damaged = readFile(databasePath());

    // A family file of the user beside it.
    const QString family = root.filePath(QStringLiteral("Famille.kmw/Famille.kinloom"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(family).absolutePath()));
    writeFile(family, "family data");

    KLScriptedAlertService alerts;
    KLTestAppSupport support(databasePath());
    support.runningVersion = QStringLiteral("6.0");
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));

    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.at(0).messageText,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_APPDB_REMPLACEE")));
    EXPECT_FALSE(alerts.requests.at(0).messageText.startsWith(QStringLiteral("xxx")));
    EXPECT_TRUE(alerts.requests.at(0).informativeText.contains(QStringLiteral("internalDb-damaged-")));

    // The fresh database is the template's, the damaged one kept aside.
    EXPECT_EQ(scalar(support, QStringLiteral("SELECT COUNT(*) FROM MenusSaisieOptions")), 37);
    EXPECT_EQ(support.loadExceptionsNoms().size(), 38);
    // Connected with false: the record is the template's, that of this build.
    EXPECT_EQ(support.lastSavedVersion(), QStringLiteral(KINLOOM_VERSION));
    const QStringList aside = QDir(root.path()).entryList({ QStringLiteral("internalDb-damaged-*.sqlite") });
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(root.filePath(aside.at(0))), damaged);
    EXPECT_EQ(readFile(family), QByteArray("family data"));

    // The next start finds it sound.
    KLScriptedAlertService later;
    // The temporary owner lives until the end of the whole expression, so its connection still
    // exists when isOpen is asked.
    EXPECT_TRUE(connected()->connexionAppBase()->isOpen());
    EXPECT_TRUE(later.requests.isEmpty());
}

// The first four cases break the bytes of the file. The last four leave a readable SQLite database
// whose tables, columns or rows are not what the program needs, so a successful open alone cannot
// tell that a database is usable.
INSTANTIATE_TEST_SUITE_P(Damages, KLAppSupportDamageTest,
    ::testing::Values(
        Damage { "NotADatabase", [](const QString &p) { writeBytes(p, QByteArray(8192, 'x')); } },
        Damage { "Empty", [](const QString &p) { writeBytes(p, QByteArray()); } },
        Damage { "Truncated",
            [](const QString &p) {
                // SQLite page sizes are powers of two from 512 up, and 5000 is a multiple of none
                // of them. The file therefore keeps its header but ends in the middle of a page.
                QFile file(p);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(file.resize(5000));
            } },
        Damage { "ScrambledPages",
            [](const QString &p) {
                QFile file(p);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                const qint64 size = file.size();
                // The first 4096 bytes, with the SQLite header, stay intact, and so does the size.
                // In a file of 12288 bytes the blocks at 4096 and 8192 are overwritten; a last
                // part shorter than 4096 would be left alone.
                for (qint64 at = 4096; at + 4096 <= size; at += 4096) {
                    file.seek(at);
                    file.write(QByteArray(4096, '\x5a'));
                }
            } },
        Damage { "OtherDatabase",
            [](const QString &p) {
                // The old file has to go first, so that opening the path creates a new database
                // holding nothing but the foreign table.
                QFile::remove(p);
                runSql(p, QStringLiteral("CREATE TABLE Individus (CodeID INTEGER PRIMARY KEY, Nom TEXT);"));
            } },
        Damage { "NoPreferencesRow",
            [](const QString &p) { runSql(p, QStringLiteral("DELETE FROM Preferences;")); } },
        Damage { "MissingTable",
            [](const QString &p) { runSql(p, QStringLiteral("DROP TABLE ExceptionsLieux;")); } },
        Damage { "ExtraColumn",
            [](const QString &p) {
                // All expected tables and columns are still there; one column too many is enough
                // for the database to be replaced.
                runSql(p, QStringLiteral("ALTER TABLE ExceptionsNoms ADD COLUMN Autre TEXT;"));
            } }),
    [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

TEST_F(KLAppSupportConnectTest, alertIsInTheUsersLanguage)
{
    // Set before connecting, since the alert is raised during that call.
    KLScopedLanguage french(QStringLiteral("fr"));
    writeFile(databasePath(), QByteArray(4096, 'x'));
    KLScriptedAlertService alerts;
    KLTestAppSupport support(databasePath());
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_TRUE(alerts.requests.at(0).messageText.contains(QStringLiteral("endommagée")));
    EXPECT_EQ(alerts.requests.at(0).style, KLAlertRequest::Style::Warning);
}

TEST_F(KLAppSupportConnectTest, connectingAgainReplacesTheConnection)
{
    KLTestAppSupport support(databasePath());
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    // Holding this pointer keeps the first connection alive after the owner drops it. Its closed
    // state can then be asked for, and the new object cannot reuse its address, which the
    // inequality below relies on.
    const std::shared_ptr<KLDatabase> first = support.connexionAppBase();
    ASSERT_TRUE(support.connectDbPreferencesApplication(false));
    EXPECT_NE(support.connexionAppBase(), first);
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(support.connexionAppBase()->isOpen());
}

} // namespace
