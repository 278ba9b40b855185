// The progress window's state: the bar after loading, the determinate and
// indeterminate set-ups, the cancel button given by an action, and the
// test of a long operation on a fake clock.
#include "Application/KLProgressBarState.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLProgressBarStateTest, TheBarAndTheCancelButtonFollowTheSetUps)
{
    KLProgressBarState state(560);
    // As loaded: an empty determinate bar at 0 of 1, no button.
    EXPECT_FALSE(state.indeterminate());
    EXPECT_EQ(state.minimum(), 0.0);
    EXPECT_EQ(state.maximum(), 1.0);
    EXPECT_EQ(state.value(), 0.0);
    EXPECT_FALSE(state.cancelShown());
    EXPECT_EQ(state.barWidth(), 560);

    state.setModeIndeterminate();
    EXPECT_TRUE(state.indeterminate());
    state.setProgress(0.25);
    EXPECT_FALSE(state.indeterminate()) << "a value makes the bar determinate again";
    EXPECT_EQ(state.value(), 0.25);

    // Without an action the layout's bar and hidden button stay.
    state.setModeIndeterminate();
    state.setModeDeterminateWithMaxValue(40, {});
    EXPECT_FALSE(state.indeterminate());
    EXPECT_EQ(state.maximum(), 40.0);
    EXPECT_EQ(state.value(), 0.0);
    EXPECT_FALSE(state.cancelShown());
    EXPECT_EQ(state.barWidth(), 560);
    state.cancel();

    int cancelled = 0;
    state.setProgress(12);
    state.setModeDeterminateWithMaxValue(1000, [&] { ++cancelled; });
    EXPECT_EQ(state.value(), 0.0);
    EXPECT_TRUE(state.cancelShown());
    EXPECT_TRUE(state.cancelEnabled());
    EXPECT_EQ(state.barWidth(), KLProgressBarState::kBarWidthWithCancel);
    state.cancel();
    EXPECT_EQ(cancelled, 1);
}

TEST(KLProgressBarStateTest, AnOperationIsLongOnlyPastTheGivenSeconds)
{
    KLProgressBarState state(560);
    double now = 1000.0;
    state.setClock([&] { return now; });
    state.beginNow();
    EXPECT_EQ(state.dateBegin(), 1000.0);
    for (const auto &[elapsed, tooLong] :
        { std::pair { 0.0, false }, { 1.5, false }, { 2.0, false }, { 2.001, true }, { 60.0, true } }) {
        now = 1000.0 + elapsed;
        EXPECT_EQ(state.tooLongNeedAffiche(2), tooLong) << elapsed;
    }
    // The system clock counts from 1 January 2001.
    EXPECT_GT(KLProgressBarState::systemNow(), 25.0 * 365 * 86400);
}

} // namespace
