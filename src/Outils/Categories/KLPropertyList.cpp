#include "Outils/Categories/KLPropertyList.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <charconv>
#include <cmath>

const KLPropertyListNode *KLPropertyListNode::find(const QString &key) const
{
    if (type != Type::Dictionary)
        return nullptr;
    for (const auto &entry : entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

KLPropertyListNode KLPropertyListNode::string(const QString &text)
{
    KLPropertyListNode node;
    node.type = Type::String;
    node.text = text;
    return node;
}

KLPropertyListNode KLPropertyListNode::integerNode(qint64 value)
{
    KLPropertyListNode node;
    node.type = Type::Integer;
    node.integer = value;
    return node;
}

KLPropertyListNode KLPropertyListNode::uid(qint64 index)
{
    KLPropertyListNode node;
    node.type = Type::Uid;
    node.integer = index;
    return node;
}

namespace
{

const QString kUidKey = QStringLiteral("CF$UID");

class Reader
{
public:
    Reader(const QByteArray &xml, int maxNodes)
        : m_xml(xml)
        , m_maxNodes(maxNodes)
    {
        // No entity of a document type is ever expanded (see the check below);
        // the limit is a second fence.
        m_xml.setEntityExpansionLimit(64);
    }

    bool readDocument(KLPropertyListNode &root)
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD) {
                if (!m_xml.entityDeclarations().isEmpty() || !m_xml.notationDeclarations().isEmpty())
                    return fail(QStringLiteral("the document type declares entities"));
            } else if (token == QXmlStreamReader::StartElement) {
                break;
            } else if (token == QXmlStreamReader::Invalid) {
                return fail(m_xml.errorString());
            }
        }
        if (m_xml.tokenType() != QXmlStreamReader::StartElement || m_xml.name() != QLatin1String("plist"))
            return fail(QStringLiteral("no plist element"));
        if (!m_xml.readNextStartElement())
            return fail(QStringLiteral("an empty plist"));
        if (!readValue(root, 1))
            return false;
        if (m_xml.readNextStartElement())
            return fail(QStringLiteral("more than one value in the plist"));
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext();
        if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return fail(m_xml.errorString());
        if (m_xml.hasError())
            return fail(QStringLiteral("the text ends early"));
        return true;
    }

    const QString &error() const { return m_error; }

private:
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = m_xml.hasError() && why.isEmpty() ? m_xml.errorString() : why;
        return false;
    }

    bool counted()
    {
        if (++m_nodes > m_maxNodes)
            return fail(QStringLiteral("too many values"));
        return true;
    }

    // The current token is the start of a value element.
    bool readValue(KLPropertyListNode &node, int depth)
    {
        using Type = KLPropertyListNode::Type;
        if (depth > KLPropertyList::kMaxDepth)
            return fail(QStringLiteral("values nested too deeply"));
        if (!counted())
            return false;
        const QStringView name = m_xml.name();
        if (name == QLatin1String("dict"))
            return readDictionary(node, depth);
        if (name == QLatin1String("array")) {
            node.type = Type::Array;
            while (m_xml.readNextStartElement()) {
                node.items.emplace_back();
                if (!readValue(node.items.back(), depth + 1))
                    return false;
            }
            return !m_xml.hasError() || fail(m_xml.errorString());
        }
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            node.type = Type::Bool;
            node.boolean = name == QLatin1String("true");
            return readText().has_value() || fail({});
        }
        const bool isString = name == QLatin1String("string");
        const bool isInteger = name == QLatin1String("integer");
        const bool isReal = name == QLatin1String("real");
        const bool isData = name == QLatin1String("data");
        if (!isString && !isInteger && !isReal && !isData)
            return fail(QStringLiteral("an element that is not a property-list value: ") + name.toString());
        const std::optional<QString> text = readText();
        if (!text)
            return fail({});
        if (isString) {
            node.type = Type::String;
            node.text = *text;
            return true;
        }
        if (isInteger) {
            bool ok = false;
            node.type = Type::Integer;
            node.integer = text->trimmed().toLongLong(&ok);
            return ok || fail(QStringLiteral("an integer that does not read: ") + text->left(40));
        }
        if (isReal) {
            bool ok = false;
            node.type = Type::Real;
            node.real = text->trimmed().toDouble(&ok);
            return (ok && std::isfinite(node.real)) || fail(QStringLiteral("a real that does not read"));
        }
        QByteArray compact = text->toLatin1();
        compact.replace(' ', "").replace('\n', "").replace('\t', "").replace('\r', "");
        auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return fail(QStringLiteral("data that is not base 64"));
        node.type = Type::Data;
        node.data = *decoded;
        return true;
    }

    bool readDictionary(KLPropertyListNode &node, int depth)
    {
        node.type = KLPropertyListNode::Type::Dictionary;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("key"))
                return fail(QStringLiteral("a dictionary value without its key"));
            const std::optional<QString> key = readText();
            if (!key)
                return fail({});
            if (!m_xml.readNextStartElement())
                return fail(QStringLiteral("a dictionary key without its value"));
            node.entries.emplace_back(*key, KLPropertyListNode());
            if (!readValue(node.entries.back().second, depth + 1))
                return false;
        }
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        // The reference form of keyed archives.
        if (node.entries.size() == 1 && node.entries.front().first == kUidKey) {
            const KLPropertyListNode &value = node.entries.front().second;
            if (value.type != KLPropertyListNode::Type::Integer || value.integer < 0)
                return fail(QStringLiteral("a reference that is not an index"));
            const qint64 index = value.integer;
            node = KLPropertyListNode::uid(index);
        }
        return true;
    }

    std::optional<QString> readText()
    {
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError()) {
            m_error = m_xml.errorString();
            return std::nullopt;
        }
        return text;
    }

    QXmlStreamReader m_xml;
    QString m_error;
    int m_nodes = 0;
    int m_maxNodes = KLPropertyList::kMaxNodes;
};

QString realText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

void writeNode(QXmlStreamWriter &xml, const KLPropertyListNode &node)
{
    using Type = KLPropertyListNode::Type;
    switch (node.type) {
    case Type::Dictionary:
        xml.writeStartElement(QStringLiteral("dict"));
        for (const auto &[key, value] : node.entries) {
            xml.writeTextElement(QStringLiteral("key"), key);
            writeNode(xml, value);
        }
        xml.writeEndElement();
        break;
    case Type::Array:
        xml.writeStartElement(QStringLiteral("array"));
        for (const KLPropertyListNode &item : node.items)
            writeNode(xml, item);
        xml.writeEndElement();
        break;
    case Type::String:
        xml.writeTextElement(QStringLiteral("string"), node.text);
        break;
    case Type::Integer:
        xml.writeTextElement(QStringLiteral("integer"), QString::number(node.integer));
        break;
    case Type::Real:
        xml.writeTextElement(QStringLiteral("real"), realText(node.real));
        break;
    case Type::Bool:
        xml.writeEmptyElement(node.boolean ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case Type::Data:
        xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(node.data.toBase64()));
        break;
    case Type::Uid:
        xml.writeStartElement(QStringLiteral("dict"));
        xml.writeTextElement(QStringLiteral("key"), kUidKey);
        xml.writeTextElement(QStringLiteral("integer"), QString::number(node.integer));
        xml.writeEndElement();
        break;
    }
}

} // namespace

KLResult<KLPropertyListNode> KLPropertyList::read(const QByteArray &xml)
{
    return read(xml, Limits {});
}

KLResult<KLPropertyListNode> KLPropertyList::read(const QByteArray &xml, const Limits &limits)
{
    if (xml.size() > limits.maxBytes)
        return klError(KLErrorCode::FileOpenFailed, {}, QStringLiteral("the property list is too large"));
    KLPropertyListNode root;
    Reader reader(xml, limits.maxNodes);
    if (!reader.readDocument(root))
        return klError(KLErrorCode::FileOpenFailed, {}, reader.error());
    return root;
}

QByteArray KLPropertyList::write(const KLPropertyListNode &root)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeNode(xml, root);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
