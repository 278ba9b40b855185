#pragma once

#include <QPointer>

class QTextEdit;
class QWidget;

// The widgets of the layout "PaletteArbreResume", each named after its
// field.
struct KLPaletteArbreResumeOutlets {
    QPointer<QWidget> contenuBox;
    QPointer<QTextEdit> tvResume;
};

// Builds the layout "PaletteArbreResume": the read-only summary text
// filling the box, 198 points wide and as tall as the palette's minimum.
KLPaletteArbreResumeOutlets PaletteArbreResume();
