#pragma once

#include "Outils/Categories/KLImageBudget.h"
#include "Outils/Categories/KLPropertyList.h"
#include "Outils/Plateforme/KLResult.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

// A keyed archive: named top-level values, kept as a property list (XML, or
// binary for tree files) of the desktop's keyed-archive form ("$archiver", "$objects", "$top",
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
// An archive can itself be an object of a named class (className), nested
// under a key of another archive, in an array or as a dictionary value (a
// QVariant holding a KLKeyedArchive). It is written as the keyed-archive form
// writes objects: its own keys and a "$class" reference to a description with
// "$classname" and "$classes". A model file whose root is such an object
// keeps it under the top-level key "root". Fonts, colours and pictures have
// plain-value forms (fontToValue, colorToValue, imageToValue) to put inside
// dictionaries and arrays.
//
// Reading is for untrusted files: only regular files of at most 4 MB are
// read (a reader may set larger bounds, see Limits); nesting is bounded to 32 levels, the object table and
// the values reached through references are bounded in number, and every reference must lie inside the object
// table and never lead back to itself. Anything else makes the archive unreadable: an error, never an
// assertion. Objects of named classes are read only when the reader names their class among those it accepts;
// an object of any other class makes the text unreadable too.
class KLKeyedArchive
{
public:
    // One value under its key. An archive keeps its values in the order of
    // their keys (QString's order), as a small sorted vector: objects of a
    // chart hold a few dozen keys each, and are made and read by the
    // hundred thousand.
    struct Entry {
        QString key;
        QVariant value;
    };

    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxObjects = 100000;
    static constexpr int kMaxValues = 100000;
    // Longest array of objects decodeObjectArray hands back.
    static constexpr int kMaxObjectArrayCount = 10000;
    // Pixels on a side of a picture read back (imageFromValue), that of one
    // picture of a file.
    static constexpr int kMaxImageSide = KLImageBudget::kMaxSide;

    // The bounds of one reading. The defaults suit settings and model files;
    // tree files, which hold whole charts, ask for larger ones, never beyond
    // the ceilings below (the shell reads no file above 256 MiB).
    struct Limits {
        qint64 maxFileBytes = kMaxFileBytes;
        int maxObjects = kMaxObjects;
        int maxValues = kMaxValues;
        // Nodes of the property-list text (each object, key value and element).
        int maxNodes = 200000;
    };
    static constexpr qint64 kCeilingFileBytes = qint64(256) * 1024 * 1024;
    static constexpr int kCeilingCount = 50000000;

    enum class Kind { Absent, Integer, Real, Bool, String, Array, Dictionary, Data, Object };

    // --- Objects of named classes ---------------------------------------------------------
    // The class of the archive when it is nested as an object; empty for an
    // archive that is only a file's top. A class name is not empty, does not
    // begin with "$" and is not one of the names the form uses for its own
    // strings, arrays and dictionaries ("NSString", "NSArray", "NSDictionary",
    // their mutable forms, "NSObject"); writing an object of another name fails.
    const QString &className() const;
    void setClassName(const QString &name) { mutableData().className = name; }
    // The storage the archive shares with its copies; none when no copy
    // shares it (such an archive cannot be met twice in one writing).
    const void *sharedStorage() const;
    // An object of the class holding the values of the map as they stand
    // (values of the kinds listed above).
    static KLKeyedArchive objectWithValues(const QString &className, const QVariantMap &values);
    // A nested object under a key; its keys may not begin with "$".
    void encodeObject(const QString &key, const KLKeyedArchive &object);
    void encodeObjectArray(const QString &key, const QList<KLKeyedArchive> &objects);
    // The nested object of the key: none when absent, of another kind, or of
    // a class that is not among the accepted ones.
    std::optional<KLKeyedArchive> decodeObject(const QString &key, const QStringList &acceptedClasses) const;
    // The objects of an array: none when absent, not an array, or longer than
    // kMaxObjectArrayCount; elements that are not objects of an accepted
    // class are skipped.
    std::optional<QList<KLKeyedArchive>> decodeObjectArray(
        const QString &key, const QStringList &acceptedClasses) const;
    // The same with another bound on the length.
    std::optional<QList<KLKeyedArchive>> decodeObjectArray(
        const QString &key, const QStringList &acceptedClasses, qsizetype maxCount) const;

    // --- Writing --------------------------------------------------------------------------
    void encodeInt(const QString &key, int value) { insert(key, qint64(value)); }
    void encodeInt64(const QString &key, qint64 value) { insert(key, value); }
    // A float is written with the shortest decimals that read back as the same float.
    void encodeFloat(const QString &key, float value);
    void encodeDouble(const QString &key, double value) { insert(key, value); }
    void encodeBool(const QString &key, bool value) { insert(key, value); }
    void encodeString(const QString &key, const QString &value) { insert(key, value); }
    void encodeStringList(const QString &key, const QStringList &value);
    // Elements of the kinds listed above.
    void encodeArray(const QString &key, const QVariantList &value) { insert(key, value); }
    void encodeDictionary(const QString &key, const QVariantMap &value) { insert(key, value); }
    void encodeData(const QString &key, const QByteArray &value) { insert(key, value); }
    void encodeColor(const QString &key, const QColor &color);
    void encodeFont(const QString &key, const QFont &font) { insert(key, fontToValue(font)); }
    void remove(const QString &key);

    // The text of the archive; an error (ExportWriteFailed, detail: why) when
    // a value is of a kind the archive cannot hold or nests too deeply.
    KLResult<QByteArray> toXml() const;
    // How values are laid out in the object table: each where it stands, or
    // equal values (strings, data, arrays, dictionaries, objects) written
    // once and referred to wherever they stand, as for large object graphs
    // (tree files). Both read back the same.
    enum class Sharing { None, EqualValues };
    KLResult<QByteArray> toXml(Sharing sharing) const;
    // The archive in the XML or the binary form of property lists; both
    // read back the same.
    enum class Format { Xml, Binary };
    KLResult<QByteArray> toData(Sharing sharing, Format format) const;
    // The archive as the property-list value both forms write.
    KLResult<KLPropertyListNode> propertyList(Sharing sharing) const;
    // Writes the archive to the path atomically: the former file stays
    // whole when anything fails (ExportWriteFailed, argument: the file name).
    KLResult<void> writeFile(const QString &path) const;
    KLResult<void> writeFile(const QString &path, Sharing sharing) const;
    KLResult<void> writeFile(const QString &path, Sharing sharing, Format format) const;

    // --- Reading --------------------------------------------------------------------------
    // The archive of a text in either form (a binary property list is told
    // by its first bytes); FileOpenFailed (detail: why) when it is not a
    // sound keyed archive within the bounds, or holds an object of a class
    // that is not among the accepted ones.
    static KLResult<KLKeyedArchive> fromXml(const QByteArray &xml, const QStringList &acceptedClasses = {});
    // The same within other bounds (each brought down to its ceiling).
    static KLResult<KLKeyedArchive> fromXml(
        const QByteArray &xml, const QStringList &acceptedClasses, const Limits &limits);
    // The archive of a file; FileOpenFailed (argument: the file name, detail:
    // why) for anything but a readable regular file within the size bound
    // holding a sound archive.
    static KLResult<KLKeyedArchive> readFile(const QString &path, const QStringList &acceptedClasses = {});
    static KLResult<KLKeyedArchive> readFile(
        const QString &path, const QStringList &acceptedClasses, const Limits &limits);

    QStringList keys() const;
    bool contains(const QString &key) const { return find(key) != nullptr; }
    Kind kindForKey(const QString &key) const;
    // The value as read (qint64, double, bool, QString, QVariantList,
    // QVariantMap, QByteArray, KLKeyedArchive); invalid when absent.
    QVariant value(const QString &key) const
    {
        const QVariant *found = find(key);
        return found ? *found : QVariant();
    }
    QVariantMap values() const;
    // The values in the order of their keys.
    const std::vector<Entry> &entries() const;
    // The value of the key; null when absent.
    const QVariant *find(const QString &key) const;

    // Typed readings: none when the key is absent or holds another kind. An
    // integer reads as a real and a boolean as the integer 0 or 1; a real
    // reads as an integer only when it is whole and in range.
    std::optional<qint64> decodeInteger(const QString &key) const;
    // Reals that are not finite read as missing.
    std::optional<double> decodeReal(const QString &key) const;
    // The real at single precision; none as well when out of the float range.
    std::optional<float> decodeFloat(const QString &key) const;
    std::optional<bool> decodeBool(const QString &key) const;
    std::optional<QString> decodeString(const QString &key) const;
    // An array of strings only.
    std::optional<QStringList> decodeStringList(const QString &key) const;
    // The colour of a colour text; none when absent or when the text is not
    // four numbers joined by "|".
    std::optional<QColor> decodeColor(const QString &key) const;
    std::optional<QFont> decodeFont(const QString &key) const { return fontFromValue(value(key)); }

    // --- Plain-value forms ----------------------------------------------------------------
    // A font as a dictionary: "NSName" (family), "NSSize" (points), "Weight",
    // "Italic", "Underline", "StrikeOut". Read back only with a family of at
    // most 256 characters, a size above 0 and at most 4096 points, and a
    // weight from 1 to 1000.
    static QVariant fontToValue(const QFont &font);
    static std::optional<QFont> fontFromValue(const QVariant &value);
    // A colour as the colour text "r|g|b|a".
    static QVariant colorToValue(const QColor &color);
    static std::optional<QColor> colorFromValue(const QVariant &value);
    // A picture as PNG data; a null picture as empty data. Read back only
    // from PNG or JPEG data within the bounds of one picture (KLImageBudget).
    static QVariant imageToValue(const QImage &image);
    static std::optional<QImage> imageFromValue(const QVariant &value);

    // Same class and same values.
    friend bool operator==(const KLKeyedArchive &a, const KLKeyedArchive &b);

private:
    friend struct KLKeyedArchiveAccess;

    struct Data : QSharedData {
        QString className;
        std::vector<Entry> entries;
    };

    Data &mutableData();
    // Sets the value of the key, in its place among the others.
    void insert(const QString &key, QVariant value);

    QSharedDataPointer<Data> d;
};

// One pointer: held inside a QVariant without an allocation of its own.
Q_DECLARE_TYPEINFO(KLKeyedArchive, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(KLKeyedArchive)
