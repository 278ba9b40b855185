// The family around the centre person: creating or removing the parents,
// creating a spouse, a child or the spouse of a child, removing a child from
// a parent and deleting a union, with the questions these ask.
#include "MainDocument/MyDocument.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QPointer>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// The key's text with the names put in place of "%1", "%2"… in one pass: a
// "%" inside a name is shown as it is.
QString textWithNames(const char *key, const QStringList &names)
{
    return KLFamilyFileAlerts::withArguments(text(key), names);
}

QString nameWithDates(const KLIndividu &individu)
{
    return individu.strNomPrenomsDatesCourtes(true);
}

// A question whose "OK" goes on and whose "Cancel" stops.
void askToGoOn(KLAlertRequest::Style style, const QString &message, const QString &informative,
    std::function<void(bool)> answer)
{
    KLAlertService::confirm(style, message, informative, QString(), text("KLLOC_ANNULER"), std::move(answer));
}

bool isUndetermined(const KLIndividu &individu)
{
    return individu.sexe() == KLIndividu::kSexeIndetermine;
}

// The two spouses of a union as "husband & wife".
QString coupleNames(const KLUnion &union_, MyDocument *document)
{
    const KLIndividu epoux(union_.epouxID(), document);
    const KLIndividu epouse(union_.epouseID(), document);
    return epoux.strNomPrenomsWithPrefsOrder(true) + QStringLiteral(" & ")
        + epouse.strNomPrenomsWithPrefsOrder(true);
}

} // namespace

// --- Father and mother ------------------------------------------------------------------------

void MyDocument::willUndo()
{
    // Only an existing panel is told; without one there is nothing to do.
    if (KLSaisieParenteInterface *panel = subsystems().saisieParenteCtrl.get())
        panel->willUndo();
}

void MyDocument::creerPere(KLSaisieParenteInterface *fromPanel)
{
    creerParent(true, fromPanel);
}

void MyDocument::creerMere(KLSaisieParenteInterface *fromPanel)
{
    creerParent(false, fromPanel);
}

// Works as a toggle on the stored link: a centre person without that parent gets one created, and
// one who has it gets the link removed. The way depends on the tab and on the sender. In the
// grouped tab a call from elsewhere is handed to the panel, whereas a call from the panel itself
// is carried out here.
void MyDocument::creerParent(bool father, KLSaisieParenteInterface *fromPanel)
{
    // Null is passed because neither way below needs to know whether an edit was in progress.
    const std::optional<KLIndividu> centre = centreForCreation(fromPanel, nullptr);
    if (!centre)
        return;
    const bool groupedTab = isOngletSaisieGRPSelected();
    KLSaisieParenteInterface *panel = subsystems().saisieParenteCtrl.get();
    const qint64 parentID = father ? centre->codePere() : centre->codeMere();

    // A parent code below 1 means that no parent is linked.
    if (parentID < 1) {
        // The panel as sender gets the window even in the grouped tab, with its own fields.
        // Sending it back to ajoutPere() or ajoutMere() would only return the request to the panel
        // that made it.
        if (fromPanel || !groupedTab) {
            newPersonnageOfType(father ? 2 : 5, fromPanel ? fromPanel->tempParams() : QVariantMap());
            return;
        }
        if (!panel)
            return;
        // Nothing while the panel is already creating a row of that parent.
        const bool creatingThisParent
            = panel->creationParentEnCours() && panel->creationPereEnCours() == father;
        // A row being created for the other parent does not stop this one: with a father's row
        // open, asking for the mother still reaches ajoutMere().
        if (creatingThisParent)
            return;
        if (father)
            panel->ajoutPere();
        else
            panel->ajoutMere();
        return;
    }

    // The test on fromPanel ends the exchange with the panel: its call back as sender skips this
    // branch and reaches the removal below, instead of being handed to the panel again.
    if (!fromPanel && groupedTab) {
        // The panel cancels a row being created, or calls back as sender.
        if (panel) {
            if (father)
                panel->removePere();
            else
                panel->removeMere();
        }
        return;
    }
    // Reached here only with the panel as sender, and the link then goes without a question.
    if (groupedTab) {
        removeParentOfCentre(father);
        return;
    }
    const KLIndividu parent(parentID, this);
    const QString informative
        = textWithNames(father ? "KLLOC_ALERT_SUPPRESSION_PERE_INFO" : "KLLOC_ALERT_SUPPRESSION_MERE_INFO",
            { nameWithDates(*centre), nameWithDates(parent) });
    QPointer<MyDocument> self(this);
    // The answer may come after the document has closed or moved to another person. So the
    // callback holds a guarded pointer and the centre's code, and removes nothing unless that same
    // person is still at the centre.
    const qint64 centreID = centre->codeID();
    askToGoOn(KLAlertRequest::Style::Critical,
        text(father ? "KLLOC_ALERT_SUPPRESSION_PERE_MESS" : "KLLOC_ALERT_SUPPRESSION_MERE_MESS"), informative,
        [self, father, centreID](bool confirmed) {
            if (!confirmed || !self || !self->connection())
                return;
            const std::optional<KLIndividu> &now = self->navigation()->indiCentral();
            if (now && now->codeID() == centreID)
                self->removeParentOfCentre(father);
        });
}

// Acts on whoever is the centre person at the time of the call, so a caller that waited for an
// answer has to check the person first. The false passed to supprLienEnfant() means that no
// further question is asked.
void MyDocument::removeParentOfCentre(bool father)
{
    const std::optional<KLIndividu> centre = navigation()->indiCentral();
    if (!centre)
        return;
    // Read from the file: the link removed is the one stored now.
    const KLIndividu child(centre->codeID(), this);
    const qint64 parentID = father ? child.codePere() : child.codeMere();
    if (parentID < 1)
        return;
    supprLienEnfant(child, KLIndividu(parentID, this), false);
}

void MyDocument::creerPereForEnfant(const KLIndividu &child)
{
    // The child's code is stored before the window is built. The child also travels as
    // "indiReference", which newPersonnageOfType() takes as the reference person in place of the
    // centre person, so the child need not be at the centre.
    m_currentEnfantFromArbreDyn = child.codeID();
    newPersonnageOfType(14, { { QStringLiteral("indiReference"), QVariant::fromValue(child) } });
}

void MyDocument::creerMereForEnfant(const KLIndividu &child)
{
    m_currentEnfantFromArbreDyn = child.codeID();
    newPersonnageOfType(15, { { QStringLiteral("indiReference"), QVariant::fromValue(child) } });
}

// --- Spouses and children ---------------------------------------------------------------------

void MyDocument::openRoleOrPanelRow(int type, bool fromPanel, const QVariantMap &fields, bool editing)
{
    if (!fromPanel && isOngletSaisieGRPSelected()) {
        // The panel is looked up when the row is added, not when it is asked for. It may have gone
        // during the delay, and then nothing is added.
        const auto addRow = [type](MyDocument &document) {
            if (KLSaisieParenteInterface *panel = document.subsystems().saisieParenteCtrl.get()) {
                if (type == 10)
                    panel->ajoutLigneUnion();
                else
                    panel->ajoutLigneEnfant();
            }
        };
        if (editing) {
            // The edit just ended in the panel settles first.
            QPointer<MyDocument> self(this);
            deferCall(500, [self, addRow] {
                if (self)
                    addRow(*self);
            });
        } else {
            addRow(*this);
        }
        return;
    }
    newPersonnageOfType(type, fields);
}

// Common start of the creations around the centre person: records who sent the request, asks
// whether the window may be left, then returns a copy of the centre person. An empty result means
// the caller must stop. The sender is recorded first, so it is set even when the creation is then
// refused.
std::optional<KLIndividu> MyDocument::centreForCreation(KLSaisieParenteInterface *fromPanel, bool *editing)
{
    setSenderForCreationIsSaisieParente(fromPanel != nullptr);
    // A request from the panel skips this question and leaves editing untouched, which is why
    // callers set it to false beforehand.
    if (!fromPanel && leaveRefused(editing))
        return std::nullopt;
    std::optional<KLIndividu> centre = navigation()->indiCentral();
    if (!centre || centre->codeID() < 1)
        return std::nullopt;
    return centre;
}

void MyDocument::openRoleAfterQuestion(
    int type, KLSaisieParenteInterface *fromPanel, const QString &question, bool editing)
{
    const bool panelSent = fromPanel != nullptr;
    // The panel's fields are copied before any question is put up. The callback then needs only
    // the copy and the flag, not a panel pointer that could have gone by the time of the answer.
    const QVariantMap fields = fromPanel ? fromPanel->tempParams() : QVariantMap();
    // An empty question means there is nothing to confirm, and the creation goes on at once.
    if (question.isEmpty()) {
        openRoleOrPanelRow(type, panelSent, fields, editing);
        return;
    }
    QPointer<MyDocument> self(this);
    askToGoOn(KLAlertRequest::Style::Informational, question, text("KLLOC_ALERT_CONTINUER"),
        [self, type, panelSent, fields, editing](bool confirmed) {
            if (confirmed && self)
                self->openRoleOrPanelRow(type, panelSent, fields, editing);
        });
}

void MyDocument::creerUnion(KLSaisieParenteInterface *fromPanel)
{
    bool editing = false;
    const std::optional<KLIndividu> centre = centreForCreation(fromPanel, &editing);
    if (!centre)
        return;
    // The sex is tested before any question, so nobody is asked to confirm a creation that would
    // then be turned down.
    if (isUndetermined(*centre)) {
        alertIndividuSexeIndeterminePourCreationConjoint(*centre);
        return;
    }
    // A person marked as having had no union can still get one, but only after confirming.
    const QString question = centre->sansAlliance()
        ? textWithNames("KLLOC_ALERT_ADD_ENFANT_SANS_ALLIANCE", { nameWithDates(*centre) })
        : QString();
    openRoleAfterQuestion(10, fromPanel, question, editing);
}

void MyDocument::creerEnfant(KLSaisieParenteInterface *fromPanel)
{
    bool editing = false;
    const std::optional<KLIndividu> centre = centreForCreation(fromPanel, &editing);
    if (!centre)
        return;
    if (isUndetermined(*centre)) {
        KLAlertService::open(KLAlertRequest::Style::Informational,
            textWithNames("KLLOC_ALERT_NO_SEXE_MESS", { nameWithDates(*centre) }),
            text("KLLOC_ALERT_NO_SEXE_ADD_ENFANT_INFO"));
        return;
    }
    // Only the marks are read: the sex of the selected spouse is not tested.
    const std::optional<KLIndividu> conjoint = navigation()->selectedConjoint();
    // The marks choose the wording. With both set, the question names both persons; with one set,
    // it names the person who bears it; with none, question stays empty and the creation goes on
    // unasked. Without a selected spouse only the centre's mark counts.
    const bool centreMarked = centre->sansPosterite();
    const bool conjointMarked = conjoint && conjoint->sansPosterite();
    QString question;
    if (centreMarked && conjointMarked)
        question = textWithNames("KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_2",
            { nameWithDates(*centre), nameWithDates(*conjoint) });
    else if (centreMarked || conjointMarked)
        question = textWithNames("KLLOC_ALERT_ADD_ENFANT_SANS_DESCENDANCE_1",
            { nameWithDates(conjointMarked ? *conjoint : *centre) });
    openRoleAfterQuestion(11, fromPanel, question, editing);
}

void MyDocument::creerConjointEnfant(KLSaisieParenteInterface *fromPanel)
{
    // These first steps mirror centreForCreation(), which does not fit here because the person
    // needed is the selected child. Role 12 opens the window in every tab, so no editing flag is
    // kept.
    setSenderForCreationIsSaisieParente(fromPanel != nullptr);
    if (!fromPanel && leaveRefused())
        return;
    const std::optional<KLIndividu> child = navigation()->selectedChild();
    if (!child)
        return;
    if (isUndetermined(*child)) {
        alertIndividuSexeIndeterminePourCreationConjoint(*child);
        return;
    }
    newPersonnageOfType(12, fromPanel ? fromPanel->tempParams() : QVariantMap());
}

// --- Removing a child, deleting a union --------------------------------------------------------

void MyDocument::supprLienSelectedEnfant()
{
    if (leaveRefused())
        return;
    const std::optional<KLIndividu> child = navigation()->selectedChild();
    const std::optional<KLIndividu> centre = navigation()->indiCentral();
    if (child && centre)
        supprLienEnfant(*child, *centre, true);
}

// Removes the link between a child and one parent, with or without a question first. Only the two
// codes are kept for the answer, and the links are read again at that moment. When given, done is
// told true after a removal, and false after a refusal, a link that no longer exists or a failed
// request.
void MyDocument::supprLienEnfant(
    const KLIndividu &child, const KLIndividu &parent, bool avecAlerte, std::function<void(bool)> done)
{
    const qint64 childID = child.codeID();
    const qint64 parentID = parent.codeID();
    QPointer<MyDocument> self(this);
    auto remove = [self, childID, parentID, done](bool confirmed) {
        const auto finish = [&done](bool removed) {
            if (done)
                done(removed);
        };
        if (!confirmed || !self || !self->connection()) {
            finish(false);
            return;
        }
        MyDocument &document = *self;
        // The links as the file holds them now.
        const KLIndividu stored(childID, &document);
        // The parent's side comes from the stored child, not from the caller. With a stored father
        // 12 and mother 15, a parentID of 15 makes father false and matches the mother, so her
        // link goes; a parentID of 20 matches neither and ends below.
        const bool father = stored.codePere() == parentID;
        if (!stored.isStored() || parentID < 1 || (!father && stored.codeMere() != parentID)) {
            finish(false);
            return;
        }
        // Read before the removal, because Sosa numbers follow the line of descent and the parent
        // may lose its number with the link.
        const bool parentHeldSosa = KLIndividu(parentID, &document).isSosa();
        document.m_newIndiType = father ? 3 : 4;
        KLUndoManager *undo = document.undoManager();
        undo->beginUndoGrouping();
        KLRequeteUnions requete(&document);
        const KLResult<void> removed = father ? requete.removeLienPereForEnfantID(childID)
                                              : requete.removeLienMereForEnfantID(childID);
        // Sent inside the undo group, so whatever it registers for undo belongs to the same step
        // as the removal.
        if (removed && parentHeldSosa)
            document.notifChangeShowNumeroSosa();
        // The group is closed before the result is tested, so a failed removal does not leave it
        // open while the alert is shown.
        undo->endUndoGrouping();
        if (!removed) {
            KLFamilyFileAlerts::show(removed.error());
            finish(false);
            return;
        }
        // The link's removal announced the change itself.
        undo->setActionName(document.strLabelMenuUndo());
        finish(true);
    };
    // Both ways run the same closure, so the checks on the stored links also hold when no question
    // is asked.
    if (!avecAlerte) {
        remove(true);
        return;
    }
    askToGoOn(KLAlertRequest::Style::Critical, text("KLLOC_ALERT_SUPPRESSION_ENFANT_MESS"),
        textWithNames("KLLOC_ALERT_SUPPRESSION_ENFANT_INFO", { nameWithDates(parent), nameWithDates(child) }),
        std::move(remove));
}

// Deletes the selected union if it has no children. The grouped tab deletes it at once, the other
// tabs after a confirmation.
void MyDocument::removeUnion()
{
    if (leaveRefused())
        return;
    const std::optional<KLUnion> selected = navigation()->selectedUnion();
    if (!selected || selected->codeID() < 1)
        return;
    // Read from the file: its children are those it has now.
    const KLUnion union_(selected->codeID(), this);
    // A true answer from the alert function means that the deletion may go on; when it is false,
    // the user has already been told why.
    if (!union_.isStored() || !alertSuppressionUnionImpossible(union_))
        return;
    const qint64 unionID = union_.codeID();
    QPointer<MyDocument> self(this);
    auto remove = [self, unionID](bool confirmed) {
        if (!confirmed || !self || !self->connection())
            return;
        // Views are notified only after a successful deletion; a failure shows its error and posts
        // nothing.
        const KLResult<void> deleted = KLRequeteUnions(self.data()).deleteUnion(unionID, true, 0);
        if (!deleted) {
            KLFamilyFileAlerts::show(deleted.error());
            return;
        }
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, self.data(),
            { { QStringLiteral("KLMustSelectFirstUnion"), QString() }, { KLDOCUMENT_URL, self->fileURL() } });
    };
    if (isOngletSaisieGRPSelected()) {
        remove(true);
        return;
    }
    askToGoOn(KLAlertRequest::Style::Critical, text("KLLOC_ALERT_SUPPRESSION_UNION_MESS"),
        textWithNames("KLLOC_ALERT_SUPPRESSION_UNION_INFO", { coupleNames(union_, this) }),
        std::move(remove));
}

// --- Alerts -----------------------------------------------------------------------------------

void MyDocument::alertIndividuSexeIndeterminePourCreationConjoint(const KLIndividu &individu)
{
    KLAlertService::open(KLAlertRequest::Style::Informational,
        textWithNames("KLLOC_ALERT_NO_SEXE_MESS", { nameWithDates(individu) }),
        text("KLLOC_ALERT_NO_SEXE_ADD_CONJOINT_INFO"));
}

// Returns true, without any alert, when the union has no children and may be deleted. Otherwise it
// explains the refusal and returns false.
bool MyDocument::alertSuppressionUnionImpossible(const KLUnion &union_)
{
    if (union_.enfantsID().isEmpty())
        return true;
    KLAlertService::open(KLAlertRequest::Style::Critical, text("KLLOC_ALERT_SUPPRESSION_UNION_MESS"),
        textWithNames("KLLOC_ALERT_SUPPRESSION_UNION_AVEC_ENFANT_INFO", { coupleNames(union_, this) }));
    return false;
}

// This overload and the one for a union differ only in how they name the owner; both end in the
// version that takes the name as text.
void MyDocument::alertAddLieuForEvent(
    const KLEvenement &evenement, const KLIndividu &owner, std::function<void(bool)> answer)
{
    alertAddLieuForEvent(evenement, owner.strNomPrenomsWithPrefsOrder(true), std::move(answer));
}

void MyDocument::alertAddLieuForEvent(
    const KLEvenement &evenement, const KLUnion &owner, std::function<void(bool)> answer)
{
    alertAddLieuForEvent(evenement, owner.strNomsPrenoms(), std::move(answer));
}

void MyDocument::alertAddLieuForEvent(
    const KLEvenement &evenement, const QString &ownerName, std::function<void(bool)> answer)
{
    const KLLieu lieu(evenement.codeLieu(), this);
    const QString message = textWithNames("KLLOC_USED_LIEU_MESS",
        { KLEvenement::strTypeEvenement(evenement.eventType(), true), ownerName, lieu.strLieuComplet() });
    askToGoOn(KLAlertRequest::Style::Informational, message, text("KLLOC_USED_LIEU_INFO"),
        [answer = std::move(answer)](bool confirmed) {
            // The caller may pass no function: calling an empty std::function would throw, so the
            // answer is then dropped.
            if (answer)
                answer(confirmed);
        });
}
