// The comparison of two individuals of a family file and their merge,
// checked on the file itself.
#include "Doublons/KLFusionIndividus.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

namespace
{

// Each test saves persons, events, unions and links into a fresh family document, compares two
// persons with afficheFusionWithIndiA, and then reads the rows or merges them with fusionne. The
// comparison has to come first, because clicks and the merge work on the rows it builds in
// arrayFusion. Rows in conflict must be settled by clicks before fusionne, which otherwise returns
// MergeConflict. A is the person who survives and B the one who is deleted, so results are read
// back by SQL through ids kept from the setup.
class KLFusionIndividusTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
    }
    void TearDown() override
    {
        // The wait stands before the base TearDown because doc() is the document of the base
        // fixture: a Sosa calculation still running must end while that document is there.
        doc().WaitUntilCalculSosaFinish();
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }

    // The sex is passed as a character code: 'm' by default, 'f' or '?' from the tests.
    qint64 person(const QString &prenoms, qint64 sexe = 'm') { return klNewPerson(doc(), prenoms, sexe); }
    // Returns the id of the saved event, which the tests later use in SQL. The check is EXPECT
    // because ASSERT cannot be used in a function that returns a value; a failed save is reported
    // and the test goes on.
    qint64 event(qint64 owner, qint64 type, const QString &date)
    {
        KLEvenement e(&doc());
        e.setCodeProprietaire(owner);
        e.setEventType(type);
        e.setDateGed(date);
        EXPECT_TRUE(klShown(e.saveEvenement()));
        return e.codeID();
    }
    // The husband comes first, the wife second. A failure is reported and gives 0, since value()
    // may be read only from a result that is ok.
    qint64 couple(qint64 epoux, qint64 epouse)
    {
        auto made = KLRequeteUnions(&doc()).addUnionForEpouxID(epoux, epouse);
        EXPECT_TRUE(made.ok());
        return made.ok() ? made.value() : 0;
    }
    // Both parents and the child must be saved beforehand, as only ids are passed. A mother of 0
    // stands for no known mother, as in child(pere, 0, b).
    void child(qint64 pere, qint64 mere, qint64 enfant)
    {
        EXPECT_TRUE(klShown(KLRequeteUnions(&doc()).addLiensParentsForPereID(pere, mere, enfant)));
    }
    qint64 note(qint64 owner, qint64 type, const QString &text)
    {
        KLNote n(&doc(), type);
        n.setCodeProprietaire(owner);
        n.setNote(text);
        EXPECT_TRUE(klShown(n.saveNote()));
        return n.codeID();
    }
    // The source is saved before the link because the link needs its id. What comes back is the id
    // of the link, not of the source, so that a test can follow which owner that row points to
    // after a merge.
    qint64 citation(qint64 owner)
    {
        KLSource source(&doc());
        source.setTitre(QStringLiteral("Registre"));
        EXPECT_TRUE(klShown(source.saveSource()));
        KLLienSource lien(&doc());
        lien.setXrefProprietaire(owner);
        lien.setXrefSource(source.codeID());
        EXPECT_TRUE(klShown(lien.saveLienSource()));
        return lien.codeID();
    }
    // The event is the origin of the link and the person its destination; the merge test reads
    // them back in this order as "deces|temoin".
    qint64 witness(qint64 event, qint64 temoin)
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(event);
        lien.setXrefDestination(temoin);
        lien.setTypeLienIndividu(101);
        EXPECT_TRUE(klShown(lien.saveLienIndividu()));
        return lien.codeID();
    }
    // Both ends are persons here, unlike in witness(), and the direction counts: one test links A
    // to B, another B to A.
    qint64 personLink(qint64 origine, qint64 destination)
    {
        KLLienIndividu lien(&doc());
        lien.setXrefOrigine(origine);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(3);
        EXPECT_TRUE(klShown(lien.saveLienIndividu()));
        return lien.codeID();
    }
    qint64 media(qint64 owner, const QString &name)
    {
        klAttachMedia(doc(), owner, klPicture(root.filePath(name)));
        // The new link is taken as the last one listed for the owner. The owner may be a person or
        // an event.
        return KLRequeteMedias(&doc()).liensMediaIdForProprietaire(owner).last();
    }
    // The row of the key after the given index; -1 when none.
    static qsizetype rowOf(const KLFusionIndividus &fusion, const QString &key, qsizetype after = -1)
    {
        // The search starts one past the given index, so the default of -1 begins at row 0. With
        // event headers at rows 5 and 7, the first call gives 5 and a call with after = 5 gives 7.
        // Passing on a -1 from a failed search would start again at the top, so check the first
        // result where it matters.
        for (qsizetype i = after + 1; i < fusion.arrayFusion().size(); ++i) {
            if (fusion.arrayFusion().at(i).strKVC() == key)
                return i;
        }
        return -1;
    }
    static QStringList keysOf(const KLFusionIndividus &fusion)
    {
        QStringList keys;
        // A row becomes "level:key", for example "1:dateGed" for a date under its event header.
        // Rows without a key, such as the one that opens a section, give "0:".
        for (const KLFusionLigne &ligne : fusion.arrayFusion())
            keys << QStringLiteral("%1:%2").arg(ligne.level()).arg(ligne.strKVC());
        return keys;
    }
    // Every click that a user needs to settle the conflicts: side B.
    static void settleWithB(KLFusionIndividus &fusion)
    {
        // The type of the row is read again at each step, after the earlier clicks have had their
        // effect. Rows that are not in conflict keep their proposal, so joined first names or a
        // row dropped earlier are left alone.
        for (qsizetype i = 0; i < fusion.arrayFusion().size(); ++i) {
            if (fusion.arrayFusion().at(i).cellTypeR() == KLFusionLigne::kConflit)
                fusion.didClickInCell(i, QStringLiteral("indiB"));
        }
    }
};

TEST_F(KLFusionIndividusTest, TheComparisonListsItsRowsInOrder)
{
    const qint64 a = person(QStringLiteral("Luc Marc"));
    // The unknown sex against A's 'm' is what puts the sex row in conflict.
    const qint64 b = person(QStringLiteral("Luc Paul"), '?');
    const qint64 pere = person(QStringLiteral("Pierre"));
    child(pere, 0, b);
    event(a, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    event(b, KLEvenement::kNaissance, QStringLiteral("2 FEB 1850"));
    event(b, KLEvenement::kDeces, QStringLiteral("1900"));
    // Marie is the spouse in both couples, which is what lets the two unions be paired in one
    // group instead of being listed apart.
    const qint64 s = person(QStringLiteral("Marie"), 'f');
    couple(a, s);
    couple(b, s);
    const qint64 lien = personLink(a, b);
    (void)lien;

    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, b);
    // The order is part of the check, because the lines below address rows by index: 3 is the sex,
    // 5 and 6 the birth header and its date, 7 B's death, 10 the father, 15 and 16 the link
    // between A and B. A row added or moved in the comparison shifts these numbers.
    const QStringList expected = {
        "0:", "0:codeNom", "0:prenoms", "0:sexe", // identity
        "0:", "0:eventType", "1:dateGed", "0:eventType", "1:dateGed", // events: births paired, B's death
        "0:", "0:codePere", // parents
        "0:_codeIDUnion", "1:codeIDUnion", "1:typeUnion", // the union pair (same spouse)
        "0:", "1:codeID", "1:codeID", // the link between A and B, once on each side
    };
    EXPECT_EQ(keysOf(fusion), expected);

    const auto &rows = fusion.arrayFusion();
    // First names joined, sexes in conflict, the father on B's side only.
    EXPECT_EQ(rows.at(2).strIndiR(), QStringLiteral("Luc Marc Paul "));
    EXPECT_EQ(rows.at(3).strIndiA(), QStringLiteral("M"));
    EXPECT_EQ(rows.at(3).strIndiB(), QStringLiteral("?"));
    EXPECT_EQ(rows.at(3).cellTypeR(), KLFusionLigne::kConflit);
    // QString() compares equal to any empty string, so this asks for no text on A's side, null or
    // not.
    EXPECT_EQ(rows.at(10).strIndiA(), QString());
    EXPECT_TRUE(rows.at(10).indiBSelected());
    // The birth pair is linked, B's death stands alone.
    EXPECT_TRUE(rows.at(5).isLinkedAB());
    EXPECT_TRUE(rows.at(5).isRepliable());
    EXPECT_FALSE(klFusionHasObjet(rows.at(7).objectA()));
    // The births are paired by their type although the dates differ; the difference shows up one
    // row lower, as a conflict between 1 JAN 1850 and 2 FEB 1850.
    EXPECT_EQ(rows.at(6).cellTypeR(), KLFusionLigne::kConflit);
    // The link between A and B: A's row shows B, B's row shows A.
    EXPECT_TRUE(klFusionHasObjet(rows.at(15).objectA()));
    EXPECT_TRUE(klFusionHasObjet(rows.at(16).objectB()));
    EXPECT_FALSE(rows.at(15).strIndiA().isEmpty());
    EXPECT_FALSE(rows.at(16).strIndiB().isEmpty());

    // The table: a conflict shows "…?…" until a click.
    EXPECT_EQ(fusion.textForCell(3, QStringLiteral("indiR")), QStringLiteral("\u2026?\u2026"));
    fusion.didClickInCell(3, QStringLiteral("indiA"));
    EXPECT_EQ(fusion.textForCell(3, QStringLiteral("indiR")), QStringLiteral("M"));
    // The date row is at level 1, and its title is indented by at least four spaces to show that
    // it belongs to the header above.
    EXPECT_EQ(fusion.textForCell(6, QStringLiteral("titre")).left(4), QStringLiteral("    "));
}

// The two births are identical, so the date row starts out settled. This gives a known proposal to
// compare with after the group has been dropped and taken back.
TEST_F(KLFusionIndividusTest, DroppingALinkedEventHeaderLocksItsRowsAndTakingItBackRestoresThem)
{
    const qint64 a = person(QStringLiteral("Luc"));
    const qint64 b = person(QStringLiteral("Luc"));
    event(a, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    event(b, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, b);
    const qsizetype header = rowOf(fusion, QStringLiteral("eventType"));
    ASSERT_GE(header, 0);
    const qsizetype date = header + 1;
    // The cell of a linked header shows the action that a click would take, not a value:
    // "unselect" while the pair is kept, "select" once it is dropped.
    EXPECT_EQ(fusion.textForCell(header, QStringLiteral("indiA")),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_FUSION_UNSELECT_EVENT")));
    const auto changed = fusion.didClickInCell(header, QStringLiteral("indiA"));
    // The click returns the first and last row it changed. Here the header carries one date row
    // with it, so the range runs from header to header + 1.
    EXPECT_EQ(changed.first, header);
    EXPECT_EQ(changed.second, date);
    EXPECT_EQ(fusion.textForCell(header, QStringLiteral("indiA")),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_FUSION_SELECT_EVENT")));
    const KLFusionLigne &row = fusion.arrayFusion().at(date);
    EXPECT_TRUE(row.isLockedByParent());
    // A dropped group selects neither side, which is why the result cell of the date is empty as
    // well.
    EXPECT_FALSE(row.indiASelected() || row.indiBSelected());
    EXPECT_EQ(fusion.textForCell(date, QStringLiteral("indiR")), QString());
    fusion.didClickInCell(date, QStringLiteral("indiA"));
    EXPECT_FALSE(fusion.arrayFusion().at(date).indiASelected()) << "a row of a dropped group takes no click";
    // The result column acts as side A.
    fusion.didClickInCell(header, QStringLiteral("indiR"));
    // Two locks are told apart: isLockedByParent is set while the header is dropped and must go
    // when it is taken back, whereas isLocked belongs to the row itself, whose two dates agree.
    EXPECT_FALSE(fusion.arrayFusion().at(date).isLockedByParent());
    EXPECT_TRUE(fusion.arrayFusion().at(date).isLocked()) << "the first proposal again";
    EXPECT_TRUE(fusion.arrayFusion().at(date).indiASelected());
}

TEST_F(KLFusionIndividusTest, MediaRowsPairTheSameMediaAndEachOwnerEndsWithOneMainMedia)
{
    const qint64 a = person(QStringLiteral("Luc"));
    const qint64 b = person(QStringLiteral("Luc"));
    const qint64 lienA = media(a, QStringLiteral("a.png"));
    // media() returns the id of a link, so the link is loaded to get the id of the media behind
    // it. That media is then attached to B too, giving each person a link of their own to the same
    // media.
    const qint64 shared = KLLienMedia(lienA, &doc()).xrefMedia();
    ASSERT_TRUE(klShown(KLRequeteMedias(&doc()).addLienMediaforProprietaire(b, shared)));
    media(b, QStringLiteral("b.png"));
    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, b);
    // The pointers lead into the rows of the fusion and hold only while that list is unchanged, so
    // they are not used after the merge.
    QList<const KLFusionLigne *> medias;
    for (const KLFusionLigne &ligne : fusion.arrayFusion()) {
        if (ligne.strKVC() == QLatin1String("xrefProprietaire"))
            medias << &ligne;
    }
    ASSERT_EQ(medias.size(), 2);
    EXPECT_TRUE(medias.at(0)->isLinkedAB());
    EXPECT_EQ(medias.at(0)->strIndiA(), medias.at(0)->strIndiB());
    // Two carriage returns mean that the text of a media cell has three lines.
    EXPECT_EQ(medias.at(0)->strIndiA().count(QLatin1Char('\r')), 2);
    EXPECT_EQ(medias.at(0)->heightOfRow(), 70);
    EXPECT_EQ(medias.at(0)->image().size(), QSize(100, 69)) << "the slide, drawn when first shown";
    EXPECT_FALSE(klFusionHasObjet(medias.at(1)->objectA()));
    EXPECT_TRUE(medias.at(1)->indiBSelected());

    // No click is needed first: the two persons agree on name and sex, and the media rows are a
    // pair and a proposal from B.
    const auto merged = fusion.fusionne();
    ASSERT_TRUE(merged.ok()) << qPrintable(merged.error().detail);
    // Three links existed before the merge, one on A and two on B. Two must remain: the shared
    // media once, and b.png.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = %1").arg(a)),
        QStringLiteral("2"));
    // A sum of 1 means that a single link carries the main flag, so the media taken over from B
    // does not add a second one.
    EXPECT_EQ(
        value(
            QStringLiteral("SELECT SUM(MediaPrincipal) FROM LiensMedias WHERE XrefProprietaire = %1").arg(a)),
        QStringLiteral("1"));
}

TEST_F(KLFusionIndividusTest, TheMergeMovesWhatIsKeptToAAndDeletesB)
{
    const qint64 a = person(QStringLiteral("Luc Marc"));
    const qint64 b = person(QStringLiteral("Luc Paul"));
    const qint64 pere = person(QStringLiteral("Pierre"));
    child(pere, 0, b);
    // The births differ in date and will be settled with B, so A's event row must survive with B's
    // date; the baptisms agree and will be dropped as a pair.
    const qint64 naissanceA = event(a, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    const qint64 naissanceB = event(b, KLEvenement::kNaissance, QStringLiteral("2 FEB 1850"));
    const qint64 baptemeA = event(a, KLEvenement::kBapteme, QStringLiteral("3 JAN 1850"));
    event(b, KLEvenement::kBapteme, QStringLiteral("3 JAN 1850"));
    const qint64 deces = event(b, KLEvenement::kDeces, QStringLiteral("1900"));
    const qint64 temoin = person(QStringLiteral("Jean"));
    // The citation, the witness and the media hang on the id of the death event, not on B. They
    // can follow only if the merge changes the owner of that event and keeps its id.
    const qint64 citationDeces = citation(deces);
    const qint64 temoinDeces = witness(deces, temoin);
    media(deces, QStringLiteral("deces.png"));
    const qint64 epouse = person(QStringLiteral("Marie"), 'f');
    const qint64 unionA = couple(a, epouse);
    const qint64 unionB = couple(b, epouse);
    const qint64 mariage = event(unionB, KLEvenement::kMariageCivil, QStringLiteral("1875"));
    note(unionB, KLNote::kTypeNoteUnion, QStringLiteral("noteB"));
    const qint64 enfantA = person(QStringLiteral("Anne"), 'f');
    const qint64 enfantB = person(QStringLiteral("Paul"));
    child(a, epouse, enfantA);
    child(b, epouse, enfantB);
    // The flag is set on A alone, so it differs between the two persons and gives a conflict row
    // that settleWithB answers with B's value.
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET SansPosterite = 1 WHERE CodeID = ?"),
        { QVariant::fromValue(a) }));
    // B becomes the root person here so that the merge has to hand this role to A. The calculation
    // is waited for, so that it does not run into the comparison.
    doc().calculSosaWithDeCujusID(b);
    doc().WaitUntilCalculSosaFinish();
    klEndTurn();

    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, b);
    // Drop the baptism pair; settle the birth date and the flag with B.
    const qsizetype birth = rowOf(fusion, QStringLiteral("eventType"));
    const qsizetype baptism = rowOf(fusion, QStringLiteral("eventType"), birth);
    // The title is checked before the click, because a wrong index would drop another event, such
    // as the death, and the later checks would fail for a misleading reason.
    ASSERT_EQ(
        fusion.arrayFusion().at(baptism).titre(), KLEvenement::strTypeEvenement(KLEvenement::kBapteme, true));
    fusion.didClickInCell(baptism, QStringLiteral("indiA"));
    settleWithB(fusion);
    const auto merged = fusion.fusionne();
    ASSERT_TRUE(merged.ok()) << qPrintable(merged.error().detail);
    // The root person changes with the merge, so any Sosa calculation is waited for before the
    // file is read.
    doc().WaitUntilCalculSosaFinish();

    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Individus WHERE CodeID = %1").arg(b)),
        QStringLiteral("0"));
    // The common "Luc" is kept once: "Luc Marc" and "Luc Paul" give "Luc Marc Paul". The joined
    // text ends with a space in the comparison, hence simplified().
    EXPECT_EQ(value(QStringLiteral("SELECT Prenoms FROM Individus WHERE CodeID = %1").arg(a)).simplified(),
        QStringLiteral("Luc Marc Paul"));
    EXPECT_EQ(value(QStringLiteral("SELECT CodePere FROM Individus WHERE CodeID = %1").arg(a)),
        QString::number(pere));
    // The birth took B's date; B's birth went with B; the dropped baptism of A is gone.
    EXPECT_EQ(value(QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = %1").arg(naissanceA)),
        QStringLiteral("2 FEB 1850"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeID IN (%1, %2)")
                        .arg(naissanceB)
                        .arg(baptemeA)),
        QStringLiteral("0"));
    // B's death is A's, with its citation, witness and media.
    EXPECT_EQ(value(QStringLiteral("SELECT CodeProprietaire FROM Evenements WHERE CodeID = %1").arg(deces)),
        QString::number(a));
    EXPECT_EQ(
        value(
            QStringLiteral("SELECT XrefProprietaire FROM LiensSources WHERE CodeID = %1").arg(citationDeces)),
        QString::number(deces));
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT XrefOrigine || '|' || XrefDestination FROM LiensIndividus WHERE CodeID = %1")
                        .arg(temoinDeces)),
        QStringLiteral("%1|%2").arg(deces).arg(temoin));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = %1").arg(deces)),
        QStringLiteral("1"));
    // The union pair: B's union went, its event, note and child are A's union's.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE CodeID = %1").arg(unionB)),
        QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT CodeProprietaire FROM Evenements WHERE CodeID = %1").arg(mariage)),
        QString::number(unionA));
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1").arg(unionA)),
        QStringLiteral("noteB"));
    // Father, mother and parents' union are read as one text because they must change together: a
    // child moved to A but still tied to B's deleted union would be left with a dangling id. In
    // SQLite a NULL in one of them makes the whole text NULL, so that fails too.
    EXPECT_EQ(
        value(QStringLiteral("SELECT CodePere || '|' || CodeMere || '|' || CodeUnionParents FROM Individus "
                             "WHERE CodeID = %1")
                  .arg(enfantB)),
        QStringLiteral("%1|%2|%3").arg(a).arg(epouse).arg(unionA));
    EXPECT_EQ(value(QStringLiteral("SELECT CodeUnionParents FROM Individus WHERE CodeID = %1").arg(enfantA)),
        QString::number(unionA));
    // B was the root person: A is now; A's no-descendants flag is cleared.
    EXPECT_EQ(value(QStringLiteral("SELECT Num1Sosa FROM Preferences")), QString::number(a));
    EXPECT_EQ(value(QStringLiteral("SELECT SansPosterite FROM Individus WHERE CodeID = %1").arg(a)),
        QStringLiteral("0"));
    EXPECT_FALSE(doc().undoManager()->canUndo()) << "no older step may write B's rows again";
}

TEST_F(KLFusionIndividusTest, ARefusedOrFailedMergeLeavesTheFileAsItWas)
{
    const qint64 a = person(QStringLiteral("Luc"));
    const qint64 b = person(QStringLiteral("Paul"));
    event(a, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    event(b, KLEvenement::kNaissance, QStringLiteral("2 FEB 1850"));
    const qint64 lien = personLink(b, a);
    (void)lien;
    klEndTurn();
    // The dump is taken after the last setup step, so a difference found later can come only from
    // the merge attempts.
    const QStringList before = dump(familyConnection());

    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, b);
    // A row in conflict.
    const auto conflict = fusion.fusionne();
    EXPECT_EQ(conflict.code(), KLErrorCode::MergeConflict);
    EXPECT_EQ(conflict.error().messageKey, QStringLiteral("KLLOC_FUSION_MESSAGE_TITRE"));
    EXPECT_EQ(dump(familyConnection()), before);
    // A failure at the last row.
    settleWithB(fusion);
    // Failing at the last row is the hardest case for the rollback: the rows before it have been
    // processed, and none of their changes may stay in the file.
    fusion.setFailAtRowForTest(fusion.arrayFusion().size() - 1);
    EXPECT_EQ(fusion.fusionne().code(), KLErrorCode::MergeFailed);
    EXPECT_EQ(dump(familyConnection()), before);
    // Without the failure the link between them, which would join A to
    // itself, goes.
    fusion.setFailAtRowForTest(-1);
    // The comparison is built anew after the failed attempt, which also brings the conflicts back,
    // so they are settled a second time.
    fusion.afficheFusionWithIndiA(a, b);
    settleWithB(fusion);
    const auto merged = fusion.fusionne();
    ASSERT_TRUE(merged.ok()) << qPrintable(merged.error().detail);
    // The count covers the whole table, since the link from B to A is the only one this test
    // creates.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensIndividus")), QStringLiteral("0"));
}

TEST_F(KLFusionIndividusTest, ThePairIsCheckedOnBothRoads)
{
    const qint64 a = person(QStringLiteral("Luc"));
    const qint64 pere = person(QStringLiteral("Pierre"));
    const qint64 fils = person(QStringLiteral("Jean"));
    const qint64 epouse = person(QStringLiteral("Marie"), 'f');
    const qint64 autre = person(QStringLiteral("Paul"));
    child(pere, 0, a);
    child(a, 0, fils);
    couple(a, epouse);
    struct Case {
        qint64 b;
        KLErrorCode code;
        QString informative;
    };
    // Seen from A, the cases are A itself, the father, the son, the spouse and an unrelated
    // person. The first three share one reason and the spouse has another; the last must pass.
    const Case cases[] = {
        { a, KLErrorCode::MergeRefused, "KLLOC_FUSION_IMPOSSIBLE_RECURSIF" },
        { pere, KLErrorCode::MergeRefused, "KLLOC_FUSION_IMPOSSIBLE_RECURSIF" },
        { fils, KLErrorCode::MergeRefused, "KLLOC_FUSION_IMPOSSIBLE_RECURSIF" },
        { epouse, KLErrorCode::MergeRefused, "KLLOC_FUSION_IMPOSSIBLE_CONJOINT" },
        { autre, KLErrorCode::None, QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b);
        const auto checked = KLFusionIndividus::checkCouple(&doc(), a, c.b);
        EXPECT_EQ(checked.code(), c.code);
        // The error is read only for a refused pair; its first argument holds the key of the
        // detailed reason.
        if (!checked) {
            EXPECT_EQ(checked.error().arguments.value(0), c.informative);
        }
    }
    // The merge itself refuses a spouse, whatever road led to it.
    klEndTurn();
    const QStringList before = dump(familyConnection());
    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, epouse);
    // The sexes of A and the spouse are in conflict, so they are settled first; the code then
    // shows the refusal of the pair and not an open conflict.
    settleWithB(fusion);
    EXPECT_EQ(fusion.fusionne().code(), KLErrorCode::MergeRefused);
    EXPECT_EQ(dump(familyConnection()), before);
}

// A has one birth and B two with the same date, so A's event is side A of two pairs. Dropping one
// pair calls for its deletion while the other still needs it, and the kept pair must win.
TEST_F(KLFusionIndividusTest, AnEventOfAPairedTwiceStaysWhenOnePairKeepsItAndTakingBsNoteReplacesAs)
{
    const qint64 a = person(QStringLiteral("Luc"));
    const qint64 b = person(QStringLiteral("Luc"));
    const qint64 naissanceA = event(a, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    event(b, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    event(b, KLEvenement::kNaissance, QStringLiteral("1 JAN 1850"));
    note(a, KLNote::kTypeNoteIndividu, QStringLiteral("noteA"));
    note(b, KLNote::kTypeNoteIndividu, QStringLiteral("noteB"));
    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, b);
    const qsizetype first = rowOf(fusion, QStringLiteral("eventType"));
    const qsizetype second = rowOf(fusion, QStringLiteral("eventType"), first);
    ASSERT_GE(second, 0) << "both births of B pair with A's";
    EXPECT_TRUE(klFusionSameObjet(
        fusion.arrayFusion().at(first).objectA(), fusion.arrayFusion().at(second).objectA()));
    // Drop the first pair, keep the second.
    fusion.didClickInCell(first, QStringLiteral("indiA"));
    // Take B's note alone.
    const qsizetype noteRow = rowOf(fusion, QStringLiteral("note"));
    ASSERT_GE(noteRow, 0);
    EXPECT_EQ(fusion.arrayFusion().at(noteRow).strIndiR(), QStringLiteral("noteA - noteB"));
    // Both notes are selected at first and the result joins them with " - ". A click on A's side
    // takes A's note out, which leaves B's text alone.
    fusion.didClickInCell(noteRow, QStringLiteral("indiA"));
    const auto merged = fusion.fusionne();
    ASSERT_TRUE(merged.ok()) << qPrintable(merged.error().detail);
    EXPECT_EQ(value(QStringLiteral("SELECT DateGed FROM Evenements WHERE CodeID = %1").arg(naissanceA)),
        QStringLiteral("1 JAN 1850"));
    // Count and text are checked together: "1|noteB" means that A's own note was replaced, not
    // kept beside B's. MAX simply picks the text of the one remaining row.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) || '|' || MAX(Note) FROM Notes WHERE CodeProprietaire = %1")
                  .arg(a)),
        QStringLiteral("1|noteB"));
}

TEST_F(KLFusionIndividusTest, FlagRowsAreListedOnlyWhenTheFlagsDiffer)
{
    const qint64 a = person(QStringLiteral("Luc"));
    const qint64 b = person(QStringLiteral("Luc"));
    // A gets both flags and B the second only, so Marque differs while Secondaire agrees, which
    // covers a listed and an unlisted flag in one comparison.
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET Marque = 1, Secondaire = 1 WHERE CodeID = ?"),
        { QVariant::fromValue(a) }));
    ASSERT_TRUE(familyConnection()->executeUpdate(
        QStringLiteral("UPDATE Individus SET Secondaire = 1 WHERE CodeID = ?"), { QVariant::fromValue(b) }));
    KLFusionIndividus fusion(&doc());
    fusion.afficheFusionWithIndiA(a, b);
    EXPECT_EQ(rowOf(fusion, QStringLiteral("secondaire")), -1);
    const qsizetype marque = rowOf(fusion, QStringLiteral("marque"));
    ASSERT_GE(marque, 0);
    const KLFusionLigne &row = fusion.arrayFusion().at(marque);
    EXPECT_EQ(row.strIndiA(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OUI_CAP")));
    EXPECT_EQ(row.strIndiB(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NON_CAP")));
    EXPECT_EQ(row.cellTypeR(), KLFusionLigne::kConflit) << "the yes and no texts always wait for a choice";
    // Taking B's "no" clears A's flag.
    fusion.didClickInCell(marque, QStringLiteral("indiB"));
    ASSERT_TRUE(fusion.fusionne().ok());
    // The text joins the two flags: 0 for Marque, taken from B, and 1 for Secondaire, which had no
    // row and must keep its value through the merge.
    EXPECT_EQ(value(QStringLiteral("SELECT Marque || Secondaire FROM Individus WHERE CodeID = %1").arg(a)),
        QStringLiteral("01"));
}

} // namespace
