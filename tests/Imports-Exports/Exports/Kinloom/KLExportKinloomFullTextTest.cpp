/*
 * Exports a seeded family under several scopes and one masking, then checks the full-text table of
 * the new file against the persons that went. Each case gives the scope, the root person and the
 * identifiers expected, and the single test body runs the engine, opens the resulting database
 * read-only and compares rows. The expected texts come from a table shared with the seed, except
 * for the masked person, whose text is read from the exported record itself.
 */
#include "Database/Moteur SQL/KLDatabase.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomFamily.h"
#include "Imports-Exports/Exports/Kinloom/KLExportKinloom.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLLegacyFullTextRows.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{

struct FullTextCase {
    const char *name;
    int scope;
    qint64 root;
    int masking;
    // The persons the new file holds.
    QList<qint64> persons;
};

// The fixture is already a test class, so the parameter comes from WithParamInterface rather than
// from TestWithParam, which would bring in a second test base.
class KLExportKinloomFullTextTest : public KLShippedFamilyFileFixture,
                                    public ::testing::WithParamInterface<FullTextCase>
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(KLExportGedcomFamily::sql());
        seed(QString::fromUtf8(kLegacyFullTextRows));
        const QString outDir = root.path() + QStringLiteral("/out");
        ASSERT_TRUE(QDir().mkpath(outDir));
        destination = outDir + QStringLiteral("/Export.kmw");
    }

    QString destination;
};

TEST_P(KLExportKinloomFullTextTest, EachPersonHasOneRowUnderItsIdentifier)
{
    const FullTextCase &c = GetParam();
    KLExportKinloomPrefs prefs;
    // Far more generations than this small family has, so that only the scope and the root decide
    // who goes.
    prefs.nbGenAsc = prefs.nbGenDesc = 99;
    prefs.exporteIndisSecondaires = prefs.exporteIndisMarques = prefs.exporteIndisConfidentiels = true;
    prefs.exporteIndisMoinsXxxAns = true;
    prefs.exportAgeMaxiAns = 75;
    prefs.donneesPrivees = true;
    prefs.popupIndisConfidentiels = c.masking;
    prefs.sourceDocument = &familyDocument();
    KLExportKinloom engine(prefs, nullptr);
    engine.setKinloomFilePath(destination);
    engine.setScope(c.scope, c.root);
    engine.setOpenPackages({ familyDocument().packagePath() });
    const auto result = engine.exportKinloom();
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();

    const QStringList found = QDir(destination).entryList({ QStringLiteral("*.kinloom") }, QDir::Files);
    // The database is found by its extension, and having exactly one makes found.first() the right
    // file.
    ASSERT_EQ(found.size(), 1);
    Database db = KLDatabase::databaseWithPath(QDir(destination).filePath(found.first()));
    ASSERT_TRUE(db->openReadOnly());

    QStringList persons;
    for (const qint64 id : c.persons)
        persons << QString::number(id);
    // Stops here when the persons differ, as every later check is built from this same list.
    ASSERT_EQ(scalar(db,
                  QStringLiteral("SELECT group_concat(CodeID, ' ') FROM (SELECT CodeID FROM "
                                 "Individus ORDER BY CodeID)")),
        persons.join(QLatin1Char(' ')));
    // One row per person and no other.
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT group_concat(docid || ':' || XrefIndividu, ' ') FROM (SELECT "
                                 "docid, XrefIndividu FROM IndividusFullText ORDER BY docid)")),
        [&persons] {
            // For persons 1, 2, 3 and 8 this gives "1:1 2:2 3:3 8:8": the row number and the
            // person's identifier must be equal, because a search result is turned into a person
            // by its row number.
            QStringList pairs;
            for (const QString &id : persons)
                pairs << id + QLatin1Char(':') + id;
            return pairs.join(QLatin1Char(' '));
        }());
    for (const qint64 id : c.persons) {
        // A masked person's first names are those the masking gives.
        const bool masked = c.masking != 0 && id == 2;
        // Person 2 is the one the masking touches. Nothing follows the bar because a masked
        // person's profession goes out empty, and the index must not keep it.
        const QString expected = masked
            ? scalar(db, QStringLiteral("SELECT PrenomsUCD FROM Individus WHERE CodeID = 2"))
                + QLatin1Char('|')
            : kFullTextByPerson.value(id);
        EXPECT_EQ(scalar(db,
                      QStringLiteral("SELECT PrenomsUCD || '|' || ProfessionUCD FROM IndividusFullText "
                                     "WHERE docid = %1")
                          .arg(id)),
            expected)
            << "person " << id;
    }
    // And the search finds the person by its row.
    if (c.persons.contains(7)) {
        // Persons 1 and 7 both match, so the expected "1,7" fits only the cases in which 7 goes:
        // the two whole-file ones.
        EXPECT_EQ(scalar(db,
                      QStringLiteral("SELECT group_concat(docid) FROM IndividusFullText "
                                     "WHERE PrenomsUCD MATCH 'pierre'")),
            QStringLiteral("1,7"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KLExportKinloomFullTextTest,
    ::testing::Values(FullTextCase { "WholeFile", 0, 1, 0, { 1, 2, 3, 4, 5, 6, 7, 8 } },
        FullTextCase { "AncestorsOfAGrandchild", 1, 8, 0, { 1, 2, 3, 8 } },
        FullTextCase { "DescendantsOfAMarriedDaughter", 2, 4, 0, { 4, 5, 6 } },
        FullTextCase { "WholeFileMaskingNames", 0, 1, 3, { 1, 2, 3, 4, 5, 6, 7, 8 } }),
    [](const ::testing::TestParamInfo<FullTextCase> &info) { return std::string(info.param.name); });

} // namespace
