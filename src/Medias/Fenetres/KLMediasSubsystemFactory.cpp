/*
 * Builds the media viewers for the windows that host them, choosing KLMediaViewerController when
 * the host is a widget and falling back to the base factory otherwise. Both overrides share
 * strip() and differ in the modal flag they pass.
 */
#include "Medias/Fenetres/KLMediasSubsystemFactory.h"

#include "MainDocument/MyDocument.h"
#include "Medias/Fenetres/KLHudPanelDiaporama.h"
#include "Medias/Fenetres/KLMediaViewer.h"
#include "Medias/Fenetres/KLMediaViewerController.h"

#include <QMenu>
#include <QWidget>

namespace
{

std::unique_ptr<KLMediaViewerInterface> strip(
    MyDocument &document, int typeViewer, QObject *host, bool inModalWindow)
{
    // The cast gives null for a null host as well as for an object that is not a widget, and that
    // null sends the caller to the base class.
    auto *widget = qobject_cast<QWidget *>(host);
    if (!widget)
        return nullptr;
    return std::make_unique<KLMediaViewerController>(document, typeViewer, widget, inModalWindow);
}

} // namespace

std::unique_ptr<KLMediaViewerInterface> KLMediasSubsystemFactory::createMediaViewer(
    MyDocument &document, int typeViewer, QObject *host)
{
    if (auto made = strip(document, typeViewer, host, false))
        return made;
    return KLSaisieParenteSubsystemFactory::createMediaViewer(document, typeViewer, host);
}

std::unique_ptr<KLMediaViewerInterface> KLMediasSubsystemFactory::createMediaViewerInModalWindow(
    MyDocument &document, int typeViewer, QObject *host)
{
    if (auto made = strip(document, typeViewer, host, true))
        return made;
    return KLSaisieParenteSubsystemFactory::createMediaViewerInModalWindow(document, typeViewer, host);
}
