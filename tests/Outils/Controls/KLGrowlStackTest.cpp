#include "Outils/Controls/KLGrowlStack.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace
{

const QRect kScreen(0, 0, 800, 600);
const QSize kStandard(KLGrowlStack::kWindowWidth, KLGrowlStack::kWindowHeight);

// Shows windows one after the other as the controller does: each placed
// among those shown before it, then added to the list.
QList<QRect> showAll(const QRect &area, const QList<QSize> &sizes, QList<QRect> shown = {})
{
    for (const QSize &size : sizes)
        shown.append(KLGrowlStack::placement(area, size, shown));
    return shown;
}

TEST(KLGrowlStack, ThreeMessagesStackDownFromTheTopRightCorner)
{
    const QList<QRect> frames = showAll(kScreen, { kStandard, kStandard, kStandard });
    EXPECT_EQ(frames[0], QRect(490, 30, 300, 75)); // 10 from the right, 30 from the top
    EXPECT_EQ(frames[1], QRect(490, 113, 300, 75)); // 8 apart
    EXPECT_EQ(frames[2], QRect(490, 196, 300, 75));

    // The same on a screen that does not start at the origin.
    const QRect offset(1920, -200, 1280, 1024);
    const QList<QRect> second = showAll(offset, { kStandard, kStandard });
    EXPECT_EQ(second[0], QRect(1920 + 1280 - 300 - 10, -200 + 30, 300, 75));
    EXPECT_EQ(second[1], QRect(2890, -200 + 30 + 75 + 8, 300, 75));
}

TEST(KLGrowlStack, ANewMessageTakesTheGapThatAClosedOneLeft)
{
    QList<QRect> shown = showAll(kScreen, { kStandard, kStandard });
    shown.removeFirst();
    const QRect next = KLGrowlStack::placement(kScreen, kStandard, shown);
    EXPECT_EQ(next, QRect(490, 30, 300, 75));
    EXPECT_EQ(shown[0], QRect(490, 113, 300, 75));

    // With the middle one of three gone, the next goes into the middle.
    QList<QRect> three = showAll(kScreen, { kStandard, kStandard, kStandard });
    three.removeAt(1);
    EXPECT_EQ(KLGrowlStack::placement(kScreen, kStandard, three).top(), 113);
}

TEST(KLGrowlStack, AMessageNeverCoversOneListedBeforeTheWindowThatPushedIt)
{
    // Shown: A at the top, then B below it; A closes; C takes the top. The
    // list now holds B (113) before C (30). A new message pushed down by C
    // must not stop on B.
    QList<QRect> shown = showAll(kScreen, { kStandard, kStandard });
    shown.removeFirst();
    shown = showAll(kScreen, { kStandard }, shown);
    const QRect next = KLGrowlStack::placement(kScreen, kStandard, shown);
    EXPECT_EQ(next.top(), 196);
    for (const QRect &frame : shown)
        EXPECT_FALSE(frame.intersects(next)) << frame.top();
}

TEST(KLGrowlStack, TallerWindowsPushTheNextOnesFurther)
{
    const QList<QRect> frames = showAll(kScreen, { QSize(300, 111), kStandard });
    EXPECT_EQ(frames[0], QRect(490, 30, 300, 111));
    EXPECT_EQ(frames[1].top(), 30 + 111 + 8);
}

TEST(KLGrowlStack, TheWindowGrowsOnlyForAMessageThatDoesNotFit)
{
    const std::pair<int, int> cases[] = { { 0, 75 }, { 20, 75 }, { 34, 75 }, { 35, 86 }, { 60, 111 } };
    for (const auto &[textHeight, windowHeight] : cases)
        EXPECT_EQ(KLGrowlStack::windowHeightForMessage(textHeight), windowHeight) << textHeight;
}

TEST(KLGrowlStack, MessageHeightFollowsTheWrapping)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    const int oneLine = KLGrowlStack::messageTextHeight(QStringLiteral("Date in the future"), font);
    const QString longText = QStringLiteral("Dupont Jean ").repeated(40);
    const int wrapped = KLGrowlStack::messageTextHeight(longText, font);
    EXPECT_GT(oneLine, 0);
    EXPECT_LE(oneLine, KLGrowlStack::kMessageHeight);
    EXPECT_GT(wrapped, 3 * oneLine);
    EXPECT_EQ(KLGrowlStack::messageTextHeight(longText, font, 1000) < wrapped, true);
}

TEST(KLGrowlStack, TheListKeepsTheShownWindowsInOrderPerSurface)
{
    KLGrowlStack stack;
    int a = 0, b = 0, c = 0, host = 0;
    stack.append(&a, QRect(490, 30, 300, 75));
    stack.append(&b, QRect(10, 30, 300, 75), &host);
    stack.append(&c, QRect(490, 113, 300, 75));
    stack.append(&a, QRect(0, 0, 1, 1)); // already there: kept once, unchanged
    EXPECT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.framesOn(nullptr), (QList<QRect> { QRect(490, 30, 300, 75), QRect(490, 113, 300, 75) }));
    EXPECT_EQ(stack.framesOn(&host), QList<QRect> { QRect(10, 30, 300, 75) });

    EXPECT_TRUE(stack.remove(&a));
    EXPECT_FALSE(stack.remove(&a)); // a second removal changes nothing
    EXPECT_FALSE(stack.contains(&a));
    ASSERT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.entries()[0].window, &b);
    EXPECT_EQ(stack.entries()[1].window, &c);
}

} // namespace
