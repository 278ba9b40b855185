#pragma once

#include <QString>

#include <optional>

class QMimeData;

// The data of a palette drag: the palette's name under a private type of the
// program, so that plain text dropped from elsewhere never reads as a palette.
namespace KLPaletteDrag
{

// "application/x-kinloom-palette".
QString mimeType();
// New drag data holding the palette name; the caller owns it.
QMimeData *mimeDataForPalette(const QString &name);
// The palette name the data holds; none without the program's type, or
// with an empty or oversized name.
std::optional<QString> paletteName(const QMimeData *data);

} // namespace KLPaletteDrag
