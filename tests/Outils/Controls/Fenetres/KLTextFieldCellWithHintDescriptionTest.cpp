// The result cell of the list windows over a table: the card of a row's
// record in place of the tooltip, none for a row without a record.
#include "Outils/Controls/Fenetres/KLTextFieldCellWithHintDescription.h"
#include "Database/Objets DB/KLIndividu.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace
{

// Shows a one-column table over a family document: row 0 carries the id of a person created there,
// row 1 carries 0, which means no record. Both rows share one cell object.
class KLTextFieldCellWithHintDescriptionTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to be ready before a document can be created, and the document
        // before a person can be added to it.
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(familyDocument(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        addRow(QStringLiteral("Jean"), jean);
        addRow(QStringLiteral("A row of no record whose text is far too long for its column"), 0);
        cell.setMainDocument(&familyDocument());
        view.setModel(&model);
        view.setItemDelegate(&cell);
        view.setColumnWidth(0, 120);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.resize(300, 150);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void TearDown() override
    {
        // Hidden while the base fixture is still in place, because the cell holds a pointer to its
        // document.
        view.hide();
        KLShippedFamilyFileFixture::TearDown();
    }
    void addRow(const QString &text, qint64 codeID)
    {
        auto *item = new QStandardItem(text);
        // The cell finds the record through this role; the displayed text plays no part in it.
        item->setData(codeID, KLTextFieldCellWithHintDescription::CodeIDRole);
        model.appendRow(item);
    }
    // The pointer rests on the row.
    void restOnRow(int row)
    {
        const QPoint at = view.visualRect(model.index(row, 0)).center();
        // Stands in for the pointer resting on the cell: the view passes a tooltip event on to its
        // delegate, so the test need not wait for the real delay.
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
    }

    QStandardItemModel model;
    KLTextFieldCellWithHintDescription cell;
    QTableView view;
    qint64 jean = 0;
};

TEST_F(KLTextFieldCellWithHintDescriptionTest, ARowWithARecordShowsItsCardOverTheCell)
{
    restOnRow(0);
    EXPECT_TRUE(cell.showHint());
    EXPECT_EQ(cell.codeID(), jean);
    QWidget *card = cell.cardWindow();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    // The expected text is built afresh from the record, so the card must show the person's
    // current data.
    EXPECT_EQ(cell.card().text.string(), KLIndividu(jean, &familyDocument()).attStrCompleteMedium().string());
    const QRect rect = view.visualRect(model.index(0, 0));
    const QRectF expected = cell.expansionFrameWithFrame(QRectF(rect), view.font());
    EXPECT_EQ(card->size(), expected.size().toSize());
    EXPECT_GE(card->height(), rect.height());
    // The card is a window of its own placed in global coordinates, with its top left corner on
    // that of the cell.
    EXPECT_EQ(card->pos(), view.viewport()->mapToGlobal(rect.topLeft()));

    // Its background goes from a light grey at the top to a darker one.
    const QImage picture = card->grab().toImage();
    // Sampled in the last column of pixels, away from where the text starts; the tolerance of 3
    // allows for rounding in the gradient.
    const int right = picture.width() - 1;
    EXPECT_NEAR(picture.pixelColor(right, 0).red(), 253, 3);
    EXPECT_NEAR(picture.pixelColor(right, picture.height() - 1).red(), 211, 3);

    // The pointer goes on to the next row: the card goes.
    const QPoint next = view.visualRect(model.index(1, 0)).center();
    // A move of 5 pixels that stays in the same cell must leave the card open; leaving the cell is
    // what closes it.
    QHoverEvent within(QEvent::HoverMove, QPointF(rect.center() + QPoint(5, 0)),
        QPointF(view.viewport()->mapToGlobal(rect.center())), QPointF(rect.center()));
    QApplication::sendEvent(view.viewport(), &within);
    EXPECT_NE(cell.cardWindow(), nullptr) << "still over its cell";
    QHoverEvent move(QEvent::HoverMove, QPointF(next), QPointF(view.viewport()->mapToGlobal(next)),
        QPointF(rect.center()));
    QApplication::sendEvent(view.viewport(), &move);
    // The card may close a little after the event, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell.cardWindow() == nullptr; }));
}

TEST_F(KLTextFieldCellWithHintDescriptionTest, ARowWithoutARecordShowsNeitherCardNorWholeText)
{
    restOnRow(1);
    EXPECT_FALSE(cell.showHint());
    EXPECT_EQ(cell.cardWindow(), nullptr);
    // The text is wider than the 120-pixel column, yet this cell does not fall back to a tooltip
    // with the whole text.
    EXPECT_FALSE(QToolTip::isVisible()) << "even though its text is cut";
}

} // namespace
