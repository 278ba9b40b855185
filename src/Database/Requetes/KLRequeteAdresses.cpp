/*
 * Rewrites the stored favourites to match a list, and reads or updates the rows of user-defined
 * fields. saveFavoris keeps the document lock and one transaction from its first read to the
 * commit, and turns to the undo manager only afterwards; the undo action calls saveFavoris again
 * through a new object. The field setters share updateChamps, which runs a single statement and
 * takes neither lock nor transaction itself. The readers answer a failed query as they answer an
 * absent row, with an empty list, an empty text or -1, so callers cannot tell the two apart.
 */
#include "Database/Requetes/KLRequeteAdresses.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "MainDocument/MyDocument.h"

#include <QMutexLocker>

namespace
{

using KLRecordAccess::id;
using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

} // namespace

KLRequeteAdresses::KLRequeteAdresses(MyDocument *document)
    : KLRequete(document)
{
}

// --- Favourites ---------------------------------------------------------------------

KLResult<void> KLRequeteAdresses::saveFavoris(const QList<KLFavori> &favoris, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin"));
    struct Row {
        qint64 codeID;
        KLFavori favori;
    };
    // The rows are read in full before the first write: their positions are matched with the
    // list's below, and they later supply the previous list for the undo.
    QList<Row> rows;
    if (auto rs = db->executeQuery(
            QStringLiteral("SELECT CodeID, XrefIndividu, Titre FROM Favoris ORDER BY CodeID"))) {
        while (rs->next())
            rows << Row { rs->longLongIntForColumnIndex(0),
                KLFavori(rs->longLongIntForColumnIndex(1), rs->stringForColumnIndex(2)) };
    } else {
        return writeFailed(db, QStringLiteral("favourites"));
    }

    // With rows 4:A, 7:B, 9:C and the list A, C, row 4 is skipped as equal, row 7 takes C and row
    // 9 is deleted, leaving 4:A, 7:C.
    bool changed = false;
    // Identifier of the latest row kept or inserted. It is set before the equality test, so
    // unchanged rows count too.
    qint64 last = 0;
    for (qsizetype i = 0; i < favoris.size(); ++i) {
        const KLFavori &favori = favoris.at(i);
        if (i < rows.size()) {
            last = rows.at(i).codeID;
            if (rows.at(i).favori == favori)
                continue;
            if (!executeSQL(QStringLiteral("UPDATE Favoris SET XrefIndividu = ?, Titre = ? WHERE CodeID = ?"),
                    { id(favori.codeID()), favori.titre(), id(last) }))
                return writeFailed(db, QStringLiteral("favourite"));
        } else {
            // The order of the list is the order of the identifiers: a new
            // row must come after the ones kept.
            const qint64 codeID = nextID();
            // loadFavoris sorts by CodeID, so a lower identifier would move the new entry forward.
            // After a kept row 7, 8 is accepted and 5 refused. The 0 of a failed nextID() is
            // refused as well, even with no rows kept, since last starts at 0.
            if (codeID <= last)
                return writeFailed(db, QStringLiteral("no identifier after the favourites kept"));
            if (!executeSQL(
                    QStringLiteral("INSERT INTO Favoris (CodeID, XrefIndividu, Titre) VALUES (?, ?, ?)"),
                    { id(codeID), id(favori.codeID()), favori.titre() }))
                return writeFailed(db, QStringLiteral("favourite"));
            last = codeID;
        }
        changed = true;
    }
    // Runs only when the list is shorter than the stored rows; an empty list deletes every row.
    for (qsizetype i = favoris.size(); i < rows.size(); ++i) {
        if (!executeSQL(QStringLiteral("DELETE FROM Favoris WHERE CodeID = ?"), { id(rows.at(i).codeID) }))
            return writeFailed(db, QStringLiteral("favourite"));
        changed = true;
    }
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("commit"));
    KLUndoManager *undo = document->undoManager();
    // Saving an identical list ends here, with neither the counter raised nor an undo registered.
    if (!changed || !undo)
        return {};
    if (!withUndo) {
        // No registration marks the document on this path, so the counter is raised directly.
        undo->setCompteur(undo->compteur() + 1);
        return {};
    }
    // The registration marks the document; the undo writes the list back
    // (registering the redo) and tells the views, which reload.
    QList<KLFavori> previous;
    for (const Row &row : rows)
        previous << row.favori;
    // The action captures the document and a copy of the list, not this object, which may be gone
    // when the undo runs. The views are notified even if the restore fails, which is only logged.
    undo->registerUndoWithTarget(document, [document, previous] {
        const KLResult<void> restored = KLRequeteAdresses(document).saveFavoris(previous, true);
        if (!restored.ok())
            qWarning("The favourites could not be put back: %s", qPrintable(restored.error().detail));
        document->postDatabaseHasChanged(document);
    });
    return {};
}

QList<KLFavori> KLRequeteAdresses::loadFavoris()
{
    QList<KLFavori> favoris;
    const auto db = connection();
    if (!db)
        return favoris;
    auto rs = db->executeQuery(QStringLiteral("SELECT XrefIndividu, Titre FROM Favoris ORDER BY CodeID"));
    while (rs && rs->next())
        favoris << KLFavori(rs->longLongIntForColumnIndex(0), rs->stringForColumnIndex(1));
    return favoris;
}

// --- User-defined fields -----------------------------------------------------------------

KLResult<void> KLRequeteAdresses::updateChamps(const QString &sql, const QVariantList &values)
{
    // An UPDATE that matches no row is still a success; an error means no connection or a failed
    // statement.
    const auto db = connection();
    if (!db)
        return noDocument();
    if (!executeSQL(sql, values))
        return writeFailed(db, QStringLiteral("user-defined fields"));
    return {};
}

KLResult<void> KLRequeteAdresses::saveChampUtilisateur(const KLPrefsChampUtilisateur &champ)
{
    return updateChamps(
        QStringLiteral("UPDATE ChampsUtilisateur SET InUse = ?, Intitule = ?, Tag = ? WHERE NumOrdre = ?"),
        { int(champ.inUse()), champ.intitule(), champ.tagGedcom(), champ.numOrdre() });
}

KLResult<void> KLRequeteAdresses::activateChampUtilisateurFromR7(int numOrdre)
{
    return updateChamps(
        QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 1, Intitule = ?, Tag = '' WHERE NumOrdre = ?"),
        { QStringLiteral("Champ%1").arg(numOrdre + 1), numOrdre });
}

// Fields of other tags keep their state; to have only chosen tags in use, call
// desactiveAllChampUtilisateur() first.
KLResult<void> KLRequeteAdresses::activeChampUtilisateurForTag(const QString &tag)
{
    return updateChamps(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 1 WHERE Tag = ?"), { tag });
}

KLResult<void> KLRequeteAdresses::desactiveAllChampUtilisateur()
{
    return updateChamps(QStringLiteral("UPDATE ChampsUtilisateur SET InUse = 0"), {});
}

int KLRequeteAdresses::numChampUtilisateurForTag(const QString &tag)
{
    const auto db = connection();
    if (!db)
        return -1;
    // InUse is not tested, so a field out of use is found too. With the tag on numbers 2 and 5 the
    // result is 2.
    auto rs = db->executeQuery(
        QStringLiteral("SELECT NumOrdre FROM ChampsUtilisateur WHERE Tag = ? ORDER BY NumOrdre LIMIT 1"),
        { tag });
    return rs && rs->next() ? rs->intForColumnIndex(0) : -1;
}

QString KLRequeteAdresses::intituleChampUtilisateurForOrdre(int numOrdre)
{
    const auto db = connection();
    if (!db)
        return QString();
    auto rs = db->executeQuery(
        QStringLiteral("SELECT Intitule FROM ChampsUtilisateur WHERE NumOrdre = ? LIMIT 1"), { numOrdre });
    return rs && rs->next() ? rs->stringForColumnIndex(0) : QString();
}

QList<KLPrefsChampUtilisateur> KLRequeteAdresses::loadChampsUtilisateurTexte(bool inUseOnly)
{
    QList<KLPrefsChampUtilisateur> champs;
    const auto db = connection();
    if (!db)
        return champs;
    // Both queries must list the same columns in the same order, because the loop below reads them
    // by position.
    auto rs = db->executeQuery(inUseOnly
            ? QStringLiteral("SELECT NumOrdre, Intitule, Tag, InUse FROM ChampsUtilisateur "
                             "WHERE InUse = 1 ORDER BY NumOrdre")
            : QStringLiteral("SELECT NumOrdre, Intitule, Tag, InUse FROM ChampsUtilisateur "
                             "ORDER BY NumOrdre"));
    while (rs && rs->next())
        champs << KLPrefsChampUtilisateur(rs->intForColumnIndex(0), rs->stringForColumnIndex(1),
            rs->stringForColumnIndex(2), rs->boolForColumnIndex(3), mainDocument());
    return champs;
}
