/*
 * Pins down the arithmetic for placing boxes by hand: size and angle conversions, one-point
 * nudges, alignment on a remembered frame and even distribution. The functions take plain numbers
 * and rectangles and return new ones, so no view is needed. Aligning depends on two earlier steps:
 * cadreAMemoriser picks the frame to remember, and memoireUtilisable decides whether it can serve.
 * Aligning and distributing both read direction 0 as one case and any other number as the second.
 */
#include "Arbres/CreationModeles/KLArbreCreationPlacement.h"

#include <gtest/gtest.h>

namespace Placement = KLArbreCreationPlacement;

TEST(KLArbreCreationPlacementTest, ASizeFieldGivesTheFrameItsPointsAndBothMargins)
{
    struct Case {
        double millimetres;
        double points;
    };
    // 72 points to the inch, 14 points each side.
    for (const Case &c : { Case { 50, 50 * 72 / 25.4 + 28 }, Case { 0, 28 }, Case { 25.4, 100 } })
        EXPECT_NEAR(Placement::tailleCadre(c.millimetres), c.points, 1e-9) << c.millimetres;
    // Worked out, 50 mm is 50 * 72 / 25.4 = 141.73 points, and 28 for the two margins makes
    // 169.73. A field at 0 still gives a frame of 28.
    EXPECT_NEAR(Placement::tailleCadre(50), 169.7, 0.05);
}

TEST(KLArbreCreationPlacementTest, TheStoredAngleTurnsTheOtherWayAndZeroStaysZero)
{
    struct Case {
        double slider;
        double stored;
    };
    // The stored angle is 360 minus the slider, so 30 becomes 330. Both 0 and 360 must give 0, as
    // a full turn is not stored as 360.
    for (const Case &c :
        { Case { 30, 330 }, Case { 0, 0 }, Case { 90, 270 }, Case { 359.5, 0.5 }, Case { 360, 0 } })
        EXPECT_DOUBLE_EQ(Placement::angleStocke(c.slider), c.stored) << c.slider;
}

TEST(KLArbreCreationPlacementTest, EachNudgeMovesOnePointOnOneAxisUpLoweringY)
{
    struct Case {
        Placement::Pas pas;
        double x;
        double y;
    };
    // Y grows downwards, so Haut is -1 and Bas is +1.
    for (const Case &c : { Case { Placement::Pas::Gauche, -1, 0 }, Case { Placement::Pas::Droite, 1, 0 },
             Case { Placement::Pas::Haut, 0, -1 }, Case { Placement::Pas::Bas, 0, 1 } }) {
        const Placement::Decalage d = Placement::decalage(c.pas);
        EXPECT_EQ(d.x, c.x) << static_cast<int>(c.pas);
        EXPECT_EQ(d.y, c.y) << static_cast<int>(c.pas);
    }
}

TEST(KLArbreCreationPlacementTest, OnlyASingleSelectedBoxIsRememberedAndOnlyASizedFrameIsAlignedOn)
{
    const QRectF cadre(12, 30, 140, 90);
    EXPECT_FALSE(Placement::cadreAMemoriser({}));
    EXPECT_EQ(Placement::cadreAMemoriser({ cadre }), cadre);
    // Two selected boxes give no frame at all, instead of the first one, since there would be no
    // single reference to align on.
    EXPECT_FALSE(Placement::cadreAMemoriser({ cadre, QRectF(0, 0, 10, 10) }));

    struct Case {
        QRectF memoire;
        bool utilisable;
    };
    // Width and height must both be above zero. The position plays no part: a frame at (0, 0) is
    // accepted as long as it has a size.
    for (const Case &c : { Case { QRectF(), false }, Case { QRectF(5, 5, 0, 40), false },
             Case { QRectF(5, 5, 40, 0), false }, Case { QRectF(0, 0, 40, 30), true }, Case { cadre, true } })
        EXPECT_EQ(Placement::memoireUtilisable(c.memoire), c.utilisable)
            << c.memoire.width() << c.memoire.height();
}

TEST(KLArbreCreationPlacementTest, AligningTakesTheRememberedSizeAndTheCoordinateOfTheReadingDirection)
{
    const QRectF memoire(100, 200, 150, 80);
    const QRectF cadre(10, 20, 60, 40);
    // For direction 0 the box keeps its x of 10 and takes y 200 from the memory; otherwise it
    // takes x 100 and keeps its y of 20. The size becomes 150 by 80 either way.
    struct Case {
        int sens;
        QRectF attendu;
    };
    // Direction 0: a common y (a row); any other: a common x (a column).
    for (const Case &c : { Case { 0, QRectF(10, 200, 150, 80) }, Case { 1, QRectF(100, 20, 150, 80) },
             Case { 2, QRectF(100, 20, 150, 80) } })
        EXPECT_EQ(Placement::aligner(cadre, memoire, c.sens), c.attendu) << c.sens;
}

TEST(KLArbreCreationPlacementTest, DistributingSpacesTheMiddleBoxesEvenlyInTheirStoredOrder)
{
    // Five boxes from 0 to 400, the middle ones anywhere, of other sizes.
    const QList<QRectF> cinq { QRectF(0, 10, 50, 30), QRectF(350, 70, 60, 20), QRectF(10, 5, 40, 40),
        QRectF(220, 90, 55, 35), QRectF(400, 15, 50, 30) };
    // The step is (400 - 0) / 4 = 100 between left edges, not between gaps, so the widths do not
    // matter. Places follow the list index: the box at x 350 is second in the list and moves to
    // 100, ahead of the one that stood at 10.
    const QList<QRectF> enX = Placement::repartir(cinq, 0);
    ASSERT_EQ(enX.size(), 5);
    EXPECT_EQ(enX.first(), cinq.first());
    EXPECT_EQ(enX.last(), cinq.last());
    const double attendus[] = { 100, 200, 300 };
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(enX[i].x(), attendus[i - 1]) << i;
        EXPECT_EQ(enX[i].y(), cinq[i].y()) << i;
        EXPECT_EQ(enX[i].size(), cinq[i].size()) << i;
    }

    // Any other direction spreads along y, x kept; a last box before the
    // first spreads the other way.
    const QList<QRectF> colonne { QRectF(5, 300, 20, 20), QRectF(7, 0, 20, 20), QRectF(9, 0, 20, 20),
        QRectF(11, 0, 20, 20) };
    // The step is signed: (0 - 300) / 3 = -100, which puts the middle boxes at y 200 and 100.
    const QList<QRectF> enY = Placement::repartir(colonne, 1);
    EXPECT_EQ(enY[1], QRectF(7, 200, 20, 20));
    EXPECT_EQ(enY[2], QRectF(9, 100, 20, 20));

    // One or two boxes: nothing moves.
    const QList<QRectF> deux { QRectF(0, 0, 10, 10), QRectF(90, 40, 10, 10) };
    // With fewer than three boxes there is no middle one to place, and the single-box list must
    // not lead to a division by its zero intervals.
    EXPECT_EQ(Placement::repartir(deux, 0), deux);
    EXPECT_EQ(Placement::repartir({ deux.first() }, 1), QList<QRectF> { deux.first() });
}

TEST(KLArbreCreationPlacementTest, TheRootAndItsParentsAreNeverDistributed)
{
    // Generations 0 and 1 are filtered out by number and the others keep their order; the gap at 4
    // is not filled in.
    EXPECT_EQ(Placement::generationsARepartir({ 0, 1, 2, 3, 5 }), (QList<qint64> { 2, 3, 5 }));
    EXPECT_TRUE(Placement::generationsARepartir({ 0, 1 }).isEmpty());
}

TEST(KLArbreCreationPlacementTest, TheSecondOrientationIsALandscapePageWithItsControlsInARow)
{
    // Both functions take the same orientation index and must agree: 0 goes with controls in a
    // column, 1 with controls in a row.
    EXPECT_EQ(Placement::disposition(0), Placement::Disposition::Colonne);
    EXPECT_EQ(Placement::orientationPapier(0), 0);
    EXPECT_EQ(Placement::disposition(1), Placement::Disposition::Rangee);
    EXPECT_EQ(Placement::orientationPapier(1), 1);
}
