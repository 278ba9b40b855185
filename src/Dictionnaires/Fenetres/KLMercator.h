#pragma once

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

// Web Mercator: geographic points (decimal degrees) to world units, 0 to 1
// on both axes with x eastwards from the 180th meridian and y DOWNWARDS from
// the northern edge (the screen's way), and back. A world of zoom z spans
// 256 * 2^z pixels.
namespace KLMercator
{
// The latitudes beyond which the projection is cut (a square world).
inline constexpr double kMaxLatitude = 85.05112878;

inline double worldSize(double zoom)
{
    return 256.0 * std::exp2(zoom);
}

inline double worldX(double longitude)
{
    return (longitude + 180.0) / 360.0;
}

inline double worldY(double latitude)
{
    const double phi = std::clamp(latitude, -kMaxLatitude, kMaxLatitude) * std::numbers::pi / 180.0;
    return 0.5 - std::log(std::tan(std::numbers::pi / 4 + phi / 2)) / (2 * std::numbers::pi);
}

inline QPointF toWorld(double latitude, double longitude)
{
    return { worldX(longitude), worldY(latitude) };
}

inline double longitudeOf(double x)
{
    return x * 360.0 - 180.0;
}

inline double latitudeOf(double y)
{
    const double n = std::numbers::pi * (1 - 2 * y);
    return std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
}

// (latitude, longitude) of a world point.
inline QPointF toGeo(const QPointF &world)
{
    return { latitudeOf(world.y()), longitudeOf(world.x()) };
}

// The projection of one view: world centre and zoom, onto a viewport of
// the given size whose centre shows the world centre.
struct View {
    QPointF centreWorld;
    double zoom = 1;
    QSizeF size;

    double scale() const { return worldSize(zoom); }
    QPointF origin() const { return QPointF(size.width() / 2, size.height() / 2) - centreWorld * scale(); }
    // Pixel of a point given as longitude (x) and latitude (y), as the map's rings hold them.
    QPointF pixel(double longitude, double latitude) const
    {
        const double s = scale();
        const QPointF o = origin();
        return { o.x() + worldX(longitude) * s, o.y() + worldY(latitude) * s };
    }
    QPointF worldOfPixel(const QPointF &pixel) const { return (pixel - origin()) / scale(); }
};
} // namespace KLMercator
