// Media links: saving, deleting, temporary owners, order, main image,
// counters, and the attachment of files.
#include "Database/Requetes/KLRequeteMedias.h"

#include "Application/KLUndoManager.h"
#include "Database/Requetes/KLRecordAccess.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLDateCat.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

// Table name handed to saveRow and updateTable; the statements written out as text below name the
// table themselves.
const QString liensTable = QStringLiteral("LiensMedias");

using KLRecordAccess::id;

// An order given by the calling code: a list of plain columns, each
// optionally ASC or DESC. Anything else is not SQL this class writes.
bool isColumnList(const QString &order)
{
    // Built once and anchored at both ends, so the whole text has to be a column list. "Ordre
    // DESC, Medias.DateTri" matches; "IFNULL(Ordre, 0)" does not because of its parentheses, nor
    // does "Ordre," because a name must follow the comma. An empty text fails too, since the first
    // name is required.
    static const QRegularExpression columns(
        QStringLiteral(
            "^\\s*[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?(\\s+(ASC|DESC))?"
            "(\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?(\\s+(ASC|DESC))?)*\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return columns.match(order).hasMatch();
}

} // namespace

// The row is written by saveRow; this method supplies the three parts that belong to links: the
// undo to register, the column values and the extra write on the media. Both prepareUndo and
// columns are told whether the row exists already, which separates an update from an insert.
KLResult<void> KLRequeteMedias::saveLienMedia(KLLienMedia &l, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    auto prepareUndo = [&](bool exists) -> UndoRegistration {
        KLUndoManager *undo = document ? document->undoManager() : nullptr;
        if (!withUndo || !undo)
            return {};
        if (exists) {
            // Read back from the database, not taken from l, which already holds the new values.
            // It has to be loaded before the row is overwritten, or the undo would restore the
            // state just saved.
            const KLLienMedia before(l.codeID(), document);
            return [=] { undo->registerUndoWithTarget(document, &MyDocument::undoUpdateLienMedia, before); };
        }
        // l is captured by reference, the rest by value. The registration therefore passes the
        // link on as it stands when it runs, after the commit, and it must not be kept beyond this
        // call.
        return [=, &l] { undo->registerUndoWithTarget(document, &MyDocument::undoNewLienMedia, l); };
    };
    // Ordre goes into the map for a new link only. With orders 0, 1, 2 the highest is 2, so the
    // new link gets 3. When the highest is 0 the owner counts as having no order of its own; Ordre
    // is left out and the link's place is decided by CodeID, the second sort key in the reads
    // below.
    auto columns = [&](QVariantMap &d, bool exists) {
        using KLMutableDictionaryCat::setSQLValue;
        setSQLValue(d, id(l.xrefMedia()), QStringLiteral("XrefMedia"));
        setSQLValue(d, id(l.xrefProprietaire()), QStringLiteral("XrefProprietaire"));
        setSQLValue(d, int(l.mediaPrincipal()), QStringLiteral("MediaPrincipal"));
        setSQLValue(d, l.cadre(), QStringLiteral("Cadre"));
        // A new link joins the end of the owner's own order, when it has one.
        if (!exists && maxValueOrderLienMediaForProprioID(l.xrefProprietaire()) != 0)
            setSQLValue(
                d, id(lienMediaNextOrderIndexForProprietaire(l.xrefProprietaire())), QStringLiteral("Ordre"));
    };
    // The media was used now: the media palette lists it first.
    auto markUsed = [&](bool) {
        // A link without a media has no row to stamp, and this counts as success so that such a
        // link can still be saved.
        return l.xrefMedia() < 1
            || executeSQL(QStringLiteral("UPDATE Medias SET DateUtilisation = ? WHERE CodeID = ?"),
                { KLDateCat::currentSqlDateTime(), id(l.xrefMedia()) });
    };
    return saveRow(l, liensTable, mode, prepareUndo, { .columns = columns, .alsoWrite = markUsed });
}

// Ordre is not read into the object. The order of a link is read and written by identifier,
// through selectOrdreLienMediaForLienMediaID and the order methods, so an object loaded here
// cannot tell its place.
bool KLRequeteMedias::loadLienMedia(KLLienMedia &l, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), l,
        QStringLiteral("SELECT * FROM LiensMedias WHERE CodeID = ?"), codeID, [&](KLResultSet &rs) {
            l.setXrefMedia(rs.longLongIntForColumn(QStringLiteral("XrefMedia")));
            l.setXrefProprietaire(rs.longLongIntForColumn(QStringLiteral("XrefProprietaire")));
            l.setMediaPrincipal(rs.boolForColumn(QStringLiteral("MediaPrincipal")));
            l.setCadre(rs.stringForColumn(QStringLiteral("Cadre")));
        });
}

KLResult<void> KLRequeteMedias::deleteLienMedia(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    if (!document)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // Loaded while the row still exists: its owner is needed after the deletion to choose a new
    // main image, and the undo needs the whole link.
    const KLLienMedia before(codeID, document);
    KLUndoManager *undo = withUndo ? document->undoManager() : nullptr;
    // The owner that lost its main image gets the first image of its order.
    return deleteRows(
        before, QStringLiteral("media link"),
        [&] {
            // The deletion must come first. While the old main link is still there, the check
            // finds it and marks nothing. For an owner with a main image at order 0, a PDF at 1
            // and a JPEG at 2, deleting the first link makes the JPEG the main image.
            return executeSQL(QStringLiteral("DELETE FROM LiensMedias WHERE CodeID = ?"), { id(codeID) })
                && _checkImagePrincipaleForProprietaire(before.xrefProprietaire());
        },
        undo ? UndoRegistration(
            [=] { undo->registerUndoWithTarget(document, &MyDocument::undoDeleteLienMedia, before); })
             : UndoRegistration());
}

// For callers that handle the main image themselves: the owner may be left without one until
// _checkImagePrincipaleForProprietaire runs for it.
bool KLRequeteMedias::deleteLienMediaSansNouveauPrincipal(qint64 codeID)
{
    return executeSQL(QStringLiteral("DELETE FROM LiensMedias WHERE CodeID = ?"), { id(codeID) });
}

bool KLRequeteMedias::deleteLiensMediaForProprietaireID(qint64 owner)
{
    return executeSQL(QStringLiteral("DELETE FROM LiensMedias WHERE XrefProprietaire = ?"), { id(owner) });
}

KLResult<void> KLRequeteMedias::addLienMediaforProprietaire(qint64 owner, qint64 media)
{
    // An existing link is a success, not an error, and registers no undo, so the call can be
    // repeated for the same pair.
    if (lienMediaIdForMedia(media, owner) != 0)
        return {};
    KLLienMedia lien(mainDocument());
    lien.setXrefProprietaire(owner);
    lien.setXrefMedia(media);
    return lien.saveLienMediaWithUndo();
}

KLResult<void> KLRequeteMedias::replaceLiensMedia(const QList<KLLienMedia> &liens, qint64 owner, bool)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    // The old links go before any is written back. This frees the identifiers that the Restore
    // saves below use again, and leaves the owner with a highest order of 0, which is why the
    // returning links are given no Ordre by saveLienMedia.
    if (!tx || !deleteLiensMediaForProprietaireID(owner))
        return writeFailed(db, QStringLiteral("replace media links"));
    for (const KLLienMedia &lien : liens) {
        // The list is const while saving needs a link it can change, so a copy is bound to this
        // document and saved.
        KLLienMedia copy = lien;
        copy.setMainDocument(document);
        // Written back under its own identifier.
        if (const auto saved = saveLienMedia(copy, false, KLRecord::SaveMode::Restore); !saved)
            return saved.error();
    }
    // The early returns above leave without reaching this commit, so a link that cannot be written
    // also undoes the deletion of the old ones.
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("replace media links"));
    return {};
}

bool KLRequeteMedias::deleteLiensMediasForIdNegatif(qint64 temporaryOwner)
{
    // Only a temporary owner: a real owner's links are never taken here.
    if (temporaryOwner >= 0)
        return false;
    return deleteLiensMediaForProprietaireID(temporaryOwner);
}

bool KLRequeteMedias::replaceLiensMediaCodeNegatif(qint64 temporaryOwner, qint64 owner)
{
    // Zero is refused as well as real owners: only a negative number stands for a temporary owner.
    if (temporaryOwner >= 0)
        return false;
    // Only the owner column changes, so the links keep their identifiers, their order, their frame
    // and their main-image mark. Moving from -5 to 42 turns every link of -5 into a link of 42.
    return executeSQL(
        QStringLiteral("UPDATE LiensMedias SET XrefProprietaire = ? WHERE XrefProprietaire = ?"),
        { id(owner), id(temporaryOwner) });
}

// Sorted by identifier, which is not the owner's display order; that one sorts by Ordre first.
QList<qint64> KLRequeteMedias::liensMediaIdForProprietaire(qint64 owner)
{
    return codeIDs(
        QStringLiteral("SELECT CodeID FROM LiensMedias WHERE XrefProprietaire = ? ORDER BY CodeID"),
        { id(owner) });
}

// The condition on the owner drops links whose owner is 0 and also those where it is NULL, since a
// comparison with NULL is never true in SQL. Links of temporary, negative owners are kept.
QList<qint64> KLRequeteMedias::liensMediaIdForMedia(qint64 media)
{
    return codeIDs(
        QStringLiteral("SELECT CodeID FROM LiensMedias WHERE XrefMedia = ? AND XrefProprietaire != 0 "
                       "ORDER BY CodeID"),
        { id(media) });
}

// If several links join the same pair, the one with the lowest identifier is taken, so repeated
// calls agree. Callers read 0 as "not linked".
qint64 KLRequeteMedias::lienMediaIdForMedia(qint64 media, qint64 owner)
{
    return firstCodeID(
        QStringLiteral("SELECT CodeID FROM LiensMedias WHERE XrefMedia = ? AND XrefProprietaire = ? "
                       "ORDER BY CodeID LIMIT 1"),
        { id(media), id(owner) });
}

// Counts links, not distinct media: a media linked twice to the owner counts twice. Without a
// connection or a result the answer is 0, the same as for an owner without links.
qint64 KLRequeteMedias::nombreMediasForProprietaireID(qint64 owner)
{
    const auto db = connection();
    if (!db)
        return 0;
    return db
        ->int64ForQuery(
            QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = ?"), { id(owner) })
        .value_or(0);
}

// The statement is put together from optional pieces. Values are bound by position, so they must
// be appended in the order their question marks appear: the owner in WHERE first, then the count
// in LIMIT. Without "Proprietaire" the links of every owner are considered.
QList<qint64> KLRequeteMedias::arrayCodeIDLiensMediasWithParams(const QVariantMap &params)
{
    QString columns;
    QString join;
    QString where;
    QString order;
    QString limit;
    QVariantList values;
    if (params.contains(QStringLiteral("Proprietaire"))) {
        where = QStringLiteral(" WHERE LiensMedias.XrefProprietaire = ?");
        values << id(params.value(QStringLiteral("Proprietaire")).toLongLong());
    }
    const QString orderBy = params.value(QStringLiteral("OrderBy")).toString().trimmed();
    // Tested before the plain column list, which this text would also match. Only this exact text
    // gets the dated-first order; "Medias.DateTri DESC" goes to the next branch and sorts by the
    // bare value.
    if (orderBy == QLatin1String("Medias.DateTri")) {
        // Despite its name, hasDate is 1 for an undated media, and 0 sorts before 1. Dates 1900, 0
        // and 1850 give the flags 0, 1, 0 and so the order 1850, 1900, 0. The column is placed
        // after CodeID, so the identifier remains the first column of the result.
        columns = QStringLiteral(", (Medias.DateTri = 0.0) hasDate");
        join = QStringLiteral(" INNER JOIN Medias ON LiensMedias.XrefMedia = Medias.CodeID");
        order = QStringLiteral(" ORDER BY hasDate, Medias.DateTri, LiensMedias.CodeID");
    } else if (!orderBy.isEmpty() && isColumnList(orderBy)) {
        // The character before "Medias." may not be a letter, so "LiensMedias.Ordre" does not ask
        // for the join. The join is added only when needed because, being an inner one, it drops
        // links whose media row does not exist.
        static const QRegularExpression mediasColumn(QStringLiteral("(^|[^A-Za-z])Medias\\."));
        if (orderBy.contains(mediasColumn))
            join = QStringLiteral(" INNER JOIN Medias ON LiensMedias.XrefMedia = Medias.CodeID");
        // Column names cannot be bound as values, so the text itself becomes part of the
        // statement. The isColumnList test in the condition above must stay in front of this line.
        order = QStringLiteral(" ORDER BY ") + orderBy;
    }
    if (params.contains(QStringLiteral("Limit"))) {
        bool ok = false;
        // Going through a string accepts a number as well as its text, so 10 and " 10 " give the
        // same limit. A text that is not a number, or a negative count, sets no limit; 0 is a
        // valid limit and gives an empty list.
        const qint64 count = params.value(QStringLiteral("Limit")).toString().trimmed().toLongLong(&ok);
        if (ok && count >= 0) {
            limit = QStringLiteral(" LIMIT ?");
            values << id(count);
        }
    }
    return codeIDs(QStringLiteral("SELECT LiensMedias.CodeID") + columns + QStringLiteral(" FROM LiensMedias")
            + join + where + order + limit,
        values);
}

// --- Main image -------------------------------------------------------------------------------

qint64 KLRequeteMedias::imagePrincipaleIDForProprietaireID(qint64 owner)
{
    return firstCodeID(QStringLiteral("SELECT XrefMedia FROM LiensMedias WHERE XrefProprietaire = ? AND "
                                      "MediaPrincipal = 1 LIMIT 1"),
        { id(owner) });
}

// May write to the database: the check marks a main image first. Its result is not needed, because
// the sort puts a marked link first and falls back to the order, then the identifier, when none is
// marked, as for an owner who has only PDFs.
qint64 KLRequeteMedias::firstMediaIDToShowForProprietaireID(qint64 owner)
{
    _checkImagePrincipaleForProprietaire(owner);
    return firstCodeID(QStringLiteral("SELECT XrefMedia FROM LiensMedias WHERE XrefProprietaire = ? "
                                      "ORDER BY MediaPrincipal DESC, Ordre, CodeID LIMIT 1"),
        { id(owner) });
}

qint64 KLRequeteMedias::mediaIDToShowForProprietaireID(qint64 owner)
{
    const auto db = connection();
    if (!db || !mayHaveMediaLinks(owner))
        return 0;
    // The left join keeps links whose media row does not exist. They have no file name and so
    // never pass as an image, but they can still be the first media of the order.
    auto rs = db->executeQuery(QStringLiteral("SELECT lm.XrefMedia, lm.MediaPrincipal, m.FileName FROM "
                                              "LiensMedias lm LEFT JOIN Medias m ON m.CodeID = lm.XrefMedia "
                                              "WHERE lm.XrefProprietaire = ? "
                                              "ORDER BY lm.MediaPrincipal DESC, lm.Ordre, lm.CodeID"),
        { id(owner) });
    if (!rs)
        return 0;
    // Marked links come first; without one, the image that would be marked.
    qint64 first = 0;
    // With no link marked, media 7 "acte.pdf" followed by media 9 "photo.jpg" sets first to 7,
    // then returns 9. If both were PDFs, the loop would end and 7 would be returned.
    while (rs->next()) {
        const qint64 media = rs->longLongIntForColumnIndex(0);
        // The sort puts marked links ahead of the others, so this test is met on the first row or
        // not at all.
        if (rs->boolForColumnIndex(1))
            return media;
        if (first == 0)
            first = media;
        // The suffix is lowered so that "PHOTO.JPG" is treated like "photo.jpg";
        // _checkImagePrincipaleForProprietaire uses the same test, and both must agree on what an
        // image is for the two answers to match.
        if (KLMedia::isImageExtension(QFileInfo(rs->stringForColumnIndex(2)).suffix().toLower()))
            return media;
    }
    return first;
}

// Gives the link, not the media, and marks nothing beforehand. For an owner without a main image
// it is the first link of the order, even if its file is not an image.
qint64 KLRequeteMedias::firstLienMediaIDToShowForProprietaireID(qint64 owner)
{
    return firstCodeID(QStringLiteral("SELECT CodeID FROM LiensMedias WHERE XrefProprietaire = ? "
                                      "ORDER BY MediaPrincipal DESC, Ordre, CodeID LIMIT 1"),
        { id(owner) });
}

KLResult<void> KLRequeteMedias::changeImagePrincipale(qint64 media, qint64 owner, bool withUndo,
    KLUndoManager *undoer, const void *undoTarget,
    std::function<void(const KLLienMedia &)> undoMakeImagePrincipale)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    // 0 when the media is not linked to the owner. The marks are then cleared, none is set, and
    // the call succeeds without registering an undo.
    const qint64 lien = lienMediaIdForMedia(media, owner);
    KLTransaction tx(db);
    // Clearing comes before marking, since the first statement covers all the owner's links and
    // would otherwise erase the new mark. One transaction holds both, so a failed second step does
    // not leave the owner without its main image.
    if (!tx
        || !executeSQL(QStringLiteral("UPDATE LiensMedias SET MediaPrincipal = 0 WHERE XrefProprietaire = ?"),
            { id(owner) })
        || (lien != 0
            && !executeSQL(
                QStringLiteral("UPDATE LiensMedias SET MediaPrincipal = 1 WHERE CodeID = ?"), { id(lien) }))
        || !tx.commit())
        return writeFailed(db, QStringLiteral("main image"));
    if (!withUndo || lien == 0)
        return {};
    // Loaded after the commit, so the link passed to the undo carries its new main-image mark.
    const KLLienMedia principal(lien, document);
    KLUndoManager *manager = undoer ? undoer : document->undoManager();
    if (!manager)
        return {};
    // The caller's handler and the link are stored in the action by value, since both must outlive
    // this call. The document serves as target when the caller names none.
    if (undoMakeImagePrincipale)
        manager->registerUndoWithTarget(undoTarget ? undoTarget : static_cast<const void *>(document),
            [handler = std::move(undoMakeImagePrincipale), principal] { handler(principal); });
    else
        manager->registerUndoWithTarget(document, &MyDocument::undoMakeImagePrincipale, principal);
    return {};
}

// True means that nothing failed, not that a main image exists. deleteLienMedia depends on this: a
// false result makes its deletion fail.
bool KLRequeteMedias::_checkImagePrincipaleForProprietaire(qint64 owner)
{
    if (imagePrincipaleIDForProprietaireID(owner) > 0)
        return true;
    const auto db = connection();
    if (!db)
        return false;
    // The first image in the owner's order; read whole before writing.
    qint64 lien = 0;
    // The result set lives only inside this if, so it is closed before the update below writes to
    // the same table.
    if (auto rs = db->executeQuery(QStringLiteral("SELECT lm.CodeID, m.FileName FROM Medias m INNER JOIN "
                                                  "LiensMedias lm ON m.CodeID = lm.XrefMedia WHERE "
                                                  "lm.XrefProprietaire = ? ORDER BY lm.Ordre, lm.CodeID"),
            { id(owner) })) {
        while (rs->next()) {
            if (KLMedia::isImageExtension(QFileInfo(rs->stringForColumnIndex(1)).suffix().toLower())) {
                lien = rs->longLongIntForColumnIndex(0);
                break;
            }
        }
    }
    // An owner without links, or whose files are not images, stays without a main image, and that
    // is no failure.
    if (lien == 0)
        return true;
    return executeSQL(
        QStringLiteral("UPDATE LiensMedias SET MediaPrincipal = 1 WHERE CodeID = ?"), { id(lien) });
}

// --- Order ----------------------------------------------------------------------------------------

qint64 KLRequeteMedias::maxValueOrderLienMediaForProprioID(qint64 owner)
{
    const auto db = connection();
    if (!db)
        return 0;
    return db
        ->int64ForQuery(
            QStringLiteral("SELECT IFNULL(Max(Ordre), 0) FROM LiensMedias WHERE XrefProprietaire = ?"),
            { id(owner) })
        .value_or(0);
}

// Orders 0, 1, 2 give 3. With no order at all, NULL + 1 stays NULL and gives 0. Links that all
// have order 0 give 1, so saveLienMedia tests the highest order first and does not give a place to
// an owner without an order.
qint64 KLRequeteMedias::lienMediaNextOrderIndexForProprietaire(qint64 owner)
{
    const auto db = connection();
    if (!db)
        return 0;
    return db
        ->int64ForQuery(
            QStringLiteral("SELECT IFNULL(Max(Ordre) + 1, 0) FROM LiensMedias WHERE XrefProprietaire = ?"),
            { id(owner) })
        .value_or(0);
}

// An unknown link and a link without an order both give 0.
qint64 KLRequeteMedias::selectOrdreLienMediaForLienMediaID(qint64 lien)
{
    const auto db = connection();
    if (!db)
        return 0;
    return db
        ->int64ForQuery(
            QStringLiteral("SELECT IFNULL(Ordre, 0) FROM LiensMedias WHERE CodeID = ?"), { id(lien) })
        .value_or(0);
}

bool KLRequeteMedias::updateOrdreLienMediaForLienMediaID(qint64 lien, qint64 ordre)
{
    return executeSQL(
        QStringLiteral("UPDATE LiensMedias SET Ordre = ? WHERE CodeID = ?"), { id(ordre), id(lien) });
}

bool KLRequeteMedias::writeOrder(qint64 lien, qint64 ordre)
{
    // An identifier below 1 names no stored link. It is passed over as a success, so that one such
    // entry in a list does not make writeOrders abandon the others.
    if (lien < 1)
        return true;
    return updateTable(liensTable, { { QStringLiteral("Ordre"), id(ordre) } }, lien);
}

bool KLRequeteMedias::setOrdreForLienMediaID(qint64 lien, qint64 ordre)
{
    return writeOrder(lien, ordre);
}

// The first order that cannot be written ends the work before the commit, so a list is not left
// half renumbered. If a link is listed twice, its last order stays. An empty list succeeds.
bool KLRequeteMedias::writeOrders(const QList<std::pair<qint64, qint64>> &ordres)
{
    const auto db = connection();
    if (!db)
        return false;
    KLTransaction tx(db);
    if (!tx)
        return false;
    for (const auto &[lien, ordre] : ordres) {
        if (!writeOrder(lien, ordre))
            return false;
    }
    return tx.commit();
}

namespace
{

// With positions, the links 12, 5, 9 become (12, 0), (5, 1), (9, 2); without, each is paired with
// 0. An entry below 1 still uses up its position: 12, 0, 9 writes 0 for 12 and 2 for 9. The gap
// does not alter the sequence.
QList<std::pair<qint64, qint64>> ordresOf(const QList<qint64> &liens, bool positions)
{
    QList<std::pair<qint64, qint64>> ordres;
    ordres.reserve(liens.size());
    for (qsizetype i = 0; i < liens.size(); ++i)
        ordres.append({ liens.at(i), positions ? qint64(i) : 0 });
    return ordres;
}

} // namespace

bool KLRequeteMedias::saveLiensMediaOrders(const QList<qint64> &liens)
{
    return writeOrders(ordresOf(liens, true));
}

// Once all the owner's links are at 0, the highest order is 0 again: the owner counts as having no
// order, its links sort by identifier, and new ones are saved without a place.
bool KLRequeteMedias::saveLiensMediaOrdersZero(const QList<qint64> &liens)
{
    return writeOrders(ordresOf(liens, false));
}

bool KLRequeteMedias::saveLiensMediaOrdersWithValues(const QList<std::pair<qint64, qint64>> &ordres)
{
    return writeOrders(ordres);
}

// --- Counters --------------------------------------------------------------------------------------

bool KLRequeteMedias::majNbMedias(const QString &table, qint64 owner)
{
    // Temporary owners and 0 are refused, and the refusal is reported as false.
    if (owner < 1)
        return false;
    // The number is counted afresh from the links, not raised or lowered by one. Call this after
    // the links have been written; calling it again gives the same value.
    return updateTable(
        table, { { QStringLiteral("NombreMedias"), id(nombreMediasForProprietaireID(owner)) } }, owner);
}

bool KLRequeteMedias::majNbMediasForProprietaireIndividus(qint64 owner)
{
    return majNbMedias(QStringLiteral("Individus"), owner);
}

bool KLRequeteMedias::majNbMediasForProprietaireUnions(qint64 owner)
{
    return majNbMedias(QStringLiteral("Unions"), owner);
}

bool KLRequeteMedias::majNbMediasForProprietaireEvenements(qint64 owner)
{
    return majNbMedias(QStringLiteral("Evenements"), owner);
}

// --- Attaching files ---------------------------------------------------------------------------------

KLResult<qint64> KLRequeteMedias::addLiensMediaforProprietaire(qint64 owner, const QStringList &filenames)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // All or nothing: a file that cannot be attached leaves the file as it
    // was, without the media made for the files before it, their package
    // copies or their undo actions.
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    if (!tx)
        return writeFailed(db, QStringLiteral("begin of the attached files"));
    // The group is opened only once the transaction has begun, so the return above leaves no group
    // open. The saves below register their own undo actions as they go; the group gathers them so
    // that they can be undone together or discarded together.
    KLUndoManager *undo = document->undoManager();
    if (undo)
        undo->beginUndoGrouping();
    // The transaction does not cover files on disk, so the new media are noted here with their
    // file names for failed() to remove.
    QList<std::pair<qint64, QString>> created;
    // Each exit on failure from here on must go through this lambda; a plain return would leave
    // the undo group open and the copied files in the package.
    const auto failed = [&](const KLError &error) -> KLResult<qint64> {
        tx.rollback();
        if (undo)
            undo->discardUndoGrouping();
        for (const auto &[media, fileName] : std::as_const(created))
            KLMediaFiles::removeFile(document->packagePath(), media, fileName);
        return error;
    };
    // The owner's media are read once and the set grows as links are made, so a file listed twice
    // is linked the first time and treated as already attached the second time.
    QSet<qint64> attached;
    for (const qint64 media : codeIDs(
             QStringLiteral("SELECT XrefMedia FROM LiensMedias WHERE XrefProprietaire = ?"), { id(owner) }))
        attached.insert(media);
    QList<qint64> alreadyAttached;
    qint64 result = 0;

    for (const QString &path : filenames) {
        if (QFileInfo(path).isDir())
            continue;
        qint64 media = codeIDMediaForFile(path);
        if (media == 0) {
            KLMedia made(document);
            made.setOriginalFilePath(path);
            const auto saved = made.saveMediaWithUndo();
            // Noted before the result is tested: a save that fails after giving the identifier may
            // already have copied the file, and failed() must know of it.
            if (made.codeID() > 0)
                created.append({ made.codeID(), made.fileName() });
            if (!saved)
                return failed(saved.error());
            media = made.codeID();
        } else if (attached.contains(media)) {
            // A media is kept once in this list however often its file was given, and its refresh
            // waits until the new files are attached.
            if (!alreadyAttached.contains(media))
                alreadyAttached << media;
            continue;
        }
        if (const auto linked = addLienMediaforProprietaire(owner, media); !linked)
            return failed(linked.error());
        attached.insert(media);
        result = media;
    }

    // Files dropped again: taken afresh from disk when one of them changed.
    const bool changed = numberOfDoublonsMedias(alreadyAttached) != 0;
    // One changed file has them all refreshed, each from its recorded path, not from the path just
    // given. This loop runs last, so its media decide the result: with 8 already attached and 15
    // new, the result is 8, whatever the order of the files.
    for (const qint64 media : std::as_const(alreadyAttached)) {
        if (changed) {
            KLMedia refreshed(media, document);
            refreshed.updateMediaWithFilePath(refreshed.originalFilePath());
        }
        result = media;
    }
    // The error is built before failed() runs, so before the rollback. The undo group is closed
    // only after a successful commit, which keeps the undo actions in step with the rows.
    if (!tx.commit())
        return failed(writeFailed(db, QStringLiteral("commit of the attached files")));
    if (undo)
        undo->endUndoGrouping();
    return result;
}
