/*
 * Checks the folder and file locations that KLVTL_URL answers, and what it creates on disk while
 * answering. The tests on the application tree share one folder, "Vantrel" below XDG_DATA_HOME, so
 * each of them calls clearVantrel() before it puts its own files there and asks for locations.
 * Expected paths are built by dataHome() and appFolder() from the same environment variable, and
 * permissions are read through modeOf(). Tests that need no shared state work in a QTemporaryDir,
 * which removes itself at the end of the scope.
 */
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// cleanPath() drops doubled and trailing slashes, so that the paths built on this one can be
// compared as plain text with the answers of KLVTL_URL.
QString dataHome()
{
    return QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME"));
}

QString appFolder()
{
    return dataHome() + QStringLiteral("/Vantrel/Kinloom");
}

// Starts from an empty "Vantrel" folder in the test's own data folder.
void clearVantrel()
{
    // The guard comes before the recursive removal: a failed ASSERT returns from this function, so
    // a data folder without "kinloom-test-" in its path, such as a user's real one, is not
    // emptied.
    ASSERT_TRUE(dataHome().contains(QStringLiteral("kinloom-test-"))) << dataHome().toStdString();
    QDir(dataHome() + QStringLiteral("/Vantrel")).removeRecursively();
}

// Creates the missing parents first, so a test can start a tree with a single call. The QFile is
// closed by its destructor, so the bytes are on disk for the caller's next check.
void writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// lstat() describes a link itself rather than its target. The mask 07777 drops the file type and
// keeps the permission, setuid, setgid and sticky bits: a folder with st_mode 040700 gives 0700. A
// path that cannot be read gives -1, which equals none of the expected modes.
int modeOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

TEST(KLVTL_URL, ApplicationTreeIsCreatedOnDemand)
{
    clearVantrel();
    struct Case {
        QUrl url;
        const char *relative; // below "Vantrel/Kinloom"; nullptr for no location
    };
    // The calls run while this array is initialised, before the loop looks at the disk. The kinds
    // 6 and 42 show how themes and contents differ: themes answer "Mixte/Groupe" and the bare
    // themes folder, while contents answer "Ascendance/Complet" for both.
    const Case cases[] = {
        { KLVTL_URL::urlDirUserAppSupportKinloom(), "" },
        { KLVTL_URL::urlDirUserAppSupportBookmarks(), "Bookmarks" },
        { KLVTL_URL::urlDirUserAppSupportInternetFiles(), "InternetFiles" },
        { KLVTL_URL::urlDirUserArbresThemes(), "Arbres/Th\u00e8mes" },
        { KLVTL_URL::urlDirUserArbresThemes(0), "Arbres/Th\u00e8mes/Ascendance/Complet" },
        { KLVTL_URL::urlDirUserArbresThemes(2), "Arbres/Th\u00e8mes/Ascendance/Travail" },
        { KLVTL_URL::urlDirUserArbresThemes(6), "Arbres/Th\u00e8mes/Mixte/Groupe" },
        { KLVTL_URL::urlDirUserArbresThemes(8), "Arbres/Th\u00e8mes/Ascendance/Eventail" },
        { KLVTL_URL::urlDirUserArbresThemes(15), "Arbres/Th\u00e8mes/Ascendance/Graphique" },
        { KLVTL_URL::urlDirUserArbresThemes(17), "Arbres/Th\u00e8mes/Descendance/Groupe" },
        { KLVTL_URL::urlDirUserArbresThemes(42), "Arbres/Th\u00e8mes" },
        { KLVTL_URL::urlDirUserArbresContenus(6), "Arbres/Contenus/Ascendance/Complet" },
        { KLVTL_URL::urlDirUserArbresContenus(17), "Arbres/Contenus/Descendance/Groupe" },
        { KLVTL_URL::urlDirUserArbresContenus(42), "Arbres/Contenus/Ascendance/Complet" },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(1), "Documents/Liste d'individus" },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(4), "Documents/Liste d'evenements" },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(7), "Documents/Liste eclair" },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(0), nullptr },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(8), nullptr },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(0), "Documents/Fiches/Indi/detail" },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(5), "Documents/Fiches/Indi/livreDesc" },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(9), "Documents/Fiches/Couple/redaction" },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(1), nullptr },
        { KLVTL_URL::urlDirUserAppSupportDocumentsForTypeFiche(7), nullptr },
    };
    for (const Case &c : cases) {
        // The list types 0 and 8 lie just outside the range 1 to 7, and the sheet types 1 and 7
        // have no folder either; for these the URL itself must be empty.
        if (!c.relative) {
            EXPECT_TRUE(c.url.isEmpty()) << c.url.toString().toStdString();
            continue;
        }
        // cleanPath() matters for the first case: its relative path is "", which would otherwise
        // leave a trailing slash after "Kinloom".
        const QString expected
            = QDir::cleanPath(appFolder() + QLatin1Char('/') + QString::fromUtf8(c.relative));
        EXPECT_EQ(c.url.toLocalFile(), expected);
        EXPECT_TRUE(QFileInfo(expected).isDir()) << c.relative;
    }
    // The user contents of kinds without their own folder create only the complete ascendancy.
    EXPECT_FALSE(QFileInfo::exists(appFolder() + QStringLiteral("/Arbres/Contenus/Mixte")));
    // The database location is a name and nothing more: asking for it must not create the file,
    // unlike the folder requests above.
    EXPECT_EQ(KLVTL_URL::urlDatabaseApplication().toLocalFile(),
        appFolder() + QStringLiteral("/internalDb.sqlite"));
    EXPECT_FALSE(QFileInfo::exists(appFolder() + QStringLiteral("/internalDb.sqlite")));
}

TEST(KLVTL_URL, ExistingItemsAreReturnedAndFailuresGiveNothing)
{
    clearVantrel();
    // Plain files now stand where the two folders would go. The first is handed back as it is,
    // since an existing item of that name is enough; the second blocks whatever should lie below
    // it.
    writeFile(appFolder() + QStringLiteral("/Bookmarks"));
    writeFile(appFolder() + QStringLiteral("/Arbres"));
    EXPECT_EQ(
        KLVTL_URL::urlDirUserAppSupportBookmarks().toLocalFile(), appFolder() + QStringLiteral("/Bookmarks"));
    EXPECT_TRUE(QFileInfo(appFolder() + QStringLiteral("/Bookmarks")).isFile());
    // "Arbres" is a file, so nothing can be made inside it.
    EXPECT_TRUE(KLVTL_URL::urlDirUserArbresThemes().isEmpty());
    // Kind 0 needs three more levels below "Arbres", so the failure at the first level has to
    // travel through the whole chain and still come out as an empty URL.
    EXPECT_TRUE(KLVTL_URL::urlDirUserArbresThemes(0).isEmpty());
    // The two halves of the rule for joining: without a base there is no location, and with an
    // empty name the location is the base itself.
    EXPECT_TRUE(KLVTL_URL::_urlKinloom(QUrl(), QStringLiteral("x")).isEmpty());
    EXPECT_EQ(KLVTL_URL::_urlKinloom(KLVTL_URL::urlDirUserAppSupportKinloom(), QString()).toLocalFile(),
        appFolder());
}

TEST(KLVTL_URL, OlderApplicationFolderIsMovedOnlyWhenAlone)
{
    clearVantrel();
    const QString older = dataHome() + QStringLiteral("/Vantrel/Kinloom Tessel");
    // Writing this file creates the older folder and leaves "Kinloom" absent, which is the state
    // in which the move takes place.
    writeFile(older + QStringLiteral("/internalDb.sqlite"), "older");
    EXPECT_EQ(KLVTL_URL::urlDirUserAppSupportKinloom().toLocalFile(), appFolder());
    EXPECT_FALSE(QFileInfo::exists(older));
    QFile moved(appFolder() + QStringLiteral("/internalDb.sqlite"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    // The content tells a moved database from a new one created under the same name.
    EXPECT_EQ(moved.readAll(), QByteArray("older"));

    // With both folders present, the older one stays where it is.
    writeFile(older + QStringLiteral("/other"));
    // Called for its effect on the disk alone. "Kinloom" exists since the move above, so the older
    // folder made again must be neither moved nor merged into it.
    KLVTL_URL::urlDirUserAppSupportKinloom();
    EXPECT_TRUE(QFileInfo::exists(older + QStringLiteral("/other")));
    EXPECT_FALSE(QFileInfo::exists(appFolder() + QStringLiteral("/other")));
}

TEST(KLVTL_URL, PreferencesFolderIsTheUserConfigFolder)
{
    EXPECT_EQ(KLVTL_URL::urlDirPreferences().toLocalFile(),
        QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME")));
    EXPECT_EQ(KLVTL_URL::urlDirPreferencesVTL().toLocalFile(),
        QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME")) + QStringLiteral("/Vantrel"));
}

TEST(KLVTL_URL, TemporaryFolderIsPrivate)
{
    const QString folder = KLVTL_URL::folderTemporary();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/')));
    // chopped(1) removes the final slash, because lstat() on a path with one would follow a link.
    // The mask 077 covers the bits of group and others, all of which must be off.
    EXPECT_EQ(modeOf(folder.chopped(1)) & 077, 0);
    EXPECT_EQ(QFileInfo(folder).ownerId(), ::geteuid());
    // A second request must find the folder of the first one acceptable and return it, not make
    // another.
    EXPECT_EQ(KLVTL_URL::folderTemporary(), folder);
}

TEST(KLVTL_URL, TemporaryFolderTakenByOthersIsReplacedByAFreshPrivateOne)
{
    QTemporaryDir tmp;
    // qgetenv() returns an empty array both for an unset and for an empty variable, so whether
    // TMPDIR was set is remembered separately for the restoration.
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString taken = tmp.filePath(QStringLiteral("kinloom-") + QString::number(::geteuid()));
    // mkdir() is subject to the umask; the chmod() after it makes the mode exactly 0777 whatever
    // the umask is.
    QDir().mkdir(taken);
    ::chmod(QFile::encodeName(taken).constData(), 0777);

    const QString folder = KLVTL_URL::folderTemporary();
    // The environment is put back before the first assertion, since a failing ASSERT leaves the
    // test at once and later tests would inherit a TMPDIR that no longer exists.
    if (hadTmpdir)
        qputenv("TMPDIR", previous);
    else
        qunsetenv("TMPDIR");
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_NE(folder, taken + QLatin1Char('/'));
    // The replacement stays in the same temporary folder under another name, so TMPDIR is still
    // respected when the usual name is taken.
    EXPECT_TRUE(folder.startsWith(tmp.path() + QLatin1Char('/')));
    EXPECT_EQ(modeOf(folder.chopped(1)), 0700);
    EXPECT_EQ(modeOf(taken), 0777); // left alone
}

TEST(KLVTL_URL, PrivateFolderRefusesFoldersOthersCouldUse)
{
    const QString name = QStringLiteral("kinloom-") + QString::number(::geteuid());
    // The position in this enum is the number printed when a case fails: 0 is Nothing, 2 is Wide,
    // 6 is OtherOwner.
    enum Setup { Nothing, Private, Wide, GroupReadable, Link, File, OtherOwner };
    struct Case {
        Setup setup;
        bool accepted;
    };
    const Case cases[] = { { Nothing, true }, { Private, true }, { Wide, false }, { GroupReadable, false },
        { Link, false }, { File, false }, { OtherOwner, false } };
    for (const Case &c : cases) {
        // A new parent for each case keeps the fixed name free, so no case sees what the previous
        // one left.
        QTemporaryDir parent;
        const QString path = parent.filePath(name);
        const QByteArray native = QFile::encodeName(path);
        switch (c.setup) {
        case Nothing:
            break;
        case Private:
            ::mkdir(native.constData(), 0700);
            break;
        case Wide:
            ::mkdir(native.constData(), 0700);
            ::chmod(native.constData(), 0777);
            break;
        case GroupReadable:
            ::mkdir(native.constData(), 0700);
            ::chmod(native.constData(), 0750);
            break;
        case Link: {
            // The target is private and belongs to the user, so the link is the one reason for the
            // refusal.
            const QString target = parent.filePath(QStringLiteral("elsewhere"));
            ::mkdir(QFile::encodeName(target).constData(), 0700);
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), native.constData()), 0);
            break;
        }
        case File:
            writeFile(path);
            break;
        case OtherOwner:
            // This continue belongs to the for loop, not to the switch: the case is skipped
            // together with its checks below.
            if (::geteuid() != 0)
                continue; // only the superuser can give a folder away
            ::mkdir(native.constData(), 0700);
            ASSERT_EQ(::chown(native.constData(), 12345, 12345), 0);
            break;
        }
        const QString result = KLVTL_URL::privateFolderIn(parent.path());
        if (c.accepted) {
            EXPECT_EQ(result, path + QLatin1Char('/')) << int(c.setup);
            // Holds for both accepted cases: a folder created by the call gets 0700 and an
            // existing private one keeps it.
            EXPECT_EQ(modeOf(path), 0700) << int(c.setup);
        } else {
            EXPECT_TRUE(result.isEmpty()) << int(c.setup);
        }
    }
    EXPECT_TRUE(KLVTL_URL::privateFolderIn(QStringLiteral("/nonexistent-kinloom-parent")).isEmpty());
}

TEST(KLVTL_URL, BuiltInResourceSubPaths)
{
    struct Case {
        QString actual;
        const char *expected;
    };
    // A function rather than a fixed list, because the paths depend on the current language and
    // must be asked for again in each turn of the loop below.
    auto cases = [] {
        return QList<Case> {
            { KLVTL_URL::pathSubDirResourcesArbresThemes(0, 0),
                "Arbres/Modeles/plist/Themes/Ascendance/Complet" },
            { KLVTL_URL::pathSubDirResourcesArbresThemes(6, 0), "Arbres/Modeles/plist/Themes/Mixte/Groupe" },
            { KLVTL_URL::pathSubDirResourcesArbresThemes(42, 0),
                "Arbres/Modeles/plist/Themes/Ascendance/Complet" },
            { KLVTL_URL::pathSubDirResourcesArbresThemes(8, 1),
                "Arbres/Modeles/%1/Themes/Ascendance/Eventail" },
            { KLVTL_URL::pathSubDirResourcesArbresFondArbre(15),
                "Arbres/Modeles/plist/Themes/Ascendance/Graphique/ImageFond" },
            { KLVTL_URL::pathSubDirResourcesArbresContenusForType(6, 0),
                "Arbres/Modeles/plist/Contenus/Mixte/Groupe" },
            { KLVTL_URL::pathSubDirResourcesArbresContenusForType(2, 2),
                "Arbres/Modeles/%1/Contenus/Ascendance/Complet" },
            { KLVTL_URL::pathSubDirResourcesArbresContenusForType(17, 0),
                "Arbres/Modeles/plist/Contenus/Descendance/Groupe" },
            { KLVTL_URL::pathSubDirResourcesArbresImagesCase(), "Arbres/Modeles/FondCase" },
            { KLVTL_URL::pathSubDirResourcesImpressionsFiches(3), "Documents/Fiches/Indi/redaction" },
            { KLVTL_URL::pathSubDirResourcesImpressionsFiches(8), "Documents/Fiches/Couple/synthese" },
            { KLVTL_URL::pathSubDirResourcesImpressionsFiches(7), "" },
            { KLVTL_URL::pathSubDirResourcesCadresVectoriels(), "Vectoriel/Cadres" },
        };
    };
    for (const char *language : { "en", "fr" }) {
        // Has to be alive before cases() is called. Variant 0 gives "plist" in both languages,
        // while variants 1 and 2 give the language: under "fr", kind 8 reads
        // "Arbres/Modeles/fr/Themes/Ascendance/Eventail".
        KLScopedLanguage scoped { QLatin1String(language) };
        for (const Case &c : cases())
            EXPECT_EQ(c.actual,
                QString::fromUtf8(c.expected).replace(QStringLiteral("%1"), QLatin1String(language)));
    }
}

TEST(KLVTL_URL, ResourceLookups)
{
    EXPECT_EQ(KLVTL_URL::pathResourcesRoot(), QStringLiteral(":/data"));
    EXPECT_TRUE(KLVTL_URL::pathForResource(QStringLiteral("noSuchFile"), QStringLiteral("txt")).isEmpty());

    // Installed files are also found in "kinloom" of the data folders.
    const QString installed = dataHome() + QStringLiteral("/kinloom/refs/data_test.sqlite");
    // The file is written before the first lookup of its name, and beside "Vantrel", so
    // clearVantrel() does not remove it.
    writeFile(installed);
    EXPECT_EQ(KLVTL_URL::pathForInstalledFile(QStringLiteral("refs/data_test.sqlite")), installed);
    EXPECT_TRUE(KLVTL_URL::pathForInstalledFile(QStringLiteral("refs/absent.sqlite")).isEmpty());
    EXPECT_TRUE(KLVTL_URL::pathForInstalledFile(QStringLiteral("refs")).isEmpty()); // a folder is no file
    EXPECT_TRUE(KLVTL_URL::pathForInstalledFile(QString()).isEmpty());
}

TEST(KLVTL_URL, FamilyFilePackage)
{
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("Famille.kmw"));
    const QString database = package + QStringLiteral("/Famille.kinloom");
    // The database takes the name of the package with its extension exchanged. The call makes the
    // package and an empty "Media" folder but leaves the database file to others, as the checks
    // below show.
    EXPECT_EQ(KLVTL_URL::createPackageAtPath(package), database);
    EXPECT_TRUE(QFileInfo(package).isDir());
    EXPECT_TRUE(QFileInfo(package + QStringLiteral("/Media")).isDir());
    EXPECT_TRUE(QDir(package + QStringLiteral("/Media")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(database));
    // Creating it again changes nothing and still answers the database path.
    EXPECT_EQ(KLVTL_URL::createPackageAtPath(package + QLatin1Char('/')), database);

    // Parents are not created; the database path comes back all the same.
    const QString deep = dir.filePath(QStringLiteral("missing/Arbre \u00e9t\u00e9.v2.kmw"));
    // Just the last extension is removed: "Arbre été.v2.kmw" gives "Arbre été.v2.kinloom", so a
    // dot inside the name survives.
    EXPECT_EQ(KLVTL_URL::createPackageAtPath(deep), deep + QStringLiteral("/Arbre \u00e9t\u00e9.v2.kinloom"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

    // These two work on the text of the path, as "/a/b" need not exist; the final slash must not
    // lead to an empty name.
    EXPECT_EQ(KLVTL_URL::pathDatabaseFromPathFile(QStringLiteral("/a/b/Dupont.kmw/")),
        QStringLiteral("/a/b/Dupont.kmw/Dupont.kinloom"));
    EXPECT_EQ(KLVTL_URL::urlFolderMediasFromPathFile(QStringLiteral("/a/b/Dupont.kmw")),
        QUrl::fromLocalFile(QStringLiteral("/a/b/Dupont.kmw/Media")));
}

TEST(KLVTL_URL, DisplayNameVolumesAndSyncFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Généalogie"));
    const QString file = folder + QStringLiteral("/Famille.kmw");
    // The package is a folder, and it has to exist because the volume is looked up for an item on
    // disk.
    QDir().mkpath(file);
    const QUrl url = QUrl::fromLocalFile(file);

    // Both flags start with the opposite of the expected answer, so the checks pass only if the
    // call has written them.
    bool internal = false, network = true;
    KLVTL_URL::mountedVolumeAtUrl(url, &internal, &network);
    EXPECT_TRUE(internal);
    EXPECT_FALSE(network);
    EXPECT_EQ(KLVTL_URL::localizedDisplayNameByAddingFolderForFileAtURL(url),
        QStringLiteral("Famille - Généalogie"));

    // A file that cannot be found leaves the flags as they were.
    internal = false;
    network = true;
    KLVTL_URL::mountedVolumeAtUrl(
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.kmw"))), &internal, &network);
    EXPECT_FALSE(internal);
    EXPECT_TRUE(network);

    // The second argument leaves no trace in the result; the folder is created on the volume under
    // its fixed name.
    const QUrl sync = KLVTL_URL::urlDirKinloomSyncOnVolume(dir.path(), QStringLiteral("ignored"));
    EXPECT_EQ(sync.toLocalFile(), dir.filePath(QStringLiteral("KinloomSync")));
    EXPECT_TRUE(QFileInfo(sync.toLocalFile()).isDir());
    EXPECT_TRUE(KLVTL_URL::urlDirKinloomSyncOnVolume(QString(), QString()).isEmpty());
}

} // namespace
