// The pictures of a person: which media is shown, the box slides made from
// its thumbnail, the picture at a size, and that reading them never marks a
// main image in the family file.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLImageCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace
{

// Checks which media stands for a person and which pictures are made from it, in a family file
// made anew for each test. SetUp stores one person; newMedia stores a media and returns its id,
// and link then ties that id to the person with a row of its own. The tests build new KLIndividu
// records from the person's id, so they see what the file holds. expectBoxSlidesOf compares the
// box getters with slides drawn directly from an expected picture, and marked tells whether a read
// has set a main-image flag.
class KLIndividuImagesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its document.
        ASSERT_TRUE(createFamilyDocument());
        files = root.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(files));
        person = klNewPerson(doc(), QStringLiteral("Jean"));
    }
    MyDocument &doc() { return familyDocument(); }
    QString file(const QString &name) const { return files + QLatin1Char('/') + name; }

    // A media of a file (a picture of one colour for a picture name,
    // written beside the test; a text file otherwise; nothing when missing).
    qint64 newMedia(const QString &name, Qt::GlobalColor colour = Qt::red, bool write = true)
    {
        const QString path = file(name);
        // With write false the media is still saved below, but its path names a file that does not
        // exist.
        if (write && name.endsWith(QStringLiteral(".png"))) {
            QImage picture(400, 200, QImage::Format_RGB32);
            picture.fill(colour);
            // EXPECT, not ASSERT: the fatal macros return without a value, which a function
            // returning qint64 cannot do.
            EXPECT_TRUE(picture.save(path, "PNG"));
        } else if (write) {
            writeFile(path, "notes");
        }
        KLMedia media(&doc());
        media.setOriginalFilePath(path);
        EXPECT_TRUE(klShown(media.saveMedia()));
        return media.codeID();
    }
    void link(qint64 media, int ordre, bool principal = false)
    {
        // Written in SQL rather than through a record, so the order and the main flag are exactly
        // those the test asks for.
        seed(QStringLiteral("INSERT INTO LiensMedias (XrefMedia, XrefProprietaire, Ordre, MediaPrincipal) "
                            "VALUES (%1, %2, %3, %4);")
                 .arg(media)
                 .arg(person)
                 .arg(ordre)
                 .arg(principal ? 1 : 0));
    }
    QString marked()
    {
        // A result of "0" needs at least one link, as SUM over no rows is NULL.
        return scalar(familyConnection(), QStringLiteral("SELECT SUM(MediaPrincipal) FROM LiensMedias"));
    }
    QImage thumbnail(qint64 media) { return KLMedia(media, &doc()).vignette(); }

    // Every box slide of the person, in the order parent, grandparent,
    // spouse, child, with the geometry each one has.
    struct Box {
        const char *name;
        // A pointer to the getter, so that one loop can call each box's own method on the same
        // person.
        QImage (KLIndividu::*image)() const;
        QSizeF size;
        float marge;
    };
    static QList<Box> boxes()
    {
        return {
            { "parent", &KLIndividu::bImagePrincipaleParent, QSizeF(74, 74), 2 },
            { "grandparent", &KLIndividu::bImagePrincipaleGrandParent, QSizeF(50, 50), 1 },
            { "spouse", &KLIndividu::bImagePrincipaleConjoint, QSizeF(63, 63), 2 },
            { "child", &KLIndividu::bImagePrincipaleEnfant, QSizeF(33, 33), 1 },
        };
    }
    // Each box slide is the slide of the thumbnail at the box's geometry.
    void expectBoxSlidesOf(const QImage &picture)
    {
        const KLIndividu p(person, &doc());
        for (const Box &box : boxes()) {
            const QImage slide = (p.*box.image)();
            EXPECT_EQ(slide.size(), box.size.toSize()) << box.name;
            // Compares the whole picture, so a wrong source, margin or size fails here; the check
            // above only gives a clearer message for the size.
            EXPECT_EQ(slide, KLImageCat::diapoWithImage(picture, box.size, box.marge, 1, 0)) << box.name;
        }
    }

    QString files;
    qint64 person = 0;
};

TEST_F(KLIndividuImagesTest, APersonWithoutMediaHasNoPicture)
{
    const KLIndividu p(person, &doc());
    EXPECT_FALSE(p.mainImage());
    EXPECT_TRUE(p.mainImageWithSize(100).isNull());
    EXPECT_TRUE(p.diapoMainImage(QSizeF(40, 40), 1, 1, 1).isNull());
    for (const Box &box : boxes())
        EXPECT_TRUE((p.*box.image)().isNull()) << box.name;
    EXPECT_FALSE(p.bHasMedias());
    EXPECT_EQ(p.nombreMedias(), 0);
    EXPECT_TRUE(KLIndividu(&doc()).bImagePrincipaleParent().isNull()) << "a person not saved yet";
}

TEST_F(KLIndividuImagesTest, TheFirstPictureIsShownWithoutBeingMarkedMain)
{
    const qint64 notes = newMedia(QStringLiteral("notes.txt"));
    const qint64 blue = newMedia(QStringLiteral("blue.png"), Qt::blue);
    const qint64 red = newMedia(QStringLiteral("red.png"), Qt::red);
    link(notes, 0);
    // Red is linked before blue but has the higher order, so taking the first picture linked would
    // give the wrong answer.
    link(red, 2);
    link(blue, 1);

    const KLIndividu p(person, &doc());
    ASSERT_TRUE(p.mainImage());
    EXPECT_EQ(p.mainImage()->codeID(), blue) << "the first picture of the order, not the document";
    expectBoxSlidesOf(thumbnail(blue));
    // The 400 x 200 picture keeps its proportions: 100 wide gives 50 high, and (50, 25) is its
    // centre.
    EXPECT_EQ(p.mainImageWithSize(100).size(), QSize(100, 50));
    EXPECT_EQ(p.mainImageWithSize(100).pixelColor(50, 25), QColor(Qt::blue));
    EXPECT_EQ(p.nombreMedias(), 3);
    EXPECT_TRUE(p.bHasMedias());
    EXPECT_EQ(marked(), QStringLiteral("0")) << "reading pictures writes no main image";

    // A link marked main wins over the order.
    seed(QStringLiteral("UPDATE LiensMedias SET MediaPrincipal = 1 WHERE XrefMedia = %1;").arg(red));
    // Red has order 2 against blue's 1, so only the flag can make it win; a new record is used
    // because p has already given its answer.
    EXPECT_EQ(KLIndividu(person, &doc()).mainImage()->codeID(), red);
    expectBoxSlidesOf(thumbnail(red));
}

TEST_F(KLIndividuImagesTest, DocumentsAreShownByTheirFileTypePictureAndAreNotPrinted)
{
    const qint64 second = newMedia(QStringLiteral("b.txt"));
    const qint64 first = newMedia(QStringLiteral("a.doc"));
    link(second, 5);
    link(first, 1);

    const KLIndividu p(person, &doc());
    ASSERT_TRUE(p.mainImage());
    // The other document was created and linked first, but its order is 5 against 1.
    EXPECT_EQ(p.mainImage()->codeID(), first) << "the lowest order when there is no picture";
    expectBoxSlidesOf(KLMedia::iconForExtension(QStringLiteral("doc")));
    EXPECT_TRUE(p.mainImageWithSize(100).isNull());
    EXPECT_EQ(marked(), QStringLiteral("0"));
}

TEST_F(KLIndividuImagesTest, AMissingPictureShowsTheMissingFilePictureUnlessItsThumbnailIsStored)
{
    const qint64 missing = newMedia(QStringLiteral("never.png"), Qt::red, false);
    link(missing, 0);
    expectBoxSlidesOf(KLMedia::notFoundImage());
    EXPECT_TRUE(KLIndividu(person, &doc()).mainImageWithSize(100).isNull());

    // A picture whose file went after its thumbnail was stored is printed
    // from the thumbnail.
    seed(QStringLiteral("DELETE FROM LiensMedias;"));
    const qint64 gone = newMedia(QStringLiteral("gone.png"), Qt::green);
    link(gone, 0);
    // Taken while the file is still there, to be the expected picture once it is gone.
    const QImage stored = thumbnail(gone);
    ASSERT_FALSE(stored.isNull());
    const KLMedia media(gone, &doc());
    // Both copies must go, or the picture could still be read from the one left; remove also fails
    // if its file was never there.
    ASSERT_TRUE(QFile::remove(media.filePathInPackage()));
    ASSERT_TRUE(QFile::remove(media.originalFilePath()));
    expectBoxSlidesOf(stored);
    // The thumbnail has kept the two-to-one shape, hence again 100 x 50.
    EXPECT_EQ(KLIndividu(person, &doc()).mainImageWithSize(100).size(), QSize(100, 50));
}

} // namespace
