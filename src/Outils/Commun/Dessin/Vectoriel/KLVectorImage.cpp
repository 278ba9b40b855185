/*
 * Holds the paths of one drawing and places, recolours and paints them as a group. Placement
 * rewrites the outlines themselves, so the image remembers its last absolute scale and turns each
 * new one into a factor relative to it. Callers that need the original outlines again must place a
 * copy.
 */
#include "Outils/Commun/Dessin/Vectoriel/KLVectorImage.h"

#include <QPainter>
#include <QSet>
#include <QTransform>

#include <algorithm>

namespace
{

// The ratio of the new scale to the previous one; a side already flattened
// to 0 stays flat rather than dividing by zero.
double relativeFactor(double scale, double previous)
{
    // Going from 0.5 to 1.5 gives 3, the factor the already scaled outline still needs.
    return previous == 0 ? 0 : scale / previous;
}

} // namespace

KLVectorImage::KLVectorImage() = default;

KLVectorImage::KLVectorImage(const KLBezierPathList &paths, const QRectF &viewBox, double largeurEffective)
    : m_paths(paths)
    , m_viewBoxRect(viewBox)
    , m_largeurEffective(largeurEffective)
{
    computeBoundingBox();
}

KLVectorImage::KLVectorImage(const KLVectorImage &other)
    : m_viewBoxRect(other.m_viewBoxRect)
    , m_largeurEffective(other.m_largeurEffective)
{
    m_paths.reserve(other.m_paths.size());
    // Every list entry gets a path of its own, so one that stood in the source list twice becomes
    // two independent paths here.
    for (const std::shared_ptr<KLBezierPath> &path : other.m_paths)
        m_paths.append(std::make_shared<KLBezierPath>(*path));
    computeBoundingBox();
}

KLVectorImage &KLVectorImage::operator=(const KLVectorImage &other)
{
    // The temporary is then moved in, which makes the path copies once. Without the check,
    // assigning an image to itself would reset its scale to (1, 1) and its rotation to 0.
    if (this != &other)
        *this = KLVectorImage(other);
    return *this;
}

KLVectorImage::~KLVectorImage() = default;

void KLVectorImage::computeBoundingBox()
{
    if (m_paths.isEmpty()) {
        m_boundingBox = QRectF();
        return;
    }
    // Each value is taken separately: bounds of (0, 0, 10, 10) and (50, 0, 20, 5) give (0, 0, 20,
    // 10), although the paths together reach x = 70.
    double x = 10000, y = 10000, width = 0, height = 0;
    for (const std::shared_ptr<KLBezierPath> &path : m_paths) {
        const QRectF bounds = path->path().boundingRect();
        x = std::min(x, bounds.x());
        y = std::min(y, bounds.y());
        width = std::max(width, bounds.width());
        height = std::max(height, bounds.height());
    }
    m_boundingBox = QRectF(x, y, width, height);
}

void KLVectorImage::drawPaths(QPainter &painter, double) const
{
    for (const std::shared_ptr<KLBezierPath> &path : m_paths)
        path->drawPath(painter);
}

void KLVectorImage::changeScale(const QSizeF &scale, const QSizeF &translation, double rotation)
{
    QSizeF relative(1, 1);
    // One side at 0 is still a new scale and flattens that side; only (0, 0) leaves the factor at
    // 1.
    if (scale.width() != 0 || scale.height() != 0) {
        relative = QSizeF(relativeFactor(scale.width(), m_pathScale.width()),
            relativeFactor(scale.height(), m_pathScale.height()));
        m_pathScale = scale;
    }
    m_rotation = rotation;

    const QRectF &bb = m_boundingBox;
    double dx = 0, dy = 0;
    if (rotation == 90) {
        dx = bb.width() * relative.width();
    } else if (rotation == 180) {
        dx = bb.width() * relative.width() + bb.x() * scale.width();
        dy = bb.height() * relative.height();
    } else if (rotation == 270) {
        dy = bb.width() * relative.width();
    }

    // Qt applies the call made last first, so points are scaled, then rotated, then moved. With
    // factor 2, no rotation and a move of (5, 5), the point (10, 20) lands on (25, 45).
    QTransform transform;
    transform.translate(translation.width() + dx, translation.height() + dy);
    transform.rotate(rotation);
    transform.scale(relative.width(), relative.height());
    // A path that stands in the list more than once is placed once.
    QSet<const KLBezierPath *> placed;
    for (const std::shared_ptr<KLBezierPath> &path : m_paths) {
        // Placing a shared path twice would compound the factor, 0.5 becoming 0.25.
        if (!placed.contains(path.get())) {
            placed.insert(path.get());
            path->scaleWithFactor(relative, transform, translation);
        }
    }
}

void KLVectorImage::changePathsColor(const QColor &color)
{
    // An image built from a path list shares those paths, so the new colour also shows for other
    // holders of them.
    for (const std::shared_ptr<KLBezierPath> &path : m_paths)
        path->changeFillColor(color);
}

void KLVectorImage::shouldMixColor(bool mix, const QColor &color)
{
    for (const std::shared_ptr<KLBezierPath> &path : m_paths)
        path->shouldMixColor(mix, color);
}
