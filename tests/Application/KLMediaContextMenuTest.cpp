/*
 * Checks the context menu of a media as a description, without opening any menu. A request carries
 * the paths, the keys held and whether an entry is in progress; a fake target supplies the
 * window's kind and the actions it implements; the description built from the two is compared item
 * by item. One table covers which items appear and which are enabled, and the other tests cover
 * what each item acts on and how it is titled. The fixture creates a media file and an original on
 * disk, since the menu depends on whether they exist.
 */
#include "Application/KLMediaContextMenu.h"

#include "Application/KLFakeMediaTarget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using Kind = KLMediaMenuTarget::Kind;
namespace A = KLMediaActions;

// The menu as one line: each item's action, "-" after a disabled one, "|"
// for a separator.
QString shape(const KLMenuDescription &menu)
{
    QStringList items;
    for (const KLMenuItemDescription &item : menu) {
        if (item.kind == KLMenuItemDescription::Kind::Separator)
            items << QStringLiteral("|");
        else
            items << item.action + (item.enabled ? QString() : QStringLiteral("-"));
    }
    // An empty menu gives an empty string and a lone separator gives "|", so the cases without
    // actions can tell the two apart.
    return items.join(QLatin1Char(' '));
}

class KLMediaContextMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on paths that lead nowhere.
        ASSERT_TRUE(folder.isValid());
        present = folder.filePath(QStringLiteral("photo.jpg"));
        original = folder.filePath(QStringLiteral("scan.jpg"));
        for (const QString &path : { present, original }) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("image");
        }
    }

    QTemporaryDir folder;
    QString present;
    QString original;
    // Neither the file nor its folder is created by these tests.
    QString missing = QDir::temp().filePath(QStringLiteral("kinloom-no-such-folder/gone.jpg"));
};

TEST_F(KLMediaContextMenuTest, ItemsFollowTheFileTheKeysTheEntryInProgressAndTheWindow)
{
    // None stands for a click beside the media and gives the request an empty path.
    enum class File { Present, Missing, None };
    const QSet<QString> none;
    // Lacks localisation, extract1media and replaceMedia: actions a window does not implement are
    // left out of its menu, not shown disabled.
    const QSet<QString> sourceWindow = { A::togglePreviewPanel, A::removeMedia, A::newMedia };
    const QSet<QString> every = KLFakeMediaTarget::everyAction();
    const Qt::KeyboardModifiers noKeys;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
    // The keypad bit must not hide the reveal items, whereas Shift held with Alt does.
    const Qt::KeyboardModifiers altKeypad = Qt::AltModifier | Qt::KeypadModifier;
    const struct {
        const char *name;
        File file;
        // When false, the original's path is a name that was not created in the folder.
        bool originalPresent;
        Qt::KeyboardModifiers keys;
        bool fauxModal;
        Kind kind;
        // Governs the window's own items; the two reveal items appear even with an empty set.
        QSet<QString> actions;
        const char *expected;
    } cases[] = {
        { "file present", File::Present, true, noKeys, false, Kind::Other, every,
            "togglePreviewPanel extract1media replaceMedia | removeMedia newMedia" },
        { "alt alone reveals both files", File::Present, true, alt, false, Kind::Other, every,
            "revealInFinder revealInFinder togglePreviewPanel extract1media replaceMedia | removeMedia "
            "newMedia" },
        { "alt with the original gone", File::Present, false, alt, false, Kind::MediaViewer, every,
            "revealInFinder revealInFinder- togglePreviewPanel extract1media replaceMedia | removeMedia "
            "newMedia" },
        { "alt from the keypad", File::Present, true, altKeypad, false, Kind::Other, none,
            "revealInFinder revealInFinder |" },
        { "alt and shift reveal nothing", File::Present, true, altShift, false, Kind::Other, every,
            "togglePreviewPanel extract1media replaceMedia | removeMedia newMedia" },
        { "file missing", File::Missing, true, alt, false, Kind::Other, every,
            "localisation extract1media- replaceMedia | removeMedia newMedia" },
        { "present under an entry", File::Present, true, noKeys, true, Kind::MediaEntryWindow, every,
            "togglePreviewPanel extract1media replaceMedia | removeMedia- newMedia-" },
        { "missing under an entry", File::Missing, true, noKeys, true, Kind::MediaViewer, every,
            "localisation- extract1media- replaceMedia | removeMedia- newMedia-" },
        { "missing under the source entry", File::Missing, true, noKeys, true, Kind::SourceEntryWindow, every,
            "localisation extract1media- replaceMedia | removeMedia newMedia" },
        { "source entry window's own actions", File::Present, true, noKeys, true, Kind::SourceEntryWindow,
            sourceWindow, "togglePreviewPanel | removeMedia newMedia" },
        { "no media", File::None, true, alt, false, Kind::Other, every, "newMedia" },
        { "no media under an entry", File::None, true, noKeys, true, Kind::Other, every, "newMedia-" },
        { "no media, no actions", File::None, true, noKeys, false, Kind::Other, none, "" },
        { "present, no actions", File::Present, true, noKeys, false, Kind::Other, none, "|" },
        { "missing, no actions", File::Missing, true, noKeys, false, Kind::Other, none, "|" },
    };
    // Two causes disable items. For the missing file under an entry in the media viewer,
    // extract1media is off because there is no file to extract, while localisation, removeMedia
    // and newMedia are off because of the entry; replaceMedia stays enabled. The source entry
    // window is exempt from the second cause, so the same request there leaves extract1media as
    // the one disabled item.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KLMediaMenuRequest request;
        request.mediaPath = c.file == File::Present ? present : c.file == File::Missing ? missing : QString();
        request.originalPath
            = c.originalPresent ? original : folder.filePath(QStringLiteral("gone-scan.jpg"));
        request.nomAffichage = QStringLiteral("photo.jpg");
        request.modifiers = c.keys;
        request.fauxModal = c.fauxModal;
        const KLFakeMediaTarget target(c.kind, c.actions);
        EXPECT_EQ(shape(KLMediaContextMenu::describe(request, target)), QLatin1String(c.expected));
    }
}

TEST_F(KLMediaContextMenuTest, AnEmptyOriginalPathLeavesItsRevealItemDisabled)
{
    KLMediaMenuRequest request;
    request.mediaPath = present;
    request.modifiers = Qt::AltModifier;
    const KLMenuDescription menu = KLMediaContextMenu::describe(request, KLFakeMediaTarget(Kind::Other, {}));
    // The item stays visible but disabled. The separator remains although the target implements no
    // action to put around it.
    EXPECT_EQ(shape(menu), QStringLiteral("revealInFinder revealInFinder- |"));
}

TEST_F(KLMediaContextMenuTest, ItemsActOnTheMediaOrTheOriginalThroughTheirTarget)
{
    KLMediaMenuRequest request;
    request.mediaPath = present;
    request.originalPath = original;
    request.modifiers = Qt::AltModifier;
    const KLMenuDescription menu = KLMediaContextMenu::describe(request, KLFakeMediaTarget());
    // The checks below use fixed positions, so a menu of another shape must stop the test here.
    ASSERT_EQ(shape(menu),
        QStringLiteral("revealInFinder revealInFinder togglePreviewPanel extract1media replaceMedia | "
                       "removeMedia newMedia"));
    using Target = KLMenuItemDescription::Target;
    EXPECT_EQ(menu.at(0).title, QStringLiteral("Show in File Manager"));
    EXPECT_EQ(menu.at(0).representedObject, present);
    // Both reveal items have the same action and go to the application; the represented path is
    // what tells the media from its original.
    EXPECT_EQ(menu.at(0).target, Target::Application);
    EXPECT_EQ(menu.at(1).title, QStringLiteral("Show Original in File Manager"));
    EXPECT_EQ(menu.at(1).representedObject, original);
    EXPECT_EQ(menu.at(1).target, Target::Application);
    // Starts after the two reveal items; from there on the window that shows the media must
    // receive the action.
    for (int i = 2; i < menu.size(); ++i) {
        if (menu.at(i).kind == KLMenuItemDescription::Kind::Separator)
            continue;
        SCOPED_TRACE(menu.at(i).action.toStdString());
        EXPECT_EQ(menu.at(i).representedObject, present);
        EXPECT_EQ(menu.at(i).target, Target::Owner);
    }

    // A click beside every media adds media to nothing in particular.
    const KLMenuDescription empty = KLMediaContextMenu::describe(KLMediaMenuRequest(), KLFakeMediaTarget());
    // A default request has no media path, which leaves newMedia as the single item.
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty.at(0).title, QStringLiteral("Add Media…"));
    EXPECT_TRUE(empty.at(0).representedObject.isEmpty());
}

TEST_F(KLMediaContextMenuTest, TitlesNameTheFileTheOwnerOrTheMedia)
{
    KLMediaMenuRequest request;
    request.mediaPath = missing;
    // The "%1" in the name must come out as it is: a title filled in by successive arg calls could
    // take it for a place to fill.
    request.nomAffichage = QStringLiteral("Baptême %1.jpg");
    const struct {
        Kind kind;
        const char *remove;
    } cases[] = {
        { Kind::MediaEntryWindow, "Detach the Media from “Marie Durand”" },
        { Kind::MediaViewer, "Detach the Media" },
        { Kind::SourceEntryWindow, "Detach the Media" },
        { Kind::Other, "Remove “Baptême %1.jpg”" },
    };
    for (const auto &c : cases) {
        const KLMenuDescription menu = KLMediaContextMenu::describe(request, KLFakeMediaTarget(c.kind));
        // Missing file, no Alt: localisation, extract1media, replaceMedia, separator, removeMedia,
        // newMedia. That puts the removal at position 4.
        ASSERT_EQ(menu.size(), 6);
        // This title takes the file's name from its path, not the display name set above.
        EXPECT_EQ(menu.at(0).title, QStringLiteral("Locate “gone.jpg”…"));
        // The expected titles hold curly quotes and an accent, so they are read as UTF-8 and not
        // as Latin-1.
        EXPECT_EQ(menu.at(4).title, QString::fromUtf8(c.remove));
    }
}

} // namespace
