/*
 * Checks the names under which the main window's geometry is stored, and what loading the window
 * does to a file whose sort keys were written for another language. The first test needs no
 * document and runs a table of paths through mainWindowGeometryNames. The second plants a foreign
 * language in the preferences of a new family file, loads the window, then reads the result from
 * the open document and from the saved database.
 */
#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "support/KLFamilyFileFixture.h"

namespace
{

TEST(MyDocumentMainWindowNames, StoredGeometryIsNamedAfterTheBaseName)
{
    // The folder plays no part, so two files called Famille share their names, and only the last
    // extension goes: "Les Martin.v2.kmw" keeps ".v2".
    const struct {
        const char *path;
        const char *base;
    } cases[] = {
        { "/a/Famille.kmw", "Famille" },
        { "/b/c/Famille.kmw", "Famille" },
        { "/a/Famille.kmw/", "Famille" },
        { "/a/Les Martin.v2.kmw", "Les Martin.v2" },
        { "Famille", "Famille" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto names = MyDocument::mainWindowGeometryNames(QString::fromUtf8(c.path));
        EXPECT_EQ(names.window, QStringLiteral("KLMainDocWindow-%1").arg(QString::fromUtf8(c.base)));
        EXPECT_EQ(names.splitView, QStringLiteral("KLMainDocSplitView-%1").arg(QString::fromUtf8(c.base)));
    }
}

class MyDocumentMainWindowTest : public KLShippedFamilyFileFixture
{
};

TEST_F(MyDocumentMainWindowTest, OpeningRewritesTheSortKeysSavedAndLeavesNoChange)
{
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    seed(QStringLiteral("UPDATE Preferences SET LocalisationEvent = 'xx';"));
    const QString language = KLLocaleCat::currentAppLanguage();
    // Guards the test itself: with equal languages there would be nothing to rewrite.
    ASSERT_NE(KLRequeteEvenements(&document).loadPrefLocalisationEvent(), language);

    document.windowControllerDidLoadNib();
    ASSERT_TRUE(document.mainWindowBuilt());
    EXPECT_EQ(KLRequeteEvenements(&document).loadPrefLocalisationEvent(), language);
    EXPECT_FALSE(document.isDocumentEdited());
    EXPECT_EQ(document.undoManager()->compteur(), 0) << "nothing counted, as after a save";
    EXPECT_FALSE(document.undoManager()->canUndo());
    // The rewrite is in the package too: the file was saved.
    auto saved = KLDatabase::databaseWithPath(document.databasePath());
    ASSERT_TRUE(saved->openReadOnly());
    EXPECT_EQ(scalar(saved, QStringLiteral("SELECT LocalisationEvent FROM Preferences")), language);
}

} // namespace
