// Draws "resume_vide.jpg", the picture the summary palette shows when there
// is no summary to show: three pale boxes of a family tree joined by lines,
// on a soft gradient. No text, so that it serves every language.
//
//   g++ -std=c++20 -fPIC tools/resume-vide.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/resume-vide
//   QT_QPA_PLATFORM=offscreen /tmp/resume-vide resources/data/Resume/resume_vide.jpg
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resume_vide.jpg");
    QImage image(220, 170, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient background(0, 0, 0, image.height());
    background.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
    background.setColorAt(1, QColor(0xe9, 0xef, 0xf6));
    painter.fillRect(image.rect(), background);

    const QColor line(0xc3, 0xcf, 0xde);
    const QColor fill(0xf4, 0xf7, 0xfb);
    const QRectF top(80, 28, 60, 34);
    const QRectF left(30, 108, 60, 34);
    const QRectF right(130, 108, 60, 34);

    QPainterPath joins;
    joins.moveTo(top.center().x(), top.bottom());
    joins.lineTo(top.center().x(), 85);
    joins.moveTo(left.center().x(), left.top());
    joins.lineTo(left.center().x(), 85);
    joins.lineTo(right.center().x(), 85);
    joins.lineTo(right.center().x(), right.top());
    painter.setPen(QPen(line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(joins);

    painter.setBrush(fill);
    for (const QRectF &box : { top, left, right }) {
        painter.drawRoundedRect(box, 7, 7);
        // A head and shoulders in each box.
        const QPointF centre = box.center();
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(line);
        painter.drawEllipse(QPointF(centre.x(), centre.y() - 5), 5, 5);
        painter.drawChord(QRectF(centre.x() - 10, centre.y() + 2, 20, 18), 0, 180 * 16);
        painter.restore();
    }
    painter.end();
    return image.save(output, "JPG", 92) ? 0 : 1;
}
