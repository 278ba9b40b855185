// The real-valued slider and the stepper of the tree settings palette: the
// exact value kept, held to the bounds, and only the user's moves reported.

#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Arbres/Fenetres/KLArbreStepper.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace
{

TEST(KLArbreDoubleSliderTest, KeepsTheExactValueAndReportsOnlyTheUsersMoves)
{
    KLArbreDoubleSlider slider;
    QSignalSpy moves(&slider, &KLArbreDoubleSlider::doubleValueChanged);
    slider.setDoubleRange(42.5, 340.2);
    EXPECT_EQ(slider.minimum(), 4250);
    EXPECT_EQ(slider.maximum(), 34020);
    slider.setDoubleValue(57.6);
    EXPECT_EQ(slider.doubleValue(), 57.6);
    EXPECT_EQ(slider.value(), 5760);
    // Held to the bounds, as the range changes too.
    slider.setDoubleValue(400);
    EXPECT_EQ(slider.doubleValue(), 340.2);
    slider.setDoubleRange(0, 130);
    EXPECT_EQ(slider.doubleValue(), 130);
    EXPECT_TRUE(moves.isEmpty());

    // The user's move: the position read in the value's unit.
    slider.setValue(1234);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.first().first().toDouble(), 12.34);
    EXPECT_EQ(slider.doubleValue(), 12.34);
    // A key moves by a hundredth of the range.
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.doubleValue(), 13.64);
}

TEST(KLArbreDoubleSliderTest, TheStepperStopsAtItsBounds)
{
    KLArbreStepper stepper;
    stepper.setRange(0, 100);
    stepper.setValue(250);
    EXPECT_EQ(stepper.value(), 100);
    QSignalSpy changes(&stepper, &KLArbreStepper::valueChanged);
    stepper.btnPlus()->click();
    EXPECT_TRUE(changes.isEmpty());
    stepper.btnMoins()->click();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().first().toInt(), 99);
    stepper.setValue(0);
    stepper.btnMoins()->click();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(stepper.value(), 0);
}

} // namespace
