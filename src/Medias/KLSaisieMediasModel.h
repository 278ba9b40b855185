#pragma once

#include "Database/Objets DB/KLMedia.h"
#include "MainDocument/KLSaisieMediasWindowContract.h"
#include "Medias/KLImageObjectItem.h"
#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

struct KLNotification;
class KLLienMedia;
class KLUndoManager;
class MyDocument;

// What the owner's media window shows, decided without drawing: the owner's
// media in display order, the current one, the caption "<position>/<count>",
// the file facts of the current media, what previous and next may do, and
// the window title.
//
// The list is read again from the family file on every reload; a media
// whose record no longer loads is left out. The current index falls back to
// the first media when it is past the end of the list (a reload that
// shortened it) or negative.
class KLSaisieMediasModel
{
public:
    // The order of the list: by date, the owner's own order, by file name.
    enum TypeTri { TriParDate = 0, TriManuel = 1, TriParNom = 2 };

    struct Titles {
        // The owner as the title and the media menu name it.
        QString titreOwner;
        QString windowTitle;
    };

    // Nothing is read until the first reload.
    KLSaisieMediasModel(MyDocument *document, const KLMediaOwner &owner, qint64 selectedIndex);

    // The window's title: "<package>" prefixed by "media of" (or "of the"
    // for a place, a surname and a first name), then the owner's kind where
    // it says one, then the owner's description (an event adds "of" and its
    // owner).
    static Titles titles(MyDocument &document, const KLMediaOwner &owner);

    // True when the database change announced concerns this document: a
    // notice naming another document's URL does not; one without user
    // information, or without the URL, does.
    static bool concernsDocument(const KLNotification &notification, const QUrl &documentURL);

    // Stores the owner and the index, then reloads (the sort order stays).
    void changeOwner(const KLMediaOwner &owner, qint64 selectedIndex);
    // Reads the owner's media again and shows the current one; null: no
    // notice. False when nothing was done (no owner or document, another
    // document's notice).
    bool reloadMedia(const KLNotification *notification = nullptr);
    // Shows the media at the current index (falling back to the first).
    void showMedias();
    void selectMediaAtIndex(qint64 index);
    void clickPrevious() { selectMediaAtIndex(m_currentMediaIndex - 1); }
    void clickNext() { selectMediaAtIndex(m_currentMediaIndex + 1); }
    // Drops the document, the owner and the media; later reloads do nothing.
    void invalidate();

    // --- Order and sorting ----------------------------------------------------------------
    // The browser's reordering request: only the item at the highest of the
    // indexes moves, to the destination (one less when it came before it);
    // then every link takes its position in the list as its order, in one
    // write. The document is marked changed and the order becomes manual;
    // the current media stays current. Nothing happens without an index in
    // the list. When the orders cannot be written the list shows the stored
    // order again, nothing is marked changed, and the error says so.
    KLResult<void> moveItems(QList<qint64> indexes, qint64 destination);
    // Sorts by date (every link's order 0, so that dates decide, undated
    // media last) or by file name (the orders become the positions of the
    // name order, identifiers deciding between equal names), and reloads;
    // the media that was current stays current. Nothing happens without an
    // owner. When the orders cannot be written the former order and mode
    // stay, and the error says so.
    KLResult<void> sortByDate() { return sort(TriParDate); }
    KLResult<void> sortByName() { return sort(TriParNom); }
    // The orders of the links after a drop on the browser, one per item of
    // the reloaded list (itemPaths: the items' package paths in list order):
    // the dropped media's item goes to the drop index (a drop from outside
    // takes its own place as drop index), the items from the drop index on
    // move one place down; the others keep their positions in manual order,
    // 0 otherwise.
    static QList<qint64> ordersAfterDrop(const QStringList &itemPaths, const QString &droppedPath,
        std::optional<qint64> dropIndex, bool manual);

    // --- Principal image ------------------------------------------------------------------
    // Makes the current media the owner's only principal image, without
    // undo, and marks the document changed.
    KLResult<void> makeCurrentPrincipal();
    // Makes the link's media the owner's principal image again, registering
    // the handler with the link on the undo manager for the target, then
    // reloads.
    KLResult<void> makePrincipalWithUndo(const KLLienMedia &lien, KLUndoManager *undoer, const void *target,
        std::function<void(const KLLienMedia &)> handler);

    // --- Adding, detaching, drops -------------------------------------------------------
    // Which paths are folders that no media can be made of (packages are
    // taken as files); by default every folder.
    void setFolderTest(std::function<bool(const QString &path)> test)
    {
        m_isFolderNotPackage = std::move(test);
    }
    // The media of a file: none for a folder; a file of the document's
    // package is the media of its "#<CodeID>" folder; another file the media
    // that records exactly its path (then its older 8-bit form), refreshed
    // from the file; else a new media of the file, saved with undo.
    KLResult<std::optional<KLMedia>> createMedia(const QString &path);
    // Links the media to the owner with undo unless a link joins them.
    KLResult<void> linkMedia(const KLMedia &media);
    // Adds the files in one undo group (one undo removes them all) and
    // reloads; the media of the first file that gave one, none when none did.
    KLResult<std::optional<KLMedia>> addFiles(const QStringList &paths);
    // The first item showing the media's package file, -1 when none; last:
    // the last such item.
    qint64 indexOfPath(const QString &path, bool last = false) const;
    // Deletes the current media's link with undo (its media and file stay)
    // and drops it from the list; the caller announces the change.
    KLResult<void> detachCurrent();
    // The browser's removal request: the items leave the list until the
    // next reload; nothing is written.
    void removeItems(const QList<qint64> &indexes);
    // A drop of files on the browser. fromBrowser: the drag started in this
    // window's browser, dropIndex the index under the drop. The media
    // identifier to show afterwards (0 when no dropped file's media is in
    // the list); none when the drop holds no file, after the order mode was
    // set.
    KLResult<std::optional<qint64>> performDrop(const QStringList &paths, std::optional<qint64> dropIndex);

    MyDocument *document() const { return m_document; }
    const KLMediaOwner &owner() const { return m_owner; }
    // One item per media, with the link to the owner.
    const QList<KLImageObjectItem> &items() const { return m_items; }
    qint64 currentMediaIndex() const { return m_currentMediaIndex; }
    // Null while no media is shown.
    KLMedia *currentMedia() { return m_currentMedia ? &*m_currentMedia : nullptr; }
    int typeTriMedia() const { return m_typeTriMedia; }
    void setTypeTriMedia(int type) { m_typeTriMedia = type; }

    const Titles &currentTitles() const { return m_titles; }
    QString titreOwner() const { return m_titles.titreOwner; }
    QString strXxxOnXxx() const { return m_strXxxOnXxx; }
    bool bHasMedia() const { return m_bHasMedia; }
    bool bHasMedias() const { return m_bHasMedias; }
    bool bEnablePrevious() const { return m_bEnablePrevious; }
    bool bEnableNext() const { return m_bEnableNext; }
    bool bPrincipal() const { return m_bPrincipal; }
    bool bEnablePrincipal() const { return m_bEnablePrincipal; }
    QString bFileType() const { return m_bFileType; }
    QString bFileSize() const { return m_bFileSize; }
    QString bImageSize() const { return m_bImageSize; }

private:
    KLResult<void> sort(TypeTri type);
    // The link of the current item, 0 when none.
    qint64 currentLienID() const;
    // Makes the item of the link current; the first one when no item has it.
    void selectLien(qint64 lien);
    void loadDataSource(const QList<qint64> &mediaIDs);
    void dropItems();
    void updateBinding();

    QPointer<MyDocument> m_document;
    KLMediaOwner m_owner;
    QList<KLImageObjectItem> m_items;
    std::optional<KLMedia> m_currentMedia;
    qint64 m_currentMediaIndex = 0;
    int m_typeTriMedia = TriParDate;
    Titles m_titles;
    QString m_strXxxOnXxx;
    bool m_bHasMedia = false;
    bool m_bHasMedias = false;
    bool m_bEnablePrevious = false;
    bool m_bEnableNext = false;
    bool m_bPrincipal = false;
    bool m_bEnablePrincipal = false;
    QString m_bFileType;
    QString m_bFileSize = QStringLiteral("-");
    QString m_bImageSize = QStringLiteral("-");
    std::function<bool(const QString &path)> m_isFolderNotPackage;
};
