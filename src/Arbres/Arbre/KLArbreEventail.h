#pragma once

#include "Arbres/Arbre/KLArbre.h"

#include <QList>
#include <QPointF>
#include <QVariantList>

class KLArbreCaseIndiEventail;

// The fan charts (kinds 8, 12 and 18): the ascendance of the root person
// as concentric rings of annular sectors around a centre point, the root in
// the middle and every further generation on the next ring outwards; box k
// (a Sosa number) has its parents 2k and 2k + 1 side by side on the next
// ring, laid out clockwise from the left end of the fan. The fan is centred
// straight up (270 degrees, angles growing clockwise on screen) and spans
// the theme's angle; the rings take the shares of the usable radius given
// by a table for 4 to 10 generations. A fan has no link lines; its boxes
// are drawn by the canvas from the tree's box list.
//
// A branch (a box and its whole ascendance) can be pushed outwards along
// its box's middle direction; the change is undoable on the tree's own undo
// manager.
class KLArbreEventail : public KLArbre
{
public:
    // The proportion tables end at 10 rings: a fan takes at most 10
    // generations.
    static constexpr qint64 kGenerationsMax = 10;

    KLArbreEventail(
        KLArbreProtocol *controller, KLArbreCanvasHost *vueArbre, const KLArbreInfo &infos, bool isTemplate);
    ~KLArbreEventail() override;

    // Builds the ring proportions for fans of 4 to 10 generations.
    void _initialiseTableauxProportions();
    // The share of ring g in a fan of n generations; fans of fewer than 4
    // or more than 10 generations take the 10-generation table. A ring past
    // the table gives 0.
    double _proportionPourGeneration(qint64 g, qint64 n) const;
    // The generations laid out: the options' ascendance, at most 10.
    qint64 nombreGenerations() const;

    // The generations and one empty fan box per Sosa position.
    void _creationCases();
    // Creates the boxes, fills them with the persons (the sample person in
    // the designer) and loads each.
    KLResult<bool> loadCasesIndividus() override;
    // Fan charts have no link lines.
    void creationCasesTraits(bool nouveaux) override { Q_UNUSED(nouveaux); }
    // Sets the outer radius and the centre from the tree rectangle, the
    // theme's angle, margin and vertical adjustment.
    void _calculePointCentral();
    // Lays every box out as its sector.
    void construireArbre() override;
    // Re-fits the changed boxes' texts; the sectors stay.
    void construireArbreApresChangement(const QVariantList &changes) override;
    // The tree rectangle from the theme's paper, the pages and the centring
    // offsets; with display the zoom is reloaded and the canvas redrawn.
    void calculeTailleArbreAndDisplay(bool display) override;

    // --- Branch offset ---------------------------------------------------------------------
    // One box's state before and after a branch switch.
    struct DecalageBranche {
        qint64 caseID = 0;
        bool avant = false;
        double axeAvant = 0;
        bool apres = false;
        double axeApres = 0;
    };
    // Switches the branch offset of the given box's ascendance (the single
    // selected box without one); nothing for the root box, or without a box.
    void decaleAscendanceForCase(KLArbreCaseIndiEventail *sender);
    // Sets the state and the axis on the box and its ancestors, recording
    // each box's former state.
    void _decaleAscendanceRecursifForCase(KLArbreCaseIndiEventail *caseView, bool decaler, double axe);
    // Puts every recorded box back to its former state (or, for the redo, to
    // its later one) and registers the opposite action.
    void undoDecalageBranche(const QList<DecalageBranche> &changements, bool restaurer);
    // The length of the branch offset: the theme's percentage of the tree
    // rectangle's width.
    double offsetDecalageBranche() const { return offsetDecalageBranchePourArbre(*this); }
    static double offsetDecalageBranchePourArbre(const KLArbre &arbre);
    const QList<DecalageBranche> &arrayUndoDecalageBranche() const { return m_arrayUndoDecalageBranche; }

    // --- Accessors ---------------------------------------------------------------------
    QPointF centerPoint() const { return m_centerPoint; }
    double rayonTotal() const { return m_rayonTotal; }
    double espaceTitre() const { return m_espaceTitre; }
    KLArbreCaseIndiEventail *caseEventailById(qint64 caseID) const;

private:
    QList<double> m_arrProportionsQuatreG;
    QList<double> m_arrProportionsCinqG;
    QList<double> m_arrProportionsSixG;
    QList<double> m_arrProportionsSeptG;
    QList<double> m_arrProportionsHuitG;
    QList<double> m_arrProportionsNeufG;
    QList<double> m_arrProportionsDixG;
    QPointF m_centerPoint;
    double m_rayonTotal = 0;
    double m_espaceTitre = 0;
    QList<DecalageBranche> m_arrayUndoDecalageBranche;
};
