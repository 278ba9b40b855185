/*
 * Mouse clicks on a collection of three rows are followed from the row's view to the selection,
 * the list controller and the box inside the row. The fixture's item factory puts a FakeBox into
 * each KLListeItemView, and the fakes only record what reaches them. Other tests cover finding a
 * row from its view, how an item view looks up its box, and the notification posted before
 * drawing.
 */
#include "Outils/Controls/Fenetres/KLCollectionView.h"
#include "MainDocument/Noyau/KLNoyauListeController.h"
#include "Outils/Controls/Fenetres/KLBoxNoyau.h"
#include "Outils/Controls/Fenetres/KLListeItemView.h"
#include "Outils/Plateforme/KLNotificationCenter.h"

#include <gtest/gtest.h>

#include <QTest>

namespace
{

class FakeBox : public KLBoxNoyau
{
public:
    using KLBoxNoyau::KLBoxNoyau;
    // The parameter hides the field of the same name, so the field is reached through this.
    void setSelected(bool selected) override { this->selected = selected; }
    void setShowLien(bool show) override { lien = show; }
    void showMedia(bool show) override { media = show; }
    bool selected = false;
    bool lien = false;
    bool media = false;
};

// Counts the two reports apart, so a test can tell a changed selection from a click that changed
// nothing.
class FakeListController : public KLNoyauListeController
{
public:
    void didClickOnList() override { ++clicksOnList; }
    void selectionDidChange() override { ++selectionChanges; }
    int clicksOnList = 0;
    int selectionChanges = 0;
};

class KLCollectionViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        collection.setListeController(&controller);
        collection.setItemFactory([](const QVariant &) {
            auto *item = new KLListeItemView;
            item->setMinimumSize(200, 40);
            // The item is the box's parent: it deletes the box, and boxIndi() finds it among the
            // item's children.
            new FakeBox(item);
            return item;
        });
        collection.setContent({ QStringLiteral("Marie"), QStringLiteral("Paul"), QStringLiteral("Anne") });
        collection.resize(220, 200);
        collection.show();
        // The drawing test needs a window that is really on show, as repaint() does nothing on a
        // hidden widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&collection));
    }

    KLListeItemView *itemView(int index) const
    {
        return qobject_cast<KLListeItemView *>(collection.itemAtIndex(index)->view());
    }
    // The static cast holds because the factory gives each item a FakeBox and no other box.
    FakeBox *box(int index) const { return static_cast<FakeBox *>(itemView(index)->boxIndi()); }
    void click(int index) { QTest::mouseClick(itemView(index), Qt::LeftButton, {}, QPoint(10, 10)); }

    // Declared before the collection, so it is destroyed after it and outlives the collection that
    // was given its address.
    FakeListController controller;
    KLCollectionView collection;
};

TEST_F(KLCollectionViewTest, ClickSelectsAndClickAgainReportsTheList)
{
    EXPECT_EQ(collection.itemsCount(), 3);
    click(1);
    EXPECT_EQ(collection.selectionIndexes(), QList<int> { 1 });
    EXPECT_EQ(controller.selectionChanges, 1);
    EXPECT_EQ(controller.clicksOnList, 0);
    EXPECT_TRUE(box(1)->selected);
    EXPECT_TRUE(itemView(1)->selected());

    // The row is already selected, so this click counts as one on the list and selectionChanges
    // stays at 1.
    click(1);
    EXPECT_EQ(controller.clicksOnList, 1);
    EXPECT_EQ(controller.selectionChanges, 1);
    EXPECT_EQ(collection.selectionIndexes(), QList<int> { 1 });

    // Another item takes the selection alone.
    click(2);
    EXPECT_EQ(collection.selectionIndexes(), QList<int> { 2 });
    EXPECT_EQ(controller.selectionChanges, 2);
    EXPECT_FALSE(box(1)->selected);
    EXPECT_TRUE(box(2)->selected);
}

TEST_F(KLCollectionViewTest, APressOnTheBoxSelectsTheRowThatHoldsIt)
{
    FakeBox *held = box(2);
    // At 120 by 30 the box covers the point (10, 10), so the press lands on the box and not on the
    // row's own view.
    held->resize(120, 30);
    QTest::mouseClick(held, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(collection.selectionIndexes(), QList<int> { 2 });
    EXPECT_TRUE(held->selected);
}

TEST_F(KLCollectionViewTest, IndexOfView)
{
    EXPECT_EQ(collection.indexOfView(itemView(2)), 2);
    QWidget stranger;
    EXPECT_EQ(collection.indexOfView(&stranger), -1);
    EXPECT_EQ(collection.indexOfView(nullptr), -1);
    KLCollectionView empty;
    // A view that belongs to another collection is as unknown as a stranger.
    EXPECT_EQ(empty.indexOfView(itemView(0)), -1);
}

TEST_F(KLCollectionViewTest, ItemPassesItsStatesToTheBox)
{
    itemView(0)->setShowLien(true);
    EXPECT_TRUE(box(0)->lien);
    itemView(0)->showMedia(true);
    EXPECT_TRUE(box(0)->media);
    itemView(0)->showMedia(false);
    EXPECT_FALSE(box(0)->media);
}

TEST(KLListeItemView, BoxIsFoundAmongChildrenAndKept)
{
    KLListeItemView item;
    EXPECT_EQ(item.boxIndi(), nullptr);
    // Asked again, it looks again.
    auto *first = new FakeBox(&item);
    EXPECT_EQ(item.boxIndi(), first);
    // Once found it is kept.
    new FakeBox(&item);
    EXPECT_EQ(item.boxIndi(), first);

    // Of several children, the last box.
    KLListeItemView other;
    new FakeBox(&other);
    auto *last = new FakeBox(&other);
    // A plain widget added after the boxes must be passed over, so the answer is the last box and
    // not the last child.
    new QWidget(&other);
    EXPECT_EQ(other.boxIndi(), last);
}

TEST_F(KLCollectionViewTest, OnlyFamilyCoreListsAnnounceTheirDrawing)
{
    int posts = 0;
    // The observer is bound to this collection as sender. Its lambda refers to the local counter,
    // so it is removed before the test ends.
    const auto token = KLNotificationCenter::defaultCenter().addObserver(
        KLCollectionView::WillDrawNotification, &collection, [&](const KLNotification &) { ++posts; });
    collection.setType(1);
    collection.repaint();
    // One repaint may lead to more than one drawing, so only the lower bound is checked.
    EXPECT_GE(posts, 1);

    posts = 0;
    collection.setType(2);
    collection.repaint();
    EXPECT_EQ(posts, 0);
    KLNotificationCenter::defaultCenter().removeObserver(token);
}

}
