/*
 * Checks where KLTextAndImageCell places its image and its title, first from the frames it
 * computes and then from the pixels of a shown table that uses it as delegate.
 */
#include "Outils/Controls/Fenetres/KLTextAndImageCell.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace
{

QPixmap square(int side, const QColor &colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

class KLTextAndImageCellTest : public testing::Test
{
protected:
    void SetUp() override
    {
        model.appendRow(new QStandardItem(QStringLiteral("Witness")));
        model.appendRow(new QStandardItem(QStringLiteral("Godparent")));
        view.setModel(&model);
        view.setItemDelegate(&cell);
        view.setColumnWidth(0, 200);
        view.verticalHeader()->setDefaultSectionSize(22);
        view.setShowGrid(false);
        view.resize(300, 150);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QColor pixelAt(const QPoint &at)
    {
        const QImage image = view.viewport()->grab().toImage();
        // The point is in logical pixels and the image in device pixels: at a ratio of 2, (9, 9)
        // is read at (18, 18).
        return image.pixelColor(at * image.devicePixelRatio());
    }

    // The view is declared last and so destroyed first, before the model and the delegate it uses.
    QStandardItemModel model;
    KLTextAndImageCell cell;
    QTableView view;
};

TEST_F(KLTextAndImageCellTest, ImageBeforeTheText)
{
    cell.setAImage(square(16, Qt::red));
    const QRectF frame(0, 22, 200, 22);
    // The image sits 1.5 pixels in from the left and the top: 22 + 1.5 = 23.5.
    EXPECT_EQ(cell.imageFrameForInteriorFrame(frame), QRectF(1.5, 23.5, 16, 16));
    // The title starts 2.25 pixels after the image, 1.5 + 16 + 2.25 = 19.75, and keeps the
    // remaining 200 - 19.75 = 180.25.
    EXPECT_DOUBLE_EQ(cell.titleFrameForInteriorFrame(frame).x(), 19.75);
    EXPECT_DOUBLE_EQ(cell.titleFrameForInteriorFrame(frame).width(), 180.25);

    KLTextAndImageCell bare;
    EXPECT_EQ(bare.titleFrameForInteriorFrame(frame), frame);
}

TEST_F(KLTextAndImageCellTest, DrawsTheCellImageOrTheRowsOwn)
{
    cell.setAImage(square(16, Qt::red));
    // A row's own decoration wins over the image set on the cell; row 0 has none and shows the
    // cell's.
    model.item(1)->setData(square(16, Qt::blue), Qt::DecorationRole);
    view.viewport()->update();
    const QRect first = view.visualRect(model.index(0, 0));
    const QRect second = view.visualRect(model.index(1, 0));
    EXPECT_EQ(pixelAt(first.topLeft() + QPoint(9, 9)), QColor(Qt::red));
    EXPECT_EQ(pixelAt(second.topLeft() + QPoint(9, 9)), QColor(Qt::blue));
}

TEST_F(KLTextAndImageCellTest, WithoutImageNothingIsDrawnBeforeTheText)
{
    const QRect first = view.visualRect(model.index(0, 0));
    EXPECT_NE(pixelAt(first.topLeft() + QPoint(9, 9)), QColor(Qt::red));
    EXPECT_TRUE(cell.aImage().isNull());
}

}
