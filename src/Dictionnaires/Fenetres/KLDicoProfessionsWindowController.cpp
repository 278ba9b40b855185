#include "Dictionnaires/Fenetres/KLDicoProfessionsWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Dictionnaires/KLDicoProfessionsBrowser.h"

#include "ui_DicoProfessions.h"

KLDicoProfessionsWindowController::KLDicoProfessionsWindowController(MyDocument *document)
    : KLDictionaryWindow(document, std::make_unique<KLDicoProfessionsBrowser>(document), Texts {})
    , m_form(std::make_unique<Ui::DicoProfessions>())
{
}

KLDicoProfessionsWindowController::~KLDicoProfessionsWindowController() = default;

KLDicoProfessionsBrowser *KLDicoProfessionsWindowController::professions() const
{
    return static_cast<KLDicoProfessionsBrowser *>(browser());
}

void KLDicoProfessionsWindowController::retourSaisieProfession(qint64 codeID, bool changed)
{
    retourSaisie(codeID, changed);
}

std::unique_ptr<KLDicoWindow> KLDicoProfessionsWindowController::Maker::make(MyDocument &document)
{
    (void)document;
    return nullptr;
}

bool KLDicoProfessionsWindowController::openEditDialog(qint64 codeID, bool creation)
{
    (void)codeID;
    (void)creation;
    return false;
}

KLResult<void> KLDicoProfessionsWindowController::renameEntry(const QString &text)
{
    (void)text;
    return {};
}

void KLDicoProfessionsWindowController::afterRewrite(Rewrite what)
{
    (void)what;
}
void KLDicoProfessionsWindowController::fillWordCloud() { }
