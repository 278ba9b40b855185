// Tree themes, read as a theme file the user opens or picks among the
// models: the file at a path, its looks and contents filled in when missing.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Arbres/Cases/KLArbreTheme.h"

#include <QUrl>

int klFuzzTheme(const uint8_t *data, size_t size)
{
    const QString path
        = KLFuzzSupport::writeScratchFile(QStringLiteral("Theme.plist"), KLFuzzSupport::bytes(data, size));
    if (path.isEmpty())
        return 0;
    // The theme's parts point at each other: the links are cut as the program cuts them.
    if (const std::shared_ptr<KLArbreTheme> theme
        = KLArbreTheme::unarchiveThemeAtUrl(QUrl::fromLocalFile(path)))
        theme->invalidate();
    return 0;
}
