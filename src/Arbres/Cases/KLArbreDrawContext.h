#pragma once

// How a tree element is being drawn, handed to it with the painter: whether
// the drawing goes to the screen (or to a printer, a PDF or a picture),
// whether it is a preview, and the scales in use. Elements decide from it
// what a screen-only drawing (selection, edit marks) shows.
struct KLArbreDrawContext {
    // The drawing goes to the screen.
    bool toScreen = true;
    // The element is drawn in a theme or content preview, not on a tree.
    bool preview = false;
    // The canvas zoom times the print factor.
    double displayFactor = 1;
    // The print factor of the tree's options.
    double printFactor = 1;
    // The scale of the preview.
    double previewZoomFactor = 1;
};
