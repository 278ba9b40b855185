// Deleting an event with what hangs on it, putting it back, and the owners'
// main events that follow saves, deletions and retypings of events.
#include "Database/Requetes/KLRequeteEvenements.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Database/Requetes/KLUndoBatch.h"
#include "MainDocument/MyDocument.h"

#include <QMutexLocker>

#include <array>

namespace
{

using KLRecordAccess::id;
using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// What hangs on an event, table by table: the condition on the event's
// identifier (bound once per "?").
struct Attached {
    const char *table;
    const char *condition;
};
constexpr std::array<Attached, 4> attachedToEvent { {
    { "LiensIndividus", "XrefOrigine = ? OR XrefDestination = ?" },
    { "LiensSources", "XrefProprietaire = ?" },
    { "LiensMedias", "XrefProprietaire = ?" },
    { "Notes", "CodeProprietaire = ?" },
} };

QVariantList boundFor(const char *condition, qint64 codeID)
{
    QVariantList values;
    for (const char *c = condition; *c; ++c)
        if (*c == '?')
            values << id(codeID);
    return values;
}

// The sort value of an event's date; 0 without an event or a date.
double dateTriOf(const std::shared_ptr<KLDatabase> &db, qint64 codeID)
{
    if (!db || codeID < 1)
        return 0;
    auto rs
        = db->executeQuery(QStringLiteral("SELECT DateTri FROM Evenements WHERE CodeID = ?"), { id(codeID) });
    return rs && rs->next() ? rs->doubleForColumnIndex(0) : 0.0;
}

} // namespace

KLResult<void> KLRequeteEvenements::deleteEvenement(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLUndoBatch undo(document);
    {
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        if (auto deleted = deleteEvenementWithin(codeID, withUndo ? &undo : nullptr); !deleted)
            return deleted;
        if (!tx.commit())
            return writeFailed(db, QStringLiteral("commit"));
    }
    undo.commit();
    document->postDatabaseHasChanged(nullptr);
    return {};
}

KLResult<void> KLRequeteEvenements::deleteEvenementWithin(qint64 codeID, KLUndoBatch *undo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    KLEvenement evenement(codeID, document);
    if (!evenement.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no event %1").arg(codeID));

    // Every row that goes, taken whole first: the undo puts them back as
    // they were. The event's own row comes first, so that it is back before
    // the links that count on it.
    KLDeletedEvent deleted { evenement, {} };
    auto own
        = KLRowSnapshot::rows(db, QStringLiteral("Evenements"), QStringLiteral("CodeID = ?"), { id(codeID) });
    if (!own)
        return writeFailed(db, QStringLiteral("event row"));
    deleted.rows << *own;
    for (const Attached &attached : attachedToEvent) {
        const QString table = QString::fromLatin1(attached.table);
        const QString condition = QString::fromLatin1(attached.condition);
        const QVariantList values = boundFor(attached.condition, codeID);
        auto rows = KLRowSnapshot::rows(db, table, condition, values);
        if (!rows)
            return writeFailed(db, table);
        deleted.rows << *rows;
        if (!executeSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), values))
            return writeFailed(db, QStringLiteral("delete from ") + table);
    }
    KLShowInTypesListCache::forgetAll(document);
    if (!executeSQL(QStringLiteral("DELETE FROM Evenements WHERE CodeID = ?"), { id(codeID) }))
        return writeFailed(db, QStringLiteral("delete event"));
    if (auto repaired
        = repairOwnerMainEvents(evenement.codeProprietaire(), codeID, evenement.eventType(), false, undo);
        !repaired)
        return repaired;
    // Added last, so that its undo runs first: the event is back before the
    // owner takes back its former state, which an owner's save may resolve
    // from the events in the file.
    if (undo)
        undo->add(&MyDocument::undoDeleteEvenement, deleted);
    return {};
}

KLResult<void> KLRequeteEvenements::restoreDeletedEvenement(const KLDeletedEvent &deleted, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    const qint64 codeID = deleted.evenement.codeID();
    {
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        if (isCodeIDInTable(QStringLiteral("Evenements"), codeID))
            return klError(KLErrorCode::RecordWriteFailed, {},
                QStringLiteral("the event %1 is already in the file").arg(codeID));
        if (!KLRowSnapshot::restore(*this, deleted.rows) || !tx.commit())
            return writeFailed(db, QStringLiteral("restore event"));
    }
    if (withUndo && document->undoManager())
        document->undoManager()->registerUndoWithTarget(
            document, &MyDocument::undoNewEvenement, deleted.evenement);
    return {};
}

// --- Owners' main events ----------------------------------------------------------------

KLResult<void> KLRequeteEvenements::repairOwnerMainEvents(
    qint64 owner, qint64 eventID, qint64 eventType, bool followingSave, KLUndoBatch *undo)
{
    if (owner == 0)
        return {};
    const bool inIndividus = isCodeIDInTable(QStringLiteral("Individus"), owner);
    const bool inUnions = !inIndividus && isCodeIDInTable(QStringLiteral("Unions"), owner);
    const auto &majorsIndi = KLEvenement::typesEvenementsMajeursIndi();
    const auto &majorsUnion = KLEvenement::typesEvenementsMajeursUnion();

    if (inIndividus) {
        // A deletion of a union's type leaves the persons alone.
        if (!followingSave && !KLEvenement::isIndividualEventType(eventType))
            return {};
        KLIndividu person(owner, mainDocument());
        bool naissance = person.mainEventNaissanceID() == eventID;
        bool deces = person.mainEventDecesID() == eventID;
        if (followingSave && majorsIndi.contains(eventType)) {
            naissance
                = naissance || eventType == KLEvenement::kNaissance || eventType == KLEvenement::kBapteme;
            deces = deces || eventType == KLEvenement::kDeces || eventType == KLEvenement::kInhumation;
        }
        if (!naissance && !deces)
            return {};
        return resolvePersonMainEvents(owner, naissance, deces, undo);
    }
    if (inUnions) {
        if (!followingSave && KLEvenement::isIndividualEventType(eventType))
            return {};
        const KLUnion couple(owner, mainDocument());
        if (couple.mainEventMariageID() == eventID || (followingSave && majorsUnion.contains(eventType)))
            return resolveUnionMainEvent(owner, undo);
    }
    return {};
}

KLResult<void> KLRequeteEvenements::resolvePersonMainEvents(
    qint64 owner, bool naissance, bool deces, KLUndoBatch *undo)
{
    MyDocument *document = mainDocument();
    KLIndividu person(owner, document);
    if (!person.isStored())
        return {};
    const KLIndividu before = person;
    KLRequeteIndividus individus(document);
    // An undated or missing main event sorts the person last.
    auto sortValue = [&](qint64 event) {
        const double value = dateTriOf(connection(), event);
        return value == 0 ? kNoDateSortValue : value;
    };
    if (naissance) {
        const qint64 main = individus.mainEventNaissanceForIndiId(owner);
        person.setMainEventNaissanceID(main);
        person.setMainEventNaissanceTri(sortValue(main));
    }
    if (deces) {
        const qint64 main = individus.mainEventDecesForIndiId(owner);
        person.setMainEventDecesID(main);
        person.setMainEventDecesTri(sortValue(main));
    }
    // A row whose main events stay as they were is not written again.
    if (person.mainEventNaissanceID() == before.mainEventNaissanceID()
        && person._mainEventNaissanceTri() == before._mainEventNaissanceTri()
        && person.mainEventDecesID() == before.mainEventDecesID()
        && person._mainEventDecesTri() == before._mainEventDecesTri())
        return {};
    if (auto saved = individus.saveIndividu(person, false); !saved)
        return saved;
    if (undo)
        undo->add(&MyDocument::undoUpdateIndividu, before);
    return {};
}

KLResult<void> KLRequeteEvenements::resolveUnionMainEvent(qint64 owner, KLUndoBatch *undo)
{
    MyDocument *document = mainDocument();
    KLUnion couple(owner, document);
    if (!couple.isStored())
        return {};
    const KLUnion before = couple;
    // The union resolves its main event again from the file's choice and
    // keeps its identifier and sort value for the save.
    couple.didChangeMainEvent();
    couple.mainEventMariageTri();
    if (auto saved = KLRequeteUnions(document).saveUnion(couple, false); !saved)
        return saved;
    if (undo)
        undo->add(&MyDocument::undoUpdateUnion, before);
    return {};
}

KLResult<void> KLRequeteEvenements::resolveOwnersOfRetypedEvents(const QList<qint64> &events)
{
    if (events.isEmpty())
        return {};
    const QList<qint64> owners
        = codeIDs(QStringLiteral("SELECT DISTINCT CodeProprietaire FROM Evenements WHERE CodeID IN "
                                 "(SELECT value FROM json_each(?)) ORDER BY CodeProprietaire"),
            { boundIdList(events) });
    KLRequeteIndividus individus(mainDocument());
    for (const qint64 owner : owners) {
        // Only the owners whose stored main events are no longer the ones
        // their events give are written.
        if (isCodeIDInTable(QStringLiteral("Individus"), owner)) {
            const KLIndividu person(owner, mainDocument());
            if (person.mainEventNaissanceID() == individus.mainEventNaissanceForIndiId(owner)
                && person.mainEventDecesID() == individus.mainEventDecesForIndiId(owner))
                continue;
            if (auto resolved = resolvePersonMainEvents(owner, true, true, nullptr); !resolved)
                return resolved;
        } else if (isCodeIDInTable(QStringLiteral("Unions"), owner)) {
            if (auto resolved = resolveUnionMainEvent(owner, nullptr); !resolved)
                return resolved;
        }
    }
    return {};
}
