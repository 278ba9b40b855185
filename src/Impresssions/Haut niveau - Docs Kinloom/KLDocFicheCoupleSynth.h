#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include <optional>

class KLEvenement;

// The synthesis card of one union (card kind 8): the couple in one table of
// four columns (the husband's information and picture, the wife's): a
// title row with the couple's names and, as the model asks, the union's
// status; the spouses row; the parents row (when the model's block list has
// an active "parents" entry); the row of their births and deaths; then one
// wide cell, the chronology cell, with the union's events, then the
// children and the notes.
//
// The chronology row ends the couple table when the docx goes to Microsoft
// Word (editApp 0); for any other reader, and in text, it is the one row of
// a second table of one column after an empty line.
//
// The card runs the codes "couple", "enfants" and "notes"; "parents" is a
// switch of the couple block; the other codes write nothing. The children
// and notes blocks write into the chronology cell: before the couple block,
// or without it, they write nothing, and a couple table left without rows
// is taken out. In text output every entry of the block list is followed by
// one empty line.
//
//   KLDocFicheCoupleSynth.cpp       run, couple, children and notes blocks
//   KLDocFicheCoupleSynthEpoux.cpp  the spouses' cells and the event lines
class KLDocFicheCoupleSynth : public KLDocFicheIndiCouple
{
public:
    using KLDocFicheIndiCouple::KLDocFicheIndiCouple;

    void contentDoc() override;

    // Takes the couple table; answers the chronology cell.
    KLDocTarget blocCouple(KLDocTarget table) override;
    // Each takes the chronology cell and answers it when it wrote
    // something, else none.
    KLDocTarget blocEnfants(KLDocTarget cell) override;
    KLDocTarget blocNotes(KLDocTarget cell) override;

    bool withParents() const { return m_withParents; }
    bool withNotes() const { return m_withNotes; }
    // The husband and the wife, once the couple block has loaded them.
    KLIndividu *epoux() { return m_epoux ? &*m_epoux : nullptr; }
    KLIndividu *epouse() { return m_epouse ? &*m_epouse : nullptr; }

protected:
    // A spouse's cells in the row: the information, and the picture beside
    // it when there is one to print.
    void addInfosEpoux(KLIndividu &spouse, KLDocTarget row);
    // A spouse's parents and filiation in the row.
    void addParentsEpoux(KLIndividu &spouse, KLDocTarget row);
    // A spouse's birth and death in the row.
    void addEventsEpoux(KLIndividu &spouse, KLDocTarget row);
    // One event of the chronology, into the cell.
    void addInfosEvent(KLEvenement &event, KLDocTarget cell);

private:
    // Not the husband: the wife's cells have a rule on their left.
    bool bordureGauche(const KLIndividu &spouse) const;
    void addNoteBloc(KLDocTarget cell, const QString &titre, bool keepNext, const QString &note);

    bool m_withParents = false;
    bool m_withNotes = false;
    std::optional<KLIndividu> m_epoux;
    std::optional<KLIndividu> m_epouse;
    // The chronology cell while the run has one.
    std::optional<KLDocTarget> m_cellule;
};
