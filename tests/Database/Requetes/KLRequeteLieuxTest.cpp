// Places of a family file: save and load, lookups with and without creation,
// deletion, completion lists, and towns picked from the gazetteer.
#include "Database/Requetes/KLRequeteLieux.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Objets DB/KLLieu.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLReferenceData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace
{

// Fills the Lieux table through KLLieu saves, or by SQL where a test needs states such as groups,
// then checks what KLRequeteLieux finds, creates, merges or deletes. place() builds a place in
// memory, saved() also stores it, and count() shows whether a lookup added a row. commune() reads
// the separate gazetteer database, so its identifiers are not those of Lieux. The fixture keeps
// reference data in place during each test, and the last test puts data without a gazetteer over
// it.
class KLRequeteLieuxTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    qint64 count() { return value(QStringLiteral("SELECT count(*) FROM Lieux")).toLongLong(); }

    // Gives an unsaved place already marked as localised. The test that wants coordinates looked
    // up clears the mark first. The texts go through fromUtf8() because several hold accented
    // letters.
    KLLieu place(
        const char *ville, const char *code, const char *departement, const char *region, const char *pays)
    {
        KLLieu lieu(&doc());
        lieu.setVille(QString::fromUtf8(ville));
        lieu.setCodeLieu(QString::fromUtf8(code));
        lieu.setDepartement(QString::fromUtf8(departement));
        lieu.setRegion(QString::fromUtf8(region));
        lieu.setPays(QString::fromUtf8(pays));
        lieu.setLocalised(true);
        return lieu;
    }
    qint64 saved(
        const char *ville, const char *code, const char *departement, const char *region, const char *pays)
    {
        KLLieu lieu = place(ville, code, departement, region, pays);
        EXPECT_TRUE(lieu.saveLieu().ok());
        return lieu.codeID();
    }
    // A gazetteer town by its search name and country.
    static qint64 commune(const char *nomUCD, const char *codePays, const char *departementUCD = nullptr)
    {
        // Opened read-only, since the tests only look up identifiers in the gazetteer and must not
        // change it.
        auto db = KLDatabase::databaseWithPath(
            KLScopedReferenceData::generatedPath(QStringLiteral("dataLieuxKinloom.sqlite")));
        db->openReadOnly();
        QString sql = QStringLiteral("SELECT c.id FROM communes c WHERE c.nomUCD = ? AND c.codePays = ?");
        QVariantList values { QString::fromUtf8(nomUCD), QString::fromUtf8(codePays) };
        // A town name can occur in several departments of a country, so the department narrows the
        // search. It is matched on department, region and country codes together, and its name is
        // added last to the values because its placeholder comes last in the text.
        if (departementUCD) {
            sql += QStringLiteral(
                " AND EXISTS (SELECT 1 FROM lieuxAdmin2 d WHERE d.codeLieuxAdmin2 = "
                "c.codeLieuxAdmin2 AND d.codeLieuxAdmin1 = c.codeLieuxAdmin1 AND d.codePays = "
                "c.codePays AND d.nomUCD = ?)");
            values << QString::fromUtf8(departementUCD);
        }
        auto rs = db->executeQuery(sql, values);
        // Gives 0 when the query fails or finds nothing; callers check for a value above 0 before
        // using it.
        return rs && rs->next() ? rs->longLongIntForColumnIndex(0) : 0;
    }

    // As a member it is built before SetUp() creates the document, and it lasts until the fixture
    // is destroyed.
    KLScopedReferenceData reference;
};

TEST_F(KLRequeteLieuxTest, APlaceIsFoundByItsFiveTextsWhateverTheCaseOfItsLetters)
{
    const qint64 rennes = saved("Rennes", "35000", "Ille-et-Vilaine", "Bretagne", "France");
    KLRequeteLieux requete(&doc());
    struct Case {
        KLLieu lieu;
        bool found;
    };
    const Case cases[] = {
        { place("RENNES", "35000", "ille-et-vilaine", "BRETAGNE", "france"), true },
        { place("Rennes", "35000", "Ille-et-Vilaine", "Bretagne", ""), false },
        { place("Rennes", "35%", "Ille-et-Vilaine", "Bretagne", "France"), false },
        { place("R_nnes", "35000", "Ille-et-Vilaine", "Bretagne", "France"), false },
        { place("Rénnes", "35000", "Ille-et-Vilaine", "Bretagne", "France"), false },
    };
    // Only letter case may differ. A missing country, an accent more, or a % or _ that SQL LIKE
    // would take as a wildcard makes another place: 35% must not find 35000, nor R_nnes Rennes. No
    // match gives 0.
    for (const Case &c : cases) {
        KLLieu lieu = c.lieu;
        EXPECT_EQ(requete.codeIDLieuWithoutCreation(lieu), c.found ? rennes : 0)
            << lieu.ville().toStdString();
    }

    // With creation: a new place once, then the same one.
    KLLieu nantes = place("Nantes", "", "", "", "France");
    // Clears the mark set by place(), so that the creation looks for the coordinates checked at
    // the end of the test.
    nantes.setLocalised(false);
    const qint64 created = requete.codeIDLieu(nantes);
    ASSERT_GT(created, rennes);
    KLLieu again = place("NANTES", "", "", "", "FRANCE");
    EXPECT_EQ(requete.codeIDLieu(again), created);
    // A place with five empty texts is no place: the lookup gives 0 and adds no row, so Rennes and
    // Nantes remain the only two.
    KLLieu empty = place("", "", "", "", "");
    EXPECT_EQ(requete.codeIDLieu(empty), 0);
    EXPECT_EQ(count(), 2);
    // A place found by the lookup with creation is located when it is new.
    EXPECT_NE(KLLieu(created, &doc()).latitude(), 0.0);
}

TEST_F(KLRequeteLieuxTest, TextsComeBackAsTheyWereSavedSoThatALookupFindsThePlaceAgain)
{
    // Quotes and backslashes are part of the names: a load then a save (as
    // the upgrade of older files does for every place) changes nothing,
    // and the lookup with creation finds the stored place.
    const char *const towns[] = { "Ker''ozan", "L'Hôpital", "C:\\Vieux\\Bourg", "Saint-Jean-d''Angély" };
    // The doubled quotes are two real characters here, not SQL escapes. If a load or a save made
    // one of them, the stored text would no longer equal the typed one, and the lookup would
    // create a second place.
    for (const char *town : towns) {
        const qint64 id = saved(town, "2''A", "Côtes-d''Armor", "Bre\\tagne", "O''Land");
        KLLieu loaded(id, &doc());
        EXPECT_EQ(loaded.ville(), QString::fromUtf8(town));
        EXPECT_EQ(loaded.codeLieu(), QStringLiteral("2''A"));
        EXPECT_EQ(loaded.departement(), QStringLiteral("Côtes-d''Armor"));
        EXPECT_EQ(loaded.region(), QStringLiteral("Bre\\tagne"));
        EXPECT_EQ(loaded.pays(), QStringLiteral("O''Land"));
        ASSERT_TRUE(loaded.saveLieu().ok());
        // Read by SQL, so a change made by the save can't be hidden by an opposite one in KLLieu's
        // loading.
        EXPECT_EQ(value(QStringLiteral("SELECT Ville FROM Lieux WHERE CodeID = %1").arg(id)),
            QString::fromUtf8(town));

        // Taken anew for each town, because every round of the loop adds a place.
        const qint64 before = count();
        KLLieu again = place(town, "2''A", "Côtes-d''Armor", "Bre\\tagne", "O''Land");
        EXPECT_EQ(KLRequeteLieux(&doc()).codeIDLieu(again), id) << town;
        EXPECT_EQ(count(), before) << "no second place for " << town;
    }
}

TEST_F(KLRequeteLieuxTest, DeletingAPlaceUnhooksItsEventsAndDissolvesAGroupOfTwo)
{
    const qint64 a = saved("A", "", "", "", "");
    const qint64 b = saved("B", "", "", "", "");
    const qint64 c = saved("C", "", "", "", "");
    const qint64 d = saved("D", "", "", "", "");
    const qint64 e = saved("E", "", "", "", "");
    // Places share a group when Rattachement holds the same identifier, here that of one member: A
    // and B under A; C, D and E under C. The event and the note both refer to A.
    seed(QStringLiteral("UPDATE Lieux SET Rattachement = %1 WHERE CodeID IN (%1, %2);"
                        "UPDATE Lieux SET Rattachement = %3 WHERE CodeID IN (%3, %4, %5);"
                        "INSERT INTO Evenements (CodeID, CodeLieu, Subdivision) VALUES (901, %1, 'rue');"
                        "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote) VALUES (902, %1, 6);")
             .arg(a)
             .arg(b)
             .arg(c)
             .arg(d)
             .arg(e));
    KLRequeteLieux requete(&doc());
    ASSERT_TRUE(requete.deleteLieu(a).ok());
    // The event outlives its place: only the reference is set to 0, and its subdivision is kept.
    // The note owned by the place is deleted with it.
    EXPECT_EQ(
        value(QStringLiteral("SELECT CodeLieu || '|' || Subdivision FROM Evenements WHERE CodeID = 901")),
        QStringLiteral("0|rue"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM Notes WHERE CodeProprietaire = %1").arg(a)),
        QStringLiteral("0"));
    // B would be alone in its group once A is gone, so it is detached.
    EXPECT_EQ(value(QStringLiteral("SELECT Rattachement FROM Lieux WHERE CodeID = %1").arg(b)),
        QStringLiteral("0"));
    // Two members are left this time, so the group stays. D and E keep C's identifier as their
    // common value although C has no row any more; code that reads Rattachement can't assume that
    // it names an existing place.
    ASSERT_TRUE(requete.deleteLieu(c).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Rattachement) FROM Lieux WHERE CodeID IN (%1, %2)")
                        .arg(d)
                        .arg(e)),
        QStringLiteral("%1,%1").arg(c));
    EXPECT_EQ(count(), 3);
}

TEST_F(KLRequeteLieuxTest, TheTownLookupOfTheCleanUpPicksTheLastStoredPlaceWhateverTheReadOrder)
{
    const qint64 first = saved("Lyon", "69001", "", "", "");
    const qint64 last = saved("LYON", "69002", "", "", "");
    // Lyons begins with the searched name and is stored last, so it would win if the lookup
    // matched beginnings instead of the whole name.
    saved("Lyons", "", "", "", "");
    // The database may read rows in any order when none is asked for.
    seed(QStringLiteral("PRAGMA reverse_unordered_selects = ON;"));
    KLRequeteLieux requete(&doc());
    // Spaces around the name and letter case are ignored, and so is the postal code: both Lyon and
    // LYON match, and the later one is taken.
    EXPECT_EQ(requete.codeIdVille(QStringLiteral(" lyon ")), last);
    EXPECT_NE(requete.codeIdVille(QStringLiteral("Lyon")), first);
    EXPECT_EQ(requete.codeIdVille(QStringLiteral("Paris")), 0);
}

// A has both coordinates, B only a latitude and C none. C is marked as localised by place() yet is
// not counted, so the count goes by the coordinates and not by that mark.
TEST_F(KLRequeteLieuxTest, LocalisedPlacesNeedBothCoordinates)
{
    KLLieu both = place("A", "", "", "", "");
    both.setLatitude(1);
    both.setLongitude(2);
    ASSERT_TRUE(both.saveLieu().ok());
    KLLieu one = place("B", "", "", "", "");
    one.setLatitude(1);
    ASSERT_TRUE(one.saveLieu().ok());
    saved("C", "", "", "", "");
    EXPECT_EQ(KLRequeteLieux(&doc()).getLocalisedPlaces(), 1);
}

TEST_F(KLRequeteLieuxTest, CompletionListsMergeTheFileWithTheReferenceData)
{
    saved("X", "", "ILLE-ET-VILAINE", "", "");
    saved("Y", "", "Ille et Vilaine d'en haut", "", "Francie");
    saved("Z", "", "Île-Grande 50%", "", "");
    KLRequeteLieux requete(&doc());

    // The file alone: begins with, contains, exact; the typed text folded
    // as the stored one is, and matched literally.
    EXPECT_EQ(requete.departementsFichierWithString(QStringLiteral("ille-et"), 1),
        (QStringList { QStringLiteral("ILLE-ET-VILAINE"), QStringLiteral("Ille et Vilaine d'en haut") }));
    // The second argument picks the match: 0 for contains, 1 for begins with, 2 for exact.
    EXPECT_EQ(requete.departementsFichierWithString(QStringLiteral("vilaine"), 0).size(), 2);
    // Hyphens and spaces fold alike, so the typed text equals ILLE-ET-VILAINE; the longer name
    // only begins with it and is left out. The result keeps the stored spelling.
    EXPECT_EQ(requete.departementsFichierWithString(QStringLiteral("Ille et Vilaine"), 2),
        QStringList { QStringLiteral("ILLE-ET-VILAINE") });
    EXPECT_EQ(requete.departementsFichierWithString(QStringLiteral("50%"), 0),
        QStringList { QStringLiteral("Île-Grande 50%") });
    // As LIKE wildcards, 5_% would match the 50% of Île-Grande; taken literally it is found
    // nowhere.
    EXPECT_TRUE(requete.departementsFichierWithString(QStringLiteral("5_%"), 0).isEmpty());
    // Differs from a stored name only in its last letter, F for E, and so must find nothing.
    EXPECT_TRUE(requete.departementsFichierWithString(QStringLiteral("ILLE ET VILAINF"), 1).isEmpty());

    // Merged: a name once, in the reference spelling, beside the file's own.
    const QStringList merged = requete.departementsWithString(QStringLiteral("ille"), 1);
    // The file's capitals and the reference name fold to the same text and are merged into one
    // entry. The name ending in d'en haut folds to another text and stays as an entry of its own.
    EXPECT_EQ(merged.count(QStringLiteral("Ille-et-Vilaine")), 1);
    EXPECT_FALSE(merged.contains(QStringLiteral("ILLE-ET-VILAINE")));
    EXPECT_TRUE(merged.contains(QStringLiteral("Ille et Vilaine d'en haut")));
    // With "contains", the reference still gives names that begin with the text.
    const QStringList contains = requete.departementsWithString(QStringLiteral("vilaine"), 0);
    // Ille-et-Vilaine does not begin with the typed text, so the reference does not offer it, and
    // its spelling does not replace the one in the file.
    EXPECT_FALSE(contains.contains(QStringLiteral("Ille-et-Vilaine")));
    EXPECT_EQ(contains.size(), 2);
    const QStringList countries = requete.paysWithString(QStringLiteral("fra"), 1);
    // France comes from the reference data, since no place here has it, and Francie from place Y.
    EXPECT_EQ(countries, (QStringList { QStringLiteral("France"), QStringLiteral("Francie") }));
    EXPECT_TRUE(requete.regionsWithString(QStringLiteral("bret"), 1).contains(QStringLiteral("Bretagne")));
}

TEST_F(KLRequeteLieuxTest, PickingAGazetteerTownTwiceCreatesOnePlace)
{
    const qint64 villeneuve = commune("VILLENEUVE ASCQ", "FR");
    // commune() gives 0 for a town it can't find; stopping here keeps a gazetteer without the town
    // from looking like a failed save.
    ASSERT_GT(villeneuve, 0);
    KLRequeteLieux requete(&doc());
    const KLResult<KLLieu> first = requete.saveLieuFromBaseCommunesId(villeneuve);
    ASSERT_TRUE(first.ok());
    const KLLieu &lieu = first.value();
    EXPECT_GT(lieu.codeID(), 0);
    // The gazetteer identifier says which town to copy; the saved place gets its own in Lieux. The
    // two must not be mixed up when the result is used later.
    EXPECT_NE(lieu.codeID(), villeneuve);
    EXPECT_EQ(lieu.ville(), QStringLiteral("Villeneuve-d'Ascq"));
    EXPECT_EQ(lieu.codeLieu(), QStringLiteral("59491"));
    EXPECT_EQ(lieu.departement(), QStringLiteral("Nord"));
    EXPECT_EQ(lieu.pays(), QStringLiteral("France"));
    // The tolerance accepts 50.57 to 50.67 degrees, enough to recognise the town without tying the
    // test to exact gazetteer figures.
    EXPECT_NEAR(lieu.latitude(), 50.62, 0.05);

    // The second pick has to find the place saved by the first and give back its identifier; the
    // row count shows that nothing was added.
    const KLResult<KLLieu> second = requete.saveLieuFromBaseCommunesId(villeneuve);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value().codeID(), lieu.codeID());
    EXPECT_EQ(count(), 1);

    // An unknown identifier saves nothing and says why.
    const KLResult<KLLieu> unknown = requete.saveLieuFromBaseCommunesId(-12);
    EXPECT_EQ(unknown.code(), KLErrorCode::ReferenceEntryUnknown);
    EXPECT_EQ(count(), 1);

    // Two Beaumont of two departments are two places.
    const qint64 puy = commune("BEAUMONT", "FR", "PUY DE DOME");
    const qint64 savoie = commune("BEAUMONT", "FR", "HAUTE SAVOIE");
    ASSERT_TRUE(puy > 0 && savoie > 0);
    const qint64 a = requete.saveLieuFromBaseCommunesId(puy).value().codeID();
    const qint64 b = requete.saveLieuFromBaseCommunesId(savoie).value().codeID();
    EXPECT_NE(a, b);
    // Name and country are the same for both, so the department has to take part in the
    // comparison. Villeneuve-d'Ascq and the two Beaumont make three rows.
    EXPECT_EQ(count(), 3);
}

TEST_F(KLRequeteLieuxTest, WithoutAGazetteerPickingATownSavesNothing)
{
    // Takes the place of the fixture's reference data until the end of the test: the path of
    // data_Kinloom.sqlite is still given, that of the gazetteer is not.
    KLScopedReferenceData missing(
        KLScopedReferenceData::generatedPath(QStringLiteral("data_Kinloom.sqlite")), QString());
    const KLResult<KLLieu> picked = KLRequeteLieux(&doc()).saveLieuFromBaseCommunesId(1);
    EXPECT_EQ(picked.code(), KLErrorCode::ReferenceDataUnavailable);
    // The error carries the name of the absent database as its argument, so a message can tell
    // which one is needed.
    EXPECT_EQ(picked.error().arguments, QStringList { QStringLiteral("dataLieuxKinloom.sqlite") });
    EXPECT_EQ(count(), 0);
    // A place is still saved, without coordinates.
    KLLieu paris(&doc());
    // Built without place(), so it is not marked as localised by the test. The save has to succeed
    // without a gazetteer and leaves the latitude at 0.
    paris.setVille(QStringLiteral("Paris"));
    paris.setPays(QStringLiteral("France"));
    ASSERT_TRUE(paris.saveLieu().ok());
    EXPECT_EQ(KLLieu(paris.codeID(), &doc()).latitude(), 0.0);
}

} // namespace
