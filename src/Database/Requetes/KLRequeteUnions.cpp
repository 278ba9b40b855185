/*
 * Loads and saves unions, sets the parents of a child, keeps the stored order of children and
 * unions, and deletes unions in a form that can be put back. The deletions all end in
 * deleteUnionRows, which leaves the enclosing transaction to its callers and returns a
 * KLUnionDeletion: the removed rows, the earlier values of changed columns and the unions created
 * on the way. restoreUnionDeletionWithin plays that record back. Operations of several statements
 * take the document lock, then a transaction, and register their undo only after the commit. Both
 * order tables share the same code through OrderTable.
 */
#include "Database/Requetes/KLRequeteUnions.h"

#include "Database/Requetes/KLRecordAccess.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableArrayCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QDebug>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

namespace
{

const QString unionsTableName = QStringLiteral("Unions");

using KLRecordAccess::id;

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// The persons of a father and a mother, either of them 0 for none. The
// index of a missing parent's column holds every person without that
// parent: the search goes through the other parent's index instead (a
// column written "+Column" is read but not searched through its index).
// The searches of a spouse's single-parent unions do the same for the
// missing spouse's 0.
QString parentsCondition(qint64 pere, qint64 mere)
{
    // Whichever form is chosen, the father's placeholder comes before the mother's, so callers
    // bind the two identifiers in that order every time. With both 0 the condition matches every
    // person without parents, and callers for whom that is wrong must stop earlier.
    if (mere == 0)
        return QStringLiteral("CodePere = ? AND +CodeMere = ?");
    if (pere == 0)
        return QStringLiteral("+CodePere = ? AND CodeMere = ?");
    return QStringLiteral("CodePere = ? AND CodeMere = ?");
}

} // namespace

// What differs between the two order tables. The member pointer names the document's undo method
// for the table, so that saveOrdreWithUndo can register the right one without knowing which table
// it writes.
struct KLRequeteUnions::OrderTable {
    QString table;
    QString column;
    void (MyDocument::*undo)(const QList<qint64> &);
};

// Returns the same static object at each call. loadOrdre tells the two tables apart by the address
// of this object, so a copy of it would be taken for the table of unions.
const KLRequeteUnions::OrderTable &KLRequeteUnions::enfantsTable()
{
    static const OrderTable table { QStringLiteral("OrdreEnfants"), QStringLiteral("idOrdreEnfants"),
        &MyDocument::undoOrdreEnfants };
    return table;
}

const KLRequeteUnions::OrderTable &KLRequeteUnions::unionsTable()
{
    static const OrderTable table { QStringLiteral("OrdreUnions"), QStringLiteral("idOrdreUnions"),
        &MyDocument::undoOrdreUnions };
    return table;
}

KLRequeteUnions::KLRequeteUnions(MyDocument *document)
    : KLRequete(document)
{
}

// Several queries here add a second column that only serves the sort, such as hasDate or hasChild.
// The identifier must stay the first column.
QList<qint64> KLRequeteUnions::codeIDs(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::codeIDs(connection(), sql, values);
}

// Callers read 0 as "no row". The method also serves for a single number that is not an
// identifier, such as a COUNT or the CodeMere of a person.
qint64 KLRequeteUnions::firstCodeID(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::firstCodeID(connection(), sql, values);
}

// --- Unions -----------------------------------------------------------------------------

KLResult<void> KLRequeteUnions::saveUnion(KLUnion &u, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Holds the stored union for the undo of an update. It stays empty for a new union, and also
    // when no undo is asked for, which spares the read.
    std::optional<KLUnion> before;
    auto columns = [&](QVariantMap &d, bool) {
        using KLMutableDictionaryCat::setSQLValue;
        setSQLValue(d, id(u.epouxID()), QStringLiteral("Epoux"));
        setSQLValue(d, id(u.epouseID()), QStringLiteral("Epouse"));
        setSQLValue(d, u.typeUnion(), QStringLiteral("TypeUnion"));
        setSQLValue(d, KLStringCat::upperCaseNoDiacritic(KLUnion::strForTypeUnion(u.typeUnion())),
            QStringLiteral("TypeUnionUCD"));
        setSQLValue(d, u.statutUnion(), QStringLiteral("StatutUnion"));
        setSQLValue(d, int(u.confidentiel()), QStringLiteral("Confidentiel"));
        setSQLValue(d, int(u.marque()), QStringLiteral("Marque"));
        setSQLValue(d, u._mainEventMariageTri(), QStringLiteral("MainEventMariageTri"));
        setSQLValue(d, id(u.mainEventMariageID()), QStringLiteral("CodeMainEventMariage"));
        // The spouses' ages at a dated main event; otherwise an update keeps
        // the stored ages and an insert takes the defaults. A spouse missing
        // from the file writes no ages either.
        const double tri = u._mainEventMariageTri();
        if (tri > 0 && u.epouxID() > 0 && u.epouseID() > 0) {
            // The two tables are joined without a link between them, so a row comes back only when
            // both persons exist.
            if (auto rs = db->executeQuery(
                    QStringLiteral(
                        "SELECT epx.MainEventNaissanceTri, epse.MainEventNaissanceTri FROM Individus epx, "
                        "Individus epse WHERE epx.CodeID = ? AND epse.CodeID = ?"),
                    { id(u.epouxID()), id(u.epouseID()) });
                rs && rs->next()) {
                const double epoux = rs->doubleForColumnIndex(0);
                const double epouse = rs->doubleForColumnIndex(1);
                // Each age is the difference of two sort values: an event at 5000 and a birth at
                // 3000 give 2000. A spouse whose birth holds kNoDateSortValue gets 0, as the
                // subtraction would give a meaningless number.
                setSQLValue(
                    d, epoux == kNoDateSortValue ? 0.0 : tri - epoux, QStringLiteral("AgeUnionEpouxTri"));
                setSQLValue(
                    d, epouse == kNoDateSortValue ? 0.0 : tri - epouse, QStringLiteral("AgeUnionEpouseTri"));
            }
        }
    };
    const auto saved = KLRecordAccess::saveRecordRow(*this, u, unionsTableName, mode,
        { .placed =
                [&](bool exists) {
                    // The copy is loaded from the file and must be taken before the new columns
                    // are written, or the undo would restore the new values.
                    if (exists && withUndo)
                        before.emplace(u.codeID(), document);
                },
            .columns = columns });
    if (!saved)
        return saved.error();
    // Methods of this class that save a union as one step of a larger change pass false here and
    // register their own undo, so that the union is not undone twice.
    if (withUndo && document->undoManager()) {
        if (before)
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoUpdateUnion, *before);
        else
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoNewUnion, u);
    }
    return {};
}

namespace
{

// The columns of a union's row after its identifier and stamps.
void fillUnionColumns(KLUnion &u, KLResultSet &rs)
{
    // Used for a union loaded alone and for one filled from a wider query. The ages and
    // TypeUnionUCD, which saveUnion works out when it writes, are not read back.
    u.setEpouxID(rs.longLongIntForColumn(QStringLiteral("Epoux")));
    u.setEpouseID(rs.longLongIntForColumn(QStringLiteral("Epouse")));
    u.setTypeUnion(rs.intForColumn(QStringLiteral("TypeUnion")));
    u.setStatutUnion(rs.intForColumn(QStringLiteral("StatutUnion")));
    u.setConfidentiel(rs.boolForColumn(QStringLiteral("Confidentiel")));
    u.setMarque(rs.boolForColumn(QStringLiteral("Marque")));
    u.setLoadedMainEventMariageTri(rs.doubleForColumn(QStringLiteral("MainEventMariageTri")));
    u.setMainEventMariageID(rs.longLongIntForColumn(QStringLiteral("CodeMainEventMariage")));
}

} // namespace

bool KLRequeteUnions::loadUnion(KLUnion &u, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), u,
        QStringLiteral("SELECT * FROM Unions WHERE CodeID = ?"), codeID,
        [&u](KLResultSet &rs) { fillUnionColumns(u, rs); });
}

void KLRequeteUnions::fillUnion(KLUnion &u, KLResultSet &rs)
{
    KLRecordAccess::fillRecordRow(u, rs, [&u](KLResultSet &row) { fillUnionColumns(u, row); });
}

// Gives one union for each identifier asked for, in the order given and with repetitions: 7, 3, 7
// returns three unions, although the statement reads two rows in whatever order it likes.
QList<KLUnion> KLRequeteUnions::loadUnions(const QList<qint64> &codeIDs)
{
    MyDocument *document = mainDocument();
    QHash<qint64, KLUnion> lues;
    const auto db = connection();
    if (db && document && !codeIDs.isEmpty()) {
        auto rs = db->executeQuery(
            QStringLiteral("SELECT * FROM Unions WHERE CodeID IN (SELECT value FROM json_each(?))"),
            { KLRequeteEvenements::boundIdList(codeIDs) });
        while (rs && rs->next()) {
            const qint64 codeID = rs->longLongIntForColumn(QStringLiteral("CodeID"));
            // The reference points into the hash and is used only until the next insertion, which
            // may move the entries.
            KLUnion &u = lues.insert(codeID, KLUnion(document)).value();
            u.loadUnionFromRow(codeID, rs.get());
        }
    }
    // An identifier without a row is loaded alone, as the union it gives.
    QList<KLUnion> unions;
    unions.reserve(codeIDs.size());
    for (const qint64 codeID : codeIDs) {
        // When there is no connection the hash is empty, so each union takes the single load; the
        // list still has the length the caller expects.
        const auto lue = lues.constFind(codeID);
        unions.append(lue != lues.constEnd() ? *lue : KLUnion(codeID, document));
    }
    return unions;
}

// The last argument names the spouse who is being deleted, 0 when only the union goes. It decides
// which parent keeps the children, as deleteUnionRows shows.
KLResult<void> KLRequeteUnions::deleteUnion(qint64 codeID, bool withUndo, qint64 conjointSupprime)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    const KLUnion u(codeID, document);
    if (!u.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no union %1").arg(codeID));
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // An error returned here leaves the function without a commit, whatever deleteUnionRows had
    // already written.
    auto deletion = deleteUnionRows(u, conjointSupprime);
    if (!deletion)
        return deletion.error();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    if (withUndo)
        registerUndoOfDeletion(document, deletion.value());
    return {};
}

// Called after the commit. Without a document or an undo manager it does nothing, so callers need
// not test for either.
void KLRequeteUnions::registerUndoOfDeletion(MyDocument *document, const KLUnionDeletion &deletion)
{
    KLUndoManager *undo = document ? document->undoManager() : nullptr;
    if (!undo)
        return;
    undo->registerUndoWithTarget(document, &MyDocument::undoDeleteUnion, deletion);
}

// Finds another union in which the person stands alone, on either side. One that already has
// children is preferred, then the lowest identifier: with union 4 childless and union 9 holding a
// child, 9 is returned.
qint64 KLRequeteUnions::otherSingleParentUnion(qint64 personID, qint64 exceptUnionID)
{
    return firstCodeID(
        QStringLiteral(
            "SELECT u.CodeID, EXISTS (SELECT 1 FROM Individus c WHERE c.CodeUnionParents = u.CodeID) "
            "hasChild FROM Unions u WHERE ((u.Epoux = ? AND +u.Epouse = 0) OR (+u.Epoux = 0 AND "
            "u.Epouse = ?)) AND u.CodeID <> ? ORDER BY hasChild DESC, u.CodeID LIMIT 1"),
        { id(personID), id(personID), id(exceptUnionID) });
}

// Works in five steps: copy the rows that will go, note the counters, move the children, delete,
// then recount. Each value is read before the step that changes it, because the result must
// describe the state before the deletion. A failure can come after some writes, so the caller must
// hold a transaction and abandon it on error.
KLResult<KLUnionDeletion> KLRequeteUnions::deleteUnionRows(const KLUnion &u, qint64 conjointSupprime)
{
    const auto db = connection();
    const qint64 unionID = u.codeID();
    KLUnionDeletion d;
    d.unionID = unionID;
    d.conjointSupprime = conjointSupprime;
    auto failed = [&](const QString &what) { return writeFailed(db, what); };
    // A spouse's identifier can name a person who has no row, so a positive number alone does not
    // prove that the spouse is there.
    auto exists = [&](qint64 personID) {
        return personID > 0 && isCodeIDInTable(QStringLiteral("Individus"), personID);
    };

    // What hangs on the union and on its events. The owners are the union
    // and its events; identifiers are unique across tables.
    const QString owners = QStringLiteral("(%1 = ? OR %1 IN (SELECT CodeID FROM Evenements WHERE "
                                          "CodeProprietaire = ?))");
    // The pattern holds two placeholders, one for the union itself and one for the owner of its
    // events, hence the identifier bound twice.
    auto ownedBy = [&](const QString &column) {
        return KLSqlClause { owners.arg(column), { id(unionID), id(unionID) } };
    };
    // A link between persons goes when either of its ends is the union or one of its events, which
    // makes four placeholders. The OR has no outer parentheses: a condition joined to it with AND
    // would apply to the second half only.
    const KLSqlClause roles { owners.arg(QStringLiteral("XrefOrigine")) + QStringLiteral(" OR ")
            + owners.arg(QStringLiteral("XrefDestination")),
        { id(unionID), id(unionID), id(unionID), id(unionID) } };
    // The same table and condition serve for the copy and for the deletion, so what is deleted is
    // what was copied.
    struct Part {
        QString table;
        KLSqlClause where;
    };
    // In the order of their restoration: the union first, then its events,
    // then what points to them.
    const QList<Part> parts {
        { unionsTableName, { QStringLiteral("CodeID = ?"), { id(unionID) } } },
        { QStringLiteral("Evenements"), { QStringLiteral("CodeProprietaire = ?"), { id(unionID) } } },
        { QStringLiteral("LiensIndividus"), roles },
        { QStringLiteral("LiensSources"), ownedBy(QStringLiteral("XrefProprietaire")) },
        { QStringLiteral("LiensMedias"), ownedBy(QStringLiteral("XrefProprietaire")) },
        { QStringLiteral("Notes"), ownedBy(QStringLiteral("CodeProprietaire")) },
    };
    for (const Part &part : parts) {
        auto rows = KLRowSnapshot::rows(db, part.table, part.where.sql, part.where.values);
        if (!rows)
            return failed(QStringLiteral("read ") + part.table);
        d.deleted << *rows;
    }

    // The spouses who remain in the file, with their counters as they were.
    const qint64 epoux = u.epouxID();
    const qint64 epouse = u.epouseID();
    const QStringList counters { QStringLiteral("NombreUnions"), QStringLiteral("NombreEnfants") };
    const QList<qint64> spouses { epoux, epouse };
    // An identifier of 0 is an empty side of the union and has no row to note. Both counters are
    // noted here because both are rewritten at the end.
    for (const qint64 spouse : spouses) {
        if (spouse > 0
            && !KLRowImages::capture(db, QStringLiteral("Individus"),
                { QStringLiteral("CodeID = ?"), { id(spouse) } }, counters, d.changed))
            return failed(QStringLiteral("read spouses"));
    }

    // The children move to the single-parent union of the spouse who
    // remains; with none left they keep no union at all, and never a union
    // without either spouse.
    const KLSqlClause children { QStringLiteral("CodeUnionParents = ?"), { id(unionID) } };
    // Without children nobody has to be moved, and no single-parent union is looked for or
    // created.
    const bool hasChildren
        = firstCodeID(QStringLiteral("SELECT CodeID FROM Individus WHERE CodeUnionParents = ? LIMIT 1"),
              { id(unionID) })
        != 0;
    qint64 singleParentUnion = 0;
    if (hasChildren) {
        qint64 remaining = 0;
        // With husband 12, wife 15 and 12 being deleted, 15 remains. With no spouse named, the
        // husband remains if he is in the file, otherwise the wife. The test that follows turns a
        // remaining spouse without a row into 0.
        if (conjointSupprime != 0)
            remaining = epoux == conjointSupprime ? epouse : epoux;
        else
            remaining = exists(epoux) ? epoux : epouse;
        if (!exists(remaining))
            remaining = 0;
        // These three columns are the ones that either branch below may rewrite. They must be
        // noted now, while CodeUnionParents still leads from the union to its children.
        if (!KLRowImages::capture(db, QStringLiteral("Individus"), children,
                { QStringLiteral("CodePere"), QStringLiteral("CodeMere"),
                    QStringLiteral("CodeUnionParents") },
                d.changed))
            return failed(QStringLiteral("read children"));

        // With a remaining spouse, the children keep that parent and lose the other. With none, a
        // parent column is cleared only where it names a spouse of this union, so a child whose
        // father is recorded as somebody else keeps him.
        if (remaining != 0) {
            const bool asHusband = remaining == epoux;
            // The union being deleted is excluded, since it may be a single-parent union itself
            // and the children would be moved onto a row that is about to go.
            singleParentUnion = otherSingleParentUnion(remaining, unionID);
            if (singleParentUnion == 0) {
                // Saved without an undo of its own: its identifier goes into createdUnions, and
                // putting the deletion back removes it. An existing union that takes the children
                // has its counter noted instead, as that is rewritten below.
                KLUnion created(mainDocument());
                created.setEpouxID(asHusband ? remaining : 0);
                created.setEpouseID(asHusband ? 0 : remaining);
                if (auto saved = saveUnion(created, false); !saved)
                    return saved.error();
                singleParentUnion = created.codeID();
                d.createdUnions << singleParentUnion;
            } else if (!KLRowImages::capture(db, unionsTableName,
                           { QStringLiteral("CodeID = ?"), { id(singleParentUnion) } },
                           { QStringLiteral("NombreEnfants") }, d.changed)) {
                return failed(QStringLiteral("read single-parent union"));
            }
            // The new union is bound first and the old one second, in the order of the
            // placeholders. The side that is cleared is the one the remaining spouse does not
            // hold.
            const QString clear = asHusband
                ? QStringLiteral(
                    "UPDATE Individus SET CodeMere = 0, CodeUnionParents = ? WHERE CodeUnionParents = ?")
                : QStringLiteral(
                    "UPDATE Individus SET CodePere = 0, CodeUnionParents = ? WHERE CodeUnionParents = ?");
            if (!executeSQL(clear, { id(singleParentUnion), id(unionID) }))
                return failed(QStringLiteral("move children"));
        } else if (!executeSQL(
                       QStringLiteral("UPDATE Individus SET CodePere = CASE WHEN CodePere = ? THEN 0 ELSE "
                                      "CodePere END, CodeMere = CASE WHEN CodeMere = ? THEN 0 ELSE CodeMere "
                                      "END, CodeUnionParents = 0 WHERE CodeUnionParents = ?"),
                       { id(epoux), id(epouse), id(unionID) })) {
            return failed(QStringLiteral("release children"));
        }
    }

    // The rows go, what points to the events before the events.
    for (qsizetype k = parts.size() - 1; k >= 0; --k) {
        // The conditions of the links, media and notes look up the union's events with a subquery.
        // If the events were deleted first, the subquery would find none and those rows would be
        // left behind.
        const Part &part = parts.at(k);
        if (!executeSQL(
                QStringLiteral("DELETE FROM %1 WHERE %2").arg(part.table, part.where.sql), part.where.values))
            return failed(QStringLiteral("delete from ") + part.table);
    }

    // Counters: the spouses' unions and children, and the children of the
    // single-parent union that took them.
    KLRequeteIndividus individus(mainDocument());
    // The counts are taken only now, when the union is gone and the children have moved. A spouse
    // without a row has no counters to write and is passed over.
    for (const qint64 spouse : spouses) {
        if (!exists(spouse))
            continue;
        const qint64 enfants = individus.nombreEnfantsForIndividu(spouse, spouse == epoux);
        if (!majNbUnionsForIndiId(spouse)
            || !updateTable(
                QStringLiteral("Individus"), { { QStringLiteral("NombreEnfants"), id(enfants) } }, spouse))
            return failed(QStringLiteral("spouse counters"));
    }
    if (singleParentUnion != 0) {
        // Loaded again from the file, so that a union created above and one that existed before
        // are counted in the same way, by the spouses they hold.
        const KLUnion single(singleParentUnion, mainDocument());
        if (!updateTable(unionsTableName,
                { { QStringLiteral("NombreEnfants"),
                    id(nombreEnfantsForPereId(single.epouxID(), single.epouseID())) } },
                singleParentUnion))
            return failed(QStringLiteral("union counter"));
    }
    return d;
}

// For a caller that already holds the lock and a transaction. The returned record is what that
// caller needs for registerUndoOfDeletion once it has committed.
KLResult<KLUnionDeletion> KLRequeteUnions::deleteUnionWithin(qint64 codeID, qint64 conjointSupprime)
{
    const KLUnion u(codeID, mainDocument());
    if (!u.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no union %1").arg(codeID));
    return deleteUnionRows(u, conjointSupprime);
}

bool KLRequeteUnions::restoreUnionDeletionWithin(const KLUnionDeletion &deletion)
{
    // The union and its events return first, then the noted columns, which point the children back
    // to it. Only then are the created unions deleted, when the children no longer refer to them.
    // On false, part of this may be written, and the caller must not commit.
    if (!KLRowSnapshot::restore(*this, deletion.deleted)
        || !KLRowImages::update(connection(), deletion.changed))
        return false;
    for (const qint64 created : deletion.createdUnions) {
        if (!executeSQL(QStringLiteral("DELETE FROM Unions WHERE CodeID = ?"), { id(created) }))
            return false;
    }
    return true;
}

KLResult<void> KLRequeteUnions::undoDeleteUnion(const KLUnionDeletion &deletion)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    // Without this test a second restore would run against rows that are already there. It stands
    // under the lock, so the answer still holds when the rows are written.
    if (isCodeIDInTable(unionsTableName, deletion.unionID))
        return klError(KLErrorCode::RecordWriteFailed, {},
            QStringLiteral("the union %1 is already in the file").arg(deletion.unionID));
    if (!restoreUnionDeletionWithin(deletion))
        return writeFailed(db, QStringLiteral("put the union back"));
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    if (auto *undo = document->undoManager()) {
        QPointer<MyDocument> target(document);
        // The redo passes the same removed spouse as the first deletion, so the children go to the
        // same side. It keeps identifiers only, and deleteUnion takes a new copy of the rows and
        // registers the next undo.
        undo->registerUndoWithTarget(
            document, [target, unionID = deletion.unionID, conjoint = deletion.conjointSupprime] {
                if (!target)
                    return;
                if (const auto deleted = KLRequeteUnions(target).deleteUnion(unionID, true, conjoint);
                    !deleted)
                    qWarning().noquote() << "Redo: the union could not be deleted:" << deleted.error().detail;
                // deleteUnion posts nothing itself, so the redo has to announce the change.
                target->postDatabaseHasChanged(target);
            });
    }
    // The document's handler tells the views.
    return {};
}

qint64 KLRequeteUnions::nombreUnionsBiparentales()
{
    return firstCodeID(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE Epoux <> 0 AND Epouse <> 0"), {});
}

QList<qint64> KLRequeteUnions::fastArrayUnions()
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM Unions ORDER BY CodeID"), {});
}

bool KLRequeteUnions::majNbUnionsForIndiId(qint64 codeID)
{
    // A missing spouse has no counter to write and counts as success, so a caller can pass either
    // side of a union untested.
    if (codeID < 1)
        return true;
    const qint64 count = KLRequeteIndividus(mainDocument()).nombreUnionsForIndividu(codeID);
    return updateTable(
        QStringLiteral("Individus"), { { QStringLiteral("NombreUnions"), id(count) } }, codeID);
}

QList<qint64> KLRequeteUnions::enfantsIdForEpoux(qint64 epoux, qint64 epouse, const QVariantMap &)
{
    // Two missing parents would match every person without parents, not the children of a couple.
    if (epoux == 0 && epouse == 0)
        return {};
    // The comparison gives 1 for a birth without a date, whatever the name hasDate suggests, so
    // children without a birth date come last. Its value is bound first because its placeholder
    // stands first in the statement.
    return codeIDs(QStringLiteral("SELECT CodeID, (MainEventNaissanceTri = ?) hasDate FROM Individus WHERE ")
            + parentsCondition(epoux, epouse)
            + QStringLiteral(" ORDER BY hasDate, MainEventNaissanceTri, CodeID"),
        { kNoDateSortValue, id(epoux), id(epouse) });
}

// The argument is placed in the statement as text, not bound, so it has to be a number or a column
// of an enclosing query. Each comparison gives 0 or 1 and 0 sorts first: among a dated 59, an
// undated 61 and a dated 68, the 68 is chosen.
QString KLRequeteUnions::sqlMainEventMariage(const QString &unionCodeID)
{
    // Dated first, then types 61, 68, 69, 59, then the earliest.
    return QStringLiteral("SELECT e.CodeID FROM Evenements e WHERE e.CodeProprietaire = %1 "
                          "AND e.EventType IN (59,61,68,69) ORDER BY (e.DateTri = 0.0), (e.EventType != 61), "
                          "(e.EventType != 68), (e.EventType != 69), e.DateTri, e.CodeID LIMIT 1")
        .arg(unionCodeID);
}

// The list of types gives the rank, first to last, and must change together with
// sqlMainEventMariage. Otherwise the main event found here could differ from the one that
// statement finds.
qint64 KLRequeteUnions::mainEventMariageForUnionId(qint64 codeID)
{
    // The order of sqlMainEventMariage.
    return KLNameTextMemo::lookedUpId(KLNameTextMemo::Lookup::MainMarriage, mainDocument(), codeID, [&] {
        return KLRequeteEvenements::mainEventOfTypes(connection(), codeID, { 61, 68, 69, 59 }, true);
    });
}

qint64 KLRequeteUnions::eventFinForUnionId(qint64 codeID)
{
    // Dated events come before undated ones, since hasDate is 1 when the date is 0.0. Among the
    // dated the earliest is taken, and the identifier settles equal dates.
    return firstCodeID(QStringLiteral("SELECT CodeID, (DateTri = 0.0) hasDate FROM Evenements "
                                      "WHERE CodeProprietaire = ? AND EventType IN (54, 55, 65, 67) "
                                      "ORDER BY hasDate, DateTri, CodeID LIMIT 1"),
        { id(codeID) });
}

QList<KLUnionEventKey> KLRequeteUnions::evenementsForUnion(qint64 unionID, int kind)
{
    QList<KLUnionEventKey> events;
    const auto db = connection();
    if (!db)
        return events;
    // One kind takes the four main types and the other everything except them. Any other value
    // leaves the filter empty and returns all the events of the union.
    QString types;
    if (kind == KLUnion::kEvenementsMineurs)
        types = QStringLiteral(" AND EventType NOT IN (59,61,68,69)");
    else if (kind == KLUnion::kEvenementsMajeurs)
        types = QStringLiteral(" AND EventType IN (59,61,68,69)");
    auto rs = db->executeQuery(
        QStringLiteral("SELECT CodeID, EventType, DateTri, DateGed, (DateTri = 0.0) hasDate "
                       "FROM Evenements WHERE CodeProprietaire = ?%1 "
                       "ORDER BY hasDate, DateTri, CodeID")
            .arg(types),
        { id(unionID) });
    while (rs && rs->next()) {
        events << KLUnionEventKey { rs->longLongIntForColumnIndex(0), rs->longLongIntForColumnIndex(1),
            rs->doubleForColumnIndex(2), rs->stringForColumnIndex(3) };
    }
    return events;
}

qint64 KLRequeteUnions::unionIDForIndiID(qint64 indiID, qint64 autreIndiID)
{
    const auto found = unionIdAndTypeForIndiID(indiID, autreIndiID);
    return found ? found->unionID : 0;
}

// Finds the couple whichever of the two is the husband. The highest identifier stands for the most
// recent union, whereas unionIDForEpouxID respects the sides and takes the lowest.
std::optional<KLUnionIdAndType> KLRequeteUnions::unionIdAndTypeForIndiID(qint64 indiID, qint64 autreIndiID)
{
    const auto db = connection();
    if (!db)
        return std::nullopt;
    // The most recent of them when there are several.
    auto rs = db->executeQuery(
        QStringLiteral("SELECT CodeID, TypeUnion FROM Unions WHERE (Epoux = ? AND Epouse = ?) "
                       "OR (Epoux = ? AND Epouse = ?) ORDER BY CodeID DESC LIMIT 1"),
        { id(indiID), id(autreIndiID), id(autreIndiID), id(indiID) });
    if (!rs || !rs->next())
        return std::nullopt;
    return KLUnionIdAndType { rs->longLongIntForColumnIndex(0), rs->intForColumnIndex(1) };
}

qint64 KLRequeteUnions::unionIDForEpouxID(qint64 epouxID, qint64 epouseID)
{
    return firstCodeID(
        QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = ? AND Epouse = ? ORDER BY CodeID LIMIT 1"),
        { id(epouxID), id(epouseID) });
}

// True only when the event belongs to this union and has one of the four main types; an event of
// the right type on another union does not count.
bool KLRequeteUnions::isMainEventOfUnion(qint64 eventID, qint64 unionID)
{
    return firstCodeID(
               QStringLiteral("SELECT CodeID FROM Evenements WHERE CodeID = ? AND CodeProprietaire = ? "
                              "AND EventType IN (59,61,68,69)"),
               { id(eventID), id(unionID) })
        != 0;
}

// The result 0 means an undated event as well as one that is not found, so it cannot tell the two
// apart.
double KLRequeteUnions::dateTriOfEvenement(qint64 eventID)
{
    const auto db = connection();
    if (!db)
        return 0;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT DateTri FROM Evenements WHERE CodeID = ?"), { id(eventID) });
    return rs && rs->next() ? rs->doubleForColumnIndex(0) : 0.0;
}

KLResult<QList<KLUnionDeletion>> KLRequeteUnions::deleteChildlessSingleParentUnions(qint64 codeID)
{
    QList<KLUnionDeletion> deleted;
    // Callers pass a former parent as it was, which can be 0. Without this return, 0 would match
    // unions with neither spouse.
    if (codeID < 1)
        return deleted;
    // The identifiers are collected before the loop deletes anything, so the deletions do not
    // disturb a query that is still being read.
    const QList<qint64> unions
        = codeIDs(QStringLiteral("SELECT CodeID FROM Unions WHERE (Epoux = ? AND +Epouse = 0) "
                                 "OR (+Epoux = 0 AND Epouse = ?) ORDER BY CodeID"),
            { id(codeID), id(codeID) });
    for (const qint64 unionID : unions) {
        // A union that still has a child is kept. As the remaining ones are childless,
        // deleteUnionRows moves nobody and creates no union for them.
        if (firstCodeID(QStringLiteral("SELECT CodeID FROM Individus WHERE CodeUnionParents = ? LIMIT 1"),
                { id(unionID) })
            != 0)
            continue;
        const KLUnion copy(unionID, mainDocument());
        if (!copy.isStored())
            continue;
        // Its events, links and notes go with it.
        auto rows = deleteUnionRows(copy, 0);
        if (!rows)
            return rows.error();
        deleted << rows.value();
    }
    return deleted;
}

KLResult<void> KLRequeteUnions::removeUnionMonoparentaleForIndividuID(qint64 codeID)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    auto deleted = deleteChildlessSingleParentUnions(codeID);
    if (!deleted)
        return deleted.error();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    // One undo action for each deleted union, registered only when all of them are committed.
    for (const KLUnionDeletion &d : deleted.value())
        registerUndoOfDeletion(document, d);
    return {};
}

// Counts by the two parent columns, not by CodeUnionParents. With both identifiers 0 it would
// count all persons without parents; majNbEnfantsForPereId returns before that case.
qint64 KLRequeteUnions::nombreEnfantsForPereId(qint64 codePere, qint64 codeMere)
{
    return firstCodeID(
        QStringLiteral("SELECT COUNT(*) FROM Individus WHERE ") + parentsCondition(codePere, codeMere),
        { id(codePere), id(codeMere) });
}

// --- Parent links -------------------------------------------------------------------------

KLResult<void> KLRequeteUnions::addLiensParentsForPereID(qint64 codePere, qint64 codeMere, qint64 codeEnfant)
{
    // Sets both parents of a child at once, 0 meaning no parent on that side. The four shorter
    // methods below all end here, so that the child's union, the emptied unions and the undo are
    // handled in one place.
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Zero is accepted, as it clears a side. Negative identifiers and a child who would be its own
    // parent are refused before the lock is taken.
    if (codeEnfant < 1 || codePere < 0 || codeMere < 0 || codePere == codeEnfant || codeMere == codeEnfant)
        return klError(KLErrorCode::RecordIncomplete, {},
            QStringLiteral("a person cannot be linked as the parent of %1").arg(codeEnfant));

    QMutexLocker documentLock(&document->documentLock());
    KLIndividu enfant(codeEnfant, document);
    if (!enfant.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no person %1").arg(codeEnfant));
    // Copied before the setters change the child: the undo needs the old state, and the old
    // parents are needed below to find the unions that this change may empty.
    const KLIndividu enfantBefore = enfant;

    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));

    std::optional<KLUnion> created;
    // An existing union of the couple is used even if father and mother stand on opposite sides in
    // it, so that no second union is made for the same two persons.
    qint64 unionID = firstCodeID(QStringLiteral("SELECT CodeID FROM Unions WHERE (Epoux = ? AND Epouse = ?) "
                                                "OR (Epoux = ? AND Epouse = ?) ORDER BY CodeID LIMIT 1"),
        { id(codePere), id(codeMere), id(codeMere), id(codePere) });
    // With both parents cleared there is no couple to unite, and no union is created.
    if (unionID == 0 && (codePere != 0 || codeMere != 0)) {
        KLUnion u(document);
        u.setEpouxID(codePere);
        u.setEpouseID(codeMere);
        if (auto saved = saveUnion(u, false); !saved)
            return saved.error();
        unionID = u.codeID();
        created = u;
    }

    // The two parents and the union are set together and saved in one row, because the union must
    // be the one of these same parents.
    enfant.setCodePere(codePere);
    enfant.setCodeMere(codeMere);
    enfant.setCodeUnionParents(unionID);
    if (auto saved = KLRequeteIndividus(document).saveIndividu(enfant, false); !saved)
        return saved.error();

    QList<KLUnionDeletion> removed;
    // Must follow the save of the child, since the union it leaves counts as childless only then.
    // A child of father 12 alone who gains mother 15 moves to the union of 12 and 15, and the
    // single-parent union of 12 goes if no other child uses it. Unions of two persons are never
    // removed here.
    for (const qint64 former : { enfantBefore.codePere(), enfantBefore.codeMere() }) {
        auto deleted = deleteChildlessSingleParentUnions(former);
        if (!deleted)
            return deleted.error();
        removed << deleted.value();
    }

    // The persons just linked now have a child, so their sansPosterite mark is taken off. Those
    // who had it come back as they were before, for the undo.
    const auto parentsBefore
        = clearPersonMark({ codePere, codeMere }, &KLIndividu::sansPosterite, &KLIndividu::setSansPosterite);
    if (!parentsBefore)
        return parentsBefore.error();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));

    if (auto *undo = document->undoManager()) {
        // The group turns the new union, the child, the removed unions and the parents' marks into
        // one undo step. Undone one by one, they would leave states between, such as a child
        // pointing at a removed union.
        undo->beginUndoGrouping();
        if (created)
            undo->registerUndoWithTarget(document, &MyDocument::undoNewUnion, *created);
        undo->registerUndoWithTarget(document, &MyDocument::undoUpdateIndividu, enfantBefore);
        for (const KLUnionDeletion &d : removed)
            registerUndoOfDeletion(document, d);
        for (const KLIndividu &p : parentsBefore.value())
            undo->registerUndoWithTarget(document, &MyDocument::undoUpdateIndividu, p);
        undo->endUndoGrouping();
    }
    document->postDatabaseHasChanged(this);
    return {};
}

// The two member pointers read and set the same mark. Only persons who exist and carry the mark
// are written, and the list returned holds just these, so nobody else gets an undo action. Runs
// inside the caller's transaction.
KLResult<QList<KLIndividu>> KLRequeteUnions::clearPersonMark(
    const QList<qint64> &ids, bool (KLIndividu::*mark)() const, void (KLIndividu::*setMark)(bool))
{
    QList<KLIndividu> before;
    for (const qint64 personID : ids) {
        if (personID < 1)
            continue;
        KLIndividu person(personID, mainDocument());
        if (!person.isStored() || !(person.*mark)())
            continue;
        // The copy must be taken before the mark is cleared, or the undo would restore the cleared
        // state.
        before << person;
        (person.*setMark)(false);
        if (auto saved = KLRequeteIndividus(mainDocument()).saveIndividu(person, false); !saved)
            return saved.error();
    }
    return before;
}

KLResult<void> KLRequeteUnions::addLienPereID(qint64 codePere, qint64 codeEnfant)
{
    // The mother is read so that setting the father leaves her in place. An unknown child gives 0
    // here and is refused by the call that follows.
    const qint64 mere
        = firstCodeID(QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeID = ?"), { id(codeEnfant) });
    return addLiensParentsForPereID(codePere, mere, codeEnfant);
}

KLResult<void> KLRequeteUnions::addLienMereID(qint64 codeMere, qint64 codeEnfant)
{
    const qint64 pere
        = firstCodeID(QStringLiteral("SELECT CodePere FROM Individus WHERE CodeID = ?"), { id(codeEnfant) });
    return addLiensParentsForPereID(pere, codeMere, codeEnfant);
}

KLResult<void> KLRequeteUnions::removeLienPereForEnfantID(qint64 codeEnfant)
{
    // Removing the father is setting him to 0. With mother 15 recorded, the child then goes to the
    // union where 15 stands alone, which is created if there is none.
    return addLienPereID(0, codeEnfant);
}

KLResult<void> KLRequeteUnions::removeLienMereForEnfantID(qint64 codeEnfant)
{
    return addLienMereID(0, codeEnfant);
}

KLResult<qint64> KLRequeteUnions::addUnionForEpouxID(qint64 epoux, qint64 epouse)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLUnion u(document);
    u.setEpouxID(epoux);
    // The spouses must be set before checkCreateUnion is asked, and the check comes before the
    // transaction so that a refusal writes nothing.
    u.setEpouseID(epouse);
    // Never a second union between the same two persons.
    if (auto allowed = u.checkCreateUnion(); !allowed)
        return allowed.error();
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    if (auto saved = saveUnion(u, false); !saved)
        return saved.error();
    // Both spouses are now in a union, so their sansAlliance mark is taken off. An empty side,
    // given as 0, is skipped.
    const auto spousesBefore
        = clearPersonMark({ epoux, epouse }, &KLIndividu::sansAlliance, &KLIndividu::setSansAlliance);
    if (!spousesBefore)
        return spousesBefore.error();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    if (auto *undo = document->undoManager()) {
        // Grouped so that one undo takes back the union and the cleared marks together.
        undo->beginUndoGrouping();
        undo->registerUndoWithTarget(document, &MyDocument::undoNewUnion, u);
        for (const KLIndividu &p : spousesBefore.value())
            undo->registerUndoWithTarget(document, &MyDocument::undoUpdateIndividu, p);
        undo->endUndoGrouping();
    }
    return u.codeID();
}

// Writes the three parent columns as given, with no check that they agree, no recount and no undo.
// addLiensParentsForPereID is the method that looks after those.
bool KLRequeteUnions::saveCodeParentForIndividu(
    qint64 codeID, qint64 codePere, qint64 codeMere, qint64 codeUnionParents)
{
    return executeSQL(QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ?, CodeUnionParents = ? "
                                     "WHERE CodeID = ?"),
        { id(codePere), id(codeMere), id(codeUnionParents), id(codeID) });
}

qint64 KLRequeteUnions::unionMonoparentaleIDForIndividuID(qint64 codeID)
{
    if (codeID < 1)
        return 0;
    // While a memo is in use the answer can come from it, and the query runs only when it is not
    // known yet.
    return KLNameTextMemo::lookedUpId(KLNameTextMemo::Lookup::SingleParentUnion, mainDocument(), codeID,
        [&] { return readUnionMonoparentaleID(codeID); });
}

qint64 KLRequeteUnions::readUnionMonoparentaleID(qint64 codeID)
{
    const qint64 unionID
        = firstCodeID(QStringLiteral("SELECT CodeID FROM Unions WHERE (Epoux = ? AND +Epouse = 0) "
                                     "OR (+Epoux = 0 AND Epouse = ?) ORDER BY CodeID LIMIT 1"),
            { id(codeID), id(codeID) });
    if (unionID == 0)
        return 0;
    const bool hasChild
        = firstCodeID(QStringLiteral("SELECT CodeID FROM Individus WHERE CodeUnionParents = ? LIMIT 1"),
              { id(unionID) })
        != 0;
    // 0 therefore stands for two cases: no single-parent union at all, or one that no child refers
    // to.
    return hasChild ? unionID : 0;
}

QList<qint64> KLRequeteUnions::arrayUnionsWithHusbandOrSpouseID(qint64 codeID)
{
    // With 0 the query would return every union that has an empty side.
    if (codeID <= 0)
        return {};
    return codeIDs(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = ? OR Epouse = ? ORDER BY CodeID"),
        { id(codeID), id(codeID) });
}

QList<qint64> KLRequeteUnions::arrayIndividusSans1Parent()
{
    // Exactly one parent is recorded. Persons with both parents, or with neither, are left out.
    return codeIDs(QStringLiteral("SELECT CodeID FROM Individus WHERE (CodePere > 0 AND CodeMere = 0) "
                                  "OR (CodePere = 0 AND CodeMere > 0) ORDER BY CodeID"),
        {});
}

QList<qint64> KLRequeteUnions::enfantsMonoparentauxForUnionID(qint64 codeUnion)
{
    const auto db = connection();
    if (!db)
        return {};
    // Both stay 0 when the union is not found, and the conditions below then match nobody.
    qint64 epoux = 0;
    qint64 epouse = 0;
    if (auto rs = db->executeQuery(
            QStringLiteral("SELECT Epoux, Epouse FROM Unions WHERE CodeID = ?"), { id(codeUnion) });
        rs && rs->next()) {
        epoux = rs->longLongIntForColumnIndex(0);
        epouse = rs->longLongIntForColumnIndex(1);
    }
    // A missing spouse matches no one: "father 0 and mother 0" would be
    // every person without parents.
    return codeIDs(
        QStringLiteral("SELECT CodeID FROM Individus WHERE (? > 0 AND CodePere = ? AND +CodeMere = 0) "
                       "OR (? > 0 AND +CodePere = 0 AND CodeMere = ?) ORDER BY CodeID"),
        { id(epoux), id(epoux), id(epouse), id(epouse) });
}

bool KLRequeteUnions::majNbEnfantsForPereId(qint64 codePere, qint64 codeMere, qint64 codeUnion)
{
    if (codePere == 0 && codeMere == 0)
        return true;
    // Three counters that depend on the same children are written in one transaction: the
    // father's, the mother's and the union's. Any failure returns before the commit, so they are
    // not saved partly updated.
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return false;
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return false;
    KLRequeteIndividus individus(document);
    auto write = [&](const QString &table, qint64 codeID, qint64 count) {
        return updateTable(table, { { QStringLiteral("NombreEnfants"), id(count) } }, codeID);
    };
    if (codePere != 0
        && !write(QStringLiteral("Individus"), codePere, individus.nombreEnfantsForIndividu(codePere, true)))
        return false;
    if (codeMere != 0
        && !write(QStringLiteral("Individus"), codeMere, individus.nombreEnfantsForIndividu(codeMere, false)))
        return false;
    // The union's count is taken from the parents passed in, not from the spouses in its row, so
    // the two must belong together. A union of 0 leaves this counter out.
    if (codeUnion != 0 && !write(unionsTableName, codeUnion, nombreEnfantsForPereId(codePere, codeMere)))
        return false;
    return tx.commit();
}

qint64 KLRequeteUnions::codeIdOfSosaImplexe(qint64 numero)
{
    // The numbers 1 to 3, the root person and the two parents, give 0 without any lookup.
    if (numero <= 3 || !mainDocument())
        return 0;
    QList<bool> path; // true: the mother
    // In Sosa numbering the father of n is 2n and the mother 2n + 1, so an odd number is a mother
    // and halving leads to the child. For 13 the steps are 13 mother, 6 father, 3 mother.
    // Prepending reverses them, which gives the way down from the root: mother, her father, his
    // mother.
    for (qint64 n = numero; n >= 2; n /= 2) {
        const bool mother = n % 2 == 1;
        path.prepend(mother);
        if (mother)
            n -= 1;
    }
    qint64 current = mainDocument()->deCujusID();
    for (const bool mother : path) {
        // A missing ancestor ends the walk, since nobody can be found beyond an unknown parent.
        if (current < 1)
            return 0;
        current = firstCodeID(mother ? QStringLiteral("SELECT CodeMere FROM Individus WHERE CodeID = ?")
                                     : QStringLiteral("SELECT CodePere FROM Individus WHERE CodeID = ?"),
            { id(current) });
    }
    return current > 0 ? current : 0;
}

// --- Ordered children and unions --------------------------------------------------------------

QList<qint64> KLRequeteUnions::selectOrdre(const OrderTable &t)
{
    // The sequence is the order of the rows: read it in that order, never in
    // whatever order an index would give.
    return codeIDs(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(t.column, t.table), {});
}

QList<qint64> KLRequeteUnions::selectOrdreEnfant()
{
    return selectOrdre(enfantsTable());
}

QList<qint64> KLRequeteUnions::selectOrdreUnion()
{
    return selectOrdre(unionsTable());
}

// Returns the identifiers of the list that the table holds, in the table's order. One that has no
// row there is left out, so the result can be shorter than the list. The two ways below must give
// the same result.
QList<qint64> KLRequeteUnions::loadOrdre(const OrderTable &t, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return {};
    if (KLNameTextMemo::current()) {
        // A reader's memo reads the whole sequence once (the table is
        // scanned for each list anyway) and keeps it while the file is not
        // written; the rows of the list are those the statement gives.
        const qint64 which = &t == &enfantsTable() ? 0 : 1;
        // The key 0 or 1 keeps the two sequences apart in the memo, as the kind of lookup is the
        // same for both tables.
        const QList<qint64> sequence
            = KLNameTextMemo::lookedUp(KLNameTextMemo::Lookup::StoredOrder, mainDocument(), which, 0, [&] {
                  return KLNameTextMemo::KeptIds { codeIDs(
                      QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(t.column, t.table), {}) };
              }).ids;
        if (sequence.isEmpty())
            return {};
        const QSet<qint64> wanted(ids.cbegin(), ids.cend());
        QList<qint64> result;
        QSet<qint64> seen;
        // Goes through the stored sequence and not through the list, which is what gives the
        // stored order. With the sequence 5, 9, 5, 2 and the list 2, 5 the result is 5, 2.
        for (const qint64 v : sequence) {
            if (wanted.contains(v) && !seen.contains(v)) {
                seen.insert(v);
                result << v;
            }
        }
        return result;
    }
    // The list is bound as one value, whatever its length.
    const QList<qint64> rows = codeIDs(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (SELECT value FROM json_each(?)) ORDER BY rowid")
            .arg(t.column, t.table),
        { KLRequeteEvenements::boundIdList(ids) });
    // An identifier counts at its first place only.
    QList<qint64> result;
    QSet<qint64> seen;
    for (const qint64 v : rows) {
        if (!seen.contains(v)) {
            seen.insert(v);
            result << v;
        }
    }
    return result;
}

QList<qint64> KLRequeteUnions::loadOrdreEnfants(const QList<qint64> &ids)
{
    return loadOrdre(enfantsTable(), ids);
}

QList<qint64> KLRequeteUnions::loadOrdreUnions(const QList<qint64> &ids)
{
    return loadOrdre(unionsTable(), ids);
}

// No row number is given, so SQLite normally places the row after the highest one, at the end of
// the order. A second row for the same identifier is not refused here; loadOrdre ignores it.
bool KLRequeteUnions::createOrdreEnfant(qint64 codeID)
{
    return executeSQL(QStringLiteral("INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (?)"), { id(codeID) });
}

bool KLRequeteUnions::createOrdreUnion(qint64 codeID)
{
    return executeSQL(QStringLiteral("INSERT INTO OrdreUnions (idOrdreUnions) VALUES (?)"), { id(codeID) });
}

// Takes the wanted order of a few identifiers and works it into the complete stored sequence,
// which is then written as a whole. A list of fewer than two has no order to express.
KLResult<void> KLRequeteUnions::saveOrdre(const OrderTable &t, const QList<qint64> &ordre)
{
    if (ordre.size() < 2)
        return {};
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    // Held from the reading of the sequence to its writing, so that no other holder of the lock
    // changes it in between. saveOrdreWithUndo takes the same lock again on this thread, so the
    // lock must be recursive.
    QMutexLocker documentLock(&document->documentLock());
    QList<qint64> sequence = selectOrdre(t);
    // Each pair is passed once, the earlier identifier first: three identifiers give the pairs
    // 1-2, 1-3 and 2-3. The sequence is changed in place by each call.
    for (qsizetype i = 0; i < ordre.size(); ++i) {
        for (qsizetype j = i + 1; j < ordre.size(); ++j)
            KLMutableArrayCat::addAndSortObject1(sequence, ordre.at(i), ordre.at(j), ordre);
    }
    return saveOrdreWithUndo(t, sequence);
}

KLResult<void> KLRequeteUnions::saveOrdreEnfants(const QList<qint64> &ordre)
{
    return saveOrdre(enfantsTable(), ordre);
}

KLResult<void> KLRequeteUnions::saveOrdreUnions(const QList<qint64> &ordre)
{
    return saveOrdre(unionsTable(), ordre);
}

// Makes the table equal to the sequence, which must be the complete one, since rows beyond its end
// are deleted.
KLResult<void> KLRequeteUnions::saveOrdreWithUndo(const OrderTable &t, const QList<qint64> &sequence)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));

    // The rows in their order, with their row numbers: a place whose
    // identifier does not change is not written.
    QList<qint64> rowids;
    // Runs parallel to the row numbers: the same index in both lists means the same row.
    QList<qint64> present;
    auto rs
        = db->executeQuery(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(t.column, t.table));
    if (!rs)
        return writeFailed(db, QStringLiteral("read order"));
    while (rs->next()) {
        rowids << rs->longLongIntForColumnIndex(0);
        present << rs->longLongIntForColumnIndex(1);
    }
    // Ends the read before the statements below write to the same table.
    rs.reset();
    // Nothing changed, so nothing is written, no undo action is added and no notice is posted.
    if (present == sequence)
        return {};

    // Rows keep their numbers and only exchange their contents. From 5, 9, 2 to 9, 5, 2, 7 the
    // first two rows are updated, the third is left alone and 7 is inserted. Only one of the two
    // loops after this one has work to do, depending on which list is longer.
    const qsizetype common = std::min(present.size(), sequence.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (present.at(i) == sequence.at(i))
            continue;
        if (!executeSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(t.table, t.column),
                { id(sequence.at(i)), id(rowids.at(i)) }))
            return writeFailed(db, QStringLiteral("order"));
    }
    for (qsizetype i = common; i < present.size(); ++i) {
        if (!executeSQL(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t.table), { id(rowids.at(i)) }))
            return writeFailed(db, QStringLiteral("order"));
    }
    // The new rows are added one by one in sequence order, each after the highest row number, so
    // reading by rowid gives the sequence back.
    for (qsizetype i = common; i < sequence.size(); ++i) {
        if (!executeSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t.table, t.column),
                { id(sequence.at(i)) }))
            return writeFailed(db, QStringLiteral("order"));
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));

    // The undo receives the whole former sequence, read before the first write, and not the few
    // identifiers that moved.
    if (auto *undo = document->undoManager())
        undo->registerUndoWithTarget(document, t.undo, present);
    document->postDatabaseHasChanged(this);
    return {};
}

// Expects the whole sequence, whereas saveOrdreEnfants takes a partial list and merges it first. A
// partial list passed here would delete the other rows.
KLResult<void> KLRequeteUnions::saveOrdreEnfantsWithUndo(const QList<qint64> &sequence)
{
    return saveOrdreWithUndo(enfantsTable(), sequence);
}

KLResult<void> KLRequeteUnions::saveOrdreUnionsWithUndo(const QList<qint64> &sequence)
{
    return saveOrdreWithUndo(unionsTable(), sequence);
}
