/*
 * Checks how KLWordCloudText turns words with counts into a coloured, sized text. Each test loads
 * a list with setArrayDicoMots, which replaces the former one, and then reads the statistics, the
 * attributed text or the HTML. The HTML is loaded into a QTextDocument and compared with the
 * attributed text, so the two outputs are held to the same characters and formats. Positions found
 * in one can therefore be used in the other.
 */
#include "Outils/Commun/GraphiquesStats/KLWordCloudText.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace
{

// Each word carries its count in its name, such as "w13" for 13, so a test can find it again in
// the text.
QList<KLWordCloudMot> wordsWithCounts(const QList<qint64> &counts)
{
    QList<KLWordCloudMot> mots;
    for (qint64 count : counts)
        mots.append({ QStringLiteral("w%1").arg(count), count });
    return mots;
}

// The label's rich text read back as a label reads it.
QString shownText(const KLWordCloudText &cloud)
{
    QTextDocument document;
    document.setHtml(cloud.html());
    return document.toPlainText();
}

// `position` is an index in the plain text; it must be that of an existing character, since the
// cursor is set one place after it.
QTextCharFormat shownFormatAt(const KLWordCloudText &cloud, int position)
{
    QTextDocument document;
    document.setHtml(cloud.html());
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

TEST(KLWordCloudTextTest, SizeClassesOfCountsOneToTwentyOne)
{
    QList<qint64> counts;
    for (qint64 n = 1; n <= 21; ++n)
        counts.append(n);
    KLWordCloudText cloud;
    cloud.setArrayDicoMots(wordsWithCounts(counts));
    EXPECT_EQ(cloud.minOccurences(), 1);
    EXPECT_EQ(cloud.maxOccurences(), 21);
    EXPECT_EQ(cloud.nbTotal(), 231);
    // The class width is (21 - 1) / 5 = 4, taken down from the largest count: above 17 is class 5,
    // above 13 class 4, above 9 class 3, above 5 class 2, the rest class 1. The pairs are the two
    // ends of each class.
    const std::pair<qint64, int> expected[] = { { 21, 5 }, { 18, 5 }, { 17, 4 }, { 14, 4 }, { 13, 3 },
        { 10, 3 }, { 9, 2 }, { 6, 2 }, { 5, 1 }, { 1, 1 } };
    for (const auto &[count, sizeClass] : expected)
        EXPECT_EQ(cloud.sizeForOccurences(count), sizeClass) << count;
}

TEST(KLWordCloudTextTest, CountsTooCloseForFiveClassesAreAllSmallest)
{
    // q = 0: no count lies above the largest.
    for (const QList<qint64> &counts : { QList<qint64> { 4, 4, 4 }, QList<qint64> { 3, 7 } }) {
        // For 3 and 7 the width is (7 - 3) / 5 = 0 in whole numbers, so every threshold equals the
        // maximum and even the largest count stays in class 1.
        KLWordCloudText cloud;
        cloud.setArrayDicoMots(wordsWithCounts(counts));
        for (qint64 count : counts)
            EXPECT_EQ(cloud.sizeForOccurences(count), 1) << count;
    }
}

TEST(KLWordCloudTextTest, WordsAreSeparatedByBulletsAndTheLastKeepsOneSpace)
{
    KLWordCloudText cloud;
    cloud.setArrayDicoMots({ { "alpha", 1 }, { "beta", 6 }, { "gamma", 11 } });
    EXPECT_EQ(cloud.attributedText().string(), QStringLiteral("alpha \u2022 beta \u2022 gamma "));
    EXPECT_EQ(shownText(cloud), cloud.attributedText().string());

    cloud.setArrayDicoMots({ { "seul", 3 } });
    EXPECT_EQ(cloud.attributedText().string(), "seul ");
    // HTML normally drops a space at the end of a paragraph, so reading it back shows that the
    // markup preserves it.
    EXPECT_EQ(shownText(cloud), "seul ");
}

TEST(KLWordCloudTextTest, NoWordShowsNothing)
{
    KLWordCloudText cloud;
    // A word is loaded first, so the checks below show that an empty list resets the statistics
    // and does not just leave a new object as it was.
    cloud.setArrayDicoMots({ { "x", 2 } });
    cloud.setArrayDicoMots({});
    EXPECT_TRUE(cloud.attributedText().isEmpty());
    EXPECT_EQ(shownText(cloud), QString());
    // With no word the minimum lies above the maximum, so the two must not be used as a range.
    EXPECT_EQ(cloud.minOccurences(), 9999999);
    EXPECT_EQ(cloud.maxOccurences(), 0);
    EXPECT_EQ(cloud.nbTotal(), 0);
}

TEST(KLWordCloudTextTest, WordsAreTextNeverMarkup)
{
    KLWordCloudText cloud;
    cloud.setArrayDicoMots({ { "<b>", 1 }, { "a & b", 1 }, { "<img src=x>", 1 }, { "\"quoted\"", 1 } });
    EXPECT_EQ(shownText(cloud), QStringLiteral("<b> \u2022 a & b \u2022 <img src=x> \u2022 \"quoted\" "));
    // This also means that the bold type of the words has to be written some other way than with
    // this tag.
    EXPECT_FALSE(cloud.html().contains("<b>"));
}

TEST(KLWordCloudTextTest, EachWordShowsInTheFontAndColourOfItsClass)
{
    KLWordCloudText cloud;
    // "w1" has to come first: indexOf("w1") would otherwise stop at the start of "w13".
    cloud.setArrayDicoMots(wordsWithCounts({ 1, 21, 13 })); // classes 1, 5, 3
    const QString text = cloud.attributedText().string();
    const std::pair<QString, int> words[] = { { "w1", 1 }, { "w21", 5 }, { "w13", 3 } };
    for (const auto &[word, sizeClass] : words) {
        const int position = int(text.indexOf(word));
        for (const QTextCharFormat &format :
            { cloud.attributedText().formatAt(position), shownFormatAt(cloud, position) }) {
            EXPECT_DOUBLE_EQ(
                format.font().pointSizeF(), KLWordCloudText::fontForClass(sizeClass).pointSizeF())
                << word.toStdString();
            EXPECT_TRUE(format.font().bold());
            EXPECT_EQ(format.font().family(), "DejaVu Sans");
            // Colours are compared by name because one of the two formats has been through HTML
            // text.
            EXPECT_EQ(format.foreground().color().name(), KLWordCloudText::colorForClass(sizeClass).name())
                << word.toStdString();
        }
    }
    // The bullets are grey and take no font of their own.
    const int bullet = int(text.indexOf(QChar(0x2022)));
    EXPECT_EQ(
        cloud.attributedText().formatAt(bullet).foreground().color(), KLWordCloudText::separatorColor());
    EXPECT_FALSE(cloud.attributedText().formatAt(bullet).hasProperty(QTextFormat::FontPointSize));
    EXPECT_EQ(
        shownFormatAt(cloud, bullet).foreground().color().name(), KLWordCloudText::separatorColor().name());
}

TEST(KLWordCloudTextTest, FiveDistinctSizesGrowWithTheClass)
{
    for (int sizeClass = 1; sizeClass < 5; ++sizeClass)
        EXPECT_LT(KLWordCloudText::fontForClass(sizeClass).pointSizeF(),
            KLWordCloudText::fontForClass(sizeClass + 1).pointSizeF());
    EXPECT_DOUBLE_EQ(KLWordCloudText::fontForClass(1).pointSizeF(), 11);
    EXPECT_DOUBLE_EQ(KLWordCloudText::fontForClass(5).pointSizeF(), 24);
}

} // namespace
