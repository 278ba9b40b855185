#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLAppWindows.h"
#include "Application/Fenetres/KLHomePageController.h"
#include "Application/Fenetres/KLMenuPruning.h"
#include "Application/KLAppControllerFixture.h"
#include "Application/KLCommandTarget.h"
#include "Application/KLUndoManager.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "Outils/Plateforme/KLVTL_URL.h"
#include "Outils/Plateforme/KLWebAddresses.h"
#include "support/KLScriptedServices.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace
{

// A window's own target: it handles the list commands and one of the File
// menu, and records what it is asked to do.
class FakeWindowTarget : public KLCommandTarget
{
public:
    bool handlesCommand(const QString &command) const override
    {
        return command.startsWith(QLatin1String("showListe")) || command == QLatin1String("customClose");
    }
    void performCommand(const QString &command, const QVariant &argument) override
    {
        performed << command + QLatin1Char(' ') + argument.toString();
    }
    bool validateCommand(const QString &) const override { return enabled; }

    bool enabled = true;
    QStringList performed;
};

// The items a menu shows: their titles, "-" for a separator, "(off)" after
// a disabled item. As the menu draws them, separators at either end or
// next to each other collapse.
QStringList items(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (!action->isSeparator())
            result << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        else if (!result.isEmpty() && result.last() != QLatin1String("-"))
            result << QStringLiteral("-");
    }
    if (!result.isEmpty() && result.last() == QLatin1String("-"))
        result.removeLast();
    return result;
}

class KLMenuFactoryTest : public KLAppControllerFixture
{
protected:
    void SetUp() override
    {
        KLAppControllerFixture::SetUp();
        factory = std::make_unique<KLMenuFactory>(controller.get(), appWindows);
        factory->router().setActiveWindowSource([this] { return active; });
        bar = factory->installMenuBar(&window);
    }
    void TearDown() override
    {
        factory.reset();
        KLAppControllerFixture::TearDown();
    }

    QMenu *menu(const char *name) const { return bar->findChild<QMenu *>(QLatin1String(name)); }
    // What the window's menus show once validated, as the user opens them.
    QStringList opened(const char *name)
    {
        QMenu *found = menu(name);
        emit found->aboutToShow();
        return items(found);
    }

    KLAppWindows appWindows;
    QMainWindow window;
    QWidget *active = nullptr;
    std::unique_ptr<KLMenuFactory> factory;
    QMenuBar *bar = nullptr;
};

// The menu bar's menus and items in English, enabled once launching is
// over; the online help and the product page show only with an address;
// the list commands without a preset or a document are disabled.
TEST_F(KLMenuFactoryTest, MenuBarTitlesAndEnabledStates)
{
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles,
        QStringList({ QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Document"),
            QStringLiteral("Person"), QStringLiteral("Window"), QStringLiteral("Help") }));
    EXPECT_EQ(opened(KLMenuFactory::fileMenuName),
        QStringList({ QStringLiteral("New Family File…"), QStringLiteral("Open…"),
            QStringLiteral("Clear Recent Files"), QStringLiteral("-"),
            QStringLiteral("Import GEDCOM File… (off)"), QStringLiteral("Export GEDCOM File… (off)"),
            QStringLiteral("Publish in the Publishing Application… (off)"),
            QStringLiteral("Import a Family File… (off)"),
            QStringLiteral("Export to a New Family File… (off)"), QStringLiteral("Synchronise… (off)"),
            QStringLiteral("-"), QStringLiteral("Close Window"), QStringLiteral("Save (off)"),
            QStringLiteral("Save As… (off)"), QStringLiteral("Revert to Saved (off)"), QStringLiteral("-"),
            QStringLiteral("Quit Kinloom") }));
    EXPECT_EQ(opened(KLMenuFactory::editMenuName),
        QStringList({ QStringLiteral("Undo (off)"), QStringLiteral("Redo (off)"), QStringLiteral("-"),
            QStringLiteral("Cut (off)"), QStringLiteral("Copy (off)"), QStringLiteral("Paste (off)"),
            QStringLiteral("Select All (off)"), QStringLiteral("-"), QStringLiteral("Preferences…") }));
    // The side panels' items wait for a document window.
    EXPECT_EQ(opened(KLMenuFactory::windowMenuName),
        QStringList({ QStringLiteral("Home Page"), QStringLiteral("-"),
            QStringLiteral("Hide Left Palettes (off)"), QStringLiteral("Hide Right Palettes (off)") }));
    // The online help is there, and enabled, without its address too.
    EXPECT_EQ(opened(KLMenuFactory::helpMenuName),
        QStringList({ QStringLiteral("Kinloom Help"), QStringLiteral("-"), QStringLiteral("Kinloom Web Site"),
            QStringLiteral("Kinloom Support"), QStringLiteral("Welcome Video") }));
    EXPECT_EQ(opened(KLMenuFactory::documentMenuName),
        QStringList({ QStringLiteral("List of Individuals… (off)"), QStringLiteral("Ancestry List… (off)"),
            QStringLiteral("Descendancy List… (off)"), QStringLiteral("List of Events… (off)"),
            QStringLiteral("Birthday List… (off)"), QStringLiteral("List of Unions… (off)"),
            QStringLiteral("Quick List… (off)"), QStringLiteral("-"), QStringLiteral("New Tree… (off)"),
            QStringLiteral("New Card… (off)"), QStringLiteral("New Family Book… (off)") }));
    // The centre person's commands wait for a document window.
    EXPECT_EQ(opened(KLMenuFactory::personMenuName),
        QStringList(
            { QStringLiteral("Edit Address… (off)"), QStringLiteral("Merge with Another Person… (off)") }));

    KLWebAddresses::setAddressForKey(
        *defaults, QStringLiteral("LienAide"), QStringLiteral("https://help.example"));
    KLWebAddresses::setAddressForKey(
        *defaults, QStringLiteral("SiteKinloom"), QStringLiteral("https://site.example"));
    const QStringList help = opened(KLMenuFactory::helpMenuName);
    EXPECT_EQ(help.first(), QStringLiteral("Kinloom Help"));
    EXPECT_EQ(help.last(), QStringLiteral("New Versions on the Web Site…"));

    // A chosen web command opens its address.
    KLScriptedDesktopServices desktop;
    factory->actions().action(QStringLiteral("miseAJourAuto"))->trigger();
    EXPECT_EQ(desktop.openedUrls, QList<QUrl>({ QUrl(QStringLiteral("https://site.example")) }));
}

// Every command is disabled while launching and while a fake-modal window
// is up, which the menus learn as the level opens and ends.
TEST_F(KLMenuFactoryTest, ValidationWhileLaunchingAndUnderFakeModal)
{
    QAction *open = factory->actions().action(QStringLiteral("openKinloom"));
    QAction *preferences = factory->actions().action(QStringLiteral("preferences"));
    controller->applicationWillFinishLaunching();
    EXPECT_EQ(opened(KLMenuFactory::fileMenuName).at(1), QStringLiteral("Open… (off)"));
    controller->applicationDidFinishLaunching();
    EXPECT_EQ(opened(KLMenuFactory::fileMenuName).at(1), QStringLiteral("Open…"));

    services.fauxModal = true;
    KLNotificationCenter::defaultCenter().post(KLFauxModalHasChanged);
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(preferences->isEnabled());
    // A command chosen by its shortcut meanwhile does not run.
    KLScriptedDesktopServices desktop;
    KLWebAddresses::setAddressForKey(
        *defaults, QStringLiteral("SiteKinloom"), QStringLiteral("https://site.example"));
    EXPECT_FALSE(factory->router().perform(QStringLiteral("accesSiteKinloom")));
    EXPECT_TRUE(desktop.openedUrls.isEmpty());

    services.fauxModal = false;
    KLNotificationCenter::defaultCenter().post(KLFauxModalHasChanged);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(preferences->isEnabled());
}

// The list commands follow the presets: a sub-menu with several, one item
// with one; their choice goes to the active window's target with the
// preset file, and other commands fall back to the application.
TEST_F(KLMenuFactoryTest, PresetSubmenusReachTheActiveWindow)
{
    QTemporaryDir presets;
    const QString folder = presets.filePath(QStringLiteral("Documents/Liste d'individus"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/A.kdx"), "a");
    writeFile(folder + QStringLiteral("/B.kdx"), "b");
    const QString quick = presets.filePath(QStringLiteral("Documents/Liste eclair"));
    ASSERT_TRUE(QDir().mkpath(quick));
    writeFile(quick + QStringLiteral("/Rapide.kdx"), "r");
    controller->setBuiltInPresetsRoot(presets.filePath(QStringLiteral("Documents")));
    controller->loadMenuDocuments();
    factory->setListCommands(controller->listCommands());

    QWidget documentWindow;
    FakeWindowTarget target;
    factory->router().setTarget(&documentWindow, &target);
    active = &documentWindow;

    const QStringList document = opened(KLMenuFactory::documentMenuName);
    EXPECT_EQ(document.first(), QStringLiteral("List of Individuals"));
    EXPECT_EQ(document.at(6), QStringLiteral("xxxKLLOC_LISTES_7_Rapide_MENU…"));
    // The new tree, card and book are the document's own commands, not the window's.
    EXPECT_EQ(document.mid(7),
        QStringList({ QStringLiteral("-"), QStringLiteral("New Tree… (off)"),
            QStringLiteral("New Card… (off)"), QStringLiteral("New Family Book… (off)") }));
    EXPECT_EQ(document.at(1), QStringLiteral("Ancestry List… (off)"));
    QAction *individus = factory->actions().listActions().first();
    ASSERT_NE(individus->menu(), nullptr);
    EXPECT_EQ(items(individus->menu()),
        QStringList(
            { QStringLiteral("xxxKLLOC_LISTES_1_A_MENU…"), QStringLiteral("xxxKLLOC_LISTES_1_B_MENU…") }));

    individus->menu()->actions().at(1)->trigger();
    factory->actions().listActions().last()->trigger();
    EXPECT_EQ(target.performed,
        QStringList(
            { QStringLiteral("showListeIndividus ") + QDir(folder).absoluteFilePath(QStringLiteral("B.kdx")),
                QStringLiteral("showListeEclair ")
                    + QDir(quick).absoluteFilePath(QStringLiteral("Rapide.kdx")) }));

    // The window's target decides its commands' enabling.
    target.enabled = false;
    EXPECT_EQ(opened(KLMenuFactory::documentMenuName).at(6),
        QStringLiteral("xxxKLLOC_LISTES_7_Rapide_MENU… (off)"));
    EXPECT_EQ(items(individus->menu()).first(), QStringLiteral("xxxKLLOC_LISTES_1_A_MENU… (off)"));
    EXPECT_EQ(opened(KLMenuFactory::fileMenuName).at(11), QStringLiteral("Close Window (off)"));

    // Commands it does not handle reach the application.
    KLScriptedAlertService alerts;
    factory->actions().action(QStringLiteral("accesVideoAccueil"))->trigger();
    EXPECT_EQ(alerts.requests.size(), 1);

    // Without a target of its own the front window leaves the list
    // commands to the application: disabled while no document is open.
    active = nullptr;
    EXPECT_EQ(opened(KLMenuFactory::documentMenuName).at(6),
        QStringLiteral("xxxKLLOC_LISTES_7_Rapide_MENU… (off)"));
    EXPECT_FALSE(factory->router().perform(QStringLiteral("showListeEclair")));
    EXPECT_EQ(target.performed.size(), 2);

    // They go to the current document's main window (the program's own
    // wiring test runs them from the home page); a document that has no
    // window takes none, and nothing is shown.
    controller->documents().addDocument(std::make_unique<MyDocument>());
    EXPECT_EQ(opened(KLMenuFactory::documentMenuName).at(6),
        QStringLiteral("xxxKLLOC_LISTES_7_Rapide_MENU… (off)"));
    EXPECT_FALSE(factory->router().perform(QStringLiteral("showListeEclair")));
    EXPECT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(target.performed.size(), 2);
}

// A preset named with "&" shows it as it is, not as a mnemonic mark.
TEST_F(KLMenuFactoryTest, PresetTitlesShowAmpersands)
{
    const QString users = KLVTL_URL::urlDirUserAppSupportDocumentsForTypeListe(6).toLocalFile();
    const auto rebuild = [this] {
        controller->loadMenuDocuments();
        factory->setListCommands(controller->listCommands());
        return factory->actions().action(QStringLiteral("showListeUnion"));
    };
    // The built-in preset of the unions list comes first, under its own
    // name; the user's presets follow it.
    writeFile(users + QStringLiteral("/Smith & Jones.kdx"), "preset");
    writeFile(users + QStringLiteral("/B&B.kdx"), "preset");
    QMenu *submenu = rebuild()->menu();
    QDir(users).removeRecursively();
    ASSERT_NE(submenu, nullptr);
    const QStringList titles = items(submenu);
    ASSERT_GE(titles.size(), 3);
    EXPECT_FALSE(titles.first().startsWith(QLatin1String("xxx"))) << titles.first().toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("B&&B…")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Smith && Jones…")));
}

// Under English, an item tagged French-only stays hidden through the
// validation passes; the list commands' negative tags stay shown.
TEST_F(KLMenuFactoryTest, FrenchOnlyItemsStayHidden)
{
    QAction *video = factory->actions().action(QStringLiteral("accesVideoAccueil"));
    KLMenuPruning::setTag(video, 65536);
    QMainWindow other;
    factory->installMenuBar(&other);
    const QStringList help = opened(KLMenuFactory::helpMenuName);
    EXPECT_FALSE(help.contains(QStringLiteral("Welcome Video")));
    EXPECT_TRUE(opened(KLMenuFactory::documentMenuName).contains(QStringLiteral("Ancestry List… (off)")));
}

// The close command asks the windows to close the active window, which
// closes as its close button would.
TEST_F(KLMenuFactoryTest, CloseClosesTheActiveWindow)
{
    factory->actions().action(QStringLiteral("customClose"))->trigger();
    EXPECT_EQ(services.entries(QStringLiteral("close")), QStringList({ QStringLiteral("close key window") }));

    window.show();
    window.activateWindow();
    ASSERT_TRUE(klWaitFor([this] { return QApplication::activeWindow() == &window; }));
    appWindows.closeKeyWindow();
    EXPECT_FALSE(window.isVisible());
}

// A target that handles one command.
class OneCommandTarget : public KLCommandTarget
{
public:
    explicit OneCommandTarget(QString command)
        : m_command(std::move(command))
    {
    }
    bool handlesCommand(const QString &command) const override { return command == m_command; }
    void performCommand(const QString &, const QVariant &) override { }

private:
    QString m_command;
};

// A list or tree window passes what it does not handle itself on to its
// document's main window, and what neither handles goes to the
// application. Once the front window has closed, the one that was in front
// before it takes the commands until the platform activates another.
TEST_F(KLMenuFactoryTest, CommandsGoFromTheFrontWindowToItsDocumentThenToTheApplication)
{
    QWidget main, list, tree;
    for (QWidget *shown : { &main, &list, &tree })
        shown->show();
    FakeWindowTarget document;
    OneCommandTarget zoom(QStringLiteral("zoomPlus"));
    KLCommandRouter &router = factory->router();
    router.setTarget(&main, &document);
    router.setTarget(&list, nullptr, &main);
    router.setTarget(&tree, &zoom, &main);
    const QString list7 = QStringLiteral("showListeEclair");
    const QString web = QStringLiteral("accesVideoAccueil");
    const QString zoomPlus = QStringLiteral("zoomPlus");

    for (QWidget *front : { &tree, &main, &list }) {
        active = front;
        SCOPED_TRACE(front == &list ? "list" : front == &tree ? "tree" : "main");
        EXPECT_EQ(router.activeWindow(), front);
        EXPECT_EQ(router.targetFor(list7), &document) << "the document's own";
        EXPECT_EQ(router.targetFor(web), router.applicationTarget()) << "the application's";
        EXPECT_EQ(router.targetFor(zoomPlus), front == &tree ? &zoom : nullptr) << "the tree window's own";
    }
    EXPECT_TRUE(router.perform(list7, QStringLiteral("preset")));
    EXPECT_EQ(document.performed, QStringList { QStringLiteral("showListeEclair preset") });

    // The list window closes: no window is active, or the platform still
    // names the closed one.
    list.hide();
    for (QWidget *reported : { static_cast<QWidget *>(nullptr), &list }) {
        active = reported;
        EXPECT_EQ(router.activeWindow(), &main) << "the one in front before it";
        EXPECT_EQ(router.targetFor(list7), &document);
    }

    // A tree window whose family file has closed keeps its own commands
    // and leaves the rest to the application.
    active = &tree;
    router.setTarget(&main, nullptr);
    EXPECT_EQ(router.targetFor(zoomPlus), &zoom);
    EXPECT_EQ(router.targetFor(list7), router.applicationTarget());
    router.setTarget(&tree, nullptr);
    router.setTarget(&list, nullptr);
}

// A window's target that keeps its changes on an undo manager of its own.
class UndoingTarget : public KLCommandTarget
{
public:
    bool handlesCommand(const QString &) const override { return false; }
    void performCommand(const QString &, const QVariant &) override { }
    KLUndoManager *undoManager() const override { return &manager; }

    mutable KLUndoManager manager;
};

// The Edit menu acts on the focused field: Cut, Copy, Paste and Select All
// on its text, Undo and Redo on its typing while it has some, titled
// "Undo Typing"; with no typing to take back they take back the window's
// last change by its name, from the menu and from the Undo key alike.
TEST_F(KLMenuFactoryTest, EditCommandsActOnTheFocusedFieldThenOnTheWindowsChanges)
{
    auto *field = new QLineEdit(&window);
    window.setCentralWidget(field);
    UndoingTarget target;
    factory->router().setTarget(&window, &target);
    active = &window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(klWaitFor([this] { return QApplication::activeWindow() == &window; }));
    field->setFocus();
    QApplication::clipboard()->clear();

    QStringList undone;
    target.manager.registerUndoWithTarget(&target, [&undone] { undone << QStringLiteral("birth date"); });
    target.manager.setActionName(QStringLiteral("New Person"));
    // As the user chooses an item: the menu opens, then the item runs.
    const auto run = [this](const char *command) {
        opened(KLMenuFactory::editMenuName);
        factory->actions().action(QLatin1String(command))->trigger();
    };
    EXPECT_EQ(opened(KLMenuFactory::editMenuName).mid(0, 7),
        QStringList({ QStringLiteral("Undo New Person"), QStringLiteral("Redo (off)"), QStringLiteral("-"),
            QStringLiteral("Cut (off)"), QStringLiteral("Copy (off)"), QStringLiteral("Paste (off)"),
            QStringLiteral("Select All (off)") }));

    QTest::keyClicks(field, QStringLiteral("Anne"));
    EXPECT_EQ(opened(KLMenuFactory::editMenuName).first(), QStringLiteral("Undo Typing"));
    run("selectAll");
    EXPECT_EQ(field->selectedText(), QStringLiteral("Anne"));
    run("copy");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Anne"));
    run("cut");
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(opened(KLMenuFactory::editMenuName).at(5), QStringLiteral("Paste"));
    run("paste");
    run("paste");
    EXPECT_EQ(field->text(), QStringLiteral("AnneAnne"));
    run("undo");
    EXPECT_EQ(field->text(), QStringLiteral("Anne"));
    EXPECT_TRUE(undone.isEmpty());

    // A field with nothing to take back lets the key undo the change.
    field->setText(QStringLiteral("Anne"));
    EXPECT_EQ(opened(KLMenuFactory::editMenuName).first(), QStringLiteral("Undo New Person"));
    QTest::keySequence(field, QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(undone, QStringList({ QStringLiteral("birth date") }));
    EXPECT_EQ(field->text(), QStringLiteral("Anne"));
    EXPECT_EQ(opened(KLMenuFactory::editMenuName).first(), QStringLiteral("Undo (off)"));

    // A read-only field can be copied from, not cut or pasted into.
    field->setReadOnly(true);
    field->selectAll();
    const QStringList readOnly = opened(KLMenuFactory::editMenuName);
    EXPECT_EQ(readOnly.mid(3, 3),
        QStringList({ QStringLiteral("Cut (off)"), QStringLiteral("Copy"), QStringLiteral("Paste (off)") }));
    // A password field gives nothing away.
    field->setReadOnly(false);
    field->setEchoMode(QLineEdit::Password);
    field->selectAll();
    EXPECT_EQ(opened(KLMenuFactory::editMenuName).mid(3, 2),
        QStringList({ QStringLiteral("Cut (off)"), QStringLiteral("Copy (off)") }));
    factory->router().setTarget(&window, nullptr);
}

// The home page gets its menu bar when it is made.
TEST(KLAppWindowsMenus, HomePageHasTheMenuBar)
{
    KLAppWindows windows;
    windows.createHomePage();
    ASSERT_NE(windows.homePage(), nullptr);
    QMenuBar *bar = windows.homePage()->menuBar();
    EXPECT_EQ(bar->actions().size(), 6);
    EXPECT_NE(bar->findChild<QMenu *>(QLatin1String(KLMenuFactory::documentMenuName)), nullptr);
}

} // namespace
