// Media records and their files in the package: the package copy of
// pictures and other files, names, replacement and refresh from disk,
// thumbnails and their sizes, on family files made from the shipped scripts.
#include "Database/Objets DB/KLMedia.h"

#include "Database/Moteur SQL/KLFileCopy.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLHostilePictures.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

namespace
{

// A picture that compresses badly (noise), so that its JPEG is smaller than
// its PNG.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same picture on each run, so the size comparison between JPEG and
    // PNG cannot vary from run to run.
    QRandomGenerator random(42);
    for (int y = 0; y < height; ++y) {
        // Pixels are written row by row through scanLine(), since rows of an image may be padded.
        // The mask keeps the random value to the 24 colour bits, and the top byte is set to
        // opaque.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// The size is asked of the reader and not of a decoded image, which is enough to check dimensions
// without reading the pixels.
QSize jpegSize(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "JPEG");
    return reader.size();
}

// The source files live in a folder of their own beside the package. A test can therefore change
// or delete the outside file and the package copy separately.
class KLMediaTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        files = root.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(files));
    }
    MyDocument &doc() { return familyDocument(); }
    QString file(const QString &name) const { return files + QLatin1Char('/') + name; }
    QString makePng(const QString &name, int width, int height)
    {
        const QString path = file(name);
        // A function that returns a value cannot use ASSERT, so a failed save is recorded here and
        // the path is returned all the same.
        EXPECT_TRUE(noise(width, height).save(path, "PNG"));
        return path;
    }
    // A new media of the file, saved without undo.
    KLMedia newMedia(const QString &path) { return klSavedMedia(doc(), path); }
    QStringList mediaFolder(const KLMedia &media) const
    {
        // Hidden files are listed too, so a comparison with a single name also shows that no
        // temporary file was left.
        return QDir(media.folderPathInPackage()).entryList(QDir::Files | QDir::Hidden);
    }
    // Database values are compared as text throughout, so a count of one is expected as "1".
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    QString files;
};

TEST_F(KLMediaTest, APictureIsKeptAsAJpegWhenThatIsSmallerElseByteForByte)
{
    const QString png = makePng(QStringLiteral("Photo 1.PNG"), 300, 200);
    KLMedia photo = newMedia(png);
    // The base name is kept and only the extension follows the stored format.
    EXPECT_EQ(photo.fileName(), QStringLiteral("Photo 1.jpg"));
    EXPECT_EQ(mediaFolder(photo), QStringList { QStringLiteral("Photo 1.jpg") });
    const QByteArray copy = readFile(photo.filePathInPackage());
    EXPECT_TRUE(copy.startsWith("\xff\xd8")) << "a JPEG";
    EXPECT_LT(copy.size(), QFileInfo(png).size());
    // At 300 by 200 the picture is below the package size limit, so it is re-encoded but not
    // scaled.
    EXPECT_EQ(jpegSize(copy), QSize(300, 200));
    // The extension is left out for a picture even when the argument asks for it; an audio file
    // keeps it, as GedcomPathsAndShownNames checks.
    EXPECT_EQ(photo.nomAffichageAvecExtension(true), QStringLiteral("Photo 1"));

    // A flat picture whose PNG is smaller than any JPEG: its own bytes, under
    // the extension of their format whatever the file's name says; the same
    // through the copy prepared off the GUI thread.
    QImage flat(300, 200, QImage::Format_RGB32);
    flat.fill(Qt::blue);
    // The stored extension follows the real format: PNG data named portrait.jpg becomes
    // portrait.png. An extension that already fits is left alone, including its case, so Carte.PNG
    // stays as it is.
    const struct {
        const char *name;
        const char *format;
        const char *stored;
    } cases[] = {
        { "flat.png", "PNG", "flat.png" },
        { "portrait.jpg", "PNG", "portrait.png" },
        { "Carte.PNG", "PNG", "Carte.PNG" },
        { "scan.tif", "PNG", "scan.png" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString small = file(QString::fromLatin1(c.name));
        // The format is passed explicitly; otherwise save() would choose it from the extension and
        // no file here would have a misleading name.
        ASSERT_TRUE(flat.save(small, c.format));
        KLMedia plain = newMedia(small);
        EXPECT_EQ(plain.fileName(), QString::fromLatin1(c.stored));
        EXPECT_EQ(mediaFolder(plain), QStringList { QString::fromLatin1(c.stored) });
        EXPECT_EQ(readFile(plain.filePathInPackage()), readFile(small));
        // The row has to hold the same name as the object, since a later load finds the package
        // copy through it.
        EXPECT_EQ(value(QStringLiteral("SELECT FileName FROM Medias WHERE CodeID = %1").arg(plain.codeID())),
            QString::fromLatin1(c.stored));
        // Empty package data together with a file name means that the file's own bytes are to be
        // copied, with no re-encoded version to write.
        const KLMedia::PreparedFile prepared = KLMedia::prepareFile(small);
        EXPECT_TRUE(prepared.packageData.isEmpty());
        EXPECT_EQ(prepared.fileName, QString::fromLatin1(c.stored));
        // The outside file is left as it was.
        EXPECT_TRUE(QFileInfo::exists(small));
    }
    EXPECT_EQ(KLMedia::prepareFile(png).fileName, QStringLiteral("Photo 1.jpg"));
    EXPECT_TRUE(QFileInfo::exists(png));
}

TEST_F(KLMediaTest, FilesThatDoNotDecodeAreCopiedByteForByteUnderTheirOwnName)
{
    // The length is given because a zero byte follows the first four characters; without it the
    // array would end there.
    const QByteArray other("8BPS\x00\x01 not a picture this program reads", 40);
    // A small file whose header claims far more pixels than one picture may
    // have is not decoded at all.
    const QByteArray huge = KLHostilePictures::pngClaiming(60000, 60000);
    // The image column shows that isImage() does not depend on decoding: broken.png is still an
    // image. In "a:b*c.mp3" the colon and the star each become an underscore, while other names
    // keep their spelling and case. The bytes are held by reference to the two arrays above, which
    // outlive the table.
    const struct {
        const char *name;
        const char *stored;
        bool image;
        const QByteArray &bytes;
    } cases[] = {
        { "layers.psd", "layers.psd", true, other },
        { "raw.NEF", "raw.NEF", true, other },
        { "scan.PDF", "scan.PDF", true, other },
        { "scan.pdf", "scan.pdf", true, other },
        { "broken.png", "broken.png", true, other },
        { "huge.png", "huge.png", true, huge },
        { "a:b*c.mp3", "a_b_c.mp3", false, other },
        { "notes.txt", "notes.txt", false, other },
    };
    for (const auto &c : cases) {
        const QByteArray &bytes = c.bytes;
        const QString path = file(QString::fromUtf8(c.name));
        writeFile(path, bytes);
        KLMedia media = newMedia(path);
        EXPECT_EQ(media.fileName(), QString::fromUtf8(c.stored)) << c.name;
        EXPECT_EQ(readFile(media.filePathInPackage()), bytes) << c.name;
        EXPECT_EQ(media.isImage(), c.image) << c.name;
        // No thumbnail made of nothing.
        EXPECT_FALSE(KLRequeteMedias(&doc()).selectVignetteForMediasID(media.codeID())) << c.name;
        // vignette() still returns a picture to show when none can be made from the file.
        EXPECT_FALSE(media.vignette().isNull()) << c.name;
    }
    // This is counted after vignette() was called on each media, so it also proves that the
    // substitute picture is not saved as a thumbnail.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM MediasVignette")), QStringLiteral("0"));
}

TEST_F(KLMediaTest, ThumbnailsAndPackageCopiesHaveTheirSizes)
{
    // The longer side is brought to the limit and the other follows in proportion: 4000 by 3000 at
    // 320 is a factor of 0.08, giving 320 by 240. For 1000 by 2000 the height decides, with a
    // factor of 0.16 and a width of 160. A picture already below the limit, 200 by 100, is not
    // enlarged.
    const struct {
        QSize image;
        double maxSize;
        QSize expected;
    } cases[] = {
        { QSize(4000, 3000), KLMedia::kThumbnailSize, QSize(320, 240) },
        { QSize(1000, 2000), KLMedia::kThumbnailSize, QSize(160, 320) },
        { QSize(3000, 3000), KLMedia::kThumbnailSize, QSize(320, 320) },
        { QSize(200, 100), KLMedia::kThumbnailSize, QSize(200, 100) },
        { QSize(4000, 3000), KLMedia::kPackageImageSize, QSize(2560, 1920) },
    };
    for (const auto &c : cases) {
        QImage image(c.image, QImage::Format_ARGB32);
        // The fill is half transparent, and JPEG has no alpha channel, so this also checks that
        // such a picture can still be encoded.
        image.fill(QColor(10, 120, 200, 128));
        const auto data = KLMedia::createCompressedPicture(image, c.maxSize, 0.4);
        ASSERT_TRUE(data.has_value());
        EXPECT_TRUE(data->startsWith("\xff\xd8"));
        EXPECT_EQ(jpegSize(*data), c.expected) << c.image.width() << "x" << c.image.height();
    }
    // A null image gives an empty optional, not an empty JPEG.
    EXPECT_FALSE(KLMedia::createCompressedPicture(QImage(), 320, 0.4));

    // The same rule holds for the plain scaling helper: 1000 by 400 limited to 300 is a factor of
    // 0.3, giving 300 by 120, and 250 by 100 stays as it is.
    const struct {
        QSize image;
        QSize expected;
    } scaling[] = {
        { QSize(1000, 400), QSize(300, 120) },
        { QSize(400, 1000), QSize(120, 300) },
        { QSize(250, 100), QSize(250, 100) },
    };
    for (const auto &c : scaling) {
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_EQ(KLMedia::_resizeImage(image, 300).size(), c.expected);
    }
    EXPECT_TRUE(KLMedia::_resizeImage(QImage(), 300).isNull());

    // The stored thumbnail of a saved picture.
    KLMedia photo = newMedia(makePng(QStringLiteral("wide.png"), 800, 400));
    const auto stored = KLRequeteMedias(&doc()).selectVignetteForMediasID(photo.codeID());
    ASSERT_TRUE(stored.has_value());
    // 800 by 400 scaled to 320 is a factor of 0.4, hence a height of 160.
    EXPECT_EQ(jpegSize(*stored), QSize(320, 160));
    EXPECT_EQ(photo.vignetteWithSize(100).size(), QSize(100, 50));
    // Removed, it is made again at the next use.
    photo.deleteVignette();
    // The absence has to be checked before vignette() is called, because that call makes the
    // thumbnail and stores it again.
    EXPECT_FALSE(KLRequeteMedias(&doc()).selectVignetteForMediasID(photo.codeID()));
    EXPECT_EQ(photo.vignette().size(), QSize(320, 160));
    EXPECT_TRUE(KLRequeteMedias(&doc()).selectVignetteForMediasID(photo.codeID()));
}

TEST_F(KLMediaTest, AMissingFileShowsItsThumbnailOrTheNotFoundPicture)
{
    KLMedia photo = newMedia(makePng(QStringLiteral("p.png"), 400, 300));
    ASSERT_TRUE(QFile::remove(photo.filePathInPackage()));
    // Both the package copy and the original have to go; with either left, the picture could still
    // be read from a file.
    ASSERT_TRUE(QFile::remove(photo.originalFilePath()));
    // A new object is loaded from the database, so nothing that the first one holds in memory can
    // hide the loss.
    KLMedia reloaded(photo.codeID(), &doc());
    EXPECT_FALSE(reloaded.mediaExists());
    EXPECT_TRUE(reloaded.isPrintable()) << "its thumbnail is stored";
    // The picture comes from the stored thumbnail of 320 by 240, which at a width of 200 gives a
    // height of 150.
    EXPECT_EQ(reloaded.imageWithSize(200, true).size(), QSize(200, 150));
    EXPECT_TRUE(reloaded.fileNameWithNotFind().endsWith(QStringLiteral(" (not found)")));

    // This path never existed, so there is no thumbnail to fall back on. The media is saved all
    // the same and gets an identifier, but no folder is made in the package.
    KLMedia missing = newMedia(file(QStringLiteral("never.jpg")));
    EXPECT_GT(missing.codeID(), 0);
    EXPECT_FALSE(missing.mediaExists());
    EXPECT_FALSE(missing.isPrintable());
    EXPECT_EQ(missing.vignette(), KLMedia::notFoundImage());
    EXPECT_FALSE(QFileInfo::exists(missing.folderPathInPackage()));
}

TEST_F(KLMediaTest, ReplacingWithAMissingFileKeepsTheOldOne)
{
    const QString png = makePng(QStringLiteral("old.png"), 200, 100);
    KLMedia media = newMedia(png);
    const QByteArray before = readFile(media.filePathInPackage());
    // The whole table is dumped, so a change to any column of the row would be seen, not just to
    // the path or the name.
    const QStringList row = dumpTable(QStringLiteral("Medias"));
    EXPECT_FALSE(KLMedia::replaceMedia(media, file(QStringLiteral("gone.png"))));
    EXPECT_FALSE(KLMedia::replaceMedia(media, files)) << "a folder is no file";
    EXPECT_EQ(readFile(KLMedia(media.codeID(), &doc()).filePathInPackage()), before);
    EXPECT_EQ(dumpTable(QStringLiteral("Medias")), row);
    // The object passed in must be unchanged too, or a later save of it would record the path of a
    // file that was refused.
    EXPECT_EQ(media.originalFilePath(), png);
}

TEST_F(KLMediaTest, ReplacingPutsTheNewFileInBeforeTheOldGoes)
{
    KLMedia media = newMedia(makePng(QStringLiteral("old.png"), 200, 100));
    const QString mp3 = file(QStringLiteral("voice.mp3"));
    writeFile(mp3, "ID3 sound");
    ASSERT_TRUE(KLMedia::replaceMedia(media, mp3));
    // Name and path are checked on a reloaded media, which proves that the replacement reached the
    // database and not only the object in memory.
    KLMedia reloaded(media.codeID(), &doc());
    EXPECT_EQ(reloaded.originalFilePath(), mp3);
    EXPECT_EQ(reloaded.fileName(), QStringLiteral("voice.mp3"));
    EXPECT_EQ(mediaFolder(reloaded), QStringList { QStringLiteral("voice.mp3") }) << "the old copy is gone";
    EXPECT_EQ(readFile(reloaded.filePathInPackage()), QByteArray("ID3 sound"));
    // The old picture's thumbnail goes with it; left in place, it would be shown for a sound file.
    EXPECT_FALSE(KLRequeteMedias(&doc()).selectVignetteForMediasID(media.codeID()));
}

// Anne is linked to both media and Bruno to the second only, and the second is Anne's main image.
// This covers the two situations of a merge: links that would become double and a link that only
// has to move.
TEST_F(KLMediaTest, ReplacingByAFileAnotherMediaRecordsMergesThem)
{
    const qint64 a = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 b = klNewPerson(doc(), QStringLiteral("Bruno"));
    KLMedia first = newMedia(makePng(QStringLiteral("first.png"), 50, 50));
    const QString secondPath = makePng(QStringLiteral("second.png"), 60, 60);
    KLMedia second = newMedia(secondPath);
    KLRequeteMedias r(&doc());
    ASSERT_TRUE(r.addLienMediaforProprietaire(a, first.codeID()).ok());
    ASSERT_TRUE(r.addLienMediaforProprietaire(a, second.codeID()).ok());
    ASSERT_TRUE(r.addLienMediaforProprietaire(b, second.codeID()).ok());
    ASSERT_TRUE(r.changeImagePrincipale(second.codeID(), a, false).ok());
    ASSERT_TRUE(first.note().setBindAtStrNote(KLAttributedString(QStringLiteral("Mariage"))).ok());
    ASSERT_TRUE(second.note().setBindAtStrNote(KLAttributedString(QStringLiteral("Église"))).ok());

    // The new path is the one the second media already records, and that is what turns this
    // replacement into a merge.
    ASSERT_TRUE(KLMedia::replaceMedia(first, secondPath));
    EXPECT_FALSE(KLMedia(second.codeID(), &doc()).isStored());
    // Anne's two links would now both name the first media, so one of them has to disappear.
    EXPECT_EQ(r.mediasForProprietaireID(a), QList<qint64> { first.codeID() }) << "one link per owner";
    EXPECT_EQ(r.mediasForProprietaireID(b), QList<qint64> { first.codeID() });
    EXPECT_EQ(r.imagePrincipaleIDForProprietaireID(a), first.codeID())
        << "the main-image link is the one kept";
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Notes")), QStringLiteral("1"))
        << "the other media's note joins this one's";
    // The note of the media that stays comes first, then the separator, then the note of the one
    // merged into it.
    EXPECT_EQ(KLMedia(first.codeID(), &doc()).note().note(),
        QStringLiteral("Mariage") + KLNote::kSeparateurNotes + QStringLiteral("Église"));
}

TEST_F(KLMediaTest, AReplacementThatCannotMergeTheOtherMediaChangesNothing)
{
    const qint64 a = klNewPerson(doc(), QStringLiteral("Anne"));
    KLMedia first = newMedia(makePng(QStringLiteral("first.png"), 50, 50));
    const QString secondPath = makePng(QStringLiteral("second.png"), 60, 60);
    KLMedia second = newMedia(secondPath);
    KLRequeteMedias r(&doc());
    // The link gives the merge something to move, so that an incomplete undoing of it would show
    // in the dump.
    ASSERT_TRUE(r.addLienMediaforProprietaire(a, second.codeID()).ok());
    const QString firstPath = first.originalFilePath();
    const QByteArray copy = readFile(first.filePathInPackage());
    const QStringList before = dump(familyConnection());
    // The trigger aborts the deletion of the second media's row, so the merge fails partway. Being
    // temporary, it exists only for the connection that created it and is not written into the
    // family file.
    seed(QStringLiteral("CREATE TEMP TRIGGER fail_delete BEFORE DELETE ON Medias BEGIN SELECT RAISE(ABORT, "
                        "'injected'); END;"));

    EXPECT_FALSE(KLMedia::replaceMedia(first, secondPath)) << "the failure is told";
    // The full dump must be the same as before, so link changes made ahead of the failed deletion
    // are undone as well.
    EXPECT_EQ(dump(familyConnection()), before);
    EXPECT_EQ(first.originalFilePath(), firstPath);
    // The package copy is checked separately, since a database rollback does not bring files back.
    EXPECT_EQ(readFile(KLMedia(first.codeID(), &doc()).filePathInPackage()), copy);
    EXPECT_EQ(r.mediasForProprietaireID(a), QList<qint64> { second.codeID() });
}

TEST_F(KLMediaTest, AReplacementNeverMergesAMediaOfAnotherFileWhosePathLooksReduced)
{
    // A file really named with question marks, and a file whose name MacRoman
    // cannot hold and reduces to the same text.
    KLMedia questionMarks = newMedia(makePng(QStringLiteral("????.png"), 30, 30));
    KLMedia media = newMedia(makePng(QStringLiteral("old.png"), 40, 40));
    const QString anna = makePng(QStringLiteral("Анна.png"), 20, 20);
    ASSERT_TRUE(KLMedia::replaceMedia(media, anna));
    EXPECT_TRUE(KLMedia(questionMarks.codeID(), &doc()).isStored());
    // The recorded path keeps its Cyrillic letters after a reload, not the reduced text.
    EXPECT_EQ(KLMedia(media.codeID(), &doc()).originalFilePath(), anna);

    // Attaching the file makes or finds its own media, never that one.
    const auto attached = KLMedia::initWithFilePath(makePng(QStringLiteral("Олег.png"), 20, 20), &doc());
    // This name also has four letters and reduces to the same text. The result is asserted first
    // because the next line reads its value.
    ASSERT_TRUE(attached.ok());
    EXPECT_NE(attached.value().codeID(), questionMarks.codeID());
}

TEST_F(KLMediaTest, AnUnchangedFileIsNeverCopiedAgainAndAChangedOneIs)
{
    const QString path = file(QStringLiteral("doc.txt"));
    writeFile(path, "version 1");
    KLMedia media = newMedia(path);
    const QString copy = media.filePathInPackage();
    // The package copy is marked so that a new copy would show.
    writeFile(copy, "package copy");
    // The file has the same modification time as the one recorded, so nothing is copied and the
    // marked package copy survives.
    EXPECT_FALSE(media.updateMediaWithFilePath(path));
    EXPECT_FALSE(media.updateMediaWithFilePath(copy)) << "never from its own copy";
    EXPECT_EQ(readFile(copy), QByteArray("package copy"));

    writeFile(path, "version 2");
    // The time is moved five seconds ahead explicitly. Both versions may be written within the
    // same second, and the recorded stamp goes no finer than seconds, so a rewrite alone might not
    // be noticed.
    const qint64 later = QFileInfo(path).lastModified().toMSecsSinceEpoch() + 5000;
    ASSERT_TRUE(KLFileCopy::setModificationTime(path, later));
    EXPECT_TRUE(media.updateMediaWithFilePath(path));
    EXPECT_EQ(readFile(copy), QByteArray("version 2"));
    const QString stamp
        = value(QStringLiteral("SELECT DateModifFile FROM Medias WHERE CodeID = %1").arg(media.codeID()));
    // The stamp is stored in UTC with a fixed "+0000" suffix, so the expected text does not depend
    // on the time zone of the machine.
    EXPECT_EQ(stamp,
        QDateTime::fromMSecsSinceEpoch(later).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")));
    EXPECT_FALSE(media.updateMediaWithFilePath(path)) << "the stamp is now the recorded one";
    // A file that does not exist is reported as no update.
    EXPECT_FALSE(media.updateMediaWithFilePath(file(QStringLiteral("none.txt"))));
}

TEST_F(KLMediaTest, ACraftedNameInTheFileTouchesNothingOutsideThePackage)
{
    const QString outside = root.filePath(QStringLiteral("victim.jpg"));
    writeFile(outside, "keep me");
    const QString png = makePng(QStringLiteral("p.png"), 100, 100);
    // The rows are written with plain SQL, which bypasses the naming done when a media is saved.
    // Both point to a real picture, so there is something to copy under the crafted names.
    seed(QStringLiteral(
        "INSERT INTO Medias (CodeID, FilePath, FileName) VALUES (900, '%1', '../../victim.jpg'),"
        " (901, '%1', '..');")
             .arg(png));
    KLMedia crafted(900, &doc());
    // The name is reduced to its last component when the media is loaded, so the paths built from
    // it stay in the folder of media 900.
    EXPECT_EQ(crafted.fileName(), QStringLiteral("victim.jpg"));
    EXPECT_EQ(crafted.filePathInPackage(), doc().packagePath() + QStringLiteral("/Media/#900/victim.jpg"));
    EXPECT_TRUE(crafted.createMediaInPackageWithImage());
    EXPECT_TRUE(QFileInfo::exists(doc().packagePath() + QStringLiteral("/Media/#900/victim.jpg")));
    writeFile(file(QStringLiteral("other.txt")), "other");
    // A replacement writes a new file and removes the old one, so it puts the crafted name through
    // the removal path as well.
    EXPECT_TRUE(KLMedia::replaceMedia(crafted, file(QStringLiteral("other.txt"))));
    KLMedia dots(901, &doc());
    EXPECT_EQ(dots.fileName(), QString());
    EXPECT_FALSE(dots.mediaExists());
    // The name ".." leaves nothing to use, so saving derives a new one from the original file:
    // p.png, kept as a JPEG because it is noise, becomes p.jpg.
    ASSERT_TRUE(dots.saveMedia().ok());
    EXPECT_EQ(dots.fileName(), QStringLiteral("p.jpg"));
    EXPECT_EQ(readFile(outside), QByteArray("keep me"));
    // The root's top level holds only folders besides the victim file, so a visible file written
    // beside the package would appear here.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList { QStringLiteral("victim.jpg") });
}

TEST_F(KLMediaTest, TheUndoOfANewMediaDeletesItAndTheUndoOfAChangePutsItBack)
{
    // klEndTurn() separates the undo steps. It is called before the first save and after each one,
    // so creation and change are undone one at a time.
    klEndTurn();
    KLUndoManager &undo = *doc().undoManager();
    KLMedia media(&doc());
    media.setOriginalFilePath(makePng(QStringLiteral("u.png"), 40, 40));
    ASSERT_TRUE(media.saveMediaWithUndo().ok());
    klEndTurn();
    media.setDateGed(QStringLiteral("12 MAR 1901"));
    // Date and privacy are changed before one save, so a single undo has to put both back.
    media.setPrive(true);
    ASSERT_TRUE(media.saveMediaWithUndo().ok());
    klEndTurn();
    EXPECT_EQ(value(QStringLiteral("SELECT DateGed || '|' || Private FROM Medias")),
        QStringLiteral("12 MAR 1901|1"));
    // Saving a date also gives the media a sort value, which is positive for a date that was
    // understood.
    EXPECT_GT(KLMedia(media.codeID(), &doc()).dateTri(), 0.0);
    undo.undo();
    // The expected text "|0" means that the date is an empty string again and not NULL, since
    // joining a NULL in SQL would make the whole result NULL.
    EXPECT_EQ(value(QStringLiteral("SELECT DateGed || '|' || Private FROM Medias")), QStringLiteral("|0"));
    undo.undo();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("0"));
    undo.redo();
    // After the second undo removed the row, a redo inserts it again.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Medias")), QStringLiteral("1"));
}

TEST_F(KLMediaTest, GedcomPathsAndShownNames)
{
    // The separator is recognised from the text: backslashes for Windows, colons for old Mac
    // paths. A drive letter, server or disk name becomes the first folder, so "C:\Photos\a.jpg" is
    // stored as "/C/Photos/a.jpg", and a relative path gets a leading slash.
    const struct {
        const char *written;
        const char *stored;
    } cases[] = {
        { "C:\\Photos\\a.jpg", "/C/Photos/a.jpg" },
        { "\\\\server\\share\\a.jpg", "/server/share/a.jpg" },
        { "Disk:Photos:a.jpg", "/Disk/Photos/a.jpg" },
        { "photos/a.jpg", "/photos/a.jpg" },
    };
    for (const auto &c : cases) {
        KLMedia media(&doc());
        media.AddPathFromGedcom(QString::fromUtf8(c.written));
        EXPECT_EQ(media.originalFilePath(), QString::fromUtf8(c.stored)) << c.written;
        // The UCD form of a path is its upper-case text.
        EXPECT_EQ(media.filePathUCD(), QString::fromUtf8(c.stored).toUpper());
    }
    const QString existing = makePng(QStringLiteral("x.png"), 10, 10);
    KLMedia media(&doc());
    media.AddPathFromGedcom(existing);
    // A path that is already absolute and names an existing file is kept exactly as written.
    EXPECT_EQ(media.originalFilePath(), existing);

    // This media is never saved and its file does not exist, so the shown names come from the
    // fields alone.
    KLMedia song(&doc());
    song.setOriginalFilePath(QStringLiteral("/music/song.mp3"));
    song.setFileName(QStringLiteral("song.mp3"));
    song.setDateGed(QStringLiteral("1901"));
    EXPECT_EQ(song.nomAffichageAvecExtension(true), QStringLiteral("song.mp3"));
    // Without the extension only the base name is left; the line with the date, below, uses the
    // full name.
    EXPECT_EQ(song.nomAffichageAvecExtension(false), QStringLiteral("song"));
    EXPECT_EQ(song.strNomDate(), QStringLiteral("song.mp3 (1901)"));
    EXPECT_EQ(song.strMediaResumePath(), QStringLiteral("/music"));
    EXPECT_TRUE(song.isAudio());
    song._makeFileNameUCD();
    EXPECT_EQ(song.fileNameUCD(), QStringLiteral("SONG.MP3"));
}

TEST_F(KLMediaTest, TheTooltipShowsTheNameThenTheDateThenTheNote)
{
    KLMedia media = newMedia(makePng(QStringLiteral("Mairie.png"), 20, 20));
    EXPECT_EQ(media.strTooltipComplet(), QStringLiteral("Mairie"));
    // The date is set on this object only and is not saved, which the last tooltip check relies
    // on.
    media.setDateGed(QStringLiteral("12 MAR 1901"));
    const QString withDate = media.strTooltipComplet();
    EXPECT_TRUE(withDate.startsWith(QStringLiteral("Mairie\n"))) << qPrintable(withDate);
    // A single line break means two lines, the name and the date, with no empty line held for the
    // missing note.
    EXPECT_EQ(withDate.count(QLatin1Char('\n')), 1);
    ASSERT_TRUE(media.note().setBindAtStrNote(KLAttributedString(QStringLiteral("Façade sud"))).ok());
    EXPECT_EQ(media.strTooltipComplet(), withDate + QStringLiteral("\nFaçade sud"));
    // The reloaded media has the saved note but not the unsaved date. The note then follows the
    // name directly, so an absent part leaves no blank line.
    EXPECT_EQ(KLMedia(media.codeID(), &doc()).strTooltipComplet(), QStringLiteral("Mairie\nFaçade sud"));

    EXPECT_TRUE(media.description().contains(media.filePathInPackage()));
}

} // namespace
