#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace
{

struct FoldCase {
    QString text, folded, ucd;
};

TEST(KLStringCatFold, NamesTable)
{
    const FoldCase cases[] = {
        // Accented Latin
        { "\u00c9lo\u00efse", "ELOISE", "ELOISE" },
        { "\u00c7a\u00e0 \u00e2\u00ea\u00ee\u00f4\u00fb", "CAA AEIOU", "CAA AEIOU" },
        { "\u00c5ngstr\u00f6m", "ANGSTROM", "ANGSTROM" },
        { "\u00ff\u0178\u00f1\u01d5", "YYNU", "YYNU" },
        { "\u0141\u00f3d\u017a", "?ODZ", " ODZ" },
        { "\u0110or\u0111e", "?OR?E", " OR E" },
        { "\u0130stanbul \u0131", "ISTANBUL ?", "ISTANBUL  " },
        // Already decomposed input: the marks are dropped
        { "e\u0301cole", "ECOLE", "ECOLE" },
        // Œ and œ, both in one text
        { "c\u0153ur", "COEUR", "COEUR" },
        { "\u0152uvre et \u0153il", "OEUVRE ET OEIL", "OEUVRE ET OEIL" },
        // Letters without an ASCII form
        { "Stra\u00dfe", "STRA?E", "STRA E" },
        { "\u00d8ster \u00e6r\u00f8", "?STER ?R?", " STER  R " },
        { "\ufb01n", "?N", " N" },
        // Greek, Cyrillic, CJK, Hangul: one "?" per code unit
        { "\u1f08\u03bb\u03ad\u03be\u03b1\u03bd\u03b4\u03c1\u03bf\u03c2", "??????????", "          " },
        { "\u0418\u0432\u0430\u043d \u0419", "???? ?", "      " },
        { "\u738b\u5c0f\u660e", "???", "   " },
        { "\ud55c", "?", " " },
        // Outside the Basic Multilingual Plane: two code units, two "?"
        { "\U0002000B\U0001F44D", "????", "    " },
        // Canonical singletons: kept when they give a letter, else "?"
        { "\u212a\u212b", "KA", "KA" },
        { "a\u037e", "A?", "A " },
        // Apostrophes, hyphens, digits, punctuation
        { "O'Brien", "O'BRIEN", "O BRIEN" },
        { "d\u2019Artagnan", "D?ARTAGNAN", "D ARTAGNAN" },
        { "Marie-Claire d'\u00c9t\u00e9", "MARIE-CLAIRE D'ETE", "MARIE CLAIRE D ETE" },
        { "Saint-\u00c9tienne (42)", "SAINT-ETIENNE (42)", "SAINT ETIENNE  42 " },
        { " a\u00a0b\t", " A?B\t", " A B " },
        { "", "", "" },
    };
    for (const FoldCase &c : cases) {
        EXPECT_EQ(KLStringCat::upperCaseNoDiacritic(c.text), c.folded) << c.text.toStdString();
        EXPECT_EQ(KLStringCat::stringUCD(c.text), c.ucd) << c.text.toStdString();
    }
}

TEST(KLStringCatFold, UnpairedSurrogatesBecomeQuestionMarks)
{
    const QString text = QString("a") + QChar(0xD800) + "b" + QChar(0xDC00);
    EXPECT_EQ(KLStringCat::upperCaseNoDiacritic(text), "A?B?");
    EXPECT_EQ(KLStringCat::stringUCD(text), "A B ");
}

// Every fold is ASCII and upper case, and the UCD form keeps its length.
TEST(KLStringCatFold, FormsOverManyCharacters)
{
    const QRegularExpression ucdShape("^[0-9A-Z ]*$");
    for (char32_t base = 0; base < 0x3000; base += 0x100) {
        QString text;
        for (char32_t cp = base; cp < base + 0x100; ++cp)
            if (cp < 0xD800 || cp > 0xDFFF)
                text += QString::fromUcs4(&cp, 1);
        const QString folded = KLStringCat::upperCaseNoDiacritic(text);
        const QString ucd = KLStringCat::stringUCD(text);
        EXPECT_EQ(ucd.size(), folded.size());
        EXPECT_TRUE(ucdShape.match(ucd).hasMatch()) << int(base);
        for (const QChar c : folded) {
            EXPECT_LT(c.unicode(), 0x80) << int(base);
            EXPECT_FALSE(c.unicode() >= 'a' && c.unicode() <= 'z') << int(base);
        }
    }
}

TEST(KLStringCatFold, CaseModes)
{
    struct Case {
        QString text;
        int mode;
        QString expected;
    };
    const Case cases[] = {
        // Capitalised words: the first letter of each word is raised, no
        // capital the user typed is lowered.
        { "jean", 2, "Jean" },
        { "JEAN", 2, "JEAN" },
        { "George_III", 2, "George_III" },
        { "Edward_VII", 2, "Edward_VII" },
        { "edward_VII", 2, "Edward_VII" },
        { "McDonald", 2, "McDonald" },
        { "mcdonald", 2, "Mcdonald" },
        { "van der Berg", 2, "Van Der Berg" },
        { "MARIE-ANNE d'ORVAL", 2, "MARIE-ANNE D'ORVAL" },
        { "jean\tPAUL\nmarie  \u00e9MILE", 2, "Jean\tPAUL\nMarie  \u00c9MILE" },
        // A hyphen starts no word: the letter after it stays as typed.
        { "marie-claire", 2, "Marie-claire" },
        { "Jean-pierre", 2, "Jean-pierre" },
        { "Reuss-Ebersdorf", 2, "Reuss-Ebersdorf" },
        { "reuss-Ebersdorf", 2, "Reuss-Ebersdorf" },
        // After an apostrophe the letter is raised, except before an English
        // possessive or contraction ending, which stays as typed.
        { "d'artagnan", 2, "D'Artagnan" },
        { "d'Artagnan", 2, "D'Artagnan" },
        { "o'neil", 2, "O'Neil" },
        { "O'Brien", 2, "O'Brien" },
        { "o'brien", 2, "O'Brien" },
        { "Amy ed's wife", 2, "Amy Ed's Wife" },
        { "ED'S", 2, "ED'S" },
        { "don't we'll i'm they're you've he'd", 2, "Don't We'll I'm They're You've He'd" },
        { "o'sullivan o'dea", 2, "O'Sullivan O'Dea" },
        { "l'", 2, "L'" },
        { "''a", 2, "''A" },
        { "\u00dfa\u00df", 2, "SSa\u00df" },
        { "\U00010428\U00010428", 2, "\U00010400\U00010428" },
        { "\u00e9", 1, "\u00c9" },
        { "stra\u00dfe d'or", 1, "STRASSE D'OR" },
        { "MiXed \u00e9", 0, "MiXed \u00e9" },
        { "", 2, "" },
    };
    for (const Case &c : cases) {
        const auto result = KLStringCat::strWithCase(c.text, c.mode);
        ASSERT_TRUE(result.has_value()) << c.text.toStdString();
        EXPECT_EQ(*result, c.expected) << c.text.toStdString() << " mode " << c.mode;
    }
    EXPECT_FALSE(KLStringCat::strWithCase("abc", 3).has_value());
    EXPECT_FALSE(KLStringCat::strWithCase("abc", -1).has_value());
}

} // namespace
