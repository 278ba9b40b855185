#pragma once

#include <functional>
#include <memory>

class MyDocument;
class QWidget;

// The palette columns of a document's main window, as the window's building
// hands them over: the window fits itself to the stored columns, the palette
// manager fills the side containers ("containerGauche", "containerDroit",
// the collapsed palettes listed in "popUpPalettesGauche" and
// "popUpPalettesDroite") and the sides hidden in the stored layout start
// collapsed. The default leaves both containers empty and both sides shown.
class MyDocumentPaletteColumns
{
public:
    virtual ~MyDocumentPaletteColumns();
    // Called once, while the window is built, with the window's form.
    virtual void install(QWidget *root, MyDocument &document)
    {
        (void)root;
        (void)document;
    }
    // A moment after the building: the palette manager reports its layout.
    virtual void didPalettesChanged() { }
    // Titles the application's commands that show or hide each side by
    // whether that side is collapsed.
    virtual void titleSideMenuItems() { }

    using Maker = std::function<std::unique_ptr<MyDocumentPaletteColumns>(MyDocument &document)>;
};
