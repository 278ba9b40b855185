// Notes, sources and citations on a family file made from the shipped
// scripts: what is stored reads back, lookups by owner, deletions that take
// their dependants with them, and the undo of citations.
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "MainDocument/MyDocument.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

namespace
{

// Puts notes, sources and citations into a new family document, then checks the outcome both
// through the request objects and with plain SQL on the document's connection. The fixture makes
// the document before a test body starts, and its small helpers each store one record and return
// the identifier that later steps use as owner or lookup key. Side effects on other rows, such as
// a person's note pointer or an event's source count, are read straight from the tables. The undo
// checks need klEndTurn between changes, so that one undo takes back one change.
class KLRequeteNotesSourcesTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // doc() without checking it.
        ASSERT_TRUE(createFamilyDocument());
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    // An event of the person, written as the event records write one.
    qint64 newEvent(qint64 owner)
    {
        // The counter is static and runs on from test to test in one process; it is raised before
        // use, so the first event gets 900001. These identifiers bypass the document's own counter
        // and stay clear of it while that one is below them.
        static qint64 next = 900000;
        seed(
            QStringLiteral("INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (%1, %2, 4);")
                .arg(++next)
                .arg(owner));
        return next;
    }
    qint64 newNote(qint64 owner, const QString &text, bool privee = false, const QString &rtf = {})
    {
        KLNote note(&doc(), KLNote::kTypeNoteIndividu);
        note.setCodeProprietaire(owner);
        note.setNote(text);
        note.setNoteRTF(rtf);
        note.setNotePrivee(privee);
        EXPECT_TRUE(KLRequeteNotes(&doc()).saveNote(note).ok());
        // The note is built without an identifier; saveNote sets it on this same object, so it can
        // be read only afterwards. A failed save is reported but still returns here.
        return note.codeID();
    }
    qint64 newSource(const QString &titre)
    {
        KLSource source(&doc());
        source.setTitre(titre);
        EXPECT_TRUE(source.saveSource().ok());
        return source.codeID();
    }
    qint64 cite(qint64 source, qint64 owner, const QString &citation, bool withUndo = false)
    {
        KLLienSource lien(&doc());
        lien.setXrefSource(source);
        lien.setXrefProprietaire(owner);
        lien.setCitation(citation);
        EXPECT_TRUE((withUndo ? lien.saveLienSourceWithUndo() : lien.saveLienSource()).ok());
        return lien.codeID();
    }
};

TEST_F(KLRequeteNotesSourcesTest, NotesReadBackExactlyAndAreFoundByTheirOwner)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 other = klNewPerson(doc(), QStringLiteral("Paul"));
    // Quotes, doubled quotes and backslashes are kept exactly as typed.
    const QString tricky = QStringLiteral("L'aïeul ''dit'' \"\"Jo\"\" \\\\ C:\\n %_");
    const QString rtf = QStringLiteral("{\\rtf1 {\\b L'a\\u239?eul}}");
    const qint64 publique = newNote(person, tricky, false, rtf);
    ASSERT_GT(publique, 0);
    KLRequeteNotes r(&doc());

    // The kind given here differs on purpose from the one newNote stored, so a loader that kept
    // its argument would fail the typeNote check below.
    KLNote loaded(publique, KLNote::kTypeNoteAucun, &doc());
    EXPECT_EQ(loaded.note(), tricky);
    EXPECT_EQ(loaded.noteRTF(), rtf);
    EXPECT_EQ(loaded.codeProprietaire(), person);
    EXPECT_EQ(loaded.typeNote(), KLNote::kTypeNoteIndividu) << "the kind comes from the row";
    EXPECT_FALSE(loaded.notePrivee());
    EXPECT_FALSE(loaded.dateCreation().isEmpty());

    EXPECT_EQ(r.codeIDNoteWithProprietaire(person), publique);
    EXPECT_EQ(r.codeIDNotePriveeWithProprietaire(person), 0) << "its only note is not private";
    EXPECT_EQ(r.codeIDNoteWithProprietaire(other), 0);
    // Nothing has called majIdNoteForProprietaireIndividus yet, so it is saveNote that wrote this
    // pointer on the person's row.
    EXPECT_EQ(value(QStringLiteral("SELECT CodeNote FROM Individus WHERE CodeID = %1").arg(person)),
        QString::number(publique))
        << "the person's note pointer follows";

    const qint64 privee = newNote(person, QStringLiteral("secret"), true);
    EXPECT_EQ(r.codeIDNoteWithProprietaire(person), publique) << "two notes: the first one";
    EXPECT_EQ(r.codeIDNotePriveeWithProprietaire(person), privee);
    EXPECT_EQ(r.fastArrayNotes(), (QList<qint64> { publique, privee }));

    EXPECT_TRUE(r.majIdNoteForProprietaireIndividus(person));
    EXPECT_TRUE(r.majIdNoteForProprietaireIndividus(0)) << "nothing to do";
    EXPECT_TRUE(r.deleteNoteForProprietaireID(person));
    EXPECT_TRUE(r.fastArrayNotes().isEmpty()) << "every note of the owner, private or not";
    EXPECT_EQ(value(QStringLiteral("SELECT CodeNote FROM Individus WHERE CodeID = %1").arg(person)),
        QStringLiteral("0"));
    // For a person without notes the refresh must write 0 again, not bring back the identifier of
    // a deleted note.
    EXPECT_TRUE(r.majIdNoteForProprietaireIndividus(person));
    EXPECT_EQ(value(QStringLiteral("SELECT CodeNote FROM Individus WHERE CodeID = %1").arg(person)),
        QStringLiteral("0"));

    // A record whose row went meanwhile writes nothing back.
    KLNote stale = loaded;
    stale.setNote(QStringLiteral("again"));
    // The copy still carries the identifier of the deleted row. Saving it must not fall back to an
    // insert, which would bring a deleted note back to life.
    EXPECT_EQ(r.saveNote(stale).code(), KLErrorCode::RecordDeleted);
    EXPECT_TRUE(r.fastArrayNotes().isEmpty());
}

TEST_F(KLRequeteNotesSourcesTest, SourcesRoundTripAndIdenticalOnesAreFound)
{
    KLSource source(&doc());
    source.setTypeSource(8);
    source.setNatureActe(3);
    source.setCertitude(2);
    source.setSourcePrivee(true);
    source.setDateGED(QStringLiteral("12 MAR 1850 (copie)"));
    source.setTitre(QStringLiteral("Recensement d'Élancourt"));
    source.setDocument(QStringLiteral("Liste nominative"));
    source.setCote(QStringLiteral("6M 12"));
    source.setArchivage(QStringLiteral("Boîte 3"));
    source.setNumero(QStringLiteral("n° 7"));
    source.setAuteur(QStringLiteral("Préfecture"));
    source.setEmail(QStringLiteral("AD@example.org"));
    source.setUrl(QStringLiteral("https://example.org/a?b=1"));
    source.setRepository(QStringLiteral("Archives départementales"));
    ASSERT_TRUE(source.saveSource().ok());
    ASSERT_GT(source.codeID(), 0);
    // No setter was given this text: saveSource derives it from the title, in capitals and without
    // accents, and sets it on the object it saved.
    EXPECT_EQ(source.titreUCD(), QStringLiteral("RECENSEMENT D'ELANCOURT"));

    const KLSource back(source.codeID(), &doc());
    // The element type is deduced from the first entry, which is why it alone spells out
    // std::pair. The last pair compares with a literal because the search form of the repository
    // is derived on saving.
    for (const auto &[a, b] :
        { std::pair { back.titre(), source.titre() }, { back.document(), source.document() },
            { back.cote(), source.cote() }, { back.archivage(), source.archivage() },
            { back.numero(), source.numero() }, { back.auteur(), source.auteur() },
            { back.email(), source.email() }, { back.url(), source.url() },
            { back.repository(), source.repository() }, { back.dateGED(), source.dateGED() },
            { back.repositoryUCD(), QStringLiteral("ARCHIVES DEPARTEMENTALES") } })
        EXPECT_EQ(a, b);
    EXPECT_EQ(back.typeSource(), 8);
    EXPECT_EQ(back.natureActe(), 3);
    EXPECT_EQ(back.certitude(), 2);
    EXPECT_TRUE(back.sourcePrivee());
    EXPECT_EQ(value(QStringLiteral("SELECT DateUtilisation FROM Sources")), QString())
        << "saving a source is not a use of it";

    KLRequeteSources r(&doc());
    KLSource twin = back;
    twin.setCodeID(0);
    twin.setTitre(QStringLiteral("recensement d'elancourt"));
    // Without identifier and search form, the twin can be matched by its texts alone. A titreUCD
    // left over from the old title would hide whether the lookup computes it anew.
    twin.setTitreUCD(QString());
    EXPECT_EQ(r.codeIDSourceWithoutCreation(twin), source.codeID()) << "case and accents aside";
    EXPECT_EQ(twin.titreUCD(), source.titreUCD()) << "the lookup brings the search forms up to date";
    twin.setEmail(QStringLiteral("ad@example.org"));
    EXPECT_EQ(r.codeIDSourceWithoutCreation(twin), 0) << "the e-mail compares exactly";
    KLSource nil(&doc());
    nil.setTitre(QString());
    EXPECT_EQ(r.codeIDSourceWithoutCreation(nil), 0);
    EXPECT_EQ(nil.titre(), QStringLiteral("")) << "missing texts become empty";
    // Qt treats a null and an empty string as equal, so the comparison above would pass for both;
    // isNull tells them apart.
    EXPECT_FALSE(nil.titre().isNull());
}

TEST_F(KLRequeteNotesSourcesTest, CitationsStampTheirSourceAndUndoAsOneStep)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 event = newEvent(person);
    const qint64 source = newSource(QStringLiteral("Registre"));
    klEndTurn();
    KLRequeteSources r(&doc());
    KLUndoManager &undo = *doc().undoManager();

    const qint64 lien = cite(source, event, QStringLiteral("f° 12 v°, acte n° 3"), true);
    klEndTurn();
    ASSERT_GT(lien, 0);
    // Saving the citation also dates the source and raises the event's stored count from its
    // default to 1, although the test asks for neither.
    EXPECT_NE(value(QStringLiteral("SELECT DateUtilisation FROM Sources")), QString());
    EXPECT_EQ(KLLienSource(lien, &doc()).citation(), QStringLiteral("f° 12 v°, acte n° 3"));
    EXPECT_EQ(r.arrayCodeIDLiensSources(event), QList<qint64> { lien });
    EXPECT_EQ(r.arrayCodeIDLiensSourcesForSourcesID(source), QList<qint64> { lien });
    EXPECT_EQ(r.nombreSourcesForEvenementID(event), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT NombreSources FROM Evenements WHERE CodeID = %1").arg(event)),
        QStringLiteral("1"));
    EXPECT_TRUE(KLSource(source, &doc()).isUsed());

    KLLienSource edited(lien, &doc());
    edited.setCitation(QStringLiteral("f° 13"));
    ASSERT_TRUE(edited.saveLienSourceWithUndo().ok());
    klEndTurn();
    // Two steps are on the stack, the creation and the edit. The first undo brings back f° 12 v°,
    // the second removes the citation, and the redo restores it under the same number, so
    // identifiers held elsewhere still fit.
    undo.undo();
    EXPECT_EQ(KLLienSource(lien, &doc()).citation(), QStringLiteral("f° 12 v°, acte n° 3"));
    undo.undo();
    EXPECT_TRUE(r.arrayCodeIDLiensSources(event).isEmpty()) << "the creation is undone";
    undo.redo();
    EXPECT_EQ(r.arrayCodeIDLiensSources(event), QList<qint64> { lien }) << "and redone under its identifier";
    klEndTurn();

    // The flag makes the deletion undoable: the count falls to 0, and the undo below returns the
    // row with its identifier and text.
    ASSERT_TRUE(r.deleteLienSource(lien, true).ok());
    klEndTurn();
    EXPECT_EQ(r.nombreSourcesForEvenementID(event), 0);
    undo.undo();
    EXPECT_EQ(KLLienSource(lien, &doc()).citation(), QStringLiteral("f° 12 v°, acte n° 3"));
    EXPECT_EQ(r.deleteLienSource(999999, true).code(), KLErrorCode::RecordDeleted);

    // A citation of a person counts for no event, and goes with the
    // owner's citations all the same.
    const qint64 ofPerson = cite(source, person, QStringLiteral("mention"));
    EXPECT_GT(ofPerson, 0);
    EXPECT_TRUE(r.deleteLiensSourcesForEvenementID(person));
    EXPECT_TRUE(r.arrayCodeIDLiensSources(person).isEmpty());

    // Sets a wrong count by hand. The recount must go by the citations that exist, one for this
    // event, and not adjust the 7.
    seed(QStringLiteral("UPDATE Evenements SET NombreSources = 7 WHERE CodeID = %1;").arg(event));
    EXPECT_TRUE(r.majNbSourcesForEvenementId(event));
    EXPECT_EQ(value(QStringLiteral("SELECT NombreSources FROM Evenements WHERE CodeID = %1").arg(event)),
        QStringLiteral("1"));
    EXPECT_TRUE(r.majNbSourcesForEvenementId(0));
}

TEST_F(KLRequeteNotesSourcesTest, DeletingASourceTakesItsCitationsMediaLinksAndNotes)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    const qint64 event = newEvent(person);
    const qint64 source = newSource(QStringLiteral("Registre"));
    const qint64 kept = newSource(QStringLiteral("Autre"));
    cite(source, event, QStringLiteral("a"));
    cite(kept, event, QStringLiteral("b"));
    // newNote gives these notes the kind of a person's note although a source owns them, so
    // deleteSource has to find them by owner and not by kind.
    newNote(source, QStringLiteral("transcription"));
    newNote(kept, QStringLiteral("gardée"));
    seed(QStringLiteral(
        "INSERT INTO LiensMedias (CodeID, XrefMedia, XrefProprietaire) VALUES (800001, 5, %1), "
        "(800002, 5, %2);")
             .arg(source)
             .arg(kept));

    ASSERT_TRUE(KLRequeteSources(&doc()).deleteSource(source).ok());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Sources")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Citation) FROM LiensSources")), QStringLiteral("b"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Note) FROM Notes")), QStringLiteral("gardée"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(CodeID) FROM LiensMedias")), QStringLiteral("800002"));
    // The event had two citations, one from each source; the deletion must also bring its stored
    // count down to the one left.
    EXPECT_EQ(value(QStringLiteral("SELECT NombreSources FROM Evenements WHERE CodeID = %1").arg(event)),
        QStringLiteral("1"));
}

TEST_F(KLRequeteNotesSourcesTest, CompletionListsOfSourceFields)
{
    for (const auto &[titre, email] :
        { std::pair { "État civil de Lyon", "lyon@ad.fr" }, { "etat civil de Lyon", "lyon@ad.fr" },
            { "Étampes", "x_y@ad.fr" }, { "Registre", "" }, { "O'Brien", "xzy@ad.fr" } }) {
        KLSource s(&doc());
        s.setTitre(QString::fromUtf8(titre));
        s.setEmail(QString::fromUtf8(email));
        ASSERT_TRUE(s.saveSource().ok());
    }
    KLRequeteSources r(&doc());
    struct Case {
        QString text;
        int champ;
        QStringList expected;
    };
    const QList<Case> cases {
        { QStringLiteral("eta"), KLRequeteSources::kChampTitre,
            { QStringLiteral("Étampes"), QStringLiteral("etat civil de Lyon"),
                QStringLiteral("État civil de Lyon") } },
        { QStringLiteral("ÉTAT C"), 99,
            { QStringLiteral("etat civil de Lyon"), QStringLiteral("État civil de Lyon") } },
        { QStringLiteral("o'b"), KLRequeteSources::kChampTitre, { QStringLiteral("O'Brien") } },
        { QString(), KLRequeteSources::kChampTitre, {} },
        { QString(), KLRequeteSources::kChampEmail,
            { QStringLiteral("lyon@ad.fr"), QStringLiteral("x_y@ad.fr"), QStringLiteral("xzy@ad.fr") } },
        { QStringLiteral("x_"), KLRequeteSources::kChampEmail, { QStringLiteral("x_y@ad.fr") } },
        { QStringLiteral("%"), KLRequeteSources::kChampEmail, {} },
        { QStringLiteral("a"), KLRequeteSources::kChampCote, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(r.sourceTextBeginningWith(c.text, c.champ), c.expected)
            << qPrintable(c.text) << " " << c.champ;
}

} // namespace
