#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class KLArbre;
class KLIndividuArbre;

// The rows of the persons palette of a tree window: one row for each person
// frame of the chart's person boxes (the box's own person, each spouse shown
// in it, each later occurrence of an implex), sorted by surname sort form,
// first names, person and box, and the search that keeps the rows whose
// surname begins with a text, whose sex is the one chosen and of which a
// first name begins with another text. Everything is read from the tree's
// snapshots once, when the rows are made: a search works on the rows in
// memory and never reads the family file.
class KLPaletteArbreIndividusListe
{
public:
    // The sex pop-up's items.
    enum Sexe { SexeTous = 0, SexeHommes = 1, SexeFemmes = 2, SexeIndetermine = 3 };

    struct Criteres {
        QString nom;
        QString prenoms;
        // An item of the sex pop-up; 3 and above: undetermined sex.
        int sexe = SexeTous;
    };

    struct Ligne {
        // The person as the box shows it (shared with the tree).
        std::shared_ptr<const KLIndividuArbre> individu;
        qint64 codeID = 0;
        // The box the person stands in.
        qint64 caseID = 0;
        qint64 sexe = 0;
        // Shown in its box as a spouse.
        bool isConjoint = false;
        // A later occurrence of a person met several times in the chart.
        bool isRepetition = false;
        // The sort keys as the snapshot holds them.
        QString nomTri;
        QString prenoms;
        // The searched forms, folded (upper case, no diacritics), made at
        // the first search: the sort form, and the surname when the sort
        // form does not begin with it (a surname with a particle), else
        // nothing.
        QString nomTriPlie;
        QString nomPlie;
        QStringList prenomsPlies;
    };

    // The rows of the tree's person boxes, sorted; none without a tree.
    void charge(const KLArbre *arbre);
    void vide();

    const QList<Ligne> &lignes() const { return m_lignes; }
    qsizetype count() const { return m_lignes.size(); }
    // The box recorded for a person (the last box that shows it), 0 when none.
    qint64 caseIDPourIndividu(qint64 codeID) const { return m_casesPourIndis.value(codeID, 0); }

    // The indexes of the rows that pass the search, in row order; every row
    // when the search is empty.
    QList<qsizetype> filtre(const Criteres &criteres) const;

    // The prefix a surname search looks for: the text's bare name once its
    // particle is split off, or the particle when nothing follows it; the
    // text is trimmed first and the prefix is empty for a blank text.
    static QString prefixeNom(const QString &texte);
    // The count text: "shown/in all" and the singular or plural word, which
    // follows the number in all.
    static QString texteNombre(qsizetype affichees, qsizetype total);
    // The person's text: surname, first names and short dates.
    static QString description(const KLIndividuArbre &individu);
    // The text of a later occurrence: the implex code of its box in
    // brackets (four spaces without a code), a space and the text.
    static QString descriptionRepetition(const QString &description, const QString &codeImplexe);

    // Sorted as the palette sorts its rows.
    static bool precede(const Ligne &a, const Ligne &b);

private:
    void plier() const;

    // The folded forms are filled in by the first search.
    mutable QList<Ligne> m_lignes;
    mutable bool m_plies = false;
    QHash<qint64, qint64> m_casesPourIndis;
};
