#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"

KLSaisiePrenomWinController::KLSaisiePrenomWinController(MyDocument &document, qint64 codeID, QWidget *parent)
    : KLEntryDialog(document, KLSaisiePrenomWindowMaker::kNouveau, parent)
{
    (void)codeID;
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    setWindow(window);
}

KLSaisiePrenomWinController::~KLSaisiePrenomWinController() = default;

void KLSaisiePrenomWinController::show() { }
void KLSaisiePrenomWinController::close()
{
    KLWindowController::close();
}
void KLSaisiePrenomWinController::openModalFirstLevel() { }
void KLSaisiePrenomWinController::closeModalFirstLevel()
{
    KLWindowController::closeModalFirstLevel();
}
void KLSaisiePrenomWinController::openModalSecondLevel() { }
void KLSaisiePrenomWinController::closeModalSecondLevel()
{
    KLWindowController::closeModalSecondLevel();
}
void KLSaisiePrenomWinController::invalidate()
{
    KLEntryDialog::invalidate();
}
void KLSaisiePrenomWinController::setLePrenom(const KLPrenom &prenom)
{
    m_prenom = prenom;
}

std::unique_ptr<KLSaisiePrenomWindow> KLSaisiePrenomWinController::Maker::make(
    MyDocument &document, qint64 codeID)
{
    (void)document;
    (void)codeID;
    return nullptr;
}
