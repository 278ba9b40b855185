/*
 * Keeps the criteria of the individuals search in one value object, m_values, along with the
 * menus, titles and hidden flags that follow from the choices made in it. A choice arrives as a
 * menu tag or index; the matching change or set method stores it, rebuilds the dependent menu,
 * picks that menu's default and ends in notify(), which emits changed(). Methods that call other
 * notifying methods block the object's signals meanwhile, so that a listener gets one changed()
 * once the state is consistent. Tags link the parts: the tags a menu function gives its items are
 * the cases the change methods switch on, so both must be edited together. Menus that carry a
 * document's own labels are built from the document passed in, and fall back to their fixed items
 * when it is null.
 */
#include "MainDocument/Palettes/KLIndividusCriteres.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLienIndividuMenu.h"
#include "Database/Objets DB/KLPrefsChampUtilisateur.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Palettes/KLIndividusFiltres.h"
#include "Outils/Categories/KLStringCat.h"

#include <QtDebug>

#include <initializer_list>
#include <utility>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

KLMenuItemDescription item(const QString &title, int tag)
{
    KLMenuItemDescription entry;
    entry.title = title;
    entry.tag = tag;
    return entry;
}

// Takes a localization key, where the overload above takes a title that is already final. A string
// literal picks this one; a QString, such as a type name or a user label, is shown as it stands.
KLMenuItemDescription item(const char *key, int tag)
{
    return item(text(key), tag);
}

// A menu of keyed items tagged in order from the first tag.
KLMenuDescription keyedMenu(std::initializer_list<const char *> keys, int firstTag = 0)
{
    KLMenuDescription menu;
    int tag = firstTag;
    for (const char *key : keys)
        menu << item(key, tag++);
    return menu;
}

// The tags are values and not positions: 1 comes first, so a caller that takes the first item as
// default gets "has a medium", not 0.
KLMenuDescription mediaMenu()
{
    return { item("KLLOC_PALETTESINDIVIDU_EVENEMENT_AUNMEDIA", 1),
        item("KLLOC_PALETTESINDIVIDU_EVENEMENT_PASDEMEDIA", 0), KLMenuItemDescription::separator(),
        item("KLLOC_PALETTESINDIVIDU_EVENEMENT_MEDIAPRIVE", 2) };
}

// Yes comes first with tag 1, which makes 1 the default wherever the first item is preselected.
KLMenuDescription ouiNonMenu()
{
    return { item("KLLOC_OUI_CAP", 1), item("KLLOC_NON_CAP", 0) };
}

// The first item that is not a separator; the menu's end when there is none.
qsizetype firstItem(const KLMenuDescription &menu)
{
    for (qsizetype i = 0; i < menu.size(); ++i) {
        if (menu.at(i).kind == KLMenuItemDescription::Kind::Item)
            return i;
    }
    return menu.size();
}

// The item of that tag and represented object; none when it is gone.
std::optional<qsizetype> itemWith(const KLMenuDescription &menu, int tag, const QString &represented)
{
    // The tag alone is not enough: link types with user labels can share a tag and differ only by
    // the represented object. A null QString equals an empty one, so items without a represented
    // object are found with QString().
    for (qsizetype i = 0; i < menu.size(); ++i) {
        const KLMenuItemDescription &entry = menu.at(i);
        if (entry.kind == KLMenuItemDescription::Kind::Item && entry.tag == tag
            && entry.representedObject == represented)
            return i;
    }
    return std::nullopt;
}

// The single-type items of one list of type groups: a type alone, or a
// type with user labels as a sub-menu of the type as a whole and its labels.
void appendTypeItems(KLMenuDescription &menu, const KLEventTypeGroups &groups)
{
    for (const KLEventTypeGroup &group : groups) {
        // Tag 0 marks a single event type, with the type itself in codeID. The groups of types
        // built in menuEvenementType use tags 1 to 7 instead.
        KLMenuItemDescription typeItem = item(KLEvenement::strTypeEvenement(group.eventType, true), 0);
        typeItem.codeID = group.eventType;
        typeItem.action = QStringLiteral("changePopUpEvenementType");
        bool labelled = false;
        for (const KLEventCoupleTypeSurcharge &entry : group.entries)
            labelled = labelled || !entry.surcharge().isEmpty();
        if (labelled) {
            // The copy is taken while the sub-menu is still empty, so the entry for the whole
            // type, and the label items copied from it in turn, are plain items with the same tag,
            // codeID and action.
            KLMenuItemDescription whole = typeItem;
            typeItem.submenu << whole;
            for (const KLEventCoupleTypeSurcharge &entry : group.entries) {
                // An entry without a label is the type as a whole, which the first line of the
                // sub-menu already offers.
                if (entry.surcharge().isEmpty())
                    continue;
                KLMenuItemDescription labelItem = whole;
                labelItem.title = entry.surcharge();
                labelItem.representedObject = entry.surcharge();
                labelItem.indentation = 1;
                typeItem.submenu << labelItem;
            }
        }
        menu << typeItem;
    }
}

// Check marks on the chosen event kind, in sub-menus too.
void markEvenement(KLMenuDescription &menu, const KLIndividusEvenementChoisi &choix)
{
    for (KLMenuItemDescription &entry : menu) {
        if (entry.kind != KLMenuItemDescription::Kind::Item)
            continue;
        // An item with a sub-menu gets no mark of its own. Its first child repeats its tag, or its
        // type for a single type, and takes the mark instead.
        if (!entry.submenu.isEmpty()) {
            markEvenement(entry.submenu, choix);
            continue;
        }
        entry.checkable = true;
        // A tag other than 0 identifies the choice by itself. With tag 0 the type and the label
        // must match too: when a label of a type is chosen, only that label is marked and not the
        // line of the whole type, whose represented object is empty.
        entry.checked = entry.tag == choix.tag
            && (entry.tag != 0
                || (entry.codeID == choix.eventType && entry.representedObject == choix.surcharge));
    }
}

struct SearchFieldTitle {
    KLIndividusSearchField field;
    const char *title;
};

// These strings are compared character for character with menu titles and are not passed through
// localization. Their spelling is part of the match, so a correction here alone would stop the
// title from being recognised.
constexpr SearchFieldTitle searchFieldTitles[] = {
    { KLIndividusSearchField::Qualite, "xxQualitexx" },
    { KLIndividusSearchField::RubriquesPerso, "xxRubriqes Persoxx" },
    { KLIndividusSearchField::NoteIndi, "xxNote Indixx" },
    { KLIndividusSearchField::NoteEvenement, "xxNote Evenementxx" },
    { KLIndividusSearchField::NoteUnion, "xxNote Unionxx" },
    { KLIndividusSearchField::CauseDecesEvenement, "xxCauseDeces Evenementxx" },
};

} // namespace

// --- Values ----------------------------------------------------------------------------

const KLIndividusSearchValue &KLIndividusCriteresValues::searchValue(KLIndividusSearchField field) const
{
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a new field that is missing here. The cause of death leaves the switch and uses the
    // final return, which gives the function a result on every path.
    switch (field) {
    case KLIndividusSearchField::Qualite:
        return searchQualite;
    case KLIndividusSearchField::RubriquesPerso:
        return searchRubriquesPerso;
    case KLIndividusSearchField::NoteIndi:
        return searchNoteIndi;
    case KLIndividusSearchField::NoteEvenement:
        return searchEvenementNote;
    case KLIndividusSearchField::NoteUnion:
        return searchIndiLiesNoteUnion;
    case KLIndividusSearchField::CauseDecesEvenement:
        break;
    }
    return searchEvenementCauseDeces;
}

// Reuses the const overload so that the mapping of fields exists once. Casting the const away is
// valid because this overload runs only on a non-const object.
KLIndividusSearchValue &KLIndividusCriteresValues::searchValue(KLIndividusSearchField field)
{
    return const_cast<KLIndividusSearchValue &>(std::as_const(*this).searchValue(field));
}

// --- The model -------------------------------------------------------------------------

KLIndividusCriteres::KLIndividusCriteres(QObject *parent)
    : QObject(parent)
{
    // The default event choice is taken from the menu itself, so its tag 1 and localized title are
    // those of the first item. Without a document the menu still has its fixed items, hence
    // constFirst() always finds one.
    m_values.evenement = evenementForMenuItem(menuEvenementType(nullptr).constFirst());
}

void KLIndividusCriteres::initialise(MyDocument *document)
{
    // The calls below each notify on their own. The blocker holds these signals back, and the
    // nested blockers restore the blocked state they found, so nothing gets out before the unblock
    // at the end.
    QSignalBlocker blocker(this);
    changeCriteresRecherche(0);
    // The identity criterion in force is kept and passed back in, to rebuild its value menu and
    // select that menu's first value. The same is done for eventDivers below.
    changePopUpSignature(m_values.filiation);
    chargePopUpChampsUser(document);
    m_values.cbIdentiteDivers = false;
    changePopUpEvenementDivers(m_values.eventDivers, document);
    changePopUpEvenementType(evenementForMenuItem(menuEvenementType(nullptr).constFirst()));
    m_values.cbEventDivers = false;
    m_isChampsUnionHidden = true;
    m_values.cbIndiLiesStatutUnion = false;
    m_cbIndiLiesStatutUnionTitle.clear();
    m_indiLiesLabelNote.clear();
    // 6 is the tag of the seventh key of menuCritGen, the item for no criterion; 0 would select
    // the first real one.
    m_values.critGen = 6;
    m_values.champCalcule = 0;
    m_champCalculeOperateurHidden = true;
    m_champCalculeValueHidden = true;
    // Must come before notify(): a signal emitted while the object is blocked is dropped, not
    // delivered later.
    blocker.unblock();
    notify();
}

// Replaces the values only. The menus, titles and hidden flags held outside m_values stay as they
// are, and changed() is emitted even when the values are equal.
void KLIndividusCriteres::setValues(const KLIndividusCriteresValues &values)
{
    m_values = values;
    notify();
}

namespace
{

// Tells whether the field really changed, so the setters stay silent on an equal value; a view
// that writes its content back on changed() then does not go round in a loop. Both parameters
// deduce the same T, so a setter whose type differs from its field's does not compile.
template <typename T> bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

#define KL_CRITERES_SETTER(name, type, field)                                                                \
    void KLIndividusCriteres::name(type value)                                                               \
    {                                                                                                        \
        if (assign(m_values.field, value))                                                                   \
            notify();                                                                                        \
    }

// No other stored state follows from these fields, so storing the value is enough. A choice that
// also drives a menu, a title or a hidden flag has a method of its own.
KL_CRITERES_SETTER(setNom, const QString &, nom)
KL_CRITERES_SETTER(setPrenoms, const QString &, prenoms)
KL_CRITERES_SETTER(setSexeIndex, int, sexeIndex)
KL_CRITERES_SETTER(setChoixIndiDansFichier, int, choixIndiDansFichier)
KL_CRITERES_SETTER(setTri, int, tri)
KL_CRITERES_SETTER(setQualite, int, qualite)
KL_CRITERES_SETTER(setRubriquePerso, int, rubriquePerso)
KL_CRITERES_SETTER(setFiliationOuiNon, int, filiationOuiNon)
KL_CRITERES_SETTER(setIndiLiesNom, const QString &, indiLiesNom)
KL_CRITERES_SETTER(setIndiLiesPrenom, const QString &, indiLiesPrenom)
KL_CRITERES_SETTER(setEvenementLieu, const QString &, evenementLieu)
KL_CRITERES_SETTER(setEvenementSubdivision, const QString &, evenementSubdivision)
KL_CRITERES_SETTER(setEvenementAnneeDebut, const QString &, evenementAnneeDebut)
KL_CRITERES_SETTER(setEvenementAnneeFin, const QString &, evenementAnneeFin)
KL_CRITERES_SETTER(setEvenementFormatDate, int, evenementFormatDate)
KL_CRITERES_SETTER(setCritGen, int, critGen)
KL_CRITERES_SETTER(setChampCalculeValue, const QString &, champCalculeValue)
KL_CRITERES_SETTER(setNoteIndiPrivee, bool, noteIndiPrivee)
KL_CRITERES_SETTER(setIndiLiesNoteUnionPrivee, bool, indiLiesNoteUnionPrivee)
KL_CRITERES_SETTER(setEvenementNotePrivee, bool, evenementNotePrivee)
KL_CRITERES_SETTER(setCbIdentiteDivers, bool, cbIdentiteDivers)
KL_CRITERES_SETTER(setCbIndiLiesStatutUnion, bool, cbIndiLiesStatutUnion)
KL_CRITERES_SETTER(setCbEventDivers, bool, cbEventDivers)

#undef KL_CRITERES_SETTER

void KLIndividusCriteres::setIndiLiesStatutUnionIndex(int index)
{
    m_values.indiLiesStatutUnionIndex = index;
    // An index outside the menu, such as the -1 of a combo box without a selection, is accepted
    // and gives tag 0 and an empty title; the index itself is stored as received.
    const bool inMenu = index >= 0 && index < m_menuIndiLiesStatutUnion.size();
    m_values.indiLiesStatutUnionTag = inMenu ? m_menuIndiLiesStatutUnion.at(index).tag : 0;
    m_values.indiLiesStatutUnionTitre
        = inMenu ? m_menuIndiLiesStatutUnion.at(index).representedObject : QString();
    // Notifies without comparing, because the same index can mean something else once the menu has
    // been replaced: index 0 is tag -1 in menuTousTypesLiens but a union type in menuTypeUnion.
    notify();
}

// Unlike the union status, the index is not kept here: only the tag and the represented object are
// stored, and they are what rechargeMenusAvecTitres searches for in a rebuilt menu.
void KLIndividusCriteres::setEventDiversOuiNonIndex(int index)
{
    const bool inMenu = index >= 0 && index < m_menuEventDiversOuiNon.size();
    m_values.eventDiversOuiNon = inMenu ? m_menuEventDiversOuiNon.at(index).tag : 0;
    m_values.eventDiversOuiNonTitre
        = inMenu ? m_menuEventDiversOuiNon.at(index).representedObject : QString();
    notify();
}

void KLIndividusCriteres::setSearchText(KLIndividusSearchField field, const QString &value)
{
    if (assign(m_values.searchValue(field).text, value))
        notify();
}

// The check box alone does not decide: choosing the event item of tag 4 disables the event fields,
// and this criterion with them, while the box keeps its state.
bool KLIndividusCriteres::isEventDiversEnabled() const
{
    return m_values.cbEventDivers && m_values.isChampsEvenementEnabled;
}

KLIndividusCriteres::NoteFrame KLIndividusCriteres::noteUnionFrame(int panelWidth) const
{
    // m_noteFrameRelative is the last of the tags 2 and 5 given to changePopUpIndiLiesType; other
    // tags leave it alone because they hide these fields. For a panel width of 300 the result is {
    // 80, 216 } with tag 5 and { 32, 200 } otherwise.
    if (m_noteFrameRelative == 5)
        return { 80, panelWidth - 84 };
    return { 32, panelWidth - 100 };
}

// --- Menus -----------------------------------------------------------------------------

KLMenuDescription KLIndividusCriteres::menuSexe()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_SEXE_TOUS", "KLLOC_PALETTESINDIVIDU_SEXE_MASCULIN",
        "KLLOC_PALETTESINDIVIDU_SEXE_FEMININ", "KLLOC_PALETTESINDIVIDU_SEXE_INDETERMINE" });
}

// The tags 0 to 5 are the panels changeCriteresRecherche switches on. They come from the order of
// the keys, so a key inserted in the middle would shift the tags after it.
KLMenuDescription KLIndividusCriteres::menuChoixCritere()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_CRITERE_AUCUN", "KLLOC_PALETTESINDIVIDU_CRITERE_IDENTITES",
        "KLLOC_PALETTESINDIVIDU_CRITERE_PERSONNES_LIEES", "KLLOC_PALETTESINDIVIDU_CRITERE_EVENEMENTS",
        "KLLOC_PALETTESINDIVIDU_CRITERE_GENEALOGIQUES", "KLLOC_PALETTESINDIVIDU_CRITERE_CALCULES" });
}

KLMenuDescription KLIndividusCriteres::menuChoixIndiDansFichier()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_DANS_FICHIER_TOUT",
        "KLLOC_PALETTESINDIVIDU_DANS_FICHIER_ASCENDANTS", "KLLOC_PALETTESINDIVIDU_DANS_FICHIER_DESCENDANTS",
        "KLLOC_PALETTESINDIVIDU_DANS_FICHIER_SOSA", "KLLOC_PALETTESINDIVIDU_DANS_FICHIER_LISTES" });
}

KLMenuDescription KLIndividusCriteres::menuChoixTri()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_TRI_NOM", "KLLOC_PALETTESINDIVIDU_TRI_NAISSANCE",
        "KLLOC_PALETTESINDIVIDU_TRI_MODIFICATION" });
}

KLMenuDescription KLIndividusCriteres::menuQualite()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_QUALITE_PREFIXE", "KLLOC_PALETTESINDIVIDU_QUALITE_SUFFIXE",
        "KLLOC_PALETTESINDIVIDU_QUALITE_SURNOM", "KLLOC_PALETTESINDIVIDU_QUALITE_PROFESSION",
        "KLLOC_PALETTESINDIVIDU_QUALITE_TITRE", "KLLOC_PALETTESINDIVIDU_QUALITE_NUMERO" });
}

// The tags 0 to 7 select the value menu in changePopUpSignature: 0 and 1 have menus of their own,
// 2 to 6 share yes and no, and 7 gets the media menu.
KLMenuDescription KLIndividusCriteres::menuFiliation()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_DIVERS_FILIATION", "KLLOC_PALETTESINDIVIDU_DIVERS_SIGNATURE",
        "KLLOC_PALETTESINDIVIDU_DIVERS_SANS_POSTERITE", "KLLOC_PALETTESINDIVIDU_DIVERS_SANS_ALLIANCE",
        "KLLOC_PALETTESINDIVIDU_DIVERS_SECONDAIRE", "KLLOC_PALETTESINDIVIDU_DIVERS_MARQUE",
        "KLLOC_PALETTESINDIVIDU_DIVERS_CONFIDENTIEL", "KLLOC_PALETTESINDIVIDU_DIVERS_MEDIA" });
}

// Tags 2 (spouse) and 5 (linked person) are the two for which changePopUpIndiLiesType shows the
// union or link fields.
KLMenuDescription KLIndividusCriteres::menuIndiLiesType()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_RELATION_PERE", "KLLOC_PALETTESINDIVIDU_RELATION_MERE",
        "KLLOC_PALETTESINDIVIDU_RELATION_CONJOINT", "KLLOC_PALETTESINDIVIDU_RELATION_ENFANT",
        "KLLOC_PALETTESINDIVIDU_RELATION_FRERE_SOEUR", "KLLOC_PALETTESINDIVIDU_RELATION_INDI_LIE" });
}

KLMenuDescription KLIndividusCriteres::menuEventDivers()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_SOURCES",
        "KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_TEMOINS", "KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_MEDIAS",
        "KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_PRIVE",
        "KLLOC_PALETTESINDIVIDU_EVENEMENT_DIVERS_CAUSE_DECES" });
}

KLMenuDescription KLIndividusCriteres::menuEvenementFormatDate()
{
    // Numbering starts at -1, so the item for all formats is -1, the approximate one 0 and the
    // Hebrew one 5. resetCriteresEvenements relies on that -1.
    return keyedMenu(
        { "KLLOC_PALETTESINDIVIDU_FORMAT_DATE_TOUTES", "KLLOC_PALETTESINDIVIDU_FORMAT_DATE_APPROXIMATIVE",
            "KLLOC_PALETTESINDIVIDU_FORMAT_DATE_SANS_DATE", "KLLOC_PALETTESINDIVIDU_FORMAT_DATE_GREGORIENNE",
            "KLLOC_PALETTESINDIVIDU_FORMAT_DATE_JULIENNE", "KLLOC_PALETTESINDIVIDU_FORMAT_DATE_REPUBLICAINE",
            "KLLOC_PALETTESINDIVIDU_FORMAT_DATE_HEBRAIQUE" },
        -1);
}

KLMenuDescription KLIndividusCriteres::menuCritGen()
{
    return keyedMenu(
        { "KLLOC_PALETTESINDIVIDU_CRITGEN_VIVANT", "KLLOC_PALETTESINDIVIDU_CRITGEN_PARENT_MANQUANT",
            "KLLOC_PALETTESINDIVIDU_CRITGEN_UNION_SANS_CONJOINT",
            "KLLOC_PALETTESINDIVIDU_CRITGEN_UNION_SANS_ENFANT", "KLLOC_PALETTESINDIVIDU_CRITGEN_NE_TROP_TOT",
            "KLLOC_PALETTESINDIVIDU_CRITGEN_INCOHERENT", "KLLOC_PALETTESINDIVIDU_CRITGEN_AUCUN",
            "KLLOC_PALETTESINDIVIDU_CRITGEN_ISOLE" });
}

KLMenuDescription KLIndividusCriteres::menuChampCalcule()
{
    return keyedMenu({ "KLLOC_PALETTESINDIVIDU_CHAMP_AUCUN", "KLLOC_PALETTESINDIVIDU_CHAMP_AGE_DECES",
        "KLLOC_PALETTESINDIVIDU_CHAMP_AGE_UNION", "KLLOC_PALETTESINDIVIDU_CHAMP_ECART_AGE",
        "KLLOC_PALETTESINDIVIDU_CHAMP_NOMBRE_ENFANTS", "KLLOC_PALETTESINDIVIDU_CHAMP_NOMBRE_UNIONS",
        "KLLOC_PALETTESINDIVIDU_CHAMP_DATE_MODIFICATION", "KLLOC_PALETTESINDIVIDU_CHAMP_DATE_CREATION" });
}

KLMenuDescription KLIndividusCriteres::menuTypeRecherche(KLIndividusSearchField field) const
{
    KLMenuDescription menu = keyedMenu({ "KLLOC_PALETTESINDIVIDU_TYPE_CONTIENT",
        "KLLOC_PALETTESINDIVIDU_TYPE_VIDE", "KLLOC_PALETTESINDIVIDU_TYPE_NON_VIDE" });
    // The mark is computed from the current values when the menu is built, so a menu kept from
    // before a change of search type shows the old mark.
    for (KLMenuItemDescription &entry : menu) {
        entry.checkable = true;
        entry.checked = entry.tag == m_values.searchValue(field).typeSearch;
    }
    return menu;
}

KLMenuDescription KLIndividusCriteres::menuFiliationValeurs()
{
    return keyedMenu({ "KLLOC_FILIATION_LEGITIME", "KLLOC_FILIATION_NATUREL", "KLLOC_FILIATION_RECONNU",
        "KLLOC_FILIATION_LEGITIME2", "KLLOC_FILIATION_TROUVE", "KLLOC_FILIATION_ADOPTE",
        "KLLOC_FILIATION_ADULTERIN", "KLLOC_FILIATION_MORTNE" });
}

KLMenuDescription KLIndividusCriteres::menuSignatureValeurs()
{
    return keyedMenu(
        { "KLLOC_PREFS_SIGNATURE_INCONNUE", "KLLOC_PREFS_SIGNATURE_OUI", "KLLOC_PREFS_SIGNATURE_NON" });
}

// The position in the menu and the union type are different numbers: KLUnion maps the positions 0
// to 6 to types, and the item's tag is the type.
KLMenuDescription KLIndividusCriteres::menuTypeUnion()
{
    KLMenuDescription menu;
    for (int index = 0; index <= 6; ++index) {
        const int type = int(KLUnion::typeUnionByMenuIndex(index));
        menu << item(KLUnion::strForTypeUnion(type), type);
    }
    return menu;
}

KLMenuDescription KLIndividusCriteres::menuTousTypesLiens(const QList<KLLienMenuItem> &menu)
{
    // The item for all link types has tag -1 and is present even for an empty list. Callers depend
    // on this when they select index 0 or the first item.
    KLMenuDescription result { item("KLLOC_PALETTESINDIVIDU_RELATION_TOUT_TYPE_LIEN", -1),
        KLMenuItemDescription::separator() };
    for (const KLLienMenuItem &line : menu) {
        if (line.separator) {
            result << KLMenuItemDescription::separator();
            continue;
        }
        // The title is used as given, without a lookup. The represented object is carried over
        // because it tells apart two lines that have the same tag.
        KLMenuItemDescription entry = item(line.title, int(line.tag));
        entry.representedObject = line.representedObject;
        result << entry;
    }
    return result;
}

// Builds the event menu in full and marks the current choice. Tags: 0 a single type, 1 all events,
// 2 individual events, 3 union events, 4 none, 5 birth or baptism, 6 death or burial, 7 the major
// union events. Types listed as unused are computed but not offered.
KLMenuDescription KLIndividusCriteres::menuEvenementType(MyDocument *document) const
{
    KLMenuItemDescription indi = item("KLLOC_PALETTESINDIVIDU_EVENEMENT_INDIVIDUELS", 2);
    KLMenuItemDescription unions = item("KLLOC_PALETTESINDIVIDU_EVENEMENT_UNIONS", 3);
    indi.submenu << item("KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE_INDIVIDUEL", 2)
                 << KLMenuItemDescription::separator();
    unions.submenu << item("KLLOC_PALETTESINDIVIDU_EVENEMENT_TYPE_UNION", 3)
                   << KLMenuItemDescription::separator();
    KLEventTypeGroups major, used, unused, unusedLDS;
    if (document)
        KLEvenement::calculeTableauxTypesEvenementsForDocument(
            document, true, true, major, used, unused, unusedLDS);
    appendTypeItems(indi.submenu, major);
    indi.submenu << item("KLLOC_PALETTESINDIVIDU_EVENEMENT_NAISSANCE_BAPTEME", 5)
                 << item("KLLOC_PALETTESINDIVIDU_EVENEMENT_DECES_INHUMATION", 6);
    if (!used.isEmpty()) {
        indi.submenu << KLMenuItemDescription::separator();
        appendTypeItems(indi.submenu, used);
    }
    // The lists are used again for the union events. Emptying them keeps individual types out of
    // the union sub-menu, whatever the second call does with the content it is handed.
    major.clear();
    used.clear();
    if (document)
        KLEvenement::calculeTableauxTypesEvenementsForDocument(
            document, false, true, major, used, unused, unusedLDS);
    appendTypeItems(unions.submenu, major);
    unions.submenu << item("KLLOC_PALETTESINDIVIDU_EVENEMENT_MAJEUR_UNIONS", 7);
    if (!used.isEmpty()) {
        unions.submenu << KLMenuItemDescription::separator();
        appendTypeItems(unions.submenu, used);
    }
    // The two sub-menu items are copied into the menu here, so anything to appear in them has to
    // be added before this line, and the check marks have to be set after it.
    KLMenuDescription menu { item("KLLOC_PALETTESINDIVIDU_EVENEMENT_TOUS", 1), indi, unions,
        item("KLLOC_PALETTESINDIVIDU_EVENEMENT_AUCUN", 4) };
    markEvenement(menu, m_values.evenement);
    return menu;
}

KLIndividusEvenementChoisi KLIndividusCriteres::evenementForMenuItem(const KLMenuItemDescription &item)
{
    KLIndividusEvenementChoisi choix;
    choix.tag = item.tag;
    choix.title = item.title;
    // Type and label count for tag 0 only. For a group of events they keep their default values,
    // and markEvenement does not look at them.
    if (item.tag == 0) {
        choix.eventType = item.codeID;
        choix.surcharge = item.representedObject;
    }
    return choix;
}

// --- Choices ---------------------------------------------------------------------------

std::optional<KLIndividusSearchField> KLIndividusCriteres::searchFieldForMenuTitle(const QString &title)
{
    for (const SearchFieldTitle &entry : searchFieldTitles) {
        if (title == QLatin1String(entry.title))
            return entry.field;
    }
    return std::nullopt;
}

QString KLIndividusCriteres::menuTitleForSearchField(KLIndividusSearchField field)
{
    for (const SearchFieldTitle &entry : searchFieldTitles) {
        if (entry.field == field)
            return QString::fromLatin1(entry.title);
    }
    return {};
}

void KLIndividusCriteres::changeTypeRecherche(KLIndividusSearchField field, int tag)
{
    KLIndividusSearchValue &search = m_values.searchValue(field);
    switch (tag) {
    // Going back to a search by content drops the placeholder and leaves the text. The two other
    // cases clear the text, since a Qt line edit shows its placeholder only while it is empty.
    case KLIndividusSearchType::Contient:
        search.placeholder.clear();
        break;
    case KLIndividusSearchType::Vide:
        search.placeholder = text("KLLOC_PALETTESINDIVIDU_VIDE");
        search.text.clear();
        break;
    case KLIndividusSearchType::NonVide:
        search.placeholder = text("KLLOC_PALETTESINDIVIDU_NON_VIDE");
        search.text.clear();
        break;
    default:
        // Leaves before typeSearch is written, so an unknown tag changes nothing and emits
        // nothing.
        return;
    }
    search.typeSearch = tag;
    notify();
    // Searching for empty or non-empty fields needs no typing, so the focus is asked to move to
    // the list. The request follows changed(), so its receiver finds the new search type in place.
    if (tag != KLIndividusSearchType::Contient)
        emit focusListeRequested(field);
}

// The result says whether the title named a search field. It says nothing about the tag, which the
// other overload may still ignore.
bool KLIndividusCriteres::changeTypeRecherche(const QString &menuTitle, int tag)
{
    const auto field = searchFieldForMenuTitle(menuTitle);
    if (!field)
        return false;
    changeTypeRecherche(*field, tag);
    return true;
}

bool KLIndividusCriteres::changePopUpSignature(int tag)
{
    KLMenuDescription menu;
    switch (tag) {
    case 0:
        menu = menuFiliationValeurs();
        break;
    case 1:
        menu = menuSignatureValeurs();
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        menu = ouiNonMenu();
        break;
    case 7:
        menu = mediaMenu();
        break;
    default:
        qWarning("Individuals search: no other identity criterion of tag %d", tag);
        return false;
    }
    // Reached with a known tag only, so a refused one leaves the criterion, its menu and its value
    // untouched.
    m_values.filiation = tag;
    m_menuFiliationOuiNon = menu;
    // Each menu assigned above has at least one item, so the index is valid without a check. The
    // default is the first item's tag and not always 0: tag 7 gives the media menu and the value
    // 1, tag 1 the signature menu and the value 0.
    m_values.filiationOuiNon = menu.at(firstItem(menu)).tag;
    notify();
    return true;
}

void KLIndividusCriteres::changePopUpEvenementDivers(int tag, MyDocument *document)
{
    m_values.eventDivers = tag;
    if (tag != 4) {
        KLMenuDescription menu;
        switch (tag) {
        case 0:
            menu = { item("KLLOC_PALETTESINDIVIDU_EVENEMENT_AUNESOURCE", 4),
                item("KLLOC_PALETTESINDIVIDU_EVENEMENT_PASDESOURCE", 3), KLMenuItemDescription::separator(),
                item("KLLOC_PALETTESINDIVIDU_EVENEMENT_RECHERCHERSOURCE", 1),
                item("KLLOC_PALETTESINDIVIDU_EVENEMENT_PASRECHERCHERSOURCE", 0),
                item("KLLOC_PALETTESINDIVIDU_EVENEMENT_SOURCEINTROUVABLE", 2) };
            break;
        case 1:
            // The witness menu holds the document's own labels; without a document only the item
            // for all types is left, and the default value is -1.
            menu = menuTousTypesLiens(
                document ? document->menuTemoinWithSurcharge() : QList<KLLienMenuItem>());
            break;
        case 2:
            menu = mediaMenu();
            break;
        case 3:
            menu = ouiNonMenu();
            break;
        default:
            break;
        }
        // The cause of death shows its search field in place of the value
        // pop-up, which keeps its menu.
        m_menuEventDiversOuiNon = menu;
        // An unknown tag leaves the menu empty, and firstItem then returns its size; the two tests
        // below turn that into value 0 and an empty title instead of reading past the end. With
        // tag 0 the first item is "has a source", so the value becomes 4.
        const qsizetype first = firstItem(menu);
        m_values.eventDiversOuiNon = first < menu.size() ? menu.at(first).tag : 0;
        m_values.eventDiversOuiNonTitre = first < menu.size() ? menu.at(first).representedObject : QString();
    }
    notify();
}

void KLIndividusCriteres::changePopUpEvenementType(const KLIndividusEvenementChoisi &choix)
{
    m_values.evenement = choix;
    // Tag 4 is the choice of no event, for which place, dates and the like have no meaning.
    m_values.isChampsEvenementEnabled = choix.tag != 4;
    notify();
}

void KLIndividusCriteres::changePopUpIndiLiesType(int tag, MyDocument *document)
{
    m_values.indiLiesType = tag;
    // For the other relations only this flag changes: the menu, the titles and the last union or
    // link choice stay stored behind the hidden fields.
    m_isChampsUnionHidden = tag != 2 && tag != 5;
    if (!m_isChampsUnionHidden) {
        m_noteFrameRelative = tag;
        if (tag == 2) {
            m_cbIndiLiesStatutUnionTitle = text("KLLOC_PALETTESINDIVIDU_RELATION_UNION");
            m_indiLiesLabelNote = text("KLLOC_PALETTESINDIVIDU_RELATION_NOTE");
            m_menuIndiLiesStatutUnion = menuTypeUnion();
        } else {
            m_cbIndiLiesStatutUnionTitle = text("KLLOC_PALETTESINDIVIDU_RELATION_TYPE_INDILIES");
            m_indiLiesLabelNote = text("KLLOC_PALETTESINDIVIDU_RELATION_COMMENTAIRE");
            m_menuIndiLiesStatutUnion = menuTousTypesLiens(
                document ? document->menuLiensIndiWithSurcharge() : QList<KLLienMenuItem>());
        }
        // The setter is used to fill index, tag and title together from the new menu. Its own
        // signal is held back, and the blocker ends with this block, so the notify() below is
        // heard.
        const QSignalBlocker blocker(this);
        setIndiLiesStatutUnionIndex(0);
    }
    notify();
}

bool KLIndividusCriteres::changeCriteresCalcules(int tag)
{
    // Indexed by the tag minus one, for tags 1 to 5: tag 4, the number of children, reads entry 3.
    // The order must follow that of menuChampCalcule.
    static const char *const placeholders[] = { "KLLOC_PALETTESINDIVIDU_CALCULES_AGE_DECES",
        "KLLOC_PALETTESINDIVIDU_CALCULES_AGE_UNION", "KLLOC_PALETTESINDIVIDU_CALCULES_ECART_AGE_CONJOINT",
        "KLLOC_PALETTESINDIVIDU_CALCULES_NOMBRE_ENFANTS", "KLLOC_PALETTESINDIVIDU_CALCULES_NOMBRE_UNIONS" };
    if (tag == 0) {
        m_champCalculeOperateurHidden = true;
        m_champCalculeValueHidden = true;
    } else if (tag >= 1 && tag <= 5) {
        // Equality is listed first although its tag is 2, so it becomes the default comparator for
        // the numeric fields.
        m_menuChampCalculeOperateur = { item("KLLOC_PALETTESINDIVIDU_CALCULES_EGAL", 2),
            item("KLLOC_PALETTESINDIVIDU_CALCULES_SUPERIEUR", 0),
            item("KLLOC_PALETTESINDIVIDU_CALCULES_INFERIEUR", 1) };
        m_champCalculeOperateurHidden = false;
        m_values.champCalculeValue.clear();
        m_champCalculeValueHidden = false;
        m_champCalculeValuePlaceholder = text(placeholders[tag - 1]);
    } else if (tag == 6 || tag == 7) {
        // For the two date fields the first comparators, 500 to 502, stand for periods and need no
        // value. The default is 500, so the value field starts hidden until
        // changeCriteresCalculesComparator receives 7 or 8.
        m_menuChampCalculeOperateur = { item("KLLOC_PALETTESINDIVIDU_CALCULES_AUJOURDHUI", 500),
            item("KLLOC_PALETTESINDIVIDU_CALCULES_MOINSSEMAINE", 501),
            item("KLLOC_PALETTESINDIVIDU_CALCULES_MOINSMOIS", 502),
            item("KLLOC_PALETTESINDIVIDU_CALCULES_DATE_INFERIEURE_OU_EGALE", 8),
            item("KLLOC_PALETTESINDIVIDU_CALCULES_DATE_SUPERIEURE_OU_EGALE", 7) };
        m_champCalculeOperateurHidden = false;
        m_champCalculeValueHidden = true;
    } else {
        qWarning("Individuals search: no computed field of tag %d", tag);
        return false;
    }
    m_values.champCalcule = tag;
    // Tag 0 builds no operator menu, so there may be no first item to read; the last comparator is
    // simply kept.
    if (tag != 0)
        m_values.champCalculeOperateur = m_menuChampCalculeOperateur.constFirst().tag;
    notify();
    return true;
}

void KLIndividusCriteres::changeCriteresCalculesComparator(int tag)
{
    m_values.champCalculeOperateur = tag;
    if (tag >= 500 && tag <= 502) {
        m_champCalculeValueHidden = true;
    } else if (tag == 7 || tag == 8) {
        // Any switch to a date comparator empties the value, also from 7 to 8, so a date already
        // typed has to be entered again. The numeric comparators 0 to 2 only store their tag and
        // leave the field as it is.
        m_values.champCalculeValue.clear();
        m_champCalculeValueHidden = false;
        if (m_values.champCalcule == 7)
            m_champCalculeValuePlaceholder = text("KLLOC_PALETTESINDIVIDU_CALCULES_DATE_CREATION");
        else if (m_values.champCalcule == 6)
            m_champCalculeValuePlaceholder = text("KLLOC_PALETTESINDIVIDU_CALCULES_DATE_MODIFICATION");
    }
    notify();
}

void KLIndividusCriteres::chargePopUpChampsUser(MyDocument *document)
{
    const QList<KLPrefsChampUtilisateur> champs = document
        ? KLRequeteAdresses(document).loadChampsUtilisateurTexte(true)
        : QList<KLPrefsChampUtilisateur>();
    KLMenuDescription menu;
    for (const KLPrefsChampUtilisateur &champ : champs)
        menu << item(champ.intitule(), champ.numOrdre());
    m_values.searchRubriquesPersoEnabled = !menu.isEmpty();
    if (menu.isEmpty())
        menu << item("KLLOC_PALETTESINDIVIDU_AUCUNE_RUBRIQUE_PERSONELLE", -1);
    // The chosen field stays chosen while it is in use; otherwise the first.
    if (!itemWith(menu, m_values.rubriquePerso, QString()))
        m_values.rubriquePerso = menu.constFirst().tag;
    m_menuRubriquesPerso = menu;
    notify();
}

// Refreshes the menus that show the document's labels, and only if their panel and type are the
// ones in use. The choice is looked up again by tag and label because its position may have moved:
// a label that goes from index 3 to 5 stays chosen. If it is gone, the item for all types, at
// index 0, takes its place.
void KLIndividusCriteres::rechargeMenusAvecTitres(MyDocument *document)
{
    if (!document)
        return;
    if (m_values.critere == 3 && m_values.eventDivers == 1) {
        m_menuEventDiversOuiNon = menuTousTypesLiens(document->menuTemoinWithSurcharge());
        const auto kept
            = itemWith(m_menuEventDiversOuiNon, m_values.eventDiversOuiNon, m_values.eventDiversOuiNonTitre);
        const QSignalBlocker blocker(this);
        setEventDiversOuiNonIndex(int(kept.value_or(firstItem(m_menuEventDiversOuiNon))));
    }
    if (m_values.critere == 2 && m_values.indiLiesType == 5) {
        m_menuIndiLiesStatutUnion = menuTousTypesLiens(document->menuLiensIndiWithSurcharge());
        const auto kept = itemWith(
            m_menuIndiLiesStatutUnion, m_values.indiLiesStatutUnionTag, m_values.indiLiesStatutUnionTitre);
        const QSignalBlocker blocker(this);
        // The index is stored for this menu, so it has to be set again even when the tag and the
        // label are unchanged.
        setIndiLiesStatutUnionIndex(int(kept.value_or(firstItem(m_menuIndiLiesStatutUnion))));
    }
    notify();
}

void KLIndividusCriteres::changeCriteresRecherche(int tag)
{
    // The reset methods notify on their own; blocking them leaves the one signal sent at the end.
    QSignalBlocker blocker(this);
    m_values.critere = tag;
    switch (tag) {
    // Opening a panel resets the criteria of that panel only; what was entered in the others stays
    // in m_values.
    case 0:
        m_values.choixIndiDansFichier = 0;
        break;
    case 1:
        resetCriteresIdentites();
        break;
    case 2:
        resetCriteresPersonneslies();
        break;
    case 3:
        resetCriteresEvenements();
        break;
    case 4:
        resetCriteresGenealogiques();
        break;
    case 5:
        resetCriteresCalcules();
        break;
    default:
        qWarning("Individuals search: no criteria panel of tag %d", tag);
        // An unknown tag falls back to the state without a panel, so critere always ends up
        // between 0 and 5 here.
        m_values.critere = 0;
        break;
    }
    blocker.unblock();
    notify();
}

bool KLIndividusCriteres::echangeAnneesSiInversees()
{
    const auto debut = KLIndividusFiltres::anneeSeule(m_values.evenementAnneeDebut);
    const auto fin = KLIndividusFiltres::anneeSeule(m_values.evenementAnneeFin);
    // Both years are needed to compare them, so an open range is left alone, and so are two equal
    // years.
    if (!debut || !fin || *fin >= *debut)
        return false;
    // Exchanges the texts as typed and not the parsed numbers: if they read as 1850 and 1790, the
    // range becomes 1790 to 1850. The result tells the caller that the fields have changed.
    std::swap(m_values.evenementAnneeDebut, m_values.evenementAnneeFin);
    notify();
    return true;
}

// --- Resets ----------------------------------------------------------------------------

void KLIndividusCriteres::resetSearch(KLIndividusSearchField field)
{
    // Puts the text, the placeholder and the search type back to their defaults together. It does
    // not notify; the calling method does so once its other fields are reset.
    m_values.searchValue(field) = KLIndividusSearchValue();
}

void KLIndividusCriteres::resetCriteresGeneraux()
{
    m_values.nom.clear();
    m_values.prenoms.clear();
    m_values.sexeIndex = 0;
    notify();
}

void KLIndividusCriteres::resetCriteresIdentites()
{
    resetSearch(KLIndividusSearchField::Qualite);
    resetSearch(KLIndividusSearchField::RubriquesPerso);
    // Unticking the box is enough to set this criterion aside; its kind and value stay chosen for
    // the next time the box is ticked. The boxes in the next two resets work the same way.
    m_values.cbIdentiteDivers = false;
    resetSearch(KLIndividusSearchField::NoteIndi);
    m_values.noteIndiPrivee = false;
    notify();
}

void KLIndividusCriteres::resetCriteresPersonneslies()
{
    m_values.indiLiesNom.clear();
    m_values.indiLiesPrenom.clear();
    m_values.cbIndiLiesStatutUnion = false;
    resetSearch(KLIndividusSearchField::NoteUnion);
    m_values.indiLiesNoteUnionPrivee = false;
    notify();
}

void KLIndividusCriteres::resetCriteresEvenements()
{
    m_values.evenement = evenementForMenuItem(menuEvenementType(nullptr).constFirst());
    // Written directly because changePopUpEvenementType is not called here. It must agree with the
    // choice above, which is tag 1 and therefore enables the fields.
    m_values.isChampsEvenementEnabled = true;
    m_values.evenementLieu.clear();
    m_values.evenementSubdivision.clear();
    m_values.evenementAnneeDebut.clear();
    m_values.evenementAnneeFin.clear();
    m_values.evenementFormatDate = -1;
    m_values.cbEventDivers = false;
    resetSearch(KLIndividusSearchField::CauseDecesEvenement);
    resetSearch(KLIndividusSearchField::NoteEvenement);
    m_values.evenementNotePrivee = false;
    notify();
}

void KLIndividusCriteres::resetCriteresGenealogiques()
{
    m_values.critGen = 6;
    notify();
}

void KLIndividusCriteres::resetCriteresCalcules()
{
    // Has the same effect as changeCriteresCalcules(0): no computed field, and neither comparator
    // nor value shown.
    m_values.champCalcule = 0;
    m_champCalculeOperateurHidden = true;
    m_champCalculeValueHidden = true;
    notify();
}

void KLIndividusCriteres::resetCriteresAvances()
{
    {
        // Five resets would mean five signals, the first ones with half of the criteria still set.
        // The inner block ends the blocker before the single notify(). Name, first names and sex
        // are not touched; resetCriteresGeneraux is there for them.
        const QSignalBlocker blocker(this);
        resetCriteresIdentites();
        resetCriteresPersonneslies();
        resetCriteresEvenements();
        resetCriteresGenealogiques();
        resetCriteresCalcules();
        m_values.choixIndiDansFichier = 0;
    }
    notify();
}

// The one place where changed() is emitted. While a QSignalBlocker is active the call has no
// effect and is not made up for later, so code that blocks signals must call it again afterwards.
void KLIndividusCriteres::notify()
{
    emit changed();
}
