// Links of records that were never validated (a negative owner) do not
// survive the opening of the file.
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

class MyDocumentTemporaryLinks : public KLShippedFamilyFileFixture
{
};

TEST_F(MyDocumentTemporaryLinks, LinksOfTemporaryOwnersArePurgedWhenTheFileOpens)
{
    ASSERT_TRUE(createFamilyDocument());
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefProprietaire, XrefMedia) VALUES (1, -4, 9), (2, 12, 9);"
        "INSERT INTO LiensSources (CodeID, XrefProprietaire, XrefSource) VALUES (3, -4, 8), (4, 12, 8);"));
    ASSERT_TRUE(KLDatabaseFiler::SaveFiler(familyDocument().packagePath()));
    const QUrl package = url(familyDocument().packagePath());
    familyDocument().close();

    MyDocument reopened;
    ASSERT_TRUE(reopened.readFromURL(package));
    EXPECT_EQ(scalar(reopened.connection(), QStringLiteral("SELECT group_concat(CodeID) FROM LiensMedias;")),
        QStringLiteral("2"));
    EXPECT_EQ(scalar(reopened.connection(), QStringLiteral("SELECT group_concat(CodeID) FROM LiensSources;")),
        QStringLiteral("4"));
}

} // namespace
