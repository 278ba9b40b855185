/*
 * Real key, mouse, wheel and scroll bar events are sent to a cover flow view, and the tests then
 * read the selection, the caption and what the delegate was told. The fixture builds a new view,
 * controller and delegate for each test, and models() supplies the rows. Loading a list that is
 * not empty already selects a row, so the delegate's record starts with 0 before any input. The
 * last test turns to the shading instead and checks its geometry and its pixels.
 */
#include "Outils/Controls/Fenetres/CoverFlowController.h"
#include "Outils/Controls/Fenetres/CoverFlowControllerDelegate.h"
#include "Outils/Controls/Fenetres/CoverFlowView.h"
#include "Outils/Controls/Fenetres/KLCoverFlowGradientView.h"
#include "Outils/Controls/KLCoverFlowLayout.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace
{

// Both bases matter: setADelegate also takes a plain QObject, so the interface is what tells a
// delegate that answers from one that does not.
class SelectionDelegate : public QObject, public CoverFlowControllerDelegate
{
public:
    // Indexes in the order told, repeats included, so a test checks the number of calls along with
    // the values.
    QList<int> selections;
    void coverFlowSelectionDidChange(int index) override { selections.append(index); }
};

QList<QVariantMap> models(int count)
{
    QList<QVariantMap> items;
    for (int i = 0; i < count; ++i) {
        QImage image(40, 30, QImage::Format_RGB32);
        // The hue rises by 40 a row (0, 40, 80 and so on). Hues must stay below 360, so this gives
        // valid colours for up to nine rows; the tests ask for five at most.
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        items.append({ { QStringLiteral("image"), image },
            { QStringLiteral("name"), QStringLiteral("Model %1").arg(i) } });
    }
    return items;
}

class CoverFlowControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_view = std::make_unique<CoverFlowView>();
        m_view->resize(600, 300);
        m_controller = std::make_unique<CoverFlowController>(m_view.get());
        m_controller->setADelegate(&m_delegate);
        m_view->show();
    }

    // Runs after each test, even one that has called invalidate itself, so invalidate must bear a
    // second call.
    void TearDown() override { m_controller->invalidate(); }

    // Declared first and so destroyed last: the controller goes before the view it was given, and
    // both go before the delegate.
    SelectionDelegate m_delegate;
    std::unique_ptr<CoverFlowView> m_view;
    std::unique_ptr<CoverFlowController> m_controller;
};

TEST_F(CoverFlowControllerTest, TheBrowserIsSetUpWithCaptionPictureKeyAndScrollBar)
{
    EXPECT_DOUBLE_EQ(m_controller->delayForSelectionChangeCallback(), 0);
    EXPECT_EQ(m_view->imageKeyPath(), QStringLiteral("image"));
    EXPECT_TRUE(m_view->showsScrollbar());
    QLabel *caption = m_controller->caption();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->parentWidget(), m_view.get());
    EXPECT_EQ(caption->width(), 400);
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(caption->textInteractionFlags(), Qt::NoTextInteraction);
}

TEST_F(CoverFlowControllerTest, TheCaptionFollowsTheSelectionAndIsEmptyWithoutAName)
{
    QList<QVariantMap> items = models(3);
    // Only the middle row loses its name, so the caption has to clear at row 1 and fill again at
    // row 2.
    items[1].remove(QStringLiteral("name"));
    m_controller->loadImages(items);
    EXPECT_EQ(m_view->selectionIndex(), 0);
    EXPECT_EQ(m_controller->caption()->text(), QStringLiteral("Model 0"));
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    EXPECT_EQ(m_view->selectionIndex(), 1);
    EXPECT_TRUE(m_controller->caption()->text().isEmpty());
    QTest::keyClick(m_view.get(), Qt::Key_End);
    EXPECT_EQ(m_controller->caption()->text(), QStringLiteral("Model 2"));
    // The caption lies under the pictures.
    const KLCoverFlowLayout layout(m_view->size(), 3, 2);
    EXPECT_GE(m_controller->caption()->y(), layout.itemTop() + layout.itemSide());
}

TEST_F(CoverFlowControllerTest, SelectionChangesReachOnlyADelegateThatAnswers)
{
    m_controller->loadImages(models(5));
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    QTest::keyClick(m_view.get(), Qt::Key_Left);
    QTest::keyClick(m_view.get(), Qt::Key_Home);
    QTest::keyClick(m_view.get(), Qt::Key_Home); // no change, nothing told
    // The first 0 comes from loadImages; the first four keys add 1, 2, 1 and 0.
    EXPECT_EQ(m_delegate.selections, (QList<int> { 0, 1, 2, 1, 0 }));

    // A delegate without the operation, then none: nothing is told, nothing breaks.
    QObject silent;
    m_controller->setADelegate(&silent);
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    m_controller->setADelegate(nullptr);
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    // The selection itself still moves from 0 to 2 over the two presses.
    EXPECT_EQ(m_view->selectionIndex(), 2);

    // After invalidate the delegate is let go.
    m_controller->setADelegate(&m_delegate);
    // The real delegate was set again just before, so that invalidate has something to let go of.
    // The key press after it must leave the five recorded entries as they are.
    m_controller->invalidate();
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    EXPECT_EQ(m_delegate.selections.size(), 5);
    EXPECT_EQ(m_controller->aDelegate(), nullptr);
}

TEST_F(CoverFlowControllerTest, AClickTheWheelAndTheScrollBarSelectAndTheRowScrollsThere)
{
    m_controller->loadImages(models(5));
    const KLCoverFlowLayout layout(m_view->size(), 5, 0);
    const double middleY = layout.itemTop() + layout.itemSide() / 2;
    // The picture just right of the middle one.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
        QPoint(int(m_view->width() / 2 + layout.itemSide() / 2 + 5), int(middleY)));
    EXPECT_EQ(m_view->selectionIndex(), 1);
    // The selection changes at once but the row slides there over time, so position() has to be
    // waited for.
    ASSERT_TRUE(klWaitFor([&] { return m_view->position() == 1.0; }));

    // A wheel notch is 120 units, so -240 is two notches down and takes the selection from 1 to 3.
    QWheelEvent down(QPointF(300, 100), m_view->mapToGlobal(QPointF(300, 100)), QPoint(), QPoint(0, -240),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view.get(), &down);
    EXPECT_EQ(m_view->selectionIndex(), 3);

    // Five rows give a scroll bar range of 0 to 4, one step a row, and its value follows the
    // selection.
    EXPECT_EQ(m_view->scrollBar()->maximum(), 4);
    EXPECT_EQ(m_view->scrollBar()->value(), 3);
    m_view->scrollBar()->setValue(4);
    EXPECT_EQ(m_view->selectionIndex(), 4);
    // The wheel's two notches arrive as one change, from 1 straight to 3, with no 2 in between.
    EXPECT_EQ(m_delegate.selections, (QList<int> { 0, 1, 3, 4 }));
}

TEST_F(CoverFlowControllerTest, AShorterListKeepsTheSelectionInsideIt)
{
    m_controller->loadImages(models(5));
    QTest::keyClick(m_view.get(), Qt::Key_End);
    // Row 4 was selected; a list of two has no such row, so the selection falls back to its last
    // one, 1. An empty list leaves -1.
    m_controller->loadImages(models(2));
    EXPECT_EQ(m_view->selectionIndex(), 1);
    EXPECT_EQ(m_controller->caption()->text(), QStringLiteral("Model 1"));
    m_controller->loadImages({});
    EXPECT_EQ(m_view->selectionIndex(), -1);
    EXPECT_TRUE(m_controller->caption()->text().isEmpty());
}

TEST_F(CoverFlowControllerTest, TheShadingCoversTheBrowserDarkAtTheEndsAndClearInTheMiddle)
{
    m_view->resize(500, 200);
    KLCoverFlowGradientView *shade = m_view->gradientView();
    EXPECT_EQ(shade->geometry(), m_view->rect());

    QWidget white;
    white.resize(500, 100);
    white.setAutoFillBackground(true);
    QPalette palette = white.palette();
    palette.setColor(QPalette::Window, Qt::white);
    white.setPalette(palette);
    KLCoverFlowGradientView gradient(&white);
    gradient.resize(500, 100);
    // Grabbing the parent also paints its child, so the picture shows the shading over plain
    // white.
    const QImage shown = white.grab().toImage();
    EXPECT_EQ(shown.pixelColor(250, 50), QColor(Qt::white));
    // The middle fifth of 500 pixels runs from 200 to 300, so 230 must still be pure white.
    EXPECT_EQ(shown.pixelColor(230, 50), QColor(Qt::white)); // inside the middle fifth
    EXPECT_LT(shown.pixelColor(2, 50).lightness(), 80);
    EXPECT_LT(shown.pixelColor(497, 50).lightness(), 80);
    // Pixel 100 lies nearer the end than 180, so it must be darker: the shade fades towards the
    // middle.
    EXPECT_LT(shown.pixelColor(100, 50).lightness(), shown.pixelColor(180, 50).lightness());
}

} // namespace
