/*
 * Joins four interfaces in one object, so that the window, the side panels, the palette manager
 * and the toolbar can reach one another without holding direct pointers. The object is inert until
 * install has run. The manager and the side panels are watched, not owned, and each forwarding
 * method tests its target first.
 */
#pragma once

#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Fenetres/KLSidePanelsPalettes.h"
#include "MainDocument/Fenetres/MyDocumentPaletteColumns.h"
#include "MainDocument/Fenetres/MyDocumentToolbarController.h"

#include <QPointer>

#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/MyDocumentSidePanelsController.h"

// The palette columns of a document's main window: the window's palette
// manager with its left and right blocks in the side containers, and the
// side panels that hide and show them. It answers what the side panels, the
// toolbar and the manager ask of one another.
class MyDocumentMainPalettes : public MyDocumentPaletteColumns,
                               public KLSidePanelsPalettes,
                               public KLMainDocPalettesOwner,
                               public MyDocumentToolbarPalettes
{
public:
    MyDocumentMainPalettes();
    ~MyDocumentMainPalettes() override;

    // Returns a function that makes a new, not yet installed instance.
    static Maker maker();

    // Null before install, and again once the manager has been destroyed.
    KLGestionPalMainDoc *gestionPalettes() const { return m_gestion; }
    MyDocumentSidePanelsController *sidePanels() const { return m_sides; }

    // --- MyDocumentPaletteColumns ---------------------------------------------------
    void install(QWidget *root, MyDocument &document) override;
    void didPalettesChanged() override;

    // --- KLSidePanelsPalettes ---------------------------------------------------------
    bool isMultiPaletteVisibleAtIndex(int index) const override;
    // Returns 0 while there is no manager.
    double largeurMiniforMultiAtIndex(int index) const override;
    void makeMultiPaletteVisible(bool visible, int index) override;
    void reloadMultiPaletteAtIndex(int index) override;
    // Returns -1 while there is no manager.
    qint64 showPaletteWithName(const QString &name, qint64 bloc) override;
    void loadMultiPalettes() override;
    void initialStateLoading() override;
    void affichePalettesAndLoadContent(bool loadContent, bool saveState, bool withAnimation) override;
    void saveStateListes(bool listes, bool palettes) override;
    // Returns an empty list, not null entries, while there is no manager.
    QList<KLMultiPalettesController *> multiPalettesArr() const override;

    // --- KLMainDocPalettesOwner -------------------------------------------------------
    MyDocument *document() const override { return m_document; }
    // Answered by the side panels; 0 while there are none.
    float maxWidthForMultiPalette(KLMultiPalettesController *block) const override;
    void didAddColonnesInMultiPalette(KLMultiPalettesController *block) override;

    // --- MyDocumentToolbarPalettes ----------------------------------------------------
    QMenu *menuOptionsPalettes(int index) const override;
    void activationPourFauxModal(bool activate) override;

private:
    // container and popUp are object names looked up under root. The position is 0 for the left
    // block and 1 for the right.
    void placeBlock(QWidget *root, int position, const char *container, const char *popUp);

    // Not owned; null until install stores it.
    MyDocument *m_document = nullptr;
    // QPointer turns null when its object is destroyed elsewhere, which the tests in the
    // forwarding methods rely on.
    QPointer<KLGestionPalMainDoc> m_gestion;
    QPointer<MyDocumentSidePanelsController> m_sides;
};
