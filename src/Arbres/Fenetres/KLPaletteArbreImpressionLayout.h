#pragma once

#include <QPointer>

class KLArbreDoubleSlider;
class KLArbreStepper;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The widgets of the layout "PaletteArbreImpression", each named after its
// field (its object name is the field's name).
struct KLPaletteArbreImpressionOutlets {
    QPointer<QWidget> contenuBox;
    // The paper: its name and size, its orientation, the page setup button.
    QPointer<QLabel> labelTaillePapier;
    QPointer<QLabel> labelFormatPapier;
    QPointer<QPushButton> btnFormatImpression;
    // The pages across and down, each a field beside its stepper.
    QPointer<QLineEdit> textFieldNbLargeur;
    QPointer<KLArbreStepper> stepperNbLargeur;
    QPointer<QLineEdit> textFieldNbHauteur;
    QPointer<KLArbreStepper> stepperNbHauteur;
    // The size of the printed chart.
    QPointer<QLabel> labelTailleArbre;
    // The print factor: in percent in a field beside its stepper, and as a
    // fraction on a slider between its step buttons.
    QPointer<QLineEdit> textFieldFacteur;
    QPointer<KLArbreStepper> stepperFacteur;
    QPointer<KLArbreDoubleSlider> sliderFacteur;
    QPointer<QToolButton> btnFacteurMoins;
    QPointer<QToolButton> btnFacteurPlus;
    // Ticked, the pages do not overlap.
    QPointer<QCheckBox> cbRecouvrement;
    QPointer<QCheckBox> cbAfficherPages;
};

// Builds the layout "PaletteArbreImpression": the paper (name and size,
// orientation) with the page setup button, the pages across and down and
// the size of the printed chart, the print factor, then the overlap and
// show-pages check boxes. The content is sized to what it needs, at least
// 198 points wide.
KLPaletteArbreImpressionOutlets PaletteArbreImpression();
