/*
 * Builds the window's toolbar and turns its clicks into document commands. Pull-down items are
 * validated when their menu opens and again when they fire, since the state can change in between;
 * runItem then triggers the application's shared action when there is one, and otherwise goes
 * through m_commands. The palette buttons, found elsewhere in the window, open a menu made of the
 * palette block's own actions. activationPourFauxModal switches the controls off and on again, and
 * m_arrDisabledControls and m_deactivated link the two calls.
 */
#include "MainDocument/Fenetres/MyDocumentToolbarController.h"

#include "Application/Fenetres/KLAppActions.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/Fenetres/KLViewCat.h"
#include "Outils/Categories/KLStringCat.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace
{

const QSize kImageSize(33, 33);
const QLatin1String kLeftPalettesButton("popUpPalettesGauche");
const QLatin1String kRightPalettesButton("popUpPalettesDroite");

} // namespace

MyDocumentToolbarController *MyDocumentToolbarController::install(KLWindow *window, MyDocument &document)
{
    auto *controller = new MyDocumentToolbarController(window, document);
    controller->initToolbar();
    // Without a current factory m_menus is not set here, and the toolbar still works: runItem goes
    // straight to m_commands.
    if (KLMenuFactory *factory = KLMenuFactory::current())
        controller->registerWithMenus(*factory);
    return controller;
}

MyDocumentToolbarController::MyDocumentToolbarController(KLWindow *window, MyDocument &document)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_commands(document)
{
}

// The router forgets the target with its window.
MyDocumentToolbarController::~MyDocumentToolbarController() = default;

void MyDocumentToolbarController::initToolbar()
{
    // A second call adds nothing, so the pull-downs and the connections below are made once.
    if (!m_window || m_toolBar)
        return;
    m_toolBar = new QToolBar(m_window);
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(kImageSize);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_window->addToolBar(Qt::TopToolBarArea, m_toolBar);
    // Shown now when the window already is, with it otherwise.
    m_toolBar->show();

    // Each item is a command, a tag and a title key. The tag tells apart two uses of one command:
    // creerPere has tag 1 in this menu and -1 in the removal menu below.
    addPullDown("popAjouterIndi", "Ajouter", "KLLOC_TOOLBAR_AJOUTER",
        { { "creerPere", 1, "KLLOC_TOOLBAR_NEW_PERE" }, { "creerMere", 1, "KLLOC_TOOLBAR_NEW_MERE" },
            { "creerUnion", 0, "KLLOC_TOOLBAR_NEW_UNION" },
            { "creerEnfant", 0, "KLLOC_TOOLBAR_NEW_ENFANT" } });
    addPullDown("popSuprimerIndi", "supprimer", "KLLOC_TOOLBAR_SUPPRIMER",
        { { "supprimerPC", 0, "KLLOC_TOOLBAR_SUPPR_PC" }, { "creerPere", -1, "KLLOC_TOOLBAR_SUPPR_PERE" },
            { "creerMere", -1, "KLLOC_TOOLBAR_SUPPR_MERE" },
            { "removeUnion", 0, "KLLOC_TOOLBAR_SUPPR_UNION" },
            { "supprLienSelectedEnfant", 0, "KLLOC_TOOLBAR_SUPPR_ENFANT" } });
    addPullDown("popDictionnaires", "Dictionnaires", "KLLOC_TOOLBAR_DICTIONNAIRES",
        { { "dicoNoms", 0, "KLLOC_TOOLBAR_DICO_NOMS" }, { "dicoPrenoms", 0, "KLLOC_TOOLBAR_DICO_PRENOMS" },
            { "dicoProfessions", 0, "KLLOC_TOOLBAR_DICO_PROFESSIONS" },
            { "dicoLieux", 0, "KLLOC_TOOLBAR_DICO_LIEUX" },
            { "dicoSources", 0, "KLLOC_TOOLBAR_DICO_SOURCES" },
            { "dicoMedias", 0, "KLLOC_TOOLBAR_DICO_MEDIAS" } });
    addPullDown("popRechercher", "recherche", "KLLOC_TOOLBAR_RECHERCHER",
        { { "rechercherIndividu", 0, "KLLOC_TOOLBAR_RECH_INDIVIDU" },
            { "rechercheParNumero", 0, "KLLOC_TOOLBAR_RECH_NUMERO" },
            { "rechercheQZ", 0, "KLLOC_TOOLBAR_RECH_QZ" },
            { "gestionDoublons", 0, "KLLOC_TOOLBAR_DOUBLONS" } });
    // The indicators of the centre person: their images are set by the
    // family core at each load; a click opens the consistency check or the
    // notes.
    m_toolBar->addSeparator();
    addCommandButton("btnCoherence", "coherentOui", "controlerLaCoherence", "KLLOC_TOOLBAR_COHERENCE");
    addCommandButton("btnNote", "noteAucune", "afficheNotes", "KLLOC_TOOLBAR_NOTES");

    // The buttons of the palette columns show their column's options.
    for (const QLatin1String name : { kLeftPalettesButton, kRightPalettesButton }) {
        // These buttons are not made here but looked up by name in the window; one that is missing
        // is skipped.
        if (auto *button = m_window->findChild<QAbstractButton *>(name)) {
            QPointer<QAbstractButton> sender(button);
            connect(button, &QAbstractButton::clicked, this, [this, sender] {
                if (sender)
                    showMenuPalettes(sender);
            });
        }
    }
}

void MyDocumentToolbarController::addPullDown(
    const char *name, const char *image, const char *titleKey, const QList<Item> &items)
{
    QToolButton *button = imageButton(name, image, titleKey);
    // The button has no action of its own, so a press opens the menu at once.
    button->setPopupMode(QToolButton::InstantPopup);

    auto *menu = new QMenu(button);
    menu->setObjectName(QLatin1String(name) + QStringLiteral("Menu"));
    for (const Item &item : items) {
        QAction *action = menu->addAction(KLStringCat::localizedStringForKey(QLatin1String(item.titleKey)));
        // The command and the tag also go on the action itself, because validateMenu has just the
        // menu's actions to work from.
        action->setObjectName(QLatin1String(item.command));
        action->setData(item.tag);
        // Copied for the lambda, since item refers to a list that is gone once the toolbar has
        // been built.
        const QString command = QLatin1String(item.command);
        const int tag = item.tag;
        connect(action, &QAction::triggered, this, [this, command, tag] { runItem(command, tag); });
    }
    const QString buttonName = QLatin1String(name);
    // Sent just before the menu appears, so the items show the state of that moment and need no
    // refresh while the menu is closed.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, buttonName] { validateMenu(menu, buttonName); });
    button->setMenu(menu);
    m_toolBar->addWidget(button);
}

void MyDocumentToolbarController::addCommandButton(
    const char *name, const char *image, const char *command, const char *titleKey)
{
    QToolButton *button = imageButton(name, image, titleKey);
    const QString commandName = QLatin1String(command);
    // These buttons have no tag to tell uses apart and pass 0.
    connect(button, &QToolButton::clicked, this, [this, commandName] { runItem(commandName, 0); });
    m_toolBar->addWidget(button);
}

QToolButton *MyDocumentToolbarController::imageButton(
    const char *name, const char *image, const char *titleKey)
{
    auto *button = new QToolButton(m_toolBar);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(kImageSize);
    // The image name becomes a resource path: noteAucune gives :/data/Images/noteAucune.png.
    button->setIcon(QIcon(QStringLiteral(":/data/Images/%1.png").arg(QLatin1String(image))));
    // The title is only told (tooltips, accessibility): the button shows its image.
    const QString title = KLStringCat::localizedStringForKey(QLatin1String(titleKey));
    button->setToolTip(title);
    button->setAccessibleName(title);
    return button;
}

QToolBar *MyDocumentToolbarController::toolBar() const
{
    return m_toolBar;
}

QToolButton *MyDocumentToolbarController::button(const QString &name) const
{
    // Null before initToolbar has run, or when no tool button of the bar has that name.
    return m_toolBar ? m_toolBar->findChild<QToolButton *>(name) : nullptr;
}

void MyDocumentToolbarController::registerWithMenus(KLMenuFactory &factory)
{
    if (!m_window)
        return;
    // Kept for runItem, which looks the shared actions up through it. The router gets the address
    // of a member of this controller, registered for this window.
    m_menus = &factory;
    factory.router().setTarget(m_window, &m_commands);
    factory.installMenuBar(m_window);
}

void MyDocumentToolbarController::validateMenu(QMenu *menu, const QString &buttonName)
{
    // The document's states of the menu's items, in order, narrow what the
    // validation allows.
    const QList<bool> states = m_document.popUpNotification(buttonName);
    qsizetype index = 0;
    for (QAction *action : menu->actions()) {
        // Separators take no state, so the index counts real items only.
        if (action->isSeparator())
            continue;
        bool enabled = m_document.validateUserInterfaceItem(
            KLAppActions::commandOf(action), true, KLAppActions::tagOf(action));
        // A state can only take away: with states true and false over four items, the second is
        // disabled whatever the validation says, while the third and fourth, past the end of the
        // list, follow the validation alone.
        if (index < states.size())
            enabled = enabled && states.at(index);
        ++index;
        action->setEnabled(enabled);
    }
}

void MyDocumentToolbarController::runItem(const QString &command, int tag)
{
    // A shortcut or a late click may come after the state changed.
    if (!m_document.validateUserInterfaceItem(command, true, tag))
        return;
    if (m_menus) {
        // The shared action is preferred, so that a toolbar click and the application's menu item
        // take the same way. The return keeps the command from running a second time through
        // m_commands.
        if (QAction *shared = m_menus->actions().action(command)) {
            shared->trigger();
            return;
        }
    }
    m_commands.performCommand(command, tag);
}

QMenu *MyDocumentToolbarController::showMenuPalettes(QAbstractButton *sender)
{
    if (!sender || !m_palettes)
        return nullptr;
    // Index 0 stands for the left button; any other sender gets the options of index 1.
    const int index = sender->objectName() == kLeftPalettesButton ? 0 : 1;
    QMenu *options = m_palettes->menuOptionsPalettes(index);
    // Checked before the previous copy is deleted, so a block without options leaves that copy
    // alone.
    if (!options)
        return nullptr;
    // A copy over the block's own items, so that they act and show their
    // states as the block keeps them.
    delete m_paletteMenu.data();
    m_paletteMenu = new QMenu(sender);
    m_paletteMenu->setObjectName(QStringLiteral("menuOptionsPalettesCopy"));
    // The copy deletes itself when it closes and m_paletteMenu then becomes null, so the delete
    // above matters only for a copy that still exists.
    m_paletteMenu->setAttribute(Qt::WA_DeleteOnClose);
    // addActions does not take ownership: the actions stay with the block's menu and survive the
    // end of the copy.
    m_paletteMenu->addActions(options->actions());
    // Its bottom on the sender's bottom, its left side on the sender's.
    const int height = m_paletteMenu->sizeHint().height();
    // The offset is measured from the sender's top. With a sender 20 high and a menu 120 high it
    // is -100: the menu starts 100 above the sender and ends level with its bottom. popup returns
    // at once, so the caller receives a menu that is still open.
    m_paletteMenu->popup(sender->mapToGlobal(QPoint(0, sender->height() - height)));
    return m_paletteMenu;
}

QWidget *MyDocumentToolbarController::selectedTabView() const
{
    if (!m_window)
        return nullptr;
    // Only the page in front is returned, so the controls of the other tabs are not touched. A
    // window without the tab view gives its whole central widget.
    if (auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("mainTabView")))
        return tabs->currentWidget();
    return m_window->centralWidget();
}

void MyDocumentToolbarController::activationPourFauxModal(bool activate)
{
    if (!m_window)
        return;
    // A second opening without a close in between would forget what the
    // first one switched off: those controls would never come back.
    if (!activate && m_deactivated)
        return;
    for (QToolBar *toolBar : m_window->findChildren<QToolBar *>()) {
        // findChildren goes down through all descendants, including other windows owned by this
        // one; their toolbars are left alone, as are hidden ones.
        if (toolBar->window() != m_window || !toolBar->isVisible())
            continue;
        for (QAction *action : toolBar->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString command = KLAppActions::commandOf(action);
            // Switching off disables every action without asking the document. Switching on does
            // not simply enable: an action with a command follows the validation, so one that no
            // longer applies stays grey, while one without a command comes back.
            action->setEnabled(
                activate && (command.isEmpty() || m_document.validateUserInterfaceItem(command)));
        }
    }
    // Emptied before switching off, so that it holds the controls of this opening alone. When
    // switching on it is emptied only after the call below, which still needs it.
    if (!activate)
        m_arrDisabledControls.clear();
    KLViewCat::enableControlsRecursivly(selectedTabView(), activate, m_arrDisabledControls);
    if (activate)
        m_arrDisabledControls.clear();
    // Set once the controls are done. In a sequence of off, off, on, the second call stops at the
    // test above and the third still has the list made by the first.
    m_deactivated = !activate;
    if (m_palettes)
        m_palettes->activationPourFauxModal(activate);
}
