#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// One value of a property list: a dictionary, an array, a string, an
// integer, a real, a boolean, data, or the reference form of keyed archives
// (a dictionary whose only key is "CF$UID" in the XML form, a UID in the
// binary form). The binary form also holds dates (real: seconds since
// 2001-01-01 UTC) and null, which the XML form writes as "<date>" and as an
// empty string.
struct KLPropertyListNode {
    enum class Type { Dictionary, Array, String, Integer, Real, Bool, Data, Uid, Date, Null };

    Type type = Type::String;
    QString text;
    qint64 integer = 0; // Integer, and the index of a Uid
    double real = 0;
    bool boolean = false;
    QByteArray data;
    std::vector<KLPropertyListNode> items; // Array
    std::vector<std::pair<QString, KLPropertyListNode>> entries; // Dictionary, in file order

    // Declared here and made in the source file, so that a pair of the
    // dictionary's entries does not need the complete node while the node is
    // being declared.
    KLPropertyListNode();
    KLPropertyListNode(const KLPropertyListNode &other);
    KLPropertyListNode(KLPropertyListNode &&other) noexcept;
    KLPropertyListNode &operator=(const KLPropertyListNode &other);
    KLPropertyListNode &operator=(KLPropertyListNode &&other) noexcept;
    ~KLPropertyListNode();

    // The value of a dictionary's key; null when absent or not a dictionary.
    const KLPropertyListNode *find(const QString &key) const;

    static KLPropertyListNode string(const QString &text);
    static KLPropertyListNode integerNode(qint64 value);
    static KLPropertyListNode uid(qint64 index);
};

// Property lists in their XML form ("<plist version="1.0">", read and
// written over QXmlStreamReader and QXmlStreamWriter) and their binary form
// ("bplist00": the objects, their offsets and a trailer, big-endian; equal
// strings and numbers are written once).
//
// Reading is for untrusted files: the text is bounded in size, nesting and
// number of values, a document type that declares entities is refused, and
// anything outside the property-list elements makes the whole text
// unreadable. A binary list must have every offset and reference inside the
// file and its object table, sizes that fit, known markers and no reference
// that leads back to a value being read. Nothing asserts on bad input.
namespace KLPropertyList
{

constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
constexpr int kMaxDepth = 32;
constexpr int kMaxNodes = 200000;

// What a reading makes (values, nodes) is bounded in proportion to the
// text's bytes, with a floor for the smallest texts: the bound of a text of
// that many bytes under a ceiling. A value referred to from many places
// counts at each of them. The program's files make under half a value a
// byte, and a few values a byte when their boxes share all but their ids;
// a shared reference that a hostile file repeats makes millions.
constexpr qint64 kValuesPerByte = 16;
constexpr qint64 kValuesFloor = 4096;
int proportionalBound(qint64 bytes, int ceiling);

// The bounds of one reading; the defaults suit settings and model files.
struct Limits {
    qint64 maxBytes = kMaxBytes;
    int maxNodes = kMaxNodes;
};

enum class Format { Xml, Binary };

// Whether the bytes begin as a binary property list ("bplist00").
bool isBinary(const QByteArray &bytes);

// The root value of the text, in either form (told by its first 8 bytes); an error (FileOpenFailed, detail:
// why) when the text is not a sound property list within the bounds.
KLResult<KLPropertyListNode> read(const QByteArray &xml);
KLResult<KLPropertyListNode> read(const QByteArray &xml, const Limits &limits);

// The text of the value as an XML property list, indented with tabs.
QByteArray write(const KLPropertyListNode &root);
// The value in the given form.
QByteArray write(const KLPropertyListNode &root, Format format);

} // namespace KLPropertyList
