#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>

#include <memory>

class KLArbre;
class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLArbreTraitView;
class KLKeyedArchive;
class QPainter;

// The base of every element of a tree chart that the canvas shows: person
// boxes, link views and the input overlay. Not a widget: the canvas hands
// it a painter in canvas coordinates (y downwards) and it draws itself. The
// layout computes on its working frame (tempFrame); the tree copies the
// working frames into the frames when the layout is done. A box refers
// back to its tree without owning it.
class KLArbreCaseView
{
public:
    explicit KLArbreCaseView(const QRectF &frame = QRectF());
    virtual ~KLArbreCaseView();
    KLArbreCaseView(const KLArbreCaseView &) = delete;
    KLArbreCaseView &operator=(const KLArbreCaseView &) = delete;

    // --- Archive -----------------------------------------------------------------
    // The class a box is archived as; subclasses archive as their own class.
    static const QString kClassName; // "KLArbreCaseView"
    virtual QString className() const { return kClassName; }
    // Writes the box's keys into the archive (subclasses add theirs).
    virtual void encodeWithCoder(KLKeyedArchive &archive) const;
    // Reads the box's keys; a missing or damaged key leaves its default.
    virtual void initWithCoder(const KLKeyedArchive &archive);

    // --- Frames ------------------------------------------------------------------
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame) { m_frame = frame; }
    // Rotation about the frame's centre, in degrees.
    double frameCenterRotation() const { return m_frameCenterRotation; }
    void setFrameCenterRotation(double degrees) { m_frameCenterRotation = degrees; }
    // The frame the layout computes on; no other effect.
    QRectF tempFrame() const { return m_tempFrame; }
    void setTempFrame(const QRectF &frame) { m_tempFrame = frame; }
    QRectF frame100perCent() const { return m_frame100perCent; }
    void setFrame100perCent(const QRectF &frame) { m_frame100perCent = frame; }
    QRectF userModifiedFrame() const { return m_userModifiedFrame; }
    void setUserModifiedFrame(const QRectF &frame) { m_userModifiedFrame = frame; }
    // The user's displacement, added to the layout's origin.
    QSizeF deplacementRelatif() const { return m_deplacementRelatif; }
    void setDeplacementRelatif(const QSizeF &size) { m_deplacementRelatif = size; }
    // The stored frame of a template box.
    QRectF archivedFrame() const { return m_archivedFrame; }
    void setArchivedFrame(const QRectF &frame) { m_archivedFrame = frame; }
    bool shouldArchiveFrame() const { return m_shouldArchiveFrame; }
    void setShouldArchiveFrame(bool value) { m_shouldArchiveFrame = value; }

    // --- State ---------------------------------------------------------------------
    bool selected() const { return m_selected; }
    void setSelected(bool value) { m_selected = value; }
    bool selectable() const { return m_selectable; }
    void setSelectable(bool value) { m_selectable = value; }
    bool isContextualMenuVisible() const { return m_contextualMenuVisible; }
    void setContextualMenuVisible(bool value) { m_contextualMenuVisible = value; }

    // --- Companions ------------------------------------------------------------
    // The tree the element belongs to; not owned.
    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }
    // Attaches the element (and what it shows) to a tree.
    virtual void changeArbre(KLArbre *arbre);
    std::shared_ptr<KLArbreCaseApparence> apparence() const { return m_apparence; }
    void setApparence(const std::shared_ptr<KLArbreCaseApparence> &value) { m_apparence = value; }
    std::shared_ptr<KLArbreCaseContenu> contenu() const { return m_contenu; }
    void setContenu(const std::shared_ptr<KLArbreCaseContenu> &value) { m_contenu = value; }
    // The link view the box carries, or none.
    std::shared_ptr<KLArbreTraitView> caseTrait() const { return m_caseTrait; }
    void setCaseTrait(const std::shared_ptr<KLArbreTraitView> &value) { m_caseTrait = value; }

    // --- Measures --------------------------------------------------------------
    // The size the content needs.
    virtual QSizeF tailleNecessaire() const;
    // The relative enlargement in points, added to width and height.
    virtual double tailleRelative() const;
    // Sets the working frame (a person box fits its content into it).
    virtual void adjustTempFrameWithNewFrame(const QRectF &frame);
    // The extent along the generation axis (working-frame height in a
    // vertical tree, width in a horizontal one), or the rotated bounding
    // box's height; computed by calculeCoordsAvecRotation.
    double hauteurCaseAvecRotation() const { return m_hauteurCaseAvecRotation; }
    // How much wider and taller the rotated bounding box is than the
    // working frame; 0 without rotation.
    double offsetLargeurAvecRotation() const { return m_offsetLargeurAvecRotation; }
    double offsetHauteurAvecRotation() const { return m_offsetHauteurAvecRotation; }
    double tempMinXIfRotated() const;
    double tempMaxXIfRotated() const;
    double tempMaxXAvecRotationEtTailleRelative() const;
    // The top and the bottom of the box as drawn, rotation included.
    double minYIfRotated() const;
    double maxYIfRotated() const;
    // Where a link line attaches to the box, in canvas coordinates: 0 left,
    // 1 top, 2 right, 3 bottom (middles), 4 lower left and 5 lower right (20
    // points above the bottom), 6 top left, 7 bottom left; turned with the
    // box's rotation, the sides following it on a quarter turn when asked.
    QPointF pointAttache(int cote, bool autoRotate) const;
    // The rectangle that encloses the element as drawn, rotation included.
    virtual QRectF realRectWithRotation() const;
    // Sum of the top and bottom margins of the background image, in points.
    virtual double sommeMargesHauteBasseImgFond() const;
    // Computes the rotation measures from the working frame and the
    // appearance's rotation, along the tree's generation axis.
    virtual void calculeCoordsAvecRotation();

    // The row's average box height and approximate height, stored only.
    double moyenneHauteurCases() const { return m_moyenneHauteurCases; }
    void setMoyenneHauteurCases(double value) { m_moyenneHauteurCases = value; }
    double hauteurGenerationApproximative() const { return m_hauteurGenerationApproximative; }
    void setHauteurGenerationApproximative(double value) { m_hauteurGenerationApproximative = value; }
    // The largest approximate height of the box's texts (0 without texts).
    virtual double calculeHauteurApproximativePourCasesFixes() const;

    // Sizes the element: the base copies the frame into the working frame.
    virtual void autosize();
    virtual void autosizeAvecImageFond();
    // Whether a point of the canvas hits the element.
    virtual bool doesContainPointForSelection(const QPointF &point) const;
    // Moves the frame and records the move as the user's.
    virtual void moveCaseWithDeltaX(double deltaX, double deltaY);
    // Applies a box parameter {"typeParam", "newValue"}; returns the inverse
    // record {"typeParam", "newValue": the former value} (the caller adds
    // the box), empty for a code the element does not know.
    virtual QVariantMap changeParametre(const QVariantMap &change);
    // A tree parameter changed: codes 2, 5, 6 and 109 drop the drawing
    // cache of the appearance.
    virtual void paramsArbreDidChange(int code);
    // Surname and first-names order for the texts of the box.
    virtual void changeOrdreNomPrenoms(int ordre);
    // Drops the cached drawing.
    virtual void removeCache();
    // Releases tree, appearance, content and link view.
    virtual void invalidate();

    // Draws the element with the painter in canvas coordinates; the
    // rectangle is the part to redraw.
    virtual void drawRect(QPainter &painter, const QRectF &dirtyRect);

protected:
    // Whether the tree the element belongs to is vertical (true without
    // tree).
    bool isArbreVertical() const;

private:
    QRectF m_frame;
    double m_frameCenterRotation = 0;
    QRectF m_tempFrame;
    QRectF m_frame100perCent;
    QRectF m_userModifiedFrame;
    QSizeF m_deplacementRelatif { 0, 0 };
    QRectF m_archivedFrame;
    bool m_shouldArchiveFrame = false;
    bool m_selected = false;
    bool m_selectable = true;
    bool m_contextualMenuVisible = false;
    KLArbre *m_arbre = nullptr;
    std::shared_ptr<KLArbreCaseApparence> m_apparence;
    std::shared_ptr<KLArbreCaseContenu> m_contenu;
    std::shared_ptr<KLArbreTraitView> m_caseTrait;
    double m_hauteurCaseAvecRotation = 0;
    double m_offsetLargeurAvecRotation = 0;
    double m_offsetHauteurAvecRotation = 0;
    double m_moyenneHauteurCases = 0;
    double m_hauteurGenerationApproximative = 0;
};
