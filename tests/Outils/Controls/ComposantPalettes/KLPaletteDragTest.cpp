/*
 * Checks that a palette's name survives a trip through mime data under one private type, and that
 * other data, or none, yields no name.
 */
#include "Outils/Controls/ComposantPalettes/KLPaletteDrag.h"

#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>

namespace
{

TEST(KLPaletteDrag, APaletteTravelsUnderTheProgramsOwnTypeOnly)
{
    // No drag takes the data over here, so the test has to delete it.
    const std::unique_ptr<QMimeData> data(
        KLPaletteDrag::mimeDataForPalette(QStringLiteral("KLLOC_PALETTE_LIEUX")));
    EXPECT_EQ(data->formats(), QStringList { KLPaletteDrag::mimeType() });
    EXPECT_FALSE(data->hasText());
    EXPECT_EQ(KLPaletteDrag::paletteName(data.get()), QStringLiteral("KLLOC_PALETTE_LIEUX"));

    QMimeData text;
    text.setText(QStringLiteral("KLLOC_PALETTE_LIEUX"));
    EXPECT_FALSE(KLPaletteDrag::paletteName(&text).has_value());
    EXPECT_FALSE(KLPaletteDrag::paletteName(nullptr).has_value());

    // The right type is not enough: empty, blank and 257-byte contents are each refused.
    for (const QByteArray &bytes : { QByteArray(), QByteArray("  "), QByteArray(257, 'A') }) {
        QMimeData odd;
        odd.setData(KLPaletteDrag::mimeType(), bytes);
        EXPECT_FALSE(KLPaletteDrag::paletteName(&odd).has_value()) << bytes.size();
    }
}

} // namespace
