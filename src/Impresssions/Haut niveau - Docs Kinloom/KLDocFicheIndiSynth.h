#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include <optional>

class KLEvenement;

// The synthesis card of one individual (card kind 2): the whole card is one
// two-column table. A header row holds the name and the life line; an
// information row the numbers, the parents (when the model's block list has
// an active "parents" entry), the profession and title, the user-defined
// fields, the signature and the labels, beside the main picture; an events
// row one cell, the events cell, which receives the person's own events and
// then whatever the family, notes and related-persons blocks write.
//
// The card runs the codes "individu", "conjoints_enfants", "notes" and
// "personnes_liees"; the other codes write nothing. The blocks after the
// identity block write into its events cell: before it, or without it,
// they write nothing. In text output every entry of the block list is
// followed by one empty line.
//
//   KLDocFicheIndiSynth.cpp         run, identity block, events
//   KLDocFicheIndiSynthFamille.cpp  unions and children, notes, related persons
class KLDocFicheIndiSynth : public KLDocFicheIndiCouple
{
public:
    using KLDocFicheIndiCouple::KLDocFicheIndiCouple;

    void contentDoc() override;

    // Takes the card table; answers the events cell.
    KLDocTarget blocIdentite(KLDocTarget table) override;
    // Each takes the events cell and answers it (the family block: none
    // when the person has no union).
    KLDocTarget blocConjointsEnfants(KLDocTarget cell) override;
    KLDocTarget blocNotes(KLDocTarget cell) override;
    KLDocTarget blocPersonnesLiees(KLDocTarget cell) override;
    // A child in the paragraph of the union's children: its line, its
    // spouses (conjointsEnfants) and the summary of its descendants
    // (descendanceEnfants), then a line break.
    void indiConjointsDesc(KLIndividu *child, KLDocTarget paragraph, bool withListeNum) override;

    // The block list holds an active "parents" entry: the identity block
    // then writes the parents.
    bool withParents() const { return m_withParents; }

protected:
    // One event line with its details, into the cell.
    void addInfosEvent(KLEvenement &event, KLDocTarget cell);

private:
    void addParents(KLIndividu &indi, KLDocTarget cell);
    // The events cell while the run has one.
    bool hasCellule() const { return m_cellule.has_value(); }

    bool m_withParents = false;
    std::optional<KLDocTarget> m_cellule;
};
