// Messages of a synchronisation peer: the payload kind told by the first
// bytes, the message read into its tags, and the received names checked as
// the service checks them before it looks for their files.

#include "KLFuzzTargets.h"

#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"
#include "Synchronisation/KLSynchroPeers.h"
#include "Synchronisation/KLXMLParserSynchro.h"

#include <QByteArray>
#include <QVariantMap>

int klFuzzSynchro(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (KLSynchroMessages::payloadKind(bytes) != KLSynchroMessages::Payload::Message)
        return 0;
    KLXMLParserSynchro parser(bytes);
    if (!parser.parse())
        return 0;
    const QVariantMap tags = parser.dicoTag();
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
