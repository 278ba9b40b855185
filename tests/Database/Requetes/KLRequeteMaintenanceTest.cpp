// The clean-up passes over unions and places that end imports and
// conversions.
#include "Database/Requetes/KLRequeteMaintenance.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Requetes/KLRefusedPass.h"
#include "Database/Requetes/KLRequeteLieux.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLReferenceData.h"

#include <gtest/gtest.h>

namespace
{

class KLRequeteMaintenanceTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    qint64 saved(const char *ville, const char *departement = "", const char *region = "")
    {
        KLLieu lieu(&doc());
        lieu.setVille(QString::fromUtf8(ville));
        lieu.setDepartement(QString::fromUtf8(departement));
        lieu.setRegion(QString::fromUtf8(region));
        lieu.setLocalised(true);
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }
    void event(qint64 codeID, qint64 lieu, const char *subdivision)
    {
        ASSERT_TRUE(familyConnection()->executeUpdate(
            QStringLiteral("INSERT INTO Evenements (CodeID, CodeLieu, Subdivision) VALUES (?, ?, ?)"),
            { codeID, lieu, QString::fromUtf8(subdivision) }));
    }
    QString eventPlace(qint64 codeID)
    {
        return value(QStringLiteral("SELECT CodeLieu || '|' || Subdivision || '|' || SubdivisionUCD FROM "
                                    "Evenements WHERE CodeID = %1")
                         .arg(codeID));
    }

    KLScopedReferenceData reference;
};

TEST_F(KLRequeteMaintenanceTest, UnusedSingleParentUnionsGoAndCouplesStay)
{
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodePere, CodeMere, CodeUnionParents) VALUES (1, 0, 0, 50);"
        "INSERT INTO Individus (CodeID, CodePere, CodeMere, CodeUnionParents) VALUES (2, 0, 3, 51);"
        "INSERT INTO Individus (CodeID) VALUES (3);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 0, 9);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (51, 0, 3);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (52, 7, 8);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (53, 7, 0);"
        // What hangs on union 50 and its event goes with it; union 52 keeps its own.
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (60, 50, 59), (61, 52, 59);"
        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES (70, 50, 2, 'u'), "
        "(71, 60, 3, 'e'), (72, 52, 2, 'kept');"
        "INSERT INTO Medias (CodeID, FileName) VALUES (90, 'a.jpg');"
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (80, 90, 50), (81, 90, 60), "
        "(82, 90, 52);"));
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageUnions().ok());
    EXPECT_EQ(value(QStringLiteral("SELECT CodeUnionParents FROM Individus WHERE CodeID = 1")),
        QStringLiteral("0"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(CodeID) FROM (SELECT CodeID FROM Unions ORDER BY CodeID)")),
        QStringLiteral("51,52"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM Evenements")), QStringLiteral("61"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM Notes")), QStringLiteral("72"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM LiensMedias")), QStringLiteral("82"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Medias")), QStringLiteral("1")) << "the media stays";
}

TEST_F(KLRequeteMaintenanceTest, EventsMoveToTheTownTheirSubdivisionNames)
{
    const qint64 empty = saved("");
    const qint64 lyon = saved("Lyon");
    const qint64 villeneuve = saved("Villeneuve-d'Ascq");
    const qint64 used = saved("Rennes");
    event(1, empty, "Le Bourg,Lyon");
    event(2, empty, "Le Bourg,Nowhere");
    // Hyphens and apostrophes fold as the place record folds them.
    event(3, empty, "Ferme du Haut, Villeneuve d'Ascq ");
    // Two towns: the event ends on the last one, with the parts that name none.
    event(4, empty, "Lyon,Hameau,Villeneuve-d'Ascq,Lyon");
    // A blank part names no town.
    event(5, empty, "rue, ,");
    event(6, used, "Lyon");

    ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageLieux().ok());
    EXPECT_EQ(eventPlace(1), QStringLiteral("%1|Le Bourg|LE BOURG").arg(lyon));
    EXPECT_EQ(eventPlace(2), QStringLiteral("%1|Le Bourg,Nowhere|").arg(empty));
    EXPECT_EQ(eventPlace(3), QStringLiteral("%1|Ferme du Haut|FERME DU HAUT").arg(villeneuve));
    EXPECT_EQ(eventPlace(4), QStringLiteral("%1|Hameau|HAMEAU").arg(villeneuve));
    EXPECT_EQ(eventPlace(5), QStringLiteral("%1|rue, ,|").arg(empty));
    // A place with a town keeps its events.
    EXPECT_EQ(eventPlace(6), QStringLiteral("%1|Lyon|").arg(used));
    // The town-less place is still used; none was emptied of its events.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Lieux")), QStringLiteral("4"));
}

TEST_F(KLRequeteMaintenanceTest, UnusedPlacesGoAndTownlessPlacesTakeTheirTownFromTheGazetteer)
{
    const qint64 unused = saved("Nantes");
    const qint64 emptied = saved("");
    const qint64 lyon = saved("Lyon");
    // A department that is a town, a region that is a town, neither.
    const qint64 byDepartement = saved("", "Saint-Malo", "Bretagne");
    const qint64 byRegion = saved("", "Nowhere County", "Villeneuve-d'Ascq");
    const qint64 neither = saved("", "Nowhere County", "Nowhere Land");
    const qint64 noDepartement = saved("", "", "");
    event(1, emptied, "Lyon");
    for (const qint64 lieu : { byDepartement, byRegion, neither, noDepartement })
        event(100 + lieu, lieu, "");

    ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageLieux().ok());
    EXPECT_EQ(eventPlace(1), QStringLiteral("%1||").arg(lyon));
    auto row = [this](qint64 codeID) {
        return value(
            QStringLiteral("SELECT Ville || '|' || Departement || '|' || Region || '|' || VilleUCD FROM "
                           "Lieux WHERE CodeID = %1")
                .arg(codeID));
    };
    EXPECT_EQ(row(unused), QStringLiteral("<none>"));
    EXPECT_EQ(row(emptied), QStringLiteral("<none>"));
    EXPECT_EQ(row(byDepartement), QStringLiteral("Saint-Malo||Bretagne|SAINT MALO"));
    EXPECT_EQ(row(byRegion), QStringLiteral("Villeneuve-d'Ascq|Nowhere County||VILLENEUVE DASCQ"));
    EXPECT_EQ(row(neither), QStringLiteral("|Nowhere County|Nowhere Land|"));
    EXPECT_EQ(row(noDepartement), QStringLiteral("|||"));
    // The new town was located on the way.
    EXPECT_NE(KLLieu(byDepartement, &doc()).latitude(), 0.0);
}

// A step that fails after earlier steps have written: the pass reports it
// and the file is as it was.
TEST_F(KLRequeteMaintenanceTest, AFailedStepUndoesTheWholePass)
{
    // Unions: a person whose parents' union is stale loses it first, then
    // the union, no longer anybody's, cannot be deleted.
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, CodePere, CodeMere, CodeUnionParents) VALUES (1, 0, 0, 50);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (50, 0, 9);"));
    // Places: an event moves to the town its subdivision names, then the
    // place it leaves, now unused, cannot be deleted.
    const qint64 townless = saved("");
    saved("Lyon");
    event(2, townless, "Le Bourg,Lyon");
    const QStringList before = dump(familyConnection());
    const KLRefusedPass cases[] = {
        { "unions", "BEFORE DELETE ON Unions",
            [&] { return KLRequeteMaintenance(&doc()).nettoyageUnions(); } },
        { "places", "BEFORE DELETE ON Lieux", [&] { return KLRequeteMaintenance(&doc()).nettoyageLieux(); } },
    };
    for (const KLRefusedPass &c : cases)
        klExpectRefusedPassWritesNothing(familyConnection(), c);
    // Without the refusals both passes do their work.
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageUnions().ok());
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageLieux().ok());
    EXPECT_NE(dump(familyConnection()), before);
    EXPECT_EQ(value(QStringLiteral("SELECT CodeUnionParents FROM Individus WHERE CodeID = 1")),
        QStringLiteral("0"));
}

TEST_F(KLRequeteMaintenanceTest, APassRunsInsideTheCallersTransaction)
{
    const qint64 unused = saved("Nantes");
    auto db = familyConnection();
    ASSERT_TRUE(db->beginTransaction());
    ASSERT_TRUE(KLRequeteMaintenance(&doc()).nettoyageLieux().ok());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Lieux WHERE CodeID = %1").arg(unused)),
        QStringLiteral("0"));
    ASSERT_TRUE(db->rollback());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Lieux WHERE CodeID = %1").arg(unused)),
        QStringLiteral("1"));
}

} // namespace
