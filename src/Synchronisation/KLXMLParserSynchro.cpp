#include "Synchronisation/KLXMLParserSynchro.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <utility>

namespace
{

// The companion's quote comes back as the control character its reference
// names in Latin-1.
QString received(QStringView value)
{
    QString text = value.toString();
    text.replace(QChar(0x0082), QChar(0x2019));
    return text;
}

} // namespace

KLXMLParserSynchro::KLXMLParserSynchro(QByteArray data)
    : m_data(std::move(data))
{
}

bool KLXMLParserSynchro::parse()
{
    QVariantMap tags = m_dicoTag;
    QVariantMap media = tags.value(QStringLiteral("dicoMedia")).toMap();
    bool sawMedia = tags.contains(QStringLiteral("dicoMedia"));
    QXmlStreamReader reader(m_data);
    int elements = 0;
    const auto discard = [this] {
        m_dicoTag.clear();
        return false;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return discard();
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++elements > kMaxElements)
            return discard();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.isEmpty())
            continue;
        // An attribute given twice is an error of form the reader lets by.
        for (qsizetype i = 1; i < attributes.size(); ++i) {
            for (qsizetype j = 0; j < i; ++j) {
                if (attributes[i].qualifiedName() == attributes[j].qualifiedName())
                    return discard();
            }
        }
        const QString name = reader.name().toString();
        if (name == QLatin1String("media")) {
            if (!attributes.hasAttribute(QStringLiteral("value")))
                continue;
            QVariantMap entry;
            for (const QXmlStreamAttribute &attribute : attributes)
                entry.insert(attribute.name().toString(), received(attribute.value()));
            media.insert(received(attributes.value(QStringLiteral("value"))), entry);
            sawMedia = true;
        } else if (attributes.size() == 1) {
            tags.insert(name, received(attributes.first().value()));
        } else {
            QVariantMap all;
            for (const QXmlStreamAttribute &attribute : attributes)
                all.insert(attribute.name().toString(), received(attribute.value()));
            tags.insert(name, all);
        }
    }
    if (reader.hasError())
        return discard();
    if (sawMedia)
        tags.insert(QStringLiteral("dicoMedia"), media);
    m_dicoTag = std::move(tags);
    return true;
}

KLXMLParserSynchro::Received KLXMLParserSynchro::readPayloadFile(const QString &path)
{
    Received received;
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return received;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return received;
    received.kind = KLSynchroMessages::payloadKind(file.read(KLSynchroMessages::kHeaderSize));
    if (received.kind != KLSynchroMessages::Payload::Message || file.size() > kMaxMessageSize)
        return received;
    file.seek(0);
    KLXMLParserSynchro parser(file.readAll());
    if (parser.parse())
        received.dicoTag = parser.dicoTag();
    return received;
}
