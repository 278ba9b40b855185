#pragma once

#include "Application/KLAppControllerServices.h"

#include <QPointer>

#include <memory>

class KLAppController;
class KLCommunicationLogiciel;
class KLHomePageController;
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

    KLHomePageController *homePage() const { return m_homePage.get(); }
    // The place-format menu that list, tree and card windows copy.
    QMenu *menuFormatLieux() const { return m_menuFormatLieux.get(); }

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
    std::unique_ptr<KLCommunicationLogiciel> m_communication;
};
