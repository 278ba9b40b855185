#pragma once

#include "Arbres/Fenetres/KLArbrePaletteController.h"
#include "Arbres/Fenetres/KLArbreWindowController.h"
#include "Arbres/Fenetres/KLPaletteArbreLayout.h"
#include "Arbres/KLPaletteArbreEtat.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"

class KLArbreDoubleSlider;
class KLGestionPalettes;
class QToolButton;

// The tree settings palette of a tree window: spacing between boxes and
// between generation rows, empty rows, one width for every box, the theme,
// the chart's frame and background, the frame's width, the boxes' shadow,
// the photo silhouettes and the centring of the chart. It keeps no
// setting: each control sends one command of its tree window, and the
// controls show what the tree's options hold (updateControls), which the
// window also asks for after every change, undo and redo.
class KLPaletteArbreController : public KLArbrePaletteController
{
    Q_OBJECT
public:
    // The palette key, also the key of its title.
    static const QString kNomPalette; // "KLLOC_PALETTE_ARBRE_ARBRE"
    // How much shorter the palette of a fan chart is.
    static constexpr int kReductionEventail = 160;

    KLPaletteArbreController(KLGestionPalettes *manager, KLArbreWindowController *arbreController);
    ~KLPaletteArbreController() override;

    const KLPaletteArbreOutlets &outlets() const { return m_ui; }

    void loadContenu() override;

    // Every control takes what the tree's options hold.
    void updateControls();
    // A fan chart has no layout tab, no frame and no frame width, no shadow
    // and no silhouettes; the palette is 160 points shorter. Once.
    void masquagePourArbresCirculaires();

    // --- Actions: each sends its command to the tree window --------------------------
    void changeEspaceCases();
    void espaceCasesPlus();
    void espaceCasesMoins();
    void changeEspaceGenerations();
    void espaceGenerationsPlus();
    void espaceGenerationsMoins();
    void changeImprimerVides();
    void changeHasCasesLargeurFixe();
    void changeLargeurFixe();
    void largeurFixePlus();
    void largeurFixeMoins();
    // The theme sheet is not there yet: the under-development notice.
    void showThemes();
    void showCadreArbre();
    void showFondArbre();
    void changeLargeurCadre();
    void largeurCadrePlus();
    void largeurCadreMoins();
    void changeHasShadow();
    void changeShadowAngle();
    void changeShadowAspect();
    void shadowPlus();
    void shadowMoins();
    // The opacity typed in the field (held to 0 to 100) or set by the
    // stepper, sent as a fraction; the other control takes it, cut to a
    // whole number.
    void changeShadowOpacityFromField();
    void changeShadowOpacityFromStepper();
    void changeHasSilhouette();
    void centrerArbre();
    // A double click in its image views does nothing.
    void didDoubleClick(KLImageView *view) override { (void)view; }

private:
    void awakeFromNib();
    void connectActions();
    void enableOmbreControls();
    static void applique(KLArbreDoubleSlider *slider, QToolButton *moins, QToolButton *plus,
        const KLPaletteArbreEtat::Curseur &c);
    KLPaletteArbreEtat::Etat etatArbre() const;

    KLPaletteArbreOutlets m_ui;
    bool m_masque = false;
};
