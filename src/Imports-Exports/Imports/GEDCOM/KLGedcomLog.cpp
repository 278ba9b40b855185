/*
 * Turns the entries of an import log into localised lines and saves them as one UTF-8 text file,
 * at a path built from the GEDCOM file's base name.
 */
#include "Imports-Exports/Imports/GEDCOM/KLGedcomLog.h"

#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString KLGedcomLogEntry::text() const
{
    QString reason = KLStringCat::localizedStringForKey(key);
    // QString::arg on a text without a place marker prints a runtime warning, so the argument goes
    // only into a reason that has one.
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(argument);
    return line > 0 ? QStringLiteral("%1: %2").arg(line).arg(reason) : reason;
}

QString KLGedcomLogFile::pathForGedcomFile(const QString &gedcomPath)
{
    const QString folder = KLVTL_URL::urlDirUserAppSupportKinloom().toLocalFile();
    if (folder.isEmpty())
        return {};
    // A base name only, whatever the path holds.
    QString base = QFileInfo(gedcomPath).completeBaseName();
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    // A leading dot would hide the log on Unix systems: ".tree.ged" gives "GEDCOM.tree - import
    // log.txt".
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base.prepend(QStringLiteral("GEDCOM"));
    return QDir(folder).filePath(base + QStringLiteral(" - import log.txt"));
}

bool KLGedcomLogFile::write(const KLGedcomLog &log, const QString &path)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text;
    for (const KLGedcomLogEntry &entry : log)
        text += entry.text() + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    // After a short write nothing is committed, and a QSaveFile destroyed uncommitted leaves the
    // target as it was.
    return file.write(bytes) == bytes.size() && KLFileHandleCat::commitSaveFile(file);
}
