// The free-text place parser on a small gazetteer of three countries: one
// table of lines with the parts each gives, the answers kept per line, and a
// GEDCOM import of the same lines through the program's import.
#include "Dictionnaires/KLLocaliseLieu.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLSharedData.h"
#include "Imports-Exports/Imports/GEDCOM/KLImportGedcom.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLReferenceData.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{

// France, Canada and the United States: Paris is a county and a town of
// France, and a town of Canada and of Texas; Saint-Malo has a postcode;
// Beaumont is twice in France; Orange County holds Anaheim.
const char *const kGazetteerRows = R"sql(
DELETE FROM pays; DELETE FROM lieuxAdmin1; DELETE FROM lieuxAdmin2; DELETE FROM communes;
DELETE FROM listePays;
INSERT INTO pays VALUES(0,'FR','France','FRANCE',46.0,2.0);
INSERT INTO pays VALUES(0,'CA','Canada','CANADA',60.0,-95.0);
INSERT INTO pays VALUES(0,'US','United States','UNITED STATES',38.0,-97.0);
INSERT INTO lieuxAdmin1 VALUES('11','FR','Île-de-France','ILE DE FRANCE',48.77,2.41);
INSERT INTO lieuxAdmin1 VALUES('53','FR','Bretagne','BRETAGNE',48.2,-2.79);
INSERT INTO lieuxAdmin1 VALUES('27','FR','Bourgogne','BOURGOGNE',47.2,5.05);
INSERT INTO lieuxAdmin1 VALUES('08','CA','Ontario','ONTARIO',44.8,-80.24);
INSERT INTO lieuxAdmin1 VALUES('TX','US','Texas','TEXAS',30.95,-97.63);
INSERT INTO lieuxAdmin1 VALUES('CA','US','California','CALIFORNIA',37.0,-120.0);
INSERT INTO lieuxAdmin2 VALUES('75','11','FR','Paris','PARIS',48.85,2.34);
INSERT INTO lieuxAdmin2 VALUES('35','53','FR','Ille-et-Vilaine','ILLE ET VILAINE',48.19,-1.63);
INSERT INTO lieuxAdmin2 VALUES('89','27','FR','Yonne','YONNE',47.92,3.45);
INSERT INTO lieuxAdmin2 VALUES('277','TX','US','Lamar County','LAMAR COUNTY',33.66,-95.47);
INSERT INTO lieuxAdmin2 VALUES('059','CA','US','Orange County','ORANGE COUNTY',33.7,-117.8);
INSERT INTO communes VALUES(1,'Paris','PARIS','75001','FR','11','75',48.8534,2.3488);
INSERT INTO communes VALUES(2,'Saint-Malo','SAINT MALO','35400','FR','53','35',48.6474,-2.0088);
INSERT INTO communes VALUES(3,'Beaumont','BEAUMONT','','FR','27','89',47.9,3.4);
INSERT INTO communes VALUES(4,'Beaumont','BEAUMONT','','FR','53','35',48.1,-1.7);
INSERT INTO communes VALUES(5,'Paris','PARIS','','CA','08','',43.2,-80.3833);
INSERT INTO communes VALUES(6,'Paris','PARIS','','US','TX','277',33.6609,-95.5555);
INSERT INTO communes VALUES(7,'Anaheim','ANAHEIM','92801','US','CA','059',33.8366,-117.9143);
)sql";

QString fixtureScript(const QString &name)
{
    QFile script(QStringLiteral(KINLOOM_TEST_DATA_DIR "/fixtures/refdb/") + name + QStringLiteral(".sql"));
    return script.open(QIODevice::ReadOnly) ? QString::fromUtf8(script.readAll()) : QString();
}

// Writes a reference database from SQL text; false when a statement fails.
bool writeDatabase(const QString &path, const QString &sql)
{
    auto db = KLDatabase::databaseWithPath(path);
    if (!db->open())
        return false;
    const bool ok = !sql.isEmpty() && db->executeScript(sql) == 0;
    db->close();
    return ok;
}

// One line and the answer it gives. Coordinates: the town's when it is the
// only one of its name in what the line names, 0 when it is not, none
// without a town.
struct Case {
    const char *line;
    std::vector<std::pair<const char *, QVariant>> answer;
};

QVariant t(const char *text)
{
    return QString::fromUtf8(text);
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> table {
        // An empty line: nothing, and nothing located.
        { "", { { "Commune", t("") }, { "subdivision", t("") } } },
        // Nothing known: the whole line, trimmed, is the town.
        { " Ferme du Haut, Le Bourg ",
            { { "Commune", t("Ferme du Haut, Le Bourg") }, { "subdivision", t("") }, { "Latitude", 0.0 },
                { "Longitude", 0.0 } } },
        // One unknown part beside a country is the town.
        { "Le Moulin, France",
            { { "Commune", t("Le Moulin") }, { "Pays", t("France") }, { "codePays", t("FR") },
                { "subdivision", t("") }, { "Latitude", 0.0 }, { "Longitude", 0.0 } } },
        // Two unknown parts beside a country: no town at all.
        { "Rue Haute, Le Bourg, France",
            { { "Pays", t("France") }, { "codePays", t("FR") },
                { "subdivision", t("Rue Haute,Le Bourg") } } },
        // A line without a comma is one part.
        { "  Saint-Malo  ",
            { { "Commune", t("Saint-Malo") }, { "codeTemp", t("35400") }, { "subdivision", t("") },
                { "Latitude", 48.6474 }, { "Longitude", -2.0088 } } },
        // A town keyword keeps its word and skips the town search: Paris,
        // a town of Texas, stays in the subdivision.
        { "Town of Springfield, Paris, Texas, United States",
            { { "Commune", t("Town of Springfield") }, { "Region", t("Texas") }, { "codeRegion", t("TX") },
                { "Pays", t("United States") }, { "codePays", t("US") }, { "subdivision", t("Paris") },
                { "Latitude", 0.0 }, { "Longitude", 0.0 } } },
        // Keywords ignore case in texts of any script.
        { "Vieux-Ch\u00e2teau town OF, France",
            { { "Commune", t("Vieux-Ch\u00e2teau town OF") }, { "Pays", t("France") },
                { "codePays", t("FR") }, { "subdivision", t("") }, { "Latitude", 0.0 },
                { "Longitude", 0.0 } } },
        { "Washington D.C., United States",
            { { "Commune", t("Washington D.C.") }, { "Pays", t("United States") }, { "codePays", t("US") },
                { "subdivision", t("") }, { "Latitude", 0.0 }, { "Longitude", 0.0 } } },
        // A county keyword in lower case: no gazetteer code; the town is
        // located through the county's text.
        { "Anaheim, Orange county, California, United States",
            { { "Commune", t("Anaheim") }, { "codeTemp", t("92801") }, { "Departement", t("Orange county") },
                { "Region", t("California") }, { "codeRegion", t("CA") }, { "Pays", t("United States") },
                { "codePays", t("US") }, { "subdivision", t("") }, { "Latitude", 33.8366 },
                { "Longitude", -117.9143 } } },
        // With a capital C it is no keyword: the gazetteer finds the county.
        // A two-letter region is a code; the town is then located in its
        // country alone.
        { "Anaheim, Orange County, CA, United States",
            { { "Commune", t("Anaheim") }, { "codeTemp", t("92801") }, { "Departement", t("Orange County") },
                { "codeDepartement", t("059") }, { "Region", t("CA") }, { "codeRegion", t("CA") },
                { "Pays", t("United States") }, { "codePays", t("US") }, { "subdivision", t("") },
                { "Latitude", 33.8366 }, { "Longitude", -117.9143 } } },
        // A part equal to the postcode of the town found is the code and
        // stays in the subdivision.
        { "Rue Haute, 35400, Saint-Malo, France",
            { { "Commune", t("Saint-Malo") }, { "codeTemp", t("35400") }, { "codePostal", t("35400") },
                { "Pays", t("France") }, { "codePays", t("FR") }, { "subdivision", t("Rue Haute,35400") },
                { "Latitude", 48.6474 }, { "Longitude", -2.0088 } } },
        // Another number is taken as the code after the rest.
        { "Rue Haute, 35000, Saint-Malo, France",
            { { "Commune", t("Saint-Malo") }, { "codeTemp", t("35400") }, { "codePostal", t("35000") },
                { "Pays", t("France") }, { "codePays", t("FR") }, { "subdivision", t("Rue Haute") },
                { "Latitude", 48.6474 }, { "Longitude", -2.0088 } } },
        // Both a county and a town: the county, and no town.
        { "Paris, France",
            { { "Commune", t("") }, { "Departement", t("Paris") }, { "codeDepartement", t("75") },
                { "Pays", t("France") }, { "codePays", t("FR") }, { "subdivision", t("") } } },
        // ... unless another part is the town.
        { "Paris, Paris, Île-de-France, France",
            { { "Commune", t("Paris") }, { "codeTemp", t("75001") }, { "Departement", t("Paris") },
                { "codeDepartement", t("75") }, { "Region", t("Île-de-France") }, { "codeRegion", t("11") },
                { "Pays", t("France") }, { "codePays", t("FR") }, { "subdivision", t("") },
                { "Latitude", 48.8534 }, { "Longitude", 2.3488 } } },
        // The same town name in three countries, told apart by each.
        { "Paris, Ontario, Canada",
            { { "Commune", t("Paris") }, { "codeTemp", t("vide") }, { "Region", t("Ontario") },
                { "codeRegion", t("08") }, { "Pays", t("Canada") }, { "codePays", t("CA") },
                { "subdivision", t("") }, { "Latitude", 43.2 }, { "Longitude", -80.3833 } } },
        { "Paris, Lamar County, Texas, United States",
            { { "Commune", t("Paris") }, { "codeTemp", t("vide") }, { "Departement", t("Lamar County") },
                { "codeDepartement", t("277") }, { "Region", t("Texas") }, { "codeRegion", t("TX") },
                { "Pays", t("United States") }, { "codePays", t("US") }, { "subdivision", t("") },
                { "Latitude", 33.6609 }, { "Longitude", -95.5555 } } },
        { "Paris, TX, United States",
            { { "Commune", t("Paris") }, { "codeTemp", t("vide") }, { "Region", t("TX") },
                { "codeRegion", t("TX") }, { "Pays", t("United States") }, { "codePays", t("US") },
                { "subdivision", t("") }, { "Latitude", 33.6609 }, { "Longitude", -95.5555 } } },
        // Two towns of that name in the country: none located.
        { "Beaumont, France",
            { { "Commune", t("Beaumont") }, { "codeTemp", t("vide") }, { "Pays", t("France") },
                { "codePays", t("FR") }, { "subdivision", t("") }, { "Latitude", 0.0 },
                { "Longitude", 0.0 } } },
    };
    return table;
}

QVariantMap answerOf(const Case &c)
{
    QVariantMap answer;
    for (const auto &[key, value] : c.answer)
        answer.insert(QString::fromLatin1(key), value);
    return answer;
}

std::string shown(const QVariantMap &map)
{
    QStringList lines;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        lines << it.key() + QStringLiteral("=") + it.value().toString();
    return lines.join(QStringLiteral("; ")).toStdString();
}

class KLLocaliseLieuTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        const QString application = root.filePath(QStringLiteral("data_Kinloom.sqlite"));
        const QString gazetteer = root.filePath(QStringLiteral("dataLieuxKinloom.sqlite"));
        ASSERT_TRUE(writeDatabase(application, fixtureScript(QStringLiteral("data_Kinloom"))));
        ASSERT_TRUE(writeDatabase(gazetteer,
            fixtureScript(QStringLiteral("dataLieuxKinloom")) + QString::fromUtf8(kGazetteerRows)));
        // The process's gazetteer too: places saved without coordinates are
        // located there.
        m_reference = std::make_unique<KLScopedReferenceData>(application, gazetteer);
        ASSERT_TRUE(m_reference->data().availability(KLSharedData::Base::Lieux).ok());
    }
    void TearDown() override
    {
        m_reference.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    const std::shared_ptr<KLSharedData> &data() const { return m_reference->shared(); }

    std::unique_ptr<KLScopedReferenceData> m_reference;
};

TEST_F(KLLocaliseLieuTest, eachLineGivesItsParts)
{
    KLLocaliseLieu locator(data());
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.line);
        const QVariantMap answer = locator.traiteLigne(QString::fromUtf8(c.line));
        EXPECT_EQ(shown(answer), shown(answerOf(c)));
        // The coordinates are numbers, not texts.
        if (answer.contains(QStringLiteral("Latitude"))) {
            EXPECT_EQ(answer.value(QStringLiteral("Latitude")).typeId(), QMetaType::Double);
        }
    }
}

TEST_F(KLLocaliseLieuTest, withoutGazetteerOnlyKeywordsAndTheRestCount)
{
    KLLocaliseLieu locator(nullptr);
    EXPECT_EQ(shown(locator.traiteLigne(QStringLiteral("Paris, France"))),
        shown(
            { { QStringLiteral("Commune"), t("Paris, France") }, { QStringLiteral("subdivision"), t("") } }));
    EXPECT_EQ(shown(locator.traiteLigne(QStringLiteral("Rue Haute, 75001, Orange county"))),
        shown({ { QStringLiteral("Departement"), t("Orange county") },
            { QStringLiteral("codePostal"), t("75001") },
            { QStringLiteral("subdivision"), t("Rue Haute") } }));
    // Several parts with a keyword: the last of each kind is taken, the
    // others are the subdivision; none is lost.
    EXPECT_EQ(shown(locator.traiteLigne(
                  QStringLiteral("Town of Ashby, Town of Bury, Orange county, Orange county"))),
        shown({ { QStringLiteral("Commune"), t("Town of Bury") },
            { QStringLiteral("Departement"), t("Orange county") },
            { QStringLiteral("subdivision"), t("Town of Ashby,Orange county") } }));
}

// Counts the statements run on a connection while it lives.
class StatementCounter
{
public:
    explicit StatementCounter(const std::shared_ptr<KLDatabase> &db)
        : m_db(db)
    {
        sqlite3_trace_v2(m_db->sqliteHandle(), SQLITE_TRACE_STMT, &StatementCounter::traced, this);
    }
    ~StatementCounter() { sqlite3_trace_v2(m_db->sqliteHandle(), 0, nullptr, nullptr); }
    int count = 0;

private:
    static int traced(unsigned, void *self, void *, void *)
    {
        ++static_cast<StatementCounter *>(self)->count;
        return 0;
    }
    std::shared_ptr<KLDatabase> m_db;
};

TEST_F(KLLocaliseLieuTest, eachDistinctLineIsLookedUpOnce)
{
    KLLocaliseLieu locator(data());
    const auto connection = data()->connexionDbLieux();
    ASSERT_TRUE(connection);
    StatementCounter statements(connection);
    const QString line = QStringLiteral("Paris, Lamar County, Texas, United States");

    const QVariantMap first = locator.traiteLigne(line);
    const int firstStatements = statements.count;
    EXPECT_GT(firstStatements, 0);
    const QVariantMap again = locator.traiteLigne(line);
    EXPECT_EQ(statements.count, firstStatements);
    EXPECT_EQ(shown(again), shown(first));
    EXPECT_EQ(locator.lookups(), 1);

    // Another spelling is another line.
    locator.traiteLigne(line + QLatin1Char(' '));
    EXPECT_GT(statements.count, firstStatements);
    EXPECT_EQ(locator.lookups(), 2);
    EXPECT_EQ(locator.cachedLines(), 2);
}

TEST_F(KLLocaliseLieuTest, anImportStoresTheSameParts)
{
    ASSERT_TRUE(createFamilyDocument());
    // One person a line, born there, under a software of no known place order.
    QByteArray records;
    std::vector<const Case *> imported;
    for (const Case &c : cases()) {
        if (QString::fromUtf8(c.line).trimmed().isEmpty())
            continue;
        imported.push_back(&c);
        const int n = int(imported.size());
        records += "0 @I" + QByteArray::number(n) + "@ INDI\n1 NAME P" + QByteArray::number(n)
            + " /Lieu/\n1 BIRT\n2 PLAC " + QByteArray(c.line).trimmed() + "\n";
        // Every line twice: the second answer is the kept one.
        records += "1 DEAT\n2 PLAC " + QByteArray(c.line).trimmed() + "\n";
    }
    const QString ged = root.filePath(QStringLiteral("places.ged"));
    writeFile(ged, "0 HEAD\n1 SOUR SOMEOTHERSOFT\n1 CHAR UTF-8\n" + records + "0 TRLR\n");

    KLLocaliseLieu locator;
    KLImportGedcom importer(ged, &familyDocument());
    importer.setLocaliseLieu(&locator);
    ASSERT_TRUE(importer.prepareImport().ok());
    ASSERT_TRUE(importer.import().ok());
    EXPECT_EQ(locator.lookups(), qint64(imported.size()));

    for (size_t n = 0; n < imported.size(); ++n) {
        const Case &c = *imported[n];
        SCOPED_TRACE(c.line);
        const QVariantMap answer = answerOf(c);
        auto part = [&answer](const char *key) { return answer.value(QString::fromLatin1(key)).toString(); };
        for (const int type : { 4, 12 }) {
            auto rs = familyConnection()->executeQuery(
                QStringLiteral(
                    "SELECT l.Ville, l.CodeLieu, l.Departement, l.Region, l.Pays, e.Subdivision, "
                    "l.Latitude, l.Longitude FROM Evenements e JOIN Lieux l ON l.CodeID = e.CodeLieu "
                    "JOIN Individus i ON i.CodeID = e.CodeProprietaire "
                    "WHERE i.Prenoms = ? AND e.EventType = ?"),
                { QStringLiteral("P%1").arg(n + 1), type });
            ASSERT_TRUE(rs && rs->next()) << "event type " << type;
            QStringList stored;
            for (int column = 0; column < 6; ++column)
                stored << rs->stringForColumnIndex(column);
            QStringList expected { part("Commune"), part("codePostal"), part("Departement"), part("Region"),
                part("Pays"), part("subdivision") };
            // The import's clean-up makes the county of a place without town
            // its town when the gazetteer knows it as one (Paris).
            if (expected[0].isEmpty() && !expected[2].isEmpty())
                expected.swapItemsAt(0, 2);
            EXPECT_EQ(stored, expected) << "event type " << type;
            // Without coordinates in the answer, the place's save locates it.
            if (answer.contains(QStringLiteral("Latitude"))) {
                EXPECT_DOUBLE_EQ(
                    rs->doubleForColumnIndex(6), answer.value(QStringLiteral("Latitude")).toDouble());
                EXPECT_DOUBLE_EQ(
                    rs->doubleForColumnIndex(7), answer.value(QStringLiteral("Longitude")).toDouble());
            }
        }
    }
}

} // namespace
