#pragma once

#include "Arbres/Fenetres/KLArbrePaletteController.h"
#include "Arbres/Fenetres/KLPaletteArbreCasePreview.h"
#include "Arbres/Fenetres/KLPaletteArbreVignetteLayout.h"

#include <memory>

class KLArbreCaseView;
class KLArbreWindowController;
class KLGestionPalettes;

// The box preview palette of a tree window: the box last given, upright and
// scaled to fit the palette. The box is drawn once into a picture when it
// is given while the palette can be seen; a box given while the palette is
// folded or out of sight is only remembered, and drawn at the next change,
// refresh or fill of the palette while it shows.
class KLPaletteArbreVignetteController : public KLArbrePaletteController
{
    Q_OBJECT
public:
    // The palette key, also the key of its title.
    static const QString kNomPalette; // "KLLOC_PALETTE_ARBRE_VIGNETTE"
    // The least height of the palette the user resizes.
    static constexpr int kMinHeight = 100;

    KLPaletteArbreVignetteController(KLGestionPalettes *manager, KLArbreWindowController *arbreController);
    ~KLPaletteArbreVignetteController() override;

    const KLPaletteArbreVignetteOutlets &outlets() const { return m_ui; }
    KLPaletteArbreCasePreview *vuePreview() const { return m_ui.vuePreview; }

    // The box to show, or none: remembered, and drawn when the palette shows.
    void changePreview(KLArbreCaseView *caseView);
    // Draws the remembered box again.
    void refresh();
    // The palette is filled: refresh.
    void loadContenu() override;
    void invalidate() override;

    // The box remembered (none once gone from its tree).
    KLArbreCaseView *selectedCase() const;
    // How many pictures of a box the palette has drawn.
    int nombreEnregistrements() const { return m_enregistrements; }

    // The upright picture of a copy of the box, drawn as a preview.
    static KLPaletteArbreCasePreview::Vignette vignettePourCase(const KLArbreCaseView &caseView);

private:
    void awakeFromNib();

    KLPaletteArbreVignetteOutlets m_ui;
    // The box last given; a weak reference, so that a box the tree has
    // dropped since is no longer drawn.
    std::weak_ptr<KLArbreCaseView> m_selectedCase;
    int m_enregistrements = 0;
};
