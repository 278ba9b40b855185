/*
 * Turns the collected rows into two SQLite files, one for searching names and one for places. Both
 * public writers hand writeFile() a schema, a set of indexes and a function that fills the tables;
 * writeFile() owns the database, the transaction, the check and the final rename. Inside the fill,
 * rows pass through sorted() and then a prepared INSERT per table. The results of single inserts
 * are not tested there: the database object keeps the first error and writeFile() looks at it at
 * the end.
 */
#include "KLRefDbWriter.h"

#include "KLRefDbSqlite.h"

#include "Outils/Categories/KLStringCat.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// The INSERT statements further down name no columns, so values are matched to these columns by
// position. Adding, removing or moving a column here means changing the matching run() call; two
// swapped TEXT columns would raise no error.
const char *const kDataKinloomTables = R"sql(
CREATE TABLE Prenoms (
  ind INTEGER PRIMARY KEY,
  Prenom TEXT NOT NULL DEFAULT '',
  Sexe TEXT NOT NULL DEFAULT '',
  Recherche TEXT NOT NULL DEFAULT '');
CREATE TABLE Professions (
  ind INTEGER NOT NULL DEFAULT 0,
  profession TEXT NOT NULL DEFAULT '',
  Recherche TEXT NOT NULL DEFAULT '',
  locale TEXT NOT NULL DEFAULT '');
CREATE TABLE Communes (
  ind INTEGER PRIMARY KEY,
  NomVille TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  CodePostal TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Departement TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Region TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Pays TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  Recherche TEXT NOT NULL DEFAULT '',
  CodeID INTEGER NOT NULL DEFAULT 0,
  VilleUCD TEXT COLLATE NOCASE NOT NULL DEFAULT '');
CREATE TABLE Departement (
  NomDep TEXT NOT NULL DEFAULT '',
  RechDep TEXT NOT NULL DEFAULT '',
  Pays TEXT NOT NULL DEFAULT '',
  Recherche TEXT NOT NULL DEFAULT '');
CREATE TABLE Region (
  NomRegion TEXT NOT NULL DEFAULT '',
  Recherche TEXT NOT NULL DEFAULT '');
)sql";

// Every column that lookups compare, range-search, join or sort on. The
// columns searched with LIKE are declared NOCASE so that a begins-with LIKE
// can use their index.
const char *const kDataKinloomIndexes = R"sql(
CREATE INDEX Prenoms_Recherche ON Prenoms (Recherche);
CREATE UNIQUE INDEX Professions_ind_locale ON Professions (ind, locale);
CREATE INDEX Professions_locale_Recherche ON Professions (locale, Recherche);
CREATE INDEX Communes_Recherche ON Communes (Recherche);
CREATE INDEX Communes_NomVille ON Communes (NomVille);
CREATE INDEX Communes_VilleUCD ON Communes (VilleUCD);
CREATE INDEX Departement_RechDep ON Departement (RechDep);
CREATE INDEX Departement_Pays ON Departement (Pays);
CREATE INDEX Departement_Recherche ON Departement (Recherche);
CREATE INDEX Region_Recherche ON Region (Recherche);
)sql";

// pays.id is an ordinary column, since id 0 can recur from one country to the next.
// listePays.codePays is a primary key, so a country code given twice fails the insert and with it
// the whole file.
const char *const kDataLieuxTables = R"sql(
CREATE TABLE pays (
  id INTEGER NOT NULL DEFAULT 0,
  codePays TEXT NOT NULL DEFAULT '',
  nom TEXT NOT NULL DEFAULT '',
  nomUCD TEXT NOT NULL DEFAULT '',
  latitude REAL NOT NULL DEFAULT 0,
  longitude REAL NOT NULL DEFAULT 0);
CREATE TABLE lieuxAdmin1 (
  codeLieuxAdmin1 TEXT NOT NULL DEFAULT '',
  codePays TEXT NOT NULL DEFAULT '',
  nom TEXT NOT NULL DEFAULT '',
  nomUCD TEXT NOT NULL DEFAULT '',
  latitude REAL NOT NULL DEFAULT 0,
  longitude REAL NOT NULL DEFAULT 0);
CREATE TABLE lieuxAdmin2 (
  codeLieuxAdmin2 TEXT NOT NULL DEFAULT '',
  codeLieuxAdmin1 TEXT NOT NULL DEFAULT '',
  codePays TEXT NOT NULL DEFAULT '',
  nom TEXT NOT NULL DEFAULT '',
  nomUCD TEXT NOT NULL DEFAULT '',
  latitude REAL NOT NULL DEFAULT 0,
  longitude REAL NOT NULL DEFAULT 0);
CREATE TABLE communes (
  id INTEGER PRIMARY KEY,
  nom TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  nomUCD TEXT COLLATE NOCASE NOT NULL DEFAULT '',
  codePostal TEXT NOT NULL DEFAULT '',
  codePays TEXT NOT NULL DEFAULT '',
  codeLieuxAdmin1 TEXT NOT NULL DEFAULT '',
  codeLieuxAdmin2 TEXT NOT NULL DEFAULT '',
  latitude REAL NOT NULL DEFAULT 0,
  longitude REAL NOT NULL DEFAULT 0);
CREATE TABLE listePays (
  codePays TEXT PRIMARY KEY,
  nomPaysFR TEXT NOT NULL DEFAULT '',
  nomPaysUS TEXT NOT NULL DEFAULT '');
CREATE TABLE exceptions (
  source TEXT NOT NULL DEFAULT '',
  destination TEXT);
)sql";

// The leading column decides what a composite index is good for: (nomUCD, codePays) serves a town
// name with or without its country, and (codePays, id) serves a country alone or one of its names.
const char *const kDataLieuxIndexes = R"sql(
CREATE INDEX pays_nomUCD ON pays (nomUCD);
CREATE INDEX pays_codePays ON pays (codePays, id);
CREATE INDEX lieuxAdmin1_nomUCD ON lieuxAdmin1 (nomUCD);
CREATE INDEX lieuxAdmin1_code ON lieuxAdmin1 (codeLieuxAdmin1, codePays);
CREATE INDEX lieuxAdmin2_nomUCD ON lieuxAdmin2 (nomUCD);
CREATE INDEX lieuxAdmin2_code ON lieuxAdmin2 (codeLieuxAdmin2, codeLieuxAdmin1, codePays);
CREATE INDEX communes_nomUCD ON communes (nomUCD, codePays);
CREATE INDEX communes_nom ON communes (nom);
)sql";

// The rows in the order of a key that tells every two different rows apart;
// each key is computed once.
template <typename Row, typename KeyFunction> QList<Row> sorted(const QList<Row> &rows, KeyFunction key)
{
    using Key = decltype(key(rows.front()));
    // Pairing each key with its row's position keeps equal keys in input order, which std::sort
    // alone does not promise. The rows stay put while the pairs are sorted. An empty list gives an
    // empty list, as rows.front() in the decltype is never evaluated.
    std::vector<std::pair<Key, qsizetype>> keys;
    keys.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.emplace_back(key(rows.at(i)), i);
    std::sort(keys.begin(), keys.end());
    QList<Row> result;
    result.reserve(rows.size());
    for (const auto &entry : keys)
        result.append(rows.at(entry.second));
    return result;
}

// Writes to a temporary file beside the target, checks it and renames it.
bool writeFile(const QString &path, const char *tables, const char *indexes,
    const std::function<void(KLRefDbSqlite &)> &fill, QString *error)
{
    // The build happens under another name, so a failure in it leaves the previous target as it
    // was. A .part file left by an interrupted run is removed by the KLRefDbSqlite constructor.
    const QString temporary = path + QStringLiteral(".part");
    {
        KLRefDbSqlite db(temporary);
        db.exec(QString::fromUtf8(tables));
        db.exec(QStringLiteral("BEGIN"));
        fill(db);
        db.exec(QStringLiteral("COMMIT"));
        // Built after the rows are in, which costs less than updating the indexes at each insert.
        // The unique index on Professions is therefore checked only now: two rows with the same
        // ind and locale make this step fail.
        db.exec(QString::fromUtf8(indexes));
        // ANALYZE needs the finished indexes for its statistics, and VACUUM cannot run inside a
        // transaction, so both come after COMMIT.
        db.exec(QStringLiteral("ANALYZE; VACUUM"));
        // After an earlier failure this returns the stored error instead of "ok", so the test
        // below rejects the file in that case as well.
        const QString check = db.integrityCheck();
        if (db.ok() && check != QStringLiteral("ok") && error)
            *error = QStringLiteral("%1: integrity check: %2").arg(path, check);
        // close() stands first in the condition so that the file is closed before it is removed or
        // renamed, whatever the check said. db.error() is used only while *error is empty, which
        // keeps an integrity message set above; callers therefore pass an empty string in.
        if (!db.close() || check != QStringLiteral("ok")) {
            if (error && error->isEmpty())
                *error = QStringLiteral("%1: %2").arg(path, db.error());
            QFile::remove(temporary);
            return false;
        }
    }
    // QFile::rename() does not overwrite an existing file, so the old target has to go first. If
    // the rename then fails, the finished .part file remains.
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        if (error)
            *error = QStringLiteral("cannot rename %1 to %2").arg(temporary, path);
        return false;
    }
    return true;
}

} // namespace

QString KLRefDbWriter::sexeText(char sexe)
{
    switch (sexe) {
    case 'm':
        return QStringLiteral("M");
    case 'f':
        return QStringLiteral("F");
    default:
        return QStringLiteral("?");
    }
}

bool KLRefDbWriter::writeDataKinloom(const QString &path, const KLRefDbContent &content, QString *error)
{
    using KLStringCat::escapeSQL;
    using KLStringCat::upperCaseNoDiacritic;
    return writeFile(
        path, kDataKinloomTables, kDataKinloomIndexes,
        [&](KLRefDbSqlite &db) {
            {
                // The braces around each table end the Insert, and so finalise its statement,
                // before writeFile() goes on to close the database.
                KLRefDbSqlite::Insert insert(db, QStringLiteral("INSERT INTO Prenoms VALUES (?,?,?,?)"));
                // Raised before each use, so the numbers start at 1 and follow the sorted order.
                qint64 ind = 0;
                // Bound values need no escaping for the INSERT: the text from escapeSQL() is
                // itself the stored form of Prenom and Sexe. Recherche is stored unescaped in this
                // table.
                for (const auto &row : sorted(content.prenoms, [](const KLRefDbFirstName &r) {
                         return std::make_tuple(upperCaseNoDiacritic(r.prenom), r.prenom, r.sexe);
                     }))
                    insert.run({ ++ind, escapeSQL(row.prenom), escapeSQL(sexeText(row.sexe)),
                        upperCaseNoDiacritic(row.prenom) });
            }
            {
                KLRefDbSqlite::Insert insert(db, QStringLiteral("INSERT INTO Professions VALUES (?,?,?,?)"));
                // ind comes with the row instead of being counted here, because it links the
                // French and English names of a profession. Recherche is escaped here, unlike in
                // Prenoms.
                for (const auto &row : sorted(content.professions, [](const KLRefDbProfession &r) {
                         return std::make_tuple(
                             r.locale, upperCaseNoDiacritic(r.profession), r.ind, r.profession);
                     }))
                    insert.run({ row.ind, escapeSQL(row.profession),
                        escapeSQL(upperCaseNoDiacritic(row.profession)), row.locale });
            }
            {
                KLRefDbSqlite::Insert insert(
                    db, QStringLiteral("INSERT INTO Communes VALUES (?,?,?,?,?,?,?,?,?)"));
                qint64 ind = 0;
                for (const auto &row : sorted(content.searchTowns, [](const KLRefDbSearchTown &r) {
                         return std::make_tuple(upperCaseNoDiacritic(r.nomVille), r.nomVille, r.codePostal,
                             r.departement, r.region, r.pays);
                     })) {
                    ++ind;
                    // One key fills both Recherche and VilleUCD, as one number fills both ind and
                    // CodeID.
                    const QString key = upperCaseNoDiacritic(row.nomVille);
                    insert.run({ ind, row.nomVille, row.codePostal, row.departement, row.region, row.pays,
                        key, ind, key });
                }
            }
            {
                // Recherche holds the country in lower case here, not the department, which has
                // its own search column RechDep.
                KLRefDbSqlite::Insert insert(db, QStringLiteral("INSERT INTO Departement VALUES (?,?,?,?)"));
                for (const auto &row :
                    sorted(content.searchDepartements, [](const KLRefDbSearchDepartement &r) {
                        return std::make_tuple(r.pays.toLower(), r.nomDep.toLower(), r.pays, r.nomDep);
                    }))
                    insert.run({ row.nomDep, row.nomDep.toLower(), row.pays, row.pays.toLower() });
            }
            {
                KLRefDbSqlite::Insert insert(db, QStringLiteral("INSERT INTO Region VALUES (?,?)"));
                for (const auto &name : sorted(content.searchRegions,
                         [](const QString &r) { return std::make_tuple(r.toLower(), r); }))
                    insert.run({ name, name.toLower() });
            }
        },
        error);
}

bool KLRefDbWriter::writeDataLieux(const QString &path, const KLRefDbContent &content, QString *error)
{
    // Shared by both division levels. It covers every field, so rows that compare equal are
    // identical and their order cannot change the file.
    const auto divisionKey = [](const KLRefDbDivision &r) {
        return std::make_tuple(
            r.codePays, r.codeLieuxAdmin1, r.codeLieuxAdmin2, r.nom, r.nomUCD, r.latitude, r.longitude);
    };
    return writeFile(
        path, kDataLieuxTables, kDataLieuxIndexes,
        [&](KLRefDbSqlite &db) {
            {
                KLRefDbSqlite::Insert insert(db, QStringLiteral("INSERT INTO pays VALUES (?,?,?,?,?,?)"));
                for (const auto &row : sorted(content.pays, [](const KLRefDbCountryName &r) {
                         return std::make_tuple(r.codePays, r.id, r.nom, r.nomUCD, r.latitude, r.longitude);
                     }))
                    insert.run({ row.id, row.codePays, row.nom, row.nomUCD, row.latitude, row.longitude });
            }
            {
                KLRefDbSqlite::Insert insert(
                    db, QStringLiteral("INSERT INTO lieuxAdmin1 VALUES (?,?,?,?,?,?)"));
                for (const auto &row : sorted(content.lieuxAdmin1, divisionKey))
                    insert.run({ row.codeLieuxAdmin1, row.codePays, row.nom, row.nomUCD, row.latitude,
                        row.longitude });
            }
            {
                KLRefDbSqlite::Insert insert(
                    db, QStringLiteral("INSERT INTO lieuxAdmin2 VALUES (?,?,?,?,?,?,?)"));
                for (const auto &row : sorted(content.lieuxAdmin2, divisionKey))
                    insert.run({ row.codeLieuxAdmin2, row.codeLieuxAdmin1, row.codePays, row.nom, row.nomUCD,
                        row.latitude, row.longitude });
            }
            {
                KLRefDbSqlite::Insert insert(
                    db, QStringLiteral("INSERT INTO communes VALUES (?,?,?,?,?,?,?,?,?)"));
                qint64 id = 0;
                // sourceKey decides between towns that agree on country, names and divisions, and
                // is not stored itself. Being text, it compares character by character: "GN:10"
                // comes before "GN:9".
                for (const auto &row : sorted(content.communes, [](const KLRefDbTown &r) {
                         return std::make_tuple(r.codePays, r.nomUCD, r.nom, r.codeLieuxAdmin1,
                             r.codeLieuxAdmin2, r.sourceKey, r.codePostal, r.latitude, r.longitude);
                     }))
                    insert.run({ ++id, row.nom, row.nomUCD, row.codePostal, row.codePays, row.codeLieuxAdmin1,
                        row.codeLieuxAdmin2, row.latitude, row.longitude });
            }
            {
                KLRefDbSqlite::Insert insert(db, QStringLiteral("INSERT INTO listePays VALUES (?,?,?)"));
                for (const auto &row : sorted(content.listePays, [](const KLRefDbCountry &r) {
                         return std::make_tuple(r.codePays, r.nomPaysFR, r.nomPaysUS);
                     }))
                    insert.run({ row.codePays, row.nomPaysFR, row.nomPaysUS });
            }
            {
                KLRefDbSqlite::Insert insert(db, QStringLiteral("INSERT INTO exceptions VALUES (?,?)"));
                // Sources that differ only in case end up side by side. The schema lets
                // destination be NULL, but an empty one is written as ''.
                for (const auto &row : sorted(content.exceptions, [](const KLRefDbException &r) {
                         return std::make_tuple(r.source.toUpper(), r.source, r.destination);
                     }))
                    insert.run({ row.source, row.destination });
            }
        },
        error);
}
