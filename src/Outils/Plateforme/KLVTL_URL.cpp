/*
 * Works out where the application's files live, in two families. The urlDir functions build on one
 * another from the user's data folder down and create most folders on the way through _urlKinloom;
 * an empty URL means failure and passes down the chain. The pathSubDir functions only compose
 * relative paths inside the built-in resources, which pathForResource can turn into full paths.
 * Both families pick their subfolders from the same number-to-folder tables. The rest finds a
 * private temporary folder, files installed beside the program, and the parts of a document
 * package.
 */
#include "Outils/Plateforme/KLVTL_URL.h"

#include "Outils/Categories/KLLocaleCat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtGlobal>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kApplicationFolder = QStringLiteral("Vantrel/Kinloom");
const QString kOlderApplicationFolder = QStringLiteral("Vantrel/Kinloom Tessel");
// This is a folder name on the user's disk: with another spelling, themes already saved would no
// longer be found.
const QString kThemes = QStringLiteral("Th\u00e8mes");

// Folders of one tree kind: user themes, built-in themes, user box contents, built-in box contents.
struct TreeFolders {
    // The four paths are relative: the user ones go below the user's "Arbres" folders, the
    // built-in ones below the resource folders made by treeResources.
    const char *userThemes;
    const char *builtinThemes;
    const char *userContents;
    const char *builtinContents;
};

TreeFolders treeFolders(int typeArbre)
{
    switch (typeArbre) {
    case 0:
        return { "Ascendance/Complet", "Ascendance/Complet", "Ascendance/Complet", "Ascendance/Complet" };
    case 2:
        // Kinds 2, 8 and 15 have themes of their own but share the box contents of kind 0, so
        // contents saved for one of them appear for the others.
        return { "Ascendance/Travail", "Ascendance/Travail", "Ascendance/Complet", "Ascendance/Complet" };
    case 6: // mixed trees keep their user contents with the complete ascendancy
        return { "Mixte/Groupe", "Mixte/Groupe", "Ascendance/Complet", "Mixte/Groupe" };
    case 8:
        return { "Ascendance/Eventail", "Ascendance/Eventail", "Ascendance/Complet", "Ascendance/Complet" };
    case 15:
        return { "Ascendance/Graphique", "Ascendance/Graphique", "Ascendance/Complet", "Ascendance/Complet" };
    case 17:
        return { "Descendance/Groupe", "Descendance/Groupe", "Descendance/Groupe", "Descendance/Groupe" };
    default: // the user themes of another kind are the themes folder itself
        return { "", "Ascendance/Complet", "Ascendance/Complet", "Ascendance/Complet" };
    }
}

QString listFolder(int typeListe)
{
    // The names serve both the user's "Documents" folder and the built-in one, so a change here
    // moves both. Numbers outside 1 to 7 give an empty name, which callers turn into an empty
    // result.
    switch (typeListe) {
    case 1:
        return QStringLiteral("Liste d'individus");
    case 2:
        return QStringLiteral("Liste d'ascendance");
    case 3:
        return QStringLiteral("Liste de descendance");
    case 4:
        return QStringLiteral("Liste d'evenements");
    case 5:
        return QStringLiteral("Liste des anniversaires");
    case 6:
        return QStringLiteral("Liste d'unions");
    case 7:
        return QStringLiteral("Liste eclair");
    default:
        return {};
    }
}

QString cardFolder(int typeFiche)
{
    // Numbers 1 and 7 have no folder and give an empty name, like any unknown number. The names
    // hold a slash, so each stands for two nested folders.
    switch (typeFiche) {
    case 0:
        return QStringLiteral("Indi/detail");
    case 2:
        return QStringLiteral("Indi/synthese");
    case 3:
        return QStringLiteral("Indi/redaction");
    case 4:
        return QStringLiteral("Indi/livreAsc");
    case 5:
        return QStringLiteral("Indi/livreDesc");
    case 6:
        return QStringLiteral("Couple/detail");
    case 8:
        return QStringLiteral("Couple/synthese");
    case 9:
        return QStringLiteral("Couple/redaction");
    default:
        return {};
    }
}

// Something, even a dangling link, exists at the path.
bool itemExists(const QString &path)
{
    struct stat st;
    // lstat looks at the link itself, where QFileInfo::exists() would follow it and report a
    // dangling link as absent.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A real folder (not a link) of this user that nobody else may enter.
bool isPrivateFolder(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Since lstat does not follow links, a link to a folder fails S_ISDIR. The mask 077 covers
    // every right of group and others: mode 0700 passes, while 0750 leaves 050 and is refused.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QMutex &folderMutex()
{
    // One mutex guards both the move of the older application folder and the fallback temporary
    // folder. It is not recursive, so code running under it must not call a function that locks
    // it.
    static QMutex mutex;
    return mutex;
}

// Built-in tree folders: "Arbres/Modeles/plist/<kind>" for model files,
// "Arbres/Modeles/<language>/<kind>" for their localised previews.
QString treeResources(const char *kind, int typeRes, const char *folder, const char *error)
{
    // For example, kind "Themes" with typeRes 0 and tree type 2 gives
    // "Arbres/Modeles/plist/Themes/Ascendance/Travail". Types 1 and 2 share the folder of the
    // current application language.
    QString root;
    if (typeRes == 0) {
        root = QStringLiteral("Arbres/Modeles/plist/");
    } else if (typeRes == 1 || typeRes == 2) {
        root = QStringLiteral("Arbres/Modeles/") + KLLocaleCat::currentAppLanguage() + QLatin1Char('/');
    } else {
        // A wrong type stops a debug build at the assertion; a release build logs the message and
        // returns an empty path.
        qCritical("%s", error);
        Q_ASSERT_X(false, "KLVTL_URL", error);
        return {};
    }
    return root + QLatin1String(kind) + QLatin1Char('/') + QLatin1String(folder);
}

} // namespace

QUrl KLVTL_URL::_urlKinloom(const QUrl &base, const QString &subDir)
{
    // An empty base is what a failed call one level up returns, so nested calls can be chained
    // without a check at each level.
    if (base.isEmpty() || !base.isLocalFile())
        return {};
    QString path = QDir::cleanPath(base.toLocalFile());
    if (!subDir.isEmpty())
        path = QDir::cleanPath(path + QLatin1Char('/') + subDir);
    // An item already there, a link included, is taken as it is; otherwise mkpath creates the
    // folder with all its missing parents.
    if (!itemExists(path) && !QDir().mkpath(path))
        return {};
    return QUrl::fromLocalFile(path);
}

QUrl KLVTL_URL::urlDirUserAppSupport()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

QUrl KLVTL_URL::urlDirUserAppSupportKinloom()
{
    const QUrl base = urlDirUserAppSupport();
    if (base.isEmpty())
        return {};
    // The lock keeps two threads from checking and moving the folder at the same time.
    QMutexLocker lock(&folderMutex());
    const QString root = base.toLocalFile() + QLatin1Char('/');
    const QString folder = root + kApplicationFolder;
    const QString older = root + kOlderApplicationFolder;
    // A failed move is ignored: the folder is then created empty.
    if (!itemExists(folder) && QFileInfo(older).isDir())
        QDir().rename(older, folder);
    return _urlKinloom(base, kApplicationFolder);
}

QUrl KLVTL_URL::urlDatabaseApplication()
{
    const QUrl folder = urlDirUserAppSupportKinloom();
    if (folder.isEmpty())
        return {};
    // Only the folder is created here; the database file itself may not exist yet.
    return QUrl::fromLocalFile(folder.toLocalFile() + QStringLiteral("/internalDb.sqlite"));
}

QUrl KLVTL_URL::urlDirUserAppSupportBookmarks()
{
    return _urlKinloom(urlDirUserAppSupportKinloom(), QStringLiteral("Bookmarks"));
}

QUrl KLVTL_URL::urlDirUserAppSupportInternetFiles()
{
    return _urlKinloom(urlDirUserAppSupportKinloom(), QStringLiteral("InternetFiles"));
}

QUrl KLVTL_URL::urlDirUserAppSupportArbres()
{
    return _urlKinloom(urlDirUserAppSupportKinloom(), QStringLiteral("Arbres"));
}

QUrl KLVTL_URL::urlDirUserArbresThemes()
{
    return _urlKinloom(urlDirUserAppSupportArbres(), kThemes);
}

QUrl KLVTL_URL::urlDirUserArbresThemes(int typeArbre)
{
    // The theme folder is created below the general one, so type 2 gives
    // "Arbres/Thèmes/Ascendance/Travail" in the application's data folder.
    return _urlKinloom(urlDirUserArbresThemes(), QLatin1String(treeFolders(typeArbre).userThemes));
}

QUrl KLVTL_URL::urlDirUserArbresContenus()
{
    return _urlKinloom(urlDirUserAppSupportArbres(), QStringLiteral("Contenus"));
}

QUrl KLVTL_URL::urlDirUserArbresContenus(int typeArbre)
{
    return _urlKinloom(urlDirUserArbresContenus(), QLatin1String(treeFolders(typeArbre).userContents));
}

QUrl KLVTL_URL::urlDirUserAppSupportDocuments()
{
    return _urlKinloom(urlDirUserAppSupportKinloom(), QStringLiteral("Documents"));
}

QUrl KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(int typeListe)
{
    const QString folder = listFolder(typeListe);
    // An unknown list type returns before urlDirUserAppSupportDocuments is called, so it creates
    // no folder.
    if (folder.isEmpty())
        return {};
    return _urlKinloom(urlDirUserAppSupportDocuments(), folder);
}

QUrl KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(int typeFiche)
{
    const QString folder = cardFolder(typeFiche);
    if (folder.isEmpty())
        return {};
    return _urlKinloom(urlDirUserAppSupportDocuments(), QStringLiteral("Fiches/") + folder);
}

QUrl KLVTL_URL::urlDirPreferences()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

QUrl KLVTL_URL::urlDirPreferencesVTL()
{
    const QUrl preferences = urlDirPreferences();
    if (preferences.isEmpty())
        return {};
    // Unlike the data folders, the preference folders are only named here, not created.
    return QUrl::fromLocalFile(preferences.toLocalFile() + QStringLiteral("/Vantrel"));
}

QString KLVTL_URL::privateFolderIn(const QString &parentPath)
{
    if (parentPath.isEmpty())
        return {};
    // The user id in the name gives each user a folder of their own under a shared parent: for
    // user 1000 in "/tmp" the result is "/tmp/kinloom-1000/".
    const QString path = QDir::cleanPath(parentPath) + QStringLiteral("/kinloom-")
        + QString::number(qulonglong(::geteuid()));
    const QByteArray native = QFile::encodeName(path);
    // mkdir both tests and creates in one step, so no other process can slip in between. errno
    // must be read right after it, before another call can change it.
    if (::mkdir(native.constData(), 0700) == 0) {
        ::chmod(native.constData(), 0700); // whatever the umask
    } else if (errno != EEXIST) {
        return {};
    }
    // The check runs even after a successful mkdir, but it matters most when the name was already
    // taken: what stands there may be a link, belong to another user or be open to others.
    if (!isPrivateFolder(path)) {
        qWarning("Refusing temporary folder %s: not a private folder of this user", native.constData());
        return {};
    }
    return path + QLatin1Char('/');
}

QString KLVTL_URL::folderTemporary()
{
    // The fixed folder is tried again at each call, so it is used as soon as it becomes usable,
    // even if a fallback was made before.
    const QString fixed = privateFolderIn(QDir::tempPath());
    if (!fixed.isEmpty())
        return fixed;

    // The usual folder is unusable (someone else made it): use a fresh one of our own.
    static QString fallback;
    // The lock covers both the test and the creation, so that threads arriving together share one
    // fallback folder instead of making one each.
    QMutexLocker lock(&folderMutex());
    // The remembered folder is checked again because it may have been deleted since, for instance
    // by a cleanup of the temporary folder.
    if (!fallback.isEmpty() && isPrivateFolder(fallback))
        return fallback + QLatin1Char('/');
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and the real name is
    // read back from that buffer afterwards. It creates the folder with mode 0700.
    QByteArray templ = QFile::encodeName(QDir::tempPath() + QStringLiteral("/kinloom-")
        + QString::number(qulonglong(::geteuid())) + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(templ.data()))
        return {};
    fallback = QFile::decodeName(templ);
    return fallback + QLatin1Char('/');
}

QString KLVTL_URL::pathResourcesRoot()
{
    return QStringLiteral(":/data");
}

QString KLVTL_URL::pathForResource(const QString &name, const QString &type, const QString &subDir)
{
    // The subfolder is given without slashes at its ends, as the pathSubDir functions return it:
    // name "a", type "plist" and subfolder "b" give ":/data/b/a.plist". An absent resource gives
    // an empty text.
    QString path = pathResourcesRoot() + QLatin1Char('/');
    if (!subDir.isEmpty())
        path += subDir + QLatin1Char('/');
    path += name;
    if (!type.isEmpty())
        path += QLatin1Char('.') + type;
    return QFileInfo::exists(path) ? path : QString();
}

QString KLVTL_URL::pathForInstalledFile(const QString &relativePath)
{
    if (relativePath.isEmpty())
        return {};
    QStringList candidates;
    // applicationDirPath() needs an application object; before there is one, only the standard
    // data folders are searched.
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        candidates << appDir + QLatin1Char('/') + relativePath
                   << appDir + QStringLiteral("/../share/kinloom/") + relativePath;
    }
    candidates << QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("kinloom/") + relativePath);
    // The order of the candidates is their priority: beside the program, then the share folder
    // next to its own, then the system's data folders with the user's first. Folders of that name
    // are passed over.
    for (const QString &candidate : std::as_const(candidates)) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString KLVTL_URL::pathSubDirResourcesArbresThemes(int typeArbre, int typeRes)
{
    return treeResources(
        "Themes", typeRes, treeFolders(typeArbre).builtinThemes, "Invalid resource type for Arbre Themes");
}

QString KLVTL_URL::pathSubDirResourcesArbresFondArbre(int typeArbre)
{
    // Type 0 picks the "plist" branch, so the background images do not depend on the language.
    return pathSubDirResourcesArbresThemes(typeArbre, 0) + QStringLiteral("/ImageFond");
}

QString KLVTL_URL::pathSubDirResourcesArbresContenusForType(int typeArbre, int typeRes)
{
    return treeResources("Contenus", typeRes, treeFolders(typeArbre).builtinContents,
        "Invalid resource type for Arbre Contenus");
}

QString KLVTL_URL::pathSubDirResourcesArbresImagesCase()
{
    return QStringLiteral("Arbres/Modeles/FondCase");
}

QString KLVTL_URL::pathSubDirResourcesImpressionsFiches(int typeFiche)
{
    const QString folder = cardFolder(typeFiche);
    // The empty name is tested before the prefix is added; otherwise an unknown card type would
    // give the parent folder of all cards.
    return folder.isEmpty() ? QString() : QStringLiteral("Documents/Fiches/") + folder;
}

QString KLVTL_URL::pathSubDirResourcesDocumentsForTypeListe(int typeListe)
{
    const QString folder = listFolder(typeListe);
    return folder.isEmpty() ? QString() : QStringLiteral("Documents/") + folder;
}

QString KLVTL_URL::pathSubDirResourcesCadresVectoriels()
{
    return QStringLiteral("Vectoriel/Cadres");
}

QString KLVTL_URL::createPackageAtPath(const QString &packagePath)
{
    const QString package = QDir::cleanPath(packagePath);
    // The package's extension needs no hiding here: file browsers show folder names whole.
    QDir().mkdir(package);
    QDir(package).mkdir(QStringLiteral("Media"));
    return pathDatabaseFromPathFile(package);
}

QString KLVTL_URL::pathDatabaseFromPathFile(const QString &packagePath)
{
    // cleanPath drops a trailing slash, without which QFileInfo would see no file name. Only the
    // last extension is removed: "/x/Tree.v2.pkg/" gives "/x/Tree.v2.pkg/Tree.v2.kinloom". The
    // database name follows the package name, so renaming the package folder alone changes the
    // path computed here.
    const QString package = QDir::cleanPath(packagePath);
    return package + QLatin1Char('/') + QFileInfo(package).completeBaseName() + QStringLiteral(".kinloom");
}

QUrl KLVTL_URL::urlFolderMediasFromPathFile(const QString &packagePath)
{
    // The folder name must stay the one createPackageAtPath creates.
    return QUrl::fromLocalFile(QDir::cleanPath(packagePath) + QStringLiteral("/Media"));
}
