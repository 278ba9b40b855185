// Individual records on a family file made from the shipped scripts: the
// whole row and its full-text twin saved and read back, undo and redo,
// refusals that write nothing, and the kinship queries of a small family.
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLIndividusFullTextBatch.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Every test starts from its own family document. The records work through doc(), while value()
// runs plain SQL on the same file's connection, so a test can check the stored columns without
// relying on the loading code it is testing.
class KLRequeteIndividusTest : public KLShippedFamilyFileFixture
{
protected:
    // The base fixture has to be set up before the document is created. The assertion is fatal,
    // and a fatal failure here makes GoogleTest skip the test body, so no test runs without a
    // document.
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    // A person with every column filled, texts holding the characters that
    // SQL escaping would touch.
    static void fill(KLIndividu &p)
    {
        p.setCodeNom(77);
        p.setSexe('f');
        p.setNomTri(QStringLiteral("O'BRIEN\tO'BRIEN"));
        // The doubled single quotes are part of the text itself. A save that failed to escape
        // them, or a load that folded two into one, would give back a different string.
        p.setPrenoms(QStringLiteral("Anne ''Nan'' (dite \"Nanette\") Marie"));
        p.setPrefixe(QStringLiteral("d'"));
        p.setSuffixe(QStringLiteral("back\\slash"));
        p.setSurnom(QStringLiteral("100% \"sûre\""));
        p.setTitre(QStringLiteral("Dame d''Aulnay"));
        p.setProfession(QStringLiteral("tisserande, fileuse"));
        p.setNumero(QStringLiteral("12 ''bis''"));
        p.setSansPosterite(true);
        p.setSansAlliance(false);
        p.setSignature(2);
        p.setFiliation(5);
        p.setMarque(true);
        p.setConfidentiel(true);
        p.setSecondaire(true);
        p.setFicheComplete(true);
        p.setFicheCoherente(true);
        for (int i = 0; i < KLIndividu::kNombreChamps; ++i)
            p.setChamp(i, QStringLiteral("champ %1 '%' \\ \"").arg(i));
        // Both sort values are exact in binary floating point, so the equality test and the age
        // computed from them need no tolerance.
        p.setMainEventNaissanceTri(1000.5);
        p.setMainEventDecesTri(5000.25);
        p.setMainEventNaissanceID(91);
        p.setMainEventDecesID(92);
    }
};

TEST_F(KLRequeteIndividusTest, APersonWithParentsAndUnionsLoadsBackEqualFullyAndLightly)
{
    const qint64 pere = klNewPerson(doc(), QStringLiteral("Pierre"), 'm');
    const qint64 mere = klNewPerson(doc(), QStringLiteral("Jeanne"), 'f');
    const qint64 mari1 = klNewPerson(doc(), QStringLiteral("Louis"), 'm');
    const qint64 mari2 = klNewPerson(doc(), QStringLiteral("Paul"), 'm');

    KLIndividu anne(&doc());
    fill(anne);
    // The first save gives Anne her identifier, which the event rows seeded next need as their
    // owner.
    ASSERT_TRUE(anne.saveIndividuWithUndo().ok());
    // The save keeps main events that are the person's own: a birth and a
    // death whose sort values the row takes.
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) "
                        "VALUES (91, %1, 4, 1000.5, '1 JAN 1800'), (92, %1, 12, 5000.25, '1 JAN 1850');")
             .arg(anne.codeID()));
    // Set again now that events 91 and 92 exist and belong to Anne. During the first save there
    // were no such rows.
    anne.setMainEventNaissanceID(91);
    anne.setMainEventDecesID(92);
    ASSERT_TRUE(anne.saveIndividuWithUndo().ok());
    KLRequeteUnions unions(&doc());
    // The parents are linked by identifier, straight in the file. The object anne knows nothing of
    // it, which is why the expected copy is completed by hand below.
    ASSERT_TRUE(unions.addLiensParentsForPereID(pere, mere, anne.codeID()).ok());
    ASSERT_TRUE(unions.addUnionForEpouxID(mari1, anne.codeID()).ok());
    ASSERT_TRUE(unions.addUnionForEpouxID(mari2, anne.codeID()).ok());
    // A union with a wife and no husband. It brings the number of Anne's unions to three, with the
    // two marriages above.
    KLUnion seule(&doc());
    seule.setEpouseID(anne.codeID());
    ASSERT_TRUE(seule.saveUnionWithoutUndo().ok());
    klEndTurn();

    // The expected record is what was saved, plus the parents linked afterwards. The parents'
    // union and the two dates are copied from the loaded record because the file sets them, so the
    // equality below says nothing about those three values.
    KLIndividu expected = anne;
    expected.setCodePere(pere);
    expected.setCodeMere(mere);
    const KLIndividu loaded(anne.codeID(), &doc());
    expected.setCodeUnionParents(loaded.codeUnionParents());
    expected.setDateCreation(loaded.dateCreation());
    expected.setDateModification(loaded.dateModification());
    // The equality cannot catch a missing parents' union, since that value was copied from the
    // loaded record. This line checks that the link was really made.
    EXPECT_NE(loaded.codeUnionParents(), 0);
    EXPECT_TRUE(loaded == expected) << qPrintable(loaded.description());
    EXPECT_EQ(loaded.prenoms(), anne.prenoms()) << "texts come back exactly as typed";
    EXPECT_EQ(loaded.champ(3), QStringLiteral("champ 3 '%' \\ \""));
    EXPECT_EQ(loaded.titre(), QStringLiteral("Dame d''Aulnay"));
    EXPECT_EQ(KLRequeteIndividus(&doc()).allUnionsIdForIndividu(anne.codeID()).size(), 3);

    // A light record leaves the columns it does not read at their defaults. The mark was saved as
    // true but reads false here, so a light record does not show the whole row.
    const KLIndividu light = KLIndividu::initLightWithCodeID(anne.codeID(), &doc());
    EXPECT_EQ(light.codeNom(), 77);
    EXPECT_EQ(light.nomTri(), anne.nomTri());
    EXPECT_EQ(light.prenoms(), anne.prenoms());
    EXPECT_EQ(light.sexe(), 'f');
    EXPECT_EQ(light.mainEventNaissanceID(), 91);
    EXPECT_EQ(light.mainEventDecesID(), 92);
    EXPECT_TRUE(light.titre().isEmpty()) << "the light load reads only its columns";
    EXPECT_FALSE(light.marque());

    // The age at death is derived by the save from the two main events: 5000.25 - 1000.5 =
    // 3999.75.
    EXPECT_EQ(
        value(QStringLiteral("SELECT AgeAuDecesTri FROM Individus WHERE CodeID = %1;").arg(anne.codeID())),
        QStringLiteral("3999.75"));
}

TEST_F(KLRequeteIndividusTest, TheFullTextRowFollowsFirstNamesAndProfessions)
{
    KLIndividu p(&doc());
    p.setCodeNom(1);
    p.setPrenoms(QStringLiteral("Émile (dit Milo)"));
    p.setProfession(QStringLiteral("Maréchal-ferrant"));
    ASSERT_TRUE(p.saveIndividu().ok());
    const QString id = QString::number(p.codeID());
    // The full-text row holds capitals without accents and keeps the text in parentheses, so a
    // nickname can be searched. The search column of Individus, checked next, drops it.
    EXPECT_EQ(value(QStringLiteral("SELECT PrenomsUCD || '|' || ProfessionUCD FROM IndividusFullText "
                                   "WHERE XrefIndividu = %1;")
                        .arg(id)),
        QStringLiteral("EMILE (DIT MILO)|MARECHAL-FERRANT"));
    EXPECT_EQ(value(QStringLiteral("SELECT PrenomsUCD FROM Individus WHERE CodeID = %1;").arg(id)),
        QStringLiteral("EMILE"))
        << "the row's search form has no comments";

    p.setPrenoms(QStringLiteral("Jules"));
    p.setProfession(QStringLiteral("Meunier"));
    ASSERT_TRUE(p.saveIndividu().ok());
    // The count of 1 shows that a second save replaces the full-text row. An added row would leave
    // the old first names searchable.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || PrenomsUCD || '|' || ProfessionUCD "
                                   "FROM IndividusFullText WHERE XrefIndividu = %1;")
                        .arg(id)),
        QStringLiteral("1|JULES|MEUNIER"));
    // MATCH reads the full-text index and not the stored column, so this proves that the index
    // followed the change too.
    EXPECT_EQ(value(QStringLiteral("SELECT XrefIndividu FROM IndividusFullText "
                                   "WHERE IndividusFullText MATCH 'JUL*';")),
        id);
    EXPECT_EQ(
        value(QStringLiteral("SELECT docid FROM IndividusFullText WHERE XrefIndividu = %1;").arg(id)), id)
        << "the row is reached by its row id";

    // A person whose row was placed before its first save (as an import
    // places its rows) gets one full-text row, under its own identifier.
    KLIndividu placed(&doc());
    // The identifier is taken and the bare row inserted by hand, so the save meets a person who
    // already has a row in Individus but none in the full-text table.
    placed.setCodeID(KLRequete(&doc()).nextID());
    ASSERT_TRUE(KLRequete(&doc()).addTupleInTable(QStringLiteral("Individus"), placed.codeID()));
    placed.setCodeNom(1);
    placed.setPrenoms(QStringLiteral("Rose"));
    // The first save has to create the missing full-text row and the second has to find it again.
    // A duplicate would appear in the group_concat below as a second entry after a comma.
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(placed.saveIndividu().ok());
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(docid || '|' || PrenomsUCD) FROM IndividusFullText "
                                   "WHERE XrefIndividu = %1;")
                        .arg(placed.codeID())),
        QStringLiteral("%1|ROSE").arg(placed.codeID()));
}

TEST_F(KLRequeteIndividusTest, ABatchHoldsTheFullTextRowsOfNewPersonsUntilWritten)
{
    KLIndividu before(&doc());
    before.setCodeNom(1);
    before.setPrenoms(QStringLiteral("Rose"));
    ASSERT_TRUE(before.saveIndividu().ok());
    // Lists the whole full-text table in row id order, so one comparison catches missing, extra
    // and altered rows alike.
    const QString rows = QStringLiteral(
        "SELECT group_concat(XrefIndividu || '=' || PrenomsUCD || '|' || ProfessionUCD, ' ') FROM (SELECT * "
        "FROM IndividusFullText ORDER BY docid)");
    const QString base = value(rows);
    // The first pass drops the batch without writing it and the second writes it. Both start from
    // the same file, because the transaction is rolled back at the end of each pass.
    for (const bool written : { false, true }) {
        SCOPED_TRACE(written);
        // Declared outside the inner block, so the batch is gone before the transaction ends.
        // Nothing commits it, so leaving the loop body rolls the pass back.
        KLTransaction tx(familyConnection());
        // Lives outside the batch's block because its identifier is still needed once the batch is
        // gone.
        KLIndividu added(&doc());
        {
            KLIndividusFullTextBatch batch(&doc());
            // The saves below are not handed the batch. It is found through its document, so
            // creating it is enough to make them use it.
            EXPECT_EQ(KLIndividusFullTextBatch::current(&doc()), &batch);
            added.setCodeNom(1);
            added.setPrenoms(QStringLiteral("Jules"));
            ASSERT_TRUE(added.saveIndividu().ok());
            // Saved again while it waits: the batch keeps the last texts.
            added.setPrenoms(QStringLiteral("Jules Marie"));
            added.setProfession(QStringLiteral("Meunier"));
            // By now the person has an identifier and a row in Individus, yet its full-text row is
            // still only in the batch. The save must change the waiting texts and not look for a
            // row in the table.
            ASSERT_TRUE(added.saveIndividu().ok());
            // A person of the file keeps its own row, written at once.
            before.setProfession(QStringLiteral("Tisserande"));
            ASSERT_TRUE(before.saveIndividu().ok());
            // While the batch is open, the table shows the change to Rose but not yet Jules, even
            // though his row in Individus is saved.
            EXPECT_EQ(value(rows), QStringLiteral("%1=ROSE|TISSERANDE").arg(before.codeID()));
            if (written) {
                EXPECT_TRUE(batch.write());
            }
        }
        // Leaving the block ends the batch whether or not it was written, so later saves write
        // their full-text rows directly again.
        EXPECT_EQ(KLIndividusFullTextBatch::current(&doc()), nullptr);
        // Without write() the waiting row is lost: Jules has a person row but cannot be searched.
        // With it, the row holds the texts of his second save.
        EXPECT_EQ(value(rows),
            written ? QStringLiteral("%1=ROSE|TISSERANDE %2=JULES MARIE|MEUNIER")
                          .arg(before.codeID())
                          .arg(added.codeID())
                    : QStringLiteral("%1=ROSE|TISSERANDE").arg(before.codeID()));
        if (written) {
            EXPECT_EQ(
                value(QStringLiteral("SELECT XrefIndividu FROM IndividusFullText WHERE IndividusFullText "
                                     "MATCH 'MEUN*'")),
                QString::number(added.codeID()));
        }
        // Rolled back: the file as it was.
    }
    EXPECT_EQ(value(rows), base);
}

// The rows a batch holds are indexed as a whole: the table writes them as one
// segment, at the commit, not one segment a person.
TEST_F(KLRequeteIndividusTest, ABatchIsIndexedAsOneSegment)
{
    // In SQLite's full-text tables the _segdir table has one row for each segment of the index, so
    // counting its rows counts the segments.
    const QString segments = QStringLiteral("SELECT count(*) FROM IndividusFullText_segdir");
    // Taken as a starting point, so the test does not depend on how many segments the new file
    // already has.
    const qint64 before = value(segments).toLongLong();
    {
        KLTransaction tx(familyConnection());
        KLIndividusFullTextBatch batch(&doc());
        for (int i = 0; i < 20; ++i) {
            KLIndividu person(&doc());
            person.setCodeNom(1);
            person.setPrenoms(QStringLiteral("Jules%1").arg(i));
            ASSERT_TRUE(person.saveIndividu().ok());
        }
        // The batch has to be written before the commit, so that its twenty rows belong to the
        // transaction and are indexed together.
        ASSERT_TRUE(batch.write());
        ASSERT_TRUE(tx.commit());
    }
    // One more segment for twenty persons. Rows indexed one by one would have added more, and the
    // search below shows that all twenty are still found.
    EXPECT_EQ(value(segments).toLongLong(), before + 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM IndividusFullText WHERE IndividusFullText MATCH "
                                   "'JULES*'")),
        QStringLiteral("20"));
}

// Files of older versions number their full-text rows on their own: a row's
// id need not be its person's, and may be another person's identifier.
TEST_F(KLRequeteIndividusTest, FullTextRowsWhoseRowIdsAreNotTheirPersonsAreFoundByTheirPerson)
{
    const qint64 jean = klNewPerson(doc(), QStringLiteral("Jean"));
    const qint64 marie = klNewPerson(doc(), QStringLiteral("Marie"));
    // Marie's row id is Jean's identifier; Jean's is one the file will hand
    // out.
    const qint64 next = 5000;
    // Rebuilds the table with crossed numbers: Marie's row sits at Jean's identifier, and Jean's
    // row at 5000, which no person has yet. Any code that takes the row id for the person now
    // reaches the wrong row.
    seed(QStringLiteral("DELETE FROM IndividusFullText;"
                        "INSERT INTO IndividusFullText (docid, XrefIndividu, PrenomsUCD, ProfessionUCD) "
                        "VALUES (%1, %2, 'MARIE', ''), (%3, %1, 'JEAN', '');")
             .arg(jean)
             .arg(marie)
             .arg(next));
    const QString rows = QStringLiteral(
        "SELECT group_concat(XrefIndividu || '=' || PrenomsUCD, ',') FROM (SELECT * FROM IndividusFullText "
        "ORDER BY XrefIndividu)");

    // Saving Jean under a new first name must look for the row by XrefIndividu. Going by row id
    // would overwrite Marie's texts.
    KLIndividu paul(jean, &doc());
    paul.setPrenoms(QStringLiteral("Paul"));
    ASSERT_TRUE(paul.saveIndividu().ok());
    EXPECT_EQ(value(rows), QStringLiteral("%1=PAUL,%2=MARIE").arg(jean).arg(marie))
        << "the person's own row changes, and no other";

    // A new person whose identifier another row holds as its id.
    KLRequete(&doc()).setNextID(next);
    KLIndividu rose(&doc());
    rose.setCodeNom(1);
    rose.setPrenoms(QStringLiteral("Rose"));
    ASSERT_TRUE(rose.saveIndividu().ok());
    // Fatal, because the case is only tested if Rose really received the number already in use.
    ASSERT_EQ(rose.codeID(), next);
    EXPECT_EQ(value(rows), QStringLiteral("%1=PAUL,%2=MARIE,%3=ROSE").arg(jean).arg(marie).arg(next));

    // The same for a person whose row waits in a batch.
    seed(QStringLiteral("UPDATE IndividusFullText SET docid = %1 WHERE XrefIndividu = %2;")
             .arg(next + 1000)
             .arg(jean));
    KLRequete(&doc()).setNextID(next + 1000);
    {
        KLTransaction tx(familyConnection());
        KLIndividusFullTextBatch batch(&doc());
        KLIndividu jules(&doc());
        jules.setCodeNom(1);
        jules.setPrenoms(QStringLiteral("Jules"));
        ASSERT_TRUE(jules.saveIndividu().ok());
        ASSERT_EQ(jules.codeID(), next + 1000);
        ASSERT_TRUE(batch.write());
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(value(rows),
        QStringLiteral("%1=PAUL,%2=MARIE,%3=ROSE,%4=JULES").arg(jean).arg(marie).arg(next).arg(next + 1000));
    // Jules's row cannot have his identifier as its row id. The search must still lead to him,
    // through XrefIndividu.
    EXPECT_EQ(value(QStringLiteral("SELECT XrefIndividu FROM IndividusFullText WHERE IndividusFullText "
                                   "MATCH 'JULES'")),
        QString::number(next + 1000));

    // Deleted and put back, the person's row keeps its id and its texts.
    const QString marieRow
        = QStringLiteral("SELECT docid || '|' || PrenomsUCD FROM IndividusFullText WHERE XrefIndividu = %1")
              .arg(marie);
    const QString before = value(marieRow);
    // Marie's row still has Jean's identifier as its row id. Deleting her must remove that row and
    // leave Jean's, now Paul's, at 6000.
    ASSERT_TRUE(KLRequeteIndividus(&doc()).deleteIndividu(marie, true).ok());
    EXPECT_EQ(value(marieRow), QStringLiteral("<none>"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT PrenomsUCD FROM IndividusFullText WHERE XrefIndividu = %1").arg(jean)),
        QStringLiteral("PAUL"));
    klEndTurn();
    // The row comes back with its old row id, not one renumbered to Marie's identifier, as the
    // comparison includes the docid.
    doc().undoManager()->undo();
    EXPECT_EQ(value(marieRow), before);
}

TEST_F(KLRequeteIndividusTest, UndoRestoresThePreviousRowAndRedoTheNewOne)
{
    KLIndividu p(&doc());
    p.setCodeNom(1);
    p.setPrenoms(QStringLiteral("Avant"));
    ASSERT_TRUE(p.saveIndividuWithUndo().ok());
    // Closes the undo step. Without it the creation and the change below could not be counted on
    // to be undone one at a time.
    klEndTurn();
    const qint64 id = p.codeID();
    p.setPrenoms(QStringLiteral("Après l'été"));
    ASSERT_TRUE(p.saveIndividuWithUndo().ok());
    klEndTurn();

    KLUndoManager &undo = *doc().undoManager();
    undo.undo();
    // Loads a fresh record for each check, because p keeps its last texts in memory whatever undo
    // does to the file.
    EXPECT_EQ(KLIndividu(id, &doc()).prenoms(), QStringLiteral("Avant"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT PrenomsUCD FROM IndividusFullText WHERE XrefIndividu = %1;").arg(id)),
        QStringLiteral("AVANT"));
    undo.redo();
    EXPECT_EQ(KLIndividu(id, &doc()).prenoms(), QStringLiteral("Après l'été"));

    // The first undo takes back the change of first names and the second takes back the creation.
    undo.undo();
    undo.undo();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1;").arg(id)),
        QStringLiteral("0"))
        << "undoing the creation deletes the person";
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM IndividusFullText WHERE XrefIndividu = %1;").arg(id)),
        QStringLiteral("0"));
    undo.redo();
    EXPECT_EQ(KLIndividu(id, &doc()).prenoms(), QStringLiteral("Avant"))
        << "redo puts it back under its identifier";
    undo.redo();
    EXPECT_EQ(KLIndividu(id, &doc()).prenoms(), QStringLiteral("Après l'été"));
}

TEST_F(KLRequeteIndividusTest, RefusedSavesWriteNothingAndRegisterNoUndo)
{
    KLUndoManager &undo = *doc().undoManager();
    // Kept to show that a refused person does not use up a number from the file's counter.
    const QString nextID = value(QStringLiteral("SELECT NextID FROM Preferences;"));

    KLIndividu sansNom(&doc());
    sansNom.setPrenoms(QStringLiteral("Anonyme"));
    // First names alone are not enough: without a name code the save is refused before anything is
    // written.
    EXPECT_EQ(sansNom.saveIndividuWithUndo().code(), KLErrorCode::RecordIncomplete);
    EXPECT_EQ(sansNom.codeID(), 0) << "no identifier is spent on a person that is not written";
    EXPECT_EQ(value(QStringLiteral("SELECT NextID FROM Preferences;")), nextID);

    const qint64 id = klNewPerson(doc(), QStringLiteral("Jean"));
    klEndTurn();
    // Read after the step is closed. Each refusal below must leave it unchanged, or undo would
    // offer a step that changed nothing.
    const qint64 counter = undo.compteur();

    // A statement fails halfway (after the row, in the full-text row): the
    // whole save is rolled back.
    seed(QStringLiteral("CREATE TEMP TRIGGER fail_update AFTER UPDATE ON Individus "
                        "BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
    KLIndividu p(id, &doc());
    p.setPrenoms(QStringLiteral("Jacques"));
    EXPECT_EQ(p.saveIndividuWithUndo().code(), KLErrorCode::RecordWriteFailed);
    EXPECT_EQ(KLIndividu(id, &doc()).prenoms(), QStringLiteral("Jean"));
    EXPECT_EQ(undo.compteur(), counter);
    seed(QStringLiteral("DROP TRIGGER fail_update;"));

    seed(QStringLiteral("CREATE TEMP TRIGGER fail_insert AFTER INSERT ON Individus "
                        "BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
    KLIndividu nouveau(&doc());
    nouveau.setCodeNom(1);
    EXPECT_EQ(nouveau.saveIndividuWithUndo().code(), KLErrorCode::RecordWriteFailed);
    EXPECT_EQ(nouveau.codeID(), 0) << "a failed insert gives the identifier back";
    EXPECT_EQ(undo.compteur(), counter);
    seed(QStringLiteral("DROP TRIGGER fail_insert;"));

    // A record whose row was deleted by another operation.
    KLIndividu stale(id, &doc());
    seed(QStringLiteral("DELETE FROM Individus WHERE CodeID = %1;").arg(id));
    stale.setPrenoms(QStringLiteral("Revenant"));
    EXPECT_EQ(stale.saveIndividuWithUndo().code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1;").arg(id)),
        QStringLiteral("0"));
    EXPECT_EQ(undo.compteur(), counter);

    // A person of a negative identifier is new.
    KLIndividu negatif(-3, &doc());
    negatif.setCodeNom(1);
    ASSERT_TRUE(negatif.saveIndividu().ok());
    EXPECT_GT(negatif.codeID(), 0);
}

TEST_F(KLRequeteIndividusTest, ASaveWritesThePersonsAgeInEachUnion)
{
    const qint64 mari = klNewPerson(doc(), QStringLiteral("Louis"), 'm');
    const qint64 femme = klNewPerson(doc(), QStringLiteral("Rose"), 'f');
    // Louis's birth, which his save takes as his main birth.
    seed(QStringLiteral(
        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri, DateGed) "
        "VALUES (950, %1, 4, 1000, '1800');"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES (900, %1, %2, 9000);"
        "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES (901, %1, 0, 0);")
             .arg(mari)
             .arg(femme));
    KLIndividu louis(mari, &doc());
    ASSERT_TRUE(louis.saveIndividu().ok());
    KLIndividu rose(femme, &doc());
    ASSERT_TRUE(rose.saveIndividu().ok());
    EXPECT_EQ(dumpTable(QStringLiteral("Unions")).size(), 2);
    // Louis's age is 9000 - 1000 = 8000. The values print as 8000.0 and 0.0 because SQLite keeps
    // the decimal point when it joins a real number to text.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT AgeUnionEpouxTri || '|' || AgeUnionEpouseTri FROM Unions WHERE CodeID = 900;")),
        QStringLiteral("8000.0|0.0"))
        << "no birth date gives 0";
    // Subtracting without checking would give 0 - 1000 = -1000 for this union.
    EXPECT_EQ(value(QStringLiteral("SELECT AgeUnionEpouxTri FROM Unions WHERE CodeID = 901;")),
        QStringLiteral("0.0"))
        << "no marriage date gives 0";
}

// The family of the kinship queries:
//   Pierre (m) ∞ Jeanne (f): Anne 1802, Luc undated, Marc 1799
//   Pierre ∞ Rose (f), a remarriage dated before: Paul 1810 (half-brother)
//   Jeanne alone (single-parent union): Zoé 1805
//   Orphée: no parents.
class KLKinship : public KLRequeteIndividusTest
{
protected:
    void SetUp() override
    {
        KLRequeteIndividusTest::SetUp();
        // The rows are inserted directly, so no save adjusts them. Sexe holds character codes: 109
        // is 'm', 102 'f' and 63 '?'. An undated birth is a very large sort value in Individus and
        // so sorts last by itself, while an undated marriage or event is 0 and would sort first.
        seed(QStringLiteral(
            "INSERT INTO Individus (CodeID, CodeNom, Sexe, Prenoms, CodePere, CodeMere, CodeUnionParents, "
            "MainEventNaissanceTri) VALUES "
            "(10, 1, 109, 'Pierre', 0, 0, 0, 100000000000.0),"
            "(11, 1, 102, 'Jeanne', 0, 0, 0, 100000000000.0),"
            "(12, 1, 102, 'Rose', 0, 0, 0, 100000000000.0),"
            "(20, 1, 102, 'Anne', 10, 11, 50, 1802.0),"
            "(21, 1, 109, 'Luc', 10, 11, 50, 100000000000.0),"
            "(22, 1, 109, 'Marc', 10, 11, 50, 1799.0),"
            "(23, 1, 109, 'Paul', 10, 12, 51, 1810.0),"
            "(24, 1, 102, 'Zoé', 0, 11, 52, 1805.0),"
            "(25, 1, 63, 'Orphée', 0, 0, 0, 100000000000.0);"
            "INSERT INTO Unions (CodeID, Epoux, Epouse, MainEventMariageTri) VALUES "
            "(50, 10, 11, 1795.0), (51, 10, 12, 1790.0), (52, 0, 11, 0);"
            "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri) VALUES "
            "(60, 20, 8, 1750.0), (61, 20, 4, 0), (62, 21, 12, 0), (63, 21, 6, 1900.0),"
            "(64, 22, 8, 1750.0), (65, 22, 4, 1751.0), (66, 22, 8, 0);"));
    }
};

TEST_F(KLKinship, FathersMothersSpousesAndUnions)
{
    KLRequeteIndividus r(&doc());
    EXPECT_TRUE(r.isPere(10));
    EXPECT_FALSE(r.isMere(10));
    EXPECT_TRUE(r.isMere(11));
    EXPECT_FALSE(r.isPere(11)) << "a woman whose children are recorded as hers is no father";
    EXPECT_FALSE(r.isPere(25));

    EXPECT_EQ(r.conjointsIdForIndividu(10, 'm'), (QList<qint64> { 11, 12 }));
    EXPECT_EQ(r.conjointsIdForIndividu(11, 'f'), (QList<qint64> { 10, 0 }))
        << "0 for the single-parent union";
    using Order = KLRequeteIndividus::ConjointsOrder;
    // Rose's marriage is at 1790 and Jeanne's at 1795, so this order reverses the one given by
    // default.
    EXPECT_EQ(r.conjointsIdForIndividu(10, 'm', Order::Mariages), (QList<qint64> { 12, 11 }))
        << "Rose married first";
    seed(QStringLiteral("UPDATE Unions SET MainEventMariageTri = 0 WHERE CodeID = 51;"));
    EXPECT_EQ(r.conjointsIdForIndividu(10, 'm', Order::Mariages), (QList<qint64> { 11, 12 }))
        << "the undated marriage last";
    // Puts the date back, because the next check expects union 51 ahead of 50.
    seed(QStringLiteral("UPDATE Unions SET MainEventMariageTri = 1790.0 WHERE CodeID = 51;"));
    EXPECT_EQ(r.unionsIdForIndividu(10, 'm'), (QList<qint64> { 51, 50 })) << "by marriage date";
    EXPECT_EQ(r.unionsIdForIndividu(11, 'f'), (QList<qint64> { 50 })) << "no single-parent union";
    EXPECT_EQ(r.allUnionsIdForIndividu(11), (QList<qint64> { 50, 52 }));
    // Only union 50 counts for Jeanne. Her union without a husband is listed by
    // allUnionsIdForIndividu but not counted here.
    EXPECT_EQ(r.nombreUnionsForIndividu(11), 1);
    EXPECT_EQ(r.nombreUnionsForIndividu(25), 0);
    EXPECT_EQ(r.nombreEnfantsForIndividu(10, true), 4);
    EXPECT_EQ(r.nombreEnfantsForIndividu(11, false), 4);
}

TEST_F(KLKinship, ChildrenAndSiblingsComeByBirthUndatedLast)
{
    KLRequeteIndividus r(&doc());
    // Marc 1799, Anne 1802, Zoé 1805, then Luc, who has no birth date.
    EXPECT_EQ(r.enfantsIdForIndividu(11, 'f'), (QList<qint64> { 22, 20, 24, 21 }));
    EXPECT_EQ(r.enfantsIdForIndividu(10, 'm'), (QList<qint64> { 22, 20, 23, 21 }));
    EXPECT_TRUE(r.enfantsIdForIndividu(25, '?').isEmpty());
    // Pierre, Jeanne, Rose and Orphée have 0 as both parents, so a plain search for children of 0
    // would return them.
    EXPECT_TRUE(r.enfantsIdForIndividu(0, '?').isEmpty()) << "no one is the child of nobody";

    // Anne, Luc and Marc match through both parents but appear once. Zoé comes through the mother
    // and Paul through the father, and all are merged in one order of birth.
    EXPECT_EQ(r.fratrieIdForIndividu(20, 10, 11), (QList<qint64> { 22, 20, 24, 23, 21 }))
        << "full and half siblings on both sides, the person included";
    // A father of 0 means unknown and must match nothing. Otherwise the other persons without a
    // father would become Zoé's siblings.
    EXPECT_EQ(r.fratrieIdForIndividu(24, 0, 11), (QList<qint64> { 22, 20, 24, 21 }));
    EXPECT_EQ(r.fratrieIdForIndividu(23, 10, 0), (QList<qint64> { 22, 20, 23, 21 }));
    EXPECT_TRUE(r.fratrieIdForIndividu(25, 0, 0).isEmpty());
}

TEST_F(KLKinship, MainEventsPreferDatedThenTheMajorType)
{
    KLRequeteIndividus r(&doc());
    EXPECT_EQ(r.mainEventNaissanceForIndiId(20), 60) << "a dated baptism beats an undated birth";
    // The baptism is earlier, 1750 against 1751, but once both are dated the type decides and not
    // the date.
    EXPECT_EQ(r.mainEventNaissanceForIndiId(22), 65) << "a dated birth beats a dated baptism";
    EXPECT_EQ(r.mainEventDecesForIndiId(21), 63) << "a dated burial beats an undated death";
    EXPECT_EQ(r.mainEventDecesForIndiId(25), 0);
    // This query orders by the sort value alone, so event 66 at 0 comes before event 64 at 1750.
    // The main event queries above prefer the dated one.
    EXPECT_EQ(r.codeEventOfType(8, 22), 66) << "the undated event comes first";
    EXPECT_EQ(r.codeEventOfType(12, 20), 0);
}

// Among events of the same preferred type, a birth is the earliest one and
// a death the first stored one; a death beats a burial whatever their dates.
TEST_F(KLKinship, MainEventsOfOneTypeAreTheEarliestBirthAndTheFirstStoredDeath)
{
    seed(QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType, DateTri) VALUES "
                        "(70, 23, 12, 1900.0), (71, 23, 12, 1850.0), (72, 23, 6, 1800.0),"
                        "(73, 24, 4, 1820.0), (74, 24, 4, 1810.0), (75, 24, 8, 1800.0), (76, 24, 6, 0);"));
    KLRequeteIndividus r(&doc());
    // Event 70 wins although 71 is earlier, 1850 against 1900, because it was stored first. The
    // burial at 1800 is earlier still and loses by its type.
    EXPECT_EQ(r.mainEventDecesForIndiId(23), 70);
    // Of the two births, 1810 comes before 1820. The baptism at 1800 does not count once there is
    // a dated birth.
    EXPECT_EQ(r.mainEventNaissanceForIndiId(24), 74);
    EXPECT_EQ(r.mainEventDecesForIndiId(24), 76) << "an undated burial when it is the only one";
    EXPECT_EQ(r.mainEventNaissanceForIndiId(23), 0);
}

TEST_F(KLKinship, EveryPersonByNameThenFirstNames)
{
    const QList<qint64> all = KLRequeteIndividus(&doc()).fastArrayIndividus();
    // All nine persons share the same name code, so only the first names decide the order here.
    EXPECT_EQ(all.size(), 9);
    EXPECT_EQ(all.first(), 20) << "Anne";
    EXPECT_EQ(all.last(), 24) << "Zoé";
}

} // namespace
