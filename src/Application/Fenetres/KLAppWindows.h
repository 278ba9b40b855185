#pragma once

#include "Application/KLAppControllerServices.h"
#include "Application/KLListCommands.h"
#include "MainDocument/KLEchangesWindowContract.h"

#include <QPointer>

#include <memory>
#include <vector>

class KLAppController;
class KLCommunicationLogiciel;
class KLHomePageController;
class KLMenuFactory;
class KLPrefsWinController;
class KLSynchronisation;
class KLXversKLTesselController;
class QComboBox;
class QMenu;

// The windows of the application controller in the program: the home page
// and the shared menus. Targets that are not built yet keep the
// under-development alert of the base.
class KLAppWindows : public KLAppControllerServices
{
public:
    KLAppWindows();
    ~KLAppWindows() override;

    // The controller that decides whether the program may quit.
    void setController(KLAppController *controller) { m_controller = controller; }
    // The synchronisation service the launch starts (not owned).
    void setSynchronisation(KLSynchronisation *synchronisation) { m_synchronisation = synchronisation; }
    void startSynchronisation() override;
    // A newer copy on an external disk is offered before the file opens.
    bool synchroniseOuverture(const QString &path) override;
    void setHostAddresses(const QStringList &addresses) override;
    // Quits once the controller and every document agree (the documents
    // with unsaved changes ask first).
    void requestQuit();
    // True when a quit needs no question: no entry window is fake-modal and
    // no document has unsaved changes.
    bool canQuitWithoutQuestion() const;
    // True once a quit was agreed to and the event loop told to end.
    bool isQuitting() const { return m_quitting; }

    // --- Tree windows ---------------------------------------------------------------------
    // The open tree windows, front to back; one that agrees later to a quit
    // it first refused asks for the quit again.
    QList<KLTreeWindowHandle *> treeWindows() const override;
    // A tree window on the tree of a tree file (an alert when it holds none).
    void openTreeWindow(const QByteArray &data, const QString &path) override;

    // --- Family-file windows ------------------------------------------------------------
    // The document's main window is made and built behind its waiting
    // overlay; the home page goes behind it and hides once it is built.
    // When the window has closed, the document leaves the application.
    void makeDocumentWindow(MyDocument *document) override;
    // Shows the document's main window (one built hidden, too) in front.
    void showDocumentWindow(MyDocument *document) override;
    bool documentCancelLeave(MyDocument *document) override;
    bool documentAskForCloseListes(MyDocument *document) override;
    void documentAskToSave(MyDocument *document, std::function<void(bool)> done) override;

    // Fake-modal windows do not float above other programs while the
    // program is in the background; they come back, with the open alerts,
    // when it returns.
    void applicationDidBecomeActive() override;
    void applicationWillResignActive() override;

    void createHomePage() override;
    void autoHideHomePage(bool documentOpen) override;
    void pruneMenusForLanguage(const QString &language) override;
    void beep() override;
    std::unique_ptr<KLProgressBarWindowHandle> makeProgressBarWindow() override;
    void requestUserAttention(bool critical) override;

    // --- Home page ---------------------------------------------------------------------
    void reloadRecentFiles() override;
    void showHomePage() override;
    void orderHomePageBack() override;

    KLHomePageController *homePage() const { return m_homePage.get(); }
    // The place-format menu that list, tree and card windows copy.
    QMenu *menuFormatLieux() const { return m_menuFormatLieux.get(); }
    // A font pop-up filled with the font families of the system, sorted,
    // in place of what it listed.
    static void loadAvalaibleFontsInPopUpButton(QComboBox *popup);

    // --- Display options of the entry owners ----------------------------------------
    // The owner's display-options sheet over its window; deleted once closed.
    void showOptionsAffichage(KLAppController &controller, int owner, QObject *ownerWindow) override;

    // --- Application menus and commands -----------------------------------------------
    // The menu bars of the top-level windows over the shared commands, made
    // on first use.
    KLMenuFactory &menuFactory();
    void setListCommands(const QList<KLListCommand> &commands) override;
    void closeKeyWindow() override;

    // --- Preferences window -------------------------------------------------------
    // Made on the first request and kept for the run; brought to the front.
    void showPreferencesWindow(KLAppController &controller) override;
    KLPrefsWinController *preferencesWindow() const { return m_prefs.get(); }

    // --- The maker's message service ----------------------------------------------
    // Asks the service whether there is a message for the users, once the
    // event loop runs again (the home page is up by then); nothing waits for
    // the answer, and a service that does not answer is given up silently.
    void updateCommunicationLogiciel() override;
    // The check of this launch; null before it was asked for.
    KLCommunicationLogiciel *communicationLogiciel() const { return m_communication.get(); }

    // --- GEDCOM files given at start-up or opened --------------------------------------
    // The import runs in the import window when its maker is installed.
    bool hasGedcomImport() const override;
    // Runs the import window over the (new, hidden) document; done gets true
    // when the import was committed. The auto-save waits meanwhile.
    void runGedcomImport(
        MyDocument *document, const QString &gedPath, std::function<void(bool)> done) override;

    // --- Files of the older format -------------------------------------------------------
    // Converted in the conversion window.
    bool hasOlderFormatConversion() const override { return true; }
    // Runs the conversion window (modal to the application) over the older
    // file; done gets the converted database's path, empty when the run
    // failed or was cancelled (it then leaves nothing at the destination).
    void convertOlderFormat(const QString &sourcePath, const QString &destinationDatabase,
        std::function<void(QString)> done) override;

private:
    // The main window of the document has closed: the document leaves the
    // application once the event loop turns again, and the home page comes
    // back with the last one.
    void documentDidClose(MyDocument *document);
    // True while a document's main window is still being built.
    bool documentWindowBuilding() const;

    KLAppController *m_controller = nullptr;
    KLSynchronisation *m_synchronisation = nullptr;
    bool m_quitting = false;
    // The GEDCOM import windows that run, until each ends.
    std::vector<std::unique_ptr<KLImportGedcomController>> m_gedcomImports;
    // The conversion windows that run, until each ends.
    std::vector<std::unique_ptr<KLXversKLTesselController>> m_conversions;
    std::unique_ptr<KLHomePageController> m_homePage;
    std::unique_ptr<QMenu> m_menuFormatLieux;
    std::unique_ptr<KLMenuFactory> m_menuFactory;
    std::unique_ptr<KLPrefsWinController> m_prefs;
    std::unique_ptr<KLCommunicationLogiciel> m_communication;
};
