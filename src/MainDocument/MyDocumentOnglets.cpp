// The main tabs of the document's window, the clicks in the boxes of the
// family core and the document as delegate of the person-entry fields.
#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

using namespace KLMainTabs;

namespace
{

// These two names must match the object names of the entry fields. controlTextDidEndEditing
// recognises a field by them, and an edit in a field with another name is not saved there.
const QString kFieldPrenom = QStringLiteral("textFieldSaisiePrenom");
const QString kFieldProfession = QStringLiteral("textFieldSaisieProfession");

// A null field gives an empty name, which matches neither constant.
QString fieldName(const QObject *field)
{
    return field ? field->objectName() : QString();
}

// The media strips of a tab, the grouped entry's own strip included.
QList<KLMainTabMediaStrip *> stripsOfTab(const KLMainTabsParts &parts, int tab)
{
    QList<KLMainTabMediaStrip *> strips;
    switch (tab) {
    case kOngletNoyau:
        strips << parts.pcMediaCtrl;
        break;
    case kOngletSaisieIndi:
        strips << parts.saisieIndiMediaCtrl << parts.saisieUnionMediaCtrl;
        break;
    case kOngletSaisieGroupe:
        // The grouped entry's controller is dereferenced to reach its strip, so it needs its own
        // test; null strips themselves are removed after the switch.
        if (parts.saisieGRPController)
            strips << parts.saisieGRPController->saisieGPRMediaController();
        break;
    default:
        break;
    }
    // Callers use the strips without testing them, so null parts must not leave this function.
    strips.removeAll(nullptr);
    return strips;
}

} // namespace

KLMainTabsView *MyDocument::mainTabsView() const
{
    return m_window ? m_window->mainTabsView() : nullptr;
}

// Without a window the selected tab is remembered in m_mainTabSansFenetre, so navigation gives
// consistent answers either way.
int MyDocument::selectedMainTabIndex() const
{
    if (KLMainTabsView *view = mainTabsView())
        return view->selectedMainTab();
    return m_mainTabSansFenetre;
}

// The sense is inverted: cancelLeave() returning true means the user's place must be kept, and the
// tab change is refused.
bool MyDocument::tabViewShouldSelectTabViewItem()
{
    return !cancelLeave();
}

// Closes what the old tab had running, selects the new tab, then prepares the one shown. It
// returns false, with nothing closed or selected, for an index of kNbOnglets or more and for a
// refused departure. A negative index keeps the current tab but still runs the closing and
// preparing steps on it.
bool MyDocument::navigateToMainTabItem(int index)
{
    KLMainTabsView *view = mainTabsView();
    const int leaving = selectedMainTabIndex();
    if (index >= kNbOnglets)
        return false;
    // The question about leaving is put only for a real change of tab; choosing the current tab
    // again or passing a negative index skips it.
    if (index >= 0 && index != leaving && !tabViewShouldSelectTabViewItem())
        return false;

    // leaving was read before the selection changes. After selectMainTab the same call would give
    // the new tab, and the old tab's slideshows would go on.
    for (KLMainTabMediaStrip *strip : stripsOfTab(m_mainTabsParts, leaving))
        strip->closeDiaporama();
    if (index >= 0) {
        if (view)
            view->selectMainTab(index);
        else
            m_mainTabSansFenetre = index;
    }
    const KLAppController *controller = KLAppController::shared();
    // The ordinary background is set first whatever the tab; the family core then replaces it in
    // the switch. Leaving the core therefore restores the ordinary colour.
    if (view)
        view->setVueFondColor(controller ? controller->windowBackgroundColor() : QColor());

    // Read again rather than taken from index, which may be negative. The preparation below must
    // follow the tab really shown.
    const int shown = selectedMainTabIndex();
    switch (shown) {
    case kOngletNoyau:
        if (view)
            view->setVueFondColor(controller ? controller->windowBackgroundColorNoyau() : QColor());
        break;
    case kOngletSaisieIndi: {
        if (view) {
            const QList<qreal> widths = view->identitySplitWidths();
            // Two widths are needed before at(0) and at(1) may be read; with fewer the divider is
            // left alone.
            if (widths.size() >= 2 && identityDividerMustMove(widths.at(0), widths.at(1)))
                view->setIdentitySplitDivider(kIdentityDividerPosition);
        }
        if (KLMainTabPersonEntry *entry = m_mainTabsParts.saisieIndi) {
            entry->setShowRubriquesMasquees(false);
            entry->checkRubriquesMasquees(false);
            entry->positionneSaisieIndiDebutWithAnimation(false);
        }
        break;
    }
    case kOngletSaisieGroupe:
        if (m_mainTabsParts.saisieGRPController)
            m_mainTabsParts.saisieGRPController->becomeActiveTab();
        break;
    case kOngletArbreDyn:
        if (m_mainTabsParts.gestionArbreDyn)
            m_mainTabsParts.gestionArbreDyn->positionneCases();
        break;
    default:
        break;
    }
    // This tests index, not shown: a negative index on the grouped entry runs becomeActiveTab
    // above but does not put its views back at the start.
    if (index == kOngletSaisieGroupe && m_mainTabsParts.saisieGRPController)
        m_mainTabsParts.saisieGRPController->positionneVuesWithAnimationDebut(false);
    for (KLMainTabMediaStrip *strip : stripsOfTab(m_mainTabsParts, shown))
        strip->showHud(false);
    return true;
}

void MyDocument::afficheOngletPrecedent()
{
    // A negative result means there is no tab on that side. 0 is a valid tab, hence the comparison
    // with 0 instead of a plain truth test.
    if (const int previous = ongletPrecedent(selectedMainTabIndex()); previous >= 0)
        navigateToMainTabItem(previous);
}

void MyDocument::afficheOngletSuivant()
{
    if (const int next = ongletSuivant(selectedMainTabIndex()); next >= 0)
        navigateToMainTabItem(next);
}

// The tab is changed before the person. If the change is refused the centre person stays, and with
// an identifier of 0 or less only the tab changes.
void MyDocument::navigateToSaisieIndi(qint64 codeID)
{
    if (!navigateToMainTabItem(kOngletSaisieIndi) || codeID <= 0)
        return;
    KLMainTabPersonEntry *entry = m_mainTabsParts.saisieIndi;
    if (entry)
        entry->setShowRubriquesMasquees(false);
    navigation()->loadPCWithCodeID(codeID, false);
    // navigateToMainTabItem has already done this check and positioning, but for the former centre
    // person; both are repeated now that the new one has been requested.
    if (entry) {
        entry->checkRubriquesMasquees(false);
        entry->positionneSaisieIndiDebutWithAnimation(false);
    }
}

void MyDocument::indiCentralChangedWithId(qint64 codeID)
{
    navigation()->loadPCWithCodeID(codeID, false);
}

// --- The family core ------------------------------------------------------------------

KLNoyauRelatives MyDocument::noyauRelatives()
{
    // Only the presence of each relative is passed on, which is what
    // KLBoxNoyauAction::forDoubleClick receives to choose its action.
    const KLIndiNavigation &nav = *navigation();
    KLNoyauRelatives relatives;
    relatives.indiCentral = nav.indiCentral().has_value();
    relatives.pere = nav.lePere().has_value();
    relatives.mere = nav.laMere().has_value();
    relatives.gpPaternel = nav.gpPaternel().has_value();
    relatives.gmPaternelle = nav.gmPaternelle().has_value();
    relatives.gpMaternel = nav.gpMaternel().has_value();
    relatives.gmMaternelle = nav.gmMaternelle().has_value();
    return relatives;
}

void MyDocument::didClickInBoxNoyau(const KLBoxNoyauInfo &box)
{
    KLIndiNavigation &nav = *navigation();
    if (box.boxType == 11 && box.clickInZoneUnion) {
        const QList<KLCoupleUnionConjoint> &unions = nav.unions();
        // With two unions, indexes 0 and 1 pass. Any other index ends the click here, without
        // falling through to the summary code below.
        if (box.indexInCollectionView < 0 || box.indexInCollectionView >= unions.size())
            return;
        // The union's identifier as the 64-bit number it is.
        const qint64 unionID = unions.at(box.indexInCollectionView).couple().codeID();
        // The navigation may have no main document; the notification then carries an empty URL
        // beside the union's identifier.
        const MyDocument *owner = nav.mainDocument();
        KLNotificationCenter::defaultCenter().post(KLSelectionUnionHasChanged, nullptr,
            { { QStringLiteral("CodeID"), QVariant::fromValue(unionID) },
                { KLDOCUMENT_URL, owner ? owner->fileURL() : QUrl() } });
        return;
    }
    // Not exclusive with the test that follows: a box of type 9 with a positive titleValue first
    // clears the spouses and the summary, then shows the summary of that person.
    if (box.boxType == 9) {
        nav.deselectConjoints();
        nav.showResumeForIndiId(0);
    }
    if (box.titleValue > 0)
        nav.showResumeForIndiId(box.titleValue);
}

void MyDocument::didDoubleClickInBoxNoyau(const KLBoxNoyauInfo &box)
{
    // The choice is made by KLBoxNoyauAction from the box and the relatives present; the switch
    // only carries it out.
    const KLBoxNoyauAction action = KLBoxNoyauAction::forDoubleClick(box, noyauRelatives());
    switch (action.kind) {
    case KLBoxNoyauAction::Nothing:
        break;
    case KLBoxNoyauAction::Open:
        navigateToSaisieIndi(action.codeID);
        break;
    case KLBoxNoyauAction::NouveauPersonnage:
        nouveauPersonnage();
        break;
    case KLBoxNoyauAction::CreerPere:
        creerPere();
        break;
    case KLBoxNoyauAction::CreerMere:
        creerMere();
        break;
    case KLBoxNoyauAction::NewPersonnageOfType:
        newPersonnageOfType(action.role, {});
        break;
    case KLBoxNoyauAction::CreerUnion:
        creerUnion();
        break;
    case KLBoxNoyauAction::CreerEnfant:
        creerEnfant();
        break;
    case KLBoxNoyauAction::SpouseUnionArea:
    case KLBoxNoyauAction::SpouseOpen:
        // The middle tab is brought to index 0 before leaving for the person's entry, which is the
        // one difference from a plain Open.
        navigation()->navigateOngletInTabMilieu(0);
        navigateToSaisieIndi(action.codeID);
        break;
    }
}

void MyDocument::didDoubleClickInListeUnions()
{
    if (const std::optional<KLIndividu> &conjoint = navigation()->selectedConjoint())
        navigateToSaisieIndi(conjoint->codeID());
}

void MyDocument::refreshVueFondNoyau()
{
    if (KLMainTabsView *view = mainTabsView())
        view->refreshVueFond();
}

// --- The person-entry fields ------------------------------------------------------------------

void MyDocument::controlTextDidBeginEditing(QObject *field, const QString &text)
{
    (void)field;
    // Kept until the end of the edit, where controlTextDidEndEditing compares it with the final
    // text to decide whether anything needs saving.
    m_stringWhenEditingBegins = text;
}

void MyDocument::controlTextDidChange(QObject *field)
{
    if (KLMainTabCompletion *completion = m_mainTabsParts.winCompletionsController)
        completion->loadCompletionsForField(field, completionKindForField(fieldName(field)), *this);
}

bool MyDocument::controlTextShouldEndEditing(QObject *field)
{
    KLMainTabCompletion *completion = m_mainTabsParts.winCompletionsController;
    // Without a completion controller nothing can hold the field back, so the edit may end.
    return !completion || completion->textFieldShouldEndEditing(field);
}

// A value comes back only for an unchanged profession field with a centre person: the stored
// attributed profession. After a save, a failure or an edit in another field the result is empty.
std::optional<KLAttributedString> MyDocument::controlTextDidEndEditing(
    QObject *field, const QString &text, const KLAttributedString &value)
{
    // Told before the early returns below, so the completion learns of the end of the edit even
    // when nothing is saved.
    if (KLMainTabCompletion *completion = m_mainTabsParts.winCompletionsController)
        completion->fieldDidEndEditing();
    const QString name = fieldName(field);
    const std::optional<KLIndividu> &centre = navigation()->indiCentral();
    if (editUnchanged(m_stringWhenEditingBegins, text)) {
        if (name == kFieldProfession && centre)
            return centre->bAttProfessionSave();
        return std::nullopt;
    }
    m_stringWhenEditingBegins.reset();
    if (!centre || (name != kFieldPrenom && name != kFieldProfession))
        return std::nullopt;
    // The navigation gives a const person, so the setters need a local one to work on.
    KLIndividu person = *centre;
    if (name == kFieldPrenom) {
        person.setPrenoms(prenomsForSave(text));
        if (const KLResult<void> saved = person.saveIndividuWithUndo(); !saved) {
            KLFamilyFileAlerts::show(saved.error());
            return std::nullopt;
        }
    } else if (!person.setBAttProfessionSave(value)) {
        // The setter has told the user.
        return std::nullopt;
    }
    // Reached only after a successful save. The failing branches return before it, so observers
    // are not told of a change that did not happen.
    postDatabaseHasChanged(this);
    return std::nullopt;
}

void MyDocument::didBecomeFirstResponder(bool insideInfosIndi)
{
    if (insideInfosIndi)
        navigation()->showResumeForPC();
}
