/*
 * Plays the other end of the synchronisation with two stubs: payloads come in through either one,
 * both delegate callbacks hand them to take(), and m_received keeps them for messages() and
 * waitForMessages() to filter. Sending goes through m_client alone, so start() must have run
 * before any send. stop() leaves m_received as it is, so a restarted peer still counts what came
 * before.
 */
#include "support/KLScriptedPeer.h"

#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLXMLParserSynchro.h"
#include "support/KLWaitFor.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

bool KLScriptedPeer::Payload::isMessage() const
{
    return bytes.startsWith(KLSynchroMessages::kHeader);
}

KLScriptedPeer::KLScriptedPeer(KLServiceDiscoveryFactory factory, const QHostAddress &address)
    : m_factory(std::move(factory))
    , m_address(address)
{
}

KLScriptedPeer::~KLScriptedPeer()
{
    stop();
}

void KLScriptedPeer::start()
{
    m_server = std::make_unique<PelkoServerStub>(QStringLiteral("Kinloom"));
    m_server->setListenAddress(m_address);
    m_server->setDiscoveryFactory(m_factory);
    // Each delegate is set before its stub starts, so that a payload arriving at once already
    // finds this object.
    m_server->setDelegate(this);
    m_server->start();
    m_client = std::make_unique<PelkoClientStub>(QStringLiteral("Kinloom"));
    m_client->setLocalAddress(m_address);
    m_client->setDiscoveryFactory(m_factory);
    m_client->setDelegate(this);
    m_client->start();
}

void KLScriptedPeer::stop()
{
    if (m_server) {
        // Detached before stopping, so that nothing delivered during the shutdown calls back into
        // this object, which may be in its destructor.
        m_server->setDelegate(nullptr);
        m_server->stop();
        m_server.reset();
    }
    if (m_client) {
        m_client->setDelegate(nullptr);
        m_client->stop();
        m_client.reset();
    }
}

bool KLScriptedPeer::isPublished() const
{
    return m_server && !m_server->publishedName().isEmpty();
}

QString KLScriptedPeer::serverKeyAt(const QString &address) const
{
    if (!m_client)
        return {};
    for (const QString &key : m_client->connectedServers()) {
        // Only the part of the key before the first colon is compared, so an address that itself
        // contains a colon never matches.
        if (key.section(QLatin1Char(':'), 0, 0) == address)
            return key;
    }
    return {};
}

void KLScriptedPeer::sendMessage(const QByteArray &xml, const QString &serverKey)
{
    QByteArray length(4, '\0');
    // The length is little-endian: a message of 300 bytes is announced by 2C 01 00 00.
    qToLittleEndian(quint32(xml.size()), length.data());
    m_client->sendBytesToServer(length, serverKey);
    m_client->sendBytesToServer(xml, serverKey);
}

void KLScriptedPeer::sendBare(const QByteArray &bytes, const QString &serverKey)
{
    m_client->sendBytesToServer(bytes, serverKey);
}

void KLScriptedPeer::sendFile(const QByteArray &bytes, const QString &serverKey)
{
    // Framed as a message is.
    sendMessage(bytes, serverKey);
}

void KLScriptedPeer::sendFileAtPath(const QString &path, const QString &serverKey)
{
    const auto size = quint32(QFileInfo(path).size());
    QByteArray length(4, '\0');
    qToLittleEndian(size, length.data());
    m_client->sendBytesToServer(length, serverKey);
    m_client->sendFileWithSizeToServer(path, size, serverKey);
}

QByteArray KLScriptedPeer::message(int commande, const QVariantMap &values, const QString &version)
{
    QByteArray xml = KLSynchroMessages::kHeader;
    xml += "<params><version value='" + version.toUtf8() + "'/><commande value='"
        + QByteArray::number(commande) + "'/>";
    // The map is sorted, so the elements come out in key order, not in the caller's. Keys and
    // values go in without XML escaping: the caller must escape them, or leave them raw for a
    // malformed message.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        xml += "<" + it.key().toUtf8() + " value='" + it.value().toString().toUtf8() + "'/>";
    xml += "</params>";
    return xml;
}

QList<KLScriptedPeer::Payload> KLScriptedPeer::messages() const
{
    QList<Payload> list;
    for (const Payload &payload : m_received) {
        if (payload.isMessage())
            list.append(payload);
    }
    return list;
}

bool KLScriptedPeer::waitForMessages(int count, int milliseconds) const
{
    // The count is a total since construction, not a number of new messages.
    return klWaitFor([&] { return messages().size() >= count; }, milliseconds);
}

void KLScriptedPeer::take(const QByteArray &data, const QString &key)
{
    // The data delivered is the path of a file that holds the payload. The file is read whole,
    // then deleted here.
    const QString path = QString::fromUtf8(data);
    QFile file(path);
    Payload payload;
    payload.key = key;
    if (file.open(QIODevice::ReadOnly))
        payload.bytes = file.readAll();
    file.close();
    QFile::remove(path);
    if (payload.isMessage()) {
        KLXMLParserSynchro parser(payload.bytes);
        if (parser.parse())
            payload.tags = parser.dicoTag();
    }
    // Recorded in every case: a file that cannot be opened gives empty bytes, and a message that
    // does not parse keeps empty tags.
    m_received.append(payload);
}

void KLScriptedPeer::serverDidReceiveDataFromClient(
    PelkoServerStub *, const QByteArray &data, const QString &key)
{
    take(data, key);
}

void KLScriptedPeer::clientDidReceiveDataFromServer(
    PelkoClientStub *, const QByteArray &data, const QString &key)
{
    take(data, key);
}
