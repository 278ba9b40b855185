#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

class KLNinePartsBitmapImage;

// The appearance of a tree box: its background (none, a colour, a gradient
// or a nine-part image), its border or vector frame, and its rotation. A
// plain value; a copy shares nothing but the cached drawing models.
class KLArbreCaseApparence
{
public:
    // Background kinds.
    static constexpr int kTypeFondAucun = 0;
    static constexpr int kTypeFondImage = 3;
    // Border kinds.
    static constexpr int kTypeBordureAucune = 0;

    int typeFond() const { return m_typeFond; }
    void setTypeFond(int value) { m_typeFond = value; }
    QColor couleurFond() const { return m_couleurFond; }
    void setCouleurFond(const QColor &value) { m_couleurFond = value; }
    QColor couleurGradientUn() const { return m_couleurGradientUn; }
    void setCouleurGradientUn(const QColor &value) { m_couleurGradientUn = value; }
    QColor couleurGradientDeux() const { return m_couleurGradientDeux; }
    void setCouleurGradientDeux(const QColor &value) { m_couleurGradientDeux = value; }
    double angleGradient() const { return m_angleGradient; }
    void setAngleGradient(double value) { m_angleGradient = value; }
    QString modeleImageFond() const { return m_modeleImageFond; }
    void setModeleImageFond(const QString &value) { m_modeleImageFond = value; }
    int typeBordure() const { return m_typeBordure; }
    void setTypeBordure(int value) { m_typeBordure = value; }
    int typeLigneBordure() const { return m_typeLigneBordure; }
    void setTypeLigneBordure(int value) { m_typeLigneBordure = value; }
    double largeurBordure() const { return m_largeurBordure; }
    void setLargeurBordure(double value) { m_largeurBordure = value; }
    QColor couleurBordure() const { return m_couleurBordure; }
    void setCouleurBordure(const QColor &value) { m_couleurBordure = value; }
    QString modeleCadreVectoriel() const { return m_modeleCadreVectoriel; }
    void setModeleCadreVectoriel(const QString &value) { m_modeleCadreVectoriel = value; }
    double largeurCadre() const { return m_largeurCadre; }
    void setLargeurCadre(double value) { m_largeurCadre = value; }
    // Rotation of the box in degrees.
    double rotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(double value) { m_rotationAngle = value; }
    // The fan chart's branch of this box is shifted.
    bool decalageBranche() const { return m_decalageBranche; }
    void setDecalageBranche(bool value) { m_decalageBranche = value; }

    // The drawing models built from the model names, kept until removeCache.
    const std::optional<KLVectorCadre> &cadreVectoriel() const { return m_cadreVectoriel; }
    void setCadreVectoriel(const std::optional<KLVectorCadre> &value) { m_cadreVectoriel = value; }
    std::shared_ptr<const KLNinePartsBitmapImage> imageFond() const { return m_imageFond; }
    void setImageFond(const std::shared_ptr<const KLNinePartsBitmapImage> &value) { m_imageFond = value; }
    // Drops the cached vector frame and background image.
    void removeCache();

private:
    int m_typeFond = kTypeFondAucun;
    QColor m_couleurFond = Qt::white;
    QColor m_couleurGradientUn = Qt::white;
    QColor m_couleurGradientDeux = Qt::white;
    double m_angleGradient = 0;
    QString m_modeleImageFond;
    int m_typeBordure = 1;
    int m_typeLigneBordure = 0;
    double m_largeurBordure = 1;
    QColor m_couleurBordure = Qt::black;
    QString m_modeleCadreVectoriel;
    double m_largeurCadre = 0;
    double m_rotationAngle = 0;
    bool m_decalageBranche = false;
    std::optional<KLVectorCadre> m_cadreVectoriel;
    std::shared_ptr<const KLNinePartsBitmapImage> m_imageFond;
};
