#pragma once

#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"

#include <QPainterPath>
#include <QPointF>

#include <memory>

class QTextLayout;

// The person text frame of a fan box: the texts are those of any person
// frame; this frame sets them inside an annular sector around the fan's
// centre, in one of three modes of the box content (modeTexteEventail):
//
//   0 radial: each field along a radius, the lines side by side across the
//     sector, read from the centre on the right half of the fan and from the
//     rim on the left half so that no text stands upside down;
//   1 tangent: each field a straight line across the middle radius, stacked
//     from the outer edge inwards, as wide as the sector at its height;
//   2 along the arc: each field bent glyph by glyph along a circle around the
//     centre, stacked from the outer edge inwards.
//
// Another code sizes as radial (keeping the natural widths) and draws as
// tangent. On screen, text smaller than 6 points is drawn as plain lines.
// Angles are in degrees, 0 to the right, growing clockwise on screen (y
// downwards); the fields keep their line angle in radians.
class KLArbreFrameIndiEventail : public KLArbreFrameIndividu
{
public:
    static const QString kClassName; // "KLArbreFrameIndiEventail"

    enum ModeTexte { kModeRadial = 0, kModeTangent = 1, kModePeripherique = 2 };

    // The margin of the text area on each side of the sector.
    static constexpr double kMargeTexte = 5;
    // Text lower than this on screen (points) is drawn as lines.
    static constexpr double kHauteurLisible = 6;

    explicit KLArbreFrameIndiEventail(
        const QRectF &frame = QRectF(), const std::shared_ptr<KLIndividuArbre> &individu = nullptr);
    ~KLArbreFrameIndiEventail() override;

    // The person frame's copy; the sector comes with the next layout.
    std::shared_ptr<KLArbreFrameView> copy() const override;
    QString className() const override { return kClassName; }

    // Takes the sector of the box: centre, start and end angles, inner and
    // outer radius, inner and outer chord, and whether the box is the root's.
    // The text area lies 5 points inside the sector on every side.
    void changeCoordonneesWithCenterPoint(const QPointF &centre, double angleDebut, double angleFin,
        double rayonInterieur, double rayonExterieur, double largeurInterieure, double largeurExterieure,
        bool isCasePC);
    // Sizes every field for the mode and gives each its line angle.
    void calculeTailleChampsPourArbreEventail(int mode);
    void _calculeTailleChampsModeRadial();
    void _calculeTailleChampsModeTangent();
    void _calculeTailleChampsModePeripherique();
    // A line factor of 0 or less takes the box content's (the person frame's
    // default when the content has none).
    void _loadFacteurInterligne();

    // Draws the fields in the sector; mode 2 bends them along their arcs.
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;
    void _drawTextePeripherique(QPainter &painter);

    // Whether the drawing goes to the screen (set by the box before it draws
    // the frame): printing and export always draw the texts.
    bool dessinEcran() const { return m_dessinEcran; }
    void setDessinEcran(bool value) { m_dessinEcran = value; }
    // The outline the text must stay in (the box's sector) and the radii of
    // that sector. Drawing along the arc clips only the glyphs that cross
    // it; the other modes are clipped by the box.
    void setCheminSecteur(const QPainterPath &chemin, double rayonInterieur, double rayonExterieur)
    {
        m_cheminSecteur = chemin;
        m_rayonSecteurInterieur = rayonInterieur;
        m_rayonSecteurExterieur = rayonExterieur;
    }
    const QPainterPath &cheminSecteur() const { return m_cheminSecteur; }
    // The tree's current zoom: the scale, or the zoom factor when the tree
    // zooms by resizing its views; 1 without tree.
    double zoomCourant() const;
    // True when the tallest line times the zoom is below 6 points on screen.
    bool isTextePetit() const;

    // --- Accessors ----------------------------------------------------------------------
    double angleDebut() const { return m_angleDebut; }
    void setAngleDebut(double value) { m_angleDebut = value; }
    double angleFin() const { return m_angleFin; }
    void setAngleFin(double value) { m_angleFin = value; }
    double rayonInterieur() const { return m_rayonInterieur; }
    void setRayonInterieur(double value) { m_rayonInterieur = value; }
    double rayonExterieur() const { return m_rayonExterieur; }
    void setRayonExterieur(double value) { m_rayonExterieur = value; }
    QPointF centerPoint() const { return m_centerPoint; }
    void setCenterPoint(const QPointF &value) { m_centerPoint = value; }
    double maxHauteurChamp() const { return m_maxHauteurChamp; }
    void setMaxHauteurChamp(double value) { m_maxHauteurChamp = value; }
    bool isFramePC() const { return m_isFramePC; }
    double hauteurTotaleChamps() const { return m_hauteurTotaleChamps; }
    void setHauteurTotaleChamps(double value) { m_hauteurTotaleChamps = value; }
    double yPremierChamp() const { return m_yPremierChamp; }
    int modeTexte() const { return m_modeTexte; }
    bool drawTextFromCenter() const { return m_drawTextFromCenter; }
    double largeurInterieureDisponible() const { return m_largeurInterieureDisponible; }
    double largeurExterieureDisponible() const { return m_largeurExterieureDisponible; }
    // The layout of the arc mode, made by the first arc sizing.
    const QTextLayout *layoutManager() const { return m_layout.get(); }

private:
    // The fields of the list in order (none where a code has no field).
    QList<std::shared_ptr<KLArbreFrameContenuChamp>> champs() const;
    void drawTexteDroit(QPainter &painter, const KLArbreFrameContenuChamp &champ, const QPointF &reference,
        bool miroir, bool petit, double z) const;

    double m_angleDebut = 0;
    double m_angleFin = 0;
    double m_rayonInterieur = 0;
    double m_rayonExterieur = 0;
    QPointF m_centerPoint;
    bool m_isFramePC = false;
    double m_hauteurTotaleChamps = 0;
    double m_yPremierChamp = 0;
    int m_modeTexte = 0;
    bool m_drawTextFromCenter = false;
    double m_maxHauteurChamp = 0;
    double m_largeurInterieureDisponible = 0;
    double m_largeurExterieureDisponible = 0;
    bool m_dessinEcran = true;
    QPainterPath m_cheminSecteur;
    double m_rayonSecteurInterieur = 0;
    double m_rayonSecteurExterieur = 0;
    std::unique_ptr<QTextLayout> m_layout;
};
