/*
 * Builds the search of the places list and makes the deletion of a place reversible.
 * deleteLieuWithUndo() captures the affected rows, deletes, commits, then passes the capture to
 * registerUndo(). The undo calls restoreDeletion() and, when that succeeds, registers a redo that
 * goes through deleteLieuWithUndo() again, so each pass leaves a fresh undo behind. No state is
 * kept here: what an undo needs travels in its closure. Both writers take the document's lock
 * before they open their transaction.
 */
#include "MainDocument/Palettes/KLPaletteLieuxRules.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/Requester/KLColonne.h"
#include "Database/Requetes/Requester/KLColonneTri.h"
#include "Database/Requetes/Requester/KLRequesterLieu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QMutexLocker>

namespace KLPaletteLieuxRules
{

namespace
{

// The message is read from the connection when the error is built, so callers return it straight
// after the step that failed. A null connection is accepted.
KLError writeFailed(const std::shared_ptr<KLDatabase> &db, const QString &what)
{
    return klError(KLErrorCode::RecordWriteFailed, {},
        what + QStringLiteral(": ") + (db ? db->lastErrorMessage() : QStringLiteral("no connection")));
}

// The rows a deletion of the place removes or changes, as they stand.
KLResult<Deletion> capture(const std::shared_ptr<KLDatabase> &db, qint64 codeID)
{
    // This has to run before the deletion and inside its transaction, so that the rows kept for
    // the undo are the ones the deletion finds.
    Deletion d;
    d.codeID = codeID;
    const QVariantList values { QVariant::fromValue(codeID) };
    const std::pair<const char *, const char *> removed[] = {
        { "Lieux", "CodeID = ?" },
        { "LiensMedias", "XrefProprietaire = ?" },
        { "Notes", "CodeProprietaire = ?" },
    };
    for (const auto &[table, condition] : removed) {
        auto rows = KLRowSnapshot::rows(db, QLatin1String(table), QLatin1String(condition), values);
        if (!rows)
            return writeFailed(db, QStringLiteral("read ") + QLatin1String(table));
        d.deleted += *rows;
    }
    // These rows survive the deletion but lose a link, so just the named column is kept. If places
    // 12 and 15 share Rattachement 4, deleting 12 keeps the value of 15; place 12 is left out
    // because its whole row is already in d.deleted. A Rattachement of 0 means no group and
    // matches nothing.
    const bool read
        = KLRowImages::capture(db, QStringLiteral("Evenements"), { QStringLiteral("CodeLieu = ?"), values },
              { QStringLiteral("CodeLieu") }, d.changed)
        && KLRowImages::capture(db, QStringLiteral("Lieux"),
            { QStringLiteral("CodeID <> ? AND Rattachement > 0 AND Rattachement IN (SELECT Rattachement FROM "
                             "Lieux WHERE CodeID = ?)"),
                { values.first(), values.first() } },
            { QStringLiteral("Rattachement") }, d.changed);
    if (!read)
        return writeFailed(db, QStringLiteral("read the place's links"));
    return d;
}

void registerUndo(MyDocument *document, const Deletion &deletion)
{
    KLUndoManager *undo = document->undoManager();
    if (!undo)
        return;
    undo->registerUndoWithTarget(document, [document, deletion] {
        const bool former = document->lockMaj();
        document->setLockMaj(true);
        const KLResult<void> restored = restoreDeletion(document, deletion);
        // The former value is put back before the result is tested, so a failed restore leaves the
        // flag as it was found.
        document->setLockMaj(former);
        if (!restored) {
            qWarning("The deleted place could not be put back: %s", qPrintable(restored.error().detail));
            return;
        }
        // The redo deletes it again.
        if (KLUndoManager *manager = document->undoManager())
            manager->registerUndoWithTarget(document, [document, id = deletion.codeID] {
                // The redo keeps the identifier and not the old rows: the deletion captures them
                // anew, as they stand at that moment.
                const KLResult<void> again = deleteLieuWithUndo(document, id);
                if (again)
                    document->postDatabaseHasChanged(document);
            });
        document->postDatabaseHasChanged(document);
    });
}

} // namespace

QList<KLFiltre> filtres(const QString &texte, int scope, qint64 indiCentralID)
{
    QList<KLFiltre> result;
    const QString search = KLLieu::formattedStringForSearch(KLStringCat::stringByTrimmingWhiteSpace(texte));
    // The converted text is tested, not the typed one: blanks add no filter. Blank text with
    // ScopeTous gives an empty list, which means no restriction.
    if (!search.isEmpty())
        result << KLFiltre(500, 5, search,
            { { QStringLiteral("champRecherche"), 0 }, { QStringLiteral("withVariantes"), 1 } });
    if (scope == ScopeNonUtilises)
        result << KLFiltre(502, 2, {});
    else if (scope == ScopeIndiCentral)
        result << KLFiltre(501, 2, QVariant::fromValue(indiCentralID));
    return result;
}

KLResult<QList<qint64>> codesLieux(
    MyDocument *document, const QString &texte, int scope, qint64 indiCentralID)
{
    KLRequesterLieu requester(document, true);
    requester.addFiltres(filtres(texte, scope, indiCentralID));
    requester.addColonne({ 401, true });
    auto found = requester.resultIDs({ { 401, true } });
    requester.free();
    return found;
}

QString labelNombreLieux(qint64 shown, qint64 total)
{
    // The noun follows the total, not the number shown: 1 of 240 reads "1/240" with the plural.
    const QString noun = KLStringCat::localizedStringForKey(
        total <= 1 ? QStringLiteral("KLLOC_LIEU") : QStringLiteral("KLLOC_LIEU_PL"));
    return QStringLiteral("%1/%2 %3").arg(shown).arg(total).arg(noun);
}

Buttons buttons(bool fauxModal, bool selection, bool selectedUsed)
{
    Buttons b;
    b.add = !fauxModal;
    b.edit = selection && !fauxModal;
    // Deletion builds on b.edit, so it also needs a selection and no fake-modal window. A selected
    // place in use leaves every button on but this one.
    b.del = b.edit && !selectedUsed;
    b.map = selection && !fauxModal;
    b.dico = !fauxModal;
    return b;
}

KLResult<void> deleteLieuWithUndo(MyDocument *document, qint64 codeID)
{
    const auto db = document ? document->connection() : nullptr;
    if (!db)
        return klError(KLErrorCode::RecordNoDocument);
    // The lock is declared before the transaction, so it is released after the transaction object
    // is destroyed, on the early returns too.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    KLRequeteLieux requete(document);
    // Checked inside the transaction, so that a place already gone is reported as RecordDeleted
    // and no undo is registered for it.
    if (!requete.isCodeIDInTable(QStringLiteral("Lieux"), codeID))
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no place %1").arg(codeID));
    auto deletion = capture(db, codeID);
    if (!deletion)
        return deletion.error();
    if (auto deleted = requete.deleteLieu(codeID); !deleted)
        return deleted.error();
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("delete place"));
    // Registered after the commit, since an undo for a deletion that did not happen would try to
    // insert rows that are still there.
    registerUndo(document, deletion.value());
    return {};
}

KLResult<void> restoreDeletion(MyDocument *document, const Deletion &deletion)
{
    const auto db = document ? document->connection() : nullptr;
    if (!db)
        return klError(KLErrorCode::RecordNoDocument);
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    KLRequeteLieux requete(document);
    // A place with this identifier would collide with the row to put back, so nothing is written.
    if (requete.isCodeIDInTable(QStringLiteral("Lieux"), deletion.codeID))
        return klError(KLErrorCode::RecordWriteFailed, {},
            QStringLiteral("place %1 is in the file again").arg(deletion.codeID));
    // The order matters: the place's own rows come back first, then the links of events and
    // variants that refer to it. A step that fails skips the ones after it, the commit included.
    if (!KLRowSnapshot::restore(requete, deletion.deleted) || !KLRowImages::update(db, deletion.changed)
        || !tx.commit())
        return writeFailed(db, QStringLiteral("restore place"));
    return {};
}

} // namespace KLPaletteLieuxRules
