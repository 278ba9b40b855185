// Linking a person to the family of another in a role, the new-person
// window's return, and the kinship checks that follow a new link.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequete.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLKinshipSteps.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QPointer>

namespace
{

QString localized(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Both values make the person a father. They differ in who receives him: didChooseNewIndi() links
// 14 to m_currentEnfantFromArbreDyn, while 2 goes through addLien() to the centre person.
bool isFatherRole(int type)
{
    return type == 2 || type == 14;
}

bool isMotherRole(int type)
{
    return type == 5 || type == 15;
}

// 6 and 7 are reached through the father, 8 and 9 through the mother; 6 and 8 are linked as a
// father, 7 and 9 as a mother.
bool isGrandparentRole(int type)
{
    return type >= 6 && type <= 9;
}

// Whether the group of the person's rules holds now; the checker is freed.
bool groupHolds(MyDocument *document, qint64 person, bool (KLControleurCoherence::*question)())
{
    KLControleurCoherence controleur(person, document, false);
    const bool holds = (controleur.*question)();
    controleur.free();
    return holds;
}

// A link of data access that failed is told; true when it was made.
bool linked(const KLResult<void> &result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
    return result.ok();
}

// An empty callback is accepted: didChooseNewIndi() opens its command with one.
void call(const std::function<void()> &done)
{
    if (done)
        done();
}

} // namespace

// --- One command's offers ---------------------------------------------------------------

std::function<void()> MyDocument::beginKinshipCommand(std::function<void()> done)
{
    // Commands nest, and the offers made are forgotten when the outermost one ends. When
    // didChooseNewIndi() calls addLien(), which calls addLienToIndi(), the depth goes 1, 2, 3, and
    // the set is emptied on the way back to 0. Each path out of a command must therefore call the
    // returned function, or old offers would silence later ones.
    ++m_kinshipCommandDepth;
    QPointer<MyDocument> self(this);
    return klOnce([self, done = std::move(done)] {
        if (!self)
            return;
        // The set is emptied before done runs, so whatever done starts after the outermost command
        // begins with no remembered offers.
        if (--self->m_kinshipCommandDepth <= 0) {
            self->m_kinshipCommandDepth = 0;
            self->m_kinshipOffersMade.clear();
        }
        call(done);
    });
}

// Tests and records in one call: the first call for parent 12 and person 40 returns false and
// stores the pair, the second returns true. The order matters, as (40, 12) is another offer. Call
// it only when the question is really about to be asked.
bool MyDocument::offerAlreadyMade(qint64 parentID, qint64 personID)
{
    const QPair<qint64, qint64> offer(parentID, personID);
    if (m_kinshipOffersMade.contains(offer))
        return true;
    m_kinshipOffersMade.insert(offer);
    return false;
}

// --- The new-person window's return -----------------------------------------------------

void MyDocument::didChooseNewIndi(qint64 codeID, qint64 unionID, bool creation)
{
    forgetNewIndiWinController();
    QPointer<MyDocument> self(this);
    // Copied now because the callbacks below can run after several questions, and they must keep
    // the type this window was opened for.
    const int type = m_newIndiType;
    // The linking and the offers after it are one command: a person declined
    // by the first is not asked again by the second.
    auto command = beginKinshipCommand({});

    // After the linking: the main tabs, the offers, the grouped entry panel.
    auto finish = [self, codeID, type, command] {
        if (!self)
            return;
        if (KLAppController *controller = KLAppController::shared())
            controller->refreshDocumentsMainTabView();
        auto last = [self, codeID, command] {
            if (!self)
                return;
            if (self->senderForCreationIsSaisieParente()) {
                if (KLSaisieParenteInterface *panel = self->subsystems().saisieParenteCtrl.get())
                    panel->retourSaisieFlash(codeID);
            }
            // Cleared only after the last offer, since addLienToIndi() still reads the flag for
            // links accepted during the offers.
            self->m_didLinkExistingIndi = false;
            command();
        };
        // A new spouse is offered to the children of the centre person, a new father or mother to
        // the siblings of the centre person. The other types have no offer to make at this stage.
        if (type == 10 && codeID > 0)
            self->checkEnfantsApresAjoutConjoint(codeID, last);
        else if ((type == 2 || type == 5) && codeID > 0)
            self->checkFratrieApresAddLienParent(codeID, self->navigation()->indiCentralID(), last);
        else
            last();
    };
    // With no person to link, finish must still run: it refreshes the tabs, resets the flag and
    // ends the command.
    if (codeID == 0) {
        finish();
        return;
    }

    // The descent tests in addLien() and addLienToIndi() run only while this is true, that is, for
    // a person who was picked rather than created.
    m_didLinkExistingIndi = !creation;
    // The person, his union and his links form the one group the window
    // opened, closed once the linking and its questions are over.
    auto done = klOnce([self, finish] {
        if (!self)
            return;
        // Without an undo manager there is no group to close, but finish still has to run.
        if (KLUndoManager *undo = self->undoManager()) {
            undo->setActionName(self->strLabelMenuUndo());
            undo->endUndoGrouping();
        }
        finish();
    });
    switch (type) {
    case 0: {
        initialDeCujus();
        postDatabaseHasChanged(this);
        KLIndiNavigation *nav = navigation();
        nav->loadPCWithCodeID(codeID, false);
        // If there is still no centre person the load is tried once more. Otherwise, when the
        // table holds exactly one person, a second load is deferred; the callback checks that the
        // document is still alive.
        if (nav->indiCentralID() < 1)
            nav->loadPCWithCodeID(codeID, false);
        else if (KLRequete(this).nbEltsInTable(QStringLiteral("Individus")) == 1)
            deferCall(500, [self, codeID] {
                if (self)
                    self->reloadAfterFirstCreation(codeID);
            });
        done();
        break;
    }
    case 14:
    case 15:
        // The receiver is the person kept in m_currentEnfantFromArbreDyn, not the centre person.
        // done is handed over, so the undo group stays open until the offers raised by the link
        // are answered.
        addLienToIndi(codeID, m_currentEnfantFromArbreDyn, type, done);
        break;
    case 10:
    case 12:
        // No link is written here for these two types; the notification carries the union id for
        // its receivers.
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, this,
            { { KLMustSelectNewUnion, QVariant::fromValue(unionID) }, { KLDOCUMENT_URL, fileURL() } });
        done();
        break;
    default:
        addLien(codeID, type, [self, codeID, type, done] {
            // For a child, the panel is told and the child selected before done closes the undo
            // group.
            if (self && type == 11) {
                if (KLSaisieParenteInterface *panel = self->subsystems().saisieParenteCtrl.get())
                    panel->documentDidCreateEnfant();
                self->navigation()->selectChildById(codeID);
            }
            done();
        });
        break;
    }
}

void MyDocument::reloadAfterFirstCreation(qint64 codeID)
{
    navigation()->loadPCWithCodeID(codeID, false);
}

bool MyDocument::alertAddExistingUnionForEpoux(qint64 epouxID, qint64 epouseID)
{
    // The couple is filled in just to put the question to it; no save is called here.
    KLUnion couple(this);
    couple.setEpouxID(epouxID);
    couple.setEpouseID(epouseID);
    return couple.shouldCreateUnion();
}

void MyDocument::alertNewChildWithParents(const KLIndividu &individu, std::function<void(bool)> done)
{
    // Without parents there is nothing to confirm, and done runs before this method returns.
    // Callers must be ready for both an immediate and a later answer.
    if (!individu.hasParents()) {
        done(true);
        return;
    }
    const QString message = KLFamilyFileAlerts::withArguments(
        localized("KLLOC_ALERT_NEWCHILD_WITH_PARENTS_MESS"), { individu.strNomPrenomsWithPrefsOrder(true) });
    KLAlertService::confirm(KLAlertRequest::Style::Informational, message,
        localized("KLLOC_ALERT_NEWCHILD_WITH_PARENTS_INFO"), QString(), localized("KLLOC_ANNULER"),
        std::move(done));
}

// --- Linking ------------------------------------------------------------------------------

void MyDocument::addLien(qint64 codeID, int type, std::function<void()> done)
{
    // From here on done also ends the command level, so each early return below has to call it.
    done = beginKinshipCommand(std::move(done));
    KLIndiNavigation *nav = navigation();
    const std::optional<KLIndividu> centre = nav->indiCentral();
    if (!centre || codeID < 1) {
        done();
        return;
    }
    const qint64 centreID = centre->codeID();
    // The parent whose siblings are offered the new grandparent, read before
    // the link reloads the navigation.
    const qint64 pereID = nav->lePere() ? nav->lePere()->codeID() : 0;
    // 0 stands for an unknown parent; checkFratrieApresAddLienParent() ends at once for an id
    // below 1, so no offer follows.
    const qint64 mereID = nav->laMere() ? nav->laMere()->codeID() : 0;
    QPointer<MyDocument> self(this);

    auto offers = [self, codeID, type, centreID, pereID, mereID, done] {
        if (!self)
            return;
        // The siblings asked are those of the person who received the parent. If the centre
        // person's father is 20 and 50 is added as type 6, the siblings of 20 who have no father
        // are offered 50.
        if (type == 2 || type == 5)
            self->checkFratrieApresAddLienParent(codeID, centreID, done);
        else if (type == 6 || type == 7)
            self->checkFratrieApresAddLienParent(codeID, pereID, done);
        else if (type == 8 || type == 9)
            self->checkFratrieApresAddLienParent(codeID, mereID, done);
        else {
            if (type == 11)
                self->navigation()->selectChildById(codeID);
            done();
        }
    };
    auto link = [self, codeID, type, centreID, offers] {
        if (self)
            self->addLienToIndi(codeID, centreID, type, offers);
    };
    // Type 11 needs the steps below because addLienToIndi() writes no parent link for it; that
    // later call just renumbers and goes on to the offers.
    if (type != 11) {
        link();
        return;
    }

    const KLIndividu enfant(codeID, this);
    // Refuses a loop: if 3 is the father of centre person 5, taking 3 as a child of 5 would make 3
    // his own ancestor.
    if (m_didLinkExistingIndi && centre->estDescendantDe(codeID)) {
        alerteLienRecursifForIndi(codeID, centreID);
        done();
        return;
    }
    alertNewChildWithParents(enfant, [self, codeID, centre = *centre, link, done](bool accepted) {
        if (!self)
            return;
        if (!accepted) {
            done();
            return;
        }
        KLControleurCoherence controleur(centre.codeID(), self, false);
        // Measured before the link is written. The notice further down appears only if the
        // children's rules held before and fail after, so an incoherence that was already there is
        // not announced again.
        const bool coherentBefore = controleur.isEnfantsIndividuPrincipalCoherent();
        const std::optional<KLIndividu> conjoint = self->navigation()->selectedConjoint();
        KLRequeteUnions requete(self);
        bool made = false;
        if (conjoint) {
            // The selected spouse becomes a parent of the child too, so the same loop test applies
            // to the spouse.
            if (self->m_didLinkExistingIndi && conjoint->estDescendantDe(codeID)) {
                self->alerteLienRecursifForIndi(codeID, conjoint->codeID());
                // The checker is released by an explicit free(), which each way out after its
                // construction has to call.
                controleur.free();
                done();
                return;
            }
            // The centre person's sex alone settles both places. For a centre person 7 who is not
            // male and a spouse 9, the call receives 9 as father and 7 as mother. The branches
            // without a spouse follow the same rule.
            const bool centreIsFather = centre.sexe() == KLIndividu::kSexeMasculin;
            made = linked(
                requete.addLiensParentsForPereID(centreIsFather ? centre.codeID() : conjoint->codeID(),
                    centreIsFather ? conjoint->codeID() : centre.codeID(), codeID));
        } else if (centre.sexe() == KLIndividu::kSexeMasculin) {
            made = linked(requete.addLienPereID(centre.codeID(), codeID));
        } else {
            made = linked(requete.addLienMereID(centre.codeID(), codeID));
        }
        if (made && coherentBefore && !controleur.isEnfantsIndividuPrincipalCoherent())
            klShowCoherenceNotice(self, "KLLOC_COHERENCE_GROWL_ERREUR_ENFANT");
        controleur.free();
        // The failure has already been shown by linked(); the renumbering and the offers are
        // skipped, but the command must still end.
        if (!made) {
            done();
            return;
        }
        link();
    });
}

void MyDocument::addLienToIndi(qint64 codeID, qint64 toIndiID, int type, std::function<void()> done)
{
    done = beginKinshipCommand(std::move(done));
    // a is the person being linked, b the one he is linked to. Both must be stored, otherwise
    // nothing is written.
    const KLIndividu a(codeID, this);
    const KLIndividu b(toIndiID, this);
    if (!a.isStored() || !b.isStored()) {
        done();
        return;
    }
    QPointer<MyDocument> self(this);
    // Read before any link is written, so the later decision to renumber rests on the state at the
    // start of the call.
    const bool aIsSosa = a.isSosa();
    const bool bIsSosa = b.isSosa();
    // Numbers again when the link touches a Sosa holder: the linked person,
    // or the one who received a parent or a grandparent.
    auto renumber = [self, type, aIsSosa, bIsSosa, done] {
        if (!self)
            return;
        const bool parentRole = isFatherRole(type) || isMotherRole(type) || isGrandparentRole(type);
        if (aIsSosa || (parentRole && bIsSosa))
            self->notifChangeShowNumeroSosa();
        done();
    };

    // The union id is not needed here; the callback only marks the moment when renumbering and
    // done may run.
    if (type == 10) {
        addUnion(codeID, [renumber](qint64) { renumber(); });
        return;
    }
    // Type 11 arrives here with its parent link already written by addLien().
    if (!isFatherRole(type) && !isMotherRole(type) && !isGrandparentRole(type)) {
        renumber();
        return;
    }

    // The person who receives the new parent: the other one, or for a
    // grandparent the parent through whom he is reached.
    KLIndividu child = b;
    if (isGrandparentRole(type)) {
        // For type 8 and a person 30 whose mother is 31, child becomes 31, and the new person is
        // then linked as the father of 31.
        const qint64 parentID = type <= 7 ? b.codePere() : b.codeMere();
        child = KLIndividu(parentID, this);
        if (parentID < 1 || !child.isStored()) {
            // Without that parent there is nobody to give a parent to.
            done();
            return;
        }
    }
    // The new parent must not descend from the person who receives him. The alert takes the
    // ancestor first, hence child before codeID.
    if (m_didLinkExistingIndi && a.estDescendantDe(child.codeID())) {
        alerteLienRecursifForIndi(child.codeID(), codeID);
        done();
        return;
    }

    // The role decides the side, not the sex of the person: 2, 14, 6 and 8 write a father, the
    // other roles a mother.
    const bool asFather = isFatherRole(type) || type == 6 || type == 8;
    KLRequeteUnions requete(this);
    if (!linked(asFather ? requete.addLienPereID(codeID, child.codeID())
                         : requete.addLienMereID(codeID, child.codeID()))) {
        done();
        return;
    }
    // The local copy is brought in line with the stored link, because
    // checkAutreParentApresAjoutParent() reads its two parent codes. Left at 0, the side just
    // filled would still look empty and could be offered to a spouse.
    if (asFather)
        child.setCodePere(codeID);
    else
        child.setCodeMere(codeID);

    const char *notice = nullptr;
    switch (type) {
    case 6:
        notice = "KLLOC_COHERENCE_GROWL_ERREUR_GP_PATERNEL";
        break;
    case 7:
        notice = "KLLOC_COHERENCE_GROWL_ERREUR_GM_PATERNELLE";
        break;
    case 8:
        notice = "KLLOC_COHERENCE_GROWL_ERREUR_GP_MATERNEL";
        break;
    case 9:
        notice = "KLLOC_COHERENCE_GROWL_ERREUR_GM_MATERNELLE";
        break;
    default:
        notice = asFather ? "KLLOC_COHERENCE_GROWL_ERREUR_PERE" : "KLLOC_COHERENCE_GROWL_ERREUR_MERE";
        break;
    }
    // Checked after the link, and only for the side that changed. A failed check shows a notice;
    // the link stays.
    if (!groupHolds(this, child.codeID(),
            asFather ? &KLControleurCoherence::isPereIndividuPrincipalCoherent
                     : &KLControleurCoherence::isMereIndividuPrincipalCoherente))
        klShowCoherenceNotice(this, notice);

    // renumber goes in as the final callback, so Sosa numbers are touched once, after the
    // questions about the other parent are over.
    checkAutreParentApresAjoutParent(a, child, renumber);
}

// --- The offers ---------------------------------------------------------------------------

void MyDocument::checkAutreParentApresAjoutParent(
    const KLIndividu &parent, const KLIndividu &enfant, std::function<void()> done)
{
    done = beginKinshipCommand(std::move(done));
    // With both parents known there is no free side, so no spouse is proposed.
    if ((enfant.codePere() > 0 && enfant.codeMere() > 0) || enfant.codeID() < 1) {
        done();
        return;
    }
    KLIndividu p = parent;
    const QList<qint64> conjoints = p.conjoints();
    QPointer<MyDocument> self(this);
    klRunInTurn(
        this, int(conjoints.size()),
        [self, conjoints, enfant](int index, std::function<void(bool)> next) {
            const qint64 conjointID = conjoints.at(index);
            const KLIndividu conjoint(conjointID, self);
            // A spouse who descends from the child is passed over, as the link would form a loop.
            // offerAlreadyMade() stays last because it records the pair: a spouse dropped by an
            // earlier test is not marked as asked.
            if (conjointID < 1 || !conjoint.isStored() || conjoint.estDescendantDe(enfant.codeID())
                || self->offerAlreadyMade(conjointID, enfant.codeID())) {
                next(false);
                return;
            }
            self->alertIsParent(conjoint, enfant, [self, conjointID, enfant, next](bool yes) {
                if (!self)
                    return;
                if (!yes) {
                    next(false);
                    return;
                }
                // The free side is filled: a child with father 12 and no mother receives the
                // spouse as mother.
                const bool asFather = enfant.codePere() < 1;
                KLRequeteUnions requete(self);
                if (linked(asFather ? requete.addLienPereID(conjointID, enfant.codeID())
                                    : requete.addLienMereID(conjointID, enfant.codeID()))
                    && !groupHolds(self, enfant.codeID(),
                        asFather ? &KLControleurCoherence::isPereIndividuPrincipalCoherent
                                 : &KLControleurCoherence::isMereIndividuPrincipalCoherente))
                    klShowCoherenceNotice(self,
                        asFather ? "KLLOC_COHERENCE_GROWL_ERREUR_PERE" : "KLLOC_COHERENCE_GROWL_ERREUR_MERE");
                // At most one spouse becomes the other parent.
                next(true);
            });
        },
        done);
}

void MyDocument::offerParentInTurn(const KLIndividu &parent, const QList<qint64> &persons,
    std::function<bool(const KLIndividu &)> lacksParent, std::function<void()> done)
{
    QPointer<MyDocument> self(this);
    klRunInTurn(
        this, int(persons.size()),
        [self, persons, parent, lacksParent](int index, std::function<void(bool)> next) {
            // Read afresh: an earlier answer of this command may have linked him.
            const KLIndividu person(persons.at(index), self);
            // The parent himself and persons with no free side are skipped. The recording test
            // comes last again, so that only questions really put are remembered.
            if (!person.isStored() || person.codeID() == parent.codeID() || !lacksParent(person)
                || self->offerAlreadyMade(parent.codeID(), person.codeID())) {
                next(false);
                return;
            }
            self->alertIsParent(parent, person, [self, parent, person, next](bool yes) {
                if (!self)
                    return;
                if (!yes) {
                    next(false);
                    return;
                }
                // Going through addLienToIndi() brings the loop test, the coherence check and the
                // renumbering. next(false) follows when all that is over, so the remaining persons
                // are still asked, unlike the spouses above.
                self->addLienToIndi(
                    parent.codeID(), person.codeID(), person.codePere() > 0 ? 5 : 2, [next] { next(false); });
            });
        },
        std::move(done));
}

void MyDocument::checkEnfantsApresAjoutConjoint(qint64 conjointID, std::function<void()> done)
{
    done = beginKinshipCommand(std::move(done));
    const KLIndividu conjoint(conjointID, this);
    if (!conjoint.isStored()) {
        done();
        return;
    }
    // The ids are gathered before the first question, since an accepted link may reload the
    // navigation whose list is being read.
    QList<qint64> enfants;
    for (const KLIndividu &enfant : navigation()->enfants())
        enfants << enfant.codeID();
    offerParentInTurn(
        conjoint, enfants,
        [](const KLIndividu &enfant) { return enfant.codePere() < 1 || enfant.codeMere() < 1; }, done);
}

void MyDocument::checkFratrieApresAddLienParent(qint64 parentID, qint64 enfantID, std::function<void()> done)
{
    done = beginKinshipCommand(std::move(done));
    const KLIndividu parent(parentID, this);
    const KLIndividu enfant(enfantID, this);
    const qint64 sexe = parent.sexe();
    // The filter below picks the side from the parent's sex, so a parent who is neither male nor
    // female leads to no offer.
    if (parentID < 1 || enfantID < 1 || !parent.isStored() || !enfant.isStored()
        || (sexe != KLIndividu::kSexeMasculin && sexe != KLIndividu::kSexeFeminin)) {
        done();
        return;
    }
    QList<qint64> fratrie;
    for (const KLIndividu &frere : enfant.fratrie()) {
        // The person who has just received the parent is left out, should the list of siblings
        // contain him.
        if (frere.codeID() != enfantID)
            fratrie << frere.codeID();
    }
    offerParentInTurn(
        parent, fratrie,
        [sexe](const KLIndividu &frere) {
            // Only the side matching the parent's sex counts: for a male parent, a sibling with
            // father 12 is skipped even if his mother is unknown.
            return (frere.codePere() < 1 && sexe == KLIndividu::kSexeMasculin)
                || (frere.codeMere() < 1 && sexe == KLIndividu::kSexeFeminin);
        },
        done);
}

// --- The alerts ---------------------------------------------------------------------------

void MyDocument::alertIsParent(
    const KLIndividu &parent, const KLIndividu &enfant, std::function<void(bool)> done)
{
    // The mother's wording is used for a female parent, the father's for any other value.
    const char *key = parent.sexe() == KLIndividu::kSexeFeminin ? "KL_LOC_ALERT_IS_MERE_OF_CHILD"
                                                                : "KL_LOC_ALERT_IS_PERE_OF_CHILD";
    const QString message = KLFamilyFileAlerts::withArguments(
        localized(key), { parent.strNomPrenomsDatesCourtes(true), enfant.strNomPrenomsDatesCourtes(true) });
    KLAlertService::confirm(KLAlertRequest::Style::Warning, message, QString(), localized("KLLOC_OUI_CAP"),
        localized("KLLOC_NON_CAP"), std::move(done));
}

// Expects the ancestor first and the descendant second, in the order the text names them. It only
// informs; the callers abandon the link themselves.
void MyDocument::alerteLienRecursifForIndi(qint64 codeID, qint64 descendantID)
{
    const KLIndividu person(codeID, this);
    const KLIndividu descendant(descendantID, this);
    const QString informative = KLFamilyFileAlerts::withArguments(localized("KLLOC_ALERT_LIEN_RECURSIF_INFO"),
        { person.strNomPrenomsWithPrefsOrder(true), descendant.strNomPrenomsWithPrefsOrder(true) });
    KLAlertService::open(
        KLAlertRequest::Style::Informational, localized("KLLOC_ALERT_LIEN_RECURSIF_MESS"), informative);
}
