// Deleting a union with everything that hangs on it, the children moved to
// the remaining parent's single-parent union, a failure halfway, undo and
// redo; and lookups over long lists of identifiers.
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Seeds a small family with fixed identifiers by plain SQL, runs KLRequeteUnions on it, then reads
// the tables back with SQL, so that the results do not depend on the class under test. Tests that
// undo take a familyRows() snapshot first and compare it afterwards, while dangling() checks that
// no link points to a record that is gone. State lives in the document's database, which the
// seeding helpers and the requests share. In the tests that undo, klEndTurn() is called after the
// seeding and again after each deletion, undo or redo, before the rows are read.
class KLRequeteUnionsDeleteTest : public KLShippedFamilyFileFixture
{
protected:
    // The base fixture has to be ready before the document is created. A fatal failure here makes
    // GoogleTest skip the test body, so the tests can use doc() without checking it.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Every family table but the settings row (whose identifier counter
    // moves with any new row).
    QStringList familyRows()
    {
        QStringList rows;
        for (const char *table : { "Individus", "Unions", "Evenements", "LiensIndividus", "LiensSources",
                 "LiensMedias", "Notes", "Medias", "Sources", "OrdreUnions" }) {
            // The table name goes in front of each row, so equal rows of two tables stay distinct
            // and a failed comparison shows which table differs.
            for (const QString &row : dumpTable(QString::fromLatin1(table)))
                rows << QString::fromLatin1(table) + QLatin1Char(':') + row;
        }
        return rows;
    }
    // Gives father, mother and parents' union as one string: child 3 reads "1|2|100" once seeded.
    // In SQLite a NULL in one of the columns would make the whole result NULL, so "no parent" has
    // to be stored as 0.
    QString parents(qint64 id)
    {
        return value(
            QStringLiteral("SELECT CodePere || '|' || CodeMere || '|' || CodeUnionParents FROM Individus "
                           "WHERE CodeID = %1;")
                .arg(id));
    }
    // Rows of the link tables that point to a union or an event no longer in
    // the file, and children pointing to a missing union.
    QString dangling()
    {
        // Seven counts joined by bars, in this order: events, person links, citations, media
        // links, notes, children, and unions without any spouse. Events are checked against Unions
        // only from type 53 up, which covers the seeded 54, 57 and 61. Owners are looked up in
        // several tables at once, so identifiers must not repeat between tables: an orphan whose
        // owner number also exists elsewhere would go unnoticed. Person links are checked by their
        // origin only, not by their destination.
        return value(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM Evenements WHERE EventType >= 53 AND CodeProprietaire NOT IN "
            "(SELECT CodeID FROM Unions)) || '|' || "
            "(SELECT COUNT(*) FROM LiensIndividus WHERE XrefOrigine NOT IN (SELECT CodeID FROM Evenements "
            "UNION SELECT CodeID FROM Individus)) || '|' || "
            "(SELECT COUNT(*) FROM LiensSources WHERE XrefProprietaire NOT IN (SELECT CodeID FROM Evenements "
            "UNION SELECT CodeID FROM Individus UNION SELECT CodeID FROM Unions)) || '|' || "
            "(SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire NOT IN (SELECT CodeID FROM Evenements "
            "UNION SELECT CodeID FROM Individus UNION SELECT CodeID FROM Unions)) || '|' || "
            "(SELECT COUNT(*) FROM Notes WHERE CodeProprietaire NOT IN (SELECT CodeID FROM Evenements "
            "UNION SELECT CodeID FROM Individus UNION SELECT CodeID FROM Unions)) || '|' || "
            "(SELECT COUNT(*) FROM Individus WHERE CodeUnionParents <> 0 AND CodeUnionParents NOT IN "
            "(SELECT CodeID FROM Unions)) || '|' || "
            "(SELECT COUNT(*) FROM Unions WHERE Epoux = 0 AND Epouse = 0);"));
    }

    // A couple (husband 1, wife 2) in union 100 with two children (3, 4),
    // two events (110 marriage, 111 divorce) each with a witness role, a
    // citation, a media link and a note, and the union's own media link,
    // citation and note; beside it, the husband's other union 200 with an
    // event that must stay untouched.
    void seedFamily()
    {
        // The first arg() fills every %1, that is the identifier, the first name and the full-text
        // row; the second fills %2. Persons 2 and 6, the two wives, get 102 and the others 109.
        for (const qint64 person : { 1, 2, 3, 4, 5, 6 }) {
            seed(QStringLiteral(
                "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms) VALUES (%1, 1, %2, 'P%1');"
                "INSERT INTO IndividusFullText (XrefIndividu) VALUES (%1);")
                     .arg(person)
                     .arg(person == 2 || person == 6 ? 102 : 109));
        }
        // NextID starts at 1000, above the highest fixed identifier (802), so a union created by a
        // test cannot collide with a seeded row. The stored counters must agree with the rows:
        // person 1 has unions 100 and 200, hence 2 unions, and 2 children. The long decimals of
        // event 110 and the quotes inside note 800 are there to show a restore that rounds or
        // escapes badly.
        seed(QStringLiteral(
            "UPDATE Preferences SET NextID = 1000;"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri, CodeMainEventMariage, "
            "NombreEnfants) "
            "VALUES (100, 1, 2, 2400000.5, 110, 2);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (200, 1, 6);"
            "UPDATE Individus SET CodePere = 1, CodeMere = 2, CodeUnionParents = 100 WHERE CodeID IN (3, 4);"
            "UPDATE Individus SET NombreUnions = 2, NombreEnfants = 2 WHERE CodeID = 1;"
            "UPDATE Individus SET NombreUnions = 1, NombreEnfants = 2 WHERE CodeID = 2;"
            "UPDATE Individus SET NombreUnions = 1 WHERE CodeID = 6;"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) VALUES "
            "(110, 100, 61, 2400000.123456789, '12 MAR 1850'), (111, 100, 54, 0, ''), (210, 200, 61, "
            "2410000, '');"
            "INSERT INTO Sources (CodeID, Titre) VALUES (300, 'Registre');"
            "INSERT INTO Medias (CodeID, FileName) VALUES (400, 'acte.jpg');"
            "INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) VALUES "
            "(500, 110, 5, 101), (501, 111, 5, 102), (502, 210, 5, 101), (503, 1, 5, 3);"
            "INSERT INTO LiensSources (CodeID, XrefSource, XrefProprietaire, Citation) VALUES "
            "(600, 300, 110, 'p. 12'), (601, 300, 111, 'p. 13'), (602, 300, 100, 'union'), (603, 300, 210, "
            "'x');"
            "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire, Ordre) VALUES "
            "(700, 400, 110, 1), (701, 400, 100, 1), (702, 400, 210, 1);"
            "INSERT INTO Notes (CodeID, CodeProprietaire, TypeNote, Note) VALUES "
            "(800, 110, 3, 'note ''110'''), (801, 100, 2, 'union'), (802, 210, 3, 'stays');"
            "INSERT INTO OrdreUnions VALUES (200), (100);"));
    }
};

TEST_F(KLRequeteUnionsDeleteTest, DeletingAUnionLeavesNothingDanglingAndUndoPutsEverythingBack)
{
    seedFamily();
    klEndTurn();
    const QStringList before = familyRows();
    // The seeded family has to be consistent itself, otherwise the same check after the deletion
    // would prove nothing.
    ASSERT_EQ(dangling(), QStringLiteral("0|0|0|0|0|0|0"));
    KLUndoManager &undo = *doc().undoManager();

    // The wife is being deleted: the children go to the husband alone.
    ASSERT_TRUE(KLRequeteUnions(&doc()).deleteUnion(100, true, 2).ok());
    klEndTurn();
    EXPECT_EQ(dangling(), QStringLiteral("0|0|0|0|0|0|0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 100;")),
        QStringLiteral("0"));
    // Roles 500 and 501 hung on the events of union 100. Role 502 belongs to the other union's
    // event and 503 starts from person 1 directly, so both must survive.
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(CodeID) FROM LiensIndividus;")), QStringLiteral("502,503"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM LiensSources;")), QStringLiteral("603"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM LiensMedias;")), QStringLiteral("702"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CodeID) FROM Notes;")), QStringLiteral("802"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Medias;")), QStringLiteral("1"))
        << "media records stay";
    // The identifier of the new union is not known beforehand, so it is found by its spouses: the
    // husband with 0 as wife.
    const QString single = value(QStringLiteral("SELECT CodeID FROM Unions WHERE Epoux = 1 AND Epouse = 0;"));
    ASSERT_NE(single, QStringLiteral("<none>"));
    EXPECT_EQ(parents(3), QStringLiteral("1|0|") + single);
    EXPECT_EQ(parents(4), QStringLiteral("1|0|") + single);
    EXPECT_EQ(value(QStringLiteral("SELECT NombreEnfants FROM Unions WHERE CodeID = %1;").arg(single)),
        QStringLiteral("2"));
    // The husband goes from 2 unions to 1 although he now has union 200 and the single-parent one:
    // the latter is not counted. His 2 children stay counted, while the wife drops from 1|2 to
    // 0|0.
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreUnions || '|' || NombreEnfants FROM Individus WHERE CodeID = 1;")),
        QStringLiteral("1|2"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT NombreUnions || '|' || NombreEnfants FROM Individus WHERE CodeID = 2;")),
        QStringLiteral("0|0"));

    // One undo step puts back every row and every column, bit for bit.
    undo.undo();
    klEndTurn();
    EXPECT_EQ(familyRows(), before);
    // SQLite does the comparison on the stored number, so a loss of digits shows even if the text
    // dump rounds both values alike.
    EXPECT_EQ(value(QStringLiteral("SELECT DateTri = 2400000.123456789 FROM Evenements WHERE CodeID = 110;")),
        QStringLiteral("1"));

    // Redo deletes it all again.
    undo.redo();
    klEndTurn();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = 100;")), QStringLiteral("0"));
    EXPECT_EQ(dangling(), QStringLiteral("0|0|0|0|0|0|0"));
    // A second undo after the redo checks that the redo left enough recorded to restore everything
    // again.
    undo.undo();
    klEndTurn();
    EXPECT_EQ(familyRows(), before);
}

TEST_F(KLRequeteUnionsDeleteTest, TheChildrenGoToTheParentWhoRemains)
{
    // The children go to the husband if his record exists and he is not the one being deleted,
    // otherwise to the wife on the same terms, otherwise to nobody. With conjointSupprime 2 and
    // person 1 already removed, neither qualifies, so child 3 ends at "0|0|0". Setups that remove
    // person 1 also remove link 503, which starts from him and would otherwise count as dangling.
    const struct {
        const char *name;
        // The spouse whose own record is about to be deleted, still present in Individus at the
        // time of the call; 0 when there is none.
        qint64 conjointSupprime;
        const char *setup; // run after the family is seeded
        const char *childParents; // of child 3, with "S" for the single-parent union
        const char *singleSpouses; // "Epoux|Epouse" of that union, or "" for none
    } cases[] = {
        { "the wife deleted", 2, "", "1|0|S", "1|0" },
        { "the husband deleted", 1, "", "0|2|S", "0|2" },
        { "nobody deleted, both present: the husband keeps them", 0, "", "1|0|S", "1|0" },
        { "the husband already gone", 0,
            "DELETE FROM Individus WHERE CodeID = 1; DELETE FROM LiensIndividus WHERE CodeID = 503;", "0|2|S",
            "0|2" },
        { "the husband's single-parent union is used again", 2,
            "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (150, 1, 0);", "1|0|150", "1|0" },
        { "both spouses gone: no union without spouses", 0,
            "DELETE FROM Individus WHERE CodeID IN (1, 2); DELETE FROM LiensIndividus WHERE CodeID = 503;",
            "0|0|0", "" },
        { "the wife deleted, the husband already gone", 2,
            "DELETE FROM Individus WHERE CodeID = 1; DELETE FROM LiensIndividus WHERE CodeID = 503;", "0|0|0",
            "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, and seedFamily() inserts fixed identifiers, so the
        // previous case's rows must go first.
        seed(QStringLiteral(
            "DELETE FROM Individus; DELETE FROM IndividusFullText; DELETE FROM Unions; "
            "DELETE FROM Evenements; DELETE FROM LiensIndividus; DELETE FROM LiensSources; "
            "DELETE FROM LiensMedias; DELETE FROM Notes; DELETE FROM Sources; DELETE FROM Medias; "
            "DELETE FROM OrdreUnions;"));
        seedFamily();
        seed(QString::fromLatin1(c.setup));
        ASSERT_TRUE(KLRequeteUnions(&doc()).deleteUnion(100, false, c.conjointSupprime).ok());
        // Taken from child 3 itself, so putting it in place of "S" makes the third field match by
        // construction. The spouses check below is what proves that the union is the right one.
        // Where the table gives 150 or 0, the number is really compared.
        const QString single
            = value(QStringLiteral("SELECT CodeUnionParents FROM Individus WHERE CodeID = 3;"));
        EXPECT_EQ(parents(3), QString::fromLatin1(c.childParents).replace(QLatin1Char('S'), single));
        EXPECT_EQ(parents(4), parents(3));
        const QString spouses = value(
            QStringLiteral("SELECT Epoux || '|' || Epouse FROM Unions WHERE CodeID = %1;").arg(single));
        EXPECT_EQ(
            spouses, *c.singleSpouses ? QString::fromLatin1(c.singleSpouses) : QStringLiteral("<none>"));
        EXPECT_EQ(dangling(), QStringLiteral("0|0|0|0|0|0|0"));
        // With union 150 already there, creating another instead of using it would give 2 here.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE (Epoux = 1 AND Epouse = 0) "
                                       "OR (Epoux = 0 AND Epouse = 2);")),
            *c.singleSpouses ? QStringLiteral("1") : QStringLiteral("0"))
            << "never two single-parent unions for one parent";
    }
}

TEST_F(KLRequeteUnionsDeleteTest, ASingleParentUnionNeverTakesItsOwnChildrenBack)
{
    // Union 100 already has the shape of a single-parent union for person 1. A search for one to
    // reuse would find the very union being deleted, and the children would then point to a
    // missing row.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe) VALUES (1, 1, 109), (3, 1, 109);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (100, 1, 0);"
                        "UPDATE Individus SET CodePere = 1, CodeUnionParents = 100 WHERE CodeID = 3;"));
    ASSERT_TRUE(KLRequeteUnions(&doc()).deleteUnion(100, false, 0).ok());
    const QString single = value(QStringLiteral("SELECT CodeUnionParents FROM Individus WHERE CodeID = 3;"));
    EXPECT_NE(single, QStringLiteral("100"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT Epoux || '|' || Epouse FROM Unions WHERE CodeID = %1;").arg(single)),
        QStringLiteral("1|0"));
    EXPECT_EQ(dangling(), QStringLiteral("0|0|0|0|0|0|0"));
}

TEST_F(KLRequeteUnionsDeleteTest, AFailureHalfwayLeavesTheFileAsItWasAndRegistersNoUndo)
{
    seedFamily();
    klEndTurn();
    const QStringList before = familyRows();
    // Read apart because familyRows() leaves out Preferences. A rolled-back deletion must also
    // give back any identifier it took for the new union.
    const QString counter = value(QStringLiteral("SELECT NextID FROM Preferences;"));
    const qint64 changes = doc().undoManager()->compteur();
    // Each failure comes after some rows are already gone.
    for (const char *trigger : {
             "CREATE TEMP TRIGGER fail_delete BEFORE DELETE ON main.Unions BEGIN SELECT RAISE(ABORT, "
             "'injected'); END;",
             "CREATE TEMP TRIGGER fail_delete BEFORE DELETE ON main.Evenements WHEN OLD.CodeID = 111 "
             "BEGIN SELECT RAISE(ABORT, 'injected'); END;",
             "CREATE TEMP TRIGGER fail_delete BEFORE UPDATE OF NombreUnions ON main.Individus "
             "BEGIN SELECT RAISE(ABORT, 'injected'); END;",
         }) {
        SCOPED_TRACE(trigger);
        seed(QString::fromLatin1(trigger));
        EXPECT_EQ(KLRequeteUnions(&doc()).deleteUnion(100, true, 2).code(), KLErrorCode::RecordWriteFailed);
        // Each trigger has the same name, so it must be dropped before the next is created. The
        // check above is an EXPECT, so the drop is reached even when it fails.
        seed(QStringLiteral("DROP TRIGGER temp.fail_delete;"));
        klEndTurn();
        EXPECT_EQ(familyRows(), before);
        EXPECT_EQ(value(QStringLiteral("SELECT NextID FROM Preferences;")), counter);
        EXPECT_EQ(doc().undoManager()->compteur(), changes) << "no undo for a deletion that did not happen";
    }
    // An unknown union is reported with its own code, not as a failed write.
    EXPECT_EQ(KLRequeteUnions(&doc()).deleteUnion(999, true).code(), KLErrorCode::RecordDeleted);
}

TEST_F(KLRequeteUnionsDeleteTest, UndoingANewUnionTakesItsEventsToo)
{
    const qint64 mari = klNewPerson(doc(), QStringLiteral("Pierre"), 'm');
    const qint64 femme = klNewPerson(doc(), QStringLiteral("Jeanne"), 'f');
    klEndTurn();
    const auto created = KLRequeteUnions(&doc()).addUnionForEpouxID(mari, femme);
    ASSERT_TRUE(created.ok());
    klEndTurn();
    // Added by plain SQL after the union was created, so undoing the creation has to look up what
    // hangs on the union at that moment. An event left behind would show in the first count of
    // dangling(), and a note left without its event in the fifth.
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (5000, %1, 61);"
                        "INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (5001, 5000, 'n');")
             .arg(created.value()));
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions;")), QStringLiteral("0"));
    EXPECT_EQ(dangling(), QStringLiteral("0|0|0|0|0|0|0"));
}

TEST_F(KLRequeteUnionsDeleteTest, AChildlessSingleParentUnionGoesWithItsEventsAndComesBackWhole)
{
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe) VALUES (1, 1, 109);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse) VALUES (100, 1, 0);"
                        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (110, 100, 57);"
                        "INSERT INTO Notes (CodeID, CodeProprietaire, Note) VALUES (800, 110, 'n');"));
    klEndTurn();
    const QStringList before = familyRows();
    // The union is found from the person's identifier, not its own. Event 110 and note 800 must go
    // with it, and one undo must bring back all three rows.
    ASSERT_TRUE(KLRequeteUnions(&doc()).removeUnionMonoparentaleForIndividuID(1).ok());
    klEndTurn();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions;")), QStringLiteral("0"));
    EXPECT_EQ(dangling(), QStringLiteral("0|0|0|0|0|0|0"));
    doc().undoManager()->undo();
    klEndTurn();
    EXPECT_EQ(familyRows(), before);
}

TEST_F(KLRequeteUnionsDeleteTest, LookupsOverLongListsOfIdentifiersReturnEveryRow)
{
    // More identifiers than a statement can take as separate values.
    seed(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                        "INSERT INTO OrdreEnfants SELECT 40001 - i FROM n;"));
    QList<qint64> ids;
    for (qint64 i = 1; i <= 40000; ++i)
        ids << i;
    const QList<qint64> ordered = KLRequeteUnions(&doc()).loadOrdreEnfants(ids);
    // Fatal on purpose: first() and last() must not be called on an empty list. Getting 40000
    // first and 1 last shows that the result follows the stored order and not the order of the
    // request.
    ASSERT_EQ(ordered.size(), 40000);
    EXPECT_EQ(ordered.first(), 40000);
    EXPECT_EQ(ordered.last(), 1);

    // The even numbers from 2 to 4000, 2000 in all, each of them stored. A shorter list must be
    // just as complete, and an identifier that is not stored, such as 50001, gives an empty list.
    QList<qint64> some;
    for (qint64 i = 2; i <= 4000; i += 2)
        some << i;
    EXPECT_EQ(KLRequeteUnions(&doc()).loadOrdreEnfants(some).size(), 2000);
    EXPECT_TRUE(KLRequeteUnions(&doc()).loadOrdreEnfants({ 50001 }).isEmpty());
}

} // namespace
