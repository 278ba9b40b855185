#include "Outils/Categories/KLPropertyList.h"

#include "Outils/Categories/KLIndexTables.h"
#include "Outils/Categories/KLPropertyListBinary.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

KLPropertyListNode::KLPropertyListNode() = default;
KLPropertyListNode::KLPropertyListNode(const KLPropertyListNode &other) = default;
KLPropertyListNode::KLPropertyListNode(KLPropertyListNode &&other) noexcept = default;
KLPropertyListNode &KLPropertyListNode::operator=(const KLPropertyListNode &other) = default;
KLPropertyListNode &KLPropertyListNode::operator=(KLPropertyListNode &&other) noexcept = default;
KLPropertyListNode::~KLPropertyListNode() = default;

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

// The origin of the dates of property lists.
QDateTime referenceDate()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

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
        const bool isDate = name == QLatin1String("date");
        if (!isString && !isInteger && !isReal && !isData && !isDate)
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
        if (isDate) {
            const QDateTime date = QDateTime::fromString(text->trimmed(), Qt::ISODate);
            node.type = Type::Date;
            node.real = double(referenceDate().secsTo(date));
            return date.isValid() || fail(QStringLiteral("a date that does not read"));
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
    case Type::Date:
        xml.writeTextElement(QStringLiteral("date"),
            referenceDate().addSecs(qint64(std::floor(node.real))).toString(Qt::ISODate));
        break;
    case Type::Null:
        xml.writeTextElement(QStringLiteral("string"), QString());
        break;
    case Type::Uid:
        xml.writeStartElement(QStringLiteral("dict"));
        xml.writeTextElement(QStringLiteral("key"), kUidKey);
        xml.writeTextElement(QStringLiteral("integer"), QString::number(node.integer));
        xml.writeEndElement();
        break;
    }
}

// --- The binary form --------------------------------------------------------------------------

using namespace KLPropertyListBinary;

class BinaryWriter
{
public:
    QByteArray write(const KLPropertyListNode &root)
    {
        flatten(root);
        const quint64 count = m_objects.size();
        m_refBytes = bytesFor(count - 1);
        QByteArray out;
        out.reserve(qsizetype(count) * 8 + 64);
        out.append(kMagic, kHeaderBytes);
        std::vector<quint64> offsets;
        offsets.reserve(count);
        for (const Object &object : m_objects) {
            offsets.push_back(quint64(out.size()));
            writeObject(out, object);
        }
        finish(out, offsets, m_refBytes);
        return out;
    }

private:
    using Type = KLPropertyListNode::Type;

    // One object of the table: a node, or the text of a dictionary key; a
    // collection's references start at firstRef in m_refs.
    struct Object {
        const KLPropertyListNode *node = nullptr;
        const QString *key = nullptr;
        std::size_t firstRef = 0;
    };

    quint32 add(const Object &object)
    {
        m_objects.push_back(object);
        return quint32(m_objects.size() - 1);
    }

    // Strings are found first by where their characters are: the keys of
    // a keyed archive's objects share the storage of a few texts.
    quint32 string(const QString &text, const KLPropertyListNode *node)
    {
        if (const qint64 known = m_stringPlaces.find(text); known >= 0)
            return quint32(known);
        auto found = m_strings.constFind(text);
        if (found == m_strings.constEnd()) {
            Object object;
            object.node = node;
            object.key = node ? nullptr : &text;
            found = m_strings.insert(text, add(object));
        }
        m_stringPlaces.insert(text, *found);
        return *found;
    }

    quint32 scalar(KLIndexTables::Integers &seen, quint64 form, const KLPropertyListNode &node)
    {
        if (const qint64 known = seen.find(form); known >= 0)
            return quint32(known);
        const quint32 index = add(Object { &node, nullptr, 0 });
        seen.insert(form, index);
        return index;
    }

    quint32 flatten(const KLPropertyListNode &node)
    {
        switch (node.type) {
        case Type::String:
            return string(node.text, &node);
        case Type::Integer:
            return scalar(m_integers, quint64(node.integer), node);
        case Type::Uid:
            return scalar(m_uids, quint64(node.integer), node);
        case Type::Real:
            return scalar(m_reals, std::bit_cast<quint64>(node.real), node);
        case Type::Date:
            return scalar(m_dates, std::bit_cast<quint64>(node.real), node);
        case Type::Bool:
        case Type::Null:
            return scalar(m_constants, node.type == Type::Null ? 2 : quint64(node.boolean), node);
        case Type::Data:
            return add(Object { &node, nullptr, 0 });
        case Type::Array: {
            const quint32 index = add(Object { &node, nullptr, m_refs.size() });
            const std::size_t first = m_refs.size();
            m_refs.resize(first + node.items.size());
            for (std::size_t i = 0; i < node.items.size(); ++i)
                m_refs[first + i] = flatten(node.items[i]);
            return index;
        }
        case Type::Dictionary: {
            const quint32 index = add(Object { &node, nullptr, m_refs.size() });
            const std::size_t first = m_refs.size();
            const std::size_t n = node.entries.size();
            m_refs.resize(first + 2 * n);
            for (std::size_t i = 0; i < n; ++i)
                m_refs[first + i] = string(node.entries[i].first, nullptr);
            for (std::size_t i = 0; i < n; ++i)
                m_refs[first + n + i] = flatten(node.entries[i].second);
            return index;
        }
        }
        return 0;
    }

    void writeObject(QByteArray &out, const Object &object) const
    {
        if (object.key) {
            writeString(out, *object.key);
            return;
        }
        const KLPropertyListNode &node = *object.node;
        switch (node.type) {
        case Type::String:
            writeString(out, node.text);
            break;
        case Type::Integer:
            writeInteger(out, node.integer);
            break;
        case Type::Uid:
            writeUid(out, quint64(node.integer));
            break;
        case Type::Real:
        case Type::Date:
            writeReal(out, std::bit_cast<quint64>(node.real), node.type == Type::Date);
            break;
        case Type::Bool:
            out.append(char(node.boolean ? 0x09 : 0x08));
            break;
        case Type::Null:
            out.append(char(0x00));
            break;
        case Type::Data:
            writeData(out, node.data);
            break;
        case Type::Array:
            writeCollection(
                out, 0xa, node.items.size(), m_refs.data() + object.firstRef, node.items.size(), m_refBytes);
            break;
        case Type::Dictionary:
            writeCollection(out, 0xd, node.entries.size(), m_refs.data() + object.firstRef,
                2 * node.entries.size(), m_refBytes);
            break;
        }
    }

    std::vector<Object> m_objects;
    std::vector<quint32> m_refs;
    QHash<QString, quint32> m_strings;
    // The nodes written stay alive and unchanged while they are written.
    KLIndexTables::StringPlaces m_stringPlaces;
    KLIndexTables::Integers m_integers;
    KLIndexTables::Integers m_uids;
    KLIndexTables::Integers m_reals;
    KLIndexTables::Integers m_dates;
    KLIndexTables::Integers m_constants;
    int m_refBytes = 1;
};

class BinaryReader
{
public:
    BinaryReader(const QByteArray &bytes, int maxNodes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(quint64(bytes.size()))
        , m_maxNodes(maxNodes)
    {
    }

    bool read(KLPropertyListNode &root)
    {
        if (m_size < quint64(kHeaderBytes + 1 + kTrailerBytes))
            return fail(QStringLiteral("a binary property list too short for its trailer"));
        const uchar *trailer = m_data + m_size - kTrailerBytes;
        m_offsetBytes = trailer[6];
        m_refBytes = trailer[7];
        const quint64 count = bigEndian(trailer + 8, 8);
        const quint64 top = bigEndian(trailer + 16, 8);
        const quint64 tableOffset = bigEndian(trailer + 24, 8);
        if (m_offsetBytes < 1 || m_offsetBytes > 8 || m_refBytes < 1 || m_refBytes > 8)
            return fail(QStringLiteral("a binary property list with unsound offset or reference sizes"));
        if (count == 0 || count > quint64(m_maxNodes))
            return fail(QStringLiteral("too many objects"));
        if (top >= count)
            return fail(QStringLiteral("a top object outside the object table"));
        const quint64 tableEnd = m_size - kTrailerBytes;
        if (tableOffset < quint64(kHeaderBytes + 1) || tableOffset > tableEnd
            || (tableEnd - tableOffset) / quint64(m_offsetBytes) < count)
            return fail(QStringLiteral("an offset table outside the file"));
        m_objectsEnd = tableOffset;
        m_count = count;
        m_offsets.resize(count);
        const uchar *table = m_data + tableOffset;
        for (quint64 i = 0; i < count; ++i) {
            const quint64 offset = bigEndian(table + i * quint64(m_offsetBytes), m_offsetBytes);
            if (offset < quint64(kHeaderBytes) || offset >= m_objectsEnd)
                return fail(QStringLiteral("an object offset outside the file"));
            m_offsets[i] = offset;
        }
        m_visiting.assign(count, false);
        m_strings.resize(count);
        m_stringRead.assign(count, false);
        return value(top, 1, root);
    }

    const QString &error() const { return m_error; }

private:
    using Type = KLPropertyListNode::Type;

    static quint64 bigEndian(const uchar *at, int bytes)
    {
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | at[i];
        return value;
    }

    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    // The bytes [at, at + n) lie among the objects.
    bool fits(quint64 at, quint64 n) const { return at <= m_objectsEnd && n <= m_objectsEnd - at; }

    // The count of a collection, string or data whose marker is at "at";
    // "at" moves past the marker and the count.
    bool count(quint64 &at, quint64 &n)
    {
        const int low = m_data[at] & 0xf;
        ++at;
        if (low != 0xf) {
            n = quint64(low);
            return true;
        }
        if (!fits(at, 1))
            return fail(QStringLiteral("a count outside the file"));
        const int marker = m_data[at];
        if ((marker & 0xf0) != 0x10 || (marker & 0xf) > 3)
            return fail(QStringLiteral("a count that is not an integer"));
        const int bytes = 1 << (marker & 0xf);
        if (!fits(at + 1, quint64(bytes)))
            return fail(QStringLiteral("a count outside the file"));
        n = bigEndian(m_data + at + 1, bytes);
        at += 1 + quint64(bytes);
        if (n > m_size)
            return fail(QStringLiteral("a count larger than the file"));
        return true;
    }

    bool reference(quint64 at, quint64 &index)
    {
        index = bigEndian(m_data + at, m_refBytes);
        return index < m_count || fail(QStringLiteral("a reference beyond the object count"));
    }

    // The text of a string object, read once.
    bool string(quint64 index, QString &text)
    {
        if (m_stringRead[index]) {
            text = m_strings[index];
            return true;
        }
        quint64 at = m_offsets[index];
        const int high = m_data[at] >> 4;
        if (high != 0x5 && high != 0x6)
            return fail(QStringLiteral("a dictionary key that is not a string"));
        quint64 n = 0;
        if (!count(at, n))
            return false;
        if (high == 0x5) {
            if (!fits(at, n))
                return fail(QStringLiteral("a string outside the file"));
            const char *from = reinterpret_cast<const char *>(m_data + at);
            for (quint64 i = 0; i < n; ++i) {
                if (uchar(from[i]) >= 0x80)
                    return fail(QStringLiteral("an ASCII string with other characters"));
            }
            text = QString::fromLatin1(from, qsizetype(n));
        } else {
            if (n > m_objectsEnd / 2 || !fits(at, 2 * n))
                return fail(QStringLiteral("a UTF-16 string outside the file"));
            const uchar *from = m_data + at;
            text = QString(qsizetype(n), Qt::Uninitialized);
            char16_t *to = reinterpret_cast<char16_t *>(text.data());
            for (quint64 i = 0; i < n; ++i)
                to[i] = char16_t((from[2 * i] << 8) | from[2 * i + 1]);
        }
        m_strings[index] = text;
        m_stringRead[index] = true;
        return true;
    }

    bool value(quint64 index, int depth, KLPropertyListNode &node)
    {
        if (depth > KLPropertyList::kMaxDepth)
            return fail(QStringLiteral("values nested too deeply"));
        if (++m_nodes > m_maxNodes)
            return fail(QStringLiteral("too many values"));
        if (m_visiting[index])
            return fail(QStringLiteral("a reference that leads back to itself"));
        quint64 at = m_offsets[index];
        const int marker = m_data[at];
        const int high = marker >> 4;
        const int low = marker & 0xf;
        switch (high) {
        case 0x0:
            if (low == 0x0) {
                node.type = Type::Null;
                return true;
            }
            if (low == 0x8 || low == 0x9) {
                node.type = Type::Bool;
                node.boolean = low == 0x9;
                return true;
            }
            break;
        case 0x1: {
            if (low > 3)
                return fail(QStringLiteral("an integer of an unsupported size"));
            const int bytes = 1 << low;
            if (!fits(at + 1, quint64(bytes)))
                return fail(QStringLiteral("an integer outside the file"));
            node.type = Type::Integer;
            node.integer = qint64(bigEndian(m_data + at + 1, bytes));
            return true;
        }
        case 0x2:
        case 0x3: {
            if (low != 2 && low != 3)
                break;
            if (high == 0x3 && low != 3)
                break;
            const int bytes = 1 << low;
            if (!fits(at + 1, quint64(bytes)))
                return fail(QStringLiteral("a real outside the file"));
            const quint64 bits = bigEndian(m_data + at + 1, bytes);
            node.type = high == 0x3 ? Type::Date : Type::Real;
            node.real
                = bytes == 4 ? double(std::bit_cast<float>(quint32(bits))) : std::bit_cast<double>(bits);
            return std::isfinite(node.real) || fail(QStringLiteral("a real that is not finite"));
        }
        case 0x4: {
            quint64 n = 0;
            if (!count(at, n))
                return false;
            if (!fits(at, n))
                return fail(QStringLiteral("data outside the file"));
            node.type = Type::Data;
            node.data = QByteArray(reinterpret_cast<const char *>(m_data + at), qsizetype(n));
            return true;
        }
        case 0x5:
        case 0x6:
            node.type = Type::String;
            return string(index, node.text);
        case 0x8: {
            const int bytes = low + 1;
            if (bytes > 8 || !fits(at + 1, quint64(bytes)))
                return fail(QStringLiteral("a UID of an unsupported size"));
            const quint64 uid = bigEndian(m_data + at + 1, bytes);
            if (uid > quint64(std::numeric_limits<qint64>::max()))
                return fail(QStringLiteral("a UID out of range"));
            node.type = Type::Uid;
            node.integer = qint64(uid);
            return true;
        }
        case 0xa:
        case 0xd: {
            quint64 n = 0;
            if (!count(at, n))
                return false;
            const quint64 refs = high == 0xd ? 2 * n : n;
            if (n > m_objectsEnd || refs > (m_objectsEnd - at) / quint64(m_refBytes))
                return fail(QStringLiteral("a collection outside the file"));
            m_visiting[index] = true;
            const bool ok = high == 0xa ? array(at, n, depth, node) : dictionary(at, n, depth, node);
            m_visiting[index] = false;
            return ok;
        }
        default:
            break;
        }
        return fail(QStringLiteral("an object of an unknown kind"));
    }

    // Room for the elements of a collection, within what the bounds let be read.
    std::size_t room(quint64 n) const
    {
        return std::size_t(std::min<quint64>(n, quint64(std::max(0, m_maxNodes - m_nodes))));
    }

    bool array(quint64 at, quint64 n, int depth, KLPropertyListNode &node)
    {
        node.type = Type::Array;
        node.items.reserve(room(n));
        for (quint64 i = 0; i < n; ++i) {
            quint64 index = 0;
            if (!reference(at + i * quint64(m_refBytes), index))
                return false;
            node.items.emplace_back();
            if (!value(index, depth + 1, node.items.back()))
                return false;
        }
        return true;
    }

    bool dictionary(quint64 at, quint64 n, int depth, KLPropertyListNode &node)
    {
        node.type = Type::Dictionary;
        node.entries.reserve(room(n));
        const quint64 values = at + n * quint64(m_refBytes);
        for (quint64 i = 0; i < n; ++i) {
            quint64 keyIndex = 0;
            quint64 valueIndex = 0;
            if (!reference(at + i * quint64(m_refBytes), keyIndex)
                || !reference(values + i * quint64(m_refBytes), valueIndex))
                return false;
            node.entries.emplace_back();
            if (!string(keyIndex, node.entries.back().first)
                || !value(valueIndex, depth + 1, node.entries.back().second))
                return false;
        }
        return true;
    }

    const uchar *m_data;
    quint64 m_size;
    quint64 m_objectsEnd = 0;
    quint64 m_count = 0;
    int m_offsetBytes = 1;
    int m_refBytes = 1;
    std::vector<quint64> m_offsets;
    std::vector<bool> m_visiting;
    std::vector<QString> m_strings;
    std::vector<bool> m_stringRead;
    int m_nodes = 0;
    int m_maxNodes = KLPropertyList::kMaxNodes;
    QString m_error;
};

} // namespace

bool KLPropertyList::isBinary(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayView(kMagic, kHeaderBytes));
}

KLResult<KLPropertyListNode> KLPropertyList::read(const QByteArray &xml)
{
    return read(xml, Limits {});
}

KLResult<KLPropertyListNode> KLPropertyList::read(const QByteArray &xml, const Limits &limits)
{
    if (xml.size() > limits.maxBytes)
        return klError(KLErrorCode::FileOpenFailed, {}, QStringLiteral("the property list is too large"));
    KLPropertyListNode root;
    if (isBinary(xml)) {
        BinaryReader reader(xml, limits.maxNodes);
        if (!reader.read(root))
            return klError(KLErrorCode::FileOpenFailed, {}, reader.error());
        return root;
    }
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

QByteArray KLPropertyList::write(const KLPropertyListNode &root, Format format)
{
    if (format == Format::Binary)
        return BinaryWriter().write(root);
    return write(root);
}
