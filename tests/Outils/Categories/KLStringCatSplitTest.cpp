/*
 * Checks the ways KLStringCat cuts a text into pieces: at a string or a character set, after an
 * apostrophe, into two halves, and into the statements of an SQL script. The expected lists also
 * fix where the separators and empty pieces go, which differs from one method to the next.
 */
#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLStringCatSplit, PiecesWithApostrophes)
{
    // After the cut at the separator, a piece is cut once more behind its first apostrophe, which
    // stays on the left. So d'O'Neil gives d' and O'Neil, and x' gives x' and an empty piece. An
    // empty separator cuts nothing.
    EXPECT_EQ(KLStringCat::componentsSeparatedByStringIncludingApostrophe("l'abb\u00e9 Pierre", " "),
        QStringList({ "l'", "abb\u00e9", "Pierre" }));
    EXPECT_EQ(KLStringCat::componentsSeparatedByStringIncludingApostrophe("d'O'Neil,x'", ","),
        QStringList({ "d'", "O'Neil", "x'", "" }));
    EXPECT_EQ(KLStringCat::componentsSeparatedByStringIncludingApostrophe("a  b", " "),
        QStringList({ "a", "", "b" }));
    EXPECT_EQ(KLStringCat::componentsSeparatedByStringIncludingApostrophe("ab", ""), QStringList({ "ab" }));

    const KLCharacterSet separators
        = KLCharacterSet::fromCharacters(",;").united(KLCharacterSet::whitespace());
    EXPECT_EQ(KLStringCat::componentsSeparatedByCharactersInSetIncludingApostrophe(
                  "Jean,l'abb\u00e9;Marie", separators),
        QStringList({ "Jean", "l'", "abb\u00e9", "Marie" }));
}

TEST(KLStringCatSplit, PiecesAtASet)
{
    const KLCharacterSet set = KLCharacterSet::fromCharacters(",-");
    // The last argument drops empty pieces. Without it, separators at either end and side by side
    // each leave one, and an empty text gives one empty piece; with it, an empty text gives an
    // empty list.
    EXPECT_EQ(KLStringCat::componentsSeparatedByCharactersInSet(",a--b,", set, false),
        QStringList({ "", "a", "", "b", "" }));
    EXPECT_EQ(
        KLStringCat::componentsSeparatedByCharactersInSet(",a--b,", set, true), QStringList({ "a", "b" }));
    EXPECT_EQ(KLStringCat::componentsSeparatedByCharactersInSet("", set, false), QStringList({ "" }));
    EXPECT_EQ(KLStringCat::componentsSeparatedByCharactersInSet("", set, true), QStringList());
}

TEST(KLStringCatSplit, HalvesOfSimilarLength)
{
    const KLCharacterSet space = KLCharacterSet::fromCharacters(" ");
    struct Case {
        QString text;
        std::optional<QStringList> halves;
    };
    // The cut goes in front of the separator nearest the middle, and the second half keeps that
    // separator. Jean Pierre Marie could be cut into 4 and 13 characters or 11 and 6, and the
    // latter is closer. Separators at the very ends do not count, so " abcd " has no halves.
    const Case cases[] = {
        { "ab def", QStringList { "ab", " def" } },
        { "abc", std::nullopt },
        { "a bc", QStringList { "a", " bc" } },
        { " abcd ", std::nullopt },
        { "abcdef", std::nullopt },
        { "abc def", QStringList { "abc", " def" } },
        { "ab cd ef", QStringList { "ab cd", " ef" } },
        { "a bcdefgh", QStringList { "a", " bcdefgh" } },
        { "abcdefg h", QStringList { "abcdefg", " h" } },
        { "Jean Pierre Marie", QStringList { "Jean Pierre", " Marie" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLStringCat::splitEquallyInTwoWithCharacterSet(c.text, space), c.halves)
            << c.text.toStdString();
}

TEST(KLStringCatSplit, StatementsOfAScript)
{
    const QString tables = "CREATE TABLE A (x TEXT DEFAULT 'a;b');\n"
                           "CREATE TABLE B (y TEXT DEFAULT 'it''s', z DEFAULT 1;2);\n"
                           "-- d'Artagnan; x\n"
                           "INSERT INTO B VALUES ('l''abb\u00e9 ; x');\n"
                           "   trailing text";
    // Pieces after the first begin with the separator before them, and what follows the last
    // separator is left out, here the trailing text. Semicolons between the quotes do not cut.
    EXPECT_EQ(KLStringCat::ComponentsSeparatedByString(tables, ";", "'", "'"),
        QStringList({ "CREATE TABLE A (x TEXT DEFAULT 'a;b')",
            ";\nCREATE TABLE B (y TEXT DEFAULT 'it''s', z DEFAULT 1;2)", ";\n-- d'Artagnan",
            "; x\nINSERT INTO B VALUES ('l''abb\u00e9 ; x')" }));

    const QString triggers
        = "CREATE TRIGGER t1 AFTER INSERT ON A BEGIN UPDATE A SET x = 1; END;\n"
          "CREATE TRIGGER t2 AFTER DELETE ON A BEGIN DELETE FROM B; UPDATE C SET y = 2; END;\n";
    // The two marks can be words: the semicolons between CREATE and END stay inside the trigger.
    EXPECT_EQ(KLStringCat::ComponentsSeparatedByString(triggers, ";", "CREATE", "END"),
        QStringList({ "CREATE TRIGGER t1 AFTER INSERT ON A BEGIN UPDATE A SET x = 1; END",
            ";\nCREATE TRIGGER t2 AFTER DELETE ON A BEGIN DELETE FROM B; UPDATE C SET y = 2; END" }));

    // With no separator there is no finished piece, so the list is empty rather than holding the
    // text.
    EXPECT_EQ(KLStringCat::ComponentsSeparatedByString("no separator", ";", "'", "'"), QStringList());
    EXPECT_EQ(KLStringCat::ComponentsSeparatedByString("", ";", "'", "'"), QStringList());
}

} // namespace
