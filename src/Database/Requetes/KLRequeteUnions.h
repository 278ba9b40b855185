#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRowImages.h"
#include "Database/Requetes/KLRowSnapshot.h"

#include <QList>
#include <QVariantMap>

#include <optional>

class KLIndividu;
class KLResultSet;
class KLUnion;

// What the deletion of a union removed and changed, for its undo: the rows
// deleted (the union, its events, their roles, citations, media links and
// notes, and those of the union itself), the columns changed (the children's
// parents and union, the counters of the spouses and of the single-parent
// union that took the children) and the single-parent union it created.
struct KLUnionDeletion {
    qint64 unionID = 0;
    qint64 conjointSupprime = 0;
    QList<KLStoredRow> deleted;
    QList<KLRowImage> changed;
    QList<qint64> createdUnions;
};

// What the display order of a union's events reads of each event.
struct KLUnionEventKey {
    qint64 codeID = 0;
    qint64 eventType = 0;
    double dateTri = 0; // 0: undated
    QString dateGed;
};

// A union between two persons and its type.
struct KLUnionIdAndType {
    qint64 unionID = 0;
    int typeUnion = 0;
};

// Data access for unions: parent links, couples and single-parent unions, the
// ordered sequences of children and unions, loading, saving and deleting
// unions. Created for one document like KLRequete; README.md lists the
// operations it holds.
//
// An operation of several steps runs under the document lock in one
// transaction; its undo actions are registered, as one group, only once
// everything is written, and it announces the change only then. A failure
// writes nothing, registers nothing and announces nothing.
class KLRequeteUnions : public KLRequete
{
public:
    explicit KLRequeteUnions(MyDocument *document);

    // --- Unions ----------------------------------------------------------------------
    // Writes the union's row (a new union gets an identifier; a stale one is
    // refused unless an undo restores it) with the search form of its type
    // and, when its main event is dated and both spouses are known, their
    // ages at it; the undo action is registered once it is written. The row
    // carries the main event the union holds: KLUnion resolves it first.
    KLResult<void> saveUnion(
        KLUnion &union_, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    bool loadUnion(KLUnion &union_, qint64 codeID);
    // The unions of the identifiers, in their order, each as
    // KLUnion(codeID, document) loads it, read in one statement.
    QList<KLUnion> loadUnions(const QList<qint64> &codeIDs);
    // Fills the union from its row of the Unions table.
    static void fillUnion(KLUnion &union_, KLResultSet &rs);
    // Deletes the union with everything that hangs on it (its events with
    // their roles, citations, media links and notes; its own media links,
    // citations and notes), in one transaction. Its children go to the
    // single-parent union of the spouse who remains (the other one than
    // conjointSupprime, the spouse being deleted, or 0), found or created,
    // and lose the other parent; when neither spouse remains they keep no
    // union. The spouses' union and child counts follow. With undo, one
    // action puts every row and column back as it was.
    KLResult<void> deleteUnion(qint64 codeID, bool withUndo, qint64 conjointSupprime = 0);
    // The undo of a deletion (through MyDocument::undoDeleteUnion, which
    // announces the change): puts back what it removed and changed, deletes
    // the union it created and registers the deletion again as the redo.
    KLResult<void> undoDeleteUnion(const KLUnionDeletion &deletion);
    // The deletion inside the caller's transaction, under its document lock
    // (the deletion of a person takes its unions this way): what went, for
    // the caller's undo; nothing is registered.
    KLResult<KLUnionDeletion> deleteUnionWithin(qint64 codeID, qint64 conjointSupprime);
    // Puts a deletion back inside the caller's transaction, without undo.
    bool restoreUnionDeletionWithin(const KLUnionDeletion &deletion);
    // Unions with both spouses.
    qint64 nombreUnionsBiparentales();
    // Every union, by identifier.
    QList<qint64> fastArrayUnions();
    // Rewrites the person's count of unions with both spouses.
    bool majNbUnionsForIndiId(qint64 codeID);
    // The children of the father and the mother (either may be 0; nothing
    // for both 0): dated births first by date, then the undated. The
    // parameters are accepted and not used.
    QList<qint64> enfantsIdForEpoux(qint64 epoux, qint64 epouse, const QVariantMap &params = {});
    // The main union event: among types 59, 61, 68 and 69, dated first, then
    // 61, 68, 69, 59, then the earliest; 0 when none.
    qint64 mainEventMariageForUnionId(qint64 codeID);
    // The statement that picks the union's main marriage event (its only
    // column the event's identifier), for the union named by unionCodeID:
    // "?" for a bound value, or a column of an outer query.
    static QString sqlMainEventMariage(const QString &unionCodeID);
    // The event that ends the union: among types 54, 55, 65 and 67, dated
    // first, then the earliest; 0 when none.
    qint64 eventFinForUnionId(qint64 codeID);
    // A union between the two persons, whichever is the husband; 0 when none.
    qint64 unionIDForIndiID(qint64 indiID, qint64 autreIndiID);
    // The union's events of a kind (0 all, 3 all but the main types 59, 61,
    // 68, 69, 4 only those): dated by sort value, then the undated.
    QList<KLUnionEventKey> evenementsForUnion(qint64 unionID, int kind);
    std::optional<KLUnionIdAndType> unionIdAndTypeForIndiID(qint64 indiID, qint64 autreIndiID);
    // The union with exactly this husband and this wife; 0 when none.
    qint64 unionIDForEpouxID(qint64 epouxID, qint64 epouseID);
    // Whether the event is still a main-type event (59, 61, 68, 69) of the union.
    bool isMainEventOfUnion(qint64 eventID, qint64 unionID);
    // The sort value of the event's date (0 when undated or missing).
    double dateTriOfEvenement(qint64 eventID);
    // Deletes, with undo, the person's single-parent unions that no child
    // points to.
    KLResult<void> removeUnionMonoparentaleForIndividuID(qint64 codeID);
    // The persons whose father and mother are these two (either may be 0).
    qint64 nombreEnfantsForPereId(qint64 codePere, qint64 codeMere);

    // --- Parent links, couples and single-parent unions -----------------------------
    // Links the child to its father and mother (0 for none): the couple's
    // union is found or created, the child points to it, single-parent unions
    // of the former parents left without children go, and the parents lose
    // their no-descendants mark. One undo step; announced at the end.
    KLResult<void> addLiensParentsForPereID(qint64 codePere, qint64 codeMere, qint64 codeEnfant);
    // Sets one parent and keeps the other as recorded.
    KLResult<void> addLienPereID(qint64 codePere, qint64 codeEnfant);
    KLResult<void> addLienMereID(qint64 codeMere, qint64 codeEnfant);
    KLResult<void> removeLienPereForEnfantID(qint64 codeEnfant);
    KLResult<void> removeLienMereForEnfantID(qint64 codeEnfant);
    // A new couple (one undo step, no announcement): the union's identifier.
    // Refused (UnionExists) when the two persons already form a union.
    KLResult<qint64> addUnionForEpouxID(qint64 epoux, qint64 epouse);
    // Writes the three parent columns as given, without undo (imports).
    bool saveCodeParentForIndividu(qint64 codeID, qint64 codePere, qint64 codeMere, qint64 codeUnionParents);
    // The person's single-parent union when a child points to it, else 0
    // (kept by a reader's memo while it lives).
    qint64 unionMonoparentaleIDForIndividuID(qint64 codeID);
    // The person's unions in the order they were made.
    QList<qint64> arrayUnionsWithHusbandOrSpouseID(qint64 codeID);
    // Persons with exactly one recorded parent.
    QList<qint64> arrayIndividusSans1Parent();
    // The children whose only recorded parent is one of the union's spouses.
    QList<qint64> enfantsMonoparentauxForUnionID(qint64 codeUnion);
    // Recounts the children of the father, of the mother and of the union.
    bool majNbEnfantsForPereId(qint64 codePere, qint64 codeMere, qint64 codeUnion);
    // The ancestor of the Sosa number from the root person (4 and above),
    // or 0.
    qint64 codeIdOfSosaImplexe(qint64 numero);

    // --- Ordered children and unions --------------------------------------------------
    // The file keeps one sequence of children and one of unions; only the
    // relative order of the identifiers compared carries meaning.
    // Places the identifiers in the sequence in the given relative order
    // (fewer than two: nothing), as one undo step.
    KLResult<void> saveOrdreEnfants(const QList<qint64> &ordre);
    KLResult<void> saveOrdreUnions(const QList<qint64> &ordre);
    KLResult<void> clearOrdreEnfants(const QList<qint64> &ordre) { return saveOrdreEnfants(ordre); }
    KLResult<void> clearOrdreUnions(const QList<qint64> &ordre) { return saveOrdreUnions(ordre); }
    // Replaces the whole sequence in one transaction, rewriting only the rows
    // whose place changed; registers the former sequence for undo and
    // announces the change. An unchanged sequence writes nothing.
    KLResult<void> saveOrdreEnfantsWithUndo(const QList<qint64> &sequence);
    KLResult<void> saveOrdreUnionsWithUndo(const QList<qint64> &sequence);
    // The identifiers of the list that the sequence holds, in its order.
    QList<qint64> loadOrdreEnfants(const QList<qint64> &ids);
    QList<qint64> loadOrdreUnions(const QList<qint64> &ids);
    // Appends one identifier, without undo (copies between files).
    bool createOrdreEnfant(qint64 codeID);
    bool createOrdreUnion(qint64 codeID);
    // The whole sequence.
    QList<qint64> selectOrdreEnfant();
    QList<qint64> selectOrdreUnion();

private:
    // unionMonoparentaleIDForIndividuID read from the file.
    qint64 readUnionMonoparentaleID(qint64 codeID);
    struct OrderTable;
    static const OrderTable &enfantsTable();
    static const OrderTable &unionsTable();
    KLResult<void> saveOrdre(const OrderTable &table, const QList<qint64> &ordre);
    KLResult<void> saveOrdreWithUndo(const OrderTable &table, const QList<qint64> &sequence);
    QList<qint64> loadOrdre(const OrderTable &table, const QList<qint64> &ids);
    QList<qint64> selectOrdre(const OrderTable &table);
    // The single-parent unions of the person that no child points to,
    // deleted with their events and links, without undo; what went, for the
    // undo the caller registers.
    KLResult<QList<KLUnionDeletion>> deleteChildlessSingleParentUnions(qint64 codeID);
    // Registers the one action that puts a deletion back.
    static void registerUndoOfDeletion(MyDocument *document, const KLUnionDeletion &deletion);
    // The rows of a deletion, written inside the caller's transaction.
    KLResult<KLUnionDeletion> deleteUnionRows(const KLUnion &u, qint64 conjointSupprime);
    // The single-parent union of the person other than the one given, one
    // with children first; 0 when none.
    qint64 otherSingleParentUnion(qint64 personID, qint64 exceptUnionID);

    // Clears a mark of each stored person that has it, without undo; the
    // persons as they were, for the undo the caller registers.
    KLResult<QList<KLIndividu>> clearPersonMark(
        const QList<qint64> &ids, bool (KLIndividu::*mark)() const, void (KLIndividu::*setMark)(bool));
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values);
    qint64 firstCodeID(const QString &sql, const QVariantList &values);
};
