// Property lists in both forms (XML and "bplist00"), as the settings, the
// models and the tree files are read: the plain reader, and the keyed-archive
// reader with the classes of the tree files and of the themes accepted, each
// object then walked through the typed readings the model classes use, and
// the archive written again in both forms and read back, as a model that is
// saved again.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLPropertyList.h"

namespace
{

QStringList acceptedClasses()
{
    QStringList classes = KLArbreCaseIndividuView::classesArchivees() + KLArbreTheme::classesArchivees();
    classes << QStringLiteral("KLArbreAscendanceComplet") << QStringLiteral("KLArbreInfo")
            << QStringLiteral("KLIndividuArbre");
    classes.removeDuplicates();
    return classes;
}

void walk(const KLKeyedArchive &archive, const QStringList &classes, int depth)
{
    for (const QString &key : archive.keys()) {
        (void)archive.kindForKey(key);
        (void)archive.decodeInteger(key);
        (void)archive.decodeReal(key);
        (void)archive.decodeFloat(key);
        (void)archive.decodeBool(key);
        (void)archive.decodeString(key);
        (void)archive.decodeStringList(key);
        (void)archive.decodeColor(key);
        (void)archive.decodeFont(key);
        if (depth >= 8)
            continue;
        if (const std::optional<KLKeyedArchive> object = archive.decodeObject(key, classes))
            walk(*object, classes, depth + 1);
        if (const auto objects = archive.decodeObjectArray(key, classes))
            for (const KLKeyedArchive &object : *objects)
                walk(object, classes, depth + 1);
    }
}

} // namespace

int klFuzzPlist(const uint8_t *data, size_t size)
{
    const QByteArray bytes = KLFuzzSupport::bytes(data, size);

    // A list read writes out again in both forms, and reads back.
    if (const KLResult<KLPropertyListNode> plist = KLPropertyList::read(bytes)) {
        for (KLPropertyList::Format format : { KLPropertyList::Format::Xml, KLPropertyList::Format::Binary })
            (void)KLPropertyList::read(KLPropertyList::write(plist.value(), format));
    }

    (void)KLKeyedArchive::fromXml(bytes);
    static const QStringList classes = acceptedClasses();
    if (const KLResult<KLKeyedArchive> archive = KLKeyedArchive::fromXml(bytes, classes)) {
        walk(archive.value(), classes, 0);
        for (KLKeyedArchive::Format format : { KLKeyedArchive::Format::Xml, KLKeyedArchive::Format::Binary })
            if (const KLResult<QByteArray> again
                = archive.value().toData(KLKeyedArchive::Sharing::EqualValues, format))
                (void)KLKeyedArchive::fromXml(again.value(), classes);
    }
    return 0;
}
