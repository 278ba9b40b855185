/*
 * A person travels as a compact JSON array stored under a drag type: write turns the number into
 * text and hands it to encode, and read is readFirstOf with the default order of types. Reading
 * checks the shape of the array, not the number; that is parsed when codeID() is called, so a
 * payload can exist whose codeID() is 0.
 */
#include "Outils/Controls/KLIndividuDrag.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>

namespace KLIndividuDrag
{

QStringList typesByPreference()
{
    return { QLatin1String(kTypePaletteIndis), QLatin1String(kTypeFavori), QLatin1String(kTypePaletteLiens) };
}

qint64 Payload::codeID() const
{
    // Surrounding spaces are dropped, so " 42 " gives 42, while "4x", an empty text and a number
    // beyond 64 bits give 0.
    bool ok = false;
    const qint64 value = codeIDText.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QByteArray encode(const QString &codeIDText, const QString &path)
{
    return QJsonDocument(QJsonArray { codeIDText, path }).toJson(QJsonDocument::Compact);
}

void write(QMimeData *data, const QString &type, qint64 codeID, const QString &path)
{
    if (data)
        data->setData(type, encode(QString::number(codeID), path));
}

std::optional<Payload> read(const QMimeData *data)
{
    return readFirstOf(data, typesByPreference());
}

std::optional<Payload> readFirstOf(const QMimeData *data, const QStringList &types)
{
    if (!data)
        return std::nullopt;
    for (const QString &type : types) {
        if (!data->hasFormat(type))
            continue;
        // Only the preferred type counts: a malformed one is not made good by
        // another type of the same drag.
        const QJsonDocument document = QJsonDocument::fromJson(data->data(type));
        // For a document that is not an array this is an empty array, so taking it before the
        // isArray test does no harm.
        const QJsonArray entries = document.array();
        if (!document.isArray() || entries.size() != 2 || !entries.at(0).isString()
            || !entries.at(1).isString())
            return std::nullopt;
        return Payload { entries.at(0).toString(), entries.at(1).toString() };
    }
    return std::nullopt;
}

bool isSameFile(const QString &path, const QString &documentPath)
{
    if (path.isEmpty() || documentPath.isEmpty())
        return false;
    // A file that does not exist has an empty canonical path; without the isEmpty test, two
    // missing files would count as the same one.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(documentPath).canonicalFilePath();
}

} // namespace KLIndividuDrag
