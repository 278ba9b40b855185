// The spouse rows of the family entry panel.
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteCreation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QPointer>

// Takes a spouse row from its empty start to a stored union, and removes unions again. The typed
// values wait in m_etat.tempParams while creationUnionEnCours says that a row is open:
// ajoutLigneUnion presets the values and raises the flag, and finAjoutLigneUnionByUndo lowers it
// and writes the row or drops it. After a write, the navigation is reloaded before the new union
// is selected. Removal cancels a row still being typed; for a stored union it goes through a menu,
// the document's checks and, when the spouse is to go too, a confirmation.
void KLSaisieParenteLignes::addUnion()
{
    bool editing = false;
    if (endEditionAndCreationIfNeeded(&editing))
        return;
    // The document checks the centre person and then starts the row.
    afterEdit(editing, [this] { m_document.creerUnion(); });
}

// Sets up the row after the last union. It does nothing without a centre person, or while another
// row is still being created, for instance one whose write has just failed.
void KLSaisieParenteLignes::ajoutLigneUnion()
{
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    const std::optional<KLIndividu> person = centre();
    if (!person || m_etat.creationEnCours())
        return;
    m_etat.isAddingLineUnion = true;
    // The new number identifies this row: its completion files the outcome under it in
    // dicBoolNewIndiAfterNewLine.
    ++m_etat.cptDicBool;
    m_etat.tempParams.clear();
    m_etat.newIndiHasDoublons = false;

    // Rows count from 0 and the order shown from 1: with two unions the new row is 2 and its order
    // "3".
    const int row = int(nav().unions().size());
    // The flag is up for the reload and down again while the row is selected and preset. A
    // completion set off in between returns at once instead of writing half-filled values.
    m_etat.creationUnionEnCours = true;
    m_host.reloadTable(KLSaisieParenteTable::conjoints);
    m_etat.creationUnionEnCours = false;
    m_host.selectRow(KLSaisieParenteTable::conjoints, row);

    m_etat.tempParams.insert(KLSaisieParenteColonnes::sexe,
        KLIndividu::stringBySexe(KLSaisieParenteCreation::sexeConjointOf(*person)));
    m_etat.tempParams.insert(KLSaisieParenteColonnes::ordre, QString::number(row + 1));
    m_etat.tempParams.insert(KLSaisieParenteColonnes::typeEventUnion,
        KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsDefaultEventUnion")));
    m_etat.tempParams.insert(QStringLiteral("typeUnion"), KLUnion::indexMenuTypeUnionByType(0));

    // Raised for good only now that the presets are in place, so a completion started from the
    // editor finds them.
    m_etat.creationUnionEnCours = true;
    m_host.positionneVuesWithAnimation(true);
    m_host.scrollToTable(KLSaisieParenteTable::conjoints);
    m_host.editCell(KLSaisieParenteTable::conjoints, row,
        m_host.columnIndex(KLSaisieParenteTable::conjoints, KLSaisieParenteColonnes::nom));
    m_etat.isAddingLineUnion = false;
    m_host.updateInterface();
    registerPlaceholder(Kind::conjoint);
}

// Completes the row. The surname alone decides: when it is blank the row is dropped, whatever else
// was typed.
void KLSaisieParenteLignes::finAjoutLigneUnionByUndo(bool byUndo)
{
    (void)byUndo;
    if (!m_etat.creationUnionEnCours)
        return;
    // Lowered before the write, so that a nested call returns at once and the row cannot be
    // written twice.
    m_etat.creationUnionEnCours = false;
    const quint64 creation = m_etat.cptDicBool;
    const QString nom = m_etat.tempParams.value(KLSaisieParenteColonnes::nom).toString().trimmed();
    const std::optional<KLIndividu> person = centre();
    qint64 conjointID = 0;
    if (nom.isEmpty() || !person) {
        m_etat.dicBoolNewIndiAfterNewLine.insert(creation, false);
    } else {
        // Whether the centre person's unions were consistent before the new
        // one, so that a union breaking them is told.
        auto controleur = std::make_shared<KLControleurCoherence>(person->codeID(), &m_document, false);
        const bool coherentBefore = controleur->isUnionIndividuPrincipalCoherentes();
        const std::optional<KLSaisieParenteCreation::Made> written = writeRow(Kind::conjoint,
            [&] { return KLSaisieParenteCreation(m_document).createConjoint(m_etat.tempParams, *person); });
        // The controller is kept only for the delayed check, which needs both a successful write
        // and unions that were consistent before it.
        if (!written || !coherentBefore)
            controleur->free();
        if (!written) {
            // The row is open again, and tempParams still holds its values because the clearing
            // comes after this return.
            m_etat.creationUnionEnCours = true;
            return;
        }
        if (coherentBefore) {
            // The document may close within the 200 ms, which turns the QPointer null; the
            // lambda's own shared_ptr keeps the controller alive until then.
            QPointer<MyDocument> document(&m_document);
            m_document.deferCall(200, [document, controleur] {
                if (document)
                    document->addUnionWithDelay(*controleur);
            });
        }
        const KLSaisieParenteCreation::Made made = *written;
        conjointID = made.indiID;
        // navigateConjointEnfantToSaisieIndi falls back on this person when the selected child has
        // no spouse.
        m_etat.lastCreatedIndiID = made.indiID;
        m_etat.lastCreatedUnionID = made.unionID;
        // The document asks whether the new spouse is the missing parent of
        // children of the centre person.
        m_document.checkEnfantsApresAjoutConjoint(made.indiID);
        // The views reload; the navigation selects the new union whenever
        // its reload runs.
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, nullptr,
            { { KLMustSelectNewUnion, QVariant::fromValue(made.unionID) },
                { KLDOCUMENT_URL, m_document.fileURL() } });
        m_etat.dicBoolNewIndiAfterNewLine.insert(creation, true);
    }
    m_etat.tempParams.clear();
    if (conjointID > 0) {
        // The new union is listed before it is selected.
        nav().reloadNoyau();
        nav().selectUnionByConjointId(conjointID);
    }
    m_host.reloadTable(KLSaisieParenteTable::conjoints);
    m_host.positionneVuesWithAnimation(true);
}

void KLSaisieParenteLignes::removeUnion()
{
    // A row being typed has no stored union yet, so it is cancelled without a menu.
    if (m_etat.creationUnionEnCours) {
        cancelRow(Kind::conjoint);
        return;
    }
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    KLMenuItemDescription lien;
    lien.title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_SUPPR_LIEN_CONJOINT"));
    lien.tag = 0;
    KLMenuItemDescription conjoint;
    conjoint.title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_SUPPR_CONJOINT"));
    conjoint.tag = 1;
    m_host.popUpMenu(KLSaisieParenteTable::conjoints, false, { lien, conjoint },
        [this](int tag) { removeUnionChosen(tag); });
}

void KLSaisieParenteLignes::removeUnionChosen(int tag)
{
    const std::optional<KLUnion> selected = nav().selectedUnion();
    if (!selected || selected->codeID() < 1)
        return;
    // Read from the file: its children are those it has now.
    const KLUnion stored(selected->codeID(), &m_document);
    if (!m_document.alertSuppressionUnionImpossible(stored))
        return;
    // The identifiers are fixed here, so a selection that changes before the confirmation is
    // answered does not change what is removed.
    const qint64 unionID = stored.codeID();
    const std::optional<KLIndividu> conjoint = nav().selectedConjoint();
    // 0 means that the spouse stays. Tag 1 with spouse 42 gives 42; tag 0, or tag 1 without a
    // selected spouse, gives 0 and skips the confirmation.
    const qint64 conjointID = tag == 1 && conjoint ? conjoint->codeID() : 0;

    QPointer<MyDocument> document(&m_document);
    std::weak_ptr<bool> alive = m_alive;
    // The two guards differ: the removal needs only the document, while the alert also needs this
    // object, since it goes through m_host.
    auto remove = [this, document, alive, unionID, conjointID] {
        if (!document || !document->connection())
            return;
        // A failed deletion returns before the spouse is touched, so the person is not deleted
        // while the union remains.
        const KLResult<void> deleted = KLRequeteUnions(document.data()).deleteUnion(unionID, true, 0);
        if (!deleted) {
            if (alive.lock())
                m_host.alertError(deleted.error());
            return;
        }
        KLNotificationCenter::defaultCenter().post(KLDatabaseHasChanged, document.data(),
            { { QStringLiteral("KLMustSelectFirstUnion"), QString() },
                { KLDOCUMENT_URL, document->fileURL() } });
        // The union is gone: its spouse goes too, without a second question.
        if (conjointID > 0)
            document->supprimerIndi(conjointID, false);
    };
    if (conjointID < 1) {
        remove();
        return;
    }
    m_document.alertSuppressionIndividu(conjointID, [remove](bool confirmed) {
        if (confirmed)
            remove();
    });
}

void KLSaisieParenteLignes::navigateConjointToSaisieIndi()
{
    if (showPersonTabForSelectedRow(KLSaisieParenteTable::conjoints))
        nav().navigateToSelectedConjoint();
}
