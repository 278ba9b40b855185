// Dictionary searches by parameters, variant groups, unused entries,
// statistics, usage lists and replacement, on a family file made from the
// shipped scripts.
#include "Database/Requetes/KLRequeteDictionnaires.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

using OrderBy = KLDictionarySearch::OrderBy;
using Ids = QList<qint64>;

// Seeds one small set of linked dictionary entries, persons and events that all the tests share.
// The expected lists are worked out from these rows, so changing a row or adding one can alter
// results in several tests. Searches go in either as a QVariantMap of named parameters or as a
// KLDictionarySearch structure.
class KLRequeteDictionnairesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Entries with the same non-zero Rattachement form a group, here 3, 9 and 10 under Jean,
        // whose own row points at itself; 0 means ungrouped. Persons take identifiers from 100,
        // events from 300 and links from 200, 400 and 500, so an owner's number cannot be mistaken
        // for another kind of record. Birth 100000000000.0 and event date 0.0 are the undated
        // values that the statistics leave out.
        seed(QStringLiteral(
            "INSERT INTO Prenoms (CodeID, Prenom, PrenomUCD, Rattachement) VALUES "
            "(1, 'Anne', 'ANNE', 0), (2, 'Anne-Sophie', 'ANNE-SOPHIE', 0), (3, 'Jean', 'JEAN', 3), "
            "(4, 'Jeanne', 'JEANNE', 0), (5, '100%', '100%', 0), (6, 'A_b', 'A_B', 0), "
            "(7, 'd''Arc', 'D''ARC', 0), (8, 'And', 'AND', 0), (9, 'Yann', 'YANN', 3), (10, 'Yannick', "
            "'YANNICK', 3);"
            "INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (20, 'Martin', 'MARTIN', 'MARTIN'), "
            "(21, 'de Martel', 'MARTEL', 'DE MARTEL'), (22, 'Lamartine', 'LAMARTINE', 'LAMARTINE'), "
            "(23, 'Mart_n', 'MART N', 'MART N');"
            "INSERT INTO Individus (CodeID, CodeNom, Prenoms, MainEventNaissanceTri) VALUES "
            "(100, 20, 'Anne Jean', 2000.0), (101, 20, 'Jean', 100000000000.0), (102, 22, 'Yann', 1000.0);"
            "INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (200, 100, 1), (201, 100, "
            "3), "
            "(202, 101, 3), (203, 102, 9);"
            "INSERT INTO Lieux (CodeID, Ville, VilleUCD, CodeLieuUCD, DepartementUCD) VALUES "
            "(30, 'Paris', 'PARIS', '75000', 'PARIS'), (31, 'Paray', 'PARAY', '71600', 'SAONE ET LOIRE'), "
            "(32, 'Saint-Denis', 'SAINT DENIS', '93200', 'SEINE SAINT DENIS'), (33, '', '', '', 'PARIS');"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, CodeLieu, DateTri) VALUES "
            "(300, 100, 30, 5000.0), (301, 102, 30, 0.0), (302, 100, 31, 7000.0);"
            "INSERT INTO Sources (CodeID, Titre, TitreUCD, DateUtilisation, SourcePrivee) VALUES "
            "(40, 'Registre', 'REGISTRE', '2024-01-01 10:30:00 +0100', 0), "
            "(41, 'Recensement', 'RECENSEMENT', '2024-01-01 10:00:00 -0300', 1), (42, 'Acte', 'ACTE', '', 0);"
            "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire) VALUES (400, 40, 300);"
            "INSERT INTO Medias (CodeID, FilePath, FileNameUCD) VALUES (50, '/photos/a.jpg', 'A.JPG'), "
            "(51, '/scans/b.jpg', 'B.JPG'), (52, '/photos/c.png', 'C.PNG');"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (500, 50, 300), (501, 51, "
            "30);"));
    }
    KLRequeteDictionnaires requete() { return KLRequeteDictionnaires(&familyDocument()); }
    qint64 count(const QString &sql) { return scalar(familyConnection(), sql).toLongLong(); }
    // Wraps the enumerator with its type. A text in its place is refused, as a later test shows.
    static QVariant order(OrderBy o) { return QVariant::fromValue(o); }
};

// Runs each parameter against the seeded rows. Cases without an OrderBy expect at most one entry,
// so their result does not depend on an order.
TEST_F(KLRequeteDictionnairesTest, ParameterDictionariesGiveTheirEntriesInOrder)
{
    // Fills the keys that act as switches, such as ShowVariantes or OnlyNonUsed.
    const QString all;
    // First names: "JE" matches JEAN (3) and JEANNE (4). With variants, 3 brings in 9 and 10 from
    // its group, while ungrouped 4 brings nothing. Dropping those with a link in LiensPrenoms,
    // which are 1, 3 and 9, leaves 4 and 10. The percent sign and underscore must be matched
    // literally: as a wildcard, "A_" would also find ANNE.
    struct Case {
        const char *name;
        // Places: 33 has no town and the department PARIS. It is missing from the search by town
        // and code but found when no ParamsLieu is given, as the department is then searched too.
        // A ParamsLieu that is present but names no field finds nothing.
        KLDictionnaire dictionnaire;
        // Sources: 10:30 at +0100 is 09:30 UTC and 10:00 at -0300 is 13:00 UTC, so 41 is the later
        // use although its text sorts before that of 40. Source 42 has no date and is left out.
        QVariantMap params;
        // Records of a person are reached through its events. Source 40 and medium 50 hang on
        // event 300 of person 100, and medium 51 hangs on place 30, where that event took place.
        Ids expected;
    } cases[] = {
        { "no criteria, by identifier", KLDictionnaire::Prenoms, { { "OrderBy", order(OrderBy::CodeID) } },
            { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
        { "begins with", KLDictionnaire::Prenoms,
            { { "PrenomTriBeginWith", "JE" }, { "OrderBy", order(OrderBy::Texte) } }, { 3, 4 } },
        { "with the variants of a match", KLDictionnaire::Prenoms,
            { { "PrenomTriBeginWith", "JE" }, { "ShowVariantes", all },
                { "OrderBy", order(OrderBy::Texte) } },
            { 3, 4, 9, 10 } },
        { "variants nobody carries", KLDictionnaire::Prenoms,
            { { "PrenomTriBeginWith", "JE" }, { "ShowVariantes", all }, { "OnlyNonUsed", all },
                { "OrderBy", order(OrderBy::Texte) } },
            { 4, 10 } },
        { "a percent sign is a letter", KLDictionnaire::Prenoms, { { "PrenomTriContains", "%" } }, { 5 } },
        { "an underscore is a letter", KLDictionnaire::Prenoms, { { "PrenomTriBeginWith", "A_" } }, { 6 } },
        { "an apostrophe", KLDictionnaire::Prenoms, { { "PrenomTriContains", "D'A" } }, { 7 } },
        { "AND is a word", KLDictionnaire::Prenoms, { { "PrenomTriBeginWith", "AND" } }, { 8 } },
        { "a hyphenated name", KLDictionnaire::Prenoms, { { "PrenomTriContains", "-SOPHIE" } }, { 2 } },
        { "descending, limited", KLDictionnaire::Prenoms,
            { { "OrderBy", order(OrderBy::Texte) }, { "OrderDescending", all }, { "Limit", 2 } }, { 10, 9 } },
        { "grouped first", KLDictionnaire::Prenoms,
            { { "PrenomTriContains", "ANN" }, { "OrderBy", order(OrderBy::Variante) } }, { 9, 10, 1, 2, 4 } },
        { "a surname or one of its words begins", KLDictionnaire::Noms,
            { { "NomTriBeginWith", "mart" }, { "OrderBy", order(OrderBy::Texte) } }, { 23, 21, 20 } },
        { "a surname contains", KLDictionnaire::Noms,
            { { "NomTriContains", "MARTI" }, { "OrderBy", order(OrderBy::Texte) } }, { 22, 20 } },
        { "surnames nobody bears", KLDictionnaire::Noms,
            { { "OnlyNonUsed", all }, { "OrderBy", order(OrderBy::CodeID) } }, { 21, 23 } },
        { "places by town or code", KLDictionnaire::Lieux,
            { { "LieuTriBeginsWith", "PAR" },
                { "ParamsLieu", QVariantMap { { "Ville", all }, { "CodeLieu", all } } },
                { "OrderBy", order(OrderBy::Texte) } },
            { 31, 30 } },
        { "places in every field", KLDictionnaire::Lieux,
            { { "LieuTriContains", "DENIS" }, { "ParamsLieu", QVariantMap { { "LieuGlobal", all } } } },
            { 32 } },
        { "a place text without a field", KLDictionnaire::Lieux,
            { { "LieuTriContains", "PAR" }, { "ParamsLieu", QVariantMap {} } }, {} },
        { "places without town last", KLDictionnaire::Lieux,
            { { "LieuTriContains", "PARIS" }, { "OrderBy", order(OrderBy::Ville) } }, { 30, 33 } },
        { "unused places", KLDictionnaire::Lieux,
            { { "OnlyNonUsed", all }, { "OrderBy", order(OrderBy::CodeID) } }, { 32, 33 } },
        { "the last sources used, as instants", KLDictionnaire::Sources,
            { { "LastSources", 10 }, { "OrderBy", order(OrderBy::DateUtilisation) },
                { "OrderDescending", all } },
            { 41, 40 } },
        { "private sources", KLDictionnaire::Sources, { { "Private", all } }, { 41 } },
        { "sources of a person", KLDictionnaire::Sources, { { "OnePerson", 100 } }, { 40 } },
        { "sources never cited", KLDictionnaire::Sources,
            { { "OnlyNonUsed", all }, { "OrderBy", order(OrderBy::CodeID) } }, { 41, 42 } },
        { "media by stored path", KLDictionnaire::Medias,
            { { "MediaTriBeginWith", "/photos/" }, { "SearchFilePath", all },
                { "OrderBy", order(OrderBy::CodeID) } },
            { 50, 52 } },
        { "media of a person, its events and their places", KLDictionnaire::Medias,
            { { "OnePerson", 100 }, { "OrderBy", order(OrderBy::CodeID) } }, { 50, 51 } },
        { "media of a person without anything", KLDictionnaire::Medias, { { "OnePerson", 999 } }, {} },
    };
    KLRequeteDictionnaires r = requete();
    // EXPECT keeps the loop going after a failure, and the case name tells which entry failed.
    for (const Case &c : cases)
        EXPECT_EQ(r.arrayCodeIDWithParams(c.dictionnaire, c.params), c.expected) << c.name;
}

// The rule that puts empty texts last applies to the column asked for, not to the town that breaks
// ties. In the department order, 30 and 33 both have PARIS, and 33, without a town, comes first.
TEST_F(KLRequeteDictionnairesTest, PlaceColumnsSortWithEmptyTextsLastAndCoordinatesAsNumbers)
{
    // Latitudes whose texts would sort otherwise: 10 before 9 as text, the
    // negative one first as a number; place 33 has no code.
    seed(QStringLiteral("UPDATE Lieux SET Latitude = 10.5 WHERE CodeID = 30;"
                        "UPDATE Lieux SET Latitude = 9.25, Longitude = -3 WHERE CodeID = 31;"
                        "UPDATE Lieux SET Latitude = -1, Longitude = 2 WHERE CodeID = 32;"));
    struct Case {
        const char *name;
        OrderBy orderBy;
        bool descending;
        Ids expected;
    } cases[] = {
        { "code ascending, empty last", OrderBy::LieuCode, false, { 31, 30, 32, 33 } },
        { "code descending, empty still last", OrderBy::LieuCode, true, { 32, 30, 31, 33 } },
        { "department, ties by town", OrderBy::LieuDepartement, false, { 33, 30, 31, 32 } },
        { "region: all empty, by town", OrderBy::LieuRegion, false, { 33, 31, 30, 32 } },
        { "latitude as numbers", OrderBy::LieuLatitude, false, { 32, 33, 31, 30 } },
        { "latitude descending", OrderBy::LieuLatitude, true, { 30, 31, 33, 32 } },
        { "longitude, ties by town", OrderBy::LieuLongitude, false, { 31, 33, 30, 32 } },
    };
    KLRequeteDictionnaires r = requete();
    for (const Case &c : cases) {
        KLDictionarySearch search;
        search.orderBy = c.orderBy;
        search.descending = c.descending;
        // The map used at the end of the test does not set this, which is why place 33 leads
        // there.
        search.emptyTextsLast = true;
        EXPECT_EQ(r.arrayCodeIDWithParams(KLDictionnaire::Lieux, search), c.expected) << c.name;
    }
    // Without the dictionaries' rule, the places without a code come first.
    QVariantMap params { { "OrderBy", order(OrderBy::LieuCode) } };
    EXPECT_EQ(r.arrayCodeIDWithParams(KLDictionnaire::Lieux, params).first(), 33);
}

TEST_F(KLRequeteDictionnairesTest, OrdersAndNumbersThatAreNotTheProgramsOwnAreRefused)
{
    KLRequeteDictionnaires r = requete();
    // An order must be one of the enumerators and a limit a whole number. The first two carry SQL
    // after a plausible start, and 1.5 must not be rounded.
    const QVariantMap refused[] = {
        { { "OrderBy", "Prenoms.PrenomUCD; DELETE FROM Prenoms" } },
        { { "Limit", "1; DELETE FROM Prenoms" } },
        { { "Limit", 1.5 } },
    };
    // A refusal shows as an empty result. Without the check a wrong limit could return rows, so an
    // empty list is enough to tell the two apart.
    for (const QVariantMap &params : refused)
        EXPECT_TRUE(r.arrayCodeIDPrenomsWithParams(params).isEmpty()) << params.firstKey().toStdString();
    // The ten seeded rows are still there, so the text behind the semicolon was not run.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Prenoms")), 10);
    EXPECT_EQ(r.arrayCodeIDPrenomsWithParams({ { "Limit", "3" } }).size(), 3)
        << "a number as text is a number";
}

TEST_F(KLRequeteDictionnairesTest, GroupsKeepNoMemberOutsideThem)
{
    KLRequeteDictionnaires r = requete();
    EXPECT_EQ(r.arrayCodeIDPrenomsVariantes(3), (Ids { 3, 9, 10 }));
    // 0 marks ungrouped entries and must not be taken for a group, or every entry without variants
    // would come back as one.
    EXPECT_TRUE(r.arrayCodeIDPrenomsVariantes(0).isEmpty());
    // "ANN" is found in 1, 2, 4, 9 and 10. Entry 1 is the one given, 9 and 10 belong to group 3,
    // which leaves 2 and 4.
    EXPECT_EQ(r.arrayCodeIDNoVariantes(KLDictionnaire::Prenoms, 1, QStringLiteral("ANN"), 0), (Ids { 2, 4 }))
        << "ungrouped matches other than the entry given";

    // The principal leaves a group of three: the group goes on under one of
    // those left, so that leading a group again does not bring them back.
    ASSERT_TRUE(r.removeVariantePrenom(3, 3).ok());
    EXPECT_EQ(r.arrayCodeIDPrenomsVariantes(9), (Ids { 9, 10 }));
    EXPECT_TRUE(r.arrayCodeIDPrenomsVariantes(3).isEmpty());
    // With 0 as the group, 3 starts a group of its own that 4 can join. The result must be 3 and
    // 4, without the former members 9 and 10.
    ASSERT_TRUE(r.addVariantePrenom(3, 0).ok());
    ASSERT_TRUE(r.addVariantePrenom(4, 3).ok());
    EXPECT_EQ(r.arrayCodeIDPrenomsVariantes(3), (Ids { 3, 4 }));

    // A group of two is dissolved when one member leaves.
    ASSERT_TRUE(r.removeVariantePrenom(4, 3).ok());
    // Entry 3 is freed along with 4, since a group with one member is not kept.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE Rattachement = 3")), 0);

    // A group of places is made first, to show that clearing the first names touches their own
    // table and no other.
    ASSERT_TRUE(r.addVarianteLieu(30, 0).ok());
    ASSERT_TRUE(r.addVarianteLieu(31, 30).ok());
    ASSERT_TRUE(r.removeAllVariantesPrenom().ok());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Prenoms WHERE Rattachement <> 0")), 0);
    EXPECT_EQ(r.arrayCodeIDLieuxVariantes(30), (Ids { 31, 30 })) << "other dictionaries keep their groups";
}

TEST_F(KLRequeteDictionnairesTest, UnusedEntriesGoWithEverythingAttachedToThem)
{
    KLRequeteDictionnaires r = requete();
    // Person 102 was the one bearer of surname 22, which becomes unused. It gets a note and a
    // media link, and 20, 21 and 22 form a group under 21, so the deletion takes away both the
    // group's principal and one more member.
    seed(QStringLiteral("DELETE FROM Individus WHERE CodeID = 102;"
                        "INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (600, 22, 'poète');"
                        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (502, 52, 22);"
                        "UPDATE Noms SET Rattachement = 21 WHERE CodeID IN (21, 22, 20);"));
    EXPECT_EQ(r.arrayUnusedNom(), (Ids { 21, 22, 23 })) << "a surname borne only by a deleted person";
    // Place 31 has a single event, 302, and that is enough to keep it off the list.
    EXPECT_EQ(r.arrayUnusedLieu(), (Ids { 32, 33 })) << "a place used by one event is used";
    const auto deleted = r.deleteUnusedNom();
    ASSERT_TRUE(deleted.ok());
    EXPECT_EQ(deleted.value(), 3);
    const QString referring[] = {
        QStringLiteral("SELECT COUNT(*) FROM Noms WHERE CodeID IN (21, 22, 23)"),
        QStringLiteral("SELECT COUNT(*) FROM Notes WHERE CodeProprietaire IN (21, 22, 23)"),
        QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire IN (21, 22, 23)"),
        QStringLiteral("SELECT COUNT(*) FROM Noms WHERE Rattachement IN (21, 22, 23)"),
    };
    // Beyond the rows themselves, no note, media link or group may still refer to a deleted
    // identifier.
    for (const QString &sql : referring)
        EXPECT_EQ(count(sql), 0) << sql.toStdString();
    // Here the helper reads the column itself and not a count. Surname 20 is still borne, so it
    // stays, and its group number returns to 0.
    EXPECT_EQ(count(QStringLiteral("SELECT Rattachement FROM Noms WHERE CodeID = 20")), 0)
        << "the one left of the group stands alone";
}

TEST_F(KLRequeteDictionnairesTest, StatisticsAndUsage)
{
    KLRequeteDictionnaires r = requete();
    // Surname 20 is borne by 100, born at 2000.0, and by 101, whose birth has the undated value.
    EXPECT_EQ(r.getStatistiqueForIdNom(20), QList<double> { 2000.0 }) << "an undated birth is left out";
    EXPECT_EQ(r.getStatistiqueForIdPrenom(3), QList<double> { 2000.0 });
    // Place 30 has event 300 at 5000.0 and event 301 at 0.0, the undated value for events.
    EXPECT_EQ(r.getStatistiqueForIdLieu(30), QList<double> { 5000.0 }) << "an undated event is left out";
    EXPECT_TRUE(r.getStatistiqueForIdNom(21).isEmpty());
    // Gives Jean to person 102 as well, so that the users have two different surnames to be sorted
    // by.
    seed(QStringLiteral("INSERT INTO LiensPrenoms (CodeID, XrefIndividu, XrefPrenom) VALUES (204, 102, 3);"));
    EXPECT_EQ(r.utilisationsPourPrenomID(3), (Ids { 102, 100, 101 })) << "by surname: Lamartine, then Martin";
}

TEST_F(KLRequeteDictionnairesTest, AReplacedEntryIsPointedAtByNothing)
{
    KLRequeteDictionnaires r = requete();
    // Both places get a note, so the notes have to be merged, and 30 leads a group with 32 and 33,
    // so the group needs a new principal. With link 501 from the shared data, 30 owns two media
    // links.
    seed(QStringLiteral("INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (600, 30, 'capitale'), "
                        "(601, 31, 'bourg');"
                        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (502, 52, 30);"
                        "UPDATE Lieux SET Rattachement = 30 WHERE CodeID IN (30, 32, 33);"));
    ASSERT_TRUE(r.replaceLieu(30, 31).ok());
    const QString referring[] = {
        QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeLieu = 30"),
        QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = 30"),
        QStringLiteral("SELECT COUNT(*) FROM Notes WHERE CodeProprietaire = 30"),
        QStringLiteral("SELECT COUNT(*) FROM Lieux WHERE Rattachement = 30"),
    };
    for (const QString &sql : referring)
        EXPECT_EQ(count(sql), 0) << sql.toStdString();
    // Events 300 and 301 move from place 30 and join 302, which was already at 31.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeLieu = 31")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = 31")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Notes WHERE CodeProprietaire = 31")), 1)
        << "one note, holding both texts";
    EXPECT_TRUE(
        scalar(familyConnection(), QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = 31"))
            .contains(QStringLiteral("capitale")));
    // The replacement 31 does not enter the group of 30; 32 and 33 stay together without either.
    // The list is in town order, with 33, which has no town, first.
    EXPECT_EQ(r.arrayCodeIDLieuxVariantes(32), (Ids { 33, 32 })) << "its group goes on without it";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Lieux WHERE CodeID = 30")), 1)
        << "the caller deletes the replaced entry";

    ASSERT_TRUE(r.replaceSource(40, 42).ok());
    // Link 400 is redirected from 40 to 42, not deleted and made again for nothing: one link
    // before, one after.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensSources WHERE XrefSource = 40")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LiensSources WHERE XrefSource = 42")), 1);

    ASSERT_TRUE(r.replaceNom(22, 20).ok());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeNom = 22")), 0);
    // Individus keeps its own copy of the sort form, so changing CodeNom is not enough. Person
    // 102, moved from 22, must agree with 100, who bore 20 already.
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT NomTri FROM Individus WHERE CodeID = 102")),
        scalar(familyConnection(), QStringLiteral("SELECT NomTri FROM Individus WHERE CodeID = 100")))
        << "the bearers take the new surname's sort form";
}

} // namespace

// The source list's other columns: filled texts in the asked direction, the
// sources without the text after them both ways, ties by title.
TEST_F(KLRequeteDictionnairesTest, SourcesWithoutTheSortedTextComeLast)
{
    // Source 43 is added without an author or a shelf mark, and shares document 'B' with 40 so
    // that there is a tie to break.
    seed(QStringLiteral(
        "UPDATE Sources SET DocumentUCD = 'B', AuteurUCD = '', CoteUCD = 'Z' WHERE CodeID = 40;"
        "UPDATE Sources SET DocumentUCD = '', AuteurUCD = 'DUPONT', CoteUCD = 'A' WHERE CodeID "
        "= 41;"
        "UPDATE Sources SET DocumentUCD = 'A', AuteurUCD = '', CoteUCD = '' WHERE CodeID = 42;"
        "INSERT INTO Sources (CodeID, Titre, TitreUCD, DocumentUCD) VALUES (43, 'Bans', 'BANS', "
        "'B');"));
    // By document, 42 has 'A', 43 and 40 have 'B', and 41 has none. The titles BANS and REGISTRE
    // put 43 before 40 when ascending. Descending turns the ties round as well, giving 40, 43, 42,
    // with 41 still last. By author, 41 alone has a text, and the other three follow in title
    // order, reversed when descending.
    struct Case {
        OrderBy order;
        bool descending;
        Ids expected;
    } cases[] = {
        { OrderBy::SourceDocument, false, { 42, 43, 40, 41 } },
        { OrderBy::SourceDocument, true, { 40, 43, 42, 41 } },
        { OrderBy::SourceAuteur, false, { 41, 42, 43, 40 } },
        { OrderBy::SourceAuteur, true, { 41, 40, 43, 42 } },
        { OrderBy::SourceCote, false, { 41, 40, 42, 43 } },
        { OrderBy::SourceCote, true, { 40, 41, 43, 42 } },
    };
    KLRequeteDictionnaires r = requete();
    for (const Case &c : cases) {
        KLDictionarySearch search;
        search.orderBy = c.order;
        search.descending = c.descending;
        search.emptyTextsLast = true;
        EXPECT_EQ(r.arrayCodeIDWithParams(KLDictionnaire::Sources, search), c.expected)
            << int(c.order) << (c.descending ? " descending" : " ascending");
    }
    // The pickers' plain order: the sources without a document first.
    KLDictionarySearch plain;
    plain.orderBy = OrderBy::SourceDocument;
    // Without emptyTextsLast an empty text sorts before any other, and 41 is the one source
    // without a document.
    EXPECT_EQ(r.arrayCodeIDWithParams(KLDictionnaire::Sources, plain).first(), 41);
}
