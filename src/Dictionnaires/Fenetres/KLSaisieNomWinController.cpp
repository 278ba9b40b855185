#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"

KLSaisieNomWinController::KLSaisieNomWinController(MyDocument &document, qint64 codeID, QWidget *parent)
    : KLEntryDialog(document, KLSaisieNomWindowMaker::kNouveau, parent)
{
    (void)codeID;
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    setWindow(window);
}

KLSaisieNomWinController::~KLSaisieNomWinController() = default;

void KLSaisieNomWinController::show() { }
void KLSaisieNomWinController::close()
{
    KLWindowController::close();
}
void KLSaisieNomWinController::openModalFirstLevel() { }
void KLSaisieNomWinController::closeModalFirstLevel()
{
    KLWindowController::closeModalFirstLevel();
}
void KLSaisieNomWinController::openModalSecondLevel() { }
void KLSaisieNomWinController::closeModalSecondLevel()
{
    KLWindowController::closeModalSecondLevel();
}
void KLSaisieNomWinController::invalidate()
{
    KLEntryDialog::invalidate();
}
void KLSaisieNomWinController::setLeNom(const KLNom &nom)
{
    m_nom = nom;
}

std::unique_ptr<KLSaisieNomWindow> KLSaisieNomWinController::Maker::make(MyDocument &document, qint64 codeID)
{
    (void)document;
    (void)codeID;
    return nullptr;
}
