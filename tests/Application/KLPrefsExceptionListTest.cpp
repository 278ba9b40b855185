/*
 * Drives the editor of the exception lists against a real database and checks two things after an
 * edit: the entries the editor shows and the entries stored. A list goes in through the
 * controller, is loaded into an editor, then changed with add(), endEditing() or remove(). The
 * stored side is read through a second KLAppSupport opened on the same database path, so a change
 * held in the editor's memory alone fails the test. The last test detaches the application
 * database and expects the built-in entries instead.
 */
#include "Application/KLPrefsExceptionList.h"
#include "Application/KLAppControllerFixture.h"

#include <gtest/gtest.h>

namespace
{

// The exception lists over a fresh copy of the application database's template.
class KLPrefsExceptionListTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test edits a database that
        // did not connect.
        ASSERT_TRUE(useAppSupport().connectDbPreferencesApplication(false));
    }

    // Stores the list, then gives the editor of that kind, loaded.
    KLPrefsExceptionList loaded(KLPrefsExceptionList::Kind kind, const QStringList &stored)
    {
        // EXPECT_TRUE and not ASSERT_TRUE, because gtest's ASSERT macros return without a value
        // and cannot compile in a function that returns a list.
        switch (kind) {
        case KLPrefsExceptionList::prenoms:
            EXPECT_TRUE(controller->saveExceptionsPrenoms(stored));
            break;
        case KLPrefsExceptionList::noms:
            EXPECT_TRUE(controller->saveExceptionsNoms(stored));
            break;
        case KLPrefsExceptionList::lieux:
            EXPECT_TRUE(controller->saveExceptionsLieux(stored));
            break;
        }
        KLPrefsExceptionList list(*controller, kind);
        list.load();
        return list;
    }

    // The list of the kind as a new run of the program reads it.
    QStringList storedAfterRestart(KLPrefsExceptionList::Kind kind)
    {
        // A new object on the same path shares nothing with the editor's connection but the
        // database itself.
        KLAppSupport again(support->databasePath());
        EXPECT_TRUE(again.connectDbPreferencesApplication(false));
        switch (kind) {
        case KLPrefsExceptionList::prenoms:
            return again.loadExceptionsPrenoms();
        case KLPrefsExceptionList::noms:
            return again.loadExceptionsNoms();
        case KLPrefsExceptionList::lieux:
            break;
        }
        return again.loadExceptionsLieux();
    }

    // The entries differ from one another, so a wrong row removed shows up as a wrong list.
    const QStringList six { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
        QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f") };
};

} // namespace

TEST_F(KLPrefsExceptionListTest, AnAddedEntryIsSavedWhenItsEditEndsAndOutlivesARestart)
{
    for (const auto kind :
        { KLPrefsExceptionList::prenoms, KLPrefsExceptionList::noms, KLPrefsExceptionList::lieux }) {
        KLPrefsExceptionList list = loaded(kind, { QStringLiteral("de"), QStringLiteral("du") });
        // The new row goes after the stored ones: two entries occupy rows 0 and 1, so add() gives
        // 2.
        const int row = list.add();
        EXPECT_EQ(row, 2);
        EXPECT_EQ(list.entries().at(row), QString());
        // Nothing is saved before the edit ends.
        EXPECT_EQ(storedAfterRestart(kind), (QStringList { QStringLiteral("de"), QStringLiteral("du") }));

        bool saved = false;
        // The spaces around the text are trimmed before it is stored; the hyphen inside stays.
        list.endEditing(row, QStringLiteral("  Jean-Marie "), &saved);
        EXPECT_TRUE(saved);
        const QStringList expected { QStringLiteral("de"), QStringLiteral("du"),
            QStringLiteral("Jean-Marie") };
        EXPECT_EQ(list.entries(), expected) << "kind " << kind;
        EXPECT_EQ(storedAfterRestart(kind), expected) << "kind " << kind;
    }
}

TEST_F(KLPrefsExceptionListTest, AnEntryLeftEmptyIsNeverSaved)
{
    KLPrefsExceptionList list
        = loaded(KLPrefsExceptionList::prenoms, { QStringLiteral("de"), QStringLiteral("du") });
    const int row = list.add();
    EXPECT_EQ(list.endEditing(row, QString()), 0); // no entry is the empty text: row 0
    EXPECT_EQ(list.entries(), (QStringList { QStringLiteral("de"), QStringLiteral("du") }));
    EXPECT_EQ(storedAfterRestart(KLPrefsExceptionList::prenoms), list.entries());

    // An edit that empties an entry drops it.
    list.endEditing(0, QStringLiteral("   "));
    // Three spaces trim to nothing, so row 0, "de", goes and "du" moves up to it.
    EXPECT_EQ(list.entries(), QStringList { QStringLiteral("du") });
    EXPECT_EQ(storedAfterRestart(KLPrefsExceptionList::prenoms), QStringList { QStringLiteral("du") });
}

TEST_F(KLPrefsExceptionListTest, AfterAnEditTheFirstNameListSelectsTheEntryEdited)
{
    KLPrefsExceptionList prenoms = loaded(
        KLPrefsExceptionList::prenoms, { QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("le") });
    // Row 0 takes the new text and the older "le" in row 2 is the copy dropped, so the edited row
    // keeps its place.
    EXPECT_EQ(prenoms.endEditing(0, QStringLiteral("le")), 0); // a repeat: "de" becomes "le", kept once
    EXPECT_EQ(prenoms.entries(), (QStringList { QStringLiteral("le"), QStringLiteral("du") }));
    EXPECT_EQ(prenoms.endEditing(1, QStringLiteral("van")), 1);

    KLPrefsExceptionList noms
        = loaded(KLPrefsExceptionList::noms, { QStringLiteral("de"), QStringLiteral("du") });
    EXPECT_EQ(noms.endEditing(1, QStringLiteral("von")), 1);
    EXPECT_EQ(noms.entries(), (QStringList { QStringLiteral("de"), QStringLiteral("von") }));
}

TEST_F(KLPrefsExceptionListTest, RemovingAnEntrySavesTheListAndSelectsTheOneBefore)
{
    // The selection is the removed row minus one, held at 0: removing 5 gives 4, removing 0 gives
    // 0.
    const struct {
        int removed;
        int selected;
    } cases[] = {
        { 0, 0 },
        { 5, 4 },
        { 3, 2 },
        { 1, 0 },
    };
    for (const auto &c : cases) {
        // Storing the six entries again undoes the removal that the previous case saved.
        KLPrefsExceptionList list = loaded(KLPrefsExceptionList::noms, six);
        bool saved = false;
        EXPECT_EQ(list.remove(c.removed, &saved), c.selected) << "row " << c.removed;
        EXPECT_TRUE(saved);
        QStringList expected = six;
        expected.removeAt(c.removed);
        EXPECT_EQ(list.entries(), expected);
        EXPECT_EQ(storedAfterRestart(KLPrefsExceptionList::noms), expected);
    }
}

TEST_F(KLPrefsExceptionListTest, RemovingARowThatDoesNotExistChangesNothing)
{
    KLPrefsExceptionList list = loaded(KLPrefsExceptionList::lieux, six);
    // Valid rows run from 0 to 5, so -1 and 6 are the nearest invalid ones on either side.
    EXPECT_EQ(list.remove(-1), -1);
    EXPECT_EQ(list.remove(6), -1);
    EXPECT_EQ(list.entries(), six);

    KLPrefsExceptionList one = loaded(KLPrefsExceptionList::lieux, { QStringLiteral("sur") });
    // No load() follows, so the refilled entries must reach the editor through remove() itself.
    one.remove(0);
    // An emptied table is filled again from the built-in list when read.
    EXPECT_EQ(one.entries(), KLAppSupport::exceptionsLieuxIntegrees());
}

TEST_F(KLPrefsExceptionListTest, WithoutTheApplicationDatabaseAnEditIsNotSaved)
{
    KLAppController::setAppSupport(nullptr);
    KLPrefsExceptionList list(*controller, KLPrefsExceptionList::prenoms);
    list.load();
    EXPECT_EQ(list.entries(), KLAppSupport::exceptionsPrenomsIntegrees());
    // Starts as true so that endEditing() has to write the failure; left untouched, it would fail
    // the check below.
    bool saved = true;
    list.endEditing(list.add(), QStringLiteral("Marie"), &saved);
    EXPECT_FALSE(saved);
    // "Marie" is gone as well: after a save that fails, the editor shows what can be read, not
    // what was typed.
    EXPECT_EQ(list.entries(), KLAppSupport::exceptionsPrenomsIntegrees());
}
