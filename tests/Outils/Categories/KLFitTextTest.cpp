#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLAttributedStringCat.h"
#include "Outils/Categories/KLFontMetricsMeasurer.h"
#include "Outils/Categories/KLStringCatFit.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QTextCharFormat>

namespace
{

// Every UTF-16 unit is 10 wide, 20 when bold: widths are easy to count.
class FixedWidthMeasurer : public KLTextMeasurer
{
public:
    qreal widthOfString(const QString &text, const QFont &font) const override
    {
        ++calls;
        return qreal(text.size()) * (font.bold() ? 20 : 10);
    }
    mutable int calls = 0;
};

const QString kEllipsis = QString(QChar(0x2026));

QTextCharFormat bold()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

struct SplitCase {
    const char *text;
    qreal minWidth;
    qreal maxWidth;
    const char *first;
    const char *second;
};

TEST(KLFitText, SplitsInTwoLinesWithinTheLimits)
{
    // "Jean Pierre Marie Dupont" is 240 wide; its first lines at the spaces are
    // 170 ("Jean Pierre Marie"), 110 ("Jean Pierre") and 40 ("Jean").
    const SplitCase cases[] = {
        // The first line just above half of the text is preferred.
        { "Jean Pierre Marie Dupont", 50, 200, "Jean Pierre Marie", "Dupont" },
        // Too wide lines are skipped; a line below half is taken when nothing better was seen.
        { "Jean Pierre Marie Dupont", 50, 150, "Jean Pierre", "Marie Dupont" },
        // Equal limits: the longest first line that fits.
        { "Jean Pierre Marie Dupont", 120, 120, "Jean Pierre", "Marie Dupont" },
        { "Jean Pierre Marie Dupont", 180, 180, "Jean Pierre Marie", "Dupont" },
        { "Jean Pierre Marie Dupont", 30, 30, "Jean Pierre Marie Dupont", "" },
        // The only line that fits is below the minimum: kept whole.
        { "Jean Pierre Marie Dupont", 120, 150, "Jean Pierre Marie Dupont", "" },
        // A line within the limits found before one below the minimum wins.
        { "Jean Pierre Marie Dupont", 150, 200, "Jean Pierre Marie", "Dupont" },
        // No space at all.
        { "Dupont-Durand", 10, 80, "Dupont-Durand", "" },
        { "", 10, 80, "", "" },
        // A first line below half of the maximum is taken at once.
        { "Abcdef Gh Ij", 10, 200, "Abcdef Gh", "Ij" },
        // A long first word: the only cut, within the limits, is taken.
        { "Maximilienne Roy", 50, 140, "Maximilienne", "Roy" },
    };
    const FixedWidthMeasurer measurer;
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(testing::Message() << c.minWidth << " " << c.maxWidth);
        const QStringList lines = KLStringCat::splitInTwoStringsWithMinWidth(
            QString::fromUtf8(c.text), c.minWidth, c.maxWidth, QFont(), measurer);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(0), QString::fromUtf8(c.first));
        EXPECT_EQ(lines.at(1), QString::fromUtf8(c.second));
    }
}

TEST(KLFitText, AttributedSplitKeepsTheSpaceAndTheAttributes)
{
    const FixedWidthMeasurer measurer;
    KLAttributedString text(QStringLiteral("Jean Pierre "));
    text.append(QStringLiteral("DUPONT"), bold());
    // Widths: whole 240, "Jean Pierre" 110, "Jean" 40; rest 230.
    const QList<KLAttributedString> lines
        = KLAttributedStringCat::splitInTwoStringsWithMinWidth(text, 50, 150, measurer);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), KLAttributedString(QStringLiteral("Jean Pierre ")));
    EXPECT_EQ(lines.at(1), KLAttributedString(QStringLiteral("DUPONT"), bold()));

    // Without the test against half of the maximum, "Abcdef Gh" (90) stays a
    // candidate and "Abcdef" (60), above half of the text, is the last cut.
    const QList<KLAttributedString> noHalf = KLAttributedStringCat::splitInTwoStringsWithMinWidth(
        KLAttributedString(QStringLiteral("Abcdef Gh Ij")), 10, 200, measurer);
    EXPECT_EQ(noHalf.at(0).string(), QStringLiteral("Abcdef "));
    EXPECT_EQ(noHalf.at(1).string(), QStringLiteral("Gh Ij"));

    const QList<KLAttributedString> whole = KLAttributedStringCat::splitInTwoStringsWithMinWidth(
        KLAttributedString(QStringLiteral("Dupont"), bold()), 10, 50, measurer);
    EXPECT_EQ(whole.at(0), KLAttributedString(QStringLiteral("Dupont"), bold()));
    EXPECT_TRUE(whole.at(1).isEmpty());
}

struct TruncCase {
    const char *text;
    qreal width;
    const char *expected; // "~" stands for the ellipsis
};

QString withEllipsis(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('~'), kEllipsis);
}

TEST(KLFitText, TruncatesCharacterByCharacter)
{
    const TruncCase cases[] = {
        { "ABCDEFGHIJ", 100, "ABCDEFGHIJ" }, // fits exactly
        { "ABCDEFGHIJ", 60, "ABCD~" }, // shortened to 50, last one replaced
        { "ABCDEFGHIJ", 15, "~" },
        { "A", 5, "A" }, // one wide character stays
        { "AB", 15, "~" }, // narrower than one character and the ellipsis
        { "", 0, "" },
    };
    const FixedWidthMeasurer measurer;
    for (const TruncCase &c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(
            KLStringCat::stringByTruncatingToWidth(QString::fromUtf8(c.text), c.width, QFont(), measurer),
            withEllipsis(c.expected));
    }
}

TEST(KLFitText, TruncatesByHalving)
{
    const TruncCase cases[] = {
        { "ABCDEFGHIJ", 100, "ABCDEFGHIJ" },
        // Reduced width 60 - 23 = 37: the search ends on "ABCD", two more go.
        { "ABCDEFGHIJ", 60, "AB~" },
        { "ABCDEFGHIJKLMNOPQRST", 120, "ABCDEF~" },
        { "A", 5, "A" },
        { "AB", 5, "~" },
    };
    for (const TruncCase &c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.width);
        const FixedWidthMeasurer measurer;
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(KLStringCat::stringByTruncatingToWidthDicho(text, c.width, QFont(), measurer),
            withEllipsis(c.expected));
    }

    // About log2(length) + 1 measures of the text, whatever is removed.
    FixedWidthMeasurer measurer;
    const QString longText(1000, QLatin1Char('x'));
    KLStringCat::stringByTruncatingToWidthDicho(longText, 100, QFont(), measurer);
    EXPECT_LE(measurer.calls, 14);
}

TEST(KLFitText, TruncatesAnAttributedText)
{
    const FixedWidthMeasurer measurer;
    KLAttributedString text(QStringLiteral("A"), bold());
    text.append(QStringLiteral("BCDEF"));

    // 70 wide; to 55: the bold ellipsis takes 20, leaving 35, in which "AB"
    // (30) is the first to fit: its last character is replaced.
    KLAttributedString expected(QStringLiteral("A"), bold());
    expected.append(kEllipsis, bold());
    EXPECT_EQ(KLAttributedStringCat::stringByTruncatingToWidth(text, 55, measurer), expected);

    EXPECT_EQ(KLAttributedStringCat::stringByTruncatingToWidth(text, 70, measurer), text);
    EXPECT_EQ(KLAttributedStringCat::stringByTruncatingToWidth(text, 2.5, measurer), text);
    // Not even one character and the ellipsis fit: unchanged.
    const KLAttributedString wide(QStringLiteral("AB"), bold());
    EXPECT_EQ(KLAttributedStringCat::stringByTruncatingToWidth(wide, 30, measurer), wide);
    EXPECT_TRUE(
        KLAttributedStringCat::stringByTruncatingToWidth(KLAttributedString(), 50, measurer).isEmpty());
}

TEST(KLFitText, PointsDeSuiteShortensToTheTextsOwnWidth)
{
    const FixedWidthMeasurer measurer;
    EXPECT_EQ(KLStringCat::stringWithPointsDeSuite(QStringLiteral("ABCDE"), QFont(), measurer),
        QStringLiteral("ABCD") + kEllipsis);
    EXPECT_EQ(KLStringCat::stringWithPointsDeSuite(QStringLiteral("A"), QFont(), measurer), kEllipsis);
    EXPECT_EQ(KLStringCat::stringWithPointsDeSuite(QString(), QFont(), measurer), kEllipsis);
}

TEST(KLFitText, NeverSplitsASurrogatePair)
{
    const FixedWidthMeasurer measurer;
    const QString text
        = QStringLiteral("AB") + QString::fromUcs4(U"\U0001F600\U0001F600") + QStringLiteral("CD");
    // 80 wide; to 55: reduced 45, "AB" and one pair (40) fit and the pair is
    // replaced whole.
    const QString shortened = KLStringCat::stringByTruncatingToWidth(text, 55, QFont(), measurer);
    EXPECT_EQ(shortened, QStringLiteral("AB") + kEllipsis);
    for (const QChar c : shortened)
        EXPECT_FALSE(c.isSurrogate());
}

TEST(KLFitText, FontMetricsMeasurerFitsRealText)
{
    const KLFontMetricsMeasurer measurer;
    QFont font;
    font.setPointSizeF(12);
    const QString text = QStringLiteral("Marie-Françoise de La Tour d'Auvergne");
    const qreal whole = measurer.widthOfString(text, font);
    ASSERT_GT(whole, 0);
    for (const qreal width : { whole * 0.8, whole * 0.5, whole * 0.2 }) {
        SCOPED_TRACE(width);
        const QString plain = KLStringCat::stringByTruncatingToWidth(text, width, font, measurer);
        EXPECT_TRUE(plain.endsWith(kEllipsis));
        EXPECT_LE(measurer.widthOfString(plain, font), width);
        const QString halved = KLStringCat::stringByTruncatingToWidthDicho(text, width, font, measurer);
        EXPECT_LE(measurer.widthOfString(halved, font), width);
    }
    QTextCharFormat format;
    format.setFont(font);
    const KLAttributedString attributed(text, format);
    EXPECT_NEAR(measurer.widthOfAttributedString(attributed), whole, 1.0);
}

} // namespace
