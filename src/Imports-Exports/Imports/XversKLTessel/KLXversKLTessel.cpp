/*
 * Holds the converter's small table helpers: identifier lists kept free of duplicates in the order
 * met, and the media folder given to each folder key.
 */
#include "Imports-Exports/Imports/XversKLTessel/KLXversKLTessel.h"

#include <QFileInfo>

KLXversKLTessel::KLXversKLTessel(const QString &url, int fileType, const QString &destFilePath)
    : m_url(url)
    , m_fileType(fileType)
    , m_destFilePath(destFilePath)
{
}

QString KLXversKLTessel::fileName() const
{
    return QFileInfo(m_url).fileName();
}

void KLXversKLTessel::addOnce(QList<qint64> &list, QSet<qint64> &set, qint64 codeID)
{
    // Identifier 0 is skipped. The set answers the duplicate test quickly; the list keeps the
    // order.
    if (codeID == 0 || set.contains(codeID))
        return;
    set.insert(codeID);
    list.append(codeID);
}

QString KLXversKLTessel::folderForKey(const QString &key, const QString &baseFolder)
{
    const auto found = m_dicoDossiersParentsMedias.constFind(key);
    if (found != m_dicoDossiersParentsMedias.constEnd())
        return found.value();
    // The size is read before the insertion: with one key stored, 1 + 1 gives "Images 2".
    const QString folder = m_dicoDossiersParentsMedias.isEmpty()
        ? baseFolder
        : QStringLiteral("%1/Images %2").arg(baseFolder).arg(m_dicoDossiersParentsMedias.size() + 1);
    m_dicoDossiersParentsMedias.insert(key, folder);
    return folder;
}
