#pragma once

#include "Arbres/Fenetres/KLArbrePaletteController.h"
#include "Arbres/Fenetres/KLPaletteArbreCasesLayout.h"
#include "Arbres/KLPaletteArbreCasesEtat.h"

#include <QHash>
#include <QVariant>

class KLArbreDoubleSlider;
class KLArbreWindowController;
class KLGestionPalettes;
class QComboBox;
class QToolButton;
struct KLArbreModelList;

// The box palette of a tree window: the relative size, fill, border,
// decorative frame, rotation (or a fan branch's offset), content model,
// font, photo and link line of the boxes selected in the chart. It keeps
// no box parameter: each control sends one command of its tree window,
// which applies it to every selected box, and the controls show the values
// the selected boxes share (updateControlsWithSelectionParams), which the
// window hands it after each change of selection, parameter, undo or redo.
class KLPaletteArbreCasesController : public KLArbrePaletteController
{
    Q_OBJECT
public:
    // The palette key, also the key of its title.
    static const QString kNomPalette; // "KLLOC_PALETTE_ARBRE_CASES"
    // How much shorter the palette of an illustrated tree and of a fan chart is.
    static constexpr int kReductionGraphique = 60;
    static constexpr int kReductionEventail = 55;

    KLPaletteArbreCasesController(KLGestionPalettes *manager, KLArbreWindowController *arbreController);
    ~KLPaletteArbreCasesController() override;

    const KLPaletteArbreCasesOutlets &outlets() const { return m_ui; }

    // The model pop-ups take the window's lists: each item carries its
    // model's name; the separator of the content list stands for no model.
    void loadModelMenus();
    QComboBox *popContenus() const;
    QComboBox *popImagesCase() const;
    QComboBox *popCadreCase() const;
    QComboBox *popCadrePhoto() const;

    // The controls show the values the selected boxes share.
    void updateControlsWithSelectionParams(const QHash<int, QVariant> &valeursCommunes);
    // The controls enabled or disabled as a whole.
    void activateAll(bool a);
    // The photo controls follow the photo check box.
    void enablePhotoControls();

    // Illustrated trees keep only the content tab, without the content
    // model and the photo position; fan charts lose the link tab, the
    // relative size, the image fill, the decorative frame, the line style,
    // the rotation (the branch offset takes its place), the content model
    // and the photo. Each once.
    void masquagePourArbresGraphiques();
    void masquagePourArbresCirculaires();

    // --- Actions: each sends its command to the tree window ------------------------------
    void changeTailleRelativeCase();
    void tailleRelativePlus();
    void tailleRelativeMoins();
    void resetTailleRelativeCase();
    void selectApparenceRemplissage();
    void changeColorCaseUnie();
    void changeColorGradientUn();
    void changeColorGradientDeux();
    void changeAngleGradient();
    void swapGradientColors();
    void changeImageCase();
    void selectApparenceBordure();
    void changeTypeLigne();
    void changeLargeurBordure();
    void largeurBordurePlus();
    void largeurBordureMoins();
    void changeCouleurBordure();
    void changeCadreCase();
    void changeLargeurCadre();
    void largeurCadrePlus();
    void largeurCadreMoins();
    void changeRotationBySlider();
    // The menu item of that index.
    void changeRotationByPopup(int index);
    void rotationPlus();
    void rotationMoins();
    void decalerBranche();
    void changeContenu();
    void changePolice();
    void changeTaillePolice();
    void taillePolicePlus();
    void taillePoliceMoins();
    void changeCouleurPolice();
    void changeAlignement();
    void changeHasPhoto();
    void changePositionPhoto();
    void changeTaillePhoto();
    void taillePhotoPlus();
    void taillePhotoMoins();
    void selectTypeCadrePhoto();
    void changeCouleurBordurePhoto();
    void changeLargeurBordurePhoto();
    void largeurBordurePhotoPlus();
    void largeurBordurePhotoMoins();
    void changeCadrePhoto();
    void changeTypeTrait();
    void changeStyleTrait();
    void changeLargeurTrait();
    void largeurTraitPlus();
    void largeurTraitMoins();
    void changeCouleurTrait();
    // Text edits and double clicks in its image views do nothing.
    void controlTextDidChange() { }
    void didDoubleClick(KLImageView *view) override { (void)view; }

private:
    void awakeFromNib();
    void connectActions();
    // The sheets of the box images, box frames, contents, photo frames and
    // formats are not there yet: the under-development notice.
    void showImageCase();
    void showCadreCase();
    void showContenu();
    void showCadrePhoto();
    void showFormats();

    // After a slider's command: the value the user set kept as shown, and
    // its buttons enabled by its bounds (the font size's plus button short of
    // its maximum).
    static void noteCurseur(KLPaletteArbreCasesEtat::Curseur &c, const KLArbreDoubleSlider *slider,
        QToolButton *moins, QToolButton *plus, bool police = false);
    // The pop-up with a tab view selects its tab, shows it, and gives the index.
    static int selectOnglet(QComboBox *pop, QWidget *onglets);

    KLPaletteArbreCasesEtat::Contexte contexte() const;
    // Shows a state and keeps it as the one shown.
    void applique(const KLPaletteArbreCasesEtat::Etat &e);

    KLPaletteArbreCasesOutlets m_ui;
    bool m_masque = false;
    // What the palette shows: the last state applied, with the values the
    // user has set since. The values the selected boxes do not share stay
    // as this holds them; the controls are never read back for them.
    KLPaletteArbreCasesEtat::Etat m_etat = KLPaletteArbreCasesEtat::initial();
};
