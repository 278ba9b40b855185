// The prints folder: chosen once by the user, remembered in the Bookmarks folder.
#include "Outils/Plateforme/KLVTL_URL.h"

#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLFileChooser.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace
{

// The prints folder in force while the user is changing it; empty at all other times.
QUrl &previousPrintsFolder()
{
    // Function-local state through which changeDirImpressionByUser() hands the panel its starting
    // folder, since the static operations between them take no such parameter. Unlocked, so for
    // the GUI thread only.
    static QUrl previous;
    return previous;
}

QString bookmarkFile()
{
    const QUrl bookmarks = KLVTL_URL::urlDirUserAppSupportBookmarks();
    // Without this test an empty base would give "/bookmarkDirDocPrint", a file at the root of the
    // disk.
    if (bookmarks.isEmpty())
        return {};
    return bookmarks.toLocalFile() + QStringLiteral("/bookmarkDirDocPrint");
}

bool isWritableFolder(const QString &path)
{
    const QFileInfo info(path);
    // The explicit empty test makes a missing or unreadable bookmark count as no choice.
    return !path.isEmpty() && info.isDir() && info.isWritable();
}

// The remembered folder, empty when there is none or it cannot be read.
QString readBookmark(const QString &file)
{
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool writeBookmark(const QString &file, const QString &folder)
{
    if (file.isEmpty())
        return false;
    // QSaveFile writes beside the target and replaces it on commit, so a failed write leaves the
    // earlier bookmark whole.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(folder.toUtf8());
    return KLFileHandleCat::commitSaveFile(f);
}

} // namespace

void KLVTL_URL::_alerteCreationDossierKinloomImpossible()
{
    KLAlertService::open(KLAlertRequest::Style::Critical,
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOSSIER_IMPRESSIONS_NON_VALIDE_MESSAGE")),
        KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOSSIER_IMPRESSIONS_NON_VALIDE_INFOS")));
}

QUrl KLVTL_URL::_urlDirKinloomImpressionsByOpenPanel()
{
    KLFileChooserRequest request;
    request.mode = KLFileChooserRequest::Mode::OpenFolder;
    request.title
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOSSIER_IMPRESSIONS_KINLOOM_TITLE"));
    request.message
        = KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOSSIER_IMPRESSIONS_KINLOOM_INFOS"));
    request.canCreateDirectories = true;
    if (!previousPrintsFolder().isEmpty())
        request.directory = previousPrintsFolder().toLocalFile();

    QString chosen = KLFileChooser::chooseOne(request);
    // Asks again until the folder is writable or the user cancels; an empty choice ends the loop
    // without an alert.
    while (!chosen.isEmpty() && !isWritableFolder(chosen)) {
        _alerteCreationDossierKinloomImpossible();
        chosen = KLFileChooser::chooseOne(request);
    }
    // cleanPath drops a trailing slash and "..": "/home/a/x/../Prints/" is stored as
    // "/home/a/Prints".
    return chosen.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir::cleanPath(chosen));
}

QUrl KLVTL_URL::_createKinloomFolderAtURL(const QUrl &url)
{
    QUrl folder = url;
    // Each failure replaces the folder with a new choice, so the loop ends with a folder that
    // exists or, after a cancel, with an empty URL. An empty argument skips it, without an alert.
    while (!folder.isEmpty()) {
        const QString path = folder.toLocalFile();
        if (QFileInfo(path).isDir() || QDir().mkpath(path))
            return folder;
        _alerteCreationDossierKinloomImpossible();
        folder = _urlDirKinloomImpressionsByOpenPanel();
    }
    return {};
}

QUrl KLVTL_URL::urlDirUserKinloomImpressions(bool ask)
{
    const QString file = bookmarkFile();
    if (QFileInfo::exists(file)) {
        const QString remembered = readBookmark(file);
        if (isWritableFolder(remembered))
            return QUrl::fromLocalFile(remembered);
    }
    // Reached when nothing is remembered or the remembered folder is no longer writable; the
    // bookmark is left in place.
    if (!ask)
        return {};

    const QUrl chosen = _createKinloomFolderAtURL(_urlDirKinloomImpressionsByOpenPanel());
    if (chosen.isEmpty())
        return {};
    // Stored before the notification, so that an observer calling back with ask false can read the
    // new choice.
    writeBookmark(file, chosen.toLocalFile());
    KLNotificationCenter::defaultCenter().post(KLKinloomFolderChanged);
    return chosen;
}

void KLVTL_URL::changeDirImpressionByUser()
{
    // Asked without a panel: empty when there is no usable choice, and then there is nothing to
    // restore.
    const QUrl previous = urlDirUserKinloomImpressions(false);
    previousPrintsFolder() = previous;
    const QString file = bookmarkFile();
    // The bookmark must go first, or the call below would find a writable folder and return it
    // without asking.
    if (!previous.isEmpty())
        QFile::remove(file);
    // On a cancel, "/home/a/Prints" is written back as it was, and no KLKinloomFolderChanged is
    // posted.
    if (urlDirUserKinloomImpressions(true).isEmpty() && !previous.isEmpty())
        writeBookmark(file, previous.toLocalFile());
    // Cleared on both outcomes, so that a later first choice doesn't open at an outdated folder.
    previousPrintsFolder() = QUrl();
}
