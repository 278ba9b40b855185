/*
 * Keeps, in the user defaults, what the last synchronisation of each file with each peer left
 * behind, and finds files again from it. The records are nested dictionaries: local path, then
 * service name, then the distant path, the data file's time and the date. Every call reads them
 * afresh from the defaults, and only recordSynchronisation writes them. Lookups need the same
 * service name that was used for recording.
 */
#include "Synchronisation/KLSynchroRecords.h"

#include "Outils/Categories/KLStringCatEncodings.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Synchronisation/KLSynchroNames.h"

#include <QDir>
#include <QFileInfo>

namespace KLSynchroRecords
{

namespace
{

const QString kRecords = QStringLiteral("KLPrefsSynchronisation");

QString lastComponent(const QString &path)
{
    // Cleaning drops a trailing "/", with which fileName() would be empty: "/a/b/" gives "b".
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

// The part of a path of the companion's own files from its "Documents"
// folder on ("/Documents/…"), or empty when the path is not one of them.
QString documentsPart(const QString &path)
{
    static const QString applications = QStringLiteral("/var/mobile/Applications/");
    if (!path.startsWith(applications))
        return {};
    const QStringList parts = path.split(QLatin1Char('/'));
    const qsizetype documents = parts.indexOf(QStringLiteral("Documents"));
    if (documents < 0)
        return {};
    // "/var/mobile/Applications/X/Documents/a" gives "/Documents/a". The leading "/" makes a later
    // endsWith match whole components only.
    return QLatin1Char('/') + parts.mid(documents).join(QLatin1Char('/'));
}

} // namespace

void recordSynchronisation(KLUserDefaults &defaults, const QString &localPath, const QString &serviceName,
    const QString &distantPath, double timeIntervalDataFile, const QString &dateSynchro)
{
    // The nested maps are copies, so each changed level has to be put back into the one above
    // before the whole is stored. Starting from the existing entries keeps the other files and
    // peers.
    QVariantMap records = defaults.dictionaryForKey(kRecords);
    QVariantMap peers = records.value(localPath).toMap();
    QVariantMap last = peers.value(serviceName).toMap();
    last.insert(QStringLiteral("pathDistant"), distantPath);
    last.insert(QStringLiteral("timeIntervalModifLastSynchro"), timeIntervalDataFile);
    last.insert(QStringLiteral("dateLastSynchro"), dateSynchro);
    peers.insert(serviceName, last);
    records.insert(localPath, peers);
    defaults.setObject(records, kRecords);
}

QString localPathFromDistantPath(KLUserDefaults &defaults, const QString &distantPath,
    const QString &serviceName, const QString &volumePath, bool includeNotSynchronizedUSB)
{
    const QString name = lastComponent(distantPath);
    // The name must be usable as a single entry, as it may be looked up in a folder of the disk
    // below. A distant path of "/" has no last component and stops here.
    if (distantPath.isEmpty() || !KLSynchroNames::isBaseName(name))
        return {};
    const bool disk = !volumePath.isEmpty();
    const QString documents = documentsPart(distantPath);
    const QVariantMap records = defaults.dictionaryForKey(kRecords);
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const QVariantMap peers = it.value().toMap();
        if (!peers.contains(serviceName))
            continue;
        const QString recorded
            = peers.value(serviceName).toMap().value(QStringLiteral("pathDistant")).toString();
        // For a disk the result is the recorded path on the volume, not the record's key. It must
        // still exist and lie on the volume given now, so a record from another mount point is
        // passed over.
        if (disk) {
            // The name came back from the disk's messages, perhaps reduced.
            const QString recordedName = lastComponent(recorded);
            if ((recordedName == name || KLStringCat::convertMacRomanToUTF8(recordedName) == name)
                && KLSynchroNames::isPathInside(recorded, volumePath) && QFileInfo::exists(recorded))
                return recorded;
            continue;
        }
        if (recorded == distantPath) {
            if (QFileInfo::exists(it.key()))
                return it.key();
            // The recorded local file is gone, but another local path may be recorded with the
            // same distant path, so the search goes on.
            continue;
        }
        // Only what follows the application's folder is compared, so a file is still recognised
        // when the part before "Documents" differs from the recorded one.
        if (!documents.isEmpty() && recorded.endsWith(documents))
            return it.key();
    }
    if (disk && includeNotSynchronizedUSB)
        return KLSynchroNames::fileInFolder(QDir(volumePath).filePath(QStringLiteral("KinloomSync")), name);
    return {};
}

double timeIntervalForLastSynchro(
    KLUserDefaults &defaults, const QString &localPath, const QString &serviceName)
{
    const QVariantMap peers = defaults.dictionaryForKey(kRecords).value(localPath).toMap();
    // Tested apart, because a missing entry would otherwise convert to 0 and look like a recorded
    // time.
    if (!peers.contains(serviceName))
        return kNoSynchroTime;
    return peers.value(serviceName).toMap().value(QStringLiteral("timeIntervalModifLastSynchro")).toDouble();
}

} // namespace KLSynchroRecords
