#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParser.h"
#include "KLSVGReaderTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace
{

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);

void expectColor(const QColor &actual, double r, double g, double b, double a, const char *what = "")
{
    ASSERT_TRUE(actual.isValid()) << what;
    EXPECT_NEAR(actual.redF(), r, 0.002) << what;
    EXPECT_NEAR(actual.greenF(), g, 0.002) << what;
    EXPECT_NEAR(actual.blueF(), b, 0.002) << what;
    EXPECT_NEAR(actual.alphaF(), a, 0.002) << what;
}

TEST(KLSVGtoBezierPathParser, PaintAttributesGiveTheDrawingModeAndColours)
{
    struct Case {
        const char *name;
        int drawingMode;
        QColor fill; // invalid: none
        QColor stroke;
        double lineWidth;
        Qt::PenCapStyle cap;
    };
    const Case cases[] = {
        { "fill alone", KLBezierPath::FillOnly, red, QColor(), 1, Qt::FlatCap },
        { "fill and stroke", KLBezierPath::FillAndStroke, red, black, 1, Qt::FlatCap },
        { "stroke alone, width with a unit", KLBezierPath::StrokeOnly, black, blue, 2.5, Qt::RoundCap },
        { "neither", KLBezierPath::FillOnly, black, QColor(), 1, Qt::FlatCap },
        { "fill rule alone", KLBezierPath::FillOnly, black, QColor(), 1, Qt::FlatCap },
        { "stroke none", KLBezierPath::FillAndStroke, green, QColor(), 1, Qt::FlatCap },
        { "fill none, a colour name", KLBezierPath::FillAndStroke, QColor(), black, 1, Qt::SquareCap },
        { "names in capitals", KLBezierPath::FillOnly, blue, QColor(), 3, Qt::FlatCap },
        { "style and opacity not read", KLBezierPath::FillOnly, red, QColor(), 1, Qt::FlatCap },
        { "reference to nothing", KLBezierPath::FillOnly, black, QColor(), 1, Qt::FlatCap },
    };
    const KLVectorImage image = loadedFixture("paint.svg");
    ASSERT_EQ(image.arrayBeziersPaths().size(), std::size(cases));
    EXPECT_EQ(image.viewBoxRect(), QRectF(0, 0, 120, 80));
    for (qsizetype i = 0; i < image.arrayBeziersPaths().size(); ++i) {
        const Case &c = cases[i];
        const KLBezierPath &path = *image.arrayBeziersPaths().at(i);
        EXPECT_EQ(path.drawingMode(), c.drawingMode) << c.name;
        EXPECT_EQ(path.colorMode(), KLBezierPath::PlainColor) << c.name;
        EXPECT_EQ(path.fillColorOrigin(), c.fill) << c.name;
        EXPECT_EQ(path.fillColorNew(), c.fill) << c.name;
        EXPECT_EQ(path.strokeColorOrigin(), c.stroke) << c.name;
        EXPECT_EQ(path.strokeColorNew(), c.stroke) << c.name;
        EXPECT_EQ(path.lineWidth(), c.lineWidth) << c.name;
        EXPECT_EQ(path.lineCapStyle(), c.cap) << c.name;
        EXPECT_EQ(path.path().fillRule(), Qt::WindingFill) << c.name;
    }
}

TEST(KLSVGtoBezierPathParser, ViewBoxNumbersAreBlankSeparated)
{
    EXPECT_EQ(loadedFixture("viewbox-spaces.svg").viewBoxRect(), QRectF(0, 0, 120, 80));
    // A comma ends the reading; width and height of the element are not read.
    EXPECT_EQ(loadedFixture("viewbox-commas.svg").viewBoxRect(), QRectF(10, 0, 0, 0));
}

TEST(KLSVGtoBezierPathParser, OnlyTheFirstRectOfADefinitionsBlockIsHidden)
{
    const KLVectorImage image = loadedFixture("defs-rect.svg");
    ASSERT_EQ(image.arrayBeziersPaths().size(), 1);
    EXPECT_EQ(image.arrayBeziersPaths().first()->path().boundingRect(), QRectF(2, 3, 10, 20));
}

TEST(KLSVGtoBezierPathParser, ShapesGiveTheirOutlines)
{
    const KLVectorImage image = loadedFixture("shapes.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    // The polygon without points adds nothing.
    ASSERT_EQ(paths.size(), 6);
    // Pairs separated by blanks, line ends or commas; an odd last number is
    // ignored; a polygon is closed, a polyline is not.
    EXPECT_EQ(outlineText(paths.at(0)->path()), QStringLiteral("M0,0 L10,0 L10,10 L0,0"));
    EXPECT_EQ(outlineText(paths.at(1)->path()), QStringLiteral("M0,0 L10,0 L10,10"));
    EXPECT_EQ(paths.at(1)->drawingMode(), KLBezierPath::FillAndStroke);
    EXPECT_FALSE(paths.at(1)->fillColorOrigin().isValid());
    // A rect's transform moves its outline; its corners are rounded.
    EXPECT_EQ(paths.at(2)->path().boundingRect(), QRectF(21, 41, 60, 80));
    EXPECT_GT(paths.at(2)->path().elementCount(), 5);
    EXPECT_FALSE(paths.at(2)->path().contains(QPointF(21.5, 41.5)));
    EXPECT_EQ(paths.at(3)->path().boundingRect(), QRectF(5, 15, 10, 10));
    EXPECT_EQ(paths.at(4)->path().boundingRect(), QRectF(5, 17, 10, 6));
    EXPECT_EQ(outlineText(paths.at(5)->path()), QStringLiteral("M1,2 L4,2 L4,6 L1,6 L1,2"));
}

TEST(KLSVGtoBezierPathParser, LinesReadTheirOwnPaint)
{
    const KLVectorImage image = loadedFixture("lines.svg");
    ASSERT_EQ(image.arrayBeziersPaths().size(), 2);
    const KLBezierPath &stroked = *image.arrayBeziersPaths().at(0);
    EXPECT_EQ(outlineText(stroked.path()), QStringLiteral("M1,2 L30,2"));
    EXPECT_EQ(stroked.drawingMode(), KLBezierPath::StrokeOnly);
    EXPECT_EQ(stroked.strokeColorNew(), blue);
    // Width and caps of a line are not read.
    EXPECT_EQ(stroked.lineWidth(), 1);
    EXPECT_EQ(stroked.lineCapStyle(), Qt::FlatCap);
    // Without fill "none" a line is filled, which shows nothing; "blue" is no
    // six-digit colour.
    const KLBezierPath &filled = *image.arrayBeziersPaths().at(1);
    EXPECT_EQ(filled.drawingMode(), KLBezierPath::FillOnly);
    EXPECT_EQ(filled.strokeColorOrigin(), black);
}

TEST(KLSVGtoBezierPathParser, GradientsTakeTheirColoursByIdAndTheLatestGeometry)
{
    const KLVectorImage image = loadedFixture("gradients.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    ASSERT_EQ(paths.size(), 3);

    // A single stop is no gradient: the reference leaves the black fill.
    EXPECT_EQ(paths.at(0)->colorMode(), KLBezierPath::PlainColor);
    EXPECT_EQ(paths.at(0)->fillColorOrigin(), black);
    EXPECT_FALSE(paths.at(0)->clipPath().has_value());

    // Each path has its own gradient's colours and the geometry of the
    // gradient read last, and is clipped by its own outline.
    const KLBezierPath &first = *paths.at(1);
    EXPECT_EQ(first.colorMode(), KLBezierPath::GradientColor);
    EXPECT_EQ(first.gradientOrigin(), (QGradientStops { { 0.0, red }, { 1.0, green } }));
    const KLBezierPath &second = *paths.at(2);
    ASSERT_EQ(second.gradientOrigin().size(), 2);
    EXPECT_NEAR(second.gradientOrigin().at(0).first, 0.1, 1e-6);
    expectColor(second.gradientOrigin().at(0).second, 0.2, 0.4, 0.6, 0.5, "first stop");
    expectColor(second.gradientOrigin().at(1).second, 0, 0, 1, 0.25, "second stop");
    for (const KLBezierPath *path : { &first, &second }) {
        EXPECT_TRUE(path->gradientIsLinear());
        EXPECT_EQ(path->gradientBeginPoint100PerCent(), QPointF(5, 6));
        EXPECT_EQ(path->gradientEndPoint100PerCent(), QPointF(50, 60));
        EXPECT_EQ(path->gradientEndPointScaled(), QPointF(50, 60));
        ASSERT_TRUE(path->clipPath().has_value());
        EXPECT_EQ(*path->clipPath(), path->path());
    }
}

TEST(KLSVGtoBezierPathParser, GradientsThatCannotBeUsedAreNotKeptAndCutValuesReadWhatIsThere)
{
    const KLVectorImage image = loadedFixture("gradient-rejects.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    ASSERT_EQ(paths.size(), 3);

    // One colour only (a stop colour given as an attribute is not read).
    EXPECT_EQ(paths.at(0)->colorMode(), KLBezierPath::PlainColor);
    EXPECT_EQ(paths.at(0)->fillColorOrigin(), black);

    // A cut colour is no six-digit colour (black); a cut opacity reads the
    // number that is there, an empty one 0. The radial gradient without a
    // radius kept the centre and radius read before, from the gradient
    // without an id.
    const KLBezierPath &cut = *paths.at(1);
    EXPECT_EQ(cut.colorMode(), KLBezierPath::GradientColor);
    ASSERT_EQ(cut.gradientOrigin().size(), 3);
    expectColor(cut.gradientOrigin().at(0).second, 0, 0, 0, 0.2, "cut colour");
    expectColor(cut.gradientOrigin().at(1).second, 1, 1, 1, 1, "whole stop");
    expectColor(cut.gradientOrigin().at(2).second, 0, 1, 0, 0, "empty opacity");
    EXPECT_EQ(cut.gradientOrigin().at(2).first, 0.75);
    EXPECT_FALSE(cut.gradientIsLinear());
    EXPECT_EQ(cut.gradientBeginPoint100PerCent(), QPointF(1, 2));
    EXPECT_EQ(cut.gradientRadius100PerCent(), 3);

    // A reference must be written as url(...) to name a gradient.
    EXPECT_EQ(paths.at(2)->colorMode(), KLBezierPath::PlainColor);
}

TEST(KLSVGtoBezierPathParser, GradientShapesAreClippedAndRectsDrawTheGradientRectangle)
{
    const KLVectorImage image = loadedFixture("gradient-shapes.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    ASSERT_EQ(paths.size(), 2);

    const KLBezierPath &circle = *paths.at(0);
    EXPECT_EQ(circle.colorMode(), KLBezierPath::GradientColor);
    EXPECT_FALSE(circle.gradientIsLinear());
    EXPECT_EQ(circle.gradientBeginPoint100PerCent(), QPointF(30, 40));
    EXPECT_EQ(circle.gradientRadius100PerCent(), 15);
    ASSERT_TRUE(circle.clipPath().has_value());
    EXPECT_EQ(circle.clipPath()->boundingRect(), QRectF(15, 25, 30, 30));

    // The rect: the gradient's own rectangle (unmapped numbers) as outline,
    // moved by the rect's transform; the rect itself, unmoved and without
    // rounded corners, as clip; the gradient points mapped by the gradient's
    // transform.
    const KLBezierPath &rect = *paths.at(1);
    EXPECT_EQ(rect.colorMode(), KLBezierPath::GradientColor);
    EXPECT_TRUE(rect.gradientIsLinear());
    EXPECT_EQ(rect.path().boundingRect(), QRectF(100, 10, 4, 10));
    ASSERT_TRUE(rect.clipPath().has_value());
    EXPECT_EQ(outlineText(*rect.clipPath()), QStringLiteral("M1,2 L31,2 L31,42 L1,42 L1,2"));
    EXPECT_EQ(rect.gradientBeginPoint100PerCent(), QPointF(1, 21));
    EXPECT_EQ(rect.gradientEndPoint100PerCent(), QPointF(9, 41));
}

TEST(KLSVGtoBezierPathParser, UseDrawsTheDefinitionItselfWithItsOwnPaint)
{
    const KLVectorImage image = loadedFixture("use.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    // "href" without its prefix, and a reference to nothing, draw nothing.
    ASSERT_EQ(paths.size(), 3);
    // Twice the same object, with the paint of the later use.
    EXPECT_EQ(paths.at(0).get(), paths.at(2).get());
    EXPECT_EQ(paths.at(0)->drawingMode(), KLBezierPath::FillOnly);
    EXPECT_EQ(paths.at(0)->fillColorOrigin(), red);
    EXPECT_EQ(paths.at(0)->strokeColorOrigin(), black); // kept from the definition

    // Without paint attributes: filled black, the gradient stays in force;
    // position and transform of the use are not read.
    const KLBezierPath &shaded = *paths.at(1);
    EXPECT_EQ(shaded.drawingMode(), KLBezierPath::FillOnly);
    EXPECT_EQ(shaded.fillColorOrigin(), black);
    EXPECT_EQ(shaded.colorMode(), KLBezierPath::GradientColor);
    EXPECT_EQ(shaded.path().boundingRect(), QRectF(0, 0, 20, 20));
}

TEST(KLSVGtoBezierPathParser, ClipPathsAreMadeOfUse)
{
    const KLVectorImage image = loadedFixture("clip.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    ASSERT_EQ(paths.size(), 2);
    ASSERT_TRUE(paths.at(0)->clipPath().has_value());
    EXPECT_EQ(outlineText(*paths.at(0)->clipPath()), QStringLiteral("M0,0 L10,0 L10,10"));
    EXPECT_FALSE(paths.at(1)->clipPath().has_value());
}

TEST(KLSVGtoBezierPathParser, NamesWithoutCaseAndWithoutPrefix)
{
    const KLVectorImage image = loadedFixture("names.svg");
    EXPECT_EQ(image.viewBoxRect(), QRectF(1, 2, 3, 4));
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(outlineText(paths.at(0)->path()), QStringLiteral("M1,1 L2,2"));
    // A group's paint and transform do not reach its children.
    EXPECT_EQ(outlineText(paths.at(1)->path()), QStringLiteral("M5,5 L6,6"));
    EXPECT_EQ(paths.at(1)->fillColorOrigin(), black);
}

TEST(KLSVGtoBezierPathParser, ALaterFileKeepsWhatTheEarlierOneLeft)
{
    KLSVGtoBezierPathParser reader;
    const KLVectorImage first = reader.loadImageSVGAtURL(QUrl::fromLocalFile(svgFixture("width-factor.svg")));
    EXPECT_EQ(first.largeurEffective(), 0.75);
    EXPECT_TRUE(first.arrayBeziersPaths().isEmpty());

    const KLVectorImage second = reader.loadImageSVGAtPath(svgFixture("no-width-factor.svg"));
    EXPECT_EQ(second.largeurEffective(), 0.75);
    EXPECT_EQ(second.viewBoxRect(), QRectF(0, 0, 40, 30));
    // The definition of the first file is drawn by the second.
    ASSERT_EQ(second.arrayBeziersPaths().size(), 1);
    EXPECT_EQ(second.arrayBeziersPaths().first()->fillColorOrigin(), black);
    EXPECT_EQ(reader.arrayBeziersPaths(), second.arrayBeziersPaths());

    // restoreColors works on the latest drawing list.
    second.arrayBeziersPaths().first()->changeFillColor(red);
    reader.restoreColors();
    EXPECT_EQ(second.arrayBeziersPaths().first()->fillColorNew(), black);

    // A fresh reader has the effective width 1.
    EXPECT_EQ(loadedFixture("no-width-factor.svg").largeurEffective(), 1);
}

TEST(KLSVGtoBezierPathParser, DamagedMissingOrOversizedInputGivesWhatCouldBeRead)
{
    // Cut short: the paths read before the error.
    EXPECT_EQ(loadedFixture("cut-short.svg").arrayBeziersPaths().size(), 2);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KLSVGtoBezierPathParser reader;
    // Missing files, folders and other URLs give no paths and keep the view box.
    reader.loadImageSVGAtPath(svgFixture("viewbox-spaces.svg"));
    for (const KLVectorImage &image : { reader.loadImageSVGAtPath(dir.filePath(QStringLiteral("none.svg"))),
             reader.loadImageSVGAtPath(dir.path()),
             reader.loadImageSVGAtURL(QUrl(QStringLiteral("https://example.org/a.svg"))) }) {
        EXPECT_TRUE(image.arrayBeziersPaths().isEmpty());
        EXPECT_EQ(image.viewBoxRect(), QRectF(0, 0, 120, 80));
    }

    const auto write = [&](const char *name, const QByteArray &data) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName();
    };
    const QByteArray onePath = "<path d=\"M 0 0 L 10 10\"/>";

    // Too many elements.
    QByteArray many = "<svg>";
    for (qint64 i = 0; i < KLSVGtoBezierPathParser::maximumElementCount; ++i)
        many += "<g/>";
    const QString atLimit = write("at-limit.svg", many + onePath + "</svg>");
    EXPECT_TRUE(reader.loadImageSVGAtPath(atLimit).arrayBeziersPaths().isEmpty());
    const QString belowLimit = write("below-limit.svg", "<svg>" + onePath + many.mid(13) + "</svg>");
    EXPECT_EQ(reader.loadImageSVGAtPath(belowLimit).arrayBeziersPaths().size(), 1);

    // Too large a file.
    QByteArray large = "<svg>" + onePath + "<!--";
    large += QByteArray(KLSVGtoBezierPathParser::maximumFileSize, ' ');
    large += "--></svg>";
    EXPECT_TRUE(reader.loadImageSVGAtPath(write("large.svg", large)).arrayBeziersPaths().isEmpty());

    // One long definition drawn too many times.
    QByteArray longPath = "<svg xmlns:xlink=\"x\"><path id=\"p\" d=\"M 0 0";
    for (int i = 0; i < 10000; ++i)
        longPath += " L 1 " + QByteArray::number(i);
    longPath += "\"/>";
    for (int i = 0; i < 300; ++i)
        longPath += "<use xlink:href=\"#p\"/>";
    longPath += "</svg>";
    EXPECT_TRUE(reader.loadImageSVGAtPath(write("uses.svg", longPath)).arrayBeziersPaths().isEmpty());

    // One long clip shared by many short paths: each is drawn through it.
    QByteArray clipped = "<svg><path id=\"c\" d=\"M 0 0";
    for (int i = 0; i < 10000; ++i)
        clipped += " L 1 " + QByteArray::number(i);
    clipped += "\"/>";
    for (int i = 0; i < 300; ++i)
        clipped += "<path clip-path=\"url(#c)\" d=\"M 0 0 L 1 1\"/>";
    clipped += "</svg>";
    EXPECT_TRUE(reader.loadImageSVGAtPath(write("clips.svg", clipped)).arrayBeziersPaths().isEmpty());
}

} // namespace
