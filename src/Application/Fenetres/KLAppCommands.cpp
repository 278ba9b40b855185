/*
 * Routes a command identifier to the code that runs it. Identifiers found in a fixed table call
 * the controller or the windows directly; list commands go to the target that m_documentTarget
 * returns for the current document. Validation asks the controller first, then either that target
 * or the visibility rule. The controller sits in a QPointer, so once it is deleted commands do
 * nothing and validation answers false; the windows are held by reference and must outlive this
 * object.
 */
#include "Application/Fenetres/KLAppCommands.h"

#include "Application/Fenetres/KLAppActions.h"
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"

#include <QHash>

#include <functional>

namespace
{

using Run = void (*)(KLAppController &, KLAppWindows &);

const QHash<QString, Run> &controllerCommands()
{
    // Built on the first call and kept for the run. The lambdas capture nothing, which is what
    // lets them convert to the plain pointer type Run; a new entry has to take what it needs from
    // its two arguments.
    static const QHash<QString, Run> commands {
        { QStringLiteral("newSQLDocument"), [](KLAppController &c, KLAppWindows &) { c.newSQLDocument(); } },
        { QStringLiteral("openKinloom"), [](KLAppController &c, KLAppWindows &) { c.openKinloom(); } },
        { QStringLiteral("clearRecentDocuments"),
            [](KLAppController &c, KLAppWindows &) { c.clearRecentDocuments(); } },
        { QStringLiteral("customClose"), [](KLAppController &c, KLAppWindows &) { c.customClose(); } },
        { QStringLiteral("terminate"), [](KLAppController &, KLAppWindows &w) { w.requestQuit(); } },
        { QStringLiteral("preferences"), [](KLAppController &c, KLAppWindows &) { c.preferences(); } },
        { QStringLiteral("showHomePage"),
            [](KLAppController &, KLAppWindows &w) {
                // Null until createHomePage has run; the command then does nothing.
                if (KLHomePageController *home = w.homePage()) {
                    home->show();
                    home->raise();
                    home->activateWindow();
                }
            } },
        { QStringLiteral("launchPdfHelp"), [](KLAppController &c, KLAppWindows &) { c.launchPdfHelp(); } },
        { QStringLiteral("accesSiteKinloom"),
            [](KLAppController &c, KLAppWindows &) { c.accesSiteKinloom(); } },
        { QStringLiteral("accesAssistanceKinloom"),
            [](KLAppController &c, KLAppWindows &) { c.accesAssistanceKinloom(); } },
        { QStringLiteral("accesVideoAccueil"),
            [](KLAppController &c, KLAppWindows &) { c.accesVideoAccueil(); } },
        { QStringLiteral("miseAJourAuto"), [](KLAppController &c, KLAppWindows &) { c.miseAJourAuto(); } },
    };
    return commands;
}

} // namespace

KLAppCommands::KLAppCommands(KLAppController *controller, KLAppWindows &windows)
    : m_controller(controller)
    , m_windows(windows)
{
}

bool KLAppCommands::isDocumentCommand(const QString &command)
{
    for (const KLListCommands::Kind &kind : KLListCommands::kinds()) {
        if (kind.command == command)
            return true;
    }
    return false;
}

// Answers from the identifier alone, so a list command is claimed even with no document open;
// validateCommand decides whether it is enabled.
bool KLAppCommands::handlesCommand(const QString &command) const
{
    return controllerCommands().contains(command) || isDocumentCommand(command);
}

bool KLAppCommands::validateCommand(const QString &command) const
{
    // The controller's refusal is final for both kinds of command, and a missing controller
    // disables everything.
    if (!m_controller || !m_controller->validateUserInterfaceItem(command))
        return false;
    if (isDocumentCommand(command)) {
        const KLCommandTarget *document = documentTargetFor(command);
        return document && document->validateCommand(command);
    }
    return isCommandVisible(command);
}

KLCommandTarget *KLAppCommands::documentTargetFor(const QString &command) const
{
    // The function is tested before the call because calling an empty std::function throws.
    if (!m_controller || !m_controller->currentDoc() || !m_documentTarget)
        return nullptr;
    KLCommandTarget *target = m_documentTarget();
    // Excluding this object prevents endless recursion: performCommand would otherwise hand the
    // command back to itself.
    return target && target != this && target->handlesCommand(command) ? target : nullptr;
}

bool KLAppCommands::needsWebAddress(const QString &command)
{
    return command == QLatin1String("miseAJourAuto");
}

bool KLAppCommands::isCommandVisible(const QString &command) const
{
    // Without a controller the item is hidden. Any other identifier, even an unknown one, counts
    // as visible.
    if (command == QLatin1String("miseAJourAuto"))
        return m_controller && m_controller->hasProductPage();
    return true;
}

void KLAppCommands::performCommand(const QString &command, const QVariant &argument)
{
    if (!m_controller)
        return;
    if (isDocumentCommand(command)) {
        if (KLCommandTarget *document = documentTargetFor(command)) {
            // Checked again here since a caller may not have validated first; a refused command is
            // dropped without a message.
            if (document->validateCommand(command))
                document->performCommand(command, argument);
        } else if (m_controller->currentDoc()) {
            // Reached when a document is open but no target of it takes the command; with no
            // document open nothing happens.
            m_controller->aaDevEnCours();
        }
        return;
    }
    // An identifier missing from the table yields a null pointer, so it is ignored.
    if (const Run run = controllerCommands().value(command))
        run(*m_controller, m_windows);
}
