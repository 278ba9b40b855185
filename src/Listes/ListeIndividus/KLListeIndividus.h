#pragma once

#include "Listes/KLListeIndividu.h"

// The individuals list (list kind 1): the individuals that pass the list's
// filters, grouped under surname rows (the default), under birth-period
// rows, or not grouped, and ordered by the column the user sorts on. Made
// over a given set of individuals (makeListeWithIndiInArray), it lists
// exactly those, without the people, sex and Sosa-carrier filters.
//
// A surname group row holds the surname's identifier, a period group row
// its caption; the grouping key is always the first sort key, ascending,
// so that the user's sort order applies inside each group. Under the
// surname grouping individuals without a surname are not listed, and the
// name column shows the first names only.
class KLListeIndividus : public KLListeIndividu
{
    Q_OBJECT
public:
    KLListeIndividus(MyDocument *document, qint64 idObjetRacine);

    int typeListe() const override { return 1; }
    bool canDoTriOnTableColumn(qint64 typeColonne) const override;

    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;

    // The engine column of the grouping's sort key: 11 (surname) for the
    // surname grouping, 13 (birth) for the birth grouping, none otherwise.
    static QList<int> colonneATrierWithPreferences(const KLListePreferences &prefs);
    void recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri, const KLListePreferences &prefs,
        const QList<KLListeTri> &descriptors) override;
    KLListeRecherche preparerRecherche(const QList<KLListeTri> &descriptors, const KLListePreferences &prefs) override;

    // The rows of the engine's row dictionaries: the rows with a repetition
    // per union, the rows shown without them, and the count of individuals.
    static KLListeResultat pasDeGroupementIndividus(const QVariantList &rows);
    static KLListeResultat groupementParNom(const QVariantList &rows);
    static KLListeResultat groupementParNaissance(
        const QVariantList &rows, qint64 filtreGroupementDate, const KLListeIntitulesDates &intitules);

    KLAttributedString stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;
    KLAttributedString texteColonne(int typeColonne, KLIndividu &individu, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;
    QString intituleForGroupRowWithCodeId(
        qint64 codeId, qsizetype row, const KLListePreferences &prefs, const QList<int> &colonnes) override;
    QHash<int, QString> modifIntituleColonneApresRecherche(
        const QList<int> &colonnes, const KLListePreferences &prefs) const override;

private:
    KLAttributedString prenomsSousNom(KLIndividu &individu, qsizetype row, const QList<int> &colonnes,
        const KLListePreferences &prefs, const QFont &font);
};
