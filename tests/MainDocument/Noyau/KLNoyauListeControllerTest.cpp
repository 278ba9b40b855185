// The family-core lists against a centre person with five unions (half
// siblings among the five children): the rows follow the navigation, a
// selection made from code is not published and one made with the mouse is,
// a click on the selected row marks the spouse's children, the highlight and
// the drop mark of a drag, the child moved to the centre, and every move of
// a row stored through data access compared with the list rotated by hand.
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauConjointsController.h"
#include "MainDocument/Noyau/KLNoyauEnfantsController.h"
#include "MainDocument/Noyau/KLNoyauListeView.h"
#include "MainDocument/Noyau/KLNoyauListesFamily.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

// Rows have one height, so the gap before row n lies at n * 40: gap 2 at 80, and the gap after
// five rows at 200.
constexpr double kRow = 40;

// The list's widgets as the controller sees them: rows, a selection, a
// pointer placed by the test and what the controller showed.
class FakeListView : public KLNoyauListeView
{
public:
    void setController(KLNoyauListeController *c) override { controller = c; }
    void setListType(int t) override { type = t; }
    // Refilling drops the selection, so a row found selected after a load was selected by the
    // controller and is not left over from the previous rows.
    void setRows(const QVariantList &r) override
    {
        rows = r;
        selected = -1;
        ++fills;
    }
    int rowCount() const override { return int(rows.size()); }
    int firstSelectedRow() const override { return selected; }
    // Only records the row and does not call the controller back. A test that plays a mouse press
    // sets selected itself and then calls selectionDidChange.
    void selectRow(int row) override { selected = row; }
    // An empty list has no row to measure, so the height is 0. Code that divides by it has to
    // expect that.
    double rowHeight() const override { return rows.isEmpty() ? 0 : kRow; }
    double scrolledY() const override { return scrolled; }
    // The point is ignored and the test's pointerY is returned, which is why the tests can pass {}
    // as the location.
    double yInVisibleList(const QPointF &) const override { return pointerY; }
    bool isOverList(const QPointF &) const override { return over; }
    // Hiding the mark keeps the last markY, so a test has to look at markShown before trusting the
    // position.
    void showDropMark(bool show, double y) override
    {
        markShown = show;
        if (show)
            markY = y;
    }
    void setListHighlighted(bool on) override { listHighlighted = on; }
    void setRowsHighlighted(bool on) override { rowsHighlighted = on; }
    // A null control, or one without a "row" property, belongs to no row and gives -1. Row 0 is
    // therefore a valid answer.
    int rowOfControl(const QObject *control) const override
    {
        const QVariant row = control ? control->property("row") : QVariant();
        return row.isValid() ? row.toInt() : -1;
    }
    QObject *rowsWidget() const override { return nullptr; }

    QList<qint64> rowIDs() const
    {
        QList<qint64> ids;
        for (const QVariant &v : rows)
            ids << v.toMap().value(QStringLiteral("codeID")).toLongLong();
        return ids;
    }

    KLNoyauListeController *controller = nullptr;
    // Starts at -1, which is neither kind of list. The spouses controller sets 0 and the children
    // controller 1.
    int type = -1;
    QVariantList rows;
    int selected = -1;
    int fills = 0;
    double scrolled = 0;
    double pointerY = 0;
    bool over = true;
    bool markShown = false;
    double markY = -1;
    bool listHighlighted = false;
    bool rowsHighlighted = false;
};

// Collects the names of the two selection notices in the order they arrive. Tests create it after
// their own preparation, so that only what follows is counted.
class NoticeRecorder : public QObject
{
public:
    NoticeRecorder()
    {
        for (const QString &name :
            { QString(KLSelectionUnionHasChanged), QString(KLSelectionEnfantHasChanged) })
            KLNotificationCenter::defaultCenter().addObserver(
                this, name, nullptr, [this](const KLNotification &n) { names << n.name; });
    }
    // The observers capture this, so they have to be removed before the object goes. A later
    // notice would otherwise write into a destroyed list.
    ~NoticeRecorder() override { KLNotificationCenter::defaultCenter().removeObserver(this); }
    QStringList names;
};

const QList<qint64> kChildren { 41, 42, 43, 44, 45 }; // A..E
// Spouses and unions run in parallel: the spouse at an index belongs to the union at the same
// index, such as 23 and 33 at index 2.
const QList<qint64> kSpouses { 21, 22, 23, 24, 25 };
const QList<qint64> kUnions { 31, 32, 33, 34, 35 }; // U0..U4

// The list once the row at moved has gone to the gap.
QList<qint64> rotated(QList<qint64> ids, qsizetype moved, qsizetype gap)
{
    // Gaps are counted in the list before the row is taken out. Row 0 to gap 3 gives 42, 43, 41,
    // 44, 45, and row 3 to gap 1 gives 41, 44, 42, 43, 45. The gaps on either side of the row,
    // moved and moved + 1, leave the list unchanged.
    if (gap > moved)
        std::rotate(ids.begin() + moved, ids.begin() + moved + 1, ids.begin() + gap);
    else
        std::rotate(ids.begin() + gap, ids.begin() + moved, ids.begin() + moved + 1);
    return ids;
}

// Opens a family document centred on individual 10 and puts both controllers over fake views, so
// that a test can act as the mouse and read what was shown.
class KLNoyauListeControllerTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        seed(klNoyauListesFamily());
        resetOrders();

        auto spousesView = std::make_unique<FakeListView>();
        // The controller takes ownership of the view, so the plain pointer is kept before the
        // move.
        spouses = spousesView.get();
        conjointsCtrl = std::make_unique<KLNoyauConjointsController>(&doc(), std::move(spousesView));
        auto childrenView = std::make_unique<FakeListView>();
        children = childrenView.get();
        enfantsCtrl = std::make_unique<KLNoyauEnfantsController>(&doc(), std::move(childrenView));
        // The owner is set before the centre person is loaded, because the first rows reach the
        // lists through that load.
        conjointsCtrl->setOwner(&nav());
        enfantsCtrl->setOwner(&nav());
        nav().loadPCWithCodeID(10, false);
    }
    void TearDown() override
    {
        // The controllers refer to the document and its navigation, so they go before the base
        // class takes the document down. Their views go with them, and spouses and children must
        // not be used afterwards.
        conjointsCtrl.reset();
        enfantsCtrl.reset();
        KLShippedFamilyFileFixture::TearDown();
    }
    // Writes the starting orders again, which lets a test undo earlier moves without building a
    // new document.
    void resetOrders() { seed(klNoyauListesOrders()); }
    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    QList<qint64> navChildren()
    {
        QList<qint64> ids;
        for (const KLIndividu &child : nav().enfants())
            ids << child.codeID();
        return ids;
    }
    // Gives the identifiers of the unions, not of the spouses, because the union order is what a
    // move in the spouses list stores.
    QList<qint64> navUnions()
    {
        QList<qint64> ids;
        for (const KLCoupleUnionConjoint &pair : nav().unions())
            ids << pair.couple().codeID();
        return ids;
    }
    // Drags the selected row over the gap and drops it; the family core
    // reloads on the change.
    bool dragTo(FakeListView *view, KLNoyauListeController &ctrl, int moved, int gap)
    {
        // The drop moves the row selected in the view, so the selection has to be in place before
        // the drag.
        view->selected = moved;
        // One unit past the boundary still rounds to that gap: gap 2 gives 81, nearer to 80 than
        // to 120. Gap 5 gives 201, just below the last row.
        view->pointerY = gap * kRow + 1;
        ctrl.isDraggingInternallyAtLocation({});
        EXPECT_EQ(ctrl.indexDropPosition(), gap);
        const bool answer = ctrl.didPerformInternalDrag();
        klEndTurn();
        // Loading again makes the navigation read the stored order, so the comparisons that follow
        // test what was written and not only what was shown.
        nav().loadPCWithCodeID(10, true);
        return answer;
    }

    FakeListView *spouses = nullptr;
    FakeListView *children = nullptr;
    std::unique_ptr<KLNoyauConjointsController> conjointsCtrl;
    std::unique_ptr<KLNoyauEnfantsController> enfantsCtrl;
};

TEST_F(KLNoyauListeControllerTest, RowsFollowTheNavigationAndItsSelection)
{
    EXPECT_EQ(spouses->type, 0);
    EXPECT_EQ(children->type, 1);
    ASSERT_EQ(navUnions(), kUnions);
    ASSERT_EQ(navChildren(), kChildren);
    EXPECT_EQ(spouses->rowIDs(), kSpouses);
    // A spouse row knows its union.
    EXPECT_EQ(spouses->rows.at(2).toMap().value(QStringLiteral("unionID")).toLongLong(), 33);
    EXPECT_EQ(children->rowIDs(), kChildren);
    EXPECT_EQ(spouses->selected, nav().indexOfSelectedUnion());
    EXPECT_EQ(children->selected, nav().indexOfSelectedChild());
    EXPECT_EQ(conjointsCtrl->selectedItemIndex(), nav().indexOfSelectedUnion());

    // The owner's own selection is shown.
    nav().selectUnionByIndex(3);
    EXPECT_EQ(spouses->selected, 3);
    nav().selectChildByIndex(4);
    EXPECT_EQ(children->selected, 4);

    // Another centre person without unions or children empties both lists.
    nav().loadPCWithCodeID(25, false);
    // Seen from 25, the spouse in the shared union is 10, which leaves one row. That union has no
    // child.
    EXPECT_EQ(spouses->rowIDs(), QList<qint64> { 10 });
    EXPECT_TRUE(children->rows.isEmpty());
    EXPECT_EQ(enfantsCtrl->selectedItemIndex(), -1);
}

TEST_F(KLNoyauListeControllerTest, SelectionFromCodeIsNotPublishedAndFromTheMouseIs)
{
    NoticeRecorder notices;
    // Setting the index from code updates the view and the stored index, and -1 clears the
    // selection. Neither may send a notice, or a refresh would look like a user's choice.
    conjointsCtrl->setSelectedItemIndex(2);
    EXPECT_EQ(spouses->selected, 2);
    EXPECT_EQ(conjointsCtrl->storedSelectedItemIndex(), 2);
    conjointsCtrl->setSelectedItemIndex(-1);
    EXPECT_EQ(spouses->selected, -1);
    EXPECT_TRUE(notices.names.isEmpty());

    // A press selected the spouse 23: the union 33 is selected and published.
    spouses->selected = 2;
    // Stands for the call a view makes after a press: the controller reads the selected row from
    // the view and passes it to the navigation.
    conjointsCtrl->selectionDidChange();
    EXPECT_EQ(nav().indexOfSelectedUnion(), 2);
    ASSERT_TRUE(nav().selectedUnion().has_value());
    EXPECT_EQ(nav().selectedUnion()->codeID(), 33);
    EXPECT_EQ(notices.names, QStringList { KLSelectionUnionHasChanged });

    children->selected = 3;
    enfantsCtrl->selectionDidChange();
    EXPECT_EQ(nav().indexOfSelectedChild(), 3);
    // The list accumulates, so this also shows that choosing a child did not publish the union a
    // second time.
    EXPECT_EQ(notices.names, (QStringList { KLSelectionUnionHasChanged, KLSelectionEnfantHasChanged }));
}

TEST_F(KLNoyauListeControllerTest, ClickOnTheSelectedRowMarksWithoutPublishing)
{
    nav().selectUnionByIndex(0);
    nav().selectChildByIndex(2); // 43, child of 22: marks 22 and its one child
    ASSERT_EQ(nav().markedConjointIndex(), 1);
    NoticeRecorder notices;

    // The mark was on spouse 1, so its move to 0 comes from the click. The first union's children
    // are rows 0 and 1.
    conjointsCtrl->didClickOnList();
    EXPECT_EQ(nav().markedConjointIndex(), 0);
    EXPECT_EQ(nav().indexesEnfantsConjoint(), (QList<int> { 0, 1 }));

    // The selected child 43 is row 2 and belongs to spouse 1, so the mark goes back to that spouse
    // and her one child.
    enfantsCtrl->didClickOnList();
    EXPECT_EQ(nav().markedConjointIndex(), 1);
    EXPECT_EQ(nav().indexesEnfantsConjoint(), QList<int> { 2 });
    EXPECT_TRUE(notices.names.isEmpty());
}

TEST_F(KLNoyauListeControllerTest, EveryMoveOfARowStoresTheRotatedOrder)
{
    const struct {
        const char *list;
        FakeListView *view;
        KLNoyauListeController *ctrl;
        QList<qint64> stored;
        // A function and not a list, because the order has to be read from the navigation again
        // after each move.
        std::function<QList<qint64>()> shown;
    } lists[] = {
        { "children", children, enfantsCtrl.get(), kChildren, [this] { return navChildren(); } },
        { "unions", spouses, conjointsCtrl.get(), kUnions, [this] { return navUnions(); } },
    };
    for (const auto &list : lists) {
        for (int moved = 0; moved < 5; ++moved) {
            // Five rows have six gaps, the last one being after the final row.
            for (int gap = 0; gap <= 5; ++gap) {
                SCOPED_TRACE(testing::Message() << list.list << ": " << moved << " to gap " << gap);
                // Each move starts from the seeded order. Otherwise the moves would add up and the
                // rotation by hand would start from the wrong list.
                resetOrders();
                nav().loadPCWithCodeID(10, true);
                ASSERT_EQ(list.shown(), list.stored);
                EXPECT_TRUE(dragTo(list.view, *list.ctrl, moved, gap));
                EXPECT_EQ(list.shown(), rotated(list.stored, moved, gap));
            }
        }
    }
    // The list shows the new order once the family core reloaded.
    EXPECT_EQ(children->rowIDs(), navChildren());
    // The other unions of the file keep their place: 36 is stored nowhere.
    EXPECT_EQ(scalar(familyConnection(),
                  QStringLiteral("SELECT COUNT(*) FROM OrdreUnions WHERE idOrdreUnions = 36")),
        QStringLiteral("0"));
}

TEST_F(KLNoyauListeControllerTest, DropOnItsOwnGapStoresNothingAndAMoveIsUndone)
{
    const QStringList before = dumpTable(QStringLiteral("OrdreEnfants"));
    // Gaps 2 and 3 are the two edges of row 2, so the row stays where it is. The drop still
    // answers yes, but the table must not change.
    EXPECT_TRUE(dragTo(children, *enfantsCtrl, 2, 2));
    EXPECT_TRUE(dragTo(children, *enfantsCtrl, 2, 3));
    EXPECT_EQ(dumpTable(QStringLiteral("OrdreEnfants")), before);

    ASSERT_TRUE(dragTo(children, *enfantsCtrl, 0, 5));
    // Checks that the move took place, giving 42, 43, 44, 45, 41. Without it the undo could pass
    // with nothing to undo.
    ASSERT_EQ(navChildren(), rotated(kChildren, 0, 5));
    doc().undoManager()->undo();
    klEndTurn();
    nav().loadPCWithCodeID(10, true);
    EXPECT_EQ(navChildren(), kChildren);
}

TEST_F(KLNoyauListeControllerTest, DropsThatCannotBeDoneAnswerNo)
{
    // No row selected: nothing to move.
    children->selected = -1;
    children->pointerY = 3 * kRow;
    // The gap is worked out without a selection. The refusal comes at the drop, which finds no row
    // to move.
    enfantsCtrl->isDraggingInternallyAtLocation({});
    EXPECT_FALSE(enfantsCtrl->didPerformInternalDrag());

    // A list of neither kind.
    auto view = std::make_unique<FakeListView>();
    FakeListView *other = view.get();
    KLNoyauListeController plain(&doc(), std::move(view));
    // Three empty rows are enough, since only their number and height count for the gap: 120 is
    // the end of the list, hence gap 3.
    other->rows = QVariantList(3);
    other->selected = 0;
    other->pointerY = 3 * kRow;
    plain.isDraggingInternallyAtLocation({});
    EXPECT_EQ(plain.indexDropPosition(), 3);
    // The row and the gap are both valid here, so the refusal comes from the list being neither of
    // spouses nor of children.
    EXPECT_FALSE(plain.didPerformInternalDrag());
}

TEST_F(KLNoyauListeControllerTest, HighlightAndDropMarkOfADrag)
{
    enfantsCtrl->highlightAll(true, {});
    EXPECT_TRUE(children->listHighlighted);
    EXPECT_TRUE(children->rowsHighlighted);
    // Leaving one row for another: the background is plain again, the rows stay.
    children->over = true;
    enfantsCtrl->highlightAll(false, {});
    EXPECT_FALSE(children->listHighlighted);
    EXPECT_TRUE(children->rowsHighlighted);
    children->over = false;
    enfantsCtrl->highlightAll(false, {});
    EXPECT_FALSE(children->rowsHighlighted);

    // The pointer at 77 is nearer to the boundary at 80 than to the one at 40, so the mark is
    // drawn at 80 and the gap is 2.
    children->pointerY = 2 * kRow - 3;
    enfantsCtrl->isDraggingInternallyAtLocation({});
    EXPECT_TRUE(children->markShown);
    EXPECT_DOUBLE_EQ(children->markY, 2 * kRow);
    // An exit reported while the pointer is still over the list is only a passage between rows, so
    // the mark has to stay.
    children->over = true;
    enfantsCtrl->internalDraggingExitedAtLocation({});
    EXPECT_TRUE(children->markShown);
    children->over = false;
    enfantsCtrl->internalDraggingExitedAtLocation({});
    EXPECT_FALSE(children->markShown);
    // Shows the mark again, so that the end of the drag has something to hide.
    enfantsCtrl->isDraggingInternallyAtLocation({});
    enfantsCtrl->draggingDidEnd();
    EXPECT_FALSE(children->markShown);

    // A single row shows no mark and keeps the last gap.
    const qint64 gap = enfantsCtrl->indexDropPosition();
    nav().loadPCWithCodeID(22, false);
    ASSERT_EQ(children->rows.size(), 1);
    // With several rows this position would give gap 0. The gap kept from before is 2, so a
    // recalculation would be noticed.
    children->pointerY = 0;
    enfantsCtrl->isDraggingInternallyAtLocation({});
    EXPECT_FALSE(children->markShown);
    EXPECT_EQ(enfantsCtrl->indexDropPosition(), gap);
}

TEST_F(KLNoyauListeControllerTest, ARowsControlMakesItsChildTheCentrePerson)
{
    QObject outside;
    // This object has no "row" property, so the view answers -1 and the centre person stays.
    enfantsCtrl->moveEnfantsToPC(&outside);
    EXPECT_EQ(nav().indiCentralID(), 10);

    QObject control;
    // Row 3 holds child 44, counting from 0.
    control.setProperty("row", 3);
    enfantsCtrl->moveEnfantsToPC(&control);
    EXPECT_EQ(nav().indiCentralID(), 44);
}

} // namespace
