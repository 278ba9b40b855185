#include "Application/Fenetres/KLAppWindows.h"

#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLMenuPruning.h"
#include "Application/Fenetres/KLProgressBarWindowController.h"
#include "Application/KLAppController.h"
#include "Application/KLCommunicationLogiciel.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

KLAppWindows::KLAppWindows()
    : m_menuFormatLieux(std::make_unique<QMenu>())
{
}

KLAppWindows::~KLAppWindows() = default;

void KLAppWindows::requestQuit()
{
    if (!m_controller || m_controller->applicationShouldTerminate())
        QCoreApplication::quit();
}

void KLAppWindows::createHomePage()
{
    if (m_homePage)
        return;
    m_homePage = std::make_unique<KLHomePageController>();
    // Closing the home page with no family file open asks to quit.
    QObject::connect(m_homePage.get(), &KLHomePageController::closeRequested, m_homePage.get(), [this] {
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
    if (documentOpen)
        m_homePage->hide();
    else
        m_homePage->show();
}

void KLAppWindows::pruneMenusForLanguage(const QString &language)
{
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
    QWidget *window = QApplication::activeWindow();
    if (!window && !QApplication::topLevelWidgets().isEmpty())
        window = QApplication::topLevelWidgets().first();
    if (window)
        QApplication::alert(window, critical ? 0 : kInformationalMs);
}

void KLAppWindows::updateCommunicationLogiciel()
{
    m_communication = std::make_unique<KLCommunicationLogiciel>(KLUserDefaults::standardUserDefaults());
    QTimer::singleShot(0, m_communication.get(), &KLCommunicationLogiciel::checkForMessage);
}
