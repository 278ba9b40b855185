#pragma once

#include "Listes/KLListe.h"

class KLUnion;

// The base of the lists whose rows are unions: the unions' requester, the
// twelve union columns with their captions and cell texts, the filters and
// the groupings of the union lists.
//
// Only couples (a husband and a wife) are listed, each once, grouped by
// union type (the default), by the place of the main marriage (town,
// department, region or country), by period of its date, or not grouped;
// the grouping key is the first sort key, ascending, so that the user's
// order applies inside each group. A search without a sort order sorts by
// the marriage date, ascending. A town group row holds the negated place
// identifier (two towns of one name are two groups), the other group rows
// a caption.
//
// The spouses are never masked by the people filter: a union list shows
// who married whom.
class KLListeUnion : public KLListe
{
    Q_OBJECT
public:
    // Column types of the union lists.
    enum Colonne {
        kType = 0,
        kDate = 1,
        kLieu = 2,
        kEnfants = 3,
        kMedias = 4,
        kNote = 5,
        kEpouxSosa = 6,
        kEpouxNom = 7,
        kEpouxAge = 8,
        kEpouseSosa = 9,
        kEpouseNom = 10,
        kEpouseAge = 11,
        kDerniereColonne = 11,
    };

    KLListeUnion(MyDocument *document, qint64 idObjetRacine);

    int typeOptions() const override { return 1; }
    bool canDoTriOnTableColumn(qint64 typeColonne) const override;

    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;

    // The engine columns of the grouping's sort keys (unions requester).
    static QList<int> colonneATrierWithPreferences(const KLListePreferences &prefs);
    // The engine sort column of a list column type; 0 for another type.
    static int colonneMoteur(int typeColonne);
    void recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
        const KLListePreferences &prefs, const QList<KLListeTri> &descriptors) override;
    KLListeRecherche preparerRecherche(
        const QList<KLListeTri> &descriptors, const KLListePreferences &prefs) override;

    // The fold of the engine's rows for a grouping setting and a place
    // level: each union once (a union met again is skipped), the group
    // entry before the first union of each group.
    static KLListeRecherche::Constructeur constructeurPourGroupement(qint64 filtreUnionGroupement,
        qint64 filtreGroupementLieu, qint64 filtreGroupementDate, const KLListeIntitulesDates &intitules);

    KLListeCellule contentForCell(int typeColonne, qsizetype row, qint64 codeId, const QList<int> &colonnes,
        const KLListePreferences &prefs, const QFont &font) override;
    KLAttributedString stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;

    QString intituleForTypeColonne(int typeColonne) const override;
    QString intituleCourtForTypeColonne(int typeColonne) const override;
    QList<KLListeColonneMenu> listeColonneToShow() const override;

    bool isIndividuExclu(KLIndividu &individu, const KLListePreferences &prefs) const override;

protected:
    KLListeFabriqueRequester fabriqueRequester() const override;

private:
    KLAttributedString texteColonne(
        int typeColonne, const KLUnion &u, const KLListePreferences &prefs, const QFont &font);
};
