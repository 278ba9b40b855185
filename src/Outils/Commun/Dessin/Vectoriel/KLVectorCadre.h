#pragma once

#include "Outils/Commun/Dessin/Vectoriel/KLVectorImage.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorImageCadreParams.h"
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

#include <optional>

class QPainter;

using KLVectorImageCadreParamsList = QList<KLVectorImageCadreParams>;

// A decorative frame drawn around a rectangle at a chosen width, with an
// optional background inside it. A model is a folder of nine SVG drawings
// (four corners, four edge pieces, a background) and a "Params.xml" file
// among the "Vectoriel/Cadres" resources; the drawing cache
// (KLDessin::cadreVectorielByName) loads each model once and hands out
// copies. A copy is laid out around one rectangle (cadreVectoriel), which
// records where every corner and edge piece goes, and drawn any number of
// times (drawCadre).
//
// The geometry is y-down: the top (Haut) parts sit at the smallest y. The
// top piece's view box (W × H) gives the band: H units become the band
// thickness and W units the length of one piece; corners are H × H, the
// side pieces H wide and W high.
class KLVectorCadre
{
public:
    // The most pieces an edge is made of, whatever its length.
    static constexpr int kMaxPiecesPerEdge = 10000;

    // The models: the folders of the frames resource folder (plain files are
    // skipped), by name without extension, sorted without regard to case or
    // accents.
    static QStringList cadresVectorielsDisponibles();
    static QStringList cadresVectorielsDisponiblesInFolder(const QString &folder);
    // One item per model in that order: titled with the text of the model's
    // name as a localisation key, the name as represented object.
    static KLMenuDescription menuCadresVectorielsDisponibles();

    // A copy of the model from the drawing cache laid out around the
    // rectangle: the frame outside it at the width, the background inside.
    // Nothing for an empty name (logged).
    static std::optional<KLVectorCadre> cadreVectoriel(
        const QString &motif, const QRectF &rect, double largeurCadre, bool avecCadre, bool avecFond);
    // An image twice the rectangle's size with the frame (25 points wide, no
    // background) drawn around the doubled rectangle inset by 25 points, so
    // that the frame's outer edge lies on the doubled rectangle.
    static QImage previewForCadreVectoriel(const QString &motif, const QRectF &rect);

    // The model of a resource folder: its nine parts read by one SVG reader
    // (missing parts draw nothing) and its parameter file.
    static KLVectorCadre initWithMotif(const QString &motif);
    static KLVectorCadre loadFromFolder(const QString &folder);

    // A new model with copies of the nine drawings and the three parameters;
    // no layout.
    KLVectorCadre modelCopy() const;

    // Lays this model out around the rectangle (see cadreVectoriel),
    // replacing any earlier layout.
    void layoutAroundRect(const QRectF &rect, double largeurCadre, bool avecCadre, bool avecFond);

    // Draws the laid-out frame: the background, then the top, right, bottom
    // and left edges, then the corners over the ends of the edges. Each part
    // is drawn from a working copy, so the model is never changed. Nothing
    // before a layout.
    void drawCadre(QPainter &painter) const;

    // One element start of the parameter file: "stretchPattern" (a flag),
    // "patternVisibleWidth" (a number) and "stretchFond" (a whole number, not
    // 0 for YES), in any case, each from its attribute "value".
    void parserDidStartElement(const QString &elementName, const QXmlStreamAttributes &attributes);

    const KLVectorImage &imgHautDroit() const { return m_imgHautDroit; }
    void setImgHautDroit(const KLVectorImage &image) { m_imgHautDroit = image; }
    const KLVectorImage &imgHautGauche() const { return m_imgHautGauche; }
    void setImgHautGauche(const KLVectorImage &image) { m_imgHautGauche = image; }
    const KLVectorImage &imgBasDroit() const { return m_imgBasDroit; }
    void setImgBasDroit(const KLVectorImage &image) { m_imgBasDroit = image; }
    const KLVectorImage &imgBasGauche() const { return m_imgBasGauche; }
    void setImgBasGauche(const KLVectorImage &image) { m_imgBasGauche = image; }
    const KLVectorImage &imgHaut() const { return m_imgHaut; }
    void setImgHaut(const KLVectorImage &image) { m_imgHaut = image; }
    const KLVectorImage &imgDroite() const { return m_imgDroite; }
    void setImgDroite(const KLVectorImage &image) { m_imgDroite = image; }
    const KLVectorImage &imgBas() const { return m_imgBas; }
    void setImgBas(const KLVectorImage &image) { m_imgBas = image; }
    const KLVectorImage &imgGauche() const { return m_imgGauche; }
    void setImgGauche(const KLVectorImage &image) { m_imgGauche = image; }
    const KLVectorImage &imgFond() const { return m_imgFond; }
    void setImgFond(const KLVectorImage &image) { m_imgFond = image; }

    // YES: each edge is one piece stretched over its length; NO: repeated
    // pieces.
    bool stretchPattern() const { return m_stretchPattern; }
    void setStretchPattern(bool stretch) { m_stretchPattern = stretch; }
    // The band is drawn frame width ÷ this thick; a value that is not
    // positive counts as 1.
    double patternVisibleWidth() const { return m_patternVisibleWidth; }
    void setPatternVisibleWidth(double width) { m_patternVisibleWidth = width; }
    // Kept with the model; the layout does not use it.
    bool stretchFond() const { return m_stretchFond; }
    void setStretchFond(bool stretch) { m_stretchFond = stretch; }
    bool avecCadre() const { return m_avecCadre; }
    void setAvecCadre(bool avecCadre) { m_avecCadre = avecCadre; }
    bool avecFond() const { return m_avecFond; }
    void setAvecFond(bool avecFond) { m_avecFond = avecFond; }

    // The drawing steps of each edge and of the background: the first step
    // scales the piece and puts it in place, each later one (scale 0) moves
    // it on by one piece length; the piece is drawn after every step.
    const KLVectorImageCadreParamsList &arrayImagesPatternHaut() const { return m_arrayImagesPatternHaut; }
    void setArrayImagesPatternHaut(const KLVectorImageCadreParamsList &l) { m_arrayImagesPatternHaut = l; }
    const KLVectorImageCadreParamsList &arrayImagesPatternDroit() const { return m_arrayImagesPatternDroit; }
    void setArrayImagesPatternDroit(const KLVectorImageCadreParamsList &l) { m_arrayImagesPatternDroit = l; }
    const KLVectorImageCadreParamsList &arrayImagesPatternBas() const { return m_arrayImagesPatternBas; }
    void setArrayImagesPatternBas(const KLVectorImageCadreParamsList &l) { m_arrayImagesPatternBas = l; }
    const KLVectorImageCadreParamsList &arrayImagesPatternGauche() const
    {
        return m_arrayImagesPatternGauche;
    }
    void setArrayImagesPatternGauche(const KLVectorImageCadreParamsList &l)
    {
        m_arrayImagesPatternGauche = l;
    }
    const KLVectorImageCadreParamsList &arrayImagesPatternFond() const { return m_arrayImagesPatternFond; }
    void setArrayImagesPatternFond(const KLVectorImageCadreParamsList &l) { m_arrayImagesPatternFond = l; }

    // The corner placements; none without a band.
    const std::optional<KLVectorImageCadreParams> &paramHautGauche() const { return m_paramHautGauche; }
    void setParamHautGauche(const std::optional<KLVectorImageCadreParams> &p) { m_paramHautGauche = p; }
    const std::optional<KLVectorImageCadreParams> &paramHautDroit() const { return m_paramHautDroit; }
    void setParamHautDroit(const std::optional<KLVectorImageCadreParams> &p) { m_paramHautDroit = p; }
    const std::optional<KLVectorImageCadreParams> &paramBasDroit() const { return m_paramBasDroit; }
    void setParamBasDroit(const std::optional<KLVectorImageCadreParams> &p) { m_paramBasDroit = p; }
    const std::optional<KLVectorImageCadreParams> &paramBasGauche() const { return m_paramBasGauche; }
    void setParamBasGauche(const std::optional<KLVectorImageCadreParams> &p) { m_paramBasGauche = p; }

private:
    void clearLayout();

    KLVectorImage m_imgHautDroit;
    KLVectorImage m_imgHautGauche;
    KLVectorImage m_imgBasDroit;
    KLVectorImage m_imgBasGauche;
    KLVectorImage m_imgHaut;
    KLVectorImage m_imgDroite;
    KLVectorImage m_imgBas;
    KLVectorImage m_imgGauche;
    KLVectorImage m_imgFond;
    bool m_stretchPattern = false;
    double m_patternVisibleWidth = 0;
    bool m_stretchFond = false;
    bool m_avecCadre = false;
    bool m_avecFond = false;
    KLVectorImageCadreParamsList m_arrayImagesPatternHaut;
    KLVectorImageCadreParamsList m_arrayImagesPatternDroit;
    KLVectorImageCadreParamsList m_arrayImagesPatternBas;
    KLVectorImageCadreParamsList m_arrayImagesPatternGauche;
    KLVectorImageCadreParamsList m_arrayImagesPatternFond;
    std::optional<KLVectorImageCadreParams> m_paramHautGauche;
    std::optional<KLVectorImageCadreParams> m_paramHautDroit;
    std::optional<KLVectorImageCadreParams> m_paramBasDroit;
    std::optional<KLVectorImageCadreParams> m_paramBasGauche;
};
