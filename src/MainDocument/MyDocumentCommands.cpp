/*
 * Turns command names into calls on one document. The constructor fills a table of handlers keyed
 * by name, and performCommand looks a name up there and runs what it finds with the caller's
 * argument. Whether a command is enabled is a separate question, passed on to the document by the
 * two validate methods. Handlers can be replaced or removed afterwards through setHandler.
 */
#include "MainDocument/MyDocumentCommands.h"

#include "Application/KLAppControllerServices.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLListesWindowContract.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/MyDocumentValidationRules.h"

#include <QUrl>

#include <utility>

MyDocumentCommands::MyDocumentCommands(MyDocument &document)
    : m_document(document)
{
    // The handlers stay in the table after the constructor returns, so they hold a copy of this
    // pointer. The document must therefore live as long as any handler can still run.
    MyDocument *doc = &document;
    // Registers a command that ignores its argument. The second parameter is a plain function
    // pointer, so the lambdas given below cannot capture anything and receive the document as a
    // parameter instead.
    const auto onDocument = [this, doc](const char *command, void (*run)(MyDocument &)) {
        setHandler(QLatin1String(command), [doc, run](const QVariant &) { run(*doc); });
    };
    onDocument("saveDocument", [](MyDocument &d) { d.saveDocument(); });
    onDocument("saveDocumentAs", [](MyDocument &d) { d.saveDocumentAs(); });
    onDocument("revertDocumentToSaved", [](MyDocument &d) { d.revertDocumentToSaved(); });
    onDocument("changeDeCujus", [](MyDocument &d) { d.changeDeCujus(); });
    onDocument("afficheDeCujus", [](MyDocument &d) { d.afficheDeCujus(); });
    onDocument("controlerLaCoherence", [](MyDocument &d) { d.controlerLaCoherence(); });
    // The navigation is fetched when the command runs, not when the table is filled, so it need
    // not exist yet at construction but must exist by the time one of these commands is performed.
    onDocument("navigateToPere", [](MyDocument &d) { d.navigation()->navigateToPere(); });
    onDocument("navigateToMere", [](MyDocument &d) { d.navigation()->navigateToMere(); });
    onDocument(
        "navigateToSelectedConjoint", [](MyDocument &d) { d.navigation()->navigateToSelectedConjoint(); });
    onDocument("navigateToSelectedChild", [](MyDocument &d) { d.navigation()->navigateToSelectedChild(); });
    onDocument("previousIndiHistorique", [](MyDocument &d) { d.navigation()->previousIndiHistorique(); });
    onDocument("nextIndiHistorique", [](MyDocument &d) { d.navigation()->nextIndiHistorique(); });
    onDocument("creerLienIndi", [](MyDocument &d) { d.creerLienIndi(); });
    onDocument("afficheNotes", [](MyDocument &d) { d.afficheNotes(); });
    onDocument(
        "afficheNotesAndShowSelectedUnion", [](MyDocument &d) { d.afficheNotesAndShowSelectedUnion(); });
    onDocument("editNote", [](MyDocument &d) { d.editNote(); });
    onDocument("editAdresse", [](MyDocument &d) { d.editAdresse(); });

    // The windows the document opens; a list item's preset file, the search
    // criterion's tag and a palette name come as the argument.
    onDocument("fusionAvecPC", [](MyDocument &d) { d.fusionAvecPC(); });
    onDocument("rechercheParNumero", [](MyDocument &d) { d.rechercheParNumero(); });
    onDocument("creerArbre", [](MyDocument &d) { d.creerArbre(); });
    onDocument("creerFiche", [](MyDocument &d) { d.creerFiche(); });
    onDocument("creerLivre", [](MyDocument &d) { d.creerLivre(); });
    onDocument("gestionDoublons", [](MyDocument &d) { d.gestionDoublons(); });
    onDocument("dicoNoms", [](MyDocument &d) { d.dicoNoms(); });
    onDocument("dicoPrenoms", [](MyDocument &d) { d.dicoPrenoms(); });
    onDocument("dicoProfessions", [](MyDocument &d) { d.dicoProfessions(); });
    onDocument("dicoLieux", [](MyDocument &d) { d.dicoLieux(); });
    onDocument("dicoSources", [](MyDocument &d) { d.dicoSources(); });
    onDocument("dicoMedias", [](MyDocument &d) { d.dicoMedias(); });
    onDocument("showPaletteMedias", [](MyDocument &d) { d.showPaletteMedias(); });
    onDocument("showHelp", [](MyDocument &d) { d.showHelp(); });
    // Accepts either a URL or a path as text. The URL type is tested first because its text form
    // carries a scheme, which fromLocalFile would take as part of the path. A missing argument or
    // an empty text gives an empty QUrl, while the text /tmp/a becomes the URL of that local file.
    const auto presetFile = [](const QVariant &argument) {
        if (argument.metaType() == QMetaType::fromType<QUrl>())
            return argument.toUrl();
        const QString path = argument.toString();
        return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    };
    // Each list command differs only in its kind, so a new one needs just a row here.
    const std::pair<const char *, KLListeKind> listes[] = { { "showListeIndividus", KLListeKind::Individus },
        { "showListeAscendance", KLListeKind::Ascendance },
        { "showListeDescendance", KLListeKind::Descendance },
        { "showListeEvenements", KLListeKind::Evenements },
        { "showListeAnniversaire", KLListeKind::Anniversaire }, { "showListeUnion", KLListeKind::Unions },
        { "showListeEclair", KLListeKind::Eclair } };
    for (const auto &liste : listes) {
        // Copied out of the row because the array is local to the constructor and the handler runs
        // after it is gone.
        const KLListeKind kind = liste.second;
        setHandler(QLatin1String(liste.first), [doc, kind, presetFile](const QVariant &argument) {
            doc->showListe(kind, presetFile(argument));
        });
    }
    // toInt gives 0 when the argument is missing or is not a number: the text "12" arrives as 12,
    // "abc" as 0.
    setHandler(QStringLiteral("rechercherIndividu"),
        [doc](const QVariant &argument) { doc->rechercherIndividu(argument.toInt()); });
    // A missing argument reaches the palette methods as an empty string.
    setHandler(QStringLiteral("ajoutPaletteGauche"),
        [doc](const QVariant &argument) { doc->ajoutPaletteGauche(argument.toString()); });
    setHandler(QStringLiteral("ajoutPaletteDroite"),
        [doc](const QVariant &argument) { doc->ajoutPaletteDroite(argument.toString()); });
    onDocument("letKinloomChooseOrdreEnfants", [](MyDocument &d) { d.letKinloomChooseOrdreEnfants(); });
    onDocument("letKinloomChooseOrdreUnions", [](MyDocument &d) { d.letKinloomChooseOrdreUnions(); });
    onDocument("arbreDynChangeGeneration", [](MyDocument &d) { d.arbreDynChangeGeneration(); });
    onDocument("printArbreDyn", [](MyDocument &d) { d.printArbreDyn(); });
    onDocument("importGedcom", [](MyDocument &d) { d.importGedcom(); });
    onDocument("importKinloom", [](MyDocument &d) { d.importKinloom(); });
    onDocument("exportGedcom", [](MyDocument &d) { d.exportGedcom(); });
    onDocument("exportKinloom", [](MyDocument &d) { d.exportKinloom(); });
    onDocument("synchronise", [](MyDocument &d) { d.synchronise(); });
    onDocument("publicationQZ", [](MyDocument &d) { d.publicationQZ(); });
    onDocument("rechercheQZ", [](MyDocument &d) { d.rechercheQZ(); });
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

// True for more names than the table holds: a document action without a handler counts as handled,
// and performing it shows the under-development notice.
bool MyDocumentCommands::handlesCommand(const QString &command) const
{
    return MyDocumentValidationRules::isDocumentAction(command) || m_handlers.contains(command);
}

void MyDocumentCommands::performCommand(const QString &command, const QVariant &argument)
{
    // An unknown name yields an empty handler, which tests false. The handler is a local copy, so
    // it can finish even if its entry is replaced while it runs. Nothing here checks whether the
    // command is enabled; a caller that cares asks validateCommand first.
    if (const Handler handler = m_handlers.value(command))
        handler(argument);
    else
        KLAppControllerServices::showUnderDevelopment();
}

bool MyDocumentCommands::validateCommand(const QString &command) const
{
    // Asks as something other than a menu item, hence false and a tag of 0; validateMenuItem
    // passes true and the item's own tag.
    return m_document.validateUserInterfaceItem(command, false, 0);
}

bool MyDocumentCommands::validateMenuItem(const QString &command, int tag) const
{
    return m_document.validateUserInterfaceItem(command, true, tag);
}

KLUndoManager *MyDocumentCommands::undoManager() const
{
    return m_document.undoManager();
}

// Replaces any handler already set under that name. An empty handler removes the entry instead of
// being stored, so a name found in the table has something to run.
void MyDocumentCommands::setHandler(const QString &command, Handler handler)
{
    if (handler)
        m_handlers.insert(command, std::move(handler));
    else
        m_handlers.remove(command);
}
