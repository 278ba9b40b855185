#pragma once

#include "Database/Requetes/Requester/KLColonne.h"
#include "Database/Requetes/Requester/KLColonneTri.h"
#include "Database/Requetes/Requester/KLFiltre.h"
#include "Database/Requetes/Requester/KLRequester.h"
#include "Listes/KLListeLignes.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Plateforme/KLResult.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextFormat>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class KLDatabase;
class KLIndividu;
class KLListePreferences;
class MyDocument;
struct KLNotification;

// One sort order of the results table: the key is the list column type as
// decimal text.
struct KLListeTri {
    QString key;
    bool ascending = true;
};

// What one cell of an ordinary row shows: its text, the record its
// description hint is about (0: no hint) and, for the note column, whether
// its image is shown and its state.
struct KLListeCellule {
    KLAttributedString texte;
    qint64 hintCodeID = 0;
    bool showImage = false;
    bool etat = false;
};

// One item of a kind's column chooser: a section title (shown disabled), a
// column type or a separator.
struct KLListeColonneMenu {
    // A section heading, a column type, a separator, or a spacer (a
    // disabled dashed entry).
    enum class Sorte { Titre, Colonne, Separateur, Espace };
    Sorte sorte = Sorte::Colonne;
    QString titre;
    int typeColonne = 0;
};

// The rows a search gives: the rows shown, and for the individual lists the
// rows with one repetition per union beside them (empty otherwise), with
// the number of records found as the kind counts them.
struct KLListeResultat {
    KLListeLignes lignes;
    KLListeLignes lignesAvecRepetitions;
    qint64 nbElement = 0;
    // For the kinds that show values of the engine's rows (the ancestors'
    // and descendants' numbers): one entry per row of each row array, the
    // engine's row of an ordinary row and nothing for a group row.
    QVariantList valeurs;
    QVariantList valeursAvecRepetitions;
};

// A row dictionary read as a typed row (the rows of results(), the rows a
// test makes): its keys in order are the columns; a value that is not a
// number is read from its text.
class KLListeLigneDictionnaire final : public KLRequesterLigne
{
public:
    explicit KLListeLigneDictionnaire(const QVariantMap &row);
    const QStringList &noms() const override { return m_noms; }
    quint64 disposition() const override { return 0; }
    bool isNull(int colonne) const override { return !valide(colonne); }
    bool isEntier(int colonne) const override;
    qint64 entier(int colonne) const override;
    QString texte(int colonne) const override;

private:
    bool valide(int colonne) const { return colonne >= 0 && colonne < m_noms.size(); }

    QStringList m_noms;
    QVariantList m_valeurs;
};

// Everything a search needs, made on the GUI thread from the settings and
// read by whichever thread runs it: the engine filters, columns and sort
// keys, whether identifiers alone are asked, how the engine's rows become
// the list's rows, and how to make the requester of the kind on a
// connection.
//
// The rows are folded one at a time, in order, as the engine reads them,
// so that a search of 100,000 persons never holds all of the engine's row
// dictionaries at once: each search takes a new fold from the factory
// (the fold keeps the state of its grouping), which depends on the rows
// alone. A kind that reads a few columns of many rows gives its fold in
// the typed form as well (constructeurLigne): the engine's rows then reach
// it without a dictionary each.
struct KLListeRecherche {
    using Constructeur = std::function<void(const QVariant &row, KLListeResultat &out)>;
    using ConstructeurLigne = std::function<void(const KLRequesterLigne &row, KLListeResultat &out)>;
    QList<KLFiltre> filtres;
    QList<KLColonne> colonnes;
    QList<KLColonneTri> tri;
    bool withOnlyID = true;
    std::function<Constructeur()> constructeur;
    std::function<ConstructeurLigne()> constructeurLigne;

    // A typed fold reading row dictionaries.
    static Constructeur depuisDictionnaires(ConstructeurLigne fold);
    // Sets both forms of the fold from the typed one.
    void setConstructeurLigne(std::function<ConstructeurLigne()> fabrique);
    std::function<std::unique_ptr<KLRequester>(std::shared_ptr<KLDatabase>)> requester;
    // The rows finished once the fold has seen the last of them, on the
    // thread that searched, with the connection it searched on (a kind that
    // reads more of the family file for its rows does it there, off the
    // GUI thread); none by default.
    std::function<void(KLListeResultat &out, const std::shared_ptr<KLDatabase> &connexion)> acheve;

    // The rows of a whole list of engine rows, through a new fold.
    KLListeResultat construireLignes(const QVariantList &rows) const;
};
using KLListeFabriqueRequester = std::function<std::unique_ptr<KLRequester>(std::shared_ptr<KLDatabase>)>;

// The captions of the date groupings, looked up once on the GUI thread.
struct KLListeIntitulesDates {
    QString annee; // "%1" the year
    QString intervalle; // "%1" the first year, "%2" the last
    QString inconnues;
    static KLListeIntitulesDates localises();
    QString intitulePeriode(qint64 debut, qint64 fin) const;
};

// The state of a date grouping along rows in order: each row's date text
// gives the caption of the group it opens, if it opens one. Periods are
// aligned on multiples of their length (1, 5, 10, 25 or 100 years by the
// setting) and follow the Gregorian year, so that a Republican or Hebrew
// date falls in the period of the other dates of its time; rows without a
// date, or with one that does not read, go under the caption of unknown
// dates. Periods without rows get no caption.
class KLListePeriodes
{
public:
    KLListePeriodes(qint64 filtreGroupementDate, KLListeIntitulesDates intitules);
    std::optional<QString> groupe(const QString &dateGed);

private:
    qint64 m_duree;
    KLListeIntitulesDates m_intitules;
    std::optional<qint64> m_debutCourant;
    bool m_dansInconnues = false;
};

// The model behind every list window and every printed list: it turns the
// settings into search filters, runs the search through the query engine,
// arranges the found records into rows (ordinary rows and group rows with
// captions), supplies its kind's column catalogue and fills each cell.
//
// A search runs either at once on the document's connection
// (executeRecherche), or on a worker of the document with a read-only
// connection of its own (lanceRecherche): the filters, columns and sort keys
// are copied on the GUI thread, the rows come back by a queued call and
// replace the former ones, and rechercheDidEnd() follows. A newer search or
// annuleRecherche() drops the result of the one under way, whose statement
// is interrupted.
//
// Cells are built on demand, for the rows the window shows, into a small
// cache that a new search, a change of the family file, another settings
// object or a change of it, and another font drop.
//
// Every kind supplies typeListe, typeOptions, fabriqueRequester,
// contentForCell, stringForCol, the two column captions and
// listeColonneToShow; the base reports a programming error for those and
// answers an empty value. free() is called once by the owner before the
// model goes.
class KLListe : public QObject
{
    Q_OBJECT
public:
    // The property of a styled text's character format that names its
    // style (the one of styled texts, see KLAttributedString).
    static constexpr int kTxtStyleIdProperty = KLAttributedString::kTxtStyleIdProperty;
    static QString styleIdAt(const KLAttributedString &texte, qsizetype position);

    // A model of the kind with its filter panes in place.
    template <typename T> static std::unique_ptr<T> create(MyDocument *document, qint64 idObjetRacine)
    {
        std::unique_ptr<T> liste(new T(document, idObjetRacine));
        liste->initialiseListeFiltres();
        return liste;
    }
    ~KLListe() override;

    // Drops the search under way and the requester; the model must not be
    // searched again.
    void free();
    bool isFreeDone() const { return m_isFreeDone; }
    MyDocument *mainDocument() const { return m_mainDocument; }

    virtual int typeListe() const;
    virtual int typeOptions() const;
    virtual bool canDoTriOnTableColumn(qint64 typeColonne) const;
    virtual bool acceptDoubleClic() const { return true; }
    // The kind's requester on the document's connection, made once.
    KLRequester *getRequester();

    // --- Search ---------------------------------------------------------------------------
    // What a search of the current filters needs, for the table's sort orders.
    virtual KLListeRecherche preparerRecherche(
        const QList<KLListeTri> &descriptors, const KLListePreferences &prefs);
    // Fills the engine columns and sort keys of a search; nothing here.
    virtual void recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
        const KLListePreferences &prefs, const QList<KLListeTri> &descriptors);
    // Runs the search at once on the document's connection.
    KLResult<void> executeRecherche(const QList<KLListeTri> &descriptors, const KLListePreferences &prefs);
    // Starts the search on a worker; rechercheDidEnd() follows on the GUI
    // thread unless it is dropped first.
    void lanceRecherche(const QList<KLListeTri> &descriptors, const KLListePreferences &prefs);
    void annuleRecherche();
    bool isRechercheEnCours() const { return m_jeton != nullptr; }
    // The error of the last search; none after a search that succeeded.
    const KLError &lastError() const { return m_lastError; }
    // Runs a search on a requester; the error SearchFailed with no detail
    // when it was cancelled.
    struct Jeton;
    static KLResult<KLListeResultat> executePlan(
        const KLListeRecherche &plan, KLRequester &requester, const Jeton *jeton = nullptr);

    // The rows shown for the table's column types.
    virtual const KLListeLignes &arrayOfResultats(const QList<int> &colonnes) const;
    // The row's state for the table's column types: group row, identifier.
    bool isGroupRow(qsizetype row, const QList<int> &colonnes) const;
    qint64 codeIdAt(qsizetype row, const QList<int> &colonnes) const;

    // --- Filters --------------------------------------------------------------------------
    virtual void initialiseListeFiltres();
    virtual void initialiseFiltresWithPreferences(const KLListePreferences &prefs);
    void clearFiltre() { m_filtres.clear(); }
    void addFiltre(const KLFiltre &filtre) { m_filtres.append(filtre); }
    const QList<KLFiltre> &filtres() const { return m_filtres; }
    void addFiltresLimitationDatesWithPreferences(const KLListePreferences &prefs);
    void addFiltresLimitationLieuxWithPreferences(const KLListePreferences &prefs);
    void addFiltresLimitationPorteurSosaWithPreferences(const KLListePreferences &prefs);

    // --- Cells ----------------------------------------------------------------------------
    // The cell of an ordinary row, through the cache.
    KLListeCellule cellule(qsizetype row, int typeColonne, const QList<int> &colonnes,
        const KLListePreferences &prefs, const QFont &font);
    // The caption of a group row, through the cache.
    QString intituleGroupe(qsizetype row, const QList<int> &colonnes, const KLListePreferences &prefs);
    void viderCache();
    int tailleCache() const { return int(m_cache.size()); }

    // Uncached: the cell of an ordinary row, and the text of a column for
    // an identifier at a repeat index (printing asks for every cell; a
    // group row with column type 0 gives its caption).
    virtual KLListeCellule contentForCell(int typeColonne, qsizetype row, qint64 codeId,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font);
    virtual KLAttributedString stringForCol(int typeColonne, qint64 codeId, int forNum, qsizetype row,
        const QList<int> &colonnes, const KLListePreferences &prefs, const QFont &font);
    virtual QString intituleForGroupRowWithCodeId(
        qint64 codeId, qsizetype row, const KLListePreferences &prefs, const QList<int> &colonnes);

    // --- Column catalogue -----------------------------------------------------------------
    virtual QString intituleForTypeColonne(int typeColonne) const;
    virtual QString intituleCourtForTypeColonne(int typeColonne) const;
    // Header texts the kind gives some columns after a search, by type.
    virtual QHash<int, QString> modifIntituleColonneApresRecherche(
        const QList<int> &colonnes, const KLListePreferences &prefs) const;
    virtual QList<KLListeColonneMenu> listeColonneToShow() const;
    // Appends a section of a column chooser: a separator after the former
    // section, the localised title of the key, then the column types.
    static void appendSectionColonnes(
        QList<KLListeColonneMenu> &menu, const char *cleTitre, std::initializer_list<int> types);

    // --- Styled texts ---------------------------------------------------------------------
    KLAttributedString attributedStringForIndividu(
        KLIndividu *individu, const KLListePreferences &prefs, const QFont &font) const;
    static KLAttributedString attributedStringForUnion(qint64 numero);
    static KLAttributedString attributedStringForNumeroSosa(
        const KLIndividu *individu, const KLListePreferences &prefs);
    // The bold font and the colour and style id of the sex over the whole text.
    static KLAttributedString avecStyleSexe(
        const KLAttributedString &texte, qint64 sexe, const KLListePreferences &prefs, const QFont &font);
    virtual bool isIndividuExclu(KLIndividu &individu, const KLListePreferences &prefs) const;

    // --- Groupings over the engine's row dictionaries -------------------------------------
    static void addColonneTri(
        int typeColonne, bool ordreAsc, QList<KLColonne> &colonnes, QList<KLColonneTri> &tri);
    static void pasDeGroupement(const QVariantList &rows, KLListeLignes &out);
    static void groupementParTypeUnion(const QVariantList &rows, KLListeLignes &out);
    static void groupementParTypeEvenement(const QVariantList &rows, KLListeLignes &out);
    static void groupementParVille(const QVariantList &rows, KLListeLignes &out);
    static void groupementParDepartement(const QVariantList &rows, KLListeLignes &out);
    static void groupementParRegion(const QVariantList &rows, KLListeLignes &out);
    static void groupementParPays(const QVariantList &rows, KLListeLignes &out);
    static void groupementParIndividu(const QVariantList &rows, KLListeLignes &out);
    // Periods of the key's date text (see KLListePeriodes).
    static void groupementParDate(const QVariantList &rows, qint64 filtreGroupementDate,
        const KLListeIntitulesDates &intitules, KLListeLignes &out,
        const QString &cle = QStringLiteral("DateGed"));
    // The period length of the setting: 1, 5, 10, 25 or 100 years.
    static int dureePeriode(qint64 filtreGroupementDate);
    // The Gregorian year of a GEDCOM date text; 0 when it does not read.
    static int anneeGregorienne(const QString &dateGed);
    // The integer value of a row's text (0 for an empty or unreadable one).
    static qint64 entier(const QVariantMap &row, const QString &cle);

    // --- Root, set and counts -------------------------------------------------------------
    qint64 getIdObjetRacine() const { return m_idObjetRacine; }
    void makeListeWithIndiInArray(const QList<qint64> &codeIDs);
    bool isListeMakeWithIndiArray() const { return m_arrayOfCodeIdIndiToShow.has_value(); }
    const std::optional<QList<qint64>> &arrayOfCodeIdIndiToShow() const { return m_arrayOfCodeIdIndiToShow; }
    qint64 mNbElement() const { return m_nbElement; }
    void setMNbElement(qint64 n) { m_nbElement = n; }
    const QList<qint64> &mArrayFiltresGauche() const { return m_filtresGauche; }
    void setMArrayFiltresGauche(const QList<qint64> &panes) { m_filtresGauche = panes; }
    const QList<qint64> &mArrayFiltresDroite() const { return m_filtresDroite; }
    void setMArrayFiltresDroite(const QList<qint64> &panes) { m_filtresDroite = panes; }
    const KLListeLignes &mArrayCodesIdResultats() const { return m_lignes; }
    void setMArrayCodesIdResultats(KLListeLignes lignes);

    // Reports a programming error of the kinds (an operation that a kind
    // must supply, a column it does not handle).
    static void reportProgrammingError(const QString &message);

signals:
    // A search started by lanceRecherche() ended (see lastError()).
    void rechercheDidEnd(bool ok);

protected:
    KLListe(MyDocument *document, qint64 idObjetRacine);

    // Makes requesters of the kind on a connection (the document's when
    // none); safe to call from a worker, it holds no reference to the model.
    virtual KLListeFabriqueRequester fabriqueRequester() const;
    // The factory of requesters of one class, made for the list's document
    // with the interrupt on (what every list's fabriqueRequester() gives).
    template <class Requester> KLListeFabriqueRequester fabriqueRequesterDe() const
    {
        MyDocument *document = mainDocument();
        return [document](std::shared_ptr<KLDatabase> connexion) -> std::unique_ptr<KLRequester> {
            return std::make_unique<Requester>(document, true, std::move(connexion));
        };
    }
    // Takes the rows of a search.
    virtual void appliqueResultat(KLListeResultat resultat);
    void appendFiltrePane(bool gauche, qint64 pane)
    {
        (gauche ? m_filtresGauche : m_filtresDroite).append(pane);
    }

private:
    void rechercheDidFinish(quint64 generation, const std::shared_ptr<KLResult<KLListeResultat>> &resultat);
    void databaseDidChange(const KLNotification &notification);
    void prepareCache(const KLListePreferences &prefs, const QFont &font);
    static quint64 cleCache(qsizetype row, int typeColonne, bool repetitions);

    MyDocument *m_mainDocument;
    std::unique_ptr<KLRequester> m_requester;
    KLListeLignes m_lignes;
    QList<qint64> m_filtresGauche;
    QList<qint64> m_filtresDroite;
    QList<KLFiltre> m_filtres;
    qint64 m_idObjetRacine;
    qint64 m_nbElement = 0;
    bool m_isFreeDone = false;
    std::optional<QList<qint64>> m_arrayOfCodeIdIndiToShow;
    KLError m_lastError;

    std::shared_ptr<Jeton> m_jeton;
    quint64 m_generation = 0;

    QCache<quint64, KLListeCellule> m_cache;
    QCache<quint64, QString> m_cacheIntitules;
    QPointer<const KLListePreferences> m_prefsCache;
    QMetaObject::Connection m_prefsConnection;
    QFont m_fontCache;
};
