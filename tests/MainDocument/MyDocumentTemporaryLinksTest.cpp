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
    // rows is SQL run in a new document before it is saved. The two expected values are the CodeID
    // still present after reopening, in ascending order and joined by commas, so "1,2" means that
    // both links were kept.
    struct Case {
        const char *name;
        const char *rows;
        const char *mediaLinksLeft; // nullptr: the file has no table of media links
        const char *sourceLinksLeft;
    };
    // In the first case links 1 and 3 belong to owner -4 and go, while 2 and 4 belong to 12 and
    // stay. The last case sets the limit: an owner of 0 is kept, so only owners below zero count
    // as temporary.
    const Case cases[] = {
        { "both kinds of links",
            "INSERT INTO LiensMedias (CodeID, XrefProprietaire, XrefMedia) VALUES (1, -4, 9), (2, 12, 9);"
            "INSERT INTO LiensSources (CodeID, XrefProprietaire, XrefSource) VALUES (3, -4, 8), (4, 12, 8);",
            "2", "4" },
        { "links of sources only",
            "INSERT INTO LiensMedias (CodeID, XrefProprietaire, XrefMedia) VALUES (1, 5, 9), (2, 12, 9);"
            "INSERT INTO LiensSources (CodeID, XrefProprietaire, XrefSource) VALUES (3, -1, 8), (4, 12, 8);",
            "1,2", "4" },
        { "no table of media links",
            "DROP TABLE LiensMedias;"
            "INSERT INTO LiensSources (CodeID, XrefProprietaire, XrefSource) VALUES (3, -4, 8), (4, 12, 8);",
            nullptr, "4" },
        { "no temporary owner",
            "INSERT INTO LiensMedias (CodeID, XrefProprietaire, XrefMedia) VALUES (1, 0, 9), (2, 12, 9);"
            "INSERT INTO LiensSources (CodeID, XrefProprietaire, XrefSource) VALUES (3, 7, 8), (4, 12, 8);",
            "1,2", "3,4" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(createFamilyDocument(QString::fromLatin1(c.name)));
        seed(QString::fromLatin1(c.rows));
        // The rows must reach the package before close(), since the reopened document reads the
        // package and not this document's connection.
        ASSERT_TRUE(KLDatabaseFiler::SaveFiler(familyDocument().packagePath()));
        const QUrl package = url(familyDocument().packagePath());
        familyDocument().close();

        MyDocument reopened;
        ASSERT_TRUE(reopened.readFromURL(package));
        // The inner SELECT orders the identifiers before group_concat joins them, so that the text
        // can be compared with a fixed string.
        const auto links = [&reopened](const char *table) {
            return scalar(reopened.connection(),
                QStringLiteral("SELECT group_concat(CodeID) FROM (SELECT CodeID FROM %1 ORDER BY CodeID);")
                    .arg(QLatin1String(table)));
        };
        // With the table dropped there is nothing to query; what the case shows is that
        // readFromURL still succeeds and still purges the links of sources.
        if (c.mediaLinksLeft) {
            EXPECT_EQ(links("LiensMedias"), QLatin1String(c.mediaLinksLeft));
        }
        EXPECT_EQ(links("LiensSources"), QLatin1String(c.sourceLinksLeft));
    }
}

} // namespace
