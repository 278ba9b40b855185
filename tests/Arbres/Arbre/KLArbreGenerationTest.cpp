// Generation rows: the index from box identifier to box, the order of rows
// and the measures the layout asks of a row.
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{

// A person box whose background image has fixed margins, so that a row can
// be measured without image files.
class KLBoxWithMargins : public KLArbreCaseIndividuView
{
public:
    // The base class gets a frame of the needed size at the origin, while the two overrides answer
    // with the stored values, so a measure can be worked out by hand. The appearance is set here
    // because a test changes the background type through apparence() straight after construction.
    KLBoxWithMargins(qint64 id, const QSizeF &needed, double margins)
        : KLArbreCaseIndividuView(QRectF(QPointF(), needed), nullptr)
        , m_needed(needed)
        , m_margins(margins)
    {
        setCaseID(id);
        setApparence(std::make_shared<KLArbreCaseApparence>());
    }
    QSizeF tailleNecessaire() const override { return m_needed; }
    double sommeMargesHauteBasseImgFond() const override { return m_margins; }

private:
    QSizeF m_needed;
    double m_margins;
};

std::shared_ptr<KLArbreCaseIndividuView> box(qint64 id, const QRectF &frame = QRectF(0, 0, 120, 60))
{
    auto made = std::make_shared<KLArbreCaseIndividuView>(frame, nullptr);
    made->setCaseID(id);
    // The same rectangle serves as frame and as working frame, so boxes placed by a test have
    // known coordinates to measure.
    made->setTempFrame(frame);
    return made;
}

TEST(KLArbreGenerationTest, AnEmptyRowMeasuresNothingAndFindsNothing)
{
    KLArbreGeneration row;
    EXPECT_EQ(row.numGeneration(), 0);
    EXPECT_EQ(row.hauteurCaseMaxi(nullptr), 0);
    EXPECT_EQ(row.hauteurCaseMaxiAvecRotation(nullptr), 0);
    EXPECT_EQ(row.maxPointGenerationPourArbre(nullptr).y(), 0);
    row.calculeHauteurMoyenne();
    row.calculeHauteurApproximativePourCasesFixes();
    // Zero, a negative number and the largest 64-bit value must each miss cleanly, as any of them
    // may reach the lookup.
    for (qint64 id : { qint64(0), qint64(1), qint64(-1), std::numeric_limits<qint64>::max() })
        EXPECT_EQ(row.caseByID(id), nullptr) << id;
    EXPECT_EQ(row.caseAtIndex(0), nullptr);
    EXPECT_EQ(row.indexOfCase(nullptr), -1);
}

TEST(KLArbreGenerationTest, ParentsAreFoundByTheChildsIdentifier)
{
    // The father of box n is numbered 2n and the mother 2n + 1. Child 5 therefore leads to 10 and
    // 11, and child 4 to 8, so the row searched must be the one above the child's.
    KLArbreGeneration grandparents;
    grandparents.setNumGeneration(2);
    for (qint64 id : { 8, 9, 10, 11 })
        grandparents.addCase(box(id));
    // Identifiers beyond 32 bits are their own keys.
    const qint64 large = (qint64(1) << 40) + 3;
    grandparents.addCase(box(large * 2));
    grandparents.addCase(box(large * 2 + 1));

    ASSERT_NE(grandparents.casePereWithEnfantId(5), nullptr);
    EXPECT_EQ(grandparents.casePereWithEnfantId(5)->caseID(), 10);
    EXPECT_EQ(grandparents.caseMereWithEnfantId(5)->caseID(), 11);
    EXPECT_EQ(grandparents.casePereWithEnfantId(4)->caseID(), 8);
    EXPECT_EQ(grandparents.casePereWithEnfantId(large)->caseID(), large * 2);
    EXPECT_EQ(grandparents.caseMereWithEnfantId(large)->caseID(), large * 2 + 1);
    // The father would be 12, which is not in the row.
    EXPECT_EQ(grandparents.casePereWithEnfantId(6), nullptr);
    // A child identifier whose parents would leave the 64-bit range.
    EXPECT_EQ(grandparents.casePereWithEnfantId(std::numeric_limits<qint64>::max()), nullptr);
    // Half the maximum, rounded down, is the last child whose mother still fits: 2 × (2^62 − 1) +
    // 1 is exactly the 64-bit maximum. The number is valid, but no such box was added.
    EXPECT_EQ(grandparents.caseMereWithEnfantId(std::numeric_limits<qint64>::max() / 2), nullptr);
    // Identifiers 2^32 apart do not meet in the index.
    EXPECT_EQ(grandparents.caseByID(10 + (qint64(1) << 32)), nullptr);

    // Positions follow the order of adding, here 8, 9, 10, 11, so 9 is at 1 and 11 at 3.
    EXPECT_EQ(grandparents.indexOfCase(grandparents.caseByID(9)), 1);
    EXPECT_EQ(grandparents.caseAtIndex(3)->caseID(), 11);
}

TEST(KLArbreGenerationTest, ABoxAddedAgainUnderAnIdentifierTakesTheRecordOver)
{
    KLArbreGeneration row;
    // Two distinct boxes share identifier 7. The list keeps both, which makes three entries with
    // box 6, while the index answers with the one added last. A null box is ignored.
    const auto first = box(7);
    const auto second = box(7);
    row.addCase(first);
    row.addCase(box(6));
    row.addCase(second);
    EXPECT_EQ(row.arrayCases().size(), 3);
    EXPECT_EQ(row.caseByID(7), second.get());
    row.addCase(nullptr);
    EXPECT_EQ(row.arrayCases().size(), 3);

    // Replacing the list must rebuild the index too: 7 disappears from it and 2 leads to the new
    // second box.
    row.setArrayCases({ box(3), box(2) });
    EXPECT_EQ(row.caseByID(7), nullptr);
    EXPECT_EQ(row.caseByID(2), row.caseAtIndex(1));
}

TEST(KLArbreGenerationTest, AfterInvalidationTheRowHasNoBoxes)
{
    KLArbreGeneration row;
    const auto kept = box(3);
    // The box needs an appearance beforehand, otherwise finding none after the invalidation would
    // prove nothing.
    kept->setApparence(std::make_shared<KLArbreCaseApparence>());
    row.addCase(kept);
    row.invalidate();
    EXPECT_TRUE(row.arrayCases().isEmpty());
    EXPECT_EQ(row.caseByID(3), nullptr);
    EXPECT_EQ(kept->apparence(), nullptr); // the box was invalidated too
}

TEST(KLArbreGenerationTest, RowsSortOldestAncestorsFirstAndDeepestDescendantsLast)
{
    QList<std::shared_ptr<KLArbreGeneration>> rows;
    for (qint64 number : { 0, 2, -1, 1 }) {
        rows.append(std::make_shared<KLArbreGeneration>());
        rows.last()->setNumGeneration(number);
    }
    KLArbreGeneration::sortGenerations(rows);
    QList<qint64> numbers;
    for (const auto &row : rows)
        numbers.append(row->numGeneration());
    EXPECT_EQ(numbers, (QList<qint64> { 2, 1, 0, -1 }));
    // A higher generation number compares as smaller, which puts it first: 2 against 1 gives -1,
    // and 0 against 1 gives 1.
    EXPECT_EQ(rows[0]->compare(*rows[1]), -1);
    EXPECT_EQ(rows[2]->compare(*rows[1]), 1);
    EXPECT_EQ(rows[2]->compare(*rows[2]), 0);
}

TEST(KLArbreGenerationTest, TheTallestBoxCountsItsImageMarginsInAVerticalTree)
{
    KLArbreGeneration row;
    // Were the margins counted for a plain background, this box would measure 70 + 30 = 100 and
    // win over the 80 of the other.
    auto plain = std::make_shared<KLBoxWithMargins>(2, QSizeF(200, 70), 30);
    auto pictured = std::make_shared<KLBoxWithMargins>(3, QSizeF(120, 60), 20);
    pictured->apparence()->setTypeFond(KLArbreCaseApparence::kTypeFondImage);
    row.addCase(plain);
    row.addCase(pictured);

    KLRecordingArbreHost host;
    KLArbreInfo vertical;
    vertical.setOrientation(0);
    KLArbre verticalTree(nullptr, &host, vertical);
    // 60 + 20 for the pictured box beats 70 for the plain one, whose margins
    // are not counted.
    EXPECT_EQ(row.hauteurCaseMaxi(&verticalTree), 80);

    KLArbreInfo horizontal;
    horizontal.setOrientation(1);
    KLArbre horizontalTree(nullptr, &host, horizontal);
    // In a horizontal tree the measure is taken across the boxes' width, so 200 wins over 120.
    EXPECT_EQ(row.hauteurCaseMaxi(&horizontalTree), 200);
}

TEST(KLArbreGenerationTest, RowMeasuresComeFromTheWorkingFrames)
{
    KLArbreGeneration row;
    // Bottom edges are at 160, 180 and 130, so the lowest point is 180. The heights 60, 90 and 30
    // have a maximum of 90 and a mean of 60, which is written into each box of the row.
    row.addCase(box(1, QRectF(0, 100, 120, 60)));
    row.addCase(box(2, QRectF(140, 90, 120, 90)));
    row.addCase(box(3, QRectF(280, 100, 120, 30)));
    // The rotated coordinates are computed per box before the row is measured; the row measures
    // read them.
    for (const auto &b : row.arrayCases())
        b->calculeCoordsAvecRotation();

    EXPECT_EQ(row.maxPointGenerationPourArbre(nullptr).y(), 180);
    EXPECT_EQ(row.hauteurCaseMaxiAvecRotation(nullptr), 90);
    row.calculeHauteurMoyenne();
    for (const auto &b : row.arrayCases())
        EXPECT_EQ(b->moyenneHauteurCases(), 60);

    // A box turned a quarter round stands as high as it was wide.
    auto turned = box(4, QRectF(0, 0, 120, 60));
    // The appearance must exist before its angle can be set. The angle is given both to the
    // appearance and to the frame, and the coordinates are recomputed last, so that they take it
    // into account. The comparison allows a tiny error for the trigonometry.
    turned->setApparence(std::make_shared<KLArbreCaseApparence>());
    turned->apparence()->setRotationAngle(90);
    turned->setFrameCenterRotation(90);
    turned->calculeCoordsAvecRotation();
    row.addCase(turned);
    EXPECT_NEAR(row.hauteurCaseMaxiAvecRotation(nullptr), 120, 1e-9);
}

} // namespace
