#include "Database/Requetes/KLRequeteUnions.h"

#include "Database/Requetes/KLRecordAccess.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableArrayCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include <QMutexLocker>

#include <functional>
#include <optional>
#include <vector>

namespace
{

const QString unionsTableName = QStringLiteral("Unions");

QVariant id(qint64 value)
{
    return QVariant::fromValue(value);
}

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

QString placeholders(qsizetype count)
{
    QStringList marks;
    marks.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

struct KLRequeteUnions::OrderTable {
    QString table;
    QString column;
    void (MyDocument::*undo)(const QList<qint64> &);
};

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

QList<qint64> KLRequeteUnions::codeIDs(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::codeIDs(connection(), sql, values);
}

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
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));

    const qint64 formerID = u.codeID();
    const auto placed = KLRecordAccess::placeRecord(*this, u, unionsTableName, mode);
    if (!placed)
        return placed.error();
    const bool exists = placed.value();
    std::optional<KLUnion> before;
    if (exists && withUndo)
        before.emplace(formerID, document);

    using KLMutableDictionaryCat::setSQLValue;
    QVariantMap d;
    setSQLValue(d, id(u.codeID()), QStringLiteral("CodeID"));
    _datesCreationModificationForDictionary(d, u.dateCreation());
    setSQLValue(d, id(u.epouxID()), QStringLiteral("Epoux"));
    setSQLValue(d, id(u.epouseID()), QStringLiteral("Epouse"));
    setSQLValue(d, u.typeUnion(), QStringLiteral("TypeUnion"));
    setSQLValue(d, u.statutUnion(), QStringLiteral("StatutUnion"));
    setSQLValue(d, int(u.confidentiel()), QStringLiteral("Confidentiel"));
    setSQLValue(d, int(u.marque()), QStringLiteral("Marque"));
    setSQLValue(d, u._mainEventMariageTri(), QStringLiteral("MainEventMariageTri"));
    setSQLValue(d, id(u.mainEventMariageID()), QStringLiteral("CodeMainEventMariage"));
    const bool written
        = exists ? updateTable(unionsTableName, d, u.codeID()) : insertIntoTable(unionsTableName, d);
    if (!written || !tx.commit()) {
        KLError error = writeFailed(db, QStringLiteral("union"));
        u.setCodeID(formerID);
        return error;
    }
    u.setStored(true);
    if (withUndo && document->undoManager()) {
        if (before)
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoUpdateUnion, *before);
        else
            document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoNewUnion, u);
    }
    return {};
}

bool KLRequeteUnions::loadUnion(KLUnion &u, qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return false;
    auto rs = db->executeQuery(QStringLiteral("SELECT * FROM Unions WHERE CodeID = ?"), { id(codeID) });
    if (!rs || !rs->next())
        return false;
    u.setCodeID(rs->longLongIntForColumn(QStringLiteral("CodeID")));
    u.setDateCreation(rs->stringForColumn(QStringLiteral("DateCreation")));
    u.setDateModification(rs->stringForColumn(QStringLiteral("DateModification")));
    u.setEpouxID(rs->longLongIntForColumn(QStringLiteral("Epoux")));
    u.setEpouseID(rs->longLongIntForColumn(QStringLiteral("Epouse")));
    u.setTypeUnion(rs->intForColumn(QStringLiteral("TypeUnion")));
    u.setStatutUnion(rs->intForColumn(QStringLiteral("StatutUnion")));
    u.setConfidentiel(rs->boolForColumn(QStringLiteral("Confidentiel")));
    u.setMarque(rs->boolForColumn(QStringLiteral("Marque")));
    u.setMainEventMariageTri(rs->doubleForColumn(QStringLiteral("MainEventMariageTri")));
    u.setMainEventMariageID(rs->longLongIntForColumn(QStringLiteral("CodeMainEventMariage")));
    u.setStored(true);
    return true;
}

KLResult<void> KLRequeteUnions::deleteUnion(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLUnion before(codeID, document);
    if (!before.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no union %1").arg(codeID));
    KLTransaction tx(db);
    if (!tx || !executeSQL(QStringLiteral("DELETE FROM Unions WHERE CodeID = ?"), { id(codeID) })
        || !tx.commit())
        return writeFailed(db, QStringLiteral("delete union"));
    if (withUndo && document->undoManager())
        document->undoManager()->registerUndoWithTarget(document, &MyDocument::undoDeleteUnion, before);
    return {};
}

KLResult<QList<KLUnion>> KLRequeteUnions::deleteChildlessSingleParentUnions(qint64 codeID)
{
    QList<KLUnion> deleted;
    if (codeID < 1)
        return deleted;
    const QList<qint64> unions
        = codeIDs(QStringLiteral("SELECT CodeID FROM Unions WHERE (Epoux = ? AND Epouse = 0) "
                                 "OR (Epoux = 0 AND Epouse = ?) ORDER BY CodeID"),
            { id(codeID), id(codeID) });
    for (const qint64 unionID : unions) {
        if (firstCodeID(QStringLiteral("SELECT CodeID FROM Individus WHERE CodeUnionParents = ? LIMIT 1"),
                { id(unionID) })
            != 0)
            continue;
        KLUnion copy(unionID, mainDocument());
        if (!copy.isStored())
            continue;
        if (!executeSQL(QStringLiteral("DELETE FROM Unions WHERE CodeID = ?"), { id(unionID) }))
            return writeFailed(connection(), QStringLiteral("delete union"));
        deleted << copy;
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
    if (auto *undo = document->undoManager()) {
        for (const KLUnion &u : deleted.value())
            undo->registerUndoWithTarget(document, &MyDocument::undoDeleteUnion, u);
    }
    return {};
}

qint64 KLRequeteUnions::nombreEnfantsForPereId(qint64 codePere, qint64 codeMere)
{
    return firstCodeID(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodePere = ? AND CodeMere = ?"),
        { id(codePere), id(codeMere) });
}

// --- Parent links -------------------------------------------------------------------------

KLResult<void> KLRequeteUnions::addLiensParentsForPereID(qint64 codePere, qint64 codeMere, qint64 codeEnfant)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (codeEnfant < 1 || codePere < 0 || codeMere < 0 || codePere == codeEnfant || codeMere == codeEnfant)
        return klError(KLErrorCode::RecordIncomplete, {},
            QStringLiteral("a person cannot be linked as the parent of %1").arg(codeEnfant));

    QMutexLocker documentLock(&document->documentLock());
    KLIndividu enfant(codeEnfant, document);
    if (!enfant.isStored())
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no person %1").arg(codeEnfant));
    const KLIndividu enfantBefore = enfant;

    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));

    std::optional<KLUnion> created;
    qint64 unionID = firstCodeID(QStringLiteral("SELECT CodeID FROM Unions WHERE (Epoux = ? AND Epouse = ?) "
                                                "OR (Epoux = ? AND Epouse = ?) ORDER BY CodeID LIMIT 1"),
        { id(codePere), id(codeMere), id(codeMere), id(codePere) });
    if (unionID == 0 && (codePere != 0 || codeMere != 0)) {
        KLUnion u(document);
        u.setEpouxID(codePere);
        u.setEpouseID(codeMere);
        if (auto saved = saveUnion(u, false); !saved)
            return saved.error();
        unionID = u.codeID();
        created = u;
    }

    enfant.setCodePere(codePere);
    enfant.setCodeMere(codeMere);
    enfant.setCodeUnionParents(unionID);
    if (auto saved = KLRequeteIndividus(document).saveIndividu(enfant, false); !saved)
        return saved.error();

    QList<KLUnion> removed;
    for (const qint64 former : { enfantBefore.codePere(), enfantBefore.codeMere() }) {
        auto deleted = deleteChildlessSingleParentUnions(former);
        if (!deleted)
            return deleted.error();
        removed << deleted.value();
    }

    const auto parentsBefore
        = clearPersonMark({ codePere, codeMere }, &KLIndividu::sansPosterite, &KLIndividu::setSansPosterite);
    if (!parentsBefore)
        return parentsBefore.error();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));

    if (auto *undo = document->undoManager()) {
        undo->beginUndoGrouping();
        if (created)
            undo->registerUndoWithTarget(document, &MyDocument::undoNewUnion, *created);
        undo->registerUndoWithTarget(document, &MyDocument::undoUpdateIndividu, enfantBefore);
        for (const KLUnion &u : removed)
            undo->registerUndoWithTarget(document, &MyDocument::undoDeleteUnion, u);
        for (const KLIndividu &p : parentsBefore.value())
            undo->registerUndoWithTarget(document, &MyDocument::undoUpdateIndividu, p);
        undo->endUndoGrouping();
    }
    document->postDatabaseHasChanged(this);
    return {};
}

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
        before << person;
        (person.*setMark)(false);
        if (auto saved = KLRequeteIndividus(mainDocument()).saveIndividu(person, false); !saved)
            return saved.error();
    }
    return before;
}

KLResult<void> KLRequeteUnions::addLienPereID(qint64 codePere, qint64 codeEnfant)
{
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
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    KLUnion u(document);
    u.setEpouxID(epoux);
    u.setEpouseID(epouse);
    if (auto saved = saveUnion(u, false); !saved)
        return saved.error();
    const auto spousesBefore
        = clearPersonMark({ epoux, epouse }, &KLIndividu::sansAlliance, &KLIndividu::setSansAlliance);
    if (!spousesBefore)
        return spousesBefore.error();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    if (auto *undo = document->undoManager()) {
        undo->beginUndoGrouping();
        undo->registerUndoWithTarget(document, &MyDocument::undoNewUnion, u);
        for (const KLIndividu &p : spousesBefore.value())
            undo->registerUndoWithTarget(document, &MyDocument::undoUpdateIndividu, p);
        undo->endUndoGrouping();
    }
    return u.codeID();
}

bool KLRequeteUnions::saveCodeParentForIndividu(
    qint64 codeID, qint64 codePere, qint64 codeMere, qint64 codeUnionParents)
{
    return executeSQL(QStringLiteral("UPDATE Individus SET CodePere = ?, CodeMere = ?, CodeUnionParents = ? "
                                     "WHERE CodeID = ?"),
        { id(codePere), id(codeMere), id(codeUnionParents), id(codeID) });
}

qint64 KLRequeteUnions::unionMonoparentaleIDForIndividuID(qint64 codeID)
{
    if (codeID == 0)
        return 0;
    const qint64 unionID
        = firstCodeID(QStringLiteral("SELECT CodeID FROM Unions WHERE (Epoux = ? AND Epouse = 0) "
                                     "OR (Epoux = 0 AND Epouse = ?) ORDER BY CodeID LIMIT 1"),
            { id(codeID), id(codeID) });
    if (unionID == 0)
        return 0;
    const bool hasChild
        = firstCodeID(QStringLiteral("SELECT CodeID FROM Individus WHERE CodeUnionParents = ? LIMIT 1"),
              { id(unionID) })
        != 0;
    return hasChild ? unionID : 0;
}

QList<qint64> KLRequeteUnions::arrayUnionsWithHusbandOrSpouseID(qint64 codeID)
{
    if (codeID <= 0)
        return {};
    return codeIDs(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = ? OR Epouse = ? ORDER BY CodeID"),
        { id(codeID), id(codeID) });
}

QList<qint64> KLRequeteUnions::arrayIndividusSans1Parent()
{
    return codeIDs(QStringLiteral("SELECT CodeID FROM Individus WHERE (CodePere > 0 AND CodeMere = 0) "
                                  "OR (CodePere = 0 AND CodeMere > 0) ORDER BY CodeID"),
        {});
}

QList<qint64> KLRequeteUnions::enfantsMonoparentauxForUnionID(qint64 codeUnion)
{
    const auto db = connection();
    if (!db)
        return {};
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
        QStringLiteral("SELECT CodeID FROM Individus WHERE (? > 0 AND CodePere = ? AND CodeMere = 0) "
                       "OR (? > 0 AND CodePere = 0 AND CodeMere = ?) ORDER BY CodeID"),
        { id(epoux), id(epoux), id(epouse), id(epouse) });
}

bool KLRequeteUnions::majNbEnfantsForPereId(qint64 codePere, qint64 codeMere, qint64 codeUnion)
{
    if (codePere == 0 && codeMere == 0)
        return true;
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
    if (codeUnion != 0 && !write(unionsTableName, codeUnion, nombreEnfantsForPereId(codePere, codeMere)))
        return false;
    return tx.commit();
}

qint64 KLRequeteUnions::codeIdOfSosaImplexe(qint64 numero)
{
    if (numero <= 3 || !mainDocument())
        return 0;
    QList<bool> path; // true: the mother
    for (qint64 n = numero; n >= 2; n /= 2) {
        const bool mother = n % 2 == 1;
        path.prepend(mother);
        if (mother)
            n -= 1;
    }
    qint64 current = mainDocument()->deCujusID();
    for (const bool mother : path) {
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

QList<qint64> KLRequeteUnions::loadOrdre(const OrderTable &t, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return {};
    QVariantList values;
    for (const qint64 v : ids)
        values << id(v);
    const QList<qint64> rows = codeIDs(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN %3 ORDER BY rowid")
                                           .arg(t.column, t.table, placeholders(ids.size())),
        values);
    // An identifier counts at its first place only.
    QList<qint64> result;
    for (const qint64 v : rows) {
        if (!result.contains(v))
            result << v;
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

bool KLRequeteUnions::createOrdreEnfant(qint64 codeID)
{
    return executeSQL(QStringLiteral("INSERT INTO OrdreEnfants (idOrdreEnfants) VALUES (?)"), { id(codeID) });
}

bool KLRequeteUnions::createOrdreUnion(qint64 codeID)
{
    return executeSQL(QStringLiteral("INSERT INTO OrdreUnions (idOrdreUnions) VALUES (?)"), { id(codeID) });
}

KLResult<void> KLRequeteUnions::saveOrdre(const OrderTable &t, const QList<qint64> &ordre)
{
    if (ordre.size() < 2)
        return {};
    MyDocument *document = mainDocument();
    if (!document || !connection())
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    QList<qint64> sequence = selectOrdre(t);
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
    QList<qint64> present;
    auto rs
        = db->executeQuery(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(t.column, t.table));
    if (!rs)
        return writeFailed(db, QStringLiteral("read order"));
    while (rs->next()) {
        rowids << rs->longLongIntForColumnIndex(0);
        present << rs->longLongIntForColumnIndex(1);
    }
    rs.reset();
    if (present == sequence)
        return {};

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
    for (qsizetype i = common; i < sequence.size(); ++i) {
        if (!executeSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t.table, t.column),
                { id(sequence.at(i)) }))
            return writeFailed(db, QStringLiteral("order"));
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));

    if (auto *undo = document->undoManager())
        undo->registerUndoWithTarget(document, t.undo, present);
    document->postDatabaseHasChanged(this);
    return {};
}

KLResult<void> KLRequeteUnions::saveOrdreEnfantsWithUndo(const QList<qint64> &sequence)
{
    return saveOrdreWithUndo(enfantsTable(), sequence);
}

KLResult<void> KLRequeteUnions::saveOrdreUnionsWithUndo(const QList<qint64> &sequence)
{
    return saveOrdreWithUndo(unionsTable(), sequence);
}
