/*
 * Builds the widget tree of one palette and hands back the view with its band, title and close
 * button. Everything is created under the palette, so deleting it deletes the rest. The parts are
 * registered with the view first, and awakeFromNib then derives its heights from them.
 */
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteLayout.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/Fenetres/KLHorizontalSplitter.h"
#include "Outils/Controls/Fenetres/KLImageView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace
{

constexpr int kWidth = 198;
constexpr int kHeight = 124;
constexpr int kBand = 24;
constexpr int kSplitter = 8;
constexpr int kButton = 16;

QToolButton *bandButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFixedSize(kButton, kButton);
    // A click must not take the focus, or a fold would remember this button instead of the field
    // in use.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

KLExpandablePaletteOutlets ExpandablePalette()
{
    KLExpandablePaletteOutlets outlets;
    auto *palette = new KLExpandablePalette;
    palette->resize(kWidth, kHeight);
    outlets.palette = palette;

    auto *band = new KLImageView(palette);
    band->setGeometry(0, 0, kWidth, kBand);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    auto *disclosure = bandButton(band);
    disclosure->setObjectName(QStringLiteral("disclosureButton"));
    auto *title = new QLabel(band);
    title->setObjectName(QStringLiteral("titre"));
    auto *close = bandButton(band);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setIcon(close->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setIconSize(QSize(10, 10));
    row->addWidget(disclosure);
    // The title takes the spare width, 198 - 8 - 8 - 32 = 150 at first, and so keeps the close
    // button at the right end.
    row->addWidget(title, 1);
    row->addWidget(close);
    outlets.imageBandeau = band;
    outlets.titre = title;
    outlets.btnClose = close;

    auto *box = new QFrame(palette);
    box->setObjectName(QStringLiteral("theBox"));
    // 124 - 24 - 8 leaves 92 for the box.
    box->setGeometry(0, kBand, kWidth, kHeight - kBand - kSplitter);
    auto *placeholder = new QLabel(palette);
    placeholder->setObjectName(QStringLiteral("imageViewTemp"));
    // Hidden explicitly, because otherwise it would appear along with its parent.
    placeholder->hide();
    auto *splitter = new KLHorizontalSplitter(palette);
    splitter->setGeometry(0, kHeight - kSplitter, kWidth, kSplitter);

    palette->setTitleBand(band);
    palette->setTheBox(box);
    palette->setImageViewTemp(placeholder);
    palette->setSplitter(splitter);
    palette->setDisclosureButton(disclosure);
    // Must come last: without the box registered, the folded height would be the full height.
    palette->awakeFromNib();
    return outlets;
}
