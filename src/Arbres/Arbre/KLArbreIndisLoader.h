#pragma once

#include "Database/Requetes/Requester/KLColonne.h"
#include "Database/Requetes/Requester/KLColonneTri.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <memory>

#include <QElapsedTimer>
#include <QString>

class KLArbre;
class KLArbreCaseIndividuView;
class KLArbreGeneration;
class KLArbreTraitView;
class KLDatabase;
class KLNameTextMemo;
class KLTransaction;
class KLIndividuArbre;
class MyDocument;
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
// made. A failed search, or a person's query that fails, ends the load with
// its error and no box.
class KLArbreIndisLoader
{
public:
    KLArbreIndisLoader();
    virtual ~KLArbreIndisLoader();
    KLArbreIndisLoader(const KLArbreIndisLoader &) = delete;
    KLArbreIndisLoader &operator=(const KLArbreIndisLoader &) = delete;

    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }
    // Drops the tree.
    virtual void invalidate() { m_arbre = nullptr; }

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
    struct Row;
    static KLResult<QList<Row>> search(MyDocument *document, const KLFiltre &filtre,
        const QList<KLColonne> &colonnes, const QList<KLColonneTri> &tri, bool ascendance);
    static qint64 centrePerson(MyDocument *document);
    static int nameOrder();
    // The union rank of a child box under its parent box: -1 unless the
    // parent has several spouses; 0 when the child's other parent is not
    // recorded; else the place of that parent among the recorded spouses.
    static int unionRank(const KLArbreCaseIndividuView *parent, const KLIndividuArbre *child);
    // A new row appended to the tree's rows.
    KLArbreGeneration *appendGeneration(qint64 numero);
    // A link view from owner to destination, appended to the tree's links.
    std::shared_ptr<KLArbreTraitView> newLink(
        KLArbreCaseIndividuView *owner, KLArbreCaseIndividuView *destination);
    // Logs a load without tree.
    bool hasTree() const;
    // The last report of a load that went through; true.
    bool reportEnd(qint64 nombreLignes);
    // Tells the controller how far the load is, every hundred boxes.
    void reportProgress(qint64 nombreLignes);
    // Takes every box, link, row and person away from the tree.
    void emptyTree();
    // Ends a load whose query failed: the reading ends, the tree is emptied;
    // gives the error back.
    KLError failed(const KLError &error);
    // The boxes read the file inside one reading transaction, ended while
    // events are let through.
    void beginReading(MyDocument *document);
    void endReading();
    // Lets events through when 50 ms have passed since the last time;
    // true when the load is to stop.
    bool shouldStop();

    KLArbre *m_arbre = nullptr;
    KLProgressMonitor *m_progress = nullptr;
    QElapsedTimer m_sinceEvents;
    std::shared_ptr<KLDatabase> m_connexion;
    std::unique_ptr<KLTransaction> m_lecture;
    std::unique_ptr<KLNameTextMemo> m_noms;
};
