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
    onDocument("importGedcom", [](MyDocument &d) { d.importGedcom(); });
    onDocument("importKinloom", [](MyDocument &d) { d.importKinloom(); });
    onDocument("exportGedcom", [](MyDocument &d) { d.exportGedcom(); });
    onDocument("exportKinloom", [](MyDocument &d) { d.exportKinloom(); });
    onDocument("synchronise", [](MyDocument &d) { d.synchronise(); });
    onDocument("publicationQZ", [](MyDocument &d) { d.publicationQZ(); });
    onDocument("rechercheQZ", [](MyDocument &d) { d.rechercheQZ(); });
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
