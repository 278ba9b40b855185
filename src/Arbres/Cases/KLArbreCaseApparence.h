#pragma once

#include "Arbres/Cases/KLArbreRevisionMesures.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Commun/Dessin/Vectoriel/KLVectorCadre.h"
#include "Outils/Controls/KLMenuItemDescription.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class KLNinePartsBitmapImage;

// The look of a tree box apart from its text: its fill (none, a colour, a
// gradient or a nine-part background image), its border (none, a line or a
// decorative vector frame), its rotation and, in fan charts, the shift of
// its branch. A plain value that draws nothing: the box reads it, and keeps
// in it the drawing models built from its model names (the caches), which a
// copy or a read appearance never carries.
//
// The class also gives the built-in lists of vector-frame and background
// models, ordered by their display texts, and menus of them.
class KLArbreCaseApparence
{
public:
    // The class of its archive object.
    static const QString kClassName; // "KLArbreCaseApparence"

    // Fill kinds.
    static constexpr int kTypeFondAucun = 0;
    static constexpr int kTypeFondCouleur = 1;
    static constexpr int kTypeFondGradient = 2;
    static constexpr int kTypeFondImage = 3;
    // Border kinds.
    static constexpr int kTypeBordureAucune = 0;
    static constexpr int kTypeBordureLigne = 1;
    static constexpr int kTypeBordureCadre = 2;
    // Corners of a line border.
    static constexpr int kTypeLigneCarree = 0;
    static constexpr int kTypeLigneArrondie = 1;

    // The vector frame written for an appearance that names none.
    static const QString kModeleCadreParDefaut; // "PhotoDentelle"
    // The titles of the two model menus.
    static const QString kTitreMenuCadres; // "Cadres de case"
    static const QString kTitreMenuImagesFond; // "Images fond"

    // The defaults: a cream fill, a dark blue line of 1 point with square
    // corners, the frame "PhotoDentelle" 5 points wide, the parchment
    // background, a light grey to white gradient at 90 degrees, no rotation,
    // no branch shift.
    KLArbreCaseApparence();
    // A copy holds every look setting, but neither the caches nor the
    // branch shift.
    KLArbreCaseApparence(const KLArbreCaseApparence &other);
    KLArbreCaseApparence &operator=(const KLArbreCaseApparence &other);
    std::shared_ptr<KLArbreCaseApparence> copyWithZone() const;

    // Every setting back to its default, the caches dropped; the branch shift
    // is left as it is.
    void defaultParams();
    void invalidate() { }
    // The two gradient colours change places.
    void swapGradientColors();
    void changeRotationAngle(double angle) { m_rotationAngle = angle; }

    // The archive object (class kClassName). An appearance without a frame
    // model takes "PhotoDentelle" first, which is then written.
    KLKeyedArchive encodeWithCoder();
    // An appearance read from its archive object, from the defaults: a
    // missing key gives 0, none or NO (the frame model stays
    // "PhotoDentelle"); a fill colour that does not read keeps its default.
    static KLArbreCaseApparence initWithCoder(const KLKeyedArchive &archive);

    // The built-in vector-frame models (ten), ordered by display text.
    static QStringList modelesCadresCaseDisponibles();
    // One item per frame model: its display text, the name as represented object.
    static KLMenuDescription menuCadresCaseDisponibles();
    // The built-in background models (five), ordered by display text; the
    // tree kind does not change the list.
    static QStringList modelesImageCaseDisponibles(int typeArbre);
    static KLMenuDescription menuImagesFondDisponibles(int typeArbre);
    // The model names ordered by their display texts (the localised text of
    // each name): by the search fold of the texts, ties by the locale's
    // collation of the texts, then by name; each name once.
    static QStringList namesOrderedByDisplayText(const QStringList &names);

    int typeFond() const { return m_typeFond; }
    // The fill kind and the background model are what a box's size depends
    // on: a change of either moves the measuring revision on.
    void setTypeFond(int value)
    {
        if (value != m_typeFond)
            KLArbreRevisionMesures::avance();
        m_typeFond = value;
    }
    QColor couleurFond() const { return m_couleurFond; }
    void setCouleurFond(const QColor &value) { m_couleurFond = value; }
    QColor couleurGradientUn() const { return m_couleurGradientUn; }
    void setCouleurGradientUn(const QColor &value) { m_couleurGradientUn = value; }
    QColor couleurGradientDeux() const { return m_couleurGradientDeux; }
    void setCouleurGradientDeux(const QColor &value) { m_couleurGradientDeux = value; }
    // Gradient angle in degrees.
    double angleGradient() const { return m_angleGradient; }
    void setAngleGradient(double value) { m_angleGradient = value; }
    QString modeleImageFond() const { return m_modeleImageFond; }
    void setModeleImageFond(const QString &value)
    {
        if (value != m_modeleImageFond)
            KLArbreRevisionMesures::avance();
        m_modeleImageFond = value;
    }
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
    // Rotation of the box about its centre, in degrees.
    double rotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(double value) { m_rotationAngle = value; }
    // Fan charts: the box belongs to a shifted branch, along this axis (degrees).
    bool decalageBranche() const { return m_decalageBranche; }
    void setDecalageBranche(bool value) { m_decalageBranche = value; }
    double decalageAxe() const { return m_decalageAxe; }
    void setDecalageAxe(double value) { m_decalageAxe = value; }

    // The drawing models built from the model names, kept until removeCache.
    const std::optional<KLVectorCadre> &cadreVectoriel() const { return m_cadreVectoriel; }
    void setCadreVectoriel(const std::optional<KLVectorCadre> &value) { m_cadreVectoriel = value; }
    std::shared_ptr<const KLNinePartsBitmapImage> imageFond() const { return m_imageFond; }
    void setImageFond(const std::shared_ptr<const KLNinePartsBitmapImage> &value) { m_imageFond = value; }
    // The background picture composed from imageFond for the box, at the
    // size its largest zoom needs; a null image until composed.
    const QImage &imageFondComposee() const { return m_imageFondComposee; }
    void setImageFondComposee(const QImage &image) { m_imageFondComposee = image; }
    // Drops the cached vector frame and background images.
    void removeCache();

private:
    int m_typeFond = kTypeFondCouleur;
    QColor m_couleurFond;
    QColor m_couleurGradientUn;
    QColor m_couleurGradientDeux;
    double m_angleGradient = 90;
    QString m_modeleImageFond;
    int m_typeBordure = kTypeBordureLigne;
    int m_typeLigneBordure = kTypeLigneCarree;
    double m_largeurBordure = 1;
    QColor m_couleurBordure;
    double m_largeurCadre = 5;
    QString m_modeleCadreVectoriel;
    double m_rotationAngle = 0;
    bool m_decalageBranche = false;
    double m_decalageAxe = 0;
    std::optional<KLVectorCadre> m_cadreVectoriel;
    std::shared_ptr<const KLNinePartsBitmapImage> m_imageFond;
    QImage m_imageFondComposee;
};
