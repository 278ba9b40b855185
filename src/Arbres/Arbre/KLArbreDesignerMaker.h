#pragma once

#include "MainDocument/KLDocumentWindowMakers.h"

// The maker of the three theme designers: the classic-tree designer, the
// template designer and the fan-chart designer, each a window acting as the
// controller of a sample tree. Core holds no widget: the windows layer
// installs the maker (setCurrent). They open only in designer mode; while
// no maker is installed, asking for one shows the under-development alert.
class KLArbreDesignerMaker : public KLWindowMakerSlot<KLArbreDesignerMaker>
{
public:
    enum class Designer {
        // Themes of unlimited trees ("CreationThemesArbre").
        Classique,
        // Templates of illustrated trees ("CreationThemesArbreGraphique").
        Graphique,
        // Themes of fan charts ("CreationThemesArbreEventail").
        Eventail,
    };

    ~KLArbreDesignerMaker() override = default;

    // Opens the designer: the classic one fake-modal over the window the
    // request came from (no nested event loop), the illustrated and the fan
    // one beside it, a new one of these kinds replacing the earlier.
    virtual void openDesigner(Designer designer) = 0;

    // What the tree's input asks for: nothing outside designer mode, the
    // designer when a maker is installed, else the under-development alert.
    // Answers whether designer mode let the request through.
    static bool ouvrirDesigner(Designer designer);
};
