/*
 * Holds the rules for renaming or retyping events, for a single event or for all events sharing a
 * type and label. Both apply functions first reduce the typed text with newLabel, then compare the
 * result with what is stored and leave the database alone when nothing differs. After a successful
 * write they drop the cached vocabulary and post the change, and they return true.
 */
#include "Saisie/TypesEvenements/KLSurchargeEventModel.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLCoherenceWatch.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/TypesEvenements/KLEventTypesVocabulary.h"

#include <memory>

namespace
{

void announce(MyDocument *document, const void *sender)
{
    // The cache goes first, so a listener that reads the vocabulary when notified does not get the
    // old lists.
    KLEventTypesVocabulary::forDocument(document).invalidate();
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, sender, { { KLDOCUMENT_URL, document->fileURL() } });
}

} // namespace

namespace KLSurchargeEventModel
{

QString displayName(qint64 type, const QString &label)
{
    return label.isEmpty() ? KLEvenement::strTypeEvenement(type, true)
                           : KLStringCat::capitalizedFirstLetterString(label);
}

QString title(qint64 type, const QString &label)
{
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EVENTS_TITRE_SURCHARGE"))
        .replace(QLatin1String("%1"), displayName(type, label));
}

QString newLabel(qint64 newType, const QString &typed)
{
    const QString label = typed.trimmed();
    // With a type named "Mariage", typing " mariage " gives an empty label, while "Mariage civil"
    // is kept as typed. The comparison uses the new type, so a label can become redundant merely
    // by changing type.
    if (KLStringCat::upperCaseNoDiacritic(label)
        == KLStringCat::upperCaseNoDiacritic(KLEvenement::strTypeEvenement(newType, false)))
        return {};
    return label;
}

bool isCheckBoxEnabled(qint64 type, const QString &label)
{
    return !(KLEvenement::isMajorEventType(type) && label.isEmpty());
}

KLResult<bool> applyToEvent(MyDocument *document, qint64 eventCodeID, qint64 newType, const QString &typed,
    bool showInList, qint64 centreCodeID, const void *sender)
{
    if (!document || eventCodeID < 1)
        return false;
    KLEvenement event(eventCodeID, document);
    // An event that could not be loaded under the requested identifier counts as nothing to
    // change, not as an error.
    if (event.codeID() != eventCodeID || !event.isStored())
        return false;
    if (KLEvenement::isIndividualEventType(newType) != event.isIndividualEvent())
        return klError(KLErrorCode::RecordWriteFailed, {},
            QStringLiteral("refused: events of persons and of unions cannot take each other's types"));
    const QString label = newLabel(newType, typed);
    // Both differences are worked out before the setters below run; afterwards the event would
    // already hold the new values and compare equal.
    const bool relabel = label != event.titre() || newType != event.eventType();
    const bool reflag = showInList != event.showInTypesList();
    if (relabel) {
        std::unique_ptr<KLCoherenceWatch> watch;
        // The watch has to exist before the event is changed, as it reports a consistency that
        // this change broke.
        if (centreCodeID > 0)
            watch = std::make_unique<KLCoherenceWatch>(document, QList<qint64> { centreCodeID });
        event.setEventType(newType);
        event.setTitre(label);
        KLUndoManager *undo = document->undoManager();
        if (undo)
            undo->beginUndoGrouping();
        KLResult<void> saved = event.saveEvenementWithUndo();
        // The group is closed before the result is tested, so a failed save does not leave it open
        // on the undo manager.
        if (undo)
            undo->endUndoGrouping();
        if (!saved)
            return saved.error();
        if (watch)
            watch->notifyIfBroken("KLLOC_COHERENCE_GROWL_ERREUR_CREATION");
    }
    // The flag is written for the new type and label, the pair the event has after the step above.
    if (reflag) {
        if (KLResult<void> flagged
            = KLRequeteEvenements(document).saveShowInTypesList(showInList, newType, label);
            !flagged)
            return flagged.error();
    }
    if (relabel || reflag)
        announce(document, sender);
    return relabel || reflag;
}

KLResult<bool> applyToEntry(MyDocument *document, const KLEventCoupleTypeSurcharge &entry, qint64 newType,
    const QString &typed, const void *sender)
{
    if (!document)
        return false;
    const QString label = newLabel(newType, typed);
    // This comparison is exact, so correcting only the case or an accent of a label still counts
    // as a change.
    if (label == entry.surcharge() && newType == entry.eventType())
        return false;
    if (KLResult<void> relabelled = KLRequeteEvenements(document).relabelEvenementsOfType(
            entry.eventType(), entry.surcharge(), newType, label, true);
        !relabelled)
        return relabelled.error();
    announce(document, sender);
    return true;
}

} // namespace KLSurchargeEventModel
