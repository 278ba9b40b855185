/*
 * Describes a family file for synchronisation and decides whether a database received from
 * elsewhere can be taken. One part lists the data file and the media of a package as XML elements,
 * leaving out what the peer already holds. Another reads a short summary, or the identifier under
 * which the file's path is remembered. The last part checks version and integrity. Databases are
 * opened read-only on their own connection and closed before returning, and the reads that may be
 * long run under a time limit whose expiry makes the result invalid.
 */
#include "Synchronisation/KLSynchroDescription.h"

#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLResultSet.h"
#include "Database/Moteur SQL/KLStatementTimeLimit.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCatEncodings.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "Synchronisation/KLSynchroNames.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>

#include <sqlite3.h>

namespace KLSynchroDescription
{

namespace
{

const QString kSep = QStringLiteral("|VTL_SEP|");

double secondsSince1970(const QFileInfo &info)
{
    // The milliseconds are kept as a fraction, so 1500 ms gives 1.5.
    return info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() / 1000.0;
}

// True when the peer's entry holds that time within 4 seconds.
bool sameTime(double time, const QVariantMap &entry)
{
    return sameDataFileTime(time, entry.value(QStringLiteral("timeIntervalModif")).toDouble());
}

// A connection of its own, read-only, on a database from elsewhere: only a
// regular file that is no link is opened.
std::shared_ptr<KLDatabase> openFromElsewhere(const QString &path)
{
    const QFileInfo info(path);
    // The link test is needed beside isFile, because isFile follows a link and would accept its
    // target.
    if (info.isSymLink() || info.isJunction() || !info.isFile())
        return nullptr;
    auto db = KLDatabase::databaseWithPath(path);
    if (!db->openReadOnly())
        return nullptr;
    return db;
}

KLError checkFailure(KLErrorCode code, const QString &path, const QString &detail)
{
    return klError(code,
        code == KLErrorCode::FileOpenFailed ? QStringLiteral("KLLOC_DATABASE_FICHIER_ILLISIBLE") : QString(),
        detail, { QFileInfo(path).completeBaseName() });
}

KLError notFramable(const QString &path)
{
    return KLError { KLErrorCode::SynchroFileNotFramable, {}, path, { path } };
}

// A file of the package that may be listed: a regular file whose links,
// if any, lead to a regular file inside the package.
bool listable(const QFileInfo &info, const QString &canonicalPackage)
{
    if (!info.isSymLink())
        return info.isFile();
    // For a broken link the canonical path is empty, so the target is no file and the link is
    // refused.
    const QFileInfo target(info.canonicalFilePath());
    return target.isFile() && KLSynchroNames::isPathInside(target.filePath(), canonicalPackage);
}

// The same rule as for files: a linked folder must lead to a folder inside the package.
bool listableFolder(const QFileInfo &info, const QString &canonicalPackage)
{
    if (!info.isSymLink())
        return info.isDir();
    const QString target = info.canonicalFilePath();
    return QFileInfo(target).isDir() && KLSynchroNames::isPathInside(target, canonicalPackage);
}

} // namespace

bool sameDataFileTime(double first, double second)
{
    // Infinite and not-a-number values are refused first, because converting them to an integer is
    // undefined. The conversion then drops the fraction, so 1000.9 and 1002.1 are compared as 1000
    // and 1002.
    if (!std::isfinite(first) || !std::isfinite(second))
        return false;
    return datesQuasiEgales(static_cast<qint64>(first), static_cast<qint64>(second));
}

bool isNewerDataFile(double candidate, double reference)
{
    // The tolerance applies here too: 1002 is not newer than 1000, whereas 1010 is. Two files can
    // therefore each be not newer than the other without having equal times.
    return candidate > reference && !sameDataFileTime(candidate, reference);
}

KLResult<QString> descFileForFichier(
    const QString &packagePath, const QVariantMap &dataExclu, const QVariantMap &mediaExclu)
{
    // An empty string means there is nothing to describe; an error is kept for a file whose size
    // cannot be framed.
    if (packagePath.isEmpty() || !QFileInfo::exists(packagePath))
        return QString();
    const QString canonicalPackage = QFileInfo(packagePath).canonicalFilePath();
    const QFileInfo data(KLVTL_URL::pathDatabaseFromPathFile(packagePath));
    if (!listable(data, canonicalPackage))
        return QString();
    const double dataTime = secondsSince1970(data);
    // When the peer's data file has the same time, the whole description is empty and the media
    // are not looked at either. An empty map excludes nothing.
    if (!dataExclu.isEmpty() && sameTime(dataTime, dataExclu))
        return QString();
    const qint64 dataSize = data.size();
    // An empty data file is an error, whereas an empty media file further down is merely skipped.
    if (dataSize <= 0 || dataSize > kMaxFramedSize)
        return notFramable(data.filePath());

    QString block;
    // The data size is written as a signed 32-bit number, so a size above 2147483647 appears
    // negative: 3000000000 would become -1294967296. The media sizes and the total are written in
    // full.
    block += QStringLiteral("<dicoDataFile value='")
        + KLSynchroMessages::echappeXMLFromFileName(data.fileName()) + QStringLiteral("' timeIntervalModif='")
        + QString::number(dataTime, 'f', 6) + QStringLiteral("' size='")
        + QString::number(static_cast<qint32>(static_cast<quint32>(dataSize))) + QStringLiteral("'/>");
    quint64 total = static_cast<quint64>(dataSize);

    const QFileInfo mediaFolder(KLVTL_URL::urlFolderMediasFromPathFile(packagePath).toLocalFile());
    if (listableFolder(mediaFolder, canonicalPackage)) {
        // The search does not go into subfolders: it takes the folders directly under the media
        // folder, then the files directly in each. Their order is the one the file system gives.
        QDirIterator folders(
            mediaFolder.filePath(), QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (folders.hasNext()) {
            folders.next();
            const QFileInfo folder = folders.fileInfo();
            const QString folderName = folder.fileName();
            if (!folderName.startsWith(QLatin1Char('#')) || !listableFolder(folder, canonicalPackage))
                continue;
            // The exclusions are keyed by folder name and hold one file for each folder, with its
            // name and time.
            const QVariantMap excluded = mediaExclu.value(folderName).toMap();
            const QString excludedName = excluded.value(QStringLiteral("name")).toString();
            // The System filter can also bring in sockets and devices on Unix; listable lets only
            // regular files through.
            QDirIterator files(folder.filePath(), QDir::Files | QDir::Hidden | QDir::System);
            while (files.hasNext()) {
                files.next();
                const QFileInfo file = files.fileInfo();
                if (!listable(file, canonicalPackage))
                    continue;
                const QString name = file.fileName();
                const double time = secondsSince1970(file);
                // A file is left out only when both name and time agree. The name may match
                // directly or after the Mac Roman conversion, since the peer may have sent either
                // form. A file of the same name with another time is listed again.
                if (!excluded.isEmpty()
                    && (excludedName == name || excludedName == KLStringCat::convertMacRomanToUTF8(name))
                    && sameTime(time, excluded))
                    continue;
                const qint64 size = file.size();
                if (size <= 0)
                    continue;
                if (size > kMaxFramedSize)
                    return notFramable(file.filePath());
                // The program names these folders "#" and a number; any
                // other name is escaped so that the message stays well formed.
                block += QStringLiteral("<media value='")
                    + KLSynchroMessages::echappeXMLFromString(folderName)
                    + QStringLiteral("' timeIntervalModif='") + QString::number(time, 'f', 6)
                    + QStringLiteral("' name='") + KLSynchroMessages::echappeXMLFromFileName(name)
                    + QStringLiteral("' size='") + QString::number(size) + QStringLiteral("'/>");
                total += static_cast<quint64>(size);
            }
        }
    }
    // The total covers the data file and the media listed above, without the files that were
    // skipped.
    block += QStringLiteral("<sizeFileTotale value='") + QString::number(total) + QStringLiteral("'/>");
    return block;
}

QVariantMap dicoDescriptionForFile(const QString &packagePath)
{
    const QString path = KLVTL_URL::pathDatabaseFromPathFile(packagePath);
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    auto db = KLDatabase::databaseWithPath(path);
    if (!db->openReadOnly())
        return {};
    // The copy may come from elsewhere (a disk's): it is read only as an
    // open would take it, and every statement within the bounds.
    if (!KLDatabaseFiler::checkFamilyDatabase(db, path)) {
        db->close();
        return {};
    }
    // The limit covers the statements from here on, including those that loading the persons runs.
    KLStatementTimeLimit limit(db, kCheckMilliseconds);
    QVariantMap description;
    const QDateTime modified = info.fileTime(QFileDevice::FileModificationTime);
    description.insert(QStringLiteral("timeIntervalModif"), modified.toMSecsSinceEpoch() / 1000.0);
    const QDateTime local = modified.toLocalTime();
    // The parts are day, month, year, hour and minute in local time, without leading zeros: 09:05
    // ends with "9" and "5".
    description.insert(QStringLiteral("dateModif"),
        QStringList { QString::number(local.date().day()), QString::number(local.date().month()),
            QString::number(local.date().year()), QString::number(local.time().hour()),
            QString::number(local.time().minute()) }
            .join(kSep));

    auto count = db->executeQuery(QStringLiteral("SELECT COUNT() FROM Individus"));
    if (!count) {
        // Not a family file that can be read.
        db->close();
        return {};
    }
    description.insert(QStringLiteral("nombreIndividus"), count->next() ? count->intForColumnIndex(0) : 0);
    count->close();

    QStringList persons;
    {
        // KLIndividu needs a document to read from, so a bare one borrows this connection. The
        // block destroys it before the connection is closed.
        MyDocument bare;
        bare.setConnection(db);
        auto rows = db->executeQuery(
            QStringLiteral("SELECT codeID FROM Individus ORDER BY DateModification DESC LIMIT 5"));
        // The identifiers are collected and the result set closed before any person is loaded, so
        // the queries of the persons do not run inside an open one.
        QList<qint64> ids;
        while (rows && rows->next())
            ids.append(rows->longLongIntForColumnIndex(0));
        if (rows)
            rows->close();
        for (const qint64 id : ids)
            persons.append(KLIndividu(id, &bare).strNomPrenomsDatesCourtes(false));
    }
    description.insert(QStringLiteral("lstIndividus"), persons.join(kSep));
    // The limit is asked before the description is returned, because an interrupted statement
    // looks like one with fewer rows. A partial description is dropped as a whole.
    const bool interrupted = limit.expired();
    db->close();
    return interrupted ? QVariantMap() : description;
}

QString guidForFile(const QString &packagePath, KLUserDefaults &defaults)
{
    const QString path = KLVTL_URL::pathDatabaseFromPathFile(packagePath);
    if (!QFileInfo(path).isFile())
        return {};
    QString guid;
    auto db = KLDatabase::databaseWithPath(path);
    if (db->openReadOnly()) {
        if (auto rows = db->executeQuery(QStringLiteral("SELECT GUID FROM Preferences"))) {
            if (rows->next())
                guid = rows->stringForColumnIndex(0);
            rows->close();
        }
        db->close();
    }
    if (guid.isEmpty())
        return {};
    const QString key = QStringLiteral("KLPrefsSynchronisationGUID");
    QVariantMap record = defaults.dictionaryForKey(key);
    // The first path recorded for an identifier stays. If a copy of the file with the same
    // identifier is read from another folder, the record still leads to the first one.
    if (!record.contains(guid)) {
        record.insert(guid, packagePath);
        defaults.setObject(record, key);
    }
    return guid;
}

QUrl fileURLForGuid(const QString &guid, const QString &fileName, KLUserDefaults &defaults)
{
    if (guid.isEmpty())
        return {};
    const QString path
        = defaults.dictionaryForKey(QStringLiteral("KLPrefsSynchronisationGUID")).value(guid).toString();
    // The recorded path is used only if its file name is the expected one; whether the file still
    // exists is not tested here.
    if (path.isEmpty() || QFileInfo(path).fileName() != fileName)
        return {};
    return QUrl::fromLocalFile(path);
}

bool IsCompatibleVersion(const QString &databasePath, const CheckBounds &bounds)
{
    auto db = openFromElsewhere(databasePath);
    if (!db)
        return false;
    // A database without a version is no family file and cannot be taken;
    // neither is one whose version could not be read within the bounds.
    std::optional<qint64> version;
    {
        KLStatementTimeLimit limit(
            db, bounds.milliseconds, KLStatementTimeLimit::Interruption::Logged, bounds.stop);
        version = KLDatabaseFiler::readDatabaseVersion(db);
        // An expired or stopped read is treated like a missing version, whatever value it
        // returned.
        if (limit.expired() || limit.stopped())
            version.reset();
    }
    db->close();
    // An equal or older version is accepted; only a database newer than this program's own version
    // is refused.
    return version && KLDatabaseFiler::GetDatabaseVersion(nullptr) >= *version;
}

KLResult<qint64> checkFamilyDatabase(const QString &databasePath, const CheckBounds &bounds)
{
    auto db = openFromElsewhere(databasePath);
    if (!db)
        return checkFailure(KLErrorCode::FileOpenFailed, databasePath, QStringLiteral("not a regular file"));
    // The clock starts before the opening checks, whose callback stops them on the caller's
    // request or once the time is used up.
    QElapsedTimer clock;
    clock.start();
    // The checks of an open, within the same bounds.
    const KLResult<qint64> checked = KLDatabaseFiler::checkFamilyDatabase(db, databasePath,
        [&] { return (bounds.stop && bounds.stop()) || clock.hasExpired(bounds.milliseconds); });
    if (!checked) {
        db->close();
        return checked.error();
    }
    if (checked.value() > KLDatabaseFiler::GetDatabaseVersion(nullptr)) {
        db->close();
        return klError(KLErrorCode::FileNewerVersion, {}, QStringLiteral("version %1").arg(checked.value()),
            { QFileInfo(databasePath).completeBaseName() });
    }
    // quick_check reads every page: its time grows with the file's size.
    QString verdict;
    bool interrupted = false;
    {
        // One millisecond is added for every 4096 bytes, so a file of 40 MiB gets 10240 ms on top
        // of the caller's bound.
        const qint64 milliseconds = bounds.milliseconds + QFileInfo(databasePath).size() / 4096;
        KLStatementTimeLimit limit(db, milliseconds, KLStatementTimeLimit::Interruption::Logged, bounds.stop);
        // The argument limits the report to one problem, and returning false ends the run after
        // the first row. That row is "ok" for a sound database.
        db->executeForEachRow(QStringLiteral("PRAGMA quick_check(1)"), {}, [&verdict](sqlite3_stmt *row) {
            verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(row, 0)));
            return false;
        });
        interrupted = limit.expired() || limit.stopped();
    }
    db->close();
    // The interruption is tested before the verdict. A check cut short leaves no verdict, and the
    // file would otherwise be reported as damaged.
    if (interrupted)
        return checkFailure(KLErrorCode::FileOpenFailed, databasePath, QStringLiteral("check interrupted"));
    if (verdict != QLatin1String("ok"))
        return checkFailure(KLErrorCode::FileDamaged, databasePath, verdict);
    return checked.value();
}

} // namespace KLSynchroDescription
