#include "Arbres/Cases/KLDessin.h"
#include "Outils/Commun/Dessin/Vectoriel/KLNinePartsBitmapImage.h"
#include "support/KLLoggedWarnings.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace
{

class KLDessinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KLDessin::invalidateClass();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { KLDessin::invalidateClass(); }

    void writePart(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(m_dir.filePath(name + QStringLiteral(".png"))));
    }
    void writeParams(const QByteArray &xml)
    {
        QFile file(m_dir.filePath(QStringLiteral("Params.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }

    QTemporaryDir m_dir;
};

void expectNoNaN(const KLNinePartsBitmapImage &image)
{
    for (const double value : { image.ratioTailleReelle(), image.ratioAngleLargeurImage(),
             image.ratioAngleHauteurImage(), image.ratioMargeHautAngle(), image.ratioMargeBasAngle(),
             image.ratioMargeGaucheAngle(), image.ratioMargeDroiteAngle() })
        EXPECT_EQ(value, 0);
}

TEST_F(KLDessinTest, SizesAndRatiosComeFromTheCornerAndTheEdges)
{
    // The corner is 20 wide and 30 high: the height ratio takes its width.
    writePart(QStringLiteral("HautGauche"), 20, 30);
    writePart(QStringLiteral("Haut"), 100, 30);
    writePart(QStringLiteral("Gauche"), 20, 60);
    writeParams("<params><MARGEGAUCHE value=\"10\"/><group><margeDroite value=\"3.5\"/></group>"
                "<margeBas/><margeHaut value=\"abc\"/><margeDroite value=\"14\"/></params>");
    const auto image = KLDessin::loadNinePartImageFromFolder(m_dir.path());

    EXPECT_EQ(image->tailleReelle(), QSizeF(140, 120));
    EXPECT_NEAR(image->ratioTailleReelle(), 140.0 / 120, 1e-9);
    EXPECT_NEAR(image->ratioAngleLargeurImage(), 20.0 / 140, 1e-9);
    EXPECT_NEAR(image->ratioAngleHauteurImage(), 20.0 / 120, 1e-9);
    EXPECT_FALSE(image->imgHaut().isNull());
    EXPECT_TRUE(image->imgFond().isNull());

    // Names in any case, at any depth; the later of two wins; no value or no
    // number reads 0.
    EXPECT_EQ(image->margeGauche(), 10);
    EXPECT_EQ(image->margeDroite(), 14);
    EXPECT_EQ(image->margeBas(), 0);
    EXPECT_EQ(image->margeHaut(), 0);
    EXPECT_NEAR(image->ratioMargeGaucheAngle(), 0.7, 1e-9);
    EXPECT_NEAR(image->ratioMargeDroiteAngle(), 0.98, 1e-9);
}

TEST_F(KLDessinTest, AFolderWithoutPartsOrParamsGivesZerosNotNaN)
{
    const auto empty = KLDessin::loadNinePartImageFromFolder(m_dir.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(empty->tailleReelle(), QSizeF(0, 0));
    expectNoNaN(*empty);

    // Parts but a damaged parameter file: the margins read before the
    // damage stay.
    writePart(QStringLiteral("HautGauche"), 10, 10);
    writePart(QStringLiteral("Haut"), 30, 10);
    writePart(QStringLiteral("Gauche"), 10, 30);
    writeParams("<params><margeHaut value=\"5\"/><margeBas value=\"7\"");
    const auto damaged = KLDessin::loadNinePartImageFromFolder(m_dir.path());
    EXPECT_EQ(damaged->margeHaut(), 5);
    EXPECT_EQ(damaged->margeBas(), 0);
    EXPECT_NEAR(damaged->ratioMargeHautAngle(), 0.25, 1e-9);
}

TEST_F(KLDessinTest, ParamsElementsCountOnlyWhileANinePartImageIsRead)
{
    KLNinePartsBitmapImage image;
    KLDessin reader;
    reader.setCurrentNinePartImage(&image);
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("value"), QStringLiteral(" 12.5cm"));

    reader.parserDidStartElement(QStringLiteral("margeHaut"), attributes);
    EXPECT_EQ(image.margeHaut(), 0);

    reader.setTypeCreationEnCours(KLDessin::kTypeCreationNinePartImage);
    reader.parserDidStartElement(QStringLiteral("margehaut"), attributes);
    reader.parserDidStartElement(QStringLiteral("margeHautX"), {});
    EXPECT_EQ(image.margeHaut(), 12.5);
}

TEST_F(KLDessinTest, NinePartImagesAreSharedUntilTheCacheIsEmptied)
{
    const auto first = KLDessin::ninePartImageByName(QStringLiteral("Ivoire"));
    const auto again = KLDessin::ninePartImageByName(QStringLiteral("Ivoire"));
    EXPECT_EQ(first.get(), again.get());
    for (const QImage &part :
        { first->imgHautGauche(), first->imgHautDroit(), first->imgBasDroit(), first->imgBasGauche(),
            first->imgHaut(), first->imgDroite(), first->imgBas(), first->imgGauche(), first->imgFond() })
        EXPECT_FALSE(part.isNull());
    EXPECT_EQ(first->tailleReelle(), QSizeF(96, 96));
    EXPECT_GT(first->margeGauche(), 0);

    KLDessin::invalidateClass();
    const auto reloaded = KLDessin::ninePartImageByName(QStringLiteral("Ivoire"));
    EXPECT_NE(reloaded.get(), first.get());
    EXPECT_EQ(reloaded->tailleReelle(), first->tailleReelle());

    // A name without a folder is still a model, kept like the others.
    const auto missing = KLDessin::ninePartImageByName(QStringLiteral("NoSuchModel"));
    EXPECT_EQ(missing.get(), KLDessin::ninePartImageByName(QStringLiteral("NoSuchModel")).get());
    EXPECT_TRUE(missing->imgFond().isNull());
    expectNoNaN(*missing);
}

TEST_F(KLDessinTest, NamesThatAreNotBareFolderNamesGiveAnEmptyImageAndAWarning)
{
    for (const QString &name : { QString(), QStringLiteral(".."), QStringLiteral("../FondCase/Ivoire"),
             QStringLiteral("Ivoire/"), QStringLiteral("a\\b") }) {
        SCOPED_TRACE(name.toStdString());
        KLLoggedWarnings warnings;
        const auto image = KLDessin::ninePartImageByName(name);
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->imgHautGauche().isNull());
        EXPECT_EQ(warnings.lines().size(), 1);
    }
}

TEST_F(KLDessinTest, VectorFramesAreHandedOutAsIndependentCopies)
{
    KLVectorCadre first = KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle"));
    const KLVectorCadre second = KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle"));
    ASSERT_FALSE(first.imgHaut().arrayBeziersPaths().isEmpty());
    EXPECT_NE(first.imgHaut().arrayBeziersPaths().first().get(),
        second.imgHaut().arrayBeziersPaths().first().get());
    EXPECT_EQ(first.imgHaut().arrayBeziersPaths().first()->path(),
        second.imgHaut().arrayBeziersPaths().first()->path());
    EXPECT_EQ(first.stretchPattern(), second.stretchPattern());

    // Changing one copy's drawings reaches neither the other nor the cache.
    const QPainterPath asRead = second.imgHaut().arrayBeziersPaths().first()->path();
    KLVectorImage placed = first.imgHaut();
    placed.changeScale(QSizeF(3, 3), QSizeF(50, 50), 0);
    first.setImgHaut(placed);
    first.layoutAroundRect(QRectF(0, 0, 300, 200), 20, true, true);
    EXPECT_EQ(KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle"))
                  .imgHaut()
                  .arrayBeziersPaths()
                  .first()
                  ->path(),
        asRead);
    EXPECT_FALSE(KLDessin::cadreVectorielByName(QStringLiteral("PhotoDentelle")).avecCadre());
}

TEST_F(KLDessinTest, VectorFrameNamesThatAreNotBareFolderNamesGiveAnEmptyModel)
{
    for (const QString &name :
        { QString(), QStringLiteral("../Cadres/PhotoDentelle"), QStringLiteral("..") }) {
        SCOPED_TRACE(name.toStdString());
        KLLoggedWarnings warnings;
        const KLVectorCadre model = KLDessin::cadreVectorielByName(name);
        EXPECT_TRUE(model.imgHaut().arrayBeziersPaths().isEmpty());
        EXPECT_EQ(warnings.lines().size(), 1);
    }
}

} // namespace
