// The navigation pad's buttons for a centre person: pictures and enabled
// states by group, the persons' menus with the centre person disabled, and
// the tool tips of the overlapping buttons.
#include "MainDocument/Palettes/KLNavigationPadState.h"

#include "KLLiensFamilyFixture.h"
#include "MainDocument/KLIndiNavigation.h"
#include "support/KLFamilyFileFixture.h"

#include <gtest/gtest.h>

namespace
{

using Pad = KLNavigationPadState;

class KLNavigationPadStateTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        ASSERT_TRUE(createFamilyDocument());
        family.build(familyDocument());
    }
    Pad padFor(qint64 centre)
    {
        KLIndiNavigation &navigation = *familyDocument().navigation();
        navigation.loadPCWithCodeID(centre, false);
        return Pad::fromNavigation(navigation);
    }

    KLLiensFamily family;
};

TEST_F(KLNavigationPadStateTest, ButtonsFollowTheGroupsOfTheCentrePerson)
{
    struct Case {
        const char *who;
        qint64 centre;
        // father, mother, spouses, children, siblings: picture / enabled
        std::array<bool, 5> image;
        std::array<bool, 5> enabled;
    };
    const Case cases[] = {
        // Parents, a union (selected), a child, two siblings.
        { "centre", family.centre, { true, true, true, true, true }, { true, true, true, true, true } },
        // No parents, one union, no child; alone in his siblings list.
        { "halfWife", family.halfWife, { false, false, true, false, false },
            { false, false, true, false, false } },
        // Only a father; the father alone, no union.
        { "cousinU", family.cousinU, { true, false, false, false, false },
            { true, false, false, false, false } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        const Pad pad = padFor(c.centre);
        for (int b = 0; b < Pad::kButtonCount; ++b) {
            EXPECT_EQ(pad.button(Pad::Button(b)).hasImage, c.image[size_t(b)]) << b;
            EXPECT_EQ(pad.button(Pad::Button(b)).enabled, c.enabled[size_t(b)]) << b;
            EXPECT_EQ(pad.enabledAfterFauxModal(Pad::Button(b)), c.image[size_t(b)]) << b;
        }
    }
}

TEST_F(KLNavigationPadStateTest, AUnionWithoutSelectionShowsItsPictureButStaysDisabled)
{
    KLIndiNavigation &navigation = *familyDocument().navigation();
    navigation.loadPCWithCodeID(family.halfWife, false);
    navigation.selectUnionByIndex(-1);
    const Pad pad = Pad::fromNavigation(navigation);
    EXPECT_TRUE(pad.button(Pad::kConjoints).hasImage);
    EXPECT_FALSE(pad.button(Pad::kConjoints).enabled);
    ASSERT_EQ(pad.button(Pad::kConjoints).menu.size(), 1);
    EXPECT_EQ(pad.button(Pad::kConjoints).menu[0].codeID, family.halfBrother);
}

TEST_F(KLNavigationPadStateTest, MenusListTheGroupWithTheCentrePersonDisabled)
{
    const Pad pad = padFor(family.centre);
    const QList<Pad::MenuEntry> &siblings = pad.button(Pad::kFratrie).menu;
    ASSERT_EQ(siblings.size(), 3);
    QList<qint64> ids;
    for (const Pad::MenuEntry &entry : siblings) {
        ids << entry.codeID;
        EXPECT_EQ(entry.enabled, entry.codeID != family.centre);
        EXPECT_TRUE(entry.title.startsWith(QStringLiteral("  ")));
        EXPECT_EQ(
            entry.title.mid(2), KLIndividu(entry.codeID, &familyDocument()).strNomPrenomsDatesCourtes(true));
        EXPECT_FALSE(entry.icon.isNull());
    }
    EXPECT_TRUE(ids.contains(family.centre));
    EXPECT_TRUE(ids.contains(family.sister));
    EXPECT_TRUE(ids.contains(family.halfBrother));

    const QList<Pad::MenuEntry> &spouses = pad.button(Pad::kConjoints).menu;
    ASSERT_EQ(spouses.size(), 1);
    EXPECT_EQ(spouses[0].codeID, family.wife);
    EXPECT_EQ(pad.button(Pad::kEnfants).menu.size(), 1);

    // Alone in the siblings list: no menu.
    EXPECT_TRUE(padFor(family.halfWife).button(Pad::kFratrie).menu.isEmpty());
}

TEST(KLNavigationPadStateToolTips, OverlappingButtonsNameTheirGroups)
{
    // Father top left, mother top right, spouses bottom left, children
    // bottom right, siblings in the middle over their inner corners.
    const std::array<QRect, 5> frames { QRect(0, 0, 50, 40), QRect(60, 0, 50, 40), QRect(0, 50, 50, 40),
        QRect(60, 50, 50, 40), QRect(30, 25, 50, 40) };
    const std::array<bool, 5> none {};
    const std::array<bool, 5> parents { true, true, false, false, false };
    struct Case {
        QPoint point;
        bool siblingsShown;
        std::array<bool, 5> images;
        const char *key;
    };
    const Case cases[] = {
        { { 5, 5 }, true, none, "KLLOC_PERE_CAP" },
        { { 100, 5 }, true, none, "KLLOC_MERE_CAP" },
        { { 5, 80 }, true, none, "KLLOC_CONJOINTS_PL_CAP" },
        { { 100, 80 }, true, none, "KLLOC_ENFANT_PL_CAP" },
        { { 55, 45 }, true, none, "KLLOC_FRATRIE_CAP" },
        // On the siblings' edge the corner under it answers.
        { { 30, 30 }, true, none, "KLLOC_PERE_CAP" },
        { { 55, 45 }, true, parents, "KLLOC_FRATRIE_CAP" },
        { { 55, 95 }, true, none, "" },
        // Siblings hidden: a button names its group only with its picture.
        { { 55, 45 }, false, none, "" },
        { { 5, 5 }, false, parents, "KLLOC_PERE_CAP" },
        { { 5, 80 }, false, parents, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y() << " " << c.siblingsShown);
        EXPECT_EQ(Pad::toolTipKeyAt(c.point, frames, c.siblingsShown, c.images), QLatin1String(c.key));
    }
}

} // namespace
