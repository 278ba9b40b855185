/*
 * Builds the menu of applications for a file from a scripted list, triggers its entries and checks
 * which application and file reach the recorded action. The menus share one object that holds the
 * receiver and the action, so clearing or destroying the receiver silences a menu that still
 * exists. That shared state outlasts the test and is cleared at its end.
 */
#include "Outils/Controls/Fenetres/OpenWithMenu.h"
#include "Outils/Controls/OpenWithApplications.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <memory>

namespace
{

// Takes the place of the current applications while it lives and puts the previous ones back when
// destroyed.
class ScriptedApplications : public OpenWithApplications
{
public:
    ScriptedApplications()
        : m_previous(setCurrent(this))
    {
    }
    ~ScriptedApplications() override { setCurrent(m_previous); }
    QStringList applicationsForFile(const QString &) override { return paths; }
    OpenWithApplicationInfo infosForPath(const QString &path) override
    {
        // The name is the last part of the path: "/a/Editor" gives "Editor".
        return { path, QString(), path.section(QLatin1Char('/'), -1), QStringLiteral("1.0"), false };
    }
    QStringList paths;

private:
    OpenWithApplications *m_previous;
};

// Leaves out separators and disabled entries such as the heading.
QList<QAction *> choosable(QMenu *menu)
{
    QList<QAction *> actions;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            actions << action;
    }
    return actions;
}

TEST(OpenWithMenuTest, ChoiceReachesOnlyTheReceiverOfTheMenuBuiltLast)
{
    ScriptedApplications apps;
    apps.paths = { QStringLiteral("/a/Calc"), QStringLiteral("/a/Editor") };
    auto receiver = std::make_unique<QObject>();
    QStringList chosen;
    const auto record
        = [&chosen](const QString &app, const QString &file) { chosen << app + QLatin1Char('|') + file; };

    std::unique_ptr<QMenu> menu(OpenWithMenu::openWithMenuForFile(
        QStringLiteral("/tmp/list.csv"), QStringLiteral("/a/Editor"), receiver.get(), record));
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> items = choosable(menu.get());
    ASSERT_EQ(items.size(), 3); // the default, the other application, raw text
    EXPECT_EQ(items.at(0)->text(), QStringLiteral("Editor (default)"));
    for (QAction *action : menu->actions()) {
        if (!action->isEnabled() && !action->isSeparator()) {
            EXPECT_EQ(action->text(), QStringLiteral("Applications found"));
        }
    }
    for (QAction *item : items)
        item->trigger();
    EXPECT_EQ(chosen,
        QStringList({ QStringLiteral("/a/Editor|/tmp/list.csv"), QStringLiteral("/a/Calc|/tmp/list.csv"),
            QStringLiteral("txt|/tmp/list.csv") }));

    // The window closed: its receiver is cleared, or gone.
    chosen.clear();
    OpenWithMenu::sharedOpenWithMenu().setTarget(nullptr);
    items.at(0)->trigger();
    OpenWithMenu::sharedOpenWithMenu().setTarget(receiver.get());
    // The receiver is set again first, so that this time only its destruction can stop the choice.
    receiver.reset();
    items.at(0)->trigger();
    EXPECT_TRUE(chosen.isEmpty());

    apps.paths.clear();
    EXPECT_EQ(OpenWithMenu::openWithMenuForFile(QStringLiteral("/tmp/list.csv"), QString(), nullptr, record),
        nullptr);
    // The action refers to the local list, so it must not stay in the shared object.
    OpenWithMenu::sharedOpenWithMenu().setAction({});
}

} // namespace
