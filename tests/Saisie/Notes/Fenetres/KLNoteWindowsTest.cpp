// The note windows driven offscreen: the notes window of the centre person
// opened by the document, its rows, edits kept across rows, validation and
// cancel; and the event note window as its owner uses it.
#include "Saisie/Notes/Fenetres/KLNotesWindowController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Saisie/Notes/Fenetres/KLNoteEventWindowController.h"
#include "Saisie/Notes/Fenetres/KLNoteFormatPanels.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace
{

// Each test runs on a family file where person 10 has unions 21 and 22 and only union 21 starts
// with a note. Actions go in through the document or the window's own controls, and results are
// read back from the Notes table with SQL, so text held only in the window cannot pass for a saved
// note. The posts counter covers what happens after SetUp, which makes both "nothing saved" and
// "announced once" checkable.
class KLNoteWindowsTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES "
                            "(10, 1, 'Jean', 109), (5, 1, 'Anne', 102), (6, 1, 'Berthe', 102);"
                            "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
                            "(21, 10, 5, 1), (22, 10, 6, 1);"));
        // Union 21 gets the only stored note; person 10 and union 22 have none. The tests can
        // therefore tell a deleted note from a newly created one.
        KLUnion first(21, &doc());
        ASSERT_TRUE(
            first.note().setBindAtStrNoteSave(KLAttributedString(QStringLiteral("Mariés à Lyon"))).ok());
        doc().navigation()->loadPCWithCodeID(10, false);
        // The note saved above is announced a moment later: the counting
        // starts once that announcement is in, however busy the machine.
        bool announced = false;
        // The file URL is compared so that an announcement about another document does not end the
        // wait. The callback writes to a local by reference, so it has to be removed before SetUp
        // returns.
        const auto pending = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this, &announced](const KLNotification &n) {
                if (n.documentURL() == doc().fileURL())
                    announced = true;
            });
        klWaitFor([&announced] { return announced; });
        KLNotificationCenter::defaultCenter().removeObserver(pending);
        token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &n) {
                if (n.documentURL() == doc().fileURL())
                    ++posts;
            });
    }
    void TearDown() override
    {
        // The observer goes first because its callback uses this fixture and its document, which
        // the base class tears down next.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    // The window is looked up among the open controllers after the document has been asked for it,
    // so a window that was already open is found as well. selectedUnion is a zero-based union
    // index: 1 selects row 2, and -1 selects row 0, the person's own note. Null means that no
    // notes window is open.
    KLNotesWindowController *openNotes(int selectedUnion)
    {
        doc().afficheNotesAndSelectUnion(selectedUnion);
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *notes = qobject_cast<KLNotesWindowController *>(controller))
                return notes;
        return nullptr;
    }
    void flush()
    {
        // The turn is ended first, then the objects given to deleteLater are destroyed explicitly,
        // since the test does not return to an event loop that would do it.
        klEndTurn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString storedNote(qint64 owner, qint64 type)
    {
        return scalar(familyConnection(),
            QStringLiteral(
                "SELECT Note || '|' || NotePrivee FROM Notes WHERE CodeProprietaire = %1 AND TypeNote = %2")
                .arg(owner)
                .arg(type));
    }

    // The maker must stay declared before the installer that takes its address: members are built
    // in this order and destroyed in reverse, so the installer never outlives it.
    KLNotesWindowController::Maker maker;
    KLInstalledWindowMaker<KLNotesWindowMaker> installed { &maker };
    int posts = 0;
    KLNotificationCenter::Token token = 0;
};

TEST_F(KLNoteWindowsTest, NotesWindowKeepsEditsAcrossRowsUntilOK)
{
    KLNotesWindowController *window = openNotes(1);
    ASSERT_TRUE(window);
    // The tester follows the model's signals for the rest of the test and aborts at the first
    // inconsistent one.
    QAbstractItemModelTester tester(
        window->tableViewNotes()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(window->tableViewNotes()->model()->rowCount(), 3);
    EXPECT_EQ(window->selectedRow(), 2) << "union 1 is the third row";
    EXPECT_TRUE(window->window()->windowTitle().contains(QStringLiteral("Jean")));
    EXPECT_TRUE(window->textViewNote()->toPlainText().isEmpty());
    // A second request while one is open does nothing.
    doc().afficheNotesAndSelectUnion(0);
    EXPECT_EQ(openNotes(0), window);

    window->textViewNote()->setFocus();
    QTest::keyClicks(window->textViewNote(), QStringLiteral("Second mariage"));
    window->cbNotePrivee()->click();
    // All rows share one text view and one check box. The contents of row 2 must be kept before
    // row 1 is loaded over them, or the return to row 2 below would find the typed text lost.
    window->selectRow(1);
    EXPECT_EQ(window->textViewNote()->toPlainText(), QStringLiteral("Mariés à Lyon"));
    EXPECT_FALSE(window->cbNotePrivee()->isChecked());
    // Emptying the view is an edit like any other: it is kept for row 1 and becomes a deletion
    // only at OK.
    window->textViewNote()->clear();
    window->selectRow(2);
    EXPECT_EQ(window->textViewNote()->toPlainText(), QStringLiteral("Second mariage"));
    EXPECT_TRUE(window->cbNotePrivee()->isChecked());
    // The row mark follows the stored note, not the edit.
    const QModelIndex mark = window->tableViewNotes()->model()->index(1, 0);
    EXPECT_FALSE(mark.data(Qt::DecorationRole).isNull());
    // Two row changes with edits pending have written nothing so far.
    EXPECT_EQ(posts, 0);

    window->btnOK()->click();
    flush();
    // One note was created and another deleted, yet the counter goes from 0 to 1 and not to 2.
    EXPECT_EQ(posts, 1) << "one announcement for every saved note";
    EXPECT_EQ(storedNote(22, 2), QStringLiteral("Second mariage|1"));
    EXPECT_EQ(storedNote(21, 2), QStringLiteral("<none>")) << "clearing deletes";
    EXPECT_FALSE(doc().noteRtfWinController()) << "the document closed the window";
    EXPECT_FALSE(doc().undoManager()->canUndo()) << "no empty undo group";
}

TEST_F(KLNoteWindowsTest, NotesWindowWithoutChangeOrCancelledSavesNothing)
{
    KLNotesWindowController *window = openNotes(-1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->selectedRow(), 0);
    window->btnOK()->click();
    flush();
    EXPECT_EQ(posts, 0);
    EXPECT_FALSE(doc().noteRtfWinController());

    window = openNotes(0);
    ASSERT_TRUE(window);
    QTest::keyClicks(window->textViewNote(), QStringLiteral("Forgotten"));
    window->btnFont()->click();
    window->btnColor()->click();
    // The panel has to exist before the two checks below dereference it. It is not modal, so the
    // note can still be edited while it is open.
    ASSERT_TRUE(window->formatPanels()->fontPanel());
    EXPECT_TRUE(window->formatPanels()->fontPanel()->isVisible());
    EXPECT_FALSE(window->formatPanels()->fontPanel()->isModal());
    window->btnCancel()->click();
    flush();
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(storedNote(10, 1), QStringLiteral("<none>"));
    EXPECT_FALSE(doc().noteRtfWinController());
}

TEST_F(KLNoteWindowsTest, TypedAddressBecomesALink)
{
    KLNotesWindowController *window = openNotes(-1);
    ASSERT_TRUE(window);
    // The words around the address show that the link stops at the space and does not take in
    // "ici".
    QTest::keyClicks(window->textViewNote(), QStringLiteral("voir https://example.org ici"));
    bool linked = false;
    // A fragment is a run of text with one format, so a linked address is a fragment of its own.
    // The typed text has a single paragraph, which is why the first block is enough.
    for (QTextBlock::iterator it = window->textViewNote()->document()->begin().begin(); !it.atEnd(); ++it)
        linked = linked || it.fragment().charFormat().anchorHref() == QStringLiteral("https://example.org");
    EXPECT_TRUE(linked);
    window->btnOK()->click();
    flush();
    const QString rtf
        = scalar(familyConnection(), QStringLiteral("SELECT NoteRTF FROM Notes WHERE CodeProprietaire = 10"));
    EXPECT_FALSE(rtf.contains(QStringLiteral("\\ul")))
        << "the link's look is not stored as the user's formatting";
}

// Answers are kept in the order they arrive, true for OK and false for Cancel, so one list
// comparison checks their number, order and value.
class EventNoteOwner : public KLNoteEventOwner
{
public:
    void retourSaisieNoteEvenement(bool validated) override { answers << validated; }
    QList<bool> answers;
};

TEST_F(KLNoteWindowsTest, EventNoteWindowAnswersItsOwner)
{
    // The owner is declared before the window that is given its address, so it is destroyed after
    // it.
    EventNoteOwner owner;
    KLNoteEventWindowController window;
    window.setOriginOwner(&owner);
    KLNote note(&doc(), KLNote::kTypeNoteEvenement);
    note.setAtStrNote(KLAttributedString(QStringLiteral("Acte n° 12")));
    note.setNotePrivee(true);
    window.setNote(note);
    EXPECT_EQ(window.textViewNoteRTF()->toPlainText(), QStringLiteral("Acte n° 12"));
    EXPECT_TRUE(window.cbNotePrivee()->isChecked());

    // Keys are inserted at the cursor, so it is moved to the end for the typed text to follow
    // "Acte n° 12".
    window.textViewNoteRTF()->moveCursor(QTextCursor::End);
    QTest::keyClicks(window.textViewNoteRTF(), QStringLiteral(", folio 3"));
    window.cbNotePrivee()->click();
    window.btnFont()->click();
    window.btnOK()->click();
    EXPECT_EQ(owner.answers, (QList<bool> { true }));
    // The font dialog is hidden, not destroyed: it is still found under the window, and the check
    // relies on that.
    EXPECT_FALSE(window.window()->findChild<QFontDialog *>()->isVisible()) << "the panels go with the answer";

    KLNote read(&doc(), KLNote::kTypeNoteEvenement);
    // The answer carries only true or false. The owner fetches the contents afterwards with
    // storeInNote, here into a fresh note that has neither the old text nor the private flag.
    window.storeInNote(read);
    EXPECT_EQ(read.note(), QStringLiteral("Acte n° 12, folio 3"));
    EXPECT_FALSE(read.notePrivee());

    window.textViewNoteRTF()->setPlainText(QStringLiteral("  "));
    // The note still holds the folio text from the previous call, so an empty result proves that
    // blank text overwrites it and is not just skipped.
    window.storeInNote(read);
    EXPECT_TRUE(read.note().isEmpty()) << "white space alone is no note";
    // Answering does not close the window by itself, so a second button press adds a second answer
    // to the list.
    window.btnCancel()->click();
    EXPECT_EQ(owner.answers, (QList<bool> { true, false }));
}

} // namespace
