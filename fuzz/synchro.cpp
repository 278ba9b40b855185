// Messages of a synchronisation peer: the payload kind told by the first
// bytes, the message read into its tags from its spool file as the service
// reads it (and, in pieces of one byte, to the same tags), and the received
// names checked as the service checks them before it looks for their files.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroPeers.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include <QByteArray>
#include <QIODevice>
#include <QVariantMap>

#include <cstdlib>

namespace
{

// The bytes one at a time.
class BytewiseDevice : public QIODevice
{
public:
    explicit BytewiseDevice(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_position >= m_bytes.size(); }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_position >= m_bytes.size() || maxSize <= 0)
            return 0;
        *data = m_bytes.at(m_position++);
        return 1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

} // namespace

int klFuzzSynchro(const uint8_t *data, size_t size)
{
    const QByteArray bytes = KLFuzzSupport::bytes(data, size);
    if (KLSynchroMessages::payloadKind(bytes) != KLSynchroMessages::Payload::Message)
        return 0;
    const QString path = KLFuzzSupport::writeScratchFile(QStringLiteral("payload"), bytes);
    if (path.isEmpty())
        return 0;
    const KLXMLParserSynchro::Received received = KLXMLParserSynchro::readPayloadFile(path);
    // Read in pieces, a message gives what it gives whole.
    BytewiseDevice device(bytes);
    KLXMLParserSynchro pieces { QByteArray() };
    const bool read = pieces.parse(device);
    if (read != received.refus.isEmpty() || pieces.dicoTag() != received.dicoTag)
        std::abort();
    if (!read)
        return 0;
    const QVariantMap tags = received.dicoTag;
    (void)KLSynchroMessages::isAcceptedVersion(tags);
    (void)KLSynchroMessages::typeCommandeString(tags.value(QStringLiteral("commande")).toInt());
    for (const char *key : { "nomFichier", "pathFile", "localPath", "distantPath" }) {
        const QString name = KLSynchroNames::receivedName(tags.value(QLatin1String(key)).toString());
        (void)KLSynchroNames::isBaseName(name);
        (void)KLSynchroMessages::echappeXMLFromFileName(name);
    }
    (void)KLSynchroNames::mediaEntry(
        KLSynchroNames::receivedName(tags.value(QStringLiteral("folderMedia")).toString()));
    const QVariantMap media = tags.value(QStringLiteral("dicoMedia")).toMap();
    for (auto it = media.cbegin(); it != media.cend(); ++it) {
        const QString name = it.value().toMap().value(QStringLiteral("name")).toString();
        (void)KLSynchroNames::mediaEntry(it.key() + QLatin1Char('/') + name);
    }
    (void)KLSynchroPeers::descriptionUserInfo(QStringLiteral("127.0.0.1:1"), tags);
    return 0;
}
