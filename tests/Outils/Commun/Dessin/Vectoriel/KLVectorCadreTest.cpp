#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"
#include "KLBezierPathTestSupport.h"
#include "support/KLLoggedWarnings.h"
#include "support/KLTestSupport.h"

#include "Arbres/Cases/KLArbreCaseApparence.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

const QColor kMark(220, 0, 0);
const QColor kPiece(0, 0, 200);
const QColor kCorner(0, 160, 0);
const QColor kFond(240, 200, 0);

std::shared_ptr<KLBezierPath> filledRect(const QRectF &rect, const QColor &color)
{
    auto path = std::make_shared<KLBezierPath>();
    QPainterPath outline;
    outline.addRect(rect);
    path->setPath(outline);
    path->setFillColorOrigin(color);
    return path;
}

// A drawing of solid rectangles filling its view box.
KLVectorImage solid(double width, double height, const QColor &color)
{
    return KLVectorImage({ filledRect(QRectF(0, 0, width, height), color) }, QRectF(0, 0, width, height), 1);
}

// A model with a 30 × 10 band whose edge pieces are marked red over their
// first tenth (along the run), so that a pixel tells where each piece starts.
KLVectorCadre markedModel(bool stretch)
{
    KLVectorCadre cadre;
    const KLVectorImage corner = solid(10, 10, kCorner);
    cadre.setImgHautGauche(corner);
    cadre.setImgHautDroit(corner);
    cadre.setImgBasDroit(corner);
    cadre.setImgBasGauche(corner);
    const KLVectorImage row(
        { filledRect(QRectF(0, 0, 30, 10), kPiece), filledRect(QRectF(0, 0, 3, 10), kMark) },
        QRectF(0, 0, 30, 10), 1);
    const KLVectorImage side(
        { filledRect(QRectF(0, 0, 10, 30), kPiece), filledRect(QRectF(0, 0, 10, 3), kMark) },
        QRectF(0, 0, 10, 30), 1);
    cadre.setImgHaut(row);
    cadre.setImgBas(row);
    cadre.setImgGauche(side);
    cadre.setImgDroite(side);
    cadre.setImgFond(solid(50, 20, kFond));
    cadre.setStretchPattern(stretch);
    cadre.setPatternVisibleWidth(1);
    return cadre;
}

QImage drawn(const KLVectorCadre &cadre, int width = 200, int height = 200)
{
    return paintedCanvas(width, height, [&cadre](QPainter &painter) { cadre.drawCadre(painter); });
}

void expectPlacement(const KLVectorImageCadreParams &params, const QSizeF &scale, const QSizeF &translation)
{
    EXPECT_NEAR(params.scale().width(), scale.width(), 1e-9);
    EXPECT_NEAR(params.scale().height(), scale.height(), 1e-9);
    EXPECT_NEAR(params.translation().width(), translation.width(), 1e-9);
    EXPECT_NEAR(params.translation().height(), translation.height(), 1e-9);
}

TEST(KLVectorCadre, RepeatedPiecesShortenToFillTheSpanAndOverlap)
{
    // The outer rectangle is 144 wide from x = 10 with a 10-point band:
    // a span of 125, five pieces 25 apart, each drawn 26 long from x = 19.
    KLVectorCadre cadre = markedModel(false);
    cadre.layoutAroundRect(QRectF(20, 20, 124, 74), 10, true, false);
    ASSERT_EQ(cadre.arrayImagesPatternHaut().size(), 5);
    ASSERT_EQ(cadre.arrayImagesPatternBas().size(), 5);
    expectPlacement(cadre.arrayImagesPatternHaut().first(), QSizeF(25.0 / 30 * 1.04, 1), QSizeF(19, 10));
    expectPlacement(cadre.arrayImagesPatternBas().first(), QSizeF(25.0 / 30 * 1.04, 1), QSizeF(19, 94));
    for (int i = 1; i < 5; ++i)
        expectPlacement(cadre.arrayImagesPatternHaut().at(i), QSizeF(0, 0), QSizeF(25, 0));
    // Sides: 94 − 20 + 1 = 75, three pieces of 25 from y = 19.
    ASSERT_EQ(cadre.arrayImagesPatternGauche().size(), 3);
    expectPlacement(cadre.arrayImagesPatternDroit().first(), QSizeF(1, 25.0 / 30 * 1.04), QSizeF(144, 19));
    expectPlacement(cadre.arrayImagesPatternDroit().at(2), QSizeF(0, 0), QSizeF(0, 25));
    ASSERT_TRUE(cadre.paramBasDroit());
    expectPlacement(*cadre.paramBasDroit(), QSizeF(1, 1), QSizeF(144, 94));
    EXPECT_TRUE(cadre.arrayImagesPatternFond().isEmpty());

    const QImage image = drawn(cadre);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const int start = 19 + 25 * i;
        // Each piece starts 25 further on, its mark 2.6 long (a tenth of
        // 26): the pixels on either side of the mark's end tell the start
        // to the point. Each piece covers the first point of the next one's
        // slot, which draws over it.
        EXPECT_TRUE(pixelIs(image, start + 1, 15, kMark));
        EXPECT_TRUE(pixelIs(image, start + 3, 15, kPiece));
        EXPECT_TRUE(pixelIs(image, start + 1, 99, kMark));
        EXPECT_TRUE(pixelIs(image, start + 3, 99, kPiece));
    }
    // The run starts inside the corner, which covers it.
    EXPECT_TRUE(pixelIs(image, 19, 15, kCorner));
    EXPECT_TRUE(pixelIs(image, 15, 45, kMark));
    EXPECT_TRUE(pixelIs(image, 15, 55, kPiece));
    // Corners are 10 × 10 at the four ends, drawn over the edges.
    for (const QPoint p : { QPoint(10, 10), QPoint(153, 10), QPoint(153, 103), QPoint(10, 103) })
        EXPECT_TRUE(pixelIs(image, p.x(), p.y(), kCorner)) << p.x() << ", " << p.y();
    // Nothing inside the rectangle, nothing outside the outer one.
    EXPECT_TRUE(pixelIs(image, 80, 55, Qt::white));
    EXPECT_TRUE(pixelIs(image, 155, 55, Qt::white));
    EXPECT_TRUE(pixelIs(image, 80, 105, Qt::white));
}

TEST(KLVectorCadre, StretchedEdgesAreOnePieceFromCornerToCorner)
{
    KLVectorCadre cadre = markedModel(true);
    cadre.layoutAroundRect(QRectF(20, 20, 124, 74), 10, true, false);
    ASSERT_EQ(cadre.arrayImagesPatternHaut().size(), 1);
    ASSERT_EQ(cadre.arrayImagesPatternGauche().size(), 1);
    expectPlacement(cadre.arrayImagesPatternHaut().first(), QSizeF(124.0 / 30, 1), QSizeF(20, 10));
    expectPlacement(cadre.arrayImagesPatternGauche().first(), QSizeF(1, 74.0 / 30), QSizeF(10, 20));

    const QImage image = drawn(cadre);
    // The mark is a tenth of the stretched piece, right where the corner ends.
    EXPECT_TRUE(pixelIs(image, 20, 15, kMark));
    EXPECT_TRUE(pixelIs(image, 31, 15, kMark));
    EXPECT_TRUE(pixelIs(image, 33, 15, kPiece));
    EXPECT_TRUE(pixelIs(image, 143, 15, kPiece));
    EXPECT_TRUE(pixelIs(image, 144, 15, kCorner));
    EXPECT_TRUE(pixelIs(image, 15, 93, kPiece));
}

TEST(KLVectorCadre, EdgesWithoutSpanHaveNoPiecesButKeepTheirCorners)
{
    // A band twice the frame width (visible width 0.5) round a 19-point
    // square: the outer square is 39 wide, less than two bands.
    for (const bool stretch : { false, true }) {
        SCOPED_TRACE(stretch);
        KLVectorCadre cadre = markedModel(stretch);
        cadre.setPatternVisibleWidth(0.5);
        cadre.layoutAroundRect(QRectF(30, 30, 19, 19), 10, true, false);
        EXPECT_TRUE(cadre.arrayImagesPatternHaut().isEmpty());
        EXPECT_TRUE(cadre.arrayImagesPatternGauche().isEmpty());
        ASSERT_TRUE(cadre.paramHautGauche() && cadre.paramBasDroit());
        expectPlacement(*cadre.paramBasDroit(), QSizeF(2, 2), QSizeF(39, 39));
        const QImage image = drawn(cadre, 100, 100);
        EXPECT_TRUE(pixelIs(image, 21, 21, kCorner));
        EXPECT_TRUE(pixelIs(image, 58, 58, kCorner));
    }
}

TEST(KLVectorCadre, BackgroundAloneOrFrameAlone)
{
    KLVectorCadre fondSeul = markedModel(false);
    fondSeul.layoutAroundRect(QRectF(20, 30, 100, 40), 10, false, true);
    EXPECT_FALSE(fondSeul.avecCadre());
    EXPECT_TRUE(fondSeul.arrayImagesPatternHaut().isEmpty());
    EXPECT_FALSE(fondSeul.paramHautGauche());
    ASSERT_EQ(fondSeul.arrayImagesPatternFond().size(), 1);
    expectPlacement(fondSeul.arrayImagesPatternFond().first(), QSizeF(2, 2), QSizeF(20, 30));
    const QImage background = drawn(fondSeul);
    EXPECT_TRUE(pixelIs(background, 21, 31, kFond));
    EXPECT_TRUE(pixelIs(background, 118, 68, kFond));
    EXPECT_TRUE(pixelIs(background, 15, 50, Qt::white));
    EXPECT_TRUE(pixelIs(background, 121, 50, Qt::white));

    KLVectorCadre cadreSeul = markedModel(false);
    cadreSeul.layoutAroundRect(QRectF(20, 30, 100, 40), 10, true, false);
    EXPECT_TRUE(cadreSeul.arrayImagesPatternFond().isEmpty());
    const QImage frame = drawn(cadreSeul);
    EXPECT_TRUE(pixelIs(frame, 70, 50, Qt::white));
    EXPECT_TRUE(pixelIs(frame, 15, 25, kCorner));

    // Never laid out: both flags NO, nothing drawn.
    EXPECT_TRUE(allWhite(drawn(markedModel(false))));
}

TEST(KLVectorCadre, BadModelValuesNeverDivideByZeroOrRunAway)
{
    // A visible width that is not positive counts as 1: the band is the
    // frame width.
    for (const double visible : { 0.0, -2.0 }) {
        KLVectorCadre cadre = markedModel(false);
        cadre.setPatternVisibleWidth(visible);
        cadre.layoutAroundRect(QRectF(20, 20, 124, 74), 10, true, false);
        ASSERT_TRUE(cadre.paramBasDroit()) << visible;
        expectPlacement(*cadre.paramBasDroit(), QSizeF(1, 1), QSizeF(144, 94));
        EXPECT_EQ(cadre.arrayImagesPatternHaut().size(), 5);
    }

    // A top piece without a view box: no band at all.
    KLVectorCadre noBand = markedModel(false);
    noBand.setImgHaut(KLVectorImage({ filledRect(QRectF(0, 0, 30, 10), kPiece) }, QRectF(), 1));
    noBand.layoutAroundRect(QRectF(20, 20, 124, 74), 10, true, true);
    EXPECT_TRUE(noBand.arrayImagesPatternHaut().isEmpty());
    EXPECT_TRUE(noBand.arrayImagesPatternDroit().isEmpty());
    EXPECT_FALSE(noBand.paramHautGauche());
    EXPECT_EQ(noBand.arrayImagesPatternFond().size(), 1);

    // A background without a view box is not stretched over anything.
    KLVectorCadre noFond = markedModel(false);
    noFond.setImgFond(KLVectorImage({ filledRect(QRectF(0, 0, 5, 5), kFond) }, QRectF(0, 0, 0, 5), 1));
    noFond.layoutAroundRect(QRectF(20, 20, 124, 74), 10, false, true);
    EXPECT_TRUE(noFond.arrayImagesPatternFond().isEmpty());

    // A huge rectangle: the pieces of an edge are bounded, and still fill it.
    KLVectorCadre huge = markedModel(false);
    huge.layoutAroundRect(QRectF(0, 0, 1e7, 100), 10, true, false);
    ASSERT_EQ(huge.arrayImagesPatternHaut().size(), KLVectorCadre::kMaxPiecesPerEdge);
    const double span = 1e7 + 20 - 20 + 1;
    EXPECT_NEAR(huge.arrayImagesPatternHaut().at(1).translation().width(), span / 10000, 1e-6);
}

TEST(KLVectorCadre, ModelCopiesCarryDrawingsAndParametersButNoLayout)
{
    KLVectorCadre model = markedModel(true);
    model.setStretchFond(true);
    model.setPatternVisibleWidth(2);
    model.layoutAroundRect(QRectF(20, 20, 124, 74), 10, true, true);

    const KLVectorCadre copy = model.modelCopy();
    EXPECT_TRUE(copy.stretchPattern());
    EXPECT_TRUE(copy.stretchFond());
    EXPECT_EQ(copy.patternVisibleWidth(), 2);
    EXPECT_FALSE(copy.avecCadre());
    EXPECT_FALSE(copy.avecFond());
    EXPECT_TRUE(copy.arrayImagesPatternHaut().isEmpty());
    EXPECT_FALSE(copy.paramHautGauche());
    ASSERT_EQ(copy.imgHaut().arrayBeziersPaths().size(), 2);
    // Deep copies: the copy's paths are its own.
    EXPECT_NE(
        copy.imgHaut().arrayBeziersPaths().first().get(), model.imgHaut().arrayBeziersPaths().first().get());

    // Drawing works on working copies: the model's paths stay as they were.
    drawn(model);
    EXPECT_EQ(model.imgHaut().arrayBeziersPaths().first()->path().boundingRect(), QRectF(0, 0, 30, 10));
}

TEST(KLVectorCadre, ParameterFileElements)
{
    KLVectorCadre cadre;
    const auto element = [&cadre](const char *name, const char *value) {
        QXmlStreamAttributes attributes;
        if (value)
            attributes.append(QStringLiteral("value"), QString::fromUtf8(value));
        cadre.parserDidStartElement(QString::fromUtf8(name), attributes);
    };
    element("STRETCHPATTERN", "yes");
    element("patternvisiblewidth", "1.5");
    element("stretchFond", "2.9");
    element("other", "7");
    EXPECT_TRUE(cadre.stretchPattern());
    EXPECT_EQ(cadre.patternVisibleWidth(), 1.5);
    EXPECT_TRUE(cadre.stretchFond());
    element("stretchPattern", "NO");
    element("stretchFond", "0.9");
    element("patternVisibleWidth", nullptr);
    EXPECT_FALSE(cadre.stretchPattern());
    EXPECT_FALSE(cadre.stretchFond());
    EXPECT_EQ(cadre.patternVisibleWidth(), 0);
}

TEST(KLVectorCadre, ModelsAreTheFoldersSortedWithoutCaseOrAccents)
{
    QTemporaryDir dir;
    for (const char *name : { "zèbre", "Alpha", "Élan", "Zebre", "elan2", "Noms.cadre" })
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8(name)));
    QFile plain(dir.filePath(QStringLiteral("Fichier.svg")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QStringList names = KLVectorCadre::cadresVectorielsDisponiblesInFolder(dir.path());
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(names.mid(0, 4),
        QStringList({ QStringLiteral("Alpha"), QStringLiteral("Élan"), QStringLiteral("elan2"),
            QStringLiteral("Noms") }));
    // The two zebras differ only in case and accent: next to each other.
    EXPECT_EQ(QSet<QString>(names.begin() + 4, names.end()),
        QSet<QString>({ QStringLiteral("Zebre"), QString::fromUtf8("zèbre") }));
}

TEST(KLVectorCadre, AnEmptyModelNameIsLoggedAndLaysNothingOut)
{
    KLLoggedWarnings warnings;
    EXPECT_FALSE(KLVectorCadre::cadreVectoriel(QString(), QRectF(0, 0, 10, 10), 5, true, true));
    EXPECT_EQ(warnings.containing(QString::fromUtf8("Le modèle de cadre n'a pas été trouvé.")).size(), 1);
}

} // namespace

namespace
{

TEST(KLVectorCadreModels, TheShippedModelsLoadWithTheirParameters)
{
    const struct {
        const char *name;
        bool stretch;
        QRectF topViewBox;
    } cases[] = {
        { "PhotoDentelle", false, QRectF(0, 0, 60, 20) },
        { "Ficelle", true, QRectF(0, 0, 100, 20) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KLVectorCadre model = KLVectorCadre::initWithMotif(QString::fromUtf8(c.name));
        EXPECT_EQ(model.stretchPattern(), c.stretch);
        EXPECT_EQ(model.patternVisibleWidth(), 1);
        EXPECT_TRUE(model.stretchFond());
        EXPECT_EQ(model.imgHaut().viewBoxRect(), c.topViewBox);
        EXPECT_EQ(model.imgGauche().viewBoxRect(), c.topViewBox.transposed());
        EXPECT_EQ(model.imgHautGauche().viewBoxRect(), QRectF(0, 0, 20, 20));
        for (const KLVectorImage *part :
            { &model.imgHautGauche(), &model.imgHautDroit(), &model.imgBasDroit(), &model.imgBasGauche(),
                &model.imgHaut(), &model.imgDroite(), &model.imgBas(), &model.imgGauche(), &model.imgFond() })
            EXPECT_FALSE(part->arrayBeziersPaths().isEmpty());
    }

    // A name without a folder: a model whose parts draw nothing.
    const KLVectorCadre none = KLVectorCadre::initWithMotif(QStringLiteral("NoSuchFrame"));
    EXPECT_TRUE(none.imgHaut().arrayBeziersPaths().isEmpty());
    EXPECT_FALSE(none.stretchPattern());
    EXPECT_EQ(none.patternVisibleWidth(), 0);
}

// Every step applied to the paths themselves, as the steps are defined.
void drawStepByStep(QPainter &painter, const KLVectorImage &image, const KLVectorImageCadreParamsList &steps)
{
    KLVectorImage working(image);
    for (const KLVectorImageCadreParams &step : steps) {
        working.changeScale(step.scale(), step.translation(), step.rotation());
        working.drawPaths(painter, 1);
    }
}

TEST(KLVectorCadreModels, DrawingLandsEveryPieceWherePlacingItsPathsWould)
{
    for (const char *name : { "PhotoDentelle", "Ficelle" }) {
        SCOPED_TRACE(name);
        const std::optional<KLVectorCadre> cadre = KLVectorCadre::cadreVectoriel(
            QString::fromUtf8(name), QRectF(40, 30, 333, 157), 23, true, true);
        ASSERT_TRUE(cadre);
        const QImage drawnImage = drawn(*cadre, 420, 240);
        const QImage reference = paintedCanvas(420, 240, [&cadre](QPainter &painter) {
            drawStepByStep(painter, cadre->imgFond(), cadre->arrayImagesPatternFond());
            drawStepByStep(painter, cadre->imgHaut(), cadre->arrayImagesPatternHaut());
            drawStepByStep(painter, cadre->imgDroite(), cadre->arrayImagesPatternDroit());
            drawStepByStep(painter, cadre->imgBas(), cadre->arrayImagesPatternBas());
            drawStepByStep(painter, cadre->imgGauche(), cadre->arrayImagesPatternGauche());
            drawStepByStep(painter, cadre->imgHautGauche(), { *cadre->paramHautGauche() });
            drawStepByStep(painter, cadre->imgHautDroit(), { *cadre->paramHautDroit() });
            drawStepByStep(painter, cadre->imgBasDroit(), { *cadre->paramBasDroit() });
            drawStepByStep(painter, cadre->imgBasGauche(), { *cadre->paramBasGauche() });
        });
        int different = 0;
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x)
                different += pixelIs(drawnImage, x, y, reference.pixelColor(x, y), 3) ? 0 : 1;
        EXPECT_EQ(different, 0);
        EXPECT_FALSE(allWhite(drawnImage));
    }
}

TEST(KLVectorCadreModels, AFolderMissingPartsOrParametersStillGivesAModel)
{
    QTemporaryDir dir;
    const QString shipped = QStringLiteral(":/data/Vectoriel/Cadres/PhotoDentelle/");
    for (const char *part : { "HautGauche.svg", "Haut.svg" })
        ASSERT_TRUE(QFile::copy(shipped + QLatin1String(part), dir.filePath(QLatin1String(part))));
    const KLVectorCadre model = KLVectorCadre::loadFromFolder(dir.path());
    EXPECT_FALSE(model.imgHautGauche().arrayBeziersPaths().isEmpty());
    EXPECT_FALSE(model.imgHaut().arrayBeziersPaths().isEmpty());
    EXPECT_TRUE(model.imgBasDroit().arrayBeziersPaths().isEmpty());
    EXPECT_TRUE(model.imgFond().arrayBeziersPaths().isEmpty());
    EXPECT_FALSE(model.stretchPattern());
    EXPECT_EQ(model.patternVisibleWidth(), 0);
    EXPECT_FALSE(model.stretchFond());

    // Laid out, the parts it has are drawn; the band is the frame width.
    KLVectorCadre cadre = model.modelCopy();
    cadre.layoutAroundRect(QRectF(30, 30, 120, 60), 20, true, true);
    const QImage image = drawn(cadre);
    EXPECT_FALSE(pixelIs(image, 90, 20, Qt::white));
    EXPECT_TRUE(pixelIs(image, 90, 100, Qt::white));
}

TEST(KLVectorCadreModels, TheMenuListsTheModelFoldersUnderTheirTitles)
{
    const QStringList models { QStringLiteral("Bleu"), QStringLiteral("Ethnique"), QStringLiteral("Ficelle"),
        QStringLiteral("Gabarit"), QStringLiteral("Marron"), QStringLiteral("Palmettes_Bleu"),
        QStringLiteral("PhotoDentelle"), QStringLiteral("Rococo"), QStringLiteral("Stuc"),
        QStringLiteral("Test"), QStringLiteral("Vert"), QStringLiteral("Vintage") };
    EXPECT_EQ(KLVectorCadre::cadresVectorielsDisponibles(), models);
    const KLMenuDescription menu = KLVectorCadre::menuCadresVectorielsDisponibles();
    ASSERT_EQ(menu.size(), models.size());
    EXPECT_EQ(menu.at(2).title, QStringLiteral("Twine"));
    EXPECT_EQ(menu.at(2).representedObject, QStringLiteral("Ficelle"));
    EXPECT_EQ(menu.at(6).title, QStringLiteral("Photo lace"));
    EXPECT_EQ(menu.at(6).representedObject, QStringLiteral("PhotoDentelle"));
    for (const auto &item : menu)
        EXPECT_FALSE(item.title.startsWith(QStringLiteral("xxx"))) << item.representedObject.toStdString();
}

// Every model a box border names, and the two the drawing falls back to,
// draws a frame on its four sides and in its four corners.
TEST(KLVectorCadreModels, EveryBuiltInModelDrawsAllAroundItsRectangle)
{
    QStringList names = KLArbreCaseApparence::modelesCadresCaseDisponibles();
    names << QStringLiteral("Test") << QStringLiteral("Gabarit");
    for (const QString &name : std::as_const(names)) {
        SCOPED_TRACE(name.toStdString());
        const QImage preview = KLVectorCadre::previewForCadreVectoriel(name, QRectF(0, 0, 120, 80));
        ASSERT_EQ(preview.size(), QSize(240, 160));
        // The band is the outer 25 points of the preview.
        const auto inkIn = [&preview](const QRect &area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += preview.pixelColor(x, y).alpha() > 100;
            return count;
        };
        for (const QRect &side :
            { QRect(100, 0, 40, 25), QRect(100, 135, 40, 25), QRect(0, 60, 25, 40), QRect(215, 60, 25, 40),
                QRect(0, 0, 25, 25), QRect(215, 0, 25, 25), QRect(0, 135, 25, 25), QRect(215, 135, 25, 25) })
            EXPECT_GT(inkIn(side), 20) << side.x() << "," << side.y();
        // Nothing inside the band.
        EXPECT_EQ(inkIn(QRect(40, 40, 160, 80)), 0);
    }
}

TEST(KLVectorCadreModels, APreviewIsTwiceTheRectangleWithTheFrameOnItsBorder)
{
    // Ficelle's string runs down the middle of its band: 12.5 points in
    // from the image's border for a 25-point frame.
    const QImage preview
        = KLVectorCadre::previewForCadreVectoriel(QStringLiteral("Ficelle"), QRectF(0, 0, 100, 60));
    ASSERT_EQ(preview.size(), QSize(200, 120));
    const auto inked = [&preview](int x, int y) { return preview.pixelColor(x, y).alpha() > 200; };
    EXPECT_TRUE(inked(12, 60));
    EXPECT_TRUE(inked(187, 60));
    EXPECT_TRUE(inked(100, 12));
    EXPECT_TRUE(inked(100, 107));
    // Outside the string and inside the rectangle: nothing (no background).
    EXPECT_FALSE(inked(3, 60));
    EXPECT_FALSE(inked(100, 60));
    EXPECT_FALSE(inked(40, 40));

    // The same at another origin: the image starts where the rectangle does.
    const QImage moved
        = KLVectorCadre::previewForCadreVectoriel(QStringLiteral("Ficelle"), QRectF(30, 40, 100, 60));
    EXPECT_EQ(moved, preview);
}

} // namespace
