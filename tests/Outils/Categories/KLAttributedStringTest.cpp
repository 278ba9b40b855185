/*
 * Builds one text of plain, bold and light runs, then checks that lookups, slices and joined
 * slices carry the right format for each character.
 */
#include "Outils/Categories/KLAttributedString.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

QTextCharFormat withWeight(int weight)
{
    QTextCharFormat format;
    format.setFontWeight(weight);
    return format;
}

TEST(KLAttributedString, SlicesKeepTheAttributesOfEachCharacter)
{
    // "ab" plain, "CD" bold, "ef" light, "g" plain.
    KLAttributedString text(QStringLiteral("ab"));
    text.append(QStringLiteral("CD"), withWeight(QFont::Bold));
    text.append(QStringLiteral("ef"), withWeight(QFont::Light));
    text.append(QStringLiteral("g"));
    ASSERT_EQ(text.string(), QStringLiteral("abCDefg"));
    // Two and not four: the plain stretches "ab" and "g" are not counted as formats.
    ASSERT_EQ(text.formats().size(), 2);

    EXPECT_EQ(text.formatAt(2), withWeight(QFont::Bold));
    EXPECT_EQ(text.formatAt(5), withWeight(QFont::Light));
    EXPECT_EQ(text.formatAt(0), QTextCharFormat());
    EXPECT_EQ(text.formatAt(99), QTextCharFormat());

    KLAttributedString middle(QStringLiteral("D"), withWeight(QFont::Bold));
    middle.append(QStringLiteral("e"), withWeight(QFont::Light));
    EXPECT_EQ(text.mid(3, 2), middle);
    EXPECT_EQ(text.left(2), KLAttributedString(QStringLiteral("ab")));
    EXPECT_EQ(text.mid(6), KLAttributedString(QStringLiteral("g")));
    EXPECT_TRUE(text.mid(9).isEmpty());
    // A range reaching beyond both ends is cut to the text, so a negative start is accepted.
    EXPECT_EQ(text.mid(-3, 100), text);

    // Appending pieces back together gives the text again, runs merged.
    KLAttributedString rebuilt = text.left(3);
    // The cut at 3 falls inside "CD", so the two bold halves must fuse for the count below to stay
    // 2.
    rebuilt.append(text.mid(3));
    EXPECT_EQ(rebuilt, text);
    EXPECT_EQ(rebuilt.formats().size(), 2);
}

} // namespace
