#include "Outils/Categories/KLKeyedArchive.h"

#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLIndexTables.h"
#include "Outils/Categories/KLPropertyList.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

// Builds read objects for the reader below.
struct KLKeyedArchiveAccess {
    static KLKeyedArchive make(const QString &className, QVariantMap values)
    {
        KLKeyedArchive archive;
        archive.m_className = className;
        archive.m_values = std::move(values);
        return archive;
    }
};

namespace
{

using Node = KLPropertyListNode;
using Type = KLPropertyListNode::Type;

const QString kNull = QStringLiteral("$null");
const QString kColorSeparator = QStringLiteral("|");
constexpr qint64 kArchiveVersion = 100000;

const QString kClassKey = QStringLiteral("$class");
const QString kClassNameKey = QStringLiteral("$classname");
const QString kClassesKey = QStringLiteral("$classes");
const QString kNSArray = QStringLiteral("NSArray");
const QString kNSDictionary = QStringLiteral("NSDictionary");
const QString kNSObject = QStringLiteral("NSObject");
constexpr int kMaxClassNameLength = 256;
constexpr int kMaxFontFamilyLength = 256;
constexpr double kMaxFontSize = 4096;

KLError unreadable(const QString &why)
{
    return klError(KLErrorCode::FileOpenFailed, {}, why);
}

// The class names the form gives its own strings, arrays and dictionaries:
// an object of one of them is read as that value, never as a named object.
bool isFormClassName(const QString &name)
{
    static const QSet<QString> names { QStringLiteral("NSString"), QStringLiteral("NSMutableString"),
        QStringLiteral("NSArray"), QStringLiteral("NSMutableArray"), QStringLiteral("NSDictionary"),
        QStringLiteral("NSMutableDictionary"), QStringLiteral("NSObject") };
    return names.contains(name);
}

bool isObjectClassName(const QString &name)
{
    return !name.isEmpty() && name.size() <= kMaxClassNameLength && !name.startsWith(QLatin1Char('$'))
        && !isFormClassName(name);
}

bool isArchive(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<KLKeyedArchive>();
}

// --- Writing: values into the object table ----------------------------------------------------

class Encoder
{
public:
    explicit Encoder(bool shareEqualValues = false)
        : m_share(shareEqualValues)
    {
        m_objects.push_back(Node::string(kNull));
    }

    // The node that stands for the value in "$top" or in an array: numbers
    // and booleans inline at the top, every other value as a reference.
    bool reference(const QVariant &value, int depth, bool inlinePrimitives, Node &out)
    {
        if (depth > KLKeyedArchive::kMaxDepth)
            return fail(QStringLiteral("values nested too deeply"));
        m_deepest = std::max(m_deepest, depth);
        if (isArchive(value))
            return object(*static_cast<const KLKeyedArchive *>(value.constData()), depth, out);
        if (isPrimitive(value)) {
            // Reals that are not finite cannot be held.
            if (inlinePrimitives)
                return primitiveNode(value, out) || cannotHold(value);
            Node primitive;
            if (!primitiveNode(value, primitive))
                return cannotHold(value);
            setUid(out, add(std::move(primitive)));
            return true;
        }
        switch (value.typeId()) {
        case QMetaType::QString:
            setUid(out, stringIndex(*static_cast<const QString *>(value.constData())));
            return true;
        case QMetaType::QByteArray: {
            Node data;
            data.type = Type::Data;
            data.data = *static_cast<const QByteArray *>(value.constData());
            setUid(out, add(std::move(data)));
            return true;
        }
        case QMetaType::QVariantList: {
            const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
            const void *identity = list.isEmpty() || list.isDetached() ? nullptr : list.constData();
            if (const Seen *seen = seenBefore(m_seenArrays, identity, depth))
                return seen->index >= 0 ? (setUid(out, seen->index), true) : false;
            const Mark mark = begin(depth);
            if (!array(list, depth, out))
                return false;
            remember(m_seenArrays, identity, mark, out);
            return true;
        }
        case QMetaType::QStringList:
            return array(value.toList(), depth, out);
        case QMetaType::QVariantMap: {
            const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
            const void *identity = identityOf(map);
            if (const Seen *seen = seenBefore(m_seenDictionaries, identity, depth))
                return seen->index >= 0 ? (setUid(out, seen->index), true) : false;
            const Mark mark = begin(depth);
            if (!dictionary(map, depth, out))
                return false;
            remember(m_seenDictionaries, identity, mark, out);
            return true;
        }
        default:
            return cannotHold(value);
        }
    }

    // The object of a string, written once.
    qint64 stringIndex(const QString &text)
    {
        qint64 index = m_stringPlaces.find(text);
        if (index < 0) {
            auto found = m_strings.constFind(text);
            if (found == m_strings.constEnd())
                found = m_strings.insert(text, add(Node::string(text)));
            index = *found;
            m_stringPlaces.insert(text, index);
        }
        return index;
    }

    bool cannotHold(const QVariant &value)
    {
        return fail(QStringLiteral("a value of a kind the archive cannot hold: ")
            + QString::fromLatin1(value.metaType().name()));
    }

    bool array(const QVariantList &list, int depth, Node &out)
    {
        Node array;
        array.type = Type::Dictionary;
        Node items;
        items.type = Type::Array;
        items.items.reserve(std::size_t(list.size()));
        for (const QVariant &item : list) {
            items.items.emplace_back();
            if (!reference(item, depth + 1, false, items.items.back()))
                return false;
        }
        array.entries.emplace_back(kClassKey, classReference(kNSArray));
        array.entries.emplace_back(QStringLiteral("NS.objects"), std::move(items));
        setUid(out, add(std::move(array)));
        return true;
    }

    bool dictionary(const QVariantMap &map, int depth, Node &out)
    {
        Node dictionary;
        dictionary.type = Type::Dictionary;
        Node keys;
        keys.type = Type::Array;
        Node objects;
        objects.type = Type::Array;
        keys.items.reserve(std::size_t(map.size()));
        objects.items.reserve(std::size_t(map.size()));
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            keys.items.emplace_back();
            objects.items.emplace_back();
            // A key is a string, one level down.
            if (depth + 1 > KLKeyedArchive::kMaxDepth)
                return fail(QStringLiteral("values nested too deeply"));
            m_deepest = std::max(m_deepest, depth + 1);
            setUid(keys.items.back(), stringIndex(it.key()));
            if (!reference(it.value(), depth + 1, false, objects.items.back()))
                return false;
        }
        dictionary.entries.emplace_back(kClassKey, classReference(kNSDictionary));
        dictionary.entries.emplace_back(QStringLiteral("NS.keys"), std::move(keys));
        dictionary.entries.emplace_back(QStringLiteral("NS.objects"), std::move(objects));
        setUid(out, add(std::move(dictionary)));
        return true;
    }

    // An object of a named class: its keys, numbers and booleans inline,
    // then "$class".
    bool object(const KLKeyedArchive &archive, int depth, Node &out)
    {
        const QString name = archive.className();
        if (!isObjectClassName(name))
            return fail(name.isEmpty()
                    ? QStringLiteral("an object without a class name")
                    : QStringLiteral("an object of a class name the form reserves: ") + name);
        const QVariantMap &values = archive.values();
        const void *identity = identityOf(values);
        if (const Seen *seen = seenBefore(m_seenObjects, identity, depth, name))
            return seen->index >= 0 ? (setUid(out, seen->index), true) : false;
        const Mark mark = begin(depth);
        if (!members(archive, name, depth, out))
            return false;
        remember(m_seenObjects, identity, mark, out, name);
        return true;
    }

    bool members(const KLKeyedArchive &archive, const QString &name, int depth, Node &out)
    {
        Node node;
        node.type = Type::Dictionary;
        const QVariantMap &values = archive.values();
        node.entries.reserve(std::size_t(values.size()) + 1);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            if (!it.key().isEmpty() && it.key().front() == QLatin1Char('$'))
                return fail(QStringLiteral("an object key that begins with \"$\": ") + it.key());
            node.entries.emplace_back(it.key(), Node());
            if (!reference(it.value(), depth + 1, true, node.entries.back().second))
                return false;
        }
        node.entries.emplace_back(kClassKey, classReference(name));
        setUid(out, add(std::move(node)));
        return true;
    }

    Node objectsNode()
    {
        Node objects;
        objects.type = Type::Array;
        objects.items = std::move(m_objects);
        return objects;
    }

    const QString &error() const { return m_error; }

private:
    // Values met before in the same input (an implicitly shared list, map or
    // object's values: the same storage), with the object they were written as and
    // how deep they nest below themselves. Only when equal values are shared:
    // the value met again is written as the same object it was the first time.
    struct Seen {
        qint64 index = -1;
        int height = 0;
        QString className;
    };
    struct Mark {
        int depth = 0;
        int deepestBefore = 0;
    };
    using SeenTable = QHash<const void *, Seen>;

    // The storage of a map that other copies share (its first entry); none
    // for a map that no other copy shares, which cannot be met again.
    static const void *identityOf(const QVariantMap &map)
    {
        return map.isEmpty() || map.isDetached() ? nullptr : &map.constBegin().key();
    }

    // The value stored at the identity (for an object, of the same class),
    // when met before; a value that would now nest too deeply fails (the
    // returned entry then has no index).
    const Seen *seenBefore(
        const SeenTable &table, const void *identity, int depth, const QString &className = {})
    {
        if (!m_share || !identity)
            return nullptr;
        const auto found = table.constFind(identity);
        if (found == table.constEnd() || found->className != className)
            return nullptr;
        if (depth + found->height > KLKeyedArchive::kMaxDepth) {
            fail(QStringLiteral("values nested too deeply"));
            static const Seen failed;
            return &failed;
        }
        m_deepest = std::max(m_deepest, depth + found->height);
        return &*found;
    }

    Mark begin(int depth)
    {
        const Mark mark { depth, m_deepest };
        m_deepest = depth;
        return mark;
    }

    void remember(SeenTable &table, const void *identity, const Mark &mark, const Node &out,
        const QString &className = {})
    {
        const int height = m_deepest - mark.depth;
        m_deepest = std::max(m_deepest, mark.deepestBefore);
        if (!m_share || !identity || table.contains(identity))
            return;
        table.insert(identity, Seen { out.integer, height, className });
    }

    // The node that stands for an object of the table: its reference.
    static void setUid(Node &out, qint64 index)
    {
        out.type = Type::Uid;
        out.integer = index;
    }

    static bool isPrimitive(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
        }
    }

    static bool primitiveNode(const QVariant &value, Node &node)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            node.type = Type::Bool;
            node.boolean = value.toBool();
            return true;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
            node.type = Type::Integer;
            node.integer = value.toLongLong();
            return true;
        case QMetaType::Double:
        case QMetaType::Float:
            node.type = Type::Real;
            node.real = value.toDouble();
            return std::isfinite(node.real);
        default:
            return false;
        }
    }

    qint64 add(Node node)
    {
        if (m_share) {
            // Equal values are written once: their members are references
            // already shared, so equal values have equal shallow forms.
            const std::size_t hash = KLIndexTables::spread(shallowHash(node, 0));
            if (2 * (m_formCount + 1) > m_forms.size())
                growForms();
            const std::size_t mask = m_forms.size() - 1;
            std::size_t slot = hash & mask;
            for (; m_forms[slot].index >= 0; slot = (slot + 1) & mask) {
                const Form &known = m_forms[slot];
                if (known.hash == hash && shallowEqual(m_objects[std::size_t(known.index)], node))
                    return known.index;
            }
            m_objects.push_back(std::move(node));
            const qint64 index = qint64(m_objects.size()) - 1;
            m_forms[slot] = Form { hash, index };
            ++m_formCount;
            return index;
        }
        m_objects.push_back(std::move(node));
        return qint64(m_objects.size()) - 1;
    }

    // The table of shallow forms: open addressing over the objects' hashes
    // and indices (-1 for a free slot), at most half full.
    struct Form {
        std::size_t hash = 0;
        qint64 index = -1;
    };

    void growForms()
    {
        std::vector<Form> forms(std::max<std::size_t>(1024, 2 * m_forms.size()));
        const std::size_t mask = forms.size() - 1;
        for (const Form &known : m_forms) {
            if (known.index < 0)
                continue;
            std::size_t slot = known.hash & mask;
            while (forms[slot].index >= 0)
                slot = (slot + 1) & mask;
            forms[slot] = known;
        }
        m_forms = std::move(forms);
    }

    // A key's hash: its length and its first and last characters, enough
    // to tell the few keys of a class apart.
    static std::size_t keyHash(const QString &key)
    {
        const qsizetype n = key.size();
        if (n == 0)
            return 0;
        const QChar *units = key.constData();
        std::size_t hash = std::size_t(n);
        for (qsizetype i = std::max<qsizetype>(0, n - 8); i < n; ++i)
            hash = hash * 31 + units[i].unicode();
        return mix(hash, units[0].unicode());
    }

    static std::size_t mix(std::size_t seed, std::size_t value)
    {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    }

    static std::size_t shallowHash(const Node &node, std::size_t seed)
    {
        seed = mix(seed, std::size_t(node.type));
        switch (node.type) {
        case Type::String:
            return mix(seed, qHash(node.text));
        case Type::Integer:
        case Type::Uid:
            return mix(seed, std::size_t(node.integer));
        case Type::Real:
        case Type::Date:
            return mix(seed, std::hash<double>()(node.real));
        case Type::Bool:
            return mix(seed, node.boolean ? 1 : 0);
        case Type::Data:
            return mix(seed, qHash(node.data));
        case Type::Null:
            return seed;
        case Type::Array:
            for (const Node &item : node.items)
                seed = shallowHash(item, seed);
            return mix(seed, node.items.size());
        case Type::Dictionary:
            for (const auto &[key, value] : node.entries)
                seed = shallowHash(value, mix(seed, keyHash(key)));
            return mix(seed, node.entries.size());
        }
        return seed;
    }

    static bool shallowEqual(const Node &a, const Node &b)
    {
        if (a.type != b.type)
            return false;
        switch (a.type) {
        case Type::String:
            return a.text == b.text;
        case Type::Integer:
        case Type::Uid:
            return a.integer == b.integer;
        case Type::Real:
        case Type::Date:
            return std::memcmp(&a.real, &b.real, sizeof a.real) == 0;
        case Type::Bool:
            return a.boolean == b.boolean;
        case Type::Data:
            return a.data == b.data;
        case Type::Null:
            return true;
        case Type::Array:
            return std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), shallowEqual);
        case Type::Dictionary:
            return std::equal(a.entries.begin(), a.entries.end(), b.entries.begin(), b.entries.end(),
                [](const auto &x, const auto &y) {
                    return x.first == y.first && shallowEqual(x.second, y.second);
                });
        }
        return false;
    }

    // The description of a class, whose classes are itself and "NSObject".
    Node classReference(const QString &name)
    {
        qint64 index = m_classPlaces.find(name);
        if (index < 0) {
            auto found = m_classes.constFind(name);
            if (found == m_classes.constEnd()) {
                Node description;
                description.type = Type::Dictionary;
                Node list;
                list.type = Type::Array;
                list.items.push_back(Node::string(name));
                list.items.push_back(Node::string(kNSObject));
                description.entries.emplace_back(kClassesKey, std::move(list));
                description.entries.emplace_back(kClassNameKey, Node::string(name));
                found = m_classes.insert(name, add(std::move(description)));
            }
            index = *found;
            m_classPlaces.insert(name, index);
        }
        return Node::uid(index);
    }

    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    bool m_share = false;
    int m_deepest = 0;
    SeenTable m_seenArrays;
    SeenTable m_seenDictionaries;
    SeenTable m_seenObjects;
    std::vector<Form> m_forms;
    std::size_t m_formCount = 0;
    std::vector<Node> m_objects;
    QHash<QString, qint64> m_strings;
    // The strings of the input, which stays alive and unchanged while it is written.
    KLIndexTables::StringPlaces m_stringPlaces;
    QHash<QString, qint64> m_classes;
    KLIndexTables::StringPlaces m_classPlaces;
    QString m_error;
};

// --- Reading: references resolved into values -------------------------------------------------

class Decoder
{
public:
    Decoder(const std::vector<Node> &objects, const QStringList &acceptedClasses, int maxValues)
        : m_objects(objects)
        , m_acceptedClasses(acceptedClasses)
        , m_visiting(objects.size(), false)
        , m_classNames(objects.size())
        , m_classRead(objects.size(), false)
        , m_read(objects.size())
        , m_maxValues(maxValues)
    {
    }

    // The value of a node of "$top" or of an array: a reference is followed,
    // a plain value taken as it is. An invalid QVariant is the null object.
    bool value(const Node &node, int depth, QVariant &out)
    {
        if (depth > KLKeyedArchive::kMaxDepth)
            return fail(QStringLiteral("values nested too deeply"));
        if (++m_values > m_maxValues)
            return fail(QStringLiteral("too many values"));
        m_deepest = std::max(m_deepest, depth);
        if (node.type != Type::Uid)
            return plain(node, out);
        const qint64 index = node.integer;
        if (index < 0 || index >= qint64(m_objects.size()))
            return fail(QStringLiteral("a reference outside the object table"));
        if (m_visiting[std::size_t(index)])
            return fail(QStringLiteral("a reference that leads back to itself"));
        if (index == 0) {
            out = QVariant();
            return true;
        }
        Read &read = m_read[std::size_t(index)];
        if (read.done) {
            // An object referred to again is the value read the first time;
            // it counts, and nests, as if it were read again.
            if (depth + read.height > KLKeyedArchive::kMaxDepth)
                return fail(QStringLiteral("values nested too deeply"));
            if (read.count - 1 > m_maxValues - m_values)
                return fail(QStringLiteral("too many values"));
            m_values += read.count - 1;
            m_deepest = std::max(m_deepest, depth + read.height);
            out = read.value;
            return true;
        }
        const int valuesBefore = m_values - 1;
        const int deepestBefore = m_deepest;
        m_deepest = depth;
        m_visiting[std::size_t(index)] = true;
        const bool ok = object(m_objects[std::size_t(index)], depth, out);
        m_visiting[std::size_t(index)] = false;
        if (ok) {
            read.done = true;
            read.value = out;
            read.count = m_values - valuesBefore;
            read.height = m_deepest - depth;
        }
        m_deepest = std::max(m_deepest, deepestBefore);
        return ok;
    }

    const QString &error() const { return m_error; }

private:
    bool plain(const Node &node, QVariant &out)
    {
        switch (node.type) {
        case Type::String:
            out = node.text;
            return true;
        case Type::Integer:
            out = node.integer;
            return true;
        case Type::Real:
            out = node.real;
            return true;
        case Type::Bool:
            out = node.boolean;
            return true;
        case Type::Data:
            out = node.data;
            return true;
        default:
            return fail(QStringLiteral("a value where a reference or a number was expected"));
        }
    }

    // The name of the class description an object's "$class" names; empty
    // when the reference or the description is not sound.
    // Each description is looked at once, with whether its class is one the
    // reader accepts.
    QString className(const Node &reference, bool &accepted)
    {
        if (reference.type != Type::Uid || reference.integer <= 0
            || reference.integer >= qint64(m_objects.size()))
            return {};
        const std::size_t index = std::size_t(reference.integer);
        if (!m_classRead[index]) {
            const Node &description = m_objects[index];
            const Node *name = description.find(kClassNameKey);
            if (description.type == Type::Dictionary && name && name->type == Type::String) {
                m_classNames[index] = name->text;
                m_classAccepted.resize(m_objects.size(), false);
                m_classAccepted[index]
                    = isObjectClassName(name->text) && m_acceptedClasses.contains(name->text);
            }
            m_classRead[index] = true;
        }
        accepted = !m_classAccepted.empty() && m_classAccepted[index];
        return m_classNames[index];
    }

    bool namedObject(const Node &node, const QString &name, bool accepted, int depth, QVariant &out)
    {
        if (!accepted)
            return fail(QStringLiteral("an object of a class the reader does not accept: ")
                + name.left(kMaxClassNameLength));
        QVariantMap values;
        for (const auto &[key, member] : node.entries) {
            if (key == kClassKey)
                continue;
            QVariant element;
            if (!value(member, depth + 1, element))
                return false;
            // Keys come in order as written: each goes in at the end.
            if (element.isValid())
                values.insert(values.cend(), key, std::move(element));
        }
        out = QVariant::fromValue(KLKeyedArchiveAccess::make(name, std::move(values)));
        return true;
    }

    bool object(const Node &node, int depth, QVariant &out)
    {
        if (node.type != Type::Dictionary)
            return plain(node, out);
        if (const Node *classReference = node.find(kClassKey)) {
            bool accepted = false;
            const QString name = className(*classReference, accepted);
            if (name.isEmpty())
                return fail(QStringLiteral("a class reference that names no class"));
            if (!isFormClassName(name))
                return namedObject(node, name, accepted, depth, out);
        }
        if (const Node *string = node.find(QStringLiteral("NS.string"))) {
            if (string->type != Type::String)
                return fail(QStringLiteral("a string object without its text"));
            out = string->text;
            return true;
        }
        const Node *objects = node.find(QStringLiteral("NS.objects"));
        if (!objects || objects->type != Type::Array)
            return fail(QStringLiteral("an object of a class the archive does not hold"));
        const Node *keys = node.find(QStringLiteral("NS.keys"));
        if (!keys) {
            QVariantList list;
            list.reserve(qsizetype(objects->items.size()));
            for (const Node &item : objects->items) {
                QVariant element;
                if (!value(item, depth + 1, element))
                    return false;
                list.append(element);
            }
            out = list;
            return true;
        }
        if (keys->type != Type::Array || keys->items.size() != objects->items.size())
            return fail(QStringLiteral("a dictionary whose keys and values do not pair"));
        QVariantMap map;
        for (std::size_t i = 0; i < keys->items.size(); ++i) {
            QVariant key;
            QVariant element;
            if (!value(keys->items[i], depth + 1, key) || !value(objects->items[i], depth + 1, element))
                return false;
            if (key.typeId() != QMetaType::QString)
                return fail(QStringLiteral("a dictionary key that is not a string"));
            map.insert(map.cend(), *static_cast<const QString *>(key.constData()), std::move(element));
        }
        out = map;
        return true;
    }

    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    const std::vector<Node> &m_objects;
    const QStringList &m_acceptedClasses;
    std::vector<bool> m_visiting;
    std::vector<QString> m_classNames;
    std::vector<bool> m_classRead;
    std::vector<bool> m_classAccepted;
    // What each object of the table read as, once read: its value, the
    // values it counts and how deep it nests below itself.
    struct Read {
        QVariant value;
        int count = 0;
        int height = 0;
        bool done = false;
    };
    std::vector<Read> m_read;
    int m_deepest = 0;
    int m_values = 0;
    int m_maxValues = KLKeyedArchive::kMaxValues;
    QString m_error;
};

} // namespace

// --- Writing ----------------------------------------------------------------------------------

void KLKeyedArchive::encodeFloat(const QString &key, float value)
{
    // The shortest decimals of the float, so that 1.1 is written "1.1".
    if (!std::isfinite(value)) {
        m_values.insert(key, double(value));
        return;
    }
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    const auto read = std::from_chars(buffer, written.ptr, shortest);
    m_values.insert(key, read.ec == std::errc() ? shortest : double(value));
}

void KLKeyedArchive::encodeStringList(const QString &key, const QStringList &value)
{
    m_values.insert(key, QVariant(value).toList());
}

void KLKeyedArchive::encodeColor(const QString &key, const QColor &color)
{
    m_values.insert(key, colorToValue(color));
}

KLResult<QByteArray> KLKeyedArchive::toXml() const
{
    return toXml(Sharing::None);
}

KLResult<QByteArray> KLKeyedArchive::toXml(Sharing sharing) const
{
    return toData(sharing, Format::Xml);
}

KLResult<QByteArray> KLKeyedArchive::toData(Sharing sharing, Format format) const
{
    Encoder encoder(sharing == Sharing::EqualValues);
    Node top;
    top.type = Type::Dictionary;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        Node reference;
        if (!encoder.reference(it.value(), 1, true, reference))
            return klError(
                KLErrorCode::ExportWriteFailed, {}, it.key() + QStringLiteral(": ") + encoder.error());
        top.entries.emplace_back(it.key(), std::move(reference));
    }
    Node root;
    root.type = Type::Dictionary;
    root.entries.emplace_back(QStringLiteral("$archiver"), Node::string(QStringLiteral("NSKeyedArchiver")));
    root.entries.emplace_back(QStringLiteral("$objects"), encoder.objectsNode());
    root.entries.emplace_back(QStringLiteral("$top"), std::move(top));
    root.entries.emplace_back(QStringLiteral("$version"), Node::integerNode(kArchiveVersion));
    return KLPropertyList::write(
        root, format == Format::Binary ? KLPropertyList::Format::Binary : KLPropertyList::Format::Xml);
}

KLResult<void> KLKeyedArchive::writeFile(const QString &path) const
{
    return writeFile(path, Sharing::None);
}

KLResult<void> KLKeyedArchive::writeFile(const QString &path, Sharing sharing) const
{
    return writeFile(path, sharing, Format::Xml);
}

KLResult<void> KLKeyedArchive::writeFile(const QString &path, Sharing sharing, Format format) const
{
    const QString name = QFileInfo(path).fileName();
    KLResult<QByteArray> xml = toData(sharing, format);
    if (!xml) {
        KLError error = xml.error();
        error.arguments = QStringList { name };
        return error;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.value()) != xml.value().size()
        || !KLFileHandleCat::commitSaveFile(file))
        return klError(KLErrorCode::ExportWriteFailed, {}, file.errorString(), { name });
    return {};
}

// --- Reading ----------------------------------------------------------------------------------

static KLKeyedArchive::Limits boundedLimits(KLKeyedArchive::Limits limits)
{
    limits.maxFileBytes = qBound(qint64(0), limits.maxFileBytes, KLKeyedArchive::kCeilingFileBytes);
    limits.maxObjects = qBound(0, limits.maxObjects, KLKeyedArchive::kCeilingCount);
    limits.maxValues = qBound(0, limits.maxValues, KLKeyedArchive::kCeilingCount);
    limits.maxNodes = qBound(0, limits.maxNodes, KLKeyedArchive::kCeilingCount);
    return limits;
}

KLResult<KLKeyedArchive> KLKeyedArchive::fromXml(const QByteArray &xml, const QStringList &acceptedClasses)
{
    return fromXml(xml, acceptedClasses, Limits {});
}

KLResult<KLKeyedArchive> KLKeyedArchive::fromXml(
    const QByteArray &xml, const QStringList &acceptedClasses, const Limits &given)
{
    const Limits limits = boundedLimits(given);
    if (xml.size() > limits.maxFileBytes)
        return unreadable(QStringLiteral("the archive is too large"));
    KLResult<KLPropertyListNode> plist
        = KLPropertyList::read(xml, KLPropertyList::Limits { limits.maxFileBytes, limits.maxNodes });
    if (!plist)
        return plist.error();
    const Node &root = plist.value();
    const Node *archiver = root.find(QStringLiteral("$archiver"));
    const Node *version = root.find(QStringLiteral("$version"));
    const Node *objects = root.find(QStringLiteral("$objects"));
    const Node *top = root.find(QStringLiteral("$top"));
    if (!archiver || archiver->type != Type::String || archiver->text != QLatin1String("NSKeyedArchiver"))
        return unreadable(QStringLiteral("not a keyed archive"));
    if (!version || version->type != Type::Integer)
        return unreadable(QStringLiteral("a keyed archive without its version"));
    if (!objects || objects->type != Type::Array || objects->items.empty())
        return unreadable(QStringLiteral("a keyed archive without its objects"));
    if (objects->items.size() > std::size_t(limits.maxObjects))
        return unreadable(QStringLiteral("too many objects"));
    if (!top || top->type != Type::Dictionary)
        return unreadable(QStringLiteral("a keyed archive without its top"));

    KLKeyedArchive archive;
    Decoder decoder(objects->items, acceptedClasses, limits.maxValues);
    for (const auto &[key, node] : top->entries) {
        QVariant value;
        if (!decoder.value(node, 1, value))
            return unreadable(key + QStringLiteral(": ") + decoder.error());
        // A key that names the null object is absent.
        if (value.isValid())
            archive.m_values.insert(key, value);
    }
    return archive;
}

KLResult<KLKeyedArchive> KLKeyedArchive::readFile(const QString &path, const QStringList &acceptedClasses)
{
    return readFile(path, acceptedClasses, Limits {});
}

KLResult<KLKeyedArchive> KLKeyedArchive::readFile(
    const QString &path, const QStringList &acceptedClasses, const Limits &given)
{
    const Limits limits = boundedLimits(given);
    const qint64 maxBytes = limits.maxFileBytes;
    const QFileInfo info(path);
    const QString name = info.fileName();
    auto refuse = [&](const QString &why) { return klError(KLErrorCode::FileOpenFailed, {}, why, { name }); };
    // A link is followed only to a regular file.
    if (!info.exists() || !info.isFile())
        return refuse(QStringLiteral("not a regular file"));
    if (info.size() > maxBytes)
        return refuse(QStringLiteral("the archive is too large"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // Read one byte past the bound, in case the file grew since it was looked at.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return refuse(QStringLiteral("the archive is too large"));
    KLResult<KLKeyedArchive> archive = fromXml(bytes, acceptedClasses, limits);
    if (!archive)
        return refuse(archive.error().detail);
    return archive;
}

// --- Typed readings ---------------------------------------------------------------------------

namespace
{

KLKeyedArchive::Kind kindOf(const QVariant &value)
{
    using Kind = KLKeyedArchive::Kind;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Real;
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::QString:
        return Kind::String;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return Kind::Array;
    case QMetaType::QVariantMap:
        return Kind::Dictionary;
    case QMetaType::QByteArray:
        return Kind::Data;
    default:
        return isArchive(value) ? Kind::Object : Kind::Absent;
    }
}

} // namespace

KLKeyedArchive::Kind KLKeyedArchive::kindForKey(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return Kind::Absent;
    return kindOf(*found);
}

std::optional<qint64> KLKeyedArchive::decodeInteger(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    switch (kindOf(*found)) {
    case Kind::Integer:
        return found->toLongLong();
    case Kind::Bool:
        return found->toBool() ? 1 : 0;
    case Kind::Real: {
        const double real = found->toDouble();
        // Limits written as reals: the greatest 64-bit integer is not one.
        if (std::trunc(real) != real || real < -9.2e18 || real > 9.2e18)
            return std::nullopt;
        return qint64(real);
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> KLKeyedArchive::decodeReal(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    switch (kindOf(*found)) {
    case Kind::Real:
    case Kind::Integer: {
        const double real = found->toDouble();
        if (!std::isfinite(real))
            return std::nullopt;
        return real;
    }
    default:
        return std::nullopt;
    }
}

std::optional<float> KLKeyedArchive::decodeFloat(const QString &key) const
{
    const std::optional<double> real = decodeReal(key);
    if (!real || std::abs(*real) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*real);
}

std::optional<bool> KLKeyedArchive::decodeBool(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    switch (kindOf(*found)) {
    case Kind::Bool:
        return found->toBool();
    case Kind::Integer:
        return found->toLongLong() != 0;
    default:
        return std::nullopt;
    }
}

std::optional<QString> KLKeyedArchive::decodeString(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return *static_cast<const QString *>(found->constData());
}

std::optional<QStringList> KLKeyedArchive::decodeStringList(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd() || kindOf(*found) != Kind::Array)
        return std::nullopt;
    QStringList list;
    for (const QVariant &item : found->toList()) {
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

std::optional<QColor> KLKeyedArchive::decodeColor(const QString &key) const
{
    return colorFromValue(value(key));
}

// --- Objects ----------------------------------------------------------------------------------

KLKeyedArchive KLKeyedArchive::objectWithValues(const QString &className, const QVariantMap &values)
{
    return KLKeyedArchiveAccess::make(className, values);
}

void KLKeyedArchive::encodeObject(const QString &key, const KLKeyedArchive &object)
{
    m_values.insert(key, QVariant::fromValue(object));
}

void KLKeyedArchive::encodeObjectArray(const QString &key, const QList<KLKeyedArchive> &objects)
{
    QVariantList list;
    list.reserve(objects.size());
    for (const KLKeyedArchive &object : objects)
        list.append(QVariant::fromValue(object));
    m_values.insert(key, list);
}

std::optional<KLKeyedArchive> KLKeyedArchive::decodeObject(
    const QString &key, const QStringList &acceptedClasses) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd() || !isArchive(*found))
        return std::nullopt;
    const KLKeyedArchive &object = *static_cast<const KLKeyedArchive *>(found->constData());
    if (!acceptedClasses.contains(object.className()))
        return std::nullopt;
    return object;
}

std::optional<QList<KLKeyedArchive>> KLKeyedArchive::decodeObjectArray(
    const QString &key, const QStringList &acceptedClasses) const
{
    return decodeObjectArray(key, acceptedClasses, kMaxObjectArrayCount);
}

std::optional<QList<KLKeyedArchive>> KLKeyedArchive::decodeObjectArray(
    const QString &key, const QStringList &acceptedClasses, qsizetype maxCount) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd() || kindOf(*found) != Kind::Array)
        return std::nullopt;
    const QVariantList items = found->toList();
    if (items.size() > maxCount)
        return std::nullopt;
    QList<KLKeyedArchive> objects;
    objects.reserve(items.size());
    for (const QVariant &item : items) {
        if (!isArchive(item))
            continue;
        const KLKeyedArchive &object = *static_cast<const KLKeyedArchive *>(item.constData());
        if (acceptedClasses.contains(object.className()))
            objects.append(object);
    }
    return objects;
}

bool operator==(const KLKeyedArchive &a, const KLKeyedArchive &b)
{
    return a.m_className == b.m_className && a.m_values == b.m_values;
}

// --- Plain-value forms ------------------------------------------------------------------------

QVariant KLKeyedArchive::fontToValue(const QFont &font)
{
    // A chart's fields share a few fonts: the dictionary of each is made
    // once, and handed out again sharing its storage.
    struct Form {
        QString family;
        double size = 0;
        qint64 weight = 0;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        bool operator==(const Form &other) const
        {
            return family == other.family && std::memcmp(&size, &other.size, sizeof size) == 0
                && weight == other.weight && italic == other.italic && underline == other.underline
                && strikeOut == other.strikeOut;
        }
    };
    const Form form { font.family(), font.pointSizeF(), qint64(font.weight()), font.italic(),
        font.underline(), font.strikeOut() };
    constexpr std::size_t kMaxRemembered = 16;
    thread_local std::vector<std::pair<Form, QVariant>> remembered;
    for (const auto &[known, value] : remembered) {
        if (known == form)
            return value;
    }
    const QVariant value = QVariantMap { { QStringLiteral("NSName"), form.family },
        { QStringLiteral("NSSize"), form.size }, { QStringLiteral("Weight"), form.weight },
        { QStringLiteral("Italic"), form.italic }, { QStringLiteral("Underline"), form.underline },
        { QStringLiteral("StrikeOut"), form.strikeOut } };
    if (form.family.size() <= kMaxFontFamilyLength) {
        if (remembered.size() >= kMaxRemembered)
            remembered.erase(remembered.begin());
        remembered.emplace_back(form, value);
    }
    return value;
}

namespace
{

// The same keys holding values of the same types that compare equal.
bool sameValues(const QVariantMap &a, const QVariantMap &b)
{
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    for (auto x = a.constBegin(), y = b.constBegin(); x != a.constEnd(); ++x, ++y) {
        if (x.key() != y.key() || x->typeId() != y->typeId() || *x != *y)
            return false;
    }
    return true;
}

std::optional<QFont> fontOfMap(const QVariantMap &map);

// A map small enough to keep: a few numbers, booleans and short texts.
bool isSmallMap(const QVariantMap &map)
{
    constexpr qsizetype kMaxEntries = 8;
    if (map.size() > kMaxEntries)
        return false;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key().size() > kMaxFontFamilyLength)
            return false;
        switch (it->typeId()) {
        case QMetaType::Bool:
        case QMetaType::LongLong:
        case QMetaType::Double:
            break;
        case QMetaType::QString:
            if (static_cast<const QString *>(it->constData())->size() > kMaxFontFamilyLength)
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<QFont> KLKeyedArchive::fontFromValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    // A chart's fields share a few fonts: each is made once. The memo keeps
    // its maps, so a map it holds is never another one at the same place.
    constexpr std::size_t kMaxRemembered = 16;
    thread_local std::vector<std::pair<QVariantMap, std::optional<QFont>>> remembered;
    const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
    for (const auto &[known, font] : remembered) {
        if (sameValues(known, map))
            return font;
    }
    std::optional<QFont> font = fontOfMap(map);
    if (!isSmallMap(map))
        return font;
    if (remembered.size() >= kMaxRemembered)
        remembered.erase(remembered.begin());
    remembered.emplace_back(map, font);
    return font;
}

namespace
{

std::optional<QFont> fontOfMap(const QVariantMap &map)
{
    const QVariant family = map.value(QStringLiteral("NSName"));
    const QVariant size = map.value(QStringLiteral("NSSize"));
    if (family.typeId() != QMetaType::QString || family.toString().isEmpty()
        || family.toString().size() > kMaxFontFamilyLength)
        return std::nullopt;
    if (size.typeId() != QMetaType::Double && size.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const double points = size.toDouble();
    if (!std::isfinite(points) || points <= 0 || points > kMaxFontSize)
        return std::nullopt;
    QFont font(family.toString());
    font.setPointSizeF(points);
    const QVariant weight = map.value(QStringLiteral("Weight"));
    if (weight.isValid()) {
        if (weight.typeId() != QMetaType::LongLong || weight.toLongLong() < 1 || weight.toLongLong() > 1000)
            return std::nullopt;
        font.setWeight(QFont::Weight(weight.toInt()));
    }
    const auto flag = [&map](const char *key) {
        const QVariant v = map.value(QLatin1String(key));
        return v.typeId() == QMetaType::Bool && v.toBool();
    };
    font.setItalic(flag("Italic"));
    font.setUnderline(flag("Underline"));
    font.setStrikeOut(flag("StrikeOut"));
    return font;
}

} // namespace

QVariant KLKeyedArchive::colorToValue(const QColor &color)
{
    if (!color.isValid())
        return KLColorCat::strRedGreenBlueAlphaWithSeparator(color, kColorSeparator);
    // The text depends only on the colour's 16-bit components; a chart
    // writes a few colours many times over: each text is made once.
    constexpr qsizetype kMaxRemembered = 512;
    thread_local QHash<quint64, QString> remembered;
    const quint64 components = quint64(color.toRgb().rgba64());
    auto found = remembered.constFind(components);
    if (found == remembered.constEnd()) {
        if (remembered.size() >= kMaxRemembered)
            remembered.clear();
        found = remembered.insert(
            components, KLColorCat::strRedGreenBlueAlphaWithSeparator(color, kColorSeparator));
    }
    return *found;
}

std::optional<QColor> KLKeyedArchive::colorFromValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    // A chart's file holds a few colours many times over: each text is read once.
    constexpr qsizetype kMaxRemembered = 512;
    thread_local QHash<QString, QColor> remembered;
    const QString text = value.toString();
    auto found = remembered.constFind(text);
    if (found == remembered.constEnd()) {
        if (remembered.size() >= kMaxRemembered)
            remembered.clear();
        found = remembered.insert(text, KLColorCat::colorWithStrRedGreenBlueAlpha(text, kColorSeparator));
    }
    if (!found->isValid())
        return std::nullopt;
    return *found;
}

QVariant KLKeyedArchive::imageToValue(const QImage &image)
{
    QByteArray data;
    if (image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        data.clear();
    return data;
}

std::optional<QImage> KLKeyedArchive::imageFromValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    QByteArray data = value.toByteArray();
    if (data.isEmpty())
        return QImage();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return std::nullopt;
    reader.setAllocationLimit(kMaxImageAllocationMB);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}
