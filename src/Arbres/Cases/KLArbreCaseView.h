#pragma once

#include "Arbres/Cases/KLArbreDrawContext.h"
#include "Arbres/Cases/KLArbreMouseEvent.h"
#include "Arbres/Cases/KLArbreRevisionMesures.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLArbre;
class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLArbreFrameView;
class KLArbreTraitView;
class KLBezierPath;
class KLKeyedArchive;
class QPainter;

// The base of every element of a tree chart that the canvas shows: person
// boxes, link views and the input overlay. Not a widget: the canvas hands
// it a painter in canvas coordinates (y downwards) and it draws itself. The
// layout computes on its working frame (tempFrame); the tree copies the
// working frames into the frames when the layout is done. A box refers
// back to its tree without owning it.
//
// A box owns its appearance, its text frames and its link view; it shares
// its content with its text frames. invalidate cuts every reference before
// the box is dropped. Boxes live in shared pointers; undo records keep weak
// references to them (weak_from_this), so that a box gone since is skipped.
class KLArbreCaseView : public std::enable_shared_from_this<KLArbreCaseView>
{
public:
    // Where a right click released on the element goes.
    enum class MouseRoute {
        // The canvas's own handling, as if the element were not there.
        NextResponder,
        // To the canvas as its own right click.
        Canvas,
        // The element opened its context menu.
        Handled,
    };

    // A box with its frame on the canvas, selectable, unselected, belonging
    // to the tree (not owned, may be nullptr); every other field is zero,
    // none or false until sizing, layout or the subclass fills it.
    explicit KLArbreCaseView(const QRectF &frame = QRectF(), KLArbre *arbre = nullptr);
    virtual ~KLArbreCaseView();
    KLArbreCaseView(const KLArbreCaseView &) = delete;
    KLArbreCaseView &operator=(const KLArbreCaseView &) = delete;

    // A new element of the same class with the frame, rotation, selection,
    // tree, preview flag, full-size, working and archived frames, background
    // margins, copies of the appearance and the content, and a copy of each
    // text frame pointing to the content copy. The copy is not selectable
    // and has no move, relative size, link view or cache until its creator
    // gives them. Subclasses copy their own fields after copyBaseTo.
    virtual std::shared_ptr<KLArbreCaseView> copyWithZone() const;
    // Hook to fill the box from the tree's data; nothing here.
    virtual void loadCase(bool withCache);

    // --- Archive -----------------------------------------------------------------
    // The class a box is archived as; subclasses archive as their own class.
    static const QString kClassName; // "KLArbreCaseView"
    virtual QString className() const { return kClassName; }
    // Every class a box's archive may hold, for the readers of tree files and
    // themes (the frames of the subclasses add theirs).
    static QStringList classesArchivees();
    // Writes the box's keys into the archive (subclasses add theirs). A box
    // that archives its frame (a template box of a theme) writes its view
    // frame and archived frame first.
    virtual void encodeWithCoder(KLKeyedArchive &archive) const;
    // Reads the box's keys into a box just made; a missing or damaged key
    // leaves its default, a damaged object reads as none.
    virtual void initWithCoder(const KLKeyedArchive &archive);
    // The text frame classes a box reads back and a new frame of one of
    // them (none for another name); the base box reads none.
    virtual QStringList archivedFrameClasses() const;
    virtual std::shared_ptr<KLArbreFrameView> newFrameOfClass(const QString &className) const;

    // --- Frames ------------------------------------------------------------------
    QRectF frame() const { return m_frame; }
    // Sets the frame; a person box adds its implex button and rotation.
    virtual void setFrame(const QRectF &frame) { m_frame = frame; }
    // Rotation about the frame's centre, in degrees.
    double frameCenterRotation() const { return m_frameCenterRotation; }
    // The box as it is drawn before its turn: once a turned box has been
    // laid out, its frame is the rectangle that holds the turned box; the
    // box itself keeps the size it had upright, about the same centre.
    QRectF frameDroit() const { return rectangleDroit(m_frame, m_frame100perCent, m_frameCenterRotation); }
    static QRectF rectangleDroit(const QRectF &frame, const QRectF &frame100perCent, double rotation);
    void setFrameCenterRotation(double degrees) { m_frameCenterRotation = degrees; }
    // The frame the layout computes on; no other effect.
    QRectF tempFrame() const { return m_tempFrame; }
    void setTempFrame(const QRectF &frame) { m_tempFrame = frame; }
    // Moves the working frame along the row axis to start at debut: its x in
    // a vertical tree, its y in a horizontal one.
    void setTempDebutLigne(double debut, bool vertical)
    {
        if (vertical)
            m_tempFrame.moveLeft(debut);
        else
            m_tempFrame.moveTop(debut);
    }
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

    // --- Preview -------------------------------------------------------------------
    // The box is drawn in a theme or content preview; both setters pass the
    // state on to every text frame.
    virtual bool isPreview() const { return m_isPreview; }
    virtual void setIsPreview(bool value);
    virtual double previewZoomFactor() const { return m_previewZoomFactor; }
    virtual void setPreviewZoomFactor(double value);

    // --- Companions ------------------------------------------------------------
    // The tree the element belongs to; not owned. The setter gives it to
    // every text frame as well, not to the content.
    KLArbre *arbre() const { return m_arbre; }
    virtual void setArbre(KLArbre *arbre);
    // Moves the element to a tree: its content and text frames take it,
    // and the content reloads each frame.
    virtual void changeArbre(KLArbre *arbre);
    // The box keeps a copy of the appearance it is given (without its
    // caches), so that changing one box never changes another or its theme.
    std::shared_ptr<KLArbreCaseApparence> apparence() const { return m_apparence; }
    // The look without taking a share of it, for the layout's passes.
    const KLArbreCaseApparence *apparenceLue() const { return m_apparence.get(); }
    void setApparence(const std::shared_ptr<KLArbreCaseApparence> &value);
    // The content, shared with the text frames.
    std::shared_ptr<KLArbreCaseContenu> contenu() const { return m_contenu; }
    void setContenu(const std::shared_ptr<KLArbreCaseContenu> &value)
    {
        KLArbreRevisionMesures::avance();
        m_contenu = value;
    }
    // The link view the box carries, or none; kept as given, not copied.
    virtual std::shared_ptr<KLArbreTraitView> caseTrait() const { return m_caseTrait; }
    virtual void setCaseTrait(const std::shared_ptr<KLArbreTraitView> &value) { m_caseTrait = value; }
    // The text frames in drawing order (a person box: its person frame
    // first). The setter keeps copies of the given frames, each sharing the
    // box's content. Frames whose measuring and placing a person box
    // deferred (it kept its measured size) are measured and placed first.
    const QList<std::shared_ptr<KLArbreFrameView>> &arrayFrames() const
    {
        if (m_framesEnAttente)
            placerFramesEnAttente();
        return m_arrayFrames;
    }
    void setArrayFrames(const QList<std::shared_ptr<KLArbreFrameView>> &frames);

    // --- Measures --------------------------------------------------------------
    // The size the whole box needs, written by its sizing.
    virtual QSizeF tailleNecessaire() const;
    void setTailleNecessaire(const QSizeF &size) { m_tailleNecessaire = size; }
    // The size its text frames need, written by its sizing.
    QSizeF tailleNecessaireFrames() const { return m_tailleNecessaireFrames; }
    void setTailleNecessaireFrames(const QSizeF &size) { m_tailleNecessaireFrames = size; }
    // The relative enlargement in points, added to width and height.
    virtual double tailleRelative() const;
    void setTailleRelative(double value) { m_tailleRelative = value; }
    // The width of the frame of a nine-part background image.
    double largeurCadreImageFond() const { return m_largeurCadreImageFond; }
    void setLargeurCadreImageFond(double value) { m_largeurCadreImageFond = value; }
    void setSommeMargesHauteBasseImgFond(double value) { m_sommeMargesHauteBasseImgFond = value; }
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
    // Whether a point of the canvas selects the element. On a template tree
    // shown to the user (not in the designer) an empty person box is never
    // hit, and a box is hit only 14 points inside its edges (12 inside the
    // turned rectangle of a box at 270 degrees).
    virtual bool doesContainPointForSelection(const QPointF &point) const;
    // A right click released on the element: with Alt held it goes to the
    // canvas; otherwise the box marks its menu visible, asks to be redrawn
    // and shows its menu. Links let the canvas handle it.
    virtual MouseRoute rightMouseUp(const KLArbreMouseEvent &event);
    // Hook for the box's context menu; nothing here.
    virtual void showMenuContextuelForEvent(const KLArbreMouseEvent &event);
    // Asks the canvas to redraw.
    void setNeedsDisplay();
    // Moves the frame and records the move as the user's: the accumulated
    // move and the origin of userModifiedFrame; the working frame stays.
    virtual void moveCaseWithDeltaX(double deltaX, double deltaY);
    // Has the link view recompute its frame, and with propagate the link
    // view of the box at its other end.
    virtual void updateCaseTraits(bool propagate);
    // The line drawn where a text is missing: one segment of the text
    // length (at most the total length) at the origin's height, starting at
    // the origin's x for left alignment, or measured from 0 for the right (1)
    // and centred (2) alignments; line width textSize / 1.5.
    static KLBezierPath replacementLineForTextSize(
        double textSize, double totalLength, double textLength, unsigned alignement, const QPointF &origin);
    // --- Box parameters -----------------------------------------------------------
    // The keys of a parameter change and of the record it answers.
    static const QString kCleCaseView; // "caseView"
    static const QString kCleTypeParam; // "typeParam"
    static const QString kCleNewValue; // "newValue"
    // Applies a parameter change {"typeParam": code, "newValue": value}
    // through the change operation of its code (0 relative size, 1 to 7 fill,
    // 50 to 55 border, 100 rotation, 200 to 212 text formats, 230 content
    // model by name, 240 to 243 font, 270 to 276 photo, 300 to 303 link) and
    // answers the inverse record {"caseView": this box (see caseViewOfRecord),
    // "typeParam": the code as given, "newValue": the former value}; applying
    // the record to the box restores that value. Floats are read and recorded
    // in single precision. A code the box does not know changes nothing and
    // its record has no "newValue"; a change without "typeParam" changes
    // nothing and answers only {"caseView"}. Afterwards a box holding a cached
    // rendering drops it (removeCache). Nothing is re-sized or redrawn.
    virtual QVariantMap changeParametre(const QVariantMap &change);
    // The same change by its code and value; answers the former value (none
    // for an unknown code, or a colour or text of an object the box lacks),
    // which the same code takes to undo it.
    QVariant changeParametreCode(int code, const QVariant &value);
    // The kind of value a code takes: the codes of the first four kinds have
    // a typed form of changeParametreCode below; the others (texts, the
    // gradient swap, the content model, unknown codes) only the general one.
    enum class GenreParametre { Couleur, Flottant, Entier, Booleen, Autre };
    static GenreParametre genreParametre(int code);
    // The typed forms, for a code of their kind (another code changes
    // nothing and answers none or zero): the same change and the same former
    // value as changeParametreCode, without the trip through QVariant. The
    // former colour comes back in ancien, with true, or no colour (an invalid
    // one) with false when the box lacks the object that holds it; floats
    // are taken and answered in single precision.
    bool changeParametreCouleur(int code, const QColor &couleur, QColor &ancien);
    float changeParametreFlottant(int code, float valeur);
    int changeParametreEntier(int code, int valeur);
    bool changeParametreBooleen(int code, bool valeur);
    // The box a record names under "caseView" (stored as a KLArbreCaseView
    // pointer, not owned), or nullptr.
    static KLArbreCaseView *caseViewOfRecord(const QVariantMap &record);

    // Grows userModifiedFrame's width and height by the difference with the
    // former relative size, then keeps the new one (points).
    virtual void changeTailleRelative(double taille);

    // --- Appearance changes ---------------------------------------------------------
    // Each sets the field of the box's appearance (nothing without one).
    virtual void changeTypeFond(int type);
    virtual void changeCouleurFond(const QColor &couleur);
    virtual void changeCouleurGradientUn(const QColor &couleur);
    virtual void changeCouleurGradientDeux(const QColor &couleur);
    virtual void intervertirCouleursGradient();
    virtual void changeAngleGradient(double angle);
    // Also drops the background image built from the former model.
    virtual void changeModeleImageFond(const QString &modele);
    virtual void changeTypeBordure(int type);
    virtual void changeTypeLigneBordure(int type);
    virtual void changeCouleurBordure(const QColor &couleur);
    virtual void changeLargeurBordure(double largeur);
    virtual void changeModeleCadre(const QString &modele);
    virtual void changeLargeurCadre(double largeur);
    // The appearance's angle, the box turned about its centre by it, then
    // the rotation figures recomputed.
    virtual void changeRotationAngle(double angle);

    // --- Content changes ---------------------------------------------------------
    // Applies a content model: the box content takes over its settings and
    // lists and each text frame refreshes.
    virtual void changeContenusFrameFromContenuCase(const KLArbreCaseContenu *contenu);
    // The box content becomes a clone of the given one and each text frame
    // refreshes.
    virtual void changeCaseContenu(const KLArbreCaseContenu &contenu);
    // Each frame's content takes the font, then the frame's fields take it
    // and the frame refreshes.
    virtual void changePolice(const QString &nomPolice);
    virtual void changeTailleRelativePolice(double taille);
    // Each frame's content takes the text colour and the frame redraws its
    // texts in it (a fan box redraws its sector).
    virtual void changeCouleurPolice(const QColor &couleur);
    // Each frame's content takes the alignment code, the frame aligns its
    // fields and refreshes (a fan box redraws its sector).
    virtual void changeAlignement(quint64 alignement);
    virtual void changeFacteurInterligne(double facteur);
    // Surname and first-names order: each frame's content and field list
    // take it and the frame refreshes.
    virtual void changeOrdreNomPrenoms(int ordre);
    // The text formats: each frame's content takes the format, which its
    // field list recomputes, then the frame refreshes. The suffix switch is
    // set on the box content itself first.
    virtual void changeFormatNoms(int format);
    virtual void changeShowPrefixe(bool show);
    virtual void changeShowSuffixe(bool show);
    virtual void changeFormatPrenoms(int format);
    virtual void changeShowSurnom(bool show);
    virtual void changeShowNumero(bool show);
    virtual void changeFormatIntitules(int format);
    virtual void changeFormatLieux(int format);
    virtual void changeShowSubdivision(bool show);
    virtual void changeFormatDates(int format);
    virtual void changeDatesGregorien(bool gregorien);
    // The photo: the box content, then each frame's content, take the
    // setting; the first four refresh the frames, the last three do not.
    virtual void changeHasPhoto(bool hasPhoto);
    virtual void changePositionPhoto(int position);
    virtual void changeTaillePhoto(double taille);
    virtual void changeTypeBordurePhoto(int type);
    virtual void changeCouleurBordureLignePhoto(const QColor &couleur);
    virtual void changeLargeurBordureLignePhoto(double largeur);
    virtual void changeModeleCadrePhoto(const QString &modele);
    // Changes an attribute of the listed fields; nothing here (a person box
    // changes its person frame's).
    virtual void changeAttribut(const QString &attribut, const QVariant &value, const QList<int> &champs);
    // The box content's person list shows these field codes in this order;
    // the tree kind is not used.
    virtual void changeAndOrderChampsWithArray(const QList<int> &codes, int type);

    // --- Link changes ------------------------------------------------------------
    // Each sets the field of the box's link view (nothing without one).
    virtual void changeTypeTrait(int type);
    virtual void changeStyleTrait(int style);
    virtual void changeLargeurTraits(double epaisseur);
    virtual void changeCouleurTraits(const QColor &couleur);

    // A tree parameter changed: codes 2, 5, 6 and 109 drop the drawing
    // cache of the appearance.
    virtual void paramsArbreDidChange(int code);
    // Drops the cached drawing.
    virtual void removeCache();
    // Releases tree, appearance, content and link view.
    virtual void invalidate();

    // Draws the element with the painter in canvas coordinates; the
    // rectangle is the part to redraw. The base box draws its text frames
    // once its tree is loaded, nothing before.
    virtual void drawRect(QPainter &painter, const QRectF &dirtyRect);
    // Draws in the given context, which drawContext answers while drawRect
    // runs.
    void drawRectInContext(QPainter &painter, const QRectF &dirtyRect, const KLArbreDrawContext &context);
    // The context of the drawing under way: the given one inside
    // drawRectInContext, else a screen drawing with the box's preview state
    // and its tree's factors.
    KLArbreDrawContext drawContext() const;
    // Draws every text frame in order, each in its own coordinates: the
    // painter is moved to the frame's corner inside the upright box (a
    // drawing that turns the box turns the painter first).
    virtual void drawFrames(QPainter &painter);
    bool isFlipped() const { return true; }

    // --- Cached rendering (fan boxes build and use it) -----------------------------------
    const QImage &cachePDF() const { return m_cachePDF; }
    void setCachePDF(const QImage &image) { m_cachePDF = image; }
    bool usesCache() const { return m_usesCache; }
    void setUsesCache(bool value) { m_usesCache = value; }
    bool creationCacheEnCours() const { return m_creationCacheEnCours; }
    void setCreationCacheEnCours(bool value) { m_creationCacheEnCours = value; }

protected:
    // The context set for the drawing under way (none outside one), and its
    // replacement, for the subclasses' own drawing entries.
    const std::optional<KLArbreDrawContext> &drawContextEnCours() const { return m_drawContext; }
    void setDrawContextEnCours(const std::optional<KLArbreDrawContext> &context) { m_drawContext = context; }
    // Whether the tree the element belongs to is vertical (true without
    // tree).
    bool isArbreVertical() const;
    // What copyWithZone carries, for the subclasses' copies.
    void copyBaseTo(KLArbreCaseView &copy) const;
    // Keeps the given frames themselves (a person box's frames, each with
    // its own content already given).
    void setArrayFramesOwned(const QList<std::shared_ptr<KLArbreFrameView>> &frames)
    {
        KLArbreRevisionMesures::avance();
        m_arrayFrames = frames;
    }
    // Whether the frames' own measuring and placing is deferred, and what
    // does it: a person box that kept its measured size leaves its frames
    // as its last fitting left them until they are read or fitted again.
    bool framesEnAttente() const { return m_framesEnAttente; }
    void setFramesEnAttente(bool value) const { m_framesEnAttente = value; }
    virtual void placerFramesEnAttente() const { m_framesEnAttente = false; }
    // The frames as they stand, without the deferred work: for the sizing
    // that does it.
    const QList<std::shared_ptr<KLArbreFrameView>> &framesSansAttente() const { return m_arrayFrames; }

private:
    // After a parameter change: a box holding a cached rendering drops it.
    void apresChangementParametre();

    // What the layout reads and writes of every box, side by side and first,
    // next to the table of the box's operations, so that a pass over a row
    // touches little memory per box.
    QRectF m_tempFrame;
    double m_frameCenterRotation = 0;
    double m_hauteurCaseAvecRotation = 0;
    double m_offsetLargeurAvecRotation = 0;
    double m_offsetHauteurAvecRotation = 0;
    double m_tailleRelative = 0;
    QSizeF m_tailleNecessaire { 0, 0 };
    double m_moyenneHauteurCases = 0;
    mutable bool m_framesEnAttente = false;
    KLArbre *m_arbre = nullptr;
    std::shared_ptr<KLArbreCaseApparence> m_apparence;
    QRectF m_frame;
    double m_hauteurGenerationApproximative = 0;
    QSizeF m_tailleNecessaireFrames { 0, 0 };
    double m_largeurCadreImageFond = 0;
    double m_sommeMargesHauteBasseImgFond = 0;

    QRectF m_frame100perCent;
    QRectF m_userModifiedFrame;
    QSizeF m_deplacementRelatif { 0, 0 };
    QRectF m_archivedFrame;
    bool m_shouldArchiveFrame = false;
    bool m_selected = false;
    bool m_selectable = true;
    bool m_contextualMenuVisible = false;
    std::shared_ptr<KLArbreCaseContenu> m_contenu;
    std::shared_ptr<KLArbreTraitView> m_caseTrait;
    QList<std::shared_ptr<KLArbreFrameView>> m_arrayFrames;
    bool m_isPreview = false;
    double m_previewZoomFactor = 0;
    QImage m_cachePDF;
    bool m_usesCache = false;
    bool m_creationCacheEnCours = false;
    // The context of the drawing under way, inside drawRectInContext.
    std::optional<KLArbreDrawContext> m_drawContext;
};
