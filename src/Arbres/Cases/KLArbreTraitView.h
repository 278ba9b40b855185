#pragma once

#include "Arbres/Cases/KLArbreCaseView.h"
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class KLArbreCaseIndividuView;
class QPainterPath;
class QPen;

// A link line between two boxes of a tree chart: from the owner box (the
// child's) to the destination box (the parent's). The chart's canvas draws
// the links of the tree's list itself, in its own coordinates (y downwards);
// the link is never one of the canvas's boxes. It holds the look of the line
// (type, style, thickness, colour) and computes the line's path from the
// boxes' attach points on every draw.
//
// The owner, the destination and the spouse are boxes of the tree that the
// link refers to without owning them; the box that carries the link holds it
// (caseTrait), so invalidate must cut these references before the chart is
// dropped.
class KLArbreTraitView : public KLArbreCaseView
{
public:
    // Line types.
    static constexpr int kTypeCoude = 0;
    static constexpr int kTypeCoudeArrondi = 1;
    static constexpr int kTypeCourbe = 2;
    // Line styles.
    static constexpr int kStylePlein = 0;
    static constexpr int kStylePointille = 1;
    static constexpr int kStyleTiretsCourts = 2;
    static constexpr int kStyleTiretsRonds = 3;
    static constexpr int kStyleTiretsLongs = 4;
    // Where the owner lies beside the destination (positionParent).
    static constexpr int kPositionApres = 0; // right of it, or below in a horizontal tree
    static constexpr int kPositionAvant = 1; // left of it, or above
    static constexpr int kPositionAlignee = 2; // centres equal

    // A link of 1 point, black, straight and solid, joining no boxes; links
    // are never selectable.
    explicit KLArbreTraitView(const QRectF &frame = QRectF(), KLArbre *arbre = nullptr);

    // --- Boxes joined (not owned) ----------------------------------------------------
    KLArbreCaseView *caseProprietaire() const { return m_caseProprietaire; }
    void setCaseProprietaire(KLArbreCaseView *box) { m_caseProprietaire = box; }
    KLArbreCaseView *caseDestination() const { return m_caseDestination; }
    void setCaseDestination(KLArbreCaseView *box) { m_caseDestination = box; }
    // The spouse box of a parents' link; kept for the tree, never read here.
    KLArbreCaseIndividuView *caseConjoint() const { return m_caseConjoint; }
    void setCaseConjoint(KLArbreCaseIndividuView *box) { m_caseConjoint = box; }
    // A sex code the tree gives the link; kept, never read here.
    qint64 sexeCaseDestination() const { return m_sexeCaseDestination; }
    void setSexeCaseDestination(qint64 value) { m_sexeCaseDestination = value; }
    // Kept by needsUpdateRect (kPositionApres, kPositionAvant, kPositionAlignee).
    int positionParent() const { return m_positionParent; }
    void setPositionParent(int value) { m_positionParent = value; }

    // --- Look ------------------------------------------------------------------------
    double epaisseur() const { return m_epaisseur; }
    void setEpaisseur(double value) { m_epaisseur = value; }
    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor &value) { m_couleur = value; }
    int typeTrait() const { return m_typeTrait; }
    void setTypeTrait(int value) { m_typeTrait = value; }
    int styleTrait() const { return m_styleTrait; }
    void setStyleTrait(int value) { m_styleTrait = value; }
    // Whether a theme's link model is its fathers' (else its mothers').
    bool traitPere() const { return m_traitPere; }
    void setTraitPere(bool value) { m_traitPere = value; }

    // A new link of the same tree, frames, look and parent flag, joining no
    // boxes.
    std::shared_ptr<KLArbreTraitView> copy() const;
    std::shared_ptr<KLArbreCaseView> copyWithZone() const override;
    // Takes the other link's thickness, type, style and colour.
    void changeTraitWithTrait(const KLArbreTraitView &trait);

    // Recomputes positionParent and the frame, which spans both boxes, from
    // the boxes' frames (a missing box counts as an empty rectangle at the
    // origin) along the tree's orientation; an orientation without link
    // geometry gives an empty frame.
    void needsUpdateRect();

    // The three points of the line as drawRect chooses them.
    struct Points {
        QPointF debut; // on the destination
        QPointF centre;
        QPointF fin; // on the owner
        bool horizontal = false;
    };
    // None without both boxes, or in an orientation that has no link
    // geometry (3 and unknown codes).
    std::optional<Points> linkPoints() const;

    // Strokes the line between the boxes; the rectangle is ignored.
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;
    // Strokes one line of this link's look from the start to the end through
    // the centre: vertical, horizontal at the centre's height, vertical again
    // (horizontal false), or horizontal, vertical at the centre's x,
    // horizontal again (horizontal true). Nothing for a thickness of 0 or less.
    void drawTraitFromXDebut(QPainter &painter, double xDebut, double yDebut, double xFin, double yFin,
        double xCentre, double yCentre, bool horizontal) const;
    // The path and the pen drawTraitFromXDebut strokes.
    QPainterPath linkPath(double xDebut, double yDebut, double xFin, double yFin, double xCentre,
        double yCentre, bool horizontal) const;
    QPen linkPen() const;
    // Appends the quarter circle that rounds the corner point2 between the
    // end of the leg before it (point1) and the start of the leg after it
    // (point3); the radius is their horizontal distance.
    static void _ajouterArcToPath(
        QPainterPath &path, const QPointF &point1, const QPointF &point2, const QPointF &point3);

    // --- Archive -----------------------------------------------------------------------
    static const QString kClassName; // "KLArbreTraitView"
    QString className() const override { return kClassName; }
    // The link's look: type, style, colour and thickness, nothing of the box.
    void encodeWithCoder(KLKeyedArchive &archive) const override;
    void initWithCoder(const KLKeyedArchive &archive) override;

    // Ends the link's use: the base's release, then the boxes' references.
    void invalidate() override;

    // --- Named link models ----------------------------------------------------------------
    // There are no stored link models: these answer nothing.
    static const QString kTitreMenuTraits; // "Traits"
    static std::shared_ptr<KLArbreTraitView> caseTraitWithName(const QString &name);
    static QImage traitPreviewWithName(const QString &name);
    static QStringList modelesTraitsLiaisonDisponibles();
    // Writes nothing; answers an empty path.
    static QString archiveTrait(const KLArbreTraitView *trait, const QImage &preview);
    // The link archived in the file (as the root object of a keyed archive),
    // or none when there is no such file or it cannot be read.
    static std::shared_ptr<KLArbreTraitView> unarchiveTraitAtUrl(const QUrl &url);
    // The items of the menu titled kTitreMenuTraits.
    static KLMenuDescription menuModelesTraitsDisponibles();

private:
    KLArbreCaseView *m_caseProprietaire = nullptr;
    KLArbreCaseView *m_caseDestination = nullptr;
    int m_positionParent = kPositionApres;
    double m_epaisseur = 1;
    QColor m_couleur = Qt::black;
    int m_typeTrait = kTypeCoude;
    int m_styleTrait = kStylePlein;
    qint64 m_sexeCaseDestination = 0;
    KLArbreCaseIndividuView *m_caseConjoint = nullptr;
    bool m_traitPere = true;
};
