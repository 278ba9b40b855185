/*
 * Creates the complete widget tree of the media pane in one pass and hands it back as a struct of
 * guarded pointers. Two horizontal splitters are nested in a vertical one and their four parts
 * filled; only then are the smallest sizes set, because they are measured from the finished
 * contents. Nothing is connected here and no media is read, so the fact labels and the position
 * label stay empty until the caller writes to them. The small helpers fetch localized texts, set
 * object names and measure split parts.
 */
#include "Medias/Fenetres/KLSaisieMediaLayout.h"

#include "Medias/Fenetres/KLImageBrowserView.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"

#include <QCheckBox>
#include <QFrame>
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
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Returns the same pointer with its own type, so that a widget can be created, named and stored in
// one expression. Ownership stays with the widget's parent.
template <class W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The part keeps at least `least` points along the split, and never less
// than its contents need.
void keepAtLeast(QSplitter *split, int part, int least)
{
    // The part must already be in the splitter, since QSplitter::widget gives null for an index
    // out of range.
    QWidget *widget = split->widget(part);
    // The hint comes from the part's layout, so it counts only the children added before this
    // call.
    const QSize needed = widget->minimumSizeHint();
    // Only the size along the split is fixed. Asked for 245, a part whose contents need 280 gets
    // 280, and one that needs 200 gets 245.
    if (split->orientation() == Qt::Horizontal)
        widget->setMinimumWidth(qMax(least, needed.width()));
    else
        widget->setMinimumHeight(qMax(least, needed.height()));
}

QLabel *factLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    // Lets the user select and copy the fact with the mouse.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

namespace KLSaisieMediaLayout
{

// The root becomes a child of the parent but is added to no layout of it, so the caller has to
// place it. The returned pointers turn null when their widgets are destroyed.
KLSaisieMediaUi build(QWidget *parent)
{
    KLSaisieMediaUi ui;
    ui.root = named(new QWidget(parent), "SaisieMedia");
    auto *column = new QVBoxLayout(ui.root);
    column->setContentsMargins(8, 8, 8, 8);

    ui.splitMain = named(new QSplitter(Qt::Vertical, ui.root), "splitMain");
    // Otherwise the handle could be dragged until a part vanished, in spite of its smallest size.
    ui.splitMain->setChildrenCollapsible(false);
    column->addWidget(ui.splitMain);

    // Top: the thumbnails and the large view.
    ui.SplitBrowser = named(new QSplitter(Qt::Horizontal, ui.splitMain), "SplitBrowser");
    ui.SplitBrowser->setChildrenCollapsible(false);
    // A splitter numbers its parts in the order they are created. This one becomes part 0 and the
    // large view part 1, which the sizes and stretch factors at the end rely on.
    auto *thumbnails = new QWidget(ui.SplitBrowser);
    auto *thumbnailsColumn = new QVBoxLayout(thumbnails);
    thumbnailsColumn->setContentsMargins(0, 0, 0, 0);
    ui.mediasBrowser = named(new KLImageBrowserView(thumbnails), "mediasBrowser");
    ui.mediasBrowser->setSelectionMode(QAbstractItemView::SingleSelection);
    // Right clicks arrive as the customContextMenuRequested signal, for the caller to connect.
    ui.mediasBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    thumbnailsColumn->addWidget(ui.mediasBrowser, 1);
    auto *sorting = new QHBoxLayout;
    ui.btnTriDate = named(new QPushButton(text("KLLOC_MEDIAS_SAISIE_TRI_DATE"), thumbnails), "btnTriDate");
    ui.btnTriNom = named(new QPushButton(text("KLLOC_MEDIAS_SAISIE_TRI_NOM"), thumbnails), "btnTriNom");
    sorting->addWidget(ui.btnTriDate);
    sorting->addWidget(ui.btnTriNom);
    sorting->addStretch(1);
    thumbnailsColumn->addLayout(sorting);

    auto *large = new QWidget(ui.SplitBrowser);
    auto *largeColumn = new QVBoxLayout(large);
    largeColumn->setContentsMargins(0, 0, 0, 0);
    ui.scrollView = named(new QScrollArea(large), "scrollView");
    ui.scrollView->setAlignment(Qt::AlignCenter);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    ui.vueMedia = named(new KLView, "vueMedia");
    ui.vueMedia->setContextMenuPolicy(Qt::CustomContextMenu);
    // The limits 0.1 and 4.0 are the slider's 10 and 400 in hundredths. Change both pairs
    // together, or the slider and the view will stop at different scales.
    ui.vueMedia->setMaximumScale(4.0);
    ui.vueMedia->setMinimumScale(0.1);
    // Brings mouse moves even with no button held.
    ui.vueMedia->setMouseTracking(true);
    ui.scrollView->setWidget(ui.vueMedia);
    largeColumn->addWidget(ui.scrollView, 1);
    auto *viewBar = new QHBoxLayout;
    ui.btnZoomMin = named(new QToolButton(large), "btnZoomMin");
    ui.btnZoomMin->setText(QStringLiteral("\u2212"));
    ui.btnZoomMin->setToolTip(text("KLLOC_SAISIE_MEDIA_ZOOM_MINI"));
    ui.sliderZoom = named(new QSlider(Qt::Horizontal, large), "sliderZoom");
    ui.sliderZoom->setRange(10, 400);
    // Stands for the scale 1.0. Nothing is connected to the slider yet, so this moves no view.
    ui.sliderZoom->setValue(100);
    ui.sliderZoom->setFixedWidth(140);
    ui.btnZoomMax = named(new QToolButton(large), "btnZoomMax");
    ui.btnZoomMax->setText(QStringLiteral("+"));
    ui.btnZoomMax->setToolTip(text("KLLOC_SAISIE_MEDIA_ZOOM_MAXI"));
    ui.btnEffets = named(new QPushButton(text("KLLOC_SAISIE_MEDIA_EFFETS"), large), "btnEffets");
    ui.btnDiaporama = named(new QPushButton(text("KLLOC_MEDIASTRIP_DIAPORAMA"), large), "btnDiaporama");
    viewBar->addWidget(ui.btnZoomMin);
    viewBar->addWidget(ui.sliderZoom);
    viewBar->addWidget(ui.btnZoomMax);
    viewBar->addStretch(1);
    viewBar->addWidget(ui.btnEffets);
    viewBar->addWidget(ui.btnDiaporama);
    largeColumn->addLayout(viewBar);
    // Shares the column with the scroll view and is left visible here; whoever fills the pane
    // decides when it shows.
    ui.labelAucunMedia = named(new QLabel(text("KLLOC_MEDIAS_SAISIE_AUCUN"), large), "labelAucunMedia");
    ui.labelAucunMedia->setAlignment(Qt::AlignCenter);
    largeColumn->addWidget(ui.labelAucunMedia);

    // Bottom: the information box and the comment.
    ui.splitBas = named(new QSplitter(Qt::Horizontal, ui.splitMain), "splitBas");
    ui.splitBas->setChildrenCollapsible(false);
    ui.boxSaisie = named(new QFrame(ui.splitBas), "boxSaisie");
    ui.boxSaisie->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint the grey set as its window colour below.
    ui.boxSaisie->setAutoFillBackground(true);
    QPalette grey = ui.boxSaisie->palette();
    grey.setColor(QPalette::Window, QColor::fromRgbF(0.85f, 0.85f, 0.85f));
    ui.boxSaisie->setPalette(grey);
    auto *grid = new QGridLayout(ui.boxSaisie);
    ui.labelDate = named(new QLabel(text("KLLOC_MEDIAS_SAISIE_DATE"), ui.boxSaisie), "labelDate");
    ui.textFieldDate = named(new KLTextField(ui.boxSaisie), "textFieldDate");
    ui.textFieldDate->setValidationSaisieDate(true);
    ui.labelDate->setBuddy(ui.textFieldDate);
    grid->addWidget(ui.labelDate, 0, 0);
    grid->addWidget(ui.textFieldDate, 0, 1);
    ui.cbPrive = named(new QCheckBox(text("KLLOC_MEDIAS_SAISIE_PRIVE"), ui.boxSaisie), "cbPrive");
    // Both check boxes stand in column 1, in line with the date field, and leave column 0 empty.
    grid->addWidget(ui.cbPrive, 1, 1);
    ui.cbImagePrincipale
        = named(new QCheckBox(text("KLLOC_MEDIAS_SAISIE_PRINCIPALE"), ui.boxSaisie), "cbImagePrincipale");
    grid->addWidget(ui.cbImagePrincipale, 2, 1);
    ui.labelType = named(new QLabel(text("KLLOC_MEDIAS_SAISIE_TYPE"), ui.boxSaisie), "labelType");
    ui.textType = factLabel(ui.boxSaisie, "textType");
    grid->addWidget(ui.labelType, 3, 0);
    grid->addWidget(ui.textType, 3, 1);
    ui.labelTaille = named(new QLabel(text("KLLOC_MEDIAS_SAISIE_TAILLE"), ui.boxSaisie), "labelTaille");
    ui.textTaille = factLabel(ui.boxSaisie, "textTaille");
    grid->addWidget(ui.labelTaille, 4, 0);
    grid->addWidget(ui.textTaille, 4, 1);
    ui.labelDimensions
        = named(new QLabel(text("KLLOC_MEDIAS_SAISIE_DIMENSIONS"), ui.boxSaisie), "labelDimensions");
    ui.textDimensions = factLabel(ui.boxSaisie, "textDimensions");
    grid->addWidget(ui.labelDimensions, 5, 0);
    grid->addWidget(ui.textDimensions, 5, 1);
    auto *navigation = new QHBoxLayout;
    ui.btnPrevious
        = named(new QPushButton(text("KLLOC_MEDIAS_SAISIE_PRECEDENT"), ui.boxSaisie), "btnPrevious");
    ui.labelPosition = named(new QLabel(ui.boxSaisie), "labelPosition");
    ui.labelPosition->setAlignment(Qt::AlignCenter);
    ui.btnNext = named(new QPushButton(text("KLLOC_MEDIAS_SAISIE_SUIVANT"), ui.boxSaisie), "btnNext");
    navigation->addWidget(ui.btnPrevious);
    // The position takes the spare width, which keeps the two buttons at the edges of the box.
    navigation->addWidget(ui.labelPosition, 1);
    navigation->addWidget(ui.btnNext);
    grid->addLayout(navigation, 6, 0, 1, 2);
    // Row 7 holds nothing: it takes the spare height so that rows 0 to 6 stay together at the top.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);

    auto *comment = new QWidget(ui.splitBas);
    auto *commentColumn = new QVBoxLayout(comment);
    commentColumn->setContentsMargins(0, 0, 0, 0);
    ui.labelComment = named(new QLabel(text("KLLOC_MEDIAS_SAISIE_COMMENTAIRE"), comment), "labelComment");
    ui.textViewComment = named(new QTextEdit(comment), "textViewComment");
    ui.textViewComment->setAcceptRichText(true);
    ui.labelComment->setBuddy(ui.textViewComment);
    commentColumn->addWidget(ui.labelComment);
    commentColumn->addWidget(ui.textViewComment);

    // These calls come last because each part is measured with its contents in place. The upper
    // split then needs at least 245 + 365 = 610 points of width and the lower one 150 + 400 = 550,
    // each plus its handle.
    keepAtLeast(ui.splitMain, 0, 200);
    keepAtLeast(ui.splitMain, 1, 150);
    keepAtLeast(ui.SplitBrowser, 0, 245);
    keepAtLeast(ui.SplitBrowser, 1, 365);
    keepAtLeast(ui.splitBas, 0, 150);
    keepAtLeast(ui.splitBas, 1, 400);
    // Room gained by a larger window goes to the large view, to the upper half and to the comment,
    // while their neighbours with factor 0 tend to keep their size.
    ui.SplitBrowser->setStretchFactor(1, 1);
    ui.splitMain->setStretchFactor(0, 1);
    ui.splitBas->setStretchFactor(1, 1);
    return ui;
}

} // namespace KLSaisieMediaLayout
