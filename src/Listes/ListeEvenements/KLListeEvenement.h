#pragma once

#include "Listes/KLListe.h"

#include <QDate>

class KLEvenement;

// The base of the lists whose rows are events: the events requester (all
// filters combined), the twelve event columns with their captions and cell
// texts, the event-type and surname filters, and the groupings by event
// type, by the place of the event (town, department, region or country), by
// person, by period of the date, or none. The grouping key is the first
// sort key, ascending, so that the user's order applies inside each group;
// a search without a sort order sorts by date, ascending.
//
// A union's event belongs to both spouses: grouped by person it is listed
// under each of them (and counted twice). A town group row holds the
// negated place identifier, a person group row the negated person
// identifier, the other group rows a caption (a department written as a
// number too).
class KLListeEvenement : public KLListe
{
    Q_OBJECT
public:
    // Column types of the event lists.
    enum Colonne {
        kType = 0,
        kDate = 1,
        kLieu = 2,
        kSubdivision = 3,
        kIndividu = 4,
        kSosa = 5,
        kAge = 6,
        kTemoins = 7,
        kSources = 8,
        kMedias = 9,
        kNote = 10,
        kAnniversaire = 11,
        kDerniereColonne = 11,
    };

    KLListeEvenement(MyDocument *document, qint64 idObjetRacine);

    int typeOptions() const override { return 1; }
    bool canDoTriOnTableColumn(qint64 typeColonne) const override;

    void initialiseListeFiltres() override;
    // Event types: the ticked families of marriage, birth and death, or the
    // other types without the unticked families.
    void addFiltresTypeEvenementWithPreferences(const KLListePreferences &prefs);
    // The chosen surname with its variants, when the limitation is on.
    void addFiltresLimitationPatronymeWithPreferences(const KLListePreferences &prefs);

    // The engine columns of the grouping's sort keys (events requester).
    static QList<int> colonneATrierWithPreferences(const KLListePreferences &prefs);
    // The engine sort column of a list column type in the event lists; 0
    // for a type that cannot be sorted.
    static int colonneMoteurEvenement(int typeColonne);
    // The same for this list's sort order.
    virtual int colonneMoteur(int typeColonne) const;
    void recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
        const KLListePreferences &prefs, const QList<KLListeTri> &descriptors) override;
    KLListeRecherche preparerRecherche(
        const QList<KLListeTri> &descriptors, const KLListePreferences &prefs) override;

    // The fold of the engine's rows for a grouping setting and a place
    // level: an event met again for the same person is skipped, the group
    // entry comes before the first event of each group.
    static KLListeRecherche::Constructeur constructeurPourGroupement(qint64 filtreEvenementGroupement,
        qint64 filtreGroupementLieu, qint64 filtreGroupementDate, const KLListeIntitulesDates &intitules);
    // The same fold over typed rows (the one a search runs).
    static KLListeRecherche::ConstructeurLigne constructeurLignePourGroupement(
        qint64 filtreEvenementGroupement, qint64 filtreGroupementLieu, qint64 filtreGroupementDate,
        const KLListeIntitulesDates &intitules);

    KLListeCellule contentForCell(int typeColonne, qsizetype row, qint64 codeId, const QList<int> &colonnes,
        const KLListePreferences &prefs, const QFont &font) override;
    KLAttributedString stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;
    QString intituleForGroupRowWithCodeId(
        qint64 codeId, qsizetype row, const KLListePreferences &prefs, const QList<int> &colonnes) override;

    QString intituleForTypeColonne(int typeColonne) const override;
    QString intituleCourtForTypeColonne(int typeColonne) const override;
    QList<KLListeColonneMenu> listeColonneToShow() const override;

    // The rows of a grouping by person with each person's group once, where
    // it first came, holding all of the person's events (two persons of one
    // name come mixed in the engine's order).
    static KLListeLignes regroupeParIndividu(const KLListeLignes &lignes);

    // The date of the anniversary column, as a GEDCOM phrase: a year after
    // today, less two days, so that an anniversary of yesterday still
    // counts as the current one.
    static QString dateReferenceAnniversaire(const QDate &aujourdhui);

protected:
    KLListeFabriqueRequester fabriqueRequester() const override;
    void appliqueResultat(KLListeResultat resultat) override;

private:
    KLAttributedString texteColonne(
        int typeColonne, const KLEvenement &event, const KLListePreferences &prefs, const QFont &font);

    // Whether the rows of the search under way, and of the rows shown, are
    // grouped by person (their negated identifiers are persons, not places).
    bool m_parIndividuEnAttente = false;
    bool m_parIndividu = false;
};
