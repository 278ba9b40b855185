/*
 * Provides the controllers a document's window falls back on when no other factory is installed,
 * and the process-wide choice of factory. The base factory's create functions return plain
 * interface objects whose operations do nothing, and an installed factory overrides the ones it
 * has real controllers for. Callers reach a factory through current(), and setCurrent() swaps it.
 * At the other end of their life, KLDocumentSubsystems::invalidate() passes the closing of the
 * document on to the controllers.
 */
#include "MainDocument/KLDocumentSubsystems.h"

KLGestionArbreDynInterface::~KLGestionArbreDynInterface() = default;
KLMediaViewerInterface::~KLMediaViewerInterface() = default;
KLNoyauListeInterface::~KLNoyauListeInterface() = default;
KLSaisieEventInterface::~KLSaisieEventInterface() = default;
KLSaisieParenteInterface::~KLSaisieParenteInterface() = default;
KLSaisieFormatterInterface::~KLSaisieFormatterInterface() = default;
KLDocumentSubsystemFactory::~KLDocumentSubsystemFactory() = default;

namespace
{

// Not owned: nothing here deletes it, so an installed factory must outlive its installation.
KLDocumentSubsystemFactory *g_installed = nullptr;

} // namespace

std::unique_ptr<KLGestionArbreDynInterface> KLDocumentSubsystemFactory::createGestionArbreDyn(
    MyDocument &, QObject *)
{
    return std::make_unique<KLGestionArbreDynInterface>();
}

std::unique_ptr<KLMediaViewerInterface> KLDocumentSubsystemFactory::createMediaViewer(
    MyDocument &, int, QObject *)
{
    return std::make_unique<KLMediaViewerInterface>();
}

std::unique_ptr<KLMediaViewerInterface> KLDocumentSubsystemFactory::createMediaViewerInModalWindow(
    MyDocument &document, int typeViewer, QObject *host)
{
    // A virtual call, so a factory that overrides only createMediaViewer also gets its own strip
    // in modal windows.
    return createMediaViewer(document, typeViewer, host);
}

std::unique_ptr<KLNoyauListeInterface> KLDocumentSubsystemFactory::createNoyauConjoints(
    MyDocument &, QObject *)
{
    return std::make_unique<KLNoyauListeInterface>();
}

std::unique_ptr<KLNoyauListeInterface> KLDocumentSubsystemFactory::createNoyauEnfants(MyDocument &, QObject *)
{
    return std::make_unique<KLNoyauListeInterface>();
}

std::unique_ptr<KLSaisieEventInterface> KLDocumentSubsystemFactory::createSaisieEvent(
    int, MyDocument &, QObject *)
{
    return std::make_unique<KLSaisieEventInterface>();
}

std::unique_ptr<KLSaisieParenteInterface> KLDocumentSubsystemFactory::createSaisieParente(
    MyDocument &, QObject *)
{
    return std::make_unique<KLSaisieParenteInterface>();
}

std::unique_ptr<KLSaisieFormatterInterface> KLDocumentSubsystemFactory::createSaisieFormatter()
{
    return std::make_unique<KLSaisieFormatterInterface>();
}

KLDocumentSubsystemFactory &KLDocumentSubsystemFactory::current()
{
    // Built on the first call and kept until the program exits.
    static KLDocumentSubsystemFactory fallback;
    return g_installed ? *g_installed : fallback;
}

KLDocumentSubsystemFactory *KLDocumentSubsystemFactory::setCurrent(KLDocumentSubsystemFactory *factory)
{
    // Null here means the default was in use; handing that null back later restores it.
    KLDocumentSubsystemFactory *previous = g_installed;
    g_installed = factory;
    return previous;
}

void KLDocumentSubsystems::invalidate()
{
    // Empty pointers are skipped, so a partly filled set can be invalidated. The controllers
    // themselves stay in place, and the formatters are left out because their interface has no
    // invalidate().
    if (gestionArbreDyn)
        gestionArbreDyn->invalidate();
    for (auto *strip : { pcMediaCtrl.get(), saisieIndiMediaCtrl.get(), saisieUnionMediaCtrl.get() })
        if (strip)
            strip->invalidate();
    for (auto *list : { conjointsCtrl.get(), enfantsCtrl.get() })
        if (list)
            list->invalidate();
    if (saisieIndiEventCtrl)
        saisieIndiEventCtrl->invalidate();
    if (saisieParenteCtrl)
        saisieParenteCtrl->invalidate();
}
