/*
 * Builds the French places from a few GeoNames records and commune, department and region lists,
 * then checks the result table by table. The fixture first parses the tab-separated places into
 * geo, then hands geo and the three JSON lists to the build that fills france, which the tests
 * only read. The input is chosen for its conflicts: places sharing one commune code, communes
 * sharing a name, former communes and an overseas territory.
 */
#include "KLRefDbFrance.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace
{

// Text that isn't valid JSON gives an empty array, not an error, so a slip in the lists below
// shows up only as missing towns or divisions.
QJsonArray json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).array();
}

// One GeoNames record: id, name, latitude, longitude, feature code,
// country, admin1, admin2, admin4.
QString place(int id, const char *name, double latitude, double longitude, const char *code,
    const char *country, const char *admin1, const char *admin2, const char *admin4)
{
    // The empty fields hold the columns in position: the name fills two of them, and the gap
    // between admin2 and admin4 is admin3. Dropping a tab would shift every later column.
    return QStringLiteral(
        "%1\t%2\t%2\t\t%3\t%4\tP\t%5\t%6\t\t%7\t%8\t\t%9\t100\t\t1\tEurope/Paris\t2024-01-01\n")
        .arg(id)
        .arg(QString::fromUtf8(name))
        .arg(latitude)
        .arg(longitude)
        .arg(QLatin1String(code), QLatin1String(country), QLatin1String(admin1), QLatin1String(admin2),
            QLatin1String(admin4));
}

class FrenchCommunes : public ::testing::Test
{
protected:
    // Runs before each test on a fresh fixture object. The places must be parsed before the build,
    // which looks up coordinates in them; if parsing fails, the test body is not run.
    void SetUp() override
    {
        const QString tsv = place(1, "Paris", 48.85, 2.35, "PPLC", "FR", "11", "75", "75056")
            // a commune nouvelle: its seat under another name, a former commune
            + place(2, "Vire", 48.84, -0.89, "PPLA3", "FR", "28", "14", "14762")
            + place(3, "Vaudry", 48.83, -0.85, "PPL", "FR", "28", "14", "14762")
            // a hamlet of Beaumont (63) under its own name
            + place(4, "Le Bourg", 45.70, 3.00, "PPL", "FR", "84", "63", "63032")
            + place(5, "Beaumont", 45.75, 3.08, "PPL", "FR", "84", "63", "63032")
            + place(6, "Beaumont", 46.10, 6.12, "PPL", "FR", "84", "74", "74031")
            // overseas, listed without INSEE code
            + place(7, "Basse-Terre", 16.0, -61.7, "PPLA", "GP", "GP", "971", "");
        QString error;
        ASSERT_TRUE(geo.parsePlaces(tsv, &error)) << error.toStdString();
        // Paris lists 75002 before 75001 on purpose for the postcode check: the expected 75001 is
        // the lowest, not the first listed. Former communes have no postcodes and point to their
        // present commune by chefLieu.
        const QJsonArray communes = json(R"([
            {"code":"75056","nom":"Paris","departement":"75","region":"11","type":"commune-actuelle",
             "codesPostaux":["75002","75001"]},
            {"code":"14762","nom":"Vire Normandie","departement":"14","region":"28","type":"commune-actuelle",
             "codesPostaux":["14500"]},
            {"code":"14762","nom":"Vire","departement":"14","region":"28","type":"commune-deleguee","chefLieu":"14762"},
            {"code":"14733","nom":"Vaudry","departement":"14","region":"28","type":"commune-deleguee","chefLieu":"14762"},
            {"code":"14999","nom":"Truttemer-le-Grand","departement":"14","region":"28","type":"commune-deleguee",
             "chefLieu":"14762"},
            {"code":"63032","nom":"Beaumont","departement":"63","region":"84","type":"commune-actuelle",
             "codesPostaux":["63110"]},
            {"code":"74031","nom":"Beaumont","departement":"74","region":"84","type":"commune-actuelle",
             "codesPostaux":["74160"]},
            {"code":"63100","nom":"Chanonat","departement":"63","region":"84","type":"commune-actuelle",
             "codesPostaux":["63450"]},
            {"code":"63101","nom":"Beaumont","departement":"63","region":"84","type":"commune-associee","chefLieu":"63100"},
            {"code":"97105","nom":"Basse-Terre","departement":"971","region":"01","type":"commune-actuelle",
             "codesPostaux":["97100"]}
        ])");
        const QJsonArray departements = json(R"([
            {"code":"75","region":"11","nom":"Paris"},{"code":"14","region":"28","nom":"Calvados"},
            {"code":"63","region":"84","nom":"Puy-de-Dôme"},{"code":"74","region":"84","nom":"Haute-Savoie"},
            {"code":"971","region":"01","nom":"Guadeloupe"}])");
        const QJsonArray regions = json(R"([
            {"code":"11","nom":"Île-de-France"},{"code":"28","nom":"Normandie"},
            {"code":"84","nom":"Auvergne-Rhône-Alpes"},{"code":"01","nom":"Guadeloupe"}])");
        france.build(communes, departements, regions, geo, KLRefDbPlaceKey());
    }

    // Answers the first match or null, so it can't reveal duplicates. The department is needed
    // because Beaumont exists in both 63 and 74.
    const KLRefDbTown *town(const char *name, const char *departement) const
    {
        // The loop must take each town by reference: the address returned points into
        // france.towns, and that of a copy would dangle.
        for (const KLRefDbTown &t : france.towns)
            if (t.nom == QString::fromUtf8(name) && t.codeLieuxAdmin2 == QLatin1String(departement))
                return &t;
        return nullptr;
    }

    KLRefDbGeoNames geo;
    KLRefDbFrance france;
};

TEST_F(FrenchCommunes, TakeTheCoordinatesOfTheirOwnGeoNamesPlace)
{
    struct Case {
        const char *name, *departement;
        double latitude, longitude;
    };
    // Code 14762 has two places, Vire and Vaudry: Vire Normandie, matching neither name, takes the
    // seat's 48.84, while Vaudry is found by name although its own code is 14733. For code 63032
    // the name must win over the order, since Le Bourg comes first with 45.70.
    const QList<Case> cases = {
        { "Paris", "75", 48.85, 2.35 }, // INSEE code and name
        { "Vire Normandie", "14", 48.84, -0.89 }, // the one seat of its code
        { "Vaudry", "14", 48.83, -0.85 }, // a former commune under its commune's code
        { "Beaumont", "63", 45.75, 3.08 }, // its name among the places of its code
        { "Beaumont", "74", 46.10, 6.12 },
        { "Basse-Terre", "971", 16.0, -61.7 }, // overseas, by name in its territory
        { "Truttemer-le-Grand", "14", 0, 0 }, // no place of its own: not localised
    };
    for (const Case &c : cases) {
        const KLRefDbTown *t = town(c.name, c.departement);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(t->latitude, c.latitude) << c.name;
        EXPECT_DOUBLE_EQ(t->longitude, c.longitude) << c.name;
        // Holds for Basse-Terre too, although its GeoNames record has GP as country.
        EXPECT_EQ(t->codePays, QStringLiteral("FR"));
    }
    // Needs no null check: the loop above has already asserted that this town exists.
    const KLRefDbTown *paris = town("Paris", "75");
    EXPECT_EQ(paris->codeLieuxAdmin1, QStringLiteral("11"));
    EXPECT_EQ(paris->codePostal, QStringLiteral("75001")) << "the first of its postcodes";
    EXPECT_EQ(paris->nomUCD, QStringLiteral("PARIS"));
}

TEST_F(FrenchCommunes, KeepFormerCommunesWhoseNameIsFreeInTheirDepartment)
{
    EXPECT_NE(town("Vire", "14"), nullptr);
    EXPECT_EQ(town("Vire", "14")->codePostal, QStringLiteral("14500")) << "its commune's only postcode";
    // Counted by hand because town() stops at the first match. Codes 63032 and 63101 are both
    // named Beaumont in department 63, and only one may remain; the one in 74 doesn't count.
    int beaumonts63 = 0;
    for (const KLRefDbTown &t : france.towns)
        beaumonts63 += t.nom == QStringLiteral("Beaumont") && t.codeLieuxAdmin2 == QStringLiteral("63");
    EXPECT_EQ(beaumonts63, 1) << "the former Beaumont of Chanonat would make Beaumont (63) ambiguous";
}

TEST_F(FrenchCommunes, FillTheDivisionsAndSearchTables)
{
    // The size is asserted first because at(2) needs a third entry. Departments keep the order of
    // the input, 75, 14, 63, so index 2 is Puy-de-Dôme.
    ASSERT_EQ(france.lieuxAdmin2.size(), 5);
    EXPECT_EQ(france.lieuxAdmin2.at(2).nom, QStringLiteral("Puy-de-Dôme"));
    EXPECT_EQ(france.lieuxAdmin2.at(2).nomUCD, QStringLiteral("PUY DE DOME"));
    EXPECT_EQ(france.lieuxAdmin2.at(2).codeLieuxAdmin1, QStringLiteral("84"));
    EXPECT_EQ(france.lieuxAdmin1.size(), 4);
    EXPECT_EQ(france.searchRegions.size(), 4);
    EXPECT_EQ(france.searchDepartements.size(), 5);
    // Paris is a single town with postcode 75001 in france.towns, but its two postcodes give two
    // search rows. These rows carry the names of the department and region, not the codes 75 and
    // 11.
    int parisRows = 0;
    for (const KLRefDbSearchTown &t : france.searchTowns)
        if (t.nomVille == QStringLiteral("Paris")) {
            ++parisRows;
            EXPECT_EQ(t.departement, QStringLiteral("Paris"));
            EXPECT_EQ(t.region, QStringLiteral("Île-de-France"));
            EXPECT_EQ(t.pays, QStringLiteral("France"));
        }
    EXPECT_EQ(parisRows, 2) << "one search row per postcode";
}

} // namespace
