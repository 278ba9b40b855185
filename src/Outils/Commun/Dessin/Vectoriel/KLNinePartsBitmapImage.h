#pragma once

#include <QImage>
#include <QSizeF>

// A box background made of nine bitmaps (four corners, four edges and a
// centre) that composes to any size: the corners keep their proportions, the
// edges stretch between them and the centre fills the rest. The drawing cache
// (KLDessin::ninePartImageByName) loads one per model and shares it; nobody
// changes it after loading.
class KLNinePartsBitmapImage
{
public:
    // A new image of the size in points (one pixel a point; a fractional
    // size is lifted to the next whole pixel, the parts keep their exact
    // places) with the nine parts drawn scaled into their rectangles. The
    // corners are largeurCadre rounded up, or, when largeurCadre is not
    // positive, the height × ratioAngleHauteurImage rounded up. A part that
    // is null draws nothing; a size without area gives a null image.
    QImage compositeImageWithSize(const QSizeF &size, double largeurCadre) const;

    QSizeF tailleReelle() const { return m_tailleReelle; }
    void setTailleReelle(const QSizeF &value) { m_tailleReelle = value; }
    double ratioTailleReelle() const { return m_ratioTailleReelle; }
    void setRatioTailleReelle(double value) { m_ratioTailleReelle = value; }

    QImage imgHautGauche() const { return m_imgHautGauche; }
    void setImgHautGauche(const QImage &image) { m_imgHautGauche = image; }
    QImage imgHautDroit() const { return m_imgHautDroit; }
    void setImgHautDroit(const QImage &image) { m_imgHautDroit = image; }
    QImage imgBasDroit() const { return m_imgBasDroit; }
    void setImgBasDroit(const QImage &image) { m_imgBasDroit = image; }
    QImage imgBasGauche() const { return m_imgBasGauche; }
    void setImgBasGauche(const QImage &image) { m_imgBasGauche = image; }
    QImage imgHaut() const { return m_imgHaut; }
    void setImgHaut(const QImage &image) { m_imgHaut = image; }
    QImage imgDroite() const { return m_imgDroite; }
    void setImgDroite(const QImage &image) { m_imgDroite = image; }
    QImage imgBas() const { return m_imgBas; }
    void setImgBas(const QImage &image) { m_imgBas = image; }
    QImage imgGauche() const { return m_imgGauche; }
    void setImgGauche(const QImage &image) { m_imgGauche = image; }
    QImage imgFond() const { return m_imgFond; }
    void setImgFond(const QImage &image) { m_imgFond = image; }

    double ratioAngleLargeurImage() const { return m_ratioAngleLargeurImage; }
    void setRatioAngleLargeurImage(double value) { m_ratioAngleLargeurImage = value; }
    double ratioAngleHauteurImage() const { return m_ratioAngleHauteurImage; }
    void setRatioAngleHauteurImage(double value) { m_ratioAngleHauteurImage = value; }

    // The content margins as multiples of the corner size.
    double ratioMargeHautAngle() const { return m_ratioMargeHautAngle; }
    void setRatioMargeHautAngle(double value) { m_ratioMargeHautAngle = value; }
    double ratioMargeBasAngle() const { return m_ratioMargeBasAngle; }
    void setRatioMargeBasAngle(double value) { m_ratioMargeBasAngle = value; }
    double ratioMargeGaucheAngle() const { return m_ratioMargeGaucheAngle; }
    void setRatioMargeGaucheAngle(double value) { m_ratioMargeGaucheAngle = value; }
    double ratioMargeDroiteAngle() const { return m_ratioMargeDroiteAngle; }
    void setRatioMargeDroiteAngle(double value) { m_ratioMargeDroiteAngle = value; }

    // The content margins from the model's parameter file, in percent of the
    // natural width.
    double margeGauche() const { return m_margeGauche; }
    void setMargeGauche(double value) { m_margeGauche = value; }
    double margeHaut() const { return m_margeHaut; }
    void setMargeHaut(double value) { m_margeHaut = value; }
    double margeDroite() const { return m_margeDroite; }
    void setMargeDroite(double value) { m_margeDroite = value; }
    double margeBas() const { return m_margeBas; }
    void setMargeBas(double value) { m_margeBas = value; }

private:
    QSizeF m_tailleReelle;
    double m_ratioTailleReelle = 0;
    QImage m_imgHautGauche;
    QImage m_imgHautDroit;
    QImage m_imgBasDroit;
    QImage m_imgBasGauche;
    QImage m_imgHaut;
    QImage m_imgDroite;
    QImage m_imgBas;
    QImage m_imgGauche;
    QImage m_imgFond;
    double m_ratioAngleLargeurImage = 0;
    double m_ratioAngleHauteurImage = 0;
    double m_ratioMargeHautAngle = 0;
    double m_ratioMargeBasAngle = 0;
    double m_ratioMargeGaucheAngle = 0;
    double m_ratioMargeDroiteAngle = 0;
    double m_margeGauche = 0;
    double m_margeHaut = 0;
    double m_margeDroite = 0;
    double m_margeBas = 0;
};
