#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRowSnapshot.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

class KLIndividu;
class KLResultSet;
class KLUndoBatch;
class KLUnion;

// While one lives, the visibility that a new event of its thread's document
// takes from the events of its type and title (showInTypesListForType) is
// read from the file once per type and title: a bulk import that writes
// thousands of events of a few types then asks the file a few times, not
// once per event. The events its thread writes meanwhile count as the file
// would: the first event of a type and title the file did not hold sets
// what later ones take. Changes of visibility, retypings, updates and
// deletions of events made through this data access empty it; deletions
// made otherwise (a person's or a union's) are not followed. It is meant for
// one piece of work inside one transaction. Scopes nest; the innermost one
// of the thread serves.
class KLShowInTypesListCache
{
public:
    explicit KLShowInTypesListCache(MyDocument *document);
    ~KLShowInTypesListCache();
    KLShowInTypesListCache(const KLShowInTypesListCache &) = delete;
    KLShowInTypesListCache &operator=(const KLShowInTypesListCache &) = delete;

    // The types and titles looked up in the file so far (for checks).
    qint64 fileLookups() const { return m_fileLookups; }

private:
    friend class KLRequeteEvenements;
    using Key = std::pair<qint64, QString>;
    // The cache of the calling thread for the document, or none.
    static KLShowInTypesListCache *current(const MyDocument *document);
    // Empties the cache of the calling thread for the document, if any.
    static void forgetAll(const MyDocument *document);

    MyDocument *m_document;
    KLShowInTypesListCache *m_outer;
    // No value: the file holds no event of the type and title.
    QHash<Key, std::optional<bool>> m_entries;
    qint64 m_fileLookups = 0;
};

// The criteria of an event search. Grouping, order and limit come from the
// program's own lists: no SQL text reaches the statement from a caller.
struct KLEventSearch {
    enum class GroupBy {
        None,
        Proprietaire, // one row per owner
        Lieu, // one row per place
        Type, // one row per type and title
        Subdivision, // one row per subdivision (search form)
        Cause, // one row per cause (search form)
    };
    enum class OrderBy {
        None, // the database's order
        CodeID,
        DateTri, // dated and undated alike, by sort value
        Type, // by type then title sort keys
        Subdivision,
        Cause,
    };

    std::optional<qint64> codeLieu;
    // Events that carry at least one citation of the source.
    std::optional<qint64> codeSource;
    // Texts in search form (upper case without diacritics), matched
    // literally: at the beginning, or anywhere with contains.
    std::optional<QString> subdivision;
    std::optional<QString> cause;
    bool contains = false;
    GroupBy groupBy = GroupBy::None;
    OrderBy orderBy = OrderBy::None;
    // At most this many identifiers (bound as an integer); none: no limit.
    std::optional<qint64> limit;

    // The criteria of a parameter dictionary: "CodeLieu", "CodeSource",
    // "Subdivision", "Cause", "RQNomContains", and "GroupBy", "OrderBy" as
    // values of the enumerations above, "Limit" as an integer. A text given
    // for "GroupBy" or "OrderBy", or a "Limit" that is no whole number, is
    // refused: no value.
    static std::optional<KLEventSearch> fromParams(const QVariantMap &params);
};
Q_DECLARE_METATYPE(KLEventSearch::GroupBy)
Q_DECLARE_METATYPE(KLEventSearch::OrderBy)

// An event that was deleted, with every row that went with it (its row, its
// roles and person links, citations, media links and notes), for the undo
// that puts them all back.
struct KLDeletedEvent {
    KLEvenement evenement;
    QList<KLStoredRow> rows;
};

// Data access for event records: searches, loading, saving and deleting them,
// the event types in use and their retyping, the event-type language.
// Created for one document like KLRequete; README.md lists the operations it
// holds.
//
// An operation of several writes runs under the document lock in one
// transaction and registers its undo actions, as one group, only once
// everything is written; a failure writes nothing and registers nothing.
class KLRequeteEvenements : public KLRequete
{
public:
    explicit KLRequeteEvenements(MyDocument *document);

    // The kinds of events of an owner's lists.
    enum TypeEvenements {
        AllEvents = 0,
        MinorIndividualEvents = 1, // all but 4, 8, 12, 6
        MajorIndividualEvents = 2, // 4, 8, 12, 6
        MinorUnionEvents = 3, // all but 59, 61, 68, 69
        MajorUnionEvents = 4, // 59, 61, 68, 69
    };
    // The kinds of the types in use.
    enum TypesInDocument {
        AllTypes = 0,
        OtherIndividualEvents = 1, // 0 to 38 but 4, 8, 12, 6
        // MajorIndividualEvents (2): 4, 8, 12, 6
        OtherUnionEvents = 3, // 54 to 69 but 59, 61, 68, 69
        // MajorUnionEvents (4): 59, 61, 68, 69
        IndividualEventTypes = 5, // 0 to 38
        UnionEventTypes = 6, // 54 to 69
    };

    // --- Event records: search, load, save and types in use ---------------------------
    QList<qint64> arrayCodeIDEventsWithParams(const KLEventSearch &search);
    // The dictionary form (see KLEventSearch::fromParams); a refused
    // dictionary gives no identifier.
    QList<qint64> arrayCodeIDEventsWithParams(const QVariantMap &params);
    // Writes the event's row alone, under the document lock in one
    // transaction: a new event gets an identifier and takes the visibility
    // of the events of its type and title already in the file; a stale one
    // is refused unless an undo restores it. The undo action (the stored
    // state before an update, the new event after an insert) is registered
    // once the row is written. The caller announces the change.
    KLResult<void> saveEvenement(
        KLEvenement &evenement, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    // The save of the event record: the row, then the owner, which resolves
    // its main events again when this event may change them (and is saved),
    // all in one transaction; the undo actions of both as one group.
    KLResult<void> saveEvenementWithOwner(
        KLEvenement &evenement, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    // Fills the event from its row; false (the event untouched) without a
    // row. Texts come back as stored.
    bool loadEvenement(KLEvenement &evenement, qint64 codeID);
    // The columns of an event row that loadEvenement reads, each prefixed
    // with the alias and a dot (none when empty), for a statement that
    // joins the event to other rows; and the event filled from them, from
    // the column of that index on (its date is left to the caller, as
    // KLEvenement::loadEvenement builds it).
    static QString evenementRowColumns(const QString &alias);
    // Every birth, baptism, death and burial of the persons, loaded as
    // loadEvenement loads them, read in one statement, by identifier.
    QList<KLEvenement> mainTypeEvenementsForIndividus(const QList<qint64> &owners);
    // The events of the identifiers, loaded as loadEvenement loads them, read
    // in one statement, by identifier; those without a row are left out.
    QList<KLEvenement> loadEvenements(const QList<qint64> &codeIDs);
    static void fillEvenement(KLEvenement &evenement, const KLResultSet &rs, int firstColumn);
    // One entry per type, title (case ignored) and visibility among the
    // events of the kind (TypesInDocument or TypeEvenements values 2 and 4),
    // by type then title sort keys; with onlyShown, the shown ones alone. No
    // value when the database fails.
    std::optional<QList<KLEventCoupleTypeSurcharge>> eventsTypesInDocument(int kind, bool onlyShown);
    // The visibility of the first event of the type whose title search form
    // is the one given; true when there is none.
    bool showInTypesListForType(qint64 type, const QString &titreUCD);

    // What is attached to an event.
    struct Attachments {
        bool note = false;
        bool media = false;
        bool source = false;
        bool personneLiee = false;
        bool any() const { return note || media || source || personneLiee; }
    };
    Attachments attachmentsForEvenement(qint64 codeID);
    // The same for several events in one statement, by event; an event not
    // in the file has nothing attached.
    QHash<qint64, Attachments> attachmentsForEvenements(const QList<qint64> &codeIDs);

    // --- Event queries and retyping -----------------------------------------------------
    // The titles of person (or union) events that begin with the typed text,
    // one per title compared without case, by search form.
    QStringList eventTypesBeginningWith(const QString &text, bool indiEvents);
    // The owner's events of the kind (TypeEvenements): dated ones by sort
    // value, then undated ones; any other kind gives none.
    QList<qint64> evenementsForProprietaireID(qint64 codeID, int typeEvenements);
    // The same events, each loaded as loadEvenement loads it, in one
    // statement.
    QList<KLEvenement> loadEvenementsForProprietaire(qint64 codeID, int typeEvenements);
    // The same over many owners at once, in one date order; the owners are
    // bound as one value, so that their number is not bounded.
    QList<qint64> evenementsForProprietairesID(const QList<qint64> &owners, int typeEvenements);
    // The person's own events and, unless indiOnly, those of the unions in
    // which it is husband or wife, in one date order; none for an
    // identifier below 1.
    QList<qint64> evenementsIndiUnionsForIndividuID(qint64 codeID, bool indiOnly);
    // The same events with their unions', loaded as loadEvenement loads them,
    // in that order, read in one statement.
    QList<KLEvenement> loadEvenementsIndiUnionsForIndividuID(qint64 codeID);
    // The events of the identifiers, in their order, read in one statement
    // (but for those a reader's memo holds) with only what places an event
    // in a list: identifier, owner, type, date and sort value. An identifier
    // without a row is left out.
    QList<KLEvenement> evenementsForOrdering(const QList<qint64> &codeIDs);
    // Gives every event of the type and title the new type and the new
    // title (trimmed), with their sort keys, in one transaction, and lets
    // the owners whose main events may change resolve them again. Nothing
    // for the same type and title. A new type of the other kind (a person's
    // type for a union's events, or the reverse) is refused. No undo.
    KLResult<void> saveAllEvenementsOfType(
        qint64 type, const QString &surcharge, qint64 newType, const QString &newSurcharge);
    // The visibility of every event of the type and title.
    KLResult<void> saveShowInTypesList(bool show, qint64 type, const QString &surcharge);
    // The visibility of each entry's events, in one transaction.
    KLResult<void> saveShowListForEventsInArray(const QList<KLEventCoupleTypeSurcharge> &entries);
    // The user's relabelling of a type entry (KLRequeteEvenementsTypes.cpp):
    // every event of the type whose label has the folded form of surcharge
    // (case and accents ignored) takes the new type and the new label
    // (trimmed) with their sort keys, in one transaction, and the owners whose
    // main events may change resolve them again. With undo, the change is one
    // undo step that gives each event its former type and label back (and
    // whose redo relabels again); each of them announces the change with the
    // document URL when it runs as undo or redo. Nothing for the same type
    // and label; a new type of the other kind is refused.
    KLResult<void> relabelEvenementsOfType(
        qint64 type, const QString &surcharge, qint64 newType, const QString &newSurcharge, bool withUndo);
    // One event's type and label, as a relabelling writes them.
    struct TypeAndLabel {
        qint64 codeID = 0;
        qint64 type = 0;
        QString titre;
        bool operator==(const TypeAndLabel &other) const = default;
    };
    // Writes the types and labels with their sort keys in one transaction,
    // registering the former ones as one undo step when withUndo.
    KLResult<void> writeTypesAndLabels(const QList<TypeAndLabel> &rows, bool withUndo);
    // Recomputes the type sort keys of events and unions when the stored
    // language differs from the application's, in one transaction, then
    // stores the language; with saveDocument the file is saved afterwards,
    // and a failed save is returned (the document has shown its alert).
    KLResult<void> localizeTriEvenement(bool saveDocument);

    // --- The event-type language ---------------------------------------------------------
    KLResult<void> savePrefLocalisationEvent(const QString &language);
    // The stored language; an empty text without settings row.
    QString loadPrefLocalisationEvent();

    // --- Chronologies of an individual and of a union (KLRequeteEvenementsChronologies.cpp)
    // The events of a person's chronology: its own (only births, baptisms,
    // deaths and burials without minor events) and those of its unions
    // (only the main union events without minor events); with crossed
    // events, every event it has a role in, and, when its first and last
    // dates are known and differ, the main events within them of its
    // parents, spouses, siblings and children and the main union event of
    // each child's union. Dated events first by date, then the undated, the
    // person's own taking the order of its ordered events.
    QList<qint64> chronologieForIndividu(KLIndividu &individu, bool withEvtsMineurs, bool withEvtsCroises);
    // The same for a couple: the union's events, with crossed events its
    // children's main events and their unions' main event within the
    // spouses' span, and with decesIndis the death (else the burial) of each
    // spouse.
    QList<qint64> chronologieForUnion(
        const KLUnion &union_, bool withEvtsMineurs, bool withEvtsCroises, bool withDecesIndis);

    // --- Deleting an event ----------------------------------------------------------------
    // Deletes the event with its roles and person links, citations, media
    // links and notes, and lets its owner resolve the main events it held,
    // in one transaction; with undo, the deletion and the owner's change are
    // one undo step, which puts every row back. Announced once written.
    KLResult<void> deleteEvenement(qint64 codeID, bool withUndo);
    // The same inside the caller's transaction (a union's deletion): the
    // undo actions go to the caller's batch (none without one) and nothing
    // is announced.
    KLResult<void> deleteEvenementWithin(qint64 codeID, KLUndoBatch *undo);
    // Puts a deleted event back with its rows, in one transaction; with
    // undo its deletion is registered again.
    KLResult<void> restoreDeletedEvenement(const KLDeletedEvent &deleted, bool withUndo);

    // The owner's main event among one to four types, 0 for none: a dated
    // one first, then by the order of the types given, then (byDate) the
    // earliest, then the first stored. One statement for every such read
    // (a person's birth or death, a union's marriage).
    static qint64 mainEventOfTypes(const std::shared_ptr<KLDatabase> &connection, qint64 codeProprietaire,
        const QList<int> &types, bool byDate);

    // Identifiers as one bound value, a JSON array that json_each reads, so
    // that a lookup over any number of them takes one statement.
    static QString boundIdList(const QList<qint64> &ids);

private:
    // The row write of saveEvenement, inside the caller's transaction.
    KLResult<void> writeEvenement(KLEvenement &evenement, KLRecord::SaveMode mode, KLUndoBatch *undo);
    // The owner's follow-up after a save (followingSave) or a deletion of
    // the event: the main events it may change are resolved again and the
    // owner saved when they were forgotten.
    KLResult<void> repairOwnerMainEvents(
        qint64 owner, qint64 eventID, qint64 eventType, bool followingSave, KLUndoBatch *undo);
    KLResult<void> resolvePersonMainEvents(qint64 owner, bool naissance, bool deces, KLUndoBatch *undo);
    KLResult<void> resolveUnionMainEvent(qint64 owner, KLUndoBatch *undo);
    // The owners whose main events a retyping from or to a major type may
    // change resolve them again.
    KLResult<void> resolveOwnersOfRetypedEvents(const QList<qint64> &events);
    // Marks the document edited for a change that registers no undo.
    void markEdited();
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values);
};
