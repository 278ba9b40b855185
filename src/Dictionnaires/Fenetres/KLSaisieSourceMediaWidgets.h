#pragma once

class KLView;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

// The media controls of one layout of the source dialog.
struct KLSaisieSourceMediaLayoutWidgets {
    KLView *vueMedia = nullptr;
    QSlider *sliderZoom = nullptr;
    // Shows the media at scale 1 (both layouts).
    QPushButton *btnZoom100 = nullptr;
    // The counter of the current position and the number of media ("2/3").
    QLabel *labelXxxOnXxx = nullptr;
    QPushButton *btnPrev = nullptr;
    QPushButton *btnNext = nullptr;
    QCheckBox *btnMediaPrincipal = nullptr;
    QCheckBox *btnMediaPrive = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnEdit = nullptr;
    QPushButton *btnSupr = nullptr;
    // Shows or hides the preview panel.
    QPushButton *btnPreview = nullptr;
};

// The media controls of the source dialog's two layouts, which the dialog
// hands to its media panel: "horizontal" (vueMedia1, sliderZoom1, btnNext1...)
// and "vertical" (vueMedia2...), with the tabs that hold them.
struct KLSaisieSourceMediaWidgets {
    KLSaisieSourceMediaLayoutWidgets horizontal;
    KLSaisieSourceMediaLayoutWidgets vertical;
    QTabWidget *tabViewTranscription = nullptr;
};
