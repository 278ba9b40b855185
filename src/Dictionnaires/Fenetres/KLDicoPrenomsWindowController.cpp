/*
 * Builds the first-name window in the same shape as the surname window, with its own text keys,
 * browser, form and record class. The base class receives the browser and the texts before the
 * form exists; the list and the name field are handed over once it is built. Checks on a typed
 * name go to KLNameDictionaryRules, and the write goes through a KLPrenom made for that one call.
 * The first-name dialog reports back through retourSaisiePrenom, since this window is its owner.
 */
#include "Dictionnaires/Fenetres/KLDicoPrenomsWindowController.h"

#include "Application/KLAppController.h"
#include "Dictionnaires/Fenetres/KLSaisiePrenomWinController.h"
#include "Dictionnaires/KLDicoNamesBrowsers.h"
#include "Dictionnaires/KLNameDictionaryRules.h"
#include "MainDocument/MyDocument.h"

#include "ui_DicoPrenoms.h"

namespace
{

KLDictionaryWindow::Texts prenomTexts()
{
    KLDictionaryWindow::Texts t;
    t.windowTitle = QStringLiteral("KLLOC_DICO_PRENOMS");
    t.noun = QStringLiteral("KLLOC_PRENOM");
    t.refusePrincipal = QStringLiteral("KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_MASCULIN");
    t.replaceCaption = QStringLiteral("KLLOC_PRENOMS_REMPLACEMENT_PAR_PRENOM");
    t.replaceConfirm = QStringLiteral("KLLOC_PRENOM_REMPLACER_QUESTION");
    t.uses = QStringLiteral("KLLOC_PRENOM_NOMBRE_UTILISATIONS");
    t.usesPlural = QStringLiteral("KLLOC_PRENOM_NOMBRE_UTILISATIONS_PLURIEL");
    t.removeTitle = QStringLiteral("KLLOC_REMOVE_PRENOM");
    t.removeMsg = QStringLiteral("KLLOC_REMOVE_PRENOM_MSG");
    t.removeInUse = QStringLiteral("KLLOC_PRENOM_PORTE_MSG");
    t.removeNoUnused = QStringLiteral("KLLOC_REMOVE_NO_UNUSED_PRENOM_MSG");
    t.removeOneUnused = QStringLiteral("KLLOC_REMOVE_PRENOM_MSG");
    t.removeUnused = QStringLiteral("KLLOC_REMOVE_UNUSED_PRENOM_MSG");
    t.optionRemoveUnused = QStringLiteral("KLLOC_PRENOM_OPTION_SUPPRIMER_INUTILISE");
    t.emptyTitle = QStringLiteral("KLLOC_DICO_PRENOMS");
    t.emptyMsg = QStringLiteral("KLLOC_PRENOM_NON_VIDE");
    t.duplicateTitle = QStringLiteral("KLLOC_PRENOM_EXISTE");
    t.duplicateMsg = QStringLiteral("KLLOC_DUPLICATE_PRENOM_MSG");
    t.statsNone = QStringLiteral("KLLOC_PRENOM_NO_EVT_LIE");
    t.statsOne = QStringLiteral("KLLOC_PRENOM_EVT_LIE");
    t.statsOneYear = QStringLiteral("KLLOC_PRENOM_EVTS_LIES_UNE_DATE");
    t.statsSeveral = QStringLiteral("KLLOC_PRENOM_EVTS_LIES");
    return t;
}

} // namespace

std::unique_ptr<KLDicoWindow> KLDicoPrenomsWindowController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLDicoPrenomsWindowController>(&document);
}

KLDicoPrenomsWindowController::KLDicoPrenomsWindowController(MyDocument *document)
    : KLDicoNamesWindow(document, std::make_unique<KLDicoPrenomsBrowser>(document), prenomTexts())
    , m_form(std::make_unique<Ui::DicoPrenoms>())
{
    // The form is built here, before finishForm reads the list and the name field out of m_form.
    setUpForm(*m_form, QStringLiteral("DicoPrenoms"), QStringLiteral("spDicoPrenoms"));
    finishForm(m_form->tableViewListePrenoms, m_form->textFieldPrenom);
}

KLDicoPrenomsWindowController::~KLDicoPrenomsWindowController() = default;

KLDicoPrenomsBrowser *KLDicoPrenomsWindowController::prenoms() const
{
    return static_cast<KLDicoPrenomsBrowser *>(browser());
}

bool KLDicoPrenomsWindowController::isSaisieValide(
    const QString &text, QString *title, QString *message) const
{
    // With no document the text passes, and the caller's title and message keep what they held.
    if (!mainDocument())
        return true;
    // The code of the current entry goes along with the text, so that the rules can tell the first
    // name being respelled from the others. Title and message may be null, which is their default.
    return accepted(KLNameDictionaryRules::checkPrenom(
                        *mainDocument(), currentEntry().codeID, text, KLAppController::appSupport()),
        title, message);
}

void KLDicoPrenomsWindowController::retourSaisiePrenom(qint64 codeID)
{
    // The dialog marked the file changed and announced it.
    retourSaisie(codeID, false);
}

// The creation flag is not needed: a new first name is asked for by the code itself, the kNouveau
// that newEntryID returns.
bool KLDicoPrenomsWindowController::openEditDialog(qint64 codeID, bool creation)
{
    (void)creation;
    return openDialogFor<KLSaisiePrenomWinController>(codeID, this);
}

KLResult<void> KLDicoPrenomsWindowController::renameEntry(const QString &text)
{
    // The record writes the new spelling into its bearers' first names too.
    KLPrenom prenom(currentEntry().codeID, mainDocument());
    // A failure is not shown here; it goes back to the caller as the result.
    return prenom.setBindPrenomSave(text);
}

KLNote *KLDicoPrenomsWindowController::currentNote()
{
    // Nothing else in this class touches m_prenom, so whatever record it holds comes from noteOf.
    return noteOf(m_prenom);
}
