#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"

#include <optional>

class KLEvenement;

// The synthesis card of one union (card kind 8), a compact form of the
// couple detail card whose spouses it takes: the couple in one table of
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
class KLDocFicheCoupleSynth : public KLDocFicheCoupleDetail
{
public:
    using KLDocFicheCoupleDetail::KLDocFicheCoupleDetail;

    void contentDoc() override;

    // Takes the couple table; answers the chronology cell.
    KLDocTarget blocCouple(KLDocTarget table) override;
    // Each takes the chronology cell and answers it when it wrote
    // something, else none.
    KLDocTarget blocEnfants(KLDocTarget cell) override;
    KLDocTarget blocNotes(KLDocTarget cell) override;

    bool withParents() const { return m_withParents; }
    bool withNotes() const { return m_withNotes; }

protected:
    // A spouse's cells in the row: the information, and beside it the
    // picture when there is one to print; each spouse has a picture column
    // of its own, whatever photoMode says.
    void addInfosEpoux(
        KLIndividu &spouse, KLDocTarget row, const std::optional<KLMedia> &image, bool photoMode) override;
    // A spouse's parents and filiation in the row.
    void addParentsEpoux(KLIndividu &spouse, KLDocTarget row) override;
    // A spouse's birth and death in the row (photoMode plays no part).
    void addEventsEpoux(KLIndividu &spouse, KLDocTarget row, bool photoMode) override;
    // One event of the chronology, into the cell.
    void addInfosEvent(KLEvenement &event, KLDocTarget cell);

private:
    void addNoteBloc(KLDocTarget cell, const QString &titre, bool keepNext, const QString &note);

    bool m_withParents = false;
    bool m_withNotes = false;
    // The chronology cell while the run has one.
    std::optional<KLDocTarget> m_cellule;
};
