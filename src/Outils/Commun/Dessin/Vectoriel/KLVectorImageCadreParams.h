#pragma once

#include <QPainterPath>
#include <QSizeF>

#include <optional>

// One placement of a frame part: translation (points), absolute scale ((0, 0)
// keeps the image's current scale), rotation in degrees and an optional clip.
class KLVectorImageCadreParams
{
public:
    QSizeF translation() const { return m_translation; }
    void setTranslation(const QSizeF &translation) { m_translation = translation; }
    QSizeF scale() const { return m_scale; }
    void setScale(const QSizeF &scale) { m_scale = scale; }
    double rotation() const { return m_rotation; }
    void setRotation(double rotation) { m_rotation = rotation; }
    const std::optional<QPainterPath> &clipPath() const { return m_clipPath; }
    void setClipPath(const std::optional<QPainterPath> &clip) { m_clipPath = clip; }

private:
    QSizeF m_translation { 0, 0 };
    QSizeF m_scale { 0, 0 };
    double m_rotation = 0;
    std::optional<QPainterPath> m_clipPath;
};
