#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class KLArbre;
class KLArbreCaseIndividuView;
class KLEvenement;
class KLIndividuArbre;
class KLLieu;

// What the summary palette of a tree window shows of the person last
// selected in the chart: identity, birth, the union the box stands for and
// death, as a short list of styled pieces of text that the palette writes
// as they come. It keeps the person (the tree's snapshot) and the box the
// person was selected in; it reads nothing but the tree.
class KLPaletteArbreResumeTexte
{
public:
    // Section titles, labels with their values, and the usual first name
    // among the first names.
    enum class Style { Titre, Label, Emphase };
    struct Morceau {
        QString texte;
        Style style = Style::Label;
        bool operator==(const Morceau &) const = default;
    };
    using Morceaux = QList<Morceau>;

    // The date and place labels are read here, once.
    KLPaletteArbreResumeTexte();

    // A person code and the box it was selected in (none: nothing selected).
    // The same code as the person shown (0 when none is shown) changes
    // nothing, so that the same person selected in another box keeps the
    // summary of its first box; the answer is then false. Otherwise the box
    // is kept and, with a box, the person becomes the tree's snapshot of
    // that code (none when the tree lacks it); true.
    bool loadResume(const KLArbre *arbre, qint64 codeID, KLArbreCaseIndividuView *box);
    // Forgets the person and the box.
    void invalidate();

    const KLIndividuArbre *currentIndividu() const { return m_individu.get(); }
    // The box kept, or none once the tree no longer has it.
    KLArbreCaseIndividuView *currentCase() const;

    // The summary of the person shown in the tree; without a person, the
    // no-selection text as a title. Pieces that follow each other in one
    // style are joined.
    Morceaux morceaux(const KLArbre *arbre) const;

    // The text of an event's place: nothing without a place; otherwise the
    // place (format 3, no heading), or "subdivision - place" when the event
    // has a subdivision, or the subdivision alone when the place gives no
    // text.
    static QString texteLieu(const std::optional<KLLieu> &lieu, const std::optional<KLEvenement> &event);
    // The characters of the pieces.
    static QString texte(const Morceaux &morceaux);

private:
    class Builder;
    void infosUnion(Builder &out, const KLArbre *arbre) const;
    void infosUnionCase1Personne(
        Builder &out, const KLArbre *arbre, const KLArbreCaseIndividuView &box) const;
    void infosUnionCaseGroupe(Builder &out, const KLArbreCaseIndividuView &box) const;
    // The union block of a snapshot, titled with a person's name; false when
    // the snapshot has no union event (nothing written).
    bool infosEvenementUnion(Builder &out, const KLIndividuArbre &p, const KLIndividuArbre &q) const;
    void lignesEvenement(
        Builder &out, const std::optional<KLEvenement> &event, const std::optional<KLLieu> &lieu) const;

    QString m_labelDate;
    QString m_labelLieu;
    std::shared_ptr<KLIndividuArbre> m_individu;
    std::weak_ptr<KLArbreCaseIndividuView> m_case;
};
