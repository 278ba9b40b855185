// The data-access object on a family file made by the program from its own
// scripts: identifiers, rows written from dictionaries, saved and read back.
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Requetes/KLRequete.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLMutableDictionaryCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

// Drives the row-writing object against a family file created on disk by the fixture. Rows are
// built as dictionaries, handed to insertIntoTable and then checked with SQL that does not go
// through the insertion code. The first test follows rows through commit, save, close and
// reopening; the second stays on one open document and compares the counters stored in owners with
// the links and notes that point to them. Both must create the fixture's document before they take
// a reference to it or a connection from it.
class KLRequeteFamilyFile : public KLShippedFamilyFileFixture
{
};

TEST_F(KLRequeteFamilyFile, RowsWrittenOnANewFileAreSavedAndReadBack)
{
    // The fixture's document and the reopening at the end have to meet on this same package, so
    // the name given here must stay the one the fixture creates.
    const QUrl package = url(packagePath(QStringLiteral("Famille")));

    // Declared outside the block because they outlive the first document: the reopened file is
    // checked against these same identifiers.
    qint64 nameID = 0;
    qint64 personID = 0;
    qint64 noteID = 0;
    {
        ASSERT_TRUE(createFamilyDocument());
        MyDocument &document = familyDocument();
        KLRequete requete(&document);
        ASSERT_TRUE(requete.beginTransaction());
        // Each call advances the counter at once, before any row uses the number, so three calls
        // in a row give 1, 2 and 3. The rows need this, as they refer to each other by identifier.
        nameID = requete.nextID();
        personID = requete.nextID();
        noteID = requete.nextID();
        EXPECT_EQ(nameID, 1) << "a new file hands out its first identifier";
        EXPECT_EQ(personID, 2);
        EXPECT_EQ(noteID, 3);

        QVariantMap name;
        KLMutableDictionaryCat::setSQLValue(name, nameID, QStringLiteral("CodeID"));
        // The apostrophe would end an SQL literal if the value were pasted unescaped into a
        // statement, and the accent tests the text encoding. The same string is expected back
        // after reopening.
        KLMutableDictionaryCat::setSQLValue(name, QStringLiteral("d'Aubigné"), QStringLiteral("Nom"));
        KLMutableDictionaryCat::setSQLValue(name, QStringLiteral("D AUBIGNE"), QStringLiteral("NomUCD"));
        ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Noms"), name));

        QVariantMap person;
        KLMutableDictionaryCat::setSQLValue(person, personID, QStringLiteral("CodeID"));
        KLMutableDictionaryCat::setSQLValue(person, nameID, QStringLiteral("CodeNom"));
        KLMutableDictionaryCat::setSQLValue(
            person, QStringLiteral("Agrippa; Théodore"), QStringLiteral("Prenoms"));
        KLMutableDictionaryCat::setSQLValue(person, 109, QStringLiteral("Sexe"));
        // This fills the dictionary, not the table, so it has to run before the insert.
        // DateCreation is expected to be non-empty after reopening.
        KLRequete::_datesCreationModificationForDictionary(person, QString());
        ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Individus"), person));

        QVariantMap note;
        // The person was inserted without a CodeNote. Writing this note afterwards has to set it
        // on the row that already exists, which is what the read-back of column 2 checks.
        KLMutableDictionaryCat::setSQLValue(note, noteID, QStringLiteral("CodeID"));
        KLMutableDictionaryCat::setSQLValue(note, personID, QStringLiteral("CodeProprietaire"));
        KLMutableDictionaryCat::setSQLValue(note, QStringLiteral("Poète"), QStringLiteral("Note"));
        ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Notes"), note));
        ASSERT_TRUE(requete.commitTransaction());

        // The order matters: the rows are committed first, then the package is saved, and only
        // then is the document closed.
        ASSERT_TRUE(KLDatabaseFiler::SaveFiler(document.packagePath()));
        document.close();
    }

    // A second document object reads the package, so nothing checked below can come from values
    // the first one still held in memory.
    MyDocument document;
    ASSERT_TRUE(document.readFromURL(package));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(KLDatabaseFiler::CheckSignature(document.connection())) << "signed when saved";
    // The inner join returns no row at all if the person's CodeNom does not match a surname, so a
    // broken reference fails at next(). The column numbers below follow the order of this SELECT,
    // from 0 to 5.
    auto rs = document.connection()->executeQuery(
        QStringLiteral(
            "SELECT Individus.Prenoms, Individus.Sexe, Individus.CodeNote, Individus.DateCreation, "
            "Individus.MainEventNaissanceTri, Noms.Nom FROM Individus "
            "JOIN Noms ON Noms.CodeID = Individus.CodeNom WHERE Individus.CodeID = ?"),
        { personID });
    ASSERT_TRUE(rs && rs->next());
    EXPECT_EQ(rs->stringForColumnIndex(0), QStringLiteral("Agrippa; Théodore"));
    EXPECT_EQ(rs->intForColumnIndex(1), 109);
    EXPECT_EQ(rs->longLongIntForColumnIndex(2), noteID) << "the note's trigger ran";
    EXPECT_FALSE(rs->stringForColumnIndex(3).isEmpty());
    EXPECT_EQ(rs->doubleForColumnIndex(4), 100000000000.0) << "absent columns take their defaults";
    EXPECT_EQ(rs->stringForColumnIndex(5), QStringLiteral("d'Aubigné"));
    rs.reset();

    KLRequete requete(&document);
    EXPECT_EQ(requete.nbEltsInTable(QStringLiteral("Individus")), 1);
    EXPECT_TRUE(requete.isCodeIDInTable(QStringLiteral("Notes"), noteID));
    // lastID() has to be read before nextID(), which moves the counter: 3 is the last number
    // given, then 4 is handed out.
    EXPECT_EQ(requete.lastID(), noteID) << "the counter was saved with the rows";
    EXPECT_EQ(requete.nextID(), noteID + 1);
}

// Every stored count and note pointer equals what the links and notes give;
// "" when they all do, else the owners that differ.
QString ownersWithWrongCounters(const std::shared_ptr<KLDatabase> &db)
{
    // IS NOT also reports an owner whose stored count is null. With <> that comparison would give
    // null and the owner would be passed over.
    const QString media = QStringLiteral(
        "o.NombreMedias IS NOT (SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = o.CodeID)");
    // The expected pointer is the owner's note with the lowest CodeID, or 0 when it has none;
    // event 3 should hold 21 and person 1 should hold 0.
    const QString note = QStringLiteral("o.CodeNote IS NOT ifnull((SELECT n.CodeID FROM Notes n "
                                        "WHERE n.CodeProprietaire = o.CodeID ORDER BY n.CodeID LIMIT 1), 0)");
    const QString sources = QStringLiteral(
        "o.NombreSources IS NOT (SELECT COUNT(*) FROM LiensSources WHERE XrefProprietaire = o.CodeID)");
    // Only link types above 100 count as witnesses. Event 3 has links of types 106 and 100, and
    // its count is 1.
    const QString witnesses = QStringLiteral("o.NombreTemoins IS NOT (SELECT COUNT(*) FROM LiensIndividus "
                                             "WHERE XrefOrigine = o.CodeID AND TypeLienIndividu > 100)");
    // group_concat over no rows gives null, hence the outer ifnull that makes the good case an
    // empty string. The four conditions are filled in a single arg() call, so each mark can be
    // used several times; sources and witnesses are tested for events alone.
    return KLFamilyFileFixture::scalar(db,
        QStringLiteral("SELECT ifnull(group_concat(owner, ' '), '') FROM ("
                       "SELECT 'person ' || o.CodeID AS owner FROM Individus o WHERE %1 OR %2 UNION ALL "
                       "SELECT 'union ' || o.CodeID FROM Unions o WHERE %1 OR %2 UNION ALL "
                       "SELECT 'event ' || o.CodeID FROM Evenements o WHERE %1 OR %2 OR %3 OR %4)")
            .arg(media, note, sources, witnesses));
}

TEST_F(KLRequeteFamilyFile, CountsAndNotePointersStayRightWhateverOrderRowsAreWrittenIn)
{
    ASSERT_TRUE(createFamilyDocument());
    const auto db = familyConnection();
    KLRequete requete(&familyDocument());
    using Row = QList<std::pair<const char *, QVariant>>;
    // Hands back the result of insertIntoTable instead of asserting on it, because some callers
    // expect the write to fail.
    auto write = [&requete](const char *table, const Row &columns) {
        QVariantMap row;
        for (const auto &[column, value] : columns)
            KLMutableDictionaryCat::setSQLValue(row, value, QString::fromLatin1(column));
        return requete.insertIntoTable(QString::fromLatin1(table), row);
    };
    // Gives "medias/note", and for events "medias/note/sources/witnesses", as in "1/21/1/1". A
    // null in one column makes the whole SQL concatenation null, so it cannot pass for a count of
    // 0.
    auto counters = [&db](const char *table, qint64 codeID) {
        const bool event = qstrcmp(table, "Evenements") == 0;
        return scalar(db,
            QStringLiteral("SELECT NombreMedias || '/' || CodeNote %1 FROM %2 WHERE CodeID = %3")
                .arg(event ? QStringLiteral("|| '/' || NombreSources || '/' || NombreTemoins") : QString(),
                    QString::fromLatin1(table))
                .arg(codeID));
    };
    // The test writes no media 9 itself: the count is about link rows, whether or not their target
    // is there.
    auto media = [&write](int id, int owner) {
        return write("LiensMedias", { { "CodeID", id }, { "XrefMedia", 9 }, { "XrefProprietaire", owner } });
    };
    auto note = [&write](int id, int owner) {
        return write("Notes", { { "CodeID", id }, { "CodeProprietaire", owner } });
    };
    auto source = [&write](int id, int owner) {
        return write(
            "LiensSources", { { "CodeID", id }, { "XrefSource", 8 }, { "XrefProprietaire", owner } });
    };
    auto personLink = [&write](int id, int event, int type) {
        return write("LiensIndividus",
            { { "CodeID", id }, { "XrefOrigine", event }, { "XrefDestination", 1 },
                { "TypeLienIndividu", type } });
    };
    // A trigger of the test's own that writes, then refuses one link.
    seed(QStringLiteral("CREATE TRIGGER RefuseLink AFTER INSERT ON LiensMedias WHEN NEW.CodeID = 99 BEGIN "
                        "UPDATE Individus SET NombreMedias = 1000; SELECT RAISE(ABORT, 'refused'); END;"));

    // This level stays open until the commit further down, so that the nested rollback and the
    // refused writes both take place with earlier work pending.
    ASSERT_TRUE(requete.beginTransaction());
    // Owners first, then their links and notes.
    ASSERT_TRUE(write("Individus", { { "CodeID", 1 }, { "Prenoms", QStringLiteral("Jean") } }));
    ASSERT_TRUE(write("Unions", { { "CodeID", 2 }, { "Epoux", 1 } }));
    ASSERT_TRUE(write("Evenements", { { "CodeID", 3 }, { "CodeProprietaire", 1 }, { "EventType", 4 } }));
    // Links 10 and 11 go to person 1 and link 12 to event 3, which gives the 2 and the 1 expected
    // at the head of their counters.
    for (const auto &[id, owner] : { std::pair { 10, 1 }, { 11, 1 }, { 12, 3 } })
        ASSERT_TRUE(media(id, owner));
    ASSERT_TRUE(note(20, 2));
    ASSERT_TRUE(note(21, 3));
    ASSERT_TRUE(source(30, 3));
    ASSERT_TRUE(personLink(40, 3, 106));
    ASSERT_TRUE(personLink(41, 3, 100));
    EXPECT_EQ(counters("Individus", 1), QStringLiteral("2/0"));
    EXPECT_EQ(counters("Unions", 2), QStringLiteral("0/20"));
    EXPECT_EQ(counters("Evenements", 3), QStringLiteral("1/21/1/1"));

    // Links and notes first, then owners written with stale values.
    ASSERT_TRUE(media(13, 60));
    ASSERT_TRUE(note(22, 60));
    ASSERT_TRUE(source(31, 60));
    ASSERT_TRUE(personLink(42, 60, 101));
    // The row brings 7 medias and 5 witnesses, while one link of each kind is already waiting for
    // event 60. The insert has to end with 1 and 1, not with the given values or a sum.
    ASSERT_TRUE(write("Evenements",
        { { "CodeID", 60 }, { "CodeProprietaire", 1 }, { "NombreMedias", 7 }, { "NombreTemoins", 5 } }));
    ASSERT_TRUE(note(23, 70));
    ASSERT_TRUE(write("Individus", { { "CodeID", 70 }, { "CodeNote", 5 } }));
    ASSERT_TRUE(media(15, 80));
    // Here the given count is text and equals the true one, and the union has no note, so the
    // expected result is "1/0".
    ASSERT_TRUE(write("Unions", { { "CodeID", 80 }, { "NombreMedias", QStringLiteral("1") } }));
    EXPECT_EQ(counters("Evenements", 60), QStringLiteral("1/22/1/1"));
    EXPECT_EQ(counters("Individus", 70), QStringLiteral("0/23"));
    EXPECT_EQ(counters("Unions", 80), QStringLiteral("1/0"));

    // A level rolled back takes its links and rows with it.
    ASSERT_TRUE(requete.beginTransaction());
    ASSERT_TRUE(media(16, 1));
    ASSERT_TRUE(write("Individus", { { "CodeID", 90 } }));
    EXPECT_EQ(counters("Individus", 1), QStringLiteral("3/0"));
    // Only the inner level is undone: link 16 goes, so person 1 falls from 3 medias back to 2, and
    // links 10 and 11 remain.
    ASSERT_TRUE(requete.rollbackTransaction());
    EXPECT_EQ(counters("Individus", 1), QStringLiteral("2/0"));
    EXPECT_FALSE(requete.isCodeIDInTable(QStringLiteral("Individus"), 90));
    ASSERT_TRUE(requete.executeSQL(QStringLiteral("DELETE FROM LiensMedias WHERE CodeID = ?"), { 11 }));
    EXPECT_EQ(counters("Individus", 1), QStringLiteral("1/0"));

    // Failed writes leave nothing of themselves, and the work before them
    // stays in the open transaction: an identifier already used, and a
    // trigger that refuses after it has written.
    EXPECT_FALSE(write("Individus", { { "CodeID", 1 }, { "Prenoms", QStringLiteral("Autre") } }));
    // Before it refuses the link, the trigger sets the count of every person to 1000. The maximum
    // of 1 read below shows that this update was undone along with the link.
    EXPECT_FALSE(media(99, 1));
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = 1")), QStringLiteral("Jean"));
    EXPECT_FALSE(requete.isCodeIDInTable(QStringLiteral("LiensMedias"), 99));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT MAX(NombreMedias) FROM Individus")), QStringLiteral("1"));

    // Values that reach the file as null take the column defaults.
    ASSERT_TRUE(media(17, 95));
    // Filled directly rather than through setSQLValue, so that the null and the NaN get to
    // insertIntoTable as they are. SQLite stores a NaN as null, which makes both values cases of
    // the same rule.
    QVariantMap withNulls;
    withNulls.insert(QStringLiteral("CodeID"), 95);
    withNulls.insert(QStringLiteral("CodeNote"), QVariant());
    withNulls.insert(QStringLiteral("MainEventNaissanceTri"), std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(requete.insertIntoTable(QStringLiteral("Individus"), withNulls));
    EXPECT_EQ(counters("Individus", 95), QStringLiteral("1/0"));
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT MainEventNaissanceTri FROM Individus WHERE CodeID = 95")),
        QStringLiteral("100000000000.0"));
    ASSERT_TRUE(requete.commitTransaction());

    // Outside a transaction too.
    ASSERT_TRUE(note(24, 96));
    ASSERT_TRUE(write("Individus", { { "CodeID", 96 } }));
    EXPECT_EQ(counters("Individus", 96), QStringLiteral("0/24"));
    ASSERT_TRUE(media(18, 97));
    // This call gives nothing but the identifier, yet the link written earlier still has to be
    // counted. The second call finds 97 already taken and returns false.
    ASSERT_TRUE(requete.addTupleInTable(QStringLiteral("Individus"), 97));
    EXPECT_FALSE(requete.addTupleInTable(QStringLiteral("Individus"), 97));
    EXPECT_EQ(counters("Individus", 97), QStringLiteral("1/0"));
    // A last pass over all owners, after the rollback, the deletion and the failed writes, catches
    // a wrong counter on a row that was not checked one by one.
    EXPECT_EQ(ownersWithWrongCounters(db), QString());
}

} // namespace
