#pragma once

// What the media windows show of a media's file, beside its picture: its
// kind (the extension), its size in kilobytes and, for pictures, its size in
// pixels. The edit window and the owner's media window both take these
// texts from here and compute none of them themselves.
//
// Pixel sizes are read from the file's header and never from a decoded
// picture: Qt's image readers for the common formats, LibRaw for camera raw
// files, OpenEXR's header reader for EXR images. A file that cannot be read,
// or whose header is damaged, gives "-".

#include <QSize>
#include <QString>

#include <optional>

namespace KLMediaFileFacts
{

// The text shown when a fact is not known.
inline constexpr char kUnknown[] = "-";

// The extension of the path as it is written, case kept ("scan.JPG" gives
// "JPG"); empty when the name has none.
QString kind(const QString &path);

// "<kilobytes> <KB>": the file's size in bytes divided by 1024 (truncated)
// and the text of "KLLOC_ABREVIATION_KILO_OCTET"; "-" when the file's
// attributes cannot be read (no file, not a regular file).
QString sizeText(const QString &filePath);

// True for the kinds whose pixel size is shown: "jpg", "jpeg", "tif",
// "tiff", "png", "crw", "cr2", "raf", "mrw", "nef", "srf", "exr", compared
// exactly ("JPG" is not one of them).
bool showsPixelSize(const QString &kind);

// The size in pixels from the file's header (read by its content, whatever
// its name); nothing when no reader knows the file or its header is
// damaged. `kind` chooses the reader: camera raw and EXR have their own.
std::optional<QSize> pixelSize(const QString &kind, const QString &filePath);

// "<width> x <height>" for a kind that shows it and a file whose header
// gives it; "-" otherwise (another kind, no file, damaged header).
QString pixelSizeText(const QString &kind, const QString &filePath);

// The three texts a media window shows of a file: the kind taken from the
// name the window gives (a replacement's, or the stored path's), the sizes
// read from the file it reads (the package copy, or the replacement).
struct Facts {
    QString kind;
    QString size = QString::fromLatin1(kUnknown);
    QString pixels = QString::fromLatin1(kUnknown);
};
Facts facts(const QString &namingPath, const QString &readPath);

} // namespace KLMediaFileFacts
