#pragma once

class KLExpandablePalette;
class KLImageView;
class QLabel;
class QToolButton;

// The widgets of the layout "ExpandablePalette" that its controller keeps.
struct KLExpandablePaletteOutlets {
    KLExpandablePalette *palette = nullptr;
    KLImageView *imageBandeau = nullptr;
    QLabel *titre = nullptr;
    QToolButton *btnClose = nullptr;
};

// Builds the layout "ExpandablePalette": a palette 198 points wide and 124
// high; its title band (24 points: disclosure button, title, close button
// over the band image), its box below and an 8-point splitter at the
// bottom. The palette is loaded (awakeFromNib) and has no parent.
KLExpandablePaletteOutlets ExpandablePalette();
