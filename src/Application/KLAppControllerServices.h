#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KLAppController;
class QObject;
struct KLListCommand;
class KLProgressBarWindowHandle;

class MyDocument;

// A tree-chart window, as the application controller sees it.
class KLTreeWindowHandle
{
public:
    virtual ~KLTreeWindowHandle();
    // The tree-chart file the window shows; empty for a tree never saved.
    virtual QString filePath() const = 0;
    // True when the window refuses to close now (it asks the user itself).
    virtual bool cancelLeave() = 0;
    // At a quit: whether the window may close, asking the user when it must;
    // done gets the answer, now or once the user has answered. The window
    // does not close itself.
    virtual void askToLeave(std::function<void(bool mayLeave)> done) { done(!cancelLeave()); }
    virtual void close() = 0;
    virtual void orderFront() = 0;
};

// What the application controller reaches of the windows and of the
// subsystems built later: the home page, the document windows, tree windows,
// the GEDCOM import, the conversion of older files, the synchronisation and
// the maker's message service. The controller itself shows no window; the
// program installs the windows' implementation, tests a fake.
//
// Every target that does not exist yet answers with the under-development
// alert (showUnderDevelopment), never silently.
class KLAppControllerServices
{
public:
    virtual ~KLAppControllerServices();

    // --- Fake-modal windows --------------------------------------------------------
    // True while an entry window holds the application fake-modal.
    virtual bool fauxModalEnCours() const;
    // The alert that an entry is in progress.
    virtual void saisieEnCours();
    // The application became active or inactive: fake-modal windows and
    // alerts are raised again, or lowered so that they do not float above
    // other applications.
    virtual void applicationDidBecomeActive() { }
    virtual void applicationWillResignActive() { }

    // --- Tree windows ---------------------------------------------------------------
    // The open tree windows, front to back.
    virtual QList<KLTreeWindowHandle *> treeWindows() const { return {}; }
    // Opens a tree window on the whole content of a tree-chart file.
    virtual void openTreeWindow(const QByteArray &data, const QString &path);

    // --- Family-file windows and documents ----------------------------------------
    // Makes the main window of a document that has just opened (not shown).
    virtual void makeDocumentWindow(MyDocument *document);
    // Shows the main window of an open document and brings it to the front.
    virtual void showDocumentWindow(MyDocument *document);
    // True when the document cannot be left now (one of its windows refuses
    // and says why).
    virtual bool documentCancelLeave(MyDocument *document);
    // Asks the document's list windows, last to first, whether they may
    // close; those that agree close. False as soon as one refuses.
    virtual bool documentAskForCloseListes(MyDocument *document);
    // At a quit: the document asks whether to save its unsaved changes
    // (Save, Don't Save, Cancel); done gets false when the user cancels or
    // the save fails. No window closes. Without windows: true at once.
    virtual void documentAskToSave(MyDocument *document, std::function<void(bool)> done)
    {
        (void)document;
        done(true);
    }

    // --- GEDCOM import and older files ----------------------------------------------
    virtual bool hasGedcomImport() const { return false; }
    // Imports the GEDCOM file into the (new, hidden) document, then calls
    // done with true when the import ran to its end, false when cancelled.
    virtual void runGedcomImport(
        MyDocument *document, const QString &gedPath, std::function<void(bool)> done);
    virtual bool hasOlderFormatConversion() const { return false; }
    // Converts an older-format file into a new database at the destination,
    // then calls done with the converted database's path (empty: nothing
    // converted).
    virtual void convertOlderFormat(
        const QString &sourcePath, const QString &destinationDatabase, std::function<void(QString)> done);

    // --- Home page and menus ---------------------------------------------------------
    virtual void createHomePage() { }
    // Shows the home page when no document is open, hides it otherwise.
    virtual void autoHideHomePage(bool documentOpen) { (void)documentOpen; }
    // The list of recent family files changed.
    virtual void reloadRecentFiles() { }
    // Hides the menu items that only the French interface has, and the
    // place formats that only French places use, when the application
    // language is not French.
    virtual void pruneMenusForLanguage(const QString &language) { (void)language; }
    // The documents' main windows redraw (after a font-size change).
    virtual void refreshDocumentsMainTabView() { }
    virtual void beep() { }
    // Shows the preferences window of the application, made on the first
    // request for the controller and kept for the life of the program.
    virtual void showPreferencesWindow(KLAppController &controller);

    // --- Synchronisation and the maker's message service ---------------------------
    // True when the synchronisation service takes the opening of the family
    // file over (a newer copy waits on an external disk).
    virtual bool synchroniseOuverture(const QString &path)
    {
        (void)path;
        return false;
    }
    virtual void startSynchronisation() { }
    // The host's own network addresses, for telling the local service from peers.
    virtual void setHostAddresses(const QStringList &addresses) { (void)addresses; }
    virtual void updateCommunicationLogiciel() { }
    // A progress window, shown at once; a silent one (no window) here.
    virtual std::unique_ptr<KLProgressBarWindowHandle> makeProgressBarWindow();
    // Draws the user's attention to the application: critical until the
    // user comes to it, informational briefly.
    virtual void requestUserAttention(bool critical) { (void)critical; }
    // Shows the online-backup item that saves (true) or the one that invites
    // to discover the service (false), and hides the other.
    virtual void showOnlineBackupMenus(bool sauvegarder) { (void)sauvegarder; }

    // --- Home page, shown and sent back ---------------------------------------------
    // Shows the home page and brings it to the front.
    virtual void showHomePage() { }
    // Sends the home page behind the other windows, still shown.
    virtual void orderHomePageBack() { }

    // The alert of a command whose window is not built yet.
    static void showUnderDevelopment();

    // --- Display options of the entry owners ----------------------------------------
    // Opens the display-options sheet of the owner (0 quick entry, 1 grouped
    // entry, 2 person entry) over the owner's window (a widget of the windows
    // layer, or null).
    virtual void showOptionsAffichage(KLAppController &controller, int owner, QObject *ownerWindow);

    // --- Application menus and commands ---------------------------------------------
    // The list commands of the Document menu were rebuilt.
    virtual void setListCommands(const QList<KLListCommand> &commands) { (void)commands; }
    // The active window closes as if its close button were pressed.
    virtual void closeKeyWindow() { }
};
