// The box text dialog on grouped descendancy trees of the fixture family
// file, opened by the tree's edit command through the program's services:
// one tab per text frame titled by union number or spouse, rows built from
// the layout's hidden templates with the fields chained for Tab, the
// restore button, and what validating, cancelling or closing the tree does
// to the box and to the tree's undo.

#include "Arbres/Fenetres/KLArbreReglagesFixture.h"

#include "Application/Fenetres/KLWindow.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Fenetres/KLArbreCaseSaisieWindowController.h"
#include "Arbres/Fenetres/KLArbreOngletSaisieController.h"
#include "Arbres/KLArbreCaseSaisieEtat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace
{

using Champ = KLArbreFrameContenuChamp;

// Person 8 has married 9 and 16; person 4, his son, had a child by an
// unnamed woman before marrying 5. The tree is 8's grouped descendancy.
class KLArbreCaseSaisieTest : public KLArbreReglagesFixture
{
protected:
    // The persons, the unions and the centre are all set before the window is built, so that the
    // tree holds them. With union 116 person 8 has two unions, and person 4 has two as well, one
    // of them with 0 in the partner's place. A failed assertion here keeps the test body from
    // running, so the tests use window without checking it.
    void SetUp() override
    {
        KLArbreReglagesFixture::SetUp();
        addPersons({ { 16, 'f' } });
        addUnion(116, 8, 16);
        addUnion(110, 4, 0);
        centre.id = 8;
        window = built(17, 0, 3);
        ASSERT_TRUE(window);
    }

    // Returns the first open controller of this class, or null when there is none. With two
    // dialogs open it could give the wrong one, so a test closes its dialog before it opens the
    // next.
    static KLArbreCaseSaisieWindowController *dialog()
    {
        for (KLWindowController *controller : KLWindowController::openControllers())
            if (auto *found = qobject_cast<KLArbreCaseSaisieWindowController *>(controller))
                return found;
        return nullptr;
    }

    // A person can have several boxes in the tree and this takes the first. It gives null when the
    // person has none, which edit() reports as a failure.
    KLArbreCaseIndividuView *boxOf(qint64 person) const
    {
        const QList<KLArbreCaseIndividuView *> boxes = klBoxesOfPerson(*window->arbre(), person);
        return boxes.isEmpty() ? nullptr : boxes.first();
    }

    // The person frame of a box shows these field types.
    static void showFields(KLArbreCaseIndividuView &box, const QList<int> &types)
    {
        // The list of fields is changed first, then the texts are loaded for that new list. The
        // tests do this before edit(), because the dialog's rows come from the fields the box has
        // when it opens.
        box.frameIndi()->contenu()->changeAndOrderChampsWithArray(types);
        box.frameIndi()->loadTextes();
    }

    // The tree's edit command on a box; the dialog once it is up.
    KLArbreCaseSaisieWindowController *edit(KLArbreCaseIndividuView *box)
    {
        // Google Test's ASSERT macros need a function that returns void, so the check is an EXPECT
        // followed by an early return. Callers assert on the returned pointer themselves.
        EXPECT_TRUE(box);
        if (!box)
            return nullptr;
        window->arbre()->selection()->editeCase(box);
        KLArbreCaseSaisieWindowController *found = nullptr;
        // The predicate stores the controller at each try and also wants its window visible. After
        // a timeout the result is null or a dialog that never showed.
        EXPECT_TRUE(klWaitFor([&] { return (found = dialog()) && found->window()->isVisible(); }, kWaitMs));
        return found;
    }

    // The dialog becomes the active window (the offscreen platform leaves
    // the tree window active).
    static bool activate(KLArbreCaseSaisieWindowController *d)
    {
        // The activation is asked for again at each try until Qt reports this window as the active
        // one. Tests that read the focus widget or send keys to it need this first, since the
        // focus widget belongs to the active window.
        return klWaitFor(
            [d] {
                d->window()->activateWindow();
                return QApplication::activeWindow() == d->window();
            },
            kWaitMs);
    }

    // Replaces the whole text through key events, as a user would, instead of setting it from
    // code. The old text is selected and erased first, so the field ends up with exactly the given
    // text.
    static void type(KLTextField *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Reads the text held by the box, not the one in the dialog's field, so a test can tell what
    // validation has written. The type must be among the fields the person frame shows, because
    // the result of the lookup is used unchecked.
    static QString textOf(const KLArbreCaseIndividuView &box, int type)
    {
        return box.frameIndi()->contenu()->champWithType(type)->texteStringValue();
    }

    // Set by SetUp and not owned here: TearDown closes the tree windows. The test that closes the
    // window itself does not use this pointer afterwards.
    KLArbreWindowController *window = nullptr;
};

TEST_F(KLArbreCaseSaisieTest, TwoUnionsGiveThreeTabsTitledByNumberAndAnUnnamedSpouseBySex)
{
    // Person 8 gives one tab for the person and one for each of the two unions, hence three. The
    // person's tab has index 0, so here a union's number equals its tab index.
    KLArbreCaseSaisieWindowController *d = edit(boxOf(8));
    ASSERT_TRUE(d);
    QTabWidget *tabs = d->mainTabView();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(d->arrayOngletsParams().size(), 3);
    EXPECT_EQ(tabs->tabText(0), text("KLLOC_ARBRE_EDITION_ONGLET_INDIVIDU"));
    EXPECT_EQ(tabs->tabText(1), text("KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE").arg(1));
    EXPECT_EQ(tabs->tabText(2), text("KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE").arg(2));
    EXPECT_EQ(d->window()->windowTitle(), text("KLLOC_ARBRE_EDITION_CASE_TITRE"));
    EXPECT_EQ(d->window()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d->window()->windowHandle()->transientParent(), window->window()->windowHandle());
    // Each tab's view lies inside its page, 3 points in and 2 down.
    for (int i = 0; i < 3; ++i) {
        // Each page is made current and the posted events are delivered before measuring, because
        // Qt posts its layout requests and a position read earlier might not be final.
        tabs->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();
        QWidget *view = d->arrayOngletsParams().at(i)->view();
        EXPECT_EQ(view->parentWidget(), tabs->widget(i));
        EXPECT_EQ(view->pos(), QPoint(3, 2));
    }
    QTest::mouseClick(d->btnAnnuler(), Qt::LeftButton);
    EXPECT_FALSE(d->window()->isVisible());

    // The unnamed partner comes first and is a woman: her tab says so.
    d = edit(boxOf(4));
    ASSERT_TRUE(d);
    ASSERT_EQ(d->mainTabView()->count(), 3);
    EXPECT_EQ(d->mainTabView()->tabText(1), text("KLLOC_ARBRE_CONJOINT_NON_CITE_FEMME"));
    // The unnamed partner uses up no number: the tab at index 2 is titled with union number 1, not
    // 2.
    EXPECT_EQ(d->mainTabView()->tabText(2), text("KLLOC_ARBRE_EDITION_ONGLET_UNION_TITLE").arg(1));
    ASSERT_TRUE(activate(d));
    // Escape goes to the widget that has the focus, so the dialog had to be made active first. It
    // must act as a cancel, leaving no undo step in the tree.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(d->window()->isVisible());
    EXPECT_FALSE(window->arbre()->undoer()->canUndo());
}

TEST_F(KLArbreCaseSaisieTest, RowsCopyTheTemplatesAndChainTheirFieldsForTab)
{
    KLArbreCaseIndividuView *box = boxOf(2);
    ASSERT_TRUE(box);
    showFields(*box,
        { Champ::eFieldNom, Champ::eFieldPrenoms, Champ::eFieldSeparateur1, Champ::eFieldNaisDate,
            Champ::eFieldDecesDate });
    KLArbreCaseSaisieWindowController *d = edit(box);
    ASSERT_TRUE(d);
    ASSERT_TRUE(activate(d));
    KLArbreOngletSaisieController *onglet = d->arrayOngletsParams().first();
    // Five types were asked for but the separator makes no row, which leaves four labels, fields
    // and buttons.
    ASSERT_EQ(onglet->arrayFields().size(), 4);
    ASSERT_EQ(onglet->arrayLabels().size(), 4);
    ASSERT_EQ(onglet->arrayBoutons().size(), 4);
    // 12 above the rows, 27 for each row and 8 below: 12 + 4 × 27 + 8 = 128.
    EXPECT_EQ(onglet->vueDocument()->height(), 128);
    EXPECT_FALSE(onglet->labelModele()->isVisible());
    EXPECT_FALSE(onglet->tfSaisie()->isVisible());
    EXPECT_FALSE(onglet->btnRevert()->isVisible());

    const QList<int> types { Champ::eFieldNom, Champ::eFieldPrenoms, Champ::eFieldNaisDate,
        Champ::eFieldDecesDate };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QLabel *label = onglet->arrayLabels().at(i);
        KLTextField *field = onglet->arrayFields().at(i);
        QToolButton *bouton = onglet->arrayBoutons().at(i);
        // Only the vertical position changes from row to row; x and size come from the template.
        // The fields start at 12, 39, 66 and 93, and the labels and buttons 3 lower, at 15, 42, 69
        // and 96.
        EXPECT_EQ(field->geometry(),
            QRect(onglet->tfSaisie()->x(), 12 + 27 * i, onglet->tfSaisie()->width(),
                onglet->tfSaisie()->height()));
        EXPECT_EQ(label->geometry(),
            QRect(onglet->labelModele()->x(), 15 + 27 * i, onglet->labelModele()->width(),
                onglet->labelModele()->height()));
        EXPECT_EQ(bouton->geometry(),
            QRect(onglet->btnRevert()->x(), 15 + 27 * i, onglet->btnRevert()->width(),
                onglet->btnRevert()->height()));
        // Label, field and button follow each other from left to right.
        EXPECT_LT(label->geometry().right(), field->x());
        EXPECT_LT(field->geometry().right(), bouton->x());
        EXPECT_EQ(
            label->text(), text(qPrintable(QStringLiteral("KLLOC_ARBRE_CHAMP_LABEL_%1").arg(types.at(i)))));
        EXPECT_EQ(field->text(), textOf(*box, types.at(i)));
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(field->isVisible());
        // The field still holds the family file's text, so there is nothing to restore.
        EXPECT_FALSE(bouton->isVisible());
        // Every label fits its column.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    EXPECT_EQ(onglet->arrayBoutons().first()->toolTip(), text("KLLOC_ARBRE_EDITION_CASE_RETABLIR"));

    // The first field has the focus; Tab goes down the fields and from the
    // last back to the first, Shift-Tab the other way.
    const QList<KLTextField *> &fields = onglet->arrayFields();
    EXPECT_EQ(QApplication::focusWidget(), fields.at(0));
    // For i from 1 to 3 the focus goes to that field; at i = 4 the remainder is 0, which checks
    // the wrap to the first field. The Shift-Tab below therefore starts from field 0 and must land
    // on field 3.
    for (int i = 1; i <= 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), fields.at(i % 4)) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), fields.at(3));
    QTest::mouseClick(d->btnAnnuler(), Qt::LeftButton);
}

TEST_F(KLArbreCaseSaisieTest, ASingleRowTakesNoFocusAndMakesNoChain)
{
    KLArbreCaseIndividuView *box = boxOf(2);
    ASSERT_TRUE(box);
    // The separator comes first, yet the name is still the first and only row.
    showFields(*box, { Champ::eFieldSeparateur2, Champ::eFieldNom });
    KLArbreCaseSaisieWindowController *d = edit(box);
    ASSERT_TRUE(d);
    ASSERT_TRUE(activate(d));
    KLArbreOngletSaisieController *onglet = d->arrayOngletsParams().first();
    ASSERT_EQ(onglet->arrayFields().size(), 1);
    EXPECT_EQ(onglet->vueDocument()->height(), 12 + 27 + 8);
    // With one row no field is named to take the focus. A lone field chained to itself would hold
    // Tab for ever, which the end of this test rules out.
    EXPECT_EQ(onglet->champFocus(), nullptr);
    KLTextField *field = onglet->arrayFields().first();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_NE(QApplication::focusWidget(), field);
    // Tab in the lone field is not kept in it.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), field);
    QTest::mouseClick(d->btnAnnuler(), Qt::LeftButton);
}

TEST_F(KLArbreCaseSaisieTest, TheRestoreButtonFollowsTheTextFromTheFamilyFile)
{
    KLArbreCaseIndividuView *box = boxOf(2);
    ASSERT_TRUE(box);
    showFields(*box, { Champ::eFieldNom, Champ::eFieldPrenoms });
    const QString prenoms = textOf(*box, Champ::eFieldPrenoms);
    // The text must not be empty, or bringing it back could not be told from merely clearing the
    // field.
    ASSERT_FALSE(prenoms.isEmpty());
    KLArbreCaseSaisieWindowController *d = edit(box);
    ASSERT_TRUE(d);
    KLArbreOngletSaisieController *onglet = d->arrayOngletsParams().first();
    // Index 1 is the first names, as the two types were given in that order with no separator.
    KLTextField *field = onglet->arrayFields().at(1);
    QToolButton *bouton = onglet->arrayBoutons().at(1);
    type(field, QStringLiteral("Pierre-Marie"));
    EXPECT_TRUE(bouton->isVisible());
    // Typing the family file's text back hides it again.
    type(field, prenoms);
    EXPECT_FALSE(bouton->isVisible());
    type(field, QStringLiteral("Pierre-Marie"));
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(field->text(), prenoms);
    EXPECT_FALSE(bouton->isVisible());
    // Nothing reaches the box before validation.
    EXPECT_EQ(textOf(*box, Champ::eFieldPrenoms), prenoms);
    QTest::mouseClick(d->btnAnnuler(), Qt::LeftButton);
}

TEST_F(KLArbreCaseSaisieTest, AnUnchangedValidationOrACancelRegistersNothing)
{
    KLArbreCaseIndividuView *box = boxOf(8);
    ASSERT_TRUE(box);
    const QString nom = textOf(*box, Champ::eFieldNom);
    // A QPointer turns null when the dialog is deleted, which lets the test see the deletion
    // without touching a dead object.
    QPointer<KLArbreCaseSaisieWindowController> d = edit(box);
    ASSERT_TRUE(d);
    QTest::mouseClick(d->btnValider(), Qt::LeftButton);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->window()->isVisible());
    EXPECT_FALSE(d->caseModified());
    // There is one list of changes for each tab, even when nothing was changed: three lists for
    // person 8, all empty.
    ASSERT_EQ(d->arrayModifs().size(), 3);
    for (const auto &liste : d->arrayModifs())
        EXPECT_TRUE(liste.isEmpty());
    // Registered changes become an undo step only as the event loop turns, so asking canUndo()
    // earlier would prove nothing.
    endTurn();
    EXPECT_FALSE(window->arbre()->undoer()->canUndo());
    // The dialog is gone once it has answered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d);

    d = edit(box);
    ASSERT_TRUE(d);
    type(d->arrayOngletsParams().first()->arrayFields().first(), QStringLiteral("Autre"));
    QTest::mouseClick(d->btnAnnuler(), Qt::LeftButton);
    endTurn();
    EXPECT_EQ(textOf(*box, Champ::eFieldNom), nom);
    // A cancel must leave the field's modified mark unset as well as its text unchanged.
    EXPECT_FALSE(box->frameIndi()->contenu()->champWithType(Champ::eFieldNom)->modified());
    EXPECT_FALSE(window->arbre()->undoer()->canUndo());
}

TEST_F(KLArbreCaseSaisieTest, AValidatedChangeUndoneInTheTreeBringsTheOldTextBack)
{
    KLArbreCaseIndividuView *box = boxOf(8);
    ASSERT_TRUE(box);
    const QString nom = textOf(*box, Champ::eFieldNom);
    KLArbreCaseSaisieWindowController *d = edit(box);
    ASSERT_TRUE(d);
    KLTextField *field = d->arrayOngletsParams().first()->arrayFields().first();
    type(field, QStringLiteral("MARTIN de la Roche"));
    // Return in a field validates the dialog just as its button does.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(d->window()->isVisible());
    // The dialog is hidden but not yet deleted, since its deletion waits for the event loop. It is
    // not used again after endTurn().
    EXPECT_TRUE(d->caseModified());
    EXPECT_EQ(textOf(*box, Champ::eFieldNom), QStringLiteral("MARTIN de la Roche"));
    EXPECT_TRUE(box->frameIndi()->contenu()->champWithType(Champ::eFieldNom)->modified());
    endTurn();
    ASSERT_TRUE(window->arbre()->undoer()->canUndo());
    window->arbre()->undoer()->undo();
    EXPECT_EQ(textOf(*box, Champ::eFieldNom), nom);
    window->arbre()->undoer()->redo();
    EXPECT_EQ(textOf(*box, Champ::eFieldNom), QStringLiteral("MARTIN de la Roche"));
}

TEST_F(KLArbreCaseSaisieTest, ABoxLoadedAgainWhileTheDialogIsOpenIsLeftAlone)
{
    KLArbreCaseIndividuView *box = boxOf(8);
    ASSERT_TRUE(box);
    const QString nom = textOf(*box, Champ::eFieldNom);
    KLArbreCaseSaisieWindowController *d = edit(box);
    ASSERT_TRUE(d);
    type(d->arrayOngletsParams().first()->arrayFields().first(), QStringLiteral("Trop tard"));
    // The box takes new frames while the dialog is open.
    box->setArrayFrames(box->arrayFrames());
    QTest::mouseClick(d->btnValider(), Qt::LeftButton);
    EXPECT_FALSE(d->window()->isVisible());
    EXPECT_FALSE(d->caseModified());
    endTurn();
    EXPECT_EQ(textOf(*box, Champ::eFieldNom), nom);
    // textOf() reads through frameIndi(); this reads through the list of frames too, so a late
    // text written to either would show.
    EXPECT_EQ(
        box->arrayFrames().first()->contenu()->champWithType(Champ::eFieldNom)->texteStringValue(), nom);
    EXPECT_FALSE(window->arbre()->undoer()->canUndo());
}

TEST_F(KLArbreCaseSaisieTest, ClosingTheTreeWindowCancelsTheDialog)
{
    QPointer<KLArbreCaseSaisieWindowController> d = edit(boxOf(8));
    ASSERT_TRUE(d);
    type(d->arrayOngletsParams().first()->arrayFields().first(), QStringLiteral("Trop tard"));
    // The qualified name calls the close of KLWindowController itself, with no virtual dispatch to
    // a derived class.
    window->KLWindowController::close();
    // Deferred deletions are delivered explicitly, because no event loop is running here to carry
    // them out before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d);
    EXPECT_EQ(dialog(), nullptr);
}

} // namespace
