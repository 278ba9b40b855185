#pragma once

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

class KLArbre;
class KLGestionPalettes;

// A palette of a tree window whose content is not there yet: its title
// band shows the palette's title, its box is empty. The box-preview palette
// keeps the tree it was made with.
class KLArbrePlaceholderPalette : public KLExpandablePaletteController
{
    Q_OBJECT
public:
    // The palette of that key (also the key of its title) for that palette set.
    KLArbrePlaceholderPalette(const QString &key, KLGestionPalettes *manager, KLArbre *arbre = nullptr);
    ~KLArbrePlaceholderPalette() override;

    KLArbre *arbre() const { return m_arbre; }

private:
    KLArbre *m_arbre = nullptr;
};
