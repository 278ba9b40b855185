#pragma once

#include "Application/KLAppControllerServices.h"
#include "Application/KLListCommands.h"

#include <QPointer>

#include <memory>

class KLAppController;
class KLCommunicationLogiciel;
class KLHomePageController;
class KLMenuFactory;
class KLPrefsWinController;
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
    // Quits when the controller agrees.
    void requestQuit();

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

private:
    KLAppController *m_controller = nullptr;
    std::unique_ptr<KLHomePageController> m_homePage;
    std::unique_ptr<QMenu> m_menuFormatLieux;
    std::unique_ptr<KLMenuFactory> m_menuFactory;
    std::unique_ptr<KLPrefsWinController> m_prefs;
    std::unique_ptr<KLCommunicationLogiciel> m_communication;
};
