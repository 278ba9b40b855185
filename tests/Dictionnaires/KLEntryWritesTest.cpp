/*
 * Checks, on a family document in a test database, what saving, respelling or cancelling the edit
 * of a dictionary entry leaves behind. The tests store persons, entries or media links, call a
 * KLEntryWrites function, then mostly read back through new record objects or direct SQL, so that
 * what is compared is the stored state. Negative identifiers stand for entries not saved yet:
 * their media links wait under that number until a save gives the entry a positive one.
 */
#include "Dictionnaires/KLEntryWrites.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Objets DB/KLProfession.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

class KLEntryWritesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once, so the media are inserted only into a document
        // that exists, and GoogleTest then skips the test body.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral(
            "INSERT INTO Medias (CodeID, FilePath, FileNameUCD) VALUES (50, '/photos/a.jpg', 'A.JPG'), "
            "(51, '/photos/b.jpg', 'B.JPG'), (52, '/photos/c.jpg', 'C.JPG');"));
    }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns one.
    qint64 person(const QString &prenoms, const QString &profession = QString())
    {
        KLIndividu p(&familyDocument());
        p.setCodeNom(1);
        p.setPrenoms(prenoms);
        p.setProfession(profession);
        EXPECT_TRUE(p.saveIndividu().ok());
        return p.codeID();
    }
    // An answer that is not a number converts to 0, which the caller rules out with ASSERT_GT.
    qint64 prenomID(const QString &text)
    {
        return value(QStringLiteral("SELECT CodeID FROM Prenoms WHERE Prenom = '%1'").arg(text)).toLongLong();
    }
};

// The bearers of a respelled first name are rewritten, others are not, and
// the entry keeps its identifier.
TEST_F(KLEntryWritesTest, RespellingRewritesTheBearers)
{
    // The word stands first in one person, last in another, and only begins a longer name in the
    // third. A plain text replacement would turn Jehanne into Jeanne.
    const qint64 a = person(QStringLiteral("Jehan Pierre"));
    const qint64 b = person(QStringLiteral("Paul Jehan"));
    const qint64 c = person(QStringLiteral("Jehanne"));
    const qint64 jehan = prenomID(QStringLiteral("Jehan"));
    ASSERT_GT(jehan, 0);
    KLPrenom entry(jehan, &familyDocument());
    ASSERT_TRUE(KLEntryWrites::respellPrenom(entry, QStringLiteral("Jean")).ok());
    // Each person is loaded again by identifier, since the objects that saved them are gone and
    // only the tables can show the rewriting.
    EXPECT_EQ(KLIndividu(a, &familyDocument()).prenoms(), QStringLiteral("Jean Pierre"));
    EXPECT_EQ(KLIndividu(b, &familyDocument()).prenoms(), QStringLiteral("Paul Jean"));
    EXPECT_EQ(KLIndividu(c, &familyDocument()).prenoms(), QStringLiteral("Jehanne"));
    EXPECT_EQ(KLPrenom(jehan, &familyDocument()).prenom(), QStringLiteral("Jean"));
    // Refused: an unsaved entry, an empty text.
    KLPrenom fresh(-4, &familyDocument());
    EXPECT_FALSE(KLEntryWrites::respellPrenom(fresh, QStringLiteral("Luc")).ok());
    EXPECT_FALSE(KLEntryWrites::respellPrenom(entry, QString()).ok());
    // A refusal must also leave the entry object with its former text.
    EXPECT_EQ(entry.prenom(), QStringLiteral("Jean"));
}

// A new entry gets its identifier, its note and the links waiting under the
// temporary owner; a cancel puts an owner's links back as they were.
TEST_F(KLEntryWritesTest, NewEntryTakesItsNoteAndTemporaryLinks)
{
    // Links 600 and 601 wait under -4, the temporary owner given to the save below; 602 waits
    // under -3 and serves as the control.
    seed(QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (600, 50, -4), "
                        "(601, 51, -4), (602, 52, -3);"));
    KLPrenom prenom(-4, &familyDocument());
    // The note is attached before its text is set, because a later setNote would replace the one
    // holding the text.
    prenom.setNote(KLNote(&familyDocument(), KLNote::kTypeNotePrenom));
    prenom.setPrenom(QStringLiteral("Aliénor"));
    prenom.note().setAtStrNote(KLAttributedString(QStringLiteral("Reine")));
    ASSERT_TRUE(KLEntryWrites::savePrenom(prenom, QString(), -4).ok());
    ASSERT_GT(prenom.codeID(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = %1")
                        .arg(prenom.codeID())),
        QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = -4")),
        QStringLiteral("0"));
    // Another kind's waiting link is not touched.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = -3")),
        QStringLiteral("1"));
    // The note must be stored under the new positive identifier, not under the -4 the entry had
    // when the text was set.
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = 5")
                        .arg(prenom.codeID())),
        QStringLiteral("Reine"));

    // The owner's links as they were: one detached, one added meanwhile.
    const QList<KLLienMedia> initial = KLEntryWrites::liensMedia(familyDocument(), prenom.codeID());
    // The list has to be read before the changes below, as it is the state to go back to: links
    // 600 and 601.
    ASSERT_EQ(initial.size(), 2);
    // Four changes to undo: 600 deleted, 601 made the main media, 603 added to the entry and 604
    // left waiting under -4.
    seed(QStringLiteral(
        "DELETE FROM LiensMedias WHERE CodeID = 600; UPDATE LiensMedias SET MediaPrincipal = 1 "
        "WHERE CodeID = 601; INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) "
        "VALUES (603, 52, %1), (604, 52, -4);")
             .arg(prenom.codeID()));
    ASSERT_TRUE(KLEntryWrites::restoreLiensMedia(familyDocument(), initial, prenom.codeID(), -4).ok());
    // The three rows are 600, 601 and the untouched 602; 603 and 604 must be gone.
    EXPECT_EQ(dumpTable(familyConnection(), QStringLiteral("LiensMedias")).size(), 3);
    // The inner ORDER BY fixes the order of the joined text. Link 600 returns with its old
    // identifier, and the main flag of 601 is 0 again.
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(CodeID || ':' || XrefMedia || ':' || MediaPrincipal) FROM "
                             "(SELECT * FROM LiensMedias WHERE XrefProprietaire = %1 ORDER BY CodeID)")
                  .arg(prenom.codeID())),
        QStringLiteral("600:50:0,601:51:0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensMedias WHERE XrefProprietaire = -4")),
        QStringLiteral("0"));
}

// Every rewriting of the persons' professions that starts ends with the
// stop notice, and only rewritings post the busy notice.
TEST_F(KLEntryWritesTest, ProfessionRewritingEndsWithTheStopNotice)
{
    const qint64 p = person(QStringLiteral("Jean"), QStringLiteral("laboureur et meunier"));
    KLProfession laboureur(&familyDocument());
    laboureur.setNomsProfession(QStringLiteral("laboureur"));
    // Saved before the observers are registered, so no notice from this first save reaches the
    // list.
    ASSERT_TRUE(KLEntryWrites::saveProfession(laboureur, QString(), true, -7).ok());

    // Notices are kept in order of arrival and compared as a whole list, so a missing, repeated or
    // reversed notice fails the test.
    QStringList heard;
    KLNotificationCenter &center = KLNotificationCenter::defaultCenter();
    const auto calc = center.addObserver(QStringLiteral("progressIndicatorCalculProfessionNotification"),
        nullptr, [&](const KLNotification &) { heard << QStringLiteral("calc"); });
    const auto stop = center.addObserver(QStringLiteral("progressIndicatorStopProfessionNotification"),
        nullptr, [&](const KLNotification &) { heard << QStringLiteral("stop"); });

    laboureur.setNomsProfession(QStringLiteral("cultivateur"));
    laboureur.setNomsProfessionUCD(QStringLiteral("CULTIVATEUR"));
    // The former wording is passed separately because the entry already holds the new one. Only
    // that word changes inside the person's longer text.
    ASSERT_TRUE(KLEntryWrites::saveProfession(laboureur, QStringLiteral("laboureur"), true, -7).ok());
    EXPECT_EQ(KLIndividu(p, &familyDocument()).profession(), QStringLiteral("cultivateur et meunier"));
    EXPECT_EQ(heard, (QStringList { QStringLiteral("calc"), QStringLiteral("stop") }));

    // A rewriting that fails on its way still ends with the stop notice.
    heard.clear();
    // The trigger aborts any update that sets Profession on a person, so the failure comes once
    // the rewriting has begun and after the busy notice.
    seed(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Profession ON Individus "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    laboureur.setNomsProfession(QStringLiteral("laboureur"));
    laboureur.setNomsProfessionUCD(QStringLiteral("LABOUREUR"));
    EXPECT_FALSE(KLEntryWrites::saveProfession(laboureur, QStringLiteral("cultivateur"), true, -7).ok());
    EXPECT_EQ(heard, (QStringList { QStringLiteral("calc"), QStringLiteral("stop") }));
    seed(QStringLiteral("DROP TRIGGER refuse;"));

    // One refused before it starts (no wording) shows nothing to stop.
    heard.clear();
    KLProfession empty(&familyDocument());
    EXPECT_FALSE(KLEntryWrites::saveProfession(empty, QString(), true, -7).ok());
    EXPECT_TRUE(heard.isEmpty());

    // Without rewriting, no notice.
    heard.clear();
    // The third argument is false here and true in the saves above: it decides whether the persons
    // are rewritten.
    ASSERT_TRUE(KLEntryWrites::saveProfession(laboureur, QString(), false, -7).ok());
    EXPECT_TRUE(heard.isEmpty());
    // The observers hold a reference to the local list, so they must be removed before the test
    // returns.
    center.removeObserver(calc);
    center.removeObserver(stop);
}

// A new surname is saved in its normal form, its empty note left unwritten.
TEST_F(KLEntryWritesTest, NewSurnameIsNormalisedAndAnEmptyNoteNotStored)
{
    KLNom nom(-3, &familyDocument());
    nom.setNote(KLNote(&familyDocument(), KLNote::kTypeNoteNom));
    // Two spaces follow the particle; the saved form keeps one, and the object itself must show it
    // after the save.
    nom.setNom(QStringLiteral("de  La Verne"));
    ASSERT_TRUE(KLEntryWrites::saveNom(nom, -3).ok());
    ASSERT_GT(nom.codeID(), 0);
    EXPECT_EQ(nom.nom(), QStringLiteral("de La Verne"));
    // An empty note is not stored.
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM Notes WHERE CodeProprietaire = %1").arg(nom.codeID())),
        QStringLiteral("0"));
}

} // namespace
