#pragma once

#include <QList>
#include <QVariantList>

#include <functional>
#include <memory>

class KLArbre;
class KLArbreCaseIndividuView;
class KLArbreGeneration;
class KLArbreInfo;

// The layout engine of the unlimited trees (ascendancy, grouped descendancy,
// mixed): it places the boxes of the generation rows on their working
// frames and makes the link views. It never creates or removes a box; the
// tree copies the working frames into the views when the layout is done.
//
// It refers back to its tree and the tree's options without owning them;
// the options are taken from the tree by the first layout or link pass, and
// invalidate ends both uses.
//
// Terms of the layout: m the total margin, S the spacing between boxes,
// G(k) the spacing after row k. The row axis is x in a vertical tree
// (orientations 0 and 3) and y in a horizontal one; the generation axis is
// the other one. Canvas coordinates have y downwards.
class KLArbreBuilder
{
public:
    explicit KLArbreBuilder(KLArbre *arbre);
    virtual ~KLArbreBuilder();
    KLArbreBuilder(const KLArbreBuilder &) = delete;
    KLArbreBuilder &operator=(const KLArbreBuilder &) = delete;

    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }
    // The options laid out with; nullptr until a layout or link pass took
    // the tree's.
    KLArbreInfo *infos() const { return m_infos; }

    // --- Ascendancy ------------------------------------------------------------
    // The full ascendancy layout: rows sorted oldest first, boxes sized, the
    // first pass, the centring and, under compression 1, the tightening.
    virtual void construireArbreAscendance();
    // The layout again after the boxes given changed (nullptr: none given).
    virtual void construireArbreAscendanceApresChangement(const QList<KLArbreCaseIndividuView *> *changes);
    // Gives every row its place along the generation axis and, under
    // compression, packs the boxes of each row.
    void positionnementCasesAscendantASC();
    // Centres every box of the root's ascendancy on its parents.
    void centrerEnfantAscendantsASC();
    // Moves the box caseID of row generation with all its ancestors by
    // decalage, along the row axis with decaleX, else along the generation
    // axis.
    void decaleAscendanceForCaseASC(qint64 caseID, bool decaleX, qint64 generation, double decalage);
    // Lifts the parents' row and the root row between their own parents
    // where every box of the row fits there.
    void resserrementVerticalASC();

    // --- Descendancy and mixed tree ----------------------------------------------
    virtual void construireArbreDescendance();
    virtual void construireArbreDescendanceApresChangement(const QList<KLArbreCaseIndividuView *> *changes);
    // Places the rows numbered 0 or less and packs their boxes.
    void positionnementCasesDescendantsDESC();
    // The same placing row by row: the function places the row at an index
    // of the tree's rows, to be called for every row in order (none when
    // the orientation places nothing).
    // With lire, the rows' copies the centring reads are taken as each box
    // is placed, while it is at hand.
    std::function<void(qsizetype)> placementLignesDescendantesDESC(bool lire = false);
    // Centres every parent over its children, from the deepest row upwards.
    void centrerParentSurEnfantsDESC();
    void centrageParentsLineaireParGenerationsDESC();
    // Moves a box with all its descendants.
    void decaleDescendanceForCaseDESC(
        KLArbreCaseIndividuView *caseView, qint64 generation, bool decaleX, double decalage);
    // Pushes the boxes of a row from index on to the right of their left
    // neighbours (their descendants stay).
    void checkPositionNoRecursifFromIndexDESC(qsizetype index, KLArbreGeneration *generation);
    // Brings childless children back towards their parent.
    void passeRecentrageEnfantsPerdusDESC();
    // Puts the root of a mixed tree under the middle of its parents.
    void assembleAscendanceEtDescendance();

    // --- Link views --------------------------------------------------------------
    // Links every box of the ascendancy rows to its father and mother boxes:
    // the parent box carries the link (a new copy of the theme's model with
    // renew, else the one it carries when it has one).
    virtual void creationCasesTraitsAscendance(bool renew);
    // Attaches again the link each child box of the descendancy rows
    // carries to its parent box.
    virtual void creationCasesTraitsDescendance(bool nouveaux);

    // Drops the tree and the options.
    virtual void invalidate();

    // The person boxes of a change list (entries holding a box pointer), in
    // order; other entries are left out.
    static QList<KLArbreCaseIndividuView *> casesFromChangements(const QVariantList &changes);

private:
    bool takeInfos();
    bool isMixte() const;
    bool isVertical() const;
    double marge() const;
    double espaceCases() const;
    // The spacing after row k.
    double espaceGeneration(qint64 numero) const;
    qint64 nombreGenerations() const;
    KLArbreGeneration *generation(qint64 numero) const;
    void preparerCasesFixes() const;
    void autosizeChangements(
        const QList<KLArbreCaseIndividuView *> *changes, bool descendanceSeulement) const;
    // The middle of a box's two parents along the row axis (one parent: its
    // middle; none: 0).
    double centreParents(const KLArbreCaseIndividuView *pere, const KLArbreCaseIndividuView *mere) const;

    KLArbre *m_arbre = nullptr;
    KLArbreInfo *m_infos = nullptr;
    // The rows' copies read by the placing, between it and the centring
    // of the same layout.
    struct LecturesDescendance;
    std::shared_ptr<LecturesDescendance> m_lectures;
};
