// The media files a GEDCOM file names by relative paths: found from the
// GEDCOM file's own folder, and copied into the package as the media the
// import made for them, after the user agreed.
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaImportCandidates.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "support/KLFamilyFileFixture.h"

#include <QDir>
#include <QFile>

namespace
{

// Imports a GEDCOM file through a link to its folder, then copies the two photos beside it into
// the family package, checking database and disk after each stage. The media paths the import
// reports go to the resolve step, and its result goes to the copy, so the three must run in that
// order. The row ids read after the import serve as reference for the rest: the copy has to fill
// those rows.
const QString goldenDir = QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Imports/GEDCOM/golden/");

class KLImportGedcomMediaTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure here keeps GoogleTest from running the test body, so no test starts
        // without a document.
        ASSERT_TRUE(createFamilyDocument());
    }
    // The name enters the SQL text as it is, so it must hold no single quote. A result that is not
    // a number converts to 0, which the callers rule out with ASSERT_GT.
    qint64 mediaOf(const QString &fileName)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT CodeID FROM Medias WHERE FileName = '%1'").arg(fileName))
            .toLongLong();
    }
};

TEST_F(KLImportGedcomMediaTest, RelativeFilesReachThePackageAsTheImportsMedia)
{
    // The GEDCOM file with its photos beside it, opened through a link to
    // its folder.
    const QString real = root.filePath(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real + QStringLiteral("/photos")));
    ASSERT_TRUE(
        QFile::copy(goldenDir + QStringLiteral("media-titles.ged"), real + QStringLiteral("/tree.ged")));
    writeFile(real + QStringLiteral("/photos/anna.jpg"), "anna bytes");
    writeFile(real + QStringLiteral("/photos/family.jpg"), "family bytes");
    const QString link = root.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));
    const QString gedcom = link + QStringLiteral("/tree.ged");

    KLImportGedcom importer(gedcom, &familyDocument());
    ASSERT_TRUE(importer.prepareImport().ok());
    const auto report = importer.import();
    ASSERT_TRUE(report.ok()) << qPrintable(report.error().detail);
    // Resolves links in the whole path, so the expected original path lies under "real" although
    // the import was given "link".
    const QString canonical = QFileInfo(real).canonicalFilePath();
    const qint64 anna = mediaOf(QStringLiteral("anna.jpg"));
    const qint64 family = mediaOf(QStringLiteral("family.jpg"));
    ASSERT_GT(anna, 0);
    ASSERT_GT(family, 0);
    EXPECT_EQ(
        KLMedia(anna, &familyDocument()).originalFilePath(), canonical + QStringLiteral("/photos/anna.jpg"));
    // Nothing reaches the package before the user agreed.
    EXPECT_FALSE(KLMedia(anna, &familyDocument()).mediaExists());

    const auto copied = KLMediaImportCandidates::importAccepted(
        &familyDocument(), KLMediaImportCandidates::resolve(gedcom, report.value().mediaPaths));
    ASSERT_TRUE(copied.ok()) << qPrintable(copied.error().detail);
    EXPECT_EQ(copied.value().value(QStringLiteral("photos/anna.jpg")), anna);
    EXPECT_EQ(copied.value().value(QStringLiteral("photos/family.jpg")), family);
    // Two photos were written but four rows are expected: a copy that inserted its own rows would
    // raise the count.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("4"));
    for (const auto &[id, bytes] :
        { std::pair { anna, QByteArray("anna bytes") }, std::pair { family, QByteArray("family bytes") } }) {
        const KLMedia media(id, &familyDocument());
        // For example, id 7 with anna.jpg gives Media/#7/anna.jpg under the package path.
        EXPECT_EQ(media.filePathInPackage(),
            QStringLiteral("%1/Media/#%2/%3")
                .arg(familyDocument().packagePath())
                .arg(id)
                .arg(media.fileName()));
        // The contents differ per photo, so files copied under each other's id would show here.
        EXPECT_EQ(readFile(media.filePathInPackage()), bytes);
    }
}

} // namespace
