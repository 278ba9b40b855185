#pragma once

#include "Listes/KLListeIndividu.h"

// What the ancestors and descendants lists share: the family of the root
// individual found and numbered by the query engine, a group row per
// generation (the negated generation, 1 for the root), each individual with
// its number in the kind's number column, shown once per individual (not on
// the further rows of its unions), and an order fixed by the engine: a
// click on a column header never re-sorts these lists.
//
// The engine's row of each row is kept beside both row arrays, so that the
// numbers are read back without a new search.
class KLListeGenerations : public KLListeIndividu
{
    Q_OBJECT
public:
    bool canDoTriOnTableColumn(qint64) const override { return false; }

    KLListeRecherche preparerRecherche(
        const QList<KLListeTri> &descriptors, const KLListePreferences &prefs) override;
    // The fold of the engine's rows: a generation row before the first row
    // of each generation read from the key, every row in the rows with
    // repetitions, a run of rows of one individual once in the rows shown.
    static KLListeRecherche::Constructeur constructeurGenerations(const QString &cleGeneration);

    // The engine's row of a row of the rows shown for the columns; empty for
    // a group row or a row out of range.
    QVariantMap valeurAt(qsizetype row, const QList<int> &colonnes) const;

    KLAttributedString texteColonne(int typeColonne, KLIndividu &individu, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;
    KLAttributedString stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;
    // "Generation g" for the row −g; empty for any other identifier.
    QString intituleForGroupRowWithCodeId(
        qint64 codeId, qsizetype row, const KLListePreferences &prefs, const QList<int> &colonnes) override;

    // A number text in the implex colour and style when the individual is
    // met more than once, else in the Sosa colour and style.
    static KLAttributedString avecStyleNumero(
        const QString &texte, bool multiple, const KLListePreferences &prefs);

protected:
    KLListeGenerations(MyDocument *document, qint64 idObjetRacine);
    void appliqueResultat(KLListeResultat resultat) override;
    // The root record is an individual of the family file.
    bool isRacineIndividu() const;
    // The people filter's options of the engine's ancestry and descendancy
    // filters.
    static void addOptionsFiltrePersonnes(QVariantMap &options, const KLListePreferences &prefs);

    // The kind's number column, generation key, and number text of an
    // engine row.
    virtual int colonneNumero() const = 0;
    virtual QString cleGeneration() const = 0;
    virtual KLAttributedString texteNumero(
        const QVariantMap &valeur, const KLListePreferences &prefs) const = 0;

private:
    QVariantList m_valeurs;
    QVariantList m_valeursAvecRepetitions;
};
