/*
 * Drives the closing rules of a message window with plain calls, without a window or a running
 * timer. The table test checks the action that each event answers with; the other checks the flags
 * that carry the rules from one event to the next.
 */
#include "Outils/Controls/KLGrowlState.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using Action = KLGrowlState::Action;

TEST(KLGrowlState, WhatEachSequenceOfEventsDoes)
{
    enum Event { Timer, Enter, Exit, Click, Close };
    struct Case {
        const char *name;
        std::vector<std::pair<Event, Action>> steps;
    };
    // The timer's answer depends on what came before it. With the mouse inside it is Stay, and the
    // later exit does the fade; after a click it is FadeInSteps, although the mouse has not left.
    const Case cases[] = {
        { "time runs out, mouse away", { { Timer, Action::FadeInSteps } } },
        { "mouse over when the time runs out",
            { { Enter, Action::None }, { Timer, Action::Stay }, { Exit, Action::FadeAnimated } } },
        { "mouse passes before the time runs out",
            { { Enter, Action::None }, { Exit, Action::None }, { Timer, Action::FadeInSteps } } },
        { "click under the mouse, then the timer",
            { { Enter, Action::None }, { Click, Action::FadeAnimated }, { Timer, Action::FadeInSteps } } },
        { "close button under the mouse", { { Enter, Action::None }, { Close, Action::FadeAnimated } } },
        { "close button after the time ran out under the mouse",
            { { Enter, Action::None }, { Timer, Action::Stay }, { Close, Action::FadeAnimated } } },
    };
    for (const Case &c : cases) {
        KLGrowlState state;
        for (const auto &[event, expected] : c.steps) {
            // mouseEntered() gives no action back, so an Enter step keeps this None and lists it
            // as expected.
            Action got = Action::None;
            switch (event) {
            case Timer:
                got = state.hide(false);
                break;
            case Enter:
                state.mouseEntered();
                break;
            case Exit:
                got = state.mouseExited();
                break;
            case Click:
                got = state.clicked();
                break;
            case Close:
                got = state.closeButtonClicked();
                break;
            }
            EXPECT_EQ(got, expected) << c.name << ", event " << event;
        }
    }
}

TEST(KLGrowlState, FlagsFollowTheEvents)
{
    KLGrowlState state;
    state.mouseEntered();
    EXPECT_TRUE(state.mouseInView());
    EXPECT_EQ(state.hide(false), Action::Stay);
    EXPECT_TRUE(state.shouldCloseAfterMouseExited());
    EXPECT_FALSE(state.shouldForceClosing());
    state.clicked();
    EXPECT_TRUE(state.shouldForceClosing());

    // A second state, because the first has already been clicked. The close button clears the
    // mouse flag without any exit event.
    KLGrowlState closed;
    closed.mouseEntered();
    closed.closeButtonClicked();
    EXPECT_FALSE(closed.mouseInView());
}

} // namespace
