/*
 * Tests a text cell that carries a button, used as the delegate of column 1 in a shown table.
 * Mouse and tooltip events go to the view's viewport, the cell works out whether they fall on the
 * button or on the text, and a target object records each action it receives. One cell object
 * serves all the rows, so the row and column it reports must be those of the click being handled.
 */
#include "Outils/Controls/Fenetres/KLTextCellWithButton.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace
{

// The receiver of the button's action.
class ButtonTarget : public QObject
{
    Q_OBJECT
public:
    struct Press {
        KLTextCellWithButton *sender;
        qint64 row;
        qint64 column;
    };
    std::vector<Press> presses;

public slots:
    void chooseFirstName(KLTextCellWithButton *sender)
    {
        // Row and column are copied during the call, since the shared cell may stand for another
        // row later.
        presses.push_back({ sender, sender->row(), sender->col() });
    }
};

QPixmap square(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::red);
    return pixmap;
}

class KLTextCellWithButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        model.setColumnCount(2);
        for (int r = 0; r < 3; ++r)
            model.appendRow(
                { new QStandardItem(QStringLiteral("Jean")), new QStandardItem(QStringLiteral("x")) });
        view.setModel(&model);
        view.setItemDelegateForColumn(1, &cell);
        view.setColumnWidth(1, 100);
        view.verticalHeader()->setDefaultSectionSize(22);
        // Double clicks are the sole edit trigger, so an open editor in these tests comes from a
        // double click the cell let through.
        view.setEditTriggers(QAbstractItemView::DoubleClicked);
        view.resize(400, 200);
        cell.setButtonImage(square(14));
        cell.setButtonTarget(&target);
        // The action is given by name and looked up on the target at run time, which is why
        // ButtonTarget needs Q_OBJECT, a slot of that name and the moc include at the end.
        cell.setButtonAction("chooseFirstName");
        cell.setButtonTooltip(QStringLiteral("Usual first name"));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QRect cellRect(int row) const { return view.visualRect(model.index(row, 1)); }
    // Taken from the cell's own frame computation, so the clicks follow the button if its
    // placement changes.
    QPoint buttonCentre(int row) const
    {
        return cell.buttonFrameForInteriorFrame(cellRect(row)).center().toPoint();
    }
    bool editing() const
    {
        for (QLineEdit *line : view.viewport()->findChildren<QLineEdit *>()) {
            if (line->isVisible())
                return true;
        }
        return false;
    }

    // The view comes last so that it is destroyed before the model, the cell and the target.
    QStandardItemModel model;
    KLTextCellWithButton cell;
    ButtonTarget target;
    QTableView view;
};

TEST_F(KLTextCellWithButtonTest, ButtonAtTheRightEndWithTheTextBeforeIt)
{
    const QRectF frame(0, 44, 100, 22);
    // One pixel from the right and top edges: x = 100 - 14 - 1 = 85 and y = 44 + 1 = 45. The title
    // ends one pixel before the button, hence its width of 84.
    EXPECT_EQ(cell.buttonFrameForInteriorFrame(frame), QRectF(85, 45, 14, 14));
    EXPECT_EQ(cell.titleFrameForInteriorFrame(frame), QRectF(0, 44, 84, 17));

    // Before any image the text has the full width and the button gives no tooltip.
    KLTextCellWithButton bare;
    EXPECT_TRUE(bare.buttonImage().isNull());
    EXPECT_EQ(bare.titleFrameForInteriorFrame(frame).width(), 100);
    bare.setButtonTooltip(QStringLiteral("Usual first name"));
    EXPECT_EQ(
        bare.toolTipForMouseLocation(QPointF(92, 50), frame, QStringLiteral("Jean"), QFont()), QString());
}

TEST_F(KLTextCellWithButtonTest, ActionOnReleaseOnlyWithTheClickedCell)
{
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, buttonCentre(2));
    EXPECT_TRUE(target.presses.empty());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, buttonCentre(2));
    ASSERT_EQ(target.presses.size(), 1u);
    EXPECT_EQ(target.presses[0].sender, &cell);
    EXPECT_EQ(target.presses[0].row, 2);
    EXPECT_EQ(target.presses[0].column, 1);

    // A double click on the button starts no edit; one on the text does.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, buttonCentre(1));
    EXPECT_FALSE(editing());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cellRect(1).topLeft() + QPoint(10, 8));
    EXPECT_TRUE(editing());
}

TEST_F(KLTextCellWithButtonTest, TargetThatDoesNotAnswerReceivesNothing)
{
    cell.setButtonAction("noSuchAction");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, buttonCentre(0));
    EXPECT_TRUE(target.presses.empty());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, buttonCentre(0));
    // The button's area swallows the double click even when the target has no such action.
    EXPECT_FALSE(editing());

    // A hidden button takes no click.
    cell.setButtonAction("chooseFirstName");
    cell.setHideButton(true);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, buttonCentre(0));
    EXPECT_TRUE(target.presses.empty());
}

TEST_F(KLTextCellWithButtonTest, TooltipOverTheButtonAndOverATextThatDoesNotFit)
{
    const auto tooltipAt = [&](const QPoint &at) {
        // A tooltip may take a moment to go, so the previous one is hidden and waited for;
        // otherwise its text could be read as this call's result.
        QToolTip::hideText();
        klWaitFor([] { return !QToolTip::isVisible(); });
        QHelpEvent event(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(buttonCentre(0)), QStringLiteral("Usual first name"));
    const QPoint onText = cellRect(0).topLeft() + QPoint(10, 8);
    // "Jean" fits in the 100-pixel column, so there is nothing to show; the longer name below does
    // not fit and appears whole.
    EXPECT_EQ(tooltipAt(onText), QString());
    const QString longText = QStringLiteral("Jean-Baptiste Marie Joseph Alexandre");
    model.item(0, 1)->setText(longText);
    EXPECT_EQ(tooltipAt(onText), longText);
    // Tooltips are shared by the whole application, so none is left for the next test.
    QToolTip::hideText();
}

}

#include "KLTextCellWithButtonTest.moc"
