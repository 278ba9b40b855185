// The profession field's underlines: under the given ranges, below the
// text, following the text as it scrolls, clipped to the text frame, and
// dropped by an edit.
#include "Outils/Controls/Fenetres/KLProfessionTextField.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTest>

namespace
{

class KLProfessionTextFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The width matters: the 47 characters of the scrolling test must not fit in 120, or both
        // words would be in sight at once.
        field.resize(120, 24);
        field.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    }
    KLProfessionTextField field;
};

TEST_F(KLProfessionTextFieldTest, LinesLieUnderTheRangesBelowTheText)
{
    field.setText(QStringLiteral("tisserand marchand"));
    field.setCursorPosition(0);
    // The text has 18 characters. {10, 8} is the second word, {0, 3} is "tis", {17, 40} is cut to
    // the last letter and {40, 2} starts past the end, so it gives no line. The lines keep the
    // order of the ranges, not that of the text: index 0 is the second word.
    field.setUnderlinedRanges({ { 10, 8 }, { 0, 3 }, { 17, 40 }, { 40, 2 } });
    const QList<QLineF> lines = field.underlineLines();
    ASSERT_EQ(lines.size(), 3) << "a range beyond the text draws nothing";
    const QFontMetricsF metrics(field.font());
    const qreal textWidth = metrics.horizontalAdvance(QStringLiteral("tis"));
    EXPECT_NEAR(lines.at(1).length(), textWidth, 1.5);
    EXPECT_GT(lines.at(0).x1(), lines.at(1).x2()) << "the second word is right of the first";
    EXPECT_LT(lines.at(2).length(), lines.at(0).length()) << "a range running past the end is cut at it";
    const qreal middle = field.height() / 2.0;
    for (const QLineF &line : lines) {
        EXPECT_EQ(line.y1(), line.y2());
        EXPECT_GT(line.y1(), middle) << "under the text";
        EXPECT_LT(line.y1(), field.height());
    }
}

TEST_F(KLProfessionTextFieldTest, LinesFollowTheScrolledTextAndAnEditDropsThem)
{
    const QString text = QStringLiteral("laboureur journalier tisserand marchand-drapier");
    field.setText(text);
    // The word starts at 31, so a length of 16 runs exactly to the end at 47.
    const qsizetype last = text.indexOf(QStringLiteral("marchand"));
    field.setUnderlinedRanges({ { 0, 9 }, { last, 16 } });
    field.setCursorPosition(0);
    const QList<QLineF> atStart = field.underlineLines();
    ASSERT_EQ(atStart.size(), 1) << "the last word is scrolled out of the narrow field";
    EXPECT_NEAR(atStart.at(0).x1(), QRectF(field.rect()).left() + 2, 6);

    // Moving the cursor to the end scrolls the text. The ranges are not set again, so the
    // different result shows that the lines are worked out for the current scroll position.
    field.setCursorPosition(int(text.size()));
    const QList<QLineF> atEnd = field.underlineLines();
    ASSERT_EQ(atEnd.size(), 1) << "now the first word is out of sight";
    EXPECT_GT(atEnd.at(0).x2(), field.width() / 2.0);
    EXPECT_LE(atEnd.at(0).x2(), field.width());

    field.setFocus();
    // One typed letter must clear the ranges themselves and not only the lines drawn from them.
    QTest::keyClick(&field, Qt::Key_S);
    EXPECT_TRUE(field.underlinedRanges().isEmpty());
    EXPECT_TRUE(field.underlineLines().isEmpty());
}

} // namespace
