#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// A keyed archive: named top-level values, kept as the XML property list of
// the desktop's keyed-archive form ("$archiver", "$objects", "$top",
// "$version", references as "CF$UID" dictionaries). List presets are written
// in it; tree and printing settings files can use it as well.
//
// Values: integers (int and 64-bit), reals (float and double), booleans,
// strings, arrays (of strings, numbers, booleans, arrays, dictionaries),
// dictionaries with string keys, data, and colours (kept as the colour text
// "r|g|b|a" with six decimals, as settings files hold them). After a round
// trip an int and a 64-bit integer both come back as a 64-bit integer, a
// float and a double as a double.
//
// Reading is for untrusted files: only regular files of at most 4 MB are
// read; nesting is bounded to 32 levels, the object table and the values
// reached through references are bounded in number, and every reference must
// lie inside the object table and never lead back to itself. Anything else
// makes the archive unreadable: an error, never an assertion.
class KLKeyedArchive
{
public:
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxObjects = 100000;
    static constexpr int kMaxValues = 100000;

    enum class Kind { Absent, Integer, Real, Bool, String, Array, Dictionary, Data };

    // --- Writing --------------------------------------------------------------------------
    void encodeInt(const QString &key, int value) { m_values.insert(key, qint64(value)); }
    void encodeInt64(const QString &key, qint64 value) { m_values.insert(key, value); }
    // A float is written with the shortest decimals that read back as the same float.
    void encodeFloat(const QString &key, float value);
    void encodeDouble(const QString &key, double value) { m_values.insert(key, value); }
    void encodeBool(const QString &key, bool value) { m_values.insert(key, value); }
    void encodeString(const QString &key, const QString &value) { m_values.insert(key, value); }
    void encodeStringList(const QString &key, const QStringList &value);
    // Elements of the kinds listed above.
    void encodeArray(const QString &key, const QVariantList &value) { m_values.insert(key, value); }
    void encodeDictionary(const QString &key, const QVariantMap &value) { m_values.insert(key, value); }
    void encodeData(const QString &key, const QByteArray &value) { m_values.insert(key, value); }
    void encodeColor(const QString &key, const QColor &color);
    void remove(const QString &key) { m_values.remove(key); }

    // The text of the archive; an error (ExportWriteFailed, detail: why) when
    // a value is of a kind the archive cannot hold or nests too deeply.
    KLResult<QByteArray> toXml() const;
    // Writes the archive to the path atomically: the former file stays
    // whole when anything fails (ExportWriteFailed, argument: the file name).
    KLResult<void> writeFile(const QString &path) const;

    // --- Reading --------------------------------------------------------------------------
    // The archive of a text; FileOpenFailed (detail: why) when it is not a
    // sound keyed archive within the bounds.
    static KLResult<KLKeyedArchive> fromXml(const QByteArray &xml);
    // The archive of a file; FileOpenFailed (argument: the file name, detail:
    // why) for anything but a readable regular file within the size bound
    // holding a sound archive.
    static KLResult<KLKeyedArchive> readFile(const QString &path);

    QStringList keys() const { return m_values.keys(); }
    bool contains(const QString &key) const { return m_values.contains(key); }
    Kind kindForKey(const QString &key) const;
    // The value as read (qint64, double, bool, QString, QVariantList,
    // QVariantMap, QByteArray); invalid when absent.
    QVariant value(const QString &key) const { return m_values.value(key); }
    const QVariantMap &values() const { return m_values; }

    // Typed readings: none when the key is absent or holds another kind. An
    // integer reads as a real and a boolean as the integer 0 or 1; a real
    // reads as an integer only when it is whole and in range.
    std::optional<qint64> decodeInteger(const QString &key) const;
    std::optional<double> decodeReal(const QString &key) const;
    std::optional<bool> decodeBool(const QString &key) const;
    std::optional<QString> decodeString(const QString &key) const;
    // An array of strings only.
    std::optional<QStringList> decodeStringList(const QString &key) const;
    // The colour of a colour text; none when absent or when the text is not
    // four numbers joined by "|".
    std::optional<QColor> decodeColor(const QString &key) const;

private:
    QVariantMap m_values;
};
