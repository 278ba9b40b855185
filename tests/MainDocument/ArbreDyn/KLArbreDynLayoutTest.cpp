/*
 * Checks the geometry of the dynamic tree on plain numbers, without a widget or a document.
 * positionne() takes the background size, the number of generations, the content of the boxes, the
 * id of the child and the widths of the two link texts, and returns the frames, arrows and links;
 * traits() then derives the connecting lines from the frames. Box j stands for Sosa number j + 1,
 * which ties parents, children and generations together by arithmetic. The expected sizes are
 * worked out again here from the column width.
 */
#include "MainDocument/ArbreDyn/KLArbreDynLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KLArbreDynLayout;

namespace
{

// Every box of the shown generations holds a person with parents.
std::array<Case, kNbCases> fullTree(int generations)
{
    // Boxes beyond the shown generations keep their zero values and so hold nobody. Ids are 1000 +
    // j, so that a tag seen in a result tells which box it came from.
    std::array<Case, kNbCases> cases {};
    for (int j = 0; j < nbCasesForGenerations(generations); ++j)
        cases[j] = { 1000 + j, true, true };
    return cases;
}

const QSizeF kBounds(1010, 710); // an inset area of 990 x 690

} // namespace

TEST(KLArbreDynLayoutTest, BoxNumberingFollowsSosa)
{
    struct Row {
        int box, pere, mere, enfant, generation;
    };
    // The parents of box j are 2j + 1 and 2j + 2: box 6 gives 13 and 14, and its child is box 2.
    // Box 0 counts as its own child, and box 62 still names parents 125 and 126, past the last
    // box, so callers must check the range.
    const Row rows[] = {
        { 0, 1, 2, 0, 1 },
        { 1, 3, 4, 0, 2 },
        { 2, 5, 6, 0, 2 },
        { 3, 7, 8, 1, 3 },
        { 6, 13, 14, 2, 3 },
        { 14, 29, 30, 6, 4 },
        { 15, 31, 32, 7, 5 },
        { 30, 61, 62, 14, 5 },
        { 31, 63, 64, 15, 6 },
        { 62, 125, 126, 30, 6 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.box);
        EXPECT_EQ(casePere(row.box), row.pere);
        EXPECT_EQ(caseMere(row.box), row.mere);
        EXPECT_EQ(caseEnfant(row.box), row.enfant);
        EXPECT_EQ(generationOfCase(row.box), row.generation);
    }
    EXPECT_EQ(nbCasesForGenerations(4), 15);
    EXPECT_EQ(nbCasesForGenerations(6), kNbCases);
    EXPECT_EQ(premiereCaseGeneration(6), 31);
}

TEST(KLArbreDynLayoutTest, SettingIsClampedToFourToSixGenerations)
{
    // The setting is added to 4 and held between 4 and 6. The largest 64-bit value is there
    // because adding 4 to it before limiting it would overflow.
    const std::pair<qint64, int> rows[] = { { -1, 4 }, { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 6 }, { 9, 6 },
        { std::numeric_limits<qint64>::min(), 4 }, { std::numeric_limits<qint64>::max(), 6 } };
    for (const auto &[setting, generations] : rows)
        EXPECT_EQ(nbGenerationsForSetting(setting), generations) << setting;
}

TEST(KLArbreDynLayoutTest, TextLinesAndFontSizeOfABox)
{
    const std::pair<qint64, int> lines[] = { { 1, 4 }, { 2, 4 }, { 4, 4 }, { 5, 2 }, { 6, 1 } };
    for (const auto &[generation, count] : lines)
        EXPECT_EQ(nbLignesTexte(generation), count) << generation;
    // Both limits belong to the larger size: a height of exactly 20 gives 15 and exactly 15 gives
    // 13.
    const std::pair<qreal, qreal> sizes[]
        = { { 30, 15 }, { 20, 15 }, { 19.9, 13 }, { 15, 13 }, { 14.9, 12 }, { 2, 12 } };
    for (const auto &[height, size] : sizes)
        EXPECT_EQ(taillePolice(height), size) << height;
}

TEST(KLArbreDynLayoutTest, SizesAndColumnsByGeneration)
{
    const qreal H = 690;
    // Height divisor by generation.
    const qreal divisor[] = { 0, 6, 7, 8, 10, 18, 34 };
    for (int generations : { 4, 5, 6 }) {
        SCOPED_TRACE(generations);
        const Result result = positionne(kBounds, generations, fullTree(generations), 0, {});
        ASSERT_EQ(result.nbGenerations, generations);
        // For four generations c is 247, the whole part of 247.5, which makes the centre box 370.5
        // wide.
        const qreal c = std::trunc(990.0 / generations);
        const qreal widths[] = { 0, 1.5 * c, 1.2 * c, 0.98 * c, 0.98 * c, 0.98 * c, 0.98 * c };
        qreal x[7] = { 0, 20, std::trunc(10 + c / 2.2), 0, 0, 0, 0 };
        // Each step is cut to a whole number before the next, and the expected values must do it
        // in the same order. For four generations the columns start at 20, 122, 455 and 714.
        x[3] = std::trunc(std::trunc(x[2] + 0.3 * c) + 1.05 * c);
        for (int g = 4; g <= 6; ++g)
            x[g] = std::trunc(x[g - 1] + 1.05 * c);

        for (int j = 0; j < kNbCases; ++j) {
            const QRectF &frame = result.cases[j];
            const int g = generationOfCase(j);
            SCOPED_TRACE(j);
            if (g > generations) {
                EXPECT_TRUE(frame.isNull());
                continue;
            }
            EXPECT_DOUBLE_EQ(frame.width(), widths[g]);
            EXPECT_DOUBLE_EQ(frame.height(), H / divisor[g]);
            EXPECT_DOUBLE_EQ(frame.x(), x[g]);
            // Inside the background, below the previous box of its generation.
            EXPECT_GE(frame.top(), 0);
            EXPECT_LE(frame.bottom(), kBounds.height());
            // The first box of a generation has no neighbour above it; the box before it in the
            // array belongs to another column.
            if (j != premiereCaseGeneration(g)) {
                EXPECT_GT(frame.top(), result.cases[j - 1].bottom());
            }
        }
        // Centre person vertically centred; father above, mother below it.
        EXPECT_DOUBLE_EQ(result.cases[0].center().y(), H / 2 + 10);
        // With four generations the second column starts at 122, inside the width of the centre
        // box, which ends at 390.5. Only the vertical distance keeps the parents clear of it.
        EXPECT_LT(result.cases[1].bottom(), result.cases[0].top());
        EXPECT_GT(result.cases[2].top(), result.cases[0].bottom());
        // Each generation stands to the right of its children's column.
        for (int g = 2; g <= generations; ++g)
            EXPECT_GT(x[g], x[g - 1]);
    }
}

TEST(KLArbreDynLayoutTest, NothingIsLaidOutBeforeTheFirstLoad)
{
    // Unlike the setting, a number of generations outside 4 to 6 is not brought into range: the
    // result is empty, even with full boxes and a child.
    for (int generations : { 0, -1, 3, 7 }) {
        const Result result = positionne(kBounds, generations, fullTree(6), 5, { 50, 50 });
        EXPECT_EQ(result.nbGenerations, 0);
        EXPECT_TRUE(result.cases[0].isNull());
        EXPECT_TRUE(result.fleches.isEmpty());
        EXPECT_TRUE(result.liens.isEmpty());
        EXPECT_TRUE(traits(result.cases, generations).isEmpty());
    }
    // A background of no size gives boxes of no size, never a failure.
    const Result empty = positionne(QSizeF(0, 0), 4, fullTree(4), 0, {});
    EXPECT_EQ(empty.cases[0].width(), 0);
}

TEST(KLArbreDynLayoutTest, ArrowsGoToTheMainChildAndToTheLastGenerationsParents)
{
    for (int generations : { 4, 5, 6 }) {
        SCOPED_TRACE(generations);
        std::array<Case, kNbCases> cases = fullTree(generations);
        const int first = premiereCaseGeneration(generations);
        // One ancestor of the last generation without parents, one empty.
        cases[first].hasParents = false;
        cases[first + 1] = { 0, true, false };
        const Result result = positionne(kBounds, generations, cases, 77, {});
        // One arrow goes back and one goes forward for each box of the last generation except the
        // two changed above: 1 + 8 - 2 = 7 for four generations.
        ASSERT_EQ(result.fleches.size(), 1 + nbCasesGeneration(generations) - 2);

        const Fleche &back = result.fleches.first();
        const QRectF &box0 = result.cases[0];
        EXPECT_EQ(back.index, 0);
        // The tag is the person the arrow leads to, here the child, and the second tag is the
        // centre person.
        EXPECT_EQ(back.tag, 77);
        EXPECT_EQ(back.tag2, 1000);
        EXPECT_EQ(back.tooltipKey, "KLLOC_DYNAMIQUE_GEN_PREC");
        // Left of the centre box, touching it, around its middle.
        EXPECT_DOUBLE_EQ(back.origin.x() + kFlecheSize, box0.left());
        EXPECT_NEAR(back.origin.y() + kFlecheSize / 2, box0.center().y(), 1.5);

        for (int n = 1; n < result.fleches.size(); ++n) {
            const Fleche &forward = result.fleches[n];
            // The two boxes without an arrow are the first of their generation, so arrow n belongs
            // to the box two further on than n - 1. With four generations arrow 1 stands at box 9.
            // The arrow numbers themselves run on without a gap.
            const int j = first + n + 1;
            const QRectF &box = result.cases[j];
            EXPECT_EQ(forward.index, n);
            EXPECT_EQ(forward.tag, 1000 + j);
            EXPECT_EQ(forward.tag2, 1000 + j);
            EXPECT_EQ(forward.tooltipKey, "KLLOC_DYNAMIQUE_GEN_SUIV");
            // Just right of its box, around its middle.
            EXPECT_DOUBLE_EQ(forward.origin.x(), box.right() + 1);
            EXPECT_NEAR(forward.origin.y() + kFlecheSize / 2, box.center().y(), 0.5);
        }
    }
    // No child: no backward arrow, and the forward ones start at 1.
    const Result orphan = positionne(kBounds, 6, fullTree(6), 0, {});
    ASSERT_EQ(orphan.fleches.size(), 32);
    EXPECT_EQ(orphan.fleches.first().index, 1);
    EXPECT_EQ(orphan.fleches.last().index, 32);
}

TEST(KLArbreDynLayoutTest, CreateParentLinksInEmptyBoxesOfPresentChildren)
{
    std::array<Case, kNbCases> cases = fullTree(4);
    cases[1] = { 0, true, false }; // missing father of the centre person
    cases[3] = { 0, true, false }; // father's parents: empty boxes of an
    cases[4] = { 0, true, false }; // empty child, no link
    cases[14] = { 0, true, false }; // missing mother of box 6
    // The two numbers are the text widths, 60 for the father's link and 70 for the mother's. Only
    // boxes 1 and 14 get a link, since both have a child who is present.
    const Result result = positionne(kBounds, 4, cases, 0, { 60, 70 });
    ASSERT_EQ(result.liens.size(), 2);

    const Lien &pere = result.liens[0];
    EXPECT_EQ(pere.caseIndex, 1);
    EXPECT_EQ(pere.textKey, "KLLOC_DYNAMIQUE_CREER_NEW_INDI_PERE");
    const QRectF &box1 = result.cases[1];
    // Centred in the box, 10 points wider than the text on each side.
    const qreal marge = std::trunc((box1.width() - 60) / 2 - 10);
    EXPECT_EQ(pere.frame, QRectF(marge, box1.height() / 2 - 7, box1.width() - 2 * marge, 15));

    const Lien &mere = result.liens[1];
    EXPECT_EQ(mere.caseIndex, 14);
    EXPECT_EQ(mere.textKey, "KLLOC_DYNAMIQUE_CREER_NEW_INDI_MERE");
    EXPECT_DOUBLE_EQ(mere.frame.center().x(), result.cases[14].width() / 2);

    // Too long a text for the box: the margin stays at 7 points.
    const Result narrow = positionne(kBounds, 4, cases, 0, { 5000, 5000 });
    // With a width of 5000 the formula gives a negative margin, and the minimum takes over on both
    // sides.
    for (const Lien &lien : narrow.liens) {
        const QRectF &box = narrow.cases[lien.caseIndex];
        EXPECT_EQ(lien.frame.left(), kMargeMinLien);
        EXPECT_DOUBLE_EQ(lien.frame.right(), box.width() - kMargeMinLien);
    }

    // No centre person: no link anywhere.
    std::array<Case, kNbCases> nobody {};
    // Fifteen empty boxes fill four generations. An empty centre leaves no present child for a
    // link to start from, and no person for an arrow.
    for (int j = 0; j < 15; ++j)
        nobody[j] = { 0, true, false };
    EXPECT_TRUE(positionne(kBounds, 4, nobody, 0, { 60, 70 }).liens.isEmpty());
    EXPECT_TRUE(positionne(kBounds, 4, nobody, 0, { 60, 70 }).fleches.isEmpty());
}

TEST(KLArbreDynLayoutTest, LinesJoinEveryShownBoxToItsParents)
{
    for (int generations : { 4, 5, 6 }) {
        SCOPED_TRACE(generations);
        const Result result = positionne(kBounds, generations, fullTree(generations), 0, {});
        const QList<Trait> lines = traits(result.cases, generations);
        // Every box but those of the last generation sends out two lines, so four generations give
        // 2 x 7 = 14.
        ASSERT_EQ(lines.size(), 2 * (nbCasesForGenerations(generations - 1)));
        for (const Trait &line : lines) {
            // Both control points are the same point, halfway across and at the height of the
            // line's end, so the curve reaches the parent's box level.
            EXPECT_EQ(line.control1, line.control2);
            EXPECT_DOUBLE_EQ(line.control1.x(), (line.start.x() + line.end.x()) / 2);
            EXPECT_DOUBLE_EQ(line.control1.y(), line.end.y());
        }
        const QRectF &box0 = result.cases[0];
        // From the top and the bottom edge of the centre box.
        EXPECT_DOUBLE_EQ(lines[0].start.y(), box0.top() + 2);
        EXPECT_DOUBLE_EQ(lines[1].start.y(), box0.bottom() - 2);
        EXPECT_EQ(lines[0].end, QPointF(result.cases[1].left() + 2, result.cases[1].center().y()));
        EXPECT_EQ(lines[1].end, QPointF(result.cases[2].left() + 2, result.cases[2].center().y()));
        // Then from the middle of each right edge to the parents' left edges.
        const Trait &last = lines.last();
        // This is the last box of the generation before the last, box 6 for four generations. Its
        // line to the mother, box 14, closes the list.
        const int k = nbCasesForGenerations(generations - 1) - 1;
        EXPECT_EQ(last.start, QPointF(result.cases[k].right(), result.cases[k].center().y()));
        EXPECT_EQ(last.end.x(), result.cases[caseMere(k)].left() + 2);
    }
}
