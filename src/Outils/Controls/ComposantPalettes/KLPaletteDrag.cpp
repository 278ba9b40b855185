/*
 * Writes a palette name as UTF-8 bytes under one MIME type and reads it back, refusing data that
 * cannot be a name.
 */
#include "Outils/Controls/ComposantPalettes/KLPaletteDrag.h"

#include <QMimeData>

namespace
{

// Palette names are title keys of a few dozen characters.
constexpr qsizetype kMaxNameBytes = 256;

} // namespace

QString KLPaletteDrag::mimeType()
{
    return QStringLiteral("application/x-kinloom-palette");
}

QMimeData *KLPaletteDrag::mimeDataForPalette(const QString &name)
{
    auto *data = new QMimeData;
    data->setData(mimeType(), name.toUtf8());
    return data;
}

std::optional<QString> KLPaletteDrag::paletteName(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType()))
        return std::nullopt;
    const QByteArray bytes = data->data(mimeType());
    // The limit counts bytes, not characters; exactly 256 still passes.
    if (bytes.isEmpty() || bytes.size() > kMaxNameBytes)
        return std::nullopt;
    const QString name = QString::fromUtf8(bytes);
    // A name of blanks alone is refused, but an accepted one is returned untrimmed.
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return name;
}
