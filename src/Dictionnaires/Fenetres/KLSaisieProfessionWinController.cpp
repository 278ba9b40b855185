#include "Dictionnaires/Fenetres/KLSaisieProfessionWinController.h"

#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"

KLSaisieProfessionWinController::KLSaisieProfessionWinController(
    MyDocument &document, qint64 codeID, QWidget *parent)
    : KLEntryDialog(document, KLSaisieProfessionWindowMaker::kNouveau, parent)
{
    (void)codeID;
    auto *window = new KLWindow;
    window->setWindowFlag(Qt::Dialog);
    setWindow(window);
}

KLSaisieProfessionWinController::~KLSaisieProfessionWinController() = default;

void KLSaisieProfessionWinController::show() { }
void KLSaisieProfessionWinController::close()
{
    KLWindowController::close();
}
void KLSaisieProfessionWinController::openModalFirstLevel() { }
void KLSaisieProfessionWinController::closeModalFirstLevel()
{
    KLWindowController::closeModalFirstLevel();
}
void KLSaisieProfessionWinController::openModalSecondLevel() { }
void KLSaisieProfessionWinController::closeModalSecondLevel()
{
    KLWindowController::closeModalSecondLevel();
}
void KLSaisieProfessionWinController::invalidate()
{
    KLEntryDialog::invalidate();
}
void KLSaisieProfessionWinController::setLaProfession(const KLProfession &p)
{
    m_profession = p;
}
KLTextField *KLSaisieProfessionWinController::textFieldProfession() const
{
    return nullptr;
}

std::unique_ptr<KLSaisieProfessionWindow> KLSaisieProfessionWinController::Maker::make(
    MyDocument &document, qint64 codeID)
{
    (void)document;
    (void)codeID;
    return nullptr;
}
