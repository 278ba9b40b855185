/*
 * Menus are built from lists of KLMenuItemDescription and compared with the QAction objects that
 * come out. The caller owns each menu, hence the unique_ptr around every result. A choice travels
 * back on the action itself: data() holds the tag, and two named properties hold the person's code
 * and the action name.
 */
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <memory>

namespace
{

// Makes a checkable item, so a test that wants a plain one has to switch that off afterwards.
KLMenuItemDescription item(const QString &title, int tag, int indentation, bool checked = false)
{
    KLMenuItemDescription d;
    d.title = title;
    d.tag = tag;
    d.indentation = indentation;
    d.checkable = true;
    d.checked = checked;
    return d;
}

TEST(KLDescribedMenu, ShowsTheItemsAsDescribed)
{
    // The face description produces no action: six descriptions go in and five actions come out,
    // with the prompt at index 0.
    KLMenuItemDescription face;
    face.kind = KLMenuItemDescription::Kind::Face;
    face.title = QStringLiteral("face");
    KLMenuItemDescription prompt;
    prompt.title = QStringLiteral("Display:");
    prompt.enabled = false;
    // The grey is not set on the one action but on the menu's palette, in its disabled colours,
    // which is where the test looks for it.
    prompt.greyTitle = true;
    prompt.pointSize = 13;
    KLMenuItemDescription customise = item(QStringLiteral("Customise"), -1, 2);
    customise.checkable = false;
    customise.checked = true; // a check mark needs a checkable item

    const std::unique_ptr<QMenu> menu(
        KLDescribedMenu::menuForDescription({ face, prompt, item(QStringLiteral("Simple"), 0, 2),
            item(QStringLiteral("Complete"), 1, 2, true), KLMenuItemDescription::separator(), customise }));

    const QList<QAction *> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    // One row per action, in menu order. Indentation 2 shows as four spaces in front of the title,
    // and a checked flag on an item that is not checkable comes out as false.
    const struct {
        const char *title;
        int tag;
        bool enabled;
        bool checkable;
        bool checked;
    } expected[] = {
        { "Display:", 0, false, false, false },
        { "    Simple", 0, true, true, false },
        { "    Complete", 1, true, true, true },
        { "", 0, true, false, false },
        { "    Customise", -1, true, false, false },
    };
    for (int i = 0; i < 5; ++i) {
        // Adds the row number to a failure message, since all rows share the same checks.
        SCOPED_TRACE(i);
        const QAction *action = actions.at(i);
        EXPECT_EQ(action->isSeparator(), i == 3);
        // Only the position of the separator matters, so the other columns of its row are not
        // compared.
        if (action->isSeparator())
            continue;
        EXPECT_EQ(action->text(), QString::fromUtf8(expected[i].title));
        EXPECT_EQ(action->data().toInt(), expected[i].tag);
        EXPECT_EQ(action->isEnabled(), expected[i].enabled);
        EXPECT_EQ(action->isCheckable(), expected[i].checkable);
        EXPECT_EQ(action->isChecked(), expected[i].checked);
    }
    EXPECT_EQ(actions.at(0)->font().pointSize(), 13);
    EXPECT_EQ(menu->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::darkGray));
    EXPECT_EQ(menu->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::darkGray));

    // The owner reads the chosen tag from the menu.
    QSignalSpy triggered(menu.get(), &QMenu::triggered);
    // Index 4 is the Customise item with tag -1. The spy has to exist before the trigger, as it
    // records only what is emitted afterwards.
    actions.at(4)->trigger();
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.at(0).at(0).value<QAction *>()->data().toInt(), -1);
}

TEST(KLDescribedMenu, KeepsThePaletteWithoutGreyTitles)
{
    // The default colour depends on the style, so it is read from an untouched menu and not
    // written out here.
    QMenu plain;
    const std::unique_ptr<QMenu> menu(
        KLDescribedMenu::menuForDescription({ item(QStringLiteral("One"), 1, 0) }));
    EXPECT_EQ(menu->palette().color(QPalette::Disabled, QPalette::Text),
        plain.palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("One"));
}

TEST(KLDescribedMenu, OpensSubMenusAndCarriesTheImageAndPersonOfAnItem)
{
    KLMenuItemDescription person;
    person.title = QStringLiteral("Jeanne");
    person.image = QStringLiteral(":/data/Images/IconeFemmeSosa.jpg");
    person.codeID = 5000000000LL; // beyond 32 bits
    person.action = QStringLiteral("loadPCWithCodeID");
    KLMenuItemDescription group;
    group.title = QStringLiteral("Parents");
    // A submenu list with entries gives the action a menu of its own; the Cousins item has none,
    // so its menu() is null.
    group.submenu = { person };
    KLMenuItemDescription empty;
    empty.title = QStringLiteral("Cousins");
    empty.enabled = false;

    const std::unique_ptr<QMenu> menu(KLDescribedMenu::menuForDescription({ group, empty }));
    ASSERT_EQ(menu->actions().size(), 2);
    QMenu *submenu = menu->actions().at(0)->menu();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Parents"));
    EXPECT_EQ(menu->actions().at(1)->menu(), nullptr);
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());

    ASSERT_EQ(submenu->actions().size(), 1);
    const QAction *chosen = submenu->actions().at(0);
    EXPECT_EQ(chosen->text(), QStringLiteral("Jeanne"));
    EXPECT_FALSE(chosen->icon().isNull());
    // Read as a 64-bit number: 5000000000 is above the 4294967295 that 32 bits can hold, so a
    // narrowing on the way would show here.
    EXPECT_EQ(chosen->property(KLDescribedMenu::kCodeIDProperty).toLongLong(), 5000000000LL);
    EXPECT_EQ(
        chosen->property(KLDescribedMenu::kActionProperty).toString(), QStringLiteral("loadPCWithCodeID"));
    // An item without a person leaves the property unset, so isValid() tells the two kinds apart.
    EXPECT_FALSE(menu->actions().at(1)->property(KLDescribedMenu::kCodeIDProperty).isValid());
}

} // namespace
