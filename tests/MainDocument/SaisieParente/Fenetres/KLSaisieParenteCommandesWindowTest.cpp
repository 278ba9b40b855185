// The family entry panel's commands outside its tables, driven on its real
// widgets: the make-centre buttons, the kind pop-ups, the mouse-downs that
// end the edit in progress and the note box.

#include "Database/Objets DB/KLEvenement.h"
#include "MainDocument/KLNotesWindowContract.h"
#include "MainDocument/SaisieParente/Fenetres/KLSaisieParenteForm.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include "KLSaisieParenteWindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <QToolButton>
#include <functional>

namespace
{

namespace Col = KLSaisieParenteColonnes;

// Adds to the base fixture a count of KLDatabaseHasChanged notices, so a test can tell a command
// that did nothing from one that wrote and then announced it. A test notes changesAnnounced()
// before its action and compares afterwards.
class KLSaisieParenteCommandesWindowTest : public KLSaisieParenteWindowFixture
{
protected:
    // How many changes were announced since the set-up.
    int changesAnnounced() const { return m_changes; }
    void SetUp() override
    {
        KLSaisieParenteWindowFixture::SetUp();
        // Observing starts after the base set-up, so changes announced while that runs stay out of
        // the count. The lambda holds this, so the token must be given back before the fixture
        // goes away.
        m_token = KLNotificationCenter::defaultCenter().addObserver(
            KLDatabaseHasChanged, nullptr, [this](const KLNotification &) { ++m_changes; });
    }
    void TearDown() override
    {
        KLNotificationCenter::defaultCenter().removeObserver(m_token);
        KLSaisieParenteWindowFixture::TearDown();
    }
    QToolButton *toPC(Table table) { return panel->outlets().btnToPC[int(table)]; }

private:
    int m_changes = 0;
    KLNotificationCenter::Token m_token {};
};

// Records what the document asks of the notes window.
class RecordingNotesMaker : public KLNotesWindowMaker
{
public:
    // Keeps the union index it was asked with and returns null, so a test can count the requests
    // without any window being made.
    std::unique_ptr<KLNotesWindow> make(MyDocument &, int selectedUnion) override
    {
        asked << selectedUnion;
        return nullptr;
    }
    QList<int> asked;
};

} // namespace

// The make-centre button is pressed while the row's editor is still open. That one click has to
// end the edit, create the person and then move the centre to it; the test follows these results
// in that order.
TEST_F(KLSaisieParenteCommandesWindowTest, MakeCentreOnARowBeingTypedReachesThePersonItsEndCreates)
{
    struct Case {
        const char *name;
        Table table;
        const char *surname;
    };
    const Case cases[] = {
        { "a child", Table::enfants, "MARTINEAU" },
        { "the missing mother", Table::parents, "DUPUIS" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to person 1 for each case, because the case before ends with the person it created
        // as the centre.
        centreOn(1);
        const qint64 before = persons();
        // The two rows are opened in different ways: the child through its table's add button, the
        // mother through a direct call to ajoutMere().
        if (c.table == Table::enfants)
            QTest::mouseClick(panel->outlets().btnAdd[int(Table::enfants)], Qt::LeftButton);
        else
            panel->ajoutMere();
        ASSERT_TRUE(klWaitFor([&] { return view(c.table)->isEditing(); }));
        QTest::keyClicks(editor(c.table), QLatin1String(c.surname));
        ASSERT_TRUE(toPC(c.table)->isEnabled());
        QTest::mouseClick(toPC(c.table), Qt::LeftButton);
        ASSERT_TRUE(klWaitFor([&] { return persons() == before + 1; }));
        // The count has just risen by one, so the highest CodeID is taken as the person created
        // from the row.
        const qint64 made = number(QStringLiteral("SELECT MAX(CodeID) FROM Individus"));
        ASSERT_TRUE(klWaitFor([&] { return centre() == made; }));
        // What was typed in the row is the new person's.
        EXPECT_TRUE(scalar(familyConnection(),
            QStringLiteral("SELECT n.Nom || ' ' || i.Prenoms FROM Individus i JOIN Noms n ON n.CodeID = "
                           "i.CodeNom WHERE i.CodeID = %1")
                .arg(made))
                        .contains(QLatin1String(c.surname), Qt::CaseInsensitive));
        EXPECT_FALSE(panel->etat().creationEnCours());
    }
}

// The opposite outcome of the same click: a date that cannot be read keeps the edit open, and a
// refused end of edit must also stop the change of centre.
TEST_F(KLSaisieParenteCommandesWindowTest, MakeCentreStopsWhenTheCellsValueIsRefused)
{
    goTo(Table::enfants, 0, Col::dateNaissance);
    QLineEdit *line = openEditor(Table::enfants);
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("45 XYZ 18"));
    // The button stays enabled during the edit, so what stops the command is the refused value and
    // not a disabled button.
    ASSERT_TRUE(toPC(Table::enfants)->isEnabled());
    QTest::mouseClick(toPC(Table::enfants), Qt::LeftButton);
    klEndTurn();
    // Told why; the centre person stays and the cell keeps what was typed.
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(centre(), 1);
    ASSERT_TRUE(view(Table::enfants)->isEditing());
    EXPECT_EQ(editor(Table::enfants)->text(), QStringLiteral("45 XYZ 18"));
    // The refusal comes before anything is written, so no undo step may be left behind.
    EXPECT_FALSE(undo().canUndo());
}

// A combo box reports an activation even when the user picks the item already shown. The panel
// must treat that as no change: person 1 has no birth event, and choosing the default kind again
// must not create one.
TEST_F(KLSaisieParenteCommandesWindowTest, ChoosingTheKindPopUpsCurrentItemChangesNothing)
{
    QComboBox *pop = panel->outlets().popTypeNaissance;
    const qint64 events = countOf(QStringLiteral("Evenements"));
    const int shown = pop->currentIndex();
    const int announced = changesAnnounced();
    // Opened by a click, then the item shown chosen again.
    QTest::mouseClick(pop, Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return pop->view()->isVisible(); }));
    // The list's current row is set to the item shown, so Return picks that item whatever the
    // pop-up holds.
    pop->view()->setCurrentIndex(pop->model()->index(shown, 0));
    QTest::keyClick(pop->view(), Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([&] { return !pop->view()->isVisible(); }));
    klEndTurn();
    EXPECT_EQ(pop->currentIndex(), shown);
    EXPECT_EQ(countOf(QStringLiteral("Evenements")), events);
    // Zero means that person 1 still has no main birth event; an event created by the choice would
    // have put its CodeID here.
    EXPECT_EQ(number(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 1")), 0);
    EXPECT_FALSE(undo().canUndo());
    EXPECT_EQ(changesAnnounced(), announced);
}

TEST_F(KLSaisieParenteCommandesWindowTest, AnotherKindForAnExistingBirthRetypesItAloneInOneUndoStep)
{
    // Anne was baptised in 1852 at Lyon: her birth is to be a birth.
    centreOn(4);
    // Index 1 is the second kind, so one Key_Up moves the pop-up to index 0, the kind expected
    // below.
    QComboBox *pop = panel->outlets().popTypeNaissance;
    ASSERT_EQ(pop->currentIndex(), 1);
    const qint64 events = countOf(QStringLiteral("Evenements"));
    pop->setFocus();
    QTest::keyClick(pop, Qt::Key_Up);
    klEndTurn();
    // Type, date and place are joined in one string, so a single comparison shows that the type
    // alone changed: 8/1852/501 keeps its 1852 and its 501.
    const QString event = QStringLiteral("SELECT EventType || '/' || DateGed || '/' || CodeLieu FROM "
                                         "Evenements WHERE CodeID = 101");
    EXPECT_EQ(scalar(familyConnection(), event),
        QStringLiteral("%1/1852/501").arg(KLEvenement::typeEvenementMajeurNaissanceByMenuIndex(0)));
    // The count and the person's link to event 101 prove that the row was changed in place, not
    // replaced by a new event.
    EXPECT_EQ(countOf(QStringLiteral("Evenements")), events);
    EXPECT_EQ(number(QStringLiteral("SELECT CodeMainEventNaissance FROM Individus WHERE CodeID = 4")), 101);

    // One undo brings type 8 back and leaves nothing more to undo, so the whole change was a
    // single step.
    undo().undo();
    klEndTurn();
    EXPECT_EQ(scalar(familyConnection(), event), QStringLiteral("8/1852/501"));
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(KLSaisieParenteCommandesWindowTest, TheWheelOverAKindPopUpRetypesNothing)
{
    // Anne was baptised in 1852 and buried in 1900: both pop-ups show their
    // second kind.
    centreOn(4);
    // The types of the birth (101) and of the death (102) are read as one string, so a change to
    // either event shows up whichever pop-up the wheel is over.
    const QString types
        = QStringLiteral("SELECT group_concat(EventType) FROM Evenements WHERE CodeID IN (101, 102)");
    const QString stored = scalar(familyConnection(), types);
    const qint64 events = countOf(QStringLiteral("Evenements"));
    for (QComboBox *pop : { panel->outlets().popTypeNaissance, panel->outlets().popTypeDeces }) {
        SCOPED_TRACE(pop->objectName().toStdString());
        const int shown = pop->currentIndex();
        const int announced = changesAnnounced();
        // Closed, with the focus or without, a step up and a step down.
        for (bool focused : { false, true }) {
            // The first pass does not ask for the focus; the second one does, since a focused
            // combo box would normally take the wheel.
            if (focused)
                pop->setFocus();
            // A delta of 120 is one notch. There are two steps down for one up, so the moves do
            // not cancel out and hide a change of index.
            for (int delta : { 120, -120, -120 }) {
                const QPointF at(pop->width() / 2.0, pop->height() / 2.0);
                QWheelEvent wheel(at, pop->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
                // The event is sent straight to the pop-up, so the result does not depend on where
                // the real pointer is.
                QApplication::sendEvent(pop, &wheel);
                klEndTurn();
            }
        }
        EXPECT_EQ(pop->currentIndex(), shown);
        EXPECT_EQ(scalar(familyConnection(), types), stored);
        EXPECT_EQ(countOf(QStringLiteral("Evenements")), events);
        EXPECT_FALSE(undo().canUndo());
        EXPECT_EQ(changesAnnounced(), announced);
    }
}

// The database itself refuses the change of kind. By then the key has already moved the pop-up, so
// the panel has to put it back on the stored kind after the failed write.
TEST_F(KLSaisieParenteCommandesWindowTest, AKindTheFileRefusesLeavesThePopUpOnTheStoredKind)
{
    centreOn(4);
    QComboBox *pop = panel->outlets().popTypeNaissance;
    ASSERT_EQ(pop->currentIndex(), 1);
    // The trigger aborts every UPDATE on Evenements with an error, which makes the retyping fail
    // at the write and not at an earlier check.
    seed(familyConnection(),
        QStringLiteral("CREATE TRIGGER refuseRetype BEFORE UPDATE ON Evenements "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    pop->setFocus();
    QTest::keyClick(pop, Qt::Key_Up);
    klEndTurn();
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(
        scalar(familyConnection(), QStringLiteral("SELECT EventType FROM Evenements WHERE CodeID = 101"))
            .toLongLong(),
        8);
    EXPECT_EQ(pop->currentIndex(), 1) << "the pop-up shows what the file holds";
    // The trigger is dropped so that later updates of Evenements in this file go through again.
    seed(familyConnection(), QStringLiteral("DROP TRIGGER refuseRetype;"));
}

TEST_F(KLSaisieParenteCommandesWindowTest, APressInTheFamilyAreaCompletesTheSpouseRowBeingTyped)
{
    const qint64 before = persons();
    QTest::mouseClick(panel->outlets().btnAdd[int(Table::conjoints)], Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return view(Table::conjoints)->isEditing(); }));
    QTest::keyClicks(editor(Table::conjoints), QStringLiteral("BERNARD"));
    // The press lands on the area around the tables, not on a button, and must still complete the
    // row.
    clickOn(panel->outlets().vueParente);
    ASSERT_TRUE(klWaitFor([&] { return persons() == before + 1; }));
    // Once the spouse exists the creation state must be off, or the panel would go on treating the
    // row as unfinished.
    EXPECT_FALSE(panel->etat().creationUnionEnCours);
    // The new spouse is Jean's wife.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Unions WHERE Epoux = 1 AND Epouse = "
                                    "(SELECT MAX(CodeID) FROM Individus)")),
        1);
}

TEST_F(KLSaisieParenteCommandesWindowTest, APressInTheIdentityAreaOrTheMediaStripSavesTheFieldBeingTyped)
{
    struct Case {
        const char *name;
        QWidget *pressed;
        const char *typed;
    };
    const Case cases[] = {
        { "the identity area", panel->outlets().vueIndividu, "Le Grand" },
        { "the media strip", panel->outlets().saisieZOZMediaViewer, "Le Bref" },
    };
    KLTextField *surnom = panel->outlets().textFieldSurnom;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        surnom->setFocus();
        // Selecting all makes the typed text replace the old one; in the second case "Le Bref"
        // takes the place of the "Le Grand" saved by the first.
        surnom->selectAll();
        QTest::keyClicks(surnom, QLatin1String(c.typed));
        clickOn(c.pressed);
        klEndTurn();
        EXPECT_EQ(scalar(familyConnection(), QStringLiteral("SELECT Surnom FROM Individus WHERE CodeID = 1")),
            QLatin1String(c.typed));
        EXPECT_TRUE(undo().canUndo());
        // The field keeps the focus for what comes next.
        EXPECT_TRUE(surnom->hasFocus());
        // The undo list is emptied so that canUndo() in the next case can be true only through
        // that case's own save.
        undo().removeAllActions();
    }
}

// Each case first puts a child's summary on show, then uses a control of the identity area and
// expects the last selection notice to name the centre person again, so the CodeIDs go from 5 to
// 1.
TEST_F(KLSaisieParenteCommandesWindowTest, TheIdentityAreasControlsShowTheCentrePersonsSummary)
{
    QList<qint64> shown;
    // The lambda writes into the local list, so the observer is removed at the end of the test,
    // before the list goes out of scope.
    const KLNotificationCenter::Token token = KLNotificationCenter::defaultCenter().addObserver(
        KLSelectionIndiHasChanged, nullptr, [&shown](const KLNotification &notification) {
            shown << notification.userInfo.value(QStringLiteral("CodeID")).toLongLong();
        });
    struct Case {
        const char *name;
        std::function<void()> act;
    };
    const KLSaisieParenteOutlets &o = panel->outlets();
    const Case cases[] = {
        { "the signature pop-up",
            [&] {
                o.popSignature->setFocus();
                QTest::keyClick(o.popSignature, Qt::Key_Down);
            } },
        { "the display options button",
            [&] {
                // Its menu opens at the press and runs until closed.
                for (int ms : { 0, 50, 200 }) {
                    // The press does not return while the menu is open, so the closing is queued
                    // beforehand. Several delays are used because the menu may not be up yet when
                    // the first timer fires.
                    QTimer::singleShot(ms, [] {
                        if (QWidget *popup = QApplication::activePopupWidget())
                            popup->close();
                    });
                }
                QTest::mousePress(o.popBtnOptionsIdentite, Qt::LeftButton);
            } },
        { "the identity area", [&] { clickOn(o.vueIndividu); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A child's row shows the child's summary first.
        QTest::mouseClick(
            view(Table::enfants)->viewport(), Qt::LeftButton, {}, centreOf(Table::enfants, 1, Col::nom));
        klEndTurn();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last(), 5);
        c.act();
        klEndTurn();
        // A pop-up still open would take the next case's mouse click, so it is closed here.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        EXPECT_EQ(shown.last(), 1);
    }
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(KLSaisieParenteCommandesWindowTest, ADoubleClickInTheNoteBoxOpensTheCentresNotes)
{
    QWidget *note = panel->outlets().textViewNote->viewport();
    {
        // Without a notes window in this program: the alert says so.
        const KLInstalledWindowMaker<KLNotesWindowMaker> none(nullptr);
        QTest::mouseDClick(note, Qt::LeftButton);
        klEndTurn();
        ASSERT_EQ(alerts.requests.size(), 1);
        EXPECT_EQ(alerts.requests.first().style, KLAlertRequest::Style::Informational);
    }
    // The maker is declared before the object that installs it, so it is destroyed after it and
    // stays valid for as long as it is installed.
    RecordingNotesMaker maker;
    const KLInstalledWindowMaker<KLNotesWindowMaker> installed(&maker);
    // The document's notes command goes to the panel while its tab is shown.
    familyDocument().afficheNotes();
    QTest::mouseDClick(note, Qt::LeftButton);
    klEndTurn();
    // Two requests are expected, one from the document's command and one from the double click,
    // both with -1 as the union index.
    EXPECT_EQ(maker.asked, (QList<int> { -1, -1 }));
}
