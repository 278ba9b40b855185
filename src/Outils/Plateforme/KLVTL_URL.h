#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QStorageInfo;

// One mounted volume as the system describes it.
struct KLVolumeDescription {
    QString rootPath; // the mount point
    QByteArray device; // what is mounted there: "/dev/sdb1", "tmpfs", "server:/share"
    QByteArray fileSystemType;
    bool readOnly = false;
    // The folder of the device's file system that is mounted there: "/"
    // for the whole of it, another folder for a bind mount of a folder.
    QString mountedFolder = QStringLiteral("/");
};

// What the kernel tells of devices and mounts (files of /sys and /proc, and
// where device links lead); tests give a table of their own.
struct KLVolumeSystemReader {
    // The text of the file, empty when it cannot be read.
    std::function<QByteArray(const QString &path)> readFile;
    // The path with every link followed, empty when it does not exist.
    std::function<QString(const QString &path)> resolvedPath;
    // The running system's.
    static KLVolumeSystemReader system();
};

// The one place that knows where the application keeps its files.
//
// The application folder is "Vantrel/Kinloom" under the user's data folder
// (QStandardPaths::GenericDataLocation, normally ~/.local/share). Folders of
// the application tree are created on demand with their missing parents; an
// existing item of the wanted name is returned as it is. A location that
// cannot be had is an empty URL or an empty path.
//
// Built-in models are compiled into the program under ":/data/"; the
// pathSubDirResources… operations give sub-paths below that root. Files that
// must be real files on disk (reference databases) are looked up beside the
// executable, then in "share/kinloom" (pathForInstalledFile).
//
// Everything here may be called from any thread, except the prints-folder
// operations, which ask the user.
class KLVTL_URL
{
public:
    KLVTL_URL() = delete;

    // --- Application folder tree -------------------------------------------------
    static QUrl urlDirUserAppSupport();
    // "Vantrel/Kinloom"; when it is missing and only the older "Vantrel/Kinloom Tessel"
    // exists, that folder is renamed into place first.
    static QUrl urlDirUserAppSupportKinloom();
    // "internalDb.sqlite" in the application folder (the folder is created, not the file).
    static QUrl urlDatabaseApplication();
    static QUrl urlDirUserAppSupportBookmarks();
    static QUrl urlDirUserAppSupportInternetFiles();
    static QUrl urlDirUserAppSupportArbres();
    static QUrl urlDirUserArbresThemes();
    static QUrl urlDirUserArbresThemes(int typeArbre);
    static QUrl urlDirUserArbresContenus();
    static QUrl urlDirUserArbresContenus(int typeArbre);
    static QUrl urlDirUserAppSupportDocuments();
    // List kinds 1 to 7; empty for any other kind.
    static QUrl urlDirUserAppSupportDocumentsForTypeListe(int typeListe);
    // Card kinds 0, 2, 3, 4, 5, 6, 8, 9; empty for any other kind.
    static QUrl urlDirUserAppSupportDocumentsForTypeFiche(int typeFiche);

    // The user's configuration folder (~/.config) and "Vantrel" in it; not created.
    static QUrl urlDirPreferences();
    static QUrl urlDirPreferencesVTL();

    // The private temporary folder of the user, as a path that ends with "/":
    // "kinloom-<uid>" in the system temporary folder, mode 0700, created
    // exclusively. One that exists but is not a plain folder of this user with
    // no access for others is refused, and a fresh private folder is used for
    // the rest of the process instead. Empty when no private folder can be had.
    static QString folderTemporary();
    // The same check and creation inside a given parent folder.
    static QString privateFolderIn(const QString &parentPath);

    // Folder step: base + sub-path, created with its parents when nothing exists
    // there; an empty URL when the base is empty or the creation fails.
    static QUrl _urlKinloom(const QUrl &base, const QString &subDir);

    // --- Built-in resources ------------------------------------------------------
    // ":/data", the root of the compiled-in resources.
    static QString pathResourcesRoot();
    // ":/data/<subDir>/<name>.<type>" when that resource exists, else empty.
    static QString pathForResource(const QString &name, const QString &type, const QString &subDir = {});
    // A real file shipped with the program: beside the executable, else in
    // "../share/kinloom" from it, else in "share/kinloom" of the data folders.
    // Empty when none exists.
    static QString pathForInstalledFile(const QString &relativePath);

    // Resource kind 0: model files; 1 and 2: their localised previews.
    static QString pathSubDirResourcesArbresThemes(int typeArbre, int typeRes);
    static QString pathSubDirResourcesArbresFondArbre(int typeArbre);
    static QString pathSubDirResourcesArbresContenusForType(int typeArbre, int typeRes);
    static QString pathSubDirResourcesArbresImagesCase();
    static QString pathSubDirResourcesImpressionsFiches(int typeFiche);
    // "Documents/<folder of the list kind>", the built-in list presets; empty
    // for a kind outside 1 to 7.
    static QString pathSubDirResourcesDocumentsForTypeListe(int typeListe);
    static QString pathSubDirResourcesCadresVectoriels();

    // --- Family-file package -----------------------------------------------------
    // Creates the package folder (not its parents) and its "Media" folder, and
    // returns the database path "<package>/<base name>.kinloom" in every case.
    static QString createPackageAtPath(const QString &packagePath);
    static QString pathDatabaseFromPathFile(const QString &packagePath);
    static QUrl urlFolderMediasFromPathFile(const QString &packagePath);

    // --- Prints folder ---------------------------------------------------------------
    // The folder where printed documents are written, as the user chose it once
    // (remembered in "Bookmarks/bookmarkDirDocPrint"). A remembered folder that
    // can no longer be written counts as no choice: with ask the user chooses
    // one (stored and announced by KLKinloomFolderChanged), without it the
    // answer is empty. GUI thread only.
    static QUrl urlDirUserKinloomImpressions(bool ask);
    // Lets the user choose another prints folder; a cancel keeps the old one.
    static void changeDirImpressionByUser();
    // The folder panel of the choice: a writable folder, or empty on cancel.
    static QUrl _urlDirKinloomImpressionsByOpenPanel();
    // Makes sure the chosen folder exists, asking for another while it cannot be made.
    static QUrl _createKinloomFolderAtURL(const QUrl &url);
    static void _alerteCreationDossierKinloomImpossible();

    // --- Volumes and display names -----------------------------------------------
    // Leaves both flags as they are when the file's volume cannot be found.
    static void mountedVolumeAtUrl(const QUrl &url, bool *isInternal, bool *isNetworkVolume);
    // The same classification of a described volume. A network file system
    // is a network volume. Any other is external only when it is a whole
    // file system (not a bind mount of a folder) on a real device, neither a
    // loop device nor a system or memory file system (squashfs, overlay,
    // tmpfs, proc…), and that device is removable (/sys/block/<disk>/removable),
    // sits on a USB bus, or the volume is a user's mount below
    // "/media/<user>/" or "/run/media/<user>/"; every other volume is
    // internal. A read-only volume is classified all the same: the caller
    // decides what it may be used for.
    static void classifyVolume(const KLVolumeDescription &volume, const KLVolumeSystemReader &reader,
        bool *isInternal, bool *isNetworkVolume);
    // The description of a volume that QStorageInfo gives, with the mounted
    // folder read from the kernel's table ("/proc/self/mountinfo").
    static KLVolumeDescription describeVolume(
        const QStorageInfo &storage, const KLVolumeSystemReader &reader);
    // True when the path lies below one of the roots where removable disks
    // are mounted ("/media", "/run/media", "/mnt").
    static bool isUnderRemovableRoot(const QString &path);
    // "<base name> - <folder name>" for a file on an internal disk,
    // "<base name> - <volume name>" otherwise.
    static QString localizedDisplayNameByAddingFolderForFileAtURL(const QUrl &url);
    // "KinloomSync" at the root of the volume, created when missing.
    static QUrl urlDirKinloomSyncOnVolume(const QString &volumePath, const QString &customExplanation);
};
