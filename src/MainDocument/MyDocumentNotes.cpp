// The notes window of the centre person and the small media operations that
// other windows ask of the document.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/KLIndiNavigation.h"

void MyDocument::afficheNotes()
{
    if (leaveRefused())
        return;
    KLSaisieParenteInterface *panel = subsystems().saisieParenteCtrl.get();
    if (panel && isOngletSaisieGRPSelected())
        panel->editNote();
    else
        editNote();
}

void MyDocument::afficheNotesAndShowSelectedUnion()
{
    afficheNotesAndSelectUnion(navigation()->indexOfSelectedUnion());
}

void MyDocument::editNote()
{
    endEditingInWindow();
    afficheNotesAndSelectUnion(-1);
}

void MyDocument::afficheNotesAndSelectUnion(int index)
{
    if (m_noteRtfWinController)
        return;
    const std::optional<KLIndividu> &centre = navigation()->indiCentral();
    if (!centre || centre->codeID() == 0)
        return;
    KLNotesWindowMaker *maker = KLNotesWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    std::unique_ptr<KLNotesWindow> window = maker->make(*this, index);
    if (!window)
        return;
    m_noteRtfWinController = std::move(window);
    m_noteRtfWinController->openModalFirstLevel();
}

void MyDocument::retourSaisieNotes()
{
    // Taken out first: closing may bring the window back to the document.
    std::unique_ptr<KLNotesWindow> window = std::move(m_noteRtfWinController);
    if (!window)
        return;
    window->closeModalFirstLevel();
    window->close();
}

void MyDocument::locateMedia(const KLMedia *media)
{
    if (!media)
        return;
    KLMediasLocaterMaker *maker = KLMediasLocaterMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    // Kept until the next one: the locater asks the user and may go on after
    // this call returns.
    m_mediasLocater = maker->make(*this);
    if (m_mediasLocater)
        m_mediasLocater->locateMediaWithMedia(*media);
}

KLResult<void> MyDocument::makeMediaImagePrincipale(qint64 mediaID, qint64 proprietaireID, bool withUndo)
{
    return KLRequeteMedias(this).changeImagePrincipale(mediaID, proprietaireID, withUndo, undoManager(), this,
        [this](const KLLienMedia &lien) { undoMakeImagePrincipale(lien); });
}
