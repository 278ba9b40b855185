// The reference databases that the build generated: what the program reads
// from them is there, searchable through indexes, and gives real answers.

#include "KLRefDbPlaceKey.h"
#include "KLRefDbTestDb.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace
{

// KLREFDB_OUTPUT_DIR has to expand to a string literal: it is joined to the file name by literal
// concatenation at compile time.
const QString kDataKinloom = QStringLiteral(KLREFDB_OUTPUT_DIR "/data_Kinloom.sqlite");
const QString kDataLieux = QStringLiteral(KLREFDB_OUTPUT_DIR "/dataLieuxKinloom.sqlite");

// GoogleTest builds a new fixture for each test, so every test opens both databases afresh and
// none depends on the state another leaves. The two members have to be set in the initialiser
// list, because KLRefDbTestDb has a private default constructor and no copy assignment. One result
// of that is that an open failure cannot be asserted while the members are built, and it is
// checked in SetUp() instead.
class GeneratedReferenceDatabases : public ::testing::Test
{
protected:
    GeneratedReferenceDatabases()
        : names(KLRefDbTestDb::open(kDataKinloom))
        , places(KLRefDbTestDb::open(kDataLieux))
    {
    }
    // A fatal failure here makes GoogleTest skip the test body, so the tests can query both
    // databases without checking isOpen() again.
    void SetUp() override
    {
        ASSERT_TRUE(names.isOpen()) << names.error().toStdString();
        ASSERT_TRUE(places.isOpen()) << places.error().toStdString();
    }

    // The search form of a place name, with the gazetteer's own replacements.
    QString placeKey(const QString &name) const
    {
        // The replacements are read from the exceptions table on each call, so the key follows the
        // rules stored in the generated file and not a copy kept in the test. With no rows the
        // name is cleaned without replacements, and "St-Malo" would then not become "SAINT MALO".
        QHash<QString, QString> replacements;
        for (const QVariantList &row :
            places.rows(QStringLiteral("SELECT source, destination FROM exceptions")))
            replacements.insert(row.at(0).toString(), row.at(1).toString());
        return KLRefDbPlaceKey(replacements).clean(name);
    }

    // The town-level localisation statement: the number of towns of that
    // search name within the divisions named (empty: any), and the
    // coordinates of the first.
    QVariantList townCount(
        const QString &town, const QString &departement, const QString &region, const QString &country) const
    {
        // Builds the subselect for one IN condition. An empty name leaves out the WHERE, so the
        // list holds every code of the table; a name such as "France" narrows it to the rows whose
        // nomUCD is "FRANCE". Even with an empty name, a town whose code has no row in that table
        // is not counted.
        const auto within = [this](const QString &name, const char *column, const char *table) {
            return name.isEmpty()
                ? QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table))
                : QStringLiteral("SELECT %1 FROM %2 WHERE nomUCD = '%3'")
                      .arg(QLatin1String(column), QLatin1String(table), placeKey(name));
        };
        // The parameters arrive as department, region, country, but %2 takes the region
        // (codeLieuxAdmin1) and %3 the department (codeLieuxAdmin2): keep this order when editing
        // either side. Latitude and longitude stand beside count(*) without a GROUP BY, so SQLite
        // takes them from one of the matching rows. They identify a town only when the count is 1,
        // and are null when it is 0.
        const QString sql = QStringLiteral("SELECT count(*) as nbre, latitude, longitude FROM communes "
                                           "WHERE nomUCD = '%1' AND codeLieuxAdmin1 in (%2) "
                                           "AND codeLieuxAdmin2 in (%3) AND codePays in (%4)")
                                .arg(placeKey(town), within(region, "codeLieuxAdmin1", "lieuxAdmin1"),
                                    within(departement, "codeLieuxAdmin2", "lieuxAdmin2"),
                                    within(country, "codePays", "pays"));
        // An aggregate without GROUP BY gives one row even when no town matches, so an empty list
        // here means that the query failed. Callers use value(0), which turns that case into 0 and
        // not into an access out of range.
        const QList<QVariantList> rows = places.rows(sql);
        return rows.isEmpty() ? QVariantList() : rows.first();
    }

    // The gazetteer town as the program shows it once picked.
    QVariantList townById(qint64 id) const
    {
        // The callers rely on the column positions: 0 id, 1 town, 2 postal code, 3 department, 4
        // region, 5 country, 6 latitude, 7 longitude. The LEFT JOINs keep a town whose department
        // or region has no row, with a null name. The condition p.id = 0 in the WHERE drops a town
        // whose country lacks that row. Divisions are matched on the country code too, so that an
        // equal code in another country does not add rows.
        const QList<QVariantList> rows = places.rows(QStringLiteral(
            "SELECT (c.id) as id, (c.nom) as commune,(c.codePostal) AS codePostal ,(l.nom) as departement,"
            "(r.nom) as region, (p.nom) as pays,(c.latitude) as latitude,(c.longitude) as longitude "
            "FROM communes c LEFT JOIN pays p ON c.codePays = p.codePays LEFT JOIN lieuxAdmin2 l ON "
            "c.codeLieuxAdmin2=l.codeLieuxAdmin2 AND c.codePays=l.codePays AND "
            "c.codeLieuxAdmin1=l.codeLieuxAdmin1 "
            "LEFT JOIN lieuxAdmin1 r on c.codeLieuxAdmin1=r.codeLieuxAdmin1 AND c.codePays=r.codePays "
            "WHERE c.id=%1 AND p.id = 0")
                                                         .arg(id));
        // Empty for an unknown id as well as for a failed query; callers check the size before
        // they read the columns.
        return rows.isEmpty() ? QVariantList() : rows.first();
    }

    KLRefDbTestDb names;
    KLRefDbTestDb places;
};

TEST_F(GeneratedReferenceDatabases, PassTheIntegrityCheck)
{
    EXPECT_EQ(names.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(places.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(GeneratedReferenceDatabases, HoldEveryTableAndColumnThatTheProgramReads)
{
    // The gazetteer flag chooses the database. The name alone could not, since SQLite ignores case
    // in table names and both files have a communes table, with different columns.
    struct Table {
        bool gazetteer;
        const char *name;
        QStringList columns;
    };
    const QList<Table> tables = {
        { false, "Prenoms", { "ind", "Prenom", "Sexe", "Recherche" } },
        { false, "Professions", { "ind", "profession", "Recherche", "locale" } },
        { false, "Communes",
            { "ind", "NomVille", "CodePostal", "Departement", "Region", "Pays", "Recherche", "CodeID",
                "VilleUCD" } },
        { false, "Departement", { "NomDep", "RechDep", "Pays", "Recherche" } },
        { false, "Region", { "NomRegion", "Recherche" } },
        { true, "pays", { "id", "codePays", "nom", "nomUCD", "latitude", "longitude" } },
        { true, "lieuxAdmin1", { "codeLieuxAdmin1", "codePays", "nom", "nomUCD", "latitude", "longitude" } },
        { true, "lieuxAdmin2",
            { "codeLieuxAdmin2", "codeLieuxAdmin1", "codePays", "nom", "nomUCD", "latitude", "longitude" } },
        { true, "communes",
            { "id", "nom", "nomUCD", "codePostal", "codePays", "codeLieuxAdmin1", "codeLieuxAdmin2",
                "latitude", "longitude" } },
        { true, "listePays", { "codePays", "nomPaysFR", "nomPaysUS" } },
        { true, "exceptions", { "source", "destination" } },
    };
    for (const Table &table : tables) {
        const KLRefDbTestDb &db = table.gazetteer ? places : names;
        QStringList columns;
        // In the rows of table_info, index 1 is the column name. A table that does not exist gives
        // no rows, so it fails the comparison below with an empty list.
        for (const QVariantList &row :
            db.rows(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table.name))))
            columns.append(row.at(1).toString());
        // The lists are compared in order, so an added, missing or moved column fails. Order
        // matters to any reader that uses SELECT * and takes columns by position.
        EXPECT_EQ(columns, table.columns) << table.name;
        EXPECT_GT(
            db.value(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table.name))).toLongLong(),
            0)
            << table.name;
    }
}

TEST_F(GeneratedReferenceDatabases, ServeTheProgramsSearchesThroughIndexes)
{
    struct Query {
        bool gazetteer;
        const char *table; // the table that must not be scanned
        const char *sql;
    };
    // A pair of bounds such as 'MAR' to 'MAS' is a prefix search: the last letter is raised by
    // one, so MARIE and MARTIN fall inside, and an index on the column can serve the range. LIKE
    // ignores ASCII case by default, so SQLite can use an index for the LIKE queries only if that
    // index is built with NOCASE. In a query with a subselect, only the table named beside it is
    // checked.
    const QList<Query> queries = {
        { false, "Prenoms", "SELECT * FROM Prenoms WHERE ind = 12" },
        { false, "Prenoms", "SELECT ind FROM Prenoms WHERE Recherche = 'MARIE' LIMIT 1" },
        { false, "Prenoms",
            "SELECT ind FROM Prenoms WHERE (Recherche >= 'MAR' AND Recherche <= 'MAS') ORDER BY Recherche" },
        { false, "Professions", "SELECT * FROM Professions WHERE ind = 12 AND locale='fr'" },
        { false, "Professions",
            "SELECT ind FROM Professions WHERE (Recherche >= 'TIS' AND Recherche <= 'TIT') AND locale='fr' "
            "ORDER BY Recherche" },
        { false, "Communes",
            "SELECT ind FROM Communes WHERE (Recherche >= 'PAR' AND Recherche <= 'PAS') ORDER BY Recherche" },
        { false, "Communes",
            "SELECT ind FROM Communes WHERE NomVille LIKE 'Paris' AND CodePostal LIKE '75001' AND "
            "Departement LIKE 'Paris' AND Region LIKE 'Île-de-France' AND Pays LIKE 'France'" },
        { false, "Communes", "SELECT CodeID FROM Communes WHERE VilleUCD LIKE 'ALS%'" },
        { false, "Departement",
            "SELECT NomDep FROM Departement WHERE (RechDep >= 'pu' AND RechDep <= 'pv') ORDER BY RechDep" },
        { false, "Region",
            "SELECT NomRegion FROM Region WHERE (Recherche >= 'bre' AND Recherche <= 'brf') ORDER BY "
            "Recherche" },
        { true, "communes",
            "SELECT id from communes where nomUCD like 'PAR%' AND codePays in ('FR','BE') ORDER BY nom" },
        { true, "communes", "SELECT codePostal FROM communes WHERE nomUCD = 'PARIS' AND codePays = 'FR'" },
        { true, "communes", "SELECT count(*) As nbre FROM Communes WHERE nomUCD = 'PARIS'" },
        { true, "communes",
            "SELECT count(*) as nbre, latitude, longitude FROM communes WHERE nomUCD = 'PARIS' AND "
            "codePays in (SELECT codePays FROM pays where nomUCD = 'FRANCE')" },
        { true, "pays", "SELECT latitude,longitude FROM pays WHERE nomUCD = 'FRANCE'" },
        { true, "lieuxAdmin1",
            "SELECT codeLieuxAdmin1 FROM lieuxAdmin1 where codeLieuxAdmin1 = '11' AND codePays='FR'" },
        { true, "lieuxAdmin1", "SELECT latitude,longitude FROM lieuxAdmin1 WHERE nomUCD = 'BRETAGNE'" },
        { true, "lieuxAdmin2",
            "SELECT codeLieuxAdmin2 FROM lieuxAdmin2 WHERE nomUCD = 'NORD' AND codePays = 'FR'" },
    };
    for (const Query &query : queries) {
        const KLRefDbTestDb &db = query.gazetteer ? places : names;
        QString plan;
        // The last column of EXPLAIN QUERY PLAN is the readable step. Each step gets a line end,
        // so that the test below can recognise a table name that closes the line.
        for (const QVariantList &row :
            db.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(query.sql)))
            plan += row.last().toString() + u'\n';
        // A statement that does not compile gives no plan, and an empty plan contains no SCAN.
        // Without this check such a query would pass.
        ASSERT_FALSE(plan.isEmpty()) << query.sql << db.error().toStdString();
        // The character after the name, a line end or a space, keeps a table from matching a
        // longer name that begins the same way. The form with the space also rejects "SCAN
        // communes USING INDEX ...", which walks a whole index, while "SEARCH ..." steps pass.
        // Case is ignored because the queries write both Communes and communes.
        EXPECT_FALSE(
            plan.contains(QStringLiteral("SCAN %1\n").arg(QLatin1String(query.table)), Qt::CaseInsensitive)
            || plan.contains(QStringLiteral("SCAN %1 ").arg(QLatin1String(query.table)), Qt::CaseInsensitive))
            << query.sql << "\n"
            << plan.toStdString();
    }
}

TEST_F(GeneratedReferenceDatabases, LocateParisWithItsDepartmentRegionAndCoordinates)
{
    // Only the country is given, so any department and region will do.
    const QVariantList paris
        = townCount(QStringLiteral("Paris"), QString(), QString(), QStringLiteral("France"));
    // This has to stop the test: at(1) and at(2) below need a full row, and the coordinates are
    // those of Paris only if exactly one town matched.
    ASSERT_EQ(paris.value(0).toLongLong(), 1);
    // A hundredth of a degree of latitude is about 1.1 km, so the point has to lie near the centre
    // of the town.
    EXPECT_NEAR(paris.at(1).toDouble(), 48.856, 0.01);
    EXPECT_NEAR(paris.at(2).toDouble(), 2.352, 0.01);

    const qint64 id
        = places.value(QStringLiteral("SELECT id FROM communes WHERE nomUCD = 'PARIS' AND codePays = 'FR'"))
              .toLongLong();
    const QVariantList town = townById(id);
    // townById() selects eight columns, or gives an empty list when nothing is found; the at()
    // calls below depend on this size.
    ASSERT_EQ(town.size(), 8);
    EXPECT_EQ(town.at(1).toString(), QStringLiteral("Paris"));
    EXPECT_EQ(town.at(2).toString(), QStringLiteral("75001"));
    EXPECT_EQ(town.at(3).toString(), QStringLiteral("Paris"));
    EXPECT_EQ(town.at(4).toString(), QStringLiteral("Île-de-France"));
    EXPECT_EQ(town.at(5).toString(), QStringLiteral("France"));
    EXPECT_NEAR(town.at(6).toDouble(), 48.856, 0.01);

    // Without a country, the Paris of Texas and Ontario make the name ambiguous.
    EXPECT_GT(townCount(QStringLiteral("Paris"), QString(), QString(), QString()).value(0).toLongLong(), 1);
    // With its department and region, in the form people write them.
    EXPECT_EQ(townCount(QStringLiteral("paris"), QStringLiteral("Paris (75)"),
                  QStringLiteral("Ile de France"), QStringLiteral("FRANCE"))
                  .value(0)
                  .toLongLong(),
        1);
}

TEST_F(GeneratedReferenceDatabases, FindCommunesWithHyphensAndApostrophesByTheirSearchForm)
{
    struct Case {
        const char *written, *key, *departement;
    };
    // Apostrophes and hyphens split words, and words of one letter are dropped:
    // "Villeneuve-d'Ascq" gives VILLENEUVE, D, ASCQ and ends as "VILLENEUVE ASCQ". "L'Haÿ" loses
    // its L and the accent. "St" becomes SAINT only through a row of the exceptions table.
    const QList<Case> cases = {
        { "Villeneuve-d'Ascq", "VILLENEUVE ASCQ", "Nord" },
        { "L'Haÿ-les-Roses", "HAY LES ROSES", "Val-de-Marne" },
        { "St-Malo", "SAINT MALO", "Ille-et-Vilaine" },
    };
    for (const Case &c : cases) {
        // The written names hold accented letters in UTF-8 and need fromUtf8(); the keys are plain
        // ASCII, so QLatin1String is enough for them.
        const QString key = placeKey(QString::fromUtf8(c.written));
        EXPECT_EQ(key, QLatin1String(c.key));
        const QList<QVariantList> rows = places.rows(QStringLiteral(
            "SELECT l.nom FROM communes c JOIN lieuxAdmin2 l ON c.codeLieuxAdmin2 = l.codeLieuxAdmin2 "
            "AND c.codePays = l.codePays WHERE c.nomUCD = '%1' AND c.codePays = 'FR'")
                                                         .arg(key));
        // One row means that the key names one French town and that its department code leads to
        // one department. It also protects the first() calls that follow.
        ASSERT_EQ(rows.size(), 1) << c.written;
        EXPECT_EQ(rows.first().first().toString(), QString::fromUtf8(c.departement));
        // This passes the written form, not the key, so that the cleaning inside townCount() is
        // tested too. QVariant compares numbers by value, so the 64-bit count equals the int 1.
        EXPECT_EQ(
            townCount(QString::fromUtf8(c.written), QString(), QString(), QStringLiteral("France")).value(0),
            1);
    }
}

TEST_F(GeneratedReferenceDatabases, TellHomonymousCommunesApartByTheirDepartments)
{
    // DISTINCT counts departments and not towns, so the check below asks for at least four
    // departments with a Beaumont.
    const QList<QVariantList> beaumonts = places.rows(QStringLiteral(
        "SELECT DISTINCT codeLieuxAdmin2 FROM communes WHERE nomUCD = 'BEAUMONT' AND codePays = 'FR'"));
    EXPECT_GT(beaumonts.size(), 3);
    EXPECT_GT(townCount(QStringLiteral("Beaumont"), QString(), QString(), QStringLiteral("France"))
                  .value(0)
                  .toLongLong(),
        1);
    // The department alone has to settle which Beaumont is meant; the region stays empty.
    const QVariantList auvergne = townCount(
        QStringLiteral("Beaumont"), QStringLiteral("Puy-de-Dôme"), QString(), QStringLiteral("France"));
    const QVariantList savoie = townCount(
        QStringLiteral("Beaumont"), QStringLiteral("Haute-Savoie"), QString(), QStringLiteral("France"));
    ASSERT_EQ(auvergne.value(0).toLongLong(), 1);
    ASSERT_EQ(savoie.value(0).toLongLong(), 1);
    // The two towns lie 0.35 degrees of latitude apart, seven times the tolerance, so neither can
    // pass for the other.
    EXPECT_NEAR(auvergne.at(1).toDouble(), 45.75, 0.05);
    EXPECT_NEAR(savoie.at(1).toDouble(), 46.10, 0.05);
    // One Beaumont per department.
    EXPECT_TRUE(places
                    .rows(QStringLiteral("SELECT codeLieuxAdmin2 FROM communes WHERE nomUCD = 'BEAUMONT' AND "
                                         "codePays = 'FR' GROUP BY codeLieuxAdmin2 HAVING count(*) > 1"))
                    .isEmpty());
}

TEST_F(GeneratedReferenceDatabases, GiveFirstNamesTheirDefaultSex)
{
    // The keys of first names keep their hyphens, as in JEAN-BAPTISTE, whereas place keys turn
    // hyphens into spaces. CAMILLE is the case where neither F nor M is the default.
    const QList<std::pair<const char *, const char *>> cases = { { "MARIE", "F" }, { "JEAN", "M" },
        { "CAMILLE", "?" }, { "PIERRE", "M" }, { "JEANNE", "F" }, { "JEAN-BAPTISTE", "M" } };
    // Several spellings can share one key, as Hélène and Helene do under HELENE, hence the LIMIT
    // 1.
    for (const auto &[key, sexe] : cases)
        EXPECT_EQ(names
                      .value(QStringLiteral("SELECT Sexe FROM Prenoms WHERE Recherche = '%1' LIMIT 1")
                                 .arg(QLatin1String(key)))
                      .toString(),
            QLatin1String(sexe))
            << key;
    // The comparison with 'Helene' is sensitive to accents, so it leaves out the plain spelling
    // and shows that the accented one is stored under the key without accents.
    EXPECT_EQ(names
                  .value(QStringLiteral(
                      "SELECT Prenom FROM Prenoms WHERE Recherche = 'HELENE' AND Prenom != 'Helene'"))
                  .toString(),
        QStringLiteral("Hélène"));
    EXPECT_GT(names.value(QStringLiteral("SELECT count(*) FROM Prenoms")).toLongLong(), 20000);
}

TEST_F(GeneratedReferenceDatabases, HoldProfessionsInFrenchAndEnglish)
{
    EXPECT_GE(
        names.value(QStringLiteral("SELECT count(*) FROM Professions WHERE locale = 'fr'")).toLongLong(),
        300);
    EXPECT_GE(
        names.value(QStringLiteral("SELECT count(*) FROM Professions WHERE locale = 'en'")).toLongLong(),
        300);
    // Both languages of a profession share one ind. The query finds the French row by its search
    // key, then takes the English row with the same number: LABOUREUR leads to "husbandman".
    EXPECT_EQ(names
                  .value(QStringLiteral(
                      "SELECT e.profession FROM Professions f JOIN Professions e ON e.ind = f.ind "
                      "AND e.locale = 'en' WHERE f.locale = 'fr' AND f.Recherche = 'LABOUREUR'"))
                  .toString(),
        QStringLiteral("husbandman"));
    // In SQL a null locale is neither in nor out of the list, so this counts other locale texts
    // but not nulls.
    EXPECT_EQ(
        names.value(QStringLiteral("SELECT count(*) FROM Professions WHERE locale NOT IN ('fr', 'en')")), 0);
}

TEST_F(GeneratedReferenceDatabases, NameEveryCountryInFrenchAndEnglish)
{
    EXPECT_GE(places.value(QStringLiteral("SELECT count(*) FROM listePays")).toLongLong(), 240);
    EXPECT_EQ(
        places.value(QStringLiteral("SELECT count(*) FROM listePays WHERE nomPaysFR = '' OR nomPaysUS = ''")),
        0);
    // In SQL, joining with || gives null if either side is null, so this one comparison needs both
    // names to be present.
    EXPECT_EQ(places
                  .value(QStringLiteral(
                      "SELECT nomPaysFR || '/' || nomPaysUS FROM listePays WHERE codePays = 'DE'"))
                  .toString(),
        QStringLiteral("Allemagne/Germany"));
    // Every country and every town's country has the row whose name is shown.
    EXPECT_EQ(
        places.value(QStringLiteral("SELECT count(*) FROM listePays l WHERE NOT EXISTS "
                                    "(SELECT 1 FROM pays p WHERE p.codePays = l.codePays AND p.id = 0)")),
        0);
    // townById() keeps only towns whose country has a pays row with id 0. A town without one would
    // be found by the search and then come back empty when picked.
    EXPECT_EQ(
        places.value(QStringLiteral("SELECT count(*) FROM communes c WHERE NOT EXISTS "
                                    "(SELECT 1 FROM pays p WHERE p.codePays = c.codePays AND p.id = 0)")),
        0);
    // value() looks only at the first distinct code, which has to be GB.
    EXPECT_EQ(places.value(QStringLiteral("SELECT DISTINCT codePays FROM pays WHERE nomUCD = 'ANGLETERRE'"))
                  .toString(),
        QStringLiteral("GB"));
}

TEST_F(GeneratedReferenceDatabases, FillTheSearchTablesOfDepartmentsAndRegionsInLowerCase)
{
    // Unlike the gazetteer keys, these search forms keep accents, hyphens and apostrophes and
    // change only the case: "Puy-de-Dôme" becomes "puy-de-dôme". A range search from 'pu' to 'pv'
    // therefore finds it. Comparing the whole list also shows that the department has a single
    // row.
    EXPECT_EQ(names.rows(QStringLiteral(
                  "SELECT RechDep, Pays, Recherche FROM Departement WHERE NomDep = 'Puy-de-Dôme'")),
        (QList<QVariantList> {
            { QStringLiteral("puy-de-dôme"), QStringLiteral("France"), QStringLiteral("france") } }));
    // The accented capital matters here: SQLite's built-in lower() changes ASCII letters only and
    // would leave the Î as it is.
    EXPECT_EQ(names.value(QStringLiteral("SELECT Recherche FROM Region WHERE NomRegion = 'Île-de-France'"))
                  .toString(),
        QStringLiteral("île-de-france"));
    // An exact count, so adding or removing a French department in the source data means changing
    // this number.
    EXPECT_EQ(
        names.value(QStringLiteral("SELECT count(*) FROM Departement WHERE Pays = 'France'")).toLongLong(),
        109);
    // This table holds Paris in several rows, while the gazetteer counts a single Paris in France.
    EXPECT_EQ(names
                  .value(QStringLiteral(
                      "SELECT count(*) FROM Communes WHERE NomVille = 'Paris' AND Pays = 'France'"))
                  .toLongLong(),
        21);
}

} // namespace
