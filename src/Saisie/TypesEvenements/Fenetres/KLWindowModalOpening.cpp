/*
 * Ties a window to its owner's window, centres it across that window and shows it in front.
 */
#include "Saisie/TypesEvenements/Fenetres/KLWindowModalOpening.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"

#include <QWindow>

void klOpenWindowModalOver(KLWindow *window, QWidget *owner, int topOffset)
{
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    window->setWindowModality(Qt::WindowModal);
    if (ownerWindow && ownerWindow != window) {
        // winId() forces the native windows to be created; until then windowHandle() can be null
        // and there is nothing to link.
        ownerWindow->winId();
        window->winId();
        window->windowHandle()->setTransientParent(ownerWindow->windowHandle());
        const QRect area = ownerWindow->geometry();
        window->move(area.center().x() - window->width() / 2, area.top() + topOffset);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
