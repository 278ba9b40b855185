// New persons and their deletion: the new-person window in a role, the
// deletion of a person with the choice of the next centre person, and
// whether the main window may be left for them.
#include "MainDocument/MyDocument.h"

#include "Application/KLAppControllerServices.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLNewIndiWindowContract.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QPointer>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

} // namespace

// Tells whether the action must stop because the window cannot be left: true means stop. An
// installed handler replaces cancelLeave() altogether, and editing is then set to false since the
// handler reports no edit.
bool MyDocument::leaveRefused(bool *editing)
{
    if (m_cancelLeaveHandler) {
        if (editing)
            *editing = false;
        return m_cancelLeaveHandler();
    }
    return cancelLeave(editing);
}

bool MyDocument::canLeaveWindow()
{
    // Without a completion handler the window may always be left. When the handler refuses,
    // editing is ended but this attempt still fails.
    if (m_completionCanEndEditing && !m_completionCanEndEditing()) {
        endEditingInWindow();
        return false;
    }
    return true;
}

void MyDocument::nouveauPersonnage()
{
    if (leaveRefused())
        return;
    newPersonnageOfType(0, {});
}

// Opens the new-person window in the given role. It does nothing while another such window is
// held, so there is one at a time. The reference person is the father for roles 6 and 7, the
// mother for 8 and 9, the selected child for 12, and otherwise the person given in the fields or,
// failing that, the centre person.
void MyDocument::newPersonnageOfType(int type, const QVariantMap &fields)
{
    if (!canLeaveWindow() || m_newIndiWinController)
        return;
    KLNewIndiWindowMaker *maker = KLNewIndiWindowMaker::current();
    if (!maker) {
        KLAppControllerServices::showUnderDevelopment();
        return;
    }
    m_newIndiType = type;

    KLIndiNavigation *nav = navigation();
    std::optional<KLIndividu> reference;
    switch (type) {
    case 6:
    case 7:
        reference = nav->lePere();
        break;
    case 8:
    case 9:
        reference = nav->laMere();
        break;
    case 12:
        reference = nav->selectedChild();
        break;
    default: {
        const QVariant given = fields.value(QStringLiteral("indiReference"));
        if (given.canConvert<KLIndividu>())
            reference = given.value<KLIndividu>();
        else
            reference = nav->indiCentral();
        break;
    }
    }

    // The pointer leads into the local optional, so it is valid only until this function returns;
    // it is null when there is no reference person.
    std::unique_ptr<KLNewIndiWindow> window = maker->make(*this, type, reference ? &*reference : nullptr);
    if (!window)
        return;
    // Taken before the move, which leaves window empty.
    KLNewIndiWindow *shown = window.get();
    setNewIndiWinController(std::move(window));
    shown->initialState(fields);
    shown->show();
    shown->openModalFirstLevel();
}

// --- Deletion ---------------------------------------------------------------------------------

void MyDocument::supprimerPC()
{
    if (leaveRefused())
        return;
    const std::optional<KLIndividu> &centre = navigation()->indiCentral();
    if (!centre || centre->codeID() < 1)
        return;
    // Number 1 is the root of the Sosa numbering, and that person cannot be deleted.
    if (centre->numSosa() == 1) {
        alertSuppressionDeCujus(*centre);
        return;
    }
    supprimerIndi(centre->codeID(), true);
}

void MyDocument::supprimerIndi(qint64 codeID, bool withAlert)
{
    // Views skip their reloads from here on; every way out clears it.
    m_lockMaj = true;
    if (deletionRefused(KLIndividu(codeID, this)))
        return;
    if (!withAlert) {
        // Without the alert the checks simply run twice in a row, as deleteIndiConfirmed() repeats
        // them for the sake of the delayed answer.
        deleteIndiConfirmed(codeID);
        return;
    }
    QPointer<MyDocument> self(this);
    alertSuppressionIndividu(codeID, [self, codeID](bool confirmed) {
        if (!self)
            return;
        if (!confirmed) {
            self->m_lockMaj = false;
            return;
        }
        self->deleteIndiConfirmed(codeID);
    });
}

// Refuses a code below 1, a person no longer stored and the person numbered 1. A refusal also
// clears the lock, so callers can just return. Only a stored person brings up the alert; a
// vanished one is refused silently.
bool MyDocument::deletionRefused(const KLIndividu &individu)
{
    if (individu.codeID() >= 1 && individu.isStored() && individu.numSosa() != 1)
        return false;
    m_lockMaj = false;
    if (individu.isStored())
        alertSuppressionDeCujus(individu);
    return true;
}

void MyDocument::deleteIndiConfirmed(qint64 codeID)
{
    // Read again: the file may have changed while the question was up.
    KLIndividu individu(codeID, this);
    if (deletionRefused(individu))
        return;
    // The Sosa state and the next person are read while the record and its links still exist.
    const bool heldSosa = individu.isSosa();
    const qint64 next = indiToNavigateAfterDeleteOfIndi(individu);
    m_newIndiType = 1;

    KLUndoManager *undo = undoManager();
    undo->beginUndoGrouping();
    const KLResult<void> deleted = KLRequeteIndividus(this).deleteIndividu(codeID, true);
    if (!deleted) {
        // A failure must close the group and clear the lock too, or views would go on skipping
        // their reloads.
        undo->endUndoGrouping();
        m_lockMaj = false;
        KLFamilyFileAlerts::show(deleted.error());
        return;
    }
    updateChangeCount(ChangeKind::Done);
    if (m_centrePersonNavigation)
        m_centrePersonNavigation->removeIndiFromHisto(codeID, next);
    if (heldSosa)
        notifChangeShowNumeroSosa();
    undo->endUndoGrouping();
    undo->setActionName(strLabelMenuUndo());
    // The lock has to go before the change is announced, otherwise views would skip the very
    // reload it calls for.
    m_lockMaj = false;
    postDatabaseHasChanged(this);
}

// Prefers the first spouse, then the first child, and gives 0 when there is neither. With spouses
// 21 and 34 and a child 50 the result is 21; without the spouses it is 50.
qint64 MyDocument::indiToNavigateAfterDeleteOfIndi(KLIndividu &individu)
{
    const QList<qint64> conjoints = individu.conjoints();
    if (!conjoints.isEmpty())
        return conjoints.first();
    const QList<KLIndividu> enfants = individu.enfants();
    if (!enfants.isEmpty())
        return enfants.first().codeID();
    return 0;
}

void MyDocument::alertSuppressionIndividu(qint64 codeID, std::function<void(bool)> answer)
{
    const KLIndividu individu(codeID, this);
    const QString message = KLFamilyFileAlerts::withArguments(
        text("KLLOC_ALERT_SUPPRIMER_PC_MESS"), { individu.strNomPrenomsDatesCourtes(true) });
    KLAlertService::confirm(KLAlertRequest::Style::Informational, message, text("KLLOC_ALERT_CONTINUER"),
        QString(), text("KLLOC_ANNULER"), [answer = std::move(answer)](bool confirmed) {
            // An empty function is allowed and just drops the answer.
            if (answer)
                answer(confirmed);
        });
}

void MyDocument::alertSuppressionDeCujus(const KLIndividu &individu)
{
    (void)individu;
    KLAlertService::open(KLAlertRequest::Style::Informational, text("KLLOC_ALERT_SUPPRIMER_DE_CUJUS_MESS"),
        text("KLLOC_ALERT_SUPPRIMER_DE_CUJUS_INFO"));
}
