/*
 * Turns an archive into the keyed-archive object table, then into either a property-list value or
 * the bytes of a binary property list. The work runs in two stages: table() walks the values depth
 * first and appends compact records to pooled vectors, then propertyList() or binary() reads those
 * pools. Records refer to each other by index, and to text and data by pointers into the input
 * archive, so the archive must stay alive and unchanged until the output is made. When equal
 * values are shared, a hash table of shallow forms finds repeated objects, and a second set of
 * tables skips the walk for storage already met. A failure keeps its first reason and ends the
 * writing.
 */
#include "Outils/Categories/KLKeyedArchiveWriter.h"

#include "Outils/Categories/KLIndexTables.h"
#include "Outils/Categories/KLKeyedArchiveForm.h"
#include "Outils/Categories/KLPropertyListBinary.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{

using namespace KLKeyedArchiveForm;
using Node = KLPropertyListNode;
using NodeType = KLPropertyListNode::Type;

// A value inside an object of the table: a reference to another object, an
// inline number or boolean, a string (in class descriptions) or a list of
// values (the members of arrays and dictionaries, kept in the list pool).
struct Val {
    // Uid comes first and is the default kind, which uid() relies on when it sets nothing but the
    // index.
    enum Kind : quint8 { Uid, Integer, Real, Bool, String, List };
    Kind kind = Uid;
    quint32 count = 0; // List: how many values, from `bits` on
    quint64 bits = 0; // Uid: the index; Integer; Real: its bits; Bool: 0 or 1; List: the first value
    const QString *text = nullptr; // String
};

// A key with its value. The key points to a string of the input archive or to one of the form's
// constants, so building entries copies no text.
struct Ent {
    const QString *key = nullptr;
    Val value;
};

// An object of the table: a string, data, a boxed number or boolean, or a
// dictionary of entries kept in the entry pool (named objects, arrays,
// dictionaries and class descriptions).
struct Obj {
    // The kind takes part in hashing and comparison, so the integer 1, the real 1.0 and the
    // boolean true stay three different objects even when their bits could match.
    enum Kind : quint8 { String, Data, Integer, Real, Bool, Dict };
    Kind kind = String;
    quint32 count = 0; // Dict: how many entries, from `bits` on
    quint64 bits = 0; // Integer; Real: its bits; Bool: 0 or 1; Dict: the first entry
    const void *ptr = nullptr; // String: the QString; Data: the QByteArray
};

// An object of the property list: a collection's references start at
// `bits` in the reference table.
struct PObj {
    // Uid is a kind of its own here: a reference is itself an object of the binary list, which
    // collections then refer to by its place in that list.
    enum Kind : quint8 { String, Data, Integer, Uid, Real, Bool, Array, Dict };
    Kind kind = String;
    // Array: how many references. Dict: how many pairs, so twice as many references, with the keys
    // before the values.
    quint32 count = 0;
    // Integer, Real and Bool: the same bits as in Obj. Uid: an index in the keyed archive's object
    // table, not in this list.
    quint64 bits = 0;
    const void *ptr = nullptr;
};

std::size_t mix(std::size_t seed, std::size_t value)
{
    // The shifts of the seed make the result depend on the order of the mixed values, so the same
    // members in another order usually hash differently.
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// A key's hash: its length and its first and last characters, enough to
// tell the few keys of a class apart.
std::size_t keyHash(const QString &key)
{
    const qsizetype n = key.size();
    if (n == 0)
        return 0;
    const QChar *units = key.constData();
    std::size_t hash = std::size_t(n);
    // Takes at most the last eight characters: for a key of ten, those at 2 to 9. Keys that differ
    // elsewhere may collide, which costs a comparison but gives no wrong match, since shallowEqual
    // compares the full text.
    for (qsizetype i = std::max<qsizetype>(0, n - 8); i < n; ++i)
        hash = hash * 31 + units[i].unicode();
    return mix(hash, units[0].unicode());
}

bool sameText(const QString *a, const QString *b)
{
    // The same key object is often met again through the constants, so the pointer test spares a
    // comparison of characters.
    return a == b || *a == *b;
}

class Writer
{
public:
    explicit Writer(bool share)
        : m_share(share)
    {
        // Object 0 is the "$null" entry. It is put in neither m_strings nor m_forms, so a value
        // whose text happens to be "$null" gets an object of its own and is not mistaken for it.
        m_objects.push_back(Obj { Obj::String, 0, 0, &kNull });
    }

    // The object table of the archive, and its top.
    KLResult<void> table(const KLKeyedArchive &archive)
    {
        // The entries keep pointers to the archive's own keys; the loop must bind them by
        // reference, as copies would leave those pointers dangling.
        m_top.reserve(archive.entries().size());
        for (const auto &[key, value] : archive.entries()) {
            Val reference;
            // Top values stand at depth 1 and may hold numbers and booleans inline. On failure the
            // error text names the top-level key, for example "key: values nested too deeply",
            // however deep the refused value was.
            if (!this->reference(value, 1, true, reference))
                return klError(KLErrorCode::ExportWriteFailed, {}, key + QStringLiteral(": ") + m_error);
            m_top.push_back(Ent { &key, reference });
        }
        return {};
    }

    // Runs after a successful table(), and once per writer: flattening appends to the
    // property-list pools, and the root must be the first object there.
    QByteArray binary()
    {
        flattenRoot();
        return bytes();
    }

    // The property-list value of the table: the root dictionary.
    Node propertyList() const
    {
        // Builds a tree that holds its own strings and values, read from the finished pools
        // without changing them.
        Node objects;
        objects.type = NodeType::Array;
        objects.items.reserve(m_objects.size());
        for (const Obj &obj : m_objects)
            objects.items.push_back(objNode(obj));
        Node root;
        root.type = NodeType::Dictionary;
        root.entries.emplace_back(kArchiverKey, Node::string(kArchiver));
        root.entries.emplace_back(kObjectsKey, std::move(objects));
        root.entries.emplace_back(kTopKey, entriesNode(m_top.data(), m_top.size()));
        root.entries.emplace_back(kVersionKey, Node::integerNode(kArchiveVersion));
        return root;
    }

private:
    // --- The object table of the keyed archive -----------------------------------------------

    // The value that stands for a value in "$top", in an object or in an
    // array: numbers and booleans inline where allowed, every other value
    // as a reference.
    bool reference(const QVariant &value, int depth, bool inlinePrimitives, Val &out)
    {
        // With a bound of 32, a value at depth 32 passes and its members, at 33, fail. The test
        // comes before the kind is looked at, so numbers and strings count as a level too.
        if (depth > KLKeyedArchive::kMaxDepth)
            return fail(QStringLiteral("values nested too deeply"));
        m_deepest = std::max(m_deepest, depth);
        // Tested ahead of the switch because the id of a custom type is given at run time and
        // cannot be a case label.
        if (value.metaType() == QMetaType::fromType<KLKeyedArchive>())
            return object(*static_cast<const KLKeyedArchive *>(value.constData()), depth, out);
        if (isPrimitive(value)) {
            Val primitive;
            // Fails for a real that is infinite or not a number, which is then reported like a
            // value of an unsupported kind.
            if (!primitiveVal(value, primitive))
                return cannotHold(value);
            // Members of arrays and dictionaries must be references, so there a number is boxed as
            // an object of the table.
            out = inlinePrimitives ? primitive : uid(addPrimitive(primitive));
            return true;
        }
        switch (value.typeId()) {
        case QMetaType::QString:
            // Takes the string inside the variant by reference, not a converted copy, because the
            // table keeps its address.
            out = uid(stringIndex(*static_cast<const QString *>(value.constData())));
            return true;
        case QMetaType::QByteArray: {
            Obj data;
            data.kind = Obj::Data;
            data.ptr = value.constData();
            out = uid(add(data).index);
            return true;
        }
        case QMetaType::QVariantList: {
            const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
            // Storage held by this list alone cannot turn up a second time, and an empty list has
            // no storage to tell it by; both go without an identity and are written in full.
            const void *identity = list.isEmpty() || list.isDetached() ? nullptr : list.constData();
            // An entry with an index is the object already written for this storage; one with
            // index -1 means that the value would nest too deeply here, with the error already
            // set.
            if (const Seen *seen = seenBefore(m_seenArrays, identity, depth))
                return seen->index >= 0 ? (out = uid(quint64(seen->index)), true) : false;
            // Paired with remember() below, which turns the deepest level reached in between into
            // the height of this list.
            const Mark mark = begin(depth);
            const bool ok = array(
                list.size(),
                [&](qsizetype i, Val &item) { return reference(list.at(i), depth + 1, false, item); }, out);
            if (!ok)
                return false;
            remember(m_seenArrays, identity, mark, out);
            return true;
        }
        case QMetaType::QStringList: {
            // Has no identity of its own and is walked each time; when sharing, an equal array is
            // still found by addDict at the end. It gives the same object as a QVariantList of the
            // same strings.
            const QStringList &list = *static_cast<const QStringList *>(value.constData());
            return array(
                list.size(),
                [&](qsizetype i, Val &item) {
                    // Each string one level down, as a value of the list.
                    if (depth + 1 > KLKeyedArchive::kMaxDepth)
                        return fail(QStringLiteral("values nested too deeply"));
                    m_deepest = std::max(m_deepest, depth + 1);
                    item = uid(stringIndex(list.at(i)));
                    return true;
                },
                out);
        }
        case QMetaType::QVariantMap: {
            const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
            // A map offers no pointer to its storage, so the address of its first key stands for
            // it: copies that share storage share that node.
            const void *identity = map.isEmpty() || map.isDetached() ? nullptr : &map.constBegin().key();
            if (const Seen *seen = seenBefore(m_seenDictionaries, identity, depth))
                return seen->index >= 0 ? (out = uid(quint64(seen->index)), true) : false;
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

    // An array: its values, then the class description, then the object.
    template <typename Item> bool array(qsizetype count, Item item, Val &out)
    {
        // Members gather on a common stack and move to the list pool once all are known. Nested
        // arrays append lists of their own to the pool meanwhile, so writing members there
        // directly would break up this list. Cutting the stack back to base leaves the outer
        // collection's members in place.
        const std::size_t base = m_stack.size();
        for (qsizetype i = 0; i < count; ++i) {
            Val value;
            if (!item(i, value))
                return false;
            m_stack.push_back(value);
        }
        // Must come before the marks below are taken: a class met for the first time adds its own
        // list and entries to the pools, and these would be lost if addDict cut the pools back
        // past them.
        const quint64 description = classReference(kNSArray);
        const std::size_t listsMark = m_vals.size();
        const Val items = list(base, 0, 1);
        m_stack.resize(base);
        const std::size_t first = m_ents.size();
        m_ents.push_back(Ent { &kClassKey, uid(description) });
        m_ents.push_back(Ent { &kObjectsOfKey, items });
        out = uid(addDict(first, listsMark));
        return true;
    }

    // A dictionary: each key's string before its value, then the class
    // description, then the object.
    bool dictionary(const QVariantMap &map, int depth, Val &out)
    {
        // Keys and values alternate on the stack. For {a: x, b: y} it holds a, x, b, y from base
        // on; a step of 2 from offset 0 gives the keys a, b, and from offset 1 the objects x, y,
        // so both lists keep matching positions.
        const std::size_t base = m_stack.size();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            // A key is a string, one level down.
            if (depth + 1 > KLKeyedArchive::kMaxDepth)
                return fail(QStringLiteral("values nested too deeply"));
            m_deepest = std::max(m_deepest, depth + 1);
            m_stack.push_back(uid(stringIndex(it.key())));
            Val value;
            if (!reference(it.value(), depth + 1, false, value))
                return false;
            m_stack.push_back(value);
        }
        // Before the marks, for the same reason as in array().
        const quint64 description = classReference(kNSDictionary);
        const std::size_t listsMark = m_vals.size();
        const Val keys = list(base, 0, 2);
        const Val objects = list(base, 1, 2);
        m_stack.resize(base);
        const std::size_t first = m_ents.size();
        m_ents.push_back(Ent { &kClassKey, uid(description) });
        m_ents.push_back(Ent { &kKeysOfKey, keys });
        m_ents.push_back(Ent { &kObjectsOfKey, objects });
        out = uid(addDict(first, listsMark));
        return true;
    }

    // An object of a named class: its keys, numbers and booleans inline,
    // then "$class".
    bool object(const KLKeyedArchive &archive, int depth, Val &out)
    {
        const QString &name = archive.className();
        // A reserved name would make the object read back as a string, an array or a dictionary,
        // and an empty one could not be described at all.
        if (!isObjectClassName(name))
            return fail(name.isEmpty()
                    ? QStringLiteral("an object without a class name")
                    : QStringLiteral("an object of a class name the form reserves: ") + name);
        const void *identity = archive.sharedStorage();
        if (const Seen *seen = seenBefore(m_seenObjects, identity, depth))
            return seen->index >= 0 ? (out = uid(quint64(seen->index)), true) : false;
        const Mark mark = begin(depth);
        // The entries wait on a stack while nested objects add theirs to the pool, so that the
        // entries of this object end up side by side.
        const std::size_t base = m_entStack.size();
        for (const auto &[key, value] : archive.entries()) {
            // Such a key could clash with the "$class" entry added below, or with other names of
            // the form.
            if (!key.isEmpty() && key.front() == QLatin1Char('$'))
                return fail(QStringLiteral("an object key that begins with \"$\": ") + key);
            Val member;
            if (!reference(value, depth + 1, true, member))
                return false;
            m_entStack.push_back(Ent { &key, member });
        }
        // Taken before `first`, since a new class description puts two entries in the same pool.
        const quint64 description = classReference(name);
        const std::size_t first = m_ents.size();
        m_ents.insert(m_ents.end(), m_entStack.begin() + qsizetype(base), m_entStack.end());
        m_entStack.resize(base);
        m_ents.push_back(Ent { &kClassKey, uid(description) });
        // Members of a named object are references or inline numbers and booleans, so it owns no
        // list; the present size of the pool as the mark means that nothing is cut there.
        out = uid(addDict(first, m_vals.size()));
        remember(m_seenObjects, identity, mark, out);
        return true;
    }

    // Every `step`-th value of the stack from base + offset, moved to the
    // list pool.
    Val list(std::size_t base, std::size_t offset, std::size_t step)
    {
        // The list is kept as a start index and a count, which stay valid when the pool grows and
        // moves.
        Val items;
        items.kind = Val::List;
        items.bits = m_vals.size();
        for (std::size_t i = base + offset; i < m_stack.size(); i += step)
            m_vals.push_back(m_stack[i]);
        items.count = quint32(m_vals.size() - items.bits);
        return items;
    }

    // The object of a string, written once.
    quint64 stringIndex(const QString &text)
    {
        // Two steps: the quick table by place, then the hash by content for equal text stored
        // elsewhere. Strings go through here whether or not equal values are shared, so they are
        // written once in both modes. The argument must be a string that outlives the writer, as
        // its address goes into the table.
        qint64 index = m_stringPlaces.find(text);
        if (index < 0) {
            auto found = m_strings.constFind(text);
            if (found == m_strings.constEnd()) {
                m_objects.push_back(Obj { Obj::String, 0, 0, &text });
                found = m_strings.insert(text, quint64(m_objects.size() - 1));
            }
            index = qint64(*found);
            m_stringPlaces.insert(text, index);
        }
        return quint64(index);
    }

    // The description of a class, whose classes are itself and "NSObject".
    quint64 classReference(const QString &name)
    {
        // Descriptions are kept by name, outside the table of shallow forms, and so are written
        // once in both modes. For a class "A" the object holds "$classes" = [A, NSObject] and
        // "$classname" = A, with the names as plain text instead of references.
        qint64 index = m_classPlaces.find(name);
        if (index < 0) {
            auto found = m_classes.constFind(name);
            if (found == m_classes.constEnd()) {
                Val text;
                text.kind = Val::String;
                text.text = &name;
                Val base = text;
                base.text = &kNSObject;
                Val classes;
                classes.kind = Val::List;
                // Noted before the two values are pushed, so that it is the index of the first.
                classes.bits = m_vals.size();
                classes.count = 2;
                m_vals.push_back(text);
                m_vals.push_back(base);
                const std::size_t first = m_ents.size();
                m_ents.push_back(Ent { &kClassesKey, classes });
                m_ents.push_back(Ent { &kClassNameKey, text });
                m_objects.push_back(Obj { Obj::Dict, 2, first, nullptr });
                found = m_classes.insert(name, quint64(m_objects.size() - 1));
            }
            index = qint64(*found);
            m_classPlaces.insert(name, index);
        }
        return quint64(index);
    }

    static Val uid(quint64 index)
    {
        Val value;
        value.bits = index;
        return value;
    }

    // Gives false for a real that is not finite, although `out` is filled by then; callers must
    // test the result before they use the value.
    static bool primitiveVal(const QVariant &value, Val &out)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            out.kind = Val::Bool;
            out.bits = value.toBool() ? 1 : 0;
            return true;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
            out.kind = Val::Integer;
            // A negative number keeps its two's complement bits: -1 becomes the largest quint64
            // and is cast back to -1 on output.
            out.bits = quint64(value.toLongLong());
            return true;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double real = value.toDouble();
            out.kind = Val::Real;
            // Reals are compared by their bits from here on, so 0.0 and -0.0 stay distinct and the
            // sign of zero is kept.
            out.bits = std::bit_cast<quint64>(real);
            return std::isfinite(real);
        }
        default:
            return false;
        }
    }

    // Boxes a number or boolean; when equal values are shared, the same number in many arrays is
    // one object.
    quint64 addPrimitive(const Val &primitive)
    {
        Obj boxed;
        boxed.kind = primitive.kind == Val::Bool ? Obj::Bool
            : primitive.kind == Val::Real        ? Obj::Real
                                                 : Obj::Integer;
        boxed.bits = primitive.bits;
        return add(boxed).index;
    }

    // A dictionary whose entries were put at the end of the entry pool from
    // `first` on (its lists at the end of the list pool from `listsMark`
    // on); an equal dictionary written before stands for it, and the pools
    // are cut back.
    quint64 addDict(std::size_t first, std::size_t listsMark)
    {
        Obj dict;
        dict.kind = Obj::Dict;
        dict.bits = first;
        dict.count = quint32(m_ents.size() - first);
        // The cut below is right only because nothing was added to the pools after this
        // dictionary. With entries at 10 and 11, `first` is 10, and a duplicate shrinks the pool
        // back to 10 entries.
        const Added added = add(dict);
        if (!added.isNew) {
            m_ents.resize(first);
            m_vals.resize(listsMark);
        }
        return added.index;
    }

    // isNew tells the caller whether the object took over the pool entries or left them to be
    // dropped.
    struct Added {
        quint64 index = 0;
        bool isNew = true;
    };

    // Members must be added before the object that holds them: equal members then already have
    // equal indices, and comparing one level is enough.
    Added add(const Obj &obj)
    {
        if (!m_share) {
            m_objects.push_back(obj);
            return Added { quint64(m_objects.size() - 1), true };
        }
        // Equal values are written once: their members are references
        // already shared, so equal values have equal shallow forms.
        const std::size_t hash = KLIndexTables::spread(shallowHash(obj));
        // Keeps at least half the slots free, so the probe below ends at a free one. The first
        // call finds an empty table and makes 1024 slots; the 513th form doubles them to 2048.
        if (2 * (m_formCount + 1) > m_forms.size())
            growForms();
        // Works as a mask because the size is a power of two: it starts at 1024 and doubles.
        const std::size_t mask = m_forms.size() - 1;
        std::size_t slot = hash & mask;
        for (; m_forms[slot].index >= 0; slot = (slot + 1) & mask) {
            const Form &known = m_forms[slot];
            // The stored hash is compared first, so the members are read only for likely matches.
            if (known.hash == hash && shallowEqual(m_objects[std::size_t(known.index)], obj))
                return Added { quint64(known.index), false };
        }
        m_objects.push_back(obj);
        const qint64 index = qint64(m_objects.size()) - 1;
        m_forms[slot] = Form { hash, index };
        ++m_formCount;
        return Added { quint64(index), true };
    }

    // Must agree with valEqual: text is hashed by its characters, not its address, and a list by
    // its members, not its place in the pool. Otherwise equal values would land on different slots
    // and be written twice.
    std::size_t valHash(const Val &value, std::size_t seed) const
    {
        seed = mix(seed, std::size_t(value.kind));
        switch (value.kind) {
        case Val::String:
            return mix(seed, qHash(*value.text));
        case Val::List:
            for (quint32 i = 0; i < value.count; ++i)
                seed = valHash(m_vals[std::size_t(value.bits) + i], seed);
            return mix(seed, value.count);
        default:
            return mix(seed, std::size_t(value.bits));
        }
    }

    std::size_t shallowHash(const Obj &obj) const
    {
        std::size_t seed = mix(0, std::size_t(obj.kind));
        switch (obj.kind) {
        case Obj::String:
            return mix(seed, qHash(*static_cast<const QString *>(obj.ptr)));
        case Obj::Data:
            return mix(seed, qHash(*static_cast<const QByteArray *>(obj.ptr)));
        case Obj::Dict:
            // Goes through the entries in order, as shallowEqual does. Equal objects have the same
            // order because an archive keeps its entries sorted by key.
            for (quint32 i = 0; i < obj.count; ++i) {
                const Ent &ent = m_ents[std::size_t(obj.bits) + i];
                seed = valHash(ent.value, mix(seed, keyHash(*ent.key)));
            }
            return mix(seed, obj.count);
        default:
            return mix(seed, std::size_t(obj.bits));
        }
    }

    bool valEqual(const Val &a, const Val &b) const
    {
        if (a.kind != b.kind)
            return false;
        switch (a.kind) {
        case Val::String:
            return sameText(a.text, b.text);
        case Val::List:
            if (a.count != b.count)
                return false;
            for (quint32 i = 0; i < a.count; ++i) {
                if (!valEqual(m_vals[std::size_t(a.bits) + i], m_vals[std::size_t(b.bits) + i]))
                    return false;
            }
            return true;
        default:
            return a.bits == b.bits;
        }
    }

    bool shallowEqual(const Obj &a, const Obj &b) const
    {
        if (a.kind != b.kind)
            return false;
        switch (a.kind) {
        case Obj::String:
            return sameText(static_cast<const QString *>(a.ptr), static_cast<const QString *>(b.ptr));
        case Obj::Data:
            // Data that sits at the same address needs no comparison of bytes.
            return a.ptr == b.ptr
                || *static_cast<const QByteArray *>(a.ptr) == *static_cast<const QByteArray *>(b.ptr);
        case Obj::Dict:
            if (a.count != b.count)
                return false;
            for (quint32 i = 0; i < a.count; ++i) {
                const Ent &x = m_ents[std::size_t(a.bits) + i];
                const Ent &y = m_ents[std::size_t(b.bits) + i];
                if (!sameText(x.key, y.key) || !valEqual(x.value, y.value))
                    return false;
            }
            return true;
        default:
            return a.bits == b.bits;
        }
    }

    // The table of shallow forms: open addressing over the objects' hashes
    // and indices (-1 for a free slot), at most half full.
    struct Form {
        // Kept so that growing the table needs no second look at the objects, and so that unequal
        // forms are told apart quickly.
        std::size_t hash = 0;
        qint64 index = -1;
    };

    void growForms()
    {
        std::vector<Form> forms(std::max<std::size_t>(1024, 2 * m_forms.size()));
        const std::size_t mask = forms.size() - 1;
        // The forms moved are already known to differ, so the first free slot will do and no
        // comparison is made.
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

    // Values met before in the same input (an implicitly shared list, map
    // or object: the same storage), with the object they were written as
    // and how deep they nest below themselves. Only when equal values are
    // shared: the value met again is written as the same object it was the
    // first time.
    struct Seen {
        qint64 index = -1;
        // Levels below the value: 0 for an empty list, 1 for a list of numbers, 2 for a list of
        // such lists. It does not depend on where the value stands.
        int height = 0;
    };
    struct Mark {
        int depth = 0;
        // The deepest level seen before this value began, put back by remember() so that the
        // enclosing value does not lose it.
        int deepestBefore = 0;
    };
    using SeenTable = QHash<const void *, Seen>;

    // The value stored at the identity, when met before; a value that would
    // now nest too deeply fails (the returned entry then has no index).
    const Seen *seenBefore(const SeenTable &table, const void *identity, int depth)
    {
        if (!m_share || !identity)
            return nullptr;
        const auto found = table.constFind(identity);
        if (found == table.constEnd())
            return nullptr;
        // Storage first written near the top may be met again further down. With a height of 3 it
        // fits at depth 29 (29 + 3 = 32) but fails at depth 30, just as a full walk would.
        if (depth + found->height > KLKeyedArchive::kMaxDepth) {
            fail(QStringLiteral("values nested too deeply"));
            static const Seen failed;
            return &failed;
        }
        // The skipped walk would have reached this level, so it still counts towards the height of
        // the enclosing values.
        m_deepest = std::max(m_deepest, depth + found->height);
        // Points into the hash table, so it has to be read before another value is remembered.
        return &*found;
    }

    Mark begin(int depth)
    {
        const Mark mark { depth, m_deepest };
        // Starts the measure afresh, so that deeper levels of earlier siblings do not count as
        // part of this value.
        m_deepest = depth;
        return mark;
    }

    void remember(SeenTable &table, const void *identity, const Mark &mark, const Val &out)
    {
        // Example: a value at depth 3 that reaches level 5 has height 2; if 7 was the deepest
        // level before, m_deepest goes back to 7. This runs even when nothing is stored, since the
        // enclosing values need the level.
        const int height = m_deepest - mark.depth;
        m_deepest = std::max(m_deepest, mark.deepestBefore);
        if (!m_share || !identity || table.contains(identity))
            return;
        table.insert(identity, Seen { qint64(out.bits), height });
    }

    bool cannotHold(const QVariant &value)
    {
        return fail(QStringLiteral("a value of a kind the archive cannot hold: ")
            + QString::fromLatin1(value.metaType().name()));
    }

    // Returns false so that callers can return it directly. The first reason stays, being the one
    // nearest to the refused value.
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    // --- The property-list value ------------------------------------------------------------

    Node objNode(const Obj &obj) const
    {
        Node node;
        switch (obj.kind) {
        case Obj::String:
            return Node::string(*static_cast<const QString *>(obj.ptr));
        case Obj::Data:
            node.type = NodeType::Data;
            node.data = *static_cast<const QByteArray *>(obj.ptr);
            return node;
        case Obj::Integer:
            return Node::integerNode(qint64(obj.bits));
        case Obj::Real:
            node.type = NodeType::Real;
            node.real = std::bit_cast<double>(obj.bits);
            return node;
        case Obj::Bool:
            node.type = NodeType::Bool;
            node.boolean = obj.bits != 0;
            return node;
        case Obj::Dict:
            // The address is taken when the pools no longer grow, so it holds while the nodes are
            // built.
            return entriesNode(m_ents.data() + obj.bits, obj.count);
        }
        return node;
    }

    Node entriesNode(const Ent *entries, std::size_t n) const
    {
        Node node;
        node.type = NodeType::Dictionary;
        node.entries.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            node.entries.emplace_back(*entries[i].key, valNode(entries[i].value));
        return node;
    }

    Node valNode(const Val &value) const
    {
        Node node;
        switch (value.kind) {
        case Val::Uid:
            return Node::uid(qint64(value.bits));
        case Val::Integer:
            return Node::integerNode(qint64(value.bits));
        case Val::Real:
            node.type = NodeType::Real;
            node.real = std::bit_cast<double>(value.bits);
            return node;
        case Val::Bool:
            node.type = NodeType::Bool;
            node.boolean = value.bits != 0;
            return node;
        case Val::String:
            return Node::string(*value.text);
        // Lists hold references or class names but no further lists, so this goes one level down
        // at most.
        case Val::List:
            node.type = NodeType::Array;
            node.items.reserve(value.count);
            for (quint32 i = 0; i < value.count; ++i)
                node.items.push_back(valNode(m_vals[std::size_t(value.bits) + i]));
            return node;
        }
        return node;
    }

    // --- The property list: its objects in the order they are met ------------------------------

    void flattenRoot()
    {
        // One slot for each object of the table, -1 until a reference to it is first written.
        m_uidObjects.assign(m_objects.size(), -1);
        // Added before anything else, so the root is object 0. Its references start at the present
        // end of m_refs: four keys, then four values.
        const quint32 root = addP(PObj { PObj::Dict, 4, m_refs.size(), nullptr });
        (void)root;
        const std::size_t first = m_refs.size();
        // The slots are taken before the children are flattened, because the children append
        // references of their own; the block of a collection must stay in one piece.
        m_refs.resize(first + 8);
        const QString *keys[] = { &kArchiverKey, &kObjectsKey, &kTopKey, &kVersionKey };
        for (std::size_t i = 0; i < 4; ++i) {
            const quint32 key = pstring(*keys[i]);
            m_refs[first + i] = key;
        }
        quint32 ref = pstring(kArchiver);
        m_refs[first + 4] = ref;
        ref = flattenObjects();
        m_refs[first + 5] = ref;
        // The object table is flattened before "$top"; the values must land in the order of the
        // keys above: archiver, objects, top, version.
        ref = flattenEntries(m_top.data(), m_top.size());
        m_refs[first + 6] = ref;
        ref = pscalar(m_pIntegers, PObj::Integer, quint64(kArchiveVersion));
        m_refs[first + 7] = ref;
    }

    quint32 flattenObjects()
    {
        const std::size_t n = m_objects.size();
        // Element i stands for object i of the table, which is what a reference's index means. Two
        // equal boxed numbers may point to one object of the property list, yet each keeps its own
        // element, so the indices do not shift.
        const quint32 index = addP(PObj { PObj::Array, quint32(n), m_refs.size(), nullptr });
        const std::size_t first = m_refs.size();
        m_refs.resize(first + n);
        for (std::size_t i = 0; i < n; ++i) {
            const quint32 ref = flattenObj(m_objects[i]);
            m_refs[first + i] = ref;
        }
        return index;
    }

    quint32 flattenObj(const Obj &obj)
    {
        switch (obj.kind) {
        case Obj::String:
            return pstring(*static_cast<const QString *>(obj.ptr));
        case Obj::Data:
            // Not looked up among earlier data: equal data is written once only when add() has
            // already merged it.
            return addP(PObj { PObj::Data, 0, 0, obj.ptr });
        case Obj::Integer:
            return pscalar(m_pIntegers, PObj::Integer, obj.bits);
        case Obj::Real:
            return pscalar(m_pReals, PObj::Real, obj.bits);
        case Obj::Bool:
            return pscalar(m_pConstants, PObj::Bool, obj.bits);
        case Obj::Dict:
            return flattenEntries(m_ents.data() + obj.bits, obj.count);
        }
        return 0;
    }

    quint32 flattenEntries(const Ent *entries, std::size_t n)
    {
        const quint32 index = addP(PObj { PObj::Dict, quint32(n), m_refs.size(), nullptr });
        const std::size_t first = m_refs.size();
        // Room for the keys, then the values: with n = 3 the keys take first to first + 2 and the
        // values first + 3 to first + 5.
        m_refs.resize(first + 2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const quint32 key = pstring(*entries[i].key);
            m_refs[first + i] = key;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const quint32 value = flattenVal(entries[i].value);
            m_refs[first + n + i] = value;
        }
        return index;
    }

    quint32 flattenVal(const Val &value)
    {
        switch (value.kind) {
        case Val::Uid: {
            // The reference stays valid across addP, which grows m_pObjects and leaves this vector
            // alone.
            qint64 &known = m_uidObjects[std::size_t(value.bits)];
            if (known < 0)
                known = addP(PObj { PObj::Uid, 0, value.bits, nullptr });
            return quint32(known);
        }
        case Val::Integer:
            return pscalar(m_pIntegers, PObj::Integer, value.bits);
        case Val::Real:
            return pscalar(m_pReals, PObj::Real, value.bits);
        case Val::Bool:
            return pscalar(m_pConstants, PObj::Bool, value.bits);
        case Val::String:
            return pstring(*value.text);
        case Val::List: {
            const quint32 index = addP(PObj { PObj::Array, value.count, m_refs.size(), nullptr });
            const std::size_t first = m_refs.size();
            m_refs.resize(first + value.count);
            for (quint32 i = 0; i < value.count; ++i) {
                const quint32 ref = flattenVal(m_vals[std::size_t(value.bits) + i]);
                m_refs[first + i] = ref;
            }
            return index;
        }
        }
        return 0;
    }

    quint32 addP(const PObj &object)
    {
        m_pObjects.push_back(object);
        return quint32(m_pObjects.size() - 1);
    }

    // Strings are written once, found first by where their characters are.
    quint32 pstring(const QString &text)
    {
        if (const qint64 known = m_pStringPlaces.find(text); known >= 0)
            return quint32(known);
        // Equal text held elsewhere is found by content; its place is then noted too, so the next
        // meeting is settled by the first table. The address kept is that of the first string met,
        // which must outlive the writing.
        auto found = m_pStrings.constFind(text);
        if (found == m_pStrings.constEnd())
            found = m_pStrings.insert(text, addP(PObj { PObj::String, 0, 0, &text }));
        m_pStringPlaces.insert(text, *found);
        return *found;
    }

    // The caller passes the table that belongs to the kind. Integers, reals and booleans have
    // separate ones because the lookup is by bits alone: true and the integer 1 are both the bits
    // 1.
    quint32 pscalar(KLIndexTables::Integers &seen, PObj::Kind kind, quint64 bits)
    {
        if (const qint64 known = seen.find(bits); known >= 0)
            return quint32(known);
        const quint32 index = addP(PObj { kind, 0, bits, nullptr });
        seen.insert(bits, index);
        return index;
    }

    // --- The bytes -------------------------------------------------------------------------

    QByteArray bytes()
    {
        using namespace KLPropertyListBinary;
        const quint64 count = m_pObjects.size();
        // The highest index, count - 1, sets the width of every reference in the file. The count
        // is at least 1, as the root has been added by then; at 0 the subtraction would wrap
        // around.
        const int refBytes = bytesFor(count - 1);
        QByteArray out;
        // An estimate that saves most reallocations; long strings and data simply make the array
        // grow.
        out.reserve(qsizetype(count) * 8 + qsizetype(m_refs.size()) * refBytes + 64);
        out.append(kMagic, kHeaderBytes);
        std::vector<quint64> offsets;
        offsets.reserve(count);
        for (const PObj &object : m_pObjects) {
            // Noted before the object is written, from the start of the file and so with the
            // header included. The offsets follow the order of m_pObjects, the same numbering that
            // the references use.
            offsets.push_back(quint64(out.size()));
            switch (object.kind) {
            case PObj::String:
                writeString(out, *static_cast<const QString *>(object.ptr));
                break;
            case PObj::Integer:
                writeInteger(out, qint64(object.bits));
                break;
            case PObj::Uid:
                writeUid(out, object.bits);
                break;
            case PObj::Real:
                writeReal(out, object.bits);
                break;
            case PObj::Bool:
                // In the binary form a boolean is a single marker byte, 0x08 for false and 0x09
                // for true.
                out.append(char(object.bits ? 0x09 : 0x08));
                break;
            case PObj::Data:
                writeData(out, *static_cast<const QByteArray *>(object.ptr));
                break;
            case PObj::Array:
                writeCollection(out, 0xa, object.count, m_refs.data() + object.bits, object.count, refBytes);
                break;
            case PObj::Dict:
                // The count written is that of the pairs, while the references number twice as
                // many.
                writeCollection(out, 0xd, object.count, m_refs.data() + object.bits,
                    2 * std::size_t(object.count), refBytes);
                break;
            }
        }
        finish(out, offsets, refBytes);
        return out;
    }

    bool m_share = false;
    // The deepest level reached since the last begin(), from which the heights in the Seen tables
    // are worked out.
    int m_deepest = 0;
    // One table for each kind of storage, so the address of a list is not looked up among those of
    // maps or objects.
    SeenTable m_seenArrays;
    SeenTable m_seenDictionaries;
    SeenTable m_seenObjects;
    std::vector<Form> m_forms;
    std::size_t m_formCount = 0;
    // The keyed archive's object table and the pools its dictionaries and
    // lists are kept in; the stacks hold the values of the arrays,
    // dictionaries and objects being written.
    std::vector<Obj> m_objects;
    // Records point into the pools by index, since these vectors move when they grow.
    std::vector<Ent> m_ents;
    std::vector<Val> m_vals;
    // Shared by the nested collections: each one remembers its base and cuts back to it when done.
    std::vector<Val> m_stack;
    std::vector<Ent> m_entStack;
    QHash<QString, quint64> m_strings;
    // The strings of the input, which stays alive and unchanged while it is written.
    KLIndexTables::StringPlaces m_stringPlaces;
    QHash<QString, quint64> m_classes;
    KLIndexTables::StringPlaces m_classPlaces;
    QString m_error;
    std::vector<Ent> m_top;

    // The property list's objects and references, and the tables that
    // write each string, number and reference once.
    std::vector<PObj> m_pObjects;
    // Reference blocks of the arrays and dictionaries, each in one piece, holding indices in
    // m_pObjects.
    std::vector<quint32> m_refs;
    std::vector<qint64> m_uidObjects;
    QHash<QString, quint32> m_pStrings;
    KLIndexTables::StringPlaces m_pStringPlaces;
    KLIndexTables::Integers m_pIntegers;
    KLIndexTables::Integers m_pReals;
    KLIndexTables::Integers m_pConstants;
};

} // namespace

KLResult<QByteArray> KLKeyedArchiveWriter::binary(const KLKeyedArchive &archive, bool shareEqualValues)
{
    // The writer lives for this one call, and the pointers it holds into the archive go with it;
    // the bytes returned hold copies of the text and data.
    Writer writer(shareEqualValues);
    if (KLResult<void> made = writer.table(archive); !made)
        return made.error();
    return writer.binary();
}

KLResult<KLPropertyListNode> KLKeyedArchiveWriter::propertyList(
    const KLKeyedArchive &archive, bool shareEqualValues)
{
    Writer writer(shareEqualValues);
    // The table must succeed before the output is asked for: after a failure, the pools and stacks
    // are left half filled and the writer is dropped.
    if (KLResult<void> made = writer.table(archive); !made)
        return made.error();
    return writer.propertyList();
}
