#pragma once

#include "MainDocument/MyDocumentCommands.h"

#include <QList>
#include <QObject>
#include <QPointer>

class KLMenuFactory;
class KLWindow;
class MyDocument;
class QAbstractButton;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// What the toolbar asks of the palette manager of the main window.
class MyDocumentToolbarPalettes
{
public:
    virtual ~MyDocumentToolbarPalettes() = default;
    // The options menu of the block of palette columns at that index (0
    // left, 1 right: KLMultiPalettesController::menuOptionsPalettes); null
    // when there is no such block.
    virtual QMenu *menuOptionsPalettes(int index) const = 0;
    // A fake-modal window opened (false) or the last one closed (true): every
    // palette takes the state.
    virtual void activationPourFauxModal(bool activate) = 0;
};

// The toolbar of a document's main window and what the document decides
// about its controls: the four pull-down buttons of additions, removals,
// dictionaries and searches around the centre person, the validation of
// their items when a menu opens, the options menu of a palette column shown
// from its button, and the switching of the window's controls off and back
// on around a fake-modal window. It is the document's target of the shared
// commands while the window is active. Made by install(), owned by the window.
class MyDocumentToolbarController : public QObject
{
    Q_OBJECT
public:
    // Builds the toolbar in the window (initToolbar), watches the palette
    // column buttons found by their names, and, when the program's menus
    // exist, gives the window its menu bar with the document as target.
    static MyDocumentToolbarController *install(KLWindow *window, MyDocument &document);

    MyDocumentToolbarController(KLWindow *window, MyDocument &document);
    ~MyDocumentToolbarController() override;

    // The four pull-down buttons and the consistency and note indicators
    // (btnCoherence, btnNote) in a toolbar of the window, once.
    void initToolbar();
    QToolBar *toolBar() const;
    // popAjouterIndi, popSuprimerIndi, popDictionnaires or popRechercher.
    QToolButton *button(const QString &name) const;

    // The menu bar of the window over the shared commands, with the document
    // as the target of the window.
    void registerWithMenus(KLMenuFactory &factory);
    MyDocumentCommands &commands() { return m_commands; }

    // Sets each item of a toolbar menu enabled as the document validates it
    // (a menu item with its tag) and as the document's states of the opening
    // menu allow (MyDocument::popUpNotification).
    void validateMenu(QMenu *menu, const QString &buttonName);

    // The palette manager, not owned.
    void setPalettes(MyDocumentToolbarPalettes *palettes) { m_palettes = palettes; }
    // Pops up a copy of the options menu of the sender's column (0 for
    // popUpPalettesGauche, else 1) over the sender, its bottom on the
    // sender's bottom; the shown copy, null without a block.
    QMenu *showMenuPalettes(QAbstractButton *sender);

    // false when a fake-modal window opens, true when the last one closes:
    // the toolbar items are all disabled, or take their validated state; the
    // controls of the selected main tab are switched off (and recorded), or
    // exactly the recorded ones come back; the palettes are told.
    void activationPourFauxModal(bool activate);
    const QList<QPointer<QWidget>> &disabledControls() const { return m_arrDisabledControls; }

private:
    struct Item {
        const char *command;
        int tag;
        const char *titleKey;
    };
    void addPullDown(const char *name, const char *image, const char *titleKey, const QList<Item> &items);
    // A button that runs one command of the document.
    void addCommandButton(const char *name, const char *image, const char *command, const char *titleKey);
    // A toolbar button showing that image, its title as tool tip.
    QToolButton *imageButton(const char *name, const char *image, const char *titleKey);
    void runItem(const QString &command, int tag);
    QWidget *selectedTabView() const;

    QPointer<KLWindow> m_window;
    MyDocument &m_document;
    MyDocumentCommands m_commands;
    QPointer<QToolBar> m_toolBar;
    QPointer<KLMenuFactory> m_menus;
    MyDocumentToolbarPalettes *m_palettes = nullptr;
    QList<QPointer<QWidget>> m_arrDisabledControls;
    QPointer<QMenu> m_paletteMenu;
    bool m_deactivated = false;
};
