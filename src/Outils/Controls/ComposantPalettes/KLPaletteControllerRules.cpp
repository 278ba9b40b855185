/*
 * Plain arithmetic and tests on sizes and flags, with no widget touched and no state kept.
 */
#include "Outils/Controls/ComposantPalettes/KLPaletteControllerRules.h"

KLPaletteControllerRules::ContentFit KLPaletteControllerRules::fitContent(
    const QSize &palette, const QRect &box, int contentHeight)
{
    // The excess may be negative: a palette 130 tall with a box of 100 and content of 80 gets -20
    // and shrinks to 110.
    const int excess = contentHeight - box.height();
    ContentFit fit;
    fit.paletteSize = QSize(palette.width(), palette.height() + excess);
    fit.expandedHeight = fit.paletteSize.height();
    fit.boxFrame = QRect(box.topLeft(), QSize(box.width(), contentHeight));
    return fit;
}

bool KLPaletteControllerRules::acceptsExpandedHeight(bool resizable, int minHeight, int height)
{
    return resizable && height >= minHeight;
}

bool KLPaletteControllerRules::isPaletteVisible(
    bool expanded, bool inItsColumn, int leftInWindow, int windowWidth)
{
    return expanded && inItsColumn && leftInWindow >= 0 && leftInWindow < windowWidth;
}
