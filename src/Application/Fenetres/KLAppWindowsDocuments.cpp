// The main windows of family files as the application makes, shows and
// forgets them, and the questions their documents ask at a quit.
#include "Application/Fenetres/KLAppWindows.h"

#include "Application/Fenetres/KLHomePageController.h"
#include "Application/KLAppController.h"
#include "Application/KLFauxModal.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"

#include <QPointer>
#include <QTimer>

namespace
{
// After the last document closed, the home page lists it among the recent files.
constexpr int kRecentFilesReloadMs = 500;
} // namespace

void KLAppWindows::makeDocumentWindow(MyDocument *document)
{
    if (!document || !m_controller)
        return;
    QPointer<MyDocument> guard(document);
    QObject::connect(document, &MyDocument::closed, m_controller, [this, guard] {
        if (guard)
            documentDidClose(guard);
    });
    QObject::connect(document, &MyDocument::mainWindowDidBuild, m_controller, [this] {
        if (m_controller)
            autoHideHomePage(!m_controller->documents().documents().isEmpty());
    });
    // The new window comes in front of the home page, which hides once the
    // window is built.
    orderHomePageBack();
    document->windowControllerDidLoadNib();
}

void KLAppWindows::showDocumentWindow(MyDocument *document)
{
    if (!document)
        return;
    KLDocumentWindow *window = document->documentWindow();
    if (!window)
        return;
    // A window still being built shows itself when it is ready.
    if (!document->mainWindowBuilt())
        return;
    // One built hidden (the new file of a GEDCOM import) is shown now.
    window->setTransparent(false);
    window->show();
    window->bringToFront();
    autoHideHomePage(true);
}

bool KLAppWindows::documentCancelLeave(MyDocument *document)
{
    return document && document->cancelLeave();
}

bool KLAppWindows::documentAskForCloseListes(MyDocument *document)
{
    return !document || document->askForCloseListes();
}

void KLAppWindows::documentAskToSave(MyDocument *document, std::function<void(bool)> done)
{
    if (!document) {
        done(true);
        return;
    }
    // The question is asked over the document's own window.
    if (document->isDocumentEdited())
        showDocumentWindow(document);
    document->askToSaveChanges(std::move(done));
}

bool KLAppWindows::canQuitWithoutQuestion() const
{
    if (KLFauxModal::fauxModalEnCours())
        return false;
    if (!m_controller)
        return true;
    for (MyDocument *document : m_controller->documents().documents()) {
        if (document->isDocumentEdited())
            return false;
    }
    return true;
}

void KLAppWindows::documentDidClose(MyDocument *document)
{
    // It leaves the application now, so that the file opens again and a
    // quit does not ask it; it is deleted once the event loop turns again,
    // since its window is still closing.
    if (std::unique_ptr<MyDocument> closed = m_controller->documents().takeDocument(document)) {
        closed->close();
        closed.release()->deleteLater();
    }
    const bool last = m_controller->documents().documents().isEmpty();
    if (!m_homePage)
        return;
    if (last) {
        m_homePage->show();
        QPointer<KLHomePageController> home(m_homePage.get());
        QTimer::singleShot(kRecentFilesReloadMs, m_homePage.get(), [home] {
            if (home)
                home->loadRecentFiles();
        });
    } else {
        m_homePage->hide();
    }
}

bool KLAppWindows::documentWindowBuilding() const
{
    if (!m_controller)
        return false;
    for (MyDocument *document : m_controller->documents().documents()) {
        if (document->documentWindow() && !document->mainWindowBuilt() && !document->hiddenMainWindow())
            return true;
    }
    return false;
}
