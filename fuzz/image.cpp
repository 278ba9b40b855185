// Pictures from outside: a media file prepared at import (decoded once for
// the package copy and the thumbnail), its extension chosen by the first
// byte, the rest of the bytes the file; and the same bytes as the picture
// value of a keyed archive (the previews and photos kept in model and tree
// files).

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Database/Objets DB/KLMedia.h"
#include "Outils/Categories/KLKeyedArchive.h"

#include <iterator>

int klFuzzImage(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const kExtensions[] = { "jpg", "png", "tif", "gif", "bmp", "psd", "nef", "dng" };
    const char *extension = kExtensions[data[0] % std::size(kExtensions)];
    const QByteArray file = KLFuzzSupport::bytes(data + 1, size - 1);
    const QString path
        = KLFuzzSupport::writeScratchFile(QStringLiteral("Photo.") + QLatin1String(extension), file);
    if (!path.isEmpty())
        (void)KLMedia::prepareFile(path);
    (void)KLKeyedArchive::imageFromValue(QVariant(file));
    return 0;
}
