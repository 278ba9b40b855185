#include "Outils/Categories/KLMutableStringCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

const KLCharacterSet kWhite = KLCharacterSet::whitespaceAndNewlines();

KLRange all(const QString &text)
{
    return KLRange { 0, text.size() };
}

TEST(KLStringCatExactWord, Finding)
{
    struct Case {
        QString text, word;
        KLCharacterSet separators;
        Qt::CaseSensitivity cs;
        KLRange expected;
    };
    const KLCharacterSet withHyphen = kWhite.united(KLCharacterSet::fromCharacters("-"));
    const Case cases[] = {
        { "Marie-Anne", "Anne", kWhite, Qt::CaseSensitive, KLRange::notFound() },
        { "Marie-Anne", "Anne", withHyphen, Qt::CaseSensitive, { 6, 4 } },
        { "d'Orval", "d'", kWhite, Qt::CaseSensitive, { 0, 2 } },
        { "Jean d'Orval", "D'", kWhite, Qt::CaseInsensitive, { 5, 2 } },
        { "Annette Anne", "Anne", kWhite, Qt::CaseSensitive, { 8, 4 } },
        { "st-st st", "st", kWhite, Qt::CaseSensitive, { 6, 2 } },
        { "ST \u00e9tienne", "st", kWhite, Qt::CaseInsensitive, { 0, 2 } },
        { "ST \u00e9tienne", "st", kWhite, Qt::CaseSensitive, KLRange::notFound() },
        { "Anne\nMarie", "Anne", kWhite, Qt::CaseSensitive, { 0, 4 } },
        { "Anne", "", kWhite, Qt::CaseSensitive, KLRange::notFound() },
        { "", "Anne", kWhite, Qt::CaseSensitive, KLRange::notFound() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLStringCat::rangeOfExactWord(c.text, c.word, all(c.text), c.separators, c.cs), c.expected)
            << c.text.toStdString() << " / " << c.word.toStdString();
}

TEST(KLStringCatExactWord, StaysInsideItsRange)
{
    const QString text = "Anne Marie Anne Marie";
    EXPECT_EQ(KLStringCat::rangeOfExactWord(text, "Anne", { 1, 20 }, kWhite), KLRange({ 11, 4 }));
    EXPECT_EQ(KLStringCat::rangeOfExactWord(text, "Anne", { 1, 13 }, kWhite), KLRange::notFound());
    EXPECT_EQ(KLStringCat::rangeOfExactWord(text, "Anne", { 11, 400 }, kWhite), KLRange({ 11, 4 }));
    EXPECT_EQ(KLStringCat::rangeOfExactWord(text, "Anne", KLRange::notFound(), kWhite), KLRange::notFound());
    // A rejected occurrence that reaches the end of the range is not whole.
    EXPECT_EQ(KLStringCat::rangeOfExactWord("Annette", "Anne", { 0, 4 }, kWhite), KLRange::notFound());
}

TEST(KLStringCatExactWord, GivesUpAfterAThousandRejections)
{
    const auto textWith = [](int embedded) {
        QString text;
        for (int i = 0; i < embedded; ++i)
            text += "xAnne";
        return text + " Anne";
    };
    const QString enough = textWith(1000);
    EXPECT_EQ(KLStringCat::rangeOfExactWord(enough, "Anne", all(enough), kWhite).location, enough.size() - 4);
    const QString tooMany = textWith(1001);
    EXPECT_TRUE(KLStringCat::rangeOfExactWord(tooMany, "Anne", all(tooMany), kWhite).isNotFound());
}

TEST(KLStringCatExactWord, Replacing)
{
    struct Case {
        QString text, word, replacement;
        Qt::CaseSensitivity cs;
        QString expected;
        int count;
    };
    const Case cases[] = {
        { "st st", "st", "saint", Qt::CaseSensitive, "saint saint", 2 },
        { "sainte sainte", "sainte", "ste", Qt::CaseSensitive, "ste ste", 2 },
        { "St Ste st-Jean", "st", "saint", Qt::CaseInsensitive, "saint Ste st-Jean", 1 },
        { "st", "st", "st st", Qt::CaseSensitive, "st st", 1 },
        { "a st b st", "st", "", Qt::CaseSensitive, "a  b ", 2 },
        { "first", "st", "saint", Qt::CaseSensitive, "first", 0 },
        { "st st", "st", QString(), Qt::CaseSensitive, "st st", 0 },
        { "d'Orval d'Arc", "d'", "de ", Qt::CaseSensitive, "de Orval de Arc", 2 },
    };
    for (const Case &c : cases) {
        QString text = c.text;
        EXPECT_EQ(KLMutableStringCat::replaceOccurrencesOfExactWord(
                      text, c.word, c.replacement, c.cs, all(text), kWhite),
            c.count)
            << c.text.toStdString();
        EXPECT_EQ(text, c.expected) << c.text.toStdString();
    }
}

TEST(KLStringCatExactWord, ReplacingInsideARange)
{
    QString text = "st st st st";
    EXPECT_EQ(KLMutableStringCat::replaceOccurrencesOfExactWord(
                  text, "st", "saint", Qt::CaseSensitive, { 3, 5 }, kWhite),
        2);
    EXPECT_EQ(text, "st saint saint st");
    QString empty;
    EXPECT_EQ(KLMutableStringCat::replaceOccurrencesOfExactWord(
                  empty, "st", "saint", Qt::CaseSensitive, { 0, 10 }, kWhite),
        0);
}

} // namespace
