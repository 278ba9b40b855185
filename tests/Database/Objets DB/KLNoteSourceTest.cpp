// The note, source and citation records: formatted notes through the
// record, the rule that deletes a note without text, GEDCOM note text,
// joined notes, the names and summaries of sources and the bound edits.
#include "Database/Objets DB/KLCoupleSourceLien.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLSource.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLRtfWriter.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLSameAttributedText.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QFont>

namespace
{

// Checks notes, sources and citations in a family document made for each test, together with the
// change notices their edits send. Observers add the name of each database notice to a shared
// list, in order of arrival. Edits to notes and sources announce themselves a moment later, so
// those tests wait for the list to fill, while a citation edit announces itself before it returns.
// Records are read again by identifier or owner to check what was really stored.
class KLNoteSourceTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // The observers are added once the document exists, so notices sent during its creation
        // are not recorded. The callback holds a pointer to the fixture, so the tokens are kept
        // for removal.
        for (const QString &name : { QString(KLDatabaseWillChange), QString(KLDatabaseHasChanged) })
            m_tokens << KLNotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this, name](const KLNotification &) { posted << name; });
    }
    void TearDown() override
    {
        // The observers go before the base class closes down. Left in place, they would write into
        // a fixture that no longer exists as soon as a later test changed its database.
        for (const auto token : m_tokens)
            KLNotificationCenter::defaultCenter().removeObserver(token);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    QString value(const QString &sql) { return scalar(familyConnection(), sql); }
    qint64 notes() { return value(QStringLiteral("SELECT COUNT(*) FROM Notes")).toLongLong(); }

    QStringList posted;

private:
    QList<KLNotificationCenter::Token> m_tokens;
};

// Builds the sample text with a plain, a bold and a red 14-point part over two paragraphs. Each
// call returns a new value, so a test can append to one copy and still compare with another.
KLAttributedString formatted()
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    red.setFontPointSize(14);
    KLAttributedString text(QStringLiteral("Né le "));
    text.append(QStringLiteral("3 mai"), bold);
    // Paragraph ends carry no attributes.
    text.append(QStringLiteral("\n"));
    text.append(QStringLiteral("à l'hôpital"), red);
    return text;
}

TEST_F(KLNoteSourceTest, AFormattedNoteIsStoredAsPlainTextAndRtfAndReadsBackWithItsStyles)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    // The person has no note yet, so the lookup returns a new one with identifier 0 that already
    // knows its owner. Nothing is stored until text is saved.
    KLNote note = KLNote::noteForProprietaire(person, KLNote::kTypeNoteIndividu, &doc());
    EXPECT_EQ(note.codeID(), 0);
    EXPECT_EQ(note.codeProprietaire(), person);
    const qint64 edits = doc().undoManager()->compteur();

    // One call fills the plain text and the RTF and writes the row. The two forms have to agree,
    // since the plain one is shown when the RTF cannot be read.
    ASSERT_TRUE(note.setBindAtStrNoteSave(formatted()).ok());
    EXPECT_GT(note.codeID(), 0);
    EXPECT_EQ(note.note(), QStringLiteral("Né le 3 mai\nà l'hôpital"));
    EXPECT_TRUE(note.noteRTF().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_GT(doc().undoManager()->compteur(), edits) << "the document is marked edited";
    EXPECT_FALSE(doc().undoManager()->canUndo()) << "notes have no undo";
    EXPECT_TRUE(posted.isEmpty()) << "announced a moment later";
    // Waiting lets the delayed notice arrive. Exactly one is expected, without a notice of coming
    // change before it.
    ASSERT_TRUE(klWaitFor([&] { return !posted.isEmpty(); }));
    EXPECT_EQ(posted, QStringList { QString(KLDatabaseHasChanged) });

    const KLNote back = KLNote::noteForProprietaire(person, KLNote::kTypeNoteIndividu, &doc());
    EXPECT_EQ(back.codeID(), note.codeID());
    EXPECT_TRUE(klSameAttributedText(back.atStrNote(), formatted()));
    EXPECT_TRUE(klSameAttributedText(back.bindAtStrNote(), formatted()));

    // The mark is set on a copy of the record, yet the lookup by owner finds the same row, because
    // the copy carries the same identifier.
    KLNote privee = back;
    ASSERT_TRUE(privee.setBindNotePriveeSave(true).ok());
    EXPECT_EQ(KLRequeteNotes(&doc()).codeIDNotePriveeWithProprietaire(person), note.codeID());

    // A row whose RTF cannot be read shows its plain text.
    seed(QStringLiteral("UPDATE Notes SET NoteRTF = '{\\rtf1 ' || replace(hex(zeroblob(500)), '00', '{') "
                        "WHERE CodeID = %1;")
             .arg(note.codeID()));
    // The hexadecimal form of 500 zero bytes has 1000 digits, and each pair becomes a brace, which
    // gives RTF with 500 groups opened and not closed. Reading it must fall back on the plain
    // text, without formats.
    const KLNote damaged(note.codeID(), KLNote::kTypeNoteIndividu, &doc());
    EXPECT_EQ(damaged.atStrNote().string(), damaged.note());
    EXPECT_TRUE(damaged.atStrNote().formats().isEmpty());
}

TEST_F(KLNoteSourceTest, ANoteIsDeletedOnlyWhenNoTextIsLeft)
{
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    KLNote empty(&doc(), KLNote::kTypeNoteIndividu);
    empty.setCodeProprietaire(person);
    // The save succeeds although nothing is written, so a caller cannot take success as proof that
    // the note has a row; the identifier tells.
    ASSERT_TRUE(empty.saveNote().ok());
    EXPECT_EQ(empty.codeID(), 0) << "a new note without text writes nothing";
    EXPECT_EQ(notes(), 0);

    KLNote note(&doc(), KLNote::kTypeNoteIndividu);
    note.setCodeProprietaire(person);
    // This variant of the bound edit writes the row too, as the identifier and the count show.
    ASSERT_TRUE(note.setBindAtStrNote(KLAttributedString(QStringLiteral("texte"))).ok());
    const qint64 id = note.codeID();
    ASSERT_EQ(notes(), 1);

    // Formatted text without its plain form is kept.
    note.setNote(QStringLiteral(""));
    // The row stays because the RTF still holds "texte". Both forms must be without text before a
    // save deletes the note.
    ASSERT_TRUE(note.saveNote().ok());
    EXPECT_EQ(notes(), 1);
    EXPECT_TRUE(KLNote(id, 0, &doc()).hasFormattedText());

    // RTF that holds no character counts as no text.
    note.setNoteRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\par}"));
    // The plain text was emptied above, and this RTF has only a font table and a paragraph mark.
    // Testing whether the RTF string is empty would not be enough to delete the row.
    ASSERT_TRUE(note.saveNote().ok());
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(note.codeID(), id) << "the note keeps its identifier";

    ASSERT_TRUE(note.setBindAtStrNote(KLAttributedString(QStringLiteral("de nouveau"))).ok());
    // Identifier and text are read in one string, so the check fails if the note comes back under
    // a new number.
    EXPECT_EQ(value(QStringLiteral("SELECT CodeID || ':' || Note FROM Notes")),
        QStringLiteral("%1:de nouveau").arg(id))
        << "saved again with text, it comes back under its identifier";

    ASSERT_TRUE(note.setBindAtStrNoteSave(KLAttributedString()).ok());
    EXPECT_EQ(notes(), 0) << "clearing the text view deletes the note";
    EXPECT_TRUE(note.noteRTF().isEmpty());
}

TEST_F(KLNoteSourceTest, GedcomNoteTextAndJoinedNotes)
{
    // One text as found in a GEDCOM file, whether small sizes are to grow, and the plain text and
    // RTF expected from it.
    struct Case {
        const char *name;
        QString text;
        bool grow;
        QString note;
        QString rtf;
    };
    // RTF sizes are in half-points, so 20 means 10 points. Without growing, the string is kept
    // unchanged; with it, 20 becomes 23 and 14 becomes 19, while 23 and 24 stay. The code page 0
    // is then written as 1252.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg0 {\\fs20 a}{\\fs23 b}{\\fs24 c}\\fs14 d}");
    const QList<Case> cases {
        { "plain", QStringLiteral("Une note"), false, QStringLiteral("Une note"), QString() },
        { "a blank before the RTF", QStringLiteral(" {\\rtf1 x}"), false, QStringLiteral(" {\\rtf1 x}"),
            QString() },
        { "RTF kept as it is", rtf, false, QStringLiteral("abcd"), rtf },
        { "small sizes grown", rtf, true, QStringLiteral("abcd"),
            QStringLiteral("{\\rtf1\\ansi\\ansicpg1252 {\\fs23 a}{\\fs23 b}{\\fs24 c}\\fs19 d}") },
        { "accented characters typed into the RTF", QStringLiteral("{\\rtf1 é\\'e9}"), false,
            QStringLiteral("éé"), QStringLiteral("{\\rtf1 é\\'e9}") },
    };
    for (const Case &c : cases) {
        // Decoding only fills the fields of the record, so it needs no document and writes no row.
        // A text counts as RTF only if it starts with the RTF mark; one blank before it makes it
        // plain.
        KLNote note;
        EXPECT_TRUE(note.decodeGedcom(c.text, c.grow)) << c.name;
        EXPECT_EQ(note.note(), c.note) << c.name;
        EXPECT_EQ(note.noteRTF(), c.rtf) << c.name;
    }
    KLNote kept;
    kept.setNote(QStringLiteral("avant"));
    // The 5000 open groups make the RTF unreadable. Decoding returns false and must not touch the
    // fields before it knows that it can succeed.
    EXPECT_FALSE(kept.decodeGedcom(QStringLiteral("{\\rtf1 ") + QString(5000, u'{'), false));
    EXPECT_EQ(kept.note(), QStringLiteral("avant")) << "unreadable RTF leaves the note as it was";

    KLNote a(&doc(), KLNote::kTypeNoteLibre);
    a.setNote(QStringLiteral("a"));
    KLNote b(&doc(), KLNote::kTypeNoteLibre);
    b.setNote(QStringLiteral("b"));
    ASSERT_TRUE(a.appendNote(b).ok());
    // The separator takes seven characters: two line ends, three dashes and two line ends. With
    // the two letters this makes the length of 9 checked below.
    EXPECT_EQ(a.note(), QStringLiteral("a\n\n---\n\nb"));
    EXPECT_TRUE(a.noteRTF().isEmpty());
    EXPECT_EQ(notes(), 0) << "two plain notes are left for the caller to save";
    EXPECT_EQ(a.length(), 9);

    KLNote f(&doc(), KLNote::kTypeNoteLibre);
    f.setAtStrNote(formatted());
    // The first note has formats, so the join must keep them, and the separator and the second
    // text are added without any. This join saves the first note, which gives it the identifier
    // used to read it back.
    ASSERT_TRUE(f.appendNote(b).ok());
    KLAttributedString expected = formatted();
    expected.append(QStringLiteral("\n\n---\n\nb"));
    EXPECT_TRUE(klSameAttributedText(KLNote(f.codeID(), 0, &doc()).atStrNote(), expected));
    EXPECT_EQ(notes(), 1) << "a formatted join is saved";
}

TEST_F(KLNoteSourceTest, SourceNamesSummariesAndBoundEdits)
{
    KLSource source(&doc());
    EXPECT_EQ(source.strTypeSource(), QStringLiteral("Deed"));
    EXPECT_EQ(source.strNatureActe(), QStringLiteral("Other"));
    EXPECT_EQ(source.strLocalizedNatureActe(), QStringLiteral("Other"));
    struct TypeCase {
        QString name;
        int code;
    };
    // Names are matched with their exact case: "Census" is 8, but "census" is unknown and falls to
    // 11, the code of "Other". The natures below work alike, with "copy" falling to 5.
    for (const TypeCase &c :
        { TypeCase { QStringLiteral("Census"), 8 }, { QStringLiteral("Internet document"), 5 },
            { QStringLiteral("census"), 11 }, { QStringLiteral("Other"), 11 } }) {
        source.setStrTypeSource(c.name);
        EXPECT_EQ(source.typeSource(), c.code) << qPrintable(c.name);
    }
    for (const TypeCase &c : { TypeCase { QStringLiteral("Copy"), 4 }, { QStringLiteral("Numerisation"), 0 },
             { QStringLiteral("copy"), 5 } }) {
        source.setStrNatureActe(c.name);
        EXPECT_EQ(source.natureActe(), c.code) << qPrintable(c.name);
    }
    // A code below the table gives "Other" in the stored form but an empty string in the localized
    // one, so a caller that shows the localized name has to expect no text.
    source.setTypeSource(-3);
    EXPECT_EQ(source.strTypeSource(), QStringLiteral("Other"));
    EXPECT_EQ(source.strLocalizedTypeSource(), QString()) << "outside the table: no name";

    // The summary grows with the fields: number and title are joined by a dash, and a slash
    // precedes the document. A field left empty takes its separator with it, as the first two
    // checks show.
    source.setDocument(QStringLiteral("Registre"));
    EXPECT_EQ(source.strSourceResume(), QStringLiteral("Registre"));
    source.setNumero(QStringLiteral("12"));
    EXPECT_EQ(source.strSourceResume(), QStringLiteral("12 / Registre"));
    source.setTitre(QStringLiteral("BMS"));
    EXPECT_EQ(source.strSourceResume(), QStringLiteral("12 - BMS / Registre"));

    // The remark in parentheses is kept behind the date. A text that holds no date clears the
    // field rather than leaving the 1850 set just before.
    source.setBDate(QStringLiteral("1850 (d'après la copie)"));
    EXPECT_TRUE(source.dateGED().startsWith(QStringLiteral("1850"))) << qPrintable(source.dateGED());
    EXPECT_TRUE(source.dateGED().endsWith(QStringLiteral("(d'après la copie)")))
        << qPrintable(source.dateGED());
    source.setBDate(QStringLiteral("pas une date"));
    EXPECT_TRUE(source.dateGED().isEmpty());

    const qint64 edits = doc().undoManager()->compteur();
    // The source was not stored so far, so this first bound edit also creates its row. The search
    // form of the title is in capitals without accents.
    ASSERT_TRUE(source.setBindTitreSave(QStringLiteral("Baptêmes")).ok());
    EXPECT_GT(source.codeID(), 0);
    EXPECT_EQ(KLSource(source.codeID(), &doc()).titreUCD(), QStringLiteral("BAPTEMES"));
    EXPECT_GT(doc().undoManager()->compteur(), edits);
    EXPECT_FALSE(doc().undoManager()->canUndo());
    ASSERT_TRUE(klWaitFor([&] { return !posted.isEmpty(); }));
    EXPECT_EQ(posted, QStringList { QString(KLDatabaseHasChanged) });

    // A source cited by a person only is not in use; its note is its
    // transcription.
    const qint64 person = klNewPerson(doc(), QStringLiteral("Anne"));
    KLLienSource lien(&doc());
    lien.setXrefSource(source.codeID());
    lien.setXrefProprietaire(person);
    lien.setTypeProprietaire(KLLienSource::kProprietaireIndividu);
    ASSERT_TRUE(lien.saveLienSource().ok());
    EXPECT_FALSE(source.isUsed());
    // The same record is asked before and after the note is written, so the answer has to follow
    // the database. Asking for the note in between gives one of the source type, even with no row
    // yet.
    EXPECT_FALSE(source.hasNote());
    EXPECT_EQ(source.note().typeNote(), KLNote::kTypeNoteSource);
    ASSERT_TRUE(source.note().setBindAtStrNote(KLAttributedString(QStringLiteral("Transcription"))).ok());
    EXPECT_TRUE(source.hasNote());
    EXPECT_FALSE(source.hasNotePrivee());
    EXPECT_FALSE(source.hasMedia());

    KLCoupleSourceLien couple(source, lien);
    // Invalidating the couple cuts both of its records off from the document, so neither may be
    // used for database work afterwards.
    couple.invalidate();
    EXPECT_EQ(couple.source().mainDocument(), nullptr);
    EXPECT_EQ(couple.lien().mainDocument(), nullptr);
}

TEST_F(KLNoteSourceTest, ABoundCitationEditIsAnnouncedWithinTheEditWithoutUndo)
{
    KLSource source(&doc());
    ASSERT_TRUE(source.saveSource().ok());
    KLLienSource lien(&doc());
    lien.setXrefSource(source.codeID());
    ASSERT_TRUE(lien.saveLienSource().ok());
    // Ending the turn lets notices still pending from the two saves arrive, and the list is
    // cleared after that. In the other order they could mix with those of the edit.
    klEndTurn();
    posted.clear();

    ASSERT_TRUE(lien.setBCitationSave(QStringLiteral("p. 4")).ok());
    // No wait is needed here: both notices are sent during the call, the coming change before the
    // change itself.
    EXPECT_EQ(posted, (QStringList { QString(KLDatabaseWillChange), QString(KLDatabaseHasChanged) }));
    EXPECT_FALSE(doc().undoManager()->canUndo());
    EXPECT_EQ(KLLienSource(lien.codeID(), &doc()).citation(), QStringLiteral("p. 4"));

    // A citation whose row went meanwhile is not written back, and the
    // edit is taken back.
    seed(QStringLiteral("DELETE FROM LiensSources;"));
    posted.clear();
    // The record still holds the identifier of a row that is gone. The edit must fail, put back
    // "p. 4" in the field, insert nothing and raise one alert.
    EXPECT_EQ(lien.setBCitationSave(QStringLiteral("p. 5")).code(), KLErrorCode::RecordDeleted);
    EXPECT_EQ(lien.citation(), QStringLiteral("p. 4"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM LiensSources")), QStringLiteral("0"));
    EXPECT_EQ(alerts.requests.size(), 1) << "the user is told";
    klEndTurn();
    // The list is checked after the turn has ended, so that a delayed notice would be caught as
    // well.
    EXPECT_EQ(posted, QStringList {}) << "no coming change is told that no change notice would close";
}

} // namespace
