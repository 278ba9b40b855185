/*
 * Fills a rich-text label from word and count pairs, then checks the text a reader would see and
 * whether the painted field contains colour.
 */
#include "Outils/Commun/GraphiquesStats/Fenetres/KLWordCloudTextField.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextDocument>

namespace
{

QString plainTextOf(const QLabel &label)
{
    // The label holds HTML, so a document parses it and gives back the visible characters with
    // tags and entities resolved.
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// Pixels that are neither the background nor close to grey.
int colouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey has a saturation near 0, and the brightness limit drops near-black pixels,
            // whose saturation says little.
            if (c.hsvSaturationF() > 0.3 && c.valueF() > 0.2)
                ++count;
        }
    return count;
}

TEST(KLWordCloudTextFieldTest, ShowsTheWordsAsTextWithTheirColours)
{
    KLWordCloudTextField field;
    field.resize(400, 120);
    field.setArrayDicoMots({ { "<b>", 1 }, { "Meunier", 40 }, { "Tisserand", 25 } });
    EXPECT_EQ(field.textFormat(), Qt::RichText);
    // The word "<b>" survives only if the field escapes it; otherwise it would be parsed as a bold
    // tag and vanish.
    EXPECT_EQ(plainTextOf(field), QStringLiteral("<b> \u2022 Meunier \u2022 Tisserand "));
    EXPECT_EQ(field.arrayDicoMots().size(), 3);
    EXPECT_EQ(field.attributedStringValue().string(), plainTextOf(field));
    // The two larger words are drawn in colour; the smallest is grey.
    EXPECT_GT(colouredPixels(field.grab().toImage()), 0);
}

TEST(KLWordCloudTextFieldTest, AnEmptyListClearsTheField)
{
    KLWordCloudTextField field;
    field.setArrayDicoMots({ { "Meunier", 4 } });
    field.setArrayDicoMots({});
    EXPECT_EQ(plainTextOf(field), QString());
    const QImage shown = field.grab().toImage();
    EXPECT_EQ(colouredPixels(shown), 0);
}

} // namespace
