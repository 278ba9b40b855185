#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRequete.h"

#include <QList>

class KLIndividu;
class KLUnion;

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
    // refused unless an undo restores it); the undo action is registered once
    // it is written.
    KLResult<void> saveUnion(
        KLUnion &union_, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    bool loadUnion(KLUnion &union_, qint64 codeID);
    // Deletes the union's row; with undo, the stored union is registered to
    // be put back.
    KLResult<void> deleteUnion(qint64 codeID, bool withUndo);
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
    KLResult<qint64> addUnionForEpouxID(qint64 epoux, qint64 epouse);
    // Writes the three parent columns as given, without undo (imports).
    bool saveCodeParentForIndividu(qint64 codeID, qint64 codePere, qint64 codeMere, qint64 codeUnionParents);
    // The person's single-parent union when a child points to it, else 0.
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
    struct OrderTable;
    static const OrderTable &enfantsTable();
    static const OrderTable &unionsTable();
    KLResult<void> saveOrdre(const OrderTable &table, const QList<qint64> &ordre);
    KLResult<void> saveOrdreWithUndo(const OrderTable &table, const QList<qint64> &sequence);
    QList<qint64> loadOrdre(const OrderTable &table, const QList<qint64> &ids);
    QList<qint64> selectOrdre(const OrderTable &table);
    // The single-parent unions of the person that no child points to,
    // deleted without undo; their copies for the undo the caller registers.
    KLResult<QList<KLUnion>> deleteChildlessSingleParentUnions(qint64 codeID);

    // Clears a mark of each stored person that has it, without undo; the
    // persons as they were, for the undo the caller registers.
    KLResult<QList<KLIndividu>> clearPersonMark(
        const QList<qint64> &ids, bool (KLIndividu::*mark)() const, void (KLIndividu::*setMark)(bool));
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values);
    qint64 firstCodeID(const QString &sql, const QVariantList &values);
};
