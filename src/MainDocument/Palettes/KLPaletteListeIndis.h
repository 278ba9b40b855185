#pragma once

#include "Database/Moteur SQL/KLConnexionRecherche.h"
#include "Database/Requetes/KLIndividuSearch.h"
#include "MainDocument/Palettes/KLIndividusFiltres.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class KLDatabase;
class MyDocument;

// What the individuals palette decides without its widgets: how a load
// finds the identifiers to list, the count label, the row to select after a
// reload, the buttons' states, the heading of the batch actions, the
// flags' names and their batch changes.
namespace KLPaletteListeIndis
{

// The order of the unfiltered list in that sort order (0 by name, 1 by
// birth, 2 by last change, newest first), and its parameters; an assertion
// for another order.
KLIndividuSearch::OrderBy orderForTri(int tri);
QVariantMap paramsForTri(int tri);

// The identifiers to list: the unfiltered list, ordered by the database,
// when no criterion is set, otherwise the search of the criteria. On the
// connection given (a worker's own), the document's by default.
KLResult<QList<qint64>> identifiants(MyDocument *document, const KLIndividusCriteresValues &criteres,
    const KLIndividusFiltresContexte &contexte, std::shared_ptr<KLDatabase> connection = {});
// The first rows of the unfiltered list in its order (the database walks
// its sort index and stops there); none when a criterion is set, since a
// search comes whole.
QList<qint64> premieresLignes(MyDocument *document, const KLIndividusCriteresValues &criteres, int count,
    std::shared_ptr<KLDatabase> connection = {});

// The shared worker connection of the palette's searches.
using KLConnexionRecherche = ::KLConnexionRecherche;

// A search of the palette run on the document's worker, through its own
// read-only connection to the working copy at path: the first page of an
// unfiltered list is handed over first (complete false), then the whole
// list (complete true), read in pieces of lignesParMorceau persons; a
// search comes whole. stale tells, between the first page and the rest and
// between two pieces, that a later search replaced this one: the rest is
// then not read, and nothing more is handed over.
struct RechercheSurWorker {
    QString path;
    int busyRetryTimeout = 0;
    MyDocument *document = nullptr;
    KLIndividusCriteresValues criteres;
    KLIndividusFiltresContexte contexte;
    // 0: the list comes whole.
    int premierePage = 0;
    // The persons of one short read of the unfiltered list: a few
    // milliseconds of the file's lock each.
    int lignesParMorceau = 5000;
    // The connection kept between searches; none: one opened for this one.
    std::shared_ptr<KLConnexionRecherche> connexion;
};
void rechercherSurWorker(const RechercheSurWorker &recherche, const std::function<bool()> &stale,
    const std::function<void(const KLResult<QList<qint64>> &result, bool complete)> &deliver);

// "n/N word": the number listed, the individuals of the file and the word,
// singular for 0 or 1 listed.
QString libelleNombre(qsizetype listed, qint64 total);

// The row to select after a reload: the previously selected person's when
// still listed, else row 0; -1 for an empty list.
int rowToSelect(const QList<qint64> &listed, qint64 previous);

struct Buttons {
    bool ajouter = false;
    bool supprimer = false;
    bool editer = false;
    bool traitementParLot = false;
};
// Add while no fake-modal window is up; delete, edit and the batch actions
// need a selected row as well.
Buttons buttons(bool fauxModal, bool rowSelected);

// The disabled heading of the batch actions: what they apply to (the number
// listed, or the one person's name), empty for none.
QString libelleTraitementParLot(MyDocument *document, const QList<qint64> &listed);

// The name of a flag (1 marked, 2 secondary, 3 confidential) as the flag
// question shows it; empty for another number.
QString nomFlag(int flag);

// Sets (value true) or clears a flag on the listed persons in one
// transaction; with replace, every other person of the file loses it
// first. An undo that gives every touched person its former value back is
// registered, and the change is announced for the document with sender as
// the notification's object.
KLResult<void> changeFlag(MyDocument &document, int flag, bool value, const QList<qint64> &listed,
    bool replace, const void *sender);

} // namespace KLPaletteListeIndis

// When a list load runs. A load on the GUI thread runs at once; a database
// change asks for a background load, which is started only when none is
// pending or running: changes meanwhile are merged into exactly one more
// load once it ends. GUI thread only.
class KLListeIndisLoadState
{
public:
    // True while a background load is pending or running.
    bool threadEnCours() const { return m_threadEnCours; }
    bool needsReloadAfterThreadFinishes() const { return m_needsReload; }

    // A database change: true when a background load must start now.
    bool requestBackgroundLoad();
    // A background load ended: true when it must run once more (changes
    // came meanwhile); otherwise the state is idle again.
    bool backgroundLoadDidEnd();

private:
    bool m_threadEnCours = false;
    bool m_needsReload = false;
};
