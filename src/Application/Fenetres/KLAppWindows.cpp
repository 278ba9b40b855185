/*
 * Creates and drives the application-level windows for the controller: the home page, the
 * preferences, the menu factory and progress bars, along with the quit request and the
 * synchronisation calls. The home page, preferences and factory are kept in unique_ptr members
 * once made, and calls that need a home page do nothing before createHomePage. The controller and
 * synchronisation pointers are not owned. setController has to come before createHomePage and
 * menuFactory, because both pass m_controller on at creation.
 */
#include "Application/Fenetres/KLAppWindows.h"

#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLMenuPruning.h"
#include "Application/Fenetres/KLOptionsAffichageWinController.h"
#include "Application/Fenetres/KLPrefsWinController.h"
#include "Application/Fenetres/KLProgressBarWindowController.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLCommunicationLogiciel.h"
#include "Application/KLFauxModal.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Imports-Exports/Imports/XversKLTessel/Fenetres/KLXversKLTesselController.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Synchronisation/KLSynchronisation.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

KLAppWindows::KLAppWindows()
    : m_menuFormatLieux(std::make_unique<QMenu>())
{
}

// Defined here, where the headers above complete the types that the class only forward-declares;
// the unique_ptr members need them complete to delete them.
KLAppWindows::~KLAppWindows() = default;

void KLAppWindows::startSynchronisation()
{
    if (m_synchronisation)
        m_synchronisation->start();
}

bool KLAppWindows::synchroniseOuverture(const QString &path)
{
    // Without a synchronisation service the answer is false.
    return m_synchronisation && m_synchronisation->synchroniseOuverture(path);
}

void KLAppWindows::setHostAddresses(const QStringList &addresses)
{
    if (m_synchronisation)
        m_synchronisation->listeAdressesIPPerso(addresses);
}

void KLAppWindows::requestQuit()
{
    // The event loop ends at once: every window has been asked already, and
    // a quit that closed the windows again would be refused by the home page.
    if (!m_controller) {
        QCoreApplication::exit(0);
        return;
    }
    // Set only after an agreement, so a refused quit can be requested again while an agreed one is
    // not reviewed twice.
    if (m_quitting)
        return;
    m_controller->reviewAndTerminate([this](bool terminate) {
        if (!terminate)
            return;
        m_quitting = true;
        QCoreApplication::exit(0);
    });
}

QList<KLTreeWindowHandle *> KLAppWindows::treeWindows() const
{
    QList<KLTreeWindowHandle *> trees;
    // The query is const, but the callback stored in each tree window must call the non-const
    // requestQuit. Every query sets that callback again, which also covers tree windows opened
    // since the last one.
    auto *self = const_cast<KLAppWindows *>(this);
    for (KLArbreWindowController *tree : KLArbreWindowController::openTreeWindows()) {
        tree->setQuitAgain([self] { self->requestQuit(); });
        trees << tree;
    }
    return trees;
}

void KLAppWindows::openTreeWindow(const QByteArray &data, const QString &path)
{
    KLArbreWindowController::openWithData(data, path);
}

void KLAppWindows::applicationDidBecomeActive()
{
    // The cast gives null both when nothing is modal and when the modal object is not a KLWindow;
    // either way the alerts below are not raised.
    auto *modal = qobject_cast<KLWindow *>(KLFauxModal::modalWindow());
    if (!modal)
        return;
    modal->setModalPanelLevel(true);
    if (KLWindowController *controller = modal->winController())
        controller->applicationDidBecomeKey();
    // Handled after the modal window so that the top window ends in front of it.
    if (auto *top = qobject_cast<KLWindow *>(KLFauxModal::topWindow())) {
        top->setModalPanelLevel(true);
        top->orderFront();
        if (KLWindowController *controller = top->winController())
            controller->applicationDidBecomeKey();
    }
    // Raised last, so that open alerts end above both windows.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMessageBox *>(window))
            window->raise();
    }
}

void KLAppWindows::applicationWillResignActive()
{
    for (QObject *level : { KLFauxModal::modalWindow(), KLFauxModal::topWindow() }) {
        if (auto *window = qobject_cast<KLWindow *>(level))
            window->setModalPanelLevel(false);
    }
}

void KLAppWindows::createHomePage()
{
    // A repeated call keeps the existing page, its menu bar and its connection.
    if (m_homePage)
        return;
    m_homePage = std::make_unique<KLHomePageController>(m_controller);
    menuFactory().installMenuBar(m_homePage.get());
    // Made hidden, centred on the screen, so that it shows there later.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = m_homePage->frameGeometry();
        // With an available area of 1920 by 1080 at the origin and a frame of 800 by 600, the top
        // left corner lands at 560, 240.
        frame.moveCenter(screen->availableGeometry().center());
        m_homePage->move(frame.topLeft());
    }
    // Closing the home page with no family file open asks to quit.
    QObject::connect(m_homePage.get(), &KLHomePageController::closeRequested, m_homePage.get(), [this] {
        // A missing controller also leads to requestQuit, which then ends the event loop without a
        // question.
        if (!m_controller || m_controller->documents().documents().isEmpty())
            requestQuit();
        else
            m_homePage->hide();
    });
}

void KLAppWindows::autoHideHomePage(bool documentOpen)
{
    if (!m_homePage)
        return;
    if (!documentOpen)
        m_homePage->show();
    else if (!documentWindowBuilding())
        m_homePage->hide();
    // A window still being built hides the home page once it is built.
}

void KLAppWindows::reloadRecentFiles()
{
    if (m_homePage)
        m_homePage->loadRecentFiles();
}

void KLAppWindows::showHomePage()
{
    if (!m_homePage)
        return;
    m_homePage->show();
    m_homePage->raise();
    m_homePage->activateWindow();
}

void KLAppWindows::orderHomePageBack()
{
    if (m_homePage)
        m_homePage->lower();
}

void KLAppWindows::pruneMenusForLanguage(const QString &language)
{
    // This menu exists from construction, whereas the home page's menu bar is pruned only if the
    // page has been created before this call.
    KLMenuPruning::pruneFormatLieux(m_menuFormatLieux.get(), language);
    if (m_homePage)
        KLMenuPruning::hideFrenchOnlyItems(m_homePage->menuBar(), language);
}

void KLAppWindows::beep()
{
    QApplication::beep();
}

std::unique_ptr<KLProgressBarWindowHandle> KLAppWindows::makeProgressBarWindow()
{
    return std::make_unique<KLProgressBarWindowController>();
}

void KLAppWindows::requestUserAttention(bool critical)
{
    // Critical: until the user comes to the application; else a short while.
    constexpr int kInformationalMs = 3000;
    // Null while no window of the program has the focus, the usual case when attention is needed;
    // the first top-level widget then stands in, and with none there is no alert.
    QWidget *window = QApplication::activeWindow();
    if (!window && !QApplication::topLevelWidgets().isEmpty())
        window = QApplication::topLevelWidgets().first();
    if (window)
        QApplication::alert(window, critical ? 0 : kInformationalMs);
}

void KLAppWindows::showOptionsAffichage(KLAppController &controller, int owner, QObject *ownerWindow)
{
    KLOptionsAffichageWinController::open(controller, owner, qobject_cast<QWidget *>(ownerWindow));
}

KLMenuFactory &KLAppWindows::menuFactory()
{
    // The factory receives the controller known at this moment; a later setController does not
    // reach it from here.
    if (!m_menuFactory)
        m_menuFactory = std::make_unique<KLMenuFactory>(m_controller, *this);
    return *m_menuFactory;
}

void KLAppWindows::setListCommands(const QList<KLListCommand> &commands)
{
    menuFactory().setListCommands(commands);
}

void KLAppWindows::closeKeyWindow()
{
    // close() goes through the window's close event, so the window may still refuse.
    if (QWidget *window = QApplication::activeWindow())
        window->close();
}

// --- Preferences window -----------------------------------------------------------------------

void KLAppWindows::showPreferencesWindow(KLAppController &controller)
{
    if (!m_prefs) {
        m_prefs = std::make_unique<KLPrefsWinController>(controller, controller.userDefaults());
        // Centred on the screen the first time; where the user left it afterwards.
        KLWindow *window = m_prefs->window();
        if (QScreen *screen = window->screen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    KLWindow *window = m_prefs->window();
    // It stays in front of the window the command came from.
    QWidget *owner = QApplication::activeWindow();
    // Shown before the transient parent is set, because windowHandle() can be null until the
    // native window exists. The owner was read earlier, since showing may change the active
    // window; it is skipped when it is the preferences window itself.
    window->show();
    if (owner && owner != window && owner->windowHandle() && window->windowHandle())
        window->windowHandle()->setTransientParent(owner->windowHandle());
    window->orderFront();
}

void KLAppWindows::updateCommunicationLogiciel()
{
    // A repeated call destroys the previous check. The timer uses the object as its context, so a
    // check still pending is dropped with it.
    m_communication = std::make_unique<KLCommunicationLogiciel>(KLUserDefaults::standardUserDefaults());
    QTimer::singleShot(0, m_communication.get(), &KLCommunicationLogiciel::checkForMessage);
}

void KLAppWindows::loadAvalaibleFontsInPopUpButton(QComboBox *popup)
{
    if (!popup)
        return;
    // Clearing and refilling would otherwise emit index changes as if the user had chosen a font.
    // The earlier selection is lost, so a caller that needs it must set it again.
    const QSignalBlocker blocker(popup);
    popup->clear();
    popup->addItems(KLAppController::avalaibleFontFamilies());
}
