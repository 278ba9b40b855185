#pragma once

#include <QHash>
#include <QList>
#include <QPointF>

#include <memory>

class KLArbre;
class KLArbreCaseIndividuView;

// One generation row of a tree chart: its person boxes in row order, the
// generation number (0 the root, ancestors 1, 2 …, descendants −1, −2 …)
// and an index from box identifier to position, so that the layout finds a
// parent box without scanning. The row owns its boxes; every position lives
// in the boxes' working frames.
class KLArbreGeneration
{
public:
    using CasePtr = std::shared_ptr<KLArbreCaseIndividuView>;

    qint64 numGeneration() const { return m_numGeneration; }
    void setNumGeneration(qint64 value) { m_numGeneration = value; }
    const QList<CasePtr> &arrayCases() const { return m_arrayCases; }
    // Replaces the boxes and indexes them again.
    void setArrayCases(const QList<CasePtr> &boxes);

    // Appends the box and records its position under its identifier (a
    // second box of the same identifier takes the record over). A null box
    // is refused.
    void addCase(const CasePtr &box);
    // The box recorded under the identifier; none when not recorded or out
    // of the row.
    KLArbreCaseIndividuView *caseByID(qint64 caseID) const;
    // The position recorded under the identifier; -1 when not recorded or
    // out of the row.
    qsizetype indexOfCaseID(qint64 caseID) const;
    // In the parents' row: the father (2n) and mother (2n + 1) of child n;
    // none when the product leaves the 64-bit range.
    KLArbreCaseIndividuView *casePereWithEnfantId(qint64 enfantID) const;
    KLArbreCaseIndividuView *caseMereWithEnfantId(qint64 enfantID) const;
    // Position of the box; -1 when absent.
    qsizetype indexOfCase(const KLArbreCaseIndividuView *box) const;
    // The box at the position; none outside the row.
    KLArbreCaseIndividuView *caseAtIndex(qsizetype index) const;
    // Rows by number, higher first: -1 when this row's number is greater,
    // +1 when smaller, 0 when equal.
    int compare(const KLArbreGeneration &other) const;
    // Sorts rows with compare: oldest ancestors first, deepest descendants
    // last.
    static void sortGenerations(QList<std::shared_ptr<KLArbreGeneration>> &rows);

    // The largest box extent along the generation axis (needed height, with
    // the background image's margins, in a vertical tree; needed width in a
    // horizontal one); 0 for an empty row.
    double hauteurCaseMaxi(const KLArbre *arbre) const;
    double hauteurCaseMaxiAvecRotation(const KLArbre *arbre) const;
    // The far corner of the row: y the lowest bottom edge in a vertical
    // tree, x the rightmost right edge; from (0, 0).
    QPointF maxPointGenerationPourArbre(const KLArbre *arbre) const;
    // Gives every box the row's average working-frame height.
    void calculeHauteurMoyenne();
    // Gives every box the row's largest approximate height.
    void calculeHauteurApproximativePourCasesFixes();
    void removeCache();
    // Invalidates every box and empties the row; the index is kept, its
    // positions now outside the row.
    void invalidate();

private:
    qint64 m_numGeneration = 0;
    QList<CasePtr> m_arrayCases;
    QHash<qint64, qsizetype> m_dicIndexesCasesById;
};
