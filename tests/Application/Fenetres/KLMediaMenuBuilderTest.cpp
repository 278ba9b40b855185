/*
 * Checks the context menu of a media item by triggering its actions and reading where each call
 * arrives: at the desktop services for the two items that show a file, at the fake target for the
 * others. Two further tests cover neighbouring parts: the grey shared by disabled menu titles, and
 * the save panel for extracting a copy. They compare recorded calls and settings, so no menu or
 * dialog is ever shown on screen.
 */
#include "Application/Fenetres/KLMediaMenuBuilder.h"

#include "Application/KLAppControllerFixture.h"
#include "Application/KLFakeMediaTarget.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"
#include "Outils/Plateforme/Fenetres/KLQtFileChooser.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>

#include <memory>

namespace
{

class KLMediaMenuBuilderTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        media = path(QStringLiteral("photo.jpg"));
        original = path(QStringLiteral("scan.jpg"));
        writeFile(media, "image");
        writeFile(original, "image");
    }

    QString media;
    QString original;
    KLScriptedDesktopServices desktop;
};

TEST_F(KLMediaMenuBuilderTest, ItemsCallTheirActionBackOnTheirTarget)
{
    modifiers = Qt::AltModifier;
    KLFakeMediaTarget target(KLMediaMenuTarget::Kind::MediaEntryWindow);
    // The caller owns the returned menu, so it is held in a unique_ptr and its actions go with it.
    const std::unique_ptr<QMenu> menu(
        KLMediaMenuBuilder::menuForMedia(*controller, target, media, QStringLiteral("photo"), original));
    EXPECT_EQ(menu->title(), QStringLiteral("contextMenu"));
    EXPECT_EQ(menu->objectName(), QStringLiteral("contextMenu"));

    QStringList titles;
    for (const QAction *action : menu->actions())
        titles << action->text();
    // The empty string is the separator, whose action has no text. The person's name in the detach
    // item is supplied by the fake target.
    EXPECT_EQ(titles,
        QStringList({ "Show in File Manager", "Show Original in File Manager", "Quick Look",
            "Extract a Copy of the Media…", "Replace the Media’s File…", "",
            "Detach the Media from “Marie Durand”", "Add Media…" }));

    // Triggered in menu order, which is also the order of the recorded lists. Each target command
    // is recorded with the media's path, not the original's.
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            action->trigger();
    }
    EXPECT_EQ(desktop.revealedPaths, QStringList({ media, original }));
    const QString on = QLatin1Char(' ') + media;
    EXPECT_EQ(target.performed,
        QStringList({ "togglePreviewPanel" + on, "extract1media" + on, "replaceMedia" + on,
            "removeMedia" + on, "newMedia" + on }));
}

TEST_F(KLMediaMenuBuilderTest, DisabledLookingItemsShareTheControllersAttributes)
{
    QFont font = QApplication::font();
    font.setPointSize(13);
    const KLTextAttributes attributes = KLAppController::attributsForDisabledMenuItemFont(font);
    EXPECT_EQ(attributes.font, font);

    KLMenuItemDescription prompt;
    prompt.title = QStringLiteral("Display:");
    prompt.enabled = false;
    prompt.greyTitle = true;
    const std::unique_ptr<QMenu> menu(KLDescribedMenu::menuForDescription({ prompt }));
    // The colour is read from the Disabled group of the menu's palette, the one Qt uses to draw an
    // item that is not enabled.
    EXPECT_EQ(menu->palette().color(QPalette::Disabled, QPalette::Text), attributes.foregroundColor);
}

TEST_F(KLMediaMenuBuilderTest, TheExtractPanelAsksBeforeReplacingAFile)
{
    controller->extract1mediaWithPath(media);
    ASSERT_EQ(chooser.requests.size(), 1);
    // The recorded request is turned into a real dialog that is not executed, so its options can
    // be read without blocking the test.
    const std::unique_ptr<QFileDialog> dialog = KLQtFileChooser::dialogFor(chooser.requests.first());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // With this option off, the Qt dialog itself asks for confirmation when the chosen name
    // already exists.
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Name of the Extracted Copy"));
}

} // namespace
