/*
 * Makes the program's commands into actions, found again by command name, and reports each use
 * through one signal, commandTriggered, with the command and its represented object. Plain
 * commands come from a table; the list commands, tags -1 to -7, start disabled and are then
 * refreshed by setListCommands with a title, a state and a sub-menu of presets. A preset emits the
 * command of its parent action, so a receiver handles both alike. The static lists give the order
 * of the menus by name. The actions are children of this object, while the sub-menus are tracked
 * and deleted by hand.
 */
#include "Application/Fenetres/KLAppActions.h"

#include "Application/Fenetres/KLMenuPruning.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLDescribedMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace
{

struct CommandTitle {
    const char *command;
    const char *titleKey;
    QKeySequence::StandardKey shortcut;
};

// The names must match those of the static lists below letter for letter, as action() gives null
// for a name without a row. The order of rows does not set the order of the menus. UnknownKey
// means no shortcut.
const CommandTitle kCommands[] = {
    { "newSQLDocument", "KLLOC_MENU_NOUVEAU", QKeySequence::New },
    { "openKinloom", "KLLOC_MENU_OUVRIR", QKeySequence::Open },
    { "clearRecentDocuments", "KLLOC_MENU_EFFACER_RECENTS", QKeySequence::UnknownKey },
    { "importGedcom", "KLLOC_MENU_IMPORT_GEDCOM", QKeySequence::UnknownKey },
    { "exportGedcom", "KLLOC_MENU_EXPORT_GEDCOM", QKeySequence::UnknownKey },
    { "publicationQZ", "KLLOC_MENU_PUBLICATION_QZ", QKeySequence::UnknownKey },
    { "importKinloom", "KLLOC_MENU_IMPORT_KINLOOM", QKeySequence::UnknownKey },
    { "exportKinloom", "KLLOC_MENU_EXPORT_KINLOOM", QKeySequence::UnknownKey },
    { "synchronise", "KLLOC_MENU_SYNCHRONISER", QKeySequence::UnknownKey },
    { "customClose", "KLLOC_MENU_FERMER", QKeySequence::Close },
    { "saveDocument", "KLLOC_MENU_ENREGISTRER", QKeySequence::Save },
    { "saveDocumentAs", "KLLOC_MENU_ENREGISTRER_SOUS", QKeySequence::SaveAs },
    { "revertDocumentToSaved", "KLLOC_MENU_REVENIR", QKeySequence::UnknownKey },
    { "terminate", "KLLOC_MENU_QUITTER", QKeySequence::Quit },
    // Undo and Redo take the title of what they take back as the menu shows.
    { "undo", "KLLOC_MENU_ANNULER", QKeySequence::Undo },
    { "redo", "KLLOC_MENU_RETABLIR", QKeySequence::Redo },
    { "cut", "KLLOC_MENU_COUPER", QKeySequence::Cut },
    { "copy", "KLLOC_MENU_COPIER", QKeySequence::Copy },
    { "paste", "KLLOC_MENU_COLLER", QKeySequence::Paste },
    { "selectAll", "KLLOC_MENU_TOUT_SELECTIONNER", QKeySequence::SelectAll },
    { "preferences", "KLLOC_MENU_PREFERENCES", QKeySequence::Preferences },
    // The document's commands.
    { "creerArbre", "KLLOC_MENU_CREER_ARBRE", QKeySequence::UnknownKey },
    { "creerFiche", "KLLOC_MENU_CREER_FICHE", QKeySequence::UnknownKey },
    { "creerLivre", "KLLOC_MENU_CREER_LIVRE", QKeySequence::UnknownKey },
    // The centre person's commands.
    { "editAdresse", "KLLOC_MENU_MODIFIER_ADRESSE", QKeySequence::UnknownKey },
    { "fusionAvecPC", "KLLOC_MENU_FUSION_PC", QKeySequence::UnknownKey },
    { "showHomePage", "KLLOC_MENU_PAGE_ACCUEIL", QKeySequence::UnknownKey },
    { "launchPdfHelp", "KLLOC_MENU_AIDE_EN_LIGNE", QKeySequence::HelpContents },
    { "accesSiteKinloom", "KLLOC_MENU_SITE_KINLOOM", QKeySequence::UnknownKey },
    { "accesAssistanceKinloom", "KLLOC_MENU_ASSISTANCE_KINLOOM", QKeySequence::UnknownKey },
    { "accesVideoAccueil", "KLLOC_MENU_VIDEO_ACCUEIL", QKeySequence::UnknownKey },
    { "miseAJourAuto", "KLLOC_MENU_MISE_A_JOUR", QKeySequence::UnknownKey },
    // Their titles follow the front document's side panels (hide while shown).
    { "showHideLeftPanel", "KLLOC_LEFT_PALETTE_HIDE", QKeySequence::UnknownKey },
    { "showHideRightPanel", "KLLOC_RIGHT_PALETTE_HIDE", QKeySequence::UnknownKey },
};

// The property is written on a list action and read on whichever action is triggered, preset or
// not.
const QLatin1String kRepresentedObject("representedObject");

// A title shown as it is: a preset named after its file may hold "&",
// which a menu would otherwise take for a mnemonic mark.
QString menuText(QString title)
{
    // The title is taken by value, so the caller's text is untouched: "A & B" is returned as "A &&
    // B".
    return title.replace(QLatin1Char('&'), QLatin1String("&&"));
}
const char kHasPresets[] = "hasPresets";

} // namespace

KLAppActions::KLAppActions(QObject *parent)
    : QObject(parent)
{
    for (const CommandTitle &entry : kCommands) {
        QAction *action = make(QLatin1String(entry.command), QLatin1String(entry.titleKey));
        // A standard key may stand for several key sequences on a platform; setShortcuts takes
        // them all.
        if (entry.shortcut != QKeySequence::UnknownKey)
            action->setShortcuts(entry.shortcut);
    }
    // The Document menu shows the list commands by their tags, -1 first.
    for (int tag = -1; tag >= -7; --tag) {
        // Each of the seven tags must have a kind, since it is used directly.
        const KLListCommands::Kind *kind = KLListCommands::kindForTag(tag);
        QAction *action = make(kind->command, kind->titleKey, tag);
        // Goes through setListCommand like any later refresh, so the action has its properties and
        // its disabled state from the start, and a title ending in an ellipsis.
        KLListCommand none;
        none.command = kind->command;
        none.item.tag = tag;
        none.item.title = action->text() + QStringLiteral("…");
        none.item.enabled = false;
        setListCommand(action, none);
        m_listActions << action;
    }
}

KLAppActions::~KLAppActions()
{
    // QAction::setMenu takes no ownership, so the sub-menus left are deleted here. The QPointer is
    // null for one that is already gone, and deleting null does nothing.
    for (const QPointer<QMenu> &menu : std::as_const(m_submenus))
        delete menu.data();
}

const QStringList &KLAppActions::fileCommands()
{
    // An empty string is a break between groups, not a command: action() has nothing under it.
    static const QStringList commands { QStringLiteral("newSQLDocument"), QStringLiteral("openKinloom"),
        QStringLiteral("clearRecentDocuments"), QString(), QStringLiteral("importGedcom"),
        QStringLiteral("exportGedcom"), QStringLiteral("publicationQZ"), QStringLiteral("importKinloom"),
        QStringLiteral("exportKinloom"), QStringLiteral("synchronise"), QString(),
        QStringLiteral("customClose"), QStringLiteral("saveDocument"), QStringLiteral("saveDocumentAs"),
        QStringLiteral("revertDocumentToSaved"), QString(), QStringLiteral("terminate") };
    return commands;
}

const QStringList &KLAppActions::editCommands()
{
    static const QStringList commands { QStringLiteral("undo"), QStringLiteral("redo"), QString(),
        QStringLiteral("cut"), QStringLiteral("copy"), QStringLiteral("paste"), QStringLiteral("selectAll"),
        QString(), QStringLiteral("preferences") };
    return commands;
}

const QStringList &KLAppActions::documentCommands()
{
    // Starts with a break, which sets these commands apart from whatever precedes them.
    static const QStringList commands { QString(), QStringLiteral("creerArbre"), QStringLiteral("creerFiche"),
        QStringLiteral("creerLivre") };
    return commands;
}

const QStringList &KLAppActions::personCommands()
{
    static const QStringList commands { QStringLiteral("editAdresse"), QStringLiteral("fusionAvecPC") };
    return commands;
}

const QStringList &KLAppActions::windowCommands()
{
    static const QStringList commands { QStringLiteral("showHomePage"), QString(),
        QStringLiteral("showHideLeftPanel"), QStringLiteral("showHideRightPanel") };
    return commands;
}

const QStringList &KLAppActions::helpCommands()
{
    static const QStringList commands { QStringLiteral("launchPdfHelp"), QString(),
        QStringLiteral("accesSiteKinloom"), QStringLiteral("accesAssistanceKinloom"),
        QStringLiteral("accesVideoAccueil"), QString(), QStringLiteral("miseAJourAuto") };
    return commands;
}

// The command name serves both as object name, which commandOf reads back, and as key in
// m_actions, so it has to be unique: a second action of the same name would hide the first from
// action().
QAction *KLAppActions::make(const QString &command, const QString &titleKey, int tag)
{
    auto *action = new QAction(KLStringCat::localizedStringForKey(titleKey), this);
    action->setObjectName(command);
    action->setData(tag);
    KLMenuPruning::setTag(action, tag);
    // Command and represented object are read when the action fires, not now, so a value set later
    // by setListCommand is the one sent.
    connect(action, &QAction::triggered, this, [this, action] {
        emit commandTriggered(commandOf(action), action->property(kRepresentedObject.data()).toString());
    });
    m_actions.insert(command, action);
    return action;
}

QAction *KLAppActions::action(const QString &command) const
{
    return m_actions.value(command);
}

QList<QAction *> KLAppActions::listActions() const
{
    return m_listActions;
}

QString KLAppActions::commandOf(const QAction *action)
{
    return action ? action->objectName() : QString();
}

int KLAppActions::tagOf(const QAction *action)
{
    return action ? action->data().toInt() : 0;
}

bool KLAppActions::hasPresets(const QAction *action)
{
    return action && action->property(kHasPresets).toBool();
}

// A name that is unknown, or that belongs to an ordinary command such as "copy", is ignored. A
// list action that is not mentioned keeps its former title and presets.
void KLAppActions::setListCommands(const QList<KLListCommand> &commands)
{
    for (const KLListCommand &command : commands) {
        if (QAction *found = action(command.command); found && m_listActions.contains(found))
            setListCommand(found, command);
    }
}

// Rebuilds the presets instead of updating them: the old sub-menu is detached and dropped, then a
// new one is made if the command has any.
void KLAppActions::setListCommand(QAction *action, const KLListCommand &command)
{
    const int tag = tagOf(action);
    action->setText(menuText(command.item.title));
    action->setProperty(kRepresentedObject.data(), command.item.representedObject);
    // Kept apart from the enabled state, so hasPresets still gives the command's own answer if the
    // action is enabled or disabled elsewhere.
    action->setProperty(kHasPresets, command.item.enabled);
    action->setEnabled(command.item.enabled);

    // The former sub-menu goes now, or once it is no longer shown.
    QPointer<QMenu> former = m_submenus.take(tag);
    // Detached before it is deleted, so the action never points at a dead menu. The cast supplies
    // the pointer type that a bare nullptr lacks.
    action->setMenu(static_cast<QMenu *>(nullptr));
    // A menu on screen may still be handling the click that led here, so its deletion waits for
    // the event loop. With no former menu, the other branch deletes null.
    if (former && former->isVisible())
        former->deleteLater();
    else
        delete former.data();
    if (command.submenu.isEmpty())
        return;

    // Works on a copy, as the titles are escaped in place and the command is const.
    KLMenuDescription presets = command.submenu;
    for (KLMenuItemDescription &item : presets)
        item.title = menuText(item.title);
    QMenu *submenu = KLDescribedMenu::menuForDescription(presets);
    submenu->setTitle(menuText(command.item.title));
    // Copied for the lambda below, which outlives the reference to the command.
    const QString id = command.command;
    for (QAction *item : submenu->actions()) {
        if (item->isSeparator())
            continue;
        // With the command as its object name, a preset gives the same answer to commandOf as its
        // parent action.
        item->setObjectName(id);
        KLMenuPruning::setTag(item, tag);
    }
    // One connection on the menu serves all its presets: choosing one sends the command and that
    // preset's own represented object. It ends when the menu is deleted, so a refresh leaves no
    // second emission.
    connect(submenu, &QMenu::triggered, this, [this, id](QAction *item) {
        emit commandTriggered(id, item->property(kRepresentedObject.data()).toString());
    });
    action->setMenu(submenu);
    // Filed under the tag, where the next refresh takes it out to drop it.
    m_submenus.insert(tag, submenu);
}
