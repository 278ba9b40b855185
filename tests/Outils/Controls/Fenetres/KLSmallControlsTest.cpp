/*
 * Tests five small widgets: a button whose menu opens on a long press, a clickable link, a view
 * used as a menu item, a text view that lets the mouse through, and a tab bar with images. Events
 * are sent one by one, so each test controls what happens between a press and its release. Results
 * are read from signal spies, counters and grabbed pixels. Where a timer or the window system has
 * to act, the test waits in the event loop, since nothing would happen otherwise.
 */
#include "Outils/Controls/Fenetres/KLButtonWithDelayedMenu.h"
#include "Outils/Controls/Fenetres/KLHyperlinkTextField.h"
#include "Outils/Controls/Fenetres/KLMenuItemView.h"
#include "Outils/Controls/Fenetres/KLNonScrollableTextView.h"
#include "Outils/Controls/Fenetres/KLTabViewItem.h"
#include "Outils/Controls/KLMenuItemViewGeometry.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidgetAction>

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
    // The delegate owns the menu and hands out a bare pointer, which is valid only as long as the
    // delegate lives.
    std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
    // Tells whether the button asked at all, which a menu that did not open would not show.
    int asked = 0;
};

// The buttons argument is the state after the event, so a release passes Qt::NoButton: the button
// just let go no longer counts as held. The event is handled before the call returns.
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
    // Declared before the button so that it outlives it: members are destroyed in reverse order.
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
    // The waits elsewhere depend on this value: 2000 leaves ample time for the menu to open, and
    // 600 is long enough to show that it does not.
    EXPECT_EQ(button.delay(), 400);
}

TEST_F(KLButtonWithDelayedMenuTest, HoldingOpensTheDelegatesMenuBelowTheButton)
{
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    // A spy records only what is emitted after it is made, so it has to exist before the press.
    // Its wait also runs the event loop, without which no timer could fire.
    QSignalSpy shown(delegate.menu.get(), &QMenu::aboutToShow);
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    // The move is 2 along each axis, about 2.8 in a straight line, so it stays under 3 by either
    // measure and the press goes on counting as held.
    send(&button, QEvent::MouseMove, QPointF(12, 8)); // less than 3 points: not a drag
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(delegate.asked, 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(button.delayedMenu(), delegate.menu.get());
    // The button's lower edge in screen coordinates, with 1 point of slack.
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
    // The distance is exactly 3, so the limit itself already counts as a drag. The click comes
    // with the move, before any release.
    send(&button, QEvent::MouseMove, QPointF(10, 13));
    EXPECT_EQ(clicks.count(), 1);
    QSignalSpy shown(delegate.menu.get(), &QMenu::aboutToShow);
    // The wait outlasts the delay of 400, so a timer left running by the press would have opened
    // the menu within it.
    EXPECT_FALSE(shown.wait(600));
    EXPECT_EQ(delegate.asked, 0);

    // A disabled button ignores the press.
    button.setEnabled(false);
    // The count of 1 below is the click of the earlier drag; the disabled button adds none.
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    send(&button, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(KLButtonWithDelayedMenuTest, AnIconWithoutAnAlternateStaysThroughClicksAndMenus)
{
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    button.setIcon(QIcon(blue));
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    send(&button, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    // An empty icon here would mean that the press or the release had put in the alternate, which
    // is not set at this point.
    EXPECT_FALSE(button.icon().isNull()) << "after a click";
    QSignalSpy shown(delegate.menu.get(), &QMenu::aboutToShow);
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    ASSERT_TRUE(shown.wait(2000));
    delegate.menu->close();
    EXPECT_FALSE(button.icon().isNull()) << "after the menu";

    // With an alternate, the press shows it and the icon at rest comes back.
    QPixmap grey(16, 16);
    grey.fill(Qt::gray);
    button.setNormalState(QIcon(blue));
    button.setAltState(QIcon(grey));
    send(&button, QEvent::MouseButtonPress, QPointF(10, 10));
    // Read right after the press, without running the event loop, so the alternate has to appear
    // at once and not when the menu opens. The point (8, 8) is the middle of the 16 by 16 picture.
    EXPECT_EQ(button.icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::gray));
    send(&button, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    EXPECT_EQ(button.icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

TEST(KLHyperlinkTextFieldTest, SingleClickSendsOnceAndDoubleClickSendsNothing)
{
    KLHyperlinkTextField link;
    link.setText(QStringLiteral("www.example.org"));
    link.show();
    QSignalSpy actions(&link, &KLHyperlinkTextField::action);
    // The enter event is made by hand, so the test does not depend on where the pointer really is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link.mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), KLHyperlinkTextField::mouseOverColor());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    send(&link, QEvent::MouseButtonPress, QPointF(5, 5));
    send(&link, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::NoButton);
    EXPECT_EQ(actions.count(), 1);
    // No leave event was sent: the click alone takes the underline and the colour away.
    EXPECT_FALSE(link.font().underline()); // a click gives back the look at rest
    EXPECT_EQ(link.palette().color(QPalette::WindowText), KLHyperlinkTextField::mouseExitColor());

    // The second click of a double click.
    send(&link, QEvent::MouseButtonDblClick, QPointF(5, 5));
    // Together with the click above this is the full order of a double click: press, release,
    // double click, release. The first release sent the action, so the second has to leave the
    // count at 1.
    send(&link, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::NoButton);
    EXPECT_EQ(actions.count(), 1);
}

QIcon redIcon()
{
    // One flat colour, so that scaling the icon cannot change the pixel compared at its centre.
    QPixmap red(34, 34);
    red.fill(Qt::red);
    return QIcon(red);
}

TEST(KLMenuItemViewTest, DrawsItsIconLowAndALightGreyFrame)
{
    KLMenuItemView view;
    // The height of 90 leaves free space above the icon, where the point at y 20 can show that the
    // icon stands low.
    view.resize(200, 90);
    const QRectF bounds = view.rect();
    // The points come from the geometry functions and not from fixed numbers, so they follow a
    // change of the layout.
    const QPoint inFrame = KLMenuItemViewGeometry::frame(bounds).topLeft().toPoint();
    const QPoint iconCentre = KLMenuItemViewGeometry::iconFrame(bounds).center().toPoint();
    const QPoint aboveIcon(iconCentre.x(), 20);

    // Without an icon only the frame is drawn.
    QImage plain = view.grab().toImage();
    EXPECT_EQ(plain.pixelColor(inFrame), QColor(Qt::lightGray));
    // Both points show the same background, which is not the frame's grey. Red at the lower point
    // later on can then come only from the icon.
    EXPECT_EQ(plain.pixelColor(iconCentre), plain.pixelColor(aboveIcon));
    EXPECT_NE(plain.pixelColor(iconCentre), QColor(Qt::lightGray));

    view.setIcone(redIcon());
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixelColor(iconCentre), QColor(Qt::red));
    // The icon stands in the lower part of a tall view.
    EXPECT_NE(shown.pixelColor(aboveIcon), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(inFrame), QColor(Qt::lightGray));
}

TEST(KLMenuItemViewTest, ReleaseClosesItsMenuThenCallsTheTarget)
{
    QMenu menu;
    auto *view = new KLMenuItemView;
    view->resize(200, 58);
    auto *item = new QWidgetAction(&menu);
    // The action takes over the view and is itself a child of the menu, so neither is deleted
    // here.
    item->setDefaultWidget(view);
    menu.addAction(item);
    QAction target;
    QSignalSpy triggered(&target, &QAction::triggered);
    // Starts as true, so the check below also fails if the target is never called.
    bool menuOpenWhenCalled = true;
    // Notes the state of the menu at the moment of the call, which is how the order, close first
    // and then call, becomes visible.
    QObject::connect(&target, &QAction::triggered, [&] { menuOpenWhenCalled = menu.isVisible(); });
    view->setCible(&target);
    // The name of a slot of QAction. Calling it makes the target emit triggered, which the spy
    // counts.
    view->setSelecteur("trigger");

    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(klWaitFor([&] { return menu.isVisible(); }));
    // No press is sent before it: the release alone has to be enough to choose the item.
    send(view, QEvent::MouseButtonRelease, QPointF(20, 20), Qt::NoButton);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(menuOpenWhenCalled);
    EXPECT_FALSE(menu.isVisible());

    // Without a target the release only closes the menu.
    view->setCible(nullptr);
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(klWaitFor([&] { return menu.isVisible(); }));
    send(view, QEvent::MouseButtonRelease, QPointF(20, 20), Qt::NoButton);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(triggered.count(), 1);
}

// The widget behind the text view: counts the mouse events it is given.
class Backdrop : public QWidget
{
public:
    int presses = 0;
    int releases = 0;
    int contextMenus = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void contextMenuEvent(QContextMenuEvent *) override { ++contextMenus; }
};

class KLNonScrollableTextViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStringList lines;
        // Sixty lines are far more than a view 80 high can show. The scrolling test needs this
        // surplus.
        for (int i = 1; i <= 60; ++i)
            lines << QStringLiteral("Line %1 of the notes about Jean Dupont").arg(i);
        text = new KLNonScrollableTextView(&backdrop);
        text->setPlainText(lines.join(QLatin1Char('\n')));
        // The text covers only the upper left part of the backdrop. The points used by the mouse
        // test, up to (150, 70), all lie over it, so what the backdrop counts has come through the
        // text.
        text->setGeometry(0, 0, 160, 80);
        backdrop.resize(200, 120);
        backdrop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
    }
    Backdrop backdrop;
    KLNonScrollableTextView *text = nullptr;
};

TEST_F(KLNonScrollableTextViewTest, MouseEventsReachTheWidgetBehind)
{
    // The events go to the window and not to the text view, so that Qt looks for the widget under
    // the point as it does for a real mouse. Sent to the text directly, they would skip that
    // search.
    QWindow *window = backdrop.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(backdrop.presses, 1);
    EXPECT_EQ(backdrop.releases, 1);

    // A drag over the text selects nothing.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(window, QPoint(150, 70));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 70));
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_EQ(backdrop.presses, 2);

    // A right click opens no menu of the text's own.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    // Sent straight to the text this time, so that it has to decline the menu by itself even when
    // the event does reach it.
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(20, 10), text->mapToGlobal(QPoint(20, 10)));
    QCoreApplication::sendEvent(text, &context);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(KLNonScrollableTextViewTest, NothingCanBeSelected)
{
    for (const QKeySequence &keys : { QKeySequence(QKeySequence::SelectAll),
             QKeySequence(Qt::SHIFT | Qt::Key_Down), QKeySequence(QKeySequence::SelectEndOfDocument) }) {
        // The keys of the standard shortcuts depend on the platform, so the key and its modifiers
        // are taken from the sequence's first combination.
        const QKeyCombination combination = keys[0];
        QTest::keyClick(text, combination.key(), combination.keyboardModifiers());
        EXPECT_FALSE(text->textCursor().hasSelection()) << keys.toString().toStdString();
    }
    // A selection asked by code becomes the empty range at the start.
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(5);
    // KeepAnchor leaves the anchor at 5, so the cursor asks for the text from 5 to 40. The view
    // goes to 0 and not to either end of that range.
    cursor.setPosition(40, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_EQ(text->textCursor().position(), 0);
}

TEST_F(KLNonScrollableTextViewTest, NeverScrollsNorTakesTheFocusOrADrop)
{
    QScrollBar *bar = text->verticalScrollBar();
    // A precondition: with nothing to scroll, the value would be 0 anyway and the checks below
    // would prove nothing.
    ASSERT_GT(bar->maximum(), 0); // the text is longer than the view
    bar->setValue(bar->maximum());
    EXPECT_EQ(bar->value(), 0);
    // In a text edit this normally scrolls until the cursor is in sight, so it tests a way of
    // scrolling that does not touch the bar directly.
    text->moveCursor(QTextCursor::End);
    EXPECT_EQ(bar->value(), 0);
    // An angle of -360 is three notches downwards at 120 each. It goes to the viewport, where a
    // scroll area receives its wheel events.
    QWheelEvent wheel(QPointF(20, 20), text->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -360),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(text->viewport(), &wheel);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(text->acceptDrops());
    EXPECT_FALSE(text->viewport()->acceptDrops());

    // Tab goes from one field to the next over the text.
    auto *before = new QLineEdit(&backdrop);
    auto *after = new QLineEdit(&backdrop);
    // The text stands between the two fields in the tab order, so reaching the second field with a
    // single Tab means that it was passed over.
    QWidget::setTabOrder(before, text);
    QWidget::setTabOrder(text, after);
    // Children added to a parent already on screen stay hidden until they are shown, and a hidden
    // field cannot take the focus.
    before->show();
    after->show();
    backdrop.activateWindow();
    before->setFocus();
    ASSERT_TRUE(klWaitFor([&] { return before->hasFocus(); }));
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_FALSE(text->hasFocus());
}

QImage redImage()
{
    QImage red(12, 24, QImage::Format_ARGB32);
    red.fill(Qt::red);
    return red;
}

// A template so that a plain tab bar and the tested one get the same tabs. No layout sizes them,
// hence the resize to their own hint.
template <typename Bar> void addTabs(Bar &bar)
{
    bar.addTab(QStringLiteral("Events"));
    bar.addTab(QStringLiteral("Notes"));
    bar.resize(bar.sizeHint());
}

TEST(KLTabViewItemTest, WithoutImagesDrawsLikeAPlainTabBar)
{
    QTabBar plain;
    KLTabViewItem tabs;
    addTabs(plain);
    addTabs(tabs);
    // Stops here if the sizes differ, as the images compared next could then not be equal.
    ASSERT_EQ(tabs.size(), plain.size());
    EXPECT_EQ(tabs.grab().toImage(), plain.grab().toImage());
    EXPECT_TRUE(tabs.imageFrame(0).isNull());
}

TEST(KLTabViewItemTest, ImageDrawnJustLeftOfTheLabel)
{
    KLTabViewItem tabs;
    addTabs(tabs);
    const int plainWidth = tabs.sizeHint().width();
    tabs.setImage(0, redImage());
    // The tab makes room for the image.
    EXPECT_GT(tabs.sizeHint().width(), plainWidth);
    // The bar keeps its old size when the hint grows, so it has to be resized before the frames
    // are read.
    tabs.resize(tabs.sizeHint());

    const QRectF label = tabs.labelFrame(0);
    const QRectF image = tabs.imageFrame(0);
    // For a QRectF the right edge is left plus width, so equal values mean that the image and the
    // label touch without a gap.
    EXPECT_EQ(image.right(), label.left());
    EXPECT_TRUE(QRectF(tabs.tabRect(0)).contains(image));
    const QImage shown = tabs.grab().toImage();
    EXPECT_EQ(shown.pixelColor(image.center().toPoint()), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(label.center().toPoint() + QPoint(0, 0)), QColor(Qt::red));
    EXPECT_TRUE(tabs.imageFrame(1).isNull());

    // The image stays with its tab when tabs come, go and move.
    tabs.insertTab(0, QStringLiteral("Sources"));
    // The image belongs to "Events", whose index goes 0, 1, 2, 1: inserting "Sources" pushes it to
    // 1, the move puts it after "Notes" at 2, and removing "Sources" brings it back to 1. The
    // neighbours are checked too, so an image left behind at an old index would be noticed.
    EXPECT_FALSE(tabs.image(1).isNull());
    tabs.moveTab(1, 2);
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Events"));
    EXPECT_FALSE(tabs.image(2).isNull());
    EXPECT_TRUE(tabs.image(1).isNull());
    tabs.removeTab(0);
    EXPECT_FALSE(tabs.image(1).isNull());
    EXPECT_TRUE(tabs.image(0).isNull());
}

} // namespace
