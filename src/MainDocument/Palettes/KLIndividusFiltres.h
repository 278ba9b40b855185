#pragma once

#include "Database/Requetes/Requester/KLColonne.h"
#include "Database/Requetes/Requester/KLColonneTri.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "MainDocument/Palettes/KLIndividusCriteres.h"
#include "Outils/Plateforme/KLError.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class KLDatabase;
class KLRequesterIndividu;
class MyDocument;

// What a search needs besides the criteria: the centre person, the root
// person of the Sosa numbering, the identifiers the palette lists and the
// number of individuals in the file. Taken on the GUI thread.
struct KLIndividusFiltresContexte {
    qint64 indiCentralID = 0;
    qint64 deCujusID = 0;
    QList<qint64> arrayCodesIndi;
    qint64 nombreIndisTotal = 0;

    // The document's centre and root persons, with the list and total given.
    static KLIndividusFiltresContexte forDocument(
        MyDocument &document, const QList<qint64> &arrayCodesIndi, qint64 nombreIndisTotal);
};

// The result and sort columns of a sort order.
struct KLIndividusColonnesTri {
    QList<KLColonne> colonnes;
    QList<KLColonneTri> tri;
};

// Turns the criteria of the individuals palette into the filters and sort
// columns of an individuals search. Each group gives its filters in order,
// at most one per criterion; the requester combines them all with AND.
// Nothing here shows a message: a value the user must be told about comes
// back as an error that the palette shows.
namespace KLIndividusFiltres
{

// --- The groups, as filters ----------------------------------------------------------
QList<KLFiltre> filtresGeneraux(const KLIndividusCriteresValues &criteres);
QList<KLFiltre> filtresIdentites(const KLIndividusCriteresValues &criteres);
QList<KLFiltre> filtresPersonneslies(const KLIndividusCriteresValues &criteres);
// The years are taken in order: the earlier one bounds from below whatever
// field holds it.
QList<KLFiltre> filtresEvenements(const KLIndividusCriteresValues &criteres);
// A typed date for a date comparison that is not a complete date gives the
// invalid-date error (argument: the text) and no filter.
KLResult<QList<KLFiltre>> filtresCalcules(const KLIndividusCriteresValues &criteres);
QList<KLFiltre> filtresGenealogiques(const KLIndividusCriteresValues &criteres);
QList<KLFiltre> filtresChoixIndiDansFichier(
    const KLIndividusCriteresValues &criteres, const KLIndividusFiltresContexte &contexte);
// Every filter of the search: the quick search, the active panel's group
// and, with a panel, the scope.
KLResult<QList<KLFiltre>> filtres(
    const KLIndividusCriteresValues &criteres, const KLIndividusFiltresContexte &contexte);
// The columns of a sort order (0 surname, 1 birth, 2 modification).
KLIndividusColonnesTri colonnesTri(int tri);

// --- The same, handed to a requester ---------------------------------------------------
void addFiltresGeneraux(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres);
void addFiltresIdentites(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres);
void addFiltresPersonneslies(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres);
void addFiltresEvenements(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres);
KLResult<void> addFiltresCalcules(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres);
void addFiltresGenealogiques(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres);
void addFiltresChoixIndiDansFichier(KLRequesterIndividu &requester, const KLIndividusCriteresValues &criteres,
    const KLIndividusFiltresContexte &contexte);
// Clears the requester's columns, adds those of the sort order and returns
// its sort columns.
QList<KLColonneTri> addColonnesTri(KLRequesterIndividu &requester, int tri);
// Fills the requester with every filter and the sort columns; the sort
// columns to run it with.
KLResult<QList<KLColonneTri>> prepareRequester(KLRequesterIndividu &requester,
    const KLIndividusCriteresValues &criteres, const KLIndividusFiltresContexte &contexte);

// --- The whole search ------------------------------------------------------------------
// True when the criteria need the requester: a panel is active or a quick
// search field is filled (a surname of spaces is a search; first names of
// spaces are not).
bool needsRequester(const KLIndividusCriteresValues &criteres);
// Runs the search on the document (on the connection given, the
// document's by default) and returns the sorted identifiers; the centre
// person is left out of its own ancestors and descendants.
KLResult<QList<qint64>> rechercher(MyDocument *document, const KLIndividusCriteresValues &criteres,
    const KLIndividusFiltresContexte &contexte, std::shared_ptr<KLDatabase> connection = {});

// --- Checks of typed values -------------------------------------------------------------
// The year of an event-year field when its text is a bare year ("1850"),
// none otherwise.
std::optional<int> anneeSeule(const QString &text);
// The check when a year field's editing ends: nothing for an empty text or
// a bare year; otherwise the invalid-date error whose message key is
// "KLLOC_ALERT_DATE_INVALIDE_MESS" and whose detail is the informative text
// with the typed text in it, as typed.
std::optional<KLError> verifieAnnee(const QString &text);

} // namespace KLIndividusFiltres
