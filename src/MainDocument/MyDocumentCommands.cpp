#include "MainDocument/MyDocumentCommands.h"

#include "Application/KLAppControllerServices.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentValidationRules.h"

MyDocumentCommands::MyDocumentCommands(MyDocument &document)
    : m_document(document)
{
    MyDocument *doc = &document;
    const auto onDocument = [this, doc](const char *command, void (*run)(MyDocument &)) {
        setHandler(QLatin1String(command), [doc, run](const QVariant &) { run(*doc); });
    };
    onDocument("saveDocument", [](MyDocument &d) { d.saveDocument(); });
    onDocument("revertDocumentToSaved", [](MyDocument &d) { d.revertDocumentToSaved(); });
    onDocument("changeDeCujus", [](MyDocument &d) { d.changeDeCujus(); });
    onDocument("afficheDeCujus", [](MyDocument &d) { d.afficheDeCujus(); });
    onDocument("controlerLaCoherence", [](MyDocument &d) { d.controlerLaCoherence(); });
    onDocument("navigateToPere", [](MyDocument &d) { d.navigation()->navigateToPere(); });
    onDocument("navigateToMere", [](MyDocument &d) { d.navigation()->navigateToMere(); });
    onDocument(
        "navigateToSelectedConjoint", [](MyDocument &d) { d.navigation()->navigateToSelectedConjoint(); });
    onDocument("navigateToSelectedChild", [](MyDocument &d) { d.navigation()->navigateToSelectedChild(); });
    onDocument("previousIndiHistorique", [](MyDocument &d) { d.navigation()->previousIndiHistorique(); });
    onDocument("nextIndiHistorique", [](MyDocument &d) { d.navigation()->nextIndiHistorique(); });
    onDocument("nouveauPersonnage", [](MyDocument &d) { d.nouveauPersonnage(); });
    onDocument("supprimerPC", [](MyDocument &d) { d.supprimerPC(); });
    onDocument("creerPere", [](MyDocument &d) { d.creerPere(); });
    onDocument("creerMere", [](MyDocument &d) { d.creerMere(); });
    onDocument("creerUnion", [](MyDocument &d) { d.creerUnion(); });
    onDocument("creerEnfant", [](MyDocument &d) { d.creerEnfant(); });
    onDocument("creerConjointEnfant", [](MyDocument &d) { d.creerConjointEnfant(); });
    onDocument("supprLienSelectedEnfant", [](MyDocument &d) { d.supprLienSelectedEnfant(); });
    onDocument("removeUnion", [](MyDocument &d) { d.removeUnion(); });
}

bool MyDocumentCommands::handlesCommand(const QString &command) const
{
    return MyDocumentValidationRules::isDocumentAction(command) || m_handlers.contains(command);
}

void MyDocumentCommands::performCommand(const QString &command, const QVariant &argument)
{
    if (const Handler handler = m_handlers.value(command))
        handler(argument);
    else
        KLAppControllerServices::showUnderDevelopment();
}

bool MyDocumentCommands::validateCommand(const QString &command) const
{
    return m_document.validateUserInterfaceItem(command, false, 0);
}

bool MyDocumentCommands::validateMenuItem(const QString &command, int tag) const
{
    return m_document.validateUserInterfaceItem(command, true, tag);
}

void MyDocumentCommands::setHandler(const QString &command, Handler handler)
{
    if (handler)
        m_handlers.insert(command, std::move(handler));
    else
        m_handlers.remove(command);
}
