/*
 * Passes nested appearances and contents between shared pointers and a keyed archive, each as an
 * object made by its own encodeWithCoder and rebuilt by its own initWithCoder. A null pointer
 * writes no key and a missing key reads back as null, so a round trip keeps "no object" distinct
 * from an object with default values.
 */
#include "Arbres/Cases/KLArbreThemeArchive.h"

#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Outils/Categories/KLKeyedArchive.h"

namespace KLArbreThemeArchive
{

void encodeApparence(
    KLKeyedArchive &archive, const QString &key, const std::shared_ptr<KLArbreCaseApparence> &look)
{
    if (look)
        archive.encodeObject(key, look->encodeWithCoder());
}

void encodeContenu(
    KLKeyedArchive &archive, const QString &key, const std::shared_ptr<KLArbreCaseContenu> &contenu)
{
    if (contenu)
        archive.encodeObject(key, contenu->encodeWithCoder());
}

std::shared_ptr<KLArbreCaseApparence> decodeApparence(const KLKeyedArchive &archive, const QString &key)
{
    const auto object = archive.decodeObject(key, { KLArbreCaseApparence::kClassName });
    // The appearance comes back by value and has to be wrapped here; the contents' initWithCoder
    // already gives a shared pointer.
    return object ? std::make_shared<KLArbreCaseApparence>(KLArbreCaseApparence::initWithCoder(*object))
                  : nullptr;
}

std::shared_ptr<KLArbreCaseContenu> decodeContenu(const KLKeyedArchive &archive, const QString &key)
{
    const auto object = archive.decodeObject(key, { KLArbreCaseContenu::kClassName });
    return object ? KLArbreCaseContenu::initWithCoder(*object) : nullptr;
}

std::shared_ptr<KLArbreCaseApparence> copyOf(const std::shared_ptr<KLArbreCaseApparence> &look)
{
    return look ? look->copyWithZone() : nullptr;
}

std::shared_ptr<KLArbreCaseContenu> copyOf(const std::shared_ptr<KLArbreCaseContenu> &contenu)
{
    return contenu ? contenu->copy() : nullptr;
}

} // namespace KLArbreThemeArchive
