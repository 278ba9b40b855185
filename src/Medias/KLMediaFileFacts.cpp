#include "Medias/KLMediaFileFacts.h"

#include "Outils/Categories/KLStringCat.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include <libraw/libraw.h>
#include <openexr.h>

#include <memory>

namespace KLMediaFileFacts
{

namespace
{

// Camera raw files: their sizes come from LibRaw's reading of the header
// and maker notes, never from unpacking the raw data.
const QStringList &rawKinds()
{
    static const QStringList kinds { QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("raf"),
        QStringLiteral("mrw"), QStringLiteral("nef"), QStringLiteral("srf") };
    return kinds;
}

const QStringList &pixelKinds()
{
    static const QStringList kinds = [] {
        QStringList all { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("tif"),
            QStringLiteral("tiff"), QStringLiteral("png"), QStringLiteral("exr") };
        all += rawKinds();
        return all;
    }();
    return kinds;
}

// What LibRaw may allocate for one file, in megabytes; only the header is
// read here, so a file that asks for more is damaged.
constexpr unsigned kRawMemoryLimitMb = 64;
// Sizes beyond these are taken for a damaged header.
constexpr int kMaxSide = 1 << 20;

bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

std::optional<QSize> validSize(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    return QSize(int(width), int(height));
}

std::optional<QSize> rawPixelSize(const QString &filePath)
{
    // LibRaw's object is large: kept off the stack.
    auto raw = std::make_unique<LibRaw>(0);
    raw->imgdata.params.max_raw_memory_mb = kRawMemoryLimitMb;
    if (raw->open_file(QFile::encodeName(filePath).constData()) != LIBRAW_SUCCESS)
        return std::nullopt;
    const auto &sizes = raw->imgdata.sizes;
    // A picture turned by a quarter is shown with its sides swapped.
    const bool quarterTurn = (sizes.flip & 4) != 0;
    return quarterTurn ? validSize(sizes.height, sizes.width) : validSize(sizes.width, sizes.height);
}

void ignoreExrError(exr_const_context_t, exr_result_t, const char *) { }

std::optional<QSize> exrPixelSize(const QString &filePath)
{
    exr_context_initializer_t init = EXR_DEFAULT_CONTEXT_INITIALIZER;
    init.error_handler_fn = &ignoreExrError;
    init.max_image_width = kMaxSide;
    init.max_image_height = kMaxSide;
    // Only the header is read; its errors are answered, not printed.
    init.flags |= EXR_CONTEXT_FLAG_SILENT_HEADER_PARSE;
    exr_context_t context = nullptr;
    if (exr_start_read(&context, QFile::encodeName(filePath).constData(), &init) != EXR_ERR_SUCCESS) {
        exr_finish(&context);
        return std::nullopt;
    }
    exr_attr_box2i_t window {};
    const bool ok = exr_get_data_window(context, 0, &window) == EXR_ERR_SUCCESS;
    exr_finish(&context);
    if (!ok)
        return std::nullopt;
    return validSize(qint64(window.max.x) - window.min.x + 1, qint64(window.max.y) - window.min.y + 1);
}

std::optional<QSize> readerPixelSize(const QString &filePath)
{
    QImageReader reader(filePath);
    // The name's extension may be wrong: the content decides when it is.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    return validSize(size.width(), size.height());
}

} // namespace

QString kind(const QString &path)
{
    return QFileInfo(path).suffix();
}

QString sizeText(const QString &filePath)
{
    if (!isRegularFile(filePath))
        return QString::fromLatin1(kUnknown);
    const qint64 kilobytes = QFileInfo(filePath).size() / 1024;
    return QStringLiteral("%1 %2").arg(kilobytes).arg(
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_ABREVIATION_KILO_OCTET")));
}

bool showsPixelSize(const QString &kind)
{
    return pixelKinds().contains(kind, Qt::CaseSensitive);
}

std::optional<QSize> pixelSize(const QString &kind, const QString &filePath)
{
    if (!isRegularFile(filePath))
        return std::nullopt;
    if (rawKinds().contains(kind, Qt::CaseInsensitive))
        return rawPixelSize(filePath);
    if (kind.compare(QLatin1String("exr"), Qt::CaseInsensitive) == 0)
        return exrPixelSize(filePath);
    return readerPixelSize(filePath);
}

QString pixelSizeText(const QString &kind, const QString &filePath)
{
    if (!showsPixelSize(kind))
        return QString::fromLatin1(kUnknown);
    const auto size = pixelSize(kind, filePath);
    if (!size)
        return QString::fromLatin1(kUnknown);
    return QStringLiteral("%1 x %2").arg(size->width()).arg(size->height());
}

Facts facts(const QString &namingPath, const QString &readPath)
{
    Facts facts;
    facts.kind = kind(namingPath);
    facts.size = sizeText(readPath);
    facts.pixels = pixelSizeText(facts.kind, readPath);
    return facts;
}

} // namespace KLMediaFileFacts
