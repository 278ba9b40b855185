// The user's relabelling of a type entry, with its undo.
#include "Database/Requetes/KLRequeteEvenements.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QMutexLocker>
#include <QPointer>

namespace
{

using KLRecordAccess::id;
using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

} // namespace

// Collects the events that carry the given type and label, then hands them to writeTypesAndLabels
// with their new type and label. That method opens the transaction and registers the undo, so a
// refusal or a failed read here leaves the file untouched.
KLResult<void> KLRequeteEvenements::relabelEvenementsOfType(
    qint64 type, const QString &surcharge, qint64 newType, const QString &newSurcharge, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    const QString titre = newSurcharge.trimmed();
    // The new label is compared after trimming: with the same type, " Moulin " against a former
    // "Moulin" writes nothing and registers no undo.
    if (type == newType && titre == surcharge)
        return {};
    if (KLEvenement::isIndividualEventType(type) != KLEvenement::isIndividualEventType(newType))
        return klError(KLErrorCode::RecordWriteFailed, {},
            QStringLiteral("refused: events of persons and of unions cannot take each other's types"));
    QList<TypeAndLabel> rows;
    {
        // TitreUCD holds the label in capitals without accents, so the wording looked for is
        // folded the same way before it is bound. A null would compare equal to nothing, hence the
        // ifnull.
        auto rs = db->executeQuery(QStringLiteral("SELECT CodeID FROM Evenements WHERE EventType = ? AND "
                                                  "ifnull(TitreUCD, '') = ? ORDER BY CodeID"),
            { id(type), KLStringCat::upperCaseNoDiacritic(surcharge) });
        if (!rs)
            return writeFailed(db, QStringLiteral("relabelled events"));
        while (rs->next())
            rows << TypeAndLabel { rs->longLongIntForColumnIndex(0), newType, titre };
    }
    return writeTypesAndLabels(rows, withUndo);
}

// Serves the relabelling and its own undo: the former type and label of the rows are gathered on
// the way and given back to this same method, whose call in turn registers the redo.
KLResult<void> KLRequeteEvenements::writeTypesAndLabels(const QList<TypeAndLabel> &rows, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    if (rows.isEmpty())
        return {};
    QList<TypeAndLabel> former;
    QList<qint64> retyped;
    bool majorChange = false;
    {
        QMutexLocker documentLock(&document->documentLock());
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        KLShowInTypesListCache::forgetAll(document);
        for (const TypeAndLabel &row : rows) {
            auto rs
                = db->executeQuery(QStringLiteral("SELECT EventType, Titre FROM Evenements WHERE CodeID = ?"),
                    { id(row.codeID) });
            if (!rs)
                return writeFailed(db, QStringLiteral("former type"));
            if (!rs->next())
                continue; // deleted meanwhile: nothing to give back either
            // Read inside the transaction and before the update, as the row is the one place that
            // still holds the former values.
            const qint64 oldType = rs->longLongIntForColumnIndex(0);
            former << TypeAndLabel { row.codeID, oldType, rs->stringForColumnIndex(1) };
            majorChange = majorChange || KLEvenement::isMajorEventType(oldType)
                || KLEvenement::isMajorEventType(row.type);
            const QString titreUCD = KLStringCat::upperCaseNoDiacritic(row.titre);
            // The sort keys follow the new type and label: a labelled event sorts by its folded
            // label, one without a label by the folded wording of its type.
            const QString triType
                = KLStringCat::upperCaseNoDiacritic(KLEvenement::strTypeEvenement(row.type, false));
            if (!executeSQL(QStringLiteral("UPDATE Evenements SET EventType = ?, Titre = ?, TitreUCD = ?, "
                                           "TriTypeUCD = ?, TriTitreUCD = ? WHERE CodeID = ?"),
                    { id(row.type), row.titre, titreUCD, triType, titreUCD.isEmpty() ? triType : titreUCD,
                        id(row.codeID) }))
                return writeFailed(db, QStringLiteral("relabelling"));
            retyped << row.codeID;
        }
        // A major type lost counts as much as one gained. The owners are resolved after the last
        // update, when their events all have their new types, and before the commit, so that
        // events and owners are kept or dropped together.
        if (majorChange) {
            if (auto resolved = resolveOwnersOfRetypedEvents(retyped); !resolved)
                return resolved;
        }
        if (!tx.commit())
            return writeFailed(db, QStringLiteral("commit"));
    }
    KLUndoManager *undo = document->undoManager();
    if (withUndo && undo && !former.isEmpty()) {
        // Read before the undo is registered: while an undo or a redo runs, this call is its
        // replay, and the change is announced to the listeners here.
        const bool announce = undo->isUndoing() || undo->isRedoing();
        QPointer<MyDocument> target(document);
        undo->beginUndoGrouping();
        // The closure keeps its own copy of the former rows and a guarded pointer, which turns
        // null if the document is destroyed first.
        undo->registerUndoWithTarget(document, [target, former] {
            // A failed undo leaves the file as it was; the next change shows it.
            if (target)
                (void)KLRequeteEvenements(target).writeTypesAndLabels(former, true);
        });
        undo->endUndoGrouping();
        if (announce)
            KLNotificationCenter::defaultCenter().post(
                KLDatabaseHasChanged, document, { { KLDOCUMENT_URL, document->fileURL() } });
    } else {
        markEdited();
    }
    return {};
}
