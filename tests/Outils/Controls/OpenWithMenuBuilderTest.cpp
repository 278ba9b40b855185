/*
 * Checks the menu that offers applications for opening a file, and the reader that finds them in
 * desktop entries. OpenWithMenuBuilder::build asks an OpenWithApplications object for the
 * applications of a file and their details, then returns items whose tags index the menu's
 * application list. The menu tests give it scripted applications and compare the items as lines of
 * text. The folder tests write desktop entries into a temporary folder and point the XDG variables
 * there before using KLDesktopEntryApplications. Those variables belong to the whole process, so
 * ScopedEnvironment puts them back.
 */
#include "Outils/Controls/OpenWithMenuBuilder.h"
#include "Outils/Controls/KLDesktopEntryApplications.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace
{

using Kind = OpenWithMenuBuilder::Item::Kind;

// Applications given by the test: path -> name and version.
class ScriptedApplications : public OpenWithApplications
{
public:
    void add(const QString &path, const QString &name, const QString &version = QStringLiteral("1.0"))
    {
        // QHash keeps no order, so the list records the order of the calls, which is the order the
        // builder receives.
        order << path;
        infos.insert(path, { path, QString(), name, version, false });
    }
    // The file is ignored, so a difference between a .csv and a .docx menu comes from the builder
    // and not from this class.
    QStringList applicationsForFile(const QString &) override { return order; }
    OpenWithApplicationInfo infosForPath(const QString &path) override
    {
        if (infos.contains(path))
            return infos.value(path);
        // An unknown path still gets a name, the part after its last slash: "Old Writer" for
        // "/gone/Old Writer".
        return { path, QString(), path.section(QLatin1Char('/'), -1), QStringLiteral("1.0"), false };
    }
    QStringList order;
    QHash<QString, OpenWithApplicationInfo> infos;
};

// One line per item: "-" for a separator, "[title]" for a disabled item,
// "  " before an indented one, "#tag" after a choosable one.
QStringList describe(const OpenWithMenuBuilder::Menu &menu)
{
    QStringList lines;
    for (const auto &item : menu.items) {
        if (item.kind == Kind::Separator) {
            lines << QStringLiteral("-");
            continue;
        }
        QString line = item.enabled ? item.title : QStringLiteral("[%1]").arg(item.title);
        if (item.indentation > 0)
            line.prepend(QStringLiteral("  "));
        if (item.tag >= 0)
            line += QStringLiteral(" #%1").arg(item.tag);
        lines << line;
    }
    return lines;
}

TEST(OpenWithMenuBuilderTest, DefaultFirstThenHeaderThenTheOthersIndented)
{
    ScriptedApplications apps;
    apps.add(QStringLiteral("/usr/share/applications/zed.desktop"), QStringLiteral("Zed"));
    apps.add(QStringLiteral("/usr/share/applications/writer.desktop"), QStringLiteral("Writer"));
    apps.add(QStringLiteral("/usr/share/applications/abc.desktop"), QStringLiteral("abc"));
    const auto menu = OpenWithMenuBuilder::build(
        QStringLiteral("/tmp/list.docx"), QStringLiteral("/usr/share/applications/writer.desktop"), apps);
    ASSERT_TRUE(menu.has_value());
    // Names sort without regard to case; otherwise "abc" would come after "Zed". Tags follow the
    // sorted list and not the place in the menu, so Writer keeps tag 1 at the top.
    EXPECT_EQ(describe(*menu),
        QStringList({ QStringLiteral("Writer (default) #1"), QStringLiteral("-"),
            QStringLiteral("[Applications found]"), QStringLiteral("  abc #0"),
            QStringLiteral("  Zed #2") }));
    // The value of tag i is the i-th application.
    EXPECT_EQ(menu->applications,
        QStringList({ QStringLiteral("/usr/share/applications/abc.desktop"),
            QStringLiteral("/usr/share/applications/writer.desktop"),
            QStringLiteral("/usr/share/applications/zed.desktop") }));
}

TEST(OpenWithMenuBuilderTest, CsvFilesGetARawTextChoice)
{
    ScriptedApplications apps;
    apps.add(QStringLiteral("/a/calc.desktop"), QStringLiteral("Calc"));
    const auto csv = OpenWithMenuBuilder::build(
        QStringLiteral("/tmp/list.csv"), QStringLiteral("/a/calc.desktop"), apps);
    ASSERT_TRUE(csv.has_value());
    // The single application is the default, so nothing stands between the heading and the next
    // separator. Plain text takes the tag after the last application, and its value is "txt"
    // instead of a path.
    EXPECT_EQ(describe(*csv),
        QStringList({ QStringLiteral("Calc (default) #0"), QStringLiteral("-"),
            QStringLiteral("[Applications found]"), QStringLiteral("-"), QStringLiteral("Plain text #1") }));
    EXPECT_EQ(csv->applications.last(), QStringLiteral("txt"));

    // Raw text chosen before: at the top, and no application is the default.
    const auto raw = OpenWithMenuBuilder::build(QStringLiteral("/tmp/list.csv"), QStringLiteral("txt"), apps);
    // Plain text moves to the top but keeps tag 1, and the separator that preceded it stays at the
    // end.
    EXPECT_EQ(describe(*raw),
        QStringList({ QStringLiteral("Plain text #1"), QStringLiteral("-"),
            QStringLiteral("[Applications found]"), QStringLiteral("  Calc #0"), QStringLiteral("-") }));

    // The extension is "csv" in lower case only.
    const auto upper = OpenWithMenuBuilder::build(QStringLiteral("/tmp/LIST.CSV"), QString(), apps);
    EXPECT_FALSE(upper->applications.contains(QStringLiteral("txt")));
}

TEST(OpenWithMenuBuilderTest, PreferredApplicationNotFoundIsStillListedFirst)
{
    ScriptedApplications apps;
    apps.add(QStringLiteral("/a/calc.desktop"), QStringLiteral("Calc"));
    const auto menu = OpenWithMenuBuilder::build(
        QStringLiteral("/tmp/list.docx"), QStringLiteral("/gone/Old Writer"), apps);
    // The preferred path is not among the applications given, so it joins the list after Calc and
    // takes tag 1.
    EXPECT_EQ(describe(*menu).first(), QStringLiteral("Old Writer (default) #1"));
    EXPECT_EQ(menu->applications.at(1), QStringLiteral("/gone/Old Writer"));

    ScriptedApplications none;
    // Without applications or a preference there is nothing to choose, and no menu is returned.
    EXPECT_FALSE(OpenWithMenuBuilder::build(QStringLiteral("/tmp/list.docx"), QString(), none).has_value());
}

TEST(OpenWithMenuBuilderTest, VersionsCompareAsTextsAndCopiesAreListedOnce)
{
    ScriptedApplications apps;
    apps.add(QStringLiteral("/a/office10.desktop"), QStringLiteral("Office"), QStringLiteral("10.0"));
    apps.add(QStringLiteral("/a/office9.desktop"), QStringLiteral("office"), QStringLiteral("9.0"));
    apps.add(QStringLiteral("/media/disk/calc.desktop"), QStringLiteral("Calc"), QStringLiteral("2.1"));
    apps.add(QStringLiteral("/usr/share/applications/calc.desktop"), QStringLiteral("Calc"),
        QStringLiteral("2.1"));
    const auto menu = OpenWithMenuBuilder::build(QStringLiteral("/tmp/list.docx"), QString(), apps);
    // As texts "9.0" is greater than "10.0", because "9" sorts after "1", so the 9.0 entry comes
    // first and shows its version. The two Calc entries share name and version and give one item.
    // Nothing is preferred, so the menu begins with the separator.
    EXPECT_EQ(describe(*menu),
        QStringList(
            { QStringLiteral("-"), QStringLiteral("[Applications found]"), QStringLiteral("  Calc #0"),
                QStringLiteral("  office (9.0) #1"), QStringLiteral("  Office #2") }));
    // Of the two copies of Calc the one under /usr/share is kept, although the one under /media
    // was added first.
    EXPECT_EQ(menu->applications.first(), QStringLiteral("/usr/share/applications/calc.desktop"));
}

TEST(OpenWithMenuBuilderTest, CommandLinesOfDesktopEntriesNeverGoThroughAShell)
{
    KLDesktopEntryApplications::Entry entry;
    entry.name = QStringLiteral("Writer");
    entry.path = QStringLiteral("/usr/share/applications/writer.desktop");
    entry.icon = QStringLiteral("writer");
    // Spaces, a semicolon, $(...) and quotes in the name must all arrive unchanged, within one
    // argument.
    const QString file = QStringLiteral("/tmp/My list; $(rm -rf ~) \"x\".docx");
    struct Case {
        const char *exec;
        QStringList arguments;
    };
    // %f, %F, %u and %U each become the file's path, %c the entry's name, %k the entry's path and
    // %% a percent sign. %i becomes two arguments, "--icon" and the icon. %d disappears without
    // leaving an empty argument. A quoted part stays one argument, and \" inside it gives a plain
    // quote. A line without a file code, like the last one, gets no file.
    const Case cases[] = {
        { "writer %f", { QStringLiteral("writer"), file } },
        { "writer --view %U", { QStringLiteral("writer"), QStringLiteral("--view"), file } },
        { "\"/opt/My Apps/writer\" %F", { QStringLiteral("/opt/My Apps/writer"), file } },
        { "writer --name=%c --tag=100%% %d %k",
            { QStringLiteral("writer"), QStringLiteral("--name=Writer"), QStringLiteral("--tag=100%"),
                entry.path } },
        { "writer %i %u",
            { QStringLiteral("writer"), QStringLiteral("--icon"), QStringLiteral("writer"), file } },
        { "sh -c \"echo \\\"hi\\\"\"",
            { QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo \"hi\"") } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            KLDesktopEntryApplications::execArguments(QString::fromUtf8(c.exec), file, entry), c.arguments)
            << c.exec;
}

// Puts an environment variable back when the test ends.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        // The initialisers have already saved the old value, which this call overwrites.
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is stored without copying the text, so the name must outlive the object; the
    // tests pass string literals.
    const char *m_name;
    // Tells an unset variable from an empty one, since qgetenv gives an empty array for both.
    bool m_had;
    QByteArray m_old;
};

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT returns from this function and not from the calling test; it also requires
    // the function to return void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed by its destructor on return, so the text is on disk before a
    // reader looks for it.
    file.write(text);
}

TEST(OpenWithMenuBuilderTest, DesktopEntriesAreFoundThroughTheDataFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    // The second Name belongs to an action group and must not replace the entry's own, which is
    // checked as "Calc" below.
    writeFile(first + QStringLiteral("/applications/calc.desktop"),
        "[Desktop Entry]\nType=Application\nName=Calc\nIcon=calc\nExec=calc %f\nMimeType=text/csv;\n"
        "[Desktop Action New]\nName=Other\n");
    // Hidden by the entry of the same name in the earlier folder.
    writeFile(second + QStringLiteral("/applications/calc.desktop"),
        "[Desktop Entry]\nType=Application\nName=Old Calc\nExec=oldcalc %f\nMimeType=text/csv;\n");
    // Opens every text, CSV included.
    writeFile(second + QStringLiteral("/applications/tools/editor.desktop"),
        "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %U\nMimeType=text/plain;\n");
    // Neither this image viewer nor the entry marked Hidden may take one of the first two places.
    writeFile(second + QStringLiteral("/applications/viewer.desktop"),
        "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=image/png;\n");
    writeFile(second + QStringLiteral("/applications/gone.desktop"),
        "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\nExec=gone %f\nMimeType=text/csv;\n");
    // This folder is never created, so applications installed for the user who runs the test do
    // not come before the expected ones.
    ScopedEnvironment home("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    // The system's folder comes last, for its MIME types (and whatever
    // applications it holds, listed after ours).
    ScopedEnvironment dirs("XDG_DATA_DIRS",
        QFile::encodeName(first + QLatin1Char(':') + second + QStringLiteral(":/usr/share")));

    KLDesktopEntryApplications reader;
    const QStringList found = reader.applicationsForFile(dir.filePath(QStringLiteral("list.csv")));
    // /usr/share may add applications of its own, so the count is a lower bound and just the first
    // two are compared.
    ASSERT_GE(found.size(), 2);
    EXPECT_EQ(found.mid(0, 2),
        QStringList({ first + QStringLiteral("/applications/calc.desktop"),
            second + QStringLiteral("/applications/tools/editor.desktop") }));
    const OpenWithApplicationInfo calc = reader.infosForPath(found.first());
    EXPECT_EQ(calc.displayName, QStringLiteral("Calc"));
    EXPECT_EQ(calc.iconName, QStringLiteral("calc"));
    // The entry gives no version, so it gets the same "1.0" as the missing application below.
    EXPECT_EQ(calc.version, QStringLiteral("1.0"));
    const OpenWithApplicationInfo missing = reader.infosForPath(QStringLiteral("/nowhere/Old Writer"));
    EXPECT_EQ(missing.displayName, QStringLiteral("Old Writer"));
    EXPECT_EQ(missing.version, QStringLiteral("1.0"));
}

TEST(OpenWithMenuBuilderTest, TheDesktopsAssociationListsOrderAddAndRemoveApplications)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString apps = data + QStringLiteral("/applications");
    writeFile(apps + QStringLiteral("/calc.desktop"),
        "[Desktop Entry]\nType=Application\nName=Calc\nExec=calc %f\nMimeType=text/csv;\n");
    writeFile(apps + QStringLiteral("/sheet.desktop"),
        "[Desktop Entry]\nType=Application\nName=Sheet\nExec=sheet %f\nMimeType=text/csv;\n");
    // Lists no type: only an association brings it.
    writeFile(apps + QStringLiteral("/tools/editor.desktop"),
        "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %f\n");
    // The user's list: the editor is the default, the calculator removed;
    // the system's list adds nothing the user removed.
    writeFile(dir.filePath(QStringLiteral("config/mimeapps.list")),
        "[Default Applications]\ntext/csv=tools-editor.desktop;missing.desktop;\n"
        "[Removed Associations]\ntext/csv=calc.desktop;\n");
    writeFile(dir.filePath(QStringLiteral("xdg/mimeapps.list")),
        "[Added Associations]\ntext/csv=calc.desktop;sheet.desktop;\nimage/png=calc.desktop;\n");
    ScopedEnvironment home("XDG_DATA_HOME", QFile::encodeName(data));
    // The system's folder for its MIME types, and whatever applications it
    // holds, listed after ours.
    ScopedEnvironment dirs(
        "XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("none:/usr/share"))));
    // The user's configuration folder takes precedence over those in XDG_CONFIG_DIRS, so its
    // removal outranks the addition in the system's list.
    ScopedEnvironment configHome(
        "XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    ScopedEnvironment configDirs("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("xdg"))));

    KLDesktopEntryApplications reader;
    writeFile(dir.filePath(QStringLiteral("list.csv")), "a;b\n");
    const QStringList found = reader.applicationsForFile(dir.filePath(QStringLiteral("list.csv")));
    ASSERT_GE(found.size(), 2);
    // The association names the editor "tools-editor.desktop", its path below the applications
    // folder with the slash turned into a dash. As the default it comes first although its entry
    // lists no type. "missing.desktop" has no entry and is passed over.
    EXPECT_EQ(found.mid(0, 2),
        QStringList(
            { apps + QStringLiteral("/tools/editor.desktop"), apps + QStringLiteral("/sheet.desktop") }));
    // Calc lists text/csv itself and the system's list adds it too; the removal overrides both.
    // The whole list is searched, since Calc could otherwise stand past the first two.
    EXPECT_FALSE(found.contains(apps + QStringLiteral("/calc.desktop")));
}

} // namespace
