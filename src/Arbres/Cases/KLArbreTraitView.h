#pragma once

#include "Arbres/Cases/KLArbreCaseView.h"

#include <QColor>

#include <memory>

// A link between two boxes of a tree chart, drawn by the canvas from its
// owner box to its destination box. It is carried by one of the two boxes
// (their caseTrait) and refers to both without owning them.
class KLArbreTraitView : public KLArbreCaseView
{
public:
    KLArbreTraitView();

    KLArbreCaseView *caseProprietaire() const { return m_caseProprietaire; }
    void setCaseProprietaire(KLArbreCaseView *box) { m_caseProprietaire = box; }
    KLArbreCaseView *caseDestination() const { return m_caseDestination; }
    void setCaseDestination(KLArbreCaseView *box) { m_caseDestination = box; }

    int typeTrait() const { return m_typeTrait; }
    void setTypeTrait(int value) { m_typeTrait = value; }
    int styleTrait() const { return m_styleTrait; }
    void setStyleTrait(int value) { m_styleTrait = value; }
    double epaisseur() const { return m_epaisseur; }
    void setEpaisseur(double value) { m_epaisseur = value; }
    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor &value) { m_couleur = value; }
    // Whether the link leads towards a father (else towards a mother).
    bool traitPere() const { return m_traitPere; }
    void setTraitPere(bool value) { m_traitPere = value; }

    // A new link with the same parent flag, thickness, colour, type and
    // style, joining no boxes.
    std::shared_ptr<KLArbreTraitView> copy() const;
    // Recomputes the frame from the two boxes' frames.
    void needsUpdateRect();
    // The two ends of the straight line, in canvas coordinates; both null
    // without two boxes.
    std::pair<QPointF, QPointF> extremites() const;

    static const QString kClassName; // "KLArbreTraitView"
    QString className() const override { return kClassName; }
    // The link's look: type, style, colour and thickness, nothing of the box.
    void encodeWithCoder(KLKeyedArchive &archive) const override;
    void initWithCoder(const KLKeyedArchive &archive) override;

    void invalidate() override;
    // Draws the line between the boxes; the rectangle is ignored.
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;

private:
    KLArbreCaseView *m_caseProprietaire = nullptr;
    KLArbreCaseView *m_caseDestination = nullptr;
    int m_typeTrait = 0;
    int m_styleTrait = 0;
    double m_epaisseur = 1;
    QColor m_couleur = Qt::black;
    bool m_traitPere = true;
};
