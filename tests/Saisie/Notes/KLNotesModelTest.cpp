// The notes of the centre person and its unions as the notes window edits
// them: rows, edits kept until validation, what validation saves and
// announces; and the link pass of the note text views.
#include "Saisie/Notes/KLNotesModel.h"

#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Notes/KLNoteLinks.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace
{

// The same family as a notes window would show is edited here through KLNotesModel alone: person
// 10 in row 0, then unions 21 and 22 in rows 1 and 2. Tests load a model, change rows by number,
// call validate and compare the returned count, the announcements and the Notes table. The link
// tests at the end need no family file and work on plain text documents.
class KLNotesModelTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // 10 married 5 then 6 (unions 21, 22); 21 has a note.
        seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES "
                            "(10, 1, 'Jean', 109), (5, 1, 'Anne', 102), (6, 1, 'Berthe', 102);"
                            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
                            "(21, 10, 5, 1), (22, 10, 6, 1);"));
        KLUnion first(21, &doc());
        ASSERT_TRUE(
            first.note().setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Mariés à Lyon"))).ok());
        doc().navigation()->loadPCWithCodeID(10, false);
        // The row numbers used in the tests depend on both unions being loaded with the centre
        // person, so the setup stops here if they are not.
        ASSERT_EQ(doc().navigation()->unions().size(), 2);
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                if (n.documentURL() == doc().fileURL())
                    ++posts;
            });
    }
    void TearDown() override
    {
        // The callback reads the document, so it is removed before the base class takes the
        // document down.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    // The result is the text, a bar and the private flag, as in "Né à Lyon|1". The owner's code
    // alone would not say whether it belongs to a person or a union, so the note type is part of
    // the query.
    QString storedNote(qint64 owner, qint64 type)
    {
        return scalar(familyConnection(),
            QStringLiteral(
                "SELECT Note || '|' || NotePrivee FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = %2")
                .arg(owner)
                .arg(type));
    }
    int posts = 0;
    KLNotificationCenter::Token token = 0;
};

TEST_F(KLNotesModelTest, RowsOfThePersonAndItsUnions)
{
    KLNotesModel notes(&doc(), 1);
    notes.load();
    ASSERT_EQ(notes.rowCount(), 3) << "the person's note, then one per union";
    EXPECT_EQ(notes.initialSelectionIndex(), 2) << "union index 1 is the third row";
    // The title is compared with the localized string for its key, so the check holds whatever
    // language the tests run in.
    EXPECT_EQ(
        notes.rowTitle(0), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_NOTE_INDIVIDUELLE")));
    EXPECT_TRUE(notes.rowTitle(1).contains(QStringLiteral("Anne")));
    EXPECT_TRUE(notes.rowTitle(2).contains(QStringLiteral("Berthe")));
    EXPECT_TRUE(notes.windowTitle().contains(QStringLiteral("Jean")));
    // Only union 21 was given a note in SetUp, so row 0 has no stored note and row 1 has one.
    EXPECT_FALSE(notes.hasStoredNote(0));
    EXPECT_TRUE(notes.hasStoredNote(1));
    EXPECT_EQ(notes.text(1).string(), QStringLiteral("Mariés à Lyon"));

    // An index that names no union falls back to row 0, the person's note. Both ends are tried: -1
    // lies below the range, and 7 lies above the two unions at indexes 0 and 1.
    KLNotesModel person(&doc(), -1);
    person.load();
    EXPECT_EQ(person.initialSelectionIndex(), 0);
    KLNotesModel beyond(&doc(), 7);
    beyond.load();
    EXPECT_EQ(beyond.initialSelectionIndex(), 0);

    // No centre person: no rows.
    KLNotesModel none(nullptr, 0);
    none.load();
    EXPECT_EQ(none.rowCount(), 0);
}

TEST_F(KLNotesModelTest, ValidationSavesTheChangedNotesAndAnnouncesOnce)
{
    KLNotesModel notes(&doc(), 0);
    notes.load();
    // Nothing changed: nothing saved, nothing announced.
    auto unchanged = notes.validate(&doc());
    ASSERT_TRUE(unchanged.ok());
    // The value of a successful validate is the number of notes it saved, so 0 is a success and
    // not an error.
    EXPECT_EQ(unchanged.value(), 0);
    EXPECT_EQ(posts, 0);

    notes.setText(0, KLAttributedString(QStringLiteral("Né à Lyon")));
    // The text and the flag of row 0 are two edits of one note, which count once in the result
    // below.
    notes.setPrivee(0, true);
    notes.setText(2, KLAttributedString(QStringLiteral("Second mariage")));
    // Edits of one row stay while another is edited.
    EXPECT_EQ(notes.text(0).string(), QStringLiteral("Né à Lyon"));
    EXPECT_TRUE(notes.privee(0));
    EXPECT_FALSE(notes.hasStoredNote(0)) << "the mark follows the stored note";
    EXPECT_EQ(storedNote(10, 1), QStringLiteral("<none>")) << "nothing is written before validation";

    auto saved = notes.validate(&doc());
    ASSERT_TRUE(saved.ok());
    // Rows 0 and 2 were changed and row 1 was not, hence 2 out of three rows.
    EXPECT_EQ(saved.value(), 2);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(storedNote(10, 1), QStringLiteral("Né à Lyon|1"));
    // The flag was never set for this row, so the new note is stored as not private.
    EXPECT_EQ(storedNote(22, 2), QStringLiteral("Second mariage|0"));
    // The untouched note keeps its text and flag.
    EXPECT_EQ(storedNote(21, 2), QStringLiteral("Mariés à Lyon|0"));
}

TEST_F(KLNotesModelTest, ClearingDeletesAndAnEmptyNewNoteIsNotCreated)
{
    KLNotesModel notes(&doc(), 0);
    notes.load();
    // Spaces and line breaks alone count as empty, so this clears the stored note of union 21 just
    // as an empty string would.
    notes.setText(1, KLAttributedString(QStringLiteral(" \n ")));
    notes.setPrivee(2, true); // a new, empty note
    auto saved = notes.validate(&doc());
    ASSERT_TRUE(saved.ok());
    // The deletion counts as one saved note. Row 2 was changed too, but a flag without text gives
    // nothing to store, so it adds nothing to the count.
    EXPECT_EQ(saved.value(), 1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(storedNote(21, 2), QStringLiteral("<none>")) << "a cleared note is deleted";
    EXPECT_EQ(storedNote(22, 2), QStringLiteral("<none>")) << "an empty new note is not created";
}

TEST(KLNoteLinksTest, OnlyWebAndMailAddressesBecomeLinks)
{
    struct Case {
        QString text;
        QStringList links;
    };
    // The first two cases fix where an address ends: the full stop after "b=1" and the closing
    // bracket after "example.org" stay outside the link. The next two expect no link at all, for
    // other schemes and for web addresses without a host.
    const QList<Case> cases {
        { QStringLiteral("See https://example.org/a?b=1."), { QStringLiteral("https://example.org/a?b=1") } },
        { QStringLiteral("(http://example.org) and mailto:anne@example.org"),
            { QStringLiteral("http://example.org"), QStringLiteral("mailto:anne@example.org") } },
        { QStringLiteral("ftp://example.org javascript:alert(1) file:///etc/passwd"), {} },
        { QStringLiteral("http:// alone, https:/// no host"), {} },
        { QStringLiteral("plain text"), {} },
    };
    for (const Case &c : cases) {
        QTextDocument document;
        document.setPlainText(c.text);
        KLNoteLinks::detectLinks(document);
        QStringList found;
        // Each text is one line, so the first block holds all of it. Links are gathered from left
        // to right, which is the order the expected lists use.
        for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                found << it.fragment().charFormat().anchorHref();
        EXPECT_EQ(found, c.links) << qPrintable(c.text);
        EXPECT_EQ(document.toPlainText(), c.text) << "the text itself is kept";
    }

    // A pasted link of another scheme loses its link; an address edited
    // away loses it too.
    QTextDocument document;
    // The HTML brings in a ready-made link on "click" and an address that is still plain text, so
    // one pass has to remove the first and add the second.
    document.setHtml(QStringLiteral("<a href=\"javascript:alert(1)\">click</a> https://a.example"));
    KLNoteLinks::detectLinks(document);
    QStringList found;
    for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isAnchor())
            found << it.fragment().charFormat().anchorHref();
    EXPECT_EQ(found, (QStringList { QStringLiteral("https://a.example") }));
    // The document still has one link at this point, so the loop below shows that it is really
    // taken away.
    KLNoteLinks::removeLinks(document);
    for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it)
        EXPECT_FALSE(it.fragment().charFormat().isAnchor());
}

} // namespace
