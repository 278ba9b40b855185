#pragma once

#include "Arbres/Arbre/KLArbre.h"

#include <QPointF>
#include <QSizeF>

// The ascendancy trees: the boxes of the centre person's ancestors, loaded
// row by row with their Sosa numbers.
class KLArbreAscendance : public KLArbre
{
public:
    using KLArbre::KLArbre;

    KLResult<bool> loadCasesIndividus() override;
};

// The unlimited ascendancy (kind 0), laid out freely by the builder with
// its link views made anew from the theme.
class KLArbreAscendanceComplet : public KLArbreAscendance
{
public:
    using KLArbreAscendance::KLArbreAscendance;

    KLResult<bool> loadCasesIndividus() override;
    void construireArbre() override;
    // Lays the tree out again and keeps in view what was in view: the view
    // follows the growth of the tree.
    void construireArbreApresChangement(const QVariantList &changes) override;

    // The centre of the view after a change: the old centre moved by the
    // growth of the full-size frame.
    static QPointF centreApresCroissance(
        const QPointF &ancienCentre, const QSizeF &avant, const QSizeF &apres);

protected:
    // The part of the working area in view.
    virtual QRectF rectangleVisible() const;
    // Zooms by the factor about the point of the working area.
    virtual void zoomByFactorAndCentrePoint(double facteur, const QPointF &centre);
};
