// The progress window of a document, driven by "KLProgress" and
// "KLEndProgress" as long operations post them, on a clock of the test.
#include "Application/KLAppController.h"
#include "Application/KLAppControllerServices.h"
#include "Application/KLProgressBarState.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

namespace
{

// Records what a document does with its progress window while the tests post notices and move the
// time by hand. A KLProgress notice reaches the document, which asks ProgressServices for a window
// on the first one and counts steps in its KLProgressBarState; KLEndProgress closes the window and
// drops it. The clock and the count of closes live in the services and are held here by reference,
// so the count can still be read once the window is gone.
class RecordingProgressWindow : public KLProgressBarWindowHandle
{
public:
    RecordingProgressWindow(const double &clock, int &closes)
        : m_state(560)
        , m_closes(closes)
    {
        // The state reads the services' clock at each call, so changing that one number moves time
        // for a window already made.
        m_state.setClock([&clock] { return clock; });
    }
    KLProgressBarState &state() override { return m_state; }
    void setBorderlessModalPanel() override { borderless = true; }
    void orderFront() override { ++fronts; }
    void fermeFenetreModale() override { }
    void close() override { ++m_closes; }
    void setVisible(bool shown) override { visible = shown; }
    bool isVisible() const override { return visible; }

    bool borderless = false;
    // Starts as true so that a hidden window after the first notice proves the document hid it.
    bool visible = true;
    int fronts = 0;

private:
    KLProgressBarState m_state;
    int &m_closes;
};

class ProgressServices : public KLAppControllerServices
{
public:
    std::unique_ptr<KLProgressBarWindowHandle> makeProgressBarWindow() override
    {
        ++made;
        return std::make_unique<RecordingProgressWindow>(clock, closes);
    }
    double clock = 1000.0;
    int made = 0;
    int closes = 0;
};

class MyDocumentProgressTest : public ::testing::Test
{
protected:
    // The cast holds because ProgressServices makes no other kind of window. The result is null
    // before the first notice and after the end, so tests check it before use.
    RecordingProgressWindow *window()
    {
        return static_cast<RecordingProgressWindow *>(doc.progressBarWinController());
    }
    void post(const QVariantMap &extra = {}, MyDocument *named = nullptr)
    {
        QVariantMap info = extra;
        // The document as posters hold it, a pointer to the document itself.
        info.insert(QStringLiteral("mainDocument"), QVariant::fromValue(named ? named : &doc));
        KLNotificationCenter::defaultCenter().post(KLProgress, nullptr, info);
    }
    // The first notice of an operation of that many steps, started now, then
    // steps - 1 more notices at the same time.
    void begin(int number, int waitTime, int notices = 1)
    {
        post({ { QStringLiteral("title"), QStringLiteral("Import") },
            { QStringLiteral("message"), QStringLiteral("Persons") }, { QStringLiteral("number"), number },
            { QStringLiteral("date"), services.clock }, { QStringLiteral("waitTime"), waitTime } });
        for (int i = 1; i < notices; ++i)
            post({ { QStringLiteral("waitTime"), waitTime } });
    }

    // Members are destroyed in reverse order: the document goes first, while the controller and
    // the counters that its window writes to still exist.
    ProgressServices services;
    KLAppController controller { services, KLUserDefaults::standardUserDefaults() };
    MyDocument doc;
};

TEST_F(MyDocumentProgressTest, TheFirstNoticeMakesAHiddenWindowWithItsTexts)
{
    begin(100, 2);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(services.made, 1);
    EXPECT_FALSE(window()->visible);
    EXPECT_TRUE(window()->borderless);
    EXPECT_EQ(window()->state().title(), QStringLiteral("Import"));
    EXPECT_EQ(window()->state().message(), QStringLiteral("Persons"));
    EXPECT_EQ(window()->state().maximum(), 100);
    // The notice that makes the window already counts as one step.
    EXPECT_EQ(window()->state().value(), 1);
    EXPECT_EQ(window()->state().dateBegin(), 1000.0);
    // Later notices count steps; their texts are not read.
    post({ { QStringLiteral("title"), QStringLiteral("Other") }, { QStringLiteral("number"), 7 } });
    EXPECT_EQ(services.made, 1);
    EXPECT_EQ(window()->state().title(), QStringLiteral("Import"));
    EXPECT_EQ(window()->state().maximum(), 100);
    EXPECT_EQ(window()->state().value(), 2);
}

TEST_F(MyDocumentProgressTest, TheWindowShowsOnlyWhenTheWorkLeftIsLongAfterTheWaitTime)
{
    struct Case {
        int doneBefore;
        double secondsLater;
        bool shown;
    };
    // 100 / 41 is about 2.4, above 2; 100 / 61 about 1.6; before 2 seconds
    // nothing shows.
    const QList<Case> cases = { { 40, 3, true }, { 60, 3, false }, { 40, 1.5, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.doneBefore);
        services.clock = 1000;
        begin(100, 2, c.doneBefore);
        // All the notices so far came at the same clock time, so no wait has passed yet, however
        // many steps are done.
        ASSERT_FALSE(window()->visible);
        services.clock += c.secondsLater;
        post({ { QStringLiteral("waitTime"), 2 } });
        EXPECT_EQ(window()->visible, c.shown);
        EXPECT_EQ(window()->state().value(), c.doneBefore + 1);
        // An end that names no document closes this one's window too, and the next row starts with
        // a new window and a count from 1.
        KLNotificationCenter::defaultCenter().post(KLEndProgress);
        ASSERT_EQ(window(), nullptr);
    }
}

TEST_F(MyDocumentProgressTest, AVisibleWindowComesForwardAtEachFifthOfTheMaximum)
{
    // A maximum of 3: every step.
    begin(3, 0);
    services.clock += 1;
    post({ { QStringLiteral("waitTime"), 0 } });
    ASSERT_TRUE(window()->visible);
    // Showing the window may itself bring it forward, so the count is taken afterwards and only
    // differences are compared.
    const int afterShowing = window()->fronts;
    post({ { QStringLiteral("waitTime"), 0 } });
    EXPECT_EQ(window()->fronts, afterShowing + 1);
    // The fourth notice arrives with 3 of 3 steps already done, and the window still comes forward
    // past its maximum.
    post({ { QStringLiteral("waitTime"), 0 } });
    EXPECT_EQ(window()->fronts, afterShowing + 2);
    KLNotificationCenter::defaultCenter().post(KLEndProgress);

    // A maximum of 10: at 0, 2, 4 ... steps done.
    begin(10, 0);
    services.clock += 1;
    post({ { QStringLiteral("waitTime"), 0 } });
    ASSERT_TRUE(window()->visible);
    const int fronts = window()->fronts;
    post({ { QStringLiteral("waitTime"), 0 } }); // 2 done
    post({ { QStringLiteral("waitTime"), 0 } }); // 3 done
    // Of the two notices one brings the window forward: a fifth of 10 is 2, which divides 2 but
    // not 3.
    EXPECT_EQ(window()->fronts, fronts + 1);
}

TEST_F(MyDocumentProgressTest, NoNumberGivesAMaximumOfZeroThatNeverShows)
{
    post({ { QStringLiteral("waitTime"), 0 } });
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->state().maximum(), 0);
    // Even 100 seconds against a wait of 0 show nothing, so it is the missing maximum that keeps
    // the window hidden, not the time.
    services.clock += 100;
    post({ { QStringLiteral("waitTime"), 0 } });
    post({ { QStringLiteral("waitTime"), 0 } });
    EXPECT_FALSE(window()->visible);
    EXPECT_EQ(window()->fronts, 0);
    EXPECT_EQ(window()->state().value(), 3);
}

TEST_F(MyDocumentProgressTest, NoticesOfAnotherDocumentOrOfNoneAreIgnored)
{
    MyDocument other;
    begin(100, 2);
    // This is the first notice for the other document, so it makes a second window and leaves the
    // count of the first at 1.
    post({}, &other);
    EXPECT_EQ(window()->state().value(), 1);
    ASSERT_NE(other.progressBarWinController(), nullptr);
    EXPECT_EQ(other.progressBarWinController()->state().value(), 1);
    // A notice that names no document drives neither window.
    KLNotificationCenter::defaultCenter().post(KLProgress, nullptr, { { QStringLiteral("waitTime"), 2 } });
    EXPECT_EQ(window()->state().value(), 1);
    EXPECT_EQ(other.progressBarWinController()->state().value(), 1);
    // The end of another document's operation leaves this window.
    KLNotificationCenter::defaultCenter().post(KLEndProgress, nullptr,
        { { QStringLiteral("mainDocument"), QVariant::fromValue(static_cast<QObject *>(&other)) } });
    // That end notice carried the document as a QObject pointer, while post() stores a MyDocument
    // pointer; both forms have to be recognised.
    EXPECT_NE(window(), nullptr);
    EXPECT_EQ(other.progressBarWinController(), nullptr);
}

TEST_F(MyDocumentProgressTest, TheEndClosesTheWindowAndALaterNoticeMakesANewOne)
{
    begin(100, 2, 5);
    KLNotificationCenter::defaultCenter().post(KLEndProgress);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(services.closes, 1);
    begin(10, 2);
    EXPECT_EQ(services.made, 2);
    EXPECT_EQ(window()->state().maximum(), 10);
    // The count belongs to the window's state, so the five steps of the ended operation are not
    // carried over.
    EXPECT_EQ(window()->state().value(), 1);
}

TEST_F(MyDocumentProgressTest, TheCancelButtonCallsTheTargetsAction)
{
    // The target's action here is its own deleteLater.
    QPointer<QObject> target(new QObject);
    post({ { QStringLiteral("number"), 10 }, { QStringLiteral("target"), QVariant::fromValue(target.data()) },
        { QStringLiteral("selector"), QByteArray("deleteLater") } });
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->state().cancelShown());
    EXPECT_TRUE(window()->state().cancelEnabled());
    // deleteLater() merely posts an event, and no event loop runs here. The line below delivers
    // that event, after which the QPointer turns null by itself.
    window()->state().cancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(target.isNull());
}

} // namespace
