#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "Application/KLProgressBarState.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/KLEchangesWindowContract.h"
#include "MainDocument/KLMainTabsContracts.h"
#include "MainDocument/KLMainTabsRules.h"
#include "MainDocument/KLMediasLocaterContract.h"
#include "MainDocument/KLNewTemoinWindowContract.h"
#include "MainDocument/KLNotesWindowContract.h"
#include "Outils/Categories/KLRange.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLError.h"
#include "Outils/Plateforme/KLResult.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class KLAdresse;
class KLDatabase;
class KLEvenement;
class KLIndividu;
class KLLienIndividu;
class KLLienMedia;
class KLProgressMonitor;
struct KLLienMenuItem;
class KLLienSource;
class KLMedia;
class KLMultiPalettesController;
class KLNewIndiWindow;
class KLDocumentDropView;
class KLPreviewPanel;
class KLPreviewPanelClient;
class QMimeData;
class KLControleCoherenceWindow;
class KLDicoLieuxWindow;
class KLDicoMediasWindow;
class KLDicoSourcesWindow;
class KLDicoWindow;
class KLFusionOriginOwner;
class KLFusionWindow;
class KLGestionDoublonsWindow;
class KLListesWindow;
class KLModeleArbreWindow;
class KLSaisieAdresseWindow;
class KLOptionsFichesWindow;
class KLOptionsLivresWindow;
class KLRechercheNumeroWindow;
enum class KLListeKind;
class KLInfosUnionWindow;
class KLControleurCoherence;
struct KLDeletedAdresse;
struct KLDeletedEvent;
class KLProfession;
class KLUnion;
class KLIndiNavigation;
class KLIndiNavigationWindow;
struct KLIndividuDeletion;
struct KLMediaDeletion;
struct KLUnionDeletion;
class KLCentrePersonNavigation;
class KLIntegrityCheck;
class KLSosaMaker;
class KLWorkingCopyLock;
struct MyDocumentValidationState;
class KLDocumentListWindow;
class KLDocumentTimer;
class KLDocumentWindow;
class QTemporaryDir;
class QThreadPool;
class KLAttributedString;
class KLOptionsSaisieIndiHost;
struct KLNotification;
struct KLPrenomUsuelMenuItem;
class KLSaisieIndiLayoutHost;
struct KLNotification;
struct MyDocumentSaisieIndiOptions;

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
class MyDocument : public QObject, public KLUndoManagerDocument, public KLNewTemoinController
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
    // Creates a new family file at the package path and opens it. Beside:
    // the package replaces what is at the path, which stays untouched until
    // takeItsPlace(); the new package is built in a folder of its own beside
    // the path, and the document works on it until then. The working copy
    // and its lock are those of the path from the start, so that the path
    // cannot be opened meanwhile. A document closed before it has taken its
    // place leaves nothing beside the path.
    bool createFamilyFile(const QUrl &packageUrl, bool beside = false);
    // True while a new family file built beside its path has not taken its place.
    bool awaitsItsPlace() const { return m_beside != nullptr; }
    // Puts the package built beside in the place of what is at the path;
    // the document works on the path from then on. False, after an alert,
    // when it could not: what is at the path stays, and the document still
    // works beside it. True at once for a document already at its path.
    bool takeItsPlace();
    // Closes the connection and deletes the working copy: it leaves its
    // path at once and is removed on a thread of its own.
    void close();
    // Saves the working copy into the package, under the document lock and
    // the connection's: signed through the document's connection, then
    // copied. Refused (false, after an alert) while the file is known to be
    // damaged, and while a transaction or a statement is under way on the
    // connection (the file may then hold half of that work). A Sosa
    // numbering under way is written first: called without holding the
    // document lock, which the numbering needs.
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
    // A quick entry of a person is open in the document's main window.
    bool saisieFlashEnCours() const override { return m_newIndiWinController != nullptr; }
    // Before each undo: the family entry panel closes the row it is typing.
    void willUndo() override;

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

    // --- Undo handlers of the family data (MyDocumentUndo.cpp) ----------------
    // Each carries out one registered undo action, registering its own
    // reverse through the data access (so that redo works the same way).
    // Persons, unions, events, media, media links and citations are written
    // under lockMaj() and announced once after it with
    // "KLDatabaseHasChanged"; an event's own handlers and those of roles in
    // events announce the event too (notifyUndoEvent); links between two
    // persons, addresses and professions announce nothing.
    // A person that was created: deleted again, and dropped from the
    // history of the centre-person navigation.
    void undoNewIndividu(const KLIndividu &individu);
    // A person as it stood before a change: saved back.
    void undoUpdateIndividu(const KLIndividu &individu);
    // A person that was deleted: put back under its identifier, with every
    // row that went with it.
    void undoDeleteIndividu(const KLIndividuDeletion &deletion);
    // A union that was created: deleted again.
    void undoNewUnion(const KLUnion &union_);
    // A union as it stood before a change: saved back.
    void undoUpdateUnion(const KLUnion &union_);
    // A union that was deleted: put back under its identifier, with every
    // row that went with it.
    void undoDeleteUnion(const KLUnionDeletion &deletion);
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
    // A profession entry that was created: deleted again; the application's
    // profession lists, when built, are built again from the file.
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
    // An address that was created: deleted again.
    void undoNewAdresse(const KLAdresse &adresse);
    // An address as it stood before a change: saved back.
    void undoUpdateAdresse(const KLAdresse &adresse);
    // An address that was deleted: put back with its links.
    void undoDeleteAdresse(const KLDeletedAdresse &deleted);

    // --- Person links and roles ----------------------------------------------
    // A link that was created: deleted again; changed or deleted: saved
    // back. The undo of a role announces its event (notifyUndoEvent).
    void undoNewLienIndividu(const KLLienIndividu &lien);
    void undoUpdateLienIndividu(const KLLienIndividu &lien);
    void undoDeleteLienIndividu(const KLLienIndividu &lien);
    // Posts "KLDatabaseHasChanged" with the document's URL, then
    // "KLEvenementDidUndo" with the document and the event's identifier.
    void notifyUndoEvent(qint64 codeEvenement) const;
    // The role menu and the person-link menu (MyDocumentLiens.cpp) of the witness and person-link
    // entry, with the titles of the document's "other" links.
    QList<KLLienMenuItem> menuTemoinWithSurcharge();
    QList<KLLienMenuItem> menuLiensIndiWithSurcharge();

    // --- Media of the package (MyDocumentMedias.cpp; undo: MyDocumentUndo.cpp) --
    // True when the path lies inside the package.
    bool isPathInPackage(const QString &path) const;
    // The media whose folder of the package ("Media/#<CodeID>") holds the
    // file; 0 for any other path.
    qint64 idMediaWithMediaPath(const QString &path) const;
    // A media that was created: deleted again (its links with it).
    void undoNewMedia(const KLMedia &media);
    // A media as it stood before a change: saved back.
    void undoUpdateMedia(const KLMedia &media);
    // A media that was deleted: put back with its links and its thumbnail.
    void undoDeleteMedia(const KLMediaDeletion &deletion);
    // A media link that was created: deleted again; changed or deleted:
    // saved back.
    void undoNewLienMedia(const KLLienMedia &lien);
    void undoUpdateLienMedia(const KLLienMedia &lien);
    void undoDeleteLienMedia(const KLLienMedia &lien);
    // The document keeps no state of its owners' main images: nothing to do.
    void undoMakeImagePrincipale(const KLLienMedia &lien);

    // --- Root person and Sosa numbering (MyDocumentSosa.cpp) -------------------
    // The root person is the one the file stores as Sosa number 1
    // (deCujusID()); a new one is stored once its numbering has been
    // computed, so until then deCujusID() gives the former one.
    //
    // The command that makes the centre person the root person: asks first,
    // with the person's name shown as it is; once confirmed the numbering is
    // started and the document counts one change (the change of root person
    // is not undone). Nothing happens without a centre person, when the
    // centre person already is the root person, or while an entry window is
    // fake-modal (the entry-in-progress alert is shown).
    void changeDeCujus();
    // The command that makes the root person the centre person, with the
    // union and child selection reset; nothing happens when leaving the
    // current person is refused, when the file has no root person or while
    // an entry window is fake-modal.
    void afficheDeCujus();
    // Starts a numbering rooted on the person, without a question and
    // without counting a change.
    void changeDeCujus(const KLIndividu &individu);
    // Numbers again from the stored root person, after an edit that may have
    // changed the numbers; nothing when the file has none.
    void notifChangeShowNumeroSosa();
    // The numbering's own operations (KLSosaMaker), for the other parts of
    // the program.
    void calculSosaWithDeCujusID(qint64 deCujusID);
    void initialDeCujus();
    // Returns once no numbering runs; any thread may call it.
    void WaitUntilCalculSosaFinish();
    qint64 nextSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const;
    qint64 previousSosaForNumSosa(qint64 numSosa, qint64 deCujusID) const;

    // The centre-person navigation of the document's window, not owned;
    // null when the document has none.
    KLCentrePersonNavigation *centrePersonNavigation() const { return m_centrePersonNavigation; }
    void setCentrePersonNavigation(KLCentrePersonNavigation *navigation)
    {
        m_centrePersonNavigation = navigation;
    }
    // Asked before the centre person is left, in place of cancelLeave():
    // true when leaving must be cancelled. Without one, cancelLeave() asks
    // the main window.
    void setCancelLeaveHandler(std::function<bool()> handler) { m_cancelLeaveHandler = std::move(handler); }

    // --- Focus and moves of the main window (MyDocumentWindowFocus.cpp) --------
    // The main window lost the focus or moved: the main tab view of every
    // open document redraws.
    void windowDidResignKey();
    void windowDidMove();
    // It took the focus: the same, then updateControls() 0.4 s later.
    void windowDidBecomeKey();
    // What shows the selected union reads it again; nothing once the
    // document is closed.
    void updateControls();

    // Posts "KLDatabaseHasChanged" with the document's URL.
    void postDatabaseHasChanged(const void *sender) const;

    // --- Delayed calls (KLDocumentServices.cpp) ---------------------------------
    // Runs the call on the GUI thread after the delay, once no alert is
    // waiting for its answer; dropped when the document goes first. Every
    // delayed step of the document's commands goes through here, so that
    // tests install a scheduler that keeps the calls and runs them by hand.
    void deferCall(int delayMs, std::function<void()> call);
    using DeferScheduler = std::function<void(MyDocument &document, int delayMs, std::function<void()> call)>;
    // Installs a scheduler (empty: the timers of the event loop) and gives
    // back the one it replaces.
    static DeferScheduler setDeferScheduler(DeferScheduler scheduler);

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
    // Opens the consistency check of the centre person (the command of
    // MyDocumentFenetres.cpp); refused while a quick entry is in progress.
    void controlerLaCoherence();
    // Replaces what opening the consistency check does (the callers' tests).
    void setConsistencyCheckOpener(std::function<void()> opener)
    {
        m_consistencyCheckOpener = std::move(opener);
    }

    // --- Centre person (MyDocumentNavigation.cpp) ---------------------------------------
    // The centre person of the document's window with its relatives,
    // selection and history; made on first use, kept until the document goes.
    KLIndiNavigation *navigation();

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
    // The navigation asks the main window to end its edits, shows its tabs
    // and selects events in its event panel (linked), or works alone.
    void linkNavigationToWindow(bool linked);
    // The base name of the package; with its folder's (or volume's) name
    // when a recent file of another folder has the same name.
    QString displayName() const { return documentDisplayName(); }
    QString documentDisplayName() const;
    // The key gate of the main window: false when the window handles the key.
    bool canProceedEvent(int key, int modifiers);
    // The centre person changed: the person-entry tab lays itself out again.
    void pcChanged();
    // The display mode (0 simple, 1 complete, 2 personal) of the person
    // entry tab and of the grouped family entry panel, as the application
    // last chose it; each choice is signalled, and the entry views read
    // their displayed items again.
    void changeModeAffichageSaisieIndiByCode(int mode)
    {
        m_modeAffichageSaisieIndi = mode;
        emit modeAffichageSaisieChanged(2, mode);
    }
    void changeModeAffichageSaisieParenteByCode(int mode)
    {
        m_modeAffichageSaisieParente = mode;
        emit modeAffichageSaisieChanged(1, mode);
    }
    int modeAffichageSaisieIndi() const { return m_modeAffichageSaisieIndi; }
    int modeAffichageSaisieParente() const { return m_modeAffichageSaisieParente; }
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
    // the document now works on the chosen package. An existing package is
    // replaced only once the user agrees (a package open here or elsewhere
    // is refused); when the answer comes later the save happens then, and
    // the call has answered false.
    bool saveDocumentAs();
    // Removes from the package's "Media" the folders "#<CodeID>" of media no
    // longer in the database, and the extra files of a media's folder (a
    // folder holding one file is kept). Nothing else is touched, no link is
    // followed; nothing is removed when the database cannot be read.
    void majFolderMedia();
    // Copies the media folders "#<CodeID>" of one package into another,
    // replacing those of the same name; false when one could not be copied
    // or the progress was cancelled. Each folder is copied whole beside its
    // place before it replaces the one there, so that a failure or a cancel
    // leaves every destination folder as it was. The progress counts one
    // step a file and is asked between files; on the GUI thread the copy
    // lets the events through every 50 ms (user input excepted).
    bool copyFolderMediaFromURL(
        const QUrl &source, const QUrl &destination, KLProgressMonitor *progress = nullptr);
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
    // The question alone, asked only when there are unsaved changes: done
    // gets false on Cancel or a failed save. No window closes.
    void askToSaveChanges(std::function<void(bool)> done);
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

    // --- Person-entry display options and entry helpers (MyDocumentOptionsSaisie.cpp) ---
    // The display mode of the person-entry tab is the application's (owner 2
    // of the application database): choosing or customising it in any
    // document applies it to every open document.
    //
    // The displayed rubrics of the person-entry tab: the numbers of the shown
    // rubrics, as decimal text, are its keys.
    const QVariantMap &dicOptionsSaisieIndi() const { return m_dicOptionsSaisieIndi; }
    // Reads the displayed rubrics for the current mode; the first call also
    // starts following the mode, the sheet's ticks and the centre person.
    void loadOptionsSaisieIndi();
    // What the options ask of the tab (not owned; null: nothing to lay out).
    void setOptionsSaisieIndiHost(KLOptionsSaisieIndiHost *host) { m_optionsSaisieIndiHost = host; }
    KLOptionsSaisieIndiHost *optionsSaisieIndiHost() const { return m_optionsSaisieIndiHost; }
    // The menu of the tab's options pop-up: the modes simple, complete and
    // personal with a check mark on the current one, and the customise item
    // (negative tag); empty without the application controller.
    QList<KLMenuItemDescription> menuOptions() const;
    // An item of that menu was chosen: a negative tag customises, any other
    // tag becomes the mode.
    void changeModeAffichageSaisieIndi(qint64 tag);
    // Goes to the personal mode and opens the customisation sheet.
    void changeOptionsAffichageSaisieIndi();
    // A rubric was ticked or unticked in the customisation sheet: personal
    // mode, displayed rubrics read again, the tab laid out again.
    void reloadOptionsSaisieIndi(const KLNotification &notification);
    // The mode saved by the application controller is applied: the
    // displayed rubrics are read again and the tab laid out again.
    void applyModeAffichageSaisieIndi();
    // Whether the tab hides a rubric that holds content for the centre
    // person (the event panel asked when none of the tab's own does);
    // collect lists the hidden filled rubrics among 5, 7 and 42 for the
    // layout. Nothing happens without a centre person.
    void checkRubriquesMasquees(bool collect);
    // The show-hidden-rubrics control: they stay shown until the options are
    // reloaded, the centre person changes or the main tabs are switched.
    void afficheRubriquesMasquees();
    // Hidden rubrics are hidden again and the check runs anew (the main tabs
    // were switched, the centre person changed).
    void resetRubriquesMasquees();
    // The event panel is about to show another event.
    void selectedEventWillChange();
    bool hasRubriquesMasquees() const { return m_hasRubriquesMasquees; }
    bool showRubriquesMasquees() const { return m_showRubriquesMasquees; }
    const QList<int> &arrRubriquesMasquees() const { return m_arrRubriquesMasquees; }
    // The menu of the centre person's usual first name; empty (not to be
    // shown) without a centre person or with fewer than two first names.
    QList<KLPrenomUsuelMenuItem> menuPrenomUsuel();
    // An item of that menu was chosen: the centre person's usual first name
    // changes, in one undo group, and the change is announced. A negative tag
    // or the current usual first name changes nothing (false).
    bool didSelectPrenomUsuel(qint64 tag);
    // Adds the profession selected in a profession field to the dictionary.
    // Gives back the field's text trimmed, which the field shows at once.
    // The selection grows to whole words; an empty one, or a profession the
    // dictionary knows by its folded form, is refused with an alert. Once
    // the user confirms, the entry is saved, the persons' profession texts
    // and links are rebuilt and the centre person takes the field's text, in
    // one undo group; added then gets true (false when refused or failed).
    QString addSelectedTextToDicoProfession(
        const QString &fieldText, KLRange selection, std::function<void(bool added)> added = {});
    // The profession text with the professions of the file's dictionary that
    // it names underlined.
    KLAttributedString attStrWithStringProfession(const QString &text);
    // A click in a media strip of the tab: the editing in progress ends.
    void mouseDownInMediaViewer();
    // A click in the background of one of the tab's views: the editing ends
    // and the centre person's summary shows.
    void didMouseDownInView();
    // The disclosure controls of the unions and user-defined-field zones.
    void expandZoneUnions() { }
    void expandChampsUtilisateur() { }

    // --- Command validation and undo names (MyDocumentValidation.cpp) ----------
    // What the validation of the document's commands reads now: the
    // fake-modal state, the centre person with its parents, selection and
    // history, the main tab shown and the change count; the asking item is a
    // menu item with its tag, or another control.
    MyDocumentValidationState validationState(bool fromMenuItem = false, int tag = 0);
    // Whether the command may run now (MyDocumentValidationRules::isEnabled).
    bool validateUserInterfaceItem(const QString &action, bool fromMenuItem = false, int tag = 0);
    // The undo action name of the quick entry in progress (newIndiType()),
    // in the interface language; empty for the roles that name nothing.
    QString strLabelMenuUndo() const;
    // A pull-down menu of the main window is about to open (the button's
    // name): the enabled state of each of its items, in the menu's order
    // (the item the button shows is not among them), from the centre person,
    // its parents and the selection (MyDocumentPopUpRules); empty for a menu
    // whose items are left as validated.
    QList<bool> popUpNotification(const QString &buttonName);

    // --- Side panels and palette columns (MyDocumentSidePanels.cpp) -------------
    // The main window's side panels hold the left (block 0) and right
    // (block 1) palette columns; without a window there is nothing to do.
    // Toggles a side; a second toggle within 0.5 s of the last one, in any
    // window, is refused.
    void showHideLeftPanel();
    void showHideRightPanel();
    bool leftPanelCollapsed() const;
    bool rightPanelCollapsed() const;
    // The stored palette layout changed: it is read and shown again.
    void reloadPalettes();
    // Makes the palette (a palette key) visible, opening its side when that
    // side is hidden; true when a side was opened.
    bool showPaletteWithName(const QString &name, qint64 bloc);
    // What the window's palette manager asks for its blocks: the largest
    // width a block may take while the middle keeps 566 points, and a side
    // widened after columns were added to its block.
    float maxWidthForMultiPalette(KLMultiPalettesController *block) const;
    void didAddColonnesInMultiPalette(KLMultiPalettesController *block);
    // The state of the palette blocks as a number: always 0.
    int etatMultipalettes() const { return 0; }

    // --- Main window construction (MyDocumentMainWindow.cpp) -------------------
    // The names under which the main window's frame and its main split view
    // are kept in the settings: "KLMainDocWindow-<base>" and
    // "KLMainDocSplitView-<base>", with the package's base name (its last
    // component without the extension); two files of one base name share them.
    struct MainWindowGeometryNames {
        QString window;
        QString splitView;
    };
    static MainWindowGeometryNames mainWindowGeometryNames(const QString &packagePath);
    MainWindowGeometryNames mainWindowGeometryNames() const { return mainWindowGeometryNames(packagePath()); }
    // The controllers that other parts of the program put in the main
    // window, made by the installed KLDocumentSubsystemFactory while the
    // window is built; empty before.
    KLDocumentSubsystems &subsystems() { return m_subsystems; }
    const KLDocumentSubsystems &subsystems() const { return m_subsystems; }

    // --- Person-entry tab layout (MyDocumentSaisieIndi.cpp) ----------------------
    // The shown items of the person-entry options (keys: item numbers as
    // decimal text), whether hidden items with data are being shown, and
    // which of items 5, 7 and 42 are hidden with data while they are.
    void setDicOptionsSaisieIndi(const QVariantMap &options) { m_dicOptionsSaisieIndi = options; }
    void setShowRubriquesMasquees(bool show) { m_showRubriquesMasquees = show; }
    void setArrRubriquesMasquees(const QList<int> &items) { m_arrRubriquesMasquees = items; }
    // The options with what the centre person holds in the items they can hide.
    MyDocumentSaisieIndiOptions saisieIndiOptions();
    // The current minimum heights of the identity and unions zones.
    qreal minZoneIdentite() const { return m_minZoneIdentite; }
    qreal minZoneUnions() const { return m_minZoneUnions; }
    // The person-entry tab of the main window, not owned; null without one,
    // and once the owner given with it has gone. Installing one starts
    // observing the saved user-defined field definitions.
    KLSaisieIndiLayoutHost *saisieIndiLayoutHost() const
    {
        return m_saisieIndiLayoutHostTied && !m_saisieIndiLayoutHostOwner ? nullptr : m_saisieIndiLayoutHost;
    }
    void setSaisieIndiLayoutHost(KLSaisieIndiLayoutHost *host, QObject *owner = nullptr);
    // Whether the union side of the family core is selected and its union has
    // a note; by default the navigation answers.
    void setSelectedUnionHasNoteHandler(std::function<bool()> handler)
    {
        m_selectedUnionHasNoteHandler = std::move(handler);
    }
    // What reloads the user-defined fields when their definitions change;
    // by default the navigation's view of them.
    void setChampsUtilisateursLoader(std::function<void()> loader)
    {
        m_champsUtilisateursLoader = std::move(loader);
    }
    // Recomputes the zones' minimum heights and gives them to the tab's stack;
    // with relayout, the stack lays itself out again at once.
    void changeButeesDynamiquesSplitIndi(bool relayout);
    // Lays the person-entry tab out (through the tab, when there is one).
    void positionneSaisieIndiDebutWithAnimation(bool animate);
    void positionneSaisieIndiWithDelay();
    // A user-defined field definition was saved: the document whose file holds
    // it counts a change; every document reloads its definitions and lays the
    // dynamic tree out again.
    void prefsChampsUtilChanged(const KLNotification &notification);

    // --- Main tabs, family-core clicks and field delegation (MyDocumentOnglets.cpp)
    // The main tabs by index: 0 family core, 1 person entry, 2 grouped
    // entry, 3 dynamic tree (KLMainTabs::Onglet).
    // Shows the tab (0 to 3), or with -1 refreshes the tab shown: the
    // slideshow of the tab left is closed, the background takes the colour
    // of the tab shown, the tab lays itself out and the floating controls
    // of its media strips are hidden. A switch to another tab is dropped
    // when the editing in progress cannot end (false then).
    bool navigateToMainTabItem(int index);
    // The menu commands of the four tabs.
    void afficheNoyauFamilial() { navigateToMainTabItem(KLMainTabs::kOngletNoyau); }
    void afficheSaisieIndividu() { navigateToMainTabItem(KLMainTabs::kOngletSaisieIndi); }
    void afficheSaisieGroupe() { navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe); }
    void afficheAscendanceDynamique() { navigateToMainTabItem(KLMainTabs::kOngletArbreDyn); }
    // The tab before or after the one shown; nothing on the first (last).
    void afficheOngletPrecedent();
    void afficheOngletSuivant();
    // Shows the person entry; above 0, for that person made the centre
    // person (0 or below: for the current centre person). Nothing when the
    // switch is refused.
    void navigateToSaisieIndi(qint64 codeID);
    // Shows the grouped entry.
    void navigateToSaisieUnion() { navigateToMainTabItem(KLMainTabs::kOngletSaisieGroupe); }
    // Makes that person the centre person, the selection reset.
    void indiCentralChangedWithId(qint64 codeID);
    // Accepted and done by the tab view itself.
    void selectTabViewItem() { }
    // The index of the tab shown.
    int selectedMainTabIndex() const;
    bool isOngletNoyauSelected() const { return selectedMainTabIndex() == KLMainTabs::kOngletNoyau; }
    bool isOngletSaisieIndiSelected() const
    {
        return selectedMainTabIndex() == KLMainTabs::kOngletSaisieIndi;
    }
    bool isOngletSaisieGRPSelected() const
    {
        return selectedMainTabIndex() == KLMainTabs::kOngletSaisieGroupe;
    }
    bool isOngletArbreDynSelected() const { return selectedMainTabIndex() == KLMainTabs::kOngletArbreDyn; }
    // The guard of the main tab view: false when the editing in progress
    // cannot end, so the tab shown stays. After a switch by the user, the
    // tab shown is refreshed.
    bool tabViewShouldSelectTabViewItem();
    void tabViewDidSelectTabViewItem() { navigateToMainTabItem(-1); }
    // A click in a box of the family core: in the union area of a spouse
    // box it publishes that union ("KLSelectionUnionHasChanged"); otherwise
    // it shows the summary of the box's person (the spouses box first
    // clears the spouse selection).
    void didClickInBoxNoyau(const KLBoxNoyauInfo &box);
    // A double click: opens the box's person in the person entry, or
    // creates the missing person (KLBoxNoyauAction).
    void didDoubleClickInBoxNoyau(const KLBoxNoyauInfo &box);
    // The relatives of the centre person that the boxes show.
    KLNoyauRelatives noyauRelatives();
    // A double click in the unions table of the person entry opens the
    // selected spouse.
    void didDoubleClickInListeUnions();
    // The family core's background redraws.
    void refreshVueFondNoyau();
    // The document as delegate of the person-entry fields (the field's
    // object name is its name). The text at the beginning of an edit is
    // kept; each change asks for its completion; the field may end editing
    // once its completion allows it; at the end, changed first names are
    // saved trimmed with single spaces and changed professions are saved,
    // each with undo and "KLDatabaseHasChanged". An unchanged profession
    // field is given back the person's profession: the value to show is
    // returned then.
    void controlTextDidBeginEditing(QObject *field, const QString &text);
    void controlTextDidChange(QObject *field);
    bool controlTextShouldEndEditing(QObject *field);
    std::optional<KLAttributedString> controlTextDidEndEditing(
        QObject *field, const QString &text, const KLAttributedString &value);
    // Completion callback: nothing to do.
    void completionDidChangeField(QObject *field, qint64 idSelectedElt)
    {
        (void)field;
        (void)idSelectedElt;
    }
    // A field took the focus: inside the identity zone of the person entry
    // it shows the centre person's summary.
    void didBecomeFirstResponder(bool insideInfosIndi);
    const std::optional<QString> &stringWhenEditingBegins() const { return m_stringWhenEditingBegins; }
    // The parts of the main window that the tabs drive (not owned).
    const KLMainTabsParts &mainTabsParts() const { return m_mainTabsParts; }
    void setMainTabsParts(const KLMainTabsParts &parts) { m_mainTabsParts = parts; }
    // Creating persons and unions from the family core: see the section on
    // new persons and relatives below.

    // --- The new-person window and the linking of its person -------------------
    // The open new-person window (at most one), null when none.
    KLNewIndiWindow *newIndiWinController() const { return m_newIndiWinController.get(); }
    void setNewIndiWinController(std::unique_ptr<KLNewIndiWindow> window);
    // Closes the window (its fake-modal level first) and forgets it.
    void forgetNewIndiWinController();
    // The last person-creating command came from the grouped entry panel.
    bool senderForCreationIsSaisieParente() const { return m_senderForCreationIsSaisieParente; }
    void setSenderForCreationIsSaisieParente(bool fromPanel)
    {
        m_senderForCreationIsSaisieParente = fromPanel;
    }
    // The child of the dynamic tree whose parent is being created.
    qint64 currentEnfantFromArbreDyn() const { return m_currentEnfantFromArbreDyn; }
    void setCurrentEnfantFromArbreDyn(qint64 codeID) { m_currentEnfantFromArbreDyn = codeID; }
    // True while an existing person (picked or dropped) is being linked:
    // only then is the rule against making a person his own ancestor tested.
    bool didLinkExistingIndi() const { return m_didLinkExistingIndi; }
    void setDidLinkExistingIndi(bool existing) { m_didLinkExistingIndi = existing; }

    // --- Person links of the centre person (MyDocumentLiensIndi.cpp) -----------
    // The witness and person-link window, with the document as the
    // controller it answers: for a new link of the centre person, for a new
    // link towards the given person (the list of individuals hidden), or on
    // a link to edit (the list hidden). Each command first ends the editing
    // in progress and stops when it cannot end (creerLienIndi sent by the
    // grouped entry panel does not ask). Nothing happens without a centre
    // person or while the window is open; without a window maker the
    // under-development alert is shown.
    void creerLienIndi(KLSaisieParenteInterface *fromPanel = nullptr);
    void creerLienIndiWithIndiLienId(qint64 codeID);
    void editLienIndi(const KLLienIndividu &lien);
    // Asks with the names of both ends; once confirmed the link is deleted
    // with undo and the change announced.
    void removeLienIndi(const KLLienIndividu &lien);
    // The window's return: it is closed and forgotten; a given link is saved
    // with undo and the change announced once (a failed save shows its
    // alert and announces nothing); a new link's row is then selected in
    // the person-links table. None (a cancel) saves and announces nothing.
    void didChooseNewTemoin(std::optional<KLLienIndividu> lien) override;
    void didEditTemoin(std::optional<KLLienIndividu> lien) override;
    // The open witness and person-link window, null when none.
    KLNewTemoinWindow *lienIndiWinController() const { return m_lienIndiWinController.get(); }

    // --- Notes, toolbar menus and media helpers (MyDocumentNotes.cpp) -----------
    // The notes command: once the editing in progress has ended, the grouped
    // entry tab edits its person's note, any other tab the centre person's
    // (editNote).
    void afficheNotes();
    // The notes of the centre person opened on the selected union.
    void afficheNotesAndShowSelectedUnion();
    // Ends the editing in the window, then opens the notes of the centre
    // person with no union selected.
    void editNote();
    // Opens the notes window on the union at that index (-1 for none). Nothing
    // when it is already open or without a centre person; without a window
    // maker the under-development alert is shown.
    void afficheNotesAndSelectUnion(int index);
    // The notes window closed: its fake-modal level ends and it is forgotten.
    void retourSaisieNotes();
    KLNotesWindow *noteRtfWinController() const { return m_noteRtfWinController.get(); }
    // Asks a locater to find the missing file of the media; nothing without
    // a media. Without a locater maker the under-development alert is shown.
    void locateMedia(const KLMedia *media);
    // Makes the media the only main image of its owner, with undo through
    // the document's undo manager when asked.
    KLResult<void> makeMediaImagePrincipale(qint64 mediaID, qint64 proprietaireID, bool withUndo);

    // --- Progress of long operations (MyDocumentProgress.cpp) -------------------
    // Long operations report through "KLProgress" (one step each) and
    // "KLEndProgress". Only notices that name this document under
    // "mainDocument" count. The first makes the progress window, hidden:
    // it shows once more than "waitTime" seconds have passed and the work
    // left is still long (maximum / (steps done + 1) above "waitTime"), and
    // comes forward at each fifth of the maximum. "KLEndProgress" closes it;
    // a later notice makes a new one.
    // Makes the window when there is none: hidden, borderless, titled, with
    // the cancel action that invokes the target's method of that name (none
    // without a target).
    void progressBarwWithTitle(
        const QString &title, const QString &message, QObject *target, const QByteArray &selector);
    void changeProgressBarNotification(const KLNotification &notification);
    void endProgressBarNotification(const KLNotification &notification);
    KLProgressBarWindowHandle *progressBarWinController() const { return m_progressBarWinController.get(); }

    // --- Navigation menu, persons dropped on the identity block, preview panel ---
    // The menu of a person's relatives (MyDocumentNavigationMenu.cpp): ten
    // groups, grandparents, parents, parents-in-law, uncles and aunts,
    // spouses, brothers and sisters, cousins, children, nephews and nieces,
    // grandchildren, each opening the list of those relatives (a relative
    // reached twice is listed twice); a group without anyone is disabled.
    // Then, when asked for and the centre person has at least two unions
    // (children) in a stored order, the entry that gives their ordering back
    // to the program. None while a fake-modal window is up; an empty menu
    // for the identifier 0.
    std::optional<KLMenuDescription> menuNavigationWithCodeID(
        qint64 codeID, bool showOrdreConjoints, bool showOrdreEnfants);
    // One group's sub-menu: an item per person (0 skipped) with the name and
    // short dates, the sex marker and the person's CodeID. Empty when nobody
    // is left; the parent item is then disabled.
    KLMenuDescription sousMenuNavigationWithArray(
        const QList<qint64> &codeIDs, KLMenuItemDescription &father);
    // Appends the CodeID (0 too) to the list; nothing without a list.
    static void addMember(QList<qint64> *members, qint64 codeID);
    // A person chosen in the navigation menu becomes the centre person, the
    // selected union and child reset.
    void loadPCWithCodeID(qint64 codeID);
    // The command identifiers of the two order entries of the menu.
    static QString commandOrdreUnions() { return QStringLiteral("letKinloomChooseOrdreUnions"); }
    static QString commandOrdreEnfants() { return QStringLiteral("letKinloomChooseOrdreEnfants"); }

    // Persons dropped on the identity block of the person entry
    // (MyDocumentDrop.cpp). The window gives the block; null forgets it.
    void setVueSaisieIndiInfosIndi(KLDocumentDropView *view) { m_vueSaisieIndiInfosIndi = view; }
    KLDocumentDropView *vueSaisieIndiInfosIndi() const { return m_vueSaisieIndiInfosIndi; }
    // A person of this family file (the same file once links are resolved)
    // who is in it, dragged from the individuals, favourites or links
    // palette over the identity block while there is a centre person: the
    // block is highlighted and the drop is a move. Anything else is refused
    // without highlight.
    Qt::DropAction validateDropOnView(KLDocumentDropView *view, const QMimeData *data);
    void draggingExitedFromView(KLDocumentDropView *view);
    // The dropped person, when the drop is one the block takes, becomes the
    // centre person with the selection reset; the highlight goes off in any
    // case.
    void didDropOnView(KLDocumentDropView *view, const QMimeData *data);

    // The preview panel (MyDocumentPreviewPanel.cpp), which the document
    // lends to the view that last asked for a preview.
    KLPreviewPanelClient *currentQuickLookClient() const { return m_currentQuickLookClient; }
    void setCurrentQuickLookClient(KLPreviewPanelClient *client) { m_currentQuickLookClient = client; }
    // A client that goes: no longer current, and the panel taken back from it.
    void forgetQuickLookClient(KLPreviewPanelClient *client);
    // Only with a current client; the panel is then given its minimum size.
    bool acceptsPreviewPanelControl(KLPreviewPanel *panel);
    // Lends the panel to the current client, which feeds it.
    void beginPreviewPanelControl(KLPreviewPanel *panel);
    // Takes the panel back from the client it was lent to.
    void endPreviewPanelControl(KLPreviewPanel *panel);
    // The smallest size of the panel.
    static QSize previewPanelMinimumSize() { return { 320, 250 }; }

    // --- Commands that open other windows (MyDocumentFenetres.cpp) --------------
    // Each window is made by the installed maker of its kind (the
    // KL...WindowContract.h headers); while none is installed the command
    // shows the under-development alert and changes nothing. The document
    // owns the windows it opens; a window tells it of its end through the
    // return operation named with it, which closes and forgets it.
    //
    // The merge window over the main window (first level of the fake-modal
    // state), with its two individuals not yet set; its end comes back to
    // retourFusionWithValid.
    void fusionAvecPC();
    // The merge window of two individuals; its end is told to the owner
    // (null: the document) once the window is closed and forgotten.
    void fusionCoupleWithCodeID1(qint64 codeID1, qint64 codeID2, KLFusionOriginOwner *originOwner);
    // The end of a merge opened for the document, validated or not: the
    // window is closed and forgotten, and the centre person loaded again
    // with its selection kept.
    void retourFusionWithValid(bool valid);
    // The consistency window of the centre person and the search by number:
    // unless leaving is refused, made and opened on the first command and
    // brought forward by the next ones while open; their return operations
    // close and forget them.
    void closeControlerLaCoherence();
    void rechercheParNumero();
    void closeRechercheParNumero();
    // The new-tree chooser (unless leaving is refused), and the card and
    // book options of the centre person and the selected union: a new one
    // for each command, replacing the previous; their return operations end
    // the fake-modal level and keep the window until the next command.
    void creerArbre();
    void retourCreationArbre();
    void creerFiche();
    void retourCreationFiche();
    void creerLivre();
    void retourCreationLivre();
    // The duplicates window: made on the first command (its search sheet
    // shown then), brought forward by the next ones; closeGestionDoublons
    // closes and forgets it.
    void gestionDoublons();
    void closeGestionDoublons();
    // A new list window of that kind on each command, rooted on the centre
    // person, with the preset file of the menu item (or none); the list
    // windows accumulate in controllerListe() until each closes.
    void showListe(KLListeKind kind, const QUrl &presetFile = QUrl());
    void showListeIndividus(const QUrl &presetFile = QUrl());
    // The same, the list limited to those individuals.
    void showListeIndividus(const QUrl &presetFile, const QList<qint64> &arrayIndi);
    void showListeAscendance(const QUrl &presetFile = QUrl());
    void showListeDescendance(const QUrl &presetFile = QUrl());
    void showListeEvenements(const QUrl &presetFile = QUrl());
    void showListeAnniversaire(const QUrl &presetFile = QUrl());
    void showListeUnion(const QUrl &presetFile = QUrl());
    void showListeEclair(const QUrl &presetFile = QUrl());
    // A list window closed by the user: it leaves controllerListe() and is
    // closed and released; nothing for a window the document does not hold.
    void closeWindowListes(KLListesWindow *window);
    // The dictionaries: each made on first use and kept for the document's
    // life; every command brings it forward as it was left.
    void dicoNoms();
    void dicoPrenoms();
    void dicoProfessions();
    void dicoLieux();
    void dicoSources();
    void dicoMedias();
    // The dictionary, then that place, source or media selected in it.
    void dicoLieuxWithSelectedLieu(qint64 codeID);
    void dicoSourcesWithSelectedSource(qint64 codeID);
    void selectSourceById(qint64 codeID) { dicoSourcesWithSelectedSource(codeID); }
    void dicoMediasWithSelectedMedia(qint64 codeID);
    // Shows the individuals palette in the left block and, 0.5 s later (0.8 s
    // when its side had to be opened), puts the focus on its search
    // criterion of that index; nothing more when the palette is not shown.
    void rechercherIndividu(int tag);
    // The same for the media palette, which then focuses its search.
    void showPaletteMedias();
    // Adds the named palette to the left (block 0) or right (block 1) column;
    // the summary palette then shows the centre person's summary.
    void ajoutPaletteGauche(const QString &name);
    void ajoutPaletteDroite(const QString &name);
    void updateAfterAddPaletteResume();
    // Opens the online help.
    void showHelp();
    // The windows held now (null: none).
    KLFusionWindow *fusionController() const;
    KLControleCoherenceWindow *controleCoherence() const;
    KLRechercheNumeroWindow *rechercheNumero() const;
    KLGestionDoublonsWindow *doublonsController() const;
    KLModeleArbreWindow *winArbreController() const;
    KLOptionsFichesWindow *winFichesController() const;
    KLOptionsLivresWindow *winLivresController() const;
    KLDicoWindow *dicoNomsWinController() const;
    KLDicoWindow *dicoPrenomsWinController() const;
    KLDicoWindow *dicoProfessionsWinController() const;
    KLDicoLieuxWindow *dicoLieuxWinController() const;
    KLDicoSourcesWindow *dicoSourcesWinController() const;
    KLDicoMediasWindow *dicoMediasWinController() const;

    // --- The centre person's address (MyDocumentFenetres.cpp) --------------------
    // Opens the address window on the centre person's address (the highest
    // linked one) at the first fake-modal level over the main window; one
    // at a time, nothing without an address.
    void editAdresse();
    // The address window ended (validated or cancelled): closed and forgotten.
    void retourSaisieAdresse();
    KLSaisieAdresseWindow *saisieAdresseController() const;

    // --- Linking relatives and kinship checks (MyDocumentLiensParente.cpp) ------
    // Roles are the new-person types: 2 father, 5 mother, 6 and 7 paternal
    // grandfather and grandmother, 8 and 9 maternal grandfather and
    // grandmother, 10 spouse, 11 child, 14 and 15 father and mother of the
    // child of the dynamic tree. Operations that may ask questions go on in
    // the answers' completions and call done (when given) once at their end;
    // nothing more happens once the document has gone. Within one command, a
    // person declined as the parent of someone is not offered again for him.
    //
    // The new-person window's return: the window is closed and forgotten; for
    // a person (codeID not 0) the person is linked in the role of
    // newIndiType(), and the undo group the window opened is closed once the
    // linking has finished, named by strLabelMenuUndo(); then the main tabs
    // redraw, a new spouse is offered to the children and a new parent to the
    // siblings, and the grouped entry panel gets the person back when it
    // asked for him. A cancelled window (0) closes no group.
    void didChooseNewIndi(qint64 codeID, qint64 unionID, bool creation);
    // Loads that person again as the centre person, the selection reset (the
    // first person of an empty file, 0.5 s after he was made).
    void reloadAfterFirstCreation(qint64 codeID);
    // Whether a union of the two may be made; false, after the union record's
    // own alert, when they already form one.
    bool alertAddExistingUnionForEpoux(qint64 epouxID, qint64 epouseID);
    // Before a person who already has parents is made a child of the centre
    // person: done(true) to go on (at once when he has none).
    void alertNewChildWithParents(const KLIndividu &individu, std::function<void(bool)> done);
    // Links the person to the centre person in the role.
    void addLien(qint64 codeID, int type, std::function<void()> done = {});
    // Links the person to another in the role: he becomes that person's
    // father or mother, or one of his grandparents (nothing is made when the
    // parent through whom the grandparent is reached is missing). A picked or
    // dropped person (didLinkExistingIndi()) who would become his own
    // ancestor is refused with an alert; a failing consistency check after a
    // link brings a transient notification; a link touching a Sosa holder
    // numbers the file again.
    void addLienToIndi(qint64 codeID, qint64 toIndiID, int type, std::function<void()> done = {});
    // The new parent's spouses offered, one question each, as the child's
    // other parent; at most one is taken.
    void checkAutreParentApresAjoutParent(
        const KLIndividu &parent, const KLIndividu &enfant, std::function<void()> done = {});
    // The new spouse offered as parent of each child the navigation shows who
    // lacks a parent.
    void checkEnfantsApresAjoutConjoint(qint64 conjointID, std::function<void()> done = {});
    // The new parent offered to each sibling of the child who lacks a parent
    // of his sex; a parent of undetermined sex is offered to nobody.
    void checkFratrieApresAddLienParent(qint64 parentID, qint64 enfantID, std::function<void()> done = {});
    // The question of every offer: done(true) for yes.
    void alertIsParent(const KLIndividu &parent, const KLIndividu &enfant, std::function<void(bool)> done);
    // Tells that the link would make the person his own ancestor.
    void alerteLienRecursifForIndi(qint64 codeID, qint64 descendantID);

    // --- Unions, orders and the dynamic tree (MyDocumentUnions.cpp) ---------------
    // The husband is the centre person (or the given person) when his sex is
    // 'm'; otherwise he is the wife.
    //
    // A union of the centre person with the spouse: its identifier (0 when
    // refused, after the alert). In a document where no new-person command
    // has run yet the spouse is offered to the children; done gets the
    // union's identifier once that is over. A union that breaks the
    // consistency of the centre person's unions is told 0.2 s later.
    qint64 addUnion(qint64 conjointID, std::function<void(qint64 unionID)> done = {});
    // The delayed end of that check; frees the checker.
    void addUnionWithDelay(KLControleurCoherence &controleur);
    // A union of the person with the spouse, announced 0.5 s later: its
    // identifier (0 when refused, after the alert).
    qint64 addUnionForIndi(const KLIndividu &individu, qint64 conjointID);
    // A person dropped on the spouse area: opens the union-information
    // window for a union with him. Refused for an identifier below 1 or of
    // nobody, for a couple that already exists, and while the window is open.
    void addUnionDragAndDrop(qint64 codeID);
    // The union-information window's return: when validated, the union, its
    // type and its main event (when a date or a place was given) form one
    // undo group; the window is closed and forgotten either way.
    void retourInfosUnion(bool validated);
    KLInfosUnionWindow *winInfosUnionController() const { return m_winInfosUnionController.get(); }
    // Stores the default order of the centre person's children (undated
    // last, the others by birth) or unions (by marriage) as their order.
    void letKinloomChooseOrdreEnfants();
    void letKinloomChooseOrdreUnions();
    // The dynamic tree: rebuilt for a new number of generations; printed.
    void arbreDynChangeGeneration();
    void printArbreDyn();

    // --- Exchanges with the outside (MyDocumentEchanges.cpp) --------------------
    // The commands hand the work to the exchange windows (made by their
    // installed makers; without one the under-development alert shows and
    // nothing changes). The imports and the exports of commands importGedcom
    // to exportKinloom suspend auto-save while their window is up and resume
    // it on every way out. One exchange window is up at a time.
    //
    // Imports a GEDCOM file into the family file after a confirmation and
    // the choice of the file (its folder is remembered under
    // "KLLastGedcomFolder"). Once the window has ended without an abort or a
    // cancellation: one change counted, the palettes' content reloaded and
    // "KLDatabaseHasChanged" posted with the document's URL.
    void importGedcom();
    // Imports another family file (never this one) after the same
    // confirmation and choice. Once its window has ended: one change counted
    // unless aborted; in any case the palettes' content reloaded,
    // "KLDatabaseHasChanged" posted without user information, and the
    // centre person loaded again with its selection.
    void importKinloom();
    // The GEDCOM export and the export of a selection to a new family file:
    // their windows ask for what they need; nothing changes here.
    void exportGedcom();
    void exportKinloom();
    // Synchronises the family file with the companion application (the
    // application controller asks to save first).
    void synchronise();
    // The export to the publishing application and its person search, when
    // that application is installed (otherwise its alert shows). The search
    // window is not modal; a second search replaces the first window.
    void publicationQZ();
    void rechercheQZ();
    // The search window closed: it is closed and forgotten.
    void retourRechercheQZ();
    KLRechercherQZController *rechercheQZController() const { return m_rechercheQZController.get(); }
    // The exchange window up, null when none.
    KLExchangeWindow *exchangeWindow() const { return m_exchangeWindow.get(); }

    // --- New persons and deletion (MyDocumentPersonnes.cpp) ---------------------
    // The command that creates a person without a role: once the editing in
    // progress has ended, the new-person window opens with type 0.
    void nouveauPersonnage();
    // Opens the new-person window in a role (the new-person types), with the
    // initial field values (the grouped entry's row values, or none; an
    // "indiReference" entry holding a KLIndividu names the reference person
    // of types 0 to 5, 10, 11, 14 and 15). Nothing happens while the
    // completion list refuses to end its editing or while a new-person
    // window is open; without a maker of that window the under-development
    // alert is shown and nothing changes.
    void newPersonnageOfType(int type, const QVariantMap &fields);
    // Deletes the centre person after confirmation; the root person is
    // refused with its alert.
    void supprimerPC();
    // Deletes a person, after confirmation when withAlert is set. The root
    // person of the numbering (Sosa 1) is refused with its alert from every
    // caller. The deletion, the move to the next centre person and the
    // renumbering (only when the person held a Sosa number) form one undo
    // group named by strLabelMenuUndo(); lockMaj() is set from the start and
    // cleared on every way out, before "KLDatabaseHasChanged" is posted.
    void supprimerIndi(qint64 codeID, bool withAlert);
    // The centre person after the person's deletion: the first spouse, else
    // the first child (stored order), else 0 (the history decides).
    qint64 indiToNavigateAfterDeleteOfIndi(KLIndividu &individu);
    // Asks to confirm the deletion of the person; answer gets true for "OK".
    void alertSuppressionIndividu(qint64 codeID, std::function<void(bool)> answer);
    // Tells that the root person cannot be deleted.
    void alertSuppressionDeCujus(const KLIndividu &individu);
    // Whether the main window may be left: false, after ending the editing
    // in the window, while the completion list refuses to end its editing
    // (a typed place not settled). Without a completion list, true.
    bool canLeaveWindow();
    // What the completion list answers when asked to end its editing
    // (empty: no completion list).
    void setCompletionCanEndEditing(std::function<bool()> canEndEditing)
    {
        m_completionCanEndEditing = std::move(canEndEditing);
    }

    // --- Parents, spouses and children (MyDocumentParente.cpp) -------------------
    // A command whose fromPanel is set was sent by the grouped entry panel
    // for one of its rows; it then keeps no pending-edit check and takes the
    // panel's row values as initial fields. Sent from anywhere else while the
    // grouped-entry tab is shown, a creation becomes a new row of the panel.
    //
    // The father (mother) of the centre person: created through the
    // new-person window (type 2, 5) when he has none; otherwise the link is
    // removed, after a critical confirmation outside the grouped-entry tab,
    // named by strLabelMenuUndo() (types 3, 4), and the numbering redone
    // when the removed parent held a Sosa number.
    void creerPere(KLSaisieParenteInterface *fromPanel = nullptr);
    void creerMere(KLSaisieParenteInterface *fromPanel = nullptr);
    // The father (mother) of a child shown in the dynamic tree (types 14, 15).
    void creerPereForEnfant(const KLIndividu &child);
    void creerMereForEnfant(const KLIndividu &child);
    // A spouse of the centre person (type 10); refused for a person of
    // undetermined sex, asked for one marked without union.
    void creerUnion(KLSaisieParenteInterface *fromPanel = nullptr);
    // A child of the centre person and the selected spouse (type 11);
    // refused for a centre person of undetermined sex, asked when either
    // parent is marked without descendants.
    void creerEnfant(KLSaisieParenteInterface *fromPanel = nullptr);
    // A spouse of the selected child (type 12).
    void creerConjointEnfant(KLSaisieParenteInterface *fromPanel = nullptr);
    // Removes the selected child from the centre person, after confirmation.
    void supprLienSelectedEnfant();
    // Removes the link between a child and one of his parents, after a
    // critical confirmation when avecAlerte is set; done (when given) gets
    // true once removed, false when declined or failed. The removal is one
    // undo group named as the removal of a father (mother) link; the
    // numbering is redone when the parent held a Sosa number.
    void supprLienEnfant(const KLIndividu &child, const KLIndividu &parent, bool avecAlerte,
        std::function<void(bool)> done = {});
    // Deletes the selected union of the centre person, after confirmation
    // outside the grouped-entry tab; a union with children is refused.
    void removeUnion();
    // Tells that a spouse cannot be created for a person of undetermined sex.
    void alertIndividuSexeIndeterminePourCreationConjoint(const KLIndividu &individu);
    // False, after an alert, when the union has children; true otherwise.
    bool alertSuppressionUnionImpossible(const KLUnion &union_);
    // Asks whether to replace the place of an event that has one; answer
    // gets true for "OK". The owner is the event's person or union.
    void alertAddLieuForEvent(
        const KLEvenement &evenement, const KLIndividu &owner, std::function<void(bool)> answer);
    void alertAddLieuForEvent(
        const KLEvenement &evenement, const KLUnion &owner, std::function<void(bool)> answer);

signals:
    // The connection is about to close: work reading the working copy
    // (a duplicate search) stops and ends first.
    void connectionWillClose();
    // The background check ended: the file is sound or damaged.
    void integrityChecked(bool sound);
    // The tear-down is over: the document may be dropped.
    void closed();
    // The main window is built, shown or not (auto-save running, change count cleared).
    void mainWindowDidBuild();
    // A display mode was chosen for the entry owner (1 the grouped family
    // entry panel, 2 the person entry tab).
    void modeAffichageSaisieChanged(int owner, int mode);
    // The person-entry tab's hidden content changed (hasRubriquesMasquees).
    void hasRubriquesMasqueesChanged(bool hasRubriques);

private:
    bool openPackage(const QString &packagePath, bool create, bool beside = false);
    // Removes the links left by records that were never validated.
    void purgeTemporaryOwnerLinks();
    // Removes the working copy, then lets go of its lock.
    void releaseWorkingCopy();
    void integrityCheckFinished(bool sound, const QString &detail);
    // Remembers the error and shows its alert; false.
    bool fail(const KLError &error);
    KLError damagedError() const;
    // After the undo of a new profession: the application's profession
    // lists, when they have been built, are built again from the file.
    void rebuildProfessionLists();
    bool leaveRefused() { return m_cancelLeaveHandler ? m_cancelLeaveHandler() : cancelLeave(); }

    std::shared_ptr<KLDatabase> m_connection;
    mutable QRecursiveMutex m_documentLock;
    std::unique_ptr<KLUndoManager> m_undoManager;
    QUrl m_fileURL;
    QString m_workingCopyPath;
    QString m_resolvedDatabasePath;
    std::unique_ptr<KLWorkingCopyLock> m_ownerLock;
    // A new family file built beside its path: the folder that holds its
    // package until it takes its place, and that path.
    std::unique_ptr<QTemporaryDir> m_beside;
    QString m_destination;
    std::unique_ptr<KLIntegrityCheck> m_integrityCheck;
    bool m_damaged = false;
    KLError m_lastError;
    qint64 m_nextIdForImport = 0;
    bool m_lockMaj = false;
    bool m_calculSosaEnCours = false;
    bool m_hiddenMainWindow = false;
    int m_newIndiType = 16;
    QStringList m_professionDico;
    int m_modeAffichageSaisieIndi = 0;
    int m_modeAffichageSaisieParente = 0;
    ProfessionRecognition m_professionRecognition;
    std::function<void()> m_endEditingInWindow;
    std::function<void()> m_consistencyCheckOpener;
    std::unique_ptr<KLIndiNavigation> m_navigation;
    // The main window as the navigation reaches it, while there is one.
    std::unique_ptr<KLIndiNavigationWindow> m_navigationWindow;
    KLCentrePersonNavigation *m_centrePersonNavigation = nullptr;
    std::function<bool()> m_cancelLeaveHandler;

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
    // The document lock, taken once no Sosa numbering runs or waits: the
    // numbering needs the lock to write its rows, so it is only ever waited
    // for with the lock free. Called without holding the lock.
    [[nodiscard]] std::unique_lock<QRecursiveMutex> lockAfterNumbering();
    // saveFiler() under the lock that lockAfterNumbering() gave.
    bool copyBackToPackage();
    // The save under another package once the path is settled; replacing:
    // the user agreed to replace what is there.
    bool saveAsPackage(const QString &chosen, bool replacing);
    // The return to the saved version once confirmed: a failure shows its
    // alert and leaves the document on its working copy, changes counted.
    void revertToSaved();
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

    // Person-entry display options (MyDocumentOptionsSaisie.cpp).
    void setHasRubriquesMasquees(bool hasRubriques);
    // The tab laid out again after a change of the displayed rubrics.
    void relayoutSaisieIndi(bool installButees);
    QVariantMap m_dicOptionsSaisieIndi;
    QList<int> m_arrRubriquesMasquees;
    bool m_showRubriquesMasquees = false;
    bool m_hasRubriquesMasquees = false;
    bool m_followsOptionsSaisieIndi = false;
    bool m_pcChangedForRubriques = false;
    KLOptionsSaisieIndiHost *m_optionsSaisieIndiHost = nullptr;

    // Main window construction (MyDocumentMainWindow.cpp): the steps of the
    // building that need no widget, around the window's own.
    void localizeEventSortKeysForWindow();
    void showRootPersonForWindow();
    KLDocumentSubsystems m_subsystems;

    // Person-entry tab layout.
    qreal m_minZoneIdentite = 0;
    qreal m_minZoneUnions = 0;
    KLSaisieIndiLayoutHost *m_saisieIndiLayoutHost = nullptr;
    QPointer<QObject> m_saisieIndiLayoutHostOwner;
    bool m_saisieIndiLayoutHostTied = false;
    bool m_observesChampsUtil = false;
    std::function<bool()> m_selectedUnionHasNoteHandler;
    std::function<void()> m_champsUtilisateursLoader;

    // Main tabs and field delegation (MyDocumentOnglets.cpp).
    KLMainTabsView *mainTabsView() const;
    std::optional<QString> m_stringWhenEditingBegins;
    KLMainTabsParts m_mainTabsParts;
    // The tab shown when the window has no tabs.
    int m_mainTabSansFenetre = 0;

    // The new-person window and the linking of its person.
    std::unique_ptr<KLNewIndiWindow> m_newIndiWinController;
    bool m_senderForCreationIsSaisieParente = false;
    qint64 m_currentEnfantFromArbreDyn = 0;
    bool m_didLinkExistingIndi = false;

    // Person links, notes, progress and media helpers.
    void openLienIndiWindow(const KLLienIndividu *editing, bool hidesListeIndis, qint64 newTemoinID);
    void closeLienIndiWindow();
    // Saves a link the window returned and announces it; false (after its
    // alert) when the save failed.
    bool saveReturnedLien(KLLienIndividu &lien);
    void observeProgress();
    std::unique_ptr<KLNewTemoinWindow> m_lienIndiWinController;
    std::unique_ptr<KLNotesWindow> m_noteRtfWinController;
    std::unique_ptr<KLProgressBarWindowHandle> m_progressBarWinController;
    std::unique_ptr<KLMediasLocater> m_mediasLocater;

    // Navigation menu, drops on the identity block, preview panel.
    KLMenuItemDescription navigationGroup(const char *titleKey, const QList<qint64> &members);
    bool acceptsIndividuDrop(KLDocumentDropView *view, const QMimeData *data);
    KLDocumentDropView *m_vueSaisieIndiInfosIndi = nullptr;
    KLPreviewPanelClient *m_currentQuickLookClient = nullptr;
    KLPreviewPanelClient *m_previewPanelLentTo = nullptr;
    KLPreviewPanel *m_previewPanel = nullptr;

    // The windows opened by the commands of MyDocumentFenetres.cpp, made on
    // first use.
    struct OpenedWindows;
    struct OpenedWindowsDeleter {
        void operator()(OpenedWindows *windows) const;
    };
    OpenedWindows &openedWindows() const;
    // The first dictionary that cannot be left now comes forward: true.
    bool dicoRefusesLeave();
    // A list window closed by the document: released when it made it.
    void releaseListWindow(KLDocumentListWindow *window);
    // The windows still open close with the document.
    void closeOpenedWindows();
    // The merge window opened over the main window; its end is told to the
    // owner (null: the document).
    void openFusion(std::unique_ptr<KLFusionWindow> window, KLFusionOriginOwner *owner);
    void fusionDidEnd(bool valid);
    mutable std::unique_ptr<OpenedWindows, OpenedWindowsDeleter> m_openedWindows;

    // Linking relatives: the offers already put in the command under way
    // (parent, person), kept while it lasts.
    std::function<void()> beginKinshipCommand(std::function<void()> done);
    bool offerAlreadyMade(qint64 parentID, qint64 personID);
    // Offers the parent, one question each, to the persons who lack a parent
    // (read afresh at their turn); a yes links him.
    void offerParentInTurn(const KLIndividu &parent, const QList<qint64> &persons,
        std::function<bool(const KLIndividu &)> lacksParent, std::function<void()> done);
    QSet<QPair<qint64, qint64>> m_kinshipOffersMade;
    int m_kinshipCommandDepth = 0;
    // Unions by drop.
    std::unique_ptr<KLInfosUnionWindow> m_winInfosUnionController;

    // Exchanges (MyDocumentEchanges.cpp).
    // Opens the window (centred) and, once it has ended, runs afterwards with
    // its response, closes and destroys it, and resumes auto-save when it was
    // suspended. A null window only resumes auto-save.
    void runExchangeWindow(std::unique_ptr<KLExchangeWindow> window, bool suspendsAutoSave,
        std::function<void(int response, KLExchangeWindow &window)> afterwards = {});
    std::unique_ptr<KLExchangeWindow> m_exchangeWindow;
    std::unique_ptr<KLRechercherQZController> m_rechercheQZController;

    // New persons, deletion, parents, spouses and children
    // (MyDocumentPersonnes.cpp, MyDocumentParente.cpp).
    // leaveRefused() with the flag set when an edit was in progress.
    bool leaveRefused(bool *editing);
    // False for a person who may be deleted; otherwise lockMaj() is cleared
    // and, for the root person, the refusal shown.
    bool deletionRefused(const KLIndividu &individu);
    void deleteIndiConfirmed(qint64 codeID);
    // The creation or removal of the centre person's father (mother).
    void creerParent(bool father, KLSaisieParenteInterface *fromPanel);
    void removeParentOfCentre(bool father);
    // The spouse, child and child's-spouse commands once their questions
    // are answered: a new row of the grouped entry panel, or the window.
    void openRoleOrPanelRow(int type, bool fromPanel, const QVariantMap &fields, bool editing);
    // Records the sender and ends the editing unless the panel sent the
    // command; the centre person, none when the command stops.
    std::optional<KLIndividu> centreForCreation(KLSaisieParenteInterface *fromPanel, bool *editing);
    // Asks the question first when there is one (nothing on "Cancel").
    void openRoleAfterQuestion(
        int type, KLSaisieParenteInterface *fromPanel, const QString &question, bool editing);
    void alertAddLieuForEvent(
        const KLEvenement &evenement, const QString &ownerName, std::function<void(bool)> answer);
    std::function<bool()> m_completionCanEndEditing;

    // Last, so that its threads end before the rest of the document goes.
    std::unique_ptr<KLSosaMaker> m_sosaMaker;
};
