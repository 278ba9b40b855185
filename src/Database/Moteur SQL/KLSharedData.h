#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class KLDatabase;
class KLResultSet;
struct sqlite3_stmt;

// A first name of the reference data.
struct KLReferencePrenom {
    qint64 ind = 0; // 0: no such entry
    QString prenom;
    qint64 sexeDefaut = 63; // 109 'm', 102 'f', 63 '?'
};

// A profession of the reference data, in the application language.
struct KLReferenceProfession {
    qint64 ind = 0; // 0: no such entry
    QString nomsProfession;
    QString nomsProfessionUCD;
};

// The parts of a place that the gazetteer reads and fills: the texts of a
// place record, and its coordinates in decimal degrees (both 0: none).
struct KLPlaceParts {
    QString ville;
    QString codeLieu;
    QString departement;
    QString region;
    QString pays;
    double latitude = 0;
    double longitude = 0;
};

// The read-only reference databases shipped with the program:
// "data_Kinloom.sqlite" (first names with their sex, professions by
// language, search lists of communes, departments and regions) and
// "dataLieuxKinloom.sqlite" (the gazetteer of countries, divisions and towns
// with postcodes and coordinates).
//
// Both files are opened read-only and immutable, with one connection per
// thread that asks, so lookups of the GUI thread and of import threads never
// share a statement. A missing or damaged file is no crash: the instance is
// made all the same, availability() tells which file is unusable (with the
// error the features that need it show), and every lookup on that file finds
// nothing.
//
// Values reach the statements as bound parameters. Prefix searches are
// half-open ranges on indexed columns.
class KLSharedData
{
public:
    enum class Base { Application = 0, Lieux = 1 };

    // The instance of the process: made on first use from the files shipped
    // beside the program (or in "share/kinloom"), whichever thread asks first.
    static std::shared_ptr<KLSharedData> sharedData();
    // Puts another instance in its place (tests; null: made again on next
    // use); gives back the one it replaces.
    static std::shared_ptr<KLSharedData> setSharedData(std::shared_ptr<KLSharedData> instance);

    // An instance on the two files (a path may be empty: that file is
    // missing). Checks that each can be opened and holds its tables.
    KLSharedData(const QString &databasePath, const QString &databaseLieuPath);
    ~KLSharedData();
    KLSharedData(const KLSharedData &) = delete;
    KLSharedData &operator=(const KLSharedData &) = delete;

    // Whether a file is usable; else the error to show
    // (ReferenceDataUnavailable with the file name).
    KLResult<void> availability(Base base) const;
    // The calling thread's connection to each file; null when the file is
    // unusable.
    std::shared_ptr<KLDatabase> connexionDbApplication() const { return connection(Base::Application); }
    std::shared_ptr<KLDatabase> connexionDbLieux() const { return connection(Base::Lieux); }
    // Empties the page caches of the calling thread's connections.
    void clearSqlCache();

    // --- First names and professions ------------------------------------------------
    // The reference first name of the identifier (ind 0 when there is none).
    KLReferencePrenom prenomFromBasePartageeId(qint64 ind) const;
    // The reference first name of a first name as typed (case and accents
    // do not count), or none.
    std::optional<KLReferencePrenom> prenomFromBasePartageeWithString(const QString &prenom) const;
    // Identifiers of the first names that begin with the text, by their key.
    QList<qint64> arrayIdPrenomInSharedDbWithString(const QString &text) const;
    // The reference profession of the identifier in the application
    // language (ind 0 when there is none).
    KLReferenceProfession professionFromBasePartageeId(qint64 ind) const;
    std::optional<KLReferenceProfession> professionFromBasePartageeWithString(
        const QString &profession) const;
    // Identifiers of the professions of the application language that begin
    // with the text, by their key.
    QList<qint64> arrayIdProfessionsInSharedDbWithString(const QString &text) const;
    // Search keys of every profession of the application language, in key
    // order; and key to name of the same professions.
    QStringList professionKeysInSharedDb() const;
    QHash<QString, QString> professionNamesByKeyInSharedDb() const;

    // Process-wide profession caches, filled and reset by data access (none:
    // to be rebuilt). A reader gets a whole value, never one being replaced.
    std::optional<QStringList> professionSharedDB() const;
    void setProfessionSharedDB(std::optional<QStringList> value);
    std::optional<QStringList> professionDicoMutable() const;
    void setProfessionDicoMutable(std::optional<QStringList> value);
    std::optional<QHash<QString, QString>> dicoProfessionToUCD() const;
    void setDicoProfessionToUCD(std::optional<QHash<QString, QString>> value);

    // --- Localisation of places ---------------------------------------------------------
    // Fills the coordinates at the most precise level the place names: its
    // town, else its department, else its region, else its country. True
    // when one of the four parts is not empty (a level was tried); the
    // coordinates change only when that level finds its match.
    bool localiseLieu(KLPlaceParts &lieu) const;
    // The same for a caller that has the search forms already: forms holds
    // traiteChaine of the place's town, department, region and country (as
    // traiteLieuPourLoc gives them); its other fields are not read.
    bool localiseLieu(KLPlaceParts &lieu, const KLPlaceParts &forms) const;
    // One level each. A town is located only when exactly one gazetteer town
    // matches, first with every division the place names, then with its
    // country alone; a division or country takes the first match.
    void localiseCommune(KLPlaceParts &lieu) const;
    void localiseDep(KLPlaceParts &lieu) const;
    void localiseRegion(KLPlaceParts &lieu) const;
    void localisePays(KLPlaceParts &lieu) const;
    // The place with its town, department, region and country cleaned.
    KLPlaceParts traiteLieuPourLoc(const KLPlaceParts &lieu) const;
    // The gazetteer's search form of a name: comments in parentheses
    // removed, abbreviations replaced, one-letter words dropped, folded to
    // capitals without diacritics, words joined by single spaces.
    QString traiteChaine(const QString &text) const;
    // The word pass of traiteChaine.
    QString supprimeMots(const QString &text) const;
    // The word replacements of the gazetteer (capitals to capitals).
    QHash<QString, QString> chargeMotsCles() const;
    // Codes of a cleaned name: country code (empty when none; names of
    // fewer than three characters give none), region code (a two-character
    // text is taken as a code), department code, or a town's postcode
    // ("vide" for a town without one); none when there is no match. An
    // empty country or region code does not restrict.
    QString cherchePays(const QString &nom) const;
    std::optional<QString> chercheRegion(const QString &region, const QString &codePays) const;
    std::optional<QString> chercheDepartement(
        const QString &departement, const QString &codeRegion, const QString &codePays) const;
    std::optional<QString> chercheCommune(const QString &commune, const QString &codePays) const;
    // The number of gazetteer towns with the cleaned name (0 for an empty one).
    qint64 searchCommune(const QString &commune) const;
    // The town of the search list of "data_Kinloom" whose five texts are
    // the place's (letters A to Z in either case), or -1.
    qint64 lieuIdFromBasePartageeWithLieu(const KLPlaceParts &lieu) const;

    // --- Place search and completion --------------------------------------------------
    // The gazetteer town of the identifier as a place: names of its town,
    // department, region and country, postcode, coordinates. None when the
    // gazetteer has no such town.
    std::optional<KLPlaceParts> lieuFromBaseCommunesId(qint64 id) const;
    // Identifiers of the towns whose cleaned name begins with the cleaned
    // text, in the countries of "KLPrefsCompletionLieux", ordered by name.
    // Empty without completion country or when the text cleans to nothing.
    QList<qint64> listeDesCommunes(const QString &text) const;
    // The same in every country, by the name as shown (letters A to Z in
    // either case), in the database's order.
    QList<qint64> listeDesCommunesWithoutPays(const QString &text) const;
    // Names of departments, regions and countries that begin with the text
    // (case does not count, accents do), from the search lists.
    QStringList arrayDepartementsInSharedDbWithString(const QString &text) const;
    QStringList arrayRegionsInSharedDbWithString(const QString &text) const;
    QStringList arrayPaysInSharedDbWithString(const QString &text) const;
    // Identifiers of the search list's towns whose key begins with the text.
    QList<qint64> arrayIdLieuInSharedDbWithString(const QString &text) const;
    // Country code (capitals) to country name in the application language.
    QMap<QString, QString> chargeListePaysACommunes() const;
    // The statement and values of a town completion, as listeDesCommunes
    // runs it (for query plans and benchmarks); none when it runs nothing.
    struct Statement {
        QString sql;
        QVariantList values;
    };
    std::optional<Statement> communesStatement(const QString &text, const QStringList &countries) const;

private:
    // "(column >= ? AND column < ?)" for the texts that begin with the
    // prefix, its values appended.
    static QString prefixRange(const QString &column, const QString &prefix, QVariantList &values);
    std::shared_ptr<KLDatabase> connection(Base base) const;
    // Runs one query on a file and hands every row to the function.
    void forEachRow(Base base, const QString &sql, const QVariantList &values,
        const std::function<void(KLResultSet &)> &row) const;
    QList<qint64> identifiers(Base base, const QString &sql, const QVariantList &values) const;
    QStringList texts(Base base, const QString &sql, const QVariantList &values) const;
    // The first column of select + prefix range on the column + tail, on
    // "data_Kinloom"; empty for an empty text.
    QStringList namesBeginningWith(
        const QString &text, const QString &select, const QString &column, const QString &tail) const;
    // The localisation levels on the search forms of the place's parts.
    void localiseCommune(KLPlaceParts &lieu, const KLPlaceParts &cleaned) const;
    void localiseDep(KLPlaceParts &lieu, const KLPlaceParts &cleaned) const;
    void localiseRegion(KLPlaceParts &lieu, const KLPlaceParts &cleaned) const;
    void localisePays(KLPlaceParts &lieu, const QString &pays) const;

public:
    // The gazetteer's fixed single-row lookups (code searches and
    // localisation), one slot each, for the statements kept per thread
    // connection; a bit set of the conditions a lookup
    // adds picks the slot within its group.
    enum LookupSlot : int {
        PaysCode,
        RegionCode, // + 1: in a country, + 2: by name rather than code
        DepartementCode = RegionCode + 4, // + 1: in a region, + 2: in a country
        CommunePostcode = DepartementCode + 4, // + 1: in a country
        CommuneLocation = CommunePostcode + 2, // + 1: region, + 2: department, + 4: country
        DepartementLocation = CommuneLocation + 8, // + 1: region, + 2: country
        RegionLocation = DepartementLocation + 4, // + 1: country
        PaysLocation = RegionLocation + 2,
        LookupSlotCount
    };

private:
    // The statement of a lookup slot on the calling thread's gazetteer
    // connection, prepared from sql on first use and kept until the
    // connection closes, with the texts bound in order and stepped once.
    // Null when the gazetteer is unusable or there is no row. The caller
    // reads the row by column index, then resets the statement.
    sqlite3_stmt *lookupRow(
        LookupSlot slot, const QString &sql, std::initializer_list<QStringView> values) const;

    struct File {
        QString path;
        KLError error; // none when usable
    };
    std::array<File, 2> m_files;
    // Distinguishes the instance's connections in each thread's table.
    quint64 m_serial = 0;
    QHash<QString, QString> m_exceptions;
    // The same replacements as traiteChaine puts them in a search form
    // (folded, their words joined by single spaces).
    QHash<QString, QString> m_exceptionForms;

    mutable QMutex m_cacheLock;
    std::optional<QStringList> m_professionSharedDB;
    std::optional<QStringList> m_professionDicoMutable;
    std::optional<QHash<QString, QString>> m_dicoProfessionToUCD;
};
