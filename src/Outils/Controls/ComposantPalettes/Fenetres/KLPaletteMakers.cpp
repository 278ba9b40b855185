/*
 * Looks up a palette's maker by name, runs it for the given manager and makes sure the new
 * controller carries that name.
 */
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteMakers.h"

#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePalette.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLExpandablePaletteController.h"

// An empty maker is ignored and one registered earlier stays, so a name that contains() accepts
// has a maker that can be called.
void KLPaletteMakers::add(const QString &name, Maker maker)
{
    if (maker)
        m_makers.insert(name, std::move(maker));
}

KLExpandablePaletteController *KLPaletteMakers::make(const QString &name, KLGestionPalettes *manager) const
{
    const auto found = m_makers.constFind(name);
    if (found == m_makers.constEnd())
        return nullptr;
    KLExpandablePaletteController *palette = (*found)(manager);
    // The manager finds its palettes again by name.
    if (palette && palette->controllerName() != name)
        palette->setControllerName(name);
    return palette;
}
