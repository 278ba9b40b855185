/*
 * Finds the main window of a document and centres another window over it.
 */
#include "Imports-Exports/Exports/Fenetres/KLExchangeWindowPlace.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"

#include <QScreen>
#include <QWidget>

QWidget *KLExchangeWindowPlace::ownerWindow(MyDocument *document)
{
    // A document window that is null or no KLWindowController fails the cast and gives null.
    if (document)
        if (auto *controller = dynamic_cast<KLWindowController *>(document->documentWindow()))
            return controller->window();
    return nullptr;
}

void KLExchangeWindowPlace::centre(QWidget *window, const QWidget *owner)
{
    // Sized first, because the centring below uses the frame's final width and height.
    window->adjustSize();
    const QRect area = owner ? owner->frameGeometry() : window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
