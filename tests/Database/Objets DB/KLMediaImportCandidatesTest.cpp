// The media files a GEDCOM file names: found from the GEDCOM file's folder,
// checked (regular files of a media type under the size cap) and listed
// before anything is copied; then copied into the package once each.
#include "Database/Objets DB/KLMediaImportCandidates.h"

#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QDirIterator>

#include <sys/stat.h>

namespace
{

using Status = KLMediaImportCandidate::Status;

// The folder holds at least one file for each reason to accept or refuse a path. The tests pass
// paths as a GEDCOM file would write them and compare the outcome with absolute paths built by
// at().
class KLMediaImportCandidatesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before its temporary root is used.
        KLShippedFamilyFileFixture::SetUp();
        gedcomFolder = root.filePath(QStringLiteral("export"));
        ASSERT_TRUE(QDir().mkpath(gedcomFolder + QStringLiteral("/photos")));
        gedcom = gedcomFolder + QStringLiteral("/famille.ged");
        writeFile(gedcom, "0 HEAD\n");
        writeFile(gedcomFolder + QStringLiteral("/photos/a.jpg"), "jpeg bytes");
        writeFile(gedcomFolder + QStringLiteral("/moved.png"), "png bytes");
        // At 2048 bytes this file is over the cap of 1024 that the tests pass to resolve(), while
        // the other files are far below it.
        writeFile(gedcomFolder + QStringLiteral("/big.mp4"), QByteArray(2048, 'v'));
        writeFile(gedcomFolder + QStringLiteral("/secret.txt"), "not a media");
        // The link has a picture's extension but leads to a text file, so judging the written name
        // alone would accept it.
        ASSERT_TRUE(QFile::link(
            gedcomFolder + QStringLiteral("/secret.txt"), gedcomFolder + QStringLiteral("/link.jpg")));
        // A named pipe with a picture's extension: opening it for reading would normally block
        // until a writer came, so its kind has to be checked before it is read.
        ASSERT_EQ(
            ::mkfifo(QFile::encodeName(gedcomFolder + QStringLiteral("/pipe.jpg")).constData(), 0600), 0);
    }
    QString at(const QString &relative) const { return gedcomFolder + QLatin1Char('/') + relative; }

    QString gedcomFolder;
    QString gedcom;
};

TEST_F(KLMediaImportCandidatesTest, PathsAreResolvedFromTheGedcomFolderAndChecked)
{
    // The order of the rows matters, because a Duplicate is a path that leads to a file accepted
    // earlier in the list. The Windows path does not exist here, so moved.png is found by its last
    // component beside the GEDCOM file; "/nowhere/moved.png" then leads to the same file. The link
    // resolves to its target, secret.txt, and is judged by that type. A path that is not found has
    // an empty resolved path.
    const struct {
        QString written;
        Status status;
        QString resolved;
    } cases[] = {
        { QStringLiteral("photos/a.jpg"), Status::Accepted, at(QStringLiteral("photos/a.jpg")) },
        { QStringLiteral("photos\\a.jpg"), Status::Duplicate, at(QStringLiteral("photos/a.jpg")) },
        { at(QStringLiteral("photos/a.jpg")), Status::Duplicate, at(QStringLiteral("photos/a.jpg")) },
        { QStringLiteral("C:\\Users\\Anne\\Pictures\\moved.png"), Status::Accepted,
            at(QStringLiteral("moved.png")) },
        { QStringLiteral("/nowhere/moved.png"), Status::Duplicate, at(QStringLiteral("moved.png")) },
        { QStringLiteral("photos/none.jpg"), Status::NotFound, QString() },
        { QStringLiteral(""), Status::NotFound, QString() },
        { QStringLiteral("photos"), Status::NotRegularFile, at(QStringLiteral("photos")) },
        { QStringLiteral("pipe.jpg"), Status::NotRegularFile, at(QStringLiteral("pipe.jpg")) },
        { QStringLiteral("secret.txt"), Status::NotMediaType, at(QStringLiteral("secret.txt")) },
        { QStringLiteral("link.jpg"), Status::NotMediaType, at(QStringLiteral("secret.txt")) },
        { QStringLiteral("big.mp4"), Status::TooLarge, at(QStringLiteral("big.mp4")) },
        { QStringLiteral("../export/photos/../photos/a.jpg"), Status::Duplicate,
            at(QStringLiteral("photos/a.jpg")) },
    };
    QStringList written;
    for (const auto &c : cases)
        written << c.written;
    const QList<KLMediaImportCandidate> found = KLMediaImportCandidates::resolve(gedcom, written, 1024);
    // Refused paths stay in the result, in the order given, so result i answers case i. The size
    // must match before the loop, which indexes both lists together.
    ASSERT_EQ(found.size(), written.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found.at(i).gedcomPath, cases[i].written);
        // The cast to int makes a mismatch print as two plain numbers.
        EXPECT_EQ(int(found.at(i).status), int(cases[i].status)) << qPrintable(cases[i].written);
        EXPECT_EQ(found.at(i).resolvedPath, cases[i].resolved) << qPrintable(cases[i].written);
    }
    // "jpeg bytes" is 10 bytes long, and the candidate carries that size.
    EXPECT_EQ(found.at(0).size, 10);
}

TEST_F(KLMediaImportCandidatesTest, AcceptedFilesBecomeOneMediaEachInThePackage)
{
    ASSERT_TRUE(createFamilyDocument());
    // One accepted file, one of a wrong type, a second spelling of the first and one over the cap:
    // four paths that must end as a single media.
    const QList<KLMediaImportCandidate> found = KLMediaImportCandidates::resolve(gedcom,
        { QStringLiteral("photos/a.jpg"), QStringLiteral("secret.txt"), QStringLiteral("photos\\a.jpg"),
            QStringLiteral("big.mp4") },
        1024);
    // Nothing is copied before the user agreed.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("0"));
    const auto imported = KLMediaImportCandidates::importAccepted(&familyDocument(), found);
    ASSERT_TRUE(imported.ok());
    // The result is keyed by the path as written. The accepted path and its duplicate both have an
    // entry, so that either spelling in the GEDCOM file finds its media; the two refused paths
    // have none.
    EXPECT_EQ(imported.value().size(), 2);
    const qint64 id = imported.value().value(QStringLiteral("photos/a.jpg"));
    // A lookup of an absent key would give 0, so a positive value also proves that the entry is
    // there.
    EXPECT_GT(id, 0);
    EXPECT_EQ(imported.value().value(QStringLiteral("photos\\a.jpg")), id);
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("1"));
    // The media is read back through a new object, so the checks below see what was stored.
    const KLMedia media(id, &familyDocument());
    EXPECT_EQ(media.originalFilePath(), at(QStringLiteral("photos/a.jpg")));
    EXPECT_EQ(readFile(media.filePathInPackage()), QByteArray("jpeg bytes"))
        << "it does not decode: its own bytes";
    // A second import of the same file finds the media it made.
    const auto again = KLMediaImportCandidates::importAccepted(&familyDocument(), found);
    EXPECT_EQ(again.value().value(QStringLiteral("photos/a.jpg")), id);
    // The row count is still 1: the second import added nothing and returned the existing
    // identifier.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("1"));
}

// Cancels the report once it has counted the steps asked for.
class CancelAfter : public KLProgressMonitor
{
public:
    explicit CancelAfter(qint64 steps)
        : m_steps(steps)
    {
    }

protected:
    void didStep() override
    {
        // The test is for equality, so cancel() is called at one count only. With 2 steps it comes
        // while the second file is being reported, before the third begins.
        if (stepsDone() == m_steps)
            cancel();
    }

private:
    qint64 m_steps;
};

// Each accepted file is a step of the copy; a cancel stops it before the
// next file, the files copied by then whole with their media, no other
// file begun.
TEST_F(KLMediaImportCandidatesTest, EachFileIsAStepAndACancelStopsBeforeTheNext)
{
    ASSERT_TRUE(createFamilyDocument());
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("photos/p%1.png").arg(i);
        // Each file has its own content as well as its own name, so no two of the five are alike.
        writeFile(at(name), "png bytes " + QByteArray::number(i));
        paths << name;
    }
    // A refused file is added to show that it does not count as a step: the total must be 5, not
    // 6.
    paths << QStringLiteral("secret.txt");
    const QList<KLMediaImportCandidate> found = KLMediaImportCandidates::resolve(gedcom, paths, 1024);
    CancelAfter progress(2);
    const auto imported = KLMediaImportCandidates::importAccepted(&familyDocument(), found, &progress);
    // A cancelled import returns an error and no map of paths, although two files were copied and
    // their rows remain.
    ASSERT_FALSE(imported.ok());
    EXPECT_EQ(imported.error().code, KLErrorCode::ImportCancelled);
    EXPECT_EQ(progress.totalSteps(), 5) << "the accepted files only";
    EXPECT_EQ(progress.stepsDone(), 2);
    EXPECT_FALSE(progress.isRunning());
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("2"));
    QStringList copied;
    // Hidden files are included so that a partly written file under a dot name would show up in
    // the list.
    QDirIterator it(familyDocument().packagePath() + QStringLiteral("/Media"), QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        copied << QFileInfo(it.next()).fileName();
    // The directory iterator promises no order, so the names are sorted before they are compared.
    copied.sort();
    EXPECT_EQ(copied, (QStringList { QStringLiteral("p0.png"), QStringLiteral("p1.png") }));
}

} // namespace
