#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"

#include "Database/Objets DB/KLMedia.h"

#include <optional>

// The couple detail card: one union with its two spouses side by side.
//
// The couple block loads the husband and the wife of the card's union and
// writes their names, pictures, numbers, labels, user-defined fields and
// main events; the parents, children and other-unions blocks follow, then
// the couple's chronology with each spouse's age, the notes of the union
// and of the spouses, and the grid of the couple's pictures. The husband's
// cells are the left half of every two-sided table, the wife's the right
// half, each of hers with a left border.
//
// In a union of one parent the missing spouse is an empty person: no name,
// no events, no parents, no unions. The blocks that need the spouses
// (parents, other unions) write nothing until the couple block has loaded
// them; the chronology then shows no ages and the notes block the union's
// note alone.
//
// The class is split in two files:
//   KLDocFicheCoupleDetail.cpp        the couple, parents, children and other unions
//   KLDocFicheCoupleDetailChrono.cpp  chronology, notes and photos
class KLDocFicheCoupleDetail : public KLDocFicheIndiCouple
{
public:
    explicit KLDocFicheCoupleDetail(int format = kFormatTexte);
    ~KLDocFicheCoupleDetail() override;

    KLDocTarget blocCouple(KLDocTarget target) override;
    KLDocTarget blocParents(KLDocTarget target) override;
    KLDocTarget blocEnfants(KLDocTarget target) override;
    KLDocTarget blocConjointsEnfants(KLDocTarget target) override;
    KLDocTarget blocChrono(KLDocTarget target) override;
    KLDocTarget blocNotes(KLDocTarget target) override;
    KLDocTarget blocPhotos(KLDocTarget target) override;

    // The spouses once the couple block has loaded them; none before.
    KLIndividu *epoux() { return m_epoux ? &*m_epoux : nullptr; }
    KLIndividu *epouse() { return m_epouse ? &*m_epouse : nullptr; }

protected:
    // Loads the husband and the wife of the card's union, an empty person
    // for a missing one; none of either without a union.
    void loadEpoux();
    void setEpoux(std::optional<KLIndividu> person) { m_epoux = std::move(person); }
    void setEpouse(std::optional<KLIndividu> person) { m_epouse = std::move(person); }
    // Whether the spouse's cells are the right half of a two-sided table.
    bool isCoteEpouse(const KLIndividu &spouse) const;

    // The spouse's information cell and, in photo mode, the picture cell.
    virtual void addInfosEpoux(
        KLIndividu &spouse, KLDocTarget row, const std::optional<KLMedia> &image, bool photoMode);
    // The spouse's birth-and-death cell.
    virtual void addEventsEpoux(KLIndividu &spouse, KLDocTarget row, bool photoMode);
    // The spouse's father-and-mother cell, and filiation cell.
    virtual void addParentsEpoux(KLIndividu &spouse, KLDocTarget row);
    virtual void addFiliationEpoux(KLIndividu &spouse, KLDocTarget row);
    // The two cells of another union of the spouse whose identifier is
    // owner: the other spouse, the union's main event and the children,
    // then the other spouse's picture.
    virtual void conjointEnfantsOfUnion(const KLUnion &other, qint64 owner, KLDocTarget row, bool topBorder);

    // Kind 1 the union's own pictures, 9 those of all its events, 10 those
    // of its main events, each group under its heading row.
    qint32 addMediasType(qint32 kind, KLDocTarget table, qint32 nbCols) override;

private:
    // A spouse's half of the other-unions table, one row slot per other union.
    void addAutresUnions(KLIndividu &spouse, const QList<KLDocTarget> &rangees);
    // The spouse's age cell of a chronology row.
    void addAgeChrono(KLIndividu *spouse, bool ownEvent, const KLEvenement &event, KLDocTarget cell);

    std::optional<KLIndividu> m_epoux;
    std::optional<KLIndividu> m_epouse;
};
