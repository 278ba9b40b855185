/*
 * Checks the rules of a text field as functions of their arguments: when the inner button hides,
 * where button, image and text go, how a long text is shortened, which characters come from
 * completion, and how dates and times are checked when editing ends. The shortening tests pass in
 * their own measuring functions, so the expected cut points do not depend on a font. Completed
 * characters are told from typed ones by their colour, on which both withoutCompletion and edited
 * depend.
 */
#include "Outils/Controls/KLTextFieldRules.h"
#include "Dates/KLDate.h"
#include "support/KLSameAttributedText.h"

#include <gtest/gtest.h>

namespace
{

using Outcome = KLTextFieldRules::EndEditing::Outcome;

// Every character is 1 point wide.
qreal oneEach(const QString &text)
{
    return text.size();
}

QTextCharFormat colored(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    return format;
}

TEST(KLTextFieldRulesTest, HideRulesOfTheInnerButton)
{
    struct Case {
        int rule;
        const char *text;
        bool hidden;
    };
    // Rule 1 hides the button for blank text. Rule 2 hides it for a single word as well, and
    // spaces around the word do not count: "  Martin  " hides it, "Jean Martin" does not. The
    // other numbers tried, 0, 3 and -1, leave it shown.
    const Case cases[] = {
        { 0, "", false },
        { 0, "one", false },
        { 1, "", true },
        { 1, " \t ", true },
        { 1, ".", false },
        { 2, "", true },
        { 2, "Martin", true },
        { 2, "  Martin  ", true },
        { 2, "Jean  Martin", false },
        { 2, "Jean Martin", false },
        { 3, "", false },
        { 3, "Martin", false },
        { -1, "", false },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KLTextFieldRules::buttonHidden(c.rule, QString::fromUtf8(c.text)), c.hidden)
            << "rule " << c.rule << " text '" << c.text << "'";
    }
}

TEST(KLTextFieldRulesTest, ButtonImageAndTextFramesOfATwentyPointField)
{
    const QSizeF field(200, 20);
    const QRectF button = KLTextFieldRules::buttonFrame(field, true);
    EXPECT_EQ(button, QRectF(180, 0, 20, 20));
    EXPECT_TRUE(KLTextFieldRules::buttonFrame(field, false).isNull());

    // A title image 30 points high (45 wide) is scaled to 14 points, in proportion.
    const QSizeF fitted = KLTextFieldRules::fittedImageSize(QSizeF(45, 30), field.height());
    EXPECT_DOUBLE_EQ(fitted.height(), 14);
    // The height shrinks from 30 to 14, so the width becomes 45 * 14 / 30 = 21.
    EXPECT_DOUBLE_EQ(fitted.width(), 21);
    const QRectF image = KLTextFieldRules::imageFrame(field, fitted);
    EXPECT_DOUBLE_EQ(image.x(), 4);
    EXPECT_DOUBLE_EQ(image.center().y(), 10); // centred vertically
    // An image small enough is kept as it is.
    EXPECT_EQ(KLTextFieldRules::fittedImageSize(QSizeF(10, 12), 20), QSizeF(10, 12));
    EXPECT_TRUE(KLTextFieldRules::imageFrame(field, QSizeF()).isNull());

    const QRectF text
        = KLTextFieldRules::textFrame(QRectF(QPointF(0, 0), field), button.width(), image.width());
    EXPECT_DOUBLE_EQ(text.left(), image.width() + 4); // right of the image
    // With the 21 wide image this is 200 - (26 + 21 + 4) = 149. The text runs from 25 to 174 and
    // leaves 6 points before the button at 180.
    EXPECT_DOUBLE_EQ(text.width(), 200 - (26 + image.width() + 4));
    EXPECT_LE(text.right(), button.left()); // clear of the button
    // Zero widths stand for no button and no image, so the rectangle comes back whole, offset
    // included.
    EXPECT_EQ(KLTextFieldRules::textFrame(QRectF(5, 1, 100, 20), 0, 0), QRectF(5, 1, 100, 20));
}

TEST(KLTextFieldRulesTest, ShorteningKeepsTheLongestBeginningThatFits)
{
    const KLAttributedString full(QStringLiteral("Marguerite"), colored(Qt::blue));
    struct Case {
        qreal width;
        const char *shown;
    };
    // The text plus 5 points must fit: 10 characters need 15 points.
    const Case cases[] = {
        { 15, "Marguerite" }, { 14.9, "Margue..." }, { 13, "Margu..." }, { 9, "M..." }, { 8, "..." },
        { 2, "..." }, // even "..." does not fit: it stays alone
    };
    for (const Case &c : cases) {
        // The ellipsis counts as 3 points here. At width 14.9 the kept beginning of n characters
        // must satisfy n + 3 + 5 <= 14.9, which gives 6.
        const KLAttributedString shortened = KLTextFieldRules::truncated(full, c.width, oneEach);
        EXPECT_EQ(shortened.string(), QString::fromUtf8(c.shown)) << "width " << c.width;
    }
    // The kept characters keep their attributes; the ellipsis has none.
    const KLAttributedString shortened = KLTextFieldRules::truncated(full, 9, oneEach);
    EXPECT_EQ(shortened.formatAt(0).foreground().color(), QColor(Qt::blue));
    EXPECT_FALSE(shortened.formatAt(1).hasProperty(QTextFormat::ForegroundBrush));

    // The same result as dropping one character at a time, whatever the widths.
    const auto uneven = [](const QString &text) {
        qreal width = 0;
        for (QChar c : text)
            width += c == QLatin1Char('m') ? 3 : c == QLatin1Char('.') ? 0.5 : 1.25;
        return width;
    };
    // The whole string is 5 * 3 + 5 * 1.25 = 21.25 wide and needs 26.25 with the 5 extra points,
    // so every width in the loop shortens it.
    const KLAttributedString mixed(QStringLiteral("mamimumemo"));
    for (qreal width = 0; width < 25; width += 0.5) {
        QString expected = mixed.string();
        if (width < uneven(expected) + 5) {
            expected = mixed.string() + QStringLiteral("...");
            // Each pass drops the last kept character with the ellipsis, then puts the ellipsis
            // back. The loop must stop at "..." alone, because left(-1) returns the whole string
            // and the text would grow again.
            while (expected != QStringLiteral("...") && width < uneven(expected) + 5)
                expected = expected.left(expected.size() - 4) + QStringLiteral("...");
        }
        EXPECT_EQ(KLTextFieldRules::truncated(mixed, width, uneven).string(), expected) << "width " << width;
    }
}

TEST(KLTextFieldRulesTest, CompletionCharactersAndTypedChanges)
{
    // The red run shows that having a colour is not enough to count as completion; it has to be
    // the completion colour.
    KLAttributedString value(QStringLiteral("Par"));
    value.append(QStringLiteral("is"), colored(KLTextFieldRules::completionColor()));
    value.append(QStringLiteral(" (75)"), colored(Qt::red));
    KLAttributedString kept(QStringLiteral("Par"));
    kept.append(QStringLiteral(" (75)"), colored(Qt::red));
    EXPECT_TRUE(klSameAttributedText(KLTextFieldRules::withoutCompletion(value), kept));
    const KLAttributedString plain(QStringLiteral("Paris"));
    EXPECT_TRUE(klSameAttributedText(KLTextFieldRules::withoutCompletion(plain), plain));

    // A character typed after "Par" keeps the completion after it, still grey.
    const KLAttributedString typed = KLTextFieldRules::edited(value, QStringLiteral("Parxis (75)"));
    EXPECT_EQ(typed.string(), QStringLiteral("Parxis (75)"));
    // Index 3 is the typed "x". It must not take the grey of the "is" that follows, or
    // withoutCompletion would remove it with the completion.
    EXPECT_FALSE(typed.formatAt(3).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(typed.formatAt(4).foreground().color(), KLTextFieldRules::completionColor());
    EXPECT_EQ(KLTextFieldRules::withoutCompletion(typed).string(), QStringLiteral("Parx (75)"));
    // Deleting and replacing everything.
    EXPECT_EQ(KLTextFieldRules::edited(value, QString()).string(), QString());
    EXPECT_TRUE(KLTextFieldRules::edited(value, QStringLiteral("x")).formats().isEmpty());
}

TEST(KLTextFieldRulesTest, EndOfEditingChecksDatesThenTimes)
{
    QString shown;
    // The display form is taken from KLDate, so the expected results below follow its format. The
    // test stops here if the date is not accepted, since the table would then compare against a
    // meaningless text.
    ASSERT_TRUE(KLDate::isDateStringValide(QStringLiteral("12/3/1850"), shown));
    ASSERT_FALSE(shown.isEmpty());

    struct Case {
        const char *text;
        bool date;
        bool time;
        Outcome outcome;
        QString result;
        QString alert;
    };
    const QString typedWithComment = QStringLiteral(" 12/3/1850  (baptism) ");
    // A comment in parentheses is kept apart from the date: the date takes its display form, the
    // two spaces before "(baptism)" stay, and the outer spaces go. Refused text comes back exactly
    // as typed, while the alert for " 25:99 " shows it trimmed. A lone "9" becomes "9:00", and
    // blank text passes the time check unchanged.
    const Case cases[] = {
        { "", true, false, Outcome::Accepted, QString(), QString() },
        { "(no date known)", true, false, Outcome::Accepted, QStringLiteral("(no date known)"), QString() },
        { " 12/3/1850  (baptism) ", true, false, Outcome::Accepted, shown + QStringLiteral("  (baptism)"),
            QString() },
        { "zzz 99", true, false, Outcome::RefusedDate, QStringLiteral("zzz 99"), QStringLiteral("zzz 99") },
        // A refused date stops before the time check.
        { "zzz 99", true, true, Outcome::RefusedDate, QStringLiteral("zzz 99"), QStringLiteral("zzz 99") },
        { "   ", false, true, Outcome::Accepted, QStringLiteral("   "), QString() },
        { " 25:99 ", false, true, Outcome::RefusedTime, QStringLiteral(" 25:99 "), QStringLiteral("25:99") },
        { "9", false, true, Outcome::Accepted, QStringLiteral("9:00"), QString() },
        { "zzz 99", false, false, Outcome::Accepted, QStringLiteral("zzz 99"), QString() },
    };
    for (const Case &c : cases) {
        const auto check = KLTextFieldRules::endEditing(
            QString::fromUtf8(c.text), c.date, c.time, QStringLiteral("12/3/1850"));
        EXPECT_EQ(check.outcome, c.outcome) << c.text;
        EXPECT_EQ(check.text, c.result) << c.text;
        EXPECT_EQ(check.alertText, c.alert) << c.text;
    }
    // A valid date is handed on to the warning about future dates.
    EXPECT_EQ(KLTextFieldRules::endEditing(typedWithComment, true, false, QString()).futureCheck,
        QStringLiteral("12/3/1850"));
}

} // namespace
