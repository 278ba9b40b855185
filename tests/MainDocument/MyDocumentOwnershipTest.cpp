// One owner per open family file: other documents, other processes, links
// and a changing temporary folder never share, overwrite or delete the
// working copy of an open file.
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"

#include <QFileInfo>
#include <QProcess>

namespace
{

// Expected texts go through the same lookup as the application's strings, so the comparisons hold
// in whichever language the tests run.
QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// The second program of these tests, on one package.
class OwnerProcess
{
public:
    // Starts the helper and returns without waiting, so a failed start only shows in the first
    // readLine(). The helper's first line reports how its open went and must be read before any
    // command is sent.
    explicit OwnerProcess(const QString &package)
    {
        m_process.setProgram(QStringLiteral(KL_OWNER_HELPER));
        m_process.setArguments({ package });
        // Error output stays out of the lines that readLine() compares, and can still be quoted
        // when no answer comes.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
    }
    ~OwnerProcess()
    {
        // A test that leaves early through a failed ASSERT still ends its helper here; a QProcess
        // must not be destroyed while its program runs.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }
    // The next line it prints.
    QString readLine()
    {
        // Output may arrive in pieces, so the loop goes on until a whole line is buffered. The 60
        // seconds apply to each wait, not to their sum. The text returned on a timeout equals no
        // expected answer, so the comparison fails and shows the helper's error output.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return QStringLiteral("(no answer: %1)")
                    .arg(QString::fromLocal8Bit(m_process.readAllStandardError()));
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    // Each command is answered by one line, so calls and answers must stay in step: with the
    // opening report still unread, command("save") would return that report instead of the save's
    // result.
    QString command(const QByteArray &line)
    {
        m_process.write(line + '\n');
        return readLine();
    }
    // True only if the helper ends within a minute with exit code 0. Closing the write channel
    // also gives it an end of input after the quit line.
    bool quit()
    {
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        return m_process.waitForFinished(60000) && m_process.exitCode() == 0;
    }
    // Unlike quit(), this gives the helper no chance to close its document, so its lock stays
    // behind. The wait matters: until the process has ended, the lock still has a living owner.
    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }

private:
    QProcess m_process;
};

class MyDocumentOwnershipTest : public KLFamilyFileFixture
{
protected:
    // Writes through the document's own connection, so the row reaches the working copy and is
    // absent from the package until saveFiler().
    static bool insertPerson(MyDocument &document, const QString &name)
    {
        return document.connection()->executeUpdate(
            QStringLiteral("INSERT INTO Individus (Nom) VALUES (?)"), { name });
    }
    // Reads the database inside the package, not the working copy, so a name appears here only
    // once it has been saved. A failed open or query gives an empty list, which makes the callers'
    // contains() checks fail.
    QStringList savedNames(const QString &package)
    {
        QStringList names;
        auto db = KLDatabase::databaseWithPath(KLVTL_URL::pathDatabaseFromPathFile(package));
        if (db->openReadOnly()) {
            if (auto rs = db->executeQuery(QStringLiteral("SELECT Nom FROM Individus ORDER BY CodeID")))
                while (rs->next())
                    names.append(rs->stringForColumnIndex(0));
        }
        return names;
    }
};

TEST_F(MyDocumentOwnershipTest, ASecondProcessIsRefusedAndTheFirstOwnerKeepsItsWork)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    {
        // This process owns the file; its change is not saved yet.
        MyDocument document;
        ASSERT_TRUE(document.readFromURL(url(package)));
        ASSERT_TRUE(insertPerson(document, QStringLiteral("Unsaved")));
        // Taken after the insert, so the later comparison covers the unsaved row too. Comparing
        // bytes also catches a write that no query would reveal.
        const QByteArray copyBefore = readFile(document.workingCopyPath());

        OwnerProcess other(package);
        EXPECT_EQ(other.readLine(), QStringLiteral("REFUSED"));
        // A refused helper keeps running and answering, but it has no open document to save.
        EXPECT_EQ(other.command("save"), QStringLiteral("FAILED"));
        EXPECT_TRUE(other.quit());

        EXPECT_EQ(readFile(document.workingCopyPath()), copyBefore)
            << "the other process left the copy alone";
        ASSERT_TRUE(document.saveFiler());
        EXPECT_TRUE(savedNames(package).contains(QStringLiteral("Unsaved")));
    }
    {
        // The other way round: the other process owns it and this one is told.
        OwnerProcess other(package);
        // Waiting for OPEN settles who came first. Without it this process could open the file
        // before the helper does.
        ASSERT_EQ(other.readLine(), QStringLiteral("OPEN"));
        EXPECT_EQ(other.command("insert Elsewhere"), QStringLiteral("INSERTED"));

        MyDocument document;
        EXPECT_FALSE(document.readFromURL(url(package)));
        // Exactly one alert also shows that the first half raised none in this process; the
        // refused helper had its own.
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests[0].messageText,
            text("KLLOC_KINLOOM_FICHIER_DEJA_OUVERT").arg(QStringLiteral("Famille")));
        EXPECT_EQ(alerts.requests[0].informativeText, text("KLLOC_KINLOOM_FICHIER_DEJA_OUVERT_MESS"));
        // After a refused open there is no connection through which an edit could reach the other
        // owner's data.
        EXPECT_FALSE(document.connection());

        EXPECT_EQ(other.command("save"), QStringLiteral("SAVED")) << "its working copy is whole";
        EXPECT_TRUE(other.quit());
    }
    EXPECT_TRUE(savedNames(package).contains(QStringLiteral("Elsewhere")));
    MyDocument document;
    EXPECT_TRUE(document.readFromURL(url(package))) << "free again once the other program closed it";
}

TEST_F(MyDocumentOwnershipTest, TheLockOfAKilledProcessIsTakenOver)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    OwnerProcess other(package);
    ASSERT_EQ(other.readLine(), QStringLiteral("OPEN"));
    other.killHard();

    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    EXPECT_TRUE(alerts.requests.isEmpty());
    // Built before close(), because workingCopyPath() is empty afterwards and the check that the
    // lock is gone would then look at a different path.
    const QString lock = document.workingCopyPath() + QStringLiteral(".lock");
    EXPECT_TRUE(QFileInfo::exists(lock));
    document.close();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_TRUE(document.workingCopyPath().isEmpty());
}

// The second package has its own folder and name, but its database is a symbolic link to the first
// one's. Comparing paths as text would see two files and allow two owners, so ownership has to
// follow the file the link leads to.
TEST_F(MyDocumentOwnershipTest, APackageWhoseDatabaseLinksToAnOpenOneIsRefused)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    const QString linked = packagePath(QStringLiteral("Lien"));
    QDir().mkpath(linked + QStringLiteral("/Media"));
    ASSERT_TRUE(
        QFile::link(KLVTL_URL::pathDatabaseFromPathFile(package), linked + QStringLiteral("/Lien.kinloom")));

    MyDocument first;
    ASSERT_TRUE(first.readFromURL(url(package)));
    ASSERT_TRUE(insertPerson(first, QStringLiteral("Unsaved")));
    const QString working = first.workingCopyPath();
    const QByteArray copyBefore = readFile(working);

    MyDocument second;
    EXPECT_FALSE(second.readFromURL(url(linked)));
    // Asked with the path of the link, the lookup still finds the document that opened the real
    // file.
    EXPECT_EQ(MyDocument::documentForDatabase(linked + QStringLiteral("/Lien.kinloom")), &first);
    // Closing a document whose open was refused must not remove the copy or the lock of the real
    // owner; the helper's refusal and the byte comparison below check this.
    second.close();
    {
        OwnerProcess other(linked);
        EXPECT_EQ(other.readLine(), QStringLiteral("REFUSED")) << "another process through the link";
        EXPECT_TRUE(other.quit());
    }
    EXPECT_EQ(first.workingCopyPath(), working);
    EXPECT_EQ(readFile(working), copyBefore);
    ASSERT_TRUE(first.saveFiler());
    EXPECT_TRUE(savedNames(package).contains(QStringLiteral("Unsaved")));
}

TEST_F(MyDocumentOwnershipTest, TheWorkingCopyFixedAtTheOpenServesUntilTheClose)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    // Kept so that the variable can be put back; the change affects the whole test process and
    // would reach later tests.
    const QByteArray previousTemp = qgetenv("TMPDIR");
    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    const QString working = document.workingCopyPath();
    ASSERT_TRUE(insertPerson(document, QStringLiteral("Saved")));

    // The temporary folder changes under the running program.
    QTemporaryDir elsewhere;
    qputenv("TMPDIR", QFile::encodeName(elsewhere.path()));
    // Shows that the change took effect: a path computed now differs from the one fixed at the
    // open. Saving or closing with a recomputed path would miss the real working copy.
    EXPECT_NE(KLDatabaseFiler::FileToPrevDatabase(document.databasePath()), working);
    // The results are kept in variables and checked only after the environment is restored.
    const bool saved = document.saveFiler();
    document.close();
    const bool copyLeft = QFileInfo::exists(working);
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so the two cases are restored differently.
    if (previousTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemp);

    EXPECT_TRUE(saved);
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(savedNames(package).contains(QStringLiteral("Saved")));
    EXPECT_FALSE(copyLeft) << "the close removed the copy it had made";
}

TEST_F(MyDocumentOwnershipTest, LeftoverCopiesOfInterruptedSavesGoAtTheNextOpen)
{
    const QString package = makeFamilyPackage(QStringLiteral("Famille"));
    // A leftover is a dot, the database's file name, another dot and exactly six characters, such
    // as AbC123.
    const QStringList leftovers { QStringLiteral(".Famille.kinloom.AbC123"),
        QStringLiteral(".Famille.kinloom.000000") };
    // Near misses, each breaking one part of the pattern: five characters, seven, no leading dot,
    // another database's name, a longer suffix, and an unrelated file.
    const QStringList kept { QStringLiteral(".Famille.kinloom.AbC12"),
        QStringLiteral(".Famille.kinloom.AbC1234"), QStringLiteral("Famille.kinloom.AbC123"),
        QStringLiteral(".Autre.kinloom.AbC123"), QStringLiteral(".Famille.kinloom.v22.backup"),
        QStringLiteral("notes.txt") };
    for (const QString &name : leftovers + kept)
        writeFile(package + QLatin1Char('/') + name, QByteArray(4096, 'x'));
    // A link of that name is not followed: its target stays.
    const QString target = root.filePath(QStringLiteral("target.txt"));
    writeFile(target, "keep");
    ASSERT_TRUE(QFile::link(target, package + QStringLiteral("/.Famille.kinloom.Lnk999")));

    MyDocument document;
    ASSERT_TRUE(document.readFromURL(url(package)));
    for (const QString &name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(package + QLatin1Char('/') + name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(QFileInfo::exists(package + QLatin1Char('/') + name)) << name.toStdString();
    // The link's name fits the pattern, six characters included, yet the link itself stays.
    // isSymLink() looks at the link, where exists() would look at its target.
    EXPECT_TRUE(QFileInfo(package + QStringLiteral("/.Famille.kinloom.Lnk999")).isSymLink());
    EXPECT_EQ(readFile(target), QByteArray("keep"));
    EXPECT_TRUE(QFileInfo::exists(package + QStringLiteral("/Famille.kinloom")));
}

} // namespace
