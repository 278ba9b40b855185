#pragma once

// What the pictures of a family file's main window share: the program's
// window factory without delays and with its palette columns, its
// subsystem factory (entry formatters, family-core lists, media strips), and the window
// built and shown at the size of the pictures.

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"
#include "MainDocument/Fenetres/MyDocumentWindowController.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/Fenetres/KLMainDocContentPalettes.h"
#include "Medias/Fenetres/KLMediasSubsystemFactory.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"
#include "support/KLWaitFor.h"

#include <QWindow>

namespace KLScreenShots
{

// Installed while it lives; the factory it replaces comes back after.
class KLScreensWindowFactory
{
public:
    KLScreensWindowFactory()
    {
        m_factory.setTimings({ 0, 0, 0 });
        m_factory.setPaletteColumnsMaker(MyDocumentMainPalettes::maker());
        m_previous = KLDocumentWindowFactory::setCurrent(&m_factory);
        m_previousSubsystems = KLDocumentSubsystemFactory::setCurrent(&m_subsystems);
        // The content palettes, as the program registers them.
        m_previousMakers = KLGestionPalMainDoc::paletteMakers();
        KLMainDocContentPalettes::registerMakers(KLGestionPalMainDoc::paletteMakers());
    }
    ~KLScreensWindowFactory()
    {
        KLGestionPalMainDoc::paletteMakers() = m_previousMakers;
        KLDocumentSubsystemFactory::setCurrent(m_previousSubsystems);
        KLDocumentWindowFactory::setCurrent(m_previous);
    }
    KLScreensWindowFactory(const KLScreensWindowFactory &) = delete;
    KLScreensWindowFactory &operator=(const KLScreensWindowFactory &) = delete;

private:
    MyDocumentWindowFactory m_factory;
    KLDocumentWindowFactory *m_previous = nullptr;
    KLMediasSubsystemFactory m_subsystems;
    KLDocumentSubsystemFactory *m_previousSubsystems = nullptr;
    KLPaletteMakers m_previousMakers;
};

inline bool exposed(QWidget *widget)
{
    return widget->windowHandle() && widget->windowHandle()->isExposed();
}

// Builds the document's main window, 1180 x 760, and waits until it is on
// the screen; null when it did not come.
inline MyDocumentWindowController *openMainWindow(MyDocument &document)
{
    document.windowControllerDidLoadNib();
    if (!klWaitFor([&] { return document.mainWindowBuilt(); }))
        return nullptr;
    auto *controller = static_cast<MyDocumentWindowController *>(document.documentWindow());
    KLWindow *window = controller->window();
    window->resize(1180, 760);
    if (!klWaitFor([&] { return exposed(window); }))
        return nullptr;
    return controller;
}

} // namespace KLScreenShots
