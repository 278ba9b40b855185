/*
 * Drives KLTableView with real Qt events in a shown window and compares the table's state, or what
 * its delegate recorded, with the expected outcome. The shared fixture places a 300 by 300 table
 * over an item model, inside a parent widget that counts the wheel events the table lets through.
 * Tests that send pointer or key events fill the model and show the window first, because cell
 * rectangles, focus and editors depend on both. The drag fixture builds on this one: it swaps in a
 * delegate that also takes drops and samples the table's state between the move and the drop.
 */
#include "Outils/Controls/Fenetres/KLTableView.h"
#include "Outils/Controls/Fenetres/KLTableViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace
{

// A delegate that records what the table tells it and answers as told.
class RecordingDelegate : public KLTableViewDelegate
{
public:
    void tableViewGotFocus(KLTableView *) override { ++gotFocus; }
    void tableViewLostFocus(KLTableView *) override { ++lostFocus; }
    void didClickInTableView(KLTableView *, KLCellPosition cell) override { clicks.push_back(cell); }
    void cellDidTakeFocus(KLCellPosition cell, KLTableView *) override { focusedCells.push_back(cell); }
    bool tableViewKeyDown(KLTableView *, QKeyEvent *) override { return letKeysThrough; }
    bool textCellShouldEndEditing(KLTableView *) override { return letEditsEnd; }
    // The menu is wrapped in an engaged optional even when rowMenu is null, so a null here is a
    // real answer, "no menu for this row", and not the absence of an answer.
    std::optional<QMenu *> tableViewMenuForRow(KLTableView *, int row) override
    {
        menuRows.push_back(row);
        return rowMenu;
    }
    bool tableViewShouldEditColumn(KLTableView *, int column, int row) override
    {
        // Refuses a single cell, where both row and column match. The starting values of -1 match
        // no real cell, so by default every edit is allowed.
        return !(row == refusedRow && column == refusedColumn);
    }

    int gotFocus = 0;
    int lostFocus = 0;
    std::vector<KLCellPosition> clicks;
    std::vector<KLCellPosition> focusedCells;
    std::vector<int> menuRows;
    // True lets the table go on with the key; false makes it drop the key.
    bool letKeysThrough = true;
    bool letEditsEnd = true;
    QMenu *rowMenu = nullptr;
    int refusedRow = -1;
    int refusedColumn = -1;
};

// Offers both interfaces from one object. The table is handed it as a KLTableViewDelegate and
// still has to find the drop side, which RecordingDelegate lacks.
class DropDelegate : public KLTableViewDelegate, public KLViewDragAndDrop
{
public:
    // Gives the same answer for every drag; Qt::IgnoreAction stands for a refusal.
    Qt::DropAction validateDropOnView(QWidget *, const QDropEvent *) override { return answer; }
    void didDropOnView(QWidget *, const QDropEvent *) override { ++drops; }

    Qt::DropAction answer = Qt::CopyAction;
    int drops = 0;
};

// Records the wheel events that reach it.
class WheelRecorder : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        // Accepting ends the event's way up the parents. An event gets here because the table's
        // side left it unaccepted, so the count tells whether the table used the wheel itself.
        event->accept();
    }
};

class KLTableViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 500);
        // The window owns the table, so nothing here deletes it.
        table = new KLTableView(&window);
        table->setGeometry(10, 40, 300, 300);
        table->setModel(&model);
        table->setDelegate(&delegate);
    }

    void fill(int rows, int columns = 3)
    {
        // clear() drops the columns along with the rows, so the column count is set again. This
        // way fill(0) still leaves a model with columns and no rows.
        model.clear();
        model.setColumnCount(columns);
        for (int r = 0; r < rows; ++r) {
            QList<QStandardItem *> items;
            for (int c = 0; c < columns; ++c)
                items.append(new QStandardItem(QStringLiteral("cell %1 %2").arg(r).arg(c)));
            model.appendRow(items);
        }
    }

    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Finds the editor currently open in a cell, or null. Qt hides a closed editor at once but
    // deletes it later, so hidden line edits may still be children of the viewport and are passed
    // over.
    QLineEdit *openEditor() const
    {
        for (QLineEdit *line : table->viewport()->findChildren<QLineEdit *>()) {
            if (line->isVisible())
                return line;
        }
        return nullptr;
    }

    // The point is in viewport coordinates, which is why the tests send their mouse events to the
    // viewport and not to the table.
    QPoint centreOf(int row, int column) const
    {
        return table->visualRect(model.index(row, column)).center();
    }

    // Members are destroyed in reverse order: the window goes first and takes the table with it,
    // while the delegate and the model the table refers to still exist. Keep the window declared
    // after them.
    QStandardItemModel model;
    RecordingDelegate delegate;
    WheelRecorder window;
    KLTableView *table = nullptr;
};

TEST_F(KLTableViewTest, StartsWithTheDocumentedSettings)
{
    // These two limits are the ones the sizing test below relies on without setting them.
    EXPECT_EQ(table->maxRows(), 5);
    EXPECT_EQ(table->minRows(), 1);
    EXPECT_FALSE(table->hidesWhenEmpty());
    EXPECT_FALSE(table->hidesList());
    EXPECT_FALSE(table->mouseOverView());
    EXPECT_FALSE(table->autoHeightResize());
}

TEST_F(KLTableViewTest, ReloadSizesTheListToItsRows)
{
    showWindow();
    table->setAutoHeightResize(true);
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    for (bool header : { true, false }) {
        table->horizontalHeader()->setVisible(header);
        for (int rows : { 0, 3, 7 }) {
            SCOPED_TRACE(testing::Message() << rows << " rows, header " << header);
            fill(rows);
            // Delivers whatever the refill has queued before the height is read.
            QCoreApplication::processEvents();
            // The row count is held between the minimum of 1 and the maximum of 5: 0 rows show as
            // 1, 3 as 3 and 7 as 5.
            const int shown = rows > 5 ? 5 : qMax(rows, 1);
            const int band = header ? table->horizontalHeader()->height() : 1;
            // Rows, 3 fixed pixels and a band for the header, which counts as 1 pixel when hidden.
            // With rows of 30 pixels, no header and 7 rows, that is 5 * 30 + 3 + 1 = 154. The
            // scroll bar comes on just for the 7 rows, which exceed the maximum.
            EXPECT_EQ(table->height(), shown * rowHeight + 3 + band);
            EXPECT_EQ(
                table->verticalScrollBarPolicy(), rows > 5 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Its top stays where it was.
            EXPECT_EQ(table->y(), 40);
        }
    }
}

TEST_F(KLTableViewTest, HidesWhenEmptyOnlyWithMinimumZero)
{
    showWindow();
    table->setAutoHeightResize(true);
    table->setHidesWhenEmpty(true);
    // Hiding an empty list takes both the flag and a minimum of zero; below, a minimum of 1 keeps
    // the empty list visible with the flag still set.
    table->setMinRows(0);
    fill(0);
    EXPECT_TRUE(table->isHidden());
    fill(1);
    EXPECT_FALSE(table->isHidden());

    table->setMinRows(1);
    fill(0);
    EXPECT_FALSE(table->isHidden());

    // This setting hides the list whatever it holds, here with three rows.
    table->setHidesList(true);
    fill(3);
    EXPECT_TRUE(table->isHidden());
}

TEST_F(KLTableViewTest, SizingWithoutAutoHeightOrParentDoesNothing)
{
    fill(3);
    // Automatic height is still off, so even an explicit request leaves the 300 pixels given in
    // SetUp.
    table->refreshAutosize();
    EXPECT_EQ(table->height(), 300);

    // A table without a parent is left alone although automatic height is on: neither the hiding
    // nor the three rows asked for change its height or its scroll bar policy.
    KLTableView alone;
    alone.resize(200, 77);
    alone.setAutoHeightResize(true);
    alone.setHidesList(true);
    alone.changeVisibleRowsNumber(3);
    EXPECT_EQ(alone.height(), 77);
    EXPECT_EQ(alone.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(KLTableViewTest, ContainerGrowsAtItsLowerEdgeAndTheBandFollows)
{
    // Destroyed at the end of the test, before the fixture's window; a child widget takes itself
    // off its parent's list, so it is not deleted twice. The list and the band go with it.
    QWidget container(&window);
    container.setGeometry(20, 30, 340, 200);
    auto *list = new KLTableView(&container);
    // The list ends at 80 + 100 = 180 in a container 200 high, which leaves the 20 pixels below it
    // that the test expects to find again after the resize.
    list->setGeometry(5, 80, 300, 100);
    auto *band = new QWidget(&container);
    band->setGeometry(5, 185, 300, 10);
    list->setModel(&model);
    list->setBandeauInferieur(band);
    list->setAutoResizeSuperview(true);
    list->setAutoHeightResize(true);
    showWindow();

    fill(2);
    const int height = list->height();
    EXPECT_EQ(container.pos(), QPoint(20, 30));
    EXPECT_EQ(list->y(), 80);
    // The space under the list (20) and the band's distance from the container's lower edge stay.
    EXPECT_EQ(container.height(), 80 + height + 20);
    // QRect::bottom() is top + height - 1, so the band began with its lower edge at 185 + 10 - 1 =
    // 194, 6 pixels from the container's height.
    EXPECT_EQ(container.height() - band->geometry().bottom(), 200 - 194);
    EXPECT_GT(band->y(), list->geometry().bottom());
}

TEST_F(KLTableViewTest, TabAndShiftTabSkipRefusedCellsAndReportTwice)
{
    fill(2);
    // Column 1 cannot be edited; the delegate refuses cell (1, 0).
    for (int r = 0; r < 2; ++r)
        model.item(r, 1)->setEditable(false);
    delegate.refusedRow = 1;
    delegate.refusedColumn = 0;
    showWindow();

    table->edit(model.index(0, 0));
    QLineEdit *editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // A freshly opened editor has the cursor after the text and nothing selected, so typing adds
    // to the text instead of replacing it.
    EXPECT_FALSE(editor->hasSelectedText());
    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
    // Opening an edit by a direct call reports the cell once; the moves by Tab below report it
    // twice.
    ASSERT_EQ(delegate.focusedCells, (std::vector<KLCellPosition> { { 0, 0 } }));

    delegate.focusedCells.clear();
    QTest::keyClick(editor, Qt::Key_Tab);
    // From (0, 0) Tab passes over (0, 1), which is not editable, and lands on (0, 2).
    EXPECT_EQ(delegate.focusedCells, (std::vector<KLCellPosition> { { 0, 2 }, { 0, 2 } }));

    delegate.focusedCells.clear();
    // Each cell gets an editor of its own, so the pointer has to be fetched again after every
    // move.
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    // Tab wraps to the next row: (1, 0) is refused by the delegate and (1, 1) is not editable,
    // which leaves (1, 2).
    EXPECT_EQ(delegate.focusedCells, (std::vector<KLCellPosition> { { 1, 2 }, { 1, 2 } }));

    delegate.focusedCells.clear();
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // Qt reports Shift+Tab as Key_Backtab. Going back from (1, 2) skips the same two cells and
    // wraps up to (0, 2).
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(delegate.focusedCells, (std::vector<KLCellPosition> { { 0, 2 }, { 0, 2 } }));
}

TEST_F(KLTableViewTest, TabInTheLastCellStartsNoEdit)
{
    fill(2);
    showWindow();
    table->edit(model.index(1, 2));
    QLineEdit *editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // Drops the report made by opening the editor, so that the final check sees just what Tab
    // caused.
    delegate.focusedCells.clear();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(klWaitFor([&] { return openEditor() == nullptr; }));
    EXPECT_TRUE(delegate.focusedCells.empty());
}

TEST_F(KLTableViewTest, RefusedEndOfEditKeepsEditing)
{
    fill(2);
    showWindow();
    table->edit(model.index(0, 0));
    QLineEdit *editor = openEditor();
    ASSERT_NE(editor, nullptr);
    delegate.letEditsEnd = false;
    QTest::keyClick(editor, Qt::Key_Return);
    // The end of the edit is delivered later: let it arrive, then check.
    EXPECT_FALSE(klWaitFor([&] { return openEditor() == nullptr; }, 300));
    // Comparing pointers shows that the same editor stayed open, not that it closed and another
    // one opened.
    EXPECT_EQ(openEditor(), editor);
    delegate.letEditsEnd = true;
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(klWaitFor([&] { return openEditor() == nullptr; }));
}

TEST_F(KLTableViewTest, ContextMenuReplacesTheSelectionOrClearsIt)
{
    fill(3);
    // In this mode selectRow adds to the selection, which gives the menu two selected rows to
    // replace.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    showWindow();
    table->selectRow(0);
    table->selectRow(2);
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 2);

    QMenu rowMenu;
    rowMenu.addAction(QStringLiteral("Remove"));
    delegate.rowMenu = &rowMenu;
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, centreOf(1, 1), table->viewport()->mapToGlobal(centreOf(1, 1)));
    QCoreApplication::sendEvent(table->viewport(), &event);
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    // selectedRows() lists rows selected in all their columns, so one entry means that the whole
    // of row 1 is selected and that rows 0 and 2 no longer are.
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 1);
    EXPECT_EQ(delegate.menuRows, std::vector<int> { 1 });
    EXPECT_TRUE(klWaitFor([&] { return rowMenu.isVisible(); }));
    rowMenu.close();

    // Below the last row: no selection, and the table's own menu.
    QMenu own;
    table->setMenu(&own);
    // Asks for the menu directly, without showing it. Three rows do not fill the table, so a point
    // 2 pixels above the viewport's lower edge lies below them.
    EXPECT_EQ(table->menuForEvent(QPoint(5, table->viewport()->height() - 2)), &own);
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());

    // A delegate answering no menu gives none, not the table's own.
    delegate.rowMenu = nullptr;
    EXPECT_EQ(table->menuForEvent(centreOf(0, 0)), nullptr);
    // Without a delegate nobody answers for the row, and the table falls back to its own menu.
    table->setDelegate(nullptr);
    EXPECT_EQ(table->menuForEvent(centreOf(0, 0)), &own);
}

TEST_F(KLTableViewTest, DelegateAnsweringFalseConsumesTheKey)
{
    fill(3);
    showWindow();
    table->setCurrentIndex(model.index(0, 0));
    delegate.letKeysThrough = false;
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 0);
    // The same key now moves the current cell, which proves that the refusal, and not the key or
    // the focus, held it back before.
    delegate.letKeysThrough = true;
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 1);
}

TEST_F(KLTableViewTest, ClicksReportTheirCell)
{
    fill(3);
    showWindow();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centreOf(1, 2));
    QTest::mouseClick(
        table->viewport(), Qt::LeftButton, {}, QPoint(centreOf(0, 0).x(), table->viewport()->height() - 2));
    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, centreOf(0, 0));
    // The click below the rows is reported with row -1 but with the column found from its x
    // position. The right click is not reported.
    EXPECT_EQ(delegate.clicks, (std::vector<KLCellPosition> { { 1, 2 }, { -1, 0 } }));
}

TEST_F(KLTableViewTest, WheelGoesToTheParentWhenAllRowsShow)
{
    table->setAutoHeightResize(true);
    // Three rows are under the maximum of five, so the table shows them all and has nothing to
    // scroll.
    fill(3);
    showWindow();
    const auto wheel = [&] {
        // A vertical delta of -120 is one notch towards the user, which scrolls down. A new event
        // is built for each call, as an event keeps its accepted state once sent.
        QWheelEvent event(QPointF(20, 20), table->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
            QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table->viewport(), &event);
    };
    wheel();
    EXPECT_EQ(window.wheels, 1);

    fill(9);
    QCoreApplication::processEvents();
    ASSERT_TRUE(table->verticalScrollBar()->isVisible());
    wheel();
    // With nine rows the table scrolls and keeps the event, so the window's count stays at 1.
    EXPECT_EQ(window.wheels, 1);
    EXPECT_GT(table->verticalScrollBar()->value(), 0);
}

TEST_F(KLTableViewTest, FocusGainAndLossAndTheSelectionColour)
{
    fill(3);
    QPalette palette = table->palette();
    // Different colours for the active and inactive groups let the test see which group the table
    // takes its highlight from.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 200));
    table->setPalette(palette);
    auto *other = new QLineEdit(&window);
    other->move(10, 300);
    showWindow();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(table->selectionHighlightColor(), QColor(0, 0, 200));

    // Counted relative to this point, since showing and activating the window may already have
    // moved the focus.
    const int gained = delegate.gotFocus;
    const int lost = delegate.lostFocus;
    table->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return delegate.gotFocus == gained + 1; }));
    EXPECT_TRUE(table->tableHasFocus());
    EXPECT_EQ(table->selectionHighlightColor(), QColor(200, 0, 0));

    // The editor of a cell lies inside the table: still focused.
    table->edit(model.index(0, 0));
    ASSERT_TRUE(klWaitFor([&] { return openEditor() && openEditor()->hasFocus(); }));
    // Moving the focus from the table into its editor must not count as a loss.
    EXPECT_EQ(delegate.lostFocus, lost);
    EXPECT_EQ(table->selectionHighlightColor(), QColor(200, 0, 0));

    other->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return delegate.lostFocus == lost + 1; }));
    EXPECT_FALSE(table->tableHasFocus());
    EXPECT_EQ(table->selectionHighlightColor(), QColor(0, 0, 200));
    // With this set, the table shows the active colour even though the focus is elsewhere.
    table->setAlwaysShowFocusColorWhenSelected(true);
    EXPECT_EQ(table->selectionHighlightColor(), QColor(200, 0, 0));
}

class KLTableViewDragTest : public KLTableViewTest
{
protected:
    void SetUp() override
    {
        // Must come first: it creates the table that the next lines configure, and sets the
        // delegate they replace.
        KLTableViewTest::SetUp();
        table->setDelegate(&drops);
        table->setAcceptDrops(true);
        table->setCustomHighlightOnExternalMouseDrag(true);
        fill(3);
        showWindow();
    }

    // The members of this class are destroyed before the base fixture's window and table, so the
    // table has to let go of drops while it still exists.
    void TearDown() override { table->setDelegate(nullptr); }

    // Sends a drag that enters at a point, moves to another and is dropped there;
    // answers whether the drop was accepted.
    bool dragTo(QMimeData *data, const QPoint &at)
    {
        // Enter, move and drop all use the same point and offer both copy and move.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &move);
        // Read before the drop, because the drop resets the table's idea of where the drag is.
        rowDuringDrag = table->currentRowUnderMouse();
        lastRowDuringDrag = table->lastRowUnderMouse();
        overDuringDrag = table->mouseOverView();
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &drop);
        return drop.isAccepted();
    }

    DropDelegate drops;
    // Starts at -2 so that an unset value differs from -1, which the table gives for no row.
    qint64 rowDuringDrag = -2;
    qint64 lastRowDuringDrag = -2;
    bool overDuringDrag = false;
};

TEST_F(KLTableViewDragTest, ExternalDragGoesToTheDelegate)
{
    QMimeData data;
    data.setText(QStringLiteral("a person"));
    EXPECT_TRUE(dragTo(&data, centreOf(2, 0)));
    EXPECT_EQ(drops.drops, 1);
    // The events are sent by hand, with no QDrag started in the table, so it takes the drag for an
    // external one.
    EXPECT_FALSE(table->internalDragAndDrop());
    EXPECT_TRUE(overDuringDrag);
    EXPECT_EQ(rowDuringDrag, 2);
    EXPECT_EQ(lastRowDuringDrag, 2);
    // The chosen action can still be read after the drop, unlike the last row, which goes back to
    // -1.
    EXPECT_EQ(table->dragOperation(), Qt::CopyAction);
    // Once dropped, the drag is over.
    EXPECT_FALSE(table->mouseOverView());
    EXPECT_EQ(table->lastRowUnderMouse(), -1);
}

TEST_F(KLTableViewDragTest, RefusedOrEmptyDragsAreNotDropped)
{
    QMimeData empty;
    // A drag without data is refused even though the delegate would answer with a copy.
    EXPECT_FALSE(dragTo(&empty, centreOf(1, 0)));
    EXPECT_EQ(drops.drops, 0);

    QMimeData data;
    data.setText(QStringLiteral("a person"));
    drops.answer = Qt::IgnoreAction;
    EXPECT_FALSE(dragTo(&data, centreOf(1, 0)));
    // The row under the pointer follows the drag even when the delegate refuses it.
    EXPECT_EQ(rowDuringDrag, 1);
    // The delegate refused: the last accepted row is not moved.
    EXPECT_NE(lastRowDuringDrag, 1);

    // Below the rows: no row under the pointer.
    drops.answer = Qt::CopyAction;
    dragTo(&data, QPoint(5, table->viewport()->height() - 2));
    EXPECT_EQ(rowDuringDrag, -1);
}

TEST_F(KLTableViewDragTest, DelegateWithoutTheDropProtocolRefuses)
{
    // This delegate has no drop interface, so nobody can approve the drag and the table refuses
    // it.
    table->setDelegate(&delegate);
    QMimeData data;
    data.setText(QStringLiteral("a person"));
    EXPECT_FALSE(dragTo(&data, centreOf(1, 0)));
    EXPECT_EQ(drops.drops, 0);
}

}
