#include "Outils/Categories/KLStringCat.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLStringCatComments, CommentsOfAText)
{
    struct Case {
        QString text;
        bool withParentheses, withOpenLast;
        QStringList comments;
    };
    const Case cases[] = {
        { "Marie (Mimi) Anne (n\u00e9e X)", true, false, { "(Mimi)", "(n\u00e9e X)" } },
        { "Marie (Mimi) Anne (n\u00e9e X)", false, false, { "Mimi", "n\u00e9e X" } },
        { "Marie (Mimi", true, true, { "(Mimi" } },
        { "Marie (Mimi", true, false, {} },
        { "Marie (Mimi)", true, true, { "(Mimi)" } },
        { "a (b (c) d)", true, false, { "(b (c)" } },
        { "a () b", false, false, { "" } },
        { "a (", false, true, {} },
        { ") x (y)", false, false, { "y" } },
        { "", true, true, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            KLStringCat::getCommentaireInStringWithParenthese(c.text, c.withParentheses, c.withOpenLast),
            c.comments)
            << c.text.toStdString() << " " << c.withParentheses << c.withOpenLast;
}

TEST(KLStringCatComments, RangeInComment)
{
    const QString text = "Marie (Mimi) Anne (Nanou";
    EXPECT_FALSE(KLStringCat::isRangeInCommentaire(text, { 0, 5 }));
    EXPECT_FALSE(KLStringCat::isRangeInCommentaire(text, { 6, 1 }));
    EXPECT_TRUE(KLStringCat::isRangeInCommentaire(text, { 7, 4 }));
    EXPECT_FALSE(KLStringCat::isRangeInCommentaire(text, { 13, 4 }));
    EXPECT_TRUE(KLStringCat::isRangeInCommentaire(text, { 19, 5 }));
    EXPECT_TRUE(KLStringCat::isRangeInCommentaire(text, { 19, 500 }));
    EXPECT_TRUE(KLStringCat::isRangeInCommentaire(text, { 400, 1 }));
    EXPECT_FALSE(KLStringCat::isRangeInCommentaire("", { 0, 0 }));
}

TEST(KLStringCatComments, RemovingComments)
{
    const std::pair<QString, QString> cases[] = {
        { "Paris (75)", "Paris  " },
        { "a (b (c) d) e", "a    d e" },
        { "a) b", "a b" },
        { "Marie (Mimi", "Marie  " },
        { "(x)y", " y" },
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(KLStringCat::supprimeParentheses(text), expected) << text.toStdString();
}

} // namespace
