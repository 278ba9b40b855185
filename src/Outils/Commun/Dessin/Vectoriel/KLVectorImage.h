#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLBezierPath.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QPainter;

// The painted paths of one drawing, in drawing order. One path may stand in
// the list more than once (an SVG definition used twice).
using KLBezierPathList = QList<std::shared_ptr<KLBezierPath>>;

// One SVG drawing in memory: its painted paths, the file's view box, a
// bounding box computed once from the paths as given, and an effective width.
// Placing scales, rotates and moves all paths in place.
//
// Copying gives an image of copies of every path, at scale (1, 1) and
// rotation 0 again, whose bounding box is computed from the copied paths.
class KLVectorImage
{
public:
    KLVectorImage();
    // Keeps the list itself: its paths are shared with whoever gave them.
    KLVectorImage(const KLBezierPathList &paths, const QRectF &viewBox, double largeurEffective);
    KLVectorImage(const KLVectorImage &other);
    KLVectorImage &operator=(const KLVectorImage &other);
    KLVectorImage(KLVectorImage &&other) noexcept = default;
    KLVectorImage &operator=(KLVectorImage &&other) noexcept = default;
    ~KLVectorImage();

    const KLBezierPathList &arrayBeziersPaths() const { return m_paths; }

    QRectF viewBoxRect() const { return m_viewBoxRect; }
    void setViewBoxRect(const QRectF &rect) { m_viewBoxRect = rect; }
    // Smallest x and y of the path bounds with the largest path width and
    // height (not the union of the paths); (0, 0, 0, 0) without paths.
    QRectF boundingBox() const { return m_boundingBox; }
    void setBoundingBox(const QRectF &rect) { m_boundingBox = rect; }
    double largeurEffective() const { return m_largeurEffective; }
    void setLargeurEffective(double width) { m_largeurEffective = width; }

    // The absolute scale and the rotation (degrees) of the latest placement.
    QSizeF pathScale() const { return m_pathScale; }
    double rotation() const { return m_rotation; }

    // Draws every path in list order. The number is not used.
    void drawPaths(QPainter &painter, double unused = 1) const;

    // Places all paths: scaled relatively to the previous scale (a scale of
    // (0, 0) keeps the current one), then rotated by the degrees (90, 180 and
    // 270 shifted back onto the positive side), then translated. A path that
    // stands in the list more than once is placed once.
    void changeScale(const QSizeF &scale, const QSizeF &translation, double rotation);

    // Recolours the fill of every path (strokes keep their colours).
    void changePathsColor(const QColor &color);
    void shouldMixColor(bool mix, const QColor &color);

private:
    void computeBoundingBox();

    KLBezierPathList m_paths;
    QRectF m_viewBoxRect;
    QRectF m_boundingBox;
    QSizeF m_pathScale { 1, 1 };
    double m_rotation = 0;
    double m_largeurEffective = 1;
};
