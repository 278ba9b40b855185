#pragma once

#include <QString>

#include <functional>
#include <memory>

class KLMultiPalettesController;

// A palette of the main window as the document's commands focus it: the
// individuals palette selects one of its search criteria, the media palette
// its search. A palette implements what it offers.
class KLDocumentPalette
{
public:
    virtual ~KLDocumentPalette() = default;
    // Selects the search-criterion panel at that index, shows it and puts
    // the keyboard focus in its name field.
    virtual void focusAndSelectPanelAtIndex(int index) { (void)index; }
    // Brings the palette forward, focuses its search field and reloads it
    // keeping the criteria.
    virtual void focusPalette() { }
};
class KLMainTabsView;
class MyDocument;

// The main window of a document as the document sees it. The windows target
// implements it over widgets; the document reaches it only through this
// interface (made by a KLDocumentWindowFactory), so core holds no widget and
// tests put a fake in its place.
class KLDocumentWindow
{
public:
    virtual ~KLDocumentWindow();

    // Shows the window fully transparent while it is being built, then opaque.
    virtual void setTransparent(bool transparent) = 0;
    virtual void show() = 0;
    // Brings the window to the front and makes it key.
    virtual void bringToFront() = 0;
    // Closes the window; the document is told through windowShouldClose() and
    // windowWillClose() as for a close by the user.
    virtual void close() = 0;
    virtual void setTitle(const QString &title) = 0;

    // The waiting overlay above the window. shown runs once it is up (after
    // its fade-in when animated); hidden once it is gone.
    virtual void showWaitingOverlay(const QString &label, bool animated, std::function<void()> shown) = 0;
    virtual void hideWaitingOverlay(bool animated) = 0;

    // Builds the window's content (tabs, family core, palettes).
    virtual void buildContent() = 0;

    // Ends the editing in progress; true when it cannot end now (leaving must
    // then be cancelled).
    virtual bool cancelLeave() { return false; }
    // Keeps the focused field aside before a save and gives it back after.
    virtual void captureFocus() { }
    virtual void restoreFocus() { }
    // The key gate of the window: false when the window handles the key itself.
    virtual bool canProceedKey(int key, int modifiers)
    {
        (void)key;
        (void)modifiers;
        return true;
    }
    // The centre person changed: the person-entry tab lays itself out again.
    virtual void pcChanged() { }

    // --- Side panels and palette columns ------------------------------------------
    // Toggles the left or right side panel as their buttons and menu items do
    // (a second toggle within 0.5 s of the last one is refused).
    virtual void showHideLeftPanel() { }
    virtual void showHideRightPanel() { }
    // A side panel is hidden.
    virtual bool leftPanelCollapsed() const { return false; }
    virtual bool rightPanelCollapsed() const { return false; }
    // Reads and shows the stored palette layout again, the window widened
    // for its columns.
    virtual void reloadPalettes() { }
    // Shows the palette (a palette key) in its stored block or else in the
    // given one, opening that block's side when it is hidden; true when a
    // side was opened.
    virtual bool showPaletteWithName(const QString &name, qint64 bloc)
    {
        (void)name;
        (void)bloc;
        return false;
    }
    // The largest width a block of palette columns may take while the middle
    // keeps 566 points (0 for a block in neither side), and what follows the
    // adding of columns to a block (its side widens when too narrow).
    virtual float maxWidthForMultiPalette(KLMultiPalettesController *block) const
    {
        (void)block;
        return 0;
    }
    virtual void didAddColonnesInMultiPalette(KLMultiPalettesController *block) { (void)block; }

    // --- Main window construction ----------------------------------------------
    // Once built: the window becomes opaque, fading in and coming to the
    // front when shown is true; a hidden document's window only becomes
    // opaque and is never shown.
    virtual void fadeIn(bool shown)
    {
        (void)shown;
        setTransparent(false);
    }
    // The building is over (change count cleared, auto-save started): the
    // delayed steps of the window start.
    virtual void contentDidBuild() { }

    // --- Main tabs ---------------------------------------------------------------
    // The tabs of the window and the views around them; null while the window
    // has none.
    virtual KLMainTabsView *mainTabsView() { return nullptr; }

    // --- Palettes reached by the document's commands -------------------------------
    // The palette of that name (a palette key) as shown in the window; null
    // when it is not shown, or is not one the commands focus. Not kept: the
    // palette may leave its column at any time.
    virtual KLDocumentPalette *paletteWithName(const QString &name)
    {
        (void)name;
        return nullptr;
    }
    // Adds the named palette to a block (0 left column, 1 right column),
    // stores the layout and shows the palettes again.
    virtual void addPaletteInBlock(int bloc, const QString &name)
    {
        (void)bloc;
        (void)name;
    }

    // --- Exchanges ---------------------------------------------------------------
    // Shows the palettes again with their content reloaded, the layout neither
    // stored nor animated (after an import).
    virtual void reloadPalettesContent() { }
};

// Makes the main window of a document. One factory is installed for the
// process (the windows target installs its own at start).
class KLDocumentWindowFactory
{
public:
    virtual ~KLDocumentWindowFactory();
    virtual std::unique_ptr<KLDocumentWindow> createMainWindow(MyDocument &document) = 0;

    // The installed factory; null when none (a document then works without a
    // window, as a hidden one does).
    static KLDocumentWindowFactory *current();
    // Installs a factory and gives back the one it replaces.
    static KLDocumentWindowFactory *setCurrent(KLDocumentWindowFactory *factory);
};

// A list window opened from a document, as the document's close sees it.
class KLDocumentListWindow
{
public:
    virtual ~KLDocumentListWindow();
    virtual void show() = 0;
    // True when the list cannot be left now (it says why).
    virtual bool cancelLeaveListe() = 0;
    virtual void close() = 0;
};
