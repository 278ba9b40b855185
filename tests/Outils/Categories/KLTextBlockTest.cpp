/*
 * Checks how KLTextBlock wraps, shortens, aligns and draws a text in a rectangle. Expected
 * positions are computed at run time from Qt's font metrics instead of being written as pixel
 * numbers, so most tests first derive a width from the words that should fit and then compare line
 * texts and rectangles. Others paint into a QImage and inspect its pixels. The last test counts
 * layouts: setters only record a change, and the next question or drawing does the work.
 */
#include "Outils/Categories/KLTextBlock.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLFontMetricsMeasurer.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextCharFormat>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{

// A single UTF-16 unit, so removing one character from a shortened line removes all of it.
const QString kEllipsis = QString(QChar(0x2026));

// Holds the font that the expected widths and heights are measured with. Tests that use another
// font or paint device have to measure with that one instead.
class KLTextBlockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without this font Qt would substitute another one. Skipping here keeps the test bodies
        // from running at all.
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
            GTEST_SKIP() << "the font DejaVu Sans is not installed";
        font = QFont(QStringLiteral("DejaVu Sans"), 12);
    }

    // Measures for the default device, as a block without a paint device is expected to do.
    qreal widthOf(const QString &text) const { return QFontMetricsF(font).horizontalAdvance(text); }
    qreal lineHeight() const { return QFontMetricsF(font).height(); }

    static QStringList shownLines(const KLTextBlock &block)
    {
        QStringList lines;
        for (int i = 0; i < block.lineCount(); ++i)
            lines << block.lineText(i);
        return lines;
    }

    // A shortened line shows as much of the remaining text as fits: its
    // characters start the rest, and one more character would not fit.
    void expectFilledUpToTheEllipsis(const QString &shown, const QString &rest, qreal width) const
    {
        // An ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(rest.startsWith(kept)) << kept.toStdString();
        EXPECT_LE(widthOf(shown), width + 0.05);
        // Finds the next character that would make the line visibly longer. Spaces are passed over
        // because the trimming below would drop them: with "Jean" kept from "Jean Pierre", next
        // goes from 5 to 6 and "Jean P" plus the ellipsis has to be too wide.
        qsizetype next = kept.size() + 1;
        while (next < rest.size() && rest.at(next - 1).isSpace())
            ++next;
        // When all of the rest was kept there is no further character to try.
        if (next <= rest.size()) {
            EXPECT_GT(widthOf(rest.left(next).trimmed() + kEllipsis), width) << rest.left(next).toStdString();
        }
    }

    QFont font;
};

// A text and the lines it should wrap into. The width is not given, since the test derives it from
// the widest of these lines.
struct WrapCase {
    const char *text;
    std::vector<const char *> lines;
};

TEST_F(KLTextBlockTest, WrapsAtWordsWithinTheWidth)
{
    // The first two cases share a text and differ only in the width that results: the wider of two
    // word pairs, or the widest single word.
    const WrapCase cases[] = {
        { "Jean Pierre Marie Dupont", { "Jean Pierre", "Marie Dupont" } },
        { "Jean Pierre Marie Dupont", { "Jean", "Pierre", "Marie", "Dupont" } },
        // An explicit line break ends its line.
        { "Jean\nDupont", { "Jean", "Dupont" } },
    };
    for (const WrapCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString());
        qreal width = 0;
        for (const char *line : c.lines)
            width = std::max(width, widthOf(QString::fromUtf8(line)));
        // One unit of slack, so that rounding cannot push the widest line over the limit.
        width += 1;
        // Each line is full: its next word would not fit on it.
        for (size_t i = 0; i + 1 < c.lines.size(); ++i) {
            // Takes the first word of the next line, giving "Jean Pierre Marie" for the first
            // case. If that fitted, the expected lines would be wrong for this font, and the
            // ASSERT says so before the block is tried.
            const QString longer = QString::fromUtf8(c.lines[i]) + QLatin1Char(' ')
                + QString::fromUtf8(c.lines[i + 1]).section(QLatin1Char(' '), 0, 0);
            ASSERT_GT(widthOf(longer), width);
        }

        KLTextBlock block;
        block.setText(text, font);
        block.setSize(QSizeF(width, 1000));
        ASSERT_EQ(block.lineCount(), int(c.lines.size()));
        qreal widest = 0;
        for (int i = 0; i < block.lineCount(); ++i) {
            const QString expected = QString::fromUtf8(c.lines[size_t(i)]);
            // A wrapped line keeps the space it was broken at, hence the trimming. The line's
            // rectangle does not include that space.
            EXPECT_EQ(block.lineText(i).trimmed(), expected);
            EXPECT_NEAR(block.lineRect(i).width(), widthOf(expected), 0.05);
            EXPECT_NEAR(block.lineRect(i).top(), i * lineHeight(), 0.05);
            widest = std::max(widest, widthOf(expected));
        }
        EXPECT_FALSE(block.isElided());
        // The block reports the room its lines take up, not the 1000 units of height it was
        // offered.
        EXPECT_NEAR(block.size().width(), widest, 0.05);
        EXPECT_NEAR(block.size().height(), c.lines.size() * lineHeight(), 0.05);
    }
}

TEST_F(KLTextBlockTest, StopsAtTheHeightAndElidesTheLastLine)
{
    const QString text = QStringLiteral("Jean Pierre Marie Dupont");
    struct Case {
        qreal width;
        qreal lines; // the rectangle's height, in lines
        QStringList whole; // the lines shown as they are
        QString rest; // the text the shortened last line starts from
    };
    const qreal twoWords = std::max(widthOf("Jean Pierre"), widthOf("Marie Dupont")) + 1;
    const qreal oneWord
        = std::max({ widthOf("Jean"), widthOf("Pierre"), widthOf("Marie"), widthOf("Dupont") }) + 1;
    // Only whole lines count: 1.5 line heights hold one line and 3.9 hold three. The last line
    // that fits is the shortened one, so there is always one line more than in the whole list.
    const Case cases[] = {
        { twoWords, 1.5, {}, text },
        { oneWord, 2, { "Jean " }, "Pierre Marie Dupont" },
        { oneWord, 3.9, { "Jean ", "Pierre " }, "Marie Dupont" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.lines << " lines");
        KLTextBlock block;
        block.setText(text, font);
        block.setSize(QSizeF(c.width, c.lines * lineHeight()));
        const int kept = int(c.whole.size()) + 1;
        ASSERT_EQ(block.lineCount(), kept);
        EXPECT_TRUE(block.isElided());
        for (int i = 0; i < kept - 1; ++i)
            EXPECT_EQ(block.lineText(i), c.whole.at(i));
        // The rest runs to the end of the text, not just to the next break, because the shortened
        // line may draw on everything that was not yet shown.
        expectFilledUpToTheEllipsis(block.lineText(kept - 1), c.rest, c.width);
        EXPECT_LE(block.size().width(), c.width + 0.05);
        EXPECT_NEAR(block.size().height(), kept * lineHeight(), 0.05);
    }
}

TEST_F(KLTextBlockTest, ATextThatJustFitsIsNotShortened)
{
    // The sizes a caller measured for the text itself: one line, whole.
    const QString text = QStringLiteral("Jean Pierre Marie Dupont");
    KLTextBlock block;
    block.setText(text, font);
    // Exactly the measured size with no slack, so a fit that needed even a little spare room would
    // wrap or shorten here.
    block.setSize(QSizeF(widthOf(text), lineHeight()));
    ASSERT_EQ(block.lineCount(), 1);
    EXPECT_EQ(block.lineText(0), text);
    EXPECT_FALSE(block.isElided());

    // Trailing spaces left out of sight need no ellipsis either.
    block.setText(QStringLiteral("Jean Dupont   "), font);
    // The width leaves out the three trailing spaces of the text.
    block.setSize(QSizeF(widthOf("Jean Dupont"), lineHeight()));
    ASSERT_EQ(block.lineCount(), 1);
    EXPECT_FALSE(block.isElided());
}

TEST_F(KLTextBlockTest, CutsASpacelessTextAnywhere)
{
    const QString text = QStringLiteral("Abcdefghijklmnopqrstuvwxyz");
    // Room for the first ten letters and a little more. The ellipsis needs some of that, so the
    // shortened line shows fewer of them.
    const qreal width = widthOf("Abcdefghij") + 0.5;

    // One line: as much as fits, then the ellipsis.
    KLTextBlock block;
    block.setText(text, font);
    block.setSize(QSizeF(width, lineHeight()));
    ASSERT_EQ(block.lineCount(), 1);
    EXPECT_TRUE(block.isElided());
    // More than the bare ellipsis, which the helper alone would accept if nothing else fitted.
    EXPECT_GT(block.lineText(0).size(), 1);
    expectFilledUpToTheEllipsis(block.lineText(0), text, width);

    // Room for every line: the word is broken where the width ends.
    block.setSize(QSizeF(width, 10 * lineHeight()));
    // About ten letters fit on a line, so 26 need at least three.
    ASSERT_GE(block.lineCount(), 3);
    EXPECT_FALSE(block.isElided());
    QString joined;
    for (int i = 0; i < block.lineCount(); ++i) {
        EXPECT_LE(block.lineRect(i).width(), width + 0.05);
        joined += block.lineText(i);
    }
    // Joining the lines gives the text back, which shows that no letter is lost or repeated at a
    // cut.
    EXPECT_EQ(joined, text);

    // Narrower than one character and the ellipsis: nothing is shown.
    block.setText(QStringLiteral("W"), font);
    block.setSize(QSizeF(2, lineHeight()));
    // The line still exists and is merely empty, unlike a rectangle too low for one line, where
    // the count is 0.
    ASSERT_EQ(block.lineCount(), 1);
    EXPECT_EQ(block.lineText(0), QString());
    EXPECT_LE(block.size().width(), 2);
}

TEST_F(KLTextBlockTest, NoEllipsisWhenTurnedOff)
{
    const QString words = QStringLiteral("Jean Pierre Marie Dupont");
    const QString spaceless = QStringLiteral("Abcdefghijklmnopqrstuvwxyz");
    struct Case {
        QString text;
        qreal width;
        QString shown;
    };
    // With the ellipsis off, the line holds what wrapping put there, including the space at the
    // break. The block does not call itself elided then, although text was left out.
    const Case cases[] = {
        { words, std::max(widthOf("Jean Pierre"), widthOf("Marie Dupont")) + 1, "Jean Pierre " },
        { spaceless, widthOf("Abcdefghij") + 0.5, "Abcdefghij" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        KLTextBlock block;
        block.setTruncatesLastLine(false);
        block.setText(c.text, font);
        block.setSize(QSizeF(c.width, 1.5 * lineHeight()));
        EXPECT_EQ(shownLines(block), QStringList { c.shown });
        EXPECT_FALSE(block.isElided());

        // Turned on again, the same text is shortened.
        block.setTruncatesLastLine(true);
        // Text and size are not set again: changing the switch alone has to discard the old
        // layout.
        EXPECT_TRUE(block.isElided());
        EXPECT_TRUE(block.lineText(0).endsWith(kEllipsis));
    }
}

TEST_F(KLTextBlockTest, StyledRunsKeepTheirFormatsAcrossAWrap)
{
    QTextCharFormat plain;
    plain.setFont(font);
    QTextCharFormat redBold = plain;
    redBold.setFontWeight(QFont::Bold);
    redBold.setForeground(QColor(Qt::red));
    KLAttributedString text(QStringLiteral("Jean "), plain);
    text.append(QStringLiteral("Pierre Marie"), redBold);
    text.append(QStringLiteral(" Dupont"), plain);

    const KLFontMetricsMeasurer measurer;
    // The indexes count from the start of the text: 0 to 4 is "Jean ", 5 to 10 "Pierre", 11 a
    // space and 12 to 16 "Marie". The break therefore falls inside the bold run.
    const qreal first = measurer.widthOfAttributedString(text.left(11)); // "Jean Pierre"
    const qreal second = measurer.widthOfAttributedString(text.mid(12)); // "Marie Dupont", "Marie" bold
    const qreal width = std::max(first, second) + 1;
    // Makes sure that "Jean Pierre Marie" does not fit, so the break has to come before "Marie".
    ASSERT_GT(measurer.widthOfAttributedString(text.left(17)), width);
    // If bold were hardly wider, the width check on the second line could not tell a kept format
    // from a lost one.
    ASSERT_GT(second, widthOf("Marie Dupont") + 1); // the bold run is wider

    QImage image(int(width) + 20, int(3 * lineHeight()) + 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    KLTextBlock block(&image);
    block.setText(text);
    block.setSize(QSizeF(width, 3 * lineHeight()));
    ASSERT_EQ(block.lineCount(), 2);
    EXPECT_EQ(block.lineText(0), QStringLiteral("Jean Pierre "));
    EXPECT_EQ(block.lineText(1), QStringLiteral("Marie Dupont"));
    // The second line is as wide as its bold start makes it.
    EXPECT_NEAR(block.lineRect(1).width(), second, 0.05);

    {
        // The inner block ends the painter, and with it the painting, before pixels are read.
        QPainter painter(&image);
        block.draw(painter, QPointF(0, 0));
    }
    // Both tests want a strong colour, so the pale edge pixels that smoothing leaves on white
    // count as neither. Pure red fails the dark test by its red part.
    const auto isRed
        = [](QRgb pixel) { return qRed(pixel) > 160 && qGreen(pixel) < 90 && qBlue(pixel) < 90; };
    const auto isDark
        = [](QRgb pixel) { return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90; };
    // Some areas below start inside the line and are a full width wide, so they reach past the
    // image. The columns are limited to the image for that reason; the rows already lie within it.
    const auto count = [&](const QRectF &area, const auto &test) {
        int found = 0;
        for (int y = int(area.top()); y < int(area.bottom()); ++y)
            for (int x = std::max(0, int(area.left())); x < std::min(image.width(), int(area.right())); ++x)
                found += test(image.pixel(x, y)) ? 1 : 0;
        return found;
    };
    const qreal h = lineHeight();
    const qreal jean = measurer.widthOfAttributedString(text.left(5));
    // The areas stay one unit away from the border between two runs, where smoothed ink of the
    // neighbour may spill over.
    const qreal marie = measurer.widthOfAttributedString(text.mid(12, 5));
    // First line: "Jean " dark, "Pierre" red.
    EXPECT_GT(count(QRectF(0, 0, jean - 1, h), isDark), 0);
    EXPECT_EQ(count(QRectF(0, 0, jean - 1, h), isRed), 0);
    EXPECT_GT(count(QRectF(jean + 1, 0, width, h), isRed), 0);
    // Second line: "Marie" still red, " Dupont" dark again.
    EXPECT_GT(count(QRectF(0, h, marie - 1, h), isRed), 0);
    EXPECT_GT(count(QRectF(marie + 1, h, width, h), isDark), 0);
    EXPECT_EQ(count(QRectF(marie + 1, h, width, h), isRed), 0);
}

TEST_F(KLTextBlockTest, ShortensAStyledLineWithItsFormats)
{
    QTextCharFormat plain;
    plain.setFont(font);
    QTextCharFormat large = plain;
    large.setFontWeight(QFont::Bold);
    large.setFontPointSize(18);
    KLAttributedString text(QStringLiteral("Jean "), plain);
    text.append(QStringLiteral("Pierre Marie Dupont"), large);

    const KLFontMetricsMeasurer measurer;
    const qreal width = measurer.widthOfAttributedString(text.left(12)) + 1; // "Jean Pierre "
    KLTextBlock block;
    block.setText(text);
    // Lines of 18 points are about one and a half times as high as those of 12, so two small line
    // heights hold one large line but not two.
    block.setSize(QSizeF(width, 2 * lineHeight())); // one line of the large font
    ASSERT_EQ(block.lineCount(), 1);
    const QString shown = block.lineText(0);
    // Reaching the P shows that the cut lies in the large run, which decides the format of the
    // ellipsis.
    ASSERT_TRUE(shown.startsWith(QStringLiteral("Jean P")) && shown.endsWith(kEllipsis))
        << shown.toStdString();
    // Large up to the ellipsis, which is large too.
    KLAttributedString expected = text.left(shown.size() - 1);
    // The kept part brings its formats along from the source text, so the sum is a small "Jean ",
    // large letters and a large ellipsis.
    expected.append(kEllipsis, large);
    EXPECT_NEAR(block.lineRect(0).width(), measurer.widthOfAttributedString(expected), 0.05);
    EXPECT_LE(block.lineRect(0).width(), width + 0.05);
}

TEST_F(KLTextBlockTest, MeasuresForItsPaintDevice)
{
    // Printed trees work at 72 dots per inch, where a point is one unit.
    QImage page(100, 100, QImage::Format_ARGB32);
    // 2835 dots per metre times 0.0254 is about 72 dots per inch.
    page.setDotsPerMeterX(2835);
    page.setDotsPerMeterY(2835);
    const QFontMetricsF onPage(font, &page);
    // The page must give clearly different metrics from the default device, or the test would pass
    // without the block using the page.
    ASSERT_GT(std::abs(onPage.height() - lineHeight()), 1);

    const QString text = QStringLiteral("Jean Dupont");
    KLTextBlock block(&page);
    block.setText(text, font);
    // The size is exact for the page, so measuring with the default device would lead to a
    // different line or size.
    block.setSize(QSizeF(onPage.horizontalAdvance(text), onPage.height()));
    ASSERT_EQ(block.lineCount(), 1);
    EXPECT_EQ(block.lineText(0), text);
    EXPECT_NEAR(block.size().width(), onPage.horizontalAdvance(text), 0.05);
    EXPECT_NEAR(block.size().height(), onPage.height(), 0.05);
}

TEST_F(KLTextBlockTest, AlignsEachLineInTheWidth)
{
    const QString text = QStringLiteral("Jean Pierre Marie Dupont");
    // The extra 30 units leave at least that much room on both lines, so the three alignments give
    // clearly different positions.
    const qreal width = std::max(widthOf("Jean Pierre"), widthOf("Marie Dupont")) + 30;
    struct Case {
        Qt::Alignment alignment;
        qreal factor; // of the room left on a line
    };
    // The left edge is the factor times the free room: with 30 units free it lies at 0, 15 or 30.
    // The vertical flag in the second case must not disturb this.
    const Case cases[] = {
        { Qt::AlignLeft, 0 },
        { Qt::AlignHCenter | Qt::AlignVCenter, 0.5 },
        { Qt::AlignRight, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.alignment));
        KLTextBlock block;
        block.setText(text, font, QColor(Qt::black), c.alignment);
        block.setSize(QSizeF(width, 1000));
        ASSERT_EQ(block.lineCount(), 2);
        for (int i = 0; i < 2; ++i) {
            // The space at the break is not part of the width being aligned. If it were, centred
            // and right-aligned lines would sit too far left.
            const qreal lineWidth = widthOf(block.lineText(i).trimmed());
            EXPECT_NEAR(block.lineRect(i).left(), c.factor * (width - lineWidth), 0.05) << i;
        }

        // A shortened line is aligned too.
        block.setSize(QSizeF(width, lineHeight()));
        ASSERT_TRUE(block.isElided());
        const qreal shownWidth = widthOf(block.lineText(0));
        EXPECT_NEAR(block.lineRect(0).left(), c.factor * (width - shownWidth), 0.05);
    }
}

TEST_F(KLTextBlockTest, NothingToLayOutDrawsNothing)
{
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal infinity = std::numeric_limits<qreal>::infinity();
    struct Case {
        QString text;
        QSizeF size;
    };
    // A default QSizeF is -1 by -1. NaN needs its own cases because comparisons with it are false,
    // so a plain test for "not above zero" would let it through.
    const Case cases[] = {
        { QString(), QSizeF(100, 100) },
        { QStringLiteral("Jean"), QSizeF() },
        { QStringLiteral("Jean"), QSizeF(0, 100) },
        { QStringLiteral("Jean"), QSizeF(100, 0) },
        { QStringLiteral("Jean"), QSizeF(-5, 20) },
        { QStringLiteral("Jean"), QSizeF(20, -5) },
        { QStringLiteral("Jean"), QSizeF(nan, 20) },
        { QStringLiteral("Jean"), QSizeF(20, nan) },
        { QStringLiteral("Jean"), QSizeF(infinity, 20) },
        // Lower than one line.
        { QStringLiteral("Jean"), QSizeF(100, 5) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.text.toStdString() << " " << c.size.width() << " x " << c.size.height());
        KLTextBlock block;
        block.setText(c.text, font);
        block.setSize(c.size);
        EXPECT_EQ(block.lineCount(), 0);
        EXPECT_EQ(block.size(), QSizeF(0, 0));
        EXPECT_FALSE(block.isElided());
        EXPECT_EQ(block.lineRect(0), QRectF());
        EXPECT_EQ(block.lineText(0), QString());

        QImage image(60, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // QImage shares its pixels until one copy is written to, so painting on image leaves this
        // one white.
        QImage blank = image;
        {
            QPainter painter(&image);
            block.draw(painter, QPointF(5, 5));
        }
        EXPECT_EQ(image, blank);
    }
}

TEST_F(KLTextBlockTest, DrawsItsInkInsideTheRectangle)
{
    QImage image(220, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    KLTextBlock block(&image);
    const QFont drawn(QStringLiteral("DejaVu Sans"), 12);
    const qreal h = QFontMetricsF(drawn, &image).height();
    // The corner lies between pixels on purpose, and 2.5 line heights hold two lines with the
    // second one shortened.
    const QRectF rect(17.5, 23.25, 90, 2.5 * h);
    block.setText(QStringLiteral("Jean Pierre Marie Dupont de la Tour d'Auvergne"), drawn, QColor(Qt::blue),
        Qt::AlignHCenter);
    block.setSize(rect.size());
    ASSERT_EQ(block.lineCount(), 2);
    ASSERT_TRUE(block.isElided());
    {
        QPainter painter(&image);
        block.draw(painter, rect.topLeft());
    }

    // Counting the two parts separately shows that both lines were drawn; a single total could
    // come from one line alone.
    int inkAbove = 0; // in the first line's half of the rectangle
    int inkBelow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            // A pixel touched by the rectangle may be partly inked.
            ASSERT_TRUE(x + 1 > rect.left() && x < rect.right() && y + 1 > rect.top() && y < rect.bottom())
                << x << ", " << y;
            (y < rect.top() + h ? inkAbove : inkBelow) += 1;
        }
    }
    EXPECT_GT(inkAbove, 0);
    EXPECT_GT(inkBelow, 0);

    // Drawing again gives the same picture, from the same layout.
    QImage again(image.size(), QImage::Format_ARGB32);
    again.fill(Qt::white);
    {
        QPainter painter(&again);
        block.draw(painter, rect.topLeft());
    }
    // The second image is not the block's paint device, but drawing uses the layout that is
    // already there. The questions and both drawings together cost one layout.
    EXPECT_EQ(again, image);
    EXPECT_EQ(block.layoutCount(), 1);
}

TEST_F(KLTextBlockTest, LaysOutOncePerChange)
{
    QImage image(100, 60, QImage::Format_ARGB32);
    KLTextBlock block;
    block.setText(QStringLiteral("Jean Pierre Marie Dupont"), font);
    block.setSize(QSizeF(80, 2 * lineHeight()));
    // Setting text and size lays out nothing yet.
    EXPECT_EQ(block.layoutCount(), 0);
    {
        QPainter painter(&image);
        // The position is not part of the layout, so drawing at a second place reuses it.
        block.draw(painter, QPointF(0, 0));
        block.draw(painter, QPointF(10, 10));
    }
    (void)block.lineCount();
    (void)block.size();
    EXPECT_EQ(block.layoutCount(), 1);

    // Setting what it already has changes nothing.
    block.setText(QStringLiteral("Jean Pierre Marie Dupont"), font);
    block.setSize(QSizeF(80, 2 * lineHeight()));
    // Shortening is on from the start, so this too repeats the current value.
    block.setTruncatesLastLine(true);
    (void)block.lineCount();
    EXPECT_EQ(block.layoutCount(), 1);

    // Each change lays it out again, once, when next asked.
    const auto changes = std::vector<std::function<void()>> {
        [&] { block.setSize(QSizeF(81, 2 * lineHeight())); },
        [&] { block.setSize(QSizeF(81, 3 * lineHeight())); },
        [&] { block.setText(QStringLiteral("Jean Pierre"), font); },
        [&] { block.setText(QStringLiteral("Jean Pierre"), QFont(QStringLiteral("DejaVu Sans"), 14)); },
        [&] {
            block.setText(QStringLiteral("Jean Pierre"), QFont(QStringLiteral("DejaVu Sans"), 14), Qt::red);
        },
        [&] {
            block.setText(QStringLiteral("Jean Pierre"), QFont(QStringLiteral("DejaVu Sans"), 14), Qt::red,
                Qt::AlignRight);
        },
        [&] { block.setTruncatesLastLine(false); },
        [&] { block.setPaintDevice(&image); },
    };
    // Starts from the one layout made above. The changes build on each other, each altering a
    // single property, so the order of the list matters: a step that repeated the current state
    // would cause no layout and break the count.
    int expected = 1;
    for (const auto &change : changes) {
        change();
        (void)block.lineCount();
        (void)block.size();
        // Two questions follow each change but only one layout may be added, which takes the count
        // from 1 to 9 over the eight changes.
        EXPECT_EQ(block.layoutCount(), ++expected);
    }

    // Several changes before the next use make one layout.
    block.setText(QStringLiteral("Marie"), font);
    block.setSize(QSizeF(40, 40));
    (void)block.lineCount();
    // Text and size both changed, yet the count rises by one, to 10.
    EXPECT_EQ(block.layoutCount(), expected + 1);
}

} // namespace
