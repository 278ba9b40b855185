#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// The peers the service knows, from the keys of the client stub's
// connections ("address:port", in the stub's enumeration order), and the
// two keys under which one peer is known: the server key (this machine's
// connection to the peer's server, where every message is sent) and the
// client key (the peer's connection to this machine, where its messages
// arrive), matched by their address. An external disk takes part under its
// volume path, which is its own key in every role.
namespace KLSynchroPeers
{

// Tells whether a key is the volume key of an external disk.
using IsVolumeKey = std::function<bool(const QString &)>;
// The service name the client stub knows for a key, or the key itself.
using ServiceNameForKey = std::function<QString(const QString &)>;

// The address of a key: its text before the first ":" (the whole key
// without one).
QString ipFromMachineKey(const QString &key);

// The server key of an address: a volume key unchanged, else the first
// connection key with that address, else (or for an empty address) empty.
QString serverKeyForClientIP(
    const QString &address, const QStringList &connectionKeys, const IsVolumeKey &isVolumeKey);

// The connection keys that lead to another machine: those whose address is
// not empty and not one of this machine's own.
QStringList listeOfServer(const QStringList &connectionKeys, const QStringList &ownAddresses);

// The service name of this machine's own server: that of the last key whose
// address is one of its own; empty with none.
QString localServiceName(const QStringList &connectionKeys, const QStringList &ownAddresses,
    const ServiceNameForKey &serviceNameForKey);

// The name of a key fit for display and for the records: a volume key
// itself, else the stub's service name for it.
QString serviceNameForServerKey(
    const QString &key, const IsVolumeKey &isVolumeKey, const ServiceNameForKey &serviceNameForKey);

// The user information of "KLSynchroReceiveDescription" for an answer
// (command 10) of the peer of that server key: every received tag, the
// list of persons unescaped.
QVariantMap descriptionUserInfo(const QString &serverKey, const QVariantMap &dicoTag);
// The same for the refusal (command 11) of a description request.
QVariantMap badVersionUserInfo(const QString &serverKey, const QVariantMap &dicoTag);

} // namespace KLSynchroPeers
