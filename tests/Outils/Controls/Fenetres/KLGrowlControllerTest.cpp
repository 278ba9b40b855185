/*
 * Notice windows are opened through a KLGrowlController and followed through their life: place in
 * the stack, size, fade, time-out, mouse handling and removal. The fixture gives the controller a
 * settings file of its own, a beeper that only counts and a display time of a minute, so nothing
 * closes unless a test asks for it. A closing window lives on for a moment before it is deleted,
 * so tests hold it in a QPointer and run events until that turns null. The stack is shared by the
 * whole process, which is why each fixture test must leave it empty. Separate tests cover the
 * notification service and the choice of presentation.
 */
#include "Outils/Controls/Fenetres/KLGrowlController.h"
#include "Outils/Controls/Fenetres/KLGrowlView.h"
#include "Outils/Controls/Fenetres/KLGrowlWindow.h"
#include "Outils/Controls/KLGrowlStack.h"
#include "Outils/Plateforme/KLDefaultSettings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

namespace
{

// Runs the event loop until the condition holds or two seconds have passed.
bool waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(2000);
    // The condition is tested before any event runs, so one that already holds returns at once.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Handles what is pending for at most 10 ms, then looks at the condition again, so the
        // deadline is checked even under a steady flow of events.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Lets pending events run for a while (nothing is expected to happen meanwhile).
void settle(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The event goes straight to the widget, so the tests do not depend on where the real pointer is.
void sendEnter(QWidget *widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Sends only the release, without a press, because the release is what the view acts on. The point
// (150, 40) lies inside the smallest notice, 300 by 75.
void sendClick(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at(150, 40);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

class KLGrowlControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_defaults = std::make_unique<KLUserDefaults>(m_dir.filePath(QStringLiteral("Kinloom.ini")));
        // The file in the temporary directory starts empty, so values come from these registered
        // defaults until a test sets its own.
        m_defaults->registerDefaults(KLDefaultSettings::defaultsForLanguage(QStringLiteral("en")));
        m_controller = std::make_unique<KLGrowlController>();
        m_controller->setUserDefaults(m_defaults.get());
        m_controller->setBeeper([this] { ++m_beeps; });
        m_controller->setDisplayDuration(60000); // only the tests that want it time out
    }

    void TearDown() override
    {
        // Destroyed here and not with the other members, so that the shared stack can be checked
        // afterwards.
        m_controller.reset();
        EXPECT_EQ(KLGrowlStack::shared().count(), 0); // the controller takes its windows along
    }

    // Opens a notice and returns its window. The list is in order of opening and not of place on
    // the screen, so last() is the new window even when it has taken a freed place higher up.
    KLGrowlWindow *show(const QString &message = QStringLiteral("A date in the future"),
        KLGrowlController::ClickContext click = {})
    {
        m_controller->klGrowlAlertWithMessage(message, QStringLiteral("Kinloom"), std::move(click));
        const QList<KLGrowlWindow *> windows = KLGrowlController::shownWindows();
        return windows.isEmpty() ? nullptr : windows.last();
    }

    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }
    // QRect::right() is one less than left plus width, hence the + 1. On a screen 800 wide that
    // starts at 0, the window's left edge is 800 - 300 - 10 = 490.
    static QRect expectedFrame(int top, int height = 75)
    {
        return QRect(screen().right() + 1 - 300 - 10, screen().top() + top, 300, height);
    }

    // Declared first and so removed last, after the settings object that uses a file in it.
    QTemporaryDir m_dir;
    std::unique_ptr<KLUserDefaults> m_defaults;
    std::unique_ptr<KLGrowlController> m_controller;
    int m_beeps = 0;
};

TEST_F(KLGrowlControllerTest, AWindowShowsTheTitleAndTheMessageAsTheyAre)
{
    KLGrowlWindow *window = show(QStringLiteral("<b>Dupont</b> & fils"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->tfTitre()->text(), QStringLiteral("Kinloom"));
    EXPECT_EQ(window->tfMessage()->text(), QStringLiteral("<b>Dupont</b> & fils"));
    EXPECT_EQ(window->tfMessage()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(window->tfTitre()->font().bold());
    // The close button appears only while the mouse is over the window.
    EXPECT_FALSE(window->btnClose()->isVisible());
    // It fades in.
    EXPECT_TRUE(waitFor([&] { return window->opacity() == 1.0; }));
}

TEST_F(KLGrowlControllerTest, WindowsStackBelowEachOtherAndANewOneTakesAFreedPlace)
{
    KLGrowlWindow *first = show();
    EXPECT_EQ(first->geometry(), expectedFrame(30));
    KLGrowlWindow *second = show();
    // Each window starts 8 pixels under the one above: 30 + 75 + 8 = 113, and 113 + 75 + 8 = 196.
    EXPECT_EQ(second->geometry(), expectedFrame(113));
    QPointer<KLGrowlWindow> third = show();
    EXPECT_EQ(third->geometry(), expectedFrame(196));

    // The third closes; a new one takes its place.
    third->btnClose()->click();
    ASSERT_TRUE(waitFor([&] { return third.isNull(); }));
    EXPECT_EQ(KLGrowlController::shownWindows(), (QList<KLGrowlWindow *> { first, second }));
    EXPECT_EQ(show()->geometry(), expectedFrame(196));

    // The first closes: the next takes the top, the others stay where they are.
    QPointer<KLGrowlWindow> gone = first;
    first->hideGrowl(true);
    ASSERT_TRUE(waitFor([&] { return gone.isNull(); }));
    // The gap at the top runs from 30 to 113, just enough for 75 pixels and the 8 between windows,
    // so the second window need not move.
    EXPECT_EQ(show()->geometry(), expectedFrame(30));
    EXPECT_EQ(second->geometry(), expectedFrame(113));
    EXPECT_EQ(KLGrowlController::shownWindows().size(), 3);
}

TEST_F(KLGrowlControllerTest, ALongMessageGrowsTheWindowDownwards)
{
    KLGrowlWindow *tall = show(QStringLiteral("Links and unions were added to Dupont Jean. ").repeated(6));
    const int textHeight
        = KLGrowlStack::messageTextHeight(tall->tfMessage()->text(), tall->tfMessage()->font());
    // The message field is 34 pixels high by default. A text that fitted would never make the
    // window grow and the rest would check nothing, so the test stops here in that case.
    ASSERT_GT(textHeight, 34);
    // Plain height plus the extra text and 10 pixels of room. A text 80 high gives 75 + 80 - 34 +
    // 10 = 121.
    const int height = 75 + textHeight - 34 + 10;
    EXPECT_EQ(tall->geometry(), expectedFrame(30, height));
    // The message field takes all the growth: its height rises by as much as the window's, while
    // its top stays at 34.
    EXPECT_EQ(tall->tfMessage()->geometry(), QRect(60, 34, 230, 34 + height - 75));
    EXPECT_EQ(tall->tfTitre()->geometry(), QRect(60, 13, 230, 17)); // the top part keeps its place
    EXPECT_EQ(tall->view()->size(), QSize(300, height));
    // The next window starts below the real bottom of the tall one, not below a standard height.
    EXPECT_EQ(show()->geometry(), expectedFrame(30 + height + 8));
}

TEST_F(KLGrowlControllerTest, AWindowGoesAwayAfterItsTime)
{
    m_controller->setDisplayDuration(20);
    QPointer<KLGrowlWindow> window = show();
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    EXPECT_EQ(KLGrowlStack::shared().count(), 0);
}

TEST_F(KLGrowlControllerTest, UnderTheMouseAWindowStaysUntilTheMouseLeaves)
{
    m_controller->setDisplayDuration(20);
    QPointer<KLGrowlWindow> window = show();
    // The test runs no events between show() and this, so the 20 ms cannot be up before the mouse
    // is there.
    sendEnter(window->view());
    // isVisibleTo() asks whether the button would show along with its window, whatever the state
    // of the window itself.
    EXPECT_TRUE(window->btnClose()->isVisibleTo(window));
    EXPECT_TRUE(window->view()->mouseInView());
    settle(700); // the display time and what a stepped fade-out would take
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    // The time ran out under the mouse, and the window remembers that it still has to close; the
    // leave event below then sets it off.
    EXPECT_TRUE(window->state().shouldCloseAfterMouseExited());

    sendLeave(window->view());
    EXPECT_FALSE(window->btnClose()->isVisibleTo(window));
    EXPECT_TRUE(waitFor([&] { return window.isNull(); }));
}

TEST_F(KLGrowlControllerTest, AClickClosesTheWindowAndRunsItsOwnAction)
{
    QStringList clicked;
    // Two windows with an action each, so that a mix-up between them would show in the list.
    QPointer<KLGrowlWindow> first
        = show(QStringLiteral("first"), [&] { clicked << QStringLiteral("first"); });
    QPointer<KLGrowlWindow> second
        = show(QStringLiteral("second"), [&] { clicked << QStringLiteral("second"); });

    sendEnter(second->view()); // closes even with the mouse over it
    sendClick(second->view(), Qt::RightButton); // only the main button counts
    settle(50);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(second->isVisible());

    sendClick(second->view());
    ASSERT_TRUE(waitFor([&] { return second.isNull(); }));
    // Just one entry: the right click added nothing, and the first window neither ran its action
    // nor closed.
    EXPECT_EQ(clicked, QStringList { QStringLiteral("second") });
    EXPECT_FALSE(first.isNull());
}

TEST_F(KLGrowlControllerTest, TheCloseButtonClosesWithoutRunningTheAction)
{
    int clicks = 0;
    QPointer<KLGrowlWindow> window = show(QStringLiteral("message"), [&] { ++clicks; });
    sendEnter(window->view());
    window->btnClose()->click();
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    // Gives an action that might run late the time to do so before the count is read.
    settle(20);
    EXPECT_EQ(clicks, 0);
}

TEST_F(KLGrowlControllerTest, ItBeepsWithEachMessageOnlyWhenSoundIsOn)
{
    EXPECT_FALSE(m_controller->shouldBeep()); // off by default
    show();
    EXPECT_EQ(m_beeps, 0);

    // The setting is changed on a running controller and must count from the next message on,
    // without a new controller.
    m_defaults->setBool(true, QStringLiteral("KLPrefsAlerteSonore"));
    EXPECT_TRUE(m_controller->shouldBeep());
    show();
    show();
    // Two beeps for two messages; the one shown while sound was off is not made up for.
    EXPECT_EQ(m_beeps, 2);

    m_defaults->setBool(false, QStringLiteral("KLPrefsAlerteSonore"));
    show();
    EXPECT_EQ(m_beeps, 2);
}

TEST_F(KLGrowlControllerTest, NoticesInsideAWindowStackInItsTopRightCorner)
{
    // Lives on the test's own stack, so it is destroyed before TearDown and takes the second
    // notice, its child, along. That notice must leave the shared stack on its own for the final
    // count to be 0.
    QWidget host;
    host.resize(640, 480);
    host.show();
    m_controller->showNoticesIn(&host);

    QPointer<KLGrowlWindow> first = show();
    KLGrowlWindow *second = show();
    EXPECT_EQ(first->parentWidget(), &host);
    EXPECT_FALSE(first->isWindow());
    // Coordinates are relative to the host and no longer to the screen: 640 - 300 - 10 = 330.
    EXPECT_EQ(first->geometry(), QRect(640 - 300 - 10, 30, 300, 75));
    EXPECT_EQ(second->geometry(), QRect(330, 113, 300, 75));

    // Notices in the window do not push windows on the screen, nor the other way round.
    m_controller->showNoticesIn(nullptr);
    // The first place on the screen is still free although the host already holds two notices.
    EXPECT_EQ(show()->geometry(), expectedFrame(30));

    // Clicks and timeouts work the same.
    sendClick(first->view());
    EXPECT_TRUE(waitFor([&] { return first.isNull(); }));
}

TEST_F(KLGrowlControllerTest, TheNotificationServiceGetsTypedTextEscapedWhereItReadsMarkup)
{
    struct Handed {
        QString title;
        QString body;
        int displayMs;
    };
    QList<Handed> handed;
    // Takes the place of the real service and records what it is handed, so no notification
    // reaches the desktop.
    m_controller->setTrayMessenger([&](const QString &title, const QString &body, int ms) {
        handed.append({ title, body, ms });
    });
    struct Case {
        bool readsMarkup;
        QString message;
        QString body;
    };
    // With markup on, angle brackets, double quotes and ampersands are escaped, while accents, the
    // apostrophe and the line break stay. Text that already looks escaped is escaped again, so the
    // reader sees it as typed. With markup off, the body passes through unchanged.
    const QList<Case> cases {
        { true, QStringLiteral("<b>Dupont</b> & fils"),
            QStringLiteral("&lt;b&gt;Dupont&lt;/b&gt; &amp; fils") },
        { true, QStringLiteral("<a href=\"https://x.example\">Marie</a>"),
            QStringLiteral("&lt;a href=&quot;https://x.example&quot;&gt;Marie&lt;/a&gt;") },
        { true, QStringLiteral("<img src=\"file:///etc/passwd\"/>"),
            QStringLiteral("&lt;img src=&quot;file:///etc/passwd&quot;/&gt;") },
        { true, QStringLiteral("Élise O'Neil\nné en 1850"), QStringLiteral("Élise O'Neil\nné en 1850") },
        { true, QStringLiteral("&amp;"), QStringLiteral("&amp;amp;") },
        { false, QStringLiteral("<b>Dupont</b> & fils"), QStringLiteral("<b>Dupont</b> & fils") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.message));
        int asked = 0;
        // A new probe for each case also makes the controller forget the previous answer, so every
        // case is asked afresh.
        m_controller->setMarkupProbe([&] {
            ++asked;
            return c.readsMarkup;
        });
        handed.clear();
        // Sent twice, so the second message has to use the answer kept from the first.
        m_controller->klGrowlTrayMessage(c.message, QStringLiteral("Dupont & <fils>"));
        m_controller->klGrowlTrayMessage(c.message, QStringLiteral("Dupont & <fils>"));
        ASSERT_EQ(handed.size(), 2);
        EXPECT_EQ(handed[0].body, c.body);
        EXPECT_EQ(handed[1].body, c.body);
        EXPECT_EQ(handed[0].title, QStringLiteral("Dupont & <fils>"))
            << "the title is plain text for the service";
        EXPECT_EQ(handed[0].displayMs, m_controller->displayDuration());
        EXPECT_EQ(asked, 1) << "the service is asked once";
    }
    EXPECT_EQ(KLGrowlStack::shared().count(), 0) << "no window of its own";
}

TEST(KLGrowlControllerPresentation, WaylandFallsBackToTheTrayOrToTheActiveWindow)
{
    using P = KLGrowlController::Presentation;
    struct Case {
        const char *platform;
        bool tray;
        bool active;
        P expected;
    };
    // Outside Wayland the two flags make no difference. On Wayland, with any suffix to the name,
    // the tray comes first, then the active window, and a screen window is left when there is
    // neither.
    const Case cases[] = {
        { "xcb", true, true, P::ScreenWindow },
        { "offscreen", false, false, P::ScreenWindow },
        { "wayland", true, true, P::SystemTray },
        { "wayland", false, true, P::InWindow },
        { "wayland-egl", false, true, P::InWindow },
        { "wayland", false, false, P::ScreenWindow },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            KLGrowlController::presentationFor(QString::fromLatin1(c.platform), c.tray, c.active), c.expected)
            << c.platform << ' ' << c.tray << ' ' << c.active;
    }
}

} // namespace
