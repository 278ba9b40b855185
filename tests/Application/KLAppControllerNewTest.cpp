/*
 * Drives the creation of a new family file through the controller, from the path picked in the
 * file chooser to the open document, and checks what is left on disk, in the alerts and in the
 * list of documents. The chooser and the alerts are scripted: a test queues its answers first,
 * then calls the controller, which uses them during the call. The replacement tests compare the
 * package before and after, both when the user refuses and when the creation fails or is
 * forbidden. The last test uses no controller and checks the document registry alone.
 */
#include "Application/KLAppControllerFixture.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLWorkingCopyLock.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <gtest/gtest.h>

namespace
{

class KLAppControllerNew : public KLAppControllerFixture
{
protected:
    // Whether a new family file was made, the scripted answers coming at once.
    bool made(const QString &name, bool hidden)
    {
        // Starting at false makes a callback that is not called count as a refusal. The lambda
        // holds a reference to this local, so the callback has to run before the function returns;
        // queue the answers before calling.
        bool result = false;
        controller->newSQLDocumentWithName(name, hidden, [&result](bool ok) { result = ok; });
        return result;
    }
};

TEST_F(KLAppControllerNew, NewFamilyFileHasItsPackageDatabaseAndWorkingCopy)
{
    // The chosen path has no extension, yet the package is expected at Neuf.kmw: the controller
    // adds it.
    chooser.answer(path(QStringLiteral("Neuf")));
    controller->newSQLDocument();

    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_TRUE(chooser.requests.first().fileName.isEmpty());
    const QString package = path(QStringLiteral("Neuf.kmw"));
    // A family file is a folder: the Media folder and the database both lie inside the package,
    // while the working copy is a separate file known to the document.
    EXPECT_TRUE(QFileInfo(package + QStringLiteral("/Media")).isDir());
    EXPECT_TRUE(QFileInfo(KLVTL_URL::pathDatabaseFromPathFile(package)).isFile());
    MyDocument *document = controller->currentDoc();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(QFileInfo(document->workingCopyPath()).isFile());
    // A count of 0 shows two things: the table exists in the new database, and it holds no person
    // yet.
    EXPECT_EQ(scalar(document->connection(), QStringLiteral("SELECT COUNT(*) FROM Individus")),
        QStringLiteral("0"));
    EXPECT_EQ(services.entries(QStringLiteral("show")), QStringList { QStringLiteral("show Neuf.kmw") });
    EXPECT_EQ(controller->documents().recentDocumentURLs(), QList<QUrl> { url(package) });
    EXPECT_TRUE(alerts.requests.isEmpty());
}

// An existing package that is not open is replaced whole once the user
// agrees: its old media never stay beside the new database.
TEST_F(KLAppControllerNew, ExistingPackageIsReplacedWholeOrLeftAlone)
{
    const QString package = makeFamilyPackage(QStringLiteral("Ancien"));
    // The photo is the marker: while it exists the old package is in place, and once it is gone
    // the package was replaced.
    writeFile(package + QStringLiteral("/Media/photo.jpg"), "photo");

    alerts.answer(KLAlertButton::Alternate);
    chooser.answer(package);
    EXPECT_FALSE(made(QStringLiteral("Ancien"), false));
    EXPECT_TRUE(QFileInfo::exists(package + QStringLiteral("/Media/photo.jpg")));
    // One alert only: the refused question is not followed by an error message.
    EXPECT_EQ(alerts.requests.size(), 1);

    alerts.answer(KLAlertButton::Default);
    chooser.answer(package);
    EXPECT_TRUE(made(QStringLiteral("Ancien"), false));
    EXPECT_FALSE(QFileInfo::exists(package + QStringLiteral("/Media/photo.jpg")));
    EXPECT_EQ(
        scalar(controller->currentDoc()->connection(), QStringLiteral("SELECT COUNT(*) FROM Individus")),
        QStringLiteral("0"));
}

// The family file replaced stays whole until the new one is made: a
// creation that fails leaves it as it was, with nothing beside it, and the
// new file that takes its place is opened at its path.
TEST_F(KLAppControllerNew, ReplacedPackageStaysUntilTheNewFileIsMade)
{
    const QString package = makeFamilyPackage(QStringLiteral("Ancien"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    writeFile(package + QStringLiteral("/Media/photo.jpg"), "photo");
    // Raw bytes are kept rather than a dump of the rows, so any write to the old database shows.
    const QByteArray before = readFile(database);
    // The working copy's path taken by a folder: the new database cannot be made.
    const QString working = KLDatabaseFiler::FileToPrevDatabase(database);
    // Without this folder the creation would succeed and the checks on failure would mean nothing,
    // hence the assertion.
    ASSERT_TRUE(QDir().mkpath(working));

    alerts.answer(KLAlertButton::Default); // replace
    chooser.answer(package);
    EXPECT_FALSE(made(QStringLiteral("Ancien"), false));
    EXPECT_EQ(alerts.requests.size(), 2) << "the question, then the failure";
    EXPECT_EQ(readFile(database), before);
    EXPECT_EQ(readFile(package + QStringLiteral("/Media/photo.jpg")), "photo");
    EXPECT_EQ(hiddenEntries(), QStringList {});
    // The failed creation leaves no document registered.
    EXPECT_TRUE(controller->documents().documents().isEmpty());

    // The obstacle has to go before the second try, and the old requests are cleared so that the
    // count of 1 below is the question of this try alone.
    ASSERT_TRUE(QDir(working).removeRecursively());
    alerts.requests.clear();
    alerts.answer(KLAlertButton::Default);
    chooser.answer(package);
    EXPECT_TRUE(made(QStringLiteral("Ancien"), false));
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_NE(readFile(database), before);
    // NoDotAndDotDot leaves out "." and "..", which would otherwise be listed even in an empty
    // folder.
    EXPECT_EQ(QDir(package + QStringLiteral("/Media")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList {});
    EXPECT_EQ(hiddenEntries(), QStringList {});
    MyDocument *document = controller->currentDoc();
    ASSERT_NE(document, nullptr);
    // The document must know the final path, not one used while the file was being made, or later
    // saves would go elsewhere.
    EXPECT_EQ(document->packagePath(), package);
    EXPECT_EQ(document->workingCopyPath(), working);
    // The log of services was not cleared between the tries, so a single entry also proves that
    // the failed one showed nothing.
    EXPECT_EQ(services.entries(QStringLiteral("show")), QStringList { QStringLiteral("show Ancien.kmw") });
    EXPECT_EQ(controller->documents().recentDocumentURLs(), QList<QUrl> { url(package) });
    // The new file is the document's: a save goes into the package at the path.
    ASSERT_TRUE(document->connection()->executeUpdate(
        QStringLiteral("INSERT INTO Individus (Nom, Prenoms) VALUES ('Neuf', 'Jean')")));
    ASSERT_TRUE(document->saveFiler());
    // The insert went through the document's connection, while the dump reads the database in the
    // package: the row gets there by the save. Its key is 1 because the new table was empty.
    EXPECT_TRUE(dumpFile(database).contains(QStringLiteral("Individus:1|Neuf|Jean")));
}

TEST_F(KLAppControllerNew, OpenFamilyFileIsNeverReplaced)
{
    const QString package = makeFamilyPackage(QStringLiteral("Ouvert"));
    ASSERT_TRUE(controller->openKinloomURL(url(package)));
    // Dumped after the opening, so that only the attempted replacement could make a difference.
    const QStringList before = dumpFile(KLVTL_URL::pathDatabaseFromPathFile(package));

    chooser.answer(package);
    // No alert answer is queued: the refusal is a critical message, not a question to agree to.
    EXPECT_FALSE(made(QString(), true));
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(alerts.requests.first().messageText.contains(QStringLiteral("Ouvert.kmw")));
    EXPECT_EQ(controller->documents().documents().size(), 1);
    EXPECT_EQ(dumpFile(KLVTL_URL::pathDatabaseFromPathFile(package)), before);
}

TEST_F(KLAppControllerNew, FamilyFileHeldByAnotherOwnerIsNeverReplaced)
{
    const QString package = makeFamilyPackage(QStringLiteral("Ailleurs"));
    const QString database = KLVTL_URL::pathDatabaseFromPathFile(package);
    // The lock is taken on the working copy's path, not on the database itself, and is kept in a
    // local so that it is still held during the creation. No document is open here, so the lock
    // alone causes the refusal.
    const auto lock = KLWorkingCopyLock::acquire(KLDatabaseFiler::FileToPrevDatabase(database));
    ASSERT_TRUE(lock);
    const QStringList before = dumpFile(database);

    chooser.answer(package);
    EXPECT_FALSE(made(QString(), true));
    ASSERT_EQ(alerts.requests.size(), 1) << "refused without the question";
    EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Critical);
    EXPECT_TRUE(alerts.requests.first().messageText.contains(QStringLiteral("Ailleurs.kmw")));
    EXPECT_EQ(dumpFile(database), before);
}

TEST(KLDocumentRegistry, ActivationOrderAndRecentFiles)
{
    QTemporaryDir dir;
    KLUserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    KLDocumentRegistry registry(defaults);
    // The registry takes over the document; the raw pointer returned serves only to name it
    // afterwards.
    MyDocument *first = registry.addDocument(std::make_unique<MyDocument>());
    MyDocument *second = registry.addDocument(std::make_unique<MyDocument>());
    // The latest document added comes first, and activating another moves it to the front.
    EXPECT_EQ(registry.documents(), (QList<MyDocument *> { second, first }));
    registry.activate(first);
    EXPECT_EQ(registry.currentDoc(), first);
    registry.removeDocument(first);
    EXPECT_EQ(registry.documents(), QList<MyDocument *> { second });

    // Notes two paths more than the list may hold, so the size checked below proves that the limit
    // is applied.
    for (int i = 0; i < KLDocumentRegistry::maximumRecentDocuments + 2; ++i)
        registry.noteNewRecentDocumentURL(QUrl::fromLocalFile(QStringLiteral("/f/%1.kmw").arg(i)));
    // A path noted again goes to the front and is still listed once.
    registry.noteNewRecentDocumentURL(QUrl::fromLocalFile(QStringLiteral("/f/5.kmw")));
    const QList<QUrl> recent = registry.recentDocumentURLs();
    ASSERT_EQ(recent.size(), KLDocumentRegistry::maximumRecentDocuments);
    EXPECT_EQ(recent.first(), QUrl::fromLocalFile(QStringLiteral("/f/5.kmw")));
    EXPECT_EQ(recent.count(QUrl::fromLocalFile(QStringLiteral("/f/5.kmw"))), 1);
    registry.clearRecentDocuments();
    EXPECT_TRUE(registry.recentDocumentURLs().isEmpty());
}

} // namespace
