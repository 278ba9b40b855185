#pragma once

// What the family entry panel remembers between two calls: its guard flags,
// the row being created, the edit in progress and its display options. The
// panel's controller owns one; the classes that start, finish and write rows
// work on the same one, so that every part of the panel sees one state.

#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QVariantMap>

// The three tables of the panel.
enum class KLSaisieParenteTable { aucune = -1, parents = 0, conjoints = 1, enfants = 2 };

// Column identifiers of the three tables.
namespace KLSaisieParenteColonnes
{
inline constexpr QLatin1String type("type");
inline constexpr QLatin1String nom("nom");
inline constexpr QLatin1String prenoms("prenoms");
inline constexpr QLatin1String sexe("sexe");
inline constexpr QLatin1String dateNaissance("dateNaissance");
inline constexpr QLatin1String dateDeces("dateDeces");
inline constexpr QLatin1String lieuNaissance("lieuNaissance");
inline constexpr QLatin1String lieuDeces("lieuDeces");
inline constexpr QLatin1String typeEventNaissance("typeEventNaissance");
inline constexpr QLatin1String typeEventDeces("typeEventDeces");
inline constexpr QLatin1String typeEventUnion("typeEventUnion");
inline constexpr QLatin1String saisieFlash("saisieFlash");
inline constexpr QLatin1String ordre("ordre");
inline constexpr QLatin1String date("date");
inline constexpr QLatin1String lieu("lieu");
inline constexpr QLatin1String lit("lit");
inline constexpr QLatin1String separatorUnion("separatorUnion");
inline constexpr QLatin1String nombreUnions("nombreUnions");
inline constexpr QLatin1String nomConjoint("nomConjoint");
inline constexpr QLatin1String prenomsConjoint("prenomsConjoint");
inline constexpr QLatin1String saisieConjoint("saisieConjoint");
inline constexpr QLatin1String secondaire("secondaire");
inline constexpr QLatin1String sansPosterite("sansPosterite");
inline constexpr QLatin1String sansAlliance("sansAlliance");
} // namespace KLSaisieParenteColonnes

struct KLSaisieParenteEtat {
    // --- Guards, each set around one of the panel's own actions ------------
    bool isLoadingData = false;
    bool isChangingUnionSelectionByKVC = false;
    bool isChangingEnfantSelectionByKVC = false;
    bool isAddingLineParent = false;
    bool isAddingLineUnion = false;
    bool isAddingLineEnfant = false;

    // --- The row being created (at most one at a time) ---------------------
    bool creationParentEnCours = false;
    // With creationParentEnCours: the father's row (else the mother's).
    bool creationPereEnCours = false;
    bool creationUnionEnCours = false;
    bool creationEnfantEnCours = false;
    bool creationConjointEnfantEnCours = false;
    // The row's person is being completed in the quick-entry window.
    bool creationFlashEnCours = false;
    // The row is being abandoned: the end of its cell's edit writes nothing
    // back (an emptied surname cell would otherwise name it by default).
    bool abandonLigneEnCours = false;
    // The values typed into the row, by column identifier plus a few keys of
    // their own; an absent key counts as empty.
    QVariantMap tempParams;
    // Number of the current row creation; the creation's undo actions carry it.
    quint64 cptDicBool = 0;
    // Creation number -> whether that creation produced a person.
    QHash<quint64, bool> dicBoolNewIndiAfterNewLine;
    bool newIndiHasDoublons = false;
    bool newConjointHasDoublons = false;
    qint64 lastCreatedIndiID = 0;
    qint64 lastCreatedUnionID = 0;

    bool creationEnCours() const
    {
        return creationParentEnCours || creationUnionEnCours || creationEnfantEnCours
            || creationConjointEnfantEnCours;
    }

    // Whether a row of a table shows the row being created rather than a
    // saved record. The extra rows of the spouses and children tables exist
    // only while their creation runs.
    bool isRowInCreation(KLSaisieParenteTable table, int row, int nombreUnions, int nombreEnfants) const
    {
        switch (table) {
        case KLSaisieParenteTable::parents:
            return creationParentEnCours && row == (creationPereEnCours ? 0 : 1);
        case KLSaisieParenteTable::conjoints:
            return row >= nombreUnions;
        case KLSaisieParenteTable::enfants:
            return row >= nombreEnfants;
        case KLSaisieParenteTable::aucune:
            break;
        }
        return false;
    }

    // --- The edit in progress ----------------------------------------------
    // The table in which editing last took place (aucune before any).
    KLSaisieParenteTable currentTable = KLSaisieParenteTable::aucune;
    int currentEditedRow = -1;
    // The identity field being edited (its object name), empty for none.
    QString currentEditedField;
    // The column identifier of the cell being edited, empty for none.
    QString currentEditedColumn;
    // The text of the cell or field when its editing began.
    QString strBeginEditing;
    bool endEditingFailed = false;
    bool shouldEndCreation = false;
    // Column to edit in the children table after the quick-entry window
    // returns; negative for none.
    int columnIndexForNextCellToEdit = -1;
    // The place chosen for the cell or field being edited: 0 none, -1 after
    // a refused place check.
    qint64 idLieu = 0;
    // Whether strBeginEditing holds a text (an identity field's edit began).
    bool hasStrBeginEditing = false;
    // The last cell write whose change stays within one row: the row's person
    // (or union) and the main connection's count of changes before and after
    // it (-1 while it is not written). The rows read before it stay valid but
    // that one (see KLSaisieParenteContenu).
    struct EcritureDeLigne {
        qint64 personne = 0;
        qint64 unionID = 0;
        qint64 changementsAvant = -1;
        qint64 changementsApres = -1;
    };
    EcritureDeLigne ecritureDeLigne;

    // --- Display options ----------------------------------------------------
    // The option items shown, keyed by the item's tag in decimal; only the
    // presence of a key counts.
    QVariantMap dicOptionsAffichage;
    bool hasRubriquesMasquees = false;
    bool showRubriquesMasquees = false;

    // --- Drags ----------------------------------------------------------------
    // The first row dragged out of a table, read by the next reorder drop.
    int initialDragPosition = -1;
    // A place is being dragged over a table (its place cells follow the mouse).
    bool isDraggingLieu = false;
    // The place column under a place drag: the birth's (else the death's).
    bool mouseOverLieuNaissance = false;
};
