/*
 * Checks how a place name is turned into its search key, with small replacement tables made in the
 * test, so no database is needed. One test runs the full cleaning, the other the replacement of
 * words alone.
 */
#include "KLRefDbPlaceKey.h"

#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLRefDbPlaceKey, CleansPlaceNamesIntoTheGazetteerSearchForm)
{
    // The replacements come in mixed case and one has spaces around it, yet "ste" still has to
    // give "SAINTE" without doubled spaces.
    const KLRefDbPlaceKey key({ { QStringLiteral("St"), QStringLiteral("Saint") },
        { QStringLiteral("STE"), QStringLiteral(" sainte ") },
        { QStringLiteral("Gd"), QStringLiteral("Grand") } });
    const QList<std::pair<const char *, const char *>> cases = {
        { "Paris", "PARIS" },
        { "L'Haÿ-les-Roses", "HAY LES ROSES" },
        { "Villeneuve-d'Ascq", "VILLENEUVE ASCQ" },
        { "St-Malo (Ille-et-Vilaine)", "SAINT MALO" },
        { "ste marie aux mines", "SAINTE MARIE AUX MINES" },
        { "Le Gd-Bornand", "LE GRAND BORNAND" },
        { "Saint-Étienne  42", "SAINT ETIENNE 42" },
        { "Œuilly", "OEUILLY" },
        { "Y", "" }, // one-letter words are dropped
        { "A B C", "" },
        { "   ", "" },
        { "(Ain)", "" },
        { "Sankt Gallen", "SANKT GALLEN" },
    };
    for (const auto &[written, cleaned] : cases)
        EXPECT_EQ(key.clean(QString::fromUtf8(written)), QString::fromUtf8(cleaned)) << written;
    // Two spellings of one town have to meet in the same key, or a search for one would miss the
    // other.
    EXPECT_EQ(key.clean(QStringLiteral("St-Malo")), key.clean(QStringLiteral("Saint Malo")));
}

TEST(KLRefDbPlaceKey, ReplacesWholeWordsOnly)
{
    const KLRefDbPlaceKey key({ { QStringLiteral("St"), QStringLiteral("Saint") } });
    EXPECT_EQ(key.replaceWords(QStringLiteral("Stains")), QStringLiteral("STAINS"));
    // "Est" contains "st" but stays; only the separate word is replaced, and the hyphen becomes a
    // space.
    EXPECT_EQ(key.replaceWords(QStringLiteral("Est-St")), QStringLiteral("EST SAINT"));
    EXPECT_EQ(key.replaceWords(QString()), QString());
}

} // namespace
