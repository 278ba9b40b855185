/*
 * Builds the tree window's File, View and Selection menus and carries out their commands, which
 * are identified by name. install() creates the actions, records them in m_actions, then joins the
 * window to the shared menu bar or, when there is no menu factory, fills the window's own bar. An
 * item or shortcut goes through validateCommand, which weighs the command against a fresh state()
 * of the controller and its tree, before performCommand acts on it. Undo, redo and the two side
 * panel commands have no item of their own here but are accepted as well; until install() has run
 * they are the only ones recognised.
 */
#include "Arbres/Fenetres/KLArbreWindowMenus.h"

#include "Application/Fenetres/KLCommandRouter.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/Fenetres/KLArbreImpressionController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreSelection.h"
#include "Arbres/Fenetres/KLArbreSidePanelsController.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Outils/Categories/KLStringCat.h"

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

const QString kOuvrir = QStringLiteral("ouvrir");
const QString kFermer = QStringLiteral("fermer");
const QString kMiseEnPage = QStringLiteral("runPageLayout");
const QString kImprimer = QStringLiteral("print");
const QString kZoom100 = QStringLiteral("zoom100PerCent");
const QString kZoomFit = QStringLiteral("zoomFit");
const QString kZoomPlus = QStringLiteral("zoomPlus");
const QString kZoomMoins = QStringLiteral("zoomMoins");
const QString kPanneauGauche = QStringLiteral("showHideLeftPanel");
const QString kPanneauDroit = QStringLiteral("showHideRightPanel");
const QString kSelectAll = QStringLiteral("selectAllCases");
const QString kSelectHommes = QStringLiteral("selectHommes");
const QString kSelectFemmes = QStringLiteral("selectFemmes");

// The commands that act on a built tree.
bool needsTree(const QString &command)
{
    using namespace KLArbreWindowCommandRules;
    // Written as a list of exceptions, so a new command is held back until the tree is loaded
    // unless it is added here. Undo and redo are exempt because state() and performCommand cope
    // with a missing tree themselves.
    return command != kNouveau && command != kOuvrir && command != kFermer && command != kUndo
        && command != kRedo && command != kPanneauGauche && command != kPanneauDroit;
}

} // namespace

// The controller is the QObject parent and is also kept by reference, so this object must not
// outlive it.
KLArbreWindowMenus::KLArbreWindowMenus(KLArbreWindowController &controller)
    : QObject(&controller)
    , m_controller(controller)
{
}

// Withdraws the target registered by install(), so the router is not left with a destroyed object.
// If the parent is what deletes this object, the controller's own part is already gone, so
// m_controller must not be used here.
KLArbreWindowMenus::~KLArbreWindowMenus()
{
    if (KLMenuFactory *menus = KLMenuFactory::current(); menus && m_window)
        menus->router().setTarget(m_window, nullptr);
}

const QStringList &KLArbreWindowMenus::fileCommands()
{
    using namespace KLArbreWindowCommandRules;
    // The order is the order in the menu, and an empty QString stands for a separator. The list is
    // built on the first call and shared afterwards.
    static const QStringList commands { kNouveau, kOuvrir, QString(), kFermer, kEnregistrer, kEnregistrerSous,
        QString(), kMiseEnPage, kImprimer };
    return commands;
}

const QStringList &KLArbreWindowMenus::viewCommands()
{
    static const QStringList commands { kZoom100, kZoomFit, kZoomPlus, kZoomMoins };
    return commands;
}

const QStringList &KLArbreWindowMenus::selectionCommands()
{
    using namespace KLArbreWindowCommandRules;
    static const QStringList commands { kSelectAll, kSelectHommes, kSelectFemmes, QString(),
        kSelectAscendance, kSelectDescendance, kSelectGeneration };
    return commands;
}

// Creates one menu and adds its actions to m_actions under their command names. Each name that is
// not empty needs an entry in titles, since value() gives a null key for one that is missing.
QMenu *KLArbreWindowMenus::makeMenu(const char *name, const char *titleKey, const QStringList &commands,
    const QHash<QString, const char *> &titles)
{
    auto *menu = new QMenu(text(titleKey), m_window);
    menu->setObjectName(QLatin1String(name));
    for (const QString &command : commands) {
        if (command.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(text(titles.value(command)));
        action->setObjectName(command);
        m_actions.insert(command, action);
        // Checked again at the moment of triggering, because a shortcut can fire without the menu
        // having been opened and its items refreshed.
        connect(action, &QAction::triggered, this, [this, command] {
            if (validateCommand(command))
                performCommand(command, {});
        });
    }
    connect(menu, &QMenu::aboutToShow, this, &KLArbreWindowMenus::validateItems);
    return menu;
}

void KLArbreWindowMenus::install(QMainWindow *window)
{
    using namespace KLArbreWindowCommandRules;
    // Set before the menus are made: makeMenu uses it as their parent, and the destructor needs it
    // to withdraw the target.
    m_window = window;
    m_fichier = makeMenu("menuItemFichier", "KLLOC_MENU_FICHIER", fileCommands(),
        { { kNouveau, "KLLOC_MENU_CREER_ARBRE" }, { kOuvrir, "KLLOC_ARBRE_MENU_OUVRIR" },
            { kFermer, "KLLOC_MENU_FERMER" }, { kEnregistrer, "KLLOC_MENU_ENREGISTRER" },
            { kEnregistrerSous, "KLLOC_MENU_ENREGISTRER_SOUS" },
            { kMiseEnPage, "KLLOC_ARBRE_MENU_MISE_EN_PAGE" }, { kImprimer, "KLLOC_ARBRE_MENU_IMPRIMER" } });
    m_affichage = makeMenu("menuItemAffichage", "KLLOC_ARBRE_MENU_AFFICHAGE", viewCommands(),
        { { kZoom100, "KLLOC_ARBRE_ZOOM_TAILLE_REELLE" }, { kZoomFit, "KLLOC_ARBRE_ZOOM_AJUSTER" },
            { kZoomPlus, "KLLOC_ARBRE_TOOLTIP_ZOOM_PLUS" },
            { kZoomMoins, "KLLOC_ARBRE_TOOLTIP_ZOOM_MOINS" } });
    m_selection = makeMenu("menuItemSelection", "KLLOC_ARBRE_MENU_SELECTION", selectionCommands(),
        { { kSelectAll, "KLLOC_ARBRE_MENU_SELECT_ALL" }, { kSelectHommes, "KLLOC_ARBRE_MENU_SELECT_HOMMES" },
            { kSelectFemmes, "KLLOC_ARBRE_MENU_SELECT_FEMMES" },
            { kSelectAscendance, "KLLOC_ARBRE_MENU_SELECT_ASCENDANCE" },
            { kSelectDescendance, "KLLOC_ARBRE_MENU_SELECT_DESCENDANCE" },
            { kSelectGeneration, "KLLOC_ARBRE_MENU_SELECT_GENERATION" } });
    // These lookups rely on the three makeMenu calls above. A command dropped from its list would
    // give a null action here and crash, so remove its shortcut along with it.
    m_actions.value(kEnregistrer)->setShortcut(QKeySequence::Save);
    m_actions.value(kEnregistrerSous)->setShortcut(QKeySequence::SaveAs);
    m_actions.value(kImprimer)->setShortcut(QKeySequence::Print);
    m_actions.value(kZoomPlus)->setShortcut(QKeySequence::ZoomIn);
    m_actions.value(kZoomMoins)->setShortcut(QKeySequence::ZoomOut);
    m_actions.value(kSelectAll)->setShortcut(QKeySequence::SelectAll);
    for (QAction *action : std::as_const(m_actions))
        action->setShortcutContext(Qt::WindowShortcut);

    KLMenuFactory *menus = KLMenuFactory::current();
    if (!menus) {
        QMenuBar *bar = window->menuBar();
        bar->addMenu(m_fichier);
        bar->addMenu(m_affichage);
        bar->addMenu(m_selection);
        return;
    }
    // What the window does not handle goes on to its family file's document.
    menus->setDocumentWindowTarget(window, this, m_controller.mainDocument());
    QMenuBar *bar = menus->installMenuBar(window);
    // The window's File menu stands in place of the shared one; View and
    // Selection follow Edit.
    QAction *partage = nullptr;
    QAction *edition = nullptr;
    // Menus are recognised by object name, which does not change with the language as titles do.
    // Top-level actions without a menu are skipped.
    for (QAction *top : bar->actions()) {
        if (!top->menu())
            continue;
        if (top->menu()->objectName() == QLatin1String(KLMenuFactory::fileMenuName))
            partage = top;
        else if (top->menu()->objectName() == QLatin1String(KLMenuFactory::editMenuName))
            edition = top;
    }
    const QList<QAction *> tops = bar->actions();
    // With File, Edit, Window the Edit menu is at 1, so this gives 2 and Window becomes the
    // insertion point. If Edit is last or absent, the index equals the size and avant stays null,
    // which makes insertMenu append.
    const qsizetype apresEdition = edition ? tops.indexOf(edition) + 1 : tops.size();
    QAction *avant = apresEdition < tops.size() ? tops.at(apresEdition) : nullptr;
    // Both are inserted before the same action, so the order of the calls is the order on screen:
    // File, Edit, View, Selection, Window in the example.
    bar->insertMenu(avant, m_affichage);
    bar->insertMenu(avant, m_selection);
    // Inserted before the shared File menu is removed, as that menu marks the place. Without it,
    // the new one goes in front of the first menu, or is appended to an empty bar.
    bar->insertMenu(partage ? partage : (tops.isEmpty() ? nullptr : tops.first()), m_fichier);
    if (partage)
        bar->removeAction(partage);
}

// Collected anew for each validation, so no cached state can go stale. Without a tree the undo
// fields keep their defaults and the selected count is 0.
KLArbreWindowCommandRules::State KLArbreWindowMenus::state() const
{
    KLArbreWindowCommandRules::State state;
    state.fauxModal = KLFauxModal::modalWindow() != nullptr;
    state.documentOpen = m_controller.hasOpenDocument();
    KLArbre *arbre = m_controller.arbre();
    if (KLUndoManager *undoer = arbre ? arbre->undoer() : nullptr) {
        state.canUndo = undoer->canUndo();
        state.canRedo = undoer->canRedo();
        state.changeCount = undoer->compteur();
    }
    state.hasFilePath = !m_controller.infosArbre().filePath().isEmpty();
    state.selectedIndisCount = arbre && arbre->selection() ? arbre->selection()->selectedIndisCount() : 0;
    return state;
}

// Refreshes the actions of all three menus, whichever of them is about to open.
void KLArbreWindowMenus::validateItems()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(validateCommand(it.key()));
}

bool KLArbreWindowMenus::handlesCommand(const QString &command) const
{
    return m_actions.contains(command) || command == KLArbreWindowCommandRules::kUndo
        || command == KLArbreWindowCommandRules::kRedo || command == kPanneauGauche
        || command == kPanneauDroit;
}

bool KLArbreWindowMenus::validateCommand(const QString &command) const
{
    // Unknown names are refused before the rules are consulted, and the router can offer them to
    // another target.
    if (!handlesCommand(command))
        return false;
    // Nothing acts on a tree still being built.
    KLArbre *arbre = m_controller.arbre();
    // A tree can exist before it is usable, so its presence, its loaded flag and the controller's
    // building flag are all tested.
    if (needsTree(command) && (!arbre || !arbre->isLoaded() || m_controller.isBuilding()))
        return false;
    return KLArbreWindowCommandRules::validate(command, state());
}

// Does not validate by itself beyond the tree check below; callers are expected to ask
// validateCommand first. The commands handled before that check work without a loaded tree.
void KLArbreWindowMenus::performCommand(const QString &command, const QVariant &argument)
{
    Q_UNUSED(argument);
    using namespace KLArbreWindowCommandRules;
    KLArbre *arbre = m_controller.arbre();
    // The window's own commands, then those of its tree.
    if (command == kNouveau) {
        m_controller.nouveau();
        return;
    }
    if (command == kOuvrir) {
        m_controller.ouvrir();
        return;
    }
    if (command == kFermer) {
        // As the window's close button: a changed tree asks first.
        if (QWidget *window = m_controller.window())
            window->close();
        return;
    }
    if (command == kEnregistrer || command == kEnregistrerSous) {
        command == kEnregistrer ? m_controller.enregistrer() : m_controller.enregistrerSous();
        return;
    }
    if (command == kPanneauGauche || command == kPanneauDroit) {
        if (KLArbreSidePanelsController *panels = m_controller.sidePanels())
            command == kPanneauGauche ? panels->showHideLeftPanel() : panels->showHideRightPanel();
        return;
    }
    if (command == kUndo || command == kRedo) {
        if (KLUndoManager *undoer = arbre ? arbre->undoer() : nullptr)
            command == kUndo ? undoer->undo() : undoer->redo();
        return;
    }
    // Repeats part of the validation because this method can be called directly, and everything
    // below dereferences the tree.
    if (!arbre || !arbre->isLoaded())
        return;
    KLArbreCentrageZoom *zoom = arbre->centrageZoom();
    KLArbreSelection *selection = arbre->selection();
    if (command == kMiseEnPage) {
        // The printing palette shows the pages the panel leaves.
        if (QDialog *panel = KLArbreImpressionController::runPageLayout(*arbre, m_controller.window())) {
            // The panel finishes after this function has returned, and the window may be closed in
            // the meantime. The QPointer becomes null in that case, so the palette update is
            // skipped.
            QPointer<KLArbreWindowController> controller(&m_controller);
            QObject::connect(panel, &QDialog::finished, panel, [controller] {
                if (controller)
                    controller->pageLayoutDidChange();
            });
        }
    } else if (command == kImprimer) {
        KLArbreImpressionController::print(*arbre, m_controller.window());
    } else if (command == kZoom100 || command == kZoomFit || command == kZoomPlus || command == kZoomMoins) {
        if (command == kZoom100)
            zoom->scale_ZoomToActualSize();
        else if (command == kZoomFit)
            zoom->scale_ZoomToFit();
        else if (command == kZoomPlus)
            zoom->scale_ZoomPlus();
        else
            zoom->scale_ZoomMoins();
        // The scale was changed by a command and not through the zoom controls, so they have to be
        // brought up to date here.
        m_controller.updateZoomControls();
    } else if (command == kSelectAll) {
        selection->selectAllCases();
        // The palettes are told separately, a step the narrower selections below do not take.
        m_controller.selectAllCasesInPalettes();
    } else if (command == kSelectHommes) {
        selection->selectHommes();
    } else if (command == kSelectFemmes) {
        selection->selectFemmes();
    } else if (command == kSelectAscendance) {
        selection->selectAscendance();
    } else if (command == kSelectDescendance) {
        selection->selectDescendance();
    } else if (command == kSelectGeneration) {
        selection->selectGeneration();
    }
}

// The manager belongs to the tree, so the result changes with it and is null without one; callers
// should not keep the pointer.
KLUndoManager *KLArbreWindowMenus::undoManager() const
{
    KLArbre *arbre = m_controller.arbre();
    return arbre ? arbre->undoer() : nullptr;
}
