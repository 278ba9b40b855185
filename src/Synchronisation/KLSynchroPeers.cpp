/*
 * Matches peers by the address part of their keys and prepares what is announced about them. The
 * functions hold no state: the connection keys, this machine's addresses and the lookups come in
 * as arguments, so each answer is only as fresh as the lists passed. ipFromMachineKey is the
 * common ground of the functions that compare keys with addresses.
 */
#include "Synchronisation/KLSynchroPeers.h"

#include "Synchronisation/KLSynchroMessages.h"

namespace KLSynchroPeers
{

QString ipFromMachineKey(const QString &key)
{
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    return colon < 0 ? key : key.left(colon);
}

QString serverKeyForClientIP(
    const QString &address, const QStringList &connectionKeys, const IsVolumeKey &isVolumeKey)
{
    if (address.isEmpty())
        return {};
    // Tested before the connections, since a volume path is its own key and needs no connection.
    // An unset predicate counts as "not a volume".
    if (isVolumeKey && isVolumeKey(address))
        return address;
    for (const QString &key : connectionKeys) {
        if (ipFromMachineKey(key) == address)
            return key;
    }
    return {};
}

QStringList listeOfServer(const QStringList &connectionKeys, const QStringList &ownAddresses)
{
    QStringList peers;
    for (const QString &key : connectionKeys) {
        const QString address = ipFromMachineKey(key);
        if (!address.isEmpty() && !ownAddresses.contains(address))
            peers.append(key);
    }
    return peers;
}

QString localServiceName(const QStringList &connectionKeys, const QStringList &ownAddresses,
    const ServiceNameForKey &serviceNameForKey)
{
    QString name;
    for (const QString &key : connectionKeys) {
        const QString address = ipFromMachineKey(key);
        // There is no early exit, so a later matching key replaces the name found before it.
        if (!address.isEmpty() && ownAddresses.contains(address))
            name = serviceNameForKey ? serviceNameForKey(key) : key;
    }
    return name;
}

QString serviceNameForServerKey(
    const QString &key, const IsVolumeKey &isVolumeKey, const ServiceNameForKey &serviceNameForKey)
{
    if ((isVolumeKey && isVolumeKey(key)) || !serviceNameForKey)
        return key;
    const QString name = serviceNameForKey(key);
    return name.isEmpty() ? key : name;
}

QVariantMap descriptionUserInfo(const QString &serverKey, const QVariantMap &dicoTag)
{
    QVariantMap userInfo = dicoTag;
    // Inserted after the copy, so that a "serverKey" tag sent by the peer cannot replace the key
    // given by the caller.
    userInfo.insert(QStringLiteral("serverKey"), serverKey);
    const QString list = QStringLiteral("lstIndividus");
    // Without this test, a missing list would be added as an empty one.
    if (userInfo.contains(list))
        userInfo.insert(list, KLSynchroMessages::dechappeXMLFromString(userInfo.value(list).toString()));
    return userInfo;
}

QVariantMap badVersionUserInfo(const QString &serverKey, const QVariantMap &dicoTag)
{
    const QString versionDistante = QStringLiteral("versionDistante");
    return QVariantMap { { QStringLiteral("serverKey"), serverKey }, { QStringLiteral("badVersion"), true },
        { versionDistante,
            dicoTag.contains(versionDistante) ? dicoTag.value(versionDistante)
                                              : QVariant(KLSynchroMessages::kVersion) } };
}

} // namespace KLSynchroPeers
