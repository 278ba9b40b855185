// Favourites rewritten in place and the definitions of user-defined fields,
// on a family file made from the shipped scripts.
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

// Works on two small tables of the file: Favoris, whose rows are reused as the list changes, and
// ChampsUtilisateur, whose set of rows is fixed. Results are read back through KLRequeteAdresses,
// and in SQL where the identity or number of the rows matters.
class KLRequeteAdressesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    KLRequeteAdresses requete() { return KLRequeteAdresses(&familyDocument()); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    QList<qint64> rowIDs()
    {
        QList<qint64> ids;
        // A dumped row is text with its fields separated by "|", the identifier first.
        for (const QString &row : dumpTable(QStringLiteral("Favoris")))
            ids << row.section(QLatin1Char('|'), 0, 0).toLongLong();
        return ids;
    }
};

// Saving matches the new list against the existing rows by position: rows in common are rewritten,
// surplus ones deleted, missing ones inserted. The identifiers therefore tell whether a row was
// reused.
TEST_F(KLRequeteAdressesTest, FavouritesKeepTheirOrderAndTheirRows)
{
    const KLFavori a(101, QStringLiteral("Anne")), b(102, QStringLiteral("Bernard")),
        c(103, QStringLiteral("Claire l'aînée"));
    KLRequeteAdresses r = requete();
    KLUndoManager &undo = *familyDocument().undoManager();
    ASSERT_TRUE(r.saveFavoris({ a, b, c }).ok());
    EXPECT_EQ(r.loadFavoris(), (QList<KLFavori> { a, b, c }));
    const QList<qint64> ids = rowIDs();
    ASSERT_EQ(ids.size(), 3);

    // C moved to the front: the same rows take the new order.
    ASSERT_TRUE(r.saveFavoris({ c, a, b }).ok());
    EXPECT_EQ(r.loadFavoris(), (QList<KLFavori> { c, a, b }));
    EXPECT_EQ(rowIDs(), ids) << "rewritten in place, not under new identifiers";

    // An unchanged list writes nothing and does not mark the document.
    const qint64 counter = undo.compteur();
    ASSERT_TRUE(r.saveFavoris({ c, a, b }).ok());
    EXPECT_EQ(undo.compteur(), counter);

    // Shorter, then longer again; the same person may come twice.
    ASSERT_TRUE(r.saveFavoris({ c }).ok());
    EXPECT_EQ(rowIDs(), ids.mid(0, 1));
    // From one row to three: the first keeps its identifier and two are inserted, the last with
    // the higher number. This keeps the stored order equal to the list order.
    ASSERT_TRUE(r.saveFavoris({ c, c, a }).ok());
    EXPECT_EQ(r.loadFavoris(), (QList<KLFavori> { c, c, a }));
    EXPECT_EQ(rowIDs().first(), ids.first());
    EXPECT_GT(rowIDs().last(), rowIDs().at(1));
    EXPECT_GT(undo.compteur(), counter);

    ASSERT_TRUE(r.saveFavoris({}).ok());
    EXPECT_TRUE(r.loadFavoris().isEmpty());
}

TEST_F(KLRequeteAdressesTest, AFavouritesSaveThatFailsLeavesTheListAsItWas)
{
    KLRequeteAdresses r = requete();
    const KLFavori a(101, QStringLiteral("Anne")), b(102, QStringLiteral("Bernard"));
    ASSERT_TRUE(r.saveFavoris({ a, b }).ok());
    seed(QStringLiteral(
        "CREATE TEMP TRIGGER fail BEFORE INSERT ON Favoris BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
    // The first two entries are updates of existing rows, and the third needs the insert that the
    // trigger refuses. The whole save must be one transaction for the old order to survive.
    EXPECT_FALSE(r.saveFavoris({ b, a, KLFavori(103, QStringLiteral("Claire")) }).ok());
    EXPECT_EQ(r.loadFavoris(), (QList<KLFavori> { a, b }))
        << "the two updates went back with the failed insert";
}

TEST_F(KLRequeteAdressesTest, UserDefinedFieldDefinitions)
{
    KLRequeteAdresses r = requete();
    // The shipped file holds 13 definitions, numbered 0 to 12, and none is in use. The argument
    // true keeps those in use.
    ASSERT_EQ(r.loadChampsUtilisateurTexte(false).size(), 13);
    EXPECT_TRUE(r.loadChampsUtilisateurTexte(true).isEmpty());

    ASSERT_TRUE(r.saveChampUtilisateur(KLPrefsChampUtilisateur(
                                           9, QStringLiteral("Métier d'avant"), QStringLiteral("_OLD"), true))
                    .ok());
    ASSERT_TRUE(r.saveChampUtilisateur(
                     KLPrefsChampUtilisateur(4, QStringLiteral("Ancien"), QStringLiteral("_OLD"), false))
                    .ok());
    // Both 4 and 9 carry this tag. The search returns 4 although that field is not in use, so it
    // does not look at the flag.
    EXPECT_EQ(r.numChampUtilisateurForTag(QStringLiteral("_OLD")), 4) << "the lowest number";
    EXPECT_EQ(r.numChampUtilisateurForTag(QStringLiteral("_NONE")), -1);
    EXPECT_EQ(r.intituleChampUtilisateurForOrdre(9), QStringLiteral("Métier d'avant"));
    EXPECT_TRUE(r.intituleChampUtilisateurForOrdre(13).isEmpty());
    // Number 13 is one past the last definition. The save reports success but changes no row,
    // since a save is an update.
    ASSERT_TRUE(
        r.saveChampUtilisateur(KLPrefsChampUtilisateur(13, QStringLiteral("x"), QString(), true)).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ChampsUtilisateur;")), QStringLiteral("13"))
        << "no row is ever created";

    const QList<KLPrefsChampUtilisateur> inUse = r.loadChampsUtilisateurTexte(true);
    ASSERT_EQ(inUse.size(), 1);
    EXPECT_EQ(inUse.at(0).numOrdre(), 9);
    EXPECT_EQ(inUse.at(0).tagGedcom(), QStringLiteral("_OLD"));
    EXPECT_EQ(inUse.at(0).mainDocument(), &familyDocument());

    // Switches on every field with the tag: 9 already was, 4 joins it, which makes two.
    ASSERT_TRUE(r.activeChampUtilisateurForTag(QStringLiteral("_OLD")).ok());
    EXPECT_EQ(r.loadChampsUtilisateurTexte(true).size(), 2);
    ASSERT_TRUE(r.activateChampUtilisateurFromR7(12).ok());
    // The default title counts from 1 while the number counts from 0, so 12 gives "Champ13".
    EXPECT_EQ(r.intituleChampUtilisateurForOrdre(12), QStringLiteral("Champ13"));
    ASSERT_TRUE(r.activateChampUtilisateurFromR7(0).ok());
    EXPECT_EQ(r.intituleChampUtilisateurForOrdre(0), QStringLiteral("Champ1"));
    ASSERT_TRUE(r.desactiveAllChampUtilisateur().ok());
    EXPECT_TRUE(r.loadChampsUtilisateurTexte(true).isEmpty());
}

} // namespace
