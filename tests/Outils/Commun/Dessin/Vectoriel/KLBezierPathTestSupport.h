#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>

// A white canvas that the function paints on (antialiased like the program).
inline QImage paintedCanvas(int width, int height, const std::function<void(QPainter &)> &paint)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    return image;
}

// True when every channel of the pixel is within the tolerance of the colour.
inline bool pixelIs(const QImage &image, int x, int y, const QColor &color, int tolerance = 2)
{
    const QColor pixel = image.pixelColor(x, y);
    return std::abs(pixel.red() - color.red()) <= tolerance
        && std::abs(pixel.green() - color.green()) <= tolerance
        && std::abs(pixel.blue() - color.blue()) <= tolerance
        && std::abs(pixel.alpha() - color.alpha()) <= tolerance;
}

inline bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Counts the alert sounds while it lives; the previous sound comes back after.
class KLCountedAlerts
{
public:
    KLCountedAlerts()
        : m_previous(KLBezierPath::setAlertSound([this] { ++m_count; }))
    {
    }
    ~KLCountedAlerts() { KLBezierPath::setAlertSound(m_previous); }
    KLCountedAlerts(const KLCountedAlerts &) = delete;
    KLCountedAlerts &operator=(const KLCountedAlerts &) = delete;
    int count() const { return m_count; }

private:
    int m_count = 0;
    std::function<void()> m_previous;
};
