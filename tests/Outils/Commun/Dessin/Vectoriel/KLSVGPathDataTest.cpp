/*
 * Checks how path data and transform texts become outlines, mostly by reading fixture files and
 * comparing each drawn path, in file order, with an expected outline in text form. Transform texts
 * are also given directly to the parser's static functions. The expected values record what this
 * reader does, which is narrower than the SVG standard.
 */
#include "KLSVGReaderTestSupport.h"
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParser.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLSVGPathData, CommandsExtendTheOutline)
{
    // The paths of the fixture, in order; the last three (no data to speak
    // of, and no "d" at all) give no path.
    struct Case {
        // Only shown when a check fails; the data really read is in the fixture, so both must be
        // changed together and kept in the same order.
        const char *data;
        const char *outline;
    };
    // After C with second control point 10,10 and end 10,0, S mirrors it to 2*10-10, 2*0-10 =
    // 10,-10; after a line it starts from the current point. Q, T and A add nothing and leave the
    // current point alone. Missing numbers count as 0, and H 30 20 keeps only the 20.
    const Case cases[] = {
        { "M 10 10 L 20 10 20 20", "M10,10 L20,10 L20,20" },
        { "M 10 10 20 20", "M10,10" },
        { "M 10 10 H 30 20", "M10,10 L20,10" },
        { "M 10 10 h 5 5", "M10,10 L20,10" },
        { "M 10 10 V 30 v 5", "M10,10 L10,30 L10,35" },
        { "m 5 5", "M5,5" },
        { "m 5 5 l 10 0", "M5,5 L15,5" },
        { "M 0 0 C 0 10 10 10 10 0 S 20 -10 20 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0" },
        { "M 0 0 C 0 10 10 10 10 0 s 10 -10 10 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0" },
        { "M 0 0 L 10 0 S 20 10 20 0", "M0,0 L10,0 C10,0 20,10 20,0" },
        { "M 0 0 Q 10 10 20 0 L 30 0", "M0,0 L30,0" },
        { "M 0 0 T 5 5 A 1 1 0 0 1 9 9 S 20 10 20 0", "M0,0 C0,0 20,10 20,0" },
        { "M 0 0 L 10 0 L 10 10", "M0,0 L10,0 L10,10" },
        { "M 0 0 L 10 0 L 10 10 z", "M0,0 L10,0 L10,10" },
        { "M 0 0 L 10 0 Z L 10 10", "M0,0 L10,0 L10,10" },
        { "L 10 10", "M0,0 L10,10" },
        { "M 0 0 L 10", "M0,0 L10,0" },
        { "M 0 0 C 1 2 3", "M0,0 C1,2 3,0 0,0" },
        { "M10-5L.5.5,3", "M10,-5 L0.5,3" },
        { "M 1e-5 2", "M1,-5" },
        { "M1,2c1,1,2,2,3,3,1,1,2,2,3,3", "M1,2 C2,3 3,4 4,5 C5,6 6,7 7,8" },
        { "tabs and line ends", "M1,2 L3,4" },
        { "M 0 0 L 1 1 L 99 99", "M0,0 L1,1 L99,99" },
    };
    const KLVectorImage image = loadedFixture("pathdata.svg");
    // Must stop the test on a mismatch, because the loop uses the path index to look up its case.
    ASSERT_EQ(image.arrayBeziersPaths().size(), std::size(cases));
    for (qsizetype i = 0; i < image.arrayBeziersPaths().size(); ++i) {
        const QPainterPath &path = image.arrayBeziersPaths().at(i)->path();
        EXPECT_EQ(outlineText(path), QLatin1String(cases[i].outline)) << cases[i].data;
        EXPECT_EQ(path.fillRule(), Qt::WindingFill) << cases[i].data;
    }
}

TEST(KLSVGPathData, PathsWithAnIdAreDefinitionsDrawnThroughUse)
{
    const KLVectorImage image = loadedFixture("definitions.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(outlineText(paths.at(0)->path()), QStringLiteral("M0,0 L1,0 L1,1"));
    EXPECT_EQ(outlineText(paths.at(1)->path()), QStringLiteral("M0,0 L5,0 L5,5"));
    EXPECT_EQ(paths.at(1)->drawingMode(), KLBezierPath::StrokeOnly);
    EXPECT_EQ(paths.at(1)->strokeColorOrigin(), QColor(0, 0, 255));
}

// The text has to begin with exactly "matrix(", otherwise the result is the identity. A comma ends
// the reading and the remaining numbers stay 0, so "matrix(1,0,0,1,10,20)" keeps just its first 1.
// Anything after the first matrix is ignored.
TEST(KLSVGPathData, TransformTextsGiveOnlyBlankSeparatedMatrices)
{
    struct Case {
        const char *text;
        QTransform transform;
    };
    const Case cases[] = {
        { "matrix(1 0 0 1 10 20)", QTransform::fromTranslate(10, 20) },
        { "matrix( 2\n0 0 3 -1.5 2.5e1 )", QTransform(2, 0, 0, 3, -1.5, 25) },
        { "matrix(1,0,0,1,10,20)", QTransform(1, 0, 0, 0, 0, 0) },
        { "matrix(1 2 3)", QTransform(1, 2, 3, 0, 0, 0) },
        { "matrix(1 0 0 1 5 5) translate(50 50)", QTransform::fromTranslate(5, 5) },
        { "matrix (1 0 0 1 5 5)", QTransform() },
        { "Matrix(1 0 0 1 5 5)", QTransform() },
        { "translate(10 20)", QTransform() },
        { "rotate(30)", QTransform() },
        { "scale(2)", QTransform() },
        { "skewX(10)", QTransform() },
        { "skewY(10)", QTransform() },
        { "matrix 1 0 0 1 5 5", QTransform() },
        { "", QTransform() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLSVGtoBezierPathParser::transformWithSVGString(QLatin1String(c.text)), c.transform)
            << c.text;

    const QTransform matrix(1, 2, 3, 4, 5, 6);
    // Points are row vectors: x = 1*1 + 3*1 + 5 = 9 and y = 2*1 + 4*1 + 6 = 12.
    EXPECT_EQ(KLSVGtoBezierPathParser::transformPoint(QPointF(1, 1), matrix), QPointF(1 + 3 + 5, 2 + 4 + 6));
}

TEST(KLSVGPathData, OnlyRectsApplyTheirTransform)
{
    const KLVectorImage image = loadedFixture("transforms.svg");
    const KLBezierPathList &paths = image.arrayBeziersPaths();
    ASSERT_EQ(paths.size(), 5);
    EXPECT_EQ(paths.at(0)->path().boundingRect(), QRectF(10, 20, 10, 10));
    // Width without height is what a horizontal outline gives; an empty path would have no width
    // either.
    EXPECT_EQ(paths.at(1)->path().boundingRect(), QRectF(0, 0, 10, 0));
    EXPECT_EQ(paths.at(2)->path().boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(paths.at(3)->path().boundingRect(), QRectF(1, 1, 20, 30));
    EXPECT_EQ(paths.at(4)->path().boundingRect(), QRectF(0, 0, 10, 10));
}

} // namespace
