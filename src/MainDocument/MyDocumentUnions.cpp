// Unions made outside the new-person window (by a drop, through the
// union-information window), the orders the program chooses, and the
// commands of the dynamic tree.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "Dates/KLDate.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLInfosUnionWindowContract.h"
#include "MainDocument/KLKinshipSteps.h"
#include "Outils/Categories/KLStringCat.h"

#include <QPointer>

namespace
{

// A pair of person identifiers in fixed roles, since addUnionForEpouxID takes the husband first
// and the wife second. Zero stands for no person.
struct Couple {
    qint64 epoux = 0;
    qint64 epouse = 0;
};

// The person is the husband when his sex is 'm', the wife otherwise.
Couple coupleOf(const KLIndividu &individu, qint64 conjointID)
{
    // Only this person's sex is read, so it alone places both. With person 12 and spouse 30, a
    // male 12 gives { 12, 30 } and otherwise the pair is { 30, 12 }, even if both have the same
    // sex.
    if (individu.sexe() == KLIndividu::kSexeMasculin)
        return { individu.codeID(), conjointID };
    return { conjointID, individu.codeID() };
}

// The new couple's identifier; 0 after the alert of a refusal.
qint64 makeUnion(MyDocument *document, const Couple &couple)
{
    const KLResult<qint64> made = KLRequeteUnions(document).addUnionForEpouxID(couple.epoux, couple.epouse);
    if (!made) {
        KLFamilyFileAlerts::show(made.error());
        return 0;
    }
    return made.value();
}

// Reports a failure and lets the caller go on: a step that fails here does not stop the steps
// after it.
void showIfFailed(const KLResult<void> &result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
}

} // namespace

// Joins the centre person to conjointID and returns the new union's identifier, or 0 when nothing
// was made. The same value goes to done, which may run later than the return when the children
// check comes first. If the document goes away before that, done is not called at all, so it must
// not be the only owner of a cleanup.
qint64 MyDocument::addUnion(qint64 conjointID, std::function<void(qint64 unionID)> done)
{
    const std::optional<KLIndividu> centre = navigation()->indiCentral();
    if (!centre || conjointID < 1) {
        if (done)
            done(0);
        return 0;
    }
    // The coherence is measured before the union exists, so that the later notice concerns only a
    // couple that was coherent until then. The checker is shared because the delayed call outlives
    // this method, and each path that goes on to its end frees it once.
    auto controleur = std::make_shared<KLControleurCoherence>(centre->codeID(), this, false);
    const bool coherentBefore = controleur->isUnionIndividuPrincipalCoherentes();
    const qint64 unionID = makeUnion(this, coupleOf(*centre, conjointID));
    if (unionID < 1) {
        controleur->free();
        if (done)
            done(0);
        return 0;
    }
    QPointer<MyDocument> self(this);
    auto after = [self, controleur, coherentBefore, unionID, done] {
        if (!self)
            return;
        // The checker is kept by the delayed call, which frees it.
        if (coherentBefore) {
            self->deferCall(200, [self, controleur] {
                if (self)
                    self->addUnionWithDelay(*controleur);
            });
        } else {
            controleur->free();
        }
        if (done)
            done(unionID);
    };
    // For this role the children check runs first and takes the rest of the work as its
    // continuation; otherwise the rest runs at once.
    if (m_newIndiType == 16)
        checkEnfantsApresAjoutConjoint(conjointID, after);
    else
        after();
    return unionID;
}

// Second measure of the checker made in addUnion. It is reached only when the first was coherent,
// so a failure here appeared since the union was added. The checker is freed at the end and must
// not be used by the caller afterwards.
void MyDocument::addUnionWithDelay(KLControleurCoherence &controleur)
{
    if (!controleur.isUnionIndividuPrincipalCoherentes())
        klShowCoherenceNotice(this, "KLLOC_COHERENCE_GROWL_ERREUR_CONJOINT");
    controleur.free();
}

// Makes a union for a given person, who need not be the centre one. Unlike addUnion it runs no
// coherence or children check, and it only announces the change, after a delay. Returns 0 when an
// identifier is below 1 or the union is refused.
qint64 MyDocument::addUnionForIndi(const KLIndividu &individu, qint64 conjointID)
{
    if (individu.codeID() < 1 || conjointID < 1)
        return 0;
    const qint64 unionID = makeUnion(this, coupleOf(individu, conjointID));
    if (unionID < 1)
        return 0;
    QPointer<MyDocument> self(this);
    deferCall(500, [self] {
        if (self)
            self->postDatabaseHasChanged(self);
    });
    return unionID;
}

// Prepares a union by drop but writes none: it opens the information window, and retourInfosUnion
// makes the union once that window is validated. While a window is held here, further drops are
// ignored, so one answer is never mixed with another.
void MyDocument::addUnionDragAndDrop(qint64 codeID)
{
    if (m_winInfosUnionController || codeID < 1)
        return;
    const std::optional<KLIndividu> centre = navigation()->indiCentral();
    const KLIndividu dropped(codeID, this);
    if (!centre || !dropped.isStored() || codeID == centre->codeID())
        return;
    // The couple is put in husband and wife order before the question about an existing union, as
    // it will be when the union is made.
    const Couple couple = coupleOf(*centre, codeID);
    if (!alertAddExistingUnionForEpoux(couple.epoux, couple.epouse))
        return;
    KLInfosUnionWindowMaker *maker = KLInfosUnionWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    const QString comment = KLFamilyFileAlerts::withArguments(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_INFOS_UNION_DE_AVEC")),
        { centre->strNomPrenomsDatesCourtes(true), dropped.strNomPrenomsDatesCourtes(true) });
    m_winInfosUnionController = maker->make(*this, codeID, comment);
    if (!m_winInfosUnionController)
        return;
    m_winInfosUnionController->openModalFirstLevel();
    m_winInfosUnionController->centre();
}

// Takes the answer of the union-information window. A refusal just closes it. A validation makes
// the union, its type, its optional event and the children check within one undo group, then
// closes the window in the final callback.
void MyDocument::retourInfosUnion(bool validated)
{
    KLInfosUnionWindow *window = m_winInfosUnionController.get();
    if (!window)
        return;
    window->hide();
    QPointer<MyDocument> self(this);
    auto closeWindow = [self] {
        if (!self)
            return;
        // Taken out first: closing may bring the window back to the document.
        std::unique_ptr<KLInfosUnionWindow> closing = std::move(self->m_winInfosUnionController);
        if (closing) {
            closing->closeModalFirstLevel();
            closing->close();
        }
    };
    if (!validated) {
        closeWindow();
        return;
    }

    // The fields are copied now because the callbacks may run after the window is gone.
    const qint64 conjointID = window->idConjoint();
    const QString date = window->dateUnion().trimmed();
    const qint64 lieuID = window->idLieuUnion();
    const int typeUnion = window->popTypeUnion();
    const int typeEvent = window->popTypeEvent();
    KLUndoManager *undo = undoManager();
    // Opened before addUnion so that the union, its type and its event fall in one group. The
    // callback below closes it, which is why the failure path must call done too.
    undo->beginUndoGrouping();
    auto done = beginKinshipCommand([self, conjointID, closeWindow] {
        if (!self)
            return;
        self->undoManager()->endUndoGrouping();
        self->postDatabaseHasChanged(self);
        self->navigation()->selectUnionByConjointId(conjointID);
        closeWindow();
    });
    addUnion(conjointID, [self, conjointID, date, lieuID, typeUnion, typeEvent, done](qint64 unionID) {
        if (!self)
            return;
        // The refusal has already been shown by makeUnion when it came from there; what remains is
        // to end the command and its undo group.
        if (unionID < 1) {
            done();
            return;
        }
        KLUnion couple(unionID, self);
        couple.setTypeUnion(int(KLUnion::typeUnionByMenuIndex(typeUnion)));
        showIfFailed(couple.saveUnionWithUndo());
        // An event is made only if a date or a place was entered. The sign of lieuID tells where
        // the place comes from: 42 is place 42 of the file, -42 is entry 42 of the gazetteer, and
        // 0 is no place.
        if (!date.isEmpty() || lieuID != 0) {
            KLEvenement evenement(self);
            evenement.setCodeProprietaire(unionID);
            evenement.setEventType(KLEvenement::typeEvenementMajeurUnionByMenuIndex(typeEvent));
            evenement.setDateGed(KLDate::dateTextGedcomFromSaisie(date));
            if (lieuID > 0) {
                evenement.setCodeLieu(lieuID);
            } else if (lieuID < 0) {
                // A town of the gazetteer becomes a place of the file (the
                // same place when the file has it already).
                const KLResult<KLLieu> lieu = KLRequeteLieux(self).saveLieuFromBaseCommunesId(-lieuID);
                // When the place cannot be saved the alert is shown, yet the event is still saved,
                // without a place.
                if (lieu)
                    evenement.setCodeLieu(lieu.value().codeID());
                else
                    KLFamilyFileAlerts::show(lieu.error());
            }
            showIfFailed(evenement.saveEvenementWithUndo());
        }
        self->checkEnfantsApresAjoutConjoint(conjointID, done);
    });
}

// Drops the stored order of the centre person's children instead of writing a new one; the list
// only says which children are concerned.
void MyDocument::letKinloomChooseOrdreEnfants()
{
    const std::optional<KLIndividu> centre = navigation()->indiCentral();
    if (!centre)
        return;
    const QList<qint64> ordre
        = KLRequeteIndividus(this).enfantsIdForIndividu(centre->codeID(), centre->sexe(), {});
    showIfFailed(KLRequeteUnions(this).clearOrdreEnfants(ordre));
}

// Unlike the children's command, this one writes an order: the unions are saved in the sequence
// the query returns them.
void MyDocument::letKinloomChooseOrdreUnions()
{
    const std::optional<KLIndividu> centre = navigation()->indiCentral();
    if (!centre)
        return;
    const QList<qint64> ordre
        = KLRequeteIndividus(this).unionsIdForIndividu(centre->codeID(), centre->sexe(), {});
    showIfFailed(KLRequeteUnions(this).saveOrdreUnions(ordre));
}

void MyDocument::arbreDynChangeGeneration()
{
    if (KLGestionArbreDynInterface *arbre = m_subsystems.gestionArbreDyn.get())
        arbre->changePC();
}

void MyDocument::printArbreDyn()
{
    if (KLGestionArbreDynInterface *arbre = m_subsystems.gestionArbreDyn.get())
        arbre->printArbreDynamique();
}
