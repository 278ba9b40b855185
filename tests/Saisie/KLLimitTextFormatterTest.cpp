// The length and generation-count formatters, keystroke by keystroke through
// the validator that a field calls.
#include "Saisie/KLLimitTextFormatter.h"
#include "Saisie/KLSaisieGenerationFormatter.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace
{

// The validator rewrites the text and moves the caret through its reference parameters, so a
// keystroke's outcome is these three together and not the state alone.
struct Typed {
    QValidator::State state;
    QString text;
    int caret;
};

// One keystroke: the field held `before`, the keystroke proposes `proposed`
// with the caret at `caret`.
Typed type(KLFormatterValidator &validator, const QString &before, QString proposed, int caret)
{
    // The validator learns the field's old text first, since validate() receives just the
    // proposal. The proposal is a by-value copy, so a cut made by validate() shows in the result
    // and not in the caller's string.
    validator.beginEditing(before);
    const QValidator::State state = validator.validate(proposed, caret);
    return { state, proposed, caret };
}

// One unit short of the maximum of 25 used below: one more plain letter fits exactly, while a
// character of two units would cross the limit.
const QString k24 = QStringLiteral("abcdefghijklmnopqrstuvwx");

TEST(KLLimitTextFormatter, LongerTextsAreCutToTheMaximumWithTheCaretAtTheEnd)
{
    KLLimitTextFormatter formatter;
    formatter.setMaxNombreCaracteres(25);
    const QString full = k24 + QStringLiteral("y");

    Typed t = type(formatter, full, full, 25);
    EXPECT_EQ(t.state, QValidator::Acceptable) << "exactly 25 stands";
    EXPECT_EQ(t.text, full);

    t = type(formatter, full, full + QStringLiteral("z"), 26);
    EXPECT_EQ(t.state, QValidator::Acceptable);
    EXPECT_EQ(t.text, full) << "a 26th character at the end is dropped";
    EXPECT_EQ(t.caret, 25);

    // The proposal has 26 characters: "abcZ" and the 22 from d to y. The cut takes the last one,
    // so 4 + 21 remain and y goes, not the new Z. The caret moves to 25 instead of staying at 4
    // behind the Z.
    t = type(formatter, full, QStringLiteral("abcZ") + full.mid(3), 4);
    EXPECT_EQ(t.text, QStringLiteral("abcZ") + full.mid(3, 21)) << "typed in the middle: the last one goes";
    EXPECT_EQ(t.caret, 25);

    const QString pasted = QString(40, QLatin1Char('p'));
    t = type(formatter, QString(), pasted, 40);
    EXPECT_EQ(t.text, pasted.left(25));
    EXPECT_EQ(t.caret, 25);
}

TEST(KLLimitTextFormatter, ACharacterOfTwoUnitsIsNeverCutInHalf)
{
    KLLimitTextFormatter formatter;
    formatter.setMaxNombreCaracteres(25);
    // The text would be 24 + 2 = 26 units. A plain cut at 25 would leave the high surrogate alone,
    // which is no valid character, so the cut falls back to 24 and the caret with it.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\xB3"); // two UTF-16 units

    // The emoji would straddle the limit: it goes whole.
    Typed t = type(formatter, k24, k24 + emoji, 26);
    EXPECT_EQ(t.state, QValidator::Acceptable);
    EXPECT_EQ(t.text, k24);
    EXPECT_EQ(t.caret, 24);

    // It fits whole at the limit.
    const QString fits = k24.left(23) + emoji;
    t = type(formatter, k24.left(23), fits, 25);
    EXPECT_EQ(t.text, fits);
    t = type(formatter, fits, fits + QStringLiteral("a"), 26);
    EXPECT_EQ(t.text, fits);
    EXPECT_FALSE(t.text.back().isHighSurrogate());
}

TEST(KLLimitTextFormatter, TheMaximumIsFiftyUntilAWindowSetsOneAndANegativeOneNeverCuts)
{
    KLLimitTextFormatter formatter;
    EXPECT_EQ(formatter.maxNombreCaracteres(), 50);
    // The 10 is set before awakeFromNib() to show that loading overwrites it. A window must
    // therefore set its own maximum after the load.
    formatter.setMaxNombreCaracteres(10);
    formatter.awakeFromNib();
    EXPECT_EQ(formatter.maxNombreCaracteres(), 50) << "a loaded form starts at 50 again";
    EXPECT_EQ(type(formatter, QString(), QString(50, QLatin1Char('a')), 50).state, QValidator::Acceptable);
    EXPECT_EQ(type(formatter, QString(), QString(51, QLatin1Char('a')), 51).text.size(), 50);

    // A negative maximum means no limit: 300 characters come back whole, where 50 would have cut
    // them.
    formatter.setMaxNombreCaracteres(-1);
    const QString longText(300, QLatin1Char('a'));
    EXPECT_EQ(type(formatter, QString(), longText, 300).text, longText);
    EXPECT_EQ(KLLimitTextFormatter::stringForObjectValue(nullptr), QString());
}

struct CountCase {
    const char *text;
    quint64 maximum;
    QValidator::State expected;
};

TEST(KLSaisieGenerationFormatter, CountsFromOneToTheMaximumDigitsOnly)
{
    // The value counts, not the number of characters: "007" reads as 7 and passes. Zero is
    // Intermediate because more digits can still make it a count, while a number above the maximum
    // is refused at once.
    const CountCase cases[] = {
        { "1", 999, QValidator::Acceptable },
        { "999", 999, QValidator::Acceptable },
        { "007", 999, QValidator::Acceptable },
        { "1000", 999, QValidator::Invalid },
        { "-3", 999, QValidator::Invalid },
        { "2a", 999, QValidator::Invalid },
        { "1.5", 999, QValidator::Invalid },
        { "\xd9\xa3", 999, QValidator::Invalid }, // an Arabic-Indic digit
        { "99999999999999", 999, QValidator::Invalid }, // saturates, above the maximum
        { "99", 99, QValidator::Acceptable },
        { "100", 99, QValidator::Invalid },
        // An unfinished count stands while typing but ends no edit.
        { "", 999, QValidator::Intermediate },
        { "0", 999, QValidator::Intermediate },
        { "00", 99, QValidator::Intermediate },
    };
    // A new formatter for each case keeps one case's maximum from reaching the next.
    for (const CountCase &c : cases) {
        KLSaisieGenerationFormatter formatter;
        formatter.setNombreMaxi(c.maximum);
        const QString text = QString::fromUtf8(c.text);
        const Typed t = type(formatter, QString(), text, int(text.size()));
        EXPECT_EQ(t.state, c.expected) << c.text << " max " << c.maximum;
        EXPECT_EQ(t.text, text) << "never rewritten";
    }
    EXPECT_EQ(KLSaisieGenerationFormatter().nombreMaxi(), 999u);
    // 99999999999 does not fit in 32 bits. It stops at the largest int instead of wrapping round
    // to a number that might pass the maximum.
    EXPECT_EQ(KLSaisieGenerationFormatter::countOf(QStringLiteral("99999999999")), 2147483647);
}

TEST(KLSaisieGenerationFormatter, ShowsZeroForAnEmptyOrMissingValue)
{
    EXPECT_EQ(KLSaisieGenerationFormatter::stringForObjectValue(QVariant()), QStringLiteral("0"));
    EXPECT_EQ(KLSaisieGenerationFormatter::stringForObjectValue(QString()), QStringLiteral("0"));
    // An empty list is neither a null value nor a text, yet it shows as 0 like them.
    EXPECT_EQ(
        KLSaisieGenerationFormatter::stringForObjectValue(QVariant(QStringList())), QStringLiteral("0"));
    EXPECT_EQ(KLSaisieGenerationFormatter::stringForObjectValue(12), QStringLiteral("12"));
    EXPECT_EQ(KLSaisieGenerationFormatter::stringForObjectValue(QStringLiteral("7")), QStringLiteral("7"));
}

} // namespace
