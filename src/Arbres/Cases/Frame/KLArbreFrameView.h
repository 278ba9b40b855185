#pragma once

#include "Arbres/Cases/KLArbreRevisionMesures.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class KLArbre;
class KLArbreCaseContenu;
class KLArbreFrameContenu;
class KLKeyedArchive;
class QPainter;

// The base of the text frames of a tree box: the frame's kind, its field
// list, its links to the box content and to the tree, the margins its box
// gives it, the width its text needs and the preview state. It passes the
// box-level text changes (face, relative size, colour, alignment, name order)
// on to its field list; measuring, loading and drawing are its subclasses'.
//
// The tree reference is not owning; the box content and the field list are
// shared. invalidate cuts the links before the frame is dropped.
class KLArbreFrameView
{
public:
    // The kind of the person frame, the only kind the program makes.
    static constexpr int kTypeFrameIndividu = 0;

    explicit KLArbreFrameView(const QRectF &frame = QRectF());
    virtual ~KLArbreFrameView();
    KLArbreFrameView(const KLArbreFrameView &) = delete;
    KLArbreFrameView &operator=(const KLArbreFrameView &) = delete;

    // A new frame of the same class: same rectangle, kind, tree, preview state
    // and margins, a copy of the field list, no box content.
    virtual std::shared_ptr<KLArbreFrameView> copy() const = 0;
    // Drops the tree and box-content links and invalidates the field list.
    virtual void invalidate();

    // --- Archive ---------------------------------------------------------------------
    // The kind and the field list; nothing else of the frame is kept.
    virtual void encodeWithCoder(KLKeyedArchive &archive) const;
    // Reads the kind and the field list into this frame (a frame just made,
    // with an empty rectangle, no links and no margins).
    virtual void initWithCoder(const KLKeyedArchive &archive);

    // --- Work of the subclasses ---------------------------------------------------------
    virtual void initialLoading() { }
    virtual void drawRect(QPainter &, const QRectF &) { }
    // The size the text needs at a width.
    virtual QSizeF calculTailleNecessaire(double largeur) = 0;
    virtual void updateAfterChange() { }
    // True for the person frame and the frames made from it.
    virtual bool isFrameIndividu() const { return false; }
    // The class the frame is archived as inside its box; each kind of frame
    // names its own.
    virtual QString className() const { return QStringLiteral("KLArbreFrameView"); }
    // The height of the text before layout, for the boxes of fixed width; 0
    // for a frame that does not estimate it.
    virtual double hauteurApproximative() const { return 0; }

    // --- Box content -------------------------------------------------------------------
    // Stores the link; replacing an earlier link updates the frame.
    virtual void setCaseContenu(const std::shared_ptr<KLArbreCaseContenu> &caseContenu);
    const std::shared_ptr<KLArbreCaseContenu> &caseContenu() const { return m_caseContenu; }
    // The fields take the box content's face (which holds the new name), then
    // the frame updates when asked.
    void changePolice(const QString &nomPolice, bool update);
    void changeTailleRelativePoliceAndUpdate(bool update);
    virtual void changeCouleurPolice(const QColor &couleur, bool update);
    virtual void changeAlignement();
    void changeOrdreNomPrenoms(int ordre);
    // A person frame takes the attributes and order of a copy of the person
    // list of the content; other kinds keep their list.
    void changeCaseContenu(const KLArbreCaseContenu &caseContenu);

    // --- Plain accessors ----------------------------------------------------------------
    const std::shared_ptr<KLArbreFrameContenu> &contenu() const { return m_contenu; }
    void setContenu(const std::shared_ptr<KLArbreFrameContenu> &contenu)
    {
        KLArbreRevisionMesures::avance();
        m_contenu = contenu;
    }
    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre)
    {
        KLArbreRevisionMesures::avance();
        m_arbre = arbre;
    }
    int typeFrame() const { return m_typeFrame; }
    void setTypeFrame(int typeFrame) { m_typeFrame = typeFrame; }
    QRectF frame() const { return m_frame; }
    // The bounds keep their origin and take the frame's size.
    void setFrame(const QRectF &frame);
    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF &bounds) { m_bounds = bounds; }
    double largeurNecessaire() const { return m_largeurNecessaire; }
    void setLargeurNecessaire(double value) { m_largeurNecessaire = value; }
    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double value) { m_leftMargin = value; }
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double value) { m_topMargin = value; }
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double value) { m_bottomMargin = value; }
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double value) { m_rightMargin = value; }
    bool isPreview() const { return m_isPreview; }
    void setIsPreview(bool value) { m_isPreview = value; }
    double previewZoomFactor() const { return m_previewZoomFactor; }
    void setPreviewZoomFactor(double value) { m_previewZoomFactor = value; }

protected:
    // What a copy carries, for the subclasses' copy.
    void copyBaseTo(KLArbreFrameView &copy) const;

private:
    QRectF m_frame;
    QRectF m_bounds;
    KLArbre *m_arbre = nullptr;
    int m_typeFrame = 0;
    std::shared_ptr<KLArbreCaseContenu> m_caseContenu;
    std::shared_ptr<KLArbreFrameContenu> m_contenu;
    double m_largeurNecessaire = 0;
    double m_leftMargin = 0;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    double m_rightMargin = 0;
    bool m_isPreview = false;
    double m_previewZoomFactor = 0;
};
