#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QElapsedTimer>
#include <QString>

class KLArbre;
class KLProgressMonitor;

// Fills a tree with its person boxes from one search of the query engine:
// the ascendancy or the descendancy of the document's centre person, already
// numbered and sorted, read once row by row. Each row becomes a box (or
// fills the box a template already holds), boxes go into generation rows,
// fathers and mothers are joined by their union and, in a descendancy,
// every child box is linked to its parent box.
//
// The controller of the tree hears of the progress every 100 boxes; events
// are let through every 50 ms. A cancel of the progress monitor, tested
// between rows, ends the load and takes away the boxes, links and rows it
// made. A failed search ends the load with its error and no box.
class KLArbreIndisLoader
{
public:
    KLArbreIndisLoader() = default;
    KLArbreIndisLoader(const KLArbreIndisLoader &) = delete;
    KLArbreIndisLoader &operator=(const KLArbreIndisLoader &) = delete;

    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }
    void invalidate() { m_arbre = nullptr; }

    // Where a cancel comes from; none by default. Not owned.
    KLProgressMonitor *progress() const { return m_progress; }
    void setProgress(KLProgressMonitor *progress) { m_progress = progress; }

    // Both give true when the load went through, false when a cancel
    // stopped it, and the search's error when it failed.
    KLResult<bool> loadCasesIndividusAscendance();
    KLResult<bool> loadCasesIndividusDescendance();

    // The descendancy number of a child's parent: what comes before the last
    // point ("1.2.3" gives "1.2"); the empty text without a point.
    static QString numPelissierParentForNumEnfant(const QString &numEnfant);

private:
    // Lets events through when 50 ms have passed since the last time;
    // true when the load is to stop.
    bool shouldStop();

    KLArbre *m_arbre = nullptr;
    KLProgressMonitor *m_progress = nullptr;
    QElapsedTimer m_sinceEvents;
};
