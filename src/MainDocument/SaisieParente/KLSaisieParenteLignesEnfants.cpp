// The child rows of the family entry panel and the spouse typed in a
// child's row.
#include "MainDocument/SaisieParente/KLSaisieParenteLignes.h"

#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteCreation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

namespace
{

// The union of the centre person a child row names ("lit" k: the k-th
// union), none for 0 or a number the centre person has no union for.
const KLCoupleUnionConjoint *unionOfLit(const KLIndiNavigation &nav, int lit)
{
    // Lits count from 1 and the list from 0: with two unions, 1 and 2 give indexes 0 and 1, while
    // 0 and 3 give null. The result points into the navigation's list, so use it before a reload
    // rather than keep it.
    if (lit < 1 || lit > nav.unions().size())
        return nullptr;
    return &nav.unions()[lit - 1];
}

} // namespace

void KLSaisieParenteLignes::addEnfant()
{
    // An open row is completed before another child is asked for; when the edit cannot end,
    // nothing new starts.
    bool editing = false;
    if (endEditionAndCreationIfNeeded(&editing))
        return;
    afterEdit(editing, [this] { m_document.creerEnfant(); });
}

// Sets up a row after the last child, with values derived from the selected union and the centre
// person. As for spouses, a row still open after a failed write blocks a new one.
void KLSaisieParenteLignes::ajoutLigneEnfant()
{
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    const std::optional<KLIndividu> person = centre();
    if (!person || m_etat.creationEnCours())
        return;
    m_etat.isAddingLineEnfant = true;
    ++m_etat.cptDicBool;
    m_etat.tempParams.clear();
    m_etat.newIndiHasDoublons = false;
    m_etat.newConjointHasDoublons = false;

    const int row = int(nav().enfants().size());
    // Up for the reload only: while the presets are being filled in, finAjoutLigneEnfantByUndo
    // must find the flag down, or it could write an incomplete child.
    m_etat.creationEnfantEnCours = true;
    m_host.reloadTable(KLSaisieParenteTable::enfants);
    m_etat.creationEnfantEnCours = false;
    m_host.selectRow(KLSaisieParenteTable::enfants, row);

    // The first union has index 0 and becomes lit 1; without a selected union, -1 becomes lit 0,
    // which names no union.
    const int selected = nav().selectedUnion() ? nav().indexOfSelectedUnion() : -1;
    const int lit = selected >= 0 ? selected + 1 : 0;
    m_etat.tempParams.insert(KLSaisieParenteColonnes::lit, QString::number(lit));
    // A child takes the father's surname: the spouse's when the centre
    // person is not the father and the spouse is known.
    QString nom = person->strNom();
    const KLCoupleUnionConjoint *couple = unionOfLit(nav(), lit);
    // For a centre person Durand who is not recorded as male, with a spouse Martin in the selected
    // union, the preset is Martin. It stays Durand for a man, without a union, or when the
    // spouse's identifier is 0.
    if (person->sexe() != KLIndividu::kSexeMasculin && couple && couple->conjoint().codeID() > 0)
        nom = couple->conjoint().strNom();
    // Completion tests only the surname, so a non-blank preset is enough for the child to be
    // written even if no first name is typed.
    m_etat.tempParams.insert(KLSaisieParenteColonnes::nom, nom);
    m_etat.tempParams.insert(KLSaisieParenteColonnes::sexe, QStringLiteral("?"));
    const KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    m_etat.tempParams.insert(KLSaisieParenteColonnes::typeEventNaissance,
        defaults.integerForKey(QStringLiteral("KLPrefsDefaultEventNaissance")));
    m_etat.tempParams.insert(KLSaisieParenteColonnes::typeEventDeces,
        defaults.integerForKey(QStringLiteral("KLPrefsDefaultEventDeces")));

    m_etat.creationEnfantEnCours = true;
    m_host.positionneVuesWithAnimation(true);
    m_host.scrollToTable(KLSaisieParenteTable::enfants);
    // Editing starts at the first names because the surname is already preset; a spouse row starts
    // at the surname.
    m_host.editCell(KLSaisieParenteTable::enfants, row,
        m_host.columnIndex(KLSaisieParenteTable::enfants, KLSaisieParenteColonnes::prenoms));
    m_host.updateInterface();
    registerPlaceholder(Kind::enfant);
    m_etat.isAddingLineEnfant = false;
}

// Writes the child or drops the row, then selects the child and resumes editing in its row if a
// cell of the children table was being edited.
void KLSaisieParenteLignes::finAjoutLigneEnfantByUndo(bool byUndo)
{
    (void)byUndo;
    if (!m_etat.creationEnfantEnCours)
        return;
    m_etat.creationEnfantEnCours = false;
    // The position of the edit is noted before the write and the reloads, which may change it; -1
    // means that there is no edit to resume here.
    const bool inChildren = m_etat.currentTable == KLSaisieParenteTable::enfants;
    const int editedRow = inChildren ? m_etat.currentEditedRow : -1;
    const int editedColumn
        = inChildren ? m_host.columnIndex(KLSaisieParenteTable::enfants, m_etat.currentEditedColumn) : -1;
    const quint64 creation = m_etat.cptDicBool;
    const QString nom = m_etat.tempParams.value(KLSaisieParenteColonnes::nom).toString().trimmed();
    const std::optional<KLIndividu> person = centre();
    qint64 childID = 0;
    // Read now because tempParams is cleared before the union is selected again below.
    const int lit = m_etat.tempParams.value(KLSaisieParenteColonnes::lit).toInt();
    if (nom.isEmpty() || !person) {
        m_etat.dicBoolNewIndiAfterNewLine.insert(creation, false);
    } else {
        const KLCoupleUnionConjoint *couple = unionOfLit(nav(), lit);
        // 0 is passed on when the lit names no union, so the child then has no other parent given.
        const qint64 autreParentID = couple ? couple->conjoint().codeID() : 0;
        const std::optional<KLSaisieParenteCreation::Made> made = writeRow(Kind::enfant, [&] {
            return KLSaisieParenteCreation(m_document)
                .createEnfant(m_etat.tempParams, *person, autreParentID);
        });
        if (!made) {
            // Reopens the row with its values intact, as nothing has been cleared yet.
            m_etat.creationEnfantEnCours = true;
            return;
        }
        childID = made->indiID;
        m_etat.lastCreatedIndiID = childID;
        m_etat.dicBoolNewIndiAfterNewLine.insert(creation, true);
    }
    m_etat.tempParams.clear();
    if (childID > 0) {
        // The new child is listed before it is selected.
        nav().reloadNoyau();
        // Back from lit to index: lit 2 selects the union at index 1.
        nav().selectUnionByIndex(lit - 1);
    }
    m_host.reloadTable(KLSaisieParenteTable::enfants);
    if (childID > 0) {
        nav().selectChildById(childID);
        // The table is tested again because the reloads above may have moved the edit elsewhere.
        if (editedRow >= 0 && editedColumn >= 0 && m_etat.currentTable == KLSaisieParenteTable::enfants) {
            // The row is looked up by identifier, since the reloaded list need not place the child
            // where it was typed.
            const int row = nav().indexOfChildById(childID);
            // This object may be gone when the 200 ms have passed; the call is then dropped.
            std::weak_ptr<bool> alive = m_alive;
            m_document.deferCall(200, [this, alive, editedColumn, row] {
                if (alive.lock())
                    m_host.delayedActionsAfterLastCellWasEdited(editedColumn, row);
            });
        }
    }
    m_host.positionneVuesWithAnimation(true);
}

// The child is already stored, so the flag is simply lowered: going through
// finAjoutLigneEnfantByUndo would write a second one. The next cell to edit is set before the
// reload and is the spouse's surname.
void KLSaisieParenteLignes::documentDidCreateEnfant()
{
    m_etat.columnIndexForNextCellToEdit
        = m_host.columnIndex(KLSaisieParenteTable::enfants, KLSaisieParenteColonnes::nomConjoint);
    m_etat.creationEnfantEnCours = false;
    m_host.reloadData();
}

void KLSaisieParenteLignes::removeEnfant()
{
    // Nothing is stored for an open row, so it is cancelled rather than offered the menu.
    if (m_etat.creationEnfantEnCours) {
        cancelRow(Kind::enfant);
        return;
    }
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    KLMenuItemDescription lien;
    lien.title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_SUPPR_LIEN_ENFANT"));
    lien.tag = 0;
    KLMenuItemDescription enfant;
    enfant.title = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_MENU_SUPPR_ENFANT"));
    enfant.tag = 1;
    m_host.popUpMenu(
        KLSaisieParenteTable::enfants, false, { lien, enfant }, [this](int tag) { removeEnfantChosen(tag); });
}

void KLSaisieParenteLignes::removeEnfantChosen(int tag)
{
    const std::optional<KLIndividu> child = nav().selectedChild();
    const std::optional<KLIndividu> person = centre();
    if (!child || !person)
        return;
    // Here the document asks before deleting the person, unlike the spouse's deletion in
    // removeUnionChosen, which was confirmed beforehand. Any tag other than 1 only removes the
    // link.
    if (tag == 1)
        m_document.supprimerIndi(child->codeID(), true);
    else
        m_document.supprLienEnfant(*child, *person, false);
}

void KLSaisieParenteLignes::navigateEnfantToSaisieIndi()
{
    if (showPersonTabForSelectedRow(KLSaisieParenteTable::enfants))
        nav().navigateToSelectedChild();
}

// The spouse is typed in the child's existing row, so no row is added and no placeholder or
// creation number is taken. The previous edit has to end first, because clearing tempParams would
// lose its values.
void KLSaisieParenteLignes::ajoutConjointEnfant()
{
    if (endEditionAndCreationIfNeeded(nullptr))
        return;
    m_etat.creationConjointEnfantEnCours = true;
    m_etat.tempParams.clear();
}

// Completes the spouse typed for the selected child. Either a surname or first names are enough,
// whereas spouse and child rows need a surname.
void KLSaisieParenteLignes::finAjoutLigneConjointEnfantByUndo(bool byUndo)
{
    (void)byUndo;
    if (!m_etat.creationConjointEnfantEnCours)
        return;
    m_etat.creationConjointEnfantEnCours = false;
    const QString nom = m_etat.tempParams.value(KLSaisieParenteColonnes::nomConjoint).toString();
    const QString prenoms = m_etat.tempParams.value(KLSaisieParenteColonnes::prenomsConjoint).toString();
    const std::optional<KLIndividu> child = nav().selectedChild();
    // Nobody to marry without a selected child.
    if ((nom.trimmed().isEmpty() && prenoms.trimmed().isEmpty()) || !child) {
        m_etat.tempParams.clear();
        return;
    }
    // Its own step: the entry had none while it was typed.
    const std::optional<KLSaisieParenteCreation::Made> made = writeInGroup("KLLOC_UNDO_NEW_CONJOINT", {},
        [&] { return KLSaisieParenteCreation(m_document).createConjointEnfant(m_etat.tempParams, *child); });
    if (!made) {
        // The entry stays open with its values, so that it can be completed again after the alert.
        m_etat.creationConjointEnfantEnCours = true;
        return;
    }
    m_document.postDatabaseHasChanged(nullptr);
    m_etat.tempParams.clear();
    m_host.reloadTable(KLSaisieParenteTable::enfants);
}

void KLSaisieParenteLignes::navigateConjointEnfantToSaisieIndi()
{
    if (!showPersonTabForSelectedRow(KLSaisieParenteTable::enfants))
        return;
    std::optional<KLIndividu> child = nav().selectedChild();
    std::optional<KLIndividu> conjoint = child ? child->premierConjoint() : std::nullopt;
    // Without a spouse: the person of the last completed row, when there is one.
    const qint64 target = conjoint ? conjoint->codeID() : m_etat.lastCreatedIndiID;
    // 0 means that there is neither a spouse nor a last created person, and the navigation stays
    // where it is.
    if (target > 0)
        nav().loadPCWithCodeID(target, false);
}
