// The position rules of the source dialog's media panel.
#include "Dictionnaires/KLSourceMediaPosition.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLSourceMediaPosition;

// After a reload the position must be an index from 0 to count - 1, or -1 for an empty list. A
// position past the end falls back to the last media: 5 in a list of 2 gives 1, and 3 in a list of
// 3 gives 2.
TEST(KLSourceMediaPositionTest, AReloadKeepsAPositionInsideTheList)
{
    struct Case {
        qint64 position, count, expected;
    };
    const Case cases[] = {
        { -1, 0, -1 }, // empty
        { 2, 0, -1 }, // emptied elsewhere
        { -1, 3, 0 }, // the first media once there are some
        { 1, 3, 1 }, { 2, 3, 2 }, { 3, 3, 2 }, // the new link of an addition before the list was read
        { 5, 2, 1 }, // links removed elsewhere: the last one
    };
    // The inputs are printed as well as the result, since the rows have no name.
    for (const Case &c : cases)
        EXPECT_EQ(afterReload(c.position, c.count), c.expected) << c.position << " of " << c.count;
}

// Positions count from 0 but the counter shows them from 1, so position 9 of 12 reads "10/12". The
// empty list needs no special text: -1 + 1 gives "0/0".
TEST(KLSourceMediaPositionTest, TheCounterAndTheLastPrincipal)
{
    EXPECT_EQ(counterText(-1, 0), QStringLiteral("0/0"));
    EXPECT_EQ(counterText(0, 1), QStringLiteral("1/1"));
    EXPECT_EQ(counterText(9, 12), QStringLiteral("10/12"));
    EXPECT_EQ(lastPrincipal({}), -1);
    EXPECT_EQ(lastPrincipal({ false, false }), -1);
    // The flags follow the order of the media. Both 0 and 2 are principal here and the later index
    // wins; -1 means that none is.
    EXPECT_EQ(lastPrincipal({ true, false, true, false }), 2);
}

// Previous and next depend on the position alone. The principal box also needs an image: the last
// row with a valid position is marked principal but is no image, so its box is both disabled and
// unchecked.
TEST(KLSourceMediaPositionTest, ControlsFollowThePositionAndTheKindOfMedia)
{
    struct Case {
        const char *name;
        qint64 position, count;
        bool isImage, principal;
        Controls expected;
    };
    // An empty Controls means that everything is off, which applies to a position past the end as
    // much as to an empty list.
    const Case cases[] = {
        { "no media", -1, 0, false, false, {} },
        { "only image", 0, 1, true, false, { false, false, true, true, false } },
        { "first of three, principal", 0, 3, true, true, { false, true, true, false, true } },
        { "middle", 1, 3, true, false, { true, true, true, true, false } },
        { "last, not an image", 2, 3, false, true, { true, false, true, false, false } },
        { "a position past the end", 3, 3, true, false, {} },
    };
    for (const Case &c : cases) {
        const Controls shown = controls(c.position, c.count, c.isImage, c.principal);
        // The five flags are compared one at a time, so a failure names the control that is wrong.
        EXPECT_EQ(shown.previous, c.expected.previous) << c.name;
        EXPECT_EQ(shown.next, c.expected.next) << c.name;
        EXPECT_EQ(shown.media, c.expected.media) << c.name;
        EXPECT_EQ(shown.principalEnabled, c.expected.principalEnabled) << c.name;
        EXPECT_EQ(shown.principalChecked, c.expected.principalChecked) << c.name;
    }
}

} // namespace
