/*
 * Checks the conversions between QColor and three notations: components on 255, stored decimal
 * texts with a separator, and hexadecimal forms. Expected values allow for the 16 bits QColor
 * keeps per component, either through the tolerance in expectComponents or by comparing a text
 * with its own second pass. The hexadecimal output cuts fractions off where one might expect
 * rounding, which the long loops pin down value by value.
 */
#include "Outils/Categories/KLColorCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

void expectComponents(const QColor &color, double red, double green, double blue, double alpha)
{
    ASSERT_TRUE(color.isValid());
    // QColor keeps 16 bits per component.
    EXPECT_NEAR(color.redF(), red, 0.5 / 65535);
    EXPECT_NEAR(color.greenF(), green, 0.5 / 65535);
    EXPECT_NEAR(color.blueF(), blue, 0.5 / 65535);
    EXPECT_NEAR(color.alphaF(), alpha, 0.5 / 65535);
}

TEST(KLColorCat, ColourFromComponentsOn255)
{
    expectComponents(KLColorCat::rgbColorWithRed(255, 128, 0, 255), 1, 128.0 / 255, 0, 1);
    expectComponents(KLColorCat::rgbColorWithRed(0, 0, 0, 0), 0, 0, 0, 0);
    // Values outside 0 to 255 are clamped, so 300 gives 1 and -4 gives 0; 51 / 255 is exactly 0.2.
    expectComponents(KLColorCat::rgbColorWithRed(300, -4, 51, 255), 1, 0, 0.2, 1);
}

TEST(KLColorCat, StoredColourTexts)
{
    const QString white = QStringLiteral("1.000000|1.000000|1.000000|1.000000");
    EXPECT_EQ(KLColorCat::strRedGreenBlueAlphaWithSeparator(QColor(Qt::white), QStringLiteral("|")), white);
    // The same white held in HSV form must be written through its RGB components.
    EXPECT_EQ(
        KLColorCat::strRedGreenBlueAlphaWithSeparator(QColor::fromHsvF(0, 0, 1), QStringLiteral("|")), white);
    EXPECT_EQ(KLColorCat::strRedGreenBlueAlphaWithSeparator(
                  KLColorCat::rgbColorWithRed(255, 128, 0, 51), QStringLiteral("|")),
        QStringLiteral("1.000000|0.501961|0.000000|0.200000"));
    EXPECT_EQ(KLColorCat::strRedGreenBlueAlphaWithSeparator(QColor(Qt::black), QStringLiteral(", ")),
        QStringLiteral("0.000000, 0.000000, 0.000000, 1.000000"));
    // A colour without components is written as opaque white, with "|".
    EXPECT_EQ(KLColorCat::strRedGreenBlueAlphaWithSeparator(QColor(), QStringLiteral(";")), white);

    expectComponents(KLColorCat::colorWithStrRedGreenBlueAlpha(white, QStringLiteral("|")), 1, 1, 1, 1);
    // A field is read as far as it makes a number: "0.5abc" gives 0.5, "x" gives 0, and a leading
    // space is accepted.
    expectComponents(
        KLColorCat::colorWithStrRedGreenBlueAlpha(QStringLiteral("0.25|x|0.5abc| 1e0"), QStringLiteral("|")),
        0.25, 0, 0.5, 1);
    // Numbers out of range are clamped to 0 and 1 and do not make the colour invalid.
    expectComponents(
        KLColorCat::colorWithStrRedGreenBlueAlpha(QStringLiteral("-1|2|.5|+0.75"), QStringLiteral("|")), 0, 1,
        0.5, 0.75);
    // Anything but four fields gives an invalid colour; the last text has four numbers but the
    // wrong separator.
    for (const char *bad : { "1|1|1", "1|1|1|1|1", "", "1,1,1,1" })
        EXPECT_FALSE(KLColorCat::colorWithStrRedGreenBlueAlpha(QString::fromLatin1(bad), QStringLiteral("|"))
                         .isValid())
            << bad;
    EXPECT_FALSE(KLColorCat::colorWithStrRedGreenBlueAlpha(white, QString()).isValid());

    // Texts read and written again keep their digits where QColor's 16 bits
    // allow it, and are stable from the first pass on.
    for (const char *text : { "0.500000|0.250000|0.300000|0.750000", "0.501961|0.298039|0.000000|1.000000",
             "0.100000|0.900000|0.010000|0.990000" }) {
        EXPECT_EQ(
            KLColorCat::strRedGreenBlueAlphaWithSeparator(
                KLColorCat::colorWithStrRedGreenBlueAlpha(QString::fromLatin1(text), QStringLiteral("|")),
                QStringLiteral("|")),
            QString::fromLatin1(text));
    }
    // Six decimals are finer than a 16-bit step of about 0.000015, so the first pass may change
    // digits. The second pass must then return the same text.
    const QString stored = KLColorCat::strRedGreenBlueAlphaWithSeparator(
        KLColorCat::colorWithStrRedGreenBlueAlpha(
            QStringLiteral("0.123456|0.5|0.987654|0.333333"), QStringLiteral("|")),
        QStringLiteral("|"));
    EXPECT_EQ(
        KLColorCat::strRedGreenBlueAlphaWithSeparator(
            KLColorCat::colorWithStrRedGreenBlueAlpha(stored, QStringLiteral("|")), QStringLiteral("|")),
        stored);
}

TEST(KLColorCat, DocumentHexForm)
{
    const struct {
        float red, green, blue;
        const char *hex;
    } cases[] = {
        { 1, 0.5f, 0, "ff7f00" },
        { 1, 1, 1, "ffffff" },
        { 0, 0, 0, "000000" },
        { 0.25f, 0.75f, 0.125f, "3fbf1f" },
        { 0.2f, 0.4f, 0.6f, "336699" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(KLColorCat::strRedGreenBlue(QColor::fromRgbF(c.red, c.green, c.blue, 0.3f)),
            QString::fromLatin1(c.hex));
    }
    // Every component n / 255 is written as n.
    for (int n = 0; n < 256; ++n) {
        // Cutting off is harmless here: n / 255 × 256 is n plus n / 255, less than one above n,
        // and the factor just under 256 keeps 255 from reaching 256.
        const QString hex = QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0'));
        EXPECT_EQ(KLColorCat::strRedGreenBlue(KLColorCat::rgbColorWithRed(n, 255 - n, n, 255)),
            hex + QStringLiteral("%1").arg(255 - n, 2, 16, QLatin1Char('0')) + hex);
    }
    // Components given in thousandths give what 256 − 2⁻¹⁶ times them gives.
    for (int k = 0; k <= 1000; ++k) {
        const double value = k / 1000.0;
        // With this factor a component of 1 gives 255.99998 and so 255; a plain 256 would overflow
        // two hexadecimal digits.
        const int expected = int(value * 255.9999847412109375);
        const QString hex = QStringLiteral("%1").arg(expected, 2, 16, QLatin1Char('0'));
        EXPECT_EQ(
            KLColorCat::strRedGreenBlue(QColor::fromRgbF(float(value), 0, 0)), hex + QStringLiteral("0000"))
            << k;
    }
    EXPECT_TRUE(KLColorCat::strRedGreenBlue(QColor()).isNull());
}

TEST(KLColorCat, SvgColours)
{
    // A colour needs "#" followed by six characters; other texts give opaque black, including
    // "FF8000#", which has the right length. In the last row the pair "F " is read up to the
    // space, as 15.
    const struct {
        const char *text;
        int red, green, blue;
    } cases[] = {
        { "#FF8000", 255, 128, 0 },
        { "#ff8000", 255, 128, 0 },
        { "#000000", 0, 0, 0 },
        { "#12aB9f", 0x12, 0xab, 0x9f },
        { "#FF800", 0, 0, 0 },
        { "#FF800000", 0, 0, 0 },
        { "red", 0, 0, 0 },
        { "#F80", 0, 0, 0 },
        { "rgb(1,2,3)", 0, 0, 0 },
        { "FF8000#", 0, 0, 0 },
        { "", 0, 0, 0 },
        { "#FFGG00", 255, 0, 0 }, // the second pair is not hexadecimal: green and blue 0
        { "#GG8000", 0, 0, 0 }, // the first one is not: black
        { "#F 8000", 15, 128, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        expectComponents(KLColorCat::colorFromSVGString(QString::fromLatin1(c.text)), c.red / 255.0,
            c.green / 255.0, c.blue / 255.0, 1);
    }
}

} // namespace
