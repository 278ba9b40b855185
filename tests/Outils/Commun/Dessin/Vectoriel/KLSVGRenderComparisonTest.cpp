// Files that a full SVG renderer reads as the reader does, drawn both ways.
#include "KLSVGReaderTestSupport.h"
#include "Outils/Commun/Dessin/Vectoriel/KLSVGtoBezierPathParser.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace
{

// Channels further apart than this make a pixel differ.
constexpr int channelTolerance = 40;
// On a canvas of 100 by 100 pixels, up to 200 may differ, which leaves room for edges smoothed
// differently.
constexpr double maximumDifferingShare = 0.02;

QImage drawnByReader(const QString &file, const QSize &size)
{
    // A fresh reader for each drawing, since a reader carries definitions and widths over from one
    // file to the next.
    KLSVGtoBezierPathParser reader;
    const KLVectorImage image = reader.loadImageSVGAtPath(file);
    QImage canvas(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and white matches the background asked of the renderer.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    image.drawPaths(painter, 1);
    return canvas;
}

// A pixel counts once, however many of its channels are too far apart; alpha is not compared. Both
// images must have the same size, because b is read at the coordinates of a, and that size must
// not be zero.
double differingShare(const QImage &a, const QImage &b)
{
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > channelTolerance
                || std::abs(qGreen(p) - qGreen(q)) > channelTolerance
                || std::abs(qBlue(p) - qBlue(q)) > channelTolerance)
                ++differing;
        }
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

TEST(KLSVGRenderComparison, FilesDrawnLikeAFullRenderer)
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (renderer.isEmpty())
        GTEST_SKIP() << "rsvg-convert (Debian package librsvg2-bin) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    for (const char *name :
        { "plain-fills.svg", "strokes.svg", "gradient-clipped.svg", "use.svg", "rect-matrix.svg" }) {
        const QString file = svgFixture("oracle/") + QLatin1String(name);
        KLSVGtoBezierPathParser reader;
        const QRectF viewBox = reader.loadImageSVGAtPath(file).viewBoxRect();
        ASSERT_FALSE(viewBox.isEmpty()) << name;
        const QSize size = viewBox.size().toSize();

        const QString png = dir.filePath(QLatin1String(name) + QStringLiteral(".png"));
        QProcess process;
        process.start(renderer,
            { QStringLiteral("--background-color=white"), QStringLiteral("--width=%1").arg(size.width()),
                QStringLiteral("--height=%1").arg(size.height()), QStringLiteral("--output=") + png, file });
        // Also false when the program could not be started, not just after 30 seconds.
        ASSERT_TRUE(process.waitForFinished(30000)) << name;
        ASSERT_EQ(process.exitCode(), 0) << name << process.readAllStandardError().constData();

        const QImage expected = QImage(png).convertToFormat(QImage::Format_ARGB32);
        // An image that failed to load has size 0 by 0, so it stops here before its pixels are
        // compared.
        ASSERT_EQ(expected.size(), size) << name;
        const QImage actual = drawnByReader(file, size);
        // The drawing shows something, and mostly the same.
        QImage blank(size, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        // Makes the next check meaningful: the reference differs from white in more than 10% of
        // its pixels, so a reader that drew nothing would exceed the 2% allowed.
        EXPECT_GT(differingShare(blank, expected), 0.1) << name;
        EXPECT_LE(differingShare(expected, actual), maximumDifferingShare) << name;
    }
}

} // namespace
