// The year formatter: which texts are years, checked against the reading of
// the C library, and what a field keeps while the user types.
#include "Saisie/KLSaisieAnneeFormatter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{

// The rule written over strtol, saturated to 32 bits as the formatter reads.
bool oracle(const QString &text)
{
    // Blanks at either end do not count, and a text of nothing but blanks is accepted as an empty
    // year.
    QString trimmed = text;
    while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
        trimmed.chop(1);
    if (trimmed.isEmpty())
        return true;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        // isDigit() is also true for digits of other scripts, hence the limit to codes below 128.
        // A space may stand inside the text, but a minus sign just at the very start.
        const QChar c = trimmed.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && c != u' ' && !(i == 0 && c == u'-'))
            return false;
    }
    // A lone "0" is accepted before the number is read. "00" and "-0" get past this line, read as
    // 0 and are refused at the end.
    if (trimmed == QLatin1String("0"))
        return true;
    const QByteArray bytes = trimmed.toLatin1();
    errno = 0;
    // strtol() stops at the first character that is no digit: "12 34" reads as 12, and "- 5" as 0
    // because no digit follows the sign.
    long value = std::strtol(bytes.constData(), nullptr, 10);
    // The limits are applied by hand because long may have 64 bits. 4294967297 cut down to 32 bits
    // would become 1, a valid year; held at INT_MAX it is refused.
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return value != 0 && value >= -4712 && value <= 3453;
}

TEST(KLSaisieAnneeFormatter, YearsAgreeWithTheLeadingIntegerRule)
{
    const char *texts[] = { "", "   ", "\t", "0", "00", "-0", "-", "1789", "0123", "-4712", "3453", "-4713",
        "3454", "12 34", " 1789 ", "\t-12\t", "17a9", "a", "+12", "1-2", "17.5", "1,5", "99999999999",
        "-99999999999", "2147483648", "-2147483649", "4294967297", "0 5", "- 5", "1 ", "3453 9", "3454 1",
        "-4712 0", "٣" };
    for (const char *raw : texts) {
        const QString text = QString::fromUtf8(raw);
        QString value;
        // The value is filled in for refused texts too, so it tells nothing about acceptance; that
        // is the return value alone.
        EXPECT_EQ(KLSaisieAnneeFormatter::getObjectValue(value, text), oracle(text)) << '"' << raw << '"';
        EXPECT_EQ(value, text) << "the value is the text as typed, spaces and all";
    }
}

TEST(KLSaisieAnneeFormatter, TheNamedCasesOfTheRule)
{
    // The answers are written out here, so a mistake shared by the formatter and the rule above
    // would still show.
    struct Case {
        const char *text;
        bool accepted;
    } cases[] = {
        { "", true },
        { "  ", true },
        { "0", true },
        { "00", false },
        { "-0", false },
        { "-", false },
        { "1789", true },
        { "0123", true },
        { "-4712", true },
        { "3453", true },
        { "-4713", false },
        { "3454", false },
        { "12 34", true },
        { "a", false },
        { "+1", false },
        { "1-", false },
        { "1.5", false },
        { "99999999999", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLSaisieAnneeFormatter::isAcceptedYear(QString::fromLatin1(c.text)), c.accepted) << c.text;
}

TEST(KLSaisieAnneeFormatter, WhileTypingYearCharactersStandAndOthersAreRefused)
{
    KLSaisieAnneeFormatter formatter;
    // Intermediate lets the user go on: "3454" can be a year again once a digit is deleted.
    // Invalid refuses the keystroke, as for a letter or a minus sign after a digit.
    struct Case {
        const char *text;
        QValidator::State state;
    } cases[] = {
        { "1", QValidator::Acceptable },
        { "-", QValidator::Intermediate }, // on the way to "-12"
        { "00", QValidator::Intermediate },
        { "3454", QValidator::Intermediate }, // out of range: it cannot end the edit
        { "12 34", QValidator::Acceptable },
        { "12a", QValidator::Invalid },
        { "1-", QValidator::Invalid },
    };
    for (const Case &c : cases) {
        QString text = QString::fromLatin1(c.text);
        int caret = int(text.size());
        EXPECT_EQ(formatter.validate(text, caret), c.state) << c.text;
        // validate() could change the text through its reference, so this checks that it leaves it
        // as typed.
        EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
    EXPECT_EQ(KLSaisieAnneeFormatter::stringForObjectValue(nullptr), QString());
}

} // namespace
