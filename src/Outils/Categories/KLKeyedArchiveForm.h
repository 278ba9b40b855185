#pragma once

#include <QSet>
#include <QString>
#include <QVariant>

// The names the keyed-archive form gives its own keys, classes and objects,
// shared by the archive's writers and its reader.
namespace KLKeyedArchiveForm
{

inline const QString kNull = QStringLiteral("$null");
inline const QString kArchiverKey = QStringLiteral("$archiver");
inline const QString kObjectsKey = QStringLiteral("$objects");
inline const QString kTopKey = QStringLiteral("$top");
inline const QString kVersionKey = QStringLiteral("$version");
inline const QString kArchiver = QStringLiteral("NSKeyedArchiver");
constexpr qint64 kArchiveVersion = 100000;

inline const QString kClassKey = QStringLiteral("$class");
inline const QString kClassNameKey = QStringLiteral("$classname");
inline const QString kClassesKey = QStringLiteral("$classes");
inline const QString kObjectsOfKey = QStringLiteral("NS.objects");
inline const QString kKeysOfKey = QStringLiteral("NS.keys");
inline const QString kNSArray = QStringLiteral("NSArray");
inline const QString kNSDictionary = QStringLiteral("NSDictionary");
inline const QString kNSObject = QStringLiteral("NSObject");
constexpr int kMaxClassNameLength = 256;

// The class names the form gives its own strings, arrays and dictionaries:
// an object of one of them is read as that value, never as a named object.
inline bool isFormClassName(const QString &name)
{
    static const QSet<QString> names { QStringLiteral("NSString"), QStringLiteral("NSMutableString"),
        QStringLiteral("NSArray"), QStringLiteral("NSMutableArray"), QStringLiteral("NSDictionary"),
        QStringLiteral("NSMutableDictionary"), QStringLiteral("NSObject") };
    return names.contains(name);
}

inline bool isObjectClassName(const QString &name)
{
    return !name.isEmpty() && name.size() <= kMaxClassNameLength && !name.startsWith(QLatin1Char('$'))
        && !isFormClassName(name);
}

// Numbers and booleans: written inline in objects and at the top.
inline bool isPrimitive(const QVariant &value)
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

} // namespace KLKeyedArchiveForm
