/*
 * Builds the windows' menu bars from one shared set of actions, dispatches triggered commands and
 * keeps the items' titles, enabled state and visibility current. A triggered command goes to the
 * edit commands if it is one of theirs, else to the router, which finds the target. Validation
 * asks the same targets; it runs when a menu is about to open, when the fake-modal state changes,
 * and on the next turn of the event loop after a change of focus window or database. As the
 * actions are shared, their state describes the front window rather than the window whose bar
 * holds them.
 */
#include "Application/Fenetres/KLMenuFactory.h"

#include "Application/Fenetres/KLMenuPruning.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Application/KLAppController.h"
#include "MainDocument/KLDocumentWindow.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

// Used as object names, which stay the same whatever language the titles are shown in.
const char *const KLMenuFactory::fileMenuName = "menuFichier";
const char *const KLMenuFactory::editMenuName = "menuEdition";
const char *const KLMenuFactory::documentMenuName = "menuDocument";
const char *const KLMenuFactory::personMenuName = "menuIndividu";
const char *const KLMenuFactory::windowMenuName = "menuFenetre";
const char *const KLMenuFactory::helpMenuName = "menuAide";

namespace
{

QPointer<KLMenuFactory> &currentFactory()
{
    // A guarded pointer, so current() gives null before a factory exists and after it is
    // destroyed. The factory constructed last takes the place.
    static QPointer<KLMenuFactory> factory;
    return factory;
}

} // namespace

KLMenuFactory *KLMenuFactory::current()
{
    return currentFactory();
}

// The edit commands receive functions rather than values, so the active window and its undo
// manager can be looked up at the time of use.
KLMenuFactory::KLMenuFactory(KLAppController *controller, KLAppWindows &windows, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_commands(controller, windows)
    , m_edit([this] { return m_router.activeWindow(); }, [this] { return frontUndoManager(); })
{
    m_router.setApplicationTarget(&m_commands);
    // With the home page in front, the list commands go to the current
    // document, as they would from its main window.
    m_commands.setDocumentTarget([this]() -> KLCommandTarget * {
        // Looked up on each call because the current document changes. Without a controller, a
        // document or a main window there is no target.
        QWidget *main = mainWindowOf(m_controller ? m_controller->currentDoc() : nullptr);
        return main ? m_router.targetOf(main) : nullptr;
    });
    currentFactory() = this;
    connect(&m_actions, &KLAppActions::commandTriggered, this,
        [this](const QString &command, const QString &representedObject) {
            // Edit commands return here and never reach the router.
            if (KLEditCommands::isEditCommand(command)) {
                m_edit.perform(command);
                return;
            }
            // An empty represented object becomes an invalid QVariant, so the target receives no
            // value rather than an empty string.
            m_router.perform(command, representedObject.isEmpty() ? QVariant() : QVariant(representedObject));
        });
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLFauxModalHasChanged, nullptr, [this](const KLNotification &) { validateAllWindows(); });
    // The shortcuts follow the front window and its document as the menus
    // do: a disabled action takes no key, so the actions are validated again
    // when another window comes to the front and when a file changes.
    m_edit.setBeforeKey([this] { validateEditActions(); });
    // Starting a pending timer again only restarts it, so a burst of changes within one turn of
    // the event loop ends in a single validation.
    m_validation.setSingleShot(true);
    m_validation.setInterval(0);
    connect(&m_validation, &QTimer::timeout, this, &KLMenuFactory::validateAllWindows);
    KLNotificationCenter::defaultCenter().addObserver(
        this, KLDatabaseHasChanged, nullptr, [this](const KLNotification &) { m_validation.start(); });
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { m_validation.start(); });
    // Only the Edit menu's standard commands follow the focused field.
    if (qApp)
        connect(qApp, &QApplication::focusChanged, this, &KLMenuFactory::validateEditActions);
}

KLMenuFactory::~KLMenuFactory()
{
    // The observers registered in the constructor capture this, so they must not outlive the
    // factory.
    KLNotificationCenter::defaultCenter().removeObserver(this);
}

KLUndoManager *KLMenuFactory::frontUndoManager() const
{
    // The family file's when its main window is in front, else the window
    // controller's own.
    if (KLCommandTarget *target = m_router.activeTarget(); target && target->undoManager())
        return target->undoManager();
    QWidget *active = m_router.activeWindow();
    // The active widget may be a child, hence the step up to its window. A window that is not a
    // KLWindow, or has no controller, yields no undo manager.
    const auto *window = active ? qobject_cast<const KLWindow *>(active->window()) : nullptr;
    return window && window->winController() ? window->winController()->undoManager() : nullptr;
}

void KLMenuFactory::validateEditAction(QAction *action, const QString &command)
{
    const KLEditCommands::State state = m_edit.validate(command);
    action->setText(state.title);
    action->setEnabled(state.enabled);
}

void KLMenuFactory::validateEditActions()
{
    for (const QString &command : KLAppActions::editCommands()) {
        // The list also describes the menu, so it may hold empty entries for separators and
        // commands that m_edit does not handle; both are passed over.
        if (QAction *action = KLEditCommands::isEditCommand(command) ? m_actions.action(command) : nullptr)
            validateEditAction(action, command);
    }
}

QList<QAction *> KLMenuFactory::actionsFor(const QStringList &commands, QMenu *owner) const
{
    // The result keeps the order of the commands. A command without an action is left out
    // silently, so the menu can be shorter than the list.
    QList<QAction *> actions;
    for (const QString &command : commands) {
        if (command.isEmpty()) {
            // Separators belong to the menu: the shared actions do not.
            auto *separator = new QAction(owner);
            separator->setSeparator(true);
            actions << separator;
        } else if (QAction *action = m_actions.action(command)) {
            actions << action;
        }
    }
    return actions;
}

QMenu *KLMenuFactory::addMenu(QMenuBar *bar, QMainWindow *window, const char *name, const char *titleKey,
    const QList<QAction *> &actions)
{
    QMenu *menu = bar->addMenu(KLStringCat::localizedStringForKey(QLatin1String(titleKey)));
    menu->setObjectName(QLatin1String(name));
    menu->addActions(actions);
    // The connection's context is the factory, which can outlive the window, so the window is held
    // weakly. Opening one menu validates the whole bar.
    QPointer<QMainWindow> owner(window);
    connect(menu, &QMenu::aboutToShow, this, [this, owner] {
        if (owner)
            validateWindow(owner);
    });
    return menu;
}

QMenuBar *KLMenuFactory::installMenuBar(QMainWindow *window)
{
    auto *bar = new QMenuBar(window);
    const auto add = [&](const char *name, const char *titleKey, const QStringList &commands) {
        // The menu is created empty first because its separators need it as their parent.
        QMenu *menu = addMenu(bar, window, name, titleKey, {});
        menu->addActions(actionsFor(commands, menu));
    };
    add(fileMenuName, "KLLOC_MENU_FICHIER", KLAppActions::fileCommands());
    add(editMenuName, "KLLOC_MENU_EDITION", KLAppActions::editCommands());
    // The list actions come first in this menu, followed by the document commands.
    QMenu *document = addMenu(bar, window, documentMenuName, "KLLOC_MENU_DOCUMENT", m_actions.listActions());
    document->addActions(actionsFor(KLAppActions::documentCommands(), document));
    add(personMenuName, "KLLOC_MENU_INDIVIDU", KLAppActions::personCommands());
    add(windowMenuName, "KLLOC_MENU_FENETRE", KLAppActions::windowCommands());
    add(helpMenuName, "KLLOC_MENU_AIDE", KLAppActions::helpCommands());
    // Must come before validateWindow(), which reads the bar back through window->menuBar().
    // QMainWindow deletes the bar it had before.
    window->setMenuBar(bar);
    KLMenuPruning::hideFrenchOnlyItems(bar, KLLocaleCat::currentAppLanguage());

    // Entries of destroyed windows have turned null and are dropped here. A window given a second
    // bar is still listed once.
    m_windows.removeAll(nullptr);
    if (!m_windows.contains(window))
        m_windows << window;
    validateWindow(window);
    return bar;
}

void KLMenuFactory::setDocumentWindowTarget(QWidget *window, KLCommandTarget *target, MyDocument *document)
{
    // The document's own commands are those of its main window's target.
    m_router.setTarget(window, target, mainWindowOf(document));
}

QWidget *KLMenuFactory::mainWindowOf(MyDocument *document)
{
    // The cast gives null when the document has no window yet or one that is not a
    // KLWindowController, and callers then get no main window.
    auto *main = document ? dynamic_cast<KLWindowController *>(document->documentWindow()) : nullptr;
    return main ? main->window() : nullptr;
}

void KLMenuFactory::validateAllWindows()
{
    m_windows.removeAll(nullptr);
    for (const QPointer<QMainWindow> &window : std::as_const(m_windows))
        validateWindow(window);
}

void KLMenuFactory::validateWindow(QMainWindow *window)
{
    if (!window)
        return;
    for (QAction *top : window->menuBar()->actions()) {
        // An entry of the bar without a menu has nothing to validate.
        if (QMenu *menu = top->menu())
            validateMenu(menu);
    }
}

void KLMenuFactory::validateMenu(QMenu *menu)
{
    // Works in two passes. The first gathers one state for each action, separators included, so
    // that items.at(i) always belongs to actions.at(i); the second applies the states. Skipping an
    // action in the first pass would shift every state after it.
    const QList<QAction *> actions = menu->actions();
    QList<KLAppController::MenuItemState> items;
    for (QAction *action : actions) {
        KLAppController::MenuItemState item;
        item.action = KLAppActions::commandOf(action);
        item.tag = KLAppActions::tagOf(action);
        // The present state is the starting value: an action without a command keeps it unless the
        // controller changes it.
        item.enabled = action->isEnabled();
        KLCommandTarget *target = item.action.isEmpty() ? nullptr : m_router.targetFor(item.action);
        // The controller decides its own commands; a window or document, and
        // the front document's list commands, decide theirs.
        item.controllerTarget = target == &m_commands && !KLAppCommands::isDocumentCommand(item.action);
        // A command that finds no target is disabled. The tag goes along so that a target can
        // judge the items of one command separately.
        if (!item.controllerTarget && !item.action.isEmpty())
            item.enabled = target && target->validateMenuItem(item.action, item.tag);
        items << item;
    }
    if (m_controller) {
        m_controller->validateMenuItems(items);
    } else {
        // With no controller, the commands it would have decided are disabled and the others keep
        // the answer of their target.
        for (KLAppController::MenuItemState &item : items)
            item.enabled = item.enabled && !item.controllerTarget;
    }

    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        if (action->isSeparator())
            continue;
        const QString &command = items.at(i).action;
        // Overrides the state gathered above, since m_edit decides both title and enabled state
        // for these commands.
        if (KLEditCommands::isEditCommand(command)) {
            validateEditAction(action, command);
            continue;
        }
        // A list command without a preset has nothing to run.
        if (m_actions.listActions().contains(action) && !KLAppActions::hasPresets(action)) {
            action->setEnabled(false);
            continue;
        }
        // Only visibility is settled here; the enabled state is still set further down.
        if (KLAppCommands::needsWebAddress(command))
            action->setVisible(m_commands.isCommandVisible(command));
        // A list command with a sub-menu opens it whatever the front window:
        // its presets are validated one by one.
        if (QMenu *submenu = action->menu()) {
            // The item is enabled even if its own state says otherwise, because a disabled item
            // could not open its sub-menu. The recursion then runs both passes on the presets.
            action->setEnabled(true);
            validateMenu(submenu);
            continue;
        }
        action->setEnabled(items.at(i).enabled);
    }
}
