/*
 * Builds the surname window on the shared dictionary frame and supplies what is particular to
 * surnames: the text keys, the browser, the form and the record class. The constructor hands the
 * browser and the texts to the base class, then has the form built and gives its list and name
 * field to the frame. An edit leaves through openEditDialog, which passes this window as owner,
 * and comes back through retourSaisieNom. A rename in place is judged by isSaisieValide and
 * written by renameEntry.
 */
#include "Dictionnaires/Fenetres/KLDicoNomsWindowController.h"

#include "Dictionnaires/Fenetres/KLSaisieNomWinController.h"
#include "Dictionnaires/KLDicoNamesBrowsers.h"
#include "Dictionnaires/KLNameDictionaryRules.h"
#include "MainDocument/MyDocument.h"

#include "ui_DicoNoms.h"

namespace
{

// The values are localisation keys, not wording. removeOneUnused carries the same key as
// removeMsg, and replaceConfirmPlural stays unset.
KLDictionaryWindow::Texts nomTexts()
{
    KLDictionaryWindow::Texts t;
    t.windowTitle = QStringLiteral("KLLOC_DICO_NOMS");
    t.noun = QStringLiteral("KLLOC_NOM");
    t.refusePrincipal = QStringLiteral("KLLOC_IMPOSSIBLE_REMPLACER_PRINCIPAL_MASCULIN");
    t.replaceCaption = QStringLiteral("KLLOC_NOM_REMPLACEMENT_PAR_NOM");
    t.replaceConfirm = QStringLiteral("KLLOC_NOM_REMPLACER_QUESTION");
    t.uses = QStringLiteral("KLLOC_NOM_NOMBRE_UTILISATIONS");
    t.usesPlural = QStringLiteral("KLLOC_NOM_NOMBRE_UTILISATIONS_PLURIEL");
    t.removeTitle = QStringLiteral("KLLOC_REMOVE_NOM");
    t.removeMsg = QStringLiteral("KLLOC_REMOVE_NOM_MSG");
    t.removeInUse = QStringLiteral("KLLOC_NOM_PORTE_MSG");
    t.removeNoUnused = QStringLiteral("KLLOC_REMOVE_NO_UNUSED_NOM_MSG");
    t.removeOneUnused = QStringLiteral("KLLOC_REMOVE_NOM_MSG");
    t.removeUnused = QStringLiteral("KLLOC_REMOVE_UNUSED_NOM_MSG");
    t.optionRemoveUnused = QStringLiteral("KLLOC_NOM_OPTION_SUPPRIMER_INUTILISE");
    t.emptyTitle = QStringLiteral("KLLOC_DICO_NOMS");
    t.emptyMsg = QStringLiteral("KLLOC_NOM_NON_VIDE");
    t.duplicateTitle = QStringLiteral("KLLOC_NOM_EXISTE");
    t.duplicateMsg = QStringLiteral("KLLOC_DUPLICATE_NOM_MSG");
    t.statsNone = QStringLiteral("KLLOC_NOM_NO_EVT_LIE");
    t.statsOne = QStringLiteral("KLLOC_NOM_EVT_LIE");
    t.statsOneYear = QStringLiteral("KLLOC_NOM_EVTS_LIES_UNE_DATE");
    t.statsSeveral = QStringLiteral("KLLOC_NOM_EVTS_LIES");
    return t;
}

} // namespace

std::unique_ptr<KLDicoWindow> KLDicoNomsWindowController::Maker::make(MyDocument &document)
{
    return std::make_unique<KLDicoNomsWindowController>(&document);
}

KLDicoNomsWindowController::KLDicoNomsWindowController(MyDocument *document)
    : KLDicoNamesWindow(document, std::make_unique<KLDicoNomsBrowser>(document), nomTexts())
    , m_form(std::make_unique<Ui::DicoNoms>())
{
    // setUpForm has to come first: the widget pointers read from m_form on the next line mean
    // nothing until the form is built.
    setUpForm(*m_form, QStringLiteral("DicoNoms"), QStringLiteral("spDicoNoms"));
    finishForm(m_form->tableViewListeNoms, m_form->textFieldNom);
}

// Defined here because the header only forward-declares Ui::DicoNoms, and m_form needs the
// complete type to delete it.
KLDicoNomsWindowController::~KLDicoNomsWindowController() = default;

// The cast is unchecked; it holds because the constructor passes a KLDicoNomsBrowser to the base
// class.
KLDicoNomsBrowser *KLDicoNomsWindowController::noms() const
{
    return static_cast<KLDicoNomsBrowser *>(browser());
}

bool KLDicoNomsWindowController::isSaisieValide(const QString &text, QString *title, QString *message) const
{
    // Without a document there is nothing to check against: the text is accepted, and title and
    // message are left untouched.
    if (!mainDocument())
        return true;
    return accepted(
        KLNameDictionaryRules::checkNom(*mainDocument(), currentEntry().codeID, text), title, message);
}

void KLDicoNomsWindowController::retourSaisieNom(qint64 codeID)
{
    // The dialog marked the file changed and announced it.
    retourSaisie(codeID, false);
}

bool KLDicoNomsWindowController::openEditDialog(qint64 codeID, bool creation)
{
    (void)creation;
    return openDialogFor<KLSaisieNomWinController>(codeID, this);
}

KLResult<void> KLDicoNomsWindowController::renameEntry(const QString &text)
{
    KLNom nom(currentEntry().codeID, mainDocument());
    return nom.setBindNomSave(text);
}

KLNote *KLDicoNomsWindowController::currentNote()
{
    return noteOf(m_nom);
}
