/*
 * Follows a message check from the request it sends to the state it stores: the query is built, a
 * local canned server replies, the reply is split at "***", and an alert shows or not. Settings,
 * server and scripted services belong to the fixture and outlive each check, so a new check over
 * the same settings plays the part of a new launch. A check tells its end through its finished
 * signal, sometimes before checkForMessage() returns, so a KLEndCounter has to be connected before
 * the check starts.
 */
#include "Application/KLCommunicationLogiciel.h"

#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLCannedHttpServer.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include <limits>
#include <memory>
#include <optional>

namespace
{

// Counts the ends of a check.
struct KLEndCounter {
    // The lambda holds a pointer to this counter, so the counter must neither move nor go away
    // while the check can still finish. The check is also the context object, so the connection
    // ends with it.
    explicit KLEndCounter(KLCommunicationLogiciel *check)
    {
        QObject::connect(check, &KLCommunicationLogiciel::finished, check, [this] { ++ends; });
    }
    bool wait(int milliseconds)
    {
        // The condition looks at the count and not at the signal itself, so an end that came
        // before the wait is not missed.
        return klWaitFor([this] { return ends > 0; }, milliseconds);
    }
    int size() const { return ends; }
    bool isEmpty() const { return ends == 0; }
    int ends = 0;
};

// A fixed time in UTC keeps the hour arithmetic of the tests independent of the machine's clock
// and time zone.
const QDateTime kStart = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
// The fields in order: show flag 1, id 42, title, text, link, and 24 as the hours before the
// message may show again.
const QByteArray kReply42
    = "1***42***Nouveautés***Une version <b>arrive</b>.***https://example.org/news***24";

class KLCommunicationLogicielTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(server.isListening());
        defaults = std::make_unique<KLUserDefaults>(m_dir.filePath(QStringLiteral("settings.ini")));
    }

    // A check against the server, at the time given, the network reachable.
    std::unique_ptr<KLCommunicationLogiciel> makeCheck(QDateTime now = kStart)
    {
        auto check = std::make_unique<KLCommunicationLogiciel>(*defaults);
        // The clock returns a copy of the given time, so time stands still for this check; a later
        // launch needs another check.
        check->setClock([now] { return now; });
        check->setReachabilityProbe([] { return true; });
        return check;
    }

    // Runs one whole check and waits for its end.
    KLCommunicationLogiciel::Outcome runCheck(KLCommunicationLogiciel &check)
    {
        KLEndCounter ended(&check);
        check.checkForMessage();
        // A check that sends no request has already ended here and needs no wait. EXPECT is used
        // because the ASSERT macros cannot stand in a function that returns a value.
        if (ended.isEmpty()) {
            EXPECT_TRUE(ended.wait(10000));
        }
        return check.outcome();
    }

    // Until this is called, the settings hold no address of the test server. It must therefore run
    // before any check that is expected to send a request.
    void configureServer() { KLWebAddresses::setAddressForKey(*defaults, kAddressKey, server.address()); }

    // Reads the whole stored dictionary; an empty map means that no check has stored anything.
    QVariantMap stored() const
    {
        return defaults->dictionaryForKey(QStringLiteral("COMMUNICATION_PREFS_DIC"));
    }

    const QString kAddressKey = QStringLiteral("LienCommunication");
    // Declared before the settings, so that it is destroyed after them and the folder still exists
    // while they close.
    QTemporaryDir m_dir;
    std::unique_ptr<KLUserDefaults> defaults;
    KLCannedHttpServer server;
    KLScriptedAlertService alerts;
    KLScriptedDesktopServices desktop;
};

using Outcome = KLCommunicationLogiciel::Outcome;

TEST(KLCommunicationLogicielReply, FieldsAreReadByPosition)
{
    struct Case {
        const char *reply;
        bool show;
        qint64 id;
        const char *title;
        const char *message;
        const char *link;
        qint64 hours;
    };
    // The upper bound for integers: the twenty nines in the last case exceed 9223372036854775807
    // and must stop there instead of wrapping round.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // "-0009" counts as yes because a 9 follows the sign and the zeros, while "000" runs out
    // without such a digit. A flag that says no does not stop the reading: "0***42" still yields
    // id 42. "-3h" gives -3, so negative hours are kept as read.
    const Case cases[] = {
        { "1***42***Titre***Texte***https://example.org***24", true, 42, "Titre", "Texte",
            "https://example.org", 24 },
        // Missing fields keep their defaults.
        { "1***42***Titre", true, 42, "Titre", "", "", 0 },
        { "", false, 0, "", "", "", 0 },
        // Fields after the sixth are ignored; texts are kept as they are.
        { "1***7*** a ***<b>b</b>***c***5***99***x", true, 7, " a ", "<b>b</b>", "c", 5 },
        // The flag: a leading Y, T or digit 1 to 9, after space, a sign and zeros.
        { "Yes***1", true, 1, "", "", "", 0 },
        { "  true", true, 0, "", "", "", 0 },
        { "-0009", true, 0, "", "", "", 0 },
        { "0***42", false, 42, "", "", "", 0 },
        { "no***42", false, 42, "", "", "", 0 },
        { "000", false, 0, "", "", "", 0 },
        // Integers: the number the text begins with, 0 without one, held at the bounds.
        { "1*** 12abc***t***m***l***-3h", true, 12, "t", "m", "l", -3 },
        { "1***abc***t***m***l***x", true, 0, "t", "m", "l", 0 },
        { "1***99999999999999999999", true, kMax, "", "", "", 0 },
    };
    KLUserDefaults defaults(QTemporaryDir().filePath(QStringLiteral("unused.ini")));
    KLCommunicationLogiciel check(defaults);
    // Values of an earlier reply never survive into the next one.
    check.loadParametresServeur(QStringLiteral("1***9***old***old***old***9"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        check.loadParametresServeur(QString::fromUtf8(c.reply));
        EXPECT_EQ(check.showMessage_server(), c.show);
        EXPECT_EQ(check.messageId_server(), c.id);
        EXPECT_EQ(check.title_server(), QString::fromUtf8(c.title));
        EXPECT_EQ(check.message_server(), QString::fromUtf8(c.message));
        EXPECT_EQ(check.lien_server(), QString::fromUtf8(c.link));
        EXPECT_EQ(check.frequenceHeures_server(), c.hours);
    }
}

TEST_F(KLCommunicationLogicielTest, StoredStateDefaultsAndMissingKeys)
{
    auto check = makeCheck();
    check->loadParametresPrefs();
    EXPECT_EQ(check->messageId_prefs(), 0);
    EXPECT_TRUE(check->showMessage_prefs()) << "nothing stored: a message may show";
    EXPECT_EQ(check->lastTimeInterval_prefs(), 0.0);

    // The dictionary now exists but holds the id alone. That differs from having no dictionary at
    // all, where showing is allowed.
    defaults->setObject(QVariantMap { { QStringLiteral("COMMUNICATION_PREFS_ID_MESSAGE"), 5 } },
        QStringLiteral("COMMUNICATION_PREFS_DIC"));
    // The same check loads again, so the true left by the first load must be overwritten.
    check->loadParametresPrefs();
    EXPECT_EQ(check->messageId_prefs(), 5);
    EXPECT_FALSE(check->showMessage_prefs()) << "a missing key of a stored state reads as NO";
    EXPECT_EQ(check->lastTimeInterval_prefs(), 0.0);
}

// The launches of one user, one after the other, against the same server and
// settings: when the message shows, what the user answers and what is stored.
TEST_F(KLCommunicationLogicielTest, MessageShowsOnceThenAfterItsHoursUntilTicked)
{
    configureServer();
    // The three stored fields describe the last time a message showed, not the last launch: the
    // launch after 2 hours shows nothing and leaves the stored time at 0.
    struct Launch {
        const char *what;
        QByteArray reply;
        qint64 secondsAfterStart;
        bool tick; // the user's answer when it shows
        bool shown;
        qint64 storedId; // the state stored after the launch
        bool storedShow;
        qint64 storedSecondsAfterStart;
    };
    const QByteArray reply43 = "1***43***Autre***Texte***https://example.org/43***0";
    // The wait runs from the last showing and must be exceeded: with 24 hours, the launch at
    // exactly 24 shows nothing and the one at 25 does. Ticking the box stores NO for id 42, which
    // then stays hidden even at 1000 hours. Id 43 is new, so it shows at once and stores YES
    // again; its wait of 0 hours lets it return one second later. The final reply says no, so the
    // state of 43 stays as it was.
    const Launch launches[] = {
        { "first launch that sees 42", kReply42, 0, false, true, 42, true, 0 },
        { "2 hours later", kReply42, 2 * 3600, false, false, 42, true, 0 },
        { "exactly 24 hours later", kReply42, 24 * 3600, false, false, 42, true, 0 },
        { "25 hours later, box ticked", kReply42, 25 * 3600, true, true, 42, false, 25 * 3600 },
        { "ticked: never again", kReply42, 1000 * 3600, false, false, 42, false, 25 * 3600 },
        { "a new message, 43", reply43, 1000 * 3600, false, true, 43, true, 1000 * 3600 },
        { "43 repeats at any later time", reply43, 1000 * 3600 + 1, false, true, 43, true, 1000 * 3600 + 1 },
        { "the service says no", "0***44***T***M***https://example.org***0", 2000 * 3600, false, false, 43,
            true, 1000 * 3600 + 1 },
    };
    // The scripted service keeps its requests from launch to launch, so a running total is
    // compared; a second alert within one launch would fail as well.
    int alertsSeen = 0;
    for (const Launch &launch : launches) {
        SCOPED_TRACE(launch.what);
        server.body = launch.reply;
        if (launch.shown)
            alerts.tickSuppression(launch.tick);
        // Each launch gets a new check, so only the settings carry anything over from the one
        // before.
        auto check = makeCheck(kStart.addSecs(launch.secondsAfterStart));
        EXPECT_EQ(runCheck(*check), launch.shown ? Outcome::Shown : Outcome::NotShown);
        if (launch.shown)
            ++alertsSeen;
        EXPECT_EQ(alerts.requests.size(), alertsSeen);
        const QVariantMap state = stored();
        EXPECT_EQ(
            state.value(QStringLiteral("COMMUNICATION_PREFS_ID_MESSAGE")).toLongLong(), launch.storedId);
        EXPECT_EQ(
            state.value(QStringLiteral("COMMUNICATION_PREFS_SHOW_MESSAGE")).toBool(), launch.storedShow);
        // The time is stored as seconds since the epoch in a double. Whole seconds of this size
        // are exact in a double, so plain equality works.
        EXPECT_EQ(state.value(QStringLiteral("COMMUNICATION_PREFS_SHOW_LAST_TIMEINTERVAL")).toDouble(),
            double(kStart.addSecs(launch.storedSecondsAfterStart).toSecsSinceEpoch()));
    }
}

// The alert shows the reply's title and text as they are (the alert service
// shows both as plain text), with the close button, the "learn more" button
// when the link is a secure web address, and the unticked check box. Only
// "learn more" opens the link; every answer stores the state.
TEST_F(KLCommunicationLogicielTest, AlertOpensTheLinkOnlyWhenAskedAndSecure)
{
    struct Case {
        const char *link;
        KLAlertButton answer;
        bool offersLink;
        bool opens;
    };
    // The scripted user answers "learn more" even where that button must be absent. Such a link
    // has to stay closed because of what it is, whatever answer comes back.
    const Case cases[] = {
        { "https://example.org/news", KLAlertButton::Alternate, true, true },
        { "https://example.org/news", KLAlertButton::Default, true, false },
        { "http://example.org/news", KLAlertButton::Alternate, false, false },
        { "file:///etc/passwd", KLAlertButton::Alternate, false, false },
        { "javascript:alert(1)", KLAlertButton::Alternate, false, false },
        { "", KLAlertButton::Alternate, false, false },
    };
    // Each case takes a new id, from 101 on, so the stored id checked below can only come from
    // this case and not from an earlier one.
    qint64 id = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        desktop.openedUrls.clear();
        alerts.requests.clear();
        alerts.answer(c.answer);
        auto check = makeCheck();
        // The reply is loaded directly, without the server, so the test covers just the alert and
        // what follows the answer.
        check->loadParametresServeur(QStringLiteral("1***%1***<b>Titre</b>***Texte & suite***%2***0")
                                         .arg(++id)
                                         .arg(QString::fromUtf8(c.link)));
        KLEndCounter ended(check.get());
        check->showMessage();
        ASSERT_EQ(alerts.requests.size(), 1);
        const KLAlertRequest &request = alerts.requests.first();
        EXPECT_EQ(request.messageText, QStringLiteral("<b>Titre</b>"));
        EXPECT_EQ(request.informativeText, QStringLiteral("Texte & suite"));
        EXPECT_EQ(request.defaultButton,
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_COMMUNICATION_LOGICIEL_FERMER")));
        EXPECT_EQ(request.alternateButton.isEmpty(), !c.offersLink);
        EXPECT_TRUE(request.otherButton.isEmpty());
        EXPECT_EQ(request.suppressionButton,
            KLStringCat::localizedStringForKey(
                QStringLiteral("KLLOC_COMMUNICATION_LOGICIEL_NE_PLUS_AFFICHER")));
        EXPECT_EQ(
            desktop.openedUrls, c.opens ? QList<QUrl> { QUrl(QString::fromUtf8(c.link)) } : QList<QUrl> {});
        EXPECT_EQ(stored().value(QStringLiteral("COMMUNICATION_PREFS_ID_MESSAGE")).toLongLong(), id);
        // The end must be signalled once, and before showMessage() returns, as no event loop runs
        // in between.
        EXPECT_EQ(ended.size(), 1);
        EXPECT_EQ(check->outcome(), Outcome::Shown);
    }
}

TEST(KLCommunicationLogicielRequest, QueryHoldsEachNonEmptyValueEscapedOnce)
{
    const QString product = KLCommunicationLogiciel::currentLogiciel(QStringLiteral("1.2.3"));
    EXPECT_EQ(product, QStringLiteral("KINLOOM_LINUX 1.2.3"));

    struct Case {
        const char *what;
        const char *address;
        const char *language;
        const char *revision;
        const char *expected; // the whole encoded URL; empty: no request
    };
    // In the revision case "%41 r+1&x=#" becomes "%2541%20r%2B1%26x%3D%23". Without the %25 the
    // service would read "A" for "%41"; a bare "&" would begin another parameter, a bare "#" would
    // cut the query off, and a bare "+" is often read as a space.
    const Case cases[] = {
        { "every field", "https://messages.example.org/check.php", "fr", "1234",
            "https://messages.example.org/check.php"
            "?hlangage=fr&logiciel=KINLOOM_LINUX%201.2.3&version=1.2.3&revision=1234" },
        // A revision that looks escaped, or holds separators, travels as its text.
        { "revision escaped once", "http://127.0.0.1:8080/m", "en", "%41 r+1&x=#",
            "http://127.0.0.1:8080/m"
            "?hlangage=en&logiciel=KINLOOM_LINUX%201.2.3&version=1.2.3&revision=%2541%20r%2B1%26x%3D%23" },
        { "empty values left out", "https://example.org/m", "", "",
            "https://example.org/m?logiciel=KINLOOM_LINUX%201.2.3&version=1.2.3" },
        { "a query of the address kept", "https://example.org/m?site=2", "fr", "",
            "https://example.org/m?site=2&hlangage=fr&logiciel=KINLOOM_LINUX%201.2.3&version=1.2.3" },
        { "no address", "", "fr", "1", "" },
        { "not a web address", "ftp://example.org/m", "fr", "1", "" },
        { "a file", "file:///etc/passwd", "fr", "1", "" },
        { "not an address", "messages", "fr", "1", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QUrl url = KLCommunicationLogiciel::requestUrl(QString::fromUtf8(c.address),
            QString::fromUtf8(c.language), product, QStringLiteral("1.2.3"), QString::fromUtf8(c.revision));
        // A refused address gives a URL that encodes to nothing, which matches the empty expected
        // text.
        EXPECT_EQ(QString::fromLatin1(url.toEncoded()), QString::fromUtf8(c.expected));
        if (!url.isValid())
            continue;
        // What the service reads back is the text that was sent.
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("logiciel"), QUrl::FullyDecoded), product);
        // For a revision that was left out, queryItemValue() returns an empty string, which equals
        // the empty text passed in.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("revision"), QUrl::FullyDecoded),
            QString::fromUtf8(c.revision));
    }
}

TEST_F(KLCommunicationLogicielTest, ServerReceivesTheQueryOfThisProgram)
{
    configureServer();
    // The shortest reply that is valid but says no: the check runs to its normal end without an
    // alert.
    server.body = "0";
    auto check = makeCheck();
    EXPECT_EQ(runCheck(*check), Outcome::NotShown);
    ASSERT_EQ(server.requests.size(), 1);
    const QByteArray target = server.requests.first().toEncoded();
    // Only the start is compared as text, because the version that follows changes with the
    // program; the values are then read back from the query.
    EXPECT_TRUE(target.startsWith("/message.php?hlangage=en&logiciel=KINLOOM_LINUX%20"))
        << target.constData();
    const QUrlQuery query(server.requests.first());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("version"), QUrl::FullyDecoded),
        KLCommunicationLogiciel::version());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("logiciel"), QUrl::FullyDecoded),
        KLCommunicationLogiciel::currentLogiciel(KLCommunicationLogiciel::version()));
    EXPECT_TRUE(stored().isEmpty()) << "nothing stored without a message shown";
}

// Without an address, or without a network, no request leaves the program;
// the check ends at once and shows nothing.
TEST_F(KLCommunicationLogicielTest, NoRequestWithoutAddressOrNetwork)
{
    // This reply would show a message if it were fetched, so the absence of an alert below means
    // something.
    server.body = kReply42;
    auto check = makeCheck();
    KLEndCounter ended(check.get());
    check->checkForMessage();
    // No event loop has run yet, so the end must have been signalled inside checkForMessage()
    // itself.
    EXPECT_EQ(ended.size(), 1);
    EXPECT_EQ(check->outcome(), Outcome::NoAddress);

    configureServer();
    auto offline = makeCheck();
    offline->setReachabilityProbe([] { return false; });
    KLEndCounter offlineEnded(offline.get());
    offline->checkForMessage();
    EXPECT_EQ(offlineEnded.size(), 1);
    EXPECT_EQ(offline->outcome(), Outcome::Unreachable);

    // Gives a request sent by mistake the chance to reach the server before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(stored().isEmpty());
}

// Replies that carry no message are dropped silently: nothing shown, nothing stored.
TEST_F(KLCommunicationLogicielTest, UnusableRepliesShowNothing)
{
    configureServer();
    struct Case {
        const char *what;
        int status;
        QByteArray body;
    };
    // The two error pages carry a reply that would show with status 200, so the status alone must
    // rule them out. The long body also begins with that complete reply and passes the limit by
    // the reply's own length, so it must be dropped whole and not cut to size.
    const Case cases[] = {
        { "an error page", 404, kReply42 },
        { "a server error", 500, kReply42 },
        { "an empty body", 200, QByteArray() },
        { "not UTF-8", 200, QByteArray("1***42***Titre \xff\xfe***Texte***https://x.org***0") },
        { "too long", 200, kReply42 + QByteArray(KLCommunicationLogiciel::maximumReplySize, 'x') },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.status = c.status;
        server.body = c.body;
        auto check = makeCheck();
        EXPECT_EQ(runCheck(*check), Outcome::Failed);
    }
    // One request per case: a failed check is not tried again.
    EXPECT_EQ(server.requests.size(), int(std::size(cases)));
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(stored().isEmpty());
}

// A service that never answers: the call returns at once, the event loop
// keeps running, and after the 3-second time-out the check gives up
// without a word.
TEST_F(KLCommunicationLogicielTest, SilentServerTimesOutWithoutBlocking)
{
    configureServer();
    server.answers = false;
    auto check = makeCheck();
    KLEndCounter ended(check.get());
    bool timerRan = false;
    // This timer can fire only if the event loop runs, which is how the test notices a blocking
    // wait.
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    check->checkForMessage();
    EXPECT_EQ(check->outcome(), Outcome::Pending);
    EXPECT_TRUE(ended.isEmpty());
    // Ten seconds leave ample room beyond the check's own time-out, so a slow machine does not
    // fail the test.
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(timerRan) << "the event loop ran while waiting for the service";
    EXPECT_EQ(check->outcome(), Outcome::Failed);
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(alerts.requests.isEmpty());
    EXPECT_TRUE(stored().isEmpty());
}

// An object dropped while its request is out neither crashes nor shows anything.
TEST_F(KLCommunicationLogicielTest, CheckDroppedWhileWaiting)
{
    configureServer();
    server.answers = false;
    auto check = makeCheck();
    check->checkForMessage();
    // Waits until the request has reached the server, so that the check is destroyed with a reply
    // truly outstanding.
    ASSERT_TRUE(klWaitFor([this] { return !server.requests.isEmpty(); }));
    check.reset();
    // Lets anything still queued by the dropped request run, so that a late callback would show
    // here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace
