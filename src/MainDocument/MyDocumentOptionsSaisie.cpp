// The document's side of the person-entry tab's display options (the mode,
// the customisation sheet, the rubrics that hide content) and of the tab's
// entry helpers: the usual first name, the profession dictionary and the
// clicks in the tab's background.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLOptionsSaisieIndiHost.h"
#include "MainDocument/MyDocumentOptionsSaisieRules.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLMenuItemDescription.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QPointer>

namespace
{

constexpr int kOwnerSaisieIndi = KLAppController::ownerSaisieIndi;

// Keys are read as Latin-1 here, so a key with a character outside that set, such as Œ, needs
// another conversion, as navigationGroup does with UTF-8.
QString localized(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

void showProfessionRefusal(const char *informativeKey)
{
    KLAlertRequest request;
    request.style = KLAlertRequest::Style::Warning;
    request.messageText = localized("KLLOC_PROFESSION_AJOUT");
    request.informativeText = localized(informativeKey);
    KLAlertService::open(request);
}

} // namespace

// --- Display mode and displayed rubrics ----------------------------------------------------

void MyDocument::loadOptionsSaisieIndi()
{
    // The options are read again on each call, while the connections below are made once. Without
    // an application controller the options already held are kept.
    if (const KLAppController *controller = KLAppController::shared())
        m_dicOptionsSaisieIndi = controller->loadDisplayedItemsForOwner(kOwnerSaisieIndi);
    if (m_followsOptionsSaisieIndi)
        return;
    // Guards the connections: a second set would run each handler twice for one signal.
    m_followsOptionsSaisieIndi = true;

    // The application controller tells every open document of a saved mode.
    connect(this, &MyDocument::modeAffichageSaisieChanged, this, [this](int owner, int) {
        if (owner == kOwnerSaisieIndi)
            applyModeAffichageSaisieIndi();
    });
    // Each tick of the customisation sheet, whichever document opened it.
    KLNotificationCenter::defaultCenter().addObserver(this, KLPrefsOptionsSaisieIndiChanged, nullptr,
        [this](const KLNotification &notification) { reloadOptionsSaisieIndi(notification); });
    // Another centre person hides the rubrics shown for the former one; a
    // reload of the same person checks its content again.
    KLIndiNavigation *pc = navigation();
    // The change is only noted here and acted on at noyauLoaded. For example, a new centre person
    // sets the flag, and the next noyauLoaded clears it and hides the rubrics. A further
    // noyauLoaded for the same person finds it false and only checks the content again, or does
    // nothing while hidden rubrics are on show.
    connect(pc, &KLIndiNavigation::indiCentralChanged, this, [this] { m_pcChangedForRubriques = true; });
    connect(pc, &KLIndiNavigation::noyauLoaded, this, [this] {
        if (std::exchange(m_pcChangedForRubriques, false))
            resetRubriquesMasquees();
        else if (!m_showRubriquesMasquees)
            checkRubriquesMasquees(false);
    });
}

QList<KLMenuItemDescription> MyDocument::menuOptions() const
{
    const KLAppController *controller = KLAppController::shared();
    return controller ? controller->menuOptionsAffichageForOwner(kOwnerSaisieIndi) : KLMenuDescription();
}

// A negative tag is the command that opens the customisation sheet; a tag of 0 or more is a mode
// to save. The new mode comes back to this document through modeAffichageSaisieChanged, so nothing
// is applied directly here.
void MyDocument::changeModeAffichageSaisieIndi(qint64 tag)
{
    if (tag < 0) {
        changeOptionsAffichageSaisieIndi();
        return;
    }
    // The controller applies the mode to every open document, this one too.
    if (KLAppController *controller = KLAppController::shared())
        controller->saveOptionsModeForOwner(kOwnerSaisieIndi, int(tag));
}

void MyDocument::changeOptionsAffichageSaisieIndi()
{
    KLAppController *controller = KLAppController::shared();
    if (!controller)
        return;
    // The personal mode goes to every open document, then the sheet opens
    // over this document's window.
    controller->customiseOptionsAffichageForOwner(
        kOwnerSaisieIndi, m_optionsSaisieIndiHost ? m_optionsSaisieIndiHost->sheetOwnerWindow() : nullptr);
    // Read after the controller's call, which has put the personal mode in place; reading earlier
    // would keep the options of the former mode.
    m_dicOptionsSaisieIndi = controller->loadDisplayedItemsForOwner(kOwnerSaisieIndi);
    if (m_optionsSaisieIndiHost) {
        // changeButeesDynamiquesSplitIndi comes before resizeSplitSaisieIndi, and positioning
        // comes last. The other relayouts of the tab keep this order.
        m_optionsSaisieIndiHost->changeButeesDynamiquesSplitIndi(false);
        m_optionsSaisieIndiHost->resizeSplitSaisieIndi();
        m_optionsSaisieIndiHost->positionneSaisieIndiDebutWithAnimation(true);
    }
}

// The notification's content is not used: whichever rubric was ticked, the whole set of options is
// loaded again.
void MyDocument::reloadOptionsSaisieIndi(const KLNotification &)
{
    KLAppController *controller = KLAppController::shared();
    if (!controller)
        return;
    // A tick means the personal mode; once it is stored, every document
    // follows the sheet's notification by itself.
    if (controller->loadOptionsModeForOwner(kOwnerSaisieIndi) != KLAppController::modePersonnel)
        controller->saveOptionsModeForOwner(kOwnerSaisieIndi, KLAppController::modePersonnel);
    // Must follow the saving of the personal mode, so that the options loaded are those of the
    // mode now in force.
    m_dicOptionsSaisieIndi = controller->loadDisplayedItemsForOwner(kOwnerSaisieIndi);
    if (m_optionsSaisieIndiHost) {
        m_optionsSaisieIndiHost->changeButeesDynamiquesSplitIndi(false);
        m_optionsSaisieIndiHost->resizeSplitSaisieIndi();
    }
    // The new options decide afresh what is hidden, so an earlier request to show hidden rubrics
    // ends here, and the check then runs against m_dicOptionsSaisieIndi as just loaded.
    m_showRubriquesMasquees = false;
    checkRubriquesMasquees(false);
    if (m_optionsSaisieIndiHost) {
        m_optionsSaisieIndiHost->positionneSaisieIndiDebutWithAnimation(true);
        m_optionsSaisieIndiHost->positionneEventPanelWithAnimation(true);
    }
}

// Runs when a mode saved for this owner is announced. The options come first because
// checkRubriquesMasquees compares the person's content with them; the layout follows once the
// result is known.
void MyDocument::applyModeAffichageSaisieIndi()
{
    if (const KLAppController *controller = KLAppController::shared())
        m_dicOptionsSaisieIndi = controller->loadDisplayedItemsForOwner(kOwnerSaisieIndi);
    m_showRubriquesMasquees = false;
    checkRubriquesMasquees(false);
    relayoutSaisieIndi(true);
}

// installButees is handed on to the host unchanged. Without a host there is no tab to lay out and
// the call does nothing.
void MyDocument::relayoutSaisieIndi(bool installButees)
{
    if (!m_optionsSaisieIndiHost)
        return;
    m_optionsSaisieIndiHost->changeButeesDynamiquesSplitIndi(installButees);
    m_optionsSaisieIndiHost->resizeSplitSaisieIndi();
    m_optionsSaisieIndiHost->positionneSaisieIndiDebutWithAnimation(true);
    m_optionsSaisieIndiHost->positionneEventPanelWithAnimation(true);
}

// --- Hidden rubrics that hold content --------------------------------------------------------

void MyDocument::setHasRubriquesMasquees(bool hasRubriques)
{
    // Stops repeated values, so hasRubriquesMasqueesChanged is emitted only when the state really
    // changes.
    if (m_hasRubriquesMasquees == hasRubriques)
        return;
    m_hasRubriquesMasquees = hasRubriques;
    emit hasRubriquesMasqueesChanged(hasRubriques);
}

// Gathers the centre person's contents, lets MyDocumentOptionsSaisieRules compare them with the
// displayed options, and turns to the event panel only if that finds nothing. The outcome goes
// through setHasRubriquesMasquees, which tells the listeners.
void MyDocument::checkRubriquesMasquees(bool collect)
{
    KLIndiNavigation *pc = navigation();
    const std::optional<KLIndividu> &person = pc->indiCentral();
    // Without a stored centre person the previous list and flag stay as they were; they are not
    // cleared.
    if (!person || person->codeID() < 1)
        return;

    MyDocumentRubriquesContent content;
    content.prefixe = person->prefixe();
    content.suffixe = person->suffixe();
    content.surnom = person->surnom();
    content.titre = person->titre();
    content.numero = person->numero();
    content.note = KLNote::noteForProprietaire(person->codeID(), KLNote::kTypeNoteIndividu, this).note();
    // Unlike the other contents this one does not come from the person: it depends on the union
    // selected in the navigation and on its tab, so it can change while the centre person stays
    // the same.
    content.unionNote = pc->selectedUnionHasNoteAndTabUnionSelected();

    const MyDocumentRubriquesMasquees found
        = MyDocumentOptionsSaisieRules::checkRubriquesMasquees(content, m_dicOptionsSaisieIndi, collect);
    m_arrRubriquesMasquees = found.collected;
    bool hasRubriques = found.found;
    // The panel can only turn a negative answer into a positive one. Without a host, the answer
    // found from the person's own contents stands.
    if (!hasRubriques && m_optionsSaisieIndiHost)
        hasRubriques = m_optionsSaisieIndiHost->eventPanelHasRubriquesMasquees(m_dicOptionsSaisieIndi);
    setHasRubriquesMasquees(hasRubriques);
}

void MyDocument::afficheRubriquesMasquees()
{
    m_showRubriquesMasquees = true;
    checkRubriquesMasquees(true);
    // Has to come after the check, which sets the flag to true if it finds hidden content. Once
    // that content is on show there is nothing left to announce. Done the other way round, the
    // flag would end up true again.
    setHasRubriquesMasquees(false);
    if (m_optionsSaisieIndiHost) {
        m_optionsSaisieIndiHost->changeButeesDynamiquesSplitIndi(false);
        m_optionsSaisieIndiHost->resizeSplitSaisieIndi();
        m_optionsSaisieIndiHost->positionneSaisieIndiDebutWithAnimation(true);
        m_optionsSaisieIndiHost->positionneEventPanelWithAnimation(true);
    }
}

// Used when another centre person has been loaded: the rubrics revealed for the former one are
// hidden again, and the check is made for the new one.
void MyDocument::resetRubriquesMasquees()
{
    m_showRubriquesMasquees = false;
    checkRubriquesMasquees(false);
}

void MyDocument::selectedEventWillChange()
{
    // While the hidden rubrics are on show, a new check could raise the flag that
    // afficheRubriquesMasquees has just lowered, so it is skipped.
    if (!m_showRubriquesMasquees)
        checkRubriquesMasquees(false);
}

// --- Usual first name -------------------------------------------------------------------------

QList<KLPrenomUsuelMenuItem> MyDocument::menuPrenomUsuel()
{
    const std::optional<KLIndividu> &person = navigation()->indiCentral();
    if (!person || person->codeID() < 1)
        return {};
    QList<KLPrenomUsuelMenuItem> menu = person->menuPrenomUsuel();
    // A single entry offers no choice: one item gives an empty menu, two are kept.
    if (menu.size() <= 1)
        menu.clear();
    return menu;
}

// Returns true only when the choice has been saved. A negative tag, no centre person, the name
// already in use and a failed save all give false, and only the failed save shows an alert.
bool MyDocument::didSelectPrenomUsuel(qint64 tag)
{
    const qint64 pcID = navigation()->indiCentralID();
    if (tag < 0 || pcID < 1)
        return false;
    KLIndividu person(pcID, this);
    // Tested before the undo group opens, so choosing the current name again adds no step to undo.
    if (tag == person.loadedPrenomUsuelID())
        return false;

    // One step to undo: the person as it stood, its usual first name with it.
    m_undoManager->beginUndoGrouping();
    KLResult<void> done = person.saveIndividuWithUndo();
    // The name is changed only if the person was saved first; done holds the first error met.
    if (done)
        done = person.changePrenomUsuel(tag);
    // Closed before the result is examined, so the group is ended on failure as well as on
    // success.
    m_undoManager->endUndoGrouping();
    if (!done) {
        KLFamilyFileAlerts::show(done.error());
        return false;
    }
    postDatabaseHasChanged(this);
    return true;
}

// --- Profession dictionary --------------------------------------------------------------------

QString MyDocument::addSelectedTextToDicoProfession(
    const QString &fieldText, KLRange selection, std::function<void(bool added)> added)
{
    using namespace MyDocumentOptionsSaisieRules;
    // Each way out reports through this helper, so an empty callback needs testing only once. It
    // holds its own copy of the callback, since the question may be answered after the method has
    // returned.
    const auto finish = [added](bool ok) {
        if (added)
            added(ok);
    };
    // The selection is taken along with the trimming, because positions measured in the untrimmed
    // text would no longer fit. Both the word range and the mid() call below work on the trimmed
    // text.
    const TrimmedSelection trimmed = trimmedWithSelection(fieldText, selection);
    const KLRange word = wholeWordsRange(trimmed.text, trimmed.selection);
    const QString wording
        = KLStringCat::stringByTrimmingWhiteSpace(trimmed.text.mid(word.location, word.length));
    // A selection made only of separators names no profession either.
    if (trimmed.selection.length == 0 || wording.isEmpty()) {
        showProfessionRefusal("KLLOC_PROFESSION_VIDE_CHAMP");
        finish(false);
        return trimmed.text;
    }

    KLProfession profession(this);
    profession.setNomsProfession(wording);
    profession.setNomsProfessionUCD(KLStringCat::upperCaseNoDiacritic(wording));
    // 0 means that the profession is not known yet. The lookup creates nothing, so answering no to
    // the question below leaves the dictionary as it was.
    if (KLRequeteNoms(this).codeIDProfessionWithoutCreation(profession) != 0) {
        showProfessionRefusal("KLLOC_PROFESSION_EXISTE_DICO");
        finish(false);
        return trimmed.text;
    }

    // The person is the one shown when the command was given, whatever the
    // centre person is once the question is answered.
    const qint64 pcID = navigation()->indiCentralID();
    const QString text = trimmed.text;
    QPointer<MyDocument> self(this);
    // The method's return value is the trimmed text whether or not the profession is added; only
    // the callback tells which. The lambda owns copies of what it needs and is mutable because
    // saving works on its own profession.
    KLAlertService::confirm(KLAlertRequest::Style::Informational, localized("KLLOC_PROFESSION_AJOUT"),
        localized("KLLOC_PROFESSION_AJOUT_MSG").arg(wording), localized("KLLOC_OUI_CAP"),
        localized("KLLOC_NON_CAP"), [self, profession, pcID, text, finish](bool confirmed) mutable {
            // The document may have been destroyed or its connection closed while the question was
            // open. self is tested first, as the connection is reached through it.
            if (!self || !confirmed || !self->connection()) {
                finish(false);
                return;
            }
            KLUndoManager *undo = self->undoManager();
            // The profession, the recalculated dictionary and the person's field form one step to
            // undo. Each part runs only if the one before it succeeded.
            undo->beginUndoGrouping();
            KLResult<void> done = profession.saveProfessionWithUndo();
            if (done)
                done = KLRequeteNoms(self).recalculDicoProfessionWithProfession(profession, QString());
            // Without a centre person the profession still enters the dictionary, and no person is
            // changed.
            if (done && pcID > 0) {
                KLIndividu person(pcID, self);
                // The person receives the whole field, not just the wording added: with "baker"
                // taken from "baker, mayor", the dictionary gains "baker" and the person keeps
                // "baker, mayor".
                done = person.setBAttProfessionSave(KLAttributedString(text));
            }
            // Ended before any alert, so the undo group is not left open while the user reads the
            // message.
            undo->endUndoGrouping();
            if (!done)
                KLFamilyFileAlerts::show(done.error());
            finish(done.ok());
        });
    return trimmed.text;
}

KLAttributedString MyDocument::attStrWithStringProfession(const QString &text)
{
    // A failed lookup is treated like one without matches: the text is still turned into an
    // attributed string, with an empty list of professions.
    const auto found = KLRequeteNoms(this).arrayIdProfessionInBothDbWithString(text, false);
    return KLProfession::attributedStringForProfessionStr(
        text, found ? found.value() : QList<qint64>(), this);
}

// --- Clicks in the tab ------------------------------------------------------------------------

void MyDocument::mouseDownInMediaViewer()
{
    endEditingInWindow();
}

void MyDocument::didMouseDownInView()
{
    // The edit is ended first, so that its text has been dealt with before the summary of the
    // centre person is shown.
    endEditingInWindow();
    navigation()->showResumeForPC();
}
