/*
 * Creates the theme designers on request and follows each through a QPointer, which turns null
 * once the controller is destroyed. A request for the classic designer is ignored while one
 * exists, whereas the other two kinds are closed, deleted and replaced. Closing a window frees its
 * controller through releaseOnClose, and the destructor ends those still open.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesMaker.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationThemesController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreEventailCreationController.h"
#include "Arbres/CreationModeles/Fenetres/KLArbreGraphiqueCreationThemesController.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace
{

// The controller goes once its window has closed.
void releaseOnClose(KLArbreCreationBaseController *controller)
{
    QObject::connect(controller, &KLWindowController::closed, controller, &QObject::deleteLater);
}

void centre(KLWindow *window, QWidget *owner)
{
    // With neither owner nor screen the rectangle is invalid and the window is not moved. An owner
    // frame of 1000 by 800 at (100, 100) has its centre at (599, 499); a 400 by 300 window then
    // goes to (400, 350).
    const QRect area = owner               ? owner->window()->frameGeometry()
        : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                           : QRect();
    if (area.isValid())
        window->move(area.center() - window->rect().center());
}

} // namespace

KLArbreCreationThemesMaker::~KLArbreCreationThemesMaker()
{
    for (const QPointer<KLArbreCreationBaseController> &controller : { m_classique, m_graphique, m_eventail })
        if (controller) {
            controller->close();
            delete controller.data();
        }
}

KLArbreCreationBaseController *KLArbreCreationThemesMaker::designer(Designer designer) const
{
    switch (designer) {
    case Designer::Classique:
        return m_classique;
    case Designer::Graphique:
        return m_graphique;
    case Designer::Eventail:
        return m_eventail;
    }
    return nullptr;
}

void KLArbreCreationThemesMaker::openDesigner(Designer designer)
{
    // Taken before a designer is shown, as that could change the active window.
    QWidget *owner = QApplication::activeWindow();
    if (designer == Designer::Classique) {
        if (m_classique)
            return;
        auto *controller = new KLArbreCreationThemesController;
        // Recorded before opening, so a request made meanwhile finds the slot taken.
        m_classique = controller;
        releaseOnClose(controller);
        centre(controller->window(), owner);
        controller->openModalFirstLevelWithOwner(owner);
        return;
    }
    QPointer<KLArbreCreationBaseController> &slot
        = designer == Designer::Graphique ? m_graphique : m_eventail;
    if (slot) {
        slot->close();
        // Deleted at once, which empties the slot; Qt drops a deferred deletion still queued for
        // the object.
        delete slot.data();
    }
    KLArbreCreationBaseController *controller = designer == Designer::Graphique
        ? static_cast<KLArbreCreationBaseController *>(new KLArbreGraphiqueCreationThemesController)
        : new KLArbreEventailCreationController;
    slot = controller;
    releaseOnClose(controller);
    centre(controller->window(), owner);
    controller->window()->show();
    controller->window()->raise();
}
