#pragma once

#include "Listes/KLEnsemblePaires.h"
#include "Listes/KLListe.h"
#include "Listes/ListeEclair/KLItemListeEclair.h"

#include <QHash>
#include <QMetaType>
#include <QPair>
#include <QSet>

#include <array>
#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The counting of the quick list over the event search's rows, in one pass:
// each row goes to the group of its surname key and place key (the
// principal entries of their variant groups when the variants are grouped),
// found through a hash map of the two keys, so that there is exactly one
// group per pair whatever the order of the rows. A group is a few counters;
// the union events counted into it are told new by a hash set of (group,
// identifier) pairs and linked per group, and the persons of its rows are
// kept beside their group's number and told apart once, at the end, so that
// 400,000 rows need neither a hash set nor a list per group. A union's event, which the
// search gives once per spouse, counts once per group. The records are made
// once, at the end, in their order. It reads the rows only and runs on
// whichever thread searches; the records' surnames and places are read
// afterwards from the family file, in one statement for each (completer),
// on the connection of the thread that searched.
class KLListeEclairComptage
{
public:
    KLListeEclairComptage(
        bool variantesNoms, bool variantesLieux, int ordreTri1, int ordreTri2, bool ordreAsc);

    void ajoute(const KLRequesterLigne &row);
    void ajoute(const QVariantMap &row);
    // Makes the records in the order of their smallest keys (place group,
    // place, surname group, surname; a missing one first): the order in
    // which rows sorted on those keys would have brought them, whatever the
    // order the rows came in; ties in the order their first row came.
    void ordonne();
    // Loads the surname and the place of every record (made first, in the
    // order their first row came, if ordonne was not called).
    void completer(MyDocument *document);
    void completer(const std::shared_ptr<KLDatabase> &connexion);

    // The Gregorian year of a GEDCOM date text as KLListe::anneeGregorienne
    // reads it (0 when it does not read), the plain Gregorian forms without
    // building a date.
    static int anneeGregorienne(const QString &dateGed);
    // The year of a plain Gregorian form ("1850", "MAR 1850", "12 MAR
    // 1850") read from its UTF-8 bytes; 0 for any other form.
    static int anneeSimple(std::string_view octets);
    // The same, and the year of the start of a plain form after a
    // qualifier ("ABT", "EST", "CAL", "BEF", "AFT", "TO") or of a range
    // ("BET ... AND ...", "FROM ... TO ...") of plain forms in increasing
    // years; 0 for any other form, which the date itself reads.
    static int anneeCourante(std::string_view octets);

    // The records, moved out (made first as completer makes them); the
    // counting's own storage is let go.
    std::vector<KLItemListeEclair> prendreRecords();

private:
    // The smallest keys of a group's rows, each as (present, value).
    // They compare as the pairs would, a missing key first.
    struct Cles {
        std::array<qint64, 4> valeurs {};
        quint8 presentes = 0; // bit k: key k is present
        Cles() = default;
        explicit Cles(const std::array<std::pair<bool, qint64>, 4> &paires);
        bool presente(size_t k) const { return (presentes >> k) & 1; }
        std::strong_ordering operator<=>(const Cles &other) const;
        bool operator==(const Cles &other) const = default;
    };
    // The surname key and the place key of a row's keys.
    static QPair<qint64, qint64> cleGroupe(const Cles &cles);
    struct Groupe {
        // Every row of a group has its surname and place keys: so has the
        // smallest.
        Cles cles;
        std::array<qint32, KLItemListeEclair::kNombreRangs> nombres {};
        qint32 anneeDebut = 0;
        qint32 anneeFin = 0;
        // The last union's event counted in the group.
        qint32 dernierEvent = -1;
        // The rows of the group: the persons they name, told apart once
        // the rows have all come.
        qint32 lignes = 0;
    };
    // The groups by their surname and place keys: an open-addressing table
    // of the groups' numbers, grown twofold past half of its slots.
    class IndexGroupes
    {
    public:
        // The number of the group of the keys; nouveau, its number if the
        // keys have none yet (it is theirs now).
        quint32 trouveOuAjoute(const QPair<qint64, qint64> &cle, quint32 nouveau);
        // Asks the memory for the first slot of the keys, to be read soon.
        void prepare(const QPair<qint64, qint64> &cle) const;
        void clear();

    private:
        struct Case {
            qint64 nom = 0;
            qint64 lieu = 0;
            quint32 numero = 0; // the group's number plus 1; 0: free
        };
        static size_t hache(const QPair<qint64, qint64> &cle);
        void agrandit();
        std::vector<Case> m_cases;
        size_t m_nombre = 0;
    };
    // The groups in their order, in blocks of a fixed size that never
    // move: a number finds its group by a shift, and the blocks of the
    // groups already made into records are let go one by one.
    class BlocsGroupes
    {
    public:
        static constexpr size_t kBitsBloc = 12;
        static constexpr size_t kTailleBloc = size_t(1) << kBitsBloc;
        size_t size() const { return m_nombre; }
        Groupe &operator[](size_t i) { return m_blocs[i >> kBitsBloc][i & (kTailleBloc - 1)]; }
        const Groupe &operator[](size_t i) const { return m_blocs[i >> kBitsBloc][i & (kTailleBloc - 1)]; }
        Groupe &ajoute();
        // Lets the block of the group go when the group is its last.
        void laisseApres(size_t i);
        void clear();

    private:
        std::vector<std::unique_ptr<Groupe[]>> m_blocs;
        size_t m_nombre = 0;
    };
    // The numbers of the groups in the order of their smallest keys (ties
    // in the order the groups came).
    std::vector<quint32> ordreDesCles() const;
    // A person or a union's event counted in a group, linked to the one
    // counted before it in that group (-1: none).
    struct Lien {
        qint64 codeID;
        qint32 precedent;
    };
    bool m_variantesNoms;
    bool m_variantesLieux;
    int m_ordreTri1;
    int m_ordreTri2;
    bool m_ordreAsc;
    // The columns read, in the order of ajoute's names.
    KLColonnesLigne<8> m_colonnes;
    BlocsGroupes m_groupes;
    IndexGroupes m_index;
    // The pairs (group, union's event) already counted.
    KLEnsemblePaires m_eventsComptes;
    // The person of each row with its group, in the order they came: the
    // distinct persons of each group are found once at the end, by a sort
    // of each group's few, rather than through a hash set as they come.
    struct Personne {
        qint64 codeID;
        quint32 groupe;
    };
    std::vector<Personne> m_personnes;
    std::vector<Lien> m_events;
    std::vector<KLItemListeEclair> m_records;
    bool m_faits = false;
    QHash<QString, int> m_annees;
    // The same by the date's bytes, for the rows that give them.
    struct HacheOctets {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, int, HacheOctets, std::equal_to<>> m_anneesOctets;
    // The rows read but not counted yet: what the counting takes of each.
    struct Attente {
        Cles cles;
        qint64 type;
        qint64 codeID;
        qint64 codeIndi;
        int annee;
        quint32 groupe = 0;
    };
    static constexpr size_t kAttente = 32;
    std::vector<Attente> m_attente;
    // Counts the rows waiting, in their order.
    void compteAttente();
    // The year of the row's date, through the caches.
    int annee(const KLRequesterLigne &row, int colonne);
    // Makes the records, in the order of their smallest keys or of their
    // first rows, and lets the groups and pairs go.
    void faitRecords(bool parCles);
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

    // Puts records made with one order in the order of
    // KLItemListeEclair::compare, ties in the order given.
    static void trieRecords(std::vector<KLItemListeEclair> &records);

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

    // The end of a search, where it ran: the counting of the rows (the fold's
    // first value) made into records, completed on the connection, sorted
    // and laid out under their group captions; the records become the
    // first value. Nothing without a counting.
    static void acheveRecherche(KLListeResultat &out, const std::shared_ptr<KLDatabase> &connexion);

private:
    // Lays the sorted records out under their group captions.
    static KLListeLignes groupeStatistiqueWithOrdreTri1(
        const std::vector<KLItemListeEclair> &records, int ordreTri1);
    QString texteLieu(qint64 idLieu, bool variantes) const;
    QString texteNom(qint64 idNom, bool variantes) const;

    std::vector<KLItemListeEclair> m_arrayOfStat;
};

// The records of a search, as its end gives them (KLListeEclair::acheveRecherche).
Q_DECLARE_METATYPE(std::shared_ptr<std::vector<KLItemListeEclair>>)
