/*
 * Stores keyed values in a vector sorted by key, writes them as XML or binary keyed archives, and
 * reads such archives back. Reading checks the size, recognises the binary form by its bytes,
 * picks out the archive's header values, then runs one decoder over either the node tree or the
 * binary table; references become shared QVariants, within bounds on depth, count and accepted
 * classes. Writing is handed to KLKeyedArchiveWriter. The typed readings look a key up by binary
 * search and answer nothing on a type mismatch. Fonts and colours pass through small per-thread
 * memos, so repeated ones reuse earlier results.
 */
#include "Outils/Categories/KLKeyedArchive.h"

#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLKeyedArchiveForm.h"
#include "Outils/Categories/KLKeyedArchiveWriter.h"
#include "Outils/Categories/KLPropertyList.h"
#include "Outils/Categories/KLPropertyListTable.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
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
    // The entries must already be in ascending key order without duplicates: they are stored as
    // given, and find searches them by halves. The callers keep this by building with insertEntry
    // or by walking a QVariantMap.
    static KLKeyedArchive make(const QString &className, std::vector<KLKeyedArchive::Entry> entries)
    {
        KLKeyedArchive archive;
        KLKeyedArchive::Data &data = archive.mutableData();
        data.className = className;
        data.entries = std::move(entries);
        return archive;
    }
    // The storage an object shares with its copies; none for an object that
    // no other copy shares, which cannot be met again.
    static const void *identity(const KLKeyedArchive &archive)
    {
        const KLKeyedArchive::Data *data = archive.d.constData();
        return data && data->ref.loadRelaxed() > 1 ? data : nullptr;
    }
};

namespace
{

using namespace KLKeyedArchiveForm;
using Node = KLPropertyListNode;
using Type = KLPropertyListNode::Type;

const QString kColorSeparator = QStringLiteral("|");
const QString kStringOfKey = QStringLiteral("NS.string");

constexpr int kMaxFontFamilyLength = 256;
constexpr double kMaxFontSize = 4096;

// An error that names no file, as the decoding sees bytes alone; readFile takes its detail and
// wraps it with the file name.
KLError unreadable(const QString &why)
{
    return klError(KLErrorCode::FileOpenFailed, {}, why);
}

// Compares the exact metatype. The places that cast a variant's constData to KLKeyedArchive rely
// on this test having passed first.
bool isArchive(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<KLKeyedArchive>();
}

// Sets the value of the key among entries kept in the order of their keys.
// Keys come mostly in order (as written, or as a record lists them): a key
// after the last one goes at the end without a search.
void insertEntry(std::vector<KLKeyedArchive::Entry> &entries, const QString &key, QVariant value)
{
    // With entries a and c, the key d is appended here; b is placed between them by the search
    // below; c finds its equal and has its value replaced. So a key is held once, and of two
    // values for the same key the later one wins.
    if (entries.empty() || entries.back().key < key) {
        entries.push_back(KLKeyedArchive::Entry { key, std::move(value) });
        return;
    }
    const auto at = std::lower_bound(entries.begin(), entries.end(), key,
        [](const KLKeyedArchive::Entry &entry, const QString &k) { return entry.key < k; });
    if (at != entries.end() && at->key == key)
        at->value = std::move(value);
    else
        entries.insert(at, KLKeyedArchive::Entry { key, std::move(value) });
}

// --- Reading: references resolved into values -------------------------------------------------

// The objects of an archive in the XML form: the nodes of its property list.
struct NodeSource {
    using Ref = const Node *;
    static constexpr Ref kNone = nullptr;

    // A reference into the property list that was read, as are the node pointers handed out: the
    // list must outlive the decoding.
    const std::vector<Node> &objects;

    std::size_t objectCount() const { return objects.size(); }
    Ref object(std::size_t index) const { return &objects[index]; }
    static Type type(Ref node) { return node->type; }
    static qint64 integer(Ref node) { return node->integer; }
    static double real(Ref node) { return node->real; }
    static bool boolean(Ref node) { return node->boolean; }
    static const QString &text(Ref node) { return node->text; }
    static const QByteArray &data(Ref node) { return node->data; }
    static Ref find(Ref node, const QString &key) { return node->find(key); }
    static std::size_t entryCount(Ref node) { return node->entries.size(); }
    static const QString *entryKey(Ref node, std::size_t i) { return &node->entries[i].first; }
    static Ref entryValue(Ref node, std::size_t i) { return &node->entries[i].second; }
    static std::size_t itemCount(Ref node) { return node->items.size(); }
    static Ref item(Ref node, std::size_t i) { return &node->items[i]; }
};

// The objects of an archive in the binary form, read straight from its
// object table: an object the table shares is decoded once.
struct TableSource {
    using Ref = qint64;
    // Not 0, which is a usable table index; this is the negative answer the table's find gives for
    // a missing key.
    static constexpr Ref kNone = -1;
    using Kind = KLPropertyListTable::Kind;

    const KLPropertyListTable &table;
    // A reference counts places in "$objects", not in the binary table. If "$objects" lists the
    // table's objects 5, 9 and 12, a reference to 1 means table object 9. Both kinds of number are
    // integers here, so mixing them up would compile and read the wrong object.
    std::vector<quint64> objects; // the table's objects of "$objects", in order

    std::size_t objectCount() const { return objects.size(); }
    Ref object(std::size_t index) const { return Ref(objects[index]); }
    Type type(Ref index) const
    {
        // There is no default case, so a compiler can point out a kind that was added to the table
        // but not mapped here.
        switch (table.kind(quint64(index))) {
        case Kind::Null:
            return Type::Null;
        case Kind::Bool:
            return Type::Bool;
        case Kind::Integer:
            return Type::Integer;
        case Kind::Real:
            return Type::Real;
        case Kind::Date:
            return Type::Date;
        case Kind::Data:
            return Type::Data;
        case Kind::String:
            return Type::String;
        case Kind::Uid:
            return Type::Uid;
        case Kind::Array:
            return Type::Array;
        case Kind::Dictionary:
            return Type::Dictionary;
        }
        return Type::Null;
    }
    qint64 integer(Ref index) const { return table.integer(quint64(index)); }
    double real(Ref index) const { return table.real(quint64(index)); }
    bool boolean(Ref index) const { return table.boolean(quint64(index)); }
    const QString &text(Ref index) const { return table.string(quint64(index)); }
    const QByteArray &data(Ref index) const { return table.data(quint64(index)); }
    Ref find(Ref index, const QString &key) const { return table.find(quint64(index), key); }
    // Zero for anything but a dictionary, so a loop over the entries simply does nothing;
    // itemCount does the same for anything but an array.
    std::size_t entryCount(Ref index) const
    {
        return table.kind(quint64(index)) == Kind::Dictionary
            ? std::size_t(table.elementCount(quint64(index)))
            : 0;
    }
    // Null when the key is not a string.
    const QString *entryKey(Ref index, std::size_t i) const
    {
        // The key is itself an object of the table and may be of another kind than a string, hence
        // the pointer result: both callers test it before use and refuse the archive when it is
        // null.
        const quint64 key = table.key(quint64(index), i);
        return table.kind(key) == Kind::String ? &table.string(key) : nullptr;
    }
    Ref entryValue(Ref index, std::size_t i) const { return Ref(table.value(quint64(index), i)); }
    std::size_t itemCount(Ref index) const
    {
        return table.kind(quint64(index)) == Kind::Array ? std::size_t(table.elementCount(quint64(index)))
                                                         : 0;
    }
    Ref item(Ref index, std::size_t i) const { return Ref(table.element(quint64(index), i)); }
};

// Turns nodes into QVariants by mutual recursion: value counts a node and follows its reference,
// object tells the shapes of dictionaries apart, and both end in plain for simple values. One
// decoder serves the whole top, so the count of values, the objects already read and the first
// error are common to all its keys. After a failure the decoding is abandoned; the decoder is not
// meant to go on. The source and the class list are held by reference and must outlive it.
template <typename Source> class Decoder
{
public:
    using Ref = typename Source::Ref;

    Decoder(const Source &source, const QStringList &acceptedClasses, int maxValues)
        : m_source(source)
        , m_acceptedClasses(acceptedClasses)
        , m_visiting(source.objectCount(), false)
        , m_classNames(source.objectCount())
        , m_classRead(source.objectCount(), false)
        , m_read(source.objectCount())
        , m_maxValues(maxValues)
    {
    }

    // The value of a node of "$top" or of an array: a reference is followed,
    // a plain value taken as it is. An invalid QVariant is the null object.
    bool value(Ref node, int depth, QVariant &out)
    {
        // Checked on entry, before any recursion, so the bound also limits how much stack a deeply
        // nested archive can use. The top's values start at depth 1.
        if (depth > KLKeyedArchive::kMaxDepth)
            return fail(QStringLiteral("values nested too deeply"));
        // Null references and plain values count too, not just objects. Once this test has passed,
        // m_values is at most m_maxValues, which the subtraction further down relies on.
        if (++m_values > m_maxValues)
            return fail(QStringLiteral("too many values"));
        m_deepest = std::max(m_deepest, depth);
        if (m_source.type(node) != Type::Uid)
            return plain(node, out);
        const qint64 index = m_source.integer(node);
        if (index < 0 || index >= qint64(m_source.objectCount()))
            return fail(QStringLiteral("a reference outside the object table"));
        // An object is marked for as long as its own contents are being read. If object 3 is an
        // array holding a reference to 3, the inner reference finds the mark and stops here
        // instead of going round until the depth bound. Two references side by side to the same
        // object are fine, as the mark is cleared in between.
        if (m_visiting[std::size_t(index)])
            return fail(QStringLiteral("a reference that leads back to itself"));
        // Place 0 stands for null by its position: what is stored there is not looked at.
        if (index == 0) {
            out = QVariant();
            return true;
        }
        // This reference stays good through the recursion below because m_read gets its full size
        // in the constructor and does not grow afterwards.
        Read &read = m_read[std::size_t(index)];
        if (read.done) {
            // An object referred to again is the value read the first time,
            // shared; what its readers build of it at each reference counts,
            // and nests, as if it were read again.
            if (depth + read.height > KLKeyedArchive::kMaxDepth)
                return fail(QStringLiteral("values nested too deeply"));
            // Written as a subtraction so that the sum cannot overflow an int. The reference
            // itself was counted on entry, hence the less one: for an array of three plain items,
            // count is 4, and a second reference adds 1 above and 3 here.
            if (read.count - 1 > m_maxValues - m_values)
                return fail(QStringLiteral("too many values"));
            m_values += read.count - 1;
            m_deepest = std::max(m_deepest, depth + read.height);
            out = read.value;
            return true;
        }
        // Taken after the increment above, so less one gives the count before this object; the
        // difference at the end then includes the object itself.
        const int valuesBefore = m_values - 1;
        const int deepestBefore = m_deepest;
        // Restarted at this object's own depth so that, once its contents are read, m_deepest
        // tells how far this object alone reaches. The earlier maximum is kept in deepestBefore
        // and merged back at the end; without that the enclosing object would record too small a
        // height.
        m_deepest = depth;
        m_visiting[std::size_t(index)] = true;
        const bool ok = object(m_source.object(std::size_t(index)), depth, out);
        m_visiting[std::size_t(index)] = false;
        // Only a success is remembered. A failure makes every caller up the chain return false, so
        // the object is not asked for again.
        if (ok) {
            read.done = true;
            read.value = out;
            read.count = m_values - valuesBefore;
            // An array at depth 2 whose items are plain leaves m_deepest at 3 and gets height 1.
            // Referred to again at depth 7, it reaches depth 8, and that is what is held against
            // the bound.
            read.height = m_deepest - depth;
        }
        m_deepest = std::max(m_deepest, deepestBefore);
        return ok;
    }

    const QString &error() const { return m_error; }

private:
    bool plain(Ref node, QVariant &out)
    {
        // Arrays, dictionaries, dates, nulls and references end in the default. Reached through
        // object, this also means that an object table entry which is itself a reference is
        // refused, not followed a second time.
        switch (m_source.type(node)) {
        case Type::String:
            out = m_source.text(node);
            return true;
        case Type::Integer:
            out = m_source.integer(node);
            return true;
        case Type::Real:
            out = m_source.real(node);
            return true;
        case Type::Bool:
            out = m_source.boolean(node);
            return true;
        case Type::Data:
            out = m_source.data(node);
            return true;
        default:
            return fail(QStringLiteral("a value where a reference or a number was expected"));
        }
    }

    // The name of the class description an object's "$class" names; empty
    // when the reference or the description is not sound.
    // Each description is looked at once, with whether its class is one the
    // reader accepts.
    QString className(Ref reference, bool &accepted)
    {
        // Place 0 is refused as well, as it is the null object and cannot describe a class. On
        // this path accepted is left as the caller set it, which is why object starts it at false.
        if (m_source.type(reference) != Type::Uid || m_source.integer(reference) <= 0
            || m_source.integer(reference) >= qint64(m_source.objectCount()))
            return {};
        const std::size_t index = std::size_t(m_source.integer(reference));
        if (!m_classRead[index]) {
            const Ref description = m_source.object(index);
            if (m_source.type(description) == Type::Dictionary) {
                const Ref name = m_source.find(description, kClassNameKey);
                if (name != Source::kNone && m_source.type(name) == Type::String) {
                    m_classNames[index] = m_source.text(name);
                    // The flags get their size when the first named description turns up; later
                    // calls ask for the same size and change nothing.
                    m_classAccepted.resize(m_source.objectCount(), false);
                    m_classAccepted[index] = isObjectClassName(m_classNames[index])
                        && m_acceptedClasses.contains(m_classNames[index]);
                }
            }
            // Set for an unsound description too, so its empty name is remembered and it is not
            // examined again.
            m_classRead[index] = true;
        }
        // The vector is still empty if no description with a name has been met, so it must be
        // tested before it is indexed.
        accepted = !m_classAccepted.empty() && m_classAccepted[index];
        return m_classNames[index];
    }

    // Builds a nested archive from the dictionary's own keys, leaving out "$class" by its key
    // constant. The class is judged before any value is read, so an object of a refused class
    // costs no decoding of its contents.
    bool namedObject(Ref node, const QString &name, bool accepted, int depth, QVariant &out)
    {
        if (!accepted)
            return fail(QStringLiteral("an object of a class the reader does not accept: ")
                + name.left(kMaxClassNameLength));
        std::vector<KLKeyedArchive::Entry> values;
        const std::size_t n = m_source.entryCount(node);
        values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const QString *key = m_source.entryKey(node, i);
            if (!key)
                return fail(QStringLiteral("a key that is not a string"));
            if (*key == kClassKey)
                continue;
            QVariant element;
            if (!value(m_source.entryValue(node, i), depth + 1, element))
                return false;
            // A null reference gives an invalid QVariant, and its key is dropped: in the object,
            // null and missing look the same. Lists and dictionaries below keep their nulls
            // instead.
            if (element.isValid())
                insertEntry(values, *key, std::move(element));
        }
        out = QVariant::fromValue(KLKeyedArchiveAccess::make(name, std::move(values)));
        return true;
    }

    // Tells a table entry's shape. A dictionary with a class that is not one of the form's own
    // becomes a named object; one with a form class, or with no class at all, is judged by its
    // keys: a string's text first, then a list of objects, then the same with a parallel list of
    // keys.
    bool object(Ref node, int depth, QVariant &out)
    {
        if (m_source.type(node) != Type::Dictionary)
            return plain(node, out);
        if (const Ref classReference = m_source.find(node, kClassKey); classReference != Source::kNone) {
            bool accepted = false;
            const QString name = className(classReference, accepted);
            if (name.isEmpty())
                return fail(QStringLiteral("a class reference that names no class"));
            // A form class, such as those of lists and dictionaries, is not checked against the
            // accepted classes: it yields a plain value and no object.
            if (!isFormClassName(name))
                return namedObject(node, name, accepted, depth, out);
        }
        if (const Ref string = m_source.find(node, kStringOfKey); string != Source::kNone) {
            if (m_source.type(string) != Type::String)
                return fail(QStringLiteral("a string object without its text"));
            out = m_source.text(string);
            return true;
        }
        const Ref objects = m_source.find(node, kObjectsOfKey);
        if (objects == Source::kNone || m_source.type(objects) != Type::Array)
            return fail(QStringLiteral("an object of a class the archive does not hold"));
        const std::size_t n = m_source.itemCount(objects);
        const Ref keys = m_source.find(node, kKeysOfKey);
        // No list of keys means an array. Null items stay in the list as invalid variants, so the
        // positions of the others do not shift.
        if (keys == Source::kNone) {
            QVariantList list;
            list.reserve(qsizetype(n));
            for (std::size_t i = 0; i < n; ++i) {
                QVariant element;
                if (!value(m_source.item(objects, i), depth + 1, element))
                    return false;
                list.append(element);
            }
            out = list;
            return true;
        }
        // The keys and values are paired by position, so the lists must be equally long; the loop
        // below indexes both with one counter.
        if (m_source.type(keys) != Type::Array || m_source.itemCount(keys) != n)
            return fail(QStringLiteral("a dictionary whose keys and values do not pair"));
        QVariantMap map;
        for (std::size_t i = 0; i < n; ++i) {
            QVariant key;
            QVariant element;
            // Keys go through value like the elements do, so they count as well: a dictionary of
            // two plain pairs counts 1 for itself and 4 for its contents.
            if (!value(m_source.item(keys, i), depth + 1, key)
                || !value(m_source.item(objects, i), depth + 1, element))
                return false;
            // The exact type is required, as the text is then taken by a cast from constData
            // without a conversion.
            if (key.typeId() != QMetaType::QString)
                return fail(QStringLiteral("a dictionary key that is not a string"));
            // The end is a hint that makes keys arriving in order cheap. Keys out of order still
            // land in their place, and a repeated key keeps its last value.
            map.insert(map.cend(), *static_cast<const QString *>(key.constData()), std::move(element));
        }
        out = map;
        return true;
    }

    // Keeps the first reason given, the one nearest the cause. Returning false lets a caller write
    // the refusal as a single return statement.
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    const Source &m_source;
    const QStringList &m_acceptedClasses;
    // One flag per object, set while its contents are being read; see value.
    std::vector<bool> m_visiting;
    std::vector<QString> m_classNames;
    std::vector<bool> m_classRead;
    std::vector<bool> m_classAccepted;
    // What each object of the table read as, once read: its value, the
    // values it counts and how deep it nests below itself.
    struct Read {
        QVariant value;
        // Includes the object itself, so it is at least 1 once done.
        int count = 0;
        // Levels below the object: 0 for a string or a number, 1 for an array of plain items.
        int height = 0;
        bool done = false;
    };
    std::vector<Read> m_read;
    // Deepest level reached within the object being read, or at the top within the whole archive
    // so far; value narrows and restores it around each object.
    int m_deepest = 0;
    // Values counted so far over the whole top, those of repeated references included.
    int m_values = 0;
    int m_maxValues = KLKeyedArchive::kMaxValues;
    QString m_error;
};

// The archive whose top is the dictionary of the source: each value of the
// top decoded with the source's objects.
template <typename Source>
KLResult<KLKeyedArchive> decodeTop(
    const Source &source, typename Source::Ref top, const QStringList &acceptedClasses, int maxValues)
{
    // Created once outside the loop, so that the bound on values holds for the top's keys together
    // and an object that two keys refer to is read once and shared.
    Decoder<Source> decoder(source, acceptedClasses, maxValues);
    std::vector<KLKeyedArchive::Entry> entries;
    const std::size_t n = source.entryCount(top);
    for (std::size_t i = 0; i < n; ++i) {
        const QString *key = source.entryKey(top, i);
        if (!key)
            return unreadable(QStringLiteral("a top key that is not a string"));
        QVariant value;
        if (!decoder.value(source.entryValue(top, i), 1, value))
            return unreadable(*key + QStringLiteral(": ") + decoder.error());
        // A key that names the null object is absent.
        if (value.isValid())
            insertEntry(entries, *key, std::move(value));
    }
    return KLKeyedArchiveAccess::make(QString(), std::move(entries));
}

} // namespace

// --- Storage ----------------------------------------------------------------------------------

KLKeyedArchive::Data &KLKeyedArchive::mutableData()
{
    // A default archive has no storage until something is written to it; the const readings
    // therefore all allow for a missing one.
    if (!d)
        d = new Data;
    return *d;
}

void KLKeyedArchive::insert(const QString &key, QVariant value)
{
    std::vector<Entry> &entries = mutableData().entries;
    // Room for eight at the first insertion spares a small archive the repeated growing of the
    // vector from one entry upwards.
    if (entries.empty())
        entries.reserve(8);
    insertEntry(entries, key, std::move(value));
}

const QString &KLKeyedArchive::className() const
{
    // The functions return references, so an archive without storage needs something lasting to
    // refer to; entries does the same with an empty vector.
    static const QString none;
    return d ? d->className : none;
}

const void *KLKeyedArchive::sharedStorage() const
{
    return KLKeyedArchiveAccess::identity(*this);
}

const std::vector<KLKeyedArchive::Entry> &KLKeyedArchive::entries() const
{
    static const std::vector<Entry> none;
    return d ? d->entries : none;
}

const QVariant *KLKeyedArchive::find(const QString &key) const
{
    if (!d)
        return nullptr;
    const std::vector<Entry> &entries = d->entries;
    // Halving the range is right only because entries stay sorted by the same comparison of
    // QString that is used here. The pointer returned leads into the vector and must not be kept
    // across an insert or a remove.
    const auto at = std::lower_bound(entries.begin(), entries.end(), key,
        [](const Entry &entry, const QString &k) { return entry.key < k; });
    return at != entries.end() && at->key == key ? &at->value : nullptr;
}

void KLKeyedArchive::remove(const QString &key)
{
    // Looked up first so that removing a missing key does not ask for mutable storage, which would
    // create it for an archive that has none.
    if (!find(key))
        return;
    std::vector<Entry> &entries = mutableData().entries;
    entries.erase(std::find_if(
        entries.begin(), entries.end(), [&key](const Entry &entry) { return entry.key == key; }));
}

QStringList KLKeyedArchive::keys() const
{
    QStringList keys;
    keys.reserve(qsizetype(entries().size()));
    for (const Entry &entry : entries())
        keys.append(entry.key);
    return keys;
}

QVariantMap KLKeyedArchive::values() const
{
    QVariantMap map;
    // The entries are already in the map's order, so the end is the right hint at each step and
    // the map is built without searching.
    for (const Entry &entry : entries())
        map.insert(map.cend(), entry.key, entry.value);
    return map;
}

// --- Writing ----------------------------------------------------------------------------------

void KLKeyedArchive::encodeFloat(const QString &key, float value)
{
    // The shortest decimals of the float, so that 1.1 is written "1.1".
    if (!std::isfinite(value)) {
        insert(key, double(value));
        return;
    }
    char buffer[32];
    // to_chars without a format gives the fewest digits that read back as the same float. The
    // float nearest 1.1, widened directly, would be 1.10000002384185791; its text "1.1" read as a
    // double gives the double nearest 1.1 instead. Thirty-two characters are ample for a float in
    // this form.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    const auto read = std::from_chars(buffer, written.ptr, shortest);
    insert(key, read.ec == std::errc() ? shortest : double(value));
}

void KLKeyedArchive::encodeStringList(const QString &key, const QStringList &value)
{
    // Converted to a list of variants, the shape that a list read from an archive has, so that
    // both compare and decode alike.
    insert(key, QVariant(value).toList());
}

void KLKeyedArchive::encodeColor(const QString &key, const QColor &color)
{
    insert(key, colorToValue(color));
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
    const bool share = sharing == Sharing::EqualValues;
    // The binary form is written straight from the archive; the XML form goes by way of a tree of
    // nodes first.
    if (format == Format::Binary)
        return KLKeyedArchiveWriter::binary(*this, share);
    KLResult<KLPropertyListNode> plist = KLKeyedArchiveWriter::propertyList(*this, share);
    if (!plist)
        return plist.error();
    return KLPropertyList::write(plist.value(), KLPropertyList::Format::Xml);
}

KLResult<KLPropertyListNode> KLKeyedArchive::propertyList(Sharing sharing) const
{
    return KLKeyedArchiveWriter::propertyList(*this, sharing == Sharing::EqualValues);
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
        // The archive's bytes were made without knowing the file, so the error is given its name
        // here.
        error.arguments = QStringList { name };
        return error;
    }
    QSaveFile file(path);
    // The order matters: the commit is reached only after the file opened and took the full number
    // of bytes. QSaveFile writes to a temporary file until then, so a failure before the commit
    // leaves an existing file at the path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.value()) != xml.value().size()
        || !KLFileHandleCat::commitSaveFile(file))
        return klError(KLErrorCode::ExportWriteFailed, {}, file.errorString(), { name });
    return {};
}

// --- Reading ----------------------------------------------------------------------------------

static KLKeyedArchive::Limits boundedLimits(KLKeyedArchive::Limits limits)
{
    // A caller may set its limits as it likes, but gets at most the ceilings, and a negative limit
    // becomes 0. Applying this twice changes nothing, which matters because readFile bounds the
    // limits and then fromXml does so again.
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
    // Despite the name, both forms are read here: the bytes decide. Each branch makes the same
    // checks in the same order, with the same messages, so a change to one belongs in the other
    // too.
    const Limits limits = boundedLimits(given);
    if (xml.size() > limits.maxFileBytes)
        return unreadable(QStringLiteral("the archive is too large"));
    // What the archive makes is bounded in proportion to its bytes, however
    // often it refers to a value.
    const int maxValues = KLPropertyList::proportionalBound(xml.size(), limits.maxValues);
    const int maxObjects = limits.maxObjects;
    if (KLPropertyList::isBinary(xml)) {
        KLResult<KLPropertyListTable> opened = KLPropertyListTable::open(xml);
        if (!opened)
            return opened.error();
        const KLPropertyListTable &table = opened.value();
        const qint64 root = qint64(table.top());
        if (table.kind(quint64(root)) != KLPropertyListTable::Kind::Dictionary)
            return unreadable(QStringLiteral("not a keyed archive"));
        const qint64 archiver = table.find(quint64(root), kArchiverKey);
        const qint64 version = table.find(quint64(root), kVersionKey);
        const qint64 objects = table.find(quint64(root), kObjectsKey);
        const qint64 top = table.find(quint64(root), kTopKey);
        using Kind = KLPropertyListTable::Kind;
        // A key that is missing gives a negative index, which must be ruled out before the cast to
        // unsigned makes a huge number of it. The same holds for the version, the objects and the
        // top.
        if (archiver < 0 || table.string(quint64(archiver)) != kArchiver)
            return unreadable(QStringLiteral("not a keyed archive"));
        if (version < 0 || table.kind(quint64(version)) != Kind::Integer)
            return unreadable(QStringLiteral("a keyed archive without its version"));
        // An empty list of objects is refused, since place 0 has to exist for the null object.
        if (objects < 0 || table.kind(quint64(objects)) != Kind::Array
            || table.elementCount(quint64(objects)) == 0)
            return unreadable(QStringLiteral("a keyed archive without its objects"));
        // Tested before the list of objects is reserved below, and before the decoder sets up its
        // vectors, which have one element per object.
        if (table.elementCount(quint64(objects)) > quint64(maxObjects))
            return unreadable(QStringLiteral("too many objects"));
        if (top < 0 || table.kind(quint64(top)) != Kind::Dictionary)
            return unreadable(QStringLiteral("a keyed archive without its top"));
        TableSource source { table, {} };
        const quint64 n = table.elementCount(quint64(objects));
        source.objects.reserve(std::size_t(n));
        for (quint64 i = 0; i < n; ++i)
            source.objects.push_back(table.element(quint64(objects), i));
        return decodeTop(source, top, acceptedClasses, maxValues);
    }

    KLResult<KLPropertyListNode> plist
        = KLPropertyList::read(xml, KLPropertyList::Limits { limits.maxFileBytes, limits.maxNodes });
    if (!plist)
        return plist.error();
    // The nodes found below are pointers into plist, which lives until the decoded archive is
    // returned. The result holds values of its own and does not need the tree.
    const Node &root = plist.value();
    const Node *archiver = root.find(kArchiverKey);
    const Node *version = root.find(kVersionKey);
    const Node *objects = root.find(kObjectsKey);
    const Node *top = root.find(kTopKey);
    if (!archiver || archiver->type != Type::String || archiver->text != kArchiver)
        return unreadable(QStringLiteral("not a keyed archive"));
    if (!version || version->type != Type::Integer)
        return unreadable(QStringLiteral("a keyed archive without its version"));
    if (!objects || objects->type != Type::Array || objects->items.empty())
        return unreadable(QStringLiteral("a keyed archive without its objects"));
    if (objects->items.size() > std::size_t(maxObjects))
        return unreadable(QStringLiteral("too many objects"));
    if (!top || top->type != Type::Dictionary)
        return unreadable(QStringLiteral("a keyed archive without its top"));
    return decodeTop(NodeSource { objects->items }, top, acceptedClasses, maxValues);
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
    // Keeps the reason as the detail and adds the file's name, for failures of the file itself and
    // of the decoding alike.
    auto refuse = [&](const QString &why) { return klError(KLErrorCode::FileOpenFailed, {}, why, { name }); };
    // A link is followed only to a regular file.
    if (!info.exists() || !info.isFile())
        return refuse(QStringLiteral("not a regular file"));
    // An early refusal that avoids reading; the size is tested once more on the bytes actually
    // read.
    if (info.size() > maxBytes)
        return refuse(QStringLiteral("the archive is too large"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // Read one byte past the bound, in case the file grew since it was looked at.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return refuse(QStringLiteral("the archive is too large"));
    // The bounded limits are passed on, so the size allowed for the file is also the one the
    // decoding applies.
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
    // Values read from an archive are 64-bit integers and doubles; int, float and string lists are
    // here for values a caller inserted directly. A type not listed counts as absent even though
    // its key is present.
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
    const QVariant *found = find(key);
    if (!found)
        return Kind::Absent;
    return kindOf(*found);
}

std::optional<qint64> KLKeyedArchive::decodeInteger(const QString &key) const
{
    const QVariant *found = find(key);
    if (!found)
        return std::nullopt;
    switch (kindOf(*found)) {
    case Kind::Integer:
        return found->toLongLong();
    case Kind::Bool:
        return found->toBool() ? 1 : 0;
    case Kind::Real: {
        // 3.0 gives 3, while 3.5 is refused and not rounded. The greatest 64-bit integer,
        // 9223372036854775807, becomes 9223372036854775808 as a double, which no longer fits, so
        // the range stops a little short of it on both sides. NaN fails the first comparison, as
        // it is unequal to itself, and the infinities fail the range; converting any of these
        // would be undefined.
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
    const QVariant *found = find(key);
    if (!found)
        return std::nullopt;
    // Booleans are refused here, unlike in decodeInteger. An integer beyond 2 to the 53rd may be
    // rounded to the nearest double.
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
    // A finite double can still be too large for a float: 1e39 is refused, as converting it would
    // be undefined. A number too small, such as 1e-50, is accepted and becomes 0.
    if (!real || std::abs(*real) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*real);
}

std::optional<bool> KLKeyedArchive::decodeBool(const QString &key) const
{
    const QVariant *found = find(key);
    if (!found)
        return std::nullopt;
    // Any integer other than 0 is true, so 2 is true as well. Reals are refused, even 0.0 and 1.0.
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
    const QVariant *found = find(key);
    if (!found || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return *static_cast<const QString *>(found->constData());
}

std::optional<QStringList> KLKeyedArchive::decodeStringList(const QString &key) const
{
    const QVariant *found = find(key);
    if (!found || kindOf(*found) != Kind::Array)
        return std::nullopt;
    QStringList list;
    for (const QVariant &item : found->toList()) {
        // One item of another type refuses the whole list, where decodeObjectArray would skip it:
        // a shorter list would shift the texts without the caller noticing.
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
    // A QVariantMap is walked in ascending key order and has no duplicates, so the entries meet
    // what make requires without being sorted.
    std::vector<Entry> entries;
    entries.reserve(std::size_t(values.size()));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        entries.push_back(Entry { it.key(), it.value() });
    return KLKeyedArchiveAccess::make(className, std::move(entries));
}

void KLKeyedArchive::encodeObject(const QString &key, const KLKeyedArchive &object)
{
    insert(key, QVariant::fromValue(object));
}

void KLKeyedArchive::encodeObjectArray(const QString &key, const QList<KLKeyedArchive> &objects)
{
    QVariantList list;
    list.reserve(objects.size());
    for (const KLKeyedArchive &object : objects)
        list.append(QVariant::fromValue(object));
    insert(key, list);
}

std::optional<KLKeyedArchive> KLKeyedArchive::decodeObject(
    const QString &key, const QStringList &acceptedClasses) const
{
    const QVariant *found = find(key);
    if (!found || !isArchive(*found))
        return std::nullopt;
    const KLKeyedArchive &object = *static_cast<const KLKeyedArchive *>(found->constData());
    // The list given here is the caller's own and may be narrower than the one the archive was
    // read with, so an object accepted in reading can still be the wrong class for this key.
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
    const QVariant *found = find(key);
    if (!found || kindOf(*found) != Kind::Array)
        return std::nullopt;
    const QVariantList items = found->toList();
    // Counts the items before any are skipped: with a maximum of 2, a list of three is refused
    // even if just one of them is an acceptable object.
    if (items.size() > maxCount)
        return std::nullopt;
    QList<KLKeyedArchive> objects;
    objects.reserve(items.size());
    for (const QVariant &item : items) {
        // Items that are not objects, or are of another class, are left out and the rest move up,
        // so a position in the result need not be the position in the archive.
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
    // Shared storage settles it without comparing, and so do two archives that both have none. An
    // archive without storage also equals one whose storage has no name and no entries, by the
    // comparison below.
    if (a.d == b.d)
        return true;
    if (a.className() != b.className() || a.entries().size() != b.entries().size())
        return false;
    // The sizes were compared above, which this form of std::equal needs, as it is given no end
    // for the second range. Both sides are sorted, so equal contents stand at equal positions.
    // Values that are archives themselves are to be compared by their contents.
    return std::equal(a.entries().begin(), a.entries().end(), b.entries().begin(),
        [](const KLKeyedArchive::Entry &x, const KLKeyedArchive::Entry &y) {
            return x.key == y.key && x.value == y.value;
        });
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
            // The size is compared by its bits, not by value: 0.0 and -0.0 stay two forms, and a
            // NaN would match itself. What is handed out thus holds exactly the size asked for.
            return family == other.family && std::memcmp(&size, &other.size, sizeof size) == 0
                && weight == other.weight && italic == other.italic && underline == other.underline
                && strikeOut == other.strikeOut;
        }
    };
    const Form form { font.family(), font.pointSizeF(), qint64(font.weight()), font.italic(),
        font.underline(), font.strikeOut() };
    constexpr std::size_t kMaxRemembered = 16;
    // One memo per thread, so no lock is needed. It is searched in a line, which is cheap for
    // sixteen forms at most.
    thread_local std::vector<std::pair<Form, QVariant>> remembered;
    for (const auto &[known, value] : remembered) {
        if (known == form)
            return value;
    }
    // The weight is stored as a 64-bit integer and the flags as booleans, the exact types that
    // fontOfMap asks for on the way back.
    const QVariant value = QVariantMap { { QStringLiteral("NSName"), form.family },
        { QStringLiteral("NSSize"), form.size }, { QStringLiteral("Weight"), form.weight },
        { QStringLiteral("Italic"), form.italic }, { QStringLiteral("Underline"), form.underline },
        { QStringLiteral("StrikeOut"), form.strikeOut } };
    if (form.family.size() <= kMaxFontFamilyLength) {
        // The front is the form that was added first; a hit does not move a form back, so a much
        // used one may be dropped and made again later.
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
    // Maps that share their storage are equal without a look at their contents, the usual case for
    // a font dictionary that several references in an archive lead to.
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    // The sizes are equal and both maps are in key order, so one step on each side keeps them
    // level and y cannot run past its end.
    for (auto x = a.constBegin(), y = b.constBegin(); x != a.constEnd(); ++x, ++y) {
        // The types are compared as well because QVariant holds the integer 400 equal to the real
        // 400.0, while fontOfMap takes the first as a weight and refuses the second. Without this
        // test, the memo could answer for one map with the result of the other.
        if (x.key() != y.key() || x->typeId() != y->typeId() || *x != *y)
            return false;
    }
    return true;
}

std::optional<QFont> fontOfMap(const QVariantMap &map);

// A map small enough to keep: a few numbers, booleans and short texts.
bool isSmallMap(const QVariantMap &map)
{
    // Six entries are what fontToValue writes, so its maps fit. Together with the bounds on keys
    // and texts, this limits what sixteen remembered maps can hold in memory.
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
        // Lists, nested dictionaries and other types could be of any size, so a map with one is
        // not kept.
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
    // The result is remembered even when it is no font, so a map that was refused is not examined
    // again while it stays in the memo.
    thread_local std::vector<std::pair<QVariantMap, std::optional<QFont>>> remembered;
    const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
    for (const auto &[known, font] : remembered) {
        if (sameValues(known, map))
            return font;
    }
    std::optional<QFont> font = fontOfMap(map);
    // The map's font is still returned; it is merely not remembered.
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
    // The family is required and must be a string that is neither empty nor over the length bound;
    // without a usable name and size there is no font.
    if (family.typeId() != QMetaType::QString || family.toString().isEmpty()
        || family.toString().size() > kMaxFontFamilyLength)
        return std::nullopt;
    if (size.typeId() != QMetaType::Double && size.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const double points = size.toDouble();
    // NaN is caught by the first test, as it would pass both comparisons that follow. The size
    // must be above 0, which setPointSizeF requires.
    if (!std::isfinite(points) || points <= 0 || points > kMaxFontSize)
        return std::nullopt;
    QFont font(family.toString());
    font.setPointSizeF(points);
    const QVariant weight = map.value(QStringLiteral("Weight"));
    // A missing weight leaves the font's default, but one that is present with the wrong type, or
    // outside 1 to 1000, refuses the whole font.
    if (weight.isValid()) {
        if (weight.typeId() != QMetaType::LongLong || weight.toLongLong() < 1 || weight.toLongLong() > 1000)
            return std::nullopt;
        font.setWeight(QFont::Weight(weight.toInt()));
    }
    const auto flag = [&map](const char *key) {
        const QVariant v = map.value(QLatin1String(key));
        // A flag that is missing or not a boolean counts as off and does not refuse the font,
        // unlike a wrong weight.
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
    // An invalid colour must not reach the memo: its components could be those of a valid colour,
    // and it would then get, or leave behind, the wrong text.
    if (!color.isValid())
        return KLColorCat::strRedGreenBlueAlphaWithSeparator(color, kColorSeparator);
    // The text depends only on the colour's 16-bit components; a chart
    // writes a few colours many times over: each text is made once.
    constexpr qsizetype kMaxRemembered = 512;
    thread_local QHash<quint64, QString> remembered;
    // Converted to RGB first, so a colour given as HSV and its RGB equal share one entry.
    const quint64 components = quint64(color.toRgb().rgba64());
    auto found = remembered.constFind(components);
    if (found == remembered.constEnd()) {
        // Emptied as a whole when full, which needs no record of ages. The iterator from the
        // failed search is then stale, and is replaced by the one that insert returns.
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
        // A text that yields no valid colour is remembered as well, as an invalid QColor, so it is
        // not parsed anew each time; the test below turns it into no value.
        found = remembered.insert(text, KLColorCat::colorWithStrRedGreenBlueAlpha(text, kColorSeparator));
    }
    if (!found->isValid())
        return std::nullopt;
    return *found;
}

QVariant KLKeyedArchive::imageToValue(const QImage &image)
{
    QByteArray data;
    // A null image gives an empty byte array, not an invalid variant, so its key is still present
    // with the kind Data.
    if (image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A failed write may already have put some bytes in the buffer; they are dropped, so the value
    // is either a whole picture or empty.
    if (!writer.write(image))
        data.clear();
    return data;
}

std::optional<QImage> KLKeyedArchive::imageFromValue(const QVariant &value)
{
    // One picture alone: sized by its header before it decodes, within the
    // bounds of one picture, the process's allocation limit left as it is.
    return KLImageBudget().decodeValue(value);
}
