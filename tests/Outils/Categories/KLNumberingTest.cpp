/*
 * Checks the numbering helpers: an index from 1 to 26 becomes a letter, and capital Roman numerals
 * up to 30 that follow a space become digits.
 */
#include "Outils/Categories/KLStringCatNumbering.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

TEST(KLNumbering, LetterAtIndex)
{
    // Outside 1 to 26 the answer is empty. 4294967297 is 2^32 + 1: cut to 32 bits it would be 1
    // and wrongly give "A".
    const struct {
        qint64 index;
        const char *letter;
    } cases[] = { { 1, "A" }, { 2, "B" }, { 25, "Y" }, { 26, "Z" }, { 0, "" }, { 27, "" }, { 28, "" },
        { -1, "" }, { Q_INT64_C(4294967297), "" }, { std::numeric_limits<qint64>::min(), "" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(KLStringCat::letterAtIndex(c.index), QString::fromLatin1(c.letter));
    }
}

TEST(KLNumbering, RomanNumeralsAfterASpace)
{
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        { "Louis XIV", "Louis 14" },
        { "Louis IX", "Louis 9" },
        { "Jean XXIII", "Jean 23" },
        { "tome XXX", "tome 30" },
        { "Henri IV et Louis XVIII", "Henri 4 et Louis 18" },
        { "le XXVIIIe", "le 28e" }, // longest numeral, the letter after it untouched
        { "Acte XXXI", "Acte 30I" }, // nothing above 30
        { "Volume VIX", "Volume 6X" }, // VI is the longest numeral there
        { "XIV au début", "XIV au début" },
        { "louis xiv", "louis xiv" },
        { "Louis  V", "Louis  5" },
        { "I I I", "I 1 1" },
        { "Louis XIV ", "Louis 14 " },
        { "", "" },
        { " ", " " },
        { "Pierre Dupont", "Pierre Dupont" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(
            KLStringCat::replaceCaracteresRomains(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
    }
}

} // namespace
