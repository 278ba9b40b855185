// The photo of a person text frame: which picture, where it is drawn, its
// line border and its composed frame with their caches, copies and archive.
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLDessin.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace
{

// Pictures here are one opaque colour, so each check can read a drawing by colour or alpha alone.
// The ARGB32 format matters as well, because comparing two QImages also compares their formats.
QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// What the photo draws on a transparent canvas of the size.
QImage drawn(KLArbreFrameContenuPhoto &photo, const QSize &size = QSize(50, 50))
{
    QImage canvas(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Without this fill, the checks for untouched areas
    // would read garbage.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    photo.drawPhoto(painter);
    painter.end();
    return canvas;
}

bool isBlank(const QImage &image)
{
    // Alpha alone decides, and the first pixel that is not fully transparent ends the search. An
    // image with no pixels counts as blank.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// The picture covers the rectangle, give or take the pixel its edges cut:
// opaque a pixel and a half inside each edge, untouched a pixel and a half outside.
void expectCovers(const QImage &image, const QRectF &rect)
{
    const QPointF centre = rect.center();
    // Rounds down rather than towards zero, so that -0.5 becomes column -1, off the canvas, and
    // not column 0. A point off the canvas counts as untouched, which lets a rectangle reach the
    // canvas edge.
    const auto alpha = [&image](double x, double y) {
        const QPoint p(int(std::floor(x)), int(std::floor(y)));
        return image.rect().contains(p) ? qAlpha(image.pixel(p)) : 0;
    };
    // Samples lie on the two centre lines only. For a top edge at 12.5, row 14 must be opaque and
    // row 11 empty; row 12, which the edge cuts in half, is never read.
    EXPECT_EQ(alpha(centre.x(), rect.top() + 1.5), 255);
    EXPECT_EQ(alpha(centre.x(), rect.bottom() - 1.5), 255);
    EXPECT_EQ(alpha(rect.left() + 1.5, centre.y()), 255);
    EXPECT_EQ(alpha(rect.right() - 1.5, centre.y()), 255);
    EXPECT_EQ(alpha(centre.x(), rect.top() - 1.5), 0);
    EXPECT_EQ(alpha(centre.x(), rect.bottom() + 1.5), 0);
    EXPECT_EQ(alpha(rect.left() - 1.5, centre.y()), 0);
    EXPECT_EQ(alpha(rect.right() + 1.5, centre.y()), 0);
}

} // namespace

TEST(KLArbreFrameContenuPhoto, APictureIsFittedIntoThePhotoRectangle)
{
    // The photo keeps a pointer to this content, so the content is declared first and destroyed
    // last.
    KLArbreCaseContenu contenu;
    KLArbreFrameContenuPhoto photo;
    photo.setCaseContenu(&contenu);
    photo.setPhotoFrame(QRectF(0, 0, 50, 50));

    // 200 × 100 in (0, 0, 50, 50) goes in (0, 12.5, 50, 25); 100 × 200 in (12.5, 0, 25, 50).
    photo.setPhoto(filled(200, 100, Qt::red));
    // The scale is the smaller of 50/200 and 50/100, so 0.25, giving 50 by 25. The 25 points left
    // over are shared above and below.
    expectCovers(drawn(photo), QRectF(0, 12.5, 50, 25));
    photo.setPhoto(filled(100, 200, Qt::red));
    expectCovers(drawn(photo), QRectF(12.5, 0, 25, 50));

    // Without a picture, and without a tree that shows silhouettes, nothing.
    photo.setPhoto(QImage());
    EXPECT_TRUE(photo.currentPhoto().isNull());
    EXPECT_TRUE(isBlank(drawn(photo)));
    // Without a rectangle, nothing either.
    photo.setPhoto(filled(10, 10, Qt::red));
    photo.setPhotoFrame(QRectF());
    EXPECT_TRUE(isBlank(drawn(photo)));
}

TEST(KLArbreFrameContenuPhoto, ALineBorderStrokesTheFittedRectangle)
{
    KLArbreCaseContenu contenu;
    contenu.setCouleurBordureLignePhoto(Qt::blue);
    contenu.setLargeurBordureLignePhoto(2);
    KLArbreFrameContenuPhoto photo;
    photo.setCaseContenu(&contenu);
    photo.setPhotoFrame(QRectF(0, 0, 50, 50));
    photo.setPhoto(filled(200, 100, Qt::red));

    // The border type is read from the shared content at each drawing, so changing it there takes
    // effect without telling the photo.
    contenu.setTypeCadrePhoto(KLArbreFrameContenuPhoto::kTypeCadreLigne);
    const QImage bordered = drawn(photo);
    // The fitted top edge is at 12.5. A stroke 2 wide centred on it spans 11.5 to 13.5 and covers
    // row 12 entirely; likewise the bottom edge at 37.5 covers row 37.
    EXPECT_EQ(bordered.pixelColor(25, 12), QColor(Qt::blue)) << "along the fitted top edge";
    EXPECT_EQ(bordered.pixelColor(25, 37), QColor(Qt::blue)) << "along the fitted bottom edge";
    EXPECT_EQ(bordered.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(bordered.pixelColor(25, 2).alpha(), 0) << "not along the photo rectangle";

    contenu.setTypeCadrePhoto(KLArbreFrameContenuPhoto::kTypeCadreAucun);
    const QImage plain = drawn(photo);
    // Compared with blue rather than with red, because the picture's edge crosses this pixel and
    // its colour may be blended.
    EXPECT_NE(plain.pixelColor(25, 12), QColor(Qt::blue));
    EXPECT_EQ(plain.pixelColor(25, 25), QColor(Qt::red));
}

TEST(KLArbreFrameContenuPhoto, TheComposedFrameIsKeptUntilItsModelChanges)
{
    KLDessin::invalidateClass();
    KLArbreCaseContenu contenu;
    contenu.setTypeCadrePhoto(KLArbreFrameContenuPhoto::kTypeCadreModele);
    contenu.setModeleCadrePhoto(QStringLiteral("Cadre_Or"));
    KLArbreFrameContenuPhoto photo;
    photo.setCaseContenu(&contenu);
    photo.setPhoto(filled(60, 40, Qt::blue));
    photo.setPhotoFrame(QRectF(0, 0, 100, 50));

    // Drawing is what composes the picture with its frame and records where it went, so it has to
    // come before both are read.
    const QImage first = drawn(photo, QSize(100, 100));
    const QImage composed = photo.photoAvecCadre();
    ASSERT_FALSE(composed.isNull());
    const QRectF placed = photo.framePhotoBordureCadre();
    // The placement follows from the size of the composition, frame included, not from that of the
    // 60 by 40 picture.
    EXPECT_EQ(placed, KLDessin::drawingRectForSize(composed.size(), QRectF(0, 0, 100, 50)));
    EXPECT_EQ(first.pixelColor(placed.center().toPoint()), QColor(Qt::blue));
    expectCovers(first, placed);

    // A new rectangle places the same composition again.
    photo.setPhotoFrame(QRectF(0, 50, 100, 50));
    // Setting the rectangle clears the placement at once but leaves the composition; the next
    // drawing works out the new place.
    EXPECT_TRUE(photo.framePhotoBordureCadre().isNull());
    const QImage moved = drawn(photo, QSize(100, 100));
    // Copies of a QImage share a cache key until one is modified, so equal keys show that nothing
    // was composed again.
    EXPECT_EQ(photo.photoAvecCadre().cacheKey(), composed.cacheKey());
    EXPECT_EQ(photo.framePhotoBordureCadre(), placed.translated(0, 50));
    expectCovers(moved, placed.translated(0, 50));

    // Another picture or another model name alone keep the composition.
    photo.setPhoto(filled(60, 40, Qt::green));
    contenu.setModeleCadrePhoto(QStringLiteral("NoSuchFrame"));
    drawn(photo, QSize(100, 100));
    EXPECT_EQ(photo.photoAvecCadre().cacheKey(), composed.cacheKey());

    // Told of the change, it composes anew at the next drawing: here a model
    // that gives nothing, so nothing is drawn.
    photo.modeleCadreChanged();
    EXPECT_TRUE(photo.photoAvecCadre().isNull());
    EXPECT_TRUE(isBlank(drawn(photo, QSize(100, 100))));
    contenu.setModeleCadrePhoto(QStringLiteral("Cadre_Or"));
    photo.modeleCadreChanged();
    drawn(photo, QSize(100, 100));
    ASSERT_FALSE(photo.photoAvecCadre().isNull());
    EXPECT_NE(photo.photoAvecCadre().cacheKey(), composed.cacheKey());
}

TEST(KLArbreFrameContenuPhoto, ACopyKeepsThePictureButComposesItsOwnFrame)
{
    KLArbreCaseContenu contenu;
    contenu.setTypeCadrePhoto(KLArbreFrameContenuPhoto::kTypeCadreModele);
    contenu.setModeleCadrePhoto(QStringLiteral("Cadre_Or"));
    KLArbreFrameContenuPhoto photo;
    photo.setCaseContenu(&contenu);
    photo.setPhoto(filled(60, 40, Qt::blue));
    photo.setPhotoFrame(QRectF(0, 0, 100, 50));
    photo.setSexe('f');
    photo.setMediaID(42);
    // Fills the original's caches, without which the empty caches of the copy would prove nothing.
    drawn(photo, QSize(100, 100));
    ASSERT_FALSE(photo.photoAvecCadre().isNull());

    const std::shared_ptr<KLArbreFrameContenuPhoto> copy = photo.copyWithZone();
    EXPECT_EQ(copy->photo(), photo.photo());
    EXPECT_EQ(copy->photoFrame(), photo.photoFrame());
    // The copy points to the same content object, which must therefore outlive both photos.
    EXPECT_EQ(copy->caseContenu(), &contenu);
    EXPECT_EQ(copy->sexe(), 'f');
    // Unlike the sex, the media identifier is not carried over: 42 in the original, 0 in the copy.
    EXPECT_EQ(copy->mediaID(), 0);
    EXPECT_TRUE(copy->photoAvecCadre().isNull());
    EXPECT_TRUE(copy->framePhotoBordureCadre().isNull());

    const QImage fromCopy = drawn(*copy, QSize(100, 100));
    EXPECT_FALSE(copy->photoAvecCadre().isNull());
    EXPECT_NE(copy->photoAvecCadre().cacheKey(), photo.photoAvecCadre().cacheKey());
    // The pixels are equal though the cache keys differ: same picture, same model, composed twice.
    EXPECT_EQ(fromCopy, drawn(photo, QSize(100, 100)));

    KLArbreFrameContenuPhoto assigned;
    assigned = photo;
    EXPECT_TRUE(assigned.photoAvecCadre().isNull());
    EXPECT_EQ(assigned.photo(), photo.photo());
}

TEST(KLArbreFrameContenuPhoto, TheArchiveHoldsThePicture)
{
    KLArbreFrameContenuPhoto photo;
    photo.setPhoto(filled(5, 3, QColor(10, 200, 30)));
    photo.setSexe('m');
    photo.setPhotoFrame(QRectF(1, 2, 3, 4));
    const KLKeyedArchive object = photo.encodeWithCoder();
    EXPECT_EQ(object.className(), KLArbreFrameContenuPhoto::kClassName);
    // The sex and rectangle set above are not archived, so the photo read back has 0 and a null
    // rectangle.
    EXPECT_EQ(object.keys(), QStringList { KLArbreFrameContenuPhoto::kArchiveKeyImage });

    KLKeyedArchive file;
    file.encodeObject(QStringLiteral("root"), object);
    const KLResult<KLKeyedArchive> read
        = KLKeyedArchive::fromXml(file.toXml().value(), { KLArbreFrameContenuPhoto::kClassName });
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    const KLArbreFrameContenuPhoto back = KLArbreFrameContenuPhoto::initWithCoder(
        *read.value().decodeObject(QStringLiteral("root"), { KLArbreFrameContenuPhoto::kClassName }));
    // The decoded picture may come back in another pixel format, which would make the comparison
    // fail even with equal colours.
    EXPECT_EQ(back.photo().convertToFormat(QImage::Format_ARGB32), photo.photo());
    EXPECT_EQ(back.sexe(), 0);
    EXPECT_TRUE(back.photoFrame().isNull());

    // No picture, no key; a picture that does not read is left out.
    EXPECT_TRUE(KLArbreFrameContenuPhoto().encodeWithCoder().keys().isEmpty());
    KLKeyedArchive damaged;
    damaged.setClassName(KLArbreFrameContenuPhoto::kClassName);
    // The bytes start like a PNG signature, so the decoder has to fail on what follows them.
    damaged.encodeData(KLArbreFrameContenuPhoto::kArchiveKeyImage, QByteArray("\x89PNG not a picture"));
    EXPECT_TRUE(KLArbreFrameContenuPhoto::initWithCoder(damaged).photo().isNull());
    damaged.encodeString(KLArbreFrameContenuPhoto::kArchiveKeyImage, QStringLiteral("text"));
    EXPECT_TRUE(KLArbreFrameContenuPhoto::initWithCoder(damaged).photo().isNull());
}

namespace
{

// Gives the content its tree, once the content has one to take.
template <typename Contenu> bool giveTree(Contenu &contenu, KLArbre *tree)
{
    // The test depends on the template parameter, so a content type without setArbre makes it
    // false instead of stopping compilation.
    if constexpr (requires { contenu.setArbre(tree); }) {
        contenu.setArbre(tree);
        return true;
    }
    return false;
}

} // namespace

TEST(KLArbreFrameContenuPhoto, WithoutAPictureTheFirstSilhouetteIsKept)
{
    // The tree is given the host's address, so the host is declared before it and outlives it.
    KLRecordingArbreHost host;
    KLArbre tree(nullptr, &host, KLArbreInfo());
    KLArbreCaseContenu contenu;
    if (!giveTree(contenu, &tree))
        GTEST_SKIP() << "the box content does not lead to its tree yet";
    const QImage homme = filled(10, 20, Qt::darkBlue);
    const QImage femme = filled(10, 20, Qt::darkRed);
    tree.infos().setSilhouettePhotoHomme(homme);
    tree.infos().setSilhouettePhotoFemme(femme);

    KLArbreFrameContenuPhoto photo;
    photo.setCaseContenu(&contenu);
    photo.setPhotoFrame(QRectF(0, 0, 50, 50));
    tree.infos().setShowSilhouettePhoto(false);
    // This empty answer is not remembered: once silhouettes are shown, the same photo finds one
    // below.
    EXPECT_TRUE(photo.currentPhoto().isNull());
    EXPECT_TRUE(isBlank(drawn(photo)));

    tree.infos().setShowSilhouettePhoto(true);
    for (const auto &[sexe, expected] : { std::pair { qint64('m'), homme }, std::pair { qint64('f'), femme },
             std::pair { qint64(0), femme } }) {
        // A new photo for each sex, since one that has already answered would repeat its first
        // silhouette. Sex 0 gets the same silhouette as 'f'.
        KLArbreFrameContenuPhoto fresh;
        fresh.setCaseContenu(&contenu);
        fresh.setSexe(sexe);
        EXPECT_EQ(fresh.currentPhoto(), expected) << sexe;
    }

    photo.setSexe('m');
    EXPECT_EQ(photo.currentPhoto(), homme);
    // Small pictures are enlarged too: 10 by 20 is scaled by 2.5 to 25 by 50, leaving 12.5 on each
    // side.
    expectCovers(drawn(photo), QRectF(12.5, 0, 25, 50));
    photo.setSexe('f');
    EXPECT_EQ(photo.currentPhoto(), homme) << "the first silhouette stays";
    // A picture of the person comes first.
    photo.setPhoto(filled(4, 4, Qt::yellow));
    EXPECT_EQ(photo.currentPhoto(), photo.photo());
}
