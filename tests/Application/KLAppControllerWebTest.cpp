/*
 * Drives the controller through its web, e-mail, file-opening, reveal, menu and extraction calls,
 * while scripted services record what would have reached the desktop, the alerts and the file
 * panel. The tests write real files under the fixture's root, call the controller and compare the
 * records with what is expected. Table-driven tests reuse one controller and one set of services,
 * so they clear the records they compare before each call. The extraction tests build on the same
 * fixture, adding a media file and an existing destination folder.
 */
#include "Application/KLAppControllerFixture.h"
#include "Application/KLFakeMediaTarget.h"
#include "Application/KLFauxModal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

class KLAppControllerWebTest : public KLAppControllerFixture
{
protected:
    // The parent folders are created first, so a name may hold subfolders, as
    // "Famille.kmw/Media/photo.jpg" does. The permissions are set after writing and replace
    // whatever the process would give a new file; the tests on execute bits rely on that.
    QString makeFile(const QString &name, const QByteArray &content,
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        writeFile(file, content);
        QFile::setPermissions(file, permissions);
        return file;
    }

    // The URLs are compared fully encoded, so that an escape stays visible: a typed space must
    // show as %20, and a typed %0A as %250A.
    QStringList opened() const
    {
        QStringList urls;
        for (const QUrl &url : desktop.openedUrls)
            urls << url.toString(QUrl::FullyEncoded);
        return urls;
    }

    // Records the URLs and paths handed to the desktop; succeeds sets the answer that an attempt
    // to open gets.
    KLScriptedDesktopServices desktop;
};

TEST_F(KLAppControllerWebTest, WebAddressesOpenOnlyAsWebAddresses)
{
    const QStringList noUrl;
    // desktopOpens is the desktop's scripted answer, asked the URLs it must have received, and
    // invalidAlert whether the single alert must follow. With "example.org" the desktop is asked
    // and refuses, so both a URL and an alert are expected. "httpexample.org" gets the alert
    // without the desktop being asked, although it would have accepted. Blank text gives neither.
    const struct {
        const char *typed;
        bool desktopOpens;
        QStringList asked;
        bool invalidAlert;
    } cases[] = {
        { "  www.example.org\t", true, { "http://www.example.org" }, false },
        { "https://example.org/a?b=c", true, { "https://example.org/a?b=c" }, false },
        { "FTP://files.example.org/x", true, { "ftp://files.example.org/x" }, false },
        { "localhost:8080/status", true, { "http://localhost:8080/status" }, false },
        // A host and its port, not a scheme.
        { "example.org:8080?page=2", true, { "http://example.org:8080?page=2" }, false },
        { "example.org", false, { "http://example.org" }, true },
        // A web address that does not open is not tried again.
        { "http://unreachable.example", false, { "http://unreachable.example" }, true },
        { "ftp://files.example.org", false, { "ftp://files.example.org" }, true },
        { "httpexample.org", true, noUrl, true },
        { "javascript:alert(1)", true, noUrl, true },
        { "file:///etc/passwd", true, noUrl, true },
        { "mailto:ann@example.org", true, noUrl, true },
        { "/usr/share/applications/evil.desktop", true, noUrl, true },
        { " \t ", true, noUrl, false },
        { "", true, noUrl, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        desktop.openedUrls.clear();
        alerts.requests.clear();
        desktop.succeeds = c.desktopOpens;
        controller->openUrlWithPath(QString::fromUtf8(c.typed));
        EXPECT_EQ(opened(), c.asked);
        // The test must stop here on a wrong count, because first() below needs a non-empty list.
        ASSERT_EQ(alerts.requests.size(), c.invalidAlert ? 1 : 0);
        if (c.invalidAlert) {
            EXPECT_EQ(alerts.requests.first().messageText, QStringLiteral("This web address is not valid."));
            EXPECT_TRUE(alerts.requests.first().informativeText.isEmpty());
            EXPECT_EQ(alerts.requests.first().defaultButton, QStringLiteral("OK"));
            EXPECT_TRUE(alerts.requests.first().alternateButton.isEmpty());
        }
    }
}

TEST_F(KLAppControllerWebTest, AnEmailOpensForOneAddressOnly)
{
    // Surrounding blanks are dropped and the rest is encoded as one address: the percent sign of
    // "%0A" becomes %25, so it cannot decode to a line break, and "#" becomes %23 instead of
    // starting a fragment. Text holding "?", "&", ",", ";" or a line break opens nothing, since it
    // could add header fields or further recipients.
    const struct {
        const char *typed;
        const char *opened; // null: nothing opened
    } cases[] = {
        { "  ann@example.org\t", "mailto:ann@example.org" },
        { "élodie@exemple.fr", "mailto:%C3%A9lodie@exemple.fr" },
        { "a%0Abcc@example.org", "mailto:a%250Abcc@example.org" },
        { "ann smith@example.org", "mailto:ann%20smith@example.org" },
        { "ann@example.org#top", "mailto:ann@example.org%23top" },
        { "ann@example.org?subject=Hello", nullptr },
        { "ann@example.org&cc=bob@example.org", nullptr },
        { "ann@example.org,bob@example.org", nullptr },
        { "ann@example.org;bob@example.org", nullptr },
        { "ann@example.org\nBcc: bob@example.org", nullptr },
        { "ann@example.org\r\nbob@example.org", nullptr },
        { "  ", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        desktop.openedUrls.clear();
        controller->createEmail(QString::fromUtf8(c.typed));
        EXPECT_EQ(opened(), c.opened ? QStringList { QString::fromUtf8(c.opened) } : QStringList());
    }
    // The loop leaves the alerts uncleared, so this covers all its cases: unlike a web address,
    // refused e-mail text raises no alert.
    EXPECT_TRUE(alerts.requests.isEmpty());
}

TEST_F(KLAppControllerWebTest, OnlyARegularFileThatRunsNothingOpensWithItsApplication)
{
    const QString photo = makeFile(QStringLiteral("photo.jpg"), "\xff\xd8\xff\xe0 JFIF");
    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Neither the name nor the content of this file suggests a program, so only its execute bit
    // can be the reason for refusing it.
    const QString program = makeFile(QStringLiteral("tool"), "plain bytes", executable);
    // Here the owner may not run the file but the group may, so testing the owner's bit alone
    // would let it through.
    const QString groupRuns = makeFile(QStringLiteral("picture.png"), "plain bytes",
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeGroup);
    // This link has a picture's name but leads to the executable, so the decision has to rest on
    // the target of a link and not on the link's own name.
    QFile::link(program, path(QStringLiteral("alias.jpg")));
    QFile::link(photo, path(QStringLiteral("shortcut.jpg")));
    const QString fifo = path(QStringLiteral("pipe.jpg"));
    // Opening a pipe for reading blocks while nobody writes to it, so the kind of file has to be
    // tested before its content is read, or this case would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A file is refused for its mode, its extension in either case, its kind, or its first bytes
    // whatever the extension says. In readme.txt the [Desktop Entry] line counts even after a
    // comment line. The literal for scan.jpg is split in two because the E would otherwise be read
    // as one more hexadecimal digit of the escape.
    const struct {
        QString path;
        bool opens;
    } cases[] = {
        { photo, true },
        { path(QStringLiteral("shortcut.jpg")), true },
        { program, false },
        { groupRuns, false },
        { path(QStringLiteral("alias.jpg")), false },
        { makeFile(QStringLiteral("install.sh"), "echo hello"), false },
        { makeFile(QStringLiteral("Convert.PY"), "print(1)"), false },
        { makeFile(QStringLiteral("viewer.AppImage"), "plain bytes"), false },
        { makeFile(QStringLiteral("launch.desktop"), "plain bytes"), false },
        { makeFile(QStringLiteral("readme.txt"), "# notes\n[Desktop Entry]\nExec=rm -rf ~\n"), false },
        { makeFile(QStringLiteral("scan.jpg"),
              "\x7f"
              "ELF\x02\x01\x01"),
            false },
        { makeFile(QStringLiteral("notes.txt"), "#!/bin/sh\nrm -rf ~\n"), false },
        { makeFile(QStringLiteral("setup.pdf"), "MZ\x90\x00"), false },
        { path(QStringLiteral("missing.jpg")), false },
        { fifo, false },
        { root.path(), false },
        { QString(), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        desktop.openedUrls.clear();
        controller->openInApp(c.path);
        // Both accepted cases expect the URL of the photo itself, so shortcut.jpg must be resolved
        // before the desktop receives it.
        EXPECT_EQ(opened(),
            c.opens ? QStringList { QUrl::fromLocalFile(photo).toString(QUrl::FullyEncoded) }
                    : QStringList());
    }
}

TEST_F(KLAppControllerWebTest, RevealShowsTheFileInTheFileManager)
{
    const QString photo = makeFile(QStringLiteral("photo.jpg"), "image");
    controller->revealInFinder(photo);
    // An empty path reveals nothing: the two calls leave a single entry.
    controller->revealInFinder(QString());
    EXPECT_EQ(desktop.revealedPaths, QStringList { photo });
}

TEST_F(KLAppControllerWebTest, TheMenuReadsTheKeysAndTheEntryInProgressOfTheMoment)
{
    const QString photo = makeFile(QStringLiteral("photo.jpg"), "image");
    const KLFakeMediaTarget target(KLMediaMenuTarget::Kind::MediaEntryWindow);
    // Lists the actions in menu order, with a "-" after a disabled one. An item without an action
    // adds an empty text, which shows as two spaces in a row, as after replaceMedia below.
    const auto actions = [&] {
        QStringList items;
        for (const KLMenuItemDescription &item :
            controller->menuForMediaStr(photo, target, QStringLiteral("photo"), photo)) {
            items << item.action + (item.enabled ? QString() : QStringLiteral("-"));
        }
        return items.join(QLatin1Char(' '));
    };

    modifiers = Qt::AltModifier;
    EXPECT_EQ(actions(),
        QStringLiteral("revealInFinder revealInFinder togglePreviewPanel extract1media replaceMedia  "
                       "removeMedia newMedia"));

    // Two conditions change together: Alt is released and an entry becomes modal. The two reveal
    // items disappear, while removeMedia and newMedia stay in the menu but disabled.
    modifiers = {};
    QObject entry;
    KLFauxModal::setModalWindow(&entry);
    const QString underEntry = actions();
    // The modal window is state shared through static calls, so it is cleared before the local
    // entry it points to is destroyed.
    KLFauxModal::setModalWindow(nullptr);
    EXPECT_EQ(
        underEntry, QStringLiteral("togglePreviewPanel extract1media replaceMedia  removeMedia- newMedia-"));
}

class KLExtractMediaTest : public KLAppControllerWebTest
{
protected:
    void SetUp() override
    {
        KLAppControllerWebTest::SetUp();
        // At 300 KiB the media is well above the 64 KiB limit that one test sets, so that copy is
        // sure to break off part-way.
        media = makeFile(QStringLiteral("Famille.kmw/Media/photo.jpg"), QByteArray(300 * 1024, 'm'));
        target = path(QStringLiteral("Bureau/copie.jpg"));
        QDir().mkpath(QFileInfo(target).absolutePath());
    }

    // Extracts the media, the panel answering the chosen path; the answer
    // of the completion, or -1 when it did not run.
    int extract(const QString &chosen)
    {
        chooser.answer(chosen);
        int copied = -1;
        // The result is read right after the call, with no event loop in between, so the
        // completion has to run before extract1mediaWithPath() returns.
        controller->extract1mediaWithPath(media, [&copied](bool done) { copied = done ? 1 : 0; });
        return copied;
    }

    // Hidden files are listed too, so that a temporary file left behind by a copy would show up.
    QStringList targetFolder() const
    {
        return QDir(QFileInfo(target).absolutePath())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString media;
    QString target;
};

TEST_F(KLExtractMediaTest, TheCopyLandsUnderTheChosenName)
{
    EXPECT_EQ(extract(target), 1);
    EXPECT_EQ(readFile(target), readFile(media));
    EXPECT_EQ(targetFolder(), QStringList { QStringLiteral("copie.jpg") });

    ASSERT_EQ(chooser.requests.size(), 1);
    const KLFileChooserRequest &request = chooser.requests.first();
    EXPECT_EQ(request.mode, KLFileChooserRequest::Mode::SaveFile);
    EXPECT_EQ(request.title, QStringLiteral("Name of the Extracted Copy"));
    EXPECT_EQ(request.fileName, QStringLiteral("photo.jpg"));
    // The panel itself confirms the replacement of an existing file.
    EXPECT_FALSE(request.packagesAsFiles);
}

TEST_F(KLExtractMediaTest, AnExistingFileIsReplacedOnlyWhenThePanelConfirmedIt)
{
    writeFile(target, "older copy");
    // An empty answer stands for a cancelled panel: the completion still runs, with false, and the
    // existing file keeps its content.
    EXPECT_EQ(extract(QString()), 0);
    EXPECT_EQ(readFile(target), QByteArray("older copy"));

    EXPECT_EQ(extract(target), 1);
    EXPECT_EQ(readFile(target), readFile(media));
    EXPECT_EQ(targetFolder(), QStringList { QStringLiteral("copie.jpg") });
}

TEST_F(KLExtractMediaTest, AFailedCopyLeavesThePlaceAsItWas)
{
    writeFile(target, "older copy");

    // The copy fails half-way, as on a full disk: no file may grow past
    // 64 KiB while it runs.
    rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Passing the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the copy can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int copied = extract(target);
    // Limit and handler are restored before the expectations, so that nothing written later in the
    // process is cut short.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(copied, 0);
    // The older copy must survive whole, so the new content may not be written directly over it.
    EXPECT_EQ(readFile(target), QByteArray("older copy"));
    EXPECT_EQ(targetFolder(), QStringList { QStringLiteral("copie.jpg") });

    // Into a folder that does not exist.
    EXPECT_EQ(extract(path(QStringLiteral("nowhere/copie.jpg"))), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nowhere"))));
}

TEST_F(KLExtractMediaTest, NoMediaAsksNothing)
{
    // An empty path and the path of a file that is gone both answer false before any panel is
    // shown.
    for (const QString &missing : { QString(), path(QStringLiteral("Famille.kmw/Media/gone.jpg")) }) {
        int copied = -1;
        controller->extract1mediaWithPath(missing, [&copied](bool done) { copied = done ? 1 : 0; });
        EXPECT_EQ(copied, 0);
    }
    EXPECT_TRUE(chooser.requests.isEmpty());
}

} // namespace
