// The document's main window as the document drives it: its making behind
// the waiting overlay, its title, its key gate and the development buttons.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppController.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "MainDocument/KLDocumentWindow.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLDesktopServices.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QFileInfo>
#include <QPointer>

void MyDocument::windowControllerDidLoadNib()
{
    if (m_window || m_mainWindowBuilt)
        return;
    if (KLDocumentWindowFactory *factory = KLDocumentWindowFactory::current())
        m_window = factory->createMainWindow(*this);
    if (!m_window) {
        // No window to show: the document works as a hidden one does.
        buildMainWindow();
        return;
    }
    m_window->setTitle(displayName());
    m_window->setTransparent(true);
    if (m_hiddenMainWindow) {
        // Built completely, never shown.
        buildMainWindow();
        return;
    }
    m_window->show();
    QPointer<MyDocument> self(this);
    m_window->showWaitingOverlay(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OUVERTURE_FICHIER")), true, [self] {
            if (self && !self->m_closeDoc)
                self->buildMainWindow();
        });
}

void MyDocument::buildMainWindow()
{
    if (m_mainWindowBuilt)
        return;
    // The event sort keys follow the application's language; a rewrite
    // saves the file.
    localizeEventSortKeysForWindow();
    if (m_window) {
        // The window's centre person, which its tabs show.
        linkNavigationToWindow(true);
        m_window->buildContent();
        showRootPersonForWindow();
        m_window->fadeIn(!m_hiddenMainWindow);
        m_window->hideWaitingOverlay(true);
    }
    m_mainWindowBuilt = true;
    // Nothing done while the window was built is undone or counted: the
    // count is cleared after every step that could count a change, the
    // undo manager's own counter with it (the sort keys' rewrite of a file
    // made in another language, an import or a reception, counts one change
    // and saves it at once).
    m_undoManager->removeAllActions();
    m_undoManager->resetCompteur();
    updateChangeCount(ChangeKind::Cleared);
    enableAutoSave();
    // The working copy and the package's database hold the same data now.
    majFolderMedia();
    if (m_window)
        m_window->contentDidBuild();
    emit mainWindowDidBuild();
}

QString MyDocument::documentDisplayName() const
{
    const QString path = packagePath();
    const QString base = QFileInfo(path).completeBaseName();
    const KLAppController *controller = KLAppController::shared();
    if (!controller || path.isEmpty())
        return base;
    const QString name = QFileInfo(path).fileName();
    const QString mine = QFileInfo(path).absoluteFilePath();
    for (const QUrl &recent : const_cast<KLAppController *>(controller)->documents().recentDocumentURLs()) {
        const QString other = QFileInfo(recent.toLocalFile()).absoluteFilePath();
        if (other != mine && QFileInfo(other).fileName() == name)
            return KLVTL_URL::localizedDisplayNameByAddingFolderForFileAtURL(m_fileURL);
    }
    return base;
}

bool MyDocument::canProceedEvent(int key, int modifiers)
{
    return !m_window || m_window->canProceedKey(key, modifiers);
}

void MyDocument::pcChanged()
{
    if (m_window)
        m_window->pcChanged();
}

void MyDocument::revealTmpDB()
{
    if (m_connection)
        KLDesktopServices::revealInFileBrowserOrTell(m_connection->databasePath());
}

void MyDocument::test()
{
    if (!m_connection)
        return;
    if (!m_connection->executeUpdate(QStringLiteral("DELETE FROM MediasVignette")))
        return;
    for (const qint64 codeID : KLRequeteDictionnaires(this).arrayCodeIDMediasWithParams({})) {
        KLMedia media(codeID, this);
        media.vignette();
    }
    m_connection->executeUpdate(QStringLiteral("VACUUM"));
    updateChangeCount(ChangeKind::Done);
}
