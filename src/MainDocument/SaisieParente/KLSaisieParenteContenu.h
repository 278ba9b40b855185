#pragma once

// What the three tables of the family entry panel show: how many rows each
// has, the value of every cell by column identifier, which cells may be
// edited, the completion kind of a text column and the button of a cell.
//
// Saved rows are read once, at reload, into plain snapshots: drawing a cell
// never reads the family file again and never writes to it. What a reload
// reads of a person or a union is kept by identifier while the file stays
// unchanged (the main connection's count of changes, the file's data
// version for other connections, and the settings the rows depend on), so
// that reading the same family again reads nothing; a write within one row
// (see KLSaisieParenteEtat::ecritureDeLigne) reads that row only. The row being
// created is shown from the values typed so far (the state's tempParams);
// its first names are looked up in the dictionary without creating any.

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Categories/KLAttributedString.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class KLIndiNavigation;
class MyDocument;

// The images a button cell can show.
enum class KLSaisieParenteImage {
    aucune,
    flecheBlanche, // "Fleche_bouton_selection_12.png"
    flecheRouge, // "Fleche_bouton_highlight_12.png": the typed name matches other persons
    boutonEdit, // "Edit.png"
    saisieFlash, // "recherche.png": the quick-entry image of a row without person
};

// What a click on a button cell does.
enum class KLSaisieParenteAction {
    aucune,
    openSaisieFlash,
    navigateParentToSaisieIndi,
    navigateConjointToSaisieIndi,
    navigateEnfantToSaisieIndi,
    navigateConjointEnfantToSaisieIndi,
    addConjointEnfant,
    // The usual-first-name button of a first-names cell: tag 0 for the
    // row's person, 1 for the spouse of a child.
    openMenuPrenomUsuel,
};

struct KLSaisieParenteBouton {
    KLSaisieParenteImage image = KLSaisieParenteImage::aucune;
    KLSaisieParenteAction action = KLSaisieParenteAction::aucune;
    bool enabled = false;
    bool operator==(const KLSaisieParenteBouton &) const = default;
};

// Whether a cell may be edited, and what starting its edit does.
struct KLSaisieParenteEditable {
    bool editable = false;
    // The table becomes the panel's current table (not after the surname
    // test of a row in creation).
    bool devientCourante = false;
    // Starting the edit first asks the document for the missing father
    // (creerPere) or mother (creerMere).
    bool creerPere = false;
    bool creerMere = false;
};

// Where the table that asks stands: its selected row, whether it has the
// keyboard focus, and the cell being edited in it (-1 / empty for none).
struct KLSaisieParenteVue {
    int ligneSelectionnee = -1;
    bool focalisee = false;
    int ligneEditee = -1;
    QString colonneEditee;
};

class KLSaisieParenteContenu
{
public:
    // What a saved row shows, read at reload.
    struct Ligne {
        // The row's person (a parent, a spouse or a child); 0 for none.
        qint64 codeID = 0;
        // The union of a spouses row.
        qint64 unionID = 0;
        qint64 sexe = KLIndividu::kSexeIndetermine;
        // Cell values by column identifier; the first-names columns hold
        // their plain text here and their formatted text below.
        QHash<QString, QVariant> valeurs;
        KLAttributedString prenoms;
        KLAttributedString prenomsConjoint;
        // Children: the union number ("lit"), the number of unions, and
        // whether the child has children, unions, a first spouse.
        int numeroLit = 0;
        int nombreUnions = 0;
        bool hasEnfants = false;
        bool hasUnions = false;
        bool hasPremierConjoint = false;
        bool operator==(const Ligne &) const = default;
    };

    // What a reload reads: the navigation's centre person and lists.
    struct Source {
        bool hasCentre = false;
        qint64 centreID = 0;
        std::optional<KLIndividu> pere;
        std::optional<KLIndividu> mere;
        QList<KLCoupleUnionConjoint> unions;
        QList<KLIndividu> enfants;
        // For each child, the spouse of the centre person who is its other
        // parent (-1 or 0 when none is).
        QList<qint64> parentConjointIDs;
        int indexOfSelectedChild = -1;
    };

    KLSaisieParenteContenu(MyDocument *document, const KLSaisieParenteEtat &etat);

    // Reads every saved row again (no navigation: no saved row).
    void reload(const KLIndiNavigation *navigation);
    void reload(Source source);
    // The navigation's selected child moved without a reload.
    void setIndexOfSelectedChild(int index) { m_indexOfSelectedChild = index; }
    // The saved rows of a table that the last reload found changed, when
    // it found the same rows as the reload before (the same centre person,
    // the same persons and unions in the same order, no row being created
    // then or now); none when the whole table has to be read again.
    std::optional<QList<int>> lignesChangees(KLSaisieParenteTable table) const;

    int nombreUnions() const { return int(m_conjoints.size()); }
    int nombreEnfants() const { return int(m_enfants.size()); }
    const Ligne *ligne(KLSaisieParenteTable table, int row) const;

    // The saved row of a person (a spouse in the spouses table), or of a
    // union in the spouses table, as read at the last reload; -1 for none.
    int rowOfPerson(KLSaisieParenteTable table, qint64 codeID) const;
    int rowOfUnion(qint64 unionID) const;

    int nombreLignes(KLSaisieParenteTable table) const;
    bool isRowInCreation(KLSaisieParenteTable table, int row) const;
    // The cell's value as the table hands it to the cell: texts, numbers
    // (a pop-up's choice index plus one, a check box's flag), true for the
    // quick-entry button of a row in creation; first-names columns give
    // their plain text (see prenomsFormates for the text drawn).
    QVariant valeur(KLSaisieParenteTable table, int row, const QString &colonne) const;
    // The first names drawn in a first-names cell: the usual first name
    // underlined when it is not the first one.
    KLAttributedString prenomsFormates(KLSaisieParenteTable table, int row, const QString &colonne) const;
    // The title that a pop-up cell shows: the union number for "lit", the
    // child's number of unions for "nombreUnions", the first letter of the
    // chosen type for the event-type columns; empty for other columns.
    QString titrePopUp(KLSaisieParenteTable table, int row, const QString &colonne) const;
    // The columns of a table, in the order the panel lays them out.
    static QStringList colonnes(KLSaisieParenteTable table);
    // The names of the choices of an event-type column, in choice order.
    static QStringList choixTypes(const QString &colonne);

    KLSaisieParenteBouton bouton(
        KLSaisieParenteTable table, int row, const QString &colonne, const KLSaisieParenteVue &vue) const;
    // Whether the first-names cell shows its usual-first-name button.
    bool showsPrenomUsuelButton(
        KLSaisieParenteTable table, int row, const QString &colonne, const KLSaisieParenteVue &vue) const;
    // Check boxes "sansPosterite" and "sansAlliance" are enabled only while
    // the child has no children, no union; every other cell is enabled.
    bool isEnabled(KLSaisieParenteTable table, int row, const QString &colonne) const;
    KLSaisieParenteEditable editable(KLSaisieParenteTable table, int row, const QString &colonne) const;
    // The completion kind of a column: 2 surnames, 4 first names, 10 places,
    // 0 none.
    static int typeCompletion(const QString &colonne);

    // A first-names text formatted for a person whose usual first name is
    // prenomUsuelID (0: none).
    KLAttributedString formattedPrenoms(const QString &prenoms, qint64 prenomUsuelID) const;

    // The stored index of a default-event setting, kept within its menu.
    static int defaultEventIndex(const QString &key, int choices);

    // The main connection's count of changes, -1 without a file.
    static qint64 changementsDe(const MyDocument *document);
    // How many person and union rows the last reload read from the file
    // (the others came from the rows kept).
    int lignesLues() const { return m_lignesLues; }

private:
    // What the rows kept were read under.
    struct Cle {
        qint64 changements = -1;
        qint64 version = -1;
        float tailleListes = 0;
        int defauts[3] = { 0, 0, 0 };
        bool operator==(const Cle &) const = default;
    };
    Cle cleActuelle() const;
    void validerCache();
    void oublierLignes();
    void commencerLecture();
    Ligne lignePersonne(const KLIndividu &person);
    Ligne ligneEnfant(const KLIndividu &child);
    Ligne ligneUnion(const KLCoupleUnionConjoint &pair);
    void readRows(Source source);
    QVariant valeurEnCreation(KLSaisieParenteTable table, const QString &colonne) const;
    Ligne ligneIndividu(KLIndividu person) const;
    void addEvents(Ligne &ligne, KLIndividu &person) const;
    QString lieuOf(const std::optional<KLEvenement> &event) const;
    QString nomOf(const KLIndividu &person) const;
    QString sexeOf(qint64 sexe) const;

    MyDocument *m_document = nullptr;
    const KLSaisieParenteEtat &m_etat;
    Ligne m_parents[2];
    QList<Ligne> m_conjoints;
    QList<Ligne> m_enfants;
    bool m_hasCentre = false;
    qint64 m_centreID = 0;
    int m_indexOfSelectedChild = -1;
    // The place texts read during the current reload, by place.
    mutable QHash<qint64, QString> m_lieux;
    mutable QHash<qint64, QString> m_noms;
    mutable QHash<qint64, QString> m_sexes;
    mutable QHash<QString, KLAttributedString> m_prenoms;
    bool m_inReload = false;
    // What the last reload changed, by table (see lignesChangees).
    std::optional<QList<int>> m_changees[3];
    bool m_creationAuChargement = true;
    // The rows kept, by person (the person's own cells), by child (its
    // unions, children and first spouse too) and by union (its event).
    std::optional<Cle> m_cle;
    QHash<qint64, Ligne> m_personnes;
    QHash<qint64, Ligne> m_enfantsLus;
    QHash<qint64, Ligne> m_unions;
    int m_lignesLues = 0;
    // The read transaction of the reload under way, begun at its first row
    // not kept.
    std::optional<KLTransaction> m_lecture;
};
