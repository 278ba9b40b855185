// Media as thumbnail items and the browser's model, on a family file with a
// few media: no image without a media or an open document, the thumbnail
// kept after the first ask, the identifier following the file's stamp, and
// the model making thumbnails only for the rows it is asked for.
#include "Medias/KLImageObjectItem.h"
#include "Medias/KLImageBrowserModel.h"

#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include <memory>

namespace
{

class KLImageObjectItemTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }

    // A saved media of a new picture of that size and colour.
    KLMedia picture(const QString &name, QSize size, Qt::GlobalColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = root.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        KLMedia media(&doc());
        media.setOriginalFilePath(path);
        EXPECT_TRUE(klShown(media.saveMedia()));
        return media;
    }
    KLImageObjectItem itemOf(const KLMedia &media)
    {
        KLImageObjectItem item(&doc());
        item.setCodeIDMedia(media.codeID());
        item.setPath(media.filePathInPackage());
        item.setTitle(QStringLiteral("title %1").arg(media.codeID()));
        return item;
    }
    // Records another modification stamp for the media's file, as a
    // refresh from a changed file does.
    void storeStamp(const KLMedia &media, const QString &stamp)
    {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("UPDATE Medias SET DateModifFile = ? WHERE CodeID = ?"),
            { stamp, media.codeID() }));
    }
    // Replaces the stored thumbnail by a plain picture of that size.
    void storeThumbnail(const KLMedia &media, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        const auto data = KLMedia::createCompressedPicture(image, KLMedia::kThumbnailSize, 0.4);
        ASSERT_TRUE(data.has_value());
        ASSERT_TRUE(KLRequeteMedias(&doc()).insertVignetteForMediasID(media.codeID(), *data));
    }
};

TEST_F(KLImageObjectItemTest, AnItemStartsEmptyAndGivesNoImageWithoutAMedia)
{
    KLImageObjectItem item(&doc());
    EXPECT_EQ(item.mainDocument(), &doc());
    EXPECT_EQ(item.codeIDMedia(), 0);
    EXPECT_EQ(item.codeIDLienMedia(), 0);
    EXPECT_TRUE(item.path().isEmpty());
    EXPECT_TRUE(item.title().isEmpty());
    EXPECT_TRUE(item.imageRepresentation().isNull());
    EXPECT_TRUE(item.imageUID().isEmpty());
    EXPECT_TRUE(item.image().isNull());
}

TEST_F(KLImageObjectItemTest, TheThumbnailIsReadOnceAndKept)
{
    const KLMedia media = picture(QStringLiteral("wide.png"), QSize(640, 320), Qt::blue);
    KLImageObjectItem item = itemOf(media);
    const QImage first = item.imageRepresentation();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(320, 160));
    EXPECT_EQ(item.image().size(), first.size()) << "kept by the item";

    // The stored thumbnail changes: the item answers what it kept, a new
    // item (owners rebuild theirs on reload) the new thumbnail.
    storeThumbnail(media, QSize(100, 200));
    EXPECT_EQ(item.imageRepresentation().size(), QSize(320, 160));
    EXPECT_EQ(itemOf(media).imageRepresentation().size(), QSize(100, 200));

    // A media whose file is gone shows the not-found picture.
    KLMedia missing(&doc());
    missing.setOriginalFilePath(root.filePath(QStringLiteral("never.jpg")));
    ASSERT_TRUE(klShown(missing.saveMedia()));
    EXPECT_EQ(itemOf(missing).imageRepresentation(), KLMedia::notFoundImage());
}

TEST_F(KLImageObjectItemTest, AClosedOrVanishedDocumentGivesNoImage)
{
    // Another document, closed then deleted while its item lives on.
    auto other = std::make_unique<MyDocument>();
    ASSERT_TRUE(other->createFamilyFile(url(packagePath(QStringLiteral("Other")))));
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(root.filePath(QStringLiteral("o.png")), "PNG"));
    KLMedia media(other.get());
    media.setOriginalFilePath(root.filePath(QStringLiteral("o.png")));
    ASSERT_TRUE(klShown(media.saveMedia()));
    KLImageObjectItem item(other.get());
    item.setCodeIDMedia(media.codeID());
    KLImageObjectItem unasked = item;
    EXPECT_FALSE(item.imageUID().isEmpty());

    other->close();
    EXPECT_TRUE(unasked.imageRepresentation().isNull());
    EXPECT_TRUE(unasked.imageUID().isEmpty());
    other.reset();
    EXPECT_EQ(unasked.mainDocument(), nullptr) << "held weakly";
    EXPECT_TRUE(unasked.imageRepresentation().isNull());
    EXPECT_TRUE(item.imageUID().isEmpty());
}

TEST_F(KLImageObjectItemTest, TheIdentifierFollowsTheStoredStampOfTheFile)
{
    KLMedia media = picture(QStringLiteral("p.png"), QSize(30, 20), Qt::red);
    ASSERT_FALSE(media.dateModifFile().isEmpty());
    const QString uid = itemOf(media).imageUID();
    EXPECT_EQ(uid, QStringLiteral("%1-%2").arg(media.codeID()).arg(media.dateModifFile()));
    EXPECT_EQ(itemOf(media).imageUID(), uid) << "the same across rebuilt items";

    storeStamp(media, QStringLiteral("2031-02-03 04:05:06 +0000"));
    KLImageObjectItem item = itemOf(media);
    EXPECT_EQ(item.imageUID(), QStringLiteral("%1-2031-02-03 04:05:06 +0000").arg(media.codeID()));
}

TEST_F(KLImageObjectItemTest, InvalidateDropsDocumentImagePathAndTitle)
{
    const KLMedia media = picture(QStringLiteral("Scan 1.png"), QSize(30, 20), Qt::red);
    KLImageObjectItem item = itemOf(media);
    item.setCodeIDLienMedia(77);
    EXPECT_EQ(item.previewItemURL(), QUrl::fromLocalFile(media.filePathInPackage()));
    EXPECT_EQ(item.previewItemTitle(), QStringLiteral("Scan 1.png"));
    EXPECT_EQ(item.imageTitle(), item.title());
    ASSERT_FALSE(item.imageRepresentation().isNull());

    item.invalidate();
    EXPECT_EQ(item.mainDocument(), nullptr);
    EXPECT_TRUE(item.image().isNull());
    EXPECT_TRUE(item.path().isEmpty());
    EXPECT_TRUE(item.title().isEmpty());
    EXPECT_TRUE(item.previewItemTitle().isEmpty());
    EXPECT_TRUE(item.imageRepresentation().isNull());
}

TEST_F(KLImageObjectItemTest, TheModelMakesThumbnailsOnDemandAndKeepsThemByIdentifier)
{
    QList<KLMedia> media;
    QList<KLImageObjectItem> items;
    for (int i = 0; i < 5; ++i) {
        media.append(picture(QStringLiteral("m%1.png").arg(i), QSize(40 + i, 30), Qt::darkYellow));
        items.append(itemOf(media.last()));
    }
    KLImageBrowserModel model;
    model.setItems(items);
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(2)).toString(), items[2].title());
    EXPECT_EQ(model.keptThumbnailCount(), 0) << "nothing made before a view asks";

    const QIcon icon = model.data(model.index(3), Qt::DecorationRole).value<QIcon>();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().value(0), QSize(43, 30));
    EXPECT_EQ(model.keptThumbnailCount(), 1);
    EXPECT_TRUE(model.items()[3].image().isNull()) << "the list's items keep no picture";

    // The list rebuilt with new items: the same thumbnail is shown...
    QList<KLImageObjectItem> rebuilt;
    for (const KLMedia &m : media)
        rebuilt.append(itemOf(m));
    storeThumbnail(media[3], QSize(10, 10));
    model.setItems(rebuilt);
    EXPECT_EQ(model.data(model.index(3), Qt::DecorationRole).value<QIcon>().cacheKey(), icon.cacheKey());
    EXPECT_EQ(model.keptThumbnailCount(), 1);
    // ...until the media's file changes.
    storeStamp(media[3], QStringLiteral("2032-01-01 00:00:00 +0000"));
    model.setItems(rebuilt);
    const QIcon changed = model.data(model.index(3), Qt::DecorationRole).value<QIcon>();
    EXPECT_EQ(changed.availableSizes().value(0), QSize(10, 10));
    EXPECT_EQ(model.keptThumbnailCount(), 2);

    // Items without media show no thumbnail; rows out of range nothing.
    model.setItems({ KLImageObjectItem(&doc()) });
    EXPECT_FALSE(model.data(model.index(0), Qt::DecorationRole).isValid());
    EXPECT_EQ(model.item(1), nullptr);
    EXPECT_EQ(model.item(-1), nullptr);
}

} // namespace
