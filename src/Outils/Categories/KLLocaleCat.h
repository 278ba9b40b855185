#pragma once

#include <QString>

namespace KLLocaleCat
{

// The application language: the text of "KLLOC_LANG_APP" in "Localizable"
// ("fr" or "en"; the fallback text when the key is missing).
QString currentAppLanguage();

} // namespace KLLocaleCat
