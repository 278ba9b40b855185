#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

class KLGestionPalettes;

// A palette of a tree window whose content is not there yet: its title
// band shows the palette's title, its box is empty.
class KLArbrePlaceholderPalette : public KLExpandablePaletteController
{
    Q_OBJECT
public:
    // The palette of that key (also the key of its title) for that palette set.
    KLArbrePlaceholderPalette(const QString &key, KLGestionPalettes *manager);
    ~KLArbrePlaceholderPalette() override;
};
