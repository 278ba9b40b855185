#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "Application/KLUndoManager.h"
#include "Outils/Plateforme/KLError.h"

#include <functional>
#include <memory>
#include <optional>

class KLAdresse;
class KLDatabase;
class KLEvenement;
class KLIndividu;
class KLLienIndividu;
class KLLienMedia;
struct KLLienMenuItem;
class KLLienSource;
class KLMedia;
struct KLDeletedAdresse;
struct KLDeletedEvent;
class KLProfession;
class KLUnion;
class KLIntegrityCheck;
class KLSosaMaker;
class KLWorkingCopyLock;
class KLDocumentListWindow;
class KLDocumentTimer;
class KLDocumentWindow;
class QThreadPool;

// The object behind one open family file.
//
// A family file is a package "<name>.kmw" holding the database
// "<name>.kinloom" and the folder "Media". The document never works on the
// package's database: opening makes a working copy in the private temporary
// folder and the document's connection works on that copy; saving copies it
// back. Closing closes the connection and deletes the working copy.
//
// An open family file belongs to this document alone: the document holds
// the lock of its working copy while it is open, so no other document, in
// this process or another, opens the same database (through any path or
// link) and shares, overwrites or deletes its copy. The working copy's path
// and the database's resolved path are fixed when the file opens and used
// until it closes. After the file opens, a check for damage runs in the
// background on the package's database; a damaged file is then never saved
// over (saving under another name stays possible).
//
// The document is the lock of its family data: identifier allocation, the
// loading of a person, the Sosa numbering and saving hold documentLock()
// while they run. The lock is recursive, so an operation holding it may call
// another that takes it too.
class MyDocument : public QObject, public KLUndoManagerDocument
{
    Q_OBJECT
public:
    explicit MyDocument(QObject *parent = nullptr);
    ~MyDocument() override;

    // The documents that are open (connected), in opening order.
    static QList<MyDocument *> openDocuments();
    // The database paths of the open documents, in opening order.
    static QStringList openDatabasePaths();
    // The open document of a package (any path to it), or null.
    static MyDocument *documentForPackage(const QString &packagePath);
    // The open document whose database resolves to this file, or null.
    static MyDocument *documentForDatabase(const QString &databasePath);

    // Opens an existing family file: the package's database is copied to the
    // working copy, opened and checked (an alert tells why it cannot be).
    // An extension other than "kmw" is refused. On failure the document keeps
    // no connection and no working copy is left behind.
    bool readFromURL(const QUrl &packageUrl);
    // Creates a new family file at the package path and opens it.
    bool createFamilyFile(const QUrl &packageUrl);
    // Closes the connection and deletes the working copy: it leaves its
    // path at once and is removed on a thread of its own.
    void close();
    // Saves the working copy into the package, under the document lock and
    // the connection's: signed through the document's connection, then
    // copied. Refused (false, after an alert) while the file is known to be
    // damaged, and while a transaction or a statement is under way on the
    // connection (the file may then hold half of that work).
    bool saveFiler();

    // The error of the last open or save that failed (its alert was shown).
    const KLError &lastError() const { return m_lastError; }
    // True once the background check found the file damaged.
    bool isDamaged() const { return m_damaged; }
    // True while the background check runs.
    bool integrityCheckRunning() const;

    const std::shared_ptr<KLDatabase> &connection() const { return m_connection; }
    void setConnection(std::shared_ptr<KLDatabase> connection);

    QRecursiveMutex &documentLock() const { return m_documentLock; }

    // The undo manager of the family data, owned by the document.
    KLUndoManager *undoManager() const { return m_undoManager.get(); }
    // No quick entry runs without the document's window.
    bool saisieFlashEnCours() const override { return false; }

    // The package.
    QUrl fileURL() const { return m_fileURL; }
    void setFileURL(const QUrl &url) { m_fileURL = url; }
    QUrl documentUrl() const { return m_fileURL; }
    QString packagePath() const;
    // The database in the package and its working copy (fixed at the open;
    // empty when no file is open).
    QString databasePath() const;
    QString workingCopyPath() const { return m_workingCopyPath; }
    // The database file with links resolved, fixed at the open.
    QString resolvedDatabasePath() const { return m_resolvedDatabasePath; }
    // The last component of the package path, extension included.
    QString description() const;

    // While an import hands out identifiers itself, the next one to give; 0
    // or less: the file's own counter is used.
    qint64 nextIdForImport() const { return m_nextIdForImport; }
    void setNextIdForImport(qint64 next) { m_nextIdForImport = next; }
    // The root person of the Sosa numbering as stored in the file; 0 when none.
    qint64 deCujusID() const;
    // The Sosa numbering of the file, for the document's whole life.
    KLSosaMaker *sosaMaker() const { return m_sosaMaker.get(); }
    // The person's Sosa number for the root ("NumSosa", "Multiple"); empty
    // when the person has none.
    QVariantMap numSosaForIndiId(qint64 indiID, qint64 deCujusID) const;

    // True while an undo handler or a mass rewrite is at work: views skip
    // their reloads until the change notification that follows.
    bool lockMaj() const { return m_lockMaj; }
    void setLockMaj(bool lock) { m_lockMaj = lock; }
    // True while any document's Sosa numbering runs.
    bool calculSosaEnCours() const { return m_calculSosaEnCours; }
    void setCalculSosaEnCours(bool running) { m_calculSosaEnCours = running; }
    void calculSosaWillBegin() { m_calculSosaEnCours = true; }
    void calculSosaDidEnd() { m_calculSosaEnCours = false; }
    // The document works without showing its window (a new file for an import).
    bool hiddenMainWindow() const { return m_hiddenMainWindow; }
    void setHiddenMainWindow(bool hidden) { m_hiddenMainWindow = hidden; }
    // Role of the person that the new-person window creates.
    int newIndiType() const { return m_newIndiType; }
    void setNewIndiType(int type) { m_newIndiType = type; }
    // Profession dictionary cached for finding professions in free text;
    // empty (not built) after any change of professions.
    const QStringList &professionDico() const { return m_professionDico; }
    void setProfessionDico(const QStringList &dico) { m_professionDico = dico; }
    // The other lists of that recognition, each document its own: the sorted
    // keys sought in texts and the display wording of each key, with the
    // language and the choice of the reference list they were built for.
    // Empty when not built. Read and written under documentLock().
    struct ProfessionRecognition {
        QString language;
        bool withReference = false;
        QStringList searchList;
        // The search form of each entry of searchList, at the same place.
        QStringList foldedKeys;
        QHash<QString, QString> displayMap;
    };
    const ProfessionRecognition &professionRecognition() const { return m_professionRecognition; }
    void setProfessionRecognition(const ProfessionRecognition &lists) { m_professionRecognition = lists; }

    // --- Undo handlers of the family data ------------------------------------
    // Each carries out one registered undo action, registering its own
    // reverse through the data access (so that redo works the same way), and
    // announces the change with "KLDatabaseHasChanged".
    // A person that was created: deleted again.
    void undoNewIndividu(const KLIndividu &individu);
    // A person as it stood before a change: saved back.
    void undoUpdateIndividu(const KLIndividu &individu);
    // A person that was deleted: put back under its identifier.
    void undoDeleteIndividu(const KLIndividu &individu);
    // A union that was created: deleted again.
    void undoNewUnion(const KLUnion &union_);
    // A union as it stood before a change: saved back.
    void undoUpdateUnion(const KLUnion &union_);
    // A union that was deleted: put back under its identifier.
    void undoDeleteUnion(const KLUnion &union_);
    // An event that was created: deleted again.
    void undoNewEvenement(const KLEvenement &evenement);
    // An event as it stood before a change: saved back.
    void undoUpdateEvenement(const KLEvenement &evenement);
    // An event that was deleted: put back with every row that went with it.
    void undoDeleteEvenement(const KLDeletedEvent &deleted);
    // A citation that was created: deleted again.
    void undoNewLienSource(const KLLienSource &lien);
    // A citation as it stood before a change: saved back.
    void undoUpdateLienSource(const KLLienSource &lien);
    // A citation that was deleted: put back under its identifier.
    void undoDeleteLienSource(const KLLienSource &lien);
    // A profession entry that was created: deleted again.
    void undoNewProfession(const KLProfession &profession);
    // A profession entry as it stood before a change, or before its
    // deletion: saved back (its person links come back with the persons'
    // next save).
    void undoUpdateProfession(const KLProfession &profession);
    void undoDeleteProfession(const KLProfession &profession);
    // The stored orders of children and of unions as they stood before a
    // change: written back.
    void undoOrdreEnfants(const QList<qint64> &sequence);
    void undoOrdreUnions(const QList<qint64> &sequence);
    // An address that was created: deleted again (MyDocumentAdresses.cpp).
    void undoNewAdresse(const KLAdresse &adresse);
    // An address as it stood before a change: saved back.
    void undoUpdateAdresse(const KLAdresse &adresse);
    // An address that was deleted: put back with its links.
    void undoDeleteAdresse(const KLDeletedAdresse &deleted);

    // --- Person links and roles (MyDocumentLiens.cpp) --------------------------
    // A link that was created: deleted again; changed or deleted: saved
    // back. The change is announced, and the undo of a role announces its
    // event too (notifyUndoEvent).
    void undoNewLienIndividu(const KLLienIndividu &lien);
    void undoUpdateLienIndividu(const KLLienIndividu &lien);
    void undoDeleteLienIndividu(const KLLienIndividu &lien);
    // Posts "KLDatabaseHasChanged" with the document's URL, then
    // "KLEvenementDidUndo" with the document and the event's identifier.
    void notifyUndoEvent(qint64 codeEvenement) const;
    // The role menu and the person-link menu of the witness and person-link
    // entry, with the titles of the document's "other" links.
    QList<KLLienMenuItem> menuTemoinWithSurcharge();
    QList<KLLienMenuItem> menuLiensIndiWithSurcharge();

    // --- Media of the package (MyDocumentMedias.cpp) ---------------------------
    // True when the path lies inside the package.
    bool isPathInPackage(const QString &path) const;
    // The media whose folder of the package ("Media/#<CodeID>") holds the
    // file; 0 for any other path.
    qint64 idMediaWithMediaPath(const QString &path) const;
    // A media that was created: deleted again (its links with it).
    void undoNewMedia(const KLMedia &media);
    // A media as it stood before a change, or deleted: saved back (a deleted
    // media comes back without its links).
    void undoUpdateMedia(const KLMedia &media);
    void undoDeleteMedia(const KLMedia &media);
    // A media link that was created: deleted again; changed or deleted:
    // saved back.
    void undoNewLienMedia(const KLLienMedia &lien);
    void undoUpdateLienMedia(const KLLienMedia &lien);
    void undoDeleteLienMedia(const KLLienMedia &lien);
    // The document keeps no state of its owners' main images: nothing to do.
    void undoMakeImagePrincipale(const KLLienMedia &lien);

    // Posts "KLDatabaseHasChanged" with the document's URL.
    void postDatabaseHasChanged(const void *sender) const;

    // --- What records ask of the document's window ---------------------------------
    // The window installs how each is done; a document without a window has
    // nothing being edited and no consistency check to open.
    // Ends the text editing in progress in the document's window: the field
    // being edited commits its value first (its own bound setter saves).
    void endEditingInWindow()
    {
        if (m_endEditingInWindow)
            m_endEditingInWindow();
    }
    void setEndEditingInWindow(std::function<void()> handler) { m_endEditingInWindow = std::move(handler); }
    // Opens the consistency check of the centre person; refused while a
    // quick entry is in progress.
    void controlerLaCoherence()
    {
        if (!saisieFlashEnCours() && m_consistencyCheckOpener)
            m_consistencyCheckOpener();
    }
    void setConsistencyCheckOpener(std::function<void()> opener)
    {
        m_consistencyCheckOpener = std::move(opener);
    }

    // --- File life: window, saving, closing, reverting, auto-save ---------------
    // The window and what it shows of the file (MyDocumentWindow.cpp).
    // The main window, null before windowControllerDidLoadNib() or when no
    // window factory is installed.
    KLDocumentWindow *documentWindow() const { return m_window.get(); }
    // Makes the main window through the installed factory and builds it:
    // at once for a hidden document, otherwise behind the waiting overlay,
    // the window transparent until it is built. Once built: the change count
    // is cleared, auto-save starts and the media folder is pruned.
    void windowControllerDidLoadNib();
    bool mainWindowBuilt() const { return m_mainWindowBuilt; }
    // The base name of the package; with its folder's (or volume's) name
    // when a recent file of another folder has the same name.
    QString displayName() const { return documentDisplayName(); }
    QString documentDisplayName() const;
    // The key gate of the main window: false when the window handles the key.
    bool canProceedEvent(int key, int modifiers);
    // The centre person changed: the person-entry tab lays itself out again.
    void pcChanged();
    // The development buttons: reveals the working copy in the file browser;
    // rebuilds every media thumbnail (counts one change).
    void revealTmpDB();
    void test();
    // The document's background jobs; waited for before the connection closes.
    QThreadPool *queue() const { return m_queue.get(); }

    // Saving and the media folder (MyDocumentSave.cpp).
    // Saves into the package when the document is edited; true when saved.
    bool saveDocument();
    // Saves under a package the user chooses and goes on there; true when
    // the document now works on the chosen package.
    bool saveDocumentAs();
    // Removes from the package's "Media" the folders "#<CodeID>" of media no
    // longer in the database, and the extra files of a media's folder (a
    // folder holding one file is kept). Nothing else is touched, no link is
    // followed; nothing is removed when the database cannot be read.
    void majFolderMedia();
    // Copies the media folders "#<CodeID>" of one package into another,
    // replacing those of the same name; false when one could not be copied.
    bool copyFolderMediaFromURL(const QUrl &source, const QUrl &destination);
    // The size of the package in bytes (links not followed).
    quint64 folderSize() const;
    // The free-space margin a save-as needs beyond the package's size.
    static constexpr quint64 saveAsSpareBytes = 10000000;

    // Changes, closing and reverting (MyDocumentClose.cpp).
    enum class ChangeKind { Done = 0, Undone = 1, Cleared = 2 };
    // Counts a change done (+1), undone (-1, may go below 0) or clears the
    // count. The undo manager's registrations count the same way by
    // themselves (a redo counts as a change).
    void updateChangeCount(ChangeKind kind);
    // Not 0 whenever the working copy differs from the package's database.
    // The undo manager's counter is read as it stands: changes saved
    // without undo move it too.
    qint64 checkEdited() const { return m_checkEdited + (m_undoManager->compteur() - m_undoCompteurSeen); }
    bool isDocumentEdited() const { return checkEdited() != 0; }
    bool canCloseDoc() const { return m_canCloseDoc; }
    void setCanCloseDoc(bool can) { m_canCloseDoc = can; }
    bool closeDoc() const { return m_closeDoc; }
    // Ends pending editing; true when leaving must be cancelled (the window
    // that refuses comes to the front). editing, when given, is set when an
    // edit was in progress.
    bool cancelLeave(bool *editing = nullptr);
    // The close command or the quit: asks whether to save, then the list
    // windows, and answers through the callback (true: the document may
    // close). A close-button request asks 0.2 s later. Refused with the
    // entry-in-progress alert while a fake-modal window is up.
    void canCloseDocument(std::function<void(bool)> answer, bool fromCloseButton = false);
    // The main window asks whether it may close now: true once the question
    // was answered so; otherwise the question is asked and, on a yes, the
    // window is closed again.
    bool windowShouldClose();
    // The question whether to save (Yes saves, No drops the changes, Cancel
    // stays), then the list windows; done gets true when the document may
    // close.
    void askForClose(std::function<void(bool)> done);
    // Closes the list windows from the last opened; false as soon as one refuses.
    bool askForCloseListes();
    void addListWindow(KLDocumentListWindow *window);
    void removeListWindow(KLDocumentListWindow *window);
    const QList<KLDocumentListWindow *> &controllerListe() const { return m_controllerListe; }
    // Tears the document down when its main window closes: auto-save,
    // numbering and jobs stop, the connection closes, the working copy goes,
    // the list windows close; then closed() is emitted.
    void windowWillClose();
    // Back to the saved version after confirmation: the saved database is
    // opened as the new working copy before the old one is dropped (kept
    // when that fails); the count and the undo actions are cleared.
    void revertDocumentToSaved();
    // Told with the package path on the loop turn after a file closed (the
    // synchronisation service).
    static void setFermetureHandler(std::function<void(const QString &packagePath)> handler);

    // Auto-save (MyDocumentClose.cpp), every "KLPrefsAutoSaveMinute"
    // minutes (at least one).
    void enableAutoSave();
    void disableAutoSave();
    void resetAutoSave();
    void autoSave();
    KLDocumentTimer *autoSaveTimer() const { return m_timerAutoSave.get(); }

signals:
    // The background check ended: the file is sound or damaged.
    void integrityChecked(bool sound);
    // The tear-down is over: the document may be dropped.
    void closed();

private:
    bool openPackage(const QString &packagePath, bool create);
    // Removes the links left by records that were never validated.
    void purgeTemporaryOwnerLinks();
    // Removes the working copy, then lets go of its lock.
    void releaseWorkingCopy();
    void integrityCheckFinished(bool sound, const QString &detail);
    // Remembers the error and shows its alert; false.
    bool fail(const KLError &error);
    KLError damagedError() const;

    std::shared_ptr<KLDatabase> m_connection;
    mutable QRecursiveMutex m_documentLock;
    std::unique_ptr<KLUndoManager> m_undoManager;
    QUrl m_fileURL;
    QString m_workingCopyPath;
    QString m_resolvedDatabasePath;
    std::unique_ptr<KLWorkingCopyLock> m_ownerLock;
    std::unique_ptr<KLIntegrityCheck> m_integrityCheck;
    bool m_damaged = false;
    KLError m_lastError;
    qint64 m_nextIdForImport = 0;
    bool m_lockMaj = false;
    bool m_calculSosaEnCours = false;
    bool m_hiddenMainWindow = false;
    int m_newIndiType = 16;
    QStringList m_professionDico;
    ProfessionRecognition m_professionRecognition;
    std::function<void()> m_endEditingInWindow;
    std::function<void()> m_consistencyCheckOpener;
    // File life.
    void buildMainWindow();
    void showSaveAlert(const QString &messageKey, const QString &informativeKey);
    // Opens the database as a new working copy of its own; on success the
    // lock, path and connection are handed back for the switch.
    struct OpenedCopy {
        std::unique_ptr<KLWorkingCopyLock> lock;
        QString workingPath;
        QString resolvedPath;
        std::shared_ptr<KLDatabase> connection;
    };
    std::optional<OpenedCopy> openWorkingCopy(const QString &databasePath, const QString &workingPath);
    void finishSave();
    std::unique_ptr<KLDocumentWindow> m_window;
    std::unique_ptr<KLDocumentTimer> m_timerAutoSave;
    std::unique_ptr<QThreadPool> m_queue;
    QList<KLDocumentListWindow *> m_controllerListe;
    qint64 m_checkEdited = 0;
    qint64 m_undoCompteurSeen = 0;
    bool m_canCloseDoc = false;
    bool m_closeDoc = false;
    bool m_closeQuestionUp = false;
    bool m_mainWindowBuilt = false;
    // Last, so that its threads end before the rest of the document goes.
    std::unique_ptr<KLSosaMaker> m_sosaMaker;
};
