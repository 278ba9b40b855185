#pragma once

#include <QPointer>

class KLPaletteArbreCasePreview;
class QLabel;
class QWidget;

// The widgets of the layout "PaletteArbreVignette", each named after its
// field (its object name is the field's name).
struct KLPaletteArbreVignetteOutlets {
    QPointer<QWidget> contenuBox;
    QPointer<KLPaletteArbreCasePreview> vuePreview;
    QPointer<QLabel> textFieldPourcentage;
};

// Builds the layout "PaletteArbreVignette": the preview view, which takes
// whatever height the palette is given, over a one-line status field.
KLPaletteArbreVignetteOutlets PaletteArbreVignette();
