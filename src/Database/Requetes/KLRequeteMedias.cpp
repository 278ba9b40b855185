/*
 * Reads and writes the media of a family file, the links that tie them to their owners and their
 * stored thumbnails. Changes that touch several rows run in one transaction, and undo actions are
 * registered only once the write has succeeded. Deleting a media first takes a snapshot of its
 * rows, which the undo puts back before registering the opposite action. Searches by path try the
 * exact text, then a reduced form that older files may hold. The media lists of a single owner
 * share one join and differ in their columns, condition and order.
 */
#include "Database/Requetes/KLRequeteMedias.h"

#include "Database/Requetes/KLRecordAccess.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Objets DB/KLMediaFiles.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "Outils/Categories/KLStringCatEncodings.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

#include <algorithm>
#include <optional>

namespace
{

using KLRecordAccess::noDocument;
using KLRecordAccess::writeFailed;

const QString mediasTable = QStringLiteral("Medias");

using KLRecordAccess::id;

// A list of identifiers as one bound value, read with json_each: no limit
// on the number of identifiers and no text built from them.
QString idArray(const QList<qint64> &ids)
{
    // Identifiers 12 and 40 give [12,40]. They are numbers, not texts, so the values json_each
    // returns compare with an integer column without a cast. An empty list gives [], which matches
    // no row.
    QJsonArray array;
    for (const qint64 value : ids)
        array.append(value);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The media's own columns. The modification stamp of its file is read now;
// an unreadable file keeps the one the record holds.
void fillMediaColumns(KLMedia &m, QVariantMap &d)
{
    using KLMutableDictionaryCat::setSQLValue;
    setSQLValue(d, m.dateGed(), QStringLiteral("DateGed"));
    setSQLValue(d, m.dateTri(), QStringLiteral("DateTri"));
    setSQLValue(d, id(m.mediaIntegre()), QStringLiteral("MediaIntegre"));
    setSQLValue(d, m.originalFilePath(), QStringLiteral("FilePath"));
    setSQLValue(d, m.filePathUCD(), QStringLiteral("FilePathUCD"));
    setSQLValue(d, m.fileName(), QStringLiteral("FileName"));
    setSQLValue(d, m.fileNameUCD(), QStringLiteral("FileNameUCD"));
    setSQLValue(d, m.codeGUID(), QStringLiteral("CodeGUID"));
    setSQLValue(d, int(m.prive()), QStringLiteral("Private"));
    // The stamp is put into the record as well as into the row, so that the object in memory
    // agrees with what is saved.
    const QString stamp = KLMedia::modificationStampOfFile(m.originalFilePath());
    if (!stamp.isEmpty())
        m.setDateModifFile(stamp);
    // With neither a fresh stamp nor an earlier one, the column is left out of the map instead of
    // being given an empty text.
    if (!m.dateModifFile().isEmpty())
        setSQLValue(d, m.dateModifFile(), QStringLiteral("DateModifFile"));
}

} // namespace

KLRequeteMedias::KLRequeteMedias(MyDocument *document)
    : KLRequete(document)
{
}

QList<qint64> KLRequeteMedias::codeIDs(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::codeIDs(connection(), sql, values);
}

// The searches below take 0 as "no such record"; identifiers in use are above it.
qint64 KLRequeteMedias::firstCodeID(const QString &sql, const QVariantList &values)
{
    return KLRecordAccess::firstCodeID(connection(), sql, values);
}

// --- Media records -----------------------------------------------------------------------

KLResult<void> KLRequeteMedias::saveRow(KLRecord &record, const QString &table, KLRecord::SaveMode mode,
    const std::function<UndoRegistration(bool exists)> &prepareUndo, KLRecordAccess::RowSave save)
{
    // The undo is handled in two halves: prepareUndo collects what it needs while the row is being
    // placed, and the action it returns is run only after the save has succeeded.
    UndoRegistration registration;
    // Tells prepareUndo whether the row already exists. It has to be called before the row is
    // written, because the "before" copy is read from the database. The reference to registration
    // holds because the save ends within this function.
    save.placed = [&](bool exists) { registration = prepareUndo(exists); };
    // A failed save returns here, so no undo entry is left for a change that was not made.
    if (const auto saved = KLRecordAccess::saveRecordRow(*this, record, table, mode, save); !saved)
        return saved.error();
    // Empty when the caller wants no undo or the document has no undo manager.
    if (registration)
        registration();
    return {};
}

// Saves a media and prepares one of two undo actions: for a row that exists, going back to its
// former values; for a new one, removing it.
KLResult<void> KLRequeteMedias::saveMedia(KLMedia &m, bool withUndo, KLRecord::SaveMode mode)
{
    MyDocument *document = mainDocument();
    auto prepareUndo = [&](bool exists) -> UndoRegistration {
        KLUndoManager *undo = document ? document->undoManager() : nullptr;
        if (!withUndo || !undo)
            return {};
        if (exists) {
            // Loaded from the file, not copied from m, which already carries the new values.
            const KLMedia before(m.codeID(), document);
            return [=] { undo->registerUndoWithTarget(document, &MyDocument::undoUpdateMedia, before); };
        }
        // m is taken by reference because a new media may get its identifier during the save, and
        // the action must see it. saveRow runs the action before returning, while m is still
        // alive.
        return [=, &m] { undo->registerUndoWithTarget(document, &MyDocument::undoNewMedia, m); };
    };
    return saveRow(m, mediasTable, mode, prepareUndo,
        { .columns = [&m](QVariantMap &d, bool) { fillMediaColumns(m, d); } });
}

namespace
{

// The columns of a media's row, as every load of a media reads them.
void fillMedia(KLMedia &m, KLResultSet &rs)
{
    // Columns are read by name, so the same function serves SELECT * and the owner query that adds
    // hasDate to m.*.
    m.setDateGed(rs.stringForColumn(QStringLiteral("DateGed")));
    m.setDateTri(rs.doubleForColumn(QStringLiteral("DateTri")));
    m.setMediaIntegre(rs.longLongIntForColumn(QStringLiteral("MediaIntegre")));
    m.setOriginalFilePath(rs.stringForColumn(QStringLiteral("FilePath")));
    m.setFilePathUCD(rs.stringForColumn(QStringLiteral("FilePathUCD")));
    // A name from the file is only ever a name: anything that would lead out
    // of the media's folder is dropped here.
    m.setFileName(KLMediaFiles::baseName(rs.stringForColumn(QStringLiteral("FileName"))));
    m.setFileNameUCD(rs.stringForColumn(QStringLiteral("FileNameUCD")));
    m.setCodeGUID(rs.stringForColumn(QStringLiteral("CodeGUID")));
    m.setPrive(rs.boolForColumn(QStringLiteral("Private")));
    m.setDateModifFile(rs.stringForColumn(QStringLiteral("DateModifFile")));
}

} // namespace

// Uses the same fillMedia as loadMediasWithTriForProprietaireID, so a column added there is read
// by both ways of loading.
bool KLRequeteMedias::loadMedia(KLMedia &m, qint64 codeID)
{
    return KLRecordAccess::loadRecordRow(connection(), m,
        QStringLiteral("SELECT * FROM Medias WHERE CodeID = ?"), codeID,
        [&](KLResultSet &rs) { fillMedia(m, rs); });
}

// Common frame for a deletion: the caller supplies the record as it was, the statements to run and
// the undo action.
KLResult<void> KLRequeteMedias::deleteRows(const KLRecord &before, const QString &what,
    const std::function<bool()> &write, const UndoRegistration &registration)
{
    const auto db = connection();
    if (!db)
        return noDocument();
    // A record that was not in the file has nothing to delete; it is reported as already deleted,
    // and write is not called.
    if (!before.isStored())
        return klError(
            KLErrorCode::RecordDeleted, {}, QStringLiteral("no %1 %2").arg(what).arg(before.codeID()));
    // Evaluated from left to right: write runs only inside an open transaction, and the commit is
    // reached only if write succeeded.
    KLTransaction tx(db);
    if (!tx || !write() || !tx.commit())
        return writeFailed(db, QStringLiteral("delete ") + what);
    // Comes after the commit, so that the undo cannot offer to bring back a row that was never
    // removed.
    if (registration)
        registration();
    return {};
}

namespace
{

// The rows that go with a media, in the order in which the undo puts them
// back (the media before its links).
const QList<std::pair<QString, QString>> &ownedByMedia()
{
    // Serves both directions: deleteMedia reads it forwards for the snapshot and backwards for the
    // deletes. A further table that belongs to a media has to be added here, or its rows would be
    // neither deleted nor restored. ?1 is the media's identifier in each condition.
    static const QList<std::pair<QString, QString>> owned {
        { QStringLiteral("Medias"), QStringLiteral("CodeID = ?1") },
        { QStringLiteral("LiensMedias"), QStringLiteral("XrefMedia = ?1") },
        { QStringLiteral("MediasVignette"), QStringLiteral("CodeID = ?1") },
    };
    return owned;
}

} // namespace

KLResult<void> KLRequeteMedias::deleteMedia(qint64 codeID, bool withUndo)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Taken before the existence check and held to the end, so that other code using this lock
    // cannot remove the media between the check and the deletes.
    QMutexLocker documentLock(&document->documentLock());
    if (!isCodeIDInTable(mediasTable, codeID))
        return klError(KLErrorCode::RecordDeleted, {}, QStringLiteral("no media %1").arg(codeID));
    KLMediaDeletion deletion;
    deletion.codeID = codeID;
    const QVariantList self { id(codeID) };
    {
        // The snapshot and the deletes share one transaction, so what the undo will restore is
        // exactly what was removed.
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        // All the tables are read before the first delete; a table that cannot be read ends the
        // operation with nothing removed.
        for (const auto &[table, condition] : ownedByMedia()) {
            auto rows = KLRowSnapshot::rows(db, table, condition, self);
            if (!rows)
                return writeFailed(db, QStringLiteral("read ") + table);
            deletion.deleted << *rows;
        }
        // In reverse order: the thumbnail, then the links, then the media, so that no link is left
        // pointing to a missing media between two statements.
        for (auto it = ownedByMedia().crbegin(); it != ownedByMedia().crend(); ++it) {
            if (!executeSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(it->first, it->second), self))
                return writeFailed(db, QStringLiteral("delete from ") + it->first);
        }
        if (!tx.commit())
            return writeFailed(db, QStringLiteral("commit"));
    }
    // Reached only after the commit: each failure above has already returned.
    if (withUndo) {
        if (KLUndoManager *undo = document->undoManager())
            undo->registerUndoWithTarget(document, &MyDocument::undoDeleteMedia, deletion);
    }
    return {};
}

// Puts back the rows that deleteMedia kept, in one transaction, then registers the action that
// removes the media again.
KLResult<void> KLRequeteMedias::undoDeleteMedia(const KLMediaDeletion &deletion)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    QMutexLocker documentLock(&document->documentLock());
    {
        KLTransaction tx(db);
        if (!tx)
            return writeFailed(db, QStringLiteral("begin"));
        // If the identifier is in use again, nothing is restored: the present row is kept and the
        // undo reports an error.
        if (isCodeIDInTable(mediasTable, deletion.codeID))
            return klError(KLErrorCode::RecordWriteFailed, {},
                QStringLiteral("the media %1 is already in the file").arg(deletion.codeID));
        // A link whose identifier went to another row since stays out.
        QList<KLStoredRow> rows;
        // If link 55 was deleted with the media and 55 now belongs to another link, that row is
        // skipped; the media, its thumbnail and its other links still come back. The other tables
        // need no such test, since their key is the media's identifier, checked above.
        for (const KLStoredRow &row : deletion.deleted) {
            if (row.table == QLatin1String("LiensMedias")
                && isCodeIDInTable(row.table, row.columns.value(QStringLiteral("CodeID")).toLongLong()))
                continue;
            rows << row;
        }
        // The rows are still in the order of ownedByMedia, the media ahead of its links.
        if (!KLRowSnapshot::restore(*this, rows))
            return writeFailed(db, QStringLiteral("put the media back"));
        if (!tx.commit())
            return writeFailed(db, QStringLiteral("commit"));
    }
    // The KLMedia is built after the commit, so it is loaded from the row that has just been put
    // back.
    if (KLUndoManager *undo = document->undoManager())
        undo->registerUndoWithTarget(document, &MyDocument::undoNewMedia, KLMedia(deletion.codeID, document));
    return {};
}

// Finds the record of the media's path or creates one. Only the exact path is compared here, not
// the reduced form of older files. When a record is found, m itself is left unchanged.
KLResult<qint64> KLRequeteMedias::codeIDMedia(KLMedia &m)
{
    if (const qint64 found = codeIDMediaWithFilePath(m.originalFilePath()))
        return found;
    // A new media of the path, with its package copy.
    m.setCodeID(0);
    // The identifier was set to 0 above so that the save makes a new row; on success m holds the
    // new identifier, which is returned.
    if (const auto saved = m.saveMedia(); !saved)
        return saved.error();
    return m.codeID();
}

qint64 KLRequeteMedias::codeIDMediaWithFilePath(const QString &path)
{
    // An empty path would otherwise match any record stored without one.
    if (path.isEmpty())
        return 0;
    // When several records share the path, the one with the lowest identifier is returned each
    // time.
    return firstCodeID(
        QStringLiteral("SELECT CodeID FROM Medias WHERE FilePath = ? ORDER BY CodeID LIMIT 1"), { path });
}

qint64 KLRequeteMedias::codeIDMediaWithFilePathUTF8Encoding(const QString &path)
{
    if (const qint64 found = codeIDMediaWithFilePath(path))
        return found;
    // Older files stored a path reduced to MacRoman, each character it lacks
    // written "?". Such a record is the file's only when nothing else can be
    // meant: a path that names a file of its own is another file, and two
    // records of the reduced form cannot tell which one was this file.
    const QString reduced = KLStringCat::convertMacRomanToUTF8(path);
    if (reduced == path || QFileInfo::exists(reduced))
        return 0;
    // Two rows are enough to tell a single match from an ambiguous one; with two the answer is 0.
    const QList<qint64> candidates = codeIDs(
        QStringLiteral("SELECT CodeID FROM Medias WHERE FilePath = ? ORDER BY CodeID LIMIT 2"), { reduced });
    return candidates.size() == 1 ? candidates.first() : 0;
}

// Finds the record behind a file on disk. For a path inside the document's package the media comes
// from the path itself; otherwise from the recorded paths.
qint64 KLRequeteMedias::codeIDMediaForFile(const QString &path)
{
    MyDocument *document = mainDocument();
    if (!document || path.isEmpty())
        return 0;
    if (document->isPathInPackage(path)) {
        const qint64 folderMedia = document->idMediaWithMediaPath(path);
        // The folder may name a media that is no longer in the file, so the record must be stored
        // to count; if it is not, the search by path goes on.
        if (folderMedia > 0 && KLMedia(folderMedia, document).isStored())
            return folderMedia;
    }
    return codeIDMediaWithFilePathUTF8Encoding(path);
}

qint64 KLRequeteMedias::codeIDMediaWithCodeGUID(const QString &codeGUID)
{
    return firstCodeID(
        QStringLiteral("SELECT CodeID FROM Medias WHERE CodeGUID = ? ORDER BY CodeID LIMIT 1"), { codeGUID });
}

// Gives the path of the copy in the package, not the text of the FilePath column, which is the
// original's.
QString KLRequeteMedias::selectFilePathMediaForMediaID(qint64 codeID)
{
    return KLMedia(codeID, mainDocument()).filePathInPackage();
}

bool KLRequeteMedias::mediaPathExist(const QString &path)
{
    return codeIDMediaWithFilePathUTF8Encoding(path) > 0;
}

// Counts the media whose path is recorded and whose file cannot be shown to be unchanged. With one
// file as recorded, one modified since and one that can no longer be read, the result is 2.
int KLRequeteMedias::numberOfDoublonsMedias(const QList<qint64> &mediaIDs)
{
    int count = 0;
    for (const qint64 mediaID : mediaIDs) {
        const KLMedia media(mediaID, mainDocument());
        // The record found may be the media itself or another one with the same path; the stamps
        // compared below are those of the record found.
        const qint64 found = codeIDMediaWithFilePathUTF8Encoding(media.originalFilePath());
        if (found == 0)
            continue;
        const KLMedia recorded(found, mainDocument());
        const QString now = KLMedia::modificationStampOfFile(recorded.originalFilePath());
        // A missing stamp on either side counts as a change, since two empty texts would otherwise
        // compare as equal.
        if (now.isEmpty() || recorded.dateModifFile().isEmpty() || now != recorded.dateModifFile())
            ++count;
    }
    return count;
}

namespace
{

// The statement over an owner's links and their media (m and lm), the
// owner bound.
QString ownerMediasSql(const QString &select, const QString &condition, const QString &order)
{
    // The condition is appended as it is, so it has to begin with " AND ". The owner is the first
    // bound value; a placeholder in the condition would come after it.
    return select
        + QStringLiteral(" FROM Medias m INNER JOIN LiensMedias lm ON m.CodeID = lm.XrefMedia "
                         "WHERE lm.XrefProprietaire = ?")
        + condition + QStringLiteral(" ORDER BY ") + order;
}

// The display order of an owner's media: link order, dated media first,
// then by date; its select names the column hasDate it sorts on.
constexpr QLatin1String kDisplayOrderColumn(", (m.DateTri = 0.0) hasDate");
// hasDate is 1 when DateTri is 0, that is for a media without a date, so ascending order puts the
// dated ones (0) first. Within the same Ordre, sort values 0, 2400000 and 2300000 come out as
// 2300000, 2400000, 0. The link's identifier settles ties, so the order is the same at each call.
constexpr QLatin1String kDisplayOrder("lm.Ordre, hasDate, m.DateTri, lm.CodeID");

} // namespace

QList<qint64> KLRequeteMedias::ownerMedias(
    qint64 owner, const QString &select, const QString &condition, const QString &order)
{
    return codeIDs(ownerMediasSql(select, condition, order), { id(owner) });
}

QList<qint64> KLRequeteMedias::mediasForProprietaireID(qint64 owner)
{
    return ownerMedias(owner, QStringLiteral("SELECT m.CodeID"), {}, QStringLiteral("lm.Ordre, lm.CodeID"));
}

QList<qint64> KLRequeteMedias::mediasPrivesForProprietaireID(qint64 owner)
{
    return ownerMedias(owner, QStringLiteral("SELECT m.CodeID"), QStringLiteral(" AND m.Private = 1"),
        QStringLiteral("lm.Ordre, lm.CodeID"));
}

QList<qint64> KLRequeteMedias::mediasWithTriForProprietaireID(qint64 owner)
{
    // The extra column is selected only because the order refers to hasDate; the result is still a
    // list of identifiers.
    return ownerMedias(owner, QStringLiteral("SELECT m.CodeID") + kDisplayOrderColumn, {}, kDisplayOrder);
}

// Gives the same media in the same order as mediasWithTriForProprietaireID, but as loaded records
// from a single query instead of one query per media.
QList<KLMedia> KLRequeteMedias::loadMediasWithTriForProprietaireID(qint64 owner)
{
    QList<KLMedia> medias;
    const auto db = connection();
    if (!db)
        return medias;
    auto rs = db->executeQuery(
        ownerMediasSql(QStringLiteral("SELECT m.*") + kDisplayOrderColumn, {}, kDisplayOrder), { id(owner) });
    // A query that fails gives an empty list, as does an owner without media; the caller cannot
    // tell the two apart.
    while (rs && rs->next()) {
        KLMedia m;
        m.setMainDocument(mainDocument());
        KLRecordAccess::fillRecordRow(m, *rs, [&](KLResultSet &row) { fillMedia(m, row); });
        medias.append(std::move(m));
    }
    return medias;
}

QList<qint64> KLRequeteMedias::mediasWithTriWithNameForProprietaireID(qint64 owner)
{
    return ownerMedias(
        owner, QStringLiteral("SELECT m.CodeID, m.FileName"), {}, QStringLiteral("m.FileName, m.CodeID"));
}

// Lists the media of several owners together. A media linked to two owners with the same Ordre
// appears once; with Ordre 1 for one and 3 for the other it appears twice, as the rows then
// differ.
QList<qint64> KLRequeteMedias::mediasForListeProprietairesID(const QList<qint64> &owners)
{
    // Spares the query when none of the owners can have a link. An empty list of owners ends here
    // too.
    if (owners.isEmpty() || std::none_of(owners.cbegin(), owners.cend(), [this](qint64 owner) {
            return mayHaveMediaLinks(owner);
        }))
        return {};
    // DISTINCT over the four values gives what a UNION of one query per
    // owner gives, for any number of owners.
    return codeIDs(QStringLiteral("SELECT DISTINCT m.CodeID AS CodeID, m.DateTri AS DateTri, "
                                  "(m.DateTri = 0.0) AS hasDate, lm.Ordre AS Ordre FROM Medias m "
                                  "INNER JOIN LiensMedias lm ON m.CodeID = lm.XrefMedia "
                                  "WHERE lm.XrefProprietaire IN (SELECT value FROM json_each(?)) "
                                  "ORDER BY Ordre, hasDate, DateTri, CodeID"),
        { idArray(owners) });
}

// A quick filter before a real query: false means the owner has no link in the list kept, true
// only that the query has to be made.
bool KLRequeteMedias::mayHaveMediaLinks(qint64 owner)
{
    // With no memo in place nothing is known in advance, so the answer is "maybe" and the caller
    // queries as usual.
    if (!KLNameTextMemo::current())
        return true;
    // One read of the owners for the file: a book asks for the pictures of
    // each person, union and event it writes, most of which have none.
    const KLNameTextMemo::KeptIds withLinks = KLNameTextMemo::lookedUp(
        KLNameTextMemo::Lookup::MediaOwners, mainDocument(), 0, 0, [this] {
            // The ORDER BY is required: the binary search below gives wrong answers on an unsorted
            // list.
            return KLNameTextMemo::KeptIds { codeIDs(QStringLiteral("SELECT DISTINCT XrefProprietaire FROM "
                                                                    "LiensMedias ORDER BY XrefProprietaire"),
                {}) };
        });
    return std::binary_search(withLinks.ids.cbegin(), withLinks.ids.cend(), owner);
}

// --- Thumbnails ----------------------------------------------------------------------------

bool KLRequeteMedias::insertVignetteForMediasID(qint64 codeID, const QByteArray &data)
{
    const auto db = connection();
    if (!db)
        return false;
    // The old thumbnail is deleted and the new one inserted in one transaction, so a failed insert
    // does not cost the media the thumbnail it had.
    KLTransaction tx(db);
    return tx && executeSQL(QStringLiteral("DELETE FROM MediasVignette WHERE CodeID = ?"), { id(codeID) })
        && executeSQL(QStringLiteral("INSERT INTO MediasVignette (CodeID, Vignette) VALUES (?, ?)"),
            { id(codeID), data })
        && tx.commit();
}

std::optional<QByteArray> KLRequeteMedias::selectVignetteForMediasID(qint64 codeID)
{
    const auto db = connection();
    if (!db)
        return std::nullopt;
    auto rs = db->executeQuery(
        QStringLiteral("SELECT Vignette FROM MediasVignette WHERE CodeID = ?"), { id(codeID) });
    if (!rs || !rs->next())
        return std::nullopt;
    QByteArray data = rs->dataForColumnIndex(0);
    // An empty thumbnail is reported like a missing row, so a caller that gets a value has bytes
    // to decode.
    if (data.isEmpty())
        return std::nullopt;
    return data;
}

bool KLRequeteMedias::deleteVignetteForMedia(KLMedia &media)
{
    // The images held in memory go first, so that the object does not go on showing a thumbnail
    // whose row has been deleted.
    media.clearCachedImages();
    return executeSQL(QStringLiteral("DELETE FROM MediasVignette WHERE CodeID = ?"), { id(media.codeID()) });
}

bool KLRequeteMedias::deleteAllVignettes()
{
    return executeSQL(QStringLiteral("DELETE FROM MediasVignette"));
}

// Leaves each owner with a single link to the media. It opens no transaction: replaceMedia calls
// it inside its own, and a false result there prevents the commit.
bool KLRequeteMedias::dropDuplicateLinks(qint64 media)
{
    const QList<qint64> owners
        = codeIDs(QStringLiteral("SELECT XrefProprietaire FROM LiensMedias WHERE XrefMedia = ? "
                                 "GROUP BY XrefProprietaire HAVING count(CodeID) > 1"),
            { id(media) });
    for (const qint64 owner : owners) {
        // The first link of this order is the one kept: the principal one if there is one, else
        // the lowest identifier. Links 7, 9 and 12 with 9 as principal come as 9, 7, 12.
        const QList<qint64> links
            = codeIDs(QStringLiteral("SELECT CodeID FROM LiensMedias WHERE XrefMedia = ? AND "
                                     "XrefProprietaire = ? ORDER BY MediaPrincipal DESC, CodeID"),
                { id(media), id(owner) });
        // Starts at 1 to spare the link kept; in that example 7 and 12 are deleted.
        for (qsizetype i = 1; i < links.size(); ++i) {
            if (!executeSQL(QStringLiteral("DELETE FROM LiensMedias WHERE CodeID = ?"), { id(links.at(i)) }))
                return false;
        }
    }
    return true;
}

// Moves the links and notes of one media to another. The row of the replaced media stays in
// Medias, and no undo is registered here.
KLResult<void> KLRequeteMedias::replaceMedia(qint64 replaced, qint64 replacing)
{
    MyDocument *document = mainDocument();
    const auto db = connection();
    if (!document || !db)
        return noDocument();
    // Replacing a media by itself, or an identifier below 1, is a success with nothing done.
    if (replaced == replacing || replaced < 1 || replacing < 1)
        return {};
    QMutexLocker documentLock(&document->documentLock());
    KLTransaction tx(db);
    // Duplicates can be dropped only after the links have moved: an owner linked to both media has
    // two links to the replacing one from then on.
    if (!tx
        || !executeSQL(QStringLiteral("UPDATE LiensMedias SET XrefMedia = ? WHERE XrefMedia = ?"),
            { id(replacing), id(replaced) })
        || !dropDuplicateLinks(replacing))
        return writeFailed(db, QStringLiteral("replace media"));
    // Done before the commit, so a failure here also leaves the moved links uncommitted and the
    // notes and links stay with the same media.
    if (const auto moved = KLRequeteNotes(document).moveNotes(replaced, replacing); !moved)
        return moved;
    if (!tx.commit())
        return writeFailed(db, QStringLiteral("replace media"));
    return {};
}
