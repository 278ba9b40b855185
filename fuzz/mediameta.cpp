// The facts a media window shows of a file (its kind, size and pixel size
// read from the header: Qt's readers, LibRaw, OpenEXR), the kind chosen by
// the first byte, the rest of the bytes the file.

#include "KLFuzzSupport.h"
#include "KLFuzzTargets.h"

#include "Medias/KLMediaFileFacts.h"

#include <iterator>

int klFuzzMediameta(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const kKinds[]
        = { "jpg", "jpeg", "tif", "tiff", "png", "crw", "cr2", "raf", "mrw", "nef", "srf", "exr" };
    const char *kind = kKinds[data[0] % std::size(kKinds)];
    const QString path = KLFuzzSupport::writeScratchFile(
        QStringLiteral("Media.") + QLatin1String(kind), KLFuzzSupport::bytes(data + 1, size - 1));
    if (!path.isEmpty())
        (void)KLMediaFileFacts::facts(path, path);
    return 0;
}
