#include "Outils/Controls/KLTextCellWithButtonGeometry.h"

#include <gtest/gtest.h>

namespace
{

using Geometry = KLTextCellWithButtonGeometry;

TEST(KLTextCellWithButtonGeometry, ButtonAtTheRightEndAndTextBeforeIt)
{
    const QRectF cell(0, 40, 100, 22);
    EXPECT_EQ(Geometry::buttonFrame(cell, 14), QRectF(85, 41, 14, 14));
    EXPECT_EQ(Geometry::textFrame(cell, true, 14), QRectF(0, 40, 84, 17));
    // Without an image the text takes the full width, still 17 high.
    EXPECT_EQ(Geometry::textFrame(cell, false, 0), QRectF(0, 40, 100, 17));
    // The button follows the cell, not the origin.
    EXPECT_EQ(Geometry::buttonFrame(QRectF(30, 0, 100, 22), 10), QRectF(119, 1, 10, 10));
}

TEST(KLTextCellWithButtonGeometry, Tooltips)
{
    const QRectF cell(0, 0, 100, 22);
    Geometry::TooltipInput input;
    input.hasImage = true;
    input.imageHeight = 14;
    input.buttonTooltip = QStringLiteral("Usual first name");
    input.text = QStringLiteral("Jean Marie Joseph");

    struct Case {
        const char *name;
        QPointF point;
        qreal textWidth;
        QString expected;
    };
    const Case cases[] = {
        { "over the button", { 90, 5 }, 10, input.buttonTooltip },
        { "text 4 points wider than its frame", { 10, 5 }, 84 + 4, QString() },
        { "text 5 points wider than its frame", { 10, 5 }, 84 + 5, input.text },
        { "below the text band", { 10, 19 }, 300, QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        input.textWidth = c.textWidth;
        EXPECT_EQ(Geometry::toolTip(c.point, cell, input), c.expected);
    }

    // Without an image there is no button tooltip, and the text has the whole width.
    input.hasImage = false;
    input.textWidth = 84 + 5;
    EXPECT_EQ(Geometry::toolTip({ 90, 5 }, cell, input), QString());
    input.textWidth = 105;
    EXPECT_EQ(Geometry::toolTip({ 90, 5 }, cell, input), input.text);

    // A hidden button gives no tooltip.
    input.hasImage = true;
    input.buttonHidden = true;
    EXPECT_EQ(Geometry::toolTip({ 90, 5 }, cell, input), QString());
}

}
