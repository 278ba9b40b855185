// The built-in models that box looks and contents name: every one of them
// loads from the resources and gives something to draw.
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLDessin.h"
#include "Outils/Categories/KLLocalizer.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <gtest/gtest.h>

#include <QImage>

namespace
{

// Counts the pixels whose alpha is above 100 of 255, each comparison adding 0 or 1. Faint pixels,
// such as those of a thin antialiased edge, are left out, and an image without an alpha channel
// counts in full.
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
    // The count is exact, so a model added to or taken from the resources has to be counted here
    // too.
    ASSERT_EQ(models.size(), 7);
    // The photo has the same 3:4 proportions as the rectangle it is framed in below: 60 × 80 and
    // 90 × 120.
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 200));
    for (const QString &model : models) {
        SCOPED_TRACE(model.toStdString());
        for (const int format : { KLDessin::kFormatPortrait, KLDessin::kFormatPaysage }) {
            const KLDessin::CadrePhoto framed
                = KLDessin::cadrePhotoParamsForImage(photo, model, QRectF(0, 0, 90, 120), format);
            // A null image ends the whole test, so the models and formats after it are not tried.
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
        // Stops on a missing image, since the lines below go through the pointer.
        ASSERT_NE(image, nullptr);
        EXPECT_GT(image->tailleReelle().width(), 0);
        EXPECT_GT(image->ratioMargeHautAngle(), 0);
        // An image of 160 × 90 has 14400 pixels: more than 12960 must be opaque, so fewer than
        // 1440 may be clear.
        const QImage composed = image->compositeImageWithSize(QSizeF(160, 90), 12);
        // Rounded corners may leave a few pixels clear.
        EXPECT_GT(opaquePixels(composed), 160 * 90 * 9 / 10);
    }
}

// Every model name a box look, a content or a frame can name is shown by a
// text of its own in both languages, and the frames the trees name without
// listing them exist.
TEST(KLArbreModelesIntegres, EveryModelNameHasATextInBothLanguages)
{
    QStringList names = KLArbreCaseApparence::modelesCadresCaseDisponibles();
    names += KLArbreCaseApparence::modelesImageCaseDisponibles(0);
    names += KLArbreCaseContenu::modelesCadresPhotoDisponibles();
    for (const int type : { 0, 6, 17 })
        names += KLArbreCaseContenu::modelesContenusDisponiblesForType(type);
    names << QStringLiteral("Test") << QStringLiteral("Gabarit");
    // The lists may share names, and the count below is one of distinct names. It is a floor, so
    // new models do not break it.
    names.removeDuplicates();
    EXPECT_GE(names.size(), 26);
    for (const QString &name : std::as_const(names)) {
        SCOPED_TRACE(name.toStdString());
        for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
            const QString text = KLLocalizer::textInLanguage(KLLocalizer::tableLocalizable(), name, language);
            EXPECT_FALSE(text.isEmpty()) << language.toStdString();
            // A key must come out as something other than itself, while a plain name such as
            // "Test" may be its own text.
            if (name.startsWith(QLatin1String("KLLOC_"))) {
                EXPECT_NE(text, name) << language.toStdString();
            }
        }
    }
    for (const QString &frame : { QStringLiteral("Test"), QStringLiteral("Gabarit") }) {
        SCOPED_TRACE(frame.toStdString());
        EXPECT_TRUE(KLVectorCadre::cadreVectoriel(frame, QRectF(0, 0, 200, 120), 10, true, true));
    }
}

} // namespace
