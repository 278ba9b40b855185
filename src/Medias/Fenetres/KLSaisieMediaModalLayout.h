#pragma once

#include <QPointer>
#include <QString>

class KLImageView;
class KLTextField;
class KLView;
class KLWindow;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QTextEdit;
class QToolButton;
class QWidget;

// The layout "SaisieMediaModal" of the media edit window: the information
// band at the top (title, file name, stored path, type and sizes), then a
// split between the display (the zoomable media view, the missing-file
// strip's host under it and the row of view buttons at the foot) and the
// entry area (date and privacy beside the note), then Cancel and OK.
//
// The media view, the strip's host and the button row stand in one area
// without a layout: the window places them itself as the strip shows or
// hides.
struct KLSaisieMediaModalLayout {
    // Builds the controls into the window.
    void build(KLWindow *window);

    QString windowTitle;
    KLImageView *imageBandeauInfos = nullptr;
    QLabel *tfTitreMedia = nullptr;
    QLabel *tfNomMedia = nullptr;
    QLabel *tfCheminOriginal = nullptr;
    QLabel *labelType = nullptr;
    QLabel *labelSize = nullptr;
    QLabel *labelPixels = nullptr;
    QSplitter *splitMain = nullptr;
    QSplitter *splitBas = nullptr;
    QFrame *boxAffichage = nullptr;
    QFrame *boxSaisie = nullptr;
    QWidget *resizeViewBandelette = nullptr;
    QScrollArea *scrollView = nullptr;
    QPointer<KLView> vueMedia;
    QWidget *vueBandelette = nullptr;
    QWidget *viewButton = nullptr;
    QToolButton *buttonZoomMini = nullptr;
    QSlider *sliderZoom = nullptr;
    QToolButton *buttonZoomMax = nullptr;
    QPushButton *buttonEffects = nullptr;
    QPushButton *buttonOpen = nullptr;
    QPushButton *buttonReplace = nullptr;
    KLTextField *textFieldDate = nullptr;
    QCheckBox *buttonPriv = nullptr;
    QTextEdit *textViewComment = nullptr;
    QPushButton *buttonFont = nullptr;
    QPushButton *buttonColor = nullptr;
    QPushButton *buttonCancel = nullptr;
    QPushButton *buttonOK = nullptr;
};
