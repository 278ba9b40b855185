/*
 * Checks the character sets of KLCharacterSet and the word helpers of KLStringCat built around
 * such characters: trimming, collapsing spaces, changing the first letter, and tests on ranges,
 * vowels, digits and length. Many cases use accented letters, unusual spaces or characters outside
 * the 16-bit range, where working on ASCII or on single QChars would give another result.
 */
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using KLStringCat::stringByTrimmingWhiteSpace;

TEST(KLCharacterSet, StandardSets)
{
    const KLCharacterSet white = KLCharacterSet::whitespace();
    const KLCharacterSet lines = KLCharacterSet::newlines();
    // Whitespace and newlines are separate sets: no character here is in both. The trimming below
    // depends on it.
    for (const char16_t u : { u' ', u'\t', u'\u00a0', u'\u2003', u'\u3000' }) {
        EXPECT_TRUE(white.contains(QChar(u))) << int(u);
        EXPECT_FALSE(lines.contains(QChar(u))) << int(u);
    }
    for (const char16_t u : { u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029' }) {
        EXPECT_FALSE(white.contains(QChar(u))) << int(u);
        EXPECT_TRUE(lines.contains(QChar(u))) << int(u);
        EXPECT_TRUE(KLCharacterSet::whitespaceAndNewlines().contains(QChar(u))) << int(u);
    }
    // Digits of other scripts count as well, here the Arabic-Indic three.
    EXPECT_TRUE(KLCharacterSet::decimalDigits().contains(QChar(u'\u0663')));
    const KLCharacterSet mixed = KLCharacterSet::fromCharacters("-,").united(white);
    EXPECT_TRUE(mixed.contains(QChar(u'-')));
    EXPECT_TRUE(mixed.contains(QChar(u' ')));
    EXPECT_FALSE(mixed.contains(QChar(u'a')));
    EXPECT_FALSE(KLCharacterSet().contains(QChar(u' ')));
}

TEST(KLStringCatWords, TrimmingAndSpaces)
{
    EXPECT_EQ(stringByTrimmingWhiteSpace(" \t\u00a0Jean  Paul\t "), "Jean  Paul");
    // Trimming stops at the first character outside the whitespace set, so a newline stays, along
    // with any spaces it shields.
    EXPECT_EQ(stringByTrimmingWhiteSpace("  Jean\n"), "Jean\n");
    EXPECT_EQ(stringByTrimmingWhiteSpace("\nJean "), "\nJean");
    EXPECT_EQ(stringByTrimmingWhiteSpace("   "), "");
    EXPECT_EQ(
        KLStringCat::stringByLeftTrimmingCharactersInSet("--a-b--", KLCharacterSet::fromCharacters("-")),
        "a-b--");
    EXPECT_EQ(KLStringCat::removeDoubleSpaces("  Jean     Paul  "), "Jean Paul");
    // Only runs of the plain space collapse. The tab is kept and separates two runs, each of which
    // becomes one space.
    EXPECT_EQ(KLStringCat::removeDoubleSpaces("a  \t  b"), "a \t b");
    EXPECT_EQ(KLStringCat::removeDoubleSpacesNoTrim("  a   b  "), " a b ");
    EXPECT_EQ(KLStringCat::lastWord("  Jean   Paul  Marie "), "Marie");
    EXPECT_EQ(KLStringCat::lastWord("Jean"), "Jean");
    EXPECT_EQ(KLStringCat::lastWord(""), "");
    EXPECT_EQ(KLStringCat::lastWord("   "), "");
    EXPECT_EQ(KLStringCat::stringByAppendingStringAndSpace("Jean", "Paul"), "Jean Paul");
    EXPECT_EQ(KLStringCat::stringByAppendingStringAndSpace("", "Paul"), "Paul");
    // A space before a question mark becomes a no-break space. None is added where there was none,
    // as in "a?".
    EXPECT_EQ(KLStringCat::ajouteEspaceInsecableAvantPointInterrogation("Qui ? Quoi ?? a?"),
        "Qui\u00a0? Quoi\u00a0?? a?");
}

TEST(KLStringCatWords, FirstLetters)
{
    EXPECT_EQ(KLStringCat::capitalizedFirstLetterString("\u00e9mile DUPONT"), "\u00c9mile DUPONT");
    // One letter may become two in upper case, so the result can be longer than the text. The next
    // case is a letter stored as a surrogate pair, which has to be changed as a whole.
    EXPECT_EQ(KLStringCat::capitalizedFirstLetterString("\u00dfa"), "SSa");
    EXPECT_EQ(KLStringCat::capitalizedFirstLetterString("\U00010428x"), "\U00010400x");
    EXPECT_EQ(KLStringCat::capitalizedFirstLetterString(""), "");
    EXPECT_EQ(KLStringCat::lowerCaseFirstLetterString("DUPONT"), "dUPONT");
    EXPECT_EQ(KLStringCat::lowerCaseFirstLetterString(""), "");
}

TEST(KLStringCatWords, CharacterTests)
{
    // The range is a start and a length: { 1, 4 } covers "B1 -", where the digit, space and hyphen
    // do not count against upper case. A range running past the end is cut to the text, so { 1, 50
    // } tests "Bc" and then "B".
    EXPECT_TRUE(KLStringCat::isMajusculeAtRange("aB1 -c", { 1, 4 }));
    EXPECT_FALSE(KLStringCat::isMajusculeAtRange("aB1 -c", { 0, 2 }));
    EXPECT_TRUE(KLStringCat::isMajusculeAtRange("\u00c9Ta", { 0, 2 }));
    EXPECT_FALSE(KLStringCat::isMajusculeAtRange("ABc", { 1, 50 }));
    EXPECT_TRUE(KLStringCat::isMajusculeAtRange("AB", { 1, 50 }));

    for (const char *word : { "Anne", "eve", "Isabelle", "olivier", "Ursule", "Yves" })
        EXPECT_TRUE(KLStringCat::beginWithVowel(word)) << word;
    // Accented vowels are not counted, nor is h, and an empty word is accepted as input.
    for (const char *word : { "", "Bernard", "\u00c9mile", "\u00e8ve", "hugo" })
        EXPECT_FALSE(KLStringCat::beginWithVowel(word)) << word;

    const KLCharacterSet white = KLCharacterSet::whitespace();
    const QString text = "Jean Marie-Anne";
    // The character just before the range, or just after it for the end test, must be in the set
    // unless the range touches the edge of the text. The hyphen at index 10 is not in the set, so
    // Anne fails at its start and Marie at its end.
    EXPECT_TRUE(KLStringCat::isBeginOrSeparatorAtRange(text, { 0, 4 }, white));
    EXPECT_TRUE(KLStringCat::isBeginOrSeparatorAtRange(text, { 5, 5 }, white));
    EXPECT_FALSE(KLStringCat::isBeginOrSeparatorAtRange(text, { 11, 4 }, white));
    EXPECT_TRUE(KLStringCat::isEndOrSeparatorAtRange(text, { 0, 4 }, white));
    EXPECT_TRUE(KLStringCat::isEndOrSeparatorAtRange(text, { 11, 4 }, white));
    EXPECT_TRUE(KLStringCat::isEndOrSeparatorAtRange(text, { 11, 40 }, white));
    EXPECT_FALSE(KLStringCat::isEndOrSeparatorAtRange(text, { 5, 5 }, white));
    EXPECT_FALSE(KLStringCat::isEndOrSeparatorAtRange(text, KLRange::notFound(), white));
    EXPECT_FALSE(KLStringCat::isBeginOrSeparatorAtRange(text, KLRange::notFound(), white));

    // The test is that no character is something other than a decimal digit. An empty text
    // therefore passes, while a sign, a space or a superscript two fails.
    for (const char *number : { "0042", "", "\u0663\u0664" })
        EXPECT_TRUE(KLStringCat::isInteger(number)) << number;
    for (const char *number : { "4,2", "-4", "4 ", "\u00b2", "x" })
        EXPECT_FALSE(KLStringCat::isInteger(number)) << number;
    EXPECT_TRUE(KLStringCat::isInteger("\U0001D7CE"));

    QStringList lengths { "abc", "a", "ab", "abcd" };
    // The comparison is negative when the first text is longer, so sorting puts long texts first.
    // Testing for below zero gives std::sort the strict order it requires, with equal lengths
    // counting as neither before nor after.
    std::sort(lengths.begin(), lengths.end(),
        [](const QString &a, const QString &b) { return KLStringCat::compareLength(a, b) < 0; });
    EXPECT_EQ(lengths, QStringList({ "abcd", "abc", "ab", "a" }));
    EXPECT_EQ(KLStringCat::compareLength("ab", "cd"), 0);
}

} // namespace
