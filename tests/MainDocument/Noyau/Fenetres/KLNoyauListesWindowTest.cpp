// The family-core lists as the program's factory puts them in their hosts:
// rows as wide as the visible list, presses that select and publish, the
// drop gap and its mark on a half-scrolled list, the highlight of a drag,
// and the lines from the selected spouse to that spouse's children, which
// follow the lists as they scroll.
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/Fenetres/KLBoxNoyauCase.h"
#include "MainDocument/Noyau/Fenetres/KLLiensConjointEnfantsView.h"
#include "MainDocument/Noyau/Fenetres/KLNoyauListeWidget.h"
#include "MainDocument/Noyau/Fenetres/KLNoyauSubsystemFactory.h"
#include "MainDocument/Noyau/KLNoyauListeController.h"
#include "MainDocument/Noyau/KLNoyauListesFamily.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "Outils/Controls/Fenetres/KLDragOverlayView.h"
#include "Outils/Controls/Fenetres/KLListeItemView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace
{

// Counts the paintings of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

class KLNoyauListesWindowTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        // Three of the unions: the spouses fit in the list, the children do not.
        seed(klNoyauListesFamily());
        seed(QStringLiteral("DELETE FROM Unions WHERE CodeID IN (34, 35);"));

        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        conjointsHost = new QWidget;
        enfantsHost = new QWidget;
        layout->addWidget(conjointsHost);
        layout->addWidget(enfantsHost);
        conjoints = factory.createNoyauConjoints(doc(), conjointsHost);
        enfants = factory.createNoyauEnfants(doc(), enfantsHost);
        conjoints->setOwner(&nav());
        enfants->setOwner(&nav());
        nav().loadPCWithCodeID(10, false);
        // Room for three rows of the spouses, not for the five children.
        window.resize(500, int(3 * KLNoyauListeWidget::kRowHeight) + 4);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        conjoints.reset();
        enfants.reset();
        KLShippedFamilyFileFixture::TearDown();
    }
    MyDocument &doc() { return familyDocument(); }
    KLIndiNavigation &nav() { return *doc().navigation(); }
    static KLNoyauListeWidget *widgets(const std::unique_ptr<KLNoyauListeInterface> &list)
    {
        auto *ctrl = dynamic_cast<KLNoyauListeController *>(list.get());
        return ctrl ? dynamic_cast<KLNoyauListeWidget *>(ctrl->view()) : nullptr;
    }
    static QWidget *row(const std::unique_ptr<KLNoyauListeInterface> &list, int index)
    {
        return widgets(list)->collectionView()->itemAtIndex(index)->view();
    }
    static KLBoxNoyauCase *box(const std::unique_ptr<KLNoyauListeInterface> &list, int index)
    {
        return qobject_cast<KLBoxNoyauCase *>(qobject_cast<KLListeItemView *>(row(list, index))->boxIndi());
    }
    // A point of a row, in the window's coordinates.
    QPoint inWindow(QWidget *widget, QPoint point) { return widget->mapTo(&window, point); }
    // The list as the rows' boxes tell it of drags.
    static KLNoyauListeDrop *drop(const std::unique_ptr<KLNoyauListeInterface> &list)
    {
        return dynamic_cast<KLNoyauListeDrop *>(list.get());
    }

    KLNoyauSubsystemFactory factory;
    QWidget window;
    QWidget *conjointsHost = nullptr;
    QWidget *enfantsHost = nullptr;
    std::unique_ptr<KLNoyauListeInterface> conjoints;
    std::unique_ptr<KLNoyauListeInterface> enfants;
};

TEST_F(KLNoyauListesWindowTest, ListsFillTheirHostsWithRowsAsWideAsTheVisibleList)
{
    KLNoyauListeWidget *spouses = widgets(conjoints);
    KLNoyauListeWidget *children = widgets(enfants);
    ASSERT_TRUE(spouses && children);
    EXPECT_EQ(spouses->collectionView()->itemsCount(), 3);
    EXPECT_EQ(children->collectionView()->itemsCount(), 5);
    EXPECT_EQ(spouses->collectionView()->type(), 0);
    EXPECT_EQ(children->collectionView()->type(), 1);
    EXPECT_EQ(conjoints->listView(), spouses->collectionView());

    // All rows have one height.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row(enfants, i)->height(), row(enfants, 0)->height());
    // The spouses fit: their rows span the list. The children do not: the
    // scroller shows and their rows are narrower by its width.
    EXPECT_FALSE(spouses->scrollView()->verticalScrollBar()->isVisible());
    EXPECT_EQ(row(conjoints, 0)->width(), spouses->scrollView()->width());
    ASSERT_TRUE(children->scrollView()->verticalScrollBar()->isVisible());
    EXPECT_EQ(row(enfants, 0)->width(), children->scrollView()->viewport()->width());
    EXPECT_EQ(row(enfants, 0)->width(),
        children->scrollView()->width() - children->scrollView()->verticalScrollBar()->width());
}

TEST_F(KLNoyauListesWindowTest, PressesSelectAndPublishOnlyAnotherRow)
{
    QStringList posted;
    KLNotificationCenter::defaultCenter().addObserver(
        &window, KLSelectionUnionHasChanged, nullptr, [&posted](const KLNotification &n) {
            posted << n.userInfo.value(QStringLiteral("CodeID")).toString();
        });

    QTest::mouseClick(box(conjoints, 2), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(nav().indexOfSelectedUnion(), 2);
    EXPECT_EQ(conjoints->selectedItemIndex(), 2);
    EXPECT_EQ(posted, QStringList { QStringLiteral("33") });
    // Again on the selected row: the spouse's children are marked, nothing
    // is published.
    QTest::mouseClick(box(conjoints, 2), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(posted.size(), 1);
    EXPECT_EQ(nav().markedConjointIndex(), 2);

    // The union zone of a spouse row lies below its separator line.
    QWidget *spouseRow = box(conjoints, 1);
    QTest::mouseClick(spouseRow, Qt::LeftButton, {}, QPoint(20, spouseRow->height() - 4));
    EXPECT_TRUE(box(conjoints, 1)->clickInZoneUnion());
    QTest::mouseClick(spouseRow, Qt::LeftButton, {}, QPoint(20, 6));
    EXPECT_FALSE(box(conjoints, 1)->clickInZoneUnion());
    EXPECT_EQ(box(conjoints, 1)->boxType(), 11);
    EXPECT_EQ(box(enfants, 0)->boxType(), 12);

    QTest::mouseClick(box(enfants, 2), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(nav().indexOfSelectedChild(), 2);
    EXPECT_EQ(nav().markedConjointIndex(), 1);
    KLNotificationCenter::defaultCenter().removeObserver(&window);
}

TEST_F(KLNoyauListesWindowTest, HalfScrolledListMarksTheRowBoundaryNearestThePointer)
{
    KLNoyauListeWidget *children = widgets(enfants);
    QScrollBar *bar = children->scrollView()->verticalScrollBar();
    const int half = int(KLNoyauListeWidget::kRowHeight / 2);
    bar->setValue(half);
    ASSERT_EQ(bar->value(), half);
    auto *ctrl = dynamic_cast<KLNoyauListeController *>(enfants.get());

    // Just below the top of row 2 and just above the top of row 3, as shown.
    const struct {
        int row;
        int dy;
        qint64 gap;
    } cases[] = { { 2, 4, 2 }, { 2, -4, 2 }, { 3, -4, 3 }, { 1, 10, 1 }, { 1, -10, 1 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " dy " << c.dy);
        drop(enfants)->isDraggingInternallyAtLocation(inWindow(row(enfants, c.row), QPoint(30, c.dy)));
        EXPECT_EQ(ctrl->indexDropPosition(), c.gap);
        ASSERT_TRUE(children->overlayView()->showDropPosition());
        // The mark lies on the top edge of the gap's row as the list shows it.
        const QWidget *viewport = children->scrollView()->viewport();
        EXPECT_DOUBLE_EQ(
            children->overlayView()->yOffset(), row(enfants, int(c.gap))->mapTo(viewport, QPoint()).y());
    }
    // Below the last row: the end of the list.
    bar->setValue(bar->maximum());
    drop(enfants)->isDraggingInternallyAtLocation(
        inWindow(row(enfants, 4), QPoint(30, row(enfants, 4)->height() - 2)));
    EXPECT_EQ(ctrl->indexDropPosition(), 5);

    drop(enfants)->draggingDidEnd();
    EXPECT_FALSE(children->overlayView()->showDropPosition());
}

TEST_F(KLNoyauListesWindowTest, DragFromElsewhereHighlightsTheList)
{
    KLNoyauListeWidget *spouses = widgets(conjoints);
    const QPalette::ColorRole role = QPalette::Window;
    drop(conjoints)->highlightAll(true, inWindow(row(conjoints, 0), QPoint(5, 5)));
    EXPECT_EQ(spouses->scrollView()->viewport()->palette().color(role),
        KLNoyauListeWidget::highlightedListBackground());
    EXPECT_TRUE(box(conjoints, 1)->highlighted());
    // Off with the pointer outside the list.
    drop(conjoints)->highlightAll(false, QPoint(-50, -50));
    EXPECT_EQ(spouses->scrollView()->viewport()->palette().color(role), KLNoyauListeWidget::listBackground());
    EXPECT_FALSE(box(conjoints, 1)->highlighted());
}

TEST_F(KLNoyauListesWindowTest, LinesJoinTheSelectedSpouseToItsChildrenAndFollowScrolling)
{
    auto *lines
        = enfantsHost->findChild<KLLiensConjointEnfantsView *>(QStringLiteral("vueLiensConjointEnfants"));
    ASSERT_TRUE(lines);
    KLNoyauListeWidget *spouses = widgets(conjoints);
    KLNoyauListeWidget *children = widgets(enfants);
    EXPECT_EQ(lines->collViewConjoints(), spouses->collectionView());
    EXPECT_EQ(lines->collViewEnfants(), children->collectionView());
    // The lines' top is level with the top of both lists.
    EXPECT_EQ(
        lines->mapTo(&window, QPoint()).y(), spouses->scrollView()->viewport()->mapTo(&window, QPoint()).y());
    EXPECT_EQ(lines->mapTo(&window, QPoint()).y(),
        children->scrollView()->viewport()->mapTo(&window, QPoint()).y());

    const auto middle = [](const std::unique_ptr<KLNoyauListeInterface> &list, int index) {
        QWidget *r = row(list, index);
        return double(r->mapTo(widgets(list)->scrollView()->viewport(), QPoint()).y()) + r->height() / 2.0;
    };

    // Union with 23: the children 44 and 45, below the spouse.
    nav().selectUnionByIndex(2);
    EXPECT_EQ(lines->selectedConjointIndex(), 2);
    EXPECT_EQ(lines->selectedEnfantsIndexes(), (QList<int> { 3, 4 }));
    QList<QLineF> drawn = lines->currentLines();
    ASSERT_EQ(drawn.size(), 4);
    EXPECT_DOUBLE_EQ(drawn.at(0).y1(), middle(conjoints, 2));
    EXPECT_DOUBLE_EQ(drawn.at(1).y1(), middle(enfants, 3));
    EXPECT_DOUBLE_EQ(drawn.at(2).y1(), middle(enfants, 4));
    // The upright from the spouse, above, down to the last child.
    EXPECT_LT(drawn.at(3).y1(), drawn.at(3).y2());
    EXPECT_DOUBLE_EQ(drawn.at(3).y1(), std::min(middle(conjoints, 2), middle(enfants, 3)));

    // Scrolling the children: the children's ends move up by the distance
    // and the lines are drawn again.
    PaintCounter counter(lines);
    const double before = drawn.at(1).y1();
    children->scrollView()->verticalScrollBar()->setValue(30);
    ASSERT_TRUE(klWaitFor([&] { return counter.paints > 0; }));
    drawn = lines->currentLines();
    EXPECT_DOUBLE_EQ(drawn.at(1).y1(), before - 30);

    // No union selected: nothing is drawn.
    nav().deselectConjoints();
    EXPECT_TRUE(lines->currentLines().isEmpty());
}

} // namespace

TEST_F(KLNoyauListesWindowTest, AMoveShowsTheNewRelativesInTheRowsAlreadyMade)
{
    QWidget *firstSpouse = row(conjoints, 0);
    QWidget *firstChild = row(enfants, 0);
    QWidget *lastChild = row(enfants, 4);
    widgets(enfants)->selectRow(0);
    drop(enfants)->highlightAll(true, {});
    ASSERT_TRUE(box(enfants, 0)->highlighted());
    QPointer<QWidget> goneChild = lastChild;

    // 1 has one union (36, with 2) and one child (10).
    nav().loadPCWithCodeID(1, false);
    ASSERT_EQ(widgets(conjoints)->rowCount(), 1);
    ASSERT_EQ(widgets(enfants)->rowCount(), 1);
    EXPECT_EQ(row(conjoints, 0), firstSpouse);
    EXPECT_EQ(row(enfants, 0), firstChild);
    const KLIndividu spouse(2, &doc());
    const KLIndividu child(10, &doc());
    EXPECT_EQ(box(conjoints, 0)->codeID(), 2);
    EXPECT_EQ(box(conjoints, 0)->lignes(),
        (QStringList { spouse.attStrNP1Small().string(), spouse.attStrNP2Small().string() }));
    EXPECT_EQ(box(enfants, 0)->codeID(), 10);
    EXPECT_EQ(box(enfants, 0)->lignes(),
        (QStringList { child.attStrNP1Small().string(), child.attStrNP2Small().string() }));
    auto *unionText = box(conjoints, 0)->findChild<QLabel *>(QStringLiteral("unionText"));
    ASSERT_TRUE(unionText);
    EXPECT_EQ(unionText->text(), KLUnion(36, &doc()).strMarFull());
    // A kept row starts as a new one would: not highlighted, selected only
    // when the owner selects it.
    EXPECT_FALSE(box(enfants, 0)->highlighted());
    EXPECT_EQ(box(enfants, 0)->selected(), nav().indexOfSelectedChild() == 0);
    // The rows no longer needed go.
    ASSERT_TRUE(goneChild);
    EXPECT_TRUE(goneChild->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(goneChild.isNull());

    // Back to 10: the first rows are kept, the others made again.
    nav().loadPCWithCodeID(10, false);
    ASSERT_EQ(widgets(conjoints)->rowCount(), 3);
    ASSERT_EQ(widgets(enfants)->rowCount(), 5);
    EXPECT_EQ(row(enfants, 0), firstChild);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(box(enfants, i)->codeID(), 41 + i);
    for (int i = 0; i < 3; ++i) {
        const KLIndividu shown(21 + i, &doc());
        EXPECT_EQ(box(conjoints, i)->lignes(),
            (QStringList { shown.attStrNP1Small().string(), shown.attStrNP2Small().string() }));
    }
}
