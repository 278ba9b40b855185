#pragma once

#include <QPointer>

class KLTableView;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The widgets of the layout "PaletteArbreIndividus", each named after its
// field (its object name is the field's name).
struct KLPaletteArbreIndividusOutlets {
    QPointer<QWidget> contenuBox;
    QPointer<QLabel> labelNom;
    QPointer<QLineEdit> nom;
    QPointer<QLabel> labelPrenom;
    QPointer<QLineEdit> prenoms;
    QPointer<QLabel> labelSexe;
    // Items 0 any sex, 1 men, 2 women, 3 undetermined sex.
    QPointer<QComboBox> popSexe;
    QPointer<QToolButton> btnEffacer;
    // Column 0 the sex icon, column 1 the person's text.
    QPointer<KLTableView> listeIndis;
    QPointer<QLabel> nombreIndis;
};

// Builds the layout "PaletteArbreIndividus": the surname and first-name
// search fields and the sex pop-up beside their labels, the button that
// clears the search, the list of persons without headers or grid, rows of
// one fixed height, and the count under it. The content is at least 198
// points wide and 254 points high.
KLPaletteArbreIndividusOutlets PaletteArbreIndividus();
