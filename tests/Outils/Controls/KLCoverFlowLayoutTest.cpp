#include "Outils/Controls/KLCoverFlowLayout.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLCoverFlowLayoutTest, TheItemAtThePositionFacesTheViewerInTheMiddleAndTheOthersTurnTowardsIt)
{
    const QSizeF area(600, 300);
    const KLCoverFlowLayout layout(area, 5, 2);
    const QList<KLCoverFlowLayout::Item> items = layout.itemsInDrawingOrder();
    ASSERT_EQ(items.size(), 5);
    // The middle one is drawn last, in the middle, facing the viewer.
    EXPECT_EQ(items.last().index, 2);
    EXPECT_DOUBLE_EQ(items.last().rect.center().x(), 300);
    EXPECT_DOUBLE_EQ(items.last().angle, 0);
    // The farthest are drawn first.
    EXPECT_TRUE((items.first().index == 0 || items.first().index == 4));

    auto itemOf = [&](int index) {
        for (const auto &item : items)
            if (item.index == index)
                return item;
        return KLCoverFlowLayout::Item {};
    };
    // Left of the middle and right of it, turned opposite ways.
    EXPECT_LT(itemOf(1).rect.center().x(), 300);
    EXPECT_GT(itemOf(3).rect.center().x(), 300);
    EXPECT_LT(itemOf(1).angle, 0);
    EXPECT_GT(itemOf(3).angle, 0);
    // Farther pictures stand closer together.
    const double nearGap = itemOf(3).rect.center().x() - 300;
    const double farGap = itemOf(4).rect.center().x() - itemOf(3).rect.center().x();
    EXPECT_GT(nearGap, farGap);
    EXPECT_GT(farGap, 0);
    // The caption goes under the pictures.
    EXPECT_GE(layout.captionTop(), itemOf(2).rect.bottom());
}

TEST(KLCoverFlowLayoutTest, APointFindsTheNearestPictureUnderIt)
{
    const QSizeF area(600, 300);
    const KLCoverFlowLayout layout(area, 5, 2);
    const double middleY = layout.itemTop() + layout.itemSide() / 2;
    EXPECT_EQ(layout.itemAt(QPointF(300, middleY)), 2);
    // Just beside the middle picture lies the turned neighbour.
    const double beside = 300 + layout.itemSide() / 2 + 5;
    EXPECT_EQ(layout.itemAt(QPointF(beside, middleY)), 3);
    EXPECT_EQ(layout.itemAt(QPointF(300, 2)), -1); // above the pictures
    EXPECT_EQ(KLCoverFlowLayout(area, 0, 0).itemAt(QPointF(300, middleY)), -1);
}

} // namespace
