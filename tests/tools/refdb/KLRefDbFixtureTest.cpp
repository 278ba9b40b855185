// The small fixture versions of the reference databases that unit tests
// load: the same schema as the generated files, and search forms computed
// as the generator computes them.

#include "KLRefDbPlaceKey.h"
#include "KLRefDbTestDb.h"

#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

#include <QHash>

namespace
{

// A fixture is an SQL script run into a database for the test; its counterpart is a database file
// opened from the generator's output folder.
struct Pair {
    const char *fixture, *generated;
};
const Pair kFiles[] = { { "data_Kinloom.sql", "data_Kinloom.sqlite" },
    { "dataLieuxKinloom.sql", "dataLieuxKinloom.sqlite" } };

QString fixturePath(const char *name)
{
    return QStringLiteral(KINLOOM_SOURCE_DIR "/tests/fixtures/refdb/") + QLatin1String(name);
}

// Leaves out SQLite's internal objects and sorts the rest, so the order of creation doesn't
// matter. The stored SQL text is compared as it stands: a column renamed, or merely spaced
// differently, counts as a difference.
QList<QVariantList> schema(const KLRefDbTestDb &db)
{
    return db.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' "
                                  "ORDER BY type, name"));
}

TEST(ReferenceDatabaseFixtures, HaveTheSchemaOfTheGeneratedFiles)
{
    for (const Pair &pair : kFiles) {
        const KLRefDbTestDb fixture = KLRefDbTestDb::fromScript(fixturePath(pair.fixture));
        // A script that doesn't load ends the whole test, so the pairs after it are not compared.
        ASSERT_TRUE(fixture.isOpen()) << pair.fixture << fixture.error().toStdString();
        const KLRefDbTestDb generated
            = KLRefDbTestDb::open(QStringLiteral(KLREFDB_OUTPUT_DIR "/") + QLatin1String(pair.generated));
        EXPECT_EQ(schema(fixture), schema(generated)) << pair.fixture << ": run tools/refdb/make-fixtures";
        // Equal schemas would also hold for empty tables, so each table must have at least one
        // row.
        for (const QVariantList &table :
            fixture.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            EXPECT_GT(fixture.value(QStringLiteral("SELECT count(*) FROM ") + table.first().toString())
                          .toLongLong(),
                0)
                << table.first().toString().toStdString();
    }
}

TEST(ReferenceDatabaseFixtures, HoldSearchFormsComputedAsTheProgramComputesThem)
{
    const KLRefDbTestDb names = KLRefDbTestDb::fromScript(fixturePath("data_Kinloom.sql"));
    // Names are stored escaped for SQL and must be unescaped before the search form is computed;
    // here the search column is compared as stored.
    for (const QVariantList &row : names.rows(QStringLiteral("SELECT Prenom, Recherche FROM Prenoms")))
        EXPECT_EQ(row.at(1).toString(),
            KLStringCat::upperCaseNoDiacritic(KLStringCat::unEscapeSQL(row.at(0).toString())));
    // Unlike for first names, the search column of professions is unescaped too before the
    // comparison.
    for (const QVariantList &row :
        names.rows(QStringLiteral("SELECT profession, Recherche FROM Professions")))
        EXPECT_EQ(KLStringCat::unEscapeSQL(row.at(1).toString()),
            KLStringCat::upperCaseNoDiacritic(KLStringCat::unEscapeSQL(row.at(0).toString())));

    // The key takes its replacements from the fixture's own exceptions table, so a change to that
    // table can change the search form expected of every place below.
    const KLRefDbTestDb places = KLRefDbTestDb::fromScript(fixturePath("dataLieuxKinloom.sql"));
    QHash<QString, QString> replacements;
    for (const QVariantList &row : places.rows(QStringLiteral("SELECT source, destination FROM exceptions")))
        replacements.insert(row.at(0).toString(), row.at(1).toString());
    const KLRefDbPlaceKey key(replacements);
    for (const char *table : { "pays", "lieuxAdmin1", "lieuxAdmin2", "communes" })
        for (const QVariantList &row :
            places.rows(QStringLiteral("SELECT nom, nomUCD FROM ") + QLatin1String(table)))
            EXPECT_EQ(row.at(1).toString(), key.clean(row.at(0).toString())) << table;
    // Exact counts of places sharing a name: adding or removing a commune with this search form in
    // the script means changing the number here.
    EXPECT_EQ(
        places.value(QStringLiteral("SELECT count(*) FROM communes WHERE nomUCD = 'PARIS'")).toLongLong(), 3);
    EXPECT_EQ(
        places.value(QStringLiteral("SELECT count(*) FROM communes WHERE nomUCD = 'BEAUMONT'")).toLongLong(),
        4);
}

} // namespace
