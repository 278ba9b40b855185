// The progress window over real widgets: shown on creation with an empty
// bar, indeterminate as range 0 to 0, and the 472-point bar with its cancel
// button that calls the owner's action.
#include "Application/Fenetres/KLProgressBarWindowController.h"
#include "Application/Fenetres/KLWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace
{

TEST(KLProgressBarWindowControllerTest, TheWindowShowsItsState)
{
    KLProgressBarWindowController controller;
    ASSERT_TRUE(controller.window());
    EXPECT_TRUE(controller.window()->isVisible()) << "shown once built";
    // Its owner may hide it until the work turns out long, and show it again.
    KLProgressBarWindowHandle &handle = controller;
    handle.setVisible(false);
    EXPECT_FALSE(handle.isVisible());
    EXPECT_FALSE(controller.window()->isVisible());
    handle.setVisible(true);
    EXPECT_TRUE(handle.isVisible());
    QProgressBar *bar = controller.progressBar();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_GT(bar->maximum(), 0) << "determinate";
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(controller.cancelButton()->isVisible());
    EXPECT_EQ(bar->width(), KLProgressBarWindowController::kLayoutBarWidth);

    controller.state().setTitle(QStringLiteral("Export"));
    controller.state().setMessage(QStringLiteral("Persons"));
    EXPECT_EQ(controller.titleField()->text(), QStringLiteral("Export"));
    EXPECT_EQ(controller.messageField()->text(), QStringLiteral("Persons"));

    controller.state().setModeIndeterminate();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 0) << "range 0, 0: indeterminate";
    controller.state().setProgress(0.5);
    EXPECT_EQ(bar->value() * 2, bar->maximum());

    int cancelled = 0;
    controller.state().setModeDeterminateWithMaxValue(10, [&] { ++cancelled; });
    QApplication::processEvents();
    EXPECT_EQ(bar->width(), 472);
    ASSERT_TRUE(controller.cancelButton()->isVisible());
    EXPECT_TRUE(controller.cancelButton()->isEnabled());
    EXPECT_GE(controller.cancelButton()->geometry().left(), bar->geometry().right())
        << "the button stands right of the bar";
    controller.state().setProgress(4);
    EXPECT_EQ(bar->value() * 10, bar->maximum() * 4);
    QTest::mouseClick(controller.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancelled, 1);

    controller.close();
    EXPECT_FALSE(controller.progressBar());
}

} // namespace
