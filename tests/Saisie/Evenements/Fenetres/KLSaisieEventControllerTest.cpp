// The event panel on real widgets: the centre person's events listed, the
// duplicate question of the quick-add buttons, removals and the row shown
// after them, the date field's save road, union rows and the navigation's
// union, the sections of the entry area and their fades, the split view's
// divider, the list font size, the pop-ups that end the editing, the focus
// after a chosen place and the order of Tab, an undo with the type-override
// panel open, the note scrolled back, the map tab, and the widths of the
// columns fitted to their cells.
#include "Saisie/Evenements/Fenetres/KLSaisieEventController.h"

#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLLieu.h"
#include "Dictionnaires/Fenetres/KLLocaliseController.h"
#include "Dictionnaires/Fenetres/KLMapBackend.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "Dictionnaires/KLCarteDatabase.h"
#include "MainDocument/KLSaisieLieuWindowContract.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"
#include "Outils/Controls/Fenetres/KLSplitterAutosave.h"
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLViewAnimation.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Evenements/KLSaisieEventFamily.h"
#include "Saisie/Evenements/KLSaisieEventTableModel.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Temoins/Fenetres/KLTemoinsController.h"
#include "Saisie/TypesEvenements/Fenetres/KLSurchargeEventController.h"
#include "support/KLCarteFixture.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

using Model = KLSaisieEventModel;

// Fixture shared by the tests of the panel. The panel is built inside the document's own subsystem
// slot, so a move in the navigation reaches it by the application's road and not by a call from
// the test. Tests then act on the real widgets and check three places: the widgets, the panel's
// model, and the family database read afresh through SQL or a new KLEvenement.
class KLSaisieEventControllerTest : public KLSaisieEventFamily
{
protected:
    // Runs before each test and leaves person 10 as the centre person, with the panel shown in a
    // 900 by 600 host.
    void SetUp() override
    {
        // Sections come and go at once unless a test asks for the fades.
        setAnimationDuration(0);
        // The base fixture comes first because the document, the navigation and the family file
        // used below are its work.
        KLSaisieEventFamily::SetUp();
        // The host gets its layout before the panel is built on it. The layout attaches itself to
        // the widget passed to it, which then owns it.
        host = std::make_unique<QWidget>();
        new QVBoxLayout(host.get());
        host->resize(900, 600);
        // The document hands the panel its centre person and union.
        doc().subsystems().saisieIndiEventCtrl
            = std::make_unique<KLSaisieEventController>(0, doc(), host.get());
        // A borrowed pointer: the document's subsystems own the panel. It dangles as soon as that
        // slot is reset, so nothing may use it after the reset in TearDown or in a test that
        // resets the slot itself.
        panel = static_cast<KLSaisieEventController *>(doc().subsystems().saisieIndiEventCtrl.get());
        host->show();
        // The host is already shown at this point. Loading the person into a panel hidden within a
        // shown window would leave its list unread.
        nav().loadPCWithCodeID(10, false);
        // Seven rows is the number the tests below count from. A fatal failure here keeps the test
        // body from running on a wrong list.
        ASSERT_EQ(panel->model().rowCount(), 7);
    }
    void TearDown() override
    {
        // The panel goes while its host widget still exists, then the host, and the document's
        // fixture last. Both resets do nothing when a test has already released the two.
        doc().subsystems().saisieIndiEventCtrl.reset();
        host.reset();
        KLSaisieEventFamily::TearDown();
        // User defaults are shared by the whole process. A duration, a font size or a divider
        // position left behind would change the layout the next test starts from.
        for (const QString &key :
            { QString::fromLatin1(KLViewAnimation::kDurationKey), QStringLiteral("KLAppFontSizeListes"),
                KLSplitterAutosave::settingsKey(QStringLiteral("eventsIndiSplitMain")),
                KLSplitterAutosave::settingsKey(QStringLiteral("eventsIndiSplitLeft")) })
            KLUserDefaults::standardUserDefaults().removeObjectForKey(key);
    }
    // Writes the duration where the fades look it up, so it acts on fades started afterwards. Zero
    // makes sections appear and vanish at once, and TearDown removes the key.
    static void setAnimationDuration(int milliseconds)
    {
        KLUserDefaults::standardUserDefaults().setInteger(
            milliseconds, QString::fromLatin1(KLViewAnimation::kDurationKey));
    }
    // Gives the row selected in the widget, or -1 without a selection. The model keeps a selected
    // row of its own, and RemovalShowsTheRowBefore compares both with the same expected value.
    int selectedRow() const
    {
        const QModelIndexList rows = panel->tableViewEvents()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // The buttons are found by object name, built from the event type: type 4 gives
    // boutonMainEvent4. An unknown type gives null.
    QToolButton *quickButton(qint64 type) const
    {
        return panel->view()->findChild<QToolButton *>(QStringLiteral("boutonMainEvent%1").arg(type));
    }
    // Reads the number straight from the family database, so a test sees what was stored and not
    // what the panel's model believes.
    int count(const QString &sql) { return scalar(familyConnection(), sql).toInt(); }

    std::unique_ptr<QWidget> host;
    KLSaisieEventController *panel = nullptr;
    // Stands in for the alert box: tests queue the button to press with answer() and read the
    // questions asked from requests. The list grows over a whole test, so the sizes checked are
    // running totals.
    KLScriptedAlertService alerts;
};

TEST_F(KLSaisieEventControllerTest, ShowsTheFirstEventAndTheNoEventState)
{
    // No row was selected by the test: loading the centre person is enough to select the first
    // one.
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kJulien);
    EXPECT_TRUE(panel->widgetNamed(QStringLiteral("labelEvenements"))->isHidden());
    EXPECT_FALSE(panel->widgetNamed(QStringLiteral("labelAnEvent"))->isHidden());
    EXPECT_TRUE(panel->textFieldDate()->isEnabled());

    // A person just created has no event and no union, which gives the empty list and the disabled
    // union menu in one move.
    const qint64 other = klNewPerson(doc(), QStringLiteral("Luc"));
    nav().loadPCWithCodeID(other, false);
    EXPECT_EQ(panel->model().rowCount(), 0);
    EXPECT_FALSE(panel->widgetNamed(QStringLiteral("labelEvenements"))->isHidden());
    EXPECT_TRUE(panel->widgetNamed(QStringLiteral("labelAnEvent"))->isHidden());
    EXPECT_FALSE(panel->textFieldDate()->isEnabled());
    EXPECT_FALSE(panel->textFieldLieu()->isEnabled());
    // No union: the union menu is off.
    EXPECT_FALSE(panel->popUpAddEventUnion()->isEnabled());
}

// Hidden in a shown window (another tab shown) the panel reads no event at
// a move; it reads those of the last centre person when it shows, or when
// one of its events is asked for.
TEST_F(KLSaisieEventControllerTest, AHiddenPanelReadsItsOwnersEventsWhenItShows)
{
    const qint64 other = klNewPerson(doc(), QStringLiteral("Luc"));
    panel->view()->hide();
    nav().loadPCWithCodeID(other, false);
    // Luc has no event, so seven rows can only be the list still held for person 10.
    EXPECT_EQ(panel->model().rowCount(), 7) << "not read while hidden";
    panel->view()->show();
    EXPECT_EQ(panel->model().rowCount(), 0);

    panel->view()->hide();
    nav().loadPCWithCodeID(10, false);
    EXPECT_EQ(panel->model().rowCount(), 0);
    // Asking for an event by its code has to bring the list up to date even while hidden. Without
    // that the empty list left by Luc would not hold the event and nothing could be selected.
    panel->EventByID(kJulien);
    EXPECT_EQ(panel->model().rowCount(), 7);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kJulien);
    panel->view()->show();
    // Showing the panel after that early read keeps the list as it was.
    EXPECT_EQ(panel->model().rowCount(), 7);
}

TEST_F(KLSaisieEventControllerTest, AQuickAddOfAnExistingMajorEventAsksFirst)
{
    // Counted before and after by the same query: one birth at the start, still one after a
    // refusal, two after the labelled one.
    const QString births
        = QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 10 AND EventType = 4");
    // The answer is queued before the click, since the question is asked and answered while the
    // click is being handled. Alternate is the refusal here.
    alerts.answer(KLAlertButton::Alternate);
    quickButton(4)->click();
    ASSERT_EQ(alerts.requests.size(), 1);
    QString expected = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOUBLON_EVENT_MESS"));
    // The localized text holds a %1 for the name of the event. The test fills it with the name for
    // type 4, so the comparison holds in whatever language the texts are in.
    expected.replace(QStringLiteral("%1"), KLEvenement::strTypeEvenement(4, true));
    EXPECT_EQ(alerts.requests[0].messageText, expected);
    EXPECT_EQ(alerts.requests[0].defaultButton,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_OUI_CAP")));
    EXPECT_EQ(count(births), 1) << "no creates nothing";
    EXPECT_EQ(panel->model().rowCount(), 7);

    // A labelled birth asks nothing.
    panel->addEvent(4, QStringLiteral("second record"));
    // Still one request: this is the total since the start of the test, so the labelled birth
    // added none.
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(count(births), 2);

    // Another union's marriage asks nothing; the selected union's asks its own question.
    nav().selectUnionByIndex(unionIndex(23));
    // The duplicate question depends on the selected union and not on the person. Person 10 has a
    // marriage in other unions, yet with union 23 selected the click creates one without asking.
    quickButton(61)->click();
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 23 AND EventType = 61")),
        1);
    nav().selectUnionByIndex(unionIndex(21));
    // Default accepts the question, so this time the event is created in spite of the marriage
    // union 21 already has.
    alerts.answer(KLAlertButton::Default);
    quickButton(61)->click();
    ASSERT_EQ(alerts.requests.size(), 2);
    // section() with the separator %1 and the range 0 to 0 keeps the text before the first
    // placeholder. The fixed beginning of the question is compared, without having to know what is
    // put in for the union.
    EXPECT_TRUE(alerts.requests[1].messageText.startsWith(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOUBLON_EVENT_MESS_UNION"))
            .section(QStringLiteral("%1"), 0, 0)));
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Evenements WHERE CodeProprietaire = 21 AND EventType = 61")),
        2);
    // The new event is shown in the details tab.
    EXPECT_EQ(panel->model().currentEvent()->codeProprietaire(), 21);
    // Tab 0 is the details tab.
    EXPECT_EQ(panel->tabViewEvent()->currentIndex(), 0);
}

TEST_F(KLSaisieEventControllerTest, RemovalShowsTheRowBefore)
{
    nav().selectUnionByIndex(unionIndex(21));
    // Cancel removes nothing.
    alerts.answer(KLAlertButton::Alternate);
    // The refused removal is tried on row 3, in the middle of the list, and the unchanged count of
    // seven shows that it went no further than the question.
    panel->tableViewEvents()->selectRow(3);
    panel->removeEvent();
    EXPECT_EQ(panel->model().rowCount(), 7);

    // The expected row is the one before the removed row, held at 0: removing 5 shows 4, removing
    // 1 shows 0, and removing 0 shows 0, where the next event has moved up.
    struct Case {
        int removed;
        int expected;
    };
    // The three removals follow one another on the same list, which goes from seven rows to six,
    // five and four. Row 5 is taken first, while the list is still long enough to have an event
    // after it.
    for (const Case c : { Case { 5, 4 }, Case { 1, 0 }, Case { 0, 0 } }) {
        panel->tableViewEvents()->selectRow(c.removed);
        // The code is read before the removal, because afterwards the same row number belongs to
        // another event.
        const qint64 removedID = panel->model().eventIDAtRow(c.removed);
        const int before = panel->model().rowCount();
        alerts.answer(KLAlertButton::Default);
        panel->removeEvent();
        EXPECT_EQ(panel->model().rowCount(), before - 1) << c.removed;
        EXPECT_EQ(selectedRow(), c.expected) << c.removed;
        // The view and the model must agree on the row. If only one of them moved, the entry area
        // would show an event other than the highlighted one.
        EXPECT_EQ(panel->model().selectedRow(), c.expected);
        // The removal must reach the file as well as the list: no row with the removed code may be
        // left.
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE CodeID = %1").arg(removedID)), 0);
    }
}

TEST_F(KLSaisieEventControllerTest, AnInvalidDateAlertsAndAValidOneIsSavedWithUndoThenPosted)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    KLTextField *date = panel->textFieldDate();
    date->setFocus();
    // Selecting everything makes the typed text replace the old date instead of being added to it.
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("45/45/1881"));
    QTest::keyClick(date, Qt::Key_Return);
    // The alert is waited for and not expected as soon as Return is handled. The wait ends at the
    // first request.
    ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
    EXPECT_EQ(alerts.requests[0].informativeText.contains(QStringLiteral("45/45/1881")), true)
        << qPrintable(alerts.requests[0].informativeText);
    // A new KLEvenement reads the event again from the file: the refused text has left the stored
    // 1880 in place.
    EXPECT_EQ(KLEvenement(kDeces, &doc()).dateGed(), QStringLiteral("1880"));

    int posts = 0;
    // Counts the change announcements of this document only, recognised by its file URL. The
    // lambda refers to a local counter, so the observer is removed before the test ends.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLDatabaseHasChanged, nullptr, [&](const KLNotification &n) {
            if (n.documentURL() == doc().fileURL())
                ++posts;
        });
    klEndTurn();
    // Announcements still due from the steps above are let through and dropped here, so the zero
    // checked after the valid date speaks of that date alone.
    posts = 0;
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("1881"));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(KLEvenement(kDeces, &doc()).dateGed(), QStringLiteral("1881"));
    // One request in all, the one for 45/45/1881: the valid date raised none.
    EXPECT_EQ(alerts.requests.size(), 1);
    // Announced a little later, not at once.
    EXPECT_EQ(posts, 0);
    // The save itself is finished when Return has been handled, while its announcement comes in a
    // later turn of the event loop, hence a wait.
    EXPECT_TRUE(klWaitFor([&] { return posts > 0; }));
    KLNotificationCenter::defaultCenter().removeObserver(token);
    klEndTurn();
    // Checked first so that the undo below has something to take back, and the return to 1880 can
    // be put down to it.
    ASSERT_TRUE(doc().undoManager()->canUndo());
    doc().undoManager()->undo();
    EXPECT_EQ(KLEvenement(kDeces, &doc()).dateGed(), QStringLiteral("1880"));
}

// In the English interface a month word is the month: the birth typed with
// the day first and a month word is stored and shown as that day, and only
// two numbers follow the interface's order.
TEST_F(KLSaisieEventControllerTest, ABirthTypedWithAMonthWordInEnglishIsStoredAsThatDay)
{
    // Set up before the first selection and alive until the end of the test, so the dates are both
    // read and shown under the English rules.
    KLScopedInterface english(QStringLiteral("en"));
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kNaissance));
    KLTextField *date = panel->textFieldDate();
    // The last case shows the difference the month word makes. 3/12/1828 has only numbers and is
    // read month first, giving March 12, while day first would give 3 December. In the other three
    // the word settles the month and the first number is the day.
    const struct {
        const char *typed;
        const char *dateGed;
        const char *shown;
    } cases[] = {
        { "12 MAR 1825", "12 MAR 1825", "March 12, 1825" },
        { "3 Apr 1826", "3 APR 1826", "April 3, 1826" },
        { "12 March 1827", "12 MAR 1827", "March 12, 1827" },
        { "3/12/1828", "12 MAR 1828", "March 12, 1828" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        date->setFocus();
        date->selectAll();
        QTest::keyClicks(date, QString::fromLatin1(c.typed));
        QTest::keyClick(date, Qt::Key_Return);
        // The stored form keeps day, month abbreviation and year whatever was typed, and the field
        // is then rewritten in the interface's long form. The two are checked apart since they
        // come from the same entry by different roads.
        EXPECT_EQ(KLEvenement(kNaissance, &doc()).dateGed(), QString::fromLatin1(c.dateGed));
        EXPECT_EQ(date->text(), QString::fromLatin1(c.shown));
        klEndTurn();
    }
    // Checked once after the loop: none of the four dates was refused.
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLSaisieEventControllerTest, AUnionEventSelectsItsUnionInTheNavigation)
{
    nav().selectUnionByIndex(unionIndex(21));
    auto *table = panel->tableViewEvents();
    // The same index is read twice. The marriage of union 22 is coloured as another union's while
    // 21 is selected, and has no colour of its own once the selection of its row has moved the
    // navigation to 22.
    const QModelIndex second
        = table->model()->index(panel->model().rowOfEvent(kMariage2), Model::ColEvenement);
    EXPECT_EQ(table->model()->data(second, Qt::ForegroundRole).value<QColor>(),
        KLSaisieEventTableModel::otherUnionColor());
    table->selectRow(second.row());
    // The row was selected in the table and the navigation followed. The reverse, a union chosen
    // in the navigation, was used to set up the test.
    EXPECT_EQ(nav().indexOfSelectedUnion(), unionIndex(22));
    EXPECT_EQ(panel->model().currentUnionID(), 22);
    EXPECT_FALSE(table->model()->data(second, Qt::ForegroundRole).isValid());
    EXPECT_TRUE(panel->popUpAddEventUnion()->isEnabled());
    // The event stays shown.
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kMariage2);
}

TEST_F(KLSaisieEventControllerTest, SectionsFollowTheDisplayOptions)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    // One set of option tags and the sections it should leave visible for a death. A tag absent
    // from the set hides its section: with 21 and 23 alone none of the four is shown, and 26 alone
    // brings back the cause.
    struct Case {
        QStringList tags;
        bool heure, subdivision, cause, boutons;
    };
    const Case cases[] = {
        { { "20", "21", "22", "23", "26", "27" }, true, true, true, true },
        { { "21", "23" }, false, false, false, false },
        { { "26" }, false, false, true, false },
    };
    for (const Case &c : cases) {
        QVariantMap options;
        for (const QString &tag : c.tags)
            options.insert(tag, 1);
        doc().setDicOptionsSaisieIndi(options);
        // The animation is asked for, but the fixture has set its duration to zero, so the
        // visibility can be read on the next line.
        panel->positionneVuesWithAnimation(true);
        // isHidden() tells whether the widget itself was hidden, whatever its parents are.
        // isVisible() would also be false for a section on a tab that is not shown.
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("vueHeure"))->isHidden(), c.heure)
            << c.tags.join(',').toStdString();
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("textFieldSubdivision"))->isHidden(), c.subdivision);
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("vueCause"))->isHidden(), c.cause);
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("vueBoutonsMainEvents"))->isHidden(), c.boutons);
    }
    // A baptism never shows the cause.
    KLEvenement time(kDeces, &doc());
    // The death is given a time so that it has something an option can hide. With no option on,
    // the panel reports hidden content. With tag 20 alone it reports none, so the time is what
    // made the difference.
    ASSERT_TRUE(time.setBHeureSave(QStringLiteral("10:30")).ok());
    // The time was saved behind the panel's back, so the event is read again before the panel is
    // asked about it.
    panel->reloadAndSelectEvent(kDeces);
    EXPECT_TRUE(panel->hasRubriquesMasquees({}));
    EXPECT_FALSE(panel->hasRubriquesMasquees({ { QStringLiteral("20"), 1 } }));
}

TEST_F(KLSaisieEventControllerTest, NavigationToAWitnessShowsTheWitnessesTab)
{
    // Ties a witness to an event through a link row of code 50, the row the navigation item below
    // points to.
    seed(QStringLiteral("INSERT INTO LiensIndividus (CodeID, XrefOrigine, XrefDestination, TypeLienIndividu) "
                        "VALUES (50, 102, 5, 106);"));
    KLNavigationItem item;
    // The item carries the code of the link and not that of an event, so the panel has to go from
    // the link to the death before it can select the row and open tab 2.
    item.setCodeID(50);
    item.setTypeObjet(KLNavigationItem::kTypeTemoin);
    nav().navigate(item);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kDeces);
    EXPECT_EQ(panel->tabViewEvent()->currentIndex(), 2);
}

TEST_F(KLSaisieEventControllerTest, TheTableModelIsAWellFormedModel)
{
    // A model of the test's own, apart from the panel's, so that the table under test has only the
    // changes made here.
    KLSaisieEventModel own(&doc());
    KLSaisieEventModel *model = &own;
    model->setProprietaire(10, false);
    KLSaisieEventTableModel table(*model);
    // Fatal mode stops the program at the first broken rule of Qt's item models. The tester
    // follows the signals of the table for as long as it lives, so the union change and the reset
    // below are examined too. Declared after the table, it is destroyed before it.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(table.rowCount(), 7);
    const auto rowOf = [&](qint64 id) { return model->rowOfEvent(id); };
    const QModelIndex julien = table.index(rowOf(kJulien), Model::ColDate);
    EXPECT_EQ(table.data(julien).toString(), QStringLiteral("1699"));
    EXPECT_TRUE(
        table.data(table.index(rowOf(kVers1850), Model::ColDate), Qt::FontRole).value<QFont>().italic());
    nav().selectUnionByIndex(unionIndex(21));
    // The union is set by hand because this model does not belong to the panel. Marriage 2 then
    // counts as another union's and takes the colour, while marriage 1 has none.
    model->setCurrentUnion(21);
    EXPECT_EQ(
        table.data(table.index(rowOf(kMariage2), Model::ColEvenement), Qt::ForegroundRole).value<QColor>(),
        KLSaisieEventTableModel::otherUnionColor());
    EXPECT_FALSE(
        table.data(table.index(rowOf(kMariage1), Model::ColEvenement), Qt::ForegroundRole).isValid());
    EXPECT_FALSE(table.flags(julien) & Qt::ItemIsEditable);
    // The list reloads as a reset.
    model->setProprietaire(0, false);
    EXPECT_EQ(table.rowCount(), 0);
}

TEST_F(KLSaisieEventControllerTest, AnimatedSectionsFadeAndEndAsWhenShownAtOnce)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    // The sections that fade. vueHeure is left out because it comes and goes without a fade, and
    // it is checked by itself.
    const QStringList fading { QStringLiteral("textFieldSubdivision"), QStringLiteral("labelSubdivision"),
        QStringLiteral("vueCause"), QStringLiteral("vueBoutonsMainEvents"),
        QStringLiteral("vueInfosComplementaires") };
    // Takes the visibility of the sections in a fixed order, with vueHeure last. That is why
    // atOnce.last() below is the state of the time.
    const auto shown = [&] {
        QList<bool> state;
        for (const QString &name : fading + QStringList { QStringLiteral("vueHeure") })
            state << !panel->widgetNamed(name)->isHidden();
        return state;
    };
    QVariantMap all;
    for (const char *tag : { "20", "21", "22", "23", "26", "27" })
        all.insert(QLatin1String(tag), 1);
    // Every section fades out, then every one fades in.
    for (const QVariantMap &options : { QVariantMap(), all }) {
        // The opposite of the options under test, used as the starting point. For the empty set
        // the sections start shown and fade out, and for the full set they start hidden and fade
        // in.
        const QVariantMap before = options.isEmpty() ? all : QVariantMap();
        setAnimationDuration(0);
        doc().setDicOptionsSaisieIndi(options);
        panel->positionneVuesWithAnimation(true);
        // The reference: the same options laid out with a zero duration. The animated run has to
        // end in exactly this state.
        const QList<bool> atOnce = shown();
        doc().setDicOptionsSaisieIndi(before);
        panel->positionneVuesWithAnimation(false);
        // Makes sure that going back to the opposite options did change the layout. Otherwise the
        // animated run would have nothing to do and would match the reference for no reason.
        ASSERT_NE(shown(), atOnce);

        // Long enough for the checks right after the layout to find the fades running, short
        // enough to wait for their end.
        setAnimationDuration(80);
        doc().setDicOptionsSaisieIndi(options);
        panel->positionneVuesWithAnimation(true);
        // The time comes or goes at once; the others are there while they fade.
        EXPECT_EQ(!panel->widgetNamed(QStringLiteral("vueHeure"))->isHidden(), atOnce.last());
        for (const QString &name : fading) {
            EXPECT_TRUE(KLViewAnimation::isFading(panel->widgetNamed(name))) << name.toStdString();
            // True in both directions: a section fading in is shown from the first step, and one
            // fading out may be hidden only when its fade is over.
            EXPECT_FALSE(panel->widgetNamed(name)->isHidden()) << name.toStdString();
        }
        ASSERT_TRUE(klWaitFor([&] {
            return std::none_of(fading.begin(), fading.end(),
                [&](const QString &name) { return KLViewAnimation::isFading(panel->widgetNamed(name)); });
        }));
        EXPECT_EQ(shown(), atOnce);
        // No graphics effect may stay on a section after its fade, since a widget that has one
        // goes on being drawn through it.
        for (const QString &name : fading)
            EXPECT_EQ(panel->widgetNamed(name)->graphicsEffect(), nullptr) << name.toStdString();
    }
    // A new layout while sections fade takes over from the running fades.
    doc().setDicOptionsSaisieIndi({});
    // The duration is still 80 here, so these sections are in the middle of fading out when the
    // next layout asks for them again.
    panel->positionneVuesWithAnimation(true);
    doc().setDicOptionsSaisieIndi(all);
    panel->positionneVuesWithAnimation(true);
    ASSERT_TRUE(klWaitFor(
        [&] { return !KLViewAnimation::isFading(panel->widgetNamed(QStringLiteral("vueCause"))); }));
    // If the end of the abandoned fade-out still ran, it would hide the cause after the second
    // layout had shown it.
    EXPECT_FALSE(panel->widgetNamed(QStringLiteral("vueCause"))->isHidden());
}

TEST_F(KLSaisieEventControllerTest, TheSplitViewsKeepTheirMinimumsAndTheirDividersFromOnePanelToTheNext)
{
    auto *split = panel->view()->findChild<QSplitter *>(QStringLiteral("splitMain"));
    ASSERT_TRUE(split);
    // The list keeps at least 210 pixels and the entry area 340, however the divider is moved.
    EXPECT_GE(split->widget(0)->minimumWidth(), 210);
    EXPECT_GE(split->widget(1)->minimumWidth(), 340);
    struct Case {
        const char *name;
        QList<int> sizes;
    };
    QList<QList<int>> moved;
    for (const Case &c : { Case { "splitMain", { 320, 580 } }, Case { "splitLeft", { 300, 120 } } }) {
        auto *splitter = panel->view()->findChild<QSplitter *>(QLatin1String(c.name));
        ASSERT_TRUE(splitter) << c.name;
        splitter->setSizes(c.sizes);
        // setSizes() does not emit splitterMoved, which Qt sends when the handle is moved. The
        // signal is emitted by hand to stand for a user's drag.
        emit splitter->splitterMoved(c.sizes.first(), 1);
        // The sizes really obtained are kept, not those asked for: the splitter shares out the
        // room it has and respects the minimums, so 320 and 580 may come out otherwise.
        moved << splitter->sizes();
    }

    QWidget otherHost;
    new QVBoxLayout(&otherHost);
    // The second host has the size of the first, so that the restored positions can be compared as
    // plain pixel numbers.
    otherHost.resize(host->size());
    KLSaisieEventController second(0, doc(), &otherHost);
    otherHost.show();
    // Lets the pending layout of the new window take place before its splitters are measured.
    QCoreApplication::processEvents();
    // The second panel was told nothing about the first: the positions can reach it only through
    // what was saved when the divider moved.
    EXPECT_EQ(second.view()->findChild<QSplitter *>(QStringLiteral("splitMain"))->sizes(), moved.first());
    EXPECT_EQ(second.view()->findChild<QSplitter *>(QStringLiteral("splitLeft"))->sizes(), moved.last());
    second.invalidate();
}

// With the event list at its narrowest, every quick-add button shows its
// whole name, in English and in French.
TEST_F(KLSaisieEventControllerTest, TheQuickAddButtonsShowTheirWholeNamesWithTheListAtItsNarrowest)
{
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // Set before the panel is built, so that its buttons are made under this language. Each
        // language gets its own host and panel.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        QWidget narrowHost;
        new QVBoxLayout(&narrowHost);
        narrowHost.resize(700, 600);
        KLSaisieEventController narrow(0, doc(), &narrowHost);
        narrowHost.show();
        auto *split = narrow.view()->findChild<QSplitter *>(QStringLiteral("splitMain"));
        ASSERT_TRUE(split);
        // Asking for 0 out of 700 pushes the list to the smallest width the splitter allows it.
        split->setSizes({ 0, 700 });
        QCoreApplication::processEvents();
        for (qint64 type : { 4, 8, 12, 6, 61, 68, 59 }) {
            auto *button
                = narrow.view()->findChild<QToolButton *>(QStringLiteral("boutonMainEvent%1").arg(type));
            ASSERT_TRUE(button) << type;
            // A tool button's size hint has room for its whole text, and a button narrower than
            // that would cut it.
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
        narrow.invalidate();
    }
}

TEST_F(KLSaisieEventControllerTest, TheListsFollowTheListFontSize)
{
    // The event list and the two lists inside the tabs have to follow the same setting, although
    // each belongs to a different controller.
    KLTableView *const tables[] = { panel->tableViewEvents(), panel->temoinsController()->tableViewTemoins(),
        panel->sourcesController()->tableViewSources() };
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    QList<int> heights;
    // A large size, then a small one: rows that could only grow would pass at 17 and fail the
    // comparison of heights at the end.
    for (const float size : { 17.0f, 9.0f }) {
        defaults.setFloat(size, QStringLiteral("KLAppFontSizeListes"));
        for (KLTableView *table : tables) {
            EXPECT_DOUBLE_EQ(table->font().pointSizeF(), size) << table->objectName().toStdString();
            // Fixed rows all take the default section size, so checking that one value against the
            // font's height covers the whole list.
            EXPECT_EQ(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
            EXPECT_GE(table->verticalHeader()->defaultSectionSize(), QFontMetrics(table->font()).height());
        }
        heights << panel->tableViewEvents()->rowHeight(0);
    }
    EXPECT_GT(heights.first(), heights.last());
}

TEST_F(KLSaisieEventControllerTest, OnlyThePanelsOwnPopUpsEndItsEditing)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    host->activateWindow();
    // A widget has the keyboard focus only in an active window. Without this wait the hasFocus()
    // check below could fail for a reason foreign to the panel.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    KLTextField *date = panel->textFieldDate();
    date->setFocus();
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("1881"));
    ASSERT_TRUE(date->hasFocus());

    // Another window's pop-up leaves the panel alone.
    QComboBox elsewhere;
    panel->popUpNotification(&elsewhere);
    // 1881 is in the field but not in the file. A pop-up that is not the panel's must not cause a
    // save.
    EXPECT_EQ(KLEvenement(kDeces, &doc()).bDateSave(), QStringLiteral("1880"));

    // The add menu takes the keyboard without ending the field's editing:
    // the panel saves what was typed to the event it was typed for.
    emit panel->popUpAddEventIndi()->menu()->aboutToShow();
    // Opening the menu is enough, no item has to be chosen. Saved any later, the typed date could
    // end up with the event that the menu adds and selects.
    EXPECT_EQ(KLEvenement(kDeces, &doc()).bDateSave(), QStringLiteral("1881"));
    // The field no longer counts as edited, so the same text is not taken for a new entry
    // afterwards.
    EXPECT_FALSE(date->isModified());

    auto *recherche = qobject_cast<QComboBox *>(panel->widgetNamed(QStringLiteral("popRechercherActe")));
    ASSERT_TRUE(recherche);
    recherche->setCurrentIndex(2);
    panel->popUpNotification(recherche);
    // For one of the panel's own pop-ups the notification also records the chosen index, here 2.
    EXPECT_EQ(panel->popUpSelection(), 2);
}

TEST_F(KLSaisieEventControllerTest, APlaceChosenInTheListMovesTheFocusToTheNextFieldThatTakesTab)
{
    // Takes the typing delay out of the completion, so the list fills without a real wait. The
    // factor is shared by the process and put back to 1 at the end.
    KLCompletionTimer::setDelayFactor(0);
    KLLieu quimper(&doc());
    quimper.setVille(QStringLiteral("Quimper"));
    ASSERT_TRUE(quimper.saveLieu().ok());
    // The document window's completion list, as the main window hands it over.
    KLWindowController windowController;
    windowController.setCompletionsController(std::make_unique<KLListeCompletionController>());
    // The window controller owns the completion list. This pointer is borrowed, to read the rows
    // and choose one.
    auto *completion = static_cast<KLListeCompletionController *>(windowController.completionsController());
    panel->setCompletionsController(&windowController);
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));

    // After the place comes its subdivision; without the subdivision and
    // the additional information, the cause of the death.
    const struct {
        QStringList tags;
        const char *next;
    } cases[] = {
        { { "20", "21", "22", "23", "26" }, "textFieldSubdivision" },
        { { "26" }, "textFieldCause" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.next);
        QVariantMap options;
        for (const QString &tag : c.tags)
            options.insert(tag, 1);
        doc().setDicOptionsSaisieIndi(options);
        // Laid out without animation, so the hidden fields are already out of the way when the
        // next one for the focus is looked for.
        panel->positionneVuesWithAnimation(false);
        KLTextField *lieu = panel->textFieldLieu();
        lieu->setFocus();
        lieu->selectAll();
        QTest::keyClicks(lieu, QStringLiteral("Quim"));
        // The list fills over several turns of the event loop, so each try goes through its rows
        // again until one carries Quimper's code. The code is compared and not the text, as
        // another place could begin with the same letters.
        qint64 row = -1;
        ASSERT_TRUE(klWaitFor([&] {
            for (qint64 r = 0; r < completion->nbRangsTotal() && row < 0; ++r)
                if (completion->engine().identifierAt(r) == quimper.codeID())
                    row = r;
            return row >= 0;
        }));
        completion->doCompletion(row);
        // Lets the work put off by the choice run before the stored place and the focus are read.
        klEndTurn();
        EXPECT_EQ(KLEvenement(kDeces, &doc()).codeLieu(), quimper.codeID());
        QWidget *focus = QApplication::focusWidget();
        EXPECT_EQ(focus, panel->widgetNamed(QLatin1String(c.next)))
            << (focus ? qPrintable(focus->objectName()) : "no focus");
    }
    // The window controller is a local of this test and goes before TearDown releases the panel,
    // so the panel must let go of it here.
    panel->setCompletionsController(nullptr);
    KLCompletionTimer::setDelayFactor(1);
}

TEST_F(KLSaisieEventControllerTest, TheEntryAreaTabsFromTheDateThroughThePlaceToTheNote)
{
    // The expected order, checked pair by pair: ten names give nine steps, each starting from the
    // field named before.
    const char *order[] = { "textFieldDate", "textFieldHeure", "textFieldAgeSurActe", "textFieldAgeLui",
        "textFieldAgeElle", "textFieldLieu", "textFieldSubdivision", "popRechercherActe", "textFieldCause",
        "textViewNote" };
    for (std::size_t i = 1; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i]);
        // The next widget of the chain that Tab reaches, labels skipped.
        QWidget *next = panel->widgetNamed(QLatin1String(order[i - 1]))->nextInFocusChain();
        // Only the focus policy is looked at, not the visibility, so the order is checked for
        // fields that the display options hide as well. The chain is circular in Qt: a missing
        // field shows up as a wrong neighbour, not as an endless search.
        while (next && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, panel->widgetNamed(QLatin1String(order[i])));
    }
}

TEST_F(KLSaisieEventControllerTest, AnUndoKeepsTheTypePopUpsItemAndChangesNothingElse)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    KLUndoManager *undo = doc().undoManager();
    klEndTurn();
    // Empties the history left by the setup. The undo stack then holds the date change alone,
    // which the canUndo() check near the end depends on.
    undo->removeAllActions();
    KLEvenement deces(kDeces, &doc());
    // Changed through the event and not through the field: the undo has to bring back 1880 while
    // the panel is busy with something else.
    ASSERT_TRUE(deces.setBDateSave(QStringLiteral("1881")).ok());
    klEndTurn();
    ASSERT_TRUE(undo->canUndo());

    // The type-override panel is open over the death, another type chosen
    // in its pop-up and its label being typed.
    panel->editEventTypeFromListe();
    KLSurchargeEventController *surcharge = panel->eventTypesController()->surchargePanel();
    ASSERT_TRUE(surcharge);
    QComboBox *types = surcharge->popUpEventType();
    // Looks up the entry for type 6 by its data, since the position depends on how the pop-up is
    // filled. The check for more than 0 rules out both a missing type (-1) and the first entry.
    const int chosen = types->findData(QVariant::fromValue(qint64(6)));
    ASSERT_GT(chosen, 0);
    types->setCurrentIndex(chosen);
    // This local hides the fixture's count(), which is why the query goes through scalar() here.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Evenements");
    const int events = scalar(familyConnection(), count).toInt();

    undo->undo();
    klEndTurn();
    // The undo refreshes the panel, and that refresh must not put the pop-up back on the type of
    // the stored event.
    EXPECT_EQ(panel->popUpSelection(), chosen);
    // The chosen type 6 was never confirmed, so the death still has type 12 in the file.
    EXPECT_EQ(KLEvenement(kDeces, &doc()).eventType(), 12) << "the type the file holds";
    EXPECT_EQ(KLEvenement(kDeces, &doc()).bDateSave(), QStringLiteral("1880"));
    EXPECT_EQ(scalar(familyConnection(), count).toInt(), events);
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kDeces);
    // The undo registered its redo and nothing else.
    EXPECT_FALSE(undo->canUndo());
    EXPECT_TRUE(undo->canRedo());
    // Closing the override panel by cancelling drops the chosen type: the stored one is still 12
    // afterwards.
    surcharge->annuleSurcharge();
    klEndTurn();
    EXPECT_EQ(KLEvenement(kDeces, &doc()).eventType(), 12);
}

TEST_F(KLSaisieEventControllerTest, AShownNoteGoesBackToItsStart)
{
    KLEvenement deces(kDeces, &doc());
    QStringList lines;
    // Eighty lines make the note taller than its view, without which there would be nothing to
    // scroll.
    for (int i = 0; i < 80; ++i)
        lines << QStringLiteral("Line %1 of the record").arg(i);
    deces.note().setAtStrNote(KLAttributedString(lines.join(QLatin1Char('\n'))));
    ASSERT_TRUE(deces.note().saveNote().ok());
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    auto *note = panel->view()->findChild<QTextEdit *>(QStringLiteral("textViewNote"));
    ASSERT_TRUE(note);
    // The scroll range is known only once the text is laid out, so the test waits for it before
    // moving to the end.
    ASSERT_TRUE(klWaitFor([&] { return note->verticalScrollBar()->maximum() > 0; }));
    note->verticalScrollBar()->setValue(note->verticalScrollBar()->maximum());
    panel->reloadAndSelectEvent(kDeces);
    // Scrolled down again after the reload, so a return to the start made during the reload is
    // undone here. The wait below succeeds only if the panel scrolls back in a later turn, when
    // the text has its final layout.
    note->verticalScrollBar()->setValue(note->verticalScrollBar()->maximum());
    EXPECT_TRUE(klWaitFor(
        [&] { return note->verticalScrollBar()->value() == note->verticalScrollBar()->minimum(); }));
}

TEST_F(KLSaisieEventControllerTest, TheWitnessListReadsItsSelectionAgainAfterNewRowsUntilThePanelGoes)
{
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    KLTemoinsController *temoins = panel->temoinsController();
    // The reading is put off when the rows change and comes a moment later, so it is pending just
    // after the selection and done after a wait.
    EXPECT_TRUE(temoins->isReselectPending());
    EXPECT_TRUE(klWaitFor([&] { return !temoins->isReselectPending(); }));
    // Shown again and gone at once: nothing is left to fire on the widgets.
    panel->reloadAndSelectEvent(kDeces);
    ASSERT_TRUE(temoins->isReselectPending());
    // Same order as in TearDown, the panel before its host, but with a reading still pending.
    // TearDown then finds both already empty.
    doc().subsystems().saisieIndiEventCtrl.reset();
    host.reset();
    // Leaves time for a forgotten timer to fire. No check follows: a reading that still ran on the
    // deleted widgets would make itself known by a crash.
    QTest::qWait(250);
}

// The map tab shows the event's place on the offline map, or the
// placeholder that says why not and offers to locate a place without
// coordinates in the place's own window.
class LocatingWindow : public KLSaisieLieuWindow
{
public:
    // Counts itself in the maker's open windows for as long as it lives, so the maker has to
    // outlive it.
    explicit LocatingWindow(int &open)
        : m_open(open)
    {
        ++m_open;
    }
    ~LocatingWindow() override { --m_open; }
    void setLeLieu(const KLLieu &lieu) override { shown = lieu.codeID(); }
    void setOriginOwner(KLSaisieLieuOwner *owner) override { originOwner = owner; }
    // Static, because the window belongs to the code that asked for it. The test can read the
    // owner and the place shown without holding the window, and even after it is gone.
    static inline KLSaisieLieuOwner *originOwner = nullptr;
    static inline qint64 shown = 0;

private:
    int &m_open;
};

// Replaces the real place window during the map test. It notes the place each window was made for
// and how many are still open, which shows both a second window and one that was not released.
class LocatingMaker : public KLSaisieLieuWindowMaker
{
public:
    std::unique_ptr<KLSaisieLieuWindow> make(MyDocument &, qint64 codeIDLieu) override
    {
        madeFor << codeIDLieu;
        return std::make_unique<LocatingWindow>(open);
    }
    QList<qint64> madeFor;
    int open = 0;
};

TEST_F(KLSaisieEventControllerTest, TheMapTabShowsThePlaceOrSaysWhyNotAndLocatesAPlace)
{
    KLScopedCarte carte;
    KLLieu brest(&doc());
    // A town no gazetteer knows: it stays without coordinates.
    brest.setVille(QStringLiteral("Kerbiquet-sur-Rien"));
    ASSERT_TRUE(brest.saveLieu().ok());
    // The death is tied to the new place directly in the file. The panel finds out when it reads
    // the event, which is selected only further down.
    seed(QStringLiteral("UPDATE Evenements SET CodeLieu = %1 WHERE CodeID = %2;")
             .arg(brest.codeID())
             .arg(kDeces));
    auto *map = qobject_cast<KLViewLieu *>(panel->widgetNamed(QStringLiteral("carte")));
    ASSERT_TRUE(map);
    KLLocaliseController *placeholder = panel->localiseController();
    QWidget *shown = placeholder->view();
    QPushButton *locate = placeholder->btnGeoloc();
    QLabel *message = placeholder->messageErreur();
    // Sums up the tab in a few words, so one comparison covers what is shown and what is not. The
    // placeholder comes first: with its button visible but no message it gives "placeholder
    // button". If neither view is visible, as on another tab, it gives "nothing".
    const auto state = [&] {
        if (!shown->isVisible())
            return map->isVisible() ? QStringLiteral("map") : QStringLiteral("nothing");
        return QStringLiteral("placeholder%1%2")
            .arg(message->isVisible() ? QStringLiteral(" message") : QString())
            .arg(locate->isVisible() ? QStringLiteral(" button") : QString());
    };

    // Nothing is done while another tab is shown.
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
    EXPECT_EQ(state(), QStringLiteral("nothing"));
    panel->selectOngletAtIndex(4);
    EXPECT_EQ(state(), QStringLiteral("placeholder button")) << "a place without coordinates (2)";
    // The placeholder covers the whole area of the map, so no part of the map shows around it.
    EXPECT_EQ(shown->geometry(), panel->widgetNamed(QStringLiteral("vueCarte"))->rect());
    panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kNaissance));
    EXPECT_EQ(state(), QStringLiteral("placeholder")) << "an event without a place (1)";
    panel->tableViewEvents()->clearSelection();
    EXPECT_EQ(state(), QStringLiteral("placeholder")) << "no event (3)";
    {
        KLCarteDatabase::setShared(std::make_shared<KLCarteDatabase>(QString()));
        panel->tableViewEvents()->selectRow(panel->model().rowOfEvent(kDeces));
        EXPECT_EQ(state(), QStringLiteral("placeholder message")) << "no map (0)";
        // The map is put back and the change announced, with the same row and tab still selected.
        // The tab must return to the button without any action by the user.
        KLCarteDatabase::setShared(carte.shared());
        KLNotificationCenter::defaultCenter().post(KLReachabilityLieuChangedOK, nullptr);
        EXPECT_EQ(state(), QStringLiteral("placeholder button"));
    }

    // Without the place's window: the under-development alert.
    QTest::mouseClick(locate, Qt::LeftButton);
    // With no window maker installed the click ends in an alert and not in a window. The total is
    // still one at the end, so the clicks made with a maker raised none.
    EXPECT_EQ(alerts.requests.size(), 1);

    LocatingMaker maker;
    // Declared after the maker and so destroyed before it: the maker stays alive for as long as it
    // is installed.
    KLInstalledWindowMaker<KLSaisieLieuWindowMaker> installed(&maker);
    QTest::mouseClick(locate, Qt::LeftButton);
    QTest::mouseClick(locate, Qt::LeftButton);
    // Two clicks, one entry: the second click finds the window of the first still open and asks
    // for no other.
    EXPECT_EQ(maker.madeFor, QList<qint64> { brest.codeID() }) << "one window at a time";
    EXPECT_EQ(LocatingWindow::shown, brest.codeID());
    ASSERT_EQ(LocatingWindow::originOwner, placeholder);
    // The window gave the place its coordinates: the tab shows it on the map.
    seed(QStringLiteral("UPDATE Lieux SET Latitude = 48.39, Longitude = -4.49 WHERE CodeID = %1;")
             .arg(brest.codeID()));
    // Plays the part of the window reporting back. The count of open windows falling to 0 shows
    // that the placeholder has released it, and the event's place is read again with its new
    // coordinates.
    LocatingWindow::originOwner->retourSaisieLieu(brest.codeID());
    EXPECT_EQ(maker.open, 0);
    EXPECT_EQ(state(), QStringLiteral("map"));
    // The centre holds the latitude in x and the longitude in y, the reverse of the usual map
    // axes.
    EXPECT_NEAR(map->map()->centre().x(), 48.39, 1e-9);
    EXPECT_NEAR(map->map()->centre().y(), -4.49, 1e-9);
    EXPECT_EQ(map->kind(), 0);
    EXPECT_EQ(alerts.requests.size(), 1);
}

TEST_F(KLSaisieEventControllerTest, TheListAndItsWidthsFollowAChangeOfAnEventElsewhere)
{
    KLTableView *table = panel->tableViewEvents();
    QHeaderView *header = table->horizontalHeader();
    // The width a fitted column should have: the wider of its widest cell and its title, held
    // between the header's minimum and maximum.
    const auto fitted = [&](int column) {
        // The cast is needed for access: sizeHintForColumn() is public in QAbstractItemView but
        // protected in QTableView. The call is virtual, so the table's own measure still runs.
        return qBound(header->minimumSectionSize(),
            qMax(static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column),
                header->sectionSizeHint(column)),
            header->maximumSectionSize());
    };
    // Many rows of a few texts, the widest of them last.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(klInsertEvent(
            doc(), 200 + i, 10, 13, i < 39 ? QStringLiteral("1860") : QStringLiteral("ABT 1861")));
    panel->setProprietaire(10, true);
    // The seven events of the fixture and the forty added. The only "ABT 1861" is in the last one
    // inserted, so a width taken from the first rows alone would come out too small.
    ASSERT_EQ(panel->model().rowCount(), 47);
    for (const int column : { int(Model::ColNumeroUnion), int(Model::ColDate), int(Model::ColAge) })
        EXPECT_EQ(header->sectionSize(column), fitted(column)) << "column " << column;

    // Another window changes the date of a listed event, then the file
    // announces its change: the row shows the new year, the columns fit it.
    const int row = panel->model().rowOfEvent(kVers1850);
    // Written straight to the file, as another window would do it. The panel knows nothing of it
    // until the announcement below.
    seed(QStringLiteral("UPDATE Evenements SET DateGed = '1851' WHERE CodeID = %1;").arg(kVers1850));
    doc().postDatabaseHasChanged(nullptr);
    // The announcement reaches the panel in a later turn, hence the wait. The row is looked up at
    // each try because the reload may rebuild the list.
    ASSERT_TRUE(klWaitFor([&] {
        return panel->model().cellText(panel->model().rowOfEvent(kVers1850), Model::ColDate)
            == QStringLiteral("1851");
    }));
    // From about 1850 to 1851 the event keeps its place in the list, so the row found before the
    // change still serves for the cell checks.
    EXPECT_EQ(panel->model().rowOfEvent(kVers1850), row);
    const QModelIndex cell = table->model()->index(row, Model::ColDate);
    EXPECT_EQ(cell.data().toString(), QStringLiteral("1851"));
    EXPECT_FALSE(cell.data(Qt::FontRole).isValid()) << "no longer approximate";
    for (const int column : { int(Model::ColNumeroUnion), int(Model::ColDate), int(Model::ColAge) })
        EXPECT_EQ(header->sectionSize(column), fitted(column)) << "after the change, column " << column;
}

TEST_F(KLSaisieEventControllerTest, TheMediaTabIsMarkedForAnEventWithMedia)
{
    // The link is inserted after SetUp has loaded the list, so the owner is set again to have the
    // events read with their media.
    seed(QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefProprietaire) VALUES (3, %1);").arg(kVers1850));
    panel->setProprietaire(10, false);
    QTabWidget *tabs = panel->tabViewEvent();
    const int medias = 3;
    // Marked and unmarked events alternate, so the icon has to be taken away as well as put on. A
    // mark left from the event before would show at the second and at the fourth.
    for (const auto &[event, marked] : { std::pair { kVers1850, true }, std::pair { kNaissance, false },
             std::pair { kVers1850, true }, std::pair { kMariage1, false } }) {
        panel->EventByID(event);
        ASSERT_EQ(panel->model().currentEvent()->codeID(), event);
        EXPECT_EQ(!tabs->tabIcon(medias).isNull(), marked) << event;
    }
    // A link added elsewhere to the shown event marks the tab once the
    // file announces it.
    seed(QStringLiteral("INSERT INTO LiensMedias (CodeID, XrefProprietaire) VALUES (4, %1);").arg(kMariage1));
    doc().postDatabaseHasChanged(nullptr);
    ASSERT_TRUE(klWaitFor([&] { return !tabs->tabIcon(medias).isNull(); }));
    // The reload that followed the announcement kept the shown event, so the mark belongs to
    // marriage 1 and not to another row.
    EXPECT_EQ(panel->model().currentEvent()->codeID(), kMariage1);
}

} // namespace

// The columns beside the event's name are as wide as their widest cell or
// their title, as the table measures them, in any list font; a list shown
// again measures none of its cells again.
TEST_F(KLSaisieEventControllerTest, TheColumnsFitTheirWidestCellMeasuredOncePerContent)
{
    // Measures like the standard delegate and counts each request. The counter is mutable because
    // sizeHint() is const.
    struct CountingDelegate : QStyledItemDelegate {
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            ++measures;
            return QStyledItemDelegate::sizeHint(option, index);
        }
        mutable int measures = 0;
    };
    KLTableView *table = panel->tableViewEvents();
    QHeaderView *header = table->horizontalHeader();
    const auto expectFitted = [&](const char *when) {
        for (const int column : { int(Model::ColNumeroUnion), int(Model::ColDate), int(Model::ColAge),
                 int(Model::ColIconData) }) {
            const int fitted = qMax(static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column),
                header->sectionSizeHint(column));
            EXPECT_EQ(header->sectionSize(column),
                qBound(header->minimumSectionSize(), fitted, header->maximumSectionSize()))
                << when << " column " << column;
        }
    };
    expectFitted("at the first list");
    // The name column takes the room the others leave, so it is not among the fitted ones.
    EXPECT_EQ(header->sectionResizeMode(Model::ColEvenement), QHeaderView::Stretch);

    auto *counting = new CountingDelegate;
    // A view does not take ownership of its delegate, so the table is made its parent to have it
    // deleted.
    counting->setParent(table);
    QAbstractItemDelegate *previous = table->itemDelegate();
    table->setItemDelegate(counting);
    // The same owner again, with nothing changed in the file: the content is identical and the
    // known widths can be kept.
    panel->setProprietaire(10, false);
    QCoreApplication::processEvents();
    // The events, the repaint and the size read below give every postponed layout a chance to
    // measure, so a count of zero is not just a measurement still to come.
    host->repaint();
    (void)header->sectionSize(Model::ColDate);
    EXPECT_EQ(counting->measures, 0) << "the same list measured again";
    table->setItemDelegate(previous);

    // An approximate date is drawn slanted, and measured so.
    seed(QStringLiteral("UPDATE Evenements SET DateGed = 'ABT 1723' WHERE CodeID = (SELECT MIN(CodeID) FROM "
                        "Evenements WHERE CodeProprietaire = 10 AND DateGed > '');"));
    panel->setProprietaire(10, false);
    // The update picks its event by the lowest code with a date. This makes sure it was the birth
    // and that its cell is slanted, without which the widths would be checked on ordinary text.
    ASSERT_TRUE(panel->model().isCellSlanted(panel->model().rowOfEvent(kNaissance), Model::ColDate));
    expectFitted("with a slanted date");

    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // Large, then small: the columns have to widen at 21 and narrow again at 8, so widths kept
    // from the previous font would be caught.
    for (const float size : { 21.0f, 8.0f }) {
        defaults.setFloat(size, QStringLiteral("KLAppFontSizeListes"));
        expectFitted(size > 10 ? "in a large font" : "in a small font");
    }
}
