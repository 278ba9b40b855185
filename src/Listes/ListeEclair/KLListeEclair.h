#pragma once

#include "Listes/KLListe.h"
#include "Listes/ListeEclair/KLItemListeEclair.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Records kept in blocks that never move, so that a large file's records are
// never copied to a larger array while they are counted.
class KLRecordsEclair
{
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    KLItemListeEclair &operator[](size_t i) { return m_blocs[i / kBloc][i % kBloc]; }
    KLItemListeEclair &emplace_back(qint64 idNom, qint64 idLieu);
    template <typename F> void forEach(F &&f)
    {
        for (auto &bloc : m_blocs) {
            for (KLItemListeEclair &record : bloc)
                f(record);
        }
    }
    // The records moved into one array in order, each block let go once
    // moved.
    std::vector<KLItemListeEclair> prendre();

private:
    static constexpr size_t kBloc = 4096;
    std::vector<std::vector<KLItemListeEclair>> m_blocs;
    size_t m_size = 0;
};

// The counting of the quick list over the event search's rows, in one pass:
// each row goes to the row record of its surname key and place key (the
// principal entries of their variant groups when the variants are grouped),
// found through a hash map of the two keys, so that there is exactly one
// record per pair whatever the order of the rows. A union's event, which
// the search gives once per spouse, counts once per record and brings both
// spouses. It reads the rows only and runs on whichever thread searches;
// the records' surnames and places are read afterwards from the family
// file, once per entry (completer), on the thread of the document.
class KLListeEclairComptage
{
public:
    KLListeEclairComptage(
        bool variantesNoms, bool variantesLieux, int ordreTri1, int ordreTri2, bool ordreAsc);

    void ajoute(const KLRequesterLigne &row);
    void ajoute(const QVariantMap &row);
    // Loads the surname and the place of every record.
    void completer(MyDocument *document);

    // The Gregorian year of a GEDCOM date text as KLListe::anneeGregorienne
    // reads it (0 when it does not read), the plain Gregorian forms without
    // building a date.
    static int anneeGregorienne(const QString &dateGed);

    // The records, moved out in the order their first row came (or of
    // ordonne()); the counting's own storage and sets are let go as they go.
    std::vector<KLItemListeEclair> prendreRecords();
    // Puts the records in the order of their smallest keys (place group,
    // place, surname group, surname; a missing one first): the order in
    // which rows sorted on those keys would have brought them, whatever the
    // order the rows came in.
    void ordonne();

private:
    bool m_variantesNoms;
    bool m_variantesLieux;
    int m_ordreTri1;
    int m_ordreTri2;
    bool m_ordreAsc;
    // The columns read, in the order of ajoute's names.
    KLColonnesLigne<8> m_colonnes;
    // The smallest keys of a record's rows, each as (present, value).
    using Cles = std::array<std::pair<bool, qint64>, 4>;
    KLRecordsEclair m_records;
    std::vector<Cles> m_cles;
    QHash<QPair<qint64, qint64>, qsizetype> m_index;
    // The persons and union events already counted, by record key.
    QSet<QPair<QPair<qint64, qint64>, qint64>> m_indisComptes;
    QSet<QPair<QPair<qint64, qint64>, qint64>> m_eventsComptes;
    QHash<QString, int> m_annees;
    // The same by the date's bytes, for the rows that give them.
    struct HacheOctets {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, int, HacheOctets, std::equal_to<>> m_anneesOctets;
    // The year of the row's date, through the caches.
    int annee(const KLRequesterLigne &row, int colonne);
};

// The quick list (list kind 7): one row per surname and place found among
// the events of the family file, with the first and last years of those
// events, the counts of births, baptisms, deaths, burials, marriages of
// each kind and other events, and the number of persons concerned.
//
// The rows are sorted on the group key (department, region or country of
// the place, initial of the town or of the surname), always ascending with
// the rows without that text last under the caption "others", then on the
// column the user sorts on. Its rows are not records of the family file:
// their identifiers are the row numbers (1, 2, 3 ... in display order),
// dicoStatsToPrint gives the record of a number; a double click does
// nothing and there are no presentation options.
class KLListeEclair : public KLListe
{
    Q_OBJECT
public:
    enum Colonne {
        kCodeLieu = 0,
        kLieu = 1,
        kNom = 2,
        kDateDebut = 3,
        kDateFin = 4,
        kNbIndividus = 16,
        kDerniereColonne = 17,
    };

    KLListeEclair(MyDocument *document, qint64 idObjetRacine);

    int typeListe() const override { return 7; }
    int typeOptions() const override { return 0; }
    bool acceptDoubleClic() const override { return false; }
    bool canDoTriOnTableColumn(qint64 typeColonne) const override;

    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;

    // The group key of the settings (KLItemListeEclair::Groupe).
    static int ordreTri1WithPreferences(const KLListePreferences &prefs);
    // The sorted column plus 1 (0: none) and its direction, from the table's
    // first sort order.
    static QPair<int, bool> ordreTri2WithDescriptors(const QList<KLListeTri> &descriptors);

    void recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
        const KLListePreferences &prefs, const QList<KLListeTri> &descriptors) override;
    KLListeRecherche preparerRecherche(
        const QList<KLListeTri> &descriptors, const KLListePreferences &prefs) override;

    // The records of the last search, sorted; the record of a row number.
    const std::vector<KLItemListeEclair> &arrayOfStat() const { return m_arrayOfStat; }
    const KLItemListeEclair *dicoStatsToPrint(qint64 numero) const;

    KLListeCellule contentForCell(int typeColonne, qsizetype row, qint64 codeId, const QList<int> &colonnes,
        const KLListePreferences &prefs, const QFont &font) override;
    KLAttributedString stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font) override;

    QString intituleForTypeColonne(int typeColonne) const override;
    QString intituleCourtForTypeColonne(int typeColonne) const override;
    QList<KLListeColonneMenu> listeColonneToShow() const override;

protected:
    KLListeFabriqueRequester fabriqueRequester() const override;
    void appliqueResultat(KLListeResultat resultat) override;

private:
    // Lays the sorted records out under their group captions.
    KLListeLignes groupeStatistiqueWithOrdreTri1(int ordreTri1) const;
    QString texteLieu(qint64 idLieu, bool variantes) const;
    QString texteNom(qint64 idNom, bool variantes) const;

    std::vector<KLItemListeEclair> m_arrayOfStat;
};
