/*
 * Checks a node model, the outline view that shows it and a table header that gets its menu from a
 * controller. One small tree serves the model and outline tests: the outline turns a point into a
 * row, and the type of that row's node decides between no menu and the outline's menu, and whether
 * the selection changes. Steps that depend on the window system, such as exposure, focus and
 * popups, are waited for before the test goes on.
 */
#include "Outils/Controls/Fenetres/KLOutlineView.h"
#include "Outils/Controls/Fenetres/KLTableHeaderView.h"
#include "Outils/Controls/KLNodeModel.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace
{

// Passing the father to the constructor is what hangs the node in the tree; no later call adds it.
// The text must be Latin-1.
KLNode *addNode(KLNode *father, const char *text, qint32 type, qint64 codeID = 0)
{
    return new KLNode(QString::fromLatin1(text), father, QImage(), type, codeID, QColor(), false, false);
}

// A tree of the links palette: two headings (types 0 and 1) and rows of the
// other types.
std::unique_ptr<KLNode> linksTree()
{
    // The tests address top-level rows by order of creation: 0 Witnesses, 1 Godparents, 2 Paul
    // Martin, 3 Anne Petit. Marie Durand is row 0 below Witnesses. A node put in earlier shifts
    // these numbers.
    auto root = std::make_unique<KLNode>(QString(), nullptr, QImage(), 0, 0, QColor(), false, false);
    KLNode *witnesses = addNode(root.get(), "Witnesses", 0);
    addNode(witnesses, "Marie Durand", 2, 41);
    addNode(root.get(), "Godparents", 1);
    addNode(root.get(), "Paul Martin", 3, 42);
    addNode(root.get(), "Anne Petit", 4, 43);
    return root;
}

TEST(KLNodeModel, ShowsTheTreeBelowItsRoot)
{
    KLNodeModel model;
    // Attached before the root is set, so that it also watches the change of tree. In this mode an
    // inconsistent model ends the test program at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRoot(linksTree());
    ASSERT_EQ(model.rowCount(), 4);
    const QModelIndex witnesses = model.index(0, 0);
    EXPECT_EQ(witnesses.data().toString(), QStringLiteral("Witnesses"));
    ASSERT_EQ(model.rowCount(witnesses), 1);
    const QModelIndex marie = model.index(0, 0, witnesses);
    EXPECT_EQ(model.nodeForIndex(marie)->codeID(), 41);
    EXPECT_EQ(marie.parent(), witnesses);
    EXPECT_EQ(model.indexForNode(model.nodeForIndex(marie)), marie);
    EXPECT_EQ(model.index(3, 0).data().toString(), QStringLiteral("Anne Petit"));
}

class KLOutlineViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        model.setRoot(linksTree());
        outline.setModel(&model);
        outline.setSelectionMode(QAbstractItemView::ExtendedSelection);
        outline.setMenu(&menu);
        outline.resize(300, 300);
        outline.show();
        // The tests take their points from the laid-out rows, so the window has to be on screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&outline));
    }

    // The point is in viewport coordinates, so events built from it go to the viewport and not to
    // the outline. Only top-level rows can be asked for.
    QPoint rowCentre(int row) const { return outline.visualRect(model.index(row, 0)).center(); }
    // The selection model promises no order, hence the sort. A row number is relative to its
    // parent, so a selected child row would look like a top-level one here.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : outline.selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // The order of these members matters: the outline is destroyed first, while the model and menu
    // it was given still exist.
    KLNodeModel model;
    QMenu menu;
    KLOutlineView outline;
};

TEST_F(KLOutlineViewTest, MenusByNodeType)
{
    // Two rows are selected beforehand so that the outcomes differ: kept as 2 and 3 by a heading,
    // cut to 2 by a person's row, emptied by the space below.
    outline.selectionModel()->select(
        model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    outline.selectionModel()->select(
        model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // Headings (types 0 and 1): no menu, the selection stays.
    EXPECT_EQ(outline.menuForEvent(rowCentre(0)), nullptr);
    EXPECT_EQ(outline.menuForEvent(rowCentre(1)), nullptr);
    EXPECT_EQ(selectedRows(), (QList<int> { 2, 3 }));

    // Another type: that row alone, and the outline's menu.
    EXPECT_EQ(outline.menuForEvent(rowCentre(2)), &menu);
    EXPECT_EQ(selectedRows(), QList<int> { 2 });

    // Below the last row: nothing selected, the outline's menu.
    EXPECT_EQ(outline.menuForEvent(QPoint(10, outline.viewport()->height() - 2)), &menu);
    EXPECT_TRUE(selectedRows().isEmpty());
}

TEST_F(KLOutlineViewTest, ContextClickShowsTheMenu)
{
    menu.addAction(QStringLiteral("Open"));
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, rowCentre(3), outline.viewport()->mapToGlobal(rowCentre(3)));
    QCoreApplication::sendEvent(outline.viewport(), &event);
    EXPECT_TRUE(klWaitFor([&] { return menu.isVisible(); }));
    menu.close();
    // Nothing was selected before, so the context click itself selected the row under it.
    EXPECT_EQ(selectedRows(), QList<int> { 3 });
}

TEST_F(KLOutlineViewTest, SelectionColourFollowsTheFocus)
{
    QPalette palette = outline.palette();
    // A different colour for each group makes the result tell which group was used.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 200));
    outline.setPalette(palette);
    outline.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outline));
    outline.setFocus();
    ASSERT_TRUE(klWaitFor([&] { return outline.hasFocus(); }));
    EXPECT_EQ(outline.selectionHighlightColor(), QColor(200, 0, 0));
    // Only the focus goes; the window stays active. The second colour therefore shows that the
    // outline follows its own focus and not the state of the window.
    outline.clearFocus();
    ASSERT_TRUE(klWaitFor([&] { return !outline.hasFocus(); }));
    EXPECT_EQ(outline.selectionHighlightColor(), QColor(0, 0, 200));
}

// A list window that builds the menu of its results' headers.
class HeaderController : public QObject
{
    Q_OBJECT
public:
    QMenu columns;
    int asked = 0;
    // The header is handed plain QObjects as controllers, and this method belongs to no shared
    // interface. Q_INVOKABLE puts it in the meta-object, where it can be found by name.
    Q_INVOKABLE QMenu *menuForTableHeaderView()
    {
        ++asked;
        // The menu stays a member of the controller, so whoever receives the pointer must not
        // delete it.
        return &columns;
    }
};

TEST(KLTableHeaderView, MenuComesFromTheControllerUntilInvalidated)
{
    QTableView table;
    auto *header = new KLTableHeaderView(&table);
    table.setHorizontalHeader(header);
    QStandardItemModel model(2, 2);
    table.setModel(&model);
    EXPECT_EQ(header->menuForEvent(), nullptr);

    // A controller without the operation gives no menu.
    QObject silent;
    header->setController(&silent);
    EXPECT_EQ(header->menuForEvent(), nullptr);

    HeaderController controller;
    controller.columns.addAction(QStringLiteral("Name"));
    header->setController(&controller);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // Emitting the signal directly tests the header's reaction to it without a mouse.
    emit header->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(controller.asked, 1);
    EXPECT_TRUE(klWaitFor([&] { return controller.columns.isVisible(); }));
    controller.columns.close();

    // The controller still exists and still has its menu, so the count staying at 1 shows that an
    // invalidated header no longer asks it.
    header->invalidate();
    EXPECT_EQ(header->menuForEvent(), nullptr);
    emit header->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(controller.asked, 1);
}

}

#include "KLOutlineViewTest.moc"
