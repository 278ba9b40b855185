#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// One value of an XML property list: a dictionary, an array, a string, an
// integer, a real, a boolean, data, or the reference form of keyed archives
// (a dictionary whose only key is "CF$UID").
struct KLPropertyListNode {
    enum class Type { Dictionary, Array, String, Integer, Real, Bool, Data, Uid };

    Type type = Type::String;
    QString text;
    qint64 integer = 0; // Integer, and the index of a Uid
    double real = 0;
    bool boolean = false;
    QByteArray data;
    std::vector<KLPropertyListNode> items; // Array
    std::vector<std::pair<QString, KLPropertyListNode>> entries; // Dictionary, in file order

    // The value of a dictionary's key; null when absent or not a dictionary.
    const KLPropertyListNode *find(const QString &key) const;

    static KLPropertyListNode string(const QString &text);
    static KLPropertyListNode integerNode(qint64 value);
    static KLPropertyListNode uid(qint64 index);
};

// The XML form of property lists ("<plist version="1.0">"), read and written
// over QXmlStreamReader and QXmlStreamWriter.
//
// Reading is for untrusted files: the text is bounded in size, nesting and
// number of values, a document type that declares entities is refused, and
// anything outside the property-list elements makes the whole text
// unreadable. Nothing asserts on bad input.
namespace KLPropertyList
{

constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
constexpr int kMaxDepth = 32;
constexpr int kMaxNodes = 200000;

// The bounds of one reading; the defaults suit settings and model files.
struct Limits {
    qint64 maxBytes = kMaxBytes;
    int maxNodes = kMaxNodes;
};

// The root value of the text; an error (FileOpenFailed, detail: why) when the
// text is not a sound property list within the bounds.
KLResult<KLPropertyListNode> read(const QByteArray &xml);
KLResult<KLPropertyListNode> read(const QByteArray &xml, const Limits &limits);

// The text of the value as an XML property list, indented with tabs.
QByteArray write(const KLPropertyListNode &root);

} // namespace KLPropertyList
