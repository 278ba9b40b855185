#pragma once

#include "Database/Objets DB/KLCoupleSourceLien.h"
#include "Outils/Plateforme/KLResult.h"
#include "Saisie/Sources/KLSourceEventOwner.h"

#include <QList>

class MyDocument;

// The saving side of a citation list that writes each change at once (the
// event panel): the rows of an event as stored, and the three changes the
// list reports, each saved with undo and announced by "KLDatabaseHasChanged"
// with the document's URL. A failed save announces nothing and gives its
// error to the caller, which shows it.
namespace KLSourceEventCitations
{

// The citations of the event (in storage order), each with its source; none
// for event 0.
QList<KLCoupleSourceLien> loadSources(MyDocument *document, qint64 codeEvenement);

// A new citation of the chosen source for the event (a new record).
KLResult<qint64> saveNewCitation(MyDocument *document, qint64 codeEvenement, const KLSourceChoice &choice);

// Deletes one citation record (its source stays).
KLResult<void> removeCitation(MyDocument *document, qint64 codeLienSource);

// Writes the edited citation text (and source) of a stored citation.
KLResult<void> editCitation(MyDocument *document, const KLSourceEdit &edit);

} // namespace KLSourceEventCitations
