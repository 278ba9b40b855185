#pragma once

#include <QString>

#include <memory>

class KLArbreCaseApparence;
class KLArbreCaseContenu;
class KLKeyedArchive;

// The archive readings and writings that themes and their generation
// settings share: nested appearances and contents, and copies that keep
// none for none.
namespace KLArbreThemeArchive
{

// Writes the object under the key; nothing for none.
void encodeApparence(
    KLKeyedArchive &archive, const QString &key, const std::shared_ptr<KLArbreCaseApparence> &look);
void encodeContenu(
    KLKeyedArchive &archive, const QString &key, const std::shared_ptr<KLArbreCaseContenu> &contenu);
// The object of the key; none when absent or not of the object's class.
std::shared_ptr<KLArbreCaseApparence> decodeApparence(const KLKeyedArchive &archive, const QString &key);
std::shared_ptr<KLArbreCaseContenu> decodeContenu(const KLKeyedArchive &archive, const QString &key);
// A copy, or none for none.
std::shared_ptr<KLArbreCaseApparence> copyOf(const std::shared_ptr<KLArbreCaseApparence> &look);
std::shared_ptr<KLArbreCaseContenu> copyOf(const std::shared_ptr<KLArbreCaseContenu> &contenu);

} // namespace KLArbreThemeArchive
