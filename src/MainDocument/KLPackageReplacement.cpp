/*
 * Settles whether a path can take a new package, then clears the path or swaps the package in.
 * ask() gives its answer through a callback and replaces nothing itself. removeExisting() and
 * putInPlace() do the work on disk without testing again whether the package is open, so ask() or
 * isOpen() has to come first.
 */
#include "MainDocument/KLPackageReplacement.h"

#include "Database/Moteur SQL/KLDatabaseFiler.h"
#include "Database/Moteur SQL/KLWorkingCopyLock.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

void alertWithName(const char *key, const QString &path)
{
    KLAlertService::open(KLAlertRequest { KLAlertRequest::Style::Critical,
        KLFamilyFileAlerts::withArguments(text(key), { QFileInfo(path).fileName() }), {},
        QStringLiteral("OK"), {}, {}, {} });
}

// A document of this process works on the package, or on a package inside it.
bool openHere(const QString &packagePath)
{
    const QString wanted = KLDatabaseFiler::canonicalPath(packagePath);
    for (const MyDocument *document : MyDocument::openDocuments()) {
        const QString open = KLDatabaseFiler::canonicalPath(document->packagePath());
        // The slash keeps a mere name prefix from matching: for /d/Tree, an open /d/Tree/In counts
        // but /d/Tree2 does not.
        if (open == wanted || open.startsWith(wanted + QLatin1Char('/')))
            return true;
    }
    return false;
}

// Another owner, in another process, holds the working copy of the
// package's database.
bool heldElsewhere(const QString &packagePath)
{
    const QString working
        = KLDatabaseFiler::FileToPrevDatabase(KLVTL_URL::pathDatabaseFromPathFile(packagePath));
    // Without a working copy path there is no lock to test.
    if (working.isEmpty())
        return false;
    // Only HeldElsewhere counts; a lock that fails for another reason does not make the package
    // open.
    KLWorkingCopyLock::Failure failure = KLWorkingCopyLock::Failure::None;
    // Taken and let go at once when free.
    return !KLWorkingCopyLock::acquire(working, &failure)
        && failure == KLWorkingCopyLock::Failure::HeldElsewhere;
}

} // namespace

bool KLPackageReplacement::isOpen(const QString &packagePath)
{
    return openHere(packagePath) || heldElsewhere(packagePath);
}

void KLPackageReplacement::ask(
    const QString &packagePath, const QString &informativeKey, std::function<void(Answer)> answer)
{
    const QFileInfo info(packagePath);
    // exists() follows links and is false for a broken one, so isSymLink() is needed to see that
    // something is there.
    if (!info.exists() && !info.isSymLink()) {
        answer(Answer::Free);
        return;
    }
    // An open family file is never replaced, nor a folder that holds one.
    if (isOpen(packagePath)) {
        alertWithName("KLLOC_NOM_FICHER_KINLOOM_ALREADY_OPEN", packagePath);
        answer(Answer::Refused);
        return;
    }
    if (info.isSymLink() || !(info.isDir() || info.isFile())) {
        alertWithName("KLLOC_REMPLACEMENT_FICHIER_IMPOSSIBLE", packagePath);
        answer(Answer::Refused);
        return;
    }
    // The answer comes from the callback here, while the branches above answer before ask()
    // returns. The function is moved into the callback, so it does not depend on this call's
    // parameters.
    KLAlertService::confirm(KLAlertRequest::Style::Warning,
        KLFamilyFileAlerts::withArguments(text("KLLOC_REMPLACER_FICHIER_KINLOOM"), { info.fileName() }),
        KLStringCat::localizedStringForKey(informativeKey), text("KLLOC_REMPLACER_FICHIER_KINLOOM_REMPLACER"),
        text("KLLOC_REMPLACER_FICHIER_KINLOOM_ANNULER"), [answer = std::move(answer)](bool confirmed) {
            answer(confirmed ? Answer::Replace : Answer::Refused);
        });
}

bool KLPackageReplacement::removeExisting(const QString &packagePath)
{
    const QFileInfo existing(packagePath);
    // A link to a folder is removed as a link; removeRecursively() is kept for real folders, so
    // the link's target keeps its contents.
    const bool removed = existing.isDir() && !existing.isSymLink() ? QDir(packagePath).removeRecursively()
                                                                   : QFile::remove(packagePath);
    // Looks at the path again, since success must mean that not even a broken link is left.
    if (!removed || QFileInfo::exists(packagePath) || QFileInfo(packagePath).isSymLink()) {
        alertWithName("KLLOC_REMPLACEMENT_FICHIER_IMPOSSIBLE", packagePath);
        return false;
    }
    return true;
}

// Shows no alert on failure, unlike removeExisting(). `aside` has to be a free name, since
// QDir::rename() does not overwrite.
bool KLPackageReplacement::putInPlace(const QString &made, const QString &packagePath, const QString &aside)
{
    const QFileInfo existing(packagePath);
    if (!existing.exists() && !existing.isSymLink())
        return QDir().rename(made, packagePath);
    if (!QDir().rename(packagePath, aside))
        return false;
    if (!QDir().rename(made, packagePath)) {
        QDir().rename(aside, packagePath);
        return false;
    }
    // The new package is in place by now, so the result is true whether or not the old one could
    // be fully deleted.
    const QFileInfo old(aside);
    if (old.isDir() && !old.isSymLink())
        QDir(aside).removeRecursively();
    else
        QFile::remove(aside);
    return true;
}
