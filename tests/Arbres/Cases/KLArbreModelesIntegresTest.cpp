// The built-in models that box looks and contents name: every one of them
// loads from the resources and gives something to draw.
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLDessin.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"

#include <gtest/gtest.h>

#include <QImage>

namespace
{

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).alpha() > 100;
    return count;
}

TEST(KLArbreModelesIntegres, EveryPhotoFrameModelFramesAPhotoInBothFormats)
{
    const QStringList models = KLArbreCaseContenu::modelesCadresPhotoDisponibles();
    ASSERT_EQ(models.size(), 7);
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 200));
    for (const QString &model : models) {
        SCOPED_TRACE(model.toStdString());
        for (const int format : { KLDessin::kFormatPortrait, KLDessin::kFormatPaysage }) {
            const KLDessin::CadrePhoto framed
                = KLDessin::cadrePhotoParamsForImage(photo, model, QRectF(0, 0, 90, 120), format);
            ASSERT_FALSE(framed.image.isNull()) << format;
            EXPECT_GT(opaquePixels(framed.image), framed.image.width() * framed.image.height() / 4);
            EXPECT_FALSE(KLDessin::previewPourCadrePhoto(model, format).isNull());
        }
    }
}

TEST(KLArbreModelesIntegres, EveryBoxBackgroundModelHasItsNineParts)
{
    const QStringList models = KLArbreCaseApparence::modelesImageCaseDisponibles(0);
    ASSERT_EQ(models.size(), 5);
    for (const QString &model : models) {
        SCOPED_TRACE(model.toStdString());
        const auto image = KLDessin::ninePartImageByName(model);
        ASSERT_NE(image, nullptr);
        EXPECT_GT(image->tailleReelle().width(), 0);
        EXPECT_GT(image->ratioMargeHautAngle(), 0);
        const QImage composed = image->compositeImageWithSize(QSizeF(160, 90), 12);
        // Rounded corners may leave a few pixels clear.
        EXPECT_GT(opaquePixels(composed), 160 * 90 * 9 / 10);
    }
}

} // namespace
