#pragma once

#include <QPointer>

class KLArbreDoubleSlider;
class KLArbreStepper;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

// The widgets of the layout "PaletteArbre", each named after its field
// (its object name is the field's name).
struct KLPaletteArbreOutlets {
    QPointer<QWidget> contenuBox;
    QPointer<QTabWidget> tabViewOnglets;
    // Tab 0, the layout tab.
    QPointer<QWidget> vueOngletDisposition;
    QPointer<KLArbreDoubleSlider> sliderEspaceCases;
    QPointer<QToolButton> btnEspaceCasesMoins;
    QPointer<QToolButton> btnEspaceCasesPlus;
    QPointer<KLArbreDoubleSlider> sliderEspaceGenerations;
    QPointer<QToolButton> btnEspaceGenerationsMoins;
    QPointer<QToolButton> btnEspaceGenerationsPlus;
    QPointer<QCheckBox> cbImprimerLignesVides;
    QPointer<QCheckBox> cbCasesLargeurFixe;
    QPointer<KLArbreDoubleSlider> sliderLargeurTailleFixe;
    QPointer<QToolButton> btnTailleFixeMoins;
    QPointer<QToolButton> btnTailleFixePlus;
    // Tab 1, the graphics tab.
    QPointer<QWidget> vueOngletGraphisme;
    QPointer<QLabel> labelModeleTheme;
    QPointer<QPushButton> btnThemes;
    QPointer<QCheckBox> cbAfficherCadre;
    QPointer<QCheckBox> cbAfficherFond;
    QPointer<QWidget> vueCadreLargeur;
    QPointer<KLArbreDoubleSlider> sliderCadreLargeur;
    QPointer<QToolButton> btnCadreMoins;
    QPointer<QToolButton> btnCadrePlus;
    QPointer<QWidget> vueOmbre;
    QPointer<QCheckBox> cbOmbre;
    QPointer<KLArbreDoubleSlider> sliderOmbreAngle;
    QPointer<KLArbreDoubleSlider> sliderOmbreLargeur;
    QPointer<QToolButton> btnOmbreMoins;
    QPointer<QToolButton> btnOmbrePlus;
    QPointer<QLineEdit> textOmbreOpacity;
    QPointer<KLArbreStepper> stepOmbreOpacity;
    QPointer<QFrame> separateurBas;
    QPointer<QCheckBox> cbSilhouette;
    // Under the tabs.
    QPointer<QPushButton> btnCentrerArbre;
};

// Builds the layout "PaletteArbre": two tabs, the layout of the chart
// (spacing between boxes and between generations, each a slider between
// step buttons; empty rows; one width for every box) and its graphics (the
// theme, the frame and the background, the frame's width, the shadow
// group, the silhouettes), then the reference marks and the centring
// button. The content is sized to what it needs, at least 198 points wide.
KLPaletteArbreOutlets PaletteArbre();
