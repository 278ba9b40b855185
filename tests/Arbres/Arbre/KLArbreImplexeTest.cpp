#include "Arbres/Arbre/KLArbreImplexe.h"

#include <gtest/gtest.h>

// The code of each group in the order groups are made: single letters, then
// two letters never starting with "a", then "++" once two letters run out.
TEST(KLArbreImplexeTest, CodeSequence)
{
    const struct {
        qint64 n;
        const char *code;
    } cases[] = { { 0, "" }, { -3, "" }, { 1, "a" }, { 2, "b" }, { 26, "z" }, { 27, "ba" }, { 28, "bb" },
        { 52, "bz" }, { 53, "ca" }, { 78, "cz" }, { 79, "da" }, { 651, "za" }, { 676, "zz" }, { 677, "++" },
        { 10000, "++" }, { qint64(1) << 40, "++" } };
    for (const auto &c : cases)
        EXPECT_EQ(KLArbreImplexe::codeForNumber(c.n), QString::fromLatin1(c.code)) << c.n;
}
