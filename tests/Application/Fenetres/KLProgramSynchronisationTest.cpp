// The synchronisation service as the program installs it: published at the
// end of the launch, it sees another instance as a peer (its own server
// left out once the launch has given it the host's addresses), answers its
// description requests, and asking to synchronise a file opens the
// synchronisation window.
#include "Application/Fenetres/KLProgramServices.h"

#include "Application/KLAppController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Synchronisation/Fenetres/KLSynchronisationWindowController.h"
#include "Synchronisation/KLSynchronisation.h"
#include "Synchronisation/PelkoNetworking/KLServiceDiscoveryFake.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace
{

constexpr int kPatienceMs = 60000;

class KLProgramSynchronisationTest : public KLShippedFamilyFileFixture
{
protected:
    void TearDown() override
    {
        other.reset();
        program.reset();
        KLShippedFamilyFileFixture::TearDown();
    }

    std::shared_ptr<KLServiceDiscoveryFakeNetwork> network = KLServiceDiscoveryFakeNetwork::create();
    std::unique_ptr<KLProgramServices> program;
    std::unique_ptr<KLUserDefaults> otherDefaults;
    std::unique_ptr<KLSynchronisation> other;
};

TEST_F(KLProgramSynchronisationTest, TheLaunchPublishesTheServiceAndAnotherInstanceIsAPeer)
{
    KLProgramServices::Options options;
    options.platformServices = false;
    options.windowsWithoutDelays = true;
    options.synchronisation.discoveryFactory = network->factory(QStringLiteral("Program"));
    options.synchronisation.listenAddress = QHostAddress(QStringLiteral("127.0.0.1"));
    options.synchronisation.localAddress = QHostAddress(QStringLiteral("127.0.0.1"));
    options.synchronisation.mountTable.clear();
    program = std::make_unique<KLProgramServices>(options);
    KLSynchronisation &service = program->synchronisation();
    EXPECT_EQ(service.serverStub(), nullptr) << "nothing published before the launch";
    bool launched = false;
    program->launch({}, [&launched] { launched = true; });
    ASSERT_TRUE(klWaitFor([&] { return launched; }, kPatienceMs));
    ASSERT_NE(service.serverStub(), nullptr);
    ASSERT_TRUE(klWaitFor([&] { return !service.serverStub()->publishedName().isEmpty(); }, kPatienceMs));
    // The launch's address thread gives the host's addresses, loopback among them.
    ASSERT_TRUE(klWaitFor(
        [&] { return service.adressesIPPerso().contains(QStringLiteral("127.0.0.1")); }, kPatienceMs));

    network->setAddress(QHostAddress(QStringLiteral("127.0.0.2")));
    otherDefaults = std::make_unique<KLUserDefaults>(root.filePath(QStringLiteral("other.ini")));
    KLSynchronisation::Options otherOptions;
    otherOptions.discoveryFactory = network->factory(QStringLiteral("Other"));
    otherOptions.listenAddress = QHostAddress(QStringLiteral("127.0.0.2"));
    otherOptions.localAddress = otherOptions.listenAddress;
    otherOptions.mountTable.clear();
    other = std::make_unique<KLSynchronisation>(*otherDefaults, otherOptions);
    other->start();

    ASSERT_TRUE(klWaitFor([&] { return service.listeOfServer().size() == 1; }, kPatienceMs));
    const QString toOther = service.listeOfServer().at(0).serverName();
    EXPECT_TRUE(toOther.startsWith(QStringLiteral("127.0.0.2:"))) << toOther.toStdString();
    // The other's own word that it is published can come after its peer saw it.
    ASSERT_TRUE(klWaitFor([&] { return !other->serverStub()->publishedName().isEmpty(); }, kPatienceMs));
    EXPECT_EQ(service.serviceNameForServerKey(toOther), other->serverStub()->publishedName());
    EXPECT_EQ(service.localServiceName(), service.serverStub()->publishedName());

    // The other instance answers the program's description request.
    QVariantMap info;
    QObject observer;
    KLNotificationCenter::defaultCenter().addObserver(&observer, KLSynchroReceiveDescription, &service,
        [&info](const KLNotification &notification) { info = notification.userInfo; });
    ASSERT_TRUE(klWaitFor([&] { return other->serverStub()->connectedClients().size() == 2; }, kPatienceMs));
    service.demandeDescriptionForFile(root.filePath(QStringLiteral("Famille.kmw")), toOther);
    ASSERT_TRUE(klWaitFor([&] { return !info.isEmpty(); }, kPatienceMs));
    EXPECT_EQ(info.value(QStringLiteral("serverKey")).toString(), toOther);
    EXPECT_EQ(info.value(QStringLiteral("fichierTrouve")).toString(), QStringLiteral("0"));
    KLNotificationCenter::defaultCenter().removeObserver(&observer);

    // Asking to synchronise a file opens the window, with no notice; its
    // cancel ends it.
    const qsizetype before = alerts.requests.size();
    program->controller().synchroniseFileAtPath(root.filePath(QStringLiteral("Famille.kmw")));
    EXPECT_EQ(alerts.requests.size(), before);
    ASSERT_TRUE(service.isSynchronisationWindowOpen());
    auto *window
        = qobject_cast<KLSynchronisationWindowController *>(KLWindowController::openControllers().last());
    ASSERT_TRUE(window);
    window->btnAnnuler()->click();
    EXPECT_FALSE(service.isSynchronisationWindowOpen());
}

} // namespace
