#pragma once

#include "Database/Objets DB/KLEventCoupleTypeSurcharge.h"
#include "Outils/Plateforme/KLResult.h"

#include <QString>

class MyDocument;

// The rules of the type-override panel, without the panel: its title, the
// label it keeps, its check box, and what validating it does to one event
// or to every event of a type entry.
namespace KLSurchargeEventModel
{
// The label with a capital first letter, or the type name for none.
QString displayName(qint64 type, const QString &label);
// The panel's title for the edited item.
QString title(qint64 type, const QString &label);
// The label stored for the typed text: trimmed, and empty when it is the
// new type's own name (case and accents ignored).
QString newLabel(qint64 newType, const QString &typed);
// The shown check box may be changed, except for a major type without label.
bool isCheckBoxEnabled(qint64 type, const QString &label);

// Single event: gives the event the new type and label (one undo step)
// and the shown flag to the events of its type and label; a consistency
// watch on the centre person (0: none) tells when the change broke it. The
// change is announced with the sender and the document URL. The value says
// whether anything changed.
KLResult<bool> applyToEvent(MyDocument *document, qint64 eventCodeID, qint64 newType, const QString &typed,
    bool showInList, qint64 centreCodeID, const void *sender);
// A type entry: every event of the entry's type and label (folded form,
// every owner's) takes the new type and label, as one undo step, announced
// with the sender. The value says whether anything changed.
KLResult<bool> applyToEntry(MyDocument *document, const KLEventCoupleTypeSurcharge &entry, qint64 newType,
    const QString &typed, const void *sender);
} // namespace KLSurchargeEventModel
