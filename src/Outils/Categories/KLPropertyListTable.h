#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// A binary property list ("bplist00") read where it lies: its trailer, its
// offset table and every object's marker, size and references are checked
// once, in one pass over the file, and each object is then decoded on
// demand, once. An object referred to from many places is one entry of the
// table, however often it is reached, so that what reading makes stays in
// proportion to the file's bytes.
//
// Opening refuses (FileOpenFailed, detail: why) a text too short for its
// trailer, offset or reference sizes outside 1 to 8 bytes, an offset table
// or an object outside the file, an object of an unknown kind, a count
// larger than the file, a reference beyond the object table, an ASCII string
// with other characters and a real that is not finite. Nothing asserts on bad
// input; after a successful opening no accessor can fail.
class KLPropertyListTable
{
public:
    enum class Kind : quint8 { Null, Bool, Integer, Real, Date, Data, String, Uid, Array, Dictionary };

    static KLResult<KLPropertyListTable> open(const QByteArray &bytes);

    quint64 count() const { return quint64(m_objects.size()); }
    quint64 top() const { return m_top; }

    Kind kind(quint64 index) const { return m_objects[index].kind; }
    bool boolean(quint64 index) const { return m_objects[index].value != 0; }
    // Integers and the index of a UID.
    qint64 integer(quint64 index) const { return qint64(m_objects[index].value); }
    // Reals and dates (seconds since 2001-01-01 UTC).
    double real(quint64 index) const;
    // Decoded the first time, then handed out sharing its characters.
    const QString &string(quint64 index) const;
    const QByteArray &data(quint64 index) const;

    // An array's elements, or a dictionary's entries.
    quint64 elementCount(quint64 index) const { return m_objects[index].value; }
    // The i-th element of an array.
    quint64 element(quint64 index, quint64 i) const { return reference(m_objects[index].at, i); }
    // The key and the value of the i-th entry of a dictionary.
    quint64 key(quint64 index, quint64 i) const { return reference(m_objects[index].at, i); }
    quint64 value(quint64 index, quint64 i) const
    {
        const Object &object = m_objects[index];
        return reference(object.at, object.value + i);
    }
    // The value of a dictionary's key; -1 when the dictionary has none.
    qint64 find(quint64 index, const QString &key) const;

private:
    // An object: where its payload starts, and its kind's number (a
    // boolean's value, an integer, a UID, the bits of a real, the count of
    // a string's characters, of data's bytes or of a collection's elements).
    struct Object {
        quint64 at = 0;
        quint64 value = 0;
        Kind kind = Kind::Null;
        quint8 width = 0; // Real: 4 or 8 bytes; String: 1 (ASCII) or 2 (UTF-16)
    };

    quint64 reference(quint64 at, quint64 i) const;

    QByteArray m_bytes;
    const uchar *m_data = nullptr;
    std::vector<Object> m_objects;
    quint64 m_top = 0;
    int m_refBytes = 1;
    // Decoded texts, by object, and data, by object (few files hold any).
    mutable std::vector<QString> m_strings;
    mutable std::vector<bool> m_decoded;
    mutable QHash<quint64, QByteArray> m_datas;
};
