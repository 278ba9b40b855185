/*
 * Exercises the completion list inside a real, shown window, with rows supplied by the test. SetUp
 * registers factories for ScriptedList and CountingPlaces before it builds EntryWindow, whose
 * constructor picks up the objects made by them. A test then calls complete(), which focuses a
 * field, gives it to the completion controller, fills the list, shows it and selects a row. Key
 * and mouse events follow, and the results are read from the recorded choices, the selection, the
 * focus and the geometry. The factories and the delay factor are shared by the whole process, so
 * TearDown puts them back.
 */
#include "Outils/Controls/Completion/Fenetres/KLCompletionListFrame.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Controls/Completion/Fenetres/KLTableViewCompletion.h"
#include "Outils/Controls/Completion/KLCompletionTimer.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace
{
using KLCompletionListRules::Rows;

// The list over rows given by the test; records the rows chosen.
class ScriptedList : public KLCompletionListFrame
{
public:
    using KLCompletionListFrame::KLCompletionListFrame;

    // Replaces the rows and then reloads, in that order, because the list reads them back through
    // the two overrides below. The total comes from the number of texts, so the total given in
    // `layout` is overwritten and cannot disagree with them.
    void script(const Rows &layout, const QStringList &texts)
    {
        rows = layout;
        rows.total = texts.size();
        this->texts = texts;
        reloadRows();
    }
    Rows completionRows() const override { return rows; }
    // value() returns an empty string for a row past the end, where at() would assert.
    QString completionRowText(qint64 row) const override { return texts.value(int(row)); }
    // A choice is recorded and nothing more: the field's text is untouched and the list stays
    // shown. This is why a test can press Return and then Enter and find the same row chosen
    // twice.
    void chooseRow(qint64 row) override { chosen.append(row); }

    Rows rows;
    QStringList texts;
    QList<qint64> chosen;
};

// Counts what the list asks of the place handling.
class CountingPlaces : public KLCompletionPlaceHandler
{
public:
    // Two calls are counted, the cancelling of a new place and the opening of the place entry. The
    // others do nothing or give a fixed answer, so they have no effect of their own on a test.
    void choosePlaceRow(qint64) override { }
    bool textFieldShouldEndEditing(QObject *) override { return true; }
    bool resolveBeforeLeaving() override { return false; }
    void annulationNouveauLieu() override { ++cancelled; }
    void openSaisieLieu() override { ++opened; }
    void retourSaisieLieu(qint64) override { }
    void didPickLieu(qint64) override { }
    void didClickNewLieu() override { }
    void invalidate() override { }

    int cancelled = 0;
    int opened = 0;
};

// A window with a field at the top, the field after it, a field near the
// bottom and a table.
class EntryWindow : public KLWindowController
{
public:
    EntryWindow()
    {
        auto *window = new KLWindow;
        auto *content = new QWidget;
        field = new QLineEdit(content);
        field->setGeometry(20, 20, 180, 24);
        // Created directly after `field`, because Qt's default tab order follows the order of
        // creation. The tests that leave `field` expect the focus to arrive here.
        next = new QLineEdit(content);
        next->setGeometry(220, 20, 180, 24);
        low = new QLineEdit(content);
        low->setGeometry(20, 330, 180, 24);
        table = new QTableWidget(3, 3, content);
        table->setGeometry(20, 80, 420, 150);
        window->setCentralWidget(content);
        window->resize(480, 380);
        setWindow(window);
        awakeFromNib();
        window->show();
        // Focus and geometry depend on the window being on screen. The result is kept rather than
        // checked here because a constructor cannot use the fatal assertions; SetUp checks it.
        exposed = QTest::qWaitForWindowExposed(window);
        // The casts give null when the controller, the list or the place handler is of another
        // type, for instance if the factories were not registered beforehand. SetUp stops on a
        // null list or place handler. The pointers are for looking only; `entry` must outlive
        // their use.
        completion = dynamic_cast<KLListeCompletionController *>(completionsController());
        list = completion ? dynamic_cast<ScriptedList *>(completion->listView()) : nullptr;
        places = completion ? dynamic_cast<CountingPlaces *>(completion->placeHandler()) : nullptr;
    }
    ~EntryWindow() override { close(); }

    // Completes `target` with the rows given, shown with `selected` selected.
    void complete(
        QLineEdit *target, int kind, const Rows &layout, const QStringList &texts, qint64 selected = -1)
    {
        target->setFocus();
        completion->loadCompletionsForField(target, kind, nullptr, nullptr, window());
        layoutAndShow(kind, layout, texts, selected);
    }
    // `layout` is taken by value so that the kind can be set without touching the shared
    // constants. The rows go in before showList(), since the height of the frame follows their
    // number, and the selection comes last, once the rows it refers to exist.
    void layoutAndShow(int kind, Rows layout, const QStringList &texts, qint64 selected)
    {
        layout.kind = kind;
        list->script(layout, texts);
        list->showList();
        list->selectRow(selected);
    }
    // The frame is a child of the window, so a widget's rectangle has to be in window coordinates
    // before the two can be compared.
    QRect inWindow(QWidget *widget) const
    {
        return QRect(widget->mapTo(window(), QPoint(0, 0)), widget->size());
    }

    bool exposed = false;
    QLineEdit *field;
    QLineEdit *next;
    QLineEdit *low;
    QTableWidget *table;
    KLListeCompletionController *completion = nullptr;
    ScriptedList *list = nullptr;
    CountingPlaces *places = nullptr;
};

class KLCompletionListFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The completion timers run without their delay during a test; TearDown restores the
        // factor of 1.
        KLCompletionTimer::setDelayFactor(0);
        KLCompletionListFrame::install();
        // Set after install(), so that the scripted list is the one built when the window asks for
        // its list view.
        KLListeCompletionController::setListViewFactory([](KLListeCompletionController &controller) {
            return std::make_unique<ScriptedList>(controller);
        });
        KLListeCompletionController::setPlaceHandlerFactory(
            [](KLListeCompletionController &) { return std::make_unique<CountingPlaces>(); });
        entry = std::make_unique<EntryWindow>();
        // These checks are fatal, and googletest skips the test body after a fatal failure in
        // SetUp. The tests can therefore use the list and the place handler without testing for
        // null.
        ASSERT_TRUE(entry->exposed);
        ASSERT_NE(entry->list, nullptr);
        ASSERT_NE(entry->places, nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the settings it was built under are still in force. The
        // empty factories then keep the test classes from reaching other tests of the same
        // process.
        entry.reset();
        KLListeCompletionController::setListViewFactory({});
        KLListeCompletionController::setPlaceHandlerFactory({});
        KLWindowController::setCompletionListFactory({});
        KLCompletionTimer::setDelayFactor(1);
    }

    std::unique_ptr<EntryWindow> entry;
};

const QStringList kSurnames { QStringLiteral("Dupont"), QStringLiteral("Durand"), QStringLiteral("Duval") };
// First names: 0 file heading, 1-2 file, 3 reference heading, 4-5 reference.
const Rows kFirstNamesLayout { 4, 6, 0, 3, true };
// The texts must match the layout above index by index, with headings at 0 and 3. Rows other than
// headings begin with a tab.
const QStringList kFirstNames { QStringLiteral("Prénoms du fichier"), QStringLiteral("\tMarie"),
    QStringLiteral("\tMarius"), QStringLiteral("Prénoms de la base"), QStringLiteral("\tMarianne"),
    QStringLiteral("\tMarcel") };
// Places: 0 new place, 1 file heading, 2 file place, 3 reference heading, 4 town.
const Rows kPlacesLayout { 10, 5, 1, 3, true };
const QStringList kPlaces { QStringLiteral("\tNouveau lieu…"), QStringLiteral("Lieux du fichier"),
    QStringLiteral("\tSaint-Malo"), QStringLiteral("Lieux de la base"),
    QStringLiteral("\tSaint-Malo-de-Phily") };

TEST_F(KLCompletionListFrameTest, ListLiesOverTheWindowUnderItsFieldAndNeverTakesTheFocus)
{
    EntryWindow &w = *entry;
    w.complete(w.field, 2, {}, kSurnames);
    QFrame *frame = w.list->frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(w.completion->isListVisible());
    EXPECT_EQ(frame->parentWidget(), w.window()) << "a child of the window, not a window of its own";
    EXPECT_FALSE(frame->isWindow());

    const QRect field = w.inWindow(w.field);
    const QRect shown = frame->geometry();
    // QRect::bottom() is the last row of pixels inside the rectangle, so the first one below the
    // field is bottom() + 1.
    EXPECT_EQ(shown.top(), field.bottom() + 1) << "its top edge touches the field's bottom edge";
    EXPECT_EQ(shown.left(), field.left());
    EXPECT_EQ(shown.width(), field.width());
    EXPECT_EQ(shown.height(), 3 * w.list->tableView()->rowStep() + 2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.list->tableView()->verticalScrollBar()->isVisible()) << "three rows show whole";
    // On top of the window's content.
    QWidget *atCentre = w.window()->childAt(shown.center());
    // childAt() returns the innermost widget, which may be a part of the table inside the frame,
    // so descendants count as well.
    EXPECT_TRUE(atCentre == frame || frame->isAncestorOf(atCentre));

    QCursor::setPos(frame->mapToGlobal(frame->rect().center()));
    EXPECT_TRUE(w.list->isMouseInList());
    QCursor::setPos(w.field->mapToGlobal(w.field->rect().center()));
    EXPECT_FALSE(w.list->isMouseInList()) << "over the field, not the list";

    EXPECT_EQ(frame->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.list->tableView()->focusPolicy(), Qt::NoFocus);
    QWidget *viewport = w.list->tableView()->viewport();
    // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates,
    // so both the target and the point refer to it.
    QTest::mouseClick(viewport, Qt::LeftButton, {},
        w.list->tableView()->visualRect(w.list->tableView()->model()->index(1, 0)).center());
    EXPECT_EQ(w.list->chosen, (QList<qint64> { 1 })) << "a click chooses its row";
    EXPECT_EQ(w.window()->focusWidget(), w.field) << "the field keeps typing";
    EXPECT_EQ(w.list->selectedRow(), -1) << "the table selects nothing by itself";
    // The frame fits its rows exactly, so without this extra height a click near the bottom edge
    // would hit the last row and the check would prove nothing.
    frame->resize(frame->width(), frame->height() + 40); // room below the last row
    QCoreApplication::processEvents();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, viewport->height() - 2));
    EXPECT_EQ(w.list->chosen.size(), 1) << "a click below the last row does nothing";

    // Attached before the next layout, so it watches the model go from three rows to six. In this
    // mode a broken model rule is logged as a warning and does not fail the test.
    QAbstractItemModelTester tester(
        w.list->tableView()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    w.layoutAndShow(4, kFirstNamesLayout, kFirstNames, 1);
    auto *model = w.list->tableView()->model();
    EXPECT_EQ(model->index(3, 0).data().toString(), kFirstNames[3]);
    EXPECT_EQ(model->index(3, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray))
        << "headings in dark grey";
    EXPECT_EQ(model->index(4, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

TEST_F(KLCompletionListFrameTest, FieldNearTheBottomGetsItsListAboveUntilTheListIsHidden)
{
    EntryWindow &w = *entry;
    const QRect low = w.inWindow(w.low);
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QStringLiteral("Dupont %1").arg(i);
    // The field covers 330 to 353 in a content about 380 high. Ten rows do not fit under it, while
    // there is ample room above.
    w.complete(w.low, 2, {}, many);
    EXPECT_EQ(w.list->frame()->geometry().bottom() + 1, low.top())
        << "its bottom edge on the field's top edge";
    EXPECT_EQ(w.list->frame()->height(), 10 * w.list->tableView()->rowStep() + 2) << "ten rows at most";
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.list->tableView()->verticalScrollBar()->isVisible()) << "the others scroll";

    w.layoutAndShow(2, {}, { QStringLiteral("Dupont") }, 0);
    // Makes sure the next check means something: if a single row did not fit below, the list would
    // be above for lack of room and not because it keeps its side.
    ASSERT_LT(low.bottom() + w.list->tableView()->rowStep() + 2, w.window()->height())
        << "one row fits below";
    EXPECT_EQ(w.list->frame()->geometry().bottom() + 1, low.top())
        << "once above, it stays above while typing";

    w.completion->fieldDidEndEditing();
    EXPECT_FALSE(w.completion->isListVisible());
    // Shown again without a new complete(), so it is the end of the editing that made the list
    // forget its place above the field.
    w.layoutAndShow(2, {}, { QStringLiteral("Dupont") }, 0);
    EXPECT_EQ(w.list->frame()->geometry().top(), low.bottom() + 1) << "a new editing starts below again";
}

TEST_F(KLCompletionListFrameTest, WindowHandsTheKeysToTheShownList)
{
    EntryWindow &w = *entry;
    w.complete(w.field, 4, kFirstNamesLayout, kFirstNames, 2);
    // The field emits this signal when Return or Enter reaches it, so the count tells whether the
    // list kept the key.
    QSignalSpy returns(w.field, &QLineEdit::returnPressed);

    // Row 3 is a heading, so the selection goes from 2 to 4 in one step.
    QTest::keyClick(w.field, Qt::Key_Down);
    EXPECT_EQ(w.list->selectedRow(), 4) << "over the reference heading";
    QTest::keyClick(w.field, Qt::Key_Up);
    EXPECT_EQ(w.list->selectedRow(), 2) << "back over it";
    QTest::keyClick(w.field, Qt::Key_Up);
    // The first of these two presses goes from 2 to 1; the second would reach heading 0 and leaves
    // the selection where it is.
    QTest::keyClick(w.field, Qt::Key_Up);
    EXPECT_EQ(w.list->selectedRow(), 1) << "never onto the file heading";
    QTest::keyClick(w.field, Qt::Key_Return);
    QTest::keyClick(w.field, Qt::Key_Enter);
    EXPECT_EQ(w.list->chosen, (QList<qint64> { 1, 1 }));
    EXPECT_EQ(returns.count(), 0) << "Return and Enter are the list's";
    QTest::keyClick(w.field, Qt::Key_M);
    EXPECT_EQ(w.field->text(), QStringLiteral("m")) << "letters go on typing";
    EXPECT_EQ(w.window()->focusWidget(), w.field);

    w.list->selectRow(-1);
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(w.list->chosen.size(), 2) << "no selected row chooses nothing";
    EXPECT_EQ(returns.count(), 0) << "and the key is still the list's";

    // Read before the key press to show that the mark comes from Tab and was not already set.
    EXPECT_FALSE(w.completion->didPressTabKey());
    QTest::keyClick(w.field, Qt::Key_Tab);
    EXPECT_TRUE(w.completion->didPressTabKey()) << "Tab is marked";
    EXPECT_EQ(w.window()->focusWidget(), w.next) << "and let through";

    // Tab moved the focus to the next field, so the list is set up again on the first one.
    w.complete(w.field, 4, kFirstNamesLayout, kFirstNames, 1);
    QTest::keyClick(w.field, Qt::Key_Escape);
    EXPECT_FALSE(w.completion->isListVisible());
    EXPECT_EQ(w.places->cancelled, 0) << "only a place list cancels a new place";
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1) << "a hidden list takes no key";

    w.complete(w.field, 10, kPlacesLayout, kPlaces, 2);
    QTest::keyClick(w.field, Qt::Key_Up);
    // Row 1 is the file heading, so Up passes over it to row 0, and Down takes the same jump back.
    EXPECT_EQ(w.list->selectedRow(), 0) << "from the first place to the new-place line";
    QTest::keyClick(w.field, Qt::Key_Down);
    EXPECT_EQ(w.list->selectedRow(), 2);
    QTest::keyClick(w.field, Qt::Key_Escape);
    EXPECT_FALSE(w.completion->isListVisible());
    EXPECT_EQ(w.places->cancelled, 1);
}

TEST_F(KLCompletionListFrameTest, HideRequestTakesTheListAwayUnlessAHeadingClickHoldsIt)
{
    EntryWindow &w = *entry;
    // An arrow that moves nothing leaves nothing held.
    w.complete(w.field, 2, {}, kSurnames, 0);
    // Row 0 is already the first one, so the key changes nothing. The list must still go at the
    // next request, without a hold left behind by the key.
    QTest::keyClick(w.field, Qt::Key_Up);
    EXPECT_EQ(w.list->selectedRow(), 0);
    w.completion->fieldDidEndEditing();
    EXPECT_FALSE(w.completion->isListVisible());
    EXPECT_EQ(w.window()->focusWidget(), w.field);

    w.complete(w.field, 10, kPlacesLayout, kPlaces, 2);
    w.field->setText(QStringLiteral("Saint"));
    // The caret is put in the middle of "Saint" on purpose: the 5 expected further down can then
    // come only from the list moving it to the end.
    w.field->setCursorPosition(2);
    KLTableViewCompletion *table = w.list->tableView();
    const auto clickRow = [&](int row) {
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    };
    clickRow(0);
    EXPECT_EQ(w.places->opened, 1) << "the new-place line opens the place entry";
    // Clicking a heading sets lockMaj. The first fieldDidEndEditing() uses it up: the list stays,
    // but the focus goes to the next field. The second one finds no lock and hides the list.
    clickRow(3);
    EXPECT_TRUE(w.list->chosen.isEmpty()) << "a heading is not chosen";
    EXPECT_TRUE(w.completion->lockMaj());
    w.completion->fieldDidEndEditing();
    EXPECT_TRUE(w.completion->isListVisible()) << "held by the heading click";
    EXPECT_EQ(w.window()->focusWidget(), w.next) << "the focus goes on";
    EXPECT_EQ(w.field->cursorPosition(), 5) << "the caret at the end of the field";
    EXPECT_FALSE(w.completion->lockMaj());
    w.completion->fieldDidEndEditing();
    EXPECT_FALSE(w.completion->isListVisible()) << "the next request takes it away";
}

TEST_F(KLCompletionListFrameTest, ChoiceInATableEditsTheNextCellWithoutPostingKeys)
{
    EntryWindow &w = *entry;
    QTableWidget *table = w.table;
    table->setFocus();
    table->setCurrentCell(0, 0);
    // A new QTableWidget has no items, and editItem() needs one. The comma expression creates the
    // item in the cell first and then passes it on.
    table->editItem(table->item(0, 0) ? table->item(0, 0)
                                      : (table->setItem(0, 0, new QTableWidgetItem), table->item(0, 0)));
    // indexWidget() also returns the open editor of a cell, which is how the test reaches the line
    // edit and, later, sees that the next cell is being edited.
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(0, 0)));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Dupont"));
    w.completion->loadCompletionsForTableView(table, editor, 2, nullptr, nullptr, w.window());
    w.completion->setLastEditedCell(0, 0);
    w.layoutAndShow(2, {}, kSurnames, 0);

    // visualRect() is relative to the table's viewport, so its corner is mapped to the window to
    // compare with the frame.
    const QRect cell(
        table->viewport()->mapTo(w.window(), table->visualRect(table->model()->index(0, 0)).topLeft()),
        table->visualRect(table->model()->index(0, 0)).size());
    EXPECT_EQ(w.list->frame()->geometry().top(), cell.bottom() + 1) << "under the edited cell";
    EXPECT_EQ(w.list->frame()->geometry().left(), cell.left());
    // Under a line edit the list takes the width of the field; here, in a table, it is 400 wide.
    EXPECT_EQ(w.list->frame()->width(), 400);

    // Counts the key presses that reach any widget while the focus moves on.
    struct KeyCounter : QObject {
        int keys = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The comparison adds 1 for a press or a release and 0 for other events. Returning
            // false lets the event go on, so counting does not change what happens.
            keys += event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    w.completion->goToNextKeyView();
    // Posted key events would be delivered only here, so the filter has to stay installed until
    // this call is done; removed earlier, it would miss them.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.keys, 0);
    // "Dupont" was typed into the editor alone, so finding it in the item shows that leaving the
    // cell commits the editor's text.
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Dupont")) << "the chosen text is kept";
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, 1));
    EXPECT_NE(table->indexWidget(table->model()->index(0, 1)), nullptr) << "the next cell edits";

    // Held once by the host, then on again.
    auto *nextEditor = qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(0, 1)));
    ASSERT_NE(nextEditor, nullptr);
    // The controller was last given the editor of the first cell, so the new editor has to be
    // registered before the focus can go on from it.
    w.completion->loadCompletionsForTableView(table, nextEditor, 2, nullptr, nullptr, w.window());
    // The hold works for one call: the first goToNextKeyView() clears it and stays in column 1,
    // and the second goes to column 2.
    w.completion->setPreventTabulation(true);
    w.completion->goToNextKeyView();
    EXPECT_FALSE(w.completion->preventTabulation());
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, 1)) << "the focus stays in the cell";
    w.completion->goToNextKeyView();
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, 2));
}

} // namespace
