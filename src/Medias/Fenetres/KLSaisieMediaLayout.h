#pragma once

#include <QPointer>

class KLImageBrowserView;
class KLView;
class KLTextField;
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

// The widgets of the layout "SaisieMedia", the owner's media window: the
// thumbnails beside the large view of the current media above, and below
// them the information box (date, privacy, principal image, file facts,
// previous and next
// with the position among the owner's media) beside the comment; the sort
// buttons lie under the thumbnails. Each
// widget's object name is its field name here.
struct KLSaisieMediaUi {
    QPointer<QWidget> root;
    // Top (thumbnails and large view) above bottom (information and comment).
    QPointer<QSplitter> splitMain;
    // Thumbnails left of the large view.
    QPointer<QSplitter> SplitBrowser;
    // Information box left of the comment.
    QPointer<QSplitter> splitBas;
    QPointer<KLImageBrowserView> mediasBrowser;
    // Under the thumbnails: sorting by date and by file name.
    QPointer<QPushButton> btnTriDate;
    QPointer<QPushButton> btnTriNom;
    QPointer<QScrollArea> scrollView;
    QPointer<KLView> vueMedia;
    // Under the large view: the zoom (slider in hundredths of the scale,
    // between its two buttons), the effects window and the slideshow.
    QPointer<QToolButton> btnZoomMin;
    QPointer<QSlider> sliderZoom;
    QPointer<QToolButton> btnZoomMax;
    QPointer<QPushButton> btnEffets;
    QPointer<QPushButton> btnDiaporama;
    QPointer<QLabel> labelAucunMedia;
    QPointer<QFrame> boxSaisie;
    QPointer<QLabel> labelDate;
    QPointer<KLTextField> textFieldDate;
    QPointer<QCheckBox> cbPrive;
    QPointer<QCheckBox> cbImagePrincipale;
    QPointer<QLabel> labelType;
    QPointer<QLabel> textType;
    QPointer<QLabel> labelTaille;
    QPointer<QLabel> textTaille;
    QPointer<QLabel> labelDimensions;
    QPointer<QLabel> textDimensions;
    QPointer<QPushButton> btnPrevious;
    QPointer<QLabel> labelPosition;
    QPointer<QPushButton> btnNext;
    QPointer<QLabel> labelComment;
    QPointer<QTextEdit> textViewComment;
};

namespace KLSaisieMediaLayout
{
// Builds "SaisieMedia" in a new widget of the parent; the smallest sizes of
// the split parts keep every text whole in English and French.
KLSaisieMediaUi build(QWidget *parent);
} // namespace KLSaisieMediaLayout
