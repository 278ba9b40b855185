/*
 * Checks the home page's list of recent files: which packages are listed, how they are titled,
 * which row is selected and which files the open panels enable. A list is loaded from URLs, then
 * asked for titles, items and selection, with a predicate deciding which paths are working copies.
 * The title cases use paths that need not exist, while the panel and working copy tests build real
 * folders, because there the answer depends on what is on disk. The last two tests cover the
 * folder a panel starts in and the version line.
 */
#include "Application/KLHomePageRecentFiles.h"

#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

QUrl file(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Paths under /recent do not exist: titles come from the path alone.
struct TitlesCase {
    // Used as the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    QList<QUrl> recent;
    // Expected titles in list order; an empty list also means that opening must be disabled.
    QStringList titles;
};

class RecentFileTitles : public ::testing::TestWithParam<TitlesCase>
{
};

TEST_P(RecentFileTitles, ListsFamilyFilesTitledByBaseNameCount)
{
    // Paths under /recent/tmp stand for working copies.
    KLHomePageRecentFiles recent(
        [](const QString &path) { return path.startsWith(QLatin1String("/recent/tmp/")); });
    recent.load(GetParam().recent);
    EXPECT_EQ(recent.titles(), GetParam().titles);
    EXPECT_EQ(recent.openEnabled(), !GetParam().titles.isEmpty());
}

// A title is the base name alone unless another recent file shares it, in which case the folder's
// name is added. In the first case Famille occurs twice and gets " - Dupont" and " - Martin",
// while Martin occurs once and stays plain.
INSTANTIATE_TEST_SUITE_P(HomePage, RecentFileTitles,
    ::testing::Values(TitlesCase { "TwoOfOneNameShowTheirFolders",
                          { file("/recent/Dupont/Famille.kmw"), file("/recent/Martin/Famille.kmw"),
                              file("/recent/Martin/Martin.kmw") },
                          { "Famille - Dupont", "Famille - Martin", "Martin" } },
        TitlesCase { "ASingleOneIsPlain", { file("/recent/Dupont/Famille.kmw") }, { "Famille" } },
        // The working copy is not listed, yet its name still counts.
        TitlesCase { "WorkingCopySkippedButCounted",
            { file("/recent/tmp/Famille.kmw"), file("/recent/Dupont/Famille.kmw") }, { "Famille - Dupont" } },
        TitlesCase { "OnlyLowerCaseKmwPackages",
            { file("/recent/a/Famille.kinloom"), file("/recent/a/Arbre.kax"), file("/recent/a/Famille.KMW"),
                file("/recent/a/Notes") },
            {} },
        // The same package twice (once with the separator of a folder's URL)
        // is one file: listed once, and alone with its name.
        TitlesCase { "RepeatsListedOnce",
            { file("/recent/a/Famille.kmw"), QUrl(QStringLiteral("file:///recent/a/Famille.kmw/")) },
            { "Famille" } },
        // Only the last extension goes: "Famille.v2" is its own base name.
        TitlesCase { "BaseNameKeepsInnerDots",
            { file("/recent/a/Famille.v2.kmw"), file("/recent/b/Famille.kmw") },
            { "Famille.v2", "Famille" } },
        TitlesCase { "NothingRecent", {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HomePageRecentFiles, SelectionIsKeptAcrossReloadsWhileTheListHasIt)
{
    // No path counts as a working copy here, so the rows are exactly the URLs loaded.
    KLHomePageRecentFiles recent([](const QString &) { return false; });
    const QList<QUrl> three { file("/recent/a/A.kmw"), file("/recent/b/B.kmw"), file("/recent/c/C.kmw") };
    recent.load(three);
    // A first load selects the first row without any call to select.
    EXPECT_EQ(recent.selectedIndex(), 0);
    recent.select(2);
    recent.select(7); // outside the list: ignored
    recent.load(three);
    EXPECT_EQ(recent.selectedIndex(), 2);
    EXPECT_EQ(recent.selectedPath(), QStringLiteral("/recent/c/C.kmw"));

    // The selected C.kmw is no longer in the list, so the selection falls back to the first row.
    recent.load({ file("/recent/a/A.kmw") });
    EXPECT_EQ(recent.selectedIndex(), 0);
    recent.load({});
    // With no rows the index is -1, and the URL and path are empty rather than left over from the
    // previous list.
    EXPECT_EQ(recent.selectedIndex(), -1);
    EXPECT_TRUE(recent.selectedUrl().isEmpty());
    EXPECT_TRUE(recent.selectedPath().isEmpty());
    EXPECT_FALSE(recent.openEnabled());
}

TEST(HomePageRecentFiles, TheProgramsWorkingCopiesAreNeverListed)
{
    // A working copy left in the private temporary folder, whether it still
    // exists or not, and a file of the same name elsewhere.
    const QString temporary = KLVTL_URL::folderTemporary();
    // An empty folder would turn the paths below into relative ones, and the removal at the end
    // would then act in the current directory.
    ASSERT_FALSE(temporary.isEmpty());
    const QString existing = temporary + QStringLiteral("home-test/Famille.kmw");
    // A package is a directory, so making the path is enough to create one.
    ASSERT_TRUE(QDir().mkpath(existing));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir().mkpath(elsewhere.filePath(QStringLiteral("Famille.kmw"))));

    // Built without a predicate, so the class's own test for working copies is the one at work.
    KLHomePageRecentFiles recent;
    recent.load({ file(existing), file(temporary + QStringLiteral("gone/Famille.kmw")),
        file(elsewhere.filePath(QStringLiteral("Famille.kmw"))) });
    ASSERT_EQ(recent.items().size(), 1);
    EXPECT_EQ(recent.items().first().url, file(elsewhere.filePath(QStringLiteral("Famille.kmw"))));
    // The title carries its folder although one file is listed: the two skipped copies have the
    // same base name and still count.
    EXPECT_EQ(recent.titles().first(), QStringLiteral("Famille - ") + QFileInfo(elsewhere.path()).fileName());
    QDir(temporary + QStringLiteral("home-test")).removeRecursively();
}

TEST(HomePageRecentFiles, PanelsEnableTheirKindOfFileAndFoldersToEnter)
{
    QTemporaryDir dir;
    // Opening for writing creates each empty file, and the temporary QFile closes it straight
    // away.
    for (const char *name : { "a.ged", "b.GED", "c.kax", "d.KAX", "e.kmx", "f.txt" })
        QFile(dir.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Famille.kmw"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Sous-dossier"))));

    using Panel = KLHomePageRecentFiles::Panel;
    struct Case {
        const char *name;
        bool gedcom;
        bool tree;
        bool other;
    };
    // The extensions .ged and .kax match in either case, unlike .kmw in the recent list. A
    // matching name is not enough: missing.ged is refused because nothing exists there. A plain
    // folder is enabled in all three panels so that the user can walk through it.
    const Case cases[] = {
        { "a.ged", true, false, false },
        { "b.GED", true, false, false },
        { "c.kax", false, true, false },
        { "d.KAX", false, true, false },
        { "e.kmx", false, false, false },
        { "f.txt", false, false, false },
        { "Famille.kmw", false, false, false }, // a package is never entered nor picked
        { "Sous-dossier", true, true, true },
        { "missing.ged", false, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        EXPECT_EQ(KLHomePageRecentFiles::panelShouldEnableURL(Panel::Gedcom, path), c.gedcom);
        EXPECT_EQ(KLHomePageRecentFiles::panelShouldEnableURL(Panel::Tree, path), c.tree);
        EXPECT_EQ(KLHomePageRecentFiles::panelShouldEnableURL(Panel::Other, path), c.other);
    }
}

TEST(HomePageRecentFiles, PanelsStartInTheRememberedGedcomFolderWhenItIsThere)
{
    QTemporaryDir dir;
    KLUserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    // Nothing has been stored yet, so there is no folder to propose.
    EXPECT_TRUE(KLHomePageRecentFiles::panelStartFolder(defaults).isEmpty());

    const QString folder = dir.filePath(QStringLiteral("GEDCOM"));
    ASSERT_TRUE(QDir().mkpath(folder));
    defaults.setObject(QUrl::fromLocalFile(folder), QStringLiteral("KLLastGedcomFolder"));
    EXPECT_EQ(KLHomePageRecentFiles::panelStartFolder(defaults), folder);
    // The same folder stored as the text of its URL must read back like the URL object above.
    defaults.setString(QUrl::fromLocalFile(folder).toString(), QStringLiteral("KLLastGedcomFolder"));
    EXPECT_EQ(KLHomePageRecentFiles::panelStartFolder(defaults), folder);

    // Gone, or a file: the panel chooses.
    defaults.setObject(
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone"))), QStringLiteral("KLLastGedcomFolder"));
    EXPECT_TRUE(KLHomePageRecentFiles::panelStartFolder(defaults).isEmpty());
    defaults.setString(dir.filePath(QStringLiteral("settings.ini")), QStringLiteral("KLLastGedcomFolder"));
    EXPECT_TRUE(KLHomePageRecentFiles::panelStartFolder(defaults).isEmpty());
}

TEST(HomePageRecentFiles, VersionLineCarriesVersionAndRevision)
{
    for (const char *language : { "en", "fr" }) {
        // The language holds for this pass of the loop and is given back when the object goes.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString line
            = KLHomePageRecentFiles::versionLine(QStringLiteral("3.2.1"), QStringLiteral("4711"));
        EXPECT_TRUE(line.contains(QStringLiteral("3.2.1")) && line.contains(QStringLiteral("4711")))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("xxx"))) << line.toStdString();
    }
}

} // namespace
