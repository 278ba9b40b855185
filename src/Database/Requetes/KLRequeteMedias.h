#pragma once

#include "Database/Objets DB/KLRecord.h"
#include "Database/Requetes/KLRecordAccess.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRowSnapshot.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>

class KLLienMedia;
class KLMedia;
class KLUndoManager;

// A media as it stood when it was deleted: its row, its links and its
// thumbnail, taken whole so that the undo puts them back as they were.
struct KLMediaDeletion {
    qint64 codeID = 0;
    QList<KLStoredRow> deleted;
};

// Data access for media records, their thumbnails and their links to owners
// (order, main image, counters), and files attached as media. Created for
// one document like KLRequete; README.md lists the operations it holds.
//
// Media are found by their recorded path with an exact comparison: a path
// matches itself only ("IMG_1.jpg" never matches "IMG_1.jpg.bak" or
// "IMGx1.jpg"). Paths are stored as they are; the form reduced to MacRoman
// is only tried, after the path itself, to find records of older files, and
// only where it cannot be another file.
//
// An operation of several steps runs under the document lock in one
// transaction and registers its undo actions only once everything is
// written; a failure writes nothing and registers nothing. Nothing here
// announces a change: the callers post "KLDatabaseHasChanged".
class KLRequeteMedias : public KLRequete
{
public:
    explicit KLRequeteMedias(MyDocument *document);

    // --- Media records -------------------------------------------------------------
    // Writes the media's row (a new media gets an identifier); its file's
    // modification stamp is read now (an unreadable file keeps the stored
    // one). With undo, the stored state (update) or the new media (insert) is
    // registered.
    KLResult<void> saveMedia(
        KLMedia &media, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    bool loadMedia(KLMedia &media, qint64 codeID);
    // Deletes the media's links, its row and its thumbnail; with undo they
    // are registered to be put back whole, links included. Its package copy
    // is left in place.
    KLResult<void> deleteMedia(qint64 codeID, bool withUndo);
    // Puts a deleted media back with its links and its thumbnail, in one
    // transaction; refused when the identifier is in use again. Registers
    // the media as a new one (its redo deletes it again).
    KLResult<void> undoDeleteMedia(const KLMediaDeletion &deletion);
    // The media of exactly the record's original path, created (without
    // undo) when there is none.
    KLResult<qint64> codeIDMedia(KLMedia &media);
    // The media whose recorded path is exactly the path; 0 when none.
    qint64 codeIDMediaWithFilePath(const QString &path);
    // The same, then the record of an older file that stored the path
    // reduced to MacRoman ("/p/????.jpg" for "/p/Анна.jpg"): taken only when
    // no file exists at the reduced path and exactly one media records it.
    qint64 codeIDMediaWithFilePathUTF8Encoding(const QString &path);
    // The media of a file given by the user (chosen or dropped): a file of
    // the document's package is the media of its "#id" folder, when that
    // media exists; another file the media that records exactly its path
    // (as above). 0 when none.
    qint64 codeIDMediaForFile(const QString &path);
    qint64 codeIDMediaWithCodeGUID(const QString &codeGUID);
    // The package copy of the media.
    QString selectFilePathMediaForMediaID(qint64 codeID);
    // Whether a media records exactly this path.
    bool mediaPathExist(const QString &path);
    // How many of the media have a file whose modification stamp differs
    // from the recorded one (an unreadable file counts as changed).
    int numberOfDoublonsMedias(const QList<qint64> &mediaIDs);

    // An owner's media: in the owner's order; its private ones; by order,
    // then dated before undated, then by date; by file name.
    QList<qint64> mediasForProprietaireID(qint64 owner);
    QList<qint64> mediasPrivesForProprietaireID(qint64 owner);
    QList<qint64> mediasWithTriForProprietaireID(qint64 owner);
    // The same media, in the same order, each loaded from one statement
    // over the owner's links and their media (a media list read whole).
    QList<KLMedia> loadMediasWithTriForProprietaireID(qint64 owner);
    QList<qint64> mediasWithTriWithNameForProprietaireID(qint64 owner);
    // The media of all the owners in one list (a media linked to two owners
    // with different orders comes twice).
    QList<qint64> mediasForListeProprietairesID(const QList<qint64> &owners);
    // Whether the owner may have media links: false only when a reader's
    // memo lives and the owners with links it read (once for the file) do
    // not hold it.
    bool mayHaveMediaLinks(qint64 owner);

    // --- Thumbnails -----------------------------------------------------------------
    // Replaces the media's stored thumbnail.
    bool insertVignetteForMediasID(qint64 codeID, const QByteArray &data);
    // The stored thumbnail; nothing when there is none (or it is empty).
    std::optional<QByteArray> selectVignetteForMediasID(qint64 codeID);
    // Removes the stored thumbnail and forgets the record's images.
    bool deleteVignetteForMedia(KLMedia &media);
    bool deleteAllVignettes();

    // Moves the links and the notes of the replaced media to the replacing
    // one, in one transaction, keeping one link per owner (its main-image
    // link when it had one); a note of the replaced media is appended to the
    // replacing one's note when that has one. The replaced row stays; the
    // caller deletes it.
    KLResult<void> replaceMedia(qint64 replaced, qint64 replacing);

    // --- Media links ----------------------------------------------------------------
    // Writes the link (a new one gets an identifier and, when the owner has
    // an order of its own, the place after the others) and stamps the
    // media's "DateUtilisation".
    KLResult<void> saveLienMedia(
        KLLienMedia &lien, bool withUndo, KLRecord::SaveMode mode = KLRecord::SaveMode::Normal);
    bool loadLienMedia(KLLienMedia &lien, qint64 codeID);
    // Deletes the link, then gives its owner a main image when it lost it.
    KLResult<void> deleteLienMedia(qint64 codeID, bool withUndo);
    // Deletes the link alone (no undo, no new main image).
    bool deleteLienMediaSansNouveauPrincipal(qint64 codeID);
    bool deleteLiensMediaForProprietaireID(qint64 owner);
    // Links the media to the owner with undo unless a link joins them.
    KLResult<void> addLienMediaforProprietaire(qint64 owner, qint64 media);
    // Deletes every link of the owner, then writes the given links back
    // (without undo; they come back without an order of their own).
    KLResult<void> replaceLiensMedia(const QList<KLLienMedia> &liens, qint64 owner, bool withUndo);
    // Links of a temporary (negative) owner: deleted, or moved to the real owner.
    bool deleteLiensMediasForIdNegatif(qint64 temporaryOwner);
    bool replaceLiensMediaCodeNegatif(qint64 temporaryOwner, qint64 owner);

    QList<qint64> liensMediaIdForProprietaire(qint64 owner);
    // The links of the media that have an owner.
    QList<qint64> liensMediaIdForMedia(qint64 media);
    qint64 lienMediaIdForMedia(qint64 media, qint64 owner);
    qint64 nombreMediasForProprietaireID(qint64 owner);
    // Link identifiers: "Proprietaire" (an owner), "OrderBy" (a column list
    // of LiensMedias or Medias, or "Medias.DateTri": dated first by date,
    // then undated), "Limit" (a count). An order that is not a plain column
    // list is ignored.
    QList<qint64> arrayCodeIDLiensMediasWithParams(const QVariantMap &params);

    // --- Main image -------------------------------------------------------------------
    qint64 imagePrincipaleIDForProprietaireID(qint64 owner);
    // Gives the owner a main image when it has none, then the media to show
    // first: the main one, else the first in the owner's order; 0 without links.
    qint64 firstMediaIDToShowForProprietaireID(qint64 owner);
    // The same answer read only, for displays: the media marked main, else
    // the first image of the owner's order, else the first media of that
    // order; 0 without links (known from a reader's memo without a read).
    // Nothing is marked.
    qint64 mediaIDToShowForProprietaireID(qint64 owner);
    qint64 firstLienMediaIDToShowForProprietaireID(qint64 owner);
    // Makes the media the owner's only main image. With undo, the link is
    // registered on the undo manager given (the document's by default) with
    // the handler given (the document's, which does nothing, by default).
    KLResult<void> changeImagePrincipale(qint64 media, qint64 owner, bool withUndo,
        KLUndoManager *undoer = nullptr, const void *undoTarget = nullptr,
        std::function<void(const KLLienMedia &)> undoMakeImagePrincipale = {});
    // When the owner has no main image, the first image of its order becomes it.
    bool _checkImagePrincipaleForProprietaire(qint64 owner);

    // --- Order ---------------------------------------------------------------------------
    qint64 maxValueOrderLienMediaForProprioID(qint64 owner);
    qint64 lienMediaNextOrderIndexForProprietaire(qint64 owner);
    qint64 selectOrdreLienMediaForLienMediaID(qint64 lien);
    bool updateOrdreLienMediaForLienMediaID(qint64 lien, qint64 ordre);
    bool setOrdreForLienMediaID(qint64 lien, qint64 ordre);
    // Position i of the list gets order i; or every listed link gets 0.
    bool saveLiensMediaOrders(const QList<qint64> &liens);
    bool saveLiensMediaOrdersZero(const QList<qint64> &liens);
    // Each listed link gets the order beside it (a link and its order per
    // entry), all in one transaction.
    bool saveLiensMediaOrdersWithValues(const QList<std::pair<qint64, qint64>> &ordres);

    // --- Counters ------------------------------------------------------------------------
    bool majNbMediasForProprietaireIndividus(qint64 owner);
    bool majNbMediasForProprietaireUnions(qint64 owner);
    bool majNbMediasForProprietaireEvenements(qint64 owner);

    // --- Attaching files ---------------------------------------------------------------
    // Attaches the files to the owner: a file of the package is the media of
    // its folder, another the media that records exactly its path, else a
    // new media (with undo); each is linked once. Files already attached are
    // refreshed from disk when one of them changed. Folders are skipped. The
    // last media handled, 0 when none. All or nothing: on a failure nothing
    // is attached, the media made for it are gone with their undo actions.
    KLResult<qint64> addLiensMediaforProprietaire(qint64 owner, const QStringList &filenames);

private:
    // A record's save through KLRecordAccess::saveRecordRow, with
    // prepareUndo run once the record is placed and before anything is
    // written (it reads the stored state and gives the registration to
    // make); the registration runs once everything is committed.
    using UndoRegistration = std::function<void()>;
    KLResult<void> saveRow(KLRecord &record, const QString &table, KLRecord::SaveMode mode,
        const std::function<UndoRegistration(bool exists)> &prepareUndo, KLRecordAccess::RowSave save);
    // Deletes a stored record's rows (write) in one transaction; the
    // registration runs once they are committed. The caller holds the
    // document lock and has loaded the record.
    KLResult<void> deleteRows(const KLRecord &before, const QString &what, const std::function<bool()> &write,
        const UndoRegistration &registration);
    bool writeOrders(const QList<std::pair<qint64, qint64>> &ordres);
    QList<qint64> codeIDs(const QString &sql, const QVariantList &values = {});
    qint64 firstCodeID(const QString &sql, const QVariantList &values = {});
    QList<qint64> ownerMedias(
        qint64 owner, const QString &select, const QString &condition, const QString &order);
    bool majNbMedias(const QString &table, qint64 owner);
    bool writeOrder(qint64 lien, qint64 ordre);
    // Keeps one link per owner of the media (its main one first).
    bool dropDuplicateLinks(qint64 media);
};
