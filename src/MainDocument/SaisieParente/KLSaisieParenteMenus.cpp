/*
 * Builds the menus and tooltips of the family entry tables from two sources: the document's
 * navigation for rows that exist, and the tempParams of the shared state for a row being created.
 * Most queries first decide which of the two a row belongs to, then look up a person, a place or a
 * list of names. The usual-first-name menu works in two steps: menuPrenomUsuel remembers whom the
 * menu is for, and didSelectPrenomUsuel applies the choice to that person or to tempParams. The
 * second step therefore has to follow the first for the same row.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteMenus.h"

#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauDropRules.h"
#include "Outils/Categories/KLStringCat.h"

namespace Col = KLSaisieParenteColonnes;

namespace
{

// The tempParams key of the usual first name chosen for a row being created. didSelectPrenomUsuel
// writes it and menuPrenomUsuel reads it back to place the check mark.
const QString kPrenomUsuel = QStringLiteral("prenomUsuel");

// The first-name entry of the person's usual first name; 0 for none.
qint64 prenomUsuelID(const KLIndividu &person, MyDocument &document)
{
    // Zero is already an answer here, meaning no usual name. Only a negative value leads to the
    // database lookup, and only for a person with a positive CodeID.
    if (person.prenomUsuelID() >= 0)
        return person.prenomUsuelID();
    return person.codeID() > 0 ? KLRequeteNoms(&document).prenomUsuelIdForIndiId(person.codeID()) : 0;
}

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

KLMenuItemDescription item(const QString &title, int tag = 0)
{
    KLMenuItemDescription entry;
    entry.title = title;
    entry.tag = tag;
    return entry;
}

// The menu of a person's first names, read from the dictionary without
// adding to it: a disabled prompt (tag -1), a separator, then the first
// names, the first with tag 0 and each other one with its entry's CodeID (a
// first name without an entry cannot be chosen). The usual one is checked,
// the first when none is.
KLMenuDescription prenomsMenu(KLIndividu person, MyDocument &document)
{
    KLMenuDescription menu;
    const qint64 usuel = prenomUsuelID(person, document);
    const auto decoded = person.decodePrenomsAndSave(false, false);
    // A failed decoding gives a wholly empty menu, without even the prompt.
    if (!decoded)
        return menu;
    KLMenuItemDescription prompt = item(loc("KLLOC__PRENOM_USUEL_PROMPT"), -1);
    prompt.enabled = false;
    menu << prompt << KLMenuItemDescription::separator();
    bool first = true;
    for (KLPrenom prenom : decoded.value()) {
        // The first name has tag 0 whatever its CodeID, so the mark is worked out from the CodeID
        // and not from the tag. For entries 17 and 42 the tags are 0 and 42. A usual name of 17
        // checks the first item, 42 the second, and 0 falls back to the first.
        KLMenuItemDescription entry = item(prenom.strPrenomWithCase(), first ? 0 : int(prenom.codeID()));
        entry.checkable = true;
        entry.enabled = first || prenom.codeID() > 0;
        entry.checked = (usuel < 1 && first) || (prenom.codeID() > 0 && prenom.codeID() == usuel);
        menu << entry;
        first = false;
    }
    return menu;
}

// Counts the names alone: the prompt is left out by its tag of -1 and the separator by its kind. A
// prompt, a separator and two names give 2.
int choiceCount(const KLMenuDescription &menu)
{
    int count = 0;
    for (const KLMenuItemDescription &entry : menu)
        count += entry.kind == KLMenuItemDescription::Kind::Item && entry.tag >= 0 ? 1 : 0;
    return count;
}

} // namespace

KLSaisieParenteMenus::KLSaisieParenteMenus(MyDocument &document, KLSaisieParenteEtat &etat)
    : m_document(document)
    , m_etat(etat)
{
}

bool KLSaisieParenteMenus::isRowInCreation(KLSaisieParenteTable table, int row) const
{
    const KLIndiNavigation &nav = *m_document.navigation();
    return m_etat.isRowInCreation(table, row, int(nav.unions().size()), int(nav.enfants().size()));
}

std::optional<KLMenuDescription> KLSaisieParenteMenus::menuForRow(KLSaisieParenteTable table, int row)
{
    KLIndiNavigation &nav = *m_document.navigation();
    if (!nav.indiCentral() || row < 0)
        return std::nullopt;
    // Stays 0 when the row lies past the end of its list or nobody is selected, and the test after
    // the switch then returns no menu.
    qint64 codeID = 0;
    switch (table) {
    case KLSaisieParenteTable::parents:
        codeID = row == 0 ? nav.indiCentral()->codePere() : nav.indiCentral()->codeMere();
        break;
    case KLSaisieParenteTable::conjoints:
        if (row < nav.unions().size())
            codeID = nav.unions().at(row).conjoint().codeID();
        break;
    case KLSaisieParenteTable::enfants:
        // The child comes from the selection and not from the row, so the row must have been
        // selected before this call.
        if (row < nav.enfants().size() && nav.selectedChild())
            codeID = nav.selectedChild()->codeID();
        break;
    case KLSaisieParenteTable::aucune:
        break;
    }
    if (codeID < 1 || isRowInCreation(table, row))
        return std::nullopt;
    return m_document.menuNavigationWithCodeID(codeID, false, false);
}

// Finds the place id behind a cell, with 0 for none. In the spouses table the identifier plays no
// part, as a union row has the marriage place only.
qint64 KLSaisieParenteMenus::lieuOfCell(KLSaisieParenteTable table, int row, const QString &identifier) const
{
    KLIndiNavigation &nav = *m_document.navigation();
    if (table == KLSaisieParenteTable::conjoints) {
        // A place not entered yet has no key in tempParams. The missing value converts to 0, which
        // toolTip treats as no place.
        if (isRowInCreation(table, row))
            return m_etat.tempParams.value(Col::lieu).toLongLong();
        if (row < 0 || row >= nav.unions().size())
            return 0;
        return nav.unions().at(row).couple().mainEventMariage().codeLieu();
    }
    // For a row being created, the birth and death columns are looked up by their own identifier
    // and other columns give 0. For an existing person, whatever is not the birth place is read as
    // the death place.
    const bool naissance = identifier == Col::lieuNaissance;
    if (isRowInCreation(table, row))
        return naissance || identifier == Col::lieuDeces ? m_etat.tempParams.value(identifier).toLongLong()
                                                         : 0;
    std::optional<KLIndividu> person;
    if (table == KLSaisieParenteTable::parents)
        person = row == 0 ? nav.lePere() : nav.laMere();
    else if (table == KLSaisieParenteTable::enfants && row >= 0 && row < nav.enfants().size())
        person = nav.enfants().at(row);
    if (!person)
        return 0;
    const std::optional<KLEvenement> event
        = naissance ? person->mainEventNaissance() : person->mainEventDeces();
    return event ? event->codeLieu() : 0;
}

// Place cells are answered for any row, the two entry buttons only on the selected row. Their text
// depends on what the button would do: open quick entry or go to the person's own entry tab.
QString KLSaisieParenteMenus::toolTip(
    KLSaisieParenteTable table, int row, const QString &identifier, int selectedRow) const
{
    if (identifier.startsWith(QLatin1String("lieu"))) {
        const qint64 lieuID = lieuOfCell(table, row, identifier);
        return lieuID > 0 ? KLLieu(lieuID, &m_document).strLieuComplet() : QString();
    }
    if (identifier != Col::saisieFlash && identifier != Col::saisieConjoint)
        return {};
    if (row != selectedRow)
        return {};
    KLIndiNavigation &nav = *m_document.navigation();
    bool saisieFlash = false;
    switch (table) {
    case KLSaisieParenteTable::parents:
        saisieFlash = isRowInCreation(table, row);
        break;
    case KLSaisieParenteTable::conjoints:
        // The row being created comes after the existing unions. With two unions, rows 0 and 1
        // exist and row 2 is the new one.
        saisieFlash = m_etat.creationUnionEnCours && row == nav.unions().size();
        break;
    case KLSaisieParenteTable::enfants:
        if (identifier == Col::saisieFlash) {
            saisieFlash = m_etat.creationEnfantEnCours;
        } else {
            // The spouse button has no tooltip while a child is being created. Otherwise a child
            // without a spouse, or no selected child, gets the quick-entry text.
            if (m_etat.creationEnfantEnCours)
                return {};
            std::optional<KLIndividu> child = nav.selectedChild();
            saisieFlash = !child || !child->premierConjoint();
        }
        break;
    case KLSaisieParenteTable::aucune:
        return {};
    }
    return saisieFlash ? loc("KLLOC_TOOLTIP_OUVERTURE_SAISIE_FLASH")
                       : loc("KLLOC_TOOLTIP_NAVIGATION_SAISIE_INDI");
}

bool KLSaisieParenteMenus::shouldShowCellExpansion(const QString &identifier)
{
    return !identifier.startsWith(QLatin1String("lieu")) && !identifier.startsWith(QLatin1String("prenoms"));
}

// For a saved person the names come from their record and a choice is made by CodeID. For a row
// being created they come from the typed text and a choice is kept by its title.
KLMenuDescription KLSaisieParenteMenus::menuPrenomUsuel(int row, int tag, const QString &prenomsTexte)
{
    // Forgotten first, so that a choice made for a row being created cannot land on the person of
    // an earlier menu.
    m_individuPrenomUsuel.reset();
    KLIndiNavigation &nav = *m_document.navigation();
    std::optional<KLIndividu> person;
    switch (m_etat.currentTable) {
    case KLSaisieParenteTable::parents:
        person = row == 0 ? nav.lePere() : nav.laMere();
        break;
    case KLSaisieParenteTable::conjoints:
        if (row >= 0 && row < nav.unions().size())
            person = nav.unions().at(row).conjoint();
        break;
    case KLSaisieParenteTable::enfants:
        if (row >= 0 && row < nav.enfants().size()) {
            // The row only has to be a valid one: the person is the selected child, or that
            // child's first spouse for tag 1.
            person = nav.selectedChild();
            if (person && tag == 1)
                person = person->premierConjoint();
        }
        break;
    case KLSaisieParenteTable::aucune:
        break;
    }
    if (person && person->codeID() < 1)
        person.reset();

    if (person) {
        m_individuPrenomUsuel = person->codeID();
        KLMenuDescription menu = prenomsMenu(*person, m_document);
        // A single first name leaves nothing to choose.
        return choiceCount(menu) > 1 ? menu : KLMenuDescription();
    }

    // A temporary person, used only to split the typed text into first names; it is not saved
    // here.
    KLIndividu nouveau(&m_document);
    nouveau.setPrenoms(prenomsTexte);
    KLMenuDescription menu = prenomsMenu(nouveau, m_document);
    const QString chosen = m_etat.tempParams.value(kPrenomUsuel).toString();
    bool found = false;
    for (KLMenuItemDescription &entry : menu) {
        // Replaces the marks set by prenomsMenu. With Jean and Pierre typed and Pierre chosen
        // earlier, only the second name is checked.
        entry.checked = !chosen.isEmpty() && entry.kind == KLMenuItemDescription::Kind::Item && entry.tag >= 0
            && entry.title == chosen;
        found = found || entry.checked;
    }
    // A choice whose name is no longer typed gives the mark back to the first.
    if (!found) {
        for (KLMenuItemDescription &entry : menu) {
            if (entry.kind == KLMenuItemDescription::Kind::Item && entry.tag >= 0) {
                entry.checked = true;
                break;
            }
        }
    }
    // Nothing is saved for a row being created: every name may be chosen.
    for (KLMenuItemDescription &entry : menu)
        entry.enabled = entry.enabled || entry.tag >= 0;
    return menu;
}

void KLSaisieParenteMenus::didSelectPrenomUsuel(int tag, const QString &title)
{
    if (tag < 0)
        return;
    // No remembered person means the menu was for a row being created. The title is kept, not the
    // tag, because menuPrenomUsuel finds the choice again by title.
    if (!m_individuPrenomUsuel) {
        m_etat.tempParams.insert(kPrenomUsuel, title);
        m_document.postDatabaseHasChanged(nullptr);
        return;
    }
    KLIndividu person(*m_individuPrenomUsuel, &m_document);
    // Choosing the name already in force writes nothing. With no usual name stored (0), picking
    // the first item (tag 0) stops here; with 42 stored, the same pick goes on to
    // changePrenomUsuel(0).
    if (person.codeID() < 1 || tag == prenomUsuelID(person, m_document))
        return;
    if (person.changePrenomUsuel(tag))
        m_document.postDatabaseHasChanged(nullptr);
}

// Numbers follow the order of the unions. Two spouses give tags 0, 0, 1 and 2: the empty item and
// the unknown parent share tag 0, so only their position or title tells them apart.
std::optional<KLMenuDescription> KLSaisieParenteMenus::menuLits() const
{
    const KLIndiNavigation &nav = *m_document.navigation();
    if (!nav.indiCentral())
        return std::nullopt;
    KLMenuDescription menu;
    menu << item(QString());
    menu << item(QStringLiteral("0 - %1").arg(loc("KLLOC_MENU_ITEM_PARENT_INCONNU")));
    int number = 1;
    for (const KLCoupleUnionConjoint &pair : nav.unions()) {
        // The name is substituted last, so a percent sign followed by a digit inside it is not
        // taken for a marker.
        menu << item(
            QStringLiteral("%1 - %2").arg(number).arg(pair.conjoint().strNomPrenomsWithPrefsOrder(true)),
            number);
        ++number;
    }
    return menu;
}

std::optional<KLMenuDescription> KLSaisieParenteMenus::menuConjoints(const KLIndividu *enfant) const
{
    if (!m_document.navigation()->indiCentral())
        return std::nullopt;
    KLMenuDescription menu;
    menu << item(QString());
    if (enfant) {
        KLIndividu child = *enfant;
        for (const qint64 codeID : child.conjoints()) {
            // Empty spouse codes and persons who do not belong to this document's file are left
            // out.
            if (codeID < 1 || !KLNoyauDropRules::isIndividuOfFile(m_document, codeID))
                continue;
            KLMenuItemDescription spouse
                = item(KLIndividu(codeID, &m_document).strNomPrenomsWithPrefsOrder(true), int(codeID));
            // The tag is only an int, so the full 64-bit code travels in codeID as well.
            spouse.greyTitle = true;
            spouse.codeID = codeID;
            menu << spouse;
        }
    }
    // The empty item alone makes a size of 1, so the separator appears only when at least one
    // spouse is listed.
    if (menu.size() > 1)
        menu << KLMenuItemDescription::separator();
    KLMenuItemDescription nouveau = item(loc("KLLOC_UNDO_NEW_CONJOINT"));
    // This item keeps the default tag 0, like the empty one, and is recognised by its action.
    nouveau.action = actionNouveauConjoint();
    menu << nouveau;
    return menu;
}
