#pragma once

#include "Arbres/Fenetres/KLArbrePaletteController.h"
#include "Arbres/Fenetres/KLPaletteArbreImpressionLayout.h"
#include "Arbres/KLPaletteArbreImpressionEtat.h"

class KLArbre;
class KLArbreWindowController;
class KLGestionPalettes;

// The printing palette of a tree window: the paper, its orientation and the
// page setup, the pages across and down the chart is printed on and the
// size they make, the print factor, the overlap of the pages and the page
// grid drawn over the chart. It keeps no page setting: each control sends
// one command of its tree window, and the labels, counts and factor show
// what the tree holds (updateControls), which the window also asks for
// after every change, undo and redo, a new page count and the page setup.
class KLPaletteArbreImpressionController : public KLArbrePaletteController
{
    Q_OBJECT
public:
    // The palette key, also the key of its title.
    static const QString kNomPalette; // "KLLOC_PALETTE_ARBRE_IMPRESSION"

    KLPaletteArbreImpressionController(KLGestionPalettes *manager, KLArbreWindowController *arbreController);
    ~KLPaletteArbreImpressionController() override;

    const KLPaletteArbreImpressionOutlets &outlets() const { return m_ui; }

    // The tree of the window, once it is built; the two check boxes start
    // from its overlap and its page grid.
    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre);

    void loadContenu() override;
    void invalidate() override;

    // The labels, the page counts and the factor controls take what the
    // tree holds; the check boxes keep what the user last did.
    void updateControls();

    // --- Actions: each sends its command to the tree window --------------------------
    // Ticked, the pages do not overlap.
    void changeRecouvrement();
    // The page setup of the tree window, as its File menu opens it.
    void changeFormatImpression();
    void afficherPages();
    // The count typed in the field (held to 1 to 999), or the stepper's.
    void changeNombreLargeurFromField();
    void changeNombreLargeurFromStepper();
    void changeNombreHauteurFromField();
    void changeNombreHauteurFromStepper();
    // The factor typed in percent (held to 10 to 400), the stepper's in
    // percent, or the slider's.
    void changeFacteurFromField();
    void changeFacteurFromStepper();
    void changeFacteurFromSlider();
    // The slider moved by 0.05, held at its bound, then sent.
    void facteurPlus();
    void facteurMoins();

private:
    void awakeFromNib();
    void connectActions();
    // The field's count or factor, when the user typed one; a text without
    // a number shows the tree's value again.
    std::optional<int> pagesTapees(QLineEdit *field);
    void apresCommande();

    KLPaletteArbreImpressionOutlets m_ui;
    KLArbre *m_arbre = nullptr;
};
