#pragma once

#include "MainDocument/SaisieParente/KLSaisieParenteCreation.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "MainDocument/SaisieParente/KLSaisieParenteLignesHost.h"

#include <QString>

#include <memory>
#include <optional>

class KLIndiNavigation;
class KLIndividu;
class KLSaisieParenteInterface;
class MyDocument;

// The new rows of the family entry panel: a father or a mother in the
// parents table, a spouse at the end of the spouses table, a child at the
// end of the children table and a spouse typed in a child's row. A row
// starts empty or preset, its values wait in the state's tempParams while
// it is typed, and completing it writes the person, the events, the union
// and the links as one undoable step.
//
// Undo of rows: while a row is typed, the undo stack holds only its
// placeholder, the row's own undo handler with its creation number, so that
// an undo takes the row away and a redo starts a new one; a change made
// meanwhile (a favourite dropped, a note saved) stays a step of its own. The
// completion opens the real group, writes in one savepoint, registers the
// handler again and closes the group, then drops the placeholder. A write
// that fails rolls back, drops its undo actions, alerts through the host and
// leaves the row being created with its values.
//
// panel is what the document's creation commands take as their sender and
// call back (retourSaisieFlash, tempParams): the panel's controller, which
// hands those calls on to this object.
class KLSaisieParenteLignes
{
public:
    KLSaisieParenteLignes(MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteLignesHost &host,
        KLSaisieParenteInterface &panel);
    ~KLSaisieParenteLignes();
    KLSaisieParenteLignes(const KLSaisieParenteLignes &) = delete;
    KLSaisieParenteLignes &operator=(const KLSaisieParenteLignes &) = delete;

    // --- Parent rows -------------------------------------------------------------
    // The add button: a menu of the father and the mother still unknown.
    void addParent();
    void ajoutPere();
    void ajoutMere();
    bool isCreatingPere() const { return m_etat.creationParentEnCours && m_etat.creationPereEnCours; }
    bool isCreatingMere() const { return m_etat.creationParentEnCours && !m_etat.creationPereEnCours; }
    void finAjoutParentByUndo(bool byUndo);
    // The remove button: cancels the parent row being created, or pops up
    // the menu of the selected parent (remove the link, delete the person).
    void removeParent();
    void removePere();
    void removeMere();
    void supprimePere();
    void supprimeMere();
    void navigateParentToSaisieIndi();

    // --- Spouse rows -------------------------------------------------------------
    void addUnion();
    void ajoutLigneUnion();
    void finAjoutLigneUnionByUndo(bool byUndo);
    void removeUnion();
    // Tag 0 removes the union, 1 the union and the spouse (after confirmation).
    void removeUnionChosen(int tag);
    void navigateConjointToSaisieIndi();

    // --- Child and spouse-of-child rows -----------------------------------------
    void addEnfant();
    void ajoutLigneEnfant();
    void finAjoutLigneEnfantByUndo(bool byUndo);
    // The quick-entry window created the child of the row.
    void documentDidCreateEnfant();
    void removeEnfant();
    // Tag 0 removes the centre person's link to the child, 1 deletes the child.
    void removeEnfantChosen(int tag);
    void navigateEnfantToSaisieIndi();
    void ajoutConjointEnfant();
    void finAjoutLigneConjointEnfantByUndo(bool byUndo);
    void navigateConjointEnfantToSaisieIndi();

    // The double action of a table: column 0 opens the row's person, another
    // column starts editing the cell when the table allows it.
    void doubleClic(KLSaisieParenteTable table, int row, int column);

    // --- What all rows share ----------------------------------------------------
    // Ends the edit in progress and completes the row being created; true
    // when the edit could not end. editing (may be null) tells whether a
    // table cell was being edited.
    bool endEditionAndCreationIfNeeded(bool *editing);
    // Told by the undo manager before each undo.
    void willUndo();
    // The undo and redo handlers of the rows, by creation number.
    void undoAjoutPereEnCours(quint64 creation);
    void undoAjoutMereEnCours(quint64 creation);
    void undoAjoutUnionEnCours(quint64 creation);
    void undoAjoutEnfantEnCours(quint64 creation);
    // Hands the row being created over to the quick-entry window.
    void openSaisieFlash();
    // Hands a new spouse of the selected child over to the quick-entry window.
    void addConjointEnfant();
    void addConjointEnfantValidatingPrevious();
    void completeConjointEnfant() { addConjointEnfant(); }
    // The quick-entry window ended: the person made or chosen, 0 when cancelled.
    void retourSaisieFlash(qint64 codeID);
    // While "nom", "prenoms" or "sexe" of the new person is typed.
    void checkDoublonsWithString(const QString &text, const QString &key);
    // While "nomConjoint" or "prenomsConjoint" of a child's new spouse is typed.
    void checkDoublonsConjointEnfantWithString(const QString &text, const QString &key);
    // False, after the document's alert, when the child of the row has an
    // unknown sex; true for a negative row.
    bool checkSexeEnfantAndAlertInRow(int row);

private:
    enum class Kind { pere, mere, conjoint, enfant };

    KLIndiNavigation &nav() const;
    std::optional<KLIndividu> centre() const;
    static KLSaisieParenteTable tableOf(Kind kind);
    // Runs the call now, or 0.5 s later through the document when a cell
    // edit just ended (the delayed steps of that edit come first).
    void afterEdit(bool editing, std::function<void()> call);
    void ajoutParent();
    // The row's placeholder step, registered at its set-up.
    void registerPlaceholder(Kind kind);
    // Drops the placeholder once the row's real step exists.
    void dropPlaceholder();
    void registerHandler(Kind kind, quint64 creation, const void *target);
    // The write of a completed row in the row's real undo group: what it
    // made, or none after the host's alert (its writes and their undo
    // actions are then gone, and the placeholder stays).
    std::optional<KLSaisieParenteCreation::Made> writeRow(
        Kind kind, const std::function<KLResult<KLSaisieParenteCreation::Made>()> &write);
    // The same in a group of that name, which firstInGroup opens.
    std::optional<KLSaisieParenteCreation::Made> writeInGroup(const char *undoName,
        const std::function<void()> &firstInGroup,
        const std::function<KLResult<KLSaisieParenteCreation::Made>()> &write);
    // After the edit in progress ended: whether the selected row of the
    // spouses or children table is the navigation's selected union or
    // child; the person entry tab is then shown.
    bool showPersonTabForSelectedRow(KLSaisieParenteTable table);
    void undoAjoutEnCours(Kind kind, quint64 creation);
    void restart(Kind kind);
    void cancelRow(Kind kind);
    // Opens the quick-entry window through the command; whether it opened.
    // A refusal clears creationFlashEnCours.
    bool newPersonnageOfType(const std::function<void()> &command);
    void removeParentChosen(bool father, int tag);

    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    KLSaisieParenteLignesHost &m_host;
    KLSaisieParenteInterface &m_panel;
    // The target of the placeholder of the row being typed; null when it
    // has none.
    std::unique_ptr<char> m_placeholder;
    // Explicit groups of a completion still open (closed by willUndo).
    int m_openGroups = 0;
    // Delayed calls run only while this object lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
