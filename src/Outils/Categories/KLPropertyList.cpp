/*
 * Turns property lists into a tree of KLPropertyListNode and back, in XML and in the binary form.
 * KLPropertyList::read checks the size, derives a bound on the nodes from it and looks at the
 * first bytes to choose: Reader pulls XML tokens straight into nodes, BinaryReader expands the
 * object table that KLPropertyListTable has opened. Both fill the caller's node in place by
 * recursion, count nodes and depth, and keep a reason for failure that read turns into the error.
 * For writing, writeNode recurses through the tree for XML, while BinaryWriter first flattens it
 * into numbered objects.
 */
#include "Outils/Categories/KLPropertyList.h"

#include "Outils/Categories/KLIndexTables.h"
#include "Outils/Categories/KLPropertyListBinary.h"
#include "Outils/Categories/KLPropertyListTable.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

KLPropertyListNode::KLPropertyListNode() = default;
KLPropertyListNode::KLPropertyListNode(const KLPropertyListNode &other) = default;
// A growing std::vector of nodes can move them because this is noexcept; otherwise it would copy
// whole subtrees.
KLPropertyListNode::KLPropertyListNode(KLPropertyListNode &&other) noexcept = default;
KLPropertyListNode &KLPropertyListNode::operator=(const KLPropertyListNode &other) = default;
KLPropertyListNode &KLPropertyListNode::operator=(KLPropertyListNode &&other) noexcept = default;
KLPropertyListNode::~KLPropertyListNode() = default;

// Searches in order, so the first entry wins when a key is repeated; both readers keep duplicates
// in the order they are read. A node that is not a dictionary gives nullptr, like a missing key.
// The result points into this node's entries and is good only while they stay unchanged.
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
    // The index shares the integer field with Integer nodes, so only the type tells the two apart.
    node.integer = index;
    return node;
}

namespace
{

const QString kUidKey = QStringLiteral("CF$UID");

// The origin of the dates of property lists.
QDateTime referenceDate()
{
    // UTC keeps the offsets free of the local time zone, and makes the text written for a date end
    // in "Z".
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

// Recursive reader of the XML form, good for one document. readValue, readDictionary and readText
// start on the start tag of their element and, on success, leave the stream on the matching end
// tag, which lets the loops over readNextStartElement step from sibling to sibling. A false result
// stops the whole reading.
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
        // Steps over the declaration, comments and document type up to the first element.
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
        // The stream stands on the end tag of the value, so a start element found here is a second
        // value. False means the end of the plist or an error, which are told apart below.
        if (m_xml.readNextStartElement())
            return fail(QStringLiteral("more than one value in the plist"));
        // The rest is read to its end so that broken markup after the value is still reported.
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
    // Keeps the first reason and returns false, so that callers can return the call itself. An
    // empty reason stands for the stream's own error, which readText has already stored when it
    // fails.
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = m_xml.hasError() && why.isEmpty() ? m_xml.errorString() : why;
        return false;
    }

    // Counts values, not keys: with a bound of 100 the 101st value fails. A reference dictionary
    // counts twice, once for itself and once for its integer.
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
        // The value directly inside the plist has depth 1. The limit bounds the recursion, and
        // with it the use of the stack.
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
                // The element is added empty and filled in place. The recursion only grows lists
                // below it, so the reference from back() stays valid.
                node.items.emplace_back();
                if (!readValue(node.items.back(), depth + 1))
                    return false;
            }
            // readNextStartElement gives false both at the end tag of the array and on an error,
            // so the two are told apart here.
            return !m_xml.hasError() || fail(m_xml.errorString());
        }
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            node.type = Type::Bool;
            node.boolean = name == QLatin1String("true");
            // Reading the text moves the stream to the end tag and refuses child elements; the
            // text itself is ignored.
            return readText().has_value() || fail({});
        }
        // The name is a view into the stream reader's storage, which reading on may change, so the
        // kind of element is settled before readText moves the stream.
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
            // Reads decimal digits in the signed 64-bit range: " 42 " gives 42 after trimming,
            // while 9223372036854775808 is refused.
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
            // Dates are held in the real field as seconds from the reference date:
            // 2001-01-02T00:00:00Z gives 86400.
            node.real = double(referenceDate().secsTo(date));
            return date.isValid() || fail(QStringLiteral("a date that does not read"));
        }
        QByteArray compact = text->toLatin1();
        // Data may be broken over several lines, and the strict decoding would refuse the blanks.
        // "AAEC" split over two lines still gives the bytes 00 01 02.
        compact.replace(' ', "").replace('\n', "").replace('\t', "").replace('\r', "");
        auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return fail(QStringLiteral("data that is not base 64"));
        node.type = Type::Data;
        node.data = *decoded;
        return true;
    }

    // Expects keys and values strictly in turn and keeps the entries in document order, without
    // looking for repeated keys.
    bool readDictionary(KLPropertyListNode &node, int depth)
    {
        node.type = KLPropertyListNode::Type::Dictionary;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("key"))
                return fail(QStringLiteral("a dictionary value without its key"));
            const std::optional<QString> key = readText();
            if (!key)
                return fail({});
            // The stream stands on the end tag of the key, so the next start element is its value;
            // a dictionary that closes here has a lone key.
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
            // The index is copied out first, because assigning to node destroys the entries that
            // value refers to.
            const qint64 index = value.integer;
            node = KLPropertyListNode::uid(index);
        }
        return true;
    }

    // An empty element gives an empty text, while a child element or broken markup gives nullopt;
    // the optional keeps the two cases apart.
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

// Gives the shortest text that reads back as the same double, whatever the locale: 0.1 gives "0.1"
// and 2.0 gives "2", where the real element itself keeps the type. to_chars writes no closing zero
// byte, so the length comes from its end pointer.
QString realText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// Writes entries and items in their stored order. Two types have no XML element of their own: a
// Uid takes the dictionary form that readDictionary turns back into a Uid, and a Null becomes an
// empty string, which reads back as a String.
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
    case Type::Date: {
        // A binary list may hold any real as a date: the text form keeps
        // the dates of the years 1 to 9999, the ones its text can write.
        constexpr double kEarliest = -63113904000.0; // 0001-01-01 from 2001-01-01
        constexpr double kLatest = 252423993599.0; // 9999-12-31 23:59:59
        // Rounds down to a whole second, so -0.5 becomes -1, the last second of 2000. The clamp
        // also keeps the conversion to qint64 in range, and NaN or an infinity is written as the
        // reference date itself.
        const double seconds
            = std::isfinite(node.real) ? std::clamp(std::floor(node.real), kEarliest, kLatest) : 0;
        xml.writeTextElement(
            QStringLiteral("date"), referenceDate().addSecs(qint64(seconds)).toString(Qt::ISODate));
        break;
    }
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

// Works in two passes: flatten numbers the objects and records their references, then writeObject
// emits them in that order. The passes cannot be merged, since the width of a reference depends on
// the number of objects. One writer serves one tree, because its tables are not emptied between
// calls.
class BinaryWriter
{
public:
    QByteArray write(const KLPropertyListNode &root)
    {
        // The root has to be flattened first: this makes it object 0, and finish is given no other
        // index for it.
        flatten(root);
        const quint64 count = m_objects.size();
        // flatten adds at least one object, so count - 1, the highest index a reference can hold,
        // does not wrap below zero.
        m_refBytes = bytesFor(count - 1);
        QByteArray out;
        out.reserve(qsizetype(count) * 8 + 64);
        out.append(kMagic, kHeaderBytes);
        std::vector<quint64> offsets;
        offsets.reserve(count);
        for (const Object &object : m_objects) {
            // Taken before the object is written; offsets count from the start of the output,
            // magic included.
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
            // A text met first as a value keeps its node, one met first as a key keeps a pointer
            // to the key. Later equal texts share the object either way.
            object.key = node ? nullptr : &text;
            found = m_strings.insert(text, add(object));
        }
        // Remembers this storage too, so the next use of the same shared text skips the lookup by
        // content.
        m_stringPlaces.insert(text, *found);
        return *found;
    }

    // Merges equal scalars by a 64-bit form. Reals and dates use their bits, so 0.0 and -0.0 stay
    // apart and a NaN matches itself. Each caller passes the table of its kind, which keeps the
    // integer 1, the reference 1 and true from becoming one object.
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
            // False is 0, true is 1 and null is 2, so the three can share one table.
            return scalar(m_constants, node.type == Type::Null ? 2 : quint64(node.boolean), node);
        case Type::Data:
            // Data is not compared with earlier data: equal blobs are written as often as they
            // occur.
            return add(Object { &node, nullptr, 0 });
        case Type::Array: {
            const quint32 index = add(Object { &node, nullptr, m_refs.size() });
            const std::size_t first = m_refs.size();
            // The slots are set aside before the children are flattened, so the references of one
            // collection stay side by side while nested ones append theirs behind. With ["x",
            // ["y"]] as the root, the outer array is object 0, "x" 1, the inner array 2 and "y" 3,
            // and m_refs ends as 1, 2, 3.
            m_refs.resize(first + node.items.size());
            // flatten may reallocate m_refs. Since C++17 the right side of an assignment is
            // evaluated first, so the slot is looked up only after that.
            for (std::size_t i = 0; i < node.items.size(); ++i)
                m_refs[first + i] = flatten(node.items[i]);
            return index;
        }
        case Type::Dictionary: {
            const quint32 index = add(Object { &node, nullptr, m_refs.size() });
            const std::size_t first = m_refs.size();
            const std::size_t n = node.entries.size();
            // The first n slots hold the keys and the next n the values. A root of {a: 1, b: 2} is
            // object 0, its keys are 1 and 2, its values 3 and 4.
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
        // Must come before node is used, which is null for an object that holds a key.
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
            // The number of entries and the number of references differ here: 3 entries come with
            // 6 references.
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

// The tree of nodes of a binary list, made from its checked object table:
// texts and data are decoded once and shared by every node that refers to
// them; the nodes made, however often a collection is referred to, stay
// within the bound.
class BinaryReader
{
public:
    BinaryReader(const KLPropertyListTable &table, int maxNodes)
        : m_table(table)
        , m_visiting(std::size_t(table.count()), false)
        , m_maxNodes(maxNodes)
    {
    }

    bool read(KLPropertyListNode &root) { return value(m_table.top(), 1, root); }

    const QString &error() const { return m_error; }

private:
    using Type = KLPropertyListNode::Type;
    using Kind = KLPropertyListTable::Kind;

    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    bool value(quint64 index, int depth, KLPropertyListNode &node)
    {
        if (depth > KLPropertyList::kMaxDepth)
            return fail(QStringLiteral("values nested too deeply"));
        // Counts the nodes made, not the objects of the table. Arrays that each refer twice to the
        // next one double the nodes at each level, so 20 levels of a short file would make over a
        // million.
        if (++m_nodes > m_maxNodes)
            return fail(QStringLiteral("too many values"));
        // The flag is set only while a collection is being expanded, so an object may be shared by
        // several parents but may not contain itself. The index must be below the table's count,
        // as the flags are sized by it.
        if (m_visiting[std::size_t(index)])
            return fail(QStringLiteral("a reference that leads back to itself"));
        switch (m_table.kind(index)) {
        case Kind::Null:
            node.type = Type::Null;
            return true;
        case Kind::Bool:
            node.type = Type::Bool;
            node.boolean = m_table.boolean(index);
            return true;
        case Kind::Integer:
            node.type = Type::Integer;
            node.integer = m_table.integer(index);
            return true;
        case Kind::Uid:
            node.type = Type::Uid;
            node.integer = m_table.integer(index);
            return true;
        case Kind::Real:
        case Kind::Date:
            node.type = m_table.kind(index) == Kind::Date ? Type::Date : Type::Real;
            node.real = m_table.real(index);
            return true;
        case Kind::Data:
            node.type = Type::Data;
            node.data = m_table.data(index);
            return true;
        case Kind::String:
            node.type = Type::String;
            node.text = m_table.string(index);
            return true;
        case Kind::Array:
        case Kind::Dictionary:
            break;
        }
        const quint64 n = m_table.elementCount(index);
        // Room for the elements, within what the bound lets be made.
        const std::size_t room
            = std::size_t(std::min<quint64>(n, quint64(std::max(0, m_maxNodes - m_nodes))));
        m_visiting[std::size_t(index)] = true;
        bool ok = true;
        if (m_table.kind(index) == Kind::Array) {
            node.type = Type::Array;
            // Reserves no more than the bound can still allow: with 90 nodes left and a stated
            // count of 1000, room is 90.
            node.items.reserve(room);
            for (quint64 i = 0; i < n && ok; ++i) {
                node.items.emplace_back();
                ok = value(m_table.element(index, i), depth + 1, node.items.back());
            }
        } else {
            node.type = Type::Dictionary;
            node.entries.reserve(room);
            for (quint64 i = 0; i < n && ok; ++i) {
                const quint64 key = m_table.key(index, i);
                // Keys are checked and read here without going through value, so they do not count
                // towards the node bound.
                if (m_table.kind(key) != Kind::String) {
                    ok = fail(QStringLiteral("a dictionary key that is not a string"));
                    break;
                }
                node.entries.emplace_back(m_table.string(key), KLPropertyListNode());
                ok = value(m_table.value(index, i), depth + 1, node.entries.back().second);
            }
        }
        // Cleared on the way out, so that a later reference to the same collection from elsewhere
        // is not taken for a loop.
        m_visiting[std::size_t(index)] = false;
        return ok;
    }

    const KLPropertyListTable &m_table;
    std::vector<bool> m_visiting;
    int m_nodes = 0;
    int m_maxNodes = KLPropertyList::kMaxNodes;
    QString m_error;
};

} // namespace

// Lets the number of values grow with the size of the input, up to the ceiling. A negative size
// counts as zero, and the comparison is made in 64 bits before the result is narrowed to int.
int KLPropertyList::proportionalBound(qint64 bytes, int ceiling)
{
    const qint64 bound = kValuesFloor + kValuesPerByte * std::max<qint64>(0, bytes);
    return int(std::min<qint64>(ceiling, bound));
}

// Input shorter than the header cannot match, so read hands it to the XML reader.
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
    // Tested before any parsing, so an oversized input costs no more than this comparison.
    if (xml.size() > limits.maxBytes)
        return klError(KLErrorCode::FileOpenFailed, {}, QStringLiteral("the property list is too large"));
    KLPropertyListNode root;
    const int maxNodes = proportionalBound(xml.size(), limits.maxNodes);
    if (isBinary(xml)) {
        KLResult<KLPropertyListTable> table = KLPropertyListTable::open(xml);
        if (!table)
            return table.error();
        // The reader keeps a reference to the table, which must therefore outlive it.
        BinaryReader reader(table.value(), maxNodes);
        // On failure root may be partly filled; it is dropped and only the error is returned.
        if (!reader.read(root))
            return klError(KLErrorCode::FileOpenFailed, {}, reader.error());
        return root;
    }
    Reader reader(xml, maxNodes);
    if (!reader.readDocument(root))
        return klError(KLErrorCode::FileOpenFailed, {}, reader.error());
    return root;
}

QByteArray KLPropertyList::write(const KLPropertyListNode &root)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    // A negative indent means tabs. The added white space does no harm when the list is read back,
    // since readNextStartElement skips it between elements.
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
    // A fresh writer for each call, so no object numbers are left from an earlier tree.
    if (format == Format::Binary)
        return BinaryWriter().write(root);
    return write(root);
}
