// The union-information window driven through its controls, its answer
// recorded in place of the document's: the opening state, the date check
// that keeps the window open, OK and Escape answering once, and the place
// field with the real completion list and picker.
#include "Saisie/InfosUnion/Fenetres/KLInfosUnionWindowController.h"

#include "Database/Objets DB/KLUnion.h"
#include "Dates/KLDate.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Saisie/InfosUnion/Fenetres/KLInfosUnionFixture.h"
#include "Saisie/KLPickLieuModel.h"
#include "support/KLScriptedWarningPresenter.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace
{

// Every answer of the window is appended to a list that the tests compare as a whole, so a second
// answer shows up as an extra element and not as an overwritten flag.
class KLInfosUnionWindowControllerTest : public KLInfosUnionFixture
{
protected:
    // The fixture owns the window; the pointer returned is good until the next open() or
    // TearDown(). A second call adds another person and builds the new window before the
    // assignment destroys the old one.
    KLInfosUnionWindowController *open()
    {
        conjoint = klNewPerson(familyDocument(), QStringLiteral("Julie"), KLIndividu::kSexeFeminin);
        m_window = std::make_unique<KLInfosUnionWindowController>(
            &familyDocument(), conjoint, QStringLiteral("Union of Paul with Julie"));
        m_window->setAnswerReceiver([this](bool validated) { answers << validated; });
        activate(m_window->window());
        return m_window.get();
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown() closes the controllers still open and
        // tears down the places.
        m_window.reset();
        KLInfosUnionFixture::TearDown();
    }
    // Null when the window has no completion controller or one of another type, which is why the
    // opening test asserts it before the others rely on it.
    KLListeCompletionController *list() const
    {
        return dynamic_cast<KLListeCompletionController *>(m_window->completionsController());
    }
    // Keys go to whichever widget holds the focus in the window, so a test must have set the
    // focus, through type() or setFocus(), before it calls this.
    void key(Qt::Key k) { QTest::keyClick(m_window->window()->focusWidget(), k); }
    // Both parts of each alert are joined with a bar, so one search finds a text in either of
    // them.
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const KLAlertRequest &request : alerts.requests)
            texts << request.messageText + QLatin1Char('|') + request.informativeText;
        return texts;
    }

    qint64 conjoint = 0;
    QList<bool> answers;

private:
    std::unique_ptr<KLInfosUnionWindowController> m_window;
};

TEST_F(KLInfosUnionWindowControllerTest, OpensOnMarriageTheDefaultEventAndTheDate)
{
    const struct {
        int stored;
        // The event menu has four items, 0 to 3: a stored 2 is kept, while 5 lies past the end and
        // gives the first item.
        int selected;
    } cases[] = { { 2, 2 }, { 5, 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // Written before open(), because the window takes its first selection from the stored
        // value while it is being built.
        KLUserDefaults::standardUserDefaults().setInteger(
            c.stored, QStringLiteral("KLPrefsDefaultEventUnion"));
        KLInfosUnionWindowController *w = open();
        EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("Union information"));
        EXPECT_EQ(w->textFieldCommentaire()->text(), QStringLiteral("Union of Paul with Julie"));
        ASSERT_EQ(w->popTypeUnion()->count(), 7);
        EXPECT_EQ(w->popTypeUnion()->currentIndex(), 0);
        EXPECT_EQ(w->popTypeUnion()->currentText(), KLUnion::strForTypeUnion(0));
        ASSERT_EQ(w->popTypeEvent()->count(), 4);
        EXPECT_EQ(w->popTypeEvent()->currentIndex(), c.selected);
        EXPECT_EQ(w->indexTypeEvent(), c.selected);
        EXPECT_EQ(w->window()->focusWidget(), w->textFieldDate());
        EXPECT_TRUE(w->btnOK()->isDefault());
        EXPECT_FALSE(w->imgViewBandeau()->pixmap().isNull());
        EXPECT_FALSE(w->imgViewBandeauBas()->pixmap().isNull());
        ASSERT_TRUE(list());
        EXPECT_TRUE(list()->alwaysBelow());
        EXPECT_EQ(w->idConjoint(), conjoint);
        EXPECT_EQ(w->idLieuUnion(), 0);
    }
}

TEST_F(KLInfosUnionWindowControllerTest, AnUnreadableDateAlertsAndKeepsTheWindowOpenUntilCorrected)
{
    KLInfosUnionWindowController *w = open();
    // The text has the form of a date, but February has no 31st day, so it cannot stand.
    type(w->textFieldDate(), QStringLiteral("31/2/1900"));
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
    EXPECT_TRUE(alertTexts().first().contains(QStringLiteral("31/2/1900")));
    EXPECT_TRUE(answers.isEmpty());
    // The focus has to be back in the date field before key() is used below, since key() sends to
    // the focus widget.
    ASSERT_TRUE(klWaitFor([&] { return w->window()->focusWidget() == w->textFieldDate(); }));

    key(Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([&] { return alerts.requests.size() == 2; }));
    EXPECT_TRUE(answers.isEmpty()) << "Return does not validate either";

    // A comment alone, then a readable date: Return answers, once.
    w->textFieldDate()->selectAll();
    // The first character typed replaces the selected text, so nothing of the refused date is
    // left.
    QTest::keyClicks(w->textFieldDate(), QStringLiteral("(illisible)"));
    w->popTypeUnion()->setCurrentIndex(3);
    key(Qt::Key_Return);
    EXPECT_EQ(answers, QList<bool> { true });
    EXPECT_EQ(w->dateUnion(), QStringLiteral("(illisible)"));
    EXPECT_EQ(w->indexTypeUnion(), 3);
    // Both buttons are tried after the answer: neither may add a second one, nor raise a third
    // alert.
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    QTest::mouseClick(w->btnAnnuler(), Qt::LeftButton);
    EXPECT_EQ(answers, QList<bool> { true }) << "one answer only";
    EXPECT_EQ(alerts.requests.size(), 2);
}

TEST_F(KLInfosUnionWindowControllerTest, LeavingTheDateShowsItsWeekdayAndOkKeepsTheDateAsShown)
{
    KLInfosUnionWindowController *w = open();
    type(w->textFieldDate(), QStringLiteral("5/5/1900"));
    EXPECT_EQ(w->labelDayOfWeek()->text(), QString()) << "not while typing";
    // Leaving the field is what ends the entry of the date and fills the weekday label.
    w->textFieldLieu()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->labelDayOfWeek()->text(), QStringLiteral("(Saturday)"));
    const QString shown = w->textFieldDate()->text();
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    EXPECT_EQ(answers, QList<bool> { true });
    EXPECT_EQ(w->dateUnion(), shown);
    // The field may rewrite the date when it is left, so the text shown is not compared with the
    // one typed; both are turned into their GEDCOM form and must give the same date.
    EXPECT_EQ(KLDate::dateTextGedcomFromSaisie(w->dateUnion()),
        KLDate::dateTextGedcomFromSaisie(QStringLiteral("5/5/1900")));
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLInfosUnionWindowControllerTest, ADateAfterTodayWarnsOnceAndStillValidates)
{
    // A future date is reported through this presenter and not through the alerts, which stay
    // empty to the end of the test.
    KLScriptedWarningPresenter warnings;
    KLInfosUnionWindowController *w = open();
    type(w->textFieldDate(), QStringLiteral("5/5/2999"));
    w->textFieldLieu()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(warnings.warnings.size(), 1);
    // OK looks at the same date a second time; the count staying at 1 shows that the warning given
    // on leaving the field is remembered.
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    EXPECT_EQ(answers, QList<bool> { true });
    EXPECT_EQ(warnings.warnings.size(), 1) << "not again for the same date";
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLInfosUnionWindowControllerTest, EscapeAnswersNoOnce)
{
    KLInfosUnionWindowController *w = open();
    // The date is readable, so the "no" below comes from Escape and not from a failed check.
    type(w->textFieldDate(), QStringLiteral("1900"));
    key(Qt::Key_Escape);
    EXPECT_EQ(answers, QList<bool> { false });
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    EXPECT_EQ(answers, QList<bool> { false });
}

TEST_F(KLInfosUnionWindowControllerTest, ReturnWithTheListOpenPicksAPlaceAndTypingForgetsIt)
{
    KLInfosUnionWindowController *w = open();
    KLTextField *lieu = w->textFieldLieu();
    type(lieu, QStringLiteral("Nan"));
    // Even without the typing delay the list shows only after events have been processed, so the
    // test waits for it.
    ASSERT_TRUE(klWaitFor([&] { return list()->isListVisible(); }));
    ASSERT_TRUE(list()->currentLieuEvent());
    // The list works on the place of the event chosen in the menu, and so must carry the type the
    // model gives.
    EXPECT_EQ(list()->currentLieuEvent()->eventType(), w->model().typeEvenement());
    key(Qt::Key_Return);
    EXPECT_TRUE(answers.isEmpty()) << "Return was the list's";
    EXPECT_EQ(w->idLieuUnion(), nantes);
    EXPECT_EQ(lieu->text(), QStringLiteral("Nantes"));
    EXPECT_EQ(w->textFieldLieuComplet()->text(), KLLieu(nantes, &familyDocument()).strLieuComplet());

    // A keystroke forgets the place; Escape in the list puts its town back,
    // and leaving the field takes the place again.
    type(lieu, QStringLiteral("x"));
    // Checked with no wait after the keystroke: the place is dropped at once, not when the list
    // has loaded.
    EXPECT_EQ(w->idLieuUnion(), 0);
    EXPECT_EQ(w->textFieldLieuComplet()->text(), QString());
    ASSERT_TRUE(klWaitFor([&] { return list()->isListVisible(); })) << "the new-place line at least";
    key(Qt::Key_Escape);
    EXPECT_TRUE(answers.isEmpty()) << "Escape was the list's";
    EXPECT_EQ(lieu->text(), QStringLiteral("Nantes"));
    // Escape restored only the text; the identifier comes back when the field is left with that
    // town in it.
    w->textFieldDate()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->idLieuUnion(), nantes);
    EXPECT_FALSE(w->textFieldLieuComplet()->text().isEmpty());

    // Cleared: no place.
    lieu->setFocus(Qt::TabFocusReason);
    lieu->selectAll();
    key(Qt::Key_Backspace);
    w->textFieldDate()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->idLieuUnion(), 0);
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    EXPECT_EQ(answers, QList<bool> { true });
    EXPECT_EQ(w->idLieuUnion(), 0);
}

TEST_F(KLInfosUnionWindowControllerTest, OkSettlesATypedTownFirst)
{
    KLInfosUnionWindowController *w = open();
    // Lower case is enough to match the stored town, and OK is clicked without waiting for the
    // list or leaving the field first.
    type(w->textFieldLieu(), QStringLiteral("brest"));
    EXPECT_EQ(w->idLieuUnion(), 0);
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    EXPECT_EQ(answers, QList<bool> { true });
    EXPECT_EQ(w->idLieuUnion(), brest);
    EXPECT_EQ(openPicker(), nullptr);
}

TEST_F(KLInfosUnionWindowControllerTest, ATownOfTwoPlacesWaitsForThePickerAndOnlyTheWindowsOwnFocusChangesAsk)
{
    // Added before the typing, so that the town matches two places and cannot be settled without a
    // choice.
    const qint64 second = secondSaintMalo();
    KLInfosUnionWindowController *w = open();
    KLTextField *lieu = w->textFieldLieu();
    type(lieu, QStringLiteral("Saint-Malo"));

    // Another window coming forward, or a foreign pop-up, ends nothing.
    for (const Qt::FocusReason reason : { Qt::ActiveWindowFocusReason, Qt::PopupFocusReason }) {
        // The event is sent by hand, so the real focus does not move and only the reason differs
        // between the passes.
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(lieu, &out);
        EXPECT_EQ(openPicker(), nullptr) << reason;
    }

    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    KLPickLieuController *picker = openPicker();
    ASSERT_TRUE(picker) << "two places of that town";
    EXPECT_TRUE(answers.isEmpty()) << "validation waits for the choice";
    QTableView *table = picker->tableViewListeLieux();
    ASSERT_EQ(table->model()->rowCount(), 2);
    // Row 1 is the second of the two places. Their order is not assumed: the identifier is read
    // from the picker's model and may be either one.
    table->setCurrentIndex(table->model()->index(1, KLPickLieuModel::ColumnVille));
    // Read before the click on OK, which closes the picker.
    const qint64 chosen = picker->model()->leLieu().codeID();
    EXPECT_TRUE(chosen == second || chosen == saintMalo);
    QTest::mouseClick(picker->btnOK(), Qt::LeftButton);
    // Runs the deletions posted when the picker closed, before the window is looked at again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->idLieuUnion(), chosen);
    EXPECT_TRUE(answers.isEmpty());
    // The choice settles the place but does not resume the first OK, so a second click is needed
    // to get the answer.
    QTest::mouseClick(w->btnOK(), Qt::LeftButton);
    EXPECT_EQ(answers, QList<bool> { true });
    EXPECT_EQ(w->idLieuUnion(), chosen);
}

TEST_F(KLInfosUnionWindowControllerTest, ClosedFromItsTitleBarItAnswersNo)
{
    KLInfosUnionWindowController *w = open();
    w->window()->close();
    EXPECT_TRUE(w->isClosed());
    // The window counts as closed at once, but its answer may come later through the event loop.
    ASSERT_TRUE(klWaitFor([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<bool> { false });
}

} // namespace
