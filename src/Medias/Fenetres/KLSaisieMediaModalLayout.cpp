/*
 * Builds the controls of the modal media window from top to bottom and stores a pointer to each
 * one that the controller needs. The order of the steps matters: splitters number their parts as
 * they are created, and the heights of the band and of the button row are measured once their
 * fonts or buttons are set. Signals, texts of the media and the placing of the three widgets
 * inside resizeViewBandelette are left to the controller. The plain pointers belong to the
 * window's widget tree and are good only while it lives.
 */
#include "Medias/Fenetres/KLSaisieMediaModalLayout.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/Fenetres/KLWindowController.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLImageView.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Saisie/Notes/Fenetres/KLNoteTextView.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QString text(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Keeps the widget's own type, so creating, naming and storing fit in one expression.
template <class Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A box filled with light grey (white 0.85).
QFrame *box(const char *name, QWidget *parent)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor::fromRgbF(0.85f, 0.85f, 0.85f));
    frame->setPalette(palette);
    return frame;
}

QLabel *value(const char *name, QWidget *parent)
{
    auto *label = named(new QLabel(parent), name);
    // Names, paths and sizes can be selected and copied with the mouse.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton *button(const char *name, const QString &title, QWidget *parent)
{
    auto *push = named(new QPushButton(title, parent), name);
    // Keeps a button that takes the focus from becoming the default one; build marks OK alone as
    // default.
    push->setAutoDefault(false);
    return push;
}

} // namespace

// Meant to run once for a window that is not null: a second run would overwrite every pointer and
// replace the central widget.
void KLSaisieMediaModalLayout::build(KLWindow *window)
{
    // Kept apart from the window's current title, so that the controller can compose each later
    // title from this base.
    windowTitle = text("KLLOC_SAISIE_MEDIA_TITRE_FENETRE");
    window->setWindowTitle(windowTitle);
    auto *root = new QWidget(window);
    auto *column = new QVBoxLayout(root);
    // No side margins, so the band reaches the window's edges; the row of Cancel and OK brings its
    // own.
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(6);

    // The information band.
    imageBandeauInfos = named(new KLImageView(root), "imageBandeauInfos");
    imageBandeauInfos->setBandeauImage(QStringLiteral("StatusBarActive.png"));
    auto *infos = new QGridLayout(imageBandeauInfos);
    infos->setContentsMargins(12, 6, 12, 6);
    infos->setHorizontalSpacing(8);
    infos->setVerticalSpacing(2);
    tfTitreMedia = value("tfTitreMedia", imageBandeauInfos);
    QFont bold = tfTitreMedia->font();
    bold.setBold(true);
    // A label font of 10 points gives a title of 11.5.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    tfTitreMedia->setFont(bold);
    infos->addWidget(tfTitreMedia, 0, 0, 1, 4);
    tfNomMedia = value("tfNomMedia", imageBandeauInfos);
    tfCheminOriginal = value("tfCheminOriginal", imageBandeauInfos);
    // A long path gives way rather than widening the window.
    tfCheminOriginal->setMinimumWidth(80);
    // Ignored makes the layout disregard the width of the text, which leaves the 80 points above
    // as the label's only floor.
    tfCheminOriginal->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labelType = value("labelType", imageBandeauInfos);
    labelSize = value("labelSize", imageBandeauInfos);
    labelPixels = value("labelPixels", imageBandeauInfos);
    // The captions never change after this, so no field keeps them; the band owns them as their
    // parent.
    const auto caption = [this](const char *key) { return new QLabel(text(key), imageBandeauInfos); };
    infos->addWidget(caption("KLLOC_SAISIE_MEDIA_NOM"), 1, 0);
    infos->addWidget(tfNomMedia, 1, 1);
    infos->addWidget(caption("KLLOC_SAISIE_MEDIA_TYPE"), 1, 2);
    infos->addWidget(labelType, 1, 3);
    infos->addWidget(caption("KLLOC_SAISIE_MEDIA_CHEMIN"), 2, 0);
    infos->addWidget(tfCheminOriginal, 2, 1);
    infos->addWidget(caption("KLLOC_SAISIE_MEDIA_TAILLE"), 2, 2);
    infos->addWidget(labelSize, 2, 3);
    infos->addWidget(caption("KLLOC_SAISIE_MEDIA_DIMENSIONS"), 3, 2);
    infos->addWidget(labelPixels, 3, 3);
    // Spare width goes to the column of the file name and the path.
    infos->setColumnStretch(1, 1);
    // The band's picture says nothing of its height: the four lines do.
    const int line = QFontMetrics(tfNomMedia->font()).height();
    // One title line, three rows, the three gaps between them and the margins of 6 above and
    // below. With a title 18 high and rows of 15 this gives 18 + 45 + 6 + 12 = 81. Another row or
    // other margins must be counted here too, or the fixed height will cut the texts.
    imageBandeauInfos->setFixedHeight(
        QFontMetrics(bold).height() + 3 * line + 3 * infos->verticalSpacing() + 12);
    column->addWidget(imageBandeauInfos);

    splitMain = named(new QSplitter(Qt::Vertical, root), "splitMain");
    splitMain->setChildrenCollapsible(false);
    column->addWidget(splitMain, 1);

    // The display: media view, strip host and button row, placed by the window.
    boxAffichage = box("boxAffichage", splitMain);
    auto *display = new QVBoxLayout(boxAffichage);
    display->setContentsMargins(0, 0, 0, 0);
    // Fills the display box through the box's layout, but has no layout itself, so its children
    // have no useful place until the controller sets their geometry.
    resizeViewBandelette = named(new QWidget(boxAffichage), "resizeViewBandelette");
    display->addWidget(resizeViewBandelette);
    scrollView = named(new QScrollArea(resizeViewBandelette), "scrollView");
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setAlignment(Qt::AlignCenter);
    // Has no parent at first: setWidget passes it to the scroll area, which owns it from then on.
    vueMedia = named(new KLView, "vueMedia");
    vueMedia->setBackgroundColor(QColor::fromRgbF(0.85f, 0.85f, 0.85f));
    vueMedia->setMaximumScale(4.0);
    vueMedia->setMinimumScale(0.1);
    vueMedia->setMouseTracking(true);
    scrollView->setWidget(vueMedia);
    vueBandelette = named(new QWidget(resizeViewBandelette), "vueBandelette");
    // Left empty here. The controller adds the strip's view through vueBandelette->layout(), so
    // this layout has to exist by then.
    auto *stripHost = new QVBoxLayout(vueBandelette);
    stripHost->setContentsMargins(0, 0, 0, 0);
    vueBandelette->hide();
    viewButton = named(new QWidget(resizeViewBandelette), "viewButton");
    auto *buttons = new QHBoxLayout(viewButton);
    buttons->setContentsMargins(8, 4, 8, 4);
    // The object names of these buttons are those of the controller's slots, not of the fields; a
    // search by name has to use them.
    buttonZoomMini = named(new QToolButton(viewButton), "zoomMini");
    buttonZoomMini->setText(QStringLiteral("−"));
    buttonZoomMini->setToolTip(text("KLLOC_SAISIE_MEDIA_ZOOM_MINI"));
    sliderZoom = named(new QSlider(Qt::Horizontal, viewButton), "sliderZoom");
    // Hundredths of the view's scale limits, 0.1 to 4.0. With no value set, the slider rests at 10
    // until the controller copies the view's scale.
    sliderZoom->setRange(10, 400);
    sliderZoom->setFixedWidth(140);
    buttonZoomMax = named(new QToolButton(viewButton), "zoomMax");
    buttonZoomMax->setText(QStringLiteral("+"));
    buttonZoomMax->setToolTip(text("KLLOC_SAISIE_MEDIA_ZOOM_MAXI"));
    buttonEffects = button("openEffectsWindow", text("KLLOC_SAISIE_MEDIA_EFFETS"), viewButton);
    buttonOpen = button("startAppToReadMedia", text("KLLOC_SAISIE_MEDIA_OUVRIR"), viewButton);
    buttonReplace = button("replaceMedia", text("KLLOC_SAISIE_MEDIA_REMPLACER"), viewButton);
    buttons->addWidget(buttonZoomMini);
    buttons->addWidget(sliderZoom);
    buttons->addWidget(buttonZoomMax);
    buttons->addStretch(1);
    buttons->addWidget(buttonEffects);
    buttons->addWidget(buttonOpen);
    buttons->addWidget(buttonReplace);
    // Asked only now that the row holds all its buttons. No layout passes this size upwards, so it
    // is handed on by hand: a row 32 high asks for an area at least 152 high.
    const int rowHeight = viewButton->sizeHint().height();
    resizeViewBandelette->setMinimumSize(viewButton->sizeHint().width(), rowHeight + 120);
    // An explicit minimum takes the place of the one from the box's layout. It leaves the area its
    // row height plus 120 as long as the row is at most 80 high.
    boxAffichage->setMinimumHeight(200);

    // The entry area: date and privacy beside the note.
    boxSaisie = box("boxSaisie", splitMain);
    boxSaisie->setMinimumHeight(150);
    auto *entry = new QVBoxLayout(boxSaisie);
    entry->setContentsMargins(10, 8, 10, 8);
    splitBas = named(new QSplitter(Qt::Horizontal, boxSaisie), "splitBas");
    splitBas->setChildrenCollapsible(false);
    entry->addWidget(splitBas);
    // Created before the note's side, which makes it part 0 of splitBas.
    auto *left = new QWidget(splitBas);
    left->setMinimumWidth(150);
    auto *form = new QVBoxLayout(left);
    form->setContentsMargins(0, 0, 8, 0);
    form->addWidget(new QLabel(text("KLLOC_SAISIE_MEDIA_DATE"), left));
    textFieldDate = named(new KLTextField(left), "textFieldDate");
    textFieldDate->setValidationSaisieDate(true);
    textFieldDate->setShowTooltipWhenTruncated(false);
    form->addWidget(textFieldDate);
    buttonPriv = named(new QCheckBox(text("KLLOC_SAISIE_MEDIA_PRIVE"), left), "buttonPriv");
    form->addWidget(buttonPriv);
    // Keeps the date and the check box at the top.
    form->addStretch(1);
    auto *right = new QWidget(splitBas);
    right->setMinimumWidth(400);
    auto *noteColumn = new QVBoxLayout(right);
    noteColumn->setContentsMargins(8, 0, 0, 0);
    auto *noteHead = new QHBoxLayout;
    noteHead->addWidget(new QLabel(text("KLLOC_SAISIE_MEDIA_NOTE"), right));
    noteHead->addStretch(1);
    buttonFont = button("fontPanel", text("KLLOC_NOTES_POLICE"), right);
    buttonColor = button("colorPanel", text("KLLOC_NOTES_COULEUR"), right);
    noteHead->addWidget(buttonFont);
    noteHead->addWidget(buttonColor);
    noteColumn->addLayout(noteHead);
    textViewComment = named(new QTextEdit(right), "textViewComment");
    // The controller later fills and reads this editor through the same KLNoteTextView.
    KLNoteTextView::setUp(textViewComment);
    noteColumn->addWidget(textViewComment, 1);
    splitBas->setStretchFactor(0, 0);
    splitBas->setStretchFactor(1, 1);
    // QSplitter weighs the factors with the parts' initial sizes, so 3 and 1 favour the display
    // without fixing a ratio.
    splitMain->setStretchFactor(0, 3);
    splitMain->setStretchFactor(1, 1);

    auto *foot = new QHBoxLayout;
    foot->setContentsMargins(12, 0, 12, 0);
    foot->addStretch(1);
    buttonCancel = button("cancelModalWindow", text("KLLOC_ANNULER"), root);
    buttonOK = button("validateModalWindow", text("KLLOC_BOUTON_OK"), root);
    buttonOK->setDefault(true);
    foot->addWidget(buttonCancel);
    foot->addWidget(buttonOK);
    column->addLayout(foot);

    // The window takes ownership of the finished tree.
    window->setCentralWidget(root);
    // A starting size only; the user may change it down to the minimums set above.
    window->resize(760, 680);
}
