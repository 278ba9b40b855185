// The sheet of the user-defined field definitions: one line per definition,
// each change stored at once, the labels chained for Tab in a loop.
#include "Saisie/Fenetres/KLOptionsChampsUtilController.h"
#include "Application/Fenetres/KLWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace
{

// Checks the sheet from both ends: row() reads what the table really holds, and posts counts the
// change notifications, so a test can tell a single store from a repeated one or from none.
class KLOptionsChampsUtilControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        token = KLNotificationCenter::defaultCenter().addObserver(
            QStringLiteral("KLPrefsChampsUtilChanged"), nullptr, [this](const KLNotification &) { ++posts; });
    }
    void TearDown() override
    {
        // The lambda writes to posts in this fixture, so it is removed before the base class takes
        // the document down.
        KLNotificationCenter::defaultCenter().removeObserver(token);
        KLShippedFamilyFileFixture::TearDown();
    }
    // Joins the three columns with bars: "1|Field 5|" is in use, labelled "Field 5" and without a
    // tag. In SQL a NULL part would make the whole text NULL, so the closing bar also shows that
    // the tag is an empty string.
    QString row(int n)
    {
        return scalar(familyConnection(),
            QStringLiteral("SELECT InUse || '|' || Intitule || '|' || Tag FROM ChampsUtilisateur "
                           "WHERE NumOrdre = %1")
                .arg(n));
    }
    // Types into a label field as the user does and leaves it.
    static void retype(KLTextField *field, const QString &text)
    {
        field->setFocus();
        // With everything selected, the first key replaces the old label instead of adding to it.
        field->selectAll();
        // An empty text would send no keys at all and leave the old label standing, so Delete
        // removes the selection.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        // The focus does not really move away here, so the signal that ends the editing is emitted
        // by hand.
        emit field->editingFinished();
    }

    // Members are built before SetUp runs, so English already applies when the document is
    // created. The texts expected below, such as "Field 4" and "None", are the English ones.
    KLScopedLanguage en { QStringLiteral("en") };
    int posts = 0;
    KLNotificationCenter::Token token {};
};

TEST_F(KLOptionsChampsUtilControllerTest, ShowsEveryDefinitionAndOpensOnTheFirstLabel)
{
    // The rows are changed before the sheet loads them, so the test sees what loading makes of
    // them.
    seed(QStringLiteral(
        "UPDATE ChampsUtilisateur SET Intitule = 'Eyes', Tag = 'DSCR', InUse = 1 WHERE NumOrdre = 2;"
        "UPDATE ChampsUtilisateur SET Tag = '_MILT' WHERE NumOrdre = 3;"));
    KLOptionsChampsUtilController sheet(&familyDocument());
    sheet.loadChampsUtilisateurs(0);
    sheet.window()->show();
    sheet.window()->activateWindow();

    EXPECT_EQ(sheet.collChampsUtil()->type(), 2);
    ASSERT_EQ(sheet.champsUtilisateurs().size(), 13);
    ASSERT_EQ(sheet.collChampsUtil()->itemsCount(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(sheet.champsUtilisateurs().at(i).numOrdre(), i) << "in order of field number";
    EXPECT_TRUE(sheet.checkInUseAtIndex(2)->isChecked());
    EXPECT_FALSE(sheet.checkInUseAtIndex(3)->isChecked());
    EXPECT_EQ(sheet.champIntituleAtIndex(2)->text(), QStringLiteral("Eyes"));
    EXPECT_EQ(sheet.popTagAtIndex(2)->currentText(), QStringLiteral("DSCR"));
    EXPECT_EQ(sheet.popTagAtIndex(3)->currentIndex(), -1) << "a tag outside the choices selects none";
    EXPECT_EQ(sheet.popTagAtIndex(0)->itemText(0), QStringLiteral("None"));
    // "None" at position 0 and thirteen tags after it.
    EXPECT_EQ(sheet.popTagAtIndex(0)->count(), 14);

    KLTextField *first = sheet.champIntituleAtIndex(0);
    // The focus arrives only once the window is active, which takes a turn of the event loop.
    ASSERT_TRUE(klWaitFor([&] { return first->hasFocus(); }));
    // The whole label is selected, so typing at once replaces it.
    EXPECT_EQ(first->selectedText(), first->text());
    // Filling the boxes, labels and tag lists must not pass for a change by the user.
    EXPECT_EQ(posts, 0) << "opening stores nothing";
}

TEST_F(KLOptionsChampsUtilControllerTest, TabGoesFromLabelToLabelAndBackToTheFirst)
{
    KLOptionsChampsUtilController sheet(&familyDocument());
    sheet.loadChampsUtilisateurs(0);
    for (int i = 0; i < 13; ++i) {
        // The remainder closes the loop: after label 11 comes 12, and after 12 comes (12 + 1) % 13
        // = 0.
        EXPECT_EQ(sheet.nextKeyView(sheet.champIntituleAtIndex(i)), sheet.champIntituleAtIndex((i + 1) % 13))
            << "label " << i;
        // Goes the other way, from the view of a line to its label field, and must agree with the
        // lookup by index.
        EXPECT_EQ(KLOptionsChampsUtilController::champIntituleForView(
                      sheet.collChampsUtil()->itemAtIndex(i)->view()),
            sheet.champIntituleAtIndex(i));
    }
    sheet.window()->show();
    sheet.window()->activateWindow();
    KLTextField *last = sheet.champIntituleAtIndex(12);
    last->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return last->hasFocus(); }));
    // A real key press on the last label shows that the window obeys the chain, beyond the links
    // read above.
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_TRUE(sheet.champIntituleAtIndex(0)->hasFocus());
}

TEST_F(KLOptionsChampsUtilControllerTest, LabelsAreCutToTwentyFiveCharacters)
{
    KLOptionsChampsUtilController sheet(&familyDocument());
    sheet.loadChampsUtilisateurs(0);
    KLTextField *field = sheet.champIntituleAtIndex(1);
    // The text has 29 characters. The 25th is the "t" of "charact", so the last four are dropped,
    // both on screen and in the table.
    retype(field, QStringLiteral("A label of thirty characters!"));
    EXPECT_EQ(field->text(), QStringLiteral("A label of thirty charact"));
    EXPECT_EQ(row(1), QStringLiteral("0|A label of thirty charact|"));
}

TEST_F(KLOptionsChampsUtilControllerTest, TickingFieldFourWithoutLabelStoresTheDefaultLabel)
{
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET Intitule = '', InUse = 0 WHERE NumOrdre = 4;"));
    KLOptionsChampsUtilController sheet(&familyDocument());
    sheet.loadChampsUtilisateurs(0);
    ASSERT_TRUE(sheet.champIntituleAtIndex(4)->text().isEmpty());

    // click() acts as the user does and emits clicked(), which setChecked() would not.
    sheet.checkInUseAtIndex(4)->click();
    // Default labels count from 1 while field numbers count from 0, so field 4 becomes "Field 5".
    EXPECT_EQ(row(4), QStringLiteral("1|Field 5|"));
    EXPECT_EQ(sheet.champIntituleAtIndex(4)->text(), QStringLiteral("Field 5"));
    // The tick and the default label are announced as one change, not two.
    EXPECT_EQ(posts, 1);
}

TEST_F(KLOptionsChampsUtilControllerTest, AClearedLabelInUseTakesTheDefaultLabel)
{
    // One field in use and one not, both with a label, so the two cases of clearing can be
    // compared side by side.
    seed(QStringLiteral("UPDATE ChampsUtilisateur SET Intitule = 'Eyes', InUse = 1 WHERE NumOrdre = 0;"
                        "UPDATE ChampsUtilisateur SET Intitule = 'Hair', InUse = 0 WHERE NumOrdre = 1;"));
    KLOptionsChampsUtilController sheet(&familyDocument());
    sheet.loadChampsUtilisateurs(0);
    sheet.window()->show();

    retype(sheet.champIntituleAtIndex(0), QString());
    EXPECT_EQ(sheet.champIntituleAtIndex(0)->text(), QStringLiteral("Field 1"));
    EXPECT_EQ(row(0), QStringLiteral("1|Field 1|"));

    // Not in use, a cleared label stays blank and nothing is stored.
    retype(sheet.champIntituleAtIndex(1), QString());
    EXPECT_TRUE(sheet.champIntituleAtIndex(1)->text().isEmpty());
    // The table keeps 'Hair' although the field on screen is blank.
    EXPECT_EQ(row(1), QStringLiteral("0|Hair|"));
    // The one notification comes from field 0; clearing field 1 adds none.
    EXPECT_EQ(posts, 1);
}

TEST_F(KLOptionsChampsUtilControllerTest, ChoosingATagStoresIt)
{
    KLOptionsChampsUtilController sheet(&familyDocument());
    sheet.loadChampsUtilisateurs(0);
    QComboBox *pop = sheet.popTagAtIndex(5);
    pop->setCurrentIndex(7);
    // Changing the index from code does not emit activated(), which stands for a choice by the
    // user, so it is sent by hand.
    emit pop->activated(7);
    // Position 7 is the seventh tag, as "None" takes position 0. The label and the in-use flag
    // stay as they were.
    EXPECT_EQ(row(5), QStringLiteral("0|Field 6|NATI"));
    pop->setCurrentIndex(0);
    emit pop->activated(0);
    EXPECT_EQ(row(5), QStringLiteral("0|Field 6|")) << "position 0 stores an empty tag";
    EXPECT_EQ(posts, 2);
}

TEST_F(KLOptionsChampsUtilControllerTest, ClosingWhileTypingStoresTheLabelFirst)
{
    KLOptionsChampsUtilController sheet(&familyDocument());
    int done = 0;
    sheet.beginSheetOnWindow(nullptr, [&done] { ++done; });
    KLTextField *field = sheet.champIntituleAtIndex(3);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Nickname"));
    // Keys alone store nothing: the old label is still in the table until the editing ends.
    ASSERT_EQ(row(3), QStringLiteral("0|Field 4|"));

    // click() does not take the focus from the label, so closing itself has to end the editing and
    // store "Nickname".
    sheet.closeButton()->click();
    EXPECT_EQ(row(3), QStringLiteral("0|Nickname|"));
    EXPECT_TRUE(sheet.isClosed());
    EXPECT_EQ(done, 1);
    // The label is stored once, though closing could end the editing more than once.
    EXPECT_EQ(posts, 1);
}

TEST_F(KLOptionsChampsUtilControllerTest, AFileWithFewerRowsLoopsOverThoseItHas)
{
    // Leaves the fields 0 to 4, five rows in all.
    seed(QStringLiteral("DELETE FROM ChampsUtilisateur WHERE NumOrdre > 4;"));
    KLOptionsChampsUtilController sheet(&familyDocument());
    sheet.loadChampsUtilisateurs(0);
    ASSERT_EQ(sheet.collChampsUtil()->itemsCount(), 5);
    // The loop closes at the last row present, so label 4 leads back to 0 rather than to a fixed
    // thirteenth one.
    EXPECT_EQ(sheet.nextKeyView(sheet.champIntituleAtIndex(4)), sheet.champIntituleAtIndex(0));
    EXPECT_EQ(sheet.champIntituleAtIndex(5), nullptr);
}

} // namespace

namespace
{

TEST_F(KLOptionsChampsUtilControllerTest, TheMadeSheetTellsItsEndOnceAndClosesWhenLetGo)
{
    KLOptionsChampsUtilController::Maker maker;
    int ended = 0;
    std::unique_ptr<KLOptionsChampsUtilWindow> sheet = maker.make(familyDocument(), [&ended] { ++ended; });
    ASSERT_TRUE(sheet);
    QList<KLWindowController *> open = KLWindowController::openControllers();
    ASSERT_FALSE(open.isEmpty());
    // The sheet just made is taken as the last of the open controllers, because make() hands back
    // the window object and not its controller.
    auto *controller = qobject_cast<KLOptionsChampsUtilController *>(open.last());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->mainDocument(), &familyDocument());

    controller->closeButton()->click();
    EXPECT_EQ(ended, 1);
    sheet.reset();
    // The end was told when the button closed the sheet, so letting go of it afterwards must not
    // tell it again.
    EXPECT_EQ(ended, 1);

    // Let go while open: the sheet closes and its end is not told.
    sheet = maker.make(familyDocument(), [&ended] { ++ended; });
    ASSERT_TRUE(sheet);
    auto *second
        = qobject_cast<KLOptionsChampsUtilController *>(KLWindowController::openControllers().last());
    ASSERT_NE(second, nullptr);
    sheet.reset();
    EXPECT_TRUE(second->isClosed());
    EXPECT_EQ(ended, 1);
}

} // namespace
