/*
 * The language is read from a localized text, looked up on each call.
 */
#include "Outils/Categories/KLLocaleCat.h"

#include "Outils/Categories/KLStringCat.h"

namespace KLLocaleCat
{

QString currentAppLanguage()
{
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LANG_APP"));
}

} // namespace KLLocaleCat
