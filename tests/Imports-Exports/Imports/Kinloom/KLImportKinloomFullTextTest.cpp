/*
 * Imports a second family file into an open one and checks that the rows of IndividusFullText
 * follow the persons to their new identifiers. The fixture saves the second file as a package, and
 * run() opens and imports it. An incoming person's new identifier is its old one plus the offset
 * that nextOffset() reads, so the offset has to be taken before run(). The two cases differ in the
 * docid of the row already in the open file: a free one, or the one an incoming person would take.
 */
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Requetes/KLRequete.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomFamily.h"
#include "Imports-Exports/Imports/Kinloom/KLImportKinloom.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLLegacyFullTextRows.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

struct ImportCase {
    const char *name;
    // A person of the open file whose row, numbered on its own, has the id
    // that this incoming person's new identifier takes (0: none).
    qint64 clash;
};

class KLImportKinloomFullTextTest : public KLShippedFamilyFileFixture,
                                    public ::testing::WithParamInterface<ImportCase>
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        sourcePackage = root.path() + QStringLiteral("/Other.kmw");
        const QString working = root.path() + QStringLiteral("/other-working.kinloom");
        auto created = KLDatabaseFiler::CreateNewFamilyFile(sourcePackage, working);
        ASSERT_TRUE(created.ok());
        Database db = created.takeValue();
        seed(db, KLExportGedcomFamily::sql());
        seed(db, QString::fromUtf8(kLegacyFullTextRows));
        // The seeded rows reach the package through SaveFiler, so the save comes before the close
        // and the removal of the working file.
        ASSERT_TRUE(KLDatabaseFiler::SaveFiler(sourcePackage, working, db).ok());
        db->close();
        QFile::remove(working);
    }

    // Takes the larger of the stored counter and one above the highest CodeID, so a counter that
    // lags behind the records still gives a free start. With NextID at 20 and 18 as the highest
    // CodeID it gives max(20, 19) = 20.
    qint64 nextOffset()
    {
        Database db = familyConnection();
        return std::max(scalar(db, QStringLiteral("SELECT NextID FROM Preferences")).toLongLong(),
            KLRequete::maxCodeIDToutesTables(*db) + 1);
    }

    KLResult<KLImportKinloomReport> run()
    {
        KLImportKinloom engine(&familyDocument(), sourcePackage, nullptr);
        if (auto opened = engine.beginConnection(); !opened)
            return opened.error();
        return engine.importKinloom();
    }

    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    QString sourcePackage;
};

TEST_P(KLImportKinloomFullTextTest, EachIncomingPersonHasOneRowUnderItsNewIdentifier)
{
    // A person of the open file, with a row an older program numbered.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, PrenomsUCD) VALUES (18, 'Anna', 'ANNA');"
                        "UPDATE Preferences SET NextID = 20;"));
    const qint64 offset = nextOffset();
    // Without a clash the row gets docid 19, which no incoming person can want, since the offset
    // is at least 20. With clash 4 and offset 20 the row sits at docid 24, the new identifier of
    // incoming person 4.
    const qint64 legacyID = GetParam().clash ? GetParam().clash + offset : 19;
    seed(QStringLiteral("INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                        "VALUES (%1, 18, 'ANNA', '')")
             .arg(legacyID));

    const auto result = run();
    ASSERT_TRUE(result.ok()) << result.error().detail.toStdString();

    ASSERT_EQ(value(QStringLiteral("SELECT count(*) FROM Individus")), QStringLiteral("9"));
    for (auto it = kFullTextByPerson.cbegin(); it != kFullTextByPerson.cend(); ++it) {
        const qint64 id = it.key() + offset;
        // One row, and no other, for the person.
        EXPECT_EQ(
            value(QStringLiteral("SELECT count(*) FROM IndividusFullText WHERE XrefIndividu = %1").arg(id)),
            QStringLiteral("1"))
            << "person " << it.key();
        // In SQLite a NULL operand makes the whole || text NULL, so an empty profession has to be
        // stored as empty text to compare equal.
        const QString texts
            = QStringLiteral("SELECT PrenomsUCD || '|' || ProfessionUCD FROM IndividusFullText "
                             "WHERE XrefIndividu = %1")
                  .arg(id);
        EXPECT_EQ(value(texts), it.value()) << "person " << it.key();
        if (it.key() == GetParam().clash) {
            // Its id was taken: the table numbers the row.
            EXPECT_NE(
                value(QStringLiteral("SELECT docid FROM IndividusFullText WHERE XrefIndividu = %1").arg(id)),
                QString::number(id));
        } else {
            // The reverse lookup, from docid to person: where the identifier was free, the row's
            // docid and its XrefIndividu are the same number.
            EXPECT_EQ(value(QStringLiteral("SELECT XrefIndividu || '|' || PrenomsUCD || '|' || ProfessionUCD "
                                           "FROM IndividusFullText WHERE docid = %1")
                                .arg(id)),
                QString::number(id) + QLatin1Char('|') + it.value())
                << "person " << it.key();
        }
    }
    // The open file's row is as it was, and the search finds each by its row.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(docid || ':' || XrefIndividu || ':' || PrenomsUCD) "
                                   "FROM IndividusFullText WHERE XrefIndividu = 18")),
        QStringLiteral("%1:18:ANNA").arg(legacyID));
    // Anna's row and the eight incoming ones. The total would also show a row whose XrefIndividu
    // belongs to nobody, which the checks by person cannot see.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM IndividusFullText")), QStringLiteral("9"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(XrefIndividu) FROM (SELECT XrefIndividu FROM "
                                   "IndividusFullText WHERE PrenomsUCD MATCH 'pierre' ORDER BY 1)")),
        QStringLiteral("%1,%2").arg(offset + 1).arg(offset + 7));
}

// The case name becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores, so a new case needs a distinct name without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, KLImportKinloomFullTextTest,
    ::testing::Values(ImportCase { "FreeIdentifiers", 0 }, ImportCase { "AnIdentifierTakenByAnOlderRow", 4 }),
    [](const ::testing::TestParamInfo<ImportCase> &info) { return std::string(info.param.name); });

} // namespace
