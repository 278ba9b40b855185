// The user-defined fields view of a person: rows of the definitions in use
// stacked from the top, a Tab loop over their entry fields, and entry fields
// that show and store the person's values.
#include "Saisie/Fenetres/KLChampUtilsController.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{

// The controller keeps the address of the person it is given, as pc() shows, so paul and anne are
// members that live as long as the test body and are not temporaries.
class KLChampUtilsControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test runs
        // without a document.
        ASSERT_TRUE(createFamilyDocument());
        // Anne's Champ2 is empty where Paul's holds 'Blue', so a value left over from binding Paul
        // would show up once Anne is bound.
        seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Sexe, Champ2, Champ7) VALUES "
                            "(1, 1, 109, 'Blue', '1m80'), (2, 1, 102, '', 'Brown');"));
        paul = KLIndividu(1, &familyDocument());
        anne = KLIndividu(2, &familyDocument());
    }
    // Builds the definitions in the order of the numbers given: inUse({ 2, 7 }) gives fields 2 and
    // 7, labelled "Label 2" and "Label 7", both flagged as in use.
    static QList<KLPrefsChampUtilisateur> inUse(const QList<int> &numbers)
    {
        QList<KLPrefsChampUtilisateur> champs;
        for (int n : numbers)
            champs << KLPrefsChampUtilisateur(n, QStringLiteral("Label %1").arg(n), {}, true);
        return champs;
    }
    QList<int> visibleRows() const
    {
        QList<int> rows;
        for (int n = 0; n < KLChampUtilsController::kNombreChamps; ++n) {
            // isVisibleTo() tells whether the row would show if the view did. Plain isVisible()
            // would be false for every row in the tests that leave the view unshown.
            if (ctrl.vueAtIndex(n)->isVisibleTo(ctrl.view()))
                rows << n;
        }
        return rows;
    }

    KLChampUtilsController ctrl;
    KLIndividu paul;
    KLIndividu anne;
};

TEST_F(KLChampUtilsControllerTest, RowsAreLookedUpByFieldNumber)
{
    for (int n = 0; n < KLChampUtilsController::kNombreChamps; ++n) {
        EXPECT_EQ(ctrl.vueAtIndex(n)->objectName(), QStringLiteral("vueChamp%1").arg(n));
        EXPECT_EQ(ctrl.labelAtIndex(n)->objectName(), QStringLiteral("labelIntitule%1").arg(n));
        EXPECT_EQ(ctrl.saisieAtIndex(n)->objectName(), QStringLiteral("tfSaisie%1").arg(n));
        // The entry field sits inside its row, so hiding the row hides the field with it.
        EXPECT_TRUE(ctrl.vueAtIndex(n)->isAncestorOf(ctrl.saisieAtIndex(n)));
    }
    // A number outside the rows gives null, above the range as well as below it.
    EXPECT_EQ(ctrl.vueAtIndex(13), nullptr);
    EXPECT_EQ(ctrl.saisieAtIndex(-1), nullptr);
}

TEST_F(KLChampUtilsControllerTest, RowsTwoAndSevenStackWithATabLoop)
{
    ctrl.view()->resize(400, 400);
    // A field of the owner after the rows in the window's own focus order.
    QLineEdit outsider(ctrl.view());
    outsider.move(0, 300);
    ctrl.view()->show();
    // The result is the height of the stacked rows, so two definitions give twice kRowHeight and
    // none gives 0.
    const qreal height = ctrl.bindIndividu(&paul, inUse({ 2, 7 }));

    EXPECT_EQ(visibleRows(), (QList<int> { 2, 7 }));
    EXPECT_EQ(ctrl.vueAtIndex(2)->geometry().topLeft(), QPoint(0, 0));
    // QRect::bottom() is the last pixel inside the row: one 20 pixels high at y 0 ends at 19, so
    // the next starts at 20.
    EXPECT_EQ(ctrl.vueAtIndex(7)->y(), ctrl.vueAtIndex(2)->geometry().bottom() + 1) << "right below row 2";
    EXPECT_EQ(height, 2 * KLChampUtilsController::kRowHeight);
    EXPECT_EQ(ctrl.vueAtIndex(7)->width(), 400) << "rows take the view's width";
    EXPECT_EQ(ctrl.labelAtIndex(2)->text(), QStringLiteral("Label 2"));
    EXPECT_EQ(ctrl.saisieAtIndex(2)->text(), QStringLiteral("Blue"));
    EXPECT_EQ(ctrl.saisieAtIndex(7)->text(), QStringLiteral("1m80"));

    ctrl.view()->activateWindow();
    ctrl.saisieAtIndex(2)->setFocus();
    // A widget has focus only while its window is active, and activation comes later through the
    // event loop, hence the wait before any key is sent.
    ASSERT_TRUE(klWaitFor([&] { return ctrl.saisieAtIndex(2)->hasFocus(); }));
    QTest::keyClick(ctrl.saisieAtIndex(2), Qt::Key_Tab);
    EXPECT_TRUE(ctrl.saisieAtIndex(7)->hasFocus());
    QTest::keyClick(ctrl.saisieAtIndex(7), Qt::Key_Tab);
    EXPECT_TRUE(ctrl.saisieAtIndex(2)->hasFocus()) << "the last field leads back to the first";
    QTest::keyClick(ctrl.saisieAtIndex(2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(ctrl.saisieAtIndex(7)->hasFocus());
}

TEST_F(KLChampUtilsControllerTest, EachBindingReplacesThePreviousOne)
{
    ctrl.bindIndividu(&paul, inUse({ 2, 7 }));
    // None in use: nothing shows.
    EXPECT_EQ(ctrl.bindIndividu(&paul, {}), 0);
    EXPECT_TRUE(visibleRows().isEmpty());
    EXPECT_EQ(ctrl.nextKeyViewOfSaisie(2), nullptr) << "the chain of the earlier binding is gone";

    // One alone: its row at the top, and Tab leaves it as usual.
    EXPECT_EQ(ctrl.bindIndividu(&paul, inUse({ 7 })), KLChampUtilsController::kRowHeight);
    EXPECT_EQ(visibleRows(), QList<int> { 7 });
    EXPECT_EQ(ctrl.vueAtIndex(7)->y(), 0);
    EXPECT_EQ(ctrl.nextKeyViewOfSaisie(7), nullptr);

    // Another person: the same rows, that person's values in every field.
    ctrl.bindIndividu(&paul, inUse({ 2, 7 }));
    // Only the person differs from the binding before, so the values must be read again even
    // though the same rows stay up.
    ctrl.bindIndividu(&anne, inUse({ 2, 7 }));
    EXPECT_EQ(visibleRows(), (QList<int> { 2, 7 }));
    EXPECT_EQ(ctrl.saisieAtIndex(2)->text(), QString());
    EXPECT_EQ(ctrl.saisieAtIndex(7)->text(), QStringLiteral("Brown"));
    EXPECT_EQ(ctrl.pc(), &anne);
}

TEST_F(KLChampUtilsControllerTest, WhatIsEnteredIsTrimmedAndStoredWithUndo)
{
    ctrl.bindIndividu(&paul, inUse({ 2, 7 }));
    KLTextField *field = ctrl.saisieAtIndex(7);
    // setText() does not end the editing, so editingFinished is emitted by hand to set off the
    // storing.
    field->setText(QStringLiteral("  1m82 "));
    emit field->editingFinished();

    // The trimmed value must reach three places: the person object, the field on screen and the
    // table row.
    EXPECT_EQ(paul.bChampSave(7), QStringLiteral("1m82"));
    EXPECT_EQ(field->text(), QStringLiteral("1m82"));
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Champ7 FROM Individus WHERE CodeID = 1")),
        QStringLiteral("1m82"));
    EXPECT_TRUE(familyDocument().isDocumentEdited());

    // One undo is enough to bring back the seeded '1m80', so the entry counts as a single step.
    familyDocument().undoManager()->undo();
    EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Champ7 FROM Individus WHERE CodeID = 1")),
        QStringLiteral("1m80"));
}

} // namespace
