#pragma once

#include <QPointer>

class KLArbreColorWell;
class KLArbreDoubleSlider;
class KLArbreStepper;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QWidget;

// The widgets of the layout "PaletteArbreCases", each named after its field
// (its object name is the field's name). The segments are groups of
// checkable tool buttons whose ids are the segments' indexes.
struct KLPaletteArbreCasesOutlets {
    QPointer<QWidget> contenuBox;
    QPointer<QTabWidget> tabViewOnglets;
    // Tab 0, the box; tab 1, the content; tab 2, the link line.
    QPointer<QWidget> vueOngletCase;
    QPointer<QWidget> vueOngletContenu;
    QPointer<QWidget> vueOngletTrait;
    // Relative size.
    QPointer<QWidget> vueLargeur;
    QPointer<KLArbreDoubleSlider> sliderTailleCase;
    QPointer<QToolButton> btnTailleCasePlus;
    QPointer<QToolButton> btnTailleCaseMoins;
    QPointer<QToolButton> btnResetTailleCase;
    QPointer<QLabel> labelTailleRelative;
    // Fill: one page of its tab view per kind (none, plain, gradient, image).
    QPointer<QComboBox> popApparenceRemplissage;
    QPointer<QStackedWidget> tabViewApparenceRemplissage;
    QPointer<KLArbreColorWell> colorCaseUnie;
    QPointer<KLArbreColorWell> colorGradientUn;
    QPointer<KLArbreColorWell> colorGradientDeux;
    QPointer<KLArbreDoubleSlider> sliderAngleGradient;
    QPointer<QToolButton> btnSwapGradient;
    QPointer<QPushButton> btnSheetImagesFond;
    QPointer<QLabel> textFieldImageFond;
    QPointer<QComboBox> popImagesCase;
    // Border: pages none, line, decorative frame.
    QPointer<QWidget> vueBordure;
    QPointer<QComboBox> popApparenceBordure;
    QPointer<QStackedWidget> tabViewApparenceBordure;
    QPointer<QComboBox> popApparenceTypeLigne;
    QPointer<KLArbreColorWell> colorBordure;
    QPointer<KLArbreDoubleSlider> sliderLargeurBordure;
    QPointer<QToolButton> btnLargeurBordurePlus;
    QPointer<QToolButton> btnLargeurBordureMoins;
    QPointer<QLabel> textFieldCadreCase;
    QPointer<KLArbreDoubleSlider> sliderLargeurCadre;
    QPointer<QToolButton> btnLargeurCadrePlus;
    QPointer<QToolButton> btnLargeurCadreMoins;
    QPointer<QPushButton> btnCadreCase;
    QPointer<QComboBox> popCadreCase;
    // Rotation; the pop-up is a button whose title shows the angle and
    // whose menu items carry their index.
    QPointer<QWidget> vueRotation;
    QPointer<KLArbreDoubleSlider> sliderRotationAngle;
    QPointer<QToolButton> popRotationAngle;
    QPointer<QLineEdit> textRotationAngle;
    QPointer<KLArbreStepper> stepRotationAngle;
    QPointer<QToolButton> btnRotationPlus;
    QPointer<QToolButton> btnRotationMoins;
    // Branch offset (fan charts only; out of sight until then).
    QPointer<QWidget> vueDecalageBranche;
    QPointer<QCheckBox> cbDecalageBranche;
    // Content model.
    QPointer<QWidget> vueTypeContenu;
    QPointer<QLabel> textFieldContenu;
    QPointer<QComboBox> popContenus;
    QPointer<QPushButton> btnContenus;
    QPointer<QPushButton> btnFormats;
    // Font.
    QPointer<QComboBox> popPolices;
    QPointer<KLArbreDoubleSlider> sliderPolice;
    QPointer<KLArbreColorWell> colorPolice;
    QPointer<QToolButton> btnPoliceMoins;
    QPointer<QToolButton> btnPolicePlus;
    QPointer<QButtonGroup> segAlignement;
    // Photo: the frame kinds none, line, model frame.
    QPointer<QWidget> vuePhoto;
    QPointer<QCheckBox> cbHasPhoto;
    QPointer<QButtonGroup> segPositionPhoto;
    QPointer<QWidget> vueSegPositionPhoto;
    QPointer<KLArbreDoubleSlider> sliderPhoto;
    QPointer<QToolButton> btnPhotoMoins;
    QPointer<QToolButton> btnPhotoPlus;
    QPointer<QComboBox> popTypeCadrePhoto;
    QPointer<QStackedWidget> tabViewContenuCadrePhoto;
    QPointer<KLArbreColorWell> colorBordurePhoto;
    QPointer<QLabel> textFieldCadrePhoto;
    QPointer<KLArbreDoubleSlider> sliderLargeurBordurePhoto;
    QPointer<QToolButton> btnBordurePhotoMoins;
    QPointer<QToolButton> btnBordurePhotoPlus;
    QPointer<QPushButton> btnShowCadrePhoto;
    QPointer<QComboBox> popCadrePhoto;
    // Link line. The link model button and its text are not in the layout
    // (there are no link models to choose): they stay null.
    QPointer<QPushButton> btnTrait;
    QPointer<QLabel> textFieldTrait;
    QPointer<QComboBox> popTypeTrait;
    QPointer<QComboBox> popStyleTrait;
    QPointer<KLArbreColorWell> colorTrait;
    QPointer<KLArbreDoubleSlider> sliderLargeurTrait;
    QPointer<QToolButton> btnTraitMoins;
    QPointer<QToolButton> btnTraitPlus;
};

// Builds the layout "PaletteArbreCases": three tabs, the box (relative
// size, fill, border, rotation and the fan branch offset), the content
// (content model, font, photo) and the link line. The content is sized to
// what it needs, at least 198 points wide.
KLPaletteArbreCasesOutlets PaletteArbreCases();
