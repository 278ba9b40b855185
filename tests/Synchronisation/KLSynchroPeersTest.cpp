// The peers of the client stub's connections and the two keys of a peer.
#include "Synchronisation/KLSynchroPeers.h"

#include <gtest/gtest.h>

namespace
{

using namespace KLSynchroPeers;

// Tells the two kinds of key apart: a volume's key is its path, a machine's key is "address:port".
const IsVolumeKey isVolume = [](const QString &key) { return key.startsWith(QLatin1String("/media/")); };
const ServiceNameForKey names = [](const QString &key) {
    if (key == QLatin1String("192.168.1.5:5000"))
        return QStringLiteral("iPad de Marie");
    if (key == QLatin1String("10.0.0.1:4000"))
        return QStringLiteral("bureau");
    if (key == QLatin1String("10.0.0.1:4001"))
        return QStringLiteral("bureau (2)");
    return key;
};

TEST(KLSynchroPeers, KeysAndAddresses)
{
    // The address is what stands before the colon: the whole text when there is none, nothing when
    // the colon comes first.
    EXPECT_EQ(ipFromMachineKey(QStringLiteral("192.168.1.5:5000")), QStringLiteral("192.168.1.5"));
    EXPECT_EQ(ipFromMachineKey(QStringLiteral("nocolon")), QStringLiteral("nocolon"));
    EXPECT_EQ(ipFromMachineKey(QStringLiteral(":5000")), QString());

    const QStringList keys { QStringLiteral("192.168.1.5:5000"), QStringLiteral("192.168.1.5:5001"),
        QStringLiteral("10.0.0.1:4000") };
    // The key met first wins.
    EXPECT_EQ(serverKeyForClientIP(QStringLiteral("192.168.1.5"), keys, isVolume),
        QStringLiteral("192.168.1.5:5000"));
    EXPECT_EQ(serverKeyForClientIP(QStringLiteral("192.168.1.50"), keys, isVolume), QString());
    EXPECT_EQ(serverKeyForClientIP(QString(), keys, isVolume), QString());
    // A volume has no port to look up: its key is returned as it is, though the list does not hold
    // it.
    EXPECT_EQ(serverKeyForClientIP(QStringLiteral("/media/u/Disk"), keys, isVolume),
        QStringLiteral("/media/u/Disk"));

    EXPECT_EQ(serviceNameForServerKey(QStringLiteral("192.168.1.5:5000"), isVolume, names),
        QStringLiteral("iPad de Marie"));
    EXPECT_EQ(serviceNameForServerKey(QStringLiteral("/media/u/Disk"), isVolume, names),
        QStringLiteral("/media/u/Disk"));
    EXPECT_EQ(
        serviceNameForServerKey(QStringLiteral("1.2.3.4:9"), isVolume, names), QStringLiteral("1.2.3.4:9"));
}

TEST(KLSynchroPeers, PeersAndTheOwnServiceName)
{
    // The last key has no address before its colon and is left out of both lists of peers below.
    const QStringList keys { QStringLiteral("192.168.1.5:5000"), QStringLiteral("10.0.0.1:4000"),
        QStringLiteral("10.0.0.1:4001"), QStringLiteral(":7") };
    // Before the own addresses are known, the own server counts as a peer.
    EXPECT_EQ(listeOfServer(keys, {}),
        QStringList({ QStringLiteral("192.168.1.5:5000"), QStringLiteral("10.0.0.1:4000"),
            QStringLiteral("10.0.0.1:4001") }));
    // With no own address known, no key can be recognised as the own server, so there is no name
    // yet.
    EXPECT_EQ(localServiceName(keys, {}, names), QString());

    const QStringList own { QStringLiteral("10.0.0.1"), QStringLiteral("127.0.0.1") };
    EXPECT_EQ(listeOfServer(keys, own), QStringList { QStringLiteral("192.168.1.5:5000") });
    // With two own connections the one met last names the service.
    EXPECT_EQ(localServiceName(keys, own, names), QStringLiteral("bureau (2)"));
}

TEST(KLSynchroPeers, UserInfoOfAReceivedDescription)
{
    const QVariantMap tags { { QStringLiteral("version"), QStringLiteral("1.000000") },
        { QStringLiteral("commande"), QStringLiteral("10") },
        { QStringLiteral("fichierTrouve"), QStringLiteral("1") },
        { QStringLiteral("lstIndividus"), QStringLiteral("A &#38; B|VTL_SEP|C") },
        // A peer cannot name another sender.
        { QStringLiteral("serverKey"), QStringLiteral("1.1.1.1:1") } };
    // The tags are copied into the result with their references undone, "&#38;" becoming "&",
    // while the separator between persons stays. The key given by the caller must win over a
    // serverKey tag.
    const QVariantMap info = descriptionUserInfo(QStringLiteral("192.168.1.5:5000"), tags);
    EXPECT_EQ(info.value(QStringLiteral("serverKey")), QStringLiteral("192.168.1.5:5000"));
    EXPECT_EQ(info.value(QStringLiteral("lstIndividus")), QStringLiteral("A & B|VTL_SEP|C"));
    EXPECT_EQ(info.value(QStringLiteral("commande")), QStringLiteral("10"));
    EXPECT_EQ(info.value(QStringLiteral("fichierTrouve")), QStringLiteral("1"));

    const QVariantMap refused = badVersionUserInfo(
        QString(), { { QStringLiteral("versionDistante"), QStringLiteral("2.000000") } });
    EXPECT_EQ(refused.value(QStringLiteral("badVersion")), QVariant(true));
    EXPECT_EQ(refused.value(QStringLiteral("versionDistante")), QStringLiteral("2.000000"));
    EXPECT_EQ(refused.value(QStringLiteral("serverKey")), QString());
    // Without the tag the version falls back to the number 1.0, whereas a received one stays the
    // text it was, as "2.000000" above.
    EXPECT_EQ(badVersionUserInfo(QString(), {}).value(QStringLiteral("versionDistante")), QVariant(1.0));
}

} // namespace
