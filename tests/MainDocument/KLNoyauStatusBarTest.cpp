// The status bar's texts and layout: the file counts with singular and
// plural labels, the children summary, and the positions of the badges,
// the indicators and the numbering worked out from the fonts alone.
#include "MainDocument/KLNoyauStatusBar.h"

#include "Database/Objets DB/KLIndividu.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>

namespace
{

// The fonts keep their defaults, so expected positions must be computed from this same object. The
// .5 fractions in enfantsX, two badge widths and booleensWidth make a missing truncation show up
// as a half-pixel difference.
KLStatusBarMetrics metrics()
{
    KLStatusBarMetrics m;
    m.fichierX = 4;
    m.pcAreaRight = 900;
    m.enfantsX = 2.5;
    m.badgeX = { 111, 222, 333 };
    m.badgeWidth = { 27.5, 31, 29 };
    m.booleensWidth = 48.5;
    return m;
}

// Measures with the font the layout is given, so the expectations hold on a machine with other
// fonts. Qt needs a QGuiApplication to exist before fonts are measured.
qreal width(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

TEST(KLNoyauStatusBarTest, TheFileCountsUseSingularUpToOneAndEndWithTheMedia)
{
    const QString empty = klStatusBarFichierText({});
    EXPECT_TRUE(empty.startsWith(QStringLiteral("Individual: 0   Union: 0   "))) << qPrintable(empty);
    EXPECT_TRUE(empty.endsWith(QStringLiteral("Media: 0"))) << "no spacer after the last item";

    // Counts are matched to labels by position. 0 and 1 take the singular, 2 and above the plural,
    // and three spaces separate the items.
    const QString some = klStatusBarFichierText({ 2, 1, 12, 0, 3, 1, 2, 5 });
    EXPECT_EQ(some,
        QStringLiteral("Individuals: 2   Union: 1   Surnames: 12   First name: 0   Occupations: 3   "
                       "Place: 1   Sources: 2   Media: 5"));
}

TEST(KLNoyauStatusBarTest, OneBoyAndTwelveGirlsPullOnlyTheSingleDigitBadge)
{
    KLStatusBarTexts texts;
    texts.fichier = QStringLiteral("Individuals: 13");
    texts.hasPerson = true;
    texts.enfants = QStringLiteral("13 children: ");
    // The order is boys, girls, others, the same as badgeX, badgeWidth and layout.badges.
    texts.sexCounts = { 1, 12, 0 };
    texts.numero = QStringLiteral("N°4");
    const KLStatusBarMetrics m = metrics();
    const KLStatusBarLayout layout = klStatusBarLayout(texts, m);

    // With a text 100 wide, the counts take 105, the area starts at 4 + 105 + 10 = 119 and its
    // width is 900 - 119 = 781.
    EXPECT_DOUBLE_EQ(layout.fichierWidth, width(m.fichierFont, texts.fichier) + 5);
    EXPECT_DOUBLE_EQ(layout.pcAreaX, m.fichierX + layout.fichierWidth + 10);
    EXPECT_DOUBLE_EQ(layout.pcAreaX + layout.pcAreaWidth, m.pcAreaRight) << "the area keeps its right edge";

    // Each step truncates before the next offset is added. For a label 80 wide: 2.5 + 80 + 1 gives
    // 83, boys land at 80, girls at trunc(107.5) = 107, the indicators at 138 + 10 = 148 and the
    // numbering at 196 + 10 = 206.
    const qreal labelEnd = std::trunc(m.enfantsX + width(m.enfantsFont, texts.enfants) + 1);
    const auto &[boys, girls, others] = layout.badges;
    EXPECT_TRUE(boys.visible);
    EXPECT_EQ(boys.count, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(boys.x, labelEnd - 3) << "a single digit comes 3 closer";
    EXPECT_DOUBLE_EQ(girls.x, std::trunc(boys.x + m.badgeWidth[0])) << "two digits are not pulled";
    EXPECT_EQ(girls.count, QStringLiteral("12"));
    EXPECT_FALSE(others.visible);
    EXPECT_DOUBLE_EQ(others.x, m.badgeX[2]) << "a hidden badge stays where it was";
    const qreal afterGirls = std::trunc(girls.x + m.badgeWidth[1]);
    EXPECT_DOUBLE_EQ(layout.booleensX, afterGirls + 10);
    EXPECT_DOUBLE_EQ(layout.numeroX, std::trunc(layout.booleensX + m.booleensWidth) + 10);
    // Positions inside the area are relative to its left edge, hence the comparison with
    // pcAreaWidth and not pcAreaRight.
    EXPECT_DOUBLE_EQ(layout.numeroX + layout.numeroWidth, layout.pcAreaWidth)
        << "the numbering reaches the area's right edge";
    EXPECT_EQ(layout.numeroText, texts.numero);
}

TEST(KLNoyauStatusBarTest, WithoutChildrenOrPersonTheBarKeepsToWhatItHas)
{
    KLStatusBarTexts texts = klStatusBarTexts({}, nullptr, {});
    const KLStatusBarMetrics m = metrics();
    KLStatusBarLayout layout = klStatusBarLayout(texts, m);
    EXPECT_FALSE(layout.hasPersonPart) << "no centre person: the area keeps what it showed";
    EXPECT_EQ(layout.fichierText, klStatusBarFichierText({}));

    // Only the person flag and the label change, so the sex counts are still those built without a
    // person.
    texts.hasPerson = true;
    texts.enfants = QStringLiteral("No child");
    layout = klStatusBarLayout(texts, m);
    for (const auto &badge : layout.badges)
        EXPECT_FALSE(badge.visible);
    EXPECT_DOUBLE_EQ(layout.booleensX, std::trunc(m.enfantsX + layout.enfantsWidth) + 10)
        << "the indicators follow the children label";

    // A larger font widens the counts and moves the area along.
    KLStatusBarMetrics large = m;
    // Only the counts font grows; pcAreaRight is unchanged, so the area starts further right.
    large.fichierFont.setPointSizeF(m.fichierFont.pointSizeF() * 2);
    EXPECT_GT(klStatusBarLayout(texts, large).pcAreaX, layout.pcAreaX);
}
