#pragma once

#include <QString>

// Helpers on texts. Every function takes the text it works on as its first
// argument and returns a new value; none changes its argument.
namespace KLStringCat {

// Localised texts: the text of a key in a string table, or "xxx" followed by
// the key when the table or the key is missing.
QString localizedStringForKey(const QString &key);    // "Localizable"
QString localizedStrDocForKey(const QString &key);    // "LocalizableDocs"
QString localizedStringIOSForKey(const QString &key); // "iOS_Localizable"

} // namespace KLStringCat
