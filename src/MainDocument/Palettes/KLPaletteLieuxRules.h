#pragma once

#include "Database/Requetes/KLRowImages.h"
#include "Database/Requetes/KLRowSnapshot.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QString>

class MyDocument;

// What the places palette decides without its window: the search it runs,
// the count label, which buttons are enabled, and the deletion of a place
// with its undo.
namespace KLPaletteLieuxRules
{

// The items of the scope pop-up, in their order.
enum Scope {
    ScopeTous = 0, // every place
    ScopeIndiCentral = 1, // the places of the centre person and of his unions
    ScopeNonUtilises = 2, // the places no event uses
};

// The filters of a search: the typed text (trimmed, then in its search form)
// in any of the five place fields, widened to the variant groups of the
// places found; then the scope's filter. The centre person's identifier is 0
// when there is none, which lists nothing in that scope.
QList<KLFiltre> filtres(const QString &texte, int scope, qint64 indiCentralID);

// The identifiers of the places of the search, by the town's search form.
KLResult<QList<qint64>> codesLieux(
    MyDocument *document, const QString &texte, int scope, qint64 indiCentralID);

// "shown/total noun", the noun singular for a total of 0 or 1.
QString labelNombreLieux(qint64 shown, qint64 total);

struct Buttons {
    bool add = false;
    bool edit = false;
    bool del = false;
    bool map = false;
    bool dico = false;

    bool operator==(const Buttons &other) const = default;
};
// The buttons' states while a fake-modal window is up or not, with a
// selected row or not, whose place is used by an event or not.
Buttons buttons(bool fauxModal, bool selection, bool selectedUsed);

// What the deletion of a place took away, for its undo.
struct Deletion {
    qint64 codeID = 0;
    QList<KLStoredRow> deleted;
    QList<KLRowImage> changed;
};

// Deletes the place (its media links and note with it; its events, if any,
// lose their place; a variant group of two is dissolved) in one
// transaction, marks the document changed and registers the undo that puts
// everything back, whose redo deletes it again. Nothing is registered when
// the deletion fails. Announces nothing: the caller posts the change.
KLResult<void> deleteLieuWithUndo(MyDocument *document, qint64 codeID);
// Puts back what a deletion took away, in one transaction.
KLResult<void> restoreDeletion(MyDocument *document, const Deletion &deletion);

} // namespace KLPaletteLieuxRules
