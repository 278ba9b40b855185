/*
 * Drives a text field through focus changes, key presses and mouse clicks in a shown window, then
 * reads back its text, geometry, tooltips and the calls its delegate received. The fixture builds
 * two fields for each test, because leaving the first one, and so ending its editing, needs a
 * second one to take the focus. Refused input is seen through the alert requests recorded by the
 * scripted service. Effects that may come after the event that caused them are awaited with
 * klWaitFor, while the others are checked directly.
 */
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/KLTextFieldRules.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "support/KLScriptedServices.h"
#include "support/KLScriptedWarningPresenter.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <memory>

namespace
{

// Counts the calls so that a test can tell one report from two, or from none.
class RecordingDelegate : public KLTextFieldDelegate
{
public:
    void didBecomeFirstResponder(KLTextField *) override { ++focused; }
    void controlDidNotEndEditing(KLTextField *) override { ++refused; }
    int focused = 0;
    int refused = 0;
};

// A pixmap made from a size alone has undefined pixels, hence the fill.
QPixmap imageOfSize(int width, int height)
{
    QPixmap image(width, height);
    image.fill(Qt::red);
    return image;
}

// A window with the field under test and a second field to move the focus to.
class KLTextFieldTest : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so the bodies can rely on both
    // fields and on an active window.
    void SetUp() override
    {
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        // The layout gives both fields to the window, which deletes them; the raw pointers are
        // good for as long as m_window lives.
        field = new KLTextField;
        other = new KLTextField;
        layout->addWidget(field);
        layout->addWidget(other);
        field->setDelegate(&delegate);
        m_window->show();
        m_window->activateWindow();
        // Only an active window gives its widgets the focus; without this wait the hasFocus
        // conditions could stay false.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        // The field under test starts without the focus.
        other->setFocus();
        ASSERT_TRUE(klWaitFor([this] { return other->hasFocus(); }));
        // Showing the window may already have moved the focus through the field, so the counters
        // go back to zero. Assigning a new value keeps the address that the field was given.
        delegate = RecordingDelegate();
    }

    // Types into the field, then moves the focus to the other one.
    void typeAndLeave(const QString &text)
    {
        // A failed assertion in this helper ends the helper only, not the test that called it.
        field->setFocus();
        ASSERT_TRUE(klWaitFor([this] { return field->hasFocus(); }));
        // Removes what an earlier call left: the second call in TimeChecks must hold "25:99"
        // without the blanks before it.
        field->clear();
        QTest::keyClicks(field, text);
        other->setFocus();
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the window and its fields go while the delegate
    // and the scripted services still exist.
    KLScriptedAlertService alerts;
    KLScriptedWarningPresenter warnings;
    RecordingDelegate delegate;
    std::unique_ptr<QWidget> m_window;
    KLTextField *field = nullptr;
    KLTextField *other = nullptr;
};

TEST_F(KLTextFieldTest, InnerButtonAndTitleImageLeaveTheTextClear)
{
    field->setFixedSize(200, 20);
    QCoreApplication::processEvents();
    int clicks = 0;
    // The image is scaled to the 14 pixels left by 3 above and below in a height of 20, and keeps
    // its proportions: 45 x 14 / 30 gives the width of 21 expected below.
    field->setTitleImage(imageOfSize(45, 30));
    field->setButtonImage(imageOfSize(30, 30), [&clicks] { ++clicks; });
    // A second call keeps the first button and its action.
    int otherClicks = 0;
    field->setButtonImage(imageOfSize(8, 8), [&otherClicks] { ++otherClicks; });

    ASSERT_NE(field->innerButton(), nullptr);
    // The button is a square as high as the field, set against its right end: 200 - 20 = 180.
    EXPECT_EQ(field->innerButton()->geometry(), QRect(180, 0, 20, 20));
    EXPECT_EQ(field->innerButton()->iconSize(), QSize(14, 14));
    EXPECT_EQ(field->calculateImageFrame(), QRectF(4, 3, 21, 14));
    const QRectF text = field->calculateTextFrame(field->rect());
    EXPECT_DOUBLE_EQ(text.left(), 21 + 4);
    EXPECT_DOUBLE_EQ(text.width(), 200 - (26 + 21 + 4));
    // The margins of the line edit agree with the computed text frame: 25 on the left, 149 of text
    // and 26 on the right make up the 200.
    EXPECT_EQ(field->textMargins().left(), 25);
    EXPECT_EQ(field->textMargins().right(), 26);

    QTest::mouseClick(field->innerButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);

    // The button stays at the right end when the field grows.
    field->setFixedSize(260, 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(field->innerButton()->geometry(), QRect(240, 0, 20, 20));
}

TEST_F(KLTextFieldTest, HideRuleFollowsTheText)
{
    field->setButtonImage(imageOfSize(16, 16), {});
    field->setButtonToolTipStr(QStringLiteral("Search"));
    // Under rule 2 the single word hides the button, and the two words with two spaces between
    // them show it.
    field->setHideButton(2);
    field->setStringValue(QStringLiteral("Martin"));
    EXPECT_FALSE(field->innerButton()->isVisible());
    // The point asked for is where the button would be; while it is hidden, its tooltip is
    // withheld as well.
    EXPECT_EQ(field->toolTipAt(field->calculateButtonFrame().center()), QString());
    field->setStringValue(QStringLiteral("Jean  Martin"));
    EXPECT_TRUE(field->innerButton()->isVisible());
    EXPECT_EQ(field->toolTipAt(field->calculateButtonFrame().center()), QStringLiteral("Search"));
}

TEST_F(KLTextFieldTest, ValidDateIsShownInDisplayFormWithItsComment)
{
    field->setValidationSaisieDate(true);
    typeAndLeave(QStringLiteral("12/3/1850 (baptism)"));
    // The expected text comes from the rules themselves, so the test does not depend on how they
    // spell a date. The checks after it prove that the text did change and that the comment part
    // was kept.
    const auto expected
        = KLTextFieldRules::endEditing(QStringLiteral("12/3/1850 (baptism)"), true, false, {});
    EXPECT_EQ(field->text(), expected.text);
    EXPECT_NE(field->text(), QStringLiteral("12/3/1850 (baptism)"));
    EXPECT_TRUE(field->text().endsWith(QStringLiteral(" (baptism)")));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(delegate.refused, 0);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(KLTextFieldTest, RefusedDateAlertsKeepsTheTextAndTakesTheFocusBack)
{
    field->setValidationSaisieDate(true);
    field->setValidationSaisieHeure(true);
    typeAndLeave(QStringLiteral("zzz 99"));
    // Both conditions are awaited together, since the focus has to come back from the other field
    // after the refusal.
    ASSERT_TRUE(klWaitFor([this] { return !alerts.requests.isEmpty() && field->hasFocus(); }));
    ASSERT_EQ(alerts.requests.size(), 1); // the time check did not run
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(QStringLiteral("zzz 99")));
    EXPECT_EQ(field->text(), QStringLiteral("zzz 99"));
    EXPECT_EQ(delegate.refused, 1);

    // Return refuses the same way, without the line edit's own handling.
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(klWaitFor([this] { return alerts.requests.size() == 2; }));
    EXPECT_EQ(delegate.refused, 2);
}

TEST_F(KLTextFieldTest, TimeChecks)
{
    field->setValidationSaisieHeure(true);
    field->setDateOfTime(QStringLiteral("12/3/1850"));
    // A field holding only blanks counts as having no time to check, so it can be left freely.
    typeAndLeave(QStringLiteral("   "));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_EQ(delegate.refused, 0);

    typeAndLeave(QStringLiteral("25:99"));
    ASSERT_TRUE(klWaitFor([this] { return !alerts.requests.isEmpty(); }));
    EXPECT_TRUE(alerts.requests.first().informativeText.contains(QStringLiteral("25:99")));
    EXPECT_EQ(delegate.refused, 1);
    EXPECT_EQ(field->text(), QStringLiteral("25:99"));
}

TEST_F(KLTextFieldTest, GreyCompletionGoesOnAClickOrAnyKeyButTabAndComesBack)
{
    QTextCharFormat grey;
    grey.setForeground(KLTextFieldRules::completionColor());
    // Only "is" carries the grey format; "Par" stands for what the user typed and has to survive
    // each removal.
    KLAttributedString completion(QStringLiteral("Par"));
    completion.append(QStringLiteral("is"), grey);
    field->setRemoveAutoCompletion(true);
    field->setAttributedStringValue(completion);
    field->setCompletionAttributesString(completion);
    EXPECT_EQ(field->text(), QStringLiteral("Par")); // setting it removes the grey part

    field->showCompletion();
    EXPECT_EQ(field->text(), QStringLiteral("Paris"));
    // Only the release is sent, so no key types anything and a change of text can come only from
    // the handling of the completion.
    QTest::keyRelease(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), QStringLiteral("Paris"));
    QTest::keyRelease(field, Qt::Key_Shift);
    EXPECT_EQ(field->text(), QStringLiteral("Par"));

    field->showCompletion();
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("Par"));

    // Another field taking the focus shows it again; leaving the field after
    // typing does not (a typed change forgets the completion).
    other->setFocus();
    ASSERT_TRUE(klWaitFor([this] { return other->hasFocus(); }));
    EXPECT_EQ(field->text(), QStringLiteral("Paris"));
    field->setFocus();
    ASSERT_TRUE(klWaitFor([this] { return field->hasFocus(); }));
    // The result is "Parx" and not "Parisx": the grey letters do not end up in what the user
    // types.
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(field->text(), QStringLiteral("Parx"));
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("Parx"));
}

TEST_F(KLTextFieldTest, FocusIsReportedToTheDelegateAndPosted)
{
    int posted = 0;
    // Observing this field alone keeps focus changes of the other one out of the count.
    const auto token
        = KLNotificationCenter::defaultCenter().addObserver(KLTextFieldDidBecomeFirstResponderNotification,
            field, [&posted](const KLNotification &) { ++posted; });
    field->setFocus();
    ASSERT_TRUE(klWaitFor([this] { return field->hasFocus(); }));
    // The observer writes to a local variable, so it must be gone before the test returns.
    KLNotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(delegate.focused, 1);
}

TEST_F(KLTextFieldTest, TooltipShowsTheWholeTextOnlyWhenItDoesNotFit)
{
    field->setFixedWidth(80);
    field->setStringValue(QString());
    // Painting is what starts the delayed action; an empty text gives it nothing to do.
    field->repaint();
    EXPECT_FALSE(field->delayedActionPending());
    EXPECT_EQ(field->toolTipIfTruncated(), QString());

    const QString longText = QStringLiteral("Marie-Thérèse Eugénie de la Rochefoucauld");
    field->setStringValue(longText);
    EXPECT_EQ(field->toolTip(), longText);
    field->repaint();
    EXPECT_TRUE(field->delayedActionPending());
    // A text that fits takes away the tooltip left by the long one.
    field->setStringValue(QStringLiteral("Jo"));
    EXPECT_EQ(field->toolTip(), QString());
    field->setShowTooltipWhenTruncated(false);
    field->setTextToolTipStr(QStringLiteral("First names"));
    EXPECT_EQ(field->toolTipAt(QPointF(10, 5)), QStringLiteral("First names"));
}

TEST_F(KLTextFieldTest, ShorteningKeepsTheWholeValue)
{
    field->setFixedWidth(60);
    QCoreApplication::processEvents();
    field->setTruncatesAttributedString(true);
    const KLAttributedString whole(QStringLiteral("Marie-Thérèse Eugénie de la Rochefoucauld"));
    field->setAttributedStringValue(whole);
    // The field keeps the value it was given beside the shortened text it shows.
    EXPECT_EQ(field->fullAttributedString(), whole);
    EXPECT_TRUE(field->text().endsWith(QStringLiteral("...")));
    // Without its three dots, the shown text must be an exact beginning of the value.
    EXPECT_TRUE(whole.string().startsWith(field->text().chopped(3)));
    EXPECT_EQ(field->toolTipIfTruncated(), whole.string());

    // Widening the field shows more of it after the delayed action.
    const QString before = field->text();
    field->setFixedWidth(400);
    field->repaint();
    ASSERT_TRUE(klWaitFor([&] { return field->text() == whole.string(); }));
    EXPECT_GT(field->text().size(), before.size());
}

TEST_F(KLTextFieldTest, AShownValueInALargerFontIsShortenedToWhatIsDrawnAndShowsItsStart)
{
    // A read-only field in a small font showing a name in a larger, partly
    // bold face, as the boxes of the family core do.
    field->setReadOnly(true);
    field->setFixedWidth(110);
    QCoreApplication::processEvents();
    field->setTruncatesAttributedString(true);
    QTextCharFormat large;
    QFont font = field->font();
    // Text measured in the field's own smaller font would seem to fit when it does not, so the
    // shortening has to use the formats of the value.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    large.setFont(font);
    QTextCharFormat bold = large;
    bold.setFontWeight(QFont::Bold);
    KLAttributedString whole(QStringLiteral("Francis "), bold);
    whole.append(QStringLiteral("Frederick Octavius Augustus"), large);
    field->setAttributedStringValue(whole);

    const QString shown = field->text();
    ASSERT_TRUE(shown.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(whole.string().startsWith(shown.chopped(3)));
    // As drawn, with its formats, the text stays inside the line edit's
    // margins (2 points each side) with its cursor: the line edit never
    // scrolls it, and it starts at its first letter.
    QTextLayout layout(shown, field->font());
    layout.setFormats(field->attributedStringValue().formats());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The width is rounded up and one point is added for the cursor: 99.3 would count as 101.
    EXPECT_LE(qCeil(line.naturalTextWidth()) + 1, field->contentsRect().width() - 4);
    EXPECT_EQ(field->cursorPosition(), 0);
}

} // namespace
