#include "Outils/Controls/Fenetres/KLButtonWithDelayedMenu.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{

class MenuDelegate : public KLButtonWithDelayedMenuDelegate
{
public:
    QMenu *menuForDelayedButton(KLButtonWithDelayedMenu *) override
    {
        ++asked;
        return menu.get();
    }
    std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
    int asked = 0;
};

void send(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(type, at, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class KLButtonWithDelayedMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        delegate.menu->addAction(QStringLiteral("Father"));
        button.setADelegate(&delegate);
        button.resize(40, 24);
        button.show();
    }
    MenuDelegate delegate;
    KLButtonWithDelayedMenu button;
};

TEST_F(KLButtonWithDelayedMenuTest, QuickClickActsAsAPlainButton)
{
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    send(&button, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(delegate.asked, 0);
    EXPECT_EQ(button.delay(), 400);
}

TEST_F(KLButtonWithDelayedMenuTest, HoldingOpensTheDelegatesMenuBelowTheButton)
{
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QSignalSpy shown(delegate.menu.get(), &QMenu::aboutToShow);
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    send(&button, QEvent::MouseMove, QPointF(12, 8)); // less than 3 points: not a drag
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(delegate.asked, 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(button.delayedMenu(), delegate.menu.get());
    EXPECT_GE(delegate.menu->pos().y(), button.mapToGlobal(QPoint(0, button.height())).y() - 1);
    // The release after the menu opened is no click.
    send(&button, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    EXPECT_EQ(clicks.count(), 0);
    delegate.menu->close();
}

TEST_F(KLButtonWithDelayedMenuTest, DraggingThreePointsAwayClicksAtOnce)
{
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    send(&button, QEvent::MouseMove, QPointF(10, 13));
    EXPECT_EQ(clicks.count(), 1);
    QSignalSpy shown(delegate.menu.get(), &QMenu::aboutToShow);
    EXPECT_FALSE(shown.wait(600));
    EXPECT_EQ(delegate.asked, 0);

    // A disabled button ignores the press.
    button.setEnabled(false);
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    send(&button, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(KLHyperlinkTextFieldTest, SingleClickSendsOnceAndDoubleClickSendsNothing)
{
    KLHyperlinkTextField link;
    link.setText(QStringLiteral("www.example.org"));
    link.show();
    QSignalSpy actions(&link, &KLHyperlinkTextField::action);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link.mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), KLHyperlinkTextField::mouseOverColor());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    send(&link, QEvent::MouseButtonPress, QPointF(5, 5));
    send(&link, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::NoButton);
    EXPECT_EQ(actions.count(), 1);
    EXPECT_FALSE(link.font().underline()); // a click gives back the look at rest
    EXPECT_EQ(link.palette().color(QPalette::WindowText), KLHyperlinkTextField::mouseExitColor());

    // The second click of a double click.
    send(&link, QEvent::MouseButtonDblClick, QPointF(5, 5));
    send(&link, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::NoButton);
    EXPECT_EQ(actions.count(), 1);
}

} // namespace
