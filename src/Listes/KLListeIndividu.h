#pragma once

#include "Listes/KLListe.h"

class KLEvenement;

// The base of the lists of individuals (the individuals, ancestors and
// descendants lists): the individuals' requester, the 37 column types with
// their captions, cell texts and chooser, the filters every individual list
// shares, and one row per union of an individual while a union column is
// shown.
//
// Every search carries the engine filter that returns an individual once
// per union with a known partner. The rows of a search are kept twice: with
// every repetition (mArrayCodesIdResultatsWithDuplicationConjoints), and
// with each run of the same individual reduced to its first row
// (mArrayCodesIdResultats); the window shows the first while one of the
// union columns 11 to 15 is among its columns, so that adding or removing
// one needs no new search. The count is of individuals, not of repetitions.
class KLListeIndividu : public KLListe
{
    Q_OBJECT
public:
    // Column types of the individual lists.
    enum Colonne {
        kSosa = 0,
        kDescendance = 1,
        kSexe = 2,
        kNomPrenom = 3,
        kDateNaissance = 4,
        kLieuNaissance = 5,
        kDateDeces = 6,
        kLieuDeces = 7,
        kAgeDeces = 8,
        kPere = 9,
        kMere = 10,
        kConjoint = 11,
        kDateUnion = 12,
        kLieuUnion = 13,
        kPereConjoint = 14,
        kMereConjoint = 15,
        kProfession = 16,
        kNumero = 17,
        kTitre = 18,
        kChamp0 = 19, // to 28: user fields 0 to 9
        kEnfants = 29,
        kUnions = 30,
        kMedias = 31,
        kNote = 32,
        kCauseDeces = 33,
        kChamp10 = 34, // to 36: user fields 10 to 12
        kDerniereColonne = 36,
    };

    int typeOptions() const override { return 1; }

    KLListeRecherche preparerRecherche(
        const QList<KLListeTri> &descriptors, const KLListePreferences &prefs) override;
    const KLListeLignes &arrayOfResultats(const QList<int> &colonnes) const override;
    static bool needDuplicationConjoints(const QList<int> &colonnes);
    static KLListeLignes deleteDuplicatedConjointsOfArrayResultats(const KLListeLignes &lignes)
    {
        return lignes.sansRepetitions();
    }
    const KLListeLignes &mArrayCodesIdResultatsWithDuplicationConjoints() const
    {
        return m_lignesAvecRepetitions;
    }
    void setMArrayCodesIdResultatsWithDuplicationConjoints(KLListeLignes lignes);

    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;

    KLListeCellule contentForCell(int typeColonne, qsizetype row, qint64 codeId, const QList<int> &colonnes,
        const KLListePreferences &prefs, const QFont &font) override;
    KLAttributedString stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;
    // The text of a column for a loaded individual at a repeat index, for
    // the row of the rows shown for the columns.
    virtual KLAttributedString texteColonne(int typeColonne, KLIndividu &individu, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font);

    QString intituleForTypeColonne(int typeColonne) const override;
    QString intituleCourtForTypeColonne(int typeColonne) const override;
    QList<KLListeColonneMenu> listeColonneToShow() const override;

    // The symbol style of the list's dates: 3 without symbols, else 6 for
    // the symbol setting 1 and 2 for any other.
    static int symboleDate(const KLListePreferences &prefs);
    // The event is private and the settings hide private data.
    static bool isEvenementMasque(const std::optional<KLEvenement> &event, const KLListePreferences &prefs);

protected:
    KLListeIndividu(MyDocument *document, qint64 idObjetRacine);
    KLListeFabriqueRequester fabriqueRequester() const override;
    void appliqueResultat(KLListeResultat resultat) override;
    // Both row arrays from the repeated one, the count of individuals.
    static KLListeResultat resultatAvecRepetitions(KLListeLignes avecRepetitions);

private:
    QString cleColonne(int typeColonne) const;

    KLListeLignes m_lignesAvecRepetitions;
};
