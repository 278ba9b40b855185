// The father and mother rows of the family entry panel.
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"

#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/ControleCoherence/KLControleurCoherence.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/KLKinshipSteps.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteCreation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

KLMenuItemDescription menuItem(const char *key, int tag, bool enabled = true)
{
    KLMenuItemDescription item;
    item.title = text(key);
    item.tag = tag;
    item.enabled = enabled;
    return item;
}

} // namespace

// A pending row is closed first, because a true result from endEditionAndCreationIfNeeded stops
// the action here. The menu then offers only what can still be added. With a father known and no
// mother, the item of tag 0 is disabled and only tag 1 can be chosen.
void KLSaisieParenteLignes::addParent()
{
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    const QList<KLMenuItemDescription> items {
        menuItem("KLLOC_MENU_AJOUT_PERE", 0, !nav().lePere() && !isCreatingPere()),
        menuItem("KLLOC_MENU_AJOUT_MERE", 1, !nav().laMere() && !isCreatingMere()),
    };
    m_host.popUpMenu(KLSaisieParenteTable::parents, true, items, [this](int tag) {
        if (tag == 0)
            ajoutPere();
        else
            ajoutMere();
    });
}

// Records which parent is wanted, then lets afterEdit start ajoutParent. That method takes no
// argument and may run later, so creationPereEnCours is how the choice reaches it.
void KLSaisieParenteLignes::ajoutPere()
{
    bool editing = false;
    if (endEditionAndCreationIfNeeded(&editing))
        return;
    // Set only once the previous row is closed. finAjoutParentByUndo reads this flag to tell
    // father from mother, so changing it while a row is open would turn that row into the other
    // parent.
    m_etat.creationPereEnCours = true;
    afterEdit(editing, [this] { ajoutParent(); });
}

void KLSaisieParenteLignes::ajoutMere()
{
    bool editing = false;
    if (endEditionAndCreationIfNeeded(&editing))
        return;
    m_etat.creationPereEnCours = false;
    afterEdit(editing, [this] { ajoutParent(); });
}

// Opens a placeholder row whose values live only in tempParams. Nothing is written to the document
// until finAjoutParentByUndo turns those values into a person or drops them.
void KLSaisieParenteLignes::ajoutParent()
{
    const std::optional<KLIndividu> person = centre();
    // Another row started meanwhile (during the delay after an edit).
    if (!person || m_etat.creationEnCours())
        return;
    const bool father = m_etat.creationPereEnCours;
    // A parent already known is not typed again.
    if (father ? bool(nav().lePere()) : bool(nav().laMere()))
        return;
    m_host.expandParents();
    m_etat.isAddingLineParent = true;
    m_etat.creationParentEnCours = true;
    m_etat.newIndiHasDoublons = false;
    m_etat.tempParams.clear();
    // Gives this creation its own number. finAjoutParentByUndo uses it as the key that records
    // whether the row produced a person (true) or was left without a name (false).
    ++m_etat.cptDicBool;
    m_etat.tempParams.insert(
        KLSaisieParenteColonnes::type, text(father ? "KL_LOC_ABREVIATION_PERE" : "KL_LOC_ABREVIATION_MERE"));
    // A father starts with the centre person's surname, a mother with none. If nobody touches the
    // cell, a father row with a surname therefore passes the empty-name test at the end, while a
    // mother row is dropped.
    if (father)
        m_etat.tempParams.insert(KLSaisieParenteColonnes::nom, person->strNom());

    // Row 0 is the father and row 1 the mother. removeParent and navigateParentToSaisieIndi rely
    // on the same order.
    const int row = father ? 0 : 1;
    m_host.selectRow(KLSaisieParenteTable::parents, row);
    m_host.editCell(KLSaisieParenteTable::parents, row,
        m_host.columnIndex(KLSaisieParenteTable::parents, KLSaisieParenteColonnes::nom));
    m_host.updateInterface();
    m_etat.isAddingLineParent = false;

    // tempParams was cleared above, so the sex and the preferred birth and death event types have
    // to be filled in for each new row. The sex follows from the row and is not asked for.
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    m_etat.tempParams.insert(KLSaisieParenteColonnes::sexe,
        KLIndividu::stringBySexe(father ? KLIndividu::kSexeMasculin : KLIndividu::kSexeFeminin));
    m_etat.tempParams.insert(KLSaisieParenteColonnes::typeEventNaissance,
        defaults.integerForKey(QStringLiteral("KLPrefsDefaultEventNaissance")));
    m_etat.tempParams.insert(KLSaisieParenteColonnes::typeEventDeces,
        defaults.integerForKey(QStringLiteral("KLPrefsDefaultEventDeces")));
    registerPlaceholder(father ? Kind::pere : Kind::mere);
}

// Closes the open parent row, saving it when it has a name. Without an open row it does nothing,
// so a second call is harmless. The value of byUndo does not change the result.
void KLSaisieParenteLignes::finAjoutParentByUndo(bool byUndo)
{
    if (!m_etat.creationParentEnCours)
        return;
    // Lowered before the write and raised again if the write fails. The parent's kind and the
    // creation number are copied first, so the steps after the write do not depend on the shared
    // state staying the same.
    m_etat.creationParentEnCours = false;
    const bool father = m_etat.creationPereEnCours;
    const quint64 creation = m_etat.cptDicBool;
    // A name made only of spaces becomes empty here and counts as no name.
    const QString nom = m_etat.tempParams.value(KLSaisieParenteColonnes::nom).toString().trimmed();
    const std::optional<KLIndividu> person = centre();
    if (nom.isEmpty() || !person) {
        // The placeholder stays the row's step: its undo changes nothing and
        // its redo starts a new row.
        m_etat.dicBoolNewIndiAfterNewLine.insert(creation, false);
    } else {
        const std::optional<KLSaisieParenteCreation::Made> made
            = writeRow(father ? Kind::pere : Kind::mere, [&] {
                  return KLSaisieParenteCreation(m_document).createParent(m_etat.tempParams, father, *person);
              });
        // Leaving here skips the clearing of tempParams below, so the typed values survive and the
        // row can be ended again later.
        if (!made) {
            // The row stays as typed.
            m_etat.creationParentEnCours = true;
            return;
        }
        const qint64 madeID = made->indiID;
        m_etat.lastCreatedIndiID = madeID;
        m_etat.dicBoolNewIndiAfterNewLine.insert(creation, true);
        // Informs only: an inconsistent parent stays.
        KLControleurCoherence controleur(person->codeID(), &m_document, false);
        if (!(father ? controleur.isPereIndividuPrincipalCoherent()
                     : controleur.isMereIndividuPrincipalCoherente()))
            klShowCoherenceNotice(&m_document,
                father ? "KLLOC_COHERENCE_GROWL_ERREUR_PERE" : "KLLOC_COHERENCE_GROWL_ERREUR_MERE");
        controleur.free();
        // A parent of a Sosa holder is numbered too.
        if (person->isSosa())
            m_document.notifChangeShowNumeroSosa();
        // The document offers the new parent to the siblings who lack one.
        m_document.checkFratrieApresAddLienParent(madeID, person->codeID());
    }
    (void)byUndo;
    // Reached by a saved row and by a dropped one. The values are cleared only now because
    // createParent reads them.
    m_etat.tempParams.clear();
    m_host.reloadTable(KLSaisieParenteTable::parents);
    m_host.updateInterface();
}

// A placeholder is not in the document yet, so it is cancelled without asking. Only an existing
// parent gets the menu that separates removing the link from deleting the person.
void KLSaisieParenteLignes::removeParent()
{
    if (m_etat.creationParentEnCours) {
        cancelRow(m_etat.creationPereEnCours ? Kind::pere : Kind::mere);
        return;
    }
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    // The kind of parent is captured by value, so the choice applies to the row selected when the
    // menu opened, even if the selection moves meanwhile.
    const bool father = m_host.selectedRow(KLSaisieParenteTable::parents) == 0;
    const QList<KLMenuItemDescription> items = father
        ? QList<KLMenuItemDescription> { menuItem("KLLOC_MENU_SUPPR_LIEN_PERE", 0),
              menuItem("KLLOC_MENU_SUPPR_PERE", 1) }
        : QList<KLMenuItemDescription> { menuItem("KLLOC_MENU_SUPPR_LIEN_MERE", 0),
              menuItem("KLLOC_MENU_SUPPR_MERE", 1) };
    m_host.popUpMenu(KLSaisieParenteTable::parents, false, items,
        [this, father](int tag) { removeParentChosen(father, tag); });
}

void KLSaisieParenteLignes::removeParentChosen(bool father, int tag)
{
    if (tag == 1) {
        if (father)
            supprimePere();
        else
            supprimeMere();
    } else if (father) {
        removePere();
    } else {
        removeMere();
    }
}

// Only an open father row is cancelled here. An open mother row goes through
// endEditionAndCreationIfNeeded like any other pending entry.
void KLSaisieParenteLignes::removePere()
{
    if (isCreatingPere()) {
        cancelRow(Kind::pere);
        return;
    }
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    m_document.creerPere(&m_panel);
}

void KLSaisieParenteLignes::removeMere()
{
    if (isCreatingMere()) {
        cancelRow(Kind::mere);
        return;
    }
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    m_document.creerMere(&m_panel);
}

// Ends no pending edit itself, since removeParent has done so before showing its menu. Without a
// known father nothing happens.
void KLSaisieParenteLignes::supprimePere()
{
    if (nav().lePere())
        m_document.supprimerIndi(nav().lePere()->codeID(), true);
}

void KLSaisieParenteLignes::supprimeMere()
{
    if (nav().laMere())
        m_document.supprimerIndi(nav().laMere()->codeID(), true);
}

void KLSaisieParenteLignes::navigateParentToSaisieIndi()
{
    // Pending entry is closed before the selection and the parents are read, so the lookup below
    // works on the state left by that step.
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    const bool father = m_host.selectedRow(KLSaisieParenteTable::parents) == 0;
    const std::optional<KLIndividu> &parent = father ? nav().lePere() : nav().laMere();
    if (parent)
        m_document.navigateToSaisieIndi(parent->codeID());
}
