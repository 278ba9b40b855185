/*
 * Carries media files in a drag together with the path of the document they come from. write
 * stores the files as URLs and the document path as a one-element JSON array under a separate
 * type; documentPath and filePaths read the two parts back independently.
 */
#include "Medias/KLMediaDrag.h"

#include "Outils/Controls/KLIndividuDrag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QMimeData>
#include <QUrl>

namespace KLMediaDrag
{

QByteArray encode(const QString &documentPath)
{
    return QJsonDocument(QJsonArray { documentPath }).toJson(QJsonDocument::Compact);
}

void write(QMimeData *data, const QStringList &filePaths, const QString &documentPath)
{
    if (!data)
        return;
    QList<QUrl> urls;
    urls.reserve(filePaths.size());
    for (const QString &path : filePaths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    data->setData(QLatin1String(kTypeDragMedias), encode(documentPath));
}

// Gives no value when the drag lacks the type, and an empty string when the type is there but its
// content is not an array starting with a string.
std::optional<QString> documentPath(const QMimeData *data)
{
    const QString type = QLatin1String(kTypeDragMedias);
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(data->data(type));
    const QJsonArray entries = document.array();
    if (!document.isArray() || entries.isEmpty() || !entries.at(0).isString())
        return QString();
    return entries.at(0).toString();
}

bool comesFromAnotherDocument(const QMimeData *data, const QString &documentPath)
{
    // Qualified because the parameter of the same name hides the function.
    const std::optional<QString> named = KLMediaDrag::documentPath(data);
    // A drag that names no document, such as plain files, answers false.
    return named && !KLIndividuDrag::isSameFile(*named, documentPath);
}

QStringList filePaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    // Web addresses and other URLs that are not local are skipped, so the result can be shorter
    // than the list of URLs.
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << url.toLocalFile();
    return paths;
}

} // namespace KLMediaDrag
