#pragma once

#include "Outils/Controls/KLMenuItemDescription.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class MyDocument;
struct KLLienMenuItem;

// The six search fields of the advanced panels whose menu chooses what is
// searched: the text (contains), an empty value or a filled value.
enum class KLIndividusSearchField {
    Qualite,
    RubriquesPerso,
    NoteIndi,
    NoteEvenement,
    NoteUnion,
    CauseDecesEvenement,
};

// Search types of a search field, also the tags of its menu's items.
namespace KLIndividusSearchType
{
constexpr int Contient = 0;
constexpr int Vide = 1;
constexpr int NonVide = 2;
} // namespace KLIndividusSearchType

// The text and search type of one search field, with the placeholder that
// the type shows (empty for "contains").
struct KLIndividusSearchValue {
    QString text;
    int typeSearch = KLIndividusSearchType::Contient;
    QString placeholder;

    bool operator==(const KLIndividusSearchValue &other) const = default;
};

// The event kind chosen in the event panel: tag 1 any event, 2 every person
// event, 3 every union event, 4 no event at all, 5 birth or baptism, 6 death
// or burial, 7 the main union events, 0 one type (eventType) with, when not
// empty, the user label it stands for (surcharge). The title is the item's,
// shown on the pop-up.
struct KLIndividusEvenementChoisi {
    int tag = 1;
    QString title;
    qint64 eventType = 0;
    QString surcharge;

    bool operator==(const KLIndividusEvenementChoisi &other) const = default;
};

// The value of every criteria control of the individuals palette: the quick
// search (always applied), which advanced panel is shown, the scope and the
// sort order, and the controls of the five advanced panels. A plain value:
// a background search works on a copy taken on the GUI thread.
struct KLIndividusCriteresValues {
    // --- Quick search and common choices ---------------------------------------
    QString nom;
    QString prenoms;
    // 0 any sex, 1 male, 2 female, 3 undetermined.
    int sexeIndex = 0;
    // 0 quick search alone; 1 identities; 2 related persons; 3 events; 4
    // genealogical; 5 computed.
    int critere = 0;
    // 0 whole file; 1 ancestors and 2 descendants of the centre person; 3 the
    // root person's Sosa numbering; 4 the individuals listed.
    int choixIndiDansFichier = 0;
    // 0 by surname; 1 by birth; 2 by date of modification, newest first.
    int tri = 0;

    // --- Identities -------------------------------------------------------------
    // 0 name prefix, 1 suffix, 2 nickname, 3 profession, 4 title, 5 personal
    // number.
    int qualite = 0;
    KLIndividusSearchValue searchQualite;
    // The user-defined field's number (0 to 12), -1 when none is in use.
    int rubriquePerso = -1;
    KLIndividusSearchValue searchRubriquesPerso;
    bool searchRubriquesPersoEnabled = false;
    bool cbIdentiteDivers = false;
    // 0 filiation, 1 signature, 2 without descendants, 3 without union, 4
    // secondary, 5 marked, 6 confidential, 7 media.
    int filiation = 0;
    // The tag of the item chosen in the value pop-up of that criterion.
    int filiationOuiNon = 0;
    KLIndividusSearchValue searchNoteIndi;
    bool noteIndiPrivee = false;

    // --- Related persons ---------------------------------------------------------
    // 0 father, 1 mother, 2 spouse, 3 child, 4 brother or sister, 5 person
    // linked by a person link.
    int indiLiesType = 0;
    QString indiLiesNom;
    QString indiLiesPrenom;
    bool cbIndiLiesStatutUnion = false;
    // The chosen item of the union-type or link-type pop-up: its index (the
    // union type's menu index), tag and represented object (a link title).
    int indiLiesStatutUnionIndex = 0;
    int indiLiesStatutUnionTag = 0;
    QString indiLiesStatutUnionTitre;
    KLIndividusSearchValue searchIndiLiesNoteUnion;
    bool indiLiesNoteUnionPrivee = false;

    // --- Events -----------------------------------------------------------------
    KLIndividusEvenementChoisi evenement;
    bool isChampsEvenementEnabled = true;
    QString evenementLieu;
    QString evenementSubdivision;
    QString evenementAnneeDebut;
    QString evenementAnneeFin;
    // Negative: any date; 0 approximate; 1 no date; 2 Gregorian; 3 Julian; 4
    // French Republican; 5 Hebrew.
    int evenementFormatDate = -1;
    bool cbEventDivers = false;
    // 0 sources, 1 witnesses, 2 media, 3 private event, 4 cause of death.
    int eventDivers = 0;
    // The chosen item of the value pop-up: its tag and represented object (a
    // witness role's title).
    int eventDiversOuiNon = 0;
    QString eventDiversOuiNonTitre;
    KLIndividusSearchValue searchEvenementCauseDeces;
    KLIndividusSearchValue searchEvenementNote;
    bool evenementNotePrivee = false;

    // --- Genealogical -----------------------------------------------------------
    // 0 possibly alive … 5 inconsistent record, 6 none, 7 isolated.
    int critGen = 6;

    // --- Computed ---------------------------------------------------------------
    // 0 none; 1 age at death; 2 age at union; 3 age gap between spouses; 4
    // number of children; 5 number of unions; 6 date of modification; 7 date
    // of creation.
    int champCalcule = 0;
    // The comparison: 0 greater, 1 less, 2 equal, 7 on or after, 8 on or
    // before; 500 today, 501 within the last week, 502 within the last month.
    int champCalculeOperateur = 2;
    QString champCalculeValue;

    // The search field's value and its type, by field.
    const KLIndividusSearchValue &searchValue(KLIndividusSearchField field) const;
    KLIndividusSearchValue &searchValue(KLIndividusSearchField field);

    bool operator==(const KLIndividusCriteresValues &other) const = default;
};

// The criteria of the individuals palette: the values of its controls, what
// each pop-up offers and what a choice sets, enables, shows, hides or
// relabels. The palette's widgets show this model and hand their changes to
// it; it never touches a widget. Every change emits changed().
class KLIndividusCriteres : public QObject
{
    Q_OBJECT

public:
    explicit KLIndividusCriteres(QObject *parent = nullptr);

    // The initial state of a palette that wakes on the document: the value
    // menus of the other identity and event criteria built, the
    // user-defined fields loaded, the flags at their defaults. A null
    // document leaves the menus that need one empty.
    void initialise(MyDocument *document);

    const KLIndividusCriteresValues &values() const { return m_values; }
    // Replaces every value (the menus and shown states stay).
    void setValues(const KLIndividusCriteresValues &values);

    // --- Plain edits of the controls ---------------------------------------------
    void setNom(const QString &text);
    void setPrenoms(const QString &text);
    void setSexeIndex(int index);
    void setChoixIndiDansFichier(int tag);
    void setTri(int tag);
    void setQualite(int tag);
    void setRubriquePerso(int tag);
    void setFiliationOuiNon(int tag);
    void setIndiLiesNom(const QString &text);
    void setIndiLiesPrenom(const QString &text);
    // The chosen index of the union-type or link-type pop-up.
    void setIndiLiesStatutUnionIndex(int index);
    void setEvenementLieu(const QString &text);
    void setEvenementSubdivision(const QString &text);
    void setEvenementAnneeDebut(const QString &text);
    void setEvenementAnneeFin(const QString &text);
    void setEvenementFormatDate(int tag);
    // The chosen index of the value pop-up of the other event criterion.
    void setEventDiversOuiNonIndex(int index);
    void setCritGen(int tag);
    void setChampCalculeValue(const QString &text);
    void setSearchText(KLIndividusSearchField field, const QString &text);
    void setNoteIndiPrivee(bool on);
    void setIndiLiesNoteUnionPrivee(bool on);
    void setEvenementNotePrivee(bool on);

    // --- Observable flags ----------------------------------------------------------
    bool cbIdentiteDivers() const { return m_values.cbIdentiteDivers; }
    void setCbIdentiteDivers(bool on);
    bool cbIndiLiesStatutUnion() const { return m_values.cbIndiLiesStatutUnion; }
    void setCbIndiLiesStatutUnion(bool on);
    bool cbEventDivers() const { return m_values.cbEventDivers; }
    void setCbEventDivers(bool on);
    bool isChampsEvenementEnabled() const { return m_values.isChampsEvenementEnabled; }
    bool isChampsUnionHidden() const { return m_isChampsUnionHidden; }
    const QString &cbIndiLiesStatutUnionTitle() const { return m_cbIndiLiesStatutUnionTitle; }
    const QString &indiLiesLabelNote() const { return m_indiLiesLabelNote; }
    bool btnRazFiltresAvancesEnabled() const { return m_values.critere != 0; }
    // The two pop-ups of the other event criterion are enabled together.
    bool isEventDiversEnabled() const;
    // The value pop-up of the other event criterion and the cause-of-death
    // field take turns.
    bool isEventDiversOuiNonHidden() const { return m_values.eventDivers == 4; }
    bool isSearchCauseDecesHidden() const { return m_values.eventDivers != 4; }
    bool isChampCalculeOperateurHidden() const { return m_champCalculeOperateurHidden; }
    bool isChampCalculeValueHidden() const { return m_champCalculeValueHidden; }
    const QString &champCalculeValuePlaceholder() const { return m_champCalculeValuePlaceholder; }

    // The horizontal place of the union-note or link-comment field in a
    // related-persons panel of that width: its x and width.
    struct NoteFrame {
        int x = 0;
        int width = 0;
    };
    NoteFrame noteUnionFrame(int panelWidth) const;

    // --- What each pop-up offers ---------------------------------------------------
    // Fixed menus (titles from the string tables, tags of the contract).
    static KLMenuDescription menuSexe();
    static KLMenuDescription menuChoixCritere();
    static KLMenuDescription menuChoixIndiDansFichier();
    static KLMenuDescription menuChoixTri();
    static KLMenuDescription menuQualite();
    static KLMenuDescription menuFiliation();
    static KLMenuDescription menuIndiLiesType();
    static KLMenuDescription menuEventDivers();
    static KLMenuDescription menuEvenementFormatDate();
    static KLMenuDescription menuCritGen();
    static KLMenuDescription menuChampCalcule();
    // The menu of a search field: contains, empty, not empty, each checked
    // when it is the field's search type.
    KLMenuDescription menuTypeRecherche(KLIndividusSearchField field) const;
    // The filiation values (tags 0 to 7), the signature values (tags 0 to
    // 2) and the union types in their menu order.
    static KLMenuDescription menuFiliationValeurs();
    static KLMenuDescription menuSignatureValeurs();
    static KLMenuDescription menuTypeUnion();
    // The role or person-link menu of the document, with an item for every
    // link type (tag -1) and a separator first.
    static KLMenuDescription menuTousTypesLiens(const QList<KLLienMenuItem> &menu);
    // Menus rebuilt by a choice.
    const KLMenuDescription &menuRubriquesPerso() const { return m_menuRubriquesPerso; }
    const KLMenuDescription &menuFiliationOuiNon() const { return m_menuFiliationOuiNon; }
    const KLMenuDescription &menuIndiLiesStatutUnion() const { return m_menuIndiLiesStatutUnion; }
    const KLMenuDescription &menuEventDiversOuiNon() const { return m_menuEventDiversOuiNon; }
    const KLMenuDescription &menuChampCalculeOperateur() const { return m_menuChampCalculeOperateur; }
    // The event-kind pop-up: any event, the person events (group, main
    // types, birth or baptism, death or burial, other types used), the union
    // events (group, main types, main union events, other types used), no
    // event at all; checked on the chosen kind. Single types have tag 0, the
    // type code in codeID and the user label in representedObject.
    KLMenuDescription menuEvenementType(MyDocument *document) const;
    // The kind that an item of that menu stands for.
    static KLIndividusEvenementChoisi evenementForMenuItem(const KLMenuItemDescription &item);

    // --- Choices -------------------------------------------------------------------
    // The menu of a search field, known by its title ("xxQualitexx" …).
    static std::optional<KLIndividusSearchField> searchFieldForMenuTitle(const QString &title);
    static QString menuTitleForSearchField(KLIndividusSearchField field);
    // A search type chosen in a field's menu: empty and not empty clear the
    // text and show their placeholder (focusListeRequested() follows),
    // contains clears the placeholder and keeps the text.
    void changeTypeRecherche(KLIndividusSearchField field, int tag);
    // The same by menu title; a title of no field changes nothing (false).
    bool changeTypeRecherche(const QString &menuTitle, int tag);
    // The other identity criterion (popUpFiliation tag): rebuilds its value
    // menu and selects its first item. A tag outside 0 to 7 changes nothing
    // (false).
    bool changePopUpSignature(int tag);
    // The other event criterion (popUpEventDivers tag): rebuilds its value
    // menu (the witness roles come from the document) and selects its first
    // item; the cause of death (4) keeps the previous menu and shows the
    // cause-of-death field instead.
    void changePopUpEvenementDivers(int tag, MyDocument *document);
    // The event kind chosen in the pop-up or one of its sub-menus.
    void changePopUpEvenementType(const KLIndividusEvenementChoisi &choix);
    // The relative (popUpIndiLiesType tag): the union or link sub-fields are
    // shown for the spouse and the linked person only, with their menu,
    // title and note label; other relatives keep the last menu.
    void changePopUpIndiLiesType(int tag, MyDocument *document);
    // The computed field (popUpChampCalcule tag); a tag outside 0 to 7
    // changes nothing (false).
    bool changeCriteresCalcules(int tag);
    // The comparison of the computed field (popUpChampCalculeOperateur tag).
    void changeCriteresCalculesComparator(int tag);
    // The document's user-defined fields in use, by number; the chosen one
    // is kept when it is still there, else the first item is chosen.
    void chargePopUpChampsUser(MyDocument *document);
    // After the document changed: the witness-role or person-link menu
    // shown is rebuilt with the chosen title kept where it still exists.
    void rechargeMenusAvecTitres(MyDocument *document);
    // The criterion pop-up (popUpChoixCritere tag): the advanced panels'
    // reset of that panel; back to the quick search sets the scope to the
    // whole file.
    void changeCriteresRecherche(int tag);

    // When both years are bare years and the last comes before the first,
    // the two texts are swapped; true when they were.
    bool echangeAnneesSiInversees();

    // --- Resets of the panels (values only; nothing is reloaded) ----------------------
    void resetCriteresGeneraux();
    void resetCriteresIdentites();
    void resetCriteresPersonneslies();
    void resetCriteresEvenements();
    void resetCriteresGenealogiques();
    void resetCriteresCalcules();
    // The five advanced resets and the scope back to the whole file.
    void resetCriteresAvances();

signals:
    void changed();
    // A search type of empty or not empty was chosen: the list takes the
    // focus.
    void focusListeRequested(KLIndividusSearchField field);

private:
    void resetSearch(KLIndividusSearchField field);
    void notify();

    KLIndividusCriteresValues m_values;
    bool m_isChampsUnionHidden = true;
    // The last relative whose sub-fields were shown (spouse or linked
    // person): the note field keeps its place while the sub-fields hide.
    int m_noteFrameRelative = 2;
    QString m_cbIndiLiesStatutUnionTitle;
    QString m_indiLiesLabelNote;
    bool m_champCalculeOperateurHidden = true;
    bool m_champCalculeValueHidden = true;
    QString m_champCalculeValuePlaceholder;
    KLMenuDescription m_menuRubriquesPerso;
    KLMenuDescription m_menuFiliationOuiNon;
    KLMenuDescription m_menuIndiLiesStatutUnion;
    KLMenuDescription m_menuEventDiversOuiNon;
    KLMenuDescription m_menuChampCalculeOperateur;
};
