// A new family file made from the schema scripts shipped with the program, in
// either language, and opened again as a document opens it.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace
{

using Filer = KLDatabaseFiler;

// The parameter is the language code. WithParamInterface is added beside the fixture, since
// TestWithParam would bring in a second Test base class.
class KLNewFamilyFileTest : public KLShippedFamilyFileFixture, public ::testing::WithParamInterface<QString>
{
};

TEST_P(KLNewFamilyFileTest, CreatedFileReopensAtTheProgramsVersionWithTheReferenceSchema)
{
    // Must stand before the file is created, as the labels checked at the end follow this
    // language. It lasts for the whole test, the reopening included.
    KLScopedLanguage language(GetParam());
    const QString package = root.filePath(QStringLiteral("Famille.kmw"));
    QString guid;
    {
        // This document is destroyed at the end of the block, before the file is opened again, so
        // that the second one reads what was really written. The GUID is kept outside to compare
        // the two.
        MyDocument document;
        ASSERT_TRUE(document.createFamilyFile(QUrl::fromLocalFile(package)));
        guid = scalar(document.connection(), QStringLiteral("SELECT GUID FROM Preferences"));
    }
    EXPECT_GT(QFileInfo(package + QStringLiteral("/Famille.kinloom")).size(), 0);

    MyDocument document;
    ASSERT_TRUE(document.readFromURL(QUrl::fromLocalFile(package)));
    EXPECT_TRUE(alerts.requests.isEmpty());
    const auto db = document.connection();
    ASSERT_TRUE(db);

    // The version found is 23 although the DatabaseVersion column holds 22: the text "23" stands
    // in UserField. The column alone therefore does not tell the version of a file.
    EXPECT_EQ(Filer::GetDatabaseVersion(db), 23);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM Preferences")), QStringLiteral("1"));
    auto rs
        = db->executeQuery(QStringLiteral("SELECT DatabaseVersion, UserField, GUID, VersionText, "
                                          "DateCreation, NextID, Num1Sosa, LastModifier FROM Preferences"));
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->intForColumnIndex(0), 22) << "the column never holds more than 22";
    EXPECT_EQ(rs->stringForColumnIndex(1), QStringLiteral("23"));
    EXPECT_EQ(rs->stringForColumnIndex(2), guid);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(guid)
                    .hasMatch())
        << guid.toStdString();
    EXPECT_TRUE(rs->stringForColumnIndex(3).startsWith(QLatin1String("KINLOOM_OSX ")));
    EXPECT_FALSE(rs->stringForColumnIndex(4).isEmpty());
    EXPECT_EQ(rs->longLongIntForColumnIndex(5), 1);
    EXPECT_EQ(rs->longLongIntForColumnIndex(6), 0);
    EXPECT_TRUE(rs->stringForColumnIndex(7).startsWith(QLatin1String("KINLOOM_OSX "))) << "signed";
    // Lets go of the result set before other statements run: a SELECT that is not finished keeps
    // its read of the database open.
    rs.reset();
    EXPECT_TRUE(Filer::CheckSignature(db));

    // The order numbers start at 0 and the labels at 1, so number 0 is "Champ 1" or "Field 1".
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT Intitule FROM ChampsUtilisateur WHERE NumOrdre = 0")),
        GetParam() == QLatin1String("fr") ? QStringLiteral("Champ 1") : QStringLiteral("Field 1"));
    EXPECT_EQ(scalar(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'")),
        QStringLiteral("15"));
    // True would mean that a difference was found, so false is the good answer.
    EXPECT_FALSE(Filer::CompareDataBaseSchema(db)) << "the file has the reference schema";
}

// The language code becomes the end of the test's name, where GoogleTest takes letters, digits and
// underscores only: "fr" will do, "fr-CA" would not.
INSTANTIATE_TEST_SUITE_P(Languages, KLNewFamilyFileTest,
    ::testing::Values(QStringLiteral("en"), QStringLiteral("fr")),
    [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

class KLReferenceVersion : public KLShippedFamilyFileFixture
{
};

TEST_F(KLReferenceVersion, TheScriptsGiveTheProgramsVersion)
{
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("fr") }) {
        KLScopedLanguage scoped(language);
        const auto reference = Filer::CreateMemoryDB();
        ASSERT_TRUE(reference);
        EXPECT_EQ(scalar(reference, QStringLiteral("SELECT DatabaseVersion FROM Preferences")),
            QStringLiteral("22"))
            << language.toStdString();
        reference->close();
        // Without a connection there is no file to ask, and the answer is the program's own
        // reference version.
        EXPECT_EQ(Filer::GetDatabaseVersion(nullptr), Filer::referenceDatabaseVersion);
    }
}

} // namespace
