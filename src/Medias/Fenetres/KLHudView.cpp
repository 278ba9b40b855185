/*
 * Paints the translucent backgrounds of a picture's overlay bar and of the image buttons that go
 * with it, each in its own paintEvent.
 */
#include "Medias/Fenetres/KLHudView.h"

#include <QPainter>
#include <QPainterPath>

KLHudView::KLHudView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void KLHudView::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF band = rect();
    QPainterPath path;
    // The rounded shape and the rectangle overlap. The default odd-even rule would leave that
    // overlap unpainted; the winding rule fills their union in one pass, so the translucency stays
    // even.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(band, kCornerRadius, kCornerRadius);
    // The lower band squares the corners that touch the picture's bottom edge.
    path.addRect(QRectF(band.left(), band.bottom() - 5, band.width(), 5));
    painter.fillPath(path, QColor(0, 0, 0, qRound(0.6 * 255)));
}

KLHudButtonCell::KLHudButtonCell(const QString &imageName, QWidget *parent, int width)
    : KLImageView(parent)
{
    setFixedSize(width, kSize);
    setAlignment(Qt::AlignCenter);
    setPixmap(QPixmap(QStringLiteral(":/data/Images/") + imageName));
    setCursor(Qt::PointingHandCursor);
}

void KLHudButtonCell::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints the same widget, since
        // two painters may not be active on it together.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(77, 77, 77, qRound(0.5 * 255)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    KLImageView::paintEvent(event);
}
