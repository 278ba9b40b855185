/*
 * Checks how the controller reads and writes the palette layout in the application database:
 * Palettes holds one row per palette, MultiPalettes one row per block. Most tests change rows
 * through the shared connection or save through the controller, then compare what it returns, or
 * the table itself, with the expected layout. They lean on the rows of the template, nine for the
 * main window and six for the tree window, so a change there moves the counts here. The last test
 * leaves the tables aside and follows which open documents are told to reload.
 */
#include "Application/KLAppControllerFixture.h"
#include "Database/Moteur SQL/KLDatabase.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>

namespace
{

// The controller over a fresh copy of the application database's template.
class KLAppControllerPalettes : public KLAppControllerFixture
{
protected:
    // The connection must be open before db is taken from it. A failed ASSERT leaves SetUp at once
    // and GoogleTest then skips the test body, so no test runs on an unset db.
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
        db = support->connexionAppBase();
    }

    QStringList names(const QList<KLPaletteLayoutEntry> &entries) const
    {
        QStringList found;
        for (const KLPaletteLayoutEntry &entry : entries)
            found << entry.nom;
        return found;
    }

    // "Utilisee|Bloc|Colonne|Rang|Deplier|Hauteur" of the row.
    QString row(qint64 codeID) const
    {
        // A NULL in one column makes the whole text NULL, as || passes it on. In the template
        // row(5) gives 1|1|0|1|1|260: in use, block 1, column 0, rank 1, unfolded, 260 high.
        return scalar(db,
            QStringLiteral("SELECT Utilisee || '|' || Bloc || '|' || Colonne || '|' || Rang || '|' "
                           "|| Deplier || '|' || Hauteur FROM Palettes WHERE CodeID = %1")
                .arg(codeID));
    }

    // The in-use flag is fixed to true and sits fifth, after the rank, whereas row() prints it
    // first. The fields are filled by position, so reordering the entry's integers would still
    // compile and swap values.
    static KLPaletteLayoutEntry shown(
        const char *name, int bloc, int colonne, int rang, bool deplier, int hauteur)
    {
        return { QLatin1String(name), bloc, colonne, rang, true, deplier, hauteur };
    }

    const QString mainDoc = QLatin1String(KLAppController::ownerMainDocPalettes);
    const QString arbre = QLatin1String(KLAppController::ownerArbrePalettes);
    Database db;
};

TEST_F(KLAppControllerPalettes, EachOwnerReadsItsRowsWithinItsLimitByRank)
{
    // The limit is on CodeID: 11 is read and 12 is not, 113 is read and 114 is not. MAIN_12 is in
    // use and MAIN_11 is not, so the flag cannot explain the difference.
    seed(db,
        QStringLiteral("INSERT INTO Palettes VALUES (11, 'MAIN_11', 'KLMainDocPalettes', 0, 0, 0, 9, 1, 200);"
                       "INSERT INTO Palettes VALUES (12, 'MAIN_12', 'KLMainDocPalettes', 1, 0, 0, 9, 1, 200);"
                       "INSERT INTO Palettes VALUES (113, 'TREE_113', 'KLArbrePalettes', 1, 0, 1, 9, 1, 200);"
                       "INSERT INTO Palettes VALUES (114, 'TREE_114', 'KLArbrePalettes', 1, 0, 1, 9, 1, 200);"
                       "INSERT INTO Palettes VALUES (500, 'OTHER_B', 'Autre', 1, 0, 0, 2, 1, 200);"
                       "INSERT INTO Palettes VALUES (501, 'OTHER_A', 'Autre', 1, 0, 0, 1, 1, 200);"));

    const QStringList main = names(controller->loadPositionPalettesForOwner(mainDoc, {}));
    EXPECT_TRUE(main.contains(QStringLiteral("MAIN_11")));
    EXPECT_FALSE(main.contains(QStringLiteral("MAIN_12")));
    // Nine rows of the template plus MAIN_11; the tree below has six plus TREE_113.
    EXPECT_EQ(main.size(), 10);
    // By rank: the three rows of rank 0 of the template first, ours last.
    EXPECT_EQ(main.first(), QStringLiteral("KLLOC_PALETTE_INDIVIDUS"));
    EXPECT_EQ(main.last(), QStringLiteral("MAIN_11"));

    const QStringList tree = names(controller->loadPositionPalettesForOwner(arbre, {}));
    EXPECT_TRUE(tree.contains(QStringLiteral("TREE_113")));
    EXPECT_FALSE(tree.contains(QStringLiteral("TREE_114")));
    EXPECT_EQ(tree.size(), 7);

    // OTHER_B has the lower CodeID and was inserted first, so OTHER_A coming first proves the sort
    // is on rank.
    EXPECT_EQ(names(controller->loadPositionPalettesForOwner(QStringLiteral("Autre"), {})),
        (QStringList { QStringLiteral("OTHER_A"), QStringLiteral("OTHER_B") }));
}

TEST_F(KLAppControllerPalettes, ALoadedEntryCarriesTheRowAndRowsNotInUseComeToo)
{
    const QList<KLPaletteLayoutEntry> entries = controller->loadPositionPalettesForOwner(mainDoc, {});
    const auto favoris = std::find_if(entries.begin(), entries.end(),
        [](const KLPaletteLayoutEntry &e) { return e.nom == QLatin1String("KLLOC_PALETTE_FAVORIS"); });
    ASSERT_NE(favoris, entries.end());
    EXPECT_EQ(*favoris, shown("KLLOC_PALETTE_FAVORIS", 0, 0, 1, false, 160));
    const auto lieux = std::find_if(entries.begin(), entries.end(),
        [](const KLPaletteLayoutEntry &e) { return e.nom == QLatin1String("KLLOC_PALETTE_LIEUX"); });
    ASSERT_NE(lieux, entries.end());
    EXPECT_EQ(lieux->utilisee, false);
}

TEST_F(KLAppControllerPalettes, ARowAWindowCannotShowIsReadAsNotInUse)
{
    // Fragments of SQL, put in as they stand: 'deux' arrives as text and NULL as null. The first
    // three pairs are integers out of range, the last three have a column that is not an integer.
    const struct {
        const char *bloc;
        const char *colonne;
    } cases[]
        = { { "0", "99" }, { "5", "0" }, { "-1", "0" }, { "0", "'deux'" }, { "0", "1.5" }, { "0", "NULL" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.bloc) + " " + c.colonne);
        // Both columns are rewritten on each turn, so no case inherits from the one before. SQLite
        // can store text in a numeric column, and such a height is expected to read as 0.
        seed(db,
            QStringLiteral("UPDATE Palettes SET Bloc = %1, Colonne = %2, Hauteur = 'haut' WHERE CodeID = 1;")
                .arg(QLatin1String(c.bloc), QLatin1String(c.colonne)));
        const std::optional<KLPaletteLayoutEntry> entry
            = controller->infosForPaletteName(QStringLiteral("KLLOC_PALETTE_INDIVIDUS"));
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->utilisee, false);
        EXPECT_EQ(entry->hauteur, 0);
    }
}

TEST_F(KLAppControllerPalettes, ExcludedNamesAreNeitherLoadedNorReset)
{
    const QStringList excluded { QStringLiteral("KLLOC_PALETTE_RESUME"),
        QStringLiteral("KLLOC_PALETTE_MEDIAS") };
    const QStringList loaded = names(controller->loadPositionPalettesForOwner(mainDoc, excluded));
    EXPECT_FALSE(loaded.contains(QStringLiteral("KLLOC_PALETTE_RESUME")));
    EXPECT_FALSE(loaded.contains(QStringLiteral("KLLOC_PALETTE_MEDIAS")));
    EXPECT_EQ(loaded.size(), 7);

    // A save takes the owner's palettes out of use except those it is given; excluded names are
    // left out of that reset too.
    ASSERT_TRUE(controller->savePositionPalettes(
        { shown("KLLOC_PALETTE_LIEUX", 1, 0, 0, true, 250) }, mainDoc, excluded));
    EXPECT_EQ(row(5), QStringLiteral("1|1|0|1|1|260")); // the summary keeps its row
    EXPECT_EQ(row(4), QStringLiteral("1|1|0|2|0|180")); // and the media palette
    // The in-use flag drops to 0, but the unfolding and the height of 420 stay for the next time
    // the palette is shown.
    EXPECT_EQ(row(1), QStringLiteral("0|0|0|0|1|420"));
    EXPECT_EQ(row(6), QStringLiteral("1|1|0|0|1|250"));
}

TEST_F(KLAppControllerPalettes, AnEmptySaveLeavesNoneOfTheOwnersPalettesInUse)
{
    // An empty list is a layout with nothing shown, not a request to do nothing. The reset stops
    // at the owner, so the six tree palettes remain in use.
    ASSERT_TRUE(controller->savePositionPalettes({}, mainDoc, {}));
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT COUNT(*) FROM Palettes WHERE Proprietaire = 'KLMainDocPalettes' "
                                 "AND Utilisee = 1")),
        QStringLiteral("0"));
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT COUNT(*) FROM Palettes WHERE Proprietaire = 'KLArbrePalettes' "
                                 "AND Utilisee = 1")),
        QStringLiteral("6"));
}

TEST_F(KLAppControllerPalettes, ASaveStoresEachEntryInItsOwnersRowAndSkipsNamesWithoutOne)
{
    const QList<KLPaletteLayoutEntry> entries { shown("KLLOC_PALETTE_DATES", 0, 2, 0, false, 90),
        // No row of that name, one of another owner, one made to break the SQL.
        shown("KLLOC_PALETTE_INCONNUE", 0, 0, 1, true, 100),
        shown("KLLOC_PALETTE_ARBRE_CASES", 0, 0, 2, true, 100), shown("x' OR '1'='1", 0, 0, 3, true, 100),
        shown("KLLOC_PALETTE_NAVIGATION", 1, 1, 4, true, 333) };
    ASSERT_TRUE(controller->savePositionPalettes(entries, mainDoc, {}));
    EXPECT_EQ(row(9), QStringLiteral("1|0|2|0|0|90"));
    EXPECT_EQ(row(3), QStringLiteral("1|1|1|4|1|333"));
    // The tree window owns this row. The entry asked for rank 2 and height 100, yet the row keeps
    // rank 1 and 220.
    EXPECT_EQ(row(104), QStringLiteral("1|1|0|1|1|220"));
    // Two, for DATES and NAVIGATION. Were the quoted name pasted into the SQL, its OR could match
    // other rows as well.
    EXPECT_EQ(scalar(db,
                  QStringLiteral("SELECT COUNT(*) FROM Palettes WHERE Utilisee = 1 AND "
                                 "Proprietaire = 'KLMainDocPalettes'")),
        QStringLiteral("2"));
    // Still the 15 rows of the template: a name without a row is skipped, not inserted.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM Palettes")), QStringLiteral("15"));

    // Only the fields an entry holds are written.
    KLPaletteLayoutEntry partial;
    partial.nom = QStringLiteral("KLLOC_PALETTE_DATES");
    partial.hauteur = 150;
    ASSERT_TRUE(controller->savePositionPalettes({ partial }, mainDoc, {}));
    // The row was 1|0|2|0|0|90. The reset clears the in-use flag and the entry holds none to set
    // it again, the height becomes 150, and column 2 stays because the entry has no column.
    EXPECT_EQ(row(9), QStringLiteral("0|0|2|0|0|150"));
}

TEST_F(KLAppControllerPalettes, AFailingSaveChangesNothing)
{
    // The trigger refuses CodeID 3, the row of NAVIGATION, which comes second in the list after
    // DATES. ABORT undoes just the statement that failed, so the writes made before it, the reset
    // included, have to be rolled back by a transaction around the whole save.
    seed(db,
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Hauteur ON Palettes WHEN NEW.CodeID = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    const QStringList before = dumpTable(db, QStringLiteral("Palettes"));
    EXPECT_FALSE(controller->savePositionPalettes({ shown("KLLOC_PALETTE_DATES", 0, 2, 0, false, 90),
                                                      shown("KLLOC_PALETTE_NAVIGATION", 1, 1, 4, true, 333) },
        mainDoc, {}));
    EXPECT_EQ(dumpTable(db, QStringLiteral("Palettes")), before);
}

TEST_F(KLAppControllerPalettes, NamesAndRowsAreLookedUpAcrossOwners)
{
    const std::optional<KLPaletteLayoutEntry> tree
        = controller->infosForPaletteName(QStringLiteral("KLLOC_PALETTE_ARBRE_IMPRESSION"));
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(*tree, shown("KLLOC_PALETTE_ARBRE_IMPRESSION", 1, 0, 2, false, 200));
    EXPECT_FALSE(controller->infosForPaletteName(QStringLiteral("KLLOC_PALETTE_INCONNUE")).has_value());

    EXPECT_EQ(controller->paletteNameWithCodeID(3), QStringLiteral("KLLOC_PALETTE_NAVIGATION"));
    EXPECT_EQ(controller->paletteNameWithCodeID(105), QStringLiteral("KLLOC_PALETTE_ARBRE_IMPRESSION"));
    // Qt tells an empty string from a null one, and an unknown CodeID must give the empty one.
    const QString none = controller->paletteNameWithCodeID(999);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.isNull());
}

TEST_F(KLAppControllerPalettes, ABlockMenuOffersItsOwnUnusedPalettesWithinItsLimit)
{
    // Rows 12 and 114 are unused too but lie beyond their owner's limit, so no menu may offer
    // them. Row 104 is in use in the template and is turned off here to give the tree a palette to
    // offer.
    seed(db,
        QStringLiteral("INSERT INTO Palettes VALUES (12, 'MAIN_12', 'KLMainDocPalettes', 0, 0, 0, 9, 1, 200);"
                       "INSERT INTO Palettes VALUES (113, 'TREE_113', 'KLArbrePalettes', 0, 0, 1, 9, 1, 200);"
                       "INSERT INTO Palettes VALUES (114, 'TREE_114', 'KLArbrePalettes', 0, 0, 1, 9, 1, 200);"
                       "UPDATE Palettes SET Utilisee = 0 WHERE CodeID = 104;"));
    const QList<KLPaletteDisponible> main = controller->arrayLocalizedPalettesNonUtilisees(
        mainDoc, { QStringLiteral("KLLOC_PALETTE_SOURCES") });
    EXPECT_EQ(main,
        (QList<KLPaletteDisponible> { { 6, QStringLiteral("Places") }, { 8, QStringLiteral("Links") },
            { 9, QStringLiteral("Dates") } }));
    // TREE_113 has no translation, and a missing key comes back with xxx in front of it.
    EXPECT_EQ(controller->arrayLocalizedPalettesNonUtilisees(arbre, {}),
        (QList<KLPaletteDisponible> {
            { 104, QStringLiteral("Boxes") }, { 113, QStringLiteral("xxxTREE_113") } }));
}

TEST_F(KLAppControllerPalettes, ColumnCountsFollowTheLargestColumnInUse)
{
    const struct {
        const char *sql;
        // The count is the largest column in use plus one, and at least 1; block 0 gives gauche,
        // block 1 gives droite. With palette 2 in column 2, gauche is 3.
        int gauche;
        int droite;
    } cases[] = {
        { "", 1, 1 }, // the template: every palette in the first columns
        { "UPDATE Palettes SET Colonne = 2 WHERE CodeID = 2;", 3, 1 },
        { "UPDATE Palettes SET Colonne = 1 WHERE CodeID = 3; UPDATE Palettes SET Utilisee = 0 WHERE CodeID = "
          "2;",
            1, 2 },
        { "UPDATE Palettes SET Utilisee = 0 WHERE Bloc = 1;", 1, 1 },
        // Values no window can have are left out of the count.
        { "UPDATE Palettes SET Colonne = 99 WHERE CodeID = 1; UPDATE Palettes SET Colonne = 'x' WHERE CodeID "
          "= 3;",
            1, 1 },
        // Rows of the tree window do not count.
        { "UPDATE Palettes SET Colonne = 2 WHERE CodeID = 101;", 1, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        // Undoes the case before: the condition yields 1 or 0, so rows 1 to 5 and those above 100
        // are in use. Bloc is not put back, so a case must not change it.
        seed(db, QStringLiteral("UPDATE Palettes SET Colonne = 0, Utilisee = CodeID < 6 OR CodeID > 100;"));
        if (*c.sql)
            seed(db, QLatin1String(c.sql));
        const KLPaletteColumnCounts counts = controller->listNumbersForDocument();
        EXPECT_EQ(counts.gauche, c.gauche);
        EXPECT_EQ(counts.droite, c.droite);
    }
    // Without the support the counts are empty rather than 1. This comes last because the cases
    // above need the database.
    KLAppController::setAppSupport(nullptr);
    const KLPaletteColumnCounts none = controller->listNumbersForDocument();
    EXPECT_FALSE(none.gauche.has_value());
    EXPECT_FALSE(none.droite.has_value());
}

TEST_F(KLAppControllerPalettes, ABlockStateRoundTripsUnderAFrenchLocale)
{
    // A QLocale built without arguments takes the default of the moment, so it must be made before
    // setDefault.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // French writes a decimal comma, which would spoil widths formatted by locale. setlocale
    // returns null when the system lacks this locale; the test then goes on with Qt's alone.
    const char *numeric = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");

    KLMultiPalettesState saved { mainDoc, 1, QStringLiteral("0.3333333%0.6666667"), false, true };
    EXPECT_TRUE(controller->saveMultiPalettes(saved));
    KLMultiPalettesState read { mainDoc, 1 };
    controller->loadMultiPalettes(read);
    EXPECT_EQ(read.largeursListesStr, QStringLiteral("0.3333333%0.6666667"));
    EXPECT_FALSE(read.visible);
    EXPECT_TRUE(read.modeSolo);
    // The other blocks keep theirs.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM MultiPalettes WHERE LargeursListes = '1.0'")),
        QStringLiteral("3"));

    // Both locales belong to the whole process, so they are put back for the tests that follow.
    if (numeric)
        std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(previous);
}

TEST_F(KLAppControllerPalettes, ABlockWithoutAReadableRowKeepsItsOwnValues)
{
    KLMultiPalettesState block { QStringLiteral("Autre"), 0, QStringLiteral("0.5%0.5"), false, true };
    // No row has this owner, so the block keeps what it came with. The save then fails instead of
    // adding a row.
    controller->loadMultiPalettes(block);
    EXPECT_EQ(block.largeursListesStr, QStringLiteral("0.5%0.5"));
    EXPECT_FALSE(controller->saveMultiPalettes(block));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM MultiPalettes")), QStringLiteral("4"));

    // A row whose values are not what a block stores leaves those values.
    seed(db,
        QStringLiteral("UPDATE MultiPalettes SET LargeursListes = NULL, Visible = 'oui', ModeSolo = 1 "
                       "WHERE Proprietaire = 'KLArbrePalettes' AND Position = 0;"));
    // Each value is judged by itself: the NULL widths and the text in Visible are passed over,
    // ModeSolo is taken. The block starts with modeSolo false, so the true found afterwards must
    // come from the row.
    KLMultiPalettesState tree { arbre, 0, QStringLiteral("0.25%0.75"), false, false };
    controller->loadMultiPalettes(tree);
    EXPECT_EQ(tree.largeursListesStr, QStringLiteral("0.25%0.75"));
    EXPECT_FALSE(tree.visible);
    EXPECT_TRUE(tree.modeSolo);
}

TEST_F(KLAppControllerPalettes, EveryOtherOpenDocumentReloadsItsPalettes)
{
    // The controller's list takes ownership, so these pointers hold until removeAllDocuments at
    // the end.
    MyDocument *first = controller->documents().addDocument(std::make_unique<MyDocument>());
    MyDocument *second = controller->documents().addDocument(std::make_unique<MyDocument>());
    MyDocument *third = controller->documents().addDocument(std::make_unique<MyDocument>());
    controller->updateConfigPalettesInOpenedDocuments(second); // no reloader yet: nothing
    QList<MyDocument *> reloaded;
    controller->setPalettesReloader([&](MyDocument *document) { reloaded << document; });
    controller->updateConfigPalettesInOpenedDocuments(second);
    // In the order the controller keeps its documents.
    QList<MyDocument *> others = controller->documents().documents();
    others.removeOne(second);
    EXPECT_EQ(reloaded, others);
    EXPECT_EQ(others.size(), 2);
    EXPECT_TRUE(others.contains(first) && others.contains(third));
    controller->documents().removeAllDocuments();
}

} // namespace
