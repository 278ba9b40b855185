/*
 * Checks the property list reader and writer in the binary and XML forms, directly and through
 * KLKeyedArchive. Sound trees are written, read back and compared with sameNode; other inputs are
 * built byte by byte, by binaryList for small lists with one-byte offsets and by HandList for
 * large ones. Those hand-made lists reach what the writer would not produce, such as cycles, wrong
 * counts and heavy sharing. The reader must answer with a value or an error text, within the
 * limits passed to it.
 */
#include "Outils/Categories/KLPropertyList.h"

#include "Outils/Categories/KLKeyedArchive.h"

#include <gtest/gtest.h>

#include <QColor>

#include <bit>
#include <limits>
#include <random>
#include <utility>

namespace
{

using Node = KLPropertyListNode;
using Type = KLPropertyListNode::Type;

// Compares two trees in depth. The types are compared first, so the integer 5 and the UID 5 differ
// although they share a field. Null and empty strings are equal, as QString compares them.
bool sameNode(const Node &a, const Node &b)
{
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case Type::String:
        return a.text == b.text;
    case Type::Integer:
    case Type::Uid:
        return a.integer == b.integer;
    // Dates share the real field. The comparison is exact, so a value must come back to the last
    // bit.
    case Type::Real:
    case Type::Date:
        return a.real == b.real;
    case Type::Bool:
        return a.boolean == b.boolean;
    case Type::Data:
        return a.data == b.data;
    case Type::Null:
        return true;
    case Type::Array:
        if (a.items.size() != b.items.size())
            return false;
        for (std::size_t i = 0; i < a.items.size(); ++i) {
            if (!sameNode(a.items[i], b.items[i]))
                return false;
        }
        return true;
    case Type::Dictionary:
        if (a.entries.size() != b.entries.size())
            return false;
        // Entries are compared by position, so the order of the keys counts, and a key that occurs
        // twice must come back twice.
        for (std::size_t i = 0; i < a.entries.size(); ++i) {
            if (a.entries[i].first != b.entries[i].first
                || !sameNode(a.entries[i].second, b.entries[i].second))
                return false;
        }
        return true;
    }
    return false;
}

// The other fields keep their defaults, so of(Type::Bool) stands for false and of(Type::Data) for
// empty data.
Node of(Type type)
{
    Node node;
    node.type = type;
    return node;
}

// Passing Type::Date makes a date, whose seconds lie in the same field.
Node real(double value, Type type = Type::Real)
{
    Node node = of(type);
    node.real = value;
    return node;
}

// A binary list of the given objects (each its marker and contents, with
// one-byte references), the first being the top.
QByteArray binaryList(const QList<QByteArray> &objects, int refBytes = 1)
{
    // The header takes 8 bytes, so the first object starts at offset 8. Objects of 3, 3 and 2
    // bytes get the offsets 8, 11 and 14, and the table starts at 16.
    QByteArray out("bplist00");
    QByteArray offsets;
    for (const QByteArray &object : objects) {
        // Offsets are one byte, so header and objects together must stay below 256 bytes. The
        // offset is taken before the object is appended.
        offsets.append(char(out.size()));
        out += object;
    }
    const int tableOffset = int(out.size());
    out += offsets;
    // Bytes 6 and 7 give the sizes of offsets and references, then come three big-endian numbers
    // of 8 bytes: object count, top object, table offset. Setting their last byte is enough for
    // values below 256; the top stays 0, the first object.
    QByteArray trailer(32, '\0');
    trailer[6] = 1;
    trailer[7] = char(refBytes);
    trailer[15] = char(objects.size());
    trailer[31] = char(tableOffset);
    return out + trailer;
}

// Binary lists of any size made by hand: objects added one by one (each its
// marker and contents), references and offsets of four bytes.
class HandList
{
public:
    // Returns the number by which other objects refer to this one. Objects are only appended, so a
    // number stays valid.
    int add(const QByteArray &object)
    {
        m_objects << object;
        return int(m_objects.size()) - 1;
    }
    // The highest byte goes first: 300 in four bytes is 00 00 01 2c. Bits above the given width
    // are dropped.
    static QByteArray bigEndian(quint64 value, int bytes)
    {
        QByteArray out;
        for (int b = bytes - 1; b >= 0; --b)
            out.append(char((value >> (8 * b)) & 0xff));
        return out;
    }
    // The high half of the byte is the kind, the low half the count. A low half of 15 means that
    // the count follows as an integer object, so 15 itself takes the long form: marker(0xa, 16)
    // gives af 12 00 00 00 10, while marker(0x5, 2) is the single byte 52.
    static QByteArray marker(int high, int n)
    {
        if (n < 15)
            return QByteArray(1, char((high << 4) | n));
        return QByteArray(1, char((high << 4) | 0xf)) + QByteArray("\x12", 1) + bigEndian(quint64(n), 4);
    }
    int string(const QByteArray &ascii) { return add(marker(0x5, int(ascii.size())) + ascii); }
    int data(const QByteArray &bytes) { return add(marker(0x4, int(bytes.size())) + bytes); }
    // The low half of a UID marker is its byte count less one, so 0x83 announces the four bytes
    // that follow.
    int uid(int index) { return add(QByteArray("\x83", 1) + bigEndian(quint64(index), 4)); }
    // Meant for values from 0 up: the format reads four-byte integers as unsigned, so -1 would
    // come back as 4294967295.
    int integer(int value) { return add(QByteArray("\x12", 1) + bigEndian(quint64(value), 4)); }
    int array(const QList<int> &refs)
    {
        QByteArray object = marker(0xa, int(refs.size()));
        for (const int ref : refs)
            object += bigEndian(quint64(ref), 4);
        return add(object);
    }
    // The format wants the key references together, then the value references in the same order,
    // hence two loops: the entries {1,2} and {3,4} are written as 1, 3, 2, 4.
    int dictionary(const QList<std::pair<int, int>> &entries)
    {
        QByteArray object = marker(0xd, int(entries.size()));
        for (const auto &entry : entries)
            object += bigEndian(quint64(entry.first), 4);
        for (const auto &entry : entries)
            object += bigEndian(quint64(entry.second), 4);
        return add(object);
    }
    // A keyed archive of the objects (table entries, "$null" first) and the
    // top's keys.
    int keyedArchive(const QList<int> &objects, const QList<std::pair<QByteArray, int>> &top)
    {
        // Two numberings meet here. The values in objects are numbers of this list, while a UID
        // counts positions in the "$objects" array, so what uid(1) means depends on the order of
        // objects.
        QList<std::pair<int, int>> topEntries;
        for (const auto &[key, value] : top)
            topEntries.append({ string(key), value });
        return dictionary(
            { { string("$archiver"), string("NSKeyedArchiver") }, { string("$objects"), array(objects) },
                { string("$top"), dictionary(topEntries) }, { string("$version"), integer(100000) } });
    }
    // A class description, to be put among the keyed archive's objects.
    int classDescription(const QByteArray &name)
    {
        // The name is added once and referred to twice, as the class name and as the first of the
        // class chain.
        const int className = string(name);
        return dictionary({ { string("$classname"), className },
            { string("$classes"), array({ className, string("NSObject") }) } });
    }
    // The top is passed in, unlike in binaryList, because children are added before the objects
    // that refer to them and the top comes last.
    QByteArray bytes(int top) const
    {
        QByteArray out("bplist00");
        QByteArray offsets;
        for (const QByteArray &object : m_objects) {
            offsets += bigEndian(quint64(out.size()), 4);
            out += object;
        }
        const qsizetype tableOffset = out.size();
        out += offsets;
        // Six zero bytes, two sizes of 4 and three numbers of 8 bytes make the 32 bytes of the
        // trailer. The sizes must match the width used by array, dictionary and the offset table.
        QByteArray trailer(6, '\0');
        trailer += char(4);
        trailer += char(4);
        trailer += bigEndian(quint64(m_objects.size()), 8);
        trailer += bigEndian(quint64(top), 8);
        trailer += bigEndian(quint64(tableOffset), 8);
        return out + trailer;
    }

private:
    // The position in this list is the object's number, and the offset table follows the same
    // order.
    QList<QByteArray> m_objects;
};

// The bounds a tree file is read with: the ceilings.
KLKeyedArchive::Limits ceilings()
{
    KLKeyedArchive::Limits limits;
    limits.maxFileBytes = KLKeyedArchive::kCeilingFileBytes;
    limits.maxObjects = KLKeyedArchive::kCeilingCount;
    limits.maxValues = KLKeyedArchive::kCeilingCount;
    limits.maxNodes = KLKeyedArchive::kCeilingCount;
    return limits;
}

// Gives an empty text for a successful read, so a refusal without a detail would look like a
// success and fail the check that uses it.
QString readError(const QByteArray &bytes)
{
    const KLResult<Node> read = KLPropertyList::read(bytes);
    return read.ok() ? QString() : read.error().detail;
}

} // namespace

// Every kind of value, at the edges of its encodings, comes back from the
// binary form as written, and the list read writes the same bytes again;
// the XML form reads back the same values.
TEST(KLPropertyList, EveryKindComesBackFromTheBinaryForm)
{
    Node root = of(Type::Dictionary);
    Node integers = of(Type::Array);
    // The values lie on both sides of the limits of one, two and four bytes, with the two ends of
    // the 64-bit range.
    for (qint64 value :
        { qint64(0), qint64(-1), qint64(255), qint64(256), qint64(65535), qint64(65536), qint64(4294967295LL),
            qint64(4294967296LL), std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() })
        integers.items.push_back(Node::integerNode(value));
    root.entries.emplace_back(QStringLiteral("integers"), integers);
    Node strings = of(Type::Array);
    // The 40 and 20 characters are past the 14 that fit in a marker. The markup characters have to
    // be escaped in the XML form, and the non-ASCII texts cannot use the ASCII string kind.
    for (const QString &text : { QString(), QStringLiteral("ascii"), QStringLiteral("Élise <&> Côte"),
             QString(40, QLatin1Char('x')), QString(20, QChar(0x263a)), QStringLiteral("ascii") })
        strings.items.push_back(Node::string(text));
    root.entries.emplace_back(QStringLiteral("strings"), strings);
    root.entries.emplace_back(QStringLiteral("real"), real(-0.1));
    root.entries.emplace_back(QStringLiteral("big real"), real(1e300));
    // Whole seconds, because the text form drops fractions and the XML comparison below is exact.
    root.entries.emplace_back(QStringLiteral("date"), real(789000000, Type::Date));
    Node yes = of(Type::Bool);
    yes.boolean = true;
    root.entries.emplace_back(QStringLiteral("yes"), yes);
    root.entries.emplace_back(QStringLiteral("no"), of(Type::Bool));
    root.entries.emplace_back(QStringLiteral("null"), of(Type::Null));
    Node data = of(Type::Data);
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    data.data = QByteArray("\x00\x01\xff", 3);
    root.entries.emplace_back(QStringLiteral("data"), data);
    data.data = QByteArray(300, 'd');
    root.entries.emplace_back(QStringLiteral("long data"), data);
    root.entries.emplace_back(QStringLiteral("empty data"), of(Type::Data));
    Node uids = of(Type::Array);
    // The indexes need one, two, three and five bytes, the last being above the 32-bit range.
    for (qint64 index : { qint64(0), qint64(1), qint64(300), qint64(70000), qint64(5000000000LL) })
        uids.items.push_back(Node::uid(index));
    root.entries.emplace_back(QStringLiteral("uids"), uids);
    root.entries.emplace_back(QStringLiteral("empty"), of(Type::Dictionary));
    Node many = of(Type::Array);
    // 300 different integers push the number of objects beyond 256, so one-byte references no
    // longer suffice; the count of the array does not fit one byte either.
    for (int i = 0; i < 300; ++i)
        many.items.push_back(Node::integerNode(i));
    root.entries.emplace_back(QStringLiteral("many"), many);

    const QByteArray binary = KLPropertyList::write(root, KLPropertyList::Format::Binary);
    ASSERT_TRUE(KLPropertyList::isBinary(binary));
    const KLResult<Node> read = KLPropertyList::read(binary);
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    EXPECT_TRUE(sameNode(read.value(), root));
    // Equal bytes need the writer to number objects and choose widths from the tree alone.
    EXPECT_EQ(KLPropertyList::write(read.value(), KLPropertyList::Format::Binary), binary);

    // The XML form has no null: take it out to compare.
    Node withoutNull = root;
    // Looking at the top level is enough, as the one null of this tree lies there.
    std::erase_if(withoutNull.entries, [](const auto &entry) { return entry.second.type == Type::Null; });
    const QByteArray xml = KLPropertyList::write(withoutNull, KLPropertyList::Format::Xml);
    EXPECT_FALSE(KLPropertyList::isBinary(xml));
    const KLResult<Node> fromXml = KLPropertyList::read(xml);
    ASSERT_TRUE(fromXml.ok()) << fromXml.error().detail.toStdString();
    EXPECT_TRUE(sameNode(fromXml.value(), withoutNull));
}

// Equal strings and numbers are written once in the binary form, whether
// they share their storage or not; strings of the same characters but
// other lengths stay apart.
TEST(KLPropertyList, EqualStringsAndNumbersAreWrittenOnce)
{
    // Static, because fromRawData below does not copy: the strings point into this array and must
    // not outlive it. Their prefixes of 1 to 8 characters start at one address, so an address
    // alone cannot tell them apart.
    static const char16_t characters[] = u"abcdefgh";
    const QString shared = QStringLiteral("shared text");
    Node root = of(Type::Array);
    for (int i = 0; i < 3000; ++i) {
        Node entry = of(Type::Dictionary);
        entry.entries.emplace_back(shared, Node::string(QString::number(i % 1500)));
        entry.entries.emplace_back(QStringLiteral("key"), Node::string(QString(shared)));
        // fromLatin1 makes a string with storage of its own, equal to shared in characters only.
        // The key thus occurs twice in the dictionary, and both entries must come back.
        entry.entries.emplace_back(QString::fromLatin1("shared text"), Node::integerNode(i % 700));
        entry.entries.emplace_back(
            QString::fromRawData(reinterpret_cast<const QChar *>(characters), 1 + i % 8),
            real(i % 300 + 0.5));
        root.items.push_back(entry);
    }
    const QByteArray binary = KLPropertyList::write(root, KLPropertyList::Format::Binary);
    const KLResult<Node> read = KLPropertyList::read(binary, { KLPropertyList::kMaxBytes, 1000000 });
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    EXPECT_TRUE(sameNode(read.value(), root));
    // Item 9 has the prefix of 1 + 9 % 8 = 2 characters, "ab".
    EXPECT_EQ(read.value().items[9].entries[3].first, QStringLiteral("ab"));
    // The objects: the array, its dictionaries, "shared text", "key", 1500
    // numbers as text, 8 prefixes, 700 integers and 300 reals.
    quint64 count = 0;
    // The object count lies 24 bytes before the end, highest byte first. The uchar cast keeps
    // bytes from 0x80 up from being sign-extended into the higher ones.
    for (int i = 0; i < 8; ++i)
        count = (count << 8) | uchar(binary[binary.size() - 24 + i]);
    // The sum is 5511. No two dictionaries are equal, since the cycles of 1500, 700, 8 and 300
    // meet again only after 21000 entries.
    EXPECT_EQ(count, quint64(1 + 3000 + 2 + 1500 + 8 + 700 + 300));
}

// Hand-made binary lists: a sound one reads; each fault is refused with an
// error, never a crash or an endless recursion.
TEST(KLPropertyList, HostileBinaryListsAreRefused)
{
    // An array of a string and an integer.
    const QByteArray sound
        = binaryList({ QByteArray("\xa2\x01\x02", 3), "\x52hi", QByteArray("\x10\x07", 2) });
    // Reading the unchanged list first shows that the helper builds it correctly, so the refusals
    // below come from the changes.
    const KLResult<Node> read = KLPropertyList::read(sound);
    ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
    ASSERT_EQ(read.value().items.size(), 2u);
    EXPECT_EQ(read.value().items[0].text, QStringLiteral("hi"));
    EXPECT_EQ(read.value().items[1].integer, 7);

    QByteArray farOffset = sound;
    // The byte before the trailer is the offset of the last object; 0x7f is 127 in a list of 51
    // bytes.
    farOffset[farOffset.size() - 32 - 1] = char(0x7f);
    QByteArray badOffsetSize = sound;
    // Byte 6 of the trailer, the size of an offset.
    badOffsetSize[badOffsetSize.size() - 26] = 0;
    QByteArray hugeCount = sound;
    // The highest byte of the object count, which becomes more than 2^62.
    hugeCount[hugeCount.size() - 24] = char(0x40);
    QByteArray topBeyond = sound;
    // The lowest byte of the top number; the three objects are numbered 0 to 2.
    topBeyond[topBeyond.size() - 9] = 3;
    QByteArray tableBeyond = sound;
    // The second lowest byte of the table offset, which turns 0x10 into 0x1010, or 4112.
    tableBeyond[tableBeyond.size() - 2] = char(0x10);
    QByteArray tableInHeader = sound;
    // Offset 2 lies inside the 8-byte header.
    tableInHeader[tableInHeader.size() - 1] = 2;

    // Nested arrays, each of 16 references to the next: 16^8 values.
    QList<QByteArray> fan;
    // af 10 10 is an array whose count, 16, follows as a one-byte integer. The lists nest just
    // eight arrays deep, so it is the number of values that must stop the reading.
    for (int level = 0; level < 8; ++level)
        fan << QByteArray("\xaf\x10\x10", 3) + QByteArray(16, char(level + 1));
    fan << "\x09";
    // Arrays nested deeper than the bound.
    QList<QByteArray> deep;
    for (int level = 0; level < 40; ++level)
        deep << QByteArray("\xa1", 1) + char(level + 1);
    deep << "\x09";

    // Some byte strings are split in two, as in "\x55" "abc", because a hex escape would otherwise
    // take a, b and c as further digits. In "cycle through a dictionary" the key is object 1 and
    // the value is object 0, the dictionary itself. In "odd UTF-16 length" the marker promises two
    // units, or four bytes, and three follow.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        { "truncated trailer", sound.left(sound.size() - 5) },
        { "header only", QByteArray("bplist00") },
        { "offset out of range", farOffset },
        { "offset size zero", badOffsetSize },
        { "huge object count", hugeCount },
        { "top beyond count", topBeyond },
        { "offset table beyond the file", tableBeyond },
        { "offset table in the header", tableInHeader },
        { "reference beyond count", binaryList({ QByteArray("\xa1\x05", 2) }) },
        { "array of itself", binaryList({ QByteArray("\xa1\x00", 2) }) },
        { "cycle through two arrays", binaryList({ QByteArray("\xa1\x01", 2), QByteArray("\xa1\x00", 2) }) },
        { "cycle through a dictionary", binaryList({ QByteArray("\xd1\x01\x00", 3), "\x51k" }) },
        { "dictionary key not a string",
            binaryList({ QByteArray("\xd1\x01\x01", 3), QByteArray("\x10\x01", 2) }) },
        { "huge array count", binaryList({ QByteArray("\xaf\x13\x7f\xff\xff\xff\xff\xff\xff\xff", 10) }) },
        { "count not an integer", binaryList({ QByteArray("\xaf\x23\x00", 3) }) },
        { "huge string count", binaryList({ QByteArray("\x5f\x12\xff\xff\xff\xff", 6) }) },
        { "string past the table",
            binaryList({ "\x55"
                         "abc" }) },
        { "odd UTF-16 length", binaryList({ QByteArray("\x62\x00\x41\x00", 4) }) },
        { "non-ASCII byte in an ASCII string", binaryList({ "\x52h\xe9" }) },
        { "data past the table",
            binaryList({ "\x48"
                         "abc" }) },
        { "integer past the table", binaryList({ QByteArray("\x13\x00\x01", 3) }) },
        { "sixteen-byte integer", binaryList({ QByteArray("\x14", 1) + QByteArray(16, '\0') }) },
        { "UID of nine bytes", binaryList({ QByteArray("\x88", 1) + QByteArray(9, '\0') }) },
        { "not-a-number real", binaryList({ QByteArray("\x23\x7f\xf8\x00\x00\x00\x00\x00\x00", 9) }) },
        { "fill marker", binaryList({ QByteArray("\x0f", 1) }) },
        { "unknown marker", binaryList({ QByteArray("\x70", 1) }) },
        { "set marker", binaryList({ QByteArray("\xc0", 1) }) },
        { "too many values", binaryList(fan) },
        { "nested too deeply", binaryList(deep) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readError(c.bytes).isEmpty());
    }
    // The file-size bound holds for the binary form as well.
    const KLResult<Node> tight
        = KLPropertyList::read(sound, KLPropertyList::Limits { sound.size() - 1, 100 });
    // The list holds three values, far below 100, so the size bound, one byte short, is what
    // refuses it.
    EXPECT_FALSE(tight.ok());
}

// A fixed-seed run of changes to a sound binary archive: every reading ends
// with an archive or an error, and an archive read writes out again.
TEST(KLPropertyList, MutatedBinaryArchivesNeverBreakTheReader)
{
    KLKeyedArchive archive;
    QList<KLKeyedArchive> objects;
    for (int i = 0; i < 20; ++i) {
        KLKeyedArchive object;
        object.setClassName(QStringLiteral("Case"));
        object.encodeInt(QStringLiteral("Id"), i * 1000);
        // Four different names among twenty objects give the EqualValues sharing something to
        // share.
        object.encodeString(QStringLiteral("Nom"), QStringLiteral("Élise %1").arg(i % 4));
        object.encodeDouble(QStringLiteral("X"), i * 0.5);
        object.encodeBool(QStringLiteral("Vu"), i % 2 == 0);
        object.encodeArray(
            QStringLiteral("Enfants"), { qint64(i), QStringLiteral("a"), QVariantList { 1.5 } });
        object.encodeDictionary(
            QStringLiteral("Police"), { { QStringLiteral("NSName"), QStringLiteral("Sans") } });
        // The lengths run from 0 to 19, across the step from 14 to 15 where the count leaves the
        // marker.
        object.encodeData(QStringLiteral("Image"), QByteArray(i, char(i)));
        objects << object;
    }
    archive.encodeObjectArray(QStringLiteral("Cases"), objects);
    const QByteArray data
        = archive.toData(KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary).value();
    // The unchanged bytes must read first. Despite its name, fromXml takes the binary form too.
    ASSERT_TRUE(KLKeyedArchive::fromXml(data, { QStringLiteral("Case") }).ok());

    // The standard fixes the sequence of mt19937, and the numbers are reduced with % instead of a
    // distribution, whose results may differ between libraries, so a failure can be repeated.
    std::mt19937 random(20261231);
    int read = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray mutated = data;
        const int changes = 1 + int(random() % 3);
        // A removal shortens the data, so the position is drawn anew from the current size, and an
        // emptied array ends the changes before % would divide by zero.
        for (int k = 0; k < changes && !mutated.isEmpty(); ++k) {
            const qsizetype at = qsizetype(random() % quint32(mutated.size()));
            switch (random() % 4) {
            case 0:
                mutated[at] = char(random() % 256);
                break;
            case 1:
                mutated[at] = char(mutated[at] ^ (1 << (random() % 8)));
                break;
            case 2:
                mutated.remove(at, qsizetype(1 + random() % 8));
                break;
            // Reaches the last 48 bytes: the 32 of the trailer and 16 of the offset table. Earlier
            // removals in a round take at most 8 bytes each, so the index stays inside this much
            // longer archive.
            default:
                // Bytes of the trailer and the offset table.
                mutated[mutated.size() - 1 - qsizetype(random() % 48)] = char(random() % 256);
                break;
            }
        }
        const KLResult<KLKeyedArchive> back = KLKeyedArchive::fromXml(mutated, { QStringLiteral("Case") });
        if (back.ok()) {
            ++read;
            EXPECT_TRUE(back.value()
                            .toData(KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary)
                            .ok());
        } else {
            EXPECT_FALSE(back.error().detail.isEmpty());
        }
    }
    // Some changed archives must still read, or the writing branch above would not have been
    // tried.
    EXPECT_GT(read, 0);
}

// What a hostile file refers to many times is made once, and what its
// references make counts at each of them: reading stays in proportion to
// the file's bytes even under the largest bounds a reader may ask for.
TEST(KLPropertyList, SharedReferencesAreReadInProportionToTheFile)
{
    // One data object of 64 KB, the element of 20,000 keyed objects: read,
    // its bytes held once.
    {
        HandList list;
        const int null = list.string("$null");
        const int data = list.data(QByteArray(64 * 1024, 'x'));
        const int arrayClass = list.classDescription("NSArray");
        constexpr int kCopies = 20000;
        // "$null" takes position 0, so the copies have the positions 1 to 20000, the array object
        // 20001 and its class 20002, which the UIDs below count on.
        QList<int> objects { null };
        QList<int> uids;
        for (int i = 0; i < kCopies; ++i) {
            // The same object number each time: the table has 20000 entries for one data object.
            objects << data;
            uids << list.uid(1 + i);
        }
        // The array object, then its class description.
        objects << list.dictionary({ { list.string("$class"), list.uid(kCopies + 2) },
            { list.string("NS.objects"), list.array(uids) } });
        objects << arrayClass;
        const QByteArray bytes
            = list.bytes(list.keyedArchive(objects, { { "copies", list.uid(kCopies + 1) } }));
        const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(bytes, {}, ceilings());
        ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
        const QVariantList copies = read.value().value(QStringLiteral("copies")).toList();
        ASSERT_EQ(copies.size(), kCopies);
        // The pointer stays valid because copies holds the bytes. Equal addresses prove the
        // sharing; separate copies would take 20000 times 64 KB, about 1.3 GB.
        const char *storage = copies.first().toByteArray().constData();
        for (const QVariant &copy : copies)
            ASSERT_EQ(copy.toByteArray().constData(), storage);
        // The generic reader shares it as well.
        const KLResult<Node> plist = KLPropertyList::read(bytes, { bytes.size(), 1 << 20 });
        ASSERT_TRUE(plist.ok()) << plist.error().detail.toStdString();
        const Node *all = plist.value().find(QStringLiteral("$objects"));
        ASSERT_TRUE(all);
        // The first and the last entry for the data object stand for all the copies.
        EXPECT_EQ(all->items[1].data.constData(), all->items[kCopies].data.constData());
    }

    // A few hundred bytes of arrays, each holding 16 references to the next
    // one: 16^6 values once references are followed, refused.
    const auto fanOfArrays = [](bool sharedInTheList) {
        HandList list;
        QList<int> objects { list.string("$null") };
        constexpr int kLevels = 6;
        // The arrays take the positions 1 to 6 after "$null", so their class description comes at
        // 7.
        const int arrayClass = kLevels + 1;
        for (int level = 1; level <= kLevels; ++level) {
            // Levels 1 to 5 point to the next table position by UID; the last holds the integer
            // directly.
            const int next = level < kLevels ? list.uid(level + 1) : list.integer(7);
            // Sixteen references: to one table entry, or to sixteen equal ones.
            QList<int> refs;
            // Each call of uid adds a new object, so without sharing the list holds sixteen
            // separate UIDs of equal value. This tries a reader that keeps results by object
            // number as well as one that keeps them by table position.
            for (int i = 0; i < 16; ++i)
                refs << (sharedInTheList || i == 0 || level == kLevels ? next : list.uid(level + 1));
            objects << list.dictionary({ { list.string("$class"), list.uid(arrayClass) },
                { list.string("NS.objects"), list.array(refs) } });
        }
        objects << list.classDescription("NSArray");
        return list.bytes(list.keyedArchive(objects, { { "fan", list.uid(1) } }));
    };
    for (const bool shared : { true, false }) {
        SCOPED_TRACE(shared ? "one reference entry" : "sixteen equal references");
        const QByteArray bytes = fanOfArrays(shared);
        // Confirms that the input is small, so the 16777216 values come from references and not
        // from the length of the file.
        ASSERT_LT(bytes.size(), 4096);
        const KLResult<KLKeyedArchive> read = KLKeyedArchive::fromXml(bytes, {}, ceilings());
        ASSERT_FALSE(read.ok());
        // The text of the error matters: a mistake in the hand-made archive would be refused too,
        // but for another reason.
        EXPECT_TRUE(read.error().detail.contains(QStringLiteral("too many values")))
            << read.error().detail.toStdString();
    }

    // The plain reader: arrays of 16 references to the next one, 16^7 nodes
    // from a file of a few hundred bytes, under the largest node bound.
    HandList fan;
    // Built from the innermost value outwards, so next ends as the outermost array, which is
    // passed as the top.
    int next = fan.add("\x09");
    for (int level = 0; level < 7; ++level)
        next = fan.array(QList<int>(16, next));
    const QByteArray fanBytes = fan.bytes(next);
    // 16^7 is 268435456, above the 50000000 nodes allowed, while the byte bound is exactly met.
    const KLResult<Node> fanRead = KLPropertyList::read(fanBytes, { fanBytes.size(), 50000000 });
    ASSERT_FALSE(fanRead.ok());
    EXPECT_EQ(fanRead.error().detail, QStringLiteral("too many values"));
}

// A binary list may hold any real as a date; its text form writes the
// dates of the years 1 to 9999 and reads them back.
TEST(KLPropertyList, DatesBeyondTheYearsOfTheTextFormAreWrittenAtTheirEdge)
{
    // A date is the marker 0x33 and the eight bytes of a double, highest first; bit_cast takes the
    // bits without converting the number.
    const auto dateObject = [](double seconds) {
        return QByteArray("\x33", 1) + HandList::bigEndian(std::bit_cast<quint64>(seconds), 8);
    };
    // Seconds count from the start of 2001 in UTC. The two edges are the last second of the year
    // 9999 and the first of the year 1. 9.3e18 is just above the signed 64-bit range, so it must
    // be limited before any conversion to an integer. 86400.5 loses its half second, as the text
    // form holds whole seconds.
    const struct {
        double seconds;
        double written;
    } cases[] = {
        { 1e30, 252423993599.0 },
        { -1e30, -63113904000.0 },
        { 9.3e18, 252423993599.0 },
        { 86400.5, 86400.0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seconds);
        const KLResult<Node> read = KLPropertyList::read(binaryList({ dateObject(c.seconds) }));
        ASSERT_TRUE(read.ok()) << read.error().detail.toStdString();
        const QByteArray xml = KLPropertyList::write(read.value(), KLPropertyList::Format::Xml);
        const KLResult<Node> back = KLPropertyList::read(xml);
        ASSERT_TRUE(back.ok()) << back.error().detail.toStdString() << xml.toStdString();
        // A limited value must remain a date, not turn into a string or a real.
        EXPECT_EQ(back.value().type, Type::Date);
        EXPECT_EQ(back.value().real, c.written);
    }
}
