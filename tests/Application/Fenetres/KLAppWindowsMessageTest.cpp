/*
 * Runs the message check of KLAppWindows against a canned local server and reads the result from
 * scripted alerts. Each test starts the check, then waits with klWaitFor for its effect, since the
 * call itself leaves the outcome pending. The tests share the standard user defaults, which hold
 * both the address and the remembered message.
 */
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/KLCommunicationLogiciel.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLCannedHttpServer.h"
#include "support/KLScriptedServices.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace
{

const QString kAddressKey = QStringLiteral("LienCommunication");
const QString kPrefsKey = QStringLiteral("COMMUNICATION_PREFS_DIC");

// The program's check at the end of launching: the request leaves only once
// the event loop runs again, and the message comes up without anyone waiting.
class KLAppWindowsMessage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The defaults outlive the fixture: an address left here would give NoAddressNoRequest
        // something to contact.
        KLWebAddresses::setAddressForKey(defaults(), kAddressKey, {});
        defaults().removeObjectForKey(kPrefsKey);
    }
    static KLUserDefaults &defaults() { return KLUserDefaults::standardUserDefaults(); }

    KLCannedHttpServer server;
    KLScriptedAlertService alerts;
    KLScriptedDesktopServices desktop;
};

TEST_F(KLAppWindowsMessage, MessageComesAfterLaunchingHasReturned)
{
    ASSERT_TRUE(server.isListening());
    // Fields are split by "***": here the second, 42, ends up as the stored message id and the
    // third, "Nouveautés", as the alert's text.
    server.body = "1***42***Nouveautés***Texte***https://example.org/news***24";
    KLWebAddresses::setAddressForKey(defaults(), kAddressKey, server.address());
    KLAppWindows windows;
    windows.updateCommunicationLogiciel();
    KLCommunicationLogiciel *check = windows.communicationLogiciel();
    ASSERT_NE(check, nullptr);
    // Setting the probe after the start still works because the check is pending until events run;
    // the answer then doesn't depend on the machine's network.
    check->setReachabilityProbe([] { return true; });
    EXPECT_EQ(check->outcome(), KLCommunicationLogiciel::Outcome::Pending);
    EXPECT_TRUE(server.requests.isEmpty()) << "nothing is sent before the event loop runs";

    ASSERT_TRUE(klWaitFor([&] { return !alerts.requests.isEmpty(); }));
    EXPECT_EQ(alerts.requests.first().messageText, QStringLiteral("Nouveautés"));
    EXPECT_EQ(check->outcome(), KLCommunicationLogiciel::Outcome::Shown);
    EXPECT_EQ(defaults().dictionaryForKey(kPrefsKey).value(QStringLiteral("COMMUNICATION_PREFS_ID_MESSAGE")),
        QVariant(42));
}

TEST_F(KLAppWindowsMessage, NoAddressNoRequest)
{
    KLAppWindows windows;
    windows.updateCommunicationLogiciel();
    KLCommunicationLogiciel *check = windows.communicationLogiciel();
    // Waits on the outcome, as no alert is due; an empty alert list proves something only once the
    // check has settled.
    ASSERT_TRUE(klWaitFor([&] { return check->outcome() != KLCommunicationLogiciel::Outcome::Pending; }));
    EXPECT_EQ(check->outcome(), KLCommunicationLogiciel::Outcome::NoAddress);
    EXPECT_TRUE(alerts.requests.isEmpty());
}

} // namespace
